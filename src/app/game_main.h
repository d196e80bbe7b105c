#pragma once
// The whole program after the embedded files are registered: start-up, resource loading, the
// first-run steps and title, the outer loop and the shutdown. Does not return: the process
// ends with exit code 0 when the player leaves, 1 when start-up cannot go on.
[[noreturn]] void runGame();
