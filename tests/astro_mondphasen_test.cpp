// The Moon phase listing on the console and the eclipse mark.
#include <gtest/gtest.h>

#include <cmath>

#include "nb4/astro/auf_untergang.h"
#include "nb4/astro/berechnungen.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/mondphasen.h"
#include "tests/hilfen/astro_umgebung.h"

namespace {

using astro_test::Umgebung;

// The observation in Berlin with its civil date, as the menu leaves it.
void Beobachtung(nb4::astro::Zustand& a, int jahr, int monat, int tag, double zeit, double zone) {
  astro_test::Beobachtung(a, jahr, monat, tag, zeit, zone, astro_test::BERLIN);
  nb4::astro::JULIA_WIRD_BUERGERLICH(a, nb4::astro::Tageszahl::AusDemDatum);
}

TEST(Mondphasen, SiebenZeilenMitFinsternis) {
  Umgebung u;
  auto& a = u.k.astro;
  Beobachtung(a, 2018, 8, 5, 20.00, 2);
  nb4::astro::MOND_PHASEN(u.k);
  // From 20 July on: the eclipsed full Moon of 27 July (20.20 UT), ...
  EXPECT_EQ(u.Text(40, 17, 38), "Vollmond   am 27. 7. 2018   22.11  h *");
  EXPECT_EQ(u.p.text.ZelleBei(77, 17).attribut & 0x8F, 0x8C);  // blinking light red
  EXPECT_EQ(u.Text(40, 18, 38), "3. Viertel am  4. 8. 2018   20.30  h  ");
  EXPECT_EQ(u.Text(40, 19, 36), "Neumond    am 11. 8. 2018   12. 4  h");
  EXPECT_EQ(u.Text(40, 20, 14), "1. Viertel am ");
  EXPECT_EQ(u.Text(40, 21, 38), "Vollmond   am 26. 8. 2018   13.36  h  ");
  EXPECT_EQ(u.Text(40, 22, 14), "3. Viertel am ");
  EXPECT_EQ(u.Text(40, 23, 14), "Neumond    am ");
  EXPECT_EQ(u.Text(40, 24, 14), std::string(14, ' '));
  EXPECT_EQ(u.p.text.TextAttr() & 0x0F, u.k.text.TEXTFARBE);
  EXPECT_NEAR(a.FINSTERNIS_GROESSE, 1.609, 0.05);  // published 1.609

  // The eclipse line of the rise block shows it once.
  a.STADT_NAME = " ";
  nb4::astro::BERECHNUNGEN(u.k.astro);
  nb4::astro::AUF_UND_UNTERGANG(u.k, 10);
  EXPECT_EQ(u.Text(39, 25, 27), "MONDFINSTERNIS !!  Größe = ");
  EXPECT_EQ(a.FINSTERNIS_GROESSE, 0);
}

TEST(Mondphasen, VollmondOhneFinsternis) {
  Umgebung u;
  Beobachtung(u.k.astro, 2018, 5, 20, 12.00, 1);
  nb4::astro::MOND_PHASEN(u.k);
  EXPECT_EQ(u.k.astro.FINSTERNIS_GROESSE, 0);
  for (int zeile = 17; zeile <= 23; ++zeile) EXPECT_EQ(u.Text(77, zeile, 2), "  ") << zeile;
}

TEST(Mondphasen, JahreswechselUndKalenderfelder) {
  Umgebung u;
  auto& a = u.k.astro;
  Beobachtung(a, 2025, 1, 5, 12.00, 1);  // listing starts in December 2024
  const double jr = a.JR, jm = a.JM, jt = a.JT, summe = a.SUMME;
  nb4::astro::MOND_PHASEN(u.k);
  EXPECT_EQ(u.Text(40, 17, 36), "3. Viertel am 22.12. 2024   23.14  h");  // 22.18 UT
  EXPECT_EQ(u.Text(40, 18, 36), "Neumond    am 30.12. 2024   23.23  h");  // 22.27 UT
  EXPECT_EQ(u.Text(40, 19, 36), "1. Viertel am  7. 1. 2025    0.50  h");  // 6 January 23.56 UT
  EXPECT_EQ(a.JR, jr);
  EXPECT_EQ(a.JM, jm);
  EXPECT_EQ(a.JT, jt);
  EXPECT_EQ(a.SUMME, summe);
}

TEST(Mondphasen, SchaltjahrFebruar) {
  // 2024: the full Moon of 24 February and the new Moon of 10 March.
  Umgebung u;
  Beobachtung(u.k.astro, 2024, 2, 28, 12.00, 1);
  nb4::astro::MOND_PHASEN(u.k);
  bool neumond = false;
  for (int zeile = 17; zeile <= 23; ++zeile)
    if (u.Text(40, zeile, 28) == "Neumond    am 10. 3. 2024   ") neumond = true;
  EXPECT_TRUE(neumond);
}

}  // namespace
