import { describe, expect, it } from 'vitest';
import {
  createMemoryStore,
  emptyArchive,
  type LibraryEntry,
  readAllSlots,
  recordEnding,
  sealSave,
  writeSave,
} from '../persistence';
import { isTyping } from '../terminal/buffer';
import { defaultSettings } from '../terminal/settings';
import {
  choose,
  gameOf,
  menuLabels,
  menuTitle,
  playingState,
  press,
  printedSince,
  send,
  testDeps,
  texts,
  titleState,
} from '../testing/flowFixtures';
import { playthroughStory } from '../testing/playthroughStory';
import type { AppMessage, AppState } from './appState';
import { initialState } from './initialState';

const deps = testDeps();

/** The library of the lantern keeper's story after the game given has been saved into the slots. */
async function savedLibrary(state: AppState, slots: readonly ('autosave-1' | 'slot-2')[]): Promise<LibraryEntry[]> {
  const store = createMemoryStore();
  for (const [index, slot] of slots.entries()) {
    const savedAt = `2026-03-0${index + 1}T09:05:00.000Z`;
    await writeSave(store, slot, { play: { savedAt, seconds: 125 }, state: gameOf(state), story: { id: 'lantern-keeper', version: 1 } });
  }
  return [{ infos: await readAllSlots(store, 'lantern-keeper'), story: playthroughStory }];
}

describe('the first state', () => {
  it('prints the boot lines and the title, shows the main menu and queues one scan', () => {
    const state = initialState(defaultSettings(false), null);
    expect(texts(state.terminal.lines.slice(0, 8))).toEqual([
      'TALEWRIGHT OS V1.0',
      'PHOSPHOR DISPLAY INITIALISED',
      '',
      'MEMORY CHECK .......... OK',
      'LOADING ARCHIVE ....... OK',
      'RUNTIME: BROWSER (NO BACKEND)',
      '',
      'ARCHIVE READY.',
    ]);
    expect(state.terminal.lines.slice(0, 8).every((line) => line.kind === 'system')).toBe(true);
    expect(state.terminal.lines[9]).toEqual({ kind: 'heading', text: 'T A L E W R I G H T' });
    expect(isTyping(state.terminal)).toBe(true);
    expect(menuLabels(state)).toEqual(['New game', 'Archive', 'Settings']);
    expect(state.effects).toEqual([{ kind: 'scan' }]);
  });

  it('names the shell runtime with its version unchanged', () => {
    const state = initialState(defaultSettings(true), { name: 'Talewright', version: '0.1.0-alpha.1' });
    expect(state.terminal.lines[5]?.text).toBe('RUNTIME: TALEWRIGHT V0.1.0-alpha.1');
    expect(isTyping(state.terminal)).toBe(false);
  });

  it('reveals typed characters on each tick and finishes the typing on any key', () => {
    const state = initialState(defaultSettings(false), null);
    const ticked = send(state, deps, { type: 'tick', characters: 5 });
    expect(ticked.terminal.revealed).toBe(5);
    const finished = press(ticked, deps, 'Escape');
    expect(isTyping(finished.terminal)).toBe(false);
    expect(finished.input).toEqual(state.input);
  });
});

describe('scan results', () => {
  it('puts Continue first under the kept selection and offers Load game', async () => {
    const library = await savedLibrary(playingState(), ['autosave-1']);
    const state = send(titleState(), deps, { type: 'scanned', archive: emptyArchive, archiveDamaged: false, library });
    expect(menuLabels(state)).toEqual([
      'Continue (The Lantern Keeper): Wren, level 1, chapter 1, 2m played',
      'New game',
      'Load game',
      'Archive',
      'Settings',
    ]);
    expect(state.input.kind === 'menu' && state.input.selected).toBe(0);
    expect(state.library).toBe(library);
  });

  it('refreshes a main menu stacked under the settings', async () => {
    const library = await savedLibrary(playingState(), ['slot-2']);
    const inSettings = choose(titleState(), deps, 'Settings');
    const state = send(inSettings, deps, { type: 'scanned', archive: emptyArchive, archiveDamaged: false, library });
    expect(menuTitle(state)).toBe('Settings');
    expect(state.menuStack[0]?.options.map((option) => option.label)).toEqual([
      'New game',
      'Load game',
      'Archive',
      'Settings',
    ]);
  });

  it('reports an unreadable archive on every scan', () => {
    const scanned: AppMessage = { type: 'scanned', archive: emptyArchive, archiveDamaged: true, library: [] };
    const once = send(titleState(), deps, scanned);
    const twice = send(once, deps, scanned);
    const errors = twice.terminal.lines.filter((line) => line.kind === 'error');
    expect(texts(errors)).toEqual(Array(2).fill(errors[0]?.text));
    expect(errors[0]?.text).toMatch(/^! The Archive file could not be read\./);
  });
});

