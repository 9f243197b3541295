// The database file of the fixture base, byte for byte: two net tables (MATIERES, SALLES) written
// whole, then two journalled commands, checked against bytes built by hand from the file layout (the
// 276-byte header, the base header, the "PARAM" block, the "DATA" blocks with their 8-byte table
// headers and "ArTi" markers, the "CMD" blocks that start with the alias "MA"); the file read back
// through the class its signature selects, tables rebuilt and journal replayed; each failure of the
// layout seen through the whole read of the file object (TNetFichier::Lire); and the replay of the
// common article blocks in one loop, against the general reading of the same blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/binary_formatter.h"
#include "core/exceptions_serialisables.h"
#include "core/flux.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/octets.h"
#include "core/support/textes_erreurs.h"
#include "kernel/fichiers_partages.h"
#include "kernel/formatters_net.h"
#include "kernel/net_fichier.h"
#include "kernel/support/base_reseau_fixtures.h"

namespace nv::test_fichier_base_octets {
namespace {

using namespace ::nv::test;
using namespace ::nv_test_reseau;

// The 276-byte file header of the fixture's class ("FX", file version 1.0) for "FIXTURE" 1.2.3.4.
std::string EnteteFichier() {
  std::string nom = std::string("\x07") + "FIXTURE";
  nom.resize(256, '\0');
  return H("46 58 01 00") + nom + Entier(1) + Entier(2) + Entier(3) + Entier(4);
}

std::string BlocDonnee(const std::string& ANom, const std::string& AClasse, const std::string& AContenu) {
  return Compte("DATA") + Compte(ANom) + Compte(AClasse) + Compte(AContenu);
}

std::string EnteteTable(uint32_t ACompteur, int32_t ANombre) {
  return Entier(static_cast<int32_t>(ACompteur)) + Entier(ANombre);
}

// Every message of an error and of its descendants, joined by " | ".
std::vector<std::string> Codes(TBaseReseauFixture& ABase) {
  std::vector<std::string> codes;
  for (uint32_t n : ABase.Matieres()->NumerosArticles()) codes.push_back(ABase.Matieres()->Get(n).Code.VersChaine());
  return codes;
}

std::vector<int32_t> Capacites(TBaseReseauFixture& ABase) {
  std::vector<int32_t> capacites;
  for (uint32_t n : ABase.Salles()->NumerosArticles()) capacites.push_back(ABase.Salles()->Get(n).Capacite);
  return capacites;
}

class FichierBaseOctets : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    ASSERT_NO_FATAL_FAILURE(EcrireBase());
  }

  // Creates the base, writes two subjects and a room whole, then journals a subject and a room.
  void EcrireBase() {
    ASSERT_NO_FATAL_FAILURE(EcrireBaseOuverte());
    FOctets = test::LireFichier(FDossier / "fixture.nvb");
  }
  void EcrireBaseOuverte() {
    TBaseReseauFixture base(FDossier.Chemin());
    IPtr<IErreur> erreur;
    base.NetBase->CreerBaseAvecFichiers(base.NomFichier, {GOF_LectureEcritureExclusive}, nullptr, nullptr, 0, 0,
                                        nullptr, erreur);
    ASSERT_EQ(erreur, nullptr) << TexteErreur(erreur);
    TypeMatiereTest math = Matiere(0, "MATH", 2, 1);
    TypeMatiereTest phys = Matiere(0, "PHYS", 3, 2);
    TypeSalleTest salle = Salle(0, 30, 1);
    base.NetMatieres()->NetCreerArticle(&math);
    base.NetMatieres()->NetCreerArticle(&phys);
    base.NetSalles()->NetCreerArticle(&salle);
    TNetFichier* fichier = base.NetBase->FichierControle();
    fichier->Ecrire(nullptr, nullptr, false, erreur);
    ASSERT_EQ(erreur, nullptr) << TexteErreur(erreur);
    FTailleSansJournal = test::LireFichier(base.NomFichier).size();
    TypeMatiereTest chim = Matiere(0, "CHIM", 4, 3);
    TypeSalleTest grande = Salle(0, 120, 0);
    base.NetMatieres()->NetCreerArticle(&chim);
    base.NetSalles()->NetCreerArticle(&grande);
    fichier->Flush();
    FOctetsOuvert = test::LireFichier(base.NomFichier);
    FFinJournalOuvert = fichier->FinJournal();
  }

