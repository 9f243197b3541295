// The parents' meeting sessions and their links (model/timetable/service_zyv_rencontre.h: the sessions,
// their invited classes, their teachers' rooms; model/timetable/service_zyv_responsables_eleve.h: the
// responsibles attending a meeting), on the table-service pattern over the product's base
// (services/shared/service_table.h), registered for the product's clients (mask 2):
// - a session: created from a model or from its values (the label kept to its 25 characters, the gaps
//   between meetings the table's defaults); each field changes alone with no check but the session's
//   existence (the calendar period checked first) and no bound on its value; a new start moves no
//   meeting (the meetings' service does, on request). Deleting a session deletes, in one transaction and
//   in this order, the unavailabilities given in it, those whose element is the session, its meetings
//   (each with its responsibles' links), its class links and its teachers' room links, each through its
//   own service, then the session: it lands whole or not at all.
// - the links: created (their references checked), deleted one by one with nothing depending on them; a
//   link's room or responsible changed with no check but the link's existence and the new reference's
//   (a responsible 0 accepted). `AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero` gives the
//   teacher's first room link of the session the room, or makes the link: one link, its number either way.
// Creating a link generates no meeting.
//
// Rights: the sessions' subject (`DQ_Rencontre_Session`, the rows in the product base's manifest), for
// the sessions and the three kinds of links; giving a teacher his room counts as a modification.
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/timetable/service_zyv_rencontre.h"
#include "model/timetable/service_zyv_responsables_eleve.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceSessionRencontre
    : public TServiceTable<TServiceSessionRencontre, IServiceSessionRencontre, TypeSessionRencontre, TServiceZYV> {
  NV_CLASSE(TServiceSessionRencontre, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceSessionRencontre";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TCascadeZYV Cascades[5];
  static TXiClientServeur<TypeSessionRencontre>* TableDe(TBaseXiZYV& ABase) { return ABase.FSessionRencontre; }

  void CreerSurModele(TypeSessionRencontre& ASessionRencontre, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, TDateTime AJour, uint32_t ADebutSession, uint32_t ADuree,
             uint32_t ADureeRencontre, uint32_t ANumeroPeriodeCalendrier, bool ADoublerDureeRencontreParDefaut,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroSessionRencontre) override;
  void ModifierLibelle(uint32_t ANumeroSessionRencontre, const std::string& ALibelle) override;
  void ModifierJour(uint32_t ANumeroSessionRencontre, TDateTime AJour) override;
  void ModifierDebut(uint32_t ANumeroSessionRencontre, uint32_t ADebutSession) override;
  void ModifierDuree(uint32_t ANumeroSessionRencontre, uint32_t ADuree) override;
  void ModifierPeriodeCalendrier(uint32_t ANumeroSessionRencontre, uint32_t ANumeroPeriodeCalendrier) override;
  void ModifierDureeRencontre(uint32_t ANumeroSessionRencontre, uint32_t ADuree) override;
  void ModifierDureeInterRencontresProfesseurs(uint32_t ANumeroSessionRencontre,
                                               uint32_t ADureeInterRencontresProfesseurs) override;
  void ModifierDureeInterRencontresResponsables(uint32_t ANumeroSessionRencontre,
                                                uint32_t ADureeInterRencontresResponsables) override;
  void ModifierDoublerDureeRencontreParDefaut(uint32_t ANumeroSessionRencontre,
                                              bool ADoublerDureeRencontreParDefaut) override;

 private:
  // AModifier changes the copy of the session, written back with no check but its existence.
  template <class F>
  void Modifier(uint32_t ANumeroSessionRencontre, F AModifier);
};

class TServiceRelationClasseSessionRencontre
    : public TServiceTable<TServiceRelationClasseSessionRencontre, IServiceRelationClasseSessionRencontre,
                           TypeRelationClasseSessionRencontre, TServiceZYV> {
  NV_CLASSE(TServiceRelationClasseSessionRencontre, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationClasseSessionRencontre";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationClasseSessionRencontre>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationClasseSessionRencontre;
  }

  void CreerSurModele(TypeRelationClasseSessionRencontre& ARelationClasseSessionRencontre,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroClasse, uint32_t ANumeroSession, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationClasseSessionRencontre) override;
};

class TServiceRelationSessionRencontreProfSalle
    : public TServiceTable<TServiceRelationSessionRencontreProfSalle, IServiceRelationSessionRencontreProfSalle,
                           TypeRelationSessionRencontreProfSalle, TServiceZYV> {
  NV_CLASSE(TServiceRelationSessionRencontreProfSalle, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationSessionRencontreProfSalle";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[1];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationSessionRencontreProfSalle>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationSessionRencontreProfSalle;
  }

  void CreerSurModele(TypeRelationSessionRencontreProfSalle& ARelationSessionRencontreProfSalle,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroSalle, uint32_t ANumeroSessionRencontre,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationSessionRencontreProfSalle) override;
  void ModifierSalle(uint32_t ANumeroRelationSessionRencontreProfSalle, uint32_t ANumeroSalle) override;
  void AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(uint32_t ANumeroProfesseur, uint32_t ANumeroSession,
                                                                 uint32_t ANumeroSalle, uint32_t& ANumeroCree) override;
};

class TServiceRelationRencontreResponsable
    : public TServiceTable<TServiceRelationRencontreResponsable, IServiceRelationRencontreResponsable,
                           TypeRelationRencontreResponsable, TServiceZYV> {
  NV_CLASSE(TServiceRelationRencontreResponsable, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationRencontreResponsable";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeRelationRencontreResponsable>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FRelationRencontreResponsable;
  }

  void CreerSurModele(TypeRelationRencontreResponsable& ARelationRencontreResponsable, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationRencontreResponsable) override;
  void ModifierResponsable(uint32_t ANumeroRelationRencontreResponsable, uint32_t ANumeroResponsable) override;
};

}  // namespace nv
