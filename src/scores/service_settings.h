#pragma once
// Where the score service lives and the accounts it is reached with. The deployment provides
// them through the environment at start-up (loadScoreServiceSettings); nothing here is ever
// printed or logged. With no host every request fails at once.
#include <cstddef>
#include <string>

extern std::string scoreServiceHost;  // host[:port], HTTPS only
extern std::string readeruser;        // account of the board fetches
extern std::string readerpassword;
extern std::string writeruser;        // account that creates players
extern std::string writerpassword;
extern std::string playerpassword;    // the password every player profile uses

// Limits of one transfer: connecting, the whole transfer, and the largest reply kept.
extern long scoreServiceConnectTimeoutMs;
extern long scoreServiceTransferTimeoutMs;
extern std::size_t scoreServiceReplyCap;

// Reads BLORPTIDE_SCORE_HOST, BLORPTIDE_SCORE_READER_USER, BLORPTIDE_SCORE_READER_PASSWORD,
// BLORPTIDE_SCORE_WRITER_USER, BLORPTIDE_SCORE_WRITER_PASSWORD and
// BLORPTIDE_SCORE_PLAYER_PASSWORD; an unset variable leaves its setting empty.
void loadScoreServiceSettings();

// Every value above back to its start value (tests).
void resetScoreServiceSettings();
