#pragma once
// The star catalogue STERNE.DAT and the star list built from it.
//
// The file: a header line, then one star per line in fixed columns: NAME 1-9,
// REKT 10-13, DEKL 14-18, MAGN 19-21, SIN 22-24, COS 25-27, REKT_NEU 28-30.
// The list WURZEL -> NAECHSTER ... holds the header node (no star) and the
// stars of lines 2 to 3344; every pass uses the first STERNE of them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "nb4/kontext_vorwaerts.h"
#include "platform/textdatei.h"

namespace nb4::grafik {

// Start-up: returns once "sterne.dat" can be opened as a regular file (a
// FIFO, a device or a folder counts as missing); until then the red
// screen asks for Return (try again) or "Q" (end the program, exit code 0).
void DATEI_TESTEN(Kontext& k);

// Reads the whole catalogue into the star list, the title screen still up.
// Any error leaves graphics, shows its message and ends the program.
void STERN_NAMEN_AUF_DIE_ZEIGER_LADEN(Kontext& k);

// The reading itself, from an open file or from the file's bytes.
void SterneLesen(Kontext& k, plattform::TextDatei& datei);
void SterneLesen(Kontext& k, std::string_view inhalt);

// Where the catalogue is looked for: "sterne.dat" in the current folder, any
// case, else in k.grafik.DATENORDNER; nothing when neither can be opened.
std::optional<std::string> SternDateiFinden(const Kontext& k);

// A numeric field of the catalogue: any leading blanks, an optional sign,
// then decimal digits or "$" and hexadecimal digits, and nothing after them.
// The value as a 16-bit integer (hexadecimal up to $FFFF as its bit pattern);
// nothing when the field does not convert.
std::optional<int16_t> ZahlDerSterndatei(std::string_view feld);

}  // namespace nb4::grafik
