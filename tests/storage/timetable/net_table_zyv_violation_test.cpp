// The constraint violations: records built by hand from the 1333-byte packed and the 1340-byte aligned
// layouts, read and written back byte for byte, the references of the identity by kind and diagnostic,
// and the correction of bases of version 15.
#include "storage/timetable/net_table_zyv_violation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/octets.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/service_parametres_calculateur.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_violation.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Building from a count and a character keeps a zero byte, which a C string would end on, so sums
// such as Octet(0) + H("AA AA AA") are exactly four bytes long.
std::string Octet(uint8_t AValeur) { return std::string(1, static_cast<char>(AValeur)); }
// The cast to int32_t keeps the 32 bits as they are, so an unsigned Ident goes through the signed
// encoder unchanged.
std::string Cardinal(uint32_t AValeur) { return Entier(static_cast<int32_t>(AValeur)); }

// Records the switch of active violations; every other method does nothing.
class TServiceCalculateurEssai : public TObjetInterfacable, public virtual IServiceParametresCalculateur {
  NV_CLASSE(TServiceCalculateurEssai, TObjetInterfacable)
 public:
  TServiceCalculateurEssai() : TObjetInterfacable(false) {}
  void ModifierOptionCalcul(TypeGenreOption, int32_t) override {}
  void ModifierOptionMultiCalcul(int32_t, int32_t, int32_t, int32_t) override {}
  void ModifierRegrouperAutourDemiPension(bool) override {}
  void ModifierOptionsCalculQuinzaines(TypeOptionsCalculQuinzaines) override {}
  void ModifierInfosPoids(uint32_t, uint32_t, uint32_t, uint32_t) override {}
  void ModifierJourneesAIgnorer(TypeJoursSemaine) override {}
  void ModifierRepartitionServicesDP(bool) override {}
  void ModifierRegroupementRencontres(TypeRegroupementRencontre) override {}
  void ModifierMaxContraintesParRessource(uint32_t) override {}
  void ModifierIndispANePasAppliquer(const TypeDiagnostics&) override {}
  void ModifierEtalerCoursSurSemaine_Optim(bool) override {}
  void ModifierAutoriserDepassementSeuils(bool) override {}
  void ModifierAssouplissement_SetActif(TypeGenreAssouplissement, bool) override {}
  void ModifierAssouplissement_SetNbViolations(TypeGenreAssouplissement, uint8_t) override {}
  void ModifierAssouplissement_SetSeuil1(TypeGenreAssouplissement, int8_t) override {}
  void ModifierAssouplissement_SetSeuils(TypeGenreAssouplissement, int8_t, int8_t) override {}
  // Appends instead of overwriting: an empty list then means "never called", which is not the same
  // as "called with false", and a second call would show as a second element.
  void ModifierViolationsActives(bool AVal) override { ViolationsActives.push_back(AVal); }
  void ModifierPrioritesOptimisation(TypeTypeOptim, const TypeListePrioOptim&) override {}
  void ModifierEtalerCoursSurSemaine_Auto(bool, bool) override {}

  std::vector<bool> ViolationsActives;

