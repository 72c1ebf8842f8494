// The player that plays of a whole story start with when nobody is there to make one: a character made through
// creation on a background's recommended build, as a player who took the recommendation would make it.
import { buildCharacter } from '../rules/characterBuilding';
import type { Character } from '../rules/gameState';
import type { Gender } from '../rules/words';
import type { Story } from '../story';

/** Who the character is; the build comes from the background. */
export interface RecommendedChoices {
  readonly backgroundId: string;
  readonly originId: string;
  readonly gender: Gender;
  readonly name: string;
}

/** A recommendation that creation refuses is a fault of the story, so it stops the play that asked for it. */
export const recommendedCharacter = (story: Story, choices: RecommendedChoices): Character => {
  const { backgroundId } = choices;
  const background = story.backgrounds.find(({ id }) => id === backgroundId);
  if (background === undefined) throw new Error(`no background named ${backgroundId}`);
  const built = buildCharacter(story, { ...background.recommendedBuild, ...choices });
  if (!built.ok) throw new Error(`the ${backgroundId} cannot be built: ${built.issues[0]?.message}`);
  return built.character;
};
