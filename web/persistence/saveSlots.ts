import type { Story } from '../story';
import { validBackups } from './backups';
import { openSave } from './openSave';
import { saveText, sealSave, type SaveEnvelope, type SaveSnapshot } from './saveEnvelope';
import type { SaveStore, SlotKey } from './saveStore';
import type { LibraryEntry, SlotInfo, UsableSlot } from './slotInfo';
import { isAutosaveSlot, saveSlots, type SaveSlot } from './slotNames';

/** A damaged slot is reported with what could replace it, never deleted or rewritten. */
export const readSlot = async (store: SaveStore, key: SlotKey): Promise<SlotInfo> => {
  const text = await store.read(key);
  if (text === undefined) return { status: 'empty', slot: key.slot };
  const check = await openSave(text);
  if (check.ok) return { status: 'ok', slot: key.slot, save: check.save };
  const backups = await validBackups(store, key);
  return { status: 'damaged', slot: key.slot, reason: check.reason, message: check.message, backups };
};

/** All eight slots read together and listed in slot order. */
export const readAllSlots = (store: SaveStore, storyId: string): Promise<readonly SlotInfo[]> =>
  Promise.all(saveSlots.map((slot) => readSlot(store, { slot, storyId })));

const usableAutosaves = (infos: readonly SlotInfo[]): readonly UsableSlot[] =>
  infos.filter((info): info is UsableSlot => info.status === 'ok' && isAutosaveSlot(info.slot));

const savedAt = (info: UsableSlot): string => info.save.payload.play.savedAt;

/** The first of the infos by the ordering; between equals the earlier one. */
const firstBy = <T>(items: readonly T[], before: (candidate: T, best: T) => boolean): T | undefined =>
  items.reduce<T | undefined>((best, item) => (best === undefined || before(item, best) ? item : best), undefined);

/**
 * An empty autosave slot first, then a damaged one (its text survives as a backup), then the one
 * saved longest ago. The timestamps have one fixed form, so text order is time order.
 */
export const pickAutosaveSlot = (infos: readonly SlotInfo[]): SaveSlot => {
  const autosaves = infos.filter((info) => isAutosaveSlot(info.slot));
  const pick =
    autosaves.find((info) => info.status === 'empty') ??
    autosaves.find((info) => info.status === 'damaged') ??
    firstBy(usableAutosaves(autosaves), (candidate, best) => savedAt(candidate) < savedAt(best));
  return pick?.slot ?? 'autosave-1';
};

export const newestAutosave = (infos: readonly SlotInfo[]): UsableSlot | undefined =>
  firstBy(usableAutosaves(infos), (candidate, best) => savedAt(candidate) > savedAt(best));

/** Seals the snapshot and writes it over whatever the slot held; the store keeps the old text as a backup. */
export const writeSave = async (store: SaveStore, slot: SaveSlot, snapshot: SaveSnapshot): Promise<SaveEnvelope> => {
  const envelope = await sealSave(snapshot);
  await store.write({ slot, storyId: snapshot.story.id }, saveText(envelope));
  return envelope;
};

/** Every autosave reads and checks all slots first, so the rotation follows what is really stored. */
export const writeAutosave = async (store: SaveStore, snapshot: SaveSnapshot): Promise<SaveSlot> => {
  const slot = pickAutosaveSlot(await readAllSlots(store, snapshot.story.id));
  await writeSave(store, slot, snapshot);
  return slot;
};

export interface ContinueSave {
  readonly info: UsableSlot;
  readonly story: Story;
}

/** The newest usable autosave over all stories; manual and damaged slots never count. */
export const findContinueSave = (entries: readonly LibraryEntry[]): ContinueSave | undefined =>
  firstBy(
    entries.flatMap((entry) => {
      const info = newestAutosave(entry.infos);
      return info === undefined ? [] : [{ info, story: entry.story }];
    }),
    (candidate, best) => savedAt(candidate.info) > savedAt(best.info),
  );

/** A damaged slot counts: it can still be restored from the load menu. */
export const hasSaves = (entries: readonly LibraryEntry[]): boolean =>
  entries.some((entry) => entry.infos.some((info) => info.status !== 'empty'));
