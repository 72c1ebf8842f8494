import { describe, expect, it } from 'vitest';
import { groupStoryFiles, loadStories, readStoryFiles } from './loader';
import { findScene } from './story';
import { validateStory } from './validation';

const folder = '../../stories/vael-reach/charter-in-arrears';

const storyYaml = `
id: charter-in-arrears
world: vael-reach
title: Charter in Arrears
tagline: Pay what you owe.
blurb: A charter comes due.
era: The Third Tide
estimatedMinutes: 75
difficulty: standard
version: 1
contentNotes: [peril at sea]
startScene: start
origins:
  - id: dockhand
    name: Dockhand
    description: Raised on the quays.
backgrounds:
  - id: clerk
    name: Clerk
    description: Kept the harbour books.
    favouredSkills: [lore, lore]
    recommendedBuild:
      attributes: { might: 3, agility: 4, endurance: 5, intellect: 7, insight: 6, presence: 5 }
      skills: { lore: 2 }
    signatureAbility: { id: audit, name: Audit, description: Finds the flaw., target: enemy }
    startingItems:
      - item: cutlass
statusConditions:
  - { id: dazed, name: Dazed, description: Reeling. }
factions:
  - { id: harbour, name: Harbour, description: The harbour masters. }
`;

const chapterYaml = (number: number, sceneId: string) => `
id: chapter_${number}
number: ${number}
title: Part ${number}
scenes:
  - id: ${sceneId}
    type: scene
    text: Chapter ${number} begins.
    choices:
      - { text: Go on., next: ${sceneId} }
  - id: brawl_${number}
    type: combat
    text: Fists fly.
    enemies: [{ enemy: bailiff }]
    win: { next: ${sceneId} }
    lose: { next: ${sceneId} }
    flee: { next: ${sceneId} }
  - id: the_end_${number}
    type: ending
    endingId: paid_up
    kind: good
    title: Paid Up
    text: The ledger closes.
`;

const itemsYaml = `
items:
  - { id: cutlass, name: Cutlass, description: A short blade., kind: weapon, slot: mainHand, weapon: { damage: 1d6, skill: melee } }
`;

const companionsYaml = `
companions:
  - id: tamsin_rook
    name: Tamsin Rook
    description: A sharp-eyed purser.
    biography: Born under the customs house.
    attributes: { might: 5, agility: 5, endurance: 5, intellect: 5, insight: 5, presence: 5 }
    behaviour: support
    gear: [{ item: cutlass }]
`;

const enemiesYaml = `
enemies:
  - id: bailiff
    name: Bailiff
    description: Collects what is owed.
    health: 12
    defence: 11
    attackBonus: 2
    damage: 1d6
    behaviour: aggressive
    phases: [{ whenHealthBelowPercent: 50, text: It staggers. }]
`;

const storyFolder = (files: Record<string, string>, path = folder) =>
  Object.fromEntries(Object.entries(files).map(([name, text]) => [`${path}/${name}`, text]));

const validFolder = (files: Record<string, string> = {}, path = folder) =>
  storyFolder({ 'story.yaml': storyYaml, 'chapter-1.yaml': chapterYaml(1, 'start'), ...files }, path);

const problemsOfFolder = (files: Record<string, string>) => {
  const result = validateStory(readStoryFiles(validFolder(files)));
  return result.ok ? [] : result.diagnostics.map(({ location, message }) => [location, message]);
};

