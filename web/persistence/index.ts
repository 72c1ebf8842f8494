// Saves, backups, the endings archive, the settings file and the services that reach storage.
export { restoreBackup, validBackups } from './backups';
export { findShellBridge, type CommandBridge } from './commandBridge';
export { compactJson } from './compactJson';
export { createCommandStore } from './commandStore';
export {
  legacySettingsKey,
  loadSettings,
  readArchive,
  readLegacySettings,
  settingsText,
  storeEnding,
  type LegacySettingsReader,
} from './dataFiles';
export {
  archiveVersion,
  countEndings,
  emptyArchive,
  parseArchive,
  recordEnding,
  storyEndings,
  type Archive,
  type ArchiveEntry,
  type ArchiveReading,
  type EndingCount,
  type EndingRecord,
  type StoredEnding,
  type StoryEnding,
} from './endingsArchive';
export { checkSaveForStory, loadSlot, type LoadResult } from './loading';
export { createMemoryStore } from './memoryStore';
export { openSave } from './openSave';
export { reconcileSave, saveIncompatibility, type Reconciliation } from './reconciliation';
export {
  currentSchemaVersion,
  saveText,
  sealSave,
  type SaveCheck,
  type SaveEnvelope,
  type SaveFailureReason,
  type SavePayload,
  type SavePlay,
  type SaveSnapshot,
  type SaveStory,
  type SaveSummary,
} from './saveEnvelope';
export { migratePayload, saveFormat, type Migration, type PayloadMigration, type SaveFormat } from './saveFormat';
export {
  findContinueSave,
  hasSaves,
  newestAutosave,
  pickAutosaveSlot,
  readAllSlots,
  readSlot,
  writeAutosave,
  writeSave,
  type ContinueSave,
} from './saveSlots';
export {
  archiveFileName,
  settingsFileName,
  type GameFileName,
  type SaveBackup,
  type SaveStore,
  type SlotKey,
} from './saveStore';
export { createServices, getAppInfo, noSavesFolderMessage, type AppInfo, type Services } from './services';
export { sha256Hex } from './sha256';
export { encodeSlotArgument, parseSlotArgument, type SlotArgument } from './slotArgument';
export type { BackupInfo, LibraryEntry, SlotInfo, UsableSlot } from './slotInfo';
export {
  autosaveSlots,
  isAutosaveSlot,
  isSaveSlot,
  manualSlots,
  saveSlots,
  slotLabel,
  type AutosaveSlot,
  type ManualSlot,
  type SaveSlot,
} from './slotNames';
