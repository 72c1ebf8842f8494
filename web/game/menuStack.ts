import { menuInput } from '../terminal/widgets';
import type { AppState } from './appState';
import type { GameMenu } from './menuValue';

/** A top-level menu: nothing stacked beneath it. */
export function showMenu(state: AppState, menu: GameMenu): AppState {
  return { ...state, input: menuInput(menu), menuStack: [] };
}

/** A sub-menu over the menu shown now; the parent's selection is not kept, and a widget that is no menu is not stacked. */
export function pushMenu(state: AppState, menu: GameMenu): AppState {
  const menuStack = state.input.kind === 'menu' ? [...state.menuStack, state.input.menu] : state.menuStack;
  return { ...state, input: menuInput(menu), menuStack };
}

/** The nearest parent comes back with its first enabled option selected. */
export function popMenu(state: AppState): AppState {
  const parent = state.menuStack.at(-1);
  if (parent === undefined) return state;
  return { ...state, input: menuInput(parent), menuStack: state.menuStack.slice(0, -1) };
}
