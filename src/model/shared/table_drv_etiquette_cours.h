// Table unit of the course labels (`TXiEtiquetteCours`): a reason that can be attached to a course on
// given weeks (absences, cancellations, moves, replacements, room reservations...), unique among labels,
// with a code and one display label per kind of resource. At most one standard label per predefined
// origin (sixteen origins, unique in index 3); user labels can be added. The standard labels are
// registered by number (`Affecter_NumeroStd`, by the initial-articles manager): they cannot be deleted,
// and stay editable.
//
// Invariants: the set of standard labels is empty until registered, empty again after Vider, and follows
// rollbacks. The table refuses nothing itself: the services ask EstSupprimable first.
// Threads: the table's (main thread only).
#pragma once

#include <cstdint>
#include <string>

#include "core/listes.h"
#include "core/type_info.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"

namespace nv {

NV_ENUM(TypeOrigineCreationEtiquetteCours, uint8_t, OCEC_Utilisateur, OCEC_Pre_AbsProfMotifAdmn,
        OCEC_Pre_AbsProfMotifPerso, OCEC_Pre_AbsProfMotifAcc, OCEC_Pre_AbsenceClasse, OCEC_Pre_AnnuleParConseil,
        OCEC_Pre_Annule, OCEC_Pre_Deplace, OCEC_Pre_Exceptionnel, OCEC_Pre_Maintenu, OCEC_Pre_Modifie,
        OCEC_Pre_Permanence, OCEC_Pre_Remplacement, OCEC_Pre_ATraiter, OCEC_Pre_Reporte, OCEC_Pre_Report,
        OCEC_Pre_ReservationSalle)
inline constexpr size_t NombreOriginesCreationEtiquetteCours = 17;
using TypeOriginesCreationEtiquetteCours = TEnsemble<TypeOrigineCreationEtiquetteCours, 17>;

// The status of the reason of an absence, per kind of resource.
NV_ENUM(TypeStatutMotif, uint8_t, SMAucun, Administratif, Personnel, Accompagnateur, AbsEleve)

// The sixteen predefined origins: every origin but the user's.
inline constexpr TypeOriginesCreationEtiquetteCours OriginesCreationEtiquetteCoursPredefinies = [] {
  TypeOriginesCreationEtiquetteCours origines;
  for (size_t o = 0; o < NombreOriginesCreationEtiquetteCours; ++o)
    origines.Inclure(static_cast<TypeOrigineCreationEtiquetteCours>(o));
  origines.Exclure(TypeOrigineCreationEtiquetteCours::OCEC_Utilisateur);
  return origines;
}();

// The label shown for each kind of resource.
using TypeLibellesEtiquettesParGenre = TTableauEnum<TypeGenreRessource, std::string, NombreGenresRessource>;

#define NV_TABLE_EtiquetteCours(E)                                       \
  E(Champ, uint32_t, Ident)                                              \
  E(Champ, TypeOrigineCreationEtiquetteCours, OrigineCreation)           \
  E(Champ, std::string, Raison)                                          \
  E(Champ, std::string, Code)                                            \
  E(Champ, TypeLibellesEtiquettesParGenre, Libelles)                     \
  E(Index, Raison, Unique, "Raison")                                     \
  E(IndexNonUniforme, OrigineCreationSaufUtilisateur, "OrigineCreation") \
  E(Cle, NumeroArticleDeRaison, Raison, Raison)                          \
  E(CleNonUniforme, NumeroArticleDOrigineCreationSaufUtilisateur, OrigineCreationSaufUtilisateur, OrigineCreation)

NV_TABLE(EtiquetteCours)

// Indexed by origin (one standard label per origin), protected by registration.
class TXiEtiquetteCours : public TAvecArticlesPreExistants<TAvecIndexOrigineCreation<TXiEtiquetteCours_Base>> {
  NV_CLASSE(TXiEtiquetteCours, TXiEtiquetteCours_Base)
 public:
  using O = TypeOrigineCreationEtiquetteCours;

  TXiEtiquetteCours() = default;

  TIndexComparaison<TypeEtiquetteCours>* IndexParRaison() const { return FIndexParRaison; }
  TIndexComparaison<TypeEtiquetteCours>* IndexParOrigineCreationSaufUtilisateur() const {
    return FIndexParOrigineCreationSaufUtilisateur;
  }

  // The label of that origin (index 3), 0 when none.
  uint32_t NumeroEtiquetteStd(TypeOrigineCreationEtiquetteCours AOrigine);
  // Registers a standard label.
  void Affecter_NumeroStd(uint32_t ANumero) { AjouterPreExistants(ANumero); }
  bool EstUneEtiquetteStd(uint32_t ANumero) const { return EstPreExistant(ANumero); }
  // Standard labels cannot be deleted (the policy) but stay editable.
  bool EstModifiable(uint32_t /*ANumero*/) override { return true; }
  // The labels of a predefined origin, by ascending origin.
  TCardinalDynArray NumerosEtiquettesStandards();

  // The fields of a label; empty strings when the number designates no label.
  std::string GetLibelle(uint32_t ANumeroEtiquette, TypeGenreRessource AGenrePourLibelle) const;
  std::string GetRaison(uint32_t ANumeroEtiquette) const;
  std::string GetCode(uint32_t ANumeroEtiquette) const;
  // The fields of the standard label of an origin: empty for the user origin (no look-up) and when that
  // label is missing, except GetCodeStd, which raises EExceptionArticleInexistant for a missing label.
  std::string GetLibelleStd(TypeOrigineCreationEtiquetteCours AOrigineCreation, TypeGenreRessource AGenrePourLibelle);
  std::string GetRaisonStd(TypeOrigineCreationEtiquetteCours AOrigineCreation);
  std::string GetCodeStd(TypeOrigineCreationEtiquetteCours AOrigineCreation);
  // The origin of the standard label of a reason status (SMAucun and any other value: "to be treated").
  static TypeOrigineCreationEtiquetteCours OrigineCreationStandardDeStatutMotif(TypeStatutMotif AStatutMotif);

  // The label of a reason: exactly (case ignored) when AAuxAccentsPre is False; otherwise accents aside
  // (recherche_sans_accents.h): the first label from the place of the trimmed accent-free reason,
  // accepted only when its trimmed reason equals the trimmed ARaison ignoring case and accents. 0 when
  // none.
  uint32_t TrouverNumeroDeRaison(const std::string& ARaison, bool AAuxAccentsPre);

  // Emptied record, a user label.
  void InitialiserArticle(TypeEtiquetteCours& AArticle) override;
};

}  // namespace nv
