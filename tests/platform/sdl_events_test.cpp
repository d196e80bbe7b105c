// The SDL backend's event delivery, fed with events pushed into SDL's queue (no display needed).
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/window.h"

namespace {

// Needs only SDL's event subsystem, with no display. Each test pushes events with SDL_PushEvent
// and then queries the platform functions, relying on them to see events pushed before the call.
class SdlEvents : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Text input events are enabled so that a pushed SDL_TEXTINPUT stays in the queue.
        SDL_EventState(SDL_TEXTINPUT, SDL_ENABLE);
        platform::selectBackend(platform::Backend::Sdl);
        // Keyboard, mouse and close-request state is reset, so a test never sees hits or a quit
        // left over from the one before.
        platform::resetKeyboard();
        platform::resetMouse();
        platform::clearCloseRequest();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    // A nonzero repeat marks an auto-repeat press; the pressed or released state follows from the
    // event type.
    static void pushKey(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat;
        e.key.keysym.scancode = scancode;
        SDL_PushEvent(&e);
    }
    static void pushMouseButton(Uint32 type, Uint8 button) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }
};

TEST_F(SdlEvents, KeyEventsArriveAsVirtualKeysAndRepeatsAreNotHits) {
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_A);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_A, 1);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_A, 1);
    EXPECT_TRUE(platform::keyDown(65));
    // The two repeat events do not count, so the hit count stays at 1.
    EXPECT_EQ(platform::keyHit(65), 1);
    pushKey(SDL_KEYUP, SDL_SCANCODE_A);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_LALT);
    // After the key-up, A is no longer down; left Alt arrives as code 91.
    EXPECT_FALSE(platform::keyDown(65));
    EXPECT_TRUE(platform::keyDown(91));
}

TEST_F(SdlEvents, TypedTextArrivesAsCodePoints) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strcpy(e.text.text, "k\xC3\xA9");
    SDL_PushEvent(&e);
    EXPECT_EQ(platform::getChar(), 'k');
    // The two-byte sequence comes out as the single code point 0xE9, and an empty text queue
    // answers 0.
    EXPECT_EQ(platform::getChar(), 0xE9);
    EXPECT_EQ(platform::getChar(), 0);
}

TEST_F(SdlEvents, MouseButtonsAreNumberedLeftRightMiddle) {
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE);
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    // SDL numbers the right button 3 and the middle 2; the platform uses right 2 and middle 3.
    // mouseDown(2) confirms this, because the right button is never released.
    EXPECT_EQ(platform::mouseHit(2), 1);
    EXPECT_EQ(platform::mouseHit(3), 1);
    EXPECT_EQ(platform::mouseHit(1), 1);
    EXPECT_TRUE(platform::mouseDown(2));
    // Left was pressed and then released: its hit stays counted, but it is no longer down.
    EXPECT_FALSE(platform::mouseDown(1));
}

TEST_F(SdlEvents, AQuitEventIsACloseRequest) {
    EXPECT_FALSE(platform::appCloseRequested());
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_TRUE(platform::appCloseRequested());
}

// The blocking wait for a key: a key pressed while it waits ends it with the key's code; a quit
// event ends it with 0.
TEST_F(SdlEvents, WaitKeyHitBlocksUntilAKeyArrivesAndAnswersAQuit) {
    // The push comes 50 ms later from another thread, so waitKeyHit must block until it arrives; W
    // arrives as 87.
    std::thread presser([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        pushKey(SDL_KEYDOWN, SDL_SCANCODE_W);
    });
    EXPECT_EQ(platform::waitKeyHit(), 87);
    presser.join();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(platform::waitKeyHit(), 0);
    // The quit event left a close request set; clearing it leaves no pending quit behind.
    platform::clearCloseRequest();
}

}  // namespace
