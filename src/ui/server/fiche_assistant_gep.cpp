// The window of the GEP export assistant (fiche_assistant_gep.h).
#include "ui/server/fiche_assistant_gep.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPolygon>
#include <QVBoxLayout>
#include <vector>

namespace nv {

namespace {

QString QA(const std::string& ATexte) { return QString::fromStdString(ATexte); }
// QColor built from a QRgb ignores the alpha byte and is opaque, so the machine can give its
// colours as plain 0xRRGGBB values.
QColor CouleurEtape(uint32_t ARgb) { return QColor(QRgb(ARgb)); }

// The first label starts 40 pixels down, which leaves room for the title drawn from 8 to 32. The
// minimum height and RectangleLibelle both use these two values and must keep agreeing.
constexpr int HautLibelle = 34, DebutLibelles = 40;

// The texts of a panel, by control name, in their order on it.
std::vector<std::string> TextesDuPanneau(const TEtapeGep& A, TFenetre APanneau) {
  // A panel without an entry gets an empty list, and Rafraichir then leaves the text label blank.
  // The names are keys for the machine's Texte, so they must match its control names exactly.
  switch (APanneau) {
    case TFenetre::P0A: return {"Label0A02", "Label0A03", "Label0A04"};
    case TFenetre::P1A: return {"Label107", "Panel3"};
    case TFenetre::P2B: return {"CoursNonTransferables"};
    case TFenetre::P2D: return {"CoursSansAlternance"};
    case TFenetre::P3A: return {"DatedeGep"};
    case TFenetre::P5A:
      // The second text is added only while the machine shows its MefPanel.
      return A.Visible("MefPanel") ? std::vector<std::string>{"Label99", "CoursNonTransferablesMef"}
                                   : std::vector<std::string>{"Label99"};
    case TFenetre::P6A: return {"L4A1", "L4A2", "L4A3"};
    case TFenetre::P6B: return {"NomsModifies", "L4B1", "L4B2", "L4B3"};
    case TFenetre::P6C: return {"Label129", "Label130"};
    case TFenetre::P8A: return {"DisqueGep1", "DisqueGep2", "Label146"};
    case TFenetre::P8B: return {"Label159"};
    case TFenetre::P9A: return {"ChemRep"};
    default: return {};
  }
}

// The machine's name for the gauge of a panel, or null for a panel without one; Rafraichir hides
// the gauge on null.
const char* JaugeDuPanneau(TFenetre APanneau) {
  switch (APanneau) {
    case TFenetre::P2A: return "ControleCoursComplexes1A";
    case TFenetre::P2C: return "ControleCoursSansAlternance1C";
    case TFenetre::P4A: return "ControleCla";
    case TFenetre::P5A: return "ControleCoursMefs";
    default: return nullptr;
  }
}

}  // namespace

// --- the step column -------------------------------------------------------------------------------------

TPanneauEtapes::TPanneauEtapes(const TEtape& AEtape, QWidget* AParent) : QWidget(AParent), FEtape(AEtape) {
  setObjectName("PanelPrincipal");
  setFixedWidth(210);
  // Room for the whole list of labels: with 8 labels, 40 + 34 * 8 = 312 pixels.
  setMinimumHeight(DebutLibelles + HautLibelle * static_cast<int>(AEtape.Libelles().size()));
}

QRect TPanneauEtapes::RectangleLibelle(size_t ARang) const {
  // At rank 2 the top is 40 + 2 * 34 = 108 and the height 30, which leaves 4 pixels between
  // labels. In the 210 pixel column the rectangle is 180 wide and ends at x = 187; the triangle's
  // tip, half a height further, falls at 202, still inside the column.
  return QRect(8, DebutLibelles + HautLibelle * static_cast<int>(ARang), width() - 30, HautLibelle - 4);
}

// The colours, labels and current step are read from the machine at each paint. Nothing is cached
// here, so an update() is enough after the machine has moved.
void TPanneauEtapes::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), CouleurEtape(FEtape.CouleurFond));
  QFont police("Arial", 9);
  police.setBold(true);
  p.setFont(police);
  p.setPen(Qt::white);
  p.drawText(QRect(8, 8, width() - 16, 24), Qt::AlignLeft | Qt::AlignVCenter, QA(FEtape.TitreEtapes()));
  for (size_t i = 0; i < FEtape.Libelles().size(); ++i) {
    const TypeLibelleEtape& l = FEtape.Libelles()[i];
    const bool courant = FEtape.EstEtapeCourante(i);
    const QRect r = RectangleLibelle(i);
    // The painter keeps its own copy of the font, so it must be given again after each change of
    // weight. The current step is bold only when the machine's MajusculeMinuscule is set.
    police.setBold(courant && FEtape.MajusculeMinuscule);
    p.setFont(police);
    // Red wins over the selection colour: a current step marked Rouge is written in red and still
    // gets its triangle.
    p.setPen(l.Rouge ? QColor(Qt::red) : courant ? CouleurEtape(FEtape.CouleurSelection) : QColor(Qt::white));
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, QA(l.Texte));
    if (!courant) continue;
    // The triangle right of the current step's label.
    const QPolygon triangle({QPoint(r.right(), r.top() - 1),
                             QPoint(r.right() + r.height() / 2, r.top() + r.height() / 2),
                             QPoint(r.right(), r.bottom() + 1)});
    p.setPen(CouleurEtape(FEtape.CouleurSelection));
    p.setBrush(CouleurEtape(FEtape.CouleurSelection));
    p.drawPolygon(triangle);
    // The fill is only for the triangle; the brush is reset before the next label.
    p.setBrush(Qt::NoBrush);
  }
}

