import { afterEach, describe, expect, it, vi } from 'vitest';
import { defaultSettings, type Settings } from '../terminal/settings';
import { legacySettingsKey, loadSettings, readLegacySettings, settingsText, storeEnding } from './dataFiles';
import { createMemoryStore } from './memoryStore';
import type { SaveStore } from './saveStore';

const failing = (message: string) => () => Promise.reject(new Error(message));

/** A memory store holding the given game files, noting every file written. */
const storeWith = async (
  files: { 'archive.json'?: string; 'settings.json'?: string },
  overrides: Partial<SaveStore> = {},
) => {
  const memory = createMemoryStore();
  for (const [name, text] of Object.entries(files)) await memory.writeFile(name as 'archive.json', text);
  const written: string[] = [];
  const store: SaveStore = {
    ...memory,
    writeFile: async (name, text) => {
      written.push(`${name} ${text}`);
      await memory.writeFile(name, text);
    },
    ...overrides,
  };
  return { store, written };
};

const ending = {
  characterName: 'Mara',
  endingId: 'drowned',
  savedAt: '2031-05-04T10:00:00.000Z',
  storyId: 'quay-story',
};
const onlyThisEnding =
  '{"endings":{"quay-story":{"drowned":' +
  '{"characterName":"Mara","firstFoundAt":"2031-05-04T10:00:00.000Z","timesReached":1}}},"version":1}';

describe('storeEnding', () => {
  it.each([
    ['no file', undefined, false],
    ['a damaged file', '{"endings":{},"version":2}', true],
  ])('over %s writes an archive holding the ending', async (_case, text, damaged) => {
    const { store, written } = await storeWith(text === undefined ? {} : { 'archive.json': text });
    const stored = await storeEnding(store, ending);
    expect(stored).toEqual({ archive: JSON.parse(onlyThisEnding), damaged, isNew: true });
    expect(written).toEqual([`archive.json ${onlyThisEnding}`]);
  });

  it('counts a second arrival without a new entry', async () => {
    const { store } = await storeWith({ 'archive.json': onlyThisEnding });
    const stored = await storeEnding(store, { ...ending, characterName: 'Ivo' });
    expect([stored.isNew, stored.archive.endings['quay-story']?.['drowned']?.timesReached]).toEqual([false, 2]);
  });

  it.each([
    ['read', { readFile: failing('read failed') }, 'read failed'],
    ['write', { writeFile: failing('write failed') }, 'write failed'],
  ])('fails when the file cannot be %s', async (_case, overrides, message) => {
    const { store } = await storeWith({}, overrides);
    await expect(storeEnding(store, ending)).rejects.toThrow(message);
  });
});

describe('settingsText', () => {
  it('writes the keys in the record order whatever order the record was built in', () => {
    const scrambled: Settings = {
      theme: 'amber',
      speed: 'off',
      scanlines: false,
      highContrast: true,
      glow: false,
      fontSize: 'large',
      flicker: false,
    };
    expect(settingsText(scrambled)).toBe(
      '{"flicker":false,"fontSize":"large","glow":false,"highContrast":true,' +
        '"scanlines":false,"speed":"off","theme":"amber"}',
    );
  });
});

describe('loadSettings', () => {
  const amber = { ...defaultSettings(false), theme: 'amber' } as const;
  const legacy = (text: string | undefined) => () => text;

  it.each<[string, string, Settings]>([
    ['a stored setting over the defaults', '{"theme":"amber"}', amber],
    ['a JSON array', '[]', defaultSettings(false)],
    ['the empty text', '', defaultSettings(false)],
    ['null', 'null', defaultSettings(false)],
  ])('reads a file holding %s and leaves the file as it is', async (_case, text, settings) => {
    const { store, written } = await storeWith({ 'settings.json': text });
    expect(await loadSettings(store, false, legacy('{"theme":"cyan"}'))).toEqual(settings);
    expect(written).toEqual([]);
  });

  it.each<[string, string | undefined, boolean, Settings]>([
    ['the defaults for reduced motion', undefined, true, defaultSettings(true)],
    ['the legacy entry over the defaults', '{"theme":"amber"}', false, amber],
    ['the defaults for a legacy entry that is not JSON', 'amber', false, defaultSettings(false)],
  ])('without a file writes and gives %s', async (_case, legacyText, reducedMotion, settings) => {
    const { store, written } = await storeWith({});
    expect(await loadSettings(store, reducedMotion, legacy(legacyText))).toEqual(settings);
    expect(written).toEqual([`settings.json ${settingsText(settings)}`]);
  });

  it('takes a read error for a missing file and writes the legacy entry over it', async () => {
    const { store, written } = await storeWith(
      { 'settings.json': '{"theme":"cyan"}' },
      { readFile: failing('locked') },
    );
    expect(await loadSettings(store, false, legacy('{"theme":"amber"}'))).toEqual(amber);
    expect(written).toEqual([`settings.json ${settingsText(amber)}`]);
  });

  it('starts even when the first write fails', async () => {
    const { store } = await storeWith({}, { writeFile: failing('disk full') });
    expect(await loadSettings(store, false, legacy(undefined))).toEqual(defaultSettings(false));
  });
});

describe('readLegacySettings', () => {
  afterEach(() => {
    vi.unstubAllGlobals();
  });

  it('reads the browser entry under its key', () => {
    const entries = new Map([[legacySettingsKey, '{"theme":"amber"}']]);
    vi.stubGlobal('localStorage', { getItem: (key: string) => entries.get(key) ?? null });
    expect(readLegacySettings()).toBe('{"theme":"amber"}');
  });

  it.each([
    ['no browser storage', undefined],
    ['no entry', { getItem: () => null }],
    [
      'storage that refuses',
      {
        getItem: () => {
          throw new Error('SecurityError');
        },
      },
    ],
  ])('gives nothing with %s', (_case, storage) => {
    vi.stubGlobal('localStorage', storage);
    expect(readLegacySettings()).toBeUndefined();
  });
});
