#pragma once

#include "store/Product.h"
#include "store/StoreTab.h"

namespace aror {

// A gem pack, a coin deal or the elf pack in the older store. A tap starts its purchase.
class StoreIAPTab : public StoreTab {
public:
    static Ref<StoreIAPTab> create(const Product& offer) { return make<StoreIAPTab>(offer); }
    void init(const Product& offer);

    void activate() override;

private:
    void addIAPThumbnail();
    void addAmount();

    Product product;
};

} // namespace aror
