/**
 * The carried story files, keyed like `storySources`, each holding the document its YAML text parses
 * to, as the build parses them: what the document path of the loader takes. The page itself carries
 * the validated stories (`virtual:carried-stories`).
 */
export const storyDocuments: Readonly<Record<string, unknown>> = import.meta.glob<unknown>(
  '../../stories/**/*.yaml',
  { query: '?document', import: 'default', eager: true },
);
