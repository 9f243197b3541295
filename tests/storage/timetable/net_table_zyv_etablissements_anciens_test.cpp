// Storage of the former establishment tables: the class chosen at the version boundaries (none from 16,
// the teachers' establishments only for this product's files); old records turned into shared
// establishments, coordinates and base establishments built by hand from the layouts, their Idents
// translated; after the read the towns found or made from their labels, one town for two establishments
// of one label, and no change for an establishment without town; the teachers' establishments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "core/support/octets.h"
#include "kernel/convertisseurs.h"
#include "kernel/proxies_services.h"
#include "model/params/requetes_etablissement.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/timetable/base_xi_zyv.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/shared/support/services_geographie_essai.h"
#include "storage/timetable/net_table_zyv_etablissements_anciens.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"
#include "storage/timetable/support/services_etablissement_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// These are the only two storage tables registered, so whatever the tests find in the
// establishment tables was put there by the conversion of old records. An instantiator may yield
// no table for a version or product, in which case looking it up by name gives null.
const std::vector<TNetBaseTables::TInstanciation> Tables = {&TInstanciateurEtablissementZYVAvantDravon::Instancier,
                                                            &TInstanciateurEtablissementVS::Instancier};

// Reads the coordinates through the query object of the base and returns them by value. A result
// taken before the post-read step does not show the towns set later, so the tests call this again
// after it.
TypeCoordonneesEtablissement Coordonnees(TBaseXiZYV& ABase, uint32_t AEtablissement) {
  return ConversionDynamique<TRequetesEtablissement>(ABase.FRequetesEtablissement)->GetCoordonnees(AEtablissement);
}

// Joins a storage base of a given version with the test services that the conversion calls. The
// establishment service can be told to fail, and the geography service logs its calls.
struct TAnciens {
  explicit TAnciens(const TypeVersion& AVersion, TypeProduitNorvane AProduit = PNV_ZYV)
      : Base(Tables, AVersion, AProduit) {
    // The proxy list is in place before the services are registered and before any table is read,
    // because the conversion creates its establishments through services.
    Base.NetBase->SetProxiesServicesLocaux(Creer<TListeProxiesServicesInvocables>());
    Etablissements.Enregistrer(Base.BaseXi);
    Geographie.Enregistrer(Base.BaseXi);
  }
  // The dictionary serves two moments: it translates old Idents once the records are read, and it
  // runs the work left for after the read.
  TDictionnaireConvertisseurs* Convertisseurs() { return Base.NetBase->Convertisseurs(); }
  // Declared first, so it exists when the two services register with its BaseXi and is destroyed
  // after them.
  TStockageZYV Base;
  TServiceEtablissementEssai Etablissements;
  TServicesGeographieEssai Geographie;
};

// An old establishment in the 15-format layout.
std::string Ancien15(uint32_t AIdent, const std::u16string& ANom, uint32_t ARang, const std::u16string& AVille) {
  // Text here takes two bytes per character. The digit AIdent / 10 makes each RNE number distinct:
  // Ident 20 gives "06900" + "2" + "0A" = "0690020A". That holds for Idents below 100 only, as a
  // larger one would step past the digit '9'. The three one-byte fields at 1428 to 1430 come back
  // as a private status, the Sensible flag and OC_STSWEB.
  return TRecord(1943)
      .A(0, Entier(static_cast<int32_t>(AIdent)))
      .A(4, Large(ANom))
      .A(516, Entier(static_cast<int32_t>(ARang)))
      .A(520, Large(u"1 avenue Haute"))
      .A(1036, Large(u"06900" + std::u16string(1, static_cast<char16_t>(u'0' + AIdent / 10)) + u"0A"))
      .A(1054, Large(u"69001"))
      .A(1066, Large(AVille))
      .A(1128, Large(u"Lyon"))
      .A(1190, Large(u"Rhône"))
      .A(1272, Large(u"0400000001"))
      .A(1314, Large(u"0400000002"))
      .A(1356, Large(u"0400000003"))
      .A(1398, Double(44000.25))
      .A(1406, Large(u"0690001B"))
      .A(1424, Entier(2015))
      .A(1428, H("01"))
      .A(1429, H("01"))
      .A(1430, H("02"))
      .A(1431, Large(u"C:\\Tbx"))
      .Octets;
}

