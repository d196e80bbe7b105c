#pragma once
// The frame loop of the screens the menu runs around its sessions (the intro, the end screen,
// the enemy gallery): frames until the screen is over, and after each frame the window's close
// request and the quit keys answered, as in every other loop of the game.
#include <functional>

// Called at the start of every frame of these screens and of the end-of-game screen when set
// (tests play their input in with it).
extern std::function<void()> screenPassHook;

// Calls frame until over() is true (tested before each frame); after each frame a close
// request or the system key with Q ends the program.
void runScreenFrames(const std::function<bool()>& over, const std::function<void()>& frame);
