/*
 * Builds a seven-column list from a constant table of columns, where the entry's name decides the
 * titles, the cell text and what editing a cell does. The list has two title rows while the table
 * is addressed from 1, so display row 2 is table row 1. A class choice goes from ChoisirClasse
 * through AppliquerChoixClasse into FTable, a name toggle goes there directly, and Recompter fits
 * the list to the table after a choice. CommitModifications is called from BtnValiderClick alone,
 * so until then the choices stay in FTable.
 */
#include "ui/server/fiche_correspondance_classe.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "core/textes_traduits.h"
#include "engine/domain/table_selection.h"
#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/utilitaires_affichage.h"
#include "ui/server/editer_et_selectionner.h"
#include "ui/server/fiche_selection.h"

namespace nv {

namespace {

// Nom is more than a label: the callbacks test it, whole or by fragment, and FTable->TexteCellule
// receives it to find the cell's text. Renaming a column therefore means changing those tests too.
struct TColonneCorrespondance {
  const char* Nom;
  int32_t Largeur;
  bool ADroite;
  bool Gep;
};

// The order here is the display order from left to right. The widths add up to 620 pixels, and 627
// with the one extra pixel counted per column.
constexpr TColonneCorrespondance ColonnesCorrespondance[] = {
    {"ColNomGEP", 130, false, true},     {"ColEffectifGEP", 30, true, true},  {"ColNiveauGEP", 80, false, true},
    {"ColNomZyV", 170, false, false},    {"ColEffectifZyV", 30, true, false}, {"ColNiveauZyV", 80, false, false},
    {"ColNomChoisi", 100, false, false},
};
// 15790320 is 0xF0F0F0, a light grey whose three channels are equal.
constexpr TColor CouleurLignesPaires = 15790320;

QString QFiche(const std::string& ATexte) { return QString::fromStdString(ATexte); }

}  // namespace

TFicheCorrespondanceClasse::TFicheCorrespondanceClasse(TBaseXiZYV& ABase, QWidget* AOwner)
    : TNvSkinFormArrondie(AOwner), FBase(ABase), FTable(std::make_unique<TTableAff_CorrespondanceClasse>(ABase)) {
  setObjectName("FicheCorrespondanceClasse");
  SetCaption(TexteCleEdition("FicCorrespondanceClasseTitre"));
  auto* disposition = new QVBoxLayout(Client());
  auto* entete = new QLabel(QFiche(TexteCleEdition("FicCorrespondanceClasseEntete")), Client());
  entete->setObjectName("Entete");
  disposition->addWidget(entete);
  auto* memo = new QLabel(Client());
  memo->setObjectName("MemoInfos");
  memo->setWordWrap(true);
  memo->setText(QFiche(TexteCleEdition("FicCorrespondanceClasseInfo1") + "\n" +
                       TexteCleEdition("FicCorrespondanceClasseInfo2") + "\n" +
                       TexteCleEdition("FicCorrespondanceClasseInfo3")));
  disposition->addWidget(memo);
  ListeClasses = new TNvSkinListe(Client());
  ListeClasses->setObjectName("ListeClasses");
  ListeClasses->SetNombreTris(0);
  TModeleListe& modele = ListeClasses->Liste().Modele();
  modele.SetFixedCols(0);
  modele.SetFixedRows(2);
  int32_t largeur = 0;
  for (const TColonneCorrespondance& c : ColonnesCorrespondance) {
    largeur += c.Largeur + 1;
    // The column entry is captured by value, since the callback runs long after the loop has
    // ended. The Nom pointer inside it stays valid because it points to a string literal.
    auto titre = [this, c](QObject*, int32_t, int32_t ARow, QRect& ARect, TListZyVDrawState) {
      QPainter* canvas = ListeClasses->Liste().Canvas();
      if (!canvas) return;
      const std::string nom = c.Nom;
      std::string texte;
      // The first title row names the group and the second the column. "ColNomChoisi" also
      // contains "Nom", so it needs its own test inside that branch. For example "ColEffectifZyV"
      // gives the short class title on row 0 and the "Eff" title on row 1.
      if (ARow == 0)
        texte = TexteCleEdition(c.Gep                   ? "FicCorrespondanceClasseClassesGEP"
                                : nom == "ColNomChoisi" ? "FicCorrespondanceClasseNomUtilise"
                                                        : "FicCorrespondanceClasseClassesZYVCourt");
      else
        texte = TexteCleEdition(
            nom.find("Nom") != std::string::npos
                ? (nom == "ColNomChoisi" ? "FicCorrespondanceClasseNomUtilise2" : "FicCorrespondanceClasseNom")
            : nom.find("Effectif") != std::string::npos ? "FicCorrespondanceClasseEff"
                                                        : "FicCorrespondanceClasseNiveau");
      DessinerTexteAvecMarges(*canvas, ARect, 2, 2, texte, DT_CENTER);
    };
    auto cellule = [this, c](QObject*, int32_t, int32_t ARow, QRect& ARect, TListZyVDrawState) {
      QPainter* canvas = ListeClasses->Liste().Canvas();
      // With two title rows, display row 2 becomes table row 1. GetLigne's null result ends the
      // drawing of a row the table does not hold.
      const uint32_t ligne = static_cast<uint32_t>(ARow - 1);
      const TypeCorrespondanceClasse* l = FTable->GetLigne(ligne);
      if (!canvas || !l) return;
      const bool paire = ligne % 2 == 0;
      const bool nonCorrespondance = l->Correspondance != TypeCorrespondance::CORR_Correspondance;
      // On even table rows the brush is set for the three Gep columns whatever the state of the
      // row, and for the kept name only while the division has no matched class. The three ZyV
      // columns are left out.
      if (paire && (c.Gep || (std::string(c.Nom) == "ColNomChoisi" && nonCorrespondance)))
        canvas->setBrush(CouleurQt(CouleurLignesPaires));
      DessinerTexteAvecMarges(*canvas, ARect, 2, 2, FTable->TexteCellule(ligne, c.Nom), c.ADroite ? DT_RIGHT : DT_LEFT);
    };
    auto edition = [this, c](TZyVStringList*, int32_t, int32_t ARow, TypeToucheDeValidation&, bool& AContinuer) {
      // Clearing AContinuer comes first, so it holds for all seven columns, including the five
      // that have no action of their own.
      AContinuer = false;
      const auto ligne = static_cast<uint32_t>(ARow - 1);
      if (std::string(c.Nom) == "ColNomZyV") ChoisirClasse(ligne);
      if (std::string(c.Nom) == "ColNomChoisi") {
        FTable->ToggleFlagNomUtilise(ligne);
        ListeClasses->Invalidate();
      }
    };
    ListeClasses->DefinirColonne(c.Nom, c.Largeur, titre, nullptr, cellule, edition);
  }
  ListeClasses->setMinimumSize(largeur + 20, 10 * 20);
  disposition->addWidget(ListeClasses);
  auto* boutons = new QHBoxLayout;
  BtnValider = new TNvbsSkinButton(Client());
  BtnValider->setObjectName("BtnValider");
  BtnValider->SetCaption(TexteCleEdition("FicCorrespondanceClasseValider"));
  BtnValider->OnClick = [this](QObject*) { BtnValiderClick(); };
  BtnAnnuler = new TNvbsSkinButton(Client());
  BtnAnnuler->setObjectName("BtnAnnuler");
  BtnAnnuler->SetCaption("Annuler");
  // The result 2 differs from both QDialog::Accepted (1) and QDialog::Rejected (0), so a caller
  // should compare with 1 to detect validation.
  BtnAnnuler->OnClick = [this](QObject*) { done(2); };
  boutons->addStretch();
  boutons->addWidget(BtnValider);
  boutons->addWidget(BtnAnnuler);
  disposition->addLayout(boutons);
  // The row count is set once the list and its columns exist. The width that follows is 627 + 40 =
  // 667 pixels, and the height comes from the finished layout.
  Recompter();
  SetClientWidth(largeur + 40);
  SetClientHeight(disposition->sizeHint().height() + 20);
}

TFicheCorrespondanceClasse::~TFicheCorrespondanceClasse() = default;

void TFicheCorrespondanceClasse::Recompter() {
  // The 2 added are the title rows: a table of 5 divisions gives 7 display rows, an empty one only
  // the titles.
  ListeClasses->Liste().Modele().SetRowCount(static_cast<int32_t>(FTable->NombreLignes()) + 2);
  ListeClasses->Invalidate();
}

void TFicheCorrespondanceClasse::AppliquerChoixClasse(uint32_t ALigne, const TModeCorrespondance& AMode,
                                                      std::optional<uint32_t> AClasse) {
  const TypeCorrespondanceClasse* l = FTable->GetLigne(ALigne);
  if (!l) return;
  // The division number is copied before the table is modified, so the row pointer is not read
  // again after SetCorrespondance.
  const uint32_t division = l->NumeroClasseGEP;
  switch (AMode.Choix) {
    case TModeCorrespondance::Action::Creer:
      FTable->SetCorrespondance(division, 0, TypeNomUtilise::NomZYV, TypeCorrespondance::CORR_Creation);
      break;
    case TModeCorrespondance::Action::Ignorer:
      FTable->SetCorrespondance(division, 0, TypeNomUtilise::NomZYV, TypeCorrespondance::CORR_Ignorer);
      break;
    case TModeCorrespondance::Action::Correspondance:
      // A match without a class changes no correspondence, yet the filter below is still stored
      // and the list refreshed.
      if (!AClasse) break;
      FTable->SetLigneSelection(ALigne);
      FTable->SetCorrespondance(division, *AClasse, AMode.NomGEP ? TypeNomUtilise::NomGEP : TypeNomUtilise::NomZYV,
                                TypeCorrespondance::CORR_Correspondance);
      break;
  }
  FClassesZYVSansCorrespondances = AMode.SansCorrespondance;
  Recompter();
}

void TFicheCorrespondanceClasse::ChoisirClasse(uint32_t ALigne) {
  TFicheSelection* selection = FicheSelection();
  // The row is checked before the shared selection form is prepared, so an unknown row opens
  // nothing.
  if (!selection || !FTable->GetLigne(ALigne)) return;
  TPanneauxCorrespondance panneaux(*selection);
  panneaux.Preparer(FBase, FTable->ClassesEnCorrespondance(), FClassesZYVSansCorrespondances);
  selection->SetCaption(TexteCleEdition("FicCorrespondanceClasseClassesZYV"));
  selection->BoutonAnnuler->SetCaption(TexteCleEdition("FicSelecBtnAnnuler"));
  const TypeResultatModal resultat = selection->Afficher({}, ContexteSelection().NombreLignesAffichees());
  std::optional<uint32_t> classe;
  // A class is taken only when exactly one line is selected. AllerALigne has to succeed first,
  // because ArticleCourant then reads the article it moved to.
  if (selection->ListeSelection->NombreLignesSelectionnees() == 1 &&
      ContexteSelection().AllerALigne(selection->ListeSelection->GetLigneSelectionnee(1)))
    classe = ContexteSelection().Table().ArticleCourant().NumeroPointeur;
  if (resultat == TypeResultatModal::mrOk) AppliquerChoixClasse(ALigne, panneaux.Mode, classe);
  // The filter is kept whatever way the chooser was closed, so it opens next time as the operator
  // left it. On OK AppliquerChoixClasse has already stored the same value.
  FClassesZYVSansCorrespondances = panneaux.Mode.SansCorrespondance;
  Recompter();
}

void TFicheCorrespondanceClasse::BtnValiderClick() {
  FTable->CommitModifications();
  done(1);
}

}  // namespace nv
