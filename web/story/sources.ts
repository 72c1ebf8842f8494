/**
 * The story files carried in the page, keyed by their path relative to this module
 * (`../../stories/<world id>/<story id>/<file name>`), each holding the file's text.
 */
export const storySources: Readonly<Record<string, string>> = import.meta.glob<string>('../../stories/**/*.yaml', {
  query: '?raw',
  import: 'default',
  eager: true,
});
