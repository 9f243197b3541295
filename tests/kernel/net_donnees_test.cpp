// Net data and net tables: the stored form of a table of a single-file base (byte-exact), reading
// with its markers, empty slots, dropped articles and ident counter, the error collection of a datum,
// changes through the net table making commands in a transaction, replay of commands, initial
// articles and partial sending.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/exceptions_serialisables.h"
#include "core/flux.h"
#include "core/support/aller_retour.h"
#include "core/support/flux_essai.h"
#include "core/support/journaux_espion.h"
#include "kernel/commandes_modification.h"
#include "kernel/support/base_reseau_fixtures.h"

namespace NV_FICHIER {

using namespace nv;
using namespace nv_test_reseau;
using nv::test::Entier;
using nv::test::H;

std::string Entete(uint32_t ACompteur, int32_t ANombre) {
  return Entier(static_cast<int32_t>(ACompteur)) + Entier(ANombre);
}
std::string Ecrit(const std::string& ARecord) { return MarqueurEcrit() + ARecord; }

// Every message of a result and of its descendants, depth first.
void Messages(IResultat* AResultat, std::vector<std::string>& AMessages) {
  if (!AResultat) return;
  AMessages.push_back(AResultat->GetMessage());
  for (const IPtr<IResultat>& fils : AResultat->Fils()) Messages(fils.get(), AMessages);
}
std::vector<std::string> Messages(IResultat* AResultat) {
  std::vector<std::string> m;
  Messages(AResultat, m);
  return m;
}
bool Contient(const std::vector<std::string>& AMessages, const std::string& AMessage) {
  return std::find(AMessages.begin(), AMessages.end(), AMessage) != AMessages.end();
}

std::string Ecrire(TCustomNetDonnee* ADonnee, TStringStream& AFlux) {
  ADonnee->SerialiserTout(test::FormatterSur(AFlux, false, false).get(), nullptr);
  return AFlux.DataString();
}
std::string Ecrire(TCustomNetDonnee* ADonnee) {
  TStringStream flux;
  return Ecrire(ADonnee, flux);
}
void Lire(TCustomNetDonnee* ADonnee, const std::string& AOctets) {
  TStringStream flux(AOctets);
  ADonnee->DeserialiserTout(test::FormatterSur(flux, false, false).get(), nullptr);
}

std::vector<uint32_t> Idents(TXiClientServeur_* ATable) {
  ListeCardinal liste;
  ATable->ListeArticlesParIdent(liste);
  std::vector<uint32_t> idents;
  for (uint32_t numero : liste) idents.push_back(ATable->NumeroEnIdent(numero));
  return idents;
}

// --- Writing ------------------------------------------------------------------------------------------

TEST(NetDonneesEcriture, TableMonoFichierEnteteEtMarqueursOctetsExacts) {
  TBaseReseauFixture f;
  // Created out of ident order: the block is in increasing ident order.
  for (const TypeSalleTest& s : {Salle(5, 50, 2), Salle(1, 30, 0), Salle(2, -7, 1)}) f.Salles()->CreerArticle(s);
  f.Salles()->SetCompteurIdent(6);
  const std::string attendu = Entete(6, 3) + H("41725469") + NetSalle(1, 30, 0) + H("41725469") + NetSalle(2, -7, 1) +
                              H("41725469") + NetSalle(5, 50, 2);
  EXPECT_EQ(Ecrire(f.NetSalles()), attendu);
}

TEST(NetDonneesEcriture, ConversionEchoueeEcritAnEcSeulEtLaLectureChargeLesAutres) {
  TBaseReseauFixture f;
  for (const TypeMatiereTest& m : {Matiere(1, "MATHS", 2, 3), Matiere(2, "TROPLONGUE"), Matiere(3, "EPS")})
    f.Matieres()->CreerArticle(m);
  f.Matieres()->SetCompteurIdent(3);
  TStringStream flux;
  try {
    Ecrire(f.NetMatieres(), flux);
    ADD_FAILURE() << "no exception";
  } catch (const EExceptionSerializationNetDonnee& e) {
    const auto m = Messages(e.GetResultat().get());
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m[0], "Erreur de sérialisation NetDonnee MATIERES");
    EXPECT_TRUE(Contient(m, "Erreur écriture données de la table MATIERES"));
    EXPECT_TRUE(Contient(m, "Erreur conversion sérialisation MATIERES"));
    EXPECT_TRUE(Contient(m, "code trop long : TROPLONGUE"));
  }
  const std::string octets = flux.DataString();
  EXPECT_EQ(octets, Entete(3, 3) + Ecrit(NetMatiere(1, "MATHS", 2, 3)) + H("416E4563") + Ecrit(NetMatiere(3, "EPS")));

  TBaseReseauFixture relue;
  try {
    Lire(relue.NetMatieres(), octets);
    ADD_FAILURE() << "no exception";
  } catch (const EExceptionDeserializationNetDonnee& e) {
    const auto m = Messages(e.GetResultat().get());
    EXPECT_EQ(m[0], "Erreur de désérialisation NetDonnee MATIERES");
    EXPECT_TRUE(Contient(m, "LireDonnee MATIERES : Erreur chargement"));
    EXPECT_TRUE(Contient(m, "MATIERES - Article non écrit"));
  }
  EXPECT_EQ(Idents(relue.Matieres()), (std::vector<uint32_t>{1, 3}));
  EXPECT_EQ(relue.Matieres()->Get(relue.Matieres()->IdentEnNumero(1)).Code.VersChaine(), "MATHS");
}

TEST(NetDonneesEcriture, EnvoiPartielCompteLesArticlesReellementEcrits) {
  TBaseReseauFixture f;
  for (const TypeSalleTest& s : {Salle(1, 10), Salle(2, 20), Salle(3, 30)}) f.Salles()->CreerArticle(s);
  f.Salles()->SetCompteurIdent(3);
  f.NetSalles()->SetEnvoiPartiel(true);
  // Ident 7 has no article: it must not be counted in the header.
  for (uint32_t ident : {3u, 7u, 1u}) EXPECT_TRUE(f.NetSalles()->AjouterIdentAEnvoyer(ident));
  EXPECT_FALSE(f.NetSalles()->AjouterIdentAEnvoyer(3));
  const std::string octets = Ecrire(f.NetSalles());
  EXPECT_EQ(octets, Entete(3, 2) + Ecrit(NetSalle(1, 10)) + Ecrit(NetSalle(3, 30)));
  TBaseReseauFixture relue;
  Lire(relue.NetSalles(), octets);
  EXPECT_EQ(Idents(relue.Salles()), (std::vector<uint32_t>{1, 3}));
  // Switching partial sending off empties the set.
  f.NetSalles()->SetEnvoiPartiel(false);
  EXPECT_EQ(f.NetSalles()->NombreElementsAEnvoyer(), 0);
}

