/*
 * Builds the region map and acts on the player's choice. init() reads the player's level and the
 * regions' unlock levels first, because each place's lock and button depend on them. A tap on a
 * place goes to choose(), which either switches the region and takes the map away or tells the
 * level that is needed. While the map is on stage the HUD's touches are suspended.
 */
#include "map/WorldMapLayer.h"

#include "core/GameUtils.h"
#include "core/TouchDBHelper.h"
#include "core/User.h"
#include "core/WorldLayer.h"
#include "ui/ConfirmationPopup.h"
#include "ui/HUD.h"
#include "ui/HUDButton.h"
#include "ui/Prompts.h"

namespace aror {

// How a region shows on the map.
struct WorldMapLayer::Place {
    RegionType type;
    const char* icon;
    // A picture file as well, not a text; it is drawn below the icon.
    const char* name;
    // In fractions of the window.
    Point position;
    Point anchor;
    // From the icon's top right corner, and from the middle of its top.
    Point lockOffset;
    Point starOffset;
};

Ref<WorldMapLayer> WorldMapLayer::create()
{
    return make<WorldMapLayer>();
}

void WorldMapLayer::init()
{
    static constexpr Place Places[] = {
        {RegionType::City, "city-icon.png", "city.png", {0.55, 0.43}, Anchor::Bottom, {-10, -10}, {-25, 0}},
        {RegionType::Beach, "sea-icon.png", "beach.png", {0.81, 0.40}, Anchor::Centre, {-10, -10}, {-35, 0}},
        {RegionType::Forest, "jungle-icon.png", "forest.png", {0.23, 0.38}, Anchor::Centre, {-40, -10}, {-35, 0}},
    };
    const HUD& hud = HUD::commonHUD();
    // One step ahead of the HUD's overlays. As onTouchBegan() takes every touch, nothing that
    // ranks behind the map hears one.
    listenForTouches(hud.getTouchPriorityForOverlay() - 1);
    readUnlockLevels();

    GameUtils::coverWindow(add(Sprite::create("map.jpg"), screenCentre()));
    const auto menu = add(Menu::create({}, hud.getTouchPriorityForOverlayMenu() - 1), Point{});
    for (const Place& place : Places)
        addPlace(place, *menu);
    menu->add(HUDButton::cross(weakCall(this, &WorldMapLayer::closeButtonCallback)),
              Point{screenWidth() - 10, screenHeight() - 10}, Anchor::TopRight);
}

// Some of the HUD's buttons rank ahead of any popup, and would be pressed through the map.
void WorldMapLayer::onEnter()
{
    HUD::commonHUD().setTouchesSuspended(true);
}

void WorldMapLayer::onExit()
{
    // Tied to leaving the stage rather than to a button, so the HUD gets its touches back whether
    // the map was closed or a region chosen.
    HUD::commonHUD().setTouchesSuspended(false);
}

void WorldMapLayer::readUnlockLevels()
{
    playerLevel = User::defaultUser().getLevel();
    const Value regions = TouchDBHelper::sharedHelper().getDictionaryForKey("regions");
    // Entries with an unfamiliar name are skipped, and a region without an entry keeps its empty
    // level.
    for (const auto& [key, entry] : regions["data"].members())
        if (const auto type = regionTypeNamed(entry["name"].text()))
            unlockLevels[static_cast<int>(*type)] = entry["unlock_level"].toInt();
}

bool WorldMapLayer::isUnlocked(RegionType type) const
{
    // A region without a level stays locked at any player level. With a level of 5, a player at 4
    // is kept out and one at 5 gets in.
    return unlockLevelOf(type) && playerLevel >= *unlockLevelOf(type);
}

void WorldMapLayer::addPlace(const Place& place, Menu& menu)
{
    const auto button = MenuItemSprite::create(Sprite::create(place.icon), nullptr,
                                               weakCall(this, [this, type = place.type] { choose(type); }));
    menu.add(button, screenSize().at(place.position), place.anchor);
    // A locked region can be tapped, to learn when it opens.
    button->setEnabled(unlockLevelOf(place.type).has_value());

    if (!isUnlocked(place.type)) {
        // Read only after the button has been added to the menu, since its place and anchor are
        // set there.
        const Point corner = button->getBoundingBox().at(Anchor::TopRight);
        add(Sprite::create("ui-stock-popup-lock.png"), corner + place.lockOffset)->setScale(1.3f);
    }
    add(Sprite::create(place.name), button->bottom(), Anchor::Top);
    const Region* current = WorldLayer::sharedWorldLayer().getCurrentRegion();
    if (current && current->getType() == place.type)
        add(Sprite::create("star.png"), button->top() + place.starOffset);
}

void WorldMapLayer::choose(RegionType type)
{
    if (isUnlocked(type)) {
        WorldLayer::sharedWorldLayer().switchToRegion(static_cast<int>(type));
        // An unlocked choice closes the map; a locked one leaves it up beneath the popup.
        removeFromParent();
    } else if (const auto level = unlockLevelOf(type)) {
        showPopUp(*level);
    }
}

void WorldMapLayer::showPopUp(int level)
{
    // Okay closes the whole map, and the popup goes with it as its child.
    const auto okay = alertButton("Okay", weakCall(this, &WorldMapLayer::closeButtonCallback));
    const auto popup =
        ConfirmationPopup::createWithButton(okay, fmt::format("Reach Level {} to unlock this Region", level));
    // Ahead of the map's own buttons.
    popup->setTouchIndex(getTouchPriority() - 2);
    add(popup, 10)->show();
}

} // namespace aror
