#pragma once

#include <string>

#include "engine/scene/ObjectRef.h"

namespace lm {

class World;
class SandboxStore;
struct Font;

// The sandbox store's confirmation sheet, drawn above the game while a purchase waits for the
// player: a veil over the game and, at the bottom, the pack, its price, the statement that the
// store charges nothing, Cancel and Buy. Paths (for scenarios):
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
  bool shown() const { return static_cast<bool>(m_root); }

 private:
  void Build(World& world, const Font* font);
  void Close();

  SandboxStore& m_store;
  ObjectRef m_root;
  std::string m_productId;
};

}  // namespace lm
