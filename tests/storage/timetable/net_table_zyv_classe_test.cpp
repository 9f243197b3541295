// The classes and the subject constraints of a class: records built by hand from their layouts read and
// written back byte for byte, the layout each version reads, the constraints and establishment of older
// classes, and the empty class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "storage/shared/net_table_drv_disciplines.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/timetable/net_table_zyv_classe.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"
#include "storage/timetable/support/services_classes_essai.h"
#include "storage/timetable/support/tables_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// The list is a function-local static, so it is built once and the returned reference stays valid
// for as long as the tests run. It serves both the fixture below and the bare TStockageZYV of the
// version test, which keeps the two on the same set of tables.
const std::vector<TNetBaseTables::TInstanciation>& Instanciations() {
  static const std::vector<TNetBaseTables::TInstanciation> instanciations = {
      &TInstanciateurClasse::Instancier,
      &TInstanciateurContrainteMatiereClasse::Instancier,
  };
  return instanciations;
}

// Adds the class services to the shared client fixture. The base class has to be built first,
// because the constructor body registers Services on F.BaseXi and hands it Fabrique.
struct TClassesEssai : TTablesZYVClientEssai {
  explicit TClassesEssai(const TypeVersion& AVersion = VersionEcritureZYV())
      : TTablesZYVClientEssai(Instanciations(), AVersion) {
    Services.Enregistrer(F.BaseXi, &Fabrique);
  }
  TypeClasse Classe(uint32_t AIdent) { return Article(F.BaseXi->FClasse, AIdent); }
  // Goes from a class Ident to its constraints article through NumeroContraintes. A number of 0
  // fails the expectation but does not stop the helper, since a function that returns a value
  // cannot use ASSERT; the caller then gets a value-initialised record and Get is not called with
  // 0.
  TypeContraintesClasse Contraintes(uint32_t AIdentClasse) {
    const uint32_t numero = Classe(AIdentClasse).NumeroContraintes;
    EXPECT_NE(numero, 0u);
    return numero ? F.BaseXi->FContraintesClasse->Get(numero) : TypeContraintesClasse{};
  }

  TServicesClassesEssai Services;
};

TEST(StockageClasse, ChaqueVersionLitSaDisposition) {
  struct Cas {
    const char* nom;
    TypeVersion version;
    const char* classe;
  };
  const Cas cas[] = {
      {"CLASSE", VersionZYV(13, 9, 9, 9), "TNetClasseZYVAvant1400"},
      {"CLASSE", VersionZYV(14, 0, 0, 0), "TNetClasseZYVAvant1500"},
      {"CLASSE", VersionZYV(14, 0, 98, 7), "TNetClasseZYVAvant1500"},
      {"CLASSE", VersionZYV(14, 0, 99, 0), "TNetClasseZYVAvant1600"},
      {"CLASSE", VersionZYV(15, 0, 98, 7), "TNetClasseZYVAvant1600"},
      {"CLASSE", VersionZYV(15, 0, 99, 0), "TNetClasse"},
      {"CLASSE", VersionZYV(16, 0, 3, 11), "TNetClasse"},
      {"CONTRAINTEMATIERECLASSE", VersionZYV(14, 0, 98, 0), "TNetContrainteMatiereClasseZYVAvant1500"},
      {"CONTRAINTEMATIERECLASSE", VersionZYV(14, 0, 99, 0), "TNetContrainteMatiereClasseZYVAvant1600"},
      {"CONTRAINTEMATIERECLASSE", VersionZYV(15, 9, 0, 0), "TNetContrainteMatiereClasseZYVAvant1600"},
      {"CONTRAINTEMATIERECLASSE", VersionZYV(16, 0, 0, 0), "TNetContrainteMatiereClasse"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.nom) + " " + c.classe);
    TStockageZYV f(Instanciations(), c.version);
    ASSERT_NE(f.NetXi(c.nom), nullptr);
    EXPECT_EQ(f.NetXi(c.nom)->ClassName(), c.classe);
    // The expected size is worked out from the end of the class name, then from the table where
    // both tables share an ending. For example TNetContrainteMatiereClasseZYVAvant1600 ends in
    // 1600 and is not CLASSE, hence 21 bytes; a name with no version suffix falls to the last
    // branch, 191 or 22. A new layout needs its own branch here, or it would be checked against
    // the current sizes.
    EXPECT_EQ(f.NetXi(c.nom)->InfosArticle().TailleNetArticle,
              std::string(c.classe).ends_with("1400")   ? 152
              : std::string(c.classe).ends_with("1500") ? (std::string(c.nom) == "CLASSE" ? 156 : 24)
              : std::string(c.classe).ends_with("1600") ? (std::string(c.nom) == "CLASSE" ? 220 : 21)
                                                        : (std::string(c.nom) == "CLASSE" ? 191 : 22));
  }
}

