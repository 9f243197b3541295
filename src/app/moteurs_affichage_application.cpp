// What the display framework gives the graphical application (see moteurs_affichage_application.h).
#include "app/moteurs_affichage_application.h"

#include <utility>

namespace nv {

namespace {

TMoteursAffichageApplication& MoteursAffichage() {
  static TMoteursAffichageApplication moteurs;
  return moteurs;
}

}  // namespace

TMoteursAffichageApplication InstallerMoteursAffichage(TMoteursAffichageApplication AMoteurs) {
  return std::exchange(MoteursAffichage(), std::move(AMoteurs));
}

const TMoteursAffichageApplication& MoteursAffichageInstalles() { return MoteursAffichage(); }

void MemoriserAdresseAffichage(const std::string& AAdresse) {
  if (MoteursAffichage().DefinirAdresseAffichageMemorisee)
    MoteursAffichage().DefinirAdresseAffichageMemorisee(AAdresse);
}

}  // namespace nv
