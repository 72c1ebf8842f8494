/**
 * The one serialisation of everything the page stores: no whitespace, keys in the order the record
 * holds them. The save checksum is taken over this text, so writer and checker must never differ;
 * the platform's JSON writer already escapes, orders and formats numbers exactly this way.
 */
export const compactJson = (value: unknown): string => JSON.stringify(value);

export type JsonReading = { readonly ok: true; readonly value: unknown } | { readonly ok: false };

/** A JSON object: not null and not an array, which are objects to the language but not to a reader of records. */
export const isJsonObject = (value: unknown): value is Readonly<Record<string, unknown>> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** A stored text read back; a text that is not JSON is an expected finding, not an exception. */
export const readJson = (text: string): JsonReading => {
  try {
    return { ok: true, value: JSON.parse(text) as unknown };
  } catch {
    return { ok: false };
  }
};

/**
 * The serialisation of a value read from storage, or undefined when it is nested too deeply for the
 * platform's writer: such a value has no serialisation the game could have checksummed.
 */
export const storedValueJson = (value: unknown): string | undefined => {
  try {
    return compactJson(value);
  } catch {
    return undefined;
  }
};
