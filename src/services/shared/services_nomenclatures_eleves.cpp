/*
 * Creates, edits and deletes the pupil nomenclatures, the historical pupils and classes, and the
 * half-board checks. Creations and edits hand a model or a field-filling lambda to the table
 * service's standard helpers. When pupils refer to a record, its deletion finds them in the
 * product base's pupil and national pupil tables, then rewrites them through the services owning
 * them. The Cascades tables describe this for references that can become 0; the exit regime runs
 * its own transaction because it needs a replacement. Historical records and half-board checks are
 * destroyed directly. Methods returning IPtr<IResultat> give null on normal exit, so the result
 * says nothing of a refusal.
 */
#include "services/shared/services_nomenclatures_eleves.h"

#include <string>

#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "core/formatter.h"
#include "core/garde_echec.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_eleve.h"
#include "model/timetable/service_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "net/services/exceptions_services.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceProvenance)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRegimeEleve)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRegimeSortie)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceMotifDeSortie)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceEleveHistorique)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceClasseHistorique)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceControleDemiPension)

namespace {

using O = TypeOptionOperationTableau;

// The years TServiceRegimeSortie::Supprimer walks, current first. A holder of the regime in a year
// absent from this list would not be moved before the deletion.
constexpr TypeGenreAnnee Annees[] = {TypeGenreAnnee::IA_EnCours, TypeGenreAnnee::IA_Precedente};

// The pupils, then the national pupils, whose board regime of that year is this one get none.
template <TypeGenreAnnee Annee>
constexpr TCascadeDeclaree CascadeRegimeEleves(const char* ADescription) {
  // The year is a template argument because the lambdas capture nothing and have no parameter that
  // could carry it. The search and the write must use the same Annee: with IA_Precedente, a pupil
  // found by last year's regime loses last year's and keeps this year's.
  return {ADescription,
          [](TBaseXiDrv& b, uint32_t n) {
            // The search takes a set of years; a set of one limits the answer to pupils holding
            // the regime in that very year.
            return Produit(b).FEleve->NumerosArticlesDeRegimeEleveNumero(n, TypeGenresAnnees{Annee});
          },
          [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& eleves) {
            ServiceDeListe<IServiceEleve>(l)->ModifierRegimeEleveTableau(eleves, 0, Annee, O::OOT_AnnulerSiErreur);
          }};
}
// Same pair of lambdas for the national pupils, who have their own table and service. A change to
// the year handling above has to be repeated here.
template <TypeGenreAnnee Annee>
constexpr TCascadeDeclaree CascadeRegimeElevesGEP(const char* ADescription) {
  return {ADescription,
          [](TBaseXiDrv& b, uint32_t n) {
            return Produit(b).FEleveGEP->NumerosArticlesDeRegimeEleveNumero(n, TypeGenresAnnees{Annee});
          },
          [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& eleves) {
            ServiceDeListe<IServiceEleveGEP>(l)->ModifierRegimeEleveTableau(eleves, 0, Annee, O::OOT_AnnulerSiErreur);
          }};
}

}  // namespace

// --- provenances ----------------------------------------------------------------------------------------

const TCascadeDeclaree TServiceProvenance::Cascades[2] = {
    {"the pupils lose it through IServiceEleve",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FEleve->NumerosArticlesDeProvenanceNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& eleves) {
       // Receives the numbers found by the search lambda just above. Writing through the service
       // instead of the table means that whatever IServiceEleve does on a change of provenance
       // also happens during a deletion.
       ServiceDeListe<IServiceEleve>(l)->ModifierProvenanceTableau(eleves, 0, O::OOT_AnnulerSiErreur);
     }},
    {"the national pupils lose it through IServiceEleveGEP",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FEleveGEP->NumerosArticlesDeProvenanceNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& eleves) {
       ServiceDeListe<IServiceEleveGEP>(l)->ModifierProvenanceTableau(eleves, 0, O::OOT_AnnulerSiErreur);
     }}};

