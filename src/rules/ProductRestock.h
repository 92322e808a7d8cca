#pragma once

#include <stdexcept>
#include <string>

#include "data/Enums.h"
#include "rules/ModelMgr.h"

namespace lm {

class ProductInfo;

// Thrown by ModelMgr::EnableProductList::PopProductId when no product is left to draw.
class ProductDrawError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Fills the product slots of one restock (the shop's or the peddler's goods). A slot whose draw
// has run out of candidates (for example every furniture piece of a kind is owned) does not stop
// the restock: it keeps a product of its kind, marked sold out, so that every slot still names a
// product row, and Finish writes one line to the developer log for the whole restock.
class ProductRestock {
 public:
  explicit ProductRestock(std::string what) : m_what(std::move(what)) {}

  // Puts a newly drawn product of kind `kind` into `slot`, not sold out.
  void Fill(ProductInfo& slot, ModelMgr::EnableProductList& list, ProductSlotType kind);
  // Logs the slots that could not be filled, if any.
  void Finish() const;

  int unfilled() const { return m_unfilled; }

 private:
  // The sold-out stand-in: the slot's own product when it is of that kind, else the first
  // product row of the kind.
  static void KeepSoldOut(ProductInfo& slot, ProductSlotType kind);

  std::string m_what;
  int m_filled = 0;
  int m_unfilled = 0;
};

}  // namespace lm
