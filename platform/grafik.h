#pragma once
// The 640 x 350, 16-colour, two-page graphics screen with the operations the
// views use. Pure model: it draws into its pages and paints the visible page
// into a Bild on request.
#include <cstdint>

#include "platform/bild.h"

namespace plattform {

class Grafik {
 public:
  bool Aktiv() const { return aktiv_; }
  void InitGraph();
  void CloseGraph();
  int GetMaxX() const { return BILD_BREITE - 1; }
  int GetMaxY() const { return BILD_HOEHE - 1; }

  void Male(Bild& bild) const;

 private:
  bool aktiv_ = false;
};

}  // namespace plattform
