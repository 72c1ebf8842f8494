import { checkTier } from '../rules/checks';
import type { CheckTier } from '../rules/events';
import { rollDie } from '../rules/randomDraws';
import type { RngState } from '../rules/rng';
import type { Drawn } from './dice';

/** The sides of every attack and tactic roll. */
export const attackDie = 20;

export interface AttackRoll {
  /** A defence, or a tactic's difficulty. */
  readonly defence: number;
  readonly hit: boolean;
  readonly natural: number;
  readonly tier: CheckTier;
  readonly total: number;
}

/** A natural 20 always hits and a natural 1 always misses; a blow is critical only on `critSuccess`. */
export const attackRoll = (state: RngState, bonus: number, defence: number): Drawn<AttackRoll> => {
  const die = rollDie(state, attackDie);
  const total = die.value + bonus;
  const tier = checkTier(die.value, total, defence);
  return {
    state: die.state,
    value: { defence, hit: tier === 'success' || tier === 'critSuccess', natural: die.value, tier, total },
  };
};
