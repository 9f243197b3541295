// The course-resource service: registration, rights, the published methods and the array forms; see
// service_ressource_cours_direct.h.
#include "services/courses/service_ressource_cours_direct.h"

#include "engine/domain/substitution_ressources.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "net/services/exceptions_services.h"
#include "net/services/interfaces_declarees.h"
#include "services/courses/application_substitution_ressources.h"
#include "services/courses/remplacement_ressources_cours.h"
#include "services/shared/groupes_de_salles.h"

namespace nv {

// Checks the rights of a request on the genre of the resource concerned, then passes each change
// of a course's resources on to where it is done. Records are created, rewritten and deleted
// through the writer's `Do...` methods; a change of weeks goes to
// `_SetDomaineRelationCoursRessource`, a replacement over a list of courses to an object made for
// that call, and a room substitution to its own function. The tables at the top declare the rights
// that can be told from a method or its genre parameter. The methods named in `ReglesPropres`
// check theirs in their own bodies, since the genre is known only once the relation or the record
// is read.
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRessourceCoursDirect)

namespace {

using G = TypeGenreRessource;
using PR = TypePrecisionRelation;

}  // namespace

// `AppliquerSubstitutionRessources` stands both here and in `Sujets`: its action comes from this
// table and its subject, the rooms, from the next.
const TActionDeclaree TServiceRessourceCoursDirect::Actions[3] = {
    {MethodeDe<IServiceRessourceCoursDirect>("SupprimerRelations"), TypeDroitDe::DE_Supprimer},
    {MethodeDe<IServiceRessourceCoursDirect>("AppliquerSubstitutionRessources"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceRessourceCoursDirect>("SetDomaineRelationCoursRessource"), TypeDroitDe::DE_Modifier}};

const TSujetDeclare TServiceRessourceCoursDirect::Sujets[2] = {
    {MethodeDe<IServiceRessourceCoursDirect>("ModifierMatiereProfDansCours"), TypeDroitQuoi::DQ_Cours_Prof},
    {MethodeDe<IServiceRessourceCoursDirect>("AppliquerSubstitutionRessources"), TypeDroitQuoi::DQ_Cours_Salle}};

// The string is the name of the parameter that holds the genre, so renaming that parameter in the
// interface means changing it here too. The genre's value is the index into
// `SujetsGenreRessource`.
const TSujetParGenreDeclare TServiceRessourceCoursDirect::SujetsParGenre[2] = {
    {MethodeDe<IServiceRessourceCoursDirect>("ModifierRessources"), "AGenreRessources", SujetsGenreRessource},
    {MethodeDe<IServiceRessourceCoursDirect>("SetDomaineRelationCoursRessource"), "AGenreRessourcesRemplacantes",
     SujetsGenreRessource}};

// Each method listed here calls `VerifierDroitGenre` or `VerifierDroitRelation` before its first
// write. A method added to the list has to do the same in its body.
const char* const TServiceRessourceCoursDirect::ReglesPropres[6] = {
    MethodeDe<IServiceRessourceCoursDirect>("CreerSurModele"),
    MethodeDe<IServiceRessourceCoursDirect>("ModifierSurModele"),
    MethodeDe<IServiceRessourceCoursDirect>("SupprimerRelations"),
    MethodeDe<IServiceRessourceCoursDirect>("ModifierPrecisionDeRelation"),
    MethodeDe<IServiceRessourceCoursDirect>("ModifierProfesseurProprietaireRelationCoursRessource"),
    MethodeDe<IServiceRessourceCoursDirect>("ModifierProfesseurProprietaireTableauRelationCoursRessource")};

// --- rights -----------------------------------------------------------------------------------------------------

void TServiceRessourceCoursDirect::VerifierDroitGenre(const char* AMethode, TypeDroitDe AAction,
                                                      TypeGenreRessource AGenre) const {
  // With no rights object, as outside a request, the check passes without looking at the genre.
  IPtr<IDroitsAppelService> droits = TDroitsServices::DroitsDeLaRequete();
  if (!droits) return;
  // The bound is tested before the array is read: a genre value of 5 or more is refused like a
  // missing right and never used as an index.
  const size_t g = static_cast<size_t>(AGenre);
  if (g >= std::size(SujetsGenreRessource) || !droits->AutoriseAction(AAction, SujetsGenreRessource[g]))
    TDroitsServices::RefuserAppel(*droits, InterfaceDeclaree<IServiceRessourceCoursDirect>().Nom, AMethode);
}

void TServiceRessourceCoursDirect::VerifierDroitRelation(const char* AMethode, TypeDroitDe AAction,
                                                         uint32_t ARelation) const {
  // Outside a request the method returns before the relation is looked at, so this is no general
  // check of the number. A caller that needs one makes it itself, as `ModifierPrecisionDeRelation`
  // does.
  if (!TDroitsServices::DroitsDeLaRequete()) return;
  // The number is verified before `Get` reads the genre from the relation, because the right
  // depends on that genre.
  TXi::VerifierReference(FBaseXiZYV->FRelationCoursRessource, ARelation, false);
  VerifierDroitGenre(AMethode, AAction, FBaseXiZYV->FRelationCoursRessource->Get(ARelation).GenreRessource);
}

// --- the relations as records ------------------------------------------------------------------------------------

void TServiceRessourceCoursDirect::CreerSurModele(TypeRelationCoursRessource& AContenuRelation, uint32_t& ANumeroCree) {
  // No relation exists yet, so the genre is taken from the record to be written.
  VerifierDroitGenre("CreerSurModele", TypeDroitDe::DE_Creer, AContenuRelation.GenreRessource);
  ANumeroCree = DoCreerRelationCoursRessource(AContenuRelation);
}

void TServiceRessourceCoursDirect::ModifierSurModele(uint32_t ANumeroRelation,
                                                     TypeRelationCoursRessource& AContenuRelation) {
  // Two genres count here: the one stored and the one about to be written. With the first check
  // alone, a right on rooms would be enough to turn a room relation into a teacher's.
  VerifierDroitRelation("ModifierSurModele", TypeDroitDe::DE_Modifier, ANumeroRelation);
  VerifierDroitGenre("ModifierSurModele", TypeDroitDe::DE_Modifier, AContenuRelation.GenreRessource);
  DoModifierRelationCoursRessource(ANumeroRelation, AContenuRelation);
}

IPtr<IResultat> TServiceRessourceCoursDirect::SupprimerRelations(const TCardinalDynArray& AListeRelations,
                                                                 TypeOptionOperationTableau AOption) {
  // The right is checked for each relation inside the callback, because one list can mix genres: a
  // teacher's relation and a room's ask for different subjects.
  return TableauStandard(TypeOperationTableau::Modification, AListeRelations, AOption, SansResultat([&](uint32_t n) {
                           VerifierDroitRelation("SupprimerRelations", TypeDroitDe::DE_Supprimer, n);
                           DoSupprimerRelationCoursRessource(n);
                         }));
}

// --- precisions, subject, owner ----------------------------------------------------------------------------------

void TServiceRessourceCoursDirect::ModifierPrecisionDeRelation(uint32_t ANumeroRelationCoursRessource,
                                                               TypePrecisionsRelation APrecisions,
                                                               uint32_t ANumeroMatiere, uint32_t ANumeroAlternance,
                                                               uint32_t ANumeroPonderation,
                                                               const std::string& ANomGroupe) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TXi::VerifierReference(b.FRelationCoursRessource, ANumeroRelationCoursRessource, false);
  // For the subject and the alternation the last argument follows `APrecisions`: false when the
  // field is going to be written, true when it is left alone. The weighting passes true in both
  // cases.
  TXi::VerifierReference(b.FMatiere, ANumeroMatiere, !APrecisions.Contient(PR::cccMatiereRelation));
  TXi::VerifierReference(b.FAlternance, ANumeroAlternance, !APrecisions.Contient(PR::cccAlternanceRelation));
  TXi::VerifierReference(b.FPonderation, ANumeroPonderation, true);
  VerifierDroitRelation("ModifierPrecisionDeRelation", TypeDroitDe::DE_Modifier, ANumeroRelationCoursRessource);
  // The whole record is rewritten at the end, so the work starts from a copy of the stored one: a
  // field whose flag is absent from `APrecisions` keeps its value, whatever the matching parameter
  // holds.
  TypeRelationCoursRessource relation = b.FRelationCoursRessource->Get(ANumeroRelationCoursRessource);
  if (APrecisions.Contient(PR::cccAlternanceRelation)) relation.NumeroAlternance = ANumeroAlternance;
  if (APrecisions.Contient(PR::cccMatiereRelation)) relation.NumeroMatiere = ANumeroMatiere;
  if (APrecisions.Contient(PR::cccPonderationRelation)) relation.NumeroPonderation = ANumeroPonderation;
  // The short string keeps the first 16 characters.
  if (APrecisions.Contient(PR::cccNomGroupeRelation)) relation.NomGroupe = TypeChaineCourte16(ANomGroupe);
  DoModifierRelationCoursRessource(ANumeroRelationCoursRessource, relation);
}

