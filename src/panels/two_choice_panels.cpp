/*
 * Builds five two-choice panels from one TwoChoicePanel and five constant TwoChoiceLayout rows,
 * each panel keeping a pointer to its row. Every method passes the four elements in the same
 * order, panel, header, start, back, matching the order of the rows tables. Reset and hide set
 * targets, Update slides the elements, steps the selection and returns the item once confirmed,
 * and draw paints wherever the elements have reached.
 */
#include "panels/two_choice_panels.h"

#include <array>
#include <span>
#include <string_view>

#include "app/images.h"
#include "app/stick_axes.h"

// Everything that tells the five panels apart; a panel keeps only a pointer, so its row must
// outlive it.
struct TwoChoiceLayout {
    std::string_view title;
    std::array<std::string_view, 2> items;
    // The item selected on each Reset; the tutorial opens on 1, "Start".
    int defaultItem;
    // Passed to stepChoice; the tutorial row uses twice the gate of the other four.
    int stickGate;
    // Reset's places, in slide order: body (x), header (y), start (x), back (y).
    std::array<ElementRow, 4> rows;
    bool itemZeroOnStart;  // item 0 on the start element, item 1 on the back element
    float headerScaleX;
    std::span<const FramePiece> frame;
    std::span<const BodyLine> body;  // design y absolute, centred on the body's x
};

namespace {

// Creation values, shared by all five (and the hide targets of the moving axes).
constexpr float kBodyCreateX = 1200, kBodyCreateY = 300;
// In both tables below, each row's hidden value equals its create value on that row's axis, so
// hide sends each part back to where the constructor put it.
constexpr float kHeaderCreateX = 600, kHeaderCreateY = -100;
constexpr float kStartCreateX = 1000, kStartCreateY = 500;
constexpr float kBackCreateX = 600, kBackCreateY = 900;

// clang-format off
constexpr std::array<ElementRow, 4> kShortRows = {{
    //  create                          open          axis            shown  hidden
    {kBodyCreateX, kBodyCreateY,        1200, 300,   SlideAxis::X,    600,   1200},
    {kHeaderCreateX, kHeaderCreateY,    660, -150,   SlideAxis::Y,    150,   -100},
    {kStartCreateX, kStartCreateY,      1000, 450,   SlideAxis::X,    650,   1000},
    {kBackCreateX, kBackCreateY,        550, 900,    SlideAxis::Y,    450,   900},
}};

// The tutorial's header shows higher (y 110, not 150), its start button further left (x 550, not
// 650) and its back button lower (y 480, not 450).
constexpr std::array<ElementRow, 4> kTutorialRows = {{
    {kBodyCreateX, kBodyCreateY,        1200, 300,   SlideAxis::X,    600,   1200},
    {kHeaderCreateX, kHeaderCreateY,    640, -100,   SlideAxis::Y,    110,   -100},
    {kStartCreateX, kStartCreateY,      1000, 480,   SlideAxis::X,    550,   1000},
    {kBackCreateX, kBackCreateY,        650, 900,    SlideAxis::Y,    480,   900},
}};

// The second cap flips the top image with negative scales; the side image's y scale of 3.65 makes
// this frame shorter than the tutorial's 4.9.
const FramePiece kTwoChoicePanelsShortFrame[] = {
    {&containertop2img,    0.42f,  0.7f,  -120},
    {&containertop2img,   -0.42f, -0.7f,   130},
    {&containersides2img,  0.42f,  3.65f,    0},
};

const FramePiece kTutorialFrame[] = {
    {&containersides2img,  0.4f,  4.9f,    0},
    {&containertop2img,    0.4f,  0.7f, -160},
    {&containertop2img,   -0.4f, -0.7f,  160},
};

constexpr BodyLine kQuitBody[] = {
    {300, 0.75f, kWhite, "Return to Desktop?"},
};

// Lines need not be listed in y order: "Are you sure?" at 400 sits below the grey text at 280 to
// 340.
constexpr BodyLine kResetBody[] = {
    {220, 0.75f, kWhite, "Restart Level?"},
    {400, 0.75f, kWhite, "Are you sure?"},
    {280, 0.75f, kGrey, "This will reset your"},
    {300, 0.75f, kGrey, "score back to zero"},
    {320, 0.75f, kGrey, "and restart this level"},
    {340, 0.75f, kGrey, "from the beginning"},
};

constexpr BodyLine kExitBody[] = {
    {220, 0.75f, kWhite, "Quit to menu?"},
    {300, 0.75f, kWhite, "Are you sure?"},
};

constexpr BodyLine kExpertBody[] = {
    {220, 0.75f, kWhite, "Set the game to expert"},
    {240, 0.75f, kWhite, "or normal mode."},
    {300, 0.75f, kWhite, "Expert mode does not"},
    {320, 0.75f, kWhite, "effect the difficulty"},
    {340, 0.75f, kWhite, "of challenge levels"},
};

constexpr BodyLine kTutorialBody[] = {
    {160, 0.75f, kWhite, "Learn the ropes!"},
    {270, 0.75f, kWhite, "But Why ?!"},
    {420, 0.75f, kWhite, "Good Luck!"},
    {200, 0.5f, kGrey, "Play this brief tutorial to"},
    {220, 0.5f, kGrey, "learn how to play. It's pretty"},
    {240, 0.5f, kGrey, "short, so don't worry!"},
    {300, 0.5f, kGrey, "you'll learn about how to move"},
    {320, 0.5f, kGrey, "and shoot stuff, and how to use"},
    {340, 0.5f, kGrey, "your close range attack."},
};

const TwoChoiceLayout kTwoChoicePanelsQuit =     {"Quit?",        {"Back", "Quit"},      0, kStickGate,     kShortRows,    true,  0.7f,  kTwoChoicePanelsShortFrame,    kQuitBody};
// The only row with itemZeroOnStart false, so "Back" lands on the back element and "Start" on the
// start element.
const TwoChoiceLayout kTutorial = {"how to play ", {"Back", "Start"},     1, 2 * kStickGate, kTutorialRows, false, 0.86f, kTutorialFrame, kTutorialBody};
const TwoChoiceLayout kExpert =   {"Difficulty",   {"Normal", "Expert"},  0, kStickGate,     kShortRows,    true,  0.7f,  kTwoChoicePanelsShortFrame,    kExpertBody};
const TwoChoiceLayout kReset =    {"Restart?",     {"Back", "restart"},   0, kStickGate,     kShortRows,    true,  0.7f,  kTwoChoicePanelsShortFrame,    kResetBody};
const TwoChoiceLayout kTwoChoicePanelsExit =     {"quit?",        {"Back", "Quit"},      0, kStickGate,     kShortRows,    true,  0.7f,  kTwoChoicePanelsShortFrame,    kExitBody};
// clang-format on

constexpr float kHeaderScaleY = 0.6f;
constexpr float kTwoChoicePanelsButtonScaleX = 0.45f, kTwoChoicePanelsButtonScaleY = 0.5f;

}  // namespace

