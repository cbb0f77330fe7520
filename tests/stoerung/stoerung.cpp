// A fault for the programs under test, preloaded (LD_PRELOAD): write, fsync,
// close, rename and linkat on the entries of one folder are counted, and the
// call with a chosen number fails with a chosen errno, or the process is
// killed (SIGKILL) just before it. Set by the environment:
//   NB_STOERUNG_ORDNER     the folder whose entries count (the folder itself too)
//   NB_STOERUNG_AUFRUF     only calls of this function count ("rename"; none: all five)
//   NB_STOERUNG_NUMMER     the number of the call hit, from 1 (none: only counted)
//   NB_STOERUNG_ART        "fehler" (the default) or "kill"
//   NB_STOERUNG_ERRNO      the errno of the failing call (EIO when not given)
//   NB_STOERUNG_PROTOKOLL  a file that gets the name of every counted call, a line each
// Standard input, output and error never count.
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace {

struct Einstellung {
  std::string gegeben;  // as NB_STOERUNG_ORDNER names it
  std::string ordner;   // resolved once it exists; empty: nothing counts yet
  std::string aufruf;   // the one function that counts; empty: all
  long nummer = 0;
  bool toeten = false;
  int fehler = EIO;
  int protokoll = -1;
  long gezaehlt = 0;
};

template <typename F>
F Echt(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

using Schreiben = ssize_t (*)(int, const void*, size_t);

Einstellung& E() {
  static Einstellung e = [] {
    Einstellung neu;
    if (const char* o = getenv("NB_STOERUNG_ORDNER")) neu.gegeben = o;
    if (const char* a = getenv("NB_STOERUNG_AUFRUF")) neu.aufruf = a;
    if (const char* n = getenv("NB_STOERUNG_NUMMER")) neu.nummer = strtol(n, nullptr, 10);
    if (const char* a = getenv("NB_STOERUNG_ART")) neu.toeten = strcmp(a, "kill") == 0;
    if (const char* f = getenv("NB_STOERUNG_ERRNO")) neu.fehler = static_cast<int>(strtol(f, nullptr, 10));
    if (const char* p = getenv("NB_STOERUNG_PROTOKOLL"))
      neu.protokoll = open(p, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    return neu;
  }();
  // The folder may be made only by the program (the print folder).
  char aufgeloest[PATH_MAX];
  if (e.ordner.empty() && !e.gegeben.empty() && realpath(e.gegeben.c_str(), aufgeloest)) e.ordner = aufgeloest;
  return e;
}

std::string Elternordner(const std::string& pfad) {
  const std::size_t schraeg = pfad.find_last_of('/');
  if (schraeg == std::string::npos) return ".";
  return schraeg == 0 ? "/" : pfad.substr(0, schraeg);
}

// The path `pfad` relative to the folder `ordner_fd` (AT_FDCWD: the working
// folder) is the watched folder or one of its entries.
bool ImOrdner(int ordner_fd, const char* pfad) {
  const Einstellung& e = E();
  if (e.ordner.empty() || !pfad) return false;
  std::string voll = pfad;
  if (voll.empty() || voll[0] != '/') {
    char basis[PATH_MAX];
    if (ordner_fd == AT_FDCWD) {
      if (!getcwd(basis, sizeof basis)) return false;
    } else {
      const std::string link = "/proc/self/fd/" + std::to_string(ordner_fd);
      const ssize_t n = readlink(link.c_str(), basis, sizeof basis - 1);
      if (n < 0) return false;
      basis[n] = 0;
    }
    voll = std::string(basis) + "/" + voll;
  }
  char aufgeloest[PATH_MAX];
  if (realpath(voll.c_str(), aufgeloest) && e.ordner == aufgeloest) return true;
  return realpath(Elternordner(voll).c_str(), aufgeloest) && e.ordner == aufgeloest;
}

// The open file `fd` is the watched folder or an entry of it (also one
// without a name: "/ordner/#123 (deleted)").
bool DateiImOrdner(int fd) {
  const Einstellung& e = E();
  if (e.ordner.empty() || fd <= STDERR_FILENO || fd == e.protokoll) return false;
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  char ziel[PATH_MAX];
  const ssize_t n = readlink(link.c_str(), ziel, sizeof ziel - 1);
  if (n <= 0) return false;
  ziel[n] = 0;
  const std::string pfad = ziel;
  return pfad == e.ordner || Elternordner(pfad) == e.ordner;
}

// Counts the call `name`; true when it is to fail (errno set). A kill does
// not return.
bool Getroffen(const char* name) {
  Einstellung& e = E();
  if (!e.aufruf.empty() && e.aufruf != name) return false;
  const int gesichert = errno;
  if (e.protokoll >= 0) {
    const std::string zeile = std::string(name) + "\n";
    static const Schreiben schreiben = Echt<Schreiben>("write");
    if (schreiben(e.protokoll, zeile.data(), zeile.size()) < 0) e.protokoll = -1;
  }
  errno = gesichert;
  if (++e.gezaehlt != e.nummer) return false;
  if (e.toeten) kill(getpid(), SIGKILL);
  errno = e.fehler;
  return true;
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* daten, size_t laenge) {
  static const Schreiben echt = Echt<Schreiben>("write");
  if (DateiImOrdner(fd) && Getroffen("write")) return -1;
  return echt(fd, daten, laenge);
}

int fsync(int fd) {
  static const auto echt = Echt<int (*)(int)>("fsync");
  if (DateiImOrdner(fd) && Getroffen("fsync")) return -1;
  return echt(fd);
}

// The descriptor is released even when the close reports an error, as
// Linux does.
int close(int fd) {
  static const auto echt = Echt<int (*)(int)>("close");
  if (DateiImOrdner(fd) && Getroffen("close")) {
    const int fehler = errno;
    echt(fd);
    errno = fehler;
    return -1;
  }
  return echt(fd);
}

int rename(const char* von, const char* nach) {
  static const auto echt = Echt<int (*)(const char*, const char*)>("rename");
  if ((ImOrdner(AT_FDCWD, von) || ImOrdner(AT_FDCWD, nach)) && Getroffen("rename")) return -1;
  return echt(von, nach);
}

int linkat(int von_fd, const char* von, int nach_fd, const char* nach, int flags) {
  static const auto echt = Echt<int (*)(int, const char*, int, const char*, int)>("linkat");
  if (ImOrdner(nach_fd, nach) && Getroffen("linkat")) return -1;
  return echt(von_fd, von, nach_fd, nach, flags);
}

}  // extern "C"
