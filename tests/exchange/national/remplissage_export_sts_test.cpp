// The export fillers that stand on the base alone, the rhythms' codes after the filling, the classes of a
// group, a teacher's rate within a service, and the export run without the assistant over a small base:
// the file written with the establishment and year, the checks that stop it before anything is made.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/support/dossier_temporaire.h"
#include "core/support/versions.h"
#include "core/valeurs_session.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/national/support/moteur_sts_essai.h"
#include "exchange/national/writer_sts.h"
#include "model/params/parametres_annee.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/timetable/table_zyv_modalite.h"

namespace nv::test {
namespace NV_FICHIER {

using A = TypeArticle;
using G = TypeTraitementGEP;

// Exercises the STS export at two levels. The first tests work on a bare engine, where
// NouvelArticle fills a transient record, has the table create its own from it, releases the
// transient and returns the number used to read the result back. The others use a fixture holding
// a small base: they put records in the base, set the treatment and the establishment's base
// number, build the tables and compare their records by field number. Record numbers start at 1
// and follow creation, so the order in which a test creates its data is part of what it expects.
uint32_t NouvelArticle(TTableImportExport* ATable, const std::function<void(TArticle&)>& ARemplir) {
  TArticle* a = TArticle::CreerTransitoire(ATable->ClasseArticle(), nullptr, AucunArticle);
  ARemplir(*a);
  const auto numero = static_cast<uint32_t>(ATable->CreerArticle(a));
  a->LibererTransitoire();
  return numero;
}

// Two calls with the same pair share one record and their sizes add up: (1, 2) receives 12, 13 and
// 0, giving 25. The pair (1, 3) opens a second record even with a size of 0. The second argument
// is the one found in field 0, hence "3" for record 2.
TEST(RemplissageExportSTS, LesClassesDUnGroupeAjoutentLeursEffectifs) {
  TMoteurSTSEssai M(G::TG_ExporterSansAssistant);
  // exact: the engine's table of memberships.
  auto* t = static_cast<TTableImportExportDivisionAppartenance*>(M.T(A::AR_DIVISION_APPARTENANCE));
  EXPECT_EQ(t->CreerOuModifierDivisionAppartenance(1, 2, 12), nullptr);
  EXPECT_EQ(t->CreerOuModifierDivisionAppartenance(1, 2, 13), nullptr);
  EXPECT_EQ(t->CreerOuModifierDivisionAppartenance(1, 2, 0), nullptr);
  EXPECT_EQ(t->CreerOuModifierDivisionAppartenance(1, 3, 0), nullptr);
  ASSERT_EQ(t->NombreArticles(), 2);
  EXPECT_EQ(M.Champ(A::AR_DIVISION_APPARTENANCE, 1, 2), "25");
  EXPECT_EQ(M.Champ(A::AR_DIVISION_APPARTENANCE, 2, 0), "3");
  EXPECT_EQ(M.Champ(A::AR_DIVISION_APPARTENANCE, 2, 2), "0");
}

// Both export treatments strip the apostrophes in PostTraitement, while the synchronisation
// assistant must leave the codes as they were read. "Q'2'" shows that each apostrophe goes, not
// just the first, and "H" that a code without one is unchanged.
TEST(RemplissageExportSTS, LesCodesDesRythmesSansApostrophe) {
  for (const G traitement : {G::TG_ExporterSansAssistant, G::TG_ExporterAvecAssistant, G::TG_AssistantSynchroSTS}) {
    TMoteurSTSEssai M(traitement);
    TTableImportExport* t = M.T(A::AR_ALTERNANCE);
    for (const char* code : {"Q'1", "H", "Q'2'"})
      NouvelArticle(t, [&](TArticle& a) {
        a.SetChampString(0, code);
        a.SetChampString(1, code);
      });
    // The records have to exist before this call, since the renaming works on what the table
    // already holds.
    EXPECT_EQ(t->PostTraitement(&M.E), nullptr);
    const bool renomme = traitement != G::TG_AssistantSynchroSTS;
    EXPECT_EQ(M.Champ(A::AR_ALTERNANCE, 1, 0), renomme ? "Q1" : "Q'1");
    EXPECT_EQ(M.Champ(A::AR_ALTERNANCE, 1, 1), renomme ? "Q1" : "Q'1");
    EXPECT_EQ(M.Champ(A::AR_ALTERNANCE, 2, 0), "H");
    EXPECT_EQ(M.Champ(A::AR_ALTERNANCE, 3, 0), renomme ? "Q2" : "Q'2'");
  }
}

// Each case starts from a teacher's hours and rate, then adds courses. A single rate is returned
// as it is; different rates are averaged by hours. For 2 h at 1.25 and 1 h at 1.0 the average is
// 3.5 / 3 = 1.17, and the nearer of the two rates, 1.25, is returned with fpAlteree. For 1 h at
// 1.5 and 1 h at 0.5 the average is exactly 1, returned with fpCalculee.
TEST(RemplissageExportSTS, LeTauxDUnEnseignantDansUnService) {
  const auto H = [](double h) { return TypeDuree::CreerDepuisReel(h, TypeDuree::UnitesHeures); };
  // Heures and Taux are the state before the first call, Appels the courses added in turn. The
  // last case has 1 h at 2.0, then 1 h and 2 h at 1.0: 5 / 4 = 1.25, nearer to 1.0 than to 2.0.
  const struct {
    const char* Cas;
    double Heures, Taux;
    std::vector<std::pair<double, double>> Appels;  // hours, rate
    double Attendu;
    TypeFlagPonderation Drapeau;
  } cas[] = {
      {"one rate", 2, 1.25, {{1, 1.25}}, 1.25, TypeFlagPonderation::fpConstante},
      {"no hours yet", 0, 1.0, {{1, 1.5}}, 1.5, TypeFlagPonderation::fpConstante},
      {"3.5 / 3, no such STS-Web rate", 2, 1.25, {{1, 1.0}}, 1.25, TypeFlagPonderation::fpAlteree},
      {"a tie to the higher rate", 1, 1.0, {{1, 1.5}}, 1.5, TypeFlagPonderation::fpAlteree},
      {"an average of 1", 1, 1.5, {{1, 0.5}}, 1.0, TypeFlagPonderation::fpCalculee},
      {"the hours of a rate added", 1, 2.0, {{1, 1.0}, {2, 1.0}}, 1.0, TypeFlagPonderation::fpAlteree},
  };
  for (const auto& c : cas) {
    TMoteurSTSEssai M(G::TG_ExporterSansAssistant);
    // exact: the engine's table of teachers.
    auto* t = static_cast<TTableImportExportEnseignant*>(M.T(A::AR_ENSEIGNANT));
    // The hours go in field 3 and the rate in field 4, where GetTauxPonderation finds its starting
    // point. The engine is new for each case, so no hours carry over from the previous one.
    const uint32_t n = NouvelArticle(t, [&](TArticle& a) {
      a.SetChampCardinal(0, 1);
      a.SetChampCardinal(2, 1);
      a.SetChampDuree(3, H(c.Heures));
      a.SetChampReal(4, c.Taux);
    });
    // exact: as above.
    auto* e = static_cast<TArticleImportExport*>(t->AccederParNumero(n, maTransitoire));
    double taux = 0;
    TypeFlagPonderation drapeau = TypeFlagPonderation::fpAucune;
    // The calls of a case all receive the same transient record, and each overwrites the rate and
    // the flag, so only the state after the last course is compared.
    for (const auto& [heures, tauxCours] : c.Appels) taux = t->GetTauxPonderation(e, H(heures), tauxCours, drapeau);
    e->LibererTransitoire();
    EXPECT_DOUBLE_EQ(taux, c.Attendu) << c.Cas;
    EXPECT_EQ(drapeau, c.Drapeau) << c.Cas;
  }
}

// An export without the assistant over a small base: one establishment, its contracts.
class ExportSansAssistant : public ::testing::Test {
 protected:
  // The registry is set up in a temporary folder, so the settings of the machine are not touched.
  // The members, Base and E included, are already constructed when this body runs.
  ExportSansAssistant() {
    InitialiserRegistreApplication(Version("X", 3, 2, 7), 4, TEmplacementsRegistre{Registre / "m", Registre / "u"});
    DefinirSemaineEtAnneeEssai(Base);
    TypeEtablissement e;
    Base->FEtablissement->InitialiserArticle(e);
    e.NumeroRNE = "0750001A";
    TypeEtablissementBase eb;
    Base->FEtablissementBase->InitialiserArticle(eb);
    eb.Rang = TypeRangEtablissement::Et_Secondaire;
    // The establishment is created first because the base's row must carry its number. That number
    // is also kept, for the test that later changes the RNE.
    eb.NumeroEtablissement = NumeroEtablissement = Base->FEtablissement->CreerCS(e);
    // This is the number of the row in FEtablissementBase, not that of the establishment above.
    // The engine is given this one; mixing the two would designate a record of another table.
    Etablissement = Base->FEtablissementBase->CreerCS(eb);
    TypeContrat c;
    Base->FContrat->InitialiserArticle(c);
    // The first contract is declared the table's empty record. It exists in the base but must not
    // reach the export, which is why two contracts are expected later although three are created.
    Base->FContrat->SetNumeroArticleVide(Base->FContrat->CreerCS(c));
    for (const char* code : {"3", "4"}) {
      // The same variable serves for each contract, so it is reset to keep the previous one's
      // values out of the next.
      Base->FContrat->InitialiserArticle(c);
      c.Code = code;
      Base->FContrat->CreerCS(c);
    }
  }
  // The body of a destructor runs before the members are destroyed, so the registry is released
  // while its temporary folder still exists.
  ~ExportSansAssistant() override { LibererRegistreApplication(); }

