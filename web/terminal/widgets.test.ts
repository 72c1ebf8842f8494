import { describe, expect, it } from 'vitest';
import {
  applyKey,
  menuInput,
  menuKeyFor,
  menuKeys,
  menuOption,
  pointsLeft,
  type AllocationRow,
  type AllocationWidget,
  type InputWidget,
  type MenuWidget,
  type TextWidget,
} from './widgets';

/** Applies keys in order, collecting the outcome of each. */
function press<Value>(widget: InputWidget<Value>, ...keys: string[]) {
  return keys.reduce(
    ({ input, outcomes }, key) => {
      const result = applyKey(input, key);
      return { input: result.input, outcomes: [...outcomes, result.outcome] };
    },
    { input: widget, outcomes: [] as unknown[] },
  );
}

const letters = (count: number) => Array.from({ length: count }, (_, index) => menuOption(`option ${index}`, index));

describe('menu keys', () => {
  it.each([
    [0, '1'],
    [8, '9'],
    [9, 'a'],
    [11, 'd'],
    [12, 'e'],
    [30, 'z'],
    [31, ''],
  ])('position %i has the key %j', (index, key) => {
    expect(menuKeyFor(index)).toBe(key);
  });

  it('leaves out the hotkeys of play', () => {
    expect(menuKeys).toHaveLength(31);
    expect(menuKeys.filter((key) => 'cijm'.includes(key))).toEqual([]);
  });
});

describe('menuOption and menuInput', () => {
  it('enables an option and leaves out the hint unless told', () => {
    expect(menuOption('Go', 1)).toEqual({ enabled: true, label: 'Go', value: 1 });
    expect(Object.hasOwn(menuOption('Go', 1), 'hint')).toBe(false);
    expect(menuOption('Go', 1, { enabled: false, hint: 'locked' })).toEqual({
      enabled: false,
      hint: 'locked',
      label: 'Go',
      value: 1,
    });
  });

  it('selects the first enabled option, or the first option when none is', () => {
    const options = [menuOption('a', 1, { enabled: false }), menuOption('b', 2), menuOption('c', 3)];
    expect(menuInput({ title: 'T', options }).selected).toBe(1);
    expect(menuInput({ title: 'T', options: [options[0]!] }).selected).toBe(0);
  });
});

describe('applyKey on a menu', () => {
  const menu: MenuWidget<string> = Object.freeze(
    menuInput({
      title: 'Main menu',
      options: [
        menuOption('New game', 'new'),
        menuOption('Archive', 'archive', { enabled: false }),
        menuOption('Settings', 'settings'),
        menuOption('Quit', 'quit', { enabled: false }),
      ],
    }),
  );

  it.each([
    ['ArrowDown', 2],
    ['ArrowUp', 2],
  ])('%s skips disabled options and wraps', (key, selected) => {
    expect(applyKey(menu, key)).toEqual({ input: { ...menu, selected }, outcome: null });
  });

  it('chooses the selected option with Enter, and an option by its key in either case', () => {
    expect(applyKey(menu, 'Enter').outcome).toEqual({ type: 'chosen', label: 'New game', value: 'new' });
    expect(press(menu, 'ArrowDown', 'Enter').outcomes.at(-1)).toEqual({
      type: 'chosen',
      label: 'Settings',
      value: 'settings',
    });
    expect(applyKey(menu, '3')).toEqual({
      input: { ...menu, selected: 2 },
      outcome: { type: 'chosen', label: 'Settings', value: 'settings' },
    });
  });

  it.each(['2', '4', '5', 'C', 'I', 'J', 'M', 'x', 'ArrowLeft', 'F1', ''])('does nothing for %j', (key) => {
    expect(applyKey(menu, key)).toEqual({ input: menu, outcome: null });
  });

  it.each(['Escape', 'Backspace'])('goes back with %s', (key) => {
    expect(applyKey(menu, key)).toEqual({ input: menu, outcome: { type: 'back' } });
  });

  it('takes upper-case letters as their lower-case keys', () => {
    const long = menuInput({ title: 'T', options: letters(12) });
    expect(applyKey(long, 'B').outcome).toEqual({ type: 'chosen', label: 'option 10', value: 10 });
  });

  it('reaches an option past the 31st only by moving to it', () => {
    const long = { ...menuInput({ title: 'T', options: letters(32) }), selected: 30 };
    expect(press(long, 'ArrowDown', 'Enter').outcomes).toEqual([
      null,
      { type: 'chosen', label: 'option 31', value: 31 },
    ]);
  });

  it('chooses nothing when every option is disabled, yet still goes back', () => {
    const disabled = { enabled: false };
    const dead = menuInput({ title: 'T', options: [menuOption('a', 1, disabled), menuOption('b', 2, disabled)] });
    expect(press(dead, 'ArrowDown', 'ArrowUp', 'Enter', '1', '2', 'Escape')).toEqual({
      input: dead,
      outcomes: [null, null, null, null, null, { type: 'back' }],
    });
  });

  it('stays put in a menu without options', () => {
    const empty = menuInput({ title: 'T', options: [] });
    expect(press(empty, 'ArrowDown', 'Enter')).toEqual({ input: empty, outcomes: [null, null] });
  });
});

