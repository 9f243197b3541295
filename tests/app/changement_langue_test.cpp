// Tests of the language modules and of the language change: the module file format, the choice
// through "Config.lng", translated keys and resource strings, the agreement of every notifiable,
// refused (corrupted, truncated) modules, and the refresh from a download location.
#include "app/changement_langue.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "app/support/traduction_test_outils.h"
#include "core/chaines.h"
#include "core/empreintes.h"
#include "core/flux.h"
#include "core/objet_interfacable.h"

namespace nv {
namespace NV_FICHIER {

using test::DossierTemporaire;
using test::LireFichier;
using test::ModuleAvecChaines;
using test::TraductionTest;

// A module translates this string under the key group, underscore, name: "TestLangue_Bienvenue".
const TChaineRessource& RsTraduite = DeclarerChaineRessource("TestLangue", "Bienvenue", "Bienvenue");
// Left out of both modules below, so it shows the fallback to the declared text.
const TChaineRessource& RsNonTraduite = DeclarerChaineRessource("TestLangue", "Quitter", "Quitter");

std::string Sha256(const std::string& AOctets) {
  TStringStream flux(AOctets);
  return TCryptageInternet::HashageSHA256Stream(flux);
}

const std::vector<std::pair<std::string, std::string>> Anglais = {{"WinFusionImpossible", "Merge impossible"},
                                                                  {"TestLangue_Bienvenue", "Welcome"}};
// The entities are decoded when the module is read: "&#252;" must come out as the UTF-8 bytes C3
// BC.
const std::vector<std::pair<std::string, std::string>> Allemand = {
    {"WinFusionImpossible", "Zusammenf&#252;hrung unm&#246;glich"}, {"TestLangue_Bienvenue", "Willkommen"}};

// A notifiable that answers as told and counts the calls it gets.
class TNotifiableTest : public TObjetInterfacable, public virtual INotifiableChangementDeLangue {
  NV_CLASSE(TNotifiableTest, TObjetInterfacable)
 public:
  TNotifiableTest() : TObjetInterfacable(false) {}
  bool ChangementDeLanguePossible(uint32_t) override {
    // Counted before answering, so a refusal counts as a question too.
    ++FQuestions;
    return FAccepte;
  }
  // Kept apart from the questions, so a test can show that a notifiable was asked but never told
  // to change.
  void EffectuerChangementDeLangue(uint32_t) override { ++FChangements; }
  bool FAccepte = true;
  int FQuestions = 0;
  int FChangements = 0;

