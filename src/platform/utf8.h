#pragma once
// UTF-8 text to Unicode code points.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Calls visit(c) for each code point of the text in order; malformed bytes are skipped.
// Nothing is allocated, so text measured or drawn every frame costs no heap traffic.
template <typename Visit>
void forEachCodePoint(std::string_view text, Visit&& visit) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            c = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            c = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            c = lead & 0x07;
            minimum = 0x10000;
        } else {
            ++i;  // a stray continuation byte or an invalid lead byte
            continue;
        }
        std::size_t j = i + 1;
        bool complete = true;
        for (int k = 0; k < extra; ++k, ++j) {
            if (j >= text.size() || (static_cast<unsigned char>(text[j]) & 0xC0) != 0x80) {
                complete = false;
                break;
            }
            c = (c << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
        }
        if (!complete) {
            ++i;
            continue;
        }
        i = j;
        bool surrogate = c >= 0xD800 && c <= 0xDFFF;
        if (c >= minimum && c <= 0x10FFFF && !surrogate) visit(c);
    }
}

// The code points of the text; malformed bytes are skipped.
std::u32string decodeUtf8(std::string_view text);

}  // namespace platform
