// The national MEF data of the current base, as the selection form's subjects and classes read them when
// the MEF conformity comes from the national files (`FConformiteMEFSDepuisGEP` of the GEP parameters):
// a subject's subject for a class is the national subject linked to it for the class's establishment; a
// class's MEF are the national MEF of its national division (none without a division); a relation is
// the national subject–MEF relation of that election mode (`ChercherRelationMatiereMEFGEP`, the
// relations' current article put back); a subject's election modes are those of the relations of every
// national subject linked to it.
// Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/domain/arbres_selection.h"

namespace nv {

class TBaseXiZYV;

class TDonneesConformiteMEFGEP : public IDonneesConformiteMEF {
 public:
  uint32_t MatiereDeClasse(uint32_t AMatiere, uint32_t AClasse) override;
  std::vector<uint32_t> MEFsDeClasse(uint32_t AClasse) override;
  bool RelationExiste(uint32_t AMatiereGEP, uint32_t AMEFGEP, TypeModaliteDElection AModalite) override;
  std::vector<TypeModaliteDElection> ModalitesDeMatiere(uint32_t AMatiere) override;
};

// National MEF data are present: the current base holds national subject–MEF relations.
bool DonneesMEFGEPPresentes();

}  // namespace nv
