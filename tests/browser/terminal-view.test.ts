import { mkdir } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { lineKinds, terminalLineLimit, type LineKind } from '../../web/terminal/buffer';
import type { Settings } from '../../web/terminal/settings';
import type { FixtureWindow, WidgetKind } from './terminal-view/api';
import { buildPage, launchBrowser, servePage, type Browser, type BuiltPage, type ServedPage } from './harness';

const fixtureRoot = fileURLToPath(new URL('./terminal-view/', import.meta.url));
const artifacts = fileURLToPath(new URL('../../test-artifacts/', import.meta.url));

const themeColours = [
  ['green', 'rgb(51, 255, 102)', 'rgb(31, 154, 67)'],
  ['amber', 'rgb(255, 176, 0)', 'rgb(154, 106, 0)'],
  ['white', 'rgb(232, 240, 255)', 'rgb(138, 147, 166)'],
  ['cyan', 'rgb(51, 240, 255)', 'rgb(27, 143, 153)'],
] as const;

describe('the terminal view', () => {
  let built: BuiltPage;
  let served: ServedPage;
  let browser: Browser;
  let page: Page;
  let requests: string[];

  beforeAll(async () => {
    built = await buildPage(fixtureRoot);
    served = await servePage(built.folder);
    browser = await launchBrowser();
    await mkdir(artifacts, { recursive: true });
  });

  afterAll(async () => {
    await browser?.close();
    await served?.close();
    await built?.remove();
  });

  beforeEach(async () => {
    page = await browser.context.newPage();
    await page.setViewportSize({ width: 1000, height: 700 });
    requests = [];
    page.on('request', (request) => requests.push(request.url()));
    await page.goto(served.url, { waitUntil: 'load' });
    await page.evaluate(() => document.fonts.ready);
  });

  const apply = (changes: Partial<Settings>) =>
    page.evaluate((given) => (globalThis as FixtureWindow).terminalFixture.apply(given), changes);
  const print = (kind: LineKind, texts: string[], instant: boolean) =>
    page.evaluate((given) => (globalThis as FixtureWindow).terminalFixture.print(...given), [kind, texts, instant] as const);
  const style = (selector: string, property: string) =>
    page.locator(selector).first().evaluate((element, name) => getComputedStyle(element).getPropertyValue(name), property);
  /** The flicker's shade, laid over the screen. */
  const flicker = () =>
    page.locator('main.crt').evaluate((screen) => getComputedStyle(screen, '::after').getPropertyValue('animation-name'));
  const texts = (selector: string) => page.locator(selector).allTextContents();
  const logPosition = () =>
    page.locator('.terminal__log').evaluate((log) => ({
      top: log.scrollTop,
      page: log.clientHeight,
      bottom: log.scrollHeight - log.clientHeight,
    }));

  it('draws every line kind with its class and the menu below the log', async () => {
    const classes = await page.locator('.terminal__log > p').evaluateAll((lines) => lines.map((line) => line.className));
    expect(new Set(classes)).toEqual(new Set(lineKinds.map((kind) => `line line--${kind}`)));
    expect(await texts('.terminal__input p')).toEqual([
      'Main menu:',
      '> 1) New game',
      '  2) Archive [2 endings]',
      '  3) Continue',
    ]);
    expect(await page.locator('[role=status]').textContent()).toBe(
      'Main menu: > 1) New game.   2) Archive [2 endings].   3) Continue',
    );
    expect(await page.locator('section.terminal').getAttribute('aria-label')).toBe('Talewright');
  });

  it.each<[WidgetKind, string[], string]>([
    ['text', ['Name: Ada█'], 'Name: Ada'],
    ['continue', ['> █'], '>'],
    [
      'allocation',
      [
        'Attributes: 1 point left',
        '> 1) Might            [#####-----] 5  +1 bonus = 6',
        '  2) Agility          [##--------] 2',
        'Left and Right change a value. Enter when you are done.',
      ],
      'Attributes: 1 point left. > 1) Might 5 of 10  +1 bonus = 6.   2) Agility 2 of 10. Left and Right change a value. Enter when you are done.',
    ],
  ])('shows the %s widget in the input area and says it without cursor or bars', async (widget, lines, spoken) => {
    await page.evaluate((kind) => (globalThis as FixtureWindow).terminalFixture.show(kind), widget);
    expect(await texts('.terminal__input p')).toEqual(lines);
    expect(await page.locator('[role=status]').textContent()).toBe(spoken);
    await page.screenshot({ path: `${artifacts}terminal-${widget}.png` });
  });

  it('prefixes the player’s own lines in the screen-reader log', async () => {
    await print('echo', ['> New game'], true);
    await print('said', ['"Well met."'], true);
    expect((await texts('[role=log] > p')).slice(-2)).toEqual(['You: > New game', 'You: "Well met."']);
  });

  it('adds and drops one screen-reader paragraph per line once the log is full, rewriting no other', async () => {
    await print('narration', Array.from({ length: terminalLineLimit }, (_, index) => `old ${index}`), true);
    await page.evaluate(() => {
      const log = document.querySelector('[role=log]');
      const seen = { added: 0, removed: 0, rewritten: 0 };
      new MutationObserver((records) => {
        for (const record of records) {
          if (record.target === log) {
            seen.added += record.addedNodes.length;
            seen.removed += record.removedNodes.length;
          } else {
            seen.rewritten += 1;
          }
        }
      }).observe(log as Node, { childList: true, subtree: true, characterData: true });
      Object.assign(globalThis, { seenMutations: seen });
    });
    await print('narration', ['one', 'two', 'three'], true);
    await print('echo', ['> four'], true);
    const seen = await page.evaluate(() => (globalThis as unknown as { seenMutations: object }).seenMutations);
    expect(seen).toEqual({ added: 4, removed: 4, rewritten: 0 });
    const spoken = await texts('[role=log] > p');
    expect(spoken).toHaveLength(terminalLineLimit);
    expect(spoken.slice(0, 1)).toEqual(['old 4']);
    expect(spoken.slice(-4)).toEqual(['one', 'two', 'three', 'You: > four']);
  });

  it.each(themeColours)('colours the %s theme and its glow', async (theme, phosphor, dim) => {
    await apply({ theme });
    expect(await style('.line--narration', 'color')).toBe(phosphor);
    expect(await style('.line--system', 'color')).toBe(dim);
    expect(await style('.line--selected', 'background-color')).toBe(phosphor);
    const glow = phosphor.replace('rgb(', 'rgba(').replace(')', ', 0.7)');
    expect(await style('.crt__content', 'text-shadow')).toContain(glow);
    await page.screenshot({ path: `${artifacts}terminal-${theme}.png` });
  });

  it.each(themeColours)('gives the %s theme black screens and no glow or flicker in high contrast', async (theme, phosphor) => {
    await apply({ theme, highContrast: true, glow: true, flicker: true });
    expect(await style('.crt', 'background-image')).toBe(
      'radial-gradient(rgb(0, 0, 0) 0%, rgb(0, 0, 0) 80%)',
    );
    expect(await style('.line--system', 'color')).toBe(phosphor);
    expect(await style('.line--selected', 'color')).toBe('rgb(0, 0, 0)');
    expect(await style('.crt__content', 'text-shadow')).toBe('none');
    expect(await flicker()).toBe('none');
    if (theme === 'green') await page.screenshot({ path: `${artifacts}terminal-high-contrast.png` });
  });

  it.each<[Partial<Settings>, string, string, RegExp]>([
    [{}, 'block', 'flicker', /^rgba\(51, 255, 102, 0\.7\) 0px 0px 6px, rgba\(51, 255, 102, 0\.25\) 0px 0px 18px$/],
    [{ scanlines: false, flicker: false, glow: false }, 'none', 'none', /^none$/],
  ])('applies the screen effects of %j', async (changes, overlay, animation, shadow) => {
    await apply(changes);
    expect(await style('.crt__overlay', 'display')).toBe(overlay);
    expect(await flicker()).toBe(animation);
    expect(await style('.crt__content', 'text-shadow')).toMatch(shadow);
  });

  it('never flickers when reduced motion is preferred', async () => {
    await page.emulateMedia({ reducedMotion: 'reduce' });
    await apply({ flicker: true });
    expect(await flicker()).toBe('none');
  });

  it('dims the screen by 6 % once every six seconds, in one step down and one back, taking the light of an eased dip of 60 ms down and 60 ms back', async () => {
    // Every 5 ms through two periods, so that each change of the screen's brightness is seen.
    const times = Array.from({ length: 2400 }, (_, step) => 5 * step);
    const curves = await page.locator('main.crt').evaluate((screen, sampled) => {
      const flicker = document
        .getAnimations()
        .find((animation) => animation.effect instanceof KeyframeEffect && animation.effect.pseudoElement === '::after');
      if (flicker === undefined) throw new Error('the screen does not flicker');
      // The dip as an eased curve: brightness 1, down to 0.94 at 93 % of the period and up again by 94 %.
      const probe = document.body.appendChild(document.createElement('div'));
      const reference = probe.animate(
        [
          { offset: 0, opacity: 1, easing: 'ease' },
          { offset: 0.92, opacity: 1, easing: 'ease' },
          { offset: 0.93, opacity: 0.94, easing: 'ease' },
          { offset: 0.94, opacity: 1, easing: 'ease' },
          { offset: 1, opacity: 1 },
        ],
        { duration: 6000, iterations: Infinity },
      );
      const at = (animation: Animation, time: number) => {
        animation.pause();
        animation.currentTime = time;
      };
      const shade = (time: number) => {
        at(flicker, time);
        const alpha = getComputedStyle(screen, '::after').backgroundColor.match(/rgba?\(0, 0, 0(?:, ([\d.]+))?\)/);
        if (alpha === null) throw new Error('the shade is not black');
        return 1 - Number(alpha[1] ?? 1);
      };
      const eased = (time: number) => {
        at(reference, time);
        return Number(getComputedStyle(probe).opacity);
      };
      return { flicker: sampled.map(shade), reference: sampled.map(eased) };
    }, times);

    const rounded = (brightness: number) => Math.round(brightness * 10_000) / 10_000;
    const flicker = curves.flicker.map(rounded);
    const reference = curves.reference.map(rounded);
    expect([Math.min(...flicker), Math.min(...reference)]).toEqual([0.94, 0.94]);
    // Outside the eased dip the screen stays at full brightness, as the curve does.
    const outside = times.flatMap((time, index) => (time % 6000 >= 5520 && time % 6000 <= 5640 ? [] : [index]));
    expect(outside.map((index) => flicker[index])).toEqual(outside.map((index) => reference[index]));
    // Two changes of brightness a period: two paints of the window, where an eased dip takes one a frame.
    const changes = flicker.filter((brightness, index) => index > 0 && brightness !== flicker[index - 1]);
    expect(changes).toEqual([0.94, 1, 0.94, 1]);
    // The light the dip takes, depth by time, is the eased dip's, to within a tenth.
    const taken = (curve: number[]) => curve.reduce((total, brightness) => total + (1 - brightness), 0);
    expect(taken(flicker) / taken(reference)).toBeCloseTo(1, 1);
  });

  it.each([
    ['small', '20.8px'],
    ['medium', '25.6px'],
    ['large', '32px'],
  ] as const)('sets the %s text size', async (fontSize, size) => {
    await apply({ fontSize });
    expect(await style('.line--narration', 'font-size')).toBe(size);
  });

  it('draws the text in VT323 from the page’s own files', async () => {
    const session = await browser.context.newCDPSession(page);
    const { root } = await session.send('DOM.getDocument');
    const { nodeId } = await session.send('DOM.querySelector', { nodeId: root.nodeId, selector: '.line--narration' });
    await session.send('CSS.enable');
    const { fonts } = await session.send('CSS.getPlatformFontsForNode', { nodeId });
    expect(fonts.map((font) => font.familyName)).toEqual(['VT323']);
    expect(requests.some((url) => /\.woff2$/.test(url))).toBe(true);
    expect(requests.filter((url) => !url.startsWith(served.url))).toEqual([]);
  });

  /**
   * How the last line matching the selector lays out: its height, where a Latin word in it stands
   * (which moves when a font on another baseline stretches the line), the width of one cell of that
   * word, and the width of a name in the line.
   */
  const layout = (selector: string, word: string, name: string) =>
    page.locator(selector).last().evaluate(
      (line, [given, named]) => {
        const text = line.firstChild;
        const content = line.textContent ?? '';
        if (!(text instanceof Text) || !content.includes(given) || !content.includes(named)) {
          throw new Error(`"${content}" does not hold "${given}" and "${named}"`);
        }
        const box = (start: number, length: number) => {
          const range = document.createRange();
          range.setStart(text, start);
          range.setEnd(text, start + length);
          return range.getBoundingClientRect();
        };
        const top = line.getBoundingClientRect().top;
        const latin = box(content.indexOf(given), given.length);
        // Letter spacing comes once after each letter, however many cells the letter takes.
        const spacing = Number.parseFloat(getComputedStyle(line).letterSpacing) || 0;
        return {
          height: line.getBoundingClientRect().height,
          wordTop: latin.top - top,
          wordBottom: latin.bottom - top,
          cell: latin.width / given.length - spacing,
          spacing,
          nameWidth: box(content.indexOf(named), named.length).width,
        };
      },
      [word, name] as const,
    );

  /** Chinese characters take two cells, as on a terminal; the others one. */
  const cellsOf = (name: string) => [...name].reduce((cells, letter) => cells + (/\p{Script=Han}/u.test(letter) ? 2 : 1), 0);

  it.each([
    ['Cyrillic', 'Ведьма'],
    ['Greek', 'Αλέξης'],
    ['Chinese', '王小明'],
  ])('lays out a %s name in the log and the name field like a Latin one, a cell to each letter', async (script, name) => {
    await print('narration', ['Wren steps onto the quay.', `${name} steps onto the quay.`], true);
    const latinLog = await layout('.terminal__log > p:nth-last-child(2)', 'steps', 'Wren');
    const log = await layout('.terminal__log > p', 'steps', name);
    await page.evaluate(() => (globalThis as FixtureWindow).terminalFixture.show('text'));
    const latinField = await layout('.terminal__input p', 'Name:', 'Ada');
    for (const key of ['Backspace', 'Backspace', 'Backspace']) await page.keyboard.press(key);
    // The keys of a Cyrillic, Greek or Chinese keyboard, which Playwright's own layout lacks.
    const keyboard = await browser.context.newCDPSession(page);
    for (const letter of name) {
      await keyboard.send('Input.dispatchKeyEvent', { type: 'keyDown', key: letter, text: letter });
      await keyboard.send('Input.dispatchKeyEvent', { type: 'keyUp', key: letter });
    }
    const field = await layout('.terminal__input p', 'Name:', name);
    await page.screenshot({ path: `${artifacts}terminal-name-${script.toLowerCase()}.png` });

    for (const [latin, other] of [
      [latinLog, log],
      [latinField, field],
    ] as const) {
      expect({ ...other, nameWidth: 0 }).toEqual({ ...latin, nameWidth: 0 });
      expect(other.nameWidth).toBeCloseTo(cellsOf(name) * latin.cell + [...name].length * latin.spacing, 0);
    }
  });

  it('keeps the cell with every font the stack falls back on, so a machine without the first lines up too', async () => {
    const stack = (await style('body', 'font-family')).split(', ');
    const fallbacks = stack.slice(1, -1);
    expect([stack[0], stack.at(-1), fallbacks.length]).toEqual(['VT323', 'monospace', 2]);
    await print('narration', ['Ведьма steps onto the quay.'], true);
    for (const family of fallbacks) {
      await page.locator('.terminal__log > p').last().evaluate((line, chosen) => {
        (line as HTMLElement).style.fontFamily = `VT323, ${chosen}`;
      }, family);
      const { cell, nameWidth } = await layout('.terminal__log > p', 'steps', 'Ведьма');
      expect([family, nameWidth]).toEqual([family, expect.closeTo(6 * cell, 0)]);
    }
  });

  it('gives every character a cell of its own, so padded columns line up', async () => {
    await print('panel', ['  Off hand     -', '  Oxx hand     -'], true);
    const widths = await page.locator('.terminal__log > p').evaluateAll((lines) =>
      lines.slice(-2).map((line) => {
        const range = document.createRange();
        range.selectNodeContents(line);
        return range.getBoundingClientRect().width;
      }),
    );
    expect(widths[0]).toBeCloseTo(widths[1] ?? 0, 1);
  });

  it('holds a row for every typing line and shows the menu only when the typing ends', async () => {
    const before = await page.locator('.terminal__log > p').count();
    await print('narration', ['The gate is shut.', 'Rain.'], false);
    await page.evaluate(() => (globalThis as FixtureWindow).terminalFixture.reveal(5));
    expect((await texts('.terminal__log > p')).slice(before)).toEqual(['The g', '']);
    expect(await page.locator('.terminal__input p').count()).toBe(0);
    // The status stays in the page while the typing goes on, only emptied, and speaks again in place.
    const status = page.locator('[role=status]');
    expect(await status.textContent()).toBe('');
    await status.evaluate((element) => element.setAttribute('data-seen', 'while typing'));
    expect((await texts('[role=log] > p')).slice(-2)).toEqual(['The gate is shut.', 'Rain.']);
    const { top, bottom } = await logPosition();
    expect(top).toBeGreaterThanOrEqual(bottom - 1);

    await page.keyboard.press('x');
    expect((await texts('.terminal__log > p')).slice(before)).toEqual(['The gate is shut.', 'Rain.']);
    expect(await status.textContent()).toMatch(/^Main menu: > 1\) New game\./);
    expect(await status.getAttribute('data-seen')).toBe('while typing');
  });

  it('lays out a line part typed as the same text printed whole, row for row and letter for letter', async () => {
    const text = Array.from({ length: 12 }, (_, index) => `word${index} of the long line that wraps`).join(' ');
    // Where each letter stands in a line of the log, from the line's own corner.
    const letters = (position: number) =>
      page.locator('.terminal__log > p').nth(position).evaluate((line) => {
        const corner = line.getBoundingClientRect();
        const walker = document.createTreeWalker(line, NodeFilter.SHOW_TEXT);
        const places: string[] = [];
        for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
          const range = document.createRange();
          for (let offset = 0; offset < (node.textContent ?? '').length; offset += 1) {
            range.setStart(node, offset);
            range.setEnd(node, offset + 1);
            const box = range.getBoundingClientRect();
            places.push(`${Math.round(box.left - corner.left)},${Math.round(box.top - corner.top)}`);
          }
        }
        return places;
      });
    for (const typed of [30, 140, 150, 301]) {
      await print('narration', [text], false);
      // One beat at a time, as the typewriter reveals it, so that each row wraps on its own beat.
      for (let beat = 0; beat < typed; beat += 1) {
        await page.evaluate(() => (globalThis as FixtureWindow).terminalFixture.reveal(1));
      }
      const partTyped = await letters(-1);
      expect(partTyped).toHaveLength(typed);
      await page.keyboard.press('x');
      await print('narration', [text.slice(0, typed)], true);
      expect(await letters(-1)).toEqual(partTyped);
    }
  });

  it('types a wrapping line in two blocks: the rows it has finished, and only the row it is typing', async () => {
    const text = Array.from({ length: 12 }, (_, index) => `word${index} of the long line that wraps`).join(' ');
    await print('narration', [text], false);
    const rows: { typed: string; typing: string; typedRows: number; typingRows: number; typingWidth: number }[] = [];
    for (let beat = 1; beat <= 300; beat += 1) {
      await page.evaluate(() => (globalThis as FixtureWindow).terminalFixture.reveal(1));
      if (beat % 50 !== 0) continue;
      rows.push(
        await page.locator('.terminal__log > p').last().evaluate((line) => {
          const [typed, typing] = [line.querySelector('.line__typed'), line.querySelector('.line__typing')];
          if (!(typed instanceof HTMLElement) || !(typing instanceof HTMLElement)) throw new Error('the line is not split');
          const row = Number.parseFloat(getComputedStyle(line).lineHeight);
          return {
            typed: typed.textContent ?? '',
            typing: typing.textContent ?? '',
            typedRows: Math.round(typed.getBoundingClientRect().height / row),
            typingRows: Math.round(typing.getBoundingClientRect().height / row),
            typingWidth: typing.getBoundingClientRect().width / line.getBoundingClientRect().width,
          };
        }),
      );
    }
    // Past its first row each beat's block holds one row only, as wide as its text, and the rows
    // before it sit whole in the block above, however many the line has wrapped onto.
    expect(rows.map(({ typed, typing }) => typed + typing)).toEqual(rows.map((_, index) => text.slice(0, 50 * (index + 1))));
    expect(rows.every(({ typingRows }) => typingRows === 1)).toBe(true);
    expect(rows.map(({ typedRows }) => typedRows).at(-1)).toBeGreaterThanOrEqual(2);
    expect(rows.filter(({ typed }) => typed !== '').every(({ typingWidth }) => typingWidth < 1)).toBe(true);
  });

  it('hides the mouse pointer wherever it rests on the page', async () => {
    const cursors = await page.evaluate(() =>
      [
        [500, 350],
        [2, 2],
        [998, 698],
      ].map(([x, y]) => getComputedStyle(document.elementFromPoint(x ?? 0, y ?? 0) as Element).cursor),
    );
    expect(cursors).toEqual(['none', 'none', 'none']);
  });

  it('keeps a pinned log at its newest line when the window shrinks', async () => {
    await page.setViewportSize({ width: 1280, height: 800 });
    await print('event', ['settled'], true);
    await page.setViewportSize({ width: 960, height: 640 });
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    const { top, bottom } = await logPosition();
    expect(bottom).toBeGreaterThan(0);
    expect(top).toBeGreaterThanOrEqual(bottom - 1);
  });

  /** Where an element sits on the screen, and how far its content reaches. */
  const box = (selector: string) =>
    page.locator(selector).first().evaluate((element) => {
      const { top, bottom } = element.getBoundingClientRect();
      return { top, bottom, height: element.clientHeight, content: element.scrollHeight };
    });

  /** Each option row's key, where it lies against the options' box, and whether it is drawn. */
  const optionRows = () =>
    page.locator('.terminal__options').evaluate((options) => {
      const shown = options.getBoundingClientRect();
      return [...options.children].map((row) => {
        const { top, bottom } = row.getBoundingClientRect();
        const side = top < shown.top - 0.5 ? 'above' : bottom > shown.bottom + 0.5 ? 'below' : 'in view';
        return { key: row.textContent?.charAt(2), side, drawn: getComputedStyle(row).visibility === 'visible' };
      });
    });

  /** The input's lines around the options, with the lines that tell of rows out of view that these rows call for. */
  const withCues = (rows: { side: string }[]) => {
    const count = (side: string) => rows.filter((row) => row.side === side).length;
    return [
      'Skills: 4 points left',
      ...(count('above') > 0 ? [`\u2191 ${count('above')} more above`] : []),
      ...(count('below') > 0 ? [`\u2193 ${count('below')} more below`] : []),
      'Left and Right change a value. Enter when you are done.',
    ];
  };

  it('scrolls only the options of a long menu in the smallest window with large text, and tells of the rows out of view', async () => {
    await page.setViewportSize({ width: 960, height: 640 });
    await apply({ fontSize: 'large' });
    await page.evaluate(() => (globalThis as FixtureWindow).terminalFixture.show('skills'));
    const rowHeight = 1.25 * 32;
    expect((await box('.terminal__log')).height).toBeGreaterThanOrEqual(3 * rowHeight - 1);
    const area = await box('.terminal__input');
    expect(area.bottom).toBeLessThanOrEqual(640);
    expect(area.content).toBe(area.height);
    const options = await box('.terminal__options');
    expect(options.content).toBeGreaterThan(options.height);
    await page.screenshot({ path: `${artifacts}terminal-smallest-large.png` });

    const atTop = await optionRows();
    expect(atTop.filter((row) => row.side === 'below').map((row) => row.key)).toEqual(expect.arrayContaining(['a', 'b', 'd', 'e']));
    expect(await texts('.terminal__input > p')).toEqual(withCues(atTop));

    for (let step = 0; step < 12; step += 1) await page.keyboard.press('ArrowDown');
    const selected = await box('.terminal__options > .line--selected');
    const scrolled = await box('.terminal__options');
    expect(await page.locator('.terminal__options > .line--selected').textContent()).toMatch(/^> \S+\) mysticism /);
    expect(selected.top).toBeGreaterThanOrEqual(scrolled.top - 1);
    expect(selected.bottom).toBeLessThanOrEqual(scrolled.bottom + 1);
    await page.screenshot({ path: `${artifacts}terminal-smallest-large-end.png` });

    const atEnd = await optionRows();
    expect(atEnd.filter((row) => row.side === 'above').length).toBeGreaterThan(0);
    expect(await texts('.terminal__input > p')).toEqual(withCues(atEnd));
    // A row the box cuts is not drawn at all, so no half of one shows beside the line that counts it.
    for (const rows of [atTop, atEnd]) {
      expect(rows.filter((row) => row.drawn !== (row.side === 'in view'))).toEqual([]);
    }
  });

  it('lays a menu that fits out whole, with nothing to scroll', async () => {
    await page.evaluate(() => (globalThis as FixtureWindow).terminalFixture.show('skills'));
    const options = await box('.terminal__options');
    expect(options.content).toBe(options.height);
    expect(await texts('.terminal__input > p')).toEqual(withCues([]));
    const rows = await page.locator('.terminal__input p').count();
    const area = await box('.terminal__input');
    expect(area.bottom - area.top).toBeCloseTo(rows * 1.25 * 25.6 + 0.75 * 16 + 1, 0);
  });

  it('pages back through the log and returns to the newest line on the next key', async () => {
    const pinned = await logPosition();
    expect(pinned.top).toBeGreaterThan(0);
    expect(pinned.top).toBeGreaterThanOrEqual(pinned.bottom - 1);

    await page.keyboard.press('PageUp');
    const paged = await logPosition();
    expect(paged.top).toBeCloseTo(pinned.top - 0.8 * pinned.page, 0);

    await print('event', ['a door opens', 'a door closes'], true);
    expect((await logPosition()).top).toBe(paged.top);
    await page.screenshot({ path: `${artifacts}terminal-paged-back.png` });

    await page.keyboard.press('ArrowDown');
    const back = await logPosition();
    expect(back.top).toBeGreaterThanOrEqual(back.bottom - 1);
    expect(await page.locator('.terminal__input p.line--selected').textContent()).toBe('> 2) Archive [2 endings]');
  });

  it('takes hold of the bottom again on a page down near the end', async () => {
    await page.keyboard.press('PageUp');
    await page.keyboard.press('PageUp');
    await page.keyboard.press('PageDown');
    await print('event', ['far from the end'], true);
    const away = await logPosition();
    expect(away.top).toBeLessThan(away.bottom - 1);

    await page.keyboard.press('PageDown');
    await print('event', ['back at the end'], true);
    const near = await logPosition();
    expect(near.top).toBeGreaterThanOrEqual(near.bottom - 1);
  });
});
