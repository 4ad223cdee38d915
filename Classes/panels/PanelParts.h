#pragma once

#include "missions/Whereabouts.h"
#include "ui/HUDButton.h"
#include "ui/Style.h"

namespace aror {

class AnimationNode;
class BuildingModel;
class GameObjectView;
class WorkerModel;

// The pieces that many panels and rows are made of.

// Switches to the view's region if another is on screen, and glides to the view.
void bringIntoView(const Ref<GameObjectView>& view);
// How much of a wait is over, from 0 to 1. A wait of no length is over.
float fractionDone(double total, double left);

// Buttons

// The buttons of most list rows: a picture with a text on it.
Ref<MenuItemSprite> textButton(std::string_view text, Callback action, std::string_view picture = Picture::GreenButton,
                               std::string_view font = Fonts::Subtitle);
// A HUD button with its text centred.
Ref<HUDButton> captionedButton(std::string_view text, Callback action, std::string_view picture,
                               std::string_view overlay = "ui-disable-button-1.png");

// Pictures

inline constexpr std::string_view SmallCoin = "ui-stock-popup-icon-coin.png";
inline constexpr std::string_view SmallClock = "ui-stock-popup-icon-clock.png";

// The picture that a record of the building catalogue names, or a hard hat.
Ref<Sprite> cataloguePicture(const Value& description);
// The building as it looks on the map; an empty sprite for none.
Ref<Sprite> buildingPicture(const Ref<BuildingModel>& building);
// The framed window of a row, with the picture (if there is one) fitted and clipped into it.
void addPictureWindow(Node& parent, Point centre, const Ref<Node>& picture);
// A round dial that hangs from `top` and shows a figure's head and shoulders, mirrored at double size. The figure
// stands at `figureOffset` from the dial's unscaled lower right corner. Answers the dial.
Ref<Sprite> addPortraitDial(Node& parent, Point top, const Ref<Node>& figure, Point figureOffset);
// A clock and a time, side by side around `centre`. The text stands `textOffset` from the clock's right side.
void addDuration(Node& parent, double seconds, Point centre, Point textOffset = {5, 0});

// Workers

// The worker at that place in a building's list; null beyond its end.
Ref<WorkerModel> workerAt(const std::vector<std::string>& keys, int index);
// Loops the animation. A negative scale mirrors the figure.
Ref<AnimationNode> workerFigure(const Ref<WorkerModel>& worker, float scale, std::string_view animation = "breathing");
// Breathing or one of the ways to wave.
std::string_view randomGreeting();
// The name of the business that employs the worker.
std::string workplaceName(const WorkerModel& worker);
// The business that the worker dreams of, fitted into `frame`. It is grey until the dream has come true.
Ref<Sprite> dreamJobPicture(const WorkerModel& worker, Size frame);

// For the cream rows. "Skill: 5" and "Works at: ..." (or "Unemployed") start at `left`; the dream job hangs from `top`.
void addSkillLine(Node& row, const WorkerModel& worker, Point left);
void addJobLine(Node& row, const WorkerModel& worker, Point left);
void addDreamJobTray(Node& row, const WorkerModel& worker, Point top);

} // namespace aror
