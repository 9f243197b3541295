// The resources parameter block (`TParametresRessources`): how generated class parts and generated
// groups are named, and the default workload share of a new teacher (which the teacher table reads
// through `TParametresRessourcesProfesseur`).
//
// Setters follow the modification protocol of every block (descripteurs_parametres.h); the two naming
// records travel field by field, only the changed fields, each under its key. The default texts of
// the part naming are translated texts read when `Initialiser` runs; the group suffix ("Gr.") and the
// doubled-part suffix ("P.", then "#") are resource strings.
// Ownership: owned by the base's list of blocks. Threads: the base's.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/duree.h"
#include "core/type_info.h"
#include "kernel/parametres_base.h"
#include "model/shared/table_drv_professeur.h"

namespace nv {

// The components of a generated group's name.
NV_ENUM(TEnumOptionsNomGroupe, uint8_t, eongVide, eongNiveau, eongClasse, eongCodeMatiere, eongSuff, eongNumABC,
        eongNum123)

// The naming of generated class parts.
struct TypeNommagePartie {
  bool FPrefixerAvecClasse = false;
  bool FPrefixerAvecMatiere = false;
  std::string FPrefixeStd;
  std::string FPrefixeDedoublement;
  std::string FNomPartieFille;
  std::string FNomPartieGarcon;
  std::string FNomPartie1Tiers;
  std::string FNomPartie2Tiers;
  std::string FPartitionDedoublement;
  std::string FPartitionUnTiersDeuxTiers;
  std::string FPartitionGarconsFilles;
  std::string FPartitionArbitraire;
  bool FPrefixerPartiesDblAvecClasse = false;
  std::string FSuffixePartiesDbl;
  bool operator==(const TypeNommagePartie&) const = default;
};

// The four components of a generated group's name, in order (four bytes).
using TypePatternNommageGroupe = std::array<TEnumOptionsNomGroupe, 4>;
static_assert(sizeof(TypePatternNommageGroupe) == 4);

struct TypeNommageGroupe {
  TypePatternNommageGroupe PatternNom{};
  std::string SuffixeNom;
  bool operator==(const TypeNommageGroupe&) const = default;
};

class TParametresRessources : public TParametresBase, public TParametresRessourcesProfesseur {
  NV_CLASSE(TParametresRessources, TParametresBase)
 public:
  enum : int32_t {
    idSetNommagePartiesGenerees = 1,
    idSetNommageGroupesGeneres = 2,
    idSetValeurQuotiteProfesseurParDefaut = 3
  };

  TParametresRessources() = default;

  // The default namings (translated texts, resource strings) and a share of 0.75 day (18 hours).
  void Initialiser() override;
  static TypeNommagePartie NommagePartiesParDefaut();
  static TypeNommageGroupe NommageGroupesParDefaut();

  // 1: "PrefAvecClasse", "PrefAvecMatiere" Boolean, "PrefStd", "PrefDed", "NomPartFille", "NomPartGars",
  // "NomPart1Tiers", "NomPart2Tiers", "PartitionDed", "PartitionUnTiers2Tiers", "PartitionGarsFilles",
  // "PartitionArb" String, "PrefPartiesDblAvecClasse" Boolean, "PrefSuffPartiesDebl" String; changed
  // fields only.
  void SetNommagePartiesGenerees(const TypeNommagePartie& AValeur);
  // 2: "PatternNom" Cardinal (the four bytes, little-endian), "SuffixeNom" String; changed fields only.
  void SetNommageGroupesGeneres(const TypeNommageGroupe& AValeur);
  void SetValeurQuotiteProfesseurParDefaut(double AValeur);  // 3: unnamed Real (days)

  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override;

  const TypeNommagePartie& NommagePartiesGenerees() const { return FNommagePartiesGenerees; }
  const TypeNommageGroupe& NommageGroupesGeneres() const { return FNommageGroupesGeneres; }
  double ValeurQuotiteProfesseurParDefaut() const { return FValeurQuotiteProfesseurParDefaut; }
  TypeDuree GetValeurQuotiteProfesseurParDefaut() const { return TypeDuree::Create(FValeurQuotiteProfesseurParDefaut); }
  // The default quota the teacher table gives a new teacher.
  TypeDuree GetQuotiteProfesseurParDefaut() const override { return GetValeurQuotiteProfesseurParDefaut(); }

 private:
  friend struct TSettersRessources;

  TypeNommagePartie FNommagePartiesGenerees;
  TypeNommageGroupe FNommageGroupesGeneres;
  double FValeurQuotiteProfesseurParDefaut = 0;
};

}  // namespace nv
