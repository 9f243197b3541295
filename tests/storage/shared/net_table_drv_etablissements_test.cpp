// Storage of the addresses, kinds of establishment, establishments and base establishments: the current
// layouts byte for byte (fixtures built by hand from their tables: the nineteen address fields one by
// one, the establishments in their stored order) and back, cut at any byte; the class chosen at the
// version boundaries; the older kinds' origins; the empty and predefined kinds; the example base
// establishment; the base establishments before and from 16.0.2; an address of a call straight as through
// its stored record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pays_distribution.h"
#include "core/support/octets.h"
#include "core/support/versions.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_genre_etablissement.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_ville.h"
#include "model/shared/table_drv_zone.h"
#include "storage/shared/net_table_drv_etablissements.h"
#include "storage/shared/net_table_drv_pays.h"
#include "storage/shared/support/articles_par_champs.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/shared/support/services_geographie_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// The tables are listed after those their records refer to: addresses after departments, countries
// and towns, establishments after addresses, kinds and zones, base establishments last. A new
// table that refers to one of these fits the same order.
const std::vector<TNetBaseTables::TInstanciation> Tables = {&TInstanciateurDepartement::Instancier,
                                                            &TInstanciateurPays::Instancier,
                                                            &TInstanciateurVille::Instancier,
                                                            &TInstanciateurCoordonnees::Instancier,
                                                            &TInstanciateurGenreEtablissement::Instancier,
                                                            &TInstanciateurZone::Instancier,
                                                            &TInstanciateurEtablissement::Instancier,
                                                            &TInstanciateurEtablissementBase::Instancier};

using OG = TypeOrigineCreationGenreEtablissement;

// One byte, even for 0, since the length is given explicitly. It holds the origin of a kind or the
// set of uses of an establishment.
std::string Octet(uint8_t AValeur) { return std::string(1, static_cast<char>(AValeur)); }
// A stored boolean is one byte, 1 or 0.
std::string Booleen(bool AValeur) { return Octet(AValeur ? 1 : 0); }

// A base of all the tables above with the test services registered on it. Tests that only look at
// the class chosen use TStockageTables directly and do without the services.
struct TEtablissements {
  explicit TEtablissements(TypeProduitNorvane AProduit = PNV_ZYV, const TypeVersion& AVersion = VersionEcritureEssai())
      : Base(Tables, AProduit, AVersion) {
    // Both registrations run in the body, once Base and the two service objects are built, and
    // before a test can read, write or create anything.
    Geographie.Enregistrer(Base.BaseXi);
    Services.Enregistrer(Base.BaseXi);
  }
  TStockageTables Base;
  TServicesGeographieEssai Geographie;
  // Keeps in Appels a text for each creation asked of it, such as "GenreEtablissement.Creer
  // COLLEGE". Tests compare this list to tell an article made through the service from one merely
  // found, and expect it empty when nothing should be created.
  TServicesEtablissementsBaseEssai Services;
};

