// Storage of the subject-MEF relations and of the tables around them: the layout each version reads,
// an 85-byte relation built by hand read and written back byte for byte (its `EstMere` written from
// the self-reference), the mothers while a file loads (a daughter through her link only) and for a
// command while the base is open, the older layouts' disciplines and mothers, and the structures'
// disciplines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "model/timetable/types_cours.h"
#include "storage/timetable/net_table_zyv_relation_matiere_mef.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Builds records of the MEF relations byte by byte, feeds them to the storage class that a version
// selects, then checks the stored articles and, for the current layouts, the bytes written back.
// `TMatiereMEFEssai` holds one storage and creates the articles a relation has to name;
// `Relation85` and `Lien` turn their Idents into records. Records carry Idents while articles hold
// table numbers, so the checks convert with `Numero` before comparing. Relations are read before
// the links between them, because a link gives an already stored daughter her mother.
std::string Octet(uint8_t AValeur) { return std::string(1, static_cast<char>(AValeur)); }
// Passes on the string's address and length, so keep the string alive while the result is in use.
// A temporary, as in `Net(Relation85(...))`, lasts until the end of the full expression, which
// covers the call it is an argument of.
TOctetsNetArticle Net(const std::string& AOctets) {
  return {reinterpret_cast<const uint8_t*>(AOctets.data()), AOctets.size()};
}

// The tests here build each storage from this one list; the version given beside it selects the
// class that reads each table. The relations are listed ahead of the links that name them.
const std::vector<TNetBaseTables::TInstanciation> Tables = {
    &TInstanciateurRelationMatiereMEF::Instancier, &TInstanciateurRelationStructureMatiereMEF::Instancier,
    &TInstanciateurRelationRelationsMatiereMEF::Instancier, &TInstanciateurRelationDisciplineStructurePRV::Instancier};

// Prepares what a relation record refers to: a subject, a MEF and a weighting, created in the base
// and kept by Ident so that `Relation85` can put them straight into its bytes.
struct TMatiereMEFEssai {
  // Without an argument the storage is opened at the writing version, whose layouts the round
  // trips compare; tests of older layouts pass their own version.
  explicit TMatiereMEFEssai(const TypeVersion& AVersion = VersionEcritureZYV())
      : F(Tables, AVersion), Fabrique(*F.BaseXi, JeuZYV()) {
    Matiere = NouvelIdent("TXiMatiere");
    MEF = NouvelIdent("TXiMEF");
    Ponderation = NouvelIdent("TXiPonderation");
  }
  // Creates an article and converts its table number to the Ident that records use. A number of 0
  // counts as a failed creation. The check is an EXPECT because a gtest ASSERT returns without a
  // value and cannot be used in a function that returns one.
  uint32_t NouvelIdent(std::string_view AClasse) {
    const uint32_t numero = Fabrique.Creer(AClasse, true);
    EXPECT_NE(numero, 0u) << AClasse;
    return Fabrique.Table(AClasse).NumeroEnIdent(numero);
  }
  // Wraps the records as the table's stored data, with the canary setting taken from the table
  // itself so that the data matches what its reader expects. The result is the error text, empty
  // when the read went well. The `test::` prefix is needed because this member hides the free
  // function of the same name.
  std::string Lire(const std::string& ANom, uint32_t ACompteur, const std::vector<std::string>& ARecords) {
    TNetXi* netXi = F.NetXi(ANom);
    return test::Lire(netXi, Donnee(ACompteur, ARecords, netXi->InfosArticle().GestionCanaryArticle));
  }
  // Same read, but with the base marked as loading. In that state a daughter's mother is left at 0
  // until her link is read, whereas the same record read with the base open gets its mother at
  // once. The state is removed before returning, so later calls on the fixture see an open base.
  std::string Charger(const std::string& ANom, uint32_t ACompteur, const std::vector<std::string>& ARecords) {
    F.NetBase->ActiverEtatBase(ebEnChargement);
    const std::string erreur = Lire(ANom, ACompteur, ARecords);
    F.NetBase->DesactiverEtatBase(ebEnChargement);
    return erreur;
  }
  uint32_t Numero(uint32_t AIdent) { return F.BaseXi->FRelationMatiereMEF->IdentEnNumero(AIdent); }
  // Returns a copy, so a value taken before a read can be compared with the stored relation after
  // it.
  TypeRelationMatiereMEF Relation(uint32_t AIdent) { return F.BaseXi->FRelationMatiereMEF->Get(Numero(AIdent)); }
  // Stores a discipline that has nothing but its initial values and returns its Ident. The older
  // layouts must turn a reference to it into number 0, while the current layout of the structures'
  // disciplines keeps it as an ordinary discipline.
  uint32_t AncienneDisciplineVide() {
    TypeDiscipline vide;
    F.BaseXi->FDiscipline->InitialiserArticle(vide);
    return F.BaseXi->FDiscipline->NumeroEnIdent(F.BaseXi->FDiscipline->CreerCS(vide));
  }

