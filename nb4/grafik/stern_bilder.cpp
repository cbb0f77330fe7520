/*
 * Shows a two-page help screen in graphics mode: the list of constellation names, then the rest of
 * that list beside the symbols and keys of the views. Fixed tables hold nearly all the text with
 * its pixel positions, laid out for the 640 x 350 screen. Each page is cleared, framed and drawn
 * in full, then held until a key or a click arrives. The drawing steps pass the current colour and
 * text alignment on through the graphics state, so their order matters. The old picture is not
 * saved: the caller gets back an empty screen with centred text and has to redraw.
 */
#include "nb4/grafik/stern_bilder.h"

#include <array>
#include <string_view>

#include "nb4/grafik/maus.h"
#include "nb4/kontext.h"
#include "platform/cp437.h"
#include "platform/tabelle.h"

namespace nb4::grafik {
namespace {

// Abbreviation, Latin and German name, one row each (UTF-8).
constexpr plattform::Tabelle<std::string_view, 88> STERNBILDER = {
    "AND  Andromeda ......Andromeda",
    "ANT  Antlia .........Luftpumpe",
    "APS  Apus ...........Paradiesvogel",
    "AQR  Aquarius .......Wassermann",
    "AQL  Aquila .........Adler",
    "ARA  Ara ............Altar",
    "ARI  Aries ..........Widder",
    "AUR  Auriga .........Fuhrmann",
    "BOO  Bootes .........Baerenhueter ",
    "CAE  Caelum .........Grabstichel  ",
    "CAM  Camelopard. ....Giraffe",
    "CNC  Cancer .........Krebs",
    "CVN  Canes Ven. .....Jagdhunde",
    "CMA  Canis Maior ....Grosser Hund ",
    "CMI  Canis Minor ....Kleiner Hund ",
    "CAP  Capricornus ....Steinbock",
    "CAR  Carina .........Schiffskiel",
    "CAS  Cassiopeia .....Kassiopeia",
    "CEN  Centaurus ......Zentaur",
    "CEP  Cepheus ........Kepheus",
    "CET  Cetus ..........Walfisch",
    "CHA  Chamaeleon .....Chamaeleon",
    "CIR  Circinus .......Zirkel",
    "COL  Columba ........Taube",
    "COM  Coma Berenices  Haar der Beren.",
    "CRA  Corona austr. ..Suedl.Krone",
    "CRB  C. Borealis ....Noerdl. Krone",
    "CRV  Corvus .........Rabe ",
    "CRT  Crater .........Becher",
    "CRU  Crux ...........Kreuz d.Sued.",
    "CYG  Cygnus .........Schwan",
    "DEL  Delphinus ......Delphin ",
    "DOR  Dorado .........Goldfisch",
    "DRA  Draco ..........Drache",
    "EQU  Equuleus .......Pferd",
    "ERI  Eridianus ......Eridianus",
    "FOR  Fornax .........Ofen",
    "GEM  Gemini .........Zwillinge",
    "GRU  Grus ...........Kranich",
    "HER  Herkules .......Herkules",
    "HOR  Horologum ......Pendeluhr",
    "HYA  Hydra ..........Wasserschlange",
    "HYI  Hydrus ......Kl.Wasserschlange",
    "IND  Indus ..........Inder",
    "LAC  Lacerta ........Eidechse",
    "LEO  Leo ............Loewe",
    "LMI  Leo minor ......Kleiner Loewe",
    "LEP  Lepus ..........Hase",
    "LIB  Libra ..........Waage",
    "LUP  Lupus ..........Wolf",
    "LYN  Lynx ...........Luchs",
    "LYR  Lyra ...........Leier",
    "MEN  Mensa ..........Tafelberg",
    "MIC  Microscopium ...Mikroskop",
    "MON  Monoceros ......Einhorn",
    "MUS  Musca ..........Fliege",
    "NOR  Norma ..........Winkelmaß",
    "OCT  Octans .........Oktant",
    "OPH  Ophiuchus ....Schlangentraeger",
    "ORI  Orion ..........Orion",
    "PAV  Pavo ...........Pfau",
    "PEG  Pegasus ........Pegasus",
    "PER  Perseus ........Perseus",
    "PHE  Phoenix ........Phoenix",
    "PIC  Pictor .........Maler",
    "PSC  Pisces .........Fische",
    "PSA  Piscis austrinus  Suedl.Fisch  ",
    "PUP  Puppis .........Achterschiff ",
    "PYX  Pyxis ..........Schiffskompass",
    "RET  Reticulum ......Netz",
    "SGE  Sagitta ........Pfeil",
    "SGR  Sagittarius ....Schuetze",
    "SCO  Scorpius .......Skorpion",
    "SCL  Sculptor .......Bildhauer",
    "SCT  Scutum .........Schild",
    "SER  Serpens ........Schlange ",
    "SEX  Sextans ........Sextant",
    "TAU  Taurus .........Stier",
    "TEL  Telescopium ....Teleskop",
    "TRI  Triangulum .....Dreieck",
    "TRA  Tri.australe ...Suedl.Dreieck",
    "TUC  Tucana .........Tukan",
    "UMA  Ursa maior .....Gr. Baer",
    "UMI  Ursa minor .....Kl. Baer",
    "VEL  Vela ...........Schiffs-Segel",
    "VIR  Virgo ..........Jungfrau",
    "VOL  Volans .......Fliegender Fisch",
    "VUL  Vulpecula ......Fuchs",
};

// Rows per column: page 1 left to DEL, right to PEG; page 2 the rest.
constexpr int LINKS_SEITE_1 = 32, RECHTS_SEITE_1 = 30;
// Left edges of the two text columns. The right one holds only 30 rows because the prompt of page
// 1 lies below it: its last row is at y = 316, the prompt at 336.
constexpr int LINKE_SPALTE = 9, RECHTE_SPALTE = 355;

struct Text {
  int x, y;
  std::string_view text;
};

// Colour numbers; in the default 16-colour palette they are light cyan, white and green.
constexpr int UEBERSCHRIFT = 11, ZEILE = 15, AUFFORDERUNG = 2;

// The key table of page 2, in colour 15 unless it is a heading; the row at
// y = 146 depends on the mouse and is written apart.
struct Tastenzeile {
  // Left edge and vertical middle of the text, as set by the alignment in SeiteBeginnen.
  int x, y;
  uint8_t farbe;
  std::string_view text;
};
// These rows only describe the keys; the views decode them on their own, so a changed command
// needs its text changed here too. The array size must match the rows: a larger number would
// compile and add empty entries.
constexpr std::array<Tastenzeile, 27> TASTEN = {{
    {320, 12, UEBERSCHRIFT, "Tasten und ihre Wirkungen :"},
    {320, 26, UEBERSCHRIFT, "a)  Planetarium allgemein : "},
    {345, 38, ZEILE, "P ->  Ausdrucken "},
    {343, 48, ZEILE, "+,-  ->  +,- 10 Min ohne Loeschen"},
    {343, 58, ZEILE, "*,/  ->  +,- 10 Min mit Loeschen"},
    {345, 68, ZEILE, "S ->  Sternbilder kennzeichnen"},
    {345, 78, ZEILE, "X ->  Abbildung spiegeln "},
    {345, 88, ZEILE, "I ->  Info-Anzeigen an/aus"},
    {345, 98, ZEILE, "? oder F1 ->  Hilfe"},
    {345, 108, ZEILE, "M, F3 oder <ESC> ->  zum Menue"},
    {320, 124, UEBERSCHRIFT, "b) Kartesische Koordinaten zusaetzlich"},
    {345, 136, ZEILE, "K ->  Koordinaten an/aus"},
    {345, 156, ZEILE, "L ->  Ausschnitt nach links"},
    {345, 166, ZEILE, "R ->    \"   \"     \"   rechts"},
    {345, 176, ZEILE, "O ->    \"   \"     \"   oben"},
    {345, 186, ZEILE, "U ->    \"   \"     \"   unten"},
    {345, 196, ZEILE, "N oder PageUP   ->  Vergroessern "},
    {345, 206, ZEILE, "F oder PageDown ->  Verkleinern "},
    {320, 222, UEBERSCHRIFT, "c) Ekliptik"},
    {345, 234, ZEILE, "1,2,3,4,5 und 0 "},
    {345, 244, ZEILE, "  ->  Ausschnitte waehlen"},
    {345, 254, ZEILE, "P ->  Drucken"},
    {345, 264, ZEILE, "? oder F1  ->  Hilfe"},
    {345, 274, UEBERSCHRIFT, "A ->  Animation"},
    {360, 284, ZEILE, "+  -> schneller   -  -> langsamer "},
    {360, 294, ZEILE, "W  -> Warten      Q  -> Quit/Ende "},
    {345, 304, ZEILE, "M, ESC oder F3  -> Menue"},
}};
// Written only without a mouse, since only then do the cursor keys move a crosshair.
constexpr std::array<Text, 2> FADENKREUZ_HINWEIS = {{
    {320, 318, "Die Cursor-Tasten (bzw. CTRL+Cursor) "},
    {320, 328, "bewegen das \"Fadenkreuz\""},
}};

constexpr std::array<Text, 6> BUCHSTABEN = {{
    {9, 319, "m = Merkur"},
    {100, 319, "J = Jupiter"},
    {200, 319, "S = Saturn"},
    {9, 332, "U = Uranus"},
    {100, 332, "N = Neptun"},
    {200, 332, "P = Pluto"},
}};

// The font is addressed in code page 437, while the literals are UTF-8. Without the conversion the
// "ß" of "Winkelmaß", two bytes in UTF-8, would come out as two wrong characters.
void Schreibe(plattform::Grafik& g, int x, int y, std::string_view utf8) {
  g.OutTextXY(x, y, plattform::Utf8ZuCp437(utf8));
}

// Rows `von` to `bis` - 1 of the list in one column.
void Spalte(plattform::Grafik& g, int x, int von, int bis) {
  // Counting from `von` starts each column at y = 26 whatever its first entry: entry 31 of the
  // left column lands at 26 + 10 * 31 = 336, entry 62 opens page 2 at 26 again.
  for (int n = von; n < bis; ++n) Schreibe(g, x, 26 + 10 * (n - von), STERNBILDER[n]);
}

// Cleared, framed, the headings and the prompt.
void SeiteBeginnen(plattform::Grafik& g, int prompt_y) {
  g.ClearDevice();
  // From here on x is the left edge of a text and y its middle, which all positions in the tables
  // rely on.
  g.SetTextJustify(plattform::LEFT_TEXT, plattform::CENTER_TEXT);
  g.SetColor(UEBERSCHRIFT);
  g.Rectangle(0, 0, g.GetMaxX(), g.GetMaxY());
  g.SetColor(AUFFORDERUNG);
  Schreibe(g, 315, prompt_y, ">>  Weiter mit beliebiger Taste !  <<");
  // Left active on purpose: the column headings that follow are written in this colour.
  g.SetColor(UEBERSCHRIFT);
}

// One key (read whole) or exactly one release of the left button.
void Warten(Kontext& k) {
  // Required by the call; the position of the click does not matter here.
  uint16_t x = 0, y = 0;
  if (KlickOderTaste(k, x, y)) return;
  // An extended key arrives as 0 followed by its code. If the code stayed in the buffer, it would
  // dismiss the next page at once or reach the caller as a letter, such as "K" for cursor left.
  if (k.p.ReadKey() == 0) k.p.ReadKey();
}

void Seite1(plattform::Grafik& g) {
  SeiteBeginnen(g, 336);
  Schreibe(g, LINKE_SPALTE, 12, "Abk.  ` Latein` .... Deutsch  ");
  Schreibe(g, RECHTE_SPALTE, 12, "Abk. ` Latein`   ....Deutsch");
  g.SetColor(ZEILE);
  Spalte(g, LINKE_SPALTE, 0, LINKS_SEITE_1);
  // Entries 32 to 61.
  Spalte(g, RECHTE_SPALTE, LINKS_SEITE_1, LINKS_SEITE_1 + RECHTS_SEITE_1);
}

// The planetarium's symbols of Mars, Venus and Saturn, centred at (x, y).
void Mars(plattform::Grafik& g, int x, int y) {
  g.Circle(x, y, 4);
  g.Circle(x, y, 6);
  // Two parallel lines make the shaft two pixels wide; the three lines after them form the
  // arrowhead. It reaches x + 10, so with x = 15 it ends at 25, just before the label at 27.
  g.Line(x + 3, y - 4, x + 8, y - 9);
  g.Line(x + 4, y - 4, x + 9, y - 9);
  g.Line(x + 10, y - 5, x + 10, y - 9);
  g.Line(x + 9, y - 6, x + 9, y - 9);
  g.Line(x + 3, y - 9, x + 9, y - 9);
}
void Venus(plattform::Grafik& g, int x, int y) {
  g.Circle(x, y, 4);
  g.Circle(x, y, 6);
  // A stem three pixels wide and a crossbar two pixels high, hanging down to y + 9. That is why
  // Seite2 centres this symbol at 296, five pixels above its label.
  g.Line(x + 1, y + 5, x + 1, y + 9);
  g.Line(x - 1, y + 5, x - 1, y + 9);
  g.Line(x, y + 5, x, y + 9);
  g.Line(x - 3, y + 7, x + 3, y + 7);
  g.Line(x - 3, y + 8, x + 3, y + 8);
}
void Saturn(plattform::Grafik& g, int x, int y) {
  g.Circle(x, y, 5);
  g.Circle(x, y, 6);
  // Angles run counterclockwise from the right, so the arc from 120 round to 70 leaves a gap at
  // the top, where the ring passes behind the disc.
  g.Ellipse(x, y, 120, 70, 16, 2);
  g.Ellipse(x, y, 0, 20, 16, 2);
}

void Seite2(Kontext& k, plattform::Grafik& g) {
  SeiteBeginnen(g, 341);
  Schreibe(g, LINKE_SPALTE, 12, "Abk.  ` Latein` .....Deutsch  ");
  g.SetColor(ZEILE);
  // The remaining 26 entries, 62 to 87, end at y = 276 and leave the space below free for the
  // symbols.
  Spalte(g, LINKE_SPALTE, LINKS_SEITE_1 + RECHTS_SEITE_1, static_cast<int>(STERNBILDER.size()));
  Mars(g, 15, 301);
  Schreibe(g, 27, 301, " : Mars");
  Venus(g, 110, 296);
  Schreibe(g, 118, 301, " : Venus");
  Saturn(g, 214, 301);
  Schreibe(g, 233, 301, " : Saturn");
  for (const Text& t : BUCHSTABEN) Schreibe(g, t.x, t.y, t.text);
  for (const Tastenzeile& t : TASTEN) {
    g.SetColor(t.farbe);
    Schreibe(g, t.x, t.y, t.text);
  }
  // Set again so that this row does not depend on the colour of the table's last entry.
  g.SetColor(ZEILE);
  // With a mouse the cursor keys shift the view just like L, R, O and U, so this row introduces
  // them as an alternative to the letters listed below it.
  Schreibe(g, 345, 146, k.maus.MAUSDA ? "Cursor-Tasten  oder " : "Blickrichtung verschieben :");
  if (k.maus.MAUSDA) return;
  g.SetColor(UEBERSCHRIFT);
  for (const Text& t : FADENKREUZ_HINWEIS) Schreibe(g, t.x, t.y, t.text);
}

}  // namespace

void STERN_BILDER(Kontext& k) {
  plattform::Grafik& g = k.p.grafik;
  Seite1(g);
  Warten(k);
  Seite2(k, g);
  Warten(k);
  g.ClearDevice();
  // The pages end with left-aligned text, and on page 2 without a mouse in the heading colour;
  // both are set to fixed values for the caller.
  g.SetColor(ZEILE);
  g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
}

}  // namespace nb4::grafik
