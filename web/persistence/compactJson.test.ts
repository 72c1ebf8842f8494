import { describe, expect, it } from 'vitest';
import { compactJson, memberJsonAsWritten, readJson } from './compactJson';

describe('compactJson', () => {
  it.each<[string, unknown, string]>([
    ['keys in record order, no whitespace', { b: [1, true, null], a: { z: 'x' } }, '{"b":[1,true,null],"a":{"z":"x"}}'],
    ['quotation mark and reverse solidus', 'say "\\"', '"say \\"\\\\\\""'],
    ['the five short escapes', '\b\t\n\f\r', '"\\b\\t\\n\\f\\r"'],
    ['other control characters in lower-case hex', '\u0001\u001f', '"\\u0001\\u001f"'],
    ['lone surrogates escaped, pairs and line separators as they are', '\ud800 😀 \u2028 é', '"\\ud800 😀 \u2028 é"'],
    ['negative zero as 0', -0, '0'],
    ['shortest round-trip decimals', 0.1 + 0.2, '0.30000000000000004'],
    ['no exponent from 1e-6 to below 1e21', [1e-6, 1e20, 12345678], '[0.000001,100000000000000000000,12345678]'],
    ['an exponent outside that range', [1e21, 1e-7, -2.5e-8], '[1e+21,1e-7,-2.5e-8]'],
  ])('writes %s', (_case, value, text) => {
    expect(compactJson(value)).toBe(text);
  });

  it('reads back what it wrote and reports a text that is not JSON', () => {
    expect(readJson('{"a":[1]}')).toEqual({ ok: true, value: { a: [1] } });
    expect(readJson('{a:1}')).toEqual({ ok: false });
  });
});

describe('memberJsonAsWritten', () => {
  it.each<[string, string, string | undefined]>([
    [
      'keys where the text writes them, number-like ones too',
      '{"m":{"b":1,"10":2,"a":{"2":0,"1":0}}}',
      '{"b":1,"10":2,"a":{"2":0,"1":0}}',
    ],
    ['a key written twice in its first place with its last value', '{"m":{"a":1,"b":2,"a":3}}', '{"a":3,"b":2}'],
    ['the last of a member written twice', '{"m":1,"n":0,"m":[2]}', '[2]'],
    [
      'no whitespace, and escapes and numbers written the one way',
      '{ "m" : [ "\\u0041\\/\\u00e9", 1E2, -0, 0.10, {} ] }',
      '["A/é",100,0,0.1,{}]',
    ],
    ['texts holding quotation marks and punctuation', '{"m":{"a\\"}":"[x:,]\\\\"}}', '{"a\\"}":"[x:,]\\\\"}'],
    ['nothing for a member the object lacks', '{"n":1}', undefined],
    ['nothing for a text that is not an object', '[1]', undefined],
  ])('gives %s', (_case, text, member) => {
    expect(memberJsonAsWritten(text, 'm')).toBe(member);
  });
});
