#include "core/LoadingCanvas.h"

#include "core/DebugOverlay.h"
#include "core/EngineHost.h"
#include "core/Global.h"
#include "data/ConstValue.h"
#include "data/PathUtility.h"
#include "engine/io/Resources.h"
#include "engine/render/Engine.h"
#include "engine/scene/Image.h"
#include "state/ConfigInfo.h"

namespace lm {

// A saved language without a title (or settings that cannot be read) shows the default
// language's title; the boot goes on.
std::string LoadingCanvas::TitleName() {
  const LocaleData& titles = ConstValue::localeTitle();
  try {
    return titles.GetVal(Global::config().localeType);
  } catch (const std::exception& e) {
    DebugOverlay::LogError("LoadingCanvas: no title for the saved language (" + DebugOverlay::Describe(e) +
                           "); the default title is shown");
    return titles.GetVal(ConfigInfo{}.localeType);
  }
}

void LoadingCanvas::Awake() {
  if (!m_title || !EngineHost::IsSet()) return;
  m_title->SetSprite(EngineHost::Get().resources().LoadSprite(PathUtility::Bind({"Locale/Title", TitleName()})));
}

void LoadingCanvas::SetGuage(float rate) {
  if (m_loadingGauge) m_loadingGauge->SetFillAmount(rate);
}

float LoadingCanvas::guage() const { return m_loadingGauge ? m_loadingGauge->fillAmount() : 0.0f; }

}  // namespace lm
