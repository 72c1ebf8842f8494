import { describe, expect, it } from 'vitest';
import {
  createMemoryStore,
  type LibraryEntry,
  readAllSlots,
  type SaveSlot,
  type SaveStore,
  writeSave,
} from '../persistence';
import type { Story } from '../story';
import { gameOf, playingState } from '../testing/flowFixtures';
import { playthroughStory } from '../testing/playthroughStory';
import { damagedSlotMenu, loadMenu, overwriteMenu, saveMenu } from './saveMenus';
import { formatDate, formatPlayTime, saveSummaryText } from './saveTexts';
import { mainMenu } from './titleScreen';

const game = gameOf(playingState());

/** A time of day in the player's own time zone, as a stored save would carry it. */
const localTime = (day: number, hour: number, minute: number) => new Date(2026, 2, day, hour, minute).toISOString();

async function save(store: SaveStore, story: Story, slot: SaveSlot, savedAt: string, seconds = 125): Promise<void> {
  await writeSave(store, slot, { play: { savedAt, seconds }, state: game, story: { id: story.id, version: story.version } });
}

async function libraryOf(store: SaveStore, stories: readonly Story[]): Promise<LibraryEntry[]> {
  return Promise.all(stories.map(async (story) => ({ infos: await readAllSlots(store, story.id), story })));
}

const labels = (menu: { options: readonly { label: string }[] }) => menu.options.map((option) => option.label);

describe('texts of a save', () => {
  it.each([
    [0, '0m'],
    [59, '0m'],
    [60, '1m'],
    [3599, '59m'],
    [3600, '1h 00m'],
    [3725, '1h 02m'],
    [36_000, '10h 00m'],
  ])('%i seconds of play read %s', (seconds, text) => {
    expect(formatPlayTime(seconds)).toBe(text);
  });

  it('shows a time in the local zone with the day, the short month and the 24-hour clock', () => {
    expect(formatDate(localTime(3, 9, 5))).toBe('3 Mar 2026, 09:05');
    expect(formatDate(localTime(21, 23, 59))).toBe('21 Mar 2026, 23:59');
  });

  it('shows a stored text that is no time as it stands', () => {
    expect(formatDate('yesterday')).toBe('yesterday');
  });

  it('sums up a save by name, level, chapter and time played', () => {
    expect(saveSummaryText({ chapter: 2, characterName: 'Wren', level: 3, sceneId: 'lamp_room' }, 59)).toBe(
      'Wren, level 3, chapter 2, 0m played',
    );
  });
});

describe('the main menu', () => {
  it('offers exactly three options with no saves', () => {
    expect(labels(mainMenu([{ infos: [], story: playthroughStory }]))).toEqual(['New game', 'Archive', 'Settings']);
  });

  it('offers loading but not continuing when the only save is a damaged autosave', async () => {
    const store = createMemoryStore();
    await store.write({ slot: 'autosave-1', storyId: 'lantern-keeper' }, '{');
    const library = await libraryOf(store, [playthroughStory]);
    expect(labels(mainMenu(library))).toEqual(['New game', 'Load game', 'Archive', 'Settings']);
    expect(labels(loadMenu(library))).toEqual(['The Lantern Keeper - Autosave 1: damaged', 'Back']);
  });
});

describe('the save menu', () => {
  it('labels an occupied slot with its summary and asks before overwriting it', async () => {
    const store = createMemoryStore();
    await save(store, playthroughStory, 'slot-2', localTime(3, 9, 5));
    const [saves] = await libraryOf(store, [playthroughStory]);
    if (saves === undefined) throw new Error('no slots');
    const menu = saveMenu(saves);
    expect(labels(menu)).toEqual([
      'Slot 1: empty',
      'Slot 2: Wren, level 1, chapter 1, 2m played (3 Mar 2026, 09:05)',
      'Slot 3: empty',
      'Back',
    ]);
    expect(menu.options[0]?.value).toEqual({ kind: 'command', command: 'save-to', argument: 'slot-1' });
    expect(menu.options[1]?.value).toEqual({ kind: 'menu', menu: overwriteMenu('slot-2') });
    expect(labels(overwriteMenu('slot-2'))).toEqual(['Yes, overwrite it', 'No']);
  });

  it('offers a slot the list does not hold as empty', () => {
    expect(labels(saveMenu({ infos: [], story: playthroughStory }))).toEqual([
      'Slot 1: empty',
      'Slot 2: empty',
      'Slot 3: empty',
      'Back',
    ]);
  });
});

describe('the load menu', () => {
  it('lists the saves of every story newest first, damaged ones last in listing order', async () => {
    const other: Story = { ...playthroughStory, id: 'second-light', title: 'The Second Light' };
    const store = createMemoryStore();
    await save(store, playthroughStory, 'autosave-2', localTime(1, 8, 0));
    await save(store, playthroughStory, 'slot-1', localTime(4, 8, 0));
    await save(store, other, 'autosave-1', localTime(2, 8, 0));
    await save(store, other, 'slot-3', localTime(1, 8, 0));
    await store.write({ slot: 'slot-3', storyId: 'lantern-keeper' }, 'garbage');
    await store.write({ slot: 'autosave-5', storyId: 'second-light' }, 'garbage');
    const menu = loadMenu(await libraryOf(store, [playthroughStory, other]));
    expect(labels(menu).map((label) => label.replace(/: Wren.*\)$/, ''))).toEqual([
      'The Lantern Keeper - Slot 1',
      'The Second Light - Autosave 1',
      'The Lantern Keeper - Autosave 2',
      'The Second Light - Slot 3',
      'The Lantern Keeper - Slot 3: damaged',
      'The Second Light - Autosave 5: damaged',
      'Back',
    ]);
    expect(menu.options[0]?.value).toEqual({ kind: 'command', command: 'load', argument: 'lantern-keeper:slot-1' });
  });
});

describe('the damaged-slot menu', () => {
  it('offers each usable copy to restore by its date and summary', () => {
    const menu = damagedSlotMenu({ slot: 'autosave-3', storyId: 'lantern-keeper' }, [
      {
        id: '00000000000000000042',
        savedAt: localTime(3, 9, 5),
        seconds: 3725,
        summary: { chapter: 2, characterName: 'Wren', level: 2, sceneId: 'lamp_room' },
      },
    ]);
    expect(menu.title).toBe('Autosave 3 is damaged');
    expect(labels(menu)).toEqual(['Restore the copy from 3 Mar 2026, 09:05: Wren, level 2, chapter 2, 1h 02m played', 'Back']);
    expect(menu.options[0]?.value).toEqual({
      kind: 'command',
      command: 'restore',
      argument: 'lantern-keeper:autosave-3:00000000000000000042',
    });
  });
});
