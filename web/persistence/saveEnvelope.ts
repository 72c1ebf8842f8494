import type { GameState } from '../rules/gameState';
import { compactJson } from './compactJson';
import { sha256Hex } from './sha256';

/** When the save was made (an ISO-8601 UTC text with milliseconds) and the play clock then. */
export interface SavePlay {
  readonly savedAt: string;
  readonly seconds: number;
}

/** The story a save was made with, by id and content version. */
export interface SaveStory {
  readonly id: string;
  readonly version: number;
}

/** What menus show of a save without reading its state. */
export interface SaveSummary {
  readonly chapter: number;
  readonly characterName: string;
  readonly level: number;
  readonly sceneId: string;
}

/** The checksummed part of a save; the key order is part of the format. */
export interface SavePayload {
  readonly play: SavePlay;
  readonly state: GameState;
  readonly story: SaveStory;
  readonly summary: SaveSummary;
}

/** A save as stored: its text is the compact serialisation of this record. */
export interface SaveEnvelope {
  readonly checksum: string;
  readonly payload: SavePayload;
  readonly schemaVersion: number;
}

/** What is sealed into a save; the summary is taken from the state. */
export interface SaveSnapshot {
  readonly play: SavePlay;
  readonly state: GameState;
  readonly story: SaveStory;
}

export type SaveFailureReason = 'not-json' | 'bad-shape' | 'newer-format' | 'bad-checksum' | 'migration-failed';

/** The verdict on a stored text: a usable envelope, or why it cannot be used. */
export type SaveCheck =
  | { readonly ok: true; readonly save: SaveEnvelope }
  | { readonly ok: false; readonly reason: SaveFailureReason; readonly message: string };

export const currentSchemaVersion = 1;

export const summariseState = (state: GameState): SaveSummary => ({
  chapter: state.chapter,
  characterName: state.character.name,
  level: state.character.level,
  sceneId: state.sceneId,
});

/** A serialisation whose checksum is already known, so that it need not be hashed again. */
export interface CheckedText {
  readonly checksum: string;
  readonly text: string;
}

/**
 * The envelope of a payload with the checksum of its serialisation. A save that was just checked
 * usually serialises to the very text it was checked over, and then keeps that checksum.
 */
export const envelopePayload = async (
  payload: SavePayload,
  schemaVersion: number,
  checked?: CheckedText,
): Promise<SaveEnvelope> => {
  const text = compactJson(payload);
  return {
    checksum: text === checked?.text ? checked.checksum : await sha256Hex(text),
    payload,
    schemaVersion,
  };
};

export const sealSave = (snapshot: SaveSnapshot): Promise<SaveEnvelope> =>
  envelopePayload(
    {
      play: { savedAt: snapshot.play.savedAt, seconds: snapshot.play.seconds },
      state: snapshot.state,
      story: { id: snapshot.story.id, version: snapshot.story.version },
      summary: summariseState(snapshot.state),
    },
    currentSchemaVersion,
  );

/** The stored text; it holds the payload's serialisation unchanged, so the checksum covers it exactly. */
export const saveText = (envelope: SaveEnvelope): string => compactJson(envelope);