TEST(StockageEtablissementsAnciens, TheLayoutFollowsTheVersion) {
  const struct {
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Classe;
    const char* ClasseVS;
  } cas[] = {
      {PNV_ZYV, VersionZYV(14, 0, 98, 9), "TNetEtablissementZYVAvant1500", "TNetEtablissementVSZYVAvant1500"},
      {PNV_ZYV, VersionZYV(14, 0, 99, 0), "TNetEtablissementZYVAvantDravon", "TNetEtablissementVSAvant1600"},
      {PNV_ZYV, VersionZYV(15, 9, 0, 0), "TNetEtablissementZYVAvantDravon", "TNetEtablissementVSAvant1600"},
      {PNV_ZYV, VersionZYV(16, 0, 0, 0), nullptr, nullptr},
      {PNV_TAMBRIX, VersionZYV(11, 0, 0, 0), "TNetEtablissementZYVAvant1500", nullptr},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Classe ? c.Classe : "none");
    TStockageZYV f(Tables, c.Version, c.Produit);
    TNetXi* anciens = f.NetXi("ETABLISSEMENTZYVAVANTDRAVON");
    TNetXi* vs = f.NetXi("ETABLISSEMENTVS");
    // An absent table is turned into an empty string, so one comparison covers both the expected
    // class and the expected absence.
    EXPECT_EQ(anciens ? anciens->ClassName() : std::string(), c.Classe ? c.Classe : "");
    EXPECT_EQ(vs ? vs->ClassName() : std::string(), c.ClasseVS ? c.ClasseVS : "");
    if (anciens) {
      // The expected size follows from the class name: 1000 bytes for the names holding "1500",
      // 1943 for the others.
      EXPECT_EQ(anciens->TailleNetArticle(), std::string(c.Classe).find("1500") != std::string::npos ? 1000 : 1943);
      // The old table has no model table of its own, since its records are spread over the shared
      // ones.
      EXPECT_EQ(anciens->XiObj(), nullptr);
      ASSERT_NE(f.NetBase->Convertisseurs(), nullptr);
      EXPECT_NE(f.NetBase->Convertisseurs()->Get(NomTranslateurEtablissementZYV), nullptr);
    }
    if (vs) {
      // The dictionary needs no null check here, because each case with a teachers' table also has
      // the older one, whose block has asserted it.
      EXPECT_NE(f.NetBase->Convertisseurs()->Get(NomTranslateurEtablissementVS), nullptr);
    }
  }
}

// Each old record becomes an establishment, its coordinates and a base establishment, translated; the
// towns after the read: one town for two establishments of one label, none for an empty label.
TEST(StockageEtablissementsAnciens, OldEstablishmentsBecomeSharedOnes) {
  TAnciens f(VersionZYV(15, 0, 0, 0));
  // The three records cover ranks 0, 1 and 2, and the towns are chosen for the later step: the
  // same label twice, then an empty one. The leading 30 is the highest Ident of the block.
  const std::string octets = Donnee(30,
                                    {Ancien15(10, u"Lycée du Parc", 0, u"Lyon"),
                                     Ancien15(20, u"Collège Nord", 1, u"Lyon"), Ancien15(30, u"École", 2, u"")},
                                    false);
  ASSERT_EQ(Lire(f.Base.NetXi("ETABLISSEMENTZYVAVANTDRAVON"), octets), "");
  TBaseXiZYV& b = *f.Base.BaseXi;
  ASSERT_EQ(b.FEtablissement->NombreArticles(), 3u);
  ASSERT_EQ(b.FEtablissementBase->NombreArticles(), 3u);
  // The dictionary maps an old Ident to the Ident of the base establishment, not to its number,
  // hence the second conversion. Going through it also avoids relying on the order of creation.
  const uint32_t base1 =
      b.FEtablissementBase->IdentEnNumero(f.Convertisseurs()->Translater(NomTranslateurEtablissementZYV, 10));
  const uint32_t base2 =
      b.FEtablissementBase->IdentEnNumero(f.Convertisseurs()->Translater(NomTranslateurEtablissementZYV, 20));
  ASSERT_NE(base1, 0u);
  ASSERT_NE(base2, 0u);
  const TypeEtablissementBase eb = b.FEtablissementBase->Get(base2);
  // Ident 20 was built with rank 1, which is Et_Secondaire.
  EXPECT_EQ(eb.Rang, TypeRangEtablissement::Et_Secondaire);
  EXPECT_TRUE(eb.Sensible);
  EXPECT_EQ(eb.DateFichiersSconet, 44000.25);
  EXPECT_EQ(eb.NumeroRNESconet, "0690001B");
  EXPECT_EQ(eb.AnneeScolaireSconet, 2015);
  EXPECT_EQ(eb.OrigineConstruction, TypeOrigineConstruction::OC_STSWEB);
  EXPECT_EQ(eb.CheminExportationTambrix, "C:\\Tbx");
  // The base establishment holds the number of the shared one, the link from which name, status
  // and coordinates are reached.
  const TypeEtablissement e = b.FEtablissement->Get(eb.NumeroEtablissement);
  EXPECT_EQ(e.Nom, "Collège Nord");
  EXPECT_EQ(e.NumeroRNE, "0690020A");
  EXPECT_EQ(e.Academie, "Lyon");
  EXPECT_EQ(e.Statut, TypeStatutEtablissement::SE_Prive);
  TypeCoordonneesEtablissement c = Coordonnees(b, eb.NumeroEtablissement);
  EXPECT_EQ(c.Adresse1, "1 avenue Haute");
  EXPECT_EQ(c.CodePostal, "69001");
  EXPECT_EQ(c.TelSecretariat, "0400000001");
  EXPECT_EQ(c.TelScolarite, "0400000002");
  EXPECT_EQ(c.Fax, "0400000003");
  // The read itself leaves the town at 0; the label is only resolved by the post-read step below.
  EXPECT_EQ(c.NumeroVille, 0u);

  f.Convertisseurs()->TraiterPostLecture();
  // The exact list proves two things at once: the second "Lyon" reuses the town made for the
  // first, and the empty label asks for no town.
  EXPECT_EQ(f.Geographie.Appels, std::vector<std::string>{"Ville.Creer Lyon 0"});
  const uint32_t ville = Coordonnees(b, b.FEtablissementBase->Get(base1).NumeroEtablissement).NumeroVille;
  ASSERT_NE(ville, 0u);
  // Read again after the conversion: the town must be set and the address must survive, so a
  // change that wrote blank coordinates around the town would be caught.
  c = Coordonnees(b, eb.NumeroEtablissement);
  EXPECT_EQ(c.NumeroVille, ville);
  EXPECT_EQ(c.Adresse1, "1 avenue Haute");
  const uint32_t base3 =
      b.FEtablissementBase->IdentEnNumero(f.Convertisseurs()->Translater(NomTranslateurEtablissementZYV, 30));
  EXPECT_EQ(Coordonnees(b, b.FEtablissementBase->Get(base3).NumeroEtablissement).NumeroVille, 0u);
}

