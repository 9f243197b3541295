// Modification commands: the network and journal forms byte for byte (built by hand from the
// layouts) and their round trips, the alias names of the journal, the snapshot taken at creation,
// the lazy decoding of a command read back, the replay on a base through the datum the command names,
// the older journal forms, and the refusal of outside input that does not fit.
#include "kernel/commandes_modification.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/support/octets.h"
#include "kernel/support/bouclage_reseau.h"
#include "kernel/support/net_donnees_fixtures.h"

namespace nv::test_commandes_modification {
namespace {

using namespace ::nv::test;

const TypeArticleTest KArticle = ArticleTest(7, 42, "ABCD");

std::string Ecrire(TOrdreReseau& AOrdre, TypeClasseFormatSerialisation AFormat, bool AJournal,
                   IContexteSerialisation* AContexte = nullptr) {
  TMemoryStream flux;
  FormatterCommandes(flux, AContexte, AJournal)->SerialiserObjet(&AOrdre, AFormat);
  return Octets(flux);
}

UniqueObjet<TCommandeReseau> Lire(const std::string& AOctets, TypeClasseFormatSerialisation AFormat, bool AJournal,
                                  IContexteSerialisation* AContexte) {
  TStringStream flux(AOctets);
  return LireCommandeReseau(FormatterCommandes(flux, AContexte, AJournal).get(), AFormat,
                            TCommandeModification::ClasseStatique());
}

TypeClasseFormatSerialisation Reseau() { return TFSModeRequete::ClasseFormat(); }
TypeClasseFormatSerialisation Journal() { return TFSFichierCommandes::ClasseFormat(); }

// The parameter in the elements format: class name, value.
std::string ParametreEntier(int32_t AValeur) { return Compte("TPARAMETREINTEGER") + Entier(AValeur); }

class CommandesModification : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerClassesCommandesTest();
    TNetXiTest::Rejeux.clear();
    Serveur.reset(Creer<TNetBaseTest>());
    Client.reset(Creer<TNetBaseTest>());
    TableServeur = Serveur->Ajouter(Creer<TNetXiTest>(Serveur.get(), "MATIERES"));
    TableClient = Client->Ajouter(Creer<TNetXiTest>(Client.get(), "MATIERES"));
    ParametresServeur = Serveur->Ajouter(Creer<TNetDonneeParametresTest>(Serveur.get()));
    ParametresClient = Client->Ajouter(Creer<TNetDonneeParametresTest>(Client.get()));
  }

  UniqueObjet<TCommandeModificationArticle> CommandeArticle(TypeNetCommande AKind, uint32_t ANumero) {
    return UniqueObjet<TCommandeModificationArticle>(
        Creer<TCommandeModificationArticle>(TableServeur, AKind, ANumero, nullptr));
  }

  // A binary formatter of its own class over AFlux (the values lie in place in its memory stream), with
  // the client's data known by name.
  IPtr<IBinaryFormatter> FormatterClient(TStream& AFlux) {
    IPtr<IBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &AFlux, false));
    f->SetContexte(Client->Contexte());
    return f;
  }

  static UniqueObjet<TCommandeModificationArticle> CommandeEnPlace() {
    UniqueObjet<TCommandeModificationArticle> commande(Creer<TCommandeModificationArticle>(nullptr));
    commande->SetLectureEnPlace(true);
    return commande;
  }

  UniqueObjet<TCommandeModificationParametreBase> CommandeParametres(std::vector<TCustomParametre*> AParametres) {
    return UniqueObjet<TCommandeModificationParametreBase>(
        Creer<TCommandeModificationParametreBase>(ParametresServeur, "GRILLE", 12, AParametres, nullptr));
  }

  UniqueObjet<TNetBaseTest> Serveur, Client;
  TNetXiTest* TableServeur = nullptr;
  TNetXiTest* TableClient = nullptr;
  TNetDonneeParametresTest* ParametresServeur = nullptr;
  TNetDonneeParametresTest* ParametresClient = nullptr;
};

}  // namespace

