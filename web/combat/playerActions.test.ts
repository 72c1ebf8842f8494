import { describe, expect, it } from 'vitest';
import type { CompanionState, GameState } from '../rules/gameState';
import type { Tactic } from '../story';
import {
  allyIn,
  drawsBetween,
  enemyIn,
  fightOf,
  fightStory,
  gameWith,
  honeyedThreat,
  rngRolling,
  suppressingFire,
  testAbility,
  testEnemy,
} from '../testing/fightFixtures';
import { deepFreeze, testAttributes, testCharacter } from '../testing/rulesFixtures';
import type { CombatAction } from './combatActions';
import type { CombatState, FightState } from './combatState';
import { playerAction } from './playerActions';
import { performCombatAction } from './turnLoop';

const statue = testEnemy({ id: 'statue', name: 'Statue' });
const story = fightStory({ enemies: [...fightStory().enemies, statue] });

const tactics: Tactic[] = [
  { dc: 12, effect: 'lowerMorale', id: 'shout', label: 'Shout them down', skill: 'intimidation' },
  { dc: 12, effect: 'disableEnemy', id: 'jam', label: 'Jam the winch', skill: 'tinkering' },
  { dc: 10, effect: 'grantAdvantage', id: 'aim', label: 'Take aim', skill: 'marksmanship' },
  { dc: 10, effect: 'healAlly', id: 'dress', label: 'Dress a wound', skill: 'medicine' },
];

/** Mara with the abilities of two backgrounds, against two thugs, one already beaten. */
const brawl = (state: Partial<GameState> = {}, withTamsin = false): FightState => {
  const game = gameWith(story, { ...state }, withTamsin);
  const character = testCharacter({ abilities: [suppressingFire, honeyedThreat] });
  const beaten = enemyIn(story, 'dock_thug', { health: 0, id: 'dock_thug_2', status: 'defeated' });
  const enemies = [enemyIn(story, 'dock_thug'), beaten];
  const ally = withTamsin ? allyIn(story, game) : null;
  return fightOf({ ...game, character, ...state }, { ally, enemies, tactics });
};

const acted = (state: FightState, action: CombatAction) => {
  const result = playerAction(story, state, action);
  if (!result.ok) throw new Error(`refused: ${result.message}`);
  return result;
};

const typesOf = (events: readonly { type: string }[]) => events.map((event) => event.type);

