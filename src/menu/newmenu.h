#pragma once
// The main menu: the level-select map the ship flies over from stop to stop, the owner of every
// menu panel, and the runner of game sessions. One instance lives for the whole program: the
// outer loop creates it, builds its scene once (createent), then calls Update on every pass and
// draw on the passes the frame clock allows.
//
//   newmenu.cpp          construction, freeall, the order of one Update pass
//   menu_flight.cpp      moves between stops, camera and ship, confirm, kiosk mode, decorations
//   menu_panels.cpp      the panels' codes, the way back out of a panel, the display switch
//   menu_sessions.cpp    starting sessions, their loops, recording results, the gallery, tags
//   menu_scene.cpp       createent: statistics, progress, camera, sky, floor, icons, markers
//   menu_draw.cpp        draw: the map's animations, particles, panels, fade, flip
//   menu_dioramas.cpp    the stage icons: question marks or dioramas built from diorama_table
//   diorama_motion.cpp   the dioramas' per-frame animation; diorama_lines.cpp their line art
//
// Stops of the map, left to right: exit, setup, scores, training, then the stages of levels 1
// to 15 (level 1 a single stage, the others three variants stacked upwards).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "menu/menuparticle.h"
#include "menu/menupanel.h"
#include "app/tpoint.h"
#include "panels/audio_panel.h"
#include "panels/challenge_panel.h"
#include "panels/challenge_scores_panel.h"
#include "panels/controls_panel.h"
#include "panels/create_profile_panel.h"
#include "panels/credits_panel.h"
#include "panels/date_search_panel.h"
#include "panels/gamepad_config_panel.h"
#include "panels/graphics_panel.h"
#include "panels/help_panel.h"
#include "panels/key_config_panel.h"
#include "panels/online_boards_panel.h"
#include "panels/online_profile_panel.h"
#include "panels/profile_details_panel.h"
#include "panels/scores_panel.h"
#include "panels/sync_scores_panel.h"
#include "panels/tag_panel.h"
#include "panels/trophy_panel.h"
#include "panels/two_choice_panels.h"
#include "platform/list.h"
#include "scores/service_wait.h"

class TCamera;
class TLight;
class TMesh;
class TSprite;
class TSurface;
class TEntity;
class TPivot;
class tstreak;
class trail3d;
class newgame;
class SessionRunner;

// The codes the panels returned in one pass (−1: nothing chosen), in update order.
struct PanelCodes {
    int expert = -1, challenge = -1, credits = -1, card = -1, graphics = -1, audio = -1, controls = -1,
        keys = -1, gamepad = -1, quit = -1, localScores = -1, trophies = -1, tutorial = -1,
        challengeScores = -1, submit = -1, onlineBoards = -1, profileChoice = -1, profileDetails = -1,
        customSearch = -1, tags = -1, sync = -1;
};

// A move asked for on the map.
enum class MapMove { Left, Right, Up, Down };

class newmenu {
public:
    // Mode, progress and requests.
    int expertmode = 0;
    int expertmodeunlocked = 0;
    int furthestlevel = 0;
    int settingsactive = 1;  // 0 in kiosk mode (F11)
    int kioskmoderesettime = 0;
    int dobestiary = 0;
    int beginnewgame = 0, beginchallengegame = 0, begintutorailgame = 0;
    int fadeout = 0;
    float fadealpha = 1.0f;

    // Where the ship is.
    int levelindex = 0, sublevelindex = 0;
    int intrainingarea = 1, trainingsublevel = 0;
    int insetuparea = 0, setupsublevel = 1;
    int inscoresarea = 0, scoressublevel = 0;
    int inexitarea = 0;
    std::array<std::array<std::shared_ptr<tpoint>, 3>, 15> points{};

    // Camera.
    TCamera* cam = nullptr;
    TLight* light = nullptr;
    float targetx = -50, targety = 0;
    float cursorx = -50, cursory = 0;
    float DX = 0, dy = 0;
    float zoomamount = -300, zoomtarget = -300, dz = 0;
    int camerazoomed = 0;
    int camerashaketime = 0;

