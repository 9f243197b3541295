// The files of the councils, the cancellations, the forecast services, the pupils and the responsibles
// on the small base of the tests with, added: a marking period; two council sessions (from a Monday,
// places of 15 and of 30 minutes, 4 and 2 a day) whose first slots start at 17:00 and 16:30, a third
// slot of the first without time; a council course at place 5 and its council; an unavailability of that
// council from place 5 to 65535 and one of a pupil in the second session; two other participants, one
// without contact details; a convocation of a pupil; two courses of the council's class in the way of
// the first session, marked cancelled (so cancelled by it in its week 27); three cancellations of the
// first (manual, temporary, due to a deleted absence); a father service of 3 children (its last MEF of two kept) and a
// child service without MEF; three pupils (one of the first establishment's class in 3 groups, born in Lyon (69), one
// of the second's, one without class) with their responsibles and subjects; two regimes and an exit
// regime. Without and with the establishment filter, each file read back by python3-dbf and compared with
// the lines written by hand from the fields' tables (fixtures/fichiers_conseils_eleves.txt).
// Also the cases the base does not hold: 23 groups give 23 IG fields in every record; an unavailability
// whose council was deleted keeps its places blank.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "exchange/exports/export_base_dbase.h"
#include "exchange/exports/support/base_export_essai.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_service_previsionnel.h"

namespace nv {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using P = TypeGenreParticipantConseil;

// The sections "## sans filtre" and "## avec filtre" of the fixture, each the file's name to its lines.
std::map<std::string, std::map<std::string, std::string>> Attendus() {
  // The path hangs on NV_RACINE_SOURCES, a macro the build has to define as a string, so the test
  // does not depend on the folder it is started from.
  std::ifstream entree(std::string(NV_RACINE_SOURCES) +
                       "/tests/exchange/exports/fixtures/fichiers_conseils_eleves.txt");
  // A fixture that can't be opened is reported here without stopping the function: the loop then
  // reads nothing, the map comes back empty, and the count check in Comparer ends the test.
  EXPECT_TRUE(entree.good());
  std::map<std::string, std::map<std::string, std::string>> attendus;
  std::string ligne, partie, fichier;
  while (std::getline(entree, ligne)) {
    // The two part titles also begin with "## ", so they must be tested before the general case;
    // otherwise "sans filtre" would be taken for a file's name and the part would stay empty.
    if (ligne == "## sans filtre" || ligne == "## avec filtre") {
      partie = ligne.substr(3);
      // Forgetting the current file makes the lines between a part's title and its first file
      // title be skipped, instead of being added under the new part to the last file of the part
      // before.
      fichier.clear();
    } else if (ligne.rfind("## ", 0) == 0) {
      fichier = ligne.substr(3);
      // Indexing alone creates the entry, so a file title followed by no line still counts among
      // the expected files and is compared with an empty text.
      attendus[partie][fichier];
    } else if (!fichier.empty()) {
      // getline removes the line end, so it is put back: each expected line must end in "\n" to
      // equal the text that Lire gives.
      attendus[partie][fichier] += ligne + "\n";
    }
  }
  return attendus;
}

// Fills one base for the tests below. Google Test builds a new object for each test, so every test
// starts from a freshly filled base and may add or destroy articles without disturbing the others.
class FichiersConseilsEleves : public ::testing::Test {
 protected:
  FichiersConseilsEleves() {
    // The order matters: CreerConseils sets Gene, which the cancellations refer to, and Eleve1, an
    // empty pupil that CreerEleves completes. In another order those references would be 0.
    CreerConseils();
    CreerAnnulationsEtServices();
    CreerEleves();
  }

  // Creates an article with a chosen Ident, so that the exported lines can be written by hand in
  // advance. The returned number, not AIdent, is what the other articles store as a reference; the
  // file shows the Ident of the article referred to, as 1021 for the council in the last test.
  // AModifier runs after the Ident is set and could replace it.
  template <class T, class F>
  uint32_t Article(T& ATable, uint32_t AIdent, F AModifier) {
    return base.B.Article(ATable, [&](typename T::TypeArticle& a) {
      a.Ident = AIdent;
      AModifier(a);
    });
  }

