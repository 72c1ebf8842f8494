import { afterEach, describe, expect, it, vi } from 'vitest';
import { findShellBridge } from './commandBridge';

/** Replies as the shell does: the call echoed back as JSON text under `value`. */
const echo = async (command: string, args: Readonly<Record<string, string>>) => JSON.stringify({ value: { args, command } });

const replying = (reply: unknown) => findShellBridge({ __TALEWRIGHT_SHELL__: true, __TALEWRIGHT_INVOKE__: async () => reply });

describe('findShellBridge', () => {
  afterEach(() => {
    vi.unstubAllGlobals();
  });

  it("reads the page's own globals, where the shell puts them", async () => {
    expect(findShellBridge()).toBeUndefined();
    vi.stubGlobal('__TALEWRIGHT_SHELL__', true);
    vi.stubGlobal('__TALEWRIGHT_INVOKE__', echo);
    expect(await findShellBridge()?.('get_app_info', {})).toEqual({ args: {}, command: 'get_app_info' });
  });

  it.each<[string, Record<string, unknown>]>([
    ['nothing', {}],
    ['the marker without a function', { __TALEWRIGHT_SHELL__: true }],
    ['a function without the marker', { __TALEWRIGHT_INVOKE__: echo }],
    ['a marker that is not exactly true', { __TALEWRIGHT_SHELL__: 'true', __TALEWRIGHT_INVOKE__: echo }],
    ['a function that is not one', { __TALEWRIGHT_SHELL__: true, __TALEWRIGHT_INVOKE__: 'invoke' }],
  ])('finds no shell in a page with %s', (_case, globals) => {
    expect(findShellBridge(globals)).toBeUndefined();
  });

  it("passes calls to the shell's function and gives its answer", async () => {
    const bridge = findShellBridge({ __TALEWRIGHT_SHELL__: true, __TALEWRIGHT_INVOKE__: echo });
    expect(await bridge?.('save_read', { slot: 'slot-1' })).toEqual({ args: { slot: 'slot-1' }, command: 'save_read' });
  });

  it.each<[string, string]>([
    ['{"value":{"name":"Talewright","version":"0.1.0-alpha.1"}}', '{"name":"Talewright","version":"0.1.0-alpha.1"}'],
    ['{"value":{"version":"2","name":"x"}}', '{"version":"2","name":"x"}'],
    ['{"value":[{"id":"7","text":"{}"}]}', '[{"id":"7","text":"{}"}]'],
    ['{"value":"{\\"turn\\":7}"}', '"{\\"turn\\":7}"'],
    ['{"value":null}', 'null'],
  ])('answers the reply %s with its value, keys in the order the shell wrote them', async (reply, answer) => {
    expect(JSON.stringify(await replying(reply)?.('get_app_info', {}))).toBe(answer);
  });

  it.each<[string, () => unknown]>([
    ['an error reply', async () => '{"error":"slot-9 is not a save slot"}'],
    ['a rejection with plain text', () => Promise.reject('slot-9 is not a save slot')],
    ['a rejection with an error', () => Promise.reject(new Error('slot-9 is not a save slot'))],
    ['a throw before any promise', () => {
      throw new Error('slot-9 is not a save slot');
    }],
  ])('turns %s into a rejected error carrying the text', async (_case, invoke) => {
    const bridge = findShellBridge({ __TALEWRIGHT_SHELL__: true, __TALEWRIGHT_INVOKE__: invoke });
    await expect(bridge?.('save_read', {})).rejects.toThrow(new Error('slot-9 is not a save slot'));
  });

  it.each<[string, unknown]>([
    ['a reply that is not JSON', '{"value":'],
    ['a reply that is not an object', '[1]'],
    ['a reply given as a value, not as text', { value: 1 }],
    ['no reply at all', undefined],
    ['a reply with neither a value nor an error', '{}'],
    ['a reply with only some other key', '{"answer":1}'],
    ['an error that is no text', '{"error":null}'],
  ])('rejects %s as no answer from the shell', async (_case, reply) => {
    await expect(replying(reply)?.('get_app_info', {})).rejects.toThrow(new Error('no answer from the shell'));
  });
});