 protected:
  // Answers for the notifiable interface first and leaves other identifiers to the base class.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<INotifiableChangementDeLangue>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

TEST(ModuleDeLangue, FormatOctetPourOctet) {
  const std::string chaines = "<chaine cle=\"A\">a</chaine>";
  // Each resource is a header line with name, size in bytes and SHA-256, then the content and a
  // line feed; "FIN" closes the file. The 26 is the length of chaines. The empty X still has its
  // content's line feed, hence two in a row after its digest.
  const std::string attendu = std::string("NVLANGUE 1\n") + "CHAINES 26 " + Sha256(chaines) + "\n" + chaines + "\n" +
                              "X 0 " + Sha256("") + "\n\nFIN\n";
  // X is given first, yet CHAINES is expected first: the file does not follow the order of the
  // initializer.
  const std::string octets = EcrireModuleDeLangue({{"X", ""}, {"CHAINES", chaines}});
  EXPECT_EQ(octets, attendu);
  const TRessourcesModuleLangue relues = LireModuleDeLangue(octets, "m.lng");
  EXPECT_EQ(relues.at("CHAINES"), chaines);
  EXPECT_EQ(relues.at("X"), "");
}

TEST(ModuleDeLangue, FichiersRefuses) {
  const std::string bon = ModuleAvecChaines(Anglais);
  std::string empreinteFausse = bon;
  // Changes one byte and keeps the length, so the header still fits and only the digest can reveal
  // the damage.
  empreinteFausse[empreinteFausse.find("Merge")] = 'X';
  std::string enteteFaux = bon;
  // Puts a letter in front of the size, which then cannot be read as a number.
  enteteFaux.replace(enteteFaux.find("CHAINES "), 8, "CHAINES x");
  struct Cas {
    std::string Octets;
    std::string Defaut;
  };
  // The place of the cut decides the message. Dropping 4 bytes removes just "FIN\n", and 40 bytes
  // end inside the first resource's header line, so neither message names a resource; half the
  // file ends inside the content of CHAINES, which is named.
  const std::vector<Cas> cas = {
      {"", "en-tête absent"},
      {"MZ\x90\x00", "en-tête absent"},
      {bon.substr(0, bon.size() - 4), "fichier tronqué"},
      {bon.substr(0, bon.size() / 2), "fichier tronqué dans la ressource CHAINES"},
      {bon.substr(0, 40), "fichier tronqué"},
      {empreinteFausse, "empreinte incorrecte de la ressource CHAINES"},
      {enteteFaux, "en-tête de ressource incorrect"},
      {bon + "x", "données après la fin"},
  };
  for (const Cas& c : cas) {
    try {
      LireModuleDeLangue(c.Octets, "/d/en.lng");
      // Reached only when the reader did not throw.
      ADD_FAILURE() << "accepted: " << c.Defaut;
    } catch (const EModuleLangueInvalide& e) {
      EXPECT_EQ(e.Message(), "Module de langue invalide /d/en.lng : " + c.Defaut);
    }
  }
}

TEST_F(TraductionTest, ChoixDuModuleParConfigLng) {
  struct Cas {
    std::string Config;
    std::string Locale;
    std::string Module;  // empty: none
  };
  // The first line whose key fits the locale wins, not the most precise one: "Defaut" fits any
  // locale, and "fr" placed before "fr-FR" takes fr_FR.UTF-8. The locale is reduced to the form
  // "fr-FR", without encoding or "@euro". Keys are case-sensitive, a line without "=" is skipped,
  // and the last line needs no line ending.
  const std::vector<Cas> cas = {
      {"Defaut=a.lng\r\nfr-FR=b.lng\r\n", "fr-FR", "a.lng"},
      {"Defaut=a.lng\r\nfr-FR=b.lng\r\n", "de_DE.UTF-8", "a.lng"},
      {"fr=c.lng\r\nfr-FR=b.lng\r\n", "fr_FR.UTF-8", "c.lng"},
      {"en-GB=e.lng\r\nfr-FR=b.lng", "fr_FR.UTF-8@euro", "b.lng"},
      {"sans egal\r\nfr-FR=b.lng\r\n", "fr-FR", "b.lng"},
      {"FR-fr=b.lng\r\n", "fr-FR", ""},
      {"en=e.lng\r\n", "fr-FR", ""},
      {"", "fr-FR", ""},
  };
  for (const Cas& c : cas) {
    EcrireConfig(c.Config);
    // No match must give an empty string, not the bare folder path.
    const std::string attendu = c.Module.empty() ? "" : FDossier.Chemin() + "/" + c.Module;
    EXPECT_EQ(TChangementDeLangue::NomModuleDeLaLocale(c.Locale), attendu) << c.Config << " / " << c.Locale;
  }
  EcrireConfig("CheminMiseAJour=/premiere/\r\nMenuChangementDeLangue=Visible\r\n");
  // ValeurConfiguration does not see a key on the first line: CheminMiseAJour gives nothing here,
  // but "/maj/" below, where a Defaut line stands before it.
  EXPECT_EQ(TChangementDeLangue::ValeurConfiguration("CheminMiseAJour"), "");
  EXPECT_TRUE(TChangementDeLangue::MenuChangementDeLangueAutorise());
  EcrireConfig("Defaut=a.lng\r\nCheminMiseAJour=/maj/\r\nMenuChangementDeLangue=Cache\r\n");
  EXPECT_EQ(TChangementDeLangue::ValeurConfiguration("CheminMiseAJour"), "/maj/");
  EXPECT_FALSE(TChangementDeLangue::MenuChangementDeLangueAutorise());
}

TEST_F(TraductionTest, LangueChoisieParConfigLngAuDemarrage) {
  Ecrire("en.lng", ModuleAvecChaines(Anglais));
  Ecrire("de.lng", ModuleAvecChaines(Allemand));
  EcrireConfig("de-DE=de.lng\r\nen-GB=en.lng\r\n");
  const char* ancienne = std::getenv("LC_ALL");
  // Copied at once, because setenv may invalidate the pointer getenv returned.
  const std::string sauvegarde = ancienne ? ancienne : "";
  ::setenv("LC_ALL", "en_GB.UTF-8", 1);
  // The first request for a text chooses and loads the module, so it has to happen while LC_ALL is
  // set. en_GB.UTF-8 skips the de-DE line and takes en.lng. The odd spelling shows that keys are
  // found whatever their case.
  const std::string cle = TexteTraduit("winfusionIMPOSSIBLE");
  if (ancienne)
    ::setenv("LC_ALL", sauvegarde.c_str(), 1);
  else
    ::unsetenv("LC_ALL");
  // Checked only now, once the environment is restored.
  EXPECT_EQ(cle, "Merge impossible");
  EXPECT_EQ(NatureExecutable(), NatureHooksEnMemoire);
  EXPECT_EQ(ChargerChaineRessource(RsTraduite), "Welcome");
  // A resource string missing from the module falls back to its declared text, whereas an unknown
  // key gives an empty text.
  EXPECT_EQ(ChargerChaineRessource(RsNonTraduite), "Quitter");
  EXPECT_EQ(TexteTraduit("CleInconnue"), "");
  EXPECT_EQ(TexteTraduitFormate("WinFusionImpossible", {}), "Merge impossible");
  EXPECT_TRUE(ModuleDeRessourcesCharge());
  EXPECT_EQ(FichierDuModuleLangue(InstanceRessourcesDuModule(HInstancePrincipal)), FDossier.Chemin() + "/en.lng");
}

TEST_F(TraductionTest, ChangementSeulementSiTousAcceptent) {
  Ecrire("en.lng", ModuleAvecChaines(Anglais));
  const std::string allemand = Ecrire("de.lng", ModuleAvecChaines(Allemand));
  // "Defaut" fits any locale, so the result does not depend on the machine's settings.
  EcrireConfig("Defaut=en.lng\r\n");
  // Loads the English module first, so that there is a language in force for the refusal to
  // preserve.
  ASSERT_EQ(TexteTraduit("WinFusionImpossible"), "Merge impossible");

  UniqueObjet<TNotifiableTest> notifiable(Creer<TNotifiableTest>());
  ASSERT_TRUE(TChangementDeLangue::EnregistrerNotifiable(notifiable.get()));
  notifiable->FAccepte = false;
  std::string erreur;
  // One refusal is enough to stop the change: the notifiable is asked once and never told to
  // change, and both the keys and the resource strings stay English.
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(allemand, nullptr, &erreur));
  EXPECT_EQ(erreur, "Changement de langue refusé pour le module " + allemand);
  EXPECT_EQ(notifiable->FQuestions, 1);
  EXPECT_EQ(notifiable->FChangements, 0);
  EXPECT_EQ(TexteTraduit("WinFusionImpossible"), "Merge impossible");
  EXPECT_EQ(ChargerChaineRessource(RsTraduite), "Welcome");

