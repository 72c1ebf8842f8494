// What the screen does when a small window or large text leaves no room for everything: the log keeps
// the panel it ends with in view above the menu, and the menu says how many of its rows are hidden.
import { makeLine, type LineKind, type TerminalLine } from './buffer';

const panelKinds: ReadonlySet<LineKind> = new Set(['panel', 'good']);

/**
 * Where the panel the log ends with begins (a fight's round, with its heading), or null when the log
 * ends with something else. The player acts on what such a panel shows, so it stays in view.
 */
export function newestPanelStart(lines: readonly TerminalLine[]): number | null {
  let start = lines.length;
  while (start > 0 && panelKinds.has(lines[start - 1]?.kind ?? 'blank')) start -= 1;
  if (start === lines.length) return null;
  return lines[start - 1]?.kind === 'heading' ? start - 1 : start;
}

export type HiddenSide = 'above' | 'below';

const arrows: Record<HiddenSide, string> = { above: '\u2191', below: '\u2193' };

/** The line that says how many option rows lie out of view on that side, or null when none do. */
export function hiddenRowsCue(count: number, side: HiddenSide): TerminalLine | null {
  return count > 0 ? makeLine('system', `${arrows[side]} ${count} more ${side}`) : null;
}
