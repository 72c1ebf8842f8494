import { openSave } from './openSave';
import type { SaveBackup, SaveStore, SlotKey } from './saveStore';
import { backupInfo, type BackupInfo } from './slotInfo';

const checkedBackup = async (backup: SaveBackup): Promise<BackupInfo | undefined> => {
  const check = await openSave(backup.text);
  return check.ok ? backupInfo(backup.id, check.save.payload.play, check.save.payload.summary) : undefined;
};

/** The slot's backups that would open, in the store's order; one that fails is simply not offered. */
export const validBackups = async (store: SaveStore, key: SlotKey): Promise<readonly BackupInfo[]> => {
  const checked = await Promise.all((await store.backups(key)).map(checkedBackup));
  return checked.filter((info) => info !== undefined);
};

/**
 * Puts a backup's text back into its slot, byte for byte, so it keeps its own checksum and time.
 * The store is asked again because the backup offered may have rotated away or changed since; a
 * backup that is gone or no longer opens is refused and nothing is written.
 */
export const restoreBackup = async (store: SaveStore, key: SlotKey, backupId: string): Promise<boolean> => {
  const backup = (await store.backups(key)).find((candidate) => candidate.id === backupId);
  if (backup === undefined || !(await openSave(backup.text)).ok) return false;
  await store.write(key, backup.text);
  return true;
};
