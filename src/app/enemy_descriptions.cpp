#include "app/enemy_descriptions.h"

#include <string_view>

std::array<std::array<std::shared_ptr<enemydescription>, kEnemyDescriptionColumns>, kEnemyDescriptionRows>
    enemyDescriptions;

namespace {

struct Record {
    std::string_view name;
    std::string_view name2;
    std::array<std::string_view, 7> levels;
};

// clang-format off
constexpr Record kRecords[kEnemyDescriptionCount] = {
    {"Grunt", "", {"level 1a", "level 2a", "challenge 1a"}},
    {"Green Grunt", "", {"level 1a", "level 2b"}},
    {"Diamond", "", {"level 2a", "level 2c", "level 3a"}},
    {"Spinner", "", {"level 2b", "level 4a", "challenge 2b"}},
    {"Threeway", "", {"level 2c", "level 5a"}},
    {"Orbiter", "", {"level 3a", "level 6b"}},
    {"Ringshot", "", {"level 3b", "level 7a"}},
    {"Spreader", "", {"level 3c", "level 8b"}},
    {"Minigunner", "", {"level 4b", "level 9a"}},
    {"Crawler", "", {"level 4a", "level 5b"}},
    {"Triple Crawler", "", {"level 6a", "level 10a"}},
    {"Triple Ring", "", {"level 7c", "level 11c"}},
    {"Zap", "", {"level 4c", "", "challenge 4c"}},
    {"Electrode", "", {"level 4c", "level 12a", "challenge 4c"}},
    {"Generator", "", {"level 5c", "level 9c"}},
    {"Evil Launcher", "", {"level 6c", "level 10b"}},
    {"Mine", "", {"level 5a", "level 11b"}},
    {"Harvester", "", {"level 3a", "challenge 3a"}},
    {"Broccoli", "carrier", {"level 3a", "challenge 3a"}},
    {"Carrot", "carrier", {"level 3a", "challenge 3a"}},
    {"Cauliflower", "carrier", {"level 3a", "challenge 3a"}},
    {"Onion", "carrier", {"level 3a", "challenge 3a"}},
    {"Tomato", "carrier", {"level 3a", "challenge 3a"}},
    {"Cheese", "", {"level 3b", "challenge 3b"}},
    {"Coleslaw", "", {"level 3c", "challenge 3c"}},
    {"Mayo", "", {"level 3c", "challenge 3c"}},
    {"Shuriken", "", {"level 2a", "level 6a"}},
    {"Rocket", "", {"level 5b", "level 8a"}},
    {"Big Boss", "", {"level 5c"}},
    {"Pig", "", {"level 6c", "challenge 6c"}},
    {"Woodlouse", "", {"level 6a", "challenge 6a"}},
    {"Ladybird", "", {"level 8a", "challenge 8a"}},
    {"Flower", "stalk", {"level 8a"}},
    {"Firebug", "", {"level 7c", "level 11b"}},
    {"Flamer", "", {"level 7c", "level 13a"}},
    {"Fuse", "", {"level 11b", "challenge 11b"}},
    {"Laser Cannon", "", {"level 7a", "level 12b"}},
    {"Mirror", "", {"level 10a"}},
    {"Spiker", "", {"level 6b", "level 13b"}},
    {"Pulser", "", {"level 7a", "challenge 7a"}},
    {"Pulse Wave", "", {"level 7a", "challenge 7a"}},
    {"Drop Cube", "", {"level 7b", "challenge 7b"}},
    {"Square Dropper", "", {"level 7b"}},
    {"Fribbleton", "", {"level 9b", "challenge 9b"}},
    {"Atom", "", {"level 9a", "level 14a"}},
    {"DNA", "", {"level 9c"}},
    {"Paddle Switch", "", {"level 10c"}},
    {"Battery", "", {"level 8b", "challenge 8b"}},
    {"Four Way", "", {"level 6b", "level 12c"}},
    {"Corner Cannon", "", {"level 6c"}},
    {"Asteroid", "", {"level 5a", "level 11a", "", "challenge 5a", "challenge 11a"}},
    {"Swooper", "", {"level 7b", "level 13c"}},
    {"Swooper", "wing", {"level 7b"}},
    {"Moon Rocket", "", {"level 8c"}},
    {"Hollow Ship", "", {"level 8c", "level 12a"}},
    {"Crawler", "Mk II", {"level 9b", "level 13a"}},
    {"Bird", "", {"level 8b"}},
    {"Snake", "", {"level 8a", "level 14b"}},
    {"Bug", "", {"level 8a"}},
    {"Spikey", "", {"level 8a", "level 12a"}},
    {"Falcon", "", {"level 9a"}},
    {"Sun", "", {"level 8b"}},
    {"Star", "", {"level 8b"}},
    {"Thing", "", {"level 3b", "level 8b"}},
    {"Norita", "", {"level 8c", "challenge 8c"}},
    {"Laser Git", "", {"level 8c"}},
    {"Jet", "", {"level 9a", "challenge 9a"}},
    {"Cruiser", "", {"level 9c"}},
    {"Spinner", "Mk II", {"level 9c", "challenge 9c"}},
    {"Laser", "", {"level 9c"}},
    {"Invader", "squid", {"level 5b", "challenge 5b"}},
    {"Invader", "crab", {"level 5b", "challenge 5b"}},
    {"Invader", "octopus", {"level 5b", "challenge 5b"}},
    {"UFO", "", {"level 5b"}},
    {"Wotsit", "", {"level 10c", "challenge 10c"}},
    {"Gunner", "", {"level 10c"}},
    {"Fly", "", {"level 10b"}},
    {"Fly Pod", "", {"level 10b"}},
    {"Quillo", "", {"level 10b", "challenge 10b"}},
    {"Mine", "Mk II", {"level 11b"}},
    {"Claw", "", {"level 11a"}},
    {"Raider", "", {"level 11a", "challenge 11a"}},
    {"Tanker", "", {"level 12b", "level 13b"}},
    {"Spike Ring", "", {"level 12a"}},
    {"Laser Beam", "", {"level 12b", "challenge 12b"}},
    {"Cruiser", "Mk II", {"level 12c", "challenge 12c"}},
    {"Spikey", "Mk II", {"level 12c"}},
    {"Box", "", {"level 13a"}},
    {"Blob", "", {"level 13c", "challenge 13c"}},
    {"Wing", "", {"level 13c"}},
    {"Heart", "", {"level 13b", "challenge 13b"}},
    {"Spinner", "Mk III", {"level 14a", "challenge 14a"}},
    {"Laser Tower", "", {"level 14a"}},
    {"Commando", "", {"level 14b", "challenge 14b"}},
    {"Blade", "", {"level 14b"}},
    {"Bomb", "", {"level 14c", "challenge 14c"}},
    {"Grunt", "Mk II", {"level 14c"}},
    {"Drellmar", "", {"level 15a", "challenge 15a"}},
    {"Vortex", "", {"level 15b", "challenge 15b"}},
    {"Last Boss", "", {"level 15c", "challenge 15c"}},
};
// clang-format on

std::string text(std::string_view s) { return std::string(s); }

}  // namespace

std::shared_ptr<enemydescription> enemydescription::Create(const std::string& Name, const std::string& name2,
                                                           const std::string& level1, const std::string& level2,
                                                           const std::string& level3, const std::string& level4,
                                                           const std::string& level5, const std::string& level6,
                                                           const std::string& level7) {
    auto d = std::make_shared<enemydescription>();
    d->Name = Name;
    d->name2 = name2;
    d->level1 = level1;
    d->level2 = level2;
    d->level3 = level3;
    d->level4 = level4;
    d->level5 = level5;
    d->level6 = level6;
    d->level7 = level7;
    return d;
}

void createEnemyDescriptions() {
    for (auto& row : enemyDescriptions) row.fill(nullptr);
    for (int k = 0; k < kEnemyDescriptionCount; ++k) {
        const Record& r = kRecords[k];
        enemyDescriptions[static_cast<std::size_t>(k % kEnemyDescriptionRows)]
                         [static_cast<std::size_t>(k / kEnemyDescriptionRows)] =
            enemydescription::Create(text(r.name), text(r.name2), text(r.levels[0]), text(r.levels[1]),
                                     text(r.levels[2]), text(r.levels[3]), text(r.levels[4]), text(r.levels[5]),
                                     text(r.levels[6]));
    }
}
