import { describe, expect, it } from 'vitest';
import type { GameState } from '../rules/gameState';
import {
  allyIn,
  drawsBetween,
  enemyIn,
  fightOf,
  fightStory,
  gameWith,
  rngRolling,
  testAbility,
  testEnemy,
  testScene,
  type WantedDie,
} from '../testing/fightFixtures';
import { deepFreeze, testAttributes, testCharacter, testCondition } from '../testing/rulesFixtures';
import type { CombatAction } from './combatActions';
import type { FightState } from './combatState';
import { startCombat } from './setup';
import { advanceTurn, performCombatAction } from './turnLoop';

const poisonDart = testAbility({ appliesCondition: 'poisoned', id: 'poison_dart', name: 'Poison dart', target: 'enemy' });
const selfPoison = testAbility({ appliesCondition: 'poisoned', id: 'bitter_draught', target: 'self' });
const poisoner = testEnemy({
  abilities: [poisonDart],
  behaviour: 'scripted',
  id: 'poisoner',
  name: 'Poisoner',
  script: ['poison_dart', 'attack', 'attack'],
});
const poisoned = testCondition({ damagePerRound: '1d4', durationRounds: 2, id: 'poisoned' });
const story = fightStory({
  enemies: [...fightStory().enemies, poisoner],
  statusConditions: [...fightStory().statusConditions, poisoned],
});

const thug = (fields = {}) => enemyIn(story, 'dock_thug', fields);

const typesOf = (events: readonly { type: string }[]) => events.map((event) => event.type);

const perform = (state: GameState, action: CombatAction) => {
  const result = performCombatAction(story, state, action);
  if (!result.ok) throw new Error(`refused: ${result.message}`);
  return result;
};

const rolling = (dice: readonly WantedDie[], game: Partial<GameState> = {}, withTamsin = false) =>
  gameWith(story, { rng: rngRolling(dice), ...game }, withTamsin);

const secondThug = (fields = {}) => thug({ id: 'dock_thug_2', name: 'Dock thug 2', ...fields });

const withOrder =
  (order: FightState['combat']['order']) =>
  (state: FightState): FightState => ({ ...state, combat: { ...state.combat, order } });

