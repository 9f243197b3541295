/*
 * Edits the national pupil records through three kinds of path: setters generated by macros, which
 * change one field by way of `ModifierStandard`; whole-record calls, which write through the
 * table; and array operations, which run a single-record method over a list of numbers. Deletion
 * first detaches what points to the record, handing each kind of dependent to its own service, and
 * destroys the record last. The setters of yearly fields share `InfoAnnee`, which picks the school
 * year's block or throws on an unknown year. The reset of the national MEF is built on one of
 * these setters.
 */
#include "services/timetable/service_eleve_gep.h"

#include <vector>

#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/service_zyv_eleve.h"
#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "net/services/interfaces_declarees.h"
#include "services/timetable/service_eleve.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceEleveGEP)

namespace {

using O = TypeOptionOperationTableau;
using A = TypeGenreAnnee;

using TypeOptionOperationTableau::OOT_AnnulerSiErreur;

}  // namespace

// The array's length is written in the header as well, so a further entry means changing both
// places.
const TActionDeclaree TServiceEleveGEP::Actions[1] = {
    {MethodeDe<IServiceEleveGEP>("ReinitialiserMEFGEPTous"), TypeDroitDe::DE_Modifier}};

// --- creation, deletion, whole record -------------------------------------------------------------------

void TServiceEleveGEP::CreerSurModele(TypeEleveGEP& AEleveGEP, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AEleveGEP);
}

// The number is checked before the transaction opens, and 0 is refused here, unlike in the
// reference setters.
void TServiceEleveGEP::Supprimer(uint32_t ANumeroEleveGEP) {
  TXiClientServeur<TypeEleveGEP>* table = Table();
  TXi::VerifierReference(table, ANumeroEleveGEP, false);
  EnTransaction(*this, [&] {
    TBaseXiZYV& b = *FBaseXiZYV;
    TListeProxiesServicesInvocables* liste = ListeProxies();
    // The school pupils are unlinked, not deleted.
    if (const TCardinalDynArray eleves = b.FEleve->NumerosArticlesDEleveGEPNumero(ANumeroEleveGEP); !eleves.empty())
      ServiceDeListe<IServiceEleve>(liste)->ModifierGEPTableau(eleves, 0, OOT_AnnulerSiErreur);
    // Each list of dependents is read inside the transaction, just before its use, and an empty
    // one skips the service call altogether.
    if (const TCardinalDynArray matieres = b.FRelationMatiereEleveGEP->NumerosArticlesDEleveGEPNumero(ANumeroEleveGEP);
        !matieres.empty())
      SupprimerParService<IServiceRelationMatiereEleveGEP>(liste, matieres);
    if (const TCardinalDynArray groupes = b.FRelationGroupeEleveGEP->NumerosArticlesDEleveGEPNumero(ANumeroEleveGEP);
        !groupes.empty())
      SupprimerParService<IServiceRelationGroupeEleveGEP>(liste, groupes);
    // The record goes last, so that the services above still find it in the table while they undo
    // their links to it.
    table->DetruireCS(ANumeroEleveGEP);
  });
}

// Unlike a plain array operation, the whole runs in one transaction: a stop at the first failure undoes
// the deletions made before it.
IPtr<IResultat> TServiceEleveGEP::SupprimerTous(O AOption) {
  // Declared outside the lambda so that the array's result outlives the transaction and can be
  // returned.
  IPtr<IResultat> resultat;
  EnTransaction(*this, [&] {
    // The numbers are copied out first, because the deletions shrink the table they come from.
    const std::vector<uint32_t> tous = Table()->NumerosArticles();
    resultat = SupprimerTableau(TCardinalDynArray(tous.begin(), tous.end()), AOption);
  });
  return resultat;
}

// The caller's record is changed too: it is taken by reference and leaves with the stored ident in
// place of the one it brought.
void TServiceEleveGEP::ModifierSurModele(uint32_t ANumeroEleveGEP, TypeEleveGEP& AEleveGEP) {
  TXiClientServeur<TypeEleveGEP>* table = Table();
  // References are checked before the stored record is read, so a bad one stops the call with
  // nothing written.
  table->ExceptionSurReferencesInvalides_(&AEleveGEP);
  AEleveGEP.Ident = table->Get(ANumeroEleveGEP).Ident;
  table->ModifierCS(ANumeroEleveGEP, AEleveGEP);
}

// --- the setters ----------------------------------------------------------------------------------------