describe('results of play and storage', () => {
  it('counts seconds only while playing, overlays included', () => {
    const second: AppMessage = { type: 'second' };
    expect(send(titleState(), deps, second, second).playSeconds).toBe(0);
    const paused = press(playingState(), deps, 'm');
    expect(menuTitle(paused)).toBe('Paused');
    expect(send(paused, deps, second, second, second).playSeconds).toBe(3);
  });

  it('drops slots that come back after the pause menu was left', async () => {
    const [saves] = await savedLibrary(playingState(), ['slot-2']);
    if (saves === undefined) throw new Error('no library');
    const playing = playingState();
    expect(send(playing, deps, { type: 'slots', saves })).toEqual(playing);
    const inSave = send(press(playing, deps, 'm'), deps, { type: 'slots', saves });
    expect(menuTitle(inSave)).toBe('Save game');
    expect(menuLabels(inSave)[1]).toMatch(/^Slot 2: Wren, level 1, chapter 1, 2m played \(/);
  });

  it('closes the whole pause overlay on a save and then says where', async () => {
    const [saves] = await savedLibrary(playingState(), ['slot-2']);
    if (saves === undefined) throw new Error('no library');
    const playing = playingState();
    const inSave = send(press(playing, deps, 'm'), deps, { type: 'slots', saves });
    const overwrite = choose(inSave, deps, menuLabels(inSave)[1] ?? '');
    expect(menuTitle(overwrite)).toBe('Overwrite Slot 2? The old save is kept as a backup.');
    const saved = send(overwrite, deps, { type: 'saved', slot: 'slot-2' });
    expect(saved.overlay).toBeNull();
    expect(saved.menuStack).toEqual([]);
    expect(saved.input).toEqual(playing.input);
    expect(texts(printedSince(overwrite, saved))).toEqual(['Saved to Slot 2.']);
  });

  it('prints a failure as an error line', () => {
    const state = send(titleState(), deps, { type: 'failed', message: 'Could not autosave: disk full' });
    expect(state.terminal.lines.at(-1)).toEqual({ kind: 'error', text: '! Could not autosave: disk full' });
  });

  it('records a new ending, telling of a damaged archive first', () => {
    const { archive } = recordEnding(emptyArchive, {
      characterName: 'Wren',
      endingId: 'light_kept',
      savedAt: '2026-03-03T09:05:00.000Z',
      storyId: 'lantern-keeper',
    });
    const before = titleState();
    const state = send(before, deps, { type: 'archived', archive, damaged: true, isNew: true, storyId: 'lantern-keeper' });
    expect(state.archive).toBe(archive);
    expect(printedSince(before, state)).toEqual([
      {
        kind: 'error',
        text: '! The Archive file was damaged, so a new one was started. The old file is kept in the backups folder.',
      },
      { kind: 'event', text: '* New ending added to the Archive (1 of 4 found).' },
    ]);
    expect(printedSince(before, send(before, deps, { type: 'archived', archive, damaged: false, isNew: false, storyId: 'lantern-keeper' }))).toEqual([]);
  });
});

describe('load results', () => {
  const loaded = (result: Extract<AppMessage, { type: 'loaded' }>['result'], storyId = 'lantern-keeper'): AppMessage => ({
    type: 'loaded',
    result,
    slot: 'autosave-1',
    storyId,
  });

  it.each([
    [{ kind: 'empty' } as const, '! That slot is empty.'],
    [{ kind: 'incompatible', reason: 'this save belongs to a different story' } as const, '! This save cannot be used: this save belongs to a different story.'],
    [
      { kind: 'damaged', backups: [], message: 'the save does not match its checksum' } as const,
      '! That save is damaged: the save does not match its checksum. Nothing has been deleted.',
    ],
  ])('reports %j', (result, line) => {
    const state = send(titleState(), deps, loaded(result));
    expect(state.terminal.lines.at(-1)).toEqual({ kind: 'error', text: line });
    expect(menuTitle(state)).toBe('Main menu');
  });

  it('offers the usable backups of a damaged slot over the menu shown', () => {
    const backup = {
      id: '3',
      savedAt: '2026-03-03T09:05:00.000Z',
      seconds: 3725,
      summary: { chapter: 2, characterName: 'Wren', level: 2, sceneId: 'lamp_room' },
    };
    const state = send(titleState(), deps, loaded({ kind: 'damaged', backups: [backup], message: 'the file is not readable as JSON' }));
    expect(menuTitle(state)).toBe('Autosave 1 is damaged');
    expect(menuLabels(state)[0]).toMatch(/^Restore the copy from .*: Wren, level 2, chapter 2, 1h 02m played$/);
    expect(state.menuStack.map((menu) => menu.title)).toEqual(['Main menu']);
  });

  it('enters a loaded game with its clock and notes, closing any overlay', async () => {
    const game = playingState();
    const save = await sealSave({
      play: { savedAt: '2026-03-03T09:05:00.000Z', seconds: 600 },
      state: gameOf(game),
      story: { id: 'lantern-keeper', version: 1 },
    });
    const paused = press(game, deps, 'm');
    const state = send(paused, deps, loaded({ kind: 'loaded', notes: ['2 items the story no longer has were dropped.'], save, state: gameOf(game) }));
    expect(state.overlay).toBeNull();
    expect(state.playSeconds).toBe(600);
    expect(state.effects).toEqual([]);
    expect(texts(printedSince(paused, state)).slice(0, 4)).toEqual([
      'Game loaded.',
      '2 items the story no longer has were dropped.',
      '',
      'Boats knock against the harbour wall.',
    ]);
    expect(menuTitle(state)).toBe('What do you do?');
  });

  it('refuses a save of a story that is not carried', async () => {
    const game = gameOf(playingState());
    const save = await sealSave({ play: { savedAt: '2026-03-03T09:05:00.000Z', seconds: 1 }, state: game, story: { id: 'other', version: 1 } });
    const before = titleState();
    const state = send(before, deps, loaded({ kind: 'loaded', notes: [], save, state: game }, 'other'));
    expect(texts(printedSince(before, state))).toEqual(['! That story is not installed.']);
    expect(state.mode.kind).toBe('title');
  });
});
