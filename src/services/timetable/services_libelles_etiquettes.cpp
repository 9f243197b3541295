/*
 * Stores the label of a course and its tag for a given week. Label writes go straight to the
 * standard table operations; only the deletion reaches further, through a cascade that clears the
 * courses first. Tag writes are layered: the choice for several courses or several weeks comes
 * down to ChangerEtiquetteDuCours, which replaces one week's tag by means of Supprimer and Creer.
 * Two other methods follow changes in the weeks of a course, one carrying a shared tag to weeks
 * gained, the other removing tags from weeks on which the course is held.
 */
#include "services/timetable/services_libelles_etiquettes.h"

#include "app/application_client_serveur.h"
#include "model/params/requetes_etiquette_cours.h"
#include "model/params/requetes_substituts.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/types_cours.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceLibelleCours)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationCoursEtiquette)

namespace {

using O = TypeOptionOperationTableau;

// The weeks a tag relation may name.
constexpr uint32_t SemaineMaxEtiquette = 55;

}  // namespace

// --- course labels ----------------------------------------------------------------------------------------

const TCascadeZYV TServiceLibelleCours::Cascades[1] = {
    {"the label taken off its courses on every week through IServiceCours, a refusal refusing the deletion",
     [](TBaseXiZYV& b, uint32_t n) { return b.FCours->NumerosArticlesDeLibelleNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& n) {
       // Label 0 means no label. ModifierLibelle gives its outcome back as a result, so it has to
       // be tested here: ignored, a refusal would let the deletion go on while courses still carry
       // the label.
       DeclencherSiRefus(ServiceDeListe<IServiceCours>(l)->ModifierLibelle(n, 0, TypeDomaine::DomainePlein()),
                         TypeOperationTableau::Suppression);
     }}};

void TServiceLibelleCours::CreerSurModele(TypeLibelleCours& ALibelleCours, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ALibelleCours);
}

void TServiceLibelleCours::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeLibelleCours& l) { l.Libelle = ALibelle; });
}

void TServiceLibelleCours::Supprimer(uint32_t ANumeroLibelleCours) { SupprimerStandard(ANumeroLibelleCours); }

void TServiceLibelleCours::ModifierLibelle(uint32_t ANumeroLibelleCours, const std::string& ALibelle) {
  ModifierStandard(ANumeroLibelleCours, [&](TypeLibelleCours& l) { l.Libelle = ALibelle; });
}

// --- weekly tags ------------------------------------------------------------------------------------------

const TActionDeclaree TServiceRelationCoursEtiquette::Actions[4] = {
    {MethodeDe<IServiceRelationCoursEtiquette>("AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine"),
     TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceRelationCoursEtiquette>("ChangerEtiquetteDuCours"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceRelationCoursEtiquette>("ChangerEtiquetteDesCours"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceRelationCoursEtiquette>("AffecterEtiquettesSemainesSurCours"), TypeDroitDe::DE_Modifier}};

void TServiceRelationCoursEtiquette::CreerSurModele(TypeRelationCoursEtiquette& ARelationCoursEtiquette,
                                                    uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationCoursEtiquette);
  // Reached only if the creation did not raise, so a failed write announces no change.
  TApplicationClientServeur::NotifierChangement(TC_ZYV);
}

void TServiceRelationCoursEtiquette::Creer(uint32_t ANumeroCours, uint32_t ANumeroEtiquette, uint32_t ASemaine,
                                           uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeRelationCoursEtiquette& r) {
    r.NumeroCours = ANumeroCours;
    r.NumeroEtiquetteCours = ANumeroEtiquette;
    r.Semaine = ASemaine;
  });
  TApplicationClientServeur::NotifierChangement(TC_ZYV);
}

void TServiceRelationCoursEtiquette::Supprimer(uint32_t ANumeroRelationCoursEtiquette) {
  SupprimerStandard(ANumeroRelationCoursEtiquette);
  TApplicationClientServeur::NotifierChangement(TC_ZYV);
}

// Works from the cancellations as they stand at the call, so the record that cancels or restores
// the course must be written or deleted beforehand, as ModifierSemainesSuiviesParEtiquettes does.
// A course whose status is not normal keeps its tags untouched.
void TServiceRelationCoursEtiquette::SupprimerSiCoursNonAnnule(uint32_t ANumeroCours) {
  const TypeCours cours = FBaseXiZYV->FCours->Get(ANumeroCours);
  if (cours.StatutCours != TypeStatutCours::EnseignementNormal) return;
  // A course without tags has none to lose: its weeks are not worked out.
  if (FBaseXiZYV->FRelationCoursEtiquette->NumerosArticlesDeCoursNumero(ANumeroCours).empty()) return;
  // The weeks on which the course takes place.
  const TypeDomaine tenues = cours.DomaineCours - FBaseXiZYV->FRequetesSubstituts->DomaineAnnulationCoursNumero(
                                                      ANumeroCours, ToutesCausesAnnulation);
  // With a course on weeks 3 to 6 cancelled in week 5, tenues holds 3, 4 and 6. If weeks 3 and 5
  // are tagged, only the relation of week 3 is collected and the cancelled week keeps its tag.
  TCardinalDynArray relations;
  for (uint32_t w = 1; w <= SemaineMaxEtiquette; ++w)
    if (tenues.Contient(static_cast<int>(w)))
      if (const uint32_t r = FBaseXiZYV->FRelationCoursEtiquette->NumeroArticleDeCoursEtSemaine(ANumeroCours, w))
        relations.push_back(r);
  // The numbers are gathered first and deleted in one call, so the search by week never runs on a
  // table being emptied.
  if (!relations.empty()) SupprimerTableau(relations, O::OOT_AnnulerSiErreur);
}

