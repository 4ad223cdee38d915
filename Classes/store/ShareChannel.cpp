/*
 * Looks up a channel by name in one fixed table and answers its title or whether it has shares. A
 * name missing from the table is no error: it gets the title "Share" and no shares.
 */
#include "store/ShareChannel.h"

#include "platform/SocialManager.h"

namespace aror {

namespace {

struct Channel {
    std::string_view name;
    std::string_view title;
    int (SocialManager::*shares)() const;
};

constexpr std::array Channels{Channel{"facebook", "Facebook", &SocialManager::getfbShares},
                              Channel{"twitter", "Twitter", &SocialManager::gettwitterShares},
                              Channel{"sms", "Text", &SocialManager::getsmsShares},
                              Channel{"email", "Email", &SocialManager::getemailShares}};

const Channel* find(std::string_view name)
{
    const auto* const match = std::ranges::find(Channels, name, &Channel::name);
    // A match points into the fixed table, so it stays valid for as long as the program runs.
    return match == Channels.end() ? nullptr : match;
}

} // namespace

std::string_view ShareChannel::title(std::string_view channel)
{
    const Channel* known = find(channel);
    return known ? known->title : "Share";
}

std::string ShareChannel::picture(std::string_view channel)
{
    return fmt::format("ui-share-{}.png", channel);
}

bool ShareChannel::hasShares(std::string_view channel)
{
    const Channel* known = find(channel);
    // Tests for null first, as the getter is reached through the entry.
    return known && (SocialManager::sharedManager().*known->shares)() != 0;
}

} // namespace aror
