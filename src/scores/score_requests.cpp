// The score service's requests: each builds its path and body, makes one transfer and reads
// the reply. Form values are escaped; the account goes to the transfer, never into the URL.
#include <string>

#include "app/settings.h"
#include "app/text_numbers.h"
#include "platform/log.h"
#include "scores/reply_reader.h"
#include "scores/score_body.h"
#include "scores/score_service.h"
#include "scores/score_transfer.h"

namespace {

// Credentials go into the request's user and password fields, never into the path.
ServiceRequest request(std::string path, const std::string& user, const std::string& password) {
    ServiceRequest r;
    r.path = std::move(path);
    r.user = user;
    r.password = password;
    return r;
}

// Takes the request by value and returns the changed copy, so callers assign or pass on the
// result.
ServiceRequest withBody(ServiceRequest r, std::string body) {
    r.hasBody = true;
    r.body = std::move(body);
    return r;
}

std::string playerPath(int playerId, const char* what) {
    return "/players/" + std::to_string(playerId) + "/" + what;
}

// "name[]=a&name[]=b" from the numbers in order.
std::string numberList(const char* name, const std::vector<int>& numbers) {
    // Worked case: ("medal_types", {3, 44}) gives "medal_types[]=3&medal_types[]=44"; the numbers
    // come from std::to_string, so nothing needs escaping, and an empty list gives an empty body.
    std::string body;
    for (const int n : numbers) {
        if (!body.empty()) body += '&';
        body += name;
        body += "[]=" + std::to_string(n);
    }
    return body;
}

// The after/before filter of the board fetches.
std::string dateFilter(const std::string& after, const std::string& before) {
    // Each date is escaped; with one date given that parameter alone is returned, and with neither
    // the result is empty, which fetchBoardAroundPlayer tests to decide whether to send a body.
    if (!after.empty()) {
        std::string filter = "after_yyyymmdd=" + formEscape(after);
        if (!before.empty()) filter += "&before_yyyymmdd=" + formEscape(before);
        return filter;
    }
    if (!before.empty()) return "before_yyyymmdd=" + formEscape(before);
    return {};
}

std::string boardPath(int board, int count) {
    // The row count is part of the path, so each board request names how many rows it asks for.
    return "/high-scores/" + std::to_string(board) + "/" + std::to_string(count);
}

// Post results that are sent when accepted: 1 accepted, 0 otherwise. The body (ids only) is
// printed before the transfer.
int postAccepted(std::string& error, const ServiceRequest& r, const std::string& caBundle) {
    platform::printLine(r.body);
    const ServiceReply reply = performServiceRequest(r, caBundle);
    // error is written only on failure; an accepted transfer leaves it as the caller had it.
    if (reply.outcome == TransferOutcome::Accepted) return 1;
    error = reply.error;
    return 0;
}

// A board of at most `count` rows: the service sends no more than asked, and a reply that holds
// more is not read beyond them.
std::vector<scoreRecord> fetchBoard(std::string& error, const ServiceRequest& r, int board, int count,
                                    const std::string& caBundle) {
    // On failure the transfer's error is kept and the board is empty; on success error is left as
    // it was.
    const ServiceReply reply = performServiceRequest(r, caBundle);
    if (reply.outcome != TransferOutcome::Accepted) {
        error = reply.error;
        return {};
    }
    return readBoardReply(reply.body, board, count);
}

ServiceRequest boardRequest(int board, int count, const std::string& user, const std::string& password,
                            const std::string* body) {
    ServiceRequest r = request(boardPath(board, count), user, password);
    // A body, even an empty one, sets hasBody and getWithBody together; a null body leaves a plain
    // request.
    if (body != nullptr) {
        r = withBody(r, *body);
        r.getWithBody = true;
    }
    return r;
}

// The player checks: the reply read by `matches`, which prints what it reads; 1 on a match, -3
// on none or a refusal. Any reply that came is read and printed, whatever its status.
template <typename Matches>
int checkPlayer(std::string& error, const std::string& name, const std::string& password,
                const std::string& caBundle, Matches matches) {
    const ServiceReply reply = performServiceRequest(request("/players", name, password), caBundle);
    // With no transfer handle nothing came back to read, so -2 is returned before any matching.
    if (reply.outcome == TransferOutcome::NoHandle) return -2;
    // The match runs before the switch whenever a status came, so a failed or refused reply is
    // still printed by matches; no status means no reply and no match.
    const bool matched = reply.status != 0 && matches(reply.body);
    switch (reply.outcome) {
        case TransferOutcome::Failed: error = reply.error; return -1;
        case TransferOutcome::Refused: error = reply.error; return -3;
        // Codes: 1 match, -1 transfer failed, -2 no handle, -3 refused or no match.
        default: return matched ? 1 : -3;
    }
}

}  // namespace

