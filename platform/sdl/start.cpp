// The single place that reads the command line and chooses the backend (the
// window, or headless with --ohne-fenster) and the print destination (--drucker).
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string_view>

#include "platform/headless.h"
#include "platform/plattform.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/textdatei.h"

namespace plattform {
namespace {

// Exit codes of the command line itself.
constexpr int AUFRUF_OK = 0;
constexpr int KEIN_BILDSCHIRM = 1;
constexpr int AUFRUF_FALSCH = 2;

struct Optionen {
  bool ohne_fenster = false;
  bool maus = true;
  bool hilfe = false;
  bool version = false;
  HeadlessOptionen headless;
  std::string drucker = DRUCK_ORDNER;  // --drucker ZIEL
  std::vector<std::string> rest;
};

// The next whole number of `rest` and the character `danach` after it (0: the end).
bool Zahl(std::string_view& rest, int& wert, char danach) {
  const auto [ende, fehler] = std::from_chars(rest.data(), rest.data() + rest.size(), wert);
  if (fehler != std::errc()) return false;
  rest.remove_prefix(static_cast<std::size_t>(ende - rest.data()));
  if (danach == 0) return rest.empty();
  if (rest.empty() || rest.front() != danach) return false;
  rest.remove_prefix(1);
  return true;
}

// Days of month `monat` in year `jahr` of the system clock (Gregorian).
int TageImMonat(int jahr, int monat) {
  constexpr int TAGE[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool schaltjahr = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
  return TAGE[monat - 1] + (monat == 2 && schaltjahr);
}

// A date and time the clock can show and the programs take: a real day, a
// year within their range.
Systemzeit LiesUhr(const std::string& text) {
  Systemzeit z{};
  std::string_view rest = text;
  if (!(Zahl(rest, z.jahr, '-') && Zahl(rest, z.monat, '-') && Zahl(rest, z.tag, ' ') && Zahl(rest, z.stunde, ':') &&
        Zahl(rest, z.minute, 0)))
    throw std::invalid_argument("--uhr erwartet 'JJJJ-MM-TT HH:MM'");
  if (z.jahr < ERSTES_JAHR || z.jahr > LETZTES_JAHR)
    throw std::invalid_argument("--uhr erwartet ein Jahr von " + std::to_string(ERSTES_JAHR) + " bis " +
                                std::to_string(LETZTES_JAHR));
  if (z.monat < 1 || z.monat > 12 || z.tag < 1 || z.tag > TageImMonat(z.jahr, z.monat) || z.stunde < 0 ||
      z.stunde > 23 || z.minute < 0 || z.minute > 59)
    throw std::invalid_argument("--uhr: \u201e" + text + "\u201c ist kein Datum mit Uhrzeit");
  return z;
}

// Any length of line, and a pipe too; line breaks only lay the sequence out.
// No longer than the star catalogue may be: an endless stream is refused.
std::string LiesTastendatei(const std::string& name) {
  TextDatei datei;
  if (!datei.OeffnenAuchStrom(name, {UNBEGRENZT, GROSSE_TEXTDATEI}))
    throw std::invalid_argument("Tastendatei nicht lesbar: " + name);
  std::string tasten;
  while (!datei.Ende()) tasten += datei.ZeileLesen();
  if (datei.Abgeschnitten())
    throw std::invalid_argument("Tastendatei zu gro\u00df (h\u00f6chstens " + std::to_string(GROSSE_TEXTDATEI >> 20) +
                                " MiB): " + name);
  return tasten;
}

// The snapshot folder, made now: a folder that cannot be made is an error of
// the command line, not of the run.
std::string AusgabeOrdner(const std::string& ordner) {
  std::error_code fehler;
  if (!ordner.empty() && !std::filesystem::is_directory(ordner, fehler) &&
      (!std::filesystem::create_directories(ordner, fehler) || fehler))
    throw std::invalid_argument("--ausgabe: der Ordner \u201e" + ordner + "\u201c l\u00e4sst sich nicht anlegen");
  return ordner;
}

// One option of the programs: its name (and a second spelling), the name of
// its value (empty when it takes none), its line of the usage text, what it
// sets, and whether it is one of the mouse or the printer (Aufruf).
struct Option {
  std::string_view name, zweitname, wert, hilfe;
  void (*setzen)(Optionen& o, const std::string& wert);
  bool maus_oder_drucker = false;
};

constexpr Option OPTIONEN[] = {
    {"--ohne-maus", "", "", "im Fenster ohne Maus (mit dem Fadenkreuz der Tastatur)",
     [](Optionen& o, const std::string&) { o.maus = false; }, true},
    {"--drucker", "", "ZIEL", "Druckziel: ein Ordner f\u00fcr PNG-Bilder (./Drucke), cups oder cups:NAME",
     [](Optionen& o, const std::string& w) {
       if (w.empty()) throw std::invalid_argument("--drucker erwartet ein Ziel");
       o.drucker = w;
     },
     true},
    {"--ohne-fenster", "", "", "ohne Fenster laufen, mit Tasten aus --tasten (f\u00fcr Skripte und Tests)",
     [](Optionen& o, const std::string&) { o.ohne_fenster = true; }},
    {"--tasten", "", "FOLGE", "ohne Fenster: die Tastenfolge",
     [](Optionen& o, const std::string& w) { o.headless.tasten = w; }},
    {"--tasten-datei", "", "DATEI", "ohne Fenster: die Tastenfolge aus einer Datei",
     [](Optionen& o, const std::string& w) { o.headless.tasten = LiesTastendatei(w); }},
    {"--ausgabe", "", "ORDNER", "ohne Fenster: Schnappsch\u00fcsse und T\u00f6ne in diesen Ordner",
     [](Optionen& o, const std::string& w) { o.headless.ausgabe = AusgabeOrdner(w); }},
    {"--uhr", "", "'JJJJ-MM-TT HH:MM'", "ohne Fenster: Datum und Uhrzeit der Systemuhr",
     [](Optionen& o, const std::string& w) { o.headless.uhr = LiesUhr(w); }},
    {"--maus", "", "", "ohne Fenster: mit Maus ({Maus X Y} in der Folge)",
     [](Optionen& o, const std::string&) { o.headless.maus = true; }, true},
    {"--hilfe", "--help", "", "diese Hilfe zeigen und beenden",
     [](Optionen& o, const std::string&) { o.hilfe = true; }},
    {"--version", "", "", "Version und Lizenz zeigen und beenden",
     [](Optionen& o, const std::string&) { o.version = true; }},
};

// Thrown for a command line the program does not take; the usage text follows.
struct Aufruffehler : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

bool Nimmt(const Aufruf& aufruf, const Option& option) { return aufruf.maus_und_drucker || !option.maus_oder_drucker; }

const Option* Suche(const Aufruf& aufruf, std::string_view name) {
  for (const Option& option : OPTIONEN)
    if (Nimmt(aufruf, option) && (option.name == name || (!option.zweitname.empty() && option.zweitname == name)))
      return &option;
  return nullptr;
}

// An option of the program itself (named alone in its usage line), passed on.
bool EigeneOption(const Aufruf& aufruf, std::string_view name) {
  for (const Aufruf::Zeile& eigene : aufruf.eigene)
    if (eigene.links == name) return true;
  return false;
}

Optionen LiesOptionen(int argc, char** argv, const Aufruf& aufruf) {
  Optionen o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const Option* option = Suche(aufruf, a);
    if (!option && a.starts_with("-") && !EigeneOption(aufruf, a))
      throw Aufruffehler("unbekannte Option \u201e" + a + "\u201c");
    if (!option) {
      o.rest.push_back(a);  // the program's own arguments
      continue;
    }
    std::string wert;
    if (!option->wert.empty()) {
      if (i + 1 >= argc) throw Aufruffehler(a + " erwartet einen Wert (" + std::string(option->wert) + ")");
      wert = argv[++i];
    }
    option->setzen(o, wert);
  }
  return o;
}

// "cups" the default queue, "cups:NAME" a named one, anything else a folder.
std::unique_ptr<Drucker> DruckerFuer(const std::string& ziel) {
  constexpr std::string_view CUPS = "cups";
  if (ziel == CUPS) return CupsDrucker("");
  if (ziel.starts_with(std::string(CUPS) + ":")) return CupsDrucker(ziel.substr(CUPS.size() + 1));
  return OrdnerDrucker(ziel);
}

std::string Programmname(const char* argv0) {
  const std::string pfad = argv0 ? argv0 : "nb4";
  return pfad.substr(pfad.find_last_of('/') + 1);
}

// The usage text: the program's own arguments, then the options in a column.
void Hilfe(std::ostream& aus, const std::string& name, const Aufruf& aufruf) {
  constexpr std::size_t SPALTE = 28;
  aus << "Aufruf: " << name << " [OPTION ...]" << aufruf.argumente << "\n" << aufruf.zweck << "\n\n";
  const auto zeile = [&](const std::string& links, std::string_view hilfe) {
    aus << "  " << links << std::string(links.size() < SPALTE ? SPALTE - links.size() : 1, ' ') << hilfe << '\n';
  };
  for (const Aufruf::Zeile& eigene : aufruf.eigene) zeile(std::string(eigene.links), eigene.hilfe);
  for (const Option& option : OPTIONEN) {
    if (!Nimmt(aufruf, option)) continue;
    std::string links(option.name);
    if (!option.zweitname.empty()) links += ", " + std::string(option.zweitname);
    if (!option.wert.empty()) links += " " + std::string(option.wert);
    zeile(links, option.hilfe);
  }
  aus << "\nR\u00fcckgabewerte: 0 normales Ende, 1 kein Bildschirm erreichbar, 2 falscher Aufruf,\n"
         "3 Tastenfolge ohne Fenster zu Ende, 100 bis 217 Laufzeitfehler.\n";
}

}  // namespace

// After the version line: the licence of the program's own code (the
// bundled data's are in the package's copyright file).
constexpr std::string_view LIZENZ =
    "Lizenz: GPL-3.0-or-later (GNU GPL Version 3 oder neuer) <https://www.gnu.org/licenses/gpl-3.0.html>\n"
    "Dies ist freie Software: Sie d\u00fcrfen sie ver\u00e4ndern und weitergeben.\n"
    "Es gibt KEINE GARANTIE, soweit gesetzlich zul\u00e4ssig.\n";

std::string Versionszeile() {
  return std::string("NACHTBLICK 4.1 (Version ") + NB_VERSION + ", Commit " + NB_COMMIT + ")";
}

int Ausfuehren(int argc, char** argv, const Programm& programm, const Aufruf& aufruf) {
  const std::string name = Programmname(argc > 0 ? argv[0] : nullptr);
  Optionen o;
  std::unique_ptr<Backend> backend;
  try {
    o = LiesOptionen(argc, argv, aufruf);
    if (o.hilfe) {
      Hilfe(std::cout, name, aufruf);
      return AUFRUF_OK;
    }
    if (o.version) {
      std::cout << Versionszeile() << '\n' << LIZENZ;
      return AUFRUF_OK;
    }
    if (o.ohne_fenster)
      backend = std::make_unique<HeadlessBackend>(o.headless);
    else
      backend = std::make_unique<SdlBackend>(o.maus);
  } catch (const Aufruffehler& fehler) {
    std::cerr << name << ": " << fehler.what() << '\n';
    Hilfe(std::cerr, name, aufruf);
    return AUFRUF_FALSCH;
  } catch (const KeinBildschirm& fehler) {
    std::cerr << name << ": kein Bildschirm erreichbar (" << fehler.what() << "); ohne Fenster l\u00e4uft " << name
              << " mit --ohne-fenster (siehe " << name << " --hilfe)\n";
    return KEIN_BILDSCHIRM;
  } catch (const std::invalid_argument& fehler) {  // a value the option does not take
    std::cerr << name << ": " << fehler.what() << '\n';
    return AUFRUF_FALSCH;
  } catch (const std::exception& fehler) {  // the window could not open
    std::cerr << name << ": " << fehler.what() << '\n';
    return KEIN_BILDSCHIRM;
  }
  // Under a file size limit a write then fails (EFBIG) as on a full disk, and
  // every writer reports it, instead of the signal ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  Plattform p(std::move(backend), DruckerFuer(o.drucker));
  return Laufen(p, programm, o.rest);
}

}  // namespace plattform
