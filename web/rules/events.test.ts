import { describe, expect, it } from 'vitest';
import * as events from './events';

const samples: readonly events.GameEvent[] = [
  events.narrationEvent('gate', 'The gate opens.'),
  events.checkRolledEvent(12, 7, 'lore', 'failure', 11),
  events.chapterAdvancedEvent(1, 2),
  events.storyEndedEvent('free', 'good', 'Free at last'),
  events.healthChangedEvent(-3, 0),
  events.focusChangedEvent(2, 10),
  events.experienceGainedEvent(5),
  events.companionRecruitedEvent('tamsin', false),
  events.companionDismissedEvent('tamsin'),
  events.companionDiedEvent('tamsin'),
  events.companionHealedEvent(4, 'tamsin', 20),
  events.loyaltyChangedEvent(-5, 'tamsin', true, 10),
  events.reputationChangedEvent(5, 'guild', 100),
  events.relationshipChangedEvent(1, 'ferryman', 1),
  events.conditionAppliedEvent('bleeding'),
  events.conditionRemovedEvent('bleeding'),
  events.itemGainedEvent('rope', 1),
  events.itemLostEvent('rope', 3),
  events.itemPendingEvent('rope', 2),
  events.itemEquippedEvent('sword', 'mainHand'),
  events.itemUnequippedEvent('axe', 'mainHand'),
  events.itemDroppedEvent('rope', 1),
  events.attributeRaisedEvent('might', 12, 6),
  events.skillRaisedEvent(4, 4, 'lore'),
  events.companionGrewEvent('tamsin', [{ id: 'insight', kind: 'attribute', value: 5 }], true),
  events.journalAddedEvent('Met the ferryman.'),
  events.effectScheduledEvent(2),
];

describe('game events', () => {
  it('builds one event of every type outside fights', () => {
    expect(new Set(samples.map((event) => event.type)).size).toBe(27);
  });

  // Saves are checksummed over key order, so the tag comes first and the fields follow in record order.
  it.each(samples.map((event) => [event.type, event] as const))('%s holds its fields in record order', (_, event) => {
    const [tag, ...fields] = Object.keys(event);
    expect(tag).toBe('type');
    expect(fields).toEqual([...fields].sort());
  });

  it('keeps the values where the fields name them', () => {
    expect(events.checkRolledEvent(12, 7, 'lore', 'failure', 11)).toEqual({
      type: 'check-rolled',
      dc: 12,
      natural: 7,
      skill: 'lore',
      tier: 'failure',
      total: 11,
    });
    expect(events.companionHealedEvent(4, 'tamsin', 20)).toEqual({
      type: 'companion-healed',
      amount: 4,
      companion: 'tamsin',
      health: 20,
    });
  });
});
