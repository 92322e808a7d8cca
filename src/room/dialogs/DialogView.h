#pragma once

#include <string_view>

namespace lm {

class CatInfo;
template <class Sig>
class Hook;
struct CatData;
class Image;
class Text;

// What several dialogs show alike: a sprite by name, a cat's face, an item's name.
class DialogView {
 public:
  // The sprite named `name` (none when no sprite has it); the image stays shown.
  static void SetSprite(Image& image, std::string_view name);
  static void SetCatFace(Image& image, const CatInfo& cat);
  // The item's name in the current language.
  static void SetItemName(Text& text, std::string_view itemNameKey);
  // The cat's table row; throws naming the cat when it is not bound to one.
  static const CatData& RowOf(const CatInfo& cat);
  // The cat of the room shown, from the dialog's `curCat` hook. Throws naming `dialog` when no
  // room is shown.
  static const CatInfo& RoomCat(const Hook<const CatInfo*()>& curCat, std::string_view dialog);
};

}  // namespace lm