// --- Reading --------------------------------------------------------------------------------------------

struct CasLecture {
  const char* Nom;
  std::string Octets;
  std::vector<uint32_t> Idents;
  uint32_t Compteur;
  const char* Erreur;  // a message among the errors raised; nullptr: no error
};

TEST(NetDonneesLecture, CasDuBlocDeSalles) {
  const std::string vide(TailleNetSalle, '\xFF');
  const std::vector<CasLecture> cas = {
      {"emplacement 0xFF ignoré", Entete(2, 2) + Ecrit(vide) + Ecrit(NetSalle(2, 10)), {2}, 2, nullptr},
      {"article abandonné sans erreur", Entete(2, 2) + Ecrit(NetSalle(1, -1)) + Ecrit(NetSalle(2, 5)), {2}, 2, nullptr},
      {"compteur relevé", Entete(1, 2) + Ecrit(NetSalle(9, 5)) + Ecrit(NetSalle(1, 5)), {1, 9}, 9, nullptr},
      {"ident nul", Entete(0, 1) + Ecrit(NetSalle(0, 5)), {}, 0, "LireArticle SALLES : Ident = 0"},
      {"article non écrit",
       Entete(3, 2) + MarqueurNonEcrit() + Ecrit(NetSalle(3, 5)),
       {3},
       3,
       "SALLES - Article non écrit"},
      {"nombre négatif", Entete(4, -3), {}, 4, nullptr},
      {"ident en double refusé",
       Entete(2, 3) + Ecrit(NetSalle(1, 5)) + Ecrit(NetSalle(1, 6)) + Ecrit(NetSalle(2, 5)),
       {1, 2},
       2,
       "LireArticle SALLES : Erreur de création"},
      {"idents dans le désordre",
       Entete(5, 4) + Ecrit(NetSalle(4, 5)) + Ecrit(NetSalle(2, 5)) + Ecrit(NetSalle(5, 5)) + Ecrit(NetSalle(3, 5)),
       {2, 3, 4, 5},
       5,
       nullptr},
      {"toutes les fautes à la suite",
       Entete(9, 8) + Ecrit(NetSalle(3, 5)) + Ecrit(vide) + Ecrit(NetSalle(0, 5)) + Ecrit(NetSalle(3, 7)) +
           MarqueurNonEcrit() + Ecrit(NetSalle(1, -1)) + Ecrit(NetSalle(9, 5)) + Ecrit(NetSalle(7, 5)),
       {3, 7, 9},
       9,
       "LireArticle SALLES : Erreur de création"},
  };
  // Read one by one and in series, a block gives the same articles, the same errors in the same order
  // and the same after-load calls.
  for (const CasLecture& c : cas) {
    std::vector<std::string> messages[2];
    Journal appels[2];
    std::vector<uint32_t> numeros[2];
    for (const bool enSerie : {false, true}) {
      SCOPED_TRACE(std::string(c.Nom) + (enSerie ? " (en série)" : ""));
      TBaseReseauFixture f;
      f.NetSalles()->EnSerie = enSerie;
      if (c.Erreur) {
        try {
          Lire(f.NetSalles(), c.Octets);
          ADD_FAILURE() << "no exception";
        } catch (const EExceptionDeserializationNetDonnee& e) {
          messages[enSerie] = Messages(e.GetResultat().get());
          EXPECT_TRUE(Contient(messages[enSerie], c.Erreur));
        }
      } else {
        EXPECT_NO_THROW(Lire(f.NetSalles(), c.Octets));
      }
      EXPECT_EQ(Idents(f.Salles()), c.Idents);
      EXPECT_EQ(f.Salles()->CompteurIdent(), c.Compteur);
      appels[enSerie] = f.NetSalles()->Appels;
      numeros[enSerie] = f.Salles()->NumerosArticles();
    }
    EXPECT_EQ(messages[0], messages[1]) << c.Nom;
    EXPECT_EQ(appels[0], appels[1]) << c.Nom;
    EXPECT_EQ(numeros[0], numeros[1]) << c.Nom;
  }
}

// Whether a class has after-load work of its own is told by its declaration, inherited work included.
static_assert(RedefinitApresChargement<TNetXiFixture>() && RedefinitApresChargement<TNetXiSalles>());
static_assert(!RedefinitApresChargement<TNetXiMonoFichier>() && !RedefinitApresChargement<TNetXi>());

// A table with no after-load work is not asked for it in series; it loads the same articles.
TEST(NetDonneesLecture, SansTravailApresChargementLaSerieNeLeDemandePas) {
  const std::string octets = Entete(3, 3) + Ecrit(NetSalle(1, 5)) + Ecrit(NetSalle(2, 5)) + Ecrit(NetSalle(3, 5));
  for (const bool apres : {true, false}) {
    SCOPED_TRACE(apres);
    TBaseReseauFixture f;
    f.NetSalles()->EnSerie = true;
    f.NetSalles()->ApresChargement = apres;
    EXPECT_NO_THROW(Lire(f.NetSalles(), octets));
    EXPECT_EQ(Idents(f.Salles()), (std::vector<uint32_t>{1, 2, 3}));
    const auto charges =
        std::count_if(f.NetSalles()->Appels.begin(), f.NetSalles()->Appels.end(),
                      [](const std::string& AAppel) { return AAppel.find(":charge:") != std::string::npos; });
    EXPECT_EQ(charges, apres ? 3 : 0);
  }
}

TEST(NetDonneesLecture, BlocIllisibleLeveSansLireLaSuite) {
  struct Cas {
    const char* Nom;
    std::string Octets;
    const char* Message;
    bool Stream;  // EExceptionLectureStream rather than EExceptionLectureFichier
  };
  const std::vector<Cas> cas = {
      {"marqueur inconnu", Entete(1, 2) + "XXXX" + NetSalle(1, 5) + Ecrit(NetSalle(2, 5)),
       "SALLES - Canary article non vérifié (décalage ?)", false},
      {"marqueur tronqué", Entete(1, 1) + "Ar", "SALLES - Canary article non vérifié (décalage ?)", false},
      {"enregistrement tronqué", Entete(1, 1) + MarqueurEcrit() + "123456", "SALLES : Erreur lecture article", false},
      {"entête tronqué", Entete(1, 1).substr(0, 5), "SALLES : Erreur lecture entête", true},
  };
  for (const Cas& c : cas)
    for (const bool enSerie : {false, true}) {
      SCOPED_TRACE(std::string(c.Nom) + (enSerie ? " (en série)" : ""));
      TBaseReseauFixture f;
      f.NetSalles()->EnSerie = enSerie;
      if (c.Stream)
        nv::test::AttendreErreur<EExceptionLectureStream>([&] { Lire(f.NetSalles(), c.Octets); }, c.Message);
      else
        nv::test::AttendreErreur<EExceptionLectureFichier>([&] { Lire(f.NetSalles(), c.Octets); }, c.Message);
      EXPECT_EQ(f.Salles()->NombreArticles(), 0u);
    }
}

