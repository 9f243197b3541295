// The grid form of a new base over its model (fiche_parametres_grille.h).
#include "ui/server/fiche_parametres_grille.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "core/textes_traduits.h"
#include "core/valeurs_session.h"
#include "ui/controls/dialogs/dialogue_fichiers.h"
#include "ui/controls/dialogs/messages.h"

namespace nv {

namespace {

// Shows a grid model in a form and, on OK, creates a base file from it. The model holds the state:
// a handler passes the operator's action to it, then Afficher rewrites the controls from it, which
// also undoes an entry the model refused. Those rewrites move the same controls, so FAffichage is
// raised meanwhile and the handlers return at once. The constructor builds the controls, connects
// them, sets the default file, creation and message functions, then displays the model. Creation
// runs in a fixed order: check the parameters, ask for the file, create the base, close.
std::string TexteGrille(const char* ACle, const char* ADefaut) { return TexteTraduitOuDefaut(ACle, ADefaut); }

bool ChoisirFichierGrille(std::string& ANomFichier) {
  // Goes in as the proposed name and comes back as the chosen one; ANomFichier is written only
  // after a choice, so a cancelled dialog leaves it as it was.
  std::string nom = TexteGrille("WinFichiNomCreation", "Nouvelle base");
  const std::string filtre = TexteGrille("EcranPriBases", "Bases") + " ZYV (*.zyv)|*.zyv|";
  if (!TNvDialogueFichiers::ChoisirFichierPourSauvegarde(
          nom, filtre, TexteGrille("FicGlobale/DefautExtZyV", "zyv"), CheminDerniereBase(".zyv", "", false),
          TexteGrille("WinFichier/EnregistrerNouveauSous", "Enregistrer la nouvelle base sous"), std::string(),
          TOpenOptions{TOpenOption::ofOverwritePrompt, TOpenOption::ofHideReadOnly, TOpenOption::ofPathMustExist}))
    return false;
  ANomFichier = nom;
  return true;
}

void InformerGrille(const TypeMessageGrille& AMessage, bool AAlerte) {
  AfficherMessageSkinne(true, AMessage.Texte, AMessage.Titre,
                        AAlerte ? TZyVMsgDlgType::MDTAlerte : TZyVMsgDlgType::MDTInformation,
                        TZyVMsgDlgButtons{TZyVMsgDlgBtn::MDBOK});
}

}  // namespace

// --- the working-day cells ---

TCellulesJoursOuvres::TCellulesJoursOuvres(TModeleParametresGrille& AModele, QWidget* AParent)
    : QWidget(AParent), FModele(AModele) {
  setObjectName("ListeJoursOuvres");
  setFixedSize(sizeHint());
}

int TCellulesJoursOuvres::CelluleEn(const QPoint& APoint) {
  // Negative x must be refused before the division, which rounds toward zero and would put -5 in
  // cell 0. A y equal to HauteurCellule still counts, since drawRect draws the bottom border
  // there.
  if (APoint.x() < 0 || APoint.y() < 0 || APoint.y() > HauteurCellule) return -1;
  const int cellule = APoint.x() / LargeurCellule;
  // Beyond the seventh cell the answer is -1, as outside the cells; an x of 2 * LargeurCellule + 3
  // gives cell 2.
  return cellule < 7 ? cellule : -1;
}

void TCellulesJoursOuvres::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  for (uint32_t c = 0; c < NombreJoursHebdo; ++c) {
    const QRect cadre(static_cast<int>(c) * LargeurCellule, 0, LargeurCellule, HauteurCellule);
    const bool ouvre = FModele.JourOuvre(c);
    peintre.fillRect(cadre, ouvre ? QColor(255, 255, 0) : QColor(192, 192, 192));
    peintre.setPen(ouvre ? Qt::black : QColor(96, 96, 96));
    peintre.drawRect(cadre);
    peintre.drawText(cadre, Qt::AlignCenter, QString::fromStdString(FModele.LibelleCellule(c)));
  }
}

