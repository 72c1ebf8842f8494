import type { CDPSession, Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { cursorGlyph } from '../../web/terminal/rendering';
import { servedInBrowser } from './harness';

/** What the page's live regions did, as a screen reader is told of it. */
interface Heard {
  /** Each text the status took, in order; an emptied status counts, though nothing is said for it. */
  readonly status: string[];
  /** Every paragraph the log was given. */
  readonly log: string[];
  inserted: number;
  removed: number;
}

/** Watches the live regions from the first mutation of the page on. */
function listen(): void {
  const heard: Heard = { status: [], log: [], inserted: 0, removed: 0 };
  const holdsStatus = (node: Node) =>
    node instanceof Element && (node.matches('[role=status]') || node.querySelector('[role=status]') !== null);
  new MutationObserver((records) => {
    for (const record of records) {
      heard.inserted += [...record.addedNodes].filter(holdsStatus).length;
      heard.removed += [...record.removedNodes].filter(holdsStatus).length;
      if (record.target instanceof Element && record.target.matches('[role=log]')) {
        heard.log.push(...[...record.addedNodes].map((node) => node.textContent ?? ''));
      }
    }
    const status = document.querySelector('[role=status]')?.textContent;
    if (status !== undefined && status !== null && status !== heard.status.at(-1)) heard.status.push(status);
  }).observe(document, { childList: true, subtree: true, characterData: true });
  // The same dice on every run, so the same route leads through the chapter.
  Math.random = () => 0.25;
  Object.assign(globalThis, { heard });
}

describe('the game as a screen reader hears it', () => {
  const site = servedInBrowser();

  /** The status region as the accessibility tree gives it to a screen reader. */
  async function statusNodes(session: CDPSession): Promise<{ ignored: boolean; live: unknown }[]> {
    const { root } = await session.send('DOM.getDocument');
    const { nodes } = await session.send('Accessibility.queryAXTree', { nodeId: root.nodeId, role: 'status' });
    return nodes.map((node) => ({
      ignored: node.ignored,
      live: node.properties?.find((property) => property.name === 'live')?.value.value,
    }));
  }

  const heard = (page: Page) => page.evaluate(() => (globalThis as unknown as { heard: Heard }).heard);
  const input = (page: Page) => page.locator('.terminal__input p').allTextContents();

  /** Lets the typing run on the page's clock, a second at a time, until the input shows. */
  async function typeOut(page: Page): Promise<void> {
    const prompt = page.locator('.terminal__input p.line--prompt');
    for (let second = 0; second < 300 && (await prompt.count()) === 0; second += 1) await page.clock.runFor(1000);
    await prompt.first().waitFor();
  }

  it('says every menu of chapter 1 once, typed out, in a status that stays in the page, and never the cursor', async () => {
    const page = await site.context.newPage();
    // The page runs on the test's clock, so the typing takes the same beats however busy the machine is.
    await page.clock.install({ time: 0 });
    await page.clock.pauseAt(24 * 60 * 60 * 1000);
    await page.addInitScript(listen);
    const session = await site.context.newCDPSession(page);
    await session.send('Accessibility.enable');
    await page.goto(site.served.url, { waitUntil: 'load' });
    await page.locator('section.terminal').waitFor();
    expect(await statusNodes(session)).toEqual([{ ignored: expect.any(Boolean), live: 'polite' }]);

    /** Each input as it showed once its text had typed out, with what the status said meanwhile. */
    const steps: { shown: string[]; said: string[] }[] = [];
    const step = async (key: string | null) => {
      const before = (await heard(page)).status.length;
      if (key !== null) await page.keyboard.press(key);
      await typeOut(page);
      steps.push({ shown: await input(page), said: (await heard(page)).status.slice(before) });
    };

    await step(null);
    await step('1');
    await step('Enter');
    for (const letter of 'Wren') await step(letter);
    // Each time a menu shows, its first option not yet taken there, or its last, so the chapter ends.
    const taken = new Set<string>();
    const inChapter2 = page.locator('.terminal__log > p', { hasText: '=== CHAPTER 2' });
    await step('Enter');
    for (let menus = 0; menus < 80 && (await inChapter2.count()) === 0; menus += 1) {
      const options = await page.locator('.terminal__options > p:not(.line--disabled)').allTextContents();
      const menu = (await input(page)).join('\n');
      const fresh = options.find((option) => !taken.has(`${menu}|${option}`)) ?? options.at(-1) ?? '';
      taken.add(`${menu}|${fresh}`);
      await step(fresh.charAt(2));
      if (menus === 10) {
        // The character sheet, for the meters of its panel.
        await step('c');
        await step('Escape');
      }
    }
    expect(await inChapter2.count()).toBe(1);

    const { status, log, inserted, removed } = await heard(page);
    expect({ inserted, removed }).toEqual({ inserted: 1, removed: 0 });
    // A step that typed emptied the status first; each said one thing, the input it came to.
    const wrong = steps.filter(({ shown, said }) => {
      const spoken = said.filter((text) => text !== '');
      const title = (shown[0] ?? '').replace(cursorGlyph, '').trim();
      return spoken.length !== 1 || !(spoken[0] ?? '').startsWith(title);
    });
    expect(steps.length).toBeGreaterThan(40);
    expect(wrong).toEqual([]);
    expect(steps.filter(({ said }) => said[0] === '').length).toBeGreaterThan(30);
    const glyphs = [...status, ...log].filter((text) => text.includes(cursorGlyph) || /\[[#-]+\]/.test(text));
    expect(log.some((text) => /HP \d+\/\d+/.test(text))).toBe(true);
    expect(glyphs).toEqual([]);
    expect(await statusNodes(session)).toEqual([{ ignored: false, live: 'polite' }]);
  });
});
