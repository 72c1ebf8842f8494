import { refusal } from '../rules/refusals';

/** Why a fight refused an action; the rules' own codes cover the pack items used in a fight. */
export type CombatResultCode =
  | 'not-in-combat'
  | 'damaged-fight'
  | 'target-needed'
  | 'unknown-target'
  | 'unknown-ability'
  | 'not-enough-focus'
  | 'cannot-flee'
  | 'unknown-tactic'
  | 'cannot-be-shaken'
  | 'already-disabled'
  | 'no-ally'
  | 'order-given'
  | 'order-refused'
  | 'cannot-surrender';

export const notInCombatRefusal = () => refusal('not-in-combat', 'there is no fight');

/** A saved fight is only checked for shape, so its turn can point anywhere; it is refused, never played. */
export const damagedFightRefusal = () => refusal('damaged-fight', 'the record of this fight is damaged');
export const targetNeededRefusal = () => refusal('target-needed', 'choose a target');

/** The id came from outside and is inserted as it was given. */
export const unknownTargetRefusal = (targetId: string) => refusal('unknown-target', `${targetId} is not a target`);
export const unknownAbilityRefusal = (abilityId: string) =>
  refusal('unknown-ability', `you have no ability ${abilityId}`);
export const notEnoughFocusRefusal = (abilityName: string, cost: number) =>
  refusal('not-enough-focus', `${abilityName} needs ${cost} focus`);
export const cannotFleeRefusal = () => refusal('cannot-flee', 'there is no way out of this fight');
export const unknownTacticRefusal = (tacticId: string) => refusal('unknown-tactic', `there is no tactic ${tacticId}`);
export const cannotBeShakenRefusal = (enemyName: string) =>
  refusal('cannot-be-shaken', `${enemyName} cannot be shaken`);
export const alreadyDisabledRefusal = (enemyName: string) =>
  refusal('already-disabled', `${enemyName} is already disabled`);
export const noAllyRefusal = () => refusal('no-ally', 'there is no one to give orders to');
export const orderGivenRefusal = () => refusal('order-given', 'you have already given an order this round');
export const orderRefusedRefusal = (companionName: string) =>
  refusal('order-refused', `${companionName} will not take your orders`);
export const cannotSurrenderRefusal = () => refusal('cannot-surrender', 'they will not accept a surrender');
