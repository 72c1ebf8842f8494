import { describe, expect, it } from 'vitest';
import type { StoryEffect } from '../story';
import {
  deepFreeze,
  testCompanion,
  testCondition,
  testFaction,
  testItem,
  testState,
  testStory,
} from '../testing/rulesFixtures';
import { applyEffect, applyEffects, clamp, tickScheduledEffects } from './effects';
import * as events from './events';
import type { CompanionState, CompanionStatus, GameState } from './gameState';

const story = deepFreeze(
  testStory({
    companions: [
      testCompanion({ id: 'tamsin', startsInParty: true }),
      testCompanion({ id: 'wren' }),
      testCompanion({ id: 'oskar' }),
    ],
    factions: [testFaction({ id: 'guild' })],
    items: [
      testItem({ id: 'rope', kind: 'misc' }),
      testItem({ id: 'ring', kind: 'accessory', slot: 'ring' }),
      testItem({ id: 'letter', kind: 'misc', slots: 0 }),
    ],
    statusConditions: [testCondition({ durationRounds: 3, id: 'bleeding' }), testCondition({ id: 'dazed' })],
  }),
);

/** Health 22 and focus 10 at most; tamsin in the party, wren and oskar not yet met. */
const start = deepFreeze(testState(story));

const tamsin = deepFreeze({ health: 22, level: 0, loyalty: 0, maxHealth: 22, status: 'inParty' as const });

const given = (overrides: Partial<GameState>): GameState => deepFreeze({ ...start, ...overrides });

const withStatus = (id: string, status: CompanionStatus): GameState => {
  const companion = start.companions[id];
  if (companion === undefined) throw new Error(`no companion ${id} in the fixture`);
  return given({ companions: { ...start.companions, [id]: { ...companion, status } } });
};

const apply = (state: GameState, effect: StoryEffect) => applyEffect(story, state, deepFreeze(effect));

describe('clamp', () => {
  it.each([
    [5, 0, 10, 5],
    [-3, 0, 10, 0],
    [12, 0, 10, 10],
  ])('clamps %i into %i..%i as %i', (value, minimum, maximum, clamped) => {
    expect(clamp(value, minimum, maximum)).toBe(clamped);
  });
});

describe('flags, counters and the journal', () => {
  it.each<StoryEffect>([
    { setFlag: 'met' },
    { clearFlag: 'met' },
    { addCounter: { amount: 2, name: 'coins' } },
    { setCounter: { name: 'coins', value: 4 } },
  ])('%j emits nothing', (effect) => {
    expect(apply(start, effect).events).toEqual([]);
  });

  it('sets and clears flags, a cleared flag leaving no key', () => {
    const set = apply(start, { setFlag: 'met' }).state;
    expect(set.flags).toEqual({ met: true });
    expect(apply(deepFreeze(set), { clearFlag: 'met' }).state.flags).toEqual({});
  });

  it('counts without bounds from 0', () => {
    const { state } = applyEffects(story, start, [
      { setCounter: { name: 'coins', value: -3 } },
      { addCounter: { amount: 5, name: 'coins' } },
      { addCounter: { amount: -1, name: 'debts' } },
    ]);
    expect(state.counters).toEqual({ coins: 2, debts: -1 });
  });

  it.each(['constructor', 'toString', 'hasOwnProperty'])('treats a counter and a flag named %s as any other', (id) => {
    const { state } = applyEffects(story, start, [
      { addCounter: { amount: 5, name: id } },
      { addCounter: { amount: 1, name: id } },
      { clearFlag: id },
    ]);
    expect(state.counters).toEqual({ [id]: 6 });
    expect(state.flags).toEqual({});
    expect(JSON.stringify(state.counters)).toBe(`{"${id}":6}`);
  });

  it('writes a journal text once, in the chapter of writing, untemplated', () => {
    const first = apply(given({ chapter: 2 }), { addJournal: 'Met {name}.' });
    expect(first.events).toEqual([events.journalAddedEvent('Met {name}.')]);
    expect(first.state.journal).toEqual([{ chapter: 2, text: 'Met {name}.' }]);
    const again = apply(deepFreeze({ ...first.state, chapter: 3 }), { addJournal: 'Met {name}.' });
    expect(again).toEqual({ events: [], state: { ...first.state, chapter: 3 } });
  });
});