TEST(NetDonneesLecture, UnBlocCoupeGardeEnSerieLesArticlesLusAvant) {
  // The cut comes after three good articles: read one by one or in series, they are in the table with
  // their after-load calls, and the read stops with the file's error.
  const std::string octets =
      Entete(4, 5) + Ecrit(NetSalle(1, 5)) + Ecrit(NetSalle(2, 5)) + Ecrit(NetSalle(3, 5)) + MarqueurEcrit() + "123";
  Journal appels[2];
  for (const bool enSerie : {false, true}) {
    SCOPED_TRACE(enSerie ? "en série" : "un par un");
    TBaseReseauFixture f;
    f.NetSalles()->EnSerie = enSerie;
    nv::test::AttendreErreur<EExceptionLectureFichier>([&] { Lire(f.NetSalles(), octets); },
                                                       "SALLES : Erreur lecture article");
    EXPECT_EQ(Idents(f.Salles()), (std::vector<uint32_t>{1, 2, 3}));
    appels[enSerie] = f.NetSalles()->Appels;
  }
  EXPECT_EQ(appels[0], appels[1]);
  EXPECT_EQ(appels[1].size(), 3u);
}

// Notes where each article created by a load starts in the stream.
class TPositionsArticles : public TObjetInterfacable, public virtual IGestionCleEtrangereALaPosition {
 public:
  TPositionsArticles() : TObjetInterfacable(false) {}
  void AjouterArticleALaPosition(TNetXi*, uint32_t ANumero, int64_t APosition) override {
    Positions.emplace_back(ANumero, APosition);
  }
  std::vector<std::pair<uint32_t, int64_t>> Positions;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IGestionCleEtrangereALaPosition>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

TEST(NetDonneesLecture, PositionDuFluxEtDesArticlesLusEnSerieCommeUnParUn) {
  // Articles never written carry their marker alone; the datum is followed by other bytes, which the
  // read must leave where they are. Each created article is reported at the offset of its marker.
  const int32_t article = 4 + TailleNetSalle;
  const std::string salles = Entete(6, 5) + Ecrit(NetSalle(1, 5)) + MarqueurNonEcrit() + Ecrit(NetSalle(2, 5)) +
                             MarqueurNonEcrit() + Ecrit(NetSalle(6, 5));
  const std::string suite = "SUITE";
  const std::vector<std::pair<uint32_t, int64_t>> attendues = {{1, 8}, {2, 8 + article + 4}, {3, 8 + 2 * article + 8}};
  for (const bool enSerie : {false, true}) {
    SCOPED_TRACE(enSerie ? "en série" : "un par un");
    TBaseReseauFixture f;
    f.NetSalles()->EnSerie = enSerie;
    IPtr<TPositionsArticles> positions(Creer<TPositionsArticles>());
    f.NetSalles()->SetGestionCleEtrangereALaPosition(positions.get());
    TStringStream flux(salles + suite);
    try {
      f.NetSalles()->DeserialiserTout(test::FormatterSur(flux, false, false).get(), nullptr);
      ADD_FAILURE() << "no exception";
    } catch (const EExceptionDeserializationNetDonnee& e) {
      const std::vector<std::string> messages = Messages(e.GetResultat().get());
      EXPECT_EQ(std::count(messages.begin(), messages.end(), "SALLES - Article non écrit"), 2);
    }
    f.NetSalles()->SetGestionCleEtrangereALaPosition(nullptr);
    EXPECT_EQ(flux.Position(), static_cast<int64_t>(salles.size()));
    EXPECT_EQ(Idents(f.Salles()), (std::vector<uint32_t>{1, 2, 6}));
    EXPECT_EQ(positions->Positions, attendues);
  }
}

// A reading that looks into its own table (the floor, a room of the same table) sees, in series, the
// articles read before it as one by one does, those of its own run included: an article of the run is
// read again once those before it are in. Whatever comes around (a reference forward or to itself, an
// error in the middle of a run, an article dropped, refused, empty or never written, runs longer than a
// series), the same articles, numbers, floors, errors in the same order, after-load calls and positions;
// from a memory stream read in place and from a stream read call by call.
TEST(NetDonneesLecture, UneLectureQuiVoitSaTableSeFaitEnSerieCommeUnParUn) {
  struct Cas {
    const char* Nom;
    std::string Octets;
    std::vector<int32_t> Etages;  // the floor of each article, by ident: the ident of that room
    std::vector<std::string> Erreurs;
  };
  const std::string vide(TailleNetSalle, '\xFF');
  std::string chaine = Entete(1300, 1300);
  std::vector<int32_t> etagesChaine;
  for (int32_t i = 1; i <= 1300; ++i) {
    chaine += Ecrit(NetSalle(static_cast<uint32_t>(i), 5, i - 1));
    etagesChaine.push_back(i - 1);
  }
  const std::vector<Cas> cas = {
      {"l'article d'avant dans la série",
       Entete(3, 3) + Ecrit(NetSalle(1, 5, 0)) + Ecrit(NetSalle(2, 5, 1)) + Ecrit(NetSalle(3, 5, 2)),
       {0, 1, 2},
       {}},
      {"une référence en avant puis en arrière",
       Entete(3, 3) + Ecrit(NetSalle(1, 5, 0)) + Ecrit(NetSalle(2, 5, 3)) + Ecrit(NetSalle(3, 5, 1)),
       {0, 0, 1},
       {"SALLES - Étage 3 inconnu"}},
      {"une référence à soi-même",
       Entete(2, 2) + Ecrit(NetSalle(1, 5, 0)) + Ecrit(NetSalle(2, 5, 2)),
       {0, 0},
       {"SALLES - Étage 2 inconnu"}},
      {"une erreur au milieu de la série",
       Entete(4, 4) + Ecrit(NetSalle(1, 5, 0)) + Ecrit(NetSalle(2, 5, 9)) + Ecrit(NetSalle(3, 5, 2)) +
           Ecrit(NetSalle(4, 5, 3)),
       {0, 0, 2, 3},
       {"SALLES - Étage 9 inconnu"}},
      {"abandonné, refusé, vide et non écrit",
       Entete(8, 8) + Ecrit(NetSalle(1, 5, 0)) + Ecrit(NetSalle(5, -1, 1)) + Ecrit(NetSalle(6, 5, 5)) +
           Ecrit(NetSalle(1, 5, 6)) + Ecrit(NetSalle(7, 5, 1)) + Ecrit(vide) + MarqueurNonEcrit() +
           Ecrit(NetSalle(8, 5, 7)),
       {0, 0, 1, 7},
       {"SALLES - Étage 5 inconnu", "LireArticle SALLES : Erreur de création", "SALLES - Article non écrit"}},
      {"des séries entières", chaine, etagesChaine, {}},
  };
  struct Lecture {
    std::vector<uint32_t> Idents;
    std::vector<uint32_t> Numeros;
    std::vector<int32_t> Etages;
    std::vector<std::string> Messages;
    Journal Appels;
    std::vector<std::pair<uint32_t, int64_t>> Positions;
    bool operator==(const Lecture&) const = default;
  };
  for (const Cas& c : cas) {
    std::vector<Lecture> lectures;
    for (const bool parAppels : {false, true})
      for (const bool enSerie : {false, true}) {
        SCOPED_TRACE(std::string(c.Nom) + (enSerie ? " (en série)" : "") + (parAppels ? " (appel par appel)" : ""));
        TBaseReseauFixture f;
        f.NetSalles()->EnSerie = enSerie;
        f.NetSalles()->EtageEstUneSalle = true;
        IPtr<TPositionsArticles> positions(Creer<TPositionsArticles>());
        f.NetSalles()->SetGestionCleEtrangereALaPosition(positions.get());
        Lecture lu;
        try {
          if (parAppels) {
            test::TFluxEssai flux(c.Octets);
            f.NetSalles()->DeserialiserTout(test::FormatterSur(flux, false, false).get(), nullptr);
          } else {
            Lire(f.NetSalles(), c.Octets);
          }
        } catch (const EExceptionDeserializationNetDonnee& e) {
          lu.Messages = Messages(e.GetResultat().get());
        }
        f.NetSalles()->SetGestionCleEtrangereALaPosition(nullptr);
        lu.Idents = Idents(f.Salles());
        lu.Numeros = f.Salles()->NumerosArticles();
        // The floor of each room as the ident of the room it names, in ident order.
        for (const uint32_t ident : lu.Idents) {
          const int32_t etage = f.Salles()->Get(f.Salles()->IdentEnNumero(ident)).Etage;
          lu.Etages.push_back(etage ? static_cast<int32_t>(f.Salles()->NumeroEnIdent(static_cast<uint32_t>(etage)))
                                    : 0);
        }
        lu.Appels = f.NetSalles()->Appels;
        lu.Positions = positions->Positions;
        EXPECT_EQ(lu.Etages, c.Etages);
        for (const std::string& erreur : c.Erreurs) {
          EXPECT_TRUE(Contient(lu.Messages, erreur)) << erreur;
        }
        EXPECT_EQ(lu.Messages.empty(), c.Erreurs.empty());
        lectures.push_back(std::move(lu));
      }
    for (size_t i = 1; i < lectures.size(); ++i) {
      EXPECT_TRUE(lectures[i] == lectures[0]) << c.Nom << " lecture " << i;
    }
  }
}

// A table whose stored records are its in-memory ones (TypeInfosArticle::NetArticleEstLeRecord) loads
// them by copy as its conversion loads them: whatever stops a run of copies (an empty slot, a record
// whose first byte is 0xFF, ident 0, an ident beyond the counter, an article never written, an ident
// refused as a double, an article cut at the end of the block) and runs longer than a series; with and
// without after-load work, from memory in place and call by call: the same articles, numbers, records,
// counter, errors in the same order, after-load calls and positions.
TEST(NetDonneesLecture, UnRecordStockeTelQuelSeCopieCommeIlSeConvertit) {
  const std::string vide(TailleNetSalle, '\xFF');
  std::string longue = Entete(1300, 1300);
  for (uint32_t i = 1; i <= 1300; ++i)
    longue += Ecrit(NetSalle(i, static_cast<int32_t>(i % 7), -static_cast<int32_t>(i)));
  const std::vector<std::pair<const char*, std::string>> cas = {
      {"à la suite", Entete(3, 3) + Ecrit(NetSalle(1, 5, 1)) + Ecrit(NetSalle(2, 6, -2)) + Ecrit(NetSalle(3, 7, 3))},
      {"emplacement vide", Entete(3, 3) + Ecrit(NetSalle(1, 5)) + Ecrit(vide) + Ecrit(NetSalle(3, 7))},
      {"premier octet 0xFF", Entete(300, 3) + Ecrit(NetSalle(1, 5)) + Ecrit(NetSalle(255, 6)) + Ecrit(NetSalle(3, 7))},
      {"ident nul", Entete(3, 3) + Ecrit(NetSalle(1, 5)) + Ecrit(NetSalle(0, 6)) + Ecrit(NetSalle(3, 7))},
      {"compteur relevé",
       Entete(2, 4) + Ecrit(NetSalle(1, 5)) + Ecrit(NetSalle(9, 6)) + Ecrit(NetSalle(2, 7)) + Ecrit(NetSalle(10, 8))},
      {"article non écrit", Entete(3, 3) + Ecrit(NetSalle(1, 5)) + MarqueurNonEcrit() + Ecrit(NetSalle(3, 7))},
      {"ident en double", Entete(3, 3) + Ecrit(NetSalle(1, 5)) + Ecrit(NetSalle(1, 6)) + Ecrit(NetSalle(3, 7))},
      {"idents dans le désordre",
       Entete(5, 4) + Ecrit(NetSalle(4, 5)) + Ecrit(NetSalle(2, 6)) + Ecrit(NetSalle(5, 7)) + Ecrit(NetSalle(3, 8))},
      {"article coupé", Entete(4, 3) + Ecrit(NetSalle(1, 5)) + Ecrit(NetSalle(2, 6)) + MarqueurEcrit() + "1234"},
      {"plus long qu'une série", longue},
  };
  struct Lecture {
    std::vector<uint32_t> Idents;
    std::vector<uint32_t> Numeros;
    std::vector<std::pair<int32_t, int32_t>> Records;  // capacity and floor, by number
    uint32_t Compteur = 0;
    std::vector<std::string> Messages;
    Journal Appels;
    std::vector<std::pair<uint32_t, int64_t>> Positions;
    bool operator==(const Lecture&) const = default;
  };
  for (const auto& [nom, octets] : cas)
    for (const bool apres : {true, false})
      for (const bool parAppels : {false, true}) {
        Lecture lectures[2];
        for (const bool copie : {false, true}) {
          SCOPED_TRACE(std::string(nom) + (apres ? "" : " (sans travail après chargement)") +
                       (parAppels ? " (appel par appel)" : "") + (copie ? " (copie)" : ""));
          TBaseReseauFixture f;
          f.NetSalles()->EnSerie = true;
          f.NetSalles()->ApresChargement = apres;
          f.NetSalles()->InfosArticleModifiables().NetArticleEstLeRecord = copie;
          ASSERT_EQ(f.NetSalles()->NetArticleCopiable(), copie);
          IPtr<TPositionsArticles> positions(Creer<TPositionsArticles>());
          f.NetSalles()->SetGestionCleEtrangereALaPosition(positions.get());
          Lecture& lu = lectures[copie];
          try {
            if (parAppels) {
              test::TFluxEssai flux(octets);
              f.NetSalles()->DeserialiserTout(test::FormatterSur(flux, false, false).get(), nullptr);
            } else {
              Lire(f.NetSalles(), octets);
            }
          } catch (const EResultat& e) {
            lu.Messages = Messages(e.GetResultat().get());
          }
          f.NetSalles()->SetGestionCleEtrangereALaPosition(nullptr);
          lu.Idents = Idents(f.Salles());
          lu.Numeros = f.Salles()->NumerosArticles();
          for (const uint32_t n : lu.Numeros)
            lu.Records.emplace_back(f.Salles()->Get(n).Capacite, f.Salles()->Get(n).Etage);
          lu.Compteur = f.Salles()->CompteurIdent();
          lu.Appels = f.NetSalles()->Appels;
          lu.Positions = positions->Positions;
        }
        EXPECT_TRUE(lectures[1] == lectures[0])
            << nom << (apres ? "" : " (sans travail après chargement)") << (parAppels ? " (appel par appel)" : "");
        EXPECT_FALSE(lectures[0].Idents.empty()) << nom;
      }
}

// A unique index on the subjects' code (texts compared ignoring case) takes each series whatever the
// order of its codes, and refuses what one by one refuses: random blocks of subjects whose codes come
// in any order, again inside a series and equal to codes of earlier series, in another case or byte
// for byte, among repeated and null idents, empty slots and articles never written, longer than a
// series; one by one or in series, from memory in place or call by call, the same articles, numbers,
// codes, index order, errors in the same order, after-load calls and positions.
TEST(NetDonneesLecture, UnIndexUniqueSurUnTexteSeLitEnSerieCommeUnParUn) {
  struct Lecture {
    std::vector<uint32_t> Idents;
    std::vector<uint32_t> Numeros;
    std::vector<std::string> Codes;
    std::vector<uint32_t> OrdreCodes;
    std::vector<std::string> Messages;
    Journal Appels;
    std::vector<std::pair<uint32_t, int64_t>> Positions;
    bool operator==(const Lecture&) const = default;
  };
  const std::string vide(TailleNetMatiere, '\xFF');
  for (const uint32_t graine : {1u, 2u, 3u, 4u}) {
    std::mt19937 alea(graine);
    const auto tirer = [&](uint32_t ALimite) { return static_cast<uint32_t>(alea() % ALimite); };
    // Codes of one to four letters, some accented, each letter's case drawn: "éa" and "ÉA" are the same
    // code to the index.
    static const char* const lettres[][2] = {{"a", "A"}, {"b", "B"}, {"c", "C"}, {"d", "D"}, {"e", "E"},
                                             {"f", "F"}, {"g", "G"}, {"é", "É"}, {"o", "O"}, {"ô", "Ô"}};
    const auto code = [&](uint32_t AValeur) {
      std::string c;
      for (int i = 0; i < 4 && (i == 0 || AValeur > 0); ++i, AValeur /= 10) c += lettres[AValeur % 10][tirer(2)];
      return c;
    };
    const uint32_t nombre = 1300;
    std::string octets = Entete(nombre, static_cast<int32_t>(nombre));
    for (uint32_t i = 1; i <= nombre; ++i) {
      const uint32_t choix = tirer(100);
      // Mostly new codes in any order; now and then one drawn among the first ones, or a fault.
      const uint32_t valeur = choix < 8 ? tirer(60) : 60 + tirer(9000);
      const uint32_t ident = choix == 8 ? tirer(i) : (choix == 9 ? 0 : i);
      if (choix == 10)
        octets += Ecrit(vide);
      else if (choix == 11)
        octets += MarqueurNonEcrit();
      else
        octets += Ecrit(NetMatiere(ident, code(valeur).c_str()));
    }
    std::vector<Lecture> lectures;
    for (const bool parAppels : {false, true})
      for (const bool enSerie : {false, true}) {
        SCOPED_TRACE("graine " + std::to_string(graine) + (enSerie ? " (en série)" : "") +
                     (parAppels ? " (appel par appel)" : ""));
        TBaseReseauFixture f;
        f.NetMatieres()->EnSerie = enSerie;
        auto* parCode = new nv_test_xi::TIndexParChamps(*f.Matieres(), 0, {"Code"}, true);  // owned by the table
        ASSERT_TRUE(parCode->ComparaisonCoherente());
        IPtr<TPositionsArticles> positions(Creer<TPositionsArticles>());
        f.NetMatieres()->SetGestionCleEtrangereALaPosition(positions.get());
        Lecture lu;
        try {
          if (parAppels) {
            test::TFluxEssai flux(octets);
            f.NetMatieres()->DeserialiserTout(test::FormatterSur(flux, false, false).get(), nullptr);
          } else {
            Lire(f.NetMatieres(), octets);
          }
        } catch (const EExceptionDeserializationNetDonnee& e) {
          lu.Messages = Messages(e.GetResultat().get());
        }
        f.NetMatieres()->SetGestionCleEtrangereALaPosition(nullptr);
        lu.Idents = Idents(f.Matieres());
        lu.Numeros = f.Matieres()->NumerosArticles();
        for (const uint32_t numero : lu.Numeros) lu.Codes.push_back(f.Matieres()->Get(numero).Code.VersChaine());
        lu.OrdreCodes = parCode->NumerosArticles();
        lu.Appels = f.NetMatieres()->Appels;
        lu.Positions = positions->Positions;
        EXPECT_TRUE(Contient(lu.Messages, "LireArticle MATIERES : Erreur de création"));
        EXPECT_GT(lu.Numeros.size(), 500u);
        lectures.push_back(std::move(lu));
      }
    for (size_t i = 1; i < lectures.size(); ++i) {
      EXPECT_TRUE(lectures[i] == lectures[0]) << "graine " << graine << " lecture " << i;
    }
  }
}

TEST(NetDonneesLecture, ArticlesInitiauxSelonRangEtChargementDepuisStream) {
  struct Cas {
    const char* Nom;
    uint32_t Rang;
    TypeEtatsBase Etats;
    Journal Attendu;
  };
  const std::vector<Cas> cas = {
      {"base principale", 0, {}, {"vide:0", "preexistants:0", "exemples:2"}},
      {"chargement depuis un flux", 0, {ebEnChargementDepuisStream}, {"vide:1", "preexistants:1"}},
      {"base de rang 1", 1, {}, {"vide:1", "preexistants:1"}},
  };
  const std::string octets = Entete(2, 2) + Ecrit(NetSalle(1, 5)) + Ecrit(NetSalle(2, 5));
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseReseauFixture f("", c.Rang, c.Etats);
    Journal journal;
    f.NetSalles()->SetGestionnaireArticlesInitiaux(Creer<TGestionnaireArticlesInitiauxTest>(&journal));
    Lire(f.NetSalles(), octets);
    EXPECT_EQ(journal, c.Attendu);
  }
}

