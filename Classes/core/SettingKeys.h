/*
 * Gives the stored settings one shared spelling for the code that writes them and the code that
 * reads them. Each text is what a value is stored under, so changing one cuts the game off from
 * values saved earlier.
 */
#pragma once

#include <string_view>

// The keys of the stored settings.
namespace aror::Setting {

using Key = std::string_view;

inline constexpr Key Music = "music";
inline constexpr Key Sound = "sound";
inline constexpr Key MovieShown = "MovieShown";

// The device and the backend
inline constexpr Key PlayerId = "playerid";
inline constexpr Key RegisteredWithServer = "registeredWithServer";
inline constexpr Key OpenUdid = "openudid";
inline constexpr Key PushToken = "pushToken";
inline constexpr Key PushEnabled = "pushEnabled";
inline constexpr Key LastSentStateAt = "lastSentStateAt";

// Addresses
inline constexpr Key BackendURL = "backendURL";
inline constexpr Key StorePageURL = "storePageURL";
inline constexpr Key SocialPageURL = "socialPageURL";

// What analytics report only once
inline constexpr Key FirstTime = "firstTime";
inline constexpr Key FirstTimestamp = "firsttimestamp";
// Wallet takes this as true when it is absent, and stores false once the gems have first run out.
inline constexpr Key FirstTimeAllGemsConsumed = "firstTimeAllGemsConsumed";

// Rating and sharing
inline constexpr Key FirstPlayTime = "firstplaytime";
inline constexpr Key RatingDelay = "ratingdelay";
inline constexpr Key HasRated = "hasrated";
inline constexpr Key FbLikeRewarded = "fblikerewarded";
inline constexpr Key FbInviteRewarded = "fbinviterewarded";

} // namespace aror::Setting
