// The window of the search of base files (fiche_recherche_fichiers.h).
#include "ui/server/fiche_recherche_fichiers.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/application_commune.h"
#include "app/programme_serveur.h"
#include "core/extensions.h"
#include "core/textes_traduits.h"

namespace nv {

namespace {

// Drives a file search model from a skinned form: the controls' signals hand the pattern, root,
// selection and column clicks to FModele, and Rafraichir and RemplirListe copy its state back into
// the widgets. The constructor builds and fills the controls before Connecter wires them. A search
// runs inside the Rechercher click, on the GUI thread, and the pump given to the model processes
// events meanwhile so that the window repaints and Arreter can be clicked.
QString QR(const std::string& ATexte) { return QString::fromStdString(ATexte); }
std::string TRR(const char* ACle, const char* ADefaut) { return TexteTraduitOuDefaut(ACle, ADefaut); }

}  // namespace

// The result starts with "/" and is therefore not empty, even when /proc/mounts cannot be read or
// HOME is not set. The mount points follow in the file's order, then the home directory.
std::vector<std::string> RacinesRechercheFichiers() {
  std::vector<std::string> racines{"/"};
  const auto ajouter = [&racines](const std::string& ARacine) {
    // The list is kept free of duplicates: the root file system's own mount line, for example,
    // adds nothing to the initial "/".
    if (!ARacine.empty() && std::find(racines.begin(), racines.end(), ARacine) == racines.end())
      racines.push_back(ARacine);
  };
  std::ifstream montages("/proc/mounts");
  std::string ligne;
  while (std::getline(montages, ligne)) {
    std::istringstream champs(ligne);
    std::string peripherique, point;
    // Keeps only mounts whose device begins with /dev/: "/dev/sda1 /home ext4" adds "/home", while
    // "proc /proc proc" is skipped. A line with fewer than two fields is skipped too.
    if (!(champs >> peripherique >> point) || peripherique.rfind("/dev/", 0) != 0) continue;
    ajouter(point);
  }
  if (const char* maison = std::getenv("HOME")) ajouter(maison);
  return racines;
}

TFicheRechercheFichiers::TFicheRechercheFichiers(QWidget* AOwner, std::vector<std::string> ARacines)
    : TNvSkinFormArrondie(AOwner) {
  setObjectName("RechercheFichiers");
  // The fallback holds at least "/", which makes the ARacines.front() below valid.
  if (ARacines.empty()) ARacines = RacinesRechercheFichiers();
  auto* colonne = new QVBoxLayout(Client());
  colonne->setContentsMargins(10, 10, 10, 10);
  auto* groupe = new QLabel(QR(TRR("FicRechRechercheDeFichiers", "Recherche de fichiers")), Client());
  QFont gras = groupe->font();
  gras.setBold(true);
  groupe->setFont(gras);
  colonne->addWidget(groupe);
  auto* ligne = new QHBoxLayout();
  ligne->addWidget(new QLabel(QR(TRR("FicRechNom", "Nom :")), Client()));
  ComboRech = new QComboBox(Client());
  ComboRech->setObjectName("ComboRech");
  ComboRech->setEditable(true);
  for (const std::string& item : FModele.ItemsMotif()) ComboRech->addItem(QR(item));
  ComboRech->setCurrentIndex(0);
  ligne->addWidget(ComboRech, 1);
  ligne->addWidget(new QLabel(QR(TRR("FicRechRechercherDans", "Rechercher dans :")), Client()));
  Lecteur = new QComboBox(Client());
  Lecteur->setObjectName("Lecteur");
  for (const std::string& r : ARacines) Lecteur->addItem(QR(r));
  ligne->addWidget(Lecteur, 1);
  colonne->addLayout(ligne);
  auto* boutons = new QHBoxLayout();
  Rechercher = new TNvbsSkinButton(Client());
  Rechercher->setObjectName("Rechercher");
  Rechercher->SetCaption(TRR("FicRechBtnRechercher", "&Rechercher"));
  Arreter = new TNvbsSkinButton(Client());
  Arreter->setObjectName("Arreter");
  Arreter->SetCaption(TRR("FicRechBtnArreter", "&Arrêter"));
  for (TNvbsSkinButton* b : {Rechercher, Arreter}) {
    b->setMinimumSize(100, 24);
    boutons->addWidget(b);
  }
  boutons->addStretch(1);
  colonne->addLayout(boutons);
  colonne->addWidget(new QLabel(QR(TRR("FicRechResultats", "Résultats :")), Client()));
  ListeRecherche = new QTreeWidget(Client());
  ListeRecherche->setObjectName("ListeRecherche");
  ListeRecherche->setRootIsDecorated(false);
  ListeRecherche->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListeRecherche->setSelectionMode(QAbstractItemView::SingleSelection);
  ListeRecherche->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListeRecherche->setHeaderLabels(
      {QR(TRR("FicRechListeNom", "Nom")), QR(TRR("FicRechListeDansLeDossier", "Dans le dossier")),
       QR(TRR("FicRechListeTaille", "Taille")), QR(TRR("FicRechListeModifie", "Modifié le"))});
  ListeRecherche->installEventFilter(this);
  colonne->addWidget(ListeRecherche, 1);
  PanelTrouve = new QLabel(Client());
  PanelTrouve->setObjectName("PanelTrouve");
  colonne->addWidget(PanelTrouve);
  auto* bas = new QHBoxLayout();
  bas->addStretch(1);
  OuvrirFichier = new TNvbsSkinButton(Client());
  OuvrirFichier->setObjectName("OuvrirFichier");
  OuvrirFichier->SetCaption(TRR("FicRechBtnOuvrirFichierSelectionner", "&Ouvrir le fichier sélectionné"));
  OuvrirFichier->setMinimumSize(200, 24);
  Annuler = new TNvbsSkinButton(Client());
  Annuler->setObjectName("Annuler");
  Annuler->SetCaption(TRR("FicRechBtnAnnuler", "A&nnuler"));
  Annuler->setMinimumSize(100, 24);
  bas->addWidget(OuvrirFichier);
  bas->addWidget(Annuler);
  colonne->addLayout(bas);

  // Called once the combos are filled, so that filling them sends nothing to the model. The first
  // root is passed by hand for that reason; it is the one Lecteur shows at opening.
  Connecter(ARacines.front());
  SetClientWidth(640);
  SetClientHeight(460);
  // The 195 pixels cover the two fixed columns, 70 + 105, and leave 20 spare. The remaining 445
  // are split one third and two thirds: 148 for the name and 296 for the folder.
  const int largeur = 640 - 195;
  ListeRecherche->setColumnWidth(0, largeur / 3);
  ListeRecherche->setColumnWidth(1, largeur * 2 / 3);
  ListeRecherche->setColumnWidth(2, 70);
  ListeRecherche->setColumnWidth(3, 105);
  Rafraichir();
}

void TFicheRechercheFichiers::Connecter(const std::string& ARacine) {
  Confirmer = [](const std::string& AQuestion) { return DemanderConfirmationOperateur(std::string(), AQuestion); };
  Ouvrir = [](const std::string& AFichier) {
    IPtr<IChangementBaseServeur> changement =
        Supports<IChangementBaseServeur>(TSingletonDictionnaireExtensions::GetExtension(IChangementBaseServeur::IID));
    // Without the extension that changes the base, this answers false and the form stays open.
    return changement && changement->ChangerBase(AFichier, AFichier);
  };
  FModele.SetRacine(ARacine);
  FModele.SetPompe([] { QApplication::processEvents(); });
  QObject::connect(ComboRech, &QComboBox::editTextChanged, this, [this](const QString& ATexte) {
    FModele.SetTexteMotif(ATexte.toStdString());
    Rafraichir();
  });
  QObject::connect(Lecteur, &QComboBox::currentTextChanged, this, [this](const QString& ATexte) {
    FModele.SetRacine(ATexte.toStdString());
    Rafraichir();
  });
  Rechercher->OnClick = [this](QObject*) {
    // Read again from the combo because its initial text was set before editTextChanged was
    // connected.
    FModele.SetTexteMotif(ComboRech->currentText().toStdString());
    // From the first search on, this pump replaces the plain one: it updates the buttons and the
    // panel before processing events, so the state shown follows the search in progress.
    FModele.SetPompe([this] {
      Rafraichir();
      QApplication::processEvents();
    });
    FModele.RechercherClick();
    // Shows the pattern as the model holds it after the search; if the text differs,
    // editTextChanged hands it back to the model.
    ComboRech->setEditText(QR(FModele.TexteMotif()));
    RemplirListe();
  };
  // During a search this runs from within the pump, while RechercherClick has not yet returned.
  Arreter->OnClick = [this](QObject*) {
    FModele.ArreterClick();
    Rafraichir();
  };
  OuvrirFichier->OnClick = [this](QObject*) {
    if (FModele.OuvrirFichierClick(Ouvrir)) done(QDialog::Accepted);
  };
  Annuler->OnClick = [this](QObject*) { done(QDialog::Rejected); };
  QObject::connect(ListeRecherche, &QTreeWidget::itemSelectionChanged, this, [this] {
    // RemplirListe clears and reselects items itself; those changes are not the user's and must
    // not reach the model.
    if (FRemplissage) return;
    const QList<QTreeWidgetItem*> choisis = ListeRecherche->selectedItems();
    // The item's position serves as the model's row index, which holds because RemplirListe adds
    // the items in the order of Rangees. No selection is passed as -1.
    FModele.Selectionner(choisis.isEmpty() ? -1 : ListeRecherche->indexOfTopLevelItem(choisis.front()));
    Rafraichir();
  });
  QObject::connect(ListeRecherche, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem*, int) {
    // Same path as the OuvrirFichier button: the form closes only when the opening succeeded.
    if (FModele.OuvrirFichierClick(Ouvrir)) done(QDialog::Accepted);
  });
  QObject::connect(ListeRecherche->header(), &QHeaderView::sectionClicked, this, [this](int AColonne) {
    // The column number is cast directly, so the order of the header labels and that of
    // TypeColonne must stay in step.
    FModele.ColonneClick(static_cast<TRechercheFichiers::TypeColonne>(AColonne));
    RemplirListe();
  });
}

