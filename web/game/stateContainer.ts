import type { Services } from '../persistence';
import type { AppMessage, AppState, Deps } from './appState';
import { runEffects } from './effectRunner';
import { failureText } from './failureText';
import { printError } from './printing';
import { applyMessage } from './topReducer';

export interface StateContainer {
  send(message: AppMessage): void;
  state(): AppState;
  /** Settles once no effect is queued or running. */
  idle(): Promise<void>;
}

export interface ContainerSetup {
  readonly deps: Deps;
  readonly initial: AppState;
  readonly onChange: (state: AppState) => void;
  readonly services: Services;
}

/**
 * Reducers do not throw, but a save can be made to pass every check and still hold a state they
 * cannot read. Then the message is dropped as effect failures are: the state stays as it was, one
 * error line says so, and the game goes on.
 */
function reduce(state: AppState, message: AppMessage, deps: Deps): AppState {
  try {
    return applyMessage(state, message, deps);
  } catch (failure) {
    return printError(state, `Could not carry that out: ${failureText(failure)}`);
  }
}

/** Nothing in a job is expected to throw; should something still, later jobs must run, so it is raised outside the queue. */
function rethrowLater(error: unknown): void {
  queueMicrotask(() => {
    throw error;
  });
}

/**
 * Holds the page's one state. After every message the queued effects leave the state as one job,
 * which starts when the job before it has finished; the view never sees an effect.
 */
export function createStateContainer({ deps, initial, onChange, services }: ContainerSetup): StateContainer {
  let current = initial;
  let queue: Promise<void> = Promise.resolve();
  const context = { deliver: send, services, stories: deps.stories };

  function commit(): void {
    const batch = current.effects;
    if (batch.length > 0) {
      current = { ...current, effects: [] };
      queue = queue.then(() => runEffects(batch, context)).catch(rethrowLater);
    }
    onChange(current);
  }

  function send(message: AppMessage): void {
    current = reduce(current, message, deps);
    commit();
  }

  async function idle(): Promise<void> {
    let waited: Promise<void>;
    do {
      waited = queue;
      await waited;
    } while (waited !== queue);
  }

  commit();
  return { send, state: () => current, idle };
}
