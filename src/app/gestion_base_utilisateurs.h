// The user-base manager (`TGestionBaseUtilisateurs`): the one place through which the program reaches
// its users database. It owns the in-memory user base and its persistent single-file base (the
// user-profiles file beside the program), creates them through a base instantiator, opens or creates
// the file, checks that it can be written, streams the base to a client and reads such a stream back
// (replacing or merging), and replaces the base by the content of another file. The server registers
// it as the `IGestionBaseUtilisateurs` extension at launch.
//
// Failures to read or create the file are told to the operator through the information-message hook
// (`AfficherMessageInformation`) and answered false; they never raise. A journal torn by a crash is no
// failure (kernel/journaux_tronques.h): the file opens with every complete change, its whole former
// content copied to "<name>.avant-troncature" before the incomplete tail was cut, and the cut (offset,
// bytes dropped, copy) goes to the program's journal. Replacing from another file
// never touches the current file unless the other file was read whole and its copy was saved.
//
// `TGestionnaireResultatVerrouillageFichierUTI` turns a failed lock of the user-profiles file into an
// EExceptionVerrouillageFichier whose text says why (read-only, in use, not writable).
//
// Ownership: the manager owns both bases (the persistent base is detached from its base of tables
// before either is freed) and holds the instantiator by counted reference; it is destroyed at its last
// release. The temporary pair given by InstancierBasesTemporaires belongs to the caller. Threads: the
// main thread only.
#pragma once

#include <functional>
#include <string>

#include "app/base_utilisateurs.h"
#include "core/flux.h"
#include "core/objet_interfacable.h"
#include "kernel/instanciateur_base.h"

namespace nv {

inline constexpr const char* MsgLectureBaseUtilisateursImpossible = "Lecture de la base utilisateurs %s impossible";
inline constexpr const char* MsgFichierLectureSeule = "Le fichier %s est en lecture seule.";
inline constexpr const char* MsgFichierEnCoursDUtilisation = "Le fichier %s est en cours d'utilisation.";
inline constexpr const char* MsgPasDeDroitsEcriture =
    "Vous ne possédez pas les droits permettant d'écrire le fichier %s";
inline constexpr const char* MsgProblemeFichierProfils = "Problème sur le fichier des profils utilisateurs";

// The stored data of the base's file written by a partial serialisation, in this order.
inline constexpr const char* DonneesPartiellesUtilisateurs[] = {"GroupeUtilisateurs", "Utilisateur",
                                                                "AffectationUtilisateur"};

// Shows an information message to the operator (OK button, no title). The default hook gives it to
// the recorded application object (its message box), or to the standard error without one; tests
// install a recorder. Installing an empty hook restores the default; answers the previous one.
using TAfficheurMessageInformation = std::function<void(const std::string& ATexte)>;
TAfficheurMessageInformation DefinirAfficheurMessageInformation(TAfficheurMessageInformation AAfficheur);
void AfficherMessageInformation(const std::string& ATexte);

struct IGestionBaseUtilisateurs : virtual IInterface {
  static constexpr TGUID IID = Guid("{56456DC1-F35D-45B6-9B82-E6DA9D29EDFE}");
  virtual TBaseXiUtilisateurs* GetBaseXiUTI() = 0;
  virtual TNetBaseUtilisateurs* GetNetBaseUTI() = 0;
  virtual std::string GetNomFichier() = 0;
  virtual void InstancierBases() = 0;
  virtual void LibererBases() = 0;
  virtual void InstancierBasesTemporaires(TBaseXiUtilisateurs*& ABaseXi, TNetBaseUtilisateurs*& ANetBase) = 0;
  virtual bool OuvrirBase(bool AVerifierEcriture) = 0;
  virtual void SerialiserVersFlux(TStream* AStream, bool APartielle) = 0;
  virtual void DeserialiserDepuisFlux(TStream* AStream, bool ALireBase) = 0;
  virtual bool RemplacerDepuisFichier(const std::string& ANomFichier) = 0;
  virtual bool VerifierEcriture() = 0;
  virtual void FusionnerAvec(IFormatter* AFormateur) = 0;
  virtual TStream* GetFluxFichier() = 0;
};

class TGestionBaseUtilisateurs : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs {
  NV_CLASSE(TGestionBaseUtilisateurs, TObjetInterfacable)
 public:
  // ANomFichier: joined with the program's folder (an absolute name is kept); empty for no file.
  TGestionBaseUtilisateurs(IInstanciateurBase* AInstanciateurBase, const std::string& ANomFichier);
  ~TGestionBaseUtilisateurs() override;

