// The declaration of stored layouts, on the trial tables: what each conversion does (value table,
// constant, reference by genre, padding and ignored fields of an aligned layout), the field-by-field
// form (declared size, stored order, strings in the reserve, the formatter's encoding), the errors of
// bad stored values, a record of a call straight as through its stored record, and the initial-articles
// managers as the kernel calls them for every table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/chaines.h"
#include "core/encodage.h"
#include "core/octets.h"
#include "core/support/journaux_espion.h"
#include "core/support/octets.h"
#include "core/support/textes_erreurs.h"
#include "core/support/versions.h"
#include "kernel/support/xi_fixtures.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/gestionnaire_articles_initiaux_dravon.h"
#include "storage/shared/net_table_drv_pays.h"
#include "storage/shared/net_table_drv_personnel.h"
#include "storage/shared/net_table_drv_sequence.h"
#include "storage/shared/support/articles_par_champs.h"
#include "storage/shared/support/base_stockage_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"

namespace nv::test {
namespace NV_FICHIER {

// --- a block layout ------------------------------------------------------------------------------------

TEST(DeclarationStockage, TheLayoutsAsDeclared) {
  using Infos = TCodecsNetEssaiBloc;
  EXPECT_STREQ(Infos::NomStocke, "ESSAIBLOC");
  ASSERT_EQ(std::size(Infos::Infos), 2u);
  EXPECT_STREQ(Infos::Infos[0].Nom, "TypeNetEssaiBloc");
  EXPECT_EQ(Infos::Infos[0].Taille, 72);
  EXPECT_FALSE(Infos::Infos[0].ParChamps);
  EXPECT_TRUE(Infos::Infos[0].Ecrite);
  EXPECT_STREQ(Infos::Infos[1].Nom, "TypeNetEssaiBlocZYVAvant1500");
  EXPECT_FALSE(Infos::Infos[1].Ecrite);
  EXPECT_TRUE(TNetEssaiChamps::Disposition::ParChamps);
  EXPECT_TRUE(TNetEssaiChamps::Disposition::AvecChaines);
  EXPECT_FALSE(TNetEssaiBloc::Disposition::AvecChaines);
  TStockageEssai f;
  EXPECT_EQ(f.NetXi("ESSAICHAMPS")->TailleNetArticle(), 48);
  EXPECT_FALSE(f.NetXi("ESSAICHAMPS")->InfosArticle().TailleNetArticlePersistanteFixe);
  EXPECT_TRUE(f.NetXi("ESSAICHAMPS")->InfosArticle().NetArticleAvecFinalisation);
  EXPECT_TRUE(f.NetXi("ESSAIBLOC")->InfosArticle().TailleNetArticlePersistanteFixe);
}

// The current block written at its offsets: a wide short string, an enumeration, a truth value, a
// double, a reference whose table the genre chooses (the subjects here), raw bytes.
TEST(DeclarationStockage, ABlockWrittenAtItsOffsets) {
  TStockageEssai f;
  const uint32_t matiere = f.Matiere("Maths", "MA");
  TypeEssaiBloc b;
  f.BaseXi->FEssaiBloc->InitialiserArticle(b);
  b.Nom = "Salle é";
  b.Genre = TypeGenreEssaiStocke::gesMatiere;
  b.Actif = true;
  b.Coefficient = 2.5;
  b.NumeroRessource = matiere;
  b.Rang = -4;
  b.Semaines = 0x0102030405060708ull;
  f.BaseXi->FEssaiBloc->CreerCS(b);
  std::string record(72, '\0');
  record.replace(0, 4, Entier(1));
  record.replace(4, 2, H("07 00"));
  const std::string nom = Utf8VersOctetsUtf16LE("Salle é");
  record.replace(6, nom.size(), nom);
  record.replace(46, 2, H("00 01"));
  record.replace(48, 8, Double(2.5));
  record.replace(56, 4, Entier(f.Matieres()->NumeroEnIdent(matiere)));
  record.replace(60, 4, Entier(static_cast<uint32_t>(-4)));
  record.replace(64, 8, H("08 07 06 05 04 03 02 01"));
  EXPECT_EQ(EcrireDonnee(*f.NetXi("ESSAIBLOC"), Formatter<TNetFormatterEssaiZYV>()), Entete(1, 1) + "ArTi" + record);
}

// The older aligned layout: an ANSI name, padding, a value table, a constant, an ignored field.
TEST(DeclarationStockage, AnOlderAlignedLayoutThroughItsConversions) {
  TStockageEssai f(PNV_ZYV, Version("ZYV", 14, 5));
  ASSERT_EQ(f.NetXi("ESSAIBLOC")->ClassName(), "TNetEssaiBlocZYVAvant1500");
  auto record = [](uint32_t AIdent, const std::string& ANomAnsi, int32_t ARang, uint8_t AGenre) {
    std::string r(48, '\0');
    r.replace(0, 4, Entier(AIdent));
    r[4] = static_cast<char>(ANomAnsi.size());
    r.replace(5, ANomAnsi.size(), ANomAnsi);
    r.replace(25, 3, "\xAA\xBB\xCC");  // padding: never read
    r.replace(28, 4, Entier(static_cast<uint32_t>(ARang)));
    r[32] = static_cast<char>(AGenre);
    r[33] = 1;                     // the flag: the field takes the constant false
    r.replace(34, 2, "\x7F\x7F");  // ignored
    r.replace(40, 8, Double(0.75));
    return r;
  };
  const std::string erreur =
      Lire(f.NetXi("ESSAIBLOC"),
           Entete(3, 3) + record(1, "Caf\xE9", 7, 20) + record(2, "Th\xE9", 8, 30) + record(3, "Eau", 9, 99),
           Formatter<TNetFormatterEssaiZYV>());
  // An unknown stored value keeps the field's default and is reported.
  EXPECT_NE(erreur.find("Valeur 99 inconnue du champ GenreAncien"), std::string::npos) << erreur;
  auto* blocs = f.BaseXi->FEssaiBloc;
  const TypeEssaiBloc cafe = blocs->Get(blocs->IdentEnNumero(1));
  EXPECT_EQ(cafe.Nom.VersChaine(), "Café");
  EXPECT_EQ(cafe.Rang, 7);
  EXPECT_EQ(cafe.Genre, TypeGenreEssaiStocke::gesBloc);
  EXPECT_FALSE(cafe.Actif);
  EXPECT_EQ(cafe.Coefficient, 0.75);
  EXPECT_EQ(blocs->Get(blocs->IdentEnNumero(2)).Genre, TypeGenreEssaiStocke::gesAutre);
  EXPECT_EQ(blocs->Get(blocs->IdentEnNumero(3)).Genre, TypeGenreEssaiStocke::gesMatiere);
}

TEST(DeclarationStockage, ABadOrdinalInABlockIsAConversionError) {
  TStockageEssai f;
  std::string record(72, '\0');
  record.replace(0, 4, Entier(1));
  record[46] = 3;  // three values only
  const std::string erreur =
      Lire(f.NetXi("ESSAIBLOC"), Entete(1, 1) + "ArTi" + record, Formatter<TNetFormatterEssaiZYV>());
  EXPECT_NE(erreur.find("Erreur conversion déserialisation ESSAIBLOC (TNetEssaiBloc) | Erreur de lecture du flux"),
            std::string::npos)
      << erreur;
  EXPECT_EQ(f.BaseXi->FEssaiBloc->Get(1).Genre, TypeGenreEssaiStocke::gesMatiere);
}

TEST(DeclarationStockage, AReferenceByGenreFollowsTheGenreOfTheRecord) {
  TStockageEssai f;
  const uint32_t matiere = f.Matiere("Maths", "MA");
  auto bloc = [&](const std::string& ANom, TypeGenreEssaiStocke AGenre, uint32_t ARessource) {
    TypeEssaiBloc b;
    f.BaseXi->FEssaiBloc->InitialiserArticle(b);
    b.Nom = ANom;
    b.Genre = AGenre;
    b.NumeroRessource = ARessource;
    return f.BaseXi->FEssaiBloc->CreerCS(b);
  };
  const uint32_t premier = bloc("premier", TypeGenreEssaiStocke::gesMatiere, matiere);
  bloc("second", TypeGenreEssaiStocke::gesBloc, premier);
  const std::string octets = EcrireDonnee(*f.NetXi("ESSAIBLOC"), Formatter<TNetFormatterEssaiZYV>());
  EXPECT_EQ(octets.substr(8 + 4 + 56, 4), Entier(f.Matieres()->NumeroEnIdent(matiere)));
  EXPECT_EQ(octets.substr(8 + (4 + 72) + 4 + 56, 4), Entier(f.BaseXi->FEssaiBloc->NumeroEnIdent(premier)));

  // Read back into a base whose subject of ident 1 has number 2: the reference follows the ident. The
  // subjects are made as a load makes them, keeping their idents (a checked creation gives the next).
  TStockageEssai g;
  auto creer = [&](uint32_t AIdent, const std::string& ALibelle) {
    TypeMatiere m;
    g.Matieres()->InitialiserArticle(m);
    m.Ident = AIdent;
    m.Libelle = ALibelle;
    return g.Matieres()->CreerArticle_Untyped(&m);
  };
  ASSERT_EQ(creer(50, "Autre"), 1u);
  ASSERT_EQ(creer(1, "Maths"), 2u);
  EXPECT_EQ(Lire(g.NetXi("ESSAIBLOC"), octets, Formatter<TNetFormatterEssaiZYV>()), "");
  auto* blocs = g.BaseXi->FEssaiBloc;
  EXPECT_EQ(blocs->Get(blocs->IdentEnNumero(1)).NumeroRessource, 2u);
  EXPECT_EQ(blocs->Get(blocs->IdentEnNumero(2)).NumeroRessource, blocs->IdentEnNumero(1));
}

// Which layouts a load reads in series. References, into other tables, into the table itself or chosen
// by genre, leave the layout to the series (which reads an article again when it looks into its own
// table); a hook only when its rules admit it, a policy only when it names itself, not when it
// inherits that from an admitted one.
template <class B>
class TPolitiqueDeriveeEssai : public TSansConversionPourS<B> {
 public:
  using TSansConversionPourS<B>::TSansConversionPourS;
};
template <class B>
class TPolitiqueMuetteEssai : public B {
 public:
  using B::B;
};
using TGeneriqueEssai = TNetEssaiBloc_Generique;
static_assert(stockage::PolitiqueEnSerie<TGeneriqueEssai, TGeneriqueEssai>());
static_assert(stockage::PolitiqueEnSerie<TSansConversionPourS<TGeneriqueEssai>, TGeneriqueEssai>());
static_assert(!stockage::PolitiqueEnSerie<TPolitiqueDeriveeEssai<TGeneriqueEssai>, TGeneriqueEssai>());
static_assert(!stockage::PolitiqueEnSerie<TPolitiqueMuetteEssai<TGeneriqueEssai>, TGeneriqueEssai>());
static_assert(stockage::CrochetsEnSerie<TReglesNetObjetDossier>() && !stockage::CrochetsEnSerie<TReglesNetMatiere>());

// The tables a read looks up by class are those of the base asked, each found again at the rank of
// its class, whichever base or class was asked in between; a class without table in the base is nil.
TEST(DeclarationStockage, TheTablesSeenDuringAReadAreThoseOfTheBaseAsked) {
  TStockageEssai f, g;
  const auto rangMatieres = stockage::RangTableVue<TXiMatiere>();
  const auto rangBlocs = stockage::RangTableVue<TXiEssaiBloc>();
  const auto rangChamps = stockage::RangTableVue<TXiEssaiChamps>();
  const auto rangSans = stockage::RangTableVue<TXiClientServeur_>();
  EXPECT_EQ(stockage::RangTableVue<TXiMatiere>(), rangMatieres);
  EXPECT_NE(rangMatieres, rangBlocs);
  struct Cas {
    TStockageEssai* Base;
    const TClasse* Classe;
    size_t Rang;
    TXiClientServeur_* Attendue;
  };
  const std::vector<Cas> cas = {
      {&f, &TXiMatiere::ClasseStatique(), rangMatieres, f.Matieres()},
      {&f, &TXiMatiere::ClasseStatique(), rangMatieres, f.Matieres()},
      {&f, &TXiEssaiBloc::ClasseStatique(), rangBlocs, f.BaseXi->FEssaiBloc},
      {&g, &TXiMatiere::ClasseStatique(), rangMatieres, g.Matieres()},
      {&g, &TXiEssaiChamps::ClasseStatique(), rangChamps, g.BaseXi->FEssaiChamps},
      {&f, &TXiEssaiChamps::ClasseStatique(), rangChamps, f.BaseXi->FEssaiChamps},
      {&f, &TXiMatiere::ClasseStatique(), rangMatieres, f.Matieres()},
      {&f, &TXiClientServeur_::ClasseStatique(), rangSans, nullptr},
      {&f, &TXiEssaiBloc::ClasseStatique(), rangBlocs, f.BaseXi->FEssaiBloc},
  };
  stockage::TTablesVues vues;
  for (const bool oublier : {false, true}) {
    for (size_t i = 0; i < cas.size(); ++i) {
      SCOPED_TRACE(::testing::Message() << "cas " << i << (oublier ? " (oubli à chaque fois)" : ""));
      if (oublier) vues.Oublier();
      EXPECT_EQ(vues.Table(*cas[i].Base->BaseXi, *cas[i].Classe, cas[i].Rang), cas[i].Attendue);
    }
  }
  ASSERT_NE(f.Matieres(), g.Matieres());
}

TEST(DeclarationStockage, WhichLayoutsAreReadInSeries) {
  EXPECT_TRUE(TCodecsNetEssaiBloc::EnSerie<TCodecsNetEssaiBloc::Id::Courante>());
  EXPECT_TRUE(TCodecsNetEssaiBloc::EnSerie<TCodecsNetEssaiBloc::Id::ZYVAvant1500>());
  EXPECT_TRUE(TCodecsNetEssaiChamps::EnSerie<TCodecsNetEssaiChamps::Id::Courante>());
  EXPECT_TRUE(TCodecsNetMatiere::EnSerie<TCodecsNetMatiere::Id::Courante>());
  EXPECT_FALSE(TCodecsNetMatiere::EnSerie<TCodecsNetMatiere::Id::ZYVAvant1400>());
  EXPECT_TRUE(TCodecsNetObjetDossier::EnSerie<TCodecsNetObjetDossier::Id::Courante>());
  TStockageEssai f;
  EXPECT_TRUE(f.NetXi("ESSAIBLOC")->LectureEnSerie());
  EXPECT_TRUE(f.NetXi("ESSAICHAMPS")->LectureEnSerie());
}

// A chain of records each naming the one before it by genre in its own table, longer than a series: each
// finds the one it names, read in the same run or an earlier one.
TEST(DeclarationStockage, AChainOfReferencesByGenreIntoItsOwnTableReadInSeries) {
  TStockageEssai f;
  auto* blocs = f.BaseXi->FEssaiBloc;
  uint32_t precedent = 0;
  for (int i = 0; i < 1200; ++i) {
    TypeEssaiBloc b;
    blocs->InitialiserArticle(b);
    b.Nom = "bloc " + std::to_string(i);
    b.Genre = TypeGenreEssaiStocke::gesBloc;
    b.NumeroRessource = precedent;
    precedent = blocs->CreerCS(b);
  }
  const std::string octets = EcrireDonnee(*f.NetXi("ESSAIBLOC"), Formatter<TNetFormatterEssaiZYV>());
  TStockageEssai g;
  EXPECT_EQ(Lire(g.NetXi("ESSAIBLOC"), octets, Formatter<TNetFormatterEssaiZYV>()), "");
  auto* relus = g.BaseXi->FEssaiBloc;
  ASSERT_EQ(relus->NombreArticles(), 1200u);
  for (uint32_t ident = 1; ident <= 1200; ++ident) {
    const uint32_t attendu = ident == 1 ? 0 : relus->IdentEnNumero(ident - 1);
    ASSERT_EQ(relus->Get(relus->IdentEnNumero(ident)).NumeroRessource, attendu) << ident;
  }
}

// A declared class without after-load work of its own says so, and a load's series then skip the call.
TEST(DeclarationStockage, AClassWithoutAfterLoadWorkSaysSo) {
  TStockageEssai f;
  EXPECT_FALSE(f.NetXi("ESSAIBLOC")->AvecApresChargement());
  EXPECT_FALSE(f.NetXi("ESSAICHAMPS")->AvecApresChargement());
}

// --- the layouts whose reading writes every field of the record ------------------------------------

// Which record bytes a layout's reading writes, against the fields of a 16-byte record A [0, 4), B [4, 5),
// C [8, 16) (the gap between B and C is alignment), as EcritChaqueChamp judges them.
TEST(DeclarationStockage, ALayoutWritesEveryFieldWhenEachByteOfEachFieldIsWrittenWhatever) {
  enum class L : uint8_t { Une, Autre };
  using E = stockage::TChampEcrit<L>;
  TTypeInfo record;
  record.Kind = TTypeKind::tkRecord;
  record.Champs = {{"A", 0, 4, nullptr}, {"B", 4, 1, nullptr}, {"C", 8, 8, nullptr}};
  const E a{L::Une, 0, 4, true}, b{L::Une, 4, 1, true}, c{L::Une, 8, 8, true};
  const struct {
    const char* Cas;
    std::vector<E> Ecrits;
    bool Attendu;
  } cas[] = {
      {"every field", {a, b, c}, true},
      {"in another order, one field twice", {c, a, b, a}, true},
      {"a field written in two pieces", {a, b, {L::Une, 8, 4, true}, {L::Une, 12, 4, true}}, true},
      {"a field not written", {a, c}, false},
      {"a field's last byte not written", {a, b, {L::Une, 8, 7, true}}, false},
      {"a field left to a value table", {a, {L::Une, 4, 1, false}, c}, false},
      {"a hook", {a, b, c, {L::Une, 0, 0, false, true}}, false},
      {"a field written by another layout", {a, {L::Autre, 4, 1, true}, c}, false},
      {"a hook of another layout", {a, b, c, {L::Autre, 0, 0, false, true}}, true},
      {"a field past the record", {a, b, c, {L::Une, 12, 8, true}}, true},
      {"nothing", {}, false},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Cas);
    EXPECT_EQ(stockage::EcritChaqueChamp<L>(&record, 16, k.Ecrits, L::Une), k.Attendu);
  }
  // A record whose fields do not account for it: no fields, a gap or a tail wider than alignment (a
  // field its information would not list), fields that overlap (a union); and no information at all.
  const struct {
    const char* Cas;
    std::vector<TChampType> Champs;
    size_t Taille;
    bool Attendu;
  } types[] = {
      {"the record's fields", {{"A", 0, 4, nullptr}, {"B", 4, 1, nullptr}, {"C", 8, 8, nullptr}}, 16, true},
      {"a tail of alignment", {{"A", 0, 8, nullptr}, {"B", 8, 1, nullptr}}, 16, true},
      {"no fields", {}, 16, false},
      {"a gap of 8 bytes", {{"A", 0, 4, nullptr}, {"C", 12, 4, nullptr}}, 16, false},
      {"a tail of 8 bytes", {{"A", 0, 8, nullptr}}, 16, false},
      {"overlapping fields", {{"A", 0, 4, nullptr}, {"B", 2, 4, nullptr}}, 8, false},
      {"a field past the record", {{"A", 0, 4, nullptr}, {"B", 4, 8, nullptr}}, 8, false},
  };
  for (const auto& k : types) {
    SCOPED_TRACE(k.Cas);
    TTypeInfo type;
    type.Kind = TTypeKind::tkRecord;
    type.Champs = k.Champs;
    // Every byte of the record written: only the fields' account of the record decides.
    const std::vector<E> tout{{L::Une, 0, k.Taille, true}};
    EXPECT_EQ(stockage::EcritChaqueChamp<L>(&type, k.Taille, tout, L::Une), k.Attendu);
  }
  EXPECT_FALSE(stockage::EcritChaqueChamp<L>(nullptr, 16, std::vector<E>{{L::Une, 0, 16, true}}, L::Une));
}

// The declared layouts as the load sees them: the trial tables' current layouts and the logins' write every
// field; the older block layout stores neither the resource nor the weeks, and leaves its genre to a value
// table, so that its records keep the table's set-up.
TEST(DeclarationStockage, WhichLayoutsWriteEveryFieldOfTheRecord) {
  EXPECT_TRUE(TCodecsNetEssaiBloc::EcritChaqueChamp<TCodecsNetEssaiBloc::Id::Courante>());
  EXPECT_FALSE(TCodecsNetEssaiBloc::EcritChaqueChamp<TCodecsNetEssaiBloc::Id::ZYVAvant1500>());
  EXPECT_TRUE(TCodecsNetEssaiChamps::EcritChaqueChamp<TCodecsNetEssaiChamps::Id::Courante>());
  EXPECT_TRUE(TCodecsNetAuthentifiant::EcritChaqueChamp<TCodecsNetAuthentifiant::Id::Courante>());
  TStockageEssai f;
  EXPECT_TRUE(f.NetXi("ESSAIBLOC")->ConversionEcritChaqueChamp());
  EXPECT_TRUE(f.NetXi("ESSAICHAMPS")->ConversionEcritChaqueChamp());
  TStockageEssai ancien(PNV_ZYV, Version("ZYV", 14, 5));
  EXPECT_FALSE(ancien.NetXi("ESSAIBLOC")->ConversionEcritChaqueChamp());
}

// Tables whose conversion writes every field, a block one and a field-by-field one, loaded without the
// table's set-up of their records: empty, of one article, of more articles than a series holds; each
// loads the articles written (by ident, field by field), its ident counter and its bytes, and its data cut
// within its last article is still refused as a short file.
TEST(DeclarationStockage, TablesWritingEveryFieldLoadTheirArticlesAsWritten) {
  const auto verifier = [](TNetBase& ABase, auto& ATable, TNetXi& ANetXi, int ANombre) {
    SCOPED_TRACE(ANetXi.NomDonnee());
    ASSERT_TRUE(ANetXi.ConversionEcritChaqueChamp());
    const auto avant = ArticlesParIdent(ATable);
    ASSERT_EQ(avant.size(), static_cast<size_t>(ANombre));
    const uint32_t compteur = ATable.CompteurIdent();
    const std::string octets = EcrireDonnee(ANetXi, FormatterZYV());
    ABase.ActiverEtatBase(ebEnChargementDepuisStream);
    ATable.Vider();
    EXPECT_EQ(Lire(&ANetXi, octets), "");
    const auto apres = ArticlesParIdent(ATable);
    ASSERT_EQ(apres.size(), avant.size());
    for (const auto& [ident, article] : avant) {
      auto it = apres.find(ident);
      ASSERT_NE(it, apres.end()) << "ident " << ident;
      EXPECT_TRUE(MemesEnregistrements(article, it->second)) << "ident " << ident;
    }
    EXPECT_EQ(ATable.CompteurIdent(), compteur);
    EXPECT_EQ(EcrireDonnee(ANetXi, FormatterZYV()), octets);
    if (ANombre > 0) {
      ATable.Vider();
      EXPECT_THROW(LireDonnee(ANetXi, octets.substr(0, octets.size() - 3), FormatterZYV()), EExceptionLectureFichier);
    }
    ABase.DesactiverEtatBase(ebEnChargementDepuisStream);
  };
  const auto bloc = [](TXiEssaiBloc& ABlocs, int i) {
    TypeEssaiBloc b;
    ABlocs.InitialiserArticle(b);
    b.Nom = "bloc " + std::to_string(i);
    b.Actif = i % 2 == 0;
    b.Coefficient = 0.5 * i;
    b.Rang = i % 5 - 1;
    b.Semaines = 0xF0F0ull << (i % 9);
    return ABlocs.CreerCS(b);
  };
  for (const int nombre : {0, 1, 1200}) {
    SCOPED_TRACE(std::to_string(nombre) + " articles");
    {
      TStockageEssai f;
      for (int i = 0; i < nombre; ++i) ASSERT_NE(bloc(*f.BaseXi->FEssaiBloc, i), 0u);
      verifier(*f.NetBase, *f.BaseXi->FEssaiBloc, *f.NetXi("ESSAIBLOC"), nombre);
    }
    // The field-by-field records name blocks, which stay as they are.
    TStockageEssai f;
    auto* champs = f.BaseXi->FEssaiChamps;
    for (int i = 0; i < nombre; ++i) {
      const uint32_t numero = bloc(*f.BaseXi->FEssaiBloc, i);
      TypeEssaiChamps c;
      champs->InitialiserArticle(c);
      c.Nom = "champs " + std::to_string(i);
      c.Commentaire = std::string(static_cast<size_t>(i % 40), 'z') + "é";
      c.Genre = static_cast<TypeGenreEssaiStocke>(i % 3);
      c.Actif = i % 3 == 0;
      c.Poids = -0.25 * i;
      c.Code = "K" + std::to_string(i % 1000);
      c.NumeroEssaiBloc = i % 7 ? numero : 0;
      ASSERT_NE(champs->CreerCS(c), 0u);
    }
    verifier(*f.NetBase, *champs, *f.NetXi("ESSAICHAMPS"), nombre);
  }
}

// --- short strings read straight into their fields ----------------------------------------------------

// A stored short string read straight into a short-string field (LireDirect) leaves the field, byte for
// byte, as taking the stored text does; where it declines (a surrogate, a stored length beyond the
// capacity) the text is taken as before. The slot's bytes past the stored length are never read.
template <class TE, class M>
void ComparerLectureDirecte(const std::string& AStocke, bool AAttendu) {
  SCOPED_TRACE(Hex(AStocke) + " into a field of capacity " + std::to_string(M::Capacite));
  TStockageEssai f;
  TReserveChainesNet reserve;
  IPtr<IErreur> erreur;
  stockage::TContexteCodec contexte(*f.NetXi("ESSAIBLOC"), reserve, TypeNetCommande::C, erreur);
  std::string octets = AStocke;
  octets.resize(static_cast<size_t>(TE::Taille), '\x5A');  // the rest of the slot: never read
  const auto* net = reinterpret_cast<const uint8_t*>(octets.data());
  M direct;
  std::memset(static_cast<void*>(&direct), 0x77, sizeof(M));
  const M avant = direct;
  const bool lu = stockage::LireDirect<TE>(net, direct);
  ASSERT_EQ(lu, AAttendu);
  if (!lu) {
    EXPECT_EQ(std::memcmp(&direct, &avant, sizeof(M)), 0) << "a field it declines is left untouched";
    return;
  }
  M texte;
  std::memset(static_cast<void*>(&texte), 0x77, sizeof(M));
  stockage::Affecter(texte, TE::Lire(net, contexte));
  EXPECT_EQ(Hex(std::string(reinterpret_cast<const char*>(&direct), sizeof(M))),
            Hex(std::string(reinterpret_cast<const char*>(&texte), sizeof(M))));
}

template <class TE>
void ComparerAnsi(const std::string& AStocke, bool AAttendu) {
  ComparerLectureDirecte<TE, TChaineCourteAnsi<8>>(AStocke, AAttendu);
  ComparerLectureDirecte<TE, TChaineCourteAnsi<2>>(AStocke, AAttendu);
  ComparerLectureDirecte<TE, TChaineCourte<8>>(AStocke, AAttendu);
  ComparerLectureDirecte<TE, TChaineCourte<2>>(AStocke, AAttendu);
}

TEST(DeclarationStockage, AStoredAnsiStringReadStraightIntoItsFieldAsThroughItsText) {
  const struct {
    std::string Stocke;  // length byte, then the bytes
    bool Direct;
  } cas[] = {
      {std::string(1, '\0'), true},
      {"\x03"
       "abc",
       true},
      {"\x04"
       "Caf\xE9",
       true},
      {"\x04\x80\x81\x8D\x9F", true},  // the Windows-1252 specials and its undefined bytes
      {"\x02\x9D\xFF", true},
      {std::string("\x03"
                   "a\0b",
                   4),
       true},
      {"\x04"
       "\xC9t\xE9!",
       true},
      {"\x05"
       "abcde",
       false},  // beyond the capacity of 4 of the stored string
  };
  for (const auto& c : cas) {
    ComparerAnsi<stockage::TEncAnsi<4>>(c.Stocke, c.Direct);
    ComparerAnsi<stockage::TEncAnsiCase<5>>(c.Stocke, c.Direct);
    ComparerAnsi<stockage::TEncAnsiBornee<4>>(c.Stocke, c.Direct);
  }
}

TEST(DeclarationStockage, AStoredWideStringReadStraightIntoItsFieldAsThroughItsText) {
  const struct {
    std::u16string Unites;
    uint16_t Longueur;
    bool Direct;
  } cas[] = {
      {u"", 0, true},
      {u"abc", 3, true},
      {u"\u00E9t\u20AC", 3, true},
      {std::u16string(u"a\0b", 3), 3, true},
      {u"\uFFFD\uE000\u07FF", 3, true},
      {u"x\xD83D\xDE00", 3, false},  // a pair
      {u"\xD800", 1, false},         // a lone half
      {std::u16string{char16_t{0xDC00}, u'a'}, 2, false},
      {u"abcdefg", 7, false},  // beyond the capacity of 6
  };
  for (const auto& c : cas) {
    std::string stocke = Mot(c.Longueur);
    for (char16_t u : c.Unites) stocke += Mot(static_cast<uint16_t>(u));
    ComparerLectureDirecte<stockage::TEncLarge<6>, TChaineCourte<6>>(stocke, c.Direct);
    ComparerLectureDirecte<stockage::TEncLarge<6>, TChaineCourte<2>>(stocke, c.Direct);
    ComparerLectureDirecte<stockage::TEncLarge<6>, TChaineCourte<9>>(stocke, c.Direct);
  }
  // Into an ANSI field the text is always taken.
  ComparerLectureDirecte<stockage::TEncLarge<6>, TChaineCourteAnsi<6>>(Mot(1) + Mot('a'), false);
}

// --- a field-by-field layout ---------------------------------------------------------------------------

// Written in its stored order (not its declared one), the strings in the formatter's encoding: UTF-8
// for this product's current files, Windows-1252 for the marks product's.
TEST(DeclarationStockage, FieldByFieldInStoredOrderAndTheFormattersEncoding) {
  TStockageEssai f;
  TypeEssaiChamps c;
  f.BaseXi->FEssaiChamps->InitialiserArticle(c);
  c.Nom = "Élève";
  c.Commentaire = "";
  c.Genre = TypeGenreEssaiStocke::gesAutre;
  c.Actif = true;
  c.Poids = -1.5;
  c.Code = "K7";
  f.BaseXi->FEssaiChamps->CreerCS(c);
  const std::string code = H("02 00") + Utf8VersOctetsUtf16LE("K7") + std::string(8, '\0');
  const std::string queue = H("01") + Double(-1.5) + code + Entier(0);
  EXPECT_EQ(EcrireDonnee(*f.NetXi("ESSAICHAMPS"), Formatter<TNetFormatterEssaiZYV>()),
            Entete(1, 1) + "ArTi" + Entier(1) + Entier(2) + Compte("\xC3\x89l\xC3\xA8ve") + Compte("") + queue);
  EXPECT_EQ(EcrireDonnee(*f.NetXi("ESSAICHAMPS"), Formatter<TNetFormatterEssaiTBX>()),
            Entete(1, 1) + "ArTi" + Entier(1) + Entier(2) + Compte("\xC9l\xE8ve") + Compte("") + queue);
  // The strings of the records written went back to the reserve.
  // varies: the net base names its net tables, each of its own class
  auto* netXi = dynamic_cast<TNetEssaiChamps*>(f.NetXi("ESSAICHAMPS"));
  ASSERT_NE(netXi, nullptr);
  EXPECT_EQ(netXi->Reserve().NombreVivantes(), 0u);
}

// The formatters a record of a call meets: both products' files (UTF-8 and ANSI texts) and the calls' own.
std::vector<TFabriqueFormatter> FormattersDAppel() {
  return {Formatter<TNetFormatterEssaiZYV>(), Formatter<TNetFormatterEssaiTBX>(),
          [](TStream& AFlux) { return IPtr<IFormatter>(Creer<TBinaryFormatter>(nullptr, true, &AFlux, false)); }};
}

// A record of a call goes straight between its fields and the formatter as through its stored record, over a
// table of records: empty texts, non-ASCII and long ones (past the short-string buffer, past 64 KiB), every
// encoding of the layout (ident, enumeration, reserve strings, truth value, real, wide short string,
// reference), with a reference and without; read back over a record that holds other values everywhere.
TEST(DeclarationStockage, ARecordOfACallGoesStraightAsThroughItsStoredRecord) {
  TStockageEssai f;
  TypeEssaiBloc b;
  f.BaseXi->FEssaiBloc->InitialiserArticle(b);
  b.Nom = "Bloc";
  const uint32_t bloc = f.BaseXi->FEssaiBloc->CreerCS(b);
  TNetXi& netXi = *f.NetXi("ESSAICHAMPS");
  // varies: the net base names its net tables, each of its own class
  auto* stockage = dynamic_cast<TNetEssaiChamps*>(&netXi);
  ASSERT_NE(stockage, nullptr);
  TypeEssaiChamps autre;
  f.BaseXi->FEssaiChamps->InitialiserArticle(autre);
  autre.Ident = 99;
  autre.Nom = "un autre nom, plus long que ce que garde une petite chaîne";
  autre.Commentaire = "autre";
  autre.Genre = TypeGenreEssaiStocke::gesBloc;
  autre.Actif = true;
  autre.Poids = 9.25;
  autre.NumeroEssaiBloc = bloc;
  autre.Code = "ZZZZZZ";
  const struct {
    const char* Cas;
    uint32_t Ident;
    std::string Nom, Commentaire;
    TypeGenreEssaiStocke Genre;
    bool Actif;
    double Poids;
    const char* Code;
    uint32_t Bloc;
  } cas[] = {
      {"empty", 0, "", "", TypeGenreEssaiStocke::gesMatiere, false, 0, "", 0},
      {"non-ASCII", 7, "Élève 漢字 \xF0\x9F\x98\x80", "ça", TypeGenreEssaiStocke::gesAutre, true, -1.5, "K7é", bloc},
      {"long", 0xFFFFFFFF, std::string(5000, 'a') + "é", std::string(70000, 'z'), TypeGenreEssaiStocke::gesBloc, false,
       1e300, "ABCDEF", bloc},
      {"one character", 1, "x", "y", TypeGenreEssaiStocke::gesAutre, true, -0.0, "Q", 0},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Cas);
    TypeEssaiChamps c;
    f.BaseXi->FEssaiChamps->InitialiserArticle(c);
    c.Ident = k.Ident;
    c.Nom = k.Nom;
    c.Commentaire = k.Commentaire;
    c.Genre = k.Genre;
    c.Actif = k.Actif;
    c.Poids = k.Poids;
    c.Code = k.Code;
    c.NumeroEssaiBloc = k.Bloc;
    for (const TFabriqueFormatter& formatter : FormattersDAppel())
      EXPECT_NE(VerifierArticleParChamps(netXi, stockage->Reserve(), c, autre, formatter), "");
  }
}

