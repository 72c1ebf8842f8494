import type { RuleFailure } from './ruleResult';

/** Why a rule outside a fight refused an action; the fight rules add codes of their own. */
export type ResultCode =
  | import('../combat/combatRefusals').CombatResultCode
  | 'unknown-action'
  | 'unknown-scene'
  | 'automatic-loop'
  | 'no-such-choice'
  | 'choice-locked'
  | 'not-a-choice'
  | 'not-a-check'
  | 'not-a-combat'
  | 'outcome-unavailable'
  | 'fight-in-progress'
  | 'no-level-up'
  | 'level-up-pending'
  | 'story-ended'
  | 'at-maximum'
  | 'unknown-upgrade'
  | 'not-enough-experience'
  | 'unknown-item'
  | 'not-equippable'
  | 'not-carried'
  | 'wrong-slot'
  | 'pack-full'
  | 'slot-empty'
  | 'cannot-drop-key-item'
  | 'not-pending'
  | 'not-usable';

/** Messages are one lower-case clause without a final full stop; the screen adds "! " and ".". */
export const refusal = (code: ResultCode, message: string): RuleFailure => ({ ok: false, code, message });

/**
 * An action from a caller outside the game's own screens may name a type the rules do not know. The
 * parameter is `never` so that a switch calling this from its default must have handled every known
 * type: one left out reaches the default with a real type and fails the type check.
 */
export const unknownActionRefusal = (action: never) =>
  refusal('unknown-action', `there is no action ${String((action as { readonly type?: unknown }).type)}`);
export const unknownSceneRefusal = (sceneId: string) => refusal('unknown-scene', `there is no scene ${sceneId}`);
export const automaticLoopRefusal = () => refusal('automatic-loop', 'more than 200 automatic scenes in a row');
export const noSuchChoiceRefusal = (index: number) => refusal('no-such-choice', `there is no choice ${index}`);
export const choiceLockedRefusal = () => refusal('choice-locked', 'that choice is not available');
export const notAChoiceRefusal = () => refusal('not-a-choice', 'this scene has no choices');
export const notACheckRefusal = () => refusal('not-a-check', 'this scene has no check to roll');
export const notACombatRefusal = () => refusal('not-a-combat', 'this scene is not a fight');
export const outcomeUnavailableRefusal = (result: string) =>
  refusal('outcome-unavailable', `this fight has no ${result} outcome`);
/** A running fight is decided by playing it; its result cannot be declared from outside. */
export const fightInProgressRefusal = () => refusal('fight-in-progress', 'the fight is still going on');
export const noLevelUpRefusal = () => refusal('no-level-up', 'there is no level-up to spend on');
export const levelUpPendingRefusal = () => refusal('level-up-pending', 'finish levelling up first');
export const storyEndedRefusal = () => refusal('story-ended', 'the story has finished');
export const atMaximumRefusal = (id: string) => refusal('at-maximum', `${id} cannot be raised any further`);
export const unknownUpgradeRefusal = (kind: string, id: string) =>
  refusal('unknown-upgrade', `there is no ${kind} ${id}`);
export const notEnoughExperienceRefusal = (id: string, cost: number) =>
  refusal('not-enough-experience', `${id} costs ${cost} experience`);
export const unknownItemRefusal = (itemId: string) => refusal('unknown-item', `there is no item ${itemId}`);
export const notEquippableRefusal = (itemName: string) => refusal('not-equippable', `${itemName} cannot be equipped`);

/** Equip names the item by its display name; drop and use name it by id, since the story may not know it. */
export const notCarriedRefusal = (itemLabel: string) => refusal('not-carried', `${itemLabel} is not in the pack`);
export const wrongSlotRefusal = (itemName: string) => refusal('wrong-slot', `${itemName} does not fit there`);
export const noRoomForSwapRefusal = () => refusal('pack-full', 'there is no room in the pack for the swap');
export const packFullRefusal = () => refusal('pack-full', 'there is no room in the pack');
export const slotEmptyRefusal = (slot: string) => refusal('slot-empty', `nothing is equipped in the ${slot} slot`);

/** The pack screen's answer to a slot name that is no equipment slot at all. */
export const unknownSlotRefusal = (name: string) => refusal('slot-empty', `there is no ${name} slot`);
export const cannotDropKeyItemRefusal = (itemName: string) =>
  refusal('cannot-drop-key-item', `${itemName} must be kept`);
export const notPendingRefusal = (itemId: string) =>
  refusal('not-pending', `${itemId} is not waiting to be picked up`);
export const notUsableRefusal = (itemId: string) => refusal('not-usable', `${itemId} cannot be used`);
