#pragma once

#include <array>
#include <cstdint>

namespace game::hints {

struct CellOffset {
  int32_t di, dj;
};

// A colour line one swap away, seen from the swap partner's cell (r, c): the mover that comes
// in and the two cells of the line it completes.
struct LinePattern {
  CellOffset mover;
  CellOffset line1, line2;
};

// In the order they are tried.
inline constexpr std::array<LinePattern, 12> kLinePatterns = {{
    {{1, 0}, {0, -1}, {0, -2}},
    {{-1, 0}, {0, -1}, {0, -2}},
    {{1, 0}, {0, 1}, {0, 2}},
    {{-1, 0}, {0, 1}, {0, 2}},
    {{0, 1}, {-1, 0}, {-2, 0}},
    {{0, 1}, {1, 0}, {2, 0}},
    {{0, -1}, {-1, 0}, {-2, 0}},
    {{0, -1}, {1, 0}, {2, 0}},
    {{0, -1}, {0, 1}, {0, 2}},
    {{0, 1}, {0, -1}, {0, -2}},
    {{-1, 0}, {1, 0}, {2, 0}},
    {{1, 0}, {-1, 0}, {-2, 0}},
}};

}  // namespace game::hints