// The faults of a record of a call are those of its stored record: a reference to no article, when written;
// an ident of no article, when read (the same error, the other fields read all the same).
TEST(DeclarationStockage, TheFaultsOfARecordOfACallAreThoseOfItsStoredRecord) {
  TStockageEssai f;
  TNetXi& netXi = *f.NetXi("ESSAICHAMPS");
  // varies: the net base names its net tables, each of its own class
  auto* stockage = dynamic_cast<TNetEssaiChamps*>(&netXi);
  ASSERT_NE(stockage, nullptr);
  TypeEssaiChamps c;
  f.BaseXi->FEssaiChamps->InitialiserArticle(c);
  c.Nom = "Nom";
  c.NumeroEssaiBloc = 77;
  const TTransfertArticle net = EcrireParArticleNet(netXi, &c, FormatterZYV());
  const TTransfertArticle champs = EcrireParChamps(netXi, &c, FormatterZYV());
  EXPECT_EQ(champs.Erreur.empty(), net.Erreur.empty()) << net.Erreur;
  EXPECT_EQ(stockage->Reserve().NombreVivantes(), 0u);

  c.NumeroEssaiBloc = 0;
  const std::string octets = VerifierArticleParChamps(netXi, stockage->Reserve(), c, c, FormatterZYV());
  ASSERT_GE(octets.size(), 4u);
  // The reference is the last field in stored order.
  const std::string inconnu = octets.substr(0, octets.size() - 4) + Entier(4242);
  TypeEssaiChamps parNet = c;
  TypeEssaiChamps droit = c;
  TypeEssaiChamps enPlace = c;
  const TTransfertArticle lu = LireParArticleNet(netXi, inconnu, &parNet, FormatterZYV());
  EXPECT_NE(lu.Erreur, "");
  EXPECT_EQ(LireParChamps(netXi, inconnu, &droit, FormatterZYV(), false).Erreur, lu.Erreur);
  EXPECT_EQ(LireParChamps(netXi, inconnu, &enPlace, FormatterZYV(), true).Erreur, lu.Erreur);
  EXPECT_TRUE(MemesEnregistrements(droit, parNet));
  EXPECT_TRUE(MemesEnregistrements(enPlace, parNet));
  EXPECT_EQ(stockage->Reserve().NombreVivantes(), 0u);
}

