// Whole games of random play for the tests of any story: what the player may do in a state, what the game
// must refuse there, and a walker that plays one game of such actions on dice of its own. A refusal the
// walker did not ask for, or the wrong code for one it did, stops the game with an error naming the action.
import { activeEnemies, type CombatAction, type EnemyInstance, liveAlly } from '../combat';
import type { GameEvent } from '../rules/events';
import { upgradeOptions } from '../rules/experience';
import type { Character, GameState } from '../rules/gameState';
import { ownEntry } from '../rules/idMap';
import { rollDie } from '../rules/randomDraws';
import type { ResultCode } from '../rules/refusals';
import { meetsRequirement } from '../rules/requirements';
import type { RngState } from '../rules/rng';
import type { RuleResult, RuleSuccess } from '../rules/ruleResult';
import { combatRules } from '../rules/rulesConstants';
import { act, type GameAction, startGame } from '../rules/sceneEngine';
import { type Choice, findScene, type Scene, type Story, type Tactic } from '../story';
import { deepFreeze } from './rulesFixtures';

export const choose = (index: number): GameAction => ({ type: 'choose', index });
export const roll: GameAction = { type: 'roll' };
export const finish: GameAction = { type: 'finish-level-up' };
export const fight = (action: CombatAction): GameAction => ({ type: 'combat', action });

/**
 * The accepted result, frozen so that a later rule that writes to it throws; a refusal is a fault of
 * the play, so it stops the test with its code.
 */
export const accepted = (result: RuleResult): RuleSuccess => {
  if (!result.ok) throw new Error(`refused: ${result.code} ${result.message}`);
  return deepFreeze(result);
};

export const sceneOf = (story: Story, state: GameState): Scene => {
  const location = findScene(story, state.sceneId);
  if (location === undefined) throw new Error(`the game stands at no scene: ${state.sceneId}`);
  return location.scene;
};

/** Whether the choice can be taken now; locked choices are offered to the walker only as refusals. */
const isOpen = (state: GameState, { requires }: Choice): boolean =>
  requires === undefined || meetsRequirement(state, requires);

/** A shake needs an enemy that can break, a disabling one not yet disabled; the rest take no target. */
const tacticActions = (tactic: Tactic, enemies: readonly EnemyInstance[]): readonly CombatAction[] => {
  const untargeted: CombatAction = { type: 'tactic', tactic: tactic.id };
  const aimedAt = (enemy: EnemyInstance): CombatAction => ({ type: 'tactic', tactic: tactic.id, target: enemy.id });
  switch (tactic.effect) {
    case 'grantAdvantage':
    case 'healAlly':
      return [untargeted];
    case 'lowerMorale':
      return enemies.filter(({ definition }) => definition.moraleBelowPercent !== undefined).map(aimedAt);
    case 'disableEnemy':
      return enemies.filter(({ disabledRounds }) => disabledRounds === 0).map(aimedAt);
  }
};

/** Every fight action the player may take at this moment, none of which the fight may refuse. */
const fightActions = (story: Story, state: GameState): readonly GameAction[] => {
  const { combat } = state;
  if (combat === null) return [];
  const enemies = activeEnemies(combat);
  const targets = enemies.map(({ id }) => id);
  const ally = liveAlly(state);
  const loyalty = ally === undefined ? undefined : ownEntry(state.companions, ally.id)?.loyalty;
  const loyal = loyalty !== undefined && loyalty >= combatRules.refuseOrdersBelow;
  const actions: CombatAction[] = [
    ...targets.map((target): CombatAction => ({ type: 'attack', target })),
    { type: 'defend' },
    ...(combat.canFlee ? [{ type: 'flee' } as const] : []),
    ...(combat.canSurrender ? [{ type: 'surrender' } as const] : []),
    ...state.character.abilities
      .filter(({ focusCost }) => state.focus >= focusCost)
      .flatMap(({ id: ability }) => targets.map((target): CombatAction => ({ type: 'power', ability, target }))),
    ...state.inventory
      .filter(({ item }) => story.items.some((record) => record.id === item && record.consumable !== undefined))
      .map(({ item }): CombatAction => ({ type: 'item', item })),
    ...combat.tactics.flatMap((tactic) => tacticActions(tactic, enemies)),
    ...(loyal && !combat.orderGiven
      ? [
          { type: 'order', stance: 'protect' } as const,
          { type: 'order', stance: 'holdBack' } as const,
          ...targets.map((target): CombatAction => ({ type: 'order', stance: 'focusFire', target })),
        ]
      : []),
  ];
  return actions.map(fight);
};

