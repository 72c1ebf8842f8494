import { readdir, readFile } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { servedInBrowser } from './harness';

const assetsDir = fileURLToPath(new URL('../../dist/assets/', import.meta.url));
const storyDir = fileURLToPath(new URL('../../stories/vael-reach/charter-in-arrears/', import.meta.url));

/** The built page's one script. */
async function builtScript(): Promise<string> {
  const scripts = (await readdir(assetsDir)).filter((name) => name.endsWith('.js'));
  expect(scripts).toHaveLength(1);
  return readFile(`${assetsDir}${scripts[0]}`, 'utf8');
}

/** The `id: ...` lines of every carried file, as YAML writes them and no JSON could. */
async function carriedIdLines(): Promise<string[]> {
  const files = (await readdir(storyDir)).filter((name) => name.endsWith('.yaml'));
  const texts = await Promise.all(files.map((name) => readFile(`${storyDir}${name}`, 'utf8')));
  return texts.flatMap((text) => text.split('\n').filter((line) => /^\s*(- )?id: \w+$/.test(line)));
}

describe('the start page', () => {
  const site = servedInBrowser();

  it('loads with its title and runs its script without errors', async () => {
    const page = await site.context.newPage();
    const errors: string[] = [];
    page.on('console', (message) => {
      if (message.type() === 'error') errors.push(message.text());
    });
    page.on('pageerror', (error) => errors.push(error.message));

    const response = await page.goto(site.served.url, { waitUntil: 'load' });

    expect(response?.status()).toBe(200);
    expect(await page.title()).toBe('Talewright');
    expect(await page.locator('html').getAttribute('lang')).toBe('en');
    expect(await page.locator('body > *').count()).toBe(1);
    expect(await page.locator('body > div#app').count()).toBe(1);
    expect(errors).toEqual([]);
  });

  it('carries the stylesheet with the three VT323 faces, loaded from the page itself', async () => {
    const page = await site.context.newPage();
    const requests: string[] = [];
    page.on('request', (request) => requests.push(request.url()));
    await page.goto(site.served.url, { waitUntil: 'load' });

    const faces = await page.evaluate(async () => {
      const loaded = await document.fonts.load('16px VT323', 'a\u0102\u1ea1');
      return loaded.map((face) => face.family);
    });

    expect(faces).toEqual(['VT323', 'VT323', 'VT323']);
    expect(await page.locator('link[rel=stylesheet]').count()).toBe(1);
    expect(await page.locator('body').evaluate((body) => getComputedStyle(body).fontFamily)).toBe(
      'VT323, "VT323 Fallback Unifont", "VT323 Fallback DejaVu", monospace',
    );
    expect(requests.filter((url) => url.endsWith('.woff2'))).toHaveLength(3);
    expect(requests.filter((url) => !url.startsWith(site.served.url))).toEqual([]);
  });

  it('asks its server only for files the build holds, and for no icon file', async () => {
    const built = new Set(['/', '/index.html', ...(await readdir(assetsDir)).map((name) => `/assets/${name}`)]);
    const page = await site.context.newPage();
    await page.goto(site.served.url, { waitUntil: 'load' });
    await page.locator('section.terminal').waitFor();
    // The browser asks for an icon on its own once the page has loaded, outside the page's requests,
    // and for each icon the page names later on. So once it has asked for one named now, it has
    // long passed the moment it would have asked for /favicon.ico.
    const probe = '/icon-probe.png';
    await page.evaluate((href) => {
      const icon = document.createElement('link');
      icon.rel = 'icon';
      icon.href = href;
      document.head.append(icon);
    }, probe);
    await site.served.requestOf(probe);
    expect(site.served.requestedPaths().filter((path) => !built.has(path) && path !== probe)).toEqual([]);
  });

  it('carries the story already parsed, without the YAML parser or the YAML texts, and plays it', async () => {
    const script = await builtScript();
    const idLines = await carriedIdLines();
    expect(idLines.length).toBeGreaterThan(100);
    expect(idLines.filter((line) => script.includes(line))).toEqual([]);
    expect(script).toContain('"id":"ch1_start"');
    expect(script).not.toContain('Map keys must be unique');
    expect(script).not.toContain('YAMLParseError');
    // The YAML library cannot parse without its schemas, and each of them names its tags so.
    expect(script).not.toContain('tag:yaml.org,2002:');

    const page = await site.context.newPage();
    const errors: string[] = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(site.served.url, { waitUntil: 'load' });
    // Any key finishes the typing of the banner at once.
    await page.locator('section.terminal').waitFor();
    await page.keyboard.press('Enter');
    await page.locator('.terminal__input p', { hasText: 'New game' }).waitFor();
    await page.keyboard.press('1');
    await page.locator('.terminal__log > p', { hasText: '*** Z ADADIZA DE VAZODER ***' }).waitFor();
    expect(errors).toEqual([]);
  });
});
