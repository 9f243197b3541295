// What the checks of the timetable tables share, over the kinds, messages and frame of
// verifications_declarees.h:
//
// - Genre table: for a field whose value is an enumeration (`TypeGenreRessource`,
//   `TypeGenreCauseAnnulation`, `TypeGenreParticipantConseil`, `TypeGenreArticleDispo`,
//   `TypeGenreRencontre`, ...), the table of a value is the one the verifier's base associates with that
//   value of that enumeration (the base's genre association, kernel/xi_client_serveur.h); nil for a value
//   without a table. A reference by genre tested for some genres only (`TVerificationReferenceDuGenre`):
//   its number must name a live article of the genre table of its value (or be 0 where the check admits
//   it), and, when the check says so, not the empty article of that genre; another genre passes. "<field> incorrect"
//   (standard form), the article deleted.
// - Current base: the checks read the tables of their verifier's product base (`BaseZYVDe`), which is the
//   current base for every caller of the tree and of the single checks; a check that moves the current
//   article of a table keeps it (`TSauvegardeCourants`, engine/domain/parcours_articles.h) and puts it
//   back whatever the way out.
// - Overlapping unavailabilities: the merge of the intervals of places that overlap one
//   (`FusionnerIntervallesChevauchants`), shared by the councils' and the council participants'.
// - Service routines: corrections go through the guarded wrappers of the tables' services on the
//   current base (net/services/appels_services_declares.h): they never raise, their answer only chooses
//   the text reported.
// - Check classes of one kind, declared by one line (verifications_declarees.h): `NV_VH_SUPPRESSION`,
//   `NV_VH_MODIFICATION`, `NV_VH_CORRECTION_PROPRE`.
//
// Ownership: a check is owned by its table verifier. Threads: the base's.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "core/listes.h"
#include "core/type_info.h"
#include "kernel/base_xi.h"
#include "kernel/verification.h"
#include "verify/verifications_declarees.h"

namespace nv {

class TBaseXiZYV;

// The genre table of a value in a base; nil when the base associates no table with it.
TXiClientServeur_* TableDuGenre(TBaseXi* ABase, const TTypeInfo* AGenre, int64_t AValeur);
template <class E>
TXiClientServeur_* TableDuGenre(TBaseXi* ABase, E AValeur) {
  return TableDuGenre(ABase, InfoType<E>(), static_cast<int64_t>(AValeur));
}

// The product base of a check's verifier (EIntfCastError for a base of another class, which the walk
// swallows).
TBaseXiZYV& BaseZYVDe(const TVerificationArticle& ACheck);

// Whether the number names a live article of the genre table (a nil table: no).
inline bool ExisteDansTable(TXiClientServeur_* ATable, uint32_t ANumero) {
  return ATable && ANumero != 0 && ATable->Existe(ANumero);
}

// The check of a reference by genre, tested only for the genres the check names.
class TVerificationReferenceDuGenre : public TVerificationArticleCorrectionSuppression {
  NV_CLASSE(TVerificationReferenceDuGenre, TVerificationArticleCorrectionSuppression)
 public:
  using TVerificationArticleCorrectionSuppression::TVerificationArticleCorrectionSuppression;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;

 protected:
  struct TReferenceDuGenre {
    TXiClientServeur_* Table = nullptr;  // the genre table of the value
    uint32_t Numero = 0;
    uint32_t ArticleVide = 0;  // the genre's empty article, refused when not 0
    bool ZeroAdmis = false;    // 0 passes
  };
  // The field, the first word of the message.
  virtual const char* Champ() const = 0;
  // The reference of the record, or false when its genre is not tested.
  virtual bool Reference(const void* AContenu, TReferenceDuGenre& AReference) const = 0;
};

#define NV_VH_REFERENCE_DU_GENRE(C)                                                     \
  class C : public TVerificationReferenceDuGenre {                                      \
    NV_CLASSE(C, TVerificationReferenceDuGenre)                                         \
   public:                                                                              \
    using TVerificationReferenceDuGenre::TVerificationReferenceDuGenre;                 \
                                                                                        \
   protected:                                                                           \
    const char* Champ() const override;                                                 \
    bool Reference(const void* AContenu, TReferenceDuGenre& AReference) const override; \
  };

// The unavailabilities that overlap one interval of places, merged: each candidate other than the tested
// one and not merged yet whose places (ABornes: false for a candidate that cannot be read or does not
// belong) share a place with [AMin, AMax] (bounds taken in) widens it and joins AFusionnes, and the
// candidates are walked again, since the grown interval may reach one passed over before.
void FusionnerIntervallesChevauchants(const TCardinalDynArray& ACandidats, uint32_t ATeste, uint32_t& AMin,
                                      uint32_t& AMax, std::set<uint32_t>& AFusionnes,
                                      const std::function<bool(uint32_t, uint32_t&, uint32_t&)>& ABornes);

// The one-line declarations of verifications_declarees.h under the names of these checks.
#define NV_VH_SUPPRESSION(C) NV_VD_SUPPRESSION(C)
#define NV_VH_MODIFICATION(C) NV_VD_MODIFICATION(C)
#define NV_VH_CORRECTION_PROPRE(C, SUPPRESSION, IMPOSSIBLE) NV_VD_CORRECTION_PROPRE(C, SUPPRESSION, IMPOSSIBLE)

}  // namespace nv
