// The compaction task: a timed save task that, every period, measures the size of one open base's file
// and rewrites the base when the file has grown by more than a percentage or a number of bytes since
// the reference measure; rewriting drops the command journal appended to the file.
//
// The task reaches the base through `INetBaseCompactable`, the least this task needs of a network base:
// the current size of its file (the written base plus the command journal appended since) and the
// rewrite of the whole file. The network base implements it; by default the task asks the open base of
// its rank in the list of open bases for it, and tests inject their own access.
//
// A failed rewrite is retried once; when the second try fails too it is journalled as a failure
// (category "Base", priority "Anomalie", whatever the trace option) and the reference size is kept, so
// the next period tries again: a failed rewrite is never journalled as a compaction.
//
// Ownership: the task is its own (uncounted) savable object; it holds no reference to the base between
// passes. Main thread only.
#pragma once

#include <functional>

#include "app/sauvegarde.h"

namespace nv {

struct INetBaseCompactable : virtual IInterface {
  static constexpr TGUID IID = Guid("{5C2E8A41-7B3D-4F1E-9A6C-2D8B4E7F1A35}");
  // The current size in bytes of the base's file, with its appended command journal; 0 when unknown.
  virtual int64_t TailleFichierBase() = 0;
  // Writes the whole base to its file again, dropping the appended journal; nil on success, an error
  // or an exception on failure.
  virtual IPtr<IErreur> EcrireBase() = 0;
};

// The base of a rank of the list of open bases, as a compactable base; nil when none.
using TAccesBaseCompactable = std::function<IPtr<INetBaseCompactable>(int32_t ARangBase)>;
IPtr<INetBaseCompactable> BaseCompactableDeRang(int32_t ARangBase);

// The server's compaction task: base rank 0, every 15 minutes, at 130 % or 2 MiB of growth.
inline constexpr int32_t PeriodeCompactageServeurMinutes = 15;
inline constexpr int32_t LimiteCompactagePourcentServeur = 130;
inline constexpr int32_t LimiteCompactageTailleServeur = 2097152;

class TTacheCompactage : public TTacheSauvegarde, public virtual ISauvegardable {
  NV_CLASSE(TTacheCompactage, TTacheSauvegarde)
 public:
  // A timed task, inactive, with the given period; the start date is now + the period.
  TTacheCompactage(TMulticastEventsManager* AGestionnaireEvenements, int32_t ARangBase, int32_t APeriodeEnMinutes,
                   int32_t ALimiteCompactagePourcent, int32_t ALimiteCompactageTaille);

  // True: start date now + period, reference size measured now; false: reference size 0.
  void SetActive(bool AValeur) override;
  // Active and not on hold.
  bool SauvegardePossible() override;
  // Only while on hold: lifts one level of hold for the duration of the inherited save point.
  void PointDeSauvegardeAutomatique() override;
  // Shows the error's text unless running as a system service.
  void TraiterErreurSauvegarde(const IPtr<IErreur>& AErreur) override;

  void NotifierEchec(const std::string&) override {}
  // Compacts when due; always nil.
  IPtr<IErreur> Sauvegarder() override;

  int64_t TailleDepart() const { return FTailleDepart; }
  int32_t RangBase() const { return FRangBase; }
  // The size of the base's file now; 0 when there is no such base or the measure fails.
  int64_t TailleCourante();
  void SetAccesBase(TAccesBaseCompactable AAcces) { FAccesBase = std::move(AAcces); }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  IPtr<INetBaseCompactable> Base();

  int32_t FLimiteCompactagePourcent;
  int32_t FLimiteCompactageTaille;
  int32_t FRangBase;
  int64_t FTailleDepart = 0;
  TAccesBaseCompactable FAccesBase;
};

}  // namespace nv