    // The ship on the map.
    TMesh* playerIcon = nullptr;
    float playerx = -50, playery = 0;
    float playerXS = 0, playerYS = 0;
    float playerdirection = 90;
    float playerangle = 0;
    float playerturnspeed = 0;
    float playerAcceleration = 0.05f, playerTopSpeed = 0.4f, playerTurnAcceleration = 0.158f, playerTurnMax = 6;
    std::shared_ptr<tstreak> playertail;

    // Timers and small state.
    int bgtimer = 0;
    int joysticktimer = 0;
    int delayclick = 0;
    int logoindex = 0;
    float logoalpha = 1.0f;
    int armtimer = 0, armindex = 0;

    // Scene entities.
    TSprite* logosprite = nullptr;
    TSprite* creditssprite = nullptr;
    TSprite* urlsprite = nullptr;
    std::array<TMesh*, 7> biscuits{};
    TSurface* surf = nullptr;
    int segs = 128, Width = 4;
    float depth = 0.08f;
    std::array<TMesh*, 56> levelIcons{};
    std::array<TEntity*, 520> levelextras{};
    std::array<TPivot*, 100> pivots{};
    std::array<std::array<TMesh*, 3>, 15> challengesprites{}, medalsprites{}, medalsprites2{};
    std::array<float, 45> iconrotation{};
    TMesh* startmesh = nullptr;
    TMesh* stars = nullptr;
    std::array<TMesh*, 100> flr{};
    std::array<TSurface*, 100> flrsurf{};
    TMesh *wibblemesh1 = nullptr, *wibblemesh2 = nullptr, *wibblemesh3 = nullptr, *wibblemesh4 = nullptr;
    TSurface *surf1 = nullptr, *surf2 = nullptr, *surf3 = nullptr, *surf4 = nullptr;
    std::array<TSprite*, 200> sprites{};
    platform::List<std::shared_ptr<trail3d>> traillist;
    platform::List<std::shared_ptr<menuparticle>> particleList;
    std::array<int, 45> nearlevelcheck{};

    // State of the stage dioramas: set when the scene is built, advanced by their animation.
    std::array<float, 30> rockspd1a{}, rockalpha1a{}, rockspd3a{}, rockalpha3a{}, rockspd5a{}, rockalpha5a{};
    std::array<float, 30> rockspd5b{}, rockalpha5b{}, rockspd8a{}, rockalpha8a{};
    std::array<int, 6> boltstime{};
    std::array<float, 6> boltsalpha{};
    int lightningdir = 0;
    float lineang = 0;
    std::array<float, 36> linerad{}, radang{};
    float ringangle = 0;
    // The 15a turrets: the first target is chosen on the first frame, so they turn at once.
    int pauselasers = 120, canpause = 1;
    float laserangle = 0, lasertarget = 90;
    // The 15c wing plates' rolls.
    float l1angmax = 260, l2angmax = 240, l3angmax = 220, r1angmax = 280, r2angmax = 300, r3angmax = 320;
    std::array<float, 20> astrad{}, astalpha{}, astspeed{};

    // Panels.
    menupanel panel;
    graphicsPanel graphpanel = graphicsPanel::Create();
    audiopanel volumepanel;
    controlsPanel controlpanel = controlsPanel::Create();
    keyconfigpanel keyspanel;
    joystickconfigpanel joystickpanel;
    quit_panel quitpanel;
    challenge_panel challengepanel;
    tutorial_panel tutorialpanel;
    ScoresPanel scorepanel;
    TrophyPAnel achpanel;
    expertpanel exppanel;
    syncScoresPanel syncpanel;
    challengescorespanel chalscorespanel;
    submitscorespanel submitpanel;
    onlinescorespanel onlinepanel;
    addtagpanel tagspanel;
    customsearch custompanel;
    enterprofiledetailspanel enterprofilepanel;
    createprofilepanel onlineproflepanel;
    help_panel helppanel;
    creditspanel credits_panel;

