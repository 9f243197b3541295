// The whole merge of a large school's base file into another's (each as bench/ecole_cloee_bench.h draws
// it: 150 teachers, 80 classes, 30 rooms, 12 subjects, 2,000 pupils each in a class, 3,000 courses each
// with its teachers, class and room; the source's names another school's, so that every row comes)
// against SQLite doing the same on two files: the destination's file copied, opened, the source ATTACHed,
// each table brought in by `INSERT ... SELECT` with its references rewritten through key tables (the
// named rows found by their name first, as ours finds them), committed with synchronous FULL.
//
// Ours is the merge as the program runs it (`FusionnerBaseSurCopie`): the served base saved, its file
// copied, the copy and the source opened, every member's pass, the after-merge step, the copy written
// whole and synced; from there SQLite's side and ours both stop (the copy is then thrown away). The
// placement of the merged courses, which SQLite has no counterpart of, is printed apart and left out of
// the comparison; so is the closing of the two bases after the copy is synced, as SQLite's closing after
// its commit is left out of its side. The share of each step the run tells is printed too (the served
// base saved, its file copied, the copy and the source opened, the conformity pass, each member's pass,
// the after-merge step, the copy's writing).
// Both sides run in one process, interleaved (ours, then SQLite's, in each run), each timed on this
// thread's CPU time; three runs, each line giving minimum / median / maximum. Both sides must end with
// as many rows in each table. Goal: ours within 2 times SQLite's time (SQLite / ours at least 0.5).
// The files go to NV_BENCH_DOSSIER when set. Built and run by scripts/bench (Release); no test checks the
// figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/date_heure.h"
#include "core/objet_interfacable.h"
#include "core/support/textes_erreurs.h"
#include "ecole_cloee_bench.h"
#include "exchange/merge/fusion_produit.h"
#include "exchange/merge/fusion_sur_copie.h"
#include "exchange/merge/parametre_zyv_fusion.h"
#include "kernel/instanciateur_base.h"
#include "kernel/liste_net_bases.h"
#include "kernel/support/identifiants_doubles.h"
#include "mesures_bench.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_grille.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "net/services/proxies_services_locaux.h"
#include "sqlite_bench.h"
#include "storage/timetable/carte_identite_zyv.h"
#include "storage/timetable/formatteurs_zyv.h"
#include "storage/timetable/support/net_base_zyv_essai.h"

namespace {

namespace e = bench_ecole_cloee;
using G = nv::TypeGenreRessource;
constexpr int NbRuns = 3;

// --- Our side ---

// The product bases at any rank with the local services of the program's bases.
class TInstanciateurBench : public nv::TObjetInterfacable, public virtual nv::IInstanciateurBase {
  NV_CLASSE(TInstanciateurBench, nv::TObjetInterfacable)
 public:
  TInstanciateurBench() : TObjetInterfacable(true) {}
  void InstancierBaseEtNetBase(uint32_t ARang, nv::TBaseXi*& ABaseXi, nv::TNetBase*& ANetBase) override {
    auto* baseXi = nv::Creer<nv::TBaseXiZYV>(ARang);
    auto* net = nv::Creer<nv::test::TNetBaseZYVEssai>(ARang, baseXi, nv::TypeEtatsBase{}, nullptr, nullptr,
                                                      &nv::test::TNetControleBaseZYVEssai::CreateControleBase);
    net->SetBaseXi(baseXi);
    net->AffecterListeNetFormatterClass(nv::Creer<nv::TListeNetFormatterClassZYV>());
    net->DefinirVersionEcriture(nv::test::VersionEcritureZYV());
    net->Chargee = true;
    net->SetProxiesServicesLocaux(nv::Creer<nv::TProxiesServicesLocauxZYV>(baseXi, net));
    ABaseXi = baseXi;
    ANetBase = net;
  }
  nv::TNetBase* GetNetBasePubliee() override { return nullptr; }

