#pragma once
// The two field editors. The caller writes the label, puts the cursor on the
// field's first column and sets UEBERGABE_ZAHL_STRING (the proposal) and
// EINGABE_KASTEN (the box); the editor returns only with a text that converts
// and leaves the cursor behind the field. Ranges are the caller's business.
#include <optional>
#include <string_view>

#include "common/zustand.h"
#include "platform/plattform.h"

namespace common {

// Digits, "-" and "." (a comma counts as a point) -> EINGABE_ZAHL, REAL_ZAHL
// (0 comes back as 0.000001).
void TEST_AUF_REAL(plattform::Plattform& p, Zustand& t);
// Digits and "-" -> EINGABE_ZAHL, INTEGER_ZAHL.
void TEST_AUF_INTEGER(plattform::Plattform& p, Zustand& t);

// A field whose first column is at (spalte, zeile), in the box `kasten`
// ("  [", the field's blanks, "]   "), proposing `vorschlag`; without a
// proposal the field proposes what the previous field left. Returns the value.
double ReellesFeld(plattform::Plattform& p, Zustand& t, int spalte, int zeile, std::string_view kasten,
                   std::optional<std::string_view> vorschlag = std::nullopt);
int16_t GanzesFeld(plattform::Plattform& p, Zustand& t, int spalte, int zeile, std::string_view kasten,
                   std::optional<std::string_view> vorschlag = std::nullopt);

}  // namespace common