TEST_F(CommandesModification, ArticleCommandFormsByteForByteAndRoundTrips) {
  const uint32_t numero = TableServeur->Ajouter(KArticle);
  struct Cas {
    const char* Nom;
    TypeClasseFormatSerialisation Format;
    bool Journal;
    std::string Attendu;
  };
  const std::vector<Cas> cas = {
      {"network", Reseau(), false, RequeteArticle("MATIERES", 1, 7, OctetsArticle(KArticle))},
      {"journal", Journal(), true, JournalArticle("MATIERES", 1, 7, OctetsArticle(KArticle))},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    auto commande = CommandeArticle(TypeNetCommande::M, numero);
    const std::string octets = Ecrire(*commande, c.Format, c.Journal);
    EXPECT_EQ(octets, c.Attendu);
    // Read back on the client: bound to the client's table, undecoded until asked, the same bytes.
    UniqueObjet<TCommandeReseau> lu = Lire(octets, c.Format, c.Journal, Client->Contexte());
    // varies: read back from bytes, the object is of the class they name
    auto* relue = dynamic_cast<TCommandeModificationArticle*>(lu.get());
    ASSERT_NE(relue, nullptr);
    EXPECT_EQ(relue->NetDonnee(), TableClient);
    EXPECT_EQ(relue->Commande(), 1);
    EXPECT_TRUE(relue->DecodageEnAttente());
    EXPECT_EQ(relue->Ident(), 7u);
    EXPECT_FALSE(relue->DecodageEnAttente());
    EXPECT_EQ(std::string(relue->Buffer().begin(), relue->Buffer().end()), OctetsArticle(KArticle));
    EXPECT_EQ(Ecrire(*relue, c.Format, c.Journal), c.Attendu);
  }
}

TEST_F(CommandesModification, ParameterCommandFormsByteForByteAndRoundTrips) {
  auto* valeur = TParametreInteger::Create(-3);
  valeur->SetNom("Valeur");
  auto* actif = TParametreBooleen::Create(true);
  actif->SetNom("Actif");
  const std::string champs = Compte("PARAMBASE") + Compte("GRILLE") + Entier(12) + Entier(2) + Compte("Actif") +
                             Compte("TPARAMETREBOOLEEN") + H("01") + Compte("Valeur") + ParametreEntier(-3);
  const std::string vide = Compte("PARAMBASE") + Compte("GRILLE") + Entier(12) + Entier(0);
  struct Cas {
    const char* Nom;
    std::vector<TCustomParametre*> Parametres;
    TypeClasseFormatSerialisation Format;
    bool Journal;
    std::string Attendu;
  };
  const std::vector<Cas> cas = {
      {"network", {valeur, actif}, Reseau(), false, Compte("TCOMMANDEMODIFICATIONPARAMETREBASE") + H("00") + champs},
      {"journal", {}, Journal(), true, Compte("MP") + champs},
      {"journal, no parameter", {}, Journal(), true, Compte("MP") + vide},
  };
  auto commande = CommandeParametres({valeur, actif});
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    auto sansParametre = CommandeParametres({});
    TOrdreReseau& ecrite = c.Attendu.find(Compte("Actif")) == std::string::npos ? *sansParametre : *commande;
    EXPECT_EQ(Ecrire(ecrite, c.Format, c.Journal), c.Attendu);
    UniqueObjet<TCommandeReseau> lu = Lire(c.Attendu, c.Format, c.Journal, Client->Contexte());
    // varies: read back from bytes, the object is of the class they name
    auto* relue = dynamic_cast<TCommandeModificationParametreBase*>(lu.get());
    ASSERT_NE(relue, nullptr);
    EXPECT_EQ(relue->NetDonnee(), ParametresClient);
    EXPECT_EQ(relue->NomParametres(), "GRILLE");
    EXPECT_EQ(relue->IdentifiantMethode(), 12);
    ASSERT_NE(relue->Parametres(), nullptr);
    EXPECT_EQ(Ecrire(*relue, c.Format, c.Journal), c.Attendu);
    if (&ecrite == sansParametre.get()) {
      EXPECT_EQ(relue->Parametres()->NombreCles(), 0);
    } else {
      EXPECT_EQ(relue->Parametres()->GetInteger("Valeur"), -3);
      EXPECT_TRUE(relue->Parametres()->GetBoolean("Actif"));
    }
  }
}

TEST_F(CommandesModification, TheJournalNamesTheClassesByTheirAliases) {
  struct Cas {
    const TClasse& Classe;
    const char* Alias;
  };
  for (const Cas& c : {Cas{TCommandeModificationArticle::ClasseStatique(), "MA"},
                       Cas{TCommandeModificationParametreBase::ClasseStatique(), "MP"}}) {
    SCOPED_TRACE(c.Alias);
    IPtr<IMetaInfoClasse> classe = TSingletonMetaInfo::GetMetaInfoClasse(c.Classe);
    IPtr<IMetaInfo> alias = TSingletonMetaInfo::GetMetaInfoParNom(c.Alias);
    ASSERT_TRUE(alias);
    EXPECT_EQ(MetaInfoPourJournal(classe.get()).get(), alias.get());
    EXPECT_EQ(MetaInfoDepuisJournal(alias.get()).get(), static_cast<IMetaInfo*>(classe.get()));
    // Declaring again adds no second link.
    DeclarerCommandesModification();
    EXPECT_EQ(MetaInfoPourJournal(classe.get()).get(), TSingletonMetaInfo::GetMetaInfoParNom(c.Alias).get());
  }
  EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(TSingletonMetaInfo::GetMetaInfoParNom("MA")),
            Guid("{51FE3DCF-49BA-482C-843B-55AB0950D83A}"));
  EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(TSingletonMetaInfo::GetMetaInfoParNom("MP")),
            Guid("{D3580BD0-AD6B-4EFC-9406-D80C72135C16}"));
  // Other classes keep their own names.
  IPtr<IMetaInfoClasse> autre = TSingletonMetaInfo::GetMetaInfoClasse(TNotificationsReseau::ClasseStatique());
  EXPECT_EQ(MetaInfoPourJournal(autre.get()).get(), static_cast<IMetaInfo*>(autre.get()));
}

