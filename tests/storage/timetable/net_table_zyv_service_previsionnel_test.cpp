// Storage of the forecast services: the layout each version reads and the converter it registers, the
// current record built by hand read and written back byte for byte, the fathers while a file loads and
// outside a load, the older layouts' disciplines, classes and fathers, and the converter of the old
// classes' names (recording, the rewrite after the read through the service).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "kernel/convertisseurs.h"
#include "kernel/proxies_services.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/types_cours.h"
#include "storage/timetable/net_table_zyv_relations_services_previsionnels.h"
#include "storage/timetable/net_table_zyv_service_previsionnel.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"
#include "storage/timetable/support/services_previsionnel_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// The count-and-character constructor keeps a zero as one real byte. Built from a C string,
// Octet(0) would be empty and the flags worth 0 would not reach the record.
std::string Octet(uint8_t AValeur) { return std::string(1, static_cast<char>(AValeur)); }

// The relations table stands beside the services table because a service read during a load gets
// its father from a link, not from its own record.
const std::vector<TNetBaseTables::TInstanciation> Tables = {&TInstanciateurServicePrevisionnel::Instancier,
                                                            &TInstanciateurRelationServicesPrevisionnels::Instancier};

// Builds a base at the given version, with one forecast class and one subject for the records to
// name. Records hold Idents while articles hold table numbers, so Ident and Numero translate
// between the two before a reference is compared.
struct TServicesEssai {
  explicit TServicesEssai(const TypeVersion& AVersion = VersionEcritureZYV())
      : F(Tables, AVersion), Fabrique(*F.BaseXi, JeuZYV()) {
    // The list of proxies is put on the base first and the test service registered next, so that
    // the converter's rewrite has a service to call.
    F.NetBase->SetProxiesServicesLocaux(Creer<TListeProxiesServicesInvocables>());
    Service.Enregistrer(F.BaseXi);
    ClassePrev = Fabrique.Creer("TXiClassePrev", true);
    Matiere = Fabrique.Creer("TXiMatiere", true);
  }
  uint32_t Ident(std::string_view AClasse, uint32_t ANumero) { return Fabrique.Table(AClasse).NumeroEnIdent(ANumero); }
  uint32_t NouvelIdent(std::string_view AClasse) { return Ident(AClasse, Fabrique.Creer(AClasse, true)); }
  // The canary setting is asked of the table itself, so one helper serves the 80, 73 and 65 byte
  // layouts. An error comes back as text, empty when the read went well. The loading state of the
  // base is left as it stands, which Charger relies on.
  std::string Lire(const std::string& ANom, uint32_t ACompteur, const std::vector<std::string>& ARecords) {
    TNetXi* netXi = F.NetXi(ANom);
    return test::Lire(netXi, Donnee(ACompteur, ARecords, netXi->InfosArticle().GestionCanaryArticle));
  }
  // Reads as the base reads a file (the base loading).
  std::string Charger(const std::string& ANom, uint32_t ACompteur, const std::vector<std::string>& ARecords) {
    // The loading state decides what becomes of the fathers: within it each service becomes its
    // own father whatever its record says. It is switched off before the error is returned, so
    // that later reads act on an open base.
    F.NetBase->ActiverEtatBase(ebEnChargement);
    const std::string erreur = Lire(ANom, ACompteur, ARecords);
    F.NetBase->DesactiverEtatBase(ebEnChargement);
    return erreur;
  }
  uint32_t Numero(uint32_t AIdent) { return F.BaseXi->FServicePrevisionnel->IdentEnNumero(AIdent); }
  TypeServicePrevisionnel Service_(uint32_t AIdent) { return F.BaseXi->FServicePrevisionnel->Get(Numero(AIdent)); }
  // Gives null both when the base has no dictionary and when no converter of this type is found
  // under the name. The layout test reads null as "this version registers none".
  TConvertisseurClassesDeServicePrevAvantZYV15* Convertisseur() {
    TDictionnaireConvertisseurs* c = F.NetBase->Convertisseurs();
    return c ? ConversionDynamique<TConvertisseurClassesDeServicePrevAvantZYV15>(
                   c->Get(NomConvertisseurClassesDeServicePrev))
             : nullptr;
  }

