import { characterMaxima } from '../rules/derivedStats';
import { healedEvent } from './combatEvents';
import {
  type CombatAlly,
  companionHealth,
  companionMaxHealth,
  type EnemyInstance,
  type FightChange,
  fightChange,
  type FightState,
  withEnemy,
} from './combatState';
import { type DealtAmount, withCompanionHealth } from './harm';

/**
 * Healing stops at the maximum and never lowers health: a rolled total below 0 heals nothing, and a
 * health already above its maximum stays where it is.
 */
const afterHealing = (health: number, maximum: number, amount: number): number =>
  Math.max(health, Math.min(maximum, health + Math.max(0, amount)));

/** Every healing is reported, even one that restored nothing. */
export const healPlayer = (state: FightState, { actor, amount }: DealtAmount): FightChange => {
  const health = afterHealing(state.health, characterMaxima(state.character).health, amount);
  const name = state.character.name;
  return fightChange({ ...state, health }, [healedEvent(actor, health - state.health, health, name)]);
};

export const healAlly = (state: FightState, ally: CombatAlly, { actor, amount }: DealtAmount): FightChange => {
  const before = companionHealth(state, ally);
  const health = afterHealing(before, companionMaxHealth(state, ally), amount);
  const healed = withCompanionHealth(state, ally, health);
  return fightChange(healed, [healedEvent(actor, health - before, health, ally.name)]);
};

/** Healing never fires a phase again, nor undoes one. */
export const healEnemy = (state: FightState, enemy: EnemyInstance, { actor, amount }: DealtAmount): FightChange => {
  const health = afterHealing(enemy.health, enemy.maxHealth, amount);
  const healed = withEnemy(state, { ...enemy, health });
  return fightChange(healed, [healedEvent(actor, health - enemy.health, health, enemy.name)]);
};
