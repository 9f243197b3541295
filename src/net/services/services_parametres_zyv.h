// The product's service base and its parameter services.
//
// `TServiceZYV`: the base of the product's services, a shared-table service base (service_dravon.h)
// whose base is the product's in-memory base (the same base seen with the product type; a base of
// another class is refused with EInvalidCast). The services of the product's tables derive from it.
//
// The parameter services forward each call to the setter of the parameter block of the same name in
// the product's base (model/params/service_parametres_calculateur.h, services_parametres_zyv.h): the
// setter compares the value with the stored one and, when it differs, protects the block for rollback,
// stores it and journals the change. The services add no transaction of their own; a few combine the
// new value with the stored record (the calculator's relaxations, the properties' consultation features
// and locked weeks). Each registers one automatic proxy of its interface for the product's clients
// (mask 2); their rights' subjects are their rows' in the product's manifest (src/bases), the actions
// their names do not give are the classes' `Actions`. A consultation password arrives as hexadecimal
// digits and goes only to the block, which never traces it; no message of these services carries it.
// The identity service takes the logo from a received stream read whole from its start, checked as a
// BMP file before the block takes it.
//
// Ownership: counted (self-destroying, kept alive by their proxies in the list); the bases are borrowed.
// Threads: the main thread.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/net_base.h"
#include "model/params/service_parametres_calculateur.h"
#include "model/params/services_parametres_zyv.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_conseils.h"
#include "net/services/droits_services.h"
#include "net/services/service_dravon.h"

namespace nv {

class TServiceZYV : public TServiceDravon {
  NV_CLASSE(TServiceZYV, TServiceDravon)
 public:
  // EInvalidCast when ABaseXi is not the product's base.
  TServiceZYV(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXi* ABaseXi);

  TBaseXiZYV* BaseXiZYV() const { return FBaseXiZYV; }

 protected:
  TBaseXiZYV* FBaseXiZYV;  // not owned
};

// The relaxation record of the calculator block changed by one of the four relaxation methods.
TypeAssouplissement AssouplissementActif(TypeAssouplissement AValeur, bool AActif);
TypeAssouplissement AssouplissementNbViolations(TypeAssouplissement AValeur, uint8_t ANbViolations);

class TServiceParametresCalculateur : public TServiceZYV, public virtual IServiceParametresCalculateur {
  NV_CLASSE(TServiceParametresCalculateur, TServiceZYV)
 public:
  using TServiceZYV::TServiceZYV;
  void ModifierOptionCalcul(TypeGenreOption AGenre, int32_t AVal) override;
  void ModifierOptionMultiCalcul(int32_t ACritere, int32_t ADebut, int32_t AFin, int32_t APas) override;
  void ModifierRegrouperAutourDemiPension(bool AVal) override;
  void ModifierOptionsCalculQuinzaines(TypeOptionsCalculQuinzaines AVal) override;
  void ModifierInfosPoids(uint32_t ALimiteMax, uint32_t ALimiteMatin, uint32_t ALimiteJournee,
                          uint32_t ALimiteApMidi) override;
  void ModifierJourneesAIgnorer(TypeJoursSemaine AVal) override;
  void ModifierRepartitionServicesDP(bool AVal) override;
  void ModifierRegroupementRencontres(TypeRegroupementRencontre AVal) override;
  void ModifierMaxContraintesParRessource(uint32_t AVal) override;
  void ModifierIndispANePasAppliquer(const TypeDiagnostics& AVal) override;
  void ModifierEtalerCoursSurSemaine_Optim(bool AVal) override;
  void ModifierAutoriserDepassementSeuils(bool AVal) override;
  void ModifierAssouplissement_SetActif(TypeGenreAssouplissement AGenre, bool AActif) override;
  void ModifierAssouplissement_SetNbViolations(TypeGenreAssouplissement AGenre, uint8_t ANbViolations) override;
  void ModifierAssouplissement_SetSeuil1(TypeGenreAssouplissement AGenre, int8_t AVal) override;
  void ModifierAssouplissement_SetSeuils(TypeGenreAssouplissement AGenre, int8_t AVal1, int8_t AVal2) override;
  void ModifierViolationsActives(bool AVal) override;
  void ModifierPrioritesOptimisation(TypeTypeOptim AGenre, const TypeListePrioOptim& AListe) override;
  void ModifierEtalerCoursSurSemaine_Auto(bool APourProfs, bool APourClasses) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void DefinirProxies() override;

