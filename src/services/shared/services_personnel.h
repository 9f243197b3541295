// The services of the persons' logins, of the staff members, of their rights profiles and functions, and
// of the contracts (model/shared/service_drv_personnes.h, service_drv_personnel.h,
// service_drv_articles_vocabulaire.h), on the table-service pattern (service_table.h).
//
// - `TServiceAuthentifiant` is the only writer of login records for clients and for the other services.
//   Logins and passwords stay in their enciphered, reversible form (kernel/identifiants_cryptes.h); their
//   hexadecimal texts must be exactly 136 and 56 upper-case digits, else EConvertError "Valeur
//   héxadécimale incorrecte" and nothing changes. No login or password text is written to a log or a
//   trace. The password's date moves with the password (or when the caller asks), never with the login.
//   Deleting a login first gives each guardian and each teacher holding it a new login through their
//   services, the first holder of each field only; a staff member's or an inspector's login is not
//   replaced, so its deletion is refused while they hold it.
// - `TServicePersonnel`: a staff member always holds a live login of the school's base; its creation makes
//   one when the record holds none live (never a CAS login), in one transaction with the staff record, so
//   a refused staff record leaves no login behind. Deleting a staff member deletes its contact details
//   and its two logins.
// - `TServiceAutorisationPersonnel`: the rights of one connection mode of a profile; opening a mode
//   resets its rights to the mode's defaults, closing it clears all twelve. A mode outside the two known
//   raises EListError "Argument hors limites".
// - `TServiceFonctionPersonnel`, `TServiceContrat`: the predefined functions and the empty contract are
//   default records; deleting a contract first moves the product's groups (when the base is a product's),
//   the national groups and the national divisions that use it to the empty contract, in that order.
//
// Rights: logins `DQ_Login` (the password methods `DQ_MDP`); staff members `DQ_Personnel` (their
// identity `DQ_Personnel_Identite`, their logins and passwords `DQ_Login` and `DQ_MDP`); staff profiles
// and functions `DQ_Personnel`; contracts `DQ_PreRentree`.
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/service_drv_personnel.h"
#include "model/shared/service_drv_personnes.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_autorisation_personnel.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_fonction_personnel.h"
#include "model/shared/table_drv_personnel.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceAuthentifiant : public TServiceTable<TServiceAuthentifiant, IServiceAuthentifiant, TypeAuthentifiant> {
  NV_CLASSE(TServiceAuthentifiant, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceAuthentifiant";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static const TActionDeclaree Actions[1];
  static const TSujetDeclare Sujets[3];
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeAuthentifiant>* TableDe(TBaseXiDrv& ABase) { return ABase.FAuthentifiant; }

  IPtr<IResultat> Creer(TypeAuthentifiant& AAuthentifiant, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Modifier(uint32_t ANumeroAuthentifiant, TypeAuthentifiant& AAuthentifiant,
                           bool AActualiserDate) override;
  IPtr<IResultat> ModifierLoginEnHexa(uint32_t ANumeroAuthentifiant, const std::string& ALogin) override;
  IPtr<IResultat> ModifierMotDePasseEnHexa(uint32_t ANumeroAuthentifiant, const std::string& AMotDePasse) override;
  IPtr<IResultat> ModifierMasquerMotDePasse(uint32_t ANumeroAuthentifiant, bool AMasquerMotDePasse) override;
  void ModifierDateModifMDP(uint32_t ANumeroAuthentifiant, TDateTime ADate) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroAuthentifiant) override;
  IPtr<IResultat> FaireSurChangementAuthentifiant(uint32_t AOldNumeroAuthentifiant,
                                                  uint32_t ANewNumeroAuthentifiant) override;
};

