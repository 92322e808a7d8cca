/*
 * Collects the tree's back buttons once in OnStart; then each frame updates them, pushes those
 * just shown, handles the back input and drops those that were hidden.
 */
#include "ui/BaseOverlay.h"

#include <algorithm>

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "ui/BackButton.h"
#include "ui/LocaleImage.h"
#include "ui/LocaleText.h"
#include "ui/TutorialMarker.h"
#include "ui/UiServices.h"
#include "ui/ViewExtension.h"

namespace lm {

void BaseOverlay::OnStart() {
  BaseRoot::OnStart();
  m_backButtonz = sceneObject() ? sceneObject()->GetComponentAll<BackButton>() : std::vector<BackButton*>{};
}

void BaseOverlay::OnUpdate() {
  BaseRoot::OnUpdate();
  for (BackButton* b : m_backButtonz) {
    b->UpdateByRoot();
    if (b->state() == BackButtonState::Push) m_backButtonStack.push_back(b);
  }
  // The callback may be unset, hence the test. Pushing comes first, so a pop-up shown in this
  // frame is already on top.
  const auto& back = UiServices::Get().backPressed;
  if (back && back()) PopBackButton();
  // A pop-up closed by other means leaves the stack here, wherever it stands in it.
  std::erase_if(m_backButtonStack, [](BackButton* b) { return b->state() == BackButtonState::Pop; });
}

void BaseOverlay::PopBackButton() {
  if (m_backButtonStack.empty()) {
    OnClickQuit();
    return;
  }
  BackButton* top = m_backButtonStack.back();
  // Removed before Pop runs, so its action does not find the same button on top.
  m_backButtonStack.pop_back();
  top->Pop();
}

void BaseOverlay::RefreshComponent() {
  if (!sceneObject()) return;
  for (LocaleText* lt : sceneObject()->GetComponentAll<LocaleText>())
    if (Text* text = lt->sceneObject()->GetComponent<Text>()) ViewExtension::LoadText(*text, lt->key);
  for (LocaleImage* li : sceneObject()->GetComponentAll<LocaleImage>())
    if (Image* image = li->sceneObject()->GetComponent<Image>()) ViewExtension::LoadImage(*image, li->key);
  for (TutorialButton* tb : sceneObject()->GetComponentAll<TutorialButton>()) tb->Refresh();
}

}  // namespace lm
