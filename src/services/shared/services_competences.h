// The eleven services of the competence framework, of the orientations and of the teaching lists
// (model/shared/service_drv_competences.h, service_drv_articles_vocabulaire.h, service_drv_matiere.h,
// service_drv_dossiers_eleves.h, service_drv_personnel.h) on the table-service pattern
// (service_table.h). Every method answers nil on success and raises on failure; the array methods
// answer their partial result.
//
// - Pillars, orientations, options and first languages are deleted with no cascade and no transaction:
//   the table refuses one that another record still names. Their deletion checks only that the record
//   is live (an orientation's AForcerSiParDefaut changes nothing); their modifications refuse the fixed
//   pillars.
// - An element of a pillar is deleted with its competences (one array deletion through the competences'
//   service), a competence with its sub-items, a level of mastery with its links to pillars and then its
//   sub-items (one call of the dependent service per record, in the order of the look-up), an assignment
//   modality after its teachers are given none (through the teachers' service): each in one
//   transaction, the first refusal undoing all.
// - Creations from a model check no reference of their own: the table refuses a record that names no
//   live record. Text fields of fixed capacity keep their first characters.
//
// Rights: `DQ_Eleve_Scolarite` for all but the assignment modalities, `DQ_Professeurs_InfoProfessionnel`
// (their rows in the shared base's manifest).
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/service_drv_competences.h"
#include "model/shared/service_drv_dossiers_eleves.h"
#include "model/shared/service_drv_matiere.h"
#include "model/shared/service_drv_personnel.h"
#include "model/shared/table_drv_competences.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "model/shared/table_drv_options.h"
#include "model/shared/table_drv_orientation.h"
#include "model/shared/table_drv_paliers.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "services/shared/service_table.h"

