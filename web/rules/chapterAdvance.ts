import type { Story } from '../story';
import { applyEffect } from './effects';
import { chapterAdvancedEvent, type GameEvent } from './events';
import type { GameState } from './gameState';
import { growCompanions } from './growth';
import { stateChange, type StateChange } from './ruleResult';

/** What passing the chapter numbered `number` is worth; the first chapter with the number counts. */
const chapterAward = (story: Story, number: number): number =>
  story.chapters.find((chapter) => chapter.number === number)?.xpAward ?? 0;

const payAward = (story: Story, state: GameState, number: number): StateChange => {
  const award = chapterAward(story, number);
  return award > 0 ? applyEffect(story, state, { grantXp: award }) : stateChange(state);
};

/**
 * Raises the chapter, and the character's level with it, to `number`. Going back to an earlier
 * chapter changes nothing; a jump over several chapters is one advance that pays each chapter's award
 * and then grows the companions, chapter by chapter. The events of each chapter are gathered once, so
 * the advance costs in proportion to the chapters it passes.
 */
export const advanceChapter = (story: Story, state: GameState, number: number): StateChange => {
  if (number <= state.chapter) return stateChange(state);
  const growth = growCompanions(story, state, number - state.chapter);
  const events: (readonly GameEvent[])[] = [[chapterAdvancedEvent(state.chapter, number)]];
  let paid = growth.state;
  for (const [index, grew] of growth.chapterEvents.entries()) {
    const award = payAward(story, paid, state.chapter + index);
    events.push(award.events, grew);
    paid = award.state;
  }
  return stateChange({ ...paid, chapter: number, character: { ...paid.character, level: number } }, events.flat());
};
