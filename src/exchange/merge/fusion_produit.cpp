/*
 * Hooks the product's own work around the generic merge run: it checks and prepares the two bases
 * before a pass, then tidies the destination and places its courses afterwards.
 * FaireAvantFusionner branches on the pass under way, and FaireApresFusionner leads to
 * TraiterApresFusion for merge and conversion passes. The options record returned by ParametreZYV
 * links the phases: the conformity test writes contexts into it, and the placement reads each
 * course's place, period and state from it by source number. Calls that act on a base are wrapped
 * in a TBaseCouranteTemporaire naming that base. Clean-up comes before placement, and the
 * cancellations and holiday weeks come after it.
 */
#include "exchange/merge/fusion_produit.h"

#include <exception>
#include <vector>

#include "core/erreur.h"
#include "core/textes_traduits.h"
#include "engine/domain/codes_refus.h"
#include "engine/domain/multi_bases.h"
#include "engine/domain/verifications_cours.h"
#include "engine/placement/poids_cours.h"
#include "engine/placement/remplissage_demi_pension.h"
#include "exchange/merge/fusion_tables_partagees.h"
#include "exchange/merge/fusion_tables_zyv.h"
#include "exchange/merge/parametre_zyv_fusion.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/shared/service_drv_personnes.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_absence_ressource.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_cours.h"
#include "schoolyear/semaines_feriees.h"