TEST(NetDonneesLecture, ArticlesInitiauxMalgreUnArticleIlisibleEtSansException) {
  TBaseReseauFixture f;
  Journal journal;
  auto* gestionnaire = Creer<TGestionnaireArticlesInitiauxTest>(&journal);
  f.NetSalles()->SetGestionnaireArticlesInitiaux(gestionnaire);
  // The hook of the datum itself reported nothing: the initial articles are managed all the same.
  EXPECT_THROW(Lire(f.NetSalles(), Entete(1, 1) + MarqueurNonEcrit()), EExceptionDeserializationNetDonnee);
  EXPECT_EQ(journal, (Journal{"vide:0", "preexistants:0", "exemples:0"}));
  // An exception of the manager does not reach the caller: it is journalled with the datum's name,
  // and the manager's later steps do not run.
  journal.clear();
  gestionnaire->Lever = true;
  TJournauxEspionEnregistre espion;
  EXPECT_NO_THROW(f.NetSalles()->GererArticlesInitiaux(false));
  EXPECT_EQ(journal, (Journal{"vide:0"}));
  EXPECT_EQ(espion->Textes({&TEvenementEspion::Categorie, &TEvenementEspion::Priorite, &TEvenementEspion::Description}),
            (std::vector<std::string>{"Base|Anomalie|Articles initiaux de SALLES non gérés"}));
  ASSERT_EQ(espion->Evenements.size(), 1u);
  EXPECT_NE(espion->Evenements[0].Detail.find("vide"), std::string::npos) << espion->Evenements[0].Detail;
}

