// Bad input from the files and the dialog: ranges of NB4.INI, files that are
// no regular files, endless lines, durable setup, negative minutes and minutes
// that round to 60.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/ini_datei.h"
#include "nb4/sheets/ausgabe.h"
#include "nb4/sheets/mond_ausgabe.h"
#include "nb4/shell/konfiguration.h"
#include "platform/textdatei.h"
#include "setup/setup.h"
#include "tests/hilfen/lauf.h"
#include "tests/hilfen/sheets_umgebung.h"
#include "tests/hilfen/testnamen.h"

namespace {

namespace fs = std::filesystem;

// The lines of a text file as the one line reader splits them.
std::vector<std::string> ZeilenVon(const std::string& inhalt) {
  // The reader works on the content in memory, so the split can be checked without a file on disk.
  plattform::TextDatei datei(inhalt);
  std::vector<std::string> zeilen;
  while (!datei.Ende()) zeilen.push_back(datei.ZeileLesen());
  return zeilen;
}

// ---------------------------------------------------------------------------
// The line reader of all text files.

struct ZeilenFall {
  const char* name;
  std::string inhalt;
  std::vector<std::string> zeilen;
};

class Zeilenleser : public testing::TestWithParam<ZeilenFall> {};

// Comparing the whole vector also checks the number of lines: an extra empty line after the last
// line end, or a lost last line without one, fails the test.
TEST_P(Zeilenleser, TrenntUndKuerzt) { EXPECT_EQ(ZeilenVon(GetParam().inhalt), GetParam().zeilen); }

// CR LF, a lone LF and a lone CR each end one line, so "\r\n\n\r" gives three empty lines and not
// four. A line of 300 characters is cut to 255 and its rest is dropped, so the next read gives
// "b". The literal after \x1a is split because C++ would otherwise take the "c" as a further hex
// digit. The explicit length 5 keeps the bytes behind the zero byte, where a plain C string would
// stop.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Zeilenleser,
    testing::Values(ZeilenFall{"CrLf", "a\r\nb\r\n", {"a", "b"}}, ZeilenFall{"NurLf", "a\nb\n", {"a", "b"}},
                    ZeilenFall{"NurCr", "a\rb\r", {"a", "b"}}, ZeilenFall{"LeereZeilen", "\r\n\n\r", {"", "", ""}},
                    ZeilenFall{"LetzteZeileOhneEnde", "a\r\nb", {"a", "b"}},
                    ZeilenFall{"StrgZBeendetDieDatei",
                               "a\r\nb\x1a"
                               "c\r\nd\r\n",
                               {"a", "b"}},
                    ZeilenFall{
                        "ZeileAufIhreLaengeGekuerzt", std::string(300, 'x') + "\r\nb", {std::string(255, 'x'), "b"}},
                    ZeilenFall{"NullBytesSindZeichen", std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}}),
    testnamen::NachName);

// A plain TEST may share its name with the fixture above, as the parametrised suite is registered
// under the prefix "Faelle/".
TEST(Zeilenleser, NachDerByteGrenzeSindAlleZeilenLeer) {
  // The second limit counts bytes of the file and not of one line: of the 100 x only 50 arrive,
  // and "zwei" behind them is never seen.
  plattform::TextDatei datei(std::string(100, 'x') + "\r\nzwei\r\n", {plattform::ZEILENLAENGE, 50});
  EXPECT_EQ(datei.ZeileLesen(), std::string(50, 'x'));
  EXPECT_EQ(datei.ZeileLesen(), "");
  EXPECT_TRUE(datei.Ende());
}

// ---------------------------------------------------------------------------
// 1. The numbers of NB4.INI lie in the ranges the input dialog accepts.

struct BereichsFall {
  const char* name;
  // Line number in NB4.INI, counted from 1: 2 and 6 hold a longitude, 3 and 7 a latitude, 4 and 8
  // a time zone.
  int zeile;
  std::string inhalt;
  bool gueltig;
};

