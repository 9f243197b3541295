/*
 * Keeps named columns, their grid widths and two orders in step, and paints cells through their
 * column's descriptor. A descriptor sits in FColonnes at its number minus 1; FTableColonnes and
 * FTableOrdreColonnes hold at the same index its node in the displayed list and in the full order,
 * so a number leads straight to both nodes. Width and position changes made here to a defined
 * column end in ActualiserColonnes, which pushes the widths to the grid under FOnActualise;
 * changes made in the grid come back through ColonneDeplacee and LargeursColonnesModifiees.
 * Numbers and positions count from 1, grid columns from 0.
 */
#include "ui/controls/lists/liste_chaines.h"

#include <QScrollBar>
#include <QStyle>

#include "core/garde_echec.h"
#include "kernel/xi.h"
#include "ui/controls/dialogs/messages.h"
#include "ui/controls/skinned/curseurs_produit.h"

namespace nv {

namespace {

// Without the control characters and spaces at either end.
std::string Trim(const std::string& ATexte) {
  // The cast to unsigned char matters for UTF-8: where char is signed, the bytes of an accented
  // letter are negative and would pass for control characters. A text of blanks only ends with
  // debut equal to fin, hence an empty result.
  size_t debut = 0, fin = ATexte.size();
  while (debut < fin && static_cast<unsigned char>(ATexte[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<unsigned char>(ATexte[fin - 1]) <= ' ') --fin;
  return ATexte.substr(debut, fin - debut);
}

}  // namespace

// The plain procedure wins and the method is called only when there is none; with neither, nothing
// is drawn. ZyvStringList is set by AjouterColonne, so a descriptor is ready to draw only once it
// has been added.
void TInfoColonneCallbacks::Dessiner(const TZyVDrawCellProc& AProcedure, const TZyVDrawCellProcObj& AMethode,
                                     int32_t ACol, int32_t ARow, QRect& ARect, TListZyVDrawState AState) {
  if (AProcedure)
    AProcedure(ZyvStringList, ACol, ARow, ARect, AState);
  else if (AMethode)
    AMethode(ZyvStringList, ACol, ARow, ARect, AState);
}

// The base is built first, so the viewport exists when its starting cursor is copied.
TZyVStringList::TZyVStringList(QWidget* AParent)
    : TZyVDrawAbstractList(AParent), FHintCursor(CurseurEcran(2)), FNormalCursor(viewport()->cursor()) {}

TZyVStringList::~TZyVStringList() {
  Liberer(FDefinitionGroupeColonnes);
  // SupprimerColonnes leaves two new empty lists behind it, which the next two calls free.
  SupprimerColonnes();
  DetruireListe(FListeColonnesAffichees);
  DetruireListe(FListeOrdreColonnes);
}

// Common path of the CreerColonne variants. A bad name gives a message and nothing else: the
// descriptor is built in every case, and the caller owns it until AjouterColonne takes it. The
// duplicate test looks at the columns already added, and later searches by name find the first one
// defined.
std::unique_ptr<TInfoColonneCallbacks> TZyVStringList::CreerDescripteur(const std::string& ANom, int32_t ALargeur,
                                                                        int32_t ALargeurMM,
                                                                        TProceduresColonne AProcedures,
                                                                        const std::string& ADefaultHintCelluleTitre) {
  std::string avertissement;
  if (ANom.empty())
    avertissement = MsgColonneSansNom;
  else if (GetNumeroColonneParNom(ANom) != -1)
    avertissement = "ATTENTION : la colonne nommée '" + ANom + "' existe déjà ";
  if (!avertissement.empty())
    AfficherMessageSkinne(true, avertissement, "", TZyVMsgDlgType::MDTAlerte, {TZyVMsgDlgBtn::MDBOK}, this);
  auto colonne = std::make_unique<TInfoColonneCallbacks>(ANom, ALargeur, ALargeurMM, ADefaultHintCelluleTitre);
  colonne->ProcedureDrawCellTitreObj = std::move(AProcedures.DrawCellTitreObj);
  colonne->ProcedureDrawCellCreationObj = std::move(AProcedures.DrawCellCreationObj);
  colonne->ProcedureDrawCellObj = std::move(AProcedures.DrawCellObj);
  colonne->ProcedureEditionObj = std::move(AProcedures.EditionObj);
  colonne->ProcedureDrawCellTitre = std::move(AProcedures.DrawCellTitre);
  colonne->ProcedureDrawCellCreation = std::move(AProcedures.DrawCellCreation);
  colonne->ProcedureDrawCell = std::move(AProcedures.DrawCell);
  colonne->ProcedureEdition = std::move(AProcedures.Edition);
  return colonne;
}

std::unique_ptr<TInfoColonneCallbacks> TZyVStringList::CreerColonne(const std::string& ANom, int32_t ALargeur,
                                                                    const std::string& ADefaultHintCelluleTitre) {
  // A millimetre width of 0 is also what LargeursColonnesModifiees writes once the grid has
  // changed the width.
  return CreerDescripteur(ANom, ALargeur, 0, {}, ADefaultHintCelluleTitre);
}

std::unique_ptr<TInfoColonneCallbacks> TZyVStringList::CreerColonne(const std::string& ANom, int32_t ALargeur,
                                                                    TProceduresColonne AProcedures,
                                                                    const std::string& ADefaultHintCelluleTitre) {
  return CreerDescripteur(ANom, ALargeur, 0, std::move(AProcedures), ADefaultHintCelluleTitre);
}

std::unique_ptr<TInfoColonneCallbacks> TZyVStringList::CreerColonneMM(const std::string& ANom, int32_t ALargeur,
                                                                      int32_t ALargeurMM,
                                                                      TProceduresColonne AProcedures,
                                                                      const std::string& ADefaultHintCelluleTitre) {
  return CreerDescripteur(ANom, ALargeur, ALargeurMM, std::move(AProcedures), ADefaultHintCelluleTitre);
}

namespace {

// Fills the plain procedures and leaves the method members empty, so Dessiner has just one
// candidate for each kind of cell.
TProceduresColonne ProceduresSimples(TZyVDrawCellProc ATitre, TZyVDrawCellProc ACreation, TZyVDrawCellProc ACellule,
                                     TZyVEditCellProc AEdition) {
  TProceduresColonne procedures;
  procedures.DrawCellTitre = std::move(ATitre);
  procedures.DrawCellCreation = std::move(ACreation);
  procedures.DrawCell = std::move(ACellule);
  procedures.Edition = std::move(AEdition);
  return procedures;
}

}  // namespace

uint32_t TZyVStringList::DefinirColonne(const std::string& ANom, int32_t ALargeur,
                                        TZyVDrawCellProc AProcedureDrawCellTitre,
                                        TZyVDrawCellProc AProcedureDrawCellCreation,
                                        TZyVDrawCellProc AProcedureDrawCell, TZyVEditCellProc AProcedureEdition,
                                        const std::string& ADefaultHintCelluleTitre) {
  return AjouterColonne(
      CreerColonne(ANom, ALargeur,
                   ProceduresSimples(std::move(AProcedureDrawCellTitre), std::move(AProcedureDrawCellCreation),
                                     std::move(AProcedureDrawCell), std::move(AProcedureEdition)),
                   ADefaultHintCelluleTitre));
}

uint32_t TZyVStringList::DefinirColonneMM(const std::string& ANom, int32_t ALargeur, int32_t ALargeurMM,
                                          TZyVDrawCellProc AProcedureDrawCellTitre,
                                          TZyVDrawCellProc AProcedureDrawCellCreation,
                                          TZyVDrawCellProc AProcedureDrawCell, TZyVEditCellProc AProcedureEdition,
                                          const std::string& ADefaultHintCelluleTitre) {
  return AjouterColonne(
      CreerColonneMM(ANom, ALargeur, ALargeurMM,
                     ProceduresSimples(std::move(AProcedureDrawCellTitre), std::move(AProcedureDrawCellCreation),
                                       std::move(AProcedureDrawCell), std::move(AProcedureEdition)),
                     ADefaultHintCelluleTitre));
}

// Takes ownership of the descriptor, gives it the next number and puts it at the end of both
// orders, so a new column is shown at once. Its two nodes point to the descriptor without owning
// it.
uint32_t TZyVStringList::AjouterColonne(std::unique_ptr<TInfoColonne> AColonne) {
  const int32_t n = FNbInfoColonnes + 1;
  AColonne->Numero = n;
  AColonne->ZyvStringList = this;
  TPT_Element affiche = CreerElement();
  affiche->InfoElement = AColonne.get();
  TPT_Element ordre = CreerElement();
  ordre->InfoElement = AColonne.get();
  // The descriptor stays at the same address when its unique_ptr moves, so the pointers put in the
  // two nodes above remain good.
  FColonnes.push_back(std::move(AColonne));
  FTableColonnes.push_back(affiche);
  FTableOrdreColonnes.push_back(ordre);
  FTableOrdreCreationColonnes.push_back(static_cast<uint32_t>(n));
  InsererElement(affiche, static_cast<uint32_t>(n), FListeColonnesAffichees);
  InsererElement(ordre, static_cast<uint32_t>(n), FListeOrdreColonnes);
  // The count and the tables must be up to date before SetPositionColonne, which ignores a number
  // above FNbInfoColonnes. The node is already at place n, so that call only refreshes the grid.
  FNbInfoColonnes = n;
  SetPositionColonne(static_cast<uint32_t>(n), static_cast<uint32_t>(n));
  ActualiserColonnes();
  Modele().SetRightFixedCols(0);
  return static_cast<uint32_t>(n);
}

void TZyVStringList::SupprimerColonnes() {
  // The nodes go before the descriptors they point to. New empty lists follow at once, because the
  // other methods read Tete without testing the list pointer. Numbering starts again from 1 with
  // the next column.
  DetruireListe(FListeColonnesAffichees);
  DetruireListe(FListeOrdreColonnes);
  FListeColonnesAffichees = CreerListe();
  FListeOrdreColonnes = CreerListe();
  FTableColonnes.clear();
  FTableOrdreColonnes.clear();
  FTableOrdreCreationColonnes.clear();
  FColonnes.clear();
  FNbInfoColonnes = 0;
}

// Copies the displayed columns to the grid: their count first, then each width in display order.
// The control is hidden meanwhile and shown again only if it was visible on entry.
void TZyVStringList::ActualiserColonnes() {
  const bool visible = isVisible();
  if (visible) hide();
  // Makes LargeursColonnesModifiees ignore the width changes made below. Without it, widths the
  // grid holds halfway through would be written back to the descriptors and reported as the
  // user's.
  FOnActualise = true;
  {
    // Covers an exit by exception with the same two steps as the normal end below; otherwise the
    // list could stay hidden and deaf to the user's width changes.
    auto fin = EnCasDEchec([&] {
      FOnActualise = false;
      if (visible) show();
    });
    Modele().SetColCount(NombreElements(FListeColonnesAffichees));
    int32_t i = 0;
    for (TPT_Element e = FListeColonnesAffichees->Tete; e; e = e->Suivant, ++i)
      Modele().SetColWidths(i, Colonne(e)->Largeur);
  }
  FOnActualise = false;
  if (visible) show();
}

void TZyVStringList::DefinirOrdreCreation(uint32_t ANoColonne, uint32_t APosition) {
  // A position past the end means the last slot: with 3 columns, 9 writes slot 3. The result is 0
  // for position 0 or when no column is defined, and nothing is written. The other slots keep
  // their values.
  const uint32_t position = std::min<uint32_t>(APosition, static_cast<uint32_t>(FNbInfoColonnes));
  if (position == 0) return;
  FTableOrdreCreationColonnes[position - 1] = ANoColonne;
}

uint32_t TZyVStringList::OrdreCreation(uint32_t APosition) const {
  // Answers 0, which is no column's number, for a position outside the table.
  return APosition >= 1 && APosition <= FTableOrdreCreationColonnes.size() ? FTableOrdreCreationColonnes[APosition - 1]
                                                                           : 0;
}

TInfoColonne* TZyVStringList::ColonneAffichee(uint32_t APosition) const {
  // Position 0 is refused here because ElementALaPosition would take it as 1 and return the first
  // column.
  return APosition == 0 ? nullptr : Colonne(ElementALaPosition(APosition, FListeColonnesAffichees));
}

int32_t TZyVStringList::GetNumeroColonneAffichee(uint32_t APosition) const {
  const TInfoColonne* colonne = ColonneAffichee(APosition);
  return colonne ? colonne->Numero : -1;
}

int32_t TZyVStringList::GetNumeroColonneOrdre(uint32_t APosition) const {
  const TInfoColonne* colonne = APosition == 0 ? nullptr : Colonne(ElementALaPosition(APosition, FListeOrdreColonnes));
  return colonne ? colonne->Numero : -1;
}

int32_t TZyVStringList::GetNumeroColonneParNom(const std::string& ANom) const {
  for (const auto& colonne : FColonnes)
    if (colonne->Nom == ANom) return colonne->Numero;
  return -1;
}

int32_t TZyVStringList::GetPositionColonne(uint32_t ANoColonne) const {
  if (ANoColonne == 0 || ANoColonne > static_cast<uint32_t>(FNbInfoColonnes)) return -1;
  // The place counts hidden columns too, unlike the positions taken by ColonneAffichee.
  return static_cast<int32_t>(PositionElement(FTableOrdreColonnes[ANoColonne - 1], FListeOrdreColonnes));
}

// Moves a column in the full order, then moves its displayed node to match. The displayed place
// can't be copied from APosition, since columns that aren't shown count in one order and not in
// the other; it is found from a shown column that was crossed.
void TZyVStringList::SetPositionColonne(uint32_t ANoColonne, uint32_t APosition) {
  if (APosition == 0) return;
  if (ANoColonne == 0 || ANoColonne > static_cast<uint32_t>(FNbInfoColonnes)) return;
  TPT_Element ordre = FTableOrdreColonnes[ANoColonne - 1];
  const uint32_t ancienne = PositionElement(ordre, FListeOrdreColonnes);
  if (APosition != ancienne) {
    // Removed before it is inserted, so APosition is the final place: A moved to 3 in A, B, C, D
    // gives B, C, A, D. A position past the end makes it the last.
    RetirerElement(ordre, FListeOrdreColonnes);
    InsererElement(ordre, APosition, FListeOrdreColonnes);
    TPT_Element affiche = FTableColonnes[ANoColonne - 1];
    // A column that isn't shown changes place in the full order only.
    if (ElementDansListe(affiche, FListeColonnesAffichees)) {
      // The columns it crossed, from its new neighbour towards its old place: the first one shown
      // gives its new display place.
      const bool plusLoin = PositionElement(ordre, FListeOrdreColonnes) > ancienne;
      const uint32_t nouvelle = PositionElement(ordre, FListeOrdreColonnes);
      for (TPT_Element croise = plusLoin ? ordre->Precedent : ordre->Suivant; croise;
           croise = plusLoin ? croise->Precedent : croise->Suivant) {
        const uint32_t position = PositionElement(croise, FListeOrdreColonnes);
        // Beyond the old place the columns were not crossed. In B, C, A, D, with A come from 1,
        // the walk sees C at 2 then B at 1 and ends there. If no crossed column is shown, the
        // display order is already right and stays as it is.
        if (plusLoin ? position < ancienne : position > ancienne) break;
        TPT_Element afficheCroise = FTableColonnes[static_cast<size_t>(Colonne(croise)->Numero - 1)];
        const uint32_t e = PositionElement(afficheCroise, FListeColonnesAffichees);
        // This crossed column isn't shown, so it can't serve as a landmark; the next one is tried.
        if (e == 0) continue;
        // Removed before the landmark's place is read, so that the place doesn't count the moved
        // column. With C not shown in the example above, the display A, B, D becomes B, D; B is at
        // 1, the target is 2, and the result is B, A, D.
        RetirerElement(affiche, FListeColonnesAffichees);
        // Just after it when the column moved later, just before it when it moved earlier.
        const uint32_t cible = plusLoin ? PositionElement(afficheCroise, FListeColonnesAffichees) + 1
                                        : PositionElement(afficheCroise, FListeColonnesAffichees);
        InsererElement(affiche, cible, FListeColonnesAffichees);
        break;
      }
      (void)nouvelle;
    }
  }
  // Done even when the place is unchanged; AjouterColonne relies on it.
  ActualiserColonnes();
}

std::string TZyVStringList::GetNomColonne(uint32_t ANoColonne) const {
  if (ANoColonne == 0 || ANoColonne > static_cast<uint32_t>(FNbInfoColonnes)) return "";
  return FColonnes[ANoColonne - 1]->Nom;
}

std::string TZyVStringList::GetNomColonneAffichee(uint32_t APosition) const {
  const TInfoColonne* colonne = ColonneAffichee(APosition);
  return colonne ? colonne->Nom : "";
}

// Reads the descriptor for a defined column and the grid itself for a number above the defined
// ones.
int32_t TZyVStringList::GetLargeurColonne(uint32_t ANoColonne) const {
  if (ANoColonne >= 1 && ANoColonne <= static_cast<uint32_t>(FNbInfoColonnes))
    return FColonnes[ANoColonne - 1]->Largeur;
  return Modele().ColWidths(static_cast<int32_t>(ANoColonne) - 1);
}

void TZyVStringList::SetLargeurColonne(uint32_t ANoColonne, int32_t ALargeur) {
  if (ANoColonne >= 1 && ANoColonne <= static_cast<uint32_t>(FNbInfoColonnes)) {
    TInfoColonne& colonne = *FColonnes[ANoColonne - 1];
    // An equal width stops here and spares the hiding and rebuilding of the grid. The millimetre
    // width is left alone, unlike after a change made in the grid.
    if (colonne.Largeur == ALargeur) return;
    colonne.Largeur = ALargeur;
    // The new width reaches the grid under FOnActualise, so SurTailleColonneChangee isn't raised
    // by a width set here.
    ActualiserColonnes();
  } else if (ANoColonne >= 1 && static_cast<int32_t>(ANoColonne) - 1 < Modele().ColCount())
    Modele().SetColWidths(static_cast<int32_t>(ANoColonne) - 1, ALargeur);
}

int32_t TZyVStringList::GetLargeurColonneParNom(const std::string& ANom) const {
  const int32_t numero = GetNumeroColonneParNom(ANom);
  return numero == -1 ? Modele().ColWidths(0) : GetLargeurColonne(static_cast<uint32_t>(numero));
}

void TZyVStringList::SetLargeurColonneParNom(const std::string& ANom, int32_t ALargeur) {
  const int32_t numero = GetNumeroColonneParNom(ANom);
  if (numero != -1) SetLargeurColonne(static_cast<uint32_t>(numero), ALargeur);
}

bool TZyVStringList::EstColonneAfficheeParNom(const std::string& ANom) const {
  const int32_t numero = GetNumeroColonneParNom(ANom);
  return numero != -1 && EstColonneAffichee(static_cast<uint32_t>(numero));
}

bool TZyVStringList::EstColonneAffichee(uint32_t ANoColonne) const {
  return ANoColonne >= 1 && ANoColonne <= static_cast<uint32_t>(FNbInfoColonnes) &&
         ElementDansListe(FTableColonnes[ANoColonne - 1], FListeColonnesAffichees);
}

void TZyVStringList::DefinirHintColonne(uint32_t APosition, const std::string& AHint) {
  // APosition is a place among the displayed columns, not a column number; nothing is done when no
  // column is there. The hint is trimmed, so one made of blanks is stored empty.
  if (TInfoColonne* colonne = ColonneAffichee(APosition)) colonne->SetHintCelluleTitre(Trim(AHint));
}

bool TZyVStringList::LaColonneAUnHint(uint32_t APosition) const {
  const TInfoColonne* colonne = ColonneAffichee(APosition);
  return colonne && !Trim(colonne->HintCelluleTitre()).empty();
}

int32_t TZyVStringList::BordureGauche() const { return BorderStyle() == TBorderStyle::bsSingle ? 2 : 0; }

std::string TZyVStringList::NomColonneALaPosition(int32_t APosition) const {
  const int32_t colCount = Modele().ColCount();
  if (APosition < 0 || colCount == 0) return "";
  const int32_t bordure = BordureGauche();
  // A point on the left border belongs to the first column.
  if (bordure > 0 && APosition <= 1) return GetNomColonneAffichee(1);
  const int32_t ligne = DrawInfo().EffectiveHorzLineWidth;
  int32_t x = bordure;
  for (int32_t i = 0; i < colCount; ++i) {
    // x is the far edge of column i, its line included. With a border of 2, a line of 1 and widths
    // 50 and 30, the edges are 53 and 84: pixel 53 is still in the first column and 60 is in the
    // second.
    x += Modele().ColWidths(i) + ligne;
    if (x >= APosition) return GetNomColonneAffichee(static_cast<uint32_t>(i + 1));
  }
  // Past the last edge, the last column answers.
  return GetNomColonneAffichee(static_cast<uint32_t>(colCount));
}

int32_t TZyVStringList::PositionColParNom(const std::string& ANom) const {
  const int32_t ligne = DrawInfo().EffectiveHorzLineWidth;
  // The start lies one pixel past the border. With a border, a line of 1 and a first width of 50,
  // the columns start at 3 and 54. A name that isn't displayed gives the place after the last
  // column.
  int32_t x = BordureGauche() > 0 ? 3 : 1;
  for (int32_t i = 0; i < Modele().ColCount(); ++i) {
    if (GetNomColonneAffichee(static_cast<uint32_t>(i + 1)) == ANom) return x;
    x += Modele().ColWidths(i) + ligne;
  }
  return x;
}

// Width the control needs to show its columns whole. Widths 50 and 30 with a line of 1 give 1 + 51
// + 31 = 83, or 87 with a border, before the scroll bar. It goes through all the rows to total
// their heights, so its cost grows with their number.
int32_t TZyVStringList::LargeurTotale() const {
  const int32_t ligne = DrawInfo().EffectiveHorzLineWidth;
  int32_t largeur = 1;
  for (int32_t i = 0; i < Modele().ColCount(); ++i) largeur += Modele().ColWidths(i) + ligne;
  if (BordureGauche() > 0) largeur += 4;
  int32_t hauteur = 0;
  for (int32_t row = 0; row < Modele().RowCount(); ++row)
    hauteur += Modele().RowHeights(row) + Modele().ListLineWidth();
  // Room for the vertical bar is added only when the rows are taller than the control and the
  // policy lets the bar appear.
  if (hauteur > height() && verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
    largeur += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  return largeur;
}

void TZyVStringList::AjouterColonneDansGroupeColonnes(const std::string& AColonne, uint32_t AIDSurColonne,
                                                      uint32_t ARow) {
  if (!FDefinitionGroupeColonnes) FDefinitionGroupeColonnes = Creer<TAssociationStringCardinal>(0u, false);
  // The row is part of the key, so a column may have a different group on each title row: "0##Nom"
  // and "1##Nom" are two entries. CalcRectPeintureTitre reads 0 as no group, so a real group needs
  // another number.
  FDefinitionGroupeColonnes->SetValeur(std::to_string(ARow) + "##" + AColonne, AIDSurColonne);
}

// Changes ARect in place, starting from the column's own title cell, and works in one direction
// only: sideways for a grouped cell, up and down for a column with no group. ARangAffiche counts
// displayed columns from 1.
uint32_t TZyVStringList::CalcRectPeintureTitre(const std::string& AColonne, uint32_t ARangAffiche, QRect& ARect,
                                               uint32_t ARow) const {
  if (!FDefinitionGroupeColonnes) return 0;
  const auto groupe = [&](uint32_t ARang, const std::string& ANom) {
    return FDefinitionGroupeColonnes->GetValeur(std::to_string(ARang) + "##" + ANom);
  };
  const TListZyVDrawInfo info = DrawInfo();
  const uint32_t g = groupe(ARow, AColonne);
  if (g != 0) {
    // The spread stops at the first neighbour of another group, so a group split by a dragged
    // column gives separate title cells. With widths 40, 50 and 60 in one group and a line of 1,
    // the middle cell grows by 41 to the left and 61 to the right.
    for (uint32_t position = ARangAffiche - 1; position >= 1; --position) {
      const TInfoColonne* colonne = ColonneAffichee(position);
      if (!colonne || groupe(ARow, colonne->Nom) != g) break;
      ARect.setLeft(ARect.left() - (colonne->Largeur + info.EffectiveVertLineWidth));
    }
    for (uint32_t position = ARangAffiche + 1; position <= static_cast<uint32_t>(Modele().ColCount()); ++position) {
      const TInfoColonne* colonne = ColonneAffichee(position);
      if (!colonne || groupe(ARow, colonne->Nom) != g) break;
      ARect.setRight(ARect.right() + colonne->Largeur + info.EffectiveVertLineWidth);
    }
    return g;
  }
  // The creation row is the last fixed row and isn't a title row.
  const int32_t titres = Modele().FixedRows() - ((Modele().ZyVOptions() & AvecCreation) ? 1 : 0);
  // A column grouped on some other title row keeps its single cell here, as growing over the rows
  // would cover the group's cell.
  for (int32_t row = 0; row < titres; ++row)
    if (groupe(static_cast<uint32_t>(row), AColonne) != 0) return 0;
  // Every title row is taken at the default height. With 3 title rows of 20, a line of 1 and ARow
  // 1, the top rises by 21 and the bottom drops by 21.
  const int32_t pas = Modele().DefaultRowHeight() + info.EffectiveHorzLineWidth;
  ARect.setTop(ARect.top() - static_cast<int32_t>(ARow) * pas);
  for (int32_t row = static_cast<int32_t>(ARow) + 1; row < titres; ++row) ARect.setBottom(ARect.bottom() + pas);
  return 0;
}

// Brings both orders in line with a drag in the grid, before the base method announces the move.
// The grid indexes start at 0, hence the + 1 for the lists.
void TZyVStringList::ColonneDeplacee(int32_t AFromIndex, int32_t AToIndex) {
  if (FListeColonnesAffichees->Tete) {
    TPT_Element affiche = ExtraireElement(static_cast<uint32_t>(AFromIndex + 1), FListeColonnesAffichees);
    if (affiche) {
      InsererElement(affiche, static_cast<uint32_t>(AToIndex + 1), FListeColonnesAffichees);
      TPT_Element ordre = FTableOrdreColonnes[static_cast<size_t>(Colonne(affiche)->Numero - 1)];
      // Taken out first, so the left neighbour's place is counted without it. In the full order A,
      // H, B, C with H not shown, C dragged between A and B has A on its left: place 1 + 1 = 2
      // gives A, C, H, B. Dropped at the far left, it takes place 1 of the full order.
      RetirerElement(ordre, FListeOrdreColonnes);
      uint32_t position = 1;
      if (AToIndex > 0) {
        const TInfoColonne* avant = Colonne(affiche->Precedent);
        position =
            PositionElement(FTableOrdreColonnes[static_cast<size_t>(avant->Numero - 1)], FListeOrdreColonnes) + 1;
      }
      InsererElement(ordre, position, FListeOrdreColonnes);
    }
  }
  InvaliderListe();
  TZyVDrawAbstractList::ColonneDeplacee(AFromIndex, AToIndex);
}

// Chooses the descriptor's drawing by row: the last fixed row is the creation row when the option
// is set, the other fixed rows are titles and the rest is data. The base method runs in every
// case, even for a grid column with no descriptor.
void TZyVStringList::PeindreCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListZyVDrawState AEtat) {
  if (TInfoColonne* colonne = ColonneAffichee(static_cast<uint32_t>(ACol + 1))) {
    try {
      const bool creation = (Modele().ZyVOptions() & AvecCreation) && ARow == Modele().FixedRows() - 1;
      if (creation)
        PeindreCelluleCreation(*colonne, ACol, ARow, ARect, AEtat);
      else if (ARow < Modele().FixedRows())
        colonne->DessinerCelluleTitre(ACol, ARow, ARect, AEtat);
      else
        colonne->DessinerCellule(ACol, ARow, ARect, AEtat);
    } catch (const EExceptionArticleInexistant&) {
      // The data row vanished: an empty cell.
      if (Canvas()) Canvas()->fillRect(ARect, Canvas()->brush());
    }
  }
  TZyVDrawAbstractList::PeindreCellule(ACol, ARow, ARect, AEtat);
}

void TZyVStringList::PeindreCelluleCreation(TInfoColonne& AColonne, int32_t ACol, int32_t ARow, QRect& ARect,
                                            TListZyVDrawState AEtat) {
  const QImage* debut = nullptr;
  const QImage* droite = nullptr;
  if (CreateBitmap() != TCreateBitmap::cbNone) {
    const TImagesCreation& images = ImagesCreation();
    debut = ImageDebutCreation(images, CreateBitmap(), CustomCreateBitmap());
    if (CreateBitmap() == TCreateBitmap::cbIndicators) droite = &images.Droite;
  }
  // The last column before those fixed on the right: with 5 columns, one of them fixed, it is
  // index 3.
  const bool derniere = ACol == Modele().ColCount() - Modele().RightFixedCols() - 1;
  // The owner draws between the pictures.
  QRect r = ARect;
  // The picture is drawn one pixel in from the edge and one pixel is left after it. One 10 wide in
  // a cell starting at 0 covers 1 to 10, and the column draws from 12. Only the copy is narrowed,
  // as ARect still serves to place the pictures.
  if (ACol == 0 && debut) r.setLeft(r.left() + debut->width() + 2);
  if (derniere && droite) r.setRight(r.right() - (droite->width() + 2));
  AColonne.DessinerCelluleCreation(ACol, ARow, r, AEtat);
  QPainter* canvas = Canvas();
  if (!canvas) return;
  // bas is the exclusive bottom edge, top plus height.
  const int32_t haut = ARect.top(), bas = ARect.top() + ARect.height();
  if (ACol == 0 && debut) {
    // The two roundings can differ by a pixel: in a cell from 0 to 20, a picture 15 high goes to 3
    // when it is the custom one and to 2 otherwise.
    const int32_t y =
        debut == CustomCreateBitmap() ? (haut + bas) / 2 - debut->height() / 2 : (haut + bas - debut->height()) / 2;
    canvas->drawImage(ARect.left() + 1, y, *debut);
  }
  if (derniere && droite)
    canvas->drawImage(ARect.left() + ARect.width() - droite->width() - 1, (haut + bas - droite->height()) / 2, *droite);
}

void TZyVStringList::LargeursColonnesModifiees() {
  // Skipped while ActualiserColonnes writes the widths itself; the base method below is still
  // called.
  if (!FOnActualise && FListeColonnesAffichees->Tete) {
    int32_t i = 0;
    for (TPT_Element e = FListeColonnesAffichees->Tete; e && i < Modele().ColCount(); e = e->Suivant, ++i) {
      TInfoColonne* colonne = Colonne(e);
      // Only columns whose width really differs are touched and reported, so one drag doesn't
      // raise the event for its neighbours.
      if (colonne->Largeur == Modele().ColWidths(i)) continue;
      colonne->Largeur = Modele().ColWidths(i);
      colonne->LargeurMM = 0;
      if (SurTailleColonneChangee) SurTailleColonneChangee(this, static_cast<uint32_t>(colonne->Numero));
    }
  }
  TZyVDrawAbstractList::LargeursColonnesModifiees();
}

// Hiding the wrapper first makes the inner list's isVisible false, since Qt counts hidden
// ancestors. ActualiserColonnes then skips its own hide and show, and the wrapper reappears once
// with the columns in place.
void ActualiserColonnesMasquees(QWidget& AEnveloppe, TZyVStringList& AListe) {
  const bool visible = AEnveloppe.isVisible();
  if (visible) AEnveloppe.hide();
  AListe.ActualiserColonnes();
  if (visible) AEnveloppe.show();
}

}  // namespace nv
