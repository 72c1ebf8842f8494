import type { Skill, Story } from '../story';
import { equippedItems } from './equipment';
import type { CheckTier } from './events';
import type { Character, GameState } from './gameState';
import { rollDie } from './randomDraws';
import type { RngState } from './rng';
import { skillAttributes } from './rulesConstants';
import { findById } from './storyRecords';

/** The die of every skill check. */
export const checkDie = 20;

/** One bonus or penalty on a check, named by the condition or item it comes from. */
export interface Modifier {
  readonly source: string;
  readonly value: number;
}

export interface CheckRoll {
  /** The value of the attribute that governs the skill. */
  readonly attribute: number;
  readonly dc: number;
  readonly modifierTotal: number;
  readonly natural: number;
  /** The character's rank in the skill. */
  readonly skill: number;
  readonly tier: CheckTier;
  readonly total: number;
}

export interface CheckRequest {
  readonly dc: number;
  readonly modifiers: readonly Modifier[];
  readonly skill: Skill;
}

export interface CheckRollDraw {
  readonly state: RngState;
  readonly value: CheckRoll;
}

/** The share of the die's twenty faces that gives each tier; the four sum to 1. */
export interface CheckOdds {
  readonly critFailure: number;
  readonly critSuccess: number;
  readonly failure: number;
  readonly success: number;
}

/** A natural 20 never fails and a natural 1 never succeeds; either only sharpens a result that stands. */
export const checkTier = (natural: number, total: number, dc: number): CheckTier => {
  const pass = total >= dc;
  if (natural === checkDie) return pass ? 'critSuccess' : 'success';
  if (natural === 1) return pass ? 'failure' : 'critFailure';
  return pass ? 'success' : 'failure';
};

export const sumModifiers = (modifiers: readonly Modifier[]): number =>
  modifiers.reduce((total, modifier) => total + modifier.value, 0);

export const rollCheck = (character: Character, request: CheckRequest, state: RngState): CheckRollDraw => {
  const die = rollDie(state, checkDie);
  const attribute = character.attributes[skillAttributes[request.skill]];
  const rank = character.skills[request.skill];
  const modifierTotal = sumModifiers(request.modifiers);
  const total = die.value + attribute + rank + modifierTotal;
  return {
    state: die.state,
    value: {
      attribute,
      dc: request.dc,
      modifierTotal,
      natural: die.value,
      skill: rank,
      tier: checkTier(die.value, total, request.dc),
      total,
    },
  };
};

/** Counts the faces exactly instead of estimating, so the chance shown before a roll is the true one. */
export const checkOdds = (bonus: number, dc: number): CheckOdds => {
  const faces = { critFailure: 0, critSuccess: 0, failure: 0, success: 0 };
  for (let natural = 1; natural <= checkDie; natural += 1) faces[checkTier(natural, natural + bonus, dc)] += 1;
  return {
    critFailure: faces.critFailure / checkDie,
    critSuccess: faces.critSuccess / checkDie,
    failure: faces.failure / checkDie,
    success: faces.success / checkDie,
  };
};

/** A condition's penalty weighs on every skill; a condition the story does not know weighs nothing. */
const conditionModifiers = (story: Story, state: GameState): readonly Modifier[] =>
  state.conditions.flatMap(({ id }) => {
    const condition = findById(story.statusConditions, id);
    return condition === undefined || condition.checkPenalty === 0
      ? []
      : [{ source: condition.name, value: -condition.checkPenalty }];
  });

/** An item worn in two slots, such as a ring on each hand, helps twice. */
const itemModifiers = (story: Story, state: GameState, skill: Skill): readonly Modifier[] =>
  equippedItems(story, state.equipment).flatMap(({ item }) =>
    item.modifiers.filter((entry) => entry.skill === skill).map((entry) => ({ source: item.name, value: entry.bonus })),
  );

export const checkModifiers = (story: Story, state: GameState, skill: Skill): readonly Modifier[] => [
  ...conditionModifiers(story, state),
  ...itemModifiers(story, state, skill),
];

/** What a check adds to the die; fights use the same bonus for attacks, tactics and fleeing. */
export const skillBonus = (story: Story, state: GameState, skill: Skill): number => {
  const { attributes, skills } = state.character;
  return attributes[skillAttributes[skill]] + skills[skill] + sumModifiers(checkModifiers(story, state, skill));
};