TEST_F(CommandesModification, AliasesResolveAgainAfterTheRegistryWasFinalised) {
  const uint32_t numero = TableServeur->Ajouter(KArticle);
  const std::string octets = JournalArticle("MATIERES", 0, 7, OctetsArticle(KArticle));
  TSingletonMetaInfo::Finaliser();
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom("MA"));
  DeclarerClassesCommandesTest();
  EXPECT_EQ(Ecrire(*CommandeArticle(TypeNetCommande::C, numero), Journal(), true), octets);
  UniqueObjet<TCommandeReseau> lu = Lire(octets, Journal(), true, Client->Contexte());
  // varies: read back from bytes, the object is of the class they name
  EXPECT_TRUE(dynamic_cast<TCommandeModificationArticle*>(lu.get()));
}

TEST_F(CommandesModification, ADeletionCarriesTheContentAsItWasBeforeTheDeletion) {
  const uint32_t numero = TableServeur->Ajouter(KArticle);
  auto commande = CommandeArticle(TypeNetCommande::S, numero);
  TableServeur->Articles.erase(numero);
  EXPECT_EQ(Ecrire(*commande, Journal(), true), JournalArticle("MATIERES", 2, 7, OctetsArticle(KArticle)));
  // A missing article gives ident 0 and a zero record.
  auto absent = CommandeArticle(TypeNetCommande::M, 99);
  EXPECT_EQ(Ecrire(*absent, Journal(), true), JournalArticle("MATIERES", 1, 0, std::string(12, '\0')));
}

TEST_F(CommandesModification, ATablesOwnCommandIsNeverTemporaryAndWritesTheSameBytes) {
  const uint32_t numero = TableServeur->Ajouter(KArticle);
  for (const auto& [nature, article] : {std::pair{TypeNetCommande::M, numero}, std::pair{TypeNetCommande::S, numero},
                                        std::pair{TypeNetCommande::M, 99u}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(nature)) + " " + std::to_string(article));
    auto ordinaire = CommandeArticle(nature, article);
    UniqueObjet<TCommandeModificationArticle> possedee(
        Creer<TCommandeModificationArticle>(TableServeur, nature, article, TCommandeModificationArticle::TPossedee{}));
    EXPECT_TRUE(ordinaire->EstTemporaire());
    EXPECT_FALSE(possedee->EstTemporaire());
    // Its snapshot names the table without a copy of the name, and holds what the ordinary one holds.
    EXPECT_EQ(possedee->Article().NomDonnee(), "MATIERES");
    EXPECT_EQ(possedee->Ident(), ordinaire->Ident());
    EXPECT_EQ(possedee->Buffer(), ordinaire->Buffer());
    EXPECT_EQ(Ecrire(*possedee, Journal(), true), Ecrire(*ordinaire, Journal(), true));
    EXPECT_EQ(Ecrire(*possedee, Reseau(), false), Ecrire(*ordinaire, Reseau(), false));
  }
}

