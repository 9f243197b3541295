// The course-weights table kept with each base: its unique order by course then class (a search on the
// first level finds a course whatever the class, a second weight for the same course and class is
// refused), one table per base created anew and freed, freed when the base is emptied, and the routines
// of the current base that do nothing without one. The weights: the highest weight of the subjects a
// course teaches to the class (a table of cases, stored or not), a part counting its class, nothing for
// another kind, the cache answered until the relations are brought up to date, a father refreshing its
// children; the unused class-subject relations removed and the default ones asked for, the wait window
// from 701 courses.
#include "engine/placement/poids_cours.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/fenetres_attente.h"
#include "core/extensions.h"
#include "core/objet.h"
#include "core/objet_interfacable.h"
#include "core/textes_traduits.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/support/services_moteur_essai.h"
#include "kernel/index_xi.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_classe_matiere.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

// Answers the new record's number, or 0 when the creation gives no record. A refusal by exception
// goes through to the caller.
uint32_t Ajouter(TXiPoidsCours& ATable, uint32_t ACours, uint32_t AClasse, uint32_t APoids) {
  TArticleXi<TypePoidsCours>* article = ATable.CreerArticle(TypePoidsCours{ACours, AClasse, APoids});
  return article ? article->FNumero : 0;
}

TEST(TablePoidsCours, OrderedByCourseThenClassAndUnique) {
  UniqueObjet<TXiPoidsCours> table(Creer<TXiPoidsCours>());
  // Created out of order on purpose: course 7 comes before course 3, and class 2 before class 1,
  // so the order of the index cannot be mistaken for the order of creation.
  const uint32_t c7k2 = Ajouter(*table, 7, 2, 3);
  const uint32_t c3k9 = Ajouter(*table, 3, 9, 1);
  const uint32_t c7k1 = Ajouter(*table, 7, 1, 5);
  ListeCardinal ordre;
  table->IndexParCoursEtClasse()->ListeArticles(ordre);
  EXPECT_EQ(ordre.ToArray(), (std::vector<uint32_t>{c3k9, c7k1, c7k2}));

  struct Cas {
    uint32_t Cours, Classe, Attendu;
  };
  // Both keys must match: 3/2 has a known course and a class known elsewhere, but no weight
  // together, hence 0.
  for (const Cas& c : {Cas{7, 2, c7k2}, Cas{7, 1, c7k1}, Cas{3, 9, c3k9}, Cas{3, 2, 0}, Cas{9, 2, 0}, Cas{0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.Cours << "/" << c.Classe);
    EXPECT_EQ(table->NumeroDePoids(c.Cours, c.Classe), c.Attendu);
  }
  // Class 99 exists nowhere and is not compared on level 1. The search gives the first record of
  // course 7, which is that of class 1.
  TypePoidsCours masque{7, 99, 0};
  EXPECT_EQ(table->IndexParCoursEtClasse()->TrouverNumero_(&masque, 1), c7k1) << "the course alone on level 1";
  EXPECT_EQ(table->IndexParCoursEtClasse()->NombreArticlesEgaux_(&masque, 1), 2);

  uint32_t doublon = 0;
  // If the creation raises, the assignment does not take place and the number stays 0, so both
  // ways of refusing meet the same expectation below.
  try {
    doublon = Ajouter(*table, 7, 2, 8);
  } catch (const Exception&) {
    // The unique order refuses it by raising, or the creation answers nothing.
  }
  EXPECT_EQ(doublon, 0u) << "one weight per course and class";
  EXPECT_EQ(table->NombreArticles(), 3u);
  // The weight is still the 3 stored first: the refused 8 has neither replaced it nor added a
  // record.
  EXPECT_EQ(table->Get(c7k2).PCours, 3u);
}

TEST(TablePoidsCours, OnePerBaseMadeAnewAndFreedAlsoWhenTheBaseIsEmptied) {
  TBaseZyvEssai a, b;
  EXPECT_EQ(TablePoidsCours(*a), nullptr) << "none before the base opens";
  CreerTablePoidsCours(*a);
  CreerTablePoidsCours(*b);
  ASSERT_NE(TablePoidsCours(*a), nullptr);
  EXPECT_NE(TablePoidsCours(*a), TablePoidsCours(*b));
  Ajouter(*TablePoidsCours(*a), 4, 1, 2);

  // Creating again where a table exists replaces it, which is why the weight added above is gone.
  CreerTablePoidsCours(*a);
  EXPECT_EQ(TablePoidsCours(*a)->NombreArticles(), 0u) << "made anew, every weight dropped";
  LibererTablePoidsCours(*a);
  EXPECT_EQ(TablePoidsCours(*a), nullptr);
  // A second release, with no table left, must do nothing.
  LibererTablePoidsCours(*a);
  EXPECT_NE(TablePoidsCours(*b), nullptr) << "the other base keeps its own";

  b->Vider();
  EXPECT_EQ(TablePoidsCours(*b), nullptr);
}

TEST(TablePoidsCours, TheCurrentBasesOrNothing) {
  // No base is current yet: both calls must return without failing. The same calls after the next
  // line act on the base made current.
  CreerTablePoidsCours();
  LibererTablePoidsCours();
  TBaseZyvCourante courante;
  CreerTablePoidsCours();
  EXPECT_NE(TablePoidsCours(*courante.B), nullptr);
  LibererTablePoidsCours();
  EXPECT_EQ(TablePoidsCours(*courante.B), nullptr);
}

// --- The weights and the class-subject relations ---

class PoidsDesCours : public ::testing::Test {
 protected:
  using G = TypeGenreRessource;
  PoidsDesCours() {
    // A base starts without this table, so it has to be made before a weight can be cached.
    CreerTablePoidsCours(*B);
    C = B.Classe();
    C1 = B.Partie(C);
    P = B.Professeur();
    M1 = Matiere();
    M2 = Matiere();
    M3 = Matiere();
    // The three weights are chosen to tell the cases apart: 3, 5, and a relation that exists but
    // weighs 0.
    R1 = RelationClasseMatiere(C, M1, 3);
    R2 = RelationClasseMatiere(C, M2, 5);
    R3 = RelationClasseMatiere(C, M3, 0);
  }
  uint32_t Matiere() {
    TypeMatiere m;
    B->FMatiere->InitialiserArticle(m);
    // Subjects and class-subject relations draw on one counter, so no identifier is used twice;
    // the first subject gets 101.
    m.Ident = ++FIdent;
    m.Code = "M" + std::to_string(FIdent);
    m.Libelle = "Matière " + std::to_string(FIdent);
    return B->FMatiere->CreerArticle(m);
  }
  uint32_t RelationClasseMatiere(uint32_t AClasse, uint32_t AMatiere, uint32_t APoids) {
    TypeRelationClasseMatiere r;
    B->FRelationClasseMatiere->InitialiserArticle(r);
    r.Ident = ++FIdent;
    r.NumeroClasse = AClasse;
    r.NumeroMatiere = AMatiere;
    r.Poids = APoids;
    return B->FRelationClasseMatiere->CreerArticle(r);
  }
  // A normal course of the subject holding the resource, taught by P in the teacher's subject.
  uint32_t Cours(G AGenre, uint32_t ARessource, uint32_t AMatiereCours, uint32_t AMatiereProf,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0) {
    const uint32_t k = B.Cours(TypeStatutCours::EnseignementNormal, AParente, APere);
    TypeCours c = B->FCours->Get(k);
    // The course carries one subject and its teacher's relation another. Keeping them apart lets
    // the tests see which of the two a calculation has counted.
    c.NumeroMatiere = AMatiereCours;
    B->FCours->ModifierArticle(k, c);
    B.Relation(k, AGenre, ARessource, TypeDomaine::DomainePlein());
    B.RelationDeMatiere(k, G::Professeur, P, TypeDomaine::DomainePlein(), AMatiereProf);
    return k;
  }
  // Reads the cache without calculating anything. The search is always under class C, and 0 means
  // either no record or a weight of 0.
  uint32_t Cache(uint32_t ACours) {
    const uint32_t n = TablePoidsCours(*B)->NumeroDePoids(ACours, C);
    return n ? TablePoidsCours(*B)->Get(n).PCours : 0;
  }

  TBaseZyvEssai B;
  uint32_t FIdent = 100;
  uint32_t C = 0, C1 = 0, P = 0, M1 = 0, M2 = 0, M3 = 0, R1 = 0, R2 = 0, R3 = 0;
};

TEST_F(PoidsDesCours, TheHighestWeightOfTheSubjectsTaughtToTheClass) {
  struct Cas {
    const char* nom;
    uint32_t matiereCours, matiereProf;
    uint32_t stocke, nonStocke, cache;
  };
  // With subjects M1 and M3, storing counts only the teacher's M3, thus 0, while not storing also
  // counts the course's M1, thus 3. With M1 and M2 the higher weight is the teacher's 5, so both
  // ways agree.
  const Cas cas[] = {
      {"the teacher's subject", M1, M2, 5, 5, 5},
      {"the course's own subject counts when not storing", M1, M3, 0, 3, 0},
      {"no weight for the class: 0 stored, 1 otherwise", M3, M3, 0, 1, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // A new course for each case, so no weight cached by an earlier one can answer.
    const uint32_t k = Cours(G::Classe, C, c.matiereCours, c.matiereProf);
    // The call that does not store comes first: after the other one, the cached weight could
    // answer in its place and hide the calculation.
    EXPECT_EQ(PoidsCours(*B, G::Classe, C, k, false), c.nonStocke);
    EXPECT_EQ(Cache(k), 0u) << "nothing cached when not storing";
    EXPECT_EQ(PoidsCours(*B, G::Classe, C, k, true), c.stocke);
    EXPECT_EQ(Cache(k), c.cache) << "only non-zero weights are cached";
  }
}

TEST_F(PoidsDesCours, APartCountsItsClassAndOtherResourcesWeighNothing) {
  // The course is tied to the part only, and the weights are recorded for the class: the 5 can
  // only come from going up from C1 to C.
  const uint32_t k = Cours(G::PartieDivision, C1, M1, M2);
  EXPECT_EQ(PoidsCours(*B, G::PartieDivision, C1, k, true), 5u);
  EXPECT_EQ(Cache(k), 5u) << "cached under the class";
  EXPECT_EQ(PoidsCours(*B, G::Professeur, P, k, true), 0u);
  EXPECT_EQ(PoidsCours(*B, G::Classe, C, 999, true), 0u) << "no such course";
}

TEST_F(PoidsDesCours, TheCachedWeightIsAnsweredUntilTheRelationsAreBroughtUpToDate) {
  const uint32_t k = Cours(G::Classe, C, M1, M2);
  // Makes the course the current one, to check that the calculation leaves the table's position
  // where it found it.
  B->FCours->AccederParNumero(k);
  ASSERT_EQ(PoidsCours(*B, G::Classe, C, k, true), 5u);
  EXPECT_EQ(B->FCours->NumArticleCourant(), k) << "position kept";
  TypeRelationClasseMatiere r = B->FRelationClasseMatiere->Get(R2);
  r.Poids = 8;
  // Changing the relation does not touch the cache, so the old weight 5 stays until the update
  // below.
  B->FRelationClasseMatiere->ModifierArticle(R2, r);
  EXPECT_EQ(PoidsCours(*B, G::Classe, C, k, true), 5u) << "from the cache";
  TServicesMoteurEssai services;
  services.Enregistrer(B.operator->());
  // The cached weights are dropped even with false, and the next request calculates from the new
  // value 8.
  MaJPointeurRelationClasseMatiere(*B, false);
  EXPECT_EQ(Cache(k), 0u) << "every cached weight dropped";
  EXPECT_EQ(PoidsCours(*B, G::Classe, C, k, true), 8u);
}

TEST_F(PoidsDesCours, AFathersWeightRefreshesItsChildrenAndIsZero) {
  const uint32_t pere = Cours(G::Classe, C, M1, M1, TypeParenteCours::CoursPere);
  const uint32_t fils = Cours(G::Classe, C, M2, M2, TypeParenteCours::CoursFils, pere);
  // A wrong weight is planted for the child. The call is made on the father and without storing,
  // yet the child's record must end up at 5, the weight of M2.
  TablePoidsCours(*B)->CreerArticle(TypePoidsCours{fils, C, 42});
  EXPECT_EQ(PoidsCours(*B, G::Classe, C, pere, false), 0u);
  EXPECT_EQ(Cache(fils), 5u) << "the stale weight recomputed";
}

TEST_F(PoidsDesCours, UnusedRelationsAreRemovedAndTheDefaultOnesCreated) {
  // The teacher teaches M2 to the class here and M1 to its part just after, which leaves M3 as the
  // one subject taught to nobody.
  Cours(G::Classe, C, M1, M2);
  Cours(G::PartieDivision, C1, M1, M1);
  EXPECT_TRUE(RelationClasseMatiereUtilisee(*B, C, M2));
  EXPECT_TRUE(RelationClasseMatiereUtilisee(*B, C, M1)) << "taught to a part of the class";
  EXPECT_FALSE(RelationClasseMatiereUtilisee(*B, C, M3));
  // A class or subject number of 0 counts as used, so a relation lacking one of the two is not
  // taken for an unused one.
  EXPECT_TRUE(RelationClasseMatiereUtilisee(*B, 0, M3));
  EXPECT_TRUE(RelationClasseMatiereUtilisee(*B, C, 0));
  TServicesMoteurEssai services;
  services.Enregistrer(B.operator->());
  MaJPointeurRelationClasseMatiere(*B, true);
  // One relation is to be removed, that of M3, and the removal comes before the default ones are
  // asked for.
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"RelationClasseMatiere.SupprimerTableau 1",
                                                       "RelationClasseMatiere.CreerParDefautSelonCours"}));
  services.Appels.clear();
  EXPECT_TRUE(SupprimerTableauRelationsClasseMatiere(*B, {}));
  EXPECT_TRUE(services.Appels.empty()) << "an empty array calls nothing";
  // A refusal by the service and an exception raised by it both come out as false: the second must
  // not reach the caller.
  services.Reponse = TypeReponseDouble::Refuser;
  EXPECT_FALSE(SupprimerTableauRelationsClasseMatiere(*B, {R3}));
  services.Reponse = TypeReponseDouble::Lever;
  EXPECT_FALSE(CreerRelationsClasseMatiereParDefaut(*B));
}

