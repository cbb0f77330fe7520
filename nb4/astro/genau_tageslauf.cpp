#include "nb4/astro/genau_tageslauf.h"

#include <cmath>
#include <optional>

#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_orte.h"
#include "nb4/astro/genau_sternzeit.h"
#include "nb4/astro/genau_suche.h"
#include "nb4/astro/genau_zeit.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/koerper_namen.h"
#include "nb4/astro/konstanten.h"
#include "nb4/astro/reell.h"
#include "nb4/astro/winkel.h"

namespace nb4::astro {
namespace {

constexpr int16_t SONNE = SONNE_INDEX, MOND = MOND_INDEX;
constexpr double STERNTAG_JE_TAG = 1.00273790935;  // sidereal hours in an hour of mean time

// The body's place as a function of TT: from its series, or a star's fixed place.
genau::Ortsfunktion OrtVon(const Zustand& a, int16_t koerper) {
  if (koerper >= SONNE && koerper <= MOND)
    return [koerper](double jd_tt) { return genau::ScheinbarerKoerperort(koerper, jd_tt); };
  const genau::Aequatorial stern{a.REKT_LISTE[koerper] * genau::STUNDE, a.DEKL_LISTE[koerper] * genau::GRAD, 0};
  return [stern](double) { return stern; };
}

// Days around the zone day that its searches reach: the rise before the
// day's set from a day earlier, the set after the day's rise and the halves
// between culminations walked past it up to three days later.
constexpr double SUCHE_DAVOR = 1.05, SUCHE_DANACH = 3.1;

// The place for the searches of the zone day from `beginn` (Julian date UT):
// a body's interpolated across the days they reach.
genau::Ortsfunktion OrtDerSuchen(const Zustand& a, int16_t koerper, double beginn) {
  genau::Ortsfunktion ort = OrtVon(a, koerper);
  if (koerper < SONNE || koerper > MOND) return ort;
  return genau::Interpoliert(ort, genau::TTAusUT1(beginn - SUCHE_DAVOR), genau::TTAusUT1(beginn + SUCHE_DANACH));
}

genau::Koerperart Art(int16_t koerper) {
  if (koerper == SONNE) return genau::Koerperart::Sonne;
  return koerper == MOND ? genau::Koerperart::Mond : genau::Koerperart::PlanetOderStern;
}

// The observer of the dialog: latitude and longitude dd.mm, west positive.
genau::Beobachter BeobachterVon(const Zustand& a) {
  return {Dezimal(a.EINGABE_BREITE) * genau::GRAD, -Dezimal(a.GEOGR_LAENGE) * genau::GRAD};
}

// Julian date UT of the zone day's beginning (0 h zone time).
double TagesbeginnUT(const Zustand& a) {
  const double zonenzeit = Tagesstunden(a.UTC + a.DIFF_ZU_UTC);
  return WeltzeitJD(a) - zonenzeit / 24;
}

// Apparent altitude and azimuth of the place at a Julian date UT, the Moon
// topocentric.
genau::Horizontal ScheinbarerHorizont(const genau::Ortsfunktion& ort, const genau::Beobachter& b, int16_t koerper,
                                      double jd_ut) {
  const double jd_tt = genau::TTAusUT1(jd_ut);
  const double sternzeit = genau::ScheinbareSternzeit(jd_ut, jd_tt);
  genau::Aequatorial o = ort(jd_tt);
  if (koerper == MOND) o = genau::Topozentrisch(o, b, sternzeit);
  genau::Horizontal h = genau::HorizontAus(o, b, sternzeit);
  h.hoehe += genau::Lichtbrechung(h.hoehe);
  return h;
}

double Zonenstunden(double jd_ut, double beginn) { return Tagesstunden(24 * (jd_ut - beginn)); }

}  // namespace

AufUndUntergang GenauerAufUndUntergang(const Zustand& a, int16_t koerper) {
  const double beginn = TagesbeginnUT(a);
  const genau::Ortsfunktion ort = OrtDerSuchen(a, koerper, beginn);
  const genau::Beobachter b = BeobachterVon(a);
  const genau::Koerperart art = Art(koerper);
  const auto durchgang = [&](genau::Richtung richtung, double ab, double tage) {
    return genau::Hoehendurchgang(ort, b, art, richtung, ab, tage);
  };
  const auto auf = durchgang(genau::Richtung::Aufgang, beginn, 1);
  const auto unter = durchgang(genau::Richtung::Untergang, beginn, 1);
  const double kulmination = genau::StundenwinkelZeit(ort, b, 0, beginn);

  AufUndUntergang e{};
  e.lauf = Tageslauf::AufUndUnter;
  e.kulmination_stunden = Zonenstunden(kulmination, beginn);
  e.kulmination_am_tag = kulmination < beginn + 1 ? AmTag::Ja : AmTag::Nein;
  e.aufgang_am_tag = auf ? AmTag::Ja : AmTag::Nein;
  e.untergang_am_tag = unter ? AmTag::Ja : AmTag::Nein;
  // From a rise to the set after it, or from the rise before the day's set.
  const auto von = auf ? auf : unter ? durchgang(genau::Richtung::Aufgang, *unter - 1, 1) : std::nullopt;
  const auto bis = auf ? durchgang(genau::Richtung::Untergang, *auf, 1) : unter;
  if (!von || !bis) {
    // No crossing around the day: the altitude at culmination says whether the body stays up or down.
    const double standard = genau::Standardhoehe(art, ort(genau::TTAusUT1(kulmination)).abstand_ae);
    e.lauf = genau::Hoehe(ort, b, kulmination) > standard ? Tageslauf::NieUnter : Tageslauf::NieAuf;
    e.ueber_horizont = {e.lauf == Tageslauf::NieUnter ? 24 : 0, 0};
    e.aufgang_am_tag = e.untergang_am_tag = AmTag::Ja;  // the sheet writes 0.00 for both
    return e;
  }
  const int minuten = Round(MINUTEN_JE_TAG * (*bis - *von));
  e.ueber_horizont = {minuten / 60, minuten % 60};
  e.halber_tagesbogen_sternstunden = 12 * (*bis - *von) * STERNTAG_JE_TAG;
  if (auf) {
    e.aufgang_stunden = Zonenstunden(*auf, beginn);
    e.aufgang_azimut_grad = ScheinbarerHorizont(ort, b, koerper, *auf).azimut / genau::GRAD;
  }
  if (unter) {
    e.untergang_stunden = Zonenstunden(*unter, beginn);
    e.untergang_azimut_grad = ScheinbarerHorizont(ort, b, koerper, *unter).azimut / genau::GRAD;
  }
  return e;
}

plattform::Tabelle<genau::Horizontal, 11> GenaueHorizontorte(const Zustand& a) {
  const double jd_ut = WeltzeitJD(a);
  const auto orte = genau::ScheinbareOrte(genau::TTAusUT1(jd_ut));
  const genau::Beobachter b = BeobachterVon(a);
  plattform::Tabelle<genau::Horizontal, 11> horizont{};
  for (int16_t koerper = SONNE; koerper <= MOND; ++koerper)
    horizont[koerper] = ScheinbarerHorizont([&](double) { return orte[koerper]; }, b, koerper, jd_ut);
  return horizont;
}

AzimutUndHoehe GenauesAzimutUndHoehe(const Zustand& a, int16_t koerper) {
  const genau::Ortsfunktion ort = OrtVon(a, koerper);
  const genau::Beobachter b = BeobachterVon(a);
  const genau::Horizontal jetzt = ScheinbarerHorizont(ort, b, koerper, WeltzeitJD(a));
  const double kulmination = genau::StundenwinkelZeit(ort, b, 0, TagesbeginnUT(a));
  const genau::Horizontal oben = ScheinbarerHorizont(ort, b, koerper, kulmination);
  return {jetzt.azimut / genau::GRAD, jetzt.hoehe / genau::GRAD, oben.hoehe / genau::GRAD};
}

}  // namespace nb4::astro