class IniBereiche : public testing::TestWithParam<BereichsFall> {};

// One line is swapped in and the file is parsed in memory. The cases that must pass show that the
// remaining lines are valid, so a refusal comes from the swapped line alone.
TEST_P(IniBereiche, ZahlenzeileAusserhalbIstDefekt) {
  nb4::shell::Zustand s;
  EXPECT_EQ(nb4::shell::KundenDatenAuswerten(s, lauf::IniMitZeile(GetParam().zeile, GetParam().inhalt)),
            GetParam().gueltig);
}

// The digits behind the point are minutes, not decimals: 33.59 is 33 degrees 59 minutes and
// passes, 52.60 does not. The check applies to the value rounded to two places, so 52.599 becomes
// 52.60 and is refused. The limits themselves are valid: 90.00 passes and 90.01 fails, and the
// same holds for 180 in longitude and 12 in the zone, with either sign.
INSTANTIATE_TEST_SUITE_P(
    Faelle, IniBereiche,
    testing::Values(
        BereichsFall{"BreiteRiesig", 3, "-123456789", false}, BereichsFall{"BreiteMinus90", 3, "-90.00", true},
        BereichsFall{"Breite90", 7, " 90.00", true}, BereichsFall{"Breite90_01", 7, " 90.01", false},
        BereichsFall{"BreiteMinus90_01", 3, "-90.01", false}, BereichsFall{"BreiteSechzigMinuten", 3, " 52.60", false},
        BereichsFall{"BreiteSuedSechzigMinuten", 7, "-52.75", false},
        BereichsFall{"BreiteSued59Minuten", 7, "-33.59", true},
        BereichsFall{"BreiteGerundetSechzigMinuten", 3, "52.599", false}, BereichsFall{"Laenge180", 2, " 180.00", true},
        BereichsFall{"LaengeMinus180", 6, "-180.00", true}, BereichsFall{"Laenge180_01", 6, " 180.01", false},
        BereichsFall{"LaengeMinus181", 2, "-181", false}, BereichsFall{"LaengeOstSechzigMinuten", 2, "  -7.60", false},
        BereichsFall{"Zone32767", 4, "32767", false}, BereichsFall{"Zone13", 8, " 13", false},
        BereichsFall{"ZoneMinus13", 4, "-13", false}, BereichsFall{"Zone12", 4, " 12", true},
        BereichsFall{"ZoneMinus12", 8, "-12", true}),
    testnamen::NachName);

// The same defect seen from outside: nb4 shows the message on its last screen and still ends with
// code 0.
TEST(IniBereiche, Nb4MeldetDieRiesigeBreiteAlsDefekt) {
  lauf::Ordner o;
  o.Schreibe("NB4.INI", lauf::IniMitZeile(3, "-123456789"));
  const lauf::Ergebnis e = o.Starte(NB4_PROGRAMM, "");
  EXPECT_EQ(e.code, 0);
  EXPECT_EQ(o.Bild("ende").Text(6, 10, 29), "Die Datei NB4.INI ist defekt.");
}

// Every value the setup program writes loads in nb4: its boundaries, values
// that round to a boundary, and minutes of 60 that it asks again.
struct SetupFall {
  const char* name;
  // Two groups of four: name, longitude, latitude and zone. A bare {Enter} keeps the value the
  // field already shows.
  std::string tasten;               // the eight fields of the places
  std::vector<std::string> zeilen;  // NB4.INI lines 2-4 and 6-8
};

class SetupSchreibtLesbares : public testing::TestWithParam<SetupFall> {};