/** The actions the game must accept in this state. */
export const legalActions = (story: Story, state: GameState): readonly GameAction[] => {
  if (state.levelUp !== null) {
    const affordable = upgradeOptions(state).filter(({ cost }) => cost <= state.experience);
    return [finish, ...affordable.map(({ id, kind }): GameAction => ({ type: 'spend', spend: { id, kind } }))];
  }
  const scene = sceneOf(story, state);
  switch (scene.type) {
    case 'scene':
      return scene.choices.flatMap((choice, index) => (isOpen(state, choice) ? [choose(index)] : []));
    case 'check':
      return [roll];
    case 'combat':
      return fightActions(story, state);
    default:
      return [];
  }
};

/** Actions the game must refuse in this state, with the code it must give. */
export const refusedActions = (story: Story, state: GameState): readonly (readonly [GameAction, ResultCode])[] => {
  if (state.levelUp !== null) return [[roll, 'level-up-pending'], [choose(0), 'level-up-pending']];
  const scene = sceneOf(story, state);
  const everywhere = [[finish, 'no-level-up'] as const];
  switch (scene.type) {
    case 'scene':
      return [
        ...everywhere,
        [roll, 'not-a-check'],
        [{ type: 'resolve-combat', result: 'win' }, 'not-a-combat'],
        [choose(scene.choices.length), 'no-such-choice'],
        ...scene.choices.flatMap((choice, index) =>
          isOpen(state, choice) ? [] : [[choose(index), 'choice-locked'] as const],
        ),
      ];
    case 'check':
      return [...everywhere, [choose(0), 'not-a-choice']];
    case 'combat':
      return [...everywhere, [roll, 'not-a-check'], [{ type: 'resolve-combat', result: 'win' }, 'fight-in-progress']];
    default:
      return [];
  }
};

export type Pick = <T>(options: readonly T[]) => T;

/** The walker's own dice, apart from the game's, so its choices never disturb the game's sequence. */
export const walker = (seed: number): Pick => {
  let rng: RngState = { counter: 0, seed };
  return <T>(options: readonly T[]): T => {
    const draw = rollDie(rng, options.length);
    rng = draw.state;
    const option = options[draw.value - 1];
    if (option === undefined) throw new Error('nothing to pick from');
    return option;
  };
};

/** How the walker picks its next accepted action; uniform among them unless a test steers it. */
export type ActionPicker = (state: GameState, actions: readonly GameAction[], pick: Pick) => GameAction;

export const uniformly: ActionPicker = (_state, actions, pick) => pick(actions);

export interface RandomPlayOptions {
  readonly actionLimit?: number;
  readonly pickAction?: ActionPicker;
  /** Where the play stops short of an ending. */
  readonly until?: (state: GameState) => boolean;
}

export interface RandomGame {
  readonly played: readonly GameEvent[];
  readonly state: GameState;
}

/** Asks for the refusal and stops the game unless the game gives exactly the code it must. */
const expectRefusal = (story: Story, state: GameState, [action, code]: readonly [GameAction, ResultCode]) => {
  const result = act(story, state, action);
  const given = result.ok ? 'accepted' : result.code;
  if (given !== code) throw new Error(`${JSON.stringify(action)} at ${state.sceneId}: ${given}, not ${code}`);
};

/** Plays a legal action and stops the game, naming the action and the scene, if the game refuses it. */
const expectAccepted = (story: Story, state: GameState, action: GameAction): RuleSuccess => {
  const result = act(story, state, action);
  if (result.ok) return deepFreeze(result);
  throw new Error(`${JSON.stringify(action)} at ${state.sceneId}: refused ${result.code} ${result.message}`);
};

/**
 * Plays legal actions from `state`, now and then asking for a refusal, until an ending, the stop the
 * options name or the action limit.
 */
export const playRandomly = (
  story: Story,
  state: GameState,
  pick: Pick,
  { actionLimit = 400, pickAction = uniformly, until = () => false }: RandomPlayOptions = {},
): RandomGame => {
  const played: GameEvent[] = [];
  let current = state;
  for (let actions = 0; actions < actionLimit; actions += 1) {
    if (sceneOf(story, current).type === 'ending' || until(current)) break;
    const refused = refusedActions(story, current);
    const askForRefusal = refused.length > 0 && pick([true, false, false, false]);
    if (askForRefusal) {
      expectRefusal(story, current, pick(refused));
    } else {
      const result = expectAccepted(story, current, pickAction(current, legalActions(story, current), pick));
      played.push(...result.events);
      current = result.state;
    }
  }
  return { played, state: current };
};

/** A new game played randomly; the game's dice come from `seed`, and so do the walker's, on a sequence of their own. */
export const randomGame = (
  story: Story,
  character: Character,
  seed: number,
  options: RandomPlayOptions = {},
): RandomGame => {
  try {
    const started = accepted(startGame(story, character, seed));
    const rest = playRandomly(story, started.state, walker(seed), options);
    return { played: [...started.events, ...rest.played], state: rest.state };
  } catch (fault) {
    throw new Error(`game of seed ${seed}: ${fault instanceof Error ? fault.message : String(fault)}`);
  }
};
