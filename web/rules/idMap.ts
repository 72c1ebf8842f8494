/**
 * A map keyed by story ids (flags, counters, standings, companions). Ids such as `constructor` or
 * `toString` are valid, so entries are only ever read as own properties, never through the prototype.
 */
export type IdMap<V> = Readonly<Record<string, V>>;

export const ownEntry = <V>(map: IdMap<V>, id: string): V | undefined => (Object.hasOwn(map, id) ? map[id] : undefined);

/** The map with the id set to the value: an existing key keeps its place, a new one goes last. */
export const withEntry = <V>(map: IdMap<V>, id: string, value: V): IdMap<V> => ({ ...map, [id]: value });

export const withoutEntry = <V>(map: IdMap<V>, id: string): IdMap<V> =>
  Object.fromEntries(Object.entries(map).filter(([key]) => key !== id));