  // Must stay declared before `Fabrique`: members are built in declaration order, and the factory
  // is given `*F.BaseXi`.
  TStockageZYV F;
  TFabriqueArticles Fabrique;
  // Idents, not table numbers.
  uint32_t Matiere = 0, MEF = 0, Ponderation = 0;
};

// A relation of the 85-byte layouts (and of the 88-byte one before 15, padded).
std::string Relation85(TMatiereMEFEssai& E, uint32_t AIdent, uint32_t AIdentMere, bool AEstMere,
                       uint32_t AIdentDiscipline = 0, size_t ATaille = 85) {
  // Idents fill offsets 0 to 23 and the two counts 24 to 31; six doubles follow from 32 to 79,
  // then single bytes from 80 to 84, which makes 85. The values differ where a mix-up could hide:
  // 30 and 15 for the counts, 4 for the maximum duration at 40, 2 for the one at 72. Byte 83 is
  // not set and is expected to read as false. With a size of 88 the last three bytes are padding.
  return TRecord(ATaille)
      .A(0, Entier(AIdent))
      .A(4, Entier(E.Matiere))
      .A(8, Entier(E.MEF))
      .A(12, Entier(E.Ponderation))
      .A(16, Entier(AIdentDiscipline))
      .A(20, Entier(AIdentMere))
      .A(24, Entier(30))
      .A(28, Entier(15))
      .A(32, Double(1))
      .A(40, Double(4))
      .A(48, Double(0.5))
      .A(56, Double(3))
      .A(64, Double(1.5))
      .A(72, Double(2))
      .A(80, Octet(2))
      .A(81, Octet(AEstMere))
      .A(82, Octet(1))
      .A(84, Octet(1))
      .Octets;
}
// The mother's Ident comes before the daughter's, both naming relations: `Lien(1, 1, 2)` is link
// 1, from mother 1 to daughter 2.
std::string Lien(uint32_t AIdent, uint32_t AMere, uint32_t AFille) {
  return TRecord(12).A(0, Entier(AIdent)).A(4, Entier(AMere)).A(8, Entier(AFille)).Octets;
}

// Checks the class as well as the size, since size alone does not tell the layouts apart: the two
// oldest relation layouts both take 88 bytes, and the links take 12 before and after their change.
TEST(StockageRelationMatiereMEF, ChaqueVersionLitSaDisposition) {
  struct Cas {
    const char* nom;
    TypeVersion version;
    const char* classe;
    int32_t taille;
  };
  const Cas cas[] = {
      {"RELATIONMATIEREMEF", VersionZYV(13, 5, 0, 0), "TNetRelationMatiereMEFZYVAvant1400", 88},
      {"RELATIONMATIEREMEF", VersionZYV(14, 0, 50, 0), "TNetRelationMatiereMEFZYVAvant1500", 88},
      {"RELATIONMATIEREMEF", VersionZYV(15, 0, 99, 3), "TNetRelationMatiereMEFZYVAvant1600", 85},
      {"RELATIONMATIEREMEF", VersionZYV(16, 0, 0, 0), "TNetRelationMatiereMEF", 85},
      {"RELATIONDISCIPLINESTRUCTUREPRV", VersionZYV(14, 0, 98, 0), "TNetRelationDisciplineStructurePRVZYVAvant1500",
       24},
      {"RELATIONDISCIPLINESTRUCTUREPRV", VersionZYV(15, 0, 98, 0), "TNetRelationDisciplineStructurePRVZYVAvant1600",
       21},
      {"RELATIONDISCIPLINESTRUCTUREPRV", VersionZYV(15, 0, 99, 0), "TNetRelationDisciplineStructurePRV", 17},
      {"RELATIONRELATIONSMATIEREMEF", VersionZYV(14, 0, 98, 0), "TNetRelationRelationsMatiereMEFZYVAvant1500", 12},
      {"RELATIONRELATIONSMATIEREMEF", VersionZYV(14, 0, 99, 0), "TNetRelationRelationsMatiereMEF", 12},
      {"RELATIONSTRUCTUREMATIEREMEF", VersionZYV(14, 0, 98, 0), "TNetRelationStructureMatiereMEFZYVAvant1500", 12},
      {"RELATIONSTRUCTUREMATIEREMEF", VersionZYV(14, 0, 99, 0), "TNetRelationStructureMatiereMEF", 12},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.classe);
    TStockageZYV f(Tables, c.version);
    // Fatal on purpose, because the next two checks dereference the pointer.
    ASSERT_NE(f.NetXi(c.nom), nullptr);
    EXPECT_EQ(f.NetXi(c.nom)->ClassName(), c.classe);
    EXPECT_EQ(f.NetXi(c.nom)->TailleNetArticle(), c.taille);
  }
}

