// The skinned list (`TNvSkinListe`): the list control of the data forms. A rounded, skinned panel
// around the product's string list (its inner list, `Liste()`), with a 13-pixel sort bar along the top
// carrying up to two sort cursors (regles_tri.h), a right panel with the vertical scroll bar and the
// image buttons, and a bottom panel with the horizontal scroll bar and the row and selection counters
// (panneaux_defilement.h). The inner list's own bars stay off: the panels' bars drive it.
//
// Layout (`PositionnerElements`), with T, R, B 1 when the sort bar, the right panel, the bottom panel
// show: sort bar (1, 1, W - 2, 13T); right panel (W - 17R, 14T, 17R, H - 17B - 14T); bottom panel
// (0, H - 17B, W - 17R, 17B); inner list (1, 1 + 14T, W - 18 or W - 2, down to H - 17 or H - 1). The
// outline's rounded corner is the bottom right one while both panels show, none otherwise.
//
// Colours come from the "Olive" set at construction, from the skin data's set once the skin adapter
// initialises; the class functions give the column-drawing code of the forms the colours of titles,
// totals, non-editable cells and tree levels for the inner list that is drawing. A cell's hint (from
// `SurAccederHint`) shows only when its text does not fit its column, unless `SurAutoriserHint` allows.
//
// Events: the inner list's are all taken at construction and re-raised with the skinned list as Sender,
// through the table both wrappers share (relais_evenements_liste.h: name, work done first, answer when
// unassigned), and so are its mouse and key events (relais_souris_clavier.h). Every part the list has once made
// publishes its drag events (glisser_deposer.h) to forwarders of the list, so that a drag over any part is a drag over
// the list: the drag over in the list's coordinates, the drop and the end of a drag in the part's, a source or target
// inside the list named as the list; parts made later (the sort cursors, extra buttons) keep their own. Its drag mode
// and cursor are the inner list's, so that a drag the inner list starts ends as the list's. Its operations
// are forwarded to it, a column's definition recomputing the horizontal range. Its skinned columns take the list's
// non-editable colour.
//
// Ownership: every part is a child widget of the list. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QLabel>
#include <QWidget>

#include "core/couleurs.h"
#include "core/jeux_couleurs.h"
#include "ui/controls/lists/curseur_tri.h"
#include "ui/controls/lists/liste_chaines.h"
#include "ui/controls/lists/regles_tri.h"
#include "ui/controls/lists/relais_evenements_liste.h"
#include "ui/controls/lists/relais_souris_clavier.h"
#include "ui/controls/skins/evenements_controles.h"
#include "ui/controls/skins/glisser_deposer.h"
#include "ui/controls/skins/nv_skinnable.h"
#include "ui/controls/skins/panel_arrondi.h"

