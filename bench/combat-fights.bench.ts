// Plays 10,000 seeded fights of the carried story's enemy groups to their end, every die drawn from the game.
// Run by hand from the project root; one run is all 10,000 fights, so fights per second = 10,000 x `hz`:
//   npx vitest bench --run bench/combat-fights.bench.ts
import { bench, describe, expect } from 'vitest';
import { playSeededFight } from '../web/combat/seededFights';

const fightCount = 10_000;

const results = Array.from({ length: 100 }, (_, seed) => playSeededFight(seed));
expect(results.every(({ result, state }) => result !== null && state.combat === null)).toBe(true);
expect(new Set(results.map(({ result }) => result)).size).toBeGreaterThan(1);

describe('the carried story\'s fights', () => {
  bench(
    `${fightCount} seeded fights to their end`,
    () => {
      for (let seed = 0; seed < fightCount; seed += 1) playSeededFight(seed);
    },
    { iterations: 5, time: 0, warmupIterations: 1 },
  );
});
