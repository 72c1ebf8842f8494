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
});
