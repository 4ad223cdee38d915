#pragma once

#include "Prelude.h"

namespace aror {

// The ways of telling friends about the game, as the sharing tiles show them.
namespace ShareChannel {

inline constexpr std::array All{"facebook", "twitter", "sms", "email"};

std::string_view title(std::string_view channel);
std::string picture(std::string_view channel);
// As the backend last reported. An unknown channel has none.
bool hasShares(std::string_view channel);

} // namespace ShareChannel

} // namespace aror