void TServiceRelationCoursEtiquette::AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(
    uint32_t ANumeroCours, TypeDomaine AAncienDomaine, TypeDomaine ANouveauDomaine) {
  // Only the weeks gained matter: going from weeks 3-5 to 4-7 gives 6 and 7, and a domain that
  // merely shrinks ends here. No transaction is opened, so a caller that wants all the weeks or
  // none must open one.
  const TypeDomaine ajoutees = ANouveauDomaine - AAncienDomaine;
  if (ajoutees.EstVide()) return;
  uint32_t etiquette = 0;
  if (!FBaseXiZYV->FRelationCoursEtiquette->EtiquetteExisteEtEstLaMemeSurToutLeDomaine(ANumeroCours, AAncienDomaine,
                                                                                       etiquette))
    return;
  // The shared tag comes back through etiquette. A gained week that already has a tag keeps its
  // own, which also avoids a second relation for the same course and week.
  for (uint32_t w = 1; w <= SemaineMaxEtiquette; ++w)
    if (ajoutees.Contient(static_cast<int>(w)) &&
        FBaseXiZYV->FRelationCoursEtiquette->NumeroArticleDeCoursEtSemaine(ANumeroCours, w) == 0) {
      uint32_t numero = 0;
      Creer(ANumeroCours, etiquette, w, numero);
    }
}

void TServiceRelationCoursEtiquette::ChangerEtiquetteDuCours(uint32_t ANumeroCours, uint32_t ANumeroEtiquette,
                                                             uint32_t ASemaine) {
  EnTransaction(*this, [&] {
    // False refuses number 0 as well as an unknown one, so tag 0 cannot be used to clear a week.
    TXi::VerifierReference(FBaseXiZYV->FCours, ANumeroCours, false);
    TXi::VerifierReference(FBaseXiZYV->FEtiquetteCours, ANumeroEtiquette, false);
    // The former tag goes before the reason is computed and whatever the comparison gives. If week
    // 12 carries tag A and the tag chosen has the computed reason, A is removed, nothing is
    // created and the week ends untagged.
    if (const uint32_t r = FBaseXiZYV->FRelationCoursEtiquette->NumeroArticleDeCoursEtSemaine(ANumeroCours, ASemaine))
      Supprimer(r);
    const std::string calculee = FBaseXiZYV->FRequetesVisuEtiquettes->StrRaisonDynamiqueCoursActualise(
        ANumeroCours, TypeDomaine::DeSemaine(static_cast<int>(ASemaine)), false, nullptr);
    if (FBaseXiZYV->FEtiquetteCours->GetRaison(ANumeroEtiquette) != calculee) {
      uint32_t numero = 0;
      Creer(ANumeroCours, ANumeroEtiquette, ASemaine, numero);
    }
  });
}

void TServiceRelationCoursEtiquette::ChangerEtiquetteDesCours(const TCardinalDynArray& ATableauCours,
                                                              uint32_t ANumeroEtiquette, uint32_t ASemaine) {
  // The outer transaction binds the calls together: a refusal on the third course also undoes the
  // first two. A course listed twice does no harm, the second pass replacing the tag set by the
  // first.
  EnTransaction(*this, [&] {
    for (uint32_t cours : ATableauCours) ChangerEtiquetteDuCours(cours, ANumeroEtiquette, ASemaine);
  });
}

void TServiceRelationCoursEtiquette::AffecterEtiquettesSemainesSurCours(uint32_t ANumeroCours, TypeDomaine ADomaine,
                                                                        const TCardinalDynArray& ANumerosSemaines,
                                                                        const TCardinalDynArray& ATableauEtiquettes) {
  // Must come before the loop, which reads both arrays with one index bounded by the first array's
  // size.
  if (ANumerosSemaines.size() != ATableauEtiquettes.size()) DeclencherModificationImpossible(Table());
  // An unknown course is passed over silently here, whereas ChangerEtiquetteDuCours raises for it.
  if (!FBaseXiZYV->FCours->Existe(ANumeroCours) || ANumerosSemaines.empty()) return;
  EnTransaction(*this, [&] {
    for (size_t i = 0; i < ANumerosSemaines.size(); ++i) {
      const uint32_t semaine = ANumerosSemaines[i];
      // Weeks outside the domain are skipped without error: with weeks 10-12 allowed, semaines {9,
      // 11} and tags {4, 7}, only week 11 is handled, with tag 7. For a week listed twice the last
      // tag decides.
      if (semaine <= SemaineMaxEtiquette && ADomaine.FSemaines.Contient(static_cast<int>(semaine)))
        ChangerEtiquetteDuCours(ANumeroCours, ATableauEtiquettes[i], semaine);
    }
  });
}

}  // namespace nv
