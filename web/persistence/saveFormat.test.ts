import { describe, expect, it } from 'vitest';
import { minute, savedText, snapshotAt } from '../testing/saveFixtures';
import { openSave } from './openSave';
import { migratePayload, type PayloadMigration } from './saveFormat';

type Json = Record<string, unknown>;

/** A step that leaves a trace of itself, so the order of the steps shows. */
const tracing =
  (version: number): PayloadMigration =>
  (payload) => {
    const record = payload as Json;
    return { ...record, trace: [...((record['trace'] as number[] | undefined) ?? []), version] };
  };

describe('migratePayload', () => {
  const steps = new Map([
    [1, tracing(1)],
    [2, tracing(2)],
  ]);

  it.each([
    ['runs no step to stay at a version', 2, 2, { ok: true, payload: {} }],
    ['runs the steps in order', 1, 3, { ok: true, payload: { trace: [1, 2] } }],
    ['names the first version without a step', 1, 4, { ok: false, version: 3 }],
  ])('%s', (_case, from, to, result) => {
    expect(migratePayload({}, from, to, steps)).toEqual(result);
  });
});

const text = await savedText(snapshotAt(minute(3)));

describe('opening a save of an older format', () => {
  const renamed: PayloadMigration = (payload) => {
    const { summary, ...rest } = payload as Json;
    return { ...rest, summary: { ...(summary as Json), characterName: 'Migrated' } };
  };

  it('brings it up to date and seals it as the current version', async () => {
    const check = await openSave(text, { version: 2, migrations: new Map([[1, renamed]]) });
    expect(check.ok && check.save.schemaVersion).toBe(2);
    expect(check.ok && check.save.payload.summary.characterName).toBe('Migrated');
  });

  it('refuses it when a step is missing, naming the version', async () => {
    expect(await openSave(text, { version: 2, migrations: new Map() })).toEqual({
      ok: false,
      reason: 'migration-failed',
      message: 'no way to bring a version 1 save up to date',
    });
  });
});
