// The examination of database files: fixture files built by hand from the layout of the file format
// (header, base header, "PARAM", two "DATA", three "CMD" whose bytes are also those the database
// formatter writes for real commands), their map, header fields and decoded commands, the text and
// JSON renderings, the reading class chosen by signature (an unknown one is damaged, a class with a
// layout of its own is mapped by guess and not verified), a base header that the reading class and
// the file disagree on, a damaged file for each failure of the format with the file named in its
// message, a journal torn at every byte of its last block, the article blocks judged as the datum's
// class writes its records (exactly or at least their ident, size and record), and the reading of a
// file under the sharing rules.
#include "kernel/inspection_fichier_base.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/support/dossier_temporaire.h"
#include "core/support/octets.h"
#include "kernel/commandes_modification.h"
#include "kernel/fichiers_partages.h"
#include "kernel/formatters_net.h"
#include "kernel/support/net_donnees_fixtures.h"

namespace nv::test_inspection_fichier_base {
namespace {

using namespace ::nv::test;

// --- the layout, by hand ---------------------------------------------------------------------------

// The 276-byte header: signature, 1, 0, then the version (name length, ANSI name zero-filled to 255
// bytes, four Cardinals).
std::string Entete(uint16_t ASignature, const std::string& ANom = "FIXTURE") {
  std::string octets(276, '\0');
  EcrirePetitBoutiste(octets.data(), ASignature);
  octets[2] = 1;
  octets[4] = static_cast<char>(ANom.size());
  std::memcpy(&octets[5], ANom.data(), ANom.size());
  for (int i = 0; i < 4; ++i) std::memcpy(&octets[260 + 4 * i], Entier(i + 1).data(), 4);
  return octets;
}

std::string BlocParametres(const std::string& AContenu) { return Compte("PARAM") + Compte(AContenu); }
std::string BlocDonnee(const std::string& ANom, const std::string& AClasse, const std::string& AContenu) {
  return Compte("DATA") + Compte(ANom) + Compte(AClasse) + Compte(AContenu);
}
std::string BlocCommande(const std::string& AContenu) { return Compte("CMD") + Compte(AContenu); }

const TypeArticleTest KCree = ArticleTest(7, 42, "ABCD");
const TypeArticleTest KSupprime = ArticleTest(9, -1, "WXYZ");

// The journal forms of the three commands: "MA" creation of ident 7, "MA" deletion of ident 9, "MP" of
// the block "GRILLE", method 12, no parameter.
std::string CommandeCreation() { return JournalArticle("MATIERES", 0, 7, OctetsArticle(KCree)); }
std::string CommandeSuppression() { return JournalArticle("MATIERES", 2, 9, OctetsArticle(KSupprime)); }
std::string CommandeParametres() {
  return Compte("MP") + Compte("PARAMBASE") + Compte("GRILLE") + Entier(12) + Entier(0);
}
// The same in the older journal form of the classes without base header: after the class name, a
// string and a Boolean that the reader skips.
std::string CommandeParametresAncienneForme() {
  return Compte("MP") + Compte("") + std::string(1, '\0') + Compte("PARAMBASE") + Compte("GRILLE") + Entier(12) +
         Entier(0);
}

// Up to the last "DATA" block: header, base header (2 data), "PARAM" (4 bytes), MATIERES (6 bytes),
// SALLES (3 bytes). 386 bytes.
std::string SansJournal(uint16_t ASignature = 0x1045, int32_t ANombreNetDonnees = 2) {
  return Entete(ASignature) + Entier(ANombreNetDonnees) + BlocParametres("abcd") +
         BlocDonnee("MATIERES", "TNetXiMatieres", "123456") + BlocDonnee("SALLES", "TNetXiSalles", "xyz");
}

// The sound fixture: 548 bytes, the commands at 386 (57 bytes), 443 (57) and 500 (48).
std::string FichierSain() {
  return SansJournal() + BlocCommande(CommandeCreation()) + BlocCommande(CommandeSuppression()) +
         BlocCommande(CommandeParametres());
}

class InspectionFichierBase : public ::testing::Test {
 protected:
  // The fixtures' "MATIERES" holds the test table's 12-byte records, of a fixed size.
  void SetUp() override {
    DeclarerClassesCommandesTest();
    NoterDispositionNetArticle("TNetXiMatieres", true);
  }
};

// A test table whose records are written field by field.
class TNetXiParChampsEssai : public TNetXiTest {
  NV_CLASSE(TNetXiParChampsEssai, TNetXiTest)
 public:
  using TNetXiTest::TNetXiTest;
  void InitialiserInfosArticle(TypeInfosArticle& AInfos) override {
    TNetXiTest::InitialiserInfosArticle(AInfos);
    AInfos.TailleNetArticlePersistanteFixe = false;
  }
};

void AttendreElements(const TResultatInspection& AResultat, const std::vector<TElementInspecte>& AAttendus) {
  ASSERT_EQ(AResultat.Elements.size(), AAttendus.size());
  for (size_t i = 0; i < AAttendus.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(AResultat.Elements[i].Genre, AAttendus[i].Genre);
    EXPECT_EQ(AResultat.Elements[i].Nom, AAttendus[i].Nom);
    EXPECT_EQ(AResultat.Elements[i].Debut, AAttendus[i].Debut);
    EXPECT_EQ(AResultat.Elements[i].Taille, AAttendus[i].Taille);
  }
}

}  // namespace

TEST_F(InspectionFichierBase, TheDatabaseFormatterWritesTheHandBuiltCommandBlocks) {
  UniqueObjet<TNetBaseTest> base(Creer<TNetBaseTest>());
  TNetXiTest* table = base->Ajouter(Creer<TNetXiTest>(base.get(), "MATIERES"));
  TNetDonneeParametresTest* parametres = base->Ajouter(Creer<TNetDonneeParametresTest>(base.get()));
  const uint32_t cree = table->Ajouter(KCree);
  const uint32_t supprime = table->Ajouter(KSupprime);

  TStringStream flux(SansJournal());
  IPtr<IBinaryFormatter> disque(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
  IPtr<INetFormatter> formatter(ClasseNetFormatter<TNetDatabaseFormatter>()->CreateFromStream(disque.get()));
  UniqueObjet<TCommandeModificationArticle> creation(
      Creer<TCommandeModificationArticle>(table, TypeNetCommande::C, cree, nullptr));
  UniqueObjet<TCommandeModificationArticle> suppression(
      Creer<TCommandeModificationArticle>(table, TypeNetCommande::S, supprime, nullptr));
  UniqueObjet<TCommandeModificationParametreBase> parametre(
      Creer<TCommandeModificationParametreBase>(parametres, "GRILLE", 12, std::vector<TCustomParametre*>{}, nullptr));
  IPtr<IErreur> erreur;
  for (TCommandeModification* commande :
       std::vector<TCommandeModification*>{creation.get(), suppression.get(), parametre.get()}) {
    formatter->EcrireCommande(commande, erreur);
    EXPECT_FALSE(erreur);
  }
  EXPECT_EQ(flux.DataString(), FichierSain());
}

TEST_F(InspectionFichierBase, ASoundFileGivesItsHeaderMapAndCommands) {
  const TResultatInspection r = InspecterFichierBase(FichierSain(), "base.zyv");
  EXPECT_TRUE(r.EstSain()) << RaisonInspection(r);
  EXPECT_EQ(r.TailleFichier, 548);
  ASSERT_TRUE(r.EnteteLu);
  EXPECT_EQ(r.Signature, 0x1045);
  EXPECT_EQ(r.ClasseConnue, "TWinFormatterZYV16");
  EXPECT_EQ(r.Encodage, "UTF-8");
  EXPECT_EQ(r.VersionFichier, 1);
  EXPECT_EQ(r.SousVersionFichier, 0);
  EXPECT_EQ(r.NomApplication, "FIXTURE");
  EXPECT_EQ((std::vector<uint32_t>{r.NoVersion, r.NoSousVersion, r.NoRelease, r.NoSousRelease}),
            (std::vector<uint32_t>{1, 2, 3, 4}));
  EXPECT_TRUE(r.EnteteNetBase);
  EXPECT_EQ(r.NombreNetDonnees, 2);
  AttendreElements(r, {{"PARAMETRES", "PARAMETRES", 280, 17},
                       {"DATA", "MATIERES", 297, 48},
                       {"DATA", "SALLES", 345, 41},
                       {"COMMANDES", "COMMANDES", 386, 162}});
  ASSERT_EQ(r.Commandes.size(), 3u);
  struct Attendu {
    int64_t Debut, Taille;
    const char* Stocke;
    const char* Classe;
    const char* Donnee;
    char Nature;
    uint32_t Ident;
    const char* Parametres;
  };
  const std::vector<Attendu> attendus = {
      {386, 57, "MA", "TCOMMANDEMODIFICATIONARTICLE", "MATIERES", 'C', 7, ""},
      {443, 57, "MA", "TCOMMANDEMODIFICATIONARTICLE", "MATIERES", 'S', 9, ""},
      {500, 48, "MP", "TCOMMANDEMODIFICATIONPARAMETREBASE", "PARAMBASE", 0, 0, "GRILLE"},
  };
  for (size_t i = 0; i < attendus.size(); ++i) {
    SCOPED_TRACE(i);
    const TCommandeInspectee& c = r.Commandes[i];
    const Attendu& a = attendus[i];
    EXPECT_EQ(c.Debut, a.Debut);
    EXPECT_EQ(c.Taille, a.Taille);
    EXPECT_EQ(c.NomStocke, a.Stocke);
    EXPECT_EQ(c.NomClasse, a.Classe);
    EXPECT_EQ(c.NomDonnee, a.Donnee);
    EXPECT_EQ(c.Nature, a.Nature);
    EXPECT_EQ(c.AvecIdent, a.Nature != 0);
    EXPECT_EQ(c.Ident, a.Ident);
    EXPECT_EQ(c.NomParametres, a.Parametres);
    EXPECT_TRUE(c.Erreur.empty()) << c.Erreur;
  }
  EXPECT_TRUE(r.Commandes[2].AvecIdentifiantMethode);
  EXPECT_EQ(r.Commandes[2].IdentifiantMethode, 12);
}

TEST_F(InspectionFichierBase, TextRendering) {
  const std::string texte = InspectionEnTexte(InspecterFichierBase(FichierSain(), "base.zyv"));
  for (const char* fragment : {
           "Fichier : base.zyv (548 octets)\n",
           "En-tête : signature 0x1045 (TWinFormatterZYV16), version du fichier 1.0\n",
           "Application : FIXTURE 1.2.3.4\n",
           "Encodage : UTF-8\n",
           "En-tête de base : présent, NombreNetDonnees 2 (réglage de la classe TWinFormatterZYV16)\n",
           "Éléments : 4\n  PARAMETRES PARAMETRES : offset 280, taille 17\n  DATA MATIERES : offset 297, taille 48\n"
           "  DATA SALLES : offset 345, taille 41\n  COMMANDES COMMANDES : offset 386, taille 162\n",
           "Commandes : 3\n  1. offset 386, taille 57 : MA = TCOMMANDEMODIFICATIONARTICLE, donnée MATIERES, nature C, "
           "ident 7\n",
           "  3. offset 500, taille 48 : MP = TCOMMANDEMODIFICATIONPARAMETREBASE, donnée PARAMBASE, paramètres GRILLE, "
           "méthode 12\n",
           "Verdict : sain\n",
       })
    EXPECT_NE(texte.find(fragment), std::string::npos) << fragment << "\n--- in ---\n" << texte;
}

TEST_F(InspectionFichierBase, JsonRenderingAndEscaping) {
  const std::string json = InspectionEnJson(InspecterFichierBase(FichierSain(), "base.zyv"));
  for (const char* fragment : {
           "\"fichier\": \"base.zyv\"",
           "\"signature\": \"0x1045\", \"versionFichier\": 1, \"sousVersionFichier\": 0, \"nomApplication\": "
           "\"FIXTURE\", \"noVersion\": 1, \"noSousVersion\": 2, \"noRelease\": 3, \"noSousRelease\": 4}",
           "\"classeConnue\": \"TWinFormatterZYV16\",\n  \"encodage\": \"UTF-8\",\n  \"dispositionPropre\": false",
           "\"enteteNetBase\": {\"present\": true, \"nombreNetDonnees\": 2, \"decision\": \"réglage de la classe "
           "TWinFormatterZYV16\"}",
           "{\"genre\": \"DATA\", \"nom\": \"SALLES\", \"debut\": 345, \"taille\": 41}",
           "{\"genre\": \"COMMANDES\", \"nom\": \"COMMANDES\", \"debut\": 386, \"taille\": 162}",
           "{\"debut\": 443, \"taille\": 57, \"nomStocke\": \"MA\", \"classe\": \"TCOMMANDEMODIFICATIONARTICLE\", "
           "\"donnee\": \"MATIERES\", \"nature\": \"S\", \"ident\": 9}",
           "\"nomParametres\": \"GRILLE\", \"identifiantMethode\": 12}",
           "\"verdict\": \"sain\",\n  \"sain\": true,\n  \"erreur\": null",
       })
    EXPECT_NE(json.find(fragment), std::string::npos) << fragment << "\n--- in ---\n" << json;
  EXPECT_EQ(json.front(), '{');
  EXPECT_EQ(json.substr(json.size() - 2), "}\n");

  // Names from the file (and the file's own name) are escaped; bytes that are not UTF-8 become U+FFFD.
  const std::string nom = std::string("a\"b\\c\n\x01\t") + "\xC3\xA9";
  const std::string fichier = Entete(0x1045) + Entier(1) + BlocDonnee(nom, "T", "");
  const std::string echappe = InspectionEnJson(InspecterFichierBase(fichier, "x\xFFy"));
  EXPECT_NE(echappe.find("\"nom\": \"a\\\"b\\\\c\\n\\u0001\\t\xC3\xA9\""), std::string::npos) << echappe;
  EXPECT_NE(echappe.find("\"fichier\": \"x\\ufffdy\""), std::string::npos) << echappe;
}

// The reading class is the one the server's formatter list gives the signature; it decides the
// encoding, the base header and the journal form.
TEST_F(InspectionFichierBase, TheSignatureChoosesTheReadingClass) {
  struct Cas {
    const char* Nom;
    std::string Octets;
    const char* Classe;
    const char* Encodage;
    bool EnteteNetBase;
    size_t Elements;
  };
  const std::vector<Cas> cas = {
      {"the current class", FichierSain(), "TWinFormatterZYV16", "UTF-8", true, 4},
      {"with base header, ANSI", Entete(0x0D0C) + Entier(0) + BlocParametres("p"), "TWinFormatterZYV15", "Windows-1252",
       true, 1},
      {"header only, without base header", Entete(0x0D0B), "TWinFormatterZYV14", "Windows-1252", false, 0},
      {"without base header, older journal form",
       Entete(0x0D0B) + BlocDonnee("SALLES", "T", "xyz") + BlocCommande(CommandeParametresAncienneForme()),
       "TWinFormatterZYV14", "Windows-1252", false, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const TResultatInspection r = InspecterFichierBase(c.Octets, "f");
    EXPECT_TRUE(r.EstSain()) << RaisonInspection(r);
    EXPECT_EQ(r.ClasseConnue, c.Classe);
    EXPECT_EQ(r.Encodage, c.Encodage);
    EXPECT_FALSE(r.DispositionPropre);
    EXPECT_EQ(r.EnteteNetBase, c.EnteteNetBase);
    EXPECT_EQ(r.DecisionEnteteNetBase, std::string("réglage de la classe ") + c.Classe);
    EXPECT_EQ(r.Elements.size(), c.Elements);
  }
  const TResultatInspection ancienne = InspecterFichierBase(cas.back().Octets, "f");
  ASSERT_EQ(ancienne.Commandes.size(), 1u);
  EXPECT_EQ(ancienne.Commandes[0].NomParametres, "GRILLE");
  EXPECT_EQ(ancienne.Commandes[0].IdentifiantMethode, 12);
}

// No class claims the signature: the server refuses the file, and so does the checker, before any
// block is read (a file of less than 2 bytes has the signature 0, which no class claims either).
TEST_F(InspectionFichierBase, AFileWhoseSignatureNoClassClaimsIsDamaged) {
  for (const std::string& octets : {Entete(0x5846) + Entier(0), Entete(0x0000) + Entier(2) + BlocParametres("p"),
                                    Entete(0x4510) + Entier(0), std::string("\x45"), std::string()}) {
    SCOPED_TRACE(octets.size());
    const TResultatInspection r = InspecterFichierBase(octets, "base.zyv");
    EXPECT_EQ(r.Verdict, TypeVerdictInspection::Endommage);
    EXPECT_EQ(r.ClasseException, "EExceptionFormatFichierInconnu");
    EXPECT_EQ(r.Message, "TNetFichier.Lire : Format de fichier inconnu");
    EXPECT_EQ(r.Position, 0);
    EXPECT_TRUE(r.ClasseConnue.empty());
    EXPECT_TRUE(r.Elements.empty());
  }
  const TResultatInspection r = InspecterFichierBase(Entete(0x5846) + Entier(0), "base.zyv");
  EXPECT_EQ(RaisonInspection(r),
            "endommagé : EExceptionFormatFichierInconnu : TNetFichier.Lire : Format de fichier inconnu (offset 0)");
  const std::string texte = InspectionEnTexte(r);
  EXPECT_NE(texte.find("En-tête : signature 0x5846 (classe inconnue)"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("Encodage"), std::string::npos) << texte;
  const std::string json = InspectionEnJson(r);
  EXPECT_NE(json.find("\"classeConnue\": null,\n  \"encodage\": null,\n  \"dispositionPropre\": false,\n  "
                      "\"enteteNetBase\": null"),
            std::string::npos)
      << json;
}

// A class that manages the base header read over a file that lacks it would take the first block's
// count for the base header; a class without one would take the base header for a block.
TEST_F(InspectionFichierBase, ABaseHeaderTheClassAndTheFileDisagreeOnIsDamage) {
  struct Cas {
    const char* Nom;
    std::string Octets;
    std::string Message;
    bool EnteteNetBase = false;  // what the file holds at 276
  };
  const std::string attend = ", où la classe TWinFormatterZYV16 attend les 4 octets de l'en-tête de base";
  const std::vector<Cas> cas = {
      {"file of 276 bytes", Entete(0x1045),
       "En-tête de base absent dans base.zyv : le fichier se termine à l'offset 276" + attend},
      {"DATA at 276", Entete(0x1045) + BlocDonnee("SALLES", "T", "xyz"),
       "En-tête de base absent dans base.zyv : un bloc \"DATA\" commence à l'offset 276" + attend},
      {"PARAM at 276", Entete(0x1045) + BlocParametres("p"),
       "En-tête de base absent dans base.zyv : un bloc \"PARAM\" commence à l'offset 276" + attend},
      {"CMD at 276, ANSI class", Entete(0x0D0C) + BlocCommande(CommandeCreation()),
       "En-tête de base absent dans base.zyv : un bloc \"CMD\" commence à l'offset 276, où la classe "
       "TWinFormatterZYV15 attend les 4 octets de l'en-tête de base"},
      {"base header for a class without one", Entete(0x0D0B) + Entier(1) + BlocDonnee("SALLES", "T", "xyz"),
       "En-tête de base inattendu dans base.zyv : la classe TWinFormatterZYV14 n'en gère pas, mais le premier bloc "
       "commence à l'offset 280",
       true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const TResultatInspection r = InspecterFichierBase(c.Octets, "base.zyv");
    EXPECT_EQ(r.Verdict, TypeVerdictInspection::Endommage);
    EXPECT_EQ(r.ClasseException, "EExceptionLectureStream");
    EXPECT_EQ(r.Message, c.Message);
    EXPECT_EQ(r.Position, 276);
    EXPECT_TRUE(r.Elements.empty());
    EXPECT_EQ(r.EnteteNetBase, c.EnteteNetBase);
    const std::string texte = InspectionEnTexte(r);
    EXPECT_NE(texte.find(c.EnteteNetBase ? "En-tête de base : présent, NombreNetDonnees 1 (la classe "
                                           "TWinFormatterZYV14 n'en gère pas, le fichier en a un)\n"
                                         : "En-tête de base : absent (la classe " + r.ClasseConnue +
                                               " en attend un, le fichier n'en a pas)\n"),
              std::string::npos)
        << texte;
  }
}

// A class that reads a layout of its own: the checker maps the blocks with the database layout as a
// guess (the base header by which offset starts a block), says so, and never calls the file sound.
TEST_F(InspectionFichierBase, AClassWithItsOwnLayoutIsMappedByGuessAndNotVerified) {
  struct Cas {
    const char* Nom;
    std::string Octets;
    const char* Classe;
    bool EnteteNetBase;
    const char* Decision;
    size_t Elements;
    std::string Arret;  // where the guessed map stopped; empty when it reached the end
  };
  const std::vector<Cas> cas = {
      {"blocks from 280", Entete(0xBDED) + Entier(1) + BlocDonnee("SALLES", "T", "xyz"), "TWinFormatterZYV10", true,
       "deviné : un bloc ou la fin du fichier à l'offset 280", 1, ""},
      {"blocks from 276", Entete(0xFFFF) + BlocDonnee("SALLES", "T", "xyz"), "TWinFormatterZYVAvant10", false,
       "deviné : un bloc ou la fin du fichier à l'offset 276", 1, ""},
      {"pages", Entete(0xBDED) + std::string(64, '\x11'), "TWinFormatterZYV10", true,
       "deviné : aucun bloc reconnu à 276 ni à 280, en-tête de base supposé", 0,
       "Nombre de tables lues inférieur au nombre de tables écrites"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const TResultatInspection r = InspecterFichierBase(c.Octets, "ancienne.zyv");
    EXPECT_EQ(r.Verdict, TypeVerdictInspection::NonVerifie);
    EXPECT_FALSE(r.EstSain());
    EXPECT_TRUE(r.DispositionPropre);
    EXPECT_EQ(r.ClasseConnue, c.Classe);
    EXPECT_EQ(r.Encodage, "Windows-1252");
    EXPECT_EQ(r.EnteteNetBase, c.EnteteNetBase);
    EXPECT_EQ(r.DecisionEnteteNetBase, c.Decision);
    EXPECT_EQ(r.Elements.size(), c.Elements);
    EXPECT_EQ(r.Message, c.Arret);
    EXPECT_EQ(r.PositionPartieTronquee, -1);
    const std::string raison = RaisonInspection(r);
    EXPECT_EQ(raison.rfind(std::string("non vérifié : disposition propre à la classe ") + c.Classe +
                               ", que cet outil ne lit pas : les éléments sont devinés",
                           0),
              0u)
        << raison;
    EXPECT_EQ(raison.find("la carte devinée s'arrête") != std::string::npos, !c.Arret.empty()) << raison;
    const std::string texte = InspectionEnTexte(r);
    EXPECT_NE(texte.find(std::string("Disposition : propre à la classe ") + c.Classe), std::string::npos) << texte;
    EXPECT_NE(texte.find("Verdict : non vérifié\n"), std::string::npos) << texte;
    const std::string json = InspectionEnJson(r);
    EXPECT_NE(json.find("\"dispositionPropre\": true"), std::string::npos) << json;
    EXPECT_NE(json.find("\"verdict\": \"non vérifié\",\n  \"sain\": false"), std::string::npos) << json;
  }
}

TEST_F(InspectionFichierBase, EachFailureOfTheFormatGivesItsExceptionMessageAndOffset) {
  const std::string commandes = BlocCommande(CommandeCreation());
  struct Cas {
    const char* Nom;
    std::string Octets;
    const char* Exception;
    std::string Message;
    int64_t Position;
  };
  const std::vector<Cas> cas = {
      {"header cut short", Entete(0x1045).substr(0, 200), "EExceptionLectureStream",
       "LireEnteteFichier f : Erreur chargement", 0},
      {"base header cut short", Entete(0x1045) + "\x02\x00", "EExceptionLectureStream",
       "LireEnteteFichier f : Erreur chargement", 0},
      {"parameter size beyond the end", Entete(0x1045) + Entier(0) + Compte("PARAM") + Entier(50) + "ab",
       "EExceptionLectureStream", "LireEnteteFichier f : Erreur chargement", 0},
      {"datum size beyond the end",
       Entete(0x1045) + Entier(1) + Compte("DATA") + Compte("MATIERES") + Compte("T") + Entier(99) + "abc",
       "EExceptionLectureStream", "Différence de taille écrite et lue de la netdonnee MATIERES", 280},
      {"fewer data than the base header says", SansJournal(0x1045, 3) + commandes, "EExceptionLectureStream",
       "Nombre de tables lues inférieur au nombre de tables écrites", 386},
      {"more data than the base header says", SansJournal(0x1045, 1), "EExceptionLectureStream",
       "Nombre de tables lues inférieur au nombre de tables écrites", 386},
      {"negative command size", SansJournal() + Compte("CMD") + Entier(-1) + "abcd", "EExceptionLectureStream",
       "LireCommande f : Erreur chargement", 386},
      {"unknown command class", SansJournal() + BlocCommande(Compte("ZZ") + Compte("MATIERES")),
       "EExceptionLectureStream", "LireCommande f : Erreur chargement : EFormatterError : ", 386},
      {"a class that is no modification command", SansJournal() + BlocCommande(Compte("TNOTIFICATIONSRESEAU")),
       "EExceptionLectureStream",
       "LireCommande f : Erreur chargement : EFormatterError : La classe TNOTIFICATIONSRESEAU n'est pas une commande "
       "de modification",
       386},
      {"article command cut inside its block", SansJournal() + BlocCommande(CommandeCreation().substr(0, 22)),
       "EExceptionLectureStream", "LireCommande f : Erreur chargement : ", 386},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const TResultatInspection r = InspecterFichierBase(c.Octets, "f");
    EXPECT_EQ(r.Verdict, TypeVerdictInspection::Endommage);
    EXPECT_EQ(r.ClasseException, c.Exception);
    EXPECT_EQ(r.Message.substr(0, c.Message.size()), c.Message) << r.Message;
    EXPECT_EQ(r.Position, c.Position);
    EXPECT_NE(RaisonInspection(r).find("endommagé : "), std::string::npos);
    EXPECT_NE(InspectionEnJson(r).find("\"sain\": false"), std::string::npos);
  }
  // Without a name the messages say "<flux>", never an empty name.
  for (const std::string& octets : {Entete(0x1045).substr(0, 200), SansJournal() + Compte("CMD") + Entier(-1),
                                    SansJournal() + BlocCommande(Compte("ZZ"))}) {
    const TResultatInspection r = InspecterFichierBase(octets, "");
    EXPECT_NE(r.Message.find(" <flux> : Erreur chargement"), std::string::npos) << r.Message;
  }
  // The blocks before the fault are still mapped, and a command that cannot be decoded is listed with
  // its reason while the walk goes on.
  const TResultatInspection r =
      InspecterFichierBase(SansJournal() + BlocCommande(Compte("ZZ")) + BlocCommande(CommandeParametres()), "f");
  ASSERT_EQ(r.Commandes.size(), 2u);
  EXPECT_FALSE(r.Commandes[0].Erreur.empty());
  EXPECT_EQ(r.Commandes[0].NomStocke, "ZZ");
  EXPECT_EQ(r.Commandes[1].NomParametres, "GRILLE");
  EXPECT_EQ(r.Elements.size(), 4u);
}

TEST_F(InspectionFichierBase, AJournalTornAtEveryByteOfItsLastBlock) {
  const std::string sain = FichierSain();
  for (size_t coupe = 500 + 1; coupe < sain.size(); ++coupe) {
    SCOPED_TRACE(coupe);
    const TResultatInspection r = InspecterFichierBase(sain.substr(0, coupe), "f");
    EXPECT_EQ(r.Verdict, TypeVerdictInspection::JournalTronque);
    EXPECT_EQ(r.ClasseException, "EExceptionJournalTronque");
    EXPECT_EQ(r.Message, "LireCommande f : commande incomplète à la position 500");
    EXPECT_EQ(r.Position, 500);
    EXPECT_EQ(r.PositionPartieTronquee, 500);
    EXPECT_EQ(r.Commandes.size(), 2u);
    ASSERT_EQ(r.Elements.size(), 4u);
    EXPECT_EQ(r.Elements[3].Taille, 114);
    EXPECT_NE(RaisonInspection(r).find("journal tronqué"), std::string::npos);
    EXPECT_TRUE(r.Invariants.empty()) << RaisonInspection(r);
  }
  // Zeros only behind the last block are the room of a file open for writing: the file is sound, the
  // zeros noted where they start. A block written over the room whose first byte did not land is a
  // torn tail; bytes that start no block are damage.
  for (const size_t nombre : {size_t{1}, size_t{9}, size_t{70000}}) {
    SCOPED_TRACE(nombre);
    const TResultatInspection zeros = InspecterFichierBase(sain + std::string(nombre, '\0'), "f");
    EXPECT_TRUE(zeros.EstSain()) << RaisonInspection(zeros);
    EXPECT_EQ(zeros.PositionPartieTronquee, -1);
    EXPECT_EQ(zeros.DebutZerosFinaux, 548);
    EXPECT_EQ(zeros.Commandes.size(), 3u);
    EXPECT_TRUE(zeros.Invariants.empty()) << RaisonInspection(zeros);
  }
  EXPECT_EQ(InspecterFichierBase(sain, "f").DebutZerosFinaux, -1);
  std::string sansPremierOctet = sain + std::string(600, '\0');
  sansPremierOctet[500] = '\0';
  const TResultatInspection coupe = InspecterFichierBase(sansPremierOctet, "f");
  EXPECT_EQ(coupe.Verdict, TypeVerdictInspection::JournalTronque);
  EXPECT_EQ(coupe.PositionPartieTronquee, 500);
  EXPECT_EQ(coupe.Commandes.size(), 2u);
  EXPECT_TRUE(coupe.Invariants.empty()) << RaisonInspection(coupe);
  const TResultatInspection r = InspecterFichierBase(sain + "zz", "f");
  EXPECT_EQ(r.Verdict, TypeVerdictInspection::Endommage);
  EXPECT_EQ(r.Message, "LireCommande f : bloc illisible à la position 548");
  EXPECT_EQ(r.Position, 548);
  EXPECT_EQ(r.PositionPartieTronquee, -1);
  EXPECT_EQ(r.Commandes.size(), 3u);
}

// The room of zeros is shown in both renderings, where it starts and its size, beside the torn part:
// in the text a line before the verdict (none without a room), in the JSON document its last member
// (null without a room).
TEST_F(InspectionFichierBase, BothRenderingsShowTheRoomOfZeros) {
  const std::string sain = FichierSain();
  const TResultatInspection zeros = InspecterFichierBase(sain + std::string(9, '\0'), "f");
  const std::string texte = InspectionEnTexte(zeros);
  const std::string finTexte = "méthode 12\nRéserve de zéros : offset 548, taille 9\nVerdict : sain\n";
  ASSERT_GE(texte.size(), finTexte.size());
  EXPECT_EQ(texte.substr(texte.size() - finTexte.size()), finTexte) << texte;
  const std::string json = InspectionEnJson(zeros);
  const std::string finJson = "\"partieTronquee\": null,\n  \"reserveZeros\": {\"debut\": 548, \"taille\": 9}\n}\n";
  ASSERT_GE(json.size(), finJson.size());
  EXPECT_EQ(json.substr(json.size() - finJson.size()), finJson) << json;

  struct Cas {
    const char* Nom;
    std::string Octets;
    const char* FinJson;
  };
  const std::vector<Cas> cas = {
      {"no room", sain, "\"partieTronquee\": null,\n  \"reserveZeros\": null\n}\n"},
      {"a torn tail", sain.substr(0, 520), "\"partieTronquee\": 500,\n  \"reserveZeros\": null\n}\n"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const TResultatInspection r = InspecterFichierBase(c.Octets, "f");
    EXPECT_EQ(InspectionEnTexte(r).find("Réserve de zéros"), std::string::npos);
    const std::string document = InspectionEnJson(r);
    const std::string attendu = c.FinJson;
    ASSERT_GE(document.size(), attendu.size());
    EXPECT_EQ(document.substr(document.size() - attendu.size()), attendu) << document;
  }
}

// Each case breaks one invariant of a sound file that reading does not refuse: the file is damaged,
// and the checker names what it breaks.
TEST_F(InspectionFichierBase, EachBrokenInvariantOfASoundFileIsNamed) {
  const std::string record = OctetsArticle(KCree);
  const auto journal = [](std::initializer_list<std::string> ACommandes) {
    std::string octets = SansJournal();
    for (const std::string& commande : ACommandes) octets += BlocCommande(commande);
    return octets;
  };
  std::string version = FichierSain();
  version[2] = 2;
  std::string nom = FichierSain();
  nom[15] = 'x';
  struct Cas {
    const char* Nom;
    std::string Octets;
    std::string Attendu;
  };
  const std::vector<Cas> cas = {
      {"version bytes no writer puts", version, "En-tête : version du fichier 2.0, un fichier écrit porte 1.0"},
      {"a byte past the application name", nom,
       "En-tête : l'octet 0x78 à l'offset 15, après le nom de l'application (7 octets), n'est pas nul : l'écrivain "
       "remplit l'en-tête de zéros"},
      {"a datum stored twice", SansJournal(0x1045, 3) + BlocDonnee("MATIERES", "TNetXiMatieres", "654321"),
       "Blocs : DATA MATIERES à l'offset 386 : la donnée est déjà écrite à l'offset 297"},
      {"a datum without a name", SansJournal(0x1045, 3) + BlocDonnee("", "T", "x"),
       "Blocs : DATA à l'offset 386 n'a pas de nom de donnée"},
      {"an article block longer than its record",
       journal({Compte("MA") + Compte("MATIERES") + Entier(1) +
                Compte(Entier(7) + Entier(static_cast<int32_t>(record.size())) + record + "zz")}),
       "Journal : commande 1 (offset 386) : bloc d'article de 22 octets pour un enregistrement de 12 octets (8 + 12 "
       "attendus)"},
      {"an article block too short for its record size",
       journal({Compte("MA") + Compte("MATIERES") + Entier(1) + Compte(Entier(7) + "zz")}),
       "Journal : commande 1 (offset 386) : bloc d'article de 6 octets, trop court pour l'ident et la taille de "
       "l'enregistrement"},
      {"the creation of a live ident",
       journal(
           {CommandeCreation(), JournalArticle("MATIERES", 1, 7, record), JournalArticle("MATIERES", 0, 7, record)}),
       "Journal : commande 3 (offset 500) crée l'ident 7 de MATIERES, vivant depuis la commande 2 (offset 443)"},
      {"the change of a deleted ident",
       journal({CommandeSuppression(), JournalArticle("MATIERES", 1, 9, OctetsArticle(KSupprime))}),
       "Journal : commande 2 (offset 443) modifie l'ident 9 de MATIERES, détruit par la commande 1 (offset 386)"},
      {"the deletion of a deleted ident", journal({CommandeSuppression(), CommandeSuppression()}),
       "Journal : commande 2 (offset 443) détruit l'ident 9 de MATIERES, détruit par la commande 1 (offset 386)"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const TResultatInspection r = InspecterFichierBase(c.Octets, "f");
    EXPECT_EQ(r.Verdict, TypeVerdictInspection::Endommage);
    EXPECT_EQ(r.Invariants, std::vector<std::string>{c.Attendu});
    EXPECT_TRUE(r.Message.empty()) << r.Message;
  }
  // A file of an older class comes from an older writer: its header is its own.
  std::string ancien = Entete(0x0D0C) + Entier(0);
  ancien[2] = 2;
  ancien[15] = 'x';
  EXPECT_TRUE(InspecterFichierBase(ancien, "f").EstSain());
  // What a journal may do: create again what it deleted, change what it created, change the same ident
  // of two tables, and of no ident at all.
  const TResultatInspection sain = InspecterFichierBase(
      journal({CommandeCreation(), JournalArticle("MATIERES", 2, 7, record), CommandeCreation(),
               JournalArticle("MATIERES", 1, 7, record), JournalArticle("SALLES", 0, 7, record),
               JournalArticle("MATIERES", 0, 0, record), JournalArticle("MATIERES", 0, 0, record)}),
      "f");
  EXPECT_TRUE(sain.EstSain()) << RaisonInspection(sain);
}

// A net table notes how its class writes its records once built: the checker knows the class by it.
TEST_F(InspectionFichierBase, ANetTableBuiltNotesHowItsClassWritesItsRecords) {
  UniqueObjet<TNetBaseTest> base(Creer<TNetBaseTest>());
  base->Ajouter(Creer<TNetXiTest>(base.get(), "FIXE"));
  base->Ajouter(Creer<TNetXiParChampsEssai>(base.get(), "PARCHAMPS"));
  EXPECT_EQ(DispositionNetArticle("TNetXiTest"), TypeDispositionNetArticle::Fixe);
  EXPECT_EQ(DispositionNetArticle("TNetXiParChampsEssai"), TypeDispositionNetArticle::ParChamps);
  // A class whose tables said both has no rule of its own.
  NoterDispositionNetArticle("TNetEssaiContredite", true);
  NoterDispositionNetArticle("TNetEssaiContredite", false);
  NoterDispositionNetArticle("TNetEssaiContredite", true);
  EXPECT_EQ(DispositionNetArticle("TNetEssaiContredite"), TypeDispositionNetArticle::Inconnue);
}

// An article block is exactly its ident, size and record when the datum's class writes records of a
// fixed size; at least that when it writes them field by field (its own fields follow the fixed part),
// when the class is unknown here or said both, and when the file stores no such datum.
TEST_F(InspectionFichierBase, TheArticleBlockOfADatumIsJudgedAsItsClassWritesItsRecords) {
  NoterDispositionNetArticle("TNetEssaiParChamps", false);
  NoterDispositionNetArticle("TNetEssaiContreditBloc", true);
  NoterDispositionNetArticle("TNetEssaiContreditBloc", false);
  const std::string base =
      Entete(0x1045) + Entier(5) + BlocParametres("abcd") + BlocDonnee("MATIERES", "TNetXiMatieres", "123456") +
      BlocDonnee("CIVILITE", "TNetEssaiParChamps", "x") + BlocDonnee("INCONNUE", "TNetEssaiInconnu", "y") +
      BlocDonnee("CONTREDITE", "TNetEssaiContreditBloc", "z") + BlocDonnee("VIDE", "", "");
  const std::string debut = std::to_string(base.size());
  struct Cas {
    const char* Donnee;
    size_t Octets;        // behind the ident and the size, for a record size of 9
    std::string Attendu;  // the fault; empty for a sound file
  };
  const auto faute = [&](size_t AOctets, bool AFixe) {
    return "Journal : commande 1 (offset " + debut + ") : bloc d'article de " + std::to_string(8 + AOctets) +
           " octets pour un enregistrement de 9 octets (" + (AFixe ? "" : "au moins ") + "8 + 9 attendus)";
  };
  const std::vector<Cas> cas = {
      {"MATIERES", 9, ""},
      {"MATIERES", 11, faute(11, true)},
      {"MATIERES", 7, faute(7, true)},
      {"CIVILITE", 19, ""},
      {"CIVILITE", 9, ""},
      {"CIVILITE", 8, faute(8, false)},
      {"INCONNUE", 19, ""},
      {"INCONNUE", 7, faute(7, false)},
      {"CONTREDITE", 19, ""},
      {"VIDE", 19, ""},
      {"ABSENTE", 19, ""},
      {"ABSENTE", 0, faute(0, false)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.Donnee) + " " + std::to_string(c.Octets));
    const std::string bloc = Entier(7) + Entier(9) + std::string(c.Octets, 'r');
    const TResultatInspection r =
        InspecterFichierBase(base + BlocCommande(Compte("MA") + Compte(c.Donnee) + Entier(1) + Compte(bloc)), "f");
    EXPECT_TRUE(r.Message.empty()) << r.Message;
    if (c.Attendu.empty()) {
      EXPECT_TRUE(r.EstSain()) << RaisonInspection(r);
      EXPECT_TRUE(r.Invariants.empty());
    } else {
      EXPECT_EQ(r.Verdict, TypeVerdictInspection::Endommage);
      EXPECT_EQ(r.Invariants, std::vector<std::string>{c.Attendu});
    }
  }
}

// A file that breaks invariants says so in every rendering, and the program exits as for a damaged
// file; a sound file's renderings say nothing of them.
TEST_F(InspectionFichierBase, TheRenderingsListTheBrokenInvariants) {
  const TResultatInspection r = InspecterFichierBase(
      SansJournal() + BlocCommande(CommandeSuppression()) + BlocCommande(CommandeSuppression()), "f");
  ASSERT_EQ(r.Invariants.size(), 1u);
  const std::string invariant =
      "Journal : commande 2 (offset 443) détruit l'ident 9 de MATIERES, détruit par la commande 1 (offset 386)";
  EXPECT_EQ(RaisonInspection(r), "endommagé : invariants non respectés : " + invariant);
  const std::string texte = InspectionEnTexte(r);
  EXPECT_NE(texte.find("Invariants non respectés : 1\n  - " + invariant + "\nVerdict : endommagé\n"), std::string::npos)
      << texte;
  const std::string json = InspectionEnJson(r);
  EXPECT_NE(json.find("\"invariants\": [\n    \"" + invariant +
                      "\"\n  ],\n  \"verdict\": \"endommagé\",\n  "
                      "\"sain\": false,\n  \"erreur\": null"),
            std::string::npos)
      << json;
  // Beside the exception that stopped a walk.
  const TResultatInspection tronque = InspecterFichierBase(
      SansJournal() + BlocCommande(CommandeSuppression()) + BlocCommande(CommandeSuppression()) + "\x03\x00", "f");
  EXPECT_EQ(tronque.Verdict, TypeVerdictInspection::JournalTronque);
  EXPECT_NE(RaisonInspection(tronque).find("coupée ; invariants non respectés : " + invariant), std::string::npos)
      << RaisonInspection(tronque);

  const TResultatInspection sain = InspecterFichierBase(FichierSain(), "base.zyv");
  EXPECT_TRUE(sain.Invariants.empty());
  EXPECT_EQ(InspectionEnTexte(sain).find("Invariants"), std::string::npos);
  EXPECT_EQ(InspectionEnJson(sain).find("invariants"), std::string::npos);
}

TEST_F(InspectionFichierBase, EveryCorruptedByteGivesAVerdictWithoutRaising) {
  const std::string sain = FichierSain();
  for (size_t i = 0; i < sain.size(); ++i) {
    for (const char valeur : {'\x00', '\x7F', '\xFF'}) {
      std::string octets = sain;
      if (octets[i] == valeur) continue;
      octets[i] = valeur;
      TResultatInspection r;
      ASSERT_NO_THROW(r = InspecterFichierBase(octets, "f")) << i;
      ASSERT_NO_THROW(InspectionEnJson(r));
      ASSERT_NO_THROW(InspectionEnTexte(r));
    }
  }
}

TEST_F(InspectionFichierBase, TheFileIsReadUnderTheSharingRules) {
  DossierTemporaire dossier;
  ASSERT_TRUE(dossier.Valide());
  const std::string nom = dossier / "base.zyv";
  std::ofstream(nom, std::ios::binary) << FichierSain();

  std::string octets, erreur;
  ASSERT_TRUE(LireFichierBase(nom, octets, erreur)) << erreur;
  EXPECT_EQ(octets, FichierSain());
  {
    // A reader beside a shared writer is let in.
    UniqueObjet<TFichierReseau> partage(Creer<TFichierReseau>(nom, GOF_LectureEcriture, nullptr, false, false, false));
    EXPECT_TRUE(LireFichierBase(nom, octets, erreur)) << erreur;
  }
  {
    UniqueObjet<TFichierReseau> serveur(
        Creer<TFichierReseau>(nom, GOF_LectureEcritureExclusive, nullptr, false, false, false));
    EXPECT_FALSE(LireFichierBase(nom, octets, erreur));
    EXPECT_NE(erreur.find("exclusivité"), std::string::npos) << erreur;
  }
  EXPECT_FALSE(LireFichierBase(dossier / "absent.zyv", octets, erreur));
  EXPECT_NE(erreur.find("introuvable"), std::string::npos) << erreur;
  EXPECT_FALSE(LireFichierBase(dossier.Chemin(), octets, erreur));
  EXPECT_NE(erreur.find("pas un fichier ordinaire"), std::string::npos) << erreur;
}

// Writes the seeds of the file reader's fuzz target into the folder named by NV_CORPUS_FICHIER_BASE
// (run with --gtest_also_run_disabled_tests).
TEST_F(InspectionFichierBase, DISABLED_WriteFuzzSeeds) {
  const char* dossier = std::getenv("NV_CORPUS_FICHIER_BASE");
  ASSERT_NE(dossier, nullptr);
  const std::vector<std::pair<const char*, std::string>> graines = {
      {"sain.bin", FichierSain()},
      {"sans_journal.bin", SansJournal()},
      {"sans_entete_base.bin",
       Entete(0x0D0B) + BlocDonnee("SALLES", "T", "xyz") + BlocCommande(CommandeParametresAncienneForme())},
      {"disposition_propre.bin", Entete(0xBDED) + Entier(1) + BlocDonnee("SALLES", "T", "xyz")},
      {"signature_inconnue.bin", Entete(0x5846) + Entier(0)},
      {"entete_seul.bin", Entete(0x0D0C) + Entier(0)},
      {"journal_tronque.bin", FichierSain().substr(0, 530)},
  };
  for (const auto& [nom, octets] : graines) std::ofstream(std::string(dossier) + "/" + nom, std::ios::binary) << octets;
}

}  // namespace nv::test_inspection_fichier_base
