// Storage of the guardians: the current layout byte for byte (a fixture built by hand from its table,
// the family situation written twice) and back, cut at any byte; the second copy of the situation is the
// one read; every guardian read is extracted; the class chosen at the version boundaries; the older
// records split into a guardian, an address and two credentials (a new initial password, never the old
// one; the empty password for the digital workspace), the marks product's town found from its label and
// its e-mail acceptance recorded; a guardian whose credentials fail is still read, with the error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/octets.h"
#include "core/support/versions.h"
#include "kernel/convertisseurs.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_situation.h"
#include "model/shared/table_drv_ville.h"
#include "storage/shared/net_table_drv_responsable.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/shared/support/services_geographie_essai.h"
#include "storage/shared/support/services_personnes_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Guardian rows and hand-built octet records are passed through the RESPONSABLE storage class that
// the product and version select, and the resulting rows are compared field by field. The tests
// share a fixture whose related rows must exist before a record links to them, since the records
// name them by Ident. Older records also create credentials and addresses through service doubles,
// so those doubles are registered in the base before anything is read. The list here gives the
// base the one storage class under test.
const std::vector<TNetBaseTables::TInstanciation> Tables = {&TInstanciateurResponsable::Instancier};

using GA = TypeGenreAuthentifiant;

TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }
// Built with an explicit length of one, so that false gives a real zero octet; a plain "\0"
// literal would convert to an empty string and shift the fields after it.
std::string Booleen(bool AValeur) { return std::string(1, AValeur ? '\1' : '\0'); }

// A base of the guardians with a civility, a situation, a profession, a town and a country (each of
// Ident 1, a second situation of Ident 2) and the doubles of the services.
struct TResponsables {
  // Without arguments the base uses the writing version, hence the current layout; the tests of
  // older records pass the product and version whose layout they need.
  explicit TResponsables(TypeProduitNorvane AProduit = PNV_ZYV, const TypeVersion& AVersion = VersionEcritureEssai())
      : Base(Tables, AProduit, AVersion) {
    // The doubles are members already built when this body runs. They are registered here because
    // reading an older guardian calls them to create its credentials, its address and, if need be,
    // its town.
    Personnes.Enregistrer(Base.BaseXi);
    Geographie.Enregistrer(Base.BaseXi);
    TBaseXiDrv& b = *Base.BaseXi;
    TypeCivilite c;
    b.FCivilite->InitialiserArticle(c);
    c.Nom = "Mme";
    Civilite = b.FCivilite->CreerCS(c);
    TypeSituation s;
    b.FSituation->InitialiserArticle(s);
    s.LibelleLong = "Mariés";
    Situation = b.FSituation->CreerCS(s);
    s.LibelleLong = "Veuf";
    // The same record is stored again with another label, which gives a second row of Ident 2. Two
    // distinct situations let a test tell which copy of the situation was read.
    Situation2 = b.FSituation->CreerCS(s);
    TypeProfession p;
    b.FProfession->InitialiserArticle(p);
    p.LibelleLong = TypeChaineCourte40("Employé");
    Profession = b.FProfession->CreerCS(p);
    TypeVille v;
    b.FVille->InitialiserArticle(v);
    v.Libelle = "Nantes";
    Ville = b.FVille->CreerCS(v);
    TypePays pays;
    b.FPays->InitialiserArticle(pays);
    Pays = b.FPays->CreerCS(pays);
  }
  TXiResponsable& Table() { return *Base.BaseXi->FResponsable; }
  // Takes the Ident written in the file and turns it into the table's own number first, as Get
  // works on numbers.
  TypeResponsable Responsable(uint32_t AIdent) { return Table().Get(Table().IdentEnNumero(AIdent)); }
  // Takes a number, not an Ident: the links held by a guardian in memory are already numbers and
  // are passed on as they are.
  TypeAuthentifiant Authentifiant(uint32_t ANumero) { return Base.BaseXi->FAuthentifiant->Get(ANumero); }
  TypeCoordonnees Coordonnees(uint32_t ANumero) { return Base.BaseXi->FCoordonnees->Get(ANumero); }
  bool AccepteEMailProf(uint32_t AIdent) {
    auto* c = ConversionDynamique<TConvertisseurRespAccepteEMailProf>(
        Base.NetXi("RESPONSABLE")->Convertisseurs()->Get(NomConvertisseurResponsableAccepteEMailProf));
    // False also covers a converter that is absent or of another class; the layout test checks
    // separately that the converter is there.
    return c && c->Translater(AIdent);
  }

