/*
 * Shows the GEP data found in a folder, one line per kind of data with its files, and loads or
 * builds from the lines the operator keeps ticked. The model (FModele) holds the lines, the ticks
 * and the state of the button and labels; the window passes it each folder change or click, then
 * copies its state back with MettreAJour. The questions and forms the model needs are callbacks
 * set by the constructor. LancerFicheBasesGEP first puts the model in one of its three modes, then
 * applies its captions, gives it a folder and runs the window. The window ends with 1 after a
 * successful load and 2 when the operator gives up.
 */
#include "ui/server/fiche_base_gep.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "core/textes_traduits.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/parcours_articles.h"
#include "model/timetable/base_xi_zyv.h"
#include "ui/controls/dialogs/boite_dialogue.h"
#include "ui/controls/dialogs/messages.h"
#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/skinned/nv_bs_shell.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/utilitaires_affichage.h"
#include "ui/server/commandes_fusion.h"
#include "ui/server/fiche_saisie_etablissement.h"

namespace nv {

namespace {

QString QBaseGEP(const std::string& ATexte) { return QString::fromStdString(ATexte); }

// A TColor holds blue in its high byte and red in its low one, the reverse of QRgb, so 0x0000FF is
// red. CouleurQt converts it before painting.
constexpr TColor CouleurRougeGEP = 0x0000FF;
constexpr TColor CouleurGriseGEP = 0x808080;
constexpr TColor CouleurNoireGEP = 0;

// Unfolded, or with a single file, the names are listed one per line, each after the first with a
// "+". Folded, a count replaces them: three files of which one is missing give "3", its word, then
// "1" and the word for missing files. An empty list gives a count of 0 when folded and an empty
// text when unfolded.
std::string TexteFichiers(const std::vector<TLigneFicheBasesGEP::TFichier>& AFichiers, bool ADeploye) {
  std::string texte;
  if (ADeploye || AFichiers.size() == 1) {
    for (size_t i = 0; i < AFichiers.size(); ++i) texte += (i ? "\n+" : "") + AFichiers[i].Texte;
    return texte;
  }
  size_t manquants = 0;
  // Manquant counts as 1 when true and 0 when false.
  for (const auto& f : AFichiers) manquants += f.Manquant;
  texte = std::to_string(AFichiers.size()) + " " + TexteTraduit("FicBaseGEP1Fichier");
  if (manquants) texte += " " + std::to_string(manquants) + " " + TexteTraduit("FicBaseGEP1FichierManquants");
  return texte;
}

}  // namespace

// The callbacks set below capture this window, which owns the model through FModele, so they must
// not be copied to anything that outlives it.
TFicheBasesGEP1::TFicheBasesGEP1(bool AQuatreColonnes, TModeleFicheBasesGEP::TypeTraitement ATraitement,
                                 QWidget* AOwner)
    : TNvSkinFormArrondie(AOwner),
      FModele(std::make_unique<TModeleFicheBasesGEP>(std::move(ATraitement))),
      FQuatreColonnes(AQuatreColonnes) {
  setObjectName("FicheBasesGEP1");
  SetCaption("Importation de données depuis GEP");
  FModele->Message = [this](const std::string& ATexte) {
    AfficherMessageSkinne(true, ATexte, std::string(), TZyVMsgDlgType::MDTAlerte, {TZyVMsgDlgBtn::MDBOK}, this);
  };
  // A build's grid: the grid form of a new base, as a conversion shows it.
  FModele->ChoisirGrille = [](TModeleParametresGrille& AModele) {
    TDialoguesFusionFenetres fusion;
    return fusion.ChoisirGrille(AModele);
  };
  // Opens the form on an establishment already in the base. With no current base it answers false,
  // the same as a form the operator declined.
  FModele->SaisirEtablissement = [this](uint32_t AEtablissementBase) {
    TBaseXiZYV* base = BaseZyvCourante();
    if (!base) return false;
    TFicheSaisieEtablissement fiche(*base, AEtablissementBase, this);
    fiche.SetCaption("Deuxième établissement");
    return fiche.exec() == QDialog::Accepted;
  };
  // The same form opened with 0 instead of an existing establishment. The three results are
  // written only on acceptance and are read from the form before it is destroyed; otherwise the
  // caller's values stay untouched.
  FModele->SaisirNouvelEtablissement = [this](std::string& ARNE, std::string& ANom, uint32_t& AGenre) {
    TBaseXiZYV* base = BaseZyvCourante();
    if (!base) return false;
    TFicheSaisieEtablissement fiche(*base, 0, this);
    fiche.SetCaption("Deuxième établissement");
    if (fiche.exec() != QDialog::Accepted) return false;
    ARNE = fiche.Vue.NumeroRNE();
    ANom = fiche.Vue.Nom();
    AGenre = fiche.Vue.NumeroGenreEtablissement();
    return true;
  };
  // Only the Yes button counts as agreement; any other way out of the box is a no.
  FModele->Question = [this](const std::string& ATexte) {
    return AfficherMessageSkinne(true, ATexte, std::string(), TZyVMsgDlgType::MDTConfirmation,
                                 {TZyVMsgDlgBtn::MDBYes, TZyVMsgDlgBtn::MDBNo}, this) == mrYes;
  };
  auto* disposition = new QVBoxLayout(Client());
  LabelTitre = new QLabel(QBaseGEP(TexteTraduit("FicBaseGEP1Titre")), Client());
  LabelTitre->setObjectName("LabelTitre");
  disposition->addWidget(LabelTitre);
  auto* milieu = new QHBoxLayout;
  auto* gauche = new QVBoxLayout;
  LabelTitreShell = new QLabel(QBaseGEP("Localisation des fichiers GEP"), Client());
  LabelTitreShell->setObjectName("LabelTitreShell");
  gauche->addWidget(LabelTitreShell);
  ShellTreeView1 = new TNvbsSkinDirTreeView(Client());
  ShellTreeView1->setObjectName("ShellTreeView1");
  ShellTreeView1->setMinimumWidth(220);
  gauche->addWidget(ShellTreeView1);
  milieu->addLayout(gauche);
  // CreerListe creates ListFichiers, so it must run before the list is put in the layout. The
  // width it returns also sizes the window below.
  const int32_t largeur = CreerListe();
  milieu->addWidget(ListFichiers, 1);
  disposition->addLayout(milieu, 1);
  auto* bas = new QHBoxLayout;
  LabelBaseTrouvee = new QLabel(QBaseGEP(TexteTraduit("FicBaseGep1BaseTrouveeComplete")), Client());
  LabelBaseTrouvee->setObjectName("LabelBaseTrouvee");
  LabelBaseTrouvee->setStyleSheet("color: #5f7f9f;");
  LabelBasePartielle = new QLabel(QBaseGEP(TexteTraduit("FicBaseGep1BaseTrouveeIncomplete")), Client());
  LabelBasePartielle->setObjectName("LabelBasePartielle");
  LabelBasePartielle->setStyleSheet("color: red;");
  bas->addWidget(LabelBaseTrouvee);
  bas->addWidget(LabelBasePartielle);
  bas->addStretch();
  BtnAnnuler = new TNvbsSkinButton(Client());
  BtnAnnuler->setObjectName("BtnAnnuler");
  BtnAnnuler->SetCaption(TexteTraduit("FicBaseGep1Annuler"));
  BtnAnnuler->OnClick = [this](QObject*) { done(2); };
  BoutonCharger = new TNvbsSkinButton(Client());
  BoutonCharger->setObjectName("BoutonCharger");
  BoutonCharger->OnClick = [this](QObject*) { BoutonChargerClick(); };
  bas->addWidget(BtnAnnuler);
  bas->addWidget(BoutonCharger);
  disposition->addLayout(bas);
  // currentChanged covers the mouse, the keyboard and a selection made from code alike, so each
  // move in the tree reads the new folder.
  QObject::connect(ShellTreeView1->selectionModel(), &QItemSelectionModel::currentChanged, this,
                   [this](const QModelIndex& AIndex) {
                     ChangerRepertoire(ShellTreeView1->Modele()->filePath(AIndex).toStdString());
                   });
  SetClientWidth(largeur + 280);
  SetClientHeight(425);
  MettreAJour();
}

// Defines the columns and returns their total width, one extra pixel each: 25 + 130 + 240 + 220 +
// 4 = 619 with four columns, 40 + 180 + 400 + 3 = 623 with three. The constructor adds 280 for the
// folder tree and the margins.
int32_t TFicheBasesGEP1::CreerListe() {
  ListFichiers = new TNvSkinListe(Client());
  ListFichiers->setObjectName("ListFichiers");
  ListFichiers->SetNombreTris(0);
  TModeleListe& modele = ListFichiers->Liste().Modele();
  modele.SetFixedCols(0);
  // Row 0 is the header, so row r of the list shows line r - 1 of the model; the handlers below
  // rely on this shift.
  modele.SetFixedRows(1);
  struct TColonne {
    const char* Nom;
    int32_t Largeur;
    int32_t Largeur3;
  };
  // The second width is for the three-column layout, where the loop stops before the last entry;
  // its 0 is not used.
  const TColonne colonnes[] = {{"FicBaseGep1FichierGep", 25, 40},
                               {"FicBaseGep1FichierDonnee", 130, 180},
                               {"Principaux", 240, 400},
                               {"Complementaires", 220, 0}};
  int32_t largeur = 0;
  for (int32_t c = 0; c < (FQuatreColonnes ? 4 : 3); ++c) {
    const int32_t l = FQuatreColonnes ? colonnes[c].Largeur : colonnes[c].Largeur3;
    largeur += l + 1;
    // The handlers outlive this loop, so they keep the column rank by value.
    auto titre = [this, c](QObject*, int32_t, int32_t, QRect& ARect, TListZyVDrawState) {
      QPainter* canvas = ListFichiers->Liste().Canvas();
      if (!canvas) return;
      QFont gras = canvas->font();
      gras.setBold(true);
      canvas->setFont(gras);
      DessinerTexteAvecMarges(*canvas, ARect, 2, 2, TexteCellule(c, 0), DT_CENTER);
    };
    auto cellule = [this, c](QObject*, int32_t, int32_t ARow, QRect& ARect, TListZyVDrawState) {
      QPainter* canvas = ListFichiers->Liste().Canvas();
      const auto& lignes = FModele->Lignes();
      // The rows can be drawn before the list has caught up with the model, so a row without a
      // line is skipped instead of read out of range.
      if (!canvas || ARow < 1 || static_cast<size_t>(ARow) > lignes.size()) return;
      const TLigneFicheBasesGEP& ligne = lignes[static_cast<size_t>(ARow - 1)];
      // The last matching rule wins. A missing item makes its cell red, but an unticked line is
      // grey from column 1 on, even where something is missing; the tick of a kept line is green.
      TColor couleur = CouleurNoireGEP;
      if (c == 1 && ligne.Manquante) couleur = CouleurRougeGEP;
      if (c >= 2) {
        for (const auto& f : c == 2 ? ligne.Principaux : ligne.Complementaires)
          if (f.Manquant) couleur = CouleurRougeGEP;
      }
      if (!ligne.Selectionnee && c >= 1) couleur = CouleurGriseGEP;
      if (c == 0 && ligne.Selectionnee) couleur = 0x008000;
      canvas->setPen(CouleurQt(couleur));
      DessinerTexteAvecMarges(*canvas, ARect, 2, 2, TexteCellule(c, ARow), c == 0 ? DT_CENTER : DT_LEFT);
    };
    auto edition = [this, c](TZyVStringList*, int32_t, int32_t ARow, TypeToucheDeValidation&, bool& AContinuer) {
      // Refusing to continue keeps the list from opening an editor: the click serves to tick or
      // unfold the line.
      AContinuer = false;
      CliquerCellule(c, ARow);
    };
    ListFichiers->DefinirColonne(colonnes[c].Nom, l, titre, nullptr, cellule, edition);
  }
  ListFichiers->setMinimumSize(largeur + 20, 12 * 20);
  return largeur;
}

TFicheBasesGEP1::~TFicheBasesGEP1() = default;

// Must come after the model has been put in its mode, since that is where its captions are read
// from. An empty one keeps the text set by the constructor.
void TFicheBasesGEP1::AppliquerEntree() {
  if (!FModele->CaptionFenetre.empty()) SetCaption(FModele->CaptionFenetre);
  if (!FModele->CaptionBouton.empty()) BoutonCharger->SetCaption(FModele->CaptionBouton);
  if (!FModele->TitreShell.empty()) LabelTitreShell->setText(QBaseGEP(FModele->TitreShell));
}

void TFicheBasesGEP1::ChangerRepertoire(const std::string& ADossier) {
  FModele->ChangerRepertoire(ADossier);
  // In a mode with OptionsImportGEP set, the title gives way to the folder being read.
  if (FModele->OptionsImportGEP) LabelTitre->setText(QBaseGEP(ADossier));
  MettreAJour();
}

void TFicheBasesGEP1::MettreAJour() {
  const auto& lignes = FModele->Lignes();
  TModeleListe& modele = ListFichiers->Liste().Modele();
  // The row count comes first, header included, because the heights are then set on rows that must
  // exist. A line's height comes from the model, which changes it as the line is unfolded.
  modele.SetRowCount(static_cast<int32_t>(lignes.size()) + 1);
  for (size_t i = 0; i < lignes.size(); ++i) modele.SetRowHeights(static_cast<int32_t>(i + 1), lignes[i].Hauteur);
  const TEtatFicheBasesGEP& etat = FModele->Etat();
  // One text serves both labels: it goes to LabelBaseTrouvee when that one is visible, otherwise
  // to LabelBasePartielle, even if hidden.
  LabelBaseTrouvee->setVisible(etat.LabelBaseTrouveeVisible);
  LabelBasePartielle->setVisible(etat.LabelBasePartielleVisible);
  (etat.LabelBaseTrouveeVisible ? LabelBaseTrouvee : LabelBasePartielle)->setText(QBaseGEP(etat.TexteLabel));
  BoutonCharger->setEnabled(etat.BoutonChargerActif);
  // The cells are drawn straight from the model, so the list must be repainted even when its row
  // count has not changed.
  ListFichiers->Invalidate();
}

void TFicheBasesGEP1::CliquerCellule(int32_t AColonne, int32_t ALigne) {
  if (ALigne < 1) return;
  const auto ligne = static_cast<size_t>(ALigne - 1);
  if (AColonne == 0) FModele->BasculerSelection(ligne);
  if (AColonne >= 2) FModele->BasculerDeploiement(ligne);
  MettreAJour();
}

std::string TFicheBasesGEP1::TexteCellule(int32_t AColonne, int32_t ALigne) const {
  const std::string nom = ChaineImportExport(0);
  if (ALigne == 0) {
    switch (AColonne) {
      case 0: return TexteTraduit("FicBaseGep1FichierGep");
      case 1: return TexteTraduit("FicBaseGep1FichierDonnee");
      case 2: return TexteTraduit("FicBaseGep1Fichiers") + " " + nom + " " + TexteTraduit("FicBaseGep1Principaux");
      default:
        return TexteTraduit("FicBaseGep1Fichiers") + " " + nom + " " + TexteTraduit("FicBaseGep1Complementaires");
    }
  }
  const auto& lignes = FModele->Lignes();
  if (static_cast<size_t>(ALigne) > lignes.size()) return {};
  const TLigneFicheBasesGEP& ligne = lignes[static_cast<size_t>(ALigne - 1)];
  const auto& fichiers = AColonne == 2 ? ligne.Principaux : ligne.Complementaires;
  switch (AColonne) {
    case 0: return ligne.Selectionnee ? "\u2714" : "";
    case 1: return ligne.Donnee;
    default: {
      std::string texte = TexteFichiers(fichiers, ligne.Deployee);
      // The arrow appears only when folding changes something: a single file is shown by name in
      // both states. It points up on an unfolded line and down on a folded one.
      if (fichiers.size() > 1) texte = (ligne.Deployee ? "\u25B2 " : "\u25BC ") + texte;
      return texte;
    }
  }
}

void TFicheBasesGEP1::BoutonChargerClick() {
  std::string message;
  // The message also serves as the reason for a failure: it is compared below with the two
  // cancellation texts, which close the window or leave it open without a report.
  const bool fait = FModele->Charger(message);
  // The operator who declined the transfer or a base's grid closes the window with it; a forecast's grid
  // declined leaves it open.
  if (!fait && message == MsgConstructionGEPAnnulee && FModele->OptionsImportGEP == ModeGEPConstruireBase) return;
  if (!fait && (message == MsgTransfertGEPAnnule || message == MsgConstructionGEPAnnulee)) return done(2);
  std::string bilan;
  for (const std::string& l : FModele->LignesBilan()) bilan += l + "\n";
  // On success the message is left out and only the report lines are shown. After a failure it
  // comes last, and the window stays open for another try.
  if (!fait && !message.empty()) bilan += message;
  if (!bilan.empty())
    AfficherMessageSkinne(true, bilan, windowTitle().toStdString(),
                          fait ? TZyVMsgDlgType::MDTInformation : TZyVMsgDlgType::MDTAlerte, {TZyVMsgDlgBtn::MDBOK},
                          this);
  if (fait) done(1);
}

void LancerFicheBasesGEP(int32_t AChoix, TypeModeImportExport AMode, QWidget* AParent) {
  TFicheBasesGEP1 fiche(true, {}, AParent);
  TModeleFicheBasesGEP& modele = fiche.Modele();
  // -1 builds a forecast, -2 imports a second base, and any other value is passed on as the choice
  // to load, with the mode. When the model answers false the window is not shown at all.
  const bool montrer = AChoix == -1   ? modele.ChoisirEtConstruirePrevisionnel()
                       : AChoix == -2 ? modele.ImporterDeuxiemeBaseGEP()
                                      : modele.ChoisirEtChargerBase(AChoix, AMode);
  if (!montrer) return;
  fiche.AppliquerEntree();
  const std::string dossier = TModeleFicheBasesGEP::RepertoireInitial();
  fiche.ShellTreeView1->setCurrentIndex(fiche.ShellTreeView1->Modele()->index(QBaseGEP(dossier)));
  // The tree emits nothing when its current index does not change, for example if the folder is
  // not found in it; the direct call makes sure the folder is read before the window opens.
  fiche.ChangerRepertoire(dossier);
  fiche.exec();
}

}  // namespace nv
