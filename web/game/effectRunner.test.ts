import { describe, expect, it } from 'vitest';
import {
  createMemoryStore,
  createServices,
  readAllSlots,
  type SaveStore,
  type Services,
  settingsFileName,
} from '../persistence';
import { gameOf, menuLabels, menuTitle, playingState, quietSettings, testDeps } from '../testing/flowFixtures';
import { playthroughStory } from '../testing/playthroughStory';
import type { AppEffect } from './appEffects';
import type { AppMessage, AppState } from './appState';
import { runEffect, runEffects } from './effectRunner';
import { queueEffect } from './printing';
import { createStateContainer } from './stateContainer';

const stories = [playthroughStory];
const story = playthroughStory;
const key = { slot: 'slot-1', storyId: 'lantern-keeper' } as const;

const game = gameOf(playingState());

/** The in-memory services with a clock that moves on a second at every reading. */
function testServices(store: SaveStore = createMemoryStore()): Services {
  let tick = 0;
  return {
    ...createServices(undefined),
    now: () => new Date(Date.UTC(2026, 2, 3, 9, 5, tick++)).toISOString(),
    store,
  };
}

const statuses = async (services: Services) =>
  (await readAllSlots(services.store, 'lantern-keeper')).map((info) => `${info.slot}:${info.status}`);

describe('running one effect', () => {
  it('saves into a manual slot and answers where', async () => {
    const services = testServices();
    const message = await runEffect({ kind: 'save', seconds: 90, slot: 'slot-2', state: game, story }, services, stories);
    expect(message).toEqual({ type: 'saved', slot: 'slot-2' });
    const [info] = (await readAllSlots(services.store, 'lantern-keeper')).filter((slot) => slot.status === 'ok');
    expect(info?.slot).toBe('slot-2');
    expect(info?.status === 'ok' && info.save.payload.play).toEqual({ savedAt: '2026-03-03T09:05:00.000Z', seconds: 90 });
  });

  it('autosaves silently into the first empty autosave slot', async () => {
    const services = testServices();
    const autosave: AppEffect = { kind: 'autosave', seconds: 5, state: game, story };
    expect(await runEffect(autosave, services, stories)).toBeUndefined();
    expect(await runEffect(autosave, services, stories)).toBeUndefined();
    expect((await statuses(services)).slice(0, 3)).toEqual(['autosave-1:ok', 'autosave-2:ok', 'autosave-3:empty']);
  });

  it('lists the slots and loads a saved game', async () => {
    const services = testServices();
    await runEffect({ kind: 'save', seconds: 90, slot: 'slot-1', state: game, story }, services, stories);
    const slots = await runEffect({ kind: 'list-slots', storyId: 'lantern-keeper' }, services, stories);
    expect(slots?.type === 'slots' && slots.saves.infos).toHaveLength(8);
    const loaded = await runEffect({ kind: 'load', ...key }, services, stories);
    expect(loaded?.type === 'loaded' && loaded.result.kind).toBe('loaded');
    expect(loaded).toMatchObject({ slot: 'slot-1', storyId: 'lantern-keeper' });
  });

  it('records endings and scans the archive with the slots', async () => {
    const services = testServices();
    const ending: AppEffect = { kind: 'record-ending', characterName: 'Wren', endingId: 'light_kept', storyId: 'lantern-keeper' };
    expect(await runEffect(ending, services, stories)).toMatchObject({ type: 'archived', damaged: false, isNew: true });
    expect(await runEffect(ending, services, stories)).toMatchObject({ type: 'archived', isNew: false });
    const scanned = await runEffect({ kind: 'scan' }, services, stories);
    expect(scanned).toMatchObject({
      type: 'scanned',
      archiveDamaged: false,
      archive: {
        endings: {
          'lantern-keeper': {
            light_kept: { characterName: 'Wren', firstFoundAt: '2026-03-03T09:05:00.000Z', timesReached: 2 },
          },
        },
      },
    });
    expect(scanned?.type === 'scanned' && scanned.library.map((entry) => entry.story.id)).toEqual(['lantern-keeper']);
  });

  it('writes the settings as compact JSON in the record order', async () => {
    const services = testServices();
    expect(await runEffect({ kind: 'save-settings', settings: quietSettings }, services, stories)).toBeUndefined();
    expect(await services.store.readFile(settingsFileName)).toBe(
      '{"flicker":true,"fontSize":"medium","glow":true,"highContrast":false,"scanlines":true,"speed":"off","theme":"green"}',
    );
  });

  it('restores a usable copy into the slot and loads it; refuses one that is gone', async () => {
    const services = testServices();
    await runEffect({ kind: 'save', seconds: 90, slot: 'slot-1', state: game, story }, services, stories);
    await services.store.write(key, 'not a save');
    const restored = await runEffect({ kind: 'restore', backupId: '1', ...key }, services, stories);
    expect(restored?.type === 'loaded' && restored.result.kind).toBe('loaded');
    expect(await runEffect({ kind: 'restore', backupId: '9', ...key }, services, stories)).toEqual({
      type: 'failed',
      message: 'That copy could not be restored.',
    });
  });

  const failingStore = (failure: unknown): SaveStore => ({
    ...createMemoryStore(),
    read: () => Promise.reject(failure),
    writeFile: () => Promise.reject(failure),
  });

  it.each<[string, AppEffect, unknown, string]>([
    ['a load of a story not carried', { kind: 'load', slot: 'slot-1', storyId: 'other' }, undefined, 'Could not load that game: that story is not installed'],
    ['slots of a story not carried', { kind: 'list-slots', storyId: 'other' }, undefined, 'Could not look at the save slots: that story is not installed'],
    ['the saves folder of a browser tab', { kind: 'open-saves-folder' }, undefined, 'Could not open the saves folder: there is no saves folder in a browser tab'],
    ['an ending the store cannot keep', { kind: 'record-ending', characterName: 'Wren', endingId: 'x', storyId: 'lantern-keeper' }, new Error('disk full'), 'Could not record the ending in the Archive: disk full'],
    ['a scan that cannot read', { kind: 'scan' }, 'slot-1 is not a save slot', 'Could not look for saved games: slot-1 is not a save slot'],
    ['an autosave that cannot read the slots', { kind: 'autosave', seconds: 1, state: game, story }, new Error('gone'), 'Could not autosave: gone'],
    ['settings that cannot be kept', { kind: 'save-settings', settings: quietSettings }, new Error('read-only'), 'Could not keep the settings: read-only'],
  ])('answers a failure for %s', async (_case, effect, failure, message) => {
    const services = testServices(failure === undefined ? createMemoryStore() : failingStore(failure));
    expect(await runEffect(effect, services, stories)).toEqual({ type: 'failed', message });
  });
});

