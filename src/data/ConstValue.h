/*
 * Collects the fixed numbers, tags and lookup arrays of the game as static members of one struct
 * that is never given instance data. The arrays are constexpr, which is why LoadingDelay and
 * FilterInfo have constexpr constructors. The two locale records are functions instead, defined in
 * the source file and returning a reference to one shared object each.
 */
#pragma once

// Game-wide constants and fixed arrays.

#include <array>
#include <string>
#include <string_view>

#include "data/Enums.h"
#include "data/LocaleData.h"

namespace lm {

struct LoadingDelay {
  float duration;  // seconds
  float guageVal;  // gauge fill 0 to 1
  constexpr LoadingDelay(float d, float g) : duration(d), guageVal(g) {}
};

struct FilterInfo {
  ItemType filterType;
  ItemEquipType filterEquipType;
  constexpr FilterInfo(ItemType t, ItemEquipType e) : filterType(t), filterEquipType(e) {}
};

struct ConstValue {
  // The ads game id and the store package id are deployment settings: core/DeploymentSettings.
  static constexpr float MAX_UPDATE_CHECK_TIME = 2.0f;
  static constexpr float LOADING_LAST_DELAY = 0.0f;
  static constexpr float ROOM_WIDTH = 700.0f;
  static constexpr float SLIDE_WIDTH = 300.0f;
  static constexpr float SLIDE_SPEED = 200.0f;
  static constexpr int OFFICE_JOB_COUNT = 5;
  // ContentChecker's shop check uses its own literal 9 for the number of distinct items needed, so
  // a change here has to be repeated there.
  static constexpr int SHOP_PRODUCT_COUNT = 9;
  static constexpr int NAME_LENGTH_MIN = 1;
  static constexpr int NAME_LENGTH_MAX = 16;
  static constexpr float HUNGER_MAX = 100.0f;
  static constexpr int GRADE_STAR_COUNT = 5;
  static constexpr float GRADE_MAX = 100.0f;
  static constexpr std::string_view PLAYER_TAG = "#PLAYER#";
  static constexpr std::string_view CAT_TAG = "#CAT#";
  static constexpr int SEC_PER_MIN = 60;
  // Equals the number of Furniture entries in FILTERZ, one for each slot from Wallpaper to
  // Feedbowl.
  static constexpr int ROOM_EQUIP_COUNT = 12;
  // Offset between stored gold/gems and the balance the player sees. The common table's
  // startMoney and maxMoney are written with it.
  static constexpr int MONEY_JAMMER = 100000;

  // Twelve steps of 0.25 s add up to 3 s. The fill values must keep rising and end at 1.0 for the
  // gauge to finish full without moving back.
  static constexpr std::array<LoadingDelay, 12> LOADING_DELAY{{
      {0.25f, 0.1f}, {0.25f, 0.18f}, {0.25f, 0.25f}, {0.25f, 0.35f}, {0.25f, 0.45f}, {0.25f, 0.55f},
      {0.25f, 0.65f}, {0.25f, 0.73f}, {0.25f, 0.82f}, {0.25f, 0.884f}, {0.25f, 0.936f}, {0.25f, 1.0f},
  }};

  static const LocaleData& localeTitle();
  static const LocaleData& localeFont();

  // Four equipment slots, one food, one heal and three consumable. ContentChecker::CheckShop
  // demands at least that many distinct items of each type, so a new mix needs new counts there.
  static constexpr std::array<ProductSlotType, 9> PEDDLER_SLOTZ{
      ProductSlotType::PeddlerEquip, ProductSlotType::PeddlerEquip,   ProductSlotType::PeddlerEquip,
      ProductSlotType::PeddlerEquip, ProductSlotType::PeddlerFood,    ProductSlotType::PeddlerHeal,
      ProductSlotType::PeddlerConsume, ProductSlotType::PeddlerConsume, ProductSlotType::PeddlerConsume};

  // The three entries without an equip slot come first, so furniture starts at index 3.
  static constexpr std::array<FilterInfo, 15> FILTERZ{{
      {ItemType::Consumable, ItemEquipType::None},
      {ItemType::None, ItemEquipType::None},
      {ItemType::Food, ItemEquipType::None},
      {ItemType::Furniture, ItemEquipType::Wallpaper},
      {ItemType::Furniture, ItemEquipType::Floortile},
      {ItemType::Furniture, ItemEquipType::Rug},
      {ItemType::Furniture, ItemEquipType::Picture},
      {ItemType::Furniture, ItemEquipType::Window},
      {ItemType::Furniture, ItemEquipType::Cattower},
      {ItemType::Furniture, ItemEquipType::Table},
      {ItemType::Furniture, ItemEquipType::Chair},
      {ItemType::Furniture, ItemEquipType::Catbed},
      {ItemType::Furniture, ItemEquipType::Floordeco},
      {ItemType::Furniture, ItemEquipType::Cattoilet},
      {ItemType::Furniture, ItemEquipType::Feedbowl},
  }};
};

}  // namespace lm
