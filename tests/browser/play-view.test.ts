import { fileURLToPath } from 'node:url';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { promptTitle } from '../../web/terminal/rendering';
import { buildPage, launchBrowser, servePage, type Browser, type BuiltPage, type ServedPage } from './harness';

const fixtureRoot = fileURLToPath(new URL('./play-view/', import.meta.url));

describe('a fight on the screen', () => {
  let built: BuiltPage;
  let served: ServedPage;
  let browser: Browser;

  beforeAll(async () => {
    built = await buildPage(fixtureRoot);
    served = await servePage(built.folder);
    browser = await launchBrowser();
  });

  afterAll(async () => {
    await browser?.close();
    await served?.close();
    await built?.remove();
  });

  it('tells the scene before the enemies that strike first', async () => {
    const page = await browser.context.newPage();
    await page.goto(served.url, { waitUntil: 'load' });
    const menu = (title: string) => page.locator('.terminal__input p.line--prompt').filter({ hasText: promptTitle(title) }).waitFor();
    await page.locator('.terminal__input p', { hasText: 'Continue' }).waitFor();
    await page.keyboard.press('1');
    await menu('What do you do?');
    const options = await page.locator('.terminal__input p').allTextContents();
    const chase = options.findIndex((text) => text.includes('Chase the gull thief.'));
    await page.keyboard.press(String(chase));
    await menu('Your move');

    const log = await page.locator('.terminal__log > p').allTextContents();
    const after = log.slice(log.lastIndexOf('> Chase the gull thief.'));
    const first = (start: string) => after.findIndex((text) => text.startsWith(start));
    expect(after.slice(0, 3)).toEqual(['> Chase the gull thief.', '', 'A thief darts off with a bundle of wicks.']);
    expect(first('*** COMBAT: Gull thief ***')).toBe(3);
    expect(first('Gull thief attacks ')).toBeGreaterThan(3);
    expect(first('-- ROUND 1 --')).toBeGreaterThan(first('Gull thief attacks '));
  });
});
