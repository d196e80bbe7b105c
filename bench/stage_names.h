#pragma once
// The stages a stage benchmark goes through: every regular stage and the tutorial, in play
// order, or the names listed (blank-separated) in BLORPTIDE_BENCH_STAGES.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> benchStageNames() {
    if (const char* only = std::getenv("BLORPTIDE_BENCH_STAGES")) {
        std::vector<std::string> names;
        std::istringstream in(only);
        for (std::string name; in >> name;) names.push_back(name);
        return names;
    }
    std::vector<std::string> names = {"1a"};
    for (int level = 2; level <= 15; ++level)
        for (const char v : {'a', 'b', 'c'}) names.push_back(std::to_string(level) + v);
    names.emplace_back("tutorial");
    return names;
}
