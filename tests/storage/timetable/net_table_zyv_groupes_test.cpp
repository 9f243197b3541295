// The groups, partitions and class parts: records built by hand from their layouts read and written back
// byte for byte, the layout each version reads, the generation value of the parts, and the empty group
// and class part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/textes_erreurs.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/timetable/net_table_zyv_classe.h"
#include "storage/timetable/net_table_zyv_groupes.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"
#include "storage/timetable/support/services_classes_essai.h"
#include "storage/timetable/support/tables_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// In the order of the product base.
const std::vector<TNetBaseTables::TInstanciation>& Instanciations() {
  // Classes come before the partitions that refer to them, and parts come last because they refer
  // to both. The list is built on the first call and lives until the program ends, so the returned
  // reference stays valid.
  static const std::vector<TNetBaseTables::TInstanciation> instanciations = {
      &TInstanciateurGroupe::Instancier,
      &TInstanciateurClasse::Instancier,
      &TInstanciateurPartition::Instancier,
      &TInstanciateurPartieDeClasse::Instancier,
  };
  return instanciations;
}

// The base class builds the storage base and the record factory first, so both exist when the
// class services are registered with them.
struct TGroupesEssai : TTablesZYVClientEssai {
  // The default is the version used for writing, which the byte for byte tests need; a test of an
  // old layout passes its own version.
  explicit TGroupesEssai(const TypeVersion& AVersion = VersionEcritureZYV())
      : TTablesZYVClientEssai(Instanciations(), AVersion) {
    Services.Enregistrer(F.BaseXi, &Fabrique);
  }
  TServicesClassesEssai Services;
};

TEST(StockageGroupes, ChaqueVersionLitSaDisposition) {
  struct Cas {
    const char* nom;
    TypeVersion version;
    const char* classe;
    int32_t taille;
  };
  const Cas cas[] = {
      {"GROUPE", VersionZYV(13, 9, 0, 0), "TNetGroupeZYVAvant1401", 64},
      {"GROUPE", VersionZYV(14, 0, 0, 0), "TNetGroupeZYVAvant1500", 84},
      {"GROUPE", VersionZYV(14, 0, 98, 9), "TNetGroupeZYVAvant1500", 84},
      {"GROUPE", VersionZYV(14, 0, 99, 0), "TNetGroupe", 123},
      {"PARTITION", VersionZYV(14, 0, 98, 9), "TNetPartitionZYVAvant1500", 32},
      {"PARTITION", VersionZYV(14, 0, 99, 0), "TNetPartition", 39},
      {"PARTIEDECLASSE", VersionZYV(13, 0, 0, 0), "TNetPartieDeClasseZYVAvant1500", 68},
      {"PARTIEDECLASSE", VersionZYV(14, 0, 99, 1), "TNetPartieDeClasse", 94},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.nom) + " " + c.classe);
    TStockageZYV f(Instanciations(), c.version);
    ASSERT_NE(f.NetXi(c.nom), nullptr);
    EXPECT_EQ(f.NetXi(c.nom)->ClassName(), c.classe);
    EXPECT_EQ(f.NetXi(c.nom)->InfosArticle().TailleNetArticle, c.taille);
  }
}

