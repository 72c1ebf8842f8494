import type { Story } from '../story';
import { characterMaxima, deriveStats } from './derivedStats';
import { freeEquipmentSlot, setEquipmentSlot } from './equipment';
import type { Character, CompanionState, CompanionStatus, GameState } from './gameState';
import { type IdMap, ownEntry, withEntry } from './idMap';
import { giveItems } from './inventory';
import { createRng } from './rng';
import { coreRules } from './rulesConstants';
import { findById } from './storyRecords';

/** The number of the first chapter that holds the start scene; 1 when none does. */
export const startingChapter = (story: Story): number =>
  story.chapters.find((chapter) => chapter.scenes.some((scene) => scene.id === story.startScene))?.number ?? 1;

/** Every companion of the story from the start; those who start recruited fill the party first. */
export const initialCompanions = (story: Story): IdMap<CompanionState> =>
  story.companions.reduce(
    (placed, companion) => {
      if (ownEntry(placed.states, companion.id) !== undefined) return placed;
      const status: CompanionStatus = !companion.startsInParty
        ? 'unmet'
        : placed.inParty < coreRules.partyMaximum
          ? 'inParty'
          : 'away';
      const { health } = deriveStats(companion.attributes);
      const state: CompanionState = { health, level: 0, loyalty: companion.startingLoyalty, maxHealth: health, status };
      return {
        inParty: placed.inParty + (companion.startsInParty ? 1 : 0),
        states: withEntry(placed.states, companion.id, state),
      };
    },
    { inParty: 0, states: {} as IdMap<CompanionState> },
  ).states;

/** Each faction or person at its starting standing (npcs have none, so 0); a repeated id keeps its first. */
export const initialStandings = (
  records: readonly { readonly id: string; readonly startingReputation?: number }[],
): IdMap<number> =>
  records.reduce<IdMap<number>>(
    (standings, record) =>
      ownEntry(standings, record.id) === undefined
        ? withEntry(standings, record.id, record.startingReputation ?? 0)
        : standings,
    {},
  );

/**
 * Wears one unit of each starting stack whose slot is free and carries the rest; what the pack
 * cannot hold waits in `pending`. The start of play reports none of it.
 */
export const equipStartingKit = (story: Story, state: GameState): GameState =>
  state.character.inventory.reduce((kitted, stack) => {
    const itemSlot = findById(story.items, stack.item)?.slot;
    const slot = itemSlot === undefined ? undefined : freeEquipmentSlot(kitted.equipment, itemSlot);
    if (slot === undefined) return giveItems(story, kitted, stack).state;
    const worn = { ...kitted, equipment: setEquipmentSlot(kitted.equipment, slot, stack.item) };
    return giveItems(story, worn, { item: stack.item, quantity: stack.quantity - 1 }).state;
  }, state);

export const createGameState = (story: Story, character: Character, seed: number): GameState => {
  const maxima = characterMaxima(character);
  return equipStartingKit(story, {
    chapter: startingChapter(story),
    character,
    combat: null,
    companions: initialCompanions(story),
    conditions: [],
    counters: {},
    equipment: {},
    experience: 0,
    flags: {},
    focus: maxima.focus,
    health: maxima.health,
    inventory: [],
    journal: [],
    levelUp: null,
    pending: [],
    relationships: initialStandings(story.npcs),
    reputation: initialStandings(story.factions),
    rng: createRng(seed),
    sceneId: story.startScene,
    scheduled: [],
  });
};