 protected:
  // Answers for the calculator interface first and leaves any other identifier to the base class;
  // the || stops at the first success, so obj is not looked up twice.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceParametresCalculateur>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// The identity as the file stores it, in Idents. The articles read from it hold article numbers
// instead, hence the translation through Numero in the comparisons.
struct TIdentite {
  TypeGenreRessource Genre;
  uint32_t Ressource;  // an Ident
  // Day indices: the tests use 0 to 6 for a whole week, and repeat the same index for a single
  // day.
  uint8_t PremierJour, DernierJour;
  TypePlageViolation Plage;
  TypeDiagnostic Diagnostic;
  // 0 when the violation names no subject constraint.
  uint32_t ContrainteMatiere;  // an Ident
};

// The bytes of the weeks, quantities and counts of a record: a recognisable pattern.
std::string Motif(size_t ATaille, uint8_t ADepart) {
  std::string octets(ATaille, '\0');
  // The step 7 is odd, so the values repeat only after 256 bytes and a field read a few bytes too
  // early or too late shows up. With a start of 3 the bytes are 3, 10, 17, and at i = 37 the sum
  // 262 wraps to 6.
  for (size_t i = 0; i < ATaille; ++i) octets[i] = static_cast<char>(ADepart + i * 7);
  return octets;
}

// Packed layout: each field starts where the one before ends. The kind takes the single byte 1320,
// so the resource starts at the odd offset 1321, and the constraint at 1329 ends the record at
// 1333.
std::string Violation1333(uint32_t AIdent, const TIdentite& AId) {
  return TRecord(1333)
      .A(0, Cardinal(AIdent))
      .A(4, H("FF 0F 00 00 00 00 80 00"))
      .A(12, Motif(1092, 3))
      .A(1104, Motif(208, 11))
      .A(1312, Cardinal(17))
      .A(1316, Cardinal(4))
      .A(1320, Octet(static_cast<uint8_t>(AId.Genre)))
      .A(1321, Cardinal(AId.Ressource))
      .A(1325, Octet(AId.PremierJour))
      .A(1326, Octet(AId.DernierJour))
      .A(1327, Octet(static_cast<uint8_t>(AId.Plage)))
      .A(1328, Octet(static_cast<uint8_t>(AId.Diagnostic)))
      .A(1329, Cardinal(AId.ContrainteMatiere))
      .Octets;
}

// Aligned layout of the same values. The domain has seven bytes here, not eight, so the quantities
// start at 11 and end at 1103, where one filler byte brings the counts back to 1104. All filler is
// 0xAA and not 0, so a reader that took a gap for data would get a wrong value instead of a
// harmless zero.
std::string Violation1340(uint32_t AIdent, const TIdentite& AId) {
  return TRecord(1340)
      .A(0, Cardinal(AIdent))
      .A(4, H("FF 0F 00 00 00 00 80"))
      .A(11, Motif(1092, 3))
      .A(1103, Octet(0xAA))
      .A(1104, Motif(208, 11))
      .A(1312, Cardinal(17))
      .A(1316, Cardinal(4))
      .A(1320, Octet(static_cast<uint8_t>(AId.Genre)) + H("AA AA AA"))
      .A(1324, Cardinal(AId.Ressource))
      .A(1328, Octet(AId.PremierJour))
      .A(1329, Octet(AId.DernierJour))
      .A(1330, Octet(static_cast<uint8_t>(AId.Plage)) + Octet(0xAA))
      .A(1332, Octet(static_cast<uint8_t>(AId.Diagnostic)) + H("AA AA AA"))
      .A(1336, Cardinal(AId.ContrainteMatiere))
      .Octets;
}

// Sets up one base at a chosen version with the violation table alone, then creates the class,
// teacher and subject constraint that the records refer to. A test builds records from the Idents
// kept here, passes them to Lire, and checks the resulting articles through Article and Numero.
// The version given decides which storage class NetXi returns, so it has to be chosen at
// construction.
struct TViolationsEssai {
  explicit TViolationsEssai(const TypeVersion& AVersion = VersionEcritureZYV())
      : F({&TInstanciateurViolation::Instancier}, AVersion), Fabrique(*F.BaseXi, JeuZYV()) {
    auto* proxies = Creer<TListeProxiesServicesInvocables>();
    // The cast hands over the address of the interface part, which can differ from that of the
    // whole object since the class has several bases.
    proxies->SetProxy(
        IServiceParametresCalculateur::IID,
        NouveauProxy(IServiceParametresCalculateur::IID, static_cast<IServiceParametresCalculateur*>(&Service)));
    // Has to be in place before the first Lire: reading a base of version 15 calls
    // ModifierViolationsActives through these proxies.
    F.NetBase->SetProxiesServicesLocaux(proxies);
    Classe = Ident("TXiClasse");
    Professeur = Ident("TXiProfesseur");
    ContrainteMatiere = Ident("TXiContrainteMatiereClasse");
  }
  // Creates an article and returns its Ident, the value stored in files, not the number that the
  // tables use in memory.
  uint32_t Ident(std::string_view AClasse) {
    const uint32_t numero = Fabrique.Creer(AClasse, true);
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot be
    // used in a function that returns one.
    EXPECT_NE(numero, 0u) << AClasse;
    return Fabrique.Table(AClasse).NumeroEnIdent(numero);
  }
  // The way back from Ident: gives the number an article should hold once its stored reference has
  // been resolved.
  uint32_t Numero(std::string_view AClasse, uint32_t AIdent) { return Fabrique.Table(AClasse).IdentEnNumero(AIdent); }
  TNetXi* NetXi() { return F.NetXi("VIOLATION"); }
  TXiViolation* Violations() { return F.BaseXi->FViolation; }
  // Returns the text of the reported errors; an empty string means that the records were read
  // without any.
  std::string Lire(const std::vector<std::string>& ARecords) {
    // The test:: prefix is needed because this member hides the free function of the same name.
    // The canary setting is taken from the storage class in use, so the datum is framed the way
    // that version expects.
    return test::Lire(NetXi(), Donnee(50, ARecords, NetXi()->InfosArticle().GestionCanaryArticle));
  }
  // Searches by Ident, since the number given to an article on reading is not known to the test. A
  // missing Ident fails the test but still returns a default article, so the checks that follow
  // run on empty values.
  TypeViolation Article(uint32_t AIdent) {
    for (uint32_t n : Violations()->NumerosArticles())
      if (Violations()->Get(n).Ident == AIdent) return Violations()->Get(n);
    ADD_FAILURE() << "no violation of ident " << AIdent;
    return {};
  }