  // Members are initialised in the order of their declaration, so F must stay before Fabrique,
  // which is built from *F.BaseXi.
  TStockageZYV F;
  TFabriqueArticles Fabrique;
  TServiceServicePrevisionnelEssai Service;
  uint32_t ClassePrev = 0;
  uint32_t Matiere = 0;
};

// A current record (65 bytes): the given father and flags, the test's class and subject.
std::string Courant(TServicesEssai& E, uint32_t AIdent, uint32_t AIdentPere, uint8_t AEstPere = 1,
                    uint32_t ANombreDeFils = 0, uint8_t ARegroupement = 0) {
  // The offsets follow the 65-byte layout: father at 27, class at 19, subject at 23, number of
  // sons at 7. The three durations differ (1.5, 2.25, 0.75) so that two swapped fields would show.
  // Bytes 11 to 18 and 59 to 62 stay as TRecord makes them.
  return TRecord(65)
      .A(0, Entier(AIdent))
      .A(4, Octet(AEstPere))
      .A(5, Octet(ARegroupement))
      .A(6, Octet(1))
      .A(7, Entier(ANombreDeFils))
      .A(19, Entier(E.Ident("TXiClassePrev", E.ClassePrev)))
      .A(23, Entier(E.Ident("TXiMatiere", E.Matiere)))
      .A(27, Entier(AIdentPere))
      .A(31, Entier(28))
      .A(35, Double(1.5))
      .A(43, Double(2.25))
      .A(51, Double(0.75))
      .A(63, Octet(3))
      .A(64, Octet(1))
      .Octets;
}

// An 80-byte record of the layouts before 15: the given class, discipline and father.
std::string Ancien80(uint32_t AIdent, uint32_t AIdentClasse, uint32_t AIdentMatiere, uint32_t AIdentDiscipline,
                     uint32_t AIdentPere = 0) {
  // Here byte 5 is the disabled flag, where the current layout has the grouping flag, and the
  // number of sons sits at 8 instead of 7. The father at 40 counts for the versions whose layout
  // has one; the 13.0 layout reads the same 80 bytes without it.
  return TRecord(80)
      .A(0, Entier(AIdent))
      .A(4, Octet(0))
      .A(5, Octet(1))
      .A(8, Entier(2))
      .A(16, Entier(777))  // teacher, not read
      .A(24, Entier(AIdentDiscipline))
      .A(28, Entier(AIdentClasse))
      .A(32, Entier(AIdentMatiere))
      .A(36, Entier(888))  // modality, not read
      .A(40, Entier(AIdentPere))
      .A(48, Double(3))
      .A(76, Octet(4))
      .Octets;
}

TEST(StockageServicePrevisionnel, ChaqueVersionLitSaDispositionEtLeConvertisseurAvant15) {
  struct Cas {
    TypeVersion version;
    const char* classe;
    int32_t taille;
    bool convertisseur;
  };
  const Cas cas[] = {
      {VersionZYV(13, 9, 9, 9), "TNetServicePrevisionnelZYVAvant1400", 80, true},
      {VersionZYV(14, 0, 98, 7), "TNetServicePrevisionnelZYVAvant1500", 80, true},
      {VersionZYV(14, 0, 99, 0), "TNetServicePrevisionnelZYVAvant1600", 73, true},
      {VersionZYV(14, 0, 99, 5), "TNetServicePrevisionnelZYVAvant1600", 73, true},
      {VersionZYV(15, 0, 0, 0), "TNetServicePrevisionnelZYVAvant1600", 73, false},
      {VersionZYV(15, 0, 98, 4), "TNetServicePrevisionnelZYVAvant1600", 73, false},
      {VersionZYV(15, 0, 99, 0), "TNetServicePrevisionnel", 65, false},
      {VersionEcritureZYV(), "TNetServicePrevisionnel", 65, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.classe);
    // A new base for each case, since the version given at construction selects the layout.
    TServicesEssai e(c.version);
    TNetXi* netXi = e.F.NetXi("SERVICEPREVISIONNEL");
    ASSERT_NE(netXi, nullptr);
    EXPECT_EQ(netXi->ClassName(), c.classe);
    EXPECT_EQ(netXi->TailleNetArticle(), c.taille);
    // Whatever the layout class, it must feed the same services table of the base.
    EXPECT_EQ(netXi->XiObj(), e.F.BaseXi->FServicePrevisionnel);
    // No record has been read at this point: the converter's presence depends on the version
    // alone.
    EXPECT_EQ(e.Convertisseur() != nullptr, c.convertisseur);
  }
}

