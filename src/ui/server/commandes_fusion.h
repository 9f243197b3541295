// The merge and conversion commands of the server's Base menu (`LancerFusionDeBase`, `ConvertirBase`)
// and what they ask the operator (`IDialoguesFusion`, its windows `TDialoguesFusionFenetres`).
//
// The merge: the operator picks a base file in the open dialog (on the served base's folder and name,
// filtered by "WinFusionFiltreFichier"); a forecast-structure file (".str.zyv" in any case) is refused
// with "WinFusionImpossibleAvecPrevisionnel". Under the wait window ("WinFusionFusionEnCours") the file
// is merged into the served base on a copy (exchange/merge/fusion_sur_copie.h): the options window asks
// what the conformity pass left open (exchange/merge/options_fusion.h), the report counts both bases
// before the merge pass and the destination after it, the destination's derived data and displays are
// refreshed, then the copy becomes the served base (its clients disconnected, they reconnect to the
// merged base). The current display is reloaded in every case; a merge that answered nil shows its
// report; a failure other than a refusal already told (a conformity message, a cancelled options
// window) is shown with its reason and written to the journal, the served base unchanged.
//
// The conversion: the open dialog on the last opened base; the old base picked is converted onto a new
// grid (`ConvertirBaseChoisie`) on a hidden copy (exchange/merge/fusion_sur_copie.h), the grid form over
// the old base's grid (`ChoisirGrille`) choosing the grid only (the conversion makes the new base itself); the new base
// becomes the served one once whole, as a merge's copy does; a failure is shown and journalled, the served
// base unchanged. Without a served base the conversion is not offered (`MsgConversionIndisponible`).
//
// Threads: the main thread.
#pragma once

#include <string>

namespace nv {

class TModeleParametresGrille;
class TNetBase;
class TRapportFusion;
class TVueChoixOptionsFusion;

inline constexpr const char* CleFiltreFusion = "WinFusionFiltreFichier";
inline constexpr const char* CleFusionEnCours = "WinFusionFusionEnCours";
inline constexpr const char* CleConversionEnCours = "WinFusionConversionEnCours";
inline constexpr const char* MsgConversionIndisponible =
    "La conversion d'une base n'est pas disponible dans ce serveur";

struct IDialoguesFusion {
  virtual ~IDialoguesFusion() = default;
  // The file chosen; empty when cancelled.
  virtual std::string ChoisirBaseAFusionner(const std::string& ANomPropose) = 0;
  virtual std::string ChoisirBaseAConvertir(const std::string& ANomPropose) = 0;
  // The options window over the view-model; true on OK.
  virtual bool ChoisirOptions(TVueChoixOptionsFusion& AVue) = 0;
  // The grid form of a conversion over the model; true on OK, the grid chosen in the model.
  virtual bool ChoisirGrille(TModeleParametresGrille& AModele) = 0;
  virtual void AfficherRapport(const TRapportFusion& ARapport) = 0;
  virtual void Informer(const std::string& ATexte, const std::string& ATitre) = 0;
};

class TDialoguesFusionFenetres : public IDialoguesFusion {
 public:
  std::string ChoisirBaseAFusionner(const std::string& ANomPropose) override;
  std::string ChoisirBaseAConvertir(const std::string& ANomPropose) override;
  bool ChoisirOptions(TVueChoixOptionsFusion& AVue) override;
  bool ChoisirGrille(TModeleParametresGrille& AModele) override;
  void AfficherRapport(const TRapportFusion& ARapport) override;
  void Informer(const std::string& ATexte, const std::string& ATitre) override;
};

// The merge into the served base (nil: the base of the current rank); true when the merge ran.
bool LancerFusionDeBase(IDialoguesFusion& ADialogues, TNetBase* ABaseServie = nullptr);
// The conversion command over the served base (nil: the base of the current rank); true when a base was
// converted.
bool ConvertirBase(IDialoguesFusion& ADialogues, TNetBase* ABaseServie = nullptr);
// The conversion of the old base file onto a new grid; empty when done, else the reason.
std::string ConvertirBaseChoisie(const std::string& AFichierAncien, IDialoguesFusion& ADialogues,
                                 TNetBase* ABaseServie = nullptr);

}  // namespace nv
