/**
 * The input widgets the keyboard drives. They know nothing of the game: an option's value is
 * handed back unchanged when it is chosen.
 */

export interface MenuOption<Value = unknown> {
  readonly enabled: boolean;
  readonly hint?: string;
  readonly label: string;
  readonly value: Value;
}

export interface Menu<Value = unknown> {
  readonly title: string;
  readonly options: readonly MenuOption<Value>[];
}

export interface AllocationRow {
  readonly id: string;
  readonly label: string;
  readonly value: number;
  readonly minimum: number;
  readonly maximum: number;
  /** Added after spending; shown, never paid for. */
  readonly bonus: number;
  /** The most that value plus bonus may show. */
  readonly ceiling: number;
}

export interface MenuWidget<Value = unknown> {
  readonly kind: 'menu';
  readonly menu: Menu<Value>;
  readonly selected: number;
}

export interface TextWidget {
  readonly kind: 'text';
  readonly label: string;
  /** Counted in code points, so a character outside the Basic Multilingual Plane is one. */
  readonly maxLength: number;
  readonly value: string;
}

export interface AllocationWidget {
  readonly kind: 'allocation';
  readonly points: number;
  readonly rows: readonly AllocationRow[];
  readonly selected: number;
  readonly title: string;
}

export type InputWidget<Value = unknown> =
  | { readonly kind: 'none' }
  | MenuWidget<Value>
  | TextWidget
  | AllocationWidget
  | { readonly kind: 'continue' };

export type InputOutcome<Value = unknown> =
  | { readonly type: 'chosen'; readonly label: string; readonly value: Value }
  | { readonly type: 'back' }
  | { readonly type: 'submitted'; readonly text: string }
  | { readonly type: 'allocated'; readonly values: readonly { readonly id: string; readonly value: number }[] }
  | { readonly type: 'unfinished'; readonly left: number }
  | { readonly type: 'continued' };

export interface KeyResult<Value = unknown> {
  readonly input: InputWidget<Value>;
  readonly outcome: InputOutcome<Value> | null;
}

/** Option keys: digits, then letters without c, i, j and m, which play keeps as hotkeys. */
export const menuKeys: readonly string[] = Array.from('123456789abdefghklnopqrstuvwxyz');

export function menuKeyFor(index: number): string {
  return menuKeys[index] ?? '';
}

export function menuOption<Value>(
  label: string,
  value: Value,
  settings: { readonly enabled?: boolean; readonly hint?: string } = {},
): MenuOption<Value> {
  const option = { enabled: settings.enabled ?? true, label, value };
  return settings.hint === undefined ? option : { ...option, hint: settings.hint };
}

export function menuInput<Value>(menu: Menu<Value>): MenuWidget<Value> {
  return { kind: 'menu', menu, selected: Math.max(0, menu.options.findIndex((option) => option.enabled)) };
}

export function pointsLeft(widget: AllocationWidget): number {
  return widget.rows.reduce((left, row) => left - (row.value - row.minimum), widget.points);
}

/** Exactly one code point, as the web view names a printable key. */
export function isPrintable(key: string): boolean {
  return Array.from(key).length === 1;
}

/** The position of a key among the option keys, upper case counting as lower; -1 when it is none. */
function optionIndex(key: string): number {
  return menuKeys.indexOf(key.toLowerCase());
}

function unchanged<Value>(input: InputWidget<Value>): KeyResult<Value> {
  return { input, outcome: null };
}

function withOutcome<Value>(input: InputWidget<Value>, outcome: InputOutcome<Value>): KeyResult<Value> {
  return { input, outcome };
}

type Step = 1 | -1;

/** Keys that move the selection a row down or up. */
const selectionSteps: Readonly<Record<string, Step>> = { ArrowDown: 1, ArrowUp: -1 };

/** Keys that raise or lower the selected allocation row. */
const valueSteps: Readonly<Record<string, Step>> = { ArrowRight: 1, '+': 1, '=': 1, ArrowLeft: -1, '-': -1, _: -1 };

function stepFor(steps: Readonly<Record<string, Step>>, key: string): Step | undefined {
  return Object.hasOwn(steps, key) ? steps[key] : undefined;
}

