// The direct course service: registration, shared helpers and the creations; see service_cours_direct.h.
#include "services/courses/service_cours_direct.h"

#include <algorithm>

#include "engine/domain/codes_refus.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_alternance.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "net/services/exceptions_services.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceCoursDirect)

namespace {

using G = TypeGenreRessource;

}  // namespace

// Methods are named by text and looked up over both interfaces, so renaming one in its interface
// means changing its text here. The array size is also stated in the class and must follow the
// number of entries.
const TActionDeclaree TServiceCoursDirect::Actions[13] = {
    {MethodeDe<IServiceCoursDirect, IServiceCours_DirectBasNiveau>("Dupliquer"), TypeDroitDe::DE_Creer},
    {MethodeDe<IServiceCoursDirect, IServiceCours_DirectBasNiveau>("DupliquerFils"), TypeDroitDe::DE_Creer},
    {MethodeDe<IServiceCoursDirect, IServiceCours_DirectBasNiveau>("DupliquerPermuter"), TypeDroitDe::DE_Creer},
    {MethodeDe<IServiceCoursDirect, IServiceCours_DirectBasNiveau>("SetVerrouJaune"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceCoursDirect, IServiceCours_DirectBasNiveau>("AncrerSeancesPere"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceCoursDirect, IServiceCours_DirectBasNiveau>("MajDomainesTousCoursSurModificationPeriode"),
     TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceCoursDirect, IServiceCours_DirectBasNiveau>("RemplacerCalendrier"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceCoursDirect, IServiceCours_DirectBasNiveau>("CoursFilsEnSimples"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceCoursDirect, IServiceCours_DirectBasNiveau>("CoursPeresEnSimples"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceCoursDirect, IServiceCours_DirectBasNiveau>("Fractionner"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceCoursDirect, IServiceCours_DirectBasNiveau>("FractionnerCoursDuTableau"),
     TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceCoursDirect, IServiceCours_DirectBasNiveau>("VerrouillerCompactage"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceCoursDirect, IServiceCours_DirectBasNiveau>("DesactiverRecompactageCoursNumero"),
     TypeDroitDe::DE_Modifier}};

void TServiceCoursDirect::DefinirProxies() {
  // The low-level interface gets its own proxy, of local visibility, before the table's usual
  // proxies are added by the base call.
  AjouterProxy(IServiceCours_DirectBasNiveau::IID, IPtr<IProxyServiceInvocable>(::nv::Creer<TProxyServiceLocal>()),
               VisibiliteLocale);
  TServiceTable::DefinirProxies();
}

// --- helpers ---------------------------------------------------------------------------------------------------

TCardinalDynArray TServiceCoursDirect::DecouperDureeEnSeances(uint32_t ADuree) const {
  // The minimum of 1 keeps the loop below finite: with 0 places a day, nothing would ever be taken
  // off the remainder.
  const uint32_t parJour = std::max<uint32_t>(FBaseXiZYV->FParametresGrille->PlacesParJour(), 1);
  TCardinalDynArray seances;
  // Cuts a duration into full days and a remainder: with 20 places a day, 50 gives 20, 20 and 10.
  // A duration of 0 gives an empty list.
  for (uint32_t reste = ADuree; reste > 0; reste -= std::min(reste, parJour))
    seances.push_back(std::min(reste, parJour));
  return seances;
}

// Only SemaineA and SemaineB have a fortnight domain of their own; SemaineAB and SemaineQ both
// take the domain of frequency H.
TypeDomaine TServiceCoursDirect::DomaineFrequence(TypeGenrePeriode APeriode) const {
  const TypeFrequencePlace frequence = APeriode == TypeGenrePeriode::SemaineA   ? TypeFrequencePlace::QZ1
                                       : APeriode == TypeGenrePeriode::SemaineB ? TypeFrequencePlace::QZ2
                                                                                : TypeFrequencePlace::H;
  return FBaseXiZYV->FParametresAnnee->DomainesFrequences()[static_cast<size_t>(frequence)];
}

uint32_t TServiceCoursDirect::CreerRelationRessource(uint32_t ACours, TypeGenreRessource AGenre,
                                                     const TypeDomaine& ADomaine, uint32_t ARessource) {
  TypeRelationCoursRessource relation{};
  // The defaults are set first, as doing it after the assignments below could overwrite them.
  FBaseXiZYV->FRelationCoursRessource->InitialiserArticle(relation);
  relation.NumeroCours = ACours;
  relation.GenreRessource = AGenre;
  relation.NumeroRessource = ARessource;
  relation.DomaineRelation = ADomaine;
  return DoCreerRelationCoursRessource(relation);
}

// --- creations -------------------------------------------------------------------------------------------------

void TServiceCoursDirect::CreerCoursSurModele(TypeCours& AContenuCours, uint32_t& ANumeroCours) {
  // Cleared before the transaction, so the caller does not keep an old number if the creation
  // raises.
  ANumeroCours = 0;
  EnTransaction(*this, [&] {
    // An alternation already given is kept. One worked out here is written into the caller's own
    // AContenuCours, which is thus changed on return. Without the alternation queries it stays 0.
    if (AContenuCours.NumeroAlternance == 0 && FBaseXiZYV->FRequetesAlternance)
      AContenuCours.NumeroAlternance =
          FBaseXiZYV->FRequetesAlternance->DeterminerNumeroAlternanceDuCours(AContenuCours);
    ANumeroCours = DoCreerCours(AContenuCours);
  });
}

// Creates ANombreCours identical unplaced courses and gives each of them all the resources.
// Arguments are checked before the transaction opens, so a refusal there has written nothing; a
// refusal of a resource comes later, inside the transaction, as the courses must exist first.
TCardinalDynArray TServiceCoursDirect::CreerCoursSimples(int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
                                                         const TypeDomaineHebdomadaire& ADomainePotentiel,
                                                         uint32_t ADuree, uint32_t AMatiere,
                                                         const TCardinalDynArray& ANumerosRessources,
                                                         TypeGenreRessource AGenreRessources, uint32_t ACalendrier,
                                                         bool AAutoriserCreationVide) {
  TCardinalDynArray crees;
  // A count of zero or less is not an error: the other arguments are not even checked.
  if (ANombreCours <= 0) return crees;
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeDomaine potentiel = SemainesValides(ADomainePotentiel);
  if (potentiel.EstVide()) throw EArgumentInvalide(MsgCreationDomainePotentielVide);
  if (ADuree == 0) throw EArgumentInvalide(MsgCreationDureeNulle);
  // The weeks allowed and those of the fortnight must share at least one week, otherwise the
  // course could never take place. Weeks of fortnight A alone with SemaineB asked are refused
  // here.
  if ((potentiel * DomaineFrequence(AQuinzainesPotentielles)).EstVide())
    throw EArgumentInvalide(MsgCreationFrequenceIncompatible);
  if (ANumerosRessources.empty() && !AAutoriserCreationVide) throw EArgumentInvalide(MsgCreationSansRessource);
  uint32_t calendrier = ACalendrier;
  // A calendar given by the caller is taken as it is, without comparing it with those of the
  // resources. One is looked for only when none is given and calendars are active.
  if (calendrier == 0 && b.FCalendrier->CalendriersSontActives()) {
    const bool avecCalendrier =
        !ANumerosRessources.empty() &&
        (AGenreRessources == G::Groupe || AGenreRessources == G::Classe || AGenreRessources == G::PartieDivision);
    if (avecCalendrier) {
      calendrier = b.FRequetesRessource->NumeroCalendrier(AGenreRessources, ANumerosRessources.front());
      // Pupils' resources must agree on one calendar, the first one's being the reference. With
      // calendars 1, 1 and 2 the third resource raises the error.
      for (uint32_t r : ANumerosRessources)
        if (b.FRequetesRessource->NumeroCalendrier(AGenreRessources, r) != calendrier)
          throw EArgumentInvalide(MsgCreationCalendriersIncompatibles);
    } else {
      calendrier = b.FCalendrier->NumeroCalendrierAffectableParDefaut();
    }
  }
  // The calendar may still be 0 here, when none was given and calendars are not active.
  VerifierArticleExiste(b.FCalendrier, calendrier, true);
  VerifierArticleExiste(b.FMatiere, AMatiere, false);

  TypeCours modele{};
  b.FCours->InitialiserArticle(modele);
  modele.StatutCours = TypeStatutCours::EnseignementNormal;
  modele.Parente = TypeParenteCours::CoursSimple;
  // Three of the four cases store SemaineQ as the period; ChoixSemaine is what tells them apart:
  // S1 for A, S2 for B, both for SemaineQ. SemaineAB also has both weeks but keeps its own period.
  switch (AQuinzainesPotentielles) {
    case TypeGenrePeriode::SemaineA:
      modele.ChoixSemaine = TypeChoixSemaine{TypeSemaineFrequence::S1};
      modele.Periode = TypeGenrePeriode::SemaineQ;
      break;
    case TypeGenrePeriode::SemaineB:
      modele.ChoixSemaine = TypeChoixSemaine{TypeSemaineFrequence::S2};
      modele.Periode = TypeGenrePeriode::SemaineQ;
      break;
    case TypeGenrePeriode::SemaineAB:
      modele.ChoixSemaine = TypeChoixSemaine{TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};
      modele.Periode = TypeGenrePeriode::SemaineAB;
      break;
    case TypeGenrePeriode::SemaineQ:
      modele.ChoixSemaine = TypeChoixSemaine{TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};
      modele.Periode = TypeGenrePeriode::SemaineQ;
      break;
  }
  modele.DomainePotentiel = potentiel;
  // The place goes with the state APoser below: it is the number of places in the week, not a
  // position chosen by the caller.
  modele.Place = b.FParametresGrille->PlacesParSemaine();
  modele.Duree = ADuree;
  modele.Etat = TypeEtatCours::APoser;
  modele.NumeroMatiere = AMatiere;
  modele.NumeroCalendrier = calendrier;
  modele.StatusExportationTamBrix = TypeStatusExportationTamBrix{};
  modele.StatutExportationSTSWEB = TypeStatutExportationSTSWEB{};
  modele.CoEnseignement = false;
  modele.PersonnaliseForce = false;
  modele.ImpressionMonoBloc = TypeImpsMonoBloc{};
  modele.ImpressionSeancesProfs = TypeImpSeancesProfs::TISP_Aucun;

  // Courses, alternations and resources form one unit, so that an exception in any step does not
  // leave courses without their resources.
  EnTransaction(*this, [&] {
    for (int32_t k = 0; k < ANombreCours; ++k) {
      // Each course starts from a fresh copy of the model, with no identifier taken over from it.
      TypeCours cours = modele;
      cours.IdentifiantCours = 0;
      crees.push_back(DoCreerCours(cours));
    }
    // The alternation is set for all the courses together, once they have numbers and before any
    // resource is attached.
    ModifierAlternance(crees, ADomainePotentiel, 0);
    // This return leaves only the lambda: the transaction still ends normally and the courses
    // created without resources are returned.
    if (ANumerosRessources.empty()) return;
    // A simulation writes the relations one by one; otherwise the course service attaches the
    // resources and reports its refusals as a list.
    if (b.EnSimulation()) {
      try {
        for (uint32_t cours : crees)
          for (uint32_t r : ANumerosRessources) {
            CreerRelationRessource(cours, AGenreRessources, potentiel, r);
            // A group brings its components along, each with its own relation. Two courses and one
            // group of three components make 2 x (1 + 3) = 8 relations. Other genres get just
            // their own relation.
            if (AGenreRessources != G::Groupe) continue;
            ListeGenreRessourceEtNumero composantes;
            b.FRelationGroupeComposante->ListeComposantesDuGroupe(r, composantes);
            for (int32_t i = 0; i < composantes.Count(); ++i) {
              const TypeGenreRessourceEtNumero composante = composantes.GetItem(i);
              CreerRelationRessource(cours, composante.Genre, potentiel, composante.Numero);
            }
          }
      } catch (const EExceptionSerialisable&) {
        // Serialisable errors are turned into the same exception type as in the other branch, so
        // callers handle one type for a refused resource; only the message differs.
        throw ERessourceRefuseeDansCours(MsgCreationSimulationRessourceRefusee);
      }
    } else {
      const TypeRefusMultiple refus = ServiceDeListe<IServiceCours>(ListeProxies())
                                          ->ModifierRessources(crees, AGenreRessources, {}, ANumerosRessources,
                                                               potentiel, TypeOptionsModifRessource{});
      // The service returns its refusals instead of raising them, so the exception is raised here,
      // still inside the transaction: a single refusal gives up the whole creation, including
      // courses that had accepted their resources.
      if (!refus.empty()) throw ERessourceRefuseeDansCours(MsgCreationRessourceRefusee);
    }
  });
  return crees;
}

}  // namespace nv