namespace nv {

class TNvAscenseurVListe;
class TNvAscenseurHListe;
class TInfosLibelle;
class TNvFlatBoutonImage;
class TNvSkinPopupMenu;
class TMenuContextuel;

inline constexpr int32_t HauteurBandeauTriSkinne = 13;
inline constexpr int32_t EpaisseurBordureNvSkinListe = 1;
inline constexpr int32_t LargeurPanelDroiteNvSkinListe = 17;
inline constexpr int32_t HauteurPanelBasNvSkinListe = 17;

// Sender; column and data row (from 1); var the column's name and extra width; the hint text.
using TSurAccederHintEvent = std::function<std::string(QObject* ASender, uint32_t AColonne, uint32_t ALigne,
                                                       std::string& ANomCol, int32_t& ALargeurSup)>;
using TSurAutoriserHintEvent = std::function<bool(QObject* ASender, uint32_t ANumLigne, const std::string& ANomCol)>;

class TNvSkinListe : public TNvPanelArrondi,
                     public TEvenementsListe,
                     public TEvenementsRelayesListe,
                     public TEvenementsSourisClavier,
                     public TEvenementsGlisser {
 public:
  explicit TNvSkinListe(QWidget* AParent = nullptr);
  ~TNvSkinListe() override;

  TZyVStringList& Liste() { return *FZyVStringList; }
  const TZyVStringList& Liste() const { return *FZyVStringList; }
  TNvAscenseurVListe& PanelDroite() const { return *FPanelDroite; }
  TNvAscenseurHListe& PanelBas() const { return *FPanelBas; }
  QWidget& PanelTri() const { return *FPanelTri; }
  TInfosLibelle& LibelleExtraction() const { return *FLibelleExtraction; }
  TInfosLibelle& LibelleSelection() const { return *FLibelleSelection; }
  TNvCustomSkinnable& NvSkinInformations() { return FNvSkinnable; }

  // Sizes the forms take their own from.
  int32_t LargeurTotale() const;
  int32_t HauteurTotale() const;
  int32_t LargeurHabillage() const;
  QRect ZoneLibreBas() const;
  bool BordureSimple() const { return FZyVStringList->BorderStyle() == TBorderStyle::bsSingle; }
  void SetBordureSimple(bool AValue);

  TScrollStyle ScrollBars() const;
  void SetScrollBars(TScrollStyle AValue);

  // The inner list's operations, forwarded unchanged.
  void InvalidateRow(int32_t ARow) { FZyVStringList->InvalidateRow(ARow); }
  void InvalidateCol(int32_t ACol) { FZyVStringList->InvalidateCol(ACol); }
  bool AjouterSelection(uint32_t ANoLigne) { return FZyVStringList->Modele().AjouterSelection(ANoLigne); }
  bool EnleverSelection(uint32_t ANoLigne) { return FZyVStringList->Modele().EnleverSelection(ANoLigne); }
  void DeselectionnerLignes() { FZyVStringList->Modele().DeselectionnerLignes(); }
  uint32_t NombreLignesSelectionnees() const {
    return static_cast<uint32_t>(FZyVStringList->Modele().NombreLignesSelectionnees());
  }
  void AfficherLigneSelectionnee() { FZyVStringList->AfficherLigneSelectionnee(); }
  void InitialiserNombreLignes(uint32_t ANombreLignes, uint32_t AModeAffichage, uint32_t APremiereLigne) {
    FZyVStringList->InitialiserNombreLignes(ANombreLignes, AModeAffichage, APremiereLigne);
  }
  uint32_t AjouterColonne(std::unique_ptr<TInfoColonne> AColonne) {
    return FZyVStringList->AjouterColonne(std::move(AColonne));
  }
  void DefinirHintColonne(uint32_t ANoColonne, const std::string& AHint) {
    FZyVStringList->DefinirHintColonne(ANoColonne, AHint);
  }
  void SupprimerColonnes() { FZyVStringList->SupprimerColonnes(); }
  void DefinirOrdreCreation(uint32_t ANoColonne, uint32_t APosition) {
    FZyVStringList->DefinirOrdreCreation(ANoColonne, APosition);
  }
  std::string NomColonneALaPosition(int32_t APosition) const {
    return FZyVStringList->NomColonneALaPosition(APosition);
  }
  int32_t PositionColParNom(const std::string& ANom) const { return FZyVStringList->PositionColParNom(ANom); }
  TListRect CellRect(int32_t ACol, int32_t ARow) const { return FZyVStringList->CellRect(ACol, ARow); }
  TListZyVDrawInfo CalcDrawInfo() const { return FZyVStringList->DrawInfo(); }
  TListCoord CalcCoordFromPoint(int32_t X, int32_t Y, const TListZyVDrawInfo& AInfo) const {
    return nv::CalcCoordFromPoint(FZyVStringList->Modele(), X, Y, AInfo);
  }
  // A column defined on the inner list, then the horizontal range recomputed; its number.
  uint32_t DefinirColonne(const std::string& ANom, int32_t ALargeur, TZyVDrawCellProc ATitre,
                          TZyVDrawCellProc ACreation, TZyVDrawCellProc ACellule, TZyVEditCellProc AEdition,
                          const std::string& AHint = "");
  template <class T>
  uint32_t DefinirColonne(const std::string& ANom, int32_t ALargeur, T* AObjet, TMethodeDessin<T> ATitre,
                          TMethodeDessin<T> ACreation, TMethodeDessin<T> ACellule, TMethodeEdition<T> AEdition,
                          const std::string& AHint = "") {
    return ApresDefinition(
        FZyVStringList->DefinirColonne(ANom, ALargeur, AObjet, ATitre, ACreation, ACellule, AEdition, AHint));
  }
  uint32_t DefinirColonneMM(const std::string& ANom, int32_t ALargeur, int32_t ALargeurMM, TZyVDrawCellProc ATitre,
                            TZyVDrawCellProc ACreation, TZyVDrawCellProc ACellule, TZyVEditCellProc AEdition,
                            const std::string& AHint = "");
  template <class T>
  uint32_t DefinirColonneMM(const std::string& ANom, int32_t ALargeur, int32_t ALargeurMM, T* AObjet,
                            TMethodeDessin<T> ATitre, TMethodeDessin<T> ACreation, TMethodeDessin<T> ACellule,
                            TMethodeEdition<T> AEdition, const std::string& AHint = "") {
    return ApresDefinition(FZyVStringList->DefinirColonneMM(ANom, ALargeur, ALargeurMM, AObjet, ATitre, ACreation,
                                                            ACellule, AEdition, AHint));
  }
  // The skinned list hidden while the inner list rebuilds its columns.
  void ActualiserColonnes();
  // Accepted; does nothing.
  void DeselectionnerTout() {}
  // The list, its sort bar, each sort cursor and the inner list painted again.
  void Invalidate();
  // The inner list's width of a grid column and height of a grid row (0-based).
  int32_t GetColWidths(int32_t ARang) const { return FZyVStringList->Modele().ColWidths(ARang); }
  void SetColWidths(int32_t ARang, int32_t AWidth) { FZyVStringList->Modele().SetColWidths(ARang, AWidth); }
  int32_t GetRowHeights(int32_t ARang) const { return FZyVStringList->Modele().RowHeights(ARang); }
  void SetRowHeights(int32_t ARang, int32_t AHeight) { FZyVStringList->Modele().SetRowHeights(ARang, AHeight); }
  // The defined columns by number (from 1) or name, as the inner list has them.
  int32_t GetLargeurColonne(uint32_t ANumero) const { return FZyVStringList->GetLargeurColonne(ANumero); }
  void SetLargeurColonne(uint32_t ANumero, int32_t ALargeur) { FZyVStringList->SetLargeurColonne(ANumero, ALargeur); }
  int32_t GetLargeurColonneParNom(const std::string& ANom) const {
    return FZyVStringList->GetLargeurColonneParNom(ANom);
  }
  void SetLargeurColonneParNom(const std::string& ANom, int32_t ALargeur) {
    FZyVStringList->SetLargeurColonneParNom(ANom, ALargeur);
  }
  std::string GetNomColonne(uint32_t ANumero) const { return FZyVStringList->GetNomColonne(ANumero); }
  std::string GetNomColonneAffichee(uint32_t APosition) const {
    return FZyVStringList->GetNomColonneAffichee(APosition);
  }
  int32_t GetNumeroColonneAffichee(uint32_t APosition) const {
    return FZyVStringList->GetNumeroColonneAffichee(APosition);
  }
  int32_t GetNumeroColonneOrdre(uint32_t APosition) const { return FZyVStringList->GetNumeroColonneOrdre(APosition); }
  int32_t GetNumeroColonneParNom(const std::string& ANom) const { return FZyVStringList->GetNumeroColonneParNom(ANom); }
  int32_t GetPositionColonne(uint32_t ANumero) const { return FZyVStringList->GetPositionColonne(ANumero); }
  bool EstColonneAffichee(uint32_t ANumero) const { return FZyVStringList->EstColonneAffichee(ANumero); }
  uint32_t GetLigneSelectionnee(uint32_t ARang) const { return FZyVStringList->Modele().GetLigneSelectionnee(ARang); }
  // The width column ANumero would need for LargeurTotale to be the list's width.
  int32_t GetLargeurColonnePourRemplir(uint32_t ANumero) const {
    return width() + GetLargeurColonne(ANumero) - LargeurTotale();
  }
  // An extra image button added to the right panel (vertical) or the bottom panel (horizontal), and
  // taken away and freed.
  TNvFlatBoutonImage* AjouterUnBouton(Qt::Orientation AKind, int32_t APosition);
  void EnleverUnBouton(Qt::Orientation AKind, TNvFlatBoutonImage* ABouton);
  // The inner list may be double-buffered. The platform paints every widget through its backing store
  // whatever this says; it is kept for the forms that set it.
  bool ListeDoubleBuffered = true;

  // The sorts (regles_tri.h): 0 to 2 cursors over the columns.
  int32_t NombreTris() const { return FRegles.NombreTris(); }
  void SetNombreTris(int32_t AValue);
  TReglesTri& Regles() { return FRegles; }
  const TReglesTri& Regles() const { return FRegles; }
  std::string GetLibelleTri(int32_t ANumeroTri) const;
  void SetLibelleTri(int32_t ANumeroTri, const std::string& ALibelle);
  std::string GetNomColonneTri(int32_t ANumeroTri) const;
  void SetNomColonneTri(int32_t ANumeroTri, const std::string& ANom);
  // A left click on the sort bar at AX: the column there, at once with one sort; with two, the captions
  // of the menu offered (empty otherwise).
  std::vector<std::string> ClicBandeauTri(int32_t AX);
  // Sort cursor 1 or 2, made when missing.
  TCurseurTri<TNvSkinListe>* GetCurseurTri(int32_t ANumeroTri);
  // The picture of sort cursor 1 or 2, null while the cursor does not exist.
  QLabel* ImageCurseurTri(int32_t ANumeroTri) const;
  // A sort menu item chosen (ANumeroTri 1 or 2) for the column of the last bar click.
  void MenuTriClick(int32_t ANumeroTri);
  TTrisChangesEvent SurTrierColonnes;
  TTrisChangesEvent SurInverserTri;

  // The buttons of the right panel (panneaux_defilement.h).
  bool AvecBoutonCle() const;
  void SetAvecBoutonCle(bool AValue);
  bool AvecBoutonCrayon() const;
  void SetAvecBoutonCrayon(bool AValue);
  bool AvecBoutonPoubelle() const;
  void SetAvecBoutonPoubelle(bool AValue);
  bool AvecBoutonDeploiement() const;
  void SetAvecBoutonDeploiement(bool AValue);
  bool AvecBoutonStat() const;
  void SetAvecBoutonStat(bool AValue);
  // The expand or statistics button is down; written only when it exists.
  bool EstDeployee() const;
  void SetEstDeployee(bool AValue);
  bool EstStatistique() const;
  void SetEstStatistique(bool AValue);
  // A button's hint: empty without the button, and written only when it exists.
  std::string HintBoutonCle() const;
  void SetHintBoutonCle(const std::string& AValue);
  std::string HintBoutonDeploiement() const;
  void SetHintBoutonDeploiement(const std::string& AValue);
  std::string HintBoutonStat() const;
  void SetHintBoutonStat(const std::string& AValue);
  std::string HintPourBoutonPoubelle() const;
  // Nothing without a bin button.
  void SetHintPourBoutonPoubelle(const std::string& AValue);
  bool BoutonPoubelleEnabled() const;
  // Nothing without a bin button.
  void SetBoutonPoubelleEnabled(bool AValue);
  int32_t NombreNiveaux() const;
  void SetNombreNiveaux(int32_t AValue);
  int32_t NiveauCourant() const;
  void SetNiveauCourant(int32_t AValue);
  bool AvecBoutonSansCumul() const;
  void SetAvecBoutonSansCumul(bool AValue);
  TNotifyEventControle OnBoutonCleClick, OnBoutonCrayonClick, OnBoutonPoubelleClick, OnBoutonDeploiementClick,
      OnBoutonStatClick, OnBoutonNiveauClick;

  // Hints of the cells.
  TSurAccederHintEvent SurAccederHint;
  TSurAutoriserHintEvent SurAutoriserHint;
  bool ForcerMAJZyVHint = false;
  int32_t DerniereColonneHint() const { return FDerniereColonneHint; }
  int32_t DerniereLigneHint() const { return FDerniereLigneHint; }
  // The hint for the mouse at APoint of the inner list's viewport.
  void MettreAJourHintCellule(QPoint APoint);

  // The context menu, made on first request and opened by a right click on a selected row; the
  // builder of its entries from a form's menu items over it.
  TNvSkinPopupMenu* PopupContextuel();
  TMenuContextuel* MenuContextuel();
  // The menu of sort choices, made when a click on the bar finds two sorts; null before.
  TNvSkinPopupMenu* PopupMenuTri() const { return FPopupMenuTri; }

  // The inner list's drag mode (in automatic mode a press and move on its rows start a drag from it)
  // and drag cursor; writing the cursor sets the list's own too.
  TDragMode DragMode() const;
  void SetDragMode(TDragMode AValue);
  const QCursor& DragCursor() const;
  void SetDragCursor(const QCursor& AValue);

  // Rows clicked by synthesised mouse input (Ctrl held for several).
  void SimulerClicLigne(uint32_t ALigne);
  void SimulerClicLignes(const std::vector<uint32_t>& ALignes);

  // The end of the rows and columns kept in view after the data or the list shrank.
  void CorrigerHautGauche();
  void PositionnerElements();
  // The colours of a colour set (construction: "Olive"; the skin's once initialised).
  void AppliquerCouleurs(const TJeuxCouleurs& AJeu, bool ASkin);
  // The creation line's colours when a skin applies: white, and the inner list's creation font colour.
  virtual TColor InitCreateColor() { return 0x00FFFFFF; }
  virtual TColor InitCreateFontColor() { return FZyVStringList->CouleurFontCreation(); }
  bool SkinInitialized() { return FNvSkinnable.IsInitialized(); }
  // A picture drawn in "Olive" recoloured into the skin's set (unchanged before the skin).
  void ChangeCouleurBitmap(TBitmap& ABitmap);

  // The ghost's colours when SurAccederCouleursFantome is unset: white outline; the selection colour
  // while the pointer is over the inner list's client size at this list's origin, else red for a
  // delete drag and green for a move.
  void AccederCouleursFantomeParDefaut(TColor& ACouleurFond, TColor& ACouleurForme) const;

  // Class functions over the inner list that is drawing.
  static TNvSkinListe* GetNvSkinListeFromZyvStringList(const QObject* AZyvStringList);
  static TNvSkinListe* GetNvSkinListeMere(QWidget* ATarget);
  static TColor GetCouleurSelonNiveau(const QObject* AZyvStringList, int32_t ANiveau, int32_t ANombreNiveau);
  static TColor GetCouleurNonEditable(const QObject* AZyvStringList);
  static TColor GetCouleurCelluleTotaleNote(const QObject* AZyvStringList, bool ACouleurTotalDeTotal);
  static TColor GetCouleurFontTotaleNote(const QObject* AZyvStringList, bool ACouleurTotalDeTotal);
  static TColor GetCouleurCelluleTitre(const QObject* AZyvStringList);
  static TColor GetCouleurFontTitre(const QObject* AZyvStringList);
  static TColor GetCouleurCelluleTotale(const QObject* AZyvStringList);
  static TColor GetCouleurFontTotale(const QObject* AZyvStringList);
  static TColor GetCouleurRepetitionsCumul(const QObject* AZyvStringList);
  // The skin's set; "Souris" without skin data or for another list.
  static TJeuxCouleurs GetJeuxCouleurs(const QObject* AZyvStringList);

 protected:
  void resizeEvent(QResizeEvent* AEvenement) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
  // The skin adapter initialised before the first painting, when it is not yet.
  void paintEvent(QPaintEvent* AEvenement) override;
  // The context-menu key opens the list's menu at its top-left corner; a click on a part of the list
  // opens it only over a selected row.
  void contextMenuEvent(QContextMenuEvent* AEvenement) override;

 private:
  friend class TNvAscenseurListe;
  void InstallerRelais();
  // The drag events of the list and of every part it has made, the parts' forwarded to the list's.
  void InstallerRelaisGlisser();
  // AObjet, or the list when AObjet is inside it.
  QObject* SourceDansLaListe(QObject* AObjet);
  uint32_t ApresDefinition(uint32_t ANumero);
  bool LigneSelectionneeSous(QPoint APoint) const;
  void OuvrirMenuContextuel(QPoint APointEcran);
  void MettreAJourCoins();
  // The sort menu, made once two sorts are asked, its items rebuilt after each write of NombreTris; its
  // colours the skin's once initialised, else "Olive".
  void ConstruireMenuTri();
  void RemplirMenuTri(const std::vector<std::string>& ALibelles);
  void ColorerMenuTri(const TJeuxCouleurs& AJeu);
  void EffacerHint();
  // The skin data's set when there is one, else none.
  const TJeuxCouleurs* JeuSkin() const;

  TNvCustomSkinnable FNvSkinnable;
  TZyVStringList* FZyVStringList;
  QWidget* FPanelTri;
  TNvAscenseurVListe* FPanelDroite;
  TNvAscenseurHListe* FPanelBas;
  std::unique_ptr<TInfosLibelle> FLibelleExtraction;
  std::unique_ptr<TInfosLibelle> FLibelleSelection;
  TReglesTri FRegles;
  TCurseurTri<TNvSkinListe>* FTri[2] = {nullptr, nullptr};
  std::string FNomColonnePopupTri;
  TNvSkinPopupMenu* FPopupMenuTri = nullptr;
  TNvSkinPopupMenu* FPopupContextuel = nullptr;
  std::unique_ptr<TMenuContextuel> FMenuContextuel;
  int32_t FDerniereColonneHint = 0;
  int32_t FDerniereLigneHint = 0;
  Qt::KeyboardModifiers FModificateursSimules = Qt::NoModifier;
};

}  // namespace nv
