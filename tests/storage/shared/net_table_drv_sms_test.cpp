// Storage of the SMS: the current layouts byte for byte (fixtures built by hand from their tables) and
// back, cut at any byte; the class chosen at each version boundary; the older messages and templates of
// both products converted; the predefined templates and the example.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "core/support/versions.h"
#include "core/textes_traduits.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/shared/messages_cp.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_cp_sms.h"
#include "model/shared/table_drv_responsable.h"
#include "storage/shared/net_table_drv_sms.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/shared/support/services_messages_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Only the two SMS tables are listed; the guardians that some messages refer to are created
// directly in the base by TFabriqueArticles and never read from a record here.
const std::vector<TNetBaseTables::TInstanciation> Tables = {&TInstanciateurSMSType::Instancier,
                                                            &TInstanciateurSMSEnvoye::Instancier};

// Goes with the PNV_TAMBRIX cases; the others read with FormatterZYV.
TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }
// Also takes the bool fields, which become a byte of 0 or 1.
std::string Octet(uint8_t AValeur) { return std::string(1, static_cast<char>(AValeur)); }

// Builds a current template without its Marque. The order of the terms is the layout itself.
// AProduits is a set with one bit per product: PNV_TAMBRIX, written as 3 in a sent message, gives
// 1 << 3 = 8 here.
std::string NetModele(uint32_t AIdent, int32_t AOrigine, int32_t AGenre, int32_t ACategorie,
                      const std::string& ALibelle, const std::string& ATexte, bool APropose, uint8_t AProduits,
                      int32_t AOptions) {
  return Entier(AIdent) + Entier(AOrigine) + Entier(AGenre) + Entier(ACategorie) + Compte(ALibelle) + Compte(ATexte) +
         Octet(APropose) + Octet(AProduits) + Entier(AOptions);
}

// Expected bytes of a current sent message. The defaults form a complete record without
// references, used as it stands for a fuzz seed; a test overrides just the values that differ in
// its own article.
struct TSMS {
  uint32_t Ident = 1;
  std::string TBSMID = "ID1";
  double Date = 45000.75;
  int32_t GenreC = 2;
  std::string NomC = "Léo";
  std::string ClasseC = "4B";
  // 0 stands for no reference, as in IdentD and Modele.
  uint32_t IdentC = 0;
  int32_t GenreD = 1;
  std::string NomD = "Dupont";
  std::string Tel = "0600000000";
  uint32_t IdentD = 0;
  std::string LibelleModele = "SMS retard";
  uint32_t Modele = 0;
  std::string Texte = "Retard «x»";
  int32_t Statut = 3;
  std::string Erreur = "ko";
  double Cout = 0.07;
  uint32_t Produit = 3;
  bool Extrait = true;
  // Concatenates the fields in file order, so a field added to the layout must be inserted at its
  // exact place here as well.
  std::string Octets() const {
    return Entier(Ident) + Compte(TBSMID) + Double(Date) + Entier(GenreC) + Compte(NomC) + Compte(ClasseC) +
           Entier(IdentC) + Entier(GenreD) + Compte(NomD) + Compte(Tel) + Entier(IdentD) + Compte(LibelleModele) +
           Entier(Modele) + Compte(Texte) + Entier(Statut) + Compte(Erreur) + Double(Cout) + Entier(Produit) +
           Octet(Extrait);
  }
};