  // Members are built in this order and destroyed in reverse, so the encipherment double is in
  // place before the base is built and is removed after the base is gone. Keep it first.
  TChiffrementTestInstalle Chiffrement;
  TStockageTables Base;
  TServicesPersonnesEssai Personnes;
  TServicesGeographieEssai Geographie;
  // Zero stands for no link; the constructor body replaces each of these with the number of the
  // row it creates.
  uint32_t Civilite = 0, Situation = 0, Situation2 = 0, Profession = 0, Ville = 0, Pays = 0;
};

// Expects exact octets, so any change in the order, width or presence of a field in the current
// layout shows here. The neighbouring fields mostly hold different values, which makes a swap
// visible.
TEST(StockageResponsable, CurrentLayoutWrittenByteForByteThenReadBackAndCutAnywhere) {
  TResponsables f;
  TBaseXiDrv& b = *f.Base.BaseXi;
  TypeAuthentifiant a;
  b.FAuthentifiant->InitialiserArticle(a);
  const uint32_t authentifiant = b.FAuthentifiant->CreerCS(a);
  // The record is reused with its kind changed, giving a second credential of Ident 2 beside the
  // first of Ident 1, as the expected octets below show.
  a.GenreAuthentifiant = GA::GAut_ENT;
  const uint32_t ent = b.FAuthentifiant->CreerCS(a);
  TypeCoordonnees c;
  b.FCoordonnees->InitialiserArticle(c);
  c.EMail = "p@q.fr";
  const uint32_t coordonnees = b.FCoordonnees->CreerCS(c);
  TypeResponsable r;
  f.Table().InitialiserArticle(r);
  r.Nom = "Martin";
  r.Prenoms = "Anne Marie";
  r.NumeroSituation = f.Situation2;
  r.NumeroCivilite = f.Civilite;
  // The expected octets hold no flag for this field and reading sets it to true, so true is the
  // value a round trip can give back.
  r.EstExtrait = true;
  r.NumeroProfession = f.Profession;
  r.IdentSconet = 123456;
  r.EstDelegue = true;
  r.DestinataireInfosGenerales = false;
  r.NbEnfantsACharge = 3;
  r.NbEnfantsSecondDegre = 2;
  r.NbEnfantsEtablissement = 1;
  r.NumeroAuthentifiant = authentifiant;
  r.NumeroAuthentifiantENT = ent;
  r.NumeroCoordonnees = coordonnees;
  f.Table().CreerCS(r);

  // The header carries the highest Ident and the number of records. After the names come situation
  // 2, civility 1, then situation 2 again and profession 1. The tail 1, 2, 0, 1 holds the
  // credential, the digital workspace's credential, a link left unset here and the address.
  // Comparing in hexadecimal keeps a mismatch readable.
  EXPECT_EQ(
      Hex(EcrireDonnee(*f.Base.NetXi("RESPONSABLE"), FormatterZYV())),
      Hex(Entete(1, 1) + Marque(Entier(1) + Compte("Martin") + Compte("Anne Marie") + Entier(2) + Entier(1) +
                                Entier(2) + Entier(1) + Entier(123456) + Booleen(true) + Booleen(false) + Entier(3) +
                                Entier(2) + Entier(1) + Entier(1) + Entier(2) + Entier(0) + Entier(1))));
  VerifierStockage(f.Table(), *f.Base.NetXi("RESPONSABLE"), FormatterZYV());
}

