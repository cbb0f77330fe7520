#pragma once
// The list of two pages to pick an entry from by its number (the places of
// the input dialog, the selected stars): page 1 shows the first entries and
// offers 99 for page 2, both pages offer 0 for typing one's own values.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/zustand.h"
#include "platform/plattform.h"

namespace common {

// Where a page writes its hints and asks for the number.
struct Auswahlseite {
  int spalte;                                                // hints and question
  int hinweis_zeile;                                         // the first hint: "0" (page 1: and "99" below it)
  int frage_zeile;                                           // "Bitte wählen Sie !" and the number field
  std::optional<std::string_view> vorschlag = std::nullopt;  // without one: what the previous field left
};

struct Auswahlliste {
  int auf_seite_1;  // entries 1 to auf_seite_1 on page 1, the rest on page 2
  int anzahl;
  int spalte, zeile;  // the first entry; down to row 22, then on in column 43
  Auswahlseite seite_1, seite_2;
  std::function<void()> kopf;               // after the frame: what a page shows around the entries
  std::function<std::string(int)> eintrag;  // entry n behind its two-digit number
};

// Shows page 1 (and page 2 on 99) and returns the number chosen: 1 to
// anzahl, or 0 for one's own values.
int16_t AusListeWaehlen(plattform::Plattform& p, Zustand& t, const Auswahlliste& liste);

}  // namespace common
