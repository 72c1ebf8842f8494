import { type Archive, type ArchiveEntry, countEndings, type StoryEnding, storyEndings } from '../persistence';
import { ownEntry } from '../rules/idMap';
import type { Story } from '../story';
import { blankLine, makeLine, type TerminalLine } from '../terminal/buffer';
import { menuOption } from '../terminal/widgets';
import type { AppState, Deps } from './appState';
import { pushMenu } from './menuStack';
import { commandValue } from './menuValue';
import { printInstantly, printLines } from './printing';
import { formatDate } from './saveTexts';

function timesText(times: number): string {
  return times === 1 ? 'once' : `${times} times`;
}

/** A found ending with who first reached it; an unfound one as "???", unless it is secret. */
function endingLines(ending: StoryEnding, entry: ArchiveEntry | undefined): TerminalLine[] {
  if (entry === undefined) return ending.secret ? [] : [makeLine('disabled', '  ???')];
  return [
    makeLine('panel', `  + ${ending.title} (${ending.kind})`),
    makeLine(
      'system',
      `      First reached by ${entry.characterName}, ${formatDate(entry.firstFoundAt)}. Reached ${timesText(entry.timesReached)}.`,
    ),
  ];
}

function storyArchiveLines(story: Story, archive: Archive): TerminalLine[] {
  const { found, total } = countEndings(story, archive);
  const entries = ownEntry(archive.endings, story.id) ?? {};
  return [
    makeLine('heading', story.title),
    makeLine('system', `Endings found: ${found} of ${total}`),
    ...storyEndings(story).flatMap((ending) => endingLines(ending, ownEntry(entries, ending.endingId))),
    blankLine,
  ];
}

export function archiveLines(stories: readonly Story[], archive: Archive): readonly TerminalLine[] {
  return [
    blankLine,
    makeLine('heading', 'T H E   A R C H I V E'),
    blankLine,
    ...stories.flatMap((story) => storyArchiveLines(story, archive)),
  ];
}

export function openArchive(state: AppState, deps: Deps): AppState {
  const shown = printInstantly(state, archiveLines(deps.stories, state.archive));
  return pushMenu(shown, { title: 'The Archive', options: [menuOption('Back', commandValue('back'))] });
}

/** Called once the archive holds the new ending, so the count includes it. */
export function announceNewEnding(state: AppState, storyId: string, deps: Deps): AppState {
  const story = deps.stories.find((candidate) => candidate.id === storyId);
  if (story === undefined) return state;
  const { found, total } = countEndings(story, state.archive);
  return printLines(state, [makeLine('event', `* New ending added to the Archive (${found} of ${total} found).`)]);
}
