import { deriveStats } from '../rules/derivedStats';
import {
  type EquipmentSlot,
  equipmentSlots,
  wornItem,
} from '../rules/equipment';
import type { GameState } from '../rules/gameState';
import { freeSlots, slotsUsed } from '../rules/inventory';
import { claimPending, declinePending, dropItem, equipItem, unequipSlot, useItem } from '../rules/pack';
import { unknownSlotRefusal } from '../rules/refusals';
import type { RuleResult } from '../rules/ruleResult';
import { findById } from '../rules/storyRecords';
import type { Item, Story } from '../story';
import { blankLine, makeLine, type TerminalLine } from '../terminal/buffer';
import { menuInput, menuOption } from '../terminal/widgets';
import { type AppState, isPlaying } from './appState';
import { type NameResolver, nameResolver } from './nameResolver';
import { narrateEvents, signedNumber } from './narration';
import {
  commandValue,
  disabledUnless,
  type GameMenu,
  type GameMenuOption,
  submenuValue,
} from './menuValue';
import { openOverlay } from './overlays';
import { printError, printInstantly } from './printing';

export const equipmentSlotLabels: { readonly [slot in EquipmentSlot]: string } = {
  mainHand: 'Main hand',
  offHand: 'Off hand',
  head: 'Head',
  body: 'Body',
  hands: 'Hands',
  legs: 'Legs',
  feet: 'Feet',
  neck: 'Neck',
  ringOne: 'First ring',
  ringTwo: 'Second ring',
};

/** Slot labels are padded to this width so the worn items line up. */
const slotLabelWidth = 12;

export function itemDescription(names: NameResolver, item: Item): string {
  return [
    ...(item.weapon === undefined ? [] : [`${item.weapon.damage}, ${names.skill(item.weapon.skill)}`]),
    ...(item.armour === undefined
      ? []
      : [`${signedNumber(item.armour.defence)} defence, armour ${item.armour.damageReduction}`]),
    ...item.modifiers.map((modifier) => `${signedNumber(modifier.bonus)} ${names.skill(modifier.skill)}`),
    ...(item.consumable === undefined ? [] : ['consumable']),
  ].join('; ');
}

/** The name with what the item does; an item the story lacks shows its readable id alone. */
function itemText(story: Story, names: NameResolver, itemId: string): string {
  const item = findById(story.items, itemId);
  if (item === undefined) return names.item(itemId);
  const description = itemDescription(names, item);
  return description === '' ? item.name : `${item.name} (${description})`;
}

export function packLines(story: Story, state: GameState): readonly TerminalLine[] {
  const names = nameResolver(story);
  const panel = (text: string) => makeLine('panel', text);
  const limit = deriveStats(state.character.attributes).carryLimit;
  const worn = (slot: EquipmentSlot) => {
    const itemId = wornItem(state.equipment, slot);
    return itemId === undefined ? '-' : itemText(story, names, itemId);
  };
  return [
    blankLine,
    makeLine('heading', `=== PACK: ${slotsUsed(story, state.inventory)} of ${limit} slots used ===`),
    panel('WORN'),
    ...equipmentSlots.map((slot) => panel(`  ${equipmentSlotLabels[slot].padEnd(slotLabelWidth)} ${worn(slot)}`)),
    panel('CARRIED'),
    ...(state.inventory.length === 0
      ? [panel('  nothing')]
      : state.inventory.map((entry) => panel(`  ${itemText(story, names, entry.item)} x${entry.quantity}`))),
    ...(state.pending.length === 0
      ? []
      : [
          makeLine('bad', 'WAITING, WITH NO ROOM'),
          ...state.pending.map((entry) => panel(`  ${names.item(entry.item)} x${entry.quantity}`)),
        ]),
  ];
}

/** A top option whose sub-menu would be empty is disabled with the reason. */
function listOption(label: string, title: string, options: readonly GameMenuOption[], emptyHint: string) {
  return menuOption(label, submenuValue(title, options), disabledUnless(options.length > 0, emptyHint));
}