// A mother, her daughter (linked) and a relation without link, read as a file loads, written back.
TEST(StockageRelationMatiereMEF, LesMeresSeNommentEtLesFillesLesRecoiventParLeurLien) {
  TMatiereMEFEssai e;
  const uint32_t discipline = e.NouvelIdent("TXiDiscipline");
  // Relation 1 names itself as mother, relation 2 names relation 1, and relation 3 names none.
  // Relations 2 and 3 keep discipline 0, which the current layout accepts without an error.
  const std::vector<std::string> records = {Relation85(e, 1, 1, true, discipline), Relation85(e, 2, 1, false),
                                            Relation85(e, 3, 0, false)};
  const std::string relations = Donnee(3, records);
  ASSERT_EQ(e.Charger("RELATIONMATIEREMEF", 3, records), "");
  // A mother refers to herself, so her own record is enough to resolve her while the file loads.
  EXPECT_EQ(e.Relation(1).NumeroRelationMere, e.Numero(1));
  EXPECT_EQ(e.Relation(2).NumeroRelationMere, 0u);  // until her link is read
  EXPECT_EQ(e.Relation(3).NumeroRelationMere, 0u);
  // The first argument is not the number of records: here 2 goes with a single link. It has to
  // come back unchanged when the links are written.
  const std::string liens = Donnee(2, {Lien(1, 1, 2)});
  // Read once the loading state is over; the link alone gives relation 2 her mother, and relation
  // 3, which no link names, stays at 0.
  ASSERT_EQ(test::Lire(e.F.NetXi("RELATIONRELATIONSMATIEREMEF"), liens), "");
  EXPECT_EQ(e.Relation(2).NumeroRelationMere, e.Numero(1));
  EXPECT_EQ(e.Relation(3).NumeroRelationMere, 0u);
  const TypeRelationMatiereMEF r = e.Relation(1);
  EXPECT_EQ(r.EffectifParGroupe, 15u);
  EXPECT_EQ(r.DureeReduiteEtablissement.FValeur, 2.0);
  EXPECT_EQ(r.ModaliteDElection, TypeModaliteDElection::Obligatoire);
  EXPECT_TRUE(r.DepuisGEP);
  EXPECT_FALSE(r.Desactivee);
  EXPECT_TRUE(r.CreationManuelle);
  EXPECT_NE(r.NumeroDiscipline, 0u);
  // Written after the link was read, since relation 2's record must again name mother 1 at offset
  // 20. Byte 81 must come out as 1 for relation 1, which is its own mother, and as 0 for the other
  // two.
  EXPECT_EQ(EcrireDonnee(*e.F.NetXi("RELATIONMATIEREMEF"), FormatterZYV()), relations);
  EXPECT_EQ(EcrireDonnee(*e.F.NetXi("RELATIONRELATIONSMATIEREMEF"), FormatterZYV()), liens);

  // A link to a missing daughter changes nothing (its own read reports the Ident).
  const auto avant = e.Relation(3);
  // The error must name the missing Ident 404, and mother 3 must not have been altered by the
  // half-resolved link.
  EXPECT_NE(e.Lire("RELATIONRELATIONSMATIEREMEF", 3, {Lien(3, 3, 404)}).find("IDENT = 404"), std::string::npos);
  EXPECT_EQ(e.Relation(3).NumeroRelationMere, avant.NumeroRelationMere);
}