// The articles are created from the referenced to the referring: department and town, address,
// kinds and zones, establishments, base establishment. Each table here starts empty, so the first
// article created has Ident 1, the value the expected records use for these references.
TEST(StockageEtablissements, CurrentLayoutsWrittenByteForByteThenReadBackAndCutAnywhere) {
  TEtablissements f;
  TBaseXiDrv& b = *f.Base.BaseXi;
  TypeDepartement d;
  b.FDepartement->InitialiserArticle(d);
  d.Code = TypeChaineCourte3("069");
  const uint32_t departement = b.FDepartement->CreerCS(d);
  TypeVille v;
  b.FVille->InitialiserArticle(v);
  v.Libelle = "Lyon";
  const uint32_t ville = b.FVille->CreerCS(v);
  TypeCoordonnees c;
  b.FCoordonnees->InitialiserArticle(c);
  c.Adresse1 = "1 rue A";
  c.Adresse2 = "Bât. B";
  c.Adresse3 = "3e étage";
  c.Adresse4 = "Porte 4";
  c.CodePostal = "69001";
  // The country is left unset, so the address record shows three references in a row as 1, 1 and
  // 0, the last being the country.
  c.NumeroVille = ville;
  c.NumeroDepartement = departement;
  c.AdressePrivee = true;
  c.TelephoneFixe = "0400000000";
  c.TelephonePortable.Indicatif = "+33";
  c.TelephonePortable.Numero = "0600000000";
  c.SMSAutorise = true;
  c.AutreTelephone = "0500000000";
  c.EMail = "a@b.fr";
  c.EMailAutorise = false;
  c.CourrierPapierAutorise = true;
  c.SiteInternet = "www.b.fr";
  const uint32_t coordonnees = b.FCoordonnees->CreerCS(c);
  // Creates the predefined kinds and zones. It has to come before the two lookups by origin below,
  // which would otherwise have no article to find.
  f.Base.NetXi("GENREETABLISSEMENT")->GererArticlesInitiaux(false);
  f.Base.NetXi("ZONE")->GererArticlesInitiaux(false);
  TypeEtablissement e;
  b.FEtablissement->InitialiserArticle(e);
  e.Nom = "Lycée du Parc";
  e.Abreviation = "LDP";
  e.Sigle = "LP";
  e.NumeroCoordonnees = coordonnees;
  // The kinds are created in the order empty, COLLEGE, LYCEE, with Idents 1, 2 and 3, so the
  // establishment's record holds 3 here.
  e.NumeroGenreEtablissement = b.FGenreEtablissement->NumeroArticleDOrigineCreationSaufUtilisateur(OG::OCGE_Pre_Lycee);
  // The set is stored as one byte with a bit per use: these two uses are bits 0 and 2, so 1 + 4 =
  // 0x05. The second establishment, with no use, stores 0.
  e.Utilisation =
      TypeUtilisationsEtablissement{TypeUtilisationEtablissement::UE_Eleve, TypeUtilisationEtablissement::UE_VSprof};
  e.NumeroRNE = "0690026D";
  e.Academie = "Lyon";
  e.NumeroZone = b.FZone->NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationZone::OCZ_Pre_PUSecteur);
  e.Statut = TypeStatutEtablissement::SE_Prive;
  const uint32_t etablissement = b.FEtablissement->CreerCS(e);
  // The same variable serves again, so it is reset first. Without this the second establishment
  // would keep the address, kind, zone and texts of the first, while its expected record has only
  // a name, then empty texts and zeros.
  b.FEtablissement->InitialiserArticle(e);
  e.Nom = "Collège";
  b.FEtablissement->CreerCS(e);
  TypeEtablissementBase eb;
  b.FEtablissementBase->InitialiserArticle(eb);
  // The rank is the integer right after the Ident: this secondary rank is stored as 1. The
  // establishment comes much later, as the integer just before the digital-workspace folder, so
  // the two values of 1 in the expected record are different fields.
  eb.Rang = TypeRangEtablissement::Et_Secondaire;
  eb.NumeroEtablissement = etablissement;
  eb.Sensible = true;
  // The half makes sure the fraction of the date is stored; 45000.5 is exact in a double, so the
  // bytes can be compared.
  eb.DateFichiersSconet = 45000.5;
  eb.NumeroRNESconet = "0690026D";
  eb.AnneeScolaireSconet = 2025;
  eb.OrigineConstruction = TypeOrigineConstruction::OC_STSWEB;
  eb.CheminExportationTambrix = "C:\\Export";
  eb.NumeroHebergement = "H1";
  eb.CheminExportationSocleEnt = "C:\\Ent";
  b.FEtablissementBase->CreerCS(eb);

  // The origin takes the byte at 4 and pushes the label to 5. The label of 25 characters takes 2 *
  // 26 = 52 bytes, so 5 + 52 = 57, one more than in the 15 layout, which has no origin.
  const auto genre = [](uint32_t AIdent, OG AOrigine, const std::u16string& ALibelle) {
    return Marque(TRecord(57)
                      .A(0, Entier(static_cast<int32_t>(AIdent)))
                      .A(4, Octet(static_cast<uint8_t>(AOrigine)))
                      .A(5, Large(ALibelle))
                      .Octets);
  };
  // Addresses, establishments and base establishments have texts of variable length, so their
  // records are a chain of fields without offsets, and the order of the terms is the layout
  // itself. Kinds keep a fixed record. Entete gives the highest Ident and the count, both 3 for
  // the kinds and both 2 for the establishments.
  const struct {
    const char* Donnee;
    std::string Attendu;
  } cas[] = {
      {"COORDONNEES", Entete(1, 1) + Marque(Entier(1) + Compte("1 rue A") + Compte("Bât. B") + Compte("3e étage") +
                                            Compte("Porte 4") + Compte("69001") + Entier(1) + Entier(1) + Entier(0) +
                                            Booleen(true) + Compte("0400000000") + Compte("+33") +
                                            Compte("0600000000") + Booleen(true) + Compte("0500000000") +
                                            Compte("a@b.fr") + Booleen(false) + Booleen(true) + Compte("www.b.fr"))},
      {"GENREETABLISSEMENT", Entete(3, 3) + genre(1, OG::OCGE_Vide, u"") + genre(2, OG::OCGE_Pre_College, u"COLLEGE") +
                                 genre(3, OG::OCGE_Pre_Lycee, u"LYCEE")},
      {"ETABLISSEMENT",
       Entete(2, 2) +
           Marque(Entier(1) + Compte("Lycée du Parc") + Compte("LDP") + Compte("LP") + Entier(1) + Entier(3) +
                  Octet(0x05) + Compte("0690026D") + Compte("Lyon") + Entier(3) + Entier(1)) +
           Marque(Entier(2) + Compte("Collège") + Compte("") + Compte("") + Entier(0) + Entier(0) + Octet(0) +
                  Compte("") + Compte("") + Entier(0) + Entier(0))},
      {"ETABLISSEMENTBASE", Entete(1, 1) + Marque(Entier(1) + Entier(1) + Booleen(true) + Double(45000.5) +
                                                  Compte("0690026D") + Entier(2025) + Entier(2) + Compte("C:\\Export") +
                                                  Compte("H1") + Entier(1) + Compte("C:\\Ent"))},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Donnee);
    EXPECT_EQ(Hex(EcrireDonnee(*f.Base.NetXi(k.Donnee), FormatterZYV())), Hex(k.Attendu));
  }
  // Run on the same articles as the comparison above. The hand-built bytes fix the layout, the
  // round trip then checks that reading agrees with it.
  VerifierStockage(*b.FCoordonnees, *f.Base.NetXi("COORDONNEES"), FormatterZYV());
  VerifierStockage(*b.FGenreEtablissement, *f.Base.NetXi("GENREETABLISSEMENT"), FormatterZYV());
  VerifierStockage(*b.FEtablissement, *f.Base.NetXi("ETABLISSEMENT"), FormatterZYV());
  VerifierStockage(*b.FEtablissementBase, *f.Base.NetXi("ETABLISSEMENTBASE"), FormatterZYV());
}

