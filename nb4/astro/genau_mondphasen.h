#pragma once
// The Moon's principal phases and the lunar eclipses at its full Moons in the
// exact theory: the elongation in longitude of the apparent Moon from the
// apparent Sun by root finding, the eclipse from the shadow geometry.
#include <array>

#include "nb4/astro/genau_horizont.h"

namespace nb4::astro::genau {

struct GenaueMondphase {
  int art;                    // 1 new Moon, 2 first quarter, 3 full Moon, 4 last quarter
  double jd_ut;               // Julian date UT of the phase
  double finsternis_groesse;  // umbral magnitude at the greatest eclipse, 0 when none
};

// Given: a Julian date UT. Returned: the next seven phases from it in their order.
std::array<GenaueMondphase, 7> GenaueMondphasen(double jd_ut_ab);

// Given: the apparent places of date of the Moon and the Sun and their Julian
// date TT. Returned: the Moon's ecliptic longitude less the Sun's, radians,
// in [0, 2 pi): 0 new Moon, pi full Moon.
double Elongation(const Aequatorial& mond, const Aequatorial& sonne, double jd_tt);
// Given: a Julian date TT. Returned: the same difference, any turn.
double MondElongation(double jd_tt);

// Given: a Julian date TT and the elongation then (radians, as above).
// Returned: the Julian date TT of the last new Moon at or before it.
double VorigerNeumond(double jd_tt, double elongation);

}  // namespace nb4::astro::genau
