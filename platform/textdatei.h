#pragma once
// Text files read line by line as raw bytes (code page 437), the one reader of
// NB4.INI, STERNE.DAT and the key files: a line ends at CR LF, at a lone LF or
// at a lone CR, and a Ctrl-Z ends a DOS file. Lines are taken up to a fixed
// length; the rest of a longer line is skipped without being kept.
#include <cstddef>
#include <string>
#include <string_view>

namespace plattform {

// The records of the data files are short strings; no line is kept longer.
inline constexpr std::size_t ZEILENLAENGE = 255;
inline constexpr std::size_t UNBEGRENZT = static_cast<std::size_t>(-1);
// The most of a large text file that is read (STERNE.DAT, a key file).
inline constexpr std::size_t GROSSE_TEXTDATEI = std::size_t{16} << 20;

// How far a file is read: lines up to `zeilenlaenge` characters, the file up
// to `hoechstens_bytes` (past it every line is empty, as past the end). With
// `utf8_erkennen` a file saved by a UTF-8 editor reads as the same cp437
// text: a byte-order mark at its start is skipped, and a line that is
// well-formed UTF-8 with characters beyond ASCII is converted (a character
// code page 437 lacks becomes '?'); every other line stays as its bytes.
struct LeseGrenzen {
  std::size_t zeilenlaenge = ZEILENLAENGE;
  std::size_t hoechstens_bytes = UNBEGRENZT;
  bool utf8_erkennen = false;
};

class TextDatei {
 public:
  TextDatei() = default;
  // The lines of `inhalt` (read from memory, no file).
  explicit TextDatei(std::string_view inhalt, LeseGrenzen grenzen = {});
  ~TextDatei();
  TextDatei(const TextDatei&) = delete;
  TextDatei& operator=(const TextDatei&) = delete;

  // Opens the regular file `pfad` for reading. Anything else (a FIFO, a
  // device, a folder) is not opened and never waited for: false, as for a
  // missing file.
  bool Oeffnen(const std::string& pfad, LeseGrenzen grenzen = {});
  // The same for a stream of the user's choice (a key file may be a pipe).
  bool OeffnenAuchStrom(const std::string& pfad, LeseGrenzen grenzen = {});
  // The next line, at most its first `hoechstens` bytes; the rest of the line
  // is skipped. Past the end of the file every line is empty.
  std::string ZeileLesen(std::size_t hoechstens = UNBEGRENZT);
  // True once the end of the file (or a Ctrl-Z, or the byte limit) is reached.
  bool Ende();
  // True when the byte limit stopped the reading while the file went on.
  bool Abgeschnitten() const { return abgeschnitten_; }
  void Schliessen();

 private:
  bool Oeffne(const std::string& pfad, LeseGrenzen grenzen, bool nur_regulaer);
  std::string Bytes(std::size_t laenge);  // the next line's first `laenge` bytes
  int NaechstesByte();                    // -1 at the end
  int Vorschau();                         // the next byte without taking it, -1 at the end

  int fd_ = -1;
  bool ende_ = true;  // Ctrl-Z, the byte limit or the end of the file was reached
  bool abgeschnitten_ = false;
  LeseGrenzen grenzen_;
  std::size_t gelesen_ = 0;  // bytes taken so far
  std::string puffer_;
  std::size_t stelle_ = 0;  // next byte in puffer_
};

}  // namespace plattform
