import { describe, expect, it } from 'vitest';
import {
  deepFreeze,
  testAttributes,
  testCharacter,
  testCondition,
  testItem,
  testState,
  testStory,
} from '../testing/rulesFixtures';
import { checkModifiers, checkOdds, checkTier, rollCheck, skillBonus, sumModifiers } from './checks';
import { createRng } from './rng';

describe('checkTier', () => {
  it.each([
    [20, 25, 20, 'critSuccess'],
    [20, 19, 20, 'success'],
    [1, 20, 20, 'failure'],
    [1, 19, 20, 'critFailure'],
    [10, 15, 15, 'success'],
    [10, 14, 15, 'failure'],
  ] as const)('natural %d with total %d against %d is %s', (natural, total, dc, tier) => {
    expect(checkTier(natural, total, dc)).toBe(tier);
  });
});

describe('checkOdds', () => {
  it.each([
    [0, 11, { critFailure: 0.05, critSuccess: 0.05, failure: 0.45, success: 0.45 }],
    [25, 20, { critFailure: 0, critSuccess: 0.05, failure: 0.05, success: 0.9 }],
    [-5, 20, { critFailure: 0.05, critSuccess: 0, failure: 0.9, success: 0.05 }],
  ])('bonus %d against %d counts the faces of each tier', (bonus, dc, odds) => {
    expect(checkOdds(bonus, dc)).toEqual(odds);
  });
});

describe('sumModifiers', () => {
  it('adds signed values and is 0 for none', () => {
    expect(sumModifiers([])).toBe(0);
    expect(sumModifiers([{ source: 'Ring', value: 2 }, { source: 'Dazed', value: -3 }])).toBe(-1);
  });
});

describe('rollCheck', () => {
  const character = deepFreeze(
    testCharacter({ attributes: testAttributes({ intellect: 6 }), skills: { ...testCharacter().skills, lore: 3 } }),
  );

  it('adds the die, the governing attribute, the rank and the modifiers, and advances the generator', () => {
    const modifiers = deepFreeze([{ source: 'Ring', value: 1 }, { source: 'Dazed', value: -2 }]);
    const rolled = rollCheck(character, { dc: 15, modifiers, skill: 'lore' }, deepFreeze(createRng(0)));
    expect(rolled).toEqual({
      state: { counter: 1, seed: 0 },
      value: { attribute: 6, dc: 15, modifierTotal: -1, natural: 12, skill: 3, tier: 'success', total: 20 },
    });
    expect(Object.keys(rolled.value)).toEqual([
      'attribute',
      'dc',
      'modifierTotal',
      'natural',
      'skill',
      'tier',
      'total',
    ]);
  });

  it.each([
    [21, 'success'],
    [22, 'failure'],
  ] as const)('a total of 21 against %d is a %s', (dc, tier) => {
    const rolled = rollCheck(character, { dc, modifiers: [], skill: 'lore' }, createRng(0));
    expect(rolled.value).toMatchObject({ natural: 12, tier, total: 21 });
  });
});

describe('checkModifiers and skillBonus', () => {
  const story = deepFreeze(
    testStory({
      items: [
        testItem({
          id: 'lore_ring',
          kind: 'accessory',
          modifiers: [{ bonus: 1, skill: 'lore' }],
          name: 'Ring of lore',
          slot: 'ring',
        }),
        testItem({
          id: 'padded_coat',
          kind: 'armour',
          armour: { damageReduction: 0, defence: 1 },
          modifiers: [{ bonus: -1, skill: 'stealth' }, { bonus: 2, skill: 'lore' }],
          name: 'Padded coat',
          slot: 'body',
        }),
      ],
      statusConditions: [
        testCondition({ checkPenalty: 2, id: 'dazed', name: 'Dazed' }),
        testCondition({ checkPenalty: 0, id: 'soaked', name: 'Soaked' }),
      ],
    }),
  );

  it('adds a worn item once per slot that holds it, and nothing to other skills', () => {
    const state = deepFreeze(testState(story, { equipment: { ringOne: 'lore_ring', ringTwo: 'lore_ring' } }));
    expect(checkModifiers(story, state, 'lore')).toEqual([
      { source: 'Ring of lore', value: 1 },
      { source: 'Ring of lore', value: 1 },
    ]);
    expect(checkModifiers(story, state, 'melee')).toEqual([]);
  });

  it('lists conditions first, then worn items in slot order, each entry of an item in its order', () => {
    const state = deepFreeze(
      testState(story, {
        conditions: [
          { id: 'soaked', remainingRounds: null },
          { id: 'unknown_curse', remainingRounds: 2 },
          { id: 'dazed', remainingRounds: 1 },
        ],
        equipment: { body: 'padded_coat', ringOne: 'lore_ring', head: 'no_such_item' },
      }),
    );
    expect(checkModifiers(story, state, 'lore')).toEqual([
      { source: 'Dazed', value: -2 },
      { source: 'Padded coat', value: 2 },
      { source: 'Ring of lore', value: 1 },
    ]);
    expect(checkModifiers(story, state, 'stealth')).toEqual([
      { source: 'Dazed', value: -2 },
      { source: 'Padded coat', value: -1 },
    ]);
  });

  it('gives the governing attribute plus the rank plus the modifiers', () => {
    const character = testCharacter({
      attributes: testAttributes({ intellect: 6 }),
      skills: { ...testCharacter().skills, lore: 3 },
    });
    const state = deepFreeze(
      testState(
        story,
        { conditions: [{ id: 'dazed', remainingRounds: null }], equipment: { ringTwo: 'lore_ring' } },
        character,
      ),
    );
    expect(skillBonus(story, state, 'lore')).toBe(6 + 3 - 2 + 1);
  });
});
