/*
 * Gives popups their frame, headings and life cycle. init builds everything inside a container at
 * scale 0; show grows it and starts taking touches. hide shrinks and removes it, while hideclose
 * also records an event and calls onClose. Both pass through beginClosing, whose closing flag lets
 * just the first request through until show resets it. discard takes the popup down without
 * animation and settles the reward once.
 */
#include "ui/UIOverlay.h"

#include "characters/CharacterFactory.h"
#include "core/Analytics.h"
#include "map/AnimationNode.h"
#include "ui/PopupStack.h"

namespace aror {

namespace {

// Tags the scaling of the container, so that show can stop one under way.
constexpr int ScaleAction = 1;

// Where a popup of one size has its parts, counted from the screen's centre.
struct Frame {
    Size size;
    Point cross;
    float titleY;
};

constexpr Frame frameOf(OverlaySize size)
{
    switch (size) {
    case OverlaySize::Alert:
        return {{300, 210}, {140, 95}, 72};
    case OverlaySize::WideList:
        return {{490, 356}, {230, 162}, 155};
    default:
        return {{440, 336}, {198, 146}, 142};
    }
}

} // namespace

void UIOverlay::init(OverlaySize size)
{
    overlaySize = size;
    initWithoutFrame();
    container->setScale(0);
    addFrame();
    addHeadings();
}

void UIOverlay::initWithoutFrame()
{
    setTouchPriority(PopupStack::shared().getNextPriority());
    container = add(Node::create(), screenCentre(), Anchor::Centre);
    container->setContentSize(screenSize());
}

void UIOverlay::addFrame()
{
    const Frame frame = frameOf(overlaySize);
    background = container->add(Sprite::create("ui-alert-popup.png"), screenCentre(), -1);
    background->stretchTo(frame.size);
    menu = container->add(CustomMenu::create(getMenuPriority()), Point{}, 1);
    crossButton = menu->add(HUDButton::cross(weakCall(this, &UIOverlay::hideclose)), screenCentre() + frame.cross);
    // The title is centred, so it may reach the cross's near edge on both sides. With the cross at
    // 140 and 40 wide, that is 280 - 40 = 240.
    maxTitleWidth = 2 * frame.cross.x - crossButton->width();
}

void UIOverlay::addHeadings()
{
    const Point titlePlace = screenCentre() + Point{0, frameOf(overlaySize).titleY};
    if (overlaySize == OverlaySize::Alert) {
        titleLabel = subtitleText(GameTitle);
        container->add(Sprite::create(Picture::Separator), titlePlace - Point{0, titleLabel->height() / 2});
        messageLabel = bodyText("", 18, Color::White);
    } else {
        titleLabel = titleText(GameTitle);
        messageLabel = bodyText("", 18, Color::White, {0.85 * background->width(), 43});
    }
    container->add(titleLabel, titlePlace);
    container->add(messageLabel, titlePlace - Point{0, titleLabel->height() + 10});
}

void UIOverlay::widenFrame(float frameWidth)
{
    // The frame grows evenly on both sides, so a gain of 60 moves the cross by 30 but gives the
    // title the full 60.
    const float gain = frameWidth - background->width();
    background->stretchTo({frameWidth, background->height()});
    crossButton->moveBy({gain / 2, 0});
    maxTitleWidth += gain;
}

void UIOverlay::addAlertText(std::string_view text, Color color)
{
    container->add(bodyText(text, 18, color, {245, 100}), screenCentre() + Point{10, -10});
}

void UIOverlay::revealCrossButton()
{
    crossButton->setVisible(true);
    crossButton->runAction(act::sequence({act::scaleTo(0.1, 1.2f), act::scaleTo(0.1, 1)}));
}

void UIOverlay::setTitleMessage(std::string_view text)
{
    titleLabel->setText(text);
    // Measures the new text at full size; otherwise the shrinking for an earlier title would carry
    // over.
    titleLabel->setScale(1);
    titleLabel->shrinkToWidth(maxTitleWidth);
}

void UIOverlay::setTouchIndex(int priority)
{
    shiftTouchPriorities(*this, priority);
}

void UIOverlay::show()
{
    startTakingTouches();
    // Also stops a closing animation, and with it the removal at its end, so a popup shown again
    // in time stays.
    container->stopActionByTag(ScaleAction);
    container->runAction(act::scaleTo(ScaleTime, shownScale), ScaleAction);
    if (!soundFx.empty())
        audio().playEffect(soundFx);
}

void UIOverlay::startTakingTouches()
{
    closing = false;
    setTouchesSuspended(false);
    listenForTouches(getTouchIndex());
}

void UIOverlay::hide()
{
    if (beginClosing())
        close(weakCall(this, &UIOverlay::remove));
}

void UIOverlay::hideclose()
{
    // Checked here as well, so that a second tap on the cross is not tracked as another closing.
    if (closing)
        return;
    Analytics::getInstance().trackEvent("closed UIOverlay");
    closeAndTell();
}

void UIOverlay::closeAndTell()
{
    if (!beginClosing())
        return;
    close(weakCall(this, [this] {
        remove();
        // Calls a copy, so the callback may change onClose while it runs.
        if (const auto callback = onClose)
            callback();
    }));
}

bool UIOverlay::beginClosing()
{
    setTouchesSuspended(true);
    // True only for the first call, as exchange returns the flag's old value.
    return !std::exchange(closing, true);
}

void UIOverlay::close(Callback afterwards)
{
    container->stopAllActions();
    // Off the scene, as when a dialogue holds it back, nothing would move the animation on.
    if (isRunning())
        container->runAction(act::sequence({act::scaleTo(ScaleTime, 0), act::call(std::move(afterwards))}),
                             ScaleAction);
    else
        afterwards();
}

// Shrinks the popup out of sight but neither removes it nor marks it as closing, so show can bring
// it back.
void UIOverlay::scaleOut()
{
    if (closing)
        return;
    setTouchesSuspended(true);
    container->stopAllActions();
    container->runAction(act::scaleTo(ScaleTime, 0), ScaleAction);
}

void UIOverlay::remove()
{
    PopupStack::shared().close(refTo(this));
}

void UIOverlay::discard()
{
    // Leaving the parent may drop the last other reference, and the members are still needed
    // below.
    const auto keepAlive = refTo(this);
    beginClosing();
    removeFromParent();
    // A second discard stops here, so the reward is paid and onEnded called once.
    if (std::exchange(ended, true))
        return;
    payOutstandingReward();
    onEnded();
}

Ref<TableView> UIOverlay::addMixedList(Rect frame, Size rowSize, std::function<int()> rowCount,
                                       std::function<Ref<TableViewCell>(TableView&, int row)> makeRow)
{
    // The table can only be named once it exists.
    const auto self = std::make_shared<TableView*>();
    const auto cellForRow = [self, makeRow = std::move(makeRow)](int row) { return makeRow(**self, row); };
    auto table = TableView::create(frame.size, {rowSize, std::move(rowCount), cellForRow}, getMenuPriority());
    *self = table.get();
    container->add(table, frame.origin);
    // Comes after `self` is filled in, since making a row dereferences it.
    table->reloadData();
    return table;
}

Ref<Node> UIOverlay::addFigure(const std::string& characterKey, const std::string& animation, Point position,
                               float scale)
{
    if (characterKey.empty() || animation.empty())
        return nullptr;
    auto figure = CharacterFactory::defaultFactory().getAnimNodeForCharacter(characterKey, FigureScale);
    if (container->add(figure, position)) {
        // A negative scale mirrors the figure without turning it upside down: -0.5 becomes -0.5
        // across and 0.5 up.
        figure->setScale(scale, std::abs(scale));
        figure->playAnimation(animation);
    }
    return figure;
}

} // namespace aror
