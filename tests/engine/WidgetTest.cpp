/*
 * Plays touches on menus, scroll views and tables, and checks what they activate and where their
 * content comes to rest. Touches go through the dispatcher, so priorities, visibility and clipping
 * decide who gets them, and a drag lets frames pass so that its speed counts. Callbacks note
 * words, which are then compared in order. Scroll views get their widget with the fixture, while
 * table tests call build() with the parent and priority they need.
 */
#include "EngineTest.h"

namespace engine {
namespace {

Ref<Node> square()
{
    return ColorLayer::create(Color::White, {20, 20});
}

Ref<MenuItemSprite> button(Callback callback = {})
{
    return MenuItemSprite::create(square(), square(), std::move(callback));
}

class WidgetTest : public EngineTest {
protected:
    // Ten moves, a frame apart. Resting before the release leaves no fling.
    void drag(Point from, Point to, double rest = 0.5)
    {
        finger.began(from);
        for (int step = 1; step <= 10; ++step) {
            finger.moved(from + (to - from) * (static_cast<float>(step) / 10));
            wait();
        }
        wait(rest);
        finger.ended(to);
    }

    TouchDispatcher& finger = touchDispatcher();
};

using MenuTest = WidgetTest;

TEST_F(MenuTest, AReleaseActivatesTheItemUnderTheFinger)
{
    const auto left = button(note("left")), right = button(note("right"));
    // Two buttons 20 wide with a gap of 10 take 50 points, so their centres lie 15 to either side
    // of the middle, at 35 and 65.
    scene->add(Menu::create({left, right}))->alignItemsHorizontally(10);
    EXPECT_EQ(right->getWorldPosition(), (Point{65, 50}));
    replaceFile(folder / "click.ogg", "");
    // The file on disk is click.ogg, so the sound has to be found although this name ends in .caf.
    right->setClickSound("click.caf");
    audio().onEffectPlayed = [&](std::string_view) { note("click")(); };
    scene->observe(MenuItemActivated,
                   [&](const Notification& posted) { note(posted.object == right.get() ? "post" : "?")(); });

    finger.began({35, 50});
    EXPECT_TRUE(left->getSelectedImage()->isVisible() && !left->getNormalImage()->isVisible());
    finger.moved({65, 50});
    finger.ended({65, 50});
    EXPECT_EQ(noted(), "click right post");
    EXPECT_FALSE(left->isSelected() || right->isSelected());

    drag({35, 50}, {35, 90});
    finger.began({35, 50});
    finger.cancelled();
    EXPECT_EQ(noted(), "");
}

TEST_F(MenuTest, AHiddenOrDisabledButtonLetsTheTouchThrough)
{
    // The parent is given no size, so clipping to its bounds leaves nothing of the button to
    // touch. Hindered menus stay in the scene, and later rounds must still reach through them.
    const std::function<void(Menu&, MenuItem&)> hindrances[] = {
        [](Menu& menu, MenuItem&) { menu.getParent()->setVisible(false); },
        [](Menu& menu, MenuItem&) { menu.getParent()->setClipsToBounds(true); },
        [](Menu& menu, MenuItem&) { menu.setEnabled(false); },
        [](Menu&, MenuItem& item) { item.setVisible(false); },
        [](Menu&, MenuItem& item) { item.setEnabled(false); },
    };
    scene->add(Menu::create({button(note("below"))}, 0));
    for (const auto& hinder : hindrances) {
        const auto item = button(note("above"));
        const auto menu = scene->add(Node::create())->add(Menu::create({item}));
        tap({50, 50});
        hinder(*menu, *item);
        tap({50, 50});
        EXPECT_EQ(noted(), "above below");
    }
}

TEST_F(MenuTest, AButtonMayHoldAMenuAndTearEverythingDown)
{
    const auto outer = button(note("outer"));
    scene->add(Menu::create({outer}));
    // The outer button spans 40 to 60, so the inner one lies around {90, 50}, outside it, and must
    // still be found. Its callback removes the menus that are handling the touch.
    outer->add(Menu::create({button([&] { scene->removeAllChildren(); })}), {50, 10});
    tap({90, 50});
    EXPECT_TRUE(scene->getChildren().empty());
    EXPECT_EQ(noted(), "");
}

TEST_F(MenuTest, ImagesAreReplacedAndFadeWithTheirItem)
{
    const auto shared = square();
    const auto item = MenuItemSprite::create(shared, shared);
    // One node served as both images, so replacing the selected one must not take the normal one
    // away.
    item->setSelectedImage(square());
    item->setDisabledImage(square());
    item->setDisabledImage(square());
    EXPECT_EQ(item->getChildren().size(), 3U);
    scene->add(Menu::create({item}));
    item->setOpacity(100);
    const auto& corners = director().draw().getVertices();
    ASSERT_EQ(corners.size(), 4U);
    EXPECT_EQ(corners[0].color.a, 100);
}

TEST_F(MenuTest, AToggleMovesOnBeforeItsCallback)
{
    const auto toggle = MenuItemToggle::create({button(), button()});
    toggle->setCallback([&] { note(std::to_string(toggle->getSelectedIndex()))(); });
    scene->add(Menu::create({toggle}));
    for (int press = 0; press < 3; ++press)
        tap({50, 50});
    EXPECT_EQ(noted(), "1 0 1");
}

class ScrollViewTest : public WidgetTest {
protected:
    ScrollViewTest() { view->setScrollSize({1000, 100}); }
    float offset() const { return view->getOffset().x; }

