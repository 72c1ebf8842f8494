import { describe, expect, it } from 'vitest';
import type { GameState } from '../rules/gameState';
import type { Story } from '../story';
import { choose, gameOf, menuLabels, menuTitle, playingState, press, printedSince, testDeps, texts } from '../testing/flowFixtures';
import { playthroughStory } from '../testing/playthroughStory';
import { testCondition, testItem, testNpc } from '../testing/rulesFixtures';
import type { AppState } from './appState';
import { characterSheetLines } from './characterSheet';
import { journalLines } from './journal';
import { nameResolver } from './nameResolver';
import { itemDescription, packLines, packMenu } from './packScreen';

/** The lantern keeper's story with a ring, a coat, an anchor too big to carry, and a harbour master. */
const story: Story = {
  ...playthroughStory,
  items: [
    ...playthroughStory.items,
    testItem({ id: 'copper_ring', name: 'Copper ring', kind: 'accessory', slot: 'ring', modifiers: [{ skill: 'lore', bonus: 1 }] }),
    testItem({ id: 'oilskin', name: 'Oilskin', kind: 'armour', slot: 'body', armour: { defence: 1, damageReduction: 2 } }),
    testItem({ id: 'anchor', name: 'Anchor', kind: 'misc', slots: 20 }),
  ],
  npcs: [testNpc('harbour_master')],
  statusConditions: [...playthroughStory.statusConditions, testCondition({ id: 'soaked', name: 'Soaked' })],
};
const deps = testDeps([story]);

/** The keeper's game with the given changes, played in the story above. */
function withGame(changes: Partial<GameState>): AppState {
  const state = playingState(deps);
  if (state.mode.kind !== 'playing') throw new Error('the game did not start');
  return { ...state, mode: { ...state.mode, state: { ...state.mode.state, ...changes } } };
}

const game = gameOf(playingState(deps));

describe('the character sheet', () => {
  it('shows the character, its statistics and its power', () => {
    expect(texts(characterSheetLines(story, game))).toEqual([
      '',
      '=== WREN ===',
      'Islander, Keeper. Chapter 1, level 1.',
      'HP [##########] 31/31   FP [##########] 12/12',
      'Defence 13, armour 0. Experience to spend: 0.',
      'Attributes: Might 6, Agility 5, Endurance 7, Intellect 5, Insight 4, Presence 4',
      'Skills: Melee 4, Athletics 2, Tinkering 4, Lore 2',
      'Powers:',
      '  Lamp Flash (2 focus): A blinding flash of the lantern.',
    ]);
  });

  it('adds conditions, standings and companions when there are any', () => {
    const lines = characterSheetLines(story, {
      ...game,
      character: { ...game.character, skills: { ...game.character.skills, melee: 0, athletics: 0, tinkering: 0, lore: 0 } },
      conditions: [
        { id: 'dazzled', remainingRounds: 2 },
        { id: 'soaked', remainingRounds: null },
      ],
      reputation: { wreckers: -20 },
      relationships: { harbour_master: 5 },
      companions: { ada: { health: 0, level: 2, loyalty: 3, maxHealth: 25, status: 'inParty' } },
    });
    expect(texts(lines).slice(6)).toEqual([
      'Skills: none yet',
      'Powers:',
      '  Lamp Flash (2 focus): A blinding flash of the lantern.',
      'Conditions: Dazzled (2 rounds), Soaked',
      'Standing: Wreckers -20, Harbour master +5',
      '  Ada (with you, down): HP [----------] 0/25, level 2, loyalty +3',
    ]);
  });

  it('leaves out standings of 0 and companions not met', () => {
    const lines = texts(characterSheetLines(story, { ...game, reputation: { wreckers: 0 } }));
    expect(lines.some((line) => line.startsWith('Standing') || line.startsWith('  Ada'))).toBe(false);
  });
});

describe('the journal', () => {
  it('says when nothing has been written', () => {
    expect(texts(journalLines(story, { ...game, journal: [] }))).toEqual(['', '=== JOURNAL ===', 'Nothing has been written yet.']);
  });

  it('groups the entries by chapter in the order each chapter first appears, templated now', () => {
    const journal = [
      { chapter: 1, text: 'The light has gone out.' },
      { chapter: 2, text: '{Name} climbs.' },
      { chapter: 1, text: 'The tide has turned.' },
    ];
    expect(journalLines(story, { ...game, journal })).toEqual([
      { kind: 'blank', text: '' },
      { kind: 'heading', text: '=== JOURNAL ===' },
      { kind: 'heading', text: 'Chapter 1: The Harbour' },
      { kind: 'panel', text: '  - The light has gone out.' },
      { kind: 'panel', text: '  - The tide has turned.' },
      { kind: 'heading', text: 'Chapter 2: The Lighthouse' },
      { kind: 'panel', text: '  - Wren climbs.' },
    ]);
  });

  it('opens over play with one option to close it', () => {
    const playing = playingState(deps);
    const journal = press(playing, deps, 'j');
    expect(printedSince(playing, journal)).toEqual(journalLines(story, game));
    expect(menuLabels(journal)).toEqual(['Close the journal']);
    expect(choose(journal, deps, 'Close the journal').input).toEqual(playing.input);
  });
});

