// Taking part in skinning: the interface of a skinned control (`ISkinnable`), its two adapters and the
// walks over the control tree (`TOutilSkinnable`).
//
// A skinned control implements `ISkinnable` by delegation: it owns one adapter, made by its
// constructor with the control, and forwards each operation to it (the interface is found on a widget
// by a dynamic cast; it counts no references). `TNvCustomSkinnable` keeps the skin data itself (the
// makers' own controls); `TNvBSCustomSkinnable` keeps it in the skin engine's control
// (controles_skin.h) and leaves any other control untouched.
//
// A control starts uninitialised (no skin data). It gets one from its form (`PropagerSkinData`), from
// a caller, or from its adapter at the control's first show, which takes the skin data of the nearest
// initialised skinnable parent (`InitSiNecessaire`); `ResetSkinData` (true) takes it away from it and
// from every skinnable descendant. Setting a new skin data pushes it down to the children that have
// none (a child with its own keeps it, with its subtree) and calls the control's initialisation event.
// There is no design mode: a control is initialised exactly when it has a skin data.
//
// Ownership: the adapter belongs to its control; the skin data to the skin manager, and must outlive
// the controls. Main thread only.
#pragma once

#include <functional>

#include <QObject>
#include <QWidget>

#include "core/guid.h"

namespace nv {

class TNvbsSkinData;
class TControleSkin;

// The control's handler that takes its colours and font from a new skin data.
using TEventInitSkinData = std::function<void(TNvbsSkinData* ANvbsSkinData)>;

class ISkinnable {
 public:
  static constexpr TGUID IID = Guid("{ADFAF31E-B697-40A4-917B-A68180A263C9}");
  virtual TNvbsSkinData* GetNvSkinData() = 0;
  virtual void SetNvSkinData(TNvbsSkinData* ASkinData) = 0;
  virtual bool IsInitialized() = 0;
  virtual TEventInitSkinData GetOnInitialiseSkinData() = 0;
  virtual void SetOnInitialiseSkinData(TEventInitSkinData AEventInitSkinData) = 0;
  virtual bool GetUseSkinFont() = 0;
  virtual void SetUseSkinFont(bool AUseSkinFont) = 0;
  virtual void ResetSkinData(bool ATraiteControleFils) = 0;

 protected:
  ~ISkinnable() = default;
};

// The skinnable interface of a widget, nil when it has none.
ISkinnable* SkinnableDe(QWidget* AControl);

class TOutilSkinnable {
 public:
  TOutilSkinnable() = delete;
  // The control's own skin data when it is skinnable and initialised, else its parents'.
  static bool ChercherSkinData(QWidget* AControl, TNvbsSkinData*& AObjetSkinData);
  // The skin data of the nearest skinnable and initialised parent; false (nil) at the top.
  static bool ChercherSkinDataParent(QWidget* AControl, TNvbsSkinData*& AObjetSkinData);
  // Passes the skin data to the children (see above); nil reaches every skinnable descendant.
  static void PropagerSkinData(QWidget* AControl, TNvbsSkinData* ASkinData);
};

class TFiltrePremierAffichage;

// What both adapters share: the control, its initialisation event and font switch, the lookup in the
// parents, and the initialisation at the control's first show.
class TNvAdaptateurSkinnable {
 public:
  explicit TNvAdaptateurSkinnable(QWidget* AControl);
  virtual ~TNvAdaptateurSkinnable();
  TNvAdaptateurSkinnable(const TNvAdaptateurSkinnable&) = delete;
  TNvAdaptateurSkinnable& operator=(const TNvAdaptateurSkinnable&) = delete;

