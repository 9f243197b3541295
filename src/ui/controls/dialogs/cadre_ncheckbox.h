// The message frame with choices (`TFrameNCheckBox`) and the adapter through which the message boxes
// reach it (`TNvCustomNCheckBox`, interface `INCheckBox`).
//
// The frame stacks, from the top, up to four wrapped texts (a bold message title, the message, a bold
// question title, the question; each shown only when not empty, 15 pixels under the previous one),
// a column of choices added at run time (check boxes, radio buttons or push buttons known by name,
// case ignored, or by caption without a name, indented by 8 pixels a level, 4 pixels apart), and the
// bottom check box, which sticks to the bottom of a short frame. The frame is `Largeur` wide (418) and
// grows with its content between `HauteurMin` (118) and `HauteurMax` (418); past the maximum a
// vertical scroll bar shows at the right (x = Largeur − 18), the texts narrowed by its width + 2, and
// scrolls them (range 0 to content − HauteurMax).
//
// Texts are measured by `MesureTexte` (the height of a text wrapped in a width, bold or not; the font's
// measure unless a test gives its own).
//
// The adapter acts only while its box hosts a `TFrameNCheckBox` (otherwise getters answer "", false, 0
// and the rest does nothing); each text, size, addition or removal through it resizes the box. The
// choice accessors read and write by name: checked state (check boxes and radio buttons), enabled
// state (any), group (radio buttons), click event (check boxes and radio buttons); `NbCheckBox` and
// `NomCheckBox` count the visible choices only (from 1).
//
// Qt widgets: the frame belongs to its box and owns its choices. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QLabel>

#include "ui/controls/dialogs/boite_dialogue.h"
#include "ui/controls/skinned/nv_bs_controles.h"
#include "ui/controls/skinned/nv_check_box.h"

namespace nv {

// The height of a text wrapped in a width (bold for the titles).
using TMesureTexte = std::function<int32_t(const std::string& ATexte, int32_t ALargeur, bool AGras)>;

class TFrameNCheckBox : public TNvFrame {
 public:
  explicit TFrameNCheckBox(QWidget* AOwner = nullptr);
  ~TFrameNCheckBox() override;

  const std::string& TitreMessage() const { return FTitreMessage; }
  void SetTitreMessage(const std::string& AValue);
  const std::string& TexteMessage() const { return FMessage; }
  void SetTexteMessage(const std::string& AValue);
  const std::string& TitreQuestion() const { return FTitreQuestion; }
  void SetTitreQuestion(const std::string& AValue);
  const std::string& TexteQuestion() const { return FMessageQuestion; }
  void SetTexteQuestion(const std::string& AValue);
  const std::string& TexteCheckBoxBas() const { return FTexteCheckBoxBas; }
  void SetTexteCheckBoxBas(const std::string& AValue);
  bool CheckBoxBasChecked() const { return FCheckBoxBas->Checked(); }
  void SetCheckBoxBasChecked(bool AValue) { FCheckBoxBas->SetChecked(AValue); }
  int32_t HauteurMin() const { return FHauteurMin; }
  void SetHauteurMin(int32_t AValue);
  int32_t HauteurMax() const { return FHauteurMax; }
  void SetHauteurMax(int32_t AValue);
  int32_t Largeur() const { return FLargeur; }
  void SetLargeur(int32_t AValue);
  int32_t NbCheckbox() const { return static_cast<int32_t>(FChoix.size()); }

  void AjouterUneCheckBox(const std::string& ATexte, const std::string& ANom, int32_t APosition, int32_t ANiveau,
                          bool AChecked, TNotifyEventControle AOnClick);
  void AjouterUnRadioButton(const std::string& ATexte, const std::string& ANom, int32_t APosition, int32_t ANiveau,
                            bool AChecked, TNotifyEventControle AOnClick);
  void AjouterUnBouton(const std::string& ATitre, const std::string& ANom, int32_t APosition,
                       TNotifyEventControle AOnClick);
  void SupprimerUneCkeckBox(const std::string& ANom) { Supprimer(ANom); }
  void SupprimerUnRadioButton(const std::string& ANom) { Supprimer(ANom); }
  void SupprimerUnBouton(const std::string& ANom) { Supprimer(ANom); }

