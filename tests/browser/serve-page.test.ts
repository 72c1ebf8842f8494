import { execFile } from 'node:child_process';
import { createServer } from 'node:http';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { servePage, type ServedPage } from './harness';

const servePageScript = fileURLToPath(new URL('../../scripts/serve-page', import.meta.url));

interface Outcome {
  readonly code: number;
  readonly stdout: string;
  readonly stderr: string;
}

/** Runs the script against a port that is already taken, so it never starts a server of its own. */
async function serveOn(url: string): Promise<Outcome> {
  const port = new URL(url).port;
  try {
    const { stdout, stderr } = await promisify(execFile)(servePageScript, {
      env: { ...process.env, TALEWRIGHT_PAGE_PORT: port },
    });
    return { code: 0, stdout, stderr };
  } catch (error) {
    const failed = error as { code: number; stdout: string; stderr: string };
    return { code: failed.code, stdout: failed.stdout, stderr: failed.stderr };
  }
}

describe('serving the page a second time', () => {
  let served: ServedPage;
  let other: ReturnType<typeof createServer>;
  let otherUrl: string;

  beforeAll(async () => {
    served = await servePage();
    other = createServer((_request, response) => response.end('<title>Something else</title>'));
    await new Promise<void>((done) => other.listen(0, '127.0.0.1', done));
    const address = other.address();
    otherUrl = typeof address === 'object' && address !== null ? `http://127.0.0.1:${address.port}/` : '';
  });

  afterAll(async () => {
    await served?.close();
    await new Promise((done) => other?.close(done));
  });

  it.each<[string, () => string, (url: string) => Outcome]>([
    [
      'says where the game already is, and ends well',
      () => served.url,
      (url) => ({ code: 0, stdout: `serve-page: the game is already being served at ${url}; open it in a browser\n`, stderr: '' }),
    ],
    [
      'says that another program holds the address, and fails without a trace',
      () => otherUrl,
      (url) => ({ code: 1, stdout: '', stderr: `serve-page: another program already listens at ${url}; stop it and run again\n` }),
    ],
  ])('%s', async (_case, address, expected) => {
    const url = address();
    expect(await serveOn(url)).toEqual(expected(url));
  });
});
