import type { EndingKind } from '../story';
import type { IdMap } from '../rules/idMap';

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
