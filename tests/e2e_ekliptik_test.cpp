// nb4 headless through the menu key E and the answer J of the data sheets:
// the chart, its help, sections, animation, the "m" switch, checked on the
// snapshots.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/hilfen/lauf.h"
#include "tests/hilfen/png_lesen.h"
#include "tests/hilfen/tinte.h"

namespace {

using testhilfen::TextMitte;
using testhilfen::Tinte;

// The first input dialog with Enter everywhere (14 March 2024, 14.05, Münster).
const std::string VORGABEN = "{Enter}{Enter}{Enter}{Enter}N{Enter}{Enter}{Enter}";
const std::string KARTE = VORGABEN + "E6";  // whole chart, all stars for the sections

class Nb4Ekliptik : public testing::Test {
 protected:
  void SetUp() override { ordner_.Schreibe("NB4.INI", lauf::StandardIni()); }
  lauf::Ergebnis Starte(const std::string& tasten, const std::vector<std::string>& davor = {},
                        const std::vector<std::string>& danach = {}) {
    return ordner_.Starte(NB4_PROGRAMM, VORGABEN + tasten, "2024-03-14 14:05", true, davor, danach);
  }
  plattform::Bild Png(const std::string& name) const {
    return testhilfen::LiesPng((ordner_.ausgabe() / (name + ".png")).string()).value();
  }
  bool IstPng(const std::string& name) const { return std::filesystem::exists(ordner_.ausgabe() / (name + ".png")); }
  lauf::Schirm Bild(const std::string& name) const { return ordner_.Bild(name); }

