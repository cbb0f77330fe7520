#include "nb4/astro/genau_sterne.h"

#include <cmath>

#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_vektor.h"

namespace nb4::astro::genau {

namespace {

// Kilometres a second to astronomical units a Julian year, and the speed of
// light in astronomical units a Julian year.
constexpr double KM_S_ZU_AE_JE_JAHR = SEKUNDEN_JE_TAG * TAGE_JE_JAHR / AE_KM;
constexpr double LICHT_AE_JE_JAHR = LICHT_AE_JE_TAG * TAGE_JE_JAHR;
// Rounds of the fixed-point iterations (the velocity, the light time): each
// gains a factor of the star's speed over c.
constexpr int RUNDEN = 3;

// The catalogue's motions are seen by the observer: its proper motion is a
// rate in the observer's years and its radial velocity a Doppler shift. The
// star's own velocity follows by Stumpff's relativistic relation (1985, A&A
// 144, 232; as ERFA's starpv has it): the transverse part is 1 + beta_r times
// the seen one, beta_r the true radial speed over c. Returned: that factor and
// the true radial velocity, au a year.
struct Eigengeschwindigkeit {
  double quer_faktor, radial_ae_je_jahr;
};

Eigengeschwindigkeit Wahr(const Katalogstern& stern) {
  const double gesehen_radial = stern.radialgeschwindigkeit_km_s * KM_S_ZU_AE_JE_JAHR / LICHT_AE_JE_JAHR;
  const double gesehen_quer =
      std::hypot(stern.eigenbewegung_rekt, stern.eigenbewegung_dekl) / stern.parallaxe / LICHT_AE_JE_JAHR;
  double radial = gesehen_radial, faktor = 1;
  for (int runde = 0; runde < RUNDEN; ++runde) {
    faktor = 1 + radial;
    const double quer = faktor * gesehen_quer;
    const double w = radial * radial + quer * quer;
    radial = faktor * gesehen_radial - w / (std::sqrt(1 - w) + 1);
  }
  return {faktor, radial * LICHT_AE_JE_JAHR};
}

}  // namespace

// The space motion in units of the star's distance a year: the tangential
// part from the proper motion, the radial from the radial velocity times the
// parallax. The star is seen where it was when the light left it: the epoch
// of emission trails the date by the change of the light time since J2000.
Vektor Katalogrichtung(const Katalogstern& stern, double jd_tt) {
  const double sa = std::sin(stern.rektaszension), ca = std::cos(stern.rektaszension);
  const double sd = std::sin(stern.deklination), cd = std::cos(stern.deklination);
  const Vektor ort = {cd * ca, cd * sa, sd};
  const Vektor ost = {-sa, ca, 0}, nord = {-sd * ca, -sd * sa, cd};
  const Eigengeschwindigkeit wahr = stern.parallaxe > 0 ? Wahr(stern) : Eigengeschwindigkeit{1, 0};
  const double radial = wahr.radial_ae_je_jahr * stern.parallaxe;
  const double zeitmass = wahr.quer_faktor;
  const auto achse = [&](double jahre, double o, double e, double n) {
    return o + jahre * (zeitmass * (stern.eigenbewegung_rekt * e + stern.eigenbewegung_dekl * n) + radial * o);
  };
  const auto bewegt = [&](double jahre) {
    return Vektor{achse(jahre, ort.x, ost.x, nord.x), achse(jahre, ort.y, ost.y, nord.y),
                  achse(jahre, ort.z, ost.z, nord.z)};
  };
  const double jahre = (jd_tt - J2000_JD) / TAGE_JE_JAHR;
  double ausgesandt = jahre;
  if (stern.parallaxe > 0) {
    const double abstand_ae = 1 / stern.parallaxe;
    for (int runde = 0; runde < RUNDEN; ++runde)
      ausgesandt = jahre - abstand_ae * (Betrag(bewegt(ausgesandt)) - 1) / LICHT_AE_JE_JAHR;
  }
  const Vektor v = bewegt(ausgesandt);
  return Mal(1 / Betrag(v), v);
}

Sternort ScheinbarerSternort(const Katalogstern& stern, const Augenblick& augenblick) {
  const Aequatorial ort =
      DesDatums(MitAberration(Katalogrichtung(stern, augenblick.jd_tt), augenblick.erde), augenblick);
  return {ort.rektaszension, ort.deklination};
}

}  // namespace nb4::astro::genau
