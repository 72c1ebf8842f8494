import { findContinueSave, hasSaves, type LibraryEntry } from '../persistence';
import { blankLine, makeLine, type TerminalLine } from '../terminal/buffer';
import { menuOption } from '../terminal/widgets';
import type { AppState } from './appState';
import { showMenu } from './menuStack';
import { commandValue, type GameMenu, type GameMenuOption } from './menuValue';
import { printLines, queueEffect } from './printing';
import { saveSummaryText } from './saveTexts';

/** Where alpha players send word of how the game feels. */
export const feedbackAddress = 'https://quillmark.dev/talewright/feedback';

export const titleLines: readonly TerminalLine[] = [
  blankLine,
  makeLine('heading', 'T A L E W R I G H T'),
  makeLine('system', 'Infinite worlds. Your choices. Everything remembered.'),
  blankLine,
  makeLine('system', 'ALPHA TEST. Feedback on the experience is welcome at'),
  makeLine('system', feedbackAddress),
  blankLine,
];

export const mainMenuTitle = 'Main menu';

function continueOptions(library: readonly LibraryEntry[]): GameMenuOption[] {
  const found = findContinueSave(library);
  if (found === undefined) return [];
  const { play, summary } = found.info.save.payload;
  const label = `Continue (${found.story.title}): ${saveSummaryText(summary, play.seconds)}`;
  return [menuOption(label, commandValue('continue'))];
}

export function mainMenu(library: readonly LibraryEntry[]): GameMenu {
  return {
    title: mainMenuTitle,
    options: [
      ...continueOptions(library),
      menuOption('New game', commandValue('new-game')),
      ...(hasSaves(library) ? [menuOption('Load game', commandValue('load-menu'))] : []),
      menuOption('Archive', commandValue('archive')),
      menuOption('Settings', commandValue('settings')),
    ],
  };
}

/** Nothing is saved on the way: the last autosave stands. */
export function goToTitle(state: AppState): AppState {
  const atTitle = printLines({ ...state, mode: { kind: 'title' }, overlay: null }, titleLines);
  return queueEffect(showMenu(atTitle, mainMenu(atTitle.library)), { kind: 'scan' });
}

/**
 * Puts a fresh main menu wherever one stands, shown or stacked. The shown one keeps its selected
 * index, so an option that appears above it moves under the selection; an index past a shorter
 * menu settles on its last option.
 */
export function refreshMainMenu(state: AppState): AppState {
  const menu = mainMenu(state.library);
  const fresh = (stacked: GameMenu) => (stacked.title === mainMenuTitle ? menu : stacked);
  const { input } = state;
  return {
    ...state,
    input:
      input.kind === 'menu' && input.menu.title === mainMenuTitle
        ? { ...input, menu, selected: Math.min(input.selected, menu.options.length - 1) }
        : input,
    menuStack: state.menuStack.map(fresh),
  };
}
