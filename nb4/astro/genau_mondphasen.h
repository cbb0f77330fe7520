#pragma once
// The Moon's principal phases and the lunar eclipses at its full Moons in the
// exact theory: the elongation in longitude of the apparent Moon from the
// apparent Sun by root finding, the eclipse from the shadow geometry.
#include <array>

namespace nb4::astro::genau {

struct GenaueMondphase {
  int art;                    // 1 new Moon, 2 first quarter, 3 full Moon, 4 last quarter
  double jd_ut;               // Julian date UT of the phase
  double finsternis_groesse;  // umbral magnitude at the greatest eclipse, 0 when none
};

// Given: a Julian date UT. Returned: the next seven phases from it in their order.
std::array<GenaueMondphase, 7> GenaueMondphasen(double jd_ut_ab);

}  // namespace nb4::astro::genau
