// The verifiers of the courses table (`TXiCours`) of a timetable base:
//   - `TVerificateurCours_Base`: the references of a course (label, father, subject, site, weighting,
//     alternation, modality, calendar, council president), each a check of one shape, the template
//     `TVerificateurReferenceDeCours` over a descriptor (field, 0 allowed, target table, correction);
//   - `TVerificateurCours`: the checks of the course fields (references, parentage, duration, state,
//     calendar, placement, children, co-teaching, substitutes, identifiers), in a fixed order, without
//     the base's nine;
//   - class functions that run one check on one course (the conversion of old bases and the GEP
//     correspondences call them), and `RemettreCoursAPoser`.
//
// A check reads the course through the table verifier's current article; its correction writes the
// record back, deletes the course or, for the checks with a correction of their own, writes the
// course's father, children or relations directly into the in-memory tables. A course is deleted with
// what names it (its resource and course relations, labels, cancellations...) through the direct course
// service's deletion when the base has that service, so that no stored relation is left naming a course
// that is gone (the base could not be written again); without the service, from its table alone. The kernel's bound on
// the corrections of one article (`NbMaxCorrectionsParArticle`) ends the retests of a correction that
// cannot mend its course (a child whose father lasts no place).
//
// Ownership: a table verifier owns its checks; the class functions make and free their own. A check
// works on the base its verifier was bound to (`TBaseXiZYV`); an unbound check finds nothing.
// Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <string>

#include "core/listes.h"
#include "kernel/verificateurs.h"
#include "kernel/verification.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv {

// The base a check or a verifier is bound to, as a timetable base; nil otherwise.
TBaseXiZYV* BaseZyvDeVerification(TBaseXi* ABaseXi);

// --- References of a course -------------------------------------------------------------------------

// One reference field of a course: its name (the first word of the message), whether 0 is a valid
// value, whether an article of that number exists, the value the correction puts (the new course's
// default, or 0), and whether the correction deletes the course instead.
struct TypeReferenceCours {
  const char* Champ;
  uint32_t TypeCours::*Membre;
  bool ZeroAutorise;
  bool (*Existe)(TBaseXiZYV& ABase, uint32_t ANumero);
  bool CorrectionParDefaut;  // false: 0
  bool CorrectionSuppression;
};

// The descriptors, in the order of the base's checks.
struct ReferencesCours {
  static const TypeReferenceCours Libelle, CoursPere, Matiere, Site, Ponderation, Alternance, Modalite, Calendrier,
      President;
};

// Whether the course's reference holds (0 where allowed, or an existing article).
bool ReferenceCoursValide(TBaseXiZYV& ABase, const TypeCours& ACours, const TypeReferenceCours& AReference);
// Puts the correction's value into the course's field.
void CorrigerReferenceCours(TBaseXiZYV& ABase, TypeCours& ACours, const TypeReferenceCours& AReference);

// The check of one reference: the standard error "<field> incorrect"; the correction puts the
// descriptor's value into the field, or deletes the course.
template <const TypeReferenceCours& R>
class TVerificateurReferenceDeCours : public TVerificationArticleCorrectionModificationAvecNumero {
  NV_CLASSE(TVerificateurReferenceDeCours, TVerificationArticleCorrectionModificationAvecNumero)
 public:
  using TVerificationArticleCorrectionModificationAvecNumero::TVerificationArticleCorrectionModificationAvecNumero;
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    TBaseXiZYV* base = Base();
    if (!base) return nullptr;
    // The course where it lies; the empty record Article answers when the table has no current article.
    const TypeCours* cours = ArticleEnPlace<TypeCours>();
    if (cours ? ReferenceCoursValide(*base, *cours, R) : ReferenceCoursValide(*base, Article<TypeCours>(), R))
      return nullptr;
    return GenerationErreurStandard(std::string(R.Champ) + " incorrect");
  }

 protected:
  bool CorrigerArticleAvecNumero(void* AArticle, uint32_t) override {
    if (R.CorrectionSuppression) return false;
    if (TBaseXiZYV* base = Base()) CorrigerReferenceCours(*base, *static_cast<TypeCours*>(AArticle), R);
    return true;
  }

 private:
  // The bound base as a timetable base, cast once per binding: the check runs on every course of a pass.
  TBaseXiZYV* Base() const {
    if (BaseXi() != FBaseVue) {
      FBaseVue = BaseXi();
      FBase = BaseZyvDeVerification(FBaseVue);
    }
    return FBase;
  }
  mutable TBaseXi* FBaseVue = nullptr;
  mutable TBaseXiZYV* FBase = nullptr;
};