  void CreerConseils() {
    TBaseXiZYV& b = *base.B.B;
    const uint32_t periode =
        Article(*b.FPeriodeNotation, 1000, [](TypePeriodeNotation& p) { p.Libelle = std::string("Trimestre A"); });
    // Both sessions start on a Monday and last five days, hence the end at ADebut + 4, the Friday.
    // PlacesDansSession has to stay JoursDansSession times DureeParJour: 5 x 4 = 20 places for the
    // first session, 5 x 2 = 10 for the second.
    const auto session = [&](uint32_t AIdent, const char* ALibelle, TDateTime ADebut, uint32_t AParSequence,
                             uint32_t AParJour) {
      return Article(*b.FSessionConseil, AIdent, [&](TypeSessionConseil& s) {
        s.Libelle = std::string(ALibelle);
        s.DateDebut = ADebut;
        s.DateFin = ADebut + 4;
        s.PlaceRelativeAZyV = 2;
        s.PlacesParSequence = AParSequence;
        s.DureeParJour = AParJour;
        s.JoursDansSession = 5;
        s.PlacesDansSession = 5 * AParJour;
        s.NumeroPeriodeNotation = periode;
      });
    };
    // Eight places of 15 minutes and four of 30 both make 120 minutes, so the two sessions differ
    // in the length of a place, not in that of a sequence.
    Session1 = session(1001, "Conseils T1", EncoderDate(2025, 3, 3), 8, 4);
    const uint32_t session2 = session(1002, "Conseils T2", EncoderDate(2025, 6, 2), 4, 2);
    const auto horaire = [&](uint32_t AIdent, uint32_t ASession, uint32_t APlace, TypePositionPlage APosition,
                             TDateTime AHoraire) {
      Article(*b.FHoraireSession, AIdent, [&](TypeHoraireSession& h) {
        h.NumeroSession = ASession;
        h.PlaceDansJour = APlace;
        h.PositionPlage = APosition;
        h.Horaire = AHoraire;
      });
    };
    // A TDateTime counts in days, so a time of day is a fraction of one: 17.0 / 24 is 17:00 and
    // 16.5 / 24 is 16:30.
    horaire(1011, Session1, 0, TypePositionPlage::H_Debut, 17.0 / 24);
    horaire(1012, session2, 0, TypePositionPlage::H_Debut, 16.5 / 24);
    // Place 1 of the day has a slot but a time of 0. The last test still expects place 1 to begin
    // at 17:15, that is 15 minutes after the 17:00 of place 0.
    horaire(1013, Session1, 1, TypePositionPlage::H_Fin, 0);
    const uint32_t cours = Article(*b.FCours, 1020, [](TypeCours& c) {
      c.StatutCours = TypeStatutCours::ConseilDeClasse;
      c.Place = 5;
      c.Duree = 2;
      c.DomaineCours = test::SemainesEssai(10, 10);
    });
    // The council article below names a session and a course but no class; it is this relation of
    // its course that ties the council to the class.
    base.B.Relation(cours, G::Classe, base.Classe1);
    const uint32_t conseil = Article(*b.FConseilDeClasse, 1021, [&](TypeConseilDeClasse& c) {
      c.NumeroSession = Session1;
      c.NumeroCours = cours;
      c.ClotureNotes = EncoderDate(2025, 3, 1);
    });
    // With 4 places a day, place 5 is the second place of the second day (5 = 1 x 4 + 1). The end,
    // 65535, lies far beyond the session's 20 places and tests a bound that is no real place; the
    // last test gives the values expected for both.
    Article(*b.FIndisponibiliteConseil, 1031, [&](TypeIndisponibiliteConseil& i) {
      i.NumeroConseil = conseil;
      i.PlaceDebut = 5;
      i.PlaceFin = 65535;
    });
    // The pupil is created empty here because the unavailability and the convocation below need
    // its number; CreerEleves fills in the same article later.
    Eleve1 = Article(*b.FEleve, 1101, [](TypeEleve&) {});
    // The second session has 2 places a day, so places 0 to 3 cover its first two days whole.
    Article(*b.FIndisponibiliteParticipantConseil, 1041, [&](TypeIndisponibiliteParticipantConseil& i) {
      i.NumeroSession = session2;
      i.GenreParticipant = P::pcEleve;
      i.NumeroParticipant = Eleve1;
      i.PlaceDebut = 0;
      i.PlaceFin = 3;
    });
    Article(*b.FAutreParticipantConseil, 1051, [](TypeAutreParticipantConseil& a) {
      a.Nom = "Leroy";
      a.Prenom = "Anne";
      a.Fonction = "CPE";
    });
    const uint32_t coordonnees = Article(*b.FCoordonnees, 1059, [&](TypeCoordonnees& c) {
      c.Adresse1 = "2 rue Haute";
      c.NumeroVille = base.Ville;
      c.NumeroPays = 1;
      c.EMail = "m.roux@exemple.fr";
      c.TelephoneFixe = "0299000000";
      c.TelephonePortable.Numero = "0600000000";
      c.SMSAutorise = true;
    });
    Article(*b.FAutreParticipantConseil, 1052, [&](TypeAutreParticipantConseil& a) {
      a.Nom = "Roux";
      a.Prenom = "Marc";
      a.NumeroCivilite = 1;
      a.NumeroCoordonnees = coordonnees;
    });
    Article(*b.FConvocationConseil, 1061, [&](TypeConvocationConseil& c) {
      c.NumeroConseil = conseil;
      c.GenreConvoque = P::pcEleve;
      c.NumeroConvoque = Eleve1;
    });
    // Two courses of the council's class in the way of the first session, on its Monday and Tuesday.
    const auto gene = [&](uint32_t AIdent, uint32_t APlace) {
      const uint32_t c = Article(*b.FCours, AIdent, [&](TypeCours& k) {
        k.StatutCours = TypeStatutCours::EnseignementNormal;
        k.DansDomaine = true;
        k.Etat = TypeEtatCours::Pose;
        k.Place = APlace;
        k.Duree = 1;
        // The course runs through weeks 1 to 44, which include week 27 where the session falls, so
        // the session and the course really meet.
        k.DomaineCours = test::SemainesEssai(1, 44);
        k.DomainePotentiel = k.DomaineCours;
      });
      base.B.Relation(c, G::Classe, base.Classe1);
      // The link takes the Ident after the course's, so the callers must advance by two: 1070 and
      // 1071, then 1072 and 1073.
      Article(*b.FCoursGenantSession, AIdent + 1, [&](TypeCoursGenantSession& k) {
        k.NumeroSession = Session1;
        k.NumeroCours = c;
        k.Priorite = TypePrioriteCoursGenant::pcgAnnule;
      });
      return c;
    };
    // The first course is the one kept, since the cancellations of CreerAnnulationsEtServices are
    // attached to it; the second has no cancellation article of its own.
    Gene = gene(1070, 2);
    gene(1072, 12);
  }

