#include "nb4/grafik/identifizierung.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "common/text.h"
#include "nb4/grafik/drucken.h"
#include "nb4/grafik/maus.h"
#include "nb4/kontext.h"
#include "platform/tasten.h"

namespace nb4::grafik {
namespace {

namespace taste = plattform::taste;
constexpr char ESC = static_cast<char>(taste::ESC);
constexpr char NEUTRAL = 'Y';  // a code that commands nothing
constexpr int TOLERANZ = 3;    // a star is found closer than this in both directions, pixels

// The keyboard crosshair's extended keys. Movements change the pointer
// and give the neutral code; F1, F3, PgDn and PgUp give their commands.
char CursorTaste(Identifizierung& e, uint8_t code) {
  switch (code) {
    case 'K':
      e.XX -= 1;
      break;
    case 'M':
      e.XX += 1;
      break;
    case 'H':
      e.YY -= 3;
      break;
    case 'P':
      e.YY += 3;
      break;
    case 'T':
      e.XX += 8;
      break;  // Ctrl+Right
    case 'S':
      e.XX -= 8;
      break;  // Del, Ctrl+Left
    case ';':
      return '?';  // F1
    case '=':
      return ESC;  // F3
    case 'Q':
      return 'F';  // PgDn
    case 'I':
      return 'N';  // PgUp
    default:
      break;
  }
  return NEUTRAL;
}

// The extended keys with a mouse.
char MausTaste(uint8_t code) {
  switch (code) {
    case taste::ENDE:
      return ESC;
    case taste::EINFG:
      return NEUTRAL;
    case taste::LINKS:
      return 'L';
    case taste::HOCH:
      return 'O';
    case taste::RECHTS:
      return 'R';
    case taste::RUNTER:
      return 'U';
    case taste::F1:
      return '?';
    case taste::F1 + 2:  // F3
    case taste::ENTF:
      return ESC;
    case taste::BILD_AB:
      return 'F';
    case taste::BILD_AUF:
      return 'N';
    default:
      return static_cast<char>(code);
  }
}

bool Eines(char ch, std::string_view menge) { return menge.find(ch) != std::string_view::npos; }

// The keys that end the wait in the current view.
bool BeendetWarten(const Kontext& k, const Identifizierung& e, char ch) {
  if (ch == ESC) return true;
  if (!e.PLANETARIUM) return Eines(ch, "012345?AMP");
  if (k.grafik.K_P == 'P') return Eines(ch, "*+-/?IMPSX");
  if (k.grafik.K_P == 'K') return Eines(ch, "*+-/?FIKLMNOPRSUX");
  return false;
}

Punkt Bei(int x, int y) { return {static_cast<int16_t>(x), static_cast<int16_t>(y)}; }

// Where a command key's button lies; nothing for keys without one.
std::optional<Punkt> TastenPosition(const Kontext& k, bool planetarium, char ch) {
  const int maxx = k.p.grafik.GetMaxX();
  switch (ch) {
    case '1':
      return Bei(125, 335);
    case '2':
      return Bei(140, 335);
    case '3':
      return Bei(155, 335);
    case '4':
      return Bei(170, 335);
    case '5':
      return Bei(185, 335);
    case '0':
      return Bei(200, 335);
    case 'P':
      return planetarium ? Bei(30, 315) : Bei(220, 335);
    case '?':
      return planetarium ? Bei(30, 300) : Bei(maxx - 10, 10);
    case 'M':
    case ESC:
      return Bei(maxx - 25, 255);
    case 'N':
      return Bei(400, 10);
    case 'F':
      return Bei(480, 10);
    case 'X':
      return Bei(maxx - 35, 315);
    case 'I':
      return Bei(maxx - 10, 315);
    case 'K':
      return Bei(maxx - 35, 330);
    case 'S':
      return Bei(maxx - 15, 330);
    case '+':
      return Bei(15, 330);
    case '*':
      return Bei(50, 330);
    case '-':
      return Bei(15, 340);
    case '/':
      return Bei(50, 340);
    case 'L':
      return Bei(160, 8);
    case 'R':
      return Bei(220, 8);
    case 'O':
      return Bei(270, 8);
    case 'U':
      return Bei(340, 8);
    default:
      return std::nullopt;
  }
}

// A button: rows and columns with exclusive bounds, and its command.
struct Knopf {
  int y_von, y_bis, x_von, x_bis;
  char befehl;
  bool nur_kartesisch = false;
};

bool Trifft(const Knopf& b, int x, int y) { return b.y_von < y && y < b.y_bis && b.x_von < x && x < b.x_bis; }

// The buttons of the ecliptic chart. A hit on "P" with the printer not ready beeps and
// leaves the click an identification.
void EkliptikKnoepfe(Kontext& k, Identifizierung& e) {
  const int maxx = k.p.grafik.GetMaxX();
  const std::array<Knopf, 10> knoepfe = {{
      {2, 14, maxx - 60, maxx, '?'},
      {2, 14, maxx - 180, maxx - 66, 'A'},
      {330, 348, 120, 134, '1'},
      {330, 348, 135, 149, '2'},
      {330, 348, 150, 166, '3'},
      {330, 348, 167, 181, '4'},
      {330, 348, 182, 195, '5'},
      {330, 348, 196, 215, '0'},
      {330, 348, 220, 244, 'P'},
      {330, 348, 245, 295, '7'},
  }};
  for (const Knopf& b : knoepfe) {
    if (!Trifft(b, e.XX, e.YY)) continue;
    if (b.befehl == 'P' && !DRUCKER_BEREIT(k)) {
      common::FEHLER_KLICK(k.p, k.text);
      return;
    }
    e.ENDE = true;
    e.CH = b.befehl;
    return;
  }
}

// The buttons of the planetarium's panel.
void PlanetariumKnoepfe(const Kontext& k, Identifizierung& e) {
  const int maxx = k.p.grafik.GetMaxX();
  const std::array<Knopf, 17> knoepfe = {{
      {336, 347, maxx - 46, maxx - 2, '7'},
      {336, 347, 1, 30, '-'},
      {336, 347, 30, 60, '/'},
      {321, 335, 0, 30, '+'},
      {321, 335, 30, 60, '*'},
      {321, 335, maxx - 46, maxx - 25, 'K', true},
      {321, 335, maxx - 24, maxx - 2, 'S'},
      {310, 322, maxx - 46, maxx - 24, 'X'},
      {310, 322, maxx - 25, maxx, 'I'},
      {310, 322, 0, 60, 'P'},
      {298, 309, 0, 60, '?'},
      {1, 12, 128, 190, 'L', true},
      {1, 12, 191, 248, 'R', true},
      {1, 12, 255, 317, 'O', true},
      {1, 12, 318, 379, 'U', true},
      {1, 12, 382, 444, 'N', true},
      {1, 12, 445, 506, 'F', true},
  }};
  for (const Knopf& b : knoepfe) {
    if (b.nur_kartesisch && k.grafik.K_P != 'K') continue;
    if (!Trifft(b, e.XX, e.YY)) continue;
    e.ENDE = true;
    e.CH = b.befehl;
    return;
  }
}

// Waits for a click (CH " ") or a key that ends the wait.
void Warten(Kontext& k, Identifizierung& e) {
  const bool maus = k.maus.MAUSDA;
  for (;;) {
    e.CH = ' ';
    if (grafik::KlickOderTaste(k, e.XX, e.YY)) return;
    e.CH = static_cast<char>(common::Gross(k.p.ReadKey()));
    if (e.CH == 0) {
      const uint8_t code = common::Gross(k.p.ReadKey());
      if (maus) {
        e.CH = MausTaste(code);
      } else {
        FADENKREUZ_ENTFERNEN(k.p.grafik, e);
        e.CH = CursorTaste(e, code);
        FADENKREUZ_BEGRENZEN(k.p.grafik, e);
        HINTERGRUND_RETTEN(k.p.grafik, e);
        FADENKREUZ_SETZEN(k.p.grafik, e);
        k.p.TastaturpufferLeeren();
      }
    } else if (!maus && e.CH == taste::ENTER) {
      FADENKREUZ_ENTFERNEN(k.p.grafik, e);
      e.CH = ' ';
      return;
    }
    if (BeendetWarten(k, e, e.CH)) return;
  }
}

// The first star of the list within the tolerance of the pointer (x, y).
grafik::ZEIGER SternSuchen(const grafik::SternFolge& sterne, int x, int y) {
  for (const auto [stern, nummer] : sterne)
    if (std::abs(stern.STERN_POS_X - x) < TOLERANZ && std::abs(stern.STERN_POS_Y - y) < TOLERANZ) return &stern;
  return nullptr;
}

// After every wait: commands that end the call; the pointer to the key's button.
void TasteAufKnopf(const Kontext& k, Identifizierung& e) {
  e.ENDE = false;
  if (const std::optional<Punkt> p = TastenPosition(k, e.PLANETARIUM, e.CH)) {
    e.XX = static_cast<uint16_t>(p->x);
    e.YY = static_cast<uint16_t>(p->y);
  }
  if (Eines(e.CH, "*+-/FIKLMNOPRSUX")) e.ENDE = true;
  if (e.CH == 'M' || e.CH == ESC) {
    e.ENDE = true;
    e.CH = '7';
  }
}

std::string Koordinate(int16_t wert) { return plattform::FormatReal(wert / 100.0, 5, 2); }

// The name of the star found, in the planetarium with its catalogue
// coordinates, or the error sound and "Nicht gefunden".
void Identifizieren(Kontext& k, const Identifizierung& e, grafik::ZEIGER stern) {
  plattform::Grafik& g = k.p.grafik;
  g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
  g.PutImage(e.X1, e.Y1, e.P2_BILD, plattform::COPY_PUT);
  if (e.PLANETARIUM && k.grafik.K_P == 'K') g.PutImage(1, 14, e.P10, plattform::COPY_PUT);
  if (e.PLANETARIUM && k.grafik.K_P == 'P') g.PutImage(127, 1, e.P10, plattform::COPY_PUT);
  if (!stern) {
    common::FEHLER_KLICK(k.p, k.text);
    g.OutTextXY(e.X1 + 62, e.Y1 + 7, "Nicht gefunden");
    return;
  }
  g.OutTextXY(e.X1 + 62, e.Y1 + 7, stern->NAME);
  if (!e.PLANETARIUM) return;
  const std::string zeile = "RA " + Koordinate(stern->REKT) + "  Dekl " + Koordinate(stern->DEKL);
  if (k.grafik.K_P == 'K') g.OutTextXY(93, 21, zeile);
  if (k.grafik.K_P == 'P') g.OutTextXY(220, 8, zeile);
}

}  // namespace

void HINTERGRUND_RETTEN(plattform::Grafik& g, Identifizierung& e) {
  g.GetImage(e.XX - 9, e.YY - 7, e.XX + 8, e.YY + 6, e.ORIGINAL);
}

void FADENKREUZ_SETZEN(plattform::Grafik& g, Identifizierung& e) {
  g.PutImage(e.XX - 9, e.YY - 7, e.FADENKREUZ, plattform::OR_PUT);
  e.XX_ALT = e.XX;
  e.YY_ALT = e.YY;
}

void FADENKREUZ_ENTFERNEN(plattform::Grafik& g, const Identifizierung& e) {
  g.PutImage(e.XX_ALT - 9, e.YY_ALT - 7, e.ORIGINAL, plattform::COPY_PUT);
}

void FADENKREUZ_BEGRENZEN(const plattform::Grafik& g, Identifizierung& e) {
  const int maxx = g.GetMaxX(), maxy = g.GetMaxY();
  if (e.XX > maxx - 9) e.XX = 9;
  if (e.XX < 9) e.XX = static_cast<uint16_t>(maxx - 9);
  if (e.YY > maxy - 8) e.YY = 8;
  if (e.YY < 8) e.YY = static_cast<uint16_t>(maxy - 8);
}

void GRAFIK_IDENTIFIZIERUNG(Kontext& k, Identifizierung& e, EigeneBefehle befehle) {
  const bool maus = k.maus.MAUSDA;
  e.CH = ' ';
  if (!maus) {
    HINTERGRUND_RETTEN(k.p.grafik, e);
    FADENKREUZ_SETZEN(k.p.grafik, e);
  }
  k.p.TastaturpufferLeeren();
  Warten(k, e);
  const grafik::ZEIGER stern = SternSuchen(grafik::SternFolge(k.grafik.WURZEL, k.grafik.STERNE), e.XX, e.YY);
  TasteAufKnopf(k, e);
  if (!e.PLANETARIUM)
    EkliptikKnoepfe(k, e);
  else if (e.INFOS_ZEIGEN)
    PlanetariumKnoepfe(k, e);
  if (befehle) befehle(k, e);
  if (e.CH == ' ') Identifizieren(k, e, stern);
  if (!e.ENDE) return;
  // After the chart's animation the screen is clear: the saved background would be a stale patch.
  if (!maus && e.CH != 'A') FADENKREUZ_ENTFERNEN(k.p.grafik, e);
}

}  // namespace nb4::grafik
