import type { CompanionState } from './gameState';
import type { IdMap } from './idMap';

export const partySize = (companions: IdMap<CompanionState>): number =>
  Object.values(companions).filter((companion) => companion.status === 'inParty').length;

/**
 * Whether the player has had the companion in the party: it is there now or was dismissed from it. Recruited
 * while the party was full and never brought in, a companion has not joined it. The screen tells of a stranger's
 * growth and loyalty no more than of anyone else the player has not travelled with.
 */
export const hasJoinedParty = (companion: CompanionState): boolean =>
  companion.status === 'inParty' || companion.leftParty === true;
