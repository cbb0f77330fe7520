#pragma once
// Where an installation keeps its data files.
#include <string>

namespace plattform {

// The folder of the installed STERNE.DAT: share/nachtblick beside the bin
// folder of the running program, so an installation works under every
// prefix; the configured prefix's folder when the program's path is unknown.
std::string Datenordner();

}  // namespace plattform
