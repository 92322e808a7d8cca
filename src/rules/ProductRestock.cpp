/*
 * Turns each draw from the product list into a filled slot or a sold-out one, counting both
 * outcomes across the Fill calls so that a closing Finish can report them together.
 */
#include "rules/ProductRestock.h"

#include <string>

#include "core/Global.h"
#include "data/ILoader.h"
#include "data/ProductData.h"
#include "engine/platform/DevLog.h"
#include "state/ProductInfo.h"

namespace lm {

void ProductRestock::Fill(ProductInfo& slot, ModelMgr::EnableProductList& list, ProductSlotType kind) {
  std::string id;
  try {
    id = list.PopProductId();
  } catch (const ProductDrawError&) {
    ++m_unfilled;
    KeepSoldOut(slot, kind);
    return;
  }
  ProductInfo product;
  product.id = std::move(id);
  product.RefreshData();
  // The slot is overwritten only after the draw succeeded, so a failed draw leaves KeepSoldOut the
  // old product to judge.
  slot = std::move(product);
  ++m_filled;
}

void ProductRestock::KeepSoldOut(ProductInfo& slot, ProductSlotType kind) {
  slot.isSoldOut = true;
  if (slot.data && slot.data->slotType == kind) return;
  for (const ProductData& row : Global::data().product()) {
    if (row.slotType != kind) continue;
    slot.id = row.id;
    slot.RefreshData();
    return;
  }
  // No product row of this kind at all: the slot keeps whatever it names.
}

void ProductRestock::Finish() const {
  if (m_unfilled == 0) return;
  // With 4 slots filled and 2 not, the line reads "2 of 6".
  DevLog::Warning(m_what + ": " + std::to_string(m_unfilled) + " of " + std::to_string(m_filled + m_unfilled) +
                  " slots found no product to offer and stay sold out");
}

}  // namespace lm
