#pragma once
// Running nb4 and setup headless in a folder of their own, and reading what
// they leave: snapshots (text and attributes), tones, files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/nb4_ini.h"
#include "platform/cp437.h"
#include "platform/headless.h"
#include "platform/plattform.h"
#include "platform/tabelle.h"

namespace lauf {

inline std::string DateiLesen(const std::filesystem::path& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  std::stringstream inhalt;
  inhalt << datei.rdbuf();
  return inhalt.str();
}

inline void DateiSchreiben(const std::filesystem::path& pfad, const std::string& inhalt) {
  std::ofstream(pfad, std::ios::binary) << inhalt;
}

// NB4.INI exactly as the setup program writes it with Enter in every field,
// printer type 3 and a colour monitor (cp437, CR LF), laid out by its table.
inline std::string StandardIni(const std::string& monitor = "Color") {
  // clang-format off
  const std::array<std::string, common::INI_ZEILEN> werte = {
      "Münster"_cp, "-7.36", "52", "1", "St. Lucia", "61", "14", "-4",
      "\x1b*'", "\x1b" "3\x13", "\x1b" "2", "\x1b@", "Nadel24", monitor,
      "2921", "4667", "6253", "5340", "3503", "NACHTBLICK 4.1 - Einstellungen"};
  // clang-format on
  std::string ini;
  for (std::size_t n = 0; n < werte.size(); ++n) {
    const common::IniZeile& z = common::NB4_INI[n];
    std::string zeile = werte[n];
    if (z.art == common::IniArt::TEXT)
      zeile.resize(std::max(zeile.size(), std::size_t(z.breite)), ' ');
    else if (z.breite > 0)
      zeile = plattform::FormatReal(std::stod(zeile), z.breite, z.dezimalen);
    ini += zeile + "\r\n";
  }
  return ini;
}

// The standard file with line `nummer` (from 1) replaced by `zeile`.
inline std::string IniMitZeile(int nummer, const std::string& zeile) {
  std::string ini = StandardIni();
  std::size_t anfang = 0;
  for (int n = 1; n < nummer; ++n) anfang = ini.find("\r\n", anfang) + 2;
  return ini.replace(anfang, ini.find("\r\n", anfang) - anfang, zeile);
}

// The text screen of a snapshot: 25 rows of 80 cp437 characters and attributes.
struct Schirm {
  plattform::Tabelle<std::string, 25> zeilen;
  plattform::Tabelle<plattform::Tabelle<uint8_t, 80>, 25> attribute{};
  bool da = false;

  // `laenge` characters from (spalte, zeile), cp437.
  std::string Text(int spalte, int zeile, int laenge) const {
    return zeilen[zeile - 1].substr(static_cast<std::size_t>(spalte - 1), static_cast<std::size_t>(laenge));
  }
  uint8_t Attribut(int spalte, int zeile) const { return attribute[zeile - 1][spalte - 1]; }
  // True when all `laenge` cells from (spalte, zeile) have attribute `attribut`.
  bool Einfarbig(int spalte, int zeile, int laenge, uint8_t attribut) const {
    for (int s = spalte; s < spalte + laenge; ++s)
      if (Attribut(s, zeile) != attribut) return false;
    return true;
  }
  bool operator==(const Schirm& anderer) const { return zeilen == anderer.zeilen && attribute == anderer.attribute; }
};

inline Schirm SchirmLesen(const std::filesystem::path& ordner, const std::string& name) {
  Schirm schirm;
  std::ifstream text(ordner / (name + ".txt")), attr(ordner / (name + ".attr"));
  if (!text || !attr) return schirm;
  std::string zeile;
  for (int z = 0; z < 25 && std::getline(text, zeile); ++z) schirm.zeilen[z] = plattform::Utf8ZuCp437(zeile);
  for (int z = 0; z < 25 && std::getline(attr, zeile); ++z)
    for (int s = 0; s < 80 && 2 * s + 1 < static_cast<int>(zeile.size()); ++s)
      schirm.attribute[z][s] =
          static_cast<uint8_t>(std::stoi(zeile.substr(2 * static_cast<std::size_t>(s), 2), nullptr, 16));
  schirm.da = true;
  return schirm;
}

struct Ergebnis {
  int code = -1;              // exit code; -1 when the program died of a signal
  std::string fehlerausgabe;  // stderr
  std::string ausgabe;        // stdout
};

// A fresh folder for one test, removed afterwards; the programs run in it and
// write their snapshots into its subfolder "aus".
// The working folder is `pfad` while this lives; the previous one comes back
// at the end, also when the test fails with an exception.
class Arbeitsordner {
 public:
  explicit Arbeitsordner(const std::filesystem::path& pfad) : vorher_(std::filesystem::current_path()) {
    std::filesystem::current_path(pfad);
  }
  ~Arbeitsordner() { std::filesystem::current_path(vorher_); }
  Arbeitsordner(const Arbeitsordner&) = delete;
  Arbeitsordner& operator=(const Arbeitsordner&) = delete;

