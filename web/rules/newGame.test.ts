import { describe, expect, it } from 'vitest';
import type { ItemStack } from '../story';
import {
  deepFreeze,
  testAttributes,
  testChapter,
  testCharacter,
  testCompanion,
  testFaction,
  testItem,
  testNpc,
  testStory,
} from '../testing/rulesFixtures';
import { createGameState, initialCompanions, initialStandings, startingChapter } from './newGame';

const items = [
  testItem({ id: 'sword', kind: 'weapon', slot: 'mainHand', weapon: { damage: '1d8', skill: 'melee' } }),
  testItem({ armour: { damageReduction: 0, defence: 1 }, id: 'shield', kind: 'armour', slot: 'offHand' }),
  testItem({ id: 'ring', kind: 'accessory', slot: 'ring' }),
  testItem({ id: 'ration', kind: 'misc' }),
];

const startWith = (inventory: readonly ItemStack[], might = 4) =>
  createGameState(
    deepFreeze(testStory({ items })),
    deepFreeze(testCharacter({ attributes: testAttributes({ might }), inventory })),
    0,
  );

describe('createGameState', () => {
  it('builds the twenty fields in record order with health and focus at their maxima', () => {
    const character = deepFreeze(testCharacter({ attributes: testAttributes({ endurance: 6, insight: 2 }) }));
    const state = createGameState(deepFreeze(testStory()), character, 7);
    expect(Object.keys(state)).toEqual([
      'chapter',
      'character',
      'combat',
      'companions',
      'conditions',
      'counters',
      'equipment',
      'experience',
      'flags',
      'focus',
      'health',
      'inventory',
      'journal',
      'levelUp',
      'pending',
      'relationships',
      'reputation',
      'rng',
      'sceneId',
      'scheduled',
    ]);
    expect(state).toEqual({
      chapter: 1,
      character,
      combat: null,
      companions: {},
      conditions: [],
      counters: {},
      equipment: {},
      experience: 0,
      flags: {},
      focus: 8,
      health: 28,
      inventory: [],
      journal: [],
      levelUp: null,
      pending: [],
      relationships: {},
      reputation: {},
      rng: { counter: 0, seed: 7 },
      sceneId: 'start',
      scheduled: [],
    });
  });

  it.each([
    [-1, 4294967295],
    [2 ** 32 + 5, 5],
  ])('reduces the seed %d to %d', (seed, reduced) => {
    expect(createGameState(testStory(), testCharacter(), seed).rng).toEqual({ counter: 0, seed: reduced });
  });

  it('starts every faction at its starting reputation and every npc at 0', () => {
    const story = testStory({
      factions: [testFaction({ id: 'guild', startingReputation: -20 }), testFaction({ id: 'crown' })],
      npcs: [testNpc('ferryman'), testNpc('constructor')],
    });
    const state = createGameState(deepFreeze(story), testCharacter(), 0);
    expect(state.reputation).toEqual({ crown: 0, guild: -20 });
    expect(Object.keys(state.reputation)).toEqual(['guild', 'crown']);
    expect(state.relationships).toEqual({ constructor: 0, ferryman: 0 });
  });

  it('starts in the chapter that holds the start scene, at level 1 without a level-up', () => {
    const story = testStory({ chapters: [testChapter(1, ['a']), testChapter(2, ['b', 'start'])] });
    const state = createGameState(deepFreeze(story), testCharacter(), 0);
    expect([state.chapter, state.character.level, state.levelUp]).toEqual([2, 1, null]);
  });
});

describe('startingChapter', () => {
  it.each([
    ['the first chapter in story order holding the scene', [testChapter(3, ['start']), testChapter(2, ['start'])], 3],
    ['1 when no chapter holds it', [testChapter(4, ['elsewhere'])], 1],
  ])('is %s', (_, chapters, number) => {
    expect(startingChapter(testStory({ chapters }))).toBe(number);
  });
});

describe('the starting kit', () => {
  it('wears a sword and one shield and carries the second shield, reporting nothing', () => {
    const state = startWith([
      { item: 'sword', quantity: 1 },
      { item: 'shield', quantity: 2 },
    ]);
    expect(state.equipment).toEqual({ mainHand: 'sword', offHand: 'shield' });
    expect(state.inventory).toEqual([{ item: 'shield', quantity: 1 }]);
  });

  it('wears one ring per stack in the two ring slots and carries a third', () => {
    const ring = { item: 'ring', quantity: 1 };
    const state = startWith([ring, ring, ring]);
    expect(state.equipment).toEqual({ ringOne: 'ring', ringTwo: 'ring' });
    expect(state.inventory).toEqual([ring]);
  });

  it('leaves what the limit cannot carry in pending', () => {
    const state = startWith([{ item: 'ration', quantity: 10 }], 3);
    expect(state.inventory).toEqual([{ item: 'ration', quantity: 8 }]);
    expect(state.pending).toEqual([{ item: 'ration', quantity: 2 }]);
  });

  it('carries an item the story does not have as one slot each, wearing nothing', () => {
    const state = startWith([{ item: 'lost_map', quantity: 9 }], 3);
    expect(state.equipment).toEqual({});
    expect(state.inventory).toEqual([{ item: 'lost_map', quantity: 8 }]);
    expect(state.pending).toEqual([{ item: 'lost_map', quantity: 1 }]);
  });
});

describe('initialCompanions', () => {
  it('fills the party with the first recruit and sends the second away', () => {
    const story = testStory({
      companions: [
        testCompanion({ id: 'wren' }),
        testCompanion({ id: 'tamsin', startingLoyalty: 15, startsInParty: true }),
        testCompanion({ attributes: testAttributes({ endurance: 6 }), id: 'constructor', startsInParty: true }),
      ],
    });
    const companions = initialCompanions(deepFreeze(story));
    expect(Object.keys(companions)).toEqual(['wren', 'tamsin', 'constructor']);
    expect(companions).toEqual({
      wren: { health: 22, level: 0, loyalty: 0, maxHealth: 22, status: 'unmet' },
      tamsin: { health: 22, level: 0, loyalty: 15, maxHealth: 22, status: 'inParty' },
      constructor: { health: 28, level: 0, loyalty: 0, maxHealth: 28, status: 'away' },
    });
  });
});

describe('initialStandings', () => {
  it('keeps the first of two records with the same id', () => {
    expect(initialStandings([{ id: 'guild', startingReputation: 5 }, { id: 'guild', startingReputation: 9 }])).toEqual({
      guild: 5,
    });
  });
});
