import { combatOutcomeOrLoss, startCombat } from '../combat';
import {
  type BranchScene,
  type CombatScene,
  findScene,
  type Outcome,
  type Scene,
  type SceneLocation,
  type Story,
  type StoryEffect,
} from '../story';
import { advanceChapter } from './chapterAdvance';
import { applyEffects, tickScheduledEffects } from './effects';
import { type GameEvent, narrationEvent, storyEndedEvent } from './events';
import type { GameState } from './gameState';
import { meetsRequirement } from './requirements';
import { automaticLoopRefusal, unknownSceneRefusal } from './refusals';
import { type RuleResult, ruleSuccess, stateChange, type StateChange, thenChange } from './ruleResult';
import { renderText } from './templating';

/** Scene entries one walk may make before it is taken for a loop. */
export const walkLimit = 200;

/** What a scene did by itself, and the scene to go on to; no target means the walk stops here. */
export interface SceneStep {
  readonly events: readonly GameEvent[];
  readonly state: GameState;
  readonly target: string | undefined;
}

/** A text and the effects that follow it, as outcomes and event scenes carry them. */
interface NarratedEffects {
  readonly effects: readonly StoryEffect[];
  readonly text?: string | undefined;
}

/**
 * The text is rendered before the effects run, so a flag the same effects set does not yet show in
 * it.
 */
const narrateThenApply = (story: Story, state: GameState, sceneId: string, step: NarratedEffects): StateChange => {
  const narration = step.text === undefined ? [] : [narrationEvent(sceneId, renderText(story, state, step.text))];
  return thenChange(stateChange(state, narration), (current) => applyEffects(story, current, step.effects));
};

const stepTo = ({ events, state }: StateChange, target: string | undefined): SceneStep => ({ events, state, target });

const branchTarget = (state: GameState, scene: BranchScene): string =>
  scene.routes.find((route) => meetsRequirement(state, route.when))?.next ?? scene.otherwise;

/**
 * Starts the fight. One decided before the player's first turn is over already, so its outcome is
 * taken at once, narrated under the fight's scene with the state the fight left. No fight screen
 * will show such a fight's own text, so it is narrated first: otherwise the player would be struck
 * down by enemies the story never introduced.
 */
const fightStep = (story: Story, state: GameState, scene: CombatScene): SceneStep => {
  const fight = startCombat(story, state, scene);
  if (fight.result === null) return stepTo(stateChange(fight.state, fight.events), undefined);
  const opening = narrationEvent(scene.id, renderText(story, state, scene.text));
  const started = stateChange(fight.state, [opening, ...fight.events]);
  const outcome = combatOutcomeOrLoss(scene, fight.result);
  return stepTo(
    thenChange(started, (current) => narrateThenApply(story, current, scene.id, outcome)),
    outcome.next,
  );
};

/** What a scene does by itself once entered. Choice and check scenes wait for the player. */
export const resolveSceneStep = (story: Story, state: GameState, scene: Scene): SceneStep => {
  switch (scene.type) {
    case 'event':
      return stepTo(narrateThenApply(story, state, scene.id, scene), scene.next);
    case 'branch':
      return stepTo(stateChange(state), branchTarget(state, scene));
    case 'ending':
      return stepTo(stateChange(state, [storyEndedEvent(scene.endingId, scene.kind, scene.title)]), undefined);
    case 'combat':
      return fightStep(story, state, scene);
    case 'scene':
    case 'check':
      return stepTo(stateChange(state), undefined);
  }
};

/** Delayed effects that fall due come before the scene's own entry effects. */
export const enterScene = (story: Story, state: GameState, { scene }: SceneLocation): StateChange =>
  thenChange(tickScheduledEffects(story, { ...state, sceneId: scene.id }), (current) =>
    applyEffects(story, current, scene.onEnter),
  );

/**
 * Walks from the scene `sceneId` through every scene that needs no input. A scene of a later chapter
 * is not entered: the walk pauses for the level-up there and the state keeps the scene it came from.
 * Any refusal discards the whole walk.
 */
export const walkScenes = (story: Story, state: GameState, sceneId: string): RuleResult => {
  let walked = stateChange(state);
  let target = sceneId;
  for (let entries = 0; entries < walkLimit; entries += 1) {
    const location = findScene(story, target);
    if (location === undefined) return unknownSceneRefusal(target);
    const advanced = advanceChapter(story, walked.state, location.chapter.number);
    if (advanced.state.chapter !== walked.state.chapter) {
      return ruleSuccess({ ...advanced.state, levelUp: { next: target } }, [...walked.events, ...advanced.events]);
    }
    const entered = thenChange(walked, (current) => enterScene(story, current, location));
    const step = resolveSceneStep(story, entered.state, location.scene);
    walked = stateChange(step.state, [...entered.events, ...step.events]);
    if (step.target === undefined) return ruleSuccess(walked.state, walked.events);
    target = step.target;
  }
  return automaticLoopRefusal();
};

/** The events of an earlier step in front of an accepted result; a refusal discards them with the rest. */
export const afterEvents = (events: readonly GameEvent[], result: RuleResult): RuleResult =>
  result.ok ? ruleSuccess(result.state, [...events, ...result.events]) : result;

/** Narrates the outcome's text under the scene the player is in, applies its effects and walks on. */
export const takeOutcome = (story: Story, state: GameState, outcome: Outcome): RuleResult => {
  const applied = narrateThenApply(story, state, state.sceneId, outcome);
  return afterEvents(applied.events, walkScenes(story, applied.state, outcome.next));
};
