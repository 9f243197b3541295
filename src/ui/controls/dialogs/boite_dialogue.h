// The program's standard modal dialog boxes: a borderless window with a rounded, coloured outline, a
// title strip at the top, a hosted content frame in the middle and a bar of standard buttons at the
// bottom; the box sizes itself to its frame and reports the kind of button that closed it.
//
// Buttons: eleven kinds (`TNvBDBouton`), whose order is their left-to-right order in the bar and their
// tab order; `BoutonEnModalResult` turns a kind into the modal result the box answers (0 none, 1 OK,
// 2 cancel, 4 retry, 6 yes, 7 no, 9 no to all, 10 yes to all). Their captions are resource strings
// ("&Oui", "&Valider"...), `TitreBoutonStandard`. The buttons are packed against the bar's right edge,
// 2 pixels apart when the box has no skin data (touching with one).
//
// Sizes: the box is 8 pixels of border around its client area, which holds from top to bottom the
// title strip (when shown) and 4 pixels, the display panel (the frame's area, inset by the panel's
// border width when the panel has rounded corners), 4 pixels and the 30-pixel bar when it has
// buttons (its lowest 4 pixels hidden under the border). The "inner" sizes (`ClientHeightInterieur`,
// `ClientWidthInterieur`) are the frame's; without a frame they are 300 × 100.
//
// Closing: a standard button records its kind (`DernierBoutonClique`), calls its extra event, then
// closes the box. Escape (wherever the focus is) and the title's close button record the box's Escape
// kind (`BoutonDeFermeture`: Annuler, else Non pour tous, else Non, else Fermer); a box closed another
// way reports `NvBAucun`. `ShowModal` runs the modal loop (QDialog::exec) and answers the result of
// the recorded kind; `Afficher` does the same and answers true (the caller then frees the box).
//
// Frames (`TNvCustomFrame`, `TNvFrame`): plain widgets built in code (the program has no form
// resources), 320 × 240 after construction; a frame class is a maker of one (`TNvCustomFrameClass`).
//
// The skinned box (`TNvCustomSkinBoiteDeDialogue`, `TNvSkinBoiteDeDialogue`) takes its colour and
// border colour from its skin data and has a dialog's skinned title strip, active with the window.
//
// A Qt widget: its creator frees it (the message boxes free themselves, messages.h). Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include <QDialog>
#include <QPointer>

#include "app/graphiques.h"
#include "core/type_info.h"
#include "ui/controls/dialogs/fenetre_arrondie.h"
#include "ui/controls/skins/evenements_controles.h"
#include "ui/controls/skins/nv_arrondi.h"
#include "ui/controls/skins/nv_skinnable.h"
#include "ui/controls/skins/panel_arrondi.h"
#include "ui/controls/skins/panel_titre.h"

namespace nv {

class TNvbsSkinButton;

enum class TNvBDBouton : uint8_t {
  NvBAucun,
  NvBYes,
  NvBYesToAll,
  NvBNo,
  NvBNoToAll,
  NvBCancel,
  NvBOK,
  NvBRetry,
  NvBFermer,
  NvBCreer,
  NvBInterrompre,
  NvBExporter
};
inline constexpr size_t NombreBDBoutons = 12;
using TNvBDBoutons = TEnsemble<TNvBDBouton, NombreBDBoutons>;

// The modal results of the platform's dialogs.
inline constexpr int32_t mrNone = 0, mrOk = 1, mrCancel = 2, mrRetry = 4, mrYes = 6, mrNo = 7, mrNoToAll = 9,
                         mrYesToAll = 10;

int32_t BoutonEnModalResult(TNvBDBouton ABouton);
// The caption of a kind in the current language; empty for NvBAucun.
std::string TitreBoutonStandard(TNvBDBouton ABouton);
// The kind Escape records for a set of buttons.
TNvBDBouton BoutonDeFermeture(TNvBDBoutons ABoutons);

// --- Frames ---

class TNvCustomFrame : public QWidget {
 public:
  explicit TNvCustomFrame(QWidget* AParent = nullptr);
};

class TNvFrame : public TNvCustomFrame {
 public:
  using TNvCustomFrame::TNvCustomFrame;
};

// A kind of frame: makes one with its owner (the box).
using TNvCustomFrameClass = std::function<TNvFrame*(QWidget* AOwner)>;
template <class T>
TNvCustomFrameClass ClasseCadre() {
  return [](QWidget* AOwner) -> TNvFrame* { return new T(AOwner); };
}

// --- The box ---

class TNvCustomBoiteDeDialogue : public TFenetreArrondie, public TSkinnableDelegue<TNvCustomSkinnable> {
 public:
  // An empty box: no button, title, frame, picture or skin data.
  explicit TNvCustomBoiteDeDialogue(QWidget* AOwner = nullptr);
  ~TNvCustomBoiteDeDialogue() override;