  // The file without its journal, built by hand.
  static std::string Attendu() {
    const std::string matieres = EnteteTable(2, 2) + MarqueurEcrit() + NetMatiere(1, "MATH", 2, 1) + MarqueurEcrit() +
                                 NetMatiere(2, "PHYS", 3, 2);
    const std::string salles = EnteteTable(1, 1) + MarqueurEcrit() + NetSalle(1, 30, 1);
    return EnteteFichier() + Entier(2) + Compte("PARAM") + Entier(0) +
           BlocDonnee("MATIERES", "TNetXiMatieres", matieres) + BlocDonnee("SALLES", "TNetXiSalles", salles);
  }

  // Reads AOctets through a fresh base's control file, opened read-only; the error collected.
  IPtr<IErreur> LireFichier(const std::string& AOctets, TBaseReseauFixture& ABase) {
    const std::string nom = FDossier.Ecrire("cas.nvb", AOctets);
    TNetFichier* fichier = ABase.NetBase->FichierControle();
    IPtr<IErreur> erreur;
    fichier->SetNomFichier(nom, false, erreur);
    fichier->OuvrirFichier(GOF_LectureSeule, false, erreur);
    EXPECT_EQ(erreur, nullptr) << TexteErreur(erreur);
    fichier->Lire(nullptr, nullptr, nullptr, erreur);
    return erreur;
  }

  DossierTemporaire FDossier;
  ApplicationEnregistree FApplication;
  size_t FTailleSansJournal = 0;
  // The file once the base is closed; the same while it was open, and where its journal ended then.
  std::string FOctets;
  std::string FOctetsOuvert;
  int64_t FFinJournalOuvert = 0;
};

TEST_F(FichierBaseOctets, LesDonneesEcritesEntieresSontCellesDeLaDisposition) {
  const std::string attendu = Attendu();
  ASSERT_EQ(FTailleSansJournal, attendu.size());
  EXPECT_EQ(FOctets.substr(0, attendu.size()), attendu);
}

// Each "CMD" block: the tag, a size that reaches exactly the next tag (or the end), then a command
// written as an object under its alias "MA".
TEST_F(FichierBaseOctets, LeJournalAjouteDeuxBlocsCMDSousLAliasMA) {
  size_t position = Attendu().size();
  int blocs = 0;
  while (position < FOctets.size()) {
    SCOPED_TRACE("bloc " + std::to_string(blocs));
    ASSERT_EQ(FOctets.substr(position, 7), Compte("CMD"));
    ASSERT_LE(position + 11, FOctets.size());
    const auto taille = LirePetitBoutiste<int32_t>(FOctets.data() + position + 7);
    ASSERT_LE(position + 11 + static_cast<size_t>(taille), FOctets.size());
    EXPECT_EQ(FOctets.substr(position + 11, 6), Compte("MA"));
    position += 11 + static_cast<size_t>(taille);
    ++blocs;
  }
  EXPECT_EQ(position, FOctets.size());
  EXPECT_EQ(blocs, 2);
}

// While the base is open the journal is followed by a room of zeros, the file grown to a multiple of
// its step; the closed file is its blocks and nothing else, the same bytes as the open one up to the
// journal's end.
TEST_F(FichierBaseOctets, LaReserveDeZerosDuFichierOuvertNeResteQueLeTempsDeLOuverture) {
  ASSERT_EQ(static_cast<int64_t>(FOctets.size()), FFinJournalOuvert);
  EXPECT_GT(FOctetsOuvert.size(), FOctets.size());
  EXPECT_EQ(static_cast<int64_t>(FOctetsOuvert.size()) % TailleReserveJournal, 0);
  EXPECT_EQ(FOctetsOuvert.substr(0, FOctets.size()), FOctets);
  EXPECT_EQ(FOctetsOuvert.find_first_not_of('\0', FOctets.size()), std::string::npos);
}

