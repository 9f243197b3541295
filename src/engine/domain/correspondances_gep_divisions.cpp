// The classes, class parts and groups matched with the national data (correspondances_gep.h): the
// divisions of the establishments taking part, and the groups of a GEP group name.
#include <string>
#include <vector>

#include "core/chaines.h"
#include "engine/domain/appels_gardes.h"
#include "engine/domain/correspondances_gep.h"
#include "engine/domain/echanges_gep.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/internal/correspondances_gep_outils.h"
#include "engine/domain/services_proxy.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv {

using namespace correspondances;

// Brings the timetable's classes, class parts and groups into line with the GEP divisions and
// groups of the establishments taking part. The division half clears the processed marks, matches
// classes and parts by name, then gives the divisions still unmarked a second chance, so its
// passes depend on their order; it returns how many whole-class divisions stayed without a class.
// The group half works on the current record of the group table: CorrespondancesGroupes moves it
// from group to group, and CorrespondanceGroupeCourant decides for the one it finds there.
uint32_t CorrespondancesDivisions(TBaseXiZYV& ABase) {
  TXiClasse* classes = ABase.FClasse;
  TXiDivisionGEP* divisions = ABase.FDivisionGEP;
  if (!classes || !divisions) return 0;
  IPtr<IEchangesGEPMoteur> echanges = EchangesGEPMoteur();
  const uint32_t courant = NumeroEtablissementCourant(ABase);
  auto participe = [&](uint32_t AEtablissement) { return EtablissementParticipe(*echanges, AEtablissement, courant); };

  // The numbers are kept because the last pass goes over these same divisions again to see which
  // ones the classes have claimed.
  TCardinalDynArray aReprendre;
  for (uint32_t division : divisions->NumerosArticles()) {
    TypeDivisionGEP article;
    if (Lire(divisions, division, article) && participe(article.NumeroEtablissementBase))
      aReprendre.push_back(division);
  }
  AppelGardeTableau<IServiceDivisionGEP>(ABase, aReprendre, [&](IServiceDivisionGEP& AService) {
    return AService.ModifierTraiteTableau(aReprendre, false, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  });

  // A class without a GEP name falls back on its own name, unless some class of whatever
  // establishment declares that name as its GEP one. If class A declares 3B and class 3B declares
  // nothing, A looks up division 3B and class 3B gets 0.
  auto nomDeclare = [&](const TypeChaineCourte16& ANom) {
    for (uint32_t autre : classes->NumerosArticles()) {
      TypeClasse article;
      if (Lire(classes, autre, article) && article.NomDivisionGEP == ANom) return true;
    }
    return false;
  };
  for (uint32_t classe : Articles(classes)) {
    TypeClasse article;
    if (!Lire(classes, classe, article) || !participe(article.NumeroEtablissement)) continue;
    uint32_t trouvee = 0;
    if (!article.NomDivisionGEP.VersChaine().empty()) {
      trouvee = divisions->NumeroArticleDeEtablissementBaseNomEtPartie(article.NumeroEtablissement,
                                                                       article.NomDivisionGEP.VersChaine(), false);
    } else if (!nomDeclare(TypeChaineCourte16(article.Nom.VersChaine()))) {
      trouvee = divisions->NumeroArticleDeEtablissementBaseNomEtPartie(article.NumeroEtablissement,
                                                                       article.Nom.VersChaine(), false);
    }
    // The call is made with 0 as well, so a class whose name finds nothing is handed no division;
    // the mark needs both an accepted link and a real division.
    if (ModifierDivisionGEPClasse(ABase, classe, trouvee) && trouvee != 0)
      ModifierTraiteDivisionGEP(ABase, trouvee, true);
  }

  for (uint32_t partie : Articles(ABase.FPartieDeClasse)) {
    TypePartieDeClasse article;
    TypeClasse classe;
    if (!Lire(ABase.FPartieDeClasse, partie, article) || !Lire(classes, article.NumeroClasse, classe) ||
        !participe(classe.NumeroEtablissement))
      continue;
    // A part has no fallback on its own name: without a GEP name it gets 0.
    const uint32_t trouvee = article.NomDivisionGEP.VersChaine().empty()
                                 ? 0
                                 : divisions->NumeroArticleDeEtablissementBaseNomEtPartie(
                                       classe.NumeroEtablissement, article.NomDivisionGEP.VersChaine(), true);
    AppelServicePartieDeClasse_ModifierDivisionGEP(ABase, partie, trouvee);
  }

  // The divisions left: to the class of their name that has none, in their establishment.
  uint32_t nonAppariees = 0;
  for (uint32_t division : aReprendre) {
    TypeDivisionGEP article;
    // Read again here, since the class pass may have set the mark after the list was built.
    if (!Lire(divisions, division, article) || article.Traite) continue;
    bool liee = false;
    if (!article.Partie) {
      const std::string nom(Rogner(article.Nom.VersChaine()));
      for (uint32_t classe : Articles(classes)) {
        TypeClasse candidate;
        if (Lire(classes, classe, candidate) && candidate.NumeroDivisionGEP == 0 &&
            candidate.NumeroEtablissement == article.NumeroEtablissementBase && candidate.Nom.VersChaine() == nom) {
          liee = ModifierDivisionGEPClasse(ABase, classe, division);
          if (liee) ModifierTraiteDivisionGEP(ABase, division, true);
          // The first class that fits ends the search even if its link is refused; the division
          // then counts as unmatched.
          break;
        }
      }
    }
    if (!liee && !article.Partie) ++nonAppariees;
  }
  return nonAppariees;
}

void CorrespondanceGroupeCourant(TBaseXiZYV& ABase) {
  TXiGroupe* groupes = ABase.FGroupe;
  TXiGroupeGEP* groupesGEP = ABase.FGroupeGEP;
  if (!groupes || !groupes->NumArticleCourant()) return;
  const uint32_t groupe = groupes->NumArticleCourant();
  TypeGroupe article;
  // A group without a GEP name leaves here with its present GEP link untouched; the unlinking at
  // the end concerns named groups.
  if (!Lire(groupes, groupe, article) || article.NomGroupeGEP.VersChaine().empty()) return;
  IPtr<IEchangesGEPMoteur> echanges = EchangesGEPMoteur();
  const uint32_t courant = NumeroEtablissementCourant(ABase);

  // Each establishment base in number order gives its outcome; a match stands whatever the others say.
  uint32_t apparie = 0;
  bool desaccord = false;
  for (uint32_t etablissement : Articles(ABase.FEtablissementBase)) {
    // Without a GEP group table nothing can match, so the group goes on to lose its link below.
    if (!groupesGEP || !EtablissementParticipe(*echanges, etablissement, courant)) continue;
    const uint32_t groupeGEP =
        groupesGEP->NumeroArticleDEtablissementBaseEtNom(etablissement, TypeChaineCourte16(article.NomGroupeGEP));
    if (groupeGEP == 0) continue;
    if (echanges->GroupeCorrespondAuGroupeGEP(groupe, groupeGEP)) {
      apparie = groupeGEP;
      break;
    }
    desaccord = true;
  }
  if (apparie != 0) {
    LierGroupeAuGroupeGEP(ABase, groupe, apparie);
    return;
  }
  // Reached without a match. The component divisions are touched when a GEP group of that name
  // exists but does not correspond, not when the name is simply unknown.
  if (desaccord) EffacerDivisionsComposantesSansNom(ABase, groupe);
  if (article.NumeroGroupeGEP != 0) AppelServiceGroupe_ModifierGEPGroupe(ABase, groupe, 0);
}

void CorrespondancesGroupes(TBaseXiZYV& ABase) {
  if (!ABase.FGroupe) return;
  // The loop moves the table's current record, which CorrespondanceGroupeCourant reads; saving and
  // restoring it leaves the caller on the group it had.
  ABase.FGroupe->SauverCourant();
  for (uint32_t groupe : Articles(ABase.FGroupe))
    if (ABase.FGroupe->AccederParNumero(groupe)) CorrespondanceGroupeCourant(ABase);
  ABase.FGroupe->RestaurerCourant();
}

}  // namespace nv
