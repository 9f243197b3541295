// The STS-Web exchange tables and engine: the tables of each schema in order, translations, the children
// look-ups, the discipline hours', weightings' and AHE types' pre-treatments, the transfer walk; the engine's look-ups
// by key and by number with their statuses, the unique service numbers, the teachers created or updated, the warnings,
// the schema following the processing kind, the trace.
#include "exchange/national/tables_import_export.h"

#include <gtest/gtest.h>

#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/national/support/moteur_sts_essai.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "net/services/proxies_services_locaux.h"

namespace nv::test {
namespace NV_FICHIER {

// The article numbers of a table, as the look-ups give them.
template <class... T>
std::vector<TypeNumeroArticle> Numeros(T... ANumeros) {
  // The explicit casts allow uint32_t numbers inside the braces, where an implicit narrowing
  // conversion would not compile.
  return {static_cast<TypeNumeroArticle>(ANumeros)...};
}

using A = TypeArticle;
using G = TypeTraitementGEP;
// The largest int32_t. The engine's GetNumeroArticle answers it when it has no record to give, and
// GetClePrimaireArticle takes it, like 0, for an invalid number.
constexpr uint32_t Aucun = 2147483647u;

// The names are returned in the engine's own order, so comparing the vectors checks the order of
// the tables as well as their presence.
std::vector<std::string> NomsDesTables(const sts::TImportExport& E) {
  std::vector<std::string> noms;
  for (const auto& t : E.ListeDesTables()) noms.push_back(t->ClassName());
  return noms;
}

// The import schema has 23 tables and the export schema 21. A table added, removed or moved in
// either one must be carried over to these lists at the same position.
TEST(TablesImportExport, LesTablesDeChaqueSchemaDansLOrdre) {
  const std::vector<std::string> import{"TTableImportExportUAJ",
                                        "TTableImportExportAcademie",
                                        "TTableImportExportAnneeScolaire",
                                        "TTableImportExportCivilite",
                                        "TTableImportExportTypeAHE",
                                        "TTableImportExportMatiere",
                                        "TTableImportExportMEFStat4",
                                        "TTableImportExportMEF",
                                        "TTableImportExportFonction",
                                        "TTableImportExportGrade",
                                        "TTableImportExportProgramme",
                                        "TTableImportExportTauxPonderation",
                                        "TTableImportExportModCours",
                                        "TTableImportExportContrat",
                                        "TTableImportExportIndividu",
                                        "TTableImportExportDivision",
                                        "TTableImportExportGroupe",
                                        "TTableImportExportService",
                                        "TTableImportExportProfesseurPrincipal",
                                        "TTableImportExportDisciplineProfesseur",
                                        "TTableImportExportEnseignant",
                                        "TTableImportExportMEFAppartenance",
                                        "TTableImportExportDivisionAppartenance"};
  const std::vector<std::string> exportation{"TTableImportExportUAJ",
                                             "TTableImportExportAnneeScolaire",
                                             "TTableImportExportTypeAHE",
                                             "TTableImportExportMatiere",
                                             "TTableImportExportMEFStat4",
                                             "TTableImportExportFonction",
                                             "TTableImportExportTauxPonderation",
                                             "TTableImportExportAlternances",
                                             "TTableImportExportModCours",
                                             "TTableImportExportContrat",
                                             "TTableImportExportIndividu",
                                             "TTableImportExportDivision",
                                             "TTableImportExportGroupe",
                                             "TTableImportExportService",
                                             "TTableImportExportEnseignant",
                                             "TTableImportExportDivisionAppartenance",
                                             "TTableImportExportARE",
                                             "TTableImportExportINDEMNITE",
                                             "TTableImportExportHoraires",
                                             "TTableImportExportSemaines",
                                             "TTableImportExportCours"};
  for (G g : {G::TG_ConstruireBase, G::TG_ImporterBaseGEPSupplementaire, G::TG_EtablirCorrespondances,
              G::TG_ImporterVSEnseignants})
    EXPECT_EQ(NomsDesTables(TMoteurSTSEssai(g).E), import);
  // TG_ImporterFichier_STS_EDT belongs to this group in spite of its name: the tables follow the
  // schema, not the word in the processing kind.
  for (G g : {G::TG_ExporterAvecAssistant, G::TG_ExporterSansAssistant, G::TG_ImporterFichier_STS_EDT,
              G::TG_AssistantSynchroSTS})
    EXPECT_EQ(NomsDesTables(TMoteurSTSEssai(g).E), exportation);
  // Each table holds the records of its kind.
  const TMoteurSTSEssai X(G::TG_ExporterSansAssistant);
  for (const auto& t : X.E.ListeDesTables()) {
    EXPECT_EQ(t->ClasseArticle(), ClasseArticleDeType(t->TypeArticle_()));
    EXPECT_EQ(X.T(t->TypeArticle_()), t.get());
  }
  // The academy table exists in the import list only, so an export engine answers null for its
  // kind, just as it does for AR_AUCUN.
  EXPECT_EQ(X.T(A::AR_ACADEMIE), nullptr);
  EXPECT_EQ(X.T(A::AR_AUCUN), nullptr);
}

TEST(TablesImportExport, Translations) {
  TMoteurSTSEssai M;
  TTableImportExport* t = M.T(A::AR_DIVISION);
  // 77 is a marker: finding it again after the call shows that the table did not write to its
  // output.
  uint32_t nouveau = 77;
  // None yet: false, the output untouched.
  EXPECT_FALSE(t->Translater(1, nouveau));
  EXPECT_EQ(nouveau, 77u);
  // The engine's look-up differs from the table's here: when it fails it sets the output to 0, so
  // a caller cannot rely on the former value.
  EXPECT_FALSE(M.E.Translater(A::AR_DIVISION, 1, nouveau));
  EXPECT_EQ(nouveau, 0u);
  // The second translation of 1 replaces the first, so the look-up gives 6 and not 5. A
  // translation to 0 is accepted but answers false, as if there were none.
  t->AddTranslation(1, 5);
  t->AddTranslation(1, 6);
  t->AddTranslation(2, 0);
  EXPECT_TRUE(t->Translater(1, nouveau));
  EXPECT_EQ(nouveau, 6u);
  EXPECT_FALSE(t->Translater(2, nouveau));
  EXPECT_FALSE(t->Translater(3, nouveau));
  // After the failed look-ups of 2 and 3 the output is 0 and no longer the 6 found before, unlike
  // the look-up in a table with no translation at all.
  EXPECT_EQ(nouveau, 0u);
  EXPECT_TRUE(M.E.Translater(A::AR_DIVISION, 1, nouveau));
  EXPECT_EQ(nouveau, 6u);
  // The import schema has no table for this kind, and the engine answers false rather than
  // failing.
  EXPECT_FALSE(M.E.Translater(A::AR_ALTERNANCE, 1, nouveau));
  // Nothing to count: the count stays.
  t->CompteArticlesZYVCrees();
  EXPECT_EQ(t->NbArticlesCrees(), 0);
}

// Gives the children of a parent record. The look-up must answer true even when the list stays
// empty, as for a class without services. The parent is taken with maTable and is not released
// here, unlike the transient articles of TMoteurSTSEssai.
std::vector<TypeNumeroArticle> Enfants(TMoteurSTSEssai& M, A AEnfants, A AParent, uint32_t ANumero) {
  std::vector<TypeNumeroArticle> liste;
  auto* parent = static_cast<TArticleImportExport*>(M.T(AParent)->AccederParNumero(ANumero, maTable));
  EXPECT_TRUE(M.T(AEnfants)->GetListeArticleParNumeroParent(parent, liste));
  return liste;
}

TEST(TablesImportExport, LesServicesDUneDivisionEtDUnGroupeDeMemeNumero) {
  TMoteurSTSEssai M;
  const uint32_t div = M.Lire(A::AR_DIVISION, {{"CODE", "3A"}});
  const uint32_t grp = M.Lire(A::AR_GROUPE, {{"CODE", "G1"}});
  // Everything below rests on this equality: each record is the first of its own table, so both
  // bear the same number, and a look-up by the parent's number alone would mix their services.
  // ASSERT stops the test if the numbers ever differ.
  ASSERT_EQ(div, grp);
  for (const char* code : {"S1", "S2"}) M.Lire(A::AR_MATIERE, {{"CODE", code}});
  M.Lire(A::AR_MOD_COURS, {{"CODE", "CG"}});
  const uint32_t d1 = M.Lire(A::AR_SERVICE, {{"CODE_MATIERE", "S1"}, {"CODE_MOD_COURS", "CG"}}, div, A::AR_DIVISION);
  // The group's service is created between the two of the class, so the class's services are not
  // neighbours in the table and the look-up has to pass over this one.
  const uint32_t g1 = M.Lire(A::AR_SERVICE, {{"CODE_MATIERE", "S1"}, {"CODE_MOD_COURS", "CG"}}, grp, A::AR_GROUPE);
  const uint32_t d2 = M.Lire(A::AR_SERVICE, {{"CODE_MATIERE", "S2"}, {"CODE_MOD_COURS", "CG"}}, div, A::AR_DIVISION);
  const uint32_t autre = M.Lire(A::AR_DIVISION, {{"CODE", "3B"}});
  EXPECT_EQ(Enfants(M, A::AR_SERVICE, A::AR_DIVISION, div), Numeros(d1, d2));
  EXPECT_EQ(Enfants(M, A::AR_SERVICE, A::AR_GROUPE, grp), Numeros(g1));
  EXPECT_TRUE(Enfants(M, A::AR_SERVICE, A::AR_DIVISION, autre).empty());
}

TEST(TablesImportExport, AuPlusDeuxIndemnitesParIndividu) {
  TMoteurSTSEssai X(G::TG_ExporterSansAssistant);
  const uint32_t a = X.Lire(A::AR_INDIVIDU, {{"ID", "1"}});
  const uint32_t b = X.Lire(A::AR_INDIVIDU, {{"ID", "2"}});
  std::vector<uint32_t> de_a;
  // Makes three indemnities for each individual, alternating a and b, so the records of a are the
  // first, third and fifth created. The look-up must return the first two of a, passing over the
  // one of b between them and leaving out the third of a.
  for (uint32_t structure = 1; structure <= 3; ++structure) {
    for (uint32_t individu : {a, b}) {
      // The record is filled by field number instead of through tags: field 0 is the individual
      // and field 1 the structure. The transient is released once the table has created its
      // record.
      auto* i = TArticle::CreerTransitoire(&TArticleIndemnite::ClasseStatique(), nullptr, AucunArticle);
      i->SetChampCardinal(0, individu);
      i->SetChampCardinal(1, structure);
      const auto n = static_cast<uint32_t>(X.T(A::AR_INDEMNITE)->CreerArticle(i));
      i->LibererTransitoire();
      if (individu == a) de_a.push_back(n);
    }
  }
  EXPECT_EQ(Enfants(X, A::AR_INDEMNITE, A::AR_INDIVIDU, a), Numeros(de_a[0], de_a[1]));
}

TEST(TablesImportExport, HeuresDesDisciplinesDUnProfesseur) {
  struct TCas {
    std::vector<const char*> Heures;
    std::vector<std::string> Attendues;
  };
  // The expected rule: each discipline whose hours equal the highest receives the total of the
  // individual, and the others receive -24. So 3 and 5 give -24 and 8; 5, 2 and 5 give 12, -24 and
  // 12; with 4 and 4 both tie for the highest and both receive 8; a single discipline keeps its 6.
  const std::vector<TCas> cas{{{"3", "5"}, {"-24h", "8h"}},
                              {{"4", "4"}, {"8h", "8h"}},
                              {{"5", "2", "5"}, {"12h", "-24h", "12h"}},
                              {{"6"}, {"6h"}}};
  for (const auto& c : cas) {
    // A new engine for each case, so the disciplines of one case never enter the totals of the
    // next.
    TMoteurSTSEssai M(G::TG_ImporterVSEnseignants);
    // Another individual's disciplines are not mixed in.
    const uint32_t autre = M.Lire(A::AR_INDIVIDU, {{"ID", "1"}});
    const uint32_t ind = M.Lire(A::AR_INDIVIDU, {{"ID", "2"}});
    // Created before the others in the same table. Its 7 hours must neither change nor add to the
    // second individual's total; the last check of the loop reads it again.
    const uint32_t seule = M.Lire(A::AR_PROF_DISC, {{"CODE", "X"}, {"NB_HEURES", "7"}}, autre, A::AR_INDIVIDU);
    std::vector<uint32_t> numeros;
    for (const char* h : c.Heures)
      numeros.push_back(M.Lire(A::AR_PROF_DISC, {{"CODE", "L1"}, {"NB_HEURES", h}}, ind, A::AR_INDIVIDU));
    EXPECT_EQ(M.T(A::AR_PROF_DISC)->PreTraitementTransfertVersPointeurGEP(&M.E), nullptr);
    // Field 2 holds the hours, which Champ shows as a duration, hence the "h" of the expected
    // texts.
    for (size_t i = 0; i < numeros.size(); ++i)
      EXPECT_EQ(M.Champ(A::AR_PROF_DISC, numeros[i], 2), c.Attendues[i]) << c.Heures.size() << " disciplines, " << i;
    EXPECT_EQ(M.Champ(A::AR_PROF_DISC, seule, 2), "7h");
  }
}

// Before the transfer, through the real services: every weighting loses its STS-Web flag whatever the
// processing; the AHE types lose their national flag only when correspondences are established.
TEST(TablesImportExport, LesDrapeauxEffacesAvantLeTransfert) {
  for (const G traitement : {G::TG_ConstruireBase, G::TG_EtablirCorrespondances}) {
    SCOPED_TRACE(static_cast<int>(traitement));
    TMoteurSTSEssai M(traitement);
    TBaseZyvCourante base;
    UniqueObjet<TProxiesServicesLocauxZYV> liste(
        Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(base.B), nullptr));
    // The services must be attached to the base before the pre-treatments, which reach the product
    // records through them.
    base.B->SetListeProxies(liste.get());
    std::vector<uint32_t> ponderations, types;
    // Two weightings, and two AHE types below, so that a pass stopping after the first record
    // would be noticed.
    for (const double numerateur : {5.0, 3.0})
      ponderations.push_back(base.Article(*base.B->FPonderation, [&](TypePonderation& p) {
        p.Numerateur = numerateur;
        p.Denominateur = 4;
        p.DepuisSTSWEB = true;
      }));
    for (const char* code : {"A1", "B2"})
      types.push_back(base.Article(*base.B->FAHE, [&](TypeAHE& a) {
        a.Code = code;
        a.DepuisGEP = true;
      }));
    EXPECT_EQ(M.T(A::AR_TAUX_POND)->PreTraitementTransfertVersPointeurGEP(&M.E), nullptr);
    EXPECT_EQ(M.T(A::AR_TYPE_AHE)->PreTraitementTransfertVersPointeurGEP(&M.E), nullptr);
    for (uint32_t p : ponderations) EXPECT_FALSE(base.B->FPonderation->Get(p).DepuisSTSWEB);
    // The flag was set on both types, so it must still be true for TG_ConstruireBase and false for
    // TG_EtablirCorrespondances.
    for (uint32_t t : types) EXPECT_EQ(base.B->FAHE->Get(t).DepuisGEP, traitement != G::TG_EtablirCorrespondances);
    // Detached before the end of the iteration: liste is declared after base and so destroyed
    // first, and the base would otherwise keep a pointer to a destroyed list.
    base.B->SetListeProxies(nullptr);
  }
}

// A record whose kind has no transfer of its own (a principal teacher, which the run gives the classes
// after the pass) leaves every table's pass without status.
TEST(TablesImportExport, LeTransfertDUneTableSansTransfertDeSesArticles) {
  TMoteurSTSEssai M;
  // ASSERT, because without this record the passes below would run over empty tables and prove
  // nothing.
  ASSERT_NE(M.Lire(A::AR_PROF_PRINC, {{"CODE_STRUCTURE", "2A"}}), AucunArticle);
  // The two passes run in the order of a real transfer, the pre-treatment of a table just before
  // its transfer. The test makes no product base, and no table may count a created record.
  for (const auto& t : M.E.ListeDesTables()) {
    EXPECT_EQ(t->PreTraitementTransfertVersPointeurGEP(&M.E), nullptr);
    EXPECT_EQ(t->TransfererVersPointeurGEP(&M.E), nullptr);
    EXPECT_EQ(t->NbArticlesCrees(), 0);
  }
}

// The walk of a table's transfer: warnings traced, the one not shown to the user remembered, the first error
// kept and the end of the walk.
TEST(TablesImportExport, LeVisiteurDuTransfert) {
  TMoteurSTSEssai M;
  // Without the trace switched on, AddTrace leaves no line and the last comparison would find an
  // empty list.
  M.E.SetAvecTrace(true);
  // One class for each status below. The visit number picks the status, so there must not be more
  // classes than statuses, or the index would run past the end of the list.
  for (const char* code : {"A", "B", "C", "D", "E"}) M.Lire(A::AR_DIVISION, {{"CODE", code}});
  const std::vector<std::pair<const char*, TypeErreurStatuts>> statuts{
      {"", TypeErreurStatuts{}},
      {"vu", TypeErreurStatuts{TS_WARNING, TS_TRACEUSER}},
      {"cache", TypeErreurStatuts{TS_WARNING, TS_TRACEDEBUG}},
      {"fin", TypeErreurStatuts{TS_ERREUR, TS_TRACEUSER}},
      {"jamais", TypeErreurStatuts{TS_WARNING, TS_TRACEUSER}}};
  size_t vus = 0;
  sts::TImportExport* moteur = &M.E;
  UniqueObjet<TTransfertArticle> visiteur(Creer<TTransfertArticle>(
      [&](TObject*) -> IPtr<IErreurStatut> {
        const auto& [texte, drapeaux] = statuts[vus++];
        // An empty text stands for a null status, the case of a record transferred without
        // anything to report.
        return *texte ? IPtr<IErreurStatut>(Creer<TErreurStatut>(texte, drapeaux)) : nullptr;
      },
      [moteur](const IPtr<IErreurStatut>& AStatut) { moteur->AddTrace(AStatut); }));
  M.T(A::AR_DIVISION)->ParcourirArticles(0, visiteur.get());
  // Four visits for five classes: the error of the fourth ends the walk, so "jamais" is never
  // given.
  EXPECT_EQ(vus, 4u);
  EXPECT_TRUE(visiteur->FSignaleWarningToUser);
  ASSERT_NE(visiteur->FErreur, nullptr);
  EXPECT_EQ(visiteur->FErreur->GetMessage(), "fin");
  // Both warnings are traced, the debug one included. The error is not: the visitor keeps it in
  // FErreur and does not pass it to the trace callback.
  EXPECT_EQ(M.E.LignesTrace(), (std::vector<std::string>{"WARNING : vu", "WARNING : cache"}));
}

TEST(TablesImportExport, EnseignantsDUnServiceEtCoursDUnEnseignant) {
  TMoteurSTSEssai X(G::TG_ExporterSansAssistant);
  const uint32_t d1 = X.Lire(A::AR_DIVISION, {{"CODE", "A"}});
  const uint32_t d2 = X.Lire(A::AR_DIVISION, {{"CODE", "B"}});
  const uint32_t s1 = X.Lire(A::AR_SERVICE, {}, d1, A::AR_DIVISION);
  const uint32_t s2 = X.Lire(A::AR_SERVICE, {}, d2, A::AR_DIVISION);
  X.Lire(A::AR_INDIVIDU, {{"ID", "1"}});
  X.Lire(A::AR_INDIVIDU, {{"ID", "2"}});
  // The first teacher created is individual 2 and the second individual 1, so the order of
  // creation and the order of the index differ and the check below can tell them apart.
  const uint32_t e1 = X.Lire(A::AR_ENSEIGNANT, {{"ID", "2"}}, s1, A::AR_SERVICE);
  const uint32_t e2 = X.Lire(A::AR_ENSEIGNANT, {{"ID", "1"}}, s1, A::AR_SERVICE);
  const uint32_t e3 = X.Lire(A::AR_ENSEIGNANT, {{"ID", "1"}}, s2, A::AR_SERVICE);
  // The first course is on day 3 at 0800 and the second on day 1 at 1000. The expected order puts
  // the second first, so the day counts before the hour.
  const uint32_t c1 = X.Lire(A::AR_COURS, {{"JOUR", "3"}, {"HEURE_DEBUT", "0800"}}, e2, A::AR_ENSEIGNANT);
  const uint32_t c2 = X.Lire(A::AR_COURS, {{"JOUR", "1"}, {"HEURE_DEBUT", "1000"}}, e2, A::AR_ENSEIGNANT);
  // The same individual, but under the other service: this course hangs on another teacher record
  // and must not appear among those of e2.
  X.Lire(A::AR_COURS, {{"JOUR", "1"}}, e3, A::AR_ENSEIGNANT);
  auto* service = static_cast<TArticleService*>(X.T(A::AR_SERVICE)->AccederParNumero(s1, maTable));
  service->SetImportExport(&X.E);
  std::vector<TypeNumeroArticle> liste;
  EXPECT_TRUE(service->GetEnseignants(liste));
  // In the order of the index: by individual.
  EXPECT_EQ(liste, Numeros(e2, e1));
  auto* enseignant = static_cast<TArticleEnseignant*>(X.T(A::AR_ENSEIGNANT)->AccederParNumero(e2, maTable));
  enseignant->SetImportExport(&X.E);
  // Emptied so that the teachers found above cannot be taken for courses.
  liste.clear();
  EXPECT_TRUE(enseignant->GetCoursRattaches(liste));
  EXPECT_EQ(liste, Numeros(c2, c1));
  // Without the courses' table.
  TMoteurSTSEssai M;
  const uint32_t e = M.Lire(A::AR_ENSEIGNANT, {});
  auto* seul = static_cast<TArticleEnseignant*>(M.T(A::AR_ENSEIGNANT)->AccederParNumero(e, maTable));
  seul->SetImportExport(&M.E);
  // The import schema has no table of courses, and the answer is then false. This is not the same
  // as a teacher without courses in a schema that has the table.
  EXPECT_FALSE(seul->GetCoursRattaches(liste));
}

TEST(ImportExport, TablesParClasseEtTablesAFiltrer) {
  TMoteurSTSEssai M;
  EXPECT_EQ(M.E.GetTableOfClassType(TTableImportExportMEF::ClasseStatique()), M.T(A::AR_MEF));
  // The common base class matches no table: the search wants the exact class, not one derived from
  // it.
  EXPECT_EQ(M.E.GetTableOfClassType(TTableImportExport::ClasseStatique()), nullptr);
  // The table of courses belongs to the export schema only, so an import engine has none to give.
  EXPECT_EQ(M.E.GetTableOfClassType(TTableImportExportCours::ClasseStatique()), nullptr);
  const TClasse& mef = TTableImportExportMEF::ClasseStatique();
  const TClasse& uaj = TTableImportExportUAJ::ClasseStatique();
  EXPECT_FALSE(M.E.EstUneTableAFiltrer(mef));
  M.E.ListTableAFiltrer().push_back(&mef);
  EXPECT_TRUE(M.E.EstUneTableAFiltrer(mef));
  EXPECT_FALSE(M.E.EstUneTableAFiltrer(uaj));
  // The tables to read decide alone.
  M.E.SetListTableALire(std::make_unique<std::vector<const TClasse*>>(std::vector<const TClasse*>{&mef}));
  // This class is in both lists and is no longer filtered, while the UAJ table, in neither, now
  // is: once a list of tables to read is set, whatever it does not name is filtered, and the list
  // to filter is ignored.
  EXPECT_FALSE(M.E.EstUneTableAFiltrer(mef));
  EXPECT_TRUE(M.E.EstUneTableAFiltrer(uaj));
}

TEST(TablesImportExport, EtapesDeLExportSurUneBaseVide) {
  // The same 7 without a base and with an empty one: this fixed part does not depend on the data.
  EXPECT_EQ(TTableImportExport::NombreTotalDonneesZYVATransferer(), 7u);
  TBaseZyvCourante base;
  EXPECT_EQ(TTableImportExport::NombreTotalDonneesZYVATransferer(), 7u);
  // A class counts twice, a group and a course once.
  base.Classe();
  base.Classe();
  base.Groupe();
  base.Cours();
  // Two classes count 2 x 2 = 4, the group 1 and the course 1, which added to the fixed 7 give 13.
  EXPECT_EQ(TTableImportExport::NombreTotalDonneesZYVATransferer(), 13u);
}

// The product records an import created: the count of the current base's table before the transfer and
// after it.
TEST(TablesImportExport, ArticlesCreesDansLaBaseCourante) {
  TMoteurSTSEssai M;
  // Without a current product base no exchange table has a product table to count, and the answer
  // is null rather than a failure.
  for (const auto& t : M.E.ListeDesTables()) EXPECT_EQ(t->InitPointeurXi(), nullptr) << t->ClassName();
  TBaseZyvCourante base;
  // The five kinds whose product records are counted. For the other tables of the import schema
  // the loop below expects null even with a base, so a newly counted kind must be added here.
  const std::vector<std::pair<A, TXi*>> comptees{{A::AR_UAJ, base.B->FEtablissement},
                                                 {A::AR_MATIERE, base.B->FMatiere},
                                                 {A::AR_MEF, base.B->FMEFGEP},
                                                 {A::AR_INDIVIDU, base.B->FProfesseur},
                                                 {A::AR_DIVISION, base.B->FClasse}};
  for (const auto& t : M.E.ListeDesTables()) {
    TXi* attendue = nullptr;
    for (const auto& [type, table] : comptees)
      if (type == t->TypeArticle_()) attendue = table;
    EXPECT_EQ(t->InitPointeurXi(), attendue) << t->ClassName();
  }
  TTableImportExport* divisions = M.T(A::AR_DIVISION);
  // The exchange table is empty, so this pass transfers nothing and only takes the count before.
  // The order matters: the two classes made after it give a difference of 2, while made before it
  // they would already be in the first count.
  EXPECT_EQ(divisions->TransfererVersPointeurGEP(&M.E), nullptr);
  base.Classe();
  base.Classe();
  divisions->CompteArticlesZYVCrees();
  EXPECT_EQ(divisions->NbArticlesCrees(), 2);
}

TEST(ImportExport, NumeroDArticleParCle) {
  TMoteurSTSEssai M;
  IPtr<IErreurStatut> statut;
  // An empty key: nothing, even with creation.
  EXPECT_EQ(M.E.GetNumeroArticle("", A::AR_DIVISION, true, &statut, true), Aucun);
  EXPECT_EQ(statut, nullptr);
  EXPECT_EQ(M.T(A::AR_DIVISION)->NombreArticles(), 0);
  // No table of that kind in this schema.
  EXPECT_EQ(M.E.GetNumeroArticle("H", A::AR_ALTERNANCE, true, &statut, true), Aucun);
  EXPECT_EQ(statut, nullptr);
  // An unknown key: an error for a part of the key, a warning otherwise, both for the user.
  for (bool partie : {true, false}) {
    EXPECT_EQ(M.E.GetNumeroArticle("3A", A::AR_DIVISION, partie, &statut, false), Aucun);
    ASSERT_NE(statut, nullptr);
    EXPECT_EQ(statut->GetMessage(), "L'article de type TArticleDivision et de clé primaire 3A n'existe pas !");
    EXPECT_EQ(statut->GetEstErreur(), partie);
    EXPECT_EQ(statut->GetEstWarning(), !partie);
    EXPECT_TRUE(statut->GetEstTraceUser());
  }
  const uint32_t cree = M.E.GetNumeroArticle("3A", A::AR_DIVISION, true, &statut, true);
  // The loop above left a warning in statut; a successful call must reset it to null, so that a
  // caller reusing the variable does not read an old failure.
  EXPECT_EQ(statut, nullptr);
  EXPECT_EQ(cree, 1u);
  // The same key asked for again finds the record made just before: still number 1, and still one
  // record in the table.
  EXPECT_EQ(M.E.GetNumeroArticle("3A", A::AR_DIVISION, true, &statut, true), 1u);
  EXPECT_EQ(M.T(A::AR_DIVISION)->NombreArticles(), 1);
  EXPECT_EQ(M.Champ(A::AR_DIVISION, 1, 5), "1");
  // A class without key search finds nothing.
  M.Lire(A::AR_GROUPE, {{"CODE", "G1"}});
  // The group exists with this very code, yet it is not found, whereas a class is found by its
  // code.
  EXPECT_EQ(M.E.GetNumeroArticle("G1", A::AR_GROUPE, false, &statut, false), Aucun);
}

TEST(ImportExport, CleDArticleParNumero) {
  TMoteurSTSEssai M;
  M.Lire(A::AR_DIVISION, {{"CODE", "3A"}});
  IPtr<IErreurStatut> statut;
  // 0 and the largest int32_t are not record numbers at all, which is only a warning. A valid
  // number without a record, like 5 below, is an error.
  for (uint32_t n : {0u, Aucun}) {
    EXPECT_EQ(M.E.GetClePrimaireArticle(n, A::AR_DIVISION, &statut), "");
    ASSERT_NE(statut, nullptr);
    EXPECT_EQ(statut->GetMessage(), "Le numero " + std::to_string(n) + " d'article de type AR_DIVISION est invalide");
    EXPECT_TRUE(statut->GetEstWarning());
    EXPECT_FALSE(statut->GetEstErreur());
  }
  EXPECT_EQ(M.E.GetClePrimaireArticle(5, A::AR_DIVISION, &statut), "");
  ASSERT_NE(statut, nullptr);
  EXPECT_EQ(statut->GetMessage(), "L'article numero 5 de type AR_DIVISION n'existe pas");
  EXPECT_TRUE(statut->GetEstErreur());
  // A kind without a table in this schema gets the same error as a missing record, so the message
  // alone does not tell the two cases apart.
  EXPECT_EQ(M.E.GetClePrimaireArticle(1, A::AR_COURS, &statut), "");
  ASSERT_NE(statut, nullptr);
  EXPECT_EQ(statut->GetMessage(), "L'article numero 1 de type AR_COURS n'existe pas");
  EXPECT_EQ(M.E.GetClePrimaireArticle(1, A::AR_DIVISION, &statut), "3A");
  EXPECT_EQ(statut, nullptr);
}

TEST(ImportExport, NumerosEtCollections) {
  sts::TImportExport E(G::TG_ImporterVSEnseignants);
  std::string matricule;
  for (int i = 0; i < 26; ++i) matricule = E.MatriculeServiceUnique();
  // The letter changes at each call and the number in front moves on every 26: the 26th call is 1
  // x 26 + 0, hence 0001A, and the 27th is 1 x 26 + 1, hence 0001B.
  EXPECT_EQ(matricule, "0001A");
  EXPECT_EQ(E.MatriculeServiceUnique(), "0001B");
  // The second argument tells a creation (true) from an update (false). Teacher 3 is created and
  // then updated, teacher 4 the other way round; both are imported, each counted once.
  E.AjouteProf(3, true);
  E.AjouteProf(3, false);
  E.AjouteProf(4, false);
  E.AjouteProf(4, true);
  EXPECT_EQ(E.ProfsImportes(), (std::set<uint32_t>{3, 4}));
  // An update after the creation is not counted; one before it stays counted.
  EXPECT_EQ(E.ProfMAJ(), (std::set<uint32_t>{4}));
  EXPECT_EQ(E.WarningsDonneesInvalideSTSWEB(), 0);
  E.AddWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_ARENegatif);
  E.AddWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_ExcesIndemniteProfPPParProf);
  E.AddWarning(static_cast<TypeWarningDonneesInvalideSTSWEB>(9));
  // Each warning is a bit of the mask: 0x88 is 0x80 + 0x08, for the two named warnings. The value
  // 9, outside the enumeration, adds nothing.
  EXPECT_EQ(E.WarningsDonneesInvalideSTSWEB(), 0x88);
  EXPECT_TRUE(E.ContientWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_ARENegatif));
  EXPECT_FALSE(E.ContientWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_NomDeGroupeModifie));
}

