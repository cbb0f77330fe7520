#pragma once
// A settings file as both programs write it (setup's NB4.INI, nb4's choice of
// theory): into a new file beside it, which replaces the old one only once the
// writer confirms and the new file is on the disk. A break of the program, a
// power loss, or a file that cannot be written, leaves the old file as it was. The new file has no
// name until then (where the file system allows), so a killed run leaves
// nothing behind.
#include <string>
#include <string_view>

#include "platform/dateisystem.h"

namespace common {

class IniDatei {
 public:
  // `ziel` is the file to replace in the end, `neu` the new file beside it.
  IniDatei(plattform::Dateisystem& dateien, std::string ziel, std::string neu)
      : dateien_(dateien), ziel_(std::move(ziel)), neu_(std::move(neu)) {}
  ~IniDatei();
  IniDatei(const IniDatei&) = delete;
  IniDatei& operator=(const IniDatei&) = delete;

  // Creates the new file anew, without a name or else as `neu` (one left by
  // an earlier run is replaced); false when it cannot be created.
  bool Anlegen();
  // One line of cp437 text, ended with CR LF.
  void Zeile(std::string_view text);
  // Puts the new file on the disk, names it `neu`, closes it and moves it
  // over `ziel`, then makes the move durable; false when a line could not be written or one of
  // these steps failed (before the move the old file then stays).
  bool Uebernehmen();

 private:
  void Schliessen();

  plattform::Dateisystem& dateien_;
  std::string ziel_, neu_;
  int datei_ = -1;
  bool benannt_ = false;  // the new file is `neu` already
  bool fehler_ = false;   // a line was not written
  bool uebernommen_ = false;
};

}  // namespace common
