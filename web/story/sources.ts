/**
 * The carried story files, keyed by their path relative to this module
 * (`../../stories/<world id>/<story id>/<file name>`), each holding the file's text. The page itself
 * carries their parsed documents instead (`storyDocuments`); the texts serve the loader's text path.
 */
export const storySources: Readonly<Record<string, string>> = import.meta.glob<string>('../../stories/**/*.yaml', {
  query: '?raw',
  import: 'default',
  eager: true,
});