describe('items', () => {
  /** Might 4 carries 9; eight ropes leave room for one more. */
  const nearlyFull = given({ inventory: [{ item: 'rope', quantity: 8 }] });

  it('gives what fits and leaves the rest pending', () => {
    const change = apply(nearlyFull, { giveItem: { item: 'rope', quantity: 3 } });
    expect(change.events).toEqual([events.itemGainedEvent('rope', 1), events.itemPendingEvent('rope', 2)]);
    expect(change.state.inventory).toEqual([{ item: 'rope', quantity: 9 }]);
    expect(change.state.pending).toEqual([{ item: 'rope', quantity: 2 }]);
  });

  it('gives one unit when no quantity is written, and always fits an item of size 0', () => {
    expect(apply(nearlyFull, { giveItem: { item: 'rope' } }).events).toEqual([events.itemGainedEvent('rope', 1)]);
    const full = given({ inventory: [{ item: 'rope', quantity: 9 }] });
    expect(apply(full, { giveItem: { item: 'letter', quantity: 4 } }).events).toEqual([
      events.itemGainedEvent('letter', 4),
    ]);
  });

  it('takes from the pack first, then from worn slots, reporting one loss', () => {
    const state = given({
      equipment: { ringOne: 'ring', ringTwo: 'ring' },
      inventory: [{ item: 'ring', quantity: 1 }],
    });
    const change = apply(state, { removeItem: { item: 'ring', quantity: 3 } });
    expect(change.events).toEqual([events.itemLostEvent('ring', 3)]);
    expect(change.state.inventory).toEqual([]);
    expect(change.state.equipment).toEqual({});
  });

  it('reports only what it found', () => {
    const carried = given({ inventory: [{ item: 'ring', quantity: 1 }] });
    expect(apply(carried, { removeItem: { item: 'ring', quantity: 3 } }).events).toEqual([
      events.itemLostEvent('ring', 1),
    ]);
    expect(apply(start, { removeItem: { item: 'ring' } })).toEqual({ events: [], state: start });
  });

  // The story format refuses these quantities; a record built in code must still not create items.
  it.each([0, -2])('moves nothing for a quantity of %i', (quantity) => {
    const state = given({ equipment: { ringOne: 'ring' }, inventory: [{ item: 'ring', quantity: 1 }] });
    expect(apply(state, { giveItem: { item: 'ring', quantity } })).toEqual({ events: [], state });
    expect(apply(state, { removeItem: { item: 'ring', quantity } })).toEqual({ events: [], state });
  });
});

