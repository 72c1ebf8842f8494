import { describe, expect, it } from 'vitest';
import { choose, gameOf, menuLabels, menuTitle, playingState, press, testDeps, titleState } from '../testing/flowFixtures';

const deps = testDeps();

describe('Back', () => {
  it('changes nothing at the main menu', () => {
    const state = titleState();
    expect(press(state, deps, 'Escape')).toEqual(state);
  });

  it('brings the parent back with its first enabled option selected', () => {
    const settings = choose(titleState(), deps, 'Settings');
    expect(menuTitle(settings)).toBe('Settings');
    const back = press(settings, deps, 'Escape');
    expect(menuTitle(back)).toBe('Main menu');
    expect(back.input.kind === 'menu' && back.input.selected).toBe(0);
    expect(back.menuStack).toEqual([]);
  });

  it('opens the pause menu at a top play menu and closes it again, keeping the selection', () => {
    const playing = press(playingState(), deps, 'ArrowDown');
    const paused = press(playing, deps, 'Escape');
    expect(menuTitle(paused)).toBe('Paused');
    const resumed = press(paused, deps, 'Escape');
    expect(resumed.overlay).toBeNull();
    expect(resumed.input).toEqual(playing.input);
  });

  it('leaves the settings opened from the pause menu for the pause menu, then play', () => {
    const inSettings = choose(press(playingState(), deps, 'm'), deps, 'Settings');
    expect(menuTitle(inSettings)).toBe('Settings');
    const paused = choose(inSettings, deps, 'Back');
    expect(menuTitle(paused)).toBe('Paused');
    expect(menuTitle(press(paused, deps, 'Escape'))).toBe('What do you do?');
  });

  it('restores the play menu as it was after the character sheet', () => {
    const playing = press(playingState(), deps, 'ArrowDown');
    const sheet = press(playing, deps, 'c');
    expect(menuLabels(sheet)).toEqual(['Close the sheet']);
    expect(choose(sheet, deps, 'Close the sheet').input).toEqual(playing.input);
  });

  it('shows the view afresh after the pack changed the game', () => {
    const playing = press(playingState(), deps, 'ArrowDown');
    const pack = press(playing, deps, 'i');
    const equipped = choose(choose(pack, deps, 'Take something off'), deps, 'Main hand: Boathook (1d6, Melee)');
    expect(menuTitle(equipped)).toBe('Pack');
    const closed = press(equipped, deps, 'Escape');
    expect(closed.overlay).toBeNull();
    expect(menuTitle(closed)).toBe('What do you do?');
    expect(closed.input.kind === 'menu' && closed.input.selected).toBe(0);
    expect(gameOf(closed).equipment).toEqual({});
  });

  it('leaves creation for the title screen from the introduction and the name', () => {
    const intro = choose(titleState(), deps, 'New game');
    expect(intro.mode.kind).toBe('creation');
    expect(press(intro, deps, 'Escape').mode.kind).toBe('title');
    const name = press(intro, deps, 'Enter');
    expect(name.input.kind).toBe('text');
    const left = press(name, deps, 'Escape');
    expect(left.mode.kind).toBe('title');
    expect(menuTitle(left)).toBe('Main menu');
    expect(left.effects).toEqual([{ kind: 'scan' }]);
  });
});