  void CreerAnnulationsEtServices() {
    TBaseXiZYV& b = *base.B.B;
    const uint32_t absence = Article(*b.FAbsenceRessource, 1080, [&](TypeAbsenceRessource& a) {
      a.GenreRessource = G::Classe;
      a.NumeroRessource = base.Classe1;
    });
    // Each cancellation takes a single week of its own, 3, 4 or 5, so the three can be told apart
    // in the file and none falls in week 27, the session's.
    const auto annulation = [&](uint32_t AIdent, TypeGenreCauseAnnulation AGenre, uint32_t ACause, int ASemaine) {
      Article(*b.FAnnulationCours, AIdent, [&](TypeAnnulationCours& a) {
        a.NumeroCours = Gene;
        a.GenreCauseAnnulation = AGenre;
        a.NumeroCauseAnnulation = ACause;
        a.DomaineAnnulation = test::SemainesEssai(ASemaine, ASemaine);
      });
    };
    annulation(1081, TypeGenreCauseAnnulation::gcaManuelle, 0, 3);
    annulation(1082, TypeGenreCauseAnnulation::gcaTemporaire, 0, 4);
    annulation(1083, TypeGenreCauseAnnulation::gcaAbsence, absence, 5);
    // The absence must exist long enough to give its number to cancellation 1083, and is destroyed
    // afterwards: the cancellation then keeps a cause number that leads to no article.
    b.FAbsenceRessource->DetruireArticle(absence);
    const uint32_t mef1 = Article(*b.FMEF, 1090, [](TypeMEF& m) { m.Code = std::string("10010"); });
    const uint32_t mef2 = Article(*b.FMEF, 1091, [](TypeMEF& m) { m.Code = std::string("10020"); });
    const auto relationMEF = [&](uint32_t AIdent, uint32_t AMEF) {
      return Article(*b.FRelationMatiereMEF, AIdent, [&](TypeRelationMatiereMEF& r) {
        r.NumeroMatiere = base.Matiere1;
        r.NumeroMEF = AMEF;
      });
    };
    const uint32_t r1 = relationMEF(1092, mef1), r2 = relationMEF(1093, mef2);
    const uint32_t classePrev = Article(*b.FClassePrev, 1094, [](TypeClassePrev& c) { c.Nom = "6A prev"; });
    const uint32_t pere = Article(*b.FServicePrevisionnel, 1095, [&](TypeServicePrevisionnel& s) {
      s.EstPere = true;
      // The count is set by hand and is not drawn from the articles: one child service, 1096, is
      // created below.
      s.NombreDeFils = 3;
      s.NumeroClassePrev = classePrev;
      s.NumeroMatiere = base.Matiere1;
      s.Effectif = 24;
      s.DureeClasse = TypeDuree::CreerDepuisEntier(180, 1440);
      s.DureeDedoublee = TypeDuree::CreerDepuisEntier(60, 1440);
      s.DureeReduite = TypeDuree::CreerDepuisEntier(30, 1440);
      s.ModaliteDElection = TypeModaliteDElection::Obligatoire;
    });
    // A father service names itself as its father. Its number is known once the article exists, so
    // the article is read again, completed and written back.
    TypeServicePrevisionnel p = b.FServicePrevisionnel->Get(pere);
    p.NumeroServicePere = pere;
    b.FServicePrevisionnel->ModifierArticle(pere, p);
    Article(*b.FServicePrevisionnel, 1096, [&](TypeServicePrevisionnel& s) {
      s.EstPere = false;
      s.NumeroServicePere = pere;
      s.NumeroClassePrev = classePrev;
      s.NumeroMatiere = base.Matiere2;
      s.DureeClasse = TypeDuree::CreerDepuisEntier(60, 1440);
    });
    // The links are made in the reverse order of the MEFs: the last link leads to code 10010,
    // while the last MEF created is 10020. Changing this order changes which of the two is the
    // last. The child service gets no link here, which makes it the one without MEF.
    for (uint32_t r : {r2, r1})
      base.B.Article(*b.FRelationServicePrevisionnelMatiereMEF, [&](TypeRelationServicePrevisionnelMatiereMEF& l) {
        l.NumeroServicePrev = pere;
        l.NumeroRelationMatiereMEF = r;
      });
  }