  notifiable->FAccepte = true;
  EXPECT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(allemand, nullptr, &erreur));
  EXPECT_EQ(notifiable->FChangements, 1);
  EXPECT_EQ(TexteTraduit("WinFusionImpossible"), "Zusammenf\xC3\xBChrung unm\xC3\xB6glich");
  EXPECT_EQ(ChargerChaineRessource(RsTraduite), "Willkommen");
  EXPECT_EQ(FichierDuModuleLangue(TDictionnaire::Acceder()->Module()), allemand);
  // Releasing the dictionary does not lose the language: the German text is still expected below,
  // so the dictionary is built again from the module in force.
  TDictionnaire::Liberer();

  // A module without translation table is refused by the dictionary itself.
  const std::string vide = Ecrire("vide.lng", EcrireModuleDeLangue({}));
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(vide, nullptr, &erreur));
  // Still the 1 of the accepted change: the failed load announced nothing.
  EXPECT_EQ(notifiable->FChangements, 1);
  EXPECT_EQ(TexteTraduit("WinFusionImpossible"), "Zusammenf\xC3\xBChrung unm\xC3\xB6glich");
  // Taken off the list before UniqueObjet destroys it at the end of the test.
  EXPECT_TRUE(TChangementDeLangue::DesenregistrerNotifiable(notifiable.get()));
}

