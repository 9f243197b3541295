// The product's rights check: may the logged-in user do an action on a subject. `TReglesDroitDeZYV`
// holds the user's effective rights (computed by whoever logs the user in), connection status, teacher
// number and teaching team, and answers every question from three decision tables, kept as data:
//
// - the general table: per subject (`TypeDroitQuoi`), the condition of seeing, creating, modifying and
//   deleting (one element, one of two, always, never, not in consultation); managing is any of the
//   last three;
// - the per-teacher table: for the subjects that belong to a teacher, the condition that replaces the
//   general one on the user's own records, and for seeing, on the records of the user's teaching team;
// - the functional capabilities, codes 0..96.
//
// A subject code above the last, a capability code above 96 and an action outside `TypeDroitDe` answer
// false. In consultation (status neither `AutoriseModif` nor `AutoriseModifRestreinte`) the conditions
// "not in consultation" fail; the rights themselves are expected to be restricted already.
//
// Nothing is allocated while answering (only `Initialiser` and `FiltrerProfesseursVisibles` allocate).
// Threads: main thread.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <span>
#include <vector>

#include "app/gestion_utilisateur_connecte.h"
#include "kernel/utilisateurs_droits.h"
#include "model/params/droits_fonctionnels.h"

namespace nv {

enum class TypeConditionDroit : uint8_t {
  Aucune,  // no entry (per-teacher table): the general answer stands
  Jamais,
  Toujours,
  HorsConsultation,    // the status allows modification
  UnParmi,             // at least one of the elements
  Tous,                // every element
  TousHorsProfesseur,  // every element, and the user is no teacher
  PlaceRencontre       // modifying the place of a meeting, on the user's own when a teacher
};

struct TElementDroit {
  TypeEnsembleDroits Ensemble;
  uint8_t Numero;
};

struct TConditionDroit {
  TypeConditionDroit Genre = TypeConditionDroit::Aucune;
  uint8_t Nombre = 0;
  std::array<TElementDroit, 3> Elements{};
};

struct TLigneDroitsSujet {
  TypeDroitQuoi Quoi;
  TConditionDroit Voir, Creer, Modifier, Supprimer;
};

struct TLigneDroitsProfesseur {
  TypeDroitQuoi Quoi;
  TConditionDroit VoirPropre, VoirEquipe, CreerPropre, ModifierPropre, SupprimerPropre;
};

inline constexpr uint8_t NombreDroitsFonctionnelsCodes = 97;

// The tables, by subject code (93 rows), the subjects with a per-teacher variant, and the capabilities
// by code (97).
std::span<const TLigneDroitsSujet> TableDroitsSujets();
std::span<const TLigneDroitsProfesseur> TableDroitsProfesseur();
std::span<const TConditionDroit> TableDroitsFonctionnelsCodes();

class TReglesDroitDeZYV {
 public:
  // Empty rights, status `NonAutorise`, no login, no teacher, no team.
  TReglesDroitDeZYV() { ViderDroits(); }

  void ViderDroits();
  // Replaces the whole state. The team is kept (sorted, without duplicates) only for a teacher
  // (ANumeroProfesseur not 0). ASuperviseur: the user is of the supervisor's kind.
  void Initialiser(TypeStatutConnection AStatut, const TypeDroitsFonctionnelsZYV& ADroits,
                   const TypeLoginCrypte& ALogin, uint32_t ANumeroProfesseur,
                   const std::vector<uint32_t>& AEquipePedagogique, bool ASuperviseur);

  bool PeutVoir(TypeDroitQuoi AQuoi) const;
  bool PeutVoirPourProfesseur(TypeDroitQuoi AQuoi, uint32_t ANumeroProfesseur) const;
  bool PeutCreer(TypeDroitQuoi AQuoi) const;
  bool PeutCreerPourProfesseur(TypeDroitQuoi AQuoi, uint32_t ANumeroProfesseur) const;
  bool PeutModifier(TypeDroitQuoi AQuoi) const;
  bool PeutModifierPourProfesseur(TypeDroitQuoi AQuoi, uint32_t ANumeroProfesseur) const;
  bool PeutSupprimer(TypeDroitQuoi AQuoi) const;
  bool PeutSupprimerPourProfesseur(TypeDroitQuoi AQuoi, uint32_t ANumeroProfesseur) const;
  bool PeutGerer(TypeDroitQuoi AQuoi) const;
  bool PeutGererPourProfesseur(TypeDroitQuoi AQuoi, uint32_t ANumeroProfesseur) const;
  bool DroitFonctionnel(uint8_t ACode) const;
  bool AutoriseActionPourProfesseur(TypeDroitDe AAction, TypeDroitQuoi AQuoi, uint32_t ANumeroProfesseur) const;
  // Anywhere: in general, on the user's own records, or on the first teacher of the team.
  bool AutoriseAction(TypeDroitDe AAction, TypeDroitQuoi AQuoi) const;
  // True when the weeks are limited (T94 absent); the counts are given in every case.
  bool SemainesLimitees(uint32_t& ANbSemainesAvant, uint32_t& ANbSemainesApres) const;
  bool NePeutPasModifier(TypeDroitQuoi AQuoi) const { return !PeutModifier(AQuoi); }
  bool NePeutPasModifierPourProfesseur(TypeDroitQuoi AQuoi, uint32_t ANumeroProfesseur) const {
    return !PeutModifierPourProfesseur(AQuoi, ANumeroProfesseur);
  }
  bool EstEnConsultation() const;
  bool EstSuperviseur() const { return FSuperviseur; }
  uint32_t GetNumeroProfesseur() const { return FNumeroProfesseur; }
  // The teachers one of the subjects lets the user see, ascending, without duplicates.
  std::vector<uint32_t> FiltrerProfesseursVisibles(const std::vector<uint32_t>& AProfesseurs,
                                                   const TypeSujetsFiltre& ASujets) const;

