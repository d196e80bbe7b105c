#pragma once
// A test session on the test stage whose wave has begun, with the ship standing at its start,
// and the few reads the pick-up and attack tests share.
#include <gtest/gtest.h>

#include <string>

#include "headless_session.h"
#include "session/effects/ctext.h"
#include "session/newgame.h"
#include "session/player.h"

class RunningSession : public ::testing::Test {
protected:
    explicit RunningSession(int practicemode = 0) : s(1, 0, practicemode) {}
    void SetUp() override { s.tickUntilWave(); }

    newgame& g() { return s.game(); }
    const player& ship() { return *s.game().p1; }
    // The ship's arena point.
    float shipX() { return ship().x; }
    float shipY() { return -ship().y; }
    bool hasText(const std::string& message) {
        for (const auto& text : g().textlist)
            if (text->message == message) return true;
        return false;
    }

    testsupport::HeadlessSession s;
};
