#include "nb4/astro/genau_mondphasen.h"

#include <cmath>

#include "nb4/astro/genau_finsternis.h"
#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_orte.h"
#include "nb4/astro/genau_suche.h"
#include "nb4/astro/genau_zeit.h"

namespace nb4::astro::genau {
namespace {

constexpr int SONNE = 1, MOND = 10, VOLLMOND = 3;
constexpr double VIERTEL = PI / 2;
constexpr double TAG_NACH_DER_PHASE = 1;  // the next phase lies six days or more later

// The Moon's apparent ecliptic longitude minus the Sun's, radians.
double Elongation(double jd_tt) {
  const double mond = EkliptikalDesDatums(ScheinbarerKoerperort(MOND, jd_tt), jd_tt).laenge;
  const double sonne = EkliptikalDesDatums(ScheinbarerKoerperort(SONNE, jd_tt), jd_tt).laenge;
  return mond - sonne;
}

double Finsternisgroesse(double jd_tt_vollmond) {
  const double groesse =
      GroessteMondfinsternis(MondVektor, SonnenVektor, jd_tt_vollmond).geometrie.groesse_kernschatten;
  return groesse > 0 ? groesse : 0;
}

}  // namespace

std::array<GenaueMondphase, 7> GenaueMondphasen(double jd_ut_ab) {
  double jd_tt = TTAusUT1(jd_ut_ab);
  double e = std::remainder(Elongation(jd_tt), ZWEI_PI);
  if (e < 0) e += ZWEI_PI;
  int viertel = static_cast<int>(std::floor(e / VIERTEL)) + 1;  // the next quarter of the elongation
  std::array<GenaueMondphase, 7> phasen{};
  for (GenaueMondphase& phase : phasen) {
    const int art = viertel % 4;  // 0 new Moon .. 3 last quarter
    jd_tt = Mondphase(Elongation, art * VIERTEL, jd_tt);
    phase = {art + 1, UT1AusTT(jd_tt), art + 1 == VOLLMOND ? Finsternisgroesse(jd_tt) : 0};
    jd_tt += TAG_NACH_DER_PHASE;
    ++viertel;
  }
  return phasen;
}

}  // namespace nb4::astro::genau