  // Answers "?" if the window is of another class: a test expecting no message then fails instead
  // of passing on an empty list.
  std::vector<std::string> Messages() {
    // varies: the engine's wait window is the headless one in the tests.
    auto* ecran = dynamic_cast<TEcranPatienceSansAffichage*>(&E.EcranPatience());
    return ecran ? ecran->Messages() : std::vector<std::string>{"?"};
  }

  // Members are destroyed in reverse order, so the engine goes before the base, and the base
  // before the two folders.
  DossierTemporaire Registre;
  DossierTemporaire Dossier;
  TBaseZyvCourante Base;
  uint32_t Etablissement = 0, NumeroEtablissement = 0;
  sts::TImportExport E{G::TG_Aucun};
};

// Runs the whole export in one call, from the checks to the final message. The base has no group,
// and the element is still expected, empty.
TEST_F(ExportSansAssistant, LeFichierDeLEtablissement) {
  const std::string fichier = Dossier / "ZYV.xml";
  ASSERT_TRUE(E.Exporter(TypeImportExport::IE_STSWEB, G::TG_ExporterSansAssistant, Etablissement, fichier));
  const std::string texte = LireFichier(fichier);
  // The text searched for includes the line breaks and the indentation, so a change of layout in
  // the writer fails here as well as a change of value.
  EXPECT_NE(texte.find("<PARAMETRES>\n    <UAJ>0750001A</UAJ>\n    <ANNEE_SCOLAIRE>2024</ANNEE_SCOLAIRE>\n"),
            std::string::npos)
      << texte;
  EXPECT_NE(texte.find("<GROUPES/>"), std::string::npos) << texte;
  const std::vector<std::string> messages = Messages();
  // A single message means that the success text came without any warning beside it.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "Les services des enseignants et leurs emplois du temps ont été exportés vers STS.\r\n\r\nLe "
            "fichier XML se trouve dans le répertoire : \r\n" +
                Dossier.Chemin());
  EXPECT_EQ(E.ListeDesTables().size(), 0u) << "the tables are freed after the document";
  // The proposed path keeps the folder of the export just made but not its file name: "ZYV.xml"
  // gives way to a name formed from the RNE and the year.
  EXPECT_EQ(E.GetDefaultFilePathExport(), Dossier / "ZYV_vers_STS_0750001A_2024.xml");
}

// Takes the export step by step, because the tables can only be inspected between their
// construction and the making of the document.
TEST_F(ExportSansAssistant, LesTablesConstruitesPuisGardees) {
  E.SetTypeTraitement(G::TG_ExporterSansAssistant);
  E.SetNumeroEtablissementBase(Etablissement);
  ASSERT_EQ(E.ConstruireTablesSTSWEB(), nullptr);
  TTableImportExport* contrats = E.TrouverTableDeTypeArticle(A::AR_CONTRAT);
  ASSERT_NE(contrats, nullptr);
  ASSERT_EQ(contrats->NombreArticles(), 2) << "the empty contract left out";
  // exact: the engine's tables hold records of the exchange.
  EXPECT_EQ(contrats->AccederParNumero(1, maTable)->GetChampString(0), "3");
  // The tables are gone once this returns, so the pointer obtained above must not be used any
  // more. The document itself stays available.
  ASSERT_EQ(E.TraitementExportationSTSWEB(), nullptr);
  ASSERT_NE(E.XMLDoc(), nullptr);
  EXPECT_TRUE(E.ListeDesTables().empty());
}

// Checks how base records become national codes: one record per class-level code, one per distinct
// teacher function, and one per national modality however many local ones refer to it.
TEST_F(ExportSansAssistant, LesNomenclatures) {
  for (const auto& [code, pp] : {std::pair{"2111", true}, std::pair{"2112", false}}) {
    TypeMEFStat4GEP m;
    Base->FMEFStat4GEP->InitialiserArticle(m);
    m.Code = code;
    m.IndemnitePP = pp;
    Base->FMEFStat4GEP->CreerCS(m);
  }
  int32_t nom = 0;
  // "ENS" comes twice to show that a code is exported once, and the empty function to show that it
  // gives no record: four teachers, two functions.
  for (const char* fonction : {"ENS", "DOC", "ENS", ""}) {
    TypeProfesseurGEP p;
    Base->FProfesseurGEP->InitialiserArticle(p);
    // The counter is raised here and reused on the next line, so each teacher has his own name and
    // his own number, from PROF1 with "1" to PROF4 with "4".
    p.Nom = "PROF" + std::to_string(++nom);
    p.NumeroIndividu = std::to_string(nom);
    p.NumeroEtablissementBase = Etablissement;
    p.Fonction = fonction;
    ASSERT_NE(Base->FProfesseurGEP->CreerCS(p), 0u) << fonction;
  }
  const auto modaliteGEP = [&](const char* ACode) {
    TypeModaliteGEP m;
    Base->FModaliteGEP->InitialiserArticle(m);
    m.Code = ACode;
    return Base->FModaliteGEP->CreerCS(m);
  };
  const uint32_t cg = modaliteGEP("CG"), tp = modaliteGEP("TP");
  // The base's own modalities, then ours: "CG" the fallback, two on one national code, one without.
  for (const uint32_t n : Base->FModalite->NumerosArticles()) {
    TypeModalite m;
    ASSERT_TRUE(Base->FModalite->TryGet(n, m));
    m.NumeroModaliteGEP = std::string(m.Code) == "CG" ? cg : 0;
    Base->FModalite->ModifierCS(n, m);
  }
  // A code already in the base is returned as it stands and AGEP is then ignored. That is why the
  // loop above has to link "CG" itself.
  const auto modalite = [&](const char* ACode, uint32_t AGEP) {
    if (const uint32_t n = Base->FModalite->NumeroArticleDeCode(TypeChaineCourte2(ACode))) return n;
    TypeModalite m;
    Base->FModalite->InitialiserArticle(m);
    m.Code = ACode;
    m.Libelle = ACode;
    m.NumeroModaliteGEP = AGEP;
    return Base->FModalite->CreerCS(m);
  };
  // T1 and T2 share the national code TP, and S1 has none, so that four local modalities must end
  // up on two exported records.
  const uint32_t mCG = modalite("CG", cg), mTP = modalite("T1", tp), mTP2 = modalite("T2", tp),
                 mSans = modalite("S1", 0);
  E.SetTypeTraitement(G::TG_ExporterSansAssistant);
  E.SetNumeroEtablissementBase(Etablissement);
  ASSERT_EQ(E.ConstruireTablesSTSWEB(), nullptr);
  TTableImportExport* mefs = E.TrouverTableDeTypeArticle(A::AR_MEFSTAT4);
  ASSERT_EQ(mefs->NombreArticles(), 2);
  EXPECT_EQ(mefs->AccederParNumero(1, maTable)->GetChampString(0), "2111");
  EXPECT_TRUE(mefs->AccederParNumero(1, maTable)->GetChampBooleen(3));
  EXPECT_FALSE(mefs->AccederParNumero(2, maTable)->GetChampBooleen(3));
  TTableImportExport* fonctions = E.TrouverTableDeTypeArticle(A::AR_FONCTION);
  ASSERT_EQ(fonctions->NombreArticles(), 2) << "one record per code, none for an empty one";
  TTableImportExport* mods = E.TrouverTableDeTypeArticle(A::AR_MOD_COURS);
  ASSERT_EQ(mods->NombreArticles(), 2);
  // Translater gives, through its last argument, the number of the exported record that stands for
  // a record of the base. Several base numbers may lead to the same one.
  uint32_t aCG = 0, aTP = 0, aTP2 = 0, aSans = 0;
  EXPECT_TRUE(E.Translater(A::AR_MOD_COURS, mCG, aCG));
  EXPECT_TRUE(E.Translater(A::AR_MOD_COURS, mTP, aTP));
  EXPECT_TRUE(E.Translater(A::AR_MOD_COURS, mTP2, aTP2));
  EXPECT_TRUE(E.Translater(A::AR_MOD_COURS, mSans, aSans)) << "the national modality of CG";
  EXPECT_EQ(mods->AccederParNumero(aCG, maTable)->GetChampString(0), "CG");
  EXPECT_EQ(mods->AccederParNumero(aTP, maTable)->GetChampString(0), "TP");
  EXPECT_EQ(aTP2, aTP);
  // With no national code of its own, S1 is translated to the record of CG.
  EXPECT_EQ(aSans, aCG);
}

// The counterpart of the previous test: once CG has lost its national modality there is nothing to
// fall back on, so the table stays empty and Translater answers false.
TEST_F(ExportSansAssistant, SansModaliteCGUneModaliteSansNationaleNEstPasExportee) {
  TypeModalite m;
  Base->FModalite->InitialiserArticle(m);
  m.Code = "S1";
  const uint32_t sans = Base->FModalite->CreerCS(m);
  // The base may already hold a CG; its link is removed only in that case. The variable is reused,
  // which is harmless to S1 because its number was kept apart.
  if (const uint32_t cg = Base->FModalite->NumeroArticleDeCode(TypeChaineCourte2("CG"))) {
    ASSERT_TRUE(Base->FModalite->TryGet(cg, m));
    m.NumeroModaliteGEP = 0;
    Base->FModalite->ModifierCS(cg, m);
  }
  E.SetTypeTraitement(G::TG_ExporterSansAssistant);
  E.SetNumeroEtablissementBase(Etablissement);
  ASSERT_EQ(E.ConstruireTablesSTSWEB(), nullptr);
  EXPECT_EQ(E.TrouverTableDeTypeArticle(A::AR_MOD_COURS)->NombreArticles(), 0);
  uint32_t a = 0;
  EXPECT_FALSE(E.Translater(A::AR_MOD_COURS, sans, a));
}

// A rhythm is exported only with exactly one frequency and at least one week.
TEST_F(ExportSansAssistant, LesRythmesDUneSeuleFrequence) {
  using F = TypeFrequencePlace;
  const TypeDomaine semaines = SemainesEssai(1, 30);
  // The year is divided into the whole of weeks 1 to 30 and its two halves, so that H, QZ1 and QZ2
  // each have weeks behind them.
  Base->FParametresAnnee->InitialiserFrequences({semaines, SemainesEssai(1, 15), SemainesEssai(16, 30)}, {}, true);
  // Each row after the first breaks a single condition, so the one record expected shows that each
  // condition is enough to exclude a rhythm.
  const struct {
    const char* Code;
    TypeChoixFrequencePlace Frequences;
    TypeDomaine Domaine;
  } alternances[] = {{"Q'1", {F::H}, semaines},
                     {"AB", {F::QZ1, F::QZ2}, semaines},  // two frequencies
                     {"V", {F::H}, TypeDomaine()},        // no week
                     {"N", {}, semaines}};                // no frequency
  for (const auto& a : alternances) {
    TypeAlternance t;
    Base->FAlternance->InitialiserArticle(t);
    t.Code = a.Code;
    t.ChoixFrequence = a.Frequences;
    t.DomaineAlternance = a.Domaine;
    Base->FAlternance->CreerCS(t);
  }
  E.SetTypeTraitement(G::TG_ExporterSansAssistant);
  ASSERT_EQ(E.ConstruireTablesSTSWEB(), nullptr);
  TTableImportExport* rythmes = E.TrouverTableDeTypeArticle(A::AR_ALTERNANCE);
  ASSERT_EQ(rythmes->NombreArticles(), 1);
  TArticle* r = rythmes->AccederParNumero(1, maTable);
  // Its apostrophe gone after the filling.
  EXPECT_EQ(r->GetChampString(0), "Q1");
  EXPECT_EQ(r->GetChampString(1), "Q1");
  // Field 2 stays empty for this rhythm, while fields 0 and 1 both take the code.
  EXPECT_EQ(r->GetChampString(2), "");
}

// Expects one schedule per working day, its end being the start plus a number of slots times the
// slot's length. The day numbers and slot sizes are read from the grid, so the test follows the
// base's settings.
TEST_F(ExportSansAssistant, LesHorairesDesJoursOuvres) {
  TParametresGrille& grille = *Base.Grille();
  // The working weekdays and their timetable days.
  std::vector<std::pair<uint32_t, size_t>> jours;
  for (int32_t h = 0; h < 7; ++h) {
    bool ouvre = false;
    // The call answers the timetable day and says through its second argument whether the weekday
    // is worked. Weekdays are exported from 1, hence h + 1, while the timetable day stays an
    // index.
    const int32_t p = grille.JourHebdoEnJourZyV(h, ouvre);
    if (ouvre) jours.emplace_back(static_cast<uint32_t>(h + 1), static_cast<size_t>(p));
  }
  // Must hold before going on: the lines below use the positions up to 4 in this list.
  ASSERT_EQ(jours.size(), 5u);
  // The first index is the half-day, 0 for the morning and 1 for the afternoon; the second is the
  // timetable day, not the weekday.
  TypeDemiJoursLibres libres{};
  libres[0][jours[1].second] = true;                               // a free morning
  libres[0][jours[3].second] = libres[1][jours[3].second] = true;  // a free day
  libres[1][jours[4].second] = true;                               // a free afternoon
  grille.InitialiserJoursLibres(libres);
  const uint32_t duree = grille.DureePlaceEnMinutes();
  const uint32_t places = grille.PlacesParJour();
  const uint32_t finDP = grille.DemiPension().FFinDemiPension;
  // With 0 here, the day with a free afternoon would be expected to end at the very time it
  // starts.
  ASSERT_GT(finDP, 0u);
  // The base's labels have no time: the starts are 8.00, or 12.00 after a free morning.
  E.SetTypeTraitement(G::TG_ExporterSansAssistant);
  ASSERT_EQ(E.ConstruireTablesSTSWEB(), nullptr);
  TTableImportExport* horaires = E.TrouverTableDeTypeArticle(A::AR_HORAIRE);
  // Turns minutes since midnight into four digits: 480 gives "0800", 720 gives "1200", 1050 gives
  // "1730".
  const auto hhmm = [](uint32_t AMinutes) {
    char t[16];
    std::snprintf(t, sizeof t, "%.2u%.2u", AMinutes / 60, AMinutes % 60);
    return std::string(t);
  };
  // The day at position 3 is absent because both its halves are free. The day at position 4 stops
  // at the end of the half-board slots instead of the end of the day.
  const struct {
    uint32_t Jour;
    std::string Debut, Fin;
  } attendus[] = {{jours[0].first, "0800", hhmm(480 + places * duree)},
                  {jours[1].first, "1200", hhmm(720 + places * duree)},
                  {jours[2].first, "0800", hhmm(480 + places * duree)},
                  {jours[4].first, "0800", hhmm(480 + finDP * duree)}};
  ASSERT_EQ(horaires->NombreArticles(), 4) << "no schedule for the free day";
  for (uint32_t n = 1; n <= 4; ++n) {
    TArticle* a = horaires->AccederParNumero(n, maTable);
    EXPECT_EQ(a->GetChampCardinal(0), attendus[n - 1].Jour) << n;
    EXPECT_EQ(a->GetChampString(1), attendus[n - 1].Debut) << n;
    EXPECT_EQ(a->GetChampString(2), attendus[n - 1].Fin) << n;
  }
}

// The limit, per class and per teacher alike, is one in an ordinary establishment and two in a
// sensitive one. Ordinary: (1, 10) is kept, (2, 10) and (3, 10) exceed class 10, (2, 11) is kept
// and (2, 12) exceeds teacher 2. A refused pair does not count against the teacher, otherwise (2,
// 11) would go too.
TEST_F(ExportSansAssistant, LesLimitesDesProfesseursPrincipaux) {
  for (const bool sensible : {false, true}) {
    TypeEtablissementBase eb;
    ASSERT_TRUE(Base->FEtablissementBase->TryGet(Etablissement, eb));
    eb.Sensible = sensible;
    Base->FEtablissementBase->ModifierCS(Etablissement, eb);
    // A new engine for each setting, so that neither the records nor the warnings of the first
    // pass are found in the second.
    sts::TImportExport moteur(G::TG_ExporterSansAssistant);
    moteur.SetNumeroEtablissementBase(Etablissement);
    // Only makes the tables; the test then puts in its own records, which therefore take the
    // numbers 1 to 5.
    moteur.ConstruireLesTables();
    TTableImportExport* t = moteur.TrouverTableDeTypeArticle(A::AR_INDEMNITE);
    // (individual, class): class 10 with three principal teachers, teacher 2 principal of three classes.
    for (const std::pair<uint32_t, uint32_t>& p :
         {std::pair{1u, 10u}, std::pair{2u, 10u}, std::pair{3u, 10u}, std::pair{2u, 11u}, std::pair{2u, 12u}})
      NouvelArticle(t, [&](TArticle& a) {
        a.SetChampCardinal(0, p.first);
        a.SetChampCardinal(1, p.second);
        a.SetChampCardinal(2, 1);
      });
    ASSERT_EQ(t->PostTraitement(&moteur), nullptr);
    std::vector<std::pair<uint32_t, uint32_t>> gardees;
    // The records removed leave gaps and the others keep their numbers, so each number is tested
    // before it is read.
    for (TypeNumeroArticle n = 1; n <= 5; ++n)
      if (t->EstNumeroValide(n)) {
        TArticle* a = t->AccederParNumero(n, maTable);
        gardees.emplace_back(a->GetChampCardinal(0), a->GetChampCardinal(1));
      }
    const std::vector<std::pair<uint32_t, uint32_t>> attendues =
        sensible ? std::vector<std::pair<uint32_t, uint32_t>>{{1, 10}, {2, 10}, {2, 11}}
                 : std::vector<std::pair<uint32_t, uint32_t>>{{1, 10}, {2, 11}};
    EXPECT_EQ(gardees, attendues) << sensible;
    // Both limits are exceeded whichever the setting: class 10 has three teachers and teacher 2
    // has three classes.
    EXPECT_TRUE(moteur.ContientWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_ExcesProfPrincParClasse));
    EXPECT_TRUE(moteur.ContientWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_ExcesIndemniteProfPPParProf));
  }
}

