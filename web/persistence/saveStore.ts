import type { SaveSlot } from './slotNames';

/** One story's one save slot; also the argument object of the slot commands. */
export interface SlotKey {
  readonly slot: SaveSlot;
  readonly storyId: string;
}

/** A previous text of a slot; the id is the store's own and orders nothing on the page. */
export interface SaveBackup {
  readonly id: string;
  readonly text: string;
}

export const archiveFileName = 'archive.json';
export const settingsFileName = 'settings.json';

/** The only two files besides saves that the game keeps. */
export type GameFileName = typeof archiveFileName | typeof settingsFileName;

/**
 * Where saves, their backups and the game files live. Every method may reject; the error's message
 * is the text shown to the player. A missing slot or file reads as undefined, never as an error.
 */
export interface SaveStore {
  readonly read: (key: SlotKey) => Promise<string | undefined>;
  /** The text the slot held before, if any, becomes its newest backup. */
  readonly write: (key: SlotKey, text: string) => Promise<void>;
  /** Newest first. */
  readonly backups: (key: SlotKey) => Promise<readonly SaveBackup[]>;
  readonly readFile: (name: GameFileName) => Promise<string | undefined>;
  readonly writeFile: (name: GameFileName, text: string) => Promise<void>;
}
