// createent: the map's scene and the progress and score statistics it shows.
#include <optional>
#include <string>

#include "app/database_connection.h"
#include "app/game_textures.h"
#include "app/kept_writes_notice.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "menu/newmenu.h"
#include "menu/star_tile.h"
#include "menu/strip_mesh.h"
#include "platform/database.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/window.h"
#include "session/effects/tstreak.h"

namespace {

// Counts level 0's single stage plus 14 levels × 3 variants, which is 43. Visiting all of them
// unlocks expert mode.
constexpr int kAllStages = 43;
// Depths for the area icons and for the stage markers drawn just in front of them.
constexpr float kMenuSceneIconZ = -200, kMarkerZ = -210;

// Map position of every stage [level index][variant]; the two unused cells of level index 0 stay
// at (0, 0).
constexpr float kStagePoints[15][3][2] = {
    {{-20, 0}, {0, 0}, {0, 0}},         {{15, -16}, {10, 0}, {8, 16}},     {{45, -22}, {42, 0}, {46, 21}},
    {{67, -34}, {64, -2}, {69, 23}},    {{96, -34}, {90, 0}, {96, 23}},    {{124, -37}, {123, -4}, {123, 28}},
    {{150, -39}, {152, 1}, {148, 31}},  {{177, -41}, {180, -6}, {179, 35}}, {{207, -44}, {204, 0}, {208, 38}},
    {{235, -45}, {235, -2.5f}, {235, 40}}, {{270, -43}, {273, 0}, {271, 38}}, {{298, -40}, {306, -3}, {303, 34}},
    {{332, -34}, {334, 0}, {333, 30}},  {{363, -30}, {361, 0}, {362, 24}}, {{394, -20}, {395, 2}, {408, 25}},
};

// Highest score, integer mean score, highest level reached (from the normal table only) and row
// count.
struct Statistics {
    std::int64_t best = 0, average = 0;
    int top = 0, count = 0;
};

// The statistics of a score table; nothing when the table could not be read (another program
// holds the file), and the menu keeps the figures it has.
std::optional<Statistics> readScoreTable(const char* sql, bool readLevel) {
    // The score is column 1, and column 2 holds the level when readLevel is set. best and top
    // start at 0, so a table with no rows, or with no positive values, yields zeros. When the
    // database cannot be opened, zeroed figures are returned rather than nothing.
    Statistics s;
    std::int64_t sum = 0;
    platform::Database* db = openSettingsDb();
    if (!db) return s;
    auto st = db->prepare(sql);
    while (st.valid() && st.step() == platform::DatabaseStatement::Step::Row) {
        const std::int64_t v = st.columnInt64(1);
        if (v > s.best) s.best = v;
        sum += v;
        if (readLevel) {
            const int l = st.columnInt(2);
            if (l > s.top) s.top = l;
        }
        s.count += 1;
    }
    // Nothing is returned only when the read did not go through. The caller then keeps the figures
    // it already had.
    if (!settingsReadWentThrough(*db)) return std::nullopt;
    // Integer mean: for scores 10 and 15, the sum is 25, the count is 2 and the average is 12. An
    // empty table gives 0.
    s.average = s.count > 0 ? sum / s.count : 0;
    return s;
}

// A copy of a template mesh; an empty mesh where the template was never loaded (tests that
// build the map without the game's models).
TMesh* copyTemplate(TMesh* tmpl) { return tmpl ? CopyMesh(tmpl) : CreateMesh(); }

// Copies the template, applies tex only when it is set, and places and scales the copy uniformly.
// Templates that were never loaded come back as empty meshes.
TMesh* menuSceneCopyOf(TMesh* tmpl, const TextureRef& tex, float x, float y, float z, float scale) {
    TMesh* m = copyTemplate(tmpl);
    if (tex) EntityTexture(m, tex);
    PositionEntity(m, x, y, z);
    ScaleEntity(m, scale, scale, scale);
    return m;
}

// One area icon of the map. slot indexes levelIcons. mesh points at the template variable and is
// read when the icon is built. roll is degrees about z and is applied only when non-zero.
// fullBright turns on EntityFX 1.
struct AreaIcon {
    int slot;
    TMesh* const* mesh;
    float x, y;
    const TextureRef* tex;
    float scale;
    float roll;
    bool fullBright;
};

}  // namespace

// Level 0 uses slot 0; other stages use 1 + 3 × (level − 1) + variant. For example, level 2
// variant 1 gives 5, and level 14 variant 1 gives 41. Level 14 variant 2 is sent to 43.
int stageIconSlot(int level, int variant) {
    if (level == 0) return 0;
    if (level == 14 && variant == 2) return 43;
    return 1 + 3 * (level - 1) + variant;
}

