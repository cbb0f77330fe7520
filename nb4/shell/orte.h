#pragma once
// The place list of the input dialog: entries 1 and 2 are the user's places
// from NB4.INI, entries 3 to 48 these cities.
#include <array>
#include <string>
#include <string_view>

#include "platform/tabelle.h"

namespace nb4::shell {

inline constexpr int ORTE_IN_DER_LISTE = 48;

// A place as the list prints it: the name padded to 11 characters, then the
// zone difference (hours), latitude and longitude (degrees.minutes, east
// negative) as signed texts.
struct Ort {
  std::string name, zone, breite, laenge;
};

struct Stadt {
  std::string_view name, zone, breite, laenge;
};

inline constexpr std::array<Stadt, ORTE_IN_DER_LISTE - 2> STAEDTE = {{
    {"Reykjavik", "+0", "+64.05", "+022.00"},   {"Helsinki", "+2", "+60.15", "-025.15"},
    {"Oslo", "+1", "+59.55", "-010.45"},        {"Stockholm", "+1", "+59.20", "-018.05"},
    {"Moskau", "+3", "+56.50", "-038.00"},      {"Hamburg", "+1", "+53.36", "-010.00"},
    {"Berlin", "+1", "+52.30", "-013.24"},      {"London", "+0", "+51.30", "+000.05"},
    {"Dresden", "+1", "+51.05", "-013.52"},     {"Paris", "+1", "+48.50", "-002.15"},
    {"Wien", "+1", "+48.12", "-016.25"},        {"Bern", "+1", "+46.54", "-007.24"},
    {"Montreal", "-5", "+45.30", "+073.36"},    {"Istanbul", "+2", "+41.00", "-029.00"},
    {"New York", "-5", "+40.45", "+073.55"},    {"Peking", "+8", "+39.54", "-116.28"},
    {"Washington", "-5", "+38.55", "+077.00"},  {"S.Franzisko", "-8", "+37.47", "+122.22"},
    {"Algier", "+1", "+36.45", "-003.05"},      {"Tokyo", "+9", "+35.40", "-139.35"},
    {"Los Angeles", "-8", "+34.00", "+118.09"}, {"Bagdad", "+3", "+33.50", "-044.00"},
    {"Jerusalem", "+2", "+31.40", "-035.13"},   {"Lhasa", "+6", "+30.00", "-092.00"},
    {"Kairo", "+2", "+30.00", "-031.55"},       {"Teneriffa", "-1", "+28.28", "+016.36"},
    {"Hongkong", "+8", "+22.20", "-114.10"},    {"Kalkutta", "+5", "+22.35", "-088.20"},
    {"Honolulu", "-10", "+21.19", "+157.56"},   {"Mexico City", "-6", "+19.26", "+099.07"},
    {"St. Lucia", "-4", "+14.00", "+061.00"},   {"Caracas", "-4", "+11.10", "+066.55"},
    {"Lagos", "+1", "+06.25", "-003.25"},       {"Djakarta", "+7", "+06.10", "-106.50"},
    {"Bogota", "-5", "+04.38", "+074.07"},      {"Kinshasa", "+1", "+04.20", "-015.20"},
    {"Singapur", "+8", "+02.00", "-104.00"},    {"Mogadischu", "+3", "+01.50", "-045.00"},
    {"Lima", "-5", "-12.00", "+077.00"},        {"Fidschi", "+12", "-16.50", "-179.10"},
    {"Rio d.Jan.", "-3", "-22.54", "+043.13"},  {"Johannesbg.", "+2", "-26.10", "-028.05"},
    {"Sydney", "+10", "-33.52", "-151.12"},     {"BuenosAires", "-3", "-34.48", "+058.10"},
    {"Melbourne", "+10", "-37.49", "-144.57"},  {"Feuerland", "-3", "-54.00", "+067.00"},
}};

// A name padded with blanks to 11 characters.
std::string NameAufElf(std::string_view name);

// The list with the cities in entries 3 to 48 and entries 1 and 2 empty.
plattform::Tabelle<Ort, ORTE_IN_DER_LISTE + 1> OrtsListeVorgabe();

}  // namespace nb4::shell
