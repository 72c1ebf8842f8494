import type { Attribute, Skill, Story } from '../story';
import { attributeLabel, nameFromList, skillLabel } from '../rules/templating';
import { attributeIds, humaniseId, skillIds } from '../rules/words';

/** Display names for the ids that events and records carry; an id the story lacks still reads well. */
export interface NameResolver {
  readonly attribute: (id: string) => string;
  readonly skill: (id: string) => string;
  readonly chapterTitle: (number: number) => string;
  readonly companion: (id: string) => string;
  readonly condition: (id: string) => string;
  readonly faction: (id: string) => string;
  readonly item: (id: string) => string;
  readonly npc: (id: string) => string;
}

const isAttribute = (id: string): id is Attribute => (attributeIds as readonly string[]).includes(id);

const isSkill = (id: string): id is Skill => (skillIds as readonly string[]).includes(id);

export const nameResolver = (story: Story): NameResolver => ({
  attribute: (id) => (isAttribute(id) ? attributeLabel(story, id) : humaniseId(id)),
  skill: (id) => (isSkill(id) ? skillLabel(story, id) : humaniseId(id)),
  chapterTitle: (number) => story.chapters.find((chapter) => chapter.number === number)?.title ?? `Chapter ${number}`,
  companion: (id) => nameFromList(story.companions, id),
  condition: (id) => nameFromList(story.statusConditions, id),
  faction: (id) => nameFromList(story.factions, id),
  item: (id) => nameFromList(story.items, id),
  npc: (id) => nameFromList(story.npcs, id),
});
