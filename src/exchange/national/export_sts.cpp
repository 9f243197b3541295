// The STS-Web export run: the checks, the passes over the export tables, the document, the file and
// the warnings.
#include <filesystem>

#include "app/taches_retenues.h"
#include "core/formatter.h"
#include "core/textes_traduits.h"
#include "engine/domain/correspondances_gep.h"
#include "engine/domain/effectifs.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/parcours_articles.h"
#include "exchange/gep/ajout_groupes_cours.h"
#include "exchange/gep/diagnostics_export_cours.h"
#include "exchange/national/import_export.h"
#include "exchange/national/writer_sts.h"
#include "kernel/liste_net_bases.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "net/services/appels_services.h"

namespace nv {

namespace {

const TChaineRessource& GExportTraitementOK =
    DeclarerChaineRessource("BaseDbXML", "ImportExportTraitementOK", "Le traitement s'est terminé correctement.");
const TChaineRessource& GExportTraitementEnEchec =
    DeclarerChaineRessource("BaseDbXML", "ImportExportTraitementEnEchec", "Le traitement a échoué.");

// The warnings in the order they are shown.
using enum TypeWarningDonneesInvalideSTSWEB;

// Without an establishment table, without the record, or when reaching the base raises
// EConversionBase, the answer is false, so the warnings then use the wording for a non-sensitive
// zone.
bool EtablissementSensible(uint32_t ANumeroEtablissementBase) {
  try {
    TBaseXiDrv& base = BaseXiDrvDeNumero(RangBaseCourante());
    TypeEtablissementBase ligne;
    return base.FEtablissementBase && base.FEtablissementBase->TryGet(ANumeroEtablissementBase, ligne) &&
           ligne.Sensible;
  } catch (const EConversionBase&) {
    return false;
  }
}

}  // namespace

namespace sts {

// Moves the wait window on by one operation; the total it counts towards is set at the start of
// PasseDePreparation.
void TImportExport::PatienceStepIt() {
  IEcranPatienceImport& ecran = EcranPatience();
  ecran.SetNumeroOperation(ecran.NumeroOperation() + 1);
}

// Brings the base to the state the export reads: missing groups added to the courses, headcounts
// recalculated, then the division and group correspondences made. The compacting lock taken here
// outlives the method. LibererCompactagesCours gives it back, either at the end of
// TraitementExportationSTSWEB or from Exporter when this method throws.
void TImportExport::PreTraitementExportationSTSWEB(bool AUniquementPourGroupe) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  // The flag keeps a second call from locking again, which would need a second unlock. It stays
  // false when the base has no courses service, so nothing is unlocked later.
  if (!FCompactagesVerrouilles)
    if (IPtr<IServiceCours> service = base.GetService<IServiceCours>()) {
      service->VerrouillerTousCompactages();
      FCompactagesVerrouilles = true;
    }
  const TCardinalDynArray fils = ListeCoursFilsExportes(false);
  // The call takes the list's size less one: three child courses pass 2. An empty list would pass
  // -1, hence the test.
  if (!fils.empty()) AjouterGroupesAuxCoursListe(fils, static_cast<int32_t>(fils.size()) - 1, true, true);
  AjouterGroupesAuxCoursDeLaBase(true, false, FPlusieursEtablissements);
  // Group-only callers skip the headcounts but still get both sets of correspondences, which come
  // last so that they are made once the groups have been added.
  if (!AUniquementPourGroupe) RecalculerEffectifs();
  CorrespondancesDivisions(base);
  CorrespondancesGroupes(base);
}

void TImportExport::LibererCompactagesCours() {
  // Unlocked only as often as locked: the lock is counted.
  if (!FCompactagesVerrouilles) return;
  // Cleared before the service is called, so that a second call does nothing even if one of the
  // calls below threw.
  FCompactagesVerrouilles = false;
  if (IPtr<IServiceCours> service = BaseXiZYVCourante().GetService<IServiceCours>()) {
    service->DeverrouillerTousCompactages();
    // Compacting comes after the unlock, since it is what the lock was holding back.
    service->ToutCompacter();
  }
}

// Fills the exchange tables from the base, in the order of FListeDesTables. An error stops the
// pass and goes back untraced, because the caller traces it; a lesser status, such as a warning,
// is traced and the pass goes on. Null therefore means that no table failed, not that none had a
// remark.
IPtr<IErreurStatut> TImportExport::PasseDePreparation() {
  IEcranPatienceImport& ecran = EcranPatience();
  ecran.SetNombreOperations(static_cast<int32_t>(TTableImportExport::NombreTotalDonneesZYVATransferer()));
  AddTrace(ST_OK, MsgSTSDebutPreparation, false);
  for (const auto& table : FListeDesTables) {
    IPtr<IErreurStatut> erreur = table->TransfererZYVVersTablesSTSWEB(this);
    if (erreur && erreur->GetEstErreur()) return erreur;
    AddTrace(erreur);
  }
  AddTrace(ST_OK, MsgSTSFinPreparation, false);
  ecran.SetPourcentage(100);
  return nullptr;
}

// Runs as a separate pass so that a table's post-treatment starts once every table has been
// filled. Errors and lesser statuses are handled as in PasseDePreparation.
IPtr<IErreurStatut> TImportExport::PasseDePostTraitement() {
  for (const auto& table : FListeDesTables) {
    IPtr<IErreurStatut> erreur = table->PostTraitement(this);
    if (erreur && erreur->GetEstErreur()) return erreur;
    AddTrace(erreur);
  }
  return nullptr;
}

// Does the first half of the export alone and leaves the tables in place.
// TraitementExportationSTSWEB then finds FTablesConstruites set and goes straight to the document,
// without a second transfer. On failure the tables are freed and the error is both shown and
// answered.
IPtr<IErreurStatut> TImportExport::ConstruireTablesSTSWEB() {
  ConstruireLesTables();
  IPtr<IErreurStatut> erreur = PasseDePreparation();
  if (!erreur) erreur = PasseDePostTraitement();
  if (erreur) {
    LibererLesTables();
    AddTrace(erreur);
    EcranPatience().AfficherMessage(ChargerChaineRessource(GExportTraitementEnEchec) + "\r\n" + erreur->GetMessage());
    return erreur;
  }
  FTablesConstruites = true;
  AddTraceBlank();
  AddTrace(ST_OK, ChargerChaineRessource(GExportTraitementOK), true);
  return nullptr;
}

// Turns the tables into the XML document kept in FXMLDocument; saving it is left to the caller.
// Null means success. The tables are used up by the run, so a further export has to build them
// again.
IPtr<IErreurStatut> TImportExport::TraitementExportationSTSWEB() {
  IEcranPatienceImport& ecran = EcranPatience();
  ecran.SetTexte("Préparation des données");
  IPtr<IErreurStatut> erreur;
  if (!FTablesConstruites) {
    ConstruireLesTables();
    erreur = PasseDePreparation();
    if (!erreur) erreur = PasseDePostTraitement();
  }
  if (!erreur) {
    // The former document is dropped before the writer runs, so that a writer that fails does not
    // leave it to be saved in place of the new one.
    FXMLDocument.reset();
    const TAssociationCleBase* racine = ListeAssociationsCleBase().InfoBaliseRacine();
    if (racine) {
      TXMLWriter writer(this, *racine, nullptr);
      erreur = writer.ImporterStructure();
      if (!erreur) FXMLDocument = writer.ExtraireDocument();
    }
  }
  // The clean-up comes before the error is looked at, so that success and a returned error both
  // end with the tables freed, the compacting unlocked and the wait window hidden.
  LibererLesTables();
  FTablesConstruites = false;
  LibererCompactagesCours();
  if (ecran.EstVisible()) ecran.Masquer();
  if (erreur) {
    AddTrace(erreur);
    ecran.AfficherMessage(ChargerChaineRessource(GExportTraitementEnEchec) + "\r\n" + erreur->GetMessage());
    return erreur;
  }
  AddTraceBlank();
  AddTrace(ST_OK, ChargerChaineRessource(GExportTraitementOK), true);
  return nullptr;
}

// Shows the warnings gathered as flags during the run. A flag gives one message however many
// records raised it, and the assistant gets none from here.
void TImportExport::AfficheWarningExportation(bool ADepuisAssistant) {
  if (ADepuisAssistant) return;
  const std::string n = ChaineImportExport(0);
  // Chooses the limits quoted in the last two messages: two main teachers per class and two
  // classes per teacher in a sensitive zone, one of each elsewhere.
  const bool sensible = EtablissementSensible(FNumeroEtablissementBase);
  IEcranPatienceImport& ecran = EcranPatience();
  const auto montrer = [&](TypeWarningDonneesInvalideSTSWEB AWarning, const std::string& ATexte) {
    if (ContientWarning(AWarning)) ecran.AfficherMessage(ATexte);
  };
  montrer(WDIS_NomDeGroupeModifie,
          "ATTENTION, des noms de groupe ont été modifiés pour permettre le transfert vers " + n);
  if (FTestConformiteAuxMEF)
    montrer(WDIS_CoursNonConformesAuxMEF,
            "ATTENTION, certains cours ont des matières non conformes au MEF de leur division.\r\nCes cours n'ont "
            "pas été exportés.\r\nModifiez les matières de ces cours avant de procéder à un nouveau transfert vers " +
                n);
  montrer(WDIS_TauxPonderationNonIssuDeSTSWEB, "ATTENTION, certains cours ont des taux de pondération non issu de " +
                                                   n + ".\r\nCes cours n'ont pas été exportés.");
  montrer(WDIS_TauxPonderationNulle, "ATTENTION, " + std::to_string(FNbCoursAvecPondNulle) +
                                         " cours ont un taux de pondération égal à 0.\r\nCes cours ont été ignorés.");
  montrer(WDIS_ARENegatif,
          "Certaines ARES n'ont pas été exportées car les AREs négatifs ne sont pas admis dans STSWEB");
  montrer(WDIS_ARENonConformes,
          "ATTENTION, certaines ARES n'ont pas été exportées car les types AHE-E ne sont pas issus de STSWEB");
  montrer(WDIS_ExcesProfPrincParClasse,
          sensible ? "Une classe d'un établissement en zone sensible ne peut avoir plus de 2 professeurs principaux."
                   : "Une classe d'un établissement en zone non sensible ne peut avoir plus d'1 professeur principal.");
  montrer(WDIS_ExcesIndemniteProfPPParProf,
          sensible ? "Un professeur d'un établissement en zone sensible peut être professeur principal de 2 classes au "
                     "plus."
                   : "Un professeur d'un établissement en zone non sensible peut être professeur principal d'1 seule "
                     "classe.");
}

// Runs the whole export without the assistant and answers true once the file is written. Anything
// else gives false: another exchange kind, exclusive mode refused, an assistant treatment, data
// that fail the checks, an empty file name, or a failed treatment or save. Exceptions from the
// preparation are passed on.
bool TImportExport::Exporter(TypeImportExport ATypeImportExport, TypeTraitementGEP ATypeTraitement,
                             uint32_t ANumeroEtablissement, const std::string& AFichier) {
  FModeImportExport = ATypeImportExport;
  FTypeTraitement = ATypeTraitement;
  FNumeroEtablissementBase = ANumeroEtablissement;
  FExportGroupes.clear();
  if (ATypeImportExport != TypeImportExport::IE_STSWEB) return false;
  // The automatic tasks wait for the whole run; exclusive mode, once granted, stays on.
  const TTachesAutoRetenues taches;
  if (!ModeExclusifEchangeAccorde(MsgModeExclusifExportSTSWEB)) return false;
  // ListeAssociationsCleBase reads this flag when it first makes its list, so it has to be set
  // before anything asks for that list.
  FExporterLZYV = true;
  // Whichever kind, the export's establishment is the current one: the assistant's checks filter the
  // courses, subjects and teachers on it as the export does.
  if (TBaseXiZYV* base = BaseZyvCourante()) {
    // Kept for PreTraitementExportationSTSWEB, which passes it on when it adds groups to the
    // courses of the base.
    FPlusieursEtablissements = base->FEtablissementBase && base->FEtablissementBase->NumerosArticles().size() > 1;
    ChoisirEtablissementCourant(*base, FNumeroEtablissementBase);
  }
  // The assistant's kinds show their pages; they are not run here.
  if (ATypeTraitement == TypeTraitementGEP::TG_ExporterAvecAssistant ||
      ATypeTraitement == TypeTraitementGEP::TG_AssistantSynchroSTS)
    return false;
  IEcranPatienceImport& ecran = EcranPatience();
  const std::string titre = ChargerChaineRessource(GExportTraitementEnEchec);
  std::string message;
  // Both checks come before the pre-treatment, which adds groups to courses, so a refusal leaves
  // the courses without those additions.
  if (!LesDonneesDeLEtablissementAExporterSontConformes(FNumeroEtablissementBase, message)) {
    ecran.AfficherMessage(titre + "\r\n" + message);
    return false;
  }
  if (!ToutesLesDonneesSCONETSontConformesAuxSchemas()) {
    ecran.AfficherMessage(titre + "\r\n" + MsgSTSDonneesIncorrectes);
    return false;
  }
  // Tested after the checks: a call without a file name still runs them and shows their messages,
  // then stops before the courses are touched.
  if (AFichier.empty()) return false;
  try {
    // TraitementExportationSTSWEB normally gives the lock back, but it is not reached when the
    // preparation throws, so the lock is released here and the exception goes on.
    PreTraitementExportationSTSWEB(false);
  } catch (...) {
    LibererCompactagesCours();
    throw;
  }
  // Either answer, when set, means failure. The order matters: a failed treatment skips the save,
  // so the file is not written from it.
  if (TraitementExportationSTSWEB() || SaveToFile(AFichier)) return false;
  AfficheWarningExportation(false);
  // The folder alone is shown: for "exports/2/sts.xml" the message names "exports/2".
  ecran.AfficherMessage(
      std::string(MsgSTSExportReussi) + "\r\n\r\n" +
      FormaterMessage(MsgSTSRepertoireFichier, {std::filesystem::path(AFichier).parent_path().string()}));
  return true;
}

}  // namespace sts

}  // namespace nv