TEST(DeclarationStockage, ABadOrdinalReadFieldByFieldStopsTheRead) {
  TStockageEssai f;
  const std::string octets = Entete(1, 1) + "ArTi" + Entier(1) + Entier(7) + Compte("x") + Compte("") + H("00") +
                             Double(0) + H("00 00") + std::string(12, '\0') + Entier(0);
  try {
    LireDonnee(*f.NetXi("ESSAICHAMPS"), octets, Formatter<TNetFormatterEssaiZYV>());
    ADD_FAILURE() << "an ordinal out of range is read";
  } catch (const EExceptionLectureFichier& e) {
    EXPECT_EQ(TexteException(e), "ESSAICHAMPS : Erreur lecture article : Erreur de lecture du flux");
  }
  EXPECT_EQ(f.BaseXi->FEssaiChamps->NombreArticles(), 0u);
  // varies: the net base names its net tables, each of its own class
  auto* netXi = dynamic_cast<TNetEssaiChamps*>(f.NetXi("ESSAICHAMPS"));
  EXPECT_EQ(netXi->Reserve().NombreVivantes(), 0u);
}

// A string count larger than what remains: the record is refused, nothing is allocated for it.
TEST(DeclarationStockage, AStringLongerThanTheStreamIsRefused) {
  TStockageEssai f;
  const std::string octets = Entete(1, 1) + "ArTi" + Entier(1) + Entier(0) + Entier(0x7FFFFFF0) + "abc";
  EXPECT_THROW(LireDonnee(*f.NetXi("ESSAICHAMPS"), octets, Formatter<TNetFormatterEssaiZYV>()),
               EExceptionLectureFichier);
}

