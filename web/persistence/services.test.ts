import { describe, expect, it } from 'vitest';
import type { CommandBridge } from './commandBridge';
import { compactJson } from './compactJson';
import { createServices, getAppInfo } from './services';

const recording = (answer: (command: string) => unknown) => {
  const calls: string[] = [];
  const bridge: CommandBridge = async (command, args) => {
    calls.push(`${command} ${compactJson(args)}`);
    return answer(command);
  };
  return { bridge, calls };
};

describe('createServices', () => {
  it('keeps everything in memory without the shell, where there is no saves folder', async () => {
    const services = createServices(undefined);
    await services.store.write({ slot: 'slot-1', storyId: 'quay-story' }, 'text');
    expect(await services.store.read({ slot: 'slot-1', storyId: 'quay-story' })).toBe('text');
    await expect(services.openSavesFolder()).rejects.toThrow('there is no saves folder in a browser tab');
  });

  it("goes through the shell's commands with the shell", async () => {
    const { bridge, calls } = recording((command) => (command === 'save_read' ? 'text' : null));
    const services = createServices(bridge);
    expect(await services.store.read({ slot: 'slot-1', storyId: 'quay-story' })).toBe('text');
    await services.openSavesFolder();
    expect(calls).toEqual(['save_read {"slot":"slot-1","storyId":"quay-story"}', 'open_saves_folder {}']);
  });

  it('tells the time in the fixed ISO form', () => {
    expect(createServices(undefined).now()).toMatch(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
  });
});

describe('getAppInfo', () => {
  it("gives the shell's answer as it comes", async () => {
    const { bridge, calls } = recording(() => ({ name: 'Talewright', version: '0.1.0-alpha.1' }));
    expect(await getAppInfo(bridge)).toEqual({ name: 'Talewright', version: '0.1.0-alpha.1' });
    expect(calls).toEqual(['get_app_info {}']);
  });

  it('gives null without the shell or when the call fails', async () => {
    expect(await getAppInfo(undefined)).toBeNull();
    expect(await getAppInfo(() => Promise.reject(new Error('no such command')))).toBeNull();
  });
});