TEST(ImportExport, LeSchemaSuitLeTraitement) {
  sts::TImportExport E(G::TG_ConstruireBase);
  EXPECT_EQ(E.SchemaImportExport(), TypeSchemaImportExport::sieSTSVersZYV);
  EXPECT_EQ(E.ListeAssociationsCleBase().InfoBaliseRacine()->Nom(), "STS_EDT");
  // Changing the processing kind on a living engine must replace the association list as well as
  // the schema: its root goes from STS_EDT to EDT_STS.
  E.SetTypeTraitement(G::TG_ExporterSansAssistant);
  EXPECT_EQ(E.SchemaImportExport(), TypeSchemaImportExport::sieZYVVersSTS);
  EXPECT_EQ(E.ListeAssociationsCleBase().SchemaImportExport(), TypeSchemaImportExport::sieZYVVersSTS);
  EXPECT_EQ(E.ListeAssociationsCleBase().InfoBaliseRacine()->Nom(), "EDT_STS");
  // The timetable flag is taken at the creation only.
  E.SetExporterLZYV(true);
  EXPECT_FALSE(E.ListeAssociationsCleBase().ExporterLZYV());
}

TEST(ImportExport, Trace) {
  sts::TImportExport E(G::TG_ConstruireBase);
  const IPtr<IErreurStatut> avertissement(Creer<TErreurStatut>("A", TypeErreurStatuts{TS_WARNING, TS_TRACEUSER}));
  E.AddTrace(avertissement);
  // A status given while the trace is off is lost, not kept for later: the final list holds
  // "WARNING : A" once, from the second call.
  EXPECT_TRUE(E.LignesTrace().empty());
  E.SetAvecTrace(true);
  E.AddTrace(avertissement);
  E.AddTrace(IPtr<IErreurStatut>(Creer<TErreurStatut>("B", TypeErreurStatuts{TS_ERREUR, TS_TRACEDEBUG})));
  // A status not to trace leaves no line.
  E.AddTrace(IPtr<IErreurStatut>(Creer<TErreurStatut>("C", TypeErreurStatuts{TS_ERREUR})));
  // A text given with ST_OK gets no severity prefix, unlike the warning and the error above.
  E.AddTrace(ST_OK, "D", false);
  E.AddTraceBlank();
  EXPECT_EQ(E.LignesTrace(), (std::vector<std::string>{"WARNING : A", "ERREUR : B", "D", ""}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
