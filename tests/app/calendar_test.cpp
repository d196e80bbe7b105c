#include "app/calendar.h"

#include <gtest/gtest.h>

namespace {

TEST(Calendar, LeapYearsFollowTheGregorianRule) {
    struct Case {
        int year;
        int leap;
    };
    const Case cases[] = {
        {2024, 1}, {2012, 1}, {2011, 0}, {2023, 0},  // every fourth year
        {1900, 0}, {2100, 0},                        // centuries are not ...
        {2000, 1}, {1600, 1},                        // ... unless divisible by 400
        {0, 1},    {-4, 1},   {-100, 0}, {-400, 1},  // the rule holds before year 1 too
    };
    for (const Case& c : cases) EXPECT_EQ(isLeapYear(c.year), c.leap) << c.year;
}

}  // namespace