export function packMenu(story: Story, state: GameState): GameMenu {
  const names = nameResolver(story);
  const carried = state.inventory.flatMap((entry) => {
    const item = findById(story.items, entry.item);
    return item === undefined || entry.quantity <= 0 ? [] : [{ item, quantity: entry.quantity }];
  });
  const wornSlots = equipmentSlots.flatMap((slot) => {
    const itemId = wornItem(state.equipment, slot);
    return itemId === undefined ? [] : [{ itemId, slot }];
  });
  const waiting = state.pending.length > 0;
  return {
    title: 'Pack',
    options: [
      listOption(
        'Equip something',
        'Equip',
        carried
          .filter(({ item }) => item.slot !== undefined)
          .map(({ item }) => menuOption(itemText(story, names, item.id), commandValue('equip', item.id))),
        'nothing to equip',
      ),
      listOption(
        'Take something off',
        'Take off',
        wornSlots.map(({ itemId, slot }) =>
          menuOption(`${equipmentSlotLabels[slot]}: ${itemText(story, names, itemId)}`, commandValue('unequip', slot)),
        ),
        'nothing worn',
      ),
      listOption(
        'Use an item',
        'Use',
        carried
          .filter(({ item }) => item.consumable !== undefined)
          .map(({ item, quantity }) => menuOption(`${item.name} x${quantity}`, commandValue('use', item.id))),
        'nothing to use',
      ),
      listOption(
        'Drop an item',
        'Drop',
        carried
          .filter(({ item }) => item.kind !== 'key')
          .map(({ item, quantity }) =>
            menuOption(`Drop one ${item.name} (you have ${quantity})`, commandValue('drop', item.id)),
          ),
        'nothing to drop',
      ),
      menuOption('Pick up what is waiting', commandValue('claim'), disabledUnless(waiting, 'nothing is waiting')),
      listOption(
        'Give up something that is waiting',
        'Give up',
        state.pending.map((entry) =>
          menuOption(`Give up ${names.item(entry.item)} x${entry.quantity}`, commandValue('decline', entry.item)),
        ),
        'nothing is waiting',
      ),
      menuOption('Close the pack', commandValue('resume')),
    ],
  };
}

/** Fights have their own item action; the kit is rearranged only between them. */
export function openPack(state: AppState): AppState {
  if (!isPlaying(state.mode)) return state;
  const { state: game, story } = state.mode;
  if (game.combat !== null) return printError(state, 'You cannot rearrange your kit in the middle of a fight.');
  const free = freeSlots(story, game);
  const lines = [...packLines(story, game), makeLine('system', `${free} free ${free === 1 ? 'slot' : 'slots'}.`)];
  return openOverlay(printInstantly(state, lines), { menu: packMenu(story, game), state: game });
}

export type PackCommand = 'claim' | 'decline' | 'drop' | 'equip' | 'unequip' | 'use';

function isEquipmentSlot(name: string): name is EquipmentSlot {
  return (equipmentSlots as readonly string[]).includes(name);
}

function packOperation(story: Story, state: GameState, name: PackCommand, argument: string): RuleResult {
  switch (name) {
    case 'equip':
      return equipItem(story, state, { item: argument });
    case 'unequip':
      return isEquipmentSlot(argument) ? unequipSlot(story, state, argument) : unknownSlotRefusal(argument);
    case 'use':
      return useItem(story, state, argument);
    case 'drop':
      return dropItem(story, state, { item: argument, quantity: 1 });
    case 'claim':
      return claimPending(story, state);
    case 'decline':
      return declinePending(state, argument);
  }
}

/**
 * A change shows at once and the pack's top menu is drawn afresh. Nothing is queued: the change
 * reaches storage with the next autosave or a manual save.
 */
export function applyPackCommand(state: AppState, command: { name: PackCommand; argument: string }): AppState {
  if (!isPlaying(state.mode)) return state;
  const { mode } = state;
  const result = packOperation(mode.story, mode.state, command.name, command.argument);
  if (!result.ok) return printError(state, `${result.message}.`);
  const shown = printInstantly(state, [
    ...narrateEvents(mode.story, result.events),
    ...packLines(mode.story, result.state),
  ]);
  return {
    ...shown,
    input: menuInput(packMenu(mode.story, result.state)),
    menuStack: [],
    mode: { ...mode, state: result.state },
  };
}