  // The choice of that name (case ignored), nil when none.
  QWidget* Choix(const std::string& ANom) const;
  // The choices in their order.
  const std::vector<std::pair<std::string, QWidget*>>& ListeChoix() const { return FChoix; }

  void SetMesureTexte(TMesureTexte AMesure);
  TNvbsSkinScrollBar* ScrollBar() const { return FScrollBar; }
  QWidget* PanelMessages() const { return FPanelMessages; }
  QWidget* PanelCheckBox() const { return FPanelCheckBox; }
  TNvSkinCheckBox* CheckBoxBas() const { return FCheckBoxBas; }
  QLabel* LabelTitreMessage() const { return FLabels[0]; }
  QLabel* LabelMessage() const { return FLabels[1]; }
  QLabel* LabelTitreQuestion() const { return FLabels[2]; }
  QLabel* LabelMessageQuestion() const { return FLabels[3]; }

 private:
  void CalculerLargeurs();
  void AfficherTextes();
  void EmpilerChoix();
  void PlacerControles();
  void AjouterUnControle(QWidget* AControle, const std::string& ATexte, const std::string& ANom, int32_t APosition,
                         int32_t ANiveau, bool AChecked, TNotifyEventControle AOnClick);
  void Supprimer(const std::string& ANom);
  void DimensionnerLabel(QLabel* ALabel, int32_t ARang);
  void ChangerTexte(std::string& AChamp, const std::string& AValue);

  TNvbsSkinScrollBar* FScrollBar;
  QWidget* FPanelMessages;
  std::array<QLabel*, 4> FLabels{};
  QWidget* FPanelCheckBox;
  TNvSkinCheckBox* FCheckBoxBas;
  std::string FTitreMessage, FMessage, FTitreQuestion, FMessageQuestion, FTexteCheckBoxBas;
  int32_t FLargeur = 418;
  int32_t FHauteurMin = 118;
  int32_t FHauteurMax = 418;
  int32_t FLargeurTextes = 0;
  std::vector<std::pair<std::string, QWidget*>> FChoix;
  TMesureTexte FMesure;
};

// The operations the framed message boxes offer on their frame.
class INCheckBox {
 public:
  static constexpr TGUID IID = Guid("{AD9A1CDA-A97F-4F4F-8E42-B47B917A2C1F}");
  virtual std::string GetTexteMessage() = 0;
  virtual std::string GetTexteQuestion() = 0;
  virtual std::string GetTexteCheckBoxBas() = 0;
  virtual std::string GetTitreMessage() = 0;
  virtual std::string GetTitreQuestion() = 0;
  virtual void SetTexteMessage(const std::string& AValue) = 0;
  virtual void SetTexteQuestion(const std::string& AValue) = 0;
  virtual void SetTexteCheckBoxBas(const std::string& AValue) = 0;
  virtual void SetTitreMessage(const std::string& AValue) = 0;
  virtual void SetTitreQuestion(const std::string& AValue) = 0;
  virtual bool GetCheckBoxBasChecked() = 0;
  virtual void SetCheckBoxBasChecked(bool AValue) = 0;
  virtual bool GetCheckBoxChecked(const std::string& ANom) = 0;
  virtual bool GetCheckBoxEnabled(const std::string& ANom) = 0;
  virtual int32_t GetRadioButtonGroupe(const std::string& ANom) = 0;
  virtual TNotifyEventControle GetCheckBoxOnClick(const std::string& ANom) = 0;
  virtual void SetCheckBoxChecked(const std::string& ANom, bool AValue) = 0;
  virtual void SetCheckBoxEnabled(const std::string& ANom, bool AValue) = 0;
  virtual void SetRadioButtonGroupe(const std::string& ANom, int32_t AValue) = 0;
  virtual void SetCheckBoxOnClick(const std::string& ANom, TNotifyEventControle AValue) = 0;
  virtual uint32_t GetNbCheckBox() = 0;
  virtual std::string GetNomCheckBox(int32_t AIndice) = 0;
  virtual void SetHauteurMin(int32_t AValue) = 0;
  virtual int32_t GetHauteurMin() = 0;
  virtual void SetHauteurMax(int32_t AValue) = 0;
  virtual int32_t GetHauteurMax() = 0;
  virtual void SetLargeur(int32_t AValue) = 0;
  virtual int32_t GetLargeur() = 0;
  virtual void AjouterUneCheckBox(const std::string& ATexte, int32_t ANiveau, const std::string& ANom,
                                  int32_t APosition, bool AChecked, TNotifyEventControle AOnClick) = 0;
  virtual void AjouterUnRadioButton(const std::string& ATexte, int32_t ANiveau, const std::string& ANom,
                                    int32_t APosition, bool AChecked, TNotifyEventControle AOnClick) = 0;
  virtual void AjouterUnBouton(const std::string& ATitre, const std::string& ANom, int32_t APosition,
                               TNotifyEventControle AOnClick) = 0;
  virtual void SupprimerUneCkeckBox(const std::string& ANom) = 0;
  virtual void SupprimerUnRadioButton(const std::string& ANom) = 0;

