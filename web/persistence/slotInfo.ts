import type { Story } from '../story';
import type { SaveEnvelope, SaveFailureReason, SavePlay, SaveSummary } from './saveEnvelope';
import type { SaveSlot } from './slotNames';

/** A backup that passes the save checks, as a menu offers it. */
export interface BackupInfo {
  readonly id: string;
  readonly savedAt: string;
  readonly seconds: number;
  readonly summary: SaveSummary;
}

/** What one slot holds: nothing, a usable save, or a damaged text with the backups that could replace it. */
export type SlotInfo =
  | { readonly status: 'empty'; readonly slot: SaveSlot }
  | { readonly status: 'ok'; readonly slot: SaveSlot; readonly save: SaveEnvelope }
  | {
      readonly status: 'damaged';
      readonly slot: SaveSlot;
      readonly reason: SaveFailureReason;
      readonly message: string;
      readonly backups: readonly BackupInfo[];
    };

/** One story with its eight slots in slot order. */
export interface LibraryEntry {
  readonly infos: readonly SlotInfo[];
  readonly story: Story;
}

export const backupInfo = (id: string, play: SavePlay, summary: SaveSummary): BackupInfo => ({
  id,
  savedAt: play.savedAt,
  seconds: play.seconds,
  summary,
});

export type UsableSlot = Extract<SlotInfo, { readonly status: 'ok' }>;
