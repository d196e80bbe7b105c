#pragma once
// The story message before the tutorial: an incoming distress message that types itself out
// letter by letter over a dark screen, then a prompt to continue. Its typing is the end
// screen's (typed_message.h).
//
// The menu calls createent, then per pass RenderWorld, Begin2D, Update, End2D and the flip
// until done is 1, then Free.
#include "menu/typed_message.h"

class TCamera;
class TLight;

struct introscreen : TypedMessage {
    TCamera* cam = nullptr;  // an empty scene: the screen behind the text is the clear colour
    TLight* light = nullptr;

    introscreen();  // sets the message
    int createent();
    // One frame: the display-mode toggle, the transmission sound on the second frame, then the
    // message; returns done.
    int Update();
    int Free();
};
