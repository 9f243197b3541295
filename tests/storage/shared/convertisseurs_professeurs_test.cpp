// The converters of the teachers of older bases: inspectors found or created by name, former teachers'
// idents translated with their flag; the old teacher information's defaults.
#include "storage/shared/convertisseurs_professeurs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/support/identifiants_doubles.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_infos_professeur_tbx.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/services_professeurs_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Inspector names go through a real converter over a trial base, and each result is judged twice:
// by the number returned and by the calls the service double recorded in Appels. The fixture is
// rebuilt for each TEST_F, so inspectors and recorded calls do not pass from one test to the next.
// The remaining tests need no base: they fill a translation map and read it back, directly or
// through the dictionary, or reset a record that already holds values.
struct ConvertisseurInspecteur : ::testing::Test {
  ConvertisseurInspecteur() : Services(Creer<TServicesProfesseursEssai>()) { Services->Enregistrer(f.BaseXi); }
  // Writes straight to the table without going through the service double, so an inspector
  // prepared here leaves Appels empty.
  uint32_t Inspecteur(const std::string& ANom, const std::string& APrenom) {
    TypeInspecteurPedagogique inspecteur;
    Inspecteurs()->InitialiserArticle(inspecteur);
    inspecteur.Nom = ANom;
    inspecteur.Prenom = APrenom;
    return Inspecteurs()->CreerArticle(inspecteur);
  }
  uint32_t Convertir(const std::string& ANom) {
    // Starts from a nonzero number so that an expected 0 proves the converter wrote it; starting
    // from 0, an untouched variable would pass too.
    uint32_t numero = 12345;
    Convertisseur.ConvertirDepuisNom(ANom, numero);
    return numero;
  }
  TXiInspecteurPedagogique* Inspecteurs() const { return f.BaseXi->FInspecteurPedagogique; }

  TChiffrementTestInstalle Chiffrement;
  // Must stay declared before Services and Convertisseur: members are built in declaration order,
  // and both the converter's initialiser and the constructor body read f.BaseXi.
  TStockageTables f{std::vector<TNetBaseTables::TInstanciation>{}};
  UniqueObjet<TServicesProfesseursEssai> Services;
  TConvertisseurInspecteurPedagogique Convertisseur{f.BaseXi};
};

TEST_F(ConvertisseurInspecteur, CoupeLeNomAuPremierBlancEtCreeLInspecteurAbsent) {
  struct Cas {
    std::string Texte, Nom, Prenom;
  };
  // Outer spaces and the run after the name go, but the double space inside "Anne  Marie" stays. A
  // tab does not cut: "Leroy\tJean Paul" splits at the space, giving the name "Leroy\tJean".
  const std::vector<Cas> cas = {
      {"Durand", "Durand", ""},
      {"  Martin   Anne  Marie  ", "Martin", "Anne  Marie"},
      {"Leroy\tJean Paul", "Leroy\tJean", "Paul"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Texte);
    Services->Appels.clear();
    const uint32_t numero = Convertir(c.Texte);
    ASSERT_NE(numero, 0u);
    EXPECT_EQ(Inspecteurs()->Get(numero).Nom, c.Nom);
    EXPECT_EQ(Inspecteurs()->Get(numero).Prenom, c.Prenom);
    // Exactly one creation is expected; with no first name the entry ends at the bar, as in
    // "Inspecteur.Creer Durand|".
    EXPECT_EQ(Services->Appels, std::vector<std::string>{"Inspecteur.Creer " + c.Nom + "|" + c.Prenom});
    // A second conversion of the same text finds it.
    Services->Appels.clear();
    EXPECT_EQ(Convertir(c.Texte), numero);
    EXPECT_TRUE(Services->Appels.empty());
  }
}

TEST_F(ConvertisseurInspecteur, TrouveUnInspecteurAuxAccentsPres) {
  const uint32_t existant = Inspecteur("Hélène", "Éloïse");
  EXPECT_EQ(Convertir("HELENE Eloise"), existant);
  EXPECT_EQ(Convertir("helene   eloïse "), existant);
  EXPECT_TRUE(Services->Appels.empty());
}

TEST_F(ConvertisseurInspecteur, UnNomBlancOuUnServiceEnEchecDonneZeroSansRienCreer) {
  EXPECT_EQ(Convertir(""), 0u);
  EXPECT_EQ(Convertir("   "), 0u);
  EXPECT_TRUE(Services->Appels.empty());
  Services->Echec = true;
  EXPECT_EQ(Convertir("Petit Louis"), 0u);
  // The failing service was still asked, with the name already split; blank names above never
  // reach it.
  EXPECT_EQ(Services->Appels, std::vector<std::string>{"Inspecteur.Creer Petit|Louis"});
  EXPECT_EQ(Inspecteurs()->NombreArticles(), 0);
}

