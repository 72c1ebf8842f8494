import { describe, expect, it } from 'vitest';
import { companionFixture, problemsOf, storyFilesFixture } from '../testing/storyFixtures';

const companionProblems = (companion: Record<string, unknown>) =>
  problemsOf(storyFilesFixture({ companions: { companions: [companion] } }));

describe('companions.yaml', () => {
  it.each([
    [{ behaviour: 'scripted' }, 'companions[0].script', 'scripted behaviour needs a script'],
    [{ startingLoyalty: -101 }, 'companions[0].startingLoyalty', 'Too small: expected number to be >=-100'],
    [
      { script: ['Attack'] },
      'companions[0].script[0]',
      'must be snake_case: lowercase letters, digits and underscores, starting with a letter',
    ],
    [{ gear: [{ item: 'cutlass', quantity: 0 }] }, 'companions[0].gear[0].quantity', 'Too small: expected number to be >=1'],
    [{ startsInParty: 'yes' }, 'companions[0].startsInParty', 'Invalid input: expected boolean, received string'],
  ])('%j gives %j: %j', (fields, path, message) => {
    expect(companionProblems(companionFixture(fields))).toEqual([[`companions.yaml > ${path}`, message]]);
  });

  it('skips the script rule when the behaviour is not a known word', () => {
    expect(companionProblems(companionFixture({ behaviour: 'sneaky' }))).toEqual([
      [
        'companions.yaml > companions[0].behaviour',
        'Invalid option: expected one of "aggressive"|"defensive"|"support"|"scripted"',
      ],
    ]);
  });
});
