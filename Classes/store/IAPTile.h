#pragma once

#include "store/Product.h"
#include "store/StoreBgTile.h"

namespace aror {

// A gem pack, a coin deal or the elf pack. A tap starts its purchase.
class IAPTile : public StoreBgTile {
public:
    static Ref<IAPTile> create(const Product& offer, int menuPriority) { return make<IAPTile>(offer, menuPriority); }
    void init(const Product& offer, int menuPriority);

    void setItem();
    void activate() override;
    void visitFriend() { run(action); }

private:
    void addIAPThumbnail();

    Product product;
};

} // namespace aror
