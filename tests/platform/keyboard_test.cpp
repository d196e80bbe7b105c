/*
 * Tests keyboard state through the null platform. It covers held keys, hit counts that a read
 * resets, the queue of typed characters, flushing, Alt counting as the system key of its side,
 * out-of-range codes and separate system-key hit counts. It also covers the null backend's
 * waitKeyHit, which serves only queued presses. The key codes are those that
 * virtualKeyFromScancode produces, for example 81 for Q and 164 for left Alt.
 */
#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include "null_platform.h"
#include "platform/window.h"

namespace {

class Keyboard : public ::testing::Test {
protected:
    testsupport::NullPlatform platform_;
};

TEST_F(Keyboard, HitsCountPressesSinceTheLastReadAndReadingClearsThem) {
    platform::pressKey(81);
    platform::releaseKey(81);
    platform::pressKey(81);
    EXPECT_TRUE(platform::keyDown(81));
    // Press, release, press leaves the key held and counts 2 hits.
    EXPECT_EQ(platform::keyHit(81), 2);
    EXPECT_EQ(platform::keyHit(81), 0);
    EXPECT_TRUE(platform::keyDown(81));  // reading hits does not release the key
    platform::releaseKey(81);
    EXPECT_FALSE(platform::keyDown(81));
    EXPECT_EQ(platform::keyHit(81), 0);
}

TEST_F(Keyboard, HitsOfOneKeyLeaveOtherKeysAlone) {
    platform::pressKey(70);
    platform::pressKey(81);
    EXPECT_EQ(platform::keyHit(70), 1);
    EXPECT_EQ(platform::keyHit(81), 1);
    // 65 was never pressed.
    EXPECT_FALSE(platform::keyDown(65));
}

TEST_F(Keyboard, FlushForgetsHitsAndTypedCharactersButNotHeldKeys) {
    platform::pressKey(32);
    platform::typeChar('a');
    platform::flushKeys();
    EXPECT_EQ(platform::keyHit(32), 0);
    // A getChar result of 0 means the character queue is empty.
    EXPECT_EQ(platform::getChar(), 0);
    EXPECT_TRUE(platform::keyDown(32));
}

TEST_F(Keyboard, TypedCharactersComeOutInOrder) {
    // 0xE9 is beyond ASCII and must come out unchanged.
    for (int c : {int{'H'}, int{'i'}, int{' '}, 0xE9}) platform::typeChar(c);
    EXPECT_EQ(platform::getChar(), 'H');
    EXPECT_EQ(platform::getChar(), 'i');
    EXPECT_EQ(platform::getChar(), ' ');
    EXPECT_EQ(platform::getChar(), 0xE9);
    EXPECT_EQ(platform::getChar(), 0);
}

TEST_F(Keyboard, AltCountsAsTheSystemKeyOfItsSideWhileHeld) {
    platform::pressKey(164);  // left Alt
    // While left Alt (164) is held, it reads as left system key 91 too, but not as the right one
    // (92).
    EXPECT_TRUE(platform::keyDown(91));
    EXPECT_FALSE(platform::keyDown(92));
    EXPECT_TRUE(platform::keyDown(164));
    EXPECT_EQ(platform::keyHit(91), 0);  // a panel waiting for a key still sees Alt as 164
    EXPECT_EQ(platform::keyHit(164), 1);
    platform::releaseKey(164);
    platform::pressKey(165);
    EXPECT_TRUE(platform::keyDown(92));
    // Once 164 is released, 91 no longer reads as down, and right Alt maps to 92 only.
    EXPECT_FALSE(platform::keyDown(91));
}

TEST_F(Keyboard, SuperIsTheSystemKey) {
    platform::pressKey(92);
    EXPECT_TRUE(platform::keyDown(92));
    EXPECT_EQ(platform::keyHit(92), 1);
}

TEST_F(Keyboard, CodesOutsideTheTableAreIgnored) {
    // 0, negatives, 256 and above are all outside the table, so pressing them leaves no trace.
    for (int code : {0, -1, 256, 1000}) {
        platform::pressKey(code);
        EXPECT_FALSE(platform::keyDown(code)) << code;
        EXPECT_EQ(platform::keyHit(code), 0) << code;
    }
}

}  // namespace

// This test sits outside the anonymous namespace but uses the same fixture.
TEST_F(Keyboard, SystemKeyHitsCountOnlyPressesMadeWhileASystemKeyIsDown) {
    platform::pressKey(81);  // Q alone
    platform::releaseKey(81);
    platform::pressKey(91);
    EXPECT_EQ(platform::systemKeyHit(81), 0);
    // A press of the system key itself does not count as a system-key hit for that key.
    EXPECT_EQ(platform::systemKeyHit(91), 0);  // the system key is not pressed "with" itself
    platform::pressKey(81);
    // This Q press came while 91 was held, so it counts once. The earlier Q press does not.
    EXPECT_EQ(platform::systemKeyHit(81), 1);
    EXPECT_EQ(platform::systemKeyHit(81), 0);
    // keyHit keeps its own count, which includes both Q presses whatever the system key state.
    EXPECT_EQ(platform::keyHit(81), 2);  // plain hits still count both presses
    platform::releaseKey(91);

    platform::pressKey(165);  // right Alt stands in for the system key
    platform::pressKey(70);
    // Flushing also resets the system-key hit count that the 70 press made under right Alt.
    platform::flushKeys();
    EXPECT_EQ(platform::systemKeyHit(70), 0);
    platform::releaseKey(70);
    platform::pressKey(70);
    EXPECT_EQ(platform::keyHit(70), 1);
    // The two counters are separate: reading keyHit just before did not reset systemKeyHit.
    EXPECT_EQ(platform::systemKeyHit(70), 1);  // reading one count leaves the other
}

namespace {

// The null backend serves a blocking wait from queued presses only, one per wait, in order.
TEST_F(Keyboard, WaitKeyHitTakesQueuedPressesInOrderAndGivesZeroWhenNoneIsQueued) {
    platform::pressKey(65);  // pending before the wait: forgotten
    // Queued presses feed only waitKeyHit and are not counted as hits beforehand.
    platform::queueKeyPress(87);
    platform::queueKeyPress(27);
    EXPECT_EQ(platform::waitKeyHit(), 87);
    // Each press served by a wait is both a press and a release, so the key is not left down.
    EXPECT_FALSE(platform::keyDown(87)) << "a press and a release";
    EXPECT_EQ(platform::waitKeyHit(), 27);
    // An empty queue gives 0 instead of blocking.
    EXPECT_EQ(platform::waitKeyHit(), 0);
    EXPECT_EQ(platform::keyHit(65), 0);
}

TEST_F(Keyboard, WaitKeyHitAnswersACloseRequestBeforeAnyQueuedPress) {
    platform::queueKeyPress(87);
    platform::postCloseRequest();
    // The close request wins even though 87 is still queued.
    EXPECT_EQ(platform::waitKeyHit(), 0);
    platform::resetKeyboard();
    platform::clearCloseRequest();
    EXPECT_EQ(platform::waitKeyHit(), 0) << "resetKeyboard forgets queued presses";
}

}  // namespace