class TServicePersonnel : public TServiceTable<TServicePersonnel, IServicePersonnel, TypePersonnel> {
  NV_CLASSE(TServicePersonnel, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServicePersonnel";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static const TActionDeclaree Actions[1];
  static const TSujetDeclare Sujets[9];
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypePersonnel>* TableDe(TBaseXiDrv& ABase) { return ABase.FPersonnel; }

  IPtr<IResultat> CreerSurModele(TypePersonnel& APersonnel, uint32_t& ANumeroCree) override;
  IPtr<IResultat> CreerSurModeleAvecCoordonnees(TypePersonnel& APersonnel, TypeCoordonnees& ACoordonnees,
                                                uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ANom, const std::string& APrenom, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierCivilite(uint32_t ANumeroPersonnel, uint32_t ANumeroCivilite) override;
  IPtr<IResultat> ModifierNom(uint32_t ANumeroPersonnel, const std::string& ANom) override;
  IPtr<IResultat> ModifierPrenom(uint32_t ANumeroPersonnel, const std::string& APrenom) override;
  IPtr<IResultat> ModifierFonction(uint32_t ANumeroPersonnel, uint32_t ANumeroFonction) override;
  IPtr<IResultat> ModifierAutorisation(uint32_t ANumeroPersonnel, uint32_t ANumeroAutorisation) override;
  IPtr<IResultat> ModifierAutoriseSanction(uint32_t ANumeroPersonnel, bool AAutoriseSanction) override;
  IPtr<IResultat> ModifierPresidentConseil(uint32_t ANumeroPersonnel, bool APresidentConseil) override;
  IPtr<IResultat> ModifierLoginSelonModeTableau(const TCardinalDynArray& ATableauPersonnel, TypeModeCalculLogin AMode,
                                                TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> AffecterMotDePasseAleatoireTableau(const TCardinalDynArray& ATableauPersonnel,
                                                     TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierCoordonnees(uint32_t ANumeroPersonnel, TypeCoordonnees& ACoordonnees) override;
  IPtr<IResultat> ModifierAuthentifiant(uint32_t ANumeroPersonnel, TypeAuthentifiant& AAuthentifiant,
                                        bool AActualiserDate) override;
  IPtr<IResultat> ModifierAuthentifiantCAS(uint32_t ANumeroPersonnel, TypeAuthentifiant& AAuthentifiantCAS,
                                           bool AActualiserDate) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroPersonnel) override;

 private:
  // Each staff member's login read, changed by AChanger, and written back through ModifierAuthentifiant.
  template <class F>
  IPtr<IResultat> LoginsEnNombre(const TCardinalDynArray& APersonnels, TypeOptionOperationTableau AOption,
                                 bool AActualiserDate, F AChanger);
};

class TServiceAutorisationPersonnel
    : public TServiceTable<TServiceAutorisationPersonnel, IServiceAutorisationPersonnel, TypeAutorisationPersonnel> {
  NV_CLASSE(TServiceAutorisationPersonnel, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceAutorisationPersonnel";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeAutorisationPersonnel>* TableDe(TBaseXiDrv& ABase) {
    return ABase.FAutorisationPersonnel;
  }

  IPtr<IResultat> CreerSurModele(TypeAutorisationPersonnel& AAutorisationPersonnel, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Modifier(uint32_t ANumeroAutorisationPersonnel,
                           TypeAutorisationPersonnel& AAutorisationPersonnel) override;
  IPtr<IResultat> ModifierLibelle(uint32_t ANumeroAutorisationPersonnel, const std::string& ALibelle) override;
  IPtr<IResultat> ModifierSaisieAutorisee(uint32_t ANumeroAutorisationPersonnel,
                                          TypeModeConnectionPersonnel AModeConnection, bool ASaisieAutorisee) override;
  IPtr<IResultat> ModifierAutAbsence_AutoriserSaisieAbsence(uint32_t ANumeroAutorisationPersonnel,
                                                            TypeModeConnectionPersonnel AModeConnection,
                                                            bool AAutoriserSaisieAbsence) override;
  IPtr<IResultat> ModifierAutAbsence_AutoriserSaisie_FeuilleAppel(uint32_t ANumeroAutorisationPersonnel,
                                                                  TypeModeConnectionPersonnel AModeConnection,
                                                                  bool AAutoriserSaisieFeuilleAppel) override;
  IPtr<IResultat> ModifierAutAbsence_SaisieSimplifiee(uint32_t ANumeroAutorisationPersonnel,
                                                      TypeModeConnectionPersonnel AModeConnection,
                                                      bool ASaisieSimplifiee) override;
  IPtr<IResultat> ModifierAutAbsence_ModifierMotifs(uint32_t ANumeroAutorisationPersonnel,
                                                    TypeModeConnectionPersonnel AModeConnection,
                                                    bool AModifierMotifs) override;
  IPtr<IResultat> ModifierAutAbsence_ModifierAbsencesRepas(uint32_t ANumeroAutorisationPersonnel,
                                                           TypeModeConnectionPersonnel AModeConnection,
                                                           bool AModifierAbsencesRepas) override;
  IPtr<IResultat> ModifierAutAbsence_ModifierAbsencesInternat(uint32_t ANumeroAutorisationPersonnel,
                                                              TypeModeConnectionPersonnel AModeConnection,
                                                              bool AModifierAbsencesInternat) override;
  IPtr<IResultat> ModifierAutAbsence_AutoriserEnvoiCourrier(uint32_t ANumeroAutorisationPersonnel,
                                                            TypeModeConnectionPersonnel AModeConnection,
                                                            bool AAutoriserEnvoiCourrier) override;
  IPtr<IResultat> ModifierAutAbsence_AutoriserEnvoiSMS(uint32_t ANumeroAutorisationPersonnel,
                                                       TypeModeConnectionPersonnel AModeConnection,
                                                       bool AAutoriserEnvoiSMS) override;
  IPtr<IResultat> ModifierAutVieEtablissement_ConsulterActualites(uint32_t ANumeroAutorisationPersonnel,
                                                                  TypeModeConnectionPersonnel AModeConnection,
                                                                  bool AConsulterActualites) override;
  IPtr<IResultat> ModifierAutVieEtablissement_ConsulterMenus(uint32_t ANumeroAutorisationPersonnel,
                                                             TypeModeConnectionPersonnel AModeConnection,
                                                             bool AConsulterConsulterMenus) override;
  IPtr<IResultat> ModifierAutVieEtablissement_ConsulterAgenda(uint32_t ANumeroAutorisationPersonnel,
                                                              TypeModeConnectionPersonnel AModeConnection,
                                                              bool AConsulterAgenda) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroAutorisationPersonnel) override;

 private:
  // The profile read (no default-record check), its rubric of the mode changed by AChanger, written back.
  template <class F>
  void ModifierRubrique(uint32_t ANumero, TypeModeConnectionPersonnel AMode, F AChanger);
};

class TServiceFonctionPersonnel
    : public TServiceTable<TServiceFonctionPersonnel, IServiceFonctionPersonnel, TypeFonctionPersonnel> {
  NV_CLASSE(TServiceFonctionPersonnel, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceFonctionPersonnel";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeFonctionPersonnel>* TableDe(TBaseXiDrv& ABase) { return ABase.FFonctionPersonnel; }

  IPtr<IResultat> CreerSurModele(TypeFonctionPersonnel& AFonctionPersonnel, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ANom, TypeGenreFonctionPersonnel AGenreFonction,
                        uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierNom(uint32_t ANumeroFonctionPersonnel, const std::string& ANom) override;
  IPtr<IResultat> ModifierGenre(uint32_t ANumeroFonctionPersonnel, TypeGenreFonctionPersonnel AGenreFonction) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroFonctionPersonnel) override;
};

class TServiceContrat : public TServiceTable<TServiceContrat, IServiceContrat, TypeContrat> {
  NV_CLASSE(TServiceContrat, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceContrat";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeContrat>* TableDe(TBaseXiDrv& ABase) { return ABase.FContrat; }

  void CreerSurModele(TypeContrat& AContrat, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ACode, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroContrat) override;
};

}  // namespace nv
