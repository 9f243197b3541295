// The text export of a calendar period's courses (EPX_CRS.TXT) of a large school (bench/ecole_cloee_bench.h:
// 2,000 pupils, 150 teachers, 80 classes, 3,000 courses) against SQLite building the same rows from the
// same tables: one row per course and teacher (a join of the courses, subjects and course-resource
// relations, the classes and rooms of each course gathered by GROUP_CONCAT, the count of its teachers
// for the "n.tt" numbers), then one per teacher's activity, each written through a buffered writer as
// ";"-separated text with CR LF.
//
// Ours is the whole export as the program runs it (`ExporterCLOEE` into a memory stream): the current
// articles saved, every compaction locked through the course service, the rows collected, the
// compactions released and every course compacted again, the lines written in Windows-1252. Both sides
// run in one process, interleaved (ours, then SQLite's, in each run), each timed on this thread's CPU
// time; three runs, each line giving minimum / median / maximum. Both sides must write as many lines.
// Goal: ours within 3 times SQLite's time (SQLite / ours at least 0.33). Built and run by scripts/bench
// (Release); no test checks the figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/flux.h"
#include "ecole_cloee_bench.h"
#include "exchange/import_produit/export_cloee.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "mesures_bench.h"
#include "model/params/parametres_grille.h"
#include "sqlite_bench.h"

namespace {

namespace e = bench_ecole_cloee;
using G = nv::TypeGenreRessource;
// Both series get one figure per run, so this is also the number of values behind each minimum,
// median and maximum.
constexpr int NbRuns = 3;

// One unbroken interval of weeks. The SQLite side stores only its length, last minus first plus
// one: weeks 3 to 10 become 8 there.
nv::TypeDomaine Semaines(int ADe, int AA) {
  nv::TypeDomaine d;
  d.InclureIntervalle(ADe, AA);
  return d;
}

// --- Our side: the school in a product base with its services ---

struct TEcoleZYV {
  // Declared before B, because members are initialised in declaration order and B is bound to what
  // E returns.
  nv::test::TBaseImportEssai E;
  nv::TBaseXiZYV& B = E.B();

