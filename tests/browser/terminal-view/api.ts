import type { LineKind } from '../../../web/terminal/buffer';
import type { Settings } from '../../../web/terminal/settings';

export type WidgetKind = 'menu' | 'text' | 'allocation' | 'skills' | 'continue';

/** What the terminal-view page offers its test, as the root view would drive the terminal view. */
export interface TerminalFixture {
  /** Applies the default settings changed by these, through the screen's data attributes. */
  apply(changes: Partial<Settings>): void;
  print(kind: LineKind, texts: readonly string[], instant: boolean): void;
  reveal(count: number): void;
  show(widget: WidgetKind): void;
}

export type FixtureWindow = typeof globalThis & { terminalFixture: TerminalFixture };
