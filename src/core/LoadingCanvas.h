#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace lm {

class Image;

// The loading screen: the gauge (at "LoadingBar/LoadingBar_Gauge" in the layout) and the title
// image, chosen by the settings' language from "Locale/Title" when the screen is created.
class LoadingCanvas final : public ComponentOf<LoadingCanvas, Behaviour> {
 public:
  static constexpr std::string_view kKind = "LoadingCanvas";

  Image* m_loadingGauge = nullptr;
  Image* m_title = nullptr;

  // The gauge's fill, 0 to 1.
  void SetGuage(float rate);
  float guage() const;

 protected:
  void Awake() override;

 private:
  static std::string TitleName();
};

}  // namespace lm
