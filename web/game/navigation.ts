import type { AppState } from './appState';
import { creationBack } from './creationFlow';
import { popMenu } from './menuStack';
import { closeOverlay, openPauseMenu } from './overlays';
import { goToTitle } from './titleScreen';

/** Back, from wherever the player stands: a sub-menu, an overlay, play, creation, the title. */
export function goBack(state: AppState): AppState {
  if (state.menuStack.length > 0) return popMenu(state);
  if (state.overlay !== null) return closeOverlay(state);
  switch (state.mode.kind) {
    case 'playing':
      return openPauseMenu(state);
    case 'creation':
      return state.mode.step === 'notes' || state.mode.step === 'name' ? goToTitle(state) : creationBack(state);
    case 'title':
      return state;
  }
}
