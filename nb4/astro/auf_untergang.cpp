#include "nb4/astro/auf_untergang.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "nb4/astro/horizont.h"
#include "nb4/astro/konstanten.h"
#include "nb4/astro/mond.h"
#include "nb4/astro/reell.h"
#include "nb4/astro/sternzeit.h"
#include "nb4/astro/winkel.h"

namespace nb4::astro {

Uhrzeit AufDieMinute(double t) {
  const StundenUndMinuten u = AufGanzeMinuten(t);
  return {u.stunden == 24 ? 0 : u.stunden, u.minuten};
}

namespace {

// A duration in whole minutes as hours and minutes, minutes past 58 counted
// as the next full hour.
Uhrzeit Dauer(int minuten) {
  Uhrzeit u{minuten / 60, minuten % 60};
  if (u.minuten >= 58) {
    u.stunden += 1;
    u.minuten = 0;
  }
  return u;
}

// From rise to set as the sheet writes them, across midnight.
Uhrzeit UeberDemHorizont(Uhrzeit aufgang, Uhrzeit untergang) {
  const int von = 60 * aufgang.stunden + aufgang.minuten;
  int bis = 60 * untergang.stunden + untergang.minuten;
  if (von > bis) bis += MINUTEN_JE_TAG;
  return Dauer(bis - von);
}

// The time above the horizon of a body that does not cross it.
Uhrzeit ImmerOderNie(Tageslauf lauf) { return {lauf == Tageslauf::NieUnter ? 24 : 0, 0}; }

}  // namespace

// Two branches keep the argument of Int positive, so cutting off the fraction rounds to the
// nearest multiple on both sides of zero: -13.4 gives -15 * Int(20.9 / 15) = -15, and 7 gives 0.
// The limits 7.5 and -7.5 go outward to 15 and -15.
double Zonenmeridian(double laenge_grad) {
  if (laenge_grad > -7.5) return 15 * Int((laenge_grad + 7.5) / 15);
  return -15 * Int((7.5 - laenge_grad) / 15);
}

Tagesbogen HalberTagesbogen(double dekl_grad, double breite_grad) {
  const double delta = GRAD_ZU_BOGEN * dekl_grad;
  const double phi = GRAD_ZU_BOGEN * breite_grad;
  const double z = std::numbers::pi / 2;
  // With z at 90 degrees cos(z) vanishes and x is -tan(delta) * tan(phi), the cosine of the hour
  // angle at the horizon. Declination 20 at latitude 50 gives about -0.434, an arc of 7.7 hours.
  const double x = (std::cos(z) - std::sin(delta) * std::sin(phi)) / (std::cos(phi) * std::cos(delta));
  double w = 1 - x * x;
  Horizont horizont = Horizont::Kreuzt;
  // |x| of 1 or more means no crossing. The small positive w keeps the root and the division below
  // valid and yields an arc near 0 or near 12 hours.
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
  e.ueber_horizont = UeberDemHorizont(AufDieMinute(e.aufgang_stunden), AufDieMinute(e.untergang_stunden));
  if (bogen.horizont == Horizont::KreuztNicht) {
    e.lauf = KulminationsHoehe(dekl_grad, ort.breite_grad) < 1 ? Tageslauf::NieAuf : Tageslauf::NieUnter;
    e.ueber_horizont = ImmerOderNie(e.lauf);
  }
  e.aufgang_azimut_grad = AufgangsAzimutGrad(dekl_grad, ort.breite_grad);
  e.untergang_azimut_grad = 360 - e.aufgang_azimut_grad;
  return e;
}

namespace {

enum class Ereignis { Aufgang, Kulmination, Untergang };

// The zone day of an observation at `jd` (ephemeris time), `utc_stunden`:
// zone time t of the day against the Julian date and the local sidereal time.
struct Zonentag {
  double jd_beobachtung, zonenzeit_beobachtung;  // the observation, zone hours 0..24
  double sternzeit_null_uhr;                     // Greenwich, at 0h UT of the UT day, hours
  double ut_mitternacht;                         // 0h zone time in hours after 0h UT of the UT day
  double laenge_grad;                            // west positive

  Zonentag(const Beobachtungsort& ort, double jd, double utc_stunden)
      : jd_beobachtung(jd),
        zonenzeit_beobachtung(Tagesstunden(utc_stunden + ort.zone_stunden)),
        sternzeit_null_uhr(SternzeitGreenwichNullUhr((jd - utc_stunden / 24 - EPOCHE_1900_JD) / TAGE_JE_JAHRHUNDERT,
                                                     STERNSTUNDEN_JE_JAHRHUNDERT_AUF_UNTERGANG)),
        ut_mitternacht(utc_stunden - zonenzeit_beobachtung),
        laenge_grad(ort.laenge_grad) {}