describe('standings', () => {
  it('reports the applied change of a reputation and nothing once at the top', () => {
    const first = apply(given({ reputation: { guild: 95 } }), { addReputation: { amount: 10, faction: 'guild' } });
    expect(first.events).toEqual([events.reputationChangedEvent(5, 'guild', 100)]);
    const second = apply(deepFreeze(first.state), { addReputation: { amount: 10, faction: 'guild' } });
    expect(second).toEqual({ events: [], state: first.state });
  });

  it('adds an id the story does not list even when nothing changes', () => {
    const { events: emitted, state } = applyEffects(story, start, [
      { addReputation: { amount: 0, faction: 'smugglers' } },
      { adjustRelationship: { amount: -150, npc: 'constructor' } },
    ]);
    expect(state.reputation).toEqual({ guild: 0, smugglers: 0 });
    expect(state.relationships).toEqual({ constructor: -100 });
    expect(emitted).toEqual([events.relationshipChangedEvent(-100, 'constructor', -100)]);
  });

  it('moves the loyalty of a known companion, dead or alive, and ignores an unknown one', () => {
    const dead = withStatus('wren', 'dead');
    expect(apply(dead, { adjustLoyalty: { amount: -120, companion: 'wren' } }).events).toEqual([
      events.loyaltyChangedEvent(-100, 'wren', false, -100),
    ]);
    for (const companion of ['nobody', 'toString']) {
      expect(apply(start, { adjustLoyalty: { amount: 5, companion } })).toEqual({ events: [], state: start });
    }
  });

  it.each<[string, Partial<CompanionState>, boolean]>([
    ['in the party', { status: 'inParty' }, true],
    ['dismissed from the party', { leftParty: true, status: 'departed' }, true],
    ['never met', { status: 'unmet' }, false],
    ['recruited while the party was full', { status: 'away' }, false],
    ['dismissed while waiting away', { status: 'departed' }, false],
  ])('moves the loyalty of a companion %s and says whether it has joined the party: %s', (_, fields, joinedParty) => {
    const companion = { ...tamsin, ...fields };
    const moved = apply(given({ companions: { ...start.companions, tamsin: companion } }), {
      adjustLoyalty: { amount: -10, companion: 'tamsin' },
    });
    expect(moved.events).toEqual([events.loyaltyChangedEvent(-10, 'tamsin', joinedParty, -10)]);
    expect(moved.state.companions['tamsin']).toEqual({ ...companion, loyalty: -10 });
  });
});

describe('companions', () => {
  it('recruits into a free party and sends a recruit away while it is full', () => {
    const joined = apply(withStatus('tamsin', 'departed'), { recruit: 'wren' });
    expect(joined.events).toEqual([events.companionRecruitedEvent('wren', true)]);
    expect(joined.state.companions['wren']?.status).toBe('inParty');
    const waiting = apply(start, { recruit: 'wren' });
    expect(waiting.events).toEqual([events.companionRecruitedEvent('wren', false)]);
    expect(waiting.state.companions['wren']?.status).toBe('away');
    expect(apply(withStatus('wren', 'away'), { recruit: 'wren' }).events).toEqual([
      events.companionRecruitedEvent('wren', false),
    ]);
  });

  const dismissed = events.companionDismissedEvent('tamsin');
  const died = events.companionDiedEvent('tamsin');

  it.each<[string, StoryEffect, CompanionStatus, CompanionStatus, events.GameEvent[]]>([
    ['dismisses a companion in the party', { dismiss: 'tamsin' }, 'inParty', 'departed', [dismissed]],
    ['dismisses a companion who waits away', { dismiss: 'tamsin' }, 'away', 'departed', [dismissed]],
    ['does not dismiss a companion never met', { dismiss: 'tamsin' }, 'unmet', 'unmet', []],
    ['kills a companion never met', { killCompanion: 'tamsin' }, 'unmet', 'dead', [died]],
    ['does not recruit a companion already in the party', { recruit: 'tamsin' }, 'inParty', 'inParty', []],
  ])('%s', (_, effect, before, after, emitted) => {
    const change = apply(withStatus('tamsin', before), effect);
    expect(change.events).toEqual(emitted);
    expect(change.state.companions['tamsin']?.status).toBe(after);
  });

  it('marks a companion dismissed from the party as having left it, and one dismissed while away not', () => {
    const fromParty = apply(withStatus('tamsin', 'inParty'), { dismiss: 'tamsin' }).state;
    expect(fromParty.companions['tamsin']).toEqual({ ...tamsin, status: 'departed', leftParty: true });
    const rejoined = apply(apply(fromParty, { recruit: 'wren' }).state, { recruit: 'tamsin' }).state;
    expect(rejoined.companions['tamsin']).toEqual({ ...tamsin, status: 'away', leftParty: true });
    const fromAway = apply(withStatus('tamsin', 'away'), { dismiss: 'tamsin' }).state;
    expect(fromAway.companions['tamsin']).toEqual({ ...tamsin, status: 'departed' });
  });

  it('heals up to the maximum and reports only a rise', () => {
    const hurt = given({ companions: { ...start.companions, tamsin: { ...tamsin, health: 10 } } });
    const some = apply(hurt, { healCompanion: { amount: 5, companion: 'tamsin' } });
    expect(some.events).toEqual([events.companionHealedEvent(5, 'tamsin', 15)]);
    expect(apply(hurt, { healCompanion: { amount: 50, companion: 'tamsin' } }).events).toEqual([
      events.companionHealedEvent(12, 'tamsin', 22),
    ]);
    expect(apply(hurt, { healCompanion: { companion: 'tamsin' } }).state.companions['tamsin']?.health).toBe(22);
    expect(apply(start, { healCompanion: { companion: 'tamsin' } })).toEqual({ events: [], state: start });
  });

  const deadTamsin = deepFreeze({
    ...start,
    companions: { ...start.companions, tamsin: { ...tamsin, health: 0, status: 'dead' as const } },
  });

  it.each<[string, GameState, StoryEffect]>([
    ['a dead companion', deadTamsin, { recruit: 'tamsin' }],
    ['a dead companion', deadTamsin, { dismiss: 'tamsin' }],
    ['a dead companion', deadTamsin, { killCompanion: 'tamsin' }],
    ['a dead companion', deadTamsin, { healCompanion: { companion: 'tamsin' } }],
    ['an unknown companion', start, { recruit: 'nobody' }],
    ['an unknown companion', start, { dismiss: 'constructor' }],
    ['an unknown companion', start, { killCompanion: 'toString' }],
    ['an unknown companion', start, { healCompanion: { companion: 'valueOf' } }],
  ])('changes nothing for %s with %j', (_, state, effect) => {
    expect(apply(state, effect)).toEqual({ events: [], state });
  });
});