// --- Changes through the net table ----------------------------------------------------------------------

class NetDonneesModification : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerCommandesModification();
    F.NetBase->ActiverEtatBase(ebBaseChargee);
  }
  // The commands the current transaction holds, as "<kind>:<ident>:<net record>".
  std::vector<std::string> Commandes(ITransactionBase* ATransaction) {
    std::vector<std::string> r;
    // varies: the base makes its transactions, of the class it chooses
    for (TCommandeModification* c : dynamic_cast<TNetTransaction*>(ATransaction)->CommandesAPropager()) {
      // varies: a transaction propagates commands of every kind
      auto* a = dynamic_cast<TCommandeModificationArticle*>(c);
      if (!a) continue;
      const TByteDynArray& b = a->Buffer();
      r.push_back(std::to_string(a->Commande()) + ":" + std::to_string(a->Ident()) + ":" +
                  std::string(b.begin(), b.end()));
    }
    return r;
  }

  TBaseReseauFixture F;
};

TEST_F(NetDonneesModification, CreerModifierDetruireFontDesCommandesDansLaTransaction) {
  IPtr<ITransactionBase> t = F.NetBase->CreerTransaction(false);
  TypeSalleTest s = Salle(0, 20, 1);
  uint32_t numero = 0;
  ASSERT_FALSE(F.NetSalles()->CreerArticle(&s, numero));
  EXPECT_EQ(s.Ident, 1u);
  EXPECT_EQ(F.Salles()->CompteurIdent(), 1u);
  s.Capacite = 25;
  ASSERT_FALSE(F.NetSalles()->ModifierArticle(numero, &s));
  ASSERT_FALSE(F.NetSalles()->DetruireArticle(numero));
  EXPECT_EQ(Commandes(t.get()), (std::vector<std::string>{"0:1:" + NetSalle(1, 20, 1), "1:1:" + NetSalle(1, 25, 1),
                                                          "2:1:" + NetSalle(1, 25, 1)}));
  EXPECT_EQ(F.NetSalles()->Appels, (Journal{"SALLES:avant:C:0", "SALLES:apres:C:1", "SALLES:avant:M:1",
                                            "SALLES:apres:M:1", "SALLES:avant:S:1", "SALLES:apres:S:1"}));
  t->Rollback();
  EXPECT_EQ(F.Salles()->NombreArticles(), 0u);
}

