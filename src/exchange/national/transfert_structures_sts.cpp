// The transfers of the STS-Web nomenclatures and structures; see transfert_structures_sts.h.
#include "exchange/national/transfert_structures_sts.h"

#include <exception>
#include <string>

#include "core/chaines.h"
#include "exchange/national/tables_import_export.h"
#include "exchange/national/transfert_individus_sts.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "net/services/appels_services_declares.h"

namespace nv {

namespace {

using enum TypeArticle;

// Brings weighting rates, contracts, divisions and groups into the base. Contracts must come
// before divisions and groups, because ContratDeStructure finds a structure's contract through the
// translation that the contract transfer recorded. The translations of divisions and groups serve
// in turn to the transfer of services. Rates and contracts are first searched in the base, while
// divisions and groups go straight to creation.
void TraduireStructure(TArticleImportExport& AArticle, TypeArticle AType, uint32_t ANouveau) {
  if (TTableImportExport* table = AArticle.GetTableDeTypeArticle(AType))
    table->AddTranslation(static_cast<uint32_t>(AArticle.NumeroArticle()), ANouveau);
}

// The contract a structure's record refers to, when it translates; AParDefaut otherwise.
uint32_t ContratDeStructure(TArticleImportExport& AArticle, uint32_t ANumeroContrat, uint32_t AParDefaut) {
  uint32_t contrat = 0;
  // Number 0 means no contract and is not looked up. A contract that does not translate gives the
  // default as well, without a warning, so the structure is still created.
  return ANumeroContrat != 0 && AArticle.Translater(AR_CONTRAT, ANumeroContrat, contrat) ? contrat : AParDefaut;
}

// Shared by divisions and groups, whose records have these fields under the same names. The record
// must already have been through InitialiserArticle, since its contract number is read as the
// default.
template <class TRecord>
void RemplirStructure(TRecord& AStructure, TArticleImportExport& AArticle, TBaseXiZYV& ABase, const std::string& ACode,
                      uint32_t AEffectifCalcule, uint32_t AEffectifPrevu, uint32_t ANumeroContrat) {
  AStructure.Nom = std::string(Rogner(ACode));
  // The computed size wins unless it is 0: computed 26 and planned 28 give 26, computed 0 and
  // planned 28 give 28.
  AStructure.Effectif = AEffectifCalcule != 0 ? AEffectifCalcule : AEffectifPrevu;
  AStructure.NumeroEtablissementBase = EtablissementImport(ABase);
  // The record's default (the empty contract) rather than none, which the table refuses.
  AStructure.NumeroContrat = ContratDeStructure(AArticle, ANumeroContrat, AStructure.NumeroContrat);
}

}  // namespace

// Returns nil in every case, including a missing table or an exception, so a caller cannot learn
// from it whether the rate was stored.
IPtr<IErreurStatut> TransfererTauxPonderationVersPointeurGEP(TArticleTauxPonderation& ATaux) {
  try {
    TBaseXiZYV& base = BaseXiZYVCourante();
    if (!base.FPonderation) return nullptr;
    const double taux = ATaux.GetTaux();
    for (uint32_t n : base.FPonderation->NumerosArticles()) {
      const TypePonderation p = base.FPonderation->Get(n);
      // Exact comparison, on rates stored over 1 only. For 1.25, a weighting of 1.25 over 1
      // matches; one of 5 over 4 does not, though equal in value, and a new one is asked for.
      if (p.Numerateur == taux && p.Denominateur == 1) {
        // A rate already there only gets its STS-Web mark, and the first match ends the search.
        ModifierDepuisSTSWEBPonderation(n, true);
        return nullptr;
      }
    }
    // Reached when no weighting matched. The rate is given over 1, the form the search above
    // recognises.
    CreerPonderationViaService(taux, 1, true);
  } catch (const std::exception&) {
    // Reported by nothing: the base stays as it was.
  }
  return nullptr;
}

IPtr<IErreurStatut> TransfererContratVersPointeurGEP(TArticleContrat& AContrat) {
  try {
    TBaseXiZYV& base = BaseXiZYVCourante();
    if (!base.FContrat) return AContrat.CreateWarningTransfertGEP();
    TypeContrat contrat{};
    base.FContrat->InitialiserArticle(contrat);
    // The code is put in the record before the search, so both sides of the comparison have been
    // through the same field type.
    contrat.Code = AContrat.GetCode();
    for (uint32_t n : base.FContrat->NumerosArticles())
      if (base.FContrat->Get(n).Code.EgalChaine(contrat.Code.VersChaine())) {
        // An existing contract is used as it is: its management code and labels are not updated
        // from the file.
        TraduireStructure(AContrat, AR_CONTRAT, n);
        return nullptr;
      }
    contrat.CodeGestion = AContrat.GetCodeGestion();
    contrat.LabelCourt = AContrat.GetLibelleCourt();
    contrat.LabelLong = AContrat.GetLibelleLong();
    if (!CreerSurModeleViaServiceContrat(contrat)) return AContrat.CreateWarningTransfertGEP();
    // Relies on the creation having left the table on the new contract; read it before anything
    // else moves the current article.
    TraduireStructure(AContrat, AR_CONTRAT, base.FContrat->NumArticleCourant());
    return nullptr;
  } catch (const std::exception&) {
    return AContrat.CreateWarningTransfertGEP();
  }
}

IPtr<IErreurStatut> TransfererDivisionVersPointeurGEP(TArticleDivision& ADivision) {
  try {
    TBaseXiZYV& base = BaseXiZYVCourante();
    if (!base.FDivisionGEP) return ADivision.CreateWarningTransfertGEP();
    TypeDivisionGEP division{};
    base.FDivisionGEP->InitialiserArticle(division);
    // Fills the fields common with groups, over the defaults set just above; what it does not
    // touch keeps its default.
    RemplirStructure(division, ADivision, base, ADivision.GetCode(), ADivision.GetEffectifCalcule(),
                     ADivision.GetEffectifPrevu(), ADivision.GetNumeroContrat());
    division.Partie = false;
    // No division of the same code is searched beforehand, so each call asks for a new record. A
    // refusal returns before any translation is recorded.
    if (!CreerSurModeleViaServiceDivisionGEP(division)) return ADivision.CreateWarningTransfertGEP();
    TraduireStructure(ADivision, AR_DIVISION, base.FDivisionGEP->NumArticleCourant());
    return nullptr;
  } catch (const std::exception&) {
    return ADivision.CreateWarningTransfertGEP();
  }
}

IPtr<IErreurStatut> TransfererGroupeVersPointeurGEP(TArticleGroupe& AGroupe) {
  try {
    TBaseXiZYV& base = BaseXiZYVCourante();
    if (!base.FGroupeGEP) return AGroupe.CreateWarningTransfertGEP();
    TypeGroupeGEP groupe{};
    base.FGroupeGEP->InitialiserArticle(groupe);
    RemplirStructure(groupe, AGroupe, base, AGroupe.GetCode(), AGroupe.GetEffectifCalcule(), AGroupe.GetEffectifPrevu(),
                     AGroupe.GetNumeroContrat());
    // Same order as for divisions: defaults, common fields, creation, then the translation taken
    // from the current article.
    if (!CreerSurModeleViaServiceGroupeGEP(groupe)) return AGroupe.CreateWarningTransfertGEP();
    TraduireStructure(AGroupe, AR_GROUPE, base.FGroupeGEP->NumArticleCourant());
    return nullptr;
  } catch (const std::exception&) {
    return AGroupe.CreateWarningTransfertGEP();
  }
}

// The only one of these four transfers that records no translation, so no later record can refer
// to a rate through the translation tables on its account.
IPtr<IErreurStatut> TArticleTauxPonderation::TransfererVersPointeurGEP() {
  return TransfererTauxPonderationVersPointeurGEP(*this);
}

IPtr<IErreurStatut> TArticleContrat::TransfererVersPointeurGEP() { return TransfererContratVersPointeurGEP(*this); }

IPtr<IErreurStatut> TArticleDivision::TransfererVersPointeurGEP() { return TransfererDivisionVersPointeurGEP(*this); }

IPtr<IErreurStatut> TArticleGroupe::TransfererVersPointeurGEP() { return TransfererGroupeVersPointeurGEP(*this); }

}  // namespace nv
