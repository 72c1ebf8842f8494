import { menuOption } from '../terminal/widgets';
import type { AppState, Deps } from './appState';
import { beginCreation } from './creationFlow';
import { pushMenu, showMenu } from './menuStack';
import { commandValue, type GameMenu } from './menuValue';

/** One option per story; there is no Back, since a new game needs a story. */
export function storyMenu(deps: Deps): GameMenu {
  return {
    title: 'Choose a story',
    options: deps.stories.map((story) => menuOption(story.title, commandValue('story', story.id))),
  };
}

/**
 * With one story there is nothing to choose. With none there is nothing to start either, so the
 * empty choice is stacked over the main menu with a way back to it.
 */
export function chooseStory(state: AppState, deps: Deps): AppState {
  const [only, ...others] = deps.stories;
  if (only === undefined) {
    return pushMenu(state, { title: 'Choose a story', options: [menuOption('Back', commandValue('back'))] });
  }
  if (others.length === 0) return beginCreation(state, only);
  return showMenu(state, storyMenu(deps));
}