bool TFicheRechercheFichiers::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AObjet == ListeRecherche && AEvent->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Delete) {
    // The list is rebuilt only when the model reports a deletion. The key is consumed in either
    // case and does not reach the tree widget.
    if (FModele.SupprimerSelection(Confirmer)) RemplirListe();
    return true;
  }
  return TNvSkinFormArrondie::eventFilter(AObjet, AEvent);
}

void TFicheRechercheFichiers::RemplirListe() {
  // Raised before clear(), whose selection change would otherwise set the model's selection to -1
  // and lose the row to be selected again below.
  FRemplissage = true;
  ListeRecherche->clear();
  for (const TRechercheFichiers::TypeRangee& r : FModele.Rangees()) {
    auto* item = new QTreeWidgetItem({QR(r.Nom), QR(r.Dossier), QR(r.Taille), QR(r.Modifie)});
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    ListeRecherche->addTopLevelItem(item);
  }
  // A selection of -1, or one past the end of a shortened list, leaves nothing selected.
  if (FModele.Selection() >= 0 && FModele.Selection() < ListeRecherche->topLevelItemCount())
    ListeRecherche->topLevelItem(FModele.Selection())->setSelected(true);
  FRemplissage = false;
  Rafraichir();
}

// Changes no model state and leaves the list's rows alone, so the pump can call it repeatedly
// during a search.
void TFicheRechercheFichiers::Rafraichir() {
  SetCaption(FModele.Titre());
  PanelTrouve->setText(QR(FModele.TextePanneau()));
  Rechercher->setEnabled(FModele.RechercherActif());
  Arreter->setEnabled(FModele.ArreterActif());
  Annuler->setEnabled(FModele.AnnulerActif());
  OuvrirFichier->setEnabled(FModele.OuvrirFichierActif());
}

void RechercherBasesFenetre(QWidget* AParent) {
  TFicheRechercheFichiers fiche(AParent);
  // Blocks until the form is closed. Its result is not used, since the opening itself takes place
  // inside the form, through Ouvrir.
  fiche.exec();
}

}  // namespace nv
