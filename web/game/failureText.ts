/** What a caught failure says: an error's message, or the text form of anything else thrown. */
export function failureText(failure: unknown): string {
  return failure instanceof Error ? failure.message : String(failure);
}
