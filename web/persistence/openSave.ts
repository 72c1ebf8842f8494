import * as z from 'zod/mini';
import type { GameState } from '../rules/gameState';
import { attributeIds, genderIds, skillIds } from '../rules/words';
import { isJsonObject, memberJsonAsWritten, readJson } from './compactJson';
import { envelopePayload, type CheckedText, type SaveCheck, type SaveFailureReason } from './saveEnvelope';
import { migratePayload, saveFormat, type SaveFormat } from './saveFormat';
import { sha256Hex } from './sha256';

const envelopeSchema = z.strictObject({
  checksum: z.string(),
  payload: z.unknown(),
  schemaVersion: z.int().check(z.minimum(1)),
});

const plainObject = z.custom<object>(isJsonObject);
const nullOrObject = z.union([z.null(), plainObject]);
const numbersById = z.record(z.string(), z.number());
const numbersAt = (ids: readonly string[]) => z.looseObject(Object.fromEntries(ids.map((id) => [id, z.number()])));

/**
 * Only what the game reads straight away, and every number the rules later compute with, is checked. The
 * character's name and level feed the summary of every later save and its gender picks the pronouns of
 * every text; a number that is missing or is not one would turn into NaN at the next step of play (the
 * attributes into health and focus when a level-up ends), which the game saves as null and then refuses.
 * So a save that passes here can be played and saved again; the rest of the state, the running fight
 * included, is trusted to the checksum.
 */
const characterSchema = z.looseObject({
  attributes: numbersAt(attributeIds),
  gender: z.enum(genderIds),
  level: z.int(),
  name: z.string(),
  skills: numbersAt(skillIds),
});

const companionSchema = z.looseObject({ health: z.number(), level: z.number(), loyalty: z.number(), maxHealth: z.number() });
const stackSchema = z.looseObject({ quantity: z.number() });

const stateSchema = z.looseObject({
  // No rule leaves a chapter below 1, and the next chapter advance would pay for every chapter up from it.
  chapter: z.int().check(z.minimum(1)),
  character: characterSchema,
  combat: nullOrObject,
  companions: z.record(z.string(), companionSchema),
  conditions: z.array(z.looseObject({ remainingRounds: z.nullable(z.number()) })),
  counters: numbersById,
  equipment: plainObject,
  experience: z.number(),
  flags: plainObject,
  focus: z.number(),
  health: z.number(),
  inventory: z.array(stackSchema),
  journal: z.array(z.unknown()),
  levelUp: z.nullable(z.looseObject({ next: z.string() })),
  pending: z.array(stackSchema),
  relationships: numbersById,
  reputation: numbersById,
  rng: z.looseObject({ counter: z.number(), seed: z.number() }),
  sceneId: z.string(),
  scheduled: z.array(z.looseObject({ effects: z.array(z.unknown()), remainingScenes: z.number() })),
});

const payloadSchema = z.strictObject({
  play: z.strictObject({ savedAt: z.string(), seconds: z.number().check(z.minimum(0)) }),
  state: stateSchema,
  story: z.strictObject({ id: z.string(), version: z.int().check(z.minimum(1)) }),
  summary: z.strictObject({ chapter: z.int(), characterName: z.string(), level: z.int(), sceneId: z.string() }),
});

const failure = (reason: SaveFailureReason, message: string): SaveCheck => ({ ok: false, reason, message });

const notJson = failure('not-json', 'the file is not readable as JSON');
const badEnvelope = failure('bad-shape', 'the file is not shaped like a save');
const badContents = failure('bad-shape', "the save's contents are not what the game expects");
const newerFormat = failure('newer-format', 'this save is from a newer version of the game');
const badChecksum = failure('bad-checksum', 'the save does not match its checksum');
const noMigration = (version: number): SaveCheck =>
  failure('migration-failed', `no way to bring a version ${version} save up to date`);

/** The payload of a migrated save, checked and put in record order; the state is kept exactly as read. */
const checkPayload = async (payload: unknown, version: number, stored: CheckedText): Promise<SaveCheck> => {
  const checked = payloadSchema.safeParse(payload);
  if (!checked.success) return badContents;
  const { play, story, summary } = checked.data;
  // The schema's output would move the state's unknown keys to the end; the state stays as stored.
  const state = (payload as { readonly state: GameState }).state;
  return { ok: true, save: await envelopePayload({ play, state, story, summary }, version, stored) };
};

/**
 * Every stored save text passes these checks, in this order, before it is used; the first that fails
 * decides. The checksum is taken over the payload as parsed and serialised again, so a re-indented
 * save still opens while any change to its contents does not.
 */
export const openSave = async (text: string, format: SaveFormat = saveFormat): Promise<SaveCheck> => {
  const parsed = readJson(text);
  if (!parsed.ok) return notJson;
  const envelope = envelopeSchema.safeParse(parsed.value);
  if (!envelope.success) return badEnvelope;
  const { checksum, payload, schemaVersion } = envelope.data;
  if (schemaVersion > format.version) return newerFormat;
  const payloadText = memberJsonAsWritten(text, 'payload');
  if (payloadText === undefined || (await sha256Hex(payloadText)) !== checksum) return badChecksum;
  const migrated = migratePayload(payload, schemaVersion, format.version, format.migrations);
  if (!migrated.ok) return noMigration(migrated.version);
  return checkPayload(migrated.payload, format.version, { checksum, text: payloadText });
};
