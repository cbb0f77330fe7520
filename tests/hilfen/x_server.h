#pragma once
// An X server of the test's own (Xvfb) without a window manager, and what it
// shows, read back through Xlib: the window tests see the picture as a
// person at that screen would.
#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace testhilfen {

// Started by the constructor, stopped by the destructor; meanwhile DISPLAY
// names it and SDL_VIDEODRIVER is x11 (their values from before come back).
class XServer {
 public:
  XServer(int breite, int hoehe);
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  const std::string& name() const { return name_; }  // ":N"; empty when it did not start

 private:
  pid_t pid_ = -1;
  std::string name_;
  std::vector<std::pair<std::string, std::string>> vorher_;
};

// The one window's real place and size on the screen, and the screen's
// pixels (0xRRGGBB, row by row).
struct Bildschirm {
  int x = 0, y = 0, breite = 0, hoehe = 0;
  int schirm_breite = 0, schirm_hoehe = 0;
  std::vector<unsigned long> pixel;
  unsigned long bei(int px, int py) const {
    return pixel[static_cast<std::size_t>(py) * static_cast<std::size_t>(schirm_breite) + static_cast<std::size_t>(px)];
  }
};

Bildschirm Aufnahme(const std::string& display);

}  // namespace testhilfen