// The 14-format layout, and a rank beyond the enumeration refused with the record.
TEST(StockageEtablissementsAnciens, FourteenFormatAndRanksOutOfRange) {
  TAnciens f(VersionZYV(14, 0, 0, 0));
  // This layout holds one byte per character. The name is split into two literals because the
  // hexadecimal escape would otherwise take the following "e" as one more digit. The rank 0x100 is
  // stored as bytes 00 01 00 00 and must read as Et_Principal, so only the low byte counts.
  const std::string ancien = TRecord(1000)
                                 .A(0, Entier(5))
                                 .A(4, Ansi("Lyc\xE9"
                                            "e"))
                                 .A(260, Entier(0x100))
                                 .A(524, Ansi("0690002C"))
                                 .A(539, Ansi("Bron"))
                                 .A(712, Double(40000))
                                 .A(732, Entier(2010))
                                 .A(738, H("01"))
                                 .Octets;
  // Rank 3 is the first value past the three accepted ones, 0 to 2.
  const std::string hors = TRecord(1000).A(0, Entier(6)).A(260, Entier(3)).Octets;
  // The valid record comes first in the same block, which shows that refusing the second one does
  // not undo it.
  const std::string texte = Lire(f.Base.NetXi("ETABLISSEMENTZYVAVANTDRAVON"), Donnee(6, {ancien, hors}, false));
  EXPECT_NE(texte.find("Erreur de lecture du flux"), std::string::npos) << texte;
  TBaseXiZYV& b = *f.Base.BaseXi;
  ASSERT_EQ(b.FEtablissementBase->NombreArticles(), 1u);
  const TypeEtablissementBase eb = b.FEtablissementBase->Get(b.FEtablissementBase->NumerosArticles().at(0));
  EXPECT_EQ(eb.Rang, TypeRangEtablissement::Et_Principal);
  EXPECT_EQ(eb.AnneeScolaireSconet, 2010);
  EXPECT_EQ(eb.OrigineConstruction, TypeOrigineConstruction::OC_GEP);
  EXPECT_EQ(b.FEtablissement->Get(eb.NumeroEtablissement).Nom, "Lycée");
  // A refused record leaves no translation, and an Ident without one translates to 0.
  EXPECT_EQ(f.Convertisseurs()->Translater(NomTranslateurEtablissementZYV, 6), 0u);
}

// The teachers' establishments: a shared establishment used for services elsewhere, translated; a
// failing service leaves no translation and no error.
TEST(StockageEtablissementsAnciens, TeachersEstablishments) {
  TAnciens f(VersionZYV(15, 0, 0, 0));
  ASSERT_EQ(Lire(f.Base.NetXi("ETABLISSEMENTVS"),
                 Donnee(4, {TRecord(206).A(0, Entier(4)).A(4, Large(u"Collège Est")).Octets}, false)),
            "");
  // Unlike the translator of the former establishments, this one gives the Ident of the shared
  // establishment directly, with no base establishment in between.
  const uint32_t numero =
      f.Base.BaseXi->FEtablissement->IdentEnNumero(f.Convertisseurs()->Translater(NomTranslateurEtablissementVS, 4));
  ASSERT_NE(numero, 0u);
  const TypeEtablissement e = f.Base.BaseXi->FEtablissement->Get(numero);
  EXPECT_EQ(e.Nom, "Collège Est");
  EXPECT_TRUE(e.Utilisation.Contient(TypeUtilisationEtablissement::UE_VSprof));

  TAnciens g(VersionZYV(14, 0, 0, 0));
  g.Etablissements.Echec = true;
  ASSERT_EQ(
      Lire(g.Base.NetXi("ETABLISSEMENTVS"), Donnee(4, {TRecord(108).A(0, Entier(4)).A(4, Ansi("X")).Octets}, false)),
      "");
  // The read reported nothing, so the missing translation is the only trace of the failure.
  EXPECT_EQ(g.Convertisseurs()->Translater(NomTranslateurEtablissementVS, 4), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
