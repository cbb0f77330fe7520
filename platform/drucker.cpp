#include "platform/drucker.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/png.h"

namespace plattform {
namespace {

namespace fs = std::filesystem;

// More prints than this in one second are refused rather than counted on.
constexpr int MEISTE_IM_SELBEN_AUGENBLICK = 9999;

bool AllesSchreiben(int datei, const std::vector<uint8_t>& daten) {
  for (std::size_t geschrieben = 0; geschrieben < daten.size();) {
    const ssize_t n = write(datei, daten.data() + geschrieben, daten.size() - geschrieben);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    geschrieben += static_cast<std::size_t>(n);
  }
  return true;
}

enum class Umbenannt { Ja, Besetzt, Fehler };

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

  // The picture goes into a hidden temporary file first and gets its name
  // only when it is complete on the disk.
  bool Drucke(const Bild& bild, const Systemzeit& zeit) override {
    std::error_code fehler;
    fs::create_directories(ordner_, fehler);
    if (fehler) return false;
    fs::path vorlaeufig;
    const int datei = NeueDatei(vorlaeufig);
    if (datei < 0) return false;
    const bool geschrieben = AllesSchreiben(datei, PngDaten(bild)) && fsync(datei) == 0;
    if (close(datei) == 0 && geschrieben)
      for (int nummer = 1; nummer <= MEISTE_IM_SELBEN_AUGENBLICK; ++nummer) {
        const Umbenannt u = UmbenennenOhneUeberschreiben(vorlaeufig, ordner_ / DruckDateiName(zeit, nummer));
        if (u == Umbenannt::Ja) return true;
        if (u == Umbenannt::Fehler) break;
      }
    unlink(vorlaeufig.c_str());
    return false;
  }

 private:
  // A new hidden file in the folder, opened for writing; -1 when none can be made.
  int NeueDatei(fs::path& pfad) const {
    for (int versuch = 0; versuch < 100; ++versuch) {
      pfad = ordner_ / (".NB4-" + std::to_string(getpid()) + "-" + std::to_string(versuch) + ".tmp");
      const int datei = open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (datei >= 0 || errno != EEXIST) return datei;
    }
    return -1;
  }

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