describe('refusals of player actions', () => {
  const plain = brawl();
  const partnered = brawl({}, true);
  const withFight = (state: FightState, fields: Partial<CombatState>): FightState => ({
    ...state,
    combat: { ...state.combat, ...fields },
  });
  const odd = withFight(plain, {
    enemies: [...plain.combat.enemies, enemyIn(story, 'statue'), enemyIn(story, 'deck_striker', { disabledRounds: 1 })],
  });
  const withTamsin = (fields: Partial<CompanionState>): FightState => ({
    ...partnered,
    companions: { tamsin_rook: { ...partnered.companions.tamsin_rook!, ...fields } },
  });
  const carrying = (item: string) => brawl({ inventory: [{ item, quantity: 1 }] });
  const attackOn = (target: string): CombatAction => ({ type: 'attack', target });
  const useOf = (item: string): CombatAction => ({ type: 'item', item });
  const closed = withFight(plain, { canFlee: false });
  const needed = 'choose a target';

  it.each<[string, FightState, CombatAction, string, string]>([
    ['an action of no known type', plain, { type: 'dance' } as unknown as CombatAction, 'unknown-action', 'there is no action dance'],
    ['an attack without a target', plain, { type: 'attack' }, 'target-needed', needed],
    ['an attack on no one', plain, attackOn('dock_thug_3'), 'unknown-target', 'dock_thug_3 is not a target'],
    ['an attack on the beaten', plain, attackOn('dock_thug_2'), 'unknown-target', 'dock_thug_2 is not a target'],
    ['an unknown ability', plain, { type: 'power', ability: 'fire' }, 'unknown-ability', 'you have no ability fire'],
    [
      'an ability too dear',
      brawl({ focus: 1 }),
      { type: 'power', ability: 'suppressing_fire', target: 'dock_thug_1' },
      'not-enough-focus',
      'Suppressing fire needs 2 focus',
    ],
    ['an ability without a target', plain, { type: 'power', ability: 'suppressing_fire' }, 'target-needed', needed],
    ['an item not carried', plain, useOf('tonic_vial'), 'not-carried', 'tonic_vial is not in the pack'],
    [
      'an item only worn',
      brawl({ equipment: { body: 'padded_coat' } }),
      { type: 'item', item: 'padded_coat' },
      'not-carried',
      'padded_coat is not in the pack',
    ],
    ['a carried weapon', carrying('arc_pistol'), useOf('arc_pistol'), 'not-usable', 'arc_pistol cannot be used'],
    ['an item the story lacks', carrying('mystery'), useOf('mystery'), 'not-usable', 'mystery cannot be used'],
    ['flight from a closed fight', closed, { type: 'flee' }, 'cannot-flee', 'there is no way out of this fight'],
    ['an unknown tactic', plain, { type: 'tactic', tactic: 'dance' }, 'unknown-tactic', 'there is no tactic dance'],
    ['a shout without a target', plain, { type: 'tactic', tactic: 'shout' }, 'target-needed', needed],
    [
      'a shout at the fearless',
      odd,
      { type: 'tactic', tactic: 'shout', target: 'statue_1' },
      'cannot-be-shaken',
      'Statue cannot be shaken',
    ],
    [
      'jamming the jammed',
      odd,
      { type: 'tactic', tactic: 'jam', target: 'deck_striker_1' },
      'already-disabled',
      'Striking deck hand is already disabled',
    ],
    ['an order to no one', plain, { type: 'order', stance: 'holdBack' }, 'no-ally', 'there is no one to give orders to'],
    [
      'an order to a companion who is down',
      withTamsin({ health: 0 }),
      { type: 'order', stance: 'holdBack' },
      'no-ally',
      'there is no one to give orders to',
    ],
    [
      'a second order',
      withFight(partnered, { orderGiven: true }),
      { type: 'order', stance: 'holdBack' },
      'order-given',
      'you have already given an order this round',
    ],
    [
      'an order to the disloyal',
      withTamsin({ loyalty: -26 }),
      { type: 'order', stance: 'focusFire', target: 'dock_thug_1' },
      'order-refused',
      'Tamsin Rook will not take your orders',
    ],
    ['focus without a target', partnered, { type: 'order', stance: 'focusFire' }, 'target-needed', needed],
    [
      'surrender where it is not taken',
      withFight(plain, { canSurrender: false }),
      { type: 'surrender' },
      'cannot-surrender',
      'they will not accept a surrender',
    ],
  ])('refuses %s and changes nothing', (_, state, action, code, message) => {
    expect(performCombatAction(story, deepFreeze(state), action)).toEqual({ ok: false, code, message });
  });

  it('refuses any action outside a fight', () => {
    expect(performCombatAction(story, gameWith(story), { type: 'defend' })).toEqual({
      ok: false,
      code: 'not-in-combat',
      message: 'there is no fight',
    });
  });
});

