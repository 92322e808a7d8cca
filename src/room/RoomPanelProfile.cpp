/*
 * Turns a cat's record, state and favourites into the texts of the profile sheet. SetCatInfo
 * checks the table binding, fills the head, lets SetDetails fill the nine rows, then passes the
 * cat to the two lists. Most rows go through locale keys, with EmptyKey standing in for a missing
 * one; cat names are already finished text and are set directly. Missing favourites give an empty
 * row, while a missing state record or a bad hobby index throws.
 */
#include "room/RoomPanelProfile.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/Global.h"
#include "data/CatData.h"
#include "data/CatStateData.h"
#include "data/ILoader.h"
#include "data/ItemData.h"
#include "data/LoadableDataExtension.h"
#include "data/LocalePreserveKey.h"
#include "state/AccountInfo.h"
#include "state/CatInfo.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {
namespace {

// Built once on first use and kept for the whole run, so callers may hold the returned reference.
const std::string& EmptyKey() {
  static const std::string key = LocalePreserveKeyExtension::ToKey(LocalePreserveKey::EMPTY_STRING);
  return key;
}

// Both branches are lvalues of the same type, so no temporary string is made and the view stays
// valid during the call.
void LoadKey(Text& text, const std::string& key) { ViewExtension::LoadText(text, std::string_view(key.empty() ? EmptyKey() : key)); }

// The name key of item `id`, or the empty key for an item outside the table.
const std::string& ItemNameKey(const std::string& id) {
  // An empty id means no favourite, so the table is not searched for it.
  const ItemData* item = id.empty() ? nullptr : LoadableDataExtension::First(Global::data().item(), id);
  return item ? item->itemName : EmptyKey();
}

// The shown name of the house cat `id`, or the empty text when the house has none.
std::string FriendName(const std::string& id) {
  const CatInfo* other = id.empty() ? nullptr : LoadableDataExtension::First(Global::account().house.catz, id);
  return other ? other->GetCatName() : ViewUtil::GetLocaleText(EmptyKey());
}

}  // namespace

void RoomPanelProfile::SetCatInfo(CatInfo& cat) {
  const CatData* data = cat.data();
  // SetDetails dereferences the record without a check of its own, so this test must come before
  // it.
  if (!data) throw std::runtime_error("Cat " + cat.id + " is not bound to the cat table");
  ViewExtension::LoadSprite(*portraitImage, ViewUtil::GetSpriteName(*data, CatSpriteTag::Face));
  ViewExtension::SetLocaleText(*nameText, cat.GetCatName());
  LoadKey(*genderText, data->stringGroup.gender);
  lvText->SetText(std::to_string(cat.level));
  SetDetails(cat);
  letterList->SetCatInfo(cat);
  foodList->SetCatInfo(cat);
}

void RoomPanelProfile::SetDetails(const CatInfo& cat) {
  const CatStringData& strings = cat.data()->stringGroup;
  LoadKey(*personalityText, strings.personality);
  LoadKey(*bestFurnitureText, ItemNameKey(cat.favorite.bestEquipId));
  const CatStateData* state = LoadableDataExtension::First(Global::data().catState(), cat.state.type());
  if (!state) throw std::runtime_error("Cat " + cat.id + " is in state " + std::string(NameOf(cat.state.type())) + ", which the cat-state table lacks");
  LoadKey(*healthText, state->name);
  const int hobby = cat.favorite.hobbyIndex;
  // The negative test comes first because the cast would turn -1 into a huge index. With three
  // hobbies the valid values are 0 to 2.
  if (hobby < 0 || static_cast<std::size_t>(hobby) >= strings.hobbyz.size())
    throw std::runtime_error("Cat " + cat.id + " has hobby " + std::to_string(hobby) + ", beyond the " + std::to_string(strings.hobbyz.size()) + " of its record");
  LoadKey(*hobbyText, strings.hobbyz[static_cast<std::size_t>(hobby)]);
  LoadKey(*bestFoodText, ItemNameKey(cat.favorite.bestFoodId));
  LoadKey(*worstFoodTest, ItemNameKey(cat.favorite.worstFoodId));
  const auto& commentz = strings.roomCommentz;
  // An empty list is handled apart because its upper bound would be -1, below the lower bound of
  // the clamp. With three comments, grade 5 uses index 2 and grade -1 uses index 0.
  if (commentz.empty()) LoadKey(*roomGradeText, EmptyKey());
  else LoadKey(*roomGradeText, commentz[static_cast<std::size_t>(std::clamp(cat.roomGrade, 0, static_cast<int>(commentz.size()) - 1))]);
  ViewExtension::SetLocaleText(*bestCatText, FriendName(cat.favorite.bestFriendId));
  ViewExtension::SetLocaleText(*worstCatTest, FriendName(cat.favorite.worstFriendId));
}

}  // namespace lm
