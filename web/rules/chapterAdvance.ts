import type { Story } from '../story';
import { applyEffect } from './effects';
import { chapterAdvancedEvent } from './events';
import type { GameState } from './gameState';
import { growCompanions } from './growth';
import { stateChange, type StateChange, thenChange } from './ruleResult';

/** What passing the chapter numbered `number` is worth; the first chapter with the number counts. */
const chapterAward = (story: Story, number: number): number =>
  story.chapters.find((chapter) => chapter.number === number)?.xpAward ?? 0;

/** Every chapter passed pays its award and grows the companions one step, in chapter order. */
const passChapter = (story: Story, state: GameState, number: number): StateChange => {
  const award = chapterAward(story, number);
  const paid = award > 0 ? applyEffect(story, state, { grantXp: award }) : stateChange(state);
  return thenChange(paid, (current) => growCompanions(story, current));
};

/**
 * Raises the chapter, and the character's level with it, to `number`. Going back to an earlier
 * chapter changes nothing; a jump over several chapters is one advance that pays for each chapter
 * passed.
 */
export const advanceChapter = (story: Story, state: GameState, number: number): StateChange => {
  if (number <= state.chapter) return stateChange(state);
  const passed = Array.from({ length: number - state.chapter }, (_, offset) => state.chapter + offset);
  const advanced = stateChange({ ...state, chapter: number, character: { ...state.character, level: number } }, [
    chapterAdvancedEvent(state.chapter, number),
  ]);
  return passed.reduce(
    (change, chapter) => thenChange(change, (current) => passChapter(story, current, chapter)),
    advanced,
  );
};