void TServiceProvenance::CreerSurModele(TypeProvenance& AProvenance, uint32_t& ANumeroCree) {
  // The number is assigned only once the creation has returned, so an exception leaves the
  // caller's variable as it was.
  ANumeroCree = CreerSurModeleStandard(AProvenance);
}
void TServiceProvenance::Creer(const std::string& ALibelleLong, uint32_t& ANumeroCree) {
  // Only the long label is set: the short label and the Sconet code keep what CreerStandard puts
  // in a new record until their own Modifier methods are called. The lambda captures by reference,
  // so it is valid only during this call.
  ANumeroCree = CreerStandard([&](TypeProvenance& p) { p.LibelleLong = ALibelleLong; });
}
// The holders are released by the steps in Cascades above. If another kind of record comes to
// refer to a provenance, it needs a step there rather than code here.
void TServiceProvenance::Supprimer(uint32_t ANumeroProvenance) { SupprimerStandard(ANumeroProvenance); }
void TServiceProvenance::ModifierLibelleLong(uint32_t ANumeroProvenance, const std::string& ALibelleLong) {
  ModifierStandard(ANumeroProvenance, [&](TypeProvenance& p) { p.LibelleLong = ALibelleLong; });
}
void TServiceProvenance::ModifierLibelleCourt(uint32_t ANumeroProvenance, const std::string& ALibelleCourt) {
  ModifierStandard(ANumeroProvenance, [&](TypeProvenance& p) { p.LibelleCourt = ALibelleCourt; });
}
void TServiceProvenance::ModifierCodeSconet(uint32_t ANumeroProvenance, const std::string& ACodeSconet) {
  ModifierStandard(ANumeroProvenance, [&](TypeProvenance& p) { p.CodeSconet = ACodeSconet; });
}

// --- board regimes --------------------------------------------------------------------------------------

const TCascadeDeclaree TServiceRegimeEleve::Cascades[4] = {
    CascadeRegimeEleves<TypeGenreAnnee::IA_EnCours>("the pupils of the regime this year lose it"),
    CascadeRegimeElevesGEP<TypeGenreAnnee::IA_EnCours>("the national pupils of the regime this year lose it"),
    CascadeRegimeEleves<TypeGenreAnnee::IA_Precedente>("the pupils of the regime last year lose it"),
    CascadeRegimeElevesGEP<TypeGenreAnnee::IA_Precedente>("the national pupils of the regime last year lose it")};

void TServiceRegimeEleve::CreerSurModele(TypeRegimeEleve& ARegimeEleve, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARegimeEleve);
}
IPtr<IResultat> TServiceRegimeEleve::Creer(const std::string& ALibelle, TypeRepasEleve AGenreRegime, bool AInternat,
                                           uint32_t& ANumeroCree) {
  // The label, the meal kind and the boarding flag are filled in one creation, so the record does
  // not have to pass through ModifierGenre and ModifierInternat to be complete.
  ANumeroCree = CreerStandard([&](TypeRegimeEleve& r) {
    r.LibelleLong = ALibelle;
    r.GenreRegime = AGenreRegime;
    r.Internat = AInternat;
  });
  return nullptr;
}
IPtr<IResultat> TServiceRegimeEleve::ModifierLibelleLong(uint32_t ANumeroRegimeEleve, const std::string& ALibelle) {
  ModifierStandard(ANumeroRegimeEleve, [&](TypeRegimeEleve& r) { r.LibelleLong = ALibelle; });
  return nullptr;
}
IPtr<IResultat> TServiceRegimeEleve::ModifierLibelleCourt(uint32_t ANumeroRegimeEleve, const std::string& ALibelle) {
  ModifierStandard(ANumeroRegimeEleve, [&](TypeRegimeEleve& r) { r.LibelleCourt = ALibelle; });
  return nullptr;
}
IPtr<IResultat> TServiceRegimeEleve::ModifierGenre(uint32_t ANumeroRegimeEleve, TypeRepasEleve AGenre) {
  // Changes the meal kind alone. Internat keeps its value, so turning a regime into a boarding one
  // also takes ModifierInternat.
  ModifierStandard(ANumeroRegimeEleve, [&](TypeRegimeEleve& r) { r.GenreRegime = AGenre; });
  return nullptr;
}
IPtr<IResultat> TServiceRegimeEleve::ModifierCodeSconet(uint32_t ANumeroRegimeEleve, const std::string& ACodeSconet) {
  ModifierStandard(ANumeroRegimeEleve, [&](TypeRegimeEleve& r) { r.CodeSconet = ACodeSconet; });
  return nullptr;
}
IPtr<IResultat> TServiceRegimeEleve::ModifierInternat(uint32_t ANumeroRegimeEleve, bool AInternat) {
  ModifierStandard(ANumeroRegimeEleve, [&](TypeRegimeEleve& r) { r.Internat = AInternat; });
  return nullptr;
}
IPtr<IResultat> TServiceRegimeEleve::Supprimer(uint32_t ANumeroRegimeEleve) {
  // Cascades has four steps here, not two, because a pupil has a board regime for each year. One
  // who holds this regime in both years is found by the current-year step and again by the
  // previous-year step, each clearing its own year.
  SupprimerStandard(ANumeroRegimeEleve);
  return nullptr;
}

