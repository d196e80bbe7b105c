/*
 * Builds the bestiary grid from a constant list of a hundred records, each a name, a second name
 * line and seven stage labels. createEnemyDescriptions turns each record into a shared
 * enemydescription through Create and stores it in the five-row grid column by column, so
 * consecutive records run down a column before the next column starts. Each call empties the grid
 * first, so calling it again replaces every record rather than adding to it.
 */
#include "app/enemy_descriptions.h"

#include <string_view>

// Indexed [row][column]; only columns 0 to 19 receive records (100 records over 5 rows), and every
// slot of columns 20 to 29 stays null, so readers of the grid must test each pointer.
std::array<std::array<std::shared_ptr<enemydescription>, kEnemyDescriptionColumns>, kEnemyDescriptionRows>
    enemyDescriptions;

namespace {

// A record as written in the constant list: views into string literals, which live for the whole
// program, so the list needs no storage of its own and can be constexpr.
struct Record {
    std::string_view name;
    // Empty when the enemy has no second line.
    std::string_view name2;
    // A record listing fewer than seven labels gets empty views for the rest through aggregate
    // initialisation, and one written with {} has all seven empty; empty labels can also sit
    // between filled ones, so readers cannot expect the filled labels to be contiguous.
    std::array<std::string_view, 7> levels;
};

// clang-format off
constexpr Record kRecords[kEnemyDescriptionCount] = {
    {"Grunt", "", {"level 1a", "level 5a", "level 11b", "level 12c", "level 14c", "challenge 9b", "challenge 2b"}},
    {"Green Grunt", "", {"level 1a", "level 12a", "", "", "", "", "challenge 9b"}},
    {"Diamond", "", {"level 3a", "level 11b", "", "", "", "", "challenge 9b"}},
    {"Grunt", "Mk II", {"level 3a", "level 5a", "level 8c", "level 15a", "", "challenge 9b", "challenge 2b"}},
    {"Red Grunt", "", {"level 3a", "level 3c", "", "", "", "", "challenge 9b"}},
    {"Cruiser", "", {"level 2a", "", "", "", "", "challenge 9b", "challenge 2b"}},
    {"Dart", "", {"level 4c", "", "", "", "", "challenge 9b", "challenge 2b"}},
    {"Hopper", "", {"level 2b", "level 13c", "", "", "", "challenge 9b", "challenge 2b"}},
    {"Splitter", "", {"", "", "", "", "", "challenge 9b", "challenge 2b"}},
    {"Twister", "", {"level 4a", "", "", "", "", "", "challenge 2b"}},
    {"Sparker", "", {"level 3c", "level 12b"}},
    {"Wobbler", "", {"level 4b"}},
    {"Grunt", "Mk III", {"level 11c", "level 12c"}},
    {"Asteroid", "", {"level 5a", "level 11a", "level 15b", "", "challenge 15b", "challenge 11a", "challenge 5a"}},
    {"Pebble", "small", {"level 5a", "level 11a", "level 15b", "", "challenge 15b", "challenge 11a", "challenge 5a"}},
    {"Bug", "", {"level 6c"}},
    {"Falcon", "", {"level 6c"}},
    {"Bird", "", {"level 11c"}},
    {"Blob", "", {"", "level 12b"}},
    {"Spikey", "", {"level 13b"}},
    {"Mirror", "", {"level 7c"}},
    {"Bomb", "", {"", "level 12c", "", "", "", "", "challenge 12c"}},
    {"Box", "", {"level 13c", "", "", "", "", "", "challenge 13c"}},
    {"Spikey", "Mk II", {"", "", "", "", "", "", "challenge 5a"}},
    {"Rock", "red", {"level 6b"}},
    {"DNA", "", {"level 2c", "", "", "", "", "", "challenge 2c"}},
    {"Spikey", "Mk III", {"", "", "", "", "", "", "challenge 14a"}},
    {"Launcher", "", {"level 3c", "", "", "", "", "", "challenge 9b"}},
    {"Rescuee", "", {"level 3c", "", "", "", "", "", "challenge 9b"}},
    {"Electrode", "", {"level 4c", "", "", "", "", "challenge 9b", "challenge 4c"}},
    {"Firebug", "", {"level 6b"}},
    {"Flamer", "", {"level 6b"}},
    {"Four Way", "", {"level 7c", "", "", "", "", "", "challenge 9b"}},
    {"Flower", "", {"level 8a", "", "", "", "", "", "challenge 8a"}},
    {"Cauliflower", "", {"", "", "", "", "", "", "challenge 14b"}},
    {"Gunner", "", {"level 10c", "", "", "", "", "", "challenge 10c"}},
    {"Invader", "", {"level 5b", "", "", "", "", "", "challenge 5b"}},
    {"Invader", "", {"level 5b", "", "", "", "", "", "challenge 5b"}},
    {"Invader", "", {"level 5b", "", "", "", "", "", "challenge 5b"}},
    {"Jet", "", {"level 7a"}},
    {"Jet", "red", {"level 7a"}},
    {"Laser Cannon", "", {"level 5a"}},
    {"Laser", "Mk II", {"level 12a", "", "", "", "", "", "challenge 12a"}},
    {"Laser Tower", "", {"level 14a"}},
    {"Spinner", "", {"level 5c", "", "", "", "", "", "challenge 5c"}},
    {"Lightning Ball", "", {"level 6a"}},
    {"Ladybug", "", {"level 8a"}},
    {"Laser Gate", "", {"level 9b"}},
    {"Swooper", "", {"level 5b"}},
    {"Minigunner", "", {"level 2a", "", "", "", "", "challenge 9b", "challenge 2a"}},
    {"Mouse", "", {"level 3b", "", "", "", "", "", "challenge 3b"}},
    {"Mine", "", {"", "", "", "", "", "", "challenge 9b"}},
    {"Norita", "", {"level 9a"}},
    {"Generator", "", {"level 9b", "", "", "", "", "", "challenge 9b"}},
    {"Orbiter", "", {"level 10a", "", "", "", "", "", "challenge 9b"}},
    {"Paddle Switch", "", {"level 5c", "", "", "", "", "", "challenge 5c"}},
    {"Vortex", "", {"", "", "", "", "", "challenge 6b", "challenge 5b"}},
    {"Pulser", "", {"level 7a", "", "", "", "", "", "challenge 7a"}},
    {"Ring Shot", "", {"level 4b", "level 4a", "", "", "", "", "challenge 9b"}},
    {"Spin", "", {"level 3c", "level 5c", "level 12b", "", "", "", "challenge 9b"}},
    {"Snake", "", {"level 6a", "", "", "", "", "", "challenge 6a"}},
    {"Snake", "body", {"level 6a", "level 12c"}},
    {"Spiker", "", {"level 5b", "level 7c", "", "", "", "", "challenge 4b"}},
    {"Spikey", "Mk IV", {"level 13a"}},
    {"Spinner", "Mk II", {}},
    {"Spinner", "Mk III", {"level 14a"}},
    {"Atom", "", {"level 2c", "", "", "", "", "", "challenge 2c"}},
    {"Tanker", "", {"level 12a", "", "", "", "", "", "challenge 12a"}},
    {"Fly", "", {"level 5b", "", "", "", "", "", "challenge 9b"}},
    {"Spreader", "", {"level 2c", "level 5a", "", "", "", "challenge 2c", "challenge 9b"}},
    {"Swooper", "large", {"level 5b"}},
    {"Square Dropper", "", {"level 7a", "", "", "", "", "", "challenge 7a"}},
    {"Sun", "", {"level 7b", "", "", "", "", "", "challenge 7b"}},
    {"Star", "", {"level 7b", "", "", "", "", "", "challenge 7b"}},
    {"Ship", "", {"level 8b"}},
    {"Spinner", "Mk II", {"level 8b"}},
    {"Spikey", "Mk V", {"level 9c", "", "", "", "", "", "challenge 9c"}},
    {"Spike Ring", "", {"level 8c", "", "", "", "", "", "challenge 8c"}},
    {"Ship", "Mk II", {"level 9a"}},
    {"Blade", "", {"level 14b"}},
    {"Commando", "", {"level 14b"}},
    {"Thing", "", {"level 7b", "", "", "", "", "", "challenge 7b"}},
    {"Minigunner", "large", {"level 2b"}},
    {"Tanker", "", {"level 11b", "level 13a"}},
    {"Three Way", "", {"", "", "", "", "", "challenge 9b", "challenge 12b"}},
    {"Triple Ring", "", {"", "", "", "", "", "", "challenge 9b"}},
    {"UFO", "", {"level 5b", "", "", "", "", "", "challenge 5b"}},
    {"Spikey", "Mk VI", {"level 11a", "level 15b", "", "", "", "challenge 15b", "challenge 11a"}},
    {"Water Carrier", "", {"", "", "", "", "", "", "challenge 8a"}},
    {"Wotsit", "", {"level 10c"}},
    {"Wing", "", {"level 13b", "level 14c", "", "", "", "", "challenge 14c"}},
    {"Red Player", "", {"", "", "", "", "", "", "challenge 15a"}},
    {"Heart", "", {"level 10a", "level 10b", "level 10c", "", "challenge 13b", "challenge 10b", "challenge 10a"}},
    {"Heart", "pink", {"level 15a"}},
    {"Dragon", "", {"level 15c"}},
    {"Boss", "of 5a", {"level 5a"}},
    {"Big Boss", "", {"level 5b", "", "", "", "", "", "challenge 9b"}},
    {"Boss", "of 5c", {"level 5c", "", "", "", "", "", "challenge 5c"}},
    {"Vortex", "guardian", {"level 15b"}},
    {"Last Boss", "", {"level 15c", "", "", "", "", "", "challenge 15c"}},
};
// clang-format on

}  // namespace