  lauf::Ordner ordner_;
};

TEST_F(Nb4Ekliptik, GanzeKarteMitKnoepfenUndLegende) {
  EXPECT_EQ(Starte("E6{Bild}").code, 3);
  const plattform::Bild b = Png("001");
  EXPECT_TRUE(TextMitte(b, 441 + 62, 281 + 7, "Cursor aktiv !", 15));
  EXPECT_TRUE(TextMitte(b, 639 - 120, 8, "Animation", 15));
  EXPECT_TRUE(TextMitte(b, 639 - 31, 8, "F1 = ?", 15));
  EXPECT_TRUE(TextMitte(b, 185, 8, "Meridian-Durchgang (Ortszeit)", 15));
  EXPECT_TRUE(TextMitte(b, 205, 342, "1 2 3 4 5 0  P  Menue", 11));
  EXPECT_TRUE(TextMitte(b, 390, 342, "14.  3. 2024  14.05 h", 15)) << "date and time at Round(440 B_F)";
  EXPECT_TRUE(TextMitte(b, 559, 342, "  52.00 N   7.00 E", 15)) << "place at Round(630 B_F)";
  EXPECT_EQ(Tinte(b, 198, 335, 198, 347, 15), 13) << "section mark around the 0";
  EXPECT_EQ(Tinte(b, 200, 160, 400, 160, 3) + Tinte(b, 200, 160, 400, 160, 15) > 150, true) << "equator in row 160";
  EXPECT_GT(Tinte(b, 30, 27, 638, 320, 14), 150) << "Sun and Moon";
  EXPECT_GT(Tinte(b, 30, 27, 638, 320, 13), 0) << "Venus's marker";
  EXPECT_EQ(ordner_.Toene(), "");
}

TEST_F(Nb4Ekliptik, SkalenOben12AnDerSonneUnten24Zweimal) {
  EXPECT_EQ(Starte("E6{Bild}").code, 3);
  const plattform::Bild b = Png("001");
  int xs = -1;  // the Sun's column: the cyan arrow down from row 28
  for (int x = 31; x < 639 && xs < 0; ++x)
    if (b.bei(x, 30) == 3 && b.bei(x, 45) == 3) xs = x;
  ASSERT_GT(xs, 0);
  const double stunde = 24 * 639.0 / 720;
  EXPECT_TRUE(TextMitte(b, xs, 20, "12", 15));
  EXPECT_TRUE(TextMitte(b, static_cast<int>(std::nearbyint(xs - stunde)), 20, "13", 15));
  EXPECT_TRUE(TextMitte(b, static_cast<int>(std::nearbyint(xs + stunde)), 20, "11", 15));
  for (const int c : {596, 83}) EXPECT_TRUE(TextMitte(b, c, 328, "24", 15)) << c;
}

TEST_F(Nb4Ekliptik, AbschnittEinsAufSechshundertvierzigSpaltenMit29) {
  EXPECT_EQ(Starte("E61{Bild}").code, 3);
  const plattform::Bild b = Png("001");
  EXPECT_EQ(b.bei(81, 47), 11) << "info box at (80, 41)";
  EXPECT_EQ(Tinte(b, 120, 335, 120, 347, 15), 13) << "mark around the 1";
  EXPECT_TRUE(TextMitte(b, 80 + 62, 41 + 7, "Cursor aktiv !", 15));
}

// The picture after a click shows what the click did, and two clicks with
// no wait between them are two clicks: each names its star in the info box.
TEST_F(Nb4Ekliptik, JederKlickVorDemNaechstenBild) {
  EXPECT_EQ(Starte("E6{Maus 293 122}{Bild}{Maus 498 127}{Bild}", {}, {"--maus"}).code, 3);
  EXPECT_TRUE(TextMitte(Png("001"), 441 + 62, 281 + 7, "Arktur   ", 15)) << "the name as the catalogue pads it";
  EXPECT_TRUE(TextMitte(Png("002"), 441 + 62, 281 + 7, "Aldebaran", 15));
}

TEST_F(Nb4Ekliptik, F1ZeigtDieHilfeUndDanachDieKarte) {
  EXPECT_EQ(Starte("E6{F1}{Bild}a{Bild}b{Bild}").code, 3);
  EXPECT_TRUE(testhilfen::TextLinks(Png("001"), 9, 26, "AND  Andromeda ......Andromeda", 15));
  EXPECT_TRUE(testhilfen::TextLinks(Png("002"), 9, 26, "PER  Perseus ........Perseus", 15));
  EXPECT_TRUE(TextMitte(Png("003"), 441 + 62, 281 + 7, "Cursor aktiv !", 15)) << "the chart drawn anew";
}

TEST_F(Nb4Ekliptik, EscZurueckInsMenueUndUnbekannteTastenUebergangen) {
  EXPECT_EQ(Starte("E6xy{Hoch}{Esc}{Bild}").code, 3);
  EXPECT_EQ(Bild("001").Text(6, 7, 16), "Datenblatt f\x81r :");
  EXPECT_EQ(ordner_.Toene(), "");
}

bool DatumImKasten(const plattform::Bild& b, int tag, int monat) {
  return TextMitte(b, 441 + 60, 281 + 7,
                   (tag < 10 ? " " : "") + std::to_string(tag) + ".  " + std::to_string(monat) + ". 2024", 15);
}

TEST_F(Nb4Ekliptik, AnimationHaeltBeiWUndQBeendetSie) {
  // One step before W is read, none while it waits; the key after W is the
  // next command: Q ends the animation and the chart is drawn anew.
  EXPECT_EQ(Starte("E6AW{Warte 5000}{Bild}Q{Warte 5000}{Bild}").code, 3);
  const plattform::Bild w = Png("001");
  EXPECT_TRUE(DatumImKasten(w, 14, 3) || DatumImKasten(w, 15, 3));
  EXPECT_TRUE(TextMitte(w, 297 + 99, 342, "+  -  Warten  P  Quit", 0)) << "the legend inverted";
  EXPECT_EQ(w.bei(297 + 2, 342), 15);
  EXPECT_TRUE(TextMitte(Png("002"), 441 + 62, 281 + 7, "Cursor aktiv !", 15));
}

// The box shows the local date of each step's moment: half a day after
// 14.05 on 14 March it is 02.05 on the 15th, and a day later the 16th.
TEST_F(Nb4Ekliptik, DatumImKastenIstDasDesSchritts) {
  EXPECT_EQ(Starte("E6A{Bild}{Warte 400}{Bild}{Warte 400}{Bild}Q").code, 3);
  EXPECT_TRUE(DatumImKasten(Png("001"), 15, 3));
  EXPECT_TRUE(DatumImKasten(Png("002"), 15, 3));
  EXPECT_TRUE(DatumImKasten(Png("003"), 16, 3));
}

TEST_F(Nb4Ekliptik, OhneTasteHalbeTage) {
  EXPECT_EQ(Starte("E6A{Warte 5000}{Bild}Q").code, 3);
  bool sechs_tage = false;  // about twelve steps of half a day
  for (int tag = 18; tag <= 22; ++tag) sechs_tage = sechs_tage || DatumImKasten(Png("001"), tag, 3);
  EXPECT_TRUE(sechs_tage);
}

TEST_F(Nb4Ekliptik, QZeichnetDieKarteMitDemAltenDatum) {
  EXPECT_EQ(Starte("E6A{Warte 3000}Q{Bild}").code, 3);
  const plattform::Bild b = Png("001");
  EXPECT_TRUE(TextMitte(b, 390, 342, "14.  3. 2024  14.05 h", 15));
  EXPECT_TRUE(TextMitte(b, 441 + 62, 281 + 7, "Cursor aktiv !", 15));
}

TEST_F(Nb4Ekliptik, NachDerAnimationMenueUndDatenWieVorher) {
  // The menu drops keys typed ahead: the waits let it take the next one.
  EXPECT_EQ(Starte("{Bild}3{Bild}N{Bild}{Warte 50}E6A{Warte 3000}M{Bild}{Warte 50}3{Bild}").code, 3);
  EXPECT_EQ(Bild("004"), Bild("001")) << "M: the menu at once, as before";
  EXPECT_EQ(Bild("005"), Bild("002")) << "Venus's sheet: every position as before";
}

TEST_F(Nb4Ekliptik, PlusUndMinusAendernDieSchrittweite) {
  // The steps 0.75, 1, 1.25, 2.25 take the date further, 0.25, -0.25 back.
  // About seven steps of 2.25 days follow the four keys: into April.
  EXPECT_EQ(Starte("E6A++++{Warte 3000}{Bild}Q{Esc}E6A--{Warte 3000}{Bild}").code, 3);
  bool vor = false, zurueck = false;
  for (int tag = 1; tag <= 8; ++tag) vor = vor || DatumImKasten(Png("001"), tag, 4);
  for (int tag = 11; tag <= 13; ++tag) zurueck = zurueck || DatumImKasten(Png("002"), tag, 3);
  EXPECT_TRUE(vor);
  EXPECT_TRUE(zurueck) << "quarter days back";
}

TEST_F(Nb4Ekliptik, ZeigenJBeimPlanetenOhneBedienung) {
  EXPECT_EQ(Starte("3J}{Bild}x{Bild}").code, 3);
  ASSERT_TRUE(IstPng("001")) << "} does not end the chart";
  const plattform::Bild b = Png("001");
  EXPECT_TRUE(TextMitte(b, 441 + 62, 281 + 7, "Venus     ", 15));
  EXPECT_TRUE(TextMitte(b, 639 - 90, 8, "NACHTBLICK 4.1", 15));
  EXPECT_TRUE(TextMitte(b, 211, 342, "ekliptiknahen Regionen", 11));
  EXPECT_FALSE(TextMitte(b, 639 - 120, 8, "Animation", 15));
  // The rings: yellow only there; the dotted cross through their centre.
  double sx = 0, sy = 0;
  const int gelb = Tinte(b, 0, 0, 639, 349, 14);
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x)
      if (b.bei(x, y) == 14) sx += x, sy += y;
  ASSERT_GT(gelb, 20);
  const int x = static_cast<int>(std::lround(sx / gelb)), y = static_cast<int>(std::lround(sy / gelb));
  EXPECT_GE(Tinte(b, x, 40, x, 300, 15), 25) << "the dotted vertical";
  EXPECT_GE(Tinte(b, 50, y, 600, y, 15), 60) << "the dotted horizontal";
  EXPECT_EQ(Bild("002").Text(6, 7, 16), "Datenblatt f\x81r :") << "a key: back to the menu";
}