TEST_F(NetDonneesModification, RefusDeLaTableDonneUnResultatSansCommande) {
  IPtr<ITransactionBase> t = F.NetBase->CreerTransaction(false);
  TypeSalleTest s = Salle(0, 20);
  uint32_t numero = 0;
  ASSERT_FALSE(F.NetSalles()->CreerArticle(&s, numero));
  // The counter put back: the next ident collides in the unique ident index.
  F.Salles()->SetCompteurIdent(0);
  TypeSalleTest doublon = Salle(0, 30);
  uint32_t refuse = 0;
  IPtr<IErreur> erreur = F.NetSalles()->CreerArticle(&doublon, refuse);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(refuse, 0u);
  EXPECT_EQ(erreur->GetMessage(), MsgArticleExisteDeja);
  EXPECT_EQ(Commandes(t.get()).size(), 1u);
  // Through the persistence interface the refusal is an exception.
  EXPECT_THROW(F.NetSalles()->NetModifierArticle(99, &s), EResultat);
  EXPECT_THROW(F.NetSalles()->NetDetruireArticle(99), EResultat);
  // A refused deletion journals nothing either.
  EXPECT_EQ(Commandes(t.get()).size(), 1u);
  t->Rollback();
}

TEST_F(NetDonneesModification, SuppressionDontLeCrochetAvantLeveSupprimeEtJournalise) {
  IPtr<ITransactionBase> t = F.NetBase->CreerTransaction(false);
  TypeSalleTest s = Salle(0, 20);
  uint32_t numero = 0;
  ASSERT_FALSE(F.NetSalles()->CreerArticle(&s, numero));
  F.NetSalles()->ExceptionAvantSuppression = true;
  EXPECT_THROW(F.NetSalles()->DetruireArticle(numero), Exception);
  EXPECT_FALSE(F.Salles()->Existe(numero));
  const auto commandes = Commandes(t.get());
  ASSERT_EQ(commandes.size(), 2u);
  EXPECT_EQ(commandes[1], "2:1:" + NetSalle(1, 20));
  t->Rollback();
}

