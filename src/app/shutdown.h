#pragma once
// Ending the game: the quit keys, quitting at once, and the normal shutdown after the outer
// loop. Each saves what it must, releases the sound, the 3D world and the graphics in a fixed
// order and ends the process with exit code 0.
#include <functional>
#include <string_view>

// Q pressed while a system key (91 or 92, or Alt on the same side) was held: quitGame, also
// when the system key was let go again before the loop read it (a quick tap within one frame).
// A Q pressed without the system key never counts; flushKeys drops a combination no loop has
// read. Returns 0.
int checkQuitKeys();
// The test of checkQuitKeys alone: true when the quit keys were pressed (the hit is consumed),
// for a loop that has something to keep before it quits.
bool quitKeysHit();

// Settles what the run that just ended still owes the save file (run_results_owed.h), saves the
// level progress (once it has been loaded) and the settings, with every write still
// kept (kept_writes.h; what cannot be written even now is named on standard error), closes the database,
// frees the sound, shows the mouse pointer, clears the 3D world, closes the graphics and ends
// the process with exit code 0.
[[noreturn]] void quitGame();

// The end of the outer loop: saves the settings (not the level progress, which the menu saves
// after every run), then closes and ends as quitGame does.
[[noreturn]] void shutDownNormally();

// Start-up could not go on (no window at all): tells why on standard error and in a message box
// (when a display is there), logs it, closes the database without saving, frees the sound and
// ends the process with exit code 1.
[[noreturn]] void abortStart(std::string_view why);

// Replaces how the game ends the process (tests throw instead). An empty function restores
// std::exit; should the hook return, the process ends anyway.
using GameExitHook = std::function<void(int exitCode)>;
void setGameExitHook(GameExitHook hook);