// Stands in for the wait window: it notes the text it is given and runs the work at once. Leaving
// out that run would skip the work itself, since the caller hands it over to the window.
class TPatienceNotee : public TObjetInterfacable, public virtual IFenetrePatience {
  NV_CLASSE(TPatienceNotee, TObjetInterfacable)
 public:
  explicit TPatienceNotee(std::vector<std::string>& ATextes) : TObjetInterfacable(true), FTextes(ATextes) {}
  void Patienter(const std::string& ATexte, const std::function<void()>& ATraitement) override {
    FTextes.push_back(ATexte);
    ATraitement();
  }

 protected:
  // The wait interface is looked for first, and any other request goes on to the base class.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IFenetrePatience>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  // A reference to the test's own list, which must therefore outlive this object.
  std::vector<std::string>& FTextes;
};

TEST_F(PoidsDesCours, TheWaitWindowFrom701Courses) {
  std::vector<std::string> textes;
  // The registration is global, not tied to the base; the removal at the end keeps later tests
  // from meeting a window whose list no longer exists.
  TSingletonDictionnaireExtensions::AjouterExtension(IFenetrePatience::IID, Creer<TPatienceNotee>(textes));
  TServicesMoteurEssai services;
  services.Enregistrer(B.operator->());
  while (B->FCours->NombreArticles() < SeuilCoursPatienceRelationsClasseMatiere) B.Cours();
  // The number of courses is exactly the threshold here, which is not enough: one more is needed.
  MaJPointeurRelationClasseMatiere(*B, true);
  EXPECT_TRUE(textes.empty()) << "700 courses";
  B.Cours();
  // With 701 courses the window still does not open when the creation is not asked for. The list
  // is never cleared, so the single text expected at the end also proves that the earlier calls
  // added none.
  MaJPointeurRelationClasseMatiere(*B, false);
  EXPECT_TRUE(textes.empty()) << "not asked";
  MaJPointeurRelationClasseMatiere(*B, true);
  EXPECT_EQ(textes, (std::vector<std::string>{TexteTraduit(CleTexteRelationClasseMatiere)}));
  TSingletonDictionnaireExtensions::SupprimerExtension(IFenetrePatience::IID);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