TEST_F(NetDonneesModification, LaTableEnregistreSaPersistanceEtLaRetire) {
  IPtr<IPersistanceXi> persistance = Supports<IPersistanceXi>(F.Salles()->GetPersistance());
  ASSERT_TRUE(persistance);
  EXPECT_EQ(persistance->GetNomDonnee(), NomNetSalles);
  persistance = nullptr;
  // A copy that does not own the tables leaves them alone.
  TBaseXiReseau* baseXi = F.BaseXi;
  {
    UniqueObjet<TNetBaseFixture> copie(Creer<TNetBaseFixture>(baseXi, 0, TypeEtatsBase{ebCopieNonProprietaire}));
    copie->InstancierNetDonnees();
    EXPECT_EQ(Supports<IPersistanceXi>(F.Salles()->GetPersistance())->GetNomDonnee(), NomNetSalles);
    EXPECT_EQ(F.Salles()->GetPersistance(), static_cast<IInterface*>(static_cast<IPersistanceXi*>(F.NetSalles())));
  }
  Liberer(F.NetBase);
  EXPECT_EQ(F.Salles()->GetPersistance(), nullptr);
}

// --- Replay -----------------------------------------------------------------------------------------------

class NetDonneesRejeu : public NetDonneesModification {
 protected:
  void SetUp() override {
    NetDonneesModification::SetUp();
    Client.NetBase->ActiverEtatBase(ebBaseChargee);
    Transaction = F.NetBase->CreerTransaction(false);
  }
  void TearDown() override { Transaction->Rollback(); }
  TCommandeModificationArticle* Commande(int32_t AIndice) {
    // varies: the base makes its transactions, of the class it chooses
    auto* transaction = dynamic_cast<TNetTransaction*>(Transaction.get());
    // varies: a transaction propagates commands of every kind
    return dynamic_cast<TCommandeModificationArticle*>(
        transaction->CommandesAPropager().at(static_cast<size_t>(AIndice)));
  }

  TBaseReseauFixture Client;
  IPtr<ITransactionBase> Transaction;
};

TEST_F(NetDonneesRejeu, CreationModificationSuppressionSansNouvelleCommande) {
  F.Salles()->SetCompteurIdent(8);
  TypeSalleTest s = Salle(0, 20, 1);
  uint32_t numero = 0;
  ASSERT_FALSE(F.NetSalles()->CreerArticle(&s, numero));
  s.Etage = 4;
  ASSERT_FALSE(F.NetSalles()->ModifierArticle(numero, &s));
  ASSERT_FALSE(F.NetSalles()->DetruireArticle(numero));

  IPtr<ITransactionBase> tc = Client.NetBase->CreerTransaction(false);
  ASSERT_FALSE(Client.NetSalles()->TraiterCommandeModification(Commande(0)));
  // The creation's ident is above the counter: the counter follows.
  EXPECT_EQ(Client.Salles()->CompteurIdent(), 9u);
  const uint32_t n = Client.Salles()->IdentEnNumero(9);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(Client.Salles()->Get(n).Capacite, 20);
  ASSERT_FALSE(Client.NetSalles()->TraiterCommandeModification(Commande(1)));
  EXPECT_EQ(Client.Salles()->Get(n).Etage, 4);
  ASSERT_FALSE(Client.NetSalles()->TraiterCommandeModification(Commande(2)));
  EXPECT_EQ(Client.Salles()->NombreArticles(), 0u);
  // varies: the base makes its transactions, of the class it chooses
  EXPECT_TRUE(dynamic_cast<TNetTransaction*>(tc.get())->CommandesAPropager().empty());
  EXPECT_EQ(
      Client.NetSalles()->Appels,
      (Journal{"SALLES:avantAppliquer:C:0", "SALLES:avant:C:0", "SALLES:apres:C:1", "SALLES:apresAppliquer:C:1",
               "SALLES:avantAppliquer:M:1", "SALLES:avant:M:1", "SALLES:apres:M:1", "SALLES:apresAppliquer:M:1",
               "SALLES:avantAppliquer:S:1", "SALLES:avant:S:1", "SALLES:apres:S:0", "SALLES:apresAppliquer:S:1"}));
  tc->Rollback();
}

TEST_F(NetDonneesRejeu, IdentInconnuNeChangeRienEtNeSignaleRien) {
  TypeSalleTest s = Salle(0, 20);
  uint32_t numero = 0;
  ASSERT_FALSE(F.NetSalles()->CreerArticle(&s, numero));
  ASSERT_FALSE(F.NetSalles()->ModifierArticle(numero, &s));
  ASSERT_FALSE(F.NetSalles()->DetruireArticle(numero));
  Client.Salles()->CreerArticle(Salle(2, 99));
  for (int i : {1, 2}) EXPECT_FALSE(Client.NetSalles()->TraiterCommandeModification(Commande(i)));
  EXPECT_EQ(Idents(Client.Salles()), (std::vector<uint32_t>{2}));
  EXPECT_TRUE(Client.NetSalles()->Appels.empty());
}

TEST_F(NetDonneesRejeu, EnChargementNiCrochetsDeModificationNiNotification) {
  TypeSalleTest s = Salle(0, 20);
  uint32_t numero = 0;
  ASSERT_FALSE(F.NetSalles()->CreerArticle(&s, numero));
  Client.NetBase->ActiverEtatBase(ebEnChargement);
  ASSERT_FALSE(Client.NetSalles()->TraiterCommandeModification(Commande(0)));
  EXPECT_EQ(Idents(Client.Salles()), (std::vector<uint32_t>{1}));
  EXPECT_EQ(Client.NetSalles()->Appels, (Journal{"SALLES:charge:C:1"}));
  // Replaying the same creation again collides with the ident index: an error, nothing created.
  IPtr<IErreur> erreur = Client.NetSalles()->TraiterCommandeModification(Commande(0));
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage().rfind("Impossible de créer un article (SALLES) - Erreur = ", 0), 0u);
  EXPECT_EQ(Client.Salles()->NombreArticles(), 1u);
}

