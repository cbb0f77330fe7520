// Both programs in one page: setup first when the page has no NB4.INI yet (or
// the address asks for it with #setup), as the launcher does, then nb4.
#include "nb4/kontext.h"
#include "nb4/shell/nb_2.h"
#include "platform/aufsicht.h"
#include "platform/web/web_backend.h"
#include "setup/setup.h"

int main() {
  const plattform::Programm setup = [](plattform::Plattform& p, const std::vector<std::string>&) {
    setup::Kontext k(p);
    setup::SETUP(k);
  };
  const plattform::Programm nb4 = [](plattform::Plattform& p, const std::vector<std::string>& argumente) {
    nb4::Kontext k(p);
    plattform::MitLaufzeit(p, [&] { nb4::shell::NB_2(k, argumente); });
  };
  if (!plattform::SetupZuerst() || plattform::ImBrowser(setup) == 0) plattform::ImBrowser(nb4);
  plattform::BeendetAnzeigen();
}