// Reads current records, writes them back and compares the bytes. The articles they refer to are
// created first, because a reference is stored as an Ident that the read turns into an article
// number.
TEST(StockageClasse, LesRecordsCourantsSontRecritsOctetPourOctetEtRelusEgaux) {
  TClassesEssai e;
  const uint32_t prof = e.Ident("TXiProfesseur");
  const uint32_t prof2 = e.Ident("TXiProfesseur");
  const uint32_t etablissement = e.Ident("TXiEtablissementBase");
  const uint32_t contraintes = e.Ident("TXiContraintesClasse");
  const uint32_t niveau = e.Ident("TXiNiveau");
  // Builds the 191-byte record with a chosen byte at 182. The fields are packed: the colour starts
  // at the odd offset 183 and the constraints Ident at 187 ends the record. The forty characters
  // at 38 take 80 of the 82 bytes before the next field at 120, so a slot shifted or cut by a few
  // bytes would show.
  const auto classe = [&](uint8_t AOctet182) {
    return TRecord(191)
        .A(0, Entier(9))
        .A(4, Large(u"3ème B"))
        .A(38, Large(std::u16string(40, u'i')))
        .A(120, Entier(28))
        .A(128, Entier(niveau))
        .A(132, Entier(prof))
        .A(136, Entier(prof2))
        .A(144, Large(u"3B"))
        .A(178, Entier(etablissement))
        .A(182, Octet(AOctet182))
        .A(183, Entier(0x123456))
        .A(187, Entier(contraintes))
        .Octets;
  };
  // Byte 182 is not read and always written 0.
  ASSERT_EQ(e.Lire("CLASSE", 9, {classe(0x5A)}), "");
  // The article is fetched by its Ident in the file, 9, while the reference fields hold article
  // numbers. That is why the constraints are compared with 0 and not with the Ident written in the
  // record.
  const TypeClasse c = e.Classe(9);
  EXPECT_EQ(static_cast<std::string>(c.Nom), "3ème B");
  EXPECT_EQ(c.Effectif, 28u);
  EXPECT_EQ(c.NumeroCalendrier, 0u);
  EXPECT_NE(c.NumeroContraintes, 0u);
  EXPECT_EQ(c.Couleur, static_cast<TColor>(0x123456));
  // The record read had 0x5A at offset 182, and the expected one is built with 0. A plain
  // comparison with the input would fail on that byte alone. Hex turns both sides into text that
  // can be read when they differ.
  EXPECT_EQ(Hex(EcrireDonnee(*e.F.NetXi("CLASSE"), FormatterZYV())), Hex(Donnee(9, {classe(0)})));
  VerifierStockage(*e.F.BaseXi->FClasse, *e.F.NetXi("CLASSE"), FormatterZYV());

  const uint32_t matiere1 = e.Ident("TXiMatiere");
  const uint32_t matiere2 = e.Ident("TXiMatiere");
  // The 22 bytes are packed as well: one byte at 16, a four-byte value at 17 and a last byte at
  // 21. The Ident at offset 4 is 9, the class read just above, so this read has to follow that of
  // the classes.
  const std::string contrainte = TRecord(22)
                                     .A(0, Entier(4))
                                     .A(4, Entier(9))
                                     .A(8, Entier(matiere1))
                                     .A(12, Entier(matiere2))
                                     .A(16, Octet(1))
                                     .A(17, Entier(3))
                                     .A(21, Octet(2))
                                     .Octets;
  ASSERT_EQ(e.Lire("CONTRAINTEMATIERECLASSE", 4, {contrainte}), "");
  // Here the expected bytes are those of the input, unlike the class record, so each byte of this
  // layout has to survive the read and the write.
  EXPECT_EQ(EcrireDonnee(*e.F.NetXi("CONTRAINTEMATIERECLASSE"), FormatterZYV()), Donnee(4, {contrainte}));
  VerifierStockage(*e.F.BaseXi->FContrainteMatiereClasse, *e.F.NetXi("CONTRAINTEMATIERECLASSE"), FormatterZYV());
  // A datum cut short stops the read; the table read before keeps its articles.
  const uint32_t classes = e.F.BaseXi->FClasse->NombreArticles();
  // Twenty bytes cannot hold even the 22 bytes of the record, so the read runs out of data and has
  // to raise EExceptionLectureFichier. The class count taken just before gives the point of
  // comparison.
  EXPECT_THROW(LireDonnee(*e.F.NetXi("CONTRAINTEMATIERECLASSE"), Donnee(4, {contrainte}).substr(0, 20), FormatterZYV()),
               EExceptionLectureFichier);
  EXPECT_EQ(e.F.BaseXi->FClasse->NombreArticles(), classes);

  // A main teacher is mandatory: Ident 0 is reported.
  const std::string sansProf = TRecord(191)
                                   .A(0, Entier(10))
                                   .A(4, Large(u"X"))
                                   .A(136, Entier(prof2))
                                   .A(178, Entier(etablissement))
                                   .A(187, Entier(contraintes))
                                   .Octets;
  // Lire hands back the reported errors as text, empty when there are none, so an invalid
  // reference is checked by searching that text. The reads above compare the whole result with an
  // empty string for the same reason.
  const std::string erreur = e.Lire("CLASSE", 10, {sansProf});
  EXPECT_NE(erreur.find("IDENT = 0"), std::string::npos) << erreur;
}