describe('the player', () => {
  it('reports the health change applied after clamping', () => {
    const change = apply(given({ health: 3 }), { modifyHealth: -5 });
    expect(change.events).toEqual([events.healthChangedEvent(-3, 0)]);
    expect(change.state.health).toBe(0);
    expect(apply(given({ health: 20 }), { modifyHealth: 5 }).events).toEqual([events.healthChangedEvent(2, 22)]);
  });

  it('reports nothing for focus already at its maximum', () => {
    expect(apply(start, { modifyFocus: 3 })).toEqual({ events: [], state: start });
    expect(apply(start, { modifyFocus: -4 }).events).toEqual([events.focusChangedEvent(-4, 6)]);
  });

  it('grants experience', () => {
    const change = apply(given({ experience: 3 }), { grantXp: 4 });
    expect(change).toEqual({ events: [events.experienceGainedEvent(4)], state: { ...start, experience: 7 } });
  });

  it('applies a condition with its duration, an unknown one without', () => {
    const { events: emitted, state } = applyEffects(story, start, [
      { applyCondition: 'bleeding' },
      { applyCondition: 'dazed' },
      { applyCondition: 'cursed' },
    ]);
    expect(state.conditions).toEqual([
      { id: 'bleeding', remainingRounds: 3 },
      { id: 'dazed', remainingRounds: null },
      { id: 'cursed', remainingRounds: null },
    ]);
    expect(emitted).toEqual(['bleeding', 'dazed', 'cursed'].map(events.conditionAppliedEvent));
  });

  it('renews a condition applied again and moves it last, silently', () => {
    const state = given({
      conditions: [
        { id: 'bleeding', remainingRounds: 1 },
        { id: 'dazed', remainingRounds: null },
      ],
    });
    expect(apply(state, { applyCondition: 'bleeding' })).toEqual({
      events: [],
      state: {
        ...state,
        conditions: [
          { id: 'dazed', remainingRounds: null },
          { id: 'bleeding', remainingRounds: 3 },
        ],
      },
    });
  });

  it('removes a condition the player has and reports nothing otherwise', () => {
    const state = given({ conditions: [{ id: 'dazed', remainingRounds: null }] });
    expect(apply(state, { removeCondition: 'dazed' })).toEqual({
      events: [events.conditionRemovedEvent('dazed')],
      state: { ...state, conditions: [] },
    });
    expect(apply(state, { removeCondition: 'bleeding' })).toEqual({ events: [], state });
  });
});