 protected:
  bool ObtenirInterface(const nv::TGUID& iid, nv::IInterface** obj) override {
    return nv::TrouverInterface<nv::IInstanciateurBase>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

uint32_t RangLibre() {
  uint32_t rang = 40;
  while (nv::ListeNetBasesGlobale()->NetBaseAssignee(rang)) ++rang;
  return rang;
}

void Verifier(const nv::IPtr<nv::IErreur>& AErreur, const char* AEtape) {
  if (AErreur) throw std::runtime_error(std::string(AEtape) + ": " + AErreur->GetMessage());
}

template <class TXi, class F>
uint32_t Article(TXi& ATable, F AModifier) {
  typename TXi::TypeArticle article;
  ATable.InitialiserArticle(article);
  article.Ident = ATable.GetIdentValide();
  AModifier(article);
  const uint32_t numero = ATable.CreerArticle(article);
  if (numero == 0) throw std::runtime_error("article refusé");
  return numero;
}

template <class TXi, class F>
uint32_t PremierOuCree(TXi& ATable, F AModifier) {
  const std::vector<uint32_t> numeros = ATable.NumerosArticles();
  return numeros.empty() ? Article(ATable, AModifier) : numeros.front();
}

// A pupil's national number, another school's apart.
std::string NumeroNational(const std::string& APrefixe, uint32_t AEleve) {
  return std::to_string((APrefixe.empty() ? 100000 : 200000) + AEleve);
}

// The school written into a new product base on AFichier, its names prefixed by APrefixe; the grid of
// 5 days of 8 places.
void EcrireEcole(const std::string& AFichier, const std::string& APrefixe, const e::Donnees& AD) {
  const uint32_t rang = RangLibre();
  nv::TNetBase* net = nv::ListeNetBasesGlobale()->GetNetBase(rang);
  nv::IPtr<nv::IErreur> erreur;
  net->SetNomBase(AFichier);
  net->CreerBaseAvecFichiers(AFichier, {nv::GOF_LectureEcritureExclusive}, nullptr, nullptr, 0, 0, nullptr, erreur);
  Verifier(erreur, "création de la base");
  nv::TBaseXiZYV& b = *static_cast<nv::TBaseXiZYV*>(net->BaseXi());
  nv::TypeParametresGrilleNouvelleBase grille;
  nv::TParametresGrille::InitialiserParametresGrilleNouvelleBase(grille);
  grille.PremierJourSemaine = nv::Lundi;
  grille.JoursOuvres = {true, true, true, true, true, false, false};
  grille.PlacesParSequence = 1;
  grille.SequencesParJour = e::PlacesParJour;
  nv::BlocParametresDeClasse<nv::TParametresGrille>(&b)->InitialiserParametresGrille(grille);
  std::vector<uint32_t> matieres, profs, classes, salles;
  for (uint32_t i = 1; i <= e::NbMatieres; ++i)
    matieres.push_back(Article(*b.FMatiere, [&](nv::TypeMatiere& m) {
      m.Code = APrefixe + e::CodeMatiere(i);
      m.Libelle = APrefixe + e::LibelleMatiere(i);
    }));
  // Teachers and classes through their services, which give them their constraints and logins.
  nv::IPtr<nv::IServiceProfesseur> serviceProfs = b.GetService<nv::IServiceProfesseur>();
  nv::IPtr<nv::IServiceClasse> serviceClasses = b.GetService<nv::IServiceClasse>();
  if (!serviceProfs || !serviceClasses) throw std::runtime_error("services des professeurs et des classes");
  for (uint32_t i = 1; i <= e::NbProfs; ++i) {
    uint32_t prof = 0;
    serviceProfs->Creer(APrefixe + e::NomProf(i), "A", prof);
    nv::TypeProfesseur p = b.FProfesseur->Get(prof);
    p.AbreviationNom = APrefixe + e::AbreviationProf(i);
    b.FProfesseur->ModifierArticle(prof, p);
    profs.push_back(prof);
  }
  for (uint32_t i = 1; i <= e::NbClasses; ++i) {
    uint32_t classe = 0;
    serviceClasses->Creer(APrefixe + e::NomClasse(i), classe, false);
    classes.push_back(classe);
  }
  for (uint32_t i = 1; i <= e::NbSalles; ++i)
    salles.push_back(Article(*b.FSalle, [&](nv::TypeSalle& s) { s.Nom = APrefixe + e::NomSalle(i); }));
  const uint32_t ponderation = PremierOuCree(*b.FPonderation, [](nv::TypePonderation& p) {
    p.Numerateur = 1;
    p.Denominateur = 1;
  });
  const uint32_t modalite = PremierOuCree(*b.FModalite, [](nv::TypeModalite& m) { m.Code = "CG"; });
  const uint32_t alternance = PremierOuCree(*b.FAlternance, [](nv::TypeAlternance&) {});
  uint32_t n = 0;
  for (const e::Cours& k : AD.Cours_) {
    ++n;
    nv::TypeDomaine semaines;
    semaines.InclureIntervalle(k.PremiereSemaine, k.DerniereSemaine);
    const uint32_t cours = Article(*b.FCours, [&](nv::TypeCours& c) {
      c.StatutCours = nv::TypeStatutCours::EnseignementNormal;
      c.IdentifiantCours = n;
      c.NumeroMatiere = matieres[k.Matiere - 1];
      c.NumeroPonderation = ponderation;
      c.NumeroModalite = modalite;
      c.NumeroAlternance = alternance;
      c.Duree = k.Duree;
      c.Place = k.Place;
      c.Periode = nv::TypeGenrePeriode::SemaineAB;
      c.Etat = k.Place_ ? nv::TypeEtatCours::Pose : nv::TypeEtatCours::APoser;
      c.DomaineCours = semaines;
      c.DomainePotentiel = semaines;
      c.DansDomaine = true;
    });
    auto relation = [&](G AGenre, uint32_t ARessource) {
      Article(*b.FRelationCoursRessource, [&](nv::TypeRelationCoursRessource& r) {
        r.NumeroCours = cours;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.NumeroMatiere = matieres[k.Matiere - 1];
        r.NumeroPonderation = ponderation;
        r.NumeroAlternance = alternance;
        r.DomaineRelation = semaines;
      });
    };
    for (uint32_t p : k.Profs) relation(G::Professeur, profs[p - 1]);
    relation(G::Classe, classes[k.Classe - 1]);
    relation(G::Salle, salles[k.Salle - 1]);
  }
  for (uint32_t i = 1; i <= e::NbEleves; ++i) {
    const uint32_t eleve = Article(*b.FEleve, [&](nv::TypeEleve& x) {
      x.Nom = APrefixe + "ELEVE" + std::to_string(i);
      x.NumeroNational = NumeroNational(APrefixe, i);
    });
    Article(*b.FRelationRessourceEleve, [&](nv::TypeRelationRessourceEleve& r) {
      r.GenreRessource = G::Classe;
      r.NumeroRessource = classes[(i - 1) % e::NbClasses];
      r.NumeroEleve = eleve;
    });
  }
  net->EcrireBase(nullptr, nullptr, nullptr, erreur);
  if (erreur)
    for (int32_t t = 0; t < net->GetNbNetTables(); ++t)
      if (auto* netXi = dynamic_cast<nv::TNetXi*>(net->NetXiDeRang(t)); netXi && netXi->XiObj()) {
        nv::TXiClientServeur_* xi = netXi->XiObj();
        nv::TByteDynArray octets;
        for (uint32_t a = 1; a <= xi->NumeroMax(); ++a) {
          if (!xi->Existe(a)) continue;
          octets.assign(static_cast<size_t>(netXi->TailleNetArticle()), 0);
          if (nv::IPtr<nv::IErreur> refus =
                  netXi->SerialiserArticle_(xi->ContenuArticle_(a), octets, nv::TypeNetCommande::C, a)) {
            std::fprintf(stderr, "%s: article %u refused: %s\n", netXi->NomDonnee().c_str(), a,
                         refus->GetMessage().c_str());
            break;
          }
        }
      }
  if (erreur) std::fprintf(stderr, "%s\n", nv::test::TexteErreur(erreur).c_str());
  Verifier(erreur, "enregistrement de la base");
  net->FermerBase();
  net->FermerFichiers();
  nv::LibererNetBaseDeRang(rang);
}

// The rows of the tables both sides fill: subjects, teachers, classes, rooms, pupils, memberships,
// courses, course resources.
using Lignes = std::vector<uint64_t>;

Lignes LignesZYV(nv::TBaseXiZYV& b) {
  return {b.FMatiere->NombreArticles(), b.FProfesseur->NombreArticles(),
          b.FClasse->NombreArticles(),  b.FSalle->NombreArticles(),
          b.FEleve->NombreArticles(),   b.FRelationRessourceEleve->NombreArticles(),
          b.FCours->NombreArticles(),   b.FRelationCoursRessource->NombreArticles()};
}

// The served base open at its rank for the benchmark's life; each run merges the source into a copy of it.
class CoteFusion {
 public:
  CoteFusion(const std::string& AServi, const std::string& ASource) : FServi(AServi), FSource(ASource) {
    FRang = RangLibre();
    FBase = nv::ListeNetBasesGlobale()->GetNetBase(FRang);
    nv::IPtr<nv::IErreur> erreur;
    FBase->LireBaseDepuisFichiers(FServi, {nv::GOF_LectureEcritureExclusive}, nullptr, 0, 0, nullptr, erreur);
    Verifier(erreur, "ouverture de la base servie");
  }
  ~CoteFusion() {
    FBase->FermerBase();
    FBase->FermerFichiers();
    nv::LibererNetBaseDeRang(FRang);
  }
  CoteFusion(const CoteFusion&) = delete;
  CoteFusion& operator=(const CoteFusion&) = delete;

  // One merge; its copy's rows when asked (read after the measure).
  void Fusionner(Lignes* ALignes) {
    nv::TypeParametreZYVFusion options;
    nv::InitialiserParametreZYVFusion(options);
    nv::TypeFenetresFusion fenetres;
    std::map<std::string, double> debuts;
    std::map<std::string, double> etapes;
    fenetres.SuiviEtapes = [&](const std::string& AEtape, bool AFin) {
      const double t = bench::TempsProcesseur();
      if (!AFin)
        debuts[AEtape] = t;
      else
        etapes[AEtape] += t - debuts[AEtape];
    };
    std::string copie;
    fenetres.Changement = [&](const std::string& ACopie, const std::string&) {
      copie = ACopie;
      return true;
    };
    const double debut = bench::TempsProcesseur();
    const nv::IPtr<nv::IErreur> erreur = nv::FusionnerBaseSurCopie(*FBase, FSource, options, fenetres);
    const double temps = bench::TempsProcesseur() - debut;
    nv::LibererListesParametreZYVFusion(options);
    Verifier(erreur, "fusion");
    const double placement = etapes[nv::EtapePlacementFusion];
    const double fermeture = etapes[nv::EtapeFermetureFusion];
    Total.Ajouter(temps - placement - fermeture);
    Placement.Ajouter(placement);
    Fermeture.Ajouter(fermeture);
    for (const auto& [etape, secondes] : etapes)
      if (etape != nv::EtapePlacementFusion && etape != nv::EtapeFermetureFusion) Parts[etape].Ajouter(secondes);
    if (ALignes) *ALignes = LignesCopie(copie);
    std::error_code code;
    std::filesystem::remove(copie, code);
  }

  nv::TBaseXiZYV& BaseServie() const { return *static_cast<nv::TBaseXiZYV*>(FBase->BaseXi()); }

  bench::Serie Total, Placement, Fermeture;
  std::map<std::string, bench::Serie> Parts;

 private:
  static Lignes LignesCopie(const std::string& ACopie) {
    const uint32_t rang = RangLibre();
    nv::TNetBase* net = nv::ListeNetBasesGlobale()->GetNetBase(rang);
    nv::IPtr<nv::IErreur> erreur;
    net->LireBaseDepuisFichiers(ACopie, {nv::GOF_LectureSeule}, nullptr, 0, 0, nullptr, erreur);
    Verifier(erreur, "lecture de la copie");
    Lignes lignes = LignesZYV(*static_cast<nv::TBaseXiZYV*>(net->BaseXi()));
    net->FermerBase();
    net->FermerFichiers();
    nv::LibererNetBaseDeRang(rang);
    return lignes;
  }

  std::string FServi, FSource;
  uint32_t FRang = 0;
  nv::TNetBase* FBase = nullptr;
};

// --- SQLite's side: the same tables, the same rows, on files ---

const char* const SchemaSqlite[] = {
    "CREATE TABLE matiere (numero INTEGER PRIMARY KEY, ident INTEGER, code TEXT, libelle TEXT)",
    "CREATE UNIQUE INDEX matiere_code ON matiere(code)",
    "CREATE TABLE professeur (numero INTEGER PRIMARY KEY, ident INTEGER, nom TEXT, prenom TEXT, abreviation TEXT)",
    "CREATE UNIQUE INDEX professeur_nom ON professeur(nom, prenom)",
    "CREATE TABLE classe (numero INTEGER PRIMARY KEY, ident INTEGER, nom TEXT)",
    "CREATE UNIQUE INDEX classe_nom ON classe(nom)",
    "CREATE TABLE salle (numero INTEGER PRIMARY KEY, ident INTEGER, nom TEXT)",
    "CREATE UNIQUE INDEX salle_nom ON salle(nom)",
    "CREATE TABLE eleve (numero INTEGER PRIMARY KEY, ident INTEGER, nom TEXT, national TEXT)",
    "CREATE UNIQUE INDEX eleve_nom ON eleve(nom, national)",
    "CREATE TABLE membre (numero INTEGER PRIMARY KEY, ident INTEGER, genre INTEGER, ressource INTEGER, "
    "eleve INTEGER)",
    "CREATE INDEX membre_eleve ON membre(eleve)",
    "CREATE TABLE cours (numero INTEGER PRIMARY KEY, ident INTEGER, identifiant INTEGER, matiere INTEGER, "
    "duree INTEGER, place INTEGER, etat INTEGER, premiere INTEGER, derniere INTEGER)",
    "CREATE INDEX cours_identifiant ON cours(identifiant)",
    "CREATE TABLE cours_ressource (numero INTEGER PRIMARY KEY, ident INTEGER, cours INTEGER, genre INTEGER, "
    "ressource INTEGER, matiere INTEGER, premiere INTEGER, derniere INTEGER)",
    "CREATE INDEX cours_ressource_cours ON cours_ressource(cours)",
};

void EcrireEcoleSqlite(const std::string& AFichier, const std::string& APrefixe, const e::Donnees& AD) {
  sqlite3* base = nullptr;
  if (sqlite3_open(AFichier.c_str(), &base) != SQLITE_OK) throw std::runtime_error("sqlite3_open");
  for (const char* sql : SchemaSqlite) nv_bench::Executer(base, sql);
  nv_bench::Executer(base, "BEGIN");
  auto inserer = [&](const char* ASql, const std::vector<std::string>& AValeurs) {
    sqlite3_stmt* i = nv_bench::Preparer(base, ASql);
    for (size_t p = 0; p < AValeurs.size(); ++p)
      sqlite3_bind_text(i, static_cast<int>(p) + 1, AValeurs[p].c_str(), -1, SQLITE_TRANSIENT);
    nv_bench::Pas(base, i);
    sqlite3_finalize(i);
  };
  int64_t ident = 0;
  auto id = [&] { return std::to_string(++ident); };
  for (uint32_t i = 1; i <= e::NbMatieres; ++i)
    inserer("INSERT INTO matiere VALUES (?, ?, ?, ?)",
            {std::to_string(i), id(), APrefixe + e::CodeMatiere(i), APrefixe + e::LibelleMatiere(i)});
  for (uint32_t i = 1; i <= e::NbProfs; ++i)
    inserer("INSERT INTO professeur VALUES (?, ?, ?, 'A', ?)",
            {std::to_string(i), id(), APrefixe + e::NomProf(i), APrefixe + e::AbreviationProf(i)});
  for (uint32_t i = 1; i <= e::NbClasses; ++i)
    inserer("INSERT INTO classe VALUES (?, ?, ?)", {std::to_string(i), id(), APrefixe + e::NomClasse(i)});
  for (uint32_t i = 1; i <= e::NbSalles; ++i)
    inserer("INSERT INTO salle VALUES (?, ?, ?)", {std::to_string(i), id(), APrefixe + e::NomSalle(i)});
  uint32_t relations = 0, n = 0;
  for (const e::Cours& k : AD.Cours_) {
    ++n;
    const std::string premiere = std::to_string(k.PremiereSemaine), derniere = std::to_string(k.DerniereSemaine);
    inserer("INSERT INTO cours VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {std::to_string(n), id(), std::to_string(n), std::to_string(k.Matiere), std::to_string(k.Duree),
             std::to_string(k.Place), k.Place_ ? "1" : "0", premiere, derniere});
    auto relation = [&](int AGenre, uint32_t ARessource) {
      inserer("INSERT INTO cours_ressource VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
              {std::to_string(++relations), id(), std::to_string(n), std::to_string(AGenre), std::to_string(ARessource),
               std::to_string(k.Matiere), premiere, derniere});
    };
    for (uint32_t p : k.Profs) relation(1, p);
    relation(2, k.Classe);
    relation(3, k.Salle);
  }
  for (uint32_t i = 1; i <= e::NbEleves; ++i) {
    inserer("INSERT INTO eleve VALUES (?, ?, ?, ?)",
            {std::to_string(i), id(), APrefixe + "ELEVE" + std::to_string(i), NumeroNational(APrefixe, i)});
    inserer("INSERT INTO membre VALUES (?, ?, 2, ?, ?)",
            {std::to_string(i), id(), std::to_string(1 + (i - 1) % e::NbClasses), std::to_string(i)});
  }
  nv_bench::Executer(base, "COMMIT");
  sqlite3_close(base);
}

// The merge in SQL: a named row found by its name or else created (INSERT OR IGNORE on the unique name,
// then the key table from the name); the other rows created after the destination's last number, their
// references rewritten through the key tables.
const char* const FusionSqlite[] = {
    "CREATE TEMP TABLE cle_matiere (src INTEGER PRIMARY KEY, dest INTEGER)",
    "CREATE TEMP TABLE cle_professeur (src INTEGER PRIMARY KEY, dest INTEGER)",
    "CREATE TEMP TABLE cle_classe (src INTEGER PRIMARY KEY, dest INTEGER)",
    "CREATE TEMP TABLE cle_salle (src INTEGER PRIMARY KEY, dest INTEGER)",
    "CREATE TEMP TABLE cle_eleve (src INTEGER PRIMARY KEY, dest INTEGER)",
    "CREATE TEMP TABLE cle_cours (src INTEGER PRIMARY KEY, dest INTEGER)",
    "INSERT OR IGNORE INTO main.matiere (ident, code, libelle) SELECT ident, code, libelle FROM src.matiere "
    "ORDER BY numero",
    "INSERT INTO cle_matiere SELECT s.numero, d.numero FROM src.matiere s JOIN main.matiere d ON d.code = s.code",
    "INSERT OR IGNORE INTO main.professeur (ident, nom, prenom, abreviation) SELECT ident, nom, prenom, "
    "abreviation FROM src.professeur ORDER BY numero",
    "INSERT INTO cle_professeur SELECT s.numero, d.numero FROM src.professeur s JOIN main.professeur d "
    "ON d.nom = s.nom AND d.prenom = s.prenom",
    "INSERT OR IGNORE INTO main.classe (ident, nom) SELECT ident, nom FROM src.classe ORDER BY numero",
    "INSERT INTO cle_classe SELECT s.numero, d.numero FROM src.classe s JOIN main.classe d ON d.nom = s.nom",
    "INSERT OR IGNORE INTO main.salle (ident, nom) SELECT ident, nom FROM src.salle ORDER BY numero",
    "INSERT INTO cle_salle SELECT s.numero, d.numero FROM src.salle s JOIN main.salle d ON d.nom = s.nom",
    "INSERT OR IGNORE INTO main.eleve (ident, nom, national) SELECT ident, nom, national FROM src.eleve "
    "ORDER BY numero",
    "INSERT INTO cle_eleve SELECT s.numero, d.numero FROM src.eleve s JOIN main.eleve d "
    "ON d.nom = s.nom AND d.national = s.national",
    "INSERT INTO main.membre (ident, genre, ressource, eleve) SELECT s.ident, s.genre, c.dest, e.dest "
    "FROM src.membre s JOIN cle_classe c ON c.src = s.ressource JOIN cle_eleve e ON e.src = s.eleve "
    "ORDER BY s.numero",
    "INSERT INTO cle_cours SELECT numero, numero + (SELECT IFNULL(MAX(numero), 0) FROM main.cours) FROM src.cours",
    "INSERT INTO main.cours SELECT k.dest, s.ident, s.identifiant + (SELECT IFNULL(MAX(identifiant), 0) "
    "FROM main.cours), m.dest, s.duree, s.place, s.etat, s.premiere, s.derniere FROM src.cours s "
    "JOIN cle_cours k ON k.src = s.numero JOIN cle_matiere m ON m.src = s.matiere ORDER BY s.numero",
    "INSERT INTO main.cours_ressource (ident, cours, genre, ressource, matiere, premiere, derniere) "
    "SELECT s.ident, k.dest, s.genre, CASE s.genre WHEN 1 THEN (SELECT dest FROM cle_professeur WHERE src = "
    "s.ressource) WHEN 2 THEN (SELECT dest FROM cle_classe WHERE src = s.ressource) ELSE (SELECT dest FROM "
    "cle_salle WHERE src = s.ressource) END, m.dest, s.premiere, s.derniere FROM src.cours_ressource s "
    "JOIN cle_cours k ON k.src = s.cours JOIN cle_matiere m ON m.src = s.matiere ORDER BY s.numero",
};

const char* const TablesSqlite[] = {"matiere", "professeur", "classe", "salle",
                                    "eleve",   "membre",     "cours",  "cours_ressource"};

Lignes LignesSqlite(sqlite3* ABase) {
  Lignes lignes;
  for (const char* table : TablesSqlite) {
    const std::string sql = std::string("SELECT COUNT(*) FROM main.") + table;
    sqlite3_stmt* i = nv_bench::Preparer(ABase, sql.c_str());
    sqlite3_step(i);
    lignes.push_back(static_cast<uint64_t>(sqlite3_column_int64(i, 0)));
    sqlite3_finalize(i);
  }
  return lignes;
}

Lignes LignesFichierSqlite(const std::string& AFichier) {
  sqlite3* base = nullptr;
  if (sqlite3_open(AFichier.c_str(), &base) != SQLITE_OK) throw std::runtime_error("sqlite3_open");
  Lignes lignes = LignesSqlite(base);
  sqlite3_close(base);
  return lignes;
}

class CoteSqlite {
 public:
  CoteSqlite(std::string ADest, std::string ASource, std::string ACopie)
      : FDest(std::move(ADest)), FSource(std::move(ASource)), FCopie(std::move(ACopie)) {}

