import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { promptTitle } from '../../web/terminal/rendering';
import { buildPage, launchBrowser, servePage, type Browser, type BuiltPage, type ServedPage } from './harness';

const fixtureRoot = fileURLToPath(new URL('./play-view/', import.meta.url));
const artifacts = fileURLToPath(new URL('../../test-artifacts/', import.meta.url));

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

  /** The saved game at the harbour, continued, in a window of this size and text size. */
  async function atHarbour(size: { width: number; height: number }, font = 'medium'): Promise<Page> {
    const page = await browser.context.newPage();
    await page.setViewportSize(size);
    await page.goto(`${served.url}?font=${font}`, { waitUntil: 'load' });
    await page.locator('.terminal__input p', { hasText: 'Continue' }).waitFor();
    await page.keyboard.press('1');
    await menu(page, 'What do you do?');
    return page;
  }

  const menu = (page: Page, title: string) =>
    page.locator('.terminal__input p.line--prompt').filter({ hasText: promptTitle(title) }).waitFor();

  /** Chooses the harbour's option with this text by its key. */
  async function choose(page: Page, text: string): Promise<void> {
    const options = await page.locator('.terminal__input p').allTextContents();
    await page.keyboard.press(String(options.findIndex((option) => option.includes(text))));
  }

  it('tells the scene before the enemies that strike first', async () => {
    const page = await atHarbour({ width: 1280, height: 720 });
    await choose(page, 'Chase the gull thief.');
    await menu(page, 'Your move');

    const log = await page.locator('.terminal__log > p').allTextContents();
    const after = log.slice(log.lastIndexOf('> Chase the gull thief.'));
    const first = (start: string) => after.findIndex((text) => text.startsWith(start));
    expect(after.slice(0, 3)).toEqual(['> Chase the gull thief.', '', 'A thief darts off with a bundle of wicks.']);
    expect(first('*** COMBAT: Gull thief ***')).toBe(3);
    expect(first('Gull thief attacks ')).toBeGreaterThan(3);
    expect(first('-- ROUND 1 --')).toBeGreaterThan(first('Gull thief attacks '));
  });

  it.each([
    ['the smallest window with large text', { width: 960, height: 640 }, 'large', true],
    ['the window as it opens', { width: 1280, height: 800 }, 'medium', false],
  ] as const)('keeps the party and the enemies in view above the menu in %s', async (_window, size, font, scrolls) => {
    const page = await atHarbour(size, font);
    await choose(page, 'Hail the ferrywoman.');
    await page.locator('.terminal__log > p', { hasText: '> Hail the ferrywoman.' }).waitFor();
    await menu(page, 'What do you do?');
    await choose(page, 'Chase the gull thief.');
    await menu(page, 'Your move');
    await page.screenshot({ path: `${artifacts}fight-${size.width}x${size.height}-${font}.png` });

    const layout = await page.evaluate(() => {
      const within = (element: Element, box: Element) => {
        const shown = box.getBoundingClientRect();
        const { top, bottom } = element.getBoundingClientRect();
        return top >= shown.top - 0.5 && bottom <= shown.bottom + 0.5;
      };
      const log = document.querySelector('.terminal__log');
      const options = document.querySelector('.terminal__options');
      if (log === null || options === null) throw new Error('the screen has no log or no options');
      const rows = [...log.children];
      const round = rows.map((row) => row.textContent).lastIndexOf('-- ROUND 1 --');
      return {
        panel: rows.slice(round).map((row) => [row.textContent, within(row, log)]),
        cues: [...document.querySelectorAll('.terminal__input > p.line--system')].map((cue) => cue.textContent),
        rowsShown: [...options.children].filter((row) => within(row, options) && getComputedStyle(row).visibility === 'visible').length,
      };
    });
    expect(layout.panel.map(([text]) => text)).toEqual([
      '-- ROUND 1 --',
      expect.stringMatching(/^Wren {14} HP \[#+-*\] \d+\/\d+ {3}FP /),
      expect.stringMatching(/^Ada {15} HP \[#+-*\] \d+\/\d+ {3}FP /),
      'ENEMIES',
      expect.stringMatching(/^ {2}Gull thief {8} HP /),
    ]);
    expect(layout.panel.filter(([, shown]) => !shown)).toEqual([]);
    const hidden = 8 - layout.rowsShown;
    expect({ hidden: hidden > 0, cues: layout.cues }).toEqual(
      scrolls ? { hidden: true, cues: [`\u2193 ${hidden} more below`] } : { hidden: false, cues: [] },
    );
  });
});
