// The windows of an STS-Web import run (see fiches_import_stsweb.h).
#include "ui/server/fiches_import_stsweb.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QStringList>
#include <filesystem>

#include "core/textes_traduits.h"
#include "core/valeurs_session.h"
#include "engine/domain/parcours_articles.h"
#include "exchange/gep/modele_parametres_grille.h"
#include "model/timetable/base_xi_zyv.h"
#include "ui/controls/dialogs/dialogue_fichiers.h"
#include "ui/controls/dialogs/dialogues_etendus.h"
#include "ui/controls/dialogs/messages.h"
#include "ui/controls/skins/gestion_skin.h"
#include "ui/server/commandes_fusion.h"
#include "ui/server/fiche_rapport_stsweb.h"
#include "ui/server/fiche_saisie_etablissement.h"

namespace nv {

namespace {

// The session value of the last file imported.
constexpr const char* ValeurSessionImportSTSWEB = "Import STSWEB";

// The result is null when there is no skin manager; TBoiteChoixImportSTSWEB hands it to its base
// class as it is.
TNvbsSkinData* SkinBoitesImportSTSWEB() {
  IPtr<IGestionSkin> gestion = GetGestionSkin();
  return gestion ? gestion->GetSkinData(1) : nullptr;
}

std::string FiltreXMLImportSTSWEB() {
  return TexteTraduitOuDefaut("ImportExportMasqueFichierXML", "Fichiers XML (*.xml)|*.xml");
}

// Left edge, width and height are fixed, so a caller chooses the top only, or sets another
// geometry afterwards as the frame does for CheckAvecEnseignants. Positions count from AParent,
// not from the frame.
TNvSkinCheckBox* NouvelleCaseChoixSTSWEB(const char* ACaption, const char* ANom, QWidget* AParent, int AHaut) {
  auto* c = new TNvSkinCheckBox(AParent);
  c->setObjectName(ANom);
  c->SetCaption(ACaption);
  c->setGeometry(16, AHaut, 280, 17);
  return c;
}

}  // namespace

// --- The frame ---

TFrameChoixImportSTSWEB::TFrameChoixImportSTSWEB(QWidget* AOwner) : TNvFrame(AOwner) {
  setObjectName("FrameChoixImportSTSWEB");
  LabelExplication = new QLabel(QString::fromUtf8(TexteExplicationChoixSTSWEB), this);
  LabelExplication->setObjectName("LabelExplication");
  LabelExplication->setWordWrap(true);
  LabelExplication->setGeometry(8, 8, 304, 34);
  CheckMEF = NouvelleCaseChoixSTSWEB("MEF", "CheckMEF", this, 48);
  CheckEnseignant = NouvelleCaseChoixSTSWEB("Enseignants", "CheckEnseignant", this, 70);
  CheckClasse = NouvelleCaseChoixSTSWEB("Classes", "CheckClasse", this, 92);
  CheckGroupes = NouvelleCaseChoixSTSWEB("Groupes", "CheckGroupes", this, 114);
  // The box is hidden but stays wired to the model and is refreshed like the others. Its row (114
  // to 131) overlaps CheckServices, which starts at 116, so showing it needs a new layout.
  CheckGroupes->setVisible(false);
  CheckServices = new TNvSkinCheckBoxGroupBox(this);
  CheckServices->setObjectName("CheckServices");
  CheckServices->CheckBox()->SetCaption("Services");
  CheckServices->setGeometry(16, 116, 290, 56);
  CheckAvecEnseignants =
      NouvelleCaseChoixSTSWEB(TexteConserverEnseignantsSTSWEB, "CheckAvecEnseignants", CheckServices, 24);
  // Replaces the helper's geometry so that the box fits in its group: 10 + 270 = 280, within the
  // group's width of 290.
  CheckAvecEnseignants->setGeometry(10, 26, 270, 17);
  // TBoiteChoixImportSTSWEB takes its inner size from this one. The lowest control ends at 116 +
  // 56 = 172, so a control added below needs a larger height here.
  resize(320, 184);

  // A click changes the model; every box then shows the model again.
  CheckMEF->OnClick = [this](QObject*) {
    FModele.CocherMEF(CheckMEF->Checked());
    Rafraichir();
  };
  CheckEnseignant->OnClick = [this](QObject*) {
    FModele.CocherEnseignant(CheckEnseignant->Checked());
    Rafraichir();
  };
  CheckClasse->OnClick = [this](QObject*) {
    FModele.CocherClasse(CheckClasse->Checked());
    Rafraichir();
  };
  CheckGroupes->OnClick = [this](QObject*) {
    FModele.CocherGroupes(CheckGroupes->Checked());
    Rafraichir();
  };
  // The group's own check box reports through SetOnCBClick and is read with CBChecked, unlike the
  // plain boxes with OnClick and Checked.
  CheckServices->SetOnCBClick([this](QObject*) {
    FModele.CocherServices(CheckServices->CBChecked());
    Rafraichir();
  });
  CheckAvecEnseignants->OnClick = [this](QObject*) {
    FModele.CocherAvecEnseignants(CheckAvecEnseignants->Checked());
    Rafraichir();
  };
  // Shows the default model, so the boxes agree with FModele even before SetModele is called.
  Rafraichir();
}

// The frame edits its own copy: the caller's model stays as it was until ChoixDonnees reads
// Modele() back.
void TFrameChoixImportSTSWEB::SetModele(const TModeleChoixImportSTSWEB& AModele) {
  FModele = AModele;
  Rafraichir();
}

void TFrameChoixImportSTSWEB::Rafraichir() {
  const auto montrer = [](TNvCustomCheckBox* ACase, const TModeleChoixImportSTSWEB::TCase& AEtat) {
    // A box is written only when its state differs from the model, so a refresh started by a click
    // leaves the boxes that are already right alone.
    if (ACase->Checked() != AEtat.Coche) ACase->InitialiserChecked(AEtat.Coche);
    ACase->setEnabled(AEtat.Actif);
  };
  montrer(CheckMEF, FModele.MEF());
  montrer(CheckEnseignant, FModele.Enseignant());
  montrer(CheckClasse, FModele.Classe());
  montrer(CheckGroupes, FModele.Groupes());
  // The group box gives its state to its content first: the content's own state comes after.
  if (CheckServices->CBChecked() != FModele.Services().Coche)
    CheckServices->InitialiserChecked(FModele.Services().Coche);
  CheckServices->setEnabled(FModele.Services().Actif);
  montrer(CheckAvecEnseignants, FModele.AvecEnseignants());
  // The inner box needs both its own state and its group's to be active. With AvecEnseignants
  // active but Services inactive, the line above enables it and this one disables it again, so
  // this test must stay last.
  if (!FModele.Services().Actif) CheckAvecEnseignants->setEnabled(false);
}

// --- The box ---

TBoiteChoixImportSTSWEB::TBoiteChoixImportSTSWEB(const TModeleChoixImportSTSWEB& AModele, QWidget* AOwner)
    : TNvSkinBoiteDeDialogue(AOwner, {TNvBDBouton::NvBOK, TNvBDBouton::NvBCancel},
                             TexteTraduitOuDefaut("ImportExportChoixDonneesSTSWEB", "Choix des données STSWEB"),
                             ClasseCadre<TFrameChoixImportSTSWEB>(), SkinBoitesImportSTSWEB()) {
  setObjectName("BoiteChoixImportSTSWEB");
  // The base constructor has already created the frame from ClasseCadre, so it can be filled and
  // measured here.
  Frame()->SetModele(AModele);
  SetClientWidthInterieur(Frame()->width());
  SetClientHeightInterieur(Frame()->height());
}

TFrameChoixImportSTSWEB* TBoiteChoixImportSTSWEB::Frame() const {
  // exact: the box was made with this frame's class.
  return static_cast<TFrameChoixImportSTSWEB*>(Cadre());
}

// --- The teachers' options ---

void PreparerOptionsProfesseursSTSWEB(TCustomCheckBoxOpenDialog& ADialogue, const std::string& AFichier,
                                      bool AImporterNouveaux, bool AMettreAJour, bool AMettreAJourActif) {
  ADialogue.setWindowTitle(QString::fromUtf8(TitreChoixFichierSTSWEB));
  // The two boxes must exist before Parametre is called. They are numbered from 1, and
  // OptionsProfesseurs reads them back by the same numbers after the dialog closes.
  ADialogue.SetNombreDeParametre(2);
  ADialogue.SetConteneurHautVisible(false);
  ADialogue.GroupBoxParametre()->setTitle(
      QString::fromStdString(" " + TexteTraduitOuDefaut("Parametres", "Paramètres") + " "));
  QCheckBox* nouveaux = ADialogue.Parametre(1);
  QCheckBox* miseAJour = ADialogue.Parametre(2);
  nouveaux->setText(QString::fromUtf8(LibelleImporterNouveauxProfesseurs));
  nouveaux->setChecked(AImporterNouveaux);
  miseAJour->setText(QString::fromUtf8(LibelleMettreAJourProfesseurs));
  miseAJour->setEnabled(AMettreAJourActif);
  // An unavailable update is never shown ticked: with AMettreAJour true and AMettreAJourActif
  // false the box is unticked and disabled, and OptionsProfesseurs then gives back false for it.
  miseAJour->setChecked(AMettreAJourActif && AMettreAJour);
  nouveaux->setFixedWidth(300);
  miseAJour->setFixedWidth(300);
  ADialogue.setFileMode(QFileDialog::ExistingFile);
  ADialogue.setDefaultSuffix("XML");
  ADialogue.setNameFilter(QString::fromStdString(FiltreQt(FiltreXMLImportSTSWEB())));
  if (!AFichier.empty()) {
    const QFileInfo info(QString::fromStdString(AFichier));
    // The folder is set first because selectFile receives the bare name, which is looked up in the
    // dialog's current folder. With an empty AFichier both steps are skipped and the dialog keeps
    // its own starting folder.
    ADialogue.setDirectory(info.absolutePath());
    ADialogue.selectFile(info.fileName());
  }
}

// --- The operator's answers ---

TDialoguesImportSTSWEBFenetres::TDialoguesImportSTSWEBFenetres(QWidget* AParent) : FParent(AParent) {}

TDialoguesImportSTSWEBFenetres::~TDialoguesImportSTSWEBFenetres() = default;

bool TDialoguesImportSTSWEBFenetres::ChoisirGrille(TModeleParametresGrille& AModele) {
  TDialoguesFusionFenetres fusion;
  return fusion.ChoisirGrille(AModele);
}

// The callback leads back to ChoisirGrille, so FConstruction drives the steps and this class only
// shows the window. A failure with a text is displayed; a failure with an empty text returns false
// silently.
bool TDialoguesImportSTSWEBFenetres::ParametrerGrille() {
  const TFicheGrilleModale fiche = [this](TModeleParametresGrille& AModele) { return ChoisirGrille(AModele); };
  std::string erreur;
  if (FConstruction.Parametrer(fiche, erreur)) return true;
  if (!erreur.empty()) Message(TexteTraduitOuDefaut("ImportExportTraitementEnEchec", "Le traitement a échoué"), erreur);
  return false;
}

std::string TDialoguesImportSTSWEBFenetres::EnregistrerBase() {
  // With no construction under way the interface's own implementation answers. The qualified name
  // is required: a plain call would come back to this override and recurse without end.
  if (!FConstruction.EnCours()) return IDialoguesImportSTSWEB::EnregistrerBase();
  return FConstruction.Servir(MsgConstructionChangementRefuse);
}

void TDialoguesImportSTSWEBFenetres::AbandonnerBaseConstruite() { FConstruction.Abandonner(); }

bool TDialoguesImportSTSWEBFenetres::ChoisirFichier(const std::string& ADernierFichier, std::string& AFichier) {
  const std::filesystem::path dernier(ADernierFichier);
  // The last path is split to seed the dialog: "/data/sts/export.xml" gives the name "export.xml"
  // and the folder "/data/sts". An empty path gives two empty strings. The name also receives the
  // choice, so AFichier is untouched on cancel.
  std::string nom = dernier.filename().string();
  if (!TNvDialogueFichiers::ChoisirFichier(nom, FiltreXMLImportSTSWEB(), "XML", dernier.parent_path().string(),
                                           TitreChoixFichierSTSWEB, std::string(),
                                           {TOpenOption::ofOverwritePrompt, TOpenOption::ofHideReadOnly,
                                            TOpenOption::ofFileMustExist, TOpenOption::ofEnableSizing}))
    return false;
  AFichier = nom;
  // An accepted dialog that yields no name counts as no choice.
  return !AFichier.empty();
}

// AFichier and the two flags carry the initial values in and the answers out. They are written
// only once the dialog is accepted with a file, so a false return leaves them all unchanged.
bool TDialoguesImportSTSWEBFenetres::OptionsProfesseurs(std::string& AFichier, bool& AImporterNouveaux,
                                                        bool& AMettreAJour, bool AMettreAJourActif) {
  TCheckBoxOpenDialog dialogue(FParent);
  PreparerOptionsProfesseursSTSWEB(dialogue, AFichier, AImporterNouveaux, AMettreAJour, AMettreAJourActif);
  if (dialogue.exec() != QDialog::Accepted) return false;
  const QStringList fichiers = dialogue.selectedFiles();
  if (fichiers.isEmpty()) return false;
  AFichier = fichiers.front().toStdString();
  AImporterNouveaux = dialogue.Parametre(1)->isChecked();
  AMettreAJour = dialogue.Parametre(2)->isChecked();
  return true;
}

bool TDialoguesImportSTSWEBFenetres::ChoixDonnees(TModeleChoixImportSTSWEB& AChoix) {
  TBoiteChoixImportSTSWEB boite(AChoix, FParent);
  // Any result other than 1 leaves AChoix as it was, since the clicks only changed the frame's
  // copy.
  if (boite.ShowModal() != 1) return false;
  AChoix = boite.Frame()->Modele();
  return true;
}

void TDialoguesImportSTSWEBFenetres::Message(const std::string& ATitre, const std::string& ATexte) {
  // The text comes before the title in this call, the reverse of this method's own parameters.
  AfficherMessageSkinne(true, ATexte, ATitre, TZyVMsgDlgType::MDTInformation, TZyVMsgDlgButtons{TZyVMsgDlgBtn::MDBOK});
}

void TDialoguesImportSTSWEBFenetres::Rapport(const std::vector<TLigneRapportSTSWEB>& ALignes) {
  TFicheRapportSTSWEB fiche(ALignes, FParent);
  fiche.exec();
}

bool TDialoguesImportSTSWEBFenetres::SaisirEtablissement(std::string& ANumeroRNE, std::string& ANom, uint32_t& AGenre) {
  TBaseXiZYV* base = BaseZyvCourante();
  // The form works on the current base, so without one the answer is false and no window opens.
  if (!base) return false;
  TFicheSaisieEtablissement fiche(*base, 0, FParent);
  // The name and number are shown as starting values. AGenre is output only: its incoming value is
  // not passed to the form, and it is written on acceptance alone.
  fiche.Vue.SetNom(ANom);
  fiche.Vue.SetNumeroRNE(ANumeroRNE);
  if (fiche.exec() != QDialog::Accepted) return false;
  ANumeroRNE = fiche.Vue.NumeroRNE();
  ANom = fiche.Vue.Nom();
  AGenre = fiche.Vue.NumeroGenreEtablissement();
  return true;
}

// Makes the window answers for one run and forwards to the overload below, which a caller can use
// directly with its own dialogs object.
bool ImporterSTSWEBFenetre(TypeTraitementGEP ATypeTraitement, QWidget* AParent) {
  TDialoguesImportSTSWEBFenetres dialogues(AParent);
  return ImporterSTSWEBFenetre(ATypeTraitement, dialogues);
}

bool ImporterSTSWEBFenetre(TypeTraitementGEP ATypeTraitement, TDialoguesImportSTSWEBFenetres& ADialogues) {
  TImportSTSWEB run(ADialogues);
  run.SetDernierFichier(LireValeurSession(ValeurSessionImportSTSWEB));
  const bool fait = run.Importer(TypeImportExport::IE_STSWEB, ATypeTraitement);
  // Runs whether the import succeeded or not, so a base built for this run does not remain under
  // construction in a dialogs object the caller may keep.
  ADialogues.AbandonnerBaseConstruite();
  // The file is remembered even when the import fails, so the next run can propose it again. An
  // empty name is not written, which keeps the previous session value.
  if (!run.DernierFichier().empty()) EcrireValeurSession(ValeurSessionImportSTSWEB, run.DernierFichier());
  return fait;
}

}  // namespace nv
