/*
 * Supplies a constant table of star names, designations and coordinates, all kept as text, with no
 * logic of its own. The views point at string literals, which live as long as the program, so
 * copying an entry is cheap and needs no owner. A star's number follows from its place alone:
 * inserting or removing an entry shifts the numbers of those after it, and the count in the
 * table's type has to match.
 */
#pragma once
// The 52 bright stars of the star list, with their positions of about 1950
// in the hh.mm / dd.mm forms (the declination with a minus sign or a blank).
// Texts are UTF-8; names and designations are shown padded to 13 characters.
#include <array>
#include <string_view>

#include "platform/tabelle.h"

namespace nb4::sheets {

// The coordinates are sexagesimal text, not decimal fractions, and have to be split at the point
// before any calculation.
struct AusgewaehlterStern {
  std::string_view name;
  // Greek letters take two bytes in UTF-8, so size() is not the width on screen: "α Schiffskiel"
  // fills 13 columns with 14 bytes. Padding has to count characters.
  std::string_view bezeichnung;    // Bayer letter and constellation, or a description
  // "05.52" means 5 h 52 min, which is 5 + 52/60 = 5.867 hours.
  std::string_view rektaszension;  // hh.mm
  // The first character is the sign column, and it applies to degrees and minutes together:
  // "-08.26" is -(8 + 26/60) = -8.433 degrees. In "-00.34" the degree part is zero, so the sign
  // must be taken from the character, not from the number. "  3.54" has a blank in place of the
  // leading zero.
  std::string_view deklination;    // dd.mm
};

// Entry n - 1 is star number n.
inline constexpr plattform::Tabelle<AusgewaehlterStern, 52> STERN_LISTE = {{{
    {"Acrux", "K. d. Suedens", "12.23", "-62.49"},
    {"Acubens", "α Krebs", "08.58", " 11.51"},
    {"Albireo", "ß Schwan", "19.29", " 27.51"},
    {"Alderamin", "α Cepheus", "21.17", " 62.22"},
    {"Aldebaran", "α Stier", "04.33", " 16.25"},
    {"Alphard", "α Hydra", "09.25", "-08.26"},
    {"Algol", "ß Perseus", "03.05", " 40.46"},
    {"Alhena", "Γ Gemini", "06.35", " 16.27"},
    {"Algenib", "α Perseus", "00.11", " 14.54"},
    {"Alrisha", "α Fische", "01.59", " 02.31"},
    {"Altair", "α Adler", "19.50", " 08.52"},
    {"Antares", "α Skorpion", "16.26", "-26.19"},
    {"Arktur", "α Bootes", "14.13", " 19.26"},
    {"Arneb", "α Hase", "05.31", "-17.51"},
    {"Benetnash", "Eta Gr.Baer", "13.46", " 49.34"},
    {"Betelgeuse", "α Orion", "05.52", " 07.24"},
    {"Canopus", "α Schiffskiel", "06.21", "-52.40"},
    {"Capella", "α Fuhrmann", "05.13", " 45.57"},
    {"Castor", "α Gemini", "07.31", " 32.00"},
    {"Cor Caroli", "α Jagdhunde", "12.54", " 38.35"},
    {"Deneb Cygni", "α Schwan", "20.40", " 45.06"},
    {"Denebola", "ß Loewe", "11.47", " 14.51"},
    {"Dubhe", "α Gr. Wagen", "11.01", " 62.01"},
    {"Formalhaut", "α Suedl.Fisch", "22.58", "-29.37"},
    {"Gemma", "αNoerdl.Krone", "15.33", " 26.53"},
    {"Gredi", "α Steinbock", "20.15", "-12.42"},
    {"Hamal", "α Widder", "02.04", " 23.14"},
    {"Kochab", "ß Kl. Wagen", "14.51", " 74.22"},
    {"M 45", "= Plejaden", "03.45", " 24.00"},
    {"Markab", "α Pegasus", "23.02", " 14.56"},
    {"Menkar", "α Walfisch", "03.00", "  3.54"},
    {"Mirach", "ß Andromeda", "01.07", " 35.21"},
    {"Nunki", "σ Schuetze", "18.52", "-26.21"},
    {"Polaris", "α Kl. Wagen", "01.49", " 89.02"},
    {"Pollux", "ß Gemini", "07.42", " 28.09"},
    {"Proccyon", "α Kl. Hund", "07.37", " 05.21"},
    {"Ras Algethi", "α Herkules", "17.12", " 14.27"},
    {"Ras Alhague", "α Schlangentr", "17.33", " 12.36"},
    {"Regulus", "α Loewe", "10.06", " 12.21"},
    {"Rigel", "ß Orion", "05.12", "-08.15"},
    {"Sadalmelek", "α Wassermann", "22.03", "-00.34"},
    {"Schedir", "α Cassiopeia", "00.38", " 56.16"},
    {"Sham", "α Pfeil", "19.40", " 18.01"},
    {"Sirius", "α Gr. Hund", "06.43", "-16.39"},
    {"Sirrah", "α Andromeda", "00.06", " 28.49"},
    {"Spica", "α Jungfrau", "13.23", "-10.54"},
    {"Svalocin", "α Delphin", "20.37", " 15.44"},
    {"Thuban", "α Drache", "14.03", " 64.37"},
    {"Toliman", "α Centauri", "14.36", "-60.38"},
    {"Unuc Elhaia", "α Schlange", "15.44", " 06.26"},
    {"Wega", "α Leier", "18.35", " 38.44"},
    {"Zuben Elgenub", "α Waage", "14.48", "-15.50"},
}}};

}  // namespace nb4::sheets
