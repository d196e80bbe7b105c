// Feeds the headless driver's input-script and replay readers arbitrary text, and the words of
// the first line's comment (after '#', which both readers skip) to the command line reader, so
// that one input can be a replay and the command line that runs it. What they accept must write back to text that
// reads as the same events and replay, and every stage they accept must be one of the stages
// the driver runs; what they refuse must be an InputError with a message, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "session/driver_input.h"
#include "session/driver_options.h"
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

// 1a, 2a .. 15c or the tutorial, and named back as itself.
void checkStage(driver::StageId stage) {
    const bool tutorial = stage == driver::kTutorialStage;
    const bool levelOne = stage.level == 1 && stage.sublevel == 0;
    const bool later = stage.level >= 2 && stage.level <= 15 && stage.sublevel >= 0 && stage.sublevel <= 2;
    check(tutorial || levelOne || later);
    check(driver::stageFromName(driver::stageName(stage)) == stage);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    readChecked([&] {
        auto events = driver::parseInputScript(text, "fuzz");
        check(driver::parseInputScript(driver::formatInputScript(events), "again") == events);
    });
    std::optional<driver::Replay> replay;
    readChecked([&] {
        replay = driver::parseReplay(text, "fuzz");
        checkStage(replay->stage);
        check(driver::parseReplay(driver::formatReplay(*replay), "again") == *replay);
    });
    readChecked([&] {
        const std::string_view first = text.substr(0, text.find('\n'));
        const std::size_t comment = first.find('#');
        if (comment == std::string_view::npos) return;
        const auto words = driver::lineWords(first.substr(comment + 1));
        driver::Options options = driver::parseOptions(words);
        if (options.stageGiven) checkStage(options.stage);
        if (replay && !options.replayPath.empty()) {
            driver::takeReplayRun(options, *replay);
            check(options.stage == replay->stage && options.ticks == replay->ticks);
        }
    });
    return 0;
}
