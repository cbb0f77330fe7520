#pragma once
// Key codes as ReadKey delivers them: plain keys as their cp437 code, extended
// keys as 0 followed by the PC scan code below.
#include <cstdint>

namespace plattform::taste {

constexpr uint8_t ERWEITERT = 0;
constexpr uint8_t RUECK = 8;
constexpr uint8_t TAB = 9;
constexpr uint8_t ENTER = 13;
constexpr uint8_t ESC = 27;

// Scan codes (second byte after 0).
constexpr uint8_t F1 = 0x3B;  // F1..F10 are 0x3B..0x44
constexpr uint8_t F10 = 0x44;
constexpr uint8_t POS1 = 0x47;
constexpr uint8_t HOCH = 0x48;
constexpr uint8_t BILD_AUF = 0x49;
constexpr uint8_t LINKS = 0x4B;
constexpr uint8_t RECHTS = 0x4D;
constexpr uint8_t ENDE = 0x4F;
constexpr uint8_t RUNTER = 0x50;
constexpr uint8_t BILD_AB = 0x51;
constexpr uint8_t EINFG = 0x52;
constexpr uint8_t ENTF = 0x53;
constexpr uint8_t STRG_LINKS = 0x73;
constexpr uint8_t STRG_RECHTS = 0x74;

}  // namespace plattform::taste
