/*
 * Checks the scripted, windowless backend at three levels. Scripts are first split into steps and
 * compared as data; then a bare backend is asked for keys and mouse releases; last, a whole
 * platform object runs on a backend that writes its output to a directory, which the tests read
 * back. Scripted steps take effect when the program asks for input, so the order of the calls is
 * part of what is tested.
 */
#include "platform/headless.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/cp437.h"
#include "platform/plattform.h"
#include "tests/hilfen/testnamen.h"

namespace {

using plattform::HeadlessBackend;
using Art = HeadlessBackend::Schritt::Art;

// Steps of other kinds are dropped, so this list alone can't show that a script held a pause or a
// click. An extended key contributes two entries, 0 and then its scan code: {F1} gives 0, 0x3B.
std::vector<int> Tasten(const std::string& folge) {
  std::vector<int> codes;
  for (const auto& s : HeadlessBackend::Zerlege(folge))
    if (s.art == Art::Taste) codes.push_back(s.taste);
  return codes;
}

struct Fall {
  std::string folge;
  std::vector<int> codes;
};

class TastenFolge : public testing::TestWithParam<Fall> {};

TEST_P(TastenFolge, LiefertDieCodesDerPcTastatur) { EXPECT_EQ(Tasten(GetParam().folge), GetParam().codes); }

// Doubled braces stand for literal ones, and each umlaut, two bytes in UTF-8, becomes a single
// code page 437 value, such as 0x84 for ä. The script text also supplies the test name, so entries
// must yield distinct names.
INSTANTIATE_TEST_SUITE_P(Tokens, TastenFolge,
                         testing::Values(Fall{"a1", {'a', '1'}}, Fall{"{Enter}{Esc}{Rück}{Tab}", {13, 27, 8, 9}},
                                         Fall{"{F1}{F10}", {0, 0x3B, 0, 0x44}},
                                         Fall{"{Links}{Rechts}{Hoch}{Runter}", {0, 0x4B, 0, 0x4D, 0, 0x48, 0, 0x50}},
                                         Fall{"{BildAuf}{BildAb}{Pos1}{Ende}{Einfg}{Entf}",
                                              {0, 0x49, 0, 0x51, 0, 0x47, 0, 0x4F, 0, 0x52, 0, 0x53}},
                                         Fall{"{Strg+Links}{Strg+Rechts}", {0, 0x73, 0, 0x74}},
                                         Fall{"{{x}}", {'{', 'x', '}'}},
                                         Fall{"äöüßÄÖÜ", {0x84, 0x94, 0x81, 0xE1, 0x8E, 0x99, 0x9A}}),
                         [](const auto& i) { return testnamen::Text(i.param.folge); });

TEST(TastenFolge, SchritteOhneTaste) {
  const auto s = HeadlessBackend::Zerlege("{Bild}{Warte 250}{Maus 10 20}");
  // Must be fatal: the lines below index three elements.
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].art, Art::Bild);
  EXPECT_EQ(s[1].art, Art::Warte);
  EXPECT_EQ(s[1].a, 250);
  EXPECT_EQ(s[2].art, Art::Maus);
  EXPECT_EQ(s[2].b, 20);
}

// The options are filled by position, so reordering the struct's fields would change what these
// values mean.
HeadlessBackend MitMaus(const std::string& folge) { return HeadlessBackend({folge, "", {}, true}); }

// Each click waits at the head of the script until the program asks for the
// releases, as a key waits to be read: what follows it comes after.
TEST(HeadlessMaus, JederKlickWartetAufDieFrageNachDerMaus) {
  HeadlessBackend b = MitMaus("{Maus 10 20}{Maus 30 40}x");
  EXPECT_EQ(b.Taste(), std::nullopt) << "the first click comes first";
  const plattform::MausLoslassen erster = b.Loslassen(0);
  EXPECT_EQ(erster.anzahl, 1);
  EXPECT_EQ(erster.x, 10);
  EXPECT_EQ(erster.y, 20);
  EXPECT_EQ(b.Taste(), std::nullopt) << "then the second, not the key";
  // The count starts afresh after each question: this reports 1, not 2.
  const plattform::MausLoslassen zweiter = b.Loslassen(0);
  EXPECT_EQ(zweiter.anzahl, 1);
  EXPECT_EQ(zweiter.x, 30);
  EXPECT_EQ(b.Maus().y, 40);
  EXPECT_EQ(b.Loslassen(1).anzahl, 0) << "the right button was not released";
  EXPECT_EQ(b.Taste(), 'x');
}