describe('performCombatAction', () => {
  it('lets the others act after the player and waits at the next turn of the player', () => {
    const state = fightOf(rolling([[20, 1], [20, 1], [20, 1]]), { enemies: [thug(), secondThug()] });
    const result = perform(state, { type: 'attack', target: 'dock_thug_1' });
    expect(result.events).toEqual([
      expect.objectContaining({ actor: 'Mara', type: 'attack-rolled' }),
      expect.objectContaining({ actor: 'Dock thug', type: 'attack-rolled' }),
      expect.objectContaining({ actor: 'Dock thug 2', type: 'attack-rolled' }),
      { round: 2, type: 'round-started' },
    ]);
    expect(result.result).toBeNull();
    expect(result.state.combat).toMatchObject({ round: 2, turn: 0 });
    expect(drawsBetween(state, result.state)).toBe(3);
  });

  it('ends a fight won by the player last in the order after the round starts, counting conditions down', () => {
    const state = fightOf(rolling([[20, 15], [3, 3]], { conditions: [{ id: 'shaken', remainingRounds: 2 }] }), {
      enemies: [thug({ health: 3 })],
      order: [{ kind: 'enemy', id: 'dock_thug_1' }, { kind: 'player' }],
      turn: 1,
    });
    const result = perform(state, { type: 'attack', target: 'dock_thug_1' });
    expect(typesOf(result.events)).toEqual([
      'attack-rolled',
      'damage-dealt',
      'combatant-defeated',
      'round-started',
      'combat-ended',
    ]);
    expect(result.result).toBe('win');
    expect(result.state).toMatchObject({ combat: null, conditions: [{ id: 'shaken', remainingRounds: 1 }], health: 22 });
  });

  it('ends a fight won by the player first in the order at once, without a new round', () => {
    const state = fightOf(rolling([[20, 15], [3, 3]]), { enemies: [thug({ health: 3 })] });
    expect(typesOf(perform(state, { type: 'attack', target: 'dock_thug_1' }).events)).toEqual([
      'attack-rolled',
      'damage-dealt',
      'combatant-defeated',
      'combat-ended',
    ]);
  });

  it.each([
    [4, 5],
    [1, 3],
  ])('ends the fight at the blow that fells the player, who comes to with a quarter: endurance %i, %i', (endurance, health) => {
    const character = testCharacter({ attributes: testAttributes({ endurance }) });
    const game = rolling([[20, 19], [6, 6]], { character, health: 2 });
    const state = fightOf(game, {
      enemies: [thug({ conditions: [{ id: 'shaken', remainingRounds: 1 }] }), secondThug()],
    });
    const result = perform(state, { type: 'defend' });
    // Neither the countdown of the first thug's condition nor the second thug's turn comes.
    expect(typesOf(result.events)).toEqual(['defended', 'attack-rolled', 'damage-dealt', 'combat-ended', 'health-changed']);
    // The blow left 0, so all the health the player comes to with is restored.
    expect(result.events.at(-1)).toEqual({ amount: health, health, type: 'health-changed' });
    expect(result).toMatchObject({ result: 'lose', state: { combat: null, health } });
    expect(drawsBetween(state, result.state)).toBe(2);
  });

  // Tamsin's maximum is 25, so she comes to with 6; standing, she is left as she was.
  it.each([
    ['who fell gets up hurt', 0, [{ amount: 6, companion: 'tamsin_rook', health: 6, type: 'companion-healed' }], 6],
    ['still standing is left as she was', 9, [], 9],
  ])('ends a fight won with the companion, who %s', (_, health, told, after) => {
    const game = rolling([[20, 15], [3, 3]], {}, true);
    const hurt = { ...game, companions: { tamsin_rook: { ...game.companions.tamsin_rook!, health } } };
    const state = fightOf(hurt, { ally: allyIn(story, hurt), enemies: [thug({ health: 3 })] });
    const result = perform(state, { type: 'attack', target: 'dock_thug_1' });
    expect(result.result).toBe('win');
    expect(result.events.slice(result.events.findIndex(({ type }) => type === 'combat-ended') + 1)).toEqual(told);
    expect(result.state.companions.tamsin_rook?.health).toBe(after);
  });

  it('returns at once from an order: no countdown, no other turn, no die', () => {
    const game = gameWith(story, { conditions: [{ id: 'shaken', remainingRounds: 1 }] }, true);
    const state = fightOf(game, { ally: allyIn(story, game), enemies: [thug()] });
    const result = perform(state, { type: 'order', stance: 'holdBack' });
    expect(result).toEqual({
      ok: true,
      events: [{ ally: 'Tamsin Rook', stance: 'holdBack', type: 'stance-ordered' }],
      result: null,
      state: { ...state, combat: { ...state.combat, orderGiven: true, stance: 'holdBack' } },
    });
  });

  it('lets the player order again and drops the defence bonus once the next turn begins', () => {
    const game = gameWith(story, { rng: rngRolling([[4, 4], [20, 1]]) }, true);
    const state = fightOf(game, { ally: allyIn(story, game), enemies: [thug()], stance: 'holdBack' });
    const ordered = perform(state, { type: 'order', stance: 'holdBack' });
    const defended = perform(ordered.state, { type: 'defend' });
    expect(defended.state.combat).toMatchObject({ orderGiven: false, playerDefending: false });
    expect(perform(defended.state, { type: 'order', stance: 'protect' }).ok).toBe(true);
  });

  it('gives the same result for the same state and action, and leaves the state as it was', () => {
    const state = deepFreeze(fightOf(gameWith(story, {}, true), { enemies: [thug(), thug({ id: 'dock_thug_2' })] }));
    const action: CombatAction = { type: 'attack', target: 'dock_thug_2' };
    expect(performCombatAction(story, state, action)).toEqual(performCombatAction(story, state, action));
  });

  // A save is only checked for shape: its turn may point past the order or away from the player.
  it.each<[string, (state: FightState) => FightState]>([
    ['a turn past the order', (state) => ({ ...state, combat: { ...state.combat, turn: 7 } })],
    ['a turn before the order', (state) => ({ ...state, combat: { ...state.combat, turn: -1 } })],
    ['a turn between entries', (state) => ({ ...state, combat: { ...state.combat, turn: 0.5 } })],
    ['a turn at an enemy', (state) => ({ ...state, combat: { ...state.combat, turn: 1 } })],
    ['an order without the player', (state) => withOrder(state.combat.order.slice(1))(state)],
    ['an empty order', withOrder([])],
  ])('refuses to play a fight with %s', (_, damage) => {
    const state = damage(fightOf(gameWith(story), { enemies: [thug()] }));
    expect(performCombatAction(story, state, { type: 'defend' })).toEqual({
      ok: false,
      code: 'damaged-fight',
      message: 'the record of this fight is damaged',
    });
  });
});

