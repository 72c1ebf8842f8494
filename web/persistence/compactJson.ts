/**
 * The one serialisation of everything the page stores: no whitespace, keys in the order the record
 * holds them. The save checksum is taken over this text, so writer and checker must never differ;
 * the platform's JSON writer already escapes, orders and formats numbers exactly this way for the
 * records the game builds, none of whose keys look like numbers.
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

// A JSON text as tokens: strings (escapes and all), punctuation, and the bare words of numbers and literals.
const jsonToken = /\s*("(?:[^"\\]|\\.)*"|[[\]{}:,]|[^\s[\]{}:,"]+)/gy;

type Tokens = readonly string[];

/** Where one value ends: the index of the token after it. */
type Read<T> = readonly [T, number];

/** The serialisation of every member of the object starting at `at`; a key written twice keeps its first place. */
const readMembers = (tokens: Tokens, at: number): Read<ReadonlyMap<string, string>> => {
  const members = new Map<string, string>();
  let next = at + 1;
  while (tokens[next] !== '}') {
    const [value, after] = readValue(tokens, next + 2);
    members.set(JSON.parse(tokens[next] ?? '') as string, value);
    next = tokens[after] === ',' ? after + 1 : after;
  }
  return [members, next + 1];
};

const readItems = (tokens: Tokens, at: number): Read<readonly string[]> => {
  const items: string[] = [];
  let next = at + 1;
  while (tokens[next] !== ']') {
    const [item, after] = readValue(tokens, next);
    items.push(item);
    next = tokens[after] === ',' ? after + 1 : after;
  }
  return [items, next + 1];
};

function readValue(tokens: Tokens, at: number): Read<string> {
  const token = tokens[at];
  if (token === '{') {
    const [members, next] = readMembers(tokens, at);
    return [`{${Array.from(members, ([key, value]) => `${compactJson(key)}:${value}`).join(',')}}`, next];
  }
  if (token === '[') {
    const [items, next] = readItems(tokens, at);
    return [`[${items.join(',')}]`, next];
  }
  return [compactJson(JSON.parse(token ?? '')), at + 1];
}

/**
 * The serialisation of one member of the object a JSON text holds, with the keys of every object in
 * it where the text writes them. Serialising the parsed value would not do: the language's objects
 * put keys that look like numbers first. Undefined when there is no such member, or when the value
 * is nested too deeply to read: such a value has no serialisation the game could have checksummed.
 */
export const memberJsonAsWritten = (text: string, key: string): string | undefined => {
  try {
    const tokens = Array.from(text.matchAll(jsonToken), (match) => match[1] ?? '');
    return tokens[0] === '{' ? readMembers(tokens, 0)[0].get(key) : undefined;
  } catch {
    return undefined;
  }
};
