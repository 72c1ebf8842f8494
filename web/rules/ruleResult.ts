import type { GameEvent } from './events';
import type { GameState } from './gameState';
import type { ResultCode } from './refusals';

/** An accepted step of play: the new state and what happened on the way, in order. */
export interface RuleSuccess {
  readonly ok: true;
  readonly state: GameState;
  readonly events: readonly GameEvent[];
}

/** A refusal carries no state: the caller keeps the one it had and nothing of the action takes effect. */
export interface RuleFailure {
  readonly ok: false;
  readonly code: ResultCode;
  readonly message: string;
}

export type RuleResult = RuleSuccess | RuleFailure;

/** The internal step of the rules; it can never be a refusal. */
export interface StateChange {
  readonly state: GameState;
  readonly events: readonly GameEvent[];
}

export const stateChange = (state: GameState, events: readonly GameEvent[] = []): StateChange => ({ state, events });

export const ruleSuccess = (state: GameState, events: readonly GameEvent[] = []): RuleSuccess => ({
  ok: true,
  state,
  events,
});

/** Both lists of events in order; event lists are never changed, so an empty one adds nothing to copy. */
export const joinEvents = (first: readonly GameEvent[], second: readonly GameEvent[]): readonly GameEvent[] => {
  if (second.length === 0) return first;
  return first.length === 0 ? second : [...first, ...second];
};

/** Runs the next step on the state the previous one left, keeping both steps' events in order. */
export const thenChange = (first: StateChange, next: (state: GameState) => StateChange): StateChange => {
  const second = next(first.state);
  return stateChange(second.state, joinEvents(first.events, second.events));
};