TEST(StockageSMS, CurrentLayoutsWrittenFieldByFieldThenReadBack) {
  // Declared first, so it is destroyed last and outlives the storages created below it.
  TChiffrementTestInstalle chiffrement;
  TStockageTables f(Tables);
  TFabriqueArticles fabrique(*f.BaseXi);
  const uint32_t responsable = fabrique.Creer("TXiResponsable");
  // The number goes into the article and the Ident into the expected bytes, so both are kept.
  const uint32_t ident = f.BaseXi->FResponsable->NumeroEnIdent(responsable);
  TypeSMSType m;
  f.BaseXi->FSMSType->InitialiserArticle(m);
  m._OrigineCreation = 4;
  m._GenreDestinataire = 1;
  m._Categorie = 2;
  m.Libelle = "SMS retard";
  m.Texte = "«Prénom» en retard";
  m.ProposeParDefaut = true;
  m.ProduitsUtilisateurs = TypeProduitsMessage{PNV_TAMBRIX};
  m._OptionsVisibilite = 45;
  const uint32_t modele = f.BaseXi->FSMSType->CreerCS(m);
  TypeSMSEnvoye s;
  f.BaseXi->FSMSEnvoye->InitialiserArticle(s);
  s.TBSMID = "ID1";
  s.DateEnvoi = 45000.75;
  // A target genre is set without a NumeroCible, so the expected IdentC stays 0.
  s._GenreCible = 5;
  s.NomCible = "Léo";
  s.NomClasseCible = "4B";
  s._GenreDestinataire = 1;
  s.NomDestinataire = "Dupont";
  s.TelDestinataire = "0600000000";
  s.NumeroDestinataire = responsable;
  s.LibelleSMSType = "SMS retard";
  s.NumeroSMSType = modele;
  s.Texte = "Retard «x»";
  s.CodeStatut = 3;
  s.Erreur = "ko";
  s.Cout = 0.07;
  s.ProduitEnvoyeur = PNV_TAMBRIX;
  s.EstExtrait = true;
  f.BaseXi->FSMSEnvoye->CreerCS(s);
  // Starts from the defaults of TSMS and replaces the target genre and the two references. The
  // template is the first one created in its table, hence Ident 1.
  TSMS attendu;
  attendu.GenreC = 5;
  attendu.IdentD = ident;
  attendu.Modele = 1;
  const std::string modeles =
      Entete(1, 1) + Marque(NetModele(1, 4, 1, 2, "SMS retard", "«Prénom» en retard", true, 8, 45));
  const std::string envoyes = Entete(1, 1) + Marque(attendu.Octets());
  EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi("SMSTYPE"), FormatterZYV())), Hex(modeles));
  EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi("SMSENVOYE"), FormatterZYV())), Hex(envoyes));
  VerifierStockage(*f.BaseXi->FSMSEnvoye, *f.NetXi("SMSENVOYE"), FormatterZYV());

  // Reads the same bytes into a second, fresh storage. The guardian is created there first, by the
  // same factory, so that the Ident in the message finds an article.
  TStockageTables g(Tables);
  TFabriqueArticles fabriqueG(*g.BaseXi);
  fabriqueG.Creer("TXiResponsable");
  g.NetBase->ActiverEtatBase(ebEnChargementDepuisStream);
  // Templates are read before messages because the message refers to template 1.
  ASSERT_EQ(Lire(g.NetXi("SMSTYPE"), modeles), "");
  ASSERT_EQ(Lire(g.NetXi("SMSENVOYE"), envoyes), "");
  // Writing again must give identical bytes, which shows that no field was lost or altered by the
  // read.
  EXPECT_EQ(EcrireDonnee(*g.NetXi("SMSTYPE"), FormatterZYV()), modeles);
  EXPECT_EQ(EcrireDonnee(*g.NetXi("SMSENVOYE"), FormatterZYV()), envoyes);
}

