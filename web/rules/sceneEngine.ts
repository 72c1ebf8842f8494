import {
  type CombatAction,
  combatOutcome,
  combatOutcomeOrLoss,
  type CombatResult,
  performCombatAction,
} from '../combat';
import {
  type CheckScene,
  type ChoiceScene,
  type CombatScene,
  findScene,
  type Outcome,
  type Scene,
  type Story,
} from '../story';
import { checkModifiers, rollCheck } from './checks';
import { checkRolledEvent, type CheckTier } from './events';
import { spendExperience, type Upgrade } from './experience';
import type { Character, GameState } from './gameState';
import { createGameState } from './newGame';
import {
  choiceLockedRefusal,
  fightInProgressRefusal,
  levelUpPendingRefusal,
  noLevelUpRefusal,
  noSuchChoiceRefusal,
  notAChoiceRefusal,
  notACheckRefusal,
  notACombatRefusal,
  outcomeUnavailableRefusal,
  storyEndedRefusal,
  unknownActionRefusal,
  unknownSceneRefusal,
} from './refusals';
import { meetsRequirement } from './requirements';
import { type RuleResult, ruleSuccess } from './ruleResult';
import { afterEvents, takeOutcome, walkScenes } from './sceneWalk';

/** One thing the player does; `choose` indexes the scene's full list of choices, hidden ones included. */
export type GameAction =
  | { readonly type: 'choose'; readonly index: number }
  | { readonly type: 'roll' }
  | { readonly type: 'combat'; readonly action: CombatAction }
  | { readonly type: 'resolve-combat'; readonly result: CombatResult }
  | { readonly type: 'spend'; readonly spend: Upgrade }
  | { readonly type: 'finish-level-up' };

export type GameActionType = GameAction['type'];

type LevelUpAction = Extract<GameAction, { readonly type: 'spend' | 'finish-level-up' }>;
type SceneAction = Exclude<GameAction, LevelUpAction>;

const isLevelUpAction = (action: GameAction): action is LevelUpAction =>
  action.type === 'spend' || action.type === 'finish-level-up';

/** A new play-through, walked from the start scene; the start chapter is that scene's, so nothing pauses. */
export const startGame = (story: Story, character: Character, seed: number): RuleResult => {
  const state = createGameState(story, character, seed);
  return walkScenes(story, state, state.sceneId);
};

/** Spending and finishing are the only actions of the level-up pause, and only of it. */
const levelUpAction = (story: Story, state: GameState, action: LevelUpAction): RuleResult => {
  if (state.levelUp === null) return noLevelUpRefusal();
  if (action.type === 'spend') return spendExperience(state, action.spend);
  return walkScenes(story, { ...state, levelUp: null }, state.levelUp.next);
};

/** A locked choice is refused whether or not the screen hides it. */
const choose = (story: Story, state: GameState, scene: ChoiceScene, index: number): RuleResult => {
  const choice = Number.isInteger(index) && index >= 0 ? scene.choices[index] : undefined;
  if (choice === undefined) return noSuchChoiceRefusal(index);
  if (choice.requires !== undefined && !meetsRequirement(state, choice.requires)) return choiceLockedRefusal();
  return takeOutcome(story, state, { effects: choice.effects, next: choice.next });
};

/** A critical result the scene has no outcome for falls back to the plain one. */
const tierOutcome = (scene: CheckScene, tier: CheckTier): Outcome => {
  switch (tier) {
    case 'critSuccess':
      return scene.critSuccess ?? scene.success;
    case 'success':
      return scene.success;
    case 'failure':
      return scene.failure;
    case 'critFailure':
      return scene.critFailure ?? scene.failure;
  }
};

/** The die is kept only when the walk after it is accepted; a refusal discards it with everything else. */
const rollCheckScene = (story: Story, state: GameState, scene: CheckScene): RuleResult => {
  const modifiers = checkModifiers(story, state, scene.skill);
  const roll = rollCheck(state.character, { dc: scene.dc, modifiers, skill: scene.skill }, state.rng);
  const { natural, tier, total } = roll.value;
  const rolled = checkRolledEvent(scene.dc, natural, scene.skill, tier, total);
  return afterEvents([rolled], takeOutcome(story, { ...state, rng: roll.state }, tierOutcome(scene, tier)));
};

/** A fight that goes on waits for the next action; one that ended walks on from its outcome. */
const fightAction = (story: Story, state: GameState, scene: CombatScene, action: CombatAction): RuleResult => {
  const turn = performCombatAction(story, state, action);
  if (!turn.ok) return turn;
  if (turn.result === null) return ruleSuccess(turn.state, turn.events);
  return afterEvents(turn.events, takeOutcome(story, turn.state, combatOutcomeOrLoss(scene, turn.result)));
};

/**
 * Declares the result of a fight scene that has no fight running, such as one in a state given from
 * outside. A running fight is refused: declaring its result would skip it and its end-of-fight rules.
 */
const resolveFight = (story: Story, state: GameState, scene: CombatScene, result: CombatResult): RuleResult => {
  if (state.combat !== null) return fightInProgressRefusal();
  const outcome = combatOutcome(scene, result);
  if (outcome === undefined) return outcomeUnavailableRefusal(result);
  return takeOutcome(story, state, outcome);
};

const sceneAction = (story: Story, state: GameState, scene: Scene, action: SceneAction): RuleResult => {
  switch (action.type) {
    case 'choose':
      return scene.type === 'scene' ? choose(story, state, scene, action.index) : notAChoiceRefusal();
    case 'roll':
      return scene.type === 'check' ? rollCheckScene(story, state, scene) : notACheckRefusal();
    case 'combat':
      return scene.type === 'combat' ? fightAction(story, state, scene, action.action) : notACombatRefusal();
    case 'resolve-combat':
      return scene.type === 'combat' ? resolveFight(story, state, scene, action.result) : notACombatRefusal();
    default:
      return unknownActionRefusal(action);
  }
};

/**
 * Carries out one player action and walks on until the story waits for the player again. A refused
 * action returns no state, so nothing of it takes effect.
 */
export const act = (story: Story, state: GameState, action: GameAction): RuleResult => {
  if (isLevelUpAction(action)) return levelUpAction(story, state, action);
  if (state.levelUp !== null) return levelUpPendingRefusal();
  const location = findScene(story, state.sceneId);
  if (location === undefined) return unknownSceneRefusal(state.sceneId);
  if (location.scene.type === 'ending') return storyEndedRefusal();
  return sceneAction(story, state, location.scene, action);
};