// Makes a new record owned by a shared pointer, copying each argument into the field of the same
// position; the strings are not checked, so empty ones stay empty.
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

// Each call makes fresh records, so records from an earlier call that are still held through other
// shared pointers live on, apart from the grid.
void createEnemyDescriptions() {
    // Nulls columns 20 to 29 as well, which the loop below never writes.
    for (auto& row : enemyDescriptions) row.fill(nullptr);
    // Runs over exactly kEnemyDescriptionCount entries, the declared size of the list; entries
    // absent from its initialiser would come out with empty names and labels.
    for (int k = 0; k < kEnemyDescriptionCount; ++k) {
        const Record& r = kRecords[k];
        // Row is k mod 5 and column k div 5: record 0 goes to [0][0], record 7 to [2][1], record
        // 99 to [4][19]. The views become std::string here because Create takes owned strings.
        enemyDescriptions[static_cast<std::size_t>(k % kEnemyDescriptionRows)]
                         [static_cast<std::size_t>(k / kEnemyDescriptionRows)] =
            enemydescription::Create(std::string(r.name), std::string(r.name2), std::string(r.levels[0]),
                                     std::string(r.levels[1]), std::string(r.levels[2]), std::string(r.levels[3]),
                                     std::string(r.levels[4]), std::string(r.levels[5]), std::string(r.levels[6]));
    }
}