// The file goes from the real setup program straight into nb4's own parser, so a change of format
// on one side alone shows up here. The strings are compared with their leading blanks: longitudes
// are 7 characters wide, latitudes 6 and zones 3.
TEST_P(SetupSchreibtLesbares, Nb4LiestDieDatei) {
  lauf::Ordner o;
  ASSERT_EQ(o.Starte(SETUP_PROGRAMM, GetParam().tasten + "3FJ").code, 0);
  const std::string ini = o.Lies("NB4.INI");
  nb4::shell::Zustand s;
  EXPECT_TRUE(nb4::shell::KundenDatenAuswerten(s, ini));
  EXPECT_EQ((std::vector<std::string>{s.ORTS_LAENGE_1, s.ORTS_BREITE_1, s.UTC_DIFF_1, s.ORTS_LAENGE_2, s.ORTS_BREITE_2,
                                      s.UTC_DIFF_2}),
            GetParam().zeilen);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SetupSchreibtLesbares,
    testing::Values(SetupFall{"Grenzen",
                              "{Enter}180{Enter}90{Enter}12{Enter}{Enter}-180{Enter}-90{Enter}-9{Enter}",
                              {" 180.00", " 90.00", " 12", "-180.00", "-90.00", " -9"}},
                    SetupFall{"AufDieGrenzeGerundet",
                              "{Enter}179.999{Enter}89.999{Enter}0{Enter}{Enter}-179.59{Enter}-89.999{Enter}12{Enter}",
                              {" 180.00", " 90.00", "  0", "-179.59", "-90.00", " 12"}},
                    SetupFall{
                        "SechzigMinutenWerdenNeuGefragt",
                        "{Enter}-7.60{Enter}-7.59{Enter}52.599{Enter}52.594{Enter}{Enter}{Enter}{Enter}-14.75{Enter}"
                        "-14.45{Enter}{Enter}",
                        {"  -7.59", " 52.59", "  1", "  61.00", "-14.45", " -4"}}),
    testnamen::NachName);

// ---------------------------------------------------------------------------
// 2 and 3. Data files that are no regular files, and endless lines: nb4 ends
// at once with the screen of a missing or a defective file. Five seconds leave
// room for a loaded machine; reading the 4 GiB line, or waiting on the FIFO,
// would take far longer.

// What nb4 shows: the keys it gets, the snapshot and a text on it.
struct Meldung {
  const char* tasten;
  // "001" is the snapshot taken by the first {Bild} key, "ende" the screen at the end of the
  // program.
  const char* bild;
  int spalte, zeile;
  const char* text;
};
// The messages on "ende" need no keys because nb4 stops by itself. A missing star file leaves it
// running, so that case takes a snapshot and then quits with q. DIALOG stands for a file that was
// accepted: nb4 gets as far as its input dialog.
constexpr Meldung STERNDATEI_FEHLT = {"{Bild}q", "001", 10, 6, "Die Datei Sterne.dat wurde nicht gefunden."},
                  STERNDATEI_FEHLER = {"", "ende", 10, 3, "Fehler bei der Datei STERNE.DAT !"},
                  INI_FEHLT = {"", "ende", 3, 3, "Die Datei \"NB4.INI wurde nicht gefunden."},
                  INI_DEFEKT = {"", "ende", 6, 10, "Die Datei NB4.INI ist defekt."},
                  DIALOG = {"{Bild}", "001", 7, 7, "IHRE EINGABEN"};

struct SonderdateiFall {
  const char* name;
  const char* datei;  // STERNE.DAT or NB4.INI
  // Creates the special file under the given path; the name must be free, since mkfifo and
  // create_symlink fail on an existing one.
  void (*anlegen)(const fs::path& pfad);
  Meldung meldung;
};

