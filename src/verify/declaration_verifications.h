// The declaration of a table verifier's checks, written as rows (the form of the tables' own
// declaration, model/shared/table_declaration.h): the checks of a table are declared once, in a
// catalogue header, by a list macro and its expansion
//
//   #define NV_VERIFICATIONS_X(E) E(Kind, ...) E(Kind, ...) ...
//   NV_VERIFICATIONS(TXiX, NV_VERIFICATIONS_X)
//
// with the rows, in the order the checks run:
//   E(Reference, Champ, Test, TXiY, Genre)   the check of the reference field Champ of `TypeX` (in place
//                                            of the one the declared reference gives): its test
//                                            (`TypeTestReference`: Existe, ZeroOuExiste, ExisteNonVide,
//                                            ZeroOuExisteNonVide, IdentZeroOuConnu), its target table
//                                            class TXiY, its kind (`TypeGenreVerification`: Rapport,
//                                            Modification = put 0, Suppression); a verifier's _Base checks
//   E(ReferenceImbriquee, M, S, Test, TXiY, Genre)
//                                            the same for the field S of the record's member M (a
//                                            structure: "InfoNaissance.NumeroPaysNat")
//   E(ReferenceVers, Champ, Test, TXiY, V)   the same, a fix by modification that puts the value V in place
//                                            of 0: an expression of the target table `y` (a TXiY&: its
//                                            predefined or its empty article) and of the check `v` (a
//                                            `TVerificationArticle&`: the main establishment, an article
//                                            made through a service...)
//   E(ReferenceParClasse, Champ, TClasse)    the check of the reference field Champ made by a check class
//                                            of the table written by hand (a reference by genre tested
//                                            for some genres only...), created with the verifier's filter,
//                                            in the place the row takes among the references
//   E(Verification, TClasse)                 a check class of the table, created with the verifier's filter
//   E(VerificationSansFiltre, TClasse)       one created without a filter
//   E(Filtre, TClasse)                       the filter the table verifier gives its checks (the others
//                                            than VerificationSansFiltre): a `TIgnorerVerificationArticle`
//                                            of class TClasse made on the verifier's base; none without
//   E(Retrait, TClasse)                      the first check of that class (or a subclass) held so far goes
//   E(RetraitReference, Champ)               the check of the reference field Champ held so far goes
//   E(RetraitReferencesDe, M)                every check of a reference field inside the member M held so
//                                            far goes (the fields of an array by year, "InfosAnnees[*]...")
//   E(RemplacementReference, Champ, TClasse) that check goes and a check of class TClasse, made of its
//                                            description (`TClasse(TDescriptionReference, AIgnorer)`), is
//                                            appended in its place at the end
// The field is checked by the compiler (a 32-bit member of the record), the target to be a table class;
// a test holds every Reference row against the references the tables declare to the kernel.
//
// A table without rows gets the checks of the references it declares, in declaration order. The
// Reference rows that replace declared references keep the rows' order among themselves, in the places
// of the references they replace: rows written in the order the checks run give that order, and rows
// replacing only some references leave the others where the table declares them.
// `TVerificateurTable_Declare` is the base of every table verifier built on the rows: its _Base level adds
// the reference checks, its table level the other rows.
//
// Ownership and threads: those of the table verifiers (kernel/verificateurs.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/listes.h"
#include "kernel/verificateurs.h"
#include "verify/verifications_declarees.h"

namespace nv {

// The rows of a table class: none unless a catalogue declares them (NV_VERIFICATIONS).
template <class Xi>
struct TVerificationsDeclarees {
  static std::vector<TDescriptionReference> References() { return {}; }
  static void Ajouter(TVerificateurTable&, IIgnorerVerificationArticle*) {}
  static IIgnorerVerificationArticle* NouveauFiltre(TBaseXi*) { return nullptr; }
};

// The table verifier of the rows.
class TVerificateurTable_Declare : public TVerificateurTable {
  NV_CLASSE(TVerificateurTable_Declare, TVerificateurTable)
 public:
  using TVerificateurTable::TVerificateurTable;
  // The checks of the references (the _Base level); the table level adds its other rows after them.
  virtual void AjouterVerificateurs(IIgnorerVerificationArticle* AIgnorer);

