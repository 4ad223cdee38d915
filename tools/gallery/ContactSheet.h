#pragma once

#include "Prelude.h"
#include "engine/render/Image.h"

namespace aror {

// Pictures of one size, at half that size, three to a row.
Image contactSheet(const std::vector<Image>& pictures);

} // namespace aror
