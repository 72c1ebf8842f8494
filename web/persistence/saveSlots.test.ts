import { describe, expect, it, vi } from 'vitest';
import { minute, saveStory, savedText, snapshotAt } from '../testing/saveFixtures';
import { createMemoryStore } from './memoryStore';
import { openSave } from './openSave';
import { sealSave } from './saveEnvelope';
import {
  findContinueSave,
  hasSaves,
  newestAutosave,
  pickAutosaveSlot,
  readAllSlots,
  readSlot,
  writeAutosave,
  writeSave,
} from './saveSlots';
import type { SaveStore, SlotKey } from './saveStore';
import { sha256Hex } from './sha256';
import type { LibraryEntry, SlotInfo } from './slotInfo';
import { autosaveSlots, saveSlots, type SaveSlot } from './slotNames';

// Counted, so that a test can tell how often a save is hashed.
vi.mock(import('./sha256'), async (importOriginal) => {
  const real = await importOriginal();
  return { sha256Hex: vi.fn(real.sha256Hex) };
});

const envelopes = new Map(
  await Promise.all([1, 2, 3, 4, 5, 6].map(async (n) => [n, await sealSave(snapshotAt(minute(n)))] as const)),
);

/** Slot infos from a compact picture: a minute for a usable save, 'x' for damaged, '-' for empty. */
const infos = (picture: Partial<Record<SaveSlot, number | 'x' | '-'>>): SlotInfo[] =>
  Object.entries(picture).map(([name, state]): SlotInfo => {
    const slot = name as SaveSlot;
    if (state === '-') return { status: 'empty', slot };
    if (state === 'x') return { status: 'damaged', slot, reason: 'not-json', message: 'm', backups: [] };
    const save = envelopes.get(state ?? 0);
    if (save === undefined) throw new Error(`no envelope at minute ${state}`);
    return { status: 'ok', slot, save };
  });

const auto = (minutes: readonly (number | 'x' | '-')[], manual: number | '-' = '-') =>
  infos({
    ...Object.fromEntries(minutes.map((state, index) => [`autosave-${index + 1}`, state])),
    'slot-1': manual,
  });

const key = (slot: SaveSlot): SlotKey => ({ slot, storyId: saveStory.id });

describe('pickAutosaveSlot', () => {
  it.each<[string, SlotInfo[], SaveSlot]>([
    ['the oldest of five usable autosaves', auto([5, 3, 4, 1, 2]), 'autosave-4'],
    ['the lower slot between two equally old', auto([3, 1, 1, 4, 5]), 'autosave-2'],
    ['an empty slot before a damaged one', auto(['x', 2, '-', 3, 4]), 'autosave-3'],
    ['the first damaged slot when none is empty', auto([1, 'x', 2, 'x', 3]), 'autosave-2'],
    ['an autosave, even when a manual save is older', auto([5, 3, 4, 6, 2], 1), 'autosave-5'],
    ['autosave-1 when no autosave slot is listed', infos({ 'slot-1': 1 }), 'autosave-1'],
  ])('picks %s', (_case, slotInfos, slot) => {
    expect(pickAutosaveSlot(slotInfos)).toBe(slot);
  });
});

describe('newestAutosave', () => {
  it.each<[string, SlotInfo[], SaveSlot | undefined]>([
    ['the newest usable autosave', auto([2, 'x', 4, '-', 3]), 'autosave-3'],
    ['the lower slot between two equally new', auto([2, 4, 4, '-', 3]), 'autosave-2'],
    ['no manual save, however new', auto([2, '-', '-', '-', '-'], 6), 'autosave-1'],
    ['nothing when no autosave is usable', auto(['x', '-', '-', '-', '-'], 6), undefined],
  ])('gives %s', (_case, slotInfos, slot) => {
    expect(newestAutosave(slotInfos)?.slot).toBe(slot);
  });
});

