import { describe, expect, it } from 'vitest';
import type { GameState } from '../rules/gameState';
import type { Story } from '../story';
import { fightOf } from '../testing/fightFixtures';
import { testChapter, testCompanion, testFaction, testItem, testNpc } from '../testing/rulesFixtures';
import { minute, saveStory, savedState, savedText, snapshotAt } from '../testing/saveFixtures';
import { checkSaveForStory, loadSlot } from './loading';
import { createMemoryStore } from './memoryStore';
import { reconcileSave, saveIncompatibility } from './reconciliation';
import { sealSave, type SaveEnvelope } from './saveEnvelope';

/** The installed story, a version on from the saves, with the records named. */
const installed = (
  records: { items?: string[]; companions?: string[]; factions?: string[]; npcs?: string[]; scenes?: string[] } = {},
): Story => ({
  ...saveStory,
  version: 2,
  chapters: [testChapter(1, records.scenes ?? ['start', 'next'])],
  companions: (records.companions ?? ['tamsin']).map((id) => testCompanion({ id })),
  factions: (records.factions ?? ['guild']).map((id) => testFaction({ id })),
  items: (records.items ?? ['rope', 'lamp', 'sword']).map((id) => testItem({ id, kind: 'misc' })),
  npcs: (records.npcs ?? ['harbourmaster']).map(testNpc),
});

/** A fight under way in the save's own scene. */
const fight = fightOf(savedState(), { enemies: [], sceneId: 'start' }).combat;

const companion = { health: 10, level: 1, loyalty: 0, maxHealth: 10, status: 'inParty' } as const;

/** A state that holds one of everything the full installed story knows. */
const fullState = (overrides: Partial<GameState> = {}): GameState =>
  savedState({
    companions: { tamsin: companion },
    equipment: { mainHand: 'sword' },
    inventory: [
      { item: 'rope', quantity: 1 },
      { item: 'lamp', quantity: 2 },
    ],
    pending: [{ item: 'lamp', quantity: 1 }],
    relationships: { harbourmaster: 1 },
    reputation: { guild: 2 },
    ...overrides,
  });

const sealed = (state: GameState, storyVersion = saveStory.version): Promise<SaveEnvelope> => {
  const snapshot = snapshotAt(minute(1), state);
  return sealSave({ ...snapshot, story: { ...snapshot.story, version: storyVersion } });
};

const itemsNote = (count: number) => `${count} items the story no longer has were dropped.`;
const othersNote = (count: number) => `${count} companions, factions or people the story no longer has were dropped.`;

describe('saveIncompatibility', () => {
  it.each<[string, Story, Partial<GameState>, string | undefined]>([
    ['nothing for a state the story can carry', installed(), {}, undefined],
    ['a scene that is gone', installed({ scenes: ['next'] }), {}, 'the scene this save was made at no longer exists'],
    [
      'a level-up heading to a scene that is gone',
      installed({ scenes: ['start'] }),
      { levelUp: { next: 'next' } },
      'the scene this save was heading to no longer exists',
    ],
    [
      'the own scene first when both are gone',
      installed({ scenes: ['elsewhere'] }),
      { levelUp: { next: 'next' } },
      'the scene this save was made at no longer exists',
    ],
    [
      'a fight, even in a scene that still exists',
      installed(),
      { combat: fight },
      'the story has changed since this save was made in the middle of a fight',
    ],
  ])('gives %s', (_case, story, overrides, reason) => {
    expect(saveIncompatibility(story, fullState(overrides))).toBe(reason);
  });
});