// More records than a series holds, each with strings of its own, read back in series: every record
// gets its own strings (the bytes read field by field for one are not those of another), in the
// ident order they were written.
TEST(DeclarationStockage, FieldByFieldRecordsReadInSeriesKeepTheirOwnStrings) {
  TStockageEssai f;
  auto* champs = f.BaseXi->FEssaiChamps;
  constexpr int Nombre = 1300;
  for (int i = 0; i < Nombre; ++i) {
    TypeEssaiChamps c;
    champs->InitialiserArticle(c);
    c.Nom = "nom " + std::to_string(i);
    c.Commentaire = std::string(static_cast<size_t>(i % 37), static_cast<char>('a' + i % 26));
    c.Code = std::to_string(i % 1000);
    c.Poids = i / 4.0;
    champs->CreerCS(c);
  }
  const std::string octets = EcrireDonnee(*f.NetXi("ESSAICHAMPS"), FormatterZYV());
  TStockageEssai g;
  ASSERT_EQ(Lire(g.NetXi("ESSAICHAMPS"), octets), "");
  auto* relus = g.BaseXi->FEssaiChamps;
  ASSERT_EQ(relus->NombreArticles(), static_cast<uint32_t>(Nombre));
  for (uint32_t ident = 1; ident <= Nombre; ++ident) {
    const TypeEssaiChamps& c = relus->Get(relus->IdentEnNumero(ident));
    const int i = static_cast<int>(ident) - 1;
    ASSERT_EQ(c.Nom, "nom " + std::to_string(i)) << ident;
    ASSERT_EQ(c.Commentaire, std::string(static_cast<size_t>(i % 37), static_cast<char>('a' + i % 26))) << ident;
    ASSERT_EQ(std::string(c.Code), std::to_string(i % 1000)) << ident;
    ASSERT_EQ(c.Poids, i / 4.0) << ident;
  }
}

