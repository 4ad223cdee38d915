/*
 * Lists the products that were on sale when the popup was built; the table's callbacks hold their
 * own copies, so a refresh redraws those same products.
 */
#include "store/InAppPurchasePopup.h"

#include "store/InAppPurchaseCell.h"

namespace aror {

void InAppPurchasePopup::init()
{
    UIOverlay::init(OverlaySize::List);
    setTitleMessage("Buy Gems");
    const auto products = Product::onSale();
    table = addList<InAppPurchaseCell>(
        {{screenWidth() / 2 - 142, 38}, {300, 171}}, {300, 57},
        [count = static_cast<int>(products.size())] { return count; },
        [products](InAppPurchaseCell& cell, int row) { cell.setProductInfo(products[row]); });
}

} // namespace aror
