// Small saves for the persistence tests: a story, a state in it, and texts built from them.
import { compactJson } from '../persistence/compactJson';
import { saveText, sealSave, type SaveSnapshot } from '../persistence/saveEnvelope';
import { sha256Hex } from '../persistence/sha256';
import type { GameState } from '../rules/gameState';
import type { Story } from '../story';
import { testState, testStory } from './rulesFixtures';

export const saveStory: Story = testStory({ id: 'quay-story' });

export const savedState = (overrides: Partial<GameState> = {}): GameState => testState(saveStory, overrides);

export const snapshotAt = (savedAt: string, state: GameState = savedState()): SaveSnapshot => ({
  play: { savedAt, seconds: 42 },
  state,
  story: { id: saveStory.id, version: saveStory.version },
});

export const savedText = async (snapshot: SaveSnapshot): Promise<string> => saveText(await sealSave(snapshot));

/** A time on the test day; the minute orders saves. */
export const minute = (n: number): string => `2031-05-04T10:${String(n).padStart(2, '0')}:00.000Z`;

type Json = Record<string, unknown>;

/** The stored text changed in place, with the checksum left as it was: what a careless hand edit does. */
export const editedText = (text: string, edit: (envelope: Json) => Json): string =>
  compactJson(edit(JSON.parse(text) as Json));

/** A changed save whose checksum is made to fit again, so only the later checks can catch it. */
export const resealedText = async (text: string, editPayload: (payload: Json) => Json): Promise<string> => {
  const envelope = JSON.parse(text) as Json;
  const payload = editPayload(envelope['payload'] as Json);
  return compactJson({ ...envelope, checksum: await sha256Hex(compactJson(payload)), payload });
};
