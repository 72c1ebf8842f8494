import type { TypingSpeed } from './settings';

/** Characters per second at each typing speed. */
export const typingRates: Readonly<Record<TypingSpeed, number>> = { off: 0, slow: 18, normal: 40, fast: 90 };

export interface TypingBudget {
  readonly characters: number;
  /** The fraction of a character owed to the next beat, so slow speeds reveal evenly. */
  readonly carry: number;
}

export function typingBudget(speed: TypingSpeed, elapsedMilliseconds: number, carry: number): TypingBudget {
  const total = carry + (typingRates[speed] * elapsedMilliseconds) / 1000;
  const characters = Math.floor(total);
  return { characters, carry: total - characters };
}
