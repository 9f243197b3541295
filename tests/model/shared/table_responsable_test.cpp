// The guardian tables: the defaults of a new guardian and of a new GEP guardian; the national
// identifiers (any number of guardians without one, each one once); delegates; the address record of a
// guardian without one; the order of names; the GEP guardians without ident, their key and their
// look-ups accents aside (civility, names longer than their field).
#include "model/shared/table_drv_responsable.h"

#include <gtest/gtest.h>

#include <string>

#include "model/shared/support/base_drv_essai.h"
#include "model/shared/support/conformite_tables.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_responsable_gep.h"

namespace nv::test {
namespace NV_FICHIER {

// GoogleTest builds a new fixture for each test, so article numbers, logins and civilities do not
// carry over from one test to the next. The creation helpers return the number given by CreerCS,
// or 0 when a unique index refuses the article.
class Responsables : public ::testing::Test {
 protected:
  // Builds a record without storing it, so that a test can still change fields before creating it.
  // InitialiserArticle must come first, since it overwrites the fields with the defaults.
  TypeResponsable Nouveau(const std::string& ANom, const std::string& APrenoms, uint32_t ACivilite = 0,
                          uint32_t ACoordonnees = 0) {
    TypeResponsable r;
    FBase->FResponsable->InitialiserArticle(r);
    r.Nom = ANom;
    r.Prenoms = APrenoms;
    r.NumeroCivilite = ACivilite;
    r.NumeroCoordonnees = ACoordonnees;
    // The login is made at the first call and shared by the guardians of the test; 0 means not
    // made yet, so FLogin is usable only once Nouveau has run.
    if (FLogin == 0) FLogin = NouveauLogin(*FBase.BaseXi, "responsable");
    r.NumeroAuthentifiant = FLogin;
    r.NumeroAuthentifiantENT = FLogin;
    return r;
  }
  uint32_t Responsable(const std::string& ANom, const std::string& APrenoms, uint32_t ACivilite = 0,
                       uint32_t ACoordonnees = 0, uint32_t AIdentSconet = IdentSconetAucun) {
    TypeResponsable r = Nouveau(ANom, APrenoms, ACivilite, ACoordonnees);
    r.IdentSconet = AIdentSconet;
    return FBase->FResponsable->CreerCS(r);
  }
  uint32_t GEP(const std::string& ANom, const std::string& APrenoms, const std::string& AAdresse1, uint32_t ACivilite,
               const std::string& AAdresse2 = "") {
    TypeResponsableGEP r;
    FBase->FResponsableGEP->InitialiserArticle(r);
    r.Nom = ANom;
    r.Prenoms = APrenoms;
    r.Adresse1 = AAdresse1;
    r.Adresse2 = AAdresse2;
    r.NumeroCivilite = ACivilite;
    return FBase->FResponsableGEP->CreerCS(r);
  }

