// Plays 10,000 seeded fights of the carried story's enemy groups to their end, every die drawn from the game.
// Run by hand from the project root; each iteration is one fight, so `hz` is fights per second:
//   npx vitest bench --run bench/combat-fights.bench.ts
import { bench, describe, expect } from 'vitest';
import { playSeededFight } from '../web/testing/seededFights';

const fightCount = 10_000;

const results = Array.from({ length: 100 }, (_, seed) => playSeededFight(seed));
expect(results.every(({ result, state }) => result !== null && state.combat === null)).toBe(true);
expect(new Set(results.map(({ result }) => result)).size).toBeGreaterThan(1);

describe('the carried story\'s fights', () => {
  let seed = 0;
  bench(
    `seeded fights to their end, ${fightCount} of them (hz: fights per second)`,
    () => {
      playSeededFight(seed % fightCount);
      seed += 1;
    },
    { iterations: fightCount, time: 0, warmupIterations: 100 },
  );
});