// ASSERT_EQ needs a function returning void, and on failure it leaves this helper, not the calling
// test.
void Fifo(const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }
void Ordner(const fs::path& p) { fs::create_directory(p); }
void NullGeraet(const fs::path& p) { fs::create_symlink("/dev/zero", p); }
// A regular file of 4 GiB of zero bytes without a line end (sparse: no disk space).
void EndloseZeile(const fs::path& p) {
  // The temporary stream closes at the end of the statement, so the file exists with its first
  // byte before resize_file extends it.
  std::ofstream(p, std::ios::binary).put('K');
  // The shift needs a 64-bit type: 4 << 30 is 4294967296 and does not fit into an int.
  fs::resize_file(p, uintmax_t{4} << 30);
}
// The supplied catalogue with every line padded to 1000 characters.
void LangeZeilen(const fs::path& p) {
  std::ifstream quelle(fs::path(NB_DATEN) / "STERNE.DAT", std::ios::binary);
  std::string inhalt;
  for (std::string zeile; std::getline(quelle, zeile);) {
    // getline splits at LF and leaves the CR on the line. The catalogue must have CR LF ends and
    // lines of at most 1000 characters, because pop_back needs a character and 1000 - size() is
    // unsigned.
    zeile.pop_back();  // CR
    inhalt += zeile + std::string(1000 - zeile.size(), 'z') + "\r\n";
  }
  lauf::DateiSchreiben(p, inhalt);
}

class Sonderdateien : public testing::TestWithParam<SonderdateiFall> {};

TEST_P(Sonderdateien, EndenMitDerMeldungOhneZuWarten) {
  const SonderdateiFall& f = GetParam();
  lauf::Ordner o;
  // A valid NB4.INI comes first so that the STERNE.DAT cases get past it; the NB4.INI cases then
  // replace it.
  o.Schreibe("NB4.INI", lauf::StandardIni());
  fs::remove(o.pfad() / f.datei);
  f.anlegen(o.pfad() / f.datei);
  o.Frist(5);
  const lauf::Ergebnis e = o.Starte(NB4_PROGRAMM, f.meldung.tasten);
  // Code -1 marks a run stopped by the deadline. ASSERT ends the test here, as such a run may have
  // left no snapshot to read.
  ASSERT_NE(e.code, -1) << "nb4 did not end within five seconds";
  const std::string text = f.meldung.text;
  EXPECT_EQ(o.Bild(f.meldung.bild).Text(f.meldung.spalte, f.meldung.zeile, static_cast<int>(text.size())), text);
}

// What is no regular file counts as missing, be it a FIFO, a folder or a link to a device. A
// regular file with an endless line is opened and counts as defective. Lines of 1000 characters
// are no error, because the reader cuts off the padding.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Sonderdateien,
    testing::Values(SonderdateiFall{"SterneDatFifo", "STERNE.DAT", Fifo, STERNDATEI_FEHLT},
                    SonderdateiFall{"SterneDatOrdner", "STERNE.DAT", Ordner, STERNDATEI_FEHLT},
                    SonderdateiFall{"SterneDatAufDevZero", "STERNE.DAT", NullGeraet, STERNDATEI_FEHLT},
                    SonderdateiFall{"SterneDatEndloseZeile", "STERNE.DAT", EndloseZeile, STERNDATEI_FEHLER},
                    SonderdateiFall{"SterneDatLangeZeilen", "STERNE.DAT", LangeZeilen, DIALOG},
                    SonderdateiFall{"Nb4IniFifo", "NB4.INI", Fifo, INI_FEHLT},
                    SonderdateiFall{"Nb4IniAufDevZero", "NB4.INI", NullGeraet, INI_FEHLT},
                    SonderdateiFall{"Nb4IniEndloseZeile", "NB4.INI", EndloseZeile, INI_DEFEKT}),
    testnamen::NachName);

// ---------------------------------------------------------------------------
// 4. The setup program puts NB4.INI on the disk before it replaces the old one.

