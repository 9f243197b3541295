// The course-resource relations, the precisions, the course relations, the violation and substitute
// relations, the MEF and the eight teacher relations: records built by hand from their layouts read and
// written back byte for byte, the layout each version reads, and each table's own conversions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/support/textes_erreurs.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_pole_disciplinaire.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_saisie_precision.h"
#include "model/timetable/table_zyv_violation.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/timetable/net_table_zyv_cours.h"
#include "storage/timetable/net_table_zyv_mef.h"
#include "storage/timetable/net_table_zyv_relation_cours_ressource.h"
#include "storage/timetable/net_table_zyv_relations_cours.h"
#include "storage/timetable/net_table_zyv_relations_professeur.h"
#include "storage/timetable/net_table_zyv_saisie_precision.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Each test builds a storage base for one file version, creates the articles that its records will
// refer to, and sets fields at fixed offsets in a raw record. The record is wrapped as a datum and
// read through the table's storage class. The checks then look at the model article, where the
// Idents of the record have become article numbers, at the error text returned, or at the bytes
// written back. References resolve against tables already filled, so a test creates or reads the
// articles referred to before the records that name them.
std::string Octet(uint8_t AValeur) { return std::string(1, static_cast<char>(AValeur)); }
// The result is built from the address and size of the caller's string, so callers pass a named
// record that stays alive through the whole call, not a temporary kept for later.
TOctetsNetArticle Net(const std::string& AOctets) {
  return {reinterpret_cast<const uint8_t*>(AOctets.data()), AOctets.size()};
}

// Every instantiator of these tables, in the order of the product base.
const std::vector<TNetBaseTables::TInstanciation>& Instanciations() {
  // Static, so the list is built on the first call and the reference returned stays valid for each
  // base built from it afterwards.
  static const std::vector<TNetBaseTables::TInstanciation> instanciations = {
      &TInstanciateurRelationProfMatiere::Instancier,
      &TInstanciateurRelationClasseMatiere::Instancier,
      &TInstanciateurRelationProfAHE::Instancier,
      &TInstanciateurMEF::Instancier,
      &TInstanciateurRelationClassePrevMef::Instancier,
      &TInstanciateurRelationClasseMEF::Instancier,
      &TInstanciateurCours::Instancier,
      &TInstanciateurRelationCoursEtiquette::Instancier,
      &TInstanciateurRelationCours::Instancier,
      &TInstanciateurRelationCoursSubstitut::Instancier,
      &TInstanciateurRelationCoursRessource::Instancier,
      &TInstanciateurRelationClasseSessionRencontre::Instancier,
      &TInstanciateurRelationProfsIncompatibles::Instancier,
      &TInstanciateurRelationProfNiveau::Instancier,
      &TInstanciateurRelationRemplacantMatiere::Instancier,
      &TInstanciateurRelationCoursServiceGEP::Instancier,
      &TInstanciateurProfesseurPrevisionnel::Instancier,
      &TInstanciateurRelationProfesseurPrevisionnel::Instancier,
      &TInstanciateurRelationViolationCours::Instancier,
      &TInstanciateurRelationProfPoleDisciplinaire::Instancier,
      &TInstanciateurRelationProfesseurProfesseurGEP::Instancier,
      &TInstanciateurSaisiePrecision::Instancier,
      &TInstanciateurRelationAbsenceProf::Instancier,
  };
  return instanciations;
}

// The base of every table here, with articles to refer to made by the record maker.
struct TRelationsEssai {
  explicit TRelationsEssai(const TypeVersion& AVersion = VersionEcritureZYV())
      : F(Instanciations(), AVersion), Fabrique(*F.BaseXi, JeuZYV()) {}
  // The Ident of a new article of that table.
  uint32_t Ident(std::string_view AClasse) {
    const uint32_t numero = Fabrique.Creer(AClasse, true);
    // EXPECT and not ASSERT: a fatal gtest assertion returns without a value, which does not
    // compile in a function that returns the Ident.
    EXPECT_NE(numero, 0u) << AClasse;
    return Fabrique.Table(AClasse).NumeroEnIdent(numero);
  }
  // Reads a whole datum into the named table and returns the error text, empty when nothing was
  // reported. ACompteur goes ahead of the records; most tests give it the Ident of their record.
  // The GestionCanaryArticle setting is asked of the table itself, so one helper serves tables
  // that differ on it.
  std::string Lire(const std::string& ANom, uint32_t ACompteur, const std::vector<std::string>& ARecords) {
    TNetXi* netXi = F.NetXi(ANom);
    return test::Lire(netXi, Donnee(ACompteur, ARecords, netXi->InfosArticle().GestionCanaryArticle));
  }
  template <class T>
  T Article(TXiClientServeur<T>* ATable, uint32_t AIdent) {
    // Searches by Ident because the number given to an article by a read is not known to the test.
    // A missing Ident records a failure and returns a value-initialised article, so the test goes
    // on to its other checks instead of reading an article that is not there.
    for (uint32_t n : ATable->NumerosArticles())
      if (ATable->Get(n).Ident == AIdent) return ATable->Get(n);
    ADD_FAILURE() << "no article of ident " << AIdent;
    return {};
  }

  // F must stay declared before Fabrique: members are initialised in the order of their
  // declaration, and the initialiser of Fabrique dereferences F.BaseXi.
  TStockageZYV F;
  TFabriqueArticles Fabrique;
};

