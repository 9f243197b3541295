// The reader of a database file's parameters: on rank 1 while rank 0 serves, the rank and the current rank
// given back at its end; the identity card of a saved base read without opening it; a file whose block
// cannot be read answers false; a creation that fails gives everything back before the exception goes on;
// a rank above 0 held by another base is never taken.
#include "serveur/utilitaire_parametres_base.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/domain/multi_bases.h"
#include "kernel/liste_net_bases.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_proprietes.h"
#include "model/timetable/base_xi_zyv.h"
#include "serveur/support/bases_fichiers_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using LecteurParametresBase = BasesFichiersEssai;

// An instantiator that makes no network base, or raises.
class TInstanciateurDefaillant : public TObjetInterfacable, public virtual IInstanciateurBase {
  NV_CLASSE(TInstanciateurDefaillant, TObjetInterfacable)
 public:
  explicit TInstanciateurDefaillant(bool ALever) : TObjetInterfacable(true), FLever(ALever) {}
  // Gives the reader two ways to fail: an exception in the middle of the creation, or a normal
  // return with both pointers null.
  void InstancierBaseEtNetBase(uint32_t, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
    if (FLever) throw Exception("instanciation impossible");
    ABaseXi = nullptr;
    ANetBase = nullptr;
  }
  TNetBase* GetNetBasePubliee() override { throw Exception("Aucune base publiée"); }

 protected:
  // Offers IInstanciateurBase first and leaves any other interface to the parent class.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IInstanciateurBase>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  bool FLever;
};

// Needs a reader whose LireParametres succeeded. Without the block it answers a marker text, so
// the test's searches fail with a readable message and no null pointer is followed.
std::string CarteDe(TUtilitaireParametresBase& ALecteur) {
  TParametresProprietes* proprietes = BlocParametresDeClasse<TParametresProprietes>(ALecteur.BaseXiZYV());
  return proprietes ? proprietes->CarteIdentite() : std::string("(pas de bloc)");
}

TEST_F(LecteurParametresBase, ReadsOnRankOneWhileRankZeroServesAndGivesBothRanksBack) {
  TBaseServeurProgramme& servie = Servir();
  const std::string copie = Copier(Bases() + "Copie.zyv");
  SetRangBaseCourante(0);
  // Taken as the starting point, so the test compares differences and doesn't depend on how many
  // bases were stacked before.
  const uint32_t empilees = NombreBasesEmpilees();
  {
    // The reader lives only in this block; the checks after the closing brace look at what its
    // destruction gave back.
    TUtilitaireParametresBase lecteur(copie);
    EXPECT_EQ(lecteur.RangBase(), 1u);
    EXPECT_EQ(RangBaseCourante(), 1u) << "the global tables designate the reader's base";
    EXPECT_TRUE(NetBaseDeRangAssignee(1));
    EXPECT_EQ(NombreBasesEmpilees(), empilees + 1);
    ASSERT_TRUE(lecteur.LireParametres());
    ASSERT_NE(lecteur.BaseXiZYV(), nullptr);
    const std::string carte = CarteDe(lecteur);
    EXPECT_NE(carte.find("<CARTEIDENTITEZYV>"), std::string::npos) << carte;
    EXPECT_NE(carte.find("<NOMBASEORIGINAL>Base</NOMBASEORIGINAL>"), std::string::npos) << carte;
  }
  EXPECT_FALSE(NetBaseDeRangAssignee(1)) << "rank 1 is free again";
  EXPECT_EQ(RangBaseCourante(), 0u);
  EXPECT_EQ(NombreBasesEmpilees(), empilees);
  // Compares the objects themselves: rank 0 must still designate the very base that was being
  // served.
  EXPECT_EQ(servie.NetBase(), NetBaseDeRang(0)) << "the served base is left as it was";
}

