#pragma once
// The menu's tables are indexed by the int counters the screens keep (levels, variants,
// columns, frames); idx() turns such a counter into a table index.
#include <cstddef>

inline std::size_t idx(int n) { return static_cast<std::size_t>(n); }
