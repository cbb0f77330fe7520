#pragma once
// The program context by name only, for headers whose procedures just take
// it: their .cpp includes nb4/kontext.h, so a header pulls in no module's
// state but the ones it names itself.
namespace nb4 {
struct Kontext;
}  // namespace nb4
