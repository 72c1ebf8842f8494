import { describe, expect, it } from 'vitest';
import { defaultSettings } from '../terminal/settings';
import { choose, keyFor, quietSettings, menuLabels, menuTitle, press, testDeps, titleState } from '../testing/flowFixtures';
import { settingsMenu } from './settingsMenu';

const deps = testDeps();

describe('the settings menu', () => {
  it('names each setting with its value', () => {
    const labels = settingsMenu({ ...defaultSettings(false), speed: 'fast', theme: 'amber' }).options.map(
      (option) => option.label,
    );
    expect(labels).toEqual([
      'Colour: Amber',
      'Typing speed: Fast',
      'Scanlines: On',
      'Glow: On',
      'Flicker: On',
      'Text size: Medium',
      'High contrast: Off',
      'Open the saves folder',
      'Back',
    ]);
  });

  it('cycles a setting in place, keeps the selection on its row and keeps the change', () => {
    const start = { ...titleState(), settings: { ...quietSettings, speed: 'fast' as const } };
    const inSettings = choose(start, deps, 'Settings');
    const onSpeed = press(inSettings, deps, 'ArrowDown');
    const changed = press(onSpeed, deps, 'Enter');
    expect(changed.settings.speed).toBe('off');
    expect(menuLabels(changed)[1]).toBe('Typing speed: Off');
    expect(changed.input.kind === 'menu' && changed.input.selected).toBe(1);
    expect(changed.menuStack).toEqual(inSettings.menuStack);
    expect(changed.effects).toEqual([{ kind: 'save-settings', settings: changed.settings }]);
    expect(changed.terminal).toEqual(onSpeed.terminal);
  });

  it.each([
    ['Colour: Green', 'theme', 'amber'],
    ['Scanlines: On', 'scanlines', false],
    ['Text size: Medium', 'fontSize', 'large'],
    ['High contrast: Off', 'highContrast', true],
  ] as const)('%s moves on', (label, key, value) => {
    const inSettings = choose(titleState(), deps, 'Settings');
    expect(press(inSettings, deps, keyFor(inSettings, label)).settings[key]).toBe(value);
  });

  it('asks for the saves folder, and Back returns to the menu it was opened from', () => {
    const inSettings = choose(titleState(), deps, 'Settings');
    expect(choose(inSettings, deps, 'Open the saves folder').effects).toEqual([{ kind: 'open-saves-folder' }]);
    expect(menuTitle(choose(inSettings, deps, 'Back'))).toBe('Main menu');
  });
});