 private:
  TParametresCalculateur* Parametres() const;
};

class TServiceParametresProprietes : public TServiceZYV, public virtual IServiceParametresProprietes {
  NV_CLASSE(TServiceParametresProprietes, TServiceZYV)
 public:
  using TServiceZYV::TServiceZYV;
  // The methods whose name does not give their action: both change the block.
  static constexpr TActionDeclaree Actions[] = {
      {MethodeDe<IServiceParametresProprietes>("InitialiserModesConsultationParDefaut"), TypeDroitDe::DE_Modifier},
      {MethodeDe<IServiceParametresProprietes>("MAJSemainesClotureesSiClotureAutomatique"), TypeDroitDe::DE_Modifier}};
  void ModifierMotDePasseConsult1(const std::string& AValeurHexa) override;
  void ModifierMotDePasseConsult2(const std::string& AValeurHexa) override;
  void ModifierFonctionnalitesConsult(TypeModeFonctionnalites AMode, bool AStructuresTRMD, bool AConseils,
                                      bool AAutoriserModifImp, bool AServices, bool AAvecVSProf, bool AAbsences,
                                      bool AAvecMotifAbsProf, bool AAvecOngletProf, bool AAvecRencontre,
                                      uint32_t ANbSemainesAvant, uint32_t ANbSemainesApres, bool AImpression,
                                      bool ADonneesPersonnellesProf, bool ADonneesPersonnellesEleve,
                                      bool AAccesCourrierSMS, bool AAvecBilanZYV) override;
  void InitialiserModesConsultationParDefaut() override;
  void ModifierFichierRacineHTML(const std::string& AValeur) override;
  void ModifierSeuilDEP(double AValeur) override;
  void ModifierDateMAJSMS(TDateTime AValeur) override;
  void ModifierClotureAutomatiqueSemaines(bool AValeur) override;
  void ModifierDomaineVerrouillageSemaines(const TypeDomaineHebdomadaire& AValeur) override;
  void MAJSemainesClotureesSiClotureAutomatique() override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void DefinirProxies() override;

 private:
  TParametresProprietes* Parametres() const;
};

class TServiceParametresStatistiques : public TServiceZYV, public virtual IServiceParametresStatistiques {
  NV_CLASSE(TServiceParametresStatistiques, TServiceZYV)
 public:
  using TServiceZYV::TServiceZYV;
  void ModifierCompterTrousAutourDPProf(bool AValeur) override;
  void ModifierCompterTrousAutourDPClasse(bool AValeur) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void DefinirProxies() override;
};

class TServiceParametresGEP : public TServiceZYV, public virtual IServiceParametresGEP {
  NV_CLASSE(TServiceParametresGEP, TServiceZYV)
 public:
  using TServiceZYV::TServiceZYV;
  void ModifierConformiteMEFSDepuisGEP(bool AValeur) override;
  void ModifierNumeroServiceGEPAGenerer(uint32_t AValeur) override;
  void ModifierBaseCreeeAPartirDePROECO(bool AValeur) override;
  void ModifierVersionImportGEP(TypeVersionImportGEP AValeur) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void DefinirProxies() override;
};

class TServiceParametresConfiguration : public TServiceZYV, public virtual IServiceParametresConfiguration {
  NV_CLASSE(TServiceParametresConfiguration, TServiceZYV)
 public:
  using TServiceZYV::TServiceZYV;
  void ModifierGestionParEleves(bool AValeur) override;
  void ModifierGenreAffichageEtRangRessourceEleve(TypeGenreAffichageRessourceEleve AGenre, int32_t ARang) override;
  void ModifierAffichageRessourceEleve(TypeGenreAffichageRessourceEleve AGenre) override;
  void ModifierRangRessourceEleve(int32_t ARang) override;
  void ModifierAfficherSequences(bool AValeur) override;
  void ModifierDisciplineProfesseurAffichee(bool AValeur) override;
  void ModifierCommentaireBase(const std::string& AValeur) override;
  void ModifierDeclencherAlerteImpression(bool AValeur) override;
  void ModifierLimiteAlerteImpression(int32_t AValeur) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void DefinirProxies() override;
};

class TServiceParametresIdentite : public TServiceZYV, public virtual IServiceParametresIdentite {
  NV_CLASSE(TServiceParametresIdentite, TServiceZYV)
 public:
  using TServiceZYV::TServiceZYV;
  void ModifierInfosLogo(const TypeInfosLogo& AValeur) override;
  void ModifierInfosLogoAfficherLeLogo(bool AValeur) override;
  void ModifierInfosLogoTailleR(uint32_t AValeur) override;
  void ModifierInfosLogoTailleB(uint32_t AValeur) override;
  void ModifierInfosLogoAfficherLeTexte(bool AValeur) override;
  void ModifierInfosLogoProportions(bool AValeur) override;
  void ModifierInfosLogoAffichageADroite(bool AValeur) override;
  void ModifierInfosLogoAffichageCadre(bool AValeur) override;
  void ModifierInfosLogoTexte(uint32_t ALigne, const std::string& AValeur) override;
  void ModifierInfosLogoAutorisationTexte(uint32_t ALigne, bool AValeur) override;
  void ModifierInfosLogoPolice(uint32_t APolice, const std::string& AValeur) override;
  void ModifierInfosLogoHeight(uint32_t ALigne, uint16_t AValeur) override;
  void ModifierInfosLogoStyle(uint32_t ALigne, uint16_t AValeur) override;
  void ModifierInfosLogoCouleur(uint32_t ALigne, int32_t AValeur) override;
  void ModifierInfosLogoAlignementTexte(TypeAlignementTexte AValeur) override;
  // The whole stream from its start, whatever its position (left at its end); EImageLogoIncorrecte
  // for nil, a stream beyond TailleMaxBitmapLogo or bytes that are not a BMP file, nothing changed.
  void ModifierBitmapLogo(TFluxSerialisable* const& AFlux) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void DefinirProxies() override;