void TCellulesJoursOuvres::mousePressEvent(QMouseEvent* AEvenement) {
  const int cellule = CelluleEn(AEvenement->position().toPoint());
  if (AEvenement->button() != Qt::LeftButton || cellule < 0) return;
  // The model receives the cell's position, the same index paintEvent reads with, so the two stay
  // in step. Only the cells are repainted; the form's Afficher is not called.
  FModele.BasculerJourOuvre(static_cast<uint32_t>(cellule));
  update();
}

// --- the form ---

TFicheParametresGrille::TFicheParametresGrille(TModeleParametresGrille& AModele, QWidget* AOwner)
    : TNvSkinFormArrondie(AOwner), FModele(AModele) {
  setObjectName("FicheParametresGrille");
  // Read once for the layout: it chooses the titles, locks CBSequences and shows the start and end
  // panel. Afficher asks the model again.
  const bool conversion = AModele.EnConversion();
  SetCaption(conversion ? TexteGrille("FicParametresGrilleConversion", "Conversion de la grille horaire")
                        : TexteGrille("FicParametresGrilleParametrage", "Paramètrage de la grille horaire"));
  auto* grille = new QGridLayout(Client());
  int ligne = 0;
  // Adds a bold title over the four columns and advances ligne, captured by reference, so the
  // order of the calls is the order on screen.
  const auto titre = [&](const char* ACle, const char* ADefaut) {
    auto* l = new QLabel(QString::fromStdString(TexteGrille(ACle, ADefaut)), Client());
    QFont police = l->font();
    police.setBold(true);
    l->setFont(police);
    grille->addWidget(l, ligne++, 0, 1, 4);
  };
  conversion ? titre("FicParametresGrilleModifierPremierJour", "Modifier le premier jour de la semaine")
             : titre("FicParametresGrilleChoisirPremierJour", "Choisir le premier jour de la semaine");
  CBPremierJour = new TNvbsSkinComboBox(Client());
  CBPremierJour->setObjectName("CBPremierJour");
  grille->addWidget(CBPremierJour, ligne++, 0, 1, 2);
  conversion ? titre("FicParametresGrilleModifierJoursOuvres", "Modifier les jours ouvrés")
             : titre("FicParametresGrilleChoisirJoursOuvres", "Choisir les jours ouvrés");
  ListeJoursOuvres = new TCellulesJoursOuvres(AModele, Client());
  grille->addWidget(ListeJoursOuvres, ligne++, 0, 1, 4);
  titre("FicParametresGrilleModifierSequences", "Séquences de la journée");
  CBSequences = new TNvbsSkinComboBox(Client());
  CBSequences->setObjectName("CBSequences");
  // In a conversion the number of sequences follows from what is added or removed at each end of
  // the day, so this combo just displays it.
  CBSequences->setEnabled(!conversion);
  EditDureeSequence = new TNvbsSkinSpinEdit(Client());
  EditDureeSequence->setObjectName("EditDureeSequence");
  ComboUniteDuree = new TNvbsSkinComboBox(Client());
  ComboUniteDuree->setObjectName("ComboUniteDuree");
  // Hours must stay entry 0 and minutes entry 1: the change handler and Afficher both translate
  // the unit by that index.
  ComboUniteDuree->SetInitAddStrComboBox(TexteGrille("WinConstHeuresM", "heures"));
  ComboUniteDuree->SetInitAddStrComboBox(TexteGrille("WinConstMinutesM", "minutes"));
  grille->addWidget(CBSequences, ligne, 0);
  grille->addWidget(EditDureeSequence, ligne, 1);
  grille->addWidget(ComboUniteDuree, ligne, 2);
  LabelCalculDureeTotale = new QLabel(Client());
  LabelCalculDureeTotale->setObjectName("LabelCalculDureeTotale");
  // The row advances only here, after the fourth control, which keeps the combo, duration, unit
  // and total on one line.
  grille->addWidget(LabelCalculDureeTotale, ligne++, 3);
  AjouterDebutFin(*grille, ligne);
  titre("FicParametresGrilleModifierPasHoraire", "Pas horaire");
  RBUnePlace = Radio("RBUnePlace", "Aucun", 3);
  RB2Places = Radio("RB2Places", "2", 3);
  RB4Places = Radio("RB4Places", "4", 3);
  RB6Places = Radio("RB6Places", "6", 3);
  auto* pas = new QHBoxLayout();
  // Parallel to the list of radio buttons below, and repeated in Afficher; a new step must be
  // added at the same position in both places.
  const uint32_t places[] = {1, 2, 4, 6};
  int i = 0;
  for (TNvSkinRadioButton* r : {RBUnePlace, RB2Places, RB4Places, RB6Places}) {
    const uint32_t p = places[i++];
    // p is captured by value, so each button keeps its own number after the loop moves on.
    r->OnClick = [this, p](QObject*) {
      FModele.ChoisirPlaces(p);
      Afficher();
    };
    pas->addWidget(r);
  }
  LabelCalculDureePasHoraire = new QLabel(Client());
  LabelCalculDureePasHoraire->setObjectName("LabelCalculDureePasHoraire");
  pas->addWidget(LabelCalculDureePasHoraire);
  pas->addStretch();
  grille->addLayout(pas, ligne++, 0, 1, 4);
  auto* boutons = new QHBoxLayout();
  boutons->addStretch();
  OKBtn = new TNvbsSkinButton(Client());
  OKBtn->setObjectName("OKBtn");
  OKBtn->SetCaption("OK");
  OKBtn->OnClick = [this](QObject*) { CreerBaseABlanc(); };
  CancelBtn = new TNvbsSkinButton(Client());
  CancelBtn->setObjectName("CancelBtn");
  CancelBtn->SetCaption(TexteGrille("FicParametresGrilleAnnuler", "Annuler"));
  CancelBtn->OnClick = [this](QObject*) { done(QDialog::Rejected); };
  for (TNvbsSkinButton* b : {OKBtn, CancelBtn}) {
    b->setMinimumSize(90, 24);
    boutons->addWidget(b);
  }
  grille->addLayout(boutons, ligne++, 0, 1, 4);

  ConnecterSaisies();
  ChoisirFichier = &ChoisirFichierGrille;
  // The nv:: qualifier selects the free function; the bare name would find this class's member of
  // the same name.
  CreerBase = &nv::CreerBaseABlanc;
  Informer = &InformerGrille;
  // Activating the layout brings its measures up to date before they are read. The client area can
  // only grow: 500 wide with contents of 620 becomes 620, while 700 stays 700.
  grille->activate();
  const QSize contenu = grille->sizeHint().expandedTo(grille->totalMinimumSize());
  SetClientWidth(std::max(ClientWidth(), contenu.width()));
  SetClientHeight(std::max(ClientHeight(), contenu.height()));
  Afficher();
}

