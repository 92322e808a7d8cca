/*
 * Binds a product slot to its product row, then to the item that row names.
 */
#include "state/ProductInfo.h"

#include "data/ILoader.h"
#include "data/LoadableDataExtension.h"
#include "state/Registry.h"
#include "state/StateLookup.h"

namespace lm {

void ProductInfo::RefreshData() {
  const ILoader& tables = Registry::data();
  data = LoadableDataExtension::First(tables.product(), id);
  // Fail throws, so the itemId below is read only from a bound row.
  if (!data) StateLookup::Fail("product " + StateLookup::IdText(id) + " is not in the product table");
  itemData = LoadableDataExtension::First(tables.item(), data->itemId);
}

}  // namespace lm
