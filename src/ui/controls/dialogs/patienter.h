// The wait hooks: much code runs a processing under a wait window without caring which one. Each hook
// is a replaceable process-wide routine; `Patienter2` calls `ProcPatienter2()`, and the engine's
// `Patienter` (app/fenetres_attente.h) reaches `ProcPatienter()` once `InstallerCrochetsPatience` has
// registered the hooks' wait window. An entry point sets its hook's default (`TPatienter`,
// `TPatience2`) only while the hook is empty, so one set before the first call is kept.
//
// `InstallerCrochetsPatienceSkinnes` points the eight hooks at the skinned wait window (patience.h):
// each makes a `TNvSkinPatience` in the skin number 1 with its options, shows it, runs the processing
// and, whatever happens, hides it and drops it; an exception of the processing passes to the caller
// after the window is gone. Two of them (`ProcPatienterParametre`, `ProcPatienterOptions`) make their
// window `PatienceCourante()` for the time of the processing, nil again afterwards (also on an
// exception). The counters count down by tens: `SetValeurMax`(N), then for N down to 1 the value N
// when N is a multiple of 10, and the processing once for each. Without a windowed application the
// hooks run the processing with a progress that writes its title and texts to the journal
// (`TProgressionJournalisee`) and the defaults only journal their text.
//
// `TGraphicPanel` is a panel whose OnPaint draws over the finished panel.
//
// Ownership: the windows live exactly as long as one processing. The "PATIENCE2" picture of the
// `TPatience2` windows is one process-wide bitmap (`TImagePatience2::Image()`), loaded by the first
// window and shared by all the later ones, owned by its class and freed by the finalisation sweep (a
// window made after it loads it again); each window shows a copy of it and never holds it. Main thread
// only (the processing runs on the caller's thread, the picture is read only by the window's
// constructor); the skinned window's endless gauge animates on its own thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QFrame>
#include <QLabel>
#include <QWidget>

#include "core/objet_interfacable.h"
#include "kernel/progression.h"
#include "ui/controls/dialogs/patience.h"

namespace nv {

class TGraphique;

using TTraitement = std::function<void()>;
using TTraitementParametre = std::function<void(int32_t)>;

using TProcPatienter = std::function<void(const std::string& ATexte, const TTraitement& ATraitement)>;
using TProcPatienterParametre =
    std::function<void(const std::string& ACaption, const TTraitementParametre& ATraitement, int32_t AParametre)>;
using TProcPatienterMethodeParametre =
    std::function<void(const std::string& ACaption, int32_t AParametre, const TTraitementParametre& ATraitement)>;
using TProcPatienterOptions = std::function<void(const std::string& ACaption, const TTraitement& ATraitement,
                                                 bool AAvecProgression, bool AAvecInterruption, int32_t, int32_t)>;
using TProcPatienterCompteur =
    std::function<void(const std::string& ACaption, const TTraitement& ATraitement, uint32_t ANombre)>;
using TProcPatienterCompteurMethode =
    std::function<void(const std::string& ACaption, uint32_t ANombre, const TTraitement& ATraitement)>;

// The hooks, empty at start.
TProcPatienter& ProcPatienter();
TProcPatienter& ProcPatienter2();
TProcPatienterParametre& ProcPatienterParametre();
TProcPatienter& ProcPatienterMethode();
TProcPatienterMethodeParametre& ProcPatienterMethodeParametre();
TProcPatienterOptions& ProcPatienterOptions();
TProcPatienterCompteur& ProcPatienterCompteur();
TProcPatienterCompteurMethode& ProcPatienterCompteurMethode();
// The window of the processing under way of the two hooks that set it; nil otherwise.
IPtr<IProgression>& PatienceCourante();

// The entry points of the hooks: each sets its default while its hook is empty.
void PatienterParCrochet(const std::string& ATexte, const TTraitement& ATraitement);
void Patienter2(const std::string& ATexte, const TTraitement& ATraitement);
// The defaults: the small wait windows.
void PatienterParDefaut(const std::string& ATexte, const TTraitement& ATraitement);
void Patienter2ParDefaut(const std::string& ATexte, const TTraitement& ATraitement);
// The eight hooks on the skinned wait window.
void InstallerCrochetsPatienceSkinnes();
// Registers the wait window of the engine's `Patienter` as the `ProcPatienter()` hook.
void InstallerCrochetsPatience();

// A progress that writes its title and texts to the journal and keeps its values.
class TProgressionJournalisee : public TObjetInterfacable, public virtual IProgression {
  NV_CLASSE(TProgressionJournalisee, TObjetInterfacable)
 public:
  TProgressionJournalisee(const std::string& ACaption, TNvPatienceOptions AOptions);
  bool Interruption() override { return false; }
  void SetChangeTitre(const std::string& ATexte) override;
  void SetTexteInfo(const std::string& ATexte) override;
  void SetValeur(uint32_t AValeur) override { FValeur = AValeur; }
  void SetValeurMin(uint32_t AValeurMin) override { FValeurMin = AValeurMin; }
  void SetValeurMax(uint32_t AValeurMax) override;
  void Progresser(uint32_t AVariation) override;
  void SetOptions(TNvPatienceOptions AOptions) override { FOptions = AOptions; }
  TNvPatienceOptions GetOptions() override { return FOptions; }
  void Afficher() override {}
  void Masquer() override {}
  uint32_t Valeur() const { return FValeur; }
  uint32_t ValeurMax() const { return FValeurMax; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  TNvPatienceOptions FOptions;
  uint32_t FValeur = 0, FValeurMin = 0, FValeurMax = 100;
};

// A panel whose OnPaint draws on it once the panel is painted.
class TGraphicPanel : public QLabel {
 public:
  explicit TGraphicPanel(QWidget* AParent = nullptr) : QLabel(AParent) {}
  std::function<void(TGraphicPanel* ASender)> OnPaint;

 protected:
  virtual void DoPaint() {
    if (OnPaint) OnPaint(this);
  }
  void paintEvent(QPaintEvent* AEvenement) override;
};

// The plain wait window of `Patienter`: a picture and the text below it, 172 pixels wide or as wide as
// the text + 16.
class TPatienter : public QWidget {
 public:
  TPatienter(QWidget* AOwner, const std::string& AText);
  QLabel* Image1() const { return FImage1; }
  TGraphicPanel* Texte() const { return FTexte; }

 private:
  TFenetresDesactivees FWindowList;
  QLabel* FImage1;
  TGraphicPanel* FTexte;
};

// The "PATIENCE2" bitmap shared by every `TPatience2`: loaded from the resources at the first call
// (the resource loader's 2 x 2 picture when it is missing), freed by `Finaliser` (the finalisation
// sweep). Main thread only.
class TImagePatience2 : public TClasseFinalisable {
 public:
  static const TGraphique* Image();
  static void Finaliser();
};

// The plain wait window of `Patienter2`: a small picture and the text beside it, on top when taller
// than the panel, else centred.
class TPatience2 : public QWidget {
 public:
  TPatience2(QWidget* AOwner, const std::string& AText);
  QLabel* Image1() const { return FImage1; }
  QLabel* Texte() const { return FTexte; }

 private:
  TFenetresDesactivees FWindowList;
  QLabel* FImage1;
  QLabel* FTexte;
};

}  // namespace nv