// --- exit regimes ---------------------------------------------------------------------------------------

void TServiceRegimeSortie::CreerSurModele(TypeRegimeSortie& ARegimeSortie, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARegimeSortie);
}
void TServiceRegimeSortie::Creer(const std::string& ACode, const std::string& ADescription, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeRegimeSortie& r) {
    r.Code = ACode;
    r.Description = ADescription;
  });
}
// A pupil always has an exit regime: the holders of this one, year by year, pupils then national pupils,
// go to the empty exit regime, then the regime is deleted; all in one transaction.
void TServiceRegimeSortie::Supprimer(uint32_t ANumeroRegimeSortie) {
  TXiRegimeSortie* table = FBaseXiDRV->FRegimeSortie;
  // Both checks come before the transaction is opened, so a number refused here ends the call with
  // nothing to roll back.
  TXi::VerifierReference(table, ANumeroRegimeSortie, false);
  VerifierSupprimable(table, ANumeroRegimeSortie);
  // The replacement is an actual record of the table, looked up at run time, whereas the declared
  // cascades write a constant 0. One lookup serves both years.
  const uint32_t vide = table->NumeroArticleVide();
  IPtr<ITransactionBase> transaction = CreerTransaction(false);
  // Declared after the transaction, so it is destroyed first: when an exception unwinds the
  // method, Rollback still has a live transaction to act on.
  auto annulation = EnCasDEchec([&] { transaction->Rollback(); });
  // The exit regimes belong to the shared base, but the pupils are reached through the product
  // base.
  TBaseXiZYV& produit = Produit(*FBaseXiDRV);
  TListeProxiesServicesInvocables* liste = ListeProxies();
  // ModifierRegimeSortieTableau writes one year per call, hence the loop. For regime 7 held by a
  // pupil in both years, the first pass sets the current year to the empty regime and the second
  // pass the previous year; if it is held last year only, the first pass does not list the pupil.
  for (TypeGenreAnnee annee : Annees) {
    const TCardinalDynArray eleves =
        produit.FEleve->NumerosArticlesDeRegimeSortieNumero(ANumeroRegimeSortie, TypeGenresAnnees{annee});
    // With no holder in that year the service is not called, so deleting an unused regime only
    // does the searches and the deletion.
    if (!eleves.empty())
      ServiceDeListe<IServiceEleve>(liste)->ModifierRegimeSortieTableau(eleves, vide, annee, O::OOT_AnnulerSiErreur);
    const TCardinalDynArray elevesGEP =
        produit.FEleveGEP->NumerosArticlesDeRegimeSortieNumero(ANumeroRegimeSortie, TypeGenresAnnees{annee});
    if (!elevesGEP.empty())
      ServiceDeListe<IServiceEleveGEP>(liste)->ModifierRegimeSortieTableau(elevesGEP, vide, annee,
                                                                           O::OOT_AnnulerSiErreur);
  }
  // Must follow both passes, since until then a pupil may still refer to the regime. If the
  // deletion is refused, the guard also undoes the moves already made.
  table->DetruireCS(ANumeroRegimeSortie);
  transaction->Commit();
}
void TServiceRegimeSortie::ModifierCode(uint32_t ANumeroRegimeSortie, const std::string& ACode) {
  ModifierStandard(ANumeroRegimeSortie, [&](TypeRegimeSortie& r) { r.Code = ACode; });
}
void TServiceRegimeSortie::ModifierDescription(uint32_t ANumeroRegimeSortie, const std::string& ADescription) {
  ModifierStandard(ANumeroRegimeSortie, [&](TypeRegimeSortie& r) { r.Description = ADescription; });
}