  virtual TNvbsSkinData* GetNvSkinData() = 0;
  virtual void SetNvSkinData(TNvbsSkinData* ASkinData) = 0;
  virtual void ResetSkinData(bool ATraiteControleFils) = 0;
  bool IsInitialized() { return GetNvSkinData() != nullptr; }
  TEventInitSkinData GetOnInitialiseSkinData() { return FOnInitialiseSkinData; }
  void SetOnInitialiseSkinData(TEventInitSkinData AEvent) { FOnInitialiseSkinData = std::move(AEvent); }
  // Only kept here: the controls read it.
  bool GetUseSkinFont() { return FUseSkinFont; }
  void SetUseSkinFont(bool AUseSkinFont) { FUseSkinFont = AUseSkinFont; }
  // The skin data of the nearest initialised parent, set when found (the control's own is not
  // looked at); whether one was found.
  bool Init();
  void InitSiNecessaire() {
    if (!IsInitialized()) Init();
  }
  QWidget* Control() const { return FControl; }

 protected:
  // The control's initialisation event, called with a new skin data that is not nil.
  void SignalerNouveauSkin(TNvbsSkinData* ASkinData) {
    if (ASkinData && FOnInitialiseSkinData) FOnInitialiseSkinData(ASkinData);
  }

 private:
  TEventInitSkinData FOnInitialiseSkinData;
  bool FUseSkinFont = true;
  QWidget* FControl;
  TFiltrePremierAffichage* FFiltre;  // owned
};

// The adapter of the makers' own controls: it keeps the skin data.
class TNvCustomSkinnable : public TNvAdaptateurSkinnable {
 public:
  using TNvAdaptateurSkinnable::TNvAdaptateurSkinnable;
  TNvbsSkinData* GetNvSkinData() override { return FNvSkinData; }
  void SetNvSkinData(TNvbsSkinData* ASkinData) override;
  void ResetSkinData(bool ATraiteControleFils) override;

 private:
  TNvbsSkinData* FNvSkinData = nullptr;
};

// The adapter of the skin engine's controls: the skin data is the control's own property.
class TNvBSCustomSkinnable : public TNvAdaptateurSkinnable {
 public:
  using TNvAdaptateurSkinnable::TNvAdaptateurSkinnable;
  TNvbsSkinData* GetNvSkinData() override;
  void SetNvSkinData(TNvbsSkinData* ASkinData) override;
  void ResetSkinData(bool ATraiteControleFils) override;

 private:
  // Reads (AEcrire false) or writes the skin engine control's skin data; nothing for another control.
  void AccederSkinData(bool AEcrire, bool APropager, TNvbsSkinData*& ASkinData);
};

// A control's `ISkinnable` by delegation to the adapter it owns (TNvCustomSkinnable or
// TNvBSCustomSkinnable), made with the control: `class TPanneau : public QWidget, public
// TSkinnableDelegue<TNvCustomSkinnable>` constructed with `TSkinnableDelegue(this)`.
template <class TAdaptateur>
class TSkinnableDelegue : public ISkinnable {
 public:
  explicit TSkinnableDelegue(QWidget* AControl) : FSkinnable(AControl) {}
  TNvbsSkinData* GetNvSkinData() override { return FSkinnable.GetNvSkinData(); }
  void SetNvSkinData(TNvbsSkinData* ASkinData) override { FSkinnable.SetNvSkinData(ASkinData); }
  bool IsInitialized() override { return FSkinnable.IsInitialized(); }
  TEventInitSkinData GetOnInitialiseSkinData() override { return FSkinnable.GetOnInitialiseSkinData(); }
  void SetOnInitialiseSkinData(TEventInitSkinData AEvent) override {
    FSkinnable.SetOnInitialiseSkinData(std::move(AEvent));
  }
  bool GetUseSkinFont() override { return FSkinnable.GetUseSkinFont(); }
  void SetUseSkinFont(bool AUseSkinFont) override { FSkinnable.SetUseSkinFont(AUseSkinFont); }
  void ResetSkinData(bool ATraiteControleFils) override { FSkinnable.ResetSkinData(ATraiteControleFils); }
  TAdaptateur& Adaptateur() { return FSkinnable; }

 private:
  TAdaptateur FSkinnable;
};

}  // namespace nv