// More guardians than a series holds, each with names, situation and credentials of its own, read back
// in series as they were written.
TEST(StockageResponsable, ManyGuardiansReadInSeriesAsWritten) {
  TResponsables f;
  TBaseXiDrv& b = *f.Base.BaseXi;
  TypeAuthentifiant a;
  b.FAuthentifiant->InitialiserArticle(a);
  const uint32_t authentifiant = b.FAuthentifiant->CreerCS(a);
  a.GenreAuthentifiant = GA::GAut_ENT;
  const uint32_t ent = b.FAuthentifiant->CreerCS(a);
  for (int i = 0; i < 1300; ++i) {
    TypeResponsable r;
    f.Table().InitialiserArticle(r);
    // 7919 and 1300 share no factor, so the 1300 names are all different and come out of order: i
    // = 1 gives "Nom 119", i = 2 gives "Nom 238".
    r.Nom = "Nom " + std::to_string(i * 7919 % 1300);
    // Lengths run from 0 to 22 letters plus an accented one, so the records differ in size: i = 0
    // gives "é" alone, i = 25 gives "zzé".
    r.Prenoms = std::string(static_cast<size_t>(i % 23), static_cast<char>('a' + i % 26)) + "é";
    r.NumeroSituation = i % 3 == 0 ? f.Situation : f.Situation2;
    // Odd guardians have no civility, so a null link is also read among valid ones.
    r.NumeroCivilite = i % 2 == 0 ? f.Civilite : 0;
    r.IdentSconet = static_cast<uint32_t>(i);
    r.NbEnfantsACharge = static_cast<uint32_t>(i % 5);
    r.NumeroAuthentifiant = authentifiant;
    r.NumeroAuthentifiantENT = ent;
    // CreerCS gives 0 on failure; stopping at once avoids comparing a table that lacks rows.
    ASSERT_NE(f.Table().CreerCS(r), 0u) << i;
  }
  VerifierLectureEnSerie(f.Table(), *f.Base.NetXi("RESPONSABLE"), FormatterZYV());
}

// The second copy of the situation is the one read; a guardian read from a file is extracted.
TEST(StockageResponsable, TheSecondSituationIsReadAndTheGuardianIsExtracted) {
  TResponsables f;
  TypeAuthentifiant a;
  f.Base.BaseXi->FAuthentifiant->InitialiserArticle(a);
  // The returned numbers are not kept: in a new base these two rows take Idents 1 and 2, which the
  // record below names as its credentials.
  f.Base.BaseXi->FAuthentifiant->CreerCS(a);
  a.GenreAuthentifiant = GA::GAut_ENT;
  f.Base.BaseXi->FAuthentifiant->CreerCS(a);
  // The two copies disagree on purpose: 1 before the null civility, 2 after it. Expecting the
  // second situation shows that the later value wins. An empty text from Lire means that no error
  // was reported.
  ASSERT_EQ(Lire(f.Base.NetXi("RESPONSABLE"),
                 Entete(5, 1) + Marque(Entier(5) + Compte("Durand") + Compte("Paul") + Entier(1) + Entier(0) +
                                       Entier(2) + Entier(0) + Entier(0) + Booleen(false) + Booleen(true) + Entier(0) +
                                       Entier(0) + Entier(0) + Entier(1) + Entier(2) + Entier(0) + Entier(0))),
            "");
  const TypeResponsable r = f.Responsable(5);
  EXPECT_EQ(r.NumeroSituation, f.Situation2);
  EXPECT_TRUE(r.EstExtrait);
  EXPECT_TRUE(r.DestinataireInfosGenerales);
  EXPECT_EQ(r.NumeroCivilite, 0u);
}

