// The order table, the dispatch of a received order and the protocol trace of the last 2000 orders.
#include "net/transport/table_ordres.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/objet.h"

namespace nv::test {
namespace NV_FICHIER {

class Handlers {
 public:
  bool Oui(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void*, uint32_t ATaille) {
    Tailles.push_back(ATaille);
    return true;
  }
  bool Non(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void*, uint32_t) { return false; }
  bool Leve(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t AOrdre, const void*, uint32_t) {
    if (AOrdre == 0x20) throw Exception("erreur du traitement");
    throw std::runtime_error("erreur standard");
  }
  std::vector<uint32_t> Tailles;
};

class TableOrdres : public ::testing::Test {
 protected:
  void SetUp() override { CreerTraceProtocole(); }
  void TearDown() override { LibererTraceProtocole(); }

  bool Recevoir(uint32_t ACode, int32_t AIdent = 1, uint32_t ATaille = 0) {
    return FOrdres->TraiterOrdreReseauRecu(AdresseSocket("10.1.2.3", 4000), {AIdent, GE_Unique}, ACode, "", ATaille);
  }

  UniqueObjet<TXiOrdreReseau> FOrdres{Creer<TXiOrdreReseau>()};
  Handlers FH;
};

TEST_F(TableOrdres, DispatchAnswersByCodeAndTracesOnlyKnownCodes) {
  FOrdres->AjouterOrdreReseau(0x10, "OUI", 0, 10, TypeTraitementOrdre::De(&FH, &Handlers::Oui));
  FOrdres->AjouterOrdreReseau(0x11, "NON", 0, 10, TypeTraitementOrdre::De(&FH, &Handlers::Non));
  FOrdres->AjouterOrdreReseau(0x12, "SANS", 0, 10, TypeTraitementOrdre());
  FOrdres->AjouterOrdreReseau(0x20, "LEVE", 0, 10, TypeTraitementOrdre::De(&FH, &Handlers::Leve));
  FOrdres->AjouterOrdreReseau(0x21, "LEVE_STD", 0, 10, TypeTraitementOrdre::De(&FH, &Handlers::Leve));
  struct Cas {
    uint32_t Code;
    bool Resultat;
    bool Trace;
  };
  const Cas cas[] = {
      {0x10, true, true},  {0x11, false, true}, {0x12, false, true},  {0x20, false, true},
      {0x21, false, true}, {0, true, false},    {0x99, false, false},
  };
  for (const Cas& c : cas) {
    const size_t avant = TraceProtocole()->NombreArticles();
    EXPECT_EQ(Recevoir(c.Code, 3, 4), c.Resultat) << std::hex << c.Code;
    EXPECT_EQ(TraceProtocole()->NombreArticles() - avant, c.Trace ? 1u : 0u) << std::hex << c.Code;
  }
  EXPECT_EQ(FH.Tailles, std::vector<uint32_t>{4});
  const TypeTraceProtocole ligne = TraceProtocole()->Lignes().back();
  EXPECT_EQ(ligne.OrdreID, 0x21u);
  EXPECT_EQ(ligne.OrdreStr.VersChaine(), "LEVE_STD");
  EXPECT_EQ(TexteAdresseSocket(ligne.Adresse), "10.1.2.3");
  EXPECT_EQ(ligne.IdentClient, 3);
  EXPECT_FALSE(ligne.EnEmission);
}

TEST_F(TableOrdres, ACodeRegisteredTwiceGivesTwoRecordsAndBoundsAreCapped) {
  FOrdres->AjouterOrdreReseau(0x30, "PREMIER", 1, 0xFFFFFFFF, TypeTraitementOrdre());
  FOrdres->AjouterOrdreReseau(0x30, "SECOND", 209715201, 209715200, TypeTraitementOrdre());
  EXPECT_EQ(FOrdres->NombreArticles(), 2u);
  ASSERT_TRUE(FOrdres->ChercherOrdreReseau(0x30));
  const std::string nom = FOrdres->ArticleCourant().Nom;
  EXPECT_TRUE(nom == "PREMIER" || nom == "SECOND");
  for (uint32_t numero : FOrdres->NumerosArticles()) {
    EXPECT_LE(FOrdres->Get(numero).TailleMax, 209715200u);
    EXPECT_LE(FOrdres->Get(numero).TailleMin, 209715200u);
  }
  EXPECT_EQ(FOrdres->Get(1).TailleMax, 209715200u);
  EXPECT_EQ(FOrdres->Get(2).TailleMin, 209715200u);
  EXPECT_FALSE(FOrdres->ChercherOrdreReseau(0x31));
  EXPECT_FALSE(FOrdres->ChercherOrdreReseau(0x2F));
}

TEST_F(TableOrdres, TheTraceKeepsTheLast2000OrdersOldestFirst) {
  FOrdres->AjouterOrdreReseau(0x10, "OUI", 0, 10, TypeTraitementOrdre::De(&FH, &Handlers::Oui));
  // One clock value for all: lines of equal dates keep their order.
  TraceProtocole()->FHorloge = [] { return 40000.5; };
  int rafraichissements = 0;
  TraceProtocole()->SurNouvelleLigne = [&] { ++rafraichissements; };
  for (int32_t i = 1; i <= 2500; ++i) ASSERT_TRUE(Recevoir(0x10, i));
  const std::vector<TypeTraceProtocole> lignes = TraceProtocole()->Lignes();
  ASSERT_EQ(lignes.size(), 2000u);
  for (size_t i = 0; i < lignes.size(); ++i) ASSERT_EQ(lignes[i].IdentClient, static_cast<int32_t>(501 + i)) << i;
  EXPECT_EQ(rafraichissements, 2500);
}

TEST_F(TableOrdres, NothingIsTracedWithoutATrace) {
  FOrdres->AjouterOrdreReseau(0x10, "OUI", 0, 10, TypeTraitementOrdre::De(&FH, &Handlers::Oui));
  LibererTraceProtocole();
  EXPECT_TRUE(Recevoir(0x10));
  EXPECT_EQ(TraceProtocole(), nullptr);
  // Emitted orders are recorded as such when a trace exists.
  CreerTraceProtocole();
  TracerOrdreProtocole(*FOrdres, AdresseSocket("1.2.3.4"), 9, 0x10, true);
  TracerOrdreProtocole(*FOrdres, AdresseSocket("1.2.3.4"), 9, 0x77, true);
  ASSERT_EQ(TraceProtocole()->NombreArticles(), 1u);
  EXPECT_TRUE(TraceProtocole()->Lignes()[0].EnEmission);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