// An address of a call (as a responsible's creation carries it) goes straight between its fields and the
// formatter as through its stored record: every field of the address, the mobile phone's two hooks, the
// references to a town, a department and a country, over a table of addresses (empty, full, non-ASCII and
// long texts), read back over an address that holds other values everywhere.
TEST(StockageEtablissements, AnAddressOfACallGoesStraightAsThroughItsStoredRecord) {
  TEtablissements f;
  TBaseXiDrv& b = *f.Base.BaseXi;
  TypeDepartement d;
  b.FDepartement->InitialiserArticle(d);
  d.Code = TypeChaineCourte3("069");
  const uint32_t departement = b.FDepartement->CreerCS(d);
  TypeVille v;
  b.FVille->InitialiserArticle(v);
  v.Libelle = "Lyon";
  const uint32_t ville = b.FVille->CreerCS(v);
  TypePays p;
  b.FPays->InitialiserArticle(p);
  p.Nom = TypeChaineCourte30("Italie");
  // A country is created here, unlike in the layout test, so the third reference of an address can
  // be something other than 0.
  const uint32_t pays = b.FPays->CreerCS(p);
  TNetXi& netXi = *f.Base.NetXi("COORDONNEES");
  // varies: the net base names its net tables, each of its own class
  auto* stockage = dynamic_cast<TNetCoordonnees*>(&netXi);
  ASSERT_NE(stockage, nullptr);
  // More than 255 bytes, so that a length kept in a single byte could not hold it, and ending with
  // a character that is not ASCII.
  const std::string long_ = std::string(300, 'L') + "ü";
  TypeCoordonnees autre;
  b.FCoordonnees->InitialiserArticle(autre);
  // Gives a text to each of the eleven text fields of the address that is read over. A field the
  // read forgets would keep this text and differ from the source, which matters most in the empty
  // case.
  for (std::string* texte : {&autre.Adresse1, &autre.Adresse2, &autre.Adresse3, &autre.Adresse4, &autre.CodePostal,
                             &autre.TelephoneFixe, &autre.TelephonePortable.Indicatif, &autre.TelephonePortable.Numero,
                             &autre.AutreTelephone, &autre.EMail, &autre.SiteInternet})
    *texte = "autre texte, plus long que ce que garde une petite chaîne";
  autre.NumeroVille = ville;
  autre.NumeroDepartement = departement;
  autre.NumeroPays = pays;
  // All four flags start as true, so a flag that is false in the source has to be really written
  // over.
  autre.AdressePrivee = autre.SMSAutorise = autre.EMailAutorise = autre.CourrierPapierAutorise = true;
  // The texts cover nothing, plain ASCII, characters of two, three and four bytes in UTF-8, and a
  // long text. References are absent in the empty and long cases and present in the others. Vrai
  // is true in two cases and false in two, so each flag takes both values.
  const struct {
    const char* Cas;
    std::string Texte;
    bool References, Vrai;
  } cas[] = {
      {"empty", "", false, false},
      {"full", "12 rue des Lilas", true, true},
      {"non-ASCII", "Bâtiment «Æ» 漢字 \xF0\x9F\x98\x80", true, false},
      {"long", long_, false, true},
  };
  // A second kind of formatter, built directly on the stream it is given. Each address goes
  // through this one as well as through FormatterZYV.
  const TFabriqueFormatter appel = [](TStream& AFlux) {
    return IPtr<IFormatter>(Creer<TBinaryFormatter>(nullptr, true, &AFlux, false));
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Cas);
    TypeCoordonnees c;
    b.FCoordonnees->InitialiserArticle(c);
    // The address is never added to the table; an Ident is set by hand so that this field is not
    // zero either.
    c.Ident = 5;
    // Numbers the fields so that no two texts are equal: in the full case Adresse1 is "12 rue des
    // Lilas1" and SiteInternet "12 rue des Lilas11". Two fields swapped on the way would thus
    // show. In the empty case nothing is added, as the fields must stay empty.
    int i = 0;
    for (std::string* texte :
         {&c.Adresse1, &c.Adresse2, &c.Adresse3, &c.Adresse4, &c.CodePostal, &c.TelephoneFixe,
          &c.TelephonePortable.Indicatif, &c.TelephonePortable.Numero, &c.AutreTelephone, &c.EMail, &c.SiteInternet})
      *texte = k.Texte.empty() ? k.Texte : k.Texte + std::to_string(++i);
    if (k.References) {
      c.NumeroVille = ville;
      c.NumeroDepartement = departement;
      c.NumeroPays = pays;
    }
    // The flags are set in two opposite pairs, so an exchange between a flag of one pair and a
    // flag of the other is seen.
    c.AdressePrivee = c.EMailAutorise = k.Vrai;
    c.SMSAutorise = c.CourrierPapierAutorise = !k.Vrai;
    EXPECT_NE(VerifierArticleParChamps(netXi, stockage->Reserve(), c, autre, FormatterZYV()), "");
    EXPECT_NE(VerifierArticleParChamps(netXi, stockage->Reserve(), c, autre, appel), "");
  }
}

