// The Makefile builds the page again only when one of its inputs changed, and leaves the tests and web/testing out
// of them so that editing a fixture does not relink the program. A file the page's build reads that is not among
// those inputs would leave a stale page behind after it changed.
import { execFileSync } from 'node:child_process';
import { relative } from 'node:path';
import { build, type Plugin } from 'vite';
import { describe, expect, it } from 'vitest';

const makefileInputs = (): Set<string> => {
  const rule = 'page-inputs: ; @printf "%s\\n" $(PAGE_INPUTS)';
  const printed = execFileSync('make', ['--silent', '--no-print-directory', '--eval', rule, 'page-inputs'], {
    encoding: 'utf8',
  });
  return new Set(printed.split('\n').filter((line) => line !== ''));
};

/** Every module of the project the page's build reads; the stories the build step reads are all inputs. */
const filesTheBuildReads = async (): Promise<string[]> => {
  const read = new Set<string>();
  const listing: Plugin = {
    name: 'files-read',
    buildEnd() {
      for (const id of this.getModuleIds()) read.add(id.replace(/\?.*$/, ''));
    },
  };
  await build({ configFile: 'vite.config.ts', logLevel: 'silent', build: { write: false }, plugins: [listing] });
  return [...read]
    .map((id) => relative(process.cwd(), id))
    .filter((path) => !path.startsWith('..') && !path.startsWith('node_modules/') && !path.startsWith('\0'));
};

describe("the page's build", () => {
  it("reads only files among the Makefile's page inputs", async () => {
    const [inputs, read] = [makefileInputs(), await filesTheBuildReads()];
    expect(read).toContain('web/main.ts');
    expect(read).toContain('web/game/CrtScreen.svelte');
    expect(read.filter((path) => !inputs.has(path))).toEqual([]);
  });
});