 protected:
  // One check per reference the table declares, in declaration order, the places of the references a
  // row of the same field replaces taking those rows in the rows' order; the rows of fields the table
  // does not declare follow.
  void AjouterReferences(const std::vector<TDescriptionReference>& ALignes, IIgnorerVerificationArticle* AIgnorer);
};

namespace declaration {

template <class Xi, class Champ>
int32_t OffsetDe(Champ Xi::TypeArticle::*AMembre) {
  static_assert(std::is_same_v<Champ, uint32_t>, "a reference field is a 32-bit number");
  using R = typename Xi::TypeArticle;
  const R enregistrement{};
  return static_cast<int32_t>(reinterpret_cast<const char*>(&(enregistrement.*AMembre)) -
                              reinterpret_cast<const char*>(&enregistrement));
}

// Removes the verifier's check of the reference field at that offset (nothing when it holds none); its
// description is kept in ADescription when given.
bool EnleverVerificationReference(TVerificateurTable& AVerificateur, int32_t AOffset,
                                  TDescriptionReference* ADescription = nullptr);

// Removes that check and appends a check of class V made of its description.
template <class V>
void RemplacerVerificationReference(TVerificateurTable& AVerificateur, int32_t AOffset,
                                    IIgnorerVerificationArticle* AIgnorer) {
  TDescriptionReference description;
  if (EnleverVerificationReference(AVerificateur, AOffset, &description))
    AVerificateur.AjouterVerificationArticle(Creer<V>(std::move(description), AIgnorer));
}

// The offset of the field S of the record's member M.
template <class Xi, class M, class Champ>
int32_t OffsetDe(M Xi::TypeArticle::*AMembre, Champ M::*ASous) {
  static_assert(std::is_same_v<Champ, uint32_t>, "a reference field is a 32-bit number");
  using R = typename Xi::TypeArticle;
  const R enregistrement{};
  return static_cast<int32_t>(reinterpret_cast<const char*>(&((enregistrement.*AMembre).*ASous)) -
                              reinterpret_cast<const char*>(&enregistrement));
}

// Removes the verifier's checks of the reference fields in the bytes [AOffset, AOffset + ATaille).
void EnleverVerificationsReferencesEntre(TVerificateurTable& AVerificateur, int32_t AOffset, size_t ATaille);

template <class Xi, class M>
void EnleverVerificationsReferencesDe(TVerificateurTable& AVerificateur, M Xi::TypeArticle::*AMembre) {
  using R = typename Xi::TypeArticle;
  const R enregistrement{};
  const int32_t offset = static_cast<int32_t>(reinterpret_cast<const char*>(&(enregistrement.*AMembre)) -
                                              reinterpret_cast<const char*>(&enregistrement));
  EnleverVerificationsReferencesEntre(AVerificateur, offset, sizeof(M));
}

inline TDescriptionReference Reference(const char* ANom, int32_t AOffset, TypeTestReference ATest,
                                       const TClasse& ACible, uint32_t (*AArticleVide)(TXiClientServeur_*),
                                       TypeGenreVerification AGenre) {
  TDescriptionReference d;
  d.Champ = ANom;
  d.Offset = AOffset;
  d.Test = ATest;
  d.Cible = &ACible;
  d.ArticleVide = AArticleVide;
  d.Genre = AGenre;
  return d;
}

template <class Xi, class Champ>
TDescriptionReference Reference(const char* ANom, Champ Xi::TypeArticle::*AMembre, TypeTestReference ATest,
                                const TClasse& ACible, uint32_t (*AArticleVide)(TXiClientServeur_*),
                                TypeGenreVerification AGenre) {
  TDescriptionReference d;
  d.Champ = ANom;
  d.Offset = OffsetDe<Xi>(AMembre);
  d.Test = ATest;
  d.Cible = &ACible;
  d.ArticleVide = AArticleVide;
  d.Genre = AGenre;
  return d;
}

inline TDescriptionReference ReferenceParClasse(const char* ANom, int32_t AOffset,
                                                TVerificationArticle* (*ACreer)(IIgnorerVerificationArticle*)) {
  TDescriptionReference d;
  d.Champ = ANom;
  d.Offset = AOffset;
  d.Creer = ACreer;
  return d;
}

// The empty article of a target table that has one, 0 otherwise.
template <class Y>
uint32_t ArticleVide(TXiClientServeur_* ATable) {
  if constexpr (requires(Y y) { y.FNumeroArticleVide; })
    return static_cast<Y*>(ATable)->FNumeroArticleVide;
  else
    return 0;
}

}  // namespace declaration

// --- the expansions of the rows ---

#define NV_VD_REF(K, ...) NV_VD_REF_##K(__VA_ARGS__)
#define NV_VD_REF_Reference(C, T, Y, G)                                                                      \
  static_assert(std::is_base_of_v<::nv::TXiClientServeur_, Y>, #Y " is not a table class");                  \
  lignes.push_back(::nv::declaration::Reference<Xi>(#C, &Xi::TypeArticle::C, ::nv::TypeTestReference::T,     \
                                                    Y::ClasseStatique(), &::nv::declaration::ArticleVide<Y>, \
                                                    ::nv::TypeGenreVerification::G));
#define NV_VD_REF_ReferenceImbriquee(M, S, T, Y, G)                                                                   \
  static_assert(std::is_base_of_v<::nv::TXiClientServeur_, Y>, #Y " is not a table class");                           \
  lignes.push_back(::nv::declaration::Reference(                                                                      \
      #M "." #S,                                                                                                      \
      ::nv::declaration::OffsetDe<Xi>(&Xi::TypeArticle::M, &decltype(std::declval<typename Xi::TypeArticle>().M)::S), \
      ::nv::TypeTestReference::T, Y::ClasseStatique(), &::nv::declaration::ArticleVide<Y>,                            \
      ::nv::TypeGenreVerification::G));
#define NV_VD_REF_ReferenceVers(C, T, Y, V)                                                                            \
  NV_VD_REF_Reference(C, T, Y, Modification) lignes.back().Valeur = []([[maybe_unused]] ::nv::TVerificationArticle& v, \
                                                                       ::nv::TXiClientServeur_* ACible) {              \
    [[maybe_unused]] Y& y = *static_cast<Y*>(ACible);                                                                  \
    return static_cast<uint32_t>(V);                                                                                   \
  };
#define NV_VD_REF_ReferenceParClasse(C, V)                                             \
  lignes.push_back(::nv::declaration::ReferenceParClasse(                              \
      #C, ::nv::declaration::OffsetDe<Xi>(&Xi::TypeArticle::C),                        \
      [](::nv::IIgnorerVerificationArticle* AIgnorer) -> ::nv::TVerificationArticle* { \
        return ::nv::Creer<V>(AIgnorer);                                               \
      }));
#define NV_VD_REF_Verification(...)
#define NV_VD_REF_Filtre(...)
#define NV_VD_REF_VerificationSansFiltre(...)
#define NV_VD_REF_Retrait(...)
#define NV_VD_REF_RetraitReference(...)
#define NV_VD_REF_RetraitReferencesDe(...)
#define NV_VD_REF_RemplacementReference(...)

#define NV_VD_AJ(K, ...) NV_VD_AJ_##K(__VA_ARGS__)
#define NV_VD_AJ_Reference(...)
#define NV_VD_AJ_ReferenceImbriquee(...)
#define NV_VD_AJ_ReferenceVers(...)
#define NV_VD_AJ_Filtre(...)
#define NV_VD_AJ_ReferenceParClasse(...)
#define NV_VD_AJ_Verification(C) AVerificateur.AjouterVerificationArticle(::nv::Creer<C>(AIgnorer));
#define NV_VD_AJ_VerificationSansFiltre(C) AVerificateur.AjouterVerificationArticle(::nv::Creer<C>(nullptr));
#define NV_VD_AJ_Retrait(C) AVerificateur.EnleverVerificationArticle(C::ClasseStatique());
#define NV_VD_AJ_RemplacementReference(C, V)            \
  ::nv::declaration::RemplacerVerificationReference<V>( \
      AVerificateur, ::nv::declaration::OffsetDe<Xi>(&Xi::TypeArticle::C), AIgnorer);
#define NV_VD_AJ_RetraitReferencesDe(M) \
  ::nv::declaration::EnleverVerificationsReferencesDe<Xi>(AVerificateur, &Xi::TypeArticle::M);
#define NV_VD_AJ_RetraitReference(C) \
  ::nv::declaration::EnleverVerificationReference(AVerificateur, ::nv::declaration::OffsetDe<Xi>(&Xi::TypeArticle::C));

#define NV_VD_FI(K, ...) NV_VD_FI_##K(__VA_ARGS__)
#define NV_VD_FI_Filtre(C) return ::nv::Creer<C>(ABase);
#define NV_VD_FI_Reference(...)
#define NV_VD_FI_ReferenceImbriquee(...)
#define NV_VD_FI_ReferenceVers(...)
#define NV_VD_FI_ReferenceParClasse(...)
#define NV_VD_FI_Verification(...)
#define NV_VD_FI_VerificationSansFiltre(...)
#define NV_VD_FI_Retrait(...)
#define NV_VD_FI_RetraitReference(...)
#define NV_VD_FI_RetraitReferencesDe(...)
#define NV_VD_FI_RemplacementReference(...)

// In namespace nv, in a catalogue header, once per table class.
#define NV_VERIFICATIONS(XI, LISTE)                                                                  \
  template <>                                                                                        \
  struct TVerificationsDeclarees<XI> {                                                               \
    using Xi = XI;                                                                                   \
    static std::vector<::nv::TDescriptionReference> References() {                                   \
      std::vector<::nv::TDescriptionReference> lignes;                                               \
      LISTE(NV_VD_REF)                                                                               \
      return lignes;                                                                                 \
    }                                                                                                \
    static void Ajouter([[maybe_unused]] ::nv::TVerificateurTable& AVerificateur,                    \
                        [[maybe_unused]] ::nv::IIgnorerVerificationArticle* AIgnorer) {              \
      LISTE(NV_VD_AJ)                                                                                \
    }                                                                                                \
    static ::nv::IIgnorerVerificationArticle* NouveauFiltre([[maybe_unused]] ::nv::TBaseXi* ABase) { \
      LISTE(NV_VD_FI)                                                                                \
      return nullptr;                                                                                \
    }                                                                                                \
  };

// A table verifier class pair of the rows of table class XI: `TVerificateur<T>_Base` (the references)
// and `TVerificateur<T>` (its Initialiser makes every check again, with the rows' filter when they name
// one, which the checks hold).
#define NV_VERIFICATEUR_TABLE(T, XI)                                                  \
  class TVerificateur##T##_Base : public ::nv::TVerificateurTable_Declare {           \
    NV_CLASSE(TVerificateur##T##_Base, ::nv::TVerificateurTable_Declare)              \
   public:                                                                            \
    using TVerificateurTable_Declare::TVerificateurTable_Declare;                     \
    void AjouterVerificateurs(::nv::IIgnorerVerificationArticle* AIgnorer) override { \
      AjouterReferences(::nv::TVerificationsDeclarees<XI>::References(), AIgnorer);   \
    }                                                                                 \
  };                                                                                  \
  class TVerificateur##T : public TVerificateur##T##_Base {                           \
    NV_CLASSE(TVerificateur##T, TVerificateur##T##_Base)                              \
   public:                                                                            \
    using TVerificateur##T##_Base::TVerificateur##T##_Base;                           \
    void Initialiser() override {                                                     \
      ::nv::TVerificateurTable::Initialiser();                                        \
      ::nv::IPtr<::nv::IIgnorerVerificationArticle> filtre(                           \
          ::nv::TVerificationsDeclarees<XI>::NouveauFiltre(BaseXi()));                \
      AjouterVerificateurs(filtre.get());                                             \
    }                                                                                 \
    void AjouterVerificateurs(::nv::IIgnorerVerificationArticle* AIgnorer) override { \
      TVerificateur##T##_Base::AjouterVerificateurs(AIgnorer);                        \
      ::nv::TVerificationsDeclarees<XI>::Ajouter(*this, AIgnorer);                    \
    }                                                                                 \
  };

}  // namespace nv