TEST(StockageResponsable, TheLayoutFollowsTheProductAndVersion) {
  const struct {
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Classe;
    int32_t Taille;
  } cas[] = {
      {PNV_ZYV, Version("ZYV", 13, 9, 9, 9), "TNetResponsableZYVAvant1400", 348},
      {PNV_ZYV, Version("ZYV", 14, 0, 1, 9), "TNetResponsableZYVAvant1402", 360},
      {PNV_ZYV, Version("ZYV", 14, 0, 2, 0), "TNetResponsableZYVAvant1500", 364},
      {PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "TNetResponsableZYVAvant1600", 667},
      {PNV_ZYV, Version("ZYV", 16, 0, 0, 0), "TNetResponsable", 62},
      {PNV_TAMBRIX, Version("TBX", 11, 9, 9, 9), "TNetResponsableTBXAvant12_0_0", 1021},
      {PNV_TAMBRIX, Version("TBX", 12, 0, 0, 0), "TNetResponsable", 62},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Classe);
    TStockageTables f(Tables, c.Produit, c.Version);
    EXPECT_EQ(f.NetXi("RESPONSABLE")->ClassName(), c.Classe);
    EXPECT_EQ(f.NetXi("RESPONSABLE")->TailleNetArticle(), c.Taille);
    // The creation version belongs to the table, not to the layout, so it stays 11 in every case.
    EXPECT_EQ(f.NetXi("RESPONSABLE")->VersionCreation().NoVersion, 11u);
    TDictionnaireConvertisseurs* convertisseurs = f.NetXi("RESPONSABLE")->Convertisseurs();
    // Fatal on null because the pointer is used just after; both converters must be offered
    // whichever layout is chosen.
    ASSERT_NE(convertisseurs, nullptr);
    EXPECT_NE(convertisseurs->Get(NomConvertisseurVilleDepartement), nullptr);
    EXPECT_NE(convertisseurs->Get(NomConvertisseurResponsableAccepteEMailProf), nullptr);
  }
}

