/** What a line is for; the view styles each kind, and the screen-reader log prefixes `said` and `echo`. */
export const lineKinds = [
  'blank',
  'heading',
  'narration',
  'echo',
  'said',
  'system',
  'panel',
  'disabled',
  'error',
  'prompt',
  'selected',
  'option',
  'good',
  'bad',
  'event',
] as const;

export type LineKind = (typeof lineKinds)[number];

/** One row of the log. The text is shown as it is, spaces and all. */
export interface TerminalLine {
  readonly kind: LineKind;
  readonly text: string;
}

/**
 * The scrolling log. Lines before `pendingFrom` show whole; the rest are typing out, and
 * `revealed` counts the UTF-16 code units of them already shown, across the pending lines in order.
 * `dropped` counts the lines the cap has pushed out since the log began, so `dropped` plus an index
 * numbers a line for as long as it is kept: the view keys its rows by that number, and a screen
 * reader hears only the rows that come and go.
 */
export interface TerminalBuffer {
  readonly lines: readonly TerminalLine[];
  readonly pendingFrom: number;
  readonly revealed: number;
  readonly dropped: number;
}

/** The log keeps only its newest lines, so an endless session stays light. */
export const terminalLineLimit = 400;

export function makeLine(kind: LineKind, text: string): TerminalLine {
  return { kind, text };
}

export const blankLine: TerminalLine = makeLine('blank', '');

export function emptyTerminal(): TerminalBuffer {
  return { lines: [], pendingFrom: 0, revealed: 0, dropped: 0 };
}

function pendingCharacters(buffer: TerminalBuffer): number {
  return buffer.lines.slice(buffer.pendingFrom).reduce((total, line) => total + line.text.length, 0);
}

export function isTyping(buffer: TerminalBuffer): boolean {
  return buffer.revealed < pendingCharacters(buffer);
}

/**
 * Appends lines behind whatever is typing. Instant lines show at once only when nothing is typing;
 * otherwise they would jump ahead of the text still being typed above them.
 */
export function appendLines(buffer: TerminalBuffer, added: readonly TerminalLine[], instant: boolean): TerminalBuffer {
  const typing = isTyping(buffer);
  const combined = added.length === 0 ? buffer.lines : [...buffer.lines, ...added];
  const dropped = Math.max(0, combined.length - terminalLineLimit);
  const lines = dropped === 0 ? combined : combined.slice(dropped);
  const kept = { lines, dropped: buffer.dropped + dropped };
  if (instant && !typing) return { ...kept, pendingFrom: lines.length, revealed: 0 };
  if (typing) return { ...kept, pendingFrom: Math.max(0, buffer.pendingFrom - dropped), revealed: buffer.revealed };
  return { ...kept, pendingFrom: Math.max(0, buffer.lines.length - dropped), revealed: 0 };
}

export function revealCharacters(buffer: TerminalBuffer, count: number): TerminalBuffer {
  return { ...buffer, revealed: Math.min(pendingCharacters(buffer), buffer.revealed + count) };
}

export function revealAll(buffer: TerminalBuffer): TerminalBuffer {
  return { ...buffer, pendingFrom: buffer.lines.length, revealed: 0 };
}

/** The first `budget` code units of a text, without the lone first half of a surrogate pair cut in two. */
function typedPart(text: string, budget: number): string {
  if (budget >= text.length) return text;
  const cut = text.slice(0, budget);
  const last = cut.charCodeAt(cut.length - 1);
  return last >= 0xd800 && last <= 0xdbff ? cut.slice(0, -1) : cut;
}

/** How far the typing has come: the line it has reached and the part of that line shown. */
export interface TypingPoint {
  readonly line: number;
  readonly shown: string;
}

/**
 * Where the typing stands, or null while every line shows whole. The lines before the point show
 * whole; those after it are present but empty, so a block keeps its rows from the moment it is
 * appended.
 */
export function typingPoint(buffer: TerminalBuffer): TypingPoint | null {
  let budget = buffer.revealed;
  for (let line = buffer.pendingFrom; line < buffer.lines.length; line += 1) {
    const text = buffer.lines[line]?.text ?? '';
    if (budget < text.length) return { line, shown: typedPart(text, budget) };
    budget -= text.length;
  }
  return null;
}
