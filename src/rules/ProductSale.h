#pragma once

#include <functional>
#include <string_view>

namespace lm {

class ModelMgr;
class ProductInfo;

// The purchase of one product slot, shared by the shop and the peddler: the item into the
// inventory, the slot sold out, the price paid (gems, gold, hearts) and a furniture purchase
// counted. Nothing is saved here.
class ProductSale {
 public:
  // `afterGain` runs right after the item is received (the shop clears its keep there).
  static void Sell(ModelMgr& model, ProductInfo& product, const std::function<void()>& afterGain = {});

  // Runs `rule` and writes any error it raises to the developer log under `ruleName`; the rule
  // ends there and changes made before stay in memory.
  static void Guard(std::string_view ruleName, const std::function<void()>& rule);
};

}  // namespace lm
