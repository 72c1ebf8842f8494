/**
 * The carried story files, keyed by their path relative to this module
 * (`../../stories/<world id>/<story id>/<file name>`), each holding the file's text, for the loader's
 * text path. The page itself carries the validated stories instead (`virtual:carried-stories`).
 */
export const storySources: Readonly<Record<string, string>> = import.meta.glob<string>('../../stories/**/*.yaml', {
  query: '?raw',
  import: 'default',
  eager: true,
});
