import { normaliseSettings, settingKeys, type Settings } from '../terminal/settings';
import { compactJson, isJsonObject, readJson } from './compactJson';
import {
  parseArchive,
  recordEnding,
  type ArchiveReading,
  type EndingRecord,
  type StoredEnding,
} from './endingsArchive';
import { archiveFileName, settingsFileName, type SaveStore } from './saveStore';

/** The browser-storage entry that held the settings before the settings file existed; only ever read. */
export const legacySettingsKey = 'talewright.settings';

/** Reads the legacy entry; a page where browser storage is missing or refused has none. */
export type LegacySettingsReader = () => string | undefined;

export const readLegacySettings: LegacySettingsReader = () => {
  try {
    return typeof localStorage === 'undefined' ? undefined : (localStorage.getItem(legacySettingsKey) ?? undefined);
  } catch {
    return undefined;
  }
};

export const readArchive = async (store: SaveStore): Promise<ArchiveReading> =>
  parseArchive(await store.readFile(archiveFileName));

/** A damaged archive is replaced by one holding only the new ending; the store keeps the old file as a backup. */
export const storeEnding = async (store: SaveStore, record: EndingRecord): Promise<StoredEnding> => {
  const { archive, damaged } = await readArchive(store);
  const recorded = recordEnding(archive, record);
  await store.writeFile(archiveFileName, compactJson(recorded.archive));
  return { archive: recorded.archive, damaged, isNew: recorded.isNew };
};

/** The settings file's text, its keys in the record's order whatever order the record was built in. */
export const settingsText = (settings: Settings): string =>
  compactJson(Object.fromEntries(settingKeys.map((key) => [key, settings[key]])));

/** The keys of a stored settings text; anything but a JSON object gives none. */
const storedSettings = (text: string): object | undefined => {
  const parsed = readJson(text);
  return parsed.ok && isJsonObject(parsed.value) ? parsed.value : undefined;
};

const readSettingsFile = async (store: SaveStore): Promise<string | undefined> => {
  try {
    return await store.readFile(settingsFileName);
  } catch {
    return undefined;
  }
};

/**
 * The settings to start with; reading them never fails the start. A bad file is not rewritten: it
 * stays until the player next changes a setting. Without a file, the legacy entry (or the defaults)
 * is written to the file at once; the start does not wait for the write, and its failure is no
 * reason to stop.
 */
export const loadSettings = async (
  store: SaveStore,
  reducedMotion: boolean,
  readLegacy: LegacySettingsReader = readLegacySettings,
): Promise<Settings> => {
  const fileText = await readSettingsFile(store);
  if (fileText !== undefined) return normaliseSettings(storedSettings(fileText), reducedMotion);
  const legacyText = readLegacy();
  const settings = normaliseSettings(legacyText === undefined ? undefined : storedSettings(legacyText), reducedMotion);
  void store.writeFile(settingsFileName, settingsText(settings)).catch(() => undefined);
  return settings;
};
