// Saving rectangles of the active page and putting them back.
#include <algorithm>
#include <cstdlib>

#include "platform/grafik.h"

namespace plattform {
namespace {

constexpr uint32_t KOPF = 4;  // width - 1 and height - 1, 16 bits each, low byte first

// COPY_PUT and unknown modes share the default, so an unknown mode simply copies. NOT_PUT masks
// the complement to four bits, as pixels are palette indices from 0 to 15: a source of 5 gives 10,
// not 250.
uint8_t Verknuepft(uint8_t ziel, uint8_t quelle, int art) {
  switch (art) {
    case XOR_PUT:
      return ziel ^ quelle;
    case OR_PUT:
      return ziel | quelle;
    case AND_PUT:
      return ziel & quelle;
    case NOT_PUT:
      return static_cast<uint8_t>(~quelle & 0x0F);
    default:
      return quelle;
  }
}

}  // namespace

// Both corners belong to the rectangle and may come in either order: (0, 0) to (9, 4) is 10 x 5
// pixels, so 54 bytes with the header.
uint32_t Grafik::ImageSize(int x1, int y1, int x2, int y2) const {
  return KOPF + static_cast<uint32_t>(std::abs(x2 - x1) + 1) * static_cast<uint32_t>(std::abs(y2 - y1) + 1);
}

void Grafik::GetImage(int x1, int y1, int x2, int y2, std::span<uint8_t> puffer) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // Checked before the first write, so a refused buffer keeps its contents.
  if (puffer.size() < ImageSize(x1, y1, x2, y2)) {
    ergebnis_ = grError;
    return;
  }
  const int breite = x2 - x1 + 1, hoehe = y2 - y1 + 1;
  puffer[0] = static_cast<uint8_t>((breite - 1) & 0xFF);
  puffer[1] = static_cast<uint8_t>((breite - 1) >> 8);
  puffer[2] = static_cast<uint8_t>((hoehe - 1) & 0xFF);
  puffer[3] = static_cast<uint8_t>((hoehe - 1) >> 8);
  // Row by row; pixels off the screen read as 0.
  uint8_t* ziel = puffer.data() + KOPF;
  // Clearing everything first lets the loop skip rows and columns off the screen.
  std::fill_n(ziel, static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe), 0);
  const uint8_t* seite = Seite(aktive_seite_);
  const int links = fenster_.x1 + x1, rechts = fenster_.x1 + x2;
  const int von = std::max(links, 0), bis = std::min(rechts, GetMaxX());
  for (int y = y1; y <= y2; ++y, ziel += breite) {
    const int ay = fenster_.y1 + y;
    if (ay < 0 || ay > GetMaxY() || von > bis) continue;
    // std::copy excludes its end, hence bis + 1. With links = -3 the copy starts at column 0 and
    // lands 3 bytes into the row.
    std::copy(seite + PixelStelle(von, ay), seite + PixelStelle(bis + 1, ay), ziel + (von - links));
  }
}

void Grafik::PutImage(int x, int y, std::span<const uint8_t> puffer, int art) {
  if (puffer.size() < KOPF) {
    ergebnis_ = grError;
    return;
  }
  // The shift binds tighter than the OR, so header bytes 9, 0 give a width of 10.
  const int breite = (puffer[0] | puffer[1] << 8) + 1, hoehe = (puffer[2] | puffer[3] << 8) + 1;
  if (puffer.size() < KOPF + static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe)) {
    ergebnis_ = grError;
    return;
  }
  const uint8_t* quelle = puffer.data() + KOPF;
  uint8_t* seite = Seite(aktive_seite_);
  // Row by row, cut to the clipping window.
  const int links = fenster_.x1 + x;
  // If the image lies wholly beside the clip, von exceeds bis and each row is skipped.
  const int von = std::max(links, clip_.x1), bis = std::min(links + breite - 1, clip_.x2);
  // The source moves on by a full row even for skipped rows, which keeps image and screen rows in
  // step.
  for (int zeile = 0; zeile < hoehe; ++zeile, quelle += breite) {
    const int ay = fenster_.y1 + y + zeile;
    if (ay < clip_.y1 || ay > clip_.y2 || von > bis) continue;
    uint8_t* ziel = seite + PixelStelle(0, ay);
    if (art == COPY_PUT) {
      std::copy(quelle + (von - links), quelle + (bis - links) + 1, ziel + von);
      continue;
    }
    for (int ax = von; ax <= bis; ++ax) ziel[ax] = Verknuepft(ziel[ax], quelle[ax - links], art);
  }
}

}  // namespace plattform
