import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { chmod, chown, lstat, mkdir, mkdtemp, rm, stat, symlink, writeFile } from 'node:fs/promises';
import { createServer, type Server } from 'node:http';
import { createServer as createTcpServer, type Socket } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { stripVTControlCharacters } from 'node:util';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { servePage, type ServedPage } from './harness';

const projectRoot = fileURLToPath(new URL('../../', import.meta.url));
const servePageScript = fileURLToPath(new URL('../../scripts/serve-page', import.meta.url));
const viteCommand = fileURLToPath(new URL('../../node_modules/.bin/vite', import.meta.url));

interface Outcome {
  readonly code: number;
  readonly stdout: string;
  readonly stderr: string;
  readonly signal?: NodeJS.Signals;
}

/** Variables to set, or to remove with undefined. */
type Changes = Readonly<Record<string, string | undefined>>;

/** A server or script started in the background, with what it has printed so far. */
interface Running {
  readonly exited: Promise<Outcome>;
  /** Settles once the process has printed this text on its standard output. */
  says(text: string): Promise<void>;
  /** Sends the signal (a Ctrl+C by default) and waits for the end. */
  stop(signal?: NodeJS.Signals): Promise<Outcome>;
}

const started: Running[] = [];

afterEach(async () => {
  await Promise.all(started.splice(0).map((running) => running.stop('SIGTERM')));
});

function environment(changes: Changes): NodeJS.ProcessEnv {
  const variables = { ...process.env, ...changes };
  for (const [name, value] of Object.entries(changes)) if (value === undefined) delete variables[name];
  return variables;
}

/**
 * Starts the command; with `group`, in a process group of its own, which every signal then reaches, as a
 * terminal's Ctrl+C reaches every process of the foreground group.
 */
function start(command: string, args: readonly string[], changes: Changes, group = false): Running {
  const child = spawn(command, args, { cwd: projectRoot, detached: group, env: environment(changes) });
  const printed = { stdout: '', stderr: '' };
  const listeners: (() => void)[] = [];
  child.stdout.on('data', (chunk: Buffer) => {
    printed.stdout += chunk.toString();
    for (const listener of listeners) listener();
  });
  child.stderr.on('data', (chunk: Buffer) => {
    printed.stderr += chunk.toString();
  });
  const exited = new Promise<Outcome>((done) =>
    child.on('close', (code, signal) => done({ code: code ?? -1, ...printed, ...(signal === null ? {} : { signal }) })),
  );
  let ended = false;
  void exited.then(() => {
    ended = true;
  });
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
    stop: (signal = 'SIGINT') => {
      if (!ended && child.pid !== undefined) {
        if (group) process.kill(-child.pid, signal);
        else child.kill(signal);
      }
      return exited;
    },
  };
  started.push(running);
  return running;
}

const portOf = (url: string) => new URL(url).port;

const runScript = (changes: Changes) => start(servePageScript, [], changes).exited;

/** Runs the script against a port that is already taken, so it never starts a server of its own. */
const serveOn = (url: string, changes: Changes = {}) => runScript({ TALEWRIGHT_PAGE_PORT: portOf(url), ...changes });

const listening = (server: { listen(port: number, host: string, done: () => void): unknown }) =>
  new Promise<void>((done) => server.listen(0, '127.0.0.1', done));
const closing = (server: { close(done: () => void): unknown }) =>
  new Promise<void>((done) => server.close(() => done()));

function addressOf(server: { address(): ReturnType<Server['address']> }): string {
  const address = server.address();
  return typeof address === 'object' && address !== null ? `http://127.0.0.1:${address.port}/` : '';
}

/** Loopback addresses that nothing listens on, each a different port. */
async function freeAddresses(count: number): Promise<string[]> {
  const servers = Array.from({ length: count }, () => createServer());
  await Promise.all(servers.map(listening));
  const addresses = servers.map(addressOf);
  await Promise.all(servers.map(closing));
  return addresses;
}