// An older class record: the fields common to all three layouts at their places.
struct TClasseAncienne {
  bool large;      // the 220-byte layout
  int32_t taille;  // 220, 156 or 152
  // Lays the same values out in any of the three old layouts, so one set of expectations serves
  // them all. AIdent has to stay between 0 and 9, because the name is made by adding it to the
  // character '0': Ident 1 gives "Cl1".
  std::string Record(uint32_t AIdent, uint32_t AProf, uint32_t AEtablissement, uint32_t AMatins, uint32_t AApresMidis,
                     uint8_t ADemiPension) const {
    // The buffer takes its size from taille, while the offsets are chosen by large. The two fields
    // therefore have to agree: true goes with 220, false with 156 or 152.
    TRecord r(taille);
    r.A(0, Entier(AIdent));
    if (large) {
      // The wide layout is packed and its texts are UTF-16: after the single byte at 124 comes a
      // four-byte value at 125. The lunch byte at 219 is the last of the 220.
      r.A(4, Large(u"Cl" + std::u16string(1, static_cast<char16_t>(u'0' + AIdent))))
          .A(120, Entier(25))
          .A(124, Octet(1))
          .A(125, Entier(6))
          .A(129, Entier(4))
          .A(133, Entier(3))
          .A(137, Entier(AMatins))
          .A(141, Entier(AApresMidis))
          .A(153, Entier(AProf))
          .A(157, Entier(AProf))
          .A(165, Large(u"DIV"))
          .A(199, Entier(AEtablissement))
          .A(203, Entier(1))
          .A(207, Entier(2))
          .A(211, Entier(3))
          .A(215, Entier(4))
          .A(219, Octet(ADemiPension));
    } else {
      // The two narrow layouts share these offsets. Texts take one byte per character, so
      // "\xE9t\xE9" is "été" in the Western ANSI code page, and four-byte values are aligned: the
      // byte at 68 is followed by three unused bytes before 72. Offset 21 is the extra text that
      // the test checks for these layouts alone.
      r.A(4, Ansi("Cl" + std::string(1, static_cast<char>('0' + AIdent))))
          .A(21, Ansi("\xE9t\xE9"))
          .A(64, Entier(25))
          .A(68, Octet(1))
          .A(72, Entier(6))
          .A(76, Entier(4))
          .A(80, Entier(3))
          .A(84, Entier(AMatins))
          .A(88, Entier(AApresMidis))
          .A(100, Entier(AProf))
          .A(104, Entier(AProf))
          .A(112, Ansi("DIV"))
          .A(132, Entier(AEtablissement))
          .A(136, Entier(1))
          .A(140, Entier(2))
          .A(144, Entier(3))
          .A(148, Entier(4));
      // The value at 148 ends at 152, which is the whole of the shorter record. The lunch byte can
      // be placed only in the 156-byte layout; in the other it would lie past the end.
      if (taille == 156) r.A(152, Octet(ADemiPension));
    }
    return r.Octets;
  }
};

