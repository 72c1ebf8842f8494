import { applyEffects } from '../rules/effects';
import type { StoryEffect, Story } from '../story';
import { type FightChange, fightChange, type FightState, updated } from './combatState';

/**
 * Story effects in a fight (items used, phases, conditions put on the player) change the rest of the
 * game state but never the fight itself.
 */
export const applyEffectsInFight = (story: Story, state: FightState, effects: readonly StoryEffect[]): FightChange => {
  const change = applyEffects(story, state, effects);
  // Typed for any game state, but it holds this fight: either it already did, or it was given it.
  return fightChange(updated(change.state, { combat: state.combat }) as FightState, change.events);
};
