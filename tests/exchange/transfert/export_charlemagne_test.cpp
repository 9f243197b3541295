// The text export for Charlemagne on a small product base made current: the whole file against its fixture
// (tests/exchange/transfert/donnees/charlemagne.txt, Windows-1252 and CR LF), written from the sections'
// layout; a course from 10:30 for 90 minutes, a fortnight in week B, a group of two classes, the 53 weeks;
// no RNE, no "SEMAINE" nor "CONGES"; a file that cannot be created or written gives one alert and false.
#include "exchange/transfert/export_charlemagne.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/support/dossier_temporaire.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/parametres_libelle.h"
#include "model/params/requetes_etablissement.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {
namespace NV_FICHIER {

using G = TypeGenreRessource;

// Stands in for the view that the export talks to. Alerts are stored in order, so a test can
// compare the whole list and check both the text and the number of them; the waiting text is
// ignored.
class TVueEssai : public IVueExportCharlemagne {
 public:
  void Alerte(const std::string& AMessage) override { Alertes.push_back(AMessage); }
  void TexteAttente(const std::string&) override {}
  std::vector<std::string> Alertes;
};

// The constructor builds the same small base for each test, so the line tests and the file tests
// start from identical data. Records are created before those that refer to them, because each
// creation returns the number the next ones store: the period and the calendar before their
// relation, the classes before the part and the group, and everything else before the courses.
class ExportCharlemagne : public ::testing::Test {
 protected:
  ExportCharlemagne() {
    // Places of 30 minutes from 8:00.
    TypeParametresGrilleNouvelleBase valeurs;
    TParametresGrille::InitialiserParametresGrilleNouvelleBase(valeurs);
    valeurs.JoursOuvres = test::GrilleLundiVendredi.Ouvres;
    valeurs.PremierJourSemaine = Lundi;
    valeurs.SequencesParJour = 10;
    valeurs.PlacesParSequence = 1;
    // Durations are fractions of a day, so 30.0 / 1440 is 30 minutes. With 10 sequences of one
    // place each, a day holds 10 places and covers 8:00 to 13:00.
    valeurs.DureeSequence = TypeDuree::Create(30.0 / 1440);
    Base.Grille()->InitialiserParametresGrille(valeurs);
    Base->FParametresLibelle->ReinitialiserLibellesHoraires();
    // The start label of place 0 is set from 8.0 / 24, eight o'clock as a fraction of a day. The
    // hours expected for the courses below count from there.
    Base->FParametresLibelle->SetRemplirLibelleHeures(0, TypePositionPlage::H_Debut, false, false, 8.0 / 24);
    TypeDomaine annee, a, b;
    for (int w = 1; w <= 52; ++w) {
      // Odd weeks go to a and even weeks to b, so the two fortnights share no week and together
      // make up annee: week 1 is in a, week 2 in b, week 52 in b.
      annee.Inclure(w);
      (w % 2 == 1 ? a : b).Inclure(w);
    }
    Base->FParametresAnnee->InitialiserFrequences({annee, a, b}, {}, true);
    Periode = Base.Article(*Base->FPeriodeCalendrier, [&](TypePeriodeCalendrier& p) {
      p.Libelle = TypeChaineCourte25("Année");
      p.DomainePeriode = annee;
    });
    Calendrier = Base.Article(*Base->FCalendrier, [](TypeCalendrier&) {});
    Base.Article(*Base->FRelationAlternancePeriodeCalendrierCalendrier,
                 [&](TypeRelationAlternancePeriodeCalendrierCalendrier& r) {
                   r.NumeroPeriodeCalendrier = Periode;
                   r.NumeroCalendrier = Calendrier;
                 });
    Base.Article(*Base->FJourFerie, [](TypeJourFerie& f) {
      f.DateDebut = test::JourEssai(2024, 11, 11);
      // Adding 0.99 of a day keeps the end on 11 November, a little before midnight, so the
      // holiday covers that single day and does not reach the 12th.
      f.DateFin = test::JourEssai(2024, 11, 11) + 0.99;
    });
    Etablissement("0750001A", "Collège Victor");
    const uint32_t monsieur = Base.Article(*Base->FCivilite, [](TypeCivilite& c) {
      c.Nom = "M. essai";
      c.OrigineCreation = TypeOrigineCreationCivilite::OCC_Pre_Monsieur;
    });
    Martin = Base.Article(*Base->FProfesseur, [&](TypeProfesseur& p) {
      p.Nom = TypeChaineCourte30("Martin");
      p.Prenom = TypeChaineCourte16("Jean");
      p.NumeroCivilite = monsieur;
    });
    // Durand is given no civility, unlike Martin, so the fixture file covers a teacher with one
    // and a teacher without. The accented first name also exercises the conversion to
    // Windows-1252.
    Durand = Base.Article(*Base->FProfesseur, [&](TypeProfesseur& p) {
      p.Nom = TypeChaineCourte30("Durand");
      p.Prenom = TypeChaineCourte16("Élise");
    });
    Classe3A = Base.Article(*Base->FClasse, [](TypeClasse& c) { c.Nom = TypeChaineCourte16("3A"); });
    Classe3B = Base.Article(*Base->FClasse, [](TypeClasse& c) { c.Nom = TypeChaineCourte16("3B"); });
    Partie = Base.Article(*Base->FPartieDeClasse, [&](TypePartieDeClasse& p) {
      p.Nom = TypeChaineCourte16("3A1");
      p.NumeroClasse = Classe3A;
    });
    Groupe = Base.Article(*Base->FGroupe, [](TypeGroupe& g) { g.Nom = TypeChaineCourte16("LV2"); });
    // The group is made of both classes, so the course given to it below concerns 3A and 3B
    // although neither class is attached to that course directly.
    Base.Composante(Groupe, G::Classe, Classe3A);
    Base.Composante(Groupe, G::Classe, Classe3B);
    Maths = Base.Article(*Base->FMatiere, [](TypeMatiere& m) {
      m.Code = "MATHS";
      m.Libelle = "Mathématiques";
    });
    Anglais = Base.Article(*Base->FMatiere, [](TypeMatiere& m) {
      m.Code = "ANG";
      m.Libelle = "Anglais";
    });
    Salle = Base.Article(*Base->FSalle, [](TypeSalle& s) {
      s.Nom = "B12";
      s.NombreDOccurences = 1;
    });
    Quinzaine2 = Base.Article(*Base->FAlternance, [](TypeAlternance& x) {
      x.Code = TypeChaineCourte3("Q2");
      x.Numerateur = 18;
    });
    // Monday from 10:30 for 90 minutes.
    const uint32_t c1 = Cours(5, 3, Maths, 0);
    Base.Relation(c1, G::Professeur, Martin);
    Base.Relation(c1, G::Classe, Classe3A);
    Base.Relation(c1, G::Salle, Salle);
    // Tuesday 8:00, an hour, the group in week B.
    const uint32_t c2 = Cours(10, 2, Anglais, Quinzaine2);
    Base.Relation(c2, G::Professeur, Durand);
    Base.Relation(c2, G::Groupe, Groupe);
    // Wednesday 9:00, the part.
    const uint32_t c3 = Cours(22, 1, Maths, 0);
    Base.Relation(c3, G::Professeur, Martin);
    Base.Relation(c3, G::PartieDivision, Partie);
    // Not placed: not exported.
    const uint32_t c4 = Cours(0, 1, Anglais, 0, TypeEtatCours::APoser);
    Base.Relation(c4, G::Professeur, Durand);
    Base.Relation(c4, G::Classe, Classe3B);
  }
  // The main establishment, made when the base has none.
  void Etablissement(const std::string& ARNE, const std::string& ANom) {
    TXiEtablissementBase& bases = *Base->FEtablissementBase;
    if (bases.NumeroPrincipal() == 0) {
      const uint32_t e = Base.Article(*Base->FEtablissement, [](TypeEtablissement&) {});
      Base.Article(bases, [&](TypeEtablissementBase& b) {
        b.Rang = TypeRangEtablissement::Et_Principal;
        b.NumeroEtablissement = e;
      });
    }
    const uint32_t numero = bases.Get(bases.NumeroPrincipal()).NumeroEtablissement;
    // The record is copied, changed and handed back through ModifierArticle; changing the copy
    // alone would leave the base as it was.
    TypeEtablissement e = Base->FEtablissement->Get(numero);
    e.NumeroRNE = ARNE;
    e.Nom = ANom;
    Base->FEtablissement->ModifierArticle(numero, e);
  }
  // Reads the member Calendrier, so the calendar must have been created before the first call. The
  // potential and the actual domain are both full, which leaves the alternance argument as the
  // only difference between courses as to weeks; 0 means none.
  uint32_t Cours(uint32_t APlace, uint32_t ADuree, uint32_t AMatiere, uint32_t AAlternance,
                 TypeEtatCours AEtat = TypeEtatCours::Pose) {
    return Base.Article(*Base->FCours, [&](TypeCours& c) {
      c.StatutCours = TypeStatutCours::EnseignementNormal;
      c.Etat = AEtat;
      c.Place = APlace;
      c.Duree = ADuree;
      c.NumeroMatiere = AMatiere;
      c.NumeroAlternance = AAlternance;
      c.NumeroCalendrier = Calendrier;
      c.DomainePotentiel = TypeDomaine::DomainePlein();
      c.DomaineCours = TypeDomaine::DomainePlein();
    });
  }
  std::string Fixture(const std::string& ANom) const {
    return test::LireFichier(std::string(NV_RACINE_SOURCES) + "/tests/exchange/transfert/donnees/" + ANom);
  }