// Old records carry the constraints inside the class, whereas the current record holds the Ident
// of a separate article. The test checks that reading them makes that article for each class, with
// the right values, and that the class points to it.
TEST(StockageClasse, LesClassesAnciennesOntChacuneLeurArticleDeContraintes) {
  struct Cas {
    TypeVersion version;
    TClasseAncienne disposition;
    bool huitSansLimite;  // maxima of worked half-days 0 and 0 read as 8 and 8
    // Whether the layout holds the lunch byte; when it does not, the field is expected to keep its
    // initial value.
    bool demiPension;
  };
  const Cas cas[] = {
      {VersionZYV(15, 0, 98, 0), {true, 220}, false, true},
      {VersionZYV(14, 0, 0, 0), {false, 156}, true, true},
      {VersionZYV(13, 0, 5, 0), {false, 152}, true, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.disposition.taille);
    TClassesEssai e(c.version);
    const uint32_t prof = e.Ident("TXiProfesseur");
    const uint32_t etablissement = e.Ident("TXiEtablissementBase");
    TDictionnaireConvertisseurs* convertisseurs = e.F.NetBase->Convertisseurs();
    ASSERT_NE(convertisseurs, nullptr);
    // The records name establishment 70, which is not the Ident of the article created above. This
    // translator maps 70 to that article, and it has to be filled before the read, which looks the
    // establishment up through it.
    convertisseurs->AjouterTranslateurCardinal(NomTranslateurSuppressionEtablissementZYV);
    convertisseurs->AjouterTranslation(NomTranslateurSuppressionEtablissementZYV, 70, etablissement);
    // Counted before the read so that the check measures what the read adds, whatever the base
    // already holds.
    const uint32_t avant = e.F.BaseXi->FContraintesClasse->NombreArticles();
    // Two classes of identical constraints, the first without limit of worked half-days.
    ASSERT_EQ(e.Lire("CLASSE", 2,
                     {c.disposition.Record(1, prof, 70, 0, 0, 0x85), c.disposition.Record(2, prof, 70, 5, 0, 0x05)}),
              "");
    // Two articles for two classes, and different numbers below: constraints are not shared
    // between classes, so changing those of one class leaves the other as it was.
    EXPECT_EQ(e.F.BaseXi->FContraintesClasse->NombreArticles(), avant + 2);
    EXPECT_NE(e.Classe(1).NumeroContraintes, e.Classe(2).NumeroContraintes);
    const TypeClasse classe = e.Classe(1);
    EXPECT_EQ(static_cast<std::string>(classe.Nom), "Cl1");
    EXPECT_EQ(classe.Effectif, 25u);
    EXPECT_EQ(static_cast<std::string>(classe.NomDivisionGEP), "DIV");
    // Follows the reference through both steps: 70 in the file becomes the Ident of the
    // establishment, which becomes its article number.
    EXPECT_EQ(classe.NumeroEtablissement, e.F.BaseXi->FEtablissementBase->IdentEnNumeroEx(etablissement));
    if (!c.disposition.large) {
      EXPECT_EQ(static_cast<std::string>(classe.Infos), "été");
    }
    // The colour keeps its initial value.
    TypeClasse initiale;
    e.F.BaseXi->FClasse->InitialiserArticle(initiale);
    EXPECT_EQ(classe.Couleur, initiale.Couleur);

    const TypeContraintesClasse k = e.Contraintes(1);
    EXPECT_TRUE(k.TravailEnDemiJournee);
    EXPECT_EQ(k.MaxHeuresParJour, 6u);
    EXPECT_EQ(k.MaxHeuresMatin, 4u);
    EXPECT_EQ(k.MaxHeuresApresMidi, 3u);
    // Class 1 is written with both maxima at 0. The 156 and 152-byte layouts turn that pair into 8
    // and 8, while the 220-byte layout keeps 0 and 0. Class 2, with 5 and 0, shows that the
    // replacement looks at the pair and not at each value.
    EXPECT_EQ(k.MaxMatinsTravailles, c.huitSansLimite ? 8u : 0u);
    EXPECT_EQ(k.MaxApresMidisTravailles, c.huitSansLimite ? 8u : 0u);
    EXPECT_EQ(k.JoursEcourtesAuPlusTotGarantis, 1u);
    EXPECT_EQ(k.NombreHeuresEcourteesAuPlusTot, 2u);
    EXPECT_EQ(k.JoursEcourtesAuPlusTardGarantis, 3u);
    EXPECT_EQ(k.NombreHeuresEcourteesAuPlusTard, 4u);
    TypeContraintesClasse initiales;
    e.F.BaseXi->FContraintesClasse->InitialiserArticle(initiales);
    uint8_t jours = 0, joursInitiaux = 0;
    // The days are compared through their first byte, copied out with memcpy, which allows a
    // comparison with a plain mask.
    std::memcpy(&jours, &k.JoursConcernesDemiPension, 1);
    std::memcpy(&joursInitiaux, &initiales.JoursConcernesDemiPension, 1);
    // Class 1 was written with 0x85, binary 1000 0101, and 0x05 is expected: the top bit is
    // dropped and the two low bits stay. The layout without the byte is compared with a freshly
    // initialised article.
    EXPECT_EQ(jours, c.demiPension ? 0x05 : joursInitiaux);
    // Only one of the two maxima at 0: kept.
    EXPECT_EQ(e.Contraintes(2).MaxMatinsTravailles, 5u);
    EXPECT_EQ(e.Contraintes(2).MaxApresMidisTravailles, 0u);

    // An establishment without translation is reported (a mandatory Ident 0).
    const std::string erreur = e.Lire("CLASSE", 3, {c.disposition.Record(3, prof, 71, 1, 1, 0)});
    // Establishment 71 has no entry in the translator, so it comes out as 0. The text has to name
    // the table as well, which ties the report to the establishment and not to another reference.
    EXPECT_NE(erreur.find("IDENT = 0"), std::string::npos) << erreur;
    EXPECT_NE(erreur.find("TXiEtablissementBase"), std::string::npos) << erreur;
    // The error does not discard the record: class 3 is in the table and has its constraints
    // article.
    EXPECT_NE(e.Classe(3).NumeroContraintes, 0u);

    // After the read, the base writes the current layout.
    e.F.PasserALaVersionEcrite();
    EXPECT_EQ(e.F.NetXi("CLASSE")->ClassName(), "TNetClasse");
  }
}

