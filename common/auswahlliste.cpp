/*
 * Draws a numbered list and asks until the number fits the page. Page 2 is drawn only after 99 on
 * page 1; any other accepted number returns at once. Both pages share one drawing and one asking
 * routine, and differ in their entries, hints and accepted range.
 */
#include "common/auswahlliste.h"

#include "common/felder.h"
#include "common/rahmen.h"
#include "common/text.h"
#include "platform/cp437.h"

namespace common {
namespace {

constexpr int16_t WEITERE_AUSWAHL = 99;  // page 1: go to page 2
constexpr int LETZTE_ZEILE = 22, RECHTE_SPALTE = 43;
// The box starts three columns before the field, at offset 20, and so overwrites the blanks that
// end the question.
constexpr int FELD_HINTER_FRAGE = 23;  // the number field's first column, from the question's

// The frame, the caller's additions and entries erste..letzte in two columns.
void SeiteZeichnen(plattform::Plattform& p, Zustand& t, const Auswahlliste& liste, int erste, int letzte) {
  RAHMEN_STERNE(p, t);
  if (liste.kopf) liste.kopf();
  int spalte = liste.spalte, zeile = liste.zeile;
  for (int n = erste; n <= letzte; ++n) {
    p.text.GotoXY(spalte, zeile);
    p.text.Write((n < 10 ? "0" : "") + std::to_string(n) + liste.eintrag(n));
    // With zeile = 5 the left column takes 18 entries (rows 5 to 22) and the 19th starts the right
    // one. There is no third column, so a page holds at most 2 * (23 - zeile) entries.
    if (++zeile > LETZTE_ZEILE) {
      zeile = liste.zeile;
      spalte = RECHTE_SPALTE;
    }
  }
}

// The number field of a page, asked again until `gueltig` holds.
template <typename Bedingung>
int16_t NummerLesen(plattform::Plattform& p, Zustand& t, const Auswahlseite& seite, Bedingung gueltig) {
  Schreibe(p.text, seite.spalte, seite.frage_zeile, "Bitte wählen Sie !          "_cp);
  int16_t nummer;
  do {
    nummer = GanzesFeld(p, t, seite.spalte + FELD_HINTER_FRAGE, seite.frage_zeile, "  [   ]   ", seite.vorschlag);
  } while (!gueltig(nummer));
  return nummer;
}

}  // namespace

int16_t AusListeWaehlen(plattform::Plattform& p, Zustand& t, const Auswahlliste& liste) {
  const Auswahlseite& s1 = liste.seite_1;
  SeiteZeichnen(p, t, liste, 1, liste.auf_seite_1);
  Schreibe(p.text, s1.spalte, s1.hinweis_zeile, "\"0\"  =>   Eigene Eingaben      ");
  Schreibe(p.text, s1.spalte, s1.hinweis_zeile + 1, "99   =>   Weitere Auswahl      ");
  const int16_t nummer =
      NummerLesen(p, t, s1, [&](int16_t n) { return (n >= 0 && n <= liste.auf_seite_1) || n == WEITERE_AUSWAHL; });
  if (nummer != WEITERE_AUSWAHL) return nummer;

  const Auswahlseite& s2 = liste.seite_2;
  SeiteZeichnen(p, t, liste, liste.auf_seite_1 + 1, liste.anzahl);
  Schreibe(p.text, s2.spalte, s2.hinweis_zeile, "\"0\" => eigene Daten eingeben");
  // Entries of page 1 stay selectable here although they are no longer shown; 99 has no special
  // meaning now.
  return NummerLesen(p, t, s2, [&](int16_t n) { return n >= 0 && n <= liste.anzahl; });
}

}  // namespace common
