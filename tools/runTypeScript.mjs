// Runs a TypeScript tool through Vite's module runner, so it reads the page's modules as the build does,
// the carried stories' parsed documents included. The tool sees only its own arguments in process.argv.
//   node tools/runTypeScript.mjs <tool.ts> [arguments]
import { runnerImport } from 'vite';

const [tool] = process.argv.splice(2, 1);
const { module: storyStep } = await runnerImport('./tools/yamlDocuments.ts', { configFile: false });
await runnerImport(tool, { configFile: false, plugins: [storyStep.yamlDocuments()] });
