#include "nb4/astro/genau_aberration.h"

#include <cmath>

#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_praezession.h"
#include "nb4/astro/genau_vektor.h"
#include "nb4/astro/genau_zeit.h"

namespace nb4::astro::genau {

namespace {

// Mean elements of the Earth-Moon barycentre on the ecliptic and equinox of
// J2000.0 (Simon et al. 1994): semi-major axis (au), eccentricity, longitude
// of perihelion and mean longitude (degrees) with their rates a century.
constexpr double HALBACHSE_AE = 1.0000010178;
constexpr double EXZENTRIZITAET[] = {0.0167086342, -0.0004203654};
constexpr double PERIHEL_GRAD[] = {102.93734808, 0.32256140};
constexpr double LAENGE_GRAD[] = {100.46645683, 35999.37285186};
// The mean obliquity of J2000.0 that turns the ecliptic onto the equator.
constexpr double SCHIEFE_J2000 = 84381.406 * BOGENSEKUNDE;

double Linear(const double (&k)[2], double t) { return k[0] + k[1] * t; }

// The eccentric anomaly from the mean one, radians, by Newton's method.
double ExzentrischeAnomalie(double mittlere, double e) {
  double anomalie = mittlere + e * std::sin(mittlere);
  for (int schritt = 0; schritt < 4; ++schritt)
    anomalie -= (anomalie - e * std::sin(anomalie) - mittlere) / (1 - e * std::cos(anomalie));
  return anomalie;
}

}  // namespace

Vektor MitAberration(const Vektor& richtung, const Erdbewegung& erde) {
  const Vektor& v = erde.geschwindigkeit;
  const double kehr_lorentz = std::sqrt(1 - Skalarprodukt(v, v));
  const double p_v = Skalarprodukt(richtung, v);
  const double w1 = 1 + p_v / (1 + kehr_lorentz);
  const double w2 = SONNE_SCHWARZSCHILD_AE / erde.sonnenabstand_ae;
  const auto achse = [&](double p, double vi) { return p * kehr_lorentz + w1 * vi + w2 * (vi - p_v * p); };
  const Vektor gesehen = {achse(richtung.x, v.x), achse(richtung.y, v.y), achse(richtung.z, v.z)};
  return Mal(1 / Betrag(gesehen), gesehen);
}

Erdbewegung ErdbewegungKepler(double jd_tt) {
  const double t = Jahrhunderte(jd_tt);
  const double e = Linear(EXZENTRIZITAET, t);
  const double perihel = Linear(PERIHEL_GRAD, t) * GRAD;
  const double anomalie = ExzentrischeAnomalie(Linear(LAENGE_GRAD, t) * GRAD - perihel, e);
  // Mean motion, radians a day; the velocity in the orbit's plane, x toward
  // the perihelion, in au a day.
  const double n = LAENGE_GRAD[1] * GRAD / TAGE_JE_JAHRHUNDERT;
  const double nenner = 1 - e * std::cos(anomalie);
  const double wurzel = std::sqrt(1 - e * e);
  const Vektor bahn = {-HALBACHSE_AE * n * std::sin(anomalie) / nenner,
                       HALBACHSE_AE * n * wurzel * std::cos(anomalie) / nenner, 0};
  const Drehung zum_aequator = Nacheinander(UmX(-SCHIEFE_J2000), UmZ(-perihel));
  return {Mal(1 / LICHT_AE_JE_TAG, Angewandt(zum_aequator, bahn)), HALBACHSE_AE * nenner};
}

}  // namespace nb4::astro::genau
