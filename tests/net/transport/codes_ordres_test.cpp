// The order codes: every registered code's bounds at their edges, the names as the traces show them,
// and the codes the server only sends.
#include "net/transport/codes_ordres.h"

#include <gtest/gtest.h>

#include <set>

#include "net/transport/support/transport_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// The underscore keeps the fixture apart from the CodesOrdres() function and from the plain TEST
// suite below; googletest refuses TEST and TEST_F in one suite.
class CodesOrdres_ : public ::testing::Test {
 protected:
  CodesOrdres_() { FTransport->SetBlackListage(FCompteur.FBlackListe.get()); }

  // Dispatches the code with a data length; whether its handler ran.
  bool Executer(uint32_t ACode, uint32_t ATaille) {
    FTransport->FRecus.clear();
    // The recording handler reads at most TailleCopieMax bytes.
    FDonnees.resize(std::max<size_t>(FDonnees.size(), std::min(ATaille, TailleCopieMax)));
    // ATaille may be far larger than the buffer behind the pointer. That holds only because the
    // recording handler limits what it reads; a handler reading the whole announced size would run
    // past the end.
    FTransport->TraiterOrdreReseau(FTransport->FAdresse, {1, GE_Unique}, ATaille, FDonnees.data(), ACode);
    return !FTransport->FRecus.empty();
  }

  // Declared before the transport, which keeps a plain pointer to its blacklist, so it is
  // destroyed after it.
  TCompteurInfractions FCompteur;
  UniqueObjet<TCommunicationEssai> FTransport{Creer<TCommunicationEssai>()};
  std::string FDonnees;
};

TEST_F(CodesOrdres_, EveryRegisteredCodeIsRefusedJustOutsideItsBoundsAndRunJustInside) {
  // A running total over all codes: each refusal must add exactly one offence, and each accepted
  // order none.
  uint32_t infractions = 0;
  for (const TypeCodeOrdre& c : CodesOrdres()) {
    if (c.Composant == TypeComposantOrdre::CO_EnvoiSeul) continue;
    // A code without a limit of its own is still bound by the frame limit, so its upper edge is
    // tested there.
    const uint32_t max = std::min(c.TailleMax, TailleMaxTrame);
    struct Essai {
      int64_t Taille;
      bool Execute;
    };
    // Computed in 64 bits: a minimum of 0 gives -1, which is skipped, where unsigned arithmetic
    // would wrap to a huge size. For a fixed size of 424 the rows are 423, 424, 424 and 425.
    const Essai essais[] = {
        {int64_t{c.TailleMin} - 1, false}, {c.TailleMin, true}, {max, true}, {int64_t{max} + 1, false}};
    for (const Essai& e : essais) {
      if (e.Taille < 0) continue;
      EXPECT_EQ(Executer(c.Code, static_cast<uint32_t>(e.Taille)), e.Execute) << c.Nom << " " << e.Taille;
      if (e.Execute) {
        EXPECT_EQ(FTransport->FRecus.at(0).Taille, e.Taille) << c.Nom;
      }
      if (!e.Execute) ++infractions;
      EXPECT_EQ(FCompteur.Infractions(), infractions) << c.Nom << " " << e.Taille;
    }
  }
  // The named edges.
  EXPECT_FALSE(Executer(CM_ENVOYER_MESSAGE, 423));
  // The message has one valid size, its minimum and maximum being equal.
  EXPECT_TRUE(Executer(CM_ENVOYER_MESSAGE, 424));
  EXPECT_FALSE(Executer(CM_ENVOYER_MESSAGE, 425));
  EXPECT_FALSE(Executer(CM_ENVOYER_HOST, 32));
  EXPECT_TRUE(Executer(CM_ENVOYER_HOST, 33));
  EXPECT_FALSE(Executer(CM_ENVOYER_REQUETE, 18));
  EXPECT_TRUE(Executer(CM_ENVOYER_REQUETE, 19));
  // An order without data refuses even a single byte.
  EXPECT_FALSE(Executer(CM_DEMANDER_INFOS_VERSION, 1));
}

