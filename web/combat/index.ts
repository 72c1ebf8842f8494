// The fight as the scene engine and the screen use it.
export type { AttackRoll } from './attacks';
export { type CombatAction, type CombatActionType } from './combatActions';
export type { CombatResultCode } from './combatRefusals';
export {
  activeEnemies,
  allyMaxFocus,
  companionHealth,
  companionMaxHealth,
  liveAlly,
  stanceWords,
  type CombatAlly,
  type CombatResult,
  type CombatState,
  type EnemyInstance,
  type EnemyStatus,
  type FightState,
  type Stance,
  type TurnEntry,
} from './combatState';
export { playerDefence } from './combatants';
export { combatOutcome, combatOutcomeOrLoss, startCombat } from './setup';
export { performCombatAction, type CombatProgress, type CombatTurnResult } from './turnLoop';
