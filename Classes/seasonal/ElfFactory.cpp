/*
 * Brings the Christmas elves to the street and removes the popped ones. Until the initial wave is
 * done, new elves set out beyond the screen's edges; after it they appear within the characters'
 * bounds. Bought and free elves share elfArray but are counted apart, and the cap limits the free
 * ones. Spawning runs through spawnElfWithKey, which records the elf, and spawnElfView, which
 * registers and places its view; popElf takes it out of both records.
 */
#include "seasonal/ElfFactory.h"

#include "characters/CharacterController.h"
#include "core/TouchDBHelper.h"
#include "core/WorldLayer.h"
#include "map/GameObjectViewLayer.h"
#include "map/Region.h"
#include "seasonal/ElfView.h"
#include "ui/HUD.h"

namespace aror {
namespace {

// Far more than any pack or wave brings: a wild number in a document or a save must not hang the game.
constexpr int MostElvesAtOnce = 1000;
// How far beyond the screen's edge the elves of the wave set out.
constexpr float OffScreen = 150;

// Clamped before the cast, so that a 64-bit count cannot wrap: 5000 becomes 1000, and -3 becomes
// 0.
int elfNumber(std::int64_t count)
{
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, MostElvesAtOnce));
}

} // namespace

ElfFactory& ElfFactory::defaultFactory()
{
    return singleton<ElfFactory>();
}

void ElfFactory::init()
{
    TouchDBHelper& documents = TouchDBHelper::sharedHelper();
    elfTypes = documents.getDictionaryForKey("elves")["data"];

    const Value params = documents.getDictionaryForKey("gameconfig")["christmasParams"];
    initialElvesCount = params["initialElvesCount"].toInt();
    elvesNormalCap = elfNumber(params["elvesNormalCap"].toInt());
    spawnTimeForOneBackgroundElf = params["spawnTimeForOneBackgroundElf"].toInt();
    initialWaveDone = initialElvesCount <= 0;
    // The guard keeps the divisor above 0. Spreading 600 seconds over 50 elves gives one every 12.
    if (!initialWaveDone)
        initialSpawnInterval = params["spawnTimeForAllInitialElves"].toInt() / initialElvesCount;
}

void ElfFactory::update(float dt)
{
    if (initialWaveDone) {
        pauseSpawn();
        return;
    }
    timeTillNextSpawn -= dt;
    // At the cap the timer keeps falling, so the next elf can come as soon as a free one is
    // popped.
    if (timeTillNextSpawn > 0 || elfCount >= elvesNormalCap)
        return;
    // Spawned before it is counted: counting the last elf ends the wave, and spawnElfView would
    // then place it on the street instead of beyond the edge.
    spawnNewElf(false);
    incrementTotalElves();
    timeTillNextSpawn = initialSpawnInterval;
}

void ElfFactory::incrementTotalElves()
{
    totalElvesSpawned = clampToInt(totalElvesSpawned + 1.0);
    if (totalElvesSpawned >= initialElvesCount)
        initialWaveDone = true;
}

void ElfFactory::spawnNewIAPElves(int count)
{
    // Counted first, so that the HUD's label includes them.
    const int newcomers = elfNumber(count);
    iapElvesCount += newcomers;
    for (int i = 0; i < newcomers; ++i)
        spawnNewElf(true);
}

void ElfFactory::spawnNewElf(bool bought)
{
    const auto types = elfTypes.members().keys();
    if (types.empty())
        logWarning("The \"elves\" document has no kind of elf");
    else
        spawnElfWithKey(randomOf(types), bought);
}

void ElfFactory::spawnElfWithKey(const std::string& typeKey, bool bought)
{
    const auto elf = ElfView::create(elfTypes[typeKey], fmt::format("elf_{}", nextElfNumber++));
    elf->setIsIAPElf(bought);
    elfArray.push_back(elf);
    // Bought elves were counted in spawnNewIAPElves.
    if (!bought)
        ++elfCount;
    spawnElfView(elf);
}

void ElfFactory::spawnElfView(const Ref<ElfView>& view)
{
    CharacterController& characters = *WorldLayer::sharedWorldLayer().getCurrentRegion()->getCharacterController();
    GameObjectViewLayer& street = *characters.getViewLayer();
    view->setController(&characters);
    characters.getViews().set(view->getViewKey(), view);
    street.addSubview(view);

    const float edge = randomBelow(2) == 1 ? -OffScreen : screenWidth() + OffScreen;
    const Point onScreen =
        initialWaveDone ? Point{randomBelow(clampToInt(characters.getMaxCharBounds())), 0} : Point{edge, 0};
    // The point is measured on the screen and then converted, so it fits wherever the street has
    // been scrolled.
    view->setX(street.convertToLocal(onScreen).x);
    view->faceRight();
    HUD::commonHUD().refreshWalletLabel();
}

void ElfFactory::popElf(const Ref<ElfView>& view)
{
    // The caller's reference may point into elfArray, where erase would change it, so this copy
    // keeps the elf at hand.
    const auto popped = view;
    // An elf popped twice is counted down once.
    if (std::erase(elfArray, popped) == 0)
        return;
    --(popped->getIsIAPElf() ? iapElvesCount : elfCount);
    popped->getController()->getViews().erase(popped->getViewKey());

    for (const auto& elf : elfArray)
        elf->runAwayFrom2(*popped);
    HUD::commonHUD().refreshWalletLabel();
}

void ElfFactory::loadBoughtElves(const Value& section)
{
    spawnNewIAPElves(section["iapelvescount"].toInt());
}

void ElfFactory::load(const Value& section)
{
    loadBoughtElves(section);
    totalElvesSpawned = section["totalelvesspawned"].toInt();
    initialWaveDone = totalElvesSpawned >= initialElvesCount;
    timeTillNextSpawn = initialWaveDone ? 0 : initialSpawnInterval;

    if (!WorldLayer::sharedWorldLayer().getIsChristmasStarted())
        return;
    // These elves are already in the saved total, so incrementTotalElves is not called.
    for (int left = std::min(section["elfcount"].toInt(), elvesNormalCap); left > 0; --left)
        spawnNewElf(false);
}

void ElfFactory::updateForInterval(std::int64_t seconds)
{
    if (!WorldLayer::sharedWorldLayer().getIsChristmasStarted() || spawnTimeForOneBackgroundElf <= 0)
        return;
    // An hour at 60 seconds for an elf makes 60, and a cap of 20 cuts that to 20.
    for (int left = std::min(elfNumber(seconds / spawnTimeForOneBackgroundElf), elvesNormalCap); left > 0; --left) {
        spawnNewElf(false);
        incrementTotalElves();
    }
}

} // namespace aror
