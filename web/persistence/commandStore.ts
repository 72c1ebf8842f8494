import * as z from 'zod/mini';
import type { CommandBridge } from './commandBridge';
import type { SaveBackup, SaveStore, SlotKey } from './saveStore';

const optionalTextAnswer = z.nullable(z.string());

// Other keys of a backup are dropped: the page needs only these two.
const backupsAnswer = z.array(z.object({ id: z.string(), text: z.string() }));

/** An answer of the wrong shape fails the call like an error answer, naming the command and the mismatch. */
const checkedAnswer = <T>(command: string, schema: z.ZodMiniType<T>, answer: unknown): T => {
  const checked = schema.safeParse(answer);
  if (checked.success) return checked.data;
  const issue = checked.error.issues[0];
  const where = issue === undefined || issue.path.length === 0 ? '' : ` at ${issue.path.join('.')}`;
  throw new Error(`${command} gave an unexpected answer${where}: ${issue?.message ?? 'invalid input'}`);
};

const slotArgs = (key: SlotKey): Record<string, string> => ({ slot: key.slot, storyId: key.storyId });

/** The store behind the shell's commands; it keeps nothing, never retries and never hides an error. */
export const createCommandStore = (invoke: CommandBridge): SaveStore => {
  const readText = async (command: string, args: Record<string, string>): Promise<string | undefined> =>
    checkedAnswer(command, optionalTextAnswer, await invoke(command, args)) ?? undefined;

  return {
    read: (key) => readText('save_read', slotArgs(key)),
    write: async (key, text) => {
      await invoke('save_write', { ...slotArgs(key), text });
    },
    backups: async (key): Promise<readonly SaveBackup[]> =>
      checkedAnswer('save_backups', backupsAnswer, await invoke('save_backups', slotArgs(key))),
    readFile: (name) => readText('file_read', { name }),
    writeFile: async (name, text) => {
      await invoke('file_write', { name, text });
    },
  };
};