// Read as a file loads: the father names itself, its son takes it from their link; written back the same.
TEST(StockageServicePrevisionnel, LeRecordCourantEstRecritOctetPourOctet) {
  TServicesEssai e;
  // Service 4 names itself as father and counts one son. Service 6 names 4, is not a father and is
  // a grouping. These values are the ones the load and the link must end up with, otherwise the
  // rewritten bytes would differ.
  const std::string octets = Donnee(6, {Courant(e, 4, 4, 1, 1), Courant(e, 6, 4, 0, 0, 1)});
  // One loading state spans both reads, and the services come first because the link names Idents
  // 4 and 6. After the first read, 6 is its own father; the link then gives it 4. As 6 has no sons
  // and 4 is not a grouping, its father flag falls back to false.
  e.F.NetBase->ActiverEtatBase(ebEnChargement);
  ASSERT_EQ(test::Lire(e.F.NetXi("SERVICEPREVISIONNEL"), octets), "");
  const std::string lien = Donnee(1, {TRecord(12).A(0, Entier(1)).A(4, Entier(4)).A(8, Entier(6)).Octets});
  ASSERT_EQ(test::Lire(e.F.NetXi("RELATIONSERVICESPREVISIONNELS"), lien), "");
  e.F.NetBase->DesactiverEtatBase(ebEnChargement);
  const TypeServicePrevisionnel s = e.Service_(6);
  EXPECT_FALSE(s.EstPere);
  EXPECT_TRUE(s.Desactive);
  EXPECT_TRUE(s.EstRegroupement);
  EXPECT_EQ(s.NumeroServicePere, e.Numero(4));
  EXPECT_EQ(s.Effectif, 28u);
  EXPECT_EQ(s.DureeDedoublee.FValeur, 2.25);
  EXPECT_EQ(s.ModaliteDElection, TypeModaliteDElection::Facultative);
  EXPECT_TRUE(s.CreationManuelle);
  EXPECT_EQ(s.NumeroClassePrev, e.ClassePrev);
  EXPECT_EQ(e.Service_(4).NumeroServicePere, e.Numero(4));
  // Comparing whole files also covers the fields that no expectation above names, such as the two
  // other durations.
  EXPECT_EQ(EcrireDonnee(*e.F.NetXi("SERVICEPREVISIONNEL"), FormatterZYV()), octets);
  EXPECT_EQ(EcrireDonnee(*e.F.NetXi("RELATIONSERVICESPREVISIONNELS"), FormatterZYV()), lien);

  // A creation received while the base is open takes the stored father at once.
  const std::string record = Courant(e, 7, 6, 0);
  TypeServicePrevisionnel nouveau;
  e.F.BaseXi->FServicePrevisionnel->InitialiserArticle(nouveau);
  // The article is filled directly and not added to the table. Outside a load the father's Ident 6
  // is turned into its number and the stored father flag 0 is kept. Service 6 is itself a son of
  // 4, yet 6 is taken as it stands, without going up to 4.
  EXPECT_FALSE(e.F.NetXi("SERVICEPREVISIONNEL")
                   ->DeserialiserArticle_({reinterpret_cast<const uint8_t*>(record.data()), record.size()}, &nouveau,
                                          TypeNetCommande::C));
  EXPECT_EQ(nouveau.NumeroServicePere, e.Numero(6));
  EXPECT_FALSE(nouveau.EstPere);
}