TEST_F(FichierBaseOctets, LaClasseDeLaSignatureRelitLeFichierEtRejoueLeJournal) {
  TStringStream flux(FOctets);
  IPtr<IBinaryFormatter> formatter(Creer<TBinaryFormatter>(nullptr, false, &flux, false));
  UniqueObjet<TListeNetFormatterFixture> liste(Creer<TListeNetFormatterFixture>());
  EXPECT_EQ(liste->ClasseLectureFormatter(formatter.get(), ".nvb"), ClasseNetFormatter<TNetFormatterFixture>());

  TBaseReseauFixture relue(FDossier.Chemin());
  IPtr<IErreur> erreur;
  relue.NetBase->LireBaseDepuisFichiers(relue.NomFichier, {GOF_LectureSeule}, nullptr, 0, 0, nullptr, erreur);
  EXPECT_EQ(erreur, nullptr) << TexteErreur(erreur);
  EXPECT_EQ(Codes(relue), (std::vector<std::string>{"MATH", "PHYS", "CHIM"}));
  EXPECT_EQ(Capacites(relue), (std::vector<int32_t>{30, 120}));
  EXPECT_EQ(relue.Matieres()->CompteurIdent(), 3u);
  EXPECT_EQ(relue.NetBase->FichierControle()->PositionJournalTronque(), -1);
}