  // Resources are created before the courses that refer to them. Each vector keeps the article
  // numbers in creation order, while the data names resources by ranks counted from 1, hence the
  // "- 1" at each lookup: teacher 1 is profs[0].
  explicit TEcoleZYV(const e::Donnees& AD) {
    std::vector<uint32_t> matieres, profs, classes, salles;
    for (uint32_t i = 1; i <= e::NbMatieres; ++i)
      matieres.push_back(E.Matiere(e::LibelleMatiere(i), e::CodeMatiere(i)));
    for (uint32_t i = 1; i <= e::NbProfs; ++i)
      profs.push_back(E.Base.Article(*B.FProfesseur, [&](nv::TypeProfesseur& p) {
        p.Nom = e::NomProf(i);
        p.Prenom = "A";
        p.AbreviationNom = e::AbreviationProf(i);
      }));
    for (uint32_t i = 1; i <= e::NbClasses; ++i)
      classes.push_back(E.Base.Article(*B.FClasse, [&](nv::TypeClasse& c) { c.Nom = e::NomClasse(i); }));
    for (uint32_t i = 1; i <= e::NbSalles; ++i) salles.push_back(E.Salle(e::NomSalle(i)));
    // A single 1/1 weighting and a single "CG" modality serve all the courses. The SQLite side has
    // no table for them and writes "CG" and "1" as constants in its course lines.
    const uint32_t ponderation = E.Base.Article(*B.FPonderation, [](nv::TypePonderation& p) {
      p.Numerateur = 1;
      p.Denominateur = 1;
    });
    const uint32_t modalite = E.Base.Article(*B.FModalite, [](nv::TypeModalite& m) { m.Code = "CG"; });
    uint32_t n = 0;
    for (const e::Cours& k : AD.Cours_) {
      // Courses are numbered from 1 in the order of the data, which gives them the same
      // identifiers as the ids of SQLite's table cours.
      ++n;
      const nv::TypeDomaine semaines = Semaines(k.PremiereSemaine, k.DerniereSemaine);
      const uint32_t cours = E.Base.Article(*B.FCours, [&](nv::TypeCours& c) {
        c.StatutCours = nv::TypeStatutCours::EnseignementNormal;
        c.IdentifiantCours = n;
        c.NumeroMatiere = matieres[k.Matiere - 1];
        c.NumeroPonderation = ponderation;
        c.NumeroModalite = modalite;
        c.Duree = k.Duree;
        c.Place = k.Place;
        c.Periode = nv::TypeGenrePeriode::SemaineAB;
        // The place is filled in for every course, placed or not; this state alone tells them
        // apart, as the column pose does on the SQLite side.
        c.Etat = k.Place_ ? nv::TypeEtatCours::Pose : nv::TypeEtatCours::APoser;
        c.DomaineCours = semaines;
        c.DomainePotentiel = semaines;
        c.DansDomaine = true;
        c.EstExtrait = true;
      });
      // Each teacher of the course has a relation of its own, over all the weeks of the course.
      // This is what multiplies the export's rows: a course with two teachers gives two.
      for (uint32_t p : k.Profs) E.Base.Relation(cours, G::Professeur, profs[p - 1], semaines);
      E.Base.Relation(cours, G::Classe, classes[k.Classe - 1], semaines);
      E.Base.Relation(cours, G::Salle, salles[k.Salle - 1], semaines);
    }
    for (uint32_t i = 1; i <= e::NbProfs; ++i) {
      const uint32_t ahe = E.Base.Article(*B.FAHE, [&](nv::TypeAHE& a) {
        a.Code = "A" + std::to_string(i);
        a.Libelle = "ACT " + std::to_string(i);
        // Odd ranks get one kind and even ranks the other, the same split as the i % 2 stored in
        // SQLite's genre column.
        a.Genre = i % 2 ? nv::TypeGenreAHE::Etablissement : nv::TypeGenreAHE::Academie;
      });
      E.Base.Article(*B.FRelationProfAHE, [&](nv::TypeRelationProfAHE& r) {
        r.NumeroAHE = ahe;
        r.NumeroProfesseur = profs[i - 1];
        r.DureeAHE = nv::TypeDuree::CreerDepuisEntier(60, nv::TypeDuree::UnitesMinutes);
      });
    }
    for (uint32_t i = 1; i <= e::NbEleves; ++i) {
      // Pupils are dealt to the classes in turn: pupil 1 goes to the first class, pupil NbClasses
      // to the last, pupil NbClasses + 1 to the first again. They exist on this side only, since
      // neither SQL query reads pupils.
      const uint32_t eleve = E.Base.Article(*B.FEleve, [&](nv::TypeEleve& x) {
        x.Nom = "ELEVE" + std::to_string(i);
        x.NumeroNational = std::to_string(100000 + i);
      });
      E.Base.Membre(G::Classe, classes[(i - 1) % e::NbClasses], eleve);
    }
  }

