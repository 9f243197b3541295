// Generated part and initial labels of the teacher functions table.
#include "model/shared/table_drv_fonction_prof.h"

#include <iterator>

#include "core/textes_traduits.h"

namespace nv {

NV_TABLE_DEFINITIONS(FonctionProf)

namespace {

// The initial labels of the six predefined functions, by origin (the user origin has none).
const TChaineRessource* const GLibellesInitiauxFonctionProf[] = {
    nullptr,
    &DeclarerChaineRessource("TableDrv_FonctionProf", "LibelleEnseignement", "ENSEIGNT"),
    &DeclarerChaineRessource("TableDrv_FonctionProf", "LibelleDirection", "DIRECTION"),
    &DeclarerChaineRessource("TableDrv_FonctionProf", "LibelleSurveillant", "SURVEILL."),
    &DeclarerChaineRessource("TableDrv_FonctionProf", "LibelleEducation", "EDUCATION"),
    &DeclarerChaineRessource("TableDrv_FonctionProf", "LibelleDocumentation", "DOCUMENT"),
    &DeclarerChaineRessource("TableDrv_FonctionProf", "LibelleAssistEtr", "ASSIST ETR"),
};

}  // namespace

std::string LibelleInitialFonctionProf(TypeOrigineCreationFonctionProf AOrigine) {
  const auto i = static_cast<size_t>(AOrigine);
  const TChaineRessource* chaine =
      i < std::size(GLibellesInitiauxFonctionProf) ? GLibellesInitiauxFonctionProf[i] : nullptr;
  return chaine ? ChargerChaineRessource(*chaine) : std::string();
}

}  // namespace nv
