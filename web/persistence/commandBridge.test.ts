import { afterEach, describe, expect, it, vi } from 'vitest';
import { findShellBridge } from './commandBridge';

const echo = async (command: string, args: Readonly<Record<string, string>>) => ({ args, command });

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

  it.each<[string, () => unknown]>([
    ['a rejection with plain text', () => Promise.reject('slot-9 is not a save slot')],
    ['a rejection with an error', () => Promise.reject(new Error('slot-9 is not a save slot'))],
    ['a throw before any promise', () => {
      throw new Error('slot-9 is not a save slot');
    }],
  ])('turns %s into a rejected error carrying the text', async (_case, invoke) => {
    const bridge = findShellBridge({ __TALEWRIGHT_SHELL__: true, __TALEWRIGHT_INVOKE__: invoke });
    await expect(bridge?.('save_read', {})).rejects.toThrow(new Error('slot-9 is not a save slot'));
  });
});
