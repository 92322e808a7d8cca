#pragma once

namespace lm {

class ProductInfo;
class SceneObject;
class Text;
struct ItemData;
struct MoneyData;
struct ProductData;

// What the product slot and detail panels share: a product's bound records and its price line.
class ProductView {
 public:
  struct Line {
    SceneObject& priceObj;
    Text& priceText;
    SceneObject& goldObj;
    SceneObject& gemObj;
    SceneObject& heartObj;
  };

  // The product row and its item row; throws naming the product when either is not bound.
  static const ProductData& DataOf(const ProductInfo& product);
  static const ItemData& ItemOf(const ProductInfo& product);
  // The amount of the first of gold, gem and heart above zero, with that currency's icon alone
  // shown. A free product hides the line and leaves the icons as they were.
  static void ShowPrice(const MoneyData& price, const Line& line);
};

}  // namespace lm
