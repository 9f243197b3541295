// Splitting a course over a week domain; see fractionnement_cours.h.
#include "engine/placement/fractionnement_cours.h"

#include "engine/domain/codes_refus.h"
#include "engine/placement/assouplissements.h"
#include "engine/placement/gestion_violations.h"
#include "model/params/parametres_annee.h"
#include "model/timetable/compactage_verrouille.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

// The record is copied into ACours, so the caller keeps the values it read even after a service
// has changed the table. ACours is left as it was when the answer is false.
bool LireCours(TBaseXiZYV& ABase, uint32_t ANumero, TypeCours& ACours) {
  const auto* article = ABase.FCours->GetArticle(ANumero);
  if (!article) return false;
  ACours = article->FContenu;
  return true;
}

// Without year parameters every week counts as a school week, so nothing is cut from the copy and
// no week outside the year is withdrawn.
TypeDomaine DomaineAnneeScolaire(TBaseXiZYV& ABase) {
  return ABase.FParametresAnnee ? ABase.FParametresAnnee->DomaineAnneeScolaire() : TypeDomaine::DomainePlein();
}

const TypeOptionsDeposeCours DeposeVerrouilles{TypeOptionDeposeCours::cAutoriserDeposeVerrouilles};

// Example with a year of weeks 1-40, a course on 1-10 and a domain of 1-4: the copy gets 5-10, the
// original loses 5-10 and every week outside 1-40, and so keeps 1-4. The copy comes first because
// the arrangements need a course to go to, and they move before the original loses those weeks.
void FractionnerCoursCharge(TBaseXiZYV& ABase, uint32_t ACours, const TypeCours& AArticle, const TypeDomaine& ADomaine,
                            bool ACopieSansPlace, bool AOriginalSansPlace, uint32_t& ACopie, TypeRefus& ARefus) {
  const TypeDomaine annee = DomaineAnneeScolaire(ABase);
  const TypeDomaine domaineCopie = (AArticle.DomainePotentiel - ADomaine) * annee;
  const TypeDomaine domaineRetire = (TypeDomaine::DomainePlein() - annee) + domaineCopie;
  CreerCopieFractionnee(ABase, ACours, AArticle.DomaineCours, domaineCopie, ARefus, ACopie, ACopieSansPlace);
  // The refusal can also come from taking the new copy off its place. ACopie then already holds
  // its number, while the original still has all its weeks.
  if (!ARefus.EstVide()) return;
  if (AArticle.StatutCours == TypeStatutCours::EnseignementNormal)
    ABase.GetService<IServiceSubstitut>()->TransfererAmenagementsCours(ACours, ACopie, domaineRetire);
  RetirerSemainesDuCoursFractionne(ABase, ACours, domaineRetire, AOriginalSansPlace, ARefus);
}

}  // namespace

// With potential weeks 1-10, a domain of 1-8 and whole holiday weeks 9-10, nothing useful would be
// left for the copy, so the answer is false. With only week 9 a holiday, week 10 remains and the
// answer is true.
bool CoursFractionnableSurDomaine(TBaseXiZYV& ABase, const TypeCours& ACours, const TypeDomaine& ADomaine) {
  if (ACours.StatutCours != TypeStatutCours::EnseignementNormal) return false;
  if ((ACours.DomainePotentiel * ADomaine).EstVide()) return false;
  const TypeDomaine feriees =
      ABase.FParametresAnnee ? ABase.FParametresAnnee->SemainesCompletesFeriees() : TypeDomaine::DomaineVide();
  return !(ACours.DomainePotentiel - ADomaine - feriees).EstVide();
}

void FractionnerCoursSurDomaine(TBaseXiZYV& ABase, uint32_t ACours, const TypeDomaine& ADomaine, uint32_t& ACopie,
                                TypeRefus& ARefus) {
  ARefus = TypeRefus();
  ACopie = 0;
  TypeCours cours;
  uint32_t numero = ACours;
  // For a child, the second read moves `numero` to the father and overwrites `cours` with the
  // father's record, so everything below works on the father. A child whose father cannot be read
  // is refused like a missing course.
  if (!LireCours(ABase, numero, cours) ||
      (cours.Parente == TypeParenteCours::CoursFils && !LireCours(ABase, numero = cours.NumeroCoursPere, cours))) {
    ARefus.Inclure(TypeCodeRefus::CODE_REFUS_COURS_INEXISTANT);
    return;
  }
  // The caller sees an empty refusal here too; only ACopie, still 0, tells that no split took
  // place.
  if (!CoursFractionnableSurDomaine(ABase, cours, ADomaine)) return;
  IPtr<IServiceCours> service = ABase.GetService<IServiceCours>();
  if (!service || !ABase.GetService<IServiceCoursDirect>() || !ABase.GetService<IServicePlacementCoursDirect>() ||
      !ABase.GetService<IServiceSubstitut>()) {
    ARefus.Inclure(TypeCodeRefus::CODE_REFUS_ANORMAL);
    return;
  }
  TCompactageVerrouille verrou(*service);

  bool originalSansPlace = false, copieSansPlace = false;
  if (EstPlace(cours.Etat)) {
    originalSansPlace = (cours.DomainePotentiel * ADomaine).EstVide();
    copieSansPlace = (cours.DomainePotentiel - ADomaine).EstVide();
    // One child is enough to decide for the whole father. If a child has only weeks 1-4 and the
    // domain is 1-4, the copy would hold that child without any week, so the copy is taken off;
    // with a domain of 5-10 it is the original.
    if (cours.Parente == TypeParenteCours::CoursPere && !(originalSansPlace && copieSansPlace)) {
      for (uint32_t fils : ABase.FCours->ListeFils(numero)) {
        TypeCours enfant;
        if (!LireCours(ABase, fils, enfant)) continue;
        if (!originalSansPlace && (enfant.DomaineCours * ADomaine).EstVide()) originalSansPlace = true;
        if (!copieSansPlace && (enfant.DomaineCours - ADomaine).EstVide()) copieSansPlace = true;
      }
    }
  }
  FractionnerCoursCharge(ABase, numero, cours, ADomaine, copieSansPlace, originalSansPlace, ACopie, ARefus);
}

