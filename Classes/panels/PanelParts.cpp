/*
 * Builds the scene-graph pieces that rows and popups share, from buttons and framed pictures to
 * the lines about a worker. Some functions return a fresh node for the caller to place, others add
 * their nodes straight to the parent they are given. They keep no state between calls: building
 * and worker data are read once, at the call, so a row must be filled again to show a change.
 * Where a piece follows another, its place comes from the earlier one's edge, so the earlier one
 * must be placed first.
 */
#include "panels/PanelParts.h"

#include "buildings/BuildingController.h"
#include "buildings/BuildingFactory.h"
#include "buildings/BuildingMasterController.h"
#include "buildings/BuildingModel.h"
#include "buildings/BuildingView.h"
#include "characters/CharacterMasterController.h"
#include "characters/WorkerFactory.h"
#include "characters/WorkerModel.h"
#include "core/GameUtils.h"
#include "core/Shaders.h"
#include "core/WorldLayer.h"
#include "map/AnimationNode.h"
#include "map/Region.h"

namespace aror {

namespace {

// A caption, and after it a value of at most `room` points.
void addCaptioned(Node& row, std::string_view caption, std::string_view value, Point left, float room)
{
    // The value starts 5 points after the caption's right edge, so a longer caption pushes it to
    // the right. The limit applies to the value alone; the caption keeps its full width.
    const auto label = row.add(bodyText(caption, 14), left, Anchor::Left);
    row.add(bodyTitleText(value), label->right() + Point{5, -3}, Anchor::Left)->shrinkToWidth(room);
}

} // namespace

void bringIntoView(const Ref<GameObjectView>& view)
{
    if (!view || !view->getController())
        return;
    // The region is reached through the controller, hence the test above. The switch comes before
    // the pan, so that the pan runs in the region on screen.
    Region* region = view->getController()->getRegion();
    if (auto& world = WorldLayer::sharedWorldLayer(); world.getCurrentRegion() != region)
        world.switchRegion(region->getKey());
    region->panToGameObject(view);
}

float fractionDone(double total, double left)
{
    // With 60 seconds in total and 15 left, this gives 45 / 60 = 0.75. The clamp covers a wait
    // that has overrun (negative `left`) and one with more left than its total. The test for a
    // positive total also avoids a division by zero.
    return total > 0 ? static_cast<float>(std::clamp((total - left) / total, 0.0, 1.0)) : 1;
}

Ref<MenuItemSprite> textButton(std::string_view text, Callback action, std::string_view picture, std::string_view font)
{
    // Called twice, because the normal and the pressed state need separate nodes. The text is
    // shrunk to the picture's width less 10 points, which keeps it off the rounded ends.
    const auto makeFace = [&] {
        auto face = Sprite::create(picture);
        face->add(Label::bitmap(text, font), face->middle() - Point{0, 3})->shrinkToWidth(face->width() - 10);
        return face;
    };
    // The same face with the overlay on top, so the two states differ in nothing else.
    const auto pressed = makeFace();
    pressed->add(Sprite::create(Picture::ButtonOverlay), pressed->middle());
    return MenuItemSprite::create(makeFace(), pressed, std::move(action));
}

Ref<HUDButton> captionedButton(std::string_view text, Callback action, std::string_view picture,
                               std::string_view overlay)
{
    auto button = HUDButton::create(std::move(action), picture, overlay);
    button->setCentredText(text);
    return button;
}

Ref<Sprite> cataloguePicture(const Value& description)
{
    // The frame cache is asked first, so a name without a loaded frame also falls back to the hat.
    const std::string& image = description["image"].text();
    return Sprite::create(frameCache().has(image) ? image : "bld-hat.png");
}

Ref<Sprite> buildingPicture(const Ref<BuildingModel>& building)
{
    // A building may have no view, or one of another type. Both give the empty sprite, so callers
    // can add the result without a null test.
    const auto view = building ? as<BuildingView>(building->getView()) : nullptr;
    return view ? Sprite::create(view->getBuildingSpriteName()) : Sprite::create(SpriteFrame{});
}

void addPictureWindow(Node& parent, Point centre, const Ref<Node>& picture)
{
    constexpr std::string_view Window = "ui-residents-popup-imagewin.png";
    // The depths set the layering whatever the order of adding: window 1, picture 2, shine 3.
    // Without a picture, the window and its shine still appear.
    const auto window = parent.add(Sprite::create(Window), centre, 1);
    parent.add(Sprite::create("ui-residents-popup-imagewin-shine.png"), centre, 3);
    if (!picture)
        return;
    const auto stencil = Sprite::create(Window);
    // The picture is fitted to 95% of the window but shows through 93% of it. In a window 100
    // points wide, a picture that fills its 95 loses a point at either side, and its edge stays
    // hidden behind the frame.
    stencil->setScale(0.93f);
    GameUtils::resizeNodeToFitFrame(window->getContentSize() * 0.95f, picture);
    parent.add(ClippingNode::create(stencil, 0), centre, 2)->add(picture);
}

Ref<Sprite> addPortraitDial(Node& parent, Point top, const Ref<Node>& figure, Point figureOffset)
{
    constexpr std::string_view Face = "ui-stock-dial-complete-color.png";
    auto dial = parent.add(Sprite::create("ui-stock-dial-complete.png"), top, Anchor::Top);
    const auto face = parent.add(Sprite::create(Face), top, Anchor::Top);
    dial->setScale(0.9f);
    face->setScale(0.9f);
    if (!figure)
        return dial;

    // The clipping node stands at the parent's origin, so stencil and figure both use the parent's
    // coordinates. The centre is read from the face's bounding box after scaling; taken earlier,
    // it would be too low, as the face hangs from its top.
    const auto stencil = Sprite::create(Face);
    stencil->setPosition(face->getBoundingBox().centre());
    stencil->setScale(0.88f);
    // For a dial of 100 by 100 at `top` (0, 0), the corner is (50, -100), although the dial is
    // drawn at 0.9 of that size.
    const Point corner = top + Point{dial->width() / 2, -dial->height()};
    parent.add(ClippingNode::create(stencil, 0))->add(figure, corner + figureOffset, Anchor::Centre);
    // This replaces whatever scale the figure came with.
    figure->setScale(-2, 2);
    return dial;
}

void addDuration(Node& parent, double seconds, Point centre, Point textOffset)
{
    const auto clock = Sprite::create(SmallClock);
    const auto time = popupText(GameUtils::FormattedTimeLong(clampToInt(seconds)));
    // Half the joint width lies left of `centre`: a clock of 20 and a text of 60 start 40 points
    // before it. `textOffset` is not counted, so the default gap moves the text 5 points further
    // right.
    parent.add(clock, centre - Point{(clock->width() + time->width()) / 2, 0}, Anchor::Left);
    parent.add(time, clock->right() + textOffset, Anchor::Left);
}

Ref<WorkerModel> workerAt(const std::vector<std::string>& keys, int index)
{
    // An index at or past the end, as for an unfilled job, gives null. The index must not be
    // negative, as that is not tested.
    return index < std::ssize(keys) ? CharacterMasterController::sharedController().getWorkerForKey(keys[index])
                                    : nullptr;
}

Ref<AnimationNode> workerFigure(const Ref<WorkerModel>& worker, float scale, std::string_view animation)
{
    auto figure = WorkerFactory::getAnimNodeForWorker(worker, FigureScale);
    // The height takes the absolute value so that a mirrored figure stays upright: -0.5 becomes
    // (-0.5, 0.5).
    figure->setScale(scale, std::abs(scale));
    figure->playAnimation(animation);
    return figure;
}

std::string_view randomGreeting()
{
    static constexpr std::array Animations{"breathing", "waving-1", "waving-2", "waving-exagerated"};
    return randomOf(Animations);
}

std::string workplaceName(const WorkerModel& worker)
{
    return BuildingFactory::defaultFactory().getBuildingInfo(worker.getBusinessKey())["name"].text();
}

Ref<Sprite> dreamJobPicture(const WorkerModel& worker, Size frame)
{
    auto picture = BuildingFactory::defaultFactory().getNodeForBuilding(worker.getDreamJob());
    // An empty sprite stands in for a missing picture, so the steps below and the callers always
    // have a node.
    if (!picture)
        picture = Sprite::create(SpriteFrame{});
    GameUtils::resizeNodeToFitFrame(frame, picture);
    if (!worker.getHasDreamJob())
        picture->setShader(Shaders::Greyscale);
    return picture;
}

void addSkillLine(Node& row, const WorkerModel& worker, Point left)
{
    addCaptioned(row, "Skill:", std::to_string(worker.getProductivity()), left, 40);
}

void addJobLine(Node& row, const WorkerModel& worker, Point left)
{
    if (worker.isEmployed())
        addCaptioned(row, "Works at:", workplaceName(worker), left, 125);
    else
        row.add(bodyText("Unemployed", 14, {241, 0, 0}), left, Anchor::Left);
}

void addDreamJobTray(Node& row, const WorkerModel& worker, Point top)
{
    const auto tray = row.add(Sprite::create("ui-business-hire-list-djob-tray.png"), top, Anchor::Top);
    // At 92% of the tray's size, the picture leaves the tray's rim visible.
    row.add(dreamJobPicture(worker, tray->getContentSize() * 0.92f), tray->getBoundingBox().centre());
    // Shares the tray's position and anchor and is added later, so it lies over both tray and
    // picture.
    if (worker.getHasDreamJob())
        row.add(Sprite::create("ui-business-hire-list-djob-matched.png"), top, Anchor::Top);
    row.add(bodyText("Dream Job", 14), tray->bottom() + Point{0, 1}, Anchor::Top);
}

} // namespace aror