TEST_F(CommandesModification, CommandsReplayOnABaseThroughTheDatumTheyName) {
  const uint32_t numero = TableServeur->Ajouter(KArticle);
  auto replay = [&](TOrdreReseau& AOrdre) {
    UniqueObjet<TCommandeReseau> lu = Lire(Ecrire(AOrdre, Journal(), true), Journal(), true, Client->Contexte());
    IPtr<IResultat> resultat = lu->Executer(TComportementLocal::ClasseComportement());
    EXPECT_FALSE(resultat);
  };
  replay(*CommandeArticle(TypeNetCommande::C, numero));
  ASSERT_EQ(TableClient->Articles.size(), 1u);
  EXPECT_EQ(OctetsArticle(TableClient->Articles.begin()->second), OctetsArticle(KArticle));

  TableServeur->Articles[numero].Valeur = 43;
  replay(*CommandeArticle(TypeNetCommande::M, numero));
  EXPECT_EQ(TableClient->Articles.begin()->second.Valeur, 43);

  replay(*CommandeArticle(TypeNetCommande::S, numero));
  EXPECT_TRUE(TableClient->Articles.empty());
  EXPECT_EQ(TNetXiTest::Rejeux, (std::vector<std::string>{"MATIERES:0:7", "MATIERES:1:7", "MATIERES:2:7"}));
  // The server's table was never touched by the replays.
  EXPECT_EQ(TableServeur->Articles.size(), 1u);

  auto* valeur = TParametreInteger::Create(5);
  valeur->SetNom("Valeur");
  replay(*CommandeParametres({valeur}));
  EXPECT_EQ(ParametresClient->DernierBloc, "GRILLE");
  EXPECT_EQ(ParametresClient->DernierIdentifiant, 12);
  EXPECT_EQ(ParametresClient->DerniereValeur, 5);
  EXPECT_EQ(ParametresServeur->DernierBloc, "");
}

TEST_F(CommandesModification, TheDatumsErrorIsTheResultOfTheReplay) {
  // The client's table refuses an article without ident: its error comes back as the result.
  UniqueObjet<TCommandeReseau> lu =
      Lire(JournalArticle("MATIERES", 0, 0, OctetsArticle(KArticle)), Journal(), true, Client->Contexte());
  IPtr<IResultat> resultat = lu->Executer(TComportementLocal::ClasseComportement());
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->GetEstUneErreur());
  EXPECT_EQ(resultat->GetMessage(), "Ident = 0");
  EXPECT_TRUE(TableClient->Articles.empty());
}

// Reading in place (the replay of a journal): one command object reads block after block from one
// formatter, each naming its datum; whatever the order of the data, each block is bound to the datum it
// names, decoded into the same snapshot, and replays there with the block's own ident and record.
TEST_F(CommandesModification, ReadingInPlaceBindsEachBlockToTheDatumItNamesWhateverTheOrder) {
  const std::vector<std::string> noms = {"TABLE_A", "TABLE_B", "TABLE_C"};  // one length: told apart by bytes
  for (const std::string& nom : noms) Client->Ajouter(Creer<TNetXiTest>(Client.get(), nom));
  const std::vector<std::pair<size_t, uint32_t>> suite = {{0, 1}, {0, 2}, {1, 3}, {2, 4},  {0, 5}, {2, 6},
                                                          {1, 7}, {1, 8}, {2, 9}, {0, 10}, {1, 11}};
  std::string octets;
  for (const auto& [table, ident] : suite)
    octets += ChampsArticle(false, noms[table], 0, ident, OctetsArticle(ArticleTest(ident, 0, "ABCD")));
  TStringStream flux(octets);
  IPtr<IBinaryFormatter> f = FormatterClient(flux);
  UniqueObjet<TCommandeModificationArticle> commande = CommandeEnPlace();
  std::vector<std::string> attendu;
  for (const auto& [table, ident] : suite) {
    SCOPED_TRACE(ident);
    commande->DeserialiserFichierCommandes(f.get(), Journal());
    ASSERT_NE(commande->NetDonnee(), nullptr);
    EXPECT_EQ(commande->NetDonnee()->NomDonnee(), noms[table]);
    IPtr<IResultat> resultat = commande->Executer(TComportementLocal::ClasseComportement());
    EXPECT_FALSE(resultat);
    attendu.push_back(noms[table] + ":0:" + std::to_string(ident));
  }
  EXPECT_EQ(flux.Position(), flux.Size());
  EXPECT_EQ(TNetXiTest::Rejeux, attendu);
}

// The names a command reading in place tells apart: of one length differing in their last byte, sharing
// their first eight bytes and differing after them, one the start of another, and short ones.
TEST_F(CommandesModification, ReadingInPlaceTellsApartNamesThatShareTheirFirstBytes) {
  const std::vector<std::vector<std::string>> jeux = {
      {"TABLE_LONGUE_1", "TABLE_LONGUE_2", "TABLE_LONGUE_12"},
      {"TABLES_A", "TABLES_AB", "TABLES_"},
      {"T", "TA", "A"},
  };
  for (const std::vector<std::string>& noms : jeux) {
    SCOPED_TRACE(noms[0]);
    UniqueObjet<TNetBaseTest> base(Creer<TNetBaseTest>());
    for (const std::string& nom : noms) base->Ajouter(Creer<TNetXiTest>(base.get(), nom));
    const std::vector<size_t> suite = {0, 1, 2, 2, 1, 0, 0, 2, 1, 1};
    std::string octets;
    for (size_t k = 0; k < suite.size(); ++k) {
      const auto ident = static_cast<uint32_t>(k + 1);
      octets += ChampsArticle(false, noms[suite[k]], 0, ident, OctetsArticle(ArticleTest(ident, 0, "ABCD")));
    }
    TStringStream flux(octets);
    IPtr<IBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
    f->SetContexte(base->Contexte());
    UniqueObjet<TCommandeModificationArticle> commande(Creer<TCommandeModificationArticle>(nullptr));
    commande->SetLectureEnPlace(true);
    for (size_t k = 0; k < suite.size(); ++k) {
      SCOPED_TRACE(k);
      commande->DeserialiserFichierCommandes(f.get(), Journal());
      ASSERT_NE(commande->NetDonnee(), nullptr);
      EXPECT_EQ(commande->NetDonnee()->NomDonnee(), noms[suite[k]]);
      EXPECT_EQ(commande->Ident(), k + 1);
    }
    EXPECT_EQ(flux.Position(), flux.Size());
  }
}