// A failed check must leave nothing behind: no file, no table, and one message that gives the
// reason after the general failure line.
TEST_F(ExportSansAssistant, UnControleEchoueAvantToutePreparation) {
  const struct {
    const char* Cas;
    const char* RNE;
    const char* Matricule;
    const char* Debut;
  } cas[] = {{"7 characters", "075001A", "030201", "Le numero de votre établissement ZYV (075001A) doit comporter 8"},
             {"a matricule of 5", "0750001A", "03020", "Vos données STSWEB sont incorrectes.\r\n"}};
  // The subjects stay in the base from one case to the next. The first adds a correct matricule,
  // so in the second only "03020" can stop the export, the RNE having been set right again.
  for (const auto& c : cas) {
    TypeEtablissement e;
    ASSERT_TRUE(Base->FEtablissement->TryGet(NumeroEtablissement, e));
    e.NumeroRNE = c.RNE;
    Base->FEtablissement->ModifierCS(NumeroEtablissement, e);
    TypeMatiereGEP m;
    Base->FMatiereGEP->InitialiserArticle(m);
    m.NumeroEtablissementBase = Etablissement;
    m.Matricule = c.Matricule;
    m.Code = c.Cas;
    Base->FMatiereGEP->CreerCS(m);
    sts::TImportExport moteur(G::TG_Aucun);
    const std::string fichier = Dossier / "ZYV.xml";
    EXPECT_FALSE(moteur.Exporter(TypeImportExport::IE_STSWEB, G::TG_ExporterSansAssistant, Etablissement, fichier));
    EXPECT_FALSE(std::filesystem::exists(fichier)) << c.Cas;
    EXPECT_TRUE(moteur.ListeDesTables().empty()) << c.Cas;
    // varies: as above.
    auto* ecran = dynamic_cast<TEcranPatienceSansAffichage*>(&moteur.EcranPatience());
    ASSERT_NE(ecran, nullptr);
    ASSERT_EQ(ecran->Messages().size(), 1u) << c.Cas;
    EXPECT_NE(ecran->Messages()[0].find(c.Debut), std::string::npos) << ecran->Messages()[0];
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // beginning of the message.
    EXPECT_EQ(ecran->Messages()[0].rfind("Le traitement a échoué.\r\n", 0), 0u) << ecran->Messages()[0];
  }
}

// The messages follow the engine's order, not that of the calls: the zero rates come first
// although added second. The warning about courses not matching the MEF gives no message here.
TEST_F(ExportSansAssistant, LesAvertissementsDansLOrdre) {
  E.SetNumeroEtablissementBase(Etablissement);
  E.AddWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_ExcesProfPrincParClasse);
  E.AddWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_TauxPonderationNulle);
  E.AddWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_CoursNonConformesAuxMEF);
  // This number is the one inserted in the message, hence "3 cours".
  E.SetNbCoursAvecPondNulle(3);
  // With true nothing is shown and the warnings are kept, since the next call still finds them.
  E.AfficheWarningExportation(true);
  EXPECT_TRUE(Messages().empty());
  E.AfficheWarningExportation(false);
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{
                "ATTENTION, 3 cours ont un taux de pondération égal à 0.\r\nCes cours ont été ignorés.",
                "Une classe d'un établissement en zone non sensible ne peut avoir plus d'1 professeur principal."}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