  // The export's lines.
  uint64_t Exporter() {
    nv::TMemoryStream flux;
    nv::ExporterCLOEE(nv::TypeExportCLOEE::Cours, flux, {});
    uint64_t lignes = 0;
    const auto* octets = static_cast<const uint8_t*>(flux.Memory());
    // Lines are counted by their line feeds, heading included, to be compared with SQLite's count.
    // This scan is inside the span timed by the benchmark.
    for (int64_t i = 0; i < flux.Size(); ++i) lignes += octets[i] == '\n';
    return lignes;
  }
};

// --- SQLite's side: the same tables, the same rows ---

class TEcoleSqlite : public nv_bench::TBaseSqliteMemoire {
 public:
  explicit TEcoleSqlite(const e::Donnees& AD) {
    // The index on rel holds all three of its columns, so the relations of one course and genre
    // are found together, already in resource order. The closing BEGIN puts all the inserts below
    // in one transaction, ended by the COMMIT before the queries are prepared.
    nv_bench::Executer(Base,
                       "CREATE TABLE matiere(id INTEGER PRIMARY KEY, code TEXT, libelle TEXT);"
                       "CREATE TABLE prof(id INTEGER PRIMARY KEY, nom TEXT, abrev TEXT);"
                       "CREATE TABLE classe(id INTEGER PRIMARY KEY, nom TEXT);"
                       "CREATE TABLE salle(id INTEGER PRIMARY KEY, nom TEXT);"
                       "CREATE TABLE cours(id INTEGER PRIMARY KEY, matiere INTEGER, duree INTEGER, place INTEGER,"
                       " pose INTEGER, semaines INTEGER);"
                       "CREATE TABLE rel(cours INTEGER, genre INTEGER, ressource INTEGER);"
                       "CREATE INDEX rel_cours ON rel(cours, genre, ressource);"
                       "CREATE TABLE ahe(id INTEGER PRIMARY KEY, code TEXT, libelle TEXT, genre INTEGER);"
                       "CREATE TABLE prof_ahe(prof INTEGER, ahe INTEGER, minutes INTEGER);"
                       "CREATE INDEX prof_ahe_prof ON prof_ahe(prof, ahe);"
                       "BEGIN;");
    // Prepares the statement once and runs it for the ranks 1 to ANombre, with ALier binding the
    // columns of each row. The rank doubles as the row's id, which is how the tables refer to each
    // other.
    auto inserer = [&](const char* ASql, auto ALier, uint32_t ANombre) {
      sqlite3_stmt* s = Preparer(ASql);
      for (uint32_t i = 1; i <= ANombre; ++i) {
        ALier(s, i);
        Pas(s);
      }
      sqlite3_finalize(s);
    };
    auto texte = [](sqlite3_stmt* s, int c, const std::string& t) {
      // SQLITE_TRANSIENT makes SQLite copy the text at once. Callers pass temporaries, already
      // destroyed when the row is stepped, so SQLITE_STATIC would leave a dangling pointer.
      sqlite3_bind_text(s, c, t.c_str(), -1, SQLITE_TRANSIENT);
    };
    inserer(
        "INSERT INTO matiere VALUES(?, ?, ?)",
        [&](sqlite3_stmt* s, uint32_t i) {
          sqlite3_bind_int(s, 1, static_cast<int>(i));
          texte(s, 2, e::CodeMatiere(i));
          texte(s, 3, e::LibelleMatiere(i));
        },
        e::NbMatieres);
    inserer(
        "INSERT INTO prof VALUES(?, ?, ?)",
        [&](sqlite3_stmt* s, uint32_t i) {
          sqlite3_bind_int(s, 1, static_cast<int>(i));
          texte(s, 2, e::NomProf(i));
          texte(s, 3, e::AbreviationProf(i));
        },
        e::NbProfs);
    inserer(
        "INSERT INTO classe VALUES(?, ?)",
        [&](sqlite3_stmt* s, uint32_t i) {
          sqlite3_bind_int(s, 1, static_cast<int>(i));
          texte(s, 2, e::NomClasse(i));
        },
        e::NbClasses);
    inserer(
        "INSERT INTO salle VALUES(?, ?)",
        [&](sqlite3_stmt* s, uint32_t i) {
          sqlite3_bind_int(s, 1, static_cast<int>(i));
          texte(s, 2, e::NomSalle(i));
        },
        e::NbSalles);
    inserer(
        "INSERT INTO cours VALUES(?, ?, ?, ?, ?, ?)",
        [&](sqlite3_stmt* s, uint32_t i) {
          // The data must hold exactly NbCours courses: this side reads that many by index, while
          // the other goes through the whole list, and a difference would show in the line counts.
          const e::Cours& k = AD.Cours_[i - 1];
          sqlite3_bind_int(s, 1, static_cast<int>(i));
          sqlite3_bind_int(s, 2, static_cast<int>(k.Matiere));
          sqlite3_bind_int(s, 3, static_cast<int>(k.Duree));
          sqlite3_bind_int(s, 4, static_cast<int>(k.Place));
          sqlite3_bind_int(s, 5, k.Place_ ? 1 : 0);
          sqlite3_bind_int(s, 6, k.DerniereSemaine - k.PremiereSemaine + 1);
        },
        e::NbCours);
    // Not done through inserer, because a course gives a varying number of rows: one per teacher,
    // then one for its class and one for its room. The genres 0, 1 and 2 used here are the ones
    // the course query filters on.
    sqlite3_stmt* rel = Preparer("INSERT INTO rel VALUES(?, ?, ?)");
    auto relation = [&](uint32_t ACours, int AGenre, uint32_t ARessource) {
      sqlite3_bind_int(rel, 1, static_cast<int>(ACours));
      sqlite3_bind_int(rel, 2, AGenre);
      sqlite3_bind_int(rel, 3, static_cast<int>(ARessource));
      Pas(rel);
    };
    for (uint32_t i = 1; i <= e::NbCours; ++i) {
      const e::Cours& k = AD.Cours_[i - 1];
      for (uint32_t p : k.Profs) relation(i, 0, p);
      relation(i, 1, k.Classe);
      relation(i, 2, k.Salle);
    }
    sqlite3_finalize(rel);
    inserer(
        "INSERT INTO ahe VALUES(?, ?, ?, ?)",
        [&](sqlite3_stmt* s, uint32_t i) {
          sqlite3_bind_int(s, 1, static_cast<int>(i));
          texte(s, 2, "A" + std::to_string(i));
          texte(s, 3, "ACT " + std::to_string(i));
          sqlite3_bind_int(s, 4, static_cast<int>(i % 2));
        },
        e::NbProfs);
    inserer(
        "INSERT INTO prof_ahe VALUES(?, ?, 60)",
        [&](sqlite3_stmt* s, uint32_t i) {
          sqlite3_bind_int(s, 1, static_cast<int>(i));
          sqlite3_bind_int(s, 2, static_cast<int>(i));
        },
        e::NbProfs);
    nv_bench::Executer(Base, "COMMIT;");
    // The LEFT JOINs keep a course without a teacher as one row with NULL names. ORDER BY c.id
    // brings the rows of a course together, which the numbering in Exporter depends on. Column 9
    // repeats the course's teacher count on each of its rows; columns 10 and 11 gather its classes
    // and rooms, ordered by the inner selects.
    FCours = Preparer(
        "SELECT c.id, c.duree, c.place, c.pose, c.semaines, m.code, m.libelle, p.nom, p.abrev,"
        " (SELECT COUNT(*) FROM rel r WHERE r.cours = c.id AND r.genre = 0),"
        " (SELECT GROUP_CONCAT(nom, ', ') FROM (SELECT cl.nom FROM rel r JOIN classe cl ON cl.id = r.ressource"
        "   WHERE r.cours = c.id AND r.genre = 1 ORDER BY r.ressource)),"
        " (SELECT GROUP_CONCAT(nom, ', ') FROM (SELECT s.nom FROM rel r JOIN salle s ON s.id = r.ressource"
        "   WHERE r.cours = c.id AND r.genre = 2 ORDER BY r.ressource))"
        " FROM cours c JOIN matiere m ON m.id = c.matiere"
        " LEFT JOIN rel rp ON rp.cours = c.id AND rp.genre = 0 LEFT JOIN prof p ON p.id = rp.ressource"
        " ORDER BY c.id, rp.ressource");
    FActivites = Preparer(
        "SELECT p.nom, p.abrev, a.code, a.libelle, a.genre, pa.minutes FROM prof_ahe pa"
        " JOIN prof p ON p.id = pa.prof JOIN ahe a ON a.id = pa.ahe ORDER BY pa.prof, pa.ahe");
  }
  ~TEcoleSqlite() {
    // Runs before the base class's destructor, so the statements are finalised while the
    // connection still exists. Finalising a null statement does nothing.
    sqlite3_finalize(FCours);
    sqlite3_finalize(FActivites);
  }