describe('running effects in turn', () => {
  /** A store that logs when each write starts and ends, with every write taking a while. */
  function loggingStore(log: string[]): SaveStore {
    const store = createMemoryStore();
    return {
      ...store,
      write: async (slotKey, text) => {
        log.push(`start ${slotKey.slot}`);
        await new Promise((done) => setTimeout(done, 5));
        await store.write(slotKey, text);
        log.push(`end ${slotKey.slot}`);
      },
    };
  }

  it('delivers each answer before the next effect starts', async () => {
    const log: string[] = [];
    const services = testServices(loggingStore(log));
    const deliver = (message: AppMessage) => log.push(`deliver ${message.type}`);
    await runEffects(
      [
        { kind: 'save', seconds: 1, slot: 'slot-1', state: game, story },
        { kind: 'autosave', seconds: 1, state: game, story },
        { kind: 'save', seconds: 1, slot: 'slot-1', state: game, story },
      ],
      { deliver, services, stories },
    );
    expect(log).toEqual([
      'start slot-1',
      'end slot-1',
      'deliver saved',
      'start autosave-1',
      'end autosave-1',
      'start slot-1',
      'end slot-1',
      'deliver saved',
    ]);
  });

  it('reports the first state without effects and runs its scan and every later job in order', async () => {
    const log: string[] = [];
    const services = testServices(loggingStore(log));
    const playing = playingState();
    const initial = queueEffect(playing, { kind: 'autosave', seconds: 3, state: game, story });
    const seen: AppState[] = [];
    const container = createStateContainer({ deps: testDeps(), initial, onChange: (state) => seen.push(state), services });
    expect(seen.map((state) => state.effects)).toEqual([[]]);
    container.send({ type: 'key', key: 'm' });
    container.send({ type: 'key', key: '2' });
    await container.idle();
    expect(log).toEqual(['start autosave-1', 'end autosave-1']);
    expect(container.state().menuStack.map((menu) => menu.title)).toEqual(['Paused']);
    expect(menuTitle(container.state())).toBe('Save game');
  });

  it('runs a scan queued during an autosave after it, so the scan sees the new save', async () => {
    const services = testServices(loggingStore([]));
    const initial = queueEffect(playingState(), { kind: 'autosave', seconds: 3, state: game, story });
    const container = createStateContainer({ deps: testDeps(), initial, onChange: () => undefined, services });
    container.send({ type: 'key', key: 'm' });
    container.send({ type: 'key', key: '4' });
    await container.idle();
    const library = container.state().library;
    expect(library[0]?.infos[0]?.status).toBe('ok');
    expect(menuLabels(container.state())[0]).toMatch(/^Continue/);
  });
});
