#include "common/felder.h"

#include "common/text.h"
#include "common/zahlen.h"
#include "platform/tasten.h"

namespace common {
namespace {

enum class Art { Reell, Ganz };

constexpr int KASTEN_RAND = 7;  // "  [" and "]   " around the field

// The text at the field's first column, with blanks up to the field width.
void TextZeigen(plattform::Konsole& k, int x, int y, const std::string& text, int breite) {
  k.GotoXY(x, y);
  k.Write(text);
  for (int s = static_cast<int>(text.size()); s < breite; ++s) k.Write(' ');
}

bool Angenommen(Art art, uint8_t c) { return (c >= '0' && c <= '9') || c == '-' || (art == Art::Reell && c == '.'); }

// Edits EINGABE_ZAHL from the proposal until Enter: the first key other than
// Enter replaces the proposal; keys that do not belong to a number beep while
// the field has room and are dropped silently when it is full.
void Bearbeiten(plattform::Plattform& p, Zustand& t, Art art, int x, int y, int breite) {
  const std::size_t hoechstens = t.SETUP_FORM ? 11 : 10;
  t.EINGABE_ZAHL = t.UEBERGABE_ZAHL_STRING.substr(0, hoechstens);
  bool erste_taste = true;
  for (;;) {
    TextZeigen(p.text, x, y, t.EINGABE_ZAHL, breite);
    const Taste taste = TasteLesen(p);
    uint8_t c = taste.code;
    t.CH = static_cast<char>(c);
    if (erste_taste && c != plattform::taste::ENTER) t.EINGABE_ZAHL.clear();
    erste_taste = false;
    if (static_cast<int>(t.EINGABE_ZAHL.size()) < breite) {
      if (art == Art::Reell && c == ',') c = '.';
      if (!taste.erweitert() && Angenommen(art, c))
        t.EINGABE_ZAHL += static_cast<char>(c);
      else if (c != plattform::taste::ENTER && c != plattform::taste::RUECK)
        FEHLER_KLICK(p, t);
    }
    if (c == plattform::taste::RUECK && !t.EINGABE_ZAHL.empty()) t.EINGABE_ZAHL.pop_back();
    if (c == plattform::taste::ENTER) return;
  }
}

void Feld(plattform::Plattform& p, Zustand& t, Art art) {
  plattform::Konsole& k = p.text;
  const int x = k.WhereX(), y = k.WhereY();
  const int breite = static_cast<int>(t.EINGABE_KASTEN.size()) - KASTEN_RAND;
  for (;;) {
    k.TextColor(BLINKEND_HELLROT);  // the box blinks in light red while the field is open
    k.GotoXY(x - 3, y);
    k.Write(t.EINGABE_KASTEN);
    k.TextColor(12);
    Bearbeiten(p, t, art, x, y, breite);
    TextZeigen(k, x, y, t.EINGABE_ZAHL, breite);
    const Umwandlung zahl = art == Art::Reell ? ReelleZahl(t.EINGABE_ZAHL) : GanzeZahl(t.EINGABE_ZAHL);
    t.ERROR = zahl.fehler;
    if (t.ERROR != 0) continue;  // the field opens again with the proposal
    if (art == Art::Reell)
      t.REAL_ZAHL = zahl.wert == 0 ? 0.000001 : zahl.wert;
    else
      t.INTEGER_ZAHL = static_cast<int16_t>(zahl.wert);
    break;
  }
  k.TextColor(t.SETUP_FORM ? 15 : t.TEXTFARBE);
  k.GotoXY(x - 3, y);
  k.Write(t.EINGABE_KASTEN);
  TextZeigen(k, x, y, t.EINGABE_ZAHL, breite);
}

void Oeffnen(plattform::Plattform& p, Zustand& t, int spalte, int zeile, std::string_view kasten,
             std::optional<std::string_view> vorschlag) {
  p.text.GotoXY(spalte, zeile);
  if (vorschlag) t.UEBERGABE_ZAHL_STRING = *vorschlag;
  t.EINGABE_KASTEN = kasten;
}

}  // namespace

void TEST_AUF_REAL(plattform::Plattform& p, Zustand& t) { Feld(p, t, Art::Reell); }
void TEST_AUF_INTEGER(plattform::Plattform& p, Zustand& t) { Feld(p, t, Art::Ganz); }

double ReellesFeld(plattform::Plattform& p, Zustand& t, int spalte, int zeile, std::string_view kasten,
                   std::optional<std::string_view> vorschlag) {
  Oeffnen(p, t, spalte, zeile, kasten, vorschlag);
  TEST_AUF_REAL(p, t);
  return t.REAL_ZAHL;
}

int16_t GanzesFeld(plattform::Plattform& p, Zustand& t, int spalte, int zeile, std::string_view kasten,
                   std::optional<std::string_view> vorschlag) {
  Oeffnen(p, t, spalte, zeile, kasten, vorschlag);
  TEST_AUF_INTEGER(p, t);
  return t.INTEGER_ZAHL;
}

}  // namespace common