    // Statistics of the local score tables.
    std::int64_t highestScore = 0, averagescore = 0;
    int gamesplayed = 0;
    int toplevel = 0;
    std::int64_t highestexpertscore = 0, expertaverage = 0;

    // Called at the start of every pass of a session loop with the running session; tests use
    // it to move the manual clock and play an input script into the session.
    std::function<void(newgame&)> sessionPassHook;

    static std::shared_ptr<newmenu> Create();
    newmenu();
    ~newmenu();
    newmenu(const newmenu&) = delete;
    newmenu& operator=(const newmenu&) = delete;

    // Releases the whole map scene; returns 0. Safe on a scene never built.
    int freeall();
    // Builds the map scene and recomputes progress and statistics; returns 0.
    int createent();
    // One pass of the menu: 1 once the player confirmed quitting, else 0. Sessions, the screens
    // after a run and the enemy gallery run to their end inside one call.
    int Update();
    // Renders the map and the panels, flips, then runs the key-binding step; returns 0.
    int draw();
    // The frame of draw without the flip and the key-binding step (what a pixel probe reads).
    void drawFrame();
    // A frame of the map with the stage of a score-service request that waits.
    void drawServiceWaitFrame(ServiceWaitStage stage);

    // ---- Pieces of Update, public for the tests ----------------------------------------
    // One move of the map (kiosk counter, facing, sound and zoom-out first, then the move).
    void move(MapMove direction);
    // Confirm at the current stop.
    void confirm();
    // The camera's easing and shake, the ship's flight.
    void stepCameraAndShip();
    // Every panel updated once, in order.
    PanelCodes updatePanels();
    // The reactions to the codes; 1 when the quit panel confirmed (the pass ends at once).
    int reactToCodes(const PanelCodes& codes);
    // The way back out of a panel, when this pass asked for it.
    void wayBack(const PanelCodes& codes);
    // The display switch: reopens the graphics when the chosen mode differs from the open one.
    void displaySwitch();
    // Kiosk mode: F11, the hidden icons, the return after 2400 idle passes.
    void kioskMode();
    // Rebuilds the scene after a session, the gallery or the reopening: counters reset, createent.
    void rebuildScene();
    // Every floor tile tinted for normal (0) or expert (1) mode.
    void tintFloor(int expert);
    // Hides every panel (the help panel by its hide).
    void hideAllPanels();
    // The 43 stage icons: a question mark or the stage's diorama (menu_dioramas.cpp).
    void buildDioramas();
    // The dioramas' entity animation before the render and their line art after the particles
    // (diorama_motion.cpp, diorama_lines.cpp).
    void animateDioramas();
    void drawDioramaLines();

private:
    void decorations();
    void readMoves();
    void moveTo(MapMove direction);
    bool refuse(bool shake);
    void toStage(int level, int variant);
    enum class MapArea { Exit, Setup, Scores };
    void toTraining(int sub);
    void toArea(MapArea area, int sub);
    void cutFadingParticles();
    void backToMap();
    void startSessions();
    void runSession(int kind);
    void afterChallenge(SessionRunner& runner);
    void afterRun(SessionRunner& runner);
    void afterTutorial(SessionRunner& runner);
    void runIntro();
    void runGallery();
    void sendTags();
    void syncWithProfile();
    void restartMenuMusic();
    void drawHintParticles();
    void addParticle(float x, float y, float depth, float angle, float size, float speed, float grow, float life,
                     float texx, float texy, float grey);
    void drawFloorAndSky();
    void drawIcons();
    // What is unique to one stage's animation: moving parts, then its own particles.
    void moveStageParts(int level, int variant);
    void emitStageSparks(int level, int variant);
};

// The levelIcons slot of a stage's icon [level index][variant]: 0 for 1a, 43 for 15c, otherwise
// 1 + 3 × (level index − 1) + variant.
int stageIconSlot(int level, int variant);
