import { makeLine, type LineKind, type TerminalLine } from './buffer';
import {
  menuKeyFor,
  pointsLeft,
  type AllocationRow,
  type AllocationWidget,
  type InputWidget,
  type MenuOption,
  type MenuWidget,
} from './widgets';

/** The full block drawn as the cursor of a text field and of the continue prompt. */
export const cursorGlyph = '\u2588';

/** Allocation labels are padded to this width so the bars line up. */
const allocationLabelWidth = 16;

/**
 * A text bar such as "[###-------]". Anything above nothing shows at least one filled cell, so a
 * sliver of health is never drawn as empty.
 */
export function meterBar(value: number, maximum: number, width = 10): string {
  const cellCount = Math.max(0, width);
  const ratio = maximum <= 0 ? 0 : Math.min(1, Math.max(0, value / maximum));
  const cells = Math.floor(ratio * cellCount + 0.5);
  const filled = value > 0 && maximum > 0 ? Math.min(cellCount, Math.max(1, cells)) : 0;
  return `[${'#'.repeat(filled)}${'-'.repeat(cellCount - filled)}]`;
}

const punctuationAtEnd = /[.,:;?!\u2026]$/u;

/** A title that ends in its own punctuation, such as a question, takes no colon after it. */
export function promptTitle(title: string): string {
  return punctuationAtEnd.test(title) ? title : `${title}:`;
}

function mark(selected: boolean): string {
  return selected ? '>' : ' ';
}

function optionLine(option: MenuOption, index: number, selected: boolean): TerminalLine {
  const hint = option.hint === undefined ? '' : ` [${option.hint}]`;
  const text = `${mark(selected)} ${menuKeyFor(index) || ' '}) ${option.label}${hint}`;
  return makeLine(!option.enabled ? 'disabled' : selected ? 'selected' : 'option', text);
}

function menuLines(widget: MenuWidget): TerminalLine[] {
  return [
    makeLine('prompt', promptTitle(widget.menu.title)),
    ...widget.menu.options.map((option, index) => optionLine(option, index, index === widget.selected)),
  ];
}

function plural(count: number, word: string): string {
  return count === 1 ? word : `${word}s`;
}

/** A row's mark and key, such as "> 1)". */
function rowLead(index: number, selected: boolean): string {
  return `${mark(selected)} ${menuKeyFor(index)})`;
}

function bonusText(row: AllocationRow): string {
  return row.bonus <= 0 ? '' : `  +${row.bonus} bonus = ${Math.min(row.ceiling, row.value + row.bonus)}`;
}

function allocationRowText(row: AllocationRow, index: number, selected: boolean): string {
  const meter = meterBar(row.value, row.maximum, row.maximum);
  return `${rowLead(index, selected)} ${row.label.padEnd(allocationLabelWidth)} ${meter} ${row.value}${bonusText(row)}`;
}

/** Heard rather than seen, a row gives its meter as the numbers it stands for, and drops the padding. */
function spokenAllocationRow(row: AllocationRow, index: number, selected: boolean): string {
  return `${rowLead(index, selected)} ${row.label} ${row.value} of ${row.maximum}${bonusText(row)}`;
}

function allocationPrompt(widget: AllocationWidget): string {
  const left = pointsLeft(widget);
  const status = left === 0 ? 'all points spent. Press Enter to continue' : `${left} ${plural(left, 'point')} left`;
  return `${promptTitle(widget.title)} ${status}`;
}

const allocationHint = 'Left and Right change a value. Enter when you are done.';

function allocationLines(widget: AllocationWidget): TerminalLine[] {
  return [
    makeLine('prompt', allocationPrompt(widget)),
    ...widget.rows.map((row, index) => {
      const selected = index === widget.selected;
      return makeLine(selected ? 'selected' : 'option', allocationRowText(row, index, selected));
    }),
    makeLine('system', allocationHint),
  ];
}

/** The widget as lines shown below the log; they never count against the log's limit. */
export function renderInput(widget: InputWidget): readonly TerminalLine[] {
  switch (widget.kind) {
    case 'none':
      return [];
    case 'menu':
      return menuLines(widget);
    case 'text':
      return [makeLine('prompt', `${promptTitle(widget.label)} ${widget.value}${cursorGlyph}`)];
    case 'allocation':
      return allocationLines(widget);
    case 'continue':
      return [makeLine('prompt', `> ${cursorGlyph}`)];
  }
}

/** Lines said one after another, each a sentence of its own; one that ends in its own punctuation gets no full stop. */
function sentences(texts: readonly string[]): string {
  return texts
    .map((text, index) => (index === texts.length - 1 || punctuationAtEnd.test(text) ? text : `${text}.`))
    .join(' ');
}

/**
 * The input as the screen-reader status says it: its lines as sentences, without the cursor, which
 * is drawn to be seen and not heard, and with each meter given by its numbers, not as a row of
 * number signs.
 */
export function spokenInput(widget: InputWidget): string {
  switch (widget.kind) {
    case 'text':
      return `${promptTitle(widget.label)} ${widget.value}`;
    case 'continue':
      return '>';
    case 'allocation':
      return sentences([
        allocationPrompt(widget),
        ...widget.rows.map((row, index) => spokenAllocationRow(row, index, index === widget.selected)),
        allocationHint,
      ]);
    default:
      return sentences(renderInput(widget).map((line) => line.text));
  }
}

/** A meter in a line of the log, with the space between it and the numbers that always follow it. */
const meterBeforeNumbers = /\[#*-*\] (?=\d)/g;

/**
 * A line of the log as the screen-reader log says it: the player's own words and choices as theirs,
 * and each meter by the numbers after it alone.
 */
export function spokenLine(line: TerminalLine): string {
  const speaker = line.kind === 'said' || line.kind === 'echo' ? 'You: ' : '';
  return `${speaker}${line.text.replace(meterBeforeNumbers, '')}`;
}

/** The input's lines cut around its rows of options: the title before them, a hint after them. */
export interface InputParts {
  readonly before: readonly TerminalLine[];
  readonly rows: readonly TerminalLine[];
  readonly after: readonly TerminalLine[];
}

const rowKinds: ReadonlySet<LineKind> = new Set(['option', 'selected', 'disabled']);
const isRow = (line: TerminalLine) => rowKinds.has(line.kind);

/**
 * A long list of options may have to scroll in a small window; the lines around it stay in view,
 * so the player always sees what is asked and how to answer.
 */
export function splitOptionRows(lines: readonly TerminalLine[]): InputParts {
  const first = lines.findIndex(isRow);
  if (first < 0) return { before: lines, rows: [], after: [] };
  const end = lines.length - [...lines].reverse().findIndex(isRow);
  return { before: lines.slice(0, first), rows: lines.slice(first, end), after: lines.slice(end) };
}
