/** The position of a play-through's random sequence: every die is one draw, counted here. */
export interface RngState {
  readonly counter: number;
  readonly seed: number;
}

/** Any number is accepted as a seed; it is reduced to an unsigned 32-bit integer. */
export const createRng = (seed: number): RngState => ({ counter: 0, seed: seed >>> 0 });
