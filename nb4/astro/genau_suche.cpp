#include "nb4/astro/genau_suche.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_planeten.h"
#include "nb4/astro/genau_sternzeit.h"
#include "nb4/astro/genau_vektor.h"
#include "nb4/astro/genau_zeit.h"

namespace nb4::astro::genau {

namespace {

// Standard altitudes: refraction at the horizon 34', the Sun's semidiameter
// 16' (radians); the Moon's share of its parallax.
constexpr double REFRAKTION = 34.0 / 60 * GRAD;
constexpr double SONNE_STANDARD = -50.0 / 60 * GRAD;
constexpr double MOND_PARALLAXE_ANTEIL = 0.7275;
// Radians of hour angle a day of UT1 for a fixed direction (the Earth's turn
// against the stars).
constexpr double STUNDENWINKEL_JE_TAG = ZWEI_PI * 1.00273781191135448;
// The mean synodic month, days, for the first guess of a phase.
constexpr double SYNODISCHER_MONAT = 29.530588853;
// Half the window around that guess in which the phase is sought, days: the
// true phase lies within 0.7 days of it.
constexpr double PHASE_FENSTER = 1.5;
// Where an iteration stops: days of time, radians of hour angle.
constexpr double ZEIT_GENAU = 1e-8;
constexpr double WINKEL_GENAU = 1e-8;
constexpr int HOECHSTENS_SCHRITTE = 50;
// Nodes of the interpolated place: over four days the Moon's coordinates
// need a dozen for 1e-9 radians.
constexpr std::size_t STUETZSTELLEN = 12;
using Koeffizienten = std::array<double, STUETZSTELLEN>;

// Hour angle, -pi .. pi, and altitude of a place seen at a Julian date UT1.
struct Stand {
  double stundenwinkel, hoehe, abstand_ae;
};

Stand StandBei(const Ortsfunktion& ort, const Beobachter& b, double jd_ut1) {
  const double jd_tt = TTAusUT1(jd_ut1);
  const Aequatorial p = ort(jd_tt);
  const double h = std::remainder(ScheinbareSternzeit(jd_ut1, jd_tt) + b.laenge - p.rektaszension, ZWEI_PI);
  return {h, HoeheAus(h, p.deklination, b.breite), p.abstand_ae};
}

// The sum of c_j T_j(u) (Clenshaw), -1 <= u <= 1.
double Tschebyschow(const Koeffizienten& c, double u) {
  double b1 = 0, b2 = 0;
  for (std::size_t j = STUETZSTELLEN; j-- > 1;) {
    const double b = 2 * u * b1 - b2 + c[j];
    b2 = b1;
    b1 = b;
  }
  return u * b1 - b2 + c[0];
}

// The root of the elongation's departure `f` near the guess: secant steps,
// the first by the mean rate (the elongation always grows, at 0.7 to 1.3
// times that rate), five or six values in all; should a step leave the
// window about the guess, regula falsi in the window.
double PhaseBei(const std::function<double(double)>& f, double schaetzung) {
  const double von = schaetzung - PHASE_FENSTER, bis = schaetzung + PHASE_FENSTER;
  double t0 = schaetzung, f0 = f(t0);
  double t1 = t0 - f0 / (ZWEI_PI / SYNODISCHER_MONAT);
  for (int schritt = 0; schritt < HOECHSTENS_SCHRITTE && t1 >= von && t1 <= bis; ++schritt) {
    const double f1 = f(t1);
    if (f1 == 0 || std::abs(t1 - t0) < ZEIT_GENAU) return t1;
    const double neu = t1 - f1 * (t1 - t0) / (f1 - f0);
    t0 = t1;
    f0 = f1;
    t1 = neu;
  }
  return Nullstelle(f, von, bis);
}

}  // namespace

// The coefficients from the values at the Chebyshev nodes by the discrete
// cosine sums.
Ortsfunktion Interpoliert(const Ortsfunktion& ort, double jd_tt_von, double jd_tt_bis) {
  const double mitte = (jd_tt_von + jd_tt_bis) / 2, halb = (jd_tt_bis - jd_tt_von) / 2;
  std::array<Koeffizienten, 3> c{};
  for (std::size_t k = 0; k < STUETZSTELLEN; ++k) {
    const double winkel = PI * (static_cast<double>(k) + 0.5) / STUETZSTELLEN;
    const Aequatorial p = ort(mitte + halb * std::cos(winkel));
    const Vektor v = Rechtwinklig({p.rektaszension, p.deklination, p.abstand_ae});
    for (std::size_t j = 0; j < STUETZSTELLEN; ++j) {
      const double gewicht = (j == 0 ? 1.0 : 2.0) / STUETZSTELLEN * std::cos(static_cast<double>(j) * winkel);
      c[0][j] += gewicht * v.x;
      c[1][j] += gewicht * v.y;
      c[2][j] += gewicht * v.z;
    }
  }
  return [ort, c, mitte, halb](double jd_tt) {
    const double u = (jd_tt - mitte) / halb;
    if (std::abs(u) > 1) return ort(jd_tt);
    const Vektor v{Tschebyschow(c[0], u), Tschebyschow(c[1], u), Tschebyschow(c[2], u)};
    return Aequatorial{std::atan2(v.y, v.x), std::atan2(v.z, std::hypot(v.x, v.y)), Betrag(v)};
  };
}

double Standardhoehe(Koerperart art, double abstand_ae) {
  switch (art) {
    case Koerperart::Sonne:
      return SONNE_STANDARD;
    case Koerperart::Mond:
      return MOND_PARALLAXE_ANTEIL * std::asin(ERDRADIUS_AE / abstand_ae) - REFRAKTION;
    case Koerperart::PlanetOderStern:
      break;
  }
  return -REFRAKTION;
}

double Hoehe(const Ortsfunktion& ort, const Beobachter& b, double jd_ut1) { return StandBei(ort, b, jd_ut1).hoehe; }

// Steps by the hour angle still to go at the Earth's rate; a moving body
// (the Moon: 4 % slower) makes that converge geometrically. The first step
// goes forward only.
double StundenwinkelZeit(const Ortsfunktion& ort, const Beobachter& b, double stundenwinkel, double jd_ut1_ab) {
  double t = jd_ut1_ab;
  for (int schritt = 0; schritt < HOECHSTENS_SCHRITTE; ++schritt) {
    double rest = std::remainder(stundenwinkel - StandBei(ort, b, t).stundenwinkel, ZWEI_PI);
    if (schritt == 0 && rest < 0) rest += ZWEI_PI;
    t += rest / STUNDENWINKEL_JE_TAG;
    if (std::abs(rest) < WINKEL_GENAU) break;
  }
  return t;
}

// Each half between culminations is walked in turn: the rising half runs
// from hour angle pi to 0, the setting half from 0 to pi. The crossing lies in
// the half whose altitude starts below and ends above the standard altitude
// (for a set, the other way round).
std::optional<double> Hoehendurchgang(const Ortsfunktion& ort, const Beobachter& b, Koerperart art, Richtung richtung,
                                      double jd_ut1_ab, double tage) {
  const double seite = richtung == Richtung::Aufgang ? 1.0 : -1.0;
  const double halb_anfang = richtung == Richtung::Aufgang ? PI : 0.0;
  const double halb_ende = richtung == Richtung::Aufgang ? 0.0 : PI;
  const auto ueber = [&](double t) {
    const Stand s = StandBei(ort, b, t);
    return seite * (s.hoehe - Standardhoehe(art, s.abstand_ae));
  };
  const double ende = jd_ut1_ab + tage;
  double anfang = jd_ut1_ab;
  if (seite * StandBei(ort, b, anfang).stundenwinkel >= 0) anfang = StundenwinkelZeit(ort, b, halb_anfang, anfang);
  while (anfang < ende) {
    const double schluss = StundenwinkelZeit(ort, b, halb_ende, anfang);
    if (ueber(anfang) < 0 && ueber(schluss) >= 0) {
      const double t = Nullstelle(ueber, anfang, schluss);
      if (t < ende) return t;
      return std::nullopt;
    }
    anfang = StundenwinkelZeit(ort, b, halb_anfang, schluss);
  }
  return std::nullopt;
}

Tagesereignisse AufKulminationUntergang(const Ortsfunktion& ort, const Beobachter& b, Koerperart art,
                                        double jd_ut1_beginn) {
  Tagesereignisse e;
  e.aufgang = Hoehendurchgang(ort, b, art, Richtung::Aufgang, jd_ut1_beginn, 1);
  e.untergang = Hoehendurchgang(ort, b, art, Richtung::Untergang, jd_ut1_beginn, 1);
  const double kulmination = StundenwinkelZeit(ort, b, 0, jd_ut1_beginn);
  if (kulmination < jd_ut1_beginn + 1) e.kulmination = kulmination;
  return e;
}

// The guess from the mean synodic month; the window around it holds one
// phase of the kind, which may lie before the start: then the next.
double Mondphase(const Elongationsfunktion& elongation, double phasenwinkel, double jd_tt_ab) {
  const auto abweichung = [&](double t) { return std::remainder(elongation(t) - phasenwinkel, ZWEI_PI); };
  double rest = -abweichung(jd_tt_ab);
  if (rest < 0) rest += ZWEI_PI;
  double schaetzung = jd_tt_ab + rest / ZWEI_PI * SYNODISCHER_MONAT;
  double t = PhaseBei(abweichung, schaetzung);
  if (t < jd_tt_ab) t = PhaseBei(abweichung, schaetzung + SYNODISCHER_MONAT);
  return t;
}

// Regula falsi with the Illinois change: the end that stays put has its value
// halved, so both ends close in.
double Nullstelle(const std::function<double(double)>& f, double a, double b) {
  double fa = f(a), fb = f(b);
  int vorige = 0;  // which end moved last: -1 a, +1 b
  double c = a;
  for (int schritt = 0; schritt < HOECHSTENS_SCHRITTE && fa != 0 && fb != 0; ++schritt) {
    const double neu = (a * fb - b * fa) / (fb - fa);
    const bool fertig = std::abs(neu - c) < ZEIT_GENAU || b - a < ZEIT_GENAU;
    c = neu;
    if (fertig) return c;
    const double fc = f(c);
    if (fc == 0) return c;
    if ((fc < 0) == (fa < 0)) {
      a = c;
      fa = fc;
      if (vorige < 0) fb /= 2;
      vorige = -1;
    } else {
      b = c;
      fb = fc;
      if (vorige > 0) fa /= 2;
      vorige = 1;
    }
  }
  return fa == 0 ? a : fb == 0 ? b : c;
}

}  // namespace nb4::astro::genau
