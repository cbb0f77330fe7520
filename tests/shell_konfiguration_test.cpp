/*
 * Checks how KundenDatenAuswerten turns the text of the settings file into the strings of a
 * Zustand, and which texts it refuses. Lines count by position: name, longitude, latitude and time
 * zone for each of two places, then four printer sequences, the printer type and the monitor. The
 * inputs come from one standard text, cut short or altered in places, and every read starts with a
 * fresh Zustand, so nothing is left over from an earlier one.
 */
#include <gtest/gtest.h>

#include "nb4/kontext.h"
#include "nb4/shell/konfiguration.h"
#include "tests/hilfen/lauf.h"
#include "tests/hilfen/testnamen.h"

namespace {

using nb4::shell::KundenDatenAuswerten;

using lauf::IniMitZeile;

// The first `anzahl` lines of the standard file.
std::string ErsteZeilen(int anzahl) {
  const std::string ini = lauf::StandardIni();
  std::size_t ende = 0;
  // `ende` stands just behind the last CR LF taken, so the result keeps its final line end, and 0
  // lines give an empty text. `anzahl` must not exceed the lines of the file: find would return
  // npos, and npos + 2 wraps round to 1.
  for (int n = 0; n < anzahl; ++n) ende = ini.find("\r\n", ende) + 2;
  return ini.substr(0, ende);
}

TEST(KundenDaten, DieDateiDesSetupsWirdGelesen) {
  nb4::shell::Zustand s;
  ASSERT_TRUE(KundenDatenAuswerten(s, lauf::StandardIni()));
  EXPECT_EQ(s.ORTS_NAME_1, "Münster    "_cp);
  EXPECT_EQ(s.ORTS_LAENGE_1, "  -7.36");
  EXPECT_EQ(s.ORTS_BREITE_1, " 52.00");
  EXPECT_EQ(s.UTC_DIFF_1, "  1");
  EXPECT_EQ(s.ORTS_NAME_2, "St. Lucia  ");
  EXPECT_EQ(s.ORTS_LAENGE_2, "  61.00");
  EXPECT_EQ(s.ORTS_BREITE_2, " 14.00");
  EXPECT_EQ(s.UTC_DIFF_2, " -4");
  EXPECT_EQ(s.DRUCKGRAFIK, "\x1b*'");
  // The literal is split because a hex escape takes in every hex digit that follows: "\x1b3" would
  // be read as one number.
  EXPECT_EQ(s.ZEILENABSTAND,
            "\x1b"
            "3\x13");
  EXPECT_EQ(s.NORMABSTAND,
            "\x1b"
            "2");
  EXPECT_EQ(s.PRINTERRESET, "\x1b@");
  EXPECT_EQ(s.DRUCKER_ART, "Nadel24");
  EXPECT_EQ(s.MONITOR, "Color");
}

struct DefektFall {
  const char* name;
  std::string inhalt;
  bool gueltig;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// DefektFall.
void PrintTo(const DefektFall& f, std::ostream* os) { *os << f.name; }

class KundenDatenPruefung : public testing::TestWithParam<DefektFall> {};

TEST_P(KundenDatenPruefung, ZahlenzeilenWerdenGeprueft) {
  nb4::shell::Zustand s;
  EXPECT_EQ(KundenDatenAuswerten(s, GetParam().inhalt), GetParam().gueltig);
}

INSTANTIATE_TEST_SUITE_P(Faelle, KundenDatenPruefung,
                         testing::Values(DefektFall{"LaengeMitBlankDahinter", IniMitZeile(2, "  -7.36 "), false},
                                         DefektFall{"LaengeMitBuchstaben", IniMitZeile(2, "sieben"), false},
                                         DefektFall{"BreiteLeer", IniMitZeile(3, ""), false},
                                         DefektFall{"BreiteNurBlanks", IniMitZeile(7, "      "), false},
                                         DefektFall{"ZoneMitPunkt", IniMitZeile(4, "1.0"), false},
                                         DefektFall{"ZoneZweiMitBuchstaben", IniMitZeile(8, "-4x"), false},
                                         DefektFall{"LaengeMitVorzeichenPlus", IniMitZeile(6, "+61.00"), true},
                                         DefektFall{"NameLeer", IniMitZeile(1, ""), true},
                                         DefektFall{"DruckerzeilenOhnePruefung", IniMitZeile(13, "?!"), true},
                                         DefektFall{"NurAchtZeilen", ErsteZeilen(8), true},
                                         DefektFall{"SiebenZeilen", ErsteZeilen(7), false},
                                         DefektFall{"LeereDatei", "", false}),
                         testnamen::NachName);

TEST(KundenDaten, NachDerDefektenZeileWirdNichtsMehrGelesen) {
  nb4::shell::Zustand s;
  EXPECT_FALSE(KundenDatenAuswerten(s, IniMitZeile(2, "abc")));
  EXPECT_EQ(s.ORTS_NAME_1, "Münster    "_cp);
  EXPECT_TRUE(s.ORTS_BREITE_1.empty());
  EXPECT_TRUE(s.DRUCKER_ART.empty());
  EXPECT_TRUE(s.MONITOR.empty());
}

TEST(KundenDaten, ZeilenWerdenAufIhreLaengeGekuerzt) {
  nb4::shell::Zustand s;
  std::string ini = IniMitZeile(1, "Frankfurt am Main");  // 17 characters
  ini = ini.substr(0, ini.find("Nadel24")) + "Nadel24xyz" + ini.substr(ini.find("Nadel24") + 7);
  ASSERT_TRUE(KundenDatenAuswerten(s, ini));
  EXPECT_EQ(s.ORTS_NAME_1, "Frankfurt a");
  EXPECT_EQ(s.DRUCKER_ART, "Nadel24");
}

TEST(KundenDaten, ZeilenendeNurLfUndDateiendeZeichen) {
  nb4::shell::Zustand s;
  std::string ini = lauf::StandardIni();
  std::erase(ini, '\r');
  ASSERT_TRUE(KundenDatenAuswerten(s, ini));
  EXPECT_EQ(s.ORTS_LAENGE_1, "  -7.36");
  EXPECT_EQ(s.MONITOR, "Color");
  // From an end-of-file mark on, the lines are empty.
  nb4::shell::Zustand t;
  ASSERT_TRUE(KundenDatenAuswerten(t, ErsteZeilen(12) + "\x1a" + "Nadel24\r\nColor\r\n"));
  EXPECT_TRUE(t.DRUCKER_ART.empty());
  EXPECT_TRUE(t.MONITOR.empty());
}

}  // namespace
