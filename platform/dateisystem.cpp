/*
 * Wraps the POSIX calls for writing a file under a temporary name, or none, and publishing it once
 * complete. Descriptors pass through as plain ints that the caller must close; failure is -1 or
 * false.
 */
#include "platform/dateisystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

namespace plattform {

int Dateisystem::Anlegen(const std::string& pfad) {
  ::unlink(pfad.c_str());  // fails for a folder, which O_EXCL then refuses
  return ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

// Without O_EXCL the nameless file may still be linked later, which Benennen relies on.
int Dateisystem::AnlegenOhneNamen(const std::string& ordner) {
  return ::open(ordner.empty() ? "." : ordner.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
}

bool Dateisystem::NameFreimachen(const std::string& pfad) {
  ::unlink(pfad.c_str());
  struct stat info {};
  // Asks for the result instead of trusting unlink, which also fails when the name was already
  // free; lstat sees a dangling link too.
  return ::lstat(pfad.c_str(), &info) != 0 && errno == ENOENT;
}

bool Dateisystem::Benennen(int datei, const std::string& pfad) {
  // Through /proc any process may link its file; AT_EMPTY_PATH needs a privilege.
  const std::string selbst = "/proc/self/fd/" + std::to_string(datei);
  if (::linkat(AT_FDCWD, selbst.c_str(), AT_FDCWD, pfad.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
  // linkat never replaces an existing name, so the second way would fail as well.
  if (errno == EEXIST) return false;
  return ::linkat(datei, "", AT_FDCWD, pfad.c_str(), AT_EMPTY_PATH) == 0;
}

bool Dateisystem::Schreiben(int datei, std::string_view bytes) {
  // write may take only part: 4 of 10 bytes leave 6 for the next round.
  while (!bytes.empty()) {
    const ssize_t n = ::write(datei, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool Dateisystem::Sichern(int datei) { return ::fsync(datei) == 0; }

bool Dateisystem::Schliessen(int datei) { return ::close(datei) == 0; }

bool Dateisystem::Umbenennen(const std::string& von, const std::string& nach) {
  return std::rename(von.c_str(), nach.c_str()) == 0;
}

bool Dateisystem::OrdnerSichern(const std::string& pfad) {
  std::string ordner = std::filesystem::path(pfad).parent_path().string();
  if (ordner.empty()) ordner = ".";
  const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // errno is read here because close could overwrite it.
  const bool gesichert = ::fsync(fd) == 0 || errno == EINVAL;  // EINVAL: not for folders here
  ::close(fd);
  return gesichert;
}

void Dateisystem::Entfernen(const std::string& pfad) { ::unlink(pfad.c_str()); }

}  // namespace plattform