// One command reading in place decodes block after block, good and bad ones in turn: each snapshot and
// each error is the one a command reading that block anew gives, and a bad block leaves nothing behind.
TEST_F(CommandesModification, ReadingInPlaceDecodesEachSnapshotAsACommandReadAnew) {
  const std::string article = OctetsArticle(KArticle);
  const std::string autre = OctetsArticle(ArticleTest(9, 3, "WXYZ"));
  const auto entete = [](uint32_t AIdent, int32_t ATaille) {
    return Entier(static_cast<int32_t>(AIdent)) + Entier(ATaille);
  };
  const int32_t taille = static_cast<int32_t>(article.size());
  struct Cas {
    const char* Nom;
    std::string Bloc;  // the snapshot's bytes, behind their count
  };
  const std::vector<Cas> cas = {
      {"a record of the table's size", entete(7, taille) + article},
      {"bytes after the record", entete(9, taille) + autre + "tail"},
      {"a size other than the table's", entete(8, taille - 1) + article.substr(1)},
      {"a size the block does not hold", entete(8, taille) + article.substr(2)},
      {"a header cut short", entete(8, taille).substr(0, 6)},
      {"the next good one", entete(9, taille) + autre},
      {"an empty block", std::string()},
      {"a negative size", entete(8, -1) + article},
  };
  std::string octets;
  for (const Cas& c : cas) octets += Compte("MATIERES") + Entier(1) + Compte(c.Bloc);
  TStringStream flux(octets);
  IPtr<IBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
  f->SetContexte(Client->Contexte());
  UniqueObjet<TCommandeModificationArticle> enPlace(Creer<TCommandeModificationArticle>(nullptr));
  enPlace->SetLectureEnPlace(true);
  // What a command tells of its snapshot: ident and record, or the error's class and message.
  const auto decode = [](TCommandeModificationArticle& ACommande) {
    try {
      const uint32_t ident = ACommande.Ident();
      return std::to_string(ident) + ":" + Hex(std::string(ACommande.Buffer().begin(), ACommande.Buffer().end()));
    } catch (const Exception& e) {
      return std::string(e.NomClasse()) + ":" + e.Message();
    }
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    enPlace->DeserialiserFichierCommandes(f.get(), Journal());
    const std::string champs = Compte("MATIERES") + Entier(1) + Compte(c.Bloc);
    TStringStream seul(champs);
    IPtr<IBinaryFormatter> g(Creer<TBinaryFormatter>(nullptr, true, &seul, false));
    g->SetContexte(Client->Contexte());
    UniqueObjet<TCommandeModificationArticle> anew(Creer<TCommandeModificationArticle>(nullptr));
    anew->DeserialiserFichierCommandes(g.get(), Journal());
    EXPECT_EQ(decode(*enPlace), decode(*anew));
  }
  EXPECT_EQ(flux.Position(), flux.Size());
}

