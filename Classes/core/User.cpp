/*
 * Keeps the player's level in step with the experience earned. Points enter through gainXP(),
 * which rereads the thresholds from the "levels" document and calls levelUp() when the next one is
 * reached; levelUp() calls gainXP(0) in turn, so one large gain can climb several levels. Loading
 * a save ends in the same path. configure() must have read the locks before load() compares the
 * level with them.
 */
#include "core/User.h"

#include "buildings/BuildingMasterController.h"
#include "core/Events.h"
#include "core/TouchDBHelper.h"
#include "core/Wallet.h"
#include "core/WorldLayer.h"
#include "platform/FBManager.h"
#include "platform/QVAnalytics.h"
#include "ui/HUD.h"
#include "ui/LevelUpLayer.h"

namespace aror {
namespace {

// Null beyond the last level.
Value levelEntry(std::int64_t level)
{
    return TouchDBHelper::sharedHelper().getDictionaryForKey("levels")["data"][std::to_string(level)];
}

void reportLevel(const User& user)
{
    logEvent(fmt::format("Level Reached {}", user.getLevel()),
             Value::dictionary({
                 {"wallet", Wallet::sharedWallet().getCoins()},
                 {"userXp", user.getExperience()},
                 {"buildingsCount", BuildingMasterController::sharedController().getAllExistingBuildings().size()},
             }));
}

} // namespace

User& User::defaultUser()
{
    return singleton<User>();
}

void User::init()
{
    configure();
}

void User::configure()
{
    readThresholds();
    const Value config = TouchDBHelper::sharedHelper().getDictionaryForKey("gameconfig");
    const Value& locks = config["locks"];
    evictingLevel = locks["evictingLevel"].toInt();
    rentingLevel = locks["rentingLevel"].toInt();
    firingLevel = locks["firingLevel"].toInt();
    snowLevel = locks["snowLevel"].toInt();
    targetLevel = locks["targetLevel"].toInt();
    visitorSpawnTime = config["designParams"]["visitorSpawnTime"].toFloat();
    HUD::commonHUD().refreshXP();
}

// Without an entry for the next level, both thresholds become equal. Without one for the current
// level, levelExperience keeps its former value.
void User::readThresholds()
{
    if (const Value current = levelEntry(level))
        levelExperience = current["xp"].toInt();
    const Value next = levelEntry(level + 1LL);
    nextLevelExperience = next ? next["xp"].toInt() : levelExperience;
}

void User::load(const Value& section)
{
    // A section without a usable level still starts the player at level 1.
    level = std::max(1, section["level"].toInt());
    experience = section["xp"].toInt();
    if (level >= snowLevel)
        WorldLayer::sharedWorldLayer().updateWorldUI();
    // Adds nothing, but reads the thresholds for the loaded level and makes up for level-ups that
    // the saved experience already covers.
    gainXP(0);
    HUD::commonHUD().updateTrayButtons();
}

void User::gainXP(int points, Point from)
{
    HUD::commonHUD().addXP(points, from);
    // Added as doubles and then clamped, because the sum of two ints could overflow.
    experience = clampToInt(static_cast<double>(experience) + points);
    readThresholds();

    const Value next = levelEntry(level + 1LL);
    // With level 4 at 100 and level 5 at 250, a level 3 player reaching 300 passes here twice, the
    // second time from within levelUp().
    if (next && experience >= nextLevelExperience)
        levelUp(next);
    else if (!next && levelEntry(level))
        experience = levelExperience;
    post(Event::UserGainedXp);
}

void User::levelUp(const Value& entry)
{
    // Raised before the nested gainXP(0), which would otherwise look up the same level again and
    // recurse without end.
    ++level;
    if (level >= snowLevel)
        WorldLayer::sharedWorldLayer().updateWorldUI();
    if (level >= targetLevel)
        QV::QVAnalytics::sharedInstance().setAttribute("true", "marker-targetLevelCleared");
    FBManager::sharedManager().postLevelReach(entry["open_graph_id"].text());

    // Further levels go first, so that the lowest one's screen ends up on top.
    gainXP(0);
    HUD::commonHUD().overlayNeedsDisplay(LevelUpLayer::create(entry));
    reportLevel(*this);
    post(Event::UserGainedLevel);
}

int User::getXPGainForAction(const std::string& action) const
{
    return TouchDBHelper::sharedHelper().getDictionaryForKey("xpgains")["data"][action]["xp"].toInt();
}

} // namespace aror
