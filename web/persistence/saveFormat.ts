/** One step that turns a payload of one format version into the next; it sees the payload before any check. */
export type PayloadMigration = (payload: unknown) => unknown;

/** The current save format and the steps that bring older payloads up to it, keyed by the version they start from. */
export interface SaveFormat {
  readonly version: number;
  readonly migrations: ReadonlyMap<number, PayloadMigration>;
}

/** Version 1 is the only format so far, so there is nothing to migrate yet. */
export const saveFormat: SaveFormat = { version: 1, migrations: new Map() };

export type Migration =
  | { readonly ok: true; readonly payload: unknown }
  | { readonly ok: false; readonly version: number };

/** Applies the steps from `from` up to `to` in order; a missing step names the version it was needed for. */
export const migratePayload = (
  payload: unknown,
  from: number,
  to: number,
  migrations: ReadonlyMap<number, PayloadMigration>,
): Migration => {
  let current = payload;
  for (let version = from; version < to; version += 1) {
    const step = migrations.get(version);
    if (step === undefined) return { ok: false, version };
    current = step(current);
  }
  return { ok: true, payload: current };
};