// --- reasons for leaving --------------------------------------------------------------------------------

const TCascadeDeclaree TServiceMotifDeSortie::Cascades[2] = {
    {"the pupils lose it through IServiceEleve",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FEleve->NumerosArticlesDeMotifDeSortieNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& eleves) {
       // A reason for leaving is not kept by year, so one step for each kind of pupil is enough,
       // against two for the board regimes.
       ServiceDeListe<IServiceEleve>(l)->ModifierMotifDeSortieTableau(eleves, 0, O::OOT_AnnulerSiErreur);
     }},
    {"the national pupils lose it through IServiceEleveGEP",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FEleveGEP->NumerosArticlesDeMotifDeSortieNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& eleves) {
       ServiceDeListe<IServiceEleveGEP>(l)->ModifierMotifDeSortieTableau(eleves, 0, O::OOT_AnnulerSiErreur);
     }}};

IPtr<IResultat> TServiceMotifDeSortie::CreerSurModele(TypeMotifDeSortie& AMotifDeSortie, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AMotifDeSortie);
  return nullptr;
}
IPtr<IResultat> TServiceMotifDeSortie::Creer(const std::string& ALibelleLong, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeMotifDeSortie& m) { m.LibelleLong = ALibelleLong; });
  return nullptr;
}
IPtr<IResultat> TServiceMotifDeSortie::ModifierLibelleLong(uint32_t ANumeroMotifDeSortie,
                                                           const std::string& ALibelleLong) {
  ModifierStandard(ANumeroMotifDeSortie, [&](TypeMotifDeSortie& m) { m.LibelleLong = ALibelleLong; });
  return nullptr;
}
IPtr<IResultat> TServiceMotifDeSortie::ModifierLibelleCourt(uint32_t ANumeroMotifDeSortie,
                                                            const std::string& ALibelleCourt) {
  ModifierStandard(ANumeroMotifDeSortie, [&](TypeMotifDeSortie& m) { m.LibelleCourt = ALibelleCourt; });
  return nullptr;
}
IPtr<IResultat> TServiceMotifDeSortie::ModifierCodeSconet(uint32_t ANumeroMotifDeSortie,
                                                          const std::string& ACodeSconet) {
  ModifierStandard(ANumeroMotifDeSortie, [&](TypeMotifDeSortie& m) { m.CodeSconet = ACodeSconet; });
  return nullptr;
}
IPtr<IResultat> TServiceMotifDeSortie::Supprimer(uint32_t ANumeroMotifDeSortie) {
  SupprimerStandard(ANumeroMotifDeSortie);
  return nullptr;
}

// --- historical pupils and classes ----------------------------------------------------------------------