// The four bytes at 19 are the class reference. Setting them to 0 must give an error text that
// quotes the Ident, which is why the search is for "IDENT = 0" and not just for a non-empty text.
TEST(StockageServicePrevisionnel, UneClassePrevisionnelleNulleEstSignalee) {
  TServicesEssai e;
  std::string record = Courant(e, 1, 0);
  record.replace(19, 4, Entier(0));
  EXPECT_NE(e.Lire("SERVICEPREVISIONNEL", 1, {record}).find("IDENT = 0"), std::string::npos);
}

// Without relations each service is its own father; the links then give the sons their fathers.
TEST(StockageServicePrevisionnel, ApresChargementChaqueServiceEstSonProprePereEtLesLiensDonnentLesPeres) {
  for (const TypeVersion& version : {VersionZYV(15, 0, 3, 0), VersionEcritureZYV()}) {
    TServicesEssai e(version);
    // The 73-byte layout requires a discipline, so a real one is needed for the read to end
    // without error. The current layout has no such field.
    const uint32_t discipline = e.NouvelIdent("TXiDiscipline");
    std::vector<std::string> records;
    const bool courant = e.F.NetXi("SERVICEPREVISIONNEL")->TailleNetArticle() == 65;
    for (uint32_t ident = 1; ident <= 3; ++ident) {
      // Each record names service 3 as father and says it is not a father. The expectations after
      // the load contradict both values for 1 and 2, which shows that the stored ones are set
      // aside.
      std::string r = Courant(e, ident, 3, 0, ident == 1 ? 2 : 0, ident == 2 ? 1 : 0);
      if (!courant) {  // the same fields at the 16-before offsets
        // The first 11 bytes are common to both layouts. The discipline takes offset 19 and pushes
        // the class from 19 to 23 and the subject from 23 to 27; the father moves from 27 to 35.
        r = TRecord(73)
                .A(0, r.substr(0, 11))
                .A(19, Entier(discipline))
                .A(23, r.substr(19, 4))
                .A(27, r.substr(23, 4))
                .A(35, Entier(3))
                .Octets;
      }
      records.push_back(r);
    }
    ASSERT_EQ(e.Charger("SERVICEPREVISIONNEL", 3, records), "");
    for (uint32_t ident = 1; ident <= 3; ++ident) {
      EXPECT_TRUE(e.Service_(ident).EstPere) << ident;
      EXPECT_EQ(e.Service_(ident).NumeroServicePere, e.Numero(ident)) << ident;
    }
    // Links: 2 (a grouping) father of 1 (which has sons) and of 3; 3 then father of... a missing son.
    auto lien = [](uint32_t AIdent, uint32_t APere, uint32_t AFils) {
      return TRecord(12).A(0, Entier(AIdent)).A(4, Entier(APere)).A(8, Entier(AFils)).Octets;
    };
    // The third link names son 99, which does not exist, so the read returns an error. The first
    // two links still take effect: 1 and 3 both get 2 as father.
    EXPECT_NE(e.Charger("RELATIONSERVICESPREVISIONNELS", 3, {lien(1, 2, 1), lien(2, 2, 3), lien(3, 3, 99)}), "");
    EXPECT_EQ(e.Service_(1).NumeroServicePere, e.Numero(2));
    EXPECT_TRUE(e.Service_(1).EstPere);  // it has sons
    EXPECT_EQ(e.Service_(3).NumeroServicePere, e.Numero(2));
    EXPECT_TRUE(e.Service_(3).EstPere);  // its father is a grouping
    // Service 2 is the son of no link, so it keeps the father it received at the load, itself.
    EXPECT_EQ(e.Service_(2).NumeroServicePere, e.Numero(2));
  }
}

