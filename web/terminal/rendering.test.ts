import { describe, expect, it } from 'vitest';
import { makeLine, type LineKind } from './buffer';
import { cursorGlyph, meterBar, renderInput, splitOptionRows, spokenInput, spokenLine } from './rendering';
import { menuInput, menuOption, type AllocationRow, type AllocationWidget, type InputWidget } from './widgets';

describe('meterBar', () => {
  it.each<[number, number, number | undefined, string]>([
    [1, 100, undefined, '[#---------]'],
    [0, 10, undefined, '[----------]'],
    [5, 0, undefined, '[----------]'],
    [-3, 10, undefined, '[----------]'],
    [3, 4, 4, '[###-]'],
    [5, 10, undefined, '[#####-----]'],
    [15, 10, undefined, '[##########]'],
    [1, 4, 2, '[#-]'],
    [1, 5, 0, '[]'],
  ])('meterBar(%i, %i, %s) is %j', (value, maximum, width, bar) => {
    expect(meterBar(value, maximum, width)).toBe(bar);
  });
});

describe('renderInput', () => {
  it('draws a menu with its marks, keys, hints and kinds', () => {
    const menu = menuInput({
      title: 'Main menu',
      options: [
        menuOption('New game', 1),
        menuOption('Archive', 2, { hint: 'hint' }),
        menuOption('Locked', 3, { enabled: false }),
      ],
    });
    expect(renderInput(menu)).toEqual([
      makeLine('prompt', 'Main menu:'),
      makeLine('selected', '> 1) New game'),
      makeLine('option', '  2) Archive [hint]'),
      makeLine('disabled', '  3) Locked'),
    ]);
  });

  it('keeps the mark on a selected disabled option and draws a blank key past the 31st', () => {
    const options = Array.from({ length: 32 }, (_, index) => menuOption(`o${index}`, index, { enabled: index > 0 }));
    const lines = renderInput({ kind: 'menu', menu: { title: 'T', options }, selected: 0 });
    expect(lines[1]).toEqual(makeLine('disabled', '> 1) o0'));
    expect(lines[32]).toEqual(makeLine('option', '   ) o31'));
  });

  const row = (label: string, value: number, bonus: number, ceiling = 10): AllocationRow => ({
    id: label.toLowerCase(),
    label,
    value,
    minimum: 1,
    maximum: 10,
    bonus,
    ceiling,
  });
  const allocation = (points: number, rows: AllocationRow[]): AllocationWidget => ({
    kind: 'allocation',
    points,
    rows,
    selected: 0,
    title: 'Attributes',
  });

  it('draws an allocation with its meter rows, bonus and the points left', () => {
    expect(renderInput(allocation(5, [row('Might', 5, 1), row('Intellect', 1, 0), row('Presence', 1, 3, 2)]))).toEqual([
      makeLine('prompt', 'Attributes: 1 point left'),
      makeLine('selected', '> 1) Might            [#####-----] 5  +1 bonus = 6'),
      makeLine('option', '  2) Intellect        [#---------] 1'),
      makeLine('option', '  3) Presence         [#---------] 1  +3 bonus = 2'),
      makeLine('system', 'Left and Right change a value. Enter when you are done.'),
    ]);
  });

  it.each([
    [4, 'Attributes: all points spent. Press Enter to continue'],
    [6, 'Attributes: 2 points left'],
  ])('tells the points left when %i are given', (points, prompt) => {
    expect(renderInput(allocation(points, [row('Might', 5, 0)]))[0]).toEqual(makeLine('prompt', prompt));
  });

  it('keeps a label longer than the column whole', () => {
    const lines = renderInput(allocation(0, [row('Extraordinarily long', 1, 0)]));
    expect(lines[1]?.text).toBe('> 1) Extraordinarily long [#---------] 1');
  });

  it.each([
    [{ kind: 'text', label: 'Name', maxLength: 24, value: 'Ada' } as const, [makeLine('prompt', 'Name: Ada█')]],
    [{ kind: 'continue' } as const, [makeLine('prompt', '> █')]],
    [{ kind: 'none' } as const, []],
  ])('draws %j', (widget, lines) => {
    expect(renderInput(widget)).toEqual(lines);
  });

  it.each([
    ['Main menu', 'Main menu:'],
    ['Level up', 'Level up:'],
    ['Slot 1 (empty)', 'Slot 1 (empty):'],
    ['Who? Me', 'Who? Me:'],
    ['What do you do?', 'What do you do?'],
    ['Overwrite Slot 1? The old save is kept as a backup.', 'Overwrite Slot 1? The old save is kept as a backup.'],
    ['Run!', 'Run!'],
    ['Choose one:', 'Choose one:'],
    ['Then\u2026', 'Then\u2026'],
  ])('gives the title %j a colon only when it ends in no punctuation of its own: %j', (title, prompt) => {
    expect(renderInput(menuInput({ title, options: [] }))).toEqual([makeLine('prompt', prompt)]);
    expect(renderInput({ kind: 'text', label: title, maxLength: 9, value: 'x' })).toEqual([
      makeLine('prompt', `${prompt} x${cursorGlyph}`),
    ]);
    expect(renderInput({ ...allocation(0, []), title })[0]).toEqual(
      makeLine('prompt', `${prompt} all points spent. Press Enter to continue`),
    );
  });

  it('draws the cursor as a full block', () => {
    expect(cursorGlyph).toBe('\u2588');
  });
});