IPtr<IResultat> TServiceEleveHistorique::Creer(const std::string& ANom, const std::string& APrenom,
                                               TDateTime ADateDeNaissance, uint32_t& ANumeroCree) {
  // The identity is written in one go. This method does not look for a namesake: two calls with
  // the same name, first name and date ask for two records.
  ANumeroCree = CreerStandard([&](TypeEleveHistorique& e) {
    e.Nom = ANom;
    e.Prenom = APrenom;
    e.DateDeNaissance = ADateDeNaissance;
  });
  return nullptr;
}
// No transaction and no cascade: a pupil still referenced is refused by the table.
IPtr<IResultat> TServiceEleveHistorique::Supprimer(uint32_t ANumeroEleveHistorique) {
  // SupprimerStandard is not used: the check and the destruction are called directly, the check
  // first so that a refusal leaves the table untouched.
  VerifierSupprimable(Table(), ANumeroEleveHistorique);
  Table()->DetruireCS(ANumeroEleveHistorique);
  return nullptr;
}
IPtr<IResultat> TServiceClasseHistorique::Creer(const std::string& ANom, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeClasseHistorique& c) { c.Nom = ANom; });
  return nullptr;
}
// No transaction and no cascade: a class still referenced is refused by the table.
IPtr<IResultat> TServiceClasseHistorique::Supprimer(uint32_t ANumeroClasseHistorique) {
  VerifierSupprimable(Table(), ANumeroClasseHistorique);
  Table()->DetruireCS(ANumeroClasseHistorique);
  return nullptr;
}
// --- half-board checks ----------------------------------------------------------------------------------

TypeGenreRepasEleve TServiceControleDemiPension::GenreRepas(uint32_t AGenreRepas) {
  // The value selects an entry in the per-meal fields of the record, so it is bounded before the
  // cast. Being unsigned, it needs no lower bound: a caller's -1 arrives as 4294967295 and is
  // refused, while RepasSoir itself passes. The test relies on RepasSoir being the highest
  // enumerator; a kind added after it would be refused until this bound moves.
  if (AGenreRepas > static_cast<uint32_t>(TypeGenreRepasEleve::RepasSoir))
    throw EArgumentInvalide(FormaterMessage(MsgGenreRepasInvalide, {std::to_string(AGenreRepas)}));
  return static_cast<TypeGenreRepasEleve>(AGenreRepas);
}

