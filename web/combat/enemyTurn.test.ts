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
  type WantedDie,
} from '../testing/fightFixtures';
import { testCondition } from '../testing/rulesFixtures';
import type { CombatState, EnemyInstance, FightState } from './combatState';
import { chooseVictim, enemyTurn } from './enemyTurn';
import { harmEnemy } from './harm';

const mend = testAbility({ healing: '1d4', id: 'mend', name: 'Mend', target: 'ally' });
const sweep = testAbility({ damage: '1d4', id: 'sweep', name: 'Sweep', skill: 'melee', target: 'allEnemies' });
const medic = testEnemy({ abilities: [mend], behaviour: 'support', health: 20, id: 'medic', name: 'Medic' });
const reaver = testEnemy({ abilities: [sweep], behaviour: 'scripted', id: 'reaver', name: 'Reaver', script: ['sweep'] });
const bleeding = testCondition({ damagePerRound: '1d4', id: 'bleeding' });
const burning = testCondition({ damagePerRound: '1d6', id: 'burning' });
const story = fightStory({
  enemies: [...fightStory().enemies, medic, reaver],
  statusConditions: [...fightStory().statusConditions, bleeding, burning],
});

const instance = (enemyId: string, fields: Partial<EnemyInstance> = {}) =>
  enemyIn(story, enemyId, { id: `${enemyId}_1`, ...fields });

const fight = (
  enemies: readonly EnemyInstance[],
  { dice = [], game = {}, combat = {}, withTamsin = false }: {
    dice?: readonly WantedDie[];
    game?: Partial<GameState>;
    combat?: Partial<CombatState>;
    withTamsin?: boolean;
  } = {},
): FightState => {
  const state = gameWith(story, { rng: rngRolling(dice), ...game }, withTamsin);
  return fightOf(state, { ally: withTamsin ? allyIn(story, state) : null, enemies, ...combat });
};

const typesOf = (events: readonly { type: string }[]) => events.map((event) => event.type);

