import type { GameState } from '../rules/gameState';
import type { IdMap } from '../rules/idMap';
import { findScene, type Story } from '../story';

/** A state carried into another version of its story, or why it cannot be. */
export type Reconciliation =
  | { readonly ok: true; readonly notes: readonly string[]; readonly state: GameState }
  | { readonly ok: false; readonly reason: string };

const hasScene = (story: Story, sceneId: string): boolean => findScene(story, sceneId) !== undefined;

/**
 * Why a state cannot go on in this version of the story: its scenes are gone, or it stands in a fight
 * whose enemies and rounds may no longer match. Ids the story no longer has are not a reason; they are dropped.
 */
export const saveIncompatibility = (story: Story, state: GameState): string | undefined => {
  if (!hasScene(story, state.sceneId)) return 'the scene this save was made at no longer exists';
  if (state.levelUp !== null && !hasScene(story, state.levelUp.next)) {
    return 'the scene this save was heading to no longer exists';
  }
  if (state.combat !== null) return 'the story has changed since this save was made in the middle of a fight';
  return undefined;
};

const idSet = (records: readonly { readonly id: string }[]): ReadonlySet<string> =>
  new Set(records.map((record) => record.id));

/** The map with only the entries to keep, in its order, and how many were dropped. */
const keepEntries = <V>(map: IdMap<V>, keep: (id: string, value: V) => boolean): [IdMap<V>, number] => {
  const kept = Object.entries(map).filter(([id, value]) => keep(id, value));
  return [Object.fromEntries(kept), Object.keys(map).length - kept.length];
};

const keepKnownKeys = <V>(map: IdMap<V>, known: ReadonlySet<string>): [IdMap<V>, number] =>
  keepEntries(map, (id) => known.has(id));

const keepKnown = <T>(list: readonly T[], isKnown: (entry: T) => boolean): [readonly T[], number] => {
  const kept = list.filter(isKnown);
  return [kept, list.length - kept.length];
};

const droppedNote = (count: number, what: string): readonly string[] =>
  count > 0 ? [`${count} ${what} the story no longer has were dropped.`] : [];

/** Drops what the story no longer has; every other field is carried over in its place. */
export const reconcileSave = (story: Story, state: GameState): Reconciliation => {
  const reason = saveIncompatibility(story, state);
  if (reason !== undefined) return { ok: false, reason };
  const items = idSet(story.items);
  const [inventory, lostStacks] = keepKnown(state.inventory, (stack) => items.has(stack.item));
  const [pending, lostPending] = keepKnown(state.pending, (stack) => items.has(stack.item));
  const [equipment, lostWorn] = keepEntries(state.equipment, (_slot, item) => item !== undefined && items.has(item));
  const [companions, lostCompanions] = keepKnownKeys(state.companions, idSet(story.companions));
  const [reputation, lostFactions] = keepKnownKeys(state.reputation, idSet(story.factions));
  const [relationships, lostPeople] = keepKnownKeys(state.relationships, idSet(story.npcs));
  return {
    ok: true,
    notes: [
      ...droppedNote(lostStacks + lostPending + lostWorn, 'items'),
      ...droppedNote(lostCompanions + lostFactions + lostPeople, 'companions, factions or people'),
    ],
    state: { ...state, companions, equipment, inventory, pending, relationships, reputation },
  };
};
