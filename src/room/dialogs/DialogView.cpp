/*
 * Shared drawing and lookup helpers for the dialogs; they hold no state, and the two lookups throw
 * instead of returning null.
 */
#include "room/dialogs/DialogView.h"

#include <stdexcept>
#include <string>

#include "data/CatData.h"
#include "data/Enums.h"
#include "engine/scene/Image.h"
#include "state/CatInfo.h"
#include "ui/Hook.h"
#include "ui/UiServices.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {

void DialogView::SetSprite(Image& image, std::string_view name) {
  const auto& get = UiServices::Get().getSprite;
  // An empty name or an unwired getter gives a null sprite, so a picture from an earlier opening
  // does not linger.
  image.SetSprite((get && !name.empty()) ? get(name) : nullptr);
}

void DialogView::SetCatFace(Image& image, const CatInfo& cat) {
  // Going through RowOf makes a cat without a table row throw here, before the image is touched.
  SetSprite(image, ViewUtil::GetSpriteName(RowOf(cat), CatSpriteTag::Face));
}

const CatData& DialogView::RowOf(const CatInfo& cat) {
  if (!cat.data()) throw std::runtime_error("Cat [" + cat.id + "] has no table row");
  return *cat.data();
}

void DialogView::SetItemName(Text& text, std::string_view itemNameKey) {
  ViewExtension::SetLocaleText(text, ViewUtil::GetLocaleText(itemNameKey));
}

const CatInfo& DialogView::RoomCat(const Hook<const CatInfo*()>& curCat, std::string_view dialog) {
  const CatInfo* cat = curCat();
  if (!cat) throw std::logic_error(std::string(dialog) + ": no room is shown");
  return *cat;
}

}  // namespace lm