TEST_F(TraductionTest, ModuleCorrompuOuTronqueRefuseSansChangerLaLangue) {
  Ecrire("en.lng", ModuleAvecChaines(Anglais));
  EcrireConfig("Defaut=en.lng\r\n");
  ASSERT_EQ(TexteTraduit("WinFusionImpossible"), "Merge impossible");
  const std::string bon = ModuleAvecChaines(Allemand);
  std::string corrompu = bon;
  corrompu[corrompu.find("Willkommen")] = 'X';
  struct Cas {
    std::string Octets;
    std::string Erreur;
  };
  // The third module carries a correct digest and fails later, when the bare "&" is parsed: an
  // intact file can still be refused for its content.
  const std::vector<Cas> cas = {
      {corrompu, "empreinte incorrecte de la ressource CHAINES"},
      {bon.substr(0, bon.size() - 10), "fichier tronqué"},
      {ModuleAvecChaines({{"WinFusionImpossible", "a & b"}}), "Une entité n'est pas terminée"},
      {"", "en-tête absent"},
  };
  for (const Cas& c : cas) {
    // Each turn overwrites the same file. The English module must stay in force after every
    // failure, so the turns do not depend on one another.
    const std::string fichier = Ecrire("de.lng", c.Octets);
    std::string erreur;
    EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(fichier, nullptr, &erreur));
    // Searches for the reason only, as the whole message holds more than that.
    EXPECT_NE(erreur.find(c.Erreur), std::string::npos) << erreur;
    EXPECT_EQ(TexteTraduit("WinFusionImpossible"), "Merge impossible");
    EXPECT_EQ(ChargerChaineRessource(RsTraduite), "Welcome");
  }
  std::string erreur;
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(FDossier / "absent.lng", nullptr, &erreur));
  EXPECT_EQ(erreur, "Module de langue illisible " + (FDossier / "absent.lng"));
  EXPECT_EQ(TexteTraduit("WinFusionImpossible"), "Merge impossible");
}

TEST_F(TraductionTest, ListeDesNotifiables) {
  UniqueObjet<TNotifiableTest> notifiable(Creer<TNotifiableTest>());
  // The list exists only between the first registration and the removal of the last entry.
  ASSERT_FALSE(TChangementDeLangue::ListeExiste());
  TChangementDeLangue::EnregistrerNotifiable(notifiable.get());
  // Registering twice is not filtered: the object holds two entries, so a single change asks it
  // twice and tells it twice.
  TChangementDeLangue::EnregistrerNotifiable(notifiable.get());
  const std::string module = Ecrire("en.lng", ModuleAvecChaines(Anglais));
  EXPECT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(module, nullptr));
  EXPECT_EQ(notifiable->FQuestions, 2);
  EXPECT_EQ(notifiable->FChangements, 2);
  // Removes one entry only. The list survives with the other one, disappears with the second
  // removal, and a third removal returns false.
  EXPECT_TRUE(TChangementDeLangue::DesenregistrerNotifiable(notifiable.get()));
  EXPECT_TRUE(TChangementDeLangue::ListeExiste());
  EXPECT_TRUE(TChangementDeLangue::DesenregistrerNotifiable(notifiable.get()));
  EXPECT_FALSE(TChangementDeLangue::ListeExiste());
  EXPECT_FALSE(TChangementDeLangue::DesenregistrerNotifiable(notifiable.get()));
  // Registering after the list has gone creates it again, with a single entry.
  TChangementDeLangue::EnregistrerNotifiable(notifiable.get());
  EXPECT_EQ(TChangementDeLangue::NombreNotifiables(), 1);
  TChangementDeLangue::DesenregistrerNotifiable(notifiable.get());
}

