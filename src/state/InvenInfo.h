#pragma once

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "data/ConstValue.h"
#include "data/Enums.h"
#include "data/FieldList.h"
#include "state/ItemSlotInfo.h"

namespace lm {

// The inventory: after the account set-up, one slot per row of the item table, in table order,
// including items never owned.
class InvenInfo {
 public:
  std::vector<ItemSlotInfo> itemz;

  template <class Slot>
  using Equipz = std::array<Slot*, ConstValue::ROOM_EQUIP_COUNT>;

  // Position equipType − 1 holds the furniture of that type standing in the room of `catId`
  // (amount ≠ 0, placed there); a later slot of the same type wins; other positions are null.
  // Throws for an unbound slot or a furniture row without a room slot type (1 … 12).
  Equipz<ItemSlotInfo> GetEquipz(const std::string& catId);
  Equipz<const ItemSlotInfo> GetEquipz(const std::string& catId) const;
  // The slots with amount > 0, in inventory order.
  std::vector<ItemSlotInfo*> GetHavedItemz();
  std::vector<const ItemSlotInfo*> GetHavedItemz() const;
  // The slots with amount ≠ 0 of item type `itemType` and equip type `equipType` (None: any),
  // in inventory order. Throws for an unbound slot.
  std::vector<ItemSlotInfo*> GetHavedItemz(ItemType itemType, ItemEquipType equipType);
  std::vector<const ItemSlotInfo*> GetHavedItemz(ItemType itemType, ItemEquipType equipType) const;

  static constexpr auto Fields() { return std::tuple{Field("itemz", &InvenInfo::itemz)}; }

 private:
  template <class Self>
  static auto EquipzOf(Self& self, const std::string& catId);
  template <class Self>
  static auto HavedOf(Self& self);
  template <class Self>
  static auto HavedOf(Self& self, ItemType itemType, ItemEquipType equipType);
};

}  // namespace lm