int checkProfileConnection(std::string& error, const std::string& name, const std::string& password,
                           const std::string& caBundle, int profileId) {
    return checkPlayer(error, name, password, caBundle, [&](const std::string& reply) {
        platform::printLine(reply);
        // An exact string match: the reply must be the id's decimal text with nothing around it,
        // so a trailing newline fails.
        return reply == std::to_string(profileId);
    });
}

int verifyProfileLogin(std::string& error, const std::string& name, const std::string& password,
                       const std::string& caBundle, int typedId) {
    return checkPlayer(error, name, password, caBundle, [&](const std::string& reply) {
        platform::printLine("checkname string" + reply);
        platform::printLine("checkname string as int" + std::to_string(textToInt(reply)));
        // Requiring typedId above 0 keeps a typed id of 0 or below from ever matching.
        return typedId > 0 && textToInt(reply) == typedId;
    });
}

int createOnlinePlayer(std::string& error, const std::string& name, const std::string& playerPassword,
                       const std::string& caBundle, const std::string& account, const std::string& accountPassword) {
    // Both fields pass through formEscape before they are joined into the form.
    const std::string body = "player[username]=" + formEscape(name) + "&player[password]=" + formEscape(playerPassword);
    // The body carries the new player's password: only the status is printed.
    const ServiceReply reply = performServiceRequest(withBody(request("/players", account, accountPassword), body), caBundle);
    if (reply.status != 0) platform::printLine(std::to_string(reply.status));
    // Outcomes: refused gives -1 with the reply body as the error; any other failure, -2 with the
    // transfer error; an accepted reply holding an XML declaration, -1 with that body; an accepted
    // reply with no readable id, -2.
    if (reply.outcome == TransferOutcome::Refused) {
        error = reply.body;
        return -1;
    }
    if (reply.outcome != TransferOutcome::Accepted) {
        error = reply.error;
        return -2;
    }
    if (reply.body.find("<?xml") != std::string::npos) {
        error = reply.body;
        return -1;
    }
    // readPlayerIdReply gives 0 for anything but a whole number from 1 to INT_MAX, so a positive
    // return is the id read from the reply.
    const int id = readPlayerIdReply(reply.body);
    if (id <= 0) {
        error = "the service answered with no player id";
        return -2;
    }
    return id;
}

int postScore(std::string& error, const std::string& user, const std::string& password, int playerId,
              std::int64_t score, int board, int topHigh, const std::string& caBundle) {
    // A single line makes a one-element scores document; the caller's topHigh travels as given.
    const std::string body = scoresBody({ScoreLine{board, topHigh, score}});
    const ServiceReply reply =
        performServiceRequest(withBody(request(playerPath(playerId, "high-scores"), user, password), body), caBundle);
    if (reply.status != 0) platform::printLine(std::to_string(reply.status));
    // Acceptance alone is not success: the reply must also mention scores, and an accepted reply
    // without it becomes the error text.
    if (reply.outcome == TransferOutcome::Accepted && reply.body.find("scores") != std::string::npos) return 1;
    error = reply.outcome == TransferOutcome::Accepted ? reply.body : reply.error;
    return 0;
}

int postAchievements(std::string& error, const std::string& user, const std::string& password, int playerId,
                     const std::vector<int>& achievementIds, const std::string& caBundle) {
    return postAccepted(error,
                        withBody(request(playerPath(playerId, "achievements"), user, password),
                                 numberList("achievement_types", achievementIds)),
                        caBundle);
}

int postMedals(std::string& error, const std::string& user, const std::string& password, int playerId,
               const std::vector<int>& medalNumbers, const std::string& caBundle) {
    return postAccepted(
        error, withBody(request(playerPath(playerId, "medals"), user, password), numberList("medal_types", medalNumbers)),
        caBundle);
}

