/**
 * The story files carried in the page, keyed like `storySources`, each holding the document its YAML
 * text parses to. The build parses them, so the page carries neither the texts nor a YAML parser.
 */
export const storyDocuments: Readonly<Record<string, unknown>> = import.meta.glob<unknown>(
  '../../stories/**/*.yaml',
  { query: '?document', import: 'default', eager: true },
);