  const TypeDroitsFonctionnelsZYV& Droits() const { return FDroits; }
  TypeStatutConnection StatutConnexion() const { return FSatutConnexion; }
  const TypeLoginCrypte& Login() const { return FLogin; }
  const std::vector<uint32_t>& EquipePedagogique() const { return FEquipePedagogique; }

 private:
  enum class TypeAction : uint8_t { Voir, Creer, Modifier, Supprimer };
  bool Condition(const TConditionDroit& ACondition) const;
  bool General(TypeAction AAction, TypeDroitQuoi AQuoi) const;
  bool PourProfesseur(TypeAction AAction, TypeDroitQuoi AQuoi, uint32_t ANumeroProfesseur) const;

  TypeStatutConnection FSatutConnexion = NonAutorise;
  TypeLoginCrypte FLogin;
  uint32_t FNumeroProfesseur = 0;
  TypeDroitsFonctionnelsZYV FDroits;
  std::vector<uint32_t> FEquipePedagogique;
  bool FSuperviseur = false;
};

// The rights object of a logged-in user (the operator's, or a connection's): the rules above behind
// `IDroitDeZYV`. Made by the maker this subsystem installs at start-up (`InstallerFabriqueDroitDeZYV`);
// destroyed at its last release.
class TDroitDeZYV : public TObjetInterfacable, public virtual IDroitDeZYV {
  NV_CLASSE(TDroitDeZYV, TObjetInterfacable)
 public:
  TDroitDeZYV() : TObjetInterfacable(true) {}
  void Initialiser(TypeStatutConnection AStatut, const TypeDroitsFonctionnelsZYV& ADroits,
                   const TypeLoginCrypte& ALogin, uint32_t ANumeroProfesseur,
                   const std::vector<uint32_t>& AEquipePedagogique, bool ASuperviseur) override {
    FRegles.Initialiser(AStatut, ADroits, ALogin, ANumeroProfesseur, AEquipePedagogique, ASuperviseur);
  }
  bool PeutVoir(TypeDroitQuoi AQuoi) override { return FRegles.PeutVoir(AQuoi); }
  bool PeutVoirPourProfesseur(TypeDroitQuoi AQuoi, uint32_t AProf) override {
    return FRegles.PeutVoirPourProfesseur(AQuoi, AProf);
  }
  bool PeutCreer(TypeDroitQuoi AQuoi) override { return FRegles.PeutCreer(AQuoi); }
  bool PeutCreerPourProfesseur(TypeDroitQuoi AQuoi, uint32_t AProf) override {
    return FRegles.PeutCreerPourProfesseur(AQuoi, AProf);
  }
  bool PeutModifier(TypeDroitQuoi AQuoi) override { return FRegles.PeutModifier(AQuoi); }
  bool PeutModifierPourProfesseur(TypeDroitQuoi AQuoi, uint32_t AProf) override {
    return FRegles.PeutModifierPourProfesseur(AQuoi, AProf);
  }
  bool PeutSupprimer(TypeDroitQuoi AQuoi) override { return FRegles.PeutSupprimer(AQuoi); }
  bool PeutSupprimerPourProfesseur(TypeDroitQuoi AQuoi, uint32_t AProf) override {
    return FRegles.PeutSupprimerPourProfesseur(AQuoi, AProf);
  }
  bool PeutGerer(TypeDroitQuoi AQuoi) override { return FRegles.PeutGerer(AQuoi); }
  bool PeutGererPourProfesseur(TypeDroitQuoi AQuoi, uint32_t AProf) override {
    return FRegles.PeutGererPourProfesseur(AQuoi, AProf);
  }
  bool DroitFonctionnel(uint8_t ACode) override { return FRegles.DroitFonctionnel(ACode); }
  bool AutoriseActionPourProfesseur(TypeDroitDe AAction, TypeDroitQuoi AQuoi, uint32_t AProf) override {
    return FRegles.AutoriseActionPourProfesseur(AAction, AQuoi, AProf);
  }
  bool AutoriseAction(TypeDroitDe AAction, TypeDroitQuoi AQuoi) override {
    return FRegles.AutoriseAction(AAction, AQuoi);
  }
  bool SemainesLimitees(uint32_t& AAvant, uint32_t& AApres) override {
    return FRegles.SemainesLimitees(AAvant, AApres);
  }
  bool NePeutPasModifier(TypeDroitQuoi AQuoi) override { return FRegles.NePeutPasModifier(AQuoi); }
  bool NePeutPasModifierPourProfesseur(TypeDroitQuoi AQuoi, uint32_t AProf) override {
    return FRegles.NePeutPasModifierPourProfesseur(AQuoi, AProf);
  }
  bool EstEnConsultation() override { return FRegles.EstEnConsultation(); }
  bool EstSuperviseur() override { return FRegles.EstSuperviseur(); }
  uint32_t GetNumeroProfesseur() override { return FRegles.GetNumeroProfesseur(); }
  void FiltrerProfesseursVisibles(const std::vector<uint32_t>& AProfesseurs, const TypeSujetsFiltre& ASujets,
                                  std::vector<uint32_t>& AVisibles) override {
    AVisibles = FRegles.FiltrerProfesseursVisibles(AProfesseurs, ASujets);
  }
  const TReglesDroitDeZYV& Regles() const { return FRegles; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IDroitDeZYV>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TReglesDroitDeZYV FRegles;
};

}  // namespace nv
