// The loader of the star catalogue on small files and its two screens:
// the red one of a missing file and the error screen of a faulty line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "nb4/astro/reell.h"
#include "nb4/grafik/graphikmodus.h"
#include "platform/cp437.h"
#include "platform/textdatei.h"
#include "tests/hilfen/sternkatalog_hilfe.h"
#include "tests/hilfen/testnamen.h"

namespace {

using nb4::grafik::STERN;
using nb4::grafik::ZahlDerSterndatei;
using sternkatalog_test::ImOrdner;

// ---- Number syntax ---------------------------------------------------------

struct Zahl {
  const char* feld;
  std::optional<int16_t> wert;
};

// Googletest finds this by argument-dependent lookup and prints the field in quotes instead of the
// raw bytes of the struct, so blanks stay visible.
void PrintTo(const Zahl& z, std::ostream* aus) { *aus << '"' << z.feld << '"'; }

class ZahlenSyntax : public testing::TestWithParam<Zahl> {};

TEST_P(ZahlenSyntax, WieDieSpalteGelesenWird) {
  EXPECT_EQ(ZahlDerSterndatei(GetParam().feld), GetParam().wert) << '"' << GetParam().feld << '"';
}

// Blanks may stand before the number but not within or after it, and a sign must touch the digits.
// Decimal values must fit a signed 16-bit integer, so 32768 is refused, while hexadecimal ones may
// fill all 16 bits: $FFFF is 65535 - 65536 = -1, and $10000 is too large.
INSTANTIATE_TEST_SUITE_P(Felder, ZahlenSyntax,
                         testing::Values(Zahl{"  530", 530}, Zahl{"0530", 530}, Zahl{" 530", 530},
                                         Zahl{"530 ", std::nullopt}, Zahl{"", std::nullopt}, Zahl{"    ", std::nullopt},
                                         Zahl{"-0030", -30}, Zahl{"+1230", 1230}, Zahl{"  -15", -15},
                                         Zahl{"- 15", std::nullopt}, Zahl{"+", std::nullopt}, Zahl{"5 3", std::nullopt},
                                         Zahl{"1a", std::nullopt}, Zahl{"$10", 16}, Zahl{" $ff", 255},
                                         Zahl{"-$10", -16}, Zahl{"$FFFF", -1}, Zahl{"$", std::nullopt},
                                         Zahl{"$1G", std::nullopt}, Zahl{"$10000", std::nullopt}, Zahl{"32767", 32767},
                                         Zahl{"-32768", -32768}, Zahl{"32768", std::nullopt},
                                         Zahl{"99999", std::nullopt}, Zahl{"\t12", std::nullopt}),
                         [](const auto& i) { return testnamen::Text(i.param.feld); });

// ---- Loading ---------------------------------------------------------------

class Laden : public ImOrdner {
 protected:
  void Kopiere(const std::string& fixture, const std::string& als = "STERNE.DAT") {
    std::filesystem::copy_file(std::string(NB_TESTDATEN) + "/" + fixture, als);
  }
  // The supplied catalogue's first `anzahl` lines, `ersetzt` put in for some of them (1-based).
  void Schreibe(std::size_t anzahl, const std::map<std::size_t, std::string>& ersetzt = {}) {
    plattform::TextDatei quelle;
    ASSERT_TRUE(quelle.Oeffnen(std::string(NB_DATEN) + "/STERNE.DAT"));
    // The loader accepts the file name in any case; binary mode keeps the written CR LF as it is.
    std::ofstream ziel("sterne.dat", std::ios::binary);
    for (std::size_t n = 1; n <= anzahl; ++n) {
      // Read even where a replacement follows, so that line n of the source stays line n of the
      // target.
      std::string zeile = quelle.ZeileLesen();
      // Fits the fixed columns: name 9, REKT 4, DEKL 5, then four numbers of 3, together 30
      // characters.
      if (zeile.empty()) zeile = std::string("Zusatz   1200 4500 30 71 71314");  // beyond the supplied file
      if (auto e = ersetzt.find(n); e != ersetzt.end()) zeile = e->second;
      ziel << zeile << "\r\n";
    }
  }
  // Returns -1 if the loader came back normally, otherwise the exit code it ended the program
  // with: 0 after a key on the error screen, 3 when the script ran out of keys. An expected 0
  // therefore needs a key in the script.
  int LadeMitTasten(const std::string& tasten) {
    nb4::Kontext& k = Starte(tasten);
    k_ = &k;
    return EndeVon([&] { nb4::grafik::STERN_NAMEN_AUF_DIE_ZEIGER_LADEN(k); });
  }
  nb4::Kontext* k_ = nullptr;
};

TEST_F(Laden, KurzeDateiRandfaelleUndFehlenderRest) {
  Kopiere("sterne_kurz.dat");
  EXPECT_EQ(LadeMitTasten("x"), 0);
  // The good stars stay linked after the error, so they can be checked although the load ended the
  // program.
  const auto sterne = Sterne(*k_);
  // The header is the head node, never a star.
  EXPECT_EQ(k_->grafik.WURZEL->NAME, "KOPF 1234");
  EXPECT_EQ(k_->grafik.WURZEL->REKT, 0);
  ASSERT_EQ(sterne.size(), 3u);
  const STERN &eins = *sterne[0], &zwei = *sterne[1], &drei = *sterne[2];
  EXPECT_EQ(eins.NAME, "Eins     ");
  EXPECT_EQ(eins.REKT, 530);
  EXPECT_EQ(zwei.REKT, 530);  // "0530" as " 530"
  EXPECT_EQ(eins.DEKL, -30);
  // The last two digits are minutes: -30 / 100 = -0.30 means 0 degrees 30 minutes, thus -0.5. The
  // sign survives the zero degrees because it belongs to the whole number.
  EXPECT_DOUBLE_EQ(nb4::astro::Dezimal(eins.DEKL / 100.0), -0.5);  // degrees
  EXPECT_EQ(zwei.DEKL, 1230);
  EXPECT_DOUBLE_EQ(nb4::astro::Dezimal(zwei.DEKL / 100.0), 12.5);
  // SIN holds a signed byte: 200 - 256 = -56.
  EXPECT_EQ(eins.SIN, -56);  // 200, low 8 bits
  EXPECT_EQ(eins.MAGN, 11);
  EXPECT_EQ(zwei.MAGN, -21);
  EXPECT_EQ(eins.REKT_NEU, 144);
  EXPECT_EQ(drei.REKT, 16);  // "$010"
  EXPECT_EQ(drei.COS, 100);  // "$64"
  EXPECT_EQ(drei.DEKL, -15);
  // The line after the last one is empty: the error screen names star 3.
  EXPECT_EQ(Zeile(3), std::string(9, ' ') + "Fehler bei der Datei STERNE.DAT !" + std::string(38, ' '));
  EXPECT_EQ(Zeile(6).substr(9, 23), "Stern-Nummer     =   3 ");
  EXPECT_EQ(Zeile(8).substr(9, 31), "Stern-Name       =   Drei      ");
  // A missing line reads as an empty one, so the data field is blank: 9 + 12 + 59 = 80 columns.
  EXPECT_EQ(Zeile(10), std::string(9, ' ') + "Daten   =   " + std::string(59, ' '));
  EXPECT_EQ(Zeile(14).substr(9, 41), "Jeder Tastendruck beendet das Programm ! ");
}

TEST_F(Laden, FehlerhafteZeileZeigtLetztenGutenStern) {
  Kopiere("sterne_fehler.dat");
  EXPECT_EQ(LadeMitTasten("[q"), 0);  // "[" does not end the wait
  EXPECT_EQ(Zeile(6).substr(9, 23), "Stern-Nummer     =   1 ");
  EXPECT_EQ(Zeile(8).substr(9, 30), "Stern-Name       =   Eins     ");
  // At most 40 characters of the faulty line.
  EXPECT_EQ(Zeile(10).substr(9, 53), "Daten   =   Zwei     530  1230 20 22 98144  und dahi ");
}

TEST_F(Laden, KlammerAlleinBeendetDasWartenNicht) {
  Kopiere("sterne_fehler.dat");
  // Code 3 instead of 0 shows that neither bracket was taken as the key that ends the program.
  EXPECT_EQ(LadeMitTasten("[["), 3);  // the keys ran out while it still waited
}

TEST_F(Laden, FehlerInDerErstenSternzeileNenntDenKopf) {
  Schreibe(3345, {{2, "Erster   25x0 1230 20 22 98144"}});
  EXPECT_EQ(LadeMitTasten("x"), 0);
  EXPECT_EQ(Zeile(6).substr(9, 23), "Stern-Nummer     =   1 ");
  // No star has loaded yet, so the name comes from the head node. The number is 1 just as after
  // one good star; only the name tells the two cases apart.
  EXPECT_EQ(Zeile(8).substr(9, 30), "Stern-Name       =   KATALOG  ");
}

TEST_F(Laden, Genau3345ZeilenLadenUndZeile3346WirdNieGelesen) {
  Schreibe(3346, {{3346, "nicht lesbar"}});
  ASSERT_EQ(LadeMitTasten(""), -1);
  const auto sterne = Sterne(*k_);
  ASSERT_EQ(sterne.size(), 3343u);  // lines 2 to 3344
  EXPECT_EQ(k_->grafik.P1, sterne.back());
  EXPECT_EQ(k_->grafik.I, 3343);
  const nb4::grafik::ZEIGER zuletzt = k_->grafik.STERN_KNOTEN.back().get();  // the node of line 3345
  EXPECT_EQ(zuletzt->NAECHSTER, nullptr);                                    // line 3345: read, checked, not linked
  EXPECT_NE(zuletzt, sterne.back());
}

TEST_F(Laden, Zeile3345WirdGeprueft) {
  Schreibe(3345, {{3345, "Letzter  99 9 1230 20 22 98144"}});
  EXPECT_EQ(LadeMitTasten("x"), 0);
  EXPECT_EQ(Zeile(6).substr(9, 26), "Stern-Nummer     =   3343 ");
}

TEST_F(Laden, Mit3344ZeilenFehltDieLetzte) {
  Schreibe(3344);
  EXPECT_EQ(LadeMitTasten("x"), 0);
  EXPECT_EQ(Zeile(3).substr(9, 33), "Fehler bei der Datei STERNE.DAT !");
  EXPECT_EQ(Zeile(6).substr(9, 26), "Stern-Nummer     =   3343 ");
  EXPECT_EQ(Zeile(10), std::string(9, ' ') + "Daten   =   " + std::string(59, ' '));
}

TEST_F(Laden, UnlesbareDateiVerlaesstDieGraphikUndEndet) {
  nb4::Kontext& k = Starte();
  nb4::grafik::GRAPHIK_EIN(k);  // the title screen is up
  // No key is passed: this screen ends the program with 0 without waiting for one.
  EXPECT_EQ(EndeVon([&] { nb4::grafik::STERN_NAMEN_AUF_DIE_ZEIGER_LADEN(k); }), 0);
  EXPECT_FALSE(k.grafik.GRAPHIK_AN);
  EXPECT_FALSE(k.p.grafik.Aktiv());
  // _cp turns the text into code page 437, where ß and Ä take one byte each, so that substr counts
  // screen columns.
  EXPECT_EQ(Zeile(10).substr(9, 50), "Die Datei Sterne.dat muß sich ohne Änderungen im "_cp + " ");
  EXPECT_EQ(Zeile(12).substr(9, 49), "gleichen Verzeinis wie der NACHTBLICK befinden ! ");
  EXPECT_EQ(Zeile(15).substr(9, 36), "Bitte Korrigieren und neu starten ! ");
}

TEST_F(Laden, FormatfehlerVerlaesstDieGraphik) {
  Kopiere("sterne_fehler.dat");
  nb4::Kontext& k = Starte("x");
  // Graphics is on before the load, so the checks below show that the error path switches it off
  // in k as well as in the platform.
  nb4::grafik::GRAPHIK_EIN(k);
  EXPECT_EQ(EndeVon([&] { nb4::grafik::STERN_NAMEN_AUF_DIE_ZEIGER_LADEN(k); }), 0);
  EXPECT_FALSE(k.grafik.GRAPHIK_AN);
  EXPECT_FALSE(k.p.grafik.Aktiv());
}

// ---- DATEI_TESTEN ----------------------------------------------------------

class DateiTesten : public ImOrdner {
 protected:
  // A header line is enough because DATEI_TESTEN looks for the file, not at its stars. The
  // temporary stream closes at the end of the statement, so the file is written before the test
  // goes on.
  static void Anlegen(const std::string& pfad) { std::ofstream(pfad) << "Kopf\r\n"; }
};

TEST_F(DateiTesten, VorhandeneDateiKehrtSofortZurueck) {
  Anlegen("Sterne.Dat");  // any case
  nb4::Kontext& k = Starte();
  k.p.text.GotoXY(1, 1);
  // Something to wipe: a blank row 1 afterwards shows that the screen is cleared even when the
  // file is there.
  k.p.text.Write("alt");
  EXPECT_EQ(EndeVon([&] { nb4::grafik::DATEI_TESTEN(k); }), -1);
  EXPECT_EQ(Zeile(1), std::string(80, ' '));
}

TEST_F(DateiTesten, DateiImInstalliertenDatenordnerGenuegt) {
  nb4::Kontext& k = Starte();
  // The current folder gets no catalogue, so the file can only be found through DATENORDNER.
  Anlegen(k.grafik.DATENORDNER + "/STERNE.DAT");
  EXPECT_EQ(EndeVon([&] { nb4::grafik::DATEI_TESTEN(k); }), -1);
  EXPECT_EQ(*nb4::grafik::SternDateiFinden(k), k.grafik.DATENORDNER + "/STERNE.DAT");
}

TEST_F(DateiTesten, RoterSchirmAndereTastenNichtsReturnZeigtIhnWiederQBeendet) {
  // {BildAb} arrives as 0 and 81, and 81 is also the code of Q, so its second byte must not count
  // as a key. Quitting there would give the same exit code 0, but the snapshot taken after Return
  // would be missing.
  nb4::Kontext& k = Starte("x{BildAb}{Enter}{Bild}q");
  EXPECT_EQ(EndeVon([&] { nb4::grafik::DATEI_TESTEN(k); }), 0);
  EXPECT_FALSE(std::filesystem::exists(ordner_ / "ausgabe" / "toene.txt"));  // no key beeped
  const plattform::Konsole& t = k.p.text;
  EXPECT_EQ(Zeile(6).substr(9, 42), "Die Datei Sterne.dat wurde nicht gefunden.");
  EXPECT_EQ(t.ZelleBei(10, 6).attribut, 0x4E);  // yellow on red
  EXPECT_EQ(Zeile(10).substr(4, 34), "werk und drücken danach <RETURN> !"_cp);
  EXPECT_EQ(Zeile(13).substr(4, 65), "daß sich die Dateien NB.EXE und STERNE.DAT zusammen im aktuellen"_cp + " ");
  EXPECT_EQ(Zeile(16).substr(4, 48), "Festplatte und starten dann den NACHTBLICK neu !");
  EXPECT_EQ(Zeile(22), "    Weiter = <RETURN>                         Beenden = \"Q\"" + std::string(21, ' '));
  EXPECT_EQ(t.ZelleBei(5, 22).attribut, 0x4F);  // white on red
  // Return cleared the screen again, now in red: the second screen.
  EXPECT_EQ(t.ZelleBei(1, 1).attribut >> 4, 4);
  std::ifstream erstes(ordner_ / "ausgabe" / "001.txt");
  std::string zeile;
  for (int z = 0; z < 6; ++z) std::getline(erstes, zeile);
  EXPECT_EQ(zeile.substr(9, 42), "Die Datei Sterne.dat wurde nicht gefunden.");
}

TEST_F(DateiTesten, GrossesQBeendet) {
  nb4::Kontext& k = Starte("Q");
  EXPECT_EQ(EndeVon([&] { nb4::grafik::DATEI_TESTEN(k); }), 0);
}

// Keys from the headless script; the catalogue appears when Return is read,
// as when the user puts the data disk in.
class DateiBeiReturn final : public plattform::Backend {
 public:
  DateiBeiReturn(plattform::HeadlessOptionen o, std::string pfad) : innen_(std::move(o)), pfad_(std::move(pfad)) {}
  std::optional<uint8_t> Taste() override {
    const auto taste = innen_.Taste();
    // The file is written before the key is handed on, so the check that follows Return already
    // finds it. An empty taste does not equal 13, so polling without a key creates nothing.
    if (taste == 13) std::ofstream(pfad_) << "Kopf\r\n";
    return taste;
  }
  void WarteAufTaste(int ms) override { innen_.WarteAufTaste(ms); }
  void Abgefragt() override { innen_.Abgefragt(); }
  void TastenVerwerfen() override { innen_.TastenVerwerfen(); }
  void Zeige(const plattform::Anzeige& a) override { innen_.Zeige(a); }
  void Ton(int hz) override { innen_.Ton(hz); }
  void TonAus() override { innen_.TonAus(); }
  void Delay(int ms) override { innen_.Delay(ms); }
  uint64_t Millisekunden() override { return innen_.Millisekunden(); }
  plattform::Systemzeit Uhr() override { return innen_.Uhr(); }
  bool MausVorhanden() override { return false; }
  plattform::MausStand Maus() override { return {}; }
  plattform::MausLoslassen Loslassen(int knopf) override { return innen_.Loslassen(knopf); }
  void SetzeMaus(int x, int y) override { innen_.SetzeMaus(x, y); }
  bool MitFenster() const override { return false; }
  void Ende(const plattform::Anzeige& a, int code, plattform::Halten h) override { innen_.Ende(a, code, h); }

 private:
  plattform::HeadlessBackend innen_;
  std::string pfad_;
};

TEST_F(DateiTesten, ReturnNachdemDieDateiDaIstKehrtZurueck) {
  plattform::HeadlessOptionen o;
  o.tasten = "y{Enter}";
  plattform::Plattform p(std::make_unique<DateiBeiReturn>(o, "STERNE.DAT"));
  nb4::Kontext k(p);
  // Names a folder the test does not create, so only the file written on Return can end the wait.
  k.grafik.DATENORDNER = (ordner_ / "fehlt").string();
  EXPECT_EQ(EndeVon([&] { nb4::grafik::DATEI_TESTEN(k); }), -1);
}

}  // namespace
