#pragma once

#include "store/Product.h"
#include "ui/UIOverlayCell.h"

namespace aror {

// One pack or deal of the purchase list, with the button that buys it.
class InAppPurchaseCell : public UIOverlayCell {
public:
    void setProductInfo(const Product& offer);

private:
    std::string_view getThumbnailPicture() const;
    void buy() const { product.buy(); }

    Product product;
};

} // namespace aror