TEST(StockageSMS, TheLayoutFollowsTheProductAndVersion) {
  const struct {
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Suffixe;
    // For an older class this is the full length of the record, as 192 in Modele15. For the
    // current one it leaves out the characters of the texts: six integers and counts of 4 bytes,
    // two single bytes and a last integer make 30.
    int32_t TailleModele;
    int32_t TailleEnvoye;
  } cas[] = {
      {PNV_ZYV, Version("ZYV", 14, 0, 98, 0), "ZYVAvant15_0_0", 192, 352},
      {PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "ZYVAvant16_0_0", 371, 631},
      {PNV_ZYV, Version("ZYV", 15, 0, 98, 9), "ZYVAvant16_0_0", 371, 631},
      {PNV_ZYV, Version("ZYV", 15, 0, 99, 0), "", 30, 78},
      {PNV_TAMBRIX, Version("TBX", 10, 9, 9, 0), "TBXAvant11_0_0", 188, 392},
      {PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "", 30, 78},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Version.NoVersion);
    TStockageTables f(Tables, c.Produit, c.Version);
    const std::string suffixe = c.Suffixe;
    EXPECT_EQ(f.NetXi("SMSTYPE")->ClassName(), "TNetSMSType" + (suffixe.empty() ? "Drv" : suffixe));
    EXPECT_EQ(f.NetXi("SMSENVOYE")->ClassName(), "TNetSMSEnvoye" + (suffixe.empty() ? "DRV" : suffixe));
    EXPECT_EQ(f.NetXi("SMSTYPE")->TailleNetArticle(), c.TailleModele);
    EXPECT_EQ(f.NetXi("SMSENVOYE")->TailleNetArticle(), c.TailleEnvoye);
  }
}

// Message in the narrow ZYV layout. Numbers are aligned: the genre takes one byte at 32, yet the
// person starts at 36. The record holds no name and no template label, only the two Idents.
std::string Envoye15(uint8_t AGenre, uint32_t APersonne, uint32_t AModele) {
  return TRecord(352)
      .A(0, Entier(1))
      .A(4, Ansi("ID15"))
      .A(24, Double(2))
      .A(32, Octet(AGenre))
      .A(36, Entier(APersonne))
      .A(40, Entier(AModele))
      .A(44, Ansi("0611"))
      .A(68, Entier(7))
      .A(72, Ansi("erreur"))
      .A(176, Double(0.5))
      .A(184, Ansi("texte"))
      .Octets;
}
// Message in the wide ZYV layout, which is packed: the genre at 44 is followed at once by the
// person at 45. The text starts at 309 and takes 2 * (160 + 1) = 322 bytes, which ends the record
// at 631.
std::string Envoye16(uint8_t AGenre, uint32_t APersonne, uint32_t AModele) {
  return TRecord(631)
      .A(0, Entier(1))
      .A(4, Large(u"ID16"))
      .A(36, Double(2))
      .A(44, Octet(AGenre))
      .A(45, Entier(APersonne))
      .A(49, Entier(AModele))
      .A(53, Large(u"0611"))
      .A(95, Entier(7))
      .A(99, Large(u"erreur"))
      .A(301, Double(0.5))
      .A(309, Large(u"texte é"))
      .Octets;
}
// Message of the marks product. It takes no template Ident, but unlike the ZYV records it carries
// the name of the addressee, at 205.
std::string EnvoyeTBX(uint8_t AGenre, uint32_t APersonne) {
  return TRecord(392)
      .A(0, Entier(1))
      .A(4, Ansi("IDT"))
      .A(24, Double(2))
      .A(32, Octet(AGenre))
      .A(36, Entier(APersonne))
      .A(44, Ansi("texte"))
      .A(205, Ansi("Martin"))
      .A(252, Ansi("0611"))
      .A(276, Entier(7))
      .A(280, Ansi("erreur"))
      .A(384, Double(0.5))
      .Octets;
}

