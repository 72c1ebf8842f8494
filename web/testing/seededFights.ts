// The carried story's fights, each played to its end from a seed by one fixed plan, for the fight
// benchmark and for the test that pins their results.
import type { CombatAction } from '../combat/combatActions';
import { liveAlly } from '../combat/combatState';
import { startCombat } from '../combat/setup';
import { type CombatProgress, performCombatAction } from '../combat/turnLoop';
import type { GameState } from '../rules/gameState';
import { createGameState } from '../rules/newGame';
import { createRng } from '../rules/rng';
import type { CombatScene, Story } from '../story';
import { allScenes, carriedStory } from './carriedStoryFixture';
import { withCompanionInParty } from './fightFixtures';
import { recommendedCharacter } from './recommendedCharacter';

export const seededFightStory = carriedStory();

/** The story's fights in the order it tells them. */
const fights = allScenes(seededFightStory).flatMap(({ scene }) => (scene.type === 'combat' ? [scene] : []));

/**
 * A new game of a deck-soldier of the ship-born on the recommended build, with two tonics bought for the
 * road. She comes to each fight worn, at 22 health and 10 focus, short of a new game's full measure, so
 * that the tonics and the odd lost fight come into the pinned results.
 */
const wornDeckSoldier = (story: Story): GameState => {
  const choices = { backgroundId: 'deck_soldier', gender: 'female', name: 'Mara', originId: 'ship_born' } as const;
  const game = createGameState(story, recommendedCharacter(story, choices), 0);
  return { ...game, focus: 10, health: 22, inventory: [...game.inventory, { item: 'tonic_vial', quantity: 2 }] };
};

const deckSoldier = wornDeckSoldier(seededFightStory);

/** The deck-soldier's new game from the seed, her companion along when asked. */
export const deckSoldierGame = (seed: number, withTamsin: boolean): GameState => {
  const game = { ...deckSoldier, rng: createRng(seed) };
  return withTamsin ? withCompanionInParty(game, 'tamsin_rook') : game;
};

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

/** The scene fought from the game given by the fixed plan, with every event of it. */
export const playFight = (story: Story, scene: CombatScene, start: GameState): SeededFight => {
  let progress = startCombat(story, start, scene);
  const events = [...progress.events];
  for (let turn = 0; progress.result === null; turn += 1) {
    const result = performCombatAction(story, progress.state, chooseAction(progress.state, turn));
    if (!result.ok) throw new Error(`seed ${start.rng.seed}: ${result.message}`);
    events.push(...result.events);
    progress = result;
  }
  return { ...progress, events, start };
};

/** The fight of the seed: the story's fights taken in turn, the companion along on odd seeds. */
export const playSeededFight = (seed: number): SeededFight => {
  const scene = fights[seed % fights.length];
  if (scene === undefined) throw new Error('the carried story has no fight');
  return playFight(seededFightStory, scene, deckSoldierGame(seed, seed % 2 === 1));
};
