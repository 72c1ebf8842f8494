import type { GameEvent } from '../rules/events';
import type { AttackRoll } from './attacks';
import type { CombatResult, Stance } from './combatState';

/*
 * The fight's events join the rules' table, so `GameEvent` stays one union tagged by `type`.
 * Combatants are named by display name, conditions by id, abilities by name and tactics by label.
 */
declare module '../rules/events' {
  interface GameEventFields {
    'combat-started': { readonly enemies: readonly string[] };
    'round-started': { readonly round: number };
    'attack-rolled': { readonly actor: string; readonly roll: AttackRoll; readonly target: string };
    'damage-dealt': {
      readonly actor: string;
      readonly amount: number;
      readonly remaining: number;
      readonly target: string;
    };
    healed: { readonly actor: string; readonly amount: number; readonly remaining: number; readonly target: string };
    'combatant-condition': {
      readonly actor: string;
      readonly applied: boolean;
      readonly condition: string;
      readonly target: string;
    };
    'ability-used': { readonly ability: string; readonly actor: string };
    defended: { readonly actor: string };
    'phase-triggered': { readonly name: string; readonly text: string };
    'combatant-defeated': { readonly name: string };
    'ally-downed': { readonly name: string };
    'tactic-rolled': { readonly actor: string; readonly label: string; readonly roll: AttackRoll };
    'morale-shaken': { readonly name: string };
    'enemy-disabled': { readonly name: string; readonly rounds: number };
    'turn-skipped': { readonly name: string };
    'advantage-gained': { readonly amount: number };
    'stance-ordered': { readonly ally: string; readonly stance: Stance };
    'combatant-fled': { readonly name: string };
    'combat-ended': { readonly result: CombatResult };
    'flee-attempted': { readonly natural: number; readonly success: boolean; readonly total: number };
  }
}

/** The name every damage over time is reported under. */
export const lingeringActor = 'Lingering effects';

// The fight's events hold their fields in record order with the tag last.

export const combatStartedEvent = (enemies: readonly string[]): GameEvent<'combat-started'> => ({
  enemies,
  type: 'combat-started',
});

export const roundStartedEvent = (round: number): GameEvent<'round-started'> => ({ round, type: 'round-started' });

export const attackRolledEvent = (actor: string, roll: AttackRoll, target: string): GameEvent<'attack-rolled'> => ({
  actor,
  roll,
  target,
  type: 'attack-rolled',
});

export const damageDealtEvent = (
  actor: string,
  amount: number,
  remaining: number,
  target: string,
): GameEvent<'damage-dealt'> => ({ actor, amount, remaining, target, type: 'damage-dealt' });

export const healedEvent = (actor: string, amount: number, remaining: number, target: string): GameEvent<'healed'> => ({
  actor,
  amount,
  remaining,
  target,
  type: 'healed',
});

export const combatantConditionEvent = (
  actor: string,
  applied: boolean,
  condition: string,
  target: string,
): GameEvent<'combatant-condition'> => ({ actor, applied, condition, target, type: 'combatant-condition' });

export const abilityUsedEvent = (ability: string, actor: string): GameEvent<'ability-used'> => ({
  ability,
  actor,
  type: 'ability-used',
});

export const defendedEvent = (actor: string): GameEvent<'defended'> => ({ actor, type: 'defended' });

export const phaseTriggeredEvent = (name: string, text: string): GameEvent<'phase-triggered'> => ({
  name,
  text,
  type: 'phase-triggered',
});

export const combatantDefeatedEvent = (name: string): GameEvent<'combatant-defeated'> => ({
  name,
  type: 'combatant-defeated',
});

export const allyDownedEvent = (name: string): GameEvent<'ally-downed'> => ({ name, type: 'ally-downed' });

export const tacticRolledEvent = (actor: string, label: string, roll: AttackRoll): GameEvent<'tactic-rolled'> => ({
  actor,
  label,
  roll,
  type: 'tactic-rolled',
});

export const moraleShakenEvent = (name: string): GameEvent<'morale-shaken'> => ({ name, type: 'morale-shaken' });

export const enemyDisabledEvent = (name: string, rounds: number): GameEvent<'enemy-disabled'> => ({
  name,
  rounds,
  type: 'enemy-disabled',
});

export const turnSkippedEvent = (name: string): GameEvent<'turn-skipped'> => ({ name, type: 'turn-skipped' });

export const advantageGainedEvent = (amount: number): GameEvent<'advantage-gained'> => ({
  amount,
  type: 'advantage-gained',
});

export const stanceOrderedEvent = (ally: string, stance: Stance): GameEvent<'stance-ordered'> => ({
  ally,
  stance,
  type: 'stance-ordered',
});

export const combatantFledEvent = (name: string): GameEvent<'combatant-fled'> => ({ name, type: 'combatant-fled' });

export const combatEndedEvent = (result: CombatResult): GameEvent<'combat-ended'> => ({
  result,
  type: 'combat-ended',
});

export const fleeAttemptedEvent = (natural: number, success: boolean, total: number): GameEvent<'flee-attempted'> => ({
  natural,
  success,
  total,
  type: 'flee-attempted',
});
