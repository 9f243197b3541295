// The reading of a large school's GEP folder against SQLite making the same rows.
//   A folder of the national files written by the dBase container (60 subjects, 150 teachers, 80 classes
//   with two groups each and their group-class links, 20 MEF and the 80 MEF-class links, 3,000 services,
//   each of a teacher, a subject and a class), read as the program reads it (`TLectureDossierGEP`, the
//   build's processing: the GEP tables cleared, each file read by its reader through the base's local
//   services) into the GEP tables of a current product base; against SQLite :memory: inserting the same
//   rows from memory in one transaction, each after the same unique-key look-ups (subjects by code,
//   teachers by individual number, classes and groups by name, the class part of a link by name, MEF by
//   their two codes, a service by its key and by its code). Goal: at most 3 times SQLite's time (SQLite /
//   ours at least 0.33).
// Both sides run in the same process, interleaved, three times each, measured in the thread's CPU time;
// the lines give the minimum, median and maximum in seconds, then the ratio of each run. Run by hand on
// a Release build; no test checks the figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/support/dossier_temporaire.h"
#include "engine/domain/etablissements.h"
#include "exchange/gep/fichier_dbase.h"
#include "exchange/gep/lecture_dossier_gep.h"
#include "exchange/gep/preparation_lecture_gep.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "mesures_bench.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "sqlite_bench.h"

