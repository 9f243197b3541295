/*
 * Runs a modal editor over a reference list, with the grid on one side and a widget-free model on
 * the other. EditerListe fills the model, lets the caller's procedure define the columns, turns
 * these into grid columns, sizes the window and waits for the operator. While it is open, grid
 * events go to the model, and the model's SurActualisation brings its changes back by laying out
 * and repainting the grid. The model numbers its lines from 1 and keeps 0 for the creation line,
 * whereas the grid counts its fixed rows first, so row numbers are converted at the border between
 * the two.
 */
#include "ui/server/fiche_liste_edition.h"

#include <QLabel>

#include "app/graphiques.h"
#include "engine/domain/etablissements.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/services/appels_services.h"
#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/entry/saisies.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/skinned/nv_check_box.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/utilitaires_affichage.h"
#include "ui/server/editer_et_selectionner.h"
#include "ui/server/fiche_selection.h"

namespace nv {

namespace {

QString Q(const std::string& ATexte) { return QString::fromStdString(ATexte); }

constexpr int32_t LargeurBoutonEdition = 80;
constexpr int32_t HauteurBoutonEdition = 24;

// Gives a reference in both cases, so callers need no null test: the base given, or the current
// one.
TBaseXiZYV& BaseDeFiche(TBaseXiZYV* ABase) { return ABase ? *ABase : BaseXiZYVCourante(); }

}  // namespace

// Only the empty controls and their wiring are made here. The grid has no column until
// DefinirColonnesListe runs, and the buttons get their place and final captions in
// RetaillerFenetreEdition.
TFicheListeEdition::TFicheListeEdition(QWidget* AOwner) : TNvSkinFormArrondie(AOwner) {
  setObjectName("FicheListeEdition");
  SetCaption("Edition ");
  PanelListeEdition = new QWidget(Client());
  PanelListeEdition->setObjectName("PanelListeEdition");
  PanelHaut = new QWidget(PanelListeEdition);
  PanelHaut->setObjectName("PanelHaut");
  PanelHaut->hide();
  ListeEdition = new TNvSkinListe(PanelListeEdition);
  ListeEdition->setObjectName("ListeEdition");
  ListeEdition->SetNombreTris(0);
  ListeEdition->Liste().Modele().SetDefaultRowHeight(TModeleListeEdition::HauteurLigneDefaut);
  ListeEdition->Liste().Modele().SetFixedCols(0);
  ListeTotalite = new TNvSkinListe(PanelListeEdition);
  ListeTotalite->setObjectName("ListeTotalite");
  ListeTotalite->SetNombreTris(0);
  ListeTotalite->hide();
  PanelBoutons = new QWidget(PanelListeEdition);
  PanelBoutons->setObjectName("PanelBoutons");
  BtnQuitter = new TNvbsSkinButton(PanelBoutons);
  BtnQuitter->setObjectName("BtnQuitter");
  BtnQuitter->SetCaption("Fermer");
  BtnQuitter->OnClick = [this](QObject*) { BtnQuitterClick(); };
  BtnValider = new TNvbsSkinButton(PanelBoutons);
  BtnValider->setObjectName("BtnValider");
  BtnValider->SetCaption("Valider");
  BtnValider->OnClick = [this](QObject*) { BtnValiderClick(); };
  ListeEdition->SurSelection = [this](QObject*) { ListeEditionSurSelection(); };
  ListeEdition->SurSuppression = [this](QObject*) { ListeEditionSurSuppression(); };
  ListeEdition->SurAccederInfoFantome = [this](QObject*, int32_t ACol, int32_t ARow) -> std::string {
    // The column is tested before the cast, because a negative one would become a huge unsigned
    // index.
    if (!Modele.SurAccederInfoFantome || ACol < 0) return {};
    return Modele.SurAccederInfoFantome(static_cast<uint32_t>(ACol), LigneDeRangee(ARow));
  };
  // The callback holds this pointer. Modele is a member of the form, so the two end together, but
  // a copy of the model kept elsewhere would still call this form.
  Modele.SurActualisation = [this] { ActualiserListeEdition(); };
}

uint32_t TFicheListeEdition::LigneDeRangee(int32_t ARow) const {
  const int32_t fixes = Modele.LignesFixes;
  return ARow < fixes ? 0 : static_cast<uint32_t>(ARow - fixes + 1);
}

// Call it again after any change to Modele.Colonnes: names, widths and hints are handed to the
// grid here. The callbacks capture the column's index, not a reference to it, and look the column
// up at each call, so a vector that was reallocated or shortened leaves nothing dangling.
void TFicheListeEdition::DefinirColonnesListe() {
  ListeEdition->SupprimerColonnes();
  for (uint32_t c = 0; c < Modele.Colonnes.size(); ++c) {
    const TColonneEdition& colonne = Modele.Colonnes[c];
    auto titre = [this, c](QObject*, int32_t, int32_t, QRect& ARect, TListZyVDrawState) {
      QPainter* canvas = ListeEdition->Liste().Canvas();
      if (!canvas || c >= Modele.Colonnes.size()) return;
      QFont police = canvas->font();
      police.setBold(true);
      canvas->setFont(police);
      DessinerTexteAvecMarges(*canvas, ARect, 2, 2, Modele.Colonnes[c].Titre, DT_CENTER);
    };
    auto cellule = [this, c](QObject*, int32_t, int32_t ARow, QRect& ARect, TListZyVDrawState) {
      QPainter* canvas = ListeEdition->Liste().Canvas();
      if (!canvas || c >= Modele.Colonnes.size()) return;
      const TColonneEdition& col = Modele.Colonnes[c];
      const uint32_t ligne = LigneDeRangee(ARow);
      // Without a NonEditable function the column counts as editable throughout. The brush is set
      // before the text is drawn.
      if (col.NonEditable && col.NonEditable(ligne))
        canvas->setBrush(CouleurQt(TNvSkinListe::GetCouleurNonEditable(&ListeEdition->Liste())));
      if (col.Texte)
        DessinerTexteAvecMarges(*canvas, ARect, c == 1 && Modele.AvecLigneTitre ? 10 : 2, 2, col.Texte(ligne), DT_LEFT);
    };
    // The creation cell draws nothing but the code typed before the description.
    auto creation = [this, c](QObject*, int32_t, int32_t, QRect& ARect, TListZyVDrawState) {
      QPainter* canvas = ListeEdition->Liste().Canvas();
      if (!canvas || c >= Modele.Colonnes.size() || Modele.TamponSaisie.empty() || !Modele.Colonnes[c].Texte) return;
      DessinerTexteAvecMarges(*canvas, ARect, 2, 2, Modele.Colonnes[c].Texte(0), DT_LEFT);
    };
    auto edition = [this, c](TZyVStringList*, int32_t, int32_t ARow, TypeToucheDeValidation& ATouche,
                             bool& AContinuer) {
      // SaisirCellule carries out the whole entry, including the move to the next cell, so the
      // grid is told that no key ended it and that it has nothing to continue.
      SaisirCellule(c, LigneDeRangee(ARow));
      ATouche = TypeToucheDeValidation::tvAucune;
      AContinuer = false;
    };
    // The title callback is left null when the model has no title row. Its explicit conversion is
    // needed for the conditional to compile, as a lambda and nullptr have no common type.
    ListeEdition->DefinirColonne(colonne.Nom, colonne.Largeur,
                                 Modele.AvecLigneTitre ? TZyVDrawCellProc(titre) : nullptr, creation, cellule, edition,
                                 Modele.AvecHints ? colonne.TitreHint : std::string());
  }
}

// Opens the in-place editor on one cell and hands an accepted text to the model. A column out of
// range, or one whose PeutSaisir refuses the line, ends the call silently; a column without
// PeutSaisir accepts every line.
void TFicheListeEdition::SaisirCellule(uint32_t AColonne, uint32_t ALigne) {
  if (AColonne >= Modele.Colonnes.size()) return;
  const TColonneEdition& colonne = Modele.Colonnes[AColonne];
  if (colonne.PeutSaisir && !colonne.PeutSaisir(ALigne)) return;
  // A text held in TexteGarde goes before the column's initial text, so that it comes back in the
  // editor. Without either, the entry starts empty.
  std::string texte = !Modele.TexteGarde.empty() ? Modele.TexteGarde
                      : colonne.TexteInitial     ? colonne.TexteInitial(ALigne)
                                                 : std::string();
  const int32_t rangee = ALigne == 0 ? Modele.LignesFixes - 1 : static_cast<int32_t>(ALigne) + Modele.LignesFixes - 1;
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  if (!SaisieTexteDansListe(ListeEdition->Liste(), TypeDonneeSimple::sftString, static_cast<int32_t>(AColonne), rangee,
                            colonne.LongueurMax, true, false, nullptr, touche, texte)) {
    // An abandoned entry drops the kept text too, otherwise it would reappear in the next cell
    // opened.
    Modele.TexteGarde.clear();
    return;
  }
  // The model acts on the text before the test below, which reads TamponSaisie as this call leaves
  // it. The recursion goes one level deep at most: it starts from column 0 only and calls for
  // column 1.
  Modele.ValiderSaisie(AColonne, ALigne, texte);
  // The code of a new exit regime goes on to its description unless the entry was left.
  if (ALigne == 0 && AColonne == 0 && Modele.Colonnes.size() > 1 && !Modele.TamponSaisie.empty() &&
      !(EtatSaisie() & (esAnnulee | esPerteFocus)))
    SaisirCellule(1, 0);
}

void TFicheListeEdition::ActualiserListeEdition() {
  TModeleListe& modele = ListeEdition->Liste().Modele();
  // The fixed rows are set first because the row count reads them back: 12 lines under 2 fixed
  // rows make 14 grid rows.
  modele.SetFixedRows(Modele.LignesFixes > 0 ? Modele.LignesFixes : 0);
  modele.SetZyVOptions(Modele.Options);
  modele.SetRowCount(static_cast<int32_t>(Modele.NombreLignes()) + modele.FixedRows());
  const TTailleFenetreEdition t = Modele.CalculTailleFenetreEdition(true);
  ListeEdition->setGeometry(0, PanelHaut->isVisible() ? PanelHaut->height() : 0, t.LargeurListe + 20, t.HauteurListe);
  SetClientWidth(t.LargeurFiche + 20);
  SetClientHeight(t.HauteurFiche + (PanelHaut->isVisible() ? PanelHaut->height() : 0));
  // The client size is read back after being set, so these two panels must be placed after it. The
  // buttons' panel is held to the bottom edge over the full width.
  PanelListeEdition->setGeometry(0, 0, ClientWidth(), ClientHeight());
  PanelBoutons->setGeometry(0, ClientHeight() - TModeleListeEdition::HauteurPanelBoutons, ClientWidth(),
                            TModeleListeEdition::HauteurPanelBoutons);
  ListeEdition->Invalidate();
}

// The layout comes first because the buttons are placed from the width it gives to PanelBoutons.
void TFicheListeEdition::RetaillerFenetreEdition(bool AHauteurIndefini, QPoint ACoinHG, TypeGenreEdition AGenre) {
  (void)AHauteurIndefini;
  ActualiserListeEdition();
  move(ACoinHG);
  const TBoutonsListeEdition boutons = TModeleListeEdition::BoutonsDuGenre(AGenre);
  const int32_t y = (TModeleListeEdition::HauteurPanelBoutons - HauteurBoutonEdition) / 2;
  // Buttons are laid from the right with 4-pixel gaps. In a panel 400 pixels wide, Valider starts
  // at 400 - 4 - 80 = 316 and Quitter, when the kind shows it, at 316 - 4 - 80 = 232.
  const int32_t droite = PanelBoutons->width() - 4 - LargeurBoutonEdition;
  BtnValider->SetCaption(TexteCleEdition(boutons.CleValider));
  BtnValider->setGeometry(droite, y, LargeurBoutonEdition, HauteurBoutonEdition);
  BtnQuitter->setVisible(boutons.QuitterVisible);
  if (boutons.QuitterVisible) {
    BtnQuitter->SetCaption(TexteCleEdition(boutons.CleQuitter));
    BtnQuitter->setGeometry(droite - 4 - LargeurBoutonEdition, y, LargeurBoutonEdition, HauteurBoutonEdition);
  }
}

// Call it once per form, since each call makes a new check box and new labels. When the model
// wants no panel, CheckFiltreAHE stays null.
void TFicheListeEdition::PreparerPanelHaut() {
  if (!Modele.AvecPanelHaut()) return;
  PanelHaut->setGeometry(0, 0, 400, 18);
  PanelHaut->show();
  CheckFiltreAHE = new TNvSkinCheckBox(PanelHaut);
  CheckFiltreAHE->move(5, 0);
  CheckFiltreAHE->SetCaption(TexteCleEdition("FicLstEditionCheckAHESCONETFiltre"));
  // The state is set before OnClick is assigned, so showing the current filter cannot trigger the
  // handler.
  CheckFiltreAHE->SetChecked(FiltreAHEActif());
  CheckFiltreAHE->OnClick = [this](QObject*) {
    // The model's operation is a toggle, not a setting. It runs only when the box and the filter
    // disagree; without this test an event that changes nothing would reverse the filter.
    if (CheckFiltreAHE->Checked() == FiltreAHEActif()) return;
    IPtr<IDroitDeZYV> droits = GetExtensionDroitDeZYV();
    Modele.BasculerFiltreAHE(BaseDeFiche(Base), droits.get());
  };
  auto* compatible = new QLabel(Q(TexteCleEdition("FicLstEditionAHECompatibleSCONET")), PanelHaut);
  compatible->setObjectName("LabelCompatible");
  auto* incompatible = new QLabel(Q(TexteCleEdition("FicLstEditionAHEIncompatibleSCONET")), PanelHaut);
  incompatible->setObjectName("LabelIncompatible");
  compatible->move(200, 2);
  incompatible->move(300, 2);
}

// 1 is the only result EditerListe takes as OK; it turns any other into 2.
void TFicheListeEdition::BtnValiderClick() { done(1); }
void TFicheListeEdition::BtnQuitterClick() { done(2); }

// The model receives the complete selection each time, not a difference. The list numbers its
// selected rows from 1, hence the loop's bounds.
void TFicheListeEdition::ListeEditionSurSelection() {
  std::vector<uint32_t> lignes;
  for (uint32_t i = 1; i <= ListeEdition->NombreLignesSelectionnees(); ++i)
    lignes.push_back(ListeEdition->GetLigneSelectionnee(i));
  Modele.Selectionner(lignes);
}

// Supprimer takes no argument and works on the model's own selection, so that is brought up to
// date first.
void TFicheListeEdition::ListeEditionSurSuppression() {
  ListeEditionSurSelection();
  Modele.Supprimer();
}

// The form lives on the stack for the length of the call, so the procedure must not keep the
// reference it receives.
int32_t EditerListe(QPoint ACoinHG, const std::string& ATitre, const TProcDefinitionColonnesEdition& AProcedure,
                    int32_t ATag, uint32_t& ANombreSelectionnees, bool ADepuisListe, TypeGenreEdition AGenre,
                    TBaseXiZYV* ABase) {
  ANombreSelectionnees = 0;
  if (!AProcedure) return 2;
  TBaseXiZYV& base = BaseDeFiche(ABase);
  TFicheListeEdition fiche;
  fiche.Base = &base;
  fiche.SetCaption(ATitre);
  fiche.Modele.Titre = ATitre;
  fiche.Modele.GenreEdition = AGenre;
  fiche.Modele.DepuisListe = ADepuisListe;
  fiche.Modele.TamponSaisie.clear();
  // The activities held by the current teacher (the display list's selection is the caller's to give).
  if (base.FProfesseur && fiche.Modele.ProfesseursReference.empty())
    fiche.Modele.ProfesseursReference = {base.FProfesseur->NumArticleCourant()};
  fiche.Modele.OrigineConstructionEtablissementPrincipal =
      static_cast<int32_t>(OrigineConstructionEtablissementPrincipal(&base));
  fiche.ListeTotalite->setVisible(fiche.Modele.AvecListeTotalite(0));
  fiche.PreparerPanelHaut();
  // The model is filled before the procedure runs, so the latter can rely on its content when it
  // defines the columns. DefinirColonnesListe must come after it and before the sizing.
  fiche.Modele.Remplir(base);
  fiche.Modele.Colonnes.clear();
  AProcedure(fiche, ATag);
  fiche.DefinirColonnesListe();
  fiche.RetaillerFenetreEdition(true, ACoinHG, AGenre);
  const int32_t resultat = fiche.exec();
  // Read while the form still exists, and whatever the result: a cancelled window reports its
  // selected rows too, so the caller must test the result as well.
  ANombreSelectionnees = fiche.ListeEdition->NombreLignesSelectionnees();
  return resultat == 1 ? 1 : 2;
}

QPoint CoinFicheSelection() {
  TFicheSelection* selection = FicheSelection();
  return selection ? selection->pos() : QPoint();
}

}  // namespace nv
