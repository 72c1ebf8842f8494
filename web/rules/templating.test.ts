import { describe, expect, it } from 'vitest';
import { deepFreeze, testCharacter, testState, testStory } from '../testing/rulesFixtures';
import type { GameState } from './gameState';
import {
  attributeLabel,
  nameFromList,
  placeholderValues,
  pronounsFor,
  renderText,
  skillLabel,
} from './templating';
import type { Gender } from './words';

const story = deepFreeze(
  testStory({
    lexicon: {
      attributes: { might: { name: 'Brawn' } },
      skills: { lore: { abbreviation: 'LOR', name: 'Archives' } },
      titles: {
        sir_madam: { female: 'madam', male: 'sir', nonBinary: 'reckoner' },
        to_string: { female: 'x', male: 'x', nonBinary: 'x' },
      },
    },
  }),
);

const stateOf = (gender: Gender, name = 'Mara', flags: GameState['flags'] = {}) =>
  deepFreeze(testState(story, { flags }, testCharacter({ gender, name })));

describe('pronouns', () => {
  it.each([
    ['female', 'she', 'her', 'hers', 'herself'],
    ['male', 'he', 'his', 'his', 'himself'],
    ['nonBinary', 'they', 'their', 'theirs', 'themself'],
  ] as const)('%s: %s, %s, %s, %s', (gender, they, their, theirs, themself) => {
    expect(pronounsFor(gender)).toMatchObject({ their, theirs, themself, they });
  });

  it('joins they to be, have and were, which are no placeholders of their own', () => {
    expect(placeholderValues(stateOf('male', 'Ivo'))).toEqual({
      name: 'Ivo',
      their: 'his',
      theirs: 'his',
      them: 'him',
      themself: 'himself',
      they: 'he',
      they_are: 'he is',
      they_have: 'he has',
      they_were: 'he was',
    });
    expect(renderText(story, stateOf('nonBinary'), '{be} {have} {were} {they_were}')).toBe(
      '{be} {have} {were} they were',
    );
  });
});

describe('renderText', () => {
  it.each([
    ['{They_are} ready, and {their} blade is {theirs}.', 'female', 'She is ready, and her blade is hers.'],
    ['{They_are} ready, and {their} blade is {theirs}.', 'nonBinary', 'They are ready, and their blade is theirs.'],
    ['{Sir_madam}', 'male', 'Sir'],
    ['{Sir_madam}', 'female', 'Madam'],
    ['{Sir_madam}', 'nonBinary', 'Reckoner'],
    ['{sir_madam}', 'male', 'sir'],
    ['{They_were} here; {they_have} gone.', 'male', 'He was here; he has gone.'],
  ] as const)('%j for %s gives %j', (text, gender, result) => {
    expect(renderText(story, stateOf(gender), text)).toBe(result);
  });

  it.each([
    ['{name} / {Name}', 'mara / Mara'],
    ['{NAME}', '{NAME}'],
    ['{mood}', '{mood}'],
    ['{toString} {constructor} {valueOf}', '{toString} {constructor} {valueOf}'],
    ['{__proto__} {HasOwnProperty}', '{__proto__} {HasOwnProperty}'],
    ['{ name} {name } {1name} {}', '{ name} {name } {1name} {}'],
    ['{{name}}', '{mara}'],
  ])('%j gives %j', (text, result) => {
    expect(renderText(story, stateOf('female', 'mara'), text)).toBe(result);
  });

  it('reads a title key as an own key of the lexicon only', () => {
    expect(renderText(story, stateOf('male'), '{to_string} {To_string}')).toBe('x X');
  });

  it('inserts a name that holds markup literally, in one pass', () => {
    const state = stateOf('female', '{they} {{#if flag:a}}');
    expect(renderText(story, state, 'Hello, {Name}. {They} waved.')).toBe('Hello, {they} {{#if flag:a}}. She waved.');
  });

  it('capitalises a name by its first code point', () => {
    expect(renderText(story, stateOf('female', '𐐨ara'), '{Name}')).toBe('𐐀ara');
  });

  it('drops flag blocks before it fills placeholders', () => {
    const state = stateOf('female', 'Mara', { met: true });
    expect(renderText(story, state, '{{#if flag:met}}{Name} nods.{{/if}}{{#if flag:gone}}{They} left.{{/if}}')).toBe(
      'Mara nods.',
    );
  });
});

describe('labels', () => {
  it('uses the lexicon name, else the id with a capital', () => {
    expect([skillLabel(story, 'lore'), skillLabel(story, 'melee')]).toEqual(['Archives', 'Melee']);
    expect([attributeLabel(story, 'might'), attributeLabel(story, 'agility')]).toEqual(['Brawn', 'Agility']);
    expect(skillLabel(deepFreeze(testStory()), 'lore')).toBe('Lore');
  });

  it('names a record from its list, or humanises an id the list lacks', () => {
    const records = deepFreeze([
      { id: 'old_mill_key', name: 'Iron key' },
      { id: 'old_mill_key', name: 'Second key' },
    ]);
    expect(nameFromList(records, 'old_mill_key')).toBe('Iron key');
    expect(nameFromList(records, 'a_b_c')).toBe('A b c');
    expect(nameFromList(records, 'constructor')).toBe('Constructor');
  });
});