// Deleting the items taken from the layout frees the stretch and the wrappers, not the buttons,
// which belong to their parent widget. The layout can therefore be emptied and filled again at
// each refresh.
void DessinerBoutonsEtape(const TEtape& AEtape, QHBoxLayout* ABoutons, TNvbsSkinButton* ASuivant,
                          TNvbsSkinButton* ARetour, TNvbsSkinButton* AFermer) {
  while (ABoutons->count() > 0) delete ABoutons->takeAt(0);
  // The stretch comes first and takes the free width, which pushes the buttons against the right
  // edge.
  ABoutons->addStretch(1);
  const std::pair<TypeGenreBoutonEtape, TNvbsSkinButton*> tous[] = {{TypeGenreBoutonEtape::Suivant, ASuivant},
                                                                    {TypeGenreBoutonEtape::Retour, ARetour},
                                                                    {TypeGenreBoutonEtape::Fermer, AFermer}};
  // All three are hidden first, so a button that the machine's order does not name stays out of
  // sight instead of keeping its former state.
  for (const auto& [genre, bouton] : tous) bouton->hide();
  const std::vector<TypeGenreBoutonEtape>& ordre = AEtape.OrdreBoutons();
  // The order counts from the right edge while a layout fills from the left, hence the reverse
  // walk. With the order Suivant, Retour, Fermer, the buttons are added as Fermer, Retour, Suivant
  // and Suivant ends up rightmost.
  for (auto b = ordre.rbegin(); b != ordre.rend(); ++b)
    for (const auto& [genre, bouton] : tous) {
      if (genre != *b) continue;
      const TypeBoutonEtape& etat = AEtape.Bouton(genre);
      bouton->SetCaption(etat.Texte);
      bouton->setEnabled(etat.Actif);
      bouton->setVisible(etat.Visible);
      ABoutons->addWidget(bouton);
    }
}

// --- the form --------------------------------------------------------------------------------------------