describe('reconcileSave', () => {
  it.each<[string, Story, Partial<GameState>, string[]]>([
    ['no note when the story has everything', installed(), {}, []],
    [
      'one inventory and one worn item: two items',
      installed({ items: ['lamp'] }),
      { inventory: [{ item: 'rope', quantity: 1 }] },
      [itemsNote(2)],
    ],
    ['a pending item counts as an item', installed({ items: ['rope', 'sword'] }), { inventory: [] }, [itemsNote(1)]],
    ['a faction standing alone', installed({ factions: [] }), {}, [othersNote(1)]],
    [
      'items first, then companions, factions and people together',
      installed({ companions: [], factions: [], items: ['rope', 'lamp'], npcs: [] }),
      {},
      [itemsNote(1), othersNote(3)],
    ],
  ])('%s', (_case, story, overrides, notes) => {
    const result = reconcileSave(story, fullState(overrides));
    expect(result.ok && result.notes).toEqual(notes);
  });

  it('drops what the story lacks and carries everything else over in its place', () => {
    const state = fullState({
      companions: { ghost_ship: companion, tamsin: companion },
      equipment: { mainHand: 'sword', head: 'cursed_hat', offHand: 'lamp' },
      flags: { cursed_hat_seen: true },
      inventory: [
        { item: 'cursed_hat', quantity: 1 },
        { item: 'rope', quantity: 3 },
      ],
      relationships: { constructor: 4, harbourmaster: 1 },
      reputation: { guild: 2, pirates: -1 },
    });
    const result = reconcileSave(installed(), state);
    expect(result).toEqual({
      ok: true,
      notes: [itemsNote(2), othersNote(3)],
      state: {
        ...state,
        companions: { tamsin: companion },
        equipment: { mainHand: 'sword', offHand: 'lamp' },
        inventory: [{ item: 'rope', quantity: 3 }],
        relationships: { harbourmaster: 1 },
        reputation: { guild: 2 },
      },
    });
    expect(result.ok && Object.keys(result.state)).toEqual(Object.keys(state));
  });
});

describe('checkSaveForStory', () => {
  it('refuses a save of another story, whatever its version', async () => {
    const story = { ...installed(), id: 'other-story', version: 1 };
    expect(checkSaveForStory(story, await sealed(fullState()))).toEqual({
      kind: 'incompatible',
      reason: 'this save belongs to a different story',
    });
  });

  it("loads a save of the story's own version unchanged, unknown items and fights included", async () => {
    const state = fullState({ combat: fight, inventory: [{ item: 'cursed_hat', quantity: 1 }] });
    const save = await sealed(state);
    const story = { ...installed({ items: [] }), version: 1 };
    expect(checkSaveForStory(story, save)).toEqual({ kind: 'loaded', notes: [], save, state });
  });

  it.each([
    ['an older', 1],
    ['a newer', 3],
  ])('reconciles a save of %s version', async (_case, storyVersion) => {
    const save = await sealed(fullState(), storyVersion);
    const result = checkSaveForStory(installed({ factions: [] }), save);
    expect(result.kind === 'loaded' && result.notes).toEqual([othersNote(1)]);
  });

  it('refuses a save of another version made in a fight', async () => {
    const save = await sealed(fullState({ combat: fight }));
    expect(checkSaveForStory(installed(), save)).toEqual({
      kind: 'incompatible',
      reason: 'the story has changed since this save was made in the middle of a fight',
    });
  });
});

describe('loadSlot', () => {
  const key = { slot: 'slot-1', storyId: saveStory.id } as const;

  it('loads an empty slot as empty and a usable save for the story', async () => {
    const store = createMemoryStore();
    expect(await loadSlot(store, saveStory, 'slot-1')).toEqual({ kind: 'empty' });
    await store.write(key, await savedText(snapshotAt(minute(1), fullState())));
    expect(await loadSlot(store, saveStory, 'slot-1')).toMatchObject({ kind: 'loaded', notes: [], state: fullState() });
  });

  it('gives a damaged slot with its message and the backups that would open', async () => {
    const store = createMemoryStore();
    await store.write(key, await savedText(snapshotAt(minute(1))));
    await store.write(key, '{"checksum":"x"}');
    expect(await loadSlot(store, saveStory, 'slot-1')).toEqual({
      kind: 'damaged',
      backups: [{ id: '1', savedAt: minute(1), seconds: 42, summary: (await sealed(savedState())).payload.summary }],
      message: 'the file is not shaped like a save',
    });
  });
});
