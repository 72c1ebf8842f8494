import type { GameState } from '../rules/gameState';
import type { SaveEnvelope } from './saveEnvelope';
import type { BackupInfo } from './slotInfo';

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

/** A state carried into another version of its story, or why it cannot be. */
export type Reconciliation =
  | { readonly ok: true; readonly notes: readonly string[]; readonly state: GameState }
  | { readonly ok: false; readonly reason: string };
