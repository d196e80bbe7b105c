// Sending the queue of unsent results: one request per kind (scores, achievements, medals),
// each kind's rows deleted only once the service accepted that request.
#include <string>
#include <utility>
#include <vector>

#include "app/draw_helpers.h"
#include "app/logged_scores.h"
#include "app/settings.h"
#include "app/startup.h"
#include "engine3d/commands.h"
#include "platform/draw2d_state.h"
#include "platform/log.h"
#include "platform/window.h"
#include "scores/score_body.h"
#include "scores/score_numbers.h"
#include "scores/score_service.h"
#include "scores/score_transfer.h"
#include "scores/service_wait.h"

namespace {

// Compared with each logged row's scoreType to sort the queue into its three uploads.
enum QueueKind { kScoreRow = 0, kAchievementRow = 1, kMedalRow = 2 };

// The "sending" frame; while a request is out it is drawn on every frame with the request's
// status under it.
void showSendingFrame(const char* status) {
    // A camera is made so RenderWorld has one, and freed after the flip; the scale set between the
    // two resetDrawState calls applies to these three text lines.
    TCamera* camera = CreateCamera();
    RenderWorld();
    Begin2D();
    resetDrawState();
    platform::setScale(0.7f * screenScaleX, 0.7f * screenScaleY);
    drawText("sending logged scores...", 400 * screenScaleX, 300 * screenScaleY, 1);
    drawText("won't take long...", 400 * screenScaleX, 340 * screenScaleY, 1);
    if (status != nullptr) drawText(status, 400 * screenScaleX, 380 * screenScaleY, 1);
    resetDrawState();
    End2D();
    platform::flip();
    if (camera != nullptr) FreeEntity(camera);
}

// For achievement and medal rows the row's score field holds the id that is sent; it is narrowed
// to int here.
std::vector<int> valuesOf(const std::vector<loggedScore>& queue, int kind) {
    std::vector<int> values;
    for (const loggedScore& row : queue) {
        if (row.scoreType == kind) values.push_back(static_cast<int>(row.score));
    }
    return values;
}

// Deletes by dbid only rows that were in the loaded queue, so anything logged after loading stays
// for a later send.
void deleteRowsOf(const std::vector<loggedScore>& queue, int kind) {
    for (const loggedScore& row : queue) {
        if (row.scoreType == kind) deleteLoggedScore(row.dbid);
    }
}

// A kind's request and its console lines.
struct KindUpload {
    int kind;
    const char* name;     // as the diagnostic lines call the kind
    const char* sentLine;
    const char* removedLine;
};
const KindUpload kAchievementUpload = {kAchievementRow, "achievements",
                                       "achievements sent, ok to remove logged achievemnts",
                                       "removed ACHIEVEMETNS From Log"};
const KindUpload kMedalUpload = {kMedalRow, "medals", "medals sent, ok to remove logged medals",
                                 "removed medals From Log"};

// "name[]=a&name[]=b" for the rows of a kind, in queue order.
std::string listBody(const char* name, const std::vector<int>& values) {
    std::string body;
    for (const int value : values) body += (body.empty() ? "" : "&") + std::string(name) + "[]=" + std::to_string(value);
    return body;
}

// One request for the listed ids of a kind; its rows go once it was accepted.
void sendIds(const KindUpload& upload, const std::vector<loggedScore>& queue, const std::string& name,
             const std::string& password, int profileId, const std::string& caBundle) {
    platform::printLine(std::string("send ") + upload.name);
    const std::vector<int> ids = valuesOf(queue, upload.kind);
    if (ids.empty()) {
        platform::printLine(std::string("no ") + upload.name + " to send");
        return;
    }
    std::string error;
    // Any kind other than achievements goes to postMedals; both return 1 only for an accepted
    // transfer.
    const int sent = upload.kind == kAchievementRow ? postAchievements(error, name, password, profileId, ids, caBundle)
                                                    : postMedals(error, name, password, profileId, ids, caBundle);
    if (sent != 1) {
        platform::printLine(std::string("curl res error in ") + upload.name);
        return;
    }
    platform::printLine(upload.sentLine);
    deleteRowsOf(queue, upload.kind);
    platform::printLine(upload.removedLine);
}

void sendScores(const std::vector<loggedScore>& queue, const std::string& name, const std::string& password,
                int profileId, const std::string& caBundle) {
    std::vector<ScoreLine> lines;
    for (const loggedScore& row : queue) {
        // Each score's topHigh comes from boardTopHigh of its board at the moment the queue is
        // sent.
        if (row.scoreType == kScoreRow) lines.push_back({row.board, boardTopHigh(row.board), row.score});
    }
    if (lines.empty()) {
        platform::printLine("no scores to send");
        return;
    }
    ServiceRequest request;
    request.path = "/players/" + std::to_string(profileId) + "/high-scores";
    request.user = name;
    request.password = password;
    request.hasBody = true;
    request.body = scoresBody(lines);
    platform::printLine("scorestring: " + request.body);
    const ServiceReply reply = performServiceRequest(request, caBundle);
    if (reply.outcome != TransferOutcome::Accepted) {
        platform::printLine("curl res error in scores");
        return;
    }
    // An accepted transfer is not enough: the reply must contain "scores", otherwise the rows stay
    // and the reply is printed.
    if (reply.body.find("scores") == std::string::npos) {
        platform::printLine("error sending Scores");
        platform::printLine(reply.body);
        return;
    }
    platform::printLine("scores sent, ok to remove logged scores");
    deleteRowsOf(queue, kScoreRow);
    platform::printLine("removed scores From Log");
}

}  // namespace

void sendLoggedScores(const std::string& /*text*/, const std::string& name, const std::string& password,
                      int profileId, const std::string& caBundle, int showScreen) {
    ServiceWaitScreen screen;
    // Only showScreen 1 draws: one frame at once, before the queue is loaded, then the frame
    // callback redraws it with the text for each wait stage.
    if (showScreen == 1) {
        showSendingFrame(nullptr);
        screen.frame = [](ServiceWaitStage stage) { showSendingFrame(serviceWaitText(stage)); };
    }
    // Rows leave the queue only once accepted: a quit during a request leaves them all there.
    const ServiceWaitScope waiting(std::move(screen));
    // The queue is loaded once and all three uploads read this same snapshot.
    std::vector<loggedScore> queue;
    loadLoggedScores(queue);
    platform::printLine("achstring: " + listBody("achievement_types", valuesOf(queue, kAchievementRow)));
    platform::printLine("medstring: " + listBody("medal_types", valuesOf(queue, kMedalRow)));
    platform::printLine("");
    platform::printLine("send scores");
    // The three uploads are independent: each checks only its own request, so a failed score
    // upload still lets achievements and medals go, and each deletes only its own kind's rows.
    sendScores(queue, name, password, profileId, caBundle);
    sendIds(kAchievementUpload, queue, name, password, profileId, caBundle);
    sendIds(kMedalUpload, queue, name, password, profileId, caBundle);
    platform::printLine("all done!");
    platform::printLine("read back logged scores");
    std::vector<loggedScore> left;
    // A fresh vector is loaded so the printout shows only the rows left after the deletions.
    printLoggedScores(loadLoggedScores(left));
}
