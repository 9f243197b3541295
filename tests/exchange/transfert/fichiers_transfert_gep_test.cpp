// The GEP transfer files on a small product base made current, written into a temporary folder and read
// back by python3-dbf (tests/exchange/gep/lire_dbf.py): each file of GEP7, GEP9, GEP13 and PROSEC against
// its fixture file (tests/exchange/transfert/donnees/), the half-sequences of a course by the grid's
// places per sequence, the courses not sent, the alternation of a fortnight, the generated service numbers
// and their collision, the activity hours, a file that cannot be written, and the report's question.
#include "exchange/transfert/fichiers_transfert_gep.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/support/dossier_temporaire.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/services_evs.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/gep/noms_gep.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_configuration.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"

namespace nv {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using V = TypeVersionImportGEP;
using M = TypeModeImportExport;

// Stands in for the transfer's dialogs and keeps a trace of them. Each message goes into one list
// with its kind as a prefix, so a test checks in a single comparison what was shown, by which kind
// of box and in what order.
class TVueEssai : public IVueTransfertGEP {
 public:
  bool ModeAssistant() const override { return false; }
  void AjouterNonConforme(TypeControleGEP, uint32_t) override {}
  void AfficherNombreNonConformes(TypeControleGEP) override {}
  void DeplacerJauge(TypeControleGEP, uint32_t) override {}
  void Alerte(const std::string& AMessage, const std::string&) override { Messages.push_back("alerte: " + AMessage); }
  bool AssistantOuvert() const override { return false; }
  bool RenommerGroupes() const override { return false; }
  void Information(const std::string& AMessage) override { Messages.push_back("information: " + AMessage); }
  bool Question(const std::string& AMessage) override {
    Messages.push_back("question: " + AMessage);
    return Reponse;
  }
  // The text is recorded before the treatment runs, so a file whose writing fails still appears in
  // Attentes. The treatment must be called here, at once: the tests look for the files as soon as
  // the transfer returns.
  void Patienter(const std::string& ATexte, const std::function<void()>& ATraitement) override {
    Attentes.push_back(ATexte);
    ATraitement();
  }
  std::vector<std::string> Messages, Attentes;
  // Answer given to every Question. It is No unless a test sets it, so a test that expects Yes
  // must set it before the call.
  bool Reponse = false;
};

// Seven days of 14 places, Monday first: Sunday is the seventh day, the 13th sequence exists.
const test::TGrilleEssai GrilleSeptJours{
    "Monday to Sunday, 14 places", Lundi, {true, true, true, true, true, true, true}, 14};

// Builds the same small base for each test: two classes and their group, three teachers, two
// services, and courses chosen so that some are sent and others left out. Part of the state (the
// services table, the GEP names, the import-export strings) is reached through free functions and
// not held by Base, so the destructor has to undo it.
class TransfertGEP : public ::testing::Test {
 protected:
  // The order matters: grid and establishment first, then the services table, then the records
  // that refer to one another by number, and last the GEP names, which are built from the groups
  // and rooms.
  TransfertGEP() {
    FixerChainesImportExport("GEP", "");
    Base.DefinirGrille(GrilleSeptJours);
    Base->FParametresAnnee->SetNombreSemaines(36);
    // Read before the divisions, subjects, teachers and classes are made, since each of them
    // stores this number.
    Etablissement = NumeroEtablissementCourant(*Base.operator->());
    Base.Article(*Base->FConstanteGEP, [](TypeConstanteGEP& c) { c.NombreSemainesAnnuelles = 36; });
    // The first alternation stands for none.
    if (Base->FAlternance->NombreArticles() == 0) Alternance("", 0, false);
    // The only alternation whose numerator differs between the two sides: 40 in the base, 33 in
    // its GEP record. A file that took the wrong one would show it.
    Annuelle = Alternance("H", 40, true, 33);
    Quinzaine = Alternance("Q", 18, true);
    // Shares its first letter with "Q", so both GEP records get the same official code "Q" and
    // only the full code tells them apart.
    Alternance("Q1", 18, true);
    Alternance("S", 40, true);
    // Has no GEP record, which makes the course that uses it one to leave out.
    Inconnue = Alternance("Z", 18, false);
    // Must come before the first call of Service, which adds its line to this table.
    CreerTableServicesEVS();
    RecreerTablesNomsGEP();
    ReinitialiserMarquesNomsGEP();

    const uint32_t division = Base.Article(*Base->FDivisionGEP, [&](TypeDivisionGEP& d) {
      d.Nom = TypeChaineCourte16("3EME1");
      d.NumeroEtablissementBase = Etablissement;
    });
    // A division reaches its MEF through a relation record, and the MEF points to its Stat4 code:
    // 3EME1, then 10310, then 2112.
    const uint32_t stat4 =
        Base.Article(*Base->FMEFStat4GEP, [](TypeMEFStat4GEP& s) { s.Code = TypeChaineCourte4("2112"); });
    const uint32_t mef = Base.Article(*Base->FMEFGEP, [&](TypeMEFGEP& m) {
      m.Code = TypeChaineCourte6("10310");
      m.NumeroMEFStat4 = stat4;
    });
    Base.Article(*Base->FRelationDivisionMEFGEP, [&](TypeRelationDivisionMEFGEP& r) {
      r.NumeroDivision = division;
      r.NumeroMEF = mef;
    });
    Prof1 = Professeur("MARTIN", "0012345678");
    Prof2 = Professeur("DURAND", "0087654321");
    // His individual number begins with a letter where the other two have digits only. He is also
    // second head teacher of 3A, holds an activity and shares a course with Prof1, so several
    // files meet his case.
    Externe = Professeur("PETIT", "X000000001");
    Classe1 = Base.Article(*Base->FClasse, [&](TypeClasse& c) {
      c.Nom = TypeChaineCourte16("3A");
      c.NumeroEtablissement = Etablissement;
      c.NumeroDivisionGEP = division;
      c.NumeroProfPrincipal = Prof1;
      c.NumeroProfPrincipal2 = Externe;
      c.Effectif = 20;
    });
    // No GEP division is given to this class. TransfertComplet counts on that to make the first
    // check fail.
    Classe2 = Base.Article(*Base->FClasse, [&](TypeClasse& c) {
      c.Nom = TypeChaineCourte16("3B");
      c.NumeroEtablissement = Etablissement;
      c.Effectif = 12;
    });
    // The name holds an accent and a space, and TransfertComplet expects the warning that group
    // names were changed. The headcount is the sum of the two classes, 20 + 12 = 32.
    Groupe = Base.Article(*Base->FGroupe, [](TypeGroupe& g) {
      g.Nom = TypeChaineCourte16("4ème B");
      g.Effectif = 32;
    });
    Base.Composante(Groupe, G::Classe, Classe1);
    Base.Composante(Groupe, G::Classe, Classe2);
    Salle = Base.Article(*Base->FSalle, [](TypeSalle& s) {
      s.Nom = "Salle polyvalente";
      s.NombreDOccurences = 1;
    });
    const uint32_t b12 = Base.Article(*Base->FSalle, [](TypeSalle& s) {
      s.Nom = "B12";
      s.NombreDOccurences = 1;
    });
    const uint32_t matiere = Base.Article(*Base->FMatiereGEP, [&](TypeMatiereGEP& m) {
      m.Code = TypeChaineCourte6("030201");
      m.NumeroEtablissementBase = Etablissement;
    });
    // Has a generated number and no GEP service, so its number for GEP is made from the 7:
    // "Y0007".
    Service7 = Service(matiere, Prof1, Classe1, TypeGenreGroupe::ClasseZyV, 7, 0, 3.0);
    const uint32_t serviceGEP = Base.Article(*Base->FServiceGEP, [](TypeServiceGEP& s) {
      s.Matricule = TypeChaineCourte5("S0042");
      s.NumeroAgent = TypeChaineCourte10("AG42");
    });
    // The opposite case: no generated number but a linked GEP service, whose own "S0042" is used.
    ServiceGroupe = Service(matiere, Prof2, Groupe, TypeGenreGroupe::GroupeZyV, 0, serviceGEP, 1.5);
    // Monday, third place, three places, a year's alternation, one teacher and the room.
    Cours1 = Cours(Service7, 2, 3, Annuelle, {Prof1}, Salle);
    Base.Relation(Cours1, G::Classe, Classe1);
    // The group's course: Tuesday, first place, a fortnight in week A.
    const uint32_t groupe = Cours(ServiceGroupe, 14, 1, Quinzaine, {Prof2}, b12, TypeGenrePeriode::SemaineA);
    Base.Relation(groupe, G::Groupe, Groupe);
    // Not sent: two teachers; no alternation; an alternation GEP does not know.
    Cours(Service7, 30, 1, Annuelle, {Prof1, Externe});
    // Alternation 0 means none. Its number is kept because TransfertComplet checks that this
    // course, and no other, is extracted.
    SansAlternance = Cours(Service7, 31, 1, 0, {Prof1});
    Cours(Service7, 32, 1, Inconnue, {Prof1});
    // Wednesday from the 12th place: the 13th sequence is never sent.
    Cours(Service7, 28 + 11, 3, Annuelle, {Prof1});
    // Sunday: nothing.
    Cours(Service7, 6 * 14 + 1, 2, Annuelle, {Prof1});
    // The activities: 2 hours 30 of "110" and 1 hour of "6312" for the first teacher, "6312" for the second.
    const uint32_t a110 = Activite("110"), a6312 = Activite("6312");
    // Linked before the "110" of the same teacher, although the activity file is expected to open
    // with "110": the file's order is not the order of creation.
    ActiviteDe(Prof1, a6312, 1.0);
    ActiviteDe(Prof1, a110, 2.5);
    ActiviteDe(Prof2, a6312, 1.0);
    ActiviteDe(Externe, a110, 4.0);
    // Comes last because the names are built from the groups and rooms present at that moment; one
    // added later would not be covered by this call.
    ConstruireNomsGroupesGEP();
    ConstruireNomsSallesGEP();
  }
  // Runs before the members are destroyed, so Base still exists while the tables are released.
  // Without this, names, marks and services would pass into the next test of the same process.
  ~TransfertGEP() override {
    LibererTablesNomsGEP();
    ReinitialiserMarquesNomsGEP();
    LibererTableServicesEVS();
    FixerChainesImportExport("", "");
  }
  // Creates an alternation and, when AGEP is true, a GEP record with the same code. No number
  // links the two, only the code. An ANumerateurGEP of 0 means the same numerator as in the base.
  uint32_t Alternance(const std::string& ACode, uint32_t ANumerateur, bool AGEP, uint32_t ANumerateurGEP = 0) {
    const uint32_t a = Base.Article(*Base->FAlternance, [&](TypeAlternance& x) {
      x.Code = TypeChaineCourte3(ACode);
      x.Numerateur = ANumerateur;
    });
    if (AGEP)
      Base.Article(*Base->FAlternanceGEP, [&](TypeAlternanceGEP& g) {
        g.Code = TypeChaineCourte3(ACode);
        g.Numerateur = ANumerateurGEP ? ANumerateurGEP : ANumerateur;
        g.CodeOfficiel = TypeChaineCourte1(ACode.substr(0, 1));
        g.LibelleCourt = TypeChaineCourte10("Alt " + ACode);
        g.LibelleLong = TypeChaineCourte40("Alternance " + ACode);
      });
    return a;
  }
  // Makes three records: the teacher, the GEP teacher who carries the individual number, and the
  // relation between them. Returns the number of the first, which courses, services and activities
  // refer to.
  uint32_t Professeur(const std::string& ANom, const std::string& AIndividu) {
    const uint32_t p = Base.Article(*Base->FProfesseur, [&](TypeProfesseur& x) { x.Nom = TypeChaineCourte30(ANom); });
    const uint32_t gep = Base.Article(*Base->FProfesseurGEP, [&](TypeProfesseurGEP& g) {
      g.NumeroIndividu = TypeChaineCourte10(AIndividu);
      g.NumeroEtablissementBase = Etablissement;
    });
    Base.Article(*Base->FRelationProfesseurProfesseurGEP, [&](TypeRelationProfesseurProfesseurGEP& r) {
      r.NumeroProfesseur = p;
      r.NumeroProfesseurGEP = gep;
    });
    return p;
  }
  // Gives a service the same length for teaching, teacher and placed courses. Only one of AGenere
  // and AServiceGEP is non-zero in the calls here, which decides where the number sent to GEP
  // comes from.
  uint32_t Service(uint32_t AMatiere, uint32_t AProf, uint32_t AGroupe, TypeGenreGroupe AGenre, uint32_t AGenere,
                   uint32_t AServiceGEP, double AHeures) {
    TypeServiceEVS s;
    s.NumeroMatiere = AMatiere;
    s.NumeroProfesseur = AProf;
    s.NumeroGroupe = AGroupe;
    s.GenreGroupe = AGenre;
    s.NumeroServiceGenere = AGenere;
    s.NumeroServiceGEP = AServiceGEP;
    s.ModaliteDElection = TypeModaliteDElection::Obligatoire;
    // Durations are fractions of a day, hence the division by 24: 3 hours give 0.125.
    s.DureeEnseignementGroupe = TypeDuree::Create(AHeures / 24);
    s.DureeEnseigneProfesseur = TypeDuree::Create(AHeures / 24);
    // Weighted by 1.5 so that it differs from the other durations: 3 hours become 4.5, and a
    // column filled from the wrong one would not match.
    s.DureeProfesseurPonderee = TypeDuree::Create(AHeures * 1.5 / 24);
    s.DureeCoursPlaces = TypeDuree::Create(AHeures / 24);
    return TableServicesEVS()->CreerArticle(s)->FNumero;
  }
  // Creates a placed course of normal teaching. Classes and groups are not attached here: the
  // caller adds them with Base.Relation when the test needs them.
  uint32_t Cours(uint32_t AService, uint32_t APlace, uint32_t ADuree, uint32_t AAlternance,
                 const std::vector<uint32_t>& AProfs, uint32_t ASalle = 0,
                 TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB) {
    const uint32_t c = Base.Article(*Base->FCours, [&](TypeCours& x) {
      x.StatutCours = TypeStatutCours::EnseignementNormal;
      x.Etat = TypeEtatCours::Pose;
      x.Place = APlace;
      x.Duree = ADuree;
      x.NumeroAlternance = AAlternance;
      x.NumeroServiceEVS = AService;
      x.Periode = APeriode;
      x.DansDomaine = true;
      x.DomainePotentiel = TypeDomaine::DomainePlein();
    });
    for (uint32_t p : AProfs) Base.Relation(c, G::Professeur, p);
    // Room 0 stands for no room and must not become a relation.
    if (ASalle) Base.Relation(c, G::Salle, ASalle);
    return c;
  }
  uint32_t Activite(const std::string& ACode) {
    return Base.Article(*Base->FAHE, [&](TypeAHE& a) {
      a.Code = TypeChaineCourte4(ACode);
      a.Libelle = TypeChaineCourte10(ACode);
    });
  }
  // Links an activity to a teacher with its hours, stored as a fraction of a day like the service
  // durations.
  void ActiviteDe(uint32_t AProf, uint32_t AActivite, double AHeures) {
    Base.Article(*Base->FRelationProfAHE, [&](TypeRelationProfAHE& r) {
      r.NumeroProfesseur = AProf;
      r.NumeroAHE = AActivite;
      r.DureeAHE = TypeDuree::Create(AHeures / 24);
    });
  }
  // What python3-dbf reads of each file written, "== NAME" before each.
  std::string Lire(const std::vector<std::string>& AFichiers) {
    std::string texte;
    for (const std::string& nom : AFichiers) {
      texte += "== " + nom + "\n";
      // Error output is merged into the normal output, so a failure of the script appears in the
      // text compared and explains the mismatch.
      const std::string commande = "/usr/bin/python3 '" + std::string(NV_RACINE_SOURCES) +
                                   "/tests/exchange/gep/lire_dbf.py' '" + (Dossier / nom) + "' 2>&1";
      FILE* sortie = popen(commande.c_str(), "r");
      // The message is returned as the text read, so the caller's comparison fails and displays
      // it.
      if (!sortie) return "popen failed";
      char tampon[4096];
      size_t lus;
      while ((lus = fread(tampon, 1, sizeof(tampon), sortie)) > 0) texte.append(tampon, lus);
      pclose(sortie);
    }
    return texte;
  }
  // The values of one column of a file as python3-dbf reads them, in record order.
  std::vector<std::string> Colonne(const std::string& AFichier, const std::string& AChamp) {
    std::istringstream lignes(Lire({AFichier}));
    std::string ligne;
    std::getline(lignes, ligne);  // "== NAME"
    std::getline(lignes, ligne);  // the fields
    size_t rang = 0;
    // Finds the column's rank in the header, whose fields are separated by ";" and written as a
    // name, ":" and the rest. The colon is part of the comparison so that a name does not match a
    // longer one that begins with it: "COU" does not match "COUSEQ:". The last field has no ";"
    // after it and is compared before the loop stops.
    for (size_t debut = 0, n = 0;; ++n) {
      const size_t fin = ligne.find(';', debut);
      if (ligne.compare(debut, AChamp.size() + 1, AChamp + ":") == 0) rang = n;
      if (fin == std::string::npos) break;
      debut = fin + 1;
    }
    std::vector<std::string> valeurs;
    while (std::getline(lignes, ligne)) {
      // Starts with one empty value and adds one at each "|", so empty columns keep their rank:
      // "a||b" gives "a", "" and "b".
      std::vector<std::string> champs(1);
      for (char c : ligne)
        if (c == '|')
          champs.emplace_back();
        else
          champs.back() += c;
      // A line too short for the column, such as an error line from the script, gives "?" rather
      // than a read past the end.
      valeurs.push_back(rang < champs.size() ? champs[rang] : "?");
    }
    return valeurs;
  }
  // A missing fixture gives an empty text. Lire puts "== NAME" before each file, so the comparison
  // then fails instead of passing on nothing.
  static std::string Fixture(const std::string& ANom) {
    std::ifstream f(std::string(NV_RACINE_SOURCES) + "/tests/exchange/transfert/donnees/" + ANom);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  TypeTransfertGEP Transfert(M AMode, V AVersion) {
    TypeTransfertGEP t;
    t.Mode = AMode;
    t.Version = AVersion;
    t.Dossier = Dossier.Chemin();
    return t;
  }

  // Declared before the folder and the record numbers, so it is built first and destroyed last.
  test::TBaseZyvCourante Base;
  test::DossierTemporaire Dossier;
  uint32_t Etablissement = 0, Annuelle = 0, Quinzaine = 0, Inconnue = 0;
  uint32_t Prof1 = 0, Prof2 = 0, Externe = 0, Classe1 = 0, Classe2 = 0, Groupe = 0, Salle = 0;
  uint32_t Service7 = 0, ServiceGroupe = 0, Cours1 = 0, SansAlternance = 0;
};

// Each version's files against the fixture written from the files' column tables.
TEST_F(TransfertGEP, FichiersParVersion) {
  struct Cas {
    M Mode;
    V Version;
    const char* Fixture;
  };
  // The four versions run on the same base and in the same folder, so one transfer must leave the
  // base fit for the next.
  for (const Cas& c : {Cas{M::ExportGEP, V::GEP7, "gep7.txt"}, Cas{M::ExportGEP, V::GEP9, "gep9.txt"},
                       Cas{M::ExportGEP, V::GEP13, "gep13.txt"}, Cas{M::ExportPROSEC, V::PROSEC, "prosec.txt"}}) {
    SCOPED_TRACE(c.Fixture);
    TVueEssai vue;
    bool mef = false;
    const TypeTransfertGEP t = Transfert(c.Mode, c.Version);
    ASSERT_TRUE(EcrireFichiersGEP(t, vue, mef));
    std::vector<std::string> attentes;
    // The same list gives the expected waiting texts and the order of reading, so each fixture
    // must hold its "== NAME" sections in that order.
    for (const std::string& n : FichiersTransfertGEP(t)) attentes.push_back("Ecriture du fichier " + n);
    EXPECT_EQ(vue.Attentes, attentes);
    EXPECT_EQ(Lire(FichiersTransfertGEP(t)), Fixture(c.Fixture));
  }
}

// The activity hours as the file holds them: 2 hours 30 written "2.50" in the N 6.2 field, right-aligned.
TEST_F(TransfertGEP, LesHeuresDActiviteEcritesAuxCentiemes) {
  TVueEssai vue;
  bool mef = false;
  ASSERT_TRUE(EcrireFichiersGEP(Transfert(M::ExportGEP, V::GEP13), vue, mef));
  std::ifstream fichier(Dossier / "Y_VSD.DBF", std::ios::binary);
  const std::string octets((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
  // Makes sure bytes 8 to 11, read just below, exist.
  ASSERT_GT(octets.size(), 12u);
  // Reads a 16-bit number, low byte first, as DBF headers store them: the header length at byte 8,
  // the record length at byte 10. The cast to uint8_t matters where char is signed: a length of
  // 129 has the low byte 0x81, which would otherwise become negative and spoil the sum.
  const auto mot = [&octets](size_t AIndex) {
    return static_cast<size_t>(static_cast<uint8_t>(octets[AIndex])) |
           static_cast<size_t>(static_cast<uint8_t>(octets[AIndex + 1])) << 8;
  };
  const size_t entete = mot(8), longueur = mot(10);
  ASSERT_EQ(longueur, 1u + 10 + 3 + 6) << "the deletion mark, NUMIND, VSERCO, VSDNBU";
  // Both records must be whole before they are cut out; substr throws if its start lies past the
  // end.
  ASSERT_GE(octets.size(), entete + 2 * longueur);
  // The first record: the first teacher's "110"; the second: the other's "6312" kept as "631".
  EXPECT_EQ(octets.substr(entete, longueur), " 0012345678110  2.50");
  // The leading blank is the deletion mark of a live record. After it come 10 characters of
  // individual number, 3 of code and 6 of hours, 20 in all.
  EXPECT_EQ(octets.substr(entete + longueur, longueur), " 0087654321631  1.00");
}

// Two places a sequence: one record a place, the half-sequences counted from the place (a course of 4
// places from the 7th place of a day gives 07 to 10).
TEST_F(TransfertGEP, DemiSequencesParPlacesParSequence) {
  // Seven sequences of two places keep 14 places a day, so the courses already placed stay on the
  // same day.
  TypeParametresGrilleNouvelleBase valeurs;
  TParametresGrille::InitialiserParametresGrilleNouvelleBase(valeurs);
  valeurs.JoursOuvres = GrilleSeptJours.Ouvres;
  valeurs.PremierJourSemaine = Lundi;
  valeurs.SequencesParJour = 7;
  valeurs.PlacesParSequence = 2;
  Base.Grille()->InitialiserParametresGrille(valeurs);
  for (uint32_t cours : Base->FCours->NumerosArticles()) {
    TypeCours c = Base->FCours->Get(cours);
    if (cours == Cours1) {
      // Place 6 is Monday's seventh. Four places, 6 to 9, give the half-sequences 07 to 10, each
      // being the place in the day plus one.
      c.Place = 6;
      c.Duree = 4;
    } else {
      // Any status other than normal teaching would do only if the transfer skips it; the expected
      // column, with Cours1's four records alone, confirms that it skips this one.
      c.StatutCours = TypeStatutCours::ConseilDeClasse;
    }
    Base->FCours->ModifierArticle(cours, c);
  }
  TVueEssai vue;
  bool mef = false;
  ASSERT_TRUE(EcrireFichiersGEP(Transfert(M::ExportGEP, V::GEP13), vue, mef));
  EXPECT_EQ(Colonne("Y_COU.DBF", "COUSEQ"), (std::vector<std::string>{"07", "08", "09", "10"}));
}

// A generated number of 5 digits is cut in the 5-character field; two such numbers that the cut makes
// one refuse the transfer, both named, before any file is written.
TEST_F(TransfertGEP, NumerosDeServiceGeneres) {
  // A generated number is filled with zeros to 4 digits after the "Y". A fifth digit is kept, as
  // 12345 shows below, and only the file's field cuts it.
  EXPECT_EQ(NumeroServicePourGEP(Service7), "Y0007");
  EXPECT_EQ(NumeroServicePourGEP(ServiceGroupe), "S0042");
  TypeServiceEVS ligne = TableServicesEVS()->Get(Service7);
  ligne.NumeroServiceGenere = 12345;
  TableServicesEVS()->ModifierArticle(Service7, ligne);
  EXPECT_EQ(NumeroServicePourGEP(Service7), "Y12345");
  // A number that is cut is not a fault in itself: "Y1234" is still the only one of its kind, so
  // the transfer goes through.
  EXPECT_TRUE(NumerosServiceEnCollision().empty());
  TVueEssai vue;
  bool mef = false;
  ASSERT_TRUE(EcrireFichiersGEP(Transfert(M::ExportGEP, V::GEP13), vue, mef));
  EXPECT_EQ(Colonne("Y_MEN.DBF", "MENNUM"), (std::vector<std::string>{"Y1234", "S0042"}));

  // 12346 differs from 12345 only in the last digit, the one the 5-character field drops, so both
  // become "Y1234".
  const uint32_t autre = Service(TableServicesEVS()->Get(Service7).NumeroMatiere, Prof2, Classe2,
                                 TypeGenreGroupe::ClasseZyV, 12346, 0, 1.0);
  EXPECT_EQ(NumeroServicePourGEP(autre), "Y12346");
  EXPECT_EQ(NumerosServiceEnCollision(), (std::vector<std::string>{"Y12345 (Y1234)", "Y12346 (Y1234)"}));
}

// A file that cannot be made stops the files after it: "Y_GRO.DBF" and "Y_GPD.DBF" stay written.
TEST_F(TransfertGEP, FichierImpossibleArreteLesSuivants) {
  // A directory that already holds the temporary name keeps a file from being opened there. Unlike
  // withdrawn write rights, this also works when the tests run as an administrator.
  std::filesystem::create_directory(Dossier / "Y_SAL.DBF.tmp~");
  TVueEssai vue;
  bool mef = false;
  EXPECT_FALSE(EcrireFichiersGEP(Transfert(M::ExportGEP, V::GEP13), vue, mef));
  // Y_SAL.DBF is in the list because the wait is announced before the writing is tried; nothing
  // after it is announced.
  EXPECT_EQ(vue.Attentes, (std::vector<std::string>{"Ecriture du fichier Y_GRO.DBF", "Ecriture du fichier Y_GPD.DBF",
                                                    "Ecriture du fichier Y_SAL.DBF"}));
  for (const char* nom : {"Y_GRO.DBF", "Y_GPD.DBF"}) EXPECT_TRUE(std::filesystem::exists(Dossier / nom)) << nom;
  for (const char* nom : {"Y_SAL.DBF", "Y_ALT.DBF", "Y_MEN.DBF", "Y_COU.DBF"})
    EXPECT_FALSE(std::filesystem::exists(Dossier / nom)) << nom;
}

// The closing box: GEP with 3 courses without alternation asks, counting them; without one, or for
// PROSEC, it informs; a MEF fault warns and asks nothing.
TEST_F(TransfertGEP, RapportFinal) {
  // The constructor's name building may have left marks, and the exact lists below have no place
  // for the warning about changed group names that TransfertComplet expects.
  ReinitialiserMarquesNomsGEP();
  const std::string debut =
      "Vous pouvez procéder à la récupération dans GEP.\r\nN'oubliez pas d'initialiser vos constantes "
      "d'établissement dans GEP pour rendre actif le menu 'Retour d'emploi du temps'.";
  {
    TVueEssai vue;
    vue.Reponse = true;
    // The result is the answer to the question, so true here means Yes to extracting the courses.
    EXPECT_TRUE(RapportTransfertGEP(vue, true, false, 3));
    EXPECT_EQ(
        vue.Messages,
        (std::vector<std::string>{"question: " + debut +
                                  "\r\nCependant, des cours sans alternance (3) n'ont pas étés pris en compte pour le "
                                  "calcul des services.\r\nVoulez-vous extraire ces cours ?"}));
  }
  {
    TVueEssai vue;
    EXPECT_FALSE(RapportTransfertGEP(vue, true, false, 0));
    EXPECT_EQ(vue.Messages, (std::vector<std::string>{"information: " + debut}));
  }
  {
    TVueEssai vue;
    // The count of 3 is passed on purpose: outside GEP it must change neither the message nor the
    // result.
    EXPECT_FALSE(RapportTransfertGEP(vue, false, false, 3));
    EXPECT_EQ(vue.Messages,
              (std::vector<std::string>{"information: Vous pouvez procéder à la récupération dans GEP."}));
  }
  {
    TVueEssai vue;
    // Yes is prepared although no question is expected: a result of false then shows that it was
    // never asked.
    vue.Reponse = true;
    EXPECT_FALSE(RapportTransfertGEP(vue, true, true, 3));
    ASSERT_EQ(vue.Messages.size(), 1u);
    // rfind with position 0 can match only at the start, so this checks how the message begins and
    // leaves the rest of its text free.
    EXPECT_EQ(vue.Messages[0].rfind("information: ATTENTION, certains cours ont des matières non conformes", 0), 0u);
  }
}

// The whole transfer: a check that fails shows its alert and writes nothing; once it passes, every file of
// the version is written, the report closes the transfer and Yes extracts the course without alternation.
TEST_F(TransfertGEP, TransfertComplet) {
  // The mode and version are set globally here, because this entry point is given only the folder
  // and the view, not a TypeTransfertGEP.
  SetModeImportExport(M::ExportGEP);
  Base->FParametresGEP->SetVersionImportGEP(V::GEP13);
  {
    TVueEssai vue;
    EcrireFichiersTransfertGEP(0, Dossier.Chemin(), vue);
    EXPECT_EQ(vue.Messages, (std::vector<std::string>{"alerte: La classe '3B' n'existe pas dans GEP !"}));
    // No wait was announced, so the check stopped the transfer before the first file and not in
    // the middle.
    EXPECT_TRUE(vue.Attentes.empty());
    EXPECT_TRUE(std::filesystem::is_empty(Dossier.Chemin()));
  }
  TypeClasse classe = Base->FClasse->Get(Classe2);
  // Gives 3B the division it lacked, which removes the only alert. The second transfer then runs
  // on the same base and in the same, still empty, folder.
  classe.NumeroDivisionGEP = Base.Article(*Base->FDivisionGEP, [&](TypeDivisionGEP& d) {
    d.Nom = TypeChaineCourte16("3EME2");
    d.NumeroEtablissementBase = Etablissement;
  });
  Base->FClasse->ModifierArticle(Classe2, classe);
  TVueEssai vue;
  vue.Reponse = true;
  EcrireFichiersTransfertGEP(0, Dossier.Chemin(), vue);
  std::vector<std::string> attentes;
  for (const std::string& n : ::nv::FichiersTransfertGEP(Transfert(M::ExportGEP, V::GEP13))) {
    attentes.push_back("Ecriture du fichier " + n);
    EXPECT_TRUE(std::filesystem::exists(Dossier / n)) << n;
  }
  EXPECT_EQ(vue.Attentes, attentes);
  ASSERT_EQ(vue.Messages.size(), 2u);
  EXPECT_EQ(vue.Messages[0],
            "information: ATTENTION, des noms de groupe ont été modifiés pour permettre le transfert vers GEP");
  // The count is 1: the course with alternation "Z" is left out of the files too, but it has an
  // alternation and is not counted here.
  EXPECT_NE(vue.Messages[1].find("des cours sans alternance (1) n'ont pas étés pris en compte"), std::string::npos);
  // Yes: the course without alternation, and it alone, is extracted.
  for (uint32_t cours : Base->FCours->NumerosArticles())
    EXPECT_EQ(Base->FCours->Get(cours).EstExtrait, cours == SansAlternance) << cours;
  // The mode outlives the fixture and its destructor does not reset it, so the test puts it back
  // itself.
  SetModeImportExport(M::Aucun);
}

}  // namespace NV_FICHIER
}  // namespace nv