// With the base open no link follows to complete a daughter, so her mother has to be resolved from
// the record itself. The articles are read into and written from local variables, without storing
// them in the table.
TEST(StockageRelationMatiereMEF, UneCommandeBaseOuverteResoutLaMereEtLEcritureNommeLaMereParSonIdent) {
  TMatiereMEFEssai e;
  ASSERT_EQ(e.Charger("RELATIONMATIEREMEF", 1, {Relation85(e, 1, 1, true)}), "");
  TNetXi* netXi = e.F.NetXi("RELATIONMATIEREMEF");
  // Creation and modification must resolve the mother alike. Relation 2 is not in the table; only
  // its mother, relation 1, is.
  for (TypeNetCommande commande : {TypeNetCommande::C, TypeNetCommande::M}) {
    TypeRelationMatiereMEF r;
    e.F.BaseXi->FRelationMatiereMEF->InitialiserArticle(r);
    EXPECT_FALSE(netXi->DeserialiserArticle_(Net(Relation85(e, 2, 1, false)), &r, commande));
    EXPECT_EQ(r.NumeroRelationMere, e.Numero(1));
  }
  // A command's record (no article number given) still writes EstMere from the relation of its Ident.
  TByteDynArray net;
  const TypeRelationMatiereMEF mere = e.Relation(1);
  // The article number passed is 0, so the relation has to be found through its Ident. Ident 1
  // leads to the relation that is its own mother, hence 1 in byte 81.
  EXPECT_FALSE(netXi->SerialiserArticle_(&mere, net, TypeNetCommande::M, 0));
  EXPECT_EQ(net[81], 1);
  // A copy of the mother under Ident 77, which no stored relation has. Its mother number still
  // points to relation 1, so it is no longer a self-reference and byte 81 must drop from 1 to 0 in
  // the same buffer.
  const TypeRelationMatiereMEF fille = [&] {
    TypeRelationMatiereMEF f = e.Relation(1);
    f.Ident = 77;
    return f;
  }();
  EXPECT_FALSE(netXi->SerialiserArticle_(&fille, net, TypeNetCommande::M, 0));
  EXPECT_EQ(net[81], 0);
}

TEST(StockageRelationMatiereMEF, LesDispositionsAnciennesLisentDisciplineEtMere) {
  struct Cas {
    TypeVersion version;
    size_t taille;
    bool avecMere;
  };
  // The first two layouts store the mother's Ident; the 13.5 one does not, though it has the same
  // 88 bytes as the 14.0.50 one.
  for (const Cas& c : {Cas{VersionZYV(15, 0, 3, 0), 85, true}, Cas{VersionZYV(14, 0, 50, 0), 88, true},
                       Cas{VersionZYV(13, 5, 0, 0), 88, false}}) {
    SCOPED_TRACE(c.taille);
    TMatiereMEFEssai e(c.version);
    const uint32_t vide = e.AncienneDisciplineVide();
    const uint32_t discipline = e.NouvelIdent("TXiDiscipline");
    auto record = [&](uint32_t AIdent, uint32_t AMere, bool AEstMere, uint32_t ADiscipline) {
      std::string r = Relation85(e, AIdent, AMere, AEstMere, ADiscipline, c.taille);
      if (!c.avecMere) {  // the 14 layout: no mother, the counts at 20 and 24
        // Without the mother both counts move down by four bytes, 30 from 24 to 20 and 15 from 28
        // to 24. Bytes 28 to 31 are then zeroed, so the doubles still start at 32 and the record
        // keeps its length.
        r.replace(20, 4, Entier(30));
        r.replace(24, 4, Entier(15));
        r.replace(28, 4, Entier(0));
      }
      return r;
    };
    // Record 3 has discipline 0, which these layouts report as an error. Records 1 and 2 must be
    // stored all the same, as the checks below read them.
    const std::string erreur = e.Charger(
        "RELATIONMATIEREMEF", 3, {record(1, 1, true, vide), record(2, 1, false, discipline), record(3, 0, false, 0)});
    EXPECT_NE(erreur.find("TXiDiscipline - IDENT = 0"), std::string::npos) << erreur;  // mandatory
    EXPECT_EQ(e.Relation(1).NumeroDiscipline, 0u);  // the old empty discipline: the initial one
    EXPECT_EQ(e.Relation(2).NumeroDiscipline, e.F.BaseXi->FDiscipline->IdentEnNumero(discipline));
    // In the 13.5 layout the record holds no mother's Ident, so the `EstMere` byte at 81 is what
    // makes relation 1 its own mother.
    EXPECT_EQ(e.Relation(1).NumeroRelationMere, e.Numero(1));
    EXPECT_EQ(e.Relation(2).NumeroRelationMere, 0u);
    // The same values are expected from the three layouts, although the counts lie at 20 and 24 in
    // one and at 24 and 28 in the others.
    EXPECT_EQ(e.Relation(2).Effectif, 30u);
    EXPECT_EQ(e.Relation(2).EffectifParGroupe, 15u);
    EXPECT_EQ(e.Relation(2).DureeMaximum.FValeur, 4.0);
    // A modification: the stored mother where the layout has one, the relation's own otherwise.
    TypeRelationMatiereMEF r = e.Relation(2);
    // 99 is a marker: a layout without a mother must leave it in place, and one with a mother must
    // replace it with the number of relation 1.
    r.NumeroRelationMere = 99;
    e.F.NetXi("RELATIONMATIEREMEF")->DeserialiserArticle_(Net(record(2, 1, false, discipline)), &r, TypeNetCommande::M);
    EXPECT_EQ(r.NumeroRelationMere, c.avecMere ? e.Numero(1) : 99u);
  }
}