// The replay's one-step reading of an article block: the common case reads exactly the block and
// leaves the command as the general reading followed by the decoding would; anything else reads
// nothing and changes nothing, for the general reading to take the bytes.
TEST_F(CommandesModification, TheOneStepReadingTakesOnlyTheCommonCaseAndAgreesWithTheGeneralReading) {
  Client->Ajouter(Creer<TNetXiTest>(Client.get(), "AUTRE"));
  const std::string article = OctetsArticle(KArticle);
  const std::string autre = OctetsArticle(ArticleTest(9, 3, "WXYZ"));
  const auto taille = static_cast<int32_t>(article.size());
  const auto bloc = [](uint32_t AIdent, int32_t ATaille, const std::string& ARecord) {
    return Entier(static_cast<int32_t>(AIdent)) + Entier(ATaille) + ARecord;
  };
  struct Cas {
    const char* Nom;
    std::string Champs;  // the fields after the class name
    bool EnUneFois;
  };
  const std::vector<Cas> cas = {
      {"a table met before", Compte("MATIERES") + Entier(1) + Compte(bloc(7, taille, article)), true},
      {"a creation", Compte("MATIERES") + Entier(0) + Compte(bloc(9, taille, autre)), true},
      {"a deletion", Compte("MATIERES") + Entier(2) + Compte(bloc(7, taille, article)), true},
      {"bytes after the record", Compte("MATIERES") + Entier(1) + Compte(bloc(9, taille, autre + "tail")), true},
      {"a table not met yet", Compte("AUTRE") + Entier(1) + Compte(bloc(9, taille, autre)), false},
      {"a name no datum has", Compte("INCONNUE") + Entier(1) + Compte(bloc(9, taille, autre)), false},
      {"a kind above the deletion", Compte("MATIERES") + Entier(3) + Compte(bloc(7, taille, article)), false},
      {"a negative kind", Compte("MATIERES") + Entier(-1) + Compte(bloc(7, taille, article)), false},
      {"a size other than the table's", Compte("MATIERES") + Entier(1) + Compte(bloc(8, taille - 1, article.substr(1))),
       false},
      {"a record cut short", Compte("MATIERES") + Entier(1) + Compte(bloc(8, taille, article.substr(2))), false},
      {"an empty block", Compte("MATIERES") + Entier(1) + Compte(""), false},
      {"bytes after the block", Compte("MATIERES") + Entier(1) + Compte(bloc(7, taille, article)) + "x", false},
      {"a block longer than the bytes", Compte("MATIERES") + Entier(1) + Entier(100) + bloc(7, taille, article), false},
      {"a negative name length", Entier(-1) + Entier(1) + Compte(bloc(7, taille, article)), false},
      {"fewer bytes than the fixed fields", Compte("") + Entier(1), false},
  };
  // What a command holds after a reading: its datum, kind, ident and record.
  const auto etat = [](TCommandeModificationArticle& ACommande) {
    const std::string donnee = ACommande.NetDonnee() ? ACommande.NetDonnee()->NomDonnee() : std::string("-");
    return donnee + ":" + std::to_string(ACommande.Commande()) + ":" + std::to_string(ACommande.Ident()) + ":" +
           Hex(std::string(ACommande.Buffer().begin(), ACommande.Buffer().end()));
  };
  // The command reads one block the general way first: its datum is then met through the formatter.
  const std::string premier = Compte("MATIERES") + Entier(1) + Compte(bloc(5, taille, autre));
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TStringStream flux(premier + c.Champs);
    IPtr<IBinaryFormatter> f = FormatterClient(flux);
    UniqueObjet<TCommandeModificationArticle> enPlace = CommandeEnPlace();
    enPlace->DeserialiserFichierCommandes(f.get(), Journal());
    const std::string avant = etat(*enPlace);
    const int64_t position = flux.Position();
    const bool lu = enPlace->LireJournalEnPlace(f.get(), static_cast<int64_t>(c.Champs.size()));
    ASSERT_EQ(lu, c.EnUneFois);
    if (!lu) {
      EXPECT_EQ(flux.Position(), position);
      EXPECT_EQ(etat(*enPlace), avant);
      continue;
    }
    EXPECT_EQ(flux.Position(), flux.Size());
    EXPECT_FALSE(enPlace->DecodageEnAttente());
    TStringStream seul(c.Champs);
    IPtr<IBinaryFormatter> g = FormatterClient(seul);
    UniqueObjet<TCommandeModificationArticle> anew(Creer<TCommandeModificationArticle>(nullptr));
    anew->DeserialiserFichierCommandes(g.get(), Journal());
    EXPECT_EQ(etat(*enPlace), etat(*anew));
  }
}

