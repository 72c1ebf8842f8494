import type { RuleFailure } from '../rules/ruleResult';
import { targetNeededRefusal, unknownTargetRefusal } from './combatRefusals';
import type { EnemyInstance, FightState } from './combatState';
import { findEnemy } from './combatState';

export type TargetedEnemy = { readonly ok: true; readonly enemy: EnemyInstance } | RuleFailure;

/** Every action aimed at an enemy resolves it this way before anything else happens. */
export const targetEnemy = (state: FightState, targetId: string | undefined): TargetedEnemy => {
  if (targetId === undefined) return targetNeededRefusal();
  const enemy = findEnemy(state, targetId);
  if (enemy?.status !== 'active') return unknownTargetRefusal(targetId);
  return { ok: true, enemy };
};
