#include "platform/drucker.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/dateisystem.h"
#include "platform/png.h"

namespace plattform {
namespace {

namespace fs = std::filesystem;

// More prints than this in one second are refused rather than counted on.
constexpr int MEISTE_IM_SELBEN_AUGENBLICK = 9999;

enum class Umbenannt { Ja, Besetzt, Fehler };

// .NB4-PID-N.tmp: the hidden temporary file of process PID.
std::string EntwurfsName(int prozess, int versuch) {
  return ".NB4-" + std::to_string(prozess) + "-" + std::to_string(versuch) + ".tmp";
}

// Gives `von` the name `nach` unless a file already has it.
Umbenannt UmbenennenOhneUeberschreiben(const fs::path& von, const fs::path& nach) {
#ifdef RENAME_NOREPLACE  // the browser's C library has no renameat2
  if (renameat2(AT_FDCWD, von.c_str(), AT_FDCWD, nach.c_str(), RENAME_NOREPLACE) == 0) return Umbenannt::Ja;
  if (errno == EEXIST) return Umbenannt::Besetzt;
  if (errno != EINVAL) return Umbenannt::Fehler;
#endif
  // A file system without that kind of rename: a second link is just as safe.
  if (link(von.c_str(), nach.c_str()) != 0) return errno == EEXIST ? Umbenannt::Besetzt : Umbenannt::Fehler;
  unlink(von.c_str());
  return Umbenannt::Ja;
}

class Ordner final : public Drucker {
 public:
  explicit Ordner(std::string ordner) : ordner_(std::move(ordner)) {}

  // The folder can take a new file, or the nearest folder on its way that
  // exists can take the folders still missing.
  bool Bereit() override {
    std::error_code fehler;
    fs::path weg = fs::absolute(ordner_, fehler);
    if (fehler) return false;
    for (;;) {
      const fs::file_status status = fs::status(weg, fehler);
      if (fs::exists(status)) return fs::is_directory(status) && access(weg.c_str(), W_OK | X_OK) == 0;
      if (weg == weg.parent_path()) return false;
      weg = weg.parent_path();
    }
  }

  // The picture goes into a file without a name first, or where the file
  // system cannot make one into a hidden temporary file, and gets its name
  // only when it is complete on the disk.
  bool Drucke(const Bild& bild, const Systemzeit& zeit) override {
    std::error_code fehler;
    fs::create_directories(ordner_, fehler);
    if (fehler) return false;
    AlteEntwuerfeEntfernen();
    fs::path vorlaeufig;
    const int datei = NeueDatei(vorlaeufig);
    if (datei < 0) return false;
    const std::vector<uint8_t> png = PngDaten(bild);
    bool geschrieben =
        dateien_.Schreiben(datei, std::string_view(reinterpret_cast<const char*>(png.data()), png.size())) &&
        dateien_.Sichern(datei);
    bool benannt = false;
    for (int nummer = 1; geschrieben && !benannt && nummer <= MEISTE_IM_SELBEN_AUGENBLICK; ++nummer) {
      const Umbenannt u = Benennen(datei, vorlaeufig, ordner_ / DruckDateiName(zeit, nummer));
      benannt = u == Umbenannt::Ja;
      geschrieben = u != Umbenannt::Fehler;
    }
    if (!benannt && !vorlaeufig.empty()) unlink(vorlaeufig.c_str());
    // A named file was complete on the disk before it got its name: what the
    // close reports then (as NFS may) takes nothing from it. The folder's
    // sync keeps the name through a power loss; where it fails the print is
    // there all the same.
    dateien_.Schliessen(datei);
    if (benannt) dateien_.OrdnerSichern((ordner_ / "").string());
    return benannt;
  }

 private:
  // The temporary file `vorlaeufig` (empty: the file `datei` without a name)
  // under the name `nach`, unless a file already has it.
  Umbenannt Benennen(int datei, const fs::path& vorlaeufig, const fs::path& nach) {
    if (!vorlaeufig.empty()) return UmbenennenOhneUeberschreiben(vorlaeufig, nach);
    if (dateien_.Benennen(datei, nach.string())) return Umbenannt::Ja;
    return errno == EEXIST ? Umbenannt::Besetzt : Umbenannt::Fehler;
  }

  // A new file in the folder, opened for writing: without a name, or else a
  // hidden one named in `pfad`; -1 when none can be made.
  int NeueDatei(fs::path& pfad) {
    pfad.clear();
    const int anonym = dateien_.AnlegenOhneNamen(ordner_.string());
    if (anonym >= 0) return anonym;
    for (int versuch = 0; versuch < 100; ++versuch) {
      pfad = ordner_ / EntwurfsName(getpid(), versuch);
      const int datei = open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (datei >= 0 || errno != EEXIST) return datei;
    }
    return -1;
  }

  // The hidden temporary files that processes killed during a print left.
  void AlteEntwuerfeEntfernen() const {
    std::error_code fehler;
    for (const auto& eintrag : fs::directory_iterator(ordner_, fehler)) {
      const std::string name = eintrag.path().filename().string();
      int prozess = 0, versuch = 0;
      if (std::sscanf(name.c_str(), ".NB4-%d-%d.tmp", &prozess, &versuch) != 2 || prozess <= 0) continue;
      if (name != EntwurfsName(prozess, versuch)) continue;
      if (kill(prozess, 0) != 0 && errno == ESRCH) unlink(eintrag.path().c_str());
    }
  }

  Dateisystem dateien_;
  fs::path ordner_;
};

}  // namespace

std::string DruckDateiName(const Systemzeit& z, int nummer) {
  char name[64];
  std::snprintf(name, sizeof name, "NB4-%04d%02d%02d-%02d%02d%02d", z.jahr, z.monat, z.tag, z.stunde, z.minute,
                z.sekunde);
  std::string datei = name;
  if (nummer > 1) datei += "-" + std::to_string(nummer);
  return datei + ".png";
}

std::unique_ptr<Drucker> OrdnerDrucker(std::string ordner) { return std::make_unique<Ordner>(std::move(ordner)); }

namespace {
class Keiner : public Drucker {
 public:
  bool Bereit() override { return false; }
  bool Drucke(const Bild&, const Systemzeit&) override { return false; }
};
}  // namespace

std::unique_ptr<Drucker> KeinDrucker() { return std::make_unique<Keiner>(); }

Papierseite FuerPapier(const Bild& bild, int breite) {
  Papierseite seite;
  seite.breite = breite;
  seite.hoehe = (breite * 3 + 2) / 4;
  seite.pixel.resize(static_cast<std::size_t>(seite.breite) * static_cast<std::size_t>(seite.hoehe));
  const Rgb hintergrund = bild.palette[0];
  for (int y = 0; y < seite.hoehe; ++y) {
    const int quelle_y = y * BILD_HOEHE / seite.hoehe;
    for (int x = 0; x < seite.breite; ++x) {
      const Rgb f = bild.palette[bild.bei(x * BILD_BREITE / seite.breite, quelle_y)];
      const bool wie_hintergrund = f.r == hintergrund.r && f.g == hintergrund.g && f.b == hintergrund.b;
      seite.pixel[static_cast<std::size_t>(y) * static_cast<std::size_t>(seite.breite) + static_cast<std::size_t>(x)] =
          wie_hintergrund ? 0 : 1;
    }
  }
  return seite;
}

}  // namespace plattform
