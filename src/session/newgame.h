#pragma once
// newgame: one game session: a run through the levels, one challenge stage, or the tutorial.
// It owns everything that lives during play: the stage table, the ship, the cameras and the
// light, every object list, the run's counters and timers. The owner creates it with Create,
// calls createent once, then per tick Update (unless paused), checkpause and draw, and ends it
// with freeall (session_runner.h does exactly that).
//
// A stage is addressed by `level` (1..15 in a run, 16 the tutorial) and `sublevel` (0, 1, 2 for
// the variants a, b, c); the current stage object is levelarray[level - 1][sublevel].
#include <array>
#include <cstdint>
#include <memory>

#include "session/session_lists.h"

class TCamera;
class TLight;
class TMesh;
class TTexture;
class borderbase;
class player;
struct audiopanel;
struct controlsPanel;
struct joystickconfigpanel;
struct keyconfigpanel;
struct pauseresetpanel;
struct pauseexitpanel;

inline constexpr int kLevelRows = 20;
inline constexpr int kLevelColumns = 3;

class newgame {
public:
    // Identity and mode.
    int level = 1;
    int sublevel = 0;
    int practicemode = 0;  // 1: the challenge version of one stage
    int expertmode = 0;

    // The stage table, [level - 1][sublevel]; rows 0..15 filled by createent.
    std::array<std::array<std::shared_ptr<borderbase>, kLevelColumns>, kLevelRows> levelarray{};
    // The stage object of a cell, or none outside the table.
    borderbase* stageAt(int level, int sublevel) const;
    // The current stage: levelarray[level - 1][sublevel].
    borderbase* currentStage() const { return stageAt(level, sublevel); }

    // Scene objects.
    std::shared_ptr<player> p1;
    TCamera* cam = nullptr;               // play camera, orthographic
    TCamera* backgroundcamera = nullptr;  // perspective
    TLight* light = nullptr;
    std::shared_ptr<TTexture> cube_tex;
    TMesh* stars = nullptr;
    TMesh* mousesphere = nullptr;
    std::shared_ptr<puck> puck5b;

    // Camera state: camy holds the arena's downward y (the camera stands at world y = -camy).
    float camx = 0, camy = 0;
    float lastcamx = 0, lastcamy = 0;
    float bgcamx = -1000, bgcamy = 0;

    // Object lists.
    BulletList bulletlist;
    MissileList missilelist;
    EnemyList enemylist;
    GlBulletList glbulletlist;
    SpawnList spawnpointlist;
    ParticleList spawnparticlelist;
    RippleList spawnripplelist;
    TextList textlist;
    ExplosionList explosionlist;
    ShrapList shraplist;
    GlShrapList glshriplist;
    GlSpriteList glspritelist;
    LightningList lightninglist;
    FlameRingList flameringlist;
    BurstList burstlist;
    TailList playertail;
    RescuableList rescuablelist;
    PodBombList podbomblist;
    ComboAreaList comboarealist;
    HeartList heartlist;
    PigList piglist;
    HairList hairlist;
    MsdBonusList msdbonuslist;
    VegetableList vegetablelist;
    PanelList panellist;
    ChallengeLogoList challengeLogoList;

    // Run counters.
    std::int64_t score = 0;
    std::int64_t startscore = 0;
    int lives = 3;
    std::int64_t lifecount = 10000000;  // score of the next extra life
    int give1up = 1;
    int multiplier = 1;
    int nextmulti = 50;
    int multipliercounter = 0, multicount = 0;
    int combo = 0, combotime = 0;
    int enemiesshot = 0, totalenemiesshot = 0;
    int liveslost = 0, totalliveslost = 0;
    int levelsCompleted = 0, totallevelscompleted = 0;
    int heartscollected = 0, totalheartscollected = 0;
    int pigscollected = 0, vegcollected = 0, autokilledenemies = 0, podcount = 0, totalpodcount = 0;
    int totalBullets = 0, scorecount = 0, triplecount = 0, rankingpoints = 0, thisrank = 0;
    int newchallengecounter = 0, newchallengeaddedthislevel = 0, challenge_hasSetHighScore = 0;
    int challengeverdict = 0;  // the challenge's verdict once judged: 1 met, 2 failed (for reports)
    int achievement2sublevelok = 1, achievement8sublevelok = 1;

    // Timers and clocks (ticks).
    int gametimer = 0, canspawn = 0, exittimer = 0, deathtimer = 0, deadtime = 0;
    int secs = 0, stopsecs = 0, Seconds = 0, Minutes = 0, timeticker = 0, tick = 0;
    int leveldisplaytimer = 0, exitdelaytimer = 0, outsideexittime = 0, dangerTime = 0, dangercount = 0;
    int overheattime = 0, pucktime = 0, puckdeathtime = 0, playerbullettimer = 0, lasertime = 0;
    int chaintimer = 0, powerradiustime = 0, powerradiusblasttime = 0, joytimer = 0;
    int joypausedelaytime = 0, pause_timer = 0;

