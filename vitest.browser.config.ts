import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vitest/config';

// Browser tests drive Debian's Chromium against the built page in dist/.
export default defineConfig({
  test: {
    root: fileURLToPath(new URL('.', import.meta.url)),
    include: ['tests/browser/**/*.test.ts'],
    environment: 'node',
    // Guards against a hang only: on a machine busy with other builds a test runs many times slower
    // than on a quiet one, and builds a fixture page or starts the browser slower still.
    testTimeout: 120_000,
    hookTimeout: 120_000,
    fileParallelism: false,
  },
});