// The one-step reading replays a journal of article commands as the general reading does: the same
// replays in the same order, the blocks it cannot take read the general way in between.
TEST_F(CommandesModification, TheOneStepReadingReplaysBlockAfterBlockThroughTheDatumTheyName) {
  const std::vector<std::string> noms = {"TABLE_A", "TABLE_B"};
  for (const std::string& nom : noms) Client->Ajouter(Creer<TNetXiTest>(Client.get(), nom));
  // (table, kind, ident, with bytes after the record)
  const std::vector<std::tuple<size_t, int32_t, uint32_t, bool>> suite = {
      {0, 0, 1, false}, {0, 1, 1, false}, {1, 0, 2, false}, {1, 1, 2, true}, {0, 2, 1, false}, {1, 1, 2, false}};
  std::vector<std::string> champs;
  for (const auto& [table, nature, ident, queue] : suite) {
    const std::string record = OctetsArticle(ArticleTest(ident, nature, "ABCD")) + (queue ? "tail" : "");
    champs.push_back(Compte(noms[table]) + Entier(nature) +
                     Compte(Entier(static_cast<int32_t>(ident)) +
                            Entier(static_cast<int32_t>(OctetsArticle(KArticle).size())) + record));
  }
  std::string octets;
  for (const std::string& c : champs) octets += c;
  TStringStream flux(octets);
  IPtr<IBinaryFormatter> f = FormatterClient(flux);
  UniqueObjet<TCommandeModificationArticle> commande = CommandeEnPlace();
  std::vector<std::string> attendu;
  size_t enUneFois = 0;
  for (size_t k = 0; k < suite.size(); ++k) {
    SCOPED_TRACE(k);
    const auto& [table, nature, ident, queue] = suite[k];
    if (commande->LireJournalEnPlace(f.get(), static_cast<int64_t>(champs[k].size())))
      ++enUneFois;
    else
      commande->DeserialiserFichierCommandes(f.get(), Journal());
    IPtr<IResultat> resultat = commande->Executer(TComportementLocal::ClasseComportement());
    EXPECT_FALSE(resultat);
    attendu.push_back(noms[table] + ":" + std::to_string(nature) + ":" + std::to_string(ident));
  }
  EXPECT_EQ(flux.Position(), flux.Size());
  EXPECT_EQ(TNetXiTest::Rejeux, attendu);
  // The first block of each table is read the general way; every later one in one step.
  EXPECT_EQ(enUneFois, suite.size() - noms.size());
}

TEST_F(CommandesModification, ACommandReadAndNeverReplayedNeverDecodesItsBlock) {
  // A block whose record size does not fit the table: decoding it would raise.
  const std::string octets = Compte("MA") + Compte("MATIERES") + Entier(0) + BlocArticle(false, 1, "xyz");
  UniqueObjet<TCommandeReseau> lu = Lire(octets, Journal(), true, Client->Contexte());
  // varies: read back from bytes, the object is of the class they name
  auto* commande = dynamic_cast<TCommandeModificationArticle*>(lu.get());
  ASSERT_NE(commande, nullptr);
  EXPECT_TRUE(commande->DecodageEnAttente());
  lu.reset();  // freed undecoded: nothing raised
  UniqueObjet<TCommandeReseau> relu = Lire(octets, Journal(), true, Client->Contexte());
  EXPECT_THROW(static_cast<TCommandeModificationArticle*>(relu.get())->Ident(), EExceptionLectureFichier);
}

