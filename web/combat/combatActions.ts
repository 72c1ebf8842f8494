import type { GameEvent } from '../rules/events';
import type { RuleFailure } from '../rules/ruleResult';
import type { CombatResult, FightChange, FightState, Stance } from './combatState';

/** What the player chooses in a fight; targets are enemy instance ids. */
export type CombatAction =
  | { readonly type: 'attack'; readonly target?: string }
  | { readonly type: 'power'; readonly ability: string; readonly target?: string }
  | { readonly type: 'item'; readonly item: string }
  | { readonly type: 'flee' }
  | { readonly type: 'tactic'; readonly tactic: string; readonly target?: string }
  | { readonly type: 'order'; readonly stance: Stance; readonly target?: string }
  | { readonly type: 'defend' }
  | { readonly type: 'surrender' };

export type CombatActionType = CombatAction['type'];

/** The fields of one kind of action. */
export type ActionFields<T extends CombatActionType> = Omit<Extract<CombatAction, { type: T }>, 'type'>;

export interface CombatActionSuccess {
  readonly ok: true;
  /** False only for an order: the player acts again. */
  readonly endsTurn: boolean;
  readonly events: readonly GameEvent[];
  /** Set when the action itself ends the fight: a successful escape or a surrender. */
  readonly result: CombatResult | null;
  readonly state: FightState;
}

/** A refusal changes nothing: no die is drawn and no turn passes. */
export type CombatActionResult = CombatActionSuccess | RuleFailure;

export const turnTaken = (change: FightChange, result: CombatResult | null = null): CombatActionSuccess => ({
  ok: true,
  endsTurn: true,
  events: change.events,
  result,
  state: change.state,
});