// The rule under test: a son counts as a father if it has sons of its own, or if its father exists
// and is a grouping. Neither the link nor the services are read from a file here.
TEST(StockageServicePrevisionnel, LeFilsEstPereSelonSesFilsOuLeRegroupementDeSonPere) {
  struct Cas {
    uint32_t filsDuFils;
    bool pereExiste;
    bool regroupement;
    bool estPere;
  };
  // In the last case the grouping flag is true but no father is created, so the flag has nothing
  // to apply to and the result is false. The second case shows that own sons are enough even
  // without a father.
  const Cas cas[] = {
      {2, true, false, true},  {2, false, false, true}, {0, true, true, true},
      {0, true, false, false}, {0, false, true, false},
  };
  for (const Cas& c : cas) {
    TServicesEssai e;
    TXiServicePrevisionnel& services = *e.F.BaseXi->FServicePrevisionnel;
    auto creer = [&](bool ARegroupement, uint32_t AFils) {
      TypeServicePrevisionnel s;
      services.InitialiserArticle(s);
      s.NumeroClassePrev = e.ClassePrev;
      s.NumeroMatiere = e.Matiere;
      s.EstRegroupement = ARegroupement;
      // The number of sons is set by hand with no son behind it, because the rule goes by this
      // count.
      s.NombreDeFils = AFils;
      return services.CreerCS(s);
    };
    const uint32_t pere = c.pereExiste ? creer(c.regroupement, 1) : 0;
    const uint32_t fils = creer(false, c.filsDuFils);
    TypeRelationServicesPrevisionnels lien{};
    lien.NumeroServicePere = pere;
    lien.NumeroServiceFils = fils;
    // The link is passed straight to the function and is not stored in the relations table. A
    // father number of 0 is copied to the son like any other, as the second expectation checks.
    DonnerPereAuServiceFils(e.F.BaseXi, lien);
    EXPECT_EQ(services.Get(fils).EstPere, c.estPere) << c.filsDuFils << c.pereExiste << c.regroupement;
    EXPECT_EQ(services.Get(fils).NumeroServicePere, pere);
  }
}

// Three records tell the cases apart: the old empty discipline is read as 0, a real one is kept,
// and Ident 0 is an error. Both the first and the third end at 0, so the error text is what
// separates an accepted empty value from a refused null one.
TEST(StockageServicePrevisionnel, Avant16LaDisciplineEstObligatoireEtLAncienneVideSeLitCommeLInitiale) {
  TServicesEssai e(VersionZYV(15, 0, 3, 0));
  TypeDiscipline vide;
  e.F.BaseXi->FDiscipline->InitialiserArticle(vide);
  // A discipline left as InitialiserArticle makes it plays the old empty one; the record names it
  // by a real Ident.
  const uint32_t ancienneVide = e.F.BaseXi->FDiscipline->CreerCS(vide);
  const uint32_t discipline = e.Fabrique.Creer("TXiDiscipline", true);
  auto record = [&](uint32_t AIdent, uint32_t AIdentDiscipline) {
    return TRecord(73)
        .A(0, Entier(AIdent))
        .A(19, Entier(AIdentDiscipline))
        .A(23, Entier(e.Ident("TXiClassePrev", e.ClassePrev)))
        .A(27, Entier(e.Ident("TXiMatiere", e.Matiere)))
        .Octets;
  };
  const std::string erreur = e.Lire("SERVICEPREVISIONNEL", 3,
                                    {record(1, e.Ident("TXiDiscipline", ancienneVide)),
                                     record(2, e.Ident("TXiDiscipline", discipline)), record(3, 0)});
  EXPECT_NE(erreur.find("IDENT = 0"), std::string::npos) << erreur;
  EXPECT_EQ(e.Service_(1).NumeroDiscipline, 0u);
  EXPECT_EQ(e.Service_(2).NumeroDiscipline, discipline);
  EXPECT_EQ(e.Service_(3).NumeroDiscipline, 0u);
}

