import type { GameState } from '../rules/gameState';
import { menuInput } from '../terminal/widgets';
import type { AppState } from './appState';
import type { GameMenu } from './menuValue';
import { representView } from './playController';
import { pauseMenu } from './saveMenus';

/** The covered widget and menus are kept to come back to; the pack also keeps the game it opened on. */
export function openOverlay(state: AppState, opened: { menu: GameMenu; state: GameState | null }): AppState {
  return {
    ...state,
    input: menuInput(opened.menu),
    menuStack: [],
    overlay: { saved: { input: state.input, menuStack: state.menuStack }, state: opened.state },
  };
}

export function openPauseMenu(state: AppState): AppState {
  return openOverlay(state, { menu: pauseMenu(), state: null });
}

/**
 * Brings back what the overlay covered. When the pack changed the game meanwhile, the covered menu
 * belongs to the old game, so the current view's menu is shown in its place.
 */
export function closeOverlay(state: AppState): AppState {
  const { overlay } = state;
  if (overlay === null) return state;
  const restored: AppState = { ...state, ...overlay.saved, overlay: null };
  const changed = overlay.state !== null && restored.mode.kind === 'playing' && restored.mode.state !== overlay.state;
  return changed ? representView(restored) : restored;
}
