// Named diagnostic traces written to text files (`TTraceSimple`), and the two traces of the transport.
//
// A trace writes one line per call when its activation level is at least the line's level (level 0:
// inactive), optionally dated, indented by its nesting. Every trace is listed in a process-wide list
// in creation order, so code addresses a trace by its name (the first one created with that name,
// compared exactly) without holding it; an unknown name does nothing.
//
// Line format, UTF-8 without byte-order mark, each line ended by CR LF:
//   dated:    "dd/mm/yyyy hh:nn:ss:zzz : " + indentation blanks + text
//   undated:  indentation blanks + text
// The file is opened and closed for every line (others may not write meanwhile), so that it can be
// read or deleted between lines; a missing file is created with its missing folders. Activation
// changes are written as control lines ("Trace activée (n).", "Trace désactivée.") when the trace has
// them, whatever the levels.
//
// A trace never disturbs its caller: every file error is swallowed (the line is lost). The maximum
// size is kept for the consultation interface and never enforced.
//
// The transport's two traces ("Reseau", nine levels, and "TraceTempsTransfertFlux", two levels) are
// created by `CreerTracesTransport` in the server's data folder, named after the program
// ("<program>.Reseau.traces", "<program>.TempsTransfertFlux.traces"); the first takes its level from
// the machine registry value "Reseau" of "Software\Norvane\Traces" (0 when absent), the second from the
// library option "reseau.TraceChargementBase".
//
// Ownership: a trace is an interfaced object that destroys itself at its last release; the list does
// not own it, but frees the traces still listed when it is finalised (`TTraceSimple::Finaliser`, by the
// finalisation sweep). Threads: main thread only; the list is not locked.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_heure.h"
#include "core/horloge.h"
#include "core/objet_interfacable.h"
#include "core/registre.h"
#include "core/traceur.h"

namespace nv {

inline constexpr const char* NomTraceReseau = "Reseau";
inline constexpr const char* NomTraceTempsTransfertFlux = "TraceTempsTransfertFlux";
inline constexpr const char* SuffixeFichierTraceReseau = ".Reseau.traces";
inline constexpr const char* SuffixeFichierTraceTempsTransfertFlux = ".TempsTransfertFlux.traces";
inline constexpr const char* CleRegistreTraces = "Software\\Norvane\\Traces";
inline constexpr const char* MsgTraceActivee = "Trace activée (%d).";
inline constexpr const char* MsgTraceDesactivee = "Trace désactivée.";

// The consultation of a trace's files (its current file and its archive folder).
struct IFichiersDeTrace : virtual IInterface {
  static constexpr TGUID IID = Guid("{2C7E5B1A-94D3-4F0E-8A61-3D9B0C47E2F5}");
  virtual bool GetActif() = 0;
  virtual void SetActif(bool aActif) = 0;
  virtual std::string GetNom() = 0;
  virtual std::string GetTypeMime() = 0;
  virtual std::vector<std::string> GetFichiers() = 0;
  virtual std::string GetNomFichier(const std::string& ANomFichier) = 0;
  virtual std::string GetNomFichierCourant() = 0;
  virtual void EffacerFichier(const std::string& ANomFichier) = 0;
  virtual void SetTailleMaximal(uint32_t ATailleMaxMo) = 0;
};

// The date and time written in front of a dated line.
using THorlogeTraceSimple = std::function<TDateTime()>;

class TTraceSimple : public TObjetInterfacable, public virtual IFichiersDeTrace {
  NV_CLASSE(TTraceSimple, TObjetInterfacable)
 public:
  TTraceSimple(std::string aNomTrace, std::string aNomFichier, bool aTraceDatee, int32_t aNbNiveaux,
               bool aTracesDeControle, uint32_t aTailleMaximalMo);
  // Deactivates (a control line when the trace has them) and leaves the list.
  ~TTraceSimple() override;

  // Called just before a missing trace file is created; the result is not used.
  virtual int32_t AvantCreationFichierTrace() { return 0; }

  // The level becomes aNiveau; a control line when it changed and the trace has them.
  void Activer(int32_t aNiveau);
  void Desactiver();
  void Indenter() { FNiveauIndentation += 2; }
  void Desindenter() {
    if (FNiveauIndentation >= 2) FNiveauIndentation -= 2;
  }
  void Tracer(std::string_view aTrace, int32_t aNiveau);
  void TracerSi(std::string_view aTrace, bool aCond, int32_t aNiveau) {
    if (aCond) Tracer(aTrace, aNiveau);
  }
  // Formats (FormaterTrace) only when the line will be written; a format that does not fit its
  // arguments writes nothing.
  template <class... Args>
  void FormatterEtTracer(std::string_view aFormat, int32_t aNiveau, const Args&... AArguments);
  // Deletes the trace file; a missing file or a failure is ignored.
  void Effacer();