// A table stored field by field has room made for its articles once, from the count its block gives,
// for no more than the block's bytes hold at its net record's size (a count beyond them is the file's
// fault, not room to make).
TEST(DeclarationStockage, FieldByFieldRecordsHaveTheirRoomMadeOnce) {
  TStockageEssai f;
  auto* champs = f.BaseXi->FEssaiChamps;
  constexpr uint32_t Nombre = 700;
  for (uint32_t i = 0; i < Nombre; ++i) {
    TypeEssaiChamps c;
    champs->InitialiserArticle(c);
    c.Nom = "nom " + std::to_string(i);
    champs->CreerCS(c);
  }
  const std::string octets = EcrireDonnee(*f.NetXi("ESSAICHAMPS"), FormatterZYV());
  // What the table's hooks are told of the creations to come while the bytes are read.
  const auto prevues = [](const std::string& AOctets) {
    TStockageEssai g;
    std::vector<std::string> journal;
    g.BaseXi->FEssaiChamps->AjouterHook(new nv_test_xi::THookEnregistreur(journal));
    Lire(g.NetXi("ESSAICHAMPS"), AOctets);
    std::vector<std::string> prevoir;
    for (const std::string& e : journal)
      if (e.starts_with("h:prevoir")) prevoir.push_back(e);
    return prevoir;
  };
  EXPECT_EQ(prevues(octets), std::vector<std::string>{"h:prevoir" + std::to_string(Nombre)});
  std::string gonfle = octets;
  EcrirePetitBoutiste<uint32_t>(gonfle.data() + 4, 1'000'000);
  const auto parArticle = static_cast<size_t>(f.NetXi("ESSAICHAMPS")->TailleNetArticle() + 4);
  EXPECT_EQ(prevues(gonfle), std::vector<std::string>{"h:prevoir" + std::to_string((octets.size() - 8) / parArticle)});
}

