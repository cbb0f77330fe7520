#pragma once
// Writing files: the few operations the setup program needs to replace a file
// so that a break or a power loss leaves either the old or the complete new
// one. Every operation can be replaced, so that tests can let one fail.
#include <string>
#include <string_view>

namespace plattform {

class Dateisystem {
 public:
  virtual ~Dateisystem() = default;

  // Creates `pfad` anew for writing: a file left there before (a regular file,
  // a FIFO, a link) is removed first, never followed; -1 when that fails.
  virtual int Anlegen(const std::string& pfad);
  // All of `bytes`; false on a short or failed write.
  virtual bool Schreiben(int datei, std::string_view bytes);
  // Waits until what was written is on the disk (fsync); false when that fails.
  virtual bool Sichern(int datei);
  virtual bool Schliessen(int datei);
  // Moves `von` over `nach` in one step; false when that fails.
  virtual bool Umbenennen(const std::string& von, const std::string& nach);
  // Makes the names in the folder of `pfad` durable (fsync of the folder);
  // true also where the file system cannot do that for a folder.
  virtual bool OrdnerSichern(const std::string& pfad);
  // Removes the file `pfad` (a folder stays).
  virtual void Entfernen(const std::string& pfad);
};

}  // namespace plattform