IPtr<IResultat> TServiceControleDemiPension::Creer(TDateTime ADate, TDateTime AHeure, bool AVerrouille,
                                                   uint32_t AGenreRepas, uint32_t ANbrInscrits, uint32_t ANbrAPreparer,
                                                   uint32_t ANbrAPreparerSup, uint32_t ANbrServis,
                                                   uint32_t ANbrServisSup, uint32_t& ANumeroCree) {
  // Converted before CreerStandard is entered, so an invalid meal kind creates nothing. The
  // modifying methods below keep the same order.
  const TypeGenreRepasEleve repas = GenreRepas(AGenreRepas);
  // One record carries the figures of the different meals under a single date and hour. Only the
  // chosen meal is filled; the others keep the values of a new record. The expected absentees have
  // no parameter here and are set by Modifier.
  ANumeroCree = CreerStandard([&](TypeControleDemiPension& c) {
    c.Date = ADate;
    c.Heure = AHeure;
    c.Verrouille[repas] = AVerrouille;
    c.NombreInscrits[repas] = ANbrInscrits;
    c.NombreRepasAPreparer[repas] = ANbrAPreparer;
    c.NombreRepasAPreparerSup[repas] = ANbrAPreparerSup;
    c.NombreRepasServis[repas] = ANbrServis;
    c.NombreRepasServisSup[repas] = ANbrServisSup;
  });
  return nullptr;
}
IPtr<IResultat> TServiceControleDemiPension::Modifier(uint32_t ANumeroControleDemiPension, uint32_t AGenreRepas,
                                                      uint32_t ANbrInscrits, uint32_t ANbrAbsents,
                                                      uint32_t ANbrAPreparer, uint32_t ANbrServis,
                                                      uint32_t ANbrServisSup) {
  // AGenreRepas comes second here but last in the single-count methods below. Both it and the
  // counts are uint32_t, so swapped arguments compile, and GenreRepas stops them only when the
  // misplaced count is above RepasSoir.
  const TypeGenreRepasEleve repas = GenreRepas(AGenreRepas);
  // Writes five counts of one meal. The lock, the hour and the extra meals to prepare are left
  // alone, as is everything about the other meal.
  ModifierStandard(ANumeroControleDemiPension, [&](TypeControleDemiPension& c) {
    c.NombreInscrits[repas] = ANbrInscrits;
    c.NombreAbsentsPrevus[repas] = ANbrAbsents;
    c.NombreRepasAPreparer[repas] = ANbrAPreparer;
    c.NombreRepasServis[repas] = ANbrServis;
    c.NombreRepasServisSup[repas] = ANbrServisSup;
  });
  return nullptr;
}
IPtr<IResultat> TServiceControleDemiPension::ModifierNombreRepasAPreparerDemiPension(
    uint32_t ANumeroControleDemiPension, uint32_t ANombre, uint32_t AGenreRepas) {
  const TypeGenreRepasEleve repas = GenreRepas(AGenreRepas);
  // The count is replaced, not added to: with 120 stored, passing 5 leaves 5.
  ModifierStandard(ANumeroControleDemiPension,
                   [&](TypeControleDemiPension& c) { c.NombreRepasAPreparer[repas] = ANombre; });
  return nullptr;
}
IPtr<IResultat> TServiceControleDemiPension::ModifierNombreRepasAPreparerSupDemiPension(
    uint32_t ANumeroControleDemiPension, uint32_t ANombre, uint32_t AGenreRepas) {
  const TypeGenreRepasEleve repas = GenreRepas(AGenreRepas);
  // The extra meals are a count of their own; setting them does not change NombreRepasAPreparer.
  ModifierStandard(ANumeroControleDemiPension,
                   [&](TypeControleDemiPension& c) { c.NombreRepasAPreparerSup[repas] = ANombre; });
  return nullptr;
}
IPtr<IResultat> TServiceControleDemiPension::ModifierNombreRepasServisDemiPension(uint32_t ANumeroControleDemiPension,
                                                                                  uint32_t ANombre,
                                                                                  uint32_t AGenreRepas) {
  const TypeGenreRepasEleve repas = GenreRepas(AGenreRepas);
  ModifierStandard(ANumeroControleDemiPension,
                   [&](TypeControleDemiPension& c) { c.NombreRepasServis[repas] = ANombre; });
  return nullptr;
}
IPtr<IResultat> TServiceControleDemiPension::ModifierNombreRepasServisSupDemiPension(
    uint32_t ANumeroControleDemiPension, uint32_t ANombre, uint32_t AGenreRepas) {
  const TypeGenreRepasEleve repas = GenreRepas(AGenreRepas);
  // Kept apart from NombreRepasServis in the same way, so a total of meals served has to add the
  // two fields.
  ModifierStandard(ANumeroControleDemiPension,
                   [&](TypeControleDemiPension& c) { c.NombreRepasServisSup[repas] = ANombre; });
  return nullptr;
}
// The time of the lock is the day's, one for both meals.
IPtr<IResultat> TServiceControleDemiPension::ModifierVerrouillageDemiPension(uint32_t ANumeroControleDemiPension,
                                                                             bool AVerrouille, uint32_t AGenreRepas,
                                                                             TDateTime AHeure, uint32_t ANbrInscrits,
                                                                             uint32_t ANbrAPreparer,
                                                                             uint32_t ANbrServis) {
  const TypeGenreRepasEleve repas = GenreRepas(AGenreRepas);
  // The lock and the figures that go with it are written in one modification. Unlocking takes the
  // same path: with AVerrouille false, the hour and the three counts are overwritten too. Locking
  // a second meal replaces the hour given for the first, but not its flag or its counts.
  ModifierStandard(ANumeroControleDemiPension, [&](TypeControleDemiPension& c) {
    c.Verrouille[repas] = AVerrouille;
    c.Heure = AHeure;
    c.NombreInscrits[repas] = ANbrInscrits;
    c.NombreRepasAPreparer[repas] = ANbrAPreparer;
    c.NombreRepasServis[repas] = ANbrServis;
  });
  return nullptr;
}
// No transaction and no cascade.
IPtr<IResultat> TServiceControleDemiPension::Supprimer(uint32_t ANumeroControleDemiPension) {
  // No meal kind is asked for: the whole record goes, with the figures of both meals. The
  // reference is checked first, so a refused number never reaches DetruireCS.
  TXi::VerifierReference(Table(), ANumeroControleDemiPension, false);
  Table()->DetruireCS(ANumeroControleDemiPension);
  return nullptr;
}

}  // namespace nv
