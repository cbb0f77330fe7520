#pragma once
// The Moon's truncated series: each row a coefficient (radians) and the small
// whole multipliers of the fundamental arguments M', M, F and D.
#include <array>
#include <cstdint>

namespace nb4::astro {

// coefficient x sin (or cos) of (m' M' + m M + f F + d D); E marks the terms
// in M, whose coefficient is multiplied by the eccentricity factor.
struct Term {
  double koeffizient;
  int8_t m_strich, m, f, d;
  bool e = false;
};

// clang-format off
inline constexpr std::array<Term, 20> LAENGE = {{
    {0.022235, -1, 0, 0, 2},
    {0.011484, 0, 0, 0, 2},
    {-0.0032463, 0, 1, 0, 0, true},
    {-0.0019897, 0, 0, 2, 0},
    {-0.0010297, 2, 0, 0, -2},
    {0.00099484, -1, -1, 0, 2, true},
    {0.00092502, 1, 0, 0, 2},
    {0.00080285, 0, -1, 0, 2, true},
    {0.00071558, 1, -1, 0, 0, true},
    {-0.00061087, 0, 0, 0, 1},
    {-0.0005236, 1, 1, 0, 0, true},
    {-0.0002618, 0, 0, 2, -2},
    {-0.00022689, 1, 0, 2, 0},
    {-0.00019199, -1, 0, 2, 0},
    {0.00019199, -1, 0, 0, 4},
    {0.00015708, -2, 0, 0, 4},
    {-0.00013963, -1, 1, 0, 2, true},
    {-0.00012217, 0, 1, 0, 2, true},
    {0.000087266, 1, 0, 0, -1},
    {0.000087266, 0, 1, 0, 1, true},
}};
// clang-format on

inline constexpr std::array<Term, 11> BREITE = {{
    {0.0895, 0, 0, 1, 0},
    {0.0049044, 1, 0, 1, 0},
    {0.004852, 1, 0, -1, 0},
    {0.0030194, 0, 0, -1, 2},
    {0.00095993, -1, 0, 1, 2},
    {0.00080285, -1, 0, -1, 2},
    {0.00057596, 0, 0, 1, 2},
    {0.00029671, 2, 0, 1, 0},
    {0.00015708, 1, 0, -1, 2},
    {0.00015708, 2, 0, -1, 0},
    {0.00013963, 0, -1, -1, 2, true},
}};

inline constexpr std::array<Term, 3> PARALLAXE = {{
    {0.000165806279, -1, 0, 0, 2},
    {0.000136135682, 0, 0, 0, 2},
    {0.0000488692191, 2, 0, 0, 0},
}};

// The largest multiplier of any row (either sign), for the multiples the
// summation prepares.
inline constexpr int GROESSTER_FAKTOR = 4;

}  // namespace nb4::astro
