// Runs a TypeScript tool through Vite's module runner, so it reads the page's modules as the build does and
// imports the carried stories as the page gets them, from the build step. The tool sees only its own
// arguments in process.argv.
//   node tools/runTypeScript.mjs <tool.ts> [arguments]
import { runnerImport } from 'vite';

const [tool] = process.argv.splice(2, 1);
const { module: storyStep } = await runnerImport('./tools/carriedStories.ts', { configFile: false });
await runnerImport(tool, { configFile: false, plugins: [storyStep.carriedStories('stories')] });