TEST(StockageEtablissements, TheLayoutFollowsTheProductAndVersion) {
  const struct {
    const char* Donnee;
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Classe;
    int32_t Taille;
  } cas[] = {
      {"COORDONNEES", PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), "TNetCoordonnees", 64},
      {"GENREETABLISSEMENT", PNV_ZYV, Version("ZYV", 14, 0, 98, 9), "TNetGenreEtablissementZYVAvant1500", 32},
      {"GENREETABLISSEMENT", PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "TNetGenreEtablissementZYVAvant1600", 56},
      {"GENREETABLISSEMENT", PNV_ZYV, Version("ZYV", 15, 9, 0, 0), "TNetGenreEtablissementZYVAvant1600", 56},
      {"GENREETABLISSEMENT", PNV_ZYV, Version("ZYV", 16, 0, 0, 0), "TNetGenreEtablissement", 57},
      {"GENREETABLISSEMENT", PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), "TNetGenreEtablissement", 57},
      {"ETABLISSEMENT", PNV_ZYV, Version("ZYV", 13, 0, 0, 0), "TNetEtablissement", 38},
      {"ETABLISSEMENTBASE", PNV_ZYV, Version("ZYV", 16, 0, 1, 9), "TNetEtablissementBaseAvant1602", 35},
      {"ETABLISSEMENTBASE", PNV_ZYV, Version("ZYV", 16, 0, 2, 0), "TNetEtablissementBase", 39},
      {"ETABLISSEMENTBASE", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetEtablissementBase", 39},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Classe);
    TStockageTables f(Tables, c.Produit, c.Version);
    EXPECT_EQ(f.NetXi(c.Donnee)->ClassName(), c.Classe);
    EXPECT_EQ(f.NetXi(c.Donnee)->TailleNetArticle(), c.Taille);
  }
  // The creation version of the addresses is 12 even though this base is built at version 11: it
  // depends on the product and not on the version of the base, and the other product must not give
  // 12.
  TStockageTables tbx(Tables, PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0));
  EXPECT_EQ(tbx.NetXi("COORDONNEES")->VersionCreation().NoVersion, 12u);
  TStockageTables zyv(Tables);
  EXPECT_NE(zyv.NetXi("COORDONNEES")->VersionCreation().NoVersion, 12u);
}

