#pragma once

#include <string>

#include "engine/sandbox/SandboxUi.h"
#include "engine/scene/ObjectRef.h"

namespace lm {

class World;
class SandboxStore;
struct Font;
class Text;

// The sandbox store's confirmation sheet, drawn above the game while a purchase waits for the
// player: a veil over the game and, at the bottom, the pack, its price, the statement that the
// store charges nothing, Cancel and Buy. The tree is made once and hidden between purchases.
// Paths (for scenarios):
//   SandboxStoreSheet/pnl_sheet/{txt_title, txt_product, txt_price, txt_notice, btn_cancel, btn_buy}
class SandboxStoreSheet {
 public:
  static constexpr const char* kRoot = "SandboxStoreSheet";

  explicit SandboxStoreSheet(SandboxStore& store) : m_store(store) {}
  ~SandboxStoreSheet();
  SandboxStoreSheet(const SandboxStoreSheet&) = delete;
  SandboxStoreSheet& operator=(const SandboxStoreSheet&) = delete;

  // Shows the sheet while the store has a purchase waiting and removes it afterwards; the back
  // input (`back`) cancels the purchase.
  void Update(World& world, const Font* font, bool back);
  bool shown() const { return SandboxUi::Shown(m_root); }

 private:
  struct Parts {
    Text* title = nullptr;
    Text* product = nullptr;
    Text* price = nullptr;
    Text* notice = nullptr;
    Text* cancel = nullptr;
    Text* buy = nullptr;
  };
  void Build(World& world);

  SandboxStore& m_store;
  ObjectRef m_root;
  Parts m_parts;
};

}  // namespace lm
