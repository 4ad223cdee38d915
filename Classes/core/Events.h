/*
 * Holds compile-time texts in two sets: names to post and observe under, and values that travel
 * with one of those names. Poster and observer meet only through equal text, so both should use
 * the constant: a misspelt literal would compile and never be heard. A constant and its text can
 * differ in more than style, so the text can't be derived from the constant's name.
 */
#pragma once

#include <string_view>

// The names that notifications are posted under. Documents use many of them, so their spelling is fixed.
namespace aror::Event {

using Name = std::string_view;

// The application and the document store
inline constexpr Name AppDidBecomeActive = "AppDidBecomeActive";
// Posted when the game enters the background. GameState notes the time on it, to know later how
// long the player was away.
inline constexpr Name AppWillResignActive = "AppWillResignActive";
// Follows AppWillResignActive, once all its observers have had their turn.
inline constexpr Name AppDidResignActive = "AppDidResignActive";
// GameState saves on this one directly, without the payout that comes with AppDidResignActive.
inline constexpr Name AppWillTerminate = "AppWillTerminate";
// GameApp acts on the first one only: it checks the installed version and stops listening.
inline constexpr Name GameConfig = "gameConfig";
// Makes GameApp push the block screen for a missing network.
inline constexpr Name NoInterNetConnectivity = "NoInterNetConnectivity";
// Takes down a block screen of whatever type, as AppBlockLayer listens for it in all three cases.
inline constexpr Name StartGameWithInternet = "StartGameWithInternet";
inline constexpr Name TouchDBDidFinishSyncing = "TouchDBDidFinishSyncing";
inline constexpr Name TouchDBSyncFailed = "TouchDBSyncFailed";

// The player
inline constexpr Name UserGainedLevel = "UserGainedLevel";
inline constexpr Name UserGainedXp = "UserGainedXp";
inline constexpr Name WalletChanged = "WalletChanged";

// The actions that goals and objectives count
inline constexpr Name BuildBuilding = "build-building";
inline constexpr Name StockItem = "stock-item";
inline constexpr Name SellItem = "sell-item";
inline constexpr Name RentWorker = "rent-worker";
inline constexpr Name EvictWorker = "evict-worker";
inline constexpr Name HireWorker = "hire-worker";
inline constexpr Name FireWorker = "fire-worker";
inline constexpr Name DoAction = "do-action";
inline constexpr Name DropVisitor = "drop-visitor";
inline constexpr Name EarnCoins = "earn-coins";
inline constexpr Name MoveTransporter = "move-transporter";

// The rest of the city's life
inline constexpr Name ConstructBuilding = "construct-building";
inline constexpr Name InstantbuildBuilding = "instantbuild-building";
inline constexpr Name BusinessRevealed = "BusinessRevealed";
// A near twin of StockItem among the counted actions above. Swapping the two compiles, but an
// observer of "stock-item" doesn't hear "stocking-item".
inline constexpr Name StockingItem = "stocking-item";
inline constexpr Name StockItemInstant = "stock-item-instant";
// Likewise distinct from SellItem, whose text is "sell-item".
inline constexpr Name SellingItem = "selling-item";
inline constexpr Name SellItemInstant = "sell-item-instant";
inline constexpr Name RentCollected = "rent-collected";
inline constexpr Name RentWorkerInstant = "rent-worker-instant";
inline constexpr Name StartAction = "start-action";
inline constexpr Name NewOwnerSpawned = "NewOwnerSpawned";
inline constexpr Name WorkerSelected = "WorkerSelected";
// Carries one of the WorldEvent texts as its value.
inline constexpr Name WorldEventReceived = "worldEventReceived";

// Missions and dialogue
inline constexpr Name MissionTriggered = "MissionTriggered";
inline constexpr Name MissionStartDialogueFinished = "MissionStartDialogueFinished";
inline constexpr Name MissionGoalStarted = "MissionGoalStarted";
inline constexpr Name MissionGoalFinished = "MissionGoalFinished";
inline constexpr Name MissionEndDialogueFinished = "MissionEndDialogueFinished";
inline constexpr Name MissionFinished = "MissionFinished";
// The leading k belongs to the text, though not to the constant.
inline constexpr Name ObjectiveComplete = "kObjectiveComplete";
inline constexpr Name DidFinishDialog = "didfinishdialog";
inline constexpr Name StoryDialogueDidFinish = "storyDialogueDidFinish";

// Friends
inline constexpr Name FBDidLogin = "FBDidLogin";
inline constexpr Name FBDidLogout = "FBDidLogout";
inline constexpr Name FBLoginFailed = "FBLoginFailed";
inline constexpr Name GiftsReceived = "GiftsReceived";
inline constexpr Name GiftsClaimed = "GiftsClaimed";
inline constexpr Name GiftsNotClaimed = "GiftsNotClaimed";
inline constexpr Name ShareChannelsUpdated = "ShareChannelsUpdated";
inline constexpr Name ShareCompleted = "ShareCompleted";

} // namespace aror::Event

// What happened on the map, as told by Event::WorldEventReceived.
namespace aror::WorldEvent {

// These are values, not names: observers listen under WorldEventReceived and compare what it
// carries.
inline constexpr std::string_view SimpleTap = "simpleTap";
inline constexpr std::string_view BusinessTap = "businessTap";
inline constexpr std::string_view ResidenceTap = "residenceTap";
inline constexpr std::string_view OwnerTap = "ownerTap";
// Begins with the whole text of OwnerTap, so the two must be compared for equality and not by
// prefix.
inline constexpr std::string_view OwnerTapNormal = "ownerTap_normal";
inline constexpr std::string_view WorkerTap = "workerTap";
inline constexpr std::string_view WorkerDrop = "workerDrop";
inline constexpr std::string_view ItemStocked = "itemStocked";

} // namespace aror::WorldEvent
