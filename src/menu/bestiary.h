#pragma once
// The enemy gallery: the game's 100 kinds of enemy as slowly wobbling models in a grid of 5
// columns and 20 rows before a star sky, a marker on the selected entry and, beside the grid,
// its name and the stages it is met in. An entry shows its model once one of the stages that
// reveal it has been reached (its found test, bestiary_entries.cpp); until then a question mark
// and "???". The menu builds it, runs it until Update reports that the player left, frees it.
#include <array>
#include <string_view>

class TCamera;
class TLight;
class TMesh;
class TSprite;

// The found test of an entry: stages joined by '|' (any) or '&' (all), written as the level
// number and variant letter ("3a") for a visited stage, with '*' ("9b*") for a stage whose
// challenge is open (all three exits found).
bool stagesReached(std::string_view test);

class bestiary {
public:
    template <typename T>
    using Grid = std::array<std::array<T, 30>, 5>;  // [column][row]

    Grid<TMesh*> meshes{};
    Grid<TMesh*> extrameshes{};
    Grid<TSprite*> sprites{};
    int joytimer = 0;
    int enemiesfound = 100;
    Grid<int> shownames{};
    TMesh* cursormesh = nullptr;
    float cursorx = 0, cursory = 0;
    float cursortargetx = 0;
    float cursordx = 0;
    Grid<float> meshrot{};
    int time = 0;
    TMesh* stars = nullptr;
    TCamera* cam = nullptr;
    TLight* light = nullptr;
    int xindex = 0, yindex = 0;
    float camx = 0, camy = 0;
    float camtargetx = 0, camtargety = 1;
    float camz = 0, camtargetz = -10;
    float camdx = 0, camdy = 0, camdz = 0;

    // Builds the scene: marker, camera, light, star sky, the 100 entries; returns 0.
    int createent();
    // Frees every entity the gallery made; returns 0.
    int Free();
    // One frame: easing, wobble, navigation; 1 when the player leaves, else 0.
    int Update();
    // The GL state for additive textured drawing between the render and the 2D overlay.
    void dogl();
    // The title, labels, counter and the selected entry's texts; returns 0.
    int draw2d();

private:
    void buildEntry(int k);
    void navigate();
};
