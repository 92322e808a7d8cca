#include "core/LoadingCanvas.h"

#include "core/EngineHost.h"
#include "core/Global.h"
#include "data/ConstValue.h"
#include "data/PathUtility.h"
#include "engine/io/Resources.h"
#include "engine/render/Engine.h"
#include "engine/scene/Image.h"
#include "state/ConfigInfo.h"

namespace lm {

void LoadingCanvas::Awake() {
  if (!m_title || !EngineHost::IsSet()) return;
  const std::string& title = ConstValue::localeTitle().GetVal(Global::config().localeType);
  m_title->SetSprite(EngineHost::Get().resources().LoadSprite(PathUtility::Bind({"Locale/Title", title})));
}

void LoadingCanvas::SetGuage(float rate) {
  if (m_loadingGauge) m_loadingGauge->SetFillAmount(rate);
}

float LoadingCanvas::guage() const { return m_loadingGauge ? m_loadingGauge->fillAmount() : 0.0f; }

}  // namespace lm
