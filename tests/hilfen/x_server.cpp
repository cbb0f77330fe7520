#include "tests/hilfen/x_server.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace testhilfen {

namespace {

// Starts Xvfb on the first free display and returns its process (-1 when
// fork failed); `name` gets ":N" once the server has written its number.
pid_t XvfbStarten(int breite, int hoehe, std::string& name) {
  int rohr[2];
  if (pipe(rohr) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    close(rohr[0]);
    const std::string fd = std::to_string(rohr[1]);
    const std::string schirm = std::to_string(breite) + "x" + std::to_string(hoehe) + "x24";
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", schirm.c_str(), "-nolisten", "tcp", "-br",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(rohr[1]);
  char nummer[16]{};  // written once the server answers; nothing when it could not start
  if (read(rohr[0], nummer, sizeof nummer - 1) > 0) name = ":" + std::to_string(std::atoi(nummer));
  close(rohr[0]);
  return pid;
}

bool Antwortet(const std::string& name) {
  Display* d = XOpenDisplay(name.c_str());
  if (d) XCloseDisplay(d);
  return d != nullptr;
}

void Beenden(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

}  // namespace

// Another test run on the machine may take the same display number in the
// same moment; the loser ends at once, and a second try finds the next one.
XServer::XServer(int breite, int hoehe) {
  constexpr int VERSUCHE = 3;
  for (int versuch = 0; versuch < VERSUCHE && name_.empty(); ++versuch) {
    std::string name;
    const pid_t pid = XvfbStarten(breite, hoehe, name);
    if (!name.empty() && Antwortet(name)) {
      pid_ = pid;
      name_ = name;
    } else {
      Beenden(pid);
    }
  }
  for (const char* variable : {"DISPLAY", "SDL_VIDEODRIVER"})
    if (const char* wert = std::getenv(variable)) vorher_.emplace_back(variable, wert);
  setenv("DISPLAY", name_.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
}

XServer::~XServer() {
  unsetenv("DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  for (const auto& [variable, wert] : vorher_) setenv(variable.c_str(), wert.c_str(), 1);
  Beenden(pid_);
}

Bildschirm Aufnahme(const std::string& display) {
  Bildschirm b;
  Display* d = XOpenDisplay(display.c_str());
  if (!d) return b;
  const Window wurzel = DefaultRootWindow(d);
  Window eltern = 0, oben = 0, *kinder = nullptr;
  unsigned int anzahl = 0;
  XQueryTree(d, wurzel, &oben, &eltern, &kinder, &anzahl);
  for (unsigned int i = 0; i < anzahl; ++i) {
    XWindowAttributes a;
    if (XGetWindowAttributes(d, kinder[i], &a) && a.map_state == IsViewable && a.c_class == InputOutput) {
      b.x = a.x;
      b.y = a.y;
      b.breite = a.width;
      b.hoehe = a.height;
    }
  }
  if (kinder) XFree(kinder);
  b.schirm_breite = DisplayWidth(d, DefaultScreen(d));
  b.schirm_hoehe = DisplayHeight(d, DefaultScreen(d));
  XImage* bild = XGetImage(d, wurzel, 0, 0, static_cast<unsigned>(b.schirm_breite),
                           static_cast<unsigned>(b.schirm_hoehe), AllPlanes, ZPixmap);
  for (int py = 0; bild && py < b.schirm_hoehe; ++py)
    for (int px = 0; px < b.schirm_breite; ++px) b.pixel.push_back(XGetPixel(bild, px, py) & 0xFFFFFF);
  if (bild) XDestroyImage(bild);
  XCloseDisplay(d);
  return b;
}

}  // namespace testhilfen
