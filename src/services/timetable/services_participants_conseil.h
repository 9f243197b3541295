// The council chairs (`TServicePresidentConseil`) and the other council participants
// (`TServiceAutreParticipantConseil`), one template over their record and their participant genre
// (`TServiceParticipantConseil`), on the table-service pattern over the product's base
// (services/shared/service_table.h), registered for the product's clients (mask 2).
//
// A person has a civility, a name, a first name, a function and a contact record of the shared
// coordinates table. Its contact flags (SMS, e-mail, paper mail) go to that record through the
// coordinates service; the first flag given to a person without a live record creates one holding that
// flag alone and links it, in one transaction. A deletion takes, in one transaction: a chair's council
// courses lose their chair, an other participant's convocations go; then the person's unavailabilities in
// every session, the person, and its live contact record. A chair's convocations are not deleted with it.
// The proxy declares a chair's e-mail methods "ModifierAccepteEmail" and "ModifierAccepteEmailTableau",
// an other participant's "ModifierAccepteEMail" and "ModifierAccepteEMailTableau" (method names are looked
// up without regard to case).
//
// Rights: `DQ_Conseil` (their rows in the product base's manifest).
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/shared/service_drv_personnes.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "services/shared/service_table.h"

namespace nv {

// S gives `Genre` (its participant genre) and `SupprimerDependances` (what goes before a person, besides
// its unavailabilities).
template <class S, class I, class T>
class TServiceParticipantConseil : public TServiceTable<S, I, T, TServiceZYV> {
 public:
  using TServiceTable<S, I, T, TServiceZYV>::TServiceTable;

  void CreerSurModele(T& AArticle, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumero) override;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) override;
  void ModifierSurModele(uint32_t ANumero, T& AArticle) override;
  void ModifierCivilite(uint32_t ANumero, uint32_t ANumeroCivilite) override;
  IPtr<IResultat> ModifierCiviliteTableau(const TCardinalDynArray& ATableau, uint32_t ANumeroCivilite,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierNom(uint32_t ANumero, const std::string& ANom) override;
  void ModifierPrenom(uint32_t ANumero, const std::string& APrenom) override;
  void ModifierFonction(uint32_t ANumero, const std::string& AFonction) override;
  IPtr<IResultat> ModifierFonctionTableau(const TCardinalDynArray& ATableau, const std::string& AFonction,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierAvecSMS(uint32_t ANumero, bool AAvecSMS) override;
  IPtr<IResultat> ModifierAvecSMSTableau(const TCardinalDynArray& ATableau, bool AAvecSMS,
                                         TypeOptionOperationTableau AOption) override;
  void ModifierAccepteEMail(uint32_t ANumero, bool AAccepteEMail) override;
  IPtr<IResultat> ModifierAccepteEMailTableau(const TCardinalDynArray& ATableau, bool AAccepteEMail,
                                              TypeOptionOperationTableau AOption) override;
  void ModifierAccepteCourrier(uint32_t ANumero, bool AAccepteCourrier) override;
  IPtr<IResultat> ModifierAccepteCourrierTableau(const TCardinalDynArray& ATableau, bool AAccepteCourrier,
                                                 TypeOptionOperationTableau AOption) override;
  void ModifierCoordonnees(uint32_t ANumero, uint32_t ANumeroCoordonnees, bool AAvecSuppression) override;

 protected:
  // One contact flag: AChamp of the coordinates record, set through AModifier of the coordinates service
  // when the person has a live record, else on a new record linked to the person.
  void ModifierIndicateur(uint32_t ANumero, bool TypeCoordonnees::*AChamp, bool AValeur,
                          IPtr<IResultat> (IServiceCoordonnees::*AModifier)(uint32_t, bool));
};

class TServicePresidentConseil
    : public TServiceParticipantConseil<TServicePresidentConseil, IServicePresidentConseil, TypePresidentConseil> {
  NV_CLASSE(TServicePresidentConseil, TServiceZYV)
 public:
  using TServiceParticipantConseil::TServiceParticipantConseil;
  static constexpr const char* Classe = "TServicePresidentConseil";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr TypeGenreParticipantConseil Genre = TypeGenreParticipantConseil::pcPresident;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypePresidentConseil>* TableDe(TBaseXiZYV& ABase) { return ABase.FPresidentConseil; }

  void Creer(const std::string& ANom, uint32_t& ANumeroCree) override;
  // The council courses it chairs lose their chair.
  void SupprimerDependances(uint32_t ANumero);
};

class TServiceAutreParticipantConseil
    : public TServiceParticipantConseil<TServiceAutreParticipantConseil, IServiceAutreParticipantConseil,
                                        TypeAutreParticipantConseil> {
  NV_CLASSE(TServiceAutreParticipantConseil, TServiceZYV)
 public:
  using TServiceParticipantConseil::TServiceParticipantConseil;
  static constexpr const char* Classe = "TServiceAutreParticipantConseil";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr TypeGenreParticipantConseil Genre = TypeGenreParticipantConseil::pcAutre;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeAutreParticipantConseil>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FAutreParticipantConseil;
  }

  void Creer(const std::string& ANom, const std::string& APrenom, uint32_t& ANumeroCree) override;
  // Its convocations go.
  void SupprimerDependances(uint32_t ANumero);
};

}  // namespace nv