  // IFichiersDeTrace.
  bool GetActif() override { return FNiveauActivation > 0; }
  void SetActif(bool aActif) override;
  std::string GetNom() override { return FNomTrace; }
  std::string GetTypeMime() override { return "text/plain"; }
  // The names (without folder) of the files of the archive folder ending with the trace file's
  // extension, sorted, without duplicates.
  std::vector<std::string> GetFichiers() override;
  std::string GetNomFichier(const std::string& ANomFichier) override;
  std::string GetNomFichierCourant() override { return FNomFichierTrace; }
  void EffacerFichier(const std::string& ANomFichier) override;
  void SetTailleMaximal(uint32_t ATailleMaxMo) override { FTailleMaximalMo = ATailleMaxMo; }

  // The archive folder: the trace file's path without its extension.
  std::string RepertoireArchives();

  int32_t NiveauActivation() const { return FNiveauActivation; }
  int32_t NiveauIndentation() const { return FNiveauIndentation; }
  int32_t NbNiveaux() const { return FNbNiveaux; }
  bool TraceDatee() const { return FTraceDatee; }
  uint32_t TailleMaximalMo() const { return FTailleMaximalMo; }
  // The clock of dated lines (local time when empty).
  void SetHorloge(THorlogeTraceSimple AHorloge) { FHorloge = std::move(AHorloge); }

  // --- By name: the first listed trace of that name; nothing when none ---
  static TTraceSimple* Trouver(std::string_view aNomTrace);
  static void Effacer(std::string_view aNomTrace);
  static void Activer(std::string_view aNomTrace, int32_t aNiveau);
  static void Desactiver(std::string_view aNomTrace);
  static void Indenter(std::string_view aNomTrace);
  static void Desindenter(std::string_view aNomTrace);
  static void Tracer(std::string_view aNomTrace, std::string_view aTrace, int32_t aNiveau);
  static void TracerSi(std::string_view aNomTrace, std::string_view aTrace, bool aCond, int32_t aNiveau);
  template <class... Args>
  static void FormatterEtTracer(std::string_view aNomTrace, std::string_view aFormat, int32_t aNiveau,
                                const Args&... AArguments) {
    if (TTraceSimple* t = Trouver(aNomTrace)) t->FormatterEtTracer(aFormat, aNiveau, AArguments...);
  }
  static void SetTailleMaximal(std::string_view aNomTrace, uint32_t ATailleMaxMo);

  // The listed traces in creation order.
  static std::vector<TTraceSimple*> Traces();
  // Frees the traces still listed, then the list.
  static void Finaliser();

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  // Appends one line to the file (see the top of this file); swallows every error.
  void EcrireLigne(std::string_view aTrace);

  std::string FNomTrace;
  std::string FNomFichierTrace;
  int32_t FNbNiveaux;
  int32_t FNiveauActivation = 0;
  int32_t FNiveauIndentation = 0;
  bool FTraceDatee;
  bool FTracesControle;
  uint32_t FTailleMaximalMo;
  THorloge FHorloge;
};

template <class... Args>
void TTraceSimple::FormatterEtTracer(std::string_view aFormat, int32_t aNiveau, const Args&... AArguments) {
  if (FNiveauActivation < aNiveau) return;
  try {
    if constexpr (sizeof...(Args) == 0)
      EcrireLigne(aFormat);
    else
      EcrireLigne(FormaterTrace(aFormat, AArguments...));
  } catch (...) {
  }
}

// The file of a trace in the folder: the program's name (without extension) followed by the suffix.
std::string NomFichierTraceProgramme(const std::string& ADossier, std::string_view ASuffixe);
// The level of "Reseau" in the machine hive of the registry (0 when absent or not a number).
int32_t NiveauTraceReseauDuRegistre(TRegistre& ARegistre);
// Creates the transport's two traces in the folder (see the top of this file) and sets their levels;
// a trace of that name already listed is kept as it is.
void CreerTracesTransport(const std::string& ADossier, TRegistre& ARegistre);
void CreerTracesTransport(const std::string& ADossier);

}  // namespace nv