// The platform's file operations, one of them failing; records the calls
// (one entry for a run of the same call, such as the 20 lines).
class Protokoll final : public plattform::Dateisystem {
 public:
  // The list belongs to the test and is held by reference, so that it can be read after the run;
  // it must outlive this object.
  Protokoll(std::string fehlschlag, std::vector<std::string>& aufrufe)
      : fehlschlag_(std::move(fehlschlag)), aufrufe_(aufrufe) {}
  // A failing operation returns before the base class is called, so nothing happens on the disk:
  // -1 stands for a failed file number, false for the other calls.
  int Anlegen(const std::string& pfad) override { return Merke("Anlegen") ? Dateisystem::Anlegen(pfad) : -1; }
  int AnlegenOhneNamen(const std::string& ordner) override {
    return Merke("AnlegenOhneNamen") ? Dateisystem::AnlegenOhneNamen(ordner) : -1;
  }
  bool Benennen(int datei, const std::string& pfad) override {
    return Merke("Benennen") && Dateisystem::Benennen(datei, pfad);
  }
  bool Schreiben(int datei, std::string_view bytes) override {
    return Merke("Schreiben") && Dateisystem::Schreiben(datei, bytes);
  }
  bool Sichern(int datei) override { return Merke("Sichern") && Dateisystem::Sichern(datei); }
  bool Schliessen(int datei) override { return Merke("Schliessen") && Dateisystem::Schliessen(datei); }
  bool Umbenennen(const std::string& von, const std::string& nach) override {
    return Merke("Umbenennen") && Dateisystem::Umbenennen(von, nach);
  }
  bool OrdnerSichern(const std::string& pfad) override {
    return Merke("OrdnerSichern") && Dateisystem::OrdnerSichern(pfad);
  }

 private:
  // The call is recorded before it is compared, so the failing operation appears in the list too.
  // An empty fehlschlag matches no name and lets all calls through.
  bool Merke(const std::string& was) {
    if (aufrufe_.empty() || aufrufe_.back() != was) aufrufe_.push_back(was);
    return was != fehlschlag_;
  }
  std::string fehlschlag_;
  std::vector<std::string>& aufrufe_;
};

// The working folder of the process for one test, restored at its end.
class ImOrdner {
 public:
  // The old folder is read in the initialiser, before the body changes it. The working folder
  // belongs to the whole process, so relative paths in other threads would change with it.
  explicit ImOrdner(const fs::path& ordner) : vorher_(fs::current_path()) { fs::current_path(ordner); }
  ~ImOrdner() { fs::current_path(vorher_); }
  // A copy would switch the folder back at its own end, while the original is still in use.
  ImOrdner(const ImOrdner&) = delete;
  ImOrdner& operator=(const ImOrdner&) = delete;

 private:
  fs::path vorher_;
};

struct SicherungsFall {
  const char* name;
  const char* fehlschlag;  // the operation that fails; "" for none
  bool neue_datei;         // NB4.INI holds the new lines afterwards
  bool gemeldet;           // the message "Fehler beim Anlegen ..."
  // The expected calls in order, with runs of the same call folded into one.
  std::vector<std::string> aufrufe;
};

class SetupSichert : public testing::TestWithParam<SicherungsFall> {};

// setup in this process with Enter everywhere, over an old NB4.INI.
TEST_P(SetupSichert, DateiVorDemUmbenennenOrdnerDanach) {
  const SicherungsFall& f = GetParam();
  lauf::Ordner o;
  // The old content serves as a marker: if it is still there afterwards, the file was not
  // replaced.
  o.Schreibe("NB4.INI", "alt\r\n");
  // Declared before p, so it is destroyed after the platform that owns the Protokoll.
  std::vector<std::string> aufrufe;
  auto p = lauf::Headless("{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}3FJ");
  p->DateisystemSetzen(std::make_unique<Protokoll>(f.fehlschlag, aufrufe));
  setup::Kontext k(*p);
  {
    // SETUP is given no folder, so the process itself must stand in the test's folder. The block
    // ends before the checks, which use full paths.
    ImOrdner im(o.pfad());
    // Setup ends with code 0 even when saving fails; the failure shows on the screen alone.
    EXPECT_EQ(lauf::BisZumEnde([&] { setup::SETUP(k); }), 0);
  }
  // substr counts from 0, so this is columns 5 to 42 of row 10, the 38 characters of the message.
  const bool gemeldet = p->text.ZeileText(10).substr(4, 38) == "Fehler beim Anlegen der Datei NB4.INI.";
  EXPECT_EQ(gemeldet, f.gemeldet);
  EXPECT_EQ(o.Lies("NB4.INI") != "alt\r\n", f.neue_datei);
  // No case may leave the intermediate name behind, whichever step failed.
  EXPECT_FALSE(fs::exists(o.pfad() / "NB4.INI.neu"));
  EXPECT_EQ(aufrufe, f.aufrufe);
}

