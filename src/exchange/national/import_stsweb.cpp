// One run of an STS-Web import: the questions, the reading, the tables' pass and the kind's processing.
#include "exchange/national/import_stsweb.h"

#include <exception>
#include <string>
#include <vector>

#include "app/affichages_listes.h"
#include "app/application_commune.h"
#include "app/navigation_affichage.h"
#include "app/programme_serveur.h"
#include "app/taches_retenues.h"
#include "core/extensions.h"
#include "core/formatter.h"
#include "core/textes_traduits.h"
#include "engine/domain/affichages_annuels.h"
#include "engine/domain/appels_gardes.h"
#include "engine/domain/catalogue_colonnes.h"
#include "engine/domain/correspondances_gep.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/occupation.h"
#include "engine/domain/parcours_articles.h"
#include "engine/placement/marques_modification_ressources.h"
#include "engine/placement/moteur_statistiques.h"
#include "engine/placement/poids_cours.h"
#include "exchange/gep/import_gep.h"
#include "exchange/gep/modele_gep.h"
#include "exchange/gep/preparation_lecture_gep.h"
#include "exchange/national/generation_cours_sts.h"
#include "exchange/national/lecteur_xml_sts.h"
#include "exchange/national/structures_prv.h"
#include "exchange/national/tables_import_export.h"
#include "exchange/objectdb/transitoires.h"
#include "model/params/parametres_annee.h"
#include "model/params/services_parametres_zyv.h"
#include "model/shared/service_drv_parametres_annee.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_mef.h"
#include "net/services/appels_services_declares.h"

namespace nv {

namespace {

using enum TypeTraitementGEP;
using enum TypeArticle;

constexpr const char* DefautTraitementEnEchec = "Le traitement a échoué";
constexpr const char* DefautTraitementOK = "Traitement terminé";

// Each record of the table in the order of its index of rank ARangIndex, handed as its transient copy
// with the engine set.
template <class C, class F>
void ParcourirDansOrdre(TTableImportExport* ATable, sts::TImportExport& AMoteur, F AFaire) {
  // A null table is an empty pass, so callers can hand over the result of
  // TrouverTableDeTypeArticle without a test.
  if (!ATable) return;
  const int32_t index = TArticleImportExport::NumeroIndex(ATable->ClasseArticle(), 0);
  std::vector<TypeNumeroArticle> numeros;
  // Ranks start at 1. All the numbers are collected before the first call of AFaire, so changes it
  // makes to the table cannot shift the order or the end of the pass. Without an index, the order
  // asked for is that of index 0.
  for (TypeRangArticle rang = 1; rang <= ATable->NombreArticles(); ++rang)
    numeros.push_back(index == AucunArticle ? ATable->NumeroDuRang(rang, 0) : ATable->NumeroDuRang(rang, index));
  for (TypeNumeroArticle n : numeros) {
    // exact: each table of the engine holds records of its kind's class.
    auto* article = static_cast<C*>(ATable->AccederParNumero(n, maTransitoire));
    if (!article) continue;
    article->SetImportExport(&AMoteur);
    // The answer is kept in a variable so that the transient copy is released before the loop can
    // stop; AFaire must not hold on to the record after it returns.
    const bool continuer = AFaire(*article);
    article->LibererTransitoire();
    if (!continuer) break;
  }
}

// The model with its "%d" the number.
std::string AvecNombre(const char* AModele, size_t AN) {
  // Only the first "%d" is replaced, and a model without one comes back unchanged.
  std::string texte = AModele;
  if (const size_t d = texte.find("%d"); d != std::string::npos) texte.replace(d, 2, std::to_string(AN));
  return texte;
}

// AAucun is used as it stands, without a number. With 1 the text comes from AUn, and from 2 on
// from APlusieurs: 3 and "%d professeurs ont été importés." give "3 professeurs ont été importés."
std::string Compte(size_t AN, const char* AAucun, const char* AUn, const char* APlusieurs) {
  if (AN == 0) return AAucun;
  return AvecNombre(AN == 1 ? AUn : APlusieurs, AN);
}

// The GEP processing and exchange kind of the run for its lifetime, the former ones put back after.
class TModeGEPSTSWEB {
 public:
  // The current values are read in the initialisers, before the body overwrites them; the
  // destructor relies on that order.
  explicit TModeGEPSTSWEB(uint16_t AModes) : FModes(ModesTraitementGEP()), FMode(ModeImportExport()) {
    SetModesTraitementGEP(AModes);
    SetModeImportExport(TypeModeImportExport::ImportGEP);
  }
  ~TModeGEPSTSWEB() {
    SetModesTraitementGEP(FModes);
    SetModeImportExport(FMode);
  }
  // A copy would put the former modes back a second time, possibly while the original is still in
  // use.
  TModeGEPSTSWEB(const TModeGEPSTSWEB&) = delete;
  TModeGEPSTSWEB& operator=(const TModeGEPSTSWEB&) = delete;