describe('attack', () => {
  it('strikes with bare hands for 1d3 and half the might, skill melee', () => {
    // Might 4 and no melee rank: a 15 totals 19 against defence 10; the d3 shows 2, plus 2.
    const state = brawl({ rng: rngRolling([[20, 15], [3, 2]]) });
    const result = acted(state, { type: 'attack', target: 'dock_thug_1' });
    expect(result.events).toEqual([
      {
        actor: 'Mara',
        roll: { defence: 10, hit: true, natural: 15, tier: 'success', total: 19 },
        target: 'Dock thug',
        type: 'attack-rolled',
      },
      { actor: 'Mara', amount: 4, remaining: 12, target: 'Dock thug', type: 'damage-dealt' },
    ]);
    expect(result.endsTurn).toBe(true);
    expect(drawsBetween(state, result.state)).toBe(2);
  });

  it('adds the advantage to the roll and uses it up even on a miss', () => {
    // Might 4 and the advantage: a 5 totals 13 against a defending thug's 14.
    const guarded = enemyIn(story, 'dock_thug', { defending: true });
    const state = fightOf(brawl({ rng: rngRolling([[20, 5]]) }), { advantage: 4, enemies: [guarded] });
    const result = acted(state, { type: 'attack', target: 'dock_thug_1' });
    expect(result.events).toEqual([
      expect.objectContaining({ roll: { defence: 14, hit: false, natural: 5, tier: 'failure', total: 13 } }),
    ]);
    expect(result.state.combat.advantage).toBe(0);
    expect(drawsBetween(state, result.state)).toBe(1);
  });

  it('deals at least 1 through armour', () => {
    const plated = fightStory({ enemies: [testEnemy({ armour: 5, id: 'plated', name: 'Plated' })] });
    const game = gameWith(plated, {
      character: testCharacter({ attributes: testAttributes({ might: 1 }) }),
      rng: rngRolling([[20, 19], [3, 1]]),
    });
    const result = playerAction(plated, fightOf(game, { enemies: [enemyIn(plated, 'plated')] }), {
      type: 'attack',
      target: 'plated_1',
    });
    expect(result.ok && result.events[1]).toMatchObject({ amount: 1, remaining: 15, type: 'damage-dealt' });
  });

  it('reports only the health an enemy had left, and fires no phase as it falls', () => {
    const phased = testEnemy({ id: 'boss', name: 'Boss', phases: [{ text: 'It staggers.', whenHealthBelowPercent: 50 }] });
    const bossStory = fightStory({ enemies: [phased], items: fightStory().items });
    // The arc pistol: agility 5 and 1d6+1 with 2 for the damage bonus; a 6 and the modifiers make 9.
    const game = gameWith(bossStory, { equipment: { mainHand: 'arc_pistol' }, rng: rngRolling([[20, 15], [6, 6]]) });
    const state = fightOf(game, { enemies: [enemyIn(bossStory, 'boss', { health: 5 })] });
    expect(playerAction(bossStory, state, { type: 'attack', target: 'boss_1' })).toMatchObject({
      events: [
        { type: 'attack-rolled' },
        { actor: 'Mara', amount: 5, remaining: 0, target: 'Boss', type: 'damage-dealt' },
        { name: 'Boss', type: 'combatant-defeated' },
      ],
    });
  });
});