describe('conditions over turns', () => {
  it('hurts the player at the start of each of the next two turns after an enemy gives it, then ends silently', () => {
    // The dart lands without a roll; the player's turns begin with the poison's d4 while it lasts.
    const state = fightOf(rolling([[4, 2], [20, 1], [20, 1], [4, 3], [20, 1]]), { enemies: [enemyIn(story, 'poisoner')] });
    const first = perform(state, { type: 'defend' });
    expect(first.events).toEqual([
      { actor: 'Mara', type: 'defended' },
      { ability: 'Poison dart', actor: 'Poisoner', type: 'ability-used' },
      { condition: 'poisoned', type: 'condition-applied' },
      { round: 2, type: 'round-started' },
      { actor: 'Lingering effects', amount: 2, remaining: 20, target: 'Mara', type: 'damage-dealt' },
    ]);
    expect(first.state.conditions).toEqual([{ id: 'poisoned', remainingRounds: 2 }]);
    const second = perform(first.state, { type: 'attack', target: 'poisoner_1' });
    expect(second.events.at(-1)).toMatchObject({ amount: 3, remaining: 17, type: 'damage-dealt' });
    expect(second.state.conditions).toEqual([{ id: 'poisoned', remainingRounds: 1 }]);
    const third = perform(second.state, { type: 'defend' });
    expect(third.state.conditions).toEqual([]);
    expect(typesOf(third.events)).toEqual(['defended', 'attack-rolled', 'round-started']);
  });

  it('counts down a condition the player gives themself in that same turn, so it hurts once', () => {
    const game = rolling([[20, 1], [4, 2], [20, 1]], { character: testCharacter({ abilities: [selfPoison] }) });
    const state = fightOf(game, { enemies: [thug()] });
    const drunk = perform(state, { type: 'power', ability: 'bitter_draught' });
    expect(drunk.state.conditions).toEqual([{ id: 'poisoned', remainingRounds: 1 }]);
    expect(drunk.events.at(-1)).toMatchObject({ actor: 'Lingering effects', amount: 2 });
    const next = perform(drunk.state, { type: 'defend' });
    expect(next.state.conditions).toEqual([]);
  });

  it('hurts from the first turn a condition the player brought into the fight', () => {
    const game = rolling([[20, 20], [20, 1], [4, 4]], { conditions: [{ id: 'poisoned', remainingRounds: 2 }] });
    const started = startCombat(story, game, testScene({ enemies: [{ enemy: 'dock_thug' }] }));
    expect(started.events.at(-1)).toEqual({
      actor: 'Lingering effects',
      amount: 4,
      remaining: 18,
      target: 'Mara',
      type: 'damage-dealt',
    });
    expect(started.state.conditions).toEqual([{ id: 'poisoned', remainingRounds: 2 }]);
  });

  it('lets a condition put on an enemy before its turn act in that turn and expire at its end', () => {
    const jab = testAbility({ appliesCondition: 'dazed', id: 'jab', name: 'Jab', target: 'enemy' });
    const dazed = { checkPenalty: 5, description: 'Reeling.', durationRounds: 1, id: 'dazed', name: 'Dazed' };
    const dazedStory = fightStory({ statusConditions: [dazed] });
    const game = gameWith(dazedStory, { character: testCharacter({ abilities: [jab] }), rng: rngRolling([[20, 14]]) });
    const state = fightOf(game, { enemies: [enemyIn(dazedStory, 'dock_thug')] });
    const result = performCombatAction(dazedStory, state, { type: 'power', ability: 'jab', target: 'dock_thug_1' });
    expect(result.ok && result.events).toEqual([
      { ability: 'Jab', actor: 'Mara', type: 'ability-used' },
      { actor: 'Mara', applied: true, condition: 'dazed', target: 'Dock thug', type: 'combatant-condition' },
      expect.objectContaining({ roll: { defence: 13, hit: false, natural: 14, tier: 'failure', total: 12 } }),
      { actor: 'Dock thug', applied: false, condition: 'dazed', target: 'Dock thug', type: 'combatant-condition' },
      { round: 2, type: 'round-started' },
    ]);
  });
});

describe('advanceTurn', () => {
  it('stores the next entry in the fight and starts a new round each time the order wraps', () => {
    const state = fightOf(gameWith(story), { enemies: [thug()] });
    const next = advanceTurn(state);
    expect(next).toEqual({ events: [], state: { ...state, combat: { ...state.combat, round: 1, turn: 1 } } });
    const wrapped = advanceTurn(next.state);
    expect(wrapped.events).toEqual([{ round: 2, type: 'round-started' }]);
    expect(wrapped.state.combat).toMatchObject({ round: 2, turn: 0 });
    // A save is written in the order the fight's keys stand in.
    expect(Object.keys(wrapped.state.combat)).toEqual(Object.keys(state.combat));
  });
});

describe('a whole fight', () => {
  it.each([0, 1, 2, 3, 4])('seed %i plays to an end with every die drawn from the game', (seed) => {
    const game = gameWith(story, { rng: { counter: 0, seed } }, true);
    let progress = startCombat(story, game, testScene({ enemies: [{ enemy: 'dock_thug', count: 2 }] }));
    for (let step = 0; step < 200 && progress.result === null; step += 1) {
      const target = progress.state.combat?.enemies.find((enemy) => enemy.status === 'active')?.id;
      progress = perform(progress.state, { type: 'attack', ...(target === undefined ? {} : { target }) });
    }
    expect(progress.result).not.toBeNull();
    expect(progress.state.combat).toBeNull();
    expect(progress.events.at(-1)).toEqual({ result: progress.result, type: 'combat-ended' });
  });
});
