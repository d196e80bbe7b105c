#pragma once
// PanelTest with what the settings panels also need: stand-in arrow, ring and blob pictures,
// and a game database whose settings-row writes are counted (a trigger bumps a counter).
#include <memory>
#include <string>

#include "app/database_connection.h"
#include "app/images.h"
#include "app/kept_writes.h"
#include "app/kept_writes_notice.h"
#include "app/save_check.h"
#include "app/startup_state.h"
#include "panel_fixture.h"
#include "platform/database.h"
#include "platform/mouse.h"
#include "platform/pixmap.h"
#include "temp_dir.h"

namespace testsupport {

class SettingsPanelTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        resetStartupState();
        for (platform::ImageRef* image : {&leftarrowbuttonimg, &rightarrowbuttonimg, &leftarrowhighlightimg,
                                          &rightarrowhighlightimg, &exitringimg, &blobimg}) {
            *image = platform::Image::fromPixmaps({platform::Pixmap::create(8, 6)});
            platform::midHandleImage(*image);
        }
        resetSaveCheck();
        resetKeptWrites();
        resetKeptWritesNotice();
        openSettingsFile(dir.file("ZK3D.dtb"));
        ASSERT_TRUE(settingsDb && settingsDb->isOpen());
        ASSERT_TRUE(settingsDb->execute("CREATE TABLE settingWrites (n INTEGER); INSERT INTO settingWrites VALUES (0);"
                                        "CREATE TRIGGER countWrites AFTER UPDATE ON setupData BEGIN "
                                        "UPDATE settingWrites SET n = n + 1; END;"));
    }
    void TearDown() override {
        settingsDb.reset();
        resetSaveCheck();
        resetKeptWrites();
        resetKeptWritesNotice();
        resetStartupState();
        PanelTest::TearDown();
    }

    // How often the settings row was written since SetUp.
    int settingWrites() const {
        auto st = settingsDb->prepare("SELECT n FROM settingWrites");
        return st.step() == platform::DatabaseStatement::Step::Row ? st.columnInt(0) : -1;
    }

    static void hit(int key) { platform::pressKey(key), platform::releaseKey(key); }

    TempDir dir;
};

}  // namespace testsupport
