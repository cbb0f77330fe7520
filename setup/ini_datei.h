#pragma once
// NB4.INI as the setup program writes it: into a new file beside it, which
// replaces NB4.INI only once the user has confirmed the answers. A break of
// the program, or a file that cannot be written, leaves the old NB4.INI as it was.
#include <fstream>
#include <string>
#include <string_view>

namespace setup {

class IniDatei {
 public:
  // `ziel` is the file to replace in the end, `neu` the new file beside it.
  IniDatei(std::string ziel, std::string neu) : ziel_(std::move(ziel)), neu_(std::move(neu)) {}
  ~IniDatei();
  IniDatei(const IniDatei&) = delete;
  IniDatei& operator=(const IniDatei&) = delete;

  // Creates the new file anew (an earlier one is truncated); false when it cannot be created.
  bool Anlegen();
  // One line of cp437 text, ended with CR LF.
  void Zeile(std::string_view text);
  // Closes the new file and moves it over NB4.INI; false when a line could not
  // be written or the move failed (the old NB4.INI then stays).
  bool Uebernehmen();

 private:
  std::string ziel_, neu_;
  std::ofstream datei_;
  bool uebernommen_ = false;
};

}  // namespace setup
