import { cycleSetting, type SettingKey, type Settings } from '../terminal/settings';
import { menuOption } from '../terminal/widgets';
import type { AppState } from './appState';
import { commandValue, type GameMenu } from './menuValue';
import { queueEffect } from './printing';

/** The rows of the settings menu in their order, each with the name it is shown by. */
const settingRows: readonly (readonly [SettingKey, string])[] = [
  ['theme', 'Colour'],
  ['speed', 'Typing speed'],
  ['scanlines', 'Scanlines'],
  ['glow', 'Glow'],
  ['flicker', 'Flicker'],
  ['fontSize', 'Text size'],
  ['highContrast', 'High contrast'],
];

function shownValue(value: Settings[SettingKey]): string {
  if (typeof value === 'boolean') return value ? 'On' : 'Off';
  return value.charAt(0).toUpperCase() + value.slice(1);
}

export function settingsMenu(settings: Settings): GameMenu {
  return {
    title: 'Settings',
    options: [
      ...settingRows.map(([key, name]) =>
        menuOption(`${name}: ${shownValue(settings[key])}`, commandValue('cycle', key)),
      ),
      menuOption('Open the saves folder', commandValue('open-saves-folder')),
      menuOption('Back', commandValue('back')),
    ],
  };
}

/** The selection stays on the changed row, and every change is written at once. */
export function changeSetting(state: AppState, key: SettingKey): AppState {
  const settings = cycleSetting(state.settings, key);
  const selected = state.input.kind === 'menu' ? state.input.selected : 0;
  const input = { kind: 'menu', menu: settingsMenu(settings), selected } as const;
  return queueEffect({ ...state, input, settings }, { kind: 'save-settings', settings });
}
