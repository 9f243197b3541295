/*
 * Creates, deletes and edits the rows that link a pupil to a subject, leaving row access to the
 * standard operations of the table-service base. Each array form calls the matching single
 * operation once per number, so a rule placed in the single form also holds for the arrays. A
 * failure travels as an exception from the single operation to the array loop, which builds the
 * result handed to the caller. No method here opens a transaction itself.
 */
#include "services/timetable/service_relation_matiere_eleve.h"

#include "core/garde_echec.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/table_zyv_eleve.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationMatiereEleve)

namespace {

using O = TypeOptionOperationTableau;

}  // namespace

// The lambda always hands back a null result, so AUnique can report a failure only by raising;
// anything it returns is dropped.
template <class F>
IPtr<IResultat> TServiceRelationMatiereEleve::ModificationTableau(const TCardinalDynArray& ANumeros, O AOption,
                                                                  F AUnique) {
  return TableauStandard(TypeOperationTableau::Modification, ANumeros, AOption, [&](uint32_t n) {
    AUnique(n);
    return IPtr<IResultat>();
  });
}

void TServiceRelationMatiereEleve::CreerSurModele(TypeRelationMatiereEleve& ARelationMatiereEleve,
                                                  uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationMatiereEleve);
}

void TServiceRelationMatiereEleve::Creer(uint32_t ANumeroMatiere, uint32_t ANumeroEleve, uint32_t AOrdre,
                                         TypeGenreAnnee AGenreAnnee, TypeModaliteDElection AModaliteDElection,
                                         uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeRelationMatiereEleve& r) {
    r.NumeroMatiere = ANumeroMatiere;
    r.NumeroEleve = ANumeroEleve;
    r.Ordre = AOrdre;
    r.GenreAnnee = AGenreAnnee;
    r.ModaliteDElection = AModaliteDElection;
  });
}

IPtr<IResultat> TServiceRelationMatiereEleve::CreerRelationsMatiereTableauEleves(
    uint32_t ANumeroMatiere, const TCardinalDynArray& ATableauEleves, uint32_t AOrdre, TypeGenreAnnee AGenreAnnee,
    TypeModaliteDElection AModaliteDElection, O AOption, TCardinalDynArray& AArticlesCrees) {
  // Emptied before the subject check, so a refused subject leaves an empty list and not the
  // caller's earlier content.
  AArticlesCrees.clear();
  // Checked once before the loop: a bad subject is the call's failure, not one failure per pupil.
  TXi::VerifierReference(FBaseXiZYV->FMatiere, ANumeroMatiere, false);
  IPtr<TResultatOperationTableau> resultat(::nv::Creer<TResultatBaseCreationTableauPartielleAPartirEleve>());
  // The numbers passed to the loop are pupils, so the result must resolve them in the pupils'
  // table, not in the options' table.
  resultat->FTableXi = FBaseXiZYV->FEleve;
  // The options created are the caller's whether the array ends or stops on a failure.
  TCardinalDynArray crees;
  // Declared after crees, so it is destroyed first and can still read the list while an exception
  // unwinds. If the third creation ends the call by raising, the caller receives the first two
  // numbers.
  auto remise = EnCasDEchec([&] { AArticlesCrees = crees; });
  IPtr<IResultat> reponse = OperationTableau(resultat, ATableauEleves, AOption, [&](uint32_t eleve) {
    uint32_t cree = 0;
    Creer(ANumeroMatiere, eleve, AOrdre, AGenreAnnee, AModaliteDElection, cree);
    // Reached only when Creer succeeded. The list can therefore be shorter than ATableauEleves,
    // and its positions need not match the pupils' positions.
    crees.push_back(cree);
    return IPtr<IResultat>();
  });
  AArticlesCrees = crees;
  return reponse;
}

void TServiceRelationMatiereEleve::Supprimer(uint32_t ANumeroRelationMatiereEleve) {
  SupprimerStandard(ANumeroRelationMatiereEleve);
}

void TServiceRelationMatiereEleve::ModifierMatiere(uint32_t ANumeroRelationMatiereEleve, uint32_t ANumeroMatiere,
                                                   TypeModaliteDElection AModaliteDElection) {
  // The modification below runs with no verification of its own, so the new subject has to be
  // checked here.
  TXi::VerifierReference(FBaseXiZYV->FMatiere, ANumeroMatiere, false);
  ModifierStandard(
      ANumeroRelationMatiereEleve,
      [&](TypeRelationMatiereEleve& r) {
        r.NumeroMatiere = ANumeroMatiere;
        // Subject and election mode are written together; a caller changing only the subject must
        // pass the current mode again.
        r.ModaliteDElection = AModaliteDElection;
      },
      TypeVerificationModification::Aucune);
}

IPtr<IResultat> TServiceRelationMatiereEleve::ModifierMatiereTableau(
    const TCardinalDynArray& ATableauRelationsMatiereEleve, uint32_t ANumeroMatiere, O AOption,
    TypeModaliteDElection AModaliteDElection) {
  // The subject is checked again for every option, so a bad one fails on each number instead of
  // once before the loop.
  return ModificationTableau(ATableauRelationsMatiereEleve, AOption,
                             [&](uint32_t n) { ModifierMatiere(n, ANumeroMatiere, AModaliteDElection); });
}

void TServiceRelationMatiereEleve::ModifierOrdre(uint32_t ANumeroRelationMatiereEleve, uint32_t AOrdre) {
  // Writes this option's order alone; the pupil's other options are not renumbered.
  ModifierStandard(
      ANumeroRelationMatiereEleve, [&](TypeRelationMatiereEleve& r) { r.Ordre = AOrdre; },
      TypeVerificationModification::Aucune);
}

void TServiceRelationMatiereEleve::ModifierGenreAnnee(uint32_t ANumeroRelationMatiereEleve,
                                                      TypeGenreAnnee AGenreAnnee) {
  ModifierStandard(
      ANumeroRelationMatiereEleve, [&](TypeRelationMatiereEleve& r) { r.GenreAnnee = AGenreAnnee; },
      TypeVerificationModification::Aucune);
}

NV_SERIALISABLE(TResultatBaseCreationTableauPartielleAPartirEleve)

}  // namespace nv
