import type { GameState, JournalEntry } from '../rules/gameState';
import { journalEntryText } from '../rules/templating';
import type { Story } from '../story';
import { blankLine, makeLine, type TerminalLine } from '../terminal/buffer';
import { nameResolver } from './nameResolver';

/** Chapter numbers in the order each first occurs, so a chapter returned to keeps its first place. */
function chapterOrder(entries: readonly JournalEntry[]): number[] {
  return [...new Set(entries.map((entry) => entry.chapter))];
}

/** The journal overlay: each entry under the chapter that first wrote it. */
export function journalLines(story: Story, state: GameState): readonly TerminalLine[] {
  const { journal } = state;
  const heading = [blankLine, makeLine('heading', '=== JOURNAL ===')];
  if (journal.length === 0) return [...heading, makeLine('panel', 'Nothing has been written yet.')];
  const names = nameResolver(story);
  return [
    ...heading,
    ...chapterOrder(journal).flatMap((chapter) => [
      makeLine('heading', `Chapter ${chapter}: ${names.chapterTitle(chapter)}`),
      ...journal
        .filter((entry) => entry.chapter === chapter)
        .map((entry) => makeLine('panel', `  - ${journalEntryText(story, state, entry)}`)),
    ]),
  ];
}
