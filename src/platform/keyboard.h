#pragma once
// Polled keyboard: keys held down, hit counts since the last read, and the queue of typed
// characters. Keys are Windows virtual-key codes (platform/keycodes.h). Every query first lets
// the active backend deliver pending window events.
//
// The system key (91 left, 92 right) is Super; Alt on the same side also counts as the system
// key for keyDown, because Linux desktops often keep Super for themselves. Hits of 91 and 92
// come from Super only, so a key panel that waits for any hit still sees Alt as 164 or 165.

namespace platform {

// Whether the key is held now. Codes outside 1..255 are never down.
bool keyDown(int code);
// How often the key was pressed since its hits were last read or flushed; reading clears them.
int keyHit(int code);
// How often the key was pressed while a system key was down (as keyDown(91) or keyDown(92)
// sees it), since those presses were last read or flushed; reading clears them. Such presses
// count for keyHit too, and reading one count leaves the other. Key combinations with the
// system key read this, so a key pressed on its own never counts towards them.
int systemKeyHit(int code);
// The next typed character (a Unicode code point), 0 when none is waiting.
int getChar();
// Forgets every pending hit (system-key presses too) and typed character; keys held stay down.
void flushKeys();

// Blocks until the next key press: forgets pending hits, then waits for system events until a
// key 1..255 is hit, and returns the lowest code hit (its hit is taken). Nothing else runs
// meanwhile. Returns 0 when the application is asked to close, or when no event can come (the
// null backend with no press queued).
int waitKeyHit();

// Input delivery: the SDL backend calls these for real key events, and headless runs and tests
// call them to feed input by code. A press counts one hit; auto-repeat is not a press.
void pressKey(int code);
void releaseKey(int code);
void typeChar(int codePoint);
// Every key up, no hits, no typed characters, no queued presses.
void resetKeyboard();

// Presses the null backend delivers while waitKeyHit waits, one per wait for an event (a press
// and a release), in the order queued: headless runs and tests type into a blocking wait this
// way. deliverQueuedKeyPress is the null backend's side: false when none is queued.
void queueKeyPress(int code);
bool deliverQueuedKeyPress();

}  // namespace platform
