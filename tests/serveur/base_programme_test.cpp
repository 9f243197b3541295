// The server program's base: the product's server base, created in an empty data folder for its owner
// only, published while open, saved at the close and found again; its changes journalled into the file
// as they are made; the periodic backup task registered while it is open and on once it is loaded, copying
// a base whose changes are kept in memory; the year's whole-holiday weeks following the bank holidays made
// through their service; a new base holding a new course's defaults but no week until the year is given
// its weeks; a change recorded for a client-server application's consumers dropped in a process
// without one; a file it cannot read is refused and left as it was; the hidden copies a killed merge or
// conversion left deleted at the next opening, never read.
#include "serveur/base_programme.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/application_client_serveur.h"
#include "app/application_norvane.h"
#include "core/conversion_dynamique.h"
#include "core/date_heure.h"
#include "core/extensions.h"
#include "core/horloge.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "engine/domain/jours_feries.h"
#include "kernel/liste_net_bases.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/parametres_libelle.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/service_drv_matiere.h"
#include "model/shared/service_drv_parametres_annee.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_vocabulaire.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "net/services/exceptions_services.h"
#include "net/services/proxies_services_locaux.h"
#include "storage/timetable/net_base_serveur.h"
#include "storage/timetable/support/base_format15_essai.h"
#include "storage/timetable/tache_backup.h"

namespace nv::test {
namespace NV_FICHIER {

// A data folder of its own and the application registered in the version its bases are written in.
class DossierProgramme : public ::testing::Test {
 protected:
  explicit DossierProgramme(const TypeVersion& AVersion) : FApplication(AVersion) {}
  void SetUp() override { ASSERT_TRUE(FDossier.Valide()); }
  std::string Dossier() const { return FDossier.Chemin() + "/"; }
  std::string Fichier() const { return Dossier() + NomFichierBaseServeur; }

