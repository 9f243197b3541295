// The user-activity controller: it watches the keyboard and mouse input of the process's main thread
// and reacts once (`SurInactivite`) when no input has arrived for the delay (in seconds; 0: no watch).
// The delay is kept in the application parameters' document:
//   <ControleurActiviteUtilisateur><Delai>600</Delai></ControleurActiviteUtilisateur>
// A saved integer replaces the delay given at construction.
//
// The input is told to `SignalerEntree` by the windowed layer's event filter (ui/server), installed
// only when the program has a graphical application: a program without windows has no watch. The
// period is counted by a timer and a clock (`THorlogeActivite`: a QTimer and the system clock; tests
// give their own), so that the reaction fires once per `Demarrer`.
//
// Input counts while the watch runs: any key or mouse button, and a mouse move when the application is
// active and the cursor has moved since the last move seen.
//
// One controller per process (the current one is what the event filter feeds). Ownership: counted;
// destroyed at its last release. Threads: the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/date_heure.h"
#include "core/objet_interfacable.h"

namespace nv {

struct IPersistanceParametresApplicatif;

inline constexpr const char* NomElementControleurActivite = "ControleurActiviteUtilisateur";
inline constexpr const char* NomElementDelaiActivite = "Delai";
inline constexpr uint32_t DelaiInactiviteParDefaut = 180;

struct IControleurActiviteUtilisateur : virtual IInterface {
  static constexpr TGUID IID = Guid("{86D044D6-FE7E-4514-A3D7-0A88B8DB5A63}");
  virtual void Arreter() = 0;
  // Starts or re-arms the watch (a delay of 0 stops it).
  virtual void Demarrer() = 0;
  // Keeps the delay and saves it in the parameters' document.
  virtual void SetDelaiInactivite(uint32_t ADelai) = 0;
  virtual bool EstActif() = 0;
  virtual uint32_t GetDelaiInactivite() = 0;
  virtual void InitialiserDelaiParDefaut() = 0;
  virtual TDateTime GetFinInactivite() = 0;
};

// The timer of the watch and its clock. The timer, once armed, calls SurEcheance after its interval
// unless it is disarmed or re-armed before.
class THorlogeActivite {
 public:
  virtual ~THorlogeActivite() = default;
  virtual TDateTime Maintenant() = 0;
  virtual void Armer(uint32_t AMillisecondes) = 0;
  virtual void Desarmer() = 0;
  virtual bool Arme() = 0;
  std::function<void()> SurEcheance;
};
// A QTimer on the main thread and the local clock.
std::unique_ptr<THorlogeActivite> CreerHorlogeActiviteQt();

enum class TypeEntreeActivite : uint8_t { Clavier, BoutonSouris, DeplacementSouris };

class TControleurActiviteUtilisateur : public TObjetInterfacable, public virtual IControleurActiviteUtilisateur {
  NV_CLASSE(TControleurActiviteUtilisateur, TObjetInterfacable)
 public:
  // APersistance may be nil; ADelai 0 takes InitialiserDelaiParDefaut; AHorloge nil takes the Qt one.
  TControleurActiviteUtilisateur(IPersistanceParametresApplicatif* APersistance, uint32_t ADelai,
                                 std::unique_ptr<THorlogeActivite> AHorloge = nullptr);
  ~TControleurActiviteUtilisateur() override;

  // The reaction to inactivity.
  virtual void SurInactivite() = 0;

  void Arreter() override;
  void Demarrer() override;
  void SetDelaiInactivite(uint32_t ADelai) override;
  bool EstActif() override;
  uint32_t GetDelaiInactivite() override { return FDelaiInactiviteParDefaut; }
  // The delay by default (180 seconds).
  void InitialiserDelaiParDefaut() override { FDelaiInactiviteParDefaut = DelaiInactiviteParDefaut; }
  TDateTime GetFinInactivite() override { return FFinInactivite; }

  // One input of the main thread (AX, AY: the cursor, for a move; AApplicationActive: the
  // application has the focus). Nothing while the watch is stopped.
  void SignalerEntree(TypeEntreeActivite AGenre, int16_t AX = 0, int16_t AY = 0, bool AApplicationActive = true);

  // The process's controller (nil when none).
  static TControleurActiviteUtilisateur* Courant();

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  uint32_t FDelaiInactiviteParDefaut = 0;

 private:
  void Relancer();
  void SurTimer();
  void LireDelai();

  IPtr<IPersistanceParametresApplicatif> FPersistanceParametresApplicatif;
  std::unique_ptr<THorlogeActivite> FHorloge;
  TDateTime FFinInactivite = 0.0;
  int16_t FDernierX = 0;
  int16_t FDernierY = 0;
  bool FPositionVue = false;
};

}  // namespace nv