 private:
  std::filesystem::path vorher_;
};

class Ordner {
 public:
  Ordner() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("nb_") + test->test_suite_name() + "_" + test->name();
    for (char& c : name)
      if (c == '/') c = '_';
    pfad_ = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(pfad_);
    std::filesystem::create_directories(pfad_);
    // nb4 needs its catalogue beside it, as in a user's working folder.
    std::filesystem::copy_file(std::filesystem::path(NB_DATEN) / "STERNE.DAT", pfad_ / "STERNE.DAT");
  }
  ~Ordner() {
    std::filesystem::remove_all(pfad_);
    std::filesystem::remove(StandardAusgabe());
  }
  Ordner(const Ordner&) = delete;
  Ordner& operator=(const Ordner&) = delete;

  const std::filesystem::path& pfad() const { return pfad_; }
  std::filesystem::path ausgabe() const { return pfad_ / "aus"; }

  void Schreibe(const std::string& name, const std::string& inhalt) const { DateiSchreiben(pfad_ / name, inhalt); }
  std::string Lies(const std::string& name) const { return DateiLesen(pfad_ / name); }
  Schirm Bild(const std::string& name) const { return SchirmLesen(ausgabe(), name); }
  std::string Toene() const { return DateiLesen(ausgabe() / "toene.txt"); }
  // The programs started from now on are stopped after `sekunden` (SIGALRM).
  void Frist(unsigned sekunden) { frist_sekunden_ = sekunden; }

  // Runs `programm` in this folder with --ohne-fenster, the keys, --ausgabe
  // aus and the clock; `mit_ausgabe` false leaves the snapshots out. The
  // arguments `davor` stand before the options, `danach` after them.
  Ergebnis Starte(const char* programm, const std::string& tasten, const std::string& uhr = "2024-03-14 14:05",
                  bool mit_ausgabe = true, const std::vector<std::string>& davor = {},
                  const std::vector<std::string>& danach = {}) const {
    std::vector<std::string> argumente = {programm};
    argumente.insert(argumente.end(), davor.begin(), davor.end());
    argumente.insert(argumente.end(), {"--ohne-fenster", "--tasten", tasten, "--uhr", uhr});
    if (mit_ausgabe) argumente.insert(argumente.end(), {"--ausgabe", ausgabe().string()});
    argumente.insert(argumente.end(), danach.begin(), danach.end());
    return Rufe(argumente);
  }

  // Runs the command line `argumente` (the program first) in this folder,
  // with the environment changed by `umgebung` (NAME=WERT sets, NAME removes).
  Ergebnis Rufe(std::vector<std::string> argumente, const std::vector<std::string>& umgebung = {}) const {
    const std::filesystem::path fehler = pfad_ / "stderr.txt", aus = StandardAusgabe();
    const pid_t kind = fork();
    if (kind == 0) {
      if (chdir(pfad_.c_str()) != 0) _exit(120);
      for (const std::string& u : umgebung) {
        const std::size_t gleich = u.find('=');
        if (gleich == std::string::npos)
          unsetenv(u.c_str());
        else
          setenv(u.substr(0, gleich).c_str(), u.substr(gleich + 1).c_str(), 1);
      }
      dup2(open(fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
      dup2(open(aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
      // A program that hangs is stopped by its processor time.
      const rlimit grenze{120, 120};
      setrlimit(RLIMIT_CPU, &grenze);
      if (frist_sekunden_ > 0) alarm(frist_sekunden_);  // also one that waits without computing
      std::vector<char*> argv;
      argv.reserve(argumente.size() + 1);
      for (std::string& a : argumente) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(121);
    }
    int status = 0;
    waitpid(kind, &status, 0);
    Ergebnis e;
    e.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    e.fehlerausgabe = DateiLesen(fehler);
    e.ausgabe = DateiLesen(aus);
    return e;
  }

 private:
  // Beside the folder, so the folder holds only what the programs made.
  std::filesystem::path StandardAusgabe() const { return pfad_.string() + ".stdout"; }

  std::filesystem::path pfad_;
  unsigned frist_sekunden_ = 0;
};

// The headless backend of the tests in this process: the key sequence
// `tasten`, the clock at 2024-03-14 14:05; snapshots and tones go to `ausgabe`
// when it is given.
inline std::unique_ptr<plattform::HeadlessBackend> HeadlessBackend(const std::string& tasten,
                                                                   const std::string& ausgabe = "", bool maus = false) {
  return std::make_unique<plattform::HeadlessBackend>(
      plattform::HeadlessOptionen{tasten, ausgabe, plattform::Systemzeit{2024, 3, 14, 14, 5, 0}, maus});
}
// A platform on it.
inline std::unique_ptr<plattform::Plattform> Headless(const std::string& tasten, const std::string& ausgabe = "") {
  return std::make_unique<plattform::Plattform>(HeadlessBackend(tasten, ausgabe));
}

// Runs `schritt` until the program ends (by Halt, or the keys running out) and
// returns its exit code; -1 when `schritt` returns by itself.
template <typename Schritt>
int BisZumEnde(Schritt&& schritt) {
  try {
    schritt();
  } catch (const plattform::ProgrammEnde& ende) {
    return ende.code;
  }
  return -1;
}

}  // namespace lauf
