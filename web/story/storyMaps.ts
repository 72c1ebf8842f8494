import { z } from 'zod';

/**
 * Zod's maps pass over an own "__proto__" key in silence, so that it cannot reach the prototype of
 * what they build. A story must still hear of it like any other key its map does not allow.
 */
const hasPrototypeKey = (input: unknown): input is Record<string, unknown> =>
  typeof input === 'object' && input !== null && Object.hasOwn(input, '__proto__');

/** A map keyed by words of a list, holding any subset of them; any other key is unrecognized. */
export const wordMap = <Key extends z.ZodEnum, Value extends z.ZodType>(key: Key, value: Value) =>
  z.preprocess((input, context) => {
    if (hasPrototypeKey(input)) context.addIssue({ code: 'unrecognized_keys', keys: ['__proto__'], input });
    return input;
  }, z.partialRecord(key, value));

/** A map keyed by ids of a pattern; a key of any other form is invalid where it stands. */
export const idMap = <Key extends z.ZodType<string>, Value extends z.ZodType>(key: Key, value: Value) =>
  z.preprocess((input, context) => {
    if (hasPrototypeKey(input)) {
      context.addIssue({ code: 'invalid_key', origin: 'record', issues: [], input: '__proto__', path: ['__proto__'] });
    }
    return input;
  }, z.record(key, value));
