// NB4.INI and STERNE.DAT saved by an editor in UTF-8: a byte-order mark is
// no part of the text, and a line in UTF-8 reads as the same cp437 text; a
// line in cp437, or one that is no well-formed UTF-8, stays as its bytes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "nb4/grafik/sternkatalog.h"
#include "nb4/kontext.h"
#include "nb4/shell/konfiguration.h"
#include "platform/cp437.h"
#include "tests/hilfen/lauf.h"
#include "tests/hilfen/testnamen.h"

namespace {

constexpr const char* BOM = "\xEF\xBB\xBF";

struct NamenFall {
  const char* name;
  std::string davor;  // before the file ("" or the mark)
  std::string zeile;  // line 1, the name of place 1
  std::string gelesen;
};

class Ortsname : public testing::TestWithParam<NamenFall> {};

TEST_P(Ortsname, ErsteZeileDerEinstellungen) {
  const NamenFall& f = GetParam();
  nb4::shell::Zustand s;
  ASSERT_TRUE(nb4::shell::KundenDatenAuswerten(s, f.davor + lauf::IniMitZeile(1, f.zeile)));
  EXPECT_EQ(s.ORTS_NAME_1, f.gelesen);
  EXPECT_EQ(s.UTC_DIFF_1, "  1") << "the lines after it as before";
}

INSTANTIATE_TEST_SUITE_P(Zeichen, Ortsname,
                         testing::Values(NamenFall{"MarkeVorAscii", BOM, "St. Lucia  ", "St. Lucia  "},
                                         NamenFall{"MarkeVorUtf8", BOM, "Münster    ", "Münster    "_cp},
                                         NamenFall{"Utf8OhneMarke", "", "Münster    ", "Münster    "_cp},
                                         NamenFall{"Cp437Bleibt", "", "M\x81nster    ", "M\x81nster    "},
                                         NamenFall{"KeinGueltigesUtf8Bleibt", "", "M\xC3nster \xFC", "M\xC3nster \xFC"},
                                         NamenFall{"UeberlangeFormBleibt", "", "A\xC0\xAF", "A\xC0\xAF"},
                                         NamenFall{"FehltInCp437WirdFragezeichen", "", "Łódź Süd", "?ód? Süd"_cp},
                                         // 20 characters of two bytes: 11 characters are read, not 11 bytes.
                                         NamenFall{"LangeZeileZaehltZeichen", "", "äöüäöüäöüäöüäöüäöüäö",
                                                   "äöüäöüäöüäö"_cp}),
                         testnamen::NachName);

// The catalogue with a mark before its header and the first star's name
// in UTF-8: the columns of the numbers stay where they are.
TEST(SterneDat, MarkeUndUtf8NameLesenSichWieCp437) {
  std::string katalog = lauf::DateiLesen(std::string(NB_DATEN) + "/STERNE.DAT");
  const std::size_t erster = katalog.find("\r\n") + 2;
  katalog.replace(erster, 9, "Müßig Öl ");
  auto p = lauf::Headless("x");
  auto k = std::make_unique<nb4::Kontext>(*p);
  ASSERT_EQ(lauf::BisZumEnde([&] { nb4::grafik::SterneLesen(*k, std::string(BOM) + katalog); }), -1)
      << "the catalogue loads";
  EXPECT_EQ(k->grafik.WURZEL->NAME, "KATALOG  ");
  const nb4::grafik::STERN& polaris = *k->grafik.WURZEL->NAECHSTER;
  EXPECT_EQ(polaris.NAME, "Müßig Öl "_cp);
  EXPECT_EQ(polaris.REKT, 232);
  EXPECT_EQ(polaris.DEKL, 8916);
}

}  // namespace