    // Created while the fixture is constructed, so the scene must exist before SetUp() runs.
    Ref<ScrollView> view = scene->add(ScrollView::create({100, 100}, Direction::Horizontal));
};

TEST_F(ScrollViewTest, TheContentFollowsADragAndCoastsAfterAFling)
{
    view->onScrollStarted = note("started");
    view->onScrollEnded = note("ended");
    // Four points are too few to start a scroll.
    drag({50, 50}, {46, 50});
    EXPECT_EQ(noted(), "");
    drag({90, 50}, {10, 20});
    wait(1);
    EXPECT_NEAR(offset(), -80, 0.1);
    EXPECT_EQ(view->getOffset().y, 0);
    EXPECT_EQ(noted(), "started ended");

    // The finger takes the content from -80 to about -160, and what goes beyond comes from the
    // fling.
    drag({90, 50}, {10, 50}, 0);
    wait(0.25);
    const float coasted = offset();
    EXPECT_LT(coasted, -200);
    tap({50, 50});
    wait(1);
    EXPECT_EQ(offset(), coasted) << "a tap catches the fling";
}

TEST_F(ScrollViewTest, ContentPulledPastItsEndSpringsBack)
{
    for (const int length : {1000, 30}) {
        view->setScrollSize({length, 100});
        drag({10, 50}, {90, 50}, 0);
        // The finger moves 80 points, but content pulled past its end follows by less. Content
        // shorter than the view behaves the same.
        EXPECT_THAT(offset(), testing::AllOf(testing::Gt(10), testing::Lt(50)));
        wait(1);
        EXPECT_EQ(offset(), 0);
    }
    view->setBounces(false);
    drag({10, 50}, {90, 50}, 0);
    EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollViewTest, EachGlideReplacesTheLastEvenWhenAskedEveryFrame)
{
    view->animateOffset({-900, 0}, 5);
    for (int frame = 0; frame < 60; ++frame) {
        view->animateOffset({-200, 0});
        wait();
    }
    EXPECT_NEAR(offset(), -200, 1);
    // Longer than the 5 seconds of the first glide, which would pull the content on towards -900
    // if it were still running.
    wait(6);
    EXPECT_EQ(offset(), -200);
}

TEST_F(ScrollViewTest, WithItsTouchesOffOnlyItsOwnerMovesIt)
{
    view->setTouchEnabled(false);
    drag({90, 50}, {10, 50});
    EXPECT_EQ(offset(), 0);
    view->onTouchBegan({{90, 50}, {90, 50}, {90, 50}});
    // The first point is where the finger is now, so the content moves by 60 - 90 = -30.
    view->onTouchMoved({{60, 50}, {90, 50}, {90, 50}});
    EXPECT_EQ(offset(), -30);
}

// A table over the lower 60 points of the screen. Each row has a button at its left.
class TableViewTest : public WidgetTest {
protected:
    void build(Node& parent, int priority, float rowHeight = 20)
    {
        const auto cellForRow = [this](int) {
            auto cell = table->dequeueCell<TableViewCell>();
            if (cell)
                return cell;
            ++cellsBuilt;
            cell = std::make_shared<TableViewCell>();
            // The callback holds a bare pointer, because a reference would make the cell own
            // itself in a circle. It asks for the row when pressed, as the cell may serve another
            // row by then.
            cell->add(Menu::create({button([this, own = cell.get()] { press(own->getRow()); })}), {10, 10});
            return cell;
        };
        table =
            parent.add(TableView::create({100, 60}, {{100, rowHeight}, [this] { return rows; }, cellForRow}, priority));
        table->onRowTapped = [this](int row) { note(fmt::format("row{}", row))(); };
        table->reloadData();
    }

