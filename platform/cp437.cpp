/*
 * Converts text between UTF-8 and code page 437 through one table indexed by the cp437 byte.
 * Towards UTF-8 a byte picks its code point directly; the other way a decoder yields a code point
 * and the table is searched for it. The lenient decoder turns broken bytes into U+FFFD, which ends
 * as '?', while the strict one refuses them, so that AlsUtf8NachCp437 can reject text that is not
 * UTF-8. Both decoders advance the caller's position, and no state is kept between calls.
 */
#include "platform/cp437.h"

#include <array>

namespace plattform {
namespace {

// Unicode of every cp437 byte; 0..31 and 127 as the PC shows them.
constexpr std::array<char32_t, 256> CP437 = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A,
    0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190,
    0x221F, 0x2194, 0x25B2, 0x25BC, 0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029,
    0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, 0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045,
    0x0046, 0x0047, 0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053,
    0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F, 0x0060, 0x0061,
    0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077, 0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D,
    0x007E, 0x2302, 0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561,
    0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C,
    0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564,
    0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6,
    0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A,
    0x207F, 0x00B2, 0x25A0, 0x00A0};

// Decodes one UTF-8 sequence at `pos`; malformed bytes count as U+FFFD.
char32_t NaechsterCodepunkt(std::string_view text, std::size_t& pos) {
  // Plain char may be signed; without the cast bytes from 0x80 up could compare as negative.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = byte(pos);
  // A continuation byte or F8..FF cannot start a sequence.
  if (b0 < 0x80 || (b0 & 0xC0) == 0x80 || b0 >= 0xF8) {
    ++pos;
    return b0 < 0x80 ? b0 : 0xFFFD;
  }
  const std::size_t folge = (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : 3;
  // The lead byte keeps 5, 4 or 3 payload bits, and each following byte adds six: C3 BC gives 3,
  // then 3 << 6 | 0x3C = 0xFC (ü).
  char32_t wert = b0 & (0x3F >> folge);
  for (std::size_t i = 1; i <= folge; ++i) {
    if (pos + i >= text.size() || (byte(pos + i) & 0xC0) != 0x80) {
      // Only the lead byte is skipped, so an intact character after it survives: E2 41 becomes
      // "?A". A cut-off E2 82 yields two '?'.
      ++pos;
      return 0xFFFD;
    }
    wert = (wert << 6) | (byte(pos + i) & 0x3F);
  }
  pos += folge + 1;
  return wert;
}

// One well-formed UTF-8 sequence at `pos` (no overlong form, no surrogate,
// nothing above U+10FFFF); nothing for any other bytes.
std::optional<char32_t> StrengerCodepunkt(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = byte(pos);
  if (b0 < 0x80) {
    ++pos;
    return char32_t{b0};
  }
  const std::size_t folge = b0 >= 0xC2 && b0 <= 0xDF   ? 1
                            : b0 >= 0xE0 && b0 <= 0xEF ? 2
                            : b0 >= 0xF0 && b0 <= 0xF4 ? 3
                                                       : 0;
  // This check must precede the read of the second byte; on failure `pos` stays where it was.
  if (folge == 0 || pos + folge >= text.size()) return std::nullopt;
  // The second byte's range excludes the overlong forms, surrogates and beyond U+10FFFF.
  const unsigned char b1 = byte(pos + 1);
  // For example E0 A0 80 is U+0800, the first code point that needs three bytes.
  const unsigned char unten = b0 == 0xE0 ? 0xA0 : b0 == 0xF0 ? 0x90 : 0x80;
  const unsigned char oben = b0 == 0xED ? 0x9F : b0 == 0xF4 ? 0x8F : 0xBF;
  if (b1 < unten || b1 > oben) return std::nullopt;
  char32_t wert = b0 & (0x3F >> folge);
  for (std::size_t i = 1; i <= folge; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) return std::nullopt;
    wert = (wert << 6) | (byte(pos + i) & 0x3F);
  }
  pos += folge + 1;
  return wert;
}

// Writes at most three bytes, so `c` must lie below U+10000, as every table entry does: U+20A7
// becomes E2 82 A7.
void HaengeUtf8An(std::string& ziel, char32_t c) {
  if (c < 0x80) {
    ziel += static_cast<char>(c);
  } else if (c < 0x800) {
    ziel += static_cast<char>(0xC0 | (c >> 6));
    ziel += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    ziel += static_cast<char>(0xE0 | (c >> 12));
    ziel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    ziel += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

uint8_t Cp437VonUnicode(char32_t zeichen) {
  if (zeichen < 0x80) return static_cast<uint8_t>(zeichen);
  if (zeichen == 0x03B2) return 0xE1;  // Greek beta shares the glyph of ß
  for (std::size_t i = 128; i < CP437.size(); ++i)
    if (CP437[i] == zeichen) return static_cast<uint8_t>(i);
  // Index 0 is left out because U+0000 has already returned as ASCII.
  for (std::size_t i = 1; i < 32; ++i)
    if (CP437[i] == zeichen) return static_cast<uint8_t>(i);
  return '?';
}

std::string Utf8ZuCp437(std::string_view utf8) {
  std::string ergebnis;
  // Each step consumes at least one byte and appends exactly one, so the result never outgrows the
  // input.
  ergebnis.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();)
    ergebnis += static_cast<char>(Cp437VonUnicode(NaechsterCodepunkt(utf8, pos)));
  return ergebnis;
}

std::optional<std::string> AlsUtf8NachCp437(std::string_view text, std::size_t hoechstens) {
  std::string ergebnis;
  bool ueber_ascii = false;
  // The limit counts characters, not bytes; whatever follows the last one taken is not examined,
  // so malformed bytes there do no harm.
  for (std::size_t pos = 0; pos < text.size() && ergebnis.size() < hoechstens;) {
    const std::optional<char32_t> c = StrengerCodepunkt(text, pos);
    if (!c) return std::nullopt;
    // Tests the code point, not the converted byte: U+2665 becomes byte 3, which would look like
    // ASCII.
    ueber_ascii |= *c >= 0x80;
    ergebnis += static_cast<char>(Cp437VonUnicode(*c));
  }
  if (!ueber_ascii) return std::nullopt;
  return ergebnis;
}

std::string Cp437ZuUtf8(std::string_view cp437) {
  std::string ergebnis;
  for (const char zeichen : cp437) {
    const auto c = static_cast<uint8_t>(zeichen);
    // Byte 0 becomes a space, so the result holds no NUL. Other bytes below 32 become their
    // symbols, so 0x0A comes out as U+25D9, not as a line feed.
    HaengeUtf8An(ergebnis, c == 0 ? U' ' : CP437[c]);
  }
  return ergebnis;
}

}  // namespace plattform