  void CreerEleves() {
    TBaseXiZYV& b = *base.B.B;
    const uint32_t dep = Article(*b.FDepartement, 1100, [](TypeDepartement& d) {
      d.Code = TypeChaineCourte3(std::string("69"));
      d.Libelle = TypeChaineCourte30(std::string("Rhône"));
    });
    const uint32_t lyon = Article(*b.FVille, 1104, [&](TypeVille& v) {
      v.Libelle = "Lyon";
      v.NumeroDepartement = dep;
    });
    const uint32_t regime = Article(*b.FRegimeEleve, 1105, [](TypeRegimeEleve& r) {
      r.LibelleLong = "Demi-pensionnaire";
      r.LibelleCourt = "DP";
      r.CodeSconet = "2";
    });
    Article(*b.FRegimeEleve, 1106, [](TypeRegimeEleve& r) {
      r.LibelleLong = "Externe";
      r.LibelleCourt = "EXT";
      r.CodeSconet = "0";
    });
    const uint32_t sortie = Article(*b.FRegimeSortie, 1107, [](TypeRegimeSortie& r) {
      r.Code = TypeChaineCourte3(std::string("LIB"));
      r.Description = TypeChaineCourte255(std::string("Sortie libre"));
    });
    const uint32_t coordonnees = Article(*b.FCoordonnees, 1108, [&](TypeCoordonnees& c) {
      c.Adresse1 = "5 place Verte";
      c.CodePostal = "35000";
      c.NumeroVille = base.Ville;
      c.EMail = "marie@exemple.fr";
      c.TelephonePortable.Numero = "0611111111";
      c.EMailAutorise = true;
    });
    // The changes are made on a local copy; they reach the table through ModifierArticle at the
    // end of the block, so a field set after that call would be lost.
    TypeEleve e1 = b.FEleve->Get(Eleve1);
    e1.Nom = std::string("Dupont");
    e1.Prenom = std::string("Marie");
    e1.NumeroNational = std::string("1234567890A");
    e1.NumeroDansEtablissement = std::string("01234X");
    e1.InfoNaissance.Date = EncoderDate(2013, 5, 4);
    e1.InfoNaissance.NumeroVilleNaissance = lyon;
    e1.InfoNaissance.NumeroPaysNat = 1;
    e1.InfoNaissance.Sexe = true;
    e1.NumeroCoordonnees = coordonnees;
    e1.NomDivisionGEP = std::string("6A");
    e1.EstDelegue = true;
    // The data of a school year are held per year: regime, exit regime and start of schooling go
    // to the current year, the repeated year to the previous one, and each year has its own class
    // name.
    e1.InfosAnnees[TypeGenreAnnee::IA_EnCours].NumeroRegimeEleve = regime;
    e1.InfosAnnees[TypeGenreAnnee::IA_EnCours].NumeroRegimeSortie = sortie;
    e1.InfosAnnees[TypeGenreAnnee::IA_EnCours].NomClasse = std::string("6A");
    e1.InfosAnnees[TypeGenreAnnee::IA_EnCours].DateDebutScolarite = EncoderDate(2024, 9, 2);
    e1.InfosAnnees[TypeGenreAnnee::IA_Precedente].Redoublant = true;
    e1.InfosAnnees[TypeGenreAnnee::IA_Precedente].NomClasse = std::string("CM2");
    b.FEleve->ModifierArticle(Eleve1, e1);
    base.B.Membre(G::Classe, base.Classe1, Eleve1);
    // The groups are given the class as a component and the pupil is not added to them directly:
    // it belongs to them through its class. These two and the one the base already has make its 3
    // groups.
    for (uint32_t ident : {1110u, 1111u}) {
      const uint32_t groupe = Article(*b.FGroupe, ident, [&](TypeGroupe& g) { g.Nom = "G" + std::to_string(ident); });
      base.B.Composante(groupe, G::Classe, base.Classe1);
    }
    const uint32_t eleve2 = Article(*b.FEleve, 1102, [](TypeEleve& e) {
      e.Nom = std::string("Martin");
      e.Prenom = std::string("Luc");
      e.NumeroDansEtablissement = std::string("A1234");
    });
    base.B.Membre(G::Classe, base.Classe2, eleve2);
    // No call to Membre follows for this pupil, which is what leaves it without a class.
    const uint32_t eleve3 = Article(*b.FEleve, 1103, [&](TypeEleve& e) {
      e.Nom = std::string("Petit");
      e.Prenom = std::string("Zoé");
      e.InfoNaissance.NumeroVilleNaissance = 2;  // Nulle-Part, of a département that does not exist
    });
    const uint32_t coordResp = Article(*b.FCoordonnees, 1109, [&](TypeCoordonnees& c) {
      c.Adresse1 = "5 place Verte";
      c.CodePostal = "35000";
      c.NumeroVille = base.Ville;
      c.NumeroDepartement = 1;
      c.TelephonePortable.Indicatif = "+33";
      c.TelephonePortable.Numero = "0622222222";
      c.AutreTelephone = "0299111111";
      c.SiteInternet = "dupont.exemple.fr";
      c.AdressePrivee = true;
    });
    const uint32_t resp1 = Article(*b.FResponsable, 1120, [&](TypeResponsable& r) {
      r.Nom = "Dupont";
      r.Prenoms = "Jean";
      r.NumeroCivilite = 1;
      r.IdentSconet = 555;
      r.NumeroSituation = 1;
      r.NumeroProfession = 1;
      r.NbEnfantsACharge = 2;
      r.NbEnfantsSecondDegre = 1;
      r.EstDelegue = true;
      r.NumeroCoordonnees = coordResp;
    });
    // This responsible has neither contact details nor title, and serves two pupils: in the first
    // place for one and in the second place for the other.
    const uint32_t resp2 = Article(*b.FResponsable, 1121, [](TypeResponsable& r) {
      r.Nom = "Martin";
      r.Prenoms = "Paul";
    });
    const uint32_t lien = Article(*b.FLienParente, 1122,
                                  [](TypeLienParente& l) { l.LibelleLong = TypeChaineCourte40(std::string("Père")); });
    Article(*b.FResponsablesEleve, 1130, [&](TypeResponsablesEleve& r) {
      r.NumeroEleve = Eleve1;
      r.NumeroResponsable1 = resp1;
      r.NumeroLienParente1 = lien;
      r.Responsable1Convoque = true;
      r.NumeroEREGEP = 77;
    });
    Article(*b.FResponsablesEleve, 1131, [&](TypeResponsablesEleve& r) {
      r.NumeroEleve = eleve2;
      r.NumeroResponsable1 = resp2;
    });
    // The first responsible's number is left unset while the second is filled, so an export that
    // stopped at an empty first place would lose this one.
    Article(*b.FResponsablesEleve, 1132, [&](TypeResponsablesEleve& r) {
      r.NumeroEleve = eleve3;
      r.NumeroResponsable2 = resp2;
      r.RencontresSeparees = true;
    });
    const auto matiere = [&](uint32_t AEleve, uint32_t AMatiere, TypeGenreAnnee AAnnee, TypeModaliteDElection AME) {
      base.B.Article(*b.FRelationMatiereEleve, [&](TypeRelationMatiereEleve& r) {
        r.NumeroEleve = AEleve;
        r.NumeroMatiere = AMatiere;
        r.GenreAnnee = AAnnee;
        r.ModaliteDElection = AME;
        r.Ordre = 2;
      });
    };
    // One subject belongs to the previous year and the other to the current one, for two different
    // pupils; the third pupil has no subject at all.
    matiere(Eleve1, base.Matiere1, TypeGenreAnnee::IA_Precedente, TypeModaliteDElection::Facultative);
    matiere(eleve2, base.Matiere2, TypeGenreAnnee::IA_EnCours, TypeModaliteDElection::Obligatoire);
  }

