import { describe, expect, it } from 'vitest';
import type { Attributes, ItemStack, Skill, Skills } from '../story';
import { backgroundSchema, originSchema } from '../story/header';
import { deepFreeze, testStory } from '../testing/rulesFixtures';
import {
  attributeIssues,
  buildCharacter,
  buildIssues,
  type CreationChoices,
  nameIssues,
  normaliseName,
  skillIssues,
} from './characterBuilding';
import { humaniseId } from './words';

/** The six values in canonical order, as the allocation screen lists them. */
const attributes = (...values: [number, number, number, number, number, number]): Attributes => {
  const [might, agility, endurance, intellect, insight, presence] = values;
  return { agility, endurance, insight, intellect, might, presence };
};

const validAttributes = attributes(8, 8, 5, 3, 3, 3);
const validSkills: Skills = { melee: 4, lore: 3, stealth: 2, medicine: 1 };

const background = (id: string, favouredSkills: readonly Skill[], startingItems: readonly ItemStack[] = []) =>
  backgroundSchema.parse({
    description: 'A past.',
    favouredSkills,
    id,
    name: humaniseId(id),
    recommendedBuild: { attributes: validAttributes, skills: validSkills },
    signatureAbility: { description: 'A knack.', id: `${id}_knack`, name: 'Knack', target: 'self' },
    startingItems,
  });

const story = deepFreeze(
  testStory({
    origins: [
      originSchema.parse({
        attributeBonus: { might: 2, insight: 1 },
        description: 'Born by the docks.',
        id: 'harbour',
        name: 'Harbour',
        skillBonus: { lore: 10, survival: 1 },
      }),
    ],
    backgrounds: [
      background('courier', ['lore', 'stealth'], [{ item: 'satchel', quantity: 2 }]),
      background('scholar', ['lore', 'lore']),
    ],
  }),
);

const choices = (overrides: Partial<CreationChoices> = {}): CreationChoices =>
  deepFreeze({
    name: 'Mara',
    originId: 'harbour',
    backgroundId: 'courier',
    gender: 'female',
    attributes: validAttributes,
    skills: validSkills,
    ...overrides,
  });

describe('normaliseName', () => {
  it.each([
    ['  Ann   Lee ', 'Ann Lee'],
    ['Ann\tLee', 'Ann Lee'],
    ['\u00a0Ann\u3000\u2028Lee\ufeff', 'Ann Lee'],
    ['\r\n\v\fAnn\u2029\u202fLee\u2003', 'Ann Lee'],
    ['   ', ''],
    ['Ann\u0085Lee', 'Ann\u0085Lee'],
  ])('%j becomes %j', (typed, stored) => {
    expect(normaliseName(typed)).toBe(stored);
  });
});

describe('nameIssues', () => {
  it.each([
    ['Mara', []],
    ['a'.repeat(24), []],
    ['😀'.repeat(24), []],
    ['Ann\tLee', []],
    ['   ', [{ code: 'name-empty', message: 'a character needs a name' }]],
    ['a'.repeat(25), [{ code: 'name-too-long', message: 'a name can be at most 24 characters' }]],
    ['e\u0301'.repeat(12) + 'x', [{ code: 'name-too-long', message: 'a name can be at most 24 characters' }]],
    ['Ann\u0007', [{ code: 'name-invalid', message: 'a name cannot contain control characters' }]],
    ['Ann\u007f', [{ code: 'name-invalid', message: 'a name cannot contain control characters' }]],
    ['\u0000'.repeat(30), [{ code: 'name-invalid', message: 'a name cannot contain control characters' }]],
  ])('%j gives %j', (name, issues) => {
    expect(nameIssues(name)).toEqual(issues);
  });
});

