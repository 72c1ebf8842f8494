import type { AttackRoll, CombatResult, Stance } from '../combat';
import type { EquipmentSlot } from '../rules/equipment';
import type { CheckTier, GameEvent, GrowthGain } from '../rules/events';
import { humaniseId } from '../rules/words';
import type { Story } from '../story';
import { makeLine, type TerminalLine } from '../terminal/buffer';
import { type NameResolver, nameResolver } from './nameResolver';

export const checkTierLabels: { readonly [tier in CheckTier]: string } = {
  critFailure: 'CRITICAL FAILURE',
  critSuccess: 'CRITICAL SUCCESS',
  failure: 'FAILURE',
  success: 'SUCCESS',
};

export const stanceVerbs: { readonly [stance in Stance]: string } = {
  focusFire: 'focus fire',
  free: 'act freely',
  holdBack: 'hold back',
  protect: 'protect you',
};

const combatEndings: { readonly [result in CombatResult]: TerminalLine } = {
  flee: makeLine('system', 'You get away.'),
  lose: makeLine('bad', 'You fall. The fight is lost.'),
  surrender: makeLine('system', 'You surrender.'),
  win: makeLine('good', 'The fight is won.'),
};

/** A negative number already carries its minus; anything else gets a plus. */
export const signedNumber = (value: number): string => (value >= 0 ? `+${value}` : `${value}`);

/**
 * A gain or a loss, marked at the start of the line. The text carries the signed amount too, so a
 * loss reads with two minus signs: "- Health -3 (now 7)".
 */
export const changeLine = (amount: number, text: string): TerminalLine =>
  amount >= 0 ? makeLine('good', `+ ${text}`) : makeLine('bad', `- ${text}`);

/** `mainHand` reads as "main hand". */
export const slotWords = (slot: EquipmentSlot): string => slot.replace(/([a-z])([A-Z])/g, '$1 $2').toLowerCase();

const rollText = (roll: AttackRoll, against: string): string =>
  `d20 ${roll.natural}, total ${roll.total} against ${against} ${roll.defence}`;

const attackVerdict = (roll: AttackRoll): string => {
  if (roll.tier === 'critSuccess') return 'CRITICAL HIT';
  return roll.hit ? 'HIT' : 'MISS';
};

const gainText = (names: NameResolver, gain: GrowthGain): string =>
  `${gain.kind === 'attribute' ? names.attribute(gain.id) : names.skill(gain.id)} ${gain.value}`;

/** Only a companion the player has had in the party is told to grow; strangers grow unseen. */
const growthLine = (names: NameResolver, event: GameEvent<'companion-grew'>): TerminalLine | undefined => {
  if (!event.joinedParty) return undefined;
  const gains = event.gains.length === 0 ? '' : `: ${event.gains.map((gain) => gainText(names, gain)).join(', ')}`;
  return makeLine('good', `* ${names.companion(event.companion)} grows stronger${gains}`);
};

/** As with growth, the loyalty of a companion never in the party is not told: a stat line is no introduction. */
const loyaltyLine = (names: NameResolver, event: GameEvent<'loyalty-changed'>): TerminalLine | undefined => {
  if (!event.joinedParty) return undefined;
  const text = `${names.companion(event.companion)}: loyalty ${signedNumber(event.amount)} (now ${event.loyalty})`;
  return changeLine(event.amount, text);
};

const recruitLine = (names: NameResolver, event: GameEvent<'companion-recruited'>): TerminalLine => {
  const name = names.companion(event.companion);
  const text = event.inParty ? `* ${name} joins you.` : `* ${name} will wait for you, away from your party.`;
  return makeLine('good', text);
};

const checkLine = (names: NameResolver, event: GameEvent<'check-rolled'>): TerminalLine => {
  const passed = event.tier === 'success' || event.tier === 'critSuccess';
  const text = `${names.skill(event.skill)} check: d20 ${event.natural}, total ${event.total} against DC ${event.dc}`;
  return makeLine(passed ? 'good' : 'bad', `${text}: ${checkTierLabels[event.tier]}`);
};

const attackLine = (event: GameEvent<'attack-rolled'>): TerminalLine =>
  makeLine(
    event.roll.hit ? 'event' : 'system',
    `${event.actor} attacks ${event.target}: ${rollText(event.roll, 'defence')}: ${attackVerdict(event.roll)}`,
  );

const tacticLine = (event: GameEvent<'tactic-rolled'>): TerminalLine =>
  makeLine(
    event.roll.hit ? 'good' : 'system',
    `${event.actor} tries "${event.label}": ${rollText(event.roll, 'DC')}: ${checkTierLabels[event.roll.tier]}`,
  );

// Fight conditions are named by id alone: the fighters' conditions need not be the story's own.
const fightConditionLine = (event: GameEvent<'combatant-condition'>): TerminalLine => {
  const condition = humaniseId(event.condition);
  return makeLine(
    'event',
    event.applied ? `  ${event.target} is now ${condition}.` : `  ${condition} wears off ${event.target}.`,
  );
};

const fleeLine = (event: GameEvent<'flee-attempted'>): TerminalLine =>
  makeLine(
    event.success ? 'good' : 'bad',
    `You try to flee: d20 ${event.natural}, total ${event.total}: ${event.success ? 'ESCAPED' : 'CAUGHT'}`,
  );

/**
 * The one line an event shows in the log, or nothing for events other screens show. Lines that
 * elaborate on the line before them are indented by two blanks.
 */
