// The windows of the STS-Web export assistant and of the STS-Web viewer's dialog (fiches_stsweb.h).
#include "ui/server/fiches_stsweb.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QUrl>
#include <QVBoxLayout>
#include <string>
#include <utility>
#include <vector>

#include "app/navigation_affichage.h"
#include "engine/domain/parcours_articles.h"
#include "exchange/merge/rafraichissement_fusion.h"
#include "exchange/national/import_export.h"
#include "exchange/national/import_stsweb.h"
#include "net/services/appels_services.h"
#include "ui/controls/dialogs/messages.h"
#include "ui/display/moteurs_affichage_parametres.h"
#include "ui/server/fiche_assistant_gep.h"

namespace nv {

namespace {

// Turns operator clicks into calls on the export assistant's page machine or on the viewer's
// model, then redraws the window from what that model answers. In the assistant form, a handler
// changes the machine and calls Rafraichir, which rewrites the title, findings, page controls and
// buttons and closes the form once the machine says it is finished. The viewer's form works the
// same way through MettreAJour, and its model is read after an accepted exec. The launching
// function builds the engine, the assistant and the form in that order, runs the form modally, and
// acts on the assistant's state only once the form is destroyed.
QString Texte(const std::string& ATexte) { return QString::fromStdString(ATexte); }

// The questions of the STS-Web import of correspondences that the assistant's first page opens: the file
// in the open dialog, the messages in the skinned message box; it asks nothing else.
class TDialoguesCorrespondancesSTSWEB : public IDialoguesImportSTSWEB {
 public:
  explicit TDialoguesCorrespondancesSTSWEB(QWidget* AParent) : FParent(AParent) {}
  // AFichier is overwritten even on a cancel: the file dialog then gives an empty string, and the
  // emptiness is what makes the result false.
  bool ChoisirFichier(const std::string& ADernierFichier, std::string& AFichier) override {
    AFichier = QFileDialog::getOpenFileName(FParent, Texte(TitreChoixFichierSTSWEB), Texte(ADernierFichier),
                                            "XML (*.xml *.XML)")
                   .toStdString();
    return !AFichier.empty();
  }
  // Answers no and leaves the references untouched, so the values held by the caller stay as they
  // were.
  bool OptionsProfesseurs(std::string&, bool&, bool&, bool) override { return false; }
  bool ChoixDonnees(TModeleChoixImportSTSWEB&) override { return false; }
  // The message box takes the text before the title, the reverse of this method's parameters. OK
  // is the only button offered, so there is no answer to pass back.
  void Message(const std::string& ATitre, const std::string& ATexte) override {
    AfficherMessageSkinne(true, ATexte, ATitre, TZyVMsgDlgType::MDTInformation, {TZyVMsgDlgBtn::MDBOK});
  }
  void Rapport(const std::vector<TLigneRapportSTSWEB>&) override {}

