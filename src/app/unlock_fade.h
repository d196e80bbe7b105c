#pragma once
// The fade shared by the achievement and challenge pop-ups: 0.01 per step up to 1.5 (values
// above 1 draw opaque, so the notice holds), then 0.01 per step down; finished at 0 or below.
// In single precision the 151st step reaches the top, alpha is at least 1 from the 101st to
// the 200th step, and the 302nd step reports the end.

// Advances alpha one step; returns 1 when the notice is finished, else 0.
inline int stepUnlockFade(float& alpha, int& fadein) {
    if (fadein == 1 && alpha < 1.5f) alpha += 0.01f;
    if (alpha >= 1.5f) fadein = 0;
    if (fadein == 0 && alpha > -1.0f) alpha -= 0.01f;
    return alpha <= 0.0f ? 1 : 0;
}