const refusal = (line: string): Outcome => ({ code: 1, stdout: '', stderr: `serve-page: ${line}\n` });

describe('serving the page a second time', () => {
  let served: ServedPage;
  let other: Server;
  let silent: ReturnType<typeof createTcpServer>;
  const held: Socket[] = [];

  beforeAll(async () => {
    served = await servePage();
    other = createServer((_request, response) => response.end('<title>Something else</title>'));
    await listening(other);
    silent = createTcpServer((socket) => held.push(socket));
    await listening(silent);
  });

  afterAll(async () => {
    await served?.close();
    if (other !== undefined) await closing(other);
    for (const socket of held) socket.destroy();
    if (silent !== undefined) await closing(silent);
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
      (url) => refusal(`another program already listens at ${url}; stop it and run again`),
    ],
    [
      'says that a program takes connections there and never answers, and fails without a trace',
      () => addressOf(silent),
      (url) => refusal(`a program at ${url} takes connections but never answers; stop it and run again`),
    ],
  ])('%s', async (_case, address, expected) => {
    const url = address();
    expect(await serveOn(url)).toEqual(expected(url));
  });
});

describe('the port to serve on', () => {
  it.each(['abc', '0', '65536', '99999', '80 80', '-1', '8e3', '0x50'])(
    'is refused in one line when it is %j',
    async (port) => {
      const outcome = await runScript({ TALEWRIGHT_PAGE_PORT: port });
      expect({ code: outcome.code, stdout: outcome.stdout }).toEqual({ code: 1, stdout: '' });
      expect(outcome.stderr).toMatch(/^serve-page: TALEWRIGHT_PAGE_PORT must be a whole number from 1 to 65535, not [^\n]+\n$/);
    },
  );
});

describe('the lock of a served page, with no runtime folder of the session', () => {
  let other: Server;
  let shared: string;
  const userId = process.getuid?.() ?? 0;
  const ownFolder = () => join(shared, `talewright-${userId}`);

  /** The script against a port another program holds, with the lock to be kept under the shared folder. */
  const serveBeside = (changes: Changes = {}) =>
    serveOn(addressOf(other), { TMPDIR: shared, XDG_RUNTIME_DIR: undefined, ...changes });
  const anotherProgram = () =>
    refusal(`another program already listens at ${addressOf(other)}; stop it and run again`);

  beforeAll(async () => {
    other = createServer((_request, response) => response.end('<title>Something else</title>'));
    await listening(other);
  });

  afterAll(async () => {
    if (other !== undefined) await closing(other);
  });

  beforeEach(async () => {
    // A folder everyone may write to, as /tmp is.
    shared = await mkdtemp(join(tmpdir(), 'talewright-shared-'));
    await chmod(shared, 0o1777);
  });

  afterEach(async () => {
    await rm(shared, { recursive: true, force: true });
  });

  it('keeps it in a folder of the user\'s own that no one else can write to, past a link planted in the shared one', async () => {
    const victim = join(shared, 'victim');
    await symlink(victim, join(shared, `talewright-page-${portOf(addressOf(other))}.lock`));

    expect(await serveBeside()).toEqual(anotherProgram());

    expect(existsSync(victim)).toBe(false);
    expect((await stat(ownFolder())).mode & 0o777).toBe(0o700);
    expect((await lstat(join(ownFolder(), `talewright-page-${portOf(addressOf(other))}.lock`))).isFile()).toBe(true);
  });

  it('is not misled by a lock someone else holds in the shared folder', async () => {
    const theirs = join(shared, `talewright-page-${portOf(addressOf(other))}.lock`);
    await writeFile(theirs, '');
    const holder = start('flock', [theirs, 'sh', '-c', 'echo held; exec sleep 600'], {}, true);
    await holder.says('held');

    expect(await serveBeside()).toEqual(anotherProgram());
  });

  it.each<[string, () => Promise<void>, (victim: string) => string]>([
    [
      'a link in place of its folder',
      async () => symlink(join(shared, 'victim'), ownFolder()),
      () => `${ownFolder()} is a link, not a folder of this user's own; remove it or set XDG_RUNTIME_DIR`,
    ],
    [
      'its folder open to others',
      async () => {
        await mkdir(ownFolder());
        await chmod(ownFolder(), 0o777);
      },
      () => `${ownFolder()} is not a folder that only this user can write to; remove it or set XDG_RUNTIME_DIR`,
    ],
    [
      'a link in place of its lock',
      async () => {
        await mkdir(ownFolder(), { mode: 0o700 });
        await symlink(join(shared, 'victim'), join(ownFolder(), `talewright-page-${portOf(addressOf(other))}.lock`));
      },
      () =>
        `${join(ownFolder(), `talewright-page-${portOf(addressOf(other))}.lock`)} is not a plain file; remove it and run again`,
    ],
  ])('refuses %s in one line, and makes nothing there', async (_case, plant, line) => {
    await plant();
    const victim = join(shared, 'victim');

    expect(await serveBeside()).toEqual(refusal(line(victim)));
    expect(existsSync(victim)).toBe(false);
  });

  it.runIf(userId === 0)('refuses its folder when it belongs to another user', async () => {
    await mkdir(ownFolder(), { mode: 0o700 });
    await chown(ownFolder(), 65534, 65534);

    expect(await serveBeside()).toEqual(
      refusal(`${ownFolder()} is not a folder that only this user can write to; remove it or set XDG_RUNTIME_DIR`),
    );
  });
});

