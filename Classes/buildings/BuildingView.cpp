/*
 * Draws one building and handles what the player does with it: the construction site with its
 * icon, the reveal, the popups, and the characters inside. The building's picture or skeleton
 * starts transparent and fades in once construction is finished. A tap on the reveal icon asks the
 * model to complete, and the model in turn reports to the controller. Visitors are held weakly,
 * and one icon stands for whichever of them is shown.
 */
#include "buildings/BuildingView.h"

#include "buildings/BuildingCharacterIcon.h"
#include "buildings/BuildingConstructionIcon.h"
#include "buildings/BuildingController.h"
#include "characters/CharacterModel.h"
#include "characters/CharacterView.h"
#include "core/Analytics.h"
#include "core/GameState.h"
#include "core/PhysicsWorld.h"
#include "core/User.h"
#include "core/Wallet.h"
#include "core/WorldLayer.h"
#include "map/AnimationNode.h"
#include "map/Region.h"
#include "missions/TutorialManager.h"
#include "panels/buildings/ActionDescriptionPopup.h"
#include "panels/buildings/BuildingInfoPopup.h"
#include "platform/QVAnalytics.h"
#include "ui/CharacterDialogOverlay.h"
#include "ui/ControlsManager.h"
#include "ui/HUD.h"
#include "ui/HUDButton.h"
#include "ui/HintsLayer.h"
#include "ui/IconTray.h"
#include "ui/Prompts.h"
#include "ui/SpotLight.h"