TEST(StockageRelationsZYV, ChaqueVersionLitSaDisposition) {
  struct Cas {
    const char* nom;
    TypeVersion version;
    const char* classe;
  };
  const Cas cas[] = {
      {"RELATIONCOURSRESSOURCE", VersionZYV(14, 0, 98, 5), "TNetRelationCoursRessourceZYVAvant1500"},
      {"RELATIONCOURSRESSOURCE", VersionZYV(14, 0, 99, 0), "TNetRelationCoursRessourceZYVAvant16_0_3"},
      {"RELATIONCOURSRESSOURCE", VersionZYV(16, 0, 2, 9), "TNetRelationCoursRessourceZYVAvant16_0_3"},
      {"RELATIONCOURSRESSOURCE", VersionZYV(16, 0, 3, 0), "TNetRelationCoursRessource"},
      {"SAISIEPRECISION", VersionZYV(14, 0, 98, 5), "TNetSaisiePrecisionZYVAvant1500"},
      {"SAISIEPRECISION", VersionZYV(14, 0, 99, 0), "TNetSaisiePrecision"},
      {"SAISIEPRECISION", VersionZYV(16, 0, 2, 9), "TNetSaisiePrecision"},
      {"RELATIONPROFMATIERE", VersionZYV(14, 0, 98, 0), "TNetRelationProfMatiereZYVAvant1500"},
      {"RELATIONPROFMATIERE", VersionZYV(14, 0, 99, 0), "TNetRelationProfMatiere"},
      {"RELATIONPROFSINCOMPATIBLES", VersionZYV(14, 0, 98, 0), "TNetRelationProfsIncompatiblesZYVAvant1500"},
      {"RELATIONPROFSINCOMPATIBLES", VersionZYV(14, 0, 99, 0), "TNetRelationProfsIncompatibles"},
      {"RELATIONCOURS", VersionZYV(14, 0, 98, 0), "TNetRelationCoursZYVAvant1500"},
      {"RELATIONCOURS", VersionZYV(14, 0, 99, 0), "TNetRelationCours"},
      {"RELATIONVIOLATIONCOURS", VersionZYV(14, 0, 98, 0), "TNetRelationViolationCoursZYVAvant1500"},
      {"MEF", VersionZYV(14, 0, 98, 0), "TNetMEFZYVAvant1500"},
      {"MEF", VersionZYV(14, 0, 99, 0), "TNetMEF"},
      {"PROFESSEURPREVISIONNEL", VersionZYV(15, 9, 0, 0), "TNetProfesseurPrevisionnelZYVAvant1600"},
      {"PROFESSEURPREVISIONNEL", VersionZYV(16, 0, 0, 0), "TNetProfesseurPrevisionnel"},
      {"RELATIONPROFESSEURPREVISIONNEL", VersionZYV(12, 0, 0, 0), "TNetRelationProfesseurPrevisionnel"},
      {"RELATIONABSENCEPROF", VersionZYV(12, 0, 0, 0), "TNetRelationAbsenceProf"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.nom) + " " + c.classe);
    // A new base for each row, because the version is fixed when the base is built and the classes
    // follow from it.
    TStockageZYV f(Instanciations(), c.version);
    ASSERT_NE(f.NetXi(c.nom), nullptr);
    EXPECT_EQ(f.NetXi(c.nom)->ClassName(), c.classe);
  }
  // After the read of an older file the base instantiates its tables again with the current classes.
  TStockageZYV f(Instanciations(), VersionZYV(16, 0, 2, 9));
  f.PasserALaVersionEcrite();
  EXPECT_EQ(f.NetXi("RELATIONCOURSRESSOURCE")->ClassName(), "TNetRelationCoursRessource");
}

// --- records of the current layouts read and written back byte for byte -------------------------------

struct TFixture {
  const char* nom;
  std::function<std::string(TRelationsEssai&)> record;
  std::function<void(TRelationsEssai&)> verifier;
};

