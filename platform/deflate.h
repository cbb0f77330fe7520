#pragma once
// A zlib stream (deflate with dynamic Huffman codes, Adler-32) written without
// a library, so that every build of the program, the browser's too, makes the
// same bytes from the same input.
#include <cstdint>
#include <span>
#include <vector>

namespace plattform {

// `roh` compressed as a complete zlib stream; the same bytes on every run.
std::vector<uint8_t> ZlibDaten(std::span<const uint8_t> roh);

}  // namespace plattform
