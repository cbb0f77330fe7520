#pragma once
// Text files read line by line as raw bytes (code page 437), the way the
// program's Pascal ancestors read them: a line ends at LF, a CR before it is
// dropped, and a Ctrl-Z ends a DOS file.
#include <cstddef>
#include <fstream>
#include <string>

namespace plattform {

class TextDatei {
 public:
  // Opens `pfad` for reading; false (and nothing open) when that fails.
  bool Oeffnen(const std::string& pfad);
  bool Offen() const { return datei_.is_open(); }
  // The next line, at most its first `hoechstens` bytes; the rest of the line
  // is skipped. Past the end of the file every line is empty.
  std::string ZeileLesen(std::size_t hoechstens = std::string::npos);
  void Schliessen();

 private:
  std::ifstream datei_;
  bool ende_ = false;  // Ctrl-Z or the end of the file was reached
};

}  // namespace plattform
