import { describe, expect, it } from 'vitest';
import { deepFreeze } from '../testing/rulesFixtures';
import { flagBlocksIn } from '../testing/sceneParts';
import { applyFlagBlocks, parseFlagBlocks } from './flagBlocks';
import type { GameState } from './gameState';

describe('applyFlagBlocks', () => {
  const nested = '{{#if flag:a}}A{{#if flag:b}}B{{/if}}C{{/if}}D';

  it.each([
    ['{{#if flag:met}}Hello.{{/if}}', { met: true }, 'Hello.'],
    ['{{#if flag:met}}Hello.{{/if}}', {}, ''],
    [nested, { a: true }, 'ACD'],
    [nested, { b: true }, 'D'],
    [nested, { a: true, b: true }, 'ABCD'],
    ['X{{/if}}Y', {}, 'XY'],
    ['{{#if flag:a}}hidden', {}, ''],
    ['{{#if flag:a}}shown', { a: true }, 'shown'],
    ['{{#if flag:A}}x{{/if}}', { A: true }, '{{#if flag:A}}x'],
    ['{{#if flag: a}}x{{/if}}', { a: true }, '{{#if flag: a}}x'],
    ['{{#if flag:constructor}}x{{/if}}', {}, ''],
    ['no markers at all', {}, 'no markers at all'],
  ])('%j with %j gives %j', (text, flags, result) => {
    expect(applyFlagBlocks(text, deepFreeze(flags as GameState['flags']))).toBe(result);
  });

  it('treats a flag stored with any value but true as unset', () => {
    const flags = { met: 'yes' } as unknown as GameState['flags'];
    expect(applyFlagBlocks('{{#if flag:met}}Hello.{{/if}}', flags)).toBe('');
  });
});

describe('parseFlagBlocks', () => {
  it.each([
    ['no markers at all', []],
    ['{{#if flag:met}}Hello.{{/if}}', [{ flags: ['met'], words: 'Hello.' }]],
    [
      '{{#if flag:a}}A{{#if flag:b}}B{{/if}}C{{/if}}D{{#if flag:c}}E{{/if}}',
      [
        { flags: ['a'], words: 'A{{#if flag:b}}B{{/if}}C' },
        { flags: ['a', 'b'], words: 'B' },
        { flags: ['c'], words: 'E' },
      ],
    ],
    ['X{{/if}}{{#if flag:a}}Y{{/if}}{{/if}}Z', [{ flags: ['a'], words: 'Y' }]],
    [
      '{{#if flag:a}}A{{#if flag:b}}runs on',
      [
        { flags: ['a'], words: 'A{{#if flag:b}}runs on' },
        { flags: ['a', 'b'], words: 'runs on' },
      ],
    ],
    ['{{#if flag:A}}x{{/if}}', []],
  ])('%j holds %j', (text, blocks) => {
    expect(flagBlocksIn(text).map(({ flags, words }) => ({ flags, words }))).toEqual(blocks);
  });

  it.each([
    ['{{#if flag:a}}A{{#if flag:b}}B{{/if}}C{{/if}}', [true, true], 0],
    ['{{#if flag:a}}A{{#if flag:b}}runs on', [false, false], 0],
    ['{{#if flag:a}}A{{#if flag:b}}B{{/if}}C', [false, true], 0],
    ['X{{/if}}{{#if flag:a}}Y{{/if}}{{/if}}Z', [true], 2],
  ])('%j: blocks closed %j, stray closers %i', (text, closed, strays) => {
    const { strayClosers } = parseFlagBlocks(text);
    expect({ closed: flagBlocksIn(text).map((block) => block.closed), strays: strayClosers }).toEqual({ closed, strays });
  });

  it('cuts the text into its words and the blocks where they open, each with the place its text goes on from', () => {
    expect(parseFlagBlocks('X{{/if}}{{#if flag:a}}A{{#if flag:b}}B{{/if}}C{{/if}}D').pieces).toEqual([
      'X',
      { block: { closed: true, flag: 'a', flags: ['a'], words: 'A{{#if flag:b}}B{{/if}}C' }, after: 6 },
      'A',
      { block: { closed: true, flag: 'b', flags: ['a', 'b'], words: 'B' }, after: 5 },
      'B',
      'C',
      'D',
    ]);
  });
});
