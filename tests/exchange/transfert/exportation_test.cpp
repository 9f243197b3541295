// The export engine over an environment of the test's: what it reads, shows, asks and calls.
#include "exchange/transfert/exportation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "core/objet_interfacable.h"
#include "core/support/dossier_temporaire.h"
#include "engine/domain/etablissements.h"

namespace nv {
namespace {

// Stands in for the program around the export engine. Its answers come from public fields that a
// test sets beforehand. Every message goes to FMessages with a prefix for its kind, and the hold,
// mode, generation and write calls go to FAppels in the order they arrive, so a test can compare a
// whole run with one expected list. Nothing is cleared between runs: a test that reuses an
// environment must empty these lists itself.
class TEnvironnementEssai : public IEnvironnementExportation {
 public:
  TDateTime Maintenant() override { return FMaintenant; }
  bool DebloquerTamBrixPourSortie() override { return FDebloquer; }
  TDateTime PremiereDateAnnee() override { return EncoderDate(2024, 9, 2); }
  TDateTime DerniereDateAnnee() override { return EncoderDate(2025, 7, 5); }
  std::vector<TypeEtablissementExportation> Etablissements() override { return FEtablissements; }
  // Follows the list as it stands, so a test that replaces FEtablissements also changes the main
  // establishment; an empty list gives 0.
  uint32_t EtablissementPrincipal() override { return FEtablissements.empty() ? 0 : FEtablissements[0].Numero; }
  uint32_t SequencesParJour() override { return FSequences; }
  uint32_t DureePlaceMinutes() override { return FDureePlace; }
  TypeVersionImportGEP VersionImportGEP() override { return FVersion; }
  uint32_t NombrePeriodesCalendrier() override { return 1; }
  uint32_t PeriodeCalendrierBase() override { return 7; }
  uint32_t PeriodeExportApplication() override { return 3; }
  // The courses of FCours, those of establishment 2 the ones named in FCoursEtablissement2.
  std::vector<TypeCoursStatutExport> CoursStatutsExport(uint32_t AEtablissement) override {
    // Works on a copy, so the flags set for one establishment do not leak into FCours and the next
    // call.
    std::vector<TypeCoursStatutExport> liste = FCours;
    // Comparing the two booleans splits the courses in two: with {2, 4, 6} in the set,
    // establishment 2 gets courses 2, 4 and 6, and any other number gets the rest.
    for (TypeCoursStatutExport& c : liste)
      c.DeLEtablissement = AEtablissement == TousEtablissementsExport ||
                           (AEtablissement == 2) == FCoursEtablissement2.contains(c.Numero);
    return liste;
  }
  std::string FichierBase() override { return FFichierBase; }
  std::string DossierProgramme() override { return FDossierProgramme; }
  std::string CheminBaseGEP(uint32_t) override { return FCheminGEP; }
  // operator[] creates a missing key with an empty value, so a setting never stored reads as empty
  // instead of failing.
  std::string LireValeurSession(const std::string& ANom) override { return FSession[ANom]; }
  void EcrireValeurSession(const std::string& ANom, const std::string& AValeur) override { FSession[ANom] = AValeur; }
  void Alerte(const std::string& AMessage) override { FMessages.push_back("alerte:" + AMessage); }
  void Information(const std::string& AMessage, const std::string& ATitre) override {
    FMessages.push_back("info:" + ATitre + ":" + AMessage);
  }
  // The question is recorded before the answer is given, so a declined one is still seen by the
  // test; the title is dropped.
  bool Confirmation(const std::string& AMessage, const std::string&) override {
    FMessages.push_back("question:" + AMessage);
    return FReponse;
  }
  // An empty FCibleDialogue plays the operator cancelling. The dialog is counted before that test,
  // so a cancelled one counts too.
  bool ChoisirDestination(TExportation& AExportation) override {
    ++FDialogues;
    if (FCibleDialogue.empty()) return false;
    AExportation.FFileOrPathToExport = FCibleDialogue;
    return true;
  }
  void MettreEnAttenteTachesAuto(bool AEnAttente) override { FAppels.push_back(AEnAttente ? "retenir" : "relacher"); }
  // Giving the mode back succeeds whatever FExclusifAccorde says; that field can refuse only the
  // taking. The request is recorded even when it is refused.
  bool ChangeModeExclusif(bool AOn) override {
    FAppels.push_back(AOn ? "exclusif" : "partage");
    return !AOn || FExclusifAccorde;
  }
  bool ServeurReseauActif() override { return false; }
  bool ExportAutoTamBrixActif() override { return FExportAuto; }
  // Changes the same field that ExportAutoTamBrixActif reads, so the engine sees the automatic
  // export off on its next run.
  void DesactiverExportAutoTamBrix() override { FExportAuto = false; }
  // The period is part of the trace because the environment offers two of them, 7 for the base and
  // 3 for the application, and a test must tell which one was used.
  bool EcrireFichiersGEP(uint32_t APeriode, const std::string& ADossier, uint32_t) override {
    FAppels.push_back("gep " + std::to_string(APeriode) + " " + ADossier);
    return true;
  }
  bool EcrireCharlemagne(const std::string& AFichier, uint32_t) override {
    FAppels.push_back("charlemagne " + AFichier);
    return FCharlemagneEcrit;
  }
  IPtr<ICollectionFluxImportExport> GenererCollection(TExportation&, const std::string& ANom) override {
    FAppels.push_back("generer " + ANom);
    return IPtr<ICollectionFluxImportExport>(Creer<TCollectionFluxImportExport>());
  }
  bool EcrireEnveloppe(ICollectionFluxImportExport&, const std::string& AFichier, const std::vector<uint32_t>&,
                       const std::vector<TypeInfosDestinataireExport>&) override {
    // Keeps the file name alone, as the folder is a temporary one whose path cannot be written in
    // an expected list.
    FAppels.push_back("enveloppe " + std::filesystem::path(AFichier).filename().string());
    return true;
  }
  // Records itself before calling AGenerer, so "heberge" comes ahead of the "generer" entry which
  // that callback causes. The result depends on the callback returning a collection.
  bool EnvoyerServeurHeberge(TExportation&, const std::function<IPtr<ICollectionFluxImportExport>()>& AGenerer,
                             bool) override {
    FAppels.push_back("heberge");
    return AGenerer() != nullptr;
  }

