// The Moon phase listing: the phases as values, on the console and the eclipse mark.
#include <gtest/gtest.h>

#include <cmath>

#include "nb4/astro/berechnungen.h"
#include "nb4/astro/blattzeilen.h"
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

// The listing of the observation's phases on the console of `u`.
nb4::astro::Mondphasen Listen(Umgebung& u) {
  const nb4::astro::Mondphasen phasen = nb4::astro::MOND_PHASEN(u.k.astro);
  nb4::astro::MondphasenSchreiben(u.k, phasen);
  return phasen;
}

TEST(Mondphasen, SiebenZeilenMitFinsternis) {
  Umgebung u;
  auto& a = u.k.astro;
  Beobachtung(a, 2018, 8, 5, 20.00, 2);
  const nb4::astro::Mondphasen phasen = Listen(u);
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
  // The values behind the lines: the eclipse at the first full Moon only.
  EXPECT_EQ(phasen[0].art, 3);
  EXPECT_EQ(phasen[0].minuten, 22 * 60 + 11);
  EXPECT_NEAR(phasen[0].finsternis_groesse, 1.609, 0.05);  // published 1.609
  EXPECT_EQ(phasen[4].art, 3);
  EXPECT_EQ(phasen[4].finsternis_groesse, 0);
  EXPECT_EQ(nb4::astro::LetzteFinsternis(phasen), phasen[0].finsternis_groesse);

  // The eclipse line of the rise block shows it.
  a.STADT_NAME = " ";
  nb4::astro::BERECHNUNGEN(u.k.astro);
  nb4::astro::AUF_UND_UNTERGANG(u.k, 10, nb4::astro::LetzteFinsternis(phasen));
  EXPECT_EQ(u.Text(39, 25, 27), "MONDFINSTERNIS !!  Größe = ");
}

TEST(Mondphasen, VollmondOhneFinsternis) {
  Umgebung u;
  Beobachtung(u.k.astro, 2018, 5, 20, 12.00, 1);
  const nb4::astro::Mondphasen phasen = Listen(u);
  EXPECT_EQ(nb4::astro::LetzteFinsternis(phasen), 0);
  for (int zeile = 17; zeile <= 23; ++zeile) EXPECT_EQ(u.Text(77, zeile, 2), "  ") << zeile;
}

TEST(Mondphasen, Jahreswechsel) {
  Umgebung u;
  Beobachtung(u.k.astro, 2025, 1, 5, 12.00, 1);  // listing starts in December 2024
  Listen(u);
  EXPECT_EQ(u.Text(40, 17, 36), "3. Viertel am 22.12. 2024   23.14  h");  // 22.18 UT
  EXPECT_EQ(u.Text(40, 18, 36), "Neumond    am 30.12. 2024   23.23  h");  // 22.27 UT
  EXPECT_EQ(u.Text(40, 19, 36), "1. Viertel am  7. 1. 2025    0.50  h");  // 6 January 23.56 UT
}

TEST(Mondphasen, SchaltjahrFebruar) {
  // 2024: the full Moon of 24 February and the new Moon of 10 March.
  Umgebung u;
  Beobachtung(u.k.astro, 2024, 2, 28, 12.00, 1);
  Listen(u);
  bool neumond = false;
  for (int zeile = 17; zeile <= 23; ++zeile)
    if (u.Text(40, zeile, 28) == "Neumond    am 10. 3. 2024   ") neumond = true;
  EXPECT_TRUE(neumond);
}

}  // namespace
