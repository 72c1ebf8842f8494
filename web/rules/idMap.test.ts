import { describe, expect, it } from 'vitest';
import { deepFreeze } from '../testing/rulesFixtures';
import { ownEntry, withEntry, withoutEntry } from './idMap';

describe('maps keyed by story ids', () => {
  it.each(['constructor', 'toString', 'hasOwnProperty', 'valueOf'])('does not find %j on an empty map', (id) => {
    expect(ownEntry({}, id)).toBeUndefined();
  });

  it('sets, reads and removes an id named like a prototype member', () => {
    const map = withEntry(deepFreeze({ a: 1 }), 'constructor', 2);
    expect(ownEntry(map, 'constructor')).toBe(2);
    expect(JSON.stringify(map)).toBe('{"a":1,"constructor":2}');
    expect(withoutEntry(map, 'constructor')).toEqual({ a: 1 });
  });

  it('keeps an existing key in its place and appends a new one', () => {
    const map = deepFreeze({ a: 1, b: 2 });
    expect(Object.keys(withEntry(map, 'a', 5))).toEqual(['a', 'b']);
    expect(Object.keys(withEntry(map, 'c', 5))).toEqual(['a', 'b', 'c']);
  });
});
