import { meterBar } from '../terminal/rendering';

/** A share as whole percent, halves rounded up. */
export function percent(fraction: number): string {
  return `${Math.floor(fraction * 100 + 0.5)}%`;
}

/** A bar and the numbers it stands for: "[#####-----] 5/10". */
export function meterText(value: number, maximum: number): string {
  return `${meterBar(value, maximum)} ${value}/${maximum}`;
}