  // Julian centuries since 1900 (ephemeris time) of zone time t.
  double T(double t) const {
    return (jd_beobachtung + (t - zonenzeit_beobachtung) / 24 - EPOCHE_1900_JD) / TAGE_JE_JAHRHUNDERT;
  }
  // Local sidereal time at zone time t, hours, not reduced.
  double Sternzeit(double t) const {
    return sternzeit_null_uhr - laenge_grad / 15 + (t + ut_mitternacht) / SONNENZEIT_JE_STERNZEIT;
  }
};

// The Moon's event nearest zone time t (hours of the day, any value): each
// pass takes the Moon's place at the time found and moves to the sidereal
// time of the event for that place, until the step is below a second. None
// where the Moon no longer crosses the horizon.
std::optional<double> MondEreignis(const Zonentag& tag, double breite_grad, Ereignis ereignis, double t) {
  constexpr int DURCHGAENGE = 10;
  constexpr double GENUG_STUNDEN = 1.0 / 3600;
  for (int n = 0; n < DURCHGAENGE; ++n) {
    const MondOrt mond = MondOrtZur(tag.T(t));
    const Tagesbogen bogen = HalberTagesbogen(mond.dekl_grad, breite_grad);
    if (ereignis != Ereignis::Kulmination && bogen.horizont == Horizont::KreuztNicht) return std::nullopt;
    const double stundenwinkel = ereignis == Ereignis::Aufgang     ? -bogen.halb_sternstunden
                                 : ereignis == Ereignis::Untergang ? bogen.halb_sternstunden
                                                                   : 0;
    // Sidereal hours to the event, the nearer way round.
    const double schritt =
        SONNENZEIT_JE_STERNZEIT * std::remainder(mond.rekt_stunden + stundenwinkel - tag.Sternzeit(t), 24.0);
    t += schritt;
    if (std::abs(schritt) < GENUG_STUNDEN) break;
  }
  return t;
}

// The first event on the day (0 <= t < 24), searched from the estimate t and
// a day before and after it; none when the Moon passes the day by.
std::optional<double> MondEreignisAmTag(const Zonentag& tag, double breite_grad, Ereignis ereignis, double t) {
  std::optional<double> erstes;
  for (const double start : {t - 24, t, t + 24}) {
    const std::optional<double> gefunden = MondEreignis(tag, breite_grad, ereignis, start);
    if (gefunden && *gefunden >= 0 && *gefunden < 24 && (!erstes || *gefunden < *erstes)) erstes = gefunden;
  }
  return erstes;
}

// The event's time, 0 where the day misses it (the sheet writes no time then).
double ZeitAmTag(const std::optional<double>& am_tag, AmTag& merker) {
  merker = am_tag ? AmTag::Ja : AmTag::Nein;
  return am_tag ? *am_tag : 0;
}

}  // namespace

AufUndUntergang MondAufUndUntergangBerechnen(const Beobachtungsort& ort, double jd, double utc_stunden) {
  const Zonentag tag(ort, jd, utc_stunden);
  const MondOrt jetzt = MondOrtZur(tag.T(tag.zonenzeit_beobachtung));
  AufUndUntergang e = AufUndUntergangBerechnen(jetzt.rekt_stunden, jetzt.dekl_grad, ort, jd, utc_stunden);
  if (e.lauf != Tageslauf::AufUndUnter) return e;  // no crossing at the observation: as for a fixed body
  const double breite = ort.breite_grad;

  const std::optional<double> auf = MondEreignisAmTag(tag, breite, Ereignis::Aufgang, e.aufgang_stunden);
  const std::optional<double> kulm = MondEreignisAmTag(tag, breite, Ereignis::Kulmination, e.kulmination_stunden);
  const std::optional<double> unter = MondEreignisAmTag(tag, breite, Ereignis::Untergang, e.untergang_stunden);
  e.aufgang_stunden = ZeitAmTag(auf, e.aufgang_am_tag);
  e.kulmination_stunden = ZeitAmTag(kulm, e.kulmination_am_tag);
  e.untergang_stunden = ZeitAmTag(unter, e.untergang_am_tag);

  // The pass above the horizon: from the day's rise to the set after it, or
  // to the day's set from the rise before it; a diurnal arc apart to start.
  const double bogen = 2 * SONNENZEIT_JE_STERNZEIT * e.halber_tagesbogen_sternstunden;
  std::optional<double> von = auf, bis;
  if (auf) {
    bis = MondEreignis(tag, breite, Ereignis::Untergang, *auf + bogen);
  } else if (unter) {
    bis = unter;
    von = MondEreignis(tag, breite, Ereignis::Aufgang, *unter - bogen);
  }
  if (von && bis) e.ueber_horizont = Dauer(Round(60 * *bis) - Round(60 * *von));

  if (auf) e.aufgang_azimut_grad = AufgangsAzimutGrad(MondOrtZur(tag.T(*auf)).dekl_grad, breite);
  if (unter) e.untergang_azimut_grad = 360 - AufgangsAzimutGrad(MondOrtZur(tag.T(*unter)).dekl_grad, breite);
  return e;
}

double AufgangsAzimutGrad(double dekl_grad, double breite_grad) {
  const double kobreite = GRAD_ZU_BOGEN * (90 - breite_grad);
  const double polabstand = GRAD_ZU_BOGEN * (90 - dekl_grad);
  const double z = std::numbers::pi / 2;
  // With z at 90 degrees this reduces to sin(declination) / cos(latitude), the cosine of the
  // azimuth.
  const double q = (std::cos(polabstand) - std::cos(kobreite) * std::cos(z)) / (std::sin(kobreite) * std::sin(z));
  // |q| exceeds 1 for a body that does not cross the horizon; max keeps the root from becoming
  // NaN.
  const double w = std::max(0.0, 1 - q * q);
  double azimut = std::numbers::pi / 2;
  // Near q = 0 the quotient would divide by zero, so due east is used directly. A negative q gives
  // a negative atan, and adding pi moves it into the southern half: declination -20 at latitude 50
  // goes from about -58 to 122 degrees.
  if (std::abs(q) >= 0.001) {
    azimut = std::atan(std::sqrt(w) / q);
    if (azimut < 0) azimut += std::numbers::pi;
  }
  return azimut / GRAD_ZU_BOGEN;
}

}  // namespace nb4::astro