void CreerCopieFractionnee(TBaseXiZYV& ABase, uint32_t ACours, const TypeDomaine& ADomaineOrigine,
                           const TypeDomaine& ADomaineCopie, TypeRefus& ARefus, uint32_t& ACopie, bool ADeposerCopie) {
  ACopie = 0;
  ARefus = TypeRefus();
  IPtr<IServiceCoursDirect> direct = ABase.GetService<IServiceCoursDirect>();
  IPtr<IServiceCours> service = ABase.GetService<IServiceCours>();
  if (!direct || !service) {
    ARefus.Inclure(TypeCodeRefus::CODE_REFUS_ANORMAL);
    return;
  }
  const TCardinalDynArray crees =
      direct->Dupliquer({ACours}, 0, ADomaineCopie.EnDomaineHebdomadaire(), 0,
                        ADeposerCopie ? TypeModeDuplicationCours::dupFractionnementAvecDepose
                                      : TypeModeDuplicationCours::dupFractionnement);
  if (crees.empty()) {
    ARefus.Inclure(TypeCodeRefus::CODE_REFUS_FRACTIONNEMENT);
    return;
  }
  ACopie = crees.front();
  // The refusal of this removal is the one handed back, but the step below still runs, on the copy
  // as it now stands.
  if (ADeposerCopie) ARefus = service->Deposer(ACopie, TypeDomaine::DomainePlein(), DeposeVerrouilles);
  TypeCours copie;
  // The copy is read again after the removal because its state may have changed. A copy that is no
  // longer placed, or that is a child, is not reported to the violation manager.
  if (LireCours(ABase, ACopie, copie) && copie.Parente != TypeParenteCours::CoursFils && EstPlace(copie.Etat))
    if (TGestionViolations* gestion = GestionViolationsDeBase(ABase))
      gestion->MajSurFractionnementCours(ACopie, ACours, ADomaineOrigine, JeuDAssouplissementsCourant(ABase));
}

void RetirerSemainesDuCoursFractionne(TBaseXiZYV& ABase, uint32_t ACours, const TypeDomaine& ADomaineRetire,
                                      bool ADeposerOriginal, TypeRefus& ARefus) {
  IPtr<IServicePlacementCoursDirect> placement = ABase.GetService<IServicePlacementCoursDirect>();
  IPtr<IServiceCours> service = ABase.GetService<IServiceCours>();
  if (!placement || !service) {
    ARefus = TypeRefus();
    ARefus.Inclure(TypeCodeRefus::CODE_REFUS_ANORMAL);
    return;
  }
  ARefus = RefusDeRefusMultiple(
      placement->ModifierDomaine({ACours}, TypeDomaineHebdomadaire{}, ADomaineRetire.EnDomaineHebdomadaire(), 0, true));
  if (!ARefus.EstVide()) return;
  // Read after the change of domain, so `DomainePotentiel` holds only the weeks that remain and
  // the removal below covers exactly those.
  TypeCours cours;
  if (!LireCours(ABase, ACours, cours)) return;
  if (ADeposerOriginal) {
    ARefus = service->Deposer(ACours, cours.DomainePotentiel, DeposeVerrouilles);
    if (!ARefus.EstVide()) return;
  }
  // `cours` still describes the course before the removal just above. The manager is therefore
  // told of the withdrawn weeks with the place the course had, even when it has just been taken
  // off.
  if (cours.Parente != TypeParenteCours::CoursFils && EstPlace(cours.Etat))
    if (TGestionViolations* gestion = GestionViolationsDeBase(ABase))
      gestion->MajSurDeposeCours(ACours, ADomaineRetire, JeuDAssouplissementsCourant(ABase),
                                 ABase.FCours->PlaceVraie(cours));
}

TypeRefus FractionnerCoursCourant(TBaseXiZYV& ABase, const TypeDomaine& ADomaine) {
  IPtr<IServiceCours> service = ABase.GetService<IServiceCours>();
  if (!service) {
    TypeRefus refus;
    refus.Inclure(TypeCodeRefus::CODE_REFUS_ANORMAL);
    return refus;
  }
  uint32_t cree = 0;
  return service->Fractionner(ABase.FCours->NumArticleCourant(), ADomaine, cree);
}

}  // namespace nv