// Each row of the layout's failure table, through the whole read of the file object: the layout's
// message sits under "TNetFichier.Lire : Erreur de lecture <file>", raised as EExceptionLectureFichier,
// or returned when reading goes on.
TEST_F(FichierBaseOctets, ChaqueEchecDeLaDispositionDonneSonExceptionEtSonMessage) {
  const std::string nom = FDossier / "cas.nvb";
  const std::string sansJournal = Attendu();
  const size_t debutParametres = 280;
  const size_t debutSalles = sansJournal.find(Compte("DATA") + Compte("SALLES"));
  ASSERT_NE(debutSalles, std::string::npos);
  std::string tailleDonneeFausse = sansJournal;
  tailleDonneeFausse.replace(debutSalles + 8 + 10 + 16, 4, Entier(19));
  std::string parametreFaux = sansJournal;
  parametreFaux.replace(debutParametres + 4, 5, "PARAX");
  std::string tailleParametresFausse = sansJournal;
  tailleParametresFausse.replace(debutParametres + 9, 4, Entier(2));
  std::string commandeCourte = FOctets;
  const size_t premierCmd = sansJournal.size();
  const auto taille = LirePetitBoutiste<int32_t>(FOctets.data() + premierCmd + 7);
  commandeCourte.replace(premierCmd + 7, 4, Entier(taille + 1));
  std::string inconnue = sansJournal;
  inconnue.replace(debutSalles + 8 + 4, 6, "SALLEX");
  // An article marked as not written: the datum reports it and reading goes on.
  const std::string nonEcrit =
      sansJournal.substr(0, debutSalles) + BlocDonnee("SALLES", "TNetXiSalles", EnteteTable(1, 1) + MarqueurNonEcrit());
  // A marker that is neither of the two: the shift abandons the whole read.
  std::string decale = sansJournal;
  decale.replace(debutSalles + 8 + 10 + 16 + 4 + 8, 4, "XXXX");

  struct Cas {
    const char* Nom;
    std::string Octets;
    bool Leve;
    std::string Message;
  };
  const std::vector<Cas> cas = {
      {"header cut short", sansJournal.substr(0, 200), true, "LireEnteteFichier " + nom + " : Erreur chargement"},
      {"base header cut short", sansJournal.substr(0, 278), true, "LireEnteteFichier " + nom + " : Erreur chargement"},
      {"parameter tag", parametreFaux, true, "LireEnteteFichier " + nom + " : Erreur chargement"},
      {"parameter size", tailleParametresFausse, true, "LireEnteteFichier " + nom + " : Erreur chargement"},
      {"datum size", tailleDonneeFausse, true, "Différence de taille écrite et lue de la netdonnee SALLES"},
      {"fewer data than the base header", sansJournal.substr(0, debutSalles), true,
       "Nombre de tables lues inférieur au nombre de tables écrites"},
      {"command size", commandeCourte, true, "LireCommande " + nom + " : Erreur chargement"},
      {"datum unknown to the base", inconnue, false,
       "La netdonnee SALLEX est écrite dans le fichier mais n'est plus connue (peut-être normal)"},
      {"datum content unreadable", nonEcrit, false, "SALLES - Article non écrit"},
      {"datum content shifted", decale, true, "SALLES - Canary article non vérifié (décalage ?)"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseReseauFixture base(FDossier.Chemin());
    IPtr<IErreur> erreur;
    std::string texte;
    try {
      erreur = LireFichier(c.Octets, base);
      EXPECT_FALSE(c.Leve) << "no exception";
      texte = TexteErreur(erreur);
    } catch (const EExceptionLectureFichier& e) {
      EXPECT_TRUE(c.Leve) << e.what();
      texte = TexteErreur(As<IErreur>(e.GetResultat()));
    }
    EXPECT_EQ(texte.rfind("TNetFichier.Lire : Erreur de lecture " + nom, 0), 0u) << texte;
    EXPECT_NE(texte.find(c.Message), std::string::npos) << texte;
  }
}

// A "CMD" block of an article command as the journal writes it: the alias "MA", the table's name, the
// kind, then the snapshot's block (ident, record size, record).
// AQueue: bytes left in the snapshot's block after the record.
std::string BlocArticle(const std::string& ATable, int32_t ANature, uint32_t AIdent, const std::string& ARecord,
                        const std::string& AQueue = "") {
  const std::string contenu =
      Compte("MA") + Compte(ATable) + Entier(ANature) +
      Compte(Entier(static_cast<int32_t>(AIdent)) + Entier(static_cast<int32_t>(ARecord.size())) + ARecord + AQueue);
  return Compte("CMD") + Compte(contenu);
}

// The closed file, byte for byte, is the layout built by hand: the data written whole, then the two
// journalled creations, and nothing behind them (the room of zeros kept while the file was open is cut
// off at close).
TEST_F(FichierBaseOctets, LeFichierFermeEstLaDispositionOctetPourOctet) {
  EXPECT_EQ(Hex(FOctets), Hex(Attendu() + BlocArticle("MATIERES", 0, 3, NetMatiere(3, "CHIM", 4, 3)) +
                              BlocArticle("SALLES", 0, 2, NetSalle(2, 120, 0))));
}

// What a read leaves: the error's text, each table's rows and ident counter, the calls of the tables'
// hooks in order.
std::string Etat(TBaseReseauFixture& ABase, const IPtr<IErreur>& AErreur) {
  std::string etat = "erreur: " + TexteErreur(AErreur) + "\nmatieres:";
  for (const std::string& code : Codes(ABase)) etat += " " + code;
  etat += " / " + std::to_string(ABase.Matieres()->CompteurIdent()) + "\nsalles:";
  for (int32_t capacite : Capacites(ABase)) etat += " " + std::to_string(capacite);
  etat += " / " + std::to_string(ABase.Salles()->CompteurIdent()) + "\nappels:";
  for (const std::string& appel : ABase.NetMatieres()->Appels) etat += " " + appel;
  for (const std::string& appel : ABase.NetSalles()->Appels) etat += " " + appel;
  return etat;
}

// The journal's blocks read the general way and replayed by the database formatter in one loop give
// the same base, errors and hook calls: each case's blocks come first in one journal (the general
// reading of a table's first block), behind a no-op block of each table in another (every block of the
// case then of a table met before). Both with the base loading and outside a load; loading, also
// without after-load work, the rooms' table then read by conversion and as a table whose stored records
// are its in-memory ones (its modifications copied from where their blocks hold them), which gives what
// the conversion gives but for the records the conversion alone refuses.
TEST_F(FichierBaseOctets, LesBlocsDUneTableDejaVueRejouesEnPlaceDonnentCeQueDonneLaLectureGenerale) {
  const std::string sansJournal = Attendu();
  // A modification of an ident no article has: replayed, it does nothing.
  const std::string neutres =
      BlocArticle("MATIERES", 1, 99, NetMatiere(99, "NUL")) + BlocArticle("SALLES", 1, 99, NetSalle(99, 1));
  struct Cas {
    const char* Nom;
    std::string Blocs;
    bool RefusParConversion = false;  // a room's conversion refuses a record that a copy takes
  };
  const std::vector<Cas> cas = {
      {"modifications", BlocArticle("MATIERES", 1, 1, NetMatiere(1, "MATH", 5, 6)) +
                            BlocArticle("SALLES", 1, 1, NetSalle(1, 45, 2)) +
                            BlocArticle("MATIERES", 1, 2, NetMatiere(2, "PHYZ", 3, 2))},
      {"creations, the ident counter following",
       BlocArticle("MATIERES", 0, 7, NetMatiere(7, "BIO", 1, 1)) + BlocArticle("SALLES", 0, 2, NetSalle(2, 12))},
      {"a deletion then a creation", BlocArticle("MATIERES", 2, 1, NetMatiere(1, "MATH", 2, 1)) +
                                         BlocArticle("MATIERES", 0, 3, NetMatiere(3, "CHIM"))},
      {"an ident no article has",
       BlocArticle("SALLES", 2, 42, NetSalle(42, 3)) + BlocArticle("MATIERES", 1, 42, NetMatiere(42, "XX"))},
      {"an ident created twice", BlocArticle("SALLES", 0, 1, NetSalle(1, 50))},
      {"a record the table refuses",
       BlocArticle("SALLES", 1, 1, NetSalle(1, -5)) + BlocArticle("SALLES", 0, 5, NetSalle(5, -1)), true},
      {"a modification that changes the ident", BlocArticle("MATIERES", 1, 2, NetMatiere(9, "PHYS"))},
      {"a kind above the deletion",
       BlocArticle("MATIERES", 3, 1, NetMatiere(1, "MATH")) + BlocArticle("MATIERES", 1, 1, NetMatiere(1, "MAT2"))},
      {"a record of another size",
       BlocArticle("SALLES", 1, 1, NetSalle(1, 8) + "xy") + BlocArticle("SALLES", 1, 1, NetSalle(1, 9))},
      {"bytes after the record",
       BlocArticle("SALLES", 1, 1, NetSalle(1, 8), "zz") + BlocArticle("SALLES", 1, 1, NetSalle(1, 9))},
      {"an unknown table", BlocArticle("GYMNASES", 1, 1, NetSalle(1, 8)) + BlocArticle("SALLES", 1, 1, NetSalle(1, 7))},
  };
  struct Lecture {
    bool Chargement;
    bool ApresChargement;  // the rooms' table has after-load work
    bool Copie;            // the rooms' stored records are their in-memory ones
  };
  const std::vector<Lecture> lectures = {
      {false, true, false}, {true, true, false}, {true, false, false}, {true, false, true}};
  for (const Cas& c : cas) {
    std::vector<std::string> parLecture;
    for (const auto [chargement, apres, copie] : lectures) {
      SCOPED_TRACE(std::string(c.Nom) + (chargement ? " (loading)" : "") + (apres ? "" : " (no after-load work)") +
                   (copie ? " (rooms copied)" : ""));
      const std::string& blocs = c.Blocs;
      std::string etats[2];
      for (int k = 0; k < 2; ++k) {
        const std::string octets = sansJournal + (k == 0 ? blocs : neutres + blocs);
        TBaseReseauFixture base(FDossier.Chemin());
        base.NetSalles()->ApresChargement = apres;
        base.NetSalles()->InfosArticleModifiables().NetArticleEstLeRecord = copie;
        ASSERT_EQ(base.NetSalles()->NetArticleCopiable(), copie);
        IPtr<IErreur> erreur;
        try {
          if (chargement) {
            test::EcrireFichier(base.NomFichier, octets);
            base.NetBase->LireBaseDepuisFichiers(base.NomFichier, {GOF_LectureSeule}, nullptr, 0, 0, nullptr, erreur);
          } else {
            erreur = LireFichier(octets, base);
          }
        } catch (const EResultat& e) {
          erreur = As<IErreur>(e.GetResultat());
          etats[k] = std::string("raised ") + e.what() + "\n";
        }
        etats[k] += Etat(base, erreur);
        EXPECT_EQ(base.NetSalles()->NetArticleCopiable(), copie) << "the rooms' table read as set";
      }
      EXPECT_EQ(etats[1], etats[0]);
      parLecture.push_back(etats[0]);
    }
    if (!c.RefusParConversion) {
      EXPECT_EQ(parLecture[3], parLecture[2]) << c.Nom << ": copied as converted";
    }
  }
}

// A long journal whose rooms' modifications wait in windows and are replayed together by table: the
// windows filled up, and cut by the other commands (the subjects' modifications read by conversion, the
// rooms' creations and deletions, a modification that changes its ident), with repeated idents, an
// ident no article has, and modifications of a deleted room (skipped) before it is created again. The
// rooms copied in place leave the base, the errors and the hook calls that their conversion one by one
// leaves.
TEST_F(FichierBaseOctets, LesModificationsRejoueesParFenetresDonnentCeQueDonneLeRejeuUnParUn) {
  std::string blocs =
      BlocArticle("MATIERES", 1, 99, NetMatiere(99, "NUL")) + BlocArticle("SALLES", 1, 99, NetSalle(99, 1));
  for (uint32_t ident = 2; ident <= 6; ++ident) blocs += BlocArticle("SALLES", 0, ident, NetSalle(ident, 10));
  for (int32_t i = 0; i < 400; ++i) {
    const auto ident = static_cast<uint32_t>(1 + i % 6);
    blocs += BlocArticle("SALLES", 1, ident, NetSalle(ident, 100 + i, i % 3));
    if (i < 100 && i % 7 == 3) {
      const auto matiere = static_cast<uint32_t>(1 + i % 2);
      blocs += BlocArticle("MATIERES", 1, matiere, NetMatiere(matiere, ("M" + std::to_string(i)).c_str(), i, 1));
    }
    if (i % 50 == 20) blocs += BlocArticle("SALLES", 1, 42, NetSalle(42, i));
    if (i == 110) blocs += BlocArticle("SALLES", 2, 4, NetSalle(4, 0));
    if (i == 150) blocs += BlocArticle("SALLES", 0, 4, NetSalle(4, 7));
    if (i == 320) blocs += BlocArticle("SALLES", 1, 3, NetSalle(8, 33));
  }
  // What follows the long run: nothing, a torn tail, a block of an unknown table then a room's
  // modification, a damaged block.
  const std::string salle = BlocArticle("SALLES", 1, 2, NetSalle(2, 600));
  std::string tagFaux = salle;
  tagFaux.replace(4, 3, "CMX");
  struct Fin {
    const char* Nom;
    std::string Octets;
    bool MemesSalles;  // the rooms are those of the run
  };
  const std::vector<Fin> fins = {
      {"the journal's end", "", true},
      {"a torn tail", salle.substr(0, salle.size() - 3), true},
      {"an unknown table", BlocArticle("GYMNASES", 1, 1, NetSalle(1, 8)) + salle, false},
      {"a damaged block", tagFaux + salle, false},
  };
  for (const Fin& fin : fins) {
    SCOPED_TRACE(fin.Nom);
    const std::string octets = Attendu() + blocs + fin.Octets;
    std::string etats[2];
    for (int k = 0; k < 2; ++k) {
      SCOPED_TRACE(k == 0 ? "copied in place" : "converted one by one");
      TBaseReseauFixture base(FDossier.Chemin());
      base.NetSalles()->ApresChargement = false;
      base.NetSalles()->InfosArticleModifiables().NetArticleEstLeRecord = k == 0;
      ASSERT_EQ(base.NetSalles()->NetArticleCopiable(), k == 0);
      test::EcrireFichier(base.NomFichier, octets);
      IPtr<IErreur> erreur;
      try {
        base.NetBase->LireBaseDepuisFichiers(base.NomFichier, {GOF_LectureSeule}, nullptr, 0, 0, nullptr, erreur);
      } catch (const EResultat& e) {
        erreur = As<IErreur>(e.GetResultat());
        etats[k] = std::string("raised ") + e.what() + "\n";
      }
      etats[k] += Etat(base, erreur);
      if (!fin.MemesSalles) continue;
      // The last modification of each room wins; room 3 became room 8, which counts the idents.
      std::vector<int32_t> capacites = Capacites(base);
      std::sort(capacites.begin(), capacites.end());
      EXPECT_EQ(capacites, (std::vector<int32_t>{33, 494, 495, 496, 497, 499}));
      EXPECT_EQ(base.Salles()->CompteurIdent(), 8u);
    }
    EXPECT_EQ(etats[0], etats[1]);
  }
}

// The database formatter's loop takes the run of common article blocks of tables met before, applied
// to their tables, and stops at the first block of any other form with the position at its tag.
TEST_F(FichierBaseOctets, LaBoucleDeRejeuPrendLesBlocsCourantsEtSArreteAuPremierAutre) {
  const std::string debut =
      BlocArticle("MATIERES", 1, 99, NetMatiere(99, "NUL")) + BlocArticle("SALLES", 1, 99, NetSalle(99, 1));
  const std::string courants = BlocArticle("MATIERES", 1, 1, NetMatiere(1, "MAT1")) +
                               BlocArticle("SALLES", 1, 1, NetSalle(1, 77)) +
                               BlocArticle("MATIERES", 1, 2, NetMatiere(2, "PHY2"));
  const std::string apres = BlocArticle("SALLES", 1, 1, NetSalle(1, 88));
  const std::string commun = BlocArticle("MATIERES", 1, 1, NetMatiere(1, "M"));
  std::string autreClasse = commun;
  autreClasse.replace(11, 6, Compte("MP"));
  std::string tagFaux = commun;
  tagFaux.replace(4, 3, "CMX");
  std::string tailleNegative = commun;
  tailleNegative.replace(7, 4, Entier(-1));
  struct Cas {
    const char* Nom;
    std::string Arret;     // the block the loop stops at ("": the journal's end)
    bool Dernier = false;  // the journal ends with it
  };
  const std::vector<Cas> cas = {
      {"the journal's end", ""},
      {"another class name", autreClasse},
      {"a tag other than the command's", tagFaux},
      {"a negative size", tailleNegative},
      {"a block longer than the bytes left", commun.substr(0, commun.size() - 1), true},
      {"a table never met", BlocArticle("GYMNASES", 1, 1, NetSalle(1, 8))},
      {"a name that starts as a table's", BlocArticle("MATIERESX", 1, 1, NetMatiere(1, "M"))},
      {"a name that a table's starts with", BlocArticle("MATIERE", 1, 1, NetMatiere(1, "M"))},
      {"a kind above the deletion", BlocArticle("MATIERES", 3, 1, NetMatiere(1, "M"))},
      {"a negative kind", BlocArticle("MATIERES", -1, 1, NetMatiere(1, "M"))},
      {"a record of another size", BlocArticle("SALLES", 1, 1, NetSalle(1, 8) + "xy")},
      {"bytes after the record", BlocArticle("SALLES", 1, 1, NetSalle(1, 8), "zz")},
      {"a snapshot cut short", BlocArticle("SALLES", 1, 1, NetSalle(1, 8)).substr(0, 11) + Compte("MA") +
                                   Compte("SALLES") + Entier(1) + Compte(Entier(1) + Entier(TailleNetSalle))},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseReseauFixture base(FDossier.Chemin());
    base.Matieres()->CreerArticle(Matiere(1, "MATH", 2, 1));
    base.Matieres()->CreerArticle(Matiere(2, "PHYS", 3, 2));
    base.Salles()->CreerArticle(Salle(1, 30, 1));
    const std::string journal = debut + courants + c.Arret + (c.Arret.empty() || c.Dernier ? "" : apres);
    TStringStream flux(journal);
    IPtr<IBinaryFormatter> binaire(Creer<TBinaryFormatter>(nullptr, false, &flux, false));
    IPtr<INetFormatter> f(ClasseNetFormatter<TNetFormatterFixture>()->CreateFromStream(binaire.get()));
    f->SetContexte(base.NetBase->ContexteSerialisation());
    // varies: the factory's result
    auto* database = dynamic_cast<TNetDatabaseFormatter*>(f.get());
    ASSERT_NE(database, nullptr);
    IPtr<IErreur> erreur;
    // Nothing is taken before a block of the article command was read the general way.
    EXPECT_EQ(database->RejouerArticlesEnPlace(erreur, "rejeu"), 0);
    for (int k = 0; k < 2; ++k) {
      ASSERT_TRUE(f->EstBlocCommande());
      TCommandeModification* commande = nullptr;
      f->LireCommandeARejouer(commande, erreur);
      ASSERT_NE(commande, nullptr);
    }
    EXPECT_EQ(database->RejouerArticlesEnPlace(erreur, "rejeu"), 3);
    EXPECT_EQ(flux.Position(), static_cast<int64_t>(debut.size() + courants.size()));
    EXPECT_EQ(erreur, nullptr) << TexteErreur(erreur);
    EXPECT_EQ(Codes(base), (std::vector<std::string>{"MAT1", "PHY2"}));
    EXPECT_EQ(Capacites(base), (std::vector<int32_t>{77}));
    // Stopped at the same block again.
    EXPECT_EQ(database->RejouerArticlesEnPlace(erreur, "rejeu"), 0);
  }
}

}  // namespace
}  // namespace nv::test_fichier_base_octets