TEST(StockageServicePrevisionnel, Avant15LaClasseEstNoteePourLaConversionEtLeServiceFaitALaMain) {
  TServicesEssai e(VersionZYV(14, 0, 98, 0));
  TXiClasse& classes = *e.F.BaseXi->FClasse;
  auto classe = [&](const std::string& ANom) {
    TypeClasse c;
    classes.InitialiserArticle(c);
    // The Ident comes from the length of the name: 502 for "3A" and 500 for the empty name. Two
    // names of the same length would get the same Ident.
    c.Ident = 500 + static_cast<uint32_t>(ANom.size());
    c.Nom = TypeChaineCourte16(ANom);
    return classes.NumeroEnIdent(classes.CreerArticle(c));
  };
  const uint32_t troisA = classe("3A");
  const uint32_t sansNom = classe("");
  TypeClassePrev vide{};
  const uint32_t classePrevVide = e.F.BaseXi->FClassePrev->CreerCS(vide);
  // The old record names an ordinary class, which cannot go into a forecast class field. Until the
  // converter runs, each service points to this empty article, so it must be declared before the
  // load.
  e.F.BaseXi->FClassePrev->SetNumeroArticleVide(classePrevVide);
  const uint32_t matiere = e.Ident("TXiMatiere", e.Matiere);
  ASSERT_EQ(e.Charger("SERVICEPREVISIONNEL", 3, {Ancien80(1, troisA, matiere, 0), Ancien80(2, sansNom, matiere, 0)}),
            "");
  ASSERT_NE(e.Convertisseur(), nullptr);
  // The converter files the name under the service's Ident, not under the class's. An empty class
  // name is noted too, as an empty string.
  EXPECT_EQ(e.Convertisseur()->GetNomClasse(1), "3A");
  EXPECT_EQ(e.Convertisseur()->GetNomClasse(2), "");
  for (uint32_t ident : {1u, 2u}) {
    // The stored father flag and father are 0, yet the load makes each service its own father. The
    // number of sons 2, the disabled flag and the duration 3 come straight from the record.
    const TypeServicePrevisionnel s = e.Service_(ident);
    EXPECT_EQ(s.NumeroClassePrev, classePrevVide);
    EXPECT_TRUE(s.CreationManuelle);
    EXPECT_FALSE(s.EstRegroupement);
    EXPECT_TRUE(s.EstPere);
    EXPECT_EQ(s.NumeroServicePere, e.Numero(ident));
    EXPECT_EQ(s.NombreDeFils, 2u);
    EXPECT_TRUE(s.Desactive);
    EXPECT_EQ(s.DureeClasse.FValeur, 3.0);
    EXPECT_EQ(s.ModaliteDElection, TypeModaliteDElection::Normale);
  }
  // A class Ident that names no class is reported.
  EXPECT_NE(e.Lire("SERVICEPREVISIONNEL", 4, {Ancien80(4, 4242, matiere, 0)}).find("IDENT = 4242"), std::string::npos);
}

// Both versions use 80 bytes, but the 13.0 layout has no father. The test gives both the same
// record with a father at offset 40 and looks at what a modification, then a creation, does with
// it.
TEST(StockageServicePrevisionnel, UneModificationGardeLePereConvertiSaufDansLaDispositionSansPere) {
  struct Cas {
    TypeVersion version;
    bool pereConverti;
  };
  for (const Cas& c : {Cas{VersionZYV(14, 0, 98, 0), true}, Cas{VersionZYV(13, 0, 0, 0), false}}) {
    TServicesEssai e(c.version);
    const uint32_t pere =
        e.F.BaseXi->FServicePrevisionnel->NumeroEnIdent(e.F.BaseXi->FServicePrevisionnel->CreerCS([&] {
          TypeServicePrevisionnel s;
          e.F.BaseXi->FServicePrevisionnel->InitialiserArticle(s);
          s.NumeroClassePrev = e.ClassePrev;
          s.NumeroMatiere = e.Matiere;
          return s;
        }()));
    const std::string record = Ancien80(9, 0, e.Ident("TXiMatiere", e.Matiere), 0, pere);
    TNetXi* netXi = e.F.NetXi("SERVICEPREVISIONNEL");
    TypeServicePrevisionnel s;
    e.F.BaseXi->FServicePrevisionnel->InitialiserArticle(s);
    // Values that the record does not hold. After the modification, 77 means the father was left
    // alone, and the flag still at false means the modification did not touch it.
    s.NumeroServicePere = 77;
    s.EstPere = false;
    netXi->DeserialiserArticle_({reinterpret_cast<const uint8_t*>(record.data()), record.size()}, &s,
                                TypeNetCommande::M);
    EXPECT_EQ(s.NumeroServicePere, c.pereConverti ? e.Numero(pere) : 77u);
    EXPECT_FALSE(s.EstPere);
    // A creation on the same article sets the father to 0 and the flag to true in both versions,
    // unlike the current layout, where a creation takes the stored father.
    netXi->DeserialiserArticle_({reinterpret_cast<const uint8_t*>(record.data()), record.size()}, &s,
                                TypeNetCommande::C);
    EXPECT_EQ(s.NumeroServicePere, 0u);
    EXPECT_TRUE(s.EstPere);
  }
}

