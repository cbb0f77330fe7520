/*
 * Checks the question whether to allow for precession and the main menu, run in-process on a
 * headless platform that plays a key script. Apart from the check of the key table, a test fills a
 * fresh context, calls the shell routine and reads back cells, tones or state. The context lasts
 * from call to call, so one dialog can serve two menu runs.
 */
#include <gtest/gtest.h>

#include "common/rahmen.h"
#include "common/text.h"
#include "nb4/kontext.h"
#include "nb4/shell/eingabe.h"
#include "nb4/shell/konfiguration.h"
#include "nb4/shell/menue.h"
#include "nb4/shell/nb_2.h"
#include "tests/hilfen/lauf.h"
#include "tests/hilfen/testnamen.h"

namespace {

struct PraezessionsFall {
  int16_t jahr;
  std::string tasten;
  bool gefragt, beruecksichtigen;
  int pieptoene;
};

class Praezession : public testing::TestWithParam<PraezessionsFall> {};

TEST_P(Praezession, NurAusserhalbVon1900Bis2100) {
  const PraezessionsFall& f = GetParam();
  lauf::Ordner ordner;
  auto p = lauf::Headless(f.tasten, ordner.ausgabe().string());
  nb4::Kontext k(*p);
  k.text.TEXTFARBE = 15;
  p->text.TextBackground(1);
  p->text.ClrScr();
  k.astro.JJ = f.jahr;
  // -1 means the routine returned by itself. For 1900 and 2100 the script is empty, so a question
  // would wait for a key and fail here.
  ASSERT_EQ(lauf::BisZumEnde([&] { nb4::shell::PraezessionsFrage(k); }), -1);
  EXPECT_EQ(k.astro.PRAEZESSION_BERUECKSICHTIGEN, f.beruecksichtigen);
  const std::string zeile = p->text.ZeileText(19);
  if (f.gefragt) {
    // The literal is split after \x81 because the c that follows is a hex digit and would be read
    // into the escape.
    EXPECT_EQ(zeile.substr(39, 28),
              "Praezession ber\x81"
              "cksichtigen ");
    EXPECT_EQ(zeile.substr(67, 7), "[ " + std::string(f.beruecksichtigen ? "J" : "N") + " ]  ");
    EXPECT_EQ(p->text.ZelleBei(69, 19).attribut, 0x1F);
  } else {
    EXPECT_EQ(zeile, std::string(80, ' '));
  }
  const std::string toene = ordner.Toene();
  EXPECT_EQ(std::count(toene.begin(), toene.end(), '\n'), f.pieptoene);
}

// 1899 and 2101 lie one year outside the range, 1900 and 2100 on its bounds. For -4712 the keys x,
// Enter and Down are refused with one tone each before J is accepted: 3 tones.
INSTANTIATE_TEST_SUITE_P(Faelle, Praezession,
                         testing::Values(PraezessionsFall{1899, "j", true, true, 0},
                                         PraezessionsFall{2101, "N", true, false, 0},
                                         PraezessionsFall{-4712, "x{Enter}{Runter}J", true, true, 3},
                                         PraezessionsFall{1900, "", false, false, 0},
                                         PraezessionsFall{2100, "", false, false, 0}),
                         [](const auto& i) { return testnamen::Aus(i.param.jahr, testnamen::Text(i.param.tasten)); });

TEST(Praezession, FrageBlinktRotWaehrendSieWartet) {
  lauf::Ordner ordner;
  // {Bild} saves the screen as picture 001 while the question still waits; J then answers it.
  auto p = lauf::Headless("{Bild}J", ordner.ausgabe().string());
  nb4::Kontext k(*p);
  k.text.TEXTFARBE = 15;
  p->text.TextBackground(1);
  k.astro.JJ = 1500;
  nb4::shell::PraezessionsFrage(k);
  const lauf::Schirm s = ordner.Bild("001");
  EXPECT_TRUE(s.Einfarbig(40, 19, 29, 0x1F));
  EXPECT_EQ(s.Text(69, 19, 7), "J/N ?  ");
  EXPECT_TRUE(s.Einfarbig(69, 19, 7, 0x9C));
}

// Every key of the menu stands once in the table, with the code I of its view.
TEST(Menue, TastenUndObjektcodes) {
  const std::string tasten = "123456789MASEPKJTNQ\x1b";
  ASSERT_EQ(nb4::shell::MENUE.size(), tasten.size());
  const std::map<char, int16_t> codes = {{'M', 10}, {'A', 11}, {'S', 12}, {'E', 13}, {'P', 14}};
  for (const nb4::shell::Menuepunkt& m : nb4::shell::MENUE) {
    EXPECT_NE(tasten.find(static_cast<char>(m.taste)), std::string::npos) << m.taste;
    const char t = static_cast<char>(m.taste);
    // A digit is its own code, so '7' gives 7; the letters in codes give 10 to 14, the remaining
    // keys -1.
    const auto erwartet = static_cast<int16_t>(t >= '1' && t <= '9' ? t - '0' : codes.contains(t) ? codes.at(t) : -1);
    EXPECT_EQ(m.I, erwartet) << t;
  }
}

// The menu computes the bodies only when the input dialog has made them
// stale; a second menu over the same data keeps the tables as they are.
TEST(Menue, RechnetNurNachDemDialog) {
  // The keys before the last two N answer the dialogs; each of those two then ends one Hauptmenue
  // call.
  auto p = lauf::Headless("{Enter}{Enter}{Enter}{Enter}N{Enter}{Enter}{Enter}NN");
  nb4::Kontext k(*p);
  common::KETTEN_DEFINITIONEN(k.text);
  ASSERT_TRUE(nb4::shell::KundenDatenAuswerten(k.shell, lauf::StandardIni()));
  nb4::shell::ZEIT_UND_DATUM_EINLESEN(k);
  common::RAHMEN_XY(*p, k.text);
  nb4::shell::EINGABE(k);
  k.astro.BERECHNET = false;

  EXPECT_EQ(nb4::shell::Hauptmenue(k), nb4::shell::Folge::Eingabe);
  EXPECT_TRUE(k.astro.BERECHNET);
  const double sonne = k.astro.REKT_LISTE[1];  // 14 March: about 23.6 hours
  EXPECT_NEAR(sonne, 23.6, 0.1);
  EXPECT_EQ(k.shell.REKT_SONNE, sonne);
  EXPECT_EQ(k.astro.I, -1);

  k.astro.REKT_LISTE[1] = 12.0;  // would be overwritten by a new computation
  EXPECT_EQ(nb4::shell::Hauptmenue(k), nb4::shell::Folge::Eingabe);
  EXPECT_EQ(k.astro.REKT_LISTE[1], 12.0);
  // The copy follows the list even when nothing is computed: 12.0, not the earlier 23.6.
  EXPECT_EQ(k.shell.REKT_SONNE, 12.0);
}

}  // namespace
