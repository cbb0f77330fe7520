#include "nb4/astro/auf_untergang.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "nb4/astro/horizont.h"
#include "nb4/astro/konstanten.h"
#include "nb4/astro/reell.h"
#include "nb4/astro/sternzeit.h"
#include "nb4/astro/winkel.h"

namespace nb4::astro {

Uhrzeit AufDieMinute(double t) {
  const StundenUndMinuten u = AufGanzeMinuten(t);
  return {u.stunden == 24 ? 0 : u.stunden, u.minuten};
}

double Zonenmeridian(double laenge_grad) {
  if (laenge_grad > -7.5) return 15 * Int((laenge_grad + 7.5) / 15);
  return -15 * Int((7.5 - laenge_grad) / 15);
}

Tagesbogen HalberTagesbogen(double dekl_grad, double breite_grad) {
  const double delta = GRAD_ZU_BOGEN * dekl_grad;
  const double phi = GRAD_ZU_BOGEN * breite_grad;
  const double z = std::numbers::pi / 2;
  const double x = (std::cos(z) - std::sin(delta) * std::sin(phi)) / (std::cos(phi) * std::cos(delta));
  double w = 1 - x * x;
  Horizont horizont = Horizont::Kreuzt;
  if (!(w > 0)) {
    horizont = Horizont::KreuztNicht;
    w = 0.00001;
  }
  const double h0 = std::numbers::pi / 2 - std::atan(x / std::sqrt(w));  // radians
  return {BOGEN_ZU_STUNDE * h0, horizont};
}

AufUndUntergang AufUndUntergangBerechnen(double rekt_stunden, double dekl_grad, const Beobachtungsort& ort, double jd,
                                         double utc_stunden) {
  const double zonenmeridian = Zonenmeridian(ort.laenge_grad);
  const double zeitkorrektur = zonenmeridian / 15 + ort.zone_stunden;

  const double t0 = (jd - utc_stunden / 24 - EPOCHE_1900_JD) / TAGE_JE_JAHRHUNDERT;  // at 0h UT of the day
  const double g = SternzeitGreenwichNullUhr(t0, STERNSTUNDEN_JE_JAHRHUNDERT_AUF_UNTERGANG);

  const Tagesbogen bogen = HalberTagesbogen(dekl_grad, ort.breite_grad);
  const double h = bogen.halb_sternstunden;

  // Zone time of the local sidereal time s, 0..24 (UT plus the zone). The
  // sidereal hours since 0h UT are brought into one sidereal day before they
  // become mean time: a whole sidereal day is 23 h 56 min.
  const auto zonenzeit = [&](double s) {
    const double sternstunden = Tagesstunden(ort.laenge_grad / 15 + s - g);
    return Tagesstunden(SONNENZEIT_JE_STERNZEIT * sternstunden - zonenmeridian / 15 + zeitkorrektur);
  };
  AufUndUntergang e{};
  e.untergang_stunden = zonenzeit(UmEineRunde(rekt_stunden + h, 24.0));
  e.aufgang_stunden = zonenzeit(UmEineRunde(rekt_stunden + 24 - h, 24.0));
  e.kulmination_stunden = UmEineRunde(e.untergang_stunden - h, 24.0);
  e.halber_tagesbogen_sternstunden = h;

  e.lauf = Tageslauf::AufUndUnter;
  if (bogen.horizont == Horizont::KreuztNicht) {
    e.lauf = KulminationsHoehe(dekl_grad, ort.breite_grad) < 1 ? Tageslauf::NieAuf : Tageslauf::NieUnter;
  }
  e.aufgang_azimut_grad = AufgangsAzimutGrad(dekl_grad, ort.breite_grad);
  e.untergang_azimut_grad = 360 - e.aufgang_azimut_grad;
  return e;
}

double AufgangsAzimutGrad(double dekl_grad, double breite_grad) {
  const double kobreite = GRAD_ZU_BOGEN * (90 - breite_grad);
  const double polabstand = GRAD_ZU_BOGEN * (90 - dekl_grad);
  const double z = std::numbers::pi / 2;
  const double q = (std::cos(polabstand) - std::cos(kobreite) * std::cos(z)) / (std::sin(kobreite) * std::sin(z));
  const double w = std::max(0.0, 1 - q * q);
  double azimut = std::numbers::pi / 2;
  if (std::abs(q) >= 0.001) {
    azimut = std::atan(std::sqrt(w) / q);
    if (azimut < 0) azimut += std::numbers::pi;
  }
  return azimut / GRAD_ZU_BOGEN;
}

}  // namespace nb4::astro
