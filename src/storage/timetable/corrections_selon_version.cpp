// Corrections of the version table: forecast courses of alignments, group levels, spreading of courses,
// parents' passwords.
#include "storage/timetable/corrections_selon_version.h"

#include <optional>
#include <string>

#include "core/textes_traduits.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/params/service_parametres_calculateur.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "storage/timetable/service_requis.h"

namespace nv {

namespace {

// The level of a group's component: a class's, or a part's class's.
uint32_t NiveauDeComposante(TBaseXiZYV& ABase, const TypeRelationGroupeComposante& AComposante) {
  // Stays 0 when the component is of another genre, or is a part that no longer exists. The caller
  // counts that 0 as a level of its own, which prevents a common level.
  uint32_t classe = 0;
  if (AComposante.GenreComposante == TypeGenreRessource::Classe)
    classe = AComposante.NumeroComposante;
  else if (AComposante.GenreComposante == TypeGenreRessource::PartieDivision && ABase.FPartieDeClasse &&
           ABase.FPartieDeClasse->Existe(AComposante.NumeroComposante))
    classe = ABase.FPartieDeClasse->Get(AComposante.NumeroComposante).NumeroClasse;
  return classe && ABase.FClasse && ABase.FClasse->Existe(classe) ? ABase.FClasse->Get(classe).NumeroNiveau : 0;
}

}  // namespace

TCardinalDynArray CorrigerCoursPrevisionnelsAlignes(TBaseXiZYV& ABase) {
  TCardinalDynArray supprimes;
  if (ABase.FCoursPrevisionnel && ABase.FServicePrevisionnel) {
    TXiCoursPrevisionnel& cours = *ABase.FCoursPrevisionnel;
    // Listed first: the deletions change the table walked.
    for (uint32_t numero : cours.NumerosArticles()) {
      // The numbers were listed beforehand, and an earlier turn may have deleted this one as a
      // service's own course.
      if (!cours.Existe(numero)) continue;
      const uint32_t alignement = cours.Get(numero).NumeroAlignementPrev;
      // Alignment 0 marks a service's own course; only the common course of a real alignment leads
      // to deletions.
      if (alignement == 0) continue;
      for (uint32_t service : ABase.FServicePrevisionnel->NumerosArticlesDeAlignementPrevNumero(alignement)) {
        // Asks for the service's course under alignment 0. If alignment 7 has common course 40 and
        // its service 3 also has own course 12, then 12 is deleted and 40 stays.
        const uint32_t propre = cours.NumeroArticleDeServiceEtAlignement(service, 0);
        if (propre == 0 || propre == numero) continue;
        ServiceRequis<IServiceCoursPrevisionnel>(ABase, "CoursPrevisionnel")->Supprimer(propre);
        supprimes.push_back(propre);
      }
    }
  }
  // Independent of the step above: it also runs when a forecast table is absent. An exception from
  // a deletion, however, leaves before reaching it.
  if (TXiAlternance* alternances = ABase.FAlternance) {
    const uint32_t vide = alternances->NumeroArticleVide();
    if (vide && alternances->Existe(vide)) {
      TypeAlternance alternance = alternances->Get(vide);
      // The article is written only if its domain has weeks, so a second run writes nothing.
      if (!alternance.DomaineAlternance.EstVide()) {
        alternance.DomaineAlternance = TypeDomaine::DomaineVide();
        alternances->ModifierArticle(vide, alternance);
      }
    }
  }
  return supprimes;
}

TCardinalDynArray CorrigerNiveauxDesGroupes(TBaseXiZYV& ABase) {
  TCardinalDynArray corriges;
  if (!ABase.FGroupe || !ABase.FNiveau || !ABase.FRelationGroupeComposante) return corriges;
  const std::string libelle = TexteTraduit(CleLibelleNiveauAReprendre);
  // Without the text there is no label to recognise the level by, so the function stops before the
  // search.
  if (libelle.empty()) return corriges;
  const uint32_t niveauARevoir = ABase.FNiveau->GetNumeroNiveauDeLibelle(libelle);
  if (niveauARevoir == 0) return corriges;
  for (uint32_t groupe : ABase.FGroupe->NumerosArticles()) {
    const TypeGroupe g = ABase.FGroupe->Get(groupe);
    if (g.NumeroNiveau != niveauARevoir) continue;
    const TCardinalDynArray composantes = ABase.FRelationGroupeComposante->NumerosArticlesDeGroupeNumero(groupe);
    uint32_t nouveau = 0;
    if (g.CreeParRepartition) {
      // The optional separates "no component seen yet" from a component whose level is 0. Levels 4
      // and 4 give 4; levels 4 and 0 give nothing.
      std::optional<uint32_t> commun;
      bool unique = true;
      for (uint32_t c : composantes) {
        const uint32_t niveau = NiveauDeComposante(ABase, ABase.FRelationGroupeComposante->Get(c));
        // Once false, `unique` stays false. With levels 4, 5 and 5 the last two agree, but the
        // first difference has already ruled out a common level.
        if (commun && *commun != niveau) unique = false;
        commun = niveau;
      }
      if (unique && commun) nouveau = *commun;
    } else if (composantes.empty()) {
      nouveau = ABase.FNiveau->GetNiveauPourNom(g.Nom.VersChaine());
    }
    // 0 means that no level could be worked out. An equal level is skipped too, so the returned
    // list holds only groups really changed.
    if (nouveau == 0 || nouveau == g.NumeroNiveau) continue;
    ServiceRequis<IServiceGroupe>(ABase, "Groupe")->ModifierNiveau(groupe, nouveau);
    corriges.push_back(groupe);
  }
  return corriges;
}

bool CorrigerEtalementCoursSurSemaine(TBaseXiZYV& ABase) {
  if (!ABase.FParametresCalculateur) return false;
  // A new base's calculator spreads courses as this default says.
  const bool parDefaut = TypeValeursCalculateur{}.EtalerCoursSurSemaine;
  // Asking for the value already held would journal a change for nothing. The result false also
  // covers a base without calculator parameters.
  if (ABase.FParametresCalculateur->EtalerCoursSurSemaine() == parDefaut) return false;
  ServiceRequis<IServiceParametresCalculateur>(ABase, "ParametresCalculateur")
      ->ModifierEtalerCoursSurSemaine_Optim(parDefaut);
  return true;
}

void DonnerMotsDePasseAleatoiresResponsables(TBaseXiZYV& ABase) {
  if (!ABase.FResponsable) return;
  // All the numbers are gathered first because the service takes them in one table. No existing
  // password is looked at: each run covers every parent again, so it is not a step to repeat.
  TCardinalDynArray responsables;
  for (uint32_t numero : ABase.FResponsable->NumerosArticles()) responsables.push_back(numero);
  // A base without parents does not need the service, so its absence raises nothing here.
  if (responsables.empty()) return;
  IPtr<IResultat> resultat =
      ServiceRequis<IServiceResponsable>(ABase, "Responsable")
          ->ModifierMotDePasseAleatoireTableau(responsables, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  (void)resultat;
}

}  // namespace nv
