import { describe, expect, it } from 'vitest';
import type { AttackRoll } from '../combat';
import * as fight from '../combat/combatEvents';
import * as events from '../rules/events';
import type { GameEvent, GameEventType } from '../rules/events';
import { type LineKind, makeLine, type TerminalLine } from '../terminal/buffer';
import {
  testChapter,
  testCompanion,
  testCondition,
  testFaction,
  testItem,
  testNpc,
  testStory,
} from '../testing/rulesFixtures';
import { nameResolver } from './nameResolver';
import { changeLine, narrateEvent, narrateEvents, signedNumber, slotWords } from './narration';

// Every story name differs from its humanised id, so a line that skipped the lookup shows.
const story = testStory({
  chapters: [testChapter(1, ['start']), { ...testChapter(2, ['quay']), title: 'The Drowned Quarter' }],
  companions: [testCompanion({ id: 'tamsin_rook', name: 'Tamsin Rook of the Quay' })],
  factions: [testFaction({ id: 'harbour_watch', name: 'The Harbour Watch' })],
  items: [testItem({ id: 'lamp_oil', kind: 'misc', name: 'Flask of lamp oil' })],
  lexicon: { attributes: { might: { name: 'Brawn' } }, skills: { melee: { name: 'Blades' } }, titles: {} },
  npcs: [{ ...testNpc('sal_brenner'), name: 'Sal the Ferryman' }],
  statusConditions: [testCondition({ id: 'bleeding_out', name: 'Losing blood' })],
});

const names = nameResolver(story);

const line = (kind: LineKind, text: string): TerminalLine => makeLine(kind, text);

const roll = (fields: Partial<AttackRoll>): AttackRoll => ({
  defence: 13,
  hit: true,
  natural: 14,
  tier: 'success',
  total: 17,
  ...fields,
});

type Row<K extends GameEventType> = readonly [event: GameEvent<K>, shown: TerminalLine | undefined];

