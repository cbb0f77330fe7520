#include "setup/setup.h"

namespace setup {

void SETUP(Kontext& k) { k.p.text.ClrScr(); }

}  // namespace setup
