// No NaN or infinity reaches a table or the screen, for any date of the
// range and any latitude from -90 to 89.999.
#include <gtest/gtest.h>

#include <cmath>

#include "nb4/astro/auf_untergang.h"
#include "nb4/astro/berechnungen.h"
#include "nb4/astro/blattzeilen.h"
#include "nb4/astro/horizont.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/mondphasen.h"
#include "nb4/astro/praezession.h"
#include "nb4/astro/reell.h"
#include "tests/hilfen/astro_umgebung.h"

namespace {

// Checks every slot of a table, index 0 included, so entries that belong to no body must be finite
// too.
template <std::size_t N>
bool Endlich(const std::array<double, N>& tabelle) {
  for (double x : tabelle)
    if (!std::isfinite(x)) return false;
  return true;
}

// The values of the rise block of body `koerper`, as the sheet writes them.
std::array<double, 6> Tageslauf(const nb4::astro::Zustand& a, int koerper) {
  // Asks the calculation directly, so a value that is not finite shows even where the screen would
  // not print it.
  const nb4::astro::AufUndUntergang e = nb4::astro::AufUndUntergangBerechnen(
      a.REKT_LISTE[koerper], a.DEKL_LISTE[koerper], nb4::astro::OrtDerBeobachtung(a), a.JULIANISCHES_DATUM, a.UTC);
  return {e.aufgang_stunden,     e.kulmination_stunden,  e.untergang_stunden, e.halber_tagesbogen_sternstunden,
          e.aufgang_azimut_grad, e.untergang_azimut_grad};
}

// Catches what formatting has already turned into text. The search is case-sensitive, and an
// ordinary word containing either string would fail it as well.
bool SchirmOhneUnzahl(const plattform::Konsole& text) {
  for (int zeile = 1; zeile <= 25; ++zeile) {
    const std::string z = text.ZeileText(zeile);
    if (z.find("nan") != std::string::npos || z.find("inf") != std::string::npos) return false;
  }
  return true;
}

// Each year meets each latitude in a fresh environment, so no result carries over from the
// previous pair. The first failed ASSERT ends the whole test, hence the messages naming the year
// and latitude.
TEST(Endlich, UeberDenGanzenBereich) {
  constexpr double BREITEN[] = {-90, -89.999, -66.33, -33.52, 0, 23.26, 52.31, 89.999};
  for (int jahr = -4713; jahr <= 30000; jahr += 877) {
    for (double breite : BREITEN) {
      astro_test::Umgebung u;
      auto& a = u.k.astro;
      a.JJ = nb4::astro::AstronomischesJahr(static_cast<int16_t>(jahr));
      // 877 leaves 1 when divided by 12 and 9 by 28, so month and day shift from year to year:
      // -4713 gives 1 and 1, -3836 gives 2 and 10. Adding 4713 keeps the remainders from going
      // negative, and every month has 28 days.
      a.EINGABE_MONAT = static_cast<int16_t>(1 + (jahr + 4713) % 12);
      a.TAG = 1 + (jahr + 4713) % 28;
      a.EINGABE_ZEIT = 0.30;
      a.DIFF_ZU_UTC = 1;
      a.EINGABE_BREITE = breite;
      // Whole degrees added to -179.59 keep the minutes of dd.mm below 60: .59 while negative, .41
      // once positive, as in -179.59 + 314 = 134.41.
      a.GEOGR_LAENGE = -179.59 + (jahr + 4713) % 360;
      a.STADT_NAME = "Ort";
      nb4::astro::JULIANISCHES_DATUM_BERECHNEN(a);
      nb4::astro::BERECHNUNGEN(u.k.astro);
      ASSERT_TRUE(Endlich(a.REKT_LISTE) && Endlich(a.DEKL_LISTE) && Endlich(a.DISTANZ) && Endlich(a.PHASENWINKEL) &&
                  Endlich(a.ELONG) && Endlich(a.HELLIGKEIT) && Endlich(a.HALBMESSER) && Endlich(a.LAENGE_EKLIPT) &&
                  Endlich(a.BREITE_EKLIPT))
          << jahr << " " << breite;
      ASSERT_TRUE(std::isfinite(a.MOND_HALBM) && std::isfinite(a.MOND_ALTER) && std::isfinite(a.STERN_ZEIT));

      nb4::astro::PRAEZESSION_BERECHNEN(a, {6.45, -89.59});
      // Slot 11 takes the precessed star, so the loop below treats it like the other bodies.
      a.DEKL_LISTE[11] = a.DEKLINATION;
      for (int16_t koerper = 1; koerper <= 11; ++koerper) {
        nb4::astro::AUF_UND_UNTERGANG(u.k, koerper, 0.5);
        nb4::astro::BERECHNE_AZIMUT_UND_HOEHE(u.p.text, u.k.astro, koerper);
        ASSERT_TRUE(Endlich(Tageslauf(a, koerper)));
        ASSERT_TRUE(SchirmOhneUnzahl(u.p.text)) << jahr << " " << breite << " " << koerper;
      }
      // Only the declination changes; its cosine is zero here up to rounding, the hardest case for
      // a division.
      for (double pol : {90.0, -90.0}) {  // a typed star at a celestial pole
        a.DEKL_LISTE[11] = pol;
        nb4::astro::AUF_UND_UNTERGANG(u.k, 11, 0);
        nb4::astro::BERECHNE_AZIMUT_UND_HOEHE(u.p.text, u.k.astro, 11);
        ASSERT_TRUE(Endlich(Tageslauf(a, 11)));
        ASSERT_TRUE(SchirmOhneUnzahl(u.p.text)) << jahr << " " << breite << " " << pol;
      }
      nb4::astro::MondphasenSchreiben(u.k, nb4::astro::MOND_PHASEN(a));
      nb4::astro::HORIZONT_KOORDINATEN_BERECHNEN(a);
      for (const auto& punkt : a.HORIZONT_KOORDINATEN) ASSERT_TRUE(Endlich(punkt)) << jahr << " " << breite;
      ASSERT_TRUE(SchirmOhneUnzahl(u.p.text)) << jahr << " " << breite;
    }
  }
}

}  // namespace