  // Declared before F, so it is destroyed after it: the base holds a proxy to this object's
  // address.
  TServiceCalculateurEssai Service;
  // Has to stay above Fabrique, which is initialised from F.BaseXi; members are built in the order
  // of their declaration.
  TStockageZYV F;
  TFabriqueArticles Fabrique;
  uint32_t Classe = 0, Professeur = 0, ContrainteMatiere = 0;
};

TEST(StockageViolation, TheCurrentRecordIsReadAndWrittenBackByteForByte) {
  TViolationsEssai e;
  const std::vector<std::string> records{
      Violation1333(1, {TypeGenreRessource::Classe, e.Classe, 0, 4, TypePlageViolation::pvJournee,
                        TypeDiagnostic::DiagOrdreHebdo, e.ContrainteMatiere}),
      Violation1333(2, {TypeGenreRessource::Professeur, e.Professeur, 1, 1, TypePlageViolation::pvMatin,
                        TypeDiagnostic::DiagRecreation, 0}),
  };
  // The two records differ in kind of resource, days, time slot and diagnostic, and only the first
  // has a constraint, so a zero reference is covered as well.
  const std::string octets = Donnee(50, records, true);
  ASSERT_EQ(test::Lire(e.NetXi(), octets), "");
  const TypeViolation v = e.Article(1);
  EXPECT_EQ(v.FIdentite.FGenreRessource, TypeGenreRessource::Classe);
  // The record holds the Ident of the class; the article must hold its number.
  EXPECT_EQ(v.FIdentite.FNumeroRessource, e.Numero("TXiClasse", e.Classe));
  EXPECT_EQ(v.FIdentite.FNumeroContrainteMatiere, e.Numero("TXiContrainteMatiereClasse", e.ContrainteMatiere));
  EXPECT_EQ(v.FIdentite.FDernierJour, 4);
  EXPECT_EQ(v.FIdentite.FPlage, TypePlageViolation::pvJournee);
  EXPECT_EQ(v.FDebutDP, 17u);
  EXPECT_EQ(v.FDureeDP, 4u);
  EXPECT_EQ(Hex(&v.FDomaineViole, 8), "FF 0F 00 00 00 00 80 00");
  // One comparison over 1092 bytes from this field on, the whole run between offsets 12 and 1104
  // of the record. It also requires that the run lie in memory in the stored order and without
  // gaps.
  EXPECT_EQ(Hex(&v.FQuantiteHebdo, 1092), Hex(Motif(1092, 3)));
  EXPECT_EQ(Hex(&v.FNbComplicesHebdo, 208), Hex(Motif(208, 11)));
  EXPECT_EQ(e.Article(2).FIdentite.FNumeroRessource, e.Numero("TXiProfesseur", e.Professeur));
  // Compares the complete datum, framing included, so the order of the records and the translation
  // of numbers back into Idents are checked too.
  EXPECT_EQ(Hex(EcrireDonnee(*e.NetXi(), FormatterZYV())), Hex(octets));
}

// The subject constraint is kept only for the subject diagnostics on a class or a class part; any
// other stored Ident is dropped on reading and written as 0.
TEST(StockageViolation, TheSubjectConstraintOnlyForSubjectDiagnosticsOfClasses) {
  struct Cas {
    const char* Description;
    TypeGenreRessource Genre;
    TypeDiagnostic Diagnostic;
    bool Contrainte;
  };
  // The recess case differs from the first one only by its diagnostic, and the teacher case only
  // by its kind of resource, so each of the two conditions is tested alone.
  const std::vector<Cas> cas{
      {"weekly order on a class", TypeGenreRessource::Classe, TypeDiagnostic::DiagOrdreHebdo, true},
      {"succession on a class", TypeGenreRessource::Classe, TypeDiagnostic::DiagSuccessionMatiere, true},
      {"incompatible subjects over two days", TypeGenreRessource::Classe,
       TypeDiagnostic::DiagMatieresIncompatiblesDeuxJours, true},
      {"first subject maximum", TypeGenreRessource::Classe, TypeDiagnostic::DiagMaximumHoraireMatiereJourneeAB, true},
      {"last subject maximum", TypeGenreRessource::Classe, TypeDiagnostic::DiagMaximumHoraireMatiereMatinOuSoirQ, true},
      {"imposed half-day sequence", TypeGenreRessource::Classe, TypeDiagnostic::DiagEnchainementImposeDemiJournee,
       true},
      {"recess on a class", TypeGenreRessource::Classe, TypeDiagnostic::DiagRecreation, false},
      {"weekly order on a teacher", TypeGenreRessource::Professeur, TypeDiagnostic::DiagOrdreHebdo, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Description);
    // A new base for each case, so that article 1 and the Idents belong to that case alone.
    TViolationsEssai e;
    // The Ident has to come from the table that matches the kind, or the resource itself would be
    // reported and hide what is tested here.
    const uint32_t ressource = c.Genre == TypeGenreRessource::Classe ? e.Classe : e.Professeur;
    // A valid constraint is stored in every case, including those that must lose it. The empty
    // error text shows that dropping it is not reported.
    ASSERT_EQ(e.Lire({Violation1333(
                  1, {c.Genre, ressource, 0, 6, TypePlageViolation::pvSemaine, c.Diagnostic, e.ContrainteMatiere})}),
              "");
    EXPECT_EQ(e.Article(1).FIdentite.FNumeroContrainteMatiere != 0, c.Contrainte);
    const std::string ecrit = EcrireDonnee(*e.NetXi(), FormatterZYV());
    // Skips the 8 bytes ahead of the first record and its 4-byte canary, then reads the constraint
    // at 1329, that is at offset 1341 of the datum.
    EXPECT_EQ(LirePetitBoutiste<uint32_t>(ecrit.data() + 8 + 4 + 1329), c.Contrainte ? e.ContrainteMatiere : 0u);
  }
  // A subject constraint the base does not have is reported for a class.
  TViolationsEssai e;
  // The stored Ident is 0. A recess violation may have that value, but weekly order on a class
  // requires a constraint, so here it is an error.
  EXPECT_NE(e.Lire({Violation1333(1, {TypeGenreRessource::Classe, e.Classe, 0, 6, TypePlageViolation::pvSemaine,
                                      TypeDiagnostic::DiagOrdreHebdo, 0})}),
            "");
}

TEST(StockageViolation, AGroupKeepsItsStoredValueAndIsReported) {
  TViolationsEssai e;
  // The resource 5 belongs to no article created here. A group with resource 0 is accepted in the
  // tests of older versions below, so it is the non-zero value that is reported.
  const std::string erreur = e.Lire({Violation1333(
      1, {TypeGenreRessource::Groupe, 5, 0, 6, TypePlageViolation::pvSemaine, TypeDiagnostic::DiagAucun, 0})});
  EXPECT_NE(erreur.find(MsgRessourceInvalideIdentiteViolation), std::string::npos) << erreur;
  // The article is created in spite of the error, with the stored 5 taken over as it is and not
  // translated into a number.
  EXPECT_EQ(e.Article(1).FIdentite.FNumeroRessource, 5u);
  EXPECT_THROW(EcrireDonnee(*e.NetXi(), FormatterZYV()), std::exception) << "reported on writing too";
}

TEST(StockageViolation, TheOlderAlignedLayoutBefore14099WithoutCorrection) {
  TViolationsEssai e(VersionZYV(14, 0, 98, 0));
  EXPECT_EQ(e.NetXi()->ClassName(), "TNetViolationZYVAvant1500");
  // The second record is the empty group violation that bases of version 15 remove; it is read
  // here to show that version 14 leaves it alone.
  ASSERT_EQ(e.Lire({Violation1340(1, {TypeGenreRessource::Classe, e.Classe, 2, 3, TypePlageViolation::pvSoir,
                                      TypeDiagnostic::DiagOrdreHebdo, e.ContrainteMatiere}),
                    Violation1340(2, {TypeGenreRessource::Groupe, 0, 0, 6, TypePlageViolation::pvInvalide,
                                      TypeDiagnostic::DiagAucun, 0})}),
            "");
  const TypeViolation v = e.Article(1);
  // The record gave only seven bytes, up to 80; the eighth must come out as 00 and not as the
  // first byte of the quantities, which is 03.
  EXPECT_EQ(Hex(&v.FDomaineViole, 8), "FF 0F 00 00 00 00 80 00");
  EXPECT_EQ(Hex(&v.FQuantiteHebdo, 1092), Hex(Motif(1092, 3)));
  EXPECT_EQ(Hex(&v.FNbComplicesHebdo, 208), Hex(Motif(208, 11)));
  EXPECT_EQ(v.FDebutDP, 17u);
  EXPECT_EQ(v.FIdentite.FNumeroRessource, e.Numero("TXiClasse", e.Classe));
  EXPECT_EQ(v.FIdentite.FPremierJour, 2);
  EXPECT_EQ(v.FIdentite.FDernierJour, 3);
  EXPECT_EQ(v.FIdentite.FPlage, TypePlageViolation::pvSoir);
  EXPECT_EQ(v.FIdentite.FNumeroContrainteMatiere, e.Numero("TXiContrainteMatiereClasse", e.ContrainteMatiere));
  EXPECT_EQ(e.Violations()->NombreArticles(), 2u) << "no correction: the empty group violation stays";
  // Reading this version does not touch the switch at all, neither to true nor to false.
  EXPECT_TRUE(e.Service.ViolationsActives.empty());
  // Written again in the current layout.
  e.F.PasserALaVersionEcrite();
  // The table is fetched again after the change of version. The slice skips the 8 leading bytes
  // and takes the canary and the first record, whose resource has moved from offset 1324 to 1321
  // and whose constraint has moved from 1336 to 1329.
  EXPECT_EQ(EcrireDonnee(*e.F.NetXi("VIOLATION"), FormatterZYV()).substr(8, 4 + 1333),
            "ArTi" + Violation1333(1, {TypeGenreRessource::Classe, e.Classe, 2, 3, TypePlageViolation::pvSoir,
                                       TypeDiagnostic::DiagOrdreHebdo, e.ContrainteMatiere}));
}

TEST(StockageViolation, Bases15SwitchViolationsOnWhenAnyAndDropTheEmptyGroupViolation) {
  // The resource stays 0 until a fixture exists, because the Ident of the class is only known once
  // its article has been created.
  const TIdentite classe{TypeGenreRessource::Classe,     0, 1, 1, TypePlageViolation::pvMatin,
                         TypeDiagnostic::DiagRecreation, 0};
  // Refers to no article, so the same constant serves in every block.
  const TIdentite groupeVide{TypeGenreRessource::Groupe, 0, 0, 6, TypePlageViolation::pvInvalide,
                             TypeDiagnostic::DiagAucun,  0};
  {
    // A version inside the corrected range: both effects are expected, the switch and the removal.
    TViolationsEssai e(VersionZYV(15, 0, 3, 0));
    EXPECT_EQ(e.NetXi()->ClassName(), "TNetViolationAvant1600");
    TIdentite c = classe;
    c.Ressource = e.Classe;
    ASSERT_EQ(e.Lire({Violation1333(1, c), Violation1333(2, groupeVide)}), "");
    // Comparing the whole list also checks that the service was called exactly once.
    EXPECT_EQ(e.Service.ViolationsActives, std::vector<bool>{true});
    // Two records went in; only the class violation is left.
    ASSERT_EQ(e.Violations()->NombreArticles(), 1u);
    // 0 means that no article has this identity.
    EXPECT_EQ(e.Violations()->NumeroArticleDIdentite(IdentiteViolationGroupeVide()), 0u);
    EXPECT_EQ(e.Article(1).FIdentite.FGenreRessource, TypeGenreRessource::Classe);
  }
  {
    TViolationsEssai e(VersionZYV(15, 0, 98, 9));
    ASSERT_EQ(e.Lire({}), "");
    EXPECT_EQ(e.Service.ViolationsActives, std::vector<bool>{false});
  }
  {
    // The first version read without the correction: the same empty group violation now stays and
    // the switch is not called.
    TViolationsEssai e(VersionZYV(15, 0, 99, 0));
    EXPECT_EQ(e.NetXi()->ClassName(), "TNetViolation1600");
    ASSERT_EQ(e.Lire({Violation1333(2, groupeVide)}), "");
    EXPECT_TRUE(e.Service.ViolationsActives.empty());
    EXPECT_EQ(e.Violations()->NombreArticles(), 1u);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