/** Keyed by event type, so a new event type without a row here fails the type check. */
const rows: { readonly [K in GameEventType]: readonly [Row<K>, ...Row<K>[]] } = {
  narration: [[events.narrationEvent('start', 'Rain hammers the quay.'), line('narration', 'Rain hammers the quay.')]],
  'check-rolled': [
    [
      events.checkRolledEvent(12, 14, 'melee', 'success', 17),
      line('good', 'Blades check: d20 14, total 17 against DC 12: SUCCESS'),
    ],
    [
      events.checkRolledEvent(10, 20, 'stealth', 'critSuccess', 22),
      line('good', 'Stealth check: d20 20, total 22 against DC 10: CRITICAL SUCCESS'),
    ],
    [
      events.checkRolledEvent(12, 9, 'melee', 'failure', 11),
      line('bad', 'Blades check: d20 9, total 11 against DC 12: FAILURE'),
    ],
    [
      events.checkRolledEvent(5, 1, 'lore', 'critFailure', 4),
      line('bad', 'Lore check: d20 1, total 4 against DC 5: CRITICAL FAILURE'),
    ],
  ],
  'chapter-advanced': [
    [events.chapterAdvancedEvent(1, 2), line('heading', '=== CHAPTER 2: The Drowned Quarter ===')],
    [events.chapterAdvancedEvent(2, 9), line('heading', '=== CHAPTER 9: Chapter 9 ===')],
  ],
  'story-ended': [[events.storyEndedEvent('free', 'good', 'Free at last'), undefined]],
  'health-changed': [
    [events.healthChangedEvent(-3, 7), line('bad', '- Health -3 (now 7)')],
    [events.healthChangedEvent(0, 10), line('good', '+ Health +0 (now 10)')],
    [events.healthChangedEvent(4, 14), line('good', '+ Health +4 (now 14)')],
  ],
  'focus-changed': [[events.focusChangedEvent(-2, 5), line('bad', '- Focus -2 (now 5)')]],
  'experience-gained': [[events.experienceGainedEvent(25), line('good', '+ Experience +25')]],
  'companion-recruited': [
    [events.companionRecruitedEvent('tamsin_rook', true), line('good', '* Tamsin Rook of the Quay joins you.')],
    [
      events.companionRecruitedEvent('tamsin_rook', false),
      line('good', '* Tamsin Rook of the Quay will wait for you, away from your party.'),
    ],
  ],
  'companion-dismissed': [
    [events.companionDismissedEvent('tamsin_rook'), line('system', '* Tamsin Rook of the Quay leaves.')],
  ],
  'companion-died': [[events.companionDiedEvent('tamsin_rook'), line('bad', '! Tamsin Rook of the Quay is dead.')]],
  'companion-healed': [
    [
      events.companionHealedEvent(6, 'tamsin_rook', 20),
      line('good', '+ Tamsin Rook of the Quay recovers 6 health (now 20)'),
    ],
  ],
  'loyalty-changed': [
    [
      events.loyaltyChangedEvent(-5, 'tamsin_rook', true, 10),
      line('bad', '- Tamsin Rook of the Quay: loyalty -5 (now 10)'),
    ],
    [events.loyaltyChangedEvent(-10, 'tamsin_rook', false, -10), undefined],
  ],
  'reputation-changed': [
    [
      events.reputationChangedEvent(10, 'harbour_watch', 15),
      line('good', '+ The Harbour Watch: standing +10 (now 15)'),
    ],
  ],
  'relationship-changed': [
    [
      events.relationshipChangedEvent(-1, 'sal_brenner', -1),
      line('bad', '- Sal the Ferryman: relationship -1 (now -1)'),
    ],
  ],
  'condition-applied': [[events.conditionAppliedEvent('bleeding_out'), line('bad', '! You are Losing blood.')]],
  'condition-removed': [[events.conditionRemovedEvent('bleeding_out'), line('good', '* Losing blood wears off.')]],
  'item-gained': [
    [events.itemGainedEvent('lamp_oil', 2), line('good', '+ 2 x Flask of lamp oil')],
    [events.itemGainedEvent('iron_key', 1), line('good', '+ 1 x Iron key')],
  ],
  'item-lost': [
    [events.itemLostEvent('lamp_oil', 3), line('bad', '- 3 x Flask of lamp oil')],
    [events.itemLostEvent('constructor', 1), line('bad', '- 1 x Constructor')],
  ],
  'item-pending': [
    [
      events.itemPendingEvent('lamp_oil', 2),
      line('bad', '! No room for 2 x Flask of lamp oil. It waits for you to decide.'),
    ],
  ],
  'item-equipped': [
    [events.itemEquippedEvent('lamp_oil', 'mainHand'), line('system', '* Equipped Flask of lamp oil (main hand).')],
  ],
  'item-unequipped': [
    [events.itemUnequippedEvent('lamp_oil', 'ringTwo'), line('system', '* Took off Flask of lamp oil (ring two).')],
  ],
  'item-dropped': [[events.itemDroppedEvent('lamp_oil', 1), line('system', '- Dropped 1 x Flask of lamp oil')]],
  'attribute-raised': [
    [events.attributeRaisedEvent('might', 3, 5), line('good', '+ Brawn raised to 5 (3 XP)')],
    [events.attributeRaisedEvent('agility', 4, 6), line('good', '+ Agility raised to 6 (4 XP)')],
  ],
  'skill-raised': [[events.skillRaisedEvent(2, 3, 'melee'), line('good', '+ Blades raised to 3 (2 XP)')]],
  'companion-grew': [
    [
      events.companionGrewEvent(
        'tamsin_rook',
        [
          { id: 'might', kind: 'attribute', value: 5 },
          { id: 'melee', kind: 'skill', value: 4 },
        ],
        true,
      ),
      line('good', '* Tamsin Rook of the Quay grows stronger: Brawn 5, Blades 4'),
    ],
    [events.companionGrewEvent('tamsin_rook', [], true), line('good', '* Tamsin Rook of the Quay grows stronger')],
    [events.companionGrewEvent('tamsin_rook', [{ id: 'might', kind: 'attribute', value: 5 }], false), undefined],
  ],
  'journal-added': [
    [
      events.journalAddedEvent('Met the ferryman.'),
      line('system', '* Your journal has a new entry. Press J to read it.'),
    ],
  ],
  'effect-scheduled': [[events.effectScheduledEvent(2), undefined]],
  'combat-started': [
    [fight.combatStartedEvent(['Dock Thug', 'Smuggler']), line('heading', '*** COMBAT: Dock Thug, Smuggler ***')],
  ],
  'round-started': [[fight.roundStartedEvent(2), undefined]],
  'attack-rolled': [
    [
      fight.attackRolledEvent('Mara', roll({ natural: 20, tier: 'critSuccess', total: 23 }), 'Dock Thug'),
      line('event', 'Mara attacks Dock Thug: d20 20, total 23 against defence 13: CRITICAL HIT'),
    ],
    [
      fight.attackRolledEvent('Mara', roll({}), 'Dock Thug'),
      line('event', 'Mara attacks Dock Thug: d20 14, total 17 against defence 13: HIT'),
    ],
    [
      fight.attackRolledEvent('Dock Thug', roll({ hit: false, natural: 3, tier: 'failure', total: 6 }), 'Mara'),
      line('system', 'Dock Thug attacks Mara: d20 3, total 6 against defence 13: MISS'),
    ],
  ],
  'damage-dealt': [
    [fight.damageDealtEvent('Mara', 5, 3, 'Dock Thug'), line('event', '  Dock Thug takes 5 damage (3 left).')],
  ],
  healed: [[fight.healedEvent('Tamsin Rook', 4, 18, 'Mara'), line('good', '  Mara recovers 4 (now 18).')]],
  'combatant-condition': [
    [
      fight.combatantConditionEvent('Mara', true, 'bleeding_out', 'Dock Thug'),
      line('event', '  Dock Thug is now Bleeding out.'),
    ],
    [
      fight.combatantConditionEvent('Lingering effects', false, 'bleeding_out', 'Dock Thug'),
      line('event', '  Bleeding out wears off Dock Thug.'),
    ],
  ],
  'ability-used': [
    [fight.abilityUsedEvent('Field dressing', 'Tamsin Rook'), line('event', 'Tamsin Rook uses Field dressing.')],
  ],
  defended: [[fight.defendedEvent('Mara'), line('system', 'Mara takes a defensive stance.')]],
  'phase-triggered': [
    [fight.phaseTriggeredEvent('enraged', 'The thug roars.'), line('narration', 'The thug roars.')],
  ],
  'combatant-defeated': [[fight.combatantDefeatedEvent('Dock Thug'), line('good', 'Dock Thug is defeated.')]],
  'ally-downed': [[fight.allyDownedEvent('Tamsin Rook'), line('bad', '! Tamsin Rook falls.')]],
  'tactic-rolled': [
    [
      fight.tacticRolledEvent('Mara', 'Kick the lantern', roll({ defence: 14, natural: 15, total: 18 })),
      line('good', 'Mara tries "Kick the lantern": d20 15, total 18 against DC 14: SUCCESS'),
    ],
    [
      fight.tacticRolledEvent(
        'Mara',
        'Kick the lantern',
        roll({ defence: 14, hit: false, natural: 1, tier: 'critFailure', total: 4 }),
      ),
      line('system', 'Mara tries "Kick the lantern": d20 1, total 4 against DC 14: CRITICAL FAILURE'),
    ],
  ],
  'morale-shaken': [[fight.moraleShakenEvent('Smuggler'), line('good', '  Smuggler wavers.')]],
  'enemy-disabled': [
    [fight.enemyDisabledEvent('Smuggler', 2), line('good', '  Smuggler is out of action for 2 turns.')],
  ],
  'turn-skipped': [[fight.turnSkippedEvent('Smuggler'), line('system', 'Smuggler cannot act.')]],
  'advantage-gained': [
    [fight.advantageGainedEvent(2), line('good', "  Advantage: +2 on your side's next attack.")],
  ],
  'stance-ordered': [
    [fight.stanceOrderedEvent('Tamsin Rook', 'protect'), line('system', 'Tamsin Rook is told to protect you.')],
    [fight.stanceOrderedEvent('Tamsin Rook', 'focusFire'), line('system', 'Tamsin Rook is told to focus fire.')],
  ],
  'combatant-fled': [[fight.combatantFledEvent('Smuggler'), line('good', 'Smuggler flees.')]],
  'combat-ended': [
    [fight.combatEndedEvent('win'), line('good', 'The fight is won.')],
    [fight.combatEndedEvent('lose'), line('bad', 'You fall. The fight is lost.')],
    [fight.combatEndedEvent('flee'), line('system', 'You get away.')],
    [fight.combatEndedEvent('surrender'), line('system', 'You surrender.')],
  ],
  'flee-attempted': [
    [fight.fleeAttemptedEvent(17, true, 19), line('good', 'You try to flee: d20 17, total 19: ESCAPED')],
    [fight.fleeAttemptedEvent(4, false, 6), line('bad', 'You try to flee: d20 4, total 6: CAUGHT')],
  ],
};

