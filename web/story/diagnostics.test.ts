import { z } from 'zod';
import { describe, expect, it } from 'vitest';
import { failuresOf } from '../testing/storyFixtures';
import { sceneSchema } from './chapter';
import { expandUnionIssue, formatIssuePath, makeDiagnostic, toDiagnostics, type ValidationFailure } from './diagnostics';
import { lexiconSchema } from './header';
import { itemStackSchema } from './item';
import { nonEmptyText, wholeNumber, yesNo } from './values';
import { difficultySchema, skillsSchema } from './vocabulary';

describe('standard messages', () => {
  it.each([
    [nonEmptyText, undefined, 'Invalid input: expected string, received undefined'],
    [wholeNumber(), null, 'Invalid input: expected number, received null'],
    [nonEmptyText, 5, 'Invalid input: expected string, received number'],
    [wholeNumber(), 7.5, 'Invalid input: expected int, received number'],
    [yesNo, 'yes', 'Invalid input: expected boolean, received string'],
    [itemStackSchema, true, 'Invalid input: expected object, received boolean'],
    [z.array(nonEmptyText), {}, 'Invalid input: expected array, received object'],
    [skillsSchema, [], 'Invalid input: expected record, received array'],
    [difficultySchema, 'easy', 'Invalid option: expected one of "gentle"|"standard"|"hard"|"brutal"'],
    [wholeNumber().min(1), -4, 'Too small: expected number to be >=1'],
    [wholeNumber().max(99), 100, 'Too big: expected number to be <=99'],
    [z.array(nonEmptyText).min(1), [], 'Too small: expected array to have >=1 items'],
    [z.array(nonEmptyText).length(2), ['a'], 'Too small: expected array to have exactly 2 items'],
    [z.array(nonEmptyText).length(2), ['a', 'b', 'c'], 'Too big: expected array to have exactly 2 items'],
    [wholeNumber(), 2 ** 53, 'Too big: expected int to be <=9007199254740991'],
    [wholeNumber(), -(2 ** 53), 'Too small: expected int to be >=-9007199254740991'],
    [itemStackSchema, { item: 'a', count: 1 }, 'Unrecognized key: "count"'],
    [itemStackSchema, { item: 'a', count: 1, size: 2 }, 'Unrecognized keys: "count", "size"'],
    [skillsSchema, { haggling: 1 }, 'Unrecognized key: "haggling"'],
    [lexiconSchema, { titles: { Sir: { female: 'a', male: 'b', nonBinary: 'c' } } }, 'Invalid key in record'],
    [sceneSchema, { type: 'cutscene' }, "Invalid discriminator value. Expected 'scene' | 'check' | 'combat' | 'event' | 'branch' | 'ending'"],
  ])('%#: gives %j the message %j', (schema: z.ZodType, value, message) => {
    expect(failuresOf(schema, value).map(([, text]) => text)).toEqual([message]);
  });
});

describe('formatIssuePath', () => {
  it.each([
    [[], ''],
    [['id'], 'id'],
    [[0], '[0]'],
    [['origins', 0, 'name'], 'origins[0].name'],
    [['scenes', 12, 'choices', 0, 'requires', 'all', 1, 'flag'], 'scenes[12].choices[0].requires.all[1].flag'],
    [['lexicon', 'titles', 'Sir-Madam'], 'lexicon.titles.Sir-Madam'],
    [['matrix', 0, 1], 'matrix[0][1]'],
  ])('writes %j as %j', (path, text) => {
    expect(formatIssuePath(path)).toBe(text);
  });
});

describe('expandUnionIssue', () => {
  const failure = (path: PropertyKey[], message: string): ValidationFailure => ({
    code: 'custom',
    input: undefined,
    path,
    message,
  });
  const union = (path: PropertyKey[], errors: ValidationFailure[][]): ValidationFailure => ({
    code: 'invalid_union',
    errors,
    input: undefined,
    path,
    message: 'Invalid input',
  });
  const messagesAt = (failures: ValidationFailure[]) => failures.map(({ path, message }) => [path, message]);

  it('passes any other failure through', () => {
    expect(expandUnionIssue(failure(['a'], 'm'))).toEqual([failure(['a'], 'm')]);
  });

  it('keeps a union without form failures as one failure', () => {
    const noKind = union(['type'], []);
    expect(expandUnionIssue(noKind)).toEqual([noKind]);
  });

  it('picks the form with the fewest failures, the earlier on a tie, under the union path', () => {
    const expanded = expandUnionIssue(
      union(['effects', 0], [
        [failure(['a'], 'first'), failure([], 'second')],
        [failure(['b'], 'closest')],
        [failure(['c'], 'tied but later')],
      ]),
    );
    expect(messagesAt(expanded)).toEqual([[['effects', 0, 'b'], 'closest']]);
  });

  it('expands an inner union of the closest form at its own place', () => {
    const inner = union(['all', 1], [[failure(['flag'], 'inner a'), failure([], 'inner b')], [failure(['x'], 'inner closest')]]);
    const expanded = expandUnionIssue(union(['requires'], [[inner], [failure([], 'x'), failure([], 'y')]]));
    expect(messagesAt(expanded)).toEqual([[['requires', 'all', 1, 'x'], 'inner closest']]);
  });
});

describe('toDiagnostics', () => {
  it('locates failures under the file name, a failure of the whole value at the bare name', () => {
    const failures: ValidationFailure[] = [
      { code: 'custom', input: undefined, path: [], message: 'whole' },
      { code: 'custom', input: undefined, path: ['origins', 0, 'name'], message: 'part' },
    ];
    expect(toDiagnostics('story.yaml', failures)).toEqual([
      makeDiagnostic('schema', 'story.yaml', 'whole'),
      makeDiagnostic('schema', 'story.yaml > origins[0].name', 'part'),
    ]);
  });

  it('makes every diagnostic an error with its fields in order', () => {
    expect(Object.entries(makeDiagnostic('no-chapters', 'story', 'text'))).toEqual([
      ['code', 'no-chapters'],
      ['location', 'story'],
      ['message', 'text'],
      ['severity', 'error'],
    ]);
  });
});
