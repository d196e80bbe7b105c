// Feeds the headless driver's input-script and replay readers arbitrary text. What they accept
// must write back to text that reads as the same events and replay; what they refuse must be
// an InputError with a message, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "session/driver_input.h"
#include "session/driver_replay.h"
#include "session/driver_text.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

template <typename Read>
void readChecked(Read&& read) {
    try {
        read();
    } catch (const driver::InputError& e) {
        check(e.what()[0] != '\0');
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    readChecked([&] {
        auto events = driver::parseInputScript(text, "fuzz");
        check(driver::parseInputScript(driver::formatInputScript(events), "again") == events);
    });
    readChecked([&] {
        driver::Replay replay = driver::parseReplay(text, "fuzz");
        check(driver::parseReplay(driver::formatReplay(replay), "again") == replay);
    });
    return 0;
}