    std::function<void(int)> press = [this](int row) { note(fmt::format("button{}", row))(); };
    Ref<TableView> table;
    int rows = 100;
    int cellsBuilt = 0;
};

TEST_F(TableViewTest, RowsRunTopDownAndTheirCellsAreReused)
{
    build(*scene, 0, 20.3f);
    for (int row = 0; row < 97; ++row) {
        // Three rows of 20.3 cover the 60 points, and the top one starts at 60 - 20.3 = 39.7.
        table->scrollToRow(row);
        ASSERT_NEAR(table->cellAtRow(row)->getWorldPosition().y, 39.7, 0.01);
        ASSERT_EQ(table->getContainer()->getChildren().size(), 3U);
    }
    EXPECT_EQ(cellsBuilt, 3);

    rows = 1;
    table->reloadData();
    EXPECT_NEAR(table->cellAtRow(0)->getWorldPosition().y, 39.7, 0.01);
    rows = 0;
    table->reloadData();
    drag({50, 10}, {50, 50});
    tap({50, 50});
    EXPECT_TRUE(table->getContainer()->getChildren().empty());
    EXPECT_EQ(noted(), "");
}

TEST_F(TableViewTest, AButtonWinsATapAndTheTableADragWhicheverIsAskedFirst)
{
    for (const int priority : {Menu::DefaultPriority - 1, Menu::DefaultPriority + 1}) {
        SCOPED_TRACE(priority);
        scene->removeAllChildren();
        build(*scene, priority);
        tap({10, 50});
        tap({60, 30});
        EXPECT_EQ(noted(), "button0 row1");

        // Starts on a button but scrolls by 90 without pressing it. Row 4 then spans 60 - 5 * 20 +
        // 90 = 50 to 70 while the table ends at 60, so the tap at 65 hits nothing.
        drag({10, 5}, {10, 95});
        tap({10, 65});
        tap({10, 55});
        EXPECT_EQ(noted(), "button4") << "the upper half of this button is cut off";
    }
}

TEST_F(TableViewTest, ARowsButtonMayReloadTheTable)
{
    build(*scene, 0);
    table->scrollToRow(97);
    press = [this](int row) {
        --rows;
        // Reloads while the cell's own button is still in its callback. With one row fewer the
        // table has to scroll back, which puts row 98 under the second tap.
        table->reloadData();
        note(std::to_string(row))();
    };
    tap({10, 10});
    tap({10, 10});
    EXPECT_EQ(noted(), "99 98");
}

TEST_F(TableViewTest, InsideAScrollViewEachTakesTheDragsOfItsDirection)
{
    const auto outer = scene->add(ScrollView::create({100, 100}, Direction::Horizontal, 1));
    outer->setScrollSize({500, 100});
    build(*outer, 0);
    // Starts and ends over the button of row 0, which still must not fire after a sideways drag.
    drag({15, 50}, {5, 50});
    drag({80, 50}, {40, 50});
    EXPECT_LT(outer->getOffset().x, -30);
    EXPECT_TRUE(table->cellAtRow(0));
    const Point scrolled = outer->getOffset();
    // Lifts row 0 from 40 to 90, past the table's top at 60, so its cell is gone.
    drag({20, 5}, {20, 55});
    EXPECT_FALSE(table->cellAtRow(0));
    EXPECT_EQ(outer->getOffset(), scrolled);
    EXPECT_EQ(noted(), "");
}

} // namespace
} // namespace engine