// A bad record after good ones in the same series stops the read; the records before it are in the
// table as a reading one by one leaves them.
TEST(DeclarationStockage, ABadRecordFieldByFieldAfterGoodOnesLeavesThemInTheTable) {
  TStockageEssai f;
  // Stored order: ident, genre, name, comment, active, weight, code, ident of the block.
  const auto record = [](uint32_t AIdent, const std::string& ANom, int32_t AGenre) {
    return "ArTi" + Entier(static_cast<int32_t>(AIdent)) + Entier(AGenre) + Compte(ANom) + Compte("") + H("01") +
           Double(0) + H("00 00") + std::string(12, '\0') + Entier(0);
  };
  const std::string octets =
      Entete(4, 4) + record(1, "un", 0) + record(2, "deux", 1) + record(3, "trois", 2) + record(4, "quatre", 7);
  EXPECT_EQ(Lire(f.NetXi("ESSAICHAMPS"), octets), "ESSAICHAMPS : Erreur lecture article : Erreur de lecture du flux");
  auto* champs = f.BaseXi->FEssaiChamps;
  ASSERT_EQ(champs->NombreArticles(), 3u);
  EXPECT_EQ(champs->Get(champs->IdentEnNumero(1)).Nom, "un");
  EXPECT_EQ(champs->Get(champs->IdentEnNumero(2)).Nom, "deux");
  EXPECT_EQ(champs->Get(champs->IdentEnNumero(3)).Nom, "trois");
}