TEST(ConvertisseurRessourceHistorique, TraduitLIdentEtLeDrapeau) {
  TConvertisseurRessourceHistorique c;
  c.AjouterTranslation(10, 3, true);
  c.AjouterTranslation(11, 11, false);
  // A translation to 0 loses its flag: 12 is added with true, yet reads back as 0 and false, just
  // like 99, which was never added.
  c.AjouterTranslation(12, 0, true);
  struct Cas {
    uint32_t Ancien, Nouveau;
    bool Historique;
  };
  for (const Cas& cas :
       std::vector<Cas>{{0, 0, false}, {10, 3, true}, {11, 11, false}, {12, 0, false}, {99, 0, false}}) {
    SCOPED_TRACE(cas.Ancien);
    const TypeRessourceHistorique r = c.TranslaterHistorique(cas.Ancien);
    EXPECT_EQ(r.IdentRessource, cas.Nouveau);
    EXPECT_EQ(r.Historique, cas.Historique);
    EXPECT_EQ(c.Translater(cas.Ancien), cas.Nouveau);
  }
}

TEST(ConvertisseurRessourceHistorique, UnAjoutEnDoubleEstRefuseEtUneModificationRemplace) {
  TConvertisseurRessourceHistorique c;
  c.AjouterTranslation(10, 3, true);
  // The refused addition must leave the first entry whole, so 10 still gives 3 with its flag set.
  EXPECT_THROW(c.AjouterTranslation(10, 4, false), EListError);
  EXPECT_EQ(c.TranslaterHistorique(10).IdentRessource, 3u);
  EXPECT_TRUE(c.TranslaterHistorique(10).Historique);
  c.ModifierTranslation(10, 4, false);
  // Ident 20 was never added: modifying an absent ident creates its entry instead of failing.
  c.ModifierTranslation(20, 7, true);
  EXPECT_EQ(c.TranslaterHistorique(10).IdentRessource, 4u);
  EXPECT_FALSE(c.TranslaterHistorique(10).Historique);
  EXPECT_TRUE(c.TranslaterHistorique(20).Historique);
}

TEST(ConvertisseurRessourceHistorique, SertDeTraducteurDansLeDictionnaire) {
  TDictionnaireConvertisseurs dictionnaire;
  dictionnaire.AjouterTranslateur(NomConvertisseurProfesseurHistorique, Creer<TConvertisseurRessourceHistorique>());
  // This generic call has no flag to pass, so the entry reads back as not historical.
  dictionnaire.AjouterTranslation(NomConvertisseurProfesseurHistorique, 5, 8);
  EXPECT_EQ(dictionnaire.Translater(NomConvertisseurProfesseurHistorique, 5), 8u);
  auto* c =
      ConversionDynamique<TConvertisseurRessourceHistorique>(dictionnaire.Get(NomConvertisseurProfesseurHistorique));
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->TranslaterHistorique(5).Historique);
}

TEST(InfosProfesseurTbxAvantDravon, InitialiseAvecLaDateDuJourEtLeResteVide) {
  UniqueObjet<TXiInfosProfesseurTbxAvantDravon> table(Creer<TXiInfosProfesseurTbxAvantDravon>());
  // A fixed clock makes the date exact; the .5 is noon, so the comparison also shows that the time
  // of day is kept.
  table->SetHorloge([] { return TDateTime(46000.5); });
  TypeInfosProfesseurTbxAvantDravon infos;
  // These fields are dirtied first, since a fresh record could already be empty and would hide a
  // field that InitialiserArticle fails to reset.
  infos.NUMEN = "x";
  infos.NumeroAuthentifiant = 4;
  infos.TentativeConnexionCompteAvecEchec[3] = 2;
  table->InitialiserArticle(infos);
  EXPECT_EQ(infos.DateDerniereTentativeAuthentification, TDateTime(46000.5));
  EXPECT_EQ(infos.NUMEN, "");
  EXPECT_EQ(infos.NumeroAuthentifiant, 0u);
  EXPECT_EQ(infos.TentativeConnexionCompteAvecEchec[3], 0);
  EXPECT_FALSE(infos.DestinataireInfosGenerales);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