// A 15-format guardian: the address made of its data, the civility kept, credentials of the initial
// password (never the stored one) and of the empty password for the digital workspace; a guardian
// without any address datum gets no address.
TEST(StockageResponsable, FifteenFormatGuardiansAreSplit) {
  TResponsables f(PNV_ZYV, Version("ZYV", 15, 0, 0, 0));
  // 28 octets fill the stored password exactly: it starts at 486 and the next field at 514. The
  // repeated letter makes a copied password easy to recognise.
  const std::string motDePasseStocke(28, 'A');
  // Each value is placed at its absolute offset in a 667-octet record, the size the layout test
  // expects for this format. The links to civility, situation, profession, town and country all
  // name Ident 1.
  const std::string avec = TRecord(667)
                               .A(0, Entier(3))
                               .A(4, Large(u"Leroy"))
                               .A(46, Large(u"Jeanne"))
                               .A(98, Large(u"2 place Ronde"))
                               .A(362, Large(u"44000"))
                               .A(374, Entier(1))
                               .A(378, Entier(1))
                               .A(382, Large(u" j@l.fr "))
                               .A(486, motDePasseStocke)
                               .A(514, Large(u"0240000000"))
                               .A(556, Large(u"0600000000"))
                               .A(598, Large(u"0241000000"))
                               .A(640, Entier(1))
                               .A(644, Entier(1))
                               .A(648, Entier(1))
                               .A(652, Booleen(true))
                               .A(653, Entier(4))
                               .A(657, Entier(3))
                               .A(661, Booleen(true))
                               .A(662, Booleen(true))
                               .A(663, Entier(987))
                               .Octets;
  // A name and a password are not address data, so this guardian must get its two credentials and
  // no address.
  const std::string sans = TRecord(667).A(0, Entier(4)).A(4, Large(u"Vide")).A(486, motDePasseStocke).Octets;
  // The fixed-size records simply follow one another, without the mark put around each record of
  // the current layout.
  ASSERT_EQ(Lire(f.Base.NetXi("RESPONSABLE"), Entete(4, 2) + avec + sans), "");
  const TypeResponsable r = f.Responsable(3);
  EXPECT_EQ(r.Nom, "Leroy");
  EXPECT_EQ(r.Prenoms, "Jeanne");
  EXPECT_EQ(r.NumeroCivilite, f.Civilite);
  EXPECT_EQ(r.NumeroSituation, f.Situation);
  EXPECT_EQ(r.NumeroProfession, f.Profession);
  EXPECT_EQ(r.IdentSconet, 987u);
  EXPECT_EQ(r.NbEnfantsACharge, 4u);
  EXPECT_EQ(r.NbEnfantsSecondDegre, 3u);
  EXPECT_TRUE(r.EstDelegue);
  // These older records do not supply the extraction flag, so the expected value is the table's
  // default, whatever it is, and not a constant.
  TypeResponsable defaut;
  f.Table().InitialiserArticle(defaut);
  EXPECT_EQ(r.EstExtrait, defaut.EstExtrait);
  EXPECT_EQ(r.NumeroAuthentifiantCAS, 0u);

  const TypeAuthentifiant propre = f.Authentifiant(r.NumeroAuthentifiant);
  EXPECT_EQ(propre.GenreAuthentifiant, GA::GAut_Dravon);
  EXPECT_EQ(propre.GenreConnexion, TypeGenreConnexion::GConnex_Resp);
  // Two checks are needed: the enciphered value differs from the stored one, and it deciphers to
  // something not empty, so a new password was really set.
  EXPECT_NE(std::string(propre.MotDePasse.FValeurCryptee.begin(), propre.MotDePasse.FValeurCryptee.end()),
            motDePasseStocke);
  EXPECT_FALSE(MotDePasseCrypteVersChaine(propre.MotDePasse).empty());
  EXPECT_TRUE(propre.MasquerMDP);
  const TypeAuthentifiant ent = f.Authentifiant(r.NumeroAuthentifiantENT);
  EXPECT_EQ(ent.GenreAuthentifiant, GA::GAut_ENT);
  // The empty password is compared in its enciphered form, which relies on the encipherment giving
  // the same octets for the same text.
  TypeMotDePasseCrypte vide{};
  ChaineVersMotDePasseCrypte(vide, "");
  EXPECT_EQ(ent.MotDePasse.FValeurCryptee, vide.FValeurCryptee);
  EXPECT_FALSE(ent.MasquerMDP);

  const TypeCoordonnees c = f.Coordonnees(r.NumeroCoordonnees);
  EXPECT_EQ(c.Adresse1, "2 place Ronde");
  EXPECT_EQ(c.CodePostal, "44000");
  EXPECT_EQ(c.NumeroVille, f.Ville);
  EXPECT_EQ(c.NumeroPays, f.Pays);
  EXPECT_EQ(c.NumeroDepartement, 0u);
  // The surrounding spaces are kept: the address is stored as read, without trimming.
  EXPECT_EQ(c.EMail, " j@l.fr ");
  EXPECT_TRUE(c.EMailAutorise);
  EXPECT_EQ(c.TelephoneFixe, "0240000000");
  EXPECT_EQ(c.TelephonePortable.Numero, "0600000000");
  EXPECT_EQ(c.AutreTelephone, "0241000000");
  EXPECT_TRUE(c.SMSAutorise);
  EXPECT_TRUE(c.AdressePrivee);
  // The address allows e-mails, yet nothing is recorded about the teachers' permission, which
  // comes from the marks product's records.
  EXPECT_FALSE(f.AccepteEMailProf(3));

  EXPECT_EQ(f.Responsable(4).NumeroCoordonnees, 0u);
  EXPECT_NE(f.Responsable(4).NumeroAuthentifiant, 0u);
  EXPECT_EQ(f.Base.BaseXi->FCoordonnees->NombreArticles(), 1u);
  // Two credentials for each of the two guardians, including the one without an address.
  EXPECT_EQ(f.Base.BaseXi->FAuthentifiant->NombreArticles(), 4u);
  // The calls noted hold no login or password.
  EXPECT_EQ(f.Personnes.Appels, (std::vector<std::string>{"Authentifiant.Creer 0 1", "Authentifiant.Creer 1 1",
                                                          "Coordonnees.CreerSurModele  j@l.fr ",
                                                          "Authentifiant.Creer 0 1", "Authentifiant.Creer 1 1"}));
}

