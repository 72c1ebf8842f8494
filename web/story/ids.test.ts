import { describe, expect, it } from 'vitest';
import { kebabCaseId, snakeCaseId } from './ids';

const messageOf = (result: { success: boolean; error?: { issues: { message: string }[] } }) =>
  result.success ? null : result.error?.issues.map((issue) => issue.message);

describe('snakeCaseId', () => {
  it.each(['a', 'a1', 'ch1_start', 'flag__x', 'constructor', 'to_string_'])('accepts %j', (id) => {
    expect(snakeCaseId.safeParse(id).success).toBe(true);
  });

  it.each(['', '1a', '_a', 'A', 'aB', 'a-b', 'a b', 'é', 'a.b'])('refuses %j with the snake_case message', (id) => {
    expect(messageOf(snakeCaseId.safeParse(id))).toEqual([
      'must be snake_case: lowercase letters, digits and underscores, starting with a letter',
    ]);
  });

  it('refuses a non-text with the standard type message', () => {
    expect(messageOf(snakeCaseId.safeParse(7))).toEqual(['Invalid input: expected string, received number']);
  });
});

describe('kebabCaseId', () => {
  it.each(['a', 'a1', 'charter-in-arrears', 'vael-reach', 'a-1-b', 'a'.repeat(80)])('accepts %j', (id) => {
    expect(kebabCaseId.safeParse(id).success).toBe(true);
  });

  it.each(['', 'Charter', 'charter--arrears', 'charter-', '-a', '1a', 'a_b', 'a.b', 'a/b', 'a b', 'é'])(
    'refuses %j with the slug message',
    (id) => {
      expect(messageOf(kebabCaseId.safeParse(id))).toEqual(['must be a kebab-case slug']);
    },
  );
});
