#include "nb4/astro/genau_mondphasen.h"

#include <algorithm>
#include <cmath>

#include "nb4/astro/genau_finsternis.h"
#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_orte.h"
#include "nb4/astro/genau_praezession.h"
#include "nb4/astro/genau_suche.h"
#include "nb4/astro/genau_zeit.h"

namespace nb4::astro::genau {
namespace {

constexpr int VOLLMOND = 3;
constexpr double VIERTEL = PI / 2;
constexpr double TAG_NACH_DER_PHASE = 1;  // the next phase lies six days or more later

// The search starts this many days before the new Moon that the mean rate of
// the elongation gives: the true one lies within a day of it.
constexpr double VOR_DEM_MITTLEREN_NEUMOND = 5;
constexpr double SYNODISCHER_MONAT = 29.530588853;  // days

// The Moon's apparent ecliptic longitude minus the Sun's, radians, any turn;
// the true obliquity of the instant taken once for both.
double Laengendifferenz(const Aequatorial& mond, const Aequatorial& sonne, double jd_tt) {
  const double schiefe = WahreSchiefe(jd_tt);
  return AufDerEkliptik(mond, schiefe).laenge - AufDerEkliptik(sonne, schiefe).laenge;
}

// An angle brought into [0, 2 pi).
double InEinerRunde(double winkel) {
  const double w = std::remainder(winkel, ZWEI_PI);
  return w < 0 ? w + ZWEI_PI : w;
}

double Finsternisgroesse(double jd_tt_vollmond) {
  const double groesse =
      GroessteMondfinsternis(MondVektor, SonnenVektor, jd_tt_vollmond).geometrie.groesse_kernschatten;
  return groesse > 0 ? groesse : 0;
}

}  // namespace

double Elongation(const Aequatorial& mond, const Aequatorial& sonne, double jd_tt) {
  return InEinerRunde(Laengendifferenz(mond, sonne, jd_tt));
}

double MondElongation(double jd_tt) {
  const SonneUndMond orte = ScheinbareSonneUndMond(jd_tt);
  return Laengendifferenz(orte.mond, orte.sonne, jd_tt);
}

double VorigerNeumond(double jd_tt, double elongation) {
  const double ab = jd_tt - elongation / ZWEI_PI * SYNODISCHER_MONAT - VOR_DEM_MITTLEREN_NEUMOND;
  return std::min(Mondphase(MondElongation, 0, ab), jd_tt);
}

std::array<GenaueMondphase, 7> GenaueMondphasen(double jd_ut_ab) {
  double jd_tt = TTAusUT1(jd_ut_ab);
  const double e = InEinerRunde(MondElongation(jd_tt));
  int viertel = static_cast<int>(std::floor(e / VIERTEL)) + 1;  // the next quarter of the elongation
  std::array<GenaueMondphase, 7> phasen{};
  for (GenaueMondphase& phase : phasen) {
    const int art = viertel % 4;  // 0 new Moon .. 3 last quarter
    jd_tt = Mondphase(MondElongation, art * VIERTEL, jd_tt);
    phase = {art + 1, UT1AusTT(jd_tt), art + 1 == VOLLMOND ? Finsternisgroesse(jd_tt) : 0};
    jd_tt += TAG_NACH_DER_PHASE;
    ++viertel;
  }
  return phasen;
}

}  // namespace nb4::astro::genau