describe('findContinueSave and hasSaves', () => {
  const otherStory = { ...saveStory, id: 'other-story' };
  const entry = (slotInfos: SlotInfo[], story = saveStory): LibraryEntry => ({ infos: slotInfos, story });

  it.each<[string, LibraryEntry[], string | undefined, SaveSlot | undefined]>([
    ['the newest autosave of all', [entry(auto([2, 3])), entry(auto([5, 1]), otherStory)], 'other-story', 'autosave-1'],
    ['the earlier story between equals', [entry(auto([4])), entry(auto([4]), otherStory)], 'quay-story', 'autosave-1'],
    ['no newer manual save', [entry(auto([2])), entry(auto(['-'], 6), otherStory)], 'quay-story', 'autosave-1'],
    ['nothing when only damaged and manual saves exist', [entry(auto(['x'], 3))], undefined, undefined],
  ])('continues %s', (_case, entries, storyId, slot) => {
    const found = findContinueSave(entries);
    expect([found?.story.id, found?.info.slot]).toEqual([storyId, slot]);
  });

  it.each<[string, LibraryEntry[], boolean]>([
    ['no stories', [], false],
    ['only empty slots', [entry(auto(['-', '-'], '-'))], false],
    ['a damaged slot', [entry(auto(['-'])), entry(auto(['x']), otherStory)], true],
    ['a manual save', [entry(auto(['-'], 1))], true],
  ])('with %s has saves: %s', (_case, entries, expected) => {
    expect(hasSaves(entries)).toBe(expected);
  });
});

describe('reading and writing slots', () => {
  it('reads an empty slot, a usable save and a damaged text with its usable backups', async () => {
    const store = createMemoryStore();
    const saved = await writeSave(store, 'slot-2', snapshotAt(minute(1)));
    await store.write(key('slot-3'), await savedText(snapshotAt(minute(2))));
    await store.write(key('slot-3'), 'also broken');
    await store.write(key('slot-3'), 'broken');
    expect(await readSlot(store, key('slot-1'))).toEqual({ status: 'empty', slot: 'slot-1' });
    expect(await readSlot(store, key('slot-2'))).toEqual({ status: 'ok', slot: 'slot-2', save: saved });
    expect(await readSlot(store, key('slot-3'))).toEqual({
      status: 'damaged',
      slot: 'slot-3',
      reason: 'not-json',
      message: 'the file is not readable as JSON',
      backups: [{ id: '1', savedAt: minute(2), seconds: 42, summary: saved.payload.summary }],
    });
  });

  it('lists a damaged slot without backups with an empty list', async () => {
    const store = createMemoryStore();
    await store.write(key('slot-1'), '{}');
    expect(await readSlot(store, key('slot-1'))).toMatchObject({ status: 'damaged', backups: [] });
  });

  it('writes a save that opens as the envelope it returned', async () => {
    const store = createMemoryStore();
    const envelope = await writeSave(store, 'slot-1', snapshotAt(minute(1)));
    expect(await openSave((await store.read(key('slot-1'))) ?? '')).toEqual({ ok: true, save: envelope });
  });

  it('reads all eight slots in slot order', async () => {
    const store = createMemoryStore();
    await writeSave(store, 'slot-3', snapshotAt(minute(1)));
    await store.write(key('autosave-2'), 'broken');
    const slotInfos = await readAllSlots(store, saveStory.id);
    expect(slotInfos.map((info) => `${info.slot} ${info.status}`)).toEqual(
      saveSlots.map((slot) => `${slot} ${{ 'autosave-2': 'damaged', 'slot-3': 'ok' }[slot as string] ?? 'empty'}`),
    );
  });

  it('rotates autosaves through the five slots, then over the oldest', async () => {
    const store = createMemoryStore();
    const written: SaveSlot[] = [];
    for (const n of [1, 2, 3, 4, 5, 6, 7]) written.push(await writeAutosave(store, snapshotAt(minute(n))));
    expect(written).toEqual([...autosaveSlots, 'autosave-1', 'autosave-2']);
    expect(await store.backups(key('autosave-1'))).toHaveLength(1);
  });

  it('hashes each stored save once per autosave, and the new save once', async () => {
    const store = createMemoryStore();
    for (const n of [1, 2, 3]) await writeAutosave(store, snapshotAt(minute(n)));
    await writeSave(store, 'slot-1', snapshotAt(minute(4)));
    await store.write(key('slot-2'), 'broken');
    vi.mocked(sha256Hex).mockClear();
    await writeAutosave(store, snapshotAt(minute(5)));
    expect(vi.mocked(sha256Hex)).toHaveBeenCalledTimes(5);
  });

  it("passes the store's errors on", async () => {
    const failing: SaveStore = { ...createMemoryStore(), read: () => Promise.reject(new Error('disk gone')) };
    await expect(readAllSlots(failing, saveStory.id)).rejects.toThrow('disk gone');
    await expect(writeAutosave(failing, snapshotAt(minute(1)))).rejects.toThrow('disk gone');
  });
});