// A base establishment of 16.0.1.9 has no digital-workspace folder; one of 16.0.2.0 has.
TEST(StockageEtablissements, BaseEstablishmentsBeforeAndFrom1602) {
  for (const bool avecSocle : {false, true}) {
    SCOPED_TRACE(avecSocle);
    TEtablissements f(PNV_ZYV, avecSocle ? Version("ZYV", 16, 0, 2, 0) : Version("ZYV", 16, 0, 1, 9));
    TypeEtablissement e;
    f.Base.BaseXi->FEtablissement->InitialiserArticle(e);
    e.Nom = "Lycée";
    // The reference to an establishment is mandatory, so this one, with Ident 1, has to be there
    // before the record below is read.
    f.Base.BaseXi->FEtablissement->CreerCS(e);
    const std::string record = Entier(4) + Entier(0) + Booleen(false) + Double(0) + Compte("0690026D") + Entier(2024) +
                               Entier(1) + Compte("") + Compte("") + Entier(1) + (avecSocle ? Compte("C:\\Ent") : "");
    ASSERT_EQ(Lire(f.Base.NetXi("ETABLISSEMENTBASE"), Entete(4, 1) + Marque(record)), "");
    TXiEtablissementBase& bases = *f.Base.BaseXi->FEtablissementBase;
    ASSERT_EQ(bases.NombreArticles(), 1u);
    // Looked up through its Ident 4, as the number in the table is not assumed to be the same.
    const TypeEtablissementBase eb = bases.Get(bases.IdentEnNumero(4));
    EXPECT_EQ(eb.NumeroRNESconet, "0690026D");
    EXPECT_EQ(eb.AnneeScolaireSconet, 2024);
    EXPECT_EQ(eb.OrigineConstruction, TypeOrigineConstruction::OC_GEP);
    EXPECT_EQ(eb.NumeroEtablissement, 1u);
    EXPECT_EQ(eb.CheminExportationSocleEnt, avecSocle ? "C:\\Ent" : "");
    // Reading stores the article without asking the service to create anything.
    EXPECT_TRUE(f.Services.Appels.empty());
  }
}

