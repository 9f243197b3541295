// The export engine's environment over the current base (`TEnvironnementExportationBase`): the school
// year, establishments, grid and settings of the base at the kernel's current rank, the user's session
// values, the local clock, the server's hold of the automatic tasks and the application's exclusive mode,
// and the writers: the GEP transfer files, the Charlemagne file, the whole-base dBase export
// (`ExporterBaseVersDBase`, inside a simulation transaction undone afterwards, so that what the
// preparation adds to courses never reaches the base file, its journal or the clients), its sealed
// envelope (`EcrireExportCrypte`) and the hosted upload (`ExporterBaseVersServeurHeberge`). What it
// shows and asks goes through its view (`IVueExportation`).
//
// The hosted service's settings have no value of their own: each is the exchanges' setting
// "echanges.heberge.<name>", else the environment variable NV_ECHANGES_HEBERGE_<NAME> (adresse,
// espaceService, espaceContrats, adresseWebEditeur, hoteEditeur, autorites); the address the engine was
// given (a web address typed as the target) goes first. An envelope is never sealed for a recipient
// without a public key.
//
// No process-wide state. Threads: the main thread.
#pragma once

#include <functional>
#include <string>

#include "exchange/transfert/export_charlemagne.h"
#include "exchange/transfert/export_dbf.h"
#include "exchange/transfert/exportation.h"
#include "exchange/transfert/fichiers_transfert_gep.h"

namespace nv {

inline constexpr const char* MsgDestinataireSansCle = "Le destinataire %s de l'export n'a pas de clé publique.";
inline constexpr const char* MsgAucunDestinataireExport = "L'export n'a aucun destinataire déclaré.";

class IVueExportation {
 public:
  virtual ~IVueExportation() = default;
  virtual void Alerte(const std::string& AMessage) = 0;
  virtual void Information(const std::string& AMessage, const std::string& ATitre) = 0;
  // Yes: true.
  virtual bool Confirmation(const std::string& AMessage, const std::string& ATitre) = 0;
  // The export dialog; false when cancelled.
  virtual bool ChoisirDestination(TExportation& AExportation) = 0;
  // The views of the writers.
  virtual IVueTransfertGEP& VueTransfertGEP() = 0;
  virtual IVueExportCharlemagne& VueCharlemagne() = 0;
  virtual IVueExportHeberge& VueHeberge() = 0;
};

// The view without an operator: every box gathered in Messages, every question answered No, no dialog.
class TVueExportationSansOperateur : public IVueExportation,
                                     public IVueTransfertGEP,
                                     public IVueExportCharlemagne,
                                     public IVueExportHeberge {
 public:
  void Alerte(const std::string& AMessage) override { Ajouter(AMessage); }
  void Information(const std::string& AMessage, const std::string& ATitre) override {
    Ajouter(ATitre.empty() ? AMessage : ATitre + " : " + AMessage);
  }
  bool Confirmation(const std::string& AMessage, const std::string&) override { return Ajouter(AMessage), false; }
  bool ChoisirDestination(TExportation&) override { return false; }
  IVueTransfertGEP& VueTransfertGEP() override { return *this; }
  IVueExportCharlemagne& VueCharlemagne() override { return *this; }
  IVueExportHeberge& VueHeberge() override { return *this; }
  // The transfer's view.
  bool ModeAssistant() const override { return false; }
  void AjouterNonConforme(TypeControleGEP, uint32_t) override {}
  void AfficherNombreNonConformes(TypeControleGEP) override {}
  void DeplacerJauge(TypeControleGEP, uint32_t) override {}
  void Alerte(const std::string& AMessage, const std::string& ATitre) override { Information(AMessage, ATitre); }
  void TexteAttente(const std::string&) override {}
  bool AssistantOuvert() const override { return false; }
  bool RenommerGroupes() const override { return false; }
  void Information(const std::string& AMessage) override { Ajouter(AMessage); }
  bool Question(const std::string& AMessage) override { return Ajouter(AMessage), false; }
  void Patienter(const std::string&, const std::function<void()>& ATraitement) override { ATraitement(); }
  // The hosted export's view.
  bool Question(const std::string& AMessage, const std::string&) override { return Ajouter(AMessage), false; }
  void Confirmation(const std::string& AMessage) override { Ajouter(AMessage); }

  std::string Messages;

 private:
  void Ajouter(const std::string& AMessage) {
    if (!AMessage.empty()) Messages += (Messages.empty() ? "" : " ; ") + AMessage;
  }
};

// The hosted service's settings as they are installed (empty when not set).
TypeParametresServiceHeberge ParametresServiceHebergeInstalles();

class TEnvironnementExportationBase : public IEnvironnementExportation {
 public:
  // ADossierProgramme: where the hosted export keeps its check file (the server's data folder).
  TEnvironnementExportationBase(IVueExportation& AVue, std::string ADossierProgramme);

  TDateTime Maintenant() override;
  bool DebloquerTamBrixPourSortie() override;
  TDateTime PremiereDateAnnee() override;
  TDateTime DerniereDateAnnee() override;
  std::vector<TypeEtablissementExportation> Etablissements() override;
  uint32_t EtablissementPrincipal() override;
  uint32_t SequencesParJour() override;
  uint32_t DureePlaceMinutes() override;
  TypeVersionImportGEP VersionImportGEP() override;
  uint32_t NombrePeriodesCalendrier() override;
  uint32_t PeriodeCalendrierBase() override;
  uint32_t PeriodeExportApplication() override;
  std::vector<TypeCoursStatutExport> CoursStatutsExport(uint32_t AEtablissement) override;
  std::string FichierBase() override;
  std::string DossierProgramme() override { return FDossierProgramme; }
  std::string CheminBaseGEP(uint32_t AEtablissement) override;
  std::string LireValeurSession(const std::string& ANom) override;
  void EcrireValeurSession(const std::string& ANom, const std::string& AValeur) override;
  void Alerte(const std::string& AMessage) override { FVue.Alerte(AMessage); }
  void Information(const std::string& AMessage, const std::string& ATitre) override {
    FVue.Information(AMessage, ATitre);
  }
  bool Confirmation(const std::string& AMessage, const std::string& ATitre) override {
    return FVue.Confirmation(AMessage, ATitre);
  }
  bool ChoisirDestination(TExportation& AExportation) override { return FVue.ChoisirDestination(AExportation); }
  void MettreEnAttenteTachesAuto(bool AEnAttente) override;
  bool ChangeModeExclusif(bool AOn) override;
  bool ServeurReseauActif() override;
  bool ExportAutoTamBrixActif() override;
  void DesactiverExportAutoTamBrix() override;
  bool EcrireFichiersGEP(uint32_t APeriode, const std::string& ADossier, uint32_t AEtablissement) override;
  bool EcrireCharlemagne(const std::string& AFichier, uint32_t APeriode) override;
  IPtr<ICollectionFluxImportExport> GenererCollection(TExportation& AExportation,
                                                      const std::string& ANomDestinataire) override;
  bool EcrireEnveloppe(ICollectionFluxImportExport& ACollection, const std::string& AFichier,
                       const std::vector<uint32_t>& AEtablissements,
                       const std::vector<TypeInfosDestinataireExport>& ADestinataires) override;
  bool EnvoyerServeurHeberge(TExportation& AExportation,
                             const std::function<IPtr<ICollectionFluxImportExport>()>& AGenerer,
                             bool AAvecMessageServeurSucces) override;

 private:
  IVueExportation& FVue;
  std::string FDossierProgramme;
};

}  // namespace nv
