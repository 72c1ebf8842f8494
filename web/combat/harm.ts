import { ownEntry, withEntry } from '../rules/idMap';
import type { Story } from '../story';
import { allyDownedEvent, combatantDefeatedEvent, damageDealtEvent } from './combatEvents';
import {
  type CombatAlly,
  companionHealth,
  type EnemyInstance,
  type FightChange,
  fightChange,
  type FightState,
  thenFight,
  withEnemy,
} from './combatState';
import { triggerPhases } from './phases';

/** An amount of health taken or restored, and who caused it, by display name. */
export interface DealtAmount {
  readonly actor: string;
  readonly amount: number;
}

/** Events report the damage actually taken, which is less than the amount when less health was left. */
const afterDamage = (health: number, amount: number): number => Math.max(0, health - amount);

/** A beaten enemy fires no phases; one still standing may fire several. */
export const harmEnemy = (
  story: Story,
  state: FightState,
  { actor, amount }: DealtAmount,
  enemy: EnemyInstance,
): FightChange => {
  const health = afterDamage(enemy.health, amount);
  const dealt = fightChange(state, [damageDealtEvent(actor, enemy.health - health, health, enemy.name)]);
  if (health === 0) {
    return thenFight(dealt, (current) =>
      fightChange(withEnemy(current, { ...enemy, health, status: 'defeated' }), [combatantDefeatedEvent(enemy.name)]),
    );
  }
  const wounded = { ...enemy, health };
  return thenFight(dealt, (current) => triggerPhases(story, withEnemy(current, wounded), wounded));
};

/** The companion's health lives in its companion state; without an entry there is nothing to store. */
export const withCompanionHealth = (state: FightState, ally: CombatAlly, health: number): FightState => {
  const companion = ownEntry(state.companions, ally.id);
  if (companion === undefined) return state;
  return { ...state, companions: withEntry(state.companions, ally.id, { ...companion, health }) };
};

export const harmAlly = (state: FightState, ally: CombatAlly, { actor, amount }: DealtAmount): FightChange => {
  const before = companionHealth(state, ally);
  const health = afterDamage(before, amount);
  return fightChange(withCompanionHealth(state, ally, health), [
    damageDealtEvent(actor, before - health, health, ally.name),
    ...(health === 0 ? [allyDownedEvent(ally.name)] : []),
  ]);
};

/** Reported by the fight's own event, never as a health change; 0 health ends the fight at the next check. */
export const harmPlayer = (state: FightState, { actor, amount }: DealtAmount): FightChange => {
  const health = afterDamage(state.health, amount);
  const name = state.character.name;
  return fightChange({ ...state, health }, [damageDealtEvent(actor, state.health - health, health, name)]);
};
