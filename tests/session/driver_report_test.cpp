/*
 * Tests the JSON line writer. It checks string escaping, float output that reads back to the same
 * float, and JsonLine's chained fields and nested objects. It also checks the fixed field order
 * that formatReport gives a report.
 */
#include "session/driver_report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

using driver::JsonLine;

TEST(DriverReport, StringsAreEscapedAsJsonRequires) {
    EXPECT_EQ(driver::jsonString("plain"), "\"plain\"");
    // The quote and the backslash are escaped, but the slash is left as it is.
    EXPECT_EQ(driver::jsonString("a\"b\\c/d"), "\"a\\\"b\\\\c/d\"");
    EXPECT_EQ(driver::jsonString("\n\r\t\b\f"), "\"\\n\\r\\t\\b\\f\"");
    EXPECT_EQ(driver::jsonString(std::string_view("\x01\x1f\0", 3)), "\"\\u0001\\u001f\\u0000\"");
    EXPECT_EQ(driver::jsonString("finalé"), "\"finalé\"") << "UTF-8 passes through";
}

TEST(DriverReport, FloatsReadBackAsTheSameFloat) {
    for (float f : {0.1f, 1.0f / 3.0f, -2.5e-7f, 3.4028235e38f, 1e-45f, 16777217.0f, -0.0f}) {
        std::string line = JsonLine().field("v", f).str();
        // The line has the form {"v":NUMBER}, so dropping the first five characters and the
        // closing brace leaves the number. For example, {"v":0.5} has size 9, and substr(5, 3)
        // gives "0.5".
        std::string number = line.substr(5, line.size() - 6);
        EXPECT_EQ(std::strtof(number.c_str(), nullptr), f) << line;
    }
    EXPECT_EQ(JsonLine().field("v", 0.5f).str(), "{\"v\":0.5}");
    // Neither NaN nor infinity can be a JSON number, so both are written as null.
    EXPECT_EQ(JsonLine().field("v", std::numeric_limits<float>::quiet_NaN()).str(), "{\"v\":null}");
    EXPECT_EQ(JsonLine().field("v", std::numeric_limits<float>::infinity()).str(), "{\"v\":null}");
}

TEST(DriverReport, FieldsAndNestedObjects) {
    JsonLine line;
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, and it still comes out exactly as
    // an integer.
    line.field("i", -3).field("big", std::int64_t{9007199254740993}).field("b", false).field("s", "x");
    line.beginObject("o").endObject();
    // A std::map field is written as an object with its keys sorted, so bomb comes before grunt.
    line.field("counts", std::map<std::string, int>{{"grunt", 2}, {"bomb", 1}});
    // This object is left open, and str() still closes it along with the outer one.
    line.beginObject("open").field("n", 1);
    EXPECT_EQ(line.str(),
              "{\"i\":-3,\"big\":9007199254740993,\"b\":false,\"s\":\"x\",\"o\":{},"
              "\"counts\":{\"bomb\":1,\"grunt\":2},\"open\":{\"n\":1}}");
}

TEST(DriverReport, ReportLineHasItsFieldsInOrder) {
    driver::Report r;
    r.tick = 574;
    r.gametimer = 12;
    r.state = driver::ReportState::Wave;
    r.level = 1;
    r.sublevel = 0;
    r.score = 1500;
    r.lives = 3;
    r.combo = 4;
    r.multiplier = 2;
    r.enemies = {{"grunt", 3}};
    r.bullets = 5;
    r.shipx = 800;
    r.shipy = 612.5f;
    r.exits = {.b = 1, .c = 0, .unlocked = 1};
    r.stage = {{"rings", std::int64_t{2}}, {"spin", 0.25f}};
    r.hash = 0xcbf29ce484222325ull;
    // missiles and pickups, which this test never sets, are written as 0. With final left unset
    // and no challenge text, the challenge, final and end fields do not appear.
    EXPECT_EQ(driver::formatReport(r),
              "{\"tick\":574,\"gametimer\":12,\"state\":\"wave\",\"level\":1,\"sublevel\":0,\"score\":1500,"
              "\"lives\":3,\"combo\":4,\"multiplier\":2,\"enemies\":{\"grunt\":3},\"bullets\":5,"
              "\"missiles\":0,\"pickups\":0,\"ship\":{\"x\":800,\"y\":612.5},"
              "\"exits\":{\"b\":1,\"c\":0,\"unlocked\":1},"
              "\"stage\":{\"rings\":2,\"spin\":0.25},\"hash\":\"cbf29ce484222325\"}");
    r.final = true;
    r.end = SessionEnd::GameOver;
    r.stage.clear();
    r.challenge = "met";
    std::string last = driver::formatReport(r);
    // An empty stage map is written as {}. The challenge field comes between stage and hash, and
    // final and end are added at the end.
    EXPECT_NE(last.find("\"stage\":{},\"challenge\":\"met\",\"hash\":\"cbf29ce484222325\",\"final\":true,"
                        "\"end\":\"gameover\"}"),
              std::string::npos)
        << last;
}
