#pragma once

#include "core/Events.h"

#include <array>

namespace aror {

// What the player can be asked to do. Each name is a kind of objective and, but for the last two, also a kind of goal
// and the notification that the world posts when it has been done.
inline constexpr std::array kActionTypes{Event::BuildBuilding, Event::StockItem,      Event::SellItem,
                                         Event::RentWorker,    Event::EvictWorker,    Event::HireWorker,
                                         Event::FireWorker,    Event::DoAction,       Event::DropVisitor,
                                         Event::EarnCoins,     Event::MoveTransporter};

// In a goal's or an objective's parameters, this stands for no particular value.
inline constexpr std::string_view AnyValue = "-1";

constexpr bool isSet(std::string_view parameter)
{
    return !parameter.empty() && parameter != AnyValue;
}

} // namespace aror
