import { rollDie } from '../rules/randomDraws';
import type { RngState } from '../rules/rng';
import { type FightState, withRng } from './combatState';

export interface Dice {
  readonly count: number;
  readonly modifier: number;
  readonly sides: number;
}

export interface DiceRoll {
  /** Each die in the order drawn. */
  readonly rolls: readonly number[];
  /** The rolls plus the modifier. */
  readonly total: number;
}

/** A value worked out from the generator, with the generator's position after the dice it drew. */
export interface Drawn<T> {
  readonly state: RngState;
  readonly value: T;
}

/** A value drawn in a fight, and the fight with the generator moved past the dice it drew. */
export interface FightDraw<T> {
  readonly state: FightState;
  readonly value: T;
}

/**
 * Every die of a fight is drawn through here: the generator's new position is stored in the state
 * that comes back with the value, so no step holds a position beside its state to store later, and
 * no die can be drawn twice from one place.
 */
export const drawIn = <T>(state: FightState, draw: (rng: RngState) => Drawn<T>): FightDraw<T> => {
  const drawn = draw(state.rng);
  return { state: withRng(state, drawn.state), value: drawn.value };
};

/** Count 1 to 99, sides 1 to 999, an optional signed modifier, and nothing else around them. */
const diceNotation = /^([1-9]\d?)d([1-9]\d{0,2})([+-]\d+)?$/;

export const parseDice = (text: string): Dice | undefined => {
  const match = diceNotation.exec(text);
  if (match === null) return undefined;
  const [, count = '', sides = '', modifier = '0'] = match;
  return { count: Number(count), modifier: Number(modifier), sides: Number(sides) };
};

/** Notation that never passed the loader still rolls: as one die that always shows 1. */
const fallbackDice: Dice = { count: 1, modifier: 0, sides: 1 };

export const diceOf = (text: string): Dice => parseDice(text) ?? fallbackDice;

/** Each die is one draw, so n dice move the generator exactly n places. */
export const rollDice = (state: RngState, dice: Dice): Drawn<DiceRoll> => {
  let rng = state;
  const rolls: number[] = [];
  for (let die = 0; die < dice.count; die += 1) {
    const draw = rollDie(rng, dice.sides);
    rng = draw.state;
    rolls.push(draw.value);
  }
  return { state: rng, value: { rolls, total: rolls.reduce((sum, roll) => sum + roll, dice.modifier) } };
};

/** A critical doubles the dice but counts the modifier once. */
export const rollDamage = (state: RngState, dice: Dice, critical: boolean): Drawn<number> => {
  const first = rollDice(state, dice);
  if (!critical) return { state: first.state, value: first.value.total };
  const second = rollDice(first.state, { ...dice, modifier: 0 });
  return { state: second.state, value: first.value.total + second.value.total };
};
