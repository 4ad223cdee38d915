/*
 * Checks the question whether to leave the game: it must appear over a paused game that it
 * darkens, take touches ahead of the other listeners, and keep its first answer. Both tests launch
 * a level 2 city, bring the question up through ask(), and then look at the drawn picture, the
 * order of the touch listeners or the answer.
 */
#include "QuitQuestion.h"

#include "core/WorldLayer.h"
#include "support/GameTest.h"

namespace aror {
namespace {

class QuitQuestionTest : public GameTest {
protected:
    // As the window asks it: over the game, gone to the background.
    Ref<QuitQuestion> ask()
    {
        game.enterBackground();
        auto question = director().getRunningScene()->add(QuitQuestion::create());
        question->show();
        return question;
    }

    static int brightness(const Image& picture, int x, int y)
    {
        const Color pixel = picture.at(x, y);
        return pixel.r + pixel.g + pixel.b;
    }
};

TEST_F(QuitQuestionTest, ShowsAtOnceOverTheStilledGameAndDimsIt)
{
    launch(fixture("level-2.json"));
    game.window();
    const Image before = game.picture();
    const auto question = ask();
    EXPECT_TRUE(play(R"(
        expect "Do you want to leave the game?"
        expect "Vavedazaz Aror"
        expect "No"
        expect "Yes")"));
    EXPECT_TRUE(director().isPaused());

    const Image asked = game.picture();
    // Both points lie five pixels from an edge, and each has to lose more than half its
    // brightness. A point that was black before would fail, since 0 is not less than 0.
    for (const auto& [x, y] : {std::pair{5, 5}, {asked.width - 5, asked.height / 2}})
        EXPECT_LT(brightness(asked, x, y), brightness(before, x, y) / 2) << "at " << x << ", " << y;
}

// Its buttons come ahead even of the block that holds the controls during a scene of the story.
TEST_F(QuitQuestionTest, TakesEveryTouchAndAnswersWithTheButtonPressedOnce)
{
    launch(fixture("level-2.json"));
    WorldLayer::sharedWorldLayer().disableControls();
    const auto question = ask();
    const auto listeners = touchDispatcher().getListeners();
    // This has to stop the test if it fails, because the next lines index the first two listeners.
    ASSERT_GE(listeners.size(), 2U);
    EXPECT_EQ(listeners[0]->getParent(), question->getContainer().get()) << "its buttons come first";
    EXPECT_EQ(listeners[1], question) << "it swallows the rest";
    EXPECT_FALSE(question->getAnswer());
    ASSERT_TRUE(play(R"(tap "No")"));
    EXPECT_EQ(question->getAnswer(), false);
    EXPECT_FALSE(question->getParent());
    EXPECT_TRUE(play(R"(expect-no "Do you want to leave the game?")"));
    // The reference keeps the question alive after it has left the scene, so a late answer can
    // still reach it and must not replace the first.
    question->answer(true);
    EXPECT_EQ(question->getAnswer(), false);

    const auto again = ask();
    ASSERT_TRUE(play(R"(tap "Yes")"));
    EXPECT_EQ(again->getAnswer(), true);
    EXPECT_TRUE(play(R"(expect-no "Do you want to leave the game?")"));
}

} // namespace
} // namespace aror
