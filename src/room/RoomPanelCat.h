#pragma once

#include "engine/scene/Image.h"
#include "ui/Widget.h"

namespace lm {

class CatInfo;

// A cat's idle picture on the panel's own image.
class RoomPanelCat : public PanelBase {
 public:
  Widget<Image> catImage{this, ""};

  void SetCatInfo(const CatInfo& catInfo);
};

}  // namespace lm