  ApplicationEnregistree FApplication;
  // A new base's parameters hold enciphered passwords, as an older base's read over them.
  TChiffrementTestInstalle FChiffrement;
  DossierTemporaire FDossier;
};

// The server writes its base in this product's current version, which its storage reads back.
class BaseProgramme : public DossierProgramme {
 protected:
  BaseProgramme() : DossierProgramme(Version("ZYV", 16, 0, 3, 1)) {}
};

uint32_t CiviliteDeNom(TNetBase* ANetBase, const std::string& ANom) {
  return static_cast<TBaseXiDrv*>(ANetBase->BaseXi())->FCivilite->NumeroArticleDeNom(ANom);
}

TEST_F(BaseProgramme, CreatedForItsOwnerPublishedSavedAtTheCloseAndFoundAgain) {
  {
    IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
    EXPECT_TRUE(base->Ouvrir(Dossier()));
    EXPECT_EQ(base->NomFichier(), Fichier());
    ASSERT_NE(base->NetBase(), nullptr);
    EXPECT_EQ(ListeNetBasesGlobale()->GetNetBasePubliee(), base->NetBase());
    struct stat etat {};
    ASSERT_EQ(::stat(Fichier().c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0600u);
    EXPECT_THROW(base->Ouvrir(Dossier()), Exception);
    // The product's server base, on the product's in-memory base.
    auto* serveur = ConversionDynamique<TWinNetBaseServeur>(base->NetBase());
    ASSERT_NE(serveur, nullptr);
    EXPECT_NE(ConversionDynamique<TBaseXiZYV>(base->NetBase()->BaseXi()), nullptr);
    EXPECT_TRUE(serveur->GetBaseChargee());
    // The base of the shared tables has the shared part of the local services, given to its tables.
    TListeProxiesServicesInvocables* proxies = base->NetBase()->ProxiesServicesLocaux();
    EXPECT_NE(ConversionDynamique<TProxiesServicesLocauxDrv>(proxies), nullptr);
    EXPECT_EQ(base->NetBase()->BaseXi()->ListeProxies(), proxies);
    EXPECT_TRUE(proxies->ProxyRecense(LigneServiceLocal("TServiceMatiere")->Premier.Guid));

    auto* baseXi = static_cast<TBaseXiDrv*>(base->NetBase()->BaseXi());
    TypeCivilite civilite;
    baseXi->FCivilite->InitialiserArticle(civilite);
    civilite.Nom = "Docteur";
    const std::string avant = LireFichier(Fichier());
    EXPECT_FALSE(SessionBaseDeRangModifiee(0));
    base->NetBase()->NetXiParNomDonnee("CIVILITE")->NetCreerArticle(&civilite);
    BlocParametresDeClasse<TParametresLibelle>(baseXi)->SetLibelleSemaineA("Paire");
    // Journalled into the file at once (so sent to the clients too); the work session stays unmodified.
    EXPECT_FALSE(SessionBaseDeRangModifiee(0));
    const std::string journalise = LireFichier(Fichier());
    ASSERT_GT(journalise.size(), avant.size()) << "the changes are journalled before the save";
    EXPECT_EQ(journalise.compare(0, avant.size(), avant), 0) << "the journal is appended";
    base->Fermer();
    EXPECT_EQ(base->NetBase(), nullptr);
    EXPECT_EQ(base->NomFichier(), "");
    EXPECT_FALSE(ListeNetBasesGlobale()->NetBaseAssignee(0));
    base->Fermer();  // nothing open: nothing done
  }
  struct stat etat {};
  ASSERT_EQ(::stat(Fichier().c_str(), &etat), 0);
  EXPECT_EQ(etat.st_mode & 0777, 0600u);

  IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
  EXPECT_FALSE(base->Ouvrir(Dossier()));
  EXPECT_NE(CiviliteDeNom(base->NetBase(), "Docteur"), 0u);
  EXPECT_EQ(BlocParametresDeClasse<TParametresLibelle>(base->NetBase()->BaseXi())->LibelleSemaineA(), "Paire");
  base->Fermer();
}

// The hidden files a killed merge or conversion left beside the base: the opening reads none of them (a
// base file copied there would else be read) and deletes them all once the base is held; another hidden
// file is left alone.
TEST_F(BaseProgramme, TheHiddenCopiesAKilledRunLeftAreNeverReadAndGoAtTheNextOpening) {
  {
    IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
    ASSERT_TRUE(base->Ouvrir(Dossier()));
    base->Fermer();
  }
  for (const char* suffixe : SuffixesCopiesCachees) EcrireFichier(NomCopieCachee(Fichier(), suffixe), "en cours");
  EXPECT_EQ(NomCopieCachee(Fichier(), ".fusion~"), Dossier() + ".Base.zyv.fusion~");
  const std::string autre = Dossier() + ".Base.zyv.autre~";
  EcrireFichier(autre, "autre");
  IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
  EXPECT_FALSE(base->Ouvrir(Dossier())) << "the base found again, not created";
  ASSERT_NE(base->NetBase(), nullptr) << "the copies, no bases, were not read";
  for (const char* suffixe : SuffixesCopiesCachees)
    EXPECT_FALSE(std::filesystem::exists(NomCopieCachee(Fichier(), suffixe))) << suffixe;
  EXPECT_TRUE(std::filesystem::exists(autre));
  base->Fermer();
}

// The automatic tasks while the base is open: the backup task, on once the base is loaded, copies the
// modified base beside it; the save at the close deletes the copy; closed, no task is registered.
TEST_F(BaseProgramme, TheBackupTaskRunsWhileTheBaseIsOpenAndItsCopyGoesWithTheSave) {
  const std::string copie = Dossier() + "Base.~zyv";
  IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
  ASSERT_TRUE(base->Ouvrir(Dossier()));
  IPtr<ITachesAutoZYV> taches = GetExtensionTachesAutoZYV();
  ASSERT_NE(taches, nullptr);
  // varies: the factory's result
  auto* proprietaire = dynamic_cast<TTachesAutoServeur*>(taches.get());
  ASSERT_NE(proprietaire, nullptr);
  TTacheBackup* tache = proprietaire->TacheBackup();
  EXPECT_TRUE(tache->GetActive()) << "on once the base is loaded";
  // Journalling off: changes stay in memory until the save, which the copy protects meanwhile.
  base->NetBase()->GetControleBase()->SetSauverModifications(false);
  EXPECT_EQ(tache->Sauvegarder(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(copie)) << "nothing to protect: the base is not modified";

  auto* baseXi = static_cast<TBaseXiDrv*>(base->NetBase()->BaseXi());
  TypeCivilite civilite;
  baseXi->FCivilite->InitialiserArticle(civilite);
  civilite.Nom = "Maître";
  base->NetBase()->NetXiParNomDonnee("CIVILITE")->NetCreerArticle(&civilite);
  EXPECT_EQ(tache->Sauvegarder(), nullptr);
  ASSERT_TRUE(std::filesystem::exists(copie)) << "the modified base is copied";
  EXPECT_EQ(tache->NomFichierCompletDernierBackup(), copie);

  // Switched off while a base of the list is created, on again at the end of its load.
  taches->DesactiveTachesAuto();
  EXPECT_FALSE(tache->GetActive());
  EXPECT_FALSE(std::filesystem::exists(copie)) << "switching the task deletes its copy";
  taches->ChargerParametresPourTachesAuto(true);
  EXPECT_FALSE(tache->GetActive()) << "a consulting user keeps it off";
  taches->ChargerParametresPourTachesAuto(false);
  EXPECT_TRUE(tache->GetActive());
  EXPECT_EQ(tache->Sauvegarder(), nullptr);
  ASSERT_TRUE(std::filesystem::exists(copie));

  base->Fermer();
  EXPECT_FALSE(std::filesystem::exists(copie)) << "the save at the close deletes the copy";
  EXPECT_EQ(GetExtensionTachesAutoZYV(), nullptr);
}

// A command's hold of the automatic tasks: off while held, holds nested; a reload of their settings
// meanwhile is only noted, and the last release gives the state it asked.
TEST_F(BaseProgramme, HeldTasksStayOffUntilTheLastReleaseWhichGivesTheStateAskedMeanwhile) {
  IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
  ASSERT_TRUE(base->Ouvrir(Dossier()));
  IPtr<IRetenueTachesAutoServeur> retenue = Supports<IRetenueTachesAutoServeur>(
      TSingletonDictionnaireExtensions::GetExtension(IRetenueTachesAutoServeur::IID));
  ASSERT_NE(retenue, nullptr);
  IPtr<ITachesAutoZYV> taches = GetExtensionTachesAutoZYV();
  // varies: the factory's result
  TTacheBackup* tache = dynamic_cast<TTachesAutoServeur*>(taches.get())->TacheBackup();
  ASSERT_TRUE(tache->GetActive());
  struct Etape {
    const char* Quoi;
    void (*Faire)(IRetenueTachesAutoServeur&, ITachesAutoZYV&);
    bool Active;
  };
  const Etape etapes[] = {
      {"held", [](IRetenueTachesAutoServeur& R, ITachesAutoZYV&) { R.Retenir(); }, false},
      {"held twice", [](IRetenueTachesAutoServeur& R, ITachesAutoZYV&) { R.Retenir(); }, false},
      {"settings reloaded while held",
       [](IRetenueTachesAutoServeur&, ITachesAutoZYV& T) { T.ChargerParametresPourTachesAuto(false); }, false},
      {"one hold released", [](IRetenueTachesAutoServeur& R, ITachesAutoZYV&) { R.Relacher(); }, false},
      {"the last released", [](IRetenueTachesAutoServeur& R, ITachesAutoZYV&) { R.Relacher(); }, true},
      {"a release without hold", [](IRetenueTachesAutoServeur& R, ITachesAutoZYV&) { R.Relacher(); }, true},
      {"held again", [](IRetenueTachesAutoServeur& R, ITachesAutoZYV&) { R.Retenir(); }, false},
      {"a consulting user's settings",
       [](IRetenueTachesAutoServeur&, ITachesAutoZYV& T) { T.ChargerParametresPourTachesAuto(true); }, false},
      {"released: the settings' off", [](IRetenueTachesAutoServeur& R, ITachesAutoZYV&) { R.Relacher(); }, false},
  };
  for (const Etape& e : etapes) {
    e.Faire(*retenue, *taches);
    EXPECT_EQ(tache->GetActive(), e.Active) << e.Quoi;
  }
  base->Fermer();
  EXPECT_EQ(TSingletonDictionnaireExtensions::GetExtension(IRetenueTachesAutoServeur::IID), nullptr);
}

// A base of an older format given to the server opens converted and is saved in the current format.
TEST_F(BaseProgramme, AnOlderBaseOpensConvertedAndIsSavedInTheCurrentFormat) {
  {
    IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
    ASSERT_TRUE(base->Ouvrir(Dossier()));
    base->Fermer();
  }
  const std::string courant = LireFichier(Fichier());
  const TypeVersion v15 = Version("ZYV", 15, 0, 1, 0);
  EcrireFichier(Fichier(), FichierFormat15(courant, v15));
  IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
  EXPECT_FALSE(base->Ouvrir(Dossier()));
  ASSERT_NE(base->NetBase(), nullptr);
  EXPECT_TRUE(VersionsEgales(base->NetBase()->GetVersionLue(), v15, 4));
  EXPECT_FALSE(base->NetBase()->EstDansEtat(ebEnConversion));
  base->Fermer();
  const std::string ecrit = LireFichier(Fichier());
  ASSERT_GT(ecrit.size(), 276u);
  EXPECT_EQ(ecrit.substr(0, 2), courant.substr(0, 2)) << "the current format's signature";
  EXPECT_EQ(ecrit.substr(260, 16), courant.substr(260, 16)) << "the current version";
  EXPECT_FALSE(base->Ouvrir(Dossier()));
  EXPECT_EQ(base->NetBase()->GetVersionLue().NoVersion, 16u);
  base->Fermer();
}

// Whether created, reopened or read from an older format, the opened base has the empty forecast class
// its initial articles register, and follows its holidays with one hook, a second installation adding none.
TEST_F(BaseProgramme, AnOpenedBaseHoldsItsEmptyForecastClassAndFollowsItsHolidaysOnce) {
  const auto verifier = [](TBaseServeurProgramme& ABase, const char* ACas) -> size_t {
    SCOPED_TRACE(ACas);
    auto* baseXi = ConversionDynamique<TBaseXiZYV>(ABase.NetBase()->BaseXi());
    EXPECT_NE(baseXi, nullptr);
    if (!baseXi) return 0;
    const uint32_t vide = baseXi->FClassePrev->NumeroArticleVide();
    EXPECT_NE(vide, 0u) << "the empty forecast class is registered";
    EXPECT_TRUE(vide && baseXi->FClassePrev->Existe(vide) && baseXi->FClassePrev->Get(vide).Nom.empty());
    const size_t hooks = baseXi->FJourFerie->Hooks().size();
    EXPECT_GE(hooks, 1u);
    InstallerSuiviSemainesFeriees(*baseXi);
    EXPECT_EQ(baseXi->FJourFerie->Hooks().size(), hooks) << "installed once";
    return hooks;
  };
  size_t hooks = 0;
  {
    IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
    ASSERT_TRUE(base->Ouvrir(Dossier()));
    hooks = verifier(*base, "created");
    base->Fermer();
    EXPECT_FALSE(base->Ouvrir(Dossier()));
    EXPECT_EQ(verifier(*base, "reopened"), hooks);
    base->Fermer();
  }
  EcrireFichier(Fichier(), FichierFormat15(LireFichier(Fichier()), Version("ZYV", 15, 0, 1, 0)));
  IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
  EXPECT_FALSE(base->Ouvrir(Dossier()));
  EXPECT_EQ(verifier(*base, "older format"), hooks);
  base->Fermer();
}

// What the corrections of a base of 16.0.2.0 change that such a base could hold: the empty alternation
// with weeks. The base file is the server's own, its header saying 16.0.2.0 (the 16 layouts of that
// version are the current ones): read by the program's base, the alternation loses its weeks (the
// dump worked out by hand); the same file read twice gives the same dump; once saved (in the current
// version) and given weeks again, the base reopened keeps them: it is not corrected again.
// The program's base written in the version the server writes, past every boundary of the corrections.
class BaseProgrammeVersionServeur : public DossierProgramme {
 protected:
  BaseProgrammeVersionServeur() : DossierProgramme(Version("ZYV", 16, 0, 3, 11)) {}
};

TEST_F(BaseProgrammeVersionServeur, A16_0_2_0BaseIsCorrectedTheSameOnEachReadAndNotAgainOnceSaved) {
  const auto alternanceVide = [](TBaseServeurProgramme& ABase) -> std::pair<TXiAlternance*, uint32_t> {
    auto* baseXi = ConversionDynamique<TBaseXiZYV>(ABase.NetBase()->BaseXi());
    if (!baseXi) return {nullptr, 0};
    return {baseXi->FAlternance, baseXi->FAlternance->NumeroArticleVide()};
  };
  const auto donnerSemaines = [&](TBaseServeurProgramme& ABase) {
    auto [alternances, vide] = alternanceVide(ABase);
    ASSERT_NE(vide, 0u);
    TypeAlternance a = alternances->Get(vide);
    a.DomaineAlternance = TypeDomaine();
    for (int s = 1; s <= 10; ++s) a.DomaineAlternance.Inclure(s);
    alternances->ModifierArticle(vide, a);
  };
  const auto dump = [&](TBaseServeurProgramme& ABase) {
    auto [alternances, vide] = alternanceVide(ABase);
    const TypeVersion& v = ABase.NetBase()->GetVersionLue();
    return "version " + std::to_string(v.NoVersion) + "." + std::to_string(v.NoSousVersion) + "." +
           std::to_string(v.NoRelease) + "." + std::to_string(v.NoSousRelease) + "\nalternance vide " +
           (vide ? alternances->Get(vide).DomaineAlternance.ToString() : std::string("absente")) + "\n";
  };
  std::string ancienne;
  {
    IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
    ASSERT_TRUE(base->Ouvrir(Dossier()));
    donnerSemaines(*base);
    base->Fermer();
    ancienne = LireFichier(Fichier());
    ASSERT_GT(ancienne.size(), 276u);
    ancienne.replace(260, 16, Card(16) + Card(0) + Card(2) + Card(0));
  }
  const std::string attendu = "version 16.0.2.0\nalternance vide []\n";
  for (int lecture = 0; lecture < 2; ++lecture) {
    SCOPED_TRACE(lecture);
    EcrireFichier(Fichier(), ancienne);
    IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
    EXPECT_FALSE(base->Ouvrir(Dossier()));
    EXPECT_EQ(dump(*base), attendu);
    base->Fermer();
  }
  IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
  EXPECT_FALSE(base->Ouvrir(Dossier()));
  EXPECT_TRUE(VersionsEgales(base->NetBase()->GetVersionLue(), Version("ZYV", 16, 0, 3, 11), 4))
      << "saved in the current version";
  donnerSemaines(*base);
  base->Fermer();
  EXPECT_FALSE(base->Ouvrir(Dossier()));
  EXPECT_EQ(dump(*base), "version 16.0.3.11\nalternance vide [1..10]\n") << "not corrected again";
  base->Fermer();
}

TEST_F(BaseProgramme, AHolidayWeekMadeThroughItsServiceIsAWholeHolidayWeekOfTheOpenBase) {
  IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
  ASSERT_TRUE(base->Ouvrir(Dossier()));
  auto* baseXi = ConversionDynamique<TBaseXiZYV>(base->NetBase()->BaseXi());
  ASSERT_NE(baseXi, nullptr);
  TParametresAnnee* annee = BlocParametresDeClasse<TParametresAnnee>(baseXi);
  ASSERT_NE(annee, nullptr);
  IPtr<IServiceJourFerie> feries = baseXi->GetService<IServiceJourFerie>();
  ASSERT_TRUE(feries);
  // A grid of Monday to Friday and a school year from Monday 2 September 2024 to Friday 4 July 2025: its
  // weeks hold no holiday.
  TypeParametresGrilleNouvelleBase grille;
  TParametresGrille::InitialiserParametresGrilleNouvelleBase(grille);
  grille.JoursOuvres = {true, true, true, true, true, false, false};
  grille.PremierJourSemaine = Lundi;
  baseXi->FParametresGrille->InitialiserParametresGrille(grille);
  annee->SetPremiereEtDerniereDate(EncoderDate(2024, 9, 2), EncoderDate(2025, 7, 4), true);
  EXPECT_FALSE(annee->SemainesCompletesFeriees().Contient(3));
  // The third week of the year, from its first day to its seventh.
  const TDateTime debut = std::trunc(annee->DateDebutPremiereSemaine()) + 14;
  uint32_t numero = 0;
  feries->Creer(debut, debut + 6, numero);
  EXPECT_TRUE(annee->SemainesCompletesFeriees().Contient(3));
  EXPECT_FALSE(annee->SemainesCompletesFeriees().Contient(4));
  feries->Supprimer(numero);
  EXPECT_FALSE(annee->SemainesCompletesFeriees().Contient(3));
  base->Fermer();
}

// The grid and year blocks of a base as "field value" lines, dates as year-month-day.
std::string Date(TDateTime ADate) {
  int annee = 0, mois = 0, jour = 0;
  DecoderDate(ADate, annee, mois, jour);
  char texte[16];
  std::snprintf(texte, sizeof texte, "%04d-%02d-%02d", annee, mois, jour);
  return texte;
}
std::string BlocsGrilleEtAnnee(const TParametresGrille& AGrille, const TParametresAnnee& AAnnee) {
  std::ostringstream o;
  o << "JoursOuvres";
  for (bool jour : AGrille.JoursOuvres()) o << ' ' << jour;
  o << "\nPremierJourSemaine " << AGrille.PremierJourSemaine() << "\nPlacesParSequence " << AGrille.PlacesParSequence()
    << "\nSequencesParJour " << AGrille.SequencesParJour() << "\nDureeSequenceEnMinutes "
    << AGrille.DureeSequenceEnMinutes() << "\nDureePlaceEnMinutes " << AGrille.DureePlaceEnMinutes()
    << "\nJoursParSemaine " << AGrille.JoursParSemaine() << "\nPlacesParJour " << AGrille.PlacesParJour()
    << "\nPlacesParSemaine " << AGrille.PlacesParSemaine() << "\nBitsetsParSemaine " << AGrille.BitsetsParSemaine()
    << "\nJourneeContinue " << AGrille.JourneeContinue();
  const TypeDemiPension& dp = AGrille.DemiPension();
  o << "\nDemiPension " << dp.FActivation << ' ' << dp.FActivationRepartition << ' ' << dp.FDebutDemiPension << ' '
    << dp.FFinDemiPension << "\nServices";
  for (const TypeServiceDemiPension& service : dp.FServices)
    o << ' ' << service.FDebutService << '-' << service.FFinService << '/' << service.FServiceActif;
  o << "\nPlaceDemiJournee " << AGrille.PlaceDemiJournee() << "\nJoursConcernesDemiPension";
  for (bool jour : AGrille.JoursConcernesDemiPension()) o << ' ' << jour;
  o << "\nInterClasse " << AGrille.InterClasse().FActive[0] << ' ' << AGrille.InterClasse().FActive[1] << ' '
    << int{AGrille.InterClasse().FPlace[0]} << ' ' << int{AGrille.InterClasse().FPlace[1]};
  for (size_t demi = 0; demi < 2; ++demi) {
    o << (demi == 0 ? "\nMatinsLibres" : "\nApresMidisLibres");
    for (bool jour : AGrille.JoursLibres()[demi]) o << ' ' << jour;
  }
  o << "\nNombreSemaines " << AAnnee.NombreSemaines() << "\nPremiereDate " << Date(AAnnee.PremiereDate())
    << "\nDerniereDate " << Date(AAnnee.DerniereDate()) << "\nDateDebutPremiereSemaine "
    << Date(AAnnee.DateDebutPremiereSemaine()) << "\nSemainesAnnee " << AAnnee.DomaineAnneeScolaire().NombreSemaines()
    << "\nCouleurs";
  for (TColor couleur : AAnnee.CouleursFrequences()) o << ' ' << std::hex << couleur << std::dec;
  o << "\nFrequencesActives " << AAnnee.FrequencesActives() << "\nDomainesFrequences";
  for (const TypeDomaine& domaine : AAnnee.DomainesFrequences()) o << ' ' << domaine.NombreSemaines();
  o << "\nNotation " << Date(AAnnee.DateNotationDebut()) << ' ' << Date(AAnnee.DateNotationFin()) << "\nAnneeScolaire "
    << AAnnee.AnneeScolaire() << '\n';
  return o.str();
}

// A new base starts on the grid of a new base, Monday to Saturday, ten sequences of two half-hour places
// with the lunch on places 8 and 9, and on the year of a new base: 36 weeks of teaching from the first
// Monday from 1 September on (no holiday file here), 52 weeks long, the two fortnights' colours.
TEST_F(BaseProgramme, ANewBaseHasTheGridAndTheYearOfANewBase) {
  IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
  ASSERT_TRUE(base->Ouvrir(Dossier()));
  auto* baseXi = ConversionDynamique<TBaseXiZYV>(base->NetBase()->BaseXi());
  ASSERT_NE(baseXi, nullptr);
  int annee = 0, mois = 0, jour = 0;
  DecoderDate(MaintenantLocal(), annee, mois, jour);
  TDateTime premiere = EncoderDate(annee, 9, 1);
  while (JourDeLaSemaine(premiere) != Lundi) premiere += 1;
  const std::string attendu =
      "JoursOuvres 1 1 1 1 1 1 0\nPremierJourSemaine 2\nPlacesParSequence 2\nSequencesParJour 10\n"
      "DureeSequenceEnMinutes 60\nDureePlaceEnMinutes 30\nJoursParSemaine 6\nPlacesParJour 20\n"
      "PlacesParSemaine 120\nBitsetsParSemaine 4\nJourneeContinue 0\nDemiPension 0 0 8 10\n"
      "Services 8-9/0 8-9/0 8-9/0 8-9/0\nPlaceDemiJournee 10\nJoursConcernesDemiPension 1 1 1 1 1 1 0\n"
      "InterClasse 0 0 255 255\nMatinsLibres 0 0 0 0 0 0 0\nApresMidisLibres 0 0 1 0 0 1 0\nNombreSemaines 36\n"
      "PremiereDate " +
      Date(premiere) + "\nDerniereDate " + Date(premiere + 363) + "\nDateDebutPremiereSemaine " + Date(premiere) +
      "\nSemainesAnnee 52\nCouleurs 38beea ffc999 0 0\nFrequencesActives 1\n"
      "DomainesFrequences 0 0 0\nNotation " +
      Date(premiere) + ' ' + Date(premiere + 363) + "\nAnneeScolaire " + std::to_string(annee) + '-' +
      std::to_string(annee + 1) + '\n';
  EXPECT_EQ(BlocsGrilleEtAnnee(*baseXi->FParametresGrille, *BlocParametresDeClasse<TParametresAnnee>(baseXi)), attendu);
  base->Fermer();
  ASSERT_FALSE(base->Ouvrir(Dossier()));
  baseXi = ConversionDynamique<TBaseXiZYV>(base->NetBase()->BaseXi());
  EXPECT_EQ(BlocsGrilleEtAnnee(*baseXi->FParametresGrille, *BlocParametresDeClasse<TParametresAnnee>(baseXi)), attendu)
      << "read back as they were made";
  base->Fermer();
}

// A new base holds what a new course takes by default, the general-course modality and the neutral
// weighting its tables' initial articles register, but no week of any frequency: a course is refused on
// its frequency until the year is given its weeks, then made on those defaults.
TEST_F(BaseProgramme, ANewBaseHoldsANewCoursesDefaultsButNoWeekUntilTheYearIsGivenItsWeeks) {
  IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
  ASSERT_TRUE(base->Ouvrir(Dossier()));
  auto* baseXi = ConversionDynamique<TBaseXiZYV>(base->NetBase()->BaseXi());
  ASSERT_NE(baseXi, nullptr);
  const uint32_t cg = baseXi->FModalite->NumeroCG();
  ASSERT_NE(cg, 0u);
  EXPECT_EQ(static_cast<std::string>(baseXi->FModalite->Get(cg).Code), "CG");
  const uint32_t neutre = baseXi->FPonderation->NumeroPonderationNeutre();
  ASSERT_NE(neutre, 0u);
  EXPECT_EQ(baseXi->FPonderation->Get(neutre).Numerateur, 1.0);
  EXPECT_EQ(baseXi->FPonderation->Get(neutre).Denominateur, 1.0);
  TParametresAnnee* annee = BlocParametresDeClasse<TParametresAnnee>(baseXi);
  ASSERT_NE(annee, nullptr);
  for (const TypeDomaine& semaines : annee->DomainesFrequences()) EXPECT_TRUE(semaines.EstVide());

  uint32_t matiere = 0;
  baseXi->GetService<IServiceMatiere>()->Creer("MATHEMATIQUES", "MA", 0, 255, false, matiere);
  ASSERT_NE(matiere, 0u);
  IPtr<IServiceCoursDirect> cours = baseXi->GetService<IServiceCoursDirect>();
  ASSERT_TRUE(cours);
  const TypeDomaineHebdomadaire annuel = TypeDomaine::DomainePlein().EnDomaineHebdomadaire();
  const auto creer = [&] {
    return cours->CreerCoursSimples(2, TypeGenrePeriode::SemaineAB, annuel, 2, matiere, {},
                                    TypeGenreRessource::Professeur, 0, true);
  };
  try {
    creer();
    ADD_FAILURE() << "a course was made in a year without weeks";
  } catch (const EArgumentInvalide& e) {
    EXPECT_STREQ(e.what(), "Création cours sur fréquence incompatible avec son domaine potentiel");
  }
  EXPECT_TRUE(baseXi->FCours->NumerosArticles().empty());

  baseXi->GetService<IServiceParametresAnnee>()->ModifierDomainesFrequences(TypeFrequencePlace::H,
                                                                            TypeDomaine::DomainePlein(), false);
  const TCardinalDynArray crees = creer();
  ASSERT_EQ(crees.size(), 2u);
  for (uint32_t n : crees) {
    const TypeCours c = baseXi->FCours->Get(n);
    EXPECT_EQ(c.NumeroModalite, cg);
    EXPECT_EQ(c.NumeroPonderation, neutre);
    EXPECT_EQ(c.NumeroMatiere, matiere);
    EXPECT_EQ(c.NumeroCoursPere, n);
    EXPECT_TRUE(baseXi->FAlternance->Existe(c.NumeroAlternance));
  }
  base->Fermer();
}

// The absences' and tags' services record their changes for the consumers of a client-server application;
// a process without one (the server program's is none) has nothing to record, and the change stands.
TEST_F(BaseProgramme, AChangeRecordedWithoutAClientServerApplicationIsDropped) {
  IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
  ASSERT_TRUE(base->Ouvrir(Dossier()));
  ASSERT_EQ(RangBaseCourante(), 0u);
  ASSERT_EQ(ConversionDynamique<TApplicationClientServeur>(TInstanceApplicationNorvane::Instance()), nullptr);
  EXPECT_NO_THROW(TApplicationClientServeur::NotifierChangement(TC_ABSENCE));
  base->Fermer();
}

TEST_F(BaseProgramme, AFileItCannotReadIsRefusedAndLeftAsItWas) {
  const struct {
    const char* Nom;
    std::string Octets;
  } cas[] = {
      {"empty", ""},
      {"not a base", "Ceci n'est pas une base de l'établissement."},
      {"a header cut short", std::string("\x45\x10\x01\x00ZYV", 7)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    EcrireFichier(Fichier(), c.Octets);
    IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
    EXPECT_THROW(base->Ouvrir(Dossier()), Exception);
    EXPECT_EQ(base->NetBase(), nullptr);
    EXPECT_FALSE(ListeNetBasesGlobale()->NetBaseAssignee(0));
    EXPECT_EQ(LireFichier(Fichier()), c.Octets);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
