// The transfers of the STS-Web memberships; see transfert_appartenances_sts.h.
#include "exchange/national/transfert_appartenances_sts.h"

#include <exception>
#include <string>

#include "core/chaines.h"
#include "core/formatter.h"
#include "exchange/national/articles_import_export.h"
#include "exchange/national/import_export.h"
#include "exchange/national/tables_import_export.h"
#include "exchange/national/transfert_individus_sts.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "net/services/appels_services_declares.h"

namespace nv {

namespace {

using enum TypeArticle;

// The code (field 0 of a division's or a group's record) of the exchange record of that kind and number;
// empty without its table or record.
std::string CodeDeStructure(TArticleImportExport& AArticle, TypeArticle AType, uint32_t ANumero) {
  TTableImportExport* table = AArticle.GetTableDeTypeArticle(AType);
  // The record is opened in transient mode and has to be given back with LibererTransitoire, so
  // its code is copied into a string of its own before the release.
  TArticle* structure = table ? table->AccederParNumero(ANumero, maTransitoire) : nullptr;
  if (!structure) return std::string();
  std::string code = structure->GetChampString(0);
  structure->LibererTransitoire();
  return code;
}

// A computed size of 0 counts as not computed: 24 computed and 26 planned give 24, while 0
// computed and 26 planned give 26.
uint32_t Effectif(uint32_t ACalcule, uint32_t APrevu) { return ACalcule != 0 ? ACalcule : APrevu; }

}  // namespace

IPtr<IErreurStatut> TArticleDivisionAppartenance::TransfererVersPointeurGEP() {
  try {
    TBaseXiZYV& base = BaseXiZYVCourante();
    uint32_t groupe = 0, division = 0;
    // Both ends must already be translated to GEP numbers, so the groups and divisions have to be
    // transferred before their memberships. Nothing has been created yet when this warning is
    // returned.
    if (!base.FDivisionGEP || !Translater(AR_GROUPE, GetNumeroGroupe(), groupe) ||
        !Translater(AR_DIVISION, GetNumeroDivision(), division) || !base.FDivisionGEP->Existe(division))
      return CreateWarningTransfertGEP();
    // Division "6A" and group "LATIN" give the part "6A LATIN". The codes come from the file's
    // records, not from the GEP ones.
    const std::string nom =
        FormaterMessage(FormatNomPartieDivision, {CodeDeStructure(*this, AR_DIVISION, GetNumeroDivision()),
                                                  CodeDeStructure(*this, AR_GROUPE, GetNumeroGroupe())});
    // Starting from a copy of the division keeps the fields that are not set below. Ident is
    // cleared so that the part does not carry the division's own.
    TypeDivisionGEP partie = base.FDivisionGEP->Get(division);
    partie.Ident = 0;
    partie.Nom = std::string(Rogner(nom));
    partie.Partie = true;
    partie.Effectif = Effectif(GetEffectifCalcule(), GetEffectifPrevu());
    uint32_t numeroPartie = 0;
    if (CreerSurModeleViaServiceDivisionGEP(partie)) {
      numeroPartie = base.FDivisionGEP->NumArticleCourant();
    } else {
      // The service refused the part, so one of that name is looked for in the establishment the
      // engine chose, or in the import's default one when that rank is 0.
      const uint32_t rang = ImportExport() && ImportExport()->NumeroEtablissementBase() != 0
                                ? ImportExport()->NumeroEtablissementBase()
                                : EtablissementImport(base);
      numeroPartie = base.FDivisionGEP->NumeroArticleDeEtablissementBaseNomEtPartie(rang, nom, true);
    }
    if (numeroPartie == 0) return CreateWarningTransfertGEP();
    // The outcome of this first relation is not tested; the relation to the group decides between
    // success and the warning.
    CreerViaServiceRelationGroupeDivisionGEP(TypeGenreRelationRessourceGEP::tgr_ClassePartie, 0u, division,
                                             numeroPartie);
    if (!CreerViaServiceRelationGroupeDivisionGEP(TypeGenreRelationRessourceGEP::tgr_GroupeComposante, groupe, 0u,
                                                  numeroPartie))
      return CreateWarningTransfertGEP();
    return nullptr;
  } catch (const std::exception&) {
    return CreateWarningTransfertGEP();
  }
}

IPtr<IErreurStatut> TArticleMEFAppartenance::TransfererVersPointeurGEP() {
  try {
    // A group's membership is a normal case that has nothing to do, so it gives no warning.
    if (GetEstGroupe()) return nullptr;
    TBaseXiZYV& base = BaseXiZYVCourante();
    uint32_t mef = 0, division = 0;
    if (!base.FRelationDivisionMEFGEP || !Translater(AR_MEF, GetNumeroMEF(), mef) ||
        !Translater(AR_DIVISION, GetNumeroStructure(), division))
      return CreateWarningTransfertGEP();
    TypeRelationDivisionMEFGEP relation{};
    base.FRelationDivisionMEFGEP->InitialiserArticle(relation);
    relation.NumeroDivision = division;
    relation.NumeroMEF = mef;
    // The size is added after the relation is accepted, so a refused relation leaves the MEF's
    // size as it was.
    if (!CreerSurModeleViaServiceRelationDivisionMEFGEP(relation)) return CreateWarningTransfertGEP();
    // The size accumulates: a MEF at 24 joined by a division of 0 computed and 26 planned goes to
    // 50.
    if (base.FMEFGEP && base.FMEFGEP->Existe(mef))
      ModifierEffectifViaServiceMEFGEP(
          mef, base.FMEFGEP->Get(mef).Effectif + Effectif(GetEffectifCalcule(), GetEffectifPrevu()));
    return nullptr;
  } catch (const std::exception&) {
    return CreateWarningTransfertGEP();
  }
}

}  // namespace nv
