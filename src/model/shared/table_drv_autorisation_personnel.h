// Table unit of the rights profiles of the staff members (`TXiAutorisationPersonnel`): a unique name of
// 30 characters and, for each of the two ways a staff member connects (the marks product's client,
// `MCP_Tambrix`; the web access, `MCP_Net`), whether the connection is open to the profile and which
// absence-entry and consultation rights it grants. A new profile opens both modes with each mode's
// default rights (`InitialiserModeAutorisationPersonnel`, which the profile service also uses to reset
// a mode it opens). "Profil 1" is predefined: the initial-articles manager registers it
// (`AjouterPreExistants`) and records it (`SetNumeroProfil1`); registered profiles can be neither
// modified nor deleted.
//
// Invariants: the registered set and `NumeroProfil1` are empty and 0 until the manager sets them, again
// after Vider, and follow rollbacks. The table refuses nothing itself: the services ask first.
// Threads: the table's (main thread only).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/chaine_courte.h"
#include "core/type_info.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"

namespace nv {

NV_ENUM(TypeModeConnectionPersonnel, uint8_t, MCP_Tambrix, MCP_Net)

namespace personnel {

// Absence rights of a staff profile in one connection mode (not the teachers' record of the same name).
struct TypeAutorisationAbsence {
  bool AutoriserSaisie_Absence{};          // enter absences
  bool ModifierMotifs_Absence{};           // change absence reasons
  bool AutoriserSaisie_AbsenceRepas{};     // enter meal absences
  bool AutoriserSaisie_AbsenceInternat{};  // enter boarding absences
  bool AutoriserSaisie_FeuilleAppel{};     // fill in the roll call
  bool SaisieSimplifiee_FeuilleAppel{};    // simplified roll call
  bool AutoriserEnvoi_Courrier{};          // send letters
  bool AutoriserEnvoi_SMS{};               // send SMS
  bool operator==(const TypeAutorisationAbsence&) const = default;
};

}  // namespace personnel

// Consultation rights.
struct TypeAutorisationVieEtablissement {
  bool ConsulterActualites{};  // news
  bool ConsulterAgenda{};
  bool ConsulterMenus{};  // canteen menus
  bool operator==(const TypeAutorisationVieEtablissement&) const = default;
};

// The rights of one connection mode.
struct TypeRubriqueAutorisation {
  bool SaisieAutorisee{};  // the mode is open to the profile
  personnel::TypeAutorisationAbsence AutAbsence;
  TypeAutorisationVieEtablissement AutVieEtablissement;
  bool operator==(const TypeRubriqueAutorisation&) const = default;
};

using TypeModeAutorisationPersonnel = TTableauEnum<TypeModeConnectionPersonnel, TypeRubriqueAutorisation, 2>;

}  // namespace nv

NV_RECORD(nv::personnel::TypeAutorisationAbsence, AutoriserSaisie_Absence, ModifierMotifs_Absence,
          AutoriserSaisie_AbsenceRepas, AutoriserSaisie_AbsenceInternat, AutoriserSaisie_FeuilleAppel,
          SaisieSimplifiee_FeuilleAppel, AutoriserEnvoi_Courrier, AutoriserEnvoi_SMS)
NV_RECORD(nv::TypeAutorisationVieEtablissement, ConsulterActualites, ConsulterAgenda, ConsulterMenus)
NV_RECORD(nv::TypeRubriqueAutorisation, SaisieAutorisee, AutAbsence, AutVieEtablissement)

namespace nv {

#define NV_TABLE_AutorisationPersonnel(E)                \
  E(Champ, uint32_t, Ident)                              \
  E(Champ, TypeChaineCourte30, Libelle)                  \
  E(Champ, TypeModeAutorisationPersonnel, Autorisations) \
  E(Index, Libelle, Unique, "Libelle")                   \
  E(Cle, NumeroArticleDeLibelle, Libelle, Libelle)

NV_TABLE(AutorisationPersonnel)

class TXiAutorisationPersonnel : public TAvecArticlesPreExistants<TXiAutorisationPersonnel_Base> {
  NV_CLASSE(TXiAutorisationPersonnel, TXiAutorisationPersonnel_Base)
  using TPolitiques = TAvecArticlesPreExistants<TXiAutorisationPersonnel_Base>;

 public:
  TXiAutorisationPersonnel() = default;

  // Emptied record (empty name, every right False), both modes open with their default rights.
  void InitialiserArticle(TypeAutorisationPersonnel& AArticle) override;
  // The rights of one mode reset to that mode's defaults, whether the mode is open or not (its
  // SaisieAutorisee is left as it is): roll call and news in both modes, and in MCP_Tambrix absence
  // and meal-absence entry too; every other right False.
  static void InitialiserModeAutorisationPersonnel(TypeModeAutorisationPersonnel& AArticleSelonConnection,
                                                   TypeModeConnectionPersonnel AModeConnection);
  void Vider() override;

  // The predefined profile "Profil 1", 0 while not recorded.
  uint32_t NumeroProfil1() const { return FNumeroProfil1; }
  void SetNumeroProfil1(uint32_t ANumero);

 protected:
  void SauverEtatPropre(std::vector<std::function<void()>>& ARestaurations) const override;

 private:
  uint32_t FNumeroProfil1 = 0;
};

}  // namespace nv