void TServiceRessourceCoursDirect::ModifierMatiereProfDansCours(uint32_t ACours, uint32_t AProf, uint32_t AMatiere) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TXi::VerifierReference(b.FCours, ACours, false);
  TXi::VerifierReference(b.FProfesseur, AProf, false);
  TXi::VerifierReference(b.FMatiere, AMatiere, false);
  // The answer is the number of the teacher's relation in the course, and 0 means that there is
  // none.
  const uint32_t numero = b.FRelationCoursRessource->NumeroArticleDuCoursDeRessource(ACours, G::Professeur, AProf);
  if (numero == 0) throw EOperationNonApplicable(MsgProfHorsCours);
  TypeRelationCoursRessource relation = b.FRelationCoursRessource->Get(numero);
  // Leaving here keeps the writer out of it when the subject is already the right one.
  if (relation.NumeroMatiere == AMatiere) return;
  relation.NumeroMatiere = AMatiere;
  DoModifierRelationCoursRessource(numero, relation);
}

// Shared by the single and the array form. It makes no check of rights, so both callers do that
// first; a new caller has to as well.
void TServiceRessourceCoursDirect::ModifierProfesseurProprietaire(uint32_t ARelation, uint32_t AProfesseur) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TXi::VerifierReference(b.FProfesseur, AProfesseur, true);
  TXi::VerifierReference(b.FRelationCoursRessource, ARelation, false);
  TypeRelationCoursRessource relation = b.FRelationCoursRessource->Get(ARelation);
  relation.NumeroProfesseurProprietaire = AProfesseur;
  // Written as it stands: the owner is no change of the course, which is not dated.
  b.FRelationCoursRessource->ModifierCS(ARelation, relation);
}

