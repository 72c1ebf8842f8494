import { describe, expect, it } from 'vitest';
import type { Requirement } from '../story';
import { deepFreeze, testAttributes, testCharacter, testCompanion, testState, testStory } from '../testing/rulesFixtures';
import type { CompanionState, GameState } from './gameState';
import { countItem, meetsRequirement } from './requirements';

const story = deepFreeze(testStory({ companions: [testCompanion({ id: 'tamsin' })] }));

const stateWith = (overrides: Partial<GameState> = {}) =>
  deepFreeze(
    testState(
      story,
      overrides,
      testCharacter({
        attributes: testAttributes({ might: 6 }),
        backgroundId: 'courier',
        originId: 'harbour',
        skills: { ...testCharacter().skills, lore: 3 },
      }),
    ),
  );

const companion = (fields: Partial<CompanionState>): GameState['companions'] => ({
  tamsin: { health: 22, level: 0, loyalty: 10, maxHealth: 22, status: 'unmet', ...fields },
});

const holds = (state: GameState, requirement: Requirement) => meetsRequirement(state, deepFreeze(requirement));

describe('meetsRequirement', () => {
  it.each([
    [2, true],
    [3, true],
    [4, true],
    [5, false],
    [1, false],
  ])('a counter between 2 and 4 at %d holds: %s', (value, result) => {
    expect(holds(stateWith({ counters: { gold: value } }), { atLeast: 2, atMost: 4, counter: 'gold' })).toBe(result);
  });

  it('reads an absent counter, reputation or relationship as 0', () => {
    const state = stateWith();
    expect(holds(state, { counter: 'gold', equals: 0 })).toBe(true);
    expect(holds(state, { equals: 0, reputation: 'guild' })).toBe(true);
    expect(holds(state, { atLeast: 1, relationship: 'ada' })).toBe(false);
    expect(holds(state, { counter: 'constructor', equals: 0 })).toBe(true);
  });

  it('compares against fractional bounds', () => {
    const state = stateWith({ counters: { gold: 2 }, reputation: { guild: 3 } });
    expect(holds(state, { atLeast: 2.5, counter: 'gold' })).toBe(false);
    expect(holds(state, { atMost: 3.5, reputation: 'guild' })).toBe(true);
  });

  it.each<[string, Requirement, boolean]>([
    ['any over a and b with only b set', { any: [{ flag: 'a' }, { flag: 'b' }] }, true],
    ['all over a and b with only b set', { all: [{ flag: 'a' }, { flag: 'b' }] }, false],
    ['not over a never set', { not: { flag: 'a' } }, true],
    ['not over b', { not: { flag: 'b' } }, false],
    ['a flag named like a prototype key', { flag: 'toString' }, false],
    ['skill lore at least its rank', { atLeast: 3, skill: 'lore' }, true],
    ['skill lore above its rank', { atLeast: 4, skill: 'lore' }, false],
    ['attribute might at least 6', { atLeast: 6, attribute: 'might' }, true],
    ['attribute might at least 7', { atLeast: 7, attribute: 'might' }, false],
    ['the chosen origin', { origin: 'harbour' }, true],
    ['another origin', { origin: 'uplands' }, false],
    ['the chosen background', { background: 'courier' }, true],
    ['chapter at least 2 in chapter 2', { chapterAtLeast: 2 }, true],
    ['chapter at least 3 in chapter 2', { chapterAtLeast: 3 }, false],
    ['a record of no known form', {} as Requirement, false],
  ])('%s', (_, requirement, result) => {
    expect(holds(stateWith({ chapter: 2, flags: { b: true } }), requirement)).toBe(result);
  });

  it('counts worn items and leaves pending ones out', () => {
    expect(holds(stateWith({ equipment: { neck: 'amulet' } }), { item: 'amulet' })).toBe(true);
    expect(holds(stateWith({ pending: [{ item: 'amulet', quantity: 3 }] }), { item: 'amulet' })).toBe(false);
    const worn = stateWith({
      equipment: { ringOne: 'ring', ringTwo: 'ring' },
      inventory: [{ item: 'ring', quantity: 1 }],
    });
    expect(holds(worn, { atLeast: 3, item: 'ring' })).toBe(true);
    expect(holds(worn, { atLeast: 4, item: 'ring' })).toBe(false);
  });

  it.each<[string, Partial<CompanionState> | null, Requirement, boolean]>([
    ['an unknown companion', null, { companion: 'tamsin', loyaltyAtLeast: 0 }, false],
    ['an unmet companion is alive', { status: 'unmet' }, { companion: 'tamsin', is: 'alive' }, true],
    ['an unmet companion is not recruited', { status: 'unmet' }, { companion: 'tamsin', is: 'recruited' }, false],
    ['an away companion is recruited', { status: 'away' }, { companion: 'tamsin', is: 'recruited' }, true],
    ['a dead companion', { status: 'dead' }, { companion: 'tamsin', is: 'dead' }, true],
    ['a dead companion is not alive', { status: 'dead' }, { companion: 'tamsin', is: 'alive' }, false],
    ['a departed companion', { status: 'departed' }, { companion: 'tamsin', is: 'departed' }, true],
    ['in the party', { status: 'inParty' }, { companion: 'tamsin', is: 'inParty' }, true],
    ['loyalty reached', { loyalty: 10 }, { companion: 'tamsin', loyaltyAtLeast: 10 }, true],
    ['loyalty short', { loyalty: 9 }, { companion: 'tamsin', loyaltyAtLeast: 10 }, false],
    [
      'both tests must hold',
      { loyalty: 50, status: 'away' },
      { companion: 'tamsin', is: 'inParty', loyaltyAtLeast: 0 },
      false,
    ],
  ])('companion: %s', (_, fields, requirement, result) => {
    const companions = fields === null ? {} : companion(fields);
    expect(holds(stateWith({ companions }), requirement)).toBe(result);
  });
});

describe('countItem', () => {
  it('adds carried units to the worn slots that hold the item', () => {
    const state = stateWith({
      equipment: { ringOne: 'ring', ringTwo: 'ring', neck: 'amulet' },
      inventory: [
        { item: 'ring', quantity: 2 },
        { item: 'rope', quantity: 1 },
      ],
      pending: [{ item: 'ring', quantity: 5 }],
    });
    expect([countItem(state, 'ring'), countItem(state, 'amulet'), countItem(state, 'torch')]).toEqual([4, 1, 0]);
  });
});
