// The direct course service: the child courses and the imports' creations; see service_cours_direct.h.
#include <algorithm>

#include "model/params/requetes_alternance.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "net/services/exceptions_services.h"
#include "services/courses/service_cours_direct.h"

namespace nv {

namespace {

using P = TypeParenteCours;
using G = TypeGenreRessource;

TypeDomaineHebdomadaire AnneeEntiere() { return TypeDomaine::DomainePlein().EnDomaineHebdomadaire(); }

}  // namespace

// --- children --------------------------------------------------------------------------------------------------

uint32_t TServiceCoursDirect::CreerFils(uint32_t ACoursPere, TypeGenrePeriode AQuinzaine, uint32_t APlaceRelative,
                                        uint32_t ADuree, uint32_t AMatiere, uint32_t AAlternance,
                                        uint32_t APonderation) {
  // Creates a child inside ACoursPere and returns its number. The first child of a simple course
  // also turns that course into a father.
  TBaseXiZYV& b = *FBaseXiZYV;
  TypeCours pere = LireCours(ACoursPere);
  // A 0 passes these three checks: it means "not given", and the child then keeps the father's
  // value, apart from the alternation computed below.
  VerifierArticleExiste(b.FMatiere, AMatiere, true);
  VerifierArticleExiste(b.FAlternance, AAlternance, true);
  VerifierArticleExiste(b.FPonderation, APonderation, true);
  if (pere.Parente == P::CoursFils) throw EArgumentInvalide(MsgFilsDeFils);
  // Must come before the subtraction below, which is unsigned and would wrap for a place beyond
  // the father's end.
  if (APlaceRelative >= pere.Duree) throw EArgumentInvalide(MsgFilsApresFinPere);
  // A duration of 0 means up to the father's end: place 1 in a father of 4 gives 3. An explicit 4
  // at place 1 would end at 5 and is refused.
  const uint32_t duree = ADuree == 0 ? pere.Duree - APlaceRelative : ADuree;
  if (APlaceRelative + duree > pere.Duree) throw EArgumentInvalide(MsgFilsFinitApresPere);
  uint32_t numero = 0;
  EnTransaction(*this, [&] {
    // Kept aside because Parente changes just below, while the end of the transaction still needs
    // to know whether the course was simple.
    const bool pereSimple = pere.Parente == P::CoursSimple;
    if (pereSimple) {
      pere.Parente = P::CoursPere;
      pere.ModeRepartition = TypeModeRepartition::Personnalise;
      pere.ModeRepartitionReel = TypeModeRepartition::Personnalise;
      DoModifierCours(ACoursPere, pere);
      const TCardinalDynArray genants = b.FCoursGenantSession->NumerosArticlesDeCoursNumero(ACoursPere);
      if (!genants.empty())
        ServiceDeListe<IServiceCoursGenantSession>(ListeProxies())
            ->SupprimerTableau(genants, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
      // Read back so that the child is copied from the father as now stored.
      pere = b.FCours->Get(ACoursPere);
    }
    // The child starts as a copy of the father: whatever is not reset below, such as the calendar,
    // the weeks and the state, is inherited.
    TypeCours fils = pere;
    fils.Ident = 0;
    fils.Place = APlaceRelative;
    fils.Duree = duree;
    // A child needs a definite week, so SemaineQ becomes SemaineA.
    fils.Periode = AQuinzaine == TypeGenrePeriode::SemaineQ ? TypeGenrePeriode::SemaineA : AQuinzaine;
    fils.ModeRepartition = TypeModeRepartition::Aucun;
    fils.ModeRepartitionReel = TypeModeRepartition::Aucun;
    fils.Parente = P::CoursFils;
    fils.InfosCours.Exclure(0);
    fils.EstExtrait = false;
    if (AMatiere != 0) fils.NumeroMatiere = AMatiere;
    if (AAlternance != 0) fils.NumeroAlternance = AAlternance;
    if (APonderation != 0) fils.NumeroPonderation = APonderation;
    // Keeps the child out of the father's identifier group, through which compaction looks for
    // partners.
    fils.IdentifiantCours = 0;
    fils.NumeroCoursPere = ACoursPere;
    // Comes after the other fields because the calculation receives the finished child. An
    // alternation given by the caller is never recomputed.
    if (AAlternance == 0 && fils.Periode != pere.Periode && b.FRequetesAlternance)
      fils.NumeroAlternance = b.FRequetesAlternance->DeterminerNumeroAlternanceDuCours(fils);
    numero = DoCreerCours(fils);
    // Cancellations recorded on the course while it was simple move to its first child; a course
    // that was already a father has none moved.
    if (pereSimple)
      ServiceDeListe<IServiceSubstitut>(ListeProxies())
          ->TransfererAnnulations(ACoursPere, numero, TypeDomaine::DomainePlein(), true);
  });
  return numero;
}

// Copies a child and its resources into the first free stretch of the same father. Returns 0 when
// the father is full, and throws when the course is not a child.
uint32_t TServiceCoursDirect::DupliquerFils(uint32_t ACoursFils) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TypeCours fils{};
  if (!EssayerLireCours(ACoursFils, fils) || fils.Parente != P::CoursFils)
    throw EArgumentInvalide(MsgDupliquerFilsNonFils);
  uint32_t debut = 0, longueur = 0;
  TypeGenrePeriode periode = TypeGenrePeriode::SemaineAB;
  if (!PlaceLibreDansPere(ACoursFils, debut, longueur, periode)) return 0;
  TypeCours copie = fils;
  copie.Ident = 0;
  copie.Place = debut;
  // The copy is shortened to fit: a child of 3 places before a free stretch of 2 gives a copy of
  // 2.
  copie.Duree = std::min(longueur, fils.Duree);
  // A place free in both weeks does not widen the child: a B child stays in B. A child on both
  // weeks that finds room only in A becomes an A child.
  copie.Periode =
      periode == TypeGenrePeriode::SemaineAB && fils.Periode != TypeGenrePeriode::SemaineAB ? fils.Periode : periode;
  // Starts from the father's weeks, not the source child's, because the copy may fall in the other
  // fortnight.
  copie.DomaineCours = b.FCours->GetPere(ACoursFils).DomaineCours * DomaineFrequence(copie.Periode);
  copie.Familles = TypeSmallSet{};
  copie.Parente = P::CoursFils;
  copie.IdentifiantCours = 0;
  if (fils.NumeroAlternance != 0 && b.FAlternance->Existe(fils.NumeroAlternance) && b.FRequetesAlternance) {
    const TypeChoixFrequencePlace choix = b.FAlternance->Get(fils.NumeroAlternance).ChoixFrequence;
    // The source's alternation is kept unless it contradicts the new period, that is, exactly QZ2
    // for a copy in A weeks or exactly QZ1 in B weeks.
    const bool horsPeriode =
        (copie.Periode == TypeGenrePeriode::SemaineA && choix == TypeChoixFrequencePlace{TypeFrequencePlace::QZ2}) ||
        (copie.Periode == TypeGenrePeriode::SemaineB && choix == TypeChoixFrequencePlace{TypeFrequencePlace::QZ1});
    if (horsPeriode) copie.NumeroAlternance = b.FRequetesAlternance->DeterminerNumeroAlternanceDuCours(copie);
  }
  uint32_t numero = 0;
  EnTransaction(*this, [&] {
    numero = DoCreerCours(copie);
    for (uint32_t r : b.FRelationCoursRessource->NumerosArticlesDeCoursNumero(ACoursFils)) {
      TypeRelationCoursRessource relation = b.FRelationCoursRessource->Get(r);
      relation.Ident = 0;
      relation.NumeroCours = numero;
      DoCreerRelationCoursRessource(relation);
    }
  });
  return numero;
}

// --- imports ---------------------------------------------------------------------------------------------------

uint32_t TServiceCoursDirect::CreerCoursImport(uint32_t ADuree, uint32_t AMatiere, const TCardinalDynArray& AClasses,
                                               const char* AMessage) {
  const TCardinalDynArray crees =
      CreerCoursSimples(1, TypeGenrePeriode::SemaineAB, AnneeEntiere(), ADuree, AMatiere, AClasses, G::Classe, 0, true);
  // Becomes an exception, with the caller's message, so that the surrounding transaction fails as
  // a whole.
  if (crees.empty()) throw EEtapeRefusee(AMessage);
  return crees.front();
}

void TServiceCoursDirect::DonnerNomGroupe(const TCardinalDynArray& ACours, uint32_t AProf,
                                          const std::string& ANomGroupe) {
  IPtr<IServiceRessourceCoursDirect> ressources = ServiceDeListe<IServiceRessourceCoursDirect>(ListeProxies());
  for (uint32_t cours : ACours) {
    // The group name is held by the teacher's relation to the course, so the teacher must be
    // attached first, as both import methods do.
    const uint32_t relation =
        FBaseXiZYV->FRelationCoursRessource->NumeroArticleDuCoursDeRessource(cours, G::Professeur, AProf);
    ressources->ModifierPrecisionDeRelation(
        relation, TypePrecisionsRelation{TypePrecisionRelation::cccNomGroupeRelation}, 0, 0, 0, ANomGroupe);
  }
}

TCardinalDynArray TServiceCoursDirect::CreerCoursImportCoenseignement(
    uint32_t ADureeAGenerer, uint32_t AMatiereGenerique, const TCardinalDynArray& AClasses,
    const TCardinalDynArray& AProfs, const TCardinalDynArray& AMatieresPrecisees, uint32_t AModalite,
    const std::string& ANomGroupeGEP) {
  if (AClasses.empty() && AProfs.empty()) throw EArgumentInvalide(MsgImportCoVide);
  TCardinalDynArray crees;
  EnTransaction(*this, [&] {
    // Each session receives all the classes and, below, all the teachers, whereas
    // CreerCoursImportNonCoenseignement gives each course one teacher.
    for (uint32_t duree : DecouperDureeEnSeances(ADureeAGenerer))
      crees.push_back(CreerCoursImport(duree, AMatiereGenerique, AClasses, MsgImportCoCreation));
    if (!ServiceDeListe<IServiceCours>(ListeProxies())
             ->ModifierRessources(crees, G::Professeur, {}, AProfs, TypeDomaine::DomainePlein(),
                                  TypeOptionsModifRessource{})
             .empty())
      throw EEtapeRefusee(MsgImportCoProfs);
    if (!ModifierModalite(crees, AnneeEntiere(), AModalite).empty()) throw EEtapeRefusee(MsgImportCoModalite);
    // Only the first teacher's relation carries the group name.
    if (!ANomGroupeGEP.empty() && !AProfs.empty()) DonnerNomGroupe(crees, AProfs.front(), ANomGroupeGEP);
    if (AMatieresPrecisees.empty()) ModifierCoEnseignement(crees, AnneeEntiere(), true);
  });
  return crees;
}

TCardinalDynArray TServiceCoursDirect::CreerCoursImportNonCoenseignement(
    uint32_t AMatiere, const TCardinalDynArray& AClasses, const TCardinalDynArray& AProfs,
    const TCardinalDynArray& ADurees, uint32_t AModalite, const std::string& ANomGroupeGEP) {
  // Durations are matched to teachers by position, so each teacher needs one; durations beyond the
  // last teacher are not used.
  if (ADurees.size() < AProfs.size()) throw EArgumentInvalide(MsgImportNonCoProfs);
  if (AClasses.empty() && AProfs.empty()) throw EArgumentInvalide(MsgImportNonCoVide);
  TCardinalDynArray crees;
  EnTransaction(*this, [&] {
    IPtr<IServiceCours> api = ServiceDeListe<IServiceCours>(ListeProxies());
    // Without teachers one turn still runs, on the first duration, so that an import of classes
    // alone creates its courses.
    const size_t tours = std::max<size_t>(AProfs.size(), 1);
    for (size_t k = 0; k < tours; ++k) {
      const uint32_t duree = k < ADurees.size() ? ADurees[k] : 0;
      for (uint32_t seance : DecouperDureeEnSeances(duree)) {
        const uint32_t cours = CreerCoursImport(seance, AMatiere, AClasses, MsgImportNonCoCreation);
        crees.push_back(cours);
        if (AProfs.empty()) continue;
        if (!api->ModifierRessource(cours, G::Professeur, 0, AProfs[k], TypeDomaine::DomainePlein(),
                                    TypeOptionsModifRessource{})
                 .EstVide())
          throw EEtapeRefusee(MsgImportNonCoProf);
        if (!ANomGroupeGEP.empty()) DonnerNomGroupe({cours}, AProfs[k], ANomGroupeGEP);
      }
    }
    // Set once for all the courses, after the loop; a refusal for any of them makes the import
    // fail.
    if (!ModifierModalite(crees, AnneeEntiere(), AModalite).empty()) throw EEtapeRefusee(MsgImportNonCoModalite);
  });
  return crees;
}

}  // namespace nv