TEST_F(TraductionTest, MiseAJourDepuisLEmplacement) {
  DossierTemporaire distant;
  const std::string nouveau = ModuleAvecChaines(Allemand);
  const std::string ancien = ModuleAvecChaines(Anglais);
  struct Cas {
    std::string Nom;
    std::string Local;  // empty: no local file
    std::string Distant;
    std::string Empreinte;  // of the digest file
    bool Resultat;
    std::string LocalApres;
  };
  // The local file is replaced only by a fetched copy that matches the digest published beside it.
  // In each failing row it must keep its former content.
  const std::vector<Cas> cas = {
      {"a.lng", ancien, nouveau, Sha256(nouveau), true, nouveau},
      {"b.lng", "", nouveau, Sha256(nouveau), true, nouveau},
      {"c.lng", ancien, nouveau, Sha256("autre"), false, ancien},      // fetched copy does not match
      {"d.lng", ancien, nouveau, "pas une empreinte", false, ancien},  // unreadable digest
      {"e.lng", nouveau, "", "", false, nouveau},                      // nothing at the location
  };
  for (const Cas& c : cas) {
    if (!c.Local.empty()) Ecrire(c.Nom, c.Local);
    if (!c.Distant.empty()) distant.Ecrire(c.Nom, c.Distant);
    if (!c.Empreinte.empty()) distant.Ecrire(c.Nom + ".sha256", c.Empreinte);
    TModuleDeRessources module(FDossier / c.Nom, nullptr);
    EXPECT_EQ(module.MettreAJourDepuis("file://" + distant.Chemin() + "/"), c.Resultat) << c.Nom;
    EXPECT_EQ(LireFichier(FDossier / c.Nom), c.LocalApres) << c.Nom;
  }
  // A digest in lower case that matches the local file: up to date, nothing fetched.
  const std::string minuscules = MinusculesAscii(Sha256(nouveau));
  Ecrire("f.lng", nouveau);
  // This content does not match the digest. Had it been fetched, the update would have failed as
  // for c.lng, so the true result shows that the local file was compared first.
  distant.Ecrire("f.lng", "ne doit pas etre lu");
  // The comparison must overlook both the letter case and the final line feed.
  distant.Ecrire("f.lng.sha256", minuscules + "\n");
  TModuleDeRessources module(FDossier / "f.lng", nullptr);
  EXPECT_TRUE(module.MettreAJourDepuis(distant.Chemin() + "/"));
  EXPECT_EQ(LireFichier(FDossier / "f.lng"), nouveau);
}

TEST_F(TraductionTest, LaMiseAJourPrecedeLeChargement) {
  DossierTemporaire distant;
  const std::string nouveau = ModuleAvecChaines(Allemand);
  distant.Ecrire("de.lng", nouveau);
  distant.Ecrire("de.lng.sha256", Sha256(nouveau));
  // The local file starts in English and the one at the location is German under the same name.
  // "Willkommen" can appear only if the update ran before the module was loaded; the other order
  // would give "Welcome".
  Ecrire("de.lng", ModuleAvecChaines(Anglais));
  // CheminMiseAJour stands on the second line, where ValeurConfiguration finds it.
  EcrireConfig("Defaut=de.lng\r\nCheminMiseAJour=" + distant.Chemin() + "/\r\n");
  EXPECT_EQ(ChargerChaineRessource(RsTraduite), "Willkommen");
}

}  // namespace NV_FICHIER
}  // namespace nv