describe('power', () => {
  it('pays, then strikes one enemy without a damage bonus', () => {
    // Marksmanship: agility 5; a 12 hits; the d8 shows 3 and no attribute is added.
    const state = brawl({ rng: rngRolling([[20, 12], [8, 3]]) });
    const result = acted(state, { type: 'power', ability: 'suppressing_fire', target: 'dock_thug_1' });
    expect(typesOf(result.events)).toEqual(['focus-changed', 'ability-used', 'attack-rolled', 'damage-dealt']);
    expect(result.events[0]).toEqual({ amount: -2, focus: 8, type: 'focus-changed' });
    expect(result.events[1]).toEqual({ ability: 'Suppressing fire', actor: 'Mara', type: 'ability-used' });
    expect(result.events[3]).toMatchObject({ amount: 3, remaining: 13 });
  });

  it('adds the advantage to its first roll only, and keeps it when it makes no roll', () => {
    const volley = testAbility({ damage: '1d4', id: 'volley', skill: 'marksmanship', target: 'allEnemies' });
    const blast = testAbility({ damage: '1d4', id: 'blast', target: 'enemy' });
    const thugs = [enemyIn(story, 'dock_thug'), enemyIn(story, 'dock_thug', { id: 'dock_thug_2', name: 'Dock thug 2' })];
    const armed = (state: FightState): FightState =>
      fightOf({ ...state, character: { ...state.character, abilities: [volley, blast] } }, {
        advantage: 4,
        enemies: thugs,
      });
    // Agility 5 and a 4 against defence 10: 13 with the advantage, 9 without.
    const swept = acted(armed(brawl({ rng: rngRolling([[20, 4], [4], [20, 4]]) })), { type: 'power', ability: 'volley' });
    expect(swept.events.filter((event) => event.type === 'attack-rolled')).toMatchObject([
      { roll: { hit: true, total: 13 }, target: 'Dock thug' },
      { roll: { hit: false, total: 9 }, target: 'Dock thug 2' },
    ]);
    expect(swept.state.combat.advantage).toBe(0);
    const blasted = acted(armed(brawl()), { type: 'power', ability: 'blast', target: 'dock_thug_1' });
    expect(typesOf(blasted.events)).toEqual(['ability-used', 'damage-dealt']);
    expect(blasted.state.combat.advantage).toBe(4);
  });

  it('shakes every active enemy without a roll, and only restarts the duration when used again', () => {
    const state = fightOf(brawl(), { enemies: [enemyIn(story, 'dock_thug'), enemyIn(story, 'deck_striker')] });
    const first = acted(state, { type: 'power', ability: 'honeyed_threat' });
    expect(first.events.slice(1)).toEqual([
      { ability: 'Honeyed threat', actor: 'Mara', type: 'ability-used' },
      { actor: 'Mara', applied: true, condition: 'shaken', target: 'Dock thug', type: 'combatant-condition' },
      { actor: 'Mara', applied: true, condition: 'shaken', target: 'Striking deck hand', type: 'combatant-condition' },
    ]);
    expect(drawsBetween(state, first.state)).toBe(0);
    const worn = fightOf(first.state, {
      ...first.state.combat,
      enemies: first.state.combat.enemies.map((enemy) => ({
        ...enemy,
        conditions: [{ id: 'shaken', remainingRounds: 1 }],
      })),
    });
    const again = acted(worn, { type: 'power', ability: 'honeyed_threat' });
    expect(typesOf(again.events)).toEqual(['focus-changed', 'ability-used']);
    expect(again.state.combat.enemies.map((enemy) => enemy.conditions)).toEqual([
      [{ id: 'shaken', remainingRounds: 3 }],
      [{ id: 'shaken', remainingRounds: 3 }],
    ]);
  });

  const venomShot = testAbility({
    appliesCondition: 'shaken',
    damage: '1d4',
    id: 'venom_shot',
    name: 'Venom shot',
    skill: 'marksmanship',
    target: 'enemy',
  });
  const withVenom = (state: FightState): FightState => ({
    ...state,
    character: { ...state.character, abilities: [venomShot] },
  });

  it('puts its condition on a target it missed', () => {
    const result = acted(withVenom(brawl({ rng: rngRolling([[20, 1]]) })), {
      type: 'power',
      ability: 'venom_shot',
      target: 'dock_thug_1',
    });
    expect(typesOf(result.events)).toEqual(['ability-used', 'attack-rolled', 'combatant-condition']);
  });

  it('puts no condition on a target its blow defeated', () => {
    const state = withVenom(brawl({ rng: rngRolling([[20, 15], [4]]) }));
    const weak = fightOf(state, { enemies: [enemyIn(story, 'dock_thug', { health: 1 })] });
    const result = acted(weak, { type: 'power', ability: 'venom_shot', target: 'dock_thug_1' });
    expect(typesOf(result.events)).toEqual(['ability-used', 'attack-rolled', 'damage-dealt', 'combatant-defeated']);
  });

  it('works on the player when the companion it is meant for is down', () => {
    const bolster = testAbility({ appliesCondition: 'shaken', healing: '1d4', id: 'bolster', target: 'ally' });
    const state = brawl({ health: 10, rng: rngRolling([[4, 3]]) }, true);
    const down = {
      ...state,
      character: { ...state.character, abilities: [bolster] },
      companions: { tamsin_rook: { ...state.companions.tamsin_rook!, health: 0 } },
    };
    const result = acted(down, { type: 'power', ability: 'bolster' });
    expect(result.events).toEqual([
      { ability: 'bolster', actor: 'Mara', type: 'ability-used' },
      { actor: 'Mara', amount: 3, remaining: 13, target: 'Mara', type: 'healed' },
      { condition: 'shaken', type: 'condition-applied' },
    ]);
    expect(result.state.conditions).toEqual([{ id: 'shaken', remainingRounds: 3 }]);
  });

  it('heals the live companion when it is meant for it', () => {
    const bolster = testAbility({ healing: '1d4', id: 'bolster', target: 'ally' });
    const state = brawl({ rng: rngRolling([[4, 3]]) }, true);
    const hurt = {
      ...state,
      character: { ...state.character, abilities: [bolster] },
      companions: { tamsin_rook: { ...state.companions.tamsin_rook!, health: 20 } },
    };
    const result = acted(hurt, { type: 'power', ability: 'bolster' });
    expect(result.events[1]).toEqual({ actor: 'Mara', amount: 3, remaining: 23, target: 'Tamsin Rook', type: 'healed' });
    expect(result.state.companions.tamsin_rook?.health).toBe(23);
  });

  it('reports no payment for an ability that costs nothing', () => {
    const freeCount = testAbility({ healing: '1d6', id: 'free_count', target: 'self' });
    const state = { ...brawl(), character: { ...brawl().character, abilities: [freeCount] } };
    expect(typesOf(acted(state, { type: 'power', ability: 'free_count' }).events)).toEqual(['ability-used', 'healed']);
  });
});

