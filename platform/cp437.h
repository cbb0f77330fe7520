#pragma once
// Code page 437: the character set of every text the program stores and shows.
// Strings inside the program hold one cp437 byte per character; source literals
// are written in UTF-8 and converted with the _cp suffix.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plattform {

// cp437 byte of a code point; '?' where code page 437 has no such character.
uint8_t Cp437VonUnicode(char32_t zeichen);

std::string Utf8ZuCp437(std::string_view utf8);
// The first `hoechstens` characters of `text` in cp437 when `text` up to
// there is well-formed UTF-8 with at least one character beyond ASCII (one
// that code page 437 lacks becomes '?'); nothing for any other text.
std::optional<std::string> AlsUtf8NachCp437(std::string_view text, std::size_t hoechstens);
std::string Cp437ZuUtf8(std::string_view cp437);

}  // namespace plattform

// "Datenblatt für :"_cp is the cp437 form of the UTF-8 literal.
inline std::string operator""_cp(const char* text, std::size_t laenge) {
  return plattform::Utf8ZuCp437(std::string_view(text, laenge));
}
