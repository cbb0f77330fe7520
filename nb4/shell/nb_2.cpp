#include "nb4/shell/nb_2.h"

namespace nb4::shell {

void NB_2(Kontext& k, const std::vector<std::string>&) { k.p.text.ClrScr(); }

}  // namespace nb4::shell