int postTags(std::string& error, const std::string& user, const std::string& password, int playerId,
             const std::array<std::string, 4>& tags, const std::string& caBundle) {
    std::string body;
    int sent = 0;
    // The loop starts at 1, so tags[0] is never sent; only non-empty tags 1 to 3 go into the body,
    // each escaped.
    for (std::size_t i = 1; i < tags.size(); ++i) {
        if (tags[i].empty()) {
            platform::printLine("no entered tag");
            continue;
        }
        if (!body.empty()) body += '&';
        body += "tags[]=" + formEscape(tags[i]);
        ++sent;
    }
    // With no non-empty tag no request is made and 0 is returned, the same as a failed transfer.
    if (sent == 0) return 0;
    platform::printLine(body);
    const ServiceReply reply =
        performServiceRequest(withBody(request(playerPath(playerId, "tags"), user, password), body), caBundle);
    if (reply.outcome != TransferOutcome::Accepted) {
        error = reply.error;
        return 0;
    }
    // The reply is compared with the count of tags sent as text, so two tags expect "2". A
    // different reply is put in error, but the transfer was accepted, so 1 is still returned.
    if (reply.body != std::to_string(sent)) error = reply.body.empty() ? "unexpected reply" : reply.body;
    return 1;
}

std::vector<scoreRecord> fetchBoardScores(std::string& error, int board, int count, const std::string& caBundle,
                                          const std::string& user, const std::string& password) {
    return fetchBoard(error, boardRequest(board, count, user, password, nullptr), board, count, caBundle);
}

std::vector<scoreRecord> fetchBoardScoresTagged(std::string& error, const std::string& tag, int board, int count,
                                                const std::string& caBundle, const std::string& user,
                                                const std::string& password) {
    const std::string body = "tags[]=" + formEscape(tag);
    return fetchBoard(error, boardRequest(board, count, user, password, &body), board, count, caBundle);
}

std::vector<scoreRecord> fetchBoardScoresDated(std::string& error, const std::string& after,
                                               const std::string& before, int board, int count,
                                               const std::string& caBundle, const std::string& user,
                                               const std::string& password) {
    // With both dates empty dateFilter gives an empty text, which still goes out as a body because
    // boardRequest only tests the pointer.
    const std::string body = dateFilter(after, before);
    return fetchBoard(error, boardRequest(board, count, user, password, &body), board, count, caBundle);
}

std::vector<scoreRecord> fetchBoardScoresTaggedDated(std::string& error, const std::string& tag,
                                                     const std::string& after, const std::string& before, int board,
                                                     int count, const std::string& caBundle, const std::string& user,
                                                     const std::string& password) {
    const std::string body = dateFilter(after, before) + "&tags[]=" + formEscape(tag);
    return fetchBoard(error, boardRequest(board, count, user, password, &body), board, count, caBundle);
}

std::vector<scoreRecord> fetchBoardAroundPlayer(std::string& error, int playerId, int board, int count,
                                                const std::string& caBundle, const std::string& user,
                                                const std::string& password, const std::string& tag,
                                                const std::string& after, const std::string& before) {
    const std::string filter = dateFilter(after, before);
    platform::printLine(filter);
    // The player's id is appended to the board path, and the reply is read with
    // readAroundPlayerReply.
    ServiceRequest r = request(boardPath(board, count) + "/players/" + std::to_string(playerId), user, password);
    // The tag comes first, joined with the date filter only when that is not empty; a filter alone
    // becomes the body; with neither, a plain request is sent.
    if (!tag.empty()) {
        r = withBody(r, "tags[]=" + formEscape(tag) + (filter.empty() ? "" : "&" + filter));
        r.getWithBody = true;
    } else if (!filter.empty()) {
        r = withBody(r, filter);
        r.getWithBody = true;
    }
    const ServiceReply reply = performServiceRequest(r, caBundle);
    if (reply.outcome != TransferOutcome::Accepted) {
        error = reply.error;
        return {};
    }
    AroundPlayerReply around = readAroundPlayerReply(reply.body, board, count);
    if (around.positionGiven) platform::printLine("wibble player_position=" + around.positionText);
    // A missing, zero or negative position clears the list, whatever rows came.
    if (around.position <= 0) {
        platform::printLine("list cleared - no record of player in recieved scores");
        return {};
    }
    platform::printLine("LIST PLAYER POS= " + std::to_string(rowsBeforePlayer(around.rows, playername)));
    // Rows are numbered so that the first row named playername gets the position;
    // numberAroundPlayer may still return an empty list for a position no row numbering can fit.
    return numberAroundPlayer(std::move(around.rows), around.position, playername);
}