describe('item', () => {
  it('uses up one carried unit and applies its effects, without a die', () => {
    const state = brawl({ health: 5, inventory: [{ item: 'tonic_vial', quantity: 2 }] });
    const result = acted(state, { type: 'item', item: 'tonic_vial' });
    expect(result.events).toEqual([
      { item: 'tonic_vial', quantity: 1, type: 'item-lost' },
      { amount: 10, health: 15, type: 'health-changed' },
    ]);
    expect(result.state.inventory).toEqual([{ item: 'tonic_vial', quantity: 1 }]);
    expect(drawsBetween(state, result.state)).toBe(0);
  });
});

describe('flee', () => {
  it('ends the fight at once on success, before anyone else acts, keeping health and conditions', () => {
    // Athletics is endurance 4, less 2 for being shaken: 18 + 2 against the enemies' 10 + 3.
    const rng = rngRolling([[20, 18], [20, 10]]);
    const state = brawl({ conditions: [{ id: 'shaken', remainingRounds: 2 }], health: 9, rng });
    const result = performCombatAction(story, state, { type: 'flee' });
    expect(result).toEqual({
      ok: true,
      events: [
        { natural: 18, success: true, total: 20, type: 'flee-attempted' },
        { result: 'flee', type: 'combat-ended' },
      ],
      result: 'flee',
      state: { ...state, combat: null, rng: { ...state.rng, counter: state.rng.counter + 2 } },
    });
  });

  // Athletics 4 against the best attack bonus of the active enemies, 3; a natural 1 is no failure of itself.
  it.each([
    [1, 2, true, 'flee'],
    [1, 3, false, null],
    [9, 10, true, 'flee'],
    [9, 11, false, null],
  ])('with a %i against the enemies\' %i, escapes: %s', (natural, enemiesDie, success, result) => {
    const attempt = acted(brawl({ rng: rngRolling([[20, natural], [20, enemiesDie]]) }), { type: 'flee' });
    expect(attempt).toMatchObject({ endsTurn: true, events: [{ natural, success, total: natural + 4 }], result });
  });
});

