// The auto-submit switch of the local scores panel writes the settings row at once.
#include <gtest/gtest.h>

#include "app/settings.h"
#include "app/startup_state.h"
#include "menu_fixture.h"
#include "panels/scores_panel.h"
#include "platform/keyboard.h"

namespace {

class ScoresSwitch : public MenuTest {};

TEST_F(ScoresSwitch, LeftOrRightOnTheSwitchFlipsAutoSubmitAndSavesIt) {
    autosub = 1;
    scoreServiceOnline = 1;
    ScoresPanel panel;
    panel.Reset(0, 0, 0, 0, 0, 1);
    panel.iconselected = 1;
    struct Step {
        int key;
        int autosub;
    };
    // Starting from autosub 1, left gives 0, right gives 1 and right again gives 0, so each press
    // flips the value whichever direction it is.
    for (const Step& s : {Step{37, 0}, Step{39, 1}, Step{39, 0}}) {
        platform::pressKey(s.key);
        platform::releaseKey(s.key);
        EXPECT_EQ(panel.Update(), -1);
        EXPECT_EQ(autosub, s.autosub);
        EXPECT_EQ(queryInt("SELECT autosub FROM setupData WHERE id = 1"), s.autosub) << "saved at once";
        EXPECT_EQ(panel.iconselected, 1);
    }
    // The last step turns autosub off, which clears the online flag; the step that turned it back
    // on did not restore it.
    EXPECT_EQ(scoreServiceOnline, 0) << "turning it off takes the service as unreachable; on does not set it";
}

}  // namespace