const allRows: readonly Row<GameEventType>[] = Object.values(rows).flat();

describe('narrateEvent', () => {
  it.each(allRows.map(([event, shown]) => [event.type, event, shown] as const))(
    '%s shows its line',
    (_, event, shown) => {
      expect(narrateEvent(names, event)).toEqual(shown);
    },
  );
});

describe('narrateEvents', () => {
  it('keeps the order and leaves no gap for events without a line', () => {
    const shown = narrateEvents(story, [
      fight.roundStartedEvent(1),
      events.healthChangedEvent(-3, 7),
      events.effectScheduledEvent(1),
      events.itemGainedEvent('lamp_oil', 1),
      events.storyEndedEvent('free', 'good', 'Free at last'),
    ]);
    expect(shown).toEqual([line('bad', '- Health -3 (now 7)'), line('good', '+ 1 x Flask of lamp oil')]);
  });

  it('shows nothing for no events', () => {
    expect(narrateEvents(story, [])).toEqual([]);
  });
});

describe('number formats', () => {
  it.each([
    [0, '+0'],
    [7, '+7'],
    [-3, '-3'],
  ])('signs %d as %j', (value, shown) => {
    expect(signedNumber(value)).toBe(shown);
  });

  it.each([
    [-3, 'Health -3 (now 7)', line('bad', '- Health -3 (now 7)')],
    [0, 'Focus +0 (now 10)', line('good', '+ Focus +0 (now 10)')],
    [2, 'Experience +2', line('good', '+ Experience +2')],
  ])('marks a change of %d at the start of the line', (amount, text, shown) => {
    expect(changeLine(amount, text)).toEqual(shown);
  });
});

describe('slotWords', () => {
  it.each([
    ['mainHand', 'main hand'],
    ['offHand', 'off hand'],
    ['ringTwo', 'ring two'],
    ['head', 'head'],
  ] as const)('shows %s as %j', (slot, words) => {
    expect(slotWords(slot)).toBe(words);
  });
});