// A modification replayed while the base loads, on a table whose stored records are its in-memory ones,
// copies its stored record over the article's as the conversion does: the same records, window of the
// current article, counter and after-load calls, through modifications of every field, inside a
// transaction rolled back after. Without after-load work, the table's only hook being the ident index,
// the record is copied from where the command holds it (CopieEnPlace).
TEST_F(NetDonneesRejeu, EnChargementUnRecordStockeTelQuelSeCopieCommeIlSeConvertit) {
  F.Salles()->SetCompteurIdent(4);
  TypeSalleTest s = Salle(0, 20, 1);
  uint32_t numero = 0;
  ASSERT_FALSE(F.NetSalles()->CreerArticle(&s, numero));
  for (const TypeSalleTest& m : {Salle(5, 25, 1), Salle(5, 25, -3), Salle(5, 0, 0)}) {
    s = m;
    ASSERT_FALSE(F.NetSalles()->ModifierArticle(numero, &s));
  }
  struct Rejeu {
    std::vector<std::pair<int32_t, int32_t>> Records;   // capacity and floor after each command
    std::vector<std::pair<int32_t, int32_t>> Fenetres;  // the same in the current article's window
    uint32_t Compteur = 0;
    Journal Appels;
    bool operator==(const Rejeu&) const = default;
  };
  for (const bool apres : {true, false}) {
    Rejeu rejeux[2];
    for (const bool copie : {false, true}) {
      SCOPED_TRACE(std::string(copie ? "copie" : "conversion") + (apres ? "" : " (sans travail après chargement)"));
      TBaseReseauFixture client;
      client.NetBase->ActiverEtatBase(ebBaseChargee);
      client.NetBase->ActiverEtatBase(ebEnChargement);
      client.NetSalles()->ApresChargement = apres;
      client.NetSalles()->InfosArticleModifiables().NetArticleEstLeRecord = copie;
      EXPECT_EQ(client.NetSalles()->PreparerRejeu().CopieDirecte, copie);
      EXPECT_EQ(client.NetSalles()->PreparerRejeu().CopieEnPlace, copie && !apres);
      IPtr<ITransactionBase> tc = client.NetBase->CreerTransaction(false);
      Rejeu& r = rejeux[copie];
      for (int32_t i = 0; i < 4; ++i) {
        ASSERT_FALSE(client.NetSalles()->TraiterCommandeModification(Commande(i)));
        ASSERT_EQ(client.Salles()->NombreArticles(), 1u);
        const uint32_t n = client.Salles()->NumerosArticles().front();
        if (i == 0) {
          ASSERT_TRUE(client.Salles()->AccederParNumero(n));
        }
        const TypeSalleTest lu = client.Salles()->Get(n);
        r.Records.emplace_back(lu.Capacite, lu.Etage);
        r.Fenetres.emplace_back(client.Salles()->ArticleCourant().Capacite, client.Salles()->ArticleCourant().Etage);
      }
      r.Compteur = client.Salles()->CompteurIdent();
      r.Appels = client.NetSalles()->Appels;
      tc->Rollback();
      EXPECT_EQ(client.Salles()->NombreArticles(), 0u);
    }
    EXPECT_TRUE(rejeux[1] == rejeux[0]) << (apres ? "" : "sans travail après chargement");
    EXPECT_EQ(rejeux[1].Records, (std::vector<std::pair<int32_t, int32_t>>{{20, 1}, {25, 1}, {25, -3}, {0, 0}}));
    EXPECT_EQ(rejeux[1].Fenetres, rejeux[1].Records);
  }
}

// --- Datum basics -----------------------------------------------------------------------------------------

class TTemoinSuppression : public TObject {
 public:
  void Noter(TCustomNetDonnee* ADonnee) { Noms.push_back(ADonnee->NomDonnee()); }
  std::vector<std::string> Noms;
};

TEST(NetDonnees, OnDeleteEnvoiPartielEtBase) {
  TTemoinSuppression temoin;
  {
    TBaseReseauFixture f;
    EXPECT_TRUE(f.NetSalles()->VerifierBase(f.NetBase));
    EXPECT_FALSE(f.NetSalles()->VerifierBase(nullptr));
    f.NetSalles()->OnDelete()->Add(TMethode<void(TCustomNetDonnee*)>::De(&temoin, &TTemoinSuppression::Noter));
    IPtr<IEnvoiPartiel> envoi =
        Supports<IEnvoiPartiel>(static_cast<IInterface*>(static_cast<IPersistanceXi*>(f.NetSalles())));
    ASSERT_TRUE(envoi);
    f.NetSalles()->AjouterIdentAEnvoyer(4);
    envoi->SetEnvoiPartiel(false);  // same value: nothing
    EXPECT_EQ(f.NetSalles()->NombreElementsAEnvoyer(), 1);
    envoi->SetEnvoiPartiel(true);
    EXPECT_TRUE(envoi->GetEnvoiPartiel());
    EXPECT_EQ(f.NetSalles()->NombreElementsAEnvoyer(), 0);
    EXPECT_EQ(f.NetSalles()->StrTexteErreurArticleInexistant(), "Article inexistant SALLES (TNetXiSalles)");
  }
  EXPECT_EQ(temoin.Noms, (std::vector<std::string>{"SALLES"}));
}

TEST(NetDonnees, ErreurAbandonReconnueParSonInterface) {
  IPtr<IErreur> abandon(Creer<TErreurAbandonLectureArticle>());
  EXPECT_TRUE(Supports<IErreurAbandonLectureArticle>(abandon));
  EXPECT_EQ(abandon->GetMessage(), "");
  EXPECT_FALSE(Supports<IErreurAbandonLectureArticle>(NouvelleErreur("x")));
  EXPECT_EQ(IErreurAbandonLectureArticle::IID, Guid("{4400596D-8305-4A5E-9609-E67E28546F7B}"));
  EXPECT_EQ(IEnvoiPartiel::IID, Guid("{79809FF8-A5A9-47E5-A885-26BF29C359D1}"));
}

}  // namespace NV_FICHIER
