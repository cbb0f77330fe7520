#pragma once
// Pieces the three data sheets share: the split of a declination into
// degrees and minutes with its sign, the coordinate lines, the rows of
// values, the standard colours and the question "Zeigen ...?".
#include <span>
#include <string_view>

#include "nb4/kontext_vorwaerts.h"
#include "platform/konsole.h"

namespace nb4::sheets {

// A declination in decimal degrees as whole degrees (truncated toward zero)
// and 60 x the absolute fraction; `suedlich` keeps the sign for declinations
// between 0 and -1 degree, whose degree part is 0.
struct GradUndMinuten {
  double grad;
  double minuten;
  bool suedlich;
};
GradUndMinuten DeklinationZerlegen(double deklination);

// The degree part right-aligned in 3 columns; a southern declination above
// -1 degree shows " -0".
void GradSchreiben(plattform::Konsole& text, double grad, bool suedlich);

// The two coordinate lines of a sheet, black on white: right ascension in
// hours and minutes, below it the declination in degrees and minutes.
// Minutes that round to 60 carry into the hours or degrees.
struct Koordinatenzeilen {
  int spalte, zeile;               // of the right-ascension line
  std::string_view rektaszension;  // labels, UTF-8
  std::string_view deklination;
  int dezimalen;                 // of both minute values
  std::string_view bogenminute;  // text behind the declination minutes
};
void KoordinatenSchreiben(plattform::Konsole& text, const Koordinatenzeilen& z, double stunden, double minuten,
                          GradUndMinuten dekl);
// The same lines to the exact theory's precision, in the same place: right
// ascension (decimal hours) to a tenth of a second of time, declination
// (decimal degrees) to the arc second.
void GenaueKoordinatenSchreiben(plattform::Konsole& text, const Koordinatenzeilen& z, double rekt_stunden,
                                double dekl_grad);

// One labelled value per row: label, the value (width, decimals), unit.
struct Datenzeile {
  int zeile;
  std::string_view bezeichnung;  // UTF-8
  int breite, dezimalen;
  std::string_view einheit;
};
void DatenzeilenSchreiben(plattform::Konsole& text, int spalte, std::span<const Datenzeile> zeilen,
                          std::span<const double> werte);

// Colour `vorn` on background `hinten`.
void Farbe(plattform::Konsole& text, int vorn, int hinten);
// TEXTFARBE := 14, colour 14 on HINTERGRUNDFARBE.
void Normalfarbe(Kontext& k);

// "Zeigen ...?   J/N  " at column 10, row 23; keys until J or N (Esc counts
// as N, every other key beeps). True for J.
bool ZeigenFrage(Kontext& k);

}  // namespace nb4::sheets
