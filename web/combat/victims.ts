import type { Story } from '../story';
import { allyDamageReduction, allyDefence, playerDamageReduction, playerDefence } from './combatants';
import type { CombatAlly, FightChange, FightState } from './combatState';
import { type DealtAmount, harmAlly, harmPlayer } from './harm';

/** Whom an enemy's blow is aimed at. */
export type Victim = { readonly kind: 'player' } | { readonly kind: 'ally'; readonly ally: CombatAlly };

export const playerVictim: Victim = { kind: 'player' };

export const allyVictim = (ally: CombatAlly): Victim => ({ kind: 'ally', ally });

export const victimName = (state: FightState, victim: Victim): string =>
  victim.kind === 'player' ? state.character.name : victim.ally.name;

export const victimDefence = (story: Story, state: FightState, victim: Victim): number =>
  victim.kind === 'player' ? playerDefence(story, state) : allyDefence(story, victim.ally);

export const victimDamageReduction = (story: Story, state: FightState, victim: Victim): number =>
  victim.kind === 'player' ? playerDamageReduction(story, state) : allyDamageReduction(story, victim.ally);

export const harmVictim = (state: FightState, victim: Victim, dealt: DealtAmount): FightChange =>
  victim.kind === 'player' ? harmPlayer(state, dealt) : harmAlly(state, victim.ally, dealt);