// Places the four elements at their create values; Hidden stays 1 from its initialiser, so nothing
// opens until Reset.
TwoChoicePanel::TwoChoicePanel(const TwoChoiceLayout& layout) : layout_(&layout) {
    createElements(layout.rows, {&panel, &header, &start, &back});
}

void TwoChoicePanel::Reset() {
    Hidden = 0;
    // Restores the default on each opening, so a selection left from an earlier opening is
    // dropped.
    iconselected = layout_->defaultItem;
    headerstring = std::string(layout_->title);
    openElements(layout_->rows, {&panel, &header, &start, &back});
}

void TwoChoicePanel::hide() {
    Hidden = 1;
    // Only sets targets; the parts move out in later Update calls.
    hideElements(layout_->rows, {&panel, &header, &start, &back});
}

int TwoChoicePanel::Update() {
    slideElements(layout_->rows, {&panel, &header, &start, &back});
    stepChoice({Hidden, iconselected, joytimer, timer, highlightstrength}, 2, layout_->stickGate, moveAxisX);
    // Gives the item only when confirmed(Hidden) holds, else −1; e.g. an open quit_panel with item
    // 1 selected and confirmed returns 1.
    return confirmed(Hidden) ? iconselected : -1;
}

const PanelElement& TwoChoicePanel::itemElement(int item) const {
    // With itemZeroOnStart true, item 0 takes start and item 1 takes back; with false the pairing
    // swaps.
    return (item == 0) == layout_->itemZeroOnStart ? start : back;
}

void TwoChoicePanel::draw() {
    drawPanelFrame(layout_->frame, panel.x, panel.y);
    drawHeaderPlate(header.x, header.y, layout_->headerScaleX, kHeaderScaleY, headerstring);
    const std::array<ButtonView, 2> buttons = {{
        {itemElement(0).x, itemElement(0).y, kTwoChoicePanelsButtonScaleX, kTwoChoicePanelsButtonScaleY, layout_->items[0]},
        {itemElement(1).x, itemElement(1).y, kTwoChoicePanelsButtonScaleX, kTwoChoicePanelsButtonScaleY, layout_->items[1]},
    }};
    // iconselected indexes this array, so the buttons must stay ordered by item, not by element.
    drawButtons(buttons, iconselected, highlightstrength);
    // Body lines follow the body's current x, so they slide in and out with it.
    drawBodyLines(layout_->body, panel.x);
}

quit_panel::quit_panel() : TwoChoicePanel(kTwoChoicePanelsQuit) {}
tutorial_panel::tutorial_panel() : TwoChoicePanel(kTutorial) {}
expertpanel::expertpanel() : TwoChoicePanel(kExpert) {}
pauseresetpanel::pauseresetpanel() : TwoChoicePanel(kReset) {}
pauseexitpanel::pauseexitpanel() : TwoChoicePanel(kTwoChoicePanelsExit) {}
