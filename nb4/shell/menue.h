#pragma once
// The main menu: its screen, the key loop with the table of views, the
// precession question of the ecliptic chart and the quit box.
#include <array>
#include <cstdint>
#include <string_view>

#include "nb4/kontext_vorwaerts.h"
#include "nb4/sheets/ausgabe.h"
#include "nb4/sheets/mond_ausgabe.h"
#include "nb4/sheets/sterne.h"
#include "nb4/shell/theorie_wahl.h"
#include "nb4/views/astro_kalender.h"
#include "nb4/views/jupiter_monde.h"
#include "nb4/views/planeten_system.h"
#include "platform/tabelle.h"

namespace nb4::shell {

// What follows a menu key: the menu again, the input dialog (N) or the quit box (Q, ESC).
enum class Folge { Menue, Eingabe, Ende };

// A menu key, the object or view code I it sets and the view it opens (for E
// and P a function that runs the question and the view's repeat loop). A key
// whose view is not there yet beeps like a key outside the menu.
using Ansicht = void (*)(Kontext&);
struct Menuepunkt {
  uint8_t taste;
  int16_t I;
  Ansicht ansicht;
  Folge folge;
};

// Keys E and P: the questions asked before the ecliptic chart and the
// planetarium (precession for E, then the star density); E then shows the
// chart, P runs the planetarium until its option screen is left with M.
void GRAFIK_DER_EKLIPTIK(Kontext& k);
void PLANETARIUM(Kontext& k);

inline constexpr uint8_t ESC = 27;
inline constexpr std::array<Menuepunkt, 20> MENUE = {{
    {'1', 1, sheets::AUSGABE, Folge::Menue},
    {'2', 2, sheets::AUSGABE, Folge::Menue},
    {'3', 3, sheets::AUSGABE, Folge::Menue},
    {'4', 4, sheets::AUSGABE, Folge::Menue},
    {'5', 5, sheets::AUSGABE, Folge::Menue},
    {'6', 6, sheets::AUSGABE, Folge::Menue},
    {'7', 7, sheets::AUSGABE, Folge::Menue},
    {'8', 8, sheets::AUSGABE, Folge::Menue},
    {'9', 9, sheets::AUSGABE, Folge::Menue},
    {'M', 10, sheets::MOND_AUSGABE, Folge::Menue},
    {'A', 11, sheets::ALLE_ZEIGEN, Folge::Menue},
    {'S', 12, views::PLANETEN_SYSTEM, Folge::Menue},
    {'E', 13, GRAFIK_DER_EKLIPTIK, Folge::Menue},
    {'P', 14, PLANETARIUM, Folge::Menue},
    {'K', -1, views::ASTRO_K, Folge::Menue},
    {'J', -1, views::JU_MONDE, Folge::Menue},
    {'T', -1, THEORIE_WECHSELN, Folge::Menue},
    {'N', -1, nullptr, Folge::Eingabe},
    {'Q', -1, nullptr, Folge::Ende},
    {ESC, -1, nullptr, Folge::Ende},
}};

// The inner loop: draws the menu (computing the bodies when BERECHNET is
// false), runs the views of the keys and returns at N, Q or ESC.
Folge Hauptmenue(Kontext& k);

// Key E, for years before 1900 or after 2100: "Praezession berücksichtigen"
// J/N; J sets PRAEZESSION_BERUECKSICHTIGEN.
void PraezessionsFrage(Kontext& k);

// The quit confirmation box over the menu; true when the answer is J.
void RAHMEN_ENDE(Kontext& k);
bool BeendenBestaetigt(Kontext& k);

}  // namespace nb4::shell