// This product's older messages go to their addressee, who is their target too; the marks product's
// were about a pupil.
TEST(StockageSMS, OlderMessages) {
  TChiffrementTestInstalle chiffrement;
  const struct {
    TypeProduitNorvane Produit;
    TypeVersion Version;
    int Layout;  // 15, 16 or 11 (the marks product's)
    // Genre byte as stored. Its meaning depends on the layout: 1 is the guardian in both ZYV
    // formats, whereas the marks product uses 0 for it, and its 1 ends as genre 0 with an error.
    uint8_t Genre;
    int32_t GenreDestinataire;
    int32_t GenreCible;
    bool Responsable;  // the guardian resolved
    bool Erreur;       // "Genre destinataire inexistant" reported
  } cas[] = {
      {PNV_ZYV, Version("ZYV", 14, 0, 5, 0), 15, 1, 1, 1, true, false},
      {PNV_ZYV, Version("ZYV", 14, 0, 5, 0), 15, 4, 0, 0, false, false},  // a teacher of unknown Ident
      {PNV_ZYV, Version("ZYV", 15, 0, 5, 0), 16, 1, 1, 1, true, false},
      {PNV_ZYV, Version("ZYV", 15, 0, 5, 0), 16, 4, 4, 4, false, true},
      {PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), 11, 0, 1, 2, true, false},
      {PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), 11, 1, 0, 0, false, true},
      {PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), 11, 4, 5, 5, false, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.Layout) + " " + std::to_string(c.Genre));
    TStockageTables f(Tables, c.Produit, c.Version);
    TFabriqueArticles fabrique(*f.BaseXi);
    // Guardian and template must exist before the read, which resolves their Idents. Every record
    // carries the Ident of this guardian, but it may resolve only where the genre designates a
    // guardian.
    const uint32_t responsable = fabrique.Creer("TXiResponsable");
    const uint32_t ident = f.BaseXi->FResponsable->NumeroEnIdent(responsable);
    TypeSMSType m;
    f.BaseXi->FSMSType->InitialiserArticle(m);
    m.Libelle = "Modèle";
    const uint32_t modele = f.BaseXi->FSMSType->CreerCS(m);
    const uint32_t identModele = f.BaseXi->FSMSType->NumeroEnIdent(modele);
    // The marks layout has no place for the template, so identModele is dropped there.
    const std::string record = c.Layout == 15   ? Envoye15(c.Genre, ident, identModele)
                               : c.Layout == 16 ? Envoye16(c.Genre, ident, identModele)
                                                : EnvoyeTBX(c.Genre, ident);
    const std::string erreur =
        Lire(f.NetXi("SMSENVOYE"), Entete(1, 1) + record, c.Produit == PNV_TAMBRIX ? FormatterTBX() : FormatterZYV());
    // The article must be created even in the cases that report an error, and the at(1) below
    // would throw without it.
    ASSERT_EQ(f.BaseXi->FSMSEnvoye->NombreArticles(), 1u) << erreur;
    const TypeSMSEnvoye s = ArticlesParIdent(*f.BaseXi->FSMSEnvoye).at(1);
    EXPECT_EQ(s._GenreDestinataire, c.GenreDestinataire);
    EXPECT_EQ(s._GenreCible, c.GenreCible);
    // An unresolved person leaves 0; the target then follows the addressee, resolved or not.
    EXPECT_EQ(s.NumeroDestinataire, c.Responsable ? responsable : 0u);
    EXPECT_EQ(s.NumeroCible, s.NumeroDestinataire);
    EXPECT_EQ(s.TelDestinataire, "0611");
    EXPECT_EQ(s.CodeStatut, 7);
    EXPECT_EQ(s.Erreur, "erreur");
    EXPECT_DOUBLE_EQ(s.Cout, 0.5);
    // The old records have no such field, so the value comes from the conversion.
    EXPECT_TRUE(s.EstExtrait);
    EXPECT_EQ(s.NomClasseCible, "");
    if (c.Produit == PNV_ZYV) {
      EXPECT_EQ(s.NumeroSMSType, modele);
      // The label is taken from the template found by its Ident, since the record does not contain
      // it.
      EXPECT_EQ(s.LibelleSMSType, "Modèle");
      EXPECT_EQ(s.NomCible, s.NomDestinataire);
      EXPECT_EQ(s.ProduitEnvoyeur, PNV_ZYV);
      // Only the wide fixture has an accented letter in its text.
      EXPECT_EQ(s.Texte, c.Layout == 16 ? "texte é" : "texte");
    } else {
      EXPECT_EQ(s.NomDestinataire, "Martin");
      EXPECT_EQ(s.NomCible, "");
      EXPECT_EQ(s.ProduitEnvoyeur, PNV_TAMBRIX);
    }
    // Checks both directions: the message must appear in the marked cases and must be absent from
    // the others.
    EXPECT_EQ(erreur.find("Genre destinataire inexistant") != std::string::npos, c.Erreur) << erreur;
  }
}