  void Fusionner(Lignes* ALignes) {
    const double debut = bench::TempsProcesseur();
    std::filesystem::copy_file(FDest, FCopie, std::filesystem::copy_options::overwrite_existing);
    sqlite3* base = nullptr;
    if (sqlite3_open(FCopie.c_str(), &base) != SQLITE_OK) throw std::runtime_error("sqlite3_open");
    nv_bench::Executer(base, "PRAGMA synchronous = FULL");
    const std::string attacher = "ATTACH DATABASE '" + FSource + "' AS src";
    nv_bench::Executer(base, attacher.c_str());
    nv_bench::Executer(base, "BEGIN");
    for (const char* sql : FusionSqlite) nv_bench::Executer(base, sql);
    nv_bench::Executer(base, "COMMIT");
    Total.Ajouter(bench::TempsProcesseur() - debut);
    if (ALignes) *ALignes = LignesSqlite(base);
    sqlite3_close(base);
    std::error_code code;
    std::filesystem::remove(FCopie, code);
  }

  bench::Serie Total;

 private:
  std::string FDest, FSource, FCopie;
};

// Both sides must have brought as many rows into each table.
void ComparerLignes(const Lignes& ANous, const Lignes& ASqlite, const Lignes& AAvantNous, const Lignes& AAvantSqlite) {
  for (size_t i = 0; i < ANous.size(); ++i)
    if (ANous[i] - AAvantNous[i] != ASqlite[i] - AAvantSqlite[i])
      throw std::runtime_error("table " + std::to_string(i) + ": " + std::to_string(ANous[i] - AAvantNous[i]) +
                               " rows came in ours, " + std::to_string(ASqlite[i] - AAvantSqlite[i]) + " in SQLite");
}

void BM_FusionEcoleContreSqlite(benchmark::State& AEtat) {
  bench::GarderLaMemoire();
  nv::test::TChiffrementTestInstalle chiffrement;
  const nv::THorlogeCarteIdentite horloge =
      nv::TCarteIdentiteBaseZYV::InstallerHorloge([] { return nv::EncoderDate(2024, 9, 2) + 0.5; });
  nv::IPtr<TInstanciateurBench> instanciateur(nv::Creer<TInstanciateurBench>());
  nv::IPtr<nv::IInstanciateurBase> precedent = nv::ListeNetBasesGlobale()->InstanciateurBase();
  nv::ListeNetBasesGlobale()->SetInstanciateurBase(instanciateur.get());
  {
    bench::TDossierTemporaire dossier("nv_fusion_ecole_");
    const std::string servi = dossier.Chemin + "/Base.zyv", source = dossier.Chemin + "/Autre.zyv";
    const std::string destSqlite = dossier.Chemin + "/base.db", sourceSqlite = dossier.Chemin + "/autre.db";
    const e::Donnees donnees = e::Construire();
    EcrireEcole(servi, "", donnees);
    EcrireEcole(source, "X", donnees);
    EcrireEcoleSqlite(destSqlite, "", donnees);
    EcrireEcoleSqlite(sourceSqlite, "X", donnees);
    for (auto _ : AEtat) {
      CoteFusion nous(servi, source);
      CoteSqlite sqlite(destSqlite, sourceSqlite, dossier.Chemin + "/copie.db");
      const Lignes avantNous = LignesZYV(nous.BaseServie());
      const Lignes avantSqlite = LignesFichierSqlite(destSqlite);
      for (int run = 0; run < NbRuns; ++run) {
        Lignes lignesNous, lignesSqlite;
        nous.Fusionner(run == 0 ? &lignesNous : nullptr);
        sqlite.Fusionner(run == 0 ? &lignesSqlite : nullptr);
        if (run == 0) {
          std::printf(
              "rows the merge brought, ours / SQLite (subjects, teachers, classes, rooms, pupils, "
              "memberships, courses, course resources):\n ");
          for (size_t i = 0; i < lignesNous.size(); ++i)
            std::printf(" %llu/%llu", static_cast<unsigned long long>(lignesNous[i] - avantNous[i]),
                        static_cast<unsigned long long>(lignesSqlite[i] - avantSqlite[i]));
          std::printf("\n");
          ComparerLignes(lignesNous, lignesSqlite, avantNous, avantSqlite);
        }
      }
      std::printf(
          "merge of a large school's base into another's (%u pupils, %u teachers, %u classes, %u courses "
          "each), s:\n",
          e::NbEleves, e::NbProfs, e::NbClasses, e::NbCours);
      bench::RapportContreSqlite("whole merge on a copy, without placement and closing, ours",
                                 "ATTACH + INSERT ... SELECT, synchronous FULL, SQLite", nous.Total, sqlite.Total, 0.5);
      bench::Ligne("placement of the merged courses (apart)", nous.Placement, 1, "s");
      bench::Ligne("closing of the two bases once synced (apart)", nous.Fermeture, 1, "s");
      // Each step's share of our merge (median over the runs), largest first.
      std::vector<std::pair<double, std::string>> parts;
      for (const auto& [etape, serie] : nous.Parts) parts.emplace_back(serie.Mediane(), etape);
      std::sort(parts.rbegin(), parts.rend());
      double comptees = 0;
      std::printf("shares of the merge without placement and closing (median %.3f s):\n", nous.Total.Mediane());
      for (const auto& [secondes, etape] : parts) {
        comptees += secondes;
        if (secondes < 0.001 * nous.Total.Mediane()) continue;
        std::printf("  %-32s %8.4f s %5.1f %%\n", etape.c_str(), secondes, 100 * secondes / nous.Total.Mediane());
      }
      std::printf("  %-32s %8.4f s %5.1f %%\n", "(outside the steps told)", nous.Total.Mediane() - comptees,
                  100 * (nous.Total.Mediane() - comptees) / nous.Total.Mediane());
    }
  }
  nv::ListeNetBasesGlobale()->SetInstanciateurBase(precedent.get());
  nv::TCarteIdentiteBaseZYV::InstallerHorloge(horloge);
}

}  // namespace

BENCHMARK(BM_FusionEcoleContreSqlite)->Iterations(1)->Unit(benchmark::kSecond);
