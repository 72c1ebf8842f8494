import { describe, expect, it } from 'vitest';
import { editedText, minute, resealedText, savedState, savedText, snapshotAt } from '../testing/saveFixtures';
import { compactJson } from './compactJson';
import { openSave } from './openSave';
import { saveText, sealSave } from './saveEnvelope';
import { sha256Hex } from './sha256';

type Json = Record<string, unknown>;

const snapshot = snapshotAt(minute(1));
const goodText = await savedText(snapshot);

const envelopeShape = { reason: 'bad-shape', message: 'the file is not shaped like a save' };
const contentsShape = { reason: 'bad-shape', message: "the save's contents are not what the game expects" };
const checksumMismatch = { reason: 'bad-checksum', message: 'the save does not match its checksum' };

const inState = (edit: (state: Json) => Json) => (payload: Json) => ({
  ...payload,
  state: edit(payload['state'] as Json),
});

const withoutKey = (record: Json, key: string): Json =>
  Object.fromEntries(Object.entries(record).filter(([k]) => k !== key));

const inCharacter = (fields: Json) => inState((s) => ({ ...s, character: { ...(s['character'] as Json), ...fields } }));

describe('openSave', () => {
  it('opens a sealed save as the envelope that was sealed', async () => {
    expect(await openSave(goodText)).toEqual({ ok: true, save: await sealSave(snapshot) });
  });

  it('seals the same snapshot into byte-identical texts', async () => {
    expect(await savedText(snapshot)).toBe(goodText);
  });

  it('takes the checksum over the payload as serialised again, so a re-indented save opens', async () => {
    const check = await openSave(JSON.stringify(JSON.parse(goodText), null, 2));
    expect(check.ok && saveText(check.save)).toBe(goodText);
  });

  it.each<[string, () => string, { reason: string; message: string }]>([
    ['text that is not JSON', () => 'not a save{', { reason: 'not-json', message: 'the file is not readable as JSON' }],
    ['the empty text', () => '', { reason: 'not-json', message: 'the file is not readable as JSON' }],
    ['a JSON array', () => '[]', envelopeShape],
    ['a JSON number', () => '3', envelopeShape],
    ['null', () => 'null', envelopeShape],
    ['an extra top-level key', () => editedText(goodText, (e) => ({ ...e, extra: 1 })), envelopeShape],
    ['no payload', () => editedText(goodText, (e) => withoutKey(e, 'payload')), envelopeShape],
    ['a checksum that is not text', () => editedText(goodText, (e) => ({ ...e, checksum: 7 })), envelopeShape],
    [
      'schema version 2, even with a wrong checksum',
      () => editedText(goodText, (e) => ({ ...e, checksum: '0'.repeat(64), schemaVersion: 2 })),
      { reason: 'newer-format', message: 'this save is from a newer version of the game' },
    ],
    [
      "the character's name changed",
      () => editedText(goodText, (e) => ({ ...e, payload: inCharacter({ name: 'Ivo' })(e['payload'] as Json) })),
      checksumMismatch,
    ],
    [
      'the summary changed alone',
      () =>
        editedText(goodText, (e) => {
          const payload = e['payload'] as Json;
          return { ...e, payload: { ...payload, summary: { ...(payload['summary'] as Json), level: 9 } } };
        }),
      checksumMismatch,
    ],
    [
      'the checksum in upper case',
      () => editedText(goodText, (e) => ({ ...e, checksum: String(e['checksum']).toUpperCase() })),
      checksumMismatch,
    ],
  ])('refuses %s before looking at the contents', async (_case, text, failure) => {
    expect(await openSave(text())).toEqual({ ok: false, ...failure });
  });

  it.each([0, 1.5, '1', 2 ** 53])('refuses schema version %j as not shaped like a save', async (version) => {
    expect(await openSave(editedText(goodText, (e) => ({ ...e, schemaVersion: version })))).toEqual({
      ok: false,
      ...envelopeShape,
    });
  });

  it.each<[string, (payload: Json) => Json]>([
    ['an extra key in play', (p) => ({ ...p, play: { ...(p['play'] as Json), extra: true } })],
    ['negative play seconds', (p) => ({ ...p, play: { ...(p['play'] as Json), seconds: -1 } })],
    ['a story version of 0', (p) => ({ ...p, story: { ...(p['story'] as Json), version: 0 } })],
    ['a summary without the scene', (p) => ({ ...p, summary: withoutKey(p['summary'] as Json, 'sceneId') })],
    ['a payload without a summary', (p) => withoutKey(p, 'summary')],
    ['a state that is an array', (p) => ({ ...p, state: [] })],
    ['a fight that is an array', inState((s) => ({ ...s, combat: [] }))],
    ['no level-up field', inState((s) => withoutKey(s, 'levelUp'))],
    ['a level-up without the scene it leads to', inState((s) => ({ ...s, levelUp: {} }))],
    ['flags that are null', inState((s) => ({ ...s, flags: null }))],
    ['an inventory that is an object', inState((s) => ({ ...s, inventory: {} }))],
    ['health as text', inState((s) => ({ ...s, health: '10' }))],
    ['a chapter of 1.5', inState((s) => ({ ...s, chapter: 1.5 }))],
    ['a chapter of 0', inState((s) => ({ ...s, chapter: 0 }))],
    ['a chapter of -10,000', inState((s) => ({ ...s, chapter: -10_000 }))],
    ['a chapter of -1,000,000,000', inState((s) => ({ ...s, chapter: -1_000_000_000 }))],
    ['a gender the game has no pronouns for', inCharacter({ gender: 'robot' })],
    ['a character without a name', inState((s) => ({ ...s, character: withoutKey(s['character'] as Json, 'name') }))],
    ['a character level of 1.5', inCharacter({ level: 1.5 })],
  ])('refuses contents with %s, once the checksum has matched', async (_case, edit) => {
    expect(await openSave(await resealedText(goodText, edit))).toEqual({ ok: false, ...contentsShape });
  });

  // Every number the rules later compute with must be a number, or a step of play turns it into NaN, which
  // the game saves as null and then refuses: a crafted save would make the game write saves it cannot read.
  const inLevelUp = (edit: (state: Json) => Json) => inState((s) => edit({ ...s, levelUp: { next: 'start' } }));
  const inMap = (key: string, value: unknown) => inLevelUp((s) => ({ ...s, [key]: { ...(s[key] as Json), x: value } }));
  const inFirstEntry = (key: string, fields: Json) =>
    inLevelUp((s) => ({ ...s, [key]: [{ ...((s[key] as Json[])[0] ?? {}), ...fields }] }));
  const companion = { health: 10, level: 0, loyalty: 0, maxHealth: 10, status: 'inParty' };
  const inCharacterField = (key: string, edit: (value: Json) => unknown) =>
    inLevelUp((s) => {
      const character = s['character'] as Json;
      return { ...s, character: { ...character, [key]: edit(character[key] as Json) } };
    });

  it.each<[string, (payload: Json) => Json]>([
    ['a character without insight', inCharacterField('attributes', (a) => withoutKey(a, 'insight'))],
    ['insight as text', inCharacterField('attributes', (a) => ({ ...a, insight: '3' }))],
    ['endurance of null', inCharacterField('attributes', (a) => ({ ...a, endurance: null }))],
    ['attributes that are an array', inCharacterField('attributes', () => [])],
    [
      'a character without attributes',
      inLevelUp((s) => ({ ...s, character: withoutKey(s['character'] as Json, 'attributes') })),
    ],
    ['a character without the medicine skill', inCharacterField('skills', (k) => withoutKey(k, 'medicine'))],
    ['a skill as text', inCharacterField('skills', (k) => ({ ...k, lore: '2' }))],
    ['a companion whose health is text', inMap('companions', { ...companion, health: '10' })],
    ['a companion without a level', inMap('companions', withoutKey(companion, 'level'))],
    ['a companion that is not an object', inMap('companions', 7)],
    ['a counter that is text', inMap('counters', '3')],
    ['a standing that is null', inMap('reputation', null)],
    ['a relationship that is true', inMap('relationships', true)],
    ['a condition whose rounds are text', inFirstEntry('conditions', { id: 'dazed', remainingRounds: '2' })],
    ['a condition that is not an object', inLevelUp((s) => ({ ...s, conditions: [null] }))],
    ['scheduled effects without their scene count', inFirstEntry('scheduled', { effects: [] })],
    ['scheduled effects whose effects are not a list', inFirstEntry('scheduled', { effects: {}, remainingScenes: 1 })],
    ['a carried stack whose quantity is text', inFirstEntry('inventory', { item: 'rope', quantity: '2' })],
    ['a waiting stack without a quantity', inFirstEntry('pending', { item: 'rope' })],
    ['a generator without its counter', inLevelUp((s) => ({ ...s, rng: { seed: 7 } }))],
    ['a generator whose seed is text', inLevelUp((s) => ({ ...s, rng: { counter: 0, seed: '7' } }))],
  ])('refuses contents whose numbers the game computes with are not numbers: %s', async (_case, edit) => {
    expect(await openSave(await resealedText(goodText, edit))).toEqual({ ok: false, ...contentsShape });
  });

  it('opens a save in a level-up with every number in place, and keeps unknown fields where they stand', async () => {
    const text = await resealedText(
      goodText,
      inLevelUp((s) => ({
        ...s,
        companions: { wren: { ...companion, leftParty: true } },
        conditions: [{ id: 'dazed', remainingRounds: null }],
        counters: { debts: 2 },
        inventory: [{ item: 'rope', quantity: 2 }],
        relationships: { ilse: -5 },
        reputation: { guild: 10 },
        scheduled: [{ effects: [{ setFlag: 'late' }], remainingScenes: 2 }],
      })),
    );
    const check = await openSave(text);
    expect(check.ok && check.save.payload.state.levelUp).toEqual({ next: 'start' });
    expect(check.ok && check.save.payload.state.companions).toEqual({ wren: { ...companion, leftParty: true } });
  });

  it('refuses a payload of null, which has a checksum of its own', async () => {
    const text = compactJson({ checksum: await sha256Hex('null'), payload: null, schemaVersion: 1 });
    expect(await openSave(text)).toEqual({ ok: false, ...contentsShape });
  });

  it('refuses a payload nested too deeply to serialise instead of failing the reader', async () => {
    const depth = 200_000;
    const text = `{"checksum":"x","payload":${'['.repeat(depth)}${']'.repeat(depth)},"schemaVersion":1}`;
    expect(await openSave(text)).toEqual({ ok: false, ...checksumMismatch });
  });

  it('keeps an unknown state key in its place and a fight in progress', async () => {
    const state = { ...savedState(), combat: { sceneId: 'start' } };
    const edited = Object.fromEntries(
      Object.entries(state).flatMap(([k, v]) => (k === 'chapter' ? [[k, v], ['mood', 'grim']] : [[k, v]])),
    );
    const text = await resealedText(goodText, (p) => ({ ...p, state: edited }));
    const check = await openSave(text);
    expect(check.ok && Object.keys(check.save.payload.state).slice(0, 3)).toEqual(['chapter', 'mood', 'character']);
    expect(check.ok && check.save.payload.state.combat).toEqual({ sceneId: 'start' });
  });

  it('takes the checksum over the keys in the order the text writes them, number-like keys included', async () => {
    const payloadText = compactJson(JSON.parse(goodText).payload).replace('},"story":', ',"7":true},"story":');
    const text = `{"checksum":"${await sha256Hex(payloadText)}","payload":${payloadText},"schemaVersion":1}`;
    const check = await openSave(text);
    expect(check.ok && check.save.payload.state).toEqual({ ...savedState(), 7: true });
  });

  it('puts the payload in record order and recomputes the checksum over it', async () => {
    const text = await resealedText(goodText, (p) => ({
      summary: p['summary'],
      story: p['story'],
      play: { seconds: 42, savedAt: minute(1) },
      state: p['state'],
    }));
    const check = await openSave(text);
    expect(check.ok && saveText(check.save)).toBe(goodText);
  });

  it('reads a key written twice with its last value', async () => {
    const payload = JSON.parse(goodText).payload as Json;
    const payloadText = compactJson(payload).replace('"seconds":42', '"seconds":7,"seconds":42');
    const text = `{"checksum":"${await sha256Hex(compactJson(payload))}","payload":${payloadText},"schemaVersion":1}`;
    const check = await openSave(text);
    expect(check.ok && check.save.payload.play).toEqual({ savedAt: minute(1), seconds: 42 });
  });
});
