// The stories the page carries, as the build step validated them (tools/carriedStories.ts).
declare module 'virtual:carried-stories' {
  const stories: readonly import('./story').Story[];
  export default stories;
}