describe('attributeIssues and skillIssues', () => {
  it('accepts a build that spends every point within range', () => {
    expect(buildIssues(validAttributes, validSkills)).toEqual([]);
  });

  it.each([
    [
      attributes(3, 3, 3, 3, 3, 3),
      [{ code: 'attribute-points', message: 'spend exactly 12 attribute points, spent 0' }],
    ],
    [
      attributes(9, 8, 4, 3, 3, 3),
      [{ code: 'attribute-out-of-range', message: 'might must be between 3 and 8' }],
    ],
    [
      attributes(9, 8, 3, 3, 3, 2),
      [
        { code: 'attribute-out-of-range', message: 'might must be between 3 and 8' },
        { code: 'attribute-out-of-range', message: 'presence must be between 3 and 8' },
        { code: 'attribute-points', message: 'spend exactly 12 attribute points, spent 10' },
      ],
    ],
    [
      attributes(8, 8, 4.5, 3.5, 3, 3),
      [
        { code: 'attribute-out-of-range', message: 'endurance must be between 3 and 8' },
        { code: 'attribute-out-of-range', message: 'intellect must be between 3 and 8' },
      ],
    ],
  ])('%j gives %j', (chosen, issues) => {
    expect(attributeIssues(deepFreeze(chosen))).toEqual(issues);
  });

  it.each<[Skills, unknown[]]>([
    [{ melee: 4, lore: 4, stealth: 1, mysticism: 1 }, []],
    [{}, [{ code: 'skill-points', message: 'spend exactly 10 skill points, spent 0' }]],
    [
      { melee: 5, lore: 4, stealth: 1 },
      [{ code: 'skill-out-of-range', message: 'melee must be between 0 and 4' }],
    ],
    [
      { mysticism: 6, lore: -1 },
      [
        { code: 'skill-out-of-range', message: 'lore must be between 0 and 4' },
        { code: 'skill-out-of-range', message: 'mysticism must be between 0 and 4' },
        { code: 'skill-points', message: 'spend exactly 10 skill points, spent 5' },
      ],
    ],
  ])('%j gives %j', (chosen, issues) => {
    expect(skillIssues(deepFreeze(chosen))).toEqual(issues);
  });
});

describe('buildCharacter', () => {
  it('builds the character with the bonuses, capped, in record order', () => {
    const chosen = choices({ name: '  Mara   Vell ', skills: { lore: 4, stealth: 4, melee: 2 } });
    const result = buildCharacter(story, chosen);
    expect(result).toEqual({
      ok: true,
      character: {
        abilities: [story.backgrounds[0]?.signatureAbility],
        attributes: { agility: 8, endurance: 5, insight: 4, intellect: 3, might: 10, presence: 3 },
        backgroundId: 'courier',
        experience: 0,
        gender: 'female',
        inventory: [{ item: 'satchel', quantity: 2 }],
        level: 1,
        name: 'Mara Vell',
        originId: 'harbour',
        skills: {
          melee: 2,
          marksmanship: 0,
          stealth: 5,
          athletics: 0,
          piloting: 0,
          tinkering: 0,
          lore: 10,
          medicine: 0,
          survival: 1,
          persuasion: 0,
          deception: 0,
          intimidation: 0,
          mysticism: 0,
        },
      },
    });
    expect(result.ok && Object.keys(result.character)).toEqual([
      'abilities',
      'attributes',
      'backgroundId',
      'experience',
      'gender',
      'inventory',
      'level',
      'name',
      'originId',
      'skills',
    ]);
  });

  it('gives a skill the background favours twice its bonus once', () => {
    const skills = { athletics: 2, lore: 0, melee: 4, stealth: 4 };
    const result = buildCharacter(story, choices({ backgroundId: 'scholar', skills }));
    expect(result.ok && [result.character.skills.lore, result.character.skills.stealth]).toEqual([10, 4]);
    const plainOrigin = originSchema.parse({ description: 'Nowhere.', id: 'plain', name: 'Plain' });
    const plain = deepFreeze(testStory({ backgrounds: story.backgrounds, origins: [plainOrigin] }));
    const once = buildCharacter(plain, choices({ backgroundId: 'scholar', originId: 'plain' }));
    expect(once.ok && once.character.skills.lore).toBe(4);
  });

  it('reports every issue at once, in the order name, origin, background, gender, attributes, skills', () => {
    const result = buildCharacter(
      story,
      choices({
        attributes: attributes(3, 3, 3, 3, 3, 3),
        backgroundId: 'constructor',
        gender: 'robot',
        name: ' ',
        originId: 'toString',
        skills: { melee: 5 },
      }),
    );
    expect(result).toEqual({
      ok: false,
      issues: [
        { code: 'name-empty', message: 'a character needs a name' },
        { code: 'unknown-origin', message: 'no origin named toString' },
        { code: 'unknown-background', message: 'no background named constructor' },
        { code: 'unknown-gender', message: 'no gender named robot' },
        { code: 'attribute-points', message: 'spend exactly 12 attribute points, spent 0' },
        { code: 'skill-out-of-range', message: 'melee must be between 0 and 4' },
        { code: 'skill-points', message: 'spend exactly 10 skill points, spent 5' },
      ],
    });
  });

  it.each(['male', 'female', 'nonBinary'])('accepts the gender %s', (gender) => {
    expect(buildCharacter(story, choices({ gender }))).toMatchObject({ ok: true, character: { gender } });
  });

  it.each(['Male', 'constructor', ''])('refuses the gender %j with an issue of its own', (gender) => {
    expect(buildCharacter(story, choices({ gender }))).toEqual({
      ok: false,
      issues: [{ code: 'unknown-gender', message: `no gender named ${gender}` }],
    });
  });
});
