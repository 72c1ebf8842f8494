import { describe, expect, it } from 'vitest';
import { hashDraw, nextRandom, type RandomDraw, rollDie } from './randomDraws';
import { createRng, type RngState } from './rng';

/** The values of `count` successive draws, each from the state the one before left. */
const drawValues = (state: RngState, count: number, draw: (state: RngState) => RandomDraw): number[] => {
  const values: number[] = [];
  let current = state;
  for (let index = 0; index < count; index += 1) {
    const next = draw(Object.freeze(current));
    values.push(next.value);
    current = next.state;
  }
  return values;
};

/** The same mix written over exact big integers, to check the 32-bit arithmetic against. */
const referenceDraw = (seed: number, counter: number): number => {
  const modulus = 2n ** 32n;
  let x = (BigInt(seed) + BigInt(counter + 1) * 0x9e3779b9n) % modulus;
  x = ((x ^ (x >> 16n)) * 0x85ebca6bn) % modulus;
  x = ((x ^ (x >> 13n)) * 0xc2b2ae35n) % modulus;
  return Number(x ^ (x >> 16n));
};

describe('createRng', () => {
  it.each([
    [0, 0],
    [-1, 4294967295],
    [2 ** 32 + 5, 5],
    [12345, 12345],
  ])('reduces the seed %d to %d and starts at draw 0', (seed, reduced) => {
    expect(createRng(seed)).toEqual({ counter: 0, seed: reduced });
  });
});

describe('hashDraw', () => {
  it.each([
    [0, 0, 2462723854],
    [0, 3, 1275600319],
    [12345, 0, 1200724404],
    [0, 10000000, 29680375],
  ])('seed %d, draw %d gives %d', (seed, counter, value) => {
    expect(hashDraw(seed, counter)).toBe(value);
  });

  it.each([
    [4294967295, 0],
    [4294967295, 2 ** 32 - 1],
    [123456789, 2 ** 32],
    [7, 2 ** 40 + 7],
    [4294967295, 2 ** 53 - 2],
  ])('matches exact arithmetic for seed %d and the large counter %d', (seed, counter) => {
    expect(hashDraw(seed, counter)).toBe(referenceDraw(seed, counter));
  });
});

describe('nextRandom', () => {
  it('draws seed 0 in its known order and counts each draw', () => {
    expect(drawValues(createRng(0), 4, nextRandom)).toEqual([2462723854, 1020716019, 454327756, 1275600319]);
    expect(nextRandom(createRng(0)).state).toEqual({ counter: 1, seed: 0 });
  });

  it('continues a saved position exactly where it left off', () => {
    const resumed = JSON.parse(JSON.stringify(nextRandom(nextRandom(createRng(99)).state).state)) as RngState;
    expect(nextRandom(resumed).value).toBe(hashDraw(99, 2));
  });
});

describe('rollDie', () => {
  it.each([
    [0, 20, [12, 5, 3, 6]],
    [0, 6, [4, 2, 1, 2]],
    [1, 20, [12, 2]],
    [12345, 20, [6]],
  ])('seed %d rolls d%d as %j', (seed, sides, faces) => {
    expect(drawValues(createRng(seed), faces.length, (state) => rollDie(state, sides))).toEqual(faces);
  });

  it('takes exactly one draw per die', () => {
    expect(rollDie(createRng(5), 999).state).toEqual({ counter: 1, seed: 5 });
  });

  it('keeps every face within the die and reaches both ends', () => {
    const faces = new Set(drawValues(createRng(7), 2000, (state) => rollDie(state, 20)));
    expect([...faces].sort((a, b) => a - b)).toEqual(Array.from({ length: 20 }, (_, index) => index + 1));
  });
});
