import type { GameFileName, SaveBackup, SaveStore, SlotKey } from './saveStore';

/** A slot keeps as many previous texts as the shell does. */
const backupsKept = 3;

const slotPath = (key: SlotKey): string => `${key.storyId}/${key.slot}`;

/**
 * The store of a page without the shell: everything lasts until the page closes. Each method does
 * its whole work in one step of the script thread, so concurrent calls never interleave inside one.
 */
export const createMemoryStore = (): SaveStore => {
  const slots = new Map<string, string>();
  const backups = new Map<string, readonly SaveBackup[]>();
  const files = new Map<GameFileName, string>();
  // One counter for the whole store, so backup ids never repeat across slots.
  let backupCount = 0;

  const keepBackup = (path: string, text: string): void => {
    backupCount += 1;
    const backup: SaveBackup = { id: String(backupCount), text };
    backups.set(path, [backup, ...(backups.get(path) ?? [])].slice(0, backupsKept));
  };

  return {
    read: async (key) => slots.get(slotPath(key)),
    write: async (key, text) => {
      const path = slotPath(key);
      const previous = slots.get(path);
      if (previous !== undefined) keepBackup(path, previous);
      slots.set(path, text);
    },
    backups: async (key) => backups.get(slotPath(key)) ?? [],
    readFile: async (name) => files.get(name),
    writeFile: async (name, text) => {
      files.set(name, text);
    },
  };
};
