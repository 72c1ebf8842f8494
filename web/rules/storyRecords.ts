/** The first record with the id: where a story repeats an id, the earlier record wins. */
export const findById = <T extends { readonly id: string }>(records: readonly T[], id: string): T | undefined =>
  records.find((record) => record.id === id);
