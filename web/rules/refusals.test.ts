import { describe, expect, it } from 'vitest';
import * as refusals from './refusals';

describe('refusals', () => {
  it.each([
    [refusals.unknownActionRefusal({ type: 'dance' } as never), 'unknown-action', 'there is no action dance'],
    [refusals.unknownSceneRefusal('mill'), 'unknown-scene', 'there is no scene mill'],
    [refusals.automaticLoopRefusal(), 'automatic-loop', 'more than 200 automatic scenes in a row'],
    [refusals.noSuchChoiceRefusal(4), 'no-such-choice', 'there is no choice 4'],
    [refusals.choiceLockedRefusal(), 'choice-locked', 'that choice is not available'],
    [refusals.notAChoiceRefusal(), 'not-a-choice', 'this scene has no choices'],
    [refusals.notACheckRefusal(), 'not-a-check', 'this scene has no check to roll'],
    [refusals.notACombatRefusal(), 'not-a-combat', 'this scene is not a fight'],
    [refusals.outcomeUnavailableRefusal('flee'), 'outcome-unavailable', 'this fight has no flee outcome'],
    [refusals.noLevelUpRefusal(), 'no-level-up', 'there is no level-up to spend on'],
    [refusals.levelUpPendingRefusal(), 'level-up-pending', 'finish levelling up first'],
    [refusals.storyEndedRefusal(), 'story-ended', 'the story has finished'],
    [refusals.atMaximumRefusal('lore'), 'at-maximum', 'lore cannot be raised any further'],
    [refusals.unknownUpgradeRefusal('skill', 'might'), 'unknown-upgrade', 'there is no skill might'],
    [refusals.notEnoughExperienceRefusal('might', 12), 'not-enough-experience', 'might costs 12 experience'],
    [refusals.unknownItemRefusal('lamp'), 'unknown-item', 'there is no item lamp'],
    [refusals.notEquippableRefusal('Lamp'), 'not-equippable', 'Lamp cannot be equipped'],
    [refusals.notCarriedRefusal('Sword'), 'not-carried', 'Sword is not in the pack'],
    [refusals.wrongSlotRefusal('Sword'), 'wrong-slot', 'Sword does not fit there'],
    [refusals.noRoomForSwapRefusal(), 'pack-full', 'there is no room in the pack for the swap'],
    [refusals.packFullRefusal(), 'pack-full', 'there is no room in the pack'],
    [refusals.slotEmptyRefusal('ringOne'), 'slot-empty', 'nothing is equipped in the ringOne slot'],
    [refusals.unknownSlotRefusal('tail'), 'slot-empty', 'there is no tail slot'],
    [refusals.cannotDropKeyItemRefusal('Old key'), 'cannot-drop-key-item', 'Old key must be kept'],
    [refusals.notPendingRefusal('rope'), 'not-pending', 'rope is not waiting to be picked up'],
    [refusals.notUsableRefusal('rope'), 'not-usable', 'rope cannot be used'],
  ])('%o', (failure, code, message) => {
    expect(failure).toEqual({ ok: false, code, message });
    expect(Object.keys(failure)).toEqual(['ok', 'code', 'message']);
  });
});

describe('the unknown-action refusal', () => {
  type Step = { readonly type: 'walk' } | { readonly type: 'run' };

  const walkOnly = (step: Step) => {
    switch (step.type) {
      case 'walk':
        return 'walked';
      default:
        // @ts-expect-error: `run` is not handled, so it reaches the refusal and the type check rejects it
        return refusals.unknownActionRefusal(step);
    }
  };

  it('accepts only an action every case has ruled out, and still refuses one at run time', () => {
    expect(walkOnly({ type: 'run' })).toEqual({ ok: false, code: 'unknown-action', message: 'there is no action run' });
  });
});
