#include "nb4/astro/genau_zeit.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

#include "nb4/astro/genau_delta_t_tafel.h"
#include "nb4/astro/genau_konstanten.h"

namespace nb4::astro::genau {

namespace {

// One piece of the model: valid below the epoch `bis`, a polynomial in
// x = (epoch - ursprung) / massstab, coefficients from x^0 up (seconds).
struct Stueck {
  double bis, ursprung, massstab;
  std::array<double, 7> k;
};

// Espenak & Meeus (2006); the pieces of 1700-2005 lie under the measured
// table and are left out, so the 2005-2050 piece starts at 1700 here. The
// 2050-2150 piece is theirs, -20 + 32 u^2 - 0.5628 (2150 - y), written in u.
constexpr double UNENDLICH = std::numeric_limits<double>::infinity();
// clang-format off
constexpr Stueck MODELL[] = {
    {-500, 1820, 100, {-20, 0, 32}},
    {500, 0, 100, {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521}},
    {1600, 1000, 100, {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073}},
    {1700, 1600, 1, {120, -0.9808, -0.01532, 1.0 / 7129}},
    {2050, 2000, 1, {62.92, 0.32217, 0.005589}},
    {2150, 1820, 100, {-205.724, 56.28, 32}},
    {UNENDLICH, 1820, 100, {-20, 0, 32}},
};
// clang-format on

// Where the shift onto the measured values has faded out (epochs).
constexpr double ANGLEICHUNG_VORHER_BIS = 1600;
constexpr double ANGLEICHUNG_NACHHER_BIS = 2150;

double Modell(double epoche) {
  const Stueck& s =
      *std::find_if(std::begin(MODELL), std::end(MODELL), [&](const Stueck& p) { return epoche < p.bis; });
  const double x = (epoche - s.ursprung) / s.massstab;
  double summe = 0;
  for (auto k = s.k.rbegin(); k != s.k.rend(); ++k) summe = summe * x + *k;
  return summe;
}

// The model moved onto the measured value at the join, by a shift that fades
// linearly to nothing at `frei` (the epoch where the model holds alone).
double Angeglichen(double epoche, const DeltaTStuetze& naht, double frei) {
  const double anteil = std::clamp((epoche - frei) / (naht.epoche - frei), 0.0, 1.0);
  return Modell(epoche) + anteil * (naht.sekunden - Modell(naht.epoche));
}

double Gemessen(double epoche) {
  const auto nach = std::upper_bound(std::begin(DELTA_T_TAFEL) + 1, std::end(DELTA_T_TAFEL) - 1, epoche,
                                     [](double e, const DeltaTStuetze& s) { return e < s.epoche; });
  const auto vor = std::prev(nach);
  const double anteil = (epoche - vor->epoche) / (nach->epoche - vor->epoche);
  return vor->sekunden + anteil * (nach->sekunden - vor->sekunden);
}

}  // namespace

double Jahrhunderte(double jd) { return (jd - J2000_JD) / TAGE_JE_JAHRHUNDERT; }

double JulianischeEpoche(double jd) { return 2000.0 + (jd - J2000_JD) / TAGE_JE_JAHR; }

double DeltaTSekunden(double jd) {
  const double epoche = JulianischeEpoche(jd);
  const DeltaTStuetze& erste = *std::begin(DELTA_T_TAFEL);
  const DeltaTStuetze& letzte = *std::prev(std::end(DELTA_T_TAFEL));
  if (epoche < erste.epoche) return Angeglichen(epoche, erste, ANGLEICHUNG_VORHER_BIS);
  if (epoche > letzte.epoche) return Angeglichen(epoche, letzte, ANGLEICHUNG_NACHHER_BIS);
  return Gemessen(epoche);
}

double TTAusUT1(double jd_ut1) { return jd_ut1 + DeltaTSekunden(jd_ut1) / SEKUNDEN_JE_TAG; }

// Delta T read again at the UT1 estimate: enough, as Delta T changes by less
// than a minute a year even at 4713 BC, so the second reading errs by less
// than a microsecond.
double UT1AusTT(double jd_tt) {
  const double geschaetzt = jd_tt - DeltaTSekunden(jd_tt) / SEKUNDEN_JE_TAG;
  return jd_tt - DeltaTSekunden(geschaetzt) / SEKUNDEN_JE_TAG;
}

}  // namespace nb4::astro::genau