// An old genre the 16 format cannot hold fails the record's conversion; the read goes on.
TEST(StockageSMS, AnOldGenreAboveSixFailsItsRecord) {
  TStockageTables f(Tables, PNV_ZYV, Version("ZYV", 15, 0, 5, 0));
  // Two records follow the header: genre 9, above the limit of six, then an acceptable genre 0.
  const std::string erreur = Lire(f.NetXi("SMSENVOYE"), Entete(2, 2) + Envoye16(9, 0, 0) + Envoye16(0, 0, 0));
  EXPECT_NE(erreur.find("Valeur hors limites"), std::string::npos) << erreur;
}

// Narrow ZYV template: genre at 4, label at 6 on 21 bytes, text at 27 on 161 bytes, then at 188
// the byte that becomes ProposeParDefaut.
std::string Modele15(const std::string& ALibelle, uint8_t AGenre) {
  return TRecord(192).A(0, Entier(1)).A(4, Octet(AGenre)).A(6, Ansi(ALibelle)).A(27, Ansi("T")).A(188, Octet(1)).Octets;
}
// Marks template: the text at 25 also takes 161 bytes, which puts the two genre bytes at 186 and
// 187. It has no byte for ProposeParDefaut, which is expected false in all its cases.
std::string ModeleTBX(const std::string& ALibelle, uint8_t AGenre, uint8_t AGenreMessage) {
  return TRecord(188)
      .A(0, Entier(1))
      .A(4, Ansi(ALibelle))
      .A(25, Ansi("T"))
      .A(186, Octet(AGenre))
      .A(187, Octet(AGenreMessage))
      .Octets;
}

TEST(StockageSMS, OlderTemplates) {
  const struct {
    TypeProduitNorvane Produit;
    // The literals are split after \xE9 because a hexadecimal escape takes every hex digit that
    // follows, and the next letter, e, is one.
    std::string Record;
    // Recognised from the label, with its case: "Bonne rentrée" gives 5, but "Bonne Rentrée" gives
    // 0 like an ordinary label.
    int32_t Origine;
    int32_t Categorie;
    // The ZYV byte is kept when known, and 7 falls back to 0. The marks byte is translated: 0
    // gives 2, 1 stays 1, 2 gives 0, 3 gives 4 and 5 gives 0.
    int32_t Genre;
    // Follows the converted genre in these cases: 45 for genres 1 and 2, 36 for 0 and 4.
    int32_t Options;
    bool Propose;
  } cas[] = {
      {PNV_ZYV,
       Modele15("Bonne rentr\xE9"
                "e",
                0),
       5, 10, 0, 36, true},
      {PNV_ZYV,
       Modele15("Bonne Rentr\xE9"
                "e",
                2),
       0, 10, 2, 45, true},
      {PNV_ZYV, Modele15("Autre", 7), 0, 10, 0, 36, true},
      {PNV_TAMBRIX, ModeleTBX("SMS absence", 0, 9), 1, 1, 2, 45, false},
      {PNV_TAMBRIX, ModeleTBX("SMS retard", 1, 0), 4, 2, 1, 45, false},
      {PNV_TAMBRIX, ModeleTBX("Libre", 2, 2), 0, 2, 0, 36, false},
      {PNV_TAMBRIX, ModeleTBX("Libre", 3, 3), 0, 1, 4, 36, false},
      {PNV_TAMBRIX, ModeleTBX("Libre", 5, 1), 0, 10, 0, 36, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Origine);
    TStockageTables f(Tables, c.Produit,
                      c.Produit == PNV_ZYV ? Version("ZYV", 14, 0, 0, 0) : Version("TBX", 10, 0, 0, 0));
    Lire(f.NetXi("SMSTYPE"), Entete(1, 1) + c.Record, c.Produit == PNV_TAMBRIX ? FormatterTBX() : FormatterZYV());
    const TypeSMSType m = ArticlesParIdent(*f.BaseXi->FSMSType).at(1);
    EXPECT_EQ(m._OrigineCreation, c.Origine);
    EXPECT_EQ(m._Categorie, c.Categorie);
    EXPECT_EQ(m._GenreDestinataire, c.Genre);
    EXPECT_EQ(m._OptionsVisibilite, c.Options);
    EXPECT_EQ(m.ProposeParDefaut, c.Propose);
    // The set contains just the product the file came from.
    EXPECT_EQ(m.ProduitsUtilisateurs, TypeProduitsMessage{c.Produit});
    EXPECT_EQ(m.Texte, "T");
  }
}