describe('loadStories', () => {
  it('fills every default into the validated records', () => {
    const [story] = loadStories(
      validFolder({ 'items.yaml': itemsYaml, 'companions.yaml': companionsYaml, 'enemies.yaml': enemiesYaml }),
    );
    expect(story?.lexicon).toEqual({ attributes: {}, skills: {}, titles: {} });
    expect(story?.npcs).toEqual([]);
    expect(story?.factions).toEqual([{ id: 'harbour', name: 'Harbour', description: 'The harbour masters.', startingReputation: 0 }]);
    expect(story?.statusConditions).toEqual([{ id: 'dazed', name: 'Dazed', description: 'Reeling.', checkPenalty: 0 }]);
    expect(story?.origins[0]).toMatchObject({ attributeBonus: {}, skillBonus: {} });
    expect(story?.backgrounds[0]).toMatchObject({
      signatureAbility: { focusCost: 0 },
      startingItems: [{ item: 'cutlass', quantity: 1 }],
    });
    expect(story?.chapters[0]).toMatchObject({
      xpAward: 0,
      scenes: [
        { onEnter: [], choices: [{ effects: [], hideWhenLocked: false }] },
        { canFlee: true, canSurrender: false, tactics: [], enemies: [{ enemy: 'bailiff', count: 1 }], win: { effects: [] } },
        { secret: false },
      ],
    });
    expect(story?.items[0]).toMatchObject({ slots: 1, modifiers: [] });
    expect(story?.companions[0]).toMatchObject({
      abilities: [],
      gear: [{ item: 'cutlass', quantity: 1 }],
      skills: {},
      startingLoyalty: 0,
      startsInParty: false,
      values: [],
    });
    expect(story?.enemies[0]).toMatchObject({ abilities: [], armour: 0, phases: [{ effects: [] }] });
  });

  it('leaves out an invalid story without a word and keeps the others in folder order', () => {
    const sources = {
      ...validFolder({}, '../../stories/b-world/second'),
      ...validFolder({ 'story.yaml': storyYaml.replace('version: 1', 'version: 0') }, '../../stories/a-world/broken'),
      ...validFolder({}, '../../stories/a-world/first'),
    };
    const stories = loadStories(sources);
    expect(stories).toHaveLength(2);
    expect(groupStoryFiles(sources).map((table) => Object.keys(table)[0])).toEqual([
      '../../stories/a-world/broken/story.yaml',
      '../../stories/a-world/first/story.yaml',
      '../../stories/b-world/second/story.yaml',
    ]);
  });

  it('loads two folders that share a story id, both in folder order', () => {
    const sources = { ...validFolder({}, '../../stories/w/one'), ...validFolder({}, '../../stories/w/two') };
    expect(loadStories(sources).map((story) => story.id)).toEqual(['charter-in-arrears', 'charter-in-arrears']);
  });

  it('orders chapter files as text, so that findScene searches chapter 1, then 10, then 2', () => {
    const [story] = loadStories(
      validFolder({
        'chapter-2.yaml': chapterYaml(2, 'shared'),
        'chapter-10.yaml': chapterYaml(10, 'shared'),
        'prologue-chapter-x.yaml': chapterYaml(3, 'prologue'),
      }),
    );
    expect(story?.chapters.map((chapter) => chapter.number)).toEqual([1, 10, 2, 3]);
    expect(findScene(story!, 'shared')?.chapter.number).toBe(10);
  });

  it('reads `yes` as a string, as YAML 1.2 does', () => {
    const chapter = chapterYaml(1, 'start').replace('type: combat', 'type: combat\n    canFlee: yes');
    expect(problemsOfFolder({ 'chapter-1.yaml': chapter })).toEqual([
      ['chapter-1.yaml > scenes[1].canFlee', 'Invalid input: expected boolean, received string'],
    ]);
  });

  it.each([
    ['a syntax error', 'id: [unclosed'],
    ['a repeated key', 'id: a\nid: b'],
    ['a second document', 'id: a\n---\nid: b'],
  ])('throws out of loading on %s in a used file, and ignores it in an unused one', (_name, text) => {
    expect(() => loadStories(validFolder({ 'items.yaml': text }))).toThrow();
    expect(() => loadStories(validFolder({ 'chapter-9.yaml': text }))).toThrow();
    expect(loadStories(validFolder({ 'notes.yaml': text }))).toHaveLength(1);
  });

  it('reads an empty file as null', () => {
    expect(problemsOfFolder({ 'companions.yaml': '# nothing yet\n' })).toEqual([
      ['companions.yaml', 'Invalid input: expected object, received null'],
    ]);
  });

  it('treats ids that name object built-ins as ordinary ids, read only as own keys', () => {
    const [story] = loadStories(
      validFolder({
        'chapter-1.yaml': chapterYaml(1, 'constructor'),
        'story.yaml': `${storyYaml.replace('startScene: start', 'startScene: constructor')}
lexicon:
  titles:
    constructor: { female: madam, male: sir, nonBinary: mx }
    hasownproperty: { female: a, male: b, nonBinary: c }
`,
      }),
    );
    expect(story?.startScene).toBe('constructor');
    expect(Object.keys(story?.lexicon.titles ?? {})).toEqual(['constructor', 'hasownproperty']);
    expect(story && findScene(story, 'constructor')?.scene.id).toBe('constructor');
    expect(story && findScene(story, 'toString')).toBeUndefined();
  });

  it.each([
    [
      'an id that only looks like a built-in',
      'id: __proto__,',
      'items.yaml > items[0].id',
      'must be snake_case: lowercase letters, digits and underscores, starting with a letter',
    ],
    ['a __proto__ key in a record', 'id: cutlass, __proto__: { kind: misc },', 'items.yaml > items[0]', 'Unrecognized key: "__proto__"'],
    ['a toString key in a record', 'id: cutlass, toString: x,', 'items.yaml > items[0]', 'Unrecognized key: "toString"'],
  ])('refuses %s', (_name, idEntry, location, message) => {
    const items = itemsYaml.replace('id: cutlass,', idEntry);
    expect(problemsOfFolder({ 'items.yaml': items })).toEqual([[location, message]]);
  });
});

describe('a __proto__ key in a map', () => {
  const origin = (entry: string) => storyYaml.replace('description: Raised on the quays.', `description: Raised on the quays.\n    ${entry}`);
  it.each([
    ['skill bonuses', origin('skillBonus: { __proto__: 3, lore: 1 }'), 'story.yaml > origins[0].skillBonus', 'Unrecognized key: "__proto__"'],
    ['attribute bonuses', origin('attributeBonus: { __proto__: 1 }'), 'story.yaml > origins[0].attributeBonus', 'Unrecognized key: "__proto__"'],
    ['recommended skills', storyYaml.replace('skills: { lore: 2 }', 'skills: { __proto__: 2 }'), 'story.yaml > backgrounds[0].recommendedBuild.skills', 'Unrecognized key: "__proto__"'],
    ['lexicon skills', `${storyYaml}lexicon:\n  skills: { __proto__: { name: Haggling } }\n`, 'story.yaml > lexicon.skills', 'Unrecognized key: "__proto__"'],
    ['lexicon attributes', `${storyYaml}lexicon:\n  attributes: { __proto__: { name: Grit } }\n`, 'story.yaml > lexicon.attributes', 'Unrecognized key: "__proto__"'],
    ['lexicon titles', `${storyYaml}lexicon:\n  titles: { __proto__: { female: a, male: b, nonBinary: c } }\n`, 'story.yaml > lexicon.titles.__proto__', 'Invalid key in record'],
  ])('is reported in %s', (_name, story, location, message) => {
    expect(problemsOfFolder({ 'story.yaml': story })).toEqual([[location, message]]);
  });
});