// A plain field; the same after the check of the record it names (0 allowed); a field of one school year.
#define NV_ELEVE_GEP_CHAMP(Methode, Champ, Type)                                                             \
  void TServiceEleveGEP::Methode(uint32_t ANumeroEleveGEP, Type AValeur) {                                   \
    ModifierStandard(                                                                                        \
        ANumeroEleveGEP, [&](TypeEleveGEP& e) { e.Champ = AValeur; }, TypeVerificationModification::Aucune); \
  }
// The value is checked against its table before `ModifierStandard` is reached, so a refused number
// never gets as far as the pupil. `TableReference` is a member name of the base, pasted after
// `FBaseXiZYV->`.
#define NV_ELEVE_GEP_REFERENCE(Methode, Champ, TableReference)                                               \
  void TServiceEleveGEP::Methode(uint32_t ANumeroEleveGEP, uint32_t AValeur) {                               \
    TXi::VerifierReference(FBaseXiZYV->TableReference, AValeur, true);                                       \
    ModifierStandard(                                                                                        \
        ANumeroEleveGEP, [&](TypeEleveGEP& e) { e.Champ = AValeur; }, TypeVerificationModification::Aucune); \
  }
// The last argument is glued to `NV_ELEVE_GEP_VERIFIER_` to choose the check placed before the
// write: `FMEFGEP` gives a reference check, while `Aucune` expands to nothing. A row naming
// another table needs a matching macro below. The year is tested later, inside the lambda, when
// `InfoAnnee` runs, so a bad reference is reported before a bad year.
#define NV_ELEVE_GEP_ANNEE(Methode, Champ, Type, TableReference)                                          \
  void TServiceEleveGEP::Methode(uint32_t ANumeroEleveGEP, Type AValeur, TypeGenreAnnee AGenreAnnee) {    \
    NV_ELEVE_GEP_VERIFIER_##TableReference ModifierStandard(                                              \
        ANumeroEleveGEP, [&](TypeEleveGEP& e) { InfoAnnee(e.InfosAnnees, AGenreAnnee).Champ = AValeur; }, \
        TypeVerificationModification::Aucune);                                                            \
  }
#define NV_ELEVE_GEP_VERIFIER_Aucune
// These expansions carry their own semicolon, since the macro that uses them puts none, and they
// rely on the setter's parameter being called `AValeur`.
#define NV_ELEVE_GEP_VERIFIER_FMEFGEP TXi::VerifierReference(FBaseXiZYV->FMEFGEP, AValeur, true);
#define NV_ELEVE_GEP_VERIFIER_FRegimeEleve TXi::VerifierReference(FBaseXiZYV->FRegimeEleve, AValeur, true);
#define NV_ELEVE_GEP_VERIFIER_FRegimeSortie TXi::VerifierReference(FBaseXiZYV->FRegimeSortie, AValeur, true);
#define NV_ELEVE_GEP_VERIFIER_FStatutEleve TXi::VerifierReference(FBaseXiZYV->FStatutEleve, AValeur, true);

