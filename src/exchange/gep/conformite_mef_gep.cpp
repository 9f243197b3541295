/*
 * Answers questions about how the classes and subjects of the current base relate to the GEP
 * subjects and MEFs. Each method reads the tables of BaseXiZYVCourante() afresh and keeps nothing
 * between calls. A table absent from the base gives 0, false or an empty list rather than a
 * failure. MatiereDeClasse and ModalitesDeMatiere start from a timetable subject, while
 * RelationExiste expects a GEP subject, such as the one MatiereDeClasse returns.
 */
#include "exchange/gep/conformite_mef_gep.h"

#include <algorithm>

#include "engine/domain/parcours_articles.h"
#include "exchange/gep/modele_gep.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "net/services/appels_services.h"

namespace nv {

uint32_t TDonneesConformiteMEFGEP::MatiereDeClasse(uint32_t AMatiere, uint32_t AClasse) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  if (!base.FRelationMatiereMatiereGEP || !base.FClasse) return 0;
  return base.FRelationMatiereMatiereGEP->NumeroMatiereGEPDeMatiereEtDEtablissement(
      AMatiere, base.FClasse->NumeroEtablissementDeClasseNumero(AClasse));
}

std::vector<uint32_t> TDonneesConformiteMEFGEP::MEFsDeClasse(uint32_t AClasse) {
  std::vector<uint32_t> mefs;
  TBaseXiZYV& base = BaseXiZYVCourante();
  const TypeClasse* classe = base.FClasse ? base.FClasse->Contenu(AClasse) : nullptr;
  if (!classe || classe->NumeroDivisionGEP == 0 || !base.FRelationDivisionMEFGEP) return mefs;
  for (uint32_t relation : base.FRelationDivisionMEFGEP->NumerosArticlesDeDivisionNumero(classe->NumeroDivisionGEP)) {
    const uint32_t mef = base.FRelationDivisionMEFGEP->Get(relation).NumeroMEF;
    // Several relations of the division may name the same MEF; each is kept once, in the order
    // first met: 12, 15, 12 gives 12, 15.
    if (mef != 0 && std::ranges::find(mefs, mef) == mefs.end()) mefs.push_back(mef);
  }
  return mefs;
}

bool TDonneesConformiteMEFGEP::RelationExiste(uint32_t AMatiereGEP, uint32_t AMEFGEP, TypeModaliteDElection AModalite) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  // A subject without a GEP equivalent arrives as 0 and is related to nothing.
  if (!base.FRelationMatiereMEFGEP || AMatiereGEP == 0) return false;
  // The search may move the table's current article; this object puts it back on return.
  TSauvegardeCourants courant{base.FRelationMatiereMEFGEP};
  return ChercherRelationMatiereMEFGEP(AMatiereGEP, AMEFGEP, AModalite);
}

std::vector<TypeModaliteDElection> TDonneesConformiteMEFGEP::ModalitesDeMatiere(uint32_t AMatiere) {
  std::vector<TypeModaliteDElection> modalites;
  TBaseXiZYV& base = BaseXiZYVCourante();
  if (!base.FRelationMatiereMatiereGEP || !base.FRelationMatiereMEFGEP) return modalites;
  for (uint32_t lien : base.FRelationMatiereMatiereGEP->NumerosArticlesDeMatiereNumero(AMatiere)) {
    const uint32_t matiereGEP = base.FRelationMatiereMatiereGEP->Get(lien).NumeroMatiereGEP;
    if (matiereGEP == 0) continue;
    // Repeats are kept, unlike in MEFsDeClasse: two GEP subjects with 3 and 2 relations give 5
    // entries.
    for (uint32_t relation : base.FRelationMatiereMEFGEP->NumerosArticlesDeMatiereNumero(matiereGEP))
      modalites.push_back(base.FRelationMatiereMEFGEP->Get(relation).ModaliteDElection);
  }
  return modalites;
}

bool DonneesMEFGEPPresentes() {
  TBaseXiZYV& base = BaseXiZYVCourante();
  // A table that exists but is empty counts as no data.
  return base.FRelationMatiereMEFGEP && base.FRelationMatiereMEFGEP->NombreArticles() > 0;
}

}  // namespace nv
