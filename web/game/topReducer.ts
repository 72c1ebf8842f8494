import { slotLabel } from '../persistence';
import { makeLine, revealCharacters } from '../terminal/buffer';
import type { AppMessage, AppState, Deps, ResultMessage } from './appState';
import { announceNewEnding } from './archiveScreen';
import { handleKey } from './keyRouting';
import { pushMenu } from './menuStack';
import { closeOverlay } from './overlays';
import { enterLoadedGame } from './playController';
import { printError, printLines } from './printing';
import { damagedSlotMenu, saveMenu } from './saveMenus';
import { refreshMainMenu } from './titleScreen';

type MessageOf<Type extends AppMessage['type']> = Extract<AppMessage, { readonly type: Type }>;

export function handleArchived(state: AppState, message: MessageOf<'archived'>, deps: Deps): AppState {
  const replaced = { ...state, archive: message.archive };
  const reported = message.damaged
    ? printError(
        replaced,
        'The Archive file was damaged, so a new one was started. The old file is kept in the backups folder.',
      )
    : replaced;
  return message.isNew ? announceNewEnding(reported, message.storyId, deps) : reported;
}

/** A load that finishes after the player moved on still enters the game it loaded. */
export function handleLoaded(state: AppState, message: MessageOf<'loaded'>, deps: Deps): AppState {
  const { result } = message;
  switch (result.kind) {
    case 'empty':
      return printError(state, 'That slot is empty.');
    case 'incompatible':
      return printError(state, `This save cannot be used: ${result.reason}.`);
    case 'damaged': {
      const reported = printError(state, `That save is damaged: ${result.message}. Nothing has been deleted.`);
      if (result.backups.length === 0) return reported;
      return pushMenu(reported, damagedSlotMenu({ slot: message.slot, storyId: message.storyId }, result.backups));
    }
    case 'loaded': {
      const story = deps.stories.find((candidate) => candidate.id === message.storyId);
      if (story === undefined) return printError(state, 'That story is not installed.');
      return enterLoadedGame(state, {
        notes: result.notes,
        seconds: result.save.payload.play.seconds,
        state: result.state,
        story,
      });
    }
  }
}

export function handleResult(state: AppState, message: ResultMessage, deps: Deps): AppState {
  switch (message.type) {
    case 'scanned': {
      const refreshed = refreshMainMenu({ ...state, archive: message.archive, library: message.library });
      if (!message.archiveDamaged) return refreshed;
      return printError(
        refreshed,
        'The Archive file could not be read. It is left as it is until an ending is reached, when it is replaced and the old file is kept in the backups folder.',
      );
    }
    case 'archived':
      return handleArchived(state, message, deps);
    case 'loaded':
      return handleLoaded(state, message, deps);
    case 'slots':
      // The player may have left the pause menu before the slots were read.
      return state.overlay === null ? state : pushMenu(state, saveMenu(message.saves));
    case 'saved':
      return printLines(closeOverlay(state), [makeLine('system', `Saved to ${slotLabel(message.slot)}.`)]);
    case 'failed':
      return printError(state, message.message);
    case 'second':
      // The clock runs through overlays, typing and effects alike, but only while a game is played.
      return state.mode.kind === 'playing' ? { ...state, playSeconds: state.playSeconds + 1 } : state;
  }
}

/** The one reducer of the page: every input becomes the next state. */
export function applyMessage(state: AppState, message: AppMessage, deps: Deps): AppState {
  switch (message.type) {
    case 'tick':
      return { ...state, terminal: revealCharacters(state.terminal, message.characters) };
    case 'key':
      return handleKey(state, message.key, deps);
    default:
      return handleResult(state, message, deps);
  }
}
