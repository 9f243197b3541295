// Storage of the subjects table ("MATIERE"): the current layout byte for byte (fixtures built by hand
// from its table) and its command; the choice of the class at the version boundaries; the six older
// layouts decoded from records built by hand; the references; the two converters of the marks
// product's bases older than 12; the empty subject; bad input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/support/aller_retour.h"
#include "core/support/journaux_espion.h"
#include "core/support/octets.h"
#include "core/support/textes_erreurs.h"
#include "core/support/versions.h"
#include "kernel/commandes_modification.h"
#include "kernel/net_base_trans.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_meta_matiere.h"
#include "storage/shared/support/base_stockage_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"

namespace nv::test {
namespace NV_FICHIER {

// The group size of a subject read from a layout that does not hold it: the forecast block's default.
constexpr uint32_t EffectifParDefaut = 0xFFFFFFFF;

// The current record in its stored order: ident, code, label, long label (counted UTF-8 strings),
// colour, group size, then the idents of the meta-subject and of the discipline.
std::string NetMatiere(uint32_t AIdent, const std::string& ACode, const std::string& ALibelle,
                       const std::string& ALibelleLong, int32_t ACouleur, uint32_t AEffectif, uint32_t AMeta,
                       uint32_t ADiscipline) {
  return Entier(AIdent) + Compte(ACode) + Compte(ALibelle) + Compte(ALibelleLong) +
         Entier(static_cast<uint32_t>(ACouleur)) + Entier(AEffectif) + Entier(AMeta) + Entier(ADiscipline);
}

uint32_t Meta(TStockageEssai& F, const std::string& ALibelle) {
  TypeMetaMatiere m;
  F.BaseXi->FMetaMatiere->InitialiserArticle(m);
  m.Libelle = ALibelle;
  return F.BaseXi->FMetaMatiere->CreerCS(m);
}
uint32_t Discipline(TStockageEssai& F, const std::string& ANom) {
  TypeDiscipline d;
  F.BaseXi->FDiscipline->InitialiserArticle(d);
  d.Nom = ANom;
  return F.BaseXi->FDiscipline->CreerCS(d);
}
TypeMatiere MatiereDIdent(TStockageEssai& F, uint32_t AIdent) {
  return F.Matieres()->Get(F.Matieres()->IdentEnNumero(AIdent));
}

// --- the current layout ----------------------------------------------------------------------------------

TEST(StockageMatiere, ThreeSubjectsWrittenByteForByteThenReadBack) {
  TStockageEssai f;
  ASSERT_EQ(Meta(f, "Sciences"), 1u);
  ASSERT_EQ(Discipline(f, "MATH"), 1u);
  auto creer = [&](const std::string& ALibelle, const std::string& ACode, const std::string& ALong, TColor ACouleur,
                   uint32_t AEffectif, uint32_t AMeta, uint32_t ADiscipline) {
    TypeMatiere m;
    f.Matieres()->InitialiserArticle(m);
    m.Libelle = ALibelle;
    m.Code = ACode;
    m.LibelleLong = ALong;
    m.CouleurMatiere = ACouleur;
    m.EffectifParGroupe = AEffectif;
    m.NumeroMetaMatiere = AMeta;
    m.NumeroDiscipline = ADiscipline;
    return f.Matieres()->CreerCS(m);
  };
  creer("Mathématiques", "MATHS", "Mathématiques générales", 255, 24, 1, 1);
  creer("Français", "FR", "", 0x00FF00, 0, 0, 0);
  creer("", "", "", 0xC0C0C0, 0, 0, 0);
  // The table header, then each subject behind its marker; the group size before the references.
  const std::string attendu =
      Entete(3, 3) + Marque(NetMatiere(1, "MATHS", "Mathématiques", "Mathématiques générales", 255, 24, 1, 1)) +
      Marque(NetMatiere(2, "FR", "Français", "", 0x00FF00, 0, 0, 0)) +
      Marque(NetMatiere(3, "", "", "", 0xC0C0C0, 0, 0, 0));
  const std::string octets = EcrireDonnee(*f.NetMatieres(), FormatterZYV());
  EXPECT_EQ(octets, attendu);

  TStockageEssai g;
  Meta(g, "Sciences");
  Discipline(g, "MATH");
  EXPECT_EQ(Lire(g.NetMatieres(), octets), "");
  ASSERT_EQ(g.Matieres()->NombreArticles(), 3u);
  const TypeMatiere maths = MatiereDIdent(g, 1);
  EXPECT_EQ(maths.Libelle, "Mathématiques");
  EXPECT_EQ(maths.LibelleLong, "Mathématiques générales");
  EXPECT_EQ(maths.CouleurMatiere, 255);
  EXPECT_EQ(maths.EffectifParGroupe, 24u);
  EXPECT_EQ(maths.NumeroMetaMatiere, 1u);
  EXPECT_EQ(maths.NumeroDiscipline, 1u);
  // Not stored: the defaults of a new subject.
  EXPECT_FALSE(maths.EstExtraite);
  EXPECT_EQ(maths.ValeurTriMatiere, TXiMatiere::ValeurTriParDefaut);
  // The empty subject read is the table's empty article; none was created.
  EXPECT_EQ(g.Matieres()->NumeroArticleVide(), g.Matieres()->IdentEnNumero(3));
  EXPECT_TRUE(g.ServiceMatiere->Appels.empty());
  EXPECT_EQ(g.Matieres()->CompteurIdent(), 3u);
}

TEST(StockageMatiere, ASubjectCommandCarriesSize32AndReplays) {
  DeclarerCommandesModification();
  TStockageEssai serveur, client;
  serveur.NetBase->ActiverEtatBase(ebBaseChargee);
  IPtr<ITransactionBase> transaction = serveur.BaseXi->CreerTransaction(false);
  TypeMatiere m;
  serveur.Matieres()->InitialiserArticle(m);
  m.Libelle = "Histoire";
  m.Code = "HG";
  m.EffectifParGroupe = 18;
  ASSERT_EQ(serveur.NetMatieres()->NetCreerArticle(&m), 1u);
  // varies: the base makes its transactions, of the class it chooses
  const auto& commandes = dynamic_cast<TNetTransaction&>(*transaction).CommandesAPropager();
  ASSERT_EQ(commandes.size(), 1u);
  // varies: a transaction propagates commands of every kind
  auto* commande = dynamic_cast<TCommandeModificationArticle*>(commandes[0]);
  ASSERT_NE(commande, nullptr);
  EXPECT_EQ(commande->Buffer().size(), 32u);

  // The request form: the table's name, the kind, then the article: ident, the declared size 32, and
  // the fields in their stored order.
  TMemoryStream flux;
  IPtr<IBinaryFormatter> ecriture(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
  ecriture->SerialiserObjet(commande, TFSModeRequete::ClasseFormat());
  const std::string octets = Octets(flux);
  const std::string article =
      H("00") + Entier(1) + Entier(32) + NetMatiere(1, "HG", "Histoire", "", 0xC0C0C0, 18, 0, 0);
  EXPECT_EQ(octets, Compte("TCOMMANDEMODIFICATIONARTICLE") + H("00") + Compte("MATIERE") + Entier(0) + Compte(article));

  // Read on the client's base and replayed there.
  TStringStream lu(octets);
  IPtr<IBinaryFormatter> lecture(Creer<TBinaryFormatter>(nullptr, true, &lu, false));
  lecture->SetContexte(client.NetBase->ContexteSerialisation());
  UniqueObjet<TCommandeReseau> relue =
      LireCommandeReseau(lecture.get(), TFSModeRequete::ClasseFormat(), TCommandeModification::ClasseStatique());
  ASSERT_NE(relue, nullptr);
  EXPECT_EQ(TexteErreur(client.NetMatieres()->TraiterCommandeModification(relue.get())), "");
  ASSERT_EQ(client.Matieres()->NombreArticles(), 1u);
  const TypeMatiere rejouee = client.Matieres()->Get(1);
  EXPECT_EQ(rejouee.Libelle, "Histoire");
  EXPECT_EQ(rejouee.Code, "HG");
  EXPECT_EQ(rejouee.EffectifParGroupe, 18u);
  transaction->Rollback();
}

// --- the choice of the class -------------------------------------------------------------------------

TEST(StockageMatiere, ClassChosenByProductAndVersionAtTheBoundaries) {
  struct Cas {
    TypeProduitNorvane produit;
    TypeVersion version;
    const char* classe;
    bool convertisseur;
  };
  const std::vector<Cas> cas = {
      {PNV_ZYV, Version("ZYV", 13, 9, 9, 9), "TNetMatiereZYVAvant1400", false},
      {PNV_ZYV, Version("ZYV", 14, 0, 0, 0), "TNetMatiereZYVAvant1500", false},
      {PNV_ZYV, Version("ZYV", 14, 0, 98, 7), "TNetMatiereZYVAvant1500", false},
      {PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "TNetMatiereZYVAvant1600", false},
      {PNV_ZYV, Version("ZYV", 15, 0, 99, 2), "TNetMatiereZYVAvant1600", false},
      {PNV_ZYV, Version("ZYV", 15, 0, 99, 3), "TNetMatiere", false},
      {PNV_ZYV, Version("ZYV", 16, 0, 0), "TNetMatiere", false},
      {PNV_TAMBRIX, Version("TBX", 10, 0, 0), "TNetMatiereTBXAvant10_0_1", true},
      {PNV_TAMBRIX, Version("TBX", 10, 0, 1), "TNetMatiereTBXAvant11_0_0", true},
      {PNV_TAMBRIX, Version("TBX", 11, 0, 0), "TNetMatiereTBXAvant1200", true},
      {PNV_TAMBRIX, Version("TBX", 11, 9, 9, 9), "TNetMatiereTBXAvant1200", true},
      {PNV_TAMBRIX, Version("TBX", 12, 0, 0, 5), "TNetMatiere", false},
      {PNV_DRAVON, Version("DRV", 10, 0, 0), "TNetMatiere", false},
      {PNV_QV, Version("QV", 8, 0, 1), "TNetMatiere", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(VersionEnChaine(c.version, true, 4));
    TStockageEssai f(c.produit, c.version);
    ASSERT_NE(f.NetMatieres(), nullptr);
    EXPECT_EQ(f.NetMatieres()->ClassName(), c.classe);
    // The converters exist only while an older file is read; this one only for the marks product
    // before 12.
    ASSERT_NE(f.NetMatieres()->Convertisseurs(), nullptr);
    EXPECT_EQ(f.NetMatieres()->Convertisseurs()->Get(NomConvertisseurCodeSconetMatiere) != nullptr, c.convertisseur);
  }
  // A base of the writing version has no converters at all.
  TStockageEssai courante;
  EXPECT_EQ(courante.NetMatieres()->Convertisseurs(), nullptr);
}

// --- the older layouts ---------------------------------------------------------------------------------

// Subjects of each older layout, read through its class: Windows-1252 accents, aligned slots, the old
// empty discipline, the long label the oldest marks product's layout does not keep, the mandatory
// meta-subject but for the empty subject, the national codes handed to the converter.
TEST(StockageMatiere, OlderLayoutsDecoded) {
  struct Attendu {
    uint32_t ident;
    const char* code;
    const char* libelle;
    const char* libelleLong;
    int32_t couleur;
    uint32_t effectif;
    uint32_t identMeta;
    uint32_t identDiscipline;  // 0: none
  };
  struct Cas {
    const char* nom;
    TypeProduitNorvane produit;
    TypeVersion version;
    int32_t taille;
    std::vector<std::string> records;
    std::vector<Attendu> attendus;
    std::string erreur;  // part of the error text ("" for none)
    std::vector<std::pair<uint32_t, std::string>> codesSconet;
  };
  const std::vector<Cas> cas = {
      {"ZYVAvant1400",
       PNV_ZYV,
       Version("ZYV", 13, 9, 9, 9),
       68,
       {TRecord(68)
            .A(0, Entier(5))
            .A(4, Ansi("MATHS"))
            .A(11, Ansi("Math\xE9matiques"))
            .A(44, Entier(255))
            .A(48, Entier(99))
            .A(52, Entier(2))
            .A(56, Entier(7))
            .A(60, Entier(24))
            .A(64, H("01 AA BB CC"))
            .Octets},
       {{5, "MATHS", "Mathématiques", "", 255, 24, 0, 2}},
       "",
       {}},
      {"ZYVAvant1500",
       PNV_ZYV,
       Version("ZYV", 14, 0, 98, 0),
       64,
       {TRecord(64)
            .A(0, Entier(6))
            .A(4, Ansi("FR"))
            .A(11, Ansi("Fran\xE7"
                        "ais"))
            .A(44, Entier(3))
            .A(52, Entier(1))
            .A(56, Entier(30))
            .Octets},
       {{6, "FR", "Français", "", 3, 30, 0, 0}},
       "",
       {}},
      {"ZYVAvant1600 (old empty discipline)",
       PNV_ZYV,
       Version("ZYV", 15, 0, 99, 2),
       97,
       {TRecord(97)
            .A(0, Entier(7))
            .A(4, Large(u"EPS"))
            .A(18, Large(u"Éducation physique"))
            .A(80, Entier(4))
            .A(88, Entier(1))
            .A(92, Entier(12))
            .A(96, H("01"))
            .Octets},
       {{7, "EPS", "Éducation physique", "", 4, 12, 0, 0}},
       "",
       {}},
      {"TBXAvant10_0_1 (no long label; the empty subject needs no meta-subject)",
       PNV_TAMBRIX,
       Version("TBX", 10, 0, 0),
       124,
       {TRecord(124)
            .A(0, Entier(8))
            .A(4, Ansi("ALG"))
            .A(21, Ansi("Alg\xE8"
                        "bre"))
            .A(52, Ansi("Alg\xE8"
                        "bre lin\xE9"
                        "aire"))
            .A(120, Entier(1))
            .Octets,
        TRecord(124).A(0, Entier(11)).Octets},
       {{8, "ALG", "Algèbre", "", TXiMatiere::CouleurParDefaut, EffectifParDefaut, 1, 0},
        {11, "", "", "", TXiMatiere::CouleurParDefaut, EffectifParDefaut, 0, 0}},
       "",
       {}},
      {"TBXAvant11_0_0 (mandatory meta-subject missing)",
       PNV_TAMBRIX,
       Version("TBX", 10, 0, 5),
       132,
       {TRecord(132)
            .A(0, Entier(9))
            .A(4, Ansi("GEO"))
            .A(21, Ansi("G\xE9ographie"))
            .A(52, Ansi("G\xE9ographie physique"))
            .A(124, Ansi("030100"))
            .Octets},
       {{9, "GEO", "Géographie", "Géographie physique", TXiMatiere::CouleurParDefaut, EffectifParDefaut, 0, 0}},
       "Erreur conversion déserialisation TXiMatiere | Article inexistant TXiMetaMatiere - IDENT = 0",
       {{9, "030100"}}},
      {"TBXAvant1200 (the meta-subject is not mandatory while a file is read)",
       PNV_TAMBRIX,
       Version("TBX", 11, 5, 0),
       250,
       {TRecord(250)
            .A(0, Entier(10))
            .A(4, Large(u"HIS"))
            .A(38, Large(u"Histoire"))
            .A(100, Large(u"Histoire ancienne"))
            .A(236, Large(u"040200"))
            .Octets},
       {{10, "HIS", "Histoire", "Histoire ancienne", TXiMatiere::CouleurParDefaut, EffectifParDefaut, 0, 0}},
       "",
       {{10, "040200"}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TStockageEssai f(c.produit, c.version);
    f.BaseXi->AvecNomenclature = false;
    ASSERT_EQ(Meta(f, "Sciences"), 1u);
    ASSERT_EQ(Discipline(f, ""), 1u);  // the old empty discipline
    ASSERT_EQ(Discipline(f, "MATH"), 2u);
    EXPECT_EQ(f.NetMatieres()->TailleNetArticle(), c.taille);
    std::string octets = Entete(20, static_cast<uint32_t>(c.records.size()));
    for (const std::string& record : c.records) {
      ASSERT_EQ(record.size(), static_cast<size_t>(c.taille));
      octets += f.NetMatieres()->InfosArticle().GestionCanaryArticle ? Marque(record) : record;
    }
    const std::string erreur = Lire(f.NetMatieres(), octets);
    if (c.erreur.empty())
      EXPECT_EQ(erreur, "");
    else
      EXPECT_NE(erreur.find(c.erreur), std::string::npos) << erreur;
    for (const Attendu& a : c.attendus) {
      SCOPED_TRACE(a.ident);
      const TypeMatiere m = MatiereDIdent(f, a.ident);
      EXPECT_EQ(m.Code, a.code);
      EXPECT_EQ(m.Libelle, a.libelle);
      EXPECT_EQ(m.LibelleLong, a.libelleLong);
      EXPECT_EQ(m.CouleurMatiere, a.couleur);
      // A layout without the group size leaves the default a new subject takes from the forecast block.
      const uint32_t effectif = a.effectif == EffectifParDefaut
                                    ? f.BaseXi->FMatiere->FParametresPrevisionnel->NombreElevesParGroupeParDefaut()
                                    : a.effectif;
      EXPECT_EQ(m.EffectifParGroupe, effectif);
      EXPECT_EQ(m.NumeroMetaMatiere, f.BaseXi->FMetaMatiere->IdentEnNumero(a.identMeta));
      EXPECT_EQ(m.NumeroDiscipline, f.BaseXi->FDiscipline->IdentEnNumero(a.identDiscipline));
    }
    auto* convertisseur = ConversionDynamique<TConvertisseurMatiereTBXAvantDravon>(
        f.NetBase->Convertisseurs()->Get(NomConvertisseurCodeSconetMatiere));
    for (const auto& [ident, code] : c.codesSconet) {
      ASSERT_NE(convertisseur, nullptr);
      EXPECT_EQ(convertisseur->GetCode(ident), code);
    }
  }
}

// The mandatory meta-subject of the marks product's layout before 12: mandatory outside a file's
// reading (M, S), unless the record is the empty subject.
TEST(StockageMatiere, MetaSubjectMandatoryOnlyOutsideAFileRead) {
  TStockageEssai f(PNV_TAMBRIX, Version("TBX", 11, 5, 0));
  using TNetAvant1200 = TNetXiTypeSur<TNetXiDrv, TypeMatiere, TNetMatiereTBXAvant1200::Disposition>;
  // varies: the net table is of the class of the file's version
  auto* netXi = dynamic_cast<TNetAvant1200*>(f.NetMatieres());
  ASSERT_NE(netXi, nullptr);
  const std::string plein = TRecord(250).A(0, Entier(3)).A(4, Large(u"ART")).A(38, Large(u"Arts")).Octets;
  const std::string vide = TRecord(250).A(0, Entier(4)).Octets;
  for (TypeNetCommande commande : {TypeNetCommande::C, TypeNetCommande::M, TypeNetCommande::S}) {
    SCOPED_TRACE(static_cast<int>(commande));
    TypeMatiere m;
    f.Matieres()->InitialiserArticle(m);
    const std::string erreur =
        TexteErreur(netXi->DeserialiserArticle(reinterpret_cast<const uint8_t*>(plein.data()), m, commande));
    if (commande == TypeNetCommande::C)
      EXPECT_EQ(erreur, "");
    else
      EXPECT_EQ(erreur, "Erreur conversion déserialisation TXiMatiere | Article inexistant TXiMetaMatiere - IDENT = 0");
    f.Matieres()->InitialiserArticle(m);
    EXPECT_EQ(TexteErreur(netXi->DeserialiserArticle(reinterpret_cast<const uint8_t*>(vide.data()), m, commande)), "");
  }
}

// Two unknown references of one stored subject: both 0, two sub-errors under one parent; the
// subject is still created.
TEST(StockageMatiere, UnknownReferencesGiveZeroAndOneParentError) {
  TStockageEssai f;
  const std::string erreur =
      Lire(f.NetMatieres(), Entete(1, 1) + Marque(NetMatiere(1, "PHY", "Physique", "", 7, 0, 77, 78)));
  EXPECT_NE(
      erreur.find("LireArticle MATIERE : Erreur de convertion | Erreur conversion déserialisation TXiMatiere | "
                  "Article inexistant TXiMetaMatiere - IDENT = 77 | Article inexistant TXiDiscipline - IDENT = 78"),
      std::string::npos)
      << erreur;
  const TypeMatiere m = MatiereDIdent(f, 1);
  EXPECT_EQ(m.Libelle, "Physique");
  EXPECT_EQ(m.NumeroMetaMatiere, 0u);
  EXPECT_EQ(m.NumeroDiscipline, 0u);
}

// --- the converters of the marks product's bases before 12 -----------------------------------------------

class ConvertisseursMatiereTBX : public ::testing::Test {
 protected:
  ConvertisseursMatiereTBX() : F(PNV_TAMBRIX, Version("TBX", 11, 5, 0)) {}

  // A national subject of establishment ANumero.
  uint32_t MatiereGEP(uint32_t AEtablissement, const std::string& AMatricule, const std::string& ACode) {
    TypeEssaiMatiereGEP m;
    F.BaseXi->FEssaiMatiereGEP->InitialiserArticle(m);
    m.NumeroEtablissementBase = AEtablissement;
    m.Matricule = AMatricule;
    m.Code = ACode;
    return F.BaseXi->FEssaiMatiereGEP->CreerCS(m);
  }
  // A stored subject of the layout before 12 with its national code.
  static std::string Record(uint32_t AIdent, const std::u16string& ACode, const std::u16string& ALibelle,
                            const std::u16string& ACodeSconet) {
    return Marque(
        TRecord(250).A(0, Entier(AIdent)).A(4, Large(ACode)).A(38, Large(ALibelle)).A(236, Large(ACodeSconet)).Octets);
  }
  TStockageEssai F;
};

TEST_F(ConvertisseursMatiereTBX, NationalSubjectsAndLinksThroughTheServices) {
  const uint32_t geo = MatiereGEP(1, "030100", "GEO1");
  MatiereGEP(2, "050100", "AUTRE");  // another establishment's: not found by registration number
  MatiereGEP(1, "999991", "ALGEBR");
  MatiereGEP(1, "999992", "ALGE0");
  MatiereGEP(1, "999993", "ALGE1");
  const std::string octets = Entete(9, 5) + Record(1, u"GEO", u"Géographie", u"030100") +
                             Record(2, u"ALGEBRE1", u"Algèbre et géométrie avancée", u"050100") +
                             Record(3, u"MUS", u"Musique", u"") + Record(4, u"PHY", u"Physique", u"060100") +
                             Record(5, u"CHI", u"Chimie", u"070100");
  const uint32_t refuse = 4;  // the link of subject ident 4 fails: that subject only is rolled back
  F.ServiceLiens->Refuses = {refuse};
  ASSERT_EQ(Lire(F.NetMatieres(), octets), "");
  F.NetBase->Convertisseurs()->TraiterPostLecture();

  auto numero = [&](uint32_t AIdent) { return F.Matieres()->IdentEnNumero(AIdent); };
  auto* gep = F.BaseXi->FEssaiMatiereGEP;
  // Found by registration number in the main establishment; made under the 4-character prefix and the
  // smallest free number; nothing for an empty code; a national subject for the fifth.
  EXPECT_EQ(gep->Creations, (std::vector<std::string>{"050100/ALGE2/Algèbre et géométrie avan", "060100/PHY/Physique",
                                                      "070100/CHI/Chimie"}));
  const uint32_t alge2 = gep->NumeroArticleDEtablissementBaseEtCode(1, "ALGE2");
  const uint32_t chi = gep->NumeroArticleDEtablissementBaseEtCode(1, "CHI");
  ASSERT_NE(alge2, 0u);
  EXPECT_EQ(F.ServiceLiens->Appels,
            (std::vector<std::string>{std::to_string(numero(1)) + "|" + std::to_string(geo) + "|GEO1|030100",
                                      std::to_string(numero(2)) + "|" + std::to_string(alge2) + "|ALGE2|050100",
                                      std::to_string(numero(4)) + "|" + std::to_string(alge2 + 1) + "|PHY|060100",
                                      std::to_string(numero(5)) + "|" + std::to_string(chi) + "|CHI|070100"}));
  // The national subject made for the refused link went with its transaction (its number is free
  // again, and the next subject's national subject takes it).
  EXPECT_EQ(gep->NumeroArticleDEtablissementBaseEtCode(1, "PHY"), 0u);
  EXPECT_EQ(chi, alge2 + 1);
  EXPECT_EQ(gep->NombreArticles(), 7u);
}

TEST_F(ConvertisseursMatiereTBX, EveryCodeTakenRollsTheSubjectBack) {
  MatiereGEP(1, "999990", "X");
  for (int i = 0; i <= 97; ++i) MatiereGEP(1, "9" + std::to_string(10000 + i), "X" + std::to_string(i));
  ASSERT_EQ(Lire(F.NetMatieres(), Entete(1, 1) + Record(1, u"X", u"Inconnue", u"080100")), "");
  F.NetBase->Convertisseurs()->TraiterPostLecture();
  EXPECT_TRUE(F.BaseXi->FEssaiMatiereGEP->Creations.empty());
  EXPECT_TRUE(F.ServiceLiens->Appels.empty());
}

TEST_F(ConvertisseursMatiereTBX, TeachersGetTheEmptySubjectAsPreferredSubject) {
  auto* profs = F.BaseXi->FEssaiProfesseur;
  F.NetBase->Convertisseurs()->AjouterTranslateur(NomConvertisseurMatierePasEncoreLue,
                                                  Creer<TConvertisseurMatierePasEncoreLueTbxAvant12>(F.BaseXi, profs));
  // Read before the subjects: teachers keep an empty preferred subject without error.
  TypeEssaiProfesseur p;
  profs->InitialiserArticle(p);
  p.Nom = "Durand";
  const uint32_t durand = profs->CreerCS(p);
  p.Nom = "Martin";
  const uint32_t martin = profs->CreerCS(p);
  ASSERT_NE(durand, 0u);
  ASSERT_EQ(
      Lire(F.NetMatieres(), Entete(2, 2) + Record(1, u"GEO", u"Géographie", u"") + Record(2, u"HIS", u"Histoire", u"")),
      "");
  // The empty subject was created by the initial articles, then given to every teacher.
  const uint32_t vide = F.Matieres()->NumeroArticleVide();
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(profs->Get(durand).NumeroMatierePref, vide);
  EXPECT_EQ(profs->Get(martin).NumeroMatierePref, vide);
  // The null references are forbidden again.
  EXPECT_FALSE(profs->AutoriserTousReferencementsNuls());
  p.NumeroMatierePref = 0;
  EXPECT_THROW(profs->CreerCS(p), EExceptionReferencementInvalide);
}

// --- the empty subject -----------------------------------------------------------------------------------

TEST(StockageMatiere, EmptySubjectFoundCreatedOrOnlySearched) {
  const std::string deux = Entete(2, 2) + Marque(NetMatiere(1, "MA", "Maths", "", 1, 0, 0, 0)) +
                           Marque(NetMatiere(2, "FR", "Français", "", 2, 0, 0, 0));
  {
    SCOPED_TRACE("absent: created through the service, silver");
    TStockageEssai f;
    ASSERT_EQ(Lire(f.NetMatieres(), deux), "");
    EXPECT_EQ(f.ServiceMatiere->Appels, (std::vector<std::string>{"||0|" + std::to_string(0xC0C0C0)}));
    const uint32_t vide = f.Matieres()->NumeroArticleVide();
    ASSERT_NE(vide, 0u);
    const TypeMatiere m = f.Matieres()->Get(vide);
    EXPECT_TRUE(TXiMatiere::EstLArticleVide(m));
    EXPECT_EQ(m.CouleurMatiere, CouleurMatiereVide);
  }
  {
    SCOPED_TRACE("only searching (a base of rank 1): 0, nothing created");
    TStockageEssai f(PNV_ZYV, VersionEcritureEssai(), 1);
    ASSERT_EQ(Lire(f.NetMatieres(), deux), "");
    EXPECT_TRUE(f.ServiceMatiere->Appels.empty());
    EXPECT_EQ(f.Matieres()->NumeroArticleVide(), 0u);
  }
  {
    SCOPED_TRACE("the service fails: 0, journalled, the read goes on");
    TStockageEssai f;
    f.ServiceMatiere->Echec = true;
    TJournauxEspionEnregistre espion;
    ASSERT_EQ(Lire(f.NetMatieres(), deux), "");
    EXPECT_EQ(f.Matieres()->NumeroArticleVide(), 0u);
    EXPECT_EQ(
        espion->Textes({&TEvenementEspion::Categorie, &TEvenementEspion::Description, &TEvenementEspion::Detail}),
        (std::vector<std::string>{
            "Base|Création de l'article initial MATIERE (matière vide) impossible|service des matières en échec"}));
  }
}

// --- bad input -------------------------------------------------------------------------------------------

TEST(StockageMatiere, StoredStringsLongerThanTheirFieldAreRefused) {
  {
    SCOPED_TRACE("W 6 holding 7 units");
    TStockageEssai f(PNV_ZYV, Version("ZYV", 15, 0, 0));
    const std::string record = TRecord(97).A(0, Entier(1)).A(4, Mot(7) + std::string(14, 'a')).Octets;
    const std::string erreur = Lire(f.NetMatieres(), Entete(1, 1) + record);
    EXPECT_NE(erreur.find("Une chaîne courte de taille 7 ne peut être traitée en tant que TypeChaineCourte6"),
              std::string::npos)
        << erreur;
    EXPECT_EQ(f.Matieres()->IdentEnNumero(1), 0u);
  }
  {
    SCOPED_TRACE("an ANSI slot of 17 bytes claiming 17 characters");
    TStockageEssai f(PNV_TAMBRIX, Version("TBX", 10, 0, 0));
    const std::string record = TRecord(124).A(0, Entier(1)).A(4, H("11")).Octets;
    const std::string erreur = Lire(f.NetMatieres(), Entete(1, 1) + record);
    EXPECT_NE(
        erreur.find("Une chaîne courte ANSI de taille 17 ne peut être traitée en tant que TypeChaineCourte16Ansi"),
        std::string::npos)
        << erreur;
  }
}

// An older layout cut at any byte: the read stops with EExceptionLectureFichier and the subjects read
// before the cut are there.
TEST(StockageMatiere, OlderRecordsCutAtAnyByteAreRefused) {
  const std::string record1 = TRecord(97).A(0, Entier(1)).A(4, Large(u"A")).A(18, Large(u"Un")).Octets;
  const std::string record2 = TRecord(97).A(0, Entier(2)).A(4, Large(u"B")).A(18, Large(u"Deux")).Octets;
  const std::string octets = Entete(2, 2) + record1 + record2;
  for (size_t coupure = 8; coupure < octets.size(); ++coupure) {
    SCOPED_TRACE(coupure);
    TStockageEssai f(PNV_ZYV, Version("ZYV", 15, 0, 0));
    EXPECT_THROW(LireDonnee(*f.NetMatieres(), octets.substr(0, coupure), FormatterZYV()), EExceptionLectureFichier);
    EXPECT_EQ(f.Matieres()->NombreArticles(), coupure >= 8 + 97 ? 1u : 0u);
  }
}

// A table refused part-way stops the read; the tables read before it keep their articles.
TEST(StockageMatiere, ARefusedTableLeavesTheTablesReadBeforeIntact) {
  TStockageEssai source;
  for (const char* nom : {"A1", "B2"}) {
    TypeEssaiBloc b;
    source.BaseXi->FEssaiBloc->InitialiserArticle(b);
    b.Nom = nom;
    source.BaseXi->FEssaiBloc->CreerCS(b);
  }
  source.Matiere("Maths", "MA");
  source.Matiere("Français", "FR");
  const std::string blocs = EcrireDonnee(*source.NetXi("ESSAIBLOC"), FormatterZYV());
  const std::string matieres = EcrireDonnee(*source.NetMatieres(), FormatterZYV());

  TStockageEssai f;
  LireDonnee(*f.NetXi("ESSAIBLOC"), blocs, FormatterZYV());
  EXPECT_THROW(LireDonnee(*f.NetMatieres(), matieres.substr(0, matieres.size() - 3), FormatterZYV()),
               EExceptionLectureFichier);
  ASSERT_EQ(f.BaseXi->FEssaiBloc->NombreArticles(), 2u);
  EXPECT_EQ(f.BaseXi->FEssaiBloc->Get(1).Nom.VersChaine(), "A1");
  EXPECT_EQ(f.BaseXi->FEssaiBloc->Get(2).Nom.VersChaine(), "B2");
  EXPECT_EQ(f.Matieres()->NombreArticles(), 1u);
}

// Writes the seeds of the subjects' fuzz target into the folder named by NV_CORPUS_STOCKAGE_MATIERE
// (run with --gtest_also_run_disabled_tests): one datum per layout, behind the byte that chooses it.
TEST(StockageMatiere, DISABLED_WriteFuzzSeeds) {
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_MATIERE");
  ASSERT_NE(dossier, nullptr);
  const std::string courante = Entete(3, 2) + Marque(NetMatiere(1, "MATHS", "Mathématiques", "Long", 255, 24, 0, 0)) +
                               Marque(NetMatiere(3, "", "", "", 0xC0C0C0, 0, 0, 0));
  const std::vector<std::pair<const char*, std::string>> graines = {
      {"courante.bin", H("00") + courante},
      {"zyv_avant_1400.bin",
       H("01") + Entete(5, 1) +
           TRecord(68).A(0, Entier(5)).A(4, Ansi("MATHS")).A(11, Ansi("Math\xE9matiques")).A(52, Entier(2)).Octets},
      {"zyv_avant_1500.bin", H("02") + Entete(6, 1) +
                                 TRecord(64)
                                     .A(0, Entier(6))
                                     .A(4, Ansi("FR"))
                                     .A(11, Ansi("Fran\xE7"
                                                 "ais"))
                                     .Octets},
      {"zyv_avant_1600.bin",
       H("03") + Entete(7, 1) + TRecord(97).A(0, Entier(7)).A(4, Large(u"EPS")).A(18, Large(u"Sport")).Octets},
      {"tbx_avant_10_0_1.bin", H("04") + Entete(8, 2) +
                                   TRecord(124).A(0, Entier(8)).A(4, Ansi("ALG")).A(21, Ansi("Alg")).Octets +
                                   TRecord(124).A(0, Entier(9)).Octets},
      {"tbx_avant_11_0_0.bin",
       H("05") + Entete(9, 1) + TRecord(132).A(0, Entier(9)).A(4, Ansi("GEO")).A(124, Ansi("030100")).Octets},
      {"tbx_avant_1200.bin",
       H("06") + Entete(10, 1) +
           Marque(TRecord(250).A(0, Entier(10)).A(4, Large(u"HIS")).A(236, Large(u"040200")).Octets)},
  };
  for (const auto& [nom, octets] : graines) std::ofstream(std::string(dossier) + "/" + nom, std::ios::binary) << octets;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
