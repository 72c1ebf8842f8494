import { rollDie } from '../rules/randomDraws';
import type { RngState } from '../rules/rng';
import type { Ability } from '../story';
import type { EnemyInstance, FightState } from './combatState';
import type { Drawn } from './dice';

/** What a companion or an enemy will do on its turn; enemies choose their victim only when they strike. */
export type CombatIntent =
  | { readonly kind: 'attack'; readonly target: EnemyInstance | null }
  | { readonly kind: 'defend' }
  | { readonly kind: 'ability'; readonly ability: Ability; readonly target: EnemyInstance | null };

export type AbilityIntent = Extract<CombatIntent, { kind: 'ability' }>;

/** What a fighter will do, and the fight after any die that chose it. */
export interface ChosenIntent {
  readonly intent: CombatIntent;
  readonly state: FightState;
}

export const defendIntent: CombatIntent = { kind: 'defend' };

/** An intent chosen without a die. */
export const chosen = (state: FightState, intent: CombatIntent): ChosenIntent => ({ intent, state });

/** A scripted fighter without a script only attacks. */
export const scriptEntry = (script: readonly string[] | undefined, scriptIndex: number): string => {
  const steps = script ?? ['attack'];
  return steps[scriptIndex % steps.length] ?? 'attack';
};

/**
 * An aggressive fighter attacks on a 2 of a d2 and otherwise uses one of its abilities, each as
 * likely; with no ability to choose from it attacks without a draw. No ability means an attack.
 */
export const aggressivePick = (rng: RngState, abilities: readonly Ability[]): Drawn<Ability | undefined> => {
  if (abilities.length === 0) return { state: rng, value: undefined };
  const coin = rollDie(rng, 2);
  if (coin.value === 2) return { state: coin.state, value: undefined };
  const pick = rollDie(coin.state, abilities.length);
  return { state: pick.state, value: abilities[pick.value - 1] };
};