describe('the pack', () => {
  const names = nameResolver(story);
  const item = (id: string) => story.items.find((entry) => entry.id === id)!;

  it.each([
    ['boathook', '1d6, Melee'],
    ['oilskin', '+1 defence, armour 2'],
    ['copper_ring', '+1 Lore'],
    ['tonic', 'consumable'],
    ['lamp_key', ''],
  ])('describes %s as %j', (id, description) => {
    expect(itemDescription(names, item(id))).toBe(description);
  });

  it('lists what is worn, carried and waiting', () => {
    const lines = packLines(story, {
      ...game,
      equipment: { mainHand: 'boathook', ringTwo: 'copper_ring' },
      inventory: [{ item: 'old_oar', quantity: 2 }],
      pending: [{ item: 'anchor', quantity: 1 }],
    });
    expect(lines.slice(1).map((line) => `${line.kind} ${line.text}`)).toEqual([
      'heading === PACK: 2 of 11 slots used ===',
      'panel WORN',
      'panel   Main hand    Boathook (1d6, Melee)',
      'panel   Off hand     -',
      'panel   Head         -',
      'panel   Body         -',
      'panel   Hands        -',
      'panel   Legs         -',
      'panel   Feet         -',
      'panel   Neck         -',
      'panel   First ring   -',
      'panel   Second ring  Copper ring (+1 Lore)',
      'panel CARRIED',
      'panel   Old oar x2',
      'bad WAITING, WITH NO ROOM',
      'panel   Anchor x1',
    ]);
    expect(texts(packLines(story, { ...game, inventory: [] }))).toContain('  nothing');
  });

  it('never offers a key item to drop', () => {
    const keysOnly = packMenu(story, { ...game, inventory: [{ item: 'lamp_key', quantity: 1 }] });
    expect(keysOnly.options[3]).toMatchObject({ label: 'Drop an item', enabled: false, hint: 'nothing to drop' });
  });

  it.each([
    [11, '0 free slots.'],
    [10, '1 free slot.'],
  ])('opens with the free slots when %i are used', (used, line) => {
    const full = withGame({ inventory: [{ item: 'tonic', quantity: used }] });
    const pack = press(full, deps, 'i');
    expect(pack.terminal.lines.at(-1)).toEqual({ kind: 'system', text: line });
    expect(menuTitle(pack)).toBe('Pack');
    expect(pack.overlay?.state).toBe(gameOf(full));
  });

  it('wears an item from the sub-menu and shows the top pack menu again', () => {
    const pack = press(withGame({ inventory: [{ item: 'oilskin', quantity: 1 }] }), deps, 'i');
    const equipSub = choose(pack, deps, 'Equip something');
    expect(menuLabels(equipSub)).toEqual(['Oilskin (+1 defence, armour 2)']);
    const worn = choose(equipSub, deps, 'Oilskin (+1 defence, armour 2)');
    expect(texts(printedSince(equipSub, worn)).slice(0, 3)).toEqual(['', '> Oilskin (+1 defence, armour 2)', '* Equipped Oilskin (body).']);
    expect(menuTitle(worn)).toBe('Pack');
    expect(worn.menuStack).toEqual([]);
    expect(gameOf(worn).equipment).toEqual({ mainHand: 'boathook', body: 'oilskin' });
    expect(worn.effects).toEqual([]);
  });

  it('picks up only what fits and keeps the rest waiting', () => {
    const pack = press(withGame({ pending: [{ item: 'tonic', quantity: 2 }, { item: 'anchor', quantity: 1 }] }), deps, 'i');
    const claimed = choose(pack, deps, 'Pick up what is waiting');
    const shown = texts(printedSince(pack, claimed));
    expect(shown[0]).toBe('+ 2 x Tonic');
    expect(shown.slice(-2)).toEqual(['WAITING, WITH NO ROOM', '  Anchor x1']);
  });

  it('prints a refusal and keeps the pack as it was', () => {
    const pack = press(withGame({ inventory: [{ item: 'tonic', quantity: 1 }] }), deps, 'i');
    const dropSub = choose(pack, deps, 'Drop an item');
    const state = { ...dropSub, mode: { ...dropSub.mode, state: { ...gameOf(dropSub), inventory: [] } } } as AppState;
    const refused = choose(state, deps, 'Drop one Tonic (you have 1)');
    expect(refused.terminal.lines.at(-1)).toEqual({ kind: 'error', text: '! tonic is not in the pack.' });
    expect(menuTitle(refused)).toBe('Drop');
  });
});
