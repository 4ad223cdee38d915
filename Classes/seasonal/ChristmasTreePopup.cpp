/*
 * Builds the tree's panel and keeps it in step with the model. The layout methods make the
 * sections, the bar, the labels and the buttons once, and update then keeps reading the model to
 * move the bar and choose what to show. Both ways of collecting end in payOut, which credits the
 * elixir and starts the filling anew. A decoration's purchase is checked and marked here, and the
 * model then adds the decoration to its rate and cap.
 */
#include "seasonal/ChristmasTreePopup.h"

#include "core/Analytics.h"
#include "core/GameUtils.h"
#include "core/Wallet.h"
#include "platform/QVAnalytics.h"
#include "seasonal/ChristmasCell.h"
#include "seasonal/ChristmasRewardSingleCell.h"
#include "seasonal/ChristmasTree.h"
#include "seasonal/ChristmasTreeModel.h"
#include "ui/HUD.h"
#include "ui/Prompts.h"

namespace aror {

namespace {

// Chamber, clipping shape and fill share one anchor and one scale, so that they line up.
Ref<Sprite> barSprite(std::string_view picture, Point left)
{
    auto sprite = Sprite::create(picture);
    sprite->place(left, Anchor::Left);
    sprite->setScale(0.6f, 0.8f);
    return sprite;
}

} // namespace

void ChristmasTreePopup::init(const Ref<ChristmasTreeModel>& tree)
{
    TreePanel::init(tree);
    setTitleMessage(model->getBuildingName());
    messageLabel->setText(model->getBlurb());
    addSections();
    const auto picture = Sprite::create("ui-christmas-reward-pop-christmas-tree.png");
    container->add(picture, screenSize().at({0.83, 0.54}), -10)->setScale(1.1f);
    addElixirPanel();
    // Sets the labels, the bar and the buttons before the first scheduled update. The elixir panel
    // has to exist by then.
    update(0);
    scheduleUpdate();
}

void ChristmasTreePopup::addSections()
{
    addSection<ChristmasRewardSingleCell>("Rewards", 1,
                                          [this](ChristmasRewardSingleCell& cell, int) { cell.setupView(model); });
    const auto fillRow = [this](ChristmasCell& cell, int row) {
        const auto decoration = model->getDecorations()[row];
        // The callback holds its own Ref to the decoration, so a tap buys the one this row was
        // filled with.
        cell.setupView(*decoration, weakCall(this, [this, decoration] { buyDecoration(decoration); }));
    };
    addSection<ChristmasCell>("Decorations", static_cast<int>(model->getDecorations().size()), fillRow);
}

void ChristmasTreePopup::addElixirPanel()
{
    const Size tray = frameCache().get("ui-christmas-reward-pop-universal-tray.png").size;
    const auto panel = container->add(Node::create(), screenSize().at({0.83, 0.15}), Anchor::Centre);
    panel->setContentSize({1.07 * tray.width, 0.7 * tray.height});
    addProgressBar(*panel);
    timerLabel = panel->add(bodyTitleText("", 150, Align::Centre), panel->getContentSize().at({0.5, 0.52}));
    addButtons(*panel);

    elixirLabel = container->add(bodyText("", 15, Color::White), screenSize().at({0.84, 0.28}));
    elixirIcon = container->add(Sprite::create("ui-hud-top-elixer-icon.png"));
    elixirIcon->setScale(0.8f);
    // Gives the icon its place. While nothing is produced, update returns before it reaches the
    // count, and this text stays.
    showElixirCount("0/100");
}

// The fill slides into the chamber from the left.
void ChristmasTreePopup::addProgressBar(Node& panel)
{
    constexpr std::string_view Chamber = "ui-residents-rent-progress-bar-chamber.png";
    const Point left = panel.getContentSize().at({0.03, 0.55});
    progressLayer = panel.add(Node::create());
    progressChamber = progressLayer->add(barSprite(Chamber, left));
    // The chamber's picture, moved 2 to the right, serves as the stencil, so the part of the fill
    // that lies left of it stays hidden.
    const auto window = progressLayer->add(ClippingNode::create(barSprite(Chamber, left + Point{2, 0}), 0));
    progressFill = window->add(barSprite("ui-residents-rent-progress-bar-fill.png", left));
}

void ChristmasTreePopup::addButtons(Node& panel)
{
    const auto buttons = panel.add(CustomMenu::create(getMenuPriority()), Point{});
    const auto addButton = [&](std::string_view text, std::string_view picture, Callback action) {
        auto button = HUDButton::create(std::move(action), picture, "ui-disable-button-1.png");
        buttons->add(button, panel.getContentSize().at({0.5, 0.25}))->setCentredText(text);
        return button;
    };
    // Both buttons sit at the same spot; update shows at most one of them.
    collectButton = addButton("Collect", "ui-sell-button.png", weakCall(this, &ChristmasTreePopup::collectElixir));
    nowButton = addButton("Now", "ui-stock-button.png", weakCall(this, &ChristmasTreePopup::showInstantCollect));
    nowButton->setScale(0.9f);
}

void ChristmasTreePopup::showElixirCount(std::string_view text)
{
    elixirLabel->setText(text);
    // The text has to be set first, since its width moves the label's left edge.
    elixirIcon->setPosition(elixirLabel->left() - Point{10, 0});
}

int ChristmasTreePopup::getSecondsLeft() const
{
    return clampToInt(model->getTimeTillCollection());
}

void ChristmasTreePopup::update(float)
{
    const bool producing = model->getElixirCollectionRate() > 0;
    const int secondsLeft = getSecondsLeft();
    progressLayer->setVisible(producing);
    nowButton->setVisible(producing && secondsLeft > 0);
    collectButton->setVisible(producing && secondsLeft <= 0);
    if (!producing)
        return timerLabel->setText("Decorate the tree to start producing elixir");

    showElixirCount(fmt::format("{}/{}", model->getCollectedElixir(), model->getElixirCollectionCap()));
    timerLabel->setText(secondsLeft > 0 ? GameUtils::FormattedTimeLong(secondsLeft) : "Elixir is Ready");
    // The share still to fill pushes the fill to the left: with 1500 of 3000 seconds to go and a
    // fill 200 wide, the gap is 100. Seconds left above 0 also mean that the collection time is
    // above 0, so nothing is divided by 0.
    const double emptyShare = secondsLeft > 0 ? secondsLeft / model->getCollectionTime() : 0;
    const int gap = clampToInt(emptyShare * progressFill->getBoundingBox().size.width);
    progressFill->setPosition(progressChamber->getPosition() - Point{gap, 0});
}

void ChristmasTreePopup::collectElixir()
{
    payOut(model->getCollectedElixir());
}

void ChristmasTreePopup::payOut(int elixir)
{
    Wallet::sharedWallet().addPotions(elixir);
    if (const auto view = model->getTreeView())
        view->removeElixirIcon();
    // Without this the tree would still count as full and offer its icon again.
    model->resetTimer();
}

void ChristmasTreePopup::showInstantCollect()
{
    const int cost = Wallet::getGemCostForTime(getSecondsLeft());
    showGemPrompt("Collect Instantly", fmt::format("Collect Elixirs instantly for {}?", gemsText(cost)), cost,
                  weakCall(this, &ChristmasTreePopup::instantCollectElixir));
}

void ChristmasTreePopup::instantCollectElixir()
{
    // Paying yields a full load, not just what has been brewed so far.
    const int amount = model->getElixirCollectionCap();
    // Worked out anew, as the timer can run on while the prompt is open.
    const int cost = Wallet::getGemCostForTime(getSecondsLeft());
    const auto attempt = fmt::format("collect elixirs {} from {} instantly", amount, model->getModelKey());
    if (Wallet::sharedWallet().canSpendGems(cost)) {
        Analytics::getInstance().trackEvent(fmt::format("{} for {}", attempt, gemsText(cost)));
        payOut(amount);
    } else {
        Analytics::getInstance().trackEvent(fmt::format("tried to {} but not enough gems", attempt));
        showOutOfGemsAlert();
    }
}

void ChristmasTreePopup::buyDecoration(const Ref<ChristmasTreeDecoration>& decoration)
{
    // A second purchase would make the model add the increments twice.
    if (decoration->getBought())
        return;
    const auto parameters = Value::dictionary({{"name", decoration->getTitle()}});
    logEvent("User Tried to Buy Christmas Tree Decoration", parameters);
    if (!Wallet::sharedWallet().canSpendCandies(decoration->getPrice()))
        return showStoreAlert("Not enough candy canes! Spawn some elves to pop some candy out of them?");

    // The model doesn't mark the decoration itself. It is marked before the overlays refresh, so
    // that they can find it bought.
    decoration->setBought();
    HUD::commonHUD().refreshOverlays();
    model->boughtDecoration(decoration, true);
    hideclose();
    logEvent("User Bought Christmas Tree Decoration", parameters);
}

} // namespace aror