TEST_F(LecteurParametresBase, AFileWhoseBlockCannotBeReadAnswersFalse) {
  Servir();
  EcrireFichier(Bases() + "Dechet.zyv", std::string(4096, 'x'));
  EcrireFichier(Bases() + "Vide.zyv", "");
  const std::string saine = Copier(Racine() + "tronquee/Tronquee.zyv");
  const std::string octets = LireFichier(saine);
  // The copy is cut to its first 40 bytes, which makes a file that starts as a real base but stops
  // early. With the file of repeated letters, the empty one and Absente.zyv, which this test never
  // writes, that makes four ways to fail.
  EcrireFichier(saine, octets.substr(0, 40));
  for (const std::string& nom : {Bases() + "Dechet.zyv", Bases() + "Vide.zyv", Bases() + "Absente.zyv", saine}) {
    SCOPED_TRACE(nom);
    {
      // A new reader for each name, destroyed before the rank checks, so that a rank kept after
      // one failure shows under that file's name.
      TUtilitaireParametresBase lecteur(nom);
      EXPECT_FALSE(lecteur.LireParametres());
    }
    EXPECT_FALSE(NetBaseDeRangAssignee(1));
    EXPECT_EQ(RangBaseCourante(), 0u);
  }
}

TEST_F(LecteurParametresBase, AFailedCreationGivesTheRankAndTheCurrentRankBack) {
  Servir();
  SetRangBaseCourante(0);
  const uint32_t empilees = NombreBasesEmpilees();
  struct Cas {
    const char* Nom;
    bool Lever;
    const char* Message;
  };
  for (const Cas& c : {Cas{"raising instantiator", true, "instanciation impossible"},
                       Cas{"instantiator making nothing", false, "Aucune base ne peut être créée pour lire "}}) {
    SCOPED_TRACE(c.Nom);
    IPtr<TInstanciateurDefaillant> instanciateur(Creer<TInstanciateurDefaillant>(c.Lever));
    try {
      // The exception leaves the constructor, so the reader's destructor never runs: the
      // construction itself has to give back the rank, the stacked base and the current rank
      // checked below.
      TUtilitaireParametresBase lecteur(BaseSauvee(), instanciateur.get());
      ADD_FAILURE() << "the creation should have raised";
    } catch (const Exception& e) {
      // rfind from position 0 answers 0 only when the message begins with the expected text; what
      // follows it is free.
      EXPECT_EQ(std::string(e.what()).rfind(c.Message, 0), 0u) << e.what();
    }
    EXPECT_EQ(RangBaseCourante(), 0u);
    EXPECT_EQ(NombreBasesEmpilees(), empilees);
    EXPECT_FALSE(NetBaseDeRangAssignee(1));
  }
}

TEST_F(LecteurParametresBase, ARankAboveZeroHeldByAnotherBaseIsNeverTaken) {
  // Rank 0 free, rank 1 held: the reader goes to rank 2 and leaves rank 1 alone.
  IPtr<TInstanciateurBaseServeur> instanciateur(Creer<TInstanciateurBaseServeur>(Bases()));
  // Holds rank 1 through the global list, as another base would, before the reader looks for a
  // place.
  TNetBase* autre = ListeNetBasesGlobale()->GetNetBase(1, instanciateur.get());
  ASSERT_NE(autre, nullptr);
  // Rank 0 is free on purpose: the reader must still go to 2, which shows that it doesn't settle
  // for the lowest free rank.
  ASSERT_FALSE(NetBaseDeRangAssignee(0));
  {
    TUtilitaireParametresBase lecteur(Copier(Bases() + "Copie.zyv"), instanciateur.get());
    EXPECT_EQ(lecteur.RangBase(), 2u);
    EXPECT_TRUE(lecteur.LireParametres());
  }
  // With no instantiator given, the same pointer must come back, so rank 1 still holds the base
  // made above.
  EXPECT_EQ(ListeNetBasesGlobale()->GetNetBase(1, nullptr), autre);
  EXPECT_FALSE(NetBaseDeRangAssignee(2));
  // The global list outlives the test, so the rank taken by hand is released here for the tests
  // that follow.
  LibererNetBaseDeRang(1);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