  TBaseXiUtilisateurs* GetBaseXiUTI() override { return FBaseXiUTI; }
  TNetBaseUtilisateurs* GetNetBaseUTI() override { return FNetBaseUTI; }
  std::string GetNomFichier() override { return FNomFichier; }
  // The pair of rank 0; EInvalidCast when the instantiator gives bases of other classes.
  void InstancierBases() override;
  void LibererBases() override;
  // The pair of rank 1.
  void InstancierBasesTemporaires(TBaseXiUtilisateurs*& ABaseXi, TNetBaseUtilisateurs*& ANetBase) override;
  bool OuvrirBase(bool AVerifierEcriture) override;
  void SerialiserVersFlux(TStream* AStream, bool APartielle) override;
  void DeserialiserDepuisFlux(TStream* AStream, bool ALireBase) override;
  bool RemplacerDepuisFichier(const std::string& ANomFichier) override;
  bool VerifierEcriture() override;
  void FusionnerAvec(IFormatter* AFormateur) override;
  TStream* GetFluxFichier() override;

  // Reads the base from the file with the strategies; false with the message to show on failure.
  bool LireBaseUtilisateurs(const std::string& ANomFichier, const std::vector<TypeModeOuvertureFichier>& AStrategies,
                            std::string& AMessage);

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  void InstancierPaire(uint32_t ARang, TBaseXiUtilisateurs*& ABaseXi, TNetBaseUtilisateurs*& ANetBase);
  static void LibererPaire(TBaseXiUtilisateurs*& ABaseXi, TNetBaseUtilisateurs*& ANetBase, bool AFermer);

  IPtr<IInstanciateurBase> FInstanciateur;
  std::string FNomFichier;
  TBaseXiUtilisateurs* FBaseXiUTI = nullptr;    // owned
  TNetBaseUtilisateurs* FNetBaseUTI = nullptr;  // owned
};

class TGestionnaireResultatVerrouillageFichierUTI : public TObjetInterfacable,
                                                    public virtual IGestionResultatVerrouillageFichier {
  NV_CLASSE(TGestionnaireResultatVerrouillageFichierUTI, TObjetInterfacable)
 public:
  TGestionnaireResultatVerrouillageFichierUTI() : TObjetInterfacable(true) {}
  // A failure followed by another strategy is ignored; the last one raises EExceptionVerrouillageFichier
  // naming the first file that failed (the base's name when none is given).
  void GestionEchecVerrouillage(TNetBase* ANetBase, TypeModeOuvertureFichier AModeOuverture,
                                TypeModeOuvertureFichier AProchainMode,
                                const TListeNetFichiers& AListeFichierEnEchec) override;
  void GestionReussiteVerrouillage(TNetBase*, TypeModeOuvertureFichier) override {}
  // Nothing when AIgnorer; otherwise raises EExceptionVerrouillageFichier naming the file (the base's
  // name when empty).
  void TraiterResultatsVerrouillage(TNetBase* ANetBase, const std::string& ANomFichier, bool AIgnorer);

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
};

// The users table of the registered user-base manager; nil when none is registered, it has no base or
// the base has no users table.
ITableUtilisateurs* GetTableUtilisateurs();

}  // namespace nv
