// The six services of the tables the school publishes on its web space (model/shared/
// service_drv_internet.h): foods, meals, the links of a meal to its foods, events, answer lists and
// their answers. They follow the table-service pattern (service_table.h) without default records;
// every method answers nil on success. Deleting a food or a meal deletes its links through the links'
// service, deleting an answer list deletes its answers one by one through the answers' service, each
// in one transaction: a refused dependent leaves every table as it was. The subject of their rights is
// `DQ_SansDroit` (their rows in the shared base's manifest); the two link-adding methods create.
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread.
#pragma once

#include <cstdint>
#include <string>

#include "model/shared/service_drv_internet.h"
#include "model/shared/table_drv_internet.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceInternetAliment
    : public TServiceTable<TServiceInternetAliment, IServiceInternetAliment, TypeInternetAliment> {
  NV_CLASSE(TServiceInternetAliment, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceInternetAliment";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TCascadeDeclaree Cascades[1];
  static TXiClientServeur<TypeInternetAliment>* TableDe(TBaseXiDrv& ABase) { return ABase.FInternetAliment; }

  IPtr<IResultat> CreerSurModele(TypeInternetAliment& AInternetAliment, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ANom, TypeGenrePlat APlat, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierNom(uint32_t ANumeroInternetAliment, const std::string& ANom) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroInternetAliment) override;
};

class TServiceInternetRepas : public TServiceTable<TServiceInternetRepas, IServiceInternetRepas, TypeInternetRepas> {
  NV_CLASSE(TServiceInternetRepas, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceInternetRepas";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TCascadeDeclaree Cascades[1];
  static TXiClientServeur<TypeInternetRepas>* TableDe(TBaseXiDrv& ABase) { return ABase.FInternetRepas; }

  IPtr<IResultat> CreerSurModele(TypeInternetRepas& AInternetRepas, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(TDateTime ADate, const std::string& ANom, bool APublie, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierDate(uint32_t ANumeroInternetRepas, TDateTime ADate) override;
  IPtr<IResultat> ModifierNom(uint32_t ANumeroInternetRepas, const std::string& ANom) override;
  IPtr<IResultat> ModifierPublie(uint32_t ANumeroInternetRepas, bool APublie) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroInternetRepas) override;
};

class TServiceInternetRelationRepasAliment
    : public TServiceTable<TServiceInternetRelationRepasAliment, IServiceInternetRelationRepasAliment,
                           TypeInternetRelationRepasAliment> {
  NV_CLASSE(TServiceInternetRelationRepasAliment, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceInternetRelationRepasAliment";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[2];
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeInternetRelationRepasAliment>* TableDe(TBaseXiDrv& ABase) {
    return ABase.FInternetRelationRepasAliment;
  }

  IPtr<IResultat> CreerSurModele(TypeInternetRelationRepasAliment& AInternetRelationRepasAliment,
                                 uint32_t& ANumeroCree) override;
  IPtr<IResultat> AjouterRelationAlimentAuRepas(uint32_t ANumeroInternetAliment, uint32_t ANumeroInternetRepas,
                                                uint32_t& ANumeroCree) override;
  IPtr<IResultat> AjouterTableauRelationAlimentAuRepas(const TCardinalDynArray& ATableauInternetAliments,
                                                       uint32_t ANumeroInternetRepas,
                                                       TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroInternetRelationRepasAliment) override;
};

class TServiceInternetEvenement
    : public TServiceTable<TServiceInternetEvenement, IServiceInternetEvenement, TypeInternetEvenement> {
  NV_CLASSE(TServiceInternetEvenement, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceInternetEvenement";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeInternetEvenement>* TableDe(TBaseXiDrv& ABase) { return ABase.FInternetEvenement; }

  IPtr<IResultat> CreerSurModele(TypeInternetEvenement& AInternetEvenement, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ATitre, TDateTime ADateDeDebut, TDateTime ADateDeFin,
                        TDateTime AHeureDeDebut, TDateTime AHeureDeFin, bool ASansHoraire, TColor ACouleur,
                        const std::string& ACommentaire, TypeListeInternetPublics AListePublics, bool APublie,
                        TypeGenreInternetEvenement AGenre, uint32_t AIdentZYVSession, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierTitre(uint32_t ANumeroInternetEvenement, const std::string& ATitre) override;
  IPtr<IResultat> ModifierDateDeDebut(uint32_t ANumeroInternetEvenement, TDateTime ADateDeDebut) override;
  IPtr<IResultat> ModifierDateDeFin(uint32_t ANumeroInternetEvenement, TDateTime ADateDeFin) override;
  IPtr<IResultat> ModifierHeureDeDebut(uint32_t ANumeroInternetEvenement, TDateTime AHeureDeDebut) override;
  IPtr<IResultat> ModifierHeureDeFin(uint32_t ANumeroInternetEvenement, TDateTime AHeureDeFin) override;
  IPtr<IResultat> ModifierSansHoraire(uint32_t ANumeroInternetEvenement, bool ASansHoraire) override;
  IPtr<IResultat> ModifierCouleur(uint32_t ANumeroInternetEvenement, TColor ACouleur) override;
  IPtr<IResultat> ModifierCommentaire(uint32_t ANumeroInternetEvenement, const std::string& ACommentaire) override;
  IPtr<IResultat> ModifierListePublics(uint32_t ANumeroInternetEvenement,
                                       TypeListeInternetPublics AListePublics) override;
  IPtr<IResultat> ModifierPublie(uint32_t ANumeroInternetEvenement, bool APublie) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroInternetEvenement) override;
};

class TServiceInternetEnumere
    : public TServiceTable<TServiceInternetEnumere, IServiceInternetEnumere, TypeInternetEnumere> {
  NV_CLASSE(TServiceInternetEnumere, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceInternetEnumere";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TCascadeDeclaree Cascades[1];
  static TXiClientServeur<TypeInternetEnumere>* TableDe(TBaseXiDrv& ABase) { return ABase.FInternetEnumere; }

  IPtr<IResultat> CreerSurModele(TypeInternetEnumere& AInternetEnumere, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ANom, bool AChoixMultiple, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierNom(uint32_t ANumeroInternetEnumere, const std::string& ANom) override;
  IPtr<IResultat> ModifierChoixMultiple(uint32_t ANumeroInternetEnumere, bool AChoixMultiple) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroInternetEnumere) override;
};

class TServiceInternetListeReponse
    : public TServiceTable<TServiceInternetListeReponse, IServiceInternetListeReponse, TypeInternetListeReponse> {
  NV_CLASSE(TServiceInternetListeReponse, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceInternetListeReponse";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeInternetListeReponse>* TableDe(TBaseXiDrv& ABase) { return ABase.FInternetListeReponse; }

  IPtr<IResultat> CreerSurModele(TypeInternetListeReponse& AInternetListeReponse, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(uint32_t ANumeroEnumere, uint32_t ARangAffiche, const std::string& ATexte,
                        uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierInternetNumeroEnumere(uint32_t ANumeroInternetListeReponse, uint32_t ANumeroEnumere) override;
  IPtr<IResultat> ModifierRangAffiche(uint32_t ANumeroInternetListeReponse, uint32_t ARangAffiche) override;
  IPtr<IResultat> ModifierTexte(uint32_t ANumeroInternetListeReponse, const std::string& ATexte) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroInternetListeReponse) override;
};

}  // namespace nv