  // Exports the base with or without the filter and compares the files named in that part of the
  // fixture; other files of the collection are not looked at. A failed ASSERT leaves this method
  // alone, not the calling test, so the call should stay the last step of a test.
  void Comparer(bool AFiltre, const char* APartie) {
    IPtr<ICollectionFluxImportExport> collection;
    std::string erreur;
    ASSERT_TRUE(ExporterBaseVersDBase(AFiltre, collection, EncoderDate(2025, 1, 15), &erreur)) << erreur;
    // The part is copied into a map of its own because the map returned by Attendus dies at the
    // end of this statement; a reference to its element would dangle. An unknown part name gives
    // an empty map.
    const std::map<std::string, std::string> attendus = Attendus()[APartie];
    // Without this count, an unreadable fixture or a mistyped part would leave the loop with
    // nothing to compare and the test would pass. It must be changed when a file is added to the
    // fixture.
    ASSERT_EQ(attendus.size(), 17u);

    for (const auto& [nom, texte] : attendus) {
      IPtr<IFluxImportExport> flux = collection->FluxDuNom(nom);
      ASSERT_TRUE(flux) << nom;
      EXPECT_EQ(test::TBaseExportEssai::Lire(*flux), texte) << nom;
    }
  }

  test::TBaseExportEssai base;
  uint32_t Session1 = 0, Eleve1 = 0, Gene = 0;
};

TEST_F(FichiersConseilsEleves, SansFiltreCommeLesFichiersEcritsALaMain) { Comparer(false, "sans filtre"); }

TEST_F(FichiersConseilsEleves, AvecFiltreCommeLesFichiersEcritsALaMain) { Comparer(true, "avec filtre"); }

// One pupil in 23 groups: 23 IG fields in every record, blank beyond each pupil's groups.
TEST_F(FichiersConseilsEleves, VingtTroisGroupesDonnentVingtTroisChamps) {
  TBaseXiZYV& b = *base.B.B;
  // The 20 new groups add to the 3 the first pupil already has through the same class: 20 + 3 =
  // 23.
  for (uint32_t i = 0; i < 20; ++i) base.B.Composante(base.B.Groupe(0), G::Classe, base.Classe1);
  IPtr<ICollectionFluxImportExport> collection;
  bool filtre = false;
  ASSERT_TRUE(ExporterBaseVersDBase(filtre, collection, EncoderDate(2025, 1, 15)));
  const std::string lu = test::TBaseExportEssai::Lire(*collection->FluxDuNom("ZYV_ELEVE.DBF"));
  // The first line of the text read back describes the fields as name, type, length and decimals,
  // separated by ";"; the records follow, one to a line.
  const std::string champs = lu.substr(0, lu.find('\n'));
  // TELEPHON coming straight after IG23 also shows that there is no IG24: the number of fields
  // follows the largest number of groups exactly.
  EXPECT_NE(champs.find(";IG23:N:10:0;TELEPHON"), std::string::npos) << champs;
  size_t lignes = 0;
  for (char c : lu) lignes += c == '\n';
  // One line for the fields and one for each pupil of the table: having more groups adds fields,
  // not records.
  EXPECT_EQ(lignes, 1u + b.FEleve->NombreArticles());
}

// An unavailability whose council was deleted: no session converts its places, which stay blank.
TEST_F(FichiersConseilsEleves, UneIndisponibiliteSansSonConseilLaisseSesPlacesVides) {
  TBaseXiZYV& b = *base.B.B;
  const uint32_t cours =
      Article(*b.FCours, 1025, [](TypeCours& c) { c.StatutCours = TypeStatutCours::ConseilDeClasse; });
  const uint32_t conseil = Article(*b.FConseilDeClasse, 1026, [&](TypeConseilDeClasse& c) {
    c.NumeroSession = Session1;
    c.NumeroCours = cours;
  });
  // The unavailability has to be created while the council exists, to hold its number; the
  // deletion that follows leaves it pointing at nothing.
  Article(*b.FIndisponibiliteConseil, 1032, [&](TypeIndisponibiliteConseil& i) {
    i.NumeroConseil = conseil;
    i.PlaceDebut = 1;
    i.PlaceFin = 2;
  });
  b.FConseilDeClasse->DetruireArticle(conseil);
  IPtr<ICollectionFluxImportExport> collection;
  bool filtre = false;
  ASSERT_TRUE(ExporterBaseVersDBase(filtre, collection, EncoderDate(2025, 1, 15)));
  const std::string lu = test::TBaseExportEssai::Lire(*collection->FluxDuNom("ZYV_INDISPONIBILITECONSEIL.DBF"));
  // The line breaks on both sides pin the whole record: Ident 1032, council 0 since the article is
  // gone, then two blank places, where a 0 would have meant a real time.
  EXPECT_NE(lu.find("\n1032|0||\n"), std::string::npos) << lu;
  // The council that still exists keeps its conversion. Place 5, at 4 a day, is Tuesday's second
  // place: 1440 minutes for Monday, 1020 for 17:00 and 15 for one place make 2475. The end place
  // 65535 comes out as 4294967295, the largest 32-bit unsigned value.
  EXPECT_NE(lu.find("\n1031|1021|2475|4294967295\n"), std::string::npos) << lu;
}

}  // namespace NV_FICHIER
}  // namespace nv