// The private-address flag: not read before 14.0.2 even when set, kept from 14.0.2; the civility of the
// older layouts kept only when it is not the empty one.
TEST(StockageResponsable, OlderAnsiLayouts) {
  for (const bool avant1402 : {true, false}) {
    SCOPED_TRACE(avant1402);
    TResponsables f(PNV_ZYV, avant1402 ? Version("ZYV", 14, 0, 1, 0) : Version("ZYV", 14, 0, 3, 0));
    TypeCivilite vide;
    f.Base.BaseXi->FCivilite->InitialiserArticle(vide);
    vide.Nom = "  ";
    // This blank civility takes Ident 2, after "Mme". The second record names it and must end with
    // no civility, although the row exists.
    f.Base.BaseXi->FCivilite->CreerCS(vide);
    // The four octets added from 14.0.2 sit at offset 360 and hold IdentSconet: guardian 1 gets 50
    // + 1 = 51. Below that version the table's default is expected instead.
    const int32_t taille = avant1402 ? 360 : 364;
    const auto record = [&](uint32_t AIdent, uint32_t ACivilite) {
      TRecord r(static_cast<size_t>(taille));
      r.A(0, Entier(static_cast<int32_t>(AIdent)))
          .A(4, Ansi("Petit" + std::to_string(AIdent)))
          .A(25, Ansi("Luc"))
          .A(51, Ansi("1 rue Basse"))
          .A(192, Entier(1))
          .A(332, Entier(static_cast<int32_t>(ACivilite)))
          .A(336, Entier(1))
          .A(340, Entier(1))
          .A(348, Entier(2))
          .A(357, Booleen(true));
      if (!avant1402) r.A(360, Entier(static_cast<int32_t>(50 + AIdent)));
      return r.Octets;
    };
    ASSERT_EQ(Lire(f.Base.NetXi("RESPONSABLE"), Entete(2, 2) + record(1, 1) + record(2, 2)), "");
    const TypeResponsable r = f.Responsable(1);
    EXPECT_EQ(r.NumeroCivilite, f.Civilite);
    EXPECT_EQ(f.Responsable(2).NumeroCivilite, 0u);
    EXPECT_EQ(r.NumeroSituation, f.Situation);
    EXPECT_EQ(r.NbEnfantsACharge, 2u);
    TypeResponsable defaut;
    f.Table().InitialiserArticle(defaut);
    EXPECT_EQ(r.IdentSconet, avant1402 ? defaut.IdentSconet : 51u);
    const TypeCoordonnees c = f.Coordonnees(r.NumeroCoordonnees);
    EXPECT_EQ(c.Adresse1, "1 rue Basse");
    EXPECT_EQ(c.NumeroVille, f.Ville);
    EXPECT_FALSE(c.EMailAutorise);
    EXPECT_EQ(c.AdressePrivee, !avant1402);
  }
  // Before 14: no situation nor profession read.
  TResponsables f(PNV_ZYV, Version("ZYV", 13, 0, 0, 0));
  // Offsets 336 and 340 hold Ident 1, which exists in this base for both tables, so the null links
  // show that the values were not read, not that their rows were missing.
  ASSERT_EQ(
      Lire(f.Base.NetXi("RESPONSABLE"),
           Entete(1, 1) + TRecord(348).A(0, Entier(1)).A(4, Ansi("Petit")).A(336, Entier(1)).A(340, Entier(1)).Octets),
      "");
  EXPECT_EQ(f.Responsable(1).NumeroSituation, 0u);
  EXPECT_EQ(f.Responsable(1).NumeroProfession, 0u);
  EXPECT_EQ(f.Responsable(1).NumeroCoordonnees, 0u);
}