describe('serving the page beside another server of it', () => {
  const pageAt = async (url: string) => (await fetch(url)).text();

  it('serves the game once when started twice at once, and the other run says where', async () => {
    const [url = ''] = await freeAddresses(1);
    const changes = { TALEWRIGHT_PAGE_PORT: portOf(url) };
    const runs = [start(servePageScript, [], changes), start(servePageScript, [], changes)];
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
    const preview = start(viteCommand, ['preview', '--host', '127.0.0.1', '--port', portOf(previewUrl), '--strictPort'], {});
    await preview.says(previewUrl);
    const serving = start(servePageScript, [], { TALEWRIGHT_PAGE_PORT: portOf(url) });
    await serving.says(url);
    expect(await pageAt(url)).toContain('<title>Talewright</title>');
    expect((await serving.stop()).stderr).toBe('');
  });
});

describe('stopping the served page', () => {
  it.each<NodeJS.Signals>(['SIGINT', 'SIGTERM'])('is no failure when %s asks for it', async (signal) => {
    const [url = ''] = await freeAddresses(1);
    const serving = start(servePageScript, [], { TALEWRIGHT_PAGE_PORT: portOf(url) });
    await serving.says(url);

    const outcome = await serving.stop(signal);

    expect({ code: outcome.code, signal: outcome.signal, stderr: outcome.stderr }).toEqual({
      code: 0,
      signal: undefined,
      stderr: '',
    });
    await expect(fetch(url)).rejects.toThrow();
  });

  it('ends `make run` without an error line when Ctrl+C stops it in a terminal', async () => {
    const [url = ''] = await freeAddresses(1);
    const run = start(
      'make',
      ['--no-print-directory', 'run'],
      {
        DISPLAY: undefined,
        MAKEFLAGS: undefined,
        MAKELEVEL: undefined,
        MFLAGS: undefined,
        TALEWRIGHT_PAGE_PORT: portOf(url),
        WAYLAND_DISPLAY: undefined,
      },
      true,
    );
    await run.says(url);

    const outcome = await run.stop('SIGINT');

    expect(stripVTControlCharacters(outcome.stdout)).toContain(url);
    expect(outcome.stderr).not.toMatch(/Error|\*\*\*/);
  });
});
