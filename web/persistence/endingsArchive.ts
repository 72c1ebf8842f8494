import * as z from 'zod/mini';
import { ownEntry, withEntry, type IdMap } from '../rules/idMap';
import type { EndingKind, Story } from '../story';
import { isJsonObject, readJson } from './compactJson';

/** Who first reached an ending, when, and how often it has been reached since. */
export interface ArchiveEntry {
  readonly characterName: string;
  readonly firstFoundAt: string;
  readonly timesReached: number;
}

export const archiveVersion = 1;

/** Every ending reached, by story id and then ending id, in the order they were first added. */
export interface Archive {
  readonly endings: IdMap<IdMap<ArchiveEntry>>;
  readonly version: typeof archiveVersion;
}

export const emptyArchive: Archive = { endings: {}, version: archiveVersion };

/** An unreadable file reads as the empty archive, with `damaged` set so the player is told. */
export interface ArchiveReading {
  readonly archive: Archive;
  readonly damaged: boolean;
}

/** One ending reached, as the game reports it. */
export interface EndingRecord {
  readonly characterName: string;
  readonly endingId: string;
  readonly savedAt: string;
  readonly storyId: string;
}

export interface StoredEnding extends ArchiveReading {
  readonly isNew: boolean;
}

/** One ending of a story, as its first ending scene describes it. */
export interface StoryEnding {
  readonly endingId: string;
  readonly kind: EndingKind;
  readonly secret: boolean;
  readonly title: string;
}

export interface EndingCount {
  readonly found: number;
  readonly total: number;
}

/**
 * A map checked value by value, its keys kept in the order read and each value as its schema gives
 * it back, so a record comes out in its own key order. Zod's own record passes over a `__proto__`
 * key without checking it, and a file is untrusted.
 */
const idMapOf = <V>(value: z.ZodMiniType<V>) => {
  const fits = (raw: unknown) =>
    isJsonObject(raw) && Object.values(raw).every((entry) => value.safeParse(entry).success);
  const checked = (raw: IdMap<unknown>): IdMap<V> =>
    Object.fromEntries(Object.entries(raw).map(([id, entry]) => [id, value.parse(entry)]));
  return z.pipe(z.custom<IdMap<unknown>>(fits), z.transform(checked));
};

const archiveSchema = z.strictObject({
  endings: idMapOf(
    idMapOf(
      z.strictObject({
        characterName: z.string(),
        firstFoundAt: z.string(),
        timesReached: z.int().check(z.minimum(1)),
      }),
    ),
  ),
  version: z.literal(archiveVersion),
});

/**
 * The archive file, read strictly: anything else counts as empty and damaged, and is left as it is
 * until the next ending replaces it. The maps keep the order in which the file wrote them.
 */
export const parseArchive = (text: string | undefined): ArchiveReading => {
  if (text === undefined) return { archive: emptyArchive, damaged: false };
  const parsed = readJson(text);
  const checked = parsed.ok ? archiveSchema.safeParse(parsed.value) : undefined;
  return checked?.success ? { archive: checked.data, damaged: false } : { archive: emptyArchive, damaged: true };
};

/** The first to reach an ending keeps the name and date; later arrivals only count. */
export const recordEnding = (archive: Archive, record: EndingRecord): { archive: Archive; isNew: boolean } => {
  const storyEntries = ownEntry(archive.endings, record.storyId) ?? {};
  const entry = ownEntry(storyEntries, record.endingId);
  const updated: ArchiveEntry =
    entry === undefined
      ? { characterName: record.characterName, firstFoundAt: record.savedAt, timesReached: 1 }
      : { ...entry, timesReached: entry.timesReached + 1 };
  return {
    archive: {
      endings: withEntry(archive.endings, record.storyId, withEntry(storyEntries, record.endingId, updated)),
      version: archiveVersion,
    },
    isNew: entry === undefined,
  };
};

/** The story's endings in story order; an ending reached from several scenes is described by its first. */
export const storyEndings = (story: Story): readonly StoryEnding[] => {
  const seen = new Set<string>();
  return story.chapters
    .flatMap((chapter) => chapter.scenes)
    .flatMap((scene) => {
      if (scene.type !== 'ending' || seen.has(scene.endingId)) return [];
      seen.add(scene.endingId);
      return [{ endingId: scene.endingId, kind: scene.kind, secret: scene.secret, title: scene.title }];
    });
};

/** A secret ending counts only once found; entries for endings the story no longer has count for nothing. */
export const countEndings = (story: Story, archive: Archive): EndingCount => {
  const found = ownEntry(archive.endings, story.id) ?? {};
  const counted = storyEndings(story).filter((ending) => !ending.secret || Object.hasOwn(found, ending.endingId));
  return {
    found: counted.filter((ending) => Object.hasOwn(found, ending.endingId)).length,
    total: counted.length,
  };
};
