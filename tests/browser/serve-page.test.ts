import { execFile, spawn } from 'node:child_process';
import { createServer, type Server } from 'node:http';
import { fileURLToPath } from 'node:url';
import { promisify, stripVTControlCharacters } from 'node:util';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { servePage, type ServedPage } from './harness';

const projectRoot = fileURLToPath(new URL('../../', import.meta.url));
const servePageScript = fileURLToPath(new URL('../../scripts/serve-page', import.meta.url));
const viteCommand = fileURLToPath(new URL('../../node_modules/.bin/vite', import.meta.url));

interface Outcome {
  readonly code: number;
  readonly stdout: string;
  readonly stderr: string;
}

const portOf = (url: string) => new URL(url).port;

/** Runs the script against a port that is already taken, so it never starts a server of its own. */
async function serveOn(url: string): Promise<Outcome> {
  try {
    const { stdout, stderr } = await promisify(execFile)(servePageScript, {
      env: { ...process.env, TALEWRIGHT_PAGE_PORT: portOf(url) },
    });
    return { code: 0, stdout, stderr };
  } catch (error) {
    const failed = error as { code: number; stdout: string; stderr: string };
    return { code: failed.code, stdout: failed.stdout, stderr: failed.stderr };
  }
}

const listening = (server: Server) => new Promise<void>((done) => server.listen(0, '127.0.0.1', done));
const closing = (server: Server) => new Promise<void>((done) => server.close(() => done()));

function addressOf(server: Server): string {
  const address = server.address();
  return typeof address === 'object' && address !== null ? `http://127.0.0.1:${address.port}/` : '';
}

describe('serving the page a second time', () => {
  let served: ServedPage;
  let other: Server;

  beforeAll(async () => {
    served = await servePage();
    other = createServer((_request, response) => response.end('<title>Something else</title>'));
    await listening(other);
  });

  afterAll(async () => {
    await served?.close();
    if (other !== undefined) await closing(other);
  });

  it.each<[string, () => string, (url: string) => Outcome]>([
    [
      'says where the game already is, and ends well',
      () => served.url,
      (url) => ({ code: 0, stdout: `serve-page: the game is already being served at ${url}; open it in a browser\n`, stderr: '' }),
    ],
    [
      'says that another program holds the address, and fails without a trace',
      () => addressOf(other),
      (url) => ({ code: 1, stdout: '', stderr: `serve-page: another program already listens at ${url}; stop it and run again\n` }),
    ],
  ])('%s', async (_case, address, expected) => {
    const url = address();
    expect(await serveOn(url)).toEqual(expected(url));
  });
});

/** A server or script started in the background, with what it has printed so far. */
interface Running {
  readonly exited: Promise<Outcome>;
  /** Settles once the process has printed this text on its standard output. */
  says(text: string): Promise<void>;
  stop(): Promise<Outcome>;
}

describe('serving the page beside another server of it', () => {
  const started: Running[] = [];

  function start(command: string, args: readonly string[], port: string): Running {
    const child = spawn(command, args, { cwd: projectRoot, env: { ...process.env, TALEWRIGHT_PAGE_PORT: port } });
    const printed = { stdout: '', stderr: '' };
    const listeners: (() => void)[] = [];
    child.stdout.on('data', (chunk: Buffer) => {
      printed.stdout += chunk.toString();
      for (const listener of listeners) listener();
    });
    child.stderr.on('data', (chunk: Buffer) => {
      printed.stderr += chunk.toString();
    });
    const exited = new Promise<Outcome>((done) => child.on('close', (code, signal) => done({ code: code ?? -1, ...printed, ...(signal === null ? {} : { signal }) })));
    const running: Running = {
      exited,
      says: (text) =>
        new Promise((done, failed) => {
          const check = () => {
            // Vite writes the port of its address in bold when colour is forced, as a CI runner may do.
            if (stripVTControlCharacters(printed.stdout).includes(text)) done();
          };
          listeners.push(check);
          check();
          void exited.then((outcome) => failed(new Error(`it ended before saying ${text}: ${JSON.stringify(outcome)}`)));
        }),
      stop: () => {
        child.kill('SIGINT');
        return exited;
      },
    };
    started.push(running);
    return running;
  }

  /** Loopback addresses that nothing listens on, each a different port. */
  async function freeAddresses(count: number): Promise<string[]> {
    const servers = Array.from({ length: count }, () => createServer());
    await Promise.all(servers.map(listening));
    const addresses = servers.map(addressOf);
    await Promise.all(servers.map(closing));
    return addresses;
  }

  const pageAt = async (url: string) => (await fetch(url)).text();

  afterEach(async () => {
    await Promise.all(started.splice(0).map((running) => running.stop()));
  });

  it('serves the game once when started twice at once, and the other run says where', async () => {
    const [url = ''] = await freeAddresses(1);
    const runs = [start(servePageScript, [], portOf(url)), start(servePageScript, [], portOf(url))];
    const ended = await Promise.race(runs.map((run, index) => run.exited.then(() => index)));
    const serving = runs[1 - ended];
    await serving?.says(url);
    expect(await runs[ended]?.exited).toEqual({
      code: 0,
      stdout: `serve-page: the game is already being served at ${url}; open it in a browser\n`,
      stderr: '',
    });
    expect(await pageAt(url)).toContain('<title>Talewright</title>');
  });

  it('serves the game on its own port beside a preview of the project on another', async () => {
    const [previewUrl = '', url = ''] = await freeAddresses(2);
    const preview = start(viteCommand, ['preview', '--host', '127.0.0.1', '--port', portOf(previewUrl), '--strictPort'], '');
    await preview.says(previewUrl);
    const serving = start(servePageScript, [], portOf(url));
    await serving.says(url);
    expect(await pageAt(url)).toContain('<title>Talewright</title>');
    expect((await serving.stop()).stderr).toBe('');
  });
});
