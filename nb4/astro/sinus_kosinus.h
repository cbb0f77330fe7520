#pragma once
// Sine and cosine of one angle together, and those of sums and whole
// multiples by the addition theorems: the series and the equations of the
// centre take many related angles, which this derives from one library call
// each. The results differ from direct calls by rounding only.
#include <cmath>
#include <cstddef>

#include "platform/tabelle.h"

namespace nb4::astro {

struct SinCos {
  double sin = 0, cos = 1;  // the angle 0 unless given
};

inline SinCos SinCosVon(double winkel) { return {std::sin(winkel), std::cos(winkel)}; }

// The angle a + b.
inline SinCos Summe(const SinCos& a, const SinCos& b) {
  return {a.sin * b.cos + a.cos * b.sin, a.cos * b.cos - a.sin * b.sin};
}

// k times one angle for -N <= k <= N.
template <int N>
class Vielfache {
 public:
  explicit Vielfache(const SinCos& einfach) {
    for (int k = 1; k <= N; ++k) werte_[k] = Summe(werte_[k - 1], einfach);
  }
  SinCos operator[](int k) const {
    if (k >= 0) return werte_[k];
    return {-werte_[-k].sin, werte_[-k].cos};
  }

 private:
  plattform::Tabelle<SinCos, std::size_t{N} + 1> werte_{};
};

}  // namespace nb4::astro
