import type { RngState } from './rng';

/** One number drawn from the generator, with the generator's position after it. */
export interface RandomDraw {
  readonly state: RngState;
  readonly value: number;
}

const weylStep = 0x9e3779b9;
const mixFirst = 0x85ebca6b;
const mixSecond = 0xc2b2ae35;
const twoToThe32 = 2 ** 32;

/**
 * The value of the draw numbered `counter`: a Weyl sequence over the draw number, then the 32-bit
 * finalisation mix of MurmurHash3. `Math.imul` keeps the low 32 bits of each product exactly (its
 * arguments are reduced modulo 2^32 first, so any safe counter works), and `>>> 0` reads the result
 * back as unsigned.
 */
export const hashDraw = (seed: number, counter: number): number => {
  let x = (seed + Math.imul(counter + 1, weylStep)) >>> 0;
  x = Math.imul(x ^ (x >>> 16), mixFirst) >>> 0;
  x = Math.imul(x ^ (x >>> 13), mixSecond) >>> 0;
  return (x ^ (x >>> 16)) >>> 0;
};

/** Draws are a pure function of seed and counter, so a loaded game continues the same sequence. */
export const nextRandom = (state: RngState): RandomDraw => ({
  state: { counter: state.counter + 1, seed: state.seed },
  value: hashDraw(state.seed, state.counter),
});

/**
 * A die of `sides` faces from exactly one draw. The draw times the sides stays below 2^53 for any die
 * up to 2^21 faces, and dividing by 2^32 only moves the exponent, so the face is computed exactly.
 */
export const rollDie = (state: RngState, sides: number): RandomDraw => {
  const draw = nextRandom(state);
  return { state: draw.state, value: Math.floor((draw.value * sides) / twoToThe32) + 1 };
};
