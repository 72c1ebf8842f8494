import './jitlessZod';
import './main.css';
import { mount } from 'svelte';
import carriedStories from 'virtual:carried-stories';
import CrtScreen from './game/CrtScreen.svelte';
import { createServices, findShellBridge, getAppInfo, loadSettings } from './persistence';

/** A seed for each new game: a whole number from 0 to 2^31 - 2. */
function createSeed(): number {
  return Math.floor(Math.random() * 2147483647);
}

const mountPoint = document.getElementById('app');
if (mountPoint === null) {
  throw new Error('Missing #app mount point');
}

const reducedMotion = window.matchMedia('(prefers-reduced-motion: reduce)').matches;
const bridge = findShellBridge();
const services = createServices(bridge);
// The build has already read, parsed and validated the carried stories.
const deps = { createSeed, stories: carriedStories };
/** Nothing shows before the banner's runtime and the settings are known; they are asked for together. */
async function showScreen(target: HTMLElement): Promise<void> {
  const [info, settings] = await Promise.all([getAppInfo(bridge), loadSettings(services.store, reducedMotion)]);
  mount(CrtScreen, { target, props: { deps, info, services, settings } });
}

void showScreen(mountPoint);