  // The export's lines, written into a buffer.
  uint64_t Exporter() {
    // Indexed by the place divided by PlacesParJour, so a placed course must have a place below
    // five days' worth.
    static const char* const jours[] = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi"};
    std::string tampon =
        "NUMERO;DUREE;FREQUENCE;PROFESSEUR;ABREV.;CODEMAT;MATIERE;CLASSE;SALLE;DISCIPLI;ALT;MOD;"
        "PONDERE;REPART;JOUR;HEURE;TYPE;NB SEMAINES\r\n";
    // Starts at 1 for the heading already in the buffer. The total is then that line, one per
    // course and teacher, and one per activity.
    uint64_t lignes = 1;
    auto colonne = [](sqlite3_stmt* s, int c) {
      const unsigned char* t = sqlite3_column_text(s, c);
      // SQLite returns a null pointer for NULL, as for the names of a course without a teacher,
      // and appending that to a string is undefined. The text stays valid only until the statement
      // moves on, so callers append it at once.
      return t ? reinterpret_cast<const char*>(t) : "";
    };
    char numero[48], duree[16], heure[16];
    // Ids start at 1, so -1 makes the first row open a new course.
    int64_t coursPrecedent = -1, ligne = 0, rang = 0;
    while (sqlite3_step(FCours) == SQLITE_ROW) {
      const int64_t cours = sqlite3_column_int64(FCours, 0);
      // A new id takes the next line number and restarts the teacher's rank. If the first course
      // has two teachers and the second has one, the numbers written are 1.01, 1.02, then 2.
      if (cours != coursPrecedent) {
        ++ligne;
        rang = 0;
        coursPrecedent = cours;
      }
      ++rang;
      const int profs = sqlite3_column_int(FCours, 9);
      if (profs >= 2)
        std::snprintf(numero, sizeof numero, "%lld.%2.2lld", static_cast<long long>(ligne),
                      static_cast<long long>(rang));
      else
        std::snprintf(numero, sizeof numero, "%lld", static_cast<long long>(ligne));
      std::snprintf(duree, sizeof duree, "%d.00", sqlite3_column_int(FCours, 1));
      const int place = sqlite3_column_int(FCours, 2);
      const bool pose = sqlite3_column_int(FCours, 3) != 0;
      // The remainder gives the hour from 8 and the quotient, below, the day: place 0 is "Lundi"
      // at 08.00, and place PlacesParJour is "Mardi" at 08.00. It is formatted for unplaced
      // courses too, but both fields are then left empty.
      std::snprintf(heure, sizeof heure, "  %02d.00", 8 + place % static_cast<int>(e::PlacesParJour));
      const std::string semaines = std::to_string(sqlite3_column_int(FCours, 4));
      tampon.append(numero).append(";").append(duree).append(";H;").append(colonne(FCours, 7)).append(";");
      tampon.append(colonne(FCours, 8)).append(";").append(colonne(FCours, 5)).append(";").append(colonne(FCours, 6));
      tampon.append(";").append(colonne(FCours, 10)).append(";").append(colonne(FCours, 11)).append(";;");
      tampon.append(semaines).append(";CG;1;;").append(pose ? jours[place / static_cast<int>(e::PlacesParJour)] : "");
      tampon.append(";").append(pose ? heure : "").append(";COURS;").append(semaines).append("\r\n");
      ++lignes;
    }
    // Rewinds the query so that the next run can step through it again from its first row.
    sqlite3_reset(FCours);
    // Activities are numbered from 1 again, apart from the courses. Their lines keep the 18 fields
    // of the heading, with empty ones where an activity has nothing to give.
    int64_t activite = 0;
    while (sqlite3_step(FActivites) == SQLITE_ROW) {
      // Whole hours by integer division: 60 minutes give "1.00", and 90 would give the same.
      std::snprintf(duree, sizeof duree, "%d.00", sqlite3_column_int(FActivites, 5) / 60);
      tampon.append(std::to_string(++activite)).append(";").append(duree).append(";;").append(colonne(FActivites, 0));
      tampon.append(";").append(colonne(FActivites, 1)).append(";").append(colonne(FActivites, 2)).append(";");
      tampon.append(colonne(FActivites, 3)).append(";;;;H;CG;1.000;;Non place;;");
      tampon.append(sqlite3_column_int(FActivites, 4) ? "AHE" : "Dech.").append(";0\r\n");
      ++lignes;
    }
    sqlite3_reset(FActivites);
    Octets = tampon.size();
    return lignes;
  }