namespace nv {

// Passes itself as the first template argument, which lets the base template read the constants
// below and TableDe without a virtual call. No constructor is written here, the base's being
// inherited: a field of plain type added without an initialiser would start indeterminate. The
// other services of this header repeat the same layout, so a change to the pattern has to be
// carried through all of them.
class TServicePilierDeCompetence
    : public TServiceTable<TServicePilierDeCompetence, IServicePilierDeCompetence, TypePilierDeCompetence> {
  // TServiceDravon is named as the parent although the immediate base is the TServiceTable
  // template. The preprocessor splits arguments at the commas of a template argument list, so that
  // base could not be written here as it stands.
  NV_CLASSE(TServicePilierDeCompetence, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServicePilierDeCompetence";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  // An empty span has size zero, so a loop over it runs no turn. A service with entries to declare
  // uses an array defined outside the class instead, as the element service does for its cascades.
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  // Static, so the table can be found from a base alone, without an instance of the service. The
  // table still belongs to the base, and callers must not delete it.
  static TXiClientServeur<TypePilierDeCompetence>* TableDe(TBaseXiDrv& ABase) { return ABase.FPilierDeCompetence; }

  // The model comes by non-const reference, so the call may write into it; a caller who needs the
  // original intact passes a copy. The result is nil on success, so the new number leaves only
  // through ANumeroCree.
  IPtr<IResultat> CreerSurModele(TypePilierDeCompetence& APilierDeCompetence, uint32_t& ANumeroCree) override;
  // Label and code are both strings and stand side by side: swapped arguments compile. The level
  // service keeps the same sequence of label, code and order, but the element and competence
  // services put the order before the label.
  IPtr<IResultat> Creer(const std::string& ALibelle, const std::string& ACode, int32_t AOrdre,
                        uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierCode(uint32_t ANumeroPilierDeCompetence, const std::string& ACode) override;
  IPtr<IResultat> ModifierLibelle(uint32_t ANumeroPilierDeCompetence, const std::string& ALibelle) override;
  // Creer takes no short label, so this call gives one to a pillar that Creer has made.
  IPtr<IResultat> ModifierLibelleCourt(uint32_t ANumeroPilierDeCompetence, const std::string& ALibelleCourt) override;
  // Elements and links to levels are created with a pillar's number, and the table refuses a
  // pillar still named. A caller clearing a pillar therefore deletes its links and elements first,
  // then the pillar.
  IPtr<IResultat> Supprimer(uint32_t ANumeroPilierDeCompetence) override;
};

// The middle tier of pillar, element and competence. Creation runs from the top down, each new
// number feeding the next call: if a pillar is number 4, an element created with 4 may answer 9,
// and a competence is then created with 9.
class TServiceElementPilierDeCompetence
    : public TServiceTable<TServiceElementPilierDeCompetence, IServiceElementPilierDeCompetence,
                           TypeElementPilierDeCompetence> {
  NV_CLASSE(TServiceElementPilierDeCompetence, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceElementPilierDeCompetence";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  // The bound stands here and the entries in a definition outside the class, so another cascade
  // means changing both. More initialisers than the bound do not compile, while a larger bound
  // without a further initialiser leaves a last entry with no content of its own.
  static const TCascadeDeclaree Cascades[1];
  static TXiClientServeur<TypeElementPilierDeCompetence>* TableDe(TBaseXiDrv& ABase) {
    return ABase.FElementPilierDeCompetence;
  }

  IPtr<IResultat> CreerSurModele(TypeElementPilierDeCompetence& AElementPilierDeCompetence,
                                 uint32_t& ANumeroCree) override;
  // The first argument is the number of the parent pillar. No code is taken here; ModifierCode
  // gives one afterwards.
  IPtr<IResultat> Creer(uint32_t ANumeroPilierDeCompetence, int32_t AOrdre, const std::string& ALibelle,
                        uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierCode(uint32_t ANumeroElementPilierDeCompetence, const std::string& ACode) override;
  IPtr<IResultat> ModifierLibelle(uint32_t ANumeroElementPilierDeCompetence, const std::string& ALibelle) override;
  // The competences have to go before the element, as they name it. Passing through their service,
  // not straight to their table, leaves what depends on a competence to that service.
  IPtr<IResultat> Supprimer(uint32_t ANumeroElementPilierDeCompetence) override;
};

// The lowest of the three tiers, attached to an element and not directly to a pillar. To find a
// competence's pillar, a caller goes through its element.
class TServiceCompetence : public TServiceTable<TServiceCompetence, IServiceCompetence, TypeCompetence> {
  NV_CLASSE(TServiceCompetence, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceCompetence";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TCascadeDeclaree Cascades[1];
  static TXiClientServeur<TypeCompetence>* TableDe(TBaseXiDrv& ABase) { return ABase.FCompetence; }

  IPtr<IResultat> CreerSurModele(TypeCompetence& ACompetence, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(uint32_t ANumeroElementPilierDeCompetence, int32_t AOrdre, const std::string& ALibelle,
                        uint32_t& ANumeroCree) override;
  // This is the one override of ModifierSurModele in the header; orientations, options and first
  // languages hand over a whole model through Modifier. The model is not const, so callers should
  // not count on getting it back unchanged.
  IPtr<IResultat> ModifierSurModele(uint32_t ANumeroCompetence, TypeCompetence& ACompetence) override;
  IPtr<IResultat> ModifierCode(uint32_t ANumeroCompetence, const std::string& ACode) override;
  // The label's setter has another name here than in the neighbouring services. With override,
  // renaming it in this class alone does not compile: the interface has to change with it.
  IPtr<IResultat> ModifierTexteLibelle(uint32_t ANumeroCompetence, const std::string& ALibelle) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroCompetence) override;
};

class TServicePalier : public TServiceTable<TServicePalier, IServicePalier, TypePalier> {
  NV_CLASSE(TServicePalier, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServicePalier";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  // Two entries, for the two kinds of record that depend on a level: its links to pillars and its
  // sub-items.
  static const TCascadeDeclaree Cascades[2];
  static TXiClientServeur<TypePalier>* TableDe(TBaseXiDrv& ABase) { return ABase.FPalier; }

  IPtr<IResultat> CreerSurModele(TypePalier& APalier, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ALibelle, const std::string& ACode, int32_t AOrdre,
                        const std::string& AEquivalenceCadreEuropeen, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierLibelle(uint32_t ANumeroPalier, const std::string& ALibelle) override;
  IPtr<IResultat> ModifierCode(uint32_t ANumeroPalier, const std::string& ACode) override;
  IPtr<IResultat> ModifierEquivalenceCadreEuropeen(uint32_t ANumeroPalier,
                                                   const std::string& AEquivalenceCadreEuropeen) override;
  // Pillars and elements have no such setter in this header: their order is given at creation.
  IPtr<IResultat> ModifierOrdre(uint32_t ANumeroPalier, int32_t AOrdre) override;
  // A level with three links and five sub-items takes eight calls of the dependent services before
  // its own deletion. If the seventh call is refused, the six deletions before it are undone as
  // well.
  IPtr<IResultat> Supprimer(uint32_t ANumeroPalier) override;
};

// A record that joins one level to one pillar. No setter is declared here, so moving a level to
// another pillar takes a Supprimer and a Creer, and the link's number is then the one the second
// call answers.
class TServiceRelationPalierPilierDeCompetence
    : public TServiceTable<TServiceRelationPalierPilierDeCompetence, IServiceRelationPalierPilierDeCompetence,
                           TypeRelationPalierPilierDeCompetence> {
  NV_CLASSE(TServiceRelationPalierPilierDeCompetence, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRelationPalierPilierDeCompetence";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeRelationPalierPilierDeCompetence>* TableDe(TBaseXiDrv& ABase) {
    return ABase.FRelationPalierPilierDeCompetence;
  }

  // Both keys have the same integer type, level first and pillar second. Swapped numbers compile
  // and would name other records.
  IPtr<IResultat> Creer(uint32_t ANumeroPalier, uint32_t ANumeroPilierDeCompetence, uint32_t& ANumeroCree) override;
  // Expects the link's own number, not that of the level or the pillar. A caller holding only
  // those two has to look the link up first.
  IPtr<IResultat> Supprimer(uint32_t ANumeroRelationPalierPilierDeCompetence) override;
};

class TServiceOrientation : public TServiceTable<TServiceOrientation, IServiceOrientation, TypeOrientation> {
  NV_CLASSE(TServiceOrientation, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceOrientation";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeOrientation>* TableDe(TBaseXiDrv& ABase) { return ABase.FOrientation; }

  IPtr<IResultat> CreerSurModele(TypeOrientation& AOrientation, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ALibelle, TypeCycle ACycle, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Modifier(uint32_t ANumeroOrientation, TypeOrientation& AOrientation) override;
  // The flag has to stay in the signature for the override to match the interface. True and false
  // lead to the same outcome, so a caller cannot use it to get past a refusal.
  IPtr<IResultat> Supprimer(uint32_t ANumeroOrientation, bool AForcerSiParDefaut) override;
};

class TServiceAvisOrientation
    : public TServiceTable<TServiceAvisOrientation, IServiceAvisOrientation, TypeAvisOrientation> {
  NV_CLASSE(TServiceAvisOrientation, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceAvisOrientation";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeAvisOrientation>* TableDe(TBaseXiDrv& ABase) { return ABase.FAvisOrientation; }

  IPtr<IResultat> CreerSurModele(TypeAvisOrientation& AAvisOrientation, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  // The label is the one field with a setter here, and also the one text that Creer takes.
  IPtr<IResultat> ModifierLibelle(uint32_t ANumeroAvisOrientation, const std::string& ALibelle) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroAvisOrientation) override;
};

class TServiceOption : public TServiceTable<TServiceOption, IServiceOption, TypeOption> {
  NV_CLASSE(TServiceOption, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceOption";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeOption>* TableDe(TBaseXiDrv& ABase) { return ABase.FOption; }

  IPtr<IResultat> CreerSurModele(TypeOption& AOption, uint32_t& ANumeroCree) override;
  // The three texts belong to one record, so a single number comes back. Only their position tells
  // them apart.
  IPtr<IResultat> Creer(const std::string& AOpt1, const std::string& AOpt2, const std::string& AOpt3,
                        uint32_t& ANumeroCree) override;
  // No setter for a single field is declared here. To change one text, a caller starts from the
  // stored record so that the model also carries the current values of the other two.
  IPtr<IResultat> Modifier(uint32_t ANumeroOption, TypeOption& AOption) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroOption) override;
};

class TServiceLV1 : public TServiceTable<TServiceLV1, IServiceLV1, TypeLV1> {
  NV_CLASSE(TServiceLV1, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceLV1";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeLV1>* TableDe(TBaseXiDrv& ABase) { return ABase.FLV1; }

  IPtr<IResultat> CreerSurModele(TypeLV1& ALV1, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  // Like the options, first languages are modified through a whole model, with no separate setter
  // for the label.
  IPtr<IResultat> Modifier(uint32_t ANumeroLV1, TypeLV1& ALV1) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroLV1) override;
};

class TServiceExamenScolaire
    : public TServiceTable<TServiceExamenScolaire, IServiceExamenScolaire, TypeExamenScolaire> {
  NV_CLASSE(TServiceExamenScolaire, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceExamenScolaire";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeExamenScolaire>* TableDe(TBaseXiDrv& ABase) { return ABase.FExamenScolaire; }

  // After the origin come four strings the compiler cannot tell apart: abbreviation, short label,
  // long label and option label. Their order has to be checked at each call.
  IPtr<IResultat> Creer(TypeOrigineCreationExamenScolaire AOrigineCreation, const std::string& AAbreviation,
                        const std::string& ALibelleCourt, const std::string& ALibelleLong,
                        const std::string& ALibelleOption, uint32_t& ANumeroCree) override;
  // The origin is the one field this class can change after creation; it declares no setter for
  // the texts.
  IPtr<IResultat> ModifierOrigineCreation(uint32_t ANumeroExamenScolaire,
                                          TypeOrigineCreationExamenScolaire AOrigineCreation) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroExamenScolaire) override;
};

// Unlike the ten services above, these methods return void. A caller has no result to test, and a
// failure shows only as an exception.
class TServiceModaliteAffectation
    : public TServiceTable<TServiceModaliteAffectation, IServiceModaliteAffectation, TypeModaliteAffectation> {
  NV_CLASSE(TServiceModaliteAffectation, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceModaliteAffectation";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  // The single entry concerns the teachers, who are detached from the modality and not deleted
  // with it.
  static const TCascadeDeclaree Cascades[1];
  static TXiClientServeur<TypeModaliteAffectation>* TableDe(TBaseXiDrv& ABase) { return ABase.FModaliteAffectation; }

  void CreerSurModele(TypeModaliteAffectation& AModaliteAffectation, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  // The teachers outlive the modality. If the table then refuses the deletion, the transaction
  // gives them their modality back, so none is left without one by a failed call.
  void Supprimer(uint32_t ANumeroModaliteAffectation) override;
  void ModifierLibelle(uint32_t ANumeroModaliteAffectation, const std::string& ALibelle) override;
};

}  // namespace nv