describe('applyEffects', () => {
  it('applies each effect to the state the one before left, events in order', () => {
    const change = applyEffects(story, given({ health: 10 }), [
      { modifyHealth: -4 },
      { modifyHealth: 20 },
      { schedule: { afterScenes: 2, effects: [{ setFlag: 'late' }] } },
    ]);
    expect(change.events).toEqual([
      events.healthChangedEvent(-4, 6),
      events.healthChangedEvent(16, 22),
      events.effectScheduledEvent(2),
    ]);
    expect(change.state.scheduled).toEqual([{ effects: [{ setFlag: 'late' }], remainingScenes: 2 }]);
  });

  it('leaves the state as it was for an empty list and for an effect it does not know', () => {
    expect(applyEffects(story, start, [])).toEqual({ events: [], state: start });
    expect(apply(start, { teleport: 'moon' } as unknown as StoryEffect)).toEqual({ events: [], state: start });
  });

  it('keeps the fields of the state and its records in their order', () => {
    const { state } = applyEffects(story, start, [
      { adjustLoyalty: { amount: 5, companion: 'tamsin' } },
      { modifyHealth: -2 },
      { killCompanion: 'wren' },
      { giveItem: { item: 'rope', quantity: 2 } },
    ]);
    expect(Object.keys(state)).toEqual(Object.keys(start));
    expect(Object.keys(state.companions['tamsin'] ?? {})).toEqual(Object.keys(tamsin));
    expect(Object.keys(state.companions)).toEqual(['tamsin', 'wren', 'oskar']);
  });
});

describe('tickScheduledEffects', () => {
  const enterScenes = (state: GameState, count: number) =>
    Array.from({ length: count }).reduce<GameState>(
      (current) => tickScheduledEffects(story, deepFreeze(current)).state,
      state,
    );

  it.each([1, 2, 3])('fires an entry scheduled for %i scenes at that scene entry', (afterScenes) => {
    const { state } = apply(start, { schedule: { afterScenes, effects: [{ setFlag: 'due' }] } });
    expect(enterScenes(state, afterScenes - 1).flags).toEqual({});
    const fired = enterScenes(state, afterScenes);
    expect(fired.flags).toEqual({ due: true });
    expect(fired.scheduled).toEqual([]);
  });

  it('counts down the waiting entries and runs the due ones in order', () => {
    const state = given({
      scheduled: [
        { effects: [{ addJournal: 'First.' }], remainingScenes: 1 },
        { effects: [{ setFlag: 'later' }], remainingScenes: 3 },
        { effects: [{ addJournal: 'Second.' }], remainingScenes: 1 },
      ],
    });
    const change = tickScheduledEffects(story, state);
    expect(change.events).toEqual([events.journalAddedEvent('First.'), events.journalAddedEvent('Second.')]);
    expect(change.state.scheduled).toEqual([{ effects: [{ setFlag: 'later' }], remainingScenes: 2 }]);
  });

  it('does not count down what a due entry schedules in the same tick', () => {
    const state = given({
      scheduled: [{ effects: [{ schedule: { afterScenes: 1, effects: [{ setFlag: 'echo' }] } }], remainingScenes: 1 }],
    });
    const first = tickScheduledEffects(story, state);
    expect(first.events).toEqual([events.effectScheduledEvent(1)]);
    expect(first.state.scheduled).toEqual([{ effects: [{ setFlag: 'echo' }], remainingScenes: 1 }]);
    expect(tickScheduledEffects(story, deepFreeze(first.state)).state.flags).toEqual({ echo: true });
  });
});
