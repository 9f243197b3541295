// The precision-entry routines over a current timetable base and the storing double of the service:
// the walk of a relation's entries in group order (negative groups first, the first true stops it, the
// table put back), the distinct groups of a relation, the entries of the current course on a domain,
// storing an entry (empty references filled, an existing (relation, group) modified in place), and a
// failing or missing service answered by false with nothing stored.
#include "engine/domain/saisies_precision.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/domain/support/cours_complexe_essai.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_saisie_precision.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

class SaisiesPrecision : public ::testing::Test {
 protected:
  SaisiesPrecision() {
    Cours = E.Cours(E.Matiere("MA", "Maths"));
    RProf = E.Relation(Cours, G::Professeur, E.Prof());
    RClasse = E.Relation(Cours, G::Classe, E.B.Classe());
    AutreCours = E.Cours(E.MatiereVide);
    RAutre = E.Relation(AutreCours, G::Classe, E.B.Classe());
  }
  // An entry written straight into the table (no service).
  uint32_t Saisie(uint32_t ARelation, int32_t AGroupe,
                  TypeFormePrecision AForme = TypeFormePrecision::fpRessourceExclusive) {
    return E.B.Article(*E.B->FSaisiePrecision, [&](TypeSaisiePrecision& s) {
      s.NumeroRelationCoursRessource = ARelation;
      s.IndiceGroupePrecision = AGroupe;
      s.FormePrecision = AForme;
    });
  }
  TypeSaisiePrecision Nouvelle(uint32_t ARelation, int32_t AGroupe) {
    TypeSaisiePrecision s{};
    s.NumeroRelationCoursRessource = ARelation;
    s.IndiceGroupePrecision = AGroupe;
    s.DomainePrecise = TypeDomaine::DomainePlein();
    return s;
  }

  TCoursComplexeEssai E;
  uint32_t Cours = 0, RProf = 0, RClasse = 0, AutreCours = 0, RAutre = 0;
};

TEST_F(SaisiesPrecision, WalkOfARelationInGroupOrder) {
  // Without entries: nothing called, false, no group.
  int appels = 0;
  EXPECT_FALSE(ParcoursSaisiesPrecisionDeRelation(RProf, [&](void*) { return ++appels, false; }));
  EXPECT_EQ(appels, 0);
  EXPECT_TRUE(IndicesGroupesPrecisionDeRelation(RProf).empty());

  const uint32_t s2 = Saisie(RProf, 2), s0 = Saisie(RProf, 0), sm1 = Saisie(RProf, -1);
  Saisie(RClasse, 1);
  EXPECT_EQ(IndicesGroupesPrecisionDeRelation(RProf), (TIntegerDynArray{-1, 0, 2}));

  // Every entry in group order, the table on each; the position is put back afterwards.
  E.B->FSaisiePrecision->AccederParNumero(s2);
  std::vector<uint32_t> vues;
  EXPECT_FALSE(ParcoursSaisiesPrecisionDeRelation(RProf, [&](void*) {
    vues.push_back(E.B->FSaisiePrecision->NumArticleCourant());
    E.B->FSaisiePrecision->AccederParNumero(sm1);  // the routine may move the table
    return false;
  }));
  EXPECT_EQ(vues, (std::vector<uint32_t>{sm1, s0, s2}));
  EXPECT_EQ(E.B->FSaisiePrecision->NumArticleCourant(), s2);

  // The first true stops the walk and is answered.
  vues.clear();
  EXPECT_TRUE(ParcoursSaisiesPrecisionDeRelation(RProf, [&](void*) {
    vues.push_back(E.B->FSaisiePrecision->NumArticleCourant());
    return vues.size() == 2;
  }));
  EXPECT_EQ(vues, (std::vector<uint32_t>{sm1, s0}));

  EXPECT_TRUE(SaisiePrecisionExiste(RProf, 0));
  EXPECT_EQ(E.B->FSaisiePrecision->NumArticleCourant(), s0);
  EXPECT_FALSE(SaisiePrecisionExiste(RProf, 1));
  EXPECT_FALSE(SaisiePrecisionExiste(RAutre, 0));
}

