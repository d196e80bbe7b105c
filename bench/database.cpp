// What the menu does after every run and the display toggle does on every reopening of the
// graphics: save the settings row and the level progress, then read the settings back.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "app/database_connection.h"
#include "app/level_data.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/settings_store.h"

namespace {

// loadSettings prints three lines; keep them out of the report.
class QuietStdout {
public:
    QuietStdout() {
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    ~QuietStdout() {
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

void BM_SaveSettingsSaveLevelDataLoadSettings(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "blorptide-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    openSettingsFile(dir + "/ZK3D.dtb");
    resetLevelProfiles();
    loadLevelData();
    {
        QuietStdout quiet;
        loadSettings();
    }
    currentModeWidth = screenwidth;
    currentModeHeight = screenheight;
    currentModeDepth = screendepth;

    std::int64_t run = 0;
    {
        QuietStdout quiet;
        for (auto _ : state) {
            ++run;
            hours = static_cast<int>(run);
            levelProfiles[run % kProfileLevels][run % kProfileVariants].score = run;
            saveSettings();
            saveLevelData();
            loadSettings();
        }
    }
    settingsDb.reset();
    std::filesystem::remove_all(dir);
}

BENCHMARK(BM_SaveSettingsSaveLevelDataLoadSettings)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