namespace bench_gep_lecture {
namespace {

using namespace nv;

constexpr int NbMesures = 3;
// Teacher and subject pairs stay distinct up to 150 * 60 = 9,000 services. Beyond that a service
// could repeat an earlier key of teacher, class, subject and modality, and the SQLite side would
// skip it. With 3,000 services only subjects 0 to 19 are taught.
constexpr uint32_t NbMatieres = 60, NbProfesseurs = 150, NbDivisions = 80, NbMEF = 20, NbServices = 3000;

std::string Matiere(uint32_t I) { return "M" + std::to_string(100 + I); }
std::string Individu(uint32_t I) { return std::to_string(10000 + I); }
std::string Division(uint32_t I) { return "D" + std::to_string(100 + I); }
std::string Groupe(uint32_t I) { return "G" + std::to_string(1000 + I); }  // two a division: I / 2
// MEF100 to MEF119 fill the six characters of the MEFLCF field exactly, so a longer name would not
// fit the column as declared.
std::string MEF(uint32_t I) { return "MEF" + std::to_string(100 + I); }
std::string Code(uint32_t I) {
  std::string n = std::to_string(I + 1);
  return "A" + std::string(4 - n.size(), '0') + n;
}
// Service I: its teacher, subject and class (the teacher and subject pair is the service's own).
uint32_t ProfService(uint32_t I) { return I % NbProfesseurs; }
// The quotient moves to the next subject once the 150 teachers have had their turn: service 151
// has teacher 1, subject 1 and class 71, while service 1 has teacher 1, subject 0 and class 1.
uint32_t MatiereService(uint32_t I) { return (I / NbProfesseurs) % NbMatieres; }
uint32_t DivisionService(uint32_t I) { return I % NbDivisions; }

// A file of the folder with its fields and one record a number.
void Ecrire(const std::string& ADossier, const std::string& ANom,
            const std::vector<std::pair<const char*, uint8_t>>& AChamps, uint32_t ANombre,
            const std::function<void(TFichierDBase&, uint32_t)>& ARemplir) {
  IPtr<TFichierDBase> f = CreerFichierDBase(ADossier + "/" + ANom);
  // A size of 0 in the list marks a number, declared with width 4; any other size is the width of
  // a text field. The fields are defined before filling starts, as the records are written by
  // field name.
  for (const auto& [nom, taille] : AChamps)
    DefinirChampDBase(nom, taille ? DBCHAINE : DBNUM, taille ? taille : 4, 0, *f);
  f->RemplirFichier(
      nullptr,
      [&](TFichierDBase& F) {
        // Record numbers count from 1 and the generators from 0, hence the - 1. With ANombre = 80,
        // records 1 to 80 receive indexes 0 to 79 and number 81 ends the filling. With 0 the first
        // call already ends it, leaving a file that has fields and no record.
        if (F.NumeroArticle() > static_cast<int32_t>(ANombre)) return true;
        ARemplir(F, static_cast<uint32_t>(F.NumeroArticle() - 1));
        return false;
      },
      nullptr);
}

// The files refer to one another by code, not by row number: a service names its subject,
// modality, teacher and class by the texts written in the other files. The same helper functions
// build both ends, which keeps the references resolvable.
void EcrireDossier(const std::string& D) {
  const auto texte = [](TFichierDBase& F, const char* AChamp, const std::string& AValeur) {
    EcrireChaineDBase(F, AChamp, AValeur, true);
  };
  Ecrire(D, "X_TIH.DBF", {{"MEFST4", 4}}, 1, [&](TFichierDBase& F, uint32_t) { texte(F, "MEFST4", "2111"); });
  // The version's mark: the election modality's field of the MEF-subject links.
  Ecrire(D, "X_PRG.DBF", {{"MATIMN", 6}, {"MEFLCF", 6}, {"MEFLCM", 5}, {"PRGELE", 1}}, 0,
         [](TFichierDBase&, uint32_t) {});
  Ecrire(D, "X_TMT.DBF", {{"MATIMN", 6}, {"MATILC", 25}}, NbMatieres, [&](TFichierDBase& F, uint32_t I) {
    texte(F, "MATIMN", Matiere(I));
    texte(F, "MATILC", "Matiere " + std::to_string(I));
  });
  Ecrire(D, "X_TMC.DBF", {{"MOCOCO", 2}}, 1, [&](TFichierDBase& F, uint32_t) { texte(F, "MOCOCO", "CG"); });
  Ecrire(D, "X_IND.DBF", {{"NUMIND", 10}, {"AINOMU", 30}, {"AIPREN", 16}, {"AICIVI", 4}}, NbProfesseurs,
         [&](TFichierDBase& F, uint32_t I) {
           texte(F, "NUMIND", Individu(I));
           texte(F, "AINOMU", "NOM" + std::to_string(I));
           texte(F, "AIPREN", "Prenom");
           // Odd teachers are MME and even ones M.; the SQLite side stores the same alternation as
           // 2 and 1 in its sexe column.
           texte(F, "AICIVI", I % 2 ? "MME" : "M.");
         });
  Ecrire(D, "X_DIV.DBF", {{"DIVCOD", 8}, {"DIVEFCO", 0}}, NbDivisions, [&](TFichierDBase& F, uint32_t I) {
    texte(F, "DIVCOD", Division(I));
    EcrireNombreDBase(F, "DIVEFCO", 30);
  });
  Ecrire(D, "X_GRO.DBF", {{"GROCOD", 8}, {"GROEFCO", 0}}, 2 * NbDivisions, [&](TFichierDBase& F, uint32_t I) {
    texte(F, "GROCOD", Groupe(I));
    EcrireNombreDBase(F, "GROEFCO", 15);
  });
  Ecrire(D, "X_GPD.DBF", {{"GROCOD", 8}, {"DIVCOD", 8}, {"GPDEFCO", 0}}, 2 * NbDivisions,
         [&](TFichierDBase& F, uint32_t I) {
           texte(F, "GROCOD", Groupe(I));
           // Two consecutive groups share a class: groups 2 and 3 (G1002, G1003) both belong to
           // D101. Their 15 pupils each add up to the 30 declared for the class.
           texte(F, "DIVCOD", Division(I / 2));
           EcrireNombreDBase(F, "GPDEFCO", 15);
         });
  Ecrire(D, "X_MEF.DBF", {{"MEFLCF", 6}, {"MEFLCM", 5}, {"MEFLLF", 40}}, NbMEF, [&](TFichierDBase& F, uint32_t I) {
    texte(F, "MEFLCF", MEF(I));
    texte(F, "MEFLCM", "GEN");
    texte(F, "MEFLLF", "Formation " + std::to_string(I));
  });
  Ecrire(D, "X_DAF.DBF", {{"DIVCOD", 8}, {"MEFLCF", 6}, {"MEFLCM", 5}, {"DAFEFPR", 0}}, NbDivisions,
         [&](TFichierDBase& F, uint32_t I) {
           texte(F, "DIVCOD", Division(I));
           // The 80 classes go round the 20 MEF, so each MEF is linked to four classes: MEF100 to
           // D100, D120, D140 and D160.
           texte(F, "MEFLCF", MEF(I % NbMEF));
           texte(F, "MEFLCM", "GEN");
           EcrireNombreDBase(F, "DAFEFPR", 30);
         });
  Ecrire(D, "X_MEN.DBF",
         {{"MATIMN", 6}, {"MENNUM", 5}, {"MOCOCO", 2}, {"NUMIND", 10}, {"ELSTTY", 1}, {"ELSTCO", 8}, {"MENHEN", 0}},
         NbServices, [&](TFichierDBase& F, uint32_t I) {
           texte(F, "MATIMN", Matiere(MatiereService(I)));
           texte(F, "MENNUM", Code(I));
           texte(F, "MOCOCO", "CG");
           texte(F, "NUMIND", Individu(ProfService(I)));
           texte(F, "ELSTTY", "D");
           texte(F, "ELSTCO", Division(DivisionService(I)));
           EcrireNombreDBase(F, "MENHEN", 2);
         });
}

// Ours: a fresh product base with its local services, then the reading timed.
double LireNous(const std::string& ADossier, bench::Total& ATotal) {
  test::TBaseImportEssai essai;
  TBaseXiZYV& base = essai.B();
  // Adds the main establishment only if the test base came without one, so that there is never a
  // second.
  if (base.FEtablissementBase->NombreArticles() == 0)
    essai.Base.Article(*base.FEtablissementBase,
                       [](TypeEtablissementBase& e) { e.Rang = TypeRangEtablissement::Et_Principal; });
  // The empty contract a new base holds, which the GEP classes and groups refer to.
  base.FContrat->SetNumeroArticleVide(essai.Base.Article(*base.FContrat, [](TypeContrat&) {}));
  // Declared outside the timed block, so it outlives the reader that is given it.
  TActionsLectureGEPBase actions;
  const double debut = bench::TempsProcesseur();
  {
    TLectureDossierGEP lecture(ModeGEPConstruireBase, TypeModeImportExport::ImportGEP, actions);
    int32_t trouves = 0;
    // Lire is reached only when Decrire succeeds. A failure of either throws, so a partial reading
    // never yields a time to compare.
    if (!lecture.Decrire(ADossier, true, trouves) || !lecture.Lire(0)) throw std::runtime_error("lecture GEP");
  }
  const double temps = bench::TempsProcesseur() - debut;
  // Eight counts in the order of the SQLite side's table list; the two lists have to be kept in
  // step.
  for (uint32_t n : {base.FMatiereGEP->NombreArticles(), base.FProfesseurGEP->NombreArticles(),
                     base.FDivisionGEP->NombreArticles(), base.FGroupeGEP->NombreArticles(),
                     base.FRelationGroupeDivisionGEP->NombreArticles(), base.FMEFGEP->NombreArticles(),
                     base.FRelationDivisionMEFGEP->NombreArticles(), base.FServiceGEP->NombreArticles()})
    ATotal.Ajouter(n);
  return temps;
}

// SQLite: the same rows from memory with the same look-ups, in one transaction.
double LireSqlite(bench::Total& ATotal) {
  nv_bench::TBaseSqliteMemoire s;
  // The division table holds whole classes (partie 0) and the parts that groups cut from them
  // (partie 1), hence the uniqueness on name and partie together. The UNIQUE constraints also
  // supply the indexes the look-ups use; service_cle is a plain index that serves the search on
  // four columns without forbidding duplicates.
  nv_bench::Executer(s.Base,
                     "CREATE TABLE matiere(id INTEGER PRIMARY KEY, code TEXT UNIQUE, matricule TEXT, libelle TEXT);"
                     "CREATE TABLE modalite(id INTEGER PRIMARY KEY, code TEXT UNIQUE);"
                     "CREATE TABLE professeur(id INTEGER PRIMARY KEY, numind TEXT UNIQUE, nom TEXT, prenom TEXT,"
                     " sexe INTEGER);"
                     "CREATE TABLE division(id INTEGER PRIMARY KEY, nom TEXT, partie INTEGER, effectif INTEGER,"
                     " UNIQUE(nom, partie));"
                     "CREATE TABLE groupe(id INTEGER PRIMARY KEY, nom TEXT UNIQUE, effectif INTEGER);"
                     "CREATE TABLE lien(id INTEGER PRIMARY KEY, genre INTEGER, groupe INTEGER, division INTEGER,"
                     " partie INTEGER);"
                     "CREATE TABLE mef(id INTEGER PRIMARY KEY, code TEXT, code2 TEXT, libelle TEXT, effectif INTEGER,"
                     " UNIQUE(code, code2));"
                     "CREATE TABLE division_mef(id INTEGER PRIMARY KEY, division INTEGER, mef INTEGER,"
                     " UNIQUE(division, mef));"
                     "CREATE TABLE service(id INTEGER PRIMARY KEY, professeur INTEGER, division INTEGER,"
                     " matiere INTEGER, modalite INTEGER, matricule TEXT UNIQUE, duree INTEGER);"
                     "CREATE INDEX service_cle ON service(professeur, division, matiere, modalite);");
  std::vector<sqlite3_stmt*> instructions;
  const auto preparer = [&](const char* ASql) {
    instructions.push_back(s.Preparer(ASql));
    return instructions.back();
  };
  const auto texte = [](sqlite3_stmt* AI, int AColonne, const std::string& AValeur) {
    // The text is copied by SQLite during the call, since the strings passed are mostly
    // temporaries that are gone before the statement runs.
    sqlite3_bind_text(AI, AColonne, AValeur.c_str(), static_cast<int>(AValeur.size()), SQLITE_TRANSIENT);
  };
  // The number a look-up finds, 0 for none.
  const auto chercher = [](sqlite3_stmt* AI) {
    // 0 can mean "none" because SQLite numbers these rows from 1. The reset comes after the column
    // is read and makes the statement ready for its next search.
    const sqlite3_int64 n = sqlite3_step(AI) == SQLITE_ROW ? sqlite3_column_int64(AI, 0) : 0;
    sqlite3_reset(AI);
    return n;
  };
  const auto inserer = [&](sqlite3_stmt* AI) {
    s.Pas(AI);
    return sqlite3_last_insert_rowid(s.Base);
  };
  // The clock starts before the statements are prepared, so compiling the SQL counts in SQLite's
  // time here; creating the tables does not.
  const double debut = bench::TempsProcesseur();
  sqlite3_stmt* matiereDeCode = preparer("SELECT id FROM matiere WHERE code = ?");
  sqlite3_stmt* matiere = preparer("INSERT INTO matiere(code, matricule, libelle) VALUES(?, ?, ?)");
  sqlite3_stmt* modaliteDeCode = preparer("SELECT id FROM modalite WHERE code = ?");
  sqlite3_stmt* modalite = preparer("INSERT INTO modalite(code) VALUES(?)");
  sqlite3_stmt* professeurDIndividu = preparer("SELECT id FROM professeur WHERE numind = ?");
  sqlite3_stmt* professeur = preparer("INSERT INTO professeur(numind, nom, prenom, sexe) VALUES(?, ?, ?, ?)");
  sqlite3_stmt* divisionDeNom = preparer("SELECT id FROM division WHERE nom = ? AND partie = ?");
  sqlite3_stmt* division = preparer("INSERT INTO division(nom, partie, effectif) VALUES(?, ?, ?)");
  sqlite3_stmt* groupeDeNom = preparer("SELECT id FROM groupe WHERE nom = ?");
  sqlite3_stmt* groupe = preparer("INSERT INTO groupe(nom, effectif) VALUES(?, ?)");
  sqlite3_stmt* lien = preparer("INSERT INTO lien(genre, groupe, division, partie) VALUES(?, ?, ?, ?)");
  sqlite3_stmt* mefDeCodes = preparer("SELECT id FROM mef WHERE code = ? AND code2 = ?");
  sqlite3_stmt* mef = preparer("INSERT INTO mef(code, code2, libelle, effectif) VALUES(?, ?, ?, 0)");
  sqlite3_stmt* lienMEF = preparer("SELECT id FROM division_mef WHERE division = ? AND mef = ?");
  sqlite3_stmt* divisionMEF = preparer("INSERT INTO division_mef(division, mef) VALUES(?, ?)");
  sqlite3_stmt* effectifMEF = preparer("UPDATE mef SET effectif = effectif + ? WHERE id = ?");
  sqlite3_stmt* serviceDeCle =
      preparer("SELECT id FROM service WHERE professeur = ? AND division = ? AND matiere = ? AND modalite = ?");
  sqlite3_stmt* serviceDeCode = preparer("SELECT id FROM service WHERE matricule = ?");
  sqlite3_stmt* service = preparer(
      "INSERT INTO service(professeur, division, matiere, modalite, matricule, duree) VALUES(?, ?, ?, ?, ?, ?)");
  nv_bench::Executer(s.Base, "BEGIN");
  for (uint32_t i = 0; i < NbMatieres; ++i) {
    texte(matiereDeCode, 1, Matiere(i));
    // A code already present is left as it is and the loop goes on. With distinct codes in an
    // empty base this does not happen, and the search is there for its cost.
    if (chercher(matiereDeCode)) continue;
    texte(matiere, 1, Matiere(i));
    texte(matiere, 2, std::to_string(i + 1));
    texte(matiere, 3, "Matiere " + std::to_string(i));
    inserer(matiere);
  }
  texte(modaliteDeCode, 1, "CG");
  if (!chercher(modaliteDeCode)) {
    texte(modalite, 1, "CG");
    inserer(modalite);
  }
  for (uint32_t i = 0; i < NbProfesseurs; ++i) {
    texte(professeurDIndividu, 1, Individu(i));
    if (chercher(professeurDIndividu)) continue;
    texte(professeur, 1, Individu(i));
    texte(professeur, 2, "NOM" + std::to_string(i));
    texte(professeur, 3, "Prenom");
    sqlite3_bind_int(professeur, 4, i % 2 ? 2 : 1);
    inserer(professeur);
  }
  // The second argument separates a class from a part: 0 searches whole classes, 1 the parts
  // created with the group links.
  const auto divisionDe = [&](const std::string& ANom, int APartie) {
    texte(divisionDeNom, 1, ANom);
    sqlite3_bind_int(divisionDeNom, 2, APartie);
    return chercher(divisionDeNom);
  };
  for (uint32_t i = 0; i < NbDivisions; ++i) {
    if (divisionDe(Division(i), 0)) continue;
    texte(division, 1, Division(i));
    sqlite3_bind_int(division, 2, 0);
    sqlite3_bind_int(division, 3, 30);
    inserer(division);
  }
  for (uint32_t i = 0; i < 2 * NbDivisions; ++i) {
    texte(groupeDeNom, 1, Groupe(i));
    if (chercher(groupeDeNom)) continue;
    texte(groupe, 1, Groupe(i));
    sqlite3_bind_int(groupe, 2, 15);
    inserer(groupe);
  }
  for (uint32_t i = 0; i < 2 * NbDivisions; ++i) {
    texte(groupeDeNom, 1, Groupe(i));
    const sqlite3_int64 g = chercher(groupeDeNom);
    const sqlite3_int64 d = divisionDe(Division(i / 2), 0);
    if (!g || !d) continue;
    // The part is named after its class and its group: for i = 3, "D101 G1003". One part for each
    // of the 160 links brings the division table to 80 + 160 = 240 rows.
    const std::string nom = Division(i / 2) + " " + Groupe(i);
    sqlite3_int64 p = divisionDe(nom, 1);
    if (!p) {
      texte(division, 1, nom);
      sqlite3_bind_int(division, 2, 1);
      sqlite3_bind_int(division, 3, 15);
      p = inserer(division);
    }
    // Two links to the same part p: genre 0 ties it to the class and leaves the group at 0, genre
    // 1 ties it to the group and leaves the class at 0. The 160 group-class records thus make 320
    // rows.
    for (int genre : {0, 1}) {
      sqlite3_bind_int(lien, 1, genre);
      sqlite3_bind_int64(lien, 2, genre ? g : 0);
      sqlite3_bind_int64(lien, 3, genre ? 0 : d);
      sqlite3_bind_int64(lien, 4, p);
      inserer(lien);
    }
  }
  const auto mefDe = [&](const std::string& ACode) {
    texte(mefDeCodes, 1, ACode);
    texte(mefDeCodes, 2, "GEN");
    return chercher(mefDeCodes);
  };
  for (uint32_t i = 0; i < NbMEF; ++i) {
    if (mefDe(MEF(i))) continue;
    texte(mef, 1, MEF(i));
    texte(mef, 2, "GEN");
    texte(mef, 3, "Formation " + std::to_string(i));
    inserer(mef);
  }
  for (uint32_t i = 0; i < NbDivisions; ++i) {
    const sqlite3_int64 d = divisionDe(Division(i), 0);
    const sqlite3_int64 m = mefDe(MEF(i % NbMEF));
    if (!d || !m) continue;
    sqlite3_bind_int64(lienMEF, 1, d);
    sqlite3_bind_int64(lienMEF, 2, m);
    // Only the link depends on this search. The head count below is added for each record read,
    // even if the pair was already linked.
    if (!chercher(lienMEF)) {
      sqlite3_bind_int64(divisionMEF, 1, d);
      sqlite3_bind_int64(divisionMEF, 2, m);
      inserer(divisionMEF);
    }
    sqlite3_bind_int(effectifMEF, 1, 30);
    sqlite3_bind_int64(effectifMEF, 2, m);
    // Stepped directly, as an UPDATE creates no row and has no id to return. Four classes of 30
    // bring each MEF to 120.
    s.Pas(effectifMEF);
  }
  for (uint32_t i = 0; i < NbServices; ++i) {
    // Each service starts again from its codes, as a reader of the file would, instead of keeping
    // the ids from the loops above. That makes six searches a service: subject, modality, teacher,
    // class, key and code, or 18,000 in all before the insertions are counted.
    texte(matiereDeCode, 1, Matiere(MatiereService(i)));
    const sqlite3_int64 m = chercher(matiereDeCode);
    // A missing subject or class drops the service, whereas a missing modality or teacher does
    // not: its id stays 0 and is stored so.
    if (!m) continue;
    texte(modaliteDeCode, 1, "CG");
    const sqlite3_int64 mo = chercher(modaliteDeCode);
    texte(professeurDIndividu, 1, Individu(ProfService(i)));
    const sqlite3_int64 p = chercher(professeurDIndividu);
    const sqlite3_int64 d = divisionDe(Division(DivisionService(i)), 0);
    if (!d) continue;
    sqlite3_bind_int64(serviceDeCle, 1, p);
    sqlite3_bind_int64(serviceDeCle, 2, d);
    sqlite3_bind_int64(serviceDeCle, 3, m);
    sqlite3_bind_int64(serviceDeCle, 4, mo);
    // Two separate reasons to skip: the same teacher, class, subject and modality, then the same
    // code. The generated data meets neither, so all 3,000 services are inserted.
    if (chercher(serviceDeCle)) continue;
    texte(serviceDeCode, 1, Code(i));
    if (chercher(serviceDeCode)) continue;
    sqlite3_bind_int64(service, 1, p);
    sqlite3_bind_int64(service, 2, d);
    sqlite3_bind_int64(service, 3, m);
    sqlite3_bind_int64(service, 4, mo);
    texte(service, 5, Code(i));
    sqlite3_bind_int(service, 6, 2);
    inserer(service);
  }
  nv_bench::Executer(s.Base, "COMMIT");
  const double temps = bench::TempsProcesseur() - debut;
  // Outside the measured time, and before the connection goes out of scope, since SQLite does not
  // fully close a connection with statements outstanding.
  for (sqlite3_stmt* i : instructions) sqlite3_finalize(i);
  // With the data above the counts are 60, 150, 240, 160, 320, 20, 80 and 3,000. The modality
  // table is left out on both sides.
  for (const char* table : {"matiere", "professeur", "division", "groupe", "lien", "mef", "division_mef", "service"}) {
    sqlite3_stmt* compte = s.Preparer(("SELECT COUNT(*) FROM " + std::string(table)).c_str());
    sqlite3_step(compte);
    ATotal.Ajouter(static_cast<uint32_t>(sqlite3_column_int64(compte, 0)));
    sqlite3_finalize(compte);
  }
  return temps;
}

void BM_LectureGEPContreSqlite(benchmark::State& AState) {
  bench::GarderLaMemoire();
  test::DossierTemporaire dossier;
  // The folder is written once, before any clock starts, and read again by each run; it has to
  // exist until the last one. Our side therefore pays for reading and decoding the files, while
  // SQLite's values come straight from the generator functions.
  EcrireDossier(dossier.Chemin());
  bench::Serie nous, sqlite;
  for (auto _ : AState) {
    for (int i = 0; i < NbMesures; ++i) {
      // Totals start afresh at each pass, so the comparison concerns the two runs just made.
      bench::Total totalNous, totalSqlite;
      nous.Ajouter(LireNous(dossier.Chemin(), totalNous));
      sqlite.Ajouter(LireSqlite(totalSqlite));
      bench::Comparer("lecture GEP", totalNous, totalSqlite);
    }
  }
  // The quantities are fixed text, except the number of runs: a change to the constants has to be
  // carried over here.
  std::printf(
      "A GEP folder of 150 teachers, 80 classes, 160 groups, 20 MEF, 3,000 services (min / median / max "
      "of %d runs)\n",
      NbMesures);
  // The last argument is the goal as a ratio of SQLite's time to ours, written with 1.0 so that
  // the division is not an integer one.
  bench::RapportContreSqlite("TLectureDossierGEP, the build's readers over the local services",
                             "SQLite :memory:, look-ups and INSERT in one transaction", nous, sqlite, 1.0 / 3);
}
// A single iteration, because the function repeats the measurement itself. The library's own time
// covers both sides and the preparation of the bases, and is not the figure compared.
BENCHMARK(BM_LectureGEPContreSqlite)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_gep_lecture
