// The subject constraints of the classes (model/timetable/service_zyv_contrainte_matiere_classe.h), on
// the table-service pattern over the product's base (services/shared/service_table.h), registered for the
// product's clients (mask 2): `TServiceContrainteMatiereClasse`.
//
// A constraint says how two subjects (possibly the same twice) may be placed relative to each other in
// one class, or at the school level (class 0), whose records are the defaults copied into every class.
// - A creation from values checks the values against the kind first (a maximum of hours only for the
//   two maximum kinds, an imposed succession only for `SuccessionImposee`, a weekly order only between two
//   distinct subjects, an imposed succession only between a subject and itself: `EArgumentInvalide`),
//   then, when asked, deletes the constraints of the same class and subjects in the same order whose
//   kind contradicts the new one (`IncompatibilitesExclusives`; for a weekly order also the weekly order
//   of the swapped subjects), creates the record unless it exists (ANumeroCree 0 then), completes the
//   mirror of a symmetric kind and, for a class, the school-level `MemeJournee` of the pair: all in one
//   transaction that any failure rolls back whole. A class holding a forbidden succession of the pair
//   is left alone by a creation asked "only if possible".
// - A creation from a model checks the same first two rules, then writes the record alone.
// - A deletion deletes, in one transaction, the mirror when asked, the violations that name the
//   constraint (through the violations' service), then the constraint; its arrays follow the pattern.
// - A change of the maximum of hours or of the imposed succession writes the mirror too, without
//   checking the value against the kind.
// - The initialisations: a pair's kind set at the school level and copied into every class (but the
//   reserved empty one, and not into a class holding a forbidden succession of the pair); every
//   constraint replaced by each subject's `MemeJournee` with itself, at the school level and in every
//   class; the school-level records copied into one class (the reserved empty class refused).
//
// Rights: the subject is `DQ_ContrainteMatiere` (its row in the product base's manifest); the three
// initialisations count as a creation (a pair's kind, a class's copy) and as a modification (the whole
// reset).
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>

#include "model/timetable/service_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "services/shared/service_table.h"

namespace nv {

inline constexpr const char* MsgValeurContrainteIncompatible =
    "Valeur de la contrainte incompatible avec le type de contrainte";
inline constexpr const char* MsgOrdreHebdoMatieresDistinctes =
    "OrdreHebdo ne peut s'appliquer qu'à deux matières distinctes";
inline constexpr const char* MsgSuccessionImposeeMatieresIdentiques =
    "SuccessionImposee s'applique nécessairement à des matières identiques";

class TServiceContrainteMatiereClasse
    : public TServiceTable<TServiceContrainteMatiereClasse, IServiceContrainteMatiereClasse,
                           TypeContrainteMatiereClasse, TServiceZYV> {
  NV_CLASSE(TServiceContrainteMatiereClasse, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceContrainteMatiereClasse";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[3];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeContrainteMatiereClasse>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FContrainteMatiereClasse;
  }

  void CreerSurModele(TypeContrainteMatiereClasse& AContrainteMatiereClasse, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroClasse, uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2,
             TypeIncompatibiliteMatiereClasse AIncompatibilite, uint32_t AMaxHeures,
             TypeGenreSuccessionImposee AGenreSuccessionImposee, bool ASupprimerIncoherence, bool AUniquementSiPossible,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroContrainteMatiereClasse, bool ASupprimerSymetrique) override;
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;
  void ModifierMaxHeures(uint32_t ANumeroContrainteMatiereClasse, uint32_t AMaxHeures) override;
  void ModifierGenreSuccessionImposee(uint32_t ANumeroContrainteMatiereClasse,
                                      TypeGenreSuccessionImposee AGenreSuccessionImposee) override;
  void InitialiserContrainteMatiere(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2,
                                    TypeIncompatibiliteMatiereClasse AIncompatibilite) override;
  void Reinitialiser() override;
  void InitialiserContraintesMatieresDeLaClasse(uint32_t ANumeroClasse) override;

 private:
  TXiContrainteMatiereClasse& Contraintes() const { return *FBaseXiZYV->FContrainteMatiereClasse; }
  // The record's field set by AModifier, then its mirror's, in one transaction.
  template <class F>
  void ModifierAvecSymetrique(uint32_t ANumero, F AModifier);
};

// The check of a record's values against its kind that both creations make: a maximum of hours only
// for MaxHDemiJournee and MaxHJournee, an imposed succession only for SuccessionImposee
// (EArgumentInvalide, MsgValeurContrainteIncompatible).
void VerifierValeursContrainteMatiere(TypeIncompatibiliteMatiereClasse AIncompatibilite, uint32_t AMaxHeures,
                                      TypeGenreSuccessionImposee AGenreSuccessionImposee);

}  // namespace nv
