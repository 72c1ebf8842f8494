import { isJsonObject, readJson } from './compactJson';

/**
 * The shell's way in: a command name and its string arguments, answered with the command's JSON
 * value (null for commands that answer nothing) or rejected with an error carrying the shell's text.
 */
export type CommandBridge = (command: string, args: Readonly<Record<string, string>>) => Promise<unknown>;

/** What the desktop shell places on the page before its script runs; absent in a browser tab. */
interface ShellGlobals {
  readonly __TALEWRIGHT_SHELL__?: unknown;
  readonly __TALEWRIGHT_INVOKE__?: unknown;
}

/** Posts one call and resolves with the shell's reply as the JSON text it wrote. */
type Invoke = (command: string, args: Readonly<Record<string, string>>) => unknown;

const isInvoke = (value: unknown): value is Invoke => typeof value === 'function';

/** A rejection that is not an error still carries the shell's text; it becomes the message. */
const asError = (reason: unknown): Error => (reason instanceof Error ? reason : new Error(String(reason)));

/**
 * The answer inside a reply, `{"value": …}` or `{"error": "…"}`. The reply travels as text and is
 * parsed here, so the page sees an answer's keys in the order the command wrote them. A reply with
 * neither, or with an error that is no text, carries nothing the player could be shown.
 */
const unpackReply = (reply: unknown): unknown => {
  const read = typeof reply === 'string' ? readJson(reply) : { ok: false as const };
  const parsed = read.ok && isJsonObject(read.value) ? read.value : undefined;
  if (parsed !== undefined && 'value' in parsed) return parsed.value;
  if (typeof parsed?.error === 'string') throw new Error(parsed.error);
  throw new Error('no answer from the shell');
};

/** The shell's bridge when the page runs inside the shell, otherwise undefined (a plain browser tab). */
export const findShellBridge = (globals: ShellGlobals = globalThis as ShellGlobals): CommandBridge | undefined => {
  const invoke = globals.__TALEWRIGHT_INVOKE__;
  if (globals.__TALEWRIGHT_SHELL__ !== true || !isInvoke(invoke)) return undefined;
  return async (command, args) => {
    try {
      return unpackReply(await invoke(command, args));
    } catch (reason) {
      throw asError(reason);
    }
  };
};
