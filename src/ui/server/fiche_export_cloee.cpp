// The week-choice window of the export by week and the exports run from the windows (fiche_export_cloee.h).
#include "ui/server/fiche_export_cloee.h"

#include <filesystem>

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/textes_traduits.h"
#include "core/valeurs_session.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/ponderations_calendriers.h"
#include "exchange/import_produit/export_cloee.h"
#include "model/params/parametres_annee.h"
#include "model/timetable/base_xi_zyv.h"
#include "ui/controls/dialogs/dialogue_fichiers.h"
#include "ui/controls/dialogs/messages.h"

namespace nv {

namespace {

const TOpenOptions OptionsSauvegardeCLOEE{TOpenOption::ofOverwritePrompt, TOpenOption::ofHideReadOnly,
                                          TOpenOption::ofEnableSizing};

std::string FiltreFichiersCLOEE() {
  return TexteTraduitOuDefaut("FicExportationFichiersTexte", "Fichiers texte (*.txt)|*.txt");
}
std::string BoutonExporterCLOEE() { return TexteTraduitOuDefaut("FicExportationBtnExporter", "Exporter"); }

// The skinned save dialog on that file's folder and name.
bool ChoisirFichierCLOEE(std::string& ANomFichier) {
  // The proposal is split into a name and a starting folder, as the dialog takes them separately.
  // ANomFichier changes only when the dialog is confirmed.
  const std::filesystem::path chemin(ANomFichier);
  std::string nom = chemin.filename().string();
  const std::string dossier = chemin.parent_path().string();
  if (!TNvDialogueFichiers::ChoisirFichierPourSauvegarde(nom, FiltreFichiersCLOEE(), "TXT", dossier, std::string(),
                                                         BoutonExporterCLOEE(), OptionsSauvegardeCLOEE))
    return false;
  ANomFichier = nom;
  return true;
}

void MessageCLOEE(const std::string& ATexte, TZyVMsgDlgType AType) {
  AfficherMessageSkinne(true, ATexte, std::string(), AType, TZyVMsgDlgButtons{TZyVMsgDlgBtn::MDBOK});
}

}  // namespace

TFicheExportCloeeActualise::TFicheExportCloeeActualise(TBaseXiZYV& ABase, QWidget* AOwner)
    : TNvSkinFormArrondie(AOwner), FBase(ABase) {
  setObjectName("FicheExportCloeeActualise");
  SetCaption("Export vers CLOEE");
  auto* colonne = new QVBoxLayout(Client());
  LabelChoixDomaine = new QLabel(QString::fromStdString("Choisir les semaines à exporter :"), Client());
  LabelChoixDomaine->setObjectName("LabelChoixDomaine");
  colonne->addWidget(LabelChoixDomaine);
  // Zero stands for no date: without year parameters both stay at zero and the editor's first and
  // last days are not set below.
  TDateTime premier = 0, dernier = 0;
  if (ABase.FParametresAnnee) {
    premier = ABase.FParametresAnnee->PremiereDate();
    dernier = ABase.FParametresAnnee->DerniereDate();
  }
  ObjetDomaineAbsence = new TCustomDomaine(Client(), premier);
  ObjetDomaineAbsence->setObjectName("ObjetDomaineAbsence");
  ObjetDomaineAbsence->SetModeEdition(TypeModeEditionCustomDomaine::meDomaine);
  ObjetDomaineAbsence->SetNombreSemaines(TypeDomaine::SemaineMax);
  // Also rejects a last date before the first, so the editor does not receive a reversed range.
  if (premier != 0 && dernier >= premier) {
    ObjetDomaineAbsence->SetPremierJour(premier);
    ObjetDomaineAbsence->SetDernierJour(dernier);
  }
  ObjetDomaineAbsence->SetInfosMois(true);
  ObjetDomaineAbsence->AfficherTotal = true;
  // Ten pixels a week, the month band below.
  ObjetDomaineAbsence->setMinimumSize(TypeDomaine::SemaineMax * 10 + 2, 56);
  // Called later, when a hint is wanted, so the year parameters are tested again and their absence
  // gives an empty hint.
  ObjetDomaineAbsence->SurAccederInfoFantome = [this](QObject*, int32_t ASemaine) {
    return FBase.FParametresAnnee ? FBase.FParametresAnnee->SemaineEnChaine(ASemaine, " - ") : std::string();
  };
  // Reacts to changes made in the editor; SetDomaine refreshes the button itself.
  ObjetDomaineAbsence->SurPostModificationDomaine = [this](QObject*) { MettreAJourBoutons(); };
  colonne->addWidget(ObjetDomaineAbsence);
  auto* boutons = new QHBoxLayout();
  boutons->addStretch();
  BtnExporter = new TNvbsSkinButton(Client());
  BtnExporter->setObjectName("BtnExporter");
  BtnExporter->SetCaption("Exporter");
  BtnExporter->OnClick = [this](QObject*) { BtnExporterClick(); };
  BtnAnnuler = new TNvbsSkinButton(Client());
  BtnAnnuler->setObjectName("BtnAnnuler");
  BtnAnnuler->SetCaption("Annuler");
  BtnAnnuler->OnClick = [this](QObject*) { done(QDialog::Rejected); };
  for (TNvbsSkinButton* b : {BtnExporter, BtnAnnuler}) {
    b->setMinimumSize(90, 24);
    boutons->addWidget(b);
  }
  colonne->addLayout(boutons);
  ChoisirFichier = &ChoisirFichierCLOEE;
  // Same ten pixels a week as the editor's minimum width: for 52 weeks the editor needs 522 and
  // the window gets 550, which leaves room for margins.
  SetClientWidth(TypeDomaine::SemaineMax * 10 + 30);
  SetClientHeight(150);
  // Starts with no week and, through MettreAJourBoutons, with the export button disabled; the
  // button must exist by now.
  SetDomaine(TypeDomaine::DomaineVide());
}

void TFicheExportCloeeActualise::SetDomaine(const TypeDomaine& ADomaine) {
  ObjetDomaineAbsence->SetDomaine(ADomaine);
  MettreAJourBoutons();
}

// Intersects the choice with weeks 1 to SemaineMax, so a domain holding only weeks outside that
// range leaves the button disabled.
void TFicheExportCloeeActualise::MettreAJourBoutons() {
  TypeDomaine annee;
  annee.InclureIntervalle(1, TypeDomaine::SemaineMax);
  BtnExporter->setEnabled(!(Domaine() * annee).EstVide());
}

void TFicheExportCloeeActualise::BtnExporterClick() {
  // The dialog gets a copy, so cancelling it keeps the former name and leaves the window open.
  std::string nom = FNomFichier;
  if (!ChoisirFichier || !ChoisirFichier(nom)) return;
  FNomFichier = nom;
  // The weeks are tested here too because the method is public and can be called without the
  // button. With none chosen, the file name is kept and the window stays open.
  if (!Domaine().EstVide()) done(QDialog::Accepted);
}

// The path and the weeks are both proposals and results; they are written back only on Accepted,
// so a cancelled window leaves the caller's values intact.
bool ChoisirExportCloeeActualise(TBaseXiZYV& ABase, std::string& ANomFichier, TypeDomaine& ADomaine) {
  TFicheExportCloeeActualise fiche(ABase);
  fiche.SetNomFichier(ANomFichier);
  fiche.SetDomaine(ADomaine);
  if (fiche.exec() != QDialog::Accepted) return false;
  ANomFichier = fiche.NomFichier();
  ADomaine = fiche.Domaine();
  return true;
}

// False covers a missing base, a cancelled dialog, a failed export and also an export that
// succeeded without writing a line of data.
bool ExporterCLOEEAvecFenetres(TypeExportCLOEE AGenre) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  // Only the folder of the last base's path is kept: "/data/x.zyv" proposes a file in "/data",
  // named after the kind of export.
  std::string fichier = (std::filesystem::path(CheminDerniereBase(".zyv", std::string(), false)).parent_path() /
                         NomFichierExportCLOEE(AGenre))
                            .string();
  // Stays empty for the kinds that do not export by week, yet is passed to the export in each
  // case.
  TypeDomaine semaines;
  if (AGenre == TypeExportCLOEE::Semaines) {
    if (!ChoisirExportCloeeActualise(*base, fichier, semaines)) return false;
  } else {
    // The box has just an OK button: it informs, and the way to give up is the save dialog that
    // follows.
    if (NombrePeriodesCalendrier() > 1)
      MessageCLOEE(
          TexteTraduitOuDefaut("FicExporExportCoursSurPeriode", "Les cours exportés sont ceux de la période :") + " " +
              StrLibellePeriodeCalendrier(DomainesEvaluation(*base).NumeroPeriodeCourante),
          TZyVMsgDlgType::MDTInformation);
    if (!ChoisirFichierCLOEE(fichier)) return false;
  }
  const TypeResultatExportCLOEE resultat = ExecuterExportCLOEE(AGenre, fichier, semaines);
  if (!resultat.Reussi) {
    MessageCLOEE(resultat.Erreur, TZyVMsgDlgType::MDTAlerte);
    return false;
  }
  MessageCLOEE(TexteTraduitOuDefaut("FicExporExportTermine", "Exportation terminée"), TZyVMsgDlgType::MDTInformation);
  return resultat.Lignes > 0;
}

}  // namespace nv