  TNvFrame* Cadre() const { return FCadre; }
  void SetClassOfCadre(const TNvCustomFrameClass& AClass);
  TNvBDBouton DernierBoutonClique() const { return FDernierBoutonClique; }
  // The focused button's kind (NvBAucun when none); writing focuses it, or the bar.
  TNvBDBouton BoutonFocused() const;
  void SetBoutonFocused(TNvBDBouton ABouton);
  TNvCustomSkinnable& NvSkinInformations() { return Adaptateur(); }

  // The buttons (writing rebuilds the bar).
  TNvBDBoutons Boutons() const { return FBoutonsVisibles; }
  void SetBoutons(TNvBDBoutons AValue);
  TNvbsSkinButton* Bouton(TNvBDBouton ABouton) const { return FBoutons[Rang(ABouton)]; }
  int32_t TailleBouton(TNvBDBouton ABouton) const { return FTailleBoutons[Rang(ABouton)]; }
  // The extra event of a kind, called before the box closes.
  void SetOnBoutonClick(TNvBDBouton ABouton, TNotifyEventControle AEvent) {
    FOnBoutonsClick[Rang(ABouton)] = std::move(AEvent);
  }
  QWidget* PanelBoutons() const { return FPanelBoutons; }
  TNvCustomPanelArrondi* PanelAffichage() const { return FPanelAffichage; }
  // The panel's inner border, around the frame when the panel has rounded corners.
  int32_t LargeurBordurePanel() const { return FLargeurBordurePanel; }
  void SetLargeurBordurePanel(int32_t AValue);

  // The window's client area (inside the 8-pixel border) and the frame's area.
  int32_t ClientHeight() const;
  int32_t ClientWidth() const;
  void SetClientHeight(int32_t AValue);
  void SetClientWidth(int32_t AValue);
  int32_t ClientHeightInterieur() const;
  int32_t ClientWidthInterieur() const;
  void SetClientHeightInterieur(int32_t AValue);
  void SetClientWidthInterieur(int32_t AValue);
  // The client widget: the title, display panel and bar are its children.
  QWidget* Client() const { return FClient; }

  void AppliquerCouleur(TColor ACouleur);
  void SetCouleurTitre(TColor ACouleur);

  void RetaillerBoite();
  // Places the buttons from the bar's right edge.
  void PlacerBoutons();
  void CalculerPanneauBoutons();

  // The modal loop; the result of the kind that closed the box.
  int exec() override;
  int32_t ShowModal() { return exec(); }
  virtual bool Afficher(bool aTraiter);

  // The nearest box among the control's parents; nil when none.
  static TNvCustomBoiteDeDialogue* GetBoiteDeDialogueParent(QObject* AObject);

  TNotifyEventControle OnBoutonAideTitreClick, OnBoutonFermerTitreClick, OnBoutonConfigurationTitreClick;

 protected:
  // The window alone: the constructors of the descendants then call Construire, so that their own
  // Initialiser and CreerTitre run.
  struct TSansConstruction {};
  TNvCustomBoiteDeDialogue(QWidget* AOwner, TSansConstruction);
  void Construire(TNvBDBoutons ASerieBoutons, const std::string& ATitre, const TNvCustomFrameClass& AClassOfFrame,
                  const TGraphique* AImage, TNvbsSkinData* ANvbsSkinData);
  // Builds the whole box in the order of its construction.
  virtual void Initialiser(TNvBDBoutons ASerieBoutons, const std::string& ATitre,
                           const TNvCustomFrameClass& AClassOfFrame, const TGraphique* AImage,
                           TNvbsSkinData* ANvbsSkinData);
  virtual TNvCustomPanelTitre* CreerTitre();
  // The buttons, handlers and settings every title strip of a box takes.
  void BrancherTitre(TNvCustomPanelTitre* ATitre);
  virtual void InitialiserSkinData(TNvbsSkinData* ASkinData);
  // Records the kind and closes the box.
  void Fermer(TNvBDBouton ABouton);
  void Disposer() override;
  void Echap() override;
  int32_t HauteurGardee() const override;
  void SetHauteurGardee(int32_t AValue) override;
  bool HasSkinData() { return Adaptateur().GetNvSkinData() != nullptr; }

