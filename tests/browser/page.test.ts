import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { launchBrowser, servePage, type Browser, type ServedPage } from './harness';

describe('the start page', () => {
  let served: ServedPage;
  let browser: Browser;

  beforeAll(async () => {
    served = await servePage();
    browser = await launchBrowser();
  });

  afterAll(async () => {
    await browser?.close();
    await served?.close();
  });

  it('loads with its title and runs its script without errors', async () => {
    const page = await browser.context.newPage();
    const errors: string[] = [];
    page.on('console', (message) => {
      if (message.type() === 'error') errors.push(message.text());
    });
    page.on('pageerror', (error) => errors.push(error.message));

    const response = await page.goto(served.url, { waitUntil: 'load' });

    expect(response?.status()).toBe(200);
    expect(await page.title()).toBe('Talewright');
    expect(await page.locator('html').getAttribute('lang')).toBe('en');
    expect(await page.locator('body > *').count()).toBe(1);
    expect(await page.locator('body > div#app').count()).toBe(1);
    expect(errors).toEqual([]);
  });

  it('carries the stylesheet with the three VT323 faces, loaded from the page itself', async () => {
    const page = await browser.context.newPage();
    const requests: string[] = [];
    page.on('request', (request) => requests.push(request.url()));
    await page.goto(served.url, { waitUntil: 'load' });

    const faces = await page.evaluate(async () => {
      const loaded = await document.fonts.load('16px VT323', 'a\u0102\u1ea1');
      return loaded.map((face) => face.family);
    });

    expect(faces).toEqual(['VT323', 'VT323', 'VT323']);
    expect(await page.locator('link[rel=stylesheet]').count()).toBe(1);
    expect(await page.locator('body').evaluate((body) => getComputedStyle(body).fontFamily)).toBe('VT323, monospace');
    expect(requests.filter((url) => url.endsWith('.woff2'))).toHaveLength(3);
    expect(requests.filter((url) => !url.startsWith(served.url))).toEqual([]);
  });
});