TEST(StockageServicePrevisionnel, LeConvertisseurNoteUnNomParServiceEtRecritLesServicesApresLaLecture) {
  TServicesEssai e(VersionZYV(14, 0, 99, 5));
  TConvertisseurClassesDeServicePrevAvantZYV15* c = e.Convertisseur();
  ASSERT_NE(c, nullptr);
  // The key is the service's Ident. A second name for Ident 1 throws and leaves "3A" in place,
  // while an empty name for 5 is accepted.
  c->Ajouter(1, "3A");
  c->Ajouter(5, "");
  EXPECT_THROW(c->Ajouter(1, "4B"), EListError);
  EXPECT_EQ(c->GetNomClasse(1), "3A");
  EXPECT_EQ(c->GetNomClasse(5), "");
  // The forecast class of the name; 0 for a name no class bears.
  TypeClassePrev troisA{};
  troisA.Nom = "3A";
  const uint32_t numeroTroisA = e.F.BaseXi->FClassePrev->CreerCS(troisA);
  EXPECT_EQ(c->GetNumeroClassePrev(1), numeroTroisA);
  c->Ajouter(2, "5C");
  EXPECT_EQ(c->GetNumeroClassePrev(2), 0u);
  c->Ajouter(3, "Disparu");

  // Services 1 and 2 exist (2 refused by the service), 3 vanished: each existing one asked once.
  TXiServicePrevisionnel& services = *e.F.BaseXi->FServicePrevisionnel;
  auto creer = [&](uint32_t AIdent) {
    TypeServicePrevisionnel s;
    services.InitialiserArticle(s);
    s.Ident = AIdent;
    s.NumeroClassePrev = e.ClassePrev;
    s.NumeroMatiere = e.Matiere;
    return services.CreerArticle(s);
  };
  const uint32_t un = creer(1);
  const uint32_t deux = creer(2);
  // The class "3A" also becomes the empty article. "5C" finds no class and gives 0, so service 2
  // is expected to ask for this empty article instead.
  e.F.BaseXi->FClassePrev->SetNumeroArticleVide(numeroTroisA);
  // The test service refuses the change for this number, which must be set before the processing
  // below, since that makes the calls at once.
  e.Service.Echec = deux;
  e.F.NetBase->Convertisseurs()->TraiterPostLecture();
  const std::string classe = " classe " + std::to_string(numeroTroisA);
  // Idents 3 and 5 have a noted name but no service, so they cause no call. Comparing the whole
  // list also checks the order and that no service is asked twice.
  EXPECT_EQ(e.Service.Appels,
            (std::vector<std::string>{"ServicePrevisionnel.ModifierSurModele " + std::to_string(un) + classe,
                                      "ServicePrevisionnel.ModifierSurModele " + std::to_string(deux) + classe}));
  EXPECT_EQ(services.Get(un).NumeroClassePrev, numeroTroisA);
  // The refused service keeps the class it was created with.
  EXPECT_EQ(services.Get(deux).NumeroClassePrev, e.ClassePrev);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
