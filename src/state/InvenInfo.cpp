/*
 * Answers inventory queries by scanning the slot list and returning pointers into it, so a change
 * to the list's size can invalidate a result. One template per query serves the const and the
 * mutable caller. Queries that look at item type or equip type go through the bound table row, so
 * the account set-up must have bound it first.
 */
#include "state/InvenInfo.h"

#include <type_traits>

#include "data/ItemData.h"
#include "state/StateLookup.h"

namespace lm {
namespace {

const ItemData& DataOf(const ItemSlotInfo& slot) { return StateLookup::Bound(slot.data, "item slot", slot.id); }

// None acts as a wildcard for its own argument, so None for both matches every item.
bool Matches(const ItemData& item, ItemType itemType, ItemEquipType equipType) {
  return (itemType == ItemType::None || item.type == itemType) &&
         (equipType == ItemEquipType::None || item.equipType == equipType);
}

}  // namespace

// The return type is deduced, so this definition has to stand above the public methods that call
// it.
template <class Self>
auto InvenInfo::EquipzOf(Self& self, const std::string& catId) {
  using Slot = std::remove_reference_t<decltype(self.itemz.front())>;
  // Value-initialised, so a position without furniture stays null.
  Equipz<Slot> out{};
  for (Slot& slot : self.itemz) {
    // Tested before the table row is touched: an unbound slot that is empty or placed elsewhere
    // does not throw.
    if (slot.amount == 0 || slot.equipCatId != catId) continue;
    const ItemData& item = DataOf(slot);
    if (item.type != ItemType::Furniture) continue;
    // Equip type 1 maps to position 0 and 12 to position 11; 0 would give -1 and is refused below.
    const int position = static_cast<int>(item.equipType) - 1;
    if (position < 0 || position >= ConstValue::ROOM_EQUIP_COUNT)
      StateLookup::Fail("furniture " + StateLookup::IdText(slot.id) + " has no room slot type (equipType " +
                        std::to_string(static_cast<int>(item.equipType)) + ")");
    out[static_cast<std::size_t>(position)] = &slot;
  }
  return out;
}

template <class Self>
auto InvenInfo::HavedOf(Self& self) {
  std::vector<std::remove_reference_t<decltype(self.itemz.front())>*> out;
  for (auto& slot : self.itemz)
    if (slot.amount > 0) out.push_back(&slot);
  return out;
}

template <class Self>
auto InvenInfo::HavedOf(Self& self, ItemType itemType, ItemEquipType equipType) {
  std::vector<std::remove_reference_t<decltype(self.itemz.front())>*> out;
  // The amount test comes first, so DataOf is not asked about empty slots. A negative amount
  // passes here but not in the overload without filters.
  for (auto& slot : self.itemz)
    if (slot.amount != 0 && Matches(DataOf(slot), itemType, equipType)) out.push_back(&slot);
  return out;
}

InvenInfo::Equipz<ItemSlotInfo> InvenInfo::GetEquipz(const std::string& catId) { return EquipzOf(*this, catId); }
InvenInfo::Equipz<const ItemSlotInfo> InvenInfo::GetEquipz(const std::string& catId) const {
  return EquipzOf(*this, catId);
}

std::vector<ItemSlotInfo*> InvenInfo::GetHavedItemz() { return HavedOf(*this); }
std::vector<const ItemSlotInfo*> InvenInfo::GetHavedItemz() const { return HavedOf(*this); }

std::vector<ItemSlotInfo*> InvenInfo::GetHavedItemz(ItemType itemType, ItemEquipType equipType) {
  return HavedOf(*this, itemType, equipType);
}
std::vector<const ItemSlotInfo*> InvenInfo::GetHavedItemz(ItemType itemType, ItemEquipType equipType) const {
  return HavedOf(*this, itemType, equipType);
}

}  // namespace lm
