// The carried story's eight fights, each played to its end by one fixed plan from a seed, for the fight
// benchmark and for the test that pins their results.
import type { GameState } from '../rules/gameState';
import { testCharacter } from '../rules/testFixtures';
import type { CombatScene, Story, Tactic } from '../story';
import type { CombatAction } from './combatActions';
import { liveAlly } from './combatState';
import { fightStory, gameWith, suppressingFire, testScene } from './fightFixtures';
import { startCombat } from './setup';
import { type CombatProgress, performCombatAction } from './turnLoop';

export const seededFightStory = fightStory();

const tactic = (id: string, skill: Tactic['skill'], dc: number, effect: Tactic['effect']): Tactic => ({
  dc,
  effect,
  id,
  label: id,
  skill,
});
const shout = (dc: number) => tactic('shout', 'intimidation', dc, 'lowerMorale');
const call = (dc: number) => tactic('call', 'persuasion', dc, 'lowerMorale');
const disable = (id: string) => tactic(id, 'tinkering', 12, 'disableEnemy');
const aim = tactic('aim', 'marksmanship', 10, 'grantAdvantage');
const dress = tactic('dress', 'medicine', 10, 'healAlly');

const boarders = { enemies: [{ enemy: 'krass_armsman', count: 2 }], tactics: [shout(13), disable('seal'), aim, dress] };
const riot = {
  enemies: [{ enemy: 'foundry_enforcer' }, { enemy: 'foundry_rioter', count: 2 }],
  tactics: [shout(13), call(13), disable('seal'), dress],
};

/** The story's eight fights: their enemies, whether flight is allowed, and their tactics. */
const scenes = [
  testScene({ enemies: [{ enemy: 'dock_thug', count: 2 }], tactics: [shout(12), disable('jam'), aim] }),
  testScene({ enemies: [{ enemy: 'deck_striker', count: 3 }], tactics: [shout(12), call(12), aim] }),
  testScene(boarders),
  testScene({ enemies: [{ enemy: 'sump_ganger', count: 2 }], tactics: [shout(12), disable('dark'), aim, dress] }),
  testScene(riot),
  testScene(riot),
  testScene(boarders),
  testScene({ ...boarders, canFlee: false, flee: undefined }),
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

/** A fight played to its end, and the game as it stood before the fight began. */
export interface SeededFight extends CombatProgress {
  readonly start: GameState;
}

/** The deck-soldier fights the scene by the fixed plan from the seed, with every event of it; the companion along when asked. */
export const playFight = (story: Story, scene: CombatScene, seed: number, withTamsin: boolean): SeededFight => {
  const start = gameWith(
    story,
    {
      character: deckSoldier,
      equipment: { body: 'padded_coat', mainHand: 'arc_pistol' },
      inventory: [{ item: 'tonic_vial', quantity: 2 }],
      rng: { counter: 0, seed },
    },
    withTamsin,
  );
  let progress = startCombat(story, start, scene);
  const events = [...progress.events];
  for (let turn = 0; progress.result === null; turn += 1) {
    const result = performCombatAction(story, progress.state, chooseAction(progress.state, turn));
    if (!result.ok) throw new Error(`seed ${seed}: ${result.message}`);
    events.push(...result.events);
    progress = result;
  }
  return { ...progress, events, start };
};

/** The fight of the seed: its scene picked by the seed, the companion along on odd seeds. */
export const playSeededFight = (seed: number): SeededFight =>
  playFight(seededFightStory, scenes[seed % scenes.length] ?? testScene(), seed, seed % 2 === 1);