// --- initial-articles managers as the kernel calls them ------------------------------------------------

class TGestionnaireEnregistreur : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireEnregistreur, TGestionnaireArticlesInitiauxDravon)
 public:
  TGestionnaireEnregistreur(TBaseXi* ABaseXi, std::vector<std::string>* AJournal, std::string ANom, bool AEchec)
      : TGestionnaireArticlesInitiauxDravon(ABaseXi), FJournal(AJournal), FNom(std::move(ANom)), FEchec(AEchec) {}
  void GererArticleVide(bool AChercherSeulement) override {
    Noter("vide:" + std::to_string(AChercherSeulement));
    if (FEchec) throw Exception("gestionnaire en échec");
  }
  void GererArticlesPreExistants(bool AChercherSeulement) override {
    Noter("preexistants:" + std::to_string(AChercherSeulement));
  }
  void GererArticlesExemples(uint32_t ANombre) override { Noter("exemples:" + std::to_string(ANombre)); }

 private:
  void Noter(const std::string& ATexte) { FJournal->push_back(FNom + ":" + ATexte); }
  std::vector<std::string>* FJournal;
  std::string FNom;
  bool FEchec;
};

TEST(DeclarationStockage, ManagersCalledInOrderAndAFailingOneIsJournalled) {
  TStockageEssai f;
  f.Matiere("Maths", "MA");
  std::vector<std::string> journal;
  f.NetMatieres()->SetGestionnaireArticlesInitiaux(
      Creer<TGestionnaireEnregistreur>(f.BaseXi, &journal, "MATIERE", true));
  f.NetXi("ESSAIBLOC")
      ->SetGestionnaireArticlesInitiaux(Creer<TGestionnaireEnregistreur>(f.BaseXi, &journal, "ESSAIBLOC", false));
  TJournauxEspionEnregistre espion;
  f.NetBase->GererArticlesInitiaux(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"MATIERE:vide:0", "ESSAIBLOC:vide:0", "ESSAIBLOC:preexistants:0",
                                               "ESSAIBLOC:exemples:0"}));
  EXPECT_EQ(espion->Textes({&TEvenementEspion::Categorie, &TEvenementEspion::Priorite, &TEvenementEspion::Description,
                            &TEvenementEspion::Detail}),
            (std::vector<std::string>{"Base|Anomalie|Articles initiaux de MATIERE non gérés|gestionnaire en échec"}));
  journal.clear();
  f.NetBase->GererArticlesInitiaux(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"MATIERE:vide:1", "ESSAIBLOC:vide:1", "ESSAIBLOC:preexistants:1"}));
}

