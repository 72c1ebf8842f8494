import { describe, expect, it } from 'vitest';
import { createMemoryStore } from './memoryStore';
import type { SlotKey } from './saveStore';

const slotA: SlotKey = { slot: 'slot-1', storyId: 'quay-story' };
const slotB: SlotKey = { slot: 'autosave-1', storyId: 'quay-story' };

describe('createMemoryStore', () => {
  it('keeps the three newest replaced texts of a slot, newest first', async () => {
    const store = createMemoryStore();
    for (const text of ['one', 'two', 'three', 'four', 'five']) await store.write(slotA, text);
    expect(await store.read(slotA)).toBe('five');
    expect(await store.backups(slotA)).toEqual([
      { id: '4', text: 'four' },
      { id: '3', text: 'three' },
      { id: '2', text: 'two' },
    ]);
  });

  it('counts backup ids across the whole store, and keeps slots and stories apart', async () => {
    const store = createMemoryStore();
    const otherStory: SlotKey = { ...slotA, storyId: 'other-story' };
    for (const key of [slotA, slotA, slotB, slotB, otherStory]) await store.write(key, key.slot);
    expect(await store.backups(slotA)).toEqual([{ id: '1', text: 'slot-1' }]);
    expect(await store.backups(slotB)).toEqual([{ id: '2', text: 'autosave-1' }]);
    expect(await store.backups(otherStory)).toEqual([]);
  });

  it('reads nothing from a slot or file never written', async () => {
    const store = createMemoryStore();
    expect(await store.read(slotA)).toBeUndefined();
    expect(await store.backups(slotA)).toEqual([]);
    expect(await store.readFile('archive.json')).toBeUndefined();
  });

  it('keeps game files by name', async () => {
    const store = createMemoryStore();
    await store.writeFile('settings.json', '{}');
    await store.writeFile('archive.json', '[1]');
    await store.writeFile('archive.json', '[2]');
    expect([await store.readFile('settings.json'), await store.readFile('archive.json')]).toEqual(['{}', '[2]']);
  });
});
