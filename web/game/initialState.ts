import { emptyArchive, type AppInfo } from '../persistence';
import { emptyTerminal, makeLine } from '../terminal/buffer';
import type { Settings } from '../terminal/settings';
import type { AppState } from './appState';
import { bootLines } from './bootScreen';
import { printLines } from './printing';
import { goToTitle } from './titleScreen';

/** The boot lines, then the title screen with the main menu of a library not yet scanned. */
export function initialState(settings: Settings, info: AppInfo | null): AppState {
  const empty: AppState = {
    archive: emptyArchive,
    effects: [],
    input: { kind: 'none' },
    library: [],
    menuStack: [],
    mode: { kind: 'title' },
    overlay: null,
    playSeconds: 0,
    settings,
    terminal: emptyTerminal(),
  };
  return goToTitle(printLines(empty, bootLines(info).map((text) => makeLine('system', text))));
}