 private:
  QWidget* FParent;
};

}  // namespace

// --- the assistant ---------------------------------------------------------------------------------------

TFicheSTSWEBAssistantExport::TFicheSTSWEBAssistantExport(TAssistantExportSTSWEB& AAssistant, QWidget* AOwner)
    : TNvSkinFormArrondie(AOwner), FAssistant(AAssistant) {
  // The form keeps a reference to the assistant and does not own it, so the assistant must outlive
  // the form.
  setObjectName("FicheSTSWEBAssistantExport");
  SetCaption(TitreAssistantSTSWEB);
  auto* colonnes = new QHBoxLayout(Client());
  colonnes->setContentsMargins(0, 0, 10, 10);
  PanelListeEtape = new TPanneauEtapes(FAssistant, Client());
  PanelListeEtape->setObjectName("PanelListeEtape");
  colonnes->addWidget(PanelListeEtape);
  auto* droite = new QVBoxLayout();
  LabelTitrePage = new QLabel(Client());
  LabelTitrePage->setObjectName("LabelTitrePage");
  QFont gras("Arial", 10);
  gras.setBold(true);
  LabelTitrePage->setFont(gras);
  droite->addWidget(LabelTitrePage);
  LabelConstats = new QLabel(Client());
  LabelConstats->setObjectName("LabelConstats");
  LabelConstats->setWordWrap(true);
  // Findings carry free text; as plain text, a name holding "<" or "&" is shown literally instead
  // of being interpreted as markup by QLabel.
  LabelConstats->setTextFormat(Qt::PlainText);
  LabelConstats->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The stretch of 1 gives the spare height to the findings, as the page widgets are added below
  // with none.
  droite->addWidget(LabelConstats, 1);
  // Must come after the findings label and before the buttons' layout, since the page widgets are
  // appended to this column. It also creates the controls, such as EditAcademie, that the handlers
  // and Rafraichir dereference.
  CreerPages(droite);
  // Left empty here: the buttons are created as children of the client area, and Rafraichir hands
  // them with this layout to DessinerBoutonsEtape at each refresh.
  Boutons = new QHBoxLayout();
  BtnFermer = new TNvbsSkinButton(Client());
  BtnFermer->setObjectName("BtnFermer");
  BtnRetour = new TNvbsSkinButton(Client());
  BtnRetour->setObjectName("BtnRetour");
  BtnSuivant = new TNvbsSkinButton(Client());
  BtnSuivant->setObjectName("BtnSuivant");
  for (TNvbsSkinButton* b : {BtnFermer, BtnRetour, BtnSuivant}) b->setMinimumSize(110, 24);
  // The click does not close the window itself. It informs the page machine, and Rafraichir ends
  // the dialog if Ferme() has become true.
  BtnFermer->OnClick = [this](QObject*) {
    FAssistant.CliquerFermer();
    Rafraichir();
  };
  BtnRetour->OnClick = [this](QObject*) {
    FAssistant.CliquerRetour();
    Rafraichir();
  };
  BtnSuivant->OnClick = [this](QObject*) {
    // The host being typed counts as left: the sending goes to it.
    const TDefinitionComportementPage* page = FAssistant.PageAffichee();
    // The field's editingFinished signal comes on Enter or on loss of focus, so a button that
    // takes no focus would let the machine go on with the former host.
    if (page && page->FPageAssistant == TypePageAssistantSTSWEB::PA_ParametresConnexion)
      FAssistant.EditAcademieExit(EditAcademie->text().trimmed().toStdString());
    FAssistant.CliquerSuivant();
    Rafraichir();
  };
  droite->addLayout(Boutons);
  colonnes->addLayout(droite, 1);
  SetClientWidth(760);
  SetClientHeight(440);
  // The window is not visible yet, so this first refresh fills the controls but cannot end the
  // dialog.
  Rafraichir();
}

// Qt sends a show event each time the window appears again, not just the first time. The flag
// limits FormShow to one run, and it is cleared beforehand so that a show event arriving during
// FormShow does not start it again.
void TFicheSTSWEBAssistantExport::showEvent(QShowEvent* AEvent) {
  TNvSkinFormArrondie::showEvent(AEvent);
  if (!FPremierAffichage) return;
  FPremierAffichage = false;
  FAssistant.FormShow();
  Rafraichir();
}

// Rebuilds the whole display from the page machine rather than updating parts of it, so handlers
// need no knowledge of what their call changed. With no page shown, the title and findings become
// blank and the page controls are hidden.
void TFicheSTSWEBAssistantExport::Rafraichir() {
  const TDefinitionComportementPage* page = FAssistant.PageAffichee();
  LabelTitrePage->setText(page ? Texte(page->FTitre) : QString());
  QString constats;
  if (page) {
    const auto& libelles = FAssistant.LibellesAnneeRNE();
    // The year page joins each title label to its value label on one line: the texts "A :" and "B"
    // give "A : B". A pair is skipped when either label is missing from the map or when the title
    // is not visible; the value's own visibility is not consulted.
    if (page->FPageAssistant == TypePageAssistantSTSWEB::PA_AnneeRNE)
      for (const auto& [titre, valeur] : {std::pair<const char*, const char*>{"LabelCtrlAnneeZYV", "LblAnneeZYV"},
                                          {"LabelCtrlAnneeSTS", "LblAnneeSTS"},
                                          {"LabeCtrlRNEZYV", "LblNoEtablissementZYV"},
                                          {"LabeCtrlRNESTS", "LblNoEtablissementSTS"}}) {
        const auto t = libelles.find(titre), v = libelles.find(valeur);
        if (t != libelles.end() && v != libelles.end() && t->second.Visible)
          constats += Texte(t->second.Texte + " " + v->second.Texte) + "\n";
      }
    for (const std::string& l : FAssistant.Constats(page->FPageAssistant)) constats += Texte(l) + "\n";
  }
  LabelConstats->setText(constats);
  RafraichirPages(page);
  DessinerBoutonsEtape(FAssistant, Boutons, BtnSuivant, BtnRetour, BtnFermer);
  PanelListeEtape->update();
  // Comes last because it ends the modal loop. The visibility test keeps the constructor's call
  // from ending a dialog that has not started. The result is Rejected however the assistant ended,
  // so callers must read the outcome from the assistant.
  if (FAssistant.Ferme() && isVisible()) done(QDialog::Rejected);
}

// --- the viewer's dialog ---------------------------------------------------------------------------------

TFicheVisionneurSTSWeb::TFicheVisionneurSTSWeb(QWidget* AOwner) : TNvSkinFormArrondie(AOwner) {
  setObjectName("FicheVisionneurSTSWeb");
  SetCaption("Visualiser un document STSWEB");
  auto* colonne = new QVBoxLayout(Client());
  colonne->setContentsMargins(10, 10, 10, 10);
  auto* choisir = new QLabel("Choisir le document à visionner", Client());
  QFont gras = choisir->font();
  gras.setBold(true);
  choisir->setFont(gras);
  colonne->addWidget(choisir);
  auto* ligne = new QHBoxLayout();
  EditPath = new QLineEdit(Client());
  EditPath->setObjectName("EditPath");
  // Read-only, so a path enters through SetFichierChoisi, which gives the field and the model the
  // same value.
  EditPath->setReadOnly(true);
  BtnParcourir = new TNvbsSkinButton(Client());
  BtnParcourir->setObjectName("BtnParcourir");
  BtnParcourir->SetCaption("&Parcourir");
  BtnParcourir->setMinimumSize(90, 24);
  ligne->addWidget(EditPath, 1);
  ligne->addWidget(BtnParcourir);
  colonne->addLayout(ligne);
  GroupBoxOption = new QGroupBox("Fichier d'exportation sélectionné", Client());
  GroupBoxOption->setObjectName("GroupBoxOption");
  auto* option = new QVBoxLayout(GroupBoxOption);
  CheckBoxAssocier = new QCheckBox("Associer un fichier d'importation", GroupBoxOption);
  CheckBoxAssocier->setObjectName("CheckBoxAssocier");
  LabelInfoOption = new QLabel("Ajoute les labels correspondant aux codes présent dans les 2 fichiers", GroupBoxOption);
  option->addWidget(CheckBoxAssocier);
  option->addWidget(LabelInfoOption);
  option->addWidget(new QLabel("Associer le fichier d'import", GroupBoxOption));
  auto* ligneAssocier = new QHBoxLayout();
  EditPathAssocier = new QLineEdit(GroupBoxOption);
  EditPathAssocier->setObjectName("EditPathAssocier");
  EditPathAssocier->setReadOnly(true);
  BtnParcourirAssocier = new TNvbsSkinButton(GroupBoxOption);
  BtnParcourirAssocier->setObjectName("BtnParcourirAssocier");
  BtnParcourirAssocier->SetCaption("&Parcourir");
  BtnParcourirAssocier->setMinimumSize(90, 24);
  ligneAssocier->addWidget(EditPathAssocier, 1);
  ligneAssocier->addWidget(BtnParcourirAssocier);
  option->addLayout(ligneAssocier);
  LabelVerification = new QLabel("Le fichier séléctionné n'est pas un fichier d'import", GroupBoxOption);
  LabelVerification->setObjectName("LabelVerification");
  QPalette rouge = LabelVerification->palette();
  rouge.setColor(QPalette::WindowText, Qt::red);
  LabelVerification->setPalette(rouge);
  option->addWidget(LabelVerification);
  colonne->addWidget(GroupBoxOption);
  auto* boutons = new QHBoxLayout();
  boutons->addStretch();
  BtnVisionner = new TNvbsSkinButton(Client());
  BtnVisionner->setObjectName("BtnVisionner");
  BtnVisionner->SetCaption("&Visionner");
  BtnVisionner->setMinimumSize(90, 24);
  // Accepting only ends the dialog; the caller then takes the choice from Modele(). MettreAJour
  // keeps this button disabled until the model allows viewing.
  BtnVisionner->OnClick = [this](QObject*) { done(QDialog::Accepted); };
  BtnAnnuler = new TNvbsSkinButton(Client());
  BtnAnnuler->setObjectName("BtnAnnuler");
  BtnAnnuler->SetCaption("&Annuler");
  BtnAnnuler->setMinimumSize(90, 24);
  BtnAnnuler->OnClick = [this](QObject*) { done(QDialog::Rejected); };
  boutons->addWidget(BtnVisionner);
  boutons->addWidget(BtnAnnuler);
  colonne->addLayout(boutons);
  // The buttons look this function up when clicked, not when they are built, so a replacement
  // assigned later is the one they call.
  ChoisirFichier = [this](const std::string& ATitre) {
    return QFileDialog::getOpenFileName(this, Texte(ATitre), QString(), "XML (*.xml *.XML)").toStdString();
  };
  BtnParcourir->OnClick = [this](QObject*) {
    const std::string chemin = ChoisirFichier("Visionneur STSWEB");
    // An empty path means the dialog was cancelled, and the file chosen earlier is kept.
    if (!chemin.empty()) SetFichierChoisi(chemin);
  };
  BtnParcourirAssocier->OnClick = [this](QObject*) {
    const std::string chemin = ChoisirFichier("Visionneur STSWEB");
    if (!chemin.empty()) SetFichierAssociationChoisi(chemin);
  };
  // toggled is emitted by an operator's click and also by setChecked, so SetAssocier must accept
  // being called from within itself.
  QObject::connect(CheckBoxAssocier, &QCheckBox::toggled, this, [this](bool ACoche) { SetAssocier(ACoche); });
  SetClientWidth(520);
  MettreAJour();
}

// The model must learn the path before MettreAJour, which asks it what to show and enable.
void TFicheVisionneurSTSWeb::SetFichierChoisi(const std::string& AChemin) {
  EditPath->setText(Texte(AChemin));
  FModele.EditPathChange(AChemin);
  MettreAJour();
}

void TFicheVisionneurSTSWeb::SetFichierAssociationChoisi(const std::string& AChemin) {
  EditPathAssocier->setText(Texte(AChemin));
  FModele.EditPathAssocierChange(AChemin);
  MettreAJour();
}

// Called from code with a new value, setChecked raises toggled, which enters this method again;
// there the box already matches and the nesting stops. The model is then given the same value
// twice. After an operator's click the box already matches, so it is told once.
void TFicheVisionneurSTSWeb::SetAssocier(bool ACoche) {
  if (CheckBoxAssocier->isChecked() != ACoche) CheckBoxAssocier->setChecked(ACoche);
  FModele.CheckBoxAssocierChange(ACoche);
  MettreAJour();
}

// Hiding the option group or the warning changes the height needed, so the window is resized after
// each change of state.
void TFicheVisionneurSTSWeb::MettreAJour() {
  GroupBoxOption->setVisible(FModele.OptionVisible());
  BtnParcourirAssocier->setEnabled(FModele.ParcourirAssocierActif());
  LabelVerification->setVisible(FModele.VerificationVisible());
  BtnVisionner->setEnabled(FModele.VisionnerActif());
  // Makes the layout take the new visibilities into account now, so that the size hint read next
  // is not that of the former state.
  Client()->layout()->activate();
  SetClientHeight(Client()->layout()->sizeHint().height() + 10);
}

IPtr<IErreurStatut> VisionnerDocumentSTSWebFenetre(QWidget* AParent) {
  TVisionneurSTSWeb visionneur;
  IPtr<IErreurStatut> erreur;
  // The two callbacks are the dialog and the opener. The opener builds a file URL from the path,
  // so a space or a "#" in a folder name stays part of the path. The status comes back through the
  // last argument.
  visionneur.VisionnerDocumentSTSWeb(
      [AParent](TVisionneurSTSWeb& AVisionneur) {
        TFicheVisionneurSTSWeb fiche(AParent);
        // A cancel returns false before anything is confirmed. On acceptance, Confirmer runs while
        // the form is alive, as the model belongs to the form and disappears with it at the end of
        // the callback.
        if (fiche.exec() != QDialog::Accepted) return false;
        fiche.Modele().Confirmer(AVisionneur);
        return true;
      },
      [](const std::string& AChemin) { return QDesktopServices::openUrl(QUrl::fromLocalFile(Texte(AChemin))); },
      erreur);
  return erreur;
}

// Returns without a message when the current base gives no main establishment.
void LancerAssistantSTSWEBFenetre(bool ASynchro, QWidget* AParent) {
  uint32_t principal = 0;
  if (!EtablissementPrincipalBaseCourante(principal)) return;
  const TypeTraitementGEP genre =
      ASynchro ? TypeTraitementGEP::TG_AssistantSynchroSTS : TypeTraitementGEP::TG_ExporterAvecAssistant;
  // The engine is declared before the assistant that works on it, so it is destroyed after it.
  sts::TImportExport moteur(genre);
  moteur.Exporter(TypeImportExport::IE_STSWEB, genre, principal, std::string());
  TAssistantExportSTSWEB assistant(moteur, principal);
  assistant.SetPourSynchroSTSWEB(ASynchro);
  // The pages are initialised before the form exists, because the form's constructor already reads
  // the page machine to draw itself.
  assistant.InitialiserPages();
  {
    // The inner block destroys the form before the follow-up work, so the windows opened below do
    // not appear over a finished assistant.
    TFicheSTSWEBAssistantExport fiche(assistant, AParent);
    fiche.exec();
  }
  // Runs whichever way the form was closed, once nothing displays the assistant any more.
  moteur.LibererCompactagesCours();
  if (assistant.AffichageSurAnneeComplete())
    if (TBaseXiZYV* base = BaseZyvCourante()) MettreAJourAffichageSurChangementDomaineAffichage(*base);
  // An extraction's list ("workgroup.tab[.display]").
  if (const std::string& adresse = assistant.FAdressePourPermutation; !adresse.empty()) {
    // Splits the address at its dots. The list starts with one empty part so that back() is valid
    // for the first character: "G1.T2" gives "G1" and "T2".
    std::vector<std::string> parties{std::string()};
    for (const char c : adresse)
      if (c == '.')
        parties.emplace_back();
      else
        parties.back() += c;
    // Guarantees the three parts read below: "G1.T2" gains an empty third part, while a fourth
    // part would be dropped.
    parties.resize(3);
    PermuterSurAffichageParID(parties[0], parties[1], parties[2], true);
  }
  // Comes after the display changes, so a form opened here finds the refreshed or switched display
  // behind it.
  switch (assistant.ActionApresFermeture()) {
    case TypeActionApresAssistantSTSWEB::AAS_ParametresAnneeScolaire:
      TGroupesParametres::AfficherFicheParametres(false, "ETAB", "ANNEESCO");
      break;
    case TypeActionApresAssistantSTSWEB::AAS_ParametresIdentification:
      TGroupesParametres::AfficherFicheParametres(false, "ETAB", "IDENT");
      break;
    case TypeActionApresAssistantSTSWEB::AAS_EtablirCorrespondances: {
      TDialoguesCorrespondancesSTSWEB dialogues(AParent);
      // The import is built on these dialogs, hence their declaration first and the braces that
      // keep both local to this case.
      TImportSTSWEB import(dialogues);
      import.Importer(TypeImportExport::IE_STSWEB, TypeTraitementGEP::TG_EtablirCorrespondances);
      break;
    }
    case TypeActionApresAssistantSTSWEB::AAS_Aucune: break;
  }
}

}  // namespace nv