namespace aror {

namespace {

constexpr int IconPriority = -127;
constexpr int ParticlesTag = 232;
constexpr int HighlightAction = 1;
constexpr double RevealTime = 0.5;
constexpr Color Darkened{120, 120, 120};

// The first level is a guided start, without speed-ups.
bool isGuidedStart()
{
    return User::defaultUser().getLevel() <= 1;
}

Ref<AnimationNode> buildingFigure(const std::string& skin, float scale, bool useCache)
{
    return AnimationNode::createWithType(AnimType::Skeleton, "buildings", "buildings", skin, scale, useCache);
}

void show(const Ref<Sprite>& picture, bool visible)
{
    if (picture)
        picture->setVisible(visible);
}

} // namespace

void BuildingView::init(const Value& entry, const std::string& id)
{
    GameObjectView::init();
    viewKey = id;
    gridWidth = entry["width"].toInt();
    yOffset = entry["yOffset"].toFloat();
    // Comes first because it sets the content size, by which the animation and the icons are
    // placed.
    addPictures(entry);
    addAnimation(entry);
    addIcons();
    if (PhysicsWorld* physics = WorldLayer::sharedWorldLayer().getPhysicsWorld())
        physicsBody = physics->createBuildingBody(*this);
}

void BuildingView::addPictures(const Value& entry)
{
    buildingSpriteName = entry["image"].text();
    sprite = add(Sprite::create(buildingSpriteName), Point{}, Anchor::BottomLeft);
    // Transparent until finishedConstruction. With a skeleton this sprite is not the one faded in,
    // so it stays transparent and only lends its size.
    sprite->setOpacity(0);
    setContentSize(sprite->getContentSize());

    if (const std::string& picture = entry["buildingoverlay"].text(); !picture.empty()) {
        overlaySprite = add(Sprite::create(picture), Point{0, height() / 2}, Anchor::Left);
        overlaySprite->setScale(2);
        overlaySprite->setVisible(false);
        // Snow has nothing to lie on until the building stands.
        overlaySprite->setOpacity(0);
    }
    if (const std::string& picture = entry["decorations"].text(); !picture.empty()) {
        decorationsSprite = sprite->add(Sprite::create(picture), Point{}, Anchor::BottomLeft);
        decorationsSprite->setVisible(false);
    }
}

// The skeleton draws the whole building, so it goes behind the snow and the decorations.
void BuildingView::addAnimation(const Value& entry)
{
    animationName = entry["anim"].text();
    if (animationName.empty())
        return;
    const float scale = entry["animScale"].toFloat();
    // A scale of 0 is taken as not given and becomes 1.
    animationNode = add(buildingFigure(animationName, scale == 0 ? 1 : scale, false),
                        Point{width() / 2, -0.3f * getGrid().cellSize}, -1);
    // From here on getFacade returns the skeleton, so this hides the skeleton and not the sprite.
    getFacade().setOpacity(0);
    stopAnimation();
}

void BuildingView::addIcons()
{
    const auto siteMenu = add(Menu::create({}, IconPriority), Point{}, 2);
    buildingIcon = BuildingConstructionIcon::create();
    buildingIcon->setCallback(weakCall(buildingIcon.get(), &BuildingAlertIcon::toggleTray));
    buildingIcon->setBuilding(refTo(this));
    addIcon(*siteMenu, buildingIcon, "cid-buildingbutton-buildnow");
    // Has to follow addIcon, which gives every icon the common IconScale.
    buildingIcon->setScale(1);

    revealIcon = BuildingAlertIcon::create();
    revealIcon->setIcon(Sprite::create("ui-hud-idle-tab.png"), true);
    revealIcon->setCallback(weakCall(this, &BuildingView::revealBuilding));
    addIcon(*siteMenu, revealIcon, "cid-buildingbutton-reveal");

    characterMenu = add(Menu::create({}, IconPriority), Point{}, 1);
    characterIcon = BuildingCharacterIcon::create();
    characterIcon->setCallback(weakCall(characterIcon.get(), &BuildingAlertIcon::toggleTray));
    addIcon(*characterMenu, characterIcon, "cid-buildingalert-character");
    characterIcon->moveBy({0, -characterIcon->height()});
}

void BuildingView::addIcon(Menu& iconMenu, const Ref<MenuItem>& icon, std::string_view controlId)
{
    iconMenu.add(icon, Point{width() / 2, getHeight()});
    icon->setScale(IconScale);
    ControlsManager::defaultManager().registerControl(icon, controlId);
    icon->setVisible(false);
}

// The tray must exist before the first button is added. An empty controlId leaves the button
// unregistered.
void BuildingView::addTrayButton(std::string_view text, std::string_view icon, Callback action,
                                 std::string_view controlId, int tag)
{
    const auto button = HUDButton::create(std::move(action), "ui-hud-bottom-slider-main-button.png",
                                          "ui-hud-bottom-slider-main-button-overlay.png");
    button->addSprite("ui2-hud-buiding-info-tab-shine.png");
    button->setText(text);
    button->setIcon(icon);
    button->setTag(tag);
    if (!controlId.empty())
        ControlsManager::defaultManager().registerControl(button, controlId);
    iconTray->addMenuItem(button);
}

void BuildingView::load()
{
    // A building that is already constructed loses its site at once, without the fade, sound and
    // dialogue of a reveal. The member is emptied as well, so that revealsInPlay is false
    // afterwards.
    if (constructionAnimation && getBuildingModel()->isConstructed()) {
        std::exchange(constructionAnimation, nullptr)->removeFromParent();
        removeChildByTag(ParticlesTag);
    }
}

BuildingController* BuildingView::getBuildingController() const
{
    return static_cast<BuildingController*>(controller);
}

Ref<BuildingModel> BuildingView::getBuildingModel() const
{
    return as<BuildingModel>(getModel());
}

// The node that the player sees as the building: the skeleton if there is one, otherwise the
// picture. Fades, tints and the squash all go through it, so they work the same for both kinds.
Node& BuildingView::getFacade() const
{
    if (animationNode)
        return *animationNode->getSkeleton();
    return *sprite;
}

// Taps and popups

bool BuildingView::selected()
{
    if (!tapSound.empty()) {
        // Stops the sound of the previous tap, so quick taps do not pile up. tapSound is set when
        // construction begins and cleared when it ends.
        audio().stopEffect(tapSoundId);
        tapSoundId = audio().playEffect(tapSound);
    }
    if (getBuildingModel()->isConstructed())
        squash();
    return GameObjectView::selected();
}

void BuildingView::squash()
{
    // The width stays at 1 while the height swings and settles back at 1. The steps add up to 0.3
    // seconds, the same as the delay before a popup in openAfterTap.
    getFacade().runAction(act::sequence({act::scaleTo(0.12, 1, 0.95f), act::scaleTo(0.1, 1, 1.05f),
                                         act::scaleTo(0.05, 1, 0.98f), act::scaleTo(0.03, 1, 1)}));
}

void BuildingView::stopTapSound()
{
    tapSound.clear();
    audio().stopEffect(tapSoundId);
}

void BuildingView::logSelection(const std::string& event) const
{
    // Indexed by BuildingState, so the order must match. The empty first name belongs to New, for
    // which no state is sent.
    static constexpr std::array StateNames{"", "UnderConstruction", "UnRevealed", "Ready"};
    const auto model = getBuildingModel();
    Value parameters = Value::dictionary({{"name", model->getBuildingName()}});
    if (model->getState() != BuildingState::New)
        parameters.set("state", StateNames[static_cast<std::size_t>(model->getState())]);
    logEvent(event, parameters);
}

void BuildingView::openAfterTap(Callback open, std::string_view sound)
{
    // The flag is raised only for a constructed building, since the first test ends the check
    // otherwise. Further taps are ignored until showPopup lowers it, so the callback given here
    // has to end in showPopup.
    if (!getBuildingModel()->isConstructed() || std::exchange(popupPending, true))
        return;
    runAction(act::after(0.3, std::move(open)));
    audio().playEffect(sound);
}

void BuildingView::showPopup(const Ref<UIOverlay>& popup)
{
    currentOverlay = popup;
    getBuildingController()->buildingOverlayNeedsDisplay(popup);
    popupPending = false;
}

void BuildingView::refresh()
{
    // The popup is held weakly and may be gone by now, or may have ended while still in memory. In
    // both cases there is nothing to refresh.
    if (const auto popup = currentOverlay.lock(); popup && !popup->hasEnded())
        popup->refresh();
}

void BuildingView::showInfo()
{
    Analytics::getInstance().trackEvent(fmt::format("showInfo {}", viewKey));
    showPopup(BuildingInfoPopup::create(viewKey));
}

// Construction

void BuildingView::beganConstruction()
{
    buildingIcon->setVisible(true);
    constructionAnimation = add(buildingFigure("construction", 0.25f, true), Point{width() / 2, 0}, 1);
    constructionAnimation->playAnimation("construction");
    tapSound = "Build.caf";
    if (isGuidedStart()) {
        SpotLight::sharedLight().showSpotOnObject(revealIcon);
        HintsLayer::sharedLayer().showHintLabel("Please wait while your Building is being constructed!");
    }
}

void BuildingView::readyForRevelation()
{
    // The site's icon and sound end in any state; only the reveal icon below depends on the model
    // really waiting for its reveal.
    buildingIcon->setVisible(false);
    stopTapSound();
    if (getBuildingModel()->getState() != BuildingState::ReadyToReveal)
        return;
    revealIcon->setIcon(Sprite::create("ui-hud-build-icon.png"), true);
    revealIcon->setVisible(true);
    if (isGuidedStart()) {
        const Point place = revealIcon->getPosition() + Point{45, 30};
        HintsLayer::sharedLayer()
            .showNodePointer(refTo(this), place, 135, "Tap the icon to reveal the Building!")
            ->setScaleY(-1);
    }
}

void BuildingView::revealBuilding()
{
    const auto model = getBuildingModel();
    // Once the building is constructed, another call does nothing, so the experience is paid only
    // once.
    if (model->getState() != BuildingState::ReadyToReveal)
        return;
    HintsLayer::sharedLayer().resetPointer();
    SpotLight::sharedLight().resetSpot();
    revealIcon->setVisible(false);
    // Passing false marks a building finished in play, which makes the model pay its experience.
    model->constructionCompleted(false);
}

// False while a saved game is still loading, so its finished buildings appear without sound,
// particles or dialogue.
bool BuildingView::revealsInPlay() const
{
    return constructionAnimation && GameState::sharedState().getStateLoaded();
}

void BuildingView::finishedConstruction()
{
    if (revealsInPlay())
        playReveal();
    buildingIcon->setVisible(false);
    // Runs whether or not the reveal is played, because the facade has been transparent since
    // init.
    getFacade().runAction(act::fadeIn(RevealTime));
    if (overlaySprite)
        overlaySprite->runAction(act::fadeIn(RevealTime));
    stopTapSound();
}

void BuildingView::playReveal()
{
    // Emptied right away, although the node itself lives on until its fade ends. Nothing else can
    // then remove the site or play the reveal a second time.
    const auto site = std::exchange(constructionAnimation, nullptr);
    // Lets the fade reach the parts of the figure and not just its root node.
    site->setTintsChildren(true);
    site->runAction(act::sequence({act::fadeOut(RevealTime), act::removeSelf()}));
    audio().playEffect("Reveal.caf");
    showParticleEffect();
    // The dialogue waits a full second, so that it opens after the fade of half a second is over.
    scheduleOnce("reveal dialogue", 1, [this] { showRevealDialog(); });
}

void BuildingView::showRevealDialog()
{
    const Value lines = getBuildingModel()->getRevealDialog();
    if (lines && !TutorialManager::defaultManager().tutorialActive())
        HUD::commonHUD().showDialog(CharacterDialogOverlay::create(lines));
}

bool BuildingView::canInstantFinish() const
{
    return isGuidedStart() || getBuildingController()->canInstantFinish(*this);
}

void BuildingView::instantBuild()
{
    if (isGuidedStart())
        return;
    getBuildingController()->instantBuildButtonPressed(*this);
    HintsLayer::sharedLayer().resetPointer();
}

void BuildingView::promptInstantBuild()
{
    if (isGuidedStart())
        return;
    const auto model = getBuildingModel();
    // The price is worked out from the seconds left when the prompt opens. The text and the button
    // use this one value, so they agree even though construction goes on behind the prompt.
    const int cost = Wallet::getGemCostForTime(model->getBuildTime());
    const auto button = alertButton(std::to_string(cost), weakCall(this, &BuildingView::instantBuild));
    button->setSprite(Picture::Gem);
    const auto prompt = ConfirmationPopup::createWithButton(
        button, fmt::format("Instantly finish building {} for {}?", model->getBuildingName(), gemsText(cost)));
    prompt->setTitleMessage("Finish Instantly");
    showPopup(prompt);
    if (User::defaultUser().getLevel() == 3)
        HintsLayer::sharedLayer()
            .showNodePointer(button, {button->width() + 10, button->height() + 10}, 135)
            ->setScaleY(-1);
}

// Looks

void BuildingView::showBuildingOverlay()
{
    show(overlaySprite, true);
}

void BuildingView::hideBuildingOverlay()
{
    show(overlaySprite, false);
}

void BuildingView::showDecorations()
{
    show(decorationsSprite, true);
}

void BuildingView::hideDecorations()
{
    show(decorationsSprite, false);
}

void BuildingView::playAnimation()
{
    if (animationNode)
        animationNode->playAnimation(animationName);
}

void BuildingView::stopAnimation()
{
    if (!animationNode)
        return;
    animationNode->getSkeleton()->clearAnimation();
    // The idle animation is found by name: "mill" rests as "mill-idle", so the skeleton needs
    // both.
    animationNode->playAnimation(animationName + "-idle");
}

void BuildingView::showParticleEffect()
{
    removeChildByTag(ParticlesTag);
    const auto particles = add(ParticleSystem::create("revealeffect.plist"), middle(), 2);
    particles->setTag(ParticlesTag);
    // The effect was made for a larger screen.
    auto& emitter = particles->emitter;
    // The size and its spread are halved together to keep their proportion: 60 with a variance of
    // 10 becomes 30 with 5. The restart comes last, so the effect begins with the new sizes.
    emitter.startSize = {emitter.startSize.value / 2, emitter.startSize.variance / 2};
    emitter.endSize /= 2;
    particles->restart();
}

void BuildingView::setTint(Color color)
{
    // A running highlight would go on changing the colour after it is set, so it is stopped first.
    getFacade().stopActionByTag(HighlightAction);
    getFacade().setColor(color);
}

void BuildingView::setDarkened(bool dark)
{
    darkened = dark;
    setTint(darkened ? Darkened : Color::White);
}

void BuildingView::toggleHighlight()
{
    // Always starts from the resting colour. Switching the highlight on then brightens a darkened
    // building to white over 0.6 seconds; switching it off leaves it at the resting colour.
    setTint(darkened ? Darkened : Color::White);
    highlighted = !highlighted;
    if (highlighted)
        getFacade().runAction(act::tintTo(0.6, Color::White), HighlightAction);
}

// Visitors

std::vector<Ref<CharacterView>> BuildingView::getCharactersInside() const
{
    std::vector<Ref<CharacterView>> inside;
    // Visitors whose views no longer exist are passed over here; finishCharacterAction is what
    // takes them off the list.
    for (const auto& visitor : charactersInside)
        if (auto character = visitor.lock())
            inside.push_back(std::move(character));
    return inside;
}

void BuildingView::characterReachedForAction(const Ref<CharacterView>& character, const Ref<ListAction>& action)
{
    // A visitor already inside is not listed twice. finishCharacterAction relies on this when it
    // calls this method again for someone who stayed.
    if (std::ranges::count(getCharactersInside(), character) == 0)
        charactersInside.push_back(character);
    characterIcon->setVisible(true);
    characterIcon->setIcon(BuildingCharacterIcon::portraitOf(character->getViewKey()), false);
    characterIcon->setAction(action);
    characterIcon->hideTray();

    SpotLight::sharedLight().resetSpot();
    if (Region* region = WorldLayer::sharedWorldLayer().getCurrentRegion())
        region->stopFollowingGameObject(character);
}

void BuildingView::finishCharacterAction(const Ref<CharacterView>& character)
{
    // Expired visitors go too, so that the last entry, if there is one, can be locked and used
    // below without a check.
    std::erase_if(charactersInside,
                  [&](const auto& visitor) { return visitor.expired() || visitor.lock() == character; });
    if (charactersInside.empty()) {
        characterIcon->setVisible(false);
        characterIcon->setAction(nullptr);
        return;
    }
    const auto last = charactersInside.back().lock();
    const auto model = as<CharacterModel>(last->getModel());
    // The icon passes to the latest of those who remain: with A, B and C inside, B is shown after
    // C leaves. Without a character model the icon has no action, and pressing it does nothing.
    characterReachedForAction(last, model ? model->getAction() : nullptr);
}

void BuildingView::characterIconPressed()
{
    if (const auto& action = characterIcon->getAction())
        HUD::commonHUD().overlayNeedsDisplay(ActionDescriptionPopup::create(action));
}

} // namespace aror
