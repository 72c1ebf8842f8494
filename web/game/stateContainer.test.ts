import { describe, expect, it } from 'vitest';
import { createMemoryStore, createServices, type Services } from '../persistence';
import { gameOf, menuTitle, playingState, testDeps, titleState } from '../testing/flowFixtures';
import { playthroughStory } from '../testing/playthroughStory';
import { resealedText } from '../testing/saveFixtures';
import { runEffect } from './effectRunner';
import { queueEffect } from './printing';
import { createStateContainer } from './stateContainer';

type Json = Record<string, unknown>;

const slot = { slot: 'slot-1', storyId: playthroughStory.id } as const;

/** A saved new game whose state is changed and its checksum fitted again, so every check of the file passes. */
async function servicesWithCraftedSave(change: (state: Json) => Json): Promise<Services> {
  const services = { ...createServices(undefined), store: createMemoryStore() };
  const state = gameOf(playingState());
  await runEffect({ kind: 'save', seconds: 5, state, story: playthroughStory, ...slot }, services, [playthroughStory]);
  const text = (await services.store.read(slot)) ?? '';
  await services.store.write(slot, await resealedText(text, (payload) => ({ ...payload, state: change(payload['state'] as Json) })));
  return services;
}

describe('the state container', () => {
  it('keeps its state, prints one error line and plays on when a crafted save breaks the reducer', async () => {
    // A fight whose record holds nothing: the load checks leave the fight to the checksum, and the fight's
    // view reads its enemies at once.
    const services = await servicesWithCraftedSave((state) => ({ ...state, combat: { sceneId: 'thief' }, sceneId: 'thief' }));
    const before = titleState();
    const container = createStateContainer({
      deps: testDeps(),
      initial: queueEffect(before, { kind: 'load', ...slot }),
      onChange: () => undefined,
      services,
    });
    await container.idle();

    const after = container.state();
    expect(after.terminal.lines.slice(0, -1)).toEqual(before.terminal.lines);
    expect(after.terminal.lines.at(-1)).toEqual({ kind: 'error', text: expect.stringMatching(/^! Could not carry that out: ./) });
    expect({ ...after, terminal: before.terminal }).toEqual(before);
    container.send({ type: 'key', key: '1' });
    expect(menuTitle(container.state())).not.toBe(menuTitle(after));
    expect(container.state().mode.kind).toBe('creation');
  });
});
