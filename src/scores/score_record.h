#pragma once
// One row of an online score board as the board requests make it and the board panel reads it.
// Both flag arrays have exactly 100 entries; only achievement ids 0 to 18 (0 to 11 the
// achievements, 12 to 18 the boss rewards) and medal numbers 1 to 86 (scores/score_numbers.h)
// carry meaning. A reply naming an id or medal of 100 or more is not stored.
#include <array>
#include <cstdint>
#include <string>

struct scoreRecord {
    std::string Name;           // the player's user name on the service
    std::int64_t score = 0;     // a score, a count, or a time in its wire form
    std::string date;           // as the service gives it
    std::array<int, 100> ach{}; // entry i is 1 when the player holds achievement id i
    std::array<int, 100> med{}; // entry n is 1 when the player holds medal number n
    int scorePosition = 0;      // place on the board when the request numbers the rows
    int wexoID = 0;             // the board the row was fetched for

    // Entries that are exactly 1, over: med 0..99, med 1..43, med 44..86, ach 0..11, ach 12..18.
    int getmedals() const;
    int getnormalMedals() const;
    int getexpertMedals() const;
    int getachievements() const;
    int getbiscuits() const;

    // Sets ach[id] or med[number] to 1; ignores numbers outside 0..99.
    void setAchievement(int id);
    void setMedal(int number);
};
