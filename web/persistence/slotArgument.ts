import { isSaveSlot, type SaveSlot } from './slotNames';

/** A story's slot, and for a restore one of its backups, as one menu argument. */
export interface SlotArgument {
  readonly backupId?: string | undefined;
  readonly slot: SaveSlot;
  readonly storyId: string;
}

// Neither story ids nor backup ids can hold the separator.
const separator = ':';

export const encodeSlotArgument = (argument: SlotArgument): string =>
  [argument.storyId, argument.slot, ...(argument.backupId === undefined ? [] : [argument.backupId])].join(separator);

/** Undefined unless the second piece is exactly a slot name; pieces after the third are ignored. */
export const parseSlotArgument = (text: string | undefined): SlotArgument | undefined => {
  const [storyId = '', slot = '', backupId] = (text ?? '').split(separator);
  return isSaveSlot(slot) ? { backupId, slot, storyId } : undefined;
};
