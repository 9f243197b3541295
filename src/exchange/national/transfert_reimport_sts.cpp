// The reading back of an STS-Web file this server wrote; see transfert_reimport_sts.h.
#include "exchange/national/transfert_reimport_sts.h"

#include <exception>
#include <string>

#include "core/chaines.h"
#include "engine/domain/appels_gardes.h"
#include "engine/domain/entites_gep.h"
#include "exchange/national/tables_import_export.h"
#include "exchange/national/transfert_individus_sts.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_relations_professeur.h"

namespace nv {

namespace {

using enum TypeArticle;

// Matches divisions, groups and individuals read from the file with records of the current base,
// and notes each match in the translation table of the record's type. The three transfers take the
// same path: check the base's tables, put a TCourantGarde on the one searched, look the record up,
// then call TraduireReImport. Only the group transfer can create a record. Exceptions stop inside
// each transfer and become its warning, so callers only test the returned status.
void TraduireReImport(TArticleImportExport& AArticle, TypeArticle AType, uint32_t ANouveau) {
  if (TTableImportExport* table = AArticle.GetTableDeTypeArticle(AType))
    table->AddTranslation(static_cast<uint32_t>(AArticle.NumeroArticle()), ANouveau);
}

// The table's current article saved, and put back whatever happens.
class TCourantGarde {
 public:
  // A null table makes the guard do nothing, at both ends. The table is borrowed, never freed
  // here.
  explicit TCourantGarde(TXiCourant* ATable) : FTable(ATable) {
    if (FTable) FTable->SauverCourant();
  }
  // Runs on every return and also while an exception unwinds, so the position is already back when
  // a catch block builds its warning.
  ~TCourantGarde() {
    if (FTable) FTable->RestaurerCourant();
  }
  // A copy would restore a second time for a single save.
  TCourantGarde(const TCourantGarde&) = delete;
  TCourantGarde& operator=(const TCourantGarde&) = delete;

 private:
  TXiCourant* FTable;
};

}  // namespace

IPtr<IErreurStatut> TransfererDivisionPourReImport(TArticleDivision& ADivision) {
  try {
    TBaseXiZYV& base = BaseXiZYVCourante();
    if (!base.FClasse) return ADivision.CreateWarningTransfertGEP();
    TCourantGarde garde(base.FClasse);
    // The code goes through the 16-character type before the search; 0 means that no class has
    // that name, and none is created.
    const uint32_t classe = base.FClasse->NumeroArticleDeNom(TypeChaineCourte16(ADivision.GetCode()));
    if (classe == 0) return ADivision.CreateWarningTransfertGEP();
    TraduireReImport(ADivision, AR_DIVISION, classe);
    return nullptr;
  } catch (const std::exception&) {
    return ADivision.CreateWarningTransfertGEP();
  }
}

IPtr<IErreurStatut> TransfererGroupePourReImport(TArticleGroupe& AGroupe) {
  try {
    TBaseXiZYV& base = BaseXiZYVCourante();
    if (!base.FGroupe) return AGroupe.CreateWarningTransfertGEP();
    TCourantGarde garde(base.FGroupe);
    const std::string code = AGroupe.GetCode(), libelle = AGroupe.GetLibelleLong();
    // An empty code skips the search and counts as not found, so the label is tried next.
    uint32_t groupe = code.empty() ? 0 : base.FGroupe->NumeroParNom(TypeChaineCourte16(code));
    if (groupe == 0 && !libelle.empty()) groupe = base.FGroupe->NumeroParNom(TypeChaineCourte16(libelle));
    if (groupe == 0) {
      TypeGroupe modele{};
      // Defaults come first: called after the assignments below, this could overwrite them.
      base.FGroupe->InitialiserArticle(modele);
      modele.Nom = code;
      modele.Effectif = AGroupe.GetEffectifPrevu();
      modele.CreeParRepartition = false;
      modele.NomGroupeGEP = code;
      // Creation happens under the guard too, so a current article moved by it is put back. A
      // result of 0 falls to the test below.
      groupe = AppelGardeCreation<IServiceGroupe>(
          base, *base.FGroupe, [&](IServiceGroupe& S, uint32_t& ACree) { S.CreerSurModele(modele, ACree); });
    }
    if (groupe == 0) return AGroupe.CreateWarningTransfertGEP();
    TraduireReImport(AGroupe, AR_GROUPE, groupe);
    return nullptr;
  } catch (const std::exception&) {
    return AGroupe.CreateWarningTransfertGEP();
  }
}

IPtr<IErreurStatut> TransfererIndividuPourReImport(TArticleIndividu& AIndividu) {
  try {
    TBaseXiZYV& base = BaseXiZYVCourante();
    if (!base.FProfesseurGEP || !base.FProfesseur) return AIndividu.CreateWarningTransfertGEP();
    TCourantGarde garde(base.FProfesseurGEP);
    // The individual's number is searched as decimal text, 1234 as "1234". Success leaves the GEP
    // table on the teacher found, which the next statement relies on.
    if (!AccederProfesseurGEPParNumeroIndividu(base, EtablissementImport(base), std::to_string(AIndividu.GetId())))
      return AIndividu.CreateWarningTransfertGEP();
    const uint32_t professeurGEP = base.FProfesseurGEP->NumArticleCourant();
    // Starting value kept when the relation table is missing or holds nothing for this teacher;
    // the individual is then still translated, without a warning.
    uint32_t professeur = base.FProfesseur->NumeroArticleVide();
    if (base.FRelationProfesseurProfesseurGEP) {
      // With several related teachers, the first of the list is taken.
      const auto relations = base.FRelationProfesseurProfesseurGEP->NumerosArticlesDeProfesseurGEPNumero(professeurGEP);
      if (!relations.empty())
        professeur = base.FRelationProfesseurProfesseurGEP->Get(relations.front()).NumeroProfesseur;
    }
    TraduireReImport(AIndividu, AR_INDIVIDU, professeur);
    return nullptr;
  } catch (const std::exception&) {
    return AIndividu.CreateWarningTransfertGEP();
  }
}

IPtr<IErreurStatut> TArticleDivision::TransfererPourReImport() { return TransfererDivisionPourReImport(*this); }

IPtr<IErreurStatut> TArticleGroupe::TransfererPourReImport() { return TransfererGroupePourReImport(*this); }

IPtr<IErreurStatut> TArticleIndividu::TransfererPourReImport() { return TransfererIndividuPourReImport(*this); }

}  // namespace nv
