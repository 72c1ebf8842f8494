import { describe, expect, it } from 'vitest';
import { deepFreeze, testStory } from '../testing/rulesFixtures';
import { endingScene, sceneChapter } from '../testing/sceneFixtures';
import { compactJson } from './compactJson';
import {
  countEndings,
  emptyArchive,
  parseArchive,
  recordEnding,
  storyEndings,
  type Archive,
  type EndingRecord,
} from './endingsArchive';

const entry = { characterName: 'Mara', firstFoundAt: '2031-05-04T10:00:00.000Z', timesReached: 2 };
const archiveText = (fields: Record<string, unknown>) =>
  compactJson({ endings: { 'quay-story': { drowned: entry } }, version: 1, ...fields });
const withEntry = (fields: Record<string, unknown>) => archiveText({ endings: { 'quay-story': { drowned: fields } } });

describe('parseArchive', () => {
  it('reads a missing file as the empty archive, not damaged', () => {
    expect(parseArchive(undefined)).toEqual({ archive: emptyArchive, damaged: false });
  });

  it('keeps a good archive as read, its order and prototype-named ids included', () => {
    const endings = { zeta: { b: entry, a: entry }, constructor: { toString: entry } };
    const text = compactJson({ endings, version: 1 });
    const { archive, damaged } = parseArchive(text);
    expect([damaged, compactJson(archive)]).toEqual([false, text]);
  });

  it('puts each entry in its own key order, whatever order the file wrote it in', () => {
    const text = '{"version":1,"endings":{"zeta":{"b":{"timesReached":2,"firstFoundAt":"t","characterName":"Mara"}}}}';
    expect(compactJson(parseArchive(text).archive)).toBe(
      '{"endings":{"zeta":{"b":{"characterName":"Mara","firstFoundAt":"t","timesReached":2}}},"version":1}',
    );
  });

  it.each([
    ['text that is not JSON', 'archive'],
    ['the empty text', ''],
    ['an array', '[]'],
    ['an extra top-level key', archiveText({ extra: true })],
    ['version 2', archiveText({ version: 2 })],
    ['version as text', archiveText({ version: '1' })],
    ['endings as an array', archiveText({ endings: [] })],
    ['a story map that is null', archiveText({ endings: { 'quay-story': null } })],
    ['an entry reached 0 times', withEntry({ ...entry, timesReached: 0 })],
    ['an entry reached 1.5 times', withEntry({ ...entry, timesReached: 1.5 })],
    ['an entry with an extra key', withEntry({ ...entry, extra: 1 })],
    ['an entry without its date', withEntry({ characterName: 'Mara', timesReached: 1 })],
    ['a bad entry under a prototype key', '{"endings":{"__proto__":{"x":1}},"version":1}'],
  ])('reads %s as the empty archive, damaged', (_case, text) => {
    expect(parseArchive(text)).toEqual({ archive: emptyArchive, damaged: true });
  });
});

describe('recordEnding', () => {
  const reached = (
    characterName: string,
    savedAt: string,
    endingId = 'drowned',
    storyId = 'quay-story',
  ): EndingRecord => ({ characterName, endingId, savedAt, storyId });

  it('keeps the first name and date and counts every arrival', () => {
    const first = recordEnding(deepFreeze(emptyArchive), reached('Mara', 'one'));
    const second = recordEnding(deepFreeze(first.archive), reached('Ivo', 'two'));
    const third = recordEnding(deepFreeze(second.archive), reached('Sel', 'three'));
    expect([first.isNew, second.isNew, third.isNew]).toEqual([true, false, false]);
    expect(third.archive).toEqual({
      endings: { 'quay-story': { drowned: { characterName: 'Mara', firstFoundAt: 'one', timesReached: 3 } } },
      version: 1,
    });
  });

  it('adds new stories and endings after those it holds, whatever their ids', () => {
    const records = [
      reached('A', 't', 'drowned', 'quay-story'),
      reached('B', 't', 'crowned', 'constructor'),
      reached('C', 't', 'toString', 'quay-story'),
      reached('D', 't', 'drowned', 'quay-story'),
    ];
    const archive = records.reduce<Archive>((current, record) => recordEnding(current, record).archive, emptyArchive);
    expect(compactJson(archive)).toBe(
      '{"endings":{"quay-story":{"drowned":{"characterName":"A","firstFoundAt":"t","timesReached":2},' +
        '"toString":{"characterName":"C","firstFoundAt":"t","timesReached":1}},' +
        '"constructor":{"crowned":{"characterName":"B","firstFoundAt":"t","timesReached":1}}},"version":1}',
    );
  });
});

describe('storyEndings and countEndings', () => {
  const story = testStory({
    id: 'quay-story',
    chapters: [
      sceneChapter(1, [
        endingScene('drowned', { kind: 'bad' }),
        endingScene('hidden_cove', { secret: true, title: 'The cove' }),
      ]),
      sceneChapter(2, [
        endingScene('drowned_again', { endingId: 'drowned', title: 'Drowned later' }),
        endingScene('crowned'),
        endingScene('escaped'),
      ]),
    ],
  });
  const found = (...endingIds: string[]): Archive => ({
    endings: {
      'quay-story': Object.fromEntries(endingIds.map((id) => [id, entry])),
      'other-story': { crowned: entry },
    },
    version: 1,
  });

  it('lists each ending once, by its first scene, in story order', () => {
    expect(storyEndings(story)).toEqual([
      { endingId: 'drowned', kind: 'bad', secret: false, title: 'The end' },
      { endingId: 'hidden_cove', kind: 'good', secret: true, title: 'The cove' },
      { endingId: 'crowned', kind: 'good', secret: false, title: 'The end' },
      { endingId: 'escaped', kind: 'good', secret: false, title: 'The end' },
    ]);
  });

  it.each([
    ['nothing found', emptyArchive, { found: 0, total: 3 }],
    ['one found, the secret one not', found('crowned'), { found: 1, total: 3 }],
    ['the secret one found too', found('crowned', 'hidden_cove'), { found: 2, total: 4 }],
    ['an ending the story no longer has', found('crowned', 'sunk'), { found: 1, total: 3 }],
  ])('counts %s', (_case, archive, count) => {
    expect(countEndings(story, archive)).toEqual(count);
  });
});
