#pragma once

#include "Prelude.h"

// A worker's appearance is a dictionary of small numbers, saved as it is. This draws one, and says how the "workers"
// skeleton is dressed for it.
namespace aror::WorkerLooks {

// Skin tones run from 1, the darkest, to 4.
Value invent(bool male, int skinTone);

std::string_view skinOf(const Value& appearance);
// Attachment names by slot. A name that the skeleton lacks, such as that of glasses 0, leaves its slot empty.
Value attachmentsOf(const Value& appearance);

} // namespace aror::WorkerLooks