  // Noon on a day inside the school year: the half day lets a test see whether the time is dropped
  // where a plain date is expected.
  TDateTime FMaintenant = EncoderDate(2025, 1, 15) + 0.5;
  bool FDebloquer = false, FReponse = true, FExportAuto = false, FExclusifAccorde = true, FCharlemagneEcrit = true;
  // One establishment by default, which means no filter by establishment until a test adds a
  // second.
  std::vector<TypeEtablissementExportation> FEtablissements{
      {1, "LYCEE", "0350001A", "", EncoderDate(2024, 9, 1), "H1"}};
  uint32_t FSequences = 10, FDureePlace = 60;
  TypeVersionImportGEP FVersion = VersionImportGEPParDefaut;
  std::string FFichierBase = "/bases/ecole.zyv", FDossierProgramme = "/programme", FCheminGEP, FCibleDialogue;
  std::map<std::string, std::string> FSession;
  std::vector<TypeCoursStatutExport> FCours;
  std::set<uint32_t> FCoursEtablissement2;
  std::vector<std::string> FMessages, FAppels;
  int FDialogues = 0;
};

// The validity date starts as today without its time, noon on 15 January becoming 15 January, and
// the setter brings any date back between the first and last days of the year.
TEST(Exportation, LaDateDeValiditeResteDansLAnneeScolaire) {
  TEnvironnementEssai env;
  TExportation e(env, TypeModeImportExport::ExportDBase);
  EXPECT_EQ(e.DateValiditeExportationTamBrix(), EncoderDate(2025, 1, 15));
  // Pairs of date given and date kept: 1 January 2023 rises to 2 September 2024, 1 January 2026
  // falls to 5 July 2025, and 3 March 2025 is left as it is.
  const std::pair<TDateTime, TDateTime> cas[] = {{EncoderDate(2023, 1, 1), EncoderDate(2024, 9, 2)},
                                                 {EncoderDate(2026, 1, 1), EncoderDate(2025, 7, 5)},
                                                 {EncoderDate(2025, 3, 3), EncoderDate(2025, 3, 3)}};
  for (const auto& [donnee, gardee] : cas) {
    e.SetDateValiditeExportationTamBrix(donnee);
    EXPECT_EQ(e.DateValiditeExportationTamBrix(), gardee);
  }
}

TEST(Exportation, AdresseDeServiceWeb) {
  for (const char* oui : {"hTtPs://exemple.test/svc", "HTTP://x", "https://"})
    EXPECT_TRUE(TExportation::EstUneAdresseHttpDeServiceWeb(oui)) << oui;
  for (const char* non : {"ftp://exemple.test", "/dossier/https://", "", "http:/x"})
    EXPECT_FALSE(TExportation::EstUneAdresseHttpDeServiceWeb(non)) << non;
}

// A filter needs two things: more than one establishment in the base and a precise number chosen.
// Either one missing means that the whole base is handled.
TEST(Exportation, LeFiltreNExisteQuAvecPlusieursEtablissements) {
  TEnvironnementEssai env;
  TExportation e(env, TypeModeImportExport::ExportDBase);
  e.SetNumeroEtablissement(1);
  EXPECT_FALSE(e.AvecFiltreEtablissement());
  // Added after the engine object was built, so the number of establishments must not be fixed in
  // its constructor.
  env.FEtablissements.push_back({2, "ANNEXE", "0220002B", "", 0, ""});
  e.SetNumeroEtablissement(TousEtablissementsExport);
  EXPECT_FALSE(e.AvecFiltreEtablissement());
  EXPECT_EQ(e.GetEtablissementsBaseTraites(), (TCardinalDynArray{1, 2}));
  e.SetNumeroEtablissement(2);
  EXPECT_TRUE(e.AvecFiltreEtablissement());
  EXPECT_EQ(e.GetEtablissementsBaseTraites(), (TCardinalDynArray{2}));
}

// Each row runs the checks on a fresh environment. Accepte and Messages are separate because a
// message does not imply a refusal: 13 sequences warn for GEP, yet the export goes on.
TEST(Exportation, LesVerificationsAvantExport) {
  struct Cas {
    TypeModeImportExport Type;
    uint32_t Sequences, Duree;
    TypeVersionImportGEP Version;
    TDateTime DateSconet;
    bool Accepte;
    size_t Messages;
  };
  // The limits depend on the export type. A place of 45 minutes stops GEP but not PROSEC, which
  // needs the file date instead, and Charlemagne passes with 45 minutes, 13 sequences, GEP5 and no
  // date.
  const Cas cas[] = {
      {TypeModeImportExport::ExportGEP, 10, 60, TypeVersionImportGEP::GEP13, 1, true, 0},
      {TypeModeImportExport::ExportGEP, 10, 30, TypeVersionImportGEP::GEP9, 1, true, 0},
      {TypeModeImportExport::ExportGEP, 13, 60, TypeVersionImportGEP::GEP13, 1, true, 1},  // a warning only
      {TypeModeImportExport::ExportGEP, 10, 45, TypeVersionImportGEP::GEP13, 1, false, 1},
      {TypeModeImportExport::ExportGEP, 10, 60, TypeVersionImportGEP::GEP7, 1, false, 1},      // not conform
      {TypeModeImportExport::ExportPROSEC, 10, 45, TypeVersionImportGEP::GEP13, 0, false, 1},  // no file date
      {TypeModeImportExport::ExportPROSEC, 13, 45, TypeVersionImportGEP::GEP13, 1, true, 0},
      {TypeModeImportExport::ExportCharlemagne, 13, 45, TypeVersionImportGEP::GEP5, 0, true, 0},
  };
  for (const Cas& c : cas) {
    TEnvironnementEssai env;
    env.FSequences = c.Sequences;
    env.FDureePlace = c.Duree;
    env.FVersion = c.Version;
    env.FEtablissements[0].DateFichiersSconet = c.DateSconet;
    TExportation e(env, c.Type);
    EXPECT_EQ(e.VerifierAvantExport(), c.Accepte) << c.Sequences << " " << c.Duree;
    // Messages serves as a yes or no here: any non-zero value expects exactly one message.
    EXPECT_EQ(env.FMessages.size(), c.Messages ? 1u : 0u);
    // Warnings and refusals both go through Alerte, so the prefix cannot tell them apart; the
    // returned value does.
    if (c.Messages) EXPECT_EQ(env.FMessages[0].rfind("alerte:", 0), 0u);
  }
}

// Exporter runs the checks itself, even when called without LancerExportation. The target is
// already filled in, so the refusal cannot be taken for a cancelled dialog.
TEST(Exportation, UnePlaceDe45MinutesRefuseLExportGEPSansRienEcrire) {
  TEnvironnementEssai env;
  env.FDureePlace = 45;
  TExportation e(env, TypeModeImportExport::ExportGEP);
  e.FFileOrPathToExport = "/gep/";
  EXPECT_FALSE(e.Exporter(true, true));
  EXPECT_TRUE(env.FAppels.empty());
  ASSERT_EQ(env.FMessages.size(), 1u);
  EXPECT_NE(env.FMessages[0].find("demi-heure"), std::string::npos);
}

TEST(Exportation, LExportTamBrixOuvreLe7Juillet2010) {
  struct Cas {
    TDateTime Maintenant;
    bool Option, Disponible;
  };
  // Brackets midnight: 0.9 of 6 July is still too early unless the option unlocks the export, and
  // 0.01 of 7 July is already open without it.
  const Cas cas[] = {{EncoderDate(2010, 7, 6) + 0.9, false, false},
                     {EncoderDate(2010, 7, 6) + 0.9, true, true},
                     {EncoderDate(2010, 7, 7) + 0.01, false, true}};
  for (const Cas& c : cas) {
    TEnvironnementEssai env;
    env.FMaintenant = c.Maintenant;
    env.FDebloquer = c.Option;
    EXPECT_EQ(ExportTamBrixDisponible(env, true), c.Disponible);
    EXPECT_EQ(env.FMessages.size(), c.Disponible ? 0u : 1u);
  }
  TEnvironnementEssai env;
  env.FMaintenant = EncoderDate(2010, 3, 1);
  EXPECT_FALSE(ExportTamBrixDisponible(env, true));
  // The two colons in a row come from the empty title that the engine passes to Information.
  EXPECT_EQ(env.FMessages,
            std::vector<std::string>{"info::L'export vers TAMBRIX sera disponible à partir du 7 juillet 2010."});
  // From a menu, before the date: nothing exported, silently refused by the engine.
  env.FMessages.clear();
  EXPECT_FALSE(
      LancerExportation(env, TypeModeImportExport::ExportDBase, 0, TypeSousModeExport::TSME_Aucun, true, false, false));
  // The date is checked once the hold and the exclusive mode are taken, so a refusal must still
  // give both back, in reverse order.
  EXPECT_EQ(env.FAppels, (std::vector<std::string>{"retenir", "exclusif", "partage", "relacher"}));
}

TEST(Exportation, LesDepartementsDuSocleENT) {
  // The table's partners: find one that names départements, and one that names none.
  std::vector<std::string> departements;
  // 0 means "not found yet", which works because the search below starts at 1.
  uint8_t avec = 0, sans = 0;
  for (uint8_t p = 1; p < NombrePartenairesENT; ++p) {
    std::vector<std::string> d;
    if (DepartementsAutorisesPartenaire(p, d)) {
      // The comma keeps both assignments under the if, so the number and its list of départements
      // come from the same partner.
      if (!avec) avec = p, departements = d;
    } else if (!sans) {
      sans = p;
    }
  }
  ASSERT_NE(avec, 0);
  ASSERT_NE(sans, 0);
  TEnvironnementEssai env;
  const std::string bon = departements[0] + "0001A";
  // Both codes begin with an accepted département. The second establishment has an empty third
  // field and its code in the fourth, and is still accepted.
  env.FEtablissements = {{1, "A", bon, "", 1, ""}, {2, "B", "", departements[0] + "0002B", 1, ""}};
  const auto socle = [](uint8_t p) { return static_cast<TypeSocleEntPartenaire>(p); };
  EXPECT_TRUE(TExportation::ExportENTPossible(env, socle(avec), {1, 2}, true));
  EXPECT_TRUE(TExportation::ExportENTPossible(env, socle(sans), {1, 2}, true));
  // One establishment outside the list is enough to refuse the whole export, though the first is
  // still accepted. The partner that names no département is not affected.
  env.FEtablissements[1].NumeroRNE = "9990002B";
  EXPECT_FALSE(TExportation::ExportENTPossible(env, socle(avec), {1, 2}, false));
  // With the last argument false the refusal stays silent; the call with true further down shows
  // the message.
  EXPECT_TRUE(env.FMessages.empty());
  EXPECT_TRUE(TExportation::ExportENTPossible(env, socle(sans), {1, 2}, true));
  EXPECT_FALSE(TExportation::VerifierCoherenceDepartementPourSocleEntPartenaire(env, socle(avec), {1, 2}, true));
  EXPECT_EQ(env.FMessages, std::vector<std::string>{std::string("info:") + TitreExportSocleENTImpossible + ":" +
                                                    MsgEtablissementNonAutoriseSocleENT});
  // Nothing tested is no authorisation.
  EXPECT_FALSE(TExportation::ExportENTPossible(env, socle(avec), {}, false));
}

// Shows the order in which a default target is sought: the stored path if it can be used,
// otherwise a place derived from the base or from the program's folder.
TEST(Exportation, LesCiblesParDefaut) {
  test::DossierTemporaire dossier;
  const std::string gep = dossier / "gep";
  std::filesystem::create_directories(gep);
  TEnvironnementEssai env;
  env.FFichierBase = dossier / "ecole.zyv";
  // The engine returns the base's folder with its final slash, hence the one added here.
  const std::string dossierBase = std::string(dossier.Chemin()) + "/";
  TExportation gepExport(env, TypeModeImportExport::ExportGEP);
  EXPECT_EQ(gepExport.GetFileOrPathParDefaut(), dossierBase);
  env.FCheminGEP = gep;
  EXPECT_EQ(gepExport.GetFileOrPathParDefaut(), gep);
  EXPECT_EQ(TExportation(env, TypeModeImportExport::ExportPROSEC).GetFileOrPathParDefaut(), dossierBase);
  TExportation dbase(env, TypeModeImportExport::ExportDBase);
  EXPECT_EQ(dbase.GetFileOrPathParDefaut(), dossierBase);
  // This folder does not exist, so the stored value is ignored and the base's folder returned.
  env.FSession[CleSessionExportTamBrix] = "/nulle/part";
  EXPECT_EQ(dbase.GetFileOrPathParDefaut(), dossierBase);
  // A web address is kept as stored, since looking for it on the disk would always reject it.
  env.FSession[CleSessionExportTamBrix] = "HTTPS://service.test/svc";
  EXPECT_EQ(dbase.GetFileOrPathParDefaut(), "HTTPS://service.test/svc");
  // The destination selects the session key: the same object now reads the ENT key and no longer
  // returns the address stored just above.
  dbase.FDestinationExport = TypeDestinationExport::DE_SocleENT;
  env.FSession[CleSessionExportSocleENT] = gep;
  EXPECT_EQ(dbase.GetFileOrPathParDefaut(), gep);
  TExportation charlemagne(env, TypeModeImportExport::ExportCharlemagne);
  // Built from the program's folder and the base's name with its extension replaced: /bases-style
  // paths are not used, and ecole.zyv gives ecole.TXT.
  EXPECT_EQ(charlemagne.GetFileOrPathParDefaut(), "/programme/ecole.TXT");
  // The file itself was never created, only its folder, and the stored path is accepted all the
  // same.
  env.FSession[CleSessionExportCharlemagne] = gep + "/emploi.txt";
  EXPECT_EQ(charlemagne.GetFileOrPathParDefaut(), gep + "/emploi.txt");
  EXPECT_FALSE(dbase.GetServeurHebergeParDefaut());
  env.FSession[CleSessionExportHebergeActif] = "1";
  EXPECT_TRUE(dbase.GetServeurHebergeParDefaut());
}

TEST(Exportation, LeModeExclusifRefuseNExporteRienEtRelacheLesTaches) {
  TEnvironnementEssai env;
  env.FExclusifAccorde = false;
  EXPECT_FALSE(
      LancerExportation(env, TypeModeImportExport::ExportGEP, 0, TypeSousModeExport::TSME_Aucun, true, false, false));
  // No "partage" here: a mode that was not granted must not be given back. The automatic tasks
  // were already held, so they must be released or they would stay blocked.
  EXPECT_EQ(env.FAppels, (std::vector<std::string>{"retenir", "exclusif", "relacher"}));
  // The target is asked for after the mode is granted, so the operator is not questioned for an
  // export that cannot run.
  EXPECT_EQ(env.FDialogues, 0);
  // Granted: the export runs between the hold and the release, the period the base's.
  env.FExclusifAccorde = true;
  env.FAppels.clear();
  env.FCibleDialogue = "/gep/";
  EXPECT_TRUE(
      LancerExportation(env, TypeModeImportExport::ExportGEP, 0, TypeSousModeExport::TSME_Aucun, true, false, false));
  // The 7 is PeriodeCalendrierBase, not the application's 3.
  EXPECT_EQ(env.FAppels, (std::vector<std::string>{"retenir", "exclusif", "gep 7 /gep/", "partage", "relacher"}));
}

TEST(Exportation, CharlemagneRepondLeResultatDeSonEcriture) {
  TEnvironnementEssai env;
  TExportation e(env, TypeModeImportExport::ExportCharlemagne);
  // Set by the constructor from PeriodeExportApplication, unlike the GEP export, which writes the
  // base's period.
  EXPECT_EQ(e.FNumeroPeriodeCalendrierExport, 3u);
  e.FFileOrPathToExport = "/x/emploi.txt";
  EXPECT_TRUE(e.Exporter(true, false));
  env.FCharlemagneEcrit = false;
  EXPECT_FALSE(e.Exporter(true, false));
  // Cancelled dialog: nothing written.
  TExportation annule(env, TypeModeImportExport::ExportCharlemagne);
  env.FAppels.clear();
  EXPECT_FALSE(annule.Exporter(true, false));
  // The count covers the whole test, so 1 also proves that the two runs with a target already set
  // opened no dialog.
  EXPECT_EQ(env.FDialogues, 1);
  EXPECT_TRUE(env.FAppels.empty());
}

TEST(Exportation, LesMasquesDesStatutsDExport) {
  using S = TypeStatusExportationTamBrix;
  // Courses 6, 7 and 8 carry 0x16D, which contains the 0x001 that excludes course 1, so they are
  // missing from the lists because of their flags or their status, not their mask.
  std::vector<TypeCoursStatutExport> cours = {
      {1, true, false, S::STB_ExporterNotation, 0x001},  // father course
      {2, true, false, S::STB_ExporterZYV, 0x100},       // another modality
      {3, true, false, S::STB_ExporterNotation, 0x010},  // null weighting: marking only
      {4, true, false, S::STB_ExporterNotation, 0x012},  // 0x02 is not in the mask: marking only
      {5, true, false, S::STB_ExporterNotation, 0x082},  // neither
      {6, false, false, S::STB_ExporterNotation, 0x16D},
      {7, true, true, S::STB_ExporterNotation, 0x16D},
      {8, true, false, S::STB_NonExporte, 0x16D},
      {9, true, false, S::STB_ExporterNotation, 0x014},  // both: not exported
  };
  TCardinalDynArray non, notation;
  ListesStatutsExportTamBrix(cours, non, notation);
  // Course 9 has 0x014, that is 0x010, which alone gives marking only, plus 0x004. The exclusion
  // wins, so a course is never in both lists.
  EXPECT_EQ(non, (TCardinalDynArray{1, 2, 9}));
  EXPECT_EQ(notation, (TCardinalDynArray{3, 4}));
}

TEST(Exportation, LesCoursComptesParStatut) {
  using S = TypeStatusExportationTamBrix;
  TEnvironnementEssai env;
  env.FCours = {
      {1, true, false, S::STB_ExporterNotation},
      {2, true, false, S::STB_ExporterNotation},
      {3, true, false, S::STB_ExporterZYV},
      {4, true, false, S::STB_NonExporte},
      {5, true, false, S::STB_ExporterSeulementNotation},
      {6, false, false, S::STB_ExporterZYV},  // not normal teaching
      {7, true, true, S::STB_ExporterZYV},    // a child course
  };
  // Course 6 is put in establishment 2 on purpose: it belongs there but is not normal teaching, so
  // the filtered total is 2 and not 3.
  env.FCoursEtablissement2 = {2, 4, 6};
  struct TCas {
    bool DeuxEtablissements;
    // ParStatut is indexed by the numeric value of the status, so reordering that enumeration
    // would break the expected figures.
    uint32_t Etablissement, Total, ParStatut[4];
  };
  const TCas cas[] = {
      {false, 2, 5, {2, 1, 1, 1}},  // one establishment: no filter, every course
      {true, TousEtablissementsExport, 5, {2, 1, 1, 1}},
      {true, 2, 2, {1, 0, 1, 0}},  // courses with a class of establishment 2
      {true, 1, 3, {1, 1, 0, 1}},
  };
  for (const TCas& c : cas) {
    // The environment is shared by the rows, so the second establishment added for an earlier row
    // is removed first.
    env.FEtablissements.resize(1);
    if (c.DeuxEtablissements) env.FEtablissements.push_back({2, "ANNEXE", "0220002B", "", 0, ""});
    TExportation e(env, TypeModeImportExport::ExportDBase);
    e.SetNumeroEtablissement(c.Etablissement);
    const TypeComptesCoursExport comptes = e.CompterCoursParStatutExport();
    EXPECT_EQ(comptes.Total, c.Total) << c.Etablissement;
    for (S statut : {S::STB_ExporterNotation, S::STB_ExporterZYV, S::STB_NonExporte, S::STB_ExporterSeulementNotation})
      EXPECT_EQ(comptes.Nombre(statut), c.ParStatut[static_cast<size_t>(statut)])
          << c.Etablissement << " " << static_cast<int>(statut);
  }
}

TEST(Exportation, UneQuestionDeNomDeBaseDeclineeCoupeLExportAutomatique) {
  test::DossierTemporaire dossier;
  TEnvironnementEssai env;
  env.FExportAuto = true;
  // The answer is no from the very start, so a question asked by mistake during the first export
  // would make it fail.
  env.FReponse = false;
  const std::string ini = dossier / NomFichierVerificationBase;
  TExportation e(env, TypeModeImportExport::ExportDBase);
  e.FFileOrPathToExport = dossier.Chemin();
  // First export: nothing stored, no question; the base's name written.
  ASSERT_TRUE(e.Exporter(true, false));
  EXPECT_EQ(LireValeurIni(ini, "SectionTAMBRIX", CleNomCompletBase, "?"), "/bases/ecole.zyv");
  EXPECT_EQ(env.FAppels, (std::vector<std::string>{"generer TAMBRIX", "enveloppe ZYV_TAMBRIX.xml"}));
  // Another base, declined: the automatic export off, nothing generated, the stored name kept.
  env.FFichierBase = "/bases/autre.zyv";
  env.FAppels.clear();
  EXPECT_FALSE(e.Exporter(true, false));
  EXPECT_FALSE(env.FExportAuto);
  EXPECT_TRUE(env.FAppels.empty());
  // The messages were not cleared after the first export, so a single one also confirms that it
  // asked nothing.
  ASSERT_EQ(env.FMessages.size(), 1u);
  EXPECT_NE(env.FMessages[0].find("/bases/ecole.zyv"), std::string::npos);
  // A declined question must leave the stored name alone, otherwise the next run would find the
  // new base already recorded and not ask.
  EXPECT_EQ(LireValeurIni(ini, "SectionTAMBRIX", CleNomCompletBase, "?"), "/bases/ecole.zyv");
  // Automatic export off: no question, the new name written.
  EXPECT_TRUE(e.Exporter(true, false));
  EXPECT_EQ(LireValeurIni(ini, "SectionTAMBRIX", CleNomCompletBase, "?"), "/bases/autre.zyv");
  // The hosted export keeps its check file in the program's folder.
  env.FDossierProgramme = dossier / "programme";
  std::filesystem::create_directories(env.FDossierProgramme);
  e.FDestinationExport = TypeDestinationExport::DE_Distant;
  env.FAppels.clear();
  EXPECT_TRUE(e.Exporter(false, false));
  // No "enveloppe" entry: the hosted way gets its collection through the callback and writes no
  // envelope file.
  EXPECT_EQ(env.FAppels, (std::vector<std::string>{"heberge", "generer TAMBRIX"}));
  EXPECT_EQ(
      LireValeurIni(env.FDossierProgramme + "/" + NomFichierVerificationBase, "SectionTAMBRIX", CleNomCompletBase, "?"),
      "/bases/autre.zyv");
}

TEST(Exportation, LeFichierIniGardeSesAutresLignes) {
  test::DossierTemporaire dossier;
  const std::string ini = dossier / "BaseZyV.ini";
  // The temporary stream is destroyed at the end of the statement, which closes the file before
  // EcrireValeurIni opens it.
  std::ofstream(ini) << "[SectionAUTRE]\nNomCompletBase=a\n";
  // The same key exists in another section, so the section must be matched too. This one is
  // missing and gets created, while the next call replaces a value already there.
  ASSERT_TRUE(EcrireValeurIni(ini, "SectionTAMBRIX", "NomCompletBase", "b"));
  ASSERT_TRUE(EcrireValeurIni(ini, "SectionAUTRE", "NomCompletBase", "c"));
  EXPECT_EQ(LireValeurIni(ini, "SectionAUTRE", "NomCompletBase", "?"), "c");
  EXPECT_EQ(LireValeurIni(ini, "SectionTAMBRIX", "NomCompletBase", "?"), "b");
  EXPECT_EQ(LireValeurIni(ini, "SectionX", "NomCompletBase", "NoInfo"), "NoInfo");
  // A missing file gives the default just as a missing section does, so callers need no check
  // beforehand.
  EXPECT_EQ(LireValeurIni(dossier / "absent.ini", "SectionX", "NomCompletBase", "NoInfo"), "NoInfo");
}

}  // namespace
}  // namespace nv