void TServiceRessourceCoursDirect::ModifierProfesseurProprietaireRelationCoursRessource(
    uint32_t ANumeroRelationCoursRessource, uint32_t ANumeroProfesseurProprietaire) {
  // The right is judged on the genre of the relation, not on the teacher named as owner.
  VerifierDroitRelation("ModifierProfesseurProprietaireRelationCoursRessource", TypeDroitDe::DE_Modifier,
                        ANumeroRelationCoursRessource);
  ModifierProfesseurProprietaire(ANumeroRelationCoursRessource, ANumeroProfesseurProprietaire);
}

IPtr<IResultat> TServiceRessourceCoursDirect::ModifierProfesseurProprietaireTableauRelationCoursRessource(
    const TCardinalDynArray& ATableauArticles, uint32_t ANumeroProfesseurProprietaire,
    TypeOptionOperationTableau AOption) {
  // Both the right and the references are checked for each relation, since the owner's number is
  // verified inside `ModifierProfesseurProprietaire`.
  return TableauStandard(TypeOperationTableau::Modification, ATableauArticles, AOption, SansResultat([&](uint32_t n) {
                           VerifierDroitRelation("ModifierProfesseurProprietaireTableauRelationCoursRessource",
                                                 TypeDroitDe::DE_Modifier, n);
                           ModifierProfesseurProprietaire(n, ANumeroProfesseurProprietaire);
                         }));
}

