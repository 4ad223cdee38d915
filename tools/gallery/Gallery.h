#pragma once

#include "Session.h"

namespace aror {

class UIOverlay;

// One picture of the gallery.
struct Exhibit {
    // Names the picture's file.
    std::string name;
    // Sets the scene and answers the popup to show; null if it has put something on screen by itself.
    std::function<Ref<UIOverlay>()> open;
    // Lines of a play script, for what must be tapped or waited for. They start once the popup has grown.
    std::string script = {};
};

// The exhibits of one folder of the game. They are shown in order in one run of the game, from one saved game of
// tests/fixtures, so what one changes is still so for the next. Making a hall adds it to the gallery:
//     const Hall hall("store", "full-city.json", {{"gifts", GiftsPopup::create}});
struct Hall {
    Hall(std::string name, std::string fixture, std::vector<Exhibit> exhibits);
    static std::vector<const Hall*>& all();

    std::string name;
    std::string fixture;
    std::vector<Exhibit> exhibits;
};

// Launches the game, and writes the hall's pictures and their contact sheet into the folder. Answers false, having
// said why, when an exhibit does not open, an asset is missing, or a button that looks ready can't be pressed.
bool visit(Session& session, const Hall& hall, const std::filesystem::path& folder);

} // namespace aror
