#include "platform/textdatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "platform/cp437.h"

namespace plattform {

namespace {
constexpr int STRG_Z = 0x1A;
constexpr int CR = '\r', LF = '\n';
constexpr std::size_t PUFFER = std::size_t{64} * 1024;
constexpr std::string_view BOM = "\xEF\xBB\xBF";  // U+FEFF in UTF-8
constexpr std::size_t UTF8_LAENGSTES = 4;         // bytes of one character

// Where the line in `text` ends (CR, LF or Ctrl-Z), its size when it goes on.
std::size_t ZeilenEnde(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] != CR && text[i] != LF && text[i] != STRG_Z) ++i;
  return i;
}

}  // namespace

TextDatei::TextDatei(std::string_view inhalt, LeseGrenzen grenzen) : ende_(false), grenzen_(grenzen), puffer_(inhalt) {}

TextDatei::~TextDatei() { Schliessen(); }

bool TextDatei::Oeffnen(const std::string& pfad, LeseGrenzen grenzen) { return Oeffne(pfad, grenzen, true); }

bool TextDatei::OeffnenAuchStrom(const std::string& pfad, LeseGrenzen grenzen) { return Oeffne(pfad, grenzen, false); }

bool TextDatei::Oeffne(const std::string& pfad, LeseGrenzen grenzen, bool nur_regulaer) {
  Schliessen();
  // O_NONBLOCK: opening a FIFO without a writer must not wait; O_NOCTTY: a
  // terminal named as the file does not become the program's.
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | (nur_regulaer ? O_NONBLOCK : 0));
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || (nur_regulaer && !S_ISREG(info.st_mode)) || S_ISDIR(info.st_mode)) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  ende_ = false;
  abgeschnitten_ = false;
  grenzen_ = grenzen;
  return true;
}

int TextDatei::Vorschau() {
  if (ende_) return -1;
  if (stelle_ == puffer_.size()) {
    if (fd_ < 0) return -1;
    puffer_.resize(PUFFER);
    ssize_t n;
    do n = ::read(fd_, puffer_.data(), PUFFER);
    while (n < 0 && errno == EINTR);
    puffer_.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    stelle_ = 0;
    if (n <= 0) return -1;  // the end, or a read error: the rest counts as missing
  }
  if (gelesen_ >= grenzen_.hoechstens_bytes) {  // the file goes on past the limit
    abgeschnitten_ = true;
    return -1;
  }
  return static_cast<unsigned char>(puffer_[stelle_]);
}

int TextDatei::NaechstesByte() {
  const int byte = Vorschau();
  if (byte < 0 || byte == STRG_Z) {
    ende_ = true;
    return -1;
  }
  ++stelle_;
  ++gelesen_;
  return byte;
}

std::string TextDatei::ZeileLesen(std::size_t hoechstens) {
  const std::size_t laenge = std::min(hoechstens, grenzen_.zeilenlaenge);
  if (!grenzen_.utf8_erkennen) return Bytes(laenge);
  const bool am_anfang = gelesen_ == 0;
  // Room for `laenge` characters of up to four bytes, and the mark.
  std::string zeile = Bytes(laenge > UNBEGRENZT / 8 ? UNBEGRENZT : UTF8_LAENGSTES * laenge + BOM.size());
  if (am_anfang && zeile.starts_with(BOM)) zeile.erase(0, BOM.size());
  if (std::optional<std::string> umgesetzt = AlsUtf8NachCp437(zeile, laenge)) return *umgesetzt;
  zeile.resize(std::min(zeile.size(), laenge));
  return zeile;
}

std::string TextDatei::Bytes(std::size_t laenge) {
  std::string zeile;
  while (Vorschau() >= 0) {
    // The rest of the line in the buffer, within the byte limit, in one step.
    const std::string_view stueck = std::string_view(puffer_).substr(
        stelle_, std::min(puffer_.size() - stelle_, grenzen_.hoechstens_bytes - gelesen_));
    const std::size_t bis = ZeilenEnde(stueck);
    if (zeile.size() < laenge) zeile.append(stueck.substr(0, std::min(bis, laenge - zeile.size())));
    stelle_ += bis;
    gelesen_ += bis;
    if (bis == stueck.size()) continue;
    if (NaechstesByte() == CR && Vorschau() == LF) NaechstesByte();  // a Ctrl-Z ends the file
    return zeile;
  }
  ende_ = true;
  return zeile;
}

bool TextDatei::Ende() {
  if (!ende_ && Vorschau() < 0) ende_ = true;
  return ende_;
}

void TextDatei::Schliessen() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  ende_ = true;
  puffer_.clear();
  stelle_ = gelesen_ = 0;
}

}  // namespace plattform
