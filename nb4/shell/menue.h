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

// A menu key, the object or view code I it sets, the view it opens (for E
// and P a function that runs the question and the view's repeat loop) and
// the view's name (in the page's tab and address). A key whose view is not
// there yet beeps like a key outside the menu.
using Ansicht = void (*)(Kontext&);
struct Menuepunkt {
  uint8_t taste;
  int16_t I;
  Ansicht ansicht;
  Folge folge;
  std::string_view name = {};
};

// Keys E and P: the questions asked before the ecliptic chart and the
// planetarium (precession for E, then the star density); E then shows the
// chart, P runs the planetarium until its option screen is left with M.
void GRAFIK_DER_EKLIPTIK(Kontext& k);
void PLANETARIUM(Kontext& k);

inline constexpr uint8_t ESC = 27;
inline constexpr std::array<Menuepunkt, 20> MENUE = {{
    {'1', 1, sheets::AUSGABE, Folge::Menue, "Sonne"},
    {'2', 2, sheets::AUSGABE, Folge::Menue, "Merkur"},
    {'3', 3, sheets::AUSGABE, Folge::Menue, "Venus"},
    {'4', 4, sheets::AUSGABE, Folge::Menue, "Mars"},
    {'5', 5, sheets::AUSGABE, Folge::Menue, "Jupiter"},
    {'6', 6, sheets::AUSGABE, Folge::Menue, "Saturn"},
    {'7', 7, sheets::AUSGABE, Folge::Menue, "Uranus"},
    {'8', 8, sheets::AUSGABE, Folge::Menue, "Neptun"},
    {'9', 9, sheets::AUSGABE, Folge::Menue, "Pluto"},
    {'M', 10, sheets::MOND_AUSGABE, Folge::Menue, "Mond"},
    {'A', 11, sheets::ALLE_ZEIGEN, Folge::Menue, "Sterne"},
    {'S', 12, views::PLANETEN_SYSTEM, Folge::Menue, "Planeten"},
    {'E', 13, GRAFIK_DER_EKLIPTIK, Folge::Menue, "Ekliptik"},
    {'P', 14, PLANETARIUM, Folge::Menue, "Planetarium"},
    {'K', -1, views::ASTRO_K, Folge::Menue, "Kalender"},
    {'J', -1, views::JU_MONDE, Folge::Menue, "Jupitermonde"},
    {'T', -1, THEORIE_WECHSELN, Folge::Menue, ""},
    {'N', -1, nullptr, Folge::Eingabe, ""},
    {'Q', -1, nullptr, Folge::Ende, ""},
    {ESC, -1, nullptr, Folge::Ende, ""},
}};

// The menu's entry of the view called `name` (ignoring case), or none.
const Menuepunkt* AnsichtNamens(std::string_view name);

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
