import { describe, expect, it } from 'vitest';
import { isTyping } from '../terminal/buffer';
import { defaultSettings } from '../terminal/settings';
import {
  choose,
  gameOf,
  menuTitle,
  playingState,
  press,
  printedSince,
  testDeps,
  titleState,
} from '../testing/flowFixtures';
import type { AppState } from './appState';
import { runCommand } from './commands';
import { echoChoice } from './keyRouting';
import { commandValue, submenuValue, actionValue, type MenuValue } from './menuValue';

const deps = testDeps();

describe('keys while lines are typing', () => {
  const typing = (): AppState => {
    const playing = playingState();
    return { ...playing, settings: defaultSettings(false), terminal: { ...playing.terminal, pendingFrom: playing.terminal.lines.length - 1 } };
  };

  it.each(['Escape', 'm', 'c', '1', 'Enter'])('%s only finishes the typing', (key) => {
    const state = typing();
    expect(isTyping(state.terminal)).toBe(true);
    const pressed = press(state, deps, key);
    expect(isTyping(pressed.terminal)).toBe(false);
    expect({ ...pressed, terminal: state.terminal }).toEqual(state);
  });
});

describe('hotkeys', () => {
  it.each([
    ['c', 'Character sheet'],
    ['C', 'Character sheet'],
    ['j', 'Journal'],
    ['i', 'Pack'],
    ['m', 'Paused'],
  ])('%s opens the %s during play', (key, title) => {
    const state = press(playingState(), deps, key);
    expect(menuTitle(state)).toBe(title);
    expect(state.overlay).not.toBeNull();
  });

  it('does nothing on the title screen, in creation or inside an overlay', () => {
    const title = titleState();
    expect(press(title, deps, 'c')).toEqual(title);
    const naming = press(choose(title, deps, 'New game'), deps, 'Enter');
    expect(press(naming, deps, 'm').input).toEqual({ ...naming.input, value: 'm' });
    const paused = press(playingState(), deps, 'm');
    expect(press(paused, deps, 'm')).toEqual(paused);
    expect(press(paused, deps, 'Escape').overlay).toBeNull();
  });
});

describe('echoes of a choice', () => {
  const echoed = (state: AppState, choice: MenuValue, label: string) =>
    printedSince(state, echoChoice(state, { choice, label }));

  it.each<[string, MenuValue, string[]]>([
    ['a combat action', actionValue({ type: 'combat', action: { type: 'defend' } }), ['', '> Label']],
    ['a roll', actionValue({ type: 'roll' }), ['', '> Label']],
    ['a plain choice', actionValue({ type: 'choose', index: 2 }), ['', '> Label']],
    ['an origin', commandValue('origin', 'islander'), ['', '> Label']],
    ['a drop', commandValue('drop', 'tonic'), ['', '> Label']],
    ['Save game', commandValue('save-menu'), []],
    ['Settings', commandValue('settings'), []],
    ['Back', commandValue('back'), []],
    ['a sub-menu', submenuValue('Powers', []), []],
  ])('for %s', (_case, choice, lines) => {
    const state = playingState();
    expect(echoed(state, choice, 'Label').map((line) => line.text)).toEqual(lines);
  });

  it('shows at once even while the typing speed is on', () => {
    const state = { ...playingState(), settings: defaultSettings(false) };
    expect(isTyping(echoChoice(state, { choice: commandValue('origin'), label: 'Islander' }).terminal)).toBe(false);
  });
});

describe('commands that do nothing when they cannot', () => {
  it.each<[string, AppState, Parameters<typeof runCommand>[1]]>([
    ['a load outside the eight slots', titleState(), { command: 'load', argument: 'lantern-keeper:slot-4' }],
    ['a restore without a backup id', titleState(), { command: 'restore', argument: 'lantern-keeper:slot-1' }],
    ['a save into an autosave slot', playingState(), { command: 'save-to', argument: 'autosave-1' }],
    ['a save outside play', titleState(), { command: 'save-to', argument: 'slot-1' }],
    ['the save menu outside play', titleState(), { command: 'save-menu' }],
    ['continue with no save', titleState(), { command: 'continue' }],
    ['a story no one has', titleState(), { command: 'story', argument: 'nowhere' }],
    ['a cycle of no setting', titleState(), { command: 'cycle', argument: 'volume' }],
    ['a creation step outside creation', titleState(), { command: 'origin', argument: 'islander' }],
  ])('%s', (_case, state, call) => {
    expect(runCommand(state, call, deps)).toEqual(state);
  });

  it.each<[string, AppState, Parameters<typeof runCommand>[1], unknown]>([
    ['load', titleState(), { command: 'load', argument: 'lantern-keeper:autosave-2' }, { kind: 'load', slot: 'autosave-2', storyId: 'lantern-keeper' }],
    ['restore', titleState(), { command: 'restore', argument: 'lantern-keeper:slot-1:3' }, { kind: 'restore', backupId: '3', slot: 'slot-1', storyId: 'lantern-keeper' }],
    ['save menu', playingState(), { command: 'save-menu' }, { kind: 'list-slots', storyId: 'lantern-keeper' }],
    ['saves folder', titleState(), { command: 'open-saves-folder' }, { kind: 'open-saves-folder' }],
  ])('queues the effect of %s', (_case, state, call, effect) => {
    expect(runCommand(state, call, deps).effects).toEqual([effect]);
  });

  it('queues a save with the game and its clock', () => {
    const state = { ...playingState(), playSeconds: 42 };
    const [effect] = runCommand(state, { command: 'save-to', argument: 'slot-3' }, deps).effects;
    expect(effect).toMatchObject({ kind: 'save', seconds: 42, slot: 'slot-3' });
    expect(effect?.kind === 'save' && effect.state === gameOf(state)).toBe(true);
  });
});
