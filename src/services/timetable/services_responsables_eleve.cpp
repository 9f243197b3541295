/*
 * Creates, changes and deletes the records that link a pupil, or a national pupil, to two
 * responsibles. Setters generated by two macros write one field through ModifierStandard, while
 * the responsible slots of TServiceResponsablesEleve go through ModifierResponsable, which has to
 * see both slots at once. Numbers that must name a record are checked before the link is read or
 * written, so a refused one leaves the link as it was. AffecterResponsableParDefautA is built on
 * these same methods and ends either in an emptied slot or in Supprimer.
 */
#include "services/timetable/services_responsables_eleve.h"

#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_responsable_gep.h"
#include "model/timetable/service_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceResponsablesEleve)

namespace {

using O = TypeOptionOperationTableau;

// A plain field, after the check of the record it names when it names one (0 allowed).
#define NV_RESPONSABLES_CHAMP(Service, Methode, Champ, Type)                                     \
  void Service::Methode(uint32_t ANumero, Type AValeur) {                                        \
    ModifierStandard(                                                                            \
        ANumero, [&](TArticle& a) { a.Champ = AValeur; }, TypeVerificationModification::Aucune); \
  }
// The check comes before ModifierStandard, so an unknown number changes nothing. TableReference is
// pasted as a member name after FBaseXiZYV, and TArticle is looked up in the class given as
// Service, which lets both services share the macro.
#define NV_RESPONSABLES_REFERENCE(Service, Methode, Champ, TableReference)                       \
  void Service::Methode(uint32_t ANumero, uint32_t AValeur) {                                    \
    TXi::VerifierReference(FBaseXiZYV->TableReference, AValeur, true);                           \
    ModifierStandard(                                                                            \
        ANumero, [&](TArticle& a) { a.Champ = AValeur; }, TypeVerificationModification::Aucune); \
  }

}  // namespace

// --- the pupils' links ----------------------------------------------------------------------------------

const TActionDeclaree TServiceResponsablesEleve::Actions[2] = {
    {MethodeDe<IServiceResponsablesEleve>("AffecterResponsableParDefautA"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceResponsablesEleve>("AffecterResponsableParDefautATableau"), TypeDroitDe::DE_Modifier}};

// ANumeroCree is assigned once CreerSurModeleStandard has returned; if that call raises, the
// caller's variable keeps its value.
void TServiceResponsablesEleve::CreerSurModele(TypeResponsablesEleve& AResponsablesEleve, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AResponsablesEleve);
}

// Fills in the pupil alone; the responsibles, the family links and the flags are left to the
// setters.
void TServiceResponsablesEleve::Creer(uint32_t ANumeroEleve, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeResponsablesEleve& r) { r.NumeroEleve = ANumeroEleve; });
}

void TServiceResponsablesEleve::Supprimer(uint32_t ANumeroResponsablesEleve) {
  SupprimerStandard(ANumeroResponsablesEleve);
}

// Reads a copy of the whole link, compares the slots, then writes the copy back. With slots 12 and
// 0, giving 12 to slot 2 is refused, while giving 12 to slot 1 again passes, since only the
// opposite slot is compared.
void TServiceResponsablesEleve::ModifierResponsable(uint32_t ANumeroResponsablesEleve, uint32_t AResponsable,
                                                    int ASlot) {
  TXiClientServeur<TypeResponsablesEleve>* table = Table();
  TXi::VerifierReference(FBaseXiZYV->FResponsable, AResponsable, true);
  TypeResponsablesEleve lien = table->Get(ANumeroResponsablesEleve);
  // This is a reference into the local copy, so assigning it changes lien and not yet the table.
  // An ASlot other than 1 selects the second slot.
  uint32_t& slot = ASlot == 1 ? lien.NumeroResponsable1 : lien.NumeroResponsable2;
  const uint32_t autre = ASlot == 1 ? lien.NumeroResponsable2 : lien.NumeroResponsable1;
  // One person is never both responsibles of a pupil.
  if (AResponsable != 0 && AResponsable == autre) {
    // The qualified name is needed: inside this class a plain Creer finds the member that creates
    // a link.
    IPtr<TResultatBaseOperationTable> refus(::nv::Creer<TResultatBaseOperationTable>());
    refus->SetTables(nullptr, table);
    refus->DeclencherException();
  }
  // Emptying a slot gets here even when the other one is empty too, because the comparison above
  // leaves 0 out.
  slot = AResponsable;
  table->ModifierCS(ANumeroResponsablesEleve, lien);
}

void TServiceResponsablesEleve::ModifierResponsable1(uint32_t ANumeroResponsablesEleve, uint32_t ANumeroResponsable1) {
  ModifierResponsable(ANumeroResponsablesEleve, ANumeroResponsable1, 1);
}

void TServiceResponsablesEleve::ModifierResponsable2(uint32_t ANumeroResponsablesEleve, uint32_t ANumeroResponsable2) {
  ModifierResponsable(ANumeroResponsablesEleve, ANumeroResponsable2, 2);
}