/** The next enabled option in a direction, wrapping; the selection stays when none is enabled. */
function moveSelection<Value>(widget: MenuWidget<Value>, step: Step): MenuWidget<Value> {
  const count = widget.menu.options.length;
  for (let distance = 1; distance <= count; distance += 1) {
    const index = (((widget.selected + step * distance) % count) + count) % count;
    if (widget.menu.options[index]?.enabled) return { ...widget, selected: index };
  }
  return widget;
}

function choose<Value>(widget: MenuWidget<Value>, index: number): KeyResult<Value> {
  const option = widget.menu.options[index];
  if (option === undefined || !option.enabled) return unchanged(widget);
  return withOutcome({ ...widget, selected: index }, { type: 'chosen', label: option.label, value: option.value });
}

function applyMenuKey<Value>(widget: MenuWidget<Value>, key: string): KeyResult<Value> {
  const step = stepFor(selectionSteps, key);
  if (step !== undefined) return unchanged(moveSelection(widget, step));
  if (key === 'Enter') return choose(widget, widget.selected);
  if (key === 'Escape' || key === 'Backspace') return withOutcome(widget, { type: 'back' });
  const index = optionIndex(key);
  return index < 0 ? unchanged(widget) : choose(widget, index);
}

function applyTextKey<Value>(widget: TextWidget, key: string): KeyResult<Value> {
  if (key === 'Enter') return withOutcome(widget, { type: 'submitted', text: widget.value });
  if (key === 'Escape') return withOutcome(widget, { type: 'back' });
  const codePoints = Array.from(widget.value);
  if (key === 'Backspace') {
    return unchanged(codePoints.length === 0 ? widget : { ...widget, value: codePoints.slice(0, -1).join('') });
  }
  if (!isPrintable(key) || codePoints.length >= widget.maxLength) return unchanged(widget);
  return unchanged({ ...widget, value: widget.value + key });
}

function changeRow(widget: AllocationWidget, change: Step): AllocationWidget {
  const row = widget.rows[widget.selected];
  if (row === undefined) return widget;
  const value = row.value + change;
  if (value < row.minimum || value > row.maximum) return widget;
  if (change > 0 && pointsLeft(widget) <= 0) return widget;
  return { ...widget, rows: widget.rows.map((each, index) => (index === widget.selected ? { ...row, value } : each)) };
}

function finishAllocation<Value>(widget: AllocationWidget): KeyResult<Value> {
  const left = pointsLeft(widget);
  if (left !== 0) return withOutcome(widget, { type: 'unfinished', left });
  return withOutcome(widget, { type: 'allocated', values: widget.rows.map(({ id, value }) => ({ id, value })) });
}

function selectRow(widget: AllocationWidget, index: number): AllocationWidget {
  return index >= 0 && index < widget.rows.length ? { ...widget, selected: index } : widget;
}

function applyAllocationKey<Value>(widget: AllocationWidget, key: string): KeyResult<Value> {
  const change = stepFor(valueSteps, key);
  if (change !== undefined) return unchanged(changeRow(widget, change));
  if (key === 'Enter') return finishAllocation(widget);
  if (key === 'Escape' || key === 'Backspace') return withOutcome(widget, { type: 'back' });
  const step = stepFor(selectionSteps, key);
  const count = widget.rows.length;
  if (step !== undefined) return unchanged(selectRow(widget, (widget.selected + step + count) % count));
  return unchanged(selectRow(widget, optionIndex(key)));
}

function applyContinueKey<Value>(widget: InputWidget<Value>, key: string): KeyResult<Value> {
  if (key === 'Escape') return withOutcome(widget, { type: 'back' });
  if (key === 'Enter' || isPrintable(key)) return withOutcome(widget, { type: 'continued' });
  return unchanged(widget);
}

/** One key on the widget of the moment: the next widget and at most one outcome. */
export function applyKey<Value>(widget: InputWidget<Value>, key: string): KeyResult<Value> {
  switch (widget.kind) {
    case 'none':
      return unchanged(widget);
    case 'menu':
      return applyMenuKey(widget, key);
    case 'text':
      return applyTextKey(widget, key);
    case 'allocation':
      return applyAllocationKey(widget, key);
    case 'continue':
      return applyContinueKey(widget, key);
  }
}
