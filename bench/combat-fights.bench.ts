// Plays 10,000 seeded fights of the carried story's enemy groups to their end, every die drawn from the game.
// Run by hand from the project root; one run is all 10,000 fights, so fights per second = 10,000 x `hz`:
//   npx vitest bench --run bench/combat-fights.bench.ts
import { bench, describe, expect } from 'vitest';
import { type CombatAction, type CombatProgress, liveAlly, performCombatAction, startCombat } from '../web/combat';
import { fightStory, gameWith, suppressingFire, testScene } from '../web/combat/fightFixtures';
import type { GameState } from '../web/rules/gameState';
import { testCharacter } from '../web/rules/testFixtures';
import type { Tactic } from '../web/story';

const fightCount = 10_000;
const story = fightStory();

const tactic = (id: string, skill: Tactic['skill'], dc: number, effect: Tactic['effect']): Tactic => ({
  dc,
  effect,
  id,
  label: id,
  skill,
});
const boardingTactics = [
  tactic('shout', 'intimidation', 13, 'lowerMorale'),
  tactic('seal', 'tinkering', 12, 'disableEnemy'),
  tactic('aim', 'marksmanship', 10, 'grantAdvantage'),
  tactic('dress', 'medicine', 10, 'healAlly'),
];
const riot = [{ enemy: 'foundry_enforcer' }, { enemy: 'foundry_rioter', count: 2 }];

/** The story's eight fights: their enemies, whether flight is allowed, and their tactics. */
const scenes = [
  testScene({
    enemies: [{ enemy: 'dock_thug', count: 2 }],
    tactics: [
      tactic('shout', 'intimidation', 12, 'lowerMorale'),
      tactic('jam', 'tinkering', 12, 'disableEnemy'),
      tactic('aim', 'marksmanship', 10, 'grantAdvantage'),
    ],
  }),
  testScene({
    enemies: [{ enemy: 'deck_striker', count: 3 }],
    tactics: [
      tactic('shout', 'intimidation', 12, 'lowerMorale'),
      tactic('call', 'persuasion', 12, 'lowerMorale'),
      tactic('aim', 'marksmanship', 10, 'grantAdvantage'),
    ],
  }),
  testScene({ enemies: [{ enemy: 'krass_armsman', count: 2 }], tactics: boardingTactics }),
  testScene({
    enemies: [{ enemy: 'sump_ganger', count: 2 }],
    tactics: [
      tactic('shout', 'intimidation', 12, 'lowerMorale'),
      tactic('dark', 'tinkering', 12, 'disableEnemy'),
      tactic('aim', 'marksmanship', 10, 'grantAdvantage'),
      tactic('dress', 'medicine', 10, 'healAlly'),
    ],
  }),
  testScene({ enemies: riot, tactics: boardingTactics.filter(({ id }) => id !== 'aim') }),
  testScene({ enemies: riot, tactics: boardingTactics.filter(({ id }) => id !== 'aim') }),
  testScene({ enemies: [{ enemy: 'krass_armsman', count: 2 }], tactics: boardingTactics }),
  testScene({ canFlee: false, enemies: [{ enemy: 'krass_armsman', count: 2 }], flee: undefined, tactics: boardingTactics }),
];

/** A deck-soldier of the ship-born with her starting kit and two tonics. */
const deckSoldier = testCharacter({
  abilities: [suppressingFire],
  attributes: { agility: 6, endurance: 6, insight: 4, intellect: 4, might: 6, presence: 5 },
  skills: { ...testCharacter().skills, athletics: 2, marksmanship: 4, melee: 4, piloting: 1, survival: 2 },
});

/**
 * The companion told to focus its fire first; then tonics when badly hurt, suppressing fire while there
 * is focus, now and then a shout or an aimed shot, and otherwise the pistol.
 */
const chooseAction = (state: GameState, turn: number): CombatAction => {
  const fight = state.combat;
  const target = fight?.enemies.find((enemy) => enemy.status === 'active')?.id;
  if (liveAlly(state) !== undefined && fight?.stance === 'free' && !fight.orderGiven) {
    return { type: 'order', stance: 'focusFire', target };
  }
  if (state.health < 8 && state.inventory.some((stack) => stack.item === 'tonic_vial')) {
    return { type: 'item', item: 'tonic_vial' };
  }
  if (state.focus >= 2) return { type: 'power', ability: 'suppressing_fire', target };
  if (turn % 4 === 3 && fight?.tactics.some(({ id }) => id === 'aim')) return { type: 'tactic', tactic: 'aim' };
  if (turn % 4 === 1) return { type: 'tactic', tactic: 'shout', target };
  return { type: 'attack', target };
};

const playFight = (seed: number): CombatProgress => {
  const scene = scenes[seed % scenes.length] ?? testScene();
  const game = gameWith(
    story,
    {
      character: deckSoldier,
      equipment: { body: 'padded_coat', mainHand: 'arc_pistol' },
      inventory: [{ item: 'tonic_vial', quantity: 2 }],
      rng: { counter: 0, seed },
    },
    seed % 2 === 1,
  );
  let progress = startCombat(story, game, scene);
  for (let turn = 0; progress.result === null; turn += 1) {
    const result = performCombatAction(story, progress.state, chooseAction(progress.state, turn));
    if (!result.ok) throw new Error(`seed ${seed}: ${result.message}`);
    progress = result;
  }
  return progress;
};

const results = Array.from({ length: 100 }, (_, seed) => playFight(seed));
expect(results.every(({ result, state }) => result !== null && state.combat === null)).toBe(true);
expect(new Set(results.map(({ result }) => result)).size).toBeGreaterThan(1);

describe('the carried story\'s fights', () => {
  bench(
    `${fightCount} seeded fights to their end`,
    () => {
      for (let seed = 0; seed < fightCount; seed += 1) playFight(seed);
    },
    { iterations: 5, time: 0, warmupIterations: 1 },
  );
});