 protected:
  ~INCheckBox() = default;
};

class TNvCustomNCheckBox : public INCheckBox {
 public:
  explicit TNvCustomNCheckBox(TNvCustomBoiteDeDialogue* AParent) : FParent(AParent) {}
  ~TNvCustomNCheckBox() { FParent = nullptr; }

  std::string GetTexteMessage() override;
  std::string GetTexteQuestion() override;
  std::string GetTexteCheckBoxBas() override;
  std::string GetTitreMessage() override;
  std::string GetTitreQuestion() override;
  void SetTexteMessage(const std::string& AValue) override;
  void SetTexteQuestion(const std::string& AValue) override;
  void SetTexteCheckBoxBas(const std::string& AValue) override;
  void SetTitreMessage(const std::string& AValue) override;
  void SetTitreQuestion(const std::string& AValue) override;
  bool GetCheckBoxBasChecked() override;
  void SetCheckBoxBasChecked(bool AValue) override;
  bool GetCheckBoxChecked(const std::string& ANom) override;
  bool GetCheckBoxEnabled(const std::string& ANom) override;
  int32_t GetRadioButtonGroupe(const std::string& ANom) override;
  TNotifyEventControle GetCheckBoxOnClick(const std::string& ANom) override;
  void SetCheckBoxChecked(const std::string& ANom, bool AValue) override;
  void SetCheckBoxEnabled(const std::string& ANom, bool AValue) override;
  void SetRadioButtonGroupe(const std::string& ANom, int32_t AValue) override;
  void SetCheckBoxOnClick(const std::string& ANom, TNotifyEventControle AValue) override;
  uint32_t GetNbCheckBox() override;
  std::string GetNomCheckBox(int32_t AIndice) override;
  void SetHauteurMin(int32_t AValue) override;
  int32_t GetHauteurMin() override;
  void SetHauteurMax(int32_t AValue) override;
  int32_t GetHauteurMax() override;
  void SetLargeur(int32_t AValue) override;
  int32_t GetLargeur() override;
  void AjouterUneCheckBox(const std::string& ATexte, int32_t ANiveau, const std::string& ANom, int32_t APosition,
                          bool AChecked, TNotifyEventControle AOnClick) override;
  void AjouterUnRadioButton(const std::string& ATexte, int32_t ANiveau, const std::string& ANom, int32_t APosition,
                            bool AChecked, TNotifyEventControle AOnClick) override;
  void AjouterUnBouton(const std::string& ATitre, const std::string& ANom, int32_t APosition,
                       TNotifyEventControle AOnClick) override;
  void SupprimerUneCkeckBox(const std::string& ANom) override;
  void SupprimerUnRadioButton(const std::string& ANom) override;

 private:
  // The hosted frame, nil when the box hosts none of that class.
  TFrameNCheckBox* Cadre() const;
  // Runs the change on the frame, then resizes the box.
  void Modifier(const std::function<void(TFrameNCheckBox&)>& AModification);

  TNvCustomBoiteDeDialogue* FParent;
};

}  // namespace nv