describe('enemyTurn', () => {
  it('attacks every turn without a d2 when aggressive without abilities, and the player is the only victim', () => {
    const state = fight([instance('dock_thug')], { dice: [[20, 2]] });
    const turn = enemyTurn(story, state, 'dock_thug_1');
    expect(turn.events).toEqual([
      {
        actor: 'Dock thug',
        roll: { defence: 13, hit: false, natural: 2, tier: 'failure', total: 5 },
        target: 'Mara',
        type: 'attack-rolled',
      },
    ]);
    expect(drawsBetween(state, turn.state)).toBe(1);
  });

  it('strikes the player for its dice less worn armour, at least 1, doubling the dice on a critical', () => {
    const armoured = { equipment: { body: 'padded_coat' } };
    const state = fight([instance('dock_thug')], { dice: [[20, 20], [6, 1], [6, 1]], game: armoured });
    expect(enemyTurn(story, state, 'dock_thug_1').events[1]).toEqual({
      actor: 'Dock thug',
      amount: 2,
      remaining: 20,
      target: 'Mara',
      type: 'damage-dealt',
    });
  });

  // A support enemy heals the other enemy, whichever of the two is the more hurt.
  it.each([
    ['the more hurt other', 10, 4],
    ['the other while itself more hurt', 5, 8],
  ])('heals %s: medic at %i of 20, thug at %i of 16', (_, medicHealth, thugHealth) => {
    const state = fight([instance('medic', { health: medicHealth }), instance('dock_thug', { health: thugHealth })], {
      dice: [[4, 3]],
    });
    const turn = enemyTurn(story, state, 'medic_1');
    expect(turn.events).toEqual([
      { ability: 'Mend', actor: 'Medic', type: 'ability-used' },
      { actor: 'Medic', amount: 3, remaining: thugHealth + 3, target: 'Dock thug', type: 'healed' },
    ]);
  });

  it('attacks as support when no one is wounded', () => {
    const state = fight([instance('medic', { health: 12 }), instance('dock_thug', { health: 12, maxHealth: 20 })], {
      dice: [[20, 1]],
    });
    expect(typesOf(enemyTurn(story, state, 'medic_1').events)).toEqual(['attack-rolled']);
  });

  it.each([
    [50, ['attack-rolled']],
    [49, ['defended']],
  ])('attacks when defensive at %i of 100 only when not wounded', (health, types) => {
    const state = fight([instance('krass_armsman', { health, maxHealth: 100 })], { dice: [[20, 1]] });
    const turn = enemyTurn(story, state, 'krass_armsman_1');
    expect(typesOf(turn.events)).toEqual(types);
    expect(turn.state.combat.enemies[0]?.defending).toBe(types[0] === 'defended');
  });

  // Thresholds are whole percents compared exactly: 29 of 100 is not below 29 %, though 29 / 100 * 100 is not 29.
  it.each([
    [30, 0, 29, true],
    [29, 0, 29, false],
    [29, 0, 28, true],
    [30, 25, 54, true],
    [30, 25, 55, false],
    [30, 50, 79, true],
    [30, 50, 80, false],
    [30, 75, 100, true],
  ])('breaks with morale %i and shaken %i at %i of 100: %s', (morale, shaken, health, flees) => {
    const nervous = testEnemy({ id: 'nervous', moraleBelowPercent: morale, name: 'Nervous' });
    const nervousStory = fightStory({ enemies: [nervous] });
    const state = fightOf(gameWith(nervousStory, { rng: rngRolling([[20, 1]]) }), {
      enemies: [enemyIn(nervousStory, 'nervous', { health, maxHealth: 100, shaken })],
    });
    const turn = enemyTurn(nervousStory, state, 'nervous_1');
    expect(turn.events[0]?.type).toBe(flees ? 'combatant-fled' : 'attack-rolled');
    expect(turn.state.combat.enemies[0]?.status).toBe(flees ? 'fled' : 'active');
  });

  it('skips two disabled turns, still taking damage over time, and acts on the third', () => {
    const disabled = instance('dock_thug', { conditions: [{ id: 'bleeding', remainingRounds: null }], disabledRounds: 2 });
    const start = fight([disabled], { dice: [[4, 1], [4, 1], [4, 1], [20, 1]] });
    const first = enemyTurn(story, start, 'dock_thug_1');
    const second = enemyTurn(story, first.state, 'dock_thug_1');
    const third = enemyTurn(story, second.state, 'dock_thug_1');
    expect([first, second, third].map((turn) => typesOf(turn.events))).toEqual([
      ['damage-dealt', 'turn-skipped'],
      ['damage-dealt', 'turn-skipped'],
      ['damage-dealt', 'attack-rolled'],
    ]);
    expect(drawsBetween(start, second.state)).toBe(2);
    expect(third.state.combat.enemies[0]).toMatchObject({ disabledRounds: 0, health: 13 });
  });

  it('can still flee while disabled', () => {
    const state = fight([instance('dock_thug', { disabledRounds: 2, health: 4 })]);
    expect(typesOf(enemyTurn(story, state, 'dock_thug_1').events)).toEqual(['combatant-fled']);
  });

  it('adds the sum of two damaging conditions as one blow of lingering effects', () => {
    const conditions = [
      { id: 'bleeding', remainingRounds: 3 },
      { id: 'burning', remainingRounds: 1 },
    ];
    const state = fight([instance('dock_thug', { conditions })], { dice: [[4, 3], [6, 5], [20, 1]] });
    const turn = enemyTurn(story, state, 'dock_thug_1');
    expect(turn.events).toEqual([
      { actor: 'Lingering effects', amount: 8, remaining: 8, target: 'Dock thug', type: 'damage-dealt' },
      expect.objectContaining({ type: 'attack-rolled' }),
      { actor: 'Dock thug', applied: false, condition: 'burning', target: 'Dock thug', type: 'combatant-condition' },
    ]);
    expect(turn.state.combat.enemies[0]?.conditions).toEqual([{ id: 'bleeding', remainingRounds: 2 }]);
  });

  it('does not act, nor count its conditions down, once beaten by its conditions', () => {
    const state = fight([instance('dock_thug', { conditions: [{ id: 'bleeding', remainingRounds: 3 }], health: 2 })], {
      dice: [[4, 4]],
    });
    const turn = enemyTurn(story, state, 'dock_thug_1');
    expect(typesOf(turn.events)).toEqual(['damage-dealt', 'combatant-defeated']);
    expect(turn.state.combat.enemies[0]?.conditions).toEqual([{ id: 'bleeding', remainingRounds: 3 }]);
  });

  it('strikes the player, then the companion, with an ability aimed at all, after drawing the victim die', () => {
    const state = fight([instance('reaver')], { dice: [[4], [20, 1], [20, 1]], withTamsin: true });
    const turn = enemyTurn(story, state, 'reaver_1');
    expect(turn.events).toEqual([
      { ability: 'Sweep', actor: 'Reaver', type: 'ability-used' },
      expect.objectContaining({ target: 'Mara', type: 'attack-rolled' }),
      expect.objectContaining({ target: 'Tamsin Rook', type: 'attack-rolled' }),
    ]);
    expect(drawsBetween(state, turn.state)).toBe(3);
    expect(turn.state.combat.enemies[0]?.scriptIndex).toBe(1);
  });

  it('ends at the blow that fells the player, before its conditions count down', () => {
    const state = fight([instance('dock_thug', { conditions: [{ id: 'shaken', remainingRounds: 1 }] })], {
      dice: [[20, 19], [6, 6]],
      game: { health: 3 },
    });
    const turn = enemyTurn(story, state, 'dock_thug_1');
    expect(turn.events.at(-1)).toMatchObject({ remaining: 0, target: 'Mara', type: 'damage-dealt' });
    expect(turn.state.combat.enemies[0]?.conditions).toHaveLength(1);
  });
});

