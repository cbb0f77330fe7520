// The two handlers of fatal errors, end to end: a child process runs a small
// program under the run-time system on the headless backend, meets the
// error, and the test reads the last screen and the exit code.
#include "nb4/shell/fehlerbehandlung.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cfenv>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <stdexcept>

#include "nb4/grafik/graphikmodus.h"
#include "nb4/kontext.h"
#include "platform/aufsicht.h"
#include "platform/laufzeit.h"

namespace {

using Ausloeser = void (*)(nb4::Kontext&);

// The child: start-up as the main program does it, graphics on if asked,
// then the error. Ends the process with the program's exit code.
[[noreturn]] void Kind(const std::string& ordner, bool graphik, Ausloeser ausloeser) {
  std::string programm = "nb4", ohne = "--ohne-fenster", ausgabe = "--ausgabe", tasten = "--tasten", leer;
  std::string ziel = ordner;
  char* argv[] = {programm.data(), ohne.data(), ausgabe.data(), ziel.data(), tasten.data(), leer.data(), nullptr};
  std::exit(plattform::Ausfuehren(6, argv, [&](plattform::Plattform& p, const std::vector<std::string>&) {
    nb4::Kontext k(p);
    plattform::MitLaufzeit(p, [&] {
      nb4::shell::FEHLERBEHANDLUNG_EINRICHTEN(k);
      nb4::grafik::INITIALISIERUNG(k, "Color");
      p.text.TextColor(14);
      p.text.ClrScr();
      p.text.Write("Hauptmenü");
      if (graphik) nb4::grafik::GRAPHIK_EIN(k);
      ausloeser(k);
    });
  }));
}

void Division(nb4::Kontext&) {
  feenableexcept(FE_DIVBYZERO);
  volatile double null = 0;
  volatile double ergebnis = 1 / null;
  (void)ergebnis;
}

void Zugriff(nb4::Kontext&) {
  auto* seite = static_cast<volatile char*>(mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  seite[10] = 1;
}

void Ausnahme(nb4::Kontext&) { throw std::runtime_error("niemand fängt mich"); }

// An exception that meets a noexcept function ends in std::terminate.
void Werfen() { throw std::runtime_error("durch noexcept"); }
void Beenden(void (*f)()) noexcept { f(); }
void OhneAusweg(nb4::Kontext&) { Beenden(&Werfen); }

void Ein_Ausgabe(nb4::Kontext&) { plattform::RunError(plattform::FEHLER_LESEN); }

void Speicher(nb4::Kontext&) {
#if defined(__SANITIZE_ADDRESS__)
  // AddressSanitizer's operator new ends the process itself when a request
  // fails and never calls the new handler; here the test does what the
  // memory manager does on a failed request.
  for (;;) std::get_new_handler()();
#else
  // A direct call of the allocation function, which the compiler may not leave out.
  ::operator delete(::operator new (std::size_t{1} << 60));
#endif
}

void NormalesEnde(nb4::Kontext& k) { k.p.Halt(0); }

std::string Lies(const std::string& pfad) {
  std::ifstream datei(pfad);
  std::stringstream inhalt;
  inhalt << datei.rdbuf();
  return inhalt.str();
}

// Row `nummer` of a text snapshot without its trailing blanks.
std::string Zeile(const std::string& text, int nummer) {
  std::istringstream zeilen(text);
  std::string zeile;
  for (int i = 1; i <= nummer; ++i) std::getline(zeilen, zeile);
  return zeile.substr(0, zeile.find_last_not_of(' ') + 1);
}

struct Fall {
  const char* name;
  Ausloeser ausloeser;
  int code;
  bool graphik;
};

class Laufzeitfehler : public ::testing::TestWithParam<Fall> {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ordner = ::testing::TempDir() + "/laufzeitfehler_" + GetParam().name + (GetParam().graphik ? "_g" : "_t");
    std::filesystem::remove_all(ordner);
  }
  std::string ordner;
};

TEST_P(Laufzeitfehler, FehlerschirmUndRueckgabewert) {
  const Fall f = GetParam();
  EXPECT_EXIT(Kind(ordner, f.graphik, f.ausloeser), ::testing::ExitedWithCode(f.code), "Laufzeitfehler");
  const std::string schirm = Lies(ordner + "/ende.txt");
  EXPECT_EQ(Zeile(schirm, 3), "    Was NIE passieren dürfte....");
  EXPECT_EQ(Zeile(schirm, 4), "");
  EXPECT_EQ(Zeile(schirm, 5), "    ein Laufzeitfehler ist aufgetreten !");
  EXPECT_EQ(Zeile(schirm, 8), "  Fehlernummer             :  " + std::to_string(f.code));
  EXPECT_EQ(Zeile(schirm, 9).substr(0, 30), "  Fehlerstelle  (Segment)  :  ");
  EXPECT_EQ(Zeile(schirm, 10).substr(0, 30), "  Fehlerstelle  (Offset)   :  ");
  EXPECT_EQ(Zeile(schirm, 12), "  Bitte notieren Sie diese Werte und schicken Sie sie mit");
  EXPECT_EQ(Zeile(schirm, 15), "  Fehler augetreten ist, an meine Anschrift. Ich werde mich");
  EXPECT_EQ(Zeile(schirm, 16), "  bemühen, den Fehler zu korrigieren und Ihnen eine ver-");
  EXPECT_EQ(Zeile(schirm, 17), "  besserte Fassung des NACHTBLICKS zusenden !");
  EXPECT_EQ(Zeile(schirm, 18), "");
  EXPECT_EQ(Zeile(schirm, 19), "  Im Moment hilft nur noch ein Neustart des Programms.....");
  EXPECT_EQ(schirm.find("Hauptmen"), std::string::npos) << "the screen was cleared";
  EXPECT_FALSE(std::filesystem::exists(ordner + "/ende.png")) << "graphics was switched off first";
  EXPECT_EQ(Lies(ordner + "/toene.txt"), "440 200\n");
}

INSTANTIATE_TEST_SUITE_P(Fehlerbehandlung, Laufzeitfehler,
                         ::testing::Values(Fall{"Division", Division, plattform::FEHLER_DIVISION, false},
                                           Fall{"Division", Division, plattform::FEHLER_DIVISION, true},
                                           Fall{"Zugriff", Zugriff, plattform::FEHLER_ZUGRIFF, false},
                                           Fall{"Zugriff", Zugriff, plattform::FEHLER_ZUGRIFF, true},
                                           Fall{"Ausnahme", Ausnahme, plattform::FEHLER_AUSNAHME, true},
                                           Fall{"OhneAusweg", OhneAusweg, plattform::FEHLER_AUSNAHME, true},
                                           Fall{"EinAusgabe", Ein_Ausgabe, plattform::FEHLER_LESEN, false}),
                         [](const auto& fall) {
                           return std::string(fall.param.name) + (fall.param.graphik ? "Graphik" : "Text");
                         });

class Speicherfehler : public ::testing::TestWithParam<bool> {};

TEST_P(Speicherfehler, MeldungUndRueckgabewertNull) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string ordner = ::testing::TempDir() + "/speicherfehler_" + (GetParam() ? "g" : "t");
  std::filesystem::remove_all(ordner);
  EXPECT_EXIT(Kind(ordner, GetParam(), Speicher), ::testing::ExitedWithCode(0), "");
  const std::string schirm = Lies(ordner + "/ende.txt");
  EXPECT_EQ(Zeile(schirm, 5), "   Zu wenig Speicherplatz !");
  EXPECT_EQ(Zeile(schirm, 6), "");
  EXPECT_EQ(Zeile(schirm, 7), "  Beenden Sie eine andere Anwendung (auch resident) und");
  EXPECT_EQ(Zeile(schirm, 8), "  starten Sie den NACHTBLICK neu !");
  EXPECT_EQ(Zeile(schirm, 9), "");
  EXPECT_EQ(Zeile(schirm, 10), "  Das Programm wurde beendet !");
  EXPECT_EQ(schirm.find("Was NIE"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(ordner + "/ende.png"));
  // In text mode the message stands on what was there; a graphics screen
  // leaves a fresh text screen.
  EXPECT_EQ(Zeile(schirm, 1).find("Hauptmen") != std::string::npos, !GetParam());
}

INSTANTIATE_TEST_SUITE_P(Fehlerbehandlung, Speicherfehler, ::testing::Bool(),
                         [](const auto& fall) { return fall.param ? "Graphik" : "Text"; });

TEST(Fehlerbehandlung, NormalesEndeOhneFehlerschirm) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string ordner = ::testing::TempDir() + "/normales_ende";
  std::filesystem::remove_all(ordner);
  EXPECT_EXIT(Kind(ordner, false, NormalesEnde), ::testing::ExitedWithCode(0), "");
  const std::string schirm = Lies(ordner + "/ende.txt");
  EXPECT_EQ(schirm.find("Was NIE"), std::string::npos);
  EXPECT_NE(Zeile(schirm, 1).find("Hauptmen"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(ordner + "/toene.txt"));
}

TEST(Fehlerbehandlung, FehlerstelleBenenntDenAufrufer) {
  // The place of RunError is its caller's return address, relative to the
  // file that holds the code: inside this test program, so not 0:0.
  try {
    plattform::RunError(plattform::FEHLER_LESEN);
  } catch (const plattform::Laufzeitfehler& f) {
    EXPECT_EQ(f.nummer, 100);
    EXPECT_NE(uint32_t(f.stelle.segment) << 16 | f.stelle.offset, 0u);
  }
}

TEST(Fehlerbehandlung, AusnahmeOhneOrtHatStelleNull) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string ordner = ::testing::TempDir() + "/ausnahme_stelle";
  std::filesystem::remove_all(ordner);
  EXPECT_EXIT(Kind(ordner, false, Ausnahme), ::testing::ExitedWithCode(217), "bei 0000:0000");
  const std::string schirm = Lies(ordner + "/ende.txt");
  EXPECT_EQ(Zeile(schirm, 9), "  Fehlerstelle  (Segment)  :  0");
  EXPECT_EQ(Zeile(schirm, 10), "  Fehlerstelle  (Offset)   :  0");
}

}  // namespace
