/*
 * Checks that loading resources from a folder fills every model, border mesh, texture, image and
 * font global, and fills the fixed tables and progress records. It also checks that the loading
 * fade, the answer to a close request and the input mode choice behave as the game needs. Each
 * test starts like the game does: SetUp opens the window, registers and builds fonts, points
 * resFolder at the build's res folder and sets precaching to 1. TearDown empties the world and
 * every loader global, so the next test's loadResources starts from nothing. One test swaps in an
 * empty folder to show that missing files are logged and replaced, and the load still finishes.
 */
#include "app/resource_loading.h"

#include <gtest/gtest.h>

#include <string>

#include "app/challenge_texts.h"
#include "app/enemy_descriptions.h"
#include "app/excoords.h"
#include "app/fonts.h"
#include "app/game_textures.h"
#include "app/images.h"
#include "app/level_profiles.h"
#include "app/precaching.h"
#include "app/settings.h"
#include "app/settings_store.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "game_exit_fixture.h"
#include "game_window.h"
#include "platform/draw2d_trace.h"
#include "platform/keyboard.h"
#include "platform/window.h"
#include "temp_dir.h"
#include "test_fonts.h"

namespace {

class ResourceLoading : public GameExitTest {
protected:
    void SetUp() override {
        GameExitTest::SetUp();
        // An ASSERT failing here returns from SetUp, so fonts are only built once a window exists
        // and the test fonts are registered.
        ASSERT_TRUE(testsupport::openGameWindowLikeStartup());
        ASSERT_TRUE(testsupport::registerTestFonts());
        buildFonts();
        resFolder = std::string(BLORPTIDE_BUILD_DIR) + "/res";
        // Set to 1 before each load; the tests then expect loadResources to leave it at 0.
        precaching = 1;
    }
    void TearDown() override {
        // Tears down in the reverse order of loading and puts precaching back to 1, so no global
        // filled by one test is still there in the next.
        ClearWorld(1, 1, 1);
        clearTemplateMeshGlobals();
        clearGameTextureGlobals();
        clearImageGlobals();
        precaching = 1;
        platform::resetDrawModule();
        GameExitTest::TearDown();
    }

