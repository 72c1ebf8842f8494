import { svelte } from '@sveltejs/vite-plugin-svelte';
import { mkdtemp, readFile, rm, stat } from 'node:fs/promises';
import { createServer, type Server } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium, type BrowserContext, type Page } from 'playwright-core';
import { build } from 'vite';
import { afterAll, beforeAll } from 'vitest';
import { promptTitle } from '../../web/terminal/rendering.ts';

const distDir = fileURLToPath(new URL('../../dist/', import.meta.url));

const contentTypes: Record<string, string> = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.woff2': 'font/woff2',
  '.woff': 'font/woff',
};

export interface ServedPage {
  readonly url: string;
  /** The paths asked for so far, the browser's own requests included. */
  requestedPaths(): readonly string[];
  /** Settles once the server has been asked for this path. */
  requestOf(path: string): Promise<void>;
  close(): Promise<void>;
}

/** The file a request names inside the folder, or the start page, as the desktop shell answers. */
async function fileFor(folder: string, url: string | undefined): Promise<string> {
  const startPage = join(folder, 'index.html');
  const path = decodeURIComponent(new URL(url ?? '/', 'http://localhost').pathname);
  const file = resolve(folder, normalize(`.${path}`));
  if (!file.startsWith(folder.endsWith(sep) ? folder : folder + sep)) return startPage;
  try {
    return (await stat(file)).isFile() ? file : startPage;
  } catch {
    return startPage;
  }
}

/** Serves a built page, by default the one in dist/, on a free loopback port. */
export async function servePage(folder: string = distDir): Promise<ServedPage> {
  const requested: string[] = [];
  const waiting: { path: string; arrived(): void }[] = [];
  const server: Server = createServer(async (request, response) => {
    const path = new URL(request.url ?? '/', 'http://localhost').pathname;
    requested.push(path);
    for (const waiter of waiting.filter((candidate) => candidate.path === path)) waiter.arrived();
    const target = await fileFor(folder, request.url);
    const body = await readFile(target);
    response.writeHead(200, { 'content-type': contentTypes[extname(target)] ?? 'application/octet-stream' });
    response.end(body);
  });
  await new Promise<void>((done) => server.listen(0, '127.0.0.1', done));
  const address = server.address();
  if (address === null || typeof address === 'string') {
    throw new Error('the page server has no port');
  }
  return {
    url: `http://127.0.0.1:${address.port}/`,
    requestedPaths: () => [...requested],
    requestOf: (path) =>
      requested.includes(path) ? Promise.resolve() : new Promise((arrived) => waiting.push({ path, arrived })),
    close: () => new Promise<void>((done) => server.close(() => done())),
  };
}

export interface BuiltPage {
  readonly folder: string;
  remove(): Promise<void>;
}

/** Builds a test page from its own folder into a temporary one, bundled as the real page is. */
export async function buildPage(root: string): Promise<BuiltPage> {
  const folder = await mkdtemp(join(tmpdir(), 'talewright-page-'));
  await build({
    configFile: false,
    root,
    base: '/',
    logLevel: 'warn',
    plugins: [svelte({ configFile: false })],
    build: { outDir: folder, emptyOutDir: true, assetsInlineLimit: 0, modulePreload: false },
  });
  return { folder, remove: () => rm(folder, { recursive: true, force: true }) };
}

export interface Browser {
  readonly context: BrowserContext;
  close(): Promise<void>;
}

/**
 * How long one wait for the page or one navigation may take before it fails, naming what it waited for;
 * far above what a busy machine needs, and below the test runner's own limit.
 */
const waitLimit = 60_000;

/** Starts Debian's Chromium headless with a fresh profile and no traffic of its own. */
export async function launchBrowser(): Promise<Browser> {
  const profile = await mkdtemp(join(tmpdir(), 'talewright-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
  context.setDefaultTimeout(waitLimit);
  return {
    context,
    close: async () => {
      await context.close();
      await rm(profile, { recursive: true, force: true });
    },
  };
}

/** The built page as a suite's tests open it: the page served, and the browser to open it in. */
export interface ServedInBrowser {
  readonly served: ServedPage;
  readonly context: BrowserContext;
}

/**
 * Serves the built page and starts a browser before the tests of the suite it is called in, and
 * closes both after them.
 */
export function servedInBrowser(): ServedInBrowser {
  let served: ServedPage | undefined;
  let browser: Browser | undefined;
  beforeAll(async () => {
    served = await servePage();
    browser = await launchBrowser();
  });
  afterAll(async () => {
    await browser?.close();
    await served?.close();
  });
  const started = <T>(value: T | undefined): T => {
    if (value === undefined) throw new Error('the page is not served yet: open it in a test or a beforeAll');
    return value;
  };
  return {
    get served() {
      return started(served);
    },
    get context() {
      return started(browser).context;
    },
  };
}

/** Waits until the input below the log shows a prompt with this title. */
export const promptShown = (page: Page, title: string) =>
  page.locator('.terminal__input > p.line--prompt').filter({ hasText: promptTitle(title) }).waitFor();

/**
 * From the main menu of the carried story, typing on or off, makes a character named Wren of the
 * first origin, background and build, addressed as they, and begins the game: each step's text is
 * finished by a key that does nothing in a menu, and the first scene's too.
 */
export async function beginAsWren(page: Page): Promise<void> {
  const finishTyping = () => page.keyboard.press('ArrowRight');
  await page.keyboard.press('1');
  await finishTyping();
  await page.locator('.terminal__input > p.line--prompt').first().waitFor();
  await page.keyboard.press('Enter');
  await finishTyping();
  await promptShown(page, 'Name');
  await page.keyboard.type('Wren');
  await page.keyboard.press('Enter');
  for (const [title, key] of [
    ['Origin', '1'],
    ['Background', '1'],
    ['Build', '1'],
    ['Pronouns', '3'],
    ['Ready', '1'],
  ] as const) {
    await finishTyping();
    await promptShown(page, title);
    await page.keyboard.press(key);
  }
  await finishTyping();
  await promptShown(page, 'What do you do?');
}
