import { describe, expect, it } from 'vitest';
import type { GameEvent } from '../rules/events';
import type { GameState } from '../rules/gameState';
import { testAbility, testEnemy, testScene } from '../testing/fightFixtures';
import { testCondition } from '../testing/rulesFixtures';
import { deckSoldierGame, playFight, playSeededFight, type SeededFight, seededFightStory } from '../testing/seededFights';
import type { AttackRoll } from './attacks';

const isRoll = (value: unknown): value is AttackRoll =>
  typeof value === 'object' && value !== null && 'natural' in value && 'tier' in value;

const signed = (number: number) => (number < 0 ? `${number}` : `+${number}`);

const fieldText = (value: unknown): string => {
  if (isRoll(value)) {
    const { defence, natural, tier, total } = value;
    return `${natural}${signed(total - natural)}=${total} vs ${defence} ${tier}`;
  }
  if (Array.isArray(value)) return value.map(fieldText).join(', ');
  return typeof value === 'object' && value !== null ? JSON.stringify(value) : String(value);
};

/** One event as a line: its type, then its fields in the order the event holds them. */
const eventLine = ({ type, ...fields }: GameEvent): string =>
  [type, ...Object.entries(fields).map(([key, value]) => `${key} ${fieldText(value)}`)].join(' | ');

/** The parts of the game the fight left different, as they stand after it. */
const changed = (start: GameState, end: GameState): Partial<GameState> => {
  const before = (key: string) => JSON.stringify(start[key as keyof GameState]);
  return Object.fromEntries(Object.entries(end).filter(([key, value]) => JSON.stringify(value) !== before(key)));
};

const played = ({ events, result, start, state }: SeededFight) => ({
  result,
  changed: changed(start, state),
  events: events.map(eventLine),
});

// Each fight's every event and all it changed in the game: a change to how fights are computed must
// leave every one of them as it is, and the snapshot shows where one that does not goes astray.
const seeds = Array.from({ length: 16 }, (_, seed) => seed);

describe('the carried story\'s fights, played from a seed', () => {
  it.each(seeds)('seed %i', (seed) => {
    expect(played(playSeededFight(seed))).toMatchSnapshot();
  });

  it('leave the game state\'s keys in the order a save is written in', () => {
    const reordered = seeds.map(playSeededFight).filter(({ start, state }) => {
      return Object.keys(state).join() !== Object.keys(start).join();
    });
    expect(reordered).toEqual([]);
  });
});

// The carried story's enemies only fight with their weapon, so these two are its own: one picks among
// abilities of every reach and turns at two thresholds of its health, the other patches it up.
const slag = testCondition({ damagePerRound: '1d3', durationRounds: 2, id: 'slag_burns', name: 'Slag burns' });
const foreman = testEnemy({
  abilities: [
    testAbility({
      appliesCondition: 'shaken',
      damage: '1d6',
      id: 'shock_baton',
      name: 'Shock baton',
      skill: 'melee',
      target: 'enemy',
    }),
    testAbility({ appliesCondition: 'slag_burns', id: 'slag_spray', name: 'Slag spray', target: 'allEnemies' }),
    testAbility({ healing: '1d6', id: 'second_wind', name: 'Second wind', target: 'self' }),
  ],
  attackBonus: 4,
  damage: '1d6+1',
  defence: 11,
  health: 30,
  id: 'foreman',
  moraleBelowPercent: 15,
  name: 'Foreman',
  phases: [
    {
      effects: [{ setFlag: 'foreman_roused' }],
      text: 'The foreman throws off his coat.{{#if flag:foreman_roused}} He means it now.{{/if}}',
      whenHealthBelowPercent: 60,
    },
    {
      effects: [{ modifyFocus: 2 }],
      text: 'The foreman staggers, and you see an opening.',
      whenHealthBelowPercent: 30,
    },
  ],
});
const mender = testEnemy({
  abilities: [testAbility({ healing: '1d4', id: 'patch_up', name: 'Patch up', target: 'ally' })],
  behaviour: 'support',
  health: 12,
  id: 'mender',
  name: 'Mender',
});
const foundryStory = {
  ...seededFightStory,
  enemies: [...seededFightStory.enemies, foreman, mender],
  statusConditions: [...seededFightStory.statusConditions, slag],
};
const foundryFloor = testScene({
  enemies: [{ enemy: 'foreman' }, { enemy: 'mender' }],
  tactics: [
    { dc: 12, effect: 'lowerMorale', id: 'shout', label: 'Shout them down', skill: 'intimidation' },
    { dc: 10, effect: 'grantAdvantage', id: 'aim', label: 'Take aim', skill: 'marksmanship' },
  ],
});

describe('a fight with abilities and phases, played from a seed', () => {
  it('seed 3, the companion along', () => {
    const fight = playFight(foundryStory, foundryFloor, deckSoldierGame(3, true));
    // The fight still shows what it is here for; a snapshot written again would not say it no longer does.
    const { events } = fight;
    expect({
      foremanAbility: events.some((event) => event.type === 'ability-used' && event.actor === 'Foreman'),
      menderHealing: events.some((event) => event.type === 'healed' && event.actor === 'Mender'),
      phase: events.some((event) => event.type === 'phase-triggered'),
    }).toEqual({ foremanAbility: true, menderHealing: true, phase: true });
    expect(played(fight)).toMatchSnapshot();
  });
});
