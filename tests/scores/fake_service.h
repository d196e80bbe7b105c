#pragma once
// The score client's side of the local HTTPS fake (fake_score_service.py, started by CTest
// before the score tests): points the service settings at it, keeps the time-outs short and
// reads back the requests it recorded. The account user name picks the fake's answer: its
// mode ("ok", "slow", "e404", "e500", "badxml", "drop", ...), a "-" and a name of the test's own,
// so tests running side by side keep their records apart.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "scores/service_settings.h"

namespace fakeservice {

inline std::string folder() { return std::string(BLORPTIDE_BUILD_DIR) + "/fake_score_service"; }
inline std::string caFile() { return folder() + "/ca.crt"; }
inline std::string otherCaFile() { return folder() + "/other-ca.crt"; }

inline std::string port() {
    std::ifstream in(folder() + "/port");
    std::string value;
    in >> value;
    return value;
}

// One recorded request.
struct Request {
    std::string method, target, body;
    bool authorization = false;
};

// The value of a JSON string field of one record line.
inline std::string field(const std::string& line, const std::string& name) {
    const std::string key = "\"" + name + "\": \"";
    std::size_t at = line.find(key);
    if (at == std::string::npos) return {};
    std::string value;
    for (at += key.size(); at < line.size() && line[at] != '"'; ++at) {
        if (line[at] == '\\' && at + 1 < line.size()) ++at;
        value += line[at];
    }
    return value;
}

// The requests the fake saw from this account user, oldest first.
inline std::vector<Request> recorded(const std::string& user) {
    std::vector<Request> requests;
    std::ifstream in(folder() + "/records/" + user + ".jsonl");
    for (std::string line; std::getline(in, line);) {
        requests.push_back({field(line, "method"), field(line, "target"), field(line, "body"),
                            line.find("\"authorization\": true") != std::string::npos});
    }
    return requests;
}

// A test-unique account name for a mode: "<mode>-<test name>".
inline std::string user(const std::string& mode) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return mode + "-" + name;
}

// Points the settings at the fake (skips the test when CTest did not start it).
inline void use() {
    resetScoreServiceSettings();
    if (port().empty()) GTEST_SKIP() << "the fake score service is not running (run the tests through ctest)";
    scoreServiceHost = "127.0.0.1:" + port();
    scoreServiceConnectTimeoutMs = 2000;
    scoreServiceTransferTimeoutMs = 1200;
    playerpassword = "player-secret";
    readerpassword = "reader-secret";
    writerpassword = "writer-secret";
}

}  // namespace fakeservice