// One base serves all the rows, so the rows are read in order into the same model and a later one
// may refer to an article read by an earlier one. Each row must read without error and come back
// with identical bytes, which shows that no field is lost or moved.
TEST(StockageRelationsZYV, LesRecordsCourantsSontRecritsOctetPourOctetEtRelusEgaux) {
  TRelationsEssai e;
  const uint32_t prof = e.Ident("TXiProfesseur");
  const uint32_t prof2 = e.Ident("TXiProfesseur");
  const uint32_t matiere = e.Ident("TXiMatiere");
  const uint32_t alternance = e.Ident("TXiAlternance");
  const uint32_t ponderation = e.Ident("TXiPonderation");
  const uint32_t pere = e.Ident("TXiCours");
  const uint32_t fils = e.Ident("TXiCours");
  // Eight bytes, low byte first: 0x00100000000FFFFE, that is bits 1 to 19 and bit 52. A set with
  // bits in both the low and the high bytes shows a swapped or truncated copy.
  const std::string domaine = H("FE FF 0F 00 00 00 10 00");
  const TFixture fixtures[] = {
      {"RELATIONCOURSRESSOURCE",
       [&](TRelationsEssai&) {
         // The group name at 13 is UTF-16 in 34 bytes, 16 characters and a terminator, which leads
         // to the week set at 47. The genre at 12 and the four bytes at 59 are not set here, and
         // the verifier expects a weighting number of 0 without any error.
         return TRecord(72)
             .A(0, Entier(5))
             .A(4, Entier(fils))
             .A(8, Entier(prof))
             .A(13, Large(u"Gr é1"))
             .A(47, domaine)
             .A(55, Entier(alternance))
             .A(63, Entier(matiere))
             .A(67, Octet(1))
             .A(68, Entier(prof2))
             .Octets;
       },
       [&](TRelationsEssai& E) {
         const auto r = E.Article(E.F.BaseXi->FRelationCoursRessource, 5);
         EXPECT_EQ(static_cast<std::string>(r.NomGroupe), "Gr é1");
         EXPECT_EQ(r.NumeroPonderation, 0u);
         // The record holds the Ident of prof2 at 68; a number other than 0 shows that the
         // reference was resolved, whatever number the article received.
         EXPECT_NE(r.NumeroProfesseurProprietaire, 0u);
       }},
      {"SAISIEPRECISION",
       [&](TRelationsEssai&) {
         // The name of 255 characters fills its slot to the end: 41 + 255 * 2 = 551, and two bytes
         // of terminator give 553. The reference at 4 is Ident 5, the article read by the
         // RELATIONCOURSRESSOURCE row, so that row must stay ahead of this one.
         return TRecord(553)
             .A(0, Entier(8))
             .A(4, Entier(5))
             .A(8, Entier(-1))
             .A(12, Octet(3))
             .A(17, Entier(2))
             .A(21, Entier(matiere))
             .A(25, Entier(alternance))
             .A(29, Entier(ponderation))
             .A(33, domaine)
             .A(41, Large(std::u16string(255, u'z')))
             .Octets;
       },
       [&](TRelationsEssai& E) {
         const auto p = E.Article(E.F.BaseXi->FSaisiePrecision, 8);
         EXPECT_EQ(p.IndiceGroupePrecision, -1);
         EXPECT_EQ(static_cast<std::string>(p.NomGroupePrecise), std::string(255, 'z'));
       }},
      {"RELATIONCOURS",
       [&](TRelationsEssai&) { return TRecord(12).A(0, Entier(3)).A(4, Entier(pere)).A(8, Entier(fils)).Octets; },
       nullptr},
      {"RELATIONVIOLATIONCOURS",
       [&](TRelationsEssai& E) {
         // The last 21 bytes run from 32 to the end of the record, 32 + 21 = 53, and all differ,
         // so a byte moved, dropped or doubled in the round trip changes the result.
         return TRecord(53)
             .A(0, Entier(4))
             .A(4, Entier(fils))
             .A(8, Entier(E.Ident("TXiViolation")))
             .A(12, domaine)
             .A(20, Entier(pere))
             .A(24, H("00 00 00 00 00 00 00 00"))
             .A(32, H("01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15"))
             .Octets;
       },
       nullptr},
      {"MEF",
       [&](TRelationsEssai&) {
         // Each text slot is UTF-16 with room for a terminator: 11 characters take 24 bytes from 4
         // to 28, then slots of 6, 5, 6 and 44 characters lead to 42, 54, 68 and 158, where the
         // two headcounts start.
         return TRecord(167)
             .A(0, Entier(6))
             .A(4, Large(u"12345678901"))
             .A(28, Large(u"CODE6"))
             .A(42, Large(u"C2"))
             .A(54, Large(u"Lib"))
             .A(68, Large(u"Formation de seconde générale"))
             .A(158, Entier(30))
             .A(162, Entier(120))
             .A(166, Octet(1))
             .Octets;
       },
       nullptr},
      {"RELATIONPROFMATIERE",
       [&](TRelationsEssai&) {
         return TRecord(14).A(0, Entier(2)).A(4, Entier(prof)).A(8, Entier(matiere)).A(12, H("01 01")).Octets;
       },
       nullptr},
      {"RELATIONPROFNIVEAU",
       [&](TRelationsEssai& E) {
         return TRecord(21)
             .A(0, Entier(2))
             .A(4, Entier(prof))
             .A(8, Entier(E.Ident("TXiNiveau")))
             .A(12, Entier(3))
             .A(16, Entier(4))
             .A(20, Octet(1))
             .Octets;
       },
       nullptr},
      {"RELATIONPROFAHE",
       [&](TRelationsEssai& E) {
         return TRecord(20)
             .A(0, Entier(2))
             .A(4, Entier(E.Ident("TXiAHE")))
             .A(8, Entier(prof))
             .A(12, Double(1.5))
             .Octets;
       },
       [&](TRelationsEssai& E) { EXPECT_EQ(E.Article(E.F.BaseXi->FRelationProfAHE, 2).DureeAHE.FValeur, 1.5); }},
      {"RELATIONPROFPOLEDISCIPLINAIRE",
       [&](TRelationsEssai& E) {
         return TRecord(12).A(0, Entier(2)).A(4, Entier(prof)).A(8, Entier(E.Ident("TXiPoleDisciplinaire"))).Octets;
       },
       nullptr},
      {"RELATIONPROFSINCOMPATIBLES",
       [&](TRelationsEssai&) { return TRecord(12).A(0, Entier(2)).A(4, Entier(prof)).A(8, Entier(prof2)).Octets; },
       nullptr},
      {"RELATIONREMPLACANTMATIERE",
       [&](TRelationsEssai&) { return TRecord(12).A(0, Entier(2)).A(4, Entier(prof2)).A(8, Entier(matiere)).Octets; },
       nullptr},
      {"RELATIONPROFESSEURPROFESSEURGEP",
       [&](TRelationsEssai& E) {
         // Ten digits and a terminator take 22 bytes, 12 + 22 = 34, so this number fills its slot
         // exactly.
         return TRecord(34)
             .A(0, Entier(2))
             .A(4, Entier(prof))
             .A(8, Entier(E.Ident("TXiProfesseurGEP")))
             .A(12, Large(u"0123456789"))
             .Octets;
       },
       nullptr},
      {"RELATIONPROFESSEURPREVISIONNEL",
       [&](TRelationsEssai& E) {
         // Two separate articles, so that exchanging the two references would change the bytes
         // written back.
         return TRecord(12)
             .A(0, Entier(2))
             .A(4, Entier(E.Ident("TXiProfesseurPrevisionnel")))
             .A(8, Entier(E.Ident("TXiProfesseurPrevisionnel")))
             .Octets;
       },
       nullptr},
  };
  for (const TFixture& fx : fixtures) {
    SCOPED_TRACE(fx.nom);
    TNetXi* netXi = e.F.NetXi(fx.nom);
    ASSERT_NE(netXi, nullptr);
    // Built before the read because the function may create the articles that the record names;
    // read the other way round, their Idents would not exist yet.
    const std::string record = fx.record(e);
    // Checks the record against the size declared by the storage class, so a wrong length or a
    // changed layout stops here with a clear cause and not later as a puzzling difference in
    // bytes.
    ASSERT_EQ(record.size(), static_cast<size_t>(netXi->TailleNetArticle()));
    // The Ident is in the first four bytes of each record, and it also serves as the counter of
    // the datum: 5 for the first row. The counter must match on writing, since the whole datum is
    // compared below.
    const uint32_t ident = LirePetitBoutiste<uint32_t>(record.data());
    const std::string octets = Donnee(ident, {record});
    ASSERT_EQ(test::Lire(netXi, octets), "");
    // Exactly one article: the table was empty before its row, and the record was neither dropped
    // nor doubled.
    EXPECT_EQ(netXi->XiObj()->NombreArticles(), 1u);
    if (fx.verifier) fx.verifier(e);
    // Saved: the bytes built by hand; saved again: the same; read again: the same articles, and a datum
    // cut at any byte refused.
    EXPECT_EQ(Hex(EcrireDonnee(*netXi, FormatterZYV())), Hex(octets));
    EXPECT_EQ(EcrireDonnee(*netXi, FormatterZYV()), octets);
  }
  VerifierStockage(*e.F.BaseXi->FRelationCoursRessource, *e.F.NetXi("RELATIONCOURSRESSOURCE"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FSaisiePrecision, *e.F.NetXi("SAISIEPRECISION"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FRelationViolationCours, *e.F.NetXi("RELATIONVIOLATIONCOURS"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FMEF, *e.F.NetXi("MEF"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FRelationProfAHE, *e.F.NetXi("RELATIONPROFAHE"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FRelationProfesseurProfesseurGEP, *e.F.NetXi("RELATIONPROFESSEURPROFESSEURGEP"),
                   FormatterZYV());
  // A datum cut short stops the read; the tables read before keep their articles.
  const uint32_t avant = e.F.BaseXi->FRelationCoursRessource->NombreArticles();
  // No field of this record is set, so its references name no article. The helper returns that as
  // text, whereas the truncated datum below is expected to raise an exception.
  EXPECT_NE(e.Lire("RELATIONPROFNIVEAU", 9, {TRecord(21).Octets}).size(), 0u);
  EXPECT_THROW(
      LireDonnee(*e.F.NetXi("RELATIONPROFNIVEAU"), Donnee(2, {TRecord(21).Octets}).substr(0, 20), FormatterZYV()),
      EExceptionLectureFichier);
  EXPECT_EQ(e.F.BaseXi->FRelationCoursRessource->NombreArticles(), avant);
}

// --- the course-resource relations and the precisions ---------------------------------------------------

struct TRessourcesEssai : TRelationsEssai {
  using TRelationsEssai::TRelationsEssai;
  // A current record: course, resource of that genre, alternation, subject, owner.
  std::string Relation(uint32_t AIdent, uint8_t AGenre, uint32_t ARessource, uint32_t AProprietaire) {
    // Always the current layout of 72 bytes, whatever version the base reads. The group name, the
    // week set, the four bytes at 59 and the flag at 67 are left unset. An older layout that
    // shares these offsets is obtained by cutting the end off.
    return TRecord(72)
        .A(0, Entier(AIdent))
        .A(4, Entier(Cours))
        .A(8, Entier(ARessource))
        .A(12, Octet(AGenre))
        .A(55, Entier(Alternance))
        .A(63, Entier(Matiere))
        .A(68, Entier(AProprietaire))
        .Octets;
  }
  // These initialisers run after the base class constructor, so F and Fabrique are ready when
  // Ident creates the articles. A constructor inherited from TRelationsEssai runs them too.
  uint32_t Cours = Ident("TXiCours");
  uint32_t Alternance = Ident("TXiAlternance");
  uint32_t Matiere = Ident("TXiMatiere");
  uint32_t Professeur = Ident("TXiProfesseur");
};

TEST(StockageRelationCoursRessource, UnGenreInvalideEstSignaleEtLeResteConverti) {
  TRessourcesEssai e;
  // Genre 7 is the invalid value, while the resource is an existing teacher. The resource number 0
  // found below therefore comes from the genre and not from an unknown Ident.
  const std::string erreur = e.Lire("RELATIONCOURSRESSOURCE", 1, {e.Relation(1, 7, e.Professeur, 0)});
  EXPECT_NE(erreur.find(MsgRelationCoursRessourceGenreInvalide), std::string::npos) << erreur;
  const auto r = e.Article(e.F.BaseXi->FRelationCoursRessource, 1);
  EXPECT_EQ(r.NumeroRessource, 0u);
  // The references that follow the resource in the record are still converted: one bad field is
  // reported without giving up the article.
  EXPECT_NE(r.NumeroCours, 0u);
  EXPECT_NE(r.NumeroAlternance, 0u);
  EXPECT_NE(r.NumeroMatiere, 0u);
  // The genre is the only error.
  EXPECT_EQ(erreur.find("Article inexistant"), std::string::npos) << erreur;
}

TEST(StockageRelationCoursRessource, UnProprietaireInconnuSeLitZeroSansErreurEtSEcritZero) {
  TRessourcesEssai e;
  ASSERT_EQ(e.Lire("RELATIONCOURSRESSOURCE", 1, {e.Relation(1, 0, e.Professeur, 987654)}), "");
  EXPECT_EQ(e.Article(e.F.BaseXi->FRelationCoursRessource, 1).NumeroProfesseurProprietaire, 0u);
  // The unknown Ident does not survive a read and a save: the owner became 0 in the model, so the
  // record expected here is the same one with 0 at offset 68.
  EXPECT_EQ(EcrireDonnee(*e.F.NetXi("RELATIONCOURSRESSOURCE"), FormatterZYV()),
            Donnee(1, {e.Relation(1, 0, e.Professeur, 0)}));
  // An unknown resource is reported.
  EXPECT_NE(e.Lire("RELATIONCOURSRESSOURCE", 2, {e.Relation(2, 0, 987654, 0)}), "");
}

TEST(StockageRelationCoursRessource, LesAnciennesDispositions) {
  // Before 16.0.3: 68 bytes, no owner.
  {
    TRessourcesEssai e(VersionZYV(16, 0, 2, 9));
    // The owner is the last field, at 68 to 71, so keeping the first 68 bytes removes it and
    // nothing else. The model must then show no owner.
    ASSERT_EQ(e.Lire("RELATIONCOURSRESSOURCE", 1, {e.Relation(1, 0, e.Professeur, 0).substr(0, 68)}), "");
    EXPECT_EQ(e.Article(e.F.BaseXi->FRelationCoursRessource, 1).NumeroProfesseurProprietaire, 0u);
  }
  // Before the 15 format: an ANSI group name in a 17-byte slot, a bare week set.
  struct Cas {
    std::string nom;
    std::string attendu;
  };
  // The slot holds a length byte and 16 characters, from 13 to 30. The rows cover a full slot, a
  // length byte of 0x14 = 20 that must be limited to 16 so the read does not run into the week
  // set, an empty name, and accented ANSI letters converted to UTF-8.
  const Cas cas[] = {
      {Ansi("ABCDEFGHIJKLMNOP"), "ABCDEFGHIJKLMNOP"},
      {std::string(1, '\x14') + "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},  // length 20: the slot's 16
      {Ansi(""), ""},
      {Ansi("\xE9l\xE8ve"), "élève"},
  };
  for (const Cas& c : cas) {
    TRessourcesEssai e(VersionZYV(14, 0, 98, 5));
    const std::string record = TRecord(56)
                                   .A(0, Entier(1))
                                   .A(4, Entier(e.Cours))
                                   .A(8, Entier(e.Professeur))
                                   .A(13, c.nom)
                                   .A(30, H("02 00 00 00 00 00 81"))
                                   .A(40, Entier(e.Alternance))
                                   .A(48, Entier(e.Matiere))
                                   .A(52, Octet(1))
                                   .Octets;
    ASSERT_EQ(e.Lire("RELATIONCOURSRESSOURCE", 1, {record}), "");
    const auto r = e.Article(e.F.BaseXi->FRelationCoursRessource, 1);
    EXPECT_EQ(static_cast<std::string>(r.NomGroupe), c.attendu);
    // Only seven bytes are stored, low byte first: 02 gives bit 1, and 81 in the seventh byte
    // gives bits 48 and 55. The eighth byte of the value must be 0, not the byte that follows in
    // the record.
    EXPECT_EQ(r.DomaineRelation.Valeur(), 0x0081000000000002ull);
    EXPECT_TRUE(r.RessourceObligatoire);
    EXPECT_EQ(r.NumeroProfesseurProprietaire, 0u);
  }
}

TEST(StockageSaisiePrecision, UneReferenceNonResolueEstSignaleeALEcritureSansChangerLesOctets) {
  TRessourcesEssai e;
  ASSERT_EQ(e.Lire("RELATIONCOURSRESSOURCE", 1, {e.Relation(1, 0, e.Professeur, 0)}), "");
  TypeSaisiePrecision p;
  e.F.BaseXi->FSaisiePrecision->InitialiserArticle(p);
  p.Ident = 3;
  // The model field takes the article number and not Ident 1 of the record. This reference is
  // valid, so the three set below are the ones at issue.
  p.NumeroRelationCoursRessource = e.F.BaseXi->FRelationCoursRessource->NumerosArticles()[0];
  p.NumeroMatierePrecisee = 0;
  // 4242 is a number without an article, while the subject and the weighting are 0. Both kinds
  // must be reported, so this layout does not accept 0 as a missing but permitted reference.
  p.NumeroAlternancePrecisee = 4242;
  p.NumeroPonderationPrecisee = 0;
  TByteDynArray net;
  TNetXi* netXi = e.F.NetXi("SAISIEPRECISION");
  // The call returns its error and still fills the buffer with a complete record. A caller must
  // not take an error as a sign that nothing was written.
  IPtr<IErreur> erreur = netXi->SerialiserArticle_(&p, net, TypeNetCommande::M, 1);
  ASSERT_TRUE(erreur);
  const std::string texte = TexteErreur(erreur);
  EXPECT_NE(texte.find("Matiere"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Alternance"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Ponderation"), std::string::npos) << texte;
  ASSERT_EQ(net.size(), 553u);
  // The offsets of the subject, the alternation and the weighting. Each is written as 0, so the
  // number 4242 does not reach the file.
  for (size_t offset : {21u, 25u, 29u}) EXPECT_EQ(LirePetitBoutiste<uint32_t>(net.data() + offset), 0u) << offset;
  // Read back, the three are reported again.
  const std::string relu = e.Lire("SAISIEPRECISION", 3, {std::string(net.begin(), net.end())});
  EXPECT_NE(relu.find("Matiere"), std::string::npos) << relu;
}

TEST(StockageSaisiePrecision, LaDispositionDe300Octets) {
  TRessourcesEssai e(VersionZYV(14, 0, 98, 5));
  // Read first so that the precision below, which holds Ident 1 at offset 4, finds its relation.
  ASSERT_EQ(e.Lire("RELATIONCOURSRESSOURCE", 1,
                   {TRecord(56)
                        .A(0, Entier(1))
                        .A(4, Entier(e.Cours))
                        .A(8, Entier(e.Professeur))
                        .A(40, Entier(e.Alternance))
                        .A(48, Entier(e.Matiere))
                        .Octets}),
            "");
  // Subject, alternation and weighting 0: optional in this layout.
  const std::string record = TRecord(300)
                                 .A(0, Entier(2))
                                 .A(4, Entier(1))
                                 .A(8, Entier(7))
                                 .A(12, Octet(1))
                                 .A(20, Entier(-3))
                                 .A(36, H("FF 00 00 00 00 00 0F"))
                                 .A(43, std::string(1, '\xFF') + std::string(255, 'q'))
                                 .Octets;
  ASSERT_EQ(e.Lire("SAISIEPRECISION", 2, {record}), "");
  const auto p = e.Article(e.F.BaseXi->FSaisiePrecision, 2);
  EXPECT_NE(p.NumeroRelationCoursRessource, 0u);
  EXPECT_EQ(p.IndiceGroupePrecision, 7);
  EXPECT_EQ(p.PartitionPredefinie, -3);
  EXPECT_EQ(p.NumeroMatierePrecisee, 0u);
  // FF is the low byte and 0F the seventh, hence 0x000F0000000000FF with the eighth byte 0.
  EXPECT_EQ(p.DomainePrecise.Valeur(), 0x000F0000000000FFull);
  EXPECT_EQ(static_cast<std::string>(p.NomGroupePrecise), std::string(255, 'q'));
}

// --- the teacher relations -----------------------------------------------------------------------------

TEST(StockageRelationsProfesseur, LesDispositionsDAvant15) {
  TRelationsEssai e(VersionZYV(14, 0, 98, 0));
  const uint32_t prof = e.Ident("TXiProfesseur");
  const uint32_t matiere = e.Ident("TXiMatiere");
  const uint32_t niveau = e.Ident("TXiNiveau");
  const uint32_t ahe = e.Ident("TXiAHE");
  ASSERT_EQ(e.Lire("RELATIONPROFMATIERE", 1,
                   {TRecord(20)
                        .A(0, Entier(1))
                        .A(4, Entier(prof))
                        .A(8, Entier(matiere))
                        .A(12, Entier(-1))
                        .A(16, Octet(1))
                        .Octets}),
            "");
  // The flag at 16 becomes MatierePrincipale. The current record has 14 bytes with its two flags
  // at 12 and 13; in this layout CreationManuelle stays false.
  const auto pm = e.Article(e.F.BaseXi->FRelationProfMatiere, 1);
  EXPECT_TRUE(pm.MatierePrincipale);
  EXPECT_FALSE(pm.CreationManuelle);
  ASSERT_EQ(e.Lire("RELATIONPROFNIVEAU", 1,
                   {TRecord(20)
                        .A(0, Entier(1))
                        .A(4, Entier(prof))
                        .A(8, Entier(niveau))
                        .A(12, Entier(2))
                        .A(16, Entier(5))
                        .Octets}),
            "");
  const auto pn = e.Article(e.F.BaseXi->FRelationProfNiveau, 1);
  EXPECT_EQ(pn.Ordre, 2u);
  EXPECT_EQ(pn.NombreMaxClasses, 5u);
  // The current record has 21 bytes and this one 20: without the last byte, the article must read
  // as not created by hand.
  EXPECT_FALSE(pn.CreationManuelle);
  // The AHE duration at 16 (12 is padding).
  ASSERT_EQ(e.Lire("RELATIONPROFAHE", 1,
                   {TRecord(24)
                        .A(0, Entier(1))
                        .A(4, Entier(ahe))
                        .A(8, Entier(prof))
                        .A(12, Double(9.0).substr(0, 4))
                        .A(16, Double(2.25))
                        .Octets}),
            "");
  // Reading at 12, where the current layout of 20 bytes puts the duration, would give 0.0 here:
  // the first four bytes of 9.0 and of 2.25 are all zero. The value 2.25 thus proves the read at
  // 16.
  EXPECT_EQ(e.Article(e.F.BaseXi->FRelationProfAHE, 1).DureeAHE.FValeur, 2.25);
  // The national teacher's number: a length byte beyond 10 reads the slot.
  ASSERT_EQ(e.Lire("RELATIONPROFESSEURPROFESSEURGEP", 1,
                   {TRecord(24)
                        .A(0, Entier(1))
                        .A(4, Entier(prof))
                        .A(8, Entier(e.Ident("TXiProfesseurGEP")))
                        .A(12, std::string(1, '\x0C') + "0123456789")
                        .Octets}),
            "");
  // The length byte says 0x0C = 12 for a slot of 10 characters; trusting it would run past the
  // digits. The ten digits must come back and no more.
  EXPECT_EQ(static_cast<std::string>(e.Article(e.F.BaseXi->FRelationProfesseurProfesseurGEP, 1).NumeroIndividuGEP),
            "0123456789");
}

TEST(StockageRelationsProfesseur, UnSecondProfesseurInconnuDonneZeroEtUneErreur) {
  TRelationsEssai e;
  const uint32_t prof = e.Ident("TXiProfesseur");
  const std::string erreur = e.Lire("RELATIONPROFSINCOMPATIBLES", 1,
                                    {TRecord(12).A(0, Entier(1)).A(4, Entier(prof)).A(8, Entier(55555)).Octets});
  EXPECT_NE(erreur.find("IDENT = 55555"), std::string::npos) << erreur;
  // The article is stored in spite of the error, with the teacher that was found and 0 for the one
  // that was not.
  const auto r = e.Article(e.F.BaseXi->FRelationProfsIncompatibles, 1);
  EXPECT_NE(r.NumeroProf1, 0u);
  EXPECT_EQ(r.NumeroProf2, 0u);
}

// --- the course relations ------------------------------------------------------------------------------

TEST(StockageRelationsCours, LesViolationsCalculentLeursPeresEtUneSuppressionNEcritQueLIdent) {
  for (const TypeVersion& version : {VersionZYV(14, 0, 98, 0), VersionEcritureZYV()}) {
    TRelationsEssai e(version);
    const uint32_t pere = e.Ident("TXiCours");
    const uint32_t fils = e.Ident("TXiCours");
    const uint32_t violation = e.Ident("TXiViolation");
    // Read before the violation, which names the child course alone. The parent can then be worked
    // out from this relation.
    ASSERT_EQ(e.Lire("RELATIONCOURS", 1, {TRecord(12).A(0, Entier(1)).A(4, Entier(pere)).A(8, Entier(fils)).Octets}),
              "");
    // The record size tells the layouts apart: 52 bytes before the 15 format, 53 now. The Ident,
    // the course, the violation and the first seven bytes of the week set have the same offsets in
    // both, so one record text serves for the two.
    const bool ancien = e.F.NetXi("RELATIONVIOLATIONCOURS")->TailleNetArticle() == 52;
    std::string record = TRecord(ancien ? 52 : 53).A(0, Entier(9)).A(4, Entier(fils)).A(8, Entier(violation)).Octets;
    record.replace(12, 7, H("01 00 00 00 00 00 02"));
    ASSERT_EQ(e.Lire("RELATIONVIOLATIONCOURS", 9, {record}), "");  // no accomplice: no error
    const auto v = e.Article(e.F.BaseXi->FRelationViolationCours, 9);
    // The violation record does not contain the Ident of the parent, so this value can come only
    // from the course relation read above. The model holds a number, hence the conversion of the
    // Ident.
    EXPECT_EQ(v.FNumeroCoursPere, e.F.BaseXi->FCours->IdentEnNumero(pere));
    EXPECT_EQ(v.FContribution.FNumeroCompliceEsclave, 0u);
    EXPECT_EQ(v.FDomaineVioleSiCoursAbsent.Valeur(), 0x0002000000000001ull);
    // The two checks that follow compare with a record of 53 bytes and concern the current layout.
    if (ancien) continue;
    TNetXi* netXi = e.F.NetXi("RELATIONVIOLATIONCOURS");
    TByteDynArray net;
    EXPECT_FALSE(netXi->SerialiserArticle_(&v, net, TypeNetCommande::S, 1));
    // The deletion record keeps its full size of 53 bytes, but the course, the violation and the
    // week set held by the article are left out.
    EXPECT_EQ(Hex(std::string(net.begin(), net.end())), Hex(TRecord(53).A(0, Entier(9)).Octets));
    TypeRelationViolationCours intacte = v;
    // A value unlike the one in the record, used as a marker: the record is complete, so a
    // deletion that did read it would replace 77.
    intacte.FNumeroCours = 77;
    EXPECT_FALSE(netXi->DeserialiserArticle_(Net(record), &intacte, TypeNetCommande::S));
    EXPECT_EQ(intacte.FNumeroCours, 77u);
  }
}

TEST(StockageRelationsCours, LesSubstitutsIgnorentUneSuppression) {
  for (const TypeVersion& version : {VersionZYV(14, 0, 98, 0), VersionEcritureZYV()}) {
    TRelationsEssai e(version);
    const uint32_t normal = e.Ident("TXiCours");
    const uint32_t substitut = e.Ident("TXiCours");
    const std::string record = TRecord(20)
                                   .A(0, Entier(4))
                                   .A(4, Entier(normal))
                                   .A(8, Entier(substitut))
                                   .A(12, H("03 00 00 00 00 00 40"))
                                   .Octets;
    TNetXi* netXi = e.F.NetXi("RELATIONCOURSSUBSTITUT");
    TypeRelationCoursSubstitut r{};
    // Marker for the two calls below: the deletion must leave 99 although the record says 4, and
    // the same bytes read as a creation must then bring 4.
    r.Ident = 99;
    EXPECT_FALSE(netXi->DeserialiserArticle_(Net(record), &r, TypeNetCommande::S));
    EXPECT_EQ(r.Ident, 99u);
    EXPECT_FALSE(netXi->DeserialiserArticle_(Net(record), &r, TypeNetCommande::C));
    EXPECT_EQ(r.Ident, 4u);
    EXPECT_EQ(r.Domaine.Valeur(), 0x0040000000000003ull);  // the eighth byte 0 in both layouts
  }
}

TEST(StockageRelationsCours, UneRelationDeCoursDonneSonPereAuFilsApresUneCommande) {
  TRelationsEssai e;
  TXiCours& cours = *e.F.BaseXi->FCours;
  const uint32_t pere = e.Fabrique.Creer("TXiCours", true);
  const uint32_t fils = e.Fabrique.Creer("TXiCours", true);
  TypeRelationCours relation;
  e.F.BaseXi->FRelationCours->InitialiserArticle(relation);
  relation.Ident = 1;
  // Numbers returned by the record maker are used directly here, since the article is built in the
  // model and not read from a record of Idents.
  relation.NumeroCoursPere = pere;
  relation.NumeroCoursFils = fils;
  const uint32_t numero = e.F.BaseXi->FRelationCours->CreerArticle(relation);
  TNetXi* netXi = e.F.NetXi("RELATIONCOURS");
  // Taken after the relation is created, so that only the effect of the call after a command is
  // measured: none for the deletion, then the parent set on the child for the creation.
  const uint32_t avant = cours.Get(fils).NumeroCoursPere;
  netXi->FaireApresNetModificationArticle(TypeNetCommande::S, numero);
  EXPECT_EQ(cours.Get(fils).NumeroCoursPere, avant);
  netXi->FaireApresNetModificationArticle(TypeNetCommande::C, numero);
  EXPECT_EQ(cours.Get(fils).NumeroCoursPere, pere);
  // A relation whose child does not exist changes nothing.
  netXi->FaireApresNetModificationArticle(TypeNetCommande::M, 4242);
}

TEST(StockageProfesseurPrevisionnel, LAncienneDisciplineVideSeLitCommeAucune) {
  for (const TypeVersion& version : {VersionZYV(15, 0, 3, 0), VersionZYV(16, 0, 0, 0)}) {
    TRelationsEssai e(version);
    TypeDiscipline vide;
    e.F.BaseXi->FDiscipline->InitialiserArticle(vide);
    vide.Ident = 0;
    // An empty discipline that does exist as an article, with a number other than 0. Without it
    // the test could not tell "no discipline" from a reference that was resolved.
    const uint32_t numero = e.F.BaseXi->FDiscipline->CreerCS(vide);
    ASSERT_NE(numero, 0u);
    const uint32_t ident = e.F.BaseXi->FDiscipline->NumeroEnIdent(numero);
    ASSERT_EQ(e.Lire("PROFESSEURPREVISIONNEL", 1, {TRecord(33).A(0, Entier(1)).A(16, Entier(ident)).Octets}), "");
    const bool ancien = version.NoVersion < 16;
    EXPECT_EQ(e.Article(e.F.BaseXi->FProfesseurPrevisionnel, 1).NumeroDiscipline, ancien ? 0u : numero);
  }
}

TEST(StockageMEF, LesTextesDeLaDispositionDAvant15GardentLaCapaciteDeLeurChamp) {
  TRelationsEssai e(VersionZYV(14, 0, 98, 0));
  // Each text is a length byte and its characters, so 11 lead from 4 to 16, 6 to 23, 5 to 29 and 6
  // to 36. The seventh letter of CODEXYZ falls on 23 and is overwritten by the length of the next
  // text, so the order of these calls matters.
  const std::string record = TRecord(100)
                                 .A(0, Entier(3))
                                 .A(4, std::string(1, '\x0B') + "ABCDEFGHIJK")
                                 .A(16, std::string(1, '\x09') + "CODEXYZ")  // length 9: the slot's 6
                                 .A(23, Ansi("C2345"))
                                 .A(29, Ansi("Lib\xE9"))
                                 .A(36, std::string(1, '\x2B') + std::string(43, 'L'))
                                 .A(88, Entier(25))
                                 .A(92, Entier(100))
                                 .A(96, Octet(1))
                                 .Octets;
  ASSERT_EQ(e.Lire("MEF", 3, {record}), "");
  const auto m = e.Article(e.F.BaseXi->FMEF, 3);
  EXPECT_EQ(static_cast<std::string>(m.Matricule), "ABCDEFGHIJK");
  EXPECT_EQ(static_cast<std::string>(m.Code), "CODEXY");
  EXPECT_EQ(static_cast<std::string>(m.Code2), "C2345");
  EXPECT_EQ(static_cast<std::string>(m.Libelle), "Lib\xC3\xA9");
  // The length byte says 0x2B = 43 and 43 letters are present, but 40 are kept: the limit is the
  // capacity of the old field and not the 44 characters of the current layout.
  EXPECT_EQ(static_cast<std::string>(m.LibelleLong), std::string(40, 'L'));
  EXPECT_EQ(m.EffectifParClasse, 25u);
  EXPECT_EQ(m.EffectifMEF, 100u);
  EXPECT_TRUE(m.CreationManuelle);
}

TEST(StockageRelationAbsenceProf, LeProfesseurEstConvertiAvantLAbsence) {
  TRelationsEssai e(VersionZYV(12, 0, 0, 0));
  // Both references are unknown, so both conversions leave a message: 31313 at offset 4 for the
  // absence and 42424 at offset 8 for the teacher.
  const std::string erreur =
      e.Lire("RELATIONABSENCEPROF", 1, {TRecord(12).A(0, Entier(1)).A(4, Entier(31313)).A(8, Entier(42424)).Octets});
  const size_t professeur = erreur.find("IDENT = 42424");
  const size_t absence = erreur.find("IDENT = 31313");
  ASSERT_NE(professeur, std::string::npos) << erreur;
  ASSERT_NE(absence, std::string::npos) << erreur;
  // The place of each message in the text shows the order of the conversions. The teacher comes
  // first although its field is the second in the record, so converting the fields in record order
  // would fail here.
  EXPECT_LT(professeur, absence);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
