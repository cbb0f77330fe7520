#pragma once
// The switch between the text console and the graphics screen, and the
// start-up settings of the console.
#include <string_view>

#include "nb4/kontext_vorwaerts.h"

namespace nb4::grafik {

// Graphics on: page 0 shown and active, cleared in HINTERGRUNDFARBE; sets
// MO, FEHLERCODE (0 when the start worked), B_F and GRAPHIK_AN.
void GRAPHIK_EIN(Kontext& k);
// Back to the text console (a fresh screen); harmless when graphics is off.
void GRAPHIK_AUS(Kontext& k);

// Start-up: cursor off, no type-ahead, no Ctrl-Break check, the background
// colour from the configuration's MONITOR entry ("Color" blue, "Mono " black),
// STERNE for the whole catalogue.
void INITIALISIERUNG(Kontext& k, std::string_view MONITOR);

}  // namespace nb4::grafik