// The older constraint records stop after the maximum of hours. The field that the current layout
// adds has to come out with its initial value, not with whatever follows the record.
TEST(StockageClasse, LesAnciennesContraintesDeMatieres) {
  for (const TypeVersion& version : {VersionZYV(15, 0, 0, 0), VersionZYV(14, 0, 0, 0)}) {
    TClassesEssai e(version);
    const uint32_t classe = e.Ident("TXiClasse");
    const uint32_t m1 = e.Ident("TXiMatiere");
    const uint32_t m2 = e.Ident("TXiMatiere");
    const bool aligne = version.NoVersion == 14;
    const std::string record = TRecord(aligne ? 24 : 21)
                                   .A(0, Entier(3))
                                   .A(4, Entier(classe))
                                   .A(8, Entier(m1))
                                   .A(12, Entier(m2))
                                   .A(16, Octet(2))
                                   .A(aligne ? 20 : 17, Entier(7))
                                   .Octets;
    ASSERT_EQ(e.Lire("CONTRAINTEMATIERECLASSE", 3, {record}), "");
    const auto numero = e.F.BaseXi->FContrainteMatiereClasse->NumerosArticles().at(0);
    const TypeContrainteMatiereClasse c = e.F.BaseXi->FContrainteMatiereClasse->Get(numero);
    EXPECT_EQ(c.MaxHeures, 7u);
    EXPECT_EQ(static_cast<int>(c.Incompatibilite), 2);
    TypeContrainteMatiereClasse initiale;
    e.F.BaseXi->FContrainteMatiereClasse->InitialiserArticle(initiale);
    // Neither old layout has a byte for this field, so the expected value comes from
    // InitialiserArticle and the check still holds if that default changes.
    EXPECT_EQ(c.GenreSuccessionImposee, initiale.GenreSuccessionImposee);
    EXPECT_NE(c.NumeroClasse, 0u);
  }
}

