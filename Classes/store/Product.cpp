/*
 * Turns the entries of a document into products and reads their amounts out of one price string.
 * What a product gives and how it looks depend on its kind, and the elf pack is tested before the
 * pack type, which it may share.
 */
#include "store/Product.h"

#include "core/TouchDBHelper.h"
#include "core/WorldLayer.h"
#include "store/StoreArt.h"
#include "ui/HUD.h"

namespace aror {

namespace {

bool isChristmas()
{
    return WorldLayer::sharedWorldLayer().getIsChristmasStarted();
}

} // namespace

std::vector<Product> Product::onSale()
{
    auto entries = TouchDBHelper::sharedHelper().getDictionaryForKey("iaps")["data"].members().values();
    std::ranges::stable_sort(entries, {}, [](const Value& each) { return each["_row"].toInt(); });

    std::vector<Product> products;
    // Positions are handed out in sorted order before the elf pack is dropped; filtering first
    // would shift them and could change the packs' pictures.
    for (const auto& each : entries)
        products.emplace_back(each, static_cast<int>(products.size()));
    if (!isChristmas())
        std::erase_if(products, std::mem_fn(&Product::isElfPack));
    return products;
}

int Product::getPriceField(Field field) const
{
    // "0-500-20" splits into three fields: Coins, at 1, gives 500; Gems, at 2, gives 20; Elves, at
    // 3, is past the end and gives 0.
    const auto fields = split(entry["price"].text(), '-');
    const auto index = static_cast<std::size_t>(field);
    return index < fields.size() ? toInt(fields[index]) : 0;
}

int Product::getAmount() const
{
    if (isElfPack())
        return getPriceField(Field::Elves);
    return getPriceField(isPack() ? Field::Gems : Field::Coins);
}

std::string_view Product::getAmountIcon() const
{
    if (isElfPack())
        return StoreArt::Elf;
    return isPack() ? StoreArt::Gem : StoreArt::Coin;
}

std::string Product::getCostText() const
{
    return isPack() ? fmt::format("${:.2f}", entry["cost"].toDouble()) : std::to_string(getPriceField(Field::Gems));
}

std::string_view Product::getPicture() const
{
    static constexpr std::array PackPictures{"ui-treasure-handful-of-gems.png", "ui-treasure-bundle-of-gems.png",
                                             "ui-treasure-chest.png", "ui-treasure-ship.png",
                                             "ui-treasure-gems-icon.png"};
    if (isElfPack())
        return "ui-store-treasure-xmas-spawn-elves.png";
    if (!isPack())
        return "ui-treasure-coin-icon.png";
    // During the event the first place is meant for the elves.
    const int rank = isChristmas() ? position - 1 : position;
    // Clamped at both ends: position 0 during the event gives -1 and so the first picture, and
    // position 9 gives the last.
    return PackPictures[std::clamp(rank, 0, static_cast<int>(PackPictures.size()) - 1)];
}

void Product::buy() const
{
    if (isPack())
        HUD::commonHUD().buyProduct(getId());
    else if (isDeal())
        HUD::commonHUD().buyDeal(entry);
}

} // namespace aror
