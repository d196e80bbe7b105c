#pragma once
// The bestiary's records: the display name of each enemy (with an optional second line) and
// up to seven labels of the stages it is met in ("level 1a", "challenge 9b"), regular stages
// first.
#include <array>
#include <memory>
#include <string>

class enemydescription {
public:
    std::string Name;
    std::string name2;
    std::string level1, level2, level3, level4, level5, level6, level7;

    static std::shared_ptr<enemydescription> Create(const std::string& Name, const std::string& name2,
                                                    const std::string& level1, const std::string& level2,
                                                    const std::string& level3, const std::string& level4,
                                                    const std::string& level5, const std::string& level6,
                                                    const std::string& level7);
};

inline constexpr int kEnemyDescriptionRows = 5;
inline constexpr int kEnemyDescriptionColumns = 30;
inline constexpr int kEnemyDescriptionCount = 100;

// Record k (0 to 99, in making order) sits at [k mod 5][k div 5]; columns 20 to 29 stay empty.
extern std::array<std::array<std::shared_ptr<enemydescription>, kEnemyDescriptionColumns>, kEnemyDescriptionRows>
    enemyDescriptions;

// Makes the hundred records (emptying the table first).
void createEnemyDescriptions();