void TFicheParametresGrille::AjouterDebutFin(QGridLayout& AGrille, int& ALigne) {
  const bool conversion = FModele.EnConversion();
  // Built for a new base too, then hidden, so the pointers to its controls are set in both uses.
  PanelDebutFin = new QWidget(Client());
  PanelDebutFin->setObjectName("PanelDebutFin");
  auto* debutFin = new QGridLayout(PanelDebutFin);
  debutFin->setContentsMargins(0, 0, 0, 0);
  // Builds one row, start or end of the day, and stores the new controls in the members passed by
  // reference. Groups 1 and 2 keep the two add/remove pairs apart from each other and from the
  // steps in group 3.
  const auto cote = [&](int ARang, const char* ALibelle, TNvbsSkinComboBox*& ACombo, TNvSkinRadioButton*& AAjout,
                        TNvSkinRadioButton*& AEnleve, bool ADebut, const char* ANomCombo) {
    debutFin->addWidget(new QLabel(QString::fromUtf8(ALibelle), PanelDebutFin), ARang, 0);
    ACombo = new TNvbsSkinComboBox(PanelDebutFin);
    ACombo->setObjectName(ANomCombo);
    AAjout = Radio(ADebut ? "RBAjouterDebut" : "RBAjouterFin", "ajouter", ADebut ? 1 : 2);
    AEnleve = Radio(ADebut ? "RBEnleverDebut" : "RBEnleverFin", "enlever", ADebut ? 1 : 2);
    // Radio makes its button a child of Client(); the move into the panel makes it appear and
    // disappear with the panel.
    AAjout->setParent(PanelDebutFin);
    AEnleve->setParent(PanelDebutFin);
    AAjout->OnClick = [this, ADebut](QObject*) { ChoisirAjout(ADebut, true); };
    AEnleve->OnClick = [this, ADebut](QObject*) { ChoisirAjout(ADebut, false); };
    debutFin->addWidget(AAjout, ARang, 1);
    debutFin->addWidget(AEnleve, ARang, 2);
    debutFin->addWidget(ACombo, ARang, 3);
    // The capture copies the pointer held by ACombo, not the reference, so it stays valid after
    // the lambda returns; the combo must therefore be created before this line.
    QObject::connect(ACombo, &QComboBox::currentIndexChanged, this, [this, ACombo, ADebut](int AIndex) {
      if (FAffichage || AIndex < 0) return;
      FModele.ChoisirNombre(ADebut, ACombo->itemData(AIndex).toUInt());
      Afficher();
    });
  };
  cote(0, "En début de journée", CBSequencesDebut, RBAjouterDebut, RBEnleverDebut, true, "CBSequencesDebut");
  cote(1, "En fin de journée", CBSequencesFin, RBAjouterFin, RBEnleverFin, false, "CBSequencesFin");
  PanelDebutFin->setVisible(conversion);
  AGrille.addWidget(PanelDebutFin, ALigne++, 0, 1, 4);
}

