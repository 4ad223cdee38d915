/*
 * Gives the interface tests a running game and short ways to pass time, touch, read labels and
 * open popups or dialogues. Touches go through the dispatcher at a place on screen, so whatever
 * covers a button can take them first. Probe is a popup whose counters tell what the HUD did with
 * it.
 */
#pragma once

#include "core/RecordIds.h"
#include "support/GameTest.h"
#include "ui/CharacterDialogOverlay.h"
#include "ui/ControlsManager.h"
#include "ui/HUD.h"
#include "ui/Prompts.h"

namespace aror {

// A list popup that counts what happens to it. Each of its rows has a button.
class Probe : public UIOverlay {
public:
    struct Row : UIOverlayCell {
        using UIOverlayCell::menu;
    };

    void init()
    {
        UIOverlay::init(OverlaySize::List);
        setOnClose([this] { ++closes; });
        table = addList<Row>(
            {screenCentre() - Point{150, 120}, {300, 200}}, {300, 57}, [] { return 1; },
            [this](Row& row, int) {
                // The table may hand over a used row, which must be emptied before it gets its
                // button.
                row.reset();
                rowButton = row.menu->add(HUDButton::green("Row", [this] { ++presses; }));
            });
    }

    void refresh() override
    {
        table->reloadData();
        ++refreshes;
    }

    using UIOverlay::scaleOut;

    Ref<TableView> table;
    Ref<HUDButton> rowButton;
    int presses = 0, closes = 0, ends = 0, refreshes = 0;

protected:
    // Counts an end without the close callback too, as when the HUD sweeps popups away.
    void onEnded() override { ++ends; }
};

// A running game above level 1, with nothing open.
class UiTest : public GameTest {
protected:
    void SetUp() override
    {
        launch(fixture("level-5.json"));
        pass(1);
    }

    static HUD& hud() { return HUD::commonHUD(); }
    static std::size_t openPopups() { return hud().getOverLayArray().size(); }

    static void pass(double seconds)
    {
        // Part of a frame counts as a whole one: 0.5 seconds make 30 frames, 0.01 seconds make
        // one.
        for (int frame = 0; frame < seconds * 60; ++frame)
            director().step(1.0 / 60);
    }

    static void touch(Point place)
    {
        touchDispatcher().began(place);
        touchDispatcher().ended(place);
    }

    static void press(const Ref<Node>& button)
    {
        // A failed assertion leaves only this helper; the test itself goes on.
        ASSERT_TRUE(button);
        touch(button->getWorldBox().centre());
    }

    static Ref<Node> control(std::string_view id) { return ControlsManager::defaultManager().findControl(id); }

    static bool reads(std::string_view text)
    {
        bool found = false;
        hud().forEachInTree([&](Node& node) {
            const auto* label = dynamic_cast<Label*>(&node);
            // The whole text must match, and a label that is not showing does not count.
            found |= label && label->isShowing() && label->getText() == text;
        });
        return found;
    }

    template <class Popup>
    static Ref<Popup> open(const Ref<Popup>& popup)
    {
        hud().overlayNeedsDisplay(popup);
        // Lets the popup's opening run before the test touches it.
        pass(0.3);
        return popup;
    }

    static Value line(const char* text, const char* speaker = RecordId::Protagonist)
    {
        return Value::dictionary({{"character", speaker}, {"dialog", text}});
    }

    static Ref<CharacterDialogOverlay> say(Value::Elements lines, Callback onEnd = {})
    {
        auto dialog = CharacterDialogOverlay::create(Value::array(std::move(lines)));
        // Sound and callback are set first, because showDialog() may show the opening line at
        // once.
        dialog->setPlaySound(false);
        dialog->setOnEnd(std::move(onEnd));
        hud().showDialog(dialog);
        return dialog;
    }
};

} // namespace aror