// A base establishment without establishment is refused with the unresolved-reference error.
TEST(StockageEtablissements, TheEstablishmentOfABaseEstablishmentIsMandatory) {
  TEtablissements f;
  // No establishment is created in this base and the record refers to 0. The error names that 0,
  // as for an unresolved reference of a division.
  const std::string texte =
      Lire(f.Base.NetXi("ETABLISSEMENTBASE"),
           Entete(1, 1) + Marque(Entier(1) + Entier(0) + Booleen(false) + Double(0) + Compte("") + Entier(0) +
                                 Entier(0) + Compte("") + Compte("") + Entier(0) + Compte("")));
  EXPECT_NE(texte.find("IDENT = 0"), std::string::npos) << texte;
}

// This product's older kinds: the origin from the label, case aside but untrimmed.
TEST(StockageEtablissements, OlderKindsGetTheirOriginFromTheirLabel) {
  const struct {
    const char* Cas;
    TypeVersion Version;
    std::string Record;
    const char* Libelle;
    OG Origine;
  } cas[] = {
      {"15, lycee", Version("ZYV", 15, 0, 0, 0), TRecord(56).A(0, Entier(1)).A(4, Large(u"lycee")).Octets, "lycee",
       OG::OCGE_Pre_Lycee},
      {"15, blank lycee", Version("ZYV", 15, 0, 0, 0), TRecord(56).A(0, Entier(1)).A(4, Large(u" lycee")).Octets,
       " lycee", OG::OCGE_Utilisateur},
      {"15, empty", Version("ZYV", 15, 0, 0, 0), TRecord(56).A(0, Entier(1)).Octets, "", OG::OCGE_Vide},
      {"14, College", Version("ZYV", 14, 0, 0, 0), TRecord(32).A(0, Entier(1)).A(4, Ansi("College")).Octets, "College",
       OG::OCGE_Pre_College},
      {"14, cut to 25", Version("ZYV", 14, 0, 0, 0),
       TRecord(32).A(0, Entier(1)).A(4, Ansi("Etablissement regional ada")).Octets, "Etablissement regional ad",
       OG::OCGE_Utilisateur},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    TEtablissements f(PNV_ZYV, c.Version);
    ASSERT_EQ(Lire(f.Base.NetXi("GENREETABLISSEMENT"), Entete(1, 1) + c.Record), "");
    const TypeGenreEtablissement g =
        f.Base.BaseXi->FGenreEtablissement->Get(f.Base.BaseXi->FGenreEtablissement->IdentEnNumero(1));
    // The label is kept as it was read: recognising "lycee" as a predefined kind sets the origin
    // but does not replace the text by LYCEE.
    EXPECT_EQ(static_cast<std::string>(g.Libelle), c.Libelle);
    EXPECT_EQ(g.OrigineCreation, c.Origine);
  }
  // The country is a setting shared by the whole program, and the call returns the former one, put
  // back at the end so that later tests are not affected. The checks in between are EXPECT and not
  // ASSERT, since a fatal one would leave the test before the setting is restored.
  const TypePaysDistribution pays = DefinirPaysDistribution(ITALIE);
  EXPECT_EQ(OrigineCreationGenreEtablissementDeLibelle("liceo"), OG::OCGE_Pre_Lycee);
  EXPECT_EQ(OrigineCreationGenreEtablissementDeLibelle("Scuola Media"), OG::OCGE_Pre_College);
  // The predefined labels are those of the current country only: under Italy the French LYCEE is
  // an ordinary user label.
  EXPECT_EQ(OrigineCreationGenreEtablissementDeLibelle("LYCEE"), OG::OCGE_Utilisateur);
  DefinirPaysDistribution(pays);
}