TEST_F(CommandesModification, TheOlderJournalFormsAreReadOnly) {
  const std::string champs = Compte("MATIERES") + Entier(1) + Entier(7) + Entier(12) + OctetsArticle(KArticle);
  struct Cas {
    const char* Nom;
    TypeClasseFormatSerialisation Format;
    std::string Tete;
  };
  const std::vector<Cas> cas = {
      {"with format", TFSFichierCommandesPlusFormat::ClasseFormat(), Compte("ancien") + H("01")},
      {"before the block", TFSFichierCommandesAvantArticleNetXiSerialise::ClasseFormat(), H("00")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const std::string octets = Compte("MA") + c.Tete + champs;
    TStringStream flux(octets);
    IPtr<IBinaryFormatter> f = FormatterCommandes(flux, Client->Contexte(), true);
    UniqueObjet<TCommandeReseau> lu = LireCommandeReseau(f.get(), c.Format);
    // varies: read back from bytes, the object is of the class they name
    auto* commande = dynamic_cast<TCommandeModificationArticle*>(lu.get());
    ASSERT_NE(commande, nullptr);
    EXPECT_EQ(flux.Position(), flux.Size());
    EXPECT_FALSE(commande->DecodageEnAttente());  // decoded in place
    EXPECT_EQ(commande->Ident(), 7u);
    EXPECT_EQ(std::string(commande->Buffer().begin(), commande->Buffer().end()), OctetsArticle(KArticle));
    // Writing in an older form is refused.
    AttendreErreur<EFormatterError>([&] { Ecrire(*commande, c.Format, true); },
                                    "L'écriture dans un ancien format n'est pas supportée");
  }
}

TEST_F(CommandesModification, OutsideInputThatDoesNotFitIsRefused) {
  const std::string article = OctetsArticle(KArticle);
  struct Cas {
    const char* Nom;
    std::string Octets;
  };
  const std::vector<Cas> cas = {
      {"unknown datum", JournalArticle("INCONNUE", 0, 7, article)},
      {"article command naming a parameter datum", JournalArticle("PARAMBASE", 0, 7, article)},
      {"kind out of range", Compte("MA") + Compte("MATIERES") + Entier(3) + BlocArticle(false, 7, article)},
      {"block longer than the stream", Compte("MA") + Compte("MATIERES") + Entier(0) + Entier(1000) + "x"},
      {"negative parameter count", Compte("MP") + Compte("PARAMBASE") + Compte("G") + Entier(1) + Entier(-1)},
      {"huge parameter count", Compte("MP") + Compte("PARAMBASE") + Compte("G") + Entier(1) + Entier(1 << 30)},
      {"parameter that is not a parameter", Compte("MP") + Compte("PARAMBASE") + Compte("G") + Entier(1) + Entier(1) +
                                                Compte("x") + Compte("TSENTINELLE") + H("00")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_THROW(Lire(c.Octets, Journal(), true, Client->Contexte()), Exception);
    // Every truncation fails too.
    for (size_t n = 0; n < c.Octets.size(); n += 3)
      EXPECT_THROW(Lire(c.Octets.substr(0, n), Journal(), true, Client->Contexte()), Exception);
  }
  // Without a context no datum can be found.
  AttendreErreur<EFormatterError>([&] { Lire(JournalArticle("MATIERES", 0, 7, article), Journal(), true, nullptr); },
                                  "Pas de contexte de sérialisation pour retrouver la donnée MATIERES");
  // A command of a table can only name a table.
  EXPECT_THROW(Creer<TCommandeModificationArticle>(ParametresServeur, TypeNetCommande::C, 1u, nullptr), EInvalidCast);
}

TEST_F(CommandesModification, EveryCorruptedByteEitherReadsOrFailsCleanly) {
  const uint32_t numero = TableServeur->Ajouter(KArticle);
  auto* valeur = TParametreInteger::Create(5);
  valeur->SetNom("Valeur");
  struct Cas {
    const char* Nom;
    std::string Octets;
    TypeClasseFormatSerialisation Format;
    bool Journal;
  };
  const std::vector<Cas> cas = {
      {"article, network", Ecrire(*CommandeArticle(TypeNetCommande::C, numero), Reseau(), false), Reseau(), false},
      {"article, journal", Ecrire(*CommandeArticle(TypeNetCommande::C, numero), Journal(), true), Journal(), true},
      {"parameters, network", Ecrire(*CommandeParametres({valeur}), Reseau(), false), Reseau(), false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    for (size_t i = 0; i < c.Octets.size(); ++i) {
      for (const char octet : {'\x00', '\x7F', '\x80', '\xFF'}) {
        std::string corrompu = c.Octets;
        corrompu[i] = octet;
        try {
          UniqueObjet<TCommandeReseau> lu = Lire(corrompu, c.Format, c.Journal, Client->Contexte());
          // varies: read back from bytes, the object is of the class they name
          if (auto* article = dynamic_cast<TCommandeModificationArticle*>(lu.get())) article->Ident();
        } catch (const Exception&) {
        }
      }
    }
  }
}

TEST_F(CommandesModification, ASnapshotWhoseTableIsGoneReadsNoRecordBytes) {
  const uint32_t numero = TableServeur->Ajouter(KArticle);
  UniqueObjet<TArticleNetXiSerialise> article(Creer<TArticleNetXiSerialise>(TableServeur, numero));
  EXPECT_EQ(article->Ident(), 7u);
  // Read into a snapshot of a table the base has dropped: ident and size, a zero record.
  UniqueObjet<TArticleNetXiSerialise> vide(TArticleNetXiSerialise::CreerVide(TableClient));
  Client->Retirer("MATIERES");
  TStringStream flux(Entier(7) + Entier(12) + OctetsArticle(KArticle));
  TFSFichierCommandes::ClasseFormat()->DeserialiserObjet(vide.get(), FormatterCommandes(flux, nullptr, true).get());
  EXPECT_EQ(vide->Ident(), 7u);
  EXPECT_EQ(vide->NetArticle(), TByteDynArray(12, 0));
  EXPECT_EQ(flux.Position(), 8);
  // Finalisation happens only while the table exists.
  const int avant = TableServeur->Finalisations;
  article.reset();
  EXPECT_EQ(TableServeur->Finalisations, avant + 1);
}

TEST_F(CommandesModification, ASnapshotFromARecordInHand) {
  const TypeArticleTest enMain = ArticleTest(9, -1, "WXYZ");
  UniqueObjet<TArticleNetXiSerialise> article(TArticleNetXiSerialise::CreerEtSerialiserContenu(TableServeur, &enMain));
  EXPECT_EQ(article->Ident(), 9u);
  EXPECT_EQ(std::string(article->NetArticle().begin(), article->NetArticle().end()), OctetsArticle(enMain));
}

}  // namespace nv::test_commandes_modification
