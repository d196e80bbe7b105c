#pragma once
// The XML body that carries scores to the service: one "score" element per line inside one
// "scores" element, on one line.
#include <cstdint>
#include <string>
#include <vector>

struct ScoreLine {
    int board = 0;
    int topHigh = 0;
    std::int64_t score = 0;
};

// Empty for no lines.
std::string scoresBody(const std::vector<ScoreLine>& lines);