// A program that only reads keys takes no click: each waits through one
// question for keys, then the driver counts it unasked.
TEST(HeadlessMaus, OhneFrageNachDerMausZaehltDerTreiberWeiter) {
  HeadlessBackend b = MitMaus("{Maus 10 20}{Maus 30 40}x");
  // Counts only empty answers. The first question meets click one, the second counts it and meets
  // click two, the third counts that and returns 'x', hence 2. The limit of 10 ends the loop if no
  // key arrives.
  int fragen = 0;
  std::optional<uint8_t> taste;
  while (!(taste = b.Taste()) && fragen < 10) ++fragen;
  EXPECT_EQ(taste, 'x');
  EXPECT_EQ(fragen, 2);
  const plattform::MausLoslassen beide = b.Loslassen(0);
  EXPECT_EQ(beide.anzahl, 2);
  EXPECT_EQ(beide.x, 30);
}

// One case each for an unknown name, an argument that is no number, and a missing closing brace.
TEST(TastenFolge, UnbekannteTokensWerdenAbgewiesen) {
  EXPECT_THROW(HeadlessBackend::Zerlege("{Enterr}"), std::invalid_argument);
  EXPECT_THROW(HeadlessBackend::Zerlege("{Warte x}"), std::invalid_argument);
  EXPECT_THROW(HeadlessBackend::Zerlege("{Enter"), std::invalid_argument);
}

class HeadlessLauf : public testing::Test {
 protected:
  void SetUp() override {
    ordner_ = std::filesystem::temp_directory_path() /
              ("nb_headless_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Leftovers of an aborted run could otherwise satisfy a check.
    std::filesystem::remove_all(ordner_);
  }
  void TearDown() override { std::filesystem::remove_all(ordner_); }

  std::unique_ptr<plattform::Plattform> Starte(const std::string& folge) {
    plattform::HeadlessOptionen o;
    o.tasten = folge;
    o.ausgabe = ordner_.string();
    o.uhr = plattform::Systemzeit{1992, 3, 14, 14, 5, 0};
    return std::make_unique<plattform::Plattform>(std::make_unique<HeadlessBackend>(o));
  }

  // A file that can't be opened gives an empty string, so the comparison in the test fails rather
  // than this helper.
  std::string Lies(const std::string& name) const {
    std::ifstream datei(ordner_ / name);
    std::stringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
  }

  std::filesystem::path ordner_;
};

TEST_F(HeadlessLauf, SchnappschussZeigtTextUndAttribute) {
  // The picture step stands before the key, so it is taken during ReadKey, after the text has been
  // written.
  auto p = Starte("{Bild}x");
  p->text.TextColor(14);
  p->text.TextBackground(1);
  p->text.ClrScr();
  p->text.Write("Grüße"_cp);
  EXPECT_EQ(p->ReadKey(), 'x');
  const std::string text = Lies("001.txt");
  EXPECT_EQ(text.substr(0, text.find('\n')), "Grüße" + std::string(75, ' '));
  // Two hex digits per cell: background 1, then foreground 14 (E).
  EXPECT_EQ(Lies("001.attr").substr(0, 4), "1E1E");
}

TEST_F(HeadlessLauf, TasteNachVerbrauchterFolgeEndetMitCode3) {
  auto p = Starte("a");
  EXPECT_EQ(p->ReadKey(), 'a');
  try {
    p->ReadKey();
    FAIL() << "ReadKey kehrte zurück";
  } catch (const plattform::ProgrammEnde& ende) {
    EXPECT_EQ(ende.code, 3);
  }
}

TEST_F(HeadlessLauf, ZeitIstVirtuellUndToeneWerdenProtokolliert) {
  auto p = Starte("");
  p->Sound(440);
  p->Delay(25);
  p->NoSound();
  p->Delay(60000);
  // 25 + 60000 ms of virtual time. From 14:05:00 that leads to 14:06:00.025, hence minute 6 and
  // second 0 below.
  EXPECT_EQ(p->Millisekunden(), 60025u);
  EXPECT_EQ(Lies("toene.txt"), "440 25\n");
  const plattform::Systemzeit z = p->Jetzt();
  EXPECT_EQ(z.minute, 6);
  EXPECT_EQ(z.sekunde, 0);
}

TEST_F(HeadlessLauf, WarteLaesstProgrammzeitOhneTasteVergehen) {
  auto p = Starte("{Warte 100}q");
  // The loop has no delay of its own, so the queries themselves must advance the clock, or it
  // would never end.
  int abfragen = 0;
  while (!p->KeyPressed()) ++abfragen;
  EXPECT_GE(p->Millisekunden(), 100u);
  EXPECT_GT(abfragen, 0);
  EXPECT_EQ(p->ReadKey(), 'q');
}

TEST_F(HeadlessLauf, GleicherStartwertGleicheZufallsfolge) {
  auto p = Starte("");
  p->RandSeed(42);
  std::vector<int> erste, zweite;
  for (int i = 0; i < 5; ++i) erste.push_back(p->Random(9999));
  p->RandSeed(42);
  for (int i = 0; i < 5; ++i) zweite.push_back(p->Random(9999));
  EXPECT_EQ(erste, zweite);
  // The bound passed to Random is exclusive.
  for (int z : erste) EXPECT_LT(z, 9999);
}

}  // namespace
