// The resources of the current course changed through the course service (a recording double): the
// options built from the two flags, a refusal not looked at, a raise, a missing service or course; the
// groups having a class part or a class as a component taken out of a simple course on the weeks given,
// of a parent course and of each of its children; other genres and 0 change nothing; the courses table
// put back on its course.
#include "engine/domain/ressources_cours_courant.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "model/timetable/support/services_cours_essai.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using V = std::vector<std::string>;

TypeDomaine S(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

// The recording double, whose change of resources raises when told to.
class TServicesEssai : public TServicesCoursEssai {
 public:
  TypeRefus ModifierRessource(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARemplacee, uint32_t ANouvelle,
                              TypeDomaine ADomaine, TypeOptionsModifRessource AOptions) override {
    const TypeRefus refus =
        TServicesCoursEssai::ModifierRessource(ACours, AGenre, ARemplacee, ANouvelle, ADomaine, AOptions);
    if (Lever) throw Exception("modification refusée par le double");
    return refus;
  }
  bool Lever = false;
};

// Class X with parts X1 and X2; groups GX1 (of X1), GX12 (of X1 and X2), GX (of the class) and GY (of
// nothing of X).
class RessourcesCoursCourant : public ::testing::Test {
 protected:
  RessourcesCoursCourant() : B(FCourante.B) {
    X = FCourante.Article(*B->FClasse, [](TypeClasse& c) { c.Nom = "X"; });
    X1 = FCourante.Partie(X);
    X2 = FCourante.Partie(X);
    GX1 = Groupe({{G::PartieDivision, X1}});
    GX12 = Groupe({{G::PartieDivision, X1}, {G::PartieDivision, X2}});
    GX = Groupe({{G::Classe, X}});
    GY = Groupe({});
    FServices.Enregistrer(B);
  }
  uint32_t Groupe(const std::vector<std::pair<G, uint32_t>>& AComposantes) {
    const uint32_t groupe = FCourante.Groupe();
    for (const auto& [genre, numero] : AComposantes) FCourante.Composante(groupe, genre, numero);
    return groupe;
  }
  uint32_t Cours(TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0) {
    return FCourante.Cours(AParente, APere);
  }
  void Relation(uint32_t ACours, G AGenre, uint32_t ARessource, const TypeDomaine& ASemaines) {
    FCourante.Relation(ACours, AGenre, ARessource, ASemaines);
  }
  // The line the double notes for a group taken out of a course on the weeks (options 8 | 16: the
  // components not handled, closed weeks too).
  static std::string Retrait(uint32_t ACours, uint32_t AGroupe, const TypeDomaine& ASemaines) {
    return "Cours.ModifierRessource " + std::to_string(ACours) + " 1 " + std::to_string(Octets(false, true)) + " " +
           ASemaines.ToString() + " 0 " + std::to_string(AGroupe);
  }
  static uint32_t Octets(bool AGererComposantes, bool AAussiDomaineCloture) {
    TypeOptionsModifRessource o;
    if (!AGererComposantes) o.Inclure(TypeOptionModifRessource::cSansGererComposantes);
    if (AAussiDomaineCloture) o.Inclure(TypeOptionModifRessource::cAussiDomaineCloture);
    return o.Octets[0] | o.Octets[1] << 8;
  }

  TBaseZyvCourante FCourante;
  TBaseXiZYV* B = nullptr;
  TServicesEssai FServices;
  uint32_t X = 0, X1 = 0, X2 = 0, GX1 = 0, GX12 = 0, GX = 0, GY = 0;
};

TEST_F(RessourcesCoursCourant, ModificationThroughTheServiceWithTheOptionsOfItsFlags) {
  const uint32_t cours = Cours();
  B->FCours->AccederParNumero(cours);
  struct TCas {
    bool Gerer, Cloture;
  };
  for (const TCas& t : {TCas{true, false}, TCas{false, false}, TCas{false, true}, TCas{true, true}}) {
    FServices.Appels.clear();
    EXPECT_TRUE(ModifierRessourceViaServiceCoursCourant(G::Salle, 4, 9, S(2, 3), t.Gerer, t.Cloture));
    EXPECT_EQ(FServices.Appels, V{"Cours.ModifierRessource " + std::to_string(cours) + " 4 " +
                                  std::to_string(Octets(t.Gerer, t.Cloture)) + " " + S(2, 3).ToString() + " 9 4"});
  }
  FServices.Refus = {TypeCodeRefus::CODE_REFUS_COURS_VERROUILLE};
  EXPECT_TRUE(ModifierRessourceViaServiceCoursCourant(G::Salle, 4, 0, S(2, 3), true, false))
      << "the refusals are not looked at";
  FServices.Lever = true;
  EXPECT_FALSE(ModifierRessourceViaServiceCoursCourant(G::Salle, 4, 0, S(2, 3), true, false)) << "a raise";
  EXPECT_EQ(B->FCours->NumArticleCourant(), cours);
  FServices.Lever = false;
  FServices.Appels.clear();
  B->FCours->AccederParNumero(0);
  EXPECT_FALSE(ModifierRessourceViaServiceCoursCourant(G::Salle, 4, 0, S(2, 3), true, false)) << "no course";
  EXPECT_TRUE(FServices.Appels.empty());
}

TEST_F(RessourcesCoursCourant, NoServiceNoCall) {
  const uint32_t cours = Cours();
  B->FCours->AccederParNumero(cours);
  B->ListeProxies()->SetProxy(IServiceCours::IID, nullptr);
  EXPECT_FALSE(ModifierRessourceViaServiceCoursCourant(G::Salle, 4, 0, S(2, 3), true, false));
}

TEST_F(RessourcesCoursCourant, TheGroupsOfAComponentOutOfASimpleCourseOnTheWeeks) {
  const uint32_t cours = Cours();
  Relation(cours, G::Groupe, GX1, S(1, 52));
  Relation(cours, G::Groupe, GX12, S(1, 10));
  Relation(cours, G::Groupe, GX, S(1, 52));
  Relation(cours, G::Groupe, GY, S(1, 52));
  Relation(cours, G::Groupe, GX12, S(30, 40));
  Relation(cours, G::PartieDivision, X1, S(1, 52));
  B->FCours->AccederParNumero(cours);

  EnleverGroupesAvecComposanteDuCoursCourant(G::PartieDivision, X1, S(1, 20));
  EXPECT_EQ(FServices.Appels, (V{Retrait(cours, GX1, S(1, 20)), Retrait(cours, GX12, S(1, 20))}))
      << "the groups of the part on those weeks, ascending; the class's group and the other group stay";
  FServices.Appels.clear();
  EnleverGroupesAvecComposanteDuCoursCourant(G::Classe, X, S(1, 52));
  EXPECT_EQ(FServices.Appels, V{Retrait(cours, GX, S(1, 52))});
  EXPECT_EQ(B->FCours->NumArticleCourant(), cours);

  FServices.Appels.clear();
  EnleverGroupesAvecComposanteDuCoursCourant(G::PartieDivision, X1, S(45, 52));
  EnleverGroupesAvecComposanteDuCoursCourant(G::PartieDivision, 0, S(1, 52));
  EnleverGroupesAvecComposanteDuCoursCourant(G::Groupe, GX1, S(1, 52));
  EnleverGroupesAvecComposanteDuCoursCourant(G::Salle, X1, S(1, 52));
  EXPECT_EQ(FServices.Appels, (V{Retrait(cours, GX1, S(45, 52))}))
      << "only GX1 on weeks 45 to 52; 0 and the other genres change nothing";
}

TEST_F(RessourcesCoursCourant, AParentCourseAndEachOfItsChildren) {
  const uint32_t pere = Cours(TypeParenteCours::CoursPere);
  const uint32_t fils1 = Cours(TypeParenteCours::CoursFils, pere);
  const uint32_t fils2 = Cours(TypeParenteCours::CoursFils, pere);
  const uint32_t simple = Cours();
  Relation(pere, G::Groupe, GX12, S(1, 52));
  Relation(fils1, G::Groupe, GX1, S(1, 52));
  Relation(fils2, G::Groupe, GY, S(1, 52));
  Relation(fils2, G::Groupe, GX12, S(1, 52));
  Relation(simple, G::Groupe, GX1, S(1, 52));
  B->FCours->AccederParNumero(pere);
  EnleverGroupesAvecComposanteDuCoursCourant(G::PartieDivision, X2, S(1, 52));
  EXPECT_EQ(FServices.Appels, (V{Retrait(pere, GX12, S(1, 52)), Retrait(fils2, GX12, S(1, 52))}));
  FServices.Appels.clear();
  EnleverGroupesAvecComposanteDuCoursCourant(G::PartieDivision, X1, S(1, 52));
  EXPECT_EQ(FServices.Appels,
            (V{Retrait(pere, GX12, S(1, 52)), Retrait(fils1, GX1, S(1, 52)), Retrait(fils2, GX12, S(1, 52))}))
      << "the other simple course is not a child";
  EXPECT_EQ(B->FCours->NumArticleCourant(), pere);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
