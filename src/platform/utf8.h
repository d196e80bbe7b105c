#pragma once
// UTF-8 text to Unicode code points.
#include <string>
#include <string_view>

namespace platform {

// The code points of the text; malformed bytes are skipped.
std::u32string decodeUtf8(std::string_view text);

}  // namespace platform