  TBaseDrvEssai FBase;
  uint32_t FLogin = 0;
};

TEST_F(Responsables, DefaultsOfNewGuardians) {
  TypeResponsable r;
  // Values other than the defaults are put in first: a field that InitialiserArticle did not reset
  // would keep its old value and fail the comparison.
  r.Nom = "reste";
  r.NumeroCivilite = 3;
  r.EstDelegue = true;
  r.NumeroSituation = 4;
  r.NumeroProfession = 5;
  r.NbEnfantsACharge = 2;
  r.NbEnfantsSecondDegre = 1;
  r.NumeroAuthentifiant = 6;
  FBase->FResponsable->InitialiserArticle(r);
  TypeResponsable attendu{};
  attendu.EstExtrait = true;
  attendu.DestinataireInfosGenerales = true;
  // Written as a literal, so the test fixes the stored default itself and does not follow a change
  // of the constant IdentSconetAucun.
  attendu.IdentSconet = 0xFFFFFFFFu;
  EXPECT_TRUE(MemesEnregistrements(r, attendu));

  TypeResponsableGEP g;
  g.Nom = "RESTE";
  g.NumeroPays = 2;
  g.NumeroCivilite = 3;
  g.NumeroSituation = 4;
  g.NumeroProfession = 5;
  g.AvecSMS = true;
  FBase->FResponsableGEP->InitialiserArticle(g);
  TypeResponsableGEP attenduGEP{};
  attenduGEP.IdPrv = 0xFFFFFFFFu;
  EXPECT_TRUE(MemesEnregistrements(g, attenduGEP));
}

TEST_F(Responsables, ANationalIdentifierBelongsToOneGuardianAtMost) {
  TXiResponsable& t = *FBase->FResponsable;
  const uint32_t a = Responsable("Petit", "Anne");
  const uint32_t b = Responsable("Petit", "Bruno");
  const uint32_t c = Responsable("Petit", "Chloé");
  ASSERT_NE(c, 0u);
  // Three records hold this marker, yet the look-up answers 0 instead of picking one of them.
  EXPECT_EQ(t.NumeroArticleDIdentSconet(IdentSconetAucun), 0u);
  EXPECT_EQ(t.NumeroArticleDIdentSconet(1234), 0u);

  TypeResponsable modifie = t.Get(a);
  modifie.IdentSconet = 1234;
  t.ModifierCS(a, modifie);
  EXPECT_EQ(t.NumeroArticleDIdentSconet(1234), a);
  EXPECT_EQ(t.NumeroArticleDIdentSconet(IdentSconetAucun), 0u);
  // The same identifier again: refused at modification and at creation.
  TypeResponsable second = t.Get(b);
  second.IdentSconet = 1234;
  // A duplicate raises at modification, whereas CreerCS reports it by returning 0; after the
  // exception the stored record still has its old identifier.
  EXPECT_THROW(t.ModifierCS(b, second), EExceptionModificationImpossible);
  EXPECT_EQ(t.Get(b).IdentSconet, IdentSconetAucun);
  EXPECT_EQ(Responsable("Grand", "Denis", 0, 0, 1234), 0u);
  // 0 is an identifier like any other.
  EXPECT_NE(Responsable("Grand", "Eve", 0, 0, 0), 0u);
  // Eve already holds identifier 0, so Fanny is refused; comparing with zero is therefore not a
  // way to detect a guardian without an identifier.
  EXPECT_EQ(Responsable("Grand", "Fanny", 0, 0, 0), 0u);
  // More guardians without one.
  EXPECT_NE(Responsable("Grand", "Gilles"), 0u);
  // Anne, Bruno, Chloé, Eve and Gilles remain; the refused Denis and Fanny left no article behind.
  EXPECT_EQ(t.NombreArticles(), 5u);
}

TEST_F(Responsables, DelegatesAndAddressRecords) {
  TXiResponsable& t = *FBase->FResponsable;
  EXPECT_EQ(t.NombreTotalResponsablesDelegues(), 0u);
  EXPECT_FALSE(t.EstDelegue(0));

  TypeCoordonnees adresse;
  FBase->FCoordonnees->InitialiserArticle(adresse);
  adresse.Adresse1 = "3 rue des Lilas";
  adresse.EMail = "parent@ecole.fr";
  const uint32_t numeroAdresse = FBase->FCoordonnees->CreerCS(adresse);
  const uint32_t sans = Responsable("Sans", "Adresse");
  const uint32_t avec = Responsable("Avec", "Adresse", 0, numeroAdresse);
  TypeResponsable delegue = Nouveau("Delegue", "Dora");
  delegue.EstDelegue = true;
  const uint32_t dora = t.CreerCS(delegue);
  EXPECT_EQ(t.NombreTotalResponsablesDelegues(), 1u);
  EXPECT_TRUE(t.EstDelegue(dora));
  EXPECT_FALSE(t.EstDelegue(sans));
  EXPECT_FALSE(t.EstDelegue(dora + 10));

  // Without an address record, or for a missing guardian: a new one (paper mail only, the edition's
  // dialling code).
  TypeCoordonnees nouvelle;
  // This record is the yardstick for the fallback: GetCoordonnees must return the same content
  // whether the guardian has no address, is missing, or points to an address that does not exist.
  FBase->FCoordonnees->InitialiserArticle(nouvelle);
  EXPECT_TRUE(nouvelle.CourrierPapierAutorise);
  EXPECT_FALSE(nouvelle.SMSAutorise);
  EXPECT_FALSE(nouvelle.EMailAutorise);
  EXPECT_FALSE(nouvelle.TelephonePortable.Indicatif.empty());
  EXPECT_TRUE(MemesEnregistrements(t.GetCoordonnees(sans), nouvelle));
  EXPECT_TRUE(MemesEnregistrements(t.GetCoordonnees(0), nouvelle));
  EXPECT_TRUE(MemesEnregistrements(t.GetCoordonnees(dora + 10), nouvelle));
  EXPECT_TRUE(MemesEnregistrements(t.GetCoordonnees(avec), FBase->FCoordonnees->Get(numeroAdresse)));
  // An address number that designates nothing (a local creation checks no reference).
  TypeResponsable perdu = Nouveau("Perdu", "Paul", 0, numeroAdresse + 5);
  // CreerArticle lets through a number that no address has, here the single existing one plus 5;
  // GetCoordonnees then falls back to a new record instead of failing.
  const uint32_t paul = t.CreerArticle(perdu);
  ASSERT_NE(paul, 0u);
  EXPECT_TRUE(MemesEnregistrements(t.GetCoordonnees(paul), nouvelle));
}

TEST_F(Responsables, GuardiansInNameOrder) {
  TXiResponsable& t = *FBase->FResponsable;
  // Mme is created before M., while the guardian with M. is created before the one with Mme. The
  // expected list puts Mme first, so equal names are not ordered by the guardians' creation.
  const uint32_t mme = NouvelleCivilite(*FBase.BaseXi, "Mme");
  const uint32_t m = NouvelleCivilite(*FBase.BaseXi, "M.");
  const uint32_t durand_m = Responsable("Durand", "Claude", m);
  // The lower-case initial tests that the order ignores case: by character codes, b (98) would
  // come after D (68) and this guardian would be last.
  const uint32_t bernard = Responsable("bernard", "Alice");
  const uint32_t durand_mme = Responsable("Durand", "Claude", mme);
  const uint32_t durand_a = Responsable("Durand", "Ariane");
  // The same names, civility and address: refused; another civility or address: accepted.
  EXPECT_EQ(Responsable("DURAND", "claude", m), 0u);
  ListeCardinal liste;
  // The stale 99 shows whether the list is replaced or merely appended to.
  liste.Add(99);
  t.GetListeArticlesNomsASC(liste);
  EXPECT_EQ(liste.ToArray(), (TCardinalDynArray{bernard, durand_a, durand_mme, durand_m}));
  // The names match ignoring case, but the civility must match exactly: 0 stands for no civility,
  // not for any civility, so the next look-up finds nothing.
  EXPECT_EQ(t.NumeroArticleDeNomPrenomCiviliteEtCoordonnees("durand", "CLAUDE", m, 0), durand_m);
  EXPECT_EQ(t.NumeroArticleDeNomPrenomCiviliteEtCoordonnees("Durand", "Claude", 0, 0), 0u);
  // The list still holds four numbers at this point, so the second call must clear it even though
  // the table has nothing to add.
  t.Vider();
  t.GetListeArticlesNomsASC(liste);
  EXPECT_EQ(liste.Count(), 0);
}

TEST_F(Responsables, WorkspaceLoginsInIndexOrder) {
  TXiResponsable& t = *FBase->FResponsable;
  const uint32_t ent = NouveauLogin(*FBase.BaseXi, "ent");
  TypeResponsable r = Nouveau("Zola", "Zoé");
  // Nouveau has put FLogin in both login fields; replacing one of them makes the two look-ups
  // below give different answers.
  r.NumeroAuthentifiantENT = ent;
  const uint32_t zoe = t.CreerCS(r);
  const uint32_t autre = Responsable("Autre", "Arthur");
  r = Nouveau("Abel", "Anne");
  r.NumeroAuthentifiantENT = ent;
  const uint32_t anne = t.CreerCS(r);
  // Abel precedes Zola by name, so the expected order is that of creation.
  EXPECT_EQ(t.NumerosArticlesDAuthentifiantENTNumero(ent), (TCardinalDynArray{zoe, anne}));
  EXPECT_EQ(t.NumerosArticlesDAuthentifiantENTNumero(FLogin), (TCardinalDynArray{autre}));
  EXPECT_EQ(t.NumerosArticlesDAuthentifiantNumero(FLogin), (TCardinalDynArray{zoe, autre, anne}));
}

TEST_F(Responsables, GEPGuardiansKeepNoIdent) {
  TXiResponsableGEP& t = *FBase->FResponsableGEP;
  for (const TChampType& champ : InfoType<TypeResponsableGEP>()->Champs) EXPECT_STRNE(champ.Nom, "Ident");
  EXPECT_EQ(t.IndexParIdent(), nullptr);
  // Slot 1 stays empty for this table while 2 and 3 hold the name and civility indexes; code that
  // walks these slots has to expect a null pointer.
  EXPECT_EQ(t.IndexComparaison(1), nullptr);
  EXPECT_EQ(t.IndexComparaison(2), t.FIndexParNomEtPrenoms);
  EXPECT_EQ(t.IndexComparaison(3), t.FIndexParCivilite);

  const uint32_t mme = NouvelleCivilite(*FBase.BaseXi, "Mme");
  const uint32_t premier = GEP("MARTIN", "JEANNE", "2 PLACE DU MARCHE", mme, "BAT A");
  ASSERT_NE(premier, 0u);
  EXPECT_EQ(t.Get(premier).IdPrv, IdPrvAucun);
  // Another second address line is not another guardian.
  EXPECT_EQ(GEP("MARTIN", "JEANNE", "2 PLACE DU MARCHE", mme, "BAT B"), 0u);
  // The civility belongs to the key: with 0 instead of mme the same names and address are
  // accepted, and the look-up by civility below does not return that guardian.
  EXPECT_NE(GEP("MARTIN", "JEANNE", "2 PLACE DU MARCHE", 0, "BAT B"), 0u);
  EXPECT_EQ(t.NumerosArticlesDeCiviliteNumero(mme), (TCardinalDynArray{premier}));
}

TEST_F(Responsables, GEPGuardiansAccentsAside) {
  TXiResponsableGEP& t = *FBase->FResponsableGEP;
  const uint32_t mme = NouvelleCivilite(*FBase.BaseXi, "Mme");
  const uint32_t m = NouvelleCivilite(*FBase.BaseXi, "M.");
  const uint32_t helene = GEP("HELENE", "MARIE", "1 RUE DES ECOLES", mme);
  // The cut falls right after "Castelnau-Montmirail", which is exactly 20 characters (9 + 1 + 10).
  const std::string long_ = "Castelnau-Montmirail de la Tour";  // 31 characters, cut at 20 when stored
  const uint32_t castelnau = GEP(long_, "PIERRE", "MAIRIE", m);
  GEP("ZOLA", "EMILE", "", m);
  ASSERT_EQ(t.Get(castelnau).Nom, long_.substr(0, 20));
  struct Cas {
    std::string nom, prenoms, adresse1;
    uint32_t civilite;
    bool auxAccentsPre;
    uint32_t attendu;
  };
  // With accents aside, surrounding spaces and case are ignored too, but the whole value must
  // match: "Ecole" without its s finds nothing. The exact look-up still ignores case, so "helene"
  // is found while "Hélène" is not.
  const Cas cas[] = {
      {"Hélène", "Marie", "1 rue des Écoles", mme, true, helene},
      {" helene ", "MARIE ", "1 RUE DES ECOLES", mme, true, helene},
      {"Hélène", "Marie", "1 rue des Écoles", mme, false, 0},
      {"helene", "marie", "1 rue des ecoles", mme, false, helene},
      {"Hélène", "Marie", "1 rue des Écoles", m, true, 0},
      {"Hélène", "Marie", "1 rue des Ecole", mme, true, 0},
      // Longer than the field: the exact look-up cuts it, the other compares it whole.
      {long_, "Pierre", "Mairie", m, false, castelnau},
      {long_, "Pierre", "Mairie", m, true, 0},
      {long_.substr(0, 20), "Pierre", "Mairie", m, true, castelnau},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE("[" + c.nom + "][" + c.prenoms + "][" + c.adresse1 + "] " + std::to_string(c.civilite) +
                 (c.auxAccentsPre ? " accents aside" : ""));
    EXPECT_EQ(t.TrouverNumeroDeNomEtPrenom(c.nom, c.prenoms, c.adresse1, c.civilite, c.auxAccentsPre), c.attendu);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