TEST(StockageClasse, LaClasseVide) {
  TClassesEssai e;
  TNetXi* netXi = e.F.NetXi("CLASSE");
  // Only searching: nothing made, no empty class.
  netXi->GererArticlesInitiaux(true);
  EXPECT_TRUE(e.Services.Appels.empty());
  EXPECT_EQ(e.F.BaseXi->FClasse->NumeroArticleVide(), 0u);
  // Made through the service, then found again without it.
  netXi->GererArticlesInitiaux(false);
  // The service logs its calls as text. Comparing the whole list shows that one creation took
  // place and that no other service was asked for anything.
  ASSERT_EQ(e.Services.Appels, std::vector<std::string>{"Classe.Creer  1"});
  const uint32_t vide = e.F.BaseXi->FClasse->NumeroArticleVide();
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(static_cast<std::string>(e.F.BaseXi->FClasse->Get(vide).Nom), "");
  netXi->GererArticlesInitiaux(false);
  netXi->GererArticlesInitiaux(true);
  // Once the empty class exists, neither mode makes another: the log still has one entry after the
  // two extra calls, and the number of the empty class has not moved.
  EXPECT_EQ(e.Services.Appels.size(), 1u);
  EXPECT_EQ(e.F.BaseXi->FClasse->NumeroArticleVide(), vide);
  // A failing service leaves no empty class, and the load goes on.
  TClassesEssai echec;
  // A second fixture is used because the first already has its empty class and would not reach the
  // service again. The failure has to be switched on before the call.
  echec.Services.Echec = true;
  EXPECT_NO_THROW(echec.F.NetXi("CLASSE")->GererArticlesInitiaux(false));
  EXPECT_EQ(echec.F.BaseXi->FClasse->NumeroArticleVide(), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