TFicheEtapeGep::TFicheEtapeGep(TEtapeGep& AAssistant, QWidget* AOwner)
    : TNvSkinFormArrondie(AOwner), FAssistant(AAssistant) {
  setObjectName("EtapeGep");
  SetCaption(FAssistant.Texte("Caption"));
  auto* colonnes = new QHBoxLayout(Client());
  colonnes->setContentsMargins(0, 0, 10, 4);
  PanelPrincipal = new TPanneauEtapes(FAssistant, Client());
  colonnes->addWidget(PanelPrincipal);
  auto* droite = new QVBoxLayout();
  LabelTitre = new QLabel(Client());
  LabelTitre->setObjectName("LabelTitre");
  QFont gras("Arial", 10);
  gras.setBold(true);
  LabelTitre->setFont(gras);
  droite->addWidget(LabelTitre);
  LabelTextes = new QLabel(Client());
  LabelTextes->setObjectName("LabelTextes");
  LabelTextes->setWordWrap(true);
  LabelTextes->setTextFormat(Qt::PlainText);
  LabelTextes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  droite->addWidget(LabelTextes);
  Jauge = new TNvbsSkinGauge(Client());
  Jauge->setObjectName("Jauge");
  Jauge->setRange(0, 100);
  droite->addWidget(Jauge);
  // The controls of the different panels share this one column, between the gauge and the stretch.
  // They are created once, and Rafraichir shows those of the panel in view.
  ConstruirePanneaux(droite);
  droite->addStretch(1);
  auto* boutons = new QHBoxLayout();
  // Rafraichir finds this layout again by this name, through findChild. The name must stay the
  // same on both sides, and the layout must be attached to the window's layouts before the first
  // Rafraichir at the end of the constructor, otherwise the search returns null.
  boutons->setObjectName("Boutons");
  Fermer = new TNvbsSkinButton(Client());
  Fermer->setObjectName("Fermer");
  BtnRetour = new TNvbsSkinButton(Client());
  BtnRetour->setObjectName("BtnRetour");
  BtnSuivant = new TNvbsSkinButton(Client());
  BtnSuivant->setObjectName("BtnSuivant");
  for (TNvbsSkinButton* b : {Fermer, BtnRetour, BtnSuivant}) b->setMinimumSize(150, 25);
  Fermer->OnClick = [this](QObject*) { Cliquer([this] { FAssistant.CliquerFermer(); }); };
  BtnRetour->OnClick = [this](QObject*) { Cliquer([this] { FAssistant.CliquerRetour(); }); };
  BtnSuivant->OnClick = [this](QObject*) { Cliquer([this] { FAssistant.CliquerSuivant(); }); };
  droite->addLayout(boutons);
  colonnes->addLayout(droite, 1);
  SetClientWidth(780);
  SetClientHeight(420);
  Rafraichir();
}

