/*
 * Reads the program's own path from /proc/self/exe and joins the relative data folder as text;
 * lexically_normal resolves dot-dot parts without touching the disk.
 */
#include "platform/installation.h"

#include <filesystem>
#include <system_error>

namespace plattform {

std::string Datenordner() {
  std::error_code fehler;
  const std::filesystem::path programm = std::filesystem::read_symlink("/proc/self/exe", fehler);
  if (fehler) return NB_DATENORDNER;
  return (programm.parent_path() / NB_DATEN_RELATIV).lexically_normal().string();
}

}  // namespace plattform
