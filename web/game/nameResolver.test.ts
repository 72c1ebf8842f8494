import { describe, expect, it } from 'vitest';
import {
  testChapter,
  testCompanion,
  testCondition,
  testFaction,
  testItem,
  testNpc,
  testStory,
} from '../testing/rulesFixtures';
import { type NameResolver, nameResolver } from './nameResolver';

type IdLookup = Exclude<keyof NameResolver, 'chapterTitle'>;

const lookups: readonly IdLookup[] = ['attribute', 'skill', 'companion', 'condition', 'faction', 'item', 'npc'];

const bare = nameResolver(testStory());

const lexicon = nameResolver(
  testStory({
    lexicon: { attributes: { might: { name: 'Brawn' } }, skills: { lore: { name: 'Scholarship' } }, titles: {} },
  }),
);

describe('nameResolver', () => {
  describe('for an id the story does not name', () => {
    it.each(lookups)('%s humanises the id', (lookup) => {
      expect(bare[lookup]('old_mill_key')).toBe('Old mill key');
    });

    // Story ids may be any word, so a lookup must never find a member of the object prototype.
    it.each(
      lookups.flatMap((lookup) =>
        (
          [
            ['constructor', 'Constructor'],
            ['toString', 'ToString'],
            ['__proto__', '  proto  '],
            ['hasOwnProperty', 'HasOwnProperty'],
          ] as const
        ).map(([id, name]) => [lookup, id, name] as const),
      ),
    )('%s reads %s as an ordinary id', (lookup, id, name) => {
      expect(lexicon[lookup](id)).toBe(name);
    });
  });

  it('finds records whose ids are prototype names', () => {
    const names = nameResolver(
      testStory({
        companions: [testCompanion({ id: 'constructor', name: 'The Builder' })],
        factions: [{ ...testFaction({ id: 'guild' }), id: '__proto__', name: 'The Hidden Hand' }],
        items: [{ ...testItem({ id: 'rope', kind: 'misc' }), id: 'toString', name: 'A length of twine' }],
      }),
    );
    expect([names.companion('constructor'), names.faction('__proto__'), names.item('toString')]).toEqual([
      'The Builder',
      'The Hidden Hand',
      'A length of twine',
    ]);
  });

  it('names records by their story names, the first record winning a repeated id', () => {
    const names = nameResolver(
      testStory({
        companions: [
          testCompanion({ id: 'tamsin', name: 'Tamsin Rook' }),
          testCompanion({ id: 'tamsin', name: 'Other' }),
        ],
        factions: [testFaction({ id: 'guild', name: 'The Lamplighters' })],
        items: [testItem({ id: 'rope', kind: 'misc', name: 'Tarred rope' })],
        npcs: [{ ...testNpc('sal'), name: 'Sal the Ferryman' }],
        statusConditions: [testCondition({ id: 'shaken', name: 'Rattled' })],
      }),
    );
    expect([
      names.companion('tamsin'),
      names.faction('guild'),
      names.item('rope'),
      names.npc('sal'),
      names.condition('shaken'),
    ]).toEqual(['Tamsin Rook', 'The Lamplighters', 'Tarred rope', 'Sal the Ferryman', 'Rattled']);
  });

  it('names attributes and skills by the lexicon, else by the capitalised word', () => {
    const attributes = [lexicon.attribute('might'), lexicon.attribute('insight')];
    const skills = [lexicon.skill('lore'), lexicon.skill('melee')];
    expect([...attributes, ...skills]).toEqual(['Brawn', 'Insight', 'Scholarship', 'Melee']);
  });

  it('does not name an attribute by a skill lexicon entry, nor the other way round', () => {
    expect([lexicon.skill('might'), lexicon.attribute('lore')]).toEqual(['Might', 'Lore']);
  });

  it.each([
    [2, 'The Drowned Quarter'],
    [1, 'Chapter 1'],
    [7, 'Chapter 7'],
  ])('titles chapter %d as %j', (number, title) => {
    const names = nameResolver(
      testStory({
        chapters: [
          testChapter(1, ['start']),
          { ...testChapter(2, ['quay']), title: 'The Drowned Quarter' },
          { ...testChapter(2, ['later']), title: 'Shadowed' },
        ],
      }),
    );
    expect(names.chapterTitle(number)).toBe(title);
  });
});