TEST_F(SaisiesPrecision, EntriesOfTheCurrentCourseOnADomain) {
  const uint32_t a = Saisie(RClasse, 0), b = Saisie(RProf, 1);
  Saisie(RAutre, 0);
  TypeDomaine automne;
  automne.InclureIntervalle(1, 10);
  TypeRelationCoursRessource r = E.B->FRelationCoursRessource->Get(RClasse);
  r.DomaineRelation = automne;
  E.B->FRelationCoursRessource->ModifierArticle(RClasse, r);
  E.B->FCours->AccederParNumero(Cours);
  EnsembleCardinal attendu;
  attendu.AddValues({a, b});
  EXPECT_EQ(SaisiesPrecisionDuCoursCourantSurDomaine(TypeDomaine::DomainePlein()), attendu);
  TypeDomaine printemps;
  printemps.InclureIntervalle(30, 40);
  attendu.Clear();
  attendu.Add(b);
  EXPECT_EQ(SaisiesPrecisionDuCoursCourantSurDomaine(printemps), attendu);
}

TEST_F(SaisiesPrecision, StoringFillsTheEmptyReferencesThenModifiesInPlace) {
  TypeSaisiePrecision s = Nouvelle(RClasse, 3);
  s.FormePrecision = TypeFormePrecision::fpClasseAPartager;
  ASSERT_TRUE(EnregistrerSaisiePrecision(s));
  ASSERT_TRUE(SaisiePrecisionExiste(RClasse, 3));
  const uint32_t numero = E.B->FSaisiePrecision->NumArticleCourant();
  TypeSaisiePrecision lue = E.B->FSaisiePrecision->Get(numero);
  EXPECT_EQ(lue.NumeroMatierePrecisee, E.MatiereVide);
  EXPECT_EQ(lue.NumeroAlternancePrecisee, E.AlternanceVide);
  EXPECT_EQ(lue.NumeroPonderationPrecisee, E.PonderationNeutre);
  EXPECT_EQ(lue.FormePrecision, TypeFormePrecision::fpClasseAPartager);
  const uint32_t ident = lue.Ident;

  // The same (relation, group) again: the entry is modified, its ident kept.
  s.FormePrecision = TypeFormePrecision::fpClassePartiePredefinie;
  s.PartitionPredefinie = 2;
  s.Ident = 999;
  const uint32_t avant = E.B->FSaisiePrecision->NombreArticles();
  ASSERT_TRUE(EnregistrerSaisiePrecision(s));
  EXPECT_EQ(E.B->FSaisiePrecision->NombreArticles(), avant);
  lue = E.B->FSaisiePrecision->Get(numero);
  EXPECT_EQ(lue.FormePrecision, TypeFormePrecision::fpClassePartiePredefinie);
  EXPECT_EQ(lue.PartitionPredefinie, 2);
  EXPECT_EQ(lue.Ident, ident);
  EXPECT_EQ(E.Saisies.Appels,
            (std::vector<std::string>{"SaisiePrecision.CreerSurModele " + std::to_string(RClasse) + " 3",
                                      "SaisiePrecision.ModifierSurModele " + std::to_string(numero)}));

  EXPECT_TRUE(ModifierFormeSaisiePrecision(numero, TypeFormePrecision::fpRessourceExclusive));
  EXPECT_EQ(E.B->FSaisiePrecision->Get(numero).FormePrecision, TypeFormePrecision::fpRessourceExclusive);
  EXPECT_TRUE(SupprimerSaisiePrecision(numero));
  EXPECT_FALSE(SaisiePrecisionExiste(RClasse, 3));
}

TEST_F(SaisiesPrecision, AFailingOrMissingServiceAnswersFalseAndStoresNothing) {
  const uint32_t avant = E.B->FSaisiePrecision->NombreArticles();
  E.Saisies.EchecToujours = true;
  EXPECT_FALSE(EnregistrerSaisiePrecision(Nouvelle(RClasse, 0)));
  EXPECT_FALSE(CreerSaisiePrecision(Nouvelle(RClasse, 0)));
  E.Saisies.EchecToujours = false;
  // A record naming a missing relation: the service's reference check refuses it.
  EXPECT_FALSE(EnregistrerSaisiePrecision(Nouvelle(9999, 0)));
  // A missing entry.
  EXPECT_FALSE(SupprimerSaisiePrecision(9999));
  EXPECT_FALSE(ModifierSaisiePrecision(9999, Nouvelle(RClasse, 0)));
  EXPECT_EQ(E.B->FSaisiePrecision->NombreArticles(), avant);
  // Without a service.
  E.B->ListeProxies()->SetProxy(IServiceSaisiePrecision::IID, nullptr);
  EXPECT_FALSE(EnregistrerSaisiePrecision(Nouvelle(RClasse, 0)));
  EXPECT_EQ(E.B->FSaisiePrecision->NombreArticles(), avant);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
