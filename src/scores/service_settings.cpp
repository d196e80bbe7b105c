/*
 * Holds the score-service host, the account names and passwords, and the transfer limits as
 * globals. They start empty or at their default numbers and are filled from the environment on
 * load.
 */
#include "scores/service_settings.h"

#include <cstdlib>

std::string scoreServiceHost;
std::string readeruser;
std::string readerpassword;
std::string writeruser;
std::string writerpassword;
std::string playerpassword;

long scoreServiceConnectTimeoutMs = 10000;
long scoreServiceTransferTimeoutMs = 20000;
// 1 << 20 is 1048576 bytes, the most reply text kept.
std::size_t scoreServiceReplyCap = 1 << 20;

namespace {

std::string fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable gives an empty string, so a later load clears a setting whose variable was
    // removed.
    return value != nullptr ? std::string(value) : std::string();
}

}  // namespace

void loadScoreServiceSettings() {
    scoreServiceHost = fromEnvironment("BLORPTIDE_SCORE_HOST");
    readeruser = fromEnvironment("BLORPTIDE_SCORE_READER_USER");
    readerpassword = fromEnvironment("BLORPTIDE_SCORE_READER_PASSWORD");
    writeruser = fromEnvironment("BLORPTIDE_SCORE_WRITER_USER");
    writerpassword = fromEnvironment("BLORPTIDE_SCORE_WRITER_PASSWORD");
    playerpassword = fromEnvironment("BLORPTIDE_SCORE_PLAYER_PASSWORD");
}

void resetScoreServiceSettings() {
    scoreServiceHost.clear();
    readeruser.clear();
    readerpassword.clear();
    writeruser.clear();
    writerpassword.clear();
    playerpassword.clear();
    // These are the same numbers as the definitions, so a test that changed the limits leaves
    // defaults for the next test.
    scoreServiceConnectTimeoutMs = 10000;
    scoreServiceTransferTimeoutMs = 20000;
    scoreServiceReplyCap = 1 << 20;
}