// The four predefined templates are created once; the example only in a table that was empty.
TEST(StockageSMS, PredefinedTemplatesAndTheExample) {
  TStockageTables f(Tables);
  TServicesMessagesEssai services;
  // The services must be registered on the base before the manager runs: they carry out its
  // creations and log each one in Appels.
  services.Enregistrer(f.BaseXi);
  IPtr<TGestionnaireArticlesInitiauxSMSType> gestionnaire(Creer<TGestionnaireArticlesInitiauxSMSType>(f.BaseXi));
  // With true nothing is created; the call with false below creates the four templates.
  gestionnaire->GererArticlesPreExistants(true);
  EXPECT_TRUE(services.Appels.empty());
  gestionnaire->GererArticlesPreExistants(false);
  gestionnaire->GererArticlesExemples(0);
  // Each entry gives origin, genre, category, label, product set and options. The example is
  // offered to another product than the first four: 4 instead of 8.
  EXPECT_EQ(services.Appels, (std::vector<std::string>{
                                 "SMSType.Creer 1 1 1 SMS absence 8 45", "SMSType.Creer 2 1 1 SMS absence ouverte 8 45",
                                 "SMSType.Creer 3 1 1 SMS cours manqué 8 45", "SMSType.Creer 4 1 2 SMS retard 8 45",
                                 "SMSType.Creer 5 0 10 Bonne rentrée 4 36"}));
  const auto modeles = ArticlesParIdent(*f.BaseXi->FSMSType);
  EXPECT_EQ(modeles.at(5).Texte,
            "«" + TexteTraduit("RubriqueCourrierZYVBaliseCivNomProf") + "»\r\nJe vous souhaite une bonne rentrée !");
  // rfind from position 0 returns 0 only if the text starts with this sentence, so the rest of it
  // stays free.
  EXPECT_EQ(modeles.at(1).Texte.rfind("«Prénom de l'élève» a été absent de l'établissement aujourd'hui.", 0), 0u);

  // The log is emptied so that only the second round is seen. The count passed is again 0 although
  // the table now holds five templates, and still no duplicate may appear.
  services.Appels.clear();
  gestionnaire->GererArticlesPreExistants(false);
  gestionnaire->GererArticlesExemples(0);
  EXPECT_TRUE(services.Appels.empty());  // nothing twice

  TStockageTables g(Tables);
  TServicesMessagesEssai servicesG;
  servicesG.Enregistrer(g.BaseXi);
  IPtr<TGestionnaireArticlesInitiauxSMSType> gestionnaireG(Creer<TGestionnaireArticlesInitiauxSMSType>(g.BaseXi));
  // This table has no template, so it is the argument 3, the number of articles there before, that
  // prevents the example.
  gestionnaireG->GererArticlesExemples(3);
  EXPECT_TRUE(servicesG.Appels.empty());
}

