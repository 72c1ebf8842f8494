import { describe, expect, it } from 'vitest';
import { minute, saveStory, savedText, snapshotAt } from '../testing/saveFixtures';
import { restoreBackup, validBackups } from './backups';
import { createMemoryStore } from './memoryStore';
import type { SaveStore, SlotKey } from './saveStore';

const key: SlotKey = { slot: 'autosave-3', storyId: saveStory.id };

// Stored re-indented, so a restore that wrote anything but the stored bytes would show.
const goodBackup = JSON.stringify(JSON.parse(await savedText(snapshotAt(minute(1)))), null, 1);

/** A slot that held a good save, then a save with a broken checksum, and now holds a damaged text. */
const damagedSlot = async (): Promise<SaveStore> => {
  const store = createMemoryStore();
  await store.write(key, goodBackup);
  await store.write(key, goodBackup.replace('"seconds": 42', '"seconds": 43'));
  await store.write(key, 'damaged');
  return store;
};

describe('restoreBackup', () => {
  it("writes the backup's text back byte for byte and keeps the damaged text as a backup", async () => {
    const store = await damagedSlot();
    expect(await restoreBackup(store, key, '1')).toBe(true);
    expect(await store.read(key)).toBe(goodBackup);
    expect((await store.backups(key))[0]).toEqual({ id: '3', text: 'damaged' });
  });

  it.each([
    ['a backup id that has rotated away', '9'],
    ['a backup that fails the checks', '2'],
  ])('refuses %s and writes nothing', async (_case, backupId) => {
    const store = await damagedSlot();
    expect(await restoreBackup(store, key, backupId)).toBe(false);
    expect(await store.read(key)).toBe('damaged');
    expect(await store.backups(key)).toHaveLength(2);
  });

  it('offers only the backups that open', async () => {
    expect((await validBackups(await damagedSlot(), key)).map((backup) => backup.id)).toEqual(['1']);
  });

  it("passes the store's errors on", async () => {
    const store: SaveStore = { ...createMemoryStore(), backups: () => Promise.reject(new Error('disk gone')) };
    await expect(restoreBackup(store, key, '1')).rejects.toThrow('disk gone');
  });
});
