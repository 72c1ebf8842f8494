import type { Archive, LibraryEntry, LoadResult, ManualSlot, SaveSlot } from '../persistence';
import type { GameState } from '../rules/gameState';
import type { Story } from '../story';
import type { TerminalBuffer } from '../terminal/buffer';
import type { Settings } from '../terminal/settings';
import type { InputWidget } from '../terminal/widgets';
import type { AppEffect } from './appEffects';
import type { CreationDraft, CreationStep } from './creationDraft';
import type { GameMenu, MenuValue } from './menuValue';

/** What the player is doing. */
export type Mode =
  | { readonly kind: 'title' }
  | { readonly kind: 'creation'; readonly draft: CreationDraft; readonly step: CreationStep }
  | {
      readonly kind: 'playing';
      /** The presentation key of the view last introduced; empty right after a start or a load. */
      readonly presented: string;
      readonly state: GameState;
      readonly story: Story;
    };

export type PlayingMode = Extract<Mode, { readonly kind: 'playing' }>;
export type CreationMode = Extract<Mode, { readonly kind: 'creation' }>;

/**
 * A screen opened over play. It keeps the widget and menus it covered, and for the pack the game
 * state it was opened with, so closing it can tell whether the game changed meanwhile.
 */
export interface Overlay {
  readonly saved: { readonly input: InputWidget<MenuValue>; readonly menuStack: readonly GameMenu[] };
  readonly state: GameState | null;
}

/** The page's whole state; replaced whole by every message, never changed in place. */
export interface AppState {
  readonly archive: Archive;
  /** Queued side effects, oldest first; the container takes them out after every message. */
  readonly effects: readonly AppEffect[];
  readonly input: InputWidget<MenuValue>;
  readonly library: readonly LibraryEntry[];
  /** The parents of the menu shown now, the nearest last. */
  readonly menuStack: readonly GameMenu[];
  readonly mode: Mode;
  readonly overlay: Overlay | null;
  readonly playSeconds: number;
  readonly settings: Settings;
  readonly terminal: TerminalBuffer;
}

/** What start-up hands the reducers that need it. */
export interface Deps {
  readonly createSeed: () => number;
  readonly stories: readonly Story[];
}

/** One input of the top reducer. */
export type AppMessage =
  | { readonly type: 'key'; readonly key: string }
  | { readonly type: 'tick'; readonly characters: number }
  | { readonly type: 'second' }
  | {
      readonly type: 'scanned';
      readonly archive: Archive;
      readonly archiveDamaged: boolean;
      readonly library: readonly LibraryEntry[];
    }
  | {
      readonly type: 'archived';
      readonly archive: Archive;
      readonly damaged: boolean;
      readonly isNew: boolean;
      readonly storyId: string;
    }
  | { readonly type: 'loaded'; readonly result: LoadResult; readonly slot: SaveSlot; readonly storyId: string }
  | { readonly type: 'slots'; readonly saves: LibraryEntry }
  | { readonly type: 'saved'; readonly slot: ManualSlot }
  | { readonly type: 'failed'; readonly message: string };

export type ResultMessage = Exclude<AppMessage, { readonly type: 'key' | 'tick' }>;

export function isPlaying(mode: Mode): mode is PlayingMode {
  return mode.kind === 'playing';
}
