import type { CommandBridge } from './commandBridge';
import { createCommandStore } from './commandStore';
import { createMemoryStore } from './memoryStore';
import type { SaveStore } from './saveStore';

/** Everything the page asks of the world outside it. */
export interface Services {
  /** The current time as YYYY-MM-DDTHH:MM:SS.sssZ. */
  readonly now: () => string;
  readonly openSavesFolder: () => Promise<void>;
  readonly store: SaveStore;
}

/** The shell's name and version, for the boot banner. */
export interface AppInfo {
  readonly name: string;
  readonly version: string;
}

export const noSavesFolderMessage = 'there is no saves folder in a browser tab';

/** The shell's commands when there is a bridge; otherwise a store that lasts as long as the page. */
export const createServices = (bridge: CommandBridge | undefined): Services => ({
  now: () => new Date().toISOString(),
  openSavesFolder:
    bridge === undefined
      ? () => Promise.reject(new Error(noSavesFolderMessage))
      : async () => {
          await bridge('open_saves_folder', {});
        },
  store: bridge === undefined ? createMemoryStore() : createCommandStore(bridge),
});

/** The shell's name and version, or null in a browser tab or on any failure: the banner then says so. */
export const getAppInfo = async (bridge: CommandBridge | undefined): Promise<AppInfo | null> => {
  if (bridge === undefined) return null;
  try {
    // Used as it comes: the shell is the only source of this answer and the banner only prints it.
    return (await bridge('get_app_info', {})) as AppInfo | null;
  } catch {
    return null;
  }
};
