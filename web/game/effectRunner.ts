import {
  loadSlot,
  readAllSlots,
  readArchive,
  restoreBackup,
  type SaveSlot,
  type SaveSnapshot,
  type Services,
  settingsFileName,
  settingsText,
  storeEnding,
  writeAutosave,
  writeSave,
} from '../persistence';
import type { Story } from '../story';
import { type AppEffect, effectPhrases } from './appEffects';
import type { AppMessage } from './appState';
import { failureText } from './failureText';

export interface RunnerContext {
  readonly deliver: (message: AppMessage) => void;
  readonly services: Services;
  readonly stories: readonly Story[];
}

type SaveEffect = Extract<AppEffect, { readonly kind: 'save' | 'autosave' }>;

/** The time is taken when the effect runs; the seconds were taken when it was queued. */
export function saveSnapshot(services: Services, effect: SaveEffect): SaveSnapshot {
  return {
    play: { savedAt: services.now(), seconds: effect.seconds },
    state: effect.state,
    story: { id: effect.story.id, version: effect.story.version },
  };
}

export function requireStory(stories: readonly Story[], storyId: string): Story {
  const story = stories.find((candidate) => candidate.id === storyId);
  if (story === undefined) throw new Error('that story is not installed');
  return story;
}

async function loadMessage(
  services: Services,
  stories: readonly Story[],
  slot: SaveSlot,
  storyId: string,
): Promise<AppMessage> {
  const story = requireStory(stories, storyId);
  return { type: 'loaded', result: await loadSlot(services.store, story, slot), slot, storyId };
}

async function scanMessage(services: Services, stories: readonly Story[]): Promise<AppMessage> {
  const library = await Promise.all(
    stories.map(async (story) => ({ infos: await readAllSlots(services.store, story.id), story })),
  );
  const { archive, damaged } = await readArchive(services.store);
  return { type: 'scanned', archive, archiveDamaged: damaged, library };
}

/** The work of one effect; what it throws is turned into a failure by `runEffect`. */
async function performEffect(
  effect: AppEffect,
  services: Services,
  stories: readonly Story[],
): Promise<AppMessage | undefined> {
  switch (effect.kind) {
    case 'autosave':
      await writeAutosave(services.store, saveSnapshot(services, effect));
      return undefined;
    case 'save':
      await writeSave(services.store, effect.slot, saveSnapshot(services, effect));
      return { type: 'saved', slot: effect.slot };
    case 'list-slots': {
      const story = requireStory(stories, effect.storyId);
      return { type: 'slots', saves: { infos: await readAllSlots(services.store, story.id), story } };
    }
    case 'load':
      return loadMessage(services, stories, effect.slot, effect.storyId);
    case 'restore': {
      const key = { slot: effect.slot, storyId: effect.storyId };
      if (!(await restoreBackup(services.store, key, effect.backupId))) {
        return { type: 'failed', message: 'That copy could not be restored.' };
      }
      return loadMessage(services, stories, effect.slot, effect.storyId);
    }
    case 'open-saves-folder':
      await services.openSavesFolder();
      return undefined;
    case 'save-settings':
      await services.store.writeFile(settingsFileName, settingsText(effect.settings));
      return undefined;
    case 'record-ending': {
      const { characterName, endingId, storyId } = effect;
      const stored = await storeEnding(services.store, { characterName, endingId, savedAt: services.now(), storyId });
      return { type: 'archived', archive: stored.archive, damaged: stored.damaged, isNew: stored.isNew, storyId };
    }
    case 'scan':
      return scanMessage(services, stories);
    default:
      return unknownEffect(effect);
  }
}

function unknownEffect(effect: never): never {
  throw new Error(`no runner for ${JSON.stringify(effect)}`);
}

/** Never fails: every failure comes back as a `failed` message naming what could not be done. */
export async function runEffect(
  effect: AppEffect,
  services: Services,
  stories: readonly Story[],
): Promise<AppMessage | undefined> {
  try {
    return await performEffect(effect, services, stories);
  } catch (failure) {
    return { type: 'failed', message: `Could not ${effectPhrases[effect.kind]}: ${failureText(failure)}` };
  }
}

/** One effect at a time; each answer is delivered before the next effect starts. */
export async function runEffects(batch: readonly AppEffect[], context: RunnerContext): Promise<void> {
  for (const effect of batch) {
    const message = await runEffect(effect, context.services, context.stories);
    if (message !== undefined) context.deliver(message);
  }
}
