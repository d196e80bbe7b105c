#pragma once
// The six how-to-play pages of the tutorial stage: `tutorialbox` (the basics), `tutorialbox2`
// (combo), `tutorialbox3` (close range attack), `tutorialbox4` (close range attack against
// bullets), `tutorialbox5` (put it all together) and `tutorialbox6` (you made it). They share
// one shape, `tutorialpage`: a header bar and a body that ease towards their targets, the
// frame, the title and the pulsing continue prompt; each page adds only its content (a
// function of tutorial_page_content.cpp, picked by the page's PageLook row).
//
// A page is drawn over the running game and pauses nothing. The tutorial stage owns its
// pages: it shows one (Reset), moves it aside once read (reset2), sends it off screen (hide),
// calls Update every tick and draw every frame, shown or not.
//
// Positions are window pixels (design values × screenScaleX / screenScaleY, applied when
// stored); offsets in the content tables are design units from the body's centre.
#include <memory>
#include <string>

class tutorialpage;

// What differs between the pages.
struct PageLook {
    const char* title;
    float titleDy;            // design y of the title from the body's centre
    bool continuePrompt;      // draws the pulsing continue prompt while drawcontinueimage is 1
    const char* asideHeader;  // header text of reset2
    void (*content)(const tutorialpage& page);
};

class tutorialpage {
public:
    float headerx, headery;
    float headertargetx, headertargety;
    float headerDX = 0, headerDY = 0;
    float panelx, panely;
    float paneltargetx, paneltargety;
    float panelDX = 0, panelDY = 0;
    int Hidden = 1;
    std::string headerstring;
    int timer = 0;              // ticks, driving the pulsing and wobbling pictures
    int drawcontinueimage = 0;  // 1 while the continue prompt shows

    virtual ~tutorialpage() = default;

    // Shows the page in the middle of the screen with its continue prompt.
    void Reset();
    // Moves the page aside to the lower right once read, without the prompt.
    void reset2();
    // Sends the page off screen (header up, body right).
    void hide();
    // One tick of motion; always -1, a page never reports a choice.
    int Update();
    // The frame, the header, the title, the content and the prompt.
    void draw() const;

    const PageLook& look() const { return *look_; }

protected:
    explicit tutorialpage(const PageLook& look);

private:
    const PageLook* look_;
};

// The rows of the six pages (tutorial_page_content.cpp), 1-based.
const PageLook& tutorialPageLook(int page);

template <int Page>
class TutorialPageOf : public tutorialpage {
public:
    TutorialPageOf() : tutorialpage(tutorialPageLook(Page)) {}
    static std::shared_ptr<TutorialPageOf> Create() { return std::make_shared<TutorialPageOf>(); }
};

using tutorialbox = TutorialPageOf<1>;
using tutorialbox2 = TutorialPageOf<2>;
using tutorialbox3 = TutorialPageOf<3>;
using tutorialbox4 = TutorialPageOf<4>;
using tutorialbox5 = TutorialPageOf<5>;
using tutorialbox6 = TutorialPageOf<6>;