// Goes through the three layouts of this table, telling them apart by their record size.
TEST(StockageRelationMatiereMEF, LesDisciplinesDesStructures) {
  for (const TypeVersion& version : {VersionZYV(14, 0, 98, 0), VersionZYV(15, 0, 98, 0), VersionEcritureZYV()}) {
    TMatiereMEFEssai e(version);
    const uint32_t structure = e.NouvelIdent("TXiStructurePRV");
    const uint32_t vide = e.AncienneDisciplineVide();
    const int32_t taille = e.F.NetXi("RELATIONDISCIPLINESTRUCTUREPRV")->TailleNetArticle();
    // The older layouts have four more bytes at 16, which push the genre from 16 to 20. This gives
    // 16 + 1 = 17 bytes now, 20 + 1 = 21 before, and 24 with padding in the oldest.
    const size_t genre = taille == 17 ? 16 : 20;
    auto record = [&](uint32_t AIdent, uint32_t ADiscipline) {
      TRecord r(static_cast<size_t>(taille));
      // The Ident serves again at offset 8 as the index of the structure, which is why record 1 is
      // expected to have index 1.
      r.A(0, Entier(AIdent)).A(4, Entier(structure)).A(8, Entier(AIdent)).A(12, Entier(ADiscipline));
      if (taille != 17) r.A(16, Entier(12345));  // a class, not read
      r.A(genre, Octet(1));
      return r.Octets;
    };
    // Record 2 has discipline 0 and the read must still succeed: the discipline is optional here,
    // unlike in the older subject-MEF relations.
    ASSERT_EQ(e.Lire("RELATIONDISCIPLINESTRUCTUREPRV", 2, {record(1, vide), record(2, 0)}), "");
    const auto lue =
        e.F.BaseXi->FRelationDisciplineStructurePRV->Get(e.F.BaseXi->FRelationDisciplineStructurePRV->IdentEnNumero(1));
    EXPECT_EQ(lue.GenreStructure, TypeGenreStructure::GS_Groupe);
    EXPECT_EQ(lue.IndiceStructure, 1u);
    // The empty discipline becomes 0 in the two older layouts and stays a reference to a stored
    // article in the 17-byte one.
    EXPECT_EQ(lue.NumeroDiscipline, taille == 17 ? e.F.BaseXi->FDiscipline->IdentEnNumero(vide) : 0u);
    if (taille == 17) {
      // Limited to the 17-byte layout: the older records contain a value at 16 that is not read
      // and so could not be written back.
      EXPECT_EQ(EcrireDonnee(*e.F.NetXi("RELATIONDISCIPLINESTRUCTUREPRV"), FormatterZYV()),
                Donnee(2, {record(1, vide), record(2, 0)}));
    }
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