describe('tactic', () => {
  const tacticOn = (state: FightState, tactic: string, target?: string) =>
    acted(state, { type: 'tactic', tactic, ...(target === undefined ? {} : { target }) });

  it('grants an advantage that a later grant replaces instead of adding to it', () => {
    const critical = tacticOn(brawl({ rng: rngRolling([[20, 20], [20, 10]]) }), 'aim');
    expect(critical.events).toEqual([
      {
        actor: 'Mara',
        label: 'Take aim',
        roll: { defence: 10, hit: true, natural: 20, tier: 'critSuccess', total: 25 },
        type: 'tactic-rolled',
      },
      { amount: 8, type: 'advantage-gained' },
    ]);
    const ordinary = tacticOn(critical.state, 'aim');
    expect(ordinary.state.combat.advantage).toBe(4);
  });

  it('neither adds nor uses the advantage on its own roll', () => {
    const game = brawl({ rng: rngRolling([[20, 2]]) });
    const state = fightOf(game, { advantage: 4, enemies: [enemyIn(story, 'dock_thug')], tactics });
    const result = tacticOn(state, 'shout', 'dock_thug_1');
    expect(result.events).toEqual([expect.objectContaining({ roll: expect.objectContaining({ hit: false, total: 5 }) })]);
    expect(result.state.combat.advantage).toBe(4);
  });

  it('shakes an enemy further each time', () => {
    const once = tacticOn(brawl({ rng: rngRolling([[20, 15], [20, 15]]) }), 'shout', 'dock_thug_1');
    const twice = tacticOn(once.state, 'shout', 'dock_thug_1');
    expect(twice.events.at(-1)).toEqual({ name: 'Dock thug', type: 'morale-shaken' });
    expect(twice.state.combat.enemies[0]?.shaken).toBe(50);
  });

  it.each([
    [15, 2],
    [20, 3],
  ])('disables an enemy on a %i for %i turns', (natural, rounds) => {
    const result = tacticOn(brawl({ rng: rngRolling([[20, natural]]) }), 'jam', 'dock_thug_1');
    expect(result.events.at(-1)).toEqual({ name: 'Dock thug', rounds, type: 'enemy-disabled' });
    expect(result.state.combat.enemies[0]?.disabledRounds).toBe(rounds);
  });

  // Shares are compared exactly: 10 of 22 is about 45 %, 10 of 19 about 53 % and 8 of 19 about 42 %.
  it.each([
    ['the player', 10, 'Mara', 13, 10],
    ['the companion', 8, 'Tamsin Rook', 10, 11],
  ])('heals %s, who has the lower share of health', (_, allyHealth, target, playerAfter, allyAfter) => {
    const state = brawl({ health: 10, rng: rngRolling([[20, 15], [4, 2], [4, 1]]) }, true);
    const tamsin = { ...state.companions.tamsin_rook!, health: allyHealth, maxHealth: 19 };
    const hurt = { ...state, companions: { tamsin_rook: tamsin } };
    const result = tacticOn(hurt, 'dress');
    expect(result.events.at(-1)).toMatchObject({ amount: 3, target, type: 'healed' });
    expect([result.state.health, result.state.companions.tamsin_rook?.health]).toEqual([playerAfter, allyAfter]);
  });

  it('heals the player on equal shares, and with four dice on a critical', () => {
    const state = brawl({ health: 11, rng: rngRolling([[20, 20], [4, 1], [4, 1], [4, 1], [4, 1]]) }, true);
    const even = { ...state, companions: { tamsin_rook: { ...state.companions.tamsin_rook!, health: 11, maxHealth: 22 } } };
    const result = tacticOn(even, 'dress');
    expect(result.events.at(-1)).toMatchObject({ amount: 4, target: 'Mara', type: 'healed' });
    expect(drawsBetween(even, result.state)).toBe(5);
  });

  it('ends the turn with nothing more on a miss', () => {
    const result = tacticOn(brawl({ rng: rngRolling([[20, 1]]) }), 'jam', 'dock_thug_1');
    expect(typesOf(result.events)).toEqual(['tactic-rolled']);
    expect(result.endsTurn).toBe(true);
  });
});

describe('order', () => {
  it('sets the stance without ending the turn or drawing a die', () => {
    const state = brawl({}, true);
    const result = acted(state, { type: 'order', stance: 'focusFire', target: 'dock_thug_1' });
    expect(result).toMatchObject({
      endsTurn: false,
      events: [{ ally: 'Tamsin Rook', stance: 'focusFire', type: 'stance-ordered' }],
      result: null,
    });
    expect(result.state.combat).toMatchObject({ focusTarget: 'dock_thug_1', orderGiven: true, stance: 'focusFire' });
    expect(drawsBetween(state, result.state)).toBe(0);
    const nextTurn = fightOf(result.state, { ...result.state.combat, orderGiven: false });
    const next = acted(nextTurn, { type: 'order', stance: 'protect' });
    expect(next.state.combat.focusTarget).toBeNull();
  });

  it('is obeyed at a loyalty of exactly -25', () => {
    const state = brawl({}, true);
    const wary = { ...state, companions: { tamsin_rook: { ...state.companions.tamsin_rook!, loyalty: -25 } } };
    expect(playerAction(story, wary, { type: 'order', stance: 'holdBack' }).ok).toBe(true);
  });
});

describe('defend and surrender', () => {
  it.each([
    [10, ['defended']],
    [7, ['defended', 'focus-changed']],
  ])('defends at focus %i', (focus, types) => {
    const result = acted(brawl({ focus }), { type: 'defend' });
    expect(typesOf(result.events)).toEqual(types);
    expect(result.state.combat.playerDefending).toBe(true);
  });

  it('surrenders with only the end of the fight, keeping health and conditions', () => {
    const state = brawl({ conditions: [{ id: 'shaken', remainingRounds: 1 }], health: 4 });
    expect(performCombatAction(story, state, { type: 'surrender' })).toEqual({
      ok: true,
      events: [{ result: 'surrender', type: 'combat-ended' }],
      result: 'surrender',
      state: { ...state, combat: null },
    });
  });
});