TEST(StockageSMS, OlderRecordsCutAtAnyByte) {
  const struct {
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Table;
    std::string Donnee;
  } cas[] = {
      {PNV_ZYV, Version("ZYV", 14, 0, 1, 0), "SMSENVOYE", Entete(1, 1) + Envoye15(0, 0, 0)},
      {PNV_ZYV, Version("ZYV", 15, 0, 1, 0), "SMSENVOYE", Entete(1, 1) + Envoye16(0, 0, 0)},
      {PNV_TAMBRIX, Version("TBX", 10, 1, 0, 0), "SMSENVOYE", Entete(1, 1) + EnvoyeTBX(2, 0)},
      {PNV_ZYV, Version("ZYV", 14, 0, 1, 0), "SMSTYPE", Entete(1, 1) + Modele15("L", 1)},
      {PNV_TAMBRIX, Version("TBX", 10, 1, 0, 0), "SMSTYPE", Entete(1, 1) + ModeleTBX("L", 1, 1)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Donnee.size());
    // Tries every length from 8 bytes up to one byte short of the whole. Each cut gets a new
    // storage, so that nothing left by a failed read reaches the next.
    for (size_t coupure = 8; coupure < c.Donnee.size(); ++coupure) {
      TStockageTables f(Tables, c.Produit, c.Version);
      // A truncated record must produce an error text; an empty result would mean it was accepted
      // as complete.
      EXPECT_NE(Lire(f.NetXi(c.Table), c.Donnee.substr(0, coupure),
                     c.Produit == PNV_TAMBRIX ? FormatterTBX() : FormatterZYV()),
                "");
    }
  }
}

// The seeds of fuzz/storage_tables_communes_fuzz.cpp for the SMS (its cases 256 to 263: a first byte of
// 255, then their rank from the 256th).
TEST(StockageSMS, DISABLED_WriteFuzzSeeds) {
  // A disabled test runs only on request, and this one writes files into the folder named by the
  // variable. The folder must exist, since ofstream creates no directory.
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_TABLES_COMMUNES");
  // Stops here when the variable is missing, because building a std::string from a null pointer is
  // undefined.
  ASSERT_NE(dossier, nullptr);
  // The position in this list gives the rank written in the file, so the order must match that of
  // the fuzz cases; an entry inserted in the middle would shift all those after it.
  const std::pair<const char*, std::string> graines[] = {
      {"sms_type_courant",
       Entete(1, 1) + Marque(NetModele(1, 4, 1, 2, "SMS retard", "«Prénom» en retard", true, 8, 45))},
      {"sms_type_zyv_avant_15", Entete(1, 1) + Modele15("Retard", 1)},
      {"sms_type_zyv_avant_16",
       Entete(1, 1) + TRecord(371).A(0, Entier(1)).A(4, Octet(1)).A(6, Large(u"Retard")).Octets},
      {"sms_type_tbx_avant_11", Entete(1, 1) + ModeleTBX("Retard", 1, 1)},
      {"sms_envoye_courant", Entete(1, 1) + Marque(TSMS().Octets())},
      {"sms_envoye_zyv_avant_15", Entete(1, 1) + Envoye15(1, 0, 0)},
      {"sms_envoye_zyv_avant_16", Entete(1, 1) + Envoye16(1, 0, 0)},
      {"sms_envoye_tbx_avant_11", Entete(1, 1) + EnvoyeTBX(2, 0)},
  };
  // Ranks start at 1: case 256 is written as 255 then 1, and the eighth seed, case 263, as 255
  // then 8.
  uint8_t rang = 1;
  for (const auto& [nom, donnee] : graines)
    std::ofstream(std::string(dossier) + "/" + nom + ".bin", std::ios::binary) << Octet(255) + Octet(rang++) + donnee;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