export const narrateEvent = (names: NameResolver, event: GameEvent): TerminalLine | undefined => {
  switch (event.type) {
    case 'narration':
      return makeLine('narration', event.text);
    case 'check-rolled':
      return checkLine(names, event);
    case 'chapter-advanced':
      return makeLine('heading', `=== CHAPTER ${event.to}: ${names.chapterTitle(event.to)} ===`);
    case 'journal-added':
      return makeLine('system', '* Your journal has a new entry. Press J to read it.');
    case 'health-changed':
      return changeLine(event.amount, `Health ${signedNumber(event.amount)} (now ${event.health})`);
    case 'focus-changed':
      return changeLine(event.amount, `Focus ${signedNumber(event.amount)} (now ${event.focus})`);
    case 'experience-gained':
      return changeLine(event.amount, `Experience ${signedNumber(event.amount)}`);
    case 'loyalty-changed':
      return loyaltyLine(names, event);
    case 'reputation-changed':
      return changeLine(
        event.amount,
        `${names.faction(event.faction)}: standing ${signedNumber(event.amount)} (now ${event.standing})`,
      );
    case 'relationship-changed':
      return changeLine(
        event.amount,
        `${names.npc(event.npc)}: relationship ${signedNumber(event.amount)} (now ${event.standing})`,
      );
    case 'attribute-raised':
      return makeLine('good', `+ ${names.attribute(event.attribute)} raised to ${event.value} (${event.cost} XP)`);
    case 'skill-raised':
      return makeLine('good', `+ ${names.skill(event.skill)} raised to ${event.rank} (${event.cost} XP)`);
    case 'companion-grew':
      return growthLine(names, event);
    case 'companion-recruited':
      return recruitLine(names, event);
    case 'companion-died':
      return makeLine('bad', `! ${names.companion(event.companion)} is dead.`);
    case 'companion-dismissed':
      return makeLine('system', `* ${names.companion(event.companion)} leaves.`);
    case 'companion-healed':
      return makeLine(
        'good',
        `+ ${names.companion(event.companion)} recovers ${event.amount} health (now ${event.health})`,
      );
    case 'item-gained':
      return makeLine('good', `+ ${event.quantity} x ${names.item(event.item)}`);
    case 'item-lost':
      return makeLine('bad', `- ${event.quantity} x ${names.item(event.item)}`);
    case 'item-dropped':
      return makeLine('system', `- Dropped ${event.quantity} x ${names.item(event.item)}`);
    case 'item-pending':
      return makeLine(
        'bad',
        `! No room for ${event.quantity} x ${names.item(event.item)}. It waits for you to decide.`,
      );
    case 'item-equipped':
      return makeLine('system', `* Equipped ${names.item(event.item)} (${slotWords(event.slot)}).`);
    case 'item-unequipped':
      return makeLine('system', `* Took off ${names.item(event.item)} (${slotWords(event.slot)}).`);
    case 'condition-applied':
      return makeLine('bad', `! You are ${names.condition(event.condition)}.`);
    case 'condition-removed':
      return makeLine('good', `* ${names.condition(event.condition)} wears off.`);
    case 'story-ended':
    case 'effect-scheduled':
    case 'round-started':
      return undefined;
    case 'combat-started':
      return makeLine('heading', `*** COMBAT: ${event.enemies.join(', ')} ***`);
    case 'attack-rolled':
      return attackLine(event);
    case 'damage-dealt':
      return makeLine('event', `  ${event.target} takes ${event.amount} damage (${event.remaining} left).`);
    case 'healed':
      return makeLine('good', `  ${event.target} recovers ${event.amount} (now ${event.remaining}).`);
    case 'tactic-rolled':
      return tacticLine(event);
    case 'combatant-condition':
      return fightConditionLine(event);
    case 'morale-shaken':
      return makeLine('good', `  ${event.name} wavers.`);
    case 'enemy-disabled':
      return makeLine('good', `  ${event.name} is out of action for ${event.rounds} turns.`);
    case 'turn-skipped':
      return makeLine('system', `${event.name} cannot act.`);
    case 'advantage-gained':
      return makeLine('good', `  Advantage: ${signedNumber(event.amount)} on your side's next attack.`);
    case 'ability-used':
      return makeLine('event', `${event.actor} uses ${event.ability}.`);
    case 'defended':
      return makeLine('system', `${event.actor} takes a defensive stance.`);
    case 'flee-attempted':
      return fleeLine(event);
    case 'stance-ordered':
      return makeLine('system', `${event.ally} is told to ${stanceVerbs[event.stance]}.`);
    case 'phase-triggered':
      return makeLine('narration', event.text);
    case 'combatant-defeated':
      return makeLine('good', `${event.name} is defeated.`);
    case 'combatant-fled':
      return makeLine('good', `${event.name} flees.`);
    case 'ally-downed':
      return makeLine('bad', `! ${event.name} falls.`);
    case 'combat-ended':
      return combatEndings[event.result];
    default:
      return unnarrated(event);
  }
};

// An event type added without a line fails the type check at the call; at run time it shows nothing.
const unnarrated = (_event: never): undefined => undefined;

/** The events' lines in order, with no gap for the events that show none. */
export const narrateEvents = (story: Story, events: readonly GameEvent[]): TerminalLine[] => {
  const names = nameResolver(story);
  return events.flatMap((event) => narrateEvent(names, event) ?? []);
};
