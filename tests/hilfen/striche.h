#pragma once
// The strokes of a box-drawing character: how many lines leave its cell at
// each edge, counted on its pixels (a glyph of the font or a cell of a
// picture), and what each character's name says they are.
#include <string_view>

namespace striche {

// 0 no line, 1 a single, 2 a double line.
struct Arme {
  int links = 0, rechts = 0, oben = 0, unten = 0;
  bool operator==(const Arme&) const = default;
};

// The runs of set pixels along each edge of a cell 8 pixels wide and `hoehe`
// high; `gesetzt(x, y)` tells a pixel of the cell.
template <typename Gesetzt>
Arme ArmeAnDenKanten(const Gesetzt& gesetzt, int hoehe) {
  const auto laeufe = [](const auto& punkt, int anzahl) {
    int n = 0;
    bool vorher = false;
    for (int i = 0; i < anzahl; ++i) {
      const bool jetzt = punkt(i);
      if (jetzt && !vorher) ++n;
      vorher = jetzt;
    }
    return n;
  };
  return {laeufe([&](int y) { return gesetzt(0, y); }, hoehe), laeufe([&](int y) { return gesetzt(7, y); }, hoehe),
          laeufe([&](int x) { return gesetzt(x, 0); }, 8), laeufe([&](int x) { return gesetzt(x, hoehe - 1); }, 8)};
}

struct Rahmenzeichen {
  std::string_view zeichen;  // UTF-8
  Arme arme;
};

// Every box-drawing character of code page 437 by its name: "DOWN SINGLE AND
// LEFT DOUBLE" is a double line to the left and a single one down.
// clang-format off
inline constexpr Rahmenzeichen RAHMENZEICHEN[] = {
    {"│", {0, 0, 1, 1}}, {"┤", {1, 0, 1, 1}}, {"╡", {2, 0, 1, 1}}, {"╢", {1, 0, 2, 2}}, {"╖", {1, 0, 0, 2}},
    {"╕", {2, 0, 0, 1}}, {"╣", {2, 0, 2, 2}}, {"║", {0, 0, 2, 2}}, {"╗", {2, 0, 0, 2}}, {"╝", {2, 0, 2, 0}},
    {"╜", {1, 0, 2, 0}}, {"╛", {2, 0, 1, 0}}, {"┐", {1, 0, 0, 1}}, {"└", {0, 1, 1, 0}}, {"┴", {1, 1, 1, 0}},
    {"┬", {1, 1, 0, 1}}, {"├", {0, 1, 1, 1}}, {"─", {1, 1, 0, 0}}, {"┼", {1, 1, 1, 1}}, {"╞", {0, 2, 1, 1}},
    {"╟", {0, 1, 2, 2}}, {"╚", {0, 2, 2, 0}}, {"╔", {0, 2, 0, 2}}, {"╩", {2, 2, 2, 0}}, {"╦", {2, 2, 0, 2}},
    {"╠", {0, 2, 2, 2}}, {"═", {2, 2, 0, 0}}, {"╬", {2, 2, 2, 2}}, {"╧", {2, 2, 1, 0}}, {"╨", {1, 1, 2, 0}},
    {"╤", {2, 2, 0, 1}}, {"╥", {1, 1, 0, 2}}, {"╙", {0, 1, 2, 0}}, {"╘", {0, 2, 1, 0}}, {"╒", {0, 2, 0, 1}},
    {"╓", {0, 1, 0, 2}}, {"╫", {1, 1, 2, 2}}, {"╪", {2, 2, 1, 1}}, {"┘", {1, 0, 1, 0}}, {"┌", {0, 1, 0, 1}},
};
// clang-format on

}  // namespace striche