// The content is synced before it gets a name, and the folder is synced after the rename. A
// failure up to Benennen skips the rename, so the old file stays and the message appears; the file
// is closed all the same. When the folder sync fails, the rename has already happened, so the new
// file stands and nothing is reported. Without nameless files setup falls back to Anlegen, and
// Benennen drops out because the file already has its name.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SetupSichert,
    testing::Values(
        SicherungsFall{
            "AllesGut",
            "",
            true,
            false,
            {"AnlegenOhneNamen", "Schreiben", "Sichern", "Benennen", "Umbenennen", "Schliessen", "OrdnerSichern"}},
        SicherungsFall{
            "FsyncSchlaegtFehl", "Sichern", false, true, {"AnlegenOhneNamen", "Schreiben", "Sichern", "Schliessen"}},
        SicherungsFall{"SchreibenSchlaegtFehl",
                       "Schreiben",
                       false,
                       true,
                       {"AnlegenOhneNamen", "Schreiben", "Sichern", "Schliessen"}},
        SicherungsFall{"BenennenSchlaegtFehl",
                       "Benennen",
                       false,
                       true,
                       {"AnlegenOhneNamen", "Schreiben", "Sichern", "Benennen", "Schliessen"}},
        SicherungsFall{
            "OrdnerFsyncSchlaegtFehl",
            "OrdnerSichern",
            true,
            false,
            {"AnlegenOhneNamen", "Schreiben", "Sichern", "Benennen", "Umbenennen", "Schliessen", "OrdnerSichern"}},
        // A file system without files that have no name: a named one, as before.
        SicherungsFall{
            "OhneNamenloseDateien",
            "AnlegenOhneNamen",
            true,
            false,
            {"AnlegenOhneNamen", "Anlegen", "Schreiben", "Sichern", "Umbenennen", "Schliessen", "OrdnerSichern"}}),
    testnamen::NachName);

// A NB4.INI.neu left by a killed run: the next setup run replaces it (never
// writing through a link), and nb4 never reads it.
struct RestFall {
  const char* name;
  void (*anlegen)(const lauf::Ordner& o);
};

void RestDatei(const lauf::Ordner& o) { o.Schreibe("NB4.INI.neu", "Müll\r\n"); }
void RestFifo(const lauf::Ordner& o) { Fifo(o.pfad() / "NB4.INI.neu"); }
// The link points to an existing file with known content, so a write through the link would show
// in "fremd".
void RestLink(const lauf::Ordner& o) {
  o.Schreibe("fremd", "fremd\r\n");
  fs::create_symlink(o.pfad() / "fremd", o.pfad() / "NB4.INI.neu");
}

class AlteNeuDatei : public testing::TestWithParam<RestFall> {};