 private:
  uint16_t FModes;
  TypeModeImportExport FMode;
};

// An additional import into a base whose main establishment has no national number: the operator
// enters it (with its name and kind) first; false when the entry is cancelled.
bool SaisirEtablissementPrincipalSansRNE(IDialoguesImportSTSWEB& ADialogues) {
  TBaseXiZYV* base = BaseZyvCourante();
  // True means "go on": without a base or its establishment tables there is nothing to ask, and
  // the import is not held up.
  if (!base || !base->FEtablissementBase || !base->FRequetesEtablissementBase) return true;
  const uint32_t principal = base->FEtablissementBase->NumeroPrincipal();
  TypeEtablissement etablissement{};
  uint32_t numero = 0;
  if (!base->FRequetesEtablissementBase->TryGetEtablissement(principal, numero, etablissement) ||
      !etablissement.NumeroRNE.empty())
    return true;
  // The entry opens with an empty number and the stored name and kind. The dialogue changes these
  // local copies, so a cancel leaves the base as it was; the three service calls come only after
  // acceptance.
  std::string rne, nom = etablissement.Nom;
  uint32_t genre = etablissement.NumeroGenreEtablissement;
  if (!ADialogues.SaisirEtablissement(rne, nom, genre)) return false;
  AppelServiceEtablissement_ModifierNumeroRNE(*base, numero, rne);
  AppelServiceEtablissement_ModifierNom(*base, numero, nom);
  AppelServiceEtablissement_ModifierGenreEtablissement(*base, numero, genre);
  return true;
}

}  // namespace

void GenererCoursMarques(TBaseXiZYV& ABase, sts::TImportExport& AMoteur) {
  // One batch of the resources' marks for every course made; the run's own when none was open.
  const bool lot = DebuterLotModificationsRessources(ABase);
  AMoteur.AddTrace(GenererCoursZYV(AMoteur));
  // The marking stays between the opening and the closing of the batch, after the courses are
  // made, so that it belongs to the same batch as their own marks.
  MarquerToutesRessourcesAMettreAJour();
  // The flag from DebuterLotModificationsRessources must be handed back here: it tells whether
  // this call opened the batch or joined one already open.
  TerminerLotModificationsRessources(ABase, lot);
  if (TMoteurV15* moteur = MoteurStatistiquesCourant()) moteur->ClearStats();
  MaJPointeurRelationClasseMatiere(ABase, false);
}

// Acts only when the main establishment is found and its status is SE_Prive. In the other cases
// the columns keep their attributes; they are not hidden.
void AfficherContratsDesGroupesSiPrive(TBaseXiZYV& ABase) {
  if (!ABase.FEtablissementBase || !ABase.FRequetesEtablissementBase) return;
  TypeEtablissement etablissement{};
  uint32_t numero = 0;
  if (!ABase.FRequetesEtablissementBase->TryGetEtablissement(ABase.FEtablissementBase->NumeroPrincipal(), numero,
                                                             etablissement) ||
      etablissement.Statut != TypeStatutEtablissement::SE_Prive)
    return;
  // The same column is set in the display list and in the print list, so that both show it.
  for (const uint8_t liste : {ListeAffichageGroupe, ListeImpressionGroupe})
    ModifierAttributsColonne(liste, ColonneContratDesGroupes, true, AttributColonne(ColVisible));
}

// Default for dialogues that do not save: it only switches the display. The empty string means
// success to TImportSTSWEB::Traiter; an override reports a failed save by returning its reason,
// which becomes the error status of the run.
std::string IDialoguesImportSTSWEB::EnregistrerBase() {
  AfficherMatieresApresConstruction();
  return {};
}

void AfficherMatieresApresConstruction() {
  PermuterSurAffichageParID(IDGroupeZYVAnnuel, IDOngletMatieresSTSWEB, std::string(), true);
}

// Shared by the building of a base and the additional import. Both import, generate the courses
// and set the main teachers; only the building fills the empty weekly domain, creates the PRV
// structures and may show the contract columns.
void TImportSTSWEB::TraiterConstruction() {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return;
  const bool construction = FMoteur->TypeTraitement() == TG_ConstruireBase;
  // Lives to the end of the method, so the import, the course generation and the steps after them
  // all run under the same modes. The former ones return on every exit, exceptions included.
  TModeGEPSTSWEB mode(construction ? 4 : 64);
  FMoteur->AddTrace(
      ST_OK,
      TexteTraduitOuDefaut("FicBaseGep1StrTraductionFichiers", "Traduction des fichiers") + " " + ChaineImportExport(0),
      false);
  // Teachers and rooms that could not be imported do not stop the run: each name becomes a warning
  // in the trace.
  const TBilanImportGEP bilan = ImporterBaseGEP(*base, false);
  for (const std::string& nom : bilan.ProfesseursNonImportes) FMoteur->AddTrace(ST_WARNING, nom, true);
  for (const std::string& nom : bilan.SallesNonImportees) FMoteur->AddTrace(ST_WARNING, nom, true);
  FMoteur->AddTrace(ST_OK, MsgGenerationDesCours, false);
  // A new base whose weekly frequency has no week yet takes every week for it: its courses are made weekly.
  if (construction && base->FParametresAnnee &&
      base->FParametresAnnee->DomainesFrequences()[static_cast<size_t>(TypeFrequencePlace::H)].EstVide())
    AppelGarde<IServiceParametresAnnee>(*base, [](IServiceParametresAnnee& S) {
      // Must come before GenererCoursMarques, which makes the courses from here on. The test on
      // EstVide keeps a domain that already has weeks.
      S.ModifierDomainesFrequences(TypeFrequencePlace::H, TypeDomaine::DomainePlein(), false);
    });
  GenererCoursMarques(*base, *FMoteur);
  // Runs after the import because it looks up the teachers and classes linked to the GEP records.
  // Its status is a warning at most, so it is traced and the processing continues.
  FMoteur->AddTrace(TraiterProfPrincipauxSTSWEB(*FMoteur));
  if (construction) {
    FMoteur->AddTrace(
        ST_OK,
        TexteTraduitOuDefaut("FicBaseGep1StrConstructionStructuresPrev", "Construction des structures prévisionnelles"),
        false);
    CreerStructuresPRVDesMEF();
  }
  AppelGarde<IServiceParametresGEP>(*base, [](IServiceParametresGEP& S) { S.ModifierConformiteMEFSDepuisGEP(true); });
  if (construction) AfficherContratsDesGroupesSiPrive(*base);
}

void TImportSTSWEB::TraiterCorrespondances() {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return;
  // The modes value 2 is also the one Traiter passes to ViderTablesGEP before this method is
  // called.
  TModeGEPSTSWEB mode(2);
  EtablirCorrespondances(*base, false, false);
  AppelGarde<IServiceParametresGEP>(*base, [](IServiceParametresGEP& S) { S.ModifierConformiteMEFSDepuisGEP(true); });
  // A display of the GEP workgroup shows the links just made.
  if (IDAffichageCourant().starts_with(std::string(IDGroupeGEPSTSWEB) + ".")) RechargerAffichageCourant();
}

// Example with both options, 3 imported and 1 updated: "4 professeurs extraits.", an empty line,
// "3 professeurs ont été importés.", then "1 professeur a été mis à jour." When both counts are 0
// the heading is left out and the text starts with the first "Aucun" line.
std::string MessageImportVSEnseignants(uint8_t AOptionsImport, size_t ANbImportes, size_t ANbMisAJour) {
  std::string message;
  if (ANbImportes + ANbMisAJour > 0)
    message = AvecNombre("%d professeurs extraits.", ANbImportes + ANbMisAJour) + "\r\n";
  const auto ligne = [&message](const std::string& ATexte) {
    // The separator goes before a line, never after it, so the text does not end with a line
    // break. After the heading, which carries its own, this gives the empty line.
    if (!message.empty()) message += "\r\n";
    message += ATexte;
  };
  if (AOptionsImport & TTableImportExportIndividu::TOI_ImporterNouveaux)
    ligne(Compte(ANbImportes, "Aucun professeur n'a été importé.", "%d professeur a été importé.",
                 "%d professeurs ont été importés."));
  if (AOptionsImport & TTableImportExportIndividu::TOI_MettreAJour)
    ligne(Compte(ANbMisAJour, "Aucun professeur n'a été mis à jour.", "%d professeur a été mis à jour.",
                 "%d professeurs ont été mis à jour."));
  return message;
}

// False is returned only for a run that ended with an error status, already shown to the operator.
// A cancelled run returns true, like a finished one, so the result alone does not tell them apart.
bool TImportSTSWEB::Importer(TypeImportExport ATypeImportExport, TypeTraitementGEP ATypeTraitement) {
  // A new engine and cleared results for each run, so nothing is left from the one before.
  // FDernierFichier is not reset: it is proposed at the next choice of file.
  FMoteur = std::make_unique<sts::TImportExport>(ATypeTraitement);
  FMessageVS.clear();
  FOptionsImport = 0;
  FGrilleAnnulee = false;
  if (!Preparer()) return true;
  // Asked after Preparer, so that cancelling the choice of data leaves the current base open.
  if (ATypeTraitement == TG_ConstruireBase && !FDialogues.FermerBase()) return true;
  FMoteur->SetSaisieEtablissement([this](std::string& ANumero, std::string& ANom, uint32_t& AGenre) {
    return FDialogues.SaisirEtablissement(ANumero, ANom, AGenre);
  });
  // Comes after Preparer, which has told the engine which tables to leave out or which to read.
  FMoteur->ConstruireLesTables();
  IPtr<IErreurStatut> statut;
  bool annule = false;
  if (ATypeImportExport == TypeImportExport::IE_STSWEB)
    annule = !Lire(statut);
  else
    statut = IPtr<IErreurStatut>(Creer<TErreurStatut>("Non Implémenté !", TypeErreurStatuts{TS_ERREUR, TS_TRACEDEBUG}));
  if (!annule && !statut) {
    // The tasks wait from the end of the reading to the end of the run; exclusive mode stays on.
    TTachesAutoRetenues retenue;
    Traiter(statut);
  }
  // The two ways to cancel meet here: annule from the reading, FGrilleAnnulee from the grid
  // questions in Traiter. Neither shows a message or writes a closing trace line.
  if (annule || FGrilleAnnulee) return true;
  if (statut) {
    FMoteur->AddTrace(statut);
    FDialogues.Message(TexteTraduitOuDefaut("ImportExportTraitementEnEchec", DefautTraitementEnEchec),
                       statut->GetMessage());
    return false;
  }
  FMoteur->AddTraceBlank();
  FMoteur->AddTrace(ST_OK, TexteTraduitOuDefaut("ImportExportTraitementOK", DefautTraitementOK), true);
  return true;
}

bool TImportSTSWEB::Traiter(IPtr<IErreurStatut>& AStatut) {
  if (!sts::ModeExclusifEchangeAccorde(MsgModeExclusifImportSTSWEB)) return false;
  const TypeTraitementGEP type = FMoteur->TypeTraitement();
  // Reached only once the file has been read without a status, so the grid is not asked for a file
  // that was refused.
  if (type == TG_ConstruireBase && !FDialogues.ParametrerGrille()) {
    // The flag is needed because AStatut stays null here; without it Importer would trace the run
    // as completed.
    FGrilleAnnulee = true;
    return false;
  }
  if (TBaseXiZYV* base = BaseZyvCourante()) {
    // Falls back on the main establishment only while the number is 0; a number already set in the
    // engine is kept.
    if (FMoteur->NumeroEtablissementBase() == 0 && base->FEtablissementBase)
      FMoteur->SetNumeroEtablissementBase(base->FEtablissementBase->NumeroPrincipal());
    ChoisirEtablissementCourant(*base, FMoteur->NumeroEtablissementBase());
    if (type == TG_EtablirCorrespondances) ViderTablesGEP(*base, 2);
  }
  // The teachers' import skips the general transfer, since TraiterVSEnseignants makes its own pass
  // over the records.
  if (type != TG_ImporterVSEnseignants) AStatut = TransfererTables();
  if (AStatut) return true;
  const auto compter = [this]() {
    for (const auto& table : FMoteur->ListeDesTables()) table->CompteArticlesZYVCrees();
  };
  if (type == TG_ImporterVSEnseignants) {
    TraiterVSEnseignants();
  } else if (type == TG_ConstruireBase || type == TG_ImporterBaseGEPSupplementaire) {
    TraiterConstruction();
    // Counts after the processing that creates the records, and before LignesRapportSTSWEB builds
    // the report from the same engine.
    compter();
    if (type != TG_ConstruireBase) return true;
    // The report comes only after a successful save; a reason returned here ends the run as an
    // error that Importer traces and shows.
    if (const std::string raison = FDialogues.EnregistrerBase(); !raison.empty()) {
      AStatut = IPtr<IErreurStatut>(Creer<TErreurStatut>(raison, TypeErreurStatuts{TS_ERREUR, TS_TRACEDEBUG}));
      return true;
    }
    FDialogues.Rapport(LignesRapportSTSWEB(*FMoteur));
    return true;
  } else if (type == TG_EtablirCorrespondances) {
    TraiterCorrespondances();
  }
  compter();
  return true;
}

// False means the operator cancelled, and Importer then stops before anything is read. A kind that
// has no question here, such as TG_EtablirCorrespondances, goes straight to true.
bool TImportSTSWEB::Preparer() {
  const TypeTraitementGEP type = FMoteur->TypeTraitement();
  if (type == TG_ImporterBaseGEPSupplementaire && !SaisirEtablissementPrincipalSansRNE(FDialogues)) return false;
  if (type == TG_ConstruireBase || type == TG_ImporterBaseGEPSupplementaire) {
    TModeleChoixImportSTSWEB choix;
    if (!FDialogues.ChoixDonnees(choix)) return false;
    // The choice is turned round: the engine receives the tables that are not to be read, not
    // those that were ticked.
    FMoteur->ListTableAFiltrer() = TablesNonLuesSTSWEB(choix.GetChoix());
  } else if (type == TG_ImporterVSEnseignants) {
    // The teachers' import needs just these three tables, so here the engine gets the list to read
    // instead of one to leave out.
    FMoteur->SetListTableALire(std::make_unique<std::vector<const TClasse*>>(std::vector<const TClasse*>{
        &TTableImportExportIndividu::ClasseStatique(), &TTableImportExportDisciplineProfesseur::ClasseStatique(),
        &TTableImportExportCivilite::ClasseStatique()}));
  }
  return true;
}

bool TImportSTSWEB::ChoisirFichierProfesseurs(std::string& AFichier) {
  TBaseXiZYV* base = BaseZyvCourante();
  // A base's teachers table holding exactly its two fixed articles has nobody to update.
  const bool mettreAJourActif = !base || base->FProfesseur->NombreArticles() != 2;
  AFichier = FDernierFichier;
  for (;;) {
    // The ticks return to their defaults at each turn of the loop, while AFichier, declared
    // outside, keeps the path already entered.
    bool nouveaux = true, miseAJour = mettreAJourActif;
    if (!FDialogues.OptionsProfesseurs(AFichier, nouveaux, miseAJour, mettreAJourActif)) return false;
    // Forced back to false whatever the dialogue returned, so the update bit cannot be set when
    // there is nobody to update.
    if (!mettreAJourActif) miseAJour = false;
    // The two ticks become bits of one value. With neither ticked it is 0, which shows the message
    // and asks again; the loop is left only by a cancel or with at least one bit set.
    FOptionsImport = static_cast<uint8_t>((nouveaux ? TTableImportExportIndividu::TOI_ImporterNouveaux : 0) |
                                          (miseAJour ? TTableImportExportIndividu::TOI_MettreAJour : 0));
    if (FOptionsImport != 0) break;
    FDialogues.Message(std::string(), MsgSelectionnezTypeRecuperation);
  }
  // exact: the engine made the individuals' table of its own class.
  if (auto* individus = static_cast<TTableImportExportIndividu*>(FMoteur->TrouverTableDeTypeArticle(AR_INDIVIDU)))
    individus->SetOptionsImport(FOptionsImport);
  return true;
}

bool TImportSTSWEB::Lire(IPtr<IErreurStatut>& AStatut) {
  std::string fichier;
  const bool choisi = FMoteur->TypeTraitement() == TG_ImporterVSEnseignants
                          ? ChoisirFichierProfesseurs(fichier)
                          : FDialogues.ChoisirFichier(FDernierFichier, fichier);
  // An accepted dialogue with an empty path counts as a cancel.
  if (!choisi || fichier.empty()) return false;
  TXMLReader lecteur(FMoteur.get(), nullptr, AR_AUCUN, nullptr);
  const TypeTraitementGEP type = FMoteur->TypeTraitement();
  // The kind is captured by value; the reader calls this back with the root it found, to word the
  // message for a file of the wrong sort.
  lecteur.SetQueryMessageErreurMauvaisFichier(
      [type](const std::string& ARacine) { return GetMessageErreurMauvaisFichier(type, ARacine); });
  FMoteur->AddTrace(ST_OK, FormaterMessage(MsgImportationFichierSTSWEB, {fichier}), true);
  AStatut = lecteur.Lire(fichier);
  FMoteur->SetDateFichier(lecteur.DateFichier());
  // Remembered even when the reading failed, so the next attempt proposes the same file.
  FDernierFichier = fichier;
  // A cancel (an entry cancelled, or a stop without message) ends the run as cancelled; a refusal is shown.
  if (AStatut && (AStatut->GetEstAnnulation() || (AStatut->GetEstStop() && AStatut->GetMessage().empty()))) {
    // The status is cleared so that Importer sees only the false and ends quietly. A stop that
    // carries a message keeps its status, and the method returns true so that the message is
    // shown.
    AStatut = nullptr;
    return false;
  }
  return true;
}

IPtr<IErreurStatut> TImportSTSWEB::TransfererTables() {
  for (const auto& table : FMoteur->ListeDesTables()) {
    // Each table goes through its preparation and its transfer before the next one starts, in the
    // order of the engine's list. An error in the preparation skips the transfer of that table.
    IPtr<IErreurStatut> statut = table->PreTraitementTransfertVersPointeurGEP(FMoteur.get());
    if (!statut || !statut->GetEstErreur()) {
      FMoteur->AddTrace(statut);
      statut = table->TransfererVersPointeurGEP(FMoteur.get());
    }
    // The first error ends the pass. It is returned without being traced because Importer traces
    // the final status; tracing it here would write it twice. Statuses that are not errors are
    // traced on the spot and the pass goes on.
    if (statut && statut->GetEstErreur()) return statut;
    FMoteur->AddTrace(statut);
  }
  return nullptr;
}

void TImportSTSWEB::TraiterVSEnseignants() {
  sts::TImportExport& moteur = *FMoteur;
  ParcourirDansOrdre<TArticleIndividu>(moteur.TrouverTableDeTypeArticle(AR_INDIVIDU), moteur,
                                       [&](TArticleIndividu& AIndividu) {
                                         // The status of each record is only traced and the
                                         // callback returns true, so one refused teacher does not
                                         // stop the others.
                                         moteur.AddTrace(AIndividu.TransfererVS(FOptionsImport));
                                         return true;
                                       });
  TTableImportExport* disciplines = moteur.TrouverTableDeTypeArticle(AR_PROF_DISC);
  // Unlike in TransfererTables, an error from this preparation is traced without stopping: the
  // disciplines are still transferred.
  if (disciplines) moteur.AddTrace(disciplines->PreTraitementTransfertVersPointeurGEP(&moteur));
  ParcourirDansOrdre<TArticleDisciplineProfesseur>(disciplines, moteur, [&](TArticleDisciplineProfesseur& ADisc) {
    moteur.AddTrace(ADisc.TransfererVS());
    return true;
  });
  // Built after both passes, from the lists the engine holds by then. The text is kept in
  // FMessageVS as well as shown, until the next run clears it.
  FMessageVS = MessageImportVSEnseignants(FOptionsImport, moteur.ProfsImportes().size(), moteur.ProfMAJ().size());
  ActualiserListesAffichageCourant();
  FDialogues.Message(TitreRecuperationProfesseurs, FMessageVS);
}

IPtr<IErreurStatut> TraiterProfPrincipauxSTSWEB(sts::TImportExport& AMoteur) {
  TBaseXiZYV* base = BaseZyvCourante();
  IPtr<IErreurStatut> erreur;
  sts::TImportExport& moteur = AMoteur;
  // Creates the warning for the first failure and returns false, which makes ParcourirDansOrdre
  // stop. One failing record therefore leaves the following ones untreated, while the changes
  // already made stay.
  const auto echec = [&erreur]() {
    if (!erreur)
      erreur = IPtr<IErreurStatut>(
          Creer<TErreurStatut>(MsgErreurProfesseursPrincipaux, TypeErreurStatuts{TS_WARNING, TS_TRACEDEBUG}));
    return false;
  };
  ParcourirDansOrdre<TArticleProfesseurPrincipal>(
      moteur.TrouverTableDeTypeArticle(AR_PROF_PRINC), moteur, [&](TArticleProfesseurPrincipal& APrincipal) {
        uint32_t professeurGEP = 0, divisionGEP = 0;
        // The record names its division by a structure code, so this takes two steps: the code
        // gives the division's number in the import tables, then Translater gives the GEP number.
        const uint32_t division =
            moteur.GetNumeroArticle(APrincipal.GetCodeStructure(), AR_DIVISION, false, nullptr, false);
        if (!base || !moteur.Translater(AR_INDIVIDU, APrincipal.GetNumeroIndividu(), professeurGEP) ||
            !moteur.Translater(AR_DIVISION, division, divisionGEP))
          return echec();
        const uint32_t professeur = ProfesseurDeProfesseurGEP(professeurGEP);
        const TCardinalDynArray classes = base->FClasse->NumerosArticlesDeDivisionGEPNumero(divisionGEP);
        // Three cases count as failures: no teacher linked to the GEP one, a link to the empty
        // article, and a division to which no class is linked.
        if (professeur == 0 || professeur == base->FProfesseur->NumeroArticleVide() || classes.empty()) return echec();
        // When several classes are linked to the division, only the first receives the main
        // teacher.
        const uint32_t classe = classes.front();
        const TypeClasse stockee = base->FClasse->Get(classe);
        // A teacher already in either place is a success with nothing to write. This makes a
        // repeated import harmless and keeps the same person from filling both places.
        if (stockee.NumeroProfPrincipal == professeur || stockee.NumeroProfPrincipal2 == professeur) return true;
        // The first place is used while it holds the empty article, otherwise the second. For a
        // class with none, records for teachers 12 then 15 give 12 as first and 15 as second. The
        // class is read again for each record, so the second sees what the first wrote.
        const bool fait = stockee.NumeroProfPrincipal == base->FProfesseur->NumeroArticleVide()
                              ? ModifierProfPrincipalViaServiceClasse(classe, professeur)
                              : ModifierProfPrincipal2ViaServiceClasse(classe, professeur);
        return fait || echec();
      });
  return erreur;
}

}  // namespace nv