 private:
  TParametresIdentite* Parametres() const;
};

class TServiceParametresLibelle : public TServiceZYV, public virtual IServiceParametresLibelle {
  NV_CLASSE(TServiceParametresLibelle, TServiceZYV)
 public:
  using TServiceZYV::TServiceZYV;
  // The methods whose name does not give their action: both fill the block.
  static constexpr TActionDeclaree Actions[] = {
      {MethodeDe<IServiceParametresLibelle>("RemplirLibelleHeures"), TypeDroitDe::DE_Modifier},
      {MethodeDe<IServiceParametresLibelle>("RemplirSequencesParDefaut"), TypeDroitDe::DE_Modifier}};
  void ModifierLibelleSemaineA(const std::string& AValeur) override;
  void ModifierLibelleSemaineB(const std::string& AValeur) override;
  void ModifierHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, TDateTime AHoraire) override;
  void ModifierStrLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, const std::string& AStrHeure) override;
  void ModifierAfficherHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, TypeSortie ASortie,
                                           bool AVisible) override;
  void RemplirLibelleHeures(uint32_t APlaceDebut, TypePositionPlage APositionPlage, bool ARepercuter,
                            bool ADepuisSaisie, TDateTime AHoraire) override;
  void ModifierStrSequence(uint32_t APlace, const std::string& AStrSequence) override;
  void ModifierAffichageSequence(uint32_t APlace, TypeSortie ASortie, bool AValeur) override;
  void RemplirSequencesParDefaut() override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void DefinirProxies() override;

 private:
  TParametresLibelle* Parametres() const;
};

class TServiceParametresTachesAuto : public TServiceZYV, public virtual IServiceParametresTachesAuto {
  NV_CLASSE(TServiceParametresTachesAuto, TServiceZYV)
 public:
  using TServiceZYV::TServiceZYV;
  void ModifierExportationTamBrix(bool ASurParametresClientServeur, bool AActiver,
                                  TypeModificationsExportAutoTB ATypeModif, bool AExportOnSave,
                                  bool AExportPourTousEtabs, uint32_t AHeureExport, bool AHeureFixe,
                                  double APeriodeExport) override;
  void ModifierSauvegarde(bool ASurParametresClientServeur, bool ASauvegardeActive, int32_t AFrequenceSauvegarde,
                          const std::string& ARepertoireSauvegarde, int32_t ACompteurDerniereSauvegarde,
                          TDateTime ADateDerniereSauvegarde) override;
  void ModifierSauvegardeCompteur(bool ASurParametresClientServeur, int32_t ACompteurDerniereSauvegarde) override;
  void ModifierArchivage(bool ASurParametresClientServeur, bool AActivation, TypeOptionsArchivage AOptionsArchivage,
                         uint32_t AHeureArchivage, const std::string& ARepertoire, uint32_t ANombreMax) override;
  void ModifierExportationSocleEnt(bool ASurParametresClientServeur, bool AActiver,
                                   TypeModificationsExportAutoTB ATypeModif, bool AExportOnSave,
                                   bool AExportPourTousEtabs, uint32_t AHeureExport, bool AHeureFixe,
                                   double APeriodeExport, TypeSocleEntPartenaire ASocleEntPartenaire) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void DefinirProxies() override;

 private:
  TParametresTachesAuto* Parametres() const;
};

}  // namespace nv
