import { describe, expect, it } from 'vitest';
import { failuresOf } from '../testing/storyFixtures';
import { storyEffectKeys, storyEffectSchema } from './effects';

describe('storyEffectSchema', () => {
  it('tries the twenty forms in their order', () => {
    expect(storyEffectKeys).toEqual([
      'setFlag', 'addJournal', 'clearFlag', 'addCounter', 'setCounter', 'giveItem', 'removeItem',
      'addReputation', 'adjustRelationship', 'adjustLoyalty', 'recruit', 'dismiss', 'killCompanion',
      'healCompanion', 'modifyHealth', 'modifyFocus', 'applyCondition', 'removeCondition', 'grantXp', 'schedule',
    ]);
  });

  it.each([
    { setFlag: 'gate_open' },
    { addJournal: 'The charter is {flag:paid|paid|unpaid}.' },
    { addCounter: { amount: -2, name: 'debt' } },
    { setCounter: { name: 'debt', value: 0 } },
    { giveItem: { item: 'tonic_vial' } },
    { removeItem: { item: 'tonic_vial', quantity: 2 } },
    { adjustLoyalty: { amount: 5, companion: 'tamsin_rook' } },
    { healCompanion: { companion: 'tamsin_rook' } },
    { modifyHealth: -3 },
    { grantXp: 1 },
    { schedule: { afterScenes: 2, effects: [{ schedule: { afterScenes: 1, effects: [{ setFlag: 'late' }] } }] } },
  ])('accepts %j as it is written', (effect) => {
    expect(storyEffectSchema.parse(effect)).toEqual(effect);
  });

  it.each([
    ['an empty record: the first form explains it', {}, [['setFlag', 'Invalid input: expected string, received undefined']]],
    ['two effects in one record: two candidates, so no match', { setFlag: 'a', clearFlag: 'b' }, [['', 'Unrecognized key: "clearFlag"']]],
    ['no experience', { grantXp: 0 }, [['grantXp', 'Too small: expected number to be >=1']]],
    ['a fraction of experience', { grantXp: 1.5 }, [['grantXp', 'Invalid input: expected int, received number']]],
    ['a closed argument record', { giveItem: { item: 'tonic_vial', count: 2 } }, [['giveItem', 'Unrecognized key: "count"']]],
    [
      'an empty schedule',
      { schedule: { afterScenes: 2, effects: [] } },
      [['schedule.effects', 'Too small: expected array to have >=1 items']],
    ],
    [
      'an inner effect that matches no form, explained at its own place',
      { schedule: { afterScenes: 1, effects: [{ setFlag: 'ok' }, { giveItem: 'tonic_vial' }] } },
      [['schedule.effects[1].giveItem', 'Invalid input: expected object, received string']],
    ],
    [
      'a form whose failures are all non-blocking, reported as they are',
      { addCounter: { amount: 1, name: 'Debt', note: 'x' } },
      [
        ['addCounter.name', 'must be snake_case: lowercase letters, digits and underscores, starting with a letter'],
        ['addCounter', 'Unrecognized key: "note"'],
      ],
    ],
    ['a null argument', { recruit: null }, [['recruit', 'Invalid input: expected string, received null']]],
    ['a list instead of a record', [], [['', 'Invalid input: expected object, received array']]],
  ])('%s', (_name, effect, failures) => {
    expect(failuresOf(storyEffectSchema, effect)).toEqual(failures);
  });
});
