import { combatRules } from '../rules/rulesConstants';

/** Health against its maximum; every share is compared by cross-multiplying, never as a fraction. */
export interface HealthShare {
  readonly health: number;
  readonly maxHealth: number;
}

/**
 * Whether the share is below the whole-number percent. Products of integers are exact where a
 * quotient is not: 29 of 100 must not read as below 29 percent.
 */
export const isBelowPercent = ({ health, maxHealth }: HealthShare, percent: number): boolean =>
  health * 100 < percent * maxHealth;

/** Exactly half is not wounded. */
export const isWounded = (share: HealthShare): boolean => isBelowPercent(share, combatRules.woundedPercent);

/** Whether the first share is strictly the lower of the two. */
export const isLowerShare = (first: HealthShare, second: HealthShare): boolean =>
  first.health * second.maxHealth < second.health * first.maxHealth;

/** The one with the lowest share; on equal shares the earlier in the list. */
export const lowestShare = <T extends HealthShare>(candidates: readonly T[]): T | undefined =>
  candidates.reduce<T | undefined>(
    (lowest, candidate) => (lowest === undefined || isLowerShare(candidate, lowest) ? candidate : lowest),
    undefined,
  );
