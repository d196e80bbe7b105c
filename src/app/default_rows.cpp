/*
 * Supplies the rows a new database file starts with: a fixed list of default leveldata stages, and
 * the setupData row with id 1. The statement's placeholders are filled in table column order: the
 * id, then each entry of settingColumns(), then the spare integer columns, then the spare text
 * columns.
 */
#include "app/default_rows.h"

#include <string>
#include <type_traits>

#include "app/settings_columns.h"

// Built once on the first call and kept for the whole run, so callers may hold pointers to its
// rows.
const std::vector<DefaultStageRow>& defaultStageRows() {
    static const std::vector<DefaultStageRow> rows{
        {0, 0, "Easy Peasy!", 0},
        {1, 0, "Surrounded!", 0},        {1, 1, "Tanks!", 1000},
        {1, 2, "deadly dna!", 0},        {2, 0, "Sandwich!", 0},
        {2, 1, "You Are The Cheese!", 1000}, {2, 2, "Spinners!", 0},
        {3, 0, "Ring Ring!", 1000},      {3, 1, "Curtains!", 1000},
        {3, 2, "Electro-Tunnel!", 0},    {4, 0, "Asteroid Belt!", 0},
        {4, 1, "Invaderzzz!", 0},        {4, 2, "Crush-o-matic!", 0},
        {5, 0, "Great Snakes!", 0},      {5, 1, "Ring Of Fire!", 0},
        {5, 2, "central preservation!", 0}, {6, 0, "smiley!", 0},
        {6, 1, "Seeing Stars!", 0},      {6, 2, "straight!", 0},
        {7, 0, "Flower Power!", 0},      {7, 1, "Got My Eye On You!", 0},
        {7, 2, "Big wheel!", 0},         {8, 0, "Yikes! Spikes!", 0},
        {8, 1, "combo-tastic!", 0},      {8, 2, "Rotate-o-matic!", 0},
        {9, 0, "Shoot The Core!", 0},    {9, 1, "Brain Melty!", 1000},
        {9, 2, "Big Nasty Grid!", 0},    {10, 0, "Rockin!", 0},
        {10, 1, "cross the line", 0},    {10, 2, "Limbclock is Mental!", 0},
        {11, 0, "Another Soup?!", 0},    {11, 1, "Faster, Pussycat!", 0},
        {11, 2, "Mines a ppiint!", 0},   {12, 0, "Zap Zap Zap!", 1000},
        {12, 1, "pew pew pew!", 0},      {12, 2, "Cubism!", 0},
        {13, 0, "Wonky!", 0},            {13, 1, "Evil Core!", 0},
        {13, 2, "Just Mean!", 0},        {14, 0, "Shot to the heart!", 1000},
        {14, 1, "Vortex!", 0},           {14, 2, "finalé!", 1000},
    };
    return rows;
}

void insertDefaultSettingsRow(platform::Database& db) {
    std::string sql = "INSERT INTO setupData values(?";
    // One "?" per column of setupData, kSetupDataColumnCount in all, which the binds below fill
    // one by one.
    for (int i = 1; i < kSetupDataColumnCount; ++i) sql += ",?";
    sql += ")";
    auto st = db.prepare(sql);
    int index = 1;
    st.bind(index++, 1);  // id
    for (const auto& column : settingColumns()) {
        std::visit(
            [&](auto value) {
                using T = std::decay_t<decltype(value)>;
                // Float defaults are widened to double before binding; every other alternative is
                // bound as it is.
                if constexpr (std::is_same_v<T, float>)
                    st.bind(index, static_cast<double>(value));
                else
                    st.bind(index, value);
            },
            column.defaultValue);
        ++index;
    }
    // One zero for each spare integer index from kFirstSpareInt through kLastSpareInt, both
    // included.
    for (int i = kFirstSpareInt; i <= kLastSpareInt; ++i) st.bind(index++, 0);
    for (int i = 0; i < kSpareTextCount; ++i) st.bind(index++, "");
    // The result is not checked here; insertDefaultRows looks at the connection's error
    // afterwards.
    st.run();
}