// The marks product's guardians: the enciphered credentials copied, the digital workspace's with the
// empty password; the town found or made from its label; the teachers' e-mail permission allows e-mails
// and is recorded.
TEST(StockageResponsable, MarksProductGuardians) {
  TResponsables f(PNV_TAMBRIX, Version("TBX", 11, 5, 0, 0));
  // The two logins use different letters so that a swap would show. Each fills its 68 octets: the
  // first starts at 796 and the second at 864.
  const std::string login(68, 'L');
  const std::string loginENT(68, 'E');
  const std::string motDePasse(28, 'M');
  const std::string record = TRecord(1021)
                                 .A(0, Entier(8))
                                 .A(4, Large(u"Roux"))
                                 .A(56, Large(u"Léa"))
                                 .A(394, Large(u"Lyon"))
                                 .A(591, Entier(1))
                                 .A(595, motDePasse)
                                 .A(666, Large(u"+33"))
                                 .A(793, Booleen(false))
                                 .A(794, Booleen(true))
                                 .A(795, Booleen(true))
                                 .A(796, login)
                                 .A(864, loginENT)
                                 .A(1004, Entier(77))
                                 .A(1017, Entier(2))
                                 .Octets;
  const std::string seulIndicatif = TRecord(1021).A(0, Entier(9)).A(666, Large(u"+33")).A(792, Booleen(true)).Octets;
  // Here each record has its own mark and the product's own formatter is passed in place of the
  // default one.
  ASSERT_EQ(Lire(f.Base.NetXi("RESPONSABLE"), Entete(9, 2) + Marque(record) + Marque(seulIndicatif), FormatterTBX()),
            "");
  const TypeResponsable r = f.Responsable(8);
  EXPECT_EQ(r.Prenoms, "Léa");
  EXPECT_EQ(r.IdentSconet, 77u);
  EXPECT_EQ(r.NbEnfantsEtablissement, 2u);
  EXPECT_EQ(r.NumeroCivilite, f.Civilite);
  const TypeAuthentifiant propre = f.Authentifiant(r.NumeroAuthentifiant);
  // Compared as raw octets: the filler letters stand for an already enciphered login, which must
  // arrive unchanged and not be enciphered again.
  EXPECT_EQ(std::string(propre.Login.FValeurCryptee.begin(), propre.Login.FValeurCryptee.end()), login);
  EXPECT_EQ(std::string(propre.MotDePasse.FValeurCryptee.begin(), propre.MotDePasse.FValeurCryptee.end()), motDePasse);
  EXPECT_TRUE(propre.MasquerMDP);
  const TypeAuthentifiant ent = f.Authentifiant(r.NumeroAuthentifiantENT);
  EXPECT_EQ(std::string(ent.Login.FValeurCryptee.begin(), ent.Login.FValeurCryptee.end()), loginENT);
  TypeMotDePasseCrypte vide{};
  ChaineVersMotDePasseCrypte(vide, "");
  EXPECT_EQ(ent.MotDePasse.FValeurCryptee, vide.FValeurCryptee);
  // Masked here, unlike the digital workspace's password made from a 15-format record.
  EXPECT_TRUE(ent.MasquerMDP);
  const TypeCoordonnees c = f.Coordonnees(r.NumeroCoordonnees);
  EXPECT_TRUE(c.EMailAutorise);
  EXPECT_EQ(c.TelephonePortable.Indicatif, "+33");
  // Fatal on zero because the number is used to fetch the town on the next line.
  ASSERT_NE(c.NumeroVille, 0u);
  EXPECT_EQ(f.Base.BaseXi->FVille->Get(c.NumeroVille).Libelle, "Lyon");
  // The base knows only Nantes, so the label "Lyon" matches no town and one creation is requested.
  EXPECT_EQ(f.Geographie.Appels, std::vector<std::string>{"Ville.Creer Lyon 0"});
  EXPECT_TRUE(f.AccepteEMailProf(8));
  // A dialling code and permissions alone make no address.
  EXPECT_EQ(f.Responsable(9).NumeroCoordonnees, 0u);
  EXPECT_FALSE(f.AccepteEMailProf(9));
}

// Credentials the service cannot create: the guardian is still read, with the error.
TEST(StockageResponsable, FailedCredentialsAreReportedAndTheGuardianKept) {
  TResponsables f(PNV_ZYV, Version("ZYV", 15, 0, 0, 0));
  // Must be set before Lire, since the credentials are created while the records are being read.
  f.Personnes.Echec = true;
  // The "x" at offset 98 is an address line, so this guardian would normally get an address; its
  // null link at the end comes from the failure and not from a lack of data.
  const std::string texte =
      Lire(f.Base.NetXi("RESPONSABLE"),
           Entete(1, 1) + TRecord(667).A(0, Entier(1)).A(4, Large(u"Blanc")).A(98, Large(u"x")).Octets);
  // Each message is searched for inside the whole text, so neither their order nor the words
  // around them matter.
  for (const char* attendu : {MsgPbConversionBase, MsgNumeroAuthentifiantPasCree, MsgNumeroAuthentifiantENTPasCree})
    EXPECT_NE(texte.find(attendu), std::string::npos) << texte;
  // The row must exist before its fields are read; its links stay null while its name is kept.
  ASSERT_EQ(f.Table().NombreArticles(), 1u);
  EXPECT_EQ(f.Responsable(1).Nom, "Blanc");
  EXPECT_EQ(f.Responsable(1).NumeroAuthentifiant, 0u);
  EXPECT_EQ(f.Responsable(1).NumeroCoordonnees, 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