namespace nv {

namespace {

constexpr const char* CleTitreFusionImpossible = "WinFusionImpossible";

// Weeks compared on 1 to 52 only.
bool MemesSemainesDeLAnnee(const TypeDomaine& A, const TypeDomaine& B) {
  return A * TypeDomaine::DomainePlein() == B * TypeDomaine::DomainePlein();
}

// Every article of the table that no article references, deleted by ASupprimer, a failure left.
template <class TXi, class F>
void SupprimerNonReferences(TXi* ATable, F ASupprimer) {
  // Each article has its own try, so one deletion that throws does not keep the following ones
  // from being examined.
  if (!ATable) return;
  for (uint32_t numero : ATable->NumerosArticles()) {
    try {
      if (ATable->NombreReferencantsPourArticle(numero) == 0) ASupprimer(numero);
    } catch (const std::exception&) {
    }
  }
}

// A course's flag of volatile children written locally, without a change notified.
void EcrireFilsVolatiles(TXiCours& ACours, uint32_t ANumero, bool AValeur) {
  // Works on a copy that is written back whole. A course that no longer exists is passed over
  // quietly, which matters because a destructor in PlacerCoursNormal also calls this.
  TypeCours c;
  if (!ACours.TryGet(ANumero, c)) return;
  c.CoursFilsVolatiles = AValeur;
  ACours.ModifierArticle(ANumero, c);
}

}  // namespace

void TFusionBasesZYV::DeclarerFusionTables() {
  DeclarerFusionTablesPartagees(*this);
  DeclarerFusionTablesZYV(*this);
}

void TFusionBasesZYV::FaireAvantFusionner(IPtr<IErreur>& AErreur) {
  TCustomFusionBasesZYV::FaireAvantFusionner(AErreur);
  // An error raised by the inherited step ends the hook here, before any option is asked for or
  // any report made.
  if (AErreur) return;
  TypeParametreZYVFusion* options = ParametreZYV();
  bool ok = true;
  switch (ParametresFusion()->ModeEnCours()) {
    case MF_TestConformite:
      // ModeEnCours is the pass under way and Mode the run's overall aim, so a conformity pass
      // belonging to another kind of run compares nothing. The detection returns true in every
      // case; only the comparison can refuse.
      if (ParametresFusion()->Mode() == MF_Fusion) ok = DetecterAmenagementsFusion() && TesterConformiteBasesFusion();
      break;
    case MF_Fusion:
      // Without a chooser the record stands as it is. With a chooser but no record the pass is
      // refused, since there is nothing to fill. The report waits for ok, so a cancelled choice
      // creates none.
      ok = !FChoixOptions || (options && FChoixOptions(*this, *options));
      if (ok && FCreationRapport) FCreationRapport(*this);
      break;
    case MF_Conversion:
      if (FCreationRapport) FCreationRapport(*this);
      ok = ConvertirParametresBase();
      break;
    case MF_FusionClient: break;
  }
  if (!ok) {
    // The same error goes to the caller through AErreur and into the run's own list of errors.
    AErreur = NouvelleErreur(MsgErreurAvantFusionner);
    ParametresFusion()->AddErreur(AErreur);
  }
}

void TFusionBasesZYV::FaireApresFusionner(IPtr<IErreur>& AErreur) {
  TCustomFusionBasesZYV::FaireApresFusionner(AErreur);
  const TypeModeFusion mode = ParametresFusion()->ModeEnCours();
  // The conformity and client passes get the inherited treatment only.
  if (mode == MF_Fusion || mode == MF_Conversion) TraiterApresFusion();
}

bool TFusionBasesZYV::DetecterAmenagementsFusion() {
  TypeParametreZYVFusion* options = ParametreZYV();
  if (!options) return true;
  TBaseXiZYV& src = BaseZyvSrc();
  // The source is made current for the counts below, until the method returns.
  TBaseCouranteTemporaire courante(NetBaseSrc()->GetRangBase());
  uint32_t amenages = 0;
  if (src.FCours)
    for (TypeStatutCours statut : {TypeStatutCours::EnseignementRemplacement, TypeStatutCours::EnseignementAnnule,
                                   TypeStatutCours::EnseignementPermanence})
      amenages += NombreCoursDuStatut(src, statut);
  // Either kind is enough: no changed course but 3 absences still includes the context.
  if (amenages != 0 || (src.FAbsenceRessource && src.FAbsenceRessource->NombreArticles() != 0))
    options->ContextesFusion.Inclure(cfAmenagements);
  return true;
}

void TFusionBasesZYV::AfficherFusionImpossible(const char* ACle) const {
  TBaseCouranteTemporaire courante(NetBaseDest()->GetRangBase());
  InformerUtilisateur(TexteTraduit(ACle), TexteTraduit(CleTitreFusionImpossible));
}

void TFusionBasesZYV::RendreDatesIncompatibles() {
  TypeParametreZYVFusion* options = ParametreZYV();
  if (!options) return;
  for (TypeContexteFusion c : {cfNormal, cfAvecDatesIncompatibles, cfAvecPeriode, cfDansPeriode})
    options->ContextesFusion.Exclure(c);
  // The context is excluded with the three others and then put back, so calling this twice, as the
  // conformity test may, gives the same result. Contexts outside the four, such as cfAmenagements
  // noted just before, are kept.
  options->ContextesFusion.Inclure(cfAvecDatesIncompatibles);
}

bool TFusionBasesZYV::TesterConformiteBasesFusion() {
  const TParametresGrille& gs = GrilleSrc();
  const TParametresGrille& gd = GrilleDest();
  // Weekday and grid differences stop at the first one found, so the user sees a single message.
  // Differences of dates further down only change the contexts and still return true.
  if (gs.PremierJourSemaine() != gd.PremierJourSemaine()) {
    AfficherFusionImpossible("WinFusionErreurPremierJour");
    return false;
  }
  if (gs.PlacesParSequence() != gd.PlacesParSequence() || gs.SequencesParJour() != gd.SequencesParJour() ||
      !(gs.DureeSequence() == gd.DureeSequence())) {
    AfficherFusionImpossible("WinFusionErreurGrille");
    return false;
  }
  const TParametresAnnee& as = AnneeSrc();
  const TParametresAnnee& ad = AnneeDest();
  if (as.DateDebutPremiereSemaine() != ad.DateDebutPremiereSemaine() ||
      as.DateFinDerniereSemaine() != ad.DateFinDerniereSemaine())
    RendreDatesIncompatibles();
  if (!MemesSemainesDeLAnnee(as.SemainesCompletesFeriees(), ad.SemainesCompletesFeriees())) RendreDatesIncompatibles();
  return true;
}

void TFusionBasesZYV::TraiterApresFusion() {
  TBaseXiZYV& dest = BaseZyvDest();
  SuivreEtape(EtapeApresFusion, false);
  {
    // The inner block ends this selection of the current base before the placement, which makes
    // its own.
    TBaseCouranteTemporaire courante(NetBaseDest()->GetRangBase());
    SupprimerArticlesNonReferences();
    CalculerRemplissageDemiPension(dest, false);
  }
  SuivreEtape(EtapeApresFusion, true);
  SuivreEtape(EtapePlacementFusion, false);
  // The general step is closed before this call and reopened after it, so the placement is
  // reported as a step of its own.
  PlacerCoursFusionnes();
  SuivreEtape(EtapePlacementFusion, true);
  SuivreEtape(EtapeApresFusion, false);
  TBaseCouranteTemporaire courante(NetBaseDest()->GetRangBase());
  MaJPointeurRelationClasseMatiere(dest, false);
  // The service is optional here: without it no cancellation is created, and the holiday weeks are
  // still recomputed.
  if (IPtr<IServiceAbsenceRessource> absences = dest.GetService<IServiceAbsenceRessource>())
    absences->CreerLesAnnulationsCoursManquantesDues();
  TSemainesFeriees(dest).MettreAJourSemainesFeriees(false, true, true, false);
  SuivreEtape(EtapeApresFusion, true);
}

void TFusionBasesZYV::SupprimerArticlesNonReferences() {
  TBaseXiZYV& dest = BaseZyvDest();
  IPtr<IServiceCoordonnees> coordonnees = dest.GetService<IServiceCoordonnees>();
  // Contact details are deleted through their service, and stay in place when it is absent. The
  // three other tables delete their articles directly.
  SupprimerNonReferences(dest.FCoordonnees, [&](uint32_t ANumero) {
    if (coordonnees) coordonnees->Supprimer(ANumero);
  });
  SupprimerNonReferences(dest.FAuthentifiant, [&](uint32_t ANumero) { dest.FAuthentifiant->DetruireCS(ANumero); });
  SupprimerNonReferences(dest.FContraintesProfesseur,
                         [&](uint32_t ANumero) { dest.FContraintesProfesseur->DetruireCS(ANumero); });
  SupprimerNonReferences(dest.FContraintesClasse,
                         [&](uint32_t ANumero) { dest.FContraintesClasse->DetruireCS(ANumero); });
}

void TFusionBasesZYV::PlacerCoursFusionnes() {
  TBaseXiZYV& src = BaseZyvSrc();
  TBaseXiZYV& dest = BaseZyvDest();
  if (!src.FCours || !dest.FCours) return;
  IPtr<IServiceCours> cours = dest.GetService<IServiceCours>();
  IPtr<IServiceSubstitut> substituts = dest.GetService<IServiceSubstitut>();
  if (!cours || !substituts) return;
  TBaseCouranteTemporaire courante(NetBaseDest()->GetRangBase());
  cours->VerrouillerTousCompactages();
  substituts->VerrouillerMajAnnulationsPourFairePlace();
  // Releases both locks in the reverse order of their taking, even when a placement throws out of
  // the loop. Being declared after courante, it is destroyed first, so the unlocking still runs
  // with the destination as current base.
  struct TDeverrouillage {
    IServiceCours& Cours;
    IServiceSubstitut& Substituts;
    ~TDeverrouillage() {
      Substituts.DeverrouillerMajAnnulationsPourFairePlace();
      Cours.DeverrouillerTousCompactages();
    }
  } deverrouillage{*cours, *substituts};
  std::vector<uint32_t> numeros = src.FCours->NumerosArticles();
  for (uint32_t s : numeros) {
    const TypeCours* c = src.FCours->Contenu(s);
    // Class councils and child courses are never placed from this loop.
    if (!c || c->StatutCours == TypeStatutCours::ConseilDeClasse || c->Parente == TypeParenteCours::CoursFils) continue;
    uint32_t d = s;
    // The variable d goes in as the source number and is translated in place to the destination's.
    // A course with no counterpart there is skipped.
    if (!TranslaterCle(TXiCours::ClasseStatique(), d, true) || !dest.FCours->Existe(d)) continue;
    // The status is read from the destination's course, not from the source's.
    switch (dest.FCours->Contenu(d)->StatutCours) {
      case TypeStatutCours::EnseignementNormal: PlacerCoursNormal(s, d); break;
      case TypeStatutCours::EnseignementRemplacement:
      case TypeStatutCours::EnseignementAnnule:
      case TypeStatutCours::EnseignementPermanence: PlacerSubstitut(s, d); break;
      default: break;
    }
  }
}

void TFusionBasesZYV::PlacerCoursNormal(uint32_t ANumeroSrc, uint32_t ANumeroDest) {
  TBaseXiZYV& dest = BaseZyvDest();
  IPtr<IServiceCours> service = dest.GetService<IServiceCours>();
  IPtr<IServiceSubstitut> substituts = dest.GetService<IServiceSubstitut>();
  const bool volatiles = dest.FCours->Contenu(ANumeroDest)->CoursFilsVolatiles;
  // The flag is lowered for the whole placement, and the guard below writes the saved value back
  // on every way out, exceptions included.
  EcrireFilsVolatiles(*dest.FCours, ANumeroDest, false);
  struct TRestauration {
    TXiCours& Cours;
    uint32_t Numero;
    bool Valeur;
    ~TRestauration() { EcrireFilsVolatiles(Cours, Numero, Valeur); }
  } restauration{*dest.FCours, ANumeroDest, volatiles};
  const TypeParametreZYVFusion* options = ParametreZYV();
  const TypeInfosCoursFusion infos = options ? options->MappingInfosCours.Lire(ANumeroSrc) : TypeInfosCoursFusion{};
  // A copy, so the duration and weeks used below stay those read before the services change the
  // course.
  const TypeCours c = dest.FCours->Get(ANumeroDest);
  // Valid places run from 0 to PlacesParSemaine() - 1, and anything from there up means no place.
  // With 240 places a week, 239 is tried and 240 goes to the removal branch.
  if (infos.Place < GrilleDest().PlacesParSemaine()) {
    if (CoursPlacableSansGenant(dest, ANumeroDest, infos.Place, c.Duree, c.DomainePotentiel, infos.Periode)) {
      TypeOptionsPlacementCours placement;
      // Only a conversion sets this option; a merge places with an empty set.
      if (EnConversion()) placement.Inclure(TypeOptionPlacementCours::cConserverTousAmenagements);
      const TypeResultatPlacement resultat =
          service->Placer(ANumeroDest, infos.Place, infos.Periode, 0, c.DomainePotentiel, placement);
      // The check above does not guarantee success: Placer can still refuse, and the course is
      // then marked as failed instead of having its lock set.
      if (PlacementRefuse(resultat))
        service->ModifierEchec(ANumeroDest, TypeRaisonEchec::Indetermine);
      else
        service->ModifierVerrou(ANumeroDest, infos.Etat == TypeEtatCours::Impose ? TypeVerrou::VerrouilleMemePlace
                                                                                 : TypeVerrou::NonVerrouille);
    } else {
      service->ModifierEchec(ANumeroDest, TypeRaisonEchec::Indetermine);
      substituts->SupprimerAmenagementsALaSemaineDeCoursNumero(ANumeroDest, false);
    }
  } else {
    service->Deposer(ANumeroDest, c.DomainePotentiel,
                     TypeOptionsDeposeCours{TypeOptionDeposeCours::cAutoriserDeposeVerrouilles});
    // A course that was still to be placed in the source has not failed, so it alone keeps a clean
    // state.
    service->ModifierEchec(
        ANumeroDest, infos.Etat == TypeEtatCours::APoser ? TypeRaisonEchec::PasEnEchec : TypeRaisonEchec::Indetermine);
    substituts->SupprimerAmenagementsALaSemaineDeCoursNumero(ANumeroDest, false);
  }
}

void TFusionBasesZYV::PlacerSubstitut(uint32_t ANumeroSrc, uint32_t ANumeroDest) {
  TBaseXiZYV& dest = BaseZyvDest();
  IPtr<IServiceSubstitut> substituts = dest.GetService<IServiceSubstitut>();
  const TypeCours c = dest.FCours->Get(ANumeroDest);
  try {
    const TypeParametreZYVFusion* options = ParametreZYV();
    const TypeInfosCoursFusion infos = options ? options->MappingInfosCours.Lire(ANumeroSrc) : TypeInfosCoursFusion{};
    // Thrown to join the failures of the service in the catch below: a zero duration, a place off
    // the grid and a refused placement all end with the substitute taken off its weeks. The
    // exception goes no further, so the loop continues with the next course.
    if (c.Duree == 0 || infos.Place >= GrilleDest().PlacesParSemaine()) throw Exception(MsgSubstitutHorsGrille);
    substituts->PoserSubstitutNumero(ANumeroDest, c.DomainePotentiel, c.DomainePotentiel, infos.Place, c.Duree, false);
  } catch (const std::exception&) {
    substituts->EnleverDomaineDeSubstitutNumero(ANumeroDest, c.DomainePotentiel, 0);
  }
}

}  // namespace nv