// Reads the statistics first, then builds the player, camera, backdrop, floor, stage points,
// markers, trophies and area icons. points must be filled before the markers, because each marker
// is placed from its stage point. Always returns 0.
int newmenu::createent() {
    platform::hidePointer();
    const std::optional<Statistics> normal = readScoreTable("SELECT * from scores", true);
    if (normal) {
        highestScore = normal->best;
        averagescore = normal->average;
        toplevel = normal->top;
        gamesplayed = normal->count;
    }
    const std::optional<Statistics> expertStats = readScoreTable("SELECT * from expertscores", false);
    if (expertStats) {
        highestexpertscore = expertStats->best;
        expertaverage = expertStats->average;
    }
    // Either failed read starts the notice that the figures on show were not refreshed.
    if (!normal || !expertStats) startUnreadScoresNotice();

    playerIcon = menuSceneCopyOf(menuplayermesh, metaltex2tex, cursorx, cursory, -310, 0.4f);
    playertail = tstreak::Create(-50, 0, 255, 255, 255);
    playertail->z = 210;
    playertail->menutype = 1;

    // furthestlevel ends as the highest level with any variant visited. The count looks only at
    // variant 0 for level 0, which keeps it in line with kAllStages.
    int visitedCount = 0;
    for (int l = 0; l < 15; ++l) {
        const auto& row = levelProfiles[static_cast<std::size_t>(l)];
        if (row[0].visited == 1 || row[1].visited == 1 || row[2].visited == 1) furthestlevel = l;
        for (int v = 0; v < (l == 0 ? 1 : 3); ++v)
            if (row[static_cast<std::size_t>(v)].visited == 1) ++visitedCount;
    }
    platform::printLine(std::to_string(visitedCount));
    if (visitedCount == kAllStages) expertmodeunlocked = 1;
    // expertmode follows the saved expert flag: 1 stays 1, and any other value becomes 0.
    expertmode = expert == 1 ? 1 : 0;

    cam = CreateCamera();
    CameraZoom(cam, 3.14f);
    PositionEntity(cam, cursorx, cursory, -300);
    RotateEntity(cam, 0, 0, 0);
    // Narrows the camera's x and y when the screen scale differs by more than 0.15. A difference
    // of 0.4 gives (1 − 0.4) × 1.33333 ≈ 0.8; a difference of 0.15 or less leaves the camera
    // unscaled.
    if (screenScaleDiff > 0.15f) {
        const float s = (1 - screenScaleDiff) * 1.33333f;
        ScaleEntity(cam, s, s, 1);
    } else {
        ScaleEntity(cam, 1, 1, 1);
    }
    light = CreateLight(1, cam);

    ScaleTexture(starstex, 0.1f, 0.1f);
    stars = CreateSphere(32);
    EntityTexture(stars, starstex);
    PositionEntity(stars, 0, 0, -400);
    ScaleEntity(stars, 100, 100, 100);
    EntityFX(stars, 32);
    EntityBlend(stars, 1);
    // Flipping the mesh turns its faces inward, so the star texture is seen from inside the
    // sphere.
    FlipMesh(stars);
    EntityAlpha(stars, 1);

    // The start marker exists only until stage 0 variant 0 has been visited.
    if (levelProfiles[0][0].visited == 0) {
        startmesh = copyTemplate(startheremesh);
        EntityTexture(startmesh, metaltex2tex);
        PositionEntity(startmesh, -50, 6, kMenuSceneIconZ);
        RotateMesh(startmesh, 90, 0, 0);
        ScaleEntity(startmesh, 0.5f, 0.5f, 0.5f);
    }

    // Each floor tile gets a random position: x from -105 to 365, z from -100 to 500, at height
    // -20. In normal mode, Rand(-20, 100) + 100 gives blue 80–200, the same range tintFloor uses.
    for (std::size_t i = 0; i < flr.size(); ++i) {
        flr[i] = makeStarTile(flrsurf[i]);
        RotateEntity(flr[i], 90, 0, 0);
        const int x = platform::Rand(-105, 365);
        const int z = platform::Rand(-100, 500);
        PositionEntity(flr[i], static_cast<float>(x), -20, static_cast<float>(z));
        ScaleEntity(flr[i], 60, 60, 2);
        if (expertmode == 1) {
            const int r = platform::Rand(100, 255), g = platform::Rand(0, 200);
            EntityColor(flr[i], static_cast<float>(r), static_cast<float>(g), 0);
        } else {
            const int r = platform::Rand(0, 120), g = platform::Rand(0, 200), b = platform::Rand(-20, 100) + 100;
            EntityColor(flr[i], static_cast<float>(r), static_cast<float>(g), static_cast<float>(b));
        }
        EntityShininess(flr[i], 1);
    }

    // Random starting phases from 0 to 355 keep the icons from turning in step.
    for (float& phase : iconrotation) phase = platform::Rnd(0, 355);

    for (std::size_t l = 0; l < 15; ++l)
        for (std::size_t v = 0; v < 3; ++v) {
            points[l][v] = std::make_shared<tpoint>();
            points[l][v]->x = kStagePoints[l][v][0];
            points[l][v]->y = kStagePoints[l][v][1];
        }

    // A star marks a stage with at least 3 exits or a finished challenge. Finished challenges
    // colour it yellow.
    for (std::size_t l = 0; l < 15; ++l)
        for (std::size_t v = 0; v < 3; ++v) {
            const levelprofiledata& rec = levelProfiles[l][v];
            const float x = points[l][v]->x, y = points[l][v]->y;
            if (rec.exits >= 3 || rec.challenge == 1) {
                TMesh* star = menuSceneCopyOf(mesh8bstar, brushedtex, x - 1.5f, y + 2.5f, kMarkerZ, 0.4f);
                if (rec.challenge == 1) EntityColor(star, 255, 255, 0);
                EntityBlend(star, 3);
                EntityFX(star, 1);
                challengesprites[l][v] = star;
            }
        }
    // The medal sits at x − 0.3 and the expert medal at x + 0.9, so both can show side by side
    // above one stage.
    for (std::size_t l = 0; l < 15; ++l)
        for (std::size_t v = 0; v < 3; ++v)
            if (levelProfiles[l][v].medal == 1) {
                medalsprites[l][v] = menuSceneCopyOf(silvermedalmesh, metaltex2tex, points[l][v]->x - 0.3f,
                                            points[l][v]->y + 2.5f, kMarkerZ, 0.4f);
                EntityFX(medalsprites[l][v], 1);
            }
    for (std::size_t l = 0; l < 15; ++l)
        for (std::size_t v = 0; v < 3; ++v)
            if (levelProfiles[l][v].expertmedal == 1) {
                medalsprites2[l][v] = menuSceneCopyOf(medalmesh, metaltex2tex, points[l][v]->x + 0.9f,
                                             points[l][v]->y + 2.5f, kMarkerZ, 0.4f);
                EntityFX(medalsprites2[l][v], 1);
            }

    TMesh* const trophies[6] = {digestivemesh, richteamesh, chocchipmesh, pinkwafermesh, custardcreammesh, jamringmesh};
    const float trophyScale[6] = {2.4f, 2, 2, 2, 2, 2};
    // Achievement flags 12 to 17 map in order to the six trophies, placed 5 units apart from x
    // -65. The sixth lands at -40, just before flag 18's strip mesh at -35.
    for (std::size_t i = 0; i < 6; ++i)
        if (achievementFlags[12 + i] == 1)
            biscuits[i] = menuSceneCopyOf(trophies[i], nullptr, -65 + 5 * static_cast<float>(i), 6, kMenuSceneIconZ, trophyScale[i]);
    if (achievementFlags[18] == 1) {
        biscuits[6] = buildStripMesh(surf, segs, Width, notebrush);
        PositionEntity(biscuits[6], -35, 6, kMenuSceneIconZ);
        ScaleEntity(biscuits[6], 1.2f, 1.2f, 1.2f);
    }

    logosprite = CreateSprite();
    EntityTexture(logosprite, frametex[0]);
    PositionEntity(logosprite, -50, 12, -150);
    creditssprite = CreateSprite();
    EntityTexture(creditssprite, kioskcreditstex);
    urlsprite = CreateSprite();
    EntityTexture(urlsprite, urltex);

    const AreaIcon areaIcons[] = {
        {45, &howtologomesh, -50, 0, &metaltex2tex, 1, 0, true},
        {46, &monitormesh, -90, 12, &brushedtex, 1, 0, true},
        {47, &speakermesh, -90, 6, &brushedtex, 0.5f, 0, false},
        {48, &controlsmesh, -90, -6, &brushedtex, 1.3f, 0, false},
        {49, &creditsmesh, -90, -12, &astex, 2, 0, false},
        {50, &exitmeshmesh, -105, 0, &brushedtex, 1.2f, 0, false},
        {51, &scoresicon2mesh, -75, 4, &brushedtex, 0.45f, 0, false},
        {52, &trophyiconmesh, -75, -12, &metaltex, 1, 0, true},
        {53, &enemiesmenumesh, -75, -4, &brushedtex, 0.4f, -90, false},
        {54, &experticonmesh, -50, -9, &brushedtex, 0.7f, -90, false},
        {55, &profileiconmesh, -75, 12, &brushedtex, 0.4f, -90, false},
    };
    for (const AreaIcon& a : areaIcons) {
        // The expert icon, slot 54, is built only after every stage has been visited.
        if (a.slot == 54 && expertmodeunlocked != 1) continue;
        TMesh* icon = copyTemplate(*a.mesh);
        EntityShininess(icon, 0.25f);
        PositionEntity(icon, a.x, a.y, kMenuSceneIconZ);
        EntityTexture(icon, *a.tex);
        ScaleEntity(icon, a.scale, a.scale, a.scale);
        if (a.roll != 0) RotateEntity(icon, 0, 0, a.roll);
        // The trophy icon ends with shininess 1 instead of the 0.25 every icon gets first.
        if (a.slot == 52) EntityShininess(icon, 1);
        if (a.fullBright) EntityFX(icon, 1);
        levelIcons[static_cast<std::size_t>(a.slot)] = icon;
    }

    buildDioramas();

    // Sets shininess 1 on whichever of slots 0 to 44 are filled by now. The area icons in slots 45
    // and up keep the shininess set above.
    for (std::size_t k = 0; k < 45; ++k)
        if (levelIcons[k]) EntityShininess(levelIcons[k], 1);
    return 0;
}
