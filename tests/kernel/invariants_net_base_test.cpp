// The checker of a network base's invariants: nothing on the fixture's base, at rest and in nested and
// simulated transactions with changes through its net tables; then one fault per case, each made on
// purpose through what the base and its tables let a subclass or anybody touch (a datum registered
// again or put in a second file, a table's net buffer resized, a table's persistence taken away, a
// level opened on one table only, a transaction or a treatment left open at rest, a lock of the local
// services given back, an article's tag), and the text that names it.
#include "kernel/invariants_net_base.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kernel/support/base_reseau_fixtures.h"
#include "kernel/support/invariants_fixtures.h"

namespace nv {
namespace NV_FICHIER {

using namespace nv_test_reseau;
using test::SansFaute;

// The fixture's base with its registration within reach.
class TNetBaseDesordre : public TNetBaseFixture {
  NV_CLASSE(TNetBaseDesordre, TNetBaseFixture)
 public:
  using TNetBaseFixture::TNetBaseFixture;
  void Reenregistrer(TCustomNetDonnee* ADonnee) { EnregistrerNetDonnee(ADonnee); }
  void AjouterAuFichier(const std::string& ASuffixe, TCustomNetDonnee* ADonnee) {
    AjouterNetDonneeAuFichier(ASuffixe, ADonnee);
  }
};

// The fixture's base with a subject and a room made through its net tables (the base is not marked
// loaded: the changes make no command), and a transaction a case may leave open.
struct TBaseEssai {
  TBaseEssai() {
    TypeMatiereTest math = Matiere(0, "MATH");
    F.NetMatieres()->NetCreerArticle(&math);
    TypeSalleTest salle = Salle(0, 30);
    F.NetSalles()->NetCreerArticle(&salle);
  }

  TBaseReseau<TNetBaseDesordre> F;
  IPtr<ITransactionBase> Transaction;
};

TEST(InvariantsNetBase, ASoundBaseHasNoFaultAtRestNorInItsTransactions) {
  TBaseEssai b;
  EXPECT_TRUE(SansFaute(InvariantsNetBase(*b.F.NetBase, true)));
  IPtr<ITransactionBase> exterieure = b.F.NetBase->CreerTransaction(false);
  TypeMatiereTest phys = Matiere(0, "PHYS");
  const uint32_t n = b.F.NetMatieres()->NetCreerArticle(&phys);
  EXPECT_TRUE(SansFaute(InvariantsNetBase(*b.F.NetBase, false)));
  IPtr<ITransactionBase> simulation = b.F.NetBase->CreerTransaction(true);
  b.F.NetMatieres()->NetDetruireArticle(n);
  EXPECT_TRUE(SansFaute(InvariantsNetBase(*b.F.NetBase, false)));
  simulation->Rollback();
  exterieure->Commit();
  EXPECT_TRUE(SansFaute(InvariantsNetBase(*b.F.NetBase, true)));
  ASSERT_TRUE(b.F.NetBase->CommencerTraitementServeur());
  IPtr<ITransactionBase> traitement = b.F.NetBase->CreerTransaction(false);
  EXPECT_TRUE(SansFaute(InvariantsNetBase(*b.F.NetBase, false)));
  traitement = nullptr;
  b.F.NetBase->TerminerTraitementServeur();
  EXPECT_TRUE(SansFaute(InvariantsNetBase(*b.F.NetBase, true)));
}

// Each case breaks one invariant of the sound base and expects a fault that says so (among the faults
// the break leads to).
TEST(InvariantsNetBase, EachBrokenInvariantIsNamed) {
  struct Cas {
    const char* Nom;
    std::function<void(TBaseEssai&)> Casser;
    std::string Attendu;
    bool AuRepos = true;
  };
  const std::vector<Cas> cas = {
      {"a table registered twice", [](auto& T) { T.F.NetBase->Reenregistrer(T.F.NetMatieres()); },
       "Base : la table MATIERES est enregistrée deux fois"},
      {"a datum held by a second file", [](auto& T) { T.F.NetBase->AjouterAuFichier(".aux", T.F.NetSalles()); },
       "Base : la donnée SALLES est tenue deux fois, par le fichier de suffixe \".nvb\" et le fichier de suffixe "
       "\".aux\""},
      {"a net buffer that is not a record's size", [](auto& T) { T.F.NetMatieres()->BufferNetArticle().resize(3); },
       "Base : la table MATIERES : tampon d'enregistrement de 3 octets, enregistrements de 20 octets"},
      {"a table that lost its persistence", [](auto& T) { T.F.Salles()->SetPersistance(nullptr); },
       "Base : la table SALLES n'est pas la persistance de sa table en mémoire"},
      {"a level opened on one table only", [](auto& T) { T.F.Matieres()->InitTransaction(); },
       "Base : la table MATIERES : niveaux de transaction ouverts ou demandés 1, transactions ouvertes de la base 0"},
      {"a transaction left open at rest", [](auto& T) { T.Transaction = T.F.NetBase->CreerTransaction(false); },
       "Base : au repos, transactions ouvertes : 1"},
      {"a treatment left in progress at rest", [](auto& T) { T.F.NetBase->CommencerTraitementServeur(); },
       "Base : un traitement serveur est en cours au repos"},
      {"a simulation whose lock was given back",
       [](auto& T) {
         T.Transaction = T.F.NetBase->CreerTransaction(true);
         T.F.NetBase->DeverrouillerServicesLocaux();
       },
       "Base : verrous des services locaux 0, niveaux de simulation 1", false},
      {"a table broken inside the base", [](auto& T) { T.F.Matieres()->GetArticle(1)->FTag = 3; },
       "Table MATIERES : l'article 1 porte le tag 3"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseEssai t;
    ASSERT_TRUE(SansFaute(InvariantsNetBase(*t.F.NetBase, true)));
    c.Casser(t);
    const std::vector<std::string> fautes = InvariantsNetBase(*t.F.NetBase, c.AuRepos);
    bool trouve = false;
    for (const std::string& faute : fautes) trouve = trouve || faute.find(c.Attendu) != std::string::npos;
    EXPECT_TRUE(trouve) << "attendu : " << c.Attendu << "\n" << SansFaute(fautes).message();
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
