/*
 * Each enumeration is paired with an EnumNames specialisation, which makes it a NamedEnum that the
 * JSON binding can read by name or number and NameOf can turn back into text. Reading accepts only
 * pairs listed in kNames, so a new enumerator needs an entry in both places. Enumerations are
 * written as integers, so changing a number changes the meaning of text already written.
 */
#pragma once

// The game's enumerations, stored as 32-bit integers; tables may write them by name.

#include "data/FieldList.h"

namespace lm {

// ItemData derives its behaviour from this value: Furniture is equipable and does not stack, while
// Consumable and Food are usable. None and Miscellaneous stack but are neither usable nor
// equipable.
enum class ItemType : int { None = 0, Consumable = 1, Miscellaneous = 2, Furniture = 3, Food = 4 };

// The twelve furniture slots of a room, in slot order; Max is a count bound, never a slot.
enum class ItemEquipType : int {
  // A loop from 1 while below Max visits the slots 1 to 12. A slot added at the end has to take 13
  // and push Max to 14 to keep that true.
  None = 0, Wallpaper = 1, Floortile = 2, Rug = 3, Picture = 4, Window = 5, Cattower = 6, Table = 7,
  Chair = 8, Catbed = 9, Floordeco = 10, Cattoilet = 11, Feedbowl = 12, Max = 13
};

// The numbers are separate from those of ItemType: Food is 1 here but 4 there, so a number in a
// table means something only together with its field.
enum class ItemUseType : int { None = 0, Food = 1, Toy = 2, Heal = 3, Rename = 4, GetGold = 5, GetGem = 6 };

// 1 to 4 wait for the player; 5 to 13 are the normal (everyday) states.
enum class CatStateType : int {
  // The two groups are contiguous, so a range test such as 5 <= state <= 13 picks out the normal
  // ones; a new state must keep its group unbroken.
  None = 0, Sick = 1, Hungry = 2, Talk = 3, Walk = 4, Idle = 5, Back = 6, Sleep = 7, Scratch = 8,
  Stretching = 9, Eat = 10, Grooming = 11, Special1 = 12, Special2 = 13
};

enum class CatSpriteTag : int { Idle = 0, Face = 1, Hide = 2 };
// There is no None: an EventData whose type is missing from the table stays Walk. The numbers do
// not match CatStateType, where Talk is 3 and Walk is 4, so one cannot be cast to the other.
enum class EventType : int { Walk = 0, Talk = 1 };
enum class MemoType : int { None = 0, NormalMemo = 1, MemoryMemo = 2 };
enum class AchieveType : int { None = 0, Once = 1, Chain = 2 };

// G_: counted for the whole account; C_: counted per cat.
enum class AchieveTargetType : int {
  // The account-wide targets start at 100 and the per-cat ones at 200. Numbers in the gaps, such
  // as 150, are rejected on reading.
  None = 0,
  G_BuyEquipCount = 100, G_GainGold = 101, G_UseGold = 102, G_GainGem = 103, G_UseGem = 104,
  G_UseHeart = 105, G_FinishJob = 106,
  C_UnlockCount = 200, C_LevelUpCount = 201, C_HealCount = 202, C_GainHeart = 203, C_TalkCount = 204,
  C_WalkCount = 205, C_FeedCount = 206, C_ToyCount = 207, C_GainMemoCount = 208
};

enum class NpcType : int { None = 0, Butler = 1, CatGod = 2, Peddler = 3, GemBoy = 4, GoldBoy = 5, HeartBoy = 6 };
// Sick and Hungry are 4 and 5 here but 1 and 2 in CatStateType, so converting between them needs a
// mapping by name.
enum class SpeakCheckType : int { None = 0, Mileage = 1, Job = 2, Achieve = 3, Sick = 4, Hungry = 5, Event = 6 };
enum class ProductSlotType : int { None = 0, PeddlerEquip = 1, PeddlerFood = 2, PeddlerHeal = 3, PeddlerConsume = 4 };
enum class LocaleType : int { Korean = 0, English = 1, Japanese = 2, T_Chinese = 3, S_Chinese = 4 };

// Enumerator names are matched exactly, unlike member names, which may differ in letter case:
// "Furniture" and 3 both read as Furniture, while "furniture" throws JsonError.
template <> struct EnumNames<ItemType> {
  static constexpr EnumName kNames[] = {{"None", 0}, {"Consumable", 1}, {"Miscellaneous", 2}, {"Furniture", 3}, {"Food", 4}};
};
template <> struct EnumNames<ItemEquipType> {
  // None and Max are listed as well, so a record can hold either after reading; code that indexes
  // by slot has to check for 1 to 12.
  static constexpr EnumName kNames[] = {{"None", 0},     {"Wallpaper", 1}, {"Floortile", 2},  {"Rug", 3},
                                        {"Picture", 4},  {"Window", 5},    {"Cattower", 6},   {"Table", 7},
                                        {"Chair", 8},    {"Catbed", 9},    {"Floordeco", 10}, {"Cattoilet", 11},
                                        {"Feedbowl", 12}, {"Max", 13}};
};
template <> struct EnumNames<ItemUseType> {
  static constexpr EnumName kNames[] = {{"None", 0},   {"Food", 1},    {"Toy", 2},   {"Heal", 3},
                                        {"Rename", 4}, {"GetGold", 5}, {"GetGem", 6}};
};
template <> struct EnumNames<CatStateType> {
  static constexpr EnumName kNames[] = {{"None", 0},      {"Sick", 1},     {"Hungry", 2},      {"Talk", 3},
                                        {"Walk", 4},      {"Idle", 5},     {"Back", 6},        {"Sleep", 7},
                                        {"Scratch", 8},   {"Stretching", 9}, {"Eat", 10},      {"Grooming", 11},
                                        {"Special1", 12}, {"Special2", 13}};
};
template <> struct EnumNames<CatSpriteTag> {
  static constexpr EnumName kNames[] = {{"Idle", 0}, {"Face", 1}, {"Hide", 2}};
};
template <> struct EnumNames<EventType> {
  static constexpr EnumName kNames[] = {{"Walk", 0}, {"Talk", 1}};
};
template <> struct EnumNames<MemoType> {
  static constexpr EnumName kNames[] = {{"None", 0}, {"NormalMemo", 1}, {"MemoryMemo", 2}};
};
template <> struct EnumNames<AchieveType> {
  static constexpr EnumName kNames[] = {{"None", 0}, {"Once", 1}, {"Chain", 2}};
};
template <> struct EnumNames<AchieveTargetType> {
  // Lookups scan the whole list and compare values, so gaps in the numbering do no harm and the
  // position of an entry carries no meaning.
  static constexpr EnumName kNames[] = {
      {"None", 0},           {"G_BuyEquipCount", 100}, {"G_GainGold", 101},     {"G_UseGold", 102},
      {"G_GainGem", 103},    {"G_UseGem", 104},        {"G_UseHeart", 105},     {"G_FinishJob", 106},
      {"C_UnlockCount", 200}, {"C_LevelUpCount", 201}, {"C_HealCount", 202},    {"C_GainHeart", 203},
      {"C_TalkCount", 204},  {"C_WalkCount", 205},     {"C_FeedCount", 206},    {"C_ToyCount", 207},
      {"C_GainMemoCount", 208}};
};
template <> struct EnumNames<NpcType> {
  static constexpr EnumName kNames[] = {{"None", 0},   {"Butler", 1},  {"CatGod", 2},  {"Peddler", 3},
                                        {"GemBoy", 4}, {"GoldBoy", 5}, {"HeartBoy", 6}};
};
template <> struct EnumNames<SpeakCheckType> {
  static constexpr EnumName kNames[] = {{"None", 0}, {"Mileage", 1}, {"Job", 2},   {"Achieve", 3},
                                        {"Sick", 4}, {"Hungry", 5},  {"Event", 6}};
};
template <> struct EnumNames<ProductSlotType> {
  static constexpr EnumName kNames[] = {{"None", 0}, {"PeddlerEquip", 1}, {"PeddlerFood", 2},
                                        {"PeddlerHeal", 3}, {"PeddlerConsume", 4}};
};
template <> struct EnumNames<LocaleType> {
  static constexpr EnumName kNames[] = {{"Korean", 0}, {"English", 1}, {"Japanese", 2}, {"T_Chinese", 3}, {"S_Chinese", 4}};
};

}  // namespace lm
