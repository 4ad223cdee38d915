#pragma once

#include "Prelude.h"

namespace aror {

// What the panels do to homes and jobs. Everything goes by keys, because a prompt outlives the row that opened it, and
// does nothing when its subject has gone. Each change refreshes the open popups.
namespace Staffing {

// The most workers that a business employs.
inline constexpr int JobsPerBusiness = 3;
inline constexpr int RoomPriceInGems = 1;

// The character services refuse, with alerts of their own, to hire the employed and to let go of the busy.
void hire(const std::string& workerKey, const std::string& businessKey);
void fire(const std::string& workerKey);
void evict(const std::string& workerKey);

// These two ask first.
void confirmFire(const std::string& workerKey, const std::string& businessKey);
void confirmEvict(const std::string& workerKey);

// Whether the business's region has a worker who does not work there yet.
bool hasCandidates(const std::string& businessKey);

enum class RentResult { Rented, NoRoom, NoGems };

// Pays for a new resident, if there is a room for one. Short of gems, it offers the store.
RentResult rentRoomForGem(const std::string& residenceKey);

} // namespace Staffing

} // namespace aror
