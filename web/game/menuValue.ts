import type { GameAction } from '../rules/sceneEngine';
import type { Menu, MenuOption } from '../terminal/widgets';

/** The page's verbs: every menu outside the story's own choices is built from these. */
export type MenuCommand =
  | 'archive'
  | 'back'
  | 'background'
  | 'begin'
  | 'claim'
  | 'continue'
  | 'custom'
  | 'cycle'
  | 'decline'
  | 'drop'
  | 'equip'
  | 'gender'
  | 'load'
  | 'load-menu'
  | 'new-game'
  | 'open-saves-folder'
  | 'origin'
  | 'recommended'
  | 'restart'
  | 'restore'
  | 'resume'
  | 'save-menu'
  | 'save-to'
  | 'settings'
  | 'story'
  | 'title'
  | 'unequip'
  | 'use';

/** What a menu option stands for: a verb of the page, a step of the game, or a menu to open. */
export type MenuValue =
  | { readonly kind: 'command'; readonly command: MenuCommand; readonly argument?: string }
  | { readonly kind: 'action'; readonly action: GameAction }
  | { readonly kind: 'menu'; readonly menu: GameMenu };

export type GameMenu = Menu<MenuValue>;
export type GameMenuOption = MenuOption<MenuValue>;

export function commandValue(command: MenuCommand, argument?: string): MenuValue {
  return argument === undefined ? { kind: 'command', command } : { kind: 'command', command, argument };
}

export function actionValue(action: GameAction): MenuValue {
  return { kind: 'action', action };
}

export function submenuValue(title: string, options: readonly GameMenuOption[]): MenuValue {
  return { kind: 'menu', menu: { title, options } };
}

/** How an option stands: enabled, or disabled with the reason shown beside it. */
export function disabledBy(hint: string | undefined): { readonly enabled?: boolean; readonly hint?: string } {
  return hint === undefined ? {} : { enabled: false, hint };
}

export function disabledUnless(usable: boolean, hint: string): { readonly enabled?: boolean; readonly hint?: string } {
  return disabledBy(usable ? undefined : hint);
}
