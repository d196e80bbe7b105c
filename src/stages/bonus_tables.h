#pragma once
// getbonus as data: the kind of pick-up a kill drops (0 laser shots, 1 death wave, 2 chain
// shots, 3 enemy chaser) as one uniform draw over lo..hi (both included) whose result 1 or 2 may
// be turned into another kind. A row with lo = hi draws nothing and gives lo. A stage with a
// challenge version may give it its own draw.

struct BonusDraw {
    int lo = 0, hi = 3;
    int oneBecomes = 1;
    int twoBecomes = 2;
};

struct BonusTable {
    BonusDraw normal;
    BonusDraw challenge = normal;
};

// The base, kept by level8b.
inline constexpr BonusTable kBonusAnyKind{};
// 0, 2 or 3.
inline constexpr BonusTable kBonusLevel10a{{.lo = 0, .hi = 2, .oneBecomes = 3}};
// level10b, level9c, level15c.
inline constexpr BonusTable kBonusLaserOnly{{.lo = 0, .hi = 0}};
// 0 or 3: level10c, level5a.
inline constexpr BonusTable kBonusLevel10c{{.lo = 0, .hi = 1, .oneBecomes = 3}};
// level11b, level11c, level7c.
inline constexpr BonusTable kBonusWaveOrChain{{.lo = 1, .hi = 2}};
inline constexpr BonusTable kBonusLevel8c{{.lo = 1, .hi = 2}, {.lo = 0, .hi = 1}};
// level12a, level12b, level13a, level15b: laser shots twice as often as chain shots.
inline constexpr BonusTable kBonusLaserMostly{{.lo = 0, .hi = 2, .oneBecomes = 0}};
// level13c, level13b, level14a, level14b, level12c.
inline constexpr BonusTable kBonusFirstThree{{.lo = 0, .hi = 2}};
inline constexpr BonusTable kBonusLevel15a{{.lo = 0, .hi = 0}, {.lo = 3, .hi = 3}};
// level6b: laser shots two times in three, else a death wave.
inline constexpr BonusTable kBonusLevel6b{{.lo = 0, .hi = 2, .twoBecomes = 0}};

// level11a: chain shots or the chaser.
inline constexpr BonusTable kBonusLevel11a{{.lo = 2, .hi = 3}};
// The kind for a kill; practicemode 1 uses the challenge draw.
int drawBonus(const BonusTable& table, int practicemode);
