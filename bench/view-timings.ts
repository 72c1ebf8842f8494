// What the screen's own work costs in headless Chromium, per typewriter beat and per change of the
// game's state that leaves the log as it was (a second of the play clock), with the log full.
//   node tools/runTypeScript.mjs bench/view-timings.ts [built page folder, dist/ by default] [runs]
//
// The real page plays a new character into the carried story with typing on, fills the log to its
// 400 lines from the character sheet, and then measures, on the page's own timers:
//   - per message, the script, style and layout it sets off: from the timer's call to the end of a
//     layout forced after the view's update (paint not counted);
//   - the page's main thread as a whole (paint included): its task time while typing or resting in
//     play, less the same stretch of time resting on the title screen, per beat or per second.
// Each figure is a median over the runs, with its range.
import type { CDPSession, Page } from 'playwright-core';
import { beginAsWren, launchBrowser, promptShown, servePage } from '../tests/browser/harness.ts';

const [folderArgument, runsArgument] = process.argv.slice(2);
const folder = folderArgument === undefined ? undefined : new URL(folderArgument, `file://${process.cwd()}/`).pathname;
const runs = Number(runsArgument ?? 5);

interface Timings {
  readonly beats: number[];
  readonly seconds: number[];
}

/**
 * Times every call of a timer the page starts (25 ms: a typewriter beat; 1000 ms: a second of the
 * clock): the call, then the view's update, which the call queues as a microtask, then a layout.
 */
function timeTimers(): void {
  const now = performance.now.bind(performance);
  const timings: Timings = { beats: [], seconds: [] };
  const start = globalThis.setInterval;
  globalThis.setInterval = ((callback: () => void, delay: number) =>
    start(() => {
      const began = now();
      callback();
      queueMicrotask(() => {
        void document.documentElement.offsetHeight;
        (delay === 25 ? timings.beats : timings.seconds).push(now() - began);
      });
    }, delay)) as typeof globalThis.setInterval;
  // The same dice for every run.
  Math.random = () => 0.25;
  Object.assign(globalThis, { viewTimings: timings });
}

const median = (values: readonly number[]) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 === 1 ? (sorted[middle] ?? 0) : ((sorted[middle - 1] ?? 0) + (sorted[middle] ?? 0)) / 2;
};

async function taskSeconds(session: CDPSession): Promise<number> {
  const { metrics } = await session.send('Performance.getMetrics');
  return metrics.find((metric) => metric.name === 'TaskDuration')?.value ?? 0;
}

const logRows = (page: Page) => page.locator('.terminal__log > p').count();
const timingsOf = (page: Page) => page.evaluate(() => (globalThis as unknown as { viewTimings: Timings }).viewTimings);
const sleep = (milliseconds: number) => new Promise<void>((done) => setTimeout(done, milliseconds));

/** Main-thread seconds per wall-clock second while the page does what `during` waits for. */
async function taskRate(session: CDPSession, during: () => Promise<void>): Promise<{ rate: number; seconds: number; task: number }> {
  const task = await taskSeconds(session);
  const began = performance.now();
  await during();
  const seconds = (performance.now() - began) / 1000;
  const used = (await taskSeconds(session)) - task;
  return { rate: used / seconds, seconds, task: used };
}

interface Run {
  beatSync: number;
  beatSync400: number;
  secondSync: number;
  beatTask400: number;
  secondTask: number;
  beats: number;
  rows: number;
}

async function measureOnce(url: string): Promise<Run> {
  const browser = await launchBrowser();
  try {
    const page = await browser.context.newPage();
    await page.setViewportSize({ width: 1280, height: 800 });
    await page.addInitScript(timeTimers);
    const session = await browser.context.newCDPSession(page);
    await session.send('Performance.enable', { timeDomain: 'threadTicks' });
    await page.goto(url, { waitUntil: 'load' });
    await page.locator('section.terminal').waitFor();
    await promptShown(page, 'Main menu');

    // The title screen at rest: what the page's main thread does while nothing changes.
    const idle = await taskRate(session, () => sleep(6000));

    await beginAsWren(page);
    const early = await timingsOf(page);
    const rows = await logRows(page);

    // The character sheet, opened and closed until the log holds its 400 lines.
    while ((await logRows(page)) < 400) {
      await page.keyboard.press('c');
      await promptShown(page, 'Character sheet');
      await page.keyboard.press('Escape');
      await promptShown(page, 'What do you do?');
    }
    const beforeRest = (await timingsOf(page)).seconds.length;
    const resting = await taskRate(session, () => sleep(12_000));
    const secondsCounted = (await timingsOf(page)).seconds.length - beforeRest;

    const beforeTyping = (await timingsOf(page)).beats.length;
    await page.keyboard.press('1');
    const typing = await taskRate(session, () => promptShown(page, 'What do you do?'));
    const all = await timingsOf(page);
    const beats = all.beats.slice(beforeTyping);
    return {
      beatSync: median(early.beats),
      beatSync400: median(beats),
      secondSync: median(all.seconds.slice(beforeRest)),
      beatTask400: ((typing.rate - idle.rate) * typing.seconds * 1000) / Math.max(beats.length, 1),
      secondTask: ((resting.rate - idle.rate) * resting.seconds * 1000) / Math.max(secondsCounted, 1),
      beats: beats.length,
      rows,
    };
  } finally {
    await browser.close();
  }
}

const served = await servePage(folder);
try {
  const results: Run[] = [];
  for (let run = 0; run < runs; run += 1) {
    const result = await measureOnce(served.url);
    results.push(result);
    const load = (await import('node:os')).loadavg()[0]?.toFixed(1);
    console.log(
      `run ${run + 1}: beat ${result.beatSync.toFixed(2)} ms (log of ${result.rows} rows), ` +
        `beat ${result.beatSync400.toFixed(2)} ms (400 rows), second ${result.secondSync.toFixed(2)} ms; ` +
        `main thread: beat ${result.beatTask400.toFixed(2)} ms, second ${result.secondTask.toFixed(2)} ms ` +
        `over ${result.beats} beats; load ${load}`,
    );
  }
  const row = (label: string, pick: (run: Run) => number) => {
    const values = results.map(pick);
    console.log(
      `${label.padEnd(52)} ${median(values).toFixed(2)} ms (${Math.min(...values).toFixed(2)}-${Math.max(...values).toFixed(2)})`,
    );
  };
  console.log(`\nmedian (min-max) over ${runs} runs`);
  row('a beat, script to layout, from boot to the first scene', (run) => run.beatSync);
  row('a beat, script to layout, 400-line log', (run) => run.beatSync400);
  row('a clock second, script to layout, 400-line log', (run) => run.secondSync);
  row('a beat, main thread with paint, 400-line log', (run) => run.beatTask400);
  row('a clock second, main thread with paint, 400-line log', (run) => run.secondTask);
} finally {
  await served.close();
}