void TFicheParametresGrille::ConnecterSaisies() {
  QObject::connect(CBPremierJour, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
    // Entry 0 is no choice, because Afficher puts the selection back on it after each change.
    // Picking entry 2 passes 2 to the model, then the list is reread and entry 0 selected again.
    if (FAffichage || AIndex <= 0) return;
    FModele.ChoisirPremierJour(static_cast<uint32_t>(AIndex));
    Afficher();
  });
  QObject::connect(CBSequences, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
    if (FAffichage || AIndex < 0) return;
    // The number comes from the item's data, not its position, as the offered numbers need not
    // follow one another.
    FModele.ChoisirSequences(CBSequences->itemData(AIndex).toUInt());
    Afficher();
  });
  QObject::connect(ComboUniteDuree, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
    if (FAffichage || AIndex < 0) return;
    FModele.ChoisirUnite(AIndex == 0 ? TypeUniteDureeGrille::Heures : TypeUniteDureeGrille::Minutes);
    Afficher();
  });
  QObject::connect(EditDureeSequence, &QSpinBox::editingFinished, this, [this] {
    if (FAffichage) return;
    TypeMessageGrille message;
    // SaisirDuree stands first in the condition so that the model gets the value even without an
    // Informer. After a refusal, Afficher puts the model's duration back in the edit.
    if (!FModele.SaisirDuree(EditDureeSequence->value(), message) && Informer) Informer(message, false);
    Afficher();
  });
}

TNvSkinRadioButton* TFicheParametresGrille::Radio(const char* ANom, const std::string& ATexte, int32_t AGroupe) {
  auto* r = new TNvSkinRadioButton(Client());
  r->setObjectName(ANom);
  r->SetCaption(ATexte);
  r->AjusterTaille();
  // The fitted size becomes the minimum, so that the layout cannot squeeze the caption.
  r->setMinimumSize(r->size());
  r->SetGroupeIndex(AGroupe);
  return r;
}

void TFicheParametresGrille::RemplirNombres(TNvbsSkinComboBox* ACombo, const std::vector<uint32_t>& ANombres,
                                            uint32_t AChoisi) {
  ACombo->InitClear();
  int index = -1;
  for (uint32_t n : ANombres) {
    // The count before the insertion is the index the item will get: with 4, 6, 8 and 6 chosen,
    // index is 1. A chosen number that is not offered leaves -1, no selection.
    if (n == AChoisi) index = ACombo->count();
    ACombo->addItem(QString::fromStdString(TModeleParametresGrille::LibelleNombreSequences(n)), n);
  }
  ACombo->SetInitIndex(index);
}

