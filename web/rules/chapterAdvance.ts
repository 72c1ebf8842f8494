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
 * Days pass between chapters, and the story may never heal a companion itself: whoever travels with the player
 * starts the new chapter mended, told so that the next fight's panel does not show old wounds unexplained.
 */
const mendParty = (story: Story, state: GameState): StateChange =>
  Object.entries(state.companions)
    .filter(([, companion]) => companion.status === 'inParty')
    .reduce<StateChange>(
      (mended, [companion]) => {
        const healed = applyEffect(story, mended.state, { healCompanion: { companion } });
        return stateChange(healed.state, [...mended.events, ...healed.events]);
      },
      stateChange(state),
    );

/**
 * Raises the chapter, and the character's level with it, to `number`. Going back to an earlier
 * chapter changes nothing; a jump over several chapters is one advance that pays each chapter's award
 * and then grows the companions, chapter by chapter, and at last mends those in the party. The events
 * of each chapter are gathered once, so the advance costs in proportion to the chapters it passes.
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
  const mended = mendParty(story, paid);
  return stateChange(
    { ...mended.state, chapter: number, character: { ...mended.state.character, level: number } },
    [...events.flat(), ...mended.events],
  );
};
