export const autosaveSlots = ['autosave-1', 'autosave-2', 'autosave-3', 'autosave-4', 'autosave-5'] as const;
export const manualSlots = ['slot-1', 'slot-2', 'slot-3'] as const;

/** Every slot of a story, in the order slots are read and listed. */
export const saveSlots = [...autosaveSlots, ...manualSlots] as const;

export type AutosaveSlot = (typeof autosaveSlots)[number];
export type ManualSlot = (typeof manualSlots)[number];
export type SaveSlot = (typeof saveSlots)[number];

export const isSaveSlot = (text: string): text is SaveSlot => saveSlots.some((slot) => slot === text);

export const isAutosaveSlot = (slot: string): boolean => slot.startsWith('autosave');

/** "Autosave 2" for `autosave-2`, "Slot 3" for `slot-3`. */
export const slotLabel = (slot: string): string =>
  `${isAutosaveSlot(slot) ? 'Autosave' : 'Slot'} ${slot.slice(slot.lastIndexOf('-') + 1)}`;