    // Shot modes, power-ups and the close-range attack.
    int lasers = 0, chainshots = 0;
    int tripleshots = 0, missileshots = 0;
    float powerradius = 75.0f;
    int powerradiusactive = 0;
    std::array<float, 100> powerarray{};
    float closerangealpha = 0;
    float CRAdisplayalpha = 0.5f;
    int triggerreleased = 1;
    int triggerdocra = 0;
    int givebonus = 1;
    int lastrad = 10;

    // Flow flags.
    int playerdying = 0;
    int dodeathexplosions = 0, deathexcount = 0;
    int levelOver = 0, canexit = 0, beginwarp = 0, showWarpPoints = 0, candrawexittext = 0, bglevelover = 0;
    int exitID = -10;  // 0, 1, 2: variant of the next level; -1 the practice exit; -10 none yet
    int diedoutsideexit = 0;
    int fadeoutscreen = 0;
    float fadeoutscreenalpha = 0;
    int gameover = 0, gamecompleted = 0;
    int destroypuck = 0, haircut = 0, donerespawnpop = 0, showmedalicon = 0;
    float backinv = -10000000.0f;

    // Drawing and sound.
    int old_ms = 0;
    int renders = 0, fps = 0;
    int updateBGs = 1;
    float overlayfade = 0, bgfade = 0, mousealpha = 0;
    float musicfader = 1.0f;
    int currenttrack = 3;
    int cursorxpos = 0, cursorypos = 0;

    // Pause.
    int pause_iconselected = 0;
    float pause_highlightstrength = 0;
    int pause_confirmquit = 0;
    int pause_unpause = 0;
    // The six pause panels, made with the session.
    std::shared_ptr<audiopanel> pause_audiopanel;
    std::shared_ptr<controlsPanel> pause_controlspanel;
    std::shared_ptr<joystickconfigpanel> pause_joystickpanel;
    std::shared_ptr<keyconfigpanel> pause_keyspanel;
    std::shared_ptr<pauseresetpanel> pause_resetpanel;
    std::shared_ptr<pauseexitpanel> pause_quitpanel;

    // Operations in slot order; all return an int, only Update gives it a meaning.
    static std::shared_ptr<newgame> Create(int level, int sublevel, int practicemode, int expertmode);
    int createent();
    int setupwave();
    // One logic tick: 0 while the session goes on, 1 once it has ended.
    int Update();
    int draw();
    int checkpause();
    int updatecamera();
    int animateborders();
    int freeall();

    // Into the pause (the pause key, or the owner when the window loses the focus): the menu
    // on "resume", every panel closed, the music silenced. Out of it: the music back.
    void enterPause();
    void leavePause();
    // Closes the six pause panels (the pause menu shows again).
    void hidePausePanels();
    // Any of the six pause panels open: the pause menu then neither reads input nor draws.
    bool pausePanelOpen() const;
    // The session ends by the pause's quit: a challenge keeps its score as a respawn would (the
    // endless challenges, whose wave never ends), and a record set by the stage is passed on
    // to challenge_hasSetHighScore so that the menu sends or queues it.
    void keepChallengeAtQuit();

    newgame();
    ~newgame();
    newgame(const newgame&) = delete;
    newgame& operator=(const newgame&) = delete;

private:
    // Stage objects: build (createent) and free only through these, so a cell whose createent
    // never ran, or whose Free already ran, is never freed again.
    void buildStage(borderbase& stage);
    void freeStage(int level, int sublevel);
    void primeStage(borderbase& stage);
    void retryStage();
    void moveToNextStage();
    void unlockAllStagesVisited();

    // The pause (newgame_pause.cpp).
    void createPausePanels();
    bool optionPanelOpen() const;
    void runPausePanels(bool escapeHit);
    void runPauseMenu();
    void restartFromPause();

    // Pieces of createent, setupwave and freeall that belong to the session's objects
    // (newgame_objects.cpp).
    void startEffectsOfSession();
    void addStartRipples();
    void createChallengePuck();
    void resetChallengePuck();
    void freeChallengePuck();
    void clearPropsOfStart();
    void clearMissiles();
    void clearShots();
    void clearSpawnMarkers();
    void clearDebris();
    void clearTail();
    void freePropsOfSession();
    void freeObjectsOfSession();
    void freeRipples();
    void pauseSessionSounds();

    // Stage cells whose createent ran and whose Free has not run since.
    std::array<std::array<bool, kLevelColumns>, kLevelRows> built_{};
};
