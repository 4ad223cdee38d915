#pragma once

#include "Prelude.h"

namespace aror {

// An entry of the "iaps" document as the stores show it: a pack, sold for money, or a deal of coins for gems.
class Product {
public:
    // By ascending "_row". The elf pack is left out until the Christmas event has started.
    static std::vector<Product> onSale();

    Product() = default;
    // `position` is the entry's place among all of them, on sale or not.
    Product(const Value& entry, int position) : entry(entry), position(position) {}

    const std::string& getId() const { return entry["productid"].text(); }
    const std::string& getTitle() const { return entry["title"].text(); }
    const std::string& getDescription() const { return entry["description"].text(); }

    // An entry that is neither is drawn like a deal, but can't be bought.
    bool isPack() const { return entry["iaptype"].text() == "iap"; }
    bool isDeal() const { return entry["iaptype"].text() == "deal"; }
    bool isElfPack() const { return getId() == "com.quorvel.VavedazazAror.elf1"; }

    // What it gives: elves, gems or coins.
    int getAmount() const;
    std::string_view getAmountIcon() const;
    // "$0.99" for a pack; for a deal, its number of gems.
    std::string getCostText() const;
    // Packs get richer pictures the further along they stand.
    std::string_view getPicture() const;

    void buy() const;

private:
    enum class Field { Coins = 1, Gems, Elves };

    int getPriceField(Field field) const;

    Value entry;
    int position = 0;
};

} // namespace aror