void TFicheParametresGrille::ChoisirAjout(bool ADebut, bool AAjouter) {
  if (FAffichage) return;
  TypeMessageGrille message;
  if (!FModele.ChoisirAjout(ADebut, AAjouter, message) && Informer) Informer(message, false);
  // Needed after a refusal too: the radio buttons are set again from the model, whatever the click
  // changed.
  Afficher();
}

void TFicheParametresGrille::Afficher() {
  // Must be lowered on every way out; an early return added below would leave the handlers mute.
  FAffichage = true;
  CBPremierJour->InitClear();
  for (const std::string& jour : FModele.LibellesJours()) CBPremierJour->SetInitAddStrComboBox(jour);
  CBPremierJour->SetInitIndex(0);
  ListeJoursOuvres->update();
  RemplirNombres(CBSequences, FModele.SequencesOffertes(), FModele.SequencesNouvelleGrille());
  ComboUniteDuree->SetInitIndex(FModele.Unite() == TypeUniteDureeGrille::Heures ? 0 : 1);
  // The range goes first because a spin box clamps its value: with a former maximum of 24, setting
  // 90 before the new range would leave 24.
  EditDureeSequence->setRange(FModele.DureeMin(), FModele.DureeMax());
  EditDureeSequence->setValue(FModele.ValeurDuree());
  LabelCalculDureeTotale->setText(QString::fromStdString(FModele.DureeTotale()));
  if (FModele.EnConversion()) {
    RBAjouterDebut->SetChecked(FModele.Ajout(true));
    RBEnleverDebut->SetChecked(!FModele.Ajout(true));
    RBAjouterFin->SetChecked(FModele.Ajout(false));
    RBEnleverFin->SetChecked(!FModele.Ajout(false));
    RemplirNombres(CBSequencesDebut, FModele.NombresOfferts(true), FModele.Nombre(true));
    RemplirNombres(CBSequencesFin, FModele.NombresOfferts(false), FModele.Nombre(false));
  }
  const uint32_t places[] = {1, 2, 4, 6};
  int i = 0;
  for (TNvSkinRadioButton* r : {RBUnePlace, RB2Places, RB4Places, RB6Places}) {
    const uint32_t p = places[i++];
    r->setEnabled(FModele.PasDisponible(p));
    r->SetChecked(FModele.PlacesParSequence() == p);
  }
  LabelCalculDureePasHoraire->setText(QString::fromStdString(FModele.DureePasHoraire()));
  FAffichage = false;
}

bool TFicheParametresGrille::CreerBaseABlanc() {
  TypeParametresGrilleNouvelleBase grille;
  TypeMessageGrille alerte;
  // Checked before a file is asked for, so invalid parameters cost the operator no file choice.
  // Each failure leaves the form open for another try; a cancelled file choice does so without a
  // message.
  if (!FModele.MettreAjourParametres(grille, alerte)) {
    if (Informer) Informer(alerte, true);
    return false;
  }
  std::string fichier;
  if (!ChoisirFichier || !ChoisirFichier(fichier)) return false;
  std::string raison;
  if (!CreerBase || !CreerBase(fichier, grille, raison)) {
    if (Informer) Informer(TypeMessageGrille{raison, std::string()}, true);
    return false;
  }
  // Recorded before done, so the name is in place when exec returns.
  FFichierCree = fichier;
  done(QDialog::Accepted);
  return true;
}

bool AfficherFicheParametresGrille(TModeleParametresGrille& AModele) {
  // The form works directly on the caller's model, which must outlive the call; changes already
  // made stay in it after a cancel.
  TFicheParametresGrille fiche(AModele);
  return fiche.exec() == QDialog::Accepted;
}

}  // namespace nv
