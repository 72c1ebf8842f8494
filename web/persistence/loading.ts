import type { GameState } from '../rules/gameState';
import type { Story } from '../story';
import { reconcileSave } from './reconciliation';
import type { SaveEnvelope } from './saveEnvelope';
import type { SaveStore } from './saveStore';
import { readSlot } from './saveSlots';
import type { BackupInfo } from './slotInfo';
import type { SaveSlot } from './slotNames';

/** What loading one slot for one story gives. */
export type LoadResult =
  | { readonly kind: 'empty' }
  | { readonly kind: 'damaged'; readonly backups: readonly BackupInfo[]; readonly message: string }
  | { readonly kind: 'incompatible'; readonly reason: string }
  | {
      readonly kind: 'loaded';
      readonly notes: readonly string[];
      readonly save: SaveEnvelope;
      /** The state to resume, reconciled with the installed story when the save's version differs. */
      readonly state: GameState;
    };

/**
 * A save of the story's own version loads as it is; any other version, older or newer, is reconciled
 * with the story installed now.
 */
export const checkSaveForStory = (story: Story, save: SaveEnvelope): LoadResult => {
  const { payload } = save;
  if (payload.story.id !== story.id) return { kind: 'incompatible', reason: 'this save belongs to a different story' };
  if (payload.story.version === story.version) return { kind: 'loaded', notes: [], save, state: payload.state };
  const reconciled = reconcileSave(story, payload.state);
  return reconciled.ok
    ? { kind: 'loaded', notes: reconciled.notes, save, state: reconciled.state }
    : { kind: 'incompatible', reason: reconciled.reason };
};

export const loadSlot = async (store: SaveStore, story: Story, slot: SaveSlot): Promise<LoadResult> => {
  const info = await readSlot(store, { slot, storyId: story.id });
  switch (info.status) {
    case 'empty':
      return { kind: 'empty' };
    case 'damaged':
      return { kind: 'damaged', backups: info.backups, message: info.message };
    case 'ok':
      return checkSaveForStory(story, info.save);
  }
};
