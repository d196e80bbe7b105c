#pragma once
// The four menu directions as the score panels read them: the arrow key hit, optionally the
// configured key (upkey, downkey, leftkey, rightkey) hit, or with usejoy 1 the move stick
// beyond jThreshhold while joytimer is above the gate. Hidden panels do not ask.
enum class Direction { Up, Down, Left, Right };

bool directionHit(Direction direction, int joytimer, int stickGate, bool configuredKeys = true);