    // How many frames of the loading fade were drawn.
    static int fadeFrames(const platform::DrawRecorder& recorder) {
        int frames = 0;
        // Each fade frame draws the text "loading..." once, so the count of matching draw records
        // is the number of frames drawn.
        for (const auto& r : recorder.records()) frames += r.text == "loading..." ? 1 : 0;
        return frames;
    }
};

// Every template, border mesh and texture global the loader fills, checked together.
void expectEveryGlobalFilled() {
// Expanded once for each (name, file) entry of the template and border lists: each global must
// exist and be hidden, and the file is printed on failure.
#define BLORPTIDE_EXPECT_TEMPLATE(name, file)                \
    ASSERT_NE(name, nullptr) << file;                        \
    EXPECT_EQ(name->Hidden(), 1) << file;
    BLORPTIDE_TEMPLATE_MODELS(BLORPTIDE_EXPECT_TEMPLATE)
    BLORPTIDE_TEMPLATE_BORDERS(BLORPTIDE_EXPECT_TEMPLATE)
#undef BLORPTIDE_EXPECT_TEMPLATE
    ASSERT_NE(bosssphere, nullptr);
    EXPECT_EQ(bosssphere->Hidden(), 1);
    // Slots from kBorderMeshCount up to kBorderMeshSlots must stay null; only the lower slots are
    // loaded.
    for (int i = 0; i < kBorderMeshSlots; ++i) {
        if (i < kBorderMeshCount) {
            ASSERT_NE(bordermeshes[i], nullptr) << i;
            EXPECT_EQ(bordermeshes[i]->Hidden(), 1) << i;
        } else {
            EXPECT_EQ(bordermeshes[i], nullptr) << i;
        }
    }
    EXPECT_NE(bordermeshes[1], bordermeshes[13]);  // the same file, loaded twice
    // bordermesh is loaded on its own, not shared with slot 1 of the array.
    EXPECT_NE(bordermeshes[1], bordermesh);
// Here the textures are only checked to exist, so this check also fits the empty-folder test,
// where they are blank replacements.
#define BLORPTIDE_EXPECT_TEXTURE(name, file, flags) EXPECT_NE(name, nullptr) << file;
    BLORPTIDE_TEXTURES_BEFORE_ARRAYS(BLORPTIDE_EXPECT_TEXTURE)
    BLORPTIDE_TEXTURES_AFTER_ARRAYS(BLORPTIDE_EXPECT_TEXTURE)
#undef BLORPTIDE_EXPECT_TEXTURE
    for (const auto& tex : ripplebgtex) EXPECT_NE(tex, nullptr);
    for (const auto& tex : frametex) EXPECT_NE(tex, nullptr);
    EXPECT_NE(starstex, nullptr);
    ASSERT_NE(notebrush, nullptr);
    EXPECT_NE(notebrush->tex[0], nullptr);
}

TEST_F(ResourceLoading, FillsEveryGlobalFromTheResourceFolder) {
    loadResources(false);
    expectEveryGlobalFilled();
    EXPECT_NE(ripplebg1tex, ripplebgtex[0]);  // the same file with other flags
    // Bit 64 of the flags must reach the texture; this is why ripplebgtex[0] can't share
    // ripplebg1tex's texture.
    EXPECT_EQ(ripplebgtex[0]->flags & 64, 64);
    // The textures are decoded in batches ahead of their loads: each global still holds the
    // texture of its own file.
    const auto fromFile = [](const TextureRef& tex, const std::string& file) {
        // tex->file is compared by its ending, because the loader prefixes resFolder to each
        // relative name.
        return tex != nullptr && tex->file.ends_with(file);
    };
#define BLORPTIDE_EXPECT_TEXTURE_FILE(name, file, flags) EXPECT_TRUE(fromFile(name, file)) << file;
    BLORPTIDE_TEXTURES_BEFORE_ARRAYS(BLORPTIDE_EXPECT_TEXTURE_FILE)
    BLORPTIDE_TEXTURES_AFTER_ARRAYS(BLORPTIDE_EXPECT_TEXTURE_FILE)
#undef BLORPTIDE_EXPECT_TEXTURE_FILE
    for (int i = 0; i < kRippleTextureCount; ++i)
        EXPECT_TRUE(fromFile(ripplebgtex[static_cast<std::size_t>(i)], rippleTextureFile(i))) << i;
    for (int i = 0; i < kFrameTextureCount; ++i)
        EXPECT_TRUE(fromFile(frametex[static_cast<std::size_t>(i)], frameTextureFile(i))) << i;
    EXPECT_TRUE(fromFile(starstex, "images/stars.png"));
    EXPECT_EQ(metaltex->flags & 64, 64);
    ASSERT_NE(starsbrush, nullptr);
    // The stars brush reuses blobtex rather than a texture of its own, with blend 3 and alpha 0.4.
    EXPECT_EQ(starsbrush->tex[0], blobtex);
    EXPECT_EQ(starsbrush->blend, 3);
    EXPECT_FLOAT_EQ(starsbrush->alpha, 0.4f);
    EXPECT_FALSE(particlepixmap.empty());
    EXPECT_EQ(particlepixmap.format(), platform::PixelFormat::RGBA8888);

    ASSERT_NE(blobimg, nullptr);  // images get their handle at their centre
    // The handle is the integer half of the width, so an image 33 pixels wide gets its handle at
    // 16.0.
    EXPECT_FLOAT_EQ(blobimg->handleX(), static_cast<float>(blobimg->width() / 2));
    EXPECT_NE(fontSmall, nullptr);
    // After the load, the 2D draw state is left with fontSmall selected.
    EXPECT_EQ(platform::drawState().font, fontSmall);
    EXPECT_EQ(precaching, 0);
    // Only the loading screen's camera and light were made, and both are gone.
    EXPECT_TRUE(TCamera::camera_list.empty());
    // The only log line allowed after a full load is one about an embedded sound.
    EXPECT_TRUE(debugLines.empty() || debugLines.front().find("embedded sound") != std::string::npos);
}

TEST_F(ResourceLoading, FixedTablesAndProgressRecords) {
    // The score is changed in the file before the load, so the 4242 read at [6][2] can only have
    // come from the database.
    exec("UPDATE leveldata SET score = 4242 WHERE level = 6 AND sublevel = 2");
    loadResources(false);
    ASSERT_NE(excoords[2], nullptr);
    EXPECT_FLOAT_EQ(excoords[2]->xoffset, 2.0f);
    EXPECT_FLOAT_EQ(excoords[2]->yoffset, 0.202f);
    EXPECT_FLOAT_EQ(excoords[14]->xoffset, 0.402f);
    EXPECT_FLOAT_EQ(excoords[14]->yoffset, 0.602f);

    EXPECT_EQ(levelProfiles[6][2].score, 4242);
    EXPECT_EQ(levelProfiles[0][0].challenge_desc1, "Now with added Bullets!");
    EXPECT_EQ(levelProfiles[1][0].challenge_desc5, "To win this challenge, You've got to");
    EXPECT_EQ(levelProfiles[2][0].challenge_desc8, "wheelbarrow!");
    EXPECT_EQ(levelProfiles[14][2].challenge_desc1, "Super Last Boss!");
    // Only this record has no eighth line, which is why the loop below skips it when checking
    // desc8.
    EXPECT_EQ(levelProfiles[14][2].challenge_desc8, "");
    for (int variant : {1, 2}) {  // level 1 has only variant a
        EXPECT_EQ(levelProfiles[0][variant].challenge_desc1, "");
        EXPECT_EQ(levelProfiles[0][variant].score, 0);
    }
    // Every entry of the challenge text table must reach the record its level and variant pick
    // out.
    for (const ChallengeText& text : challengeTexts()) {
        const auto& record = levelProfiles[text.level][text.variant];
        EXPECT_FALSE(record.challenge_desc1.empty());
        EXPECT_FALSE(record.challenge_desc5.empty());
        if (text.level != 14 || text.variant != 2) {
            EXPECT_FALSE(record.challenge_desc8.empty());
        }
    }

    ASSERT_NE(enemyDescriptions[3][19], nullptr);
    EXPECT_EQ(enemyDescriptions[3][19]->Name, "Vortex");  // record 98
    EXPECT_EQ(enemyDescriptions[0][0]->Name, "Grunt");    // record 0
    // Slots past the filled ones in each row stay null.
    EXPECT_EQ(enemyDescriptions[0][20], nullptr);
    EXPECT_EQ(enemyDescriptions[4][29], nullptr);
}

TEST_F(ResourceLoading, AnEmptyResourceFolderIsLoggedAndReplacedNeverFatal) {
    // The folder holds no files at all, yet the same globals as in a full load must exist
    // afterwards.
    testsupport::TempDir empty;
    resFolder = empty.path();
    loadResources(false);
    expectEveryGlobalFilled();
    EXPECT_EQ(blobimg, nullptr);  // 2D images are simply left out; drawing them draws nothing
    // True when any debug line contains the text, so each missing file must have been logged at
    // least once.
    auto logged = [this](const std::string& what) {
        for (const auto& line : debugLines)
            if (line.find(what) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(logged("models/newgrunt3.b3d"));
    EXPECT_TRUE(logged("borders/spikeborder.b3d"));
    EXPECT_TRUE(logged("using a blank texture for images/metaltex.png"));
    EXPECT_TRUE(logged("using a blank texture for images/note.jpg"));
    EXPECT_TRUE(logged("images/particletextures.png"));
    EXPECT_EQ(metaltex->flags & 64, 64);  // the blank texture keeps the flags asked for
    // The particle pixmap is made even when its file is missing.
    EXPECT_FALSE(particlepixmap.empty());
    EXPECT_EQ(precaching, 0);
}

TEST_F(ResourceLoading, TheFadeTakesAboutTwoHundredFramesOrFiftyMoreAfterASkip) {
    {
        platform::DrawRecorder recorder;
        showLoadingFade();
        // One frame of slack is allowed on either side of 200.
        EXPECT_GE(fadeFrames(recorder), 199);
        EXPECT_LE(fadeFrames(recorder), 201);
        // The text fades in over the first hundred frames and then stays fully visible.
        float firstAlpha = -1;
        for (const auto& r : recorder.records()) {
            if (r.text != "loading...") continue;
            // Only the first "loading..." record sets firstAlpha; later records leave it
            // unchanged.
            if (firstAlpha < 0) firstAlpha = r.state.alpha;
        }
        // 0.01 is one hundredth of full alpha, the first step of a fade-in that lasts a hundred
        // frames.
        EXPECT_NEAR(firstAlpha, 0.01f, 1e-6f);
        // The last record drawn, of any kind, is at full alpha.
        EXPECT_FLOAT_EQ(recorder.records().back().state.alpha, 1.0f);
    }
    // Key 27 is held before the second fade, which then draws only 50 to 52 frames.
    platform::pressKey(27);
    platform::DrawRecorder recorder;
    showLoadingFade();
    EXPECT_GE(fadeFrames(recorder), 50);
    EXPECT_LE(fadeFrames(recorder), 52);
}

TEST_F(ResourceLoading, TheLoadingScreenAnswersACloseRequest) {
    platform::postCloseRequest();
    // A close request posted before the fade makes it throw GameExit instead of finishing its
    // frames.
    EXPECT_THROW(showLoadingFade(), GameExit);
}

TEST_F(ResourceLoading, InputModeFollowsTheSettingsAndTheAttachedJoysticks) {
    struct Case {
        int usejoy, keysonly, joysticks, mode;
    };
    // Each case gives usejoy, keysonly and the joystick count, then the mode expected. usejoy with
    // a joystick gives 0; usejoy with no joystick gives 2; keysonly with a joystick and no usejoy
    // gives 1; neither flag gives 2.
    for (const Case c : {Case{1, 0, 1, 0}, Case{1, 1, 0, 2}, Case{0, 1, 1, 1}, Case{0, 0, 1, 2}}) {
        usejoy = c.usejoy;
        keysonly = c.keysonly;
        joystickCount = c.joysticks;
        // Set to 2 before each case, so no result carries over from the case before.
        inputModeFlag = 2;
        chooseInputMode();
        EXPECT_EQ(inputModeFlag, c.mode);
    }
}

}  // namespace