void TFicheEtapeGep::ConstruirePanneaux(QVBoxLayout* ADroite) {
  // Step 4: the resources checked and those without their GEP counterpart.
  PanelComptes = new QWidget(Client());
  PanelComptes->setObjectName("PanelComptes");
  auto* grille = new QGridLayout(PanelComptes);
  grille->addWidget(new QLabel("Contrôlés", PanelComptes), 0, 1);
  grille->addWidget(new QLabel("Non conformes", PanelComptes), 0, 2);
  const char* const ressources[] = {"Matières", "Professeurs", "Classes"};
  // One row per resource, two cells per row: cell 2 * i + j, so the "Non conformes" of Professeurs
  // (i = 1, j = 1) is cell 3. Rafraichir lists its text names in this same order and takes the odd
  // cells as the non-conforming counts.
  for (int i = 0; i < 3; ++i) {
    grille->addWidget(new QLabel(ressources[i], PanelComptes), i + 1, 0);
    for (int j = 0; j < 2; ++j) {
      auto* l = new QLabel(PanelComptes);
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      l->setMinimumWidth(70);
      l->setFrameShape(QFrame::Box);
      // Without this the label would not paint the Window colour of its palette, which Rafraichir
      // uses to flag a count.
      l->setAutoFillBackground(true);
      Comptes[static_cast<size_t>(2 * i + j)] = l;
      grille->addWidget(l, i + 1, j + 1);
    }
  }
  ADroite->addWidget(PanelComptes);
  // Step 7: where GEP is.
  PanelChoixGep = new QWidget(Client());
  auto* choix = new QVBoxLayout(PanelChoixGep);
  // The rank of a caption is cast to TypeChoixGep on a click and compared with ChoixGep in
  // Rafraichir, so these texts must follow the order of that enumeration.
  const char* const places[] = {"GEP est installé sur cette machine", "GEP est installé sur un autre disque",
                                "GEP est installé sur le réseau", "GEP n'est pas accessible depuis cette machine"};
  for (size_t i = 0; i < RadiosGep.size(); ++i) {
    RadiosGep[i] = new TNvSkinRadioButton(PanelChoixGep);
    RadiosGep[i]->SetCaption(places[i]);
    RadiosGep[i]->setMinimumSize(360, 20);
    RadiosGep[i]->OnClick = [this, i](QObject*) {
      FAssistant.SetChoixGep(static_cast<TypeChoixGep>(i));
      Rafraichir();
    };
    choix->addWidget(RadiosGep[i]);
  }
  ADroite->addWidget(PanelChoixGep);
  // Step 8: the destination folder.
  PanelDossier = new QWidget(Client());
  auto* dossier = new QHBoxLayout(PanelDossier);
  EditDossier = new QLineEdit(PanelDossier);
  EditDossier->setObjectName("EditDossier");
  BtnParcourir = new TNvbsSkinButton(PanelDossier);
  BtnParcourir->SetCaption("&Parcourir");
  BtnParcourir->setMinimumSize(90, 24);
  dossier->addWidget(EditDossier, 1);
  dossier->addWidget(BtnParcourir);
  ADroite->addWidget(PanelDossier);
  // A cancelled dialog gives an empty string, which the button's handler takes as no choice.
  ChoisirDossier = [this](const std::string& ADepart) {
    return QFileDialog::getExistingDirectory(this, QString(), QA(ADepart)).toStdString();
  };
  // Which of the machine's folder lists the panel in view edits: 2 for P8B, 3 for P8C, 1
  // otherwise. It is worked out at the time of the call, because the same field and button serve
  // the three panels.
  const auto liste = [this] {
    const TFenetre p = static_cast<TFenetre>(FAssistant.PanelAffiche());
    return p == TFenetre::P8B ? 2 : p == TFenetre::P8C ? 3 : 1;
  };
  BtnParcourir->OnClick = [this, liste](QObject*) {
    const std::string choisi = ChoisirDossier(FAssistant.DossierCourant());
    if (choisi.empty()) return;
    FAssistant.SetDossierListe(liste(), choisi);
    Rafraichir();
  };
  // editingFinished comes on Return or when the field loses the focus, not at each key, so the
  // machine receives a whole path.
  QObject::connect(EditDossier, &QLineEdit::editingFinished, this,
                   [this, liste] { FAssistant.SetDossierListe(liste(), EditDossier->text().toStdString()); });
  // Step 6: the modified names.
  Button5 = new TNvbsSkinButton(Client());
  Button5->setObjectName("Button5");
  Button5->setMinimumSize(220, 24);
  Button5->OnClick = [this](QObject*) { Cliquer([this] { FAssistant.Button5Click(); }); };
  ADroite->addWidget(Button5, 0, Qt::AlignLeft);
  GridModifie = new QTableWidget(Client());
  GridModifie->setObjectName("GridModifie");
  GridModifie->setColumnCount(2);
  GridModifie->setColumnWidth(0, 220);
  GridModifie->setColumnWidth(1, 220);
  GridModifie->verticalHeader()->hide();
  GridModifie->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ADroite->addWidget(GridModifie, 1);
  BoutonModifieOui = new TNvSkinCheckBox(Client());
  BoutonModifieOui->SetCaption("Renommer les groupes de la base avec les noms envoyés");
  BoutonModifieOui->setMinimumSize(380, 20);
  // The new state goes straight to the machine; the next Rafraichir reads it back from there.
  BoutonModifieOui->OnClick = [this](QObject*) { FAssistant.SetModifieOui(BoutonModifieOui->Checked()); };
  ADroite->addWidget(BoutonModifieOui);
}

void TFicheEtapeGep::showEvent(QShowEvent* AEvent) {
  TNvSkinFormArrondie::showEvent(AEvent);
  // Qt sends a show event each time the window is shown again, and the assistant must start once.
  // FormShow is also skipped when the machine already has a panel in view, so that its progress is
  // kept.
  if (!FPremierAffichage) return;
  FPremierAffichage = false;
  if (FAssistant.PanelAffiche() < 0) FAssistant.FormShow();
  Rafraichir();
}

// The redraw follows the action because a click can change the panel, the buttons or close the
// machine. If the action throws, the redraw is skipped.
void TFicheEtapeGep::Cliquer(const std::function<void()>& AAction) {
  AAction();
  Rafraichir();
}