TEST(StockageGroupes, LesRecordsCourantsSontRecritsOctetPourOctetEtRelusEgaux) {
  TGroupesEssai e;
  // The class and the subject are created before the records are built, because the records carry
  // their Idents and the read must find them.
  const uint32_t classe = e.Ident("TXiClasse");
  const uint32_t matiere = e.Ident("TXiMatiere");
  // The last field runs from 89 to 123, which is 34 bytes or 17 two-byte units, so sixteen letters
  // are nearly a full field and would show a cut that came too early.
  const std::string groupe = TRecord(123)
                                 .A(0, Entier(5))
                                 .A(4, Large(u"Latin é"))
                                 .A(38, Entier(12))
                                 .A(42, Octet(1))
                                 .A(43, Entier(e.Ident("TXiNiveau")))
                                 .A(47, Entier(e.Ident("TXiGroupeGEP")))
                                 .A(51, Large(u"LAT"))
                                 .A(85, Entier(e.Ident("TXiContrat")))
                                 .A(89, Large(std::u16string(16, u'T')))
                                 .Octets;
  const std::string partition = TRecord(39)
                                    .A(0, Entier(3))
                                    .A(4, Large(u"Demi-groupes"))
                                    .A(30, Entier(classe))
                                    .A(34, Entier(0xFF8040))
                                    .A(38, Octet(2))
                                    .Octets;
  // Builds a part of partition 3, so that partition must be read first. The name ends with the
  // Ident as one digit, which limits AIdent to 0 to 9. AValeur is written as it is; its meaning
  // depends on AGeneration.
  const auto partie = [&](uint32_t AIdent, uint8_t AGeneration, uint32_t AValeur) {
    return TRecord(94)
        .A(0, Entier(AIdent))
        .A(4, Large(u"Gr" + std::u16string(1, static_cast<char16_t>(u'0' + AIdent))))
        .A(38, Entier(14))
        .A(42, Octet(1))
        .A(43, Entier(classe))
        .A(47, Entier(3))
        .A(55, Large(u"DIV"))
        .A(89, Octet(AGeneration))
        .A(90, Entier(AValeur))
        .Octets;
  };
  // The order of the reads matters from here on: the parts refer to partition 3, which in turn
  // refers to the class.
  ASSERT_EQ(e.Lire("GROUPE", 5, {groupe}), "");
  EXPECT_EQ(static_cast<std::string>(e.Article(e.F.BaseXi->FGroupe, 5).NomTAMBRIX), std::string(16, 'T'));
  ASSERT_EQ(e.Lire("PARTITION", 3, {partition}), "");
  // By subject (the subject's Ident), by halving (the value itself).
  ASSERT_EQ(e.Lire("PARTIEDECLASSE", 8, {partie(7, 1, matiere), partie(8, 2, 2)}), "");
  const TypePartieDeClasse parMatiere = e.Article(e.F.BaseXi->FPartieDeClasse, 7);
  // In memory the value is the subject's number, whereas the record held its Ident. Writing must
  // therefore translate it back, which the comparison of bytes below checks.
  EXPECT_EQ(parMatiere.ValeurGeneration, e.F.BaseXi->FMatiere->IdentEnNumeroEx(matiere));
  EXPECT_EQ(parMatiere.NumeroPartition, e.F.BaseXi->FPartition->IdentEnNumeroEx(3));
  EXPECT_EQ(parMatiere.Fantomitude, TypeFantomitudePartie::fPartieNonFantome);
  // With generation 2 the stored 2 comes through unchanged. Treating it as an Ident would have
  // looked for a subject instead.
  EXPECT_EQ(e.Article(e.F.BaseXi->FPartieDeClasse, 8).ValeurGeneration, 2u);

  // Compared as hexadecimal text, so that a difference in the record can be read in the failure
  // message.
  EXPECT_EQ(Hex(EcrireDonnee(*e.F.NetXi("GROUPE"), FormatterZYV())), Hex(Donnee(5, {groupe})));
  EXPECT_EQ(EcrireDonnee(*e.F.NetXi("PARTITION"), FormatterZYV()), Donnee(3, {partition}));
  EXPECT_EQ(EcrireDonnee(*e.F.NetXi("PARTIEDECLASSE"), FormatterZYV()),
            Donnee(8, {partie(7, 1, matiere), partie(8, 2, 2)}));
  VerifierStockage(*e.F.BaseXi->FGroupe, *e.F.NetXi("GROUPE"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FPartition, *e.F.NetXi("PARTITION"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FPartieDeClasse, *e.F.NetXi("PARTIEDECLASSE"), FormatterZYV());

  // The class of a partition is mandatory.
  const std::string erreur = e.Lire("PARTITION", 4, {TRecord(39).A(0, Entier(4)).A(4, Large(u"P")).Octets});
  EXPECT_NE(erreur.find("IDENT = 0"), std::string::npos) << erreur;
}

TEST(StockagePartieDeClasse, UnePartieParMatiereSansMatiereSEcritZeroAvecSonErreur) {
  TGroupesEssai e;
  TypePartieDeClasse p;
  // Gives the local article its starting values before the fields under test are set.
  e.F.BaseXi->FPartieDeClasse->InitialiserArticle(p);
  p.Ident = 3;
  p.Nom = "Opt";
  // A real class is supplied, so the missing subject is the reference under test.
  p.NumeroClasse = e.Fabrique.Creer("TXiClasse", true);
  p.GenerationAutomatique = TypeGenreGenerationAutomatiquePartie::GAPMatiere;
  TNetXi* netXi = e.F.NetXi("PARTIEDECLASSE");
  // Both values must end the same way: 0 means that no subject was chosen, and 4242 is a number
  // that matches no subject of the base.
  for (uint32_t matiere : {0u, 4242u}) {  // none, removed
    p.ValeurGeneration = matiere;
    TByteDynArray net;
    // The call reports its error through the returned pointer and still fills the buffer, so both
    // results are checked.
    IPtr<IErreur> erreur = netXi->SerialiserArticle_(&p, net, TypeNetCommande::M, 1);
    ASSERT_TRUE(erreur);
    EXPECT_NE(TexteErreur(erreur).find(MsgMatiereInexistante), std::string::npos) << TexteErreur(erreur);
    // The size is asserted first, because the next line reads four bytes at offset 90 and needs
    // the full 94. The zero there shows that the number of a missing subject never reaches the
    // record.
    ASSERT_EQ(net.size(), 94u);
    EXPECT_EQ(LirePetitBoutiste<uint32_t>(net.data() + 90), 0u);
  }
  // Another generation keeps its value, whatever it is.
  p.GenerationAutomatique = TypeGenreGenerationAutomatiquePartie::GAPDedoublement;
  p.ValeurGeneration = 4242;
  TByteDynArray net;
  EXPECT_FALSE(netXi->SerialiserArticle_(&p, net, TypeNetCommande::M, 1));
  EXPECT_EQ(LirePetitBoutiste<uint32_t>(net.data() + 90), 4242u);
}

TEST(StockageGroupes, LesAnciennesDispositions) {
  for (const TypeVersion& version : {VersionZYV(14, 0, 0, 0), VersionZYV(13, 9, 0, 0)}) {
    const bool avec1500 = version.NoVersion == 14;
    // A new base for each version, as the version decides which layouts are registered and the
    // same Idents are read again.
    TGroupesEssai e(version);
    TRecord groupe(avec1500 ? 84 : 64);
    // The seventeenth character is the accented one, so the expected name ends in "renforc". The
    // level, the contract and the other references are Idents of articles created on the spot.
    groupe.A(0, Entier(2))
        .A(4, Ansi("Allemand renforc\xE9"))  // 17 characters, 16 kept
        .A(24, Entier(20))
        .A(28, Octet(1))
        .A(32, Entier(e.Ident("TXiNiveau")))
        .A(40, Ansi("ALL"))
        .A(60, Entier(e.Ident("TXiContrat")));
    // Offset 64 is the very end of the shorter record, so this field can only be written in the
    // longer one.
    if (avec1500) groupe.A(64, Ansi("Tambrix"));
    ASSERT_EQ(e.Lire("GROUPE", 2, {groupe.Octets}), "");
    const TypeGroupe g = e.Article(e.F.BaseXi->FGroupe, 2);
    EXPECT_EQ(static_cast<std::string>(g.Nom), "Allemand renforc");
    EXPECT_EQ(g.Effectif, 20u);
    EXPECT_TRUE(g.CreeParRepartition);
    EXPECT_NE(g.NumeroNiveau, 0u);
    EXPECT_NE(g.NumeroContrat, 0u);
    EXPECT_EQ(static_cast<std::string>(g.NomGroupeGEP), "ALL");
    // The shorter layout has no such field, and the name must then be empty.
    EXPECT_EQ(static_cast<std::string>(g.NomTAMBRIX), avec1500 ? "Tambrix" : "");

    const uint32_t classe = e.Ident("TXiClasse");
    // From here on both versions use the same record sizes, since partitions and parts have one
    // layout for everything before 14.0.99.0.
    ASSERT_EQ(e.Lire("PARTITION", 6,
                     {TRecord(32)
                          .A(0, Entier(6))
                          .A(4, Ansi("Langues vivant"))  // 14 characters, 12 kept
                          .A(20, Entier(classe))
                          .A(24, Entier(0x00FF00))
                          .A(28, Octet(1))
                          .Octets}),
              "");
    const TypePartition pa = e.Article(e.F.BaseXi->FPartition, 6);
    EXPECT_EQ(static_cast<std::string>(pa.Nom), "Langues viva");
    EXPECT_EQ(pa.CouleurParties, static_cast<TColor>(0x00FF00));
    const uint32_t matiere = e.Ident("TXiMatiere");
    // The part points to partition 6, read just above, and to the class at 32. The byte 1 at 61
    // selects generation by subject, so the value at 64 is the subject's Ident and must come back
    // as its number.
    ASSERT_EQ(e.Lire("PARTIEDECLASSE", 9,
                     {TRecord(68)
                          .A(0, Entier(9))
                          .A(4, Ansi("Gr \xE9t\xE9"))
                          .A(24, Entier(11))
                          .A(28, Octet(1))
                          .A(32, Entier(classe))
                          .A(36, Entier(6))
                          .A(44, Ansi("3A"))
                          .A(61, Octet(1))
                          .A(64, Entier(matiere))
                          .Octets}),
              "");
    const TypePartieDeClasse p = e.Article(e.F.BaseXi->FPartieDeClasse, 9);
    EXPECT_EQ(static_cast<std::string>(p.Nom), "Gr été");
    EXPECT_EQ(p.Effectif, 11u);
    EXPECT_TRUE(p.HorsEnseignement);
    EXPECT_EQ(static_cast<std::string>(p.NomDivisionGEP), "3A");
    EXPECT_EQ(p.ValeurGeneration, e.F.BaseXi->FMatiere->IdentEnNumeroEx(matiere));
    EXPECT_EQ(p.Fantomitude, TypeFantomitudePartie::fPartieNonFantome);
  }
}

TEST(StockageGroupes, LeGroupeEtLaPartieVides) {
  TGroupesEssai e;
  // Only searching: nothing made.
  for (const char* nom : {"GROUPE", "CLASSE", "PARTIEDECLASSE"}) e.F.NetXi(nom)->GererArticlesInitiaux(true);
  EXPECT_TRUE(e.Services.Appels.empty());
  EXPECT_EQ(e.F.BaseXi->FGroupe->NumeroArticleVide(), 0u);
  EXPECT_EQ(e.F.BaseXi->FPartieDeClasse->NumeroArticleVide(), 0u);
  // Made: the empty group, the empty class, then the empty part of the empty class in no partition.
  for (const char* nom : {"GROUPE", "CLASSE", "PARTIEDECLASSE"}) e.F.NetXi(nom)->GererArticlesInitiaux(false);
  const uint32_t classeVide = e.F.BaseXi->FClasse->NumeroArticleVide();
  ASSERT_NE(classeVide, 0u);
  // The log gives the calls in order. The empty name shows as nothing between two spaces, and the
  // 0 after the class number is the absent partition.
  EXPECT_EQ(e.Services.Appels,
            (std::vector<std::string>{"Groupe.Creer ", "Classe.Creer  1",
                                      "PartieDeClasse.Creer  " + std::to_string(classeVide) + " 0 1"}));
  const uint32_t groupeVide = e.F.BaseXi->FGroupe->NumeroArticleVide();
  const uint32_t partieVide = e.F.BaseXi->FPartieDeClasse->NumeroArticleVide();
  ASSERT_NE(groupeVide, 0u);
  ASSERT_NE(partieVide, 0u);
  EXPECT_EQ(e.F.BaseXi->FPartieDeClasse->Get(partieVide).NumeroClasse, classeVide);
  // Found again on the next run.
  for (const char* nom : {"GROUPE", "CLASSE", "PARTIEDECLASSE"}) e.F.NetXi(nom)->GererArticlesInitiaux(false);
  // Still the three calls of the first run: a second run must find the empty articles and not
  // create them again.
  EXPECT_EQ(e.Services.Appels.size(), 3u);
  EXPECT_EQ(e.F.BaseXi->FGroupe->NumeroArticleVide(), groupeVide);
  EXPECT_EQ(e.F.BaseXi->FPartieDeClasse->NumeroArticleVide(), partieVide);
  // Failing services: no empty article, and the load goes on.
  TGroupesEssai echec;
  echec.Services.Echec = true;
  // The failure must stay inside the call; an exception here would stop the load because of an
  // optional article.
  EXPECT_NO_THROW(echec.F.NetXi("GROUPE")->GererArticlesInitiaux(false));
  EXPECT_NO_THROW(echec.F.NetXi("PARTIEDECLASSE")->GererArticlesInitiaux(false));
  // A number of 0 means that there is no empty article, the same state as after a run that only
  // searches.
  EXPECT_EQ(echec.F.BaseXi->FGroupe->NumeroArticleVide(), 0u);
  EXPECT_EQ(echec.F.BaseXi->FPartieDeClasse->NumeroArticleVide(), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
