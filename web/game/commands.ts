import { findContinueSave, manualSlots, parseSlotArgument } from '../persistence';
import { settingKeys, type SettingKey } from '../terminal/settings';
import type { AppState, Deps } from './appState';
import { openArchive } from './archiveScreen';
import { beginCreation, creationCommand } from './creationFlow';
import { pushMenu } from './menuStack';
import type { MenuCommand } from './menuValue';
import { goBack } from './navigation';
import { closeOverlay } from './overlays';
import { applyPackCommand, type PackCommand } from './packScreen';
import { queueEffect } from './printing';
import { loadMenu } from './saveMenus';
import { changeSetting, settingsMenu } from './settingsMenu';
import { chooseStory } from './storyChoice';
import { goToTitle } from './titleScreen';

export interface CommandCall {
  readonly command: MenuCommand;
  readonly argument?: string;
}

type StorageCommand = 'continue' | 'load' | 'load-menu' | 'open-saves-folder' | 'restore' | 'save-menu' | 'save-to';

/** Commands that reach storage. A precondition that does not hold leaves the state as it was. */
const storageCommands: { readonly [command in StorageCommand]: (state: AppState, argument?: string) => AppState } = {
  continue: (state) => {
    const found = findContinueSave(state.library);
    if (found === undefined) return state;
    return queueEffect(state, { kind: 'load', slot: found.info.slot, storyId: found.story.id });
  },
  load: (state, argument) => {
    const key = parseSlotArgument(argument);
    return key === undefined ? state : queueEffect(state, { kind: 'load', slot: key.slot, storyId: key.storyId });
  },
  'load-menu': (state) => pushMenu(state, loadMenu(state.library)),
  'open-saves-folder': (state) => queueEffect(state, { kind: 'open-saves-folder' }),
  restore: (state, argument) => {
    const key = parseSlotArgument(argument);
    if (key?.backupId === undefined) return state;
    return queueEffect(state, { kind: 'restore', backupId: key.backupId, slot: key.slot, storyId: key.storyId });
  },
  'save-menu': (state) =>
    state.mode.kind === 'playing' ? queueEffect(state, { kind: 'list-slots', storyId: state.mode.story.id }) : state,
  'save-to': (state, argument) => {
    const slot = manualSlots.find((candidate) => candidate === argument);
    if (state.mode.kind !== 'playing' || slot === undefined) return state;
    const { state: game, story } = state.mode;
    return queueEffect(state, { kind: 'save', seconds: state.playSeconds, slot, state: game, story });
  },
};

const packCommands: readonly MenuCommand[] = ['claim', 'decline', 'drop', 'equip', 'unequip', 'use'];

function isPackCommand(command: MenuCommand): command is PackCommand {
  return packCommands.includes(command);
}

function isStorageCommand(command: MenuCommand): command is StorageCommand {
  return Object.hasOwn(storageCommands, command);
}

function isSettingKey(argument: string | undefined): argument is SettingKey {
  return settingKeys.some((key) => key === argument);
}

/** Routes one command; anything not named here is a creation step, which outside creation does nothing. */
export function runCommand(state: AppState, { command, argument }: CommandCall, deps: Deps): AppState {
  if (command === 'new-game') return chooseStory(state, deps);
  if (command === 'archive') return openArchive(state, deps);
  if (command === 'story') {
    const story = deps.stories.find((candidate) => candidate.id === argument);
    return story === undefined ? state : beginCreation(state, story);
  }
  if (isPackCommand(command)) return applyPackCommand(state, { name: command, argument: argument ?? '' });
  if (command === 'settings') return pushMenu(state, settingsMenu(state.settings));
  if (command === 'cycle' && isSettingKey(argument)) return changeSetting(state, argument);
  if (command === 'back') return goBack(state);
  if (command === 'resume') return closeOverlay(state);
  if (command === 'title') return goToTitle(state);
  if (isStorageCommand(command)) return storageCommands[command](state, argument);
  return creationCommand(state, { name: command, ...(argument === undefined ? {} : { detail: argument }) }, deps);
}
