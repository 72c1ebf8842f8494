import type { ManualSlot, SaveSlot } from '../persistence';
import type { GameState } from '../rules/gameState';
import type { Story } from '../story';
import type { Settings } from '../terminal/settings';

/**
 * A side effect queued by a reducer. Every field is a copy taken when it is queued, so the runner
 * never looks at the state again.
 */
export type AppEffect =
  | { readonly kind: 'autosave'; readonly seconds: number; readonly state: GameState; readonly story: Story }
  | { readonly kind: 'list-slots'; readonly storyId: string }
  | { readonly kind: 'load'; readonly slot: SaveSlot; readonly storyId: string }
  | { readonly kind: 'open-saves-folder' }
  | { readonly kind: 'record-ending'; readonly characterName: string; readonly endingId: string; readonly storyId: string }
  | { readonly kind: 'restore'; readonly backupId: string; readonly slot: SaveSlot; readonly storyId: string }
  | {
      readonly kind: 'save';
      readonly seconds: number;
      readonly slot: ManualSlot;
      readonly state: GameState;
      readonly story: Story;
    }
  | { readonly kind: 'save-settings'; readonly settings: Settings }
  | { readonly kind: 'scan' };

export type AppEffectKind = AppEffect['kind'];

/** How each effect is named when it fails: "Could not <phrase>: <message>". */
export const effectPhrases: Readonly<Record<AppEffectKind, string>> = {
  autosave: 'autosave',
  'list-slots': 'look at the save slots',
  load: 'load that game',
  'open-saves-folder': 'open the saves folder',
  'record-ending': 'record the ending in the Archive',
  restore: 'restore that copy',
  save: 'save the game',
  'save-settings': 'keep the settings',
  scan: 'look for saved games',
};
