#include "platform/plattform.h"
#include "setup/setup.h"

int main(int argc, char** argv) {
  return plattform::Ausfuehren(argc, argv, [](plattform::Plattform& p, const std::vector<std::string>&) {
    setup::Kontext k(p);
    setup::SETUP(k);
  });
}