// --- the resources of courses ------------------------------------------------------------------------------------

TypeRefus TServiceRessourceCoursDirect::SetDomaineRelationCoursRessource(
    uint32_t ARelation, const TypeDomaineHebdomadaire& ADomaine, TypeGenreRessource AGenreRessourcesRemplacantes,
    const TCardinalDynArray& ANumerosRessourcesRemplacantes, TypeOptionsModifRessource AOptions) {
  // The relation is read before the transaction opens; its own genre serves both the test of the
  // replacing resources and the right.
  const TypeRelationCoursRessource relation = FBaseXiZYV->FRelationCoursRessource->Get(ARelation);
  if (!ANumerosRessourcesRemplacantes.empty() && AGenreRessourcesRemplacantes != relation.GenreRessource)
    throw EArgumentInvalide(MsgRessourcesMemeGenre);
  // The genre parameter does not name the relation's when no replacing resource is given.
  VerifierDroitGenre("SetDomaineRelationCoursRessource", TypeDroitDe::DE_Modifier, relation.GenreRessource);
  // A refusal leaves the base as it was: what the change wrote before it is rolled back.
  return EnTransactionSiAccepte(
      *this,
      [&] {
        // The list of children touched is required by the inner method but has no place in the
        // published answer, so it is dropped here.
        TCardinalDynArray fils;
        return _SetDomaineRelationCoursRessource(ARelation, SemainesValides(ADomaine), ANumerosRessourcesRemplacantes,
                                                 AOptions, fils);
      },
      [](const TypeRefus& ARefus) { return ARefus.EstVide(); });
}

TypeRefusMultiple TServiceRessourceCoursDirect::ModifierRessources(const TCardinalDynArray& AListeCours,
                                                                   TypeGenreRessource AGenreRessources,
                                                                   const TCardinalDynArray& ARessourcesRemplacees,
                                                                   const TCardinalDynArray& ARessourcesRemplacantes,
                                                                   const TypeDomaineHebdomadaire& ADomaine,
                                                                   TypeOptionsModifRessource AOptions) {
  // This test keeps the rule `RemplacerRessources` relies on, that at least one of the two arrays
  // holds something. One empty array is accepted: only replacing resources, or only replaced ones.
  if (ARessourcesRemplacees.empty() && ARessourcesRemplacantes.empty()) return {};
  return RemplacerRessources(AListeCours, AGenreRessources, ARessourcesRemplacees, ARessourcesRemplacantes,
                             SemainesValides(ADomaine), AOptions);
}

TypeRefusMultiple TServiceRessourceCoursDirect::RemplacerRessources(const TCardinalDynArray& AListeCours,
                                                                    TypeGenreRessource AGenreRessources,
                                                                    const TCardinalDynArray& ARessourcesRemplacees,
                                                                    const TCardinalDynArray& ARessourcesRemplacantes,
                                                                    const TypeDomaine& ADomaine,
                                                                    TypeOptionsModifRessource AOptions) {
  // The object receives this service so that it can call back into it, and lives for this call
  // only. `Traiter` fills the refusals passed by reference.
  IPtr<TAuxServiceRessourceCoursDirect> remplacement(::nv::Creer<TAuxServiceRessourceCoursDirect>(
      *this, AListeCours, AGenreRessources, ARessourcesRemplacees, ARessourcesRemplacantes, ADomaine, AOptions));
  TypeRefusMultiple resultat;
  remplacement->Traiter(resultat);
  return resultat;
}

void TServiceRessourceCoursDirect::AppliquerSubstitutionRessources(TSubstitutionRessources* ASubst) {
  if (!ASubst) return;
  // The substitution works on the base, while bringing a room's occurrences up to date also needs
  // the proxies and this service. The callback supplies both, for the room number it is handed.
  AppliquerSubstitutionRessourcesEnTransaction(*FBaseXiZYV, *ASubst, [this](uint32_t ASalle) {
    MettreAJourOccurrencesSalle(*FBaseXiZYV, ListeProxies(), *this, ASalle);
  });
}

}  // namespace nv
