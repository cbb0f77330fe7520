// The text screens as the window and the page show them: the picture the
// platform paints from the console's cells (the one both backends put on the
// screen) draws every frame character with the lines it stands for, the
// double frames with two lines.
#include <gtest/gtest.h>

#include <algorithm>

#include "nb4/kontext.h"
#include "nb4/shell/nb_2.h"
#include "platform/bild.h"
#include "tests/hilfen/lauf.h"
#include "tests/hilfen/striche.h"

namespace {

const std::string VORGABEN = "{Enter}{Enter}{Enter}{Enter}N{Enter}{Enter}{Enter}";

struct SchirmFall {
  const char* name;
  std::string tasten;                  // the program waits on the screen afterwards
  int spalte, zeile;                   // the top left corner of its frame
  std::string_view ecke_unten_rechts;  // and where its bottom right corner is
  int unten_spalte, unten_zeile;
};

class RahmenImBild : public testing::TestWithParam<SchirmFall> {};

TEST_P(RahmenImBild, DoppelteLinienWieIhreZeichen) {
  const SchirmFall& f = GetParam();
  lauf::Ordner ordner;
  ordner.Schreibe("NB4.INI", lauf::StandardIni());
  const lauf::Arbeitsordner hier(ordner.pfad());
  auto p = lauf::Headless(f.tasten);
  nb4::Kontext k(*p);
  ASSERT_EQ(lauf::BisZumEnde([&] { nb4::shell::NB_2(k, {}); }), 3);  // waiting for a key
  ASSERT_FALSE(p->GrafikAn());
  plattform::Bild bild;
  p->MaleBild(bild, false);

  const plattform::Konsole& schirm = p->text;
  EXPECT_EQ(schirm.ZelleBei(f.spalte, f.zeile).zeichen, 201);  // ╔
  EXPECT_EQ(
      plattform::Cp437ZuUtf8(std::string(1, static_cast<char>(schirm.ZelleBei(f.unten_spalte, f.unten_zeile).zeichen))),
      f.ecke_unten_rechts);
  int doppelte = 0;
  for (int z = 1; z <= plattform::Konsole::ZEILEN; ++z)
    for (int s = 1; s <= plattform::Konsole::SPALTEN; ++s) {
      const plattform::Zelle& zelle = schirm.ZelleBei(s, z);
      const auto* r = std::ranges::find_if(striche::RAHMENZEICHEN, [&](const striche::Rahmenzeichen& kandidat) {
        return plattform::Utf8ZuCp437(kandidat.zeichen).at(0) == static_cast<char>(zelle.zeichen);
      });
      if (r == std::end(striche::RAHMENZEICHEN)) continue;
      SCOPED_TRACE(testing::Message() << std::string(r->zeichen) << " in Spalte " << s << ", Zeile " << z);
      const uint8_t hinten = (zelle.attribut >> 4) & 0x07;
      const int x0 = (s - 1) * 8, y0 = (z - 1) * 14;
      const striche::Arme arme =
          striche::ArmeAnDenKanten([&](int x, int y) { return bild.bei(x0 + x, y0 + y) != hinten; }, 14);
      EXPECT_EQ(arme, r->arme);
      if (r->arme.links == 2 || r->arme.oben == 2) ++doppelte;
    }
  EXPECT_GT(doppelte, 60);  // the frame, not a stray character
}

INSTANTIATE_TEST_SUITE_P(Schirme, RahmenImBild,
                         testing::Values(SchirmFall{"Eingabedialog", "", 1, 1, "╝", 79, 24},
                                         SchirmFall{"Menue", VORGABEN, 1, 1, "╝", 79, 24},
                                         SchirmFall{"Datenblatt", VORGABEN + "3", 1, 1, "╝", 79, 24},
                                         SchirmFall{"Beenden", VORGABEN + "Q", 25, 12, "╝", 61, 14}),
                         [](const testing::TestParamInfo<SchirmFall>& f) { return std::string(f.param.name); });

}  // namespace