TEST_F(Nb4Ekliptik, ZeigenJBeimStern) {
  EXPECT_EQ(Starte("A99{Enter}44{Enter}J{Bild}x{Bild}").code, 3);
  const plattform::Bild b = Png("001");
  EXPECT_TRUE(TextMitte(b, 441 + 62, 281 + 7, "Sirius       ", 15));
  EXPECT_GT(Tinte(b, 0, 0, 639, 349, 14), 15);
  // Sirius, -16.7 degrees: the marker row 160 + 33.
  EXPECT_GE(Tinte(b, 50, 193, 600, 193, 15) + Tinte(b, 50, 194, 600, 194, 15), 60);
  EXPECT_EQ(Bild("002").Text(6, 7, 16), "Datenblatt f\x81r :");
}

TEST_F(Nb4Ekliptik, SchalterMMachtAlleMarkerWeiss) {
  ASSERT_EQ(Starte("E6{Bild}").code, 3);
  const plattform::Bild farbig = Png("001");
  // Colour 13: Venus's marker, and where the Sun's yellow meets cyan (XOR).
  const int venus_farbe = Tinte(farbig, 0, 0, 639, 349, 13);
  for (const auto& [davor, danach] :
       {std::pair<std::vector<std::string>, std::vector<std::string>>{{"m"}, {}}, {{"x"}, {"M"}}, {{}, {"m"}}}) {
    ASSERT_EQ(Starte("E6{Bild}", davor, danach).code, 3);
    const plattform::Bild weiss = Png("001");
    EXPECT_EQ(venus_farbe - Tinte(weiss, 0, 0, 639, 349, 13), 5) << "Venus's plus white";
    int anders = 0;
    for (std::size_t i = 0; i < weiss.pixel.size(); ++i) anders += weiss.pixel[i] != farbig.pixel[i];
    EXPECT_GT(anders, 0);
    EXPECT_LT(anders, 60) << "only the markers";
  }
  ASSERT_EQ(Starte("E6{Bild}", {"x", "y", "m"}).code, 3);
  EXPECT_EQ(Tinte(Png("001"), 0, 0, 639, 349, 13), venus_farbe) << "a third argument is no switch";
}

}  // namespace