describe('applyKey on a text field', () => {
  const field: TextWidget = Object.freeze({ kind: 'text', label: 'Name', maxLength: 3, value: '' });

  it('types up to the limit and ignores the next character', () => {
    expect(press(field, 'A', 'd', 'a', 'x').input).toEqual({ ...field, value: 'Ada' });
  });

  it('counts a character outside the Basic Multilingual Plane once and removes it whole', () => {
    const typed = press(field, 'a', '😀', 'b');
    expect(typed.input).toEqual({ ...field, value: 'a😀b' });
    expect(press(typed.input, 'Backspace', 'Backspace').input).toEqual({ ...field, value: 'a' });
  });

  it.each(['ArrowLeft', 'Tab', 'Delete', 'ab'])('ignores %j', (key) => {
    expect(applyKey(field, key)).toEqual({ input: field, outcome: null });
  });

  it('keeps an empty value on Backspace without going back', () => {
    expect(applyKey(field, 'Backspace')).toEqual({ input: field, outcome: null });
  });

  it('submits the value, empty or not, and goes back with Escape', () => {
    expect(applyKey(field, 'Enter').outcome).toEqual({ type: 'submitted', text: '' });
    expect(press(field, ' ', 'x', 'Enter').outcomes.at(-1)).toEqual({ type: 'submitted', text: ' x' });
    expect(applyKey(field, 'Escape').outcome).toEqual({ type: 'back' });
  });
});

describe('applyKey on a point allocation', () => {
  const row = (id: string, value: number): AllocationRow =>
    Object.freeze({ id, label: id, value, minimum: 1, maximum: 3, bonus: 0, ceiling: 10 });
  const allocation: AllocationWidget = Object.freeze({
    kind: 'allocation',
    points: 2,
    rows: Object.freeze([row('might', 1), row('agility', 1)]),
    selected: 0,
    title: 'Attributes',
  });
  const values = (widget: InputWidget) => (widget.kind === 'allocation' ? widget.rows.map((each) => each.value) : []);

  it.each([
    [['ArrowRight'], [2, 1]],
    [['+', '='], [3, 1]],
    [['+', '+', '+'], [3, 1]],
    [['ArrowLeft'], [1, 1]],
    [['+', '-'], [1, 1]],
    [['+', '_'], [1, 1]],
    [['ArrowDown', '+', 'ArrowDown', '+'], [2, 2]],
  ])('after %j the values are %j', (keys, expected) => {
    expect(values(press(allocation, ...keys).input)).toEqual(expected);
  });

  it('raises nothing once every point is spent, while lowering still works', () => {
    const spent = press(allocation, '+', '2', '+').input;
    expect(values(press(spent, '+', '1', '+').input)).toEqual([2, 2]);
    expect(values(press(spent, '-').input)).toEqual([2, 1]);
  });

  it('reports the points left, then the values once all are spent', () => {
    expect(press(allocation, '+', 'Enter').outcomes.at(-1)).toEqual({ type: 'unfinished', left: 1 });
    expect(press(allocation, '+', 'ArrowUp', '+', 'Enter').outcomes.at(-1)).toEqual({
      type: 'allocated',
      values: [
        { id: 'might', value: 2 },
        { id: 'agility', value: 2 },
      ],
    });
  });

  it('selects a row by its key and wraps with the arrows, never changing a value', () => {
    expect(press(allocation, '2').input).toEqual({ ...allocation, selected: 1 });
    expect(press(allocation, 'ArrowUp').input).toEqual({ ...allocation, selected: 1 });
    expect(press(allocation, '3').input).toBe(allocation);
  });

  it('selects rows 10 to 13 with a, b, d and e, and nothing with 0', () => {
    const skills = { ...allocation, rows: Array.from({ length: 13 }, (_, index) => row(`skill${index}`, 1)) };
    expect(['a', 'b', 'd', 'e', '0'].map((key) => (applyKey(skills, key).input as AllocationWidget).selected)).toEqual([
      9, 10, 11, 12, 0,
    ]);
  });

  it.each(['Escape', 'Backspace'])('goes back with %s', (key) => {
    expect(applyKey(allocation, key).outcome).toEqual({ type: 'back' });
  });

  it('counts the points left from each row minimum', () => {
    expect(pointsLeft({ ...allocation, rows: [row('might', 2), row('agility', 3)], points: 5 })).toBe(2);
  });

  it('stays put without rows', () => {
    const empty = { ...allocation, rows: [] };
    expect(press(empty, 'ArrowDown', '+', '1').input).toEqual(empty);
  });
});

describe('applyKey on the continue prompt and on no widget', () => {
  it.each([
    ['Enter', { type: 'continued' }],
    [' ', { type: 'continued' }],
    ['q', { type: 'continued' }],
    ['Escape', { type: 'back' }],
    ['ArrowDown', null],
    ['Backspace', null],
  ])('%j gives %j', (key, outcome) => {
    expect(applyKey({ kind: 'continue' }, key)).toEqual({ input: { kind: 'continue' }, outcome });
  });

  it.each(['Enter', 'Escape', 'x'])('%j does nothing without a widget', (key) => {
    expect(applyKey({ kind: 'none' }, key)).toEqual({ input: { kind: 'none' }, outcome: null });
  });
});