  test::TBaseZyvCourante Base;
  test::DossierTemporaire Dossier;
  uint32_t Martin = 0, Durand = 0, Classe3A = 0, Classe3B = 0, Partie = 0, Groupe = 0, Maths = 0, Anglais = 0;
  uint32_t Salle = 0, Quinzaine2 = 0, Periode = 0, Calendrier = 0;
};

TEST_F(ExportCharlemagne, FichierComplet) {
  TVueEssai vue;
  const std::string nom = Dossier / "charlemagne.txt";
  ASSERT_TRUE(ExporterCharlemagne(nom, Periode, vue));
  EXPECT_TRUE(vue.Alertes.empty());
  // The comparison covers the whole content, so any change to the layout, the line ends, the
  // encoding or the base built above needs a matching change in the fixture file.
  EXPECT_EQ(test::LireFichier(nom), Fixture("charlemagne.txt"));
}

// Without the RNE of the main establishment, the weeks and the holidays are left out.
TEST_F(ExportCharlemagne, SansRNE) {
  Etablissement("", "Collège Victor");
  const std::vector<std::string> lignes = LignesExportCharlemagne(Periode);
  for (const std::string& l : lignes) {
    EXPECT_NE(l, "SEMAINE");
    // rfind with position 0 finds the word only at the very start of the line, so this rejects a
    // line such as "CONGES" followed by other text, while the test above it rejects an exact match
    // only.
    EXPECT_NE(l.rfind("CONGES", 0), 0u) << l;
  }
  // Shows that the export did produce its other sections; without it an empty list of lines would
  // satisfy the loop.
  EXPECT_NE(std::find(lignes.begin(), lignes.end(), "ETABLISSEMENT"), lignes.end());
}

// A file that cannot be created, or a line that cannot be written: one alert, false.
TEST_F(ExportCharlemagne, FichierImpossible) {
  TVueEssai vue;
  // The folder "absent" is never created, so the opening itself fails, before any line is written.
  // Comparing with a one-element vector also checks that the alert is not repeated.
  EXPECT_FALSE(ExporterCharlemagne(Dossier / "absent/charlemagne.txt", Periode, vue));
  EXPECT_EQ(vue.Alertes, std::vector<std::string>{MsgNomFichierIncorrect});
  // A device that takes no byte: the first line fails, one alert, false.
  TVueEssai plein;
  // On Linux /dev/full opens normally and fails each write with "no space left", which reaches the
  // write error instead of the creation error. A second view keeps its alerts apart from those of
  // the first case.
  EXPECT_FALSE(ExporterCharlemagne("/dev/full", Periode, plein));
  EXPECT_EQ(plein.Alertes, std::vector<std::string>{MsgEcritureFichierImpossible});
}

}  // namespace NV_FICHIER
}  // namespace nv