// nb4 runs first, with no NB4.INI in the folder: it must report the file as missing and not pick
// up the leftover. Then setup runs over the same leftover.
TEST_P(AlteNeuDatei, WirdUeberschriebenUndNieGelesen) {
  lauf::Ordner o;
  GetParam().anlegen(o);
  // Opening a FIFO without a partner blocks, so the deadline turns a hang into a failure.
  o.Frist(5);
  const lauf::Ergebnis nb4 = o.Starte(NB4_PROGRAMM, "");
  EXPECT_EQ(nb4.code, 0);
  EXPECT_EQ(o.Bild("ende").Text(3, 3, 40), "Die Datei \"NB4.INI wurde nicht gefunden.");
  ASSERT_EQ(o.Starte(SETUP_PROGRAMM, "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}3FJ").code, 0);
  nb4::shell::Zustand s;
  EXPECT_TRUE(nb4::shell::KundenDatenAuswerten(s, o.Lies("NB4.INI")));
  EXPECT_EQ(o.Lies("NB4.INI").substr(0, 150), lauf::StandardIni().substr(0, 150));
  // symlink_status looks at the link itself; plain exists would follow it and judge the target.
  EXPECT_FALSE(fs::exists(fs::symlink_status(o.pfad() / "NB4.INI.neu")));
  // True for the link case alone, the one that creates "fremd".
  if (fs::exists(o.pfad() / "fremd")) {
    EXPECT_EQ(o.Lies("fremd"), "fremd\r\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Faelle, AlteNeuDatei,
                         testing::Values(RestFall{"Datei", RestDatei}, RestFall{"Fifo", RestFifo},
                                         RestFall{"LinkAufFremdeDatei", RestLink}),
                         testnamen::NachName);

// ---------------------------------------------------------------------------
// 5. Minutes of 60 or more are asked again, whatever the sign: through the
// input dialog, the coordinate box of the place list and the star sheet.

struct MinutenFall {
  const char* name;
  std::string tasten;  // from the start of nb4
  int spalte, zeile;   // of the text on the last snapshot
  std::string erwartet;
};

// The four Enters accept the first fields of the input dialog and lead to the question for the
// place.
const std::string BIS_ZUM_ORT = "{Enter}{Enter}{Enter}{Enter}";

class NegativeMinuten : public testing::TestWithParam<MinutenFall> {};

TEST_P(NegativeMinuten, WerdenNeuGefragt) {
  const MinutenFall& f = GetParam();
  lauf::Ordner o;
  o.Schreibe("NB4.INI", lauf::StandardIni());
  EXPECT_EQ(o.Starte(NB4_PROGRAMM, f.tasten + "{Bild}").code, 3);
  // The degree sign and the umlaut take two bytes in UTF-8 but one in CP437, so the length is
  // taken after the conversion to match the screen columns.
  const std::string erwartet = plattform::Utf8ZuCp437(f.erwartet);
  EXPECT_EQ(o.Bild("001").Text(f.spalte, f.zeile, static_cast<int>(erwartet.size())), erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, NegativeMinuten,
    testing::Values(MinutenFall{"BreiteMinus52_75", BIS_ZUM_ORT + "N-52.75{Enter}-52.45{Enter}{Enter}{Enter}", 5, 23,
                                "Beobachtungs - Ort    :     52.45°  Süd      7.00°  Ost"},
                    MinutenFall{"BreiteMinus33_59Gilt", BIS_ZUM_ORT + "N-33.59{Enter}{Enter}{Enter}", 5, 23,
                                "Beobachtungs - Ort    :     33.59°  Süd      7.00°  Ost"},
                    MinutenFall{"BreiteMinus33_60", BIS_ZUM_ORT + "N-33.60{Enter}-33.5{Enter}{Enter}{Enter}", 5, 23,
                                "Beobachtungs - Ort    :     33.50°  Süd      7.00°  Ost"},
                    MinutenFall{"LaengeMinus7_60", BIS_ZUM_ORT + "N{Enter}-7.60{Enter}-7.36{Enter}{Enter}", 5, 23,
                                "Beobachtungs - Ort    :    52.00°  Nord      7.36°  Ost"},
                    MinutenFall{"KoordinatenkastenDerListe",
                                BIS_ZUM_ORT + "J0{Enter}-52.75{Enter}-52.45{Enter}-13.70{Enter}-13.24{Enter}{Enter}", 5,
                                23, "Beobachtungs - Ort    :     52.45°  Süd     13.24°  Ost"},
                    MinutenFall{
                        "Sternblatt",
                        BIS_ZUM_ORT + "N{Enter}{Enter}{Enter}A0{Enter}6.60{Enter}6.43{Enter}-16.60{Enter}-16.39{Enter}",
                        40, 23, "        Deklination   = -16 °  39.00"}),
    testnamen::NachName);

// ---------------------------------------------------------------------------
// 6. Minutes that round to 60 carry into the hours or degrees on every sheet.

TEST(SechzigMinuten, PolarisIm1992) {
  // The year takes the place of the first Enter: substr(7) drops the seven characters of one
  // "{Enter}" from BIS_ZUM_ORT.
  lauf::Ordner o;
  o.Schreibe("NB4.INI", lauf::StandardIni());
  EXPECT_EQ(
      o.Starte(NB4_PROGRAMM, "1992{Enter}" + BIS_ZUM_ORT.substr(7) + "N{Enter}{Enter}{Enter}A99{Enter}34{Enter}{Bild}")
          .code,
      3);
  // The expected text is written directly in CP437, where \xf8 is the degree sign. Without the
  // carry the sheet would show 88 degrees and 60.00 minutes.
  EXPECT_EQ(o.Bild("001").Text(40, 14, 33), " Deklination      89 \xf8  0.00 Min ");
}

struct UebertragFall {
  const char* name;
  bool mond;  // the Moon's sheet, else Venus's
  // Decimal hours and decimal degrees, unlike the degrees with minutes of the input dialog.
  double rektaszension, deklination;
  int spalte, zeile;
  std::string erwartet;
};

class SechzigMinuten : public testing::TestWithParam<UebertragFall> {};

TEST_P(SechzigMinuten, ZaehlenAlsGanzeStunde) {
  const UebertragFall& f = GetParam();
  sheets_test::Umgebung u(f.mond ? "x" : "N");
  const int i = f.mond ? 10 : 3;
  u.k.astro.I = static_cast<int16_t>(i);
  u.k.astro.REKT_LISTE[i] = f.rektaszension;
  u.k.astro.DEKL_LISTE[i] = f.deklination;
  if (f.mond)
    nb4::sheets::MOND_AUSGABE(u.k);
  else
    nb4::sheets::AUSGABE(u.k);
  // u.Text gives UTF-8, so the text is compared unconverted; the conversion serves to count the
  // columns.
  EXPECT_EQ(u.Text(f.spalte, f.zeile, static_cast<int>(plattform::Utf8ZuCp437(f.erwartet).size())), f.erwartet);
}

// 0.9999 of an hour is 59.994 minutes, which prints as 60.0 and so carries: 5.9999 becomes 6 H
// 0.0. 5.999 gives 59.94, prints as 59.9 and stays at 5 H. South of the equator the carry goes
// away from zero, from -12.9999 to -13, and -0.9999 becomes -1 with its sign kept. The Moon's
// 23.9999 becomes 24 H and does not wrap to 0.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SechzigMinuten,
    testing::Values(
        UebertragFall{"PlanetRektaszension", false, 5.9999, 1, 42, 13, " Rektaszension    6 H   0.0 Min "},
        UebertragFall{"PlanetDeklinationNord", false, 1, 12.9999, 42, 14, " Deklination     13 °   0.0 `   "},
        UebertragFall{"PlanetDeklinationSued", false, 1, -12.9999, 42, 14, " Deklination    -13 °   0.0 `   "},
        UebertragFall{"PlanetKnappSuedlichWirdMinusEins", false, 1, -0.9999, 42, 14,
                      " Deklination     -1 °   0.0 `   "},
        UebertragFall{"PlanetKnappUnterSechzigBleibt", false, 5.999, 1, 42, 13, " Rektaszension    5 H  59.9 Min "},
        UebertragFall{"MondRektaszension", true, 23.9999, 1, 3, 12, " Rektaszension   24 H   0.0 Min "},
        UebertragFall{"MondDeklinationSued", true, 1, -20.9999, 3, 13, " Deklination    -21 °   0.0 Min "}),
    testnamen::NachName);

}  // namespace