describe('spokenInput', () => {
  const menu = (title: string, ...labels: string[]) =>
    menuInput({ title, options: labels.map((label) => menuOption(label, label, label === 'Archive' ? { hint: '2 endings' } : {})) });
  const skills: AllocationWidget = {
    kind: 'allocation',
    points: 5,
    rows: [
      { id: 'might', label: 'Might', value: 5, minimum: 1, maximum: 10, bonus: 1, ceiling: 10 },
      { id: 'intellect', label: 'Intellect', value: 1, minimum: 1, maximum: 10, bonus: 0, ceiling: 10 },
    ],
    selected: 0,
    title: 'Attributes',
  };

  it.each<[string, InputWidget, string]>([
    ['a menu', menu('Main menu', 'New game', 'Archive'), 'Main menu: > 1) New game.   2) Archive [2 endings]'],
    ['options with their own stops', menu('What do you do?', 'Wait.', 'Run!', 'Hide'), 'What do you do? > 1) Wait.   2) Run!   3) Hide'],
    ['a text field, without its cursor', { kind: 'text', label: 'Name', maxLength: 24, value: 'Ada' }, 'Name: Ada'],
    ['the continue prompt, without its cursor', { kind: 'continue' }, '>'],
    [
      'an allocation, its meters by their numbers',
      skills,
      'Attributes: 1 point left. > 1) Might 5 of 10  +1 bonus = 6.   2) Intellect 1 of 10. Left and Right change a value. Enter when you are done.',
    ],
    ['no input', { kind: 'none' }, ''],
  ])('says %s as %j', (_, widget, spoken) => {
    expect(spokenInput(widget)).toBe(spoken);
  });
});

describe('spokenLine', () => {
  it.each<[LineKind, string, string]>([
    ['echo', '> New game', 'You: > New game'],
    ['said', '"Well met."', 'You: "Well met."'],
    ['panel', 'Wren    HP [#########-] 27/31   FP [----------] 0/12   DEF 13', 'Wren    HP 27/31   FP 0/12   DEF 13'],
    ['narration', 'The board reads [##--] in chalk.', 'The board reads [##--] in chalk.'],
  ])('says a %s line %j as %j', (kind, text, spoken) => {
    expect(spokenLine(makeLine(kind, text))).toBe(spoken);
  });
});

describe('splitOptionRows', () => {
  const line = (kind: LineKind) => makeLine(kind, kind);
  it.each<[string, LineKind[], LineKind[], LineKind[], LineKind[]]>([
    ['a menu', ['prompt', 'selected', 'disabled', 'option'], ['prompt'], ['selected', 'disabled', 'option'], []],
    ['an allocation', ['prompt', 'option', 'selected', 'system'], ['prompt'], ['option', 'selected'], ['system']],
    ['a text field', ['prompt'], ['prompt'], [], []],
    ['nothing', [], [], [], []],
  ])('keeps the lines around the options of %s apart from them', (_, kinds, before, rows, after) => {
    const parts = splitOptionRows(kinds.map(line));
    expect(parts).toEqual({ before: before.map(line), rows: rows.map(line), after: after.map(line) });
  });
});
