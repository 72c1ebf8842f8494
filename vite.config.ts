import { svelte } from '@sveltejs/vite-plugin-svelte';
import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vite';
import { carriedStories } from './tools/carriedStories.ts';

const root = fileURLToPath(new URL('./web', import.meta.url));
const stories = fileURLToPath(new URL('./stories', import.meta.url));

export default defineConfig({
  root,
  base: '/',
  // Svelte's defaults are the configuration; saying so keeps the build from looking for a file.
  plugins: [svelte({ configFile: false }), carriedStories(stories)],
  build: {
    outDir: fileURLToPath(new URL('./dist', import.meta.url)),
    emptyOutDir: true,
    // The desktop shell serves these files from a fixed table, so the page is
    // one script, one stylesheet and the font files, with nothing inlined.
    assetsInlineLimit: 0,
    modulePreload: false,
    // One script by design: the whole game, its stories and its rules load at once.
    chunkSizeWarningLimit: 1024,
  },
  server: { host: '127.0.0.1' },
  preview: { host: '127.0.0.1' },
  test: {
    root: fileURLToPath(new URL('.', import.meta.url)),
    include: ['web/**/*.test.ts', 'tools/**/*.test.ts'],
    environment: 'node',
    // Every test's work is bounded by count, so the limit guards against a hang only. Whole-story
    // random walks take a few seconds alone and ten times that beside other suites on a busy machine.
    testTimeout: 120_000,
    hookTimeout: 120_000,
  },
});