// Each row defines one override of the header, so its type must match the declaration there
// exactly. The field is pasted after `e.`, which lets a row reach into a nested structure:
// `ModifierDate` writes `e.InfoNaissance.Date`.
NV_ELEVE_GEP_CHAMP(ModifierNom, Nom, const std::string&)
NV_ELEVE_GEP_CHAMP(ModifierPrenom, Prenom, const std::string&)
NV_ELEVE_GEP_CHAMP(ModifierPrenom2, Prenom2, const std::string&)
NV_ELEVE_GEP_CHAMP(ModifierPrenom3, Prenom3, const std::string&)
NV_ELEVE_GEP_CHAMP(ModifierNumeroDansEtablissement, NumeroDansEtablissement, const std::string&)
NV_ELEVE_GEP_REFERENCE(ModifierResponsablesEleveGEP, NumeroResponsablesEleveGEP, FResponsablesEleveGEP)
NV_ELEVE_GEP_CHAMP(ModifierNumeroNational, NumeroNational, const std::string&)
NV_ELEVE_GEP_CHAMP(ModifierIdPrv, IdPrv, uint32_t)
NV_ELEVE_GEP_CHAMP(ModifierDate, InfoNaissance.Date, TDateTime)
NV_ELEVE_GEP_REFERENCE(ModifierVilleNaissance, InfoNaissance.NumeroVilleNaissance, FVille)
NV_ELEVE_GEP_REFERENCE(ModifierPaysNationalite, InfoNaissance.NumeroPaysNat, FPays)
NV_ELEVE_GEP_REFERENCE(ModifierPaysNaissance, InfoNaissance.NumeroPaysNaissance, FPays)
NV_ELEVE_GEP_CHAMP(ModifierSexe, InfoNaissance.Sexe, bool)
NV_ELEVE_GEP_ANNEE(ModifierMEFGEP, NumeroMEF, uint32_t, FMEFGEP)
NV_ELEVE_GEP_ANNEE(ModifierRedoublant, Redoublant, bool, Aucune)
NV_ELEVE_GEP_REFERENCE(ModifierDivisionGEP, NumeroDivision, FDivisionGEP)
NV_ELEVE_GEP_CHAMP(ModifierTelephone, Telephone, const std::string&)
NV_ELEVE_GEP_ANNEE(ModifierRegimeEleve, NumeroRegimeEleve, uint32_t, FRegimeEleve)
NV_ELEVE_GEP_ANNEE(ModifierRegimeSortie, NumeroRegimeSortie, uint32_t, FRegimeSortie)
NV_ELEVE_GEP_ANNEE(ModifierStatutEleve, NumeroStatutEleve, uint32_t, FStatutEleve)
NV_ELEVE_GEP_CHAMP(ModifierAvecSMS, AvecSMS, bool)
NV_ELEVE_GEP_CHAMP(ModifierAdhesionTransport, AdhesionTransport, bool)
NV_ELEVE_GEP_CHAMP(ModifierCodePostal, CodePostal, const std::string&)
NV_ELEVE_GEP_CHAMP(ModifierEMail, EMail, const std::string&)
NV_ELEVE_GEP_CHAMP(ModifierDateSortieEtablissement, DateSortieEtablissement, TDateTime)
NV_ELEVE_GEP_REFERENCE(ModifierVille, NumeroVille, FVille)
NV_ELEVE_GEP_REFERENCE(ModifierProvenance, NumeroProvenance, FProvenance)
NV_ELEVE_GEP_REFERENCE(ModifierMotifDeSortie, NumeroMotifDeSortie, FMotifDeSortie)
NV_ELEVE_GEP_REFERENCE(ModifierPays, NumeroPays, FPays)
NV_ELEVE_GEP_ANNEE(ModifierNomClasse, NomClasse, const std::string&, Aucune)

#undef NV_ELEVE_GEP_CHAMP
#undef NV_ELEVE_GEP_REFERENCE
#undef NV_ELEVE_GEP_ANNEE

// Lines 1 to 4; any other line changes nothing, once the pupil is read.
void TServiceEleveGEP::ModifierAdresse(uint32_t ANumeroEleveGEP, const std::string& AAdresse, int32_t AIndexLigne) {
  // This is a local copy, and the pointers below aim at its four lines, so nothing is stored until
  // `ModifierCS`.
  TypeEleveGEP eleve = Table()->Get(ANumeroEleveGEP);
  TypeChaineCourte32* lignes[4] = {&eleve.Adresse1, &eleve.Adresse2, &eleve.Adresse3, &eleve.Adresse4};
  if (AIndexLigne < 1 || AIndexLigne > 4) return;
  *lignes[AIndexLigne - 1] = AAdresse;
  Table()->ModifierCS(ANumeroEleveGEP, eleve);
}

// Record after record, the current year's MEF then the previous year's, each change an element of the
// result (so a record may fail twice).
IPtr<IResultat> TServiceEleveGEP::ReinitialiserMEFGEPTous(O AOption) {
  // Each number is entered twice, once per school year, before any change is made. Records 7 and 9
  // give the elements 7, 7, 9, 9.
  TCardinalDynArray elements;
  for (uint32_t n : Table()->NumerosArticles()) elements.insert(elements.end(), {n, n});
  // The callback receives the record number but not its position, so this counter tells the two
  // passes apart. It needs the elements to be handled one by one in their order.
  size_t rang = 0;
  return TableauStandard(TypeOperationTableau::Modification, elements, AOption, [&](uint32_t n) {
    // An even rank means the current year and an odd one the previous: for 7, 7, 9, 9 the ranks 0
    // to 3 give current, previous, current, previous. The rank moves on before the setter's body
    // runs, so a failure does not shift the years of the elements after it. The value 0 passes the
    // setter's reference check.
    ModifierMEFGEP(n, 0, rang++ % 2 == 0 ? A::IA_EnCours : A::IA_Precedente);
    return IPtr<IResultat>();
  });
}

}  // namespace nv