using TVerificateurLibelleDeCours = TVerificateurReferenceDeCours<ReferencesCours::Libelle>;
using TVerificateurCoursPereDeCours = TVerificateurReferenceDeCours<ReferencesCours::CoursPere>;
using TVerificateurMatiereDeCours = TVerificateurReferenceDeCours<ReferencesCours::Matiere>;
using TVerificateurSiteDeCours = TVerificateurReferenceDeCours<ReferencesCours::Site>;
using TVerificateurPonderationDeCours = TVerificateurReferenceDeCours<ReferencesCours::Ponderation>;
using TVerificateurAlternanceDeCours = TVerificateurReferenceDeCours<ReferencesCours::Alternance>;
using TVerificateurModaliteDeCours = TVerificateurReferenceDeCours<ReferencesCours::Modalite>;
using TVerificateurCalendrierDeCours = TVerificateurReferenceDeCours<ReferencesCours::Calendrier>;
using TVerificateurPresidentDeCours = TVerificateurReferenceDeCours<ReferencesCours::President>;

// --- The table verifiers --------------------------------------------------------------------------------

class TVerificateurCours_Base : public TVerificateurTable {
  NV_CLASSE(TVerificateurCours_Base, TVerificateurTable)
 public:
  using TVerificateurTable::TVerificateurTable;
  void Initialiser() override;
  // The nine reference checks.
  virtual void AjouterVerificateurs(IIgnorerVerificationArticle* AIgnorer);
};

class TVerificateurCours : public TVerificateurCours_Base {
  NV_CLASSE(TVerificateurCours, TVerificateurCours_Base)
 public:
  using TVerificateurCours_Base::TVerificateurCours_Base;
  void Initialiser() override;
  // The checks of the course fields, in order (not the base's).
  void AjouterVerificateurs(IIgnorerVerificationArticle* AIgnorer) override;

  // One check on one course: false for a missing course, else whether no error was found. The course
  // table's current article is put back.
  static bool VerifierRessourcesDeCoursFils(uint32_t ANumeroCours, TBaseXiZYV* ABaseXi, TOptionsVerification* AOptions);
  static bool VerifierConseilDeCours(uint32_t ANumeroCours, TBaseXiZYV* ABaseXi, TOptionsVerification* AOptions);
  static bool VerifierPrecisionDeGroupeSiUnSeulProfesseur(uint32_t ANumeroCours, TBaseXiZYV* ABaseXi,
                                                          TOptionsVerification* AOptions);
  // VerifierPrecisionDeGroupeSiUnSeulProfesseur on every course, in creation order; whether all passed.
  static bool VerifierPrecisionsDeGroupeDeTousLesCours(TBaseXiZYV* ABaseXi, TOptionsVerification* AOptions);
  static bool VerifierNonPlaceDeCours(uint32_t ANumeroCours, TBaseXiZYV* ABaseXi, TOptionsVerification* AOptions);
  static bool VerifierEtatDeCoursSubstitut(uint32_t ANumeroCours, TBaseXiZYV* ABaseXi, TOptionsVerification* AOptions);
  static bool VerifierIdentifiantCoursFils(uint32_t ANumeroCours, TBaseXiZYV* ABaseXi, TOptionsVerification* AOptions);
  // The children of normal teaching of the base, ascending: the courses the load's checks of children
  // walk (taken before the walk, which may delete some).
  static TCardinalDynArray CoursFilsNormaux(TBaseXiZYV& ABase);
  // VerifierEtatDeCoursSubstitut on every course, in creation order.
  static void VerifierEtatsDesCoursSubstituts(TBaseXiZYV* ABaseXi, TOptionsVerification* AOptions);
};

// Runs the check (owned) alone on the course; see the class functions.
bool VerifierCoursAvecVerification(TVerificationArticle* AVerification, uint32_t ANumeroCours, TBaseXiZYV* ABaseXi,
                                   TOptionsVerification* AOptions);

// Puts a course record back to the unplaced state (to place, no place, no weeks, fortnight Q unless not a
// child of AB weeks); a father's children are put back the same way and written to the table, the
// father's own record only changed in ACours.
void RemettreCoursAPoser(TBaseXiZYV& ABase, TypeCours& ACours);

}  // namespace nv
