import type { Attributes, Story } from '../story';
import { armourTotals } from './equipment';
import type { Character, GameState } from './gameState';

/** Statistics computed from attributes and worn armour; never stored. */
export interface DerivedStats {
  readonly carryLimit: number;
  readonly defence: number;
  readonly focus: number;
  readonly health: number;
  readonly initiativeBonus: number;
}

export interface Maxima {
  readonly focus: number;
  readonly health: number;
}

export const deriveStats = (attributes: Attributes, armourDefence = 0): DerivedStats => ({
  carryLimit: 5 + attributes.might,
  defence: 8 + attributes.agility + armourDefence,
  focus: 4 + 2 * attributes.insight,
  health: 10 + 3 * attributes.endurance,
  initiativeBonus: attributes.agility + attributes.insight,
});

/** The ceilings of the state's health and focus; worn items never change them. */
export const characterMaxima = (character: Character): Maxima => {
  const { focus, health } = deriveStats(character.attributes);
  return { focus, health };
};

export const playerStats = (story: Story, state: GameState): DerivedStats =>
  deriveStats(state.character.attributes, armourTotals(story, state.equipment).defence);
