#pragma once
// Names of the cases of parameterised tests, so that a ctest name says which
// case failed (Tage/Kalender.TageszahlUndZurueck/1582_10_15): letters and
// digits stay, the other characters are spelled out.
#include <cstdio>
#include <string>
#include <string_view>

namespace testnamen {

// A typed text or key sequence: "-" minus, "+" plus, "." Punkt, "," Komma,
// "$" Dollar, braces dropped ("{Enter}" Enter), a blank "_", a control
// character Strg and its letter, the umlauts spelled with e; "" is "leer".
inline std::string Text(std::string_view text) {
  if (text.empty()) return "leer";
  constexpr struct {
    std::string_view zeichen, name;
  } BUCHSTABIERT[] = {{"-", "minus"}, {"+", "plus"}, {".", "Punkt"}, {",", "Komma"}, {"$", "Dollar"},
                      {"{", ""},      {"}", ""},     {"\t", "Tab"},  {"ä", "ae"},    {"ö", "oe"},
                      {"ü", "ue"},    {"Ä", "Ae"},   {"Ö", "Oe"},    {"Ü", "Ue"},    {"ß", "ss"}};
  std::string name;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    bool gefunden = false;
    for (const auto& b : BUCHSTABIERT)
      if (text.substr(i).starts_with(b.zeichen)) {
        name += b.name;
        i += b.zeichen.size();
        gefunden = true;
        break;
      }
    if (gefunden) continue;
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
      name += static_cast<char>(c);
    else if (c < 32)
      name += std::string("Strg") + static_cast<char>('@' + c);
    else if (c >= 128) {
      char hex[4];
      std::snprintf(hex, sizeof hex, "x%02X", c);
      name += hex;
    } else
      name += '_';
    ++i;
  }
  return name;
}

// A number: "-" minus, the decimal point "_" (-13.24 is minus13_24).
inline std::string Zahl(double wert) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", wert);
  std::string name;
  for (const char c : std::string_view(text))
    name += c == '-' ? std::string("minus") : c == '.' ? "_" : std::string(1, c);
  return name;
}

// The generator for tables whose cases carry their own `name`.
inline constexpr auto NachName = [](const auto& fall) { return std::string(fall.param.name); };

// Parts joined with "_"; numbers by Zahl, texts as they are.
inline std::string Teil(std::string_view text) { return std::string(text); }
inline std::string Teil(const char* text) { return text; }
inline std::string Teil(const std::string& text) { return text; }
template <typename T>
std::string Teil(T wert) {
  return Zahl(static_cast<double>(wert));
}
template <typename... T>
std::string Aus(const T&... teile) {
  std::string name;
  ((name += (name.empty() ? "" : "_") + Teil(teile)), ...);
  return name;
}

}  // namespace testnamen
