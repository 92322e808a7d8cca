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
constexpr Color kInk{74, 52, 44, 255};
constexpr Color kPrice{196, 84, 60, 255};
constexpr Color kRule{226, 208, 190, 255};
constexpr Color kCancel{150, 138, 128, 255};
constexpr Color kBuy{76, 160, 110, 255};

SandboxUi::Box Top(float y, float height) { return {{0, 1}, {1, 1}, {0, y}, {-80, height}}; }
}  // namespace

SandboxStoreSheet::~SandboxStoreSheet() { Close(); }

void SandboxStoreSheet::Update(World& world, const Font* font, bool back) {
  const auto sheet = m_store.sheet();
  if (sheet && back) {
    m_store.Cancel();
    Close();
    return;
  }
  if (!sheet) {
    Close();
    return;
  }
  if (m_root && m_productId == sheet->productId) return;
  Close();
  m_productId = sheet->productId;
  Build(world, font);
}

void SandboxStoreSheet::Build(World& world, const Font* font) {
  const auto sheet = m_store.sheet();
  SceneObject& root = SandboxUi::Root(world, kRoot);
  m_root = root.ref();
  SandboxUi::Panel(root, "veil", SandboxUi::kFull, kVeil);
  SceneObject& panel = SandboxUi::Panel(root, "pnl_sheet", {{0, 0}, {1, 0}, {0, 310}, {0, 620}}, kSheet);
  SandboxUi::Label(panel, "txt_title", Top(-60, 64), font, 30, kInk).SetText(sheet->title);
  SandboxUi::Panel(panel, "img_rule", Top(-100, 4), kRule);
  SandboxUi::Label(panel, "txt_product", Top(-170, 80), font, 44, kInk).SetText(sheet->name);
  SandboxUi::Label(panel, "txt_price", Top(-250, 64), font, 38, kPrice).SetText(sheet->price);
  SandboxUi::Label(panel, "txt_notice", Top(-350, 110), font, 26, kInk).SetText(sheet->notice);
  SandboxUi::LabelledButton(panel, "btn_cancel", {{0.5f, 0}, {0.5f, 0}, {-160, 110}, {280, 104}}, kCancel, font,
                            sheet->cancel, 32)
      .onClick()
      .AddListener([this] { m_store.Cancel(); });
  SandboxUi::LabelledButton(panel, "btn_buy", {{0.5f, 0}, {0.5f, 0}, {160, 110}, {280, 104}}, kBuy, font, sheet->buy,
                            32)
      .onClick()
      .AddListener([this] { m_store.Buy(); });
}

void SandboxStoreSheet::Close() {
  SandboxUi::Remove(m_root);
  m_productId.clear();
}

}  // namespace lm