// Copies the machine's whole state into the controls, whatever changed. It can be called at any
// moment, including from the constructor when PanelAffiche may still be negative; a null page then
// gives an empty title.
void TFicheEtapeGep::Rafraichir() {
  const TFenetre panneau = static_cast<TFenetre>(FAssistant.PanelAffiche());
  const TypePageEtape* page = FAssistant.Page(FAssistant.PanelAffiche());
  LabelTitre->setText(page ? QA(page->Titre) : QString());
  QString textes;
  for (const std::string& nom : TextesDuPanneau(FAssistant, panneau)) {
    const std::string t = FAssistant.Texte(nom);
    // Empty texts are skipped so that they leave no gap; the blank line after the last one is
    // removed by trimmed().
    if (!t.empty()) textes += QA(t) + "\n\n";
  }
  LabelTextes->setText(textes.trimmed());
  const char* jauge = JaugeDuPanneau(panneau);
  Jauge->setVisible(jauge != nullptr);
  if (jauge) Jauge->setValue(static_cast<int>(FAssistant.Jauge(jauge)));
  // P4A and P4B share the grid of counts. P4B reads the same names with a "1" added, for instance
  // "EditMatNonConf1" instead of "EditMatNonConf".
  const bool resultat = panneau == TFenetre::P4B;
  PanelComptes->setVisible(panneau == TFenetre::P4A || resultat);
  const char* const comptes[] = {"NbMatNonConf",   "EditMatNonConf", "NbProNonConf",
                                 "EditProNonConf", "NbClaNonConf",   "EditClaNonConf"};
  for (size_t i = 0; i < Comptes.size(); ++i) {
    const std::string nom = std::string(comptes[i]) + (resultat ? "1" : "");
    const std::string t = FAssistant.Texte(nom);
    Comptes[i]->setText(QA(t));
    QPalette p = Comptes[i]->palette();
    // Only the odd cells, the non-conforming counts, can be coloured: "3" in cell 1 is flagged,
    // while "0", an empty text or any value in cell 0 stays white.
    const bool alerte = i % 2 == 1 && !t.empty() && t != "0";
    p.setColor(QPalette::Window, alerte ? QColor(QRgb(0xFF6633)) : QColor(Qt::white));
    Comptes[i]->setPalette(p);
  }
  PanelChoixGep->setVisible(panneau == TFenetre::P7A);
  for (size_t i = 0; i < RadiosGep.size(); ++i)
    RadiosGep[i]->SetChecked(static_cast<size_t>(FAssistant.ChoixGep()) == i);
  PanelDossier->setVisible(panneau == TFenetre::P8A || panneau == TFenetre::P8B || panneau == TFenetre::P8C);
  // Setting the text from code does not emit editingFinished, so this does not write back to the
  // machine.
  EditDossier->setText(QA(FAssistant.DossierCourant()));
  Button5->setVisible(panneau == TFenetre::P6B);
  Button5->SetCaption(FAssistant.Texte("Button5"));
  GridModifie->setVisible(panneau == TFenetre::P6C);
  if (panneau == TFenetre::P6C) {
    const auto entetes = FAssistant.EntetesGrille();
    GridModifie->setHorizontalHeaderLabels({QA(entetes.first), QA(entetes.second)});
    const auto& noms = FAssistant.GroupesOuSallesModifies();
    // Changing the row count drops the surplus rows, and setItem makes the table the owner of the
    // new item and deletes the one it replaces, so repeated refreshes do not pile up items.
    GridModifie->setRowCount(static_cast<int>(noms.size()));
    for (size_t r = 0; r < noms.size(); ++r) {
      GridModifie->setItem(static_cast<int>(r), 0, new QTableWidgetItem(QA(noms[r].first)));
      GridModifie->setItem(static_cast<int>(r), 1, new QTableWidgetItem(QA(noms[r].second)));
    }
  }
  BoutonModifieOui->setVisible(panneau == TFenetre::P6C && FAssistant.Visible("BoutonModifieOui"));
  BoutonModifieOui->SetChecked(FAssistant.ModifieOui());
  DessinerBoutonsEtape(FAssistant, findChild<QHBoxLayout*>("Boutons"), BtnSuivant, BtnRetour, Fermer);
  PanelPrincipal->update();
  // The constructor also comes through here, before the window is shown; the visibility test keeps
  // done() for a window that is on screen, where it ends exec().
  if (FAssistant.Ferme() && isVisible()) done(QDialog::Rejected);
}

// The window lives on the stack of the callback and exec() holds it there until it closes, so the
// machine it refers to must last as long as the callback. The operator's view is declared outside
// and outlives the whole call.
void LancerAssistantGEPFenetre(TypeModeImportExport AMode, QWidget* AParent) {
  TVueTransfertGEPOperateur operateur;
  LancerAssistantGEP(AMode, operateur, [AParent](TEtapeGep& AAssistant) {
    TFicheEtapeGep fiche(AAssistant, AParent);
    fiche.exec();
  });
}

}  // namespace nv
