import type { Page } from 'playwright-core';
import { beforeAll, describe, expect, it, onTestFinished } from 'vitest';
import { promptTitle } from '../../web/terminal/rendering';
import { beginAsWren, launchBrowser, servedInBrowser } from './harness';

/** Every console error and uncaught error of the page, as they come. */
function collectErrors(page: Page): string[] {
  const errors: string[] = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(error.message));
  return errors;
}

describe('a game in the browser', () => {
  const site = servedInBrowser();
  let page: Page;
  let errors: string[] = [];

  beforeAll(async () => {
    page = await site.context.newPage();
    errors = collectErrors(page);
    await page.goto(site.served.url, { waitUntil: 'load' });
  });

  const log = () => page.locator('.terminal__log > p').allTextContents();
  const input = () => page.locator('.terminal__input p').allTextContents();
  /** Waits until the menu below the log has this title. */
  const menu = (title: string) =>
    page.locator('.terminal__input p.line--prompt').filter({ hasText: promptTitle(title) }).waitFor();
  const logShows = (text: string) => page.locator('.terminal__log > p', { hasText: text }).last().waitFor();
  const press = (...keys: string[]) => keys.reduce((done, key) => done.then(() => page.keyboard.press(key)), Promise.resolve());

  it('boots into the title screen with the browser runtime and the main menu', async () => {
    // Any key finishes the typing at once.
    await page.locator('section.terminal').waitFor();
    await press('Enter');
    await menu('Main menu');
    const lines = await log();
    expect(lines[0]).toBe('TALEWRIGHT OS V1.0');
    expect(lines[5]).toBe('RUNTIME: BROWSER (NO BACKEND)');
    expect(lines).toContain('Infinite worlds. Your choices. Everything remembered.');
    expect(await input()).toEqual(['Main menu:', '> 1) New game', '  2) Archive', '  3) Settings']);
    expect(await page.locator('main.crt').getAttribute('data-theme')).toBe('green');
  });

  it('lays the glass over the whole screen, scanlines on two rows in four and darker at the rim, at every size', async () => {
    const own = await site.context.newPage();
    onTestFinished(() => own.close());
    await own.goto(site.served.url, { waitUntil: 'load' });
    const glass = () =>
      own.locator('canvas.crt__overlay').evaluate((canvas: HTMLCanvasElement) => {
        const context = canvas.getContext('2d');
        if (context === null) throw new Error('the glass has no picture');
        const middle = Math.floor(canvas.width / 2);
        const column = context.getImageData(middle, 200, 1, 8).data.filter((_, index) => index % 4 === 3);
        return { size: [canvas.width, canvas.height], column: [...column], corner: context.getImageData(1, 1, 1, 1).data[3] };
      });
    for (const size of [
      { width: 1000, height: 700 },
      { width: 640, height: 480 },
    ]) {
      await own.setViewportSize(size);
      await expect.poll(async () => (await glass()).size).toEqual([size.width, size.height]);
      const { column, corner } = await glass();
      expect(column.map((alpha) => Math.round(alpha / 5))).toEqual([0, 0, 7, 7, 0, 0, 7, 7]);
      expect(corner).toBeGreaterThan(150);
    }
  });

  it('types the title by itself, then sits still on the menu, and beats the play clock only in play', async () => {
    // The page runs on the test's clock, so the typing takes the same beats however busy the machine is.
    // A clock holds for every page of a browser, so this page has a browser of its own.
    const own = await launchBrowser();
    onTestFinished(() => own.close());
    const resting = await own.context.newPage();
    // Paused a day on from its start, which no run can reach before the pause.
    await resting.clock.install({ time: 0 });
    await resting.clock.pauseAt(24 * 60 * 60 * 1000);
    await resting.addInitScript(() => {
      const live = new Set<ReturnType<typeof setInterval>>();
      const start = globalThis.setInterval;
      const stop = globalThis.clearInterval;
      globalThis.setInterval = ((...args: Parameters<typeof start>) => {
        const timer = start(...args);
        live.add(timer);
        return timer;
      }) as typeof start;
      globalThis.clearInterval = (timer) => {
        live.delete(timer as ReturnType<typeof setInterval>);
        stop(timer);
      };
      Object.assign(globalThis, { liveIntervals: () => live.size });
    });
    await resting.goto(site.served.url, { waitUntil: 'load' });
    // No key is pressed: the typewriter alone brings the menu, a second of its beats at a time.
    const mainMenu = resting.locator('.terminal__input > p.line--prompt').filter({ hasText: 'Main menu:' });
    for (let second = 0; second < 120 && !(await mainMenu.isVisible()); second += 1) await resting.clock.runFor(1000);
    expect(await mainMenu.isVisible()).toBe(true);
    const liveIntervals = () => resting.evaluate(() => (globalThis as unknown as { liveIntervals(): number }).liveIntervals());
    expect(await liveIntervals()).toBe(0);

    await beginAsWren(resting);
    expect(await liveIntervals()).toBe(1);
  });

  it('turns the typing off in the settings', async () => {
    await press('3');
    await menu('Settings');
    await press('2', '2');
    await page.locator('.terminal__input p', { hasText: 'Typing speed: Off' }).waitFor();
    await press('Escape');
    await menu('Main menu');
  });

  it('makes a character and plays into the carried story', async () => {
    await press('1');
    await logShows('*** Z ADADIZA DE VAZODER ***');
    await press('Enter');
    await page.locator('.terminal__input p', { hasText: 'Name: ' }).waitFor();
    await page.keyboard.type('Wren');
    await press('Enter');
    await menu('Origin');
    await press('1');
    await menu('Background');
    await press('1');
    await menu('Build');
    await press('1');
    await menu('Pronouns');
    await press('3');
    await menu('Ready');
    expect(await log()).toContain('Wren (they/them)');
    await press('1');
    await menu('What do you do?');
    expect((await input())[0]).toBe('What do you do?');
    expect(await log()).toContain('> Begin');
    await press('1');
    await logShows('> Open the ledger while you wait');
    await menu('What do you do?');
    await press('2');
    await logShows('> Close it; the captain is coming');
  });

  it('pauses, saves into a slot and loads the save again', async () => {
    await press('m');
    await menu('Paused');
    await press('2');
    await menu('Save game');
    expect((await input())[1]).toBe('> 1) Slot 1: empty');
    await press('1');
    await logShows('Saved to Slot 1.');
    await press('m', '4');
    await menu('Main menu');
    expect((await input())[1]).toMatch(/^> 1\) Continue \(Z Adadiza de Vazoder\): Wren, level 1, chapter 1, \d+m played$/);
    await press('3');
    await menu('Load game');
    const rows = await input();
    expect(rows.some((row) => /Z Adadiza de Vazoder - Slot 1: Wren, level 1, chapter 1/.test(row))).toBe(true);
    const slotRow = rows.findIndex((row) => row.includes('- Slot 1:'));
    await press(String(slotRow));
    await logShows('Game loaded.');
    await menu('What do you do?');
    expect(errors).toEqual([]);
  });

  /** The shell's policy with the script allowed from the page's own origin, as the shell completes it. */
  const policy = [
    "default-src 'self'",
    "img-src 'self' data:",
    "font-src 'self' data:",
    "style-src 'self' 'unsafe-inline'",
    "script-src 'self'",
  ].join('; ');

  it('starts without evaluating code', async () => {
    const guarded = await site.context.newPage();
    const guardedErrors = collectErrors(guarded);
    await guarded.addInitScript(() => {
      document.addEventListener('securitypolicyviolation', (event) => console.error(`violation: ${event.violatedDirective}`));
    });
    await guarded.route(site.served.url, async (route) => {
      const response = await route.fetch();
      await route.fulfill({ response, headers: { ...response.headers(), 'content-security-policy': policy } });
    });
    await guarded.goto(site.served.url, { waitUntil: 'load' });
    await guarded.locator('section.terminal').waitFor();
    await guarded.keyboard.press('Enter');
    await guarded.locator('.terminal__input p.line--prompt').filter({ hasText: 'Main menu:' }).waitFor();
    expect(guardedErrors).toEqual([]);
  });

  it("runs on the shell's commands when the shell is present", async () => {
    const shelled = await site.context.newPage();
    const shelledErrors = collectErrors(shelled);
    await shelled.addInitScript(() => {
      const calls: string[] = [];
      const answers: Record<string, unknown> = { get_app_info: { name: 'Talewright', version: '0.1.0-alpha.1' } };
      Object.assign(globalThis, {
        shellCalls: calls,
        __TALEWRIGHT_SHELL__: true,
        __TALEWRIGHT_INVOKE__: async (command: string, args: Record<string, string>) => {
          calls.push(`${command} ${args.name ?? args.slot ?? ''}`.trim());
          return JSON.stringify({ value: answers[command] ?? (command === 'save_backups' ? [] : null) });
        },
      });
    });
    await shelled.goto(site.served.url, { waitUntil: 'load' });
    await shelled.locator('section.terminal').waitFor();
    await shelled.keyboard.press('Enter');
    await shelled.locator('.terminal__log > p', { hasText: 'RUNTIME: TALEWRIGHT V0.1.0-alpha.1' }).waitFor();
    await shelled.locator('.terminal__input p.line--prompt').filter({ hasText: 'Main menu:' }).waitFor();
    const calls = await shelled.evaluate(() => (globalThis as unknown as { shellCalls: string[] }).shellCalls);
    expect(calls.slice(0, 3)).toEqual(['get_app_info', 'file_read settings.json', 'file_write settings.json']);
    expect(calls).toContain('save_read autosave-1');
    expect(calls).toContain('file_read archive.json');
    expect(shelledErrors).toEqual([]);
  });
});
