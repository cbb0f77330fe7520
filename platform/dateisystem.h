#pragma once
// Writing files: the few operations the setup program and the prints need to
// make a file so that a break, a kill or a power loss leaves either nothing
// or the complete file, and to replace one so that the old one stays until
// the new one is complete. Every operation can be replaced, so that tests can
// let one fail.
#include <string>
#include <string_view>

namespace plattform {

class Dateisystem {
 public:
  virtual ~Dateisystem() = default;

  // Creates `pfad` anew for writing: a file left there before (a regular file,
  // a FIFO, a link) is removed first, never followed; -1 when that fails.
  virtual int Anlegen(const std::string& pfad);
  // A new file in the folder `ordner` ("" the working folder) without a name
  // (O_TMPFILE): it is gone with the process unless Benennen gives it one;
  // -1 where the file system cannot make such a file.
  virtual int AnlegenOhneNamen(const std::string& ordner);
  // Removes a file left at `pfad` (never following a link); true when the
  // name is free then (false for a folder there, or a folder not writable).
  virtual bool NameFreimachen(const std::string& pfad);
  // Gives the file of AnlegenOhneNamen the name `pfad` in its folder; false
  // when that fails, with errno EEXIST when a file already has the name
  // (it is never replaced).
  virtual bool Benennen(int datei, const std::string& pfad);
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
