#pragma once

// The HUD's two arrows, while the player drives a vehicle.
namespace aror::DriveButtons {

enum class Side { Left, Right };

void press(Side side);
void releaseBoth();
// Makes one arrow pulse, unless either is moving already.
void suggest(Side side);

} // namespace aror::DriveButtons
