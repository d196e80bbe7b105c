#pragma once
// TUtility: small helpers of the engine.
struct TUtility {
    // current moved toward destination by the fraction rate of the way.
    static float UpdateValue(float current, float destination, float rate) {
        return current + (destination - current) * rate;
    }
};
