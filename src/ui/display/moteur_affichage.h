// The display engine: the object through which every window reaches the display tree. It owns the
// workgroups and the composition of the main window, knows the two controls that show the workgroups and
// the tabs, answers which workgroup, tab or display is current, and switches the main window to a display
// given by its dotted address ("workgroup.tab.display") or by its three identifiers.
//
// `TMoteurAffichage` implements `IMoteurAffichage`; the application registers one in the extension
// registry under that GUID (`GetMoteurAffichage` reads it). The current display is the composition's
// (`TNvCompositionAffichage::FObjetAffichage`). Questions without a current display answer false or
// empty; a switch that no control accepts answers false and leaves the display as it was.
//
// `PermuterSurAffichage` (address, force): the address, or the initial one when it is empty; false
// without a workgroups control; the workgroups control's switch; when it made no tab current and the
// address has two identifiers or more, the tabs control's switch to the address without its workgroup,
// forced when AForce holds or when the current display's full identifier differs from the address
// given. True when either control made a tab current.
//
// `TUtilitaireMoteurAffichage` gives three shortcuts over the registered engine. The remembered display
// address (`DefinirAdresseAffichageMemorisee`, at most 50 characters) is what base loading sets for
// `ValeurAffichageCourant` to answer before any display was shown.
//
// Ownership: the engine is counted (it dies at its last release, the registry's at the application's
// end) and frees its workgroups and composition, never the controls. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "core/interface.h"
#include "core/objet_interfacable.h"
#include "ui/display/controles_affichage.h"
#include "ui/display/objets_affichage.h"

namespace nv {

struct IMoteurAffichage : virtual IInterface {
  static constexpr TGUID IID = Guid("{14FC92BB-3FD2-4688-8EA6-C192F27656DF}");
  virtual TNvGroupesDeTravail* GetGroupesDeTravail() = 0;
  virtual TNvCompositionAffichage* GetCompositionAffichage() = 0;
  virtual void SetControles(IControleOngletsEtAffichages* AControleOnglets,
                            IControleCollectionAffichage* AControleGroupes) = 0;
  // The current display's workgroup address is TGroupesDeTravail::Adresse of the identifier.
  virtual bool EstGroupeDeTravailCourant(const std::string& AIDGroupe) = 0;
  // The same test for each identifier, in order: true at the first match.
  virtual bool EstUnGroupeDeTravailCourant(const std::vector<std::string>& AIDGroupes) = 0;
  virtual bool EstOngletCourant(const std::string& AIDGroupe, const std::string& AIDOnglet) = 0;
  virtual bool EstAffichageCourant(const std::string& AIDGroupe, const std::string& AIDOnglet,
                                   const std::string& AIDAffichage) = 0;
  // The current display's full identifier; empty without one.
  virtual std::string GetIDAffichageCourant() = 0;
  // The composition shows AAffichage in AZone; the workgroups control is enabled exactly when a zone is
  // given, the tabs control visible exactly when the workgroups control is enabled.
  virtual void ChangerAffichage(TAffichage* AAffichage, TZoneClientAffichage* AZone) = 0;
  virtual bool PermuterSurAffichage(const std::string& AAdresse, bool AForce) = 0;
  // The address "G.T.D", "G.T" without display, "G" without tab and display, "G..D" without tab.
  virtual bool PermuterSurAffichageParID(const std::string& AIDGroupe, const std::string& AIDOnglet,
                                         const std::string& AIDAffichage, bool AForce) = 0;
  // When the tree changed: the registered engine's current display, no longer accessible, is replaced
  // by its nearest accessible neighbour (siblings first, then parents); the workgroups control is
  // refreshed.
  virtual void MettreAJourGroupesDeTravail() = 0;
  // Repaints and refreshes the workgroups control (which SetControles must have given).
  virtual void Actualiser() = 0;
};

class TMoteurAffichage : public TObjetInterfacable, public virtual IMoteurAffichage {
  NV_CLASSE(TMoteurAffichage, TObjetInterfacable)
 public:
  // Takes the workgroups and the composition (owned), gives the composition the workgroups and builds
  // the tree (Init). Counted: create it with Creer and hold it by IPtr.
  TMoteurAffichage(TNvGroupesDeTravail* AGroupesDeTravail, TNvCompositionAffichage* ACompositionAffichage,
                   std::string AAffichageInitial);
  ~TMoteurAffichage() override;

  TNvGroupesDeTravail* GetGroupesDeTravail() override { return FGroupesDeTravail; }
  TNvCompositionAffichage* GetCompositionAffichage() override { return FCompositionAffichage; }
  void SetControles(IControleOngletsEtAffichages* AControleOnglets,
                    IControleCollectionAffichage* AControleGroupes) override;
  bool EstGroupeDeTravailCourant(const std::string& AIDGroupe) override;
  bool EstUnGroupeDeTravailCourant(const std::vector<std::string>& AIDGroupes) override;
  bool EstOngletCourant(const std::string& AIDGroupe, const std::string& AIDOnglet) override;
  bool EstAffichageCourant(const std::string& AIDGroupe, const std::string& AIDOnglet,
                           const std::string& AIDAffichage) override;
  std::string GetIDAffichageCourant() override;
  void ChangerAffichage(TAffichage* AAffichage, TZoneClientAffichage* AZone) override;
  bool PermuterSurAffichage(const std::string& AAdresse, bool AForce) override;
  bool PermuterSurAffichageParID(const std::string& AIDGroupe, const std::string& AIDOnglet,
                                 const std::string& AIDAffichage, bool AForce) override;
  void MettreAJourGroupesDeTravail() override;
  void Actualiser() override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

  // The current display; nil without one.
  TAffichage* AffichageCourant() const;
  IControleCollectionAffichage* ControleGroupesDeTravail() const { return FNvControleGroupesDeTravail; }

 private:
  TNvGroupesDeTravail* FGroupesDeTravail;
  TNvCompositionAffichage* FCompositionAffichage;
  std::string FAffichageInitial;
  IControleOngletsEtAffichages* FNvControleOngletsEtAffichages = nullptr;
  IControleCollectionAffichage* FNvControleGroupesDeTravail = nullptr;
};

// The engine registered under IMoteurAffichage; nil when none. Raises EIntfCastError when the registered
// object lacks the interface.
IPtr<IMoteurAffichage> GetMoteurAffichage();

// The remembered display address, cut to its first 50 characters.
void DefinirAdresseAffichageMemorisee(const std::string& AAdresse);
const std::string& AdresseAffichageMemorisee();
inline constexpr size_t LongueurAdresseAffichageMemorisee = 50;

class TUtilitaireMoteurAffichage : public TClasseNonInstanciable {
 public:
  // The registered engine's current display's full identifier; without an engine, workgroups or current
  // display, the remembered display address.
  static std::string ValeurAffichageCourant();
  // Switches the registered engine again to its current display, forced, which rebuilds it; nothing
  // without one.
  static void RechargerAffichageCourant();
  // Tells the interface of the registered engine's current display of the change of school year, when
  // that interface supports IAffichageChangementAnneeScolaire.
  static void NotifierChangementAnneeScolaire();
};

}  // namespace nv