TEST_F(CodesOrdres_, UnlimitedCodesAreCappedAtTheFrameLimit) {
  int illimites = 0;
  for (const TypeCodeOrdre& c : CodesOrdres()) {
    if (c.Composant == TypeComposantOrdre::CO_EnvoiSeul || c.TailleMax != TailleSansLimite) continue;
    ++illimites;
    // The search also moves ArticleCourant to the entry found. It has to succeed first, or the
    // next line would look at some other entry.
    ASSERT_TRUE(FTransport->Ordres().ChercherOrdreReseau(c.Code)) << c.Nom;
    EXPECT_EQ(FTransport->Ordres().ArticleCourant().TailleMax, TailleMaxTrame) << c.Nom;
  }
  // Keeps the loop from passing without having checked anything.
  EXPECT_EQ(illimites, 5);
}

// The answer is true in both cases, so the offence count is what tells them apart.
TEST_F(CodesOrdres_, CodeZeroDoesNothingAndIsAnOffenceOnlyWithData) {
  EXPECT_TRUE(FTransport->TraiterOrdreReseau(FTransport->FAdresse, {}, 0, nullptr, 0));
  EXPECT_EQ(FCompteur.Infractions(), 0u);
  EXPECT_TRUE(FTransport->TraiterOrdreReseau(FTransport->FAdresse, {}, 3, "abc", 0));
  EXPECT_EQ(FCompteur.Infractions(), 1u);
  EXPECT_TRUE(FTransport->FRecus.empty());
}

TEST_F(CodesOrdres_, CodesTheServerOnlySendsAreOffencesAndCannotBeRegistered) {
  for (const TypeCodeOrdre& c : CodesOrdres()) {
    if (c.Composant != TypeComposantOrdre::CO_EnvoiSeul) continue;
    const uint32_t avant = FCompteur.Infractions();
    // The size given is valid for the code, so the offence comes from the direction of the order
    // and not from its length.
    EXPECT_TRUE(FTransport->TraiterOrdreReseau(FTransport->FAdresse, {}, c.TailleMin, FDonnees.data(), c.Code));
    EXPECT_EQ(FCompteur.Infractions(), avant + 1) << c.Nom;
    EXPECT_THROW(FTransport->DefinirOrdreReseau(c.Code, TypeTraitementOrdre()), Exception) << c.Nom;
  }
  // A code absent from the table cannot be given a handler either.
  EXPECT_THROW(FTransport->DefinirOrdreReseau(0x1A, TypeTraitementOrdre()), Exception);
}

TEST(CodesOrdres, NamesAreTheTraceTextsAndCodesAreUnique) {
  std::set<uint32_t> codes;
  for (const TypeCodeOrdre& c : CodesOrdres()) {
    EXPECT_TRUE(codes.insert(c.Code).second) << c.Nom;
    EXPECT_LE(c.TailleMin, c.TailleMax) << c.Nom;
    // Addresses are compared: the search must return the table's own entry, not a copy.
    EXPECT_EQ(ChercherCodeOrdre(c.Code), &c);
  }
  EXPECT_EQ(codes.size(), 42u);
  // The comma belongs to the name as the traces show it.
  EXPECT_STREQ(ChercherCodeOrdre(0x100001)->Nom, "CM_DEMANDER_INFOS_VERSION,");
  EXPECT_STREQ(ChercherCodeOrdre(0x70003)->Nom, "CM_ENVOYER_OrdreReseau");
  EXPECT_STREQ(ChercherCodeOrdre(0x70004)->Nom, "CM_REPONDRE_OrdreReseau");
  EXPECT_EQ(ChercherCodeOrdre(0x1A), nullptr);

  auto transport = UniqueObjet<TCommunicationEssai>(Creer<TCommunicationEssai>());
  // An unknown code is shown as bare hexadecimal digits.
  EXPECT_EQ(transport->StrOrdreReseau(0x1A), "1A");
  EXPECT_EQ(transport->StrOrdreReseau(0xA0001), "CM_DECONNEXION");
  EXPECT_EQ(transport->StrOrdreReseau(0x100001), "CM_DEMANDER_INFOS_VERSION,");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