  void mousePressEvent(QMouseEvent* AEvenement) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
  void keyPressEvent(QKeyEvent* AEvenement) override;

  TNvCustomPanelArrondi* FPanelAffichage = nullptr;

 private:
  static size_t Rang(TNvBDBouton ABouton) { return static_cast<size_t>(ABouton); }
  void CreerBoutons();
  void CreerBouton(TNvBDBouton ABouton);
  void DeplacerFenetre();
  int32_t HauteurTitre() const;
  int32_t HauteurBarre() const;
  int32_t BordurePanel() const;

  QWidget* FClient = nullptr;
  TNvFrame* FCadre = nullptr;
  TNvBDBoutons FBoutonsVisibles;
  QWidget* FPanelBoutons = nullptr;
  std::array<TNvbsSkinButton*, NombreBDBoutons> FBoutons{};
  std::array<int32_t, NombreBDBoutons> FTailleBoutons{};
  std::array<TNotifyEventControle, NombreBDBoutons> FOnBoutonsClick;
  std::array<bool, NombreBDBoutons> FBoutonsActifs{};
  TNvBDBouton FDernierBoutonClique = TNvBDBouton::NvBAucun;
  int32_t FLargeurBordurePanel = 0;
  bool FInClientHeight = false;
  bool FInClientWidth = false;
  bool FConstruit = false;
};

class TNvBoiteDeDialogueGenerale : public TNvCustomBoiteDeDialogue {
 public:
  explicit TNvBoiteDeDialogueGenerale(QWidget* AOwner = nullptr);
  std::string Caption() const { return FTitre ? FTitre->Caption() : std::string(); }
  void SetCaption(const std::string& AValue);
  bool BoutonFermerTitre() const { return FTitre && FTitre->BoutonFermer(); }
  void SetBoutonFermerTitre(bool AValue);
  void SetImage(const TGraphique* AImage);

 protected:
  TNvBoiteDeDialogueGenerale(QWidget* AOwner, TSansConstruction) : TNvCustomBoiteDeDialogue(AOwner, {}) {}
};

class TNvCustomSkinBoiteDeDialogue : public TNvBoiteDeDialogueGenerale {
 public:
  explicit TNvCustomSkinBoiteDeDialogue(QWidget* AOwner = nullptr);

 protected:
  TNvCustomSkinBoiteDeDialogue(QWidget* AOwner, TSansConstruction) : TNvBoiteDeDialogueGenerale(AOwner, {}) {}
  void Initialiser(TNvBDBoutons ASerieBoutons, const std::string& ATitre, const TNvCustomFrameClass& AClassOfFrame,
                   const TGraphique* AImage, TNvbsSkinData* ANvbsSkinData) override;
  TNvCustomPanelTitre* CreerTitre() override;
  void InitialiserSkinData(TNvbsSkinData* ASkinData) override;
  void changeEvent(QEvent* AEvenement) override;
};

class TNvSkinBoiteDeDialogue : public TNvCustomSkinBoiteDeDialogue {
 public:
  TNvSkinBoiteDeDialogue(QWidget* AOwner, const std::string& ATitre, const TNvCustomFrameClass& AClassOfFrame,
                         TNvbsSkinData* ANvbsSkinData);
  TNvSkinBoiteDeDialogue(QWidget* AOwner, const std::string& ATitre, const TNvCustomFrameClass& AClassOfFrame,
                         const TGraphique* AImage, TNvbsSkinData* ANvbsSkinData);
  TNvSkinBoiteDeDialogue(QWidget* AOwner, TNvBDBoutons ASerieBoutons, const std::string& ATitre,
                         const TNvCustomFrameClass& AClassOfFrame, TNvbsSkinData* ANvbsSkinData);
  TNvSkinBoiteDeDialogue(QWidget* AOwner, TNvBDBoutons ASerieBoutons, const std::string& ATitre,
                         const TNvCustomFrameClass& AClassOfFrame, const TGraphique* AImage,
                         TNvbsSkinData* ANvbsSkinData);
};

}  // namespace nv