describe('chooseVictim', () => {
  it.each([
    ['holdBack', 1, 'ally'],
    ['holdBack', 2, 'player'],
    ['free', 2, 'ally'],
    ['focusFire', 3, 'player'],
    ['protect', 3, 'ally'],
    ['protect', 4, 'player'],
  ] as const)('under %s a d4 of %i aims at the %s', (stance, face, kind) => {
    const state = fight([instance('dock_thug')], { combat: { stance }, dice: [[4, face]], withTamsin: true });
    expect(chooseVictim(state)).toMatchObject({ state: { rng: { counter: state.rng.counter + 1 } }, value: { kind } });
  });
});

describe('health phases', () => {
  const effects = [{ setFlag: 'alarm' }, { addJournal: 'The boss is rattled.' }];
  const boss = testEnemy({
    health: 100,
    id: 'boss',
    name: 'Boss',
    phases: [
      { effects, text: 'Bells {{#if flag:alarm}}ring{{/if}}.', whenHealthBelowPercent: 50 },
      { text: 'It staggers.', whenHealthBelowPercent: 25 },
      { text: 'Never.', whenHealthBelowPercent: 10 },
    ],
  });
  const bossStory = fightStory({ enemies: [boss] });

  it('fires every phase passed by one blow once, in order, each text after its own effects', () => {
    const state = fightOf(gameWith(bossStory), { enemies: [enemyIn(bossStory, 'boss', { health: 60 })] });
    const blow = harmEnemy(bossStory, state, { actor: 'Mara', amount: 40 }, state.combat.enemies[0]!);
    expect(blow.events).toEqual([
      { actor: 'Mara', amount: 40, remaining: 20, target: 'Boss', type: 'damage-dealt' },
      { name: 'Boss', text: 'Bells ring.', type: 'phase-triggered' },
      { text: 'The boss is rattled.', type: 'journal-added' },
      { name: 'Boss', text: 'It staggers.', type: 'phase-triggered' },
    ]);
    expect(blow.state.flags).toEqual({ alarm: true });
    const again = harmEnemy(bossStory, blow.state, { actor: 'Mara', amount: 1 }, blow.state.combat.enemies[0]!);
    expect(typesOf(again.events)).toEqual(['damage-dealt']);
    expect(again.state.combat.enemies[0]?.phasesTriggered).toEqual([0, 1]);
  });

  it('compares its threshold in whole percents', () => {
    const state = fightOf(gameWith(bossStory), { enemies: [enemyIn(bossStory, 'boss', { health: 51 })] });
    const toFifty = harmEnemy(bossStory, state, { actor: 'Mara', amount: 1 }, state.combat.enemies[0]!);
    expect(typesOf(toFifty.events)).toEqual(['damage-dealt']);
  });
});