  size_t Octets = 0;

 private:
  sqlite3_stmt* FCours = nullptr;
  sqlite3_stmt* FActivites = nullptr;
};

void BM_ExportCLOEEPeriode(benchmark::State& AEtat) {
  const e::Donnees donnees = e::Construire();
  // Both sides are filled from the same data before the loop, so building them is in neither
  // figure.
  TEcoleZYV nous(donnees);
  TEcoleSqlite sqlite(donnees);
  bench::Serie tempsNous, tempsSqlite;
  uint64_t lignes = 0;
  for (auto _ : AEtat) {
    for (int run = 0; run < NbRuns; ++run) {
      double debut = bench::TempsProcesseur();
      const uint64_t lignesNous = nous.Exporter();
      tempsNous.Ajouter(bench::TempsProcesseur() - debut);
      debut = bench::TempsProcesseur();
      const uint64_t lignesSqlite = sqlite.Exporter();
      tempsSqlite.Ajouter(bench::TempsProcesseur() - debut);
      // Different counts mean that the two sides did not do the same work, so the benchmark stops
      // before reporting a ratio.
      if (lignesNous != lignesSqlite)
        throw std::runtime_error("the two sides wrote " + std::to_string(lignesNous) + " and " +
                                 std::to_string(lignesSqlite) + " lines");
      lignes = lignesNous;
    }
  }
  std::printf("\nThe period export of %u courses (%llu lines), %d runs:\n", e::NbCours,
              static_cast<unsigned long long>(lignes), NbRuns);
  bench::RapportContreSqlite("ours (ExporterCLOEE)", "SQLite (joins, GROUP_CONCAT, buffer)", tempsNous, tempsSqlite,
                             1.0 / 3);
}
// One iteration is forced because each one adds NbRuns figures to both series; a count chosen by
// the library would contradict the number of runs printed. The library's own time covers both
// sides together, so the comparison is in the printed report.
BENCHMARK(BM_ExportCLOEEPeriode)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
