// Saves, backups, the endings archive, the settings file and the services that reach storage.
export type { Archive, ArchiveEntry, ArchiveReading, EndingCount, EndingRecord, StoredEnding, StoryEnding } from './archive';
export { archiveVersion, emptyArchive } from './archive';
export { findShellBridge, type CommandBridge } from './commandBridge';
export { compactJson } from './compactJson';
export { createCommandStore } from './commandStore';
export type { LoadResult, Reconciliation } from './loadResult';
export { createMemoryStore } from './memoryStore';
export {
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
export type { BackupInfo, LibraryEntry, SlotInfo } from './slotInfo';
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
