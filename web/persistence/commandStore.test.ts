import { describe, expect, it } from 'vitest';
// Zod as the page configures it before anything else: its messages come from here.
import '../jitlessZod';
import type { CommandBridge } from './commandBridge';
import { compactJson } from './compactJson';
import { createCommandStore } from './commandStore';
import type { SaveStore, SlotKey } from './saveStore';

const key: SlotKey = { slot: 'autosave-2', storyId: 'quay-story' };

/** A shell that answers every command with one value and notes each call with its arguments in order. */
const answering = (answer: unknown) => {
  const calls: string[] = [];
  const bridge: CommandBridge = async (command, args) => {
    calls.push(`${command} ${compactJson(args)}`);
    return answer;
  };
  return { calls, store: createCommandStore(bridge) };
};

describe('createCommandStore', () => {
  it.each<[string, (store: SaveStore) => Promise<unknown>, string]>([
    ['read', (store) => store.read(key), 'save_read {"slot":"autosave-2","storyId":"quay-story"}'],
    [
      'write',
      (store) => store.write(key, 'text'),
      'save_write {"slot":"autosave-2","storyId":"quay-story","text":"text"}',
    ],
    ['backups', (store) => store.backups(key), 'save_backups {"slot":"autosave-2","storyId":"quay-story"}'],
    ['readFile', (store) => store.readFile('archive.json'), 'file_read {"name":"archive.json"}'],
    ['writeFile', (store) => store.writeFile('settings.json', '{}'), 'file_write {"name":"settings.json","text":"{}"}'],
  ])('makes one call for %s with its arguments in order', async (_method, call, expected) => {
    const { calls, store } = answering(null);
    await call(store).catch(() => undefined);
    expect(calls).toEqual([expected]);
  });

  it.each<[string, unknown, string | undefined]>([
    ['a text', 'saved', 'saved'],
    ['the empty text', '', ''],
    ['null, an empty slot', null, undefined],
  ])('reads %s', async (_case, answer, text) => {
    const { store } = answering(answer);
    expect(await store.read(key)).toBe(text);
    expect(await store.readFile('settings.json')).toBe(text);
  });

  it.each([7, undefined, {}, ['text']])('fails a read answered with %j', async (answer) => {
    const { store } = answering(answer);
    await expect(store.read(key)).rejects.toThrow(/^save_read gave an unexpected answer/);
    await expect(store.readFile('archive.json')).rejects.toThrow(/^file_read gave an unexpected answer/);
  });

  it('names where an answer went wrong and how, in English', async () => {
    await expect(answering(7).store.read(key)).rejects.toThrow(
      'save_read gave an unexpected answer: Invalid input: expected string, received number',
    );
    await expect(answering([{ id: 2, text: 'b' }]).store.backups(key)).rejects.toThrow(
      'save_backups gave an unexpected answer at 0.id: Invalid input: expected string, received number',
    );
  });

  it('keeps only the id and text of each backup', async () => {
    const { store } = answering([{ id: '00000000000000000002', text: 'b', size: 1 }]);
    expect(await store.backups(key)).toEqual([{ id: '00000000000000000002', text: 'b' }]);
  });

  it.each([[[{ id: 2, text: 'b' }]], [[{ id: '2' }]], [null], [{ id: '2', text: 'b' }]])(
    'fails backups answered with %j',
    async (answer) => {
      const { store } = answering(answer);
      await expect(store.backups(key)).rejects.toThrow(/^save_backups gave an unexpected answer/);
    },
  );

  it('fails every method with the shell error text, never an empty result', async () => {
    const store = createCommandStore(() => Promise.reject(new Error('Access is denied. (os error 5)')));
    const calls = [
      store.read(key),
      store.write(key, 't'),
      store.backups(key),
      store.readFile('archive.json'),
      store.writeFile('archive.json', 't'),
    ];
    for (const call of calls) await expect(call).rejects.toThrow('Access is denied. (os error 5)');
  });
});
