// The real screen over the lantern keeper's story, with a thief quick enough to strike before the
// player and a saved game at the harbour to continue from, so a test reaches the fight in two keys.
import { mount } from 'svelte';
import '../../../web/jitlessZod';
import '../../../web/main.css';
import CrtScreen from '../../../web/game/CrtScreen.svelte';
import { quickThiefStory } from '../../../web/testing/flowFixtures';
import { createServices, writeAutosave } from '../../../web/persistence';
import { playthroughCharacter } from '../../../web/testing/playthroughStory';
import { startGame } from '../../../web/rules/sceneEngine';
import { defaultSettings, normaliseSettings } from '../../../web/terminal/settings';

async function showScreen(target: HTMLElement): Promise<void> {
  const services = createServices(undefined);
  const started = startGame(quickThiefStory, playthroughCharacter, 7);
  if (!started.ok) throw new Error(started.message);
  await writeAutosave(services.store, {
    play: { savedAt: new Date(0).toISOString(), seconds: 0 },
    state: started.state,
    story: { id: quickThiefStory.id, version: quickThiefStory.version },
  });
  // The text size comes from the address (?font=large), as a test asks for it.
  const fontSize = new URLSearchParams(location.search).get('font');
  const settings = normaliseSettings({ ...defaultSettings(true), speed: 'off', fontSize }, true);
  mount(CrtScreen, { target, props: { deps: { createSeed: () => 7, stories: [quickThiefStory] }, info: null, services, settings } });
}

const target = document.getElementById('app');
if (target === null) throw new Error('the fixture page lost its mount point');
void showScreen(target);
