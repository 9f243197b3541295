// The fixture of the substitute-course tests (`TSubstitutsEssai`): the absences' fixture
// (services/timetable/support/absences_cours_essai.h: a current product base, 5 days of 8 places, the
// product's local proxy list) with the real substitute interface, direct substitute service, course
// interface and cancellation writer in place of the doubles (the course-resource relations' double stays:
// it deletes the relations a course deletion asks for). Makers of the scene every test starts from: two
// teachers, a class, and a course at a place on weeks with its relations; the course rows and the
// cancellation rows as text; the check that no course or relation with a negative identifier is left.
//
// Ownership: the test owns the fixture. One thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/placement/cours_locaux.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "services/courses/api_substitut.h"
#include "services/courses/service_annulation_cours_direct.h"
#include "services/courses/service_substitut_direct.h"
#include "services/timetable/api_cours_normal.h"
#include "services/timetable/support/absences_cours_essai.h"

namespace nv::test {

class TSubstitutsEssai {
 public:
  using G = TypeGenreRessource;

  // ARang: the base's rank (see TAbsencesCoursEssai).
  explicit TSubstitutsEssai(uint32_t ARang = 9) : F(ARang) {
    TBaseXi* base = static_cast<TBaseXi*>(F.B.operator->());
    Creer<TServiceAnnulationCoursDirect>(F.Liste.get(), nullptr, base);
    Creer<TAPICoursNormal>(F.Liste.get(), nullptr, base);
    Api = Creer<TAPISubstitut>(F.Liste.get(), nullptr, base);
    Prof1 = F.Prof("P1");
    Prof2 = F.Prof("P2");
    Classe = F.B.Classe();
    // The references every course and relation names: a subject (the empty one too), a weighting, an
    // alternation; the weeks of each fortnight.
    Matiere = F.B.Article(*F.B->FMatiere, [](TypeMatiere& m) { m.Code = "MATH"; });
    F.B->FMatiere->SetNumeroArticleVide(F.B.Article(*F.B->FMatiere, [](TypeMatiere&) {}));
    Ponderation = F.B.Article(*F.B->FPonderation, [](TypePonderation&) {});
    Alternance = F.B.Article(*F.B->FAlternance,
                             [](TypeAlternance& a) { a.OrigineCreation = TypeOrigineCreationAlternance::OCA_Vide; });
    Modalite = F.B.Article(*F.B->FModalite, [](TypeModalite&) {});
    F.B->FModalite->SetNumeroCG(Modalite);
    // The defaults of a new course record, as a real base holds them: the neutral weighting, the empty
    // alternation.
    F.B->FPonderation->SetNumeroPonderationNeutre(Ponderation);
    F.B->FAlternance->_AffecterAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide, Alternance);
    TypeDomaine a, b;
    for (int w = 1; w <= 52; ++w) (w % 2 ? a : b) = (w % 2 ? a : b) + TypeDomaine::DeSemaine(w);
    F.B->FParametresAnnee->SetDomainesFrequences(TypeFrequencePlace::QZ1, a);
    F.B->FParametresAnnee->SetDomainesFrequences(TypeFrequencePlace::QZ2, b);
    F.B->FParametresAnnee->SetDomainesFrequences(TypeFrequencePlace::H, SemainesEssai(1, 52));
  }

  IPtr<IServiceSubstitutDirect> Direct() { return F.Service<IServiceSubstitutDirect>(); }
  IPtr<IServiceSubstitut> Substitut() { return F.Service<IServiceSubstitut>(); }
  TBaseXiZYV& B() { return *F.B.operator->(); }

  // A normal course of the teacher and the class at the place on the weeks.
  uint32_t Cours(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines, uint32_t AProf) {
    return Complet(F.Cours(APlace, ADuree, ASemaines, {{G::Professeur, AProf}, {G::Classe, Classe}}));
  }
  // The course and its relations given the references above.
  uint32_t Complet(uint32_t ACours) {
    TypeCours c = B().FCours->Get(ACours);
    c.NumeroMatiere = Matiere;
    c.NumeroPonderation = Ponderation;
    c.NumeroAlternance = Alternance;
    c.NumeroModalite = Modalite;
    c.NumeroCoursPere = ACours;
    B().FCours->ModifierArticle(ACours, c);
    for (uint32_t r :
         B().FRelationCoursRessource->NumerosArticlesDuCoursSurDomaine(ACours, TypeDomaine::DomainePlein())) {
      TypeRelationCoursRessource relation = B().FRelationCoursRessource->Get(r);
      relation.NumeroMatiere = B().FMatiere->NumeroArticleVide();
      relation.NumeroAlternance = Alternance;
      B().FRelationCoursRessource->ModifierArticle(r, relation);
    }
    return ACours;
  }
  // The substitutes' rows as "status place+duration [weeks]", in number order.
  std::vector<std::string> TexteSubstituts() {
    std::vector<std::string> lignes;
    for (uint32_t n : B().FCours->NumerosArticles()) {
      const TypeCours c = B().FCours->Get(n);
      if (!EstStatutSubstitut(c.StatutCours)) continue;
      lignes.push_back(std::to_string(static_cast<int>(c.StatutCours)) + " " + std::to_string(c.Place) + "+" +
                       std::to_string(c.Duree) + " " + TexteSemaines(c.DomaineCours));
    }
    return lignes;
  }
  std::vector<std::string> TexteAnnulations() { return F.TexteAnnulations(); }
  // No course, no relation left with a negative identifier, and the lock back at rest.
  bool AucunLocal() {
    for (uint32_t n : B().FCours->NumerosArticles())
      if (EstIdentLocal(B().FCours->Get(n).Ident)) return false;
    for (uint32_t n : B().FRelationCoursRessource->NumerosArticles())
      if (EstIdentLocal(B().FRelationCoursRessource->Get(n).Ident)) return false;
    return Api->VerrousMajAnnulations() == 0 && Api->DomaineMajAnnulations().EstVide();
  }

  TAbsencesCoursEssai F;
  TAPISubstitut* Api = nullptr;
  uint32_t Prof1 = 0, Prof2 = 0, Classe = 0;
  uint32_t Matiere = 0, Ponderation = 0, Alternance = 0, Modalite = 0;
};

}  // namespace nv::test
