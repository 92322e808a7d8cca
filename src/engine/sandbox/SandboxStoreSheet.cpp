/*
 * Mirrors the store's waiting purchase into a tree of labels and buttons. Each Update copies the
 * purchase's texts and the font into the parts kept from Build, then activates the root. The
 * buttons only call the store, so the sheet goes away on the next Update that finds no purchase.
 */
#include "engine/sandbox/SandboxStoreSheet.h"

#include "engine/platform/SandboxStore.h"
#include "engine/sandbox/SandboxUi.h"
#include "engine/scene/Button.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/World.h"

namespace lm {

namespace {
constexpr Color kVeil{0, 0, 0, 160};
constexpr Color kSheet{255, 248, 238, 255};
constexpr Color kPrice{196, 84, 60, 255};
constexpr Color kRule{226, 208, 190, 255};
constexpr Color kCancel{150, 138, 128, 255};
constexpr Color kBuy{76, 160, 110, 255};

// A row hung from the parent's top edge, with y as its centre's offset (negative is down). The
// width is the parent's less 80: 640 in a panel 720 wide.
SandboxUi::Box Top(float y, float height) { return {{0, 1}, {1, 1}, {0, y}, {-80, height}}; }
}  // namespace

SandboxStoreSheet::~SandboxStoreSheet() { SandboxUi::Remove(m_root); }

void SandboxStoreSheet::Update(World& world, const Font* font, bool back) {
  const auto sheet = m_store.sheet();
  if (sheet && back) m_store.Cancel();
  // The purchase was read before the cancel, so back is tested as well to hide the sheet in this
  // same frame.
  if (!sheet || back) {
    SandboxUi::Hide(m_root);
    return;
  }
  if (!m_root) Build(world);
  const std::pair<Text*, const std::string*> fills[] = {
      {m_parts.title, &sheet->title},   {m_parts.product, &sheet->name}, {m_parts.price, &sheet->price},
      {m_parts.notice, &sheet->notice}, {m_parts.cancel, &sheet->cancel}, {m_parts.buy, &sheet->buy}};
  for (const auto& [text, value] : fills) {
    text->SetFont(font);
    text->SetText(*value);
  }
  m_root.get()->SetActive(true);
}

// Fonts stay null and texts unset here, since Update fills them before the tree is shown.
void SandboxStoreSheet::Build(World& world) {
  SceneObject& root = SandboxUi::Root(world, kRoot);
  m_root = root.ref();
  SandboxUi::Panel(root, "veil", SandboxUi::kFull, kVeil);
  // The centre is half the height above the bottom edge (310 of 620), so the panel stands exactly
  // on it.
  SceneObject& panel = SandboxUi::Panel(root, "pnl_sheet", {{0, 0}, {1, 0}, {0, 310}, {0, 620}}, kSheet);
  m_parts.title = &SandboxUi::Label(panel, "txt_title", Top(-60, 64), nullptr, 30, SandboxUi::kInk);
  SandboxUi::Panel(panel, "img_rule", Top(-100, 4), kRule);
  m_parts.product = &SandboxUi::Label(panel, "txt_product", Top(-170, 80), nullptr, 44, SandboxUi::kInk);
  m_parts.price = &SandboxUi::Label(panel, "txt_price", Top(-250, 64), nullptr, 38, kPrice);
  m_parts.notice = &SandboxUi::Label(panel, "txt_notice", Top(-350, 110), nullptr, 26, SandboxUi::kInk);
  // Centres at -160 and 160 with a width of 280 leave a gap of 40 between the two buttons.
  Button& cancel = SandboxUi::LabelledButton(panel, "btn_cancel", {{0.5f, 0}, {0.5f, 0}, {-160, 110}, {280, 104}},
                                             kCancel, 32);
  cancel.onClick().AddListener([this] { m_store.Cancel(); });
  Button& buy = SandboxUi::LabelledButton(panel, "btn_buy", {{0.5f, 0}, {0.5f, 0}, {160, 110}, {280, 104}}, kBuy, 32);
  buy.onClick().AddListener([this] { m_store.Buy(); });
  m_parts.cancel = &SandboxUi::LabelOf(cancel);
  m_parts.buy = &SandboxUi::LabelOf(buy);
}

}  // namespace lm
