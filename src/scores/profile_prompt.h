#pragma once
// The first-run profile prompt, frame by frame: a nickname typed (up to 20 name characters) and
// sent with Return to create a profile, or Escape to skip. Without a connection the connection
// lines stay for 299 frames and the prompt ends by itself. It never sends the queue.
// onlineProfilePrompt (scores/score_service.h) runs it in a loop that answers a close request
// and the quit keys.
#include "panels/text_field.h"

class ProfilePrompt {
public:
    ProfilePrompt();
    // One frame: draw, read the input or count down the connection message, flip.
    void frame();
    bool done() const { return done_; }
    const TextField& nickname() const { return nickname_; }
    int errorId() const { return errorId_; }

private:
    void drawPage() const;
    void drawNickname() const;
    // The lines that say the profile is being created, with the request's stage when known.
    void drawWorking(const char* status) const;
    // A whole frame of the page while the request waits.
    void waitFrame(const char* status) const;
    void submit();

    TextField nickname_;
    int errorId_ = 0;
    int wait_ = 0;
    bool done_ = false;
};