// Of the setters generated here, the two family links alone are checked against a table; the
// others, NumeroEREGEP included, write the value as given.
NV_RESPONSABLES_REFERENCE(TServiceResponsablesEleve, ModifierLienParente1, NumeroLienParente1, FLienParente)
NV_RESPONSABLES_REFERENCE(TServiceResponsablesEleve, ModifierLienParente2, NumeroLienParente2, FLienParente)
NV_RESPONSABLES_CHAMP(TServiceResponsablesEleve, ModifierRencontresSeparees, RencontresSeparees, bool)
NV_RESPONSABLES_CHAMP(TServiceResponsablesEleve, ModifierResponsable1Convoque, Responsable1Convoque, bool)
NV_RESPONSABLES_CHAMP(TServiceResponsablesEleve, ModifierResponsable2Convoque, Responsable2Convoque, bool)
NV_RESPONSABLES_CHAMP(TServiceResponsablesEleve, ModifierDestinataireInfosEleve1, DestinataireInfosEleve1, bool)
NV_RESPONSABLES_CHAMP(TServiceResponsablesEleve, ModifierDestinataireInfosEleve2, DestinataireInfosEleve2, bool)
NV_RESPONSABLES_CHAMP(TServiceResponsablesEleve, ModifierNumeroEREGEP, NumeroEREGEP, uint32_t)

// The link goes with its only responsible; otherwise that responsible's slot is emptied. The slots are
// those read first.
void TServiceResponsablesEleve::AffecterResponsableParDefautA(uint32_t ANumeroResponsablesEleve,
                                                              uint32_t ANumeroResponsable) {
  // Unlike the setters, this refuses 0: it would match an empty slot, and a link with two empty
  // slots would be deleted.
  TXi::VerifierReference(FBaseXiZYV->FResponsable, ANumeroResponsable, false);
  const TypeResponsablesEleve lien = Table()->Get(ANumeroResponsablesEleve);
  // With slots 12 and 15, taking out 12 leaves 0 and 15; taking out 15 in a later call finds the
  // first slot at 0 and deletes the link.
  if (ANumeroResponsable == lien.NumeroResponsable1) {
    if (lien.NumeroResponsable2 == 0) {
      Supprimer(ANumeroResponsablesEleve);
      // The link is gone, so the test of the second slot must not go on to modify it.
      return;
    }
    ModifierResponsable1(ANumeroResponsablesEleve, 0);
  }
  if (ANumeroResponsable == lien.NumeroResponsable2) {
    if (lien.NumeroResponsable1 == 0) {
      Supprimer(ANumeroResponsablesEleve);
      return;
    }
    ModifierResponsable2(ANumeroResponsablesEleve, 0);
  }
}

// --- the national pupils' links (local) -----------------------------------------------------------------

void TServiceResponsablesEleveGEP::CreerSurModele(TypeResponsablesEleveGEP& AResponsablesEleveGEP,
                                                  uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AResponsablesEleveGEP);
}

void TServiceResponsablesEleveGEP::Creer(uint32_t ANumeroEREGEP, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeResponsablesEleveGEP& r) { r.NumeroEREGEP = ANumeroEREGEP; });
}

void TServiceResponsablesEleveGEP::Supprimer(uint32_t ANumeroResponsablesEleveGEP) {
  TXiClientServeur<TypeResponsablesEleveGEP>* table = Table();
  // Done outside the transaction, so that an unknown number, or 0, is refused before one is
  // opened.
  TXi::VerifierReference(table, ANumeroResponsablesEleveGEP, false);
  EnTransaction(*this, [&] {
    const TCardinalDynArray eleves =
        FBaseXiZYV->FEleveGEP->NumerosArticlesDeResponsablesEleveGEPNumero(ANumeroResponsablesEleveGEP);
    // The pupils' link is set to 0 before the record is destroyed; in the other order they would
    // still name a link that is gone. With no pupil attached, their service is not called.
    if (!eleves.empty())
      ServiceDeListe<IServiceEleveGEP>(ListeProxies())
          ->ModifierResponsablesEleveGEPTableau(eleves, 0, O::OOT_AnnulerSiErreur);
    table->DetruireCS(ANumeroResponsablesEleveGEP);
  });
}

IPtr<IResultat> TServiceResponsablesEleveGEP::SupprimerTous(O AOption) {
  // The numbers are copied first, so the deletion does not walk a list that it is itself
  // shrinking.
  const std::vector<uint32_t> tous = Table()->NumerosArticles();
  return SupprimerTableau(TCardinalDynArray(tous.begin(), tous.end()), AOption);
}

// Responsibles are checked here against the national table, FResponsableGEP, and family links
// against the same table as the pupils' links. These setters do not compare the two slots with
// each other.
NV_RESPONSABLES_REFERENCE(TServiceResponsablesEleveGEP, ModifierResponsableGEP1, NumeroResponsableGEP1, FResponsableGEP)
NV_RESPONSABLES_REFERENCE(TServiceResponsablesEleveGEP, ModifierResponsableGEP2, NumeroResponsableGEP2, FResponsableGEP)
NV_RESPONSABLES_REFERENCE(TServiceResponsablesEleveGEP, ModifierLienParente1, NumeroLienParente1, FLienParente)
NV_RESPONSABLES_REFERENCE(TServiceResponsablesEleveGEP, ModifierLienParente2, NumeroLienParente2, FLienParente)

#undef NV_RESPONSABLES_CHAMP
#undef NV_RESPONSABLES_REFERENCE

}  // namespace nv