// --- the registration --------------------------------------------------------------------------------

TEST(DeclarationStockage, InstantiatorsRegisterInListOrderAndAgainOnAVersionChange) {
  TStockageEssai f(PNV_ZYV, Version("ZYV", 14));
  EXPECT_EQ(f.NetBase->GetNbNetTables(), 3);
  EXPECT_EQ(f.NetBase->NetXiDeRang(0)->NomDonnee(), "MATIERE");
  EXPECT_EQ(f.NetBase->NetXiDeRang(1)->NomDonnee(), "ESSAIBLOC");
  EXPECT_EQ(f.NetBase->NetXiDeRang(2)->NomDonnee(), "ESSAICHAMPS");
  EXPECT_EQ(f.NetBase->NetXiDeRangInstanciation(1), f.NetXi("ESSAIBLOC"));
  EXPECT_EQ(f.NetXi("ESSAIBLOC")->ClassName(), "TNetEssaiBlocZYVAvant1500");
  f.Matiere("Maths", "MA");
  // The writing version: every table again with its current class; the articles stay.
  f.NetBase->SetVersion(VersionEcritureEssai(), false);
  EXPECT_EQ(f.NetXi("ESSAIBLOC")->ClassName(), "TNetEssaiBloc");
  EXPECT_EQ(f.NetMatieres()->ClassName(), "TNetMatiere");
  EXPECT_EQ(f.Matieres()->NombreArticles(), 1u);
  EXPECT_EQ(f.NetMatieres()->XiObj(), f.Matieres());
}

TEST(DeclarationStockage, AServiceNotRegisteredIsNamed) {
  UniqueObjet<TListeProxiesServicesInvocables> liste(Creer<TListeProxiesServicesInvocables>());
  IPtr<IServiceMatiere> service;
  AttendreErreur<EServiceInvocable>([&] { GetServiceMatiere(liste.get(), service); },
                                    "Service non recensé {EAC648A8-4D88-4286-8112-393EB9E6ED5F}");
  AttendreErreur<EServiceInvocable>([&] { GetServiceMatiere(nullptr, service); },
                                    "Service non recensé {EAC648A8-4D88-4286-8112-393EB9E6ED5F}");
  TStockageEssai f;
  GetServiceMatiere(f.BaseXi->ListeProxies(), service);
  EXPECT_EQ(service.get(), static_cast<IServiceMatiere*>(f.ServiceMatiere.get()));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
