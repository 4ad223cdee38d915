#pragma once

#include <string>
#include <string_view>

namespace aror {

// What is seen of the first `typed` characters of a spoken text: "|" breaks the line and "~" ends it.
std::string visibleText(std::u32string_view text, std::size_t typed = std::u32string_view::npos);

} // namespace aror