// The empty and predefined kinds: created in a new base, the empty one the table's empty article; a
// user kind of a predefined label adopted, also when only searching.
TEST(StockageEtablissements, EmptyAndPredefinedKinds) {
  TEtablissements f;
  // With false the missing kinds are created; with true, as further down, they are only searched
  // for.
  f.Base.NetXi("GENREETABLISSEMENT")->GererArticlesInitiaux(false);
  // The order matters as well as the content: it decides the Idents 1, 2 and 3 that the layout
  // test expects.
  EXPECT_EQ(f.Services.Appels,
            (std::vector<std::string>{"GenreEtablissement.Creer ", "GenreEtablissement.Creer COLLEGE",
                                      "GenreEtablissement.Creer LYCEE"}));
  TXiGenreEtablissement& genres = *f.Base.BaseXi->FGenreEtablissement;
  EXPECT_EQ(genres.NumeroArticleVide(), genres.NumeroArticleDOrigineCreationSaufUtilisateur(OG::OCGE_Vide));
  // Needed beside the equality above, which would also hold if both lookups found nothing and gave
  // 0.
  EXPECT_NE(genres.NumeroArticleVide(), 0u);
  // Emptied so that the next check sees only the calls of the second run, which must find the
  // three kinds and create none.
  f.Services.Appels.clear();
  f.Base.NetXi("GENREETABLISSEMENT")->GererArticlesInitiaux(false);
  EXPECT_TRUE(f.Services.Appels.empty());

  TEtablissements g;
  TypeGenreEtablissement genre;
  g.Base.BaseXi->FGenreEtablissement->InitialiserArticle(genre);
  genre.Libelle = TypeChaineCourte25("COLLEGE");
  // A kind that has the label of a predefined one but not its origin, alone in a new base.
  const uint32_t utilisateur = g.Base.BaseXi->FGenreEtablissement->CreerCS(genre);
  // Searching only still changes the article found: its origin becomes that of the predefined
  // COLLEGE. Nothing is created for the empty kind or for LYCEE, so one article remains and the
  // table has no empty article, hence the 0.
  g.Base.NetXi("GENREETABLISSEMENT")->GererArticlesInitiaux(true);
  EXPECT_TRUE(g.Services.Appels.empty());
  EXPECT_EQ(g.Base.BaseXi->FGenreEtablissement->Get(utilisateur).OrigineCreation, OG::OCGE_Pre_College);
  EXPECT_EQ(g.Base.BaseXi->FGenreEtablissement->NombreArticles(), 1u);
  EXPECT_EQ(g.Base.BaseXi->FGenreEtablissement->NumeroArticleVide(), 0u);
}

// The example base establishment: only in a table that held none; none when only searching.
TEST(StockageEtablissements, ExampleBaseEstablishmentOnlyInAnEmptyTable) {
  TEtablissements f;
  f.Base.NetXi("ETABLISSEMENTBASE")->GererArticlesInitiaux(false);
  // A single creation is expected, and the article that results has the principal rank.
  EXPECT_EQ(f.Services.Appels, std::vector<std::string>{"EtablissementBase.Creer 0 NORVANE "});
  TXiEtablissementBase& bases = *f.Base.BaseXi->FEtablissementBase;
  ASSERT_EQ(bases.NombreArticles(), 1u);
  EXPECT_EQ(bases.Get(bases.NumerosArticles().at(0)).Rang, TypeRangEtablissement::Et_Principal);
  // The table now holds the example, so a second run must leave the count at 1.
  f.Base.NetXi("ETABLISSEMENTBASE")->GererArticlesInitiaux(false);
  EXPECT_EQ(bases.NombreArticles(), 1u);

  TEtablissements g;
  TypeEtablissement e;
  g.Base.BaseXi->FEtablissement->InitialiserArticle(e);
  const uint32_t etablissement = g.Base.BaseXi->FEtablissement->CreerCS(e);
  TypeEtablissementBase eb;
  g.Base.BaseXi->FEtablissementBase->InitialiserArticle(eb);
  // A secondary rank on purpose: one base establishment of whatever rank is enough to prevent the
  // example, even with no principal one in the table.
  eb.Rang = TypeRangEtablissement::Et_Secondaire;
  eb.NumeroEtablissement = etablissement;
  g.Base.BaseXi->FEtablissementBase->CreerCS(eb);
  g.Base.NetXi("ETABLISSEMENTBASE")->GererArticlesInitiaux(false);
  EXPECT_TRUE(g.Services.Appels.empty());

  TEtablissements h;
  // The table is empty here, the very case in which the example would be created, so the absence
  // of calls is due to the argument true alone.
  h.Base.NetXi("ETABLISSEMENTBASE")->GererArticlesInitiaux(true);
  EXPECT_TRUE(h.Services.Appels.empty());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
