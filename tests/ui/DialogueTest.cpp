/*
 * Steps through both kinds of dialogue by touch and checks the portrait, the text shown so far and
 * the callback at the end.
 */
#include "UiTest.h"

#include "map/AnimationNode.h"
#include "ui/DialogueOverlay.h"
#include "ui/TopBar.h"

namespace aror {
namespace {

using DialogueScreenTest = UiTest;

TEST_F(DialogueScreenTest, ASpeakerKeepsSideAndMirroringUntilAnotherSpeaks)
{
    const auto dialog = say({line("a"), line("b", RecordId::Rival), line("c", RecordId::Rival), line("d"),
                             line("no|body~ knows", "stranger")});
    for (const bool left : {true, false, false, false}) {
        EXPECT_EQ(dialog->getPortrait()->getX() < 0, left);
        EXPECT_EQ(dialog->getPortrait()->getScaleX() > 0, left);
        touch({5, 5});
    }
    // The bar has become a line break, and nothing from the tilde on may be in the label, as
    // reads() compares whole texts.
    EXPECT_TRUE(reads("no\nbody"));
}

TEST_F(DialogueScreenTest, ATouchCompletesTheLineThenAdvancesAndTheHudReturns)
{
    int ends = 0;
    const auto overlay = DialogueOverlay::create(Value::array({line("Café au lait"), line("")}), [&] { ++ends; });
    hud().add(overlay, DialogueOverlay::ZOrder)->show();
    hud().hideHUD();
    // Four frames reveal four letters, and the accented one counts as one although it takes two
    // bytes in UTF-8.
    for (int frame = 0; frame < 4; ++frame)
        director().step(1.0 / 60);
    EXPECT_TRUE(reads("Café"));
    touch({5, 5});
    EXPECT_TRUE(reads("Café au lait"));

    // The first touch moves on to the empty line and the second ends the dialogue.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ends, 0);
        touch({5, 5});
        pass(0.4);
    }
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(overlay->getParent());
    EXPECT_EQ(hud().getTopBar().getY(), 0);
}

} // namespace
} // namespace aror
