/*
 * Builds the posted scores XML from numbers alone, each written by std::to_string, so no attribute
 * value needs escaping.
 */
#include "scores/score_body.h"

std::string scoresBody(const std::vector<ScoreLine>& lines) {
    if (lines.empty()) return {};
    std::string body = "<scores>";
    for (const ScoreLine& line : lines) {
        body += "<score score_type=\"" + std::to_string(line.board) + "\" top_high=\"" + std::to_string(line.topHigh) +
                "\" score=\"" + std::to_string(line.score) + "\"/>";
    }
    return body + "</scores>";
}
