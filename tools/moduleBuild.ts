// Builds a small entry with the story build step's plugin, for the tests of the build step.
import { writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { build, type Plugin } from 'vite';

/** Builds `entry.js` of the folder holding the code, and returns the built script. */
export const buildEntry = async (root: string, code: string, plugins: Plugin[]): Promise<string> => {
  const entry = join(root, 'entry.js');
  await writeFile(entry, code);
  const output = await build({
    configFile: false,
    root,
    logLevel: 'silent',
    plugins,
    build: { write: false, minify: false, lib: { entry, formats: ['es'], fileName: 'entry' } },
  });
  const [result] = Array.isArray(output) ? output : [output];
  const [chunk] = result !== undefined && 'output' in result ? result.output : [];
  return chunk?.type === 'chunk' ? chunk.code : '';
};

/** The default export of a module's code, as the page would get it. */
export const exported = async (code: string): Promise<unknown> =>
  ((await import(`data:text/javascript,${encodeURIComponent(code)}`)) as { default: unknown }).default;
