// The change of school year on a product base with its local services: the courses, their relations,
// the unavailabilities, the fortnights and the holiday weeks after a year of 36 weeks becomes one of 40 or
// of 34, periods kept or not, two calendars with their reference weeks (a table of dumps); the steps in
// their order; a failing routine named at the end without stopping the change; an exception at step 8 still unlocking
// and compacting, closing the wait window and leaving the exclusive mode; a refused exclusive mode answering Cancel
// with its reason; the dates refused before anything changes; the defaults and the window's coupling of the dates.
#include "schoolyear/changement_annee_scolaire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/application_commune.h"
#include "app/support/affichages_listes_espion.h"
#include "core/objet_interfacable.h"
#include "engine/domain/jours_feries.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/shared/support/services_non_attendus_partages.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/service_zyv_vocabulaire.h"
#include "model/timetable/support/services_non_attendus_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "net/services/proxies_services_locaux.h"
#include "schoolyear/semaines_feriees.h"

namespace nv::test {
namespace NV_FICHIER {

// Both bounds belong to the range: S(10, 20) is the domain that Etat prints as [10..20].
TypeDomaine S(int a, int b) { return SemainesEssai(a, b); }
// Takes weeks one by one where S takes a range, so a course can sit on a single week such as {2}.
TypeDomaine Semaines(std::initializer_list<int> ASemaines) {
  TypeDomaine d;
  for (int w : ASemaines) d.Inclure(w);
  return d;
}

// The operator's side, recording.
class TSuiviEssai : public ISuiviChangementAnnee {
 public:
  // These calls go into Appels in the order they arrive, while step numbers go into Etapes, so a
  // test can check the last message without steps in between. PeriodesRecalculees is not
  // overridden here and leaves no entry.
  void DebutAttente() override { Appels.push_back("DebutAttente"); }
  void FinAttente() override { Appels.push_back("FinAttente"); }
  void Signaler(const std::string& AMessage) override { Appels.push_back("Signaler " + AMessage); }
  void NotifierChangementAnneeScolaire() override { Appels.push_back("Notifier"); }
  void Etape(int ANumero) override {
    // The number is noted before the throw, so a step that raises still appears in Etapes.
    Etapes.push_back(ANumero);
    if (ANumero == LeverA) throw Exception("refus à l'étape");
  }
  std::vector<std::string> Appels;
  std::vector<int> Etapes;
  // Steps are numbered from 1, so the default 0 matches none of them and nothing is thrown.
  int LeverA = 0;
};

// The application's exclusive mode, recorded and granted or not.
struct TApplicationEssai : TApplicationCommuneNorvane {
  using TApplicationCommuneNorvane::ChangeModeExclusif;
  using TApplicationCommuneNorvane::TApplicationCommuneNorvane;
  // The request is noted before it is answered, so a refused one leaves its entry too. Only taking
  // the mode can be refused: with Accorder false, AOn true gives false, while AOn false still
  // gives true.
  bool ChangeModeExclusif(bool AOn, TypeActionExclusive, bool, const std::string& ACommande, bool) override {
    Appels.push_back(std::string(AOn ? "Prendre " : "Quitter ") + ACommande);
    return !AOn || Accorder;
  }
  std::vector<std::string> Appels;
  bool Accorder = true;
};

// A year of 36 weeks from Monday 2 September 2024 with its fortnights, the whole-year period on the empty
// alternation, a teacher, and the base's local services.
class ChangementAnneeScolaire : public ::testing::Test {
 protected:
  // Liste is built from B, which works because B is declared before it: members are constructed in
  // declaration order and destroyed in reverse.
  ChangementAnneeScolaire() : Liste(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr)) {
    // The base gets a plain pointer; Liste keeps the ownership, which is why the destructor has to
    // take the pointer back.
    TSetupBaseXi::SetListeProxies(B.operator->(), Liste.get());
    using OA = TypeOrigineCreationAlternance;
    const uint32_t vide = B.Article(*B->FAlternance, [](TypeAlternance& a) {
      a.OrigineCreation = OA::OCA_Vide;
      a.Code = "V";
    });
    // The article just created is registered by its number as the standard empty alternation. The
    // same number is later kept in Vide and given to every course and relation the helpers create.
    B->FAlternance->_AffecterAlternanceStd(OA::OCA_Vide, vide);
    // The whole-year period covers the full domain rather than weeks 1 to 36, so it needs no
    // change when the year gets longer or shorter.
    AnneeComplete = B.Article(*B->FPeriodeCalendrier, [](TypePeriodeCalendrier& p) {
      p.OrigineCreation = TypeOrigineCreationPeriodeCalendrier::OCPC_Pre_AnneeComplete;
      p.Libelle = "Année complète";
      p.DomainePeriode = TypeDomaine::DomainePlein();
    });
    B->FPeriodeCalendrier->_Affecter_NumeroAnneeComplete(AnneeComplete);
    // No calendar number is set on this link, unlike the one a later test adds for a given
    // calendar.
    B.Article(*B->FRelationAlternancePeriodeCalendrierCalendrier,
              [&](TypeRelationAlternancePeriodeCalendrierCalendrier& l) {
                l.NumeroAlternance = vide;
                l.NumeroPeriodeCalendrier = AnneeComplete;
              });
    TParametresAnnee* annee = B->FParametresAnnee;
    // A fixed clock and a holidays file at a path that does not exist keep the results independent
    // of the day and the machine the tests run on.
    annee->SetHorloge(&MaintenantEssai);
    annee->SetFichierVacances("/nonexistent/vacances.xml");
    Premiere = JourEssai(2024, 9, 2);
    // The last day is the Friday of the last week: 7 * 36 - 3 = 249 days after Monday 2 September
    // 2024 is Friday 9 May 2025.
    Derniere = Premiere + 7.0 * 36 - 3;
    annee->SetPremiereEtDerniereDate(Premiere, Derniere, true);
    annee->SetNombreSemaines(36);
    // The order matters: the holiday weeks are worked out from the dates set just above, and the
    // fortnights below are then derived from those holiday weeks.
    MettreAJourSemainesCompletesFeriees(*B.operator->());
    const TypeDomaine feriees = annee->SemainesCompletesFeriees();
    const TypeDomainesFrequences f = DomainesFrequencesDeAlternance(CalculerAlternance(feriees), feriees);
    // The indexes 0, 1 and 2 are the domains that Etat prints as H, QZ1 and QZ2: every working
    // week, the odd ones and the even ones.
    for (size_t i = 0; i < 3; ++i) annee->SetDomainesFrequences(static_cast<TypeFrequencePlace>(i), f[i]);
    Prof = B.Article(*B->FProfesseur, [](TypeProfesseur& p) { p.Nom = "P"; });
    Vide = vide;
    Matiere = B.Article(*B->FMatiere, [](TypeMatiere& m) { m.Code = "MA"; });
    Ponderation = B.Article(*B->FPonderation, [](TypePonderation& x) {
      x.Numerateur = 1;
      x.Denominateur = 1;
    });
    Modalite = B.Article(*B->FModalite, [](TypeModalite&) {});
  }
  // Runs before the members are destroyed, so the base no longer points at Liste when Liste goes,
  // which happens before B itself is destroyed.
  ~ChangementAnneeScolaire() override { TSetupBaseXi::SetListeProxies(B.operator->(), nullptr); }

  uint32_t Calendrier(uint32_t ARang) {
    return B.Article(*B->FCalendrier, [&](TypeCalendrier& c) {
      c.Libelle = "C" + std::to_string(ARang);
      c.ModeleCalendrier = TypeModeleCalendrier::Personnalise;
      c.Rang = ARang;
    });
  }
  // A normal simple course, unplaced, with the teacher on the relation's weeks (none: no relation).
  uint32_t Cours(const std::string& ALibelle, const TypeDomaine& APotentiel, const TypeDomaine& ARelation,
                 uint32_t ACalendrier = 0) {
    // The potential weeks and the course's own weeks start out equal; Placer narrows the latter
    // when it puts the course on a fortnight.
    const uint32_t c = B.Article(*B->FCours, [&](TypeCours& x) {
      x.StatutCours = TypeStatutCours::EnseignementNormal;
      x.Parente = TypeParenteCours::CoursSimple;
      x.Etat = TypeEtatCours::APoser;
      x.DomainePotentiel = APotentiel;
      x.DomaineCours = APotentiel;
      x.Duree = 1;
      x.NumeroCalendrier = ACalendrier;
      x.NumeroMatiere = Matiere;
      x.NumeroPonderation = Ponderation;
      x.NumeroAlternance = Vide;
      x.NumeroModalite = Modalite;
    });
    // The label lives only in this map, keyed by article number; it is not written on the course,
    // and Etat looks it up there to name its lines.
    Libelles[c] = ALibelle;
    // An empty domain creates no relation at all, so the course's line in Etat has no "rel=" part.
    if (!ARelation.EstVide())
      B.Article(*B->FRelationCoursRessource, [&](TypeRelationCoursRessource& r) {
        r.NumeroCours = c;
        r.GenreRessource = TypeGenreRessource::Professeur;
        r.NumeroRessource = Prof;
        r.DomaineRelation = ARelation;
        r.NumeroMatiere = Matiere;
        r.NumeroAlternance = Vide;
      });
    return c;
  }
  // A hard unavailability of the teacher over places 3 to 4; only its weeks are compared
  // afterwards.
  void Indisponibilite(const TypeDomaine& ASemaines) {
    B.Article(*B->FDisponibilite, [&](TypeDisponibilite& d) {
      d.GenreArticle = TypeGenreArticleDispo::GA_Professeur;
      d.NumeroArticle = Prof;
      d.GenreDisponibilite = TypeGenreDisponibilite::GD_IndisponibiliteDure;
      d.PlaceDebut = 3;
      d.PlaceFin = 4;
      d.DomaineDisponibilite = ASemaines;
    });
  }
  // "label pot=weeks rel=weeks" for every course left, sorted; then the teacher's unavailabilities, the
  // fortnights and the holiday weeks.
  std::vector<std::string> Etat() {
    std::vector<std::string> lignes;
    for (uint32_t c : B->FCours->NumerosArticles()) {
      const TypeCours& x = B->FCours->Get(c);
      std::string l = Libelles[c] + " pot=" + x.DomainePotentiel.ToString();
      // Only courses that went through Placer get this part: "pose=" with their weeks while they
      // are still placed, or "depose" once the change has taken them off the grid.
      if (Places.count(c)) l += EstPlace(x.Etat) ? " pose=" + x.DomaineCours.ToString() : " depose";
      for (uint32_t r : B->FRelationCoursRessource->NumerosArticlesDeCoursNumero(c))
        l += " rel=" + B->FRelationCoursRessource->Get(r).DomaineRelation.ToString();
      lignes.push_back(l);
    }
    // Sorted by label so that the result does not hang on article numbers. The sort comes before
    // the other lines are added, so the courses stay first and the unavailabilities, fortnights
    // and holiday weeks follow in a fixed order.
    std::sort(lignes.begin(), lignes.end());
    for (uint32_t d : B->FDisponibilite->NumerosArticlesDuGenre(TypeGenreArticleDispo::GA_Professeur))
      lignes.push_back("indispo " + B->FDisponibilite->Get(d).DomaineDisponibilite.ToString());
    const TypeDomainesFrequences& f = B->FParametresAnnee->DomainesFrequences();
    lignes.push_back("H " + f[0].ToString());
    lignes.push_back("QZ1 " + f[1].ToString());
    lignes.push_back("QZ2 " + f[2].ToString());
    lignes.push_back("feriees " + B->FParametresAnnee->SemainesCompletesFeriees().ToString());
    return lignes;
  }
  // The change to a year of ASemaines weeks from the same Monday.
  void Changer(TypeChangementAnneeScolaire& AParametres, int ASemaines, ISuiviChangementAnnee* ASuivi = nullptr) {
    AParametres.DateDebut = Premiere;
    AParametres.DateFin = Premiere + 7.0 * ASemaines - 3;
    // ChangerAnneeScolaire is called directly here, without Valider, so the helper puts the new
    // dates on the base itself and hands over the old ones, Premiere and Derniere, as arguments.
    // For 40 weeks the new end is 277 days after the start, the Friday of week 40.
    B->FParametresAnnee->SetPremiereEtDerniereDate(AParametres.DateDebut, AParametres.DateFin, true);
    TChangementAnneeScolaire changement(*B.operator->(), ASuivi);
    changement.ChangerAnneeScolaire(AParametres, Premiere, Derniere);
    // The failures are copied because the object that holds them ends with this method.
    Echecs = changement.RoutinesEnEchec();
  }

  // Must stay declared before Liste, whose construction uses it.
  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  uint32_t AnneeComplete = 0, Prof = 0, Vide = 0, Matiere = 0, Ponderation = 0, Modalite = 0;
  TDateTime Premiere = 0, Derniere = 0;
  // A course placed at place 3 of the first fortnight on the odd weeks of its potential ones (with
  // AHorsQuinzaine, on all of them).
  void Placer(uint32_t ACours, bool AHorsQuinzaine = false) {
    // Works on a copy and writes it back through ModifierArticle.
    TypeCours c = B->FCours->Get(ACours);
    c.Etat = TypeEtatCours::Pose;
    c.Place = 3;
    c.Periode = TypeGenrePeriode::SemaineA;
    // The product keeps the weeks common to both domains: potential weeks 1 to 36 with the first
    // fortnight give 1, 3, ... 35. With AHorsQuinzaine the course keeps weeks its fortnight does
    // not have, such as week 2 alone.
    c.DomaineCours =
        AHorsQuinzaine ? c.DomainePotentiel : c.DomainePotentiel * B->FParametresAnnee->DomainesFrequences()[1];
    B->FCours->ModifierArticle(ACours, c);
    // Marks the course so that Etat reports whether it is still placed.
    Places.insert(ACours);
  }
  std::map<uint32_t, std::string> Libelles;
  std::set<uint32_t> Places;
  std::vector<std::string> Echecs;
};

// The odd weeks up to ADerniere, in the text form Etat produces, so that expected lines can be
// built from the year's length.
std::string Impairs(int ADerniere) {
  TypeDomaine d;
  for (int w = 1; w <= ADerniere; w += 2) d.Inclure(w);
  return d.ToString();
}
std::string Pairs(int ADerniere) {
  TypeDomaine d;
  for (int w = 2; w <= ADerniere; w += 2) d.Inclure(w);
  return d.ToString();
}

// Weeks that reach the old year's last week follow its end: [30..36] becomes [30..40] or [30..34].
// Those that cover the whole old year become the full domain, and [10..20], which ends earlier,
// stays as it was. In the shorter year the course on weeks 35 and 36 has no week left and
// disappears.
TEST_F(ChangementAnneeScolaire, PeriodsKeptForALongerAndAShorterYear) {
  struct TCas {
    const char* Quoi;
    int Semaines;
    std::vector<std::string> Attendu;
  };
  const std::string plein = TypeDomaine::DomainePlein().ToString();
  const TCas cas[] = {
      {"36 to 40 weeks",
       40,
       {"debut pot=" + plein + " rel=" + plein, "fin pot=[30..40] rel=[30..40]", "hors pot=[38..39]",
        "milieu pot=[10..20] rel=[10..12]", "place hors quinzaine pot=[2] depose",
        "place pot=" + plein + " pose=" + Impairs(40), "indispo [1..40]", "H [1..40]", "QZ1 " + Impairs(40),
        "QZ2 " + Pairs(40), "feriees [41..52]"}},
      {"36 to 34 weeks",
       34,
       {"debut pot=" + plein + " rel=" + plein, "fin pot=[30..34] rel=[30..34]", "milieu pot=[10..20] rel=[10..12]",
        "indispo [1..34]", "H [1..34]", "QZ1 " + Impairs(34), "QZ2 " + Pairs(34), "feriees [35..52]"}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    // Both cases share one base, so the previous case's courses, relations and unavailabilities
    // are removed first. The dates, the holiday weeks and the fortnights are then put back to the
    // 36-week year, in that order since each is derived from the one before.
    for (uint32_t n : B->FCours->NumerosArticles()) B->FCours->DetruireArticle(n);
    for (uint32_t n : B->FRelationCoursRessource->NumerosArticles()) B->FRelationCoursRessource->DetruireArticle(n);
    for (uint32_t n : B->FDisponibilite->NumerosArticles()) B->FDisponibilite->DetruireArticle(n);
    B->FParametresAnnee->SetPremiereEtDerniereDate(Premiere, Derniere, true);
    MettreAJourSemainesCompletesFeriees(*B.operator->());
    {
      const TypeDomaine feriees = B->FParametresAnnee->SemainesCompletesFeriees();
      const TypeDomainesFrequences fr = DomainesFrequencesDeAlternance(CalculerAlternance(feriees), feriees);
      for (size_t i = 0; i < 3; ++i)
        B->FParametresAnnee->SetDomainesFrequences(static_cast<TypeFrequencePlace>(i), fr[i]);
    }
    Cours("fin", S(30, 36), S(30, 36));
    Cours("debut", S(1, 36), S(1, 36));
    Cours("milieu", S(10, 20), S(10, 12));
    if (c.Semaines == 40) {
      // Weeks 38 and 39 lie beyond the old year but inside the new one; the course is expected to
      // keep them unchanged.
      Cours("hors", Semaines({38, 39}), TypeDomaine());
      Placer(Cours("place", S(1, 36), TypeDomaine()));
      // Placed on the first fortnight, which has the odd weeks, while its only week is 2: the
      // change takes it off the grid but keeps its potential week. The course placed just above
      // stays and gains the odd weeks up to 39.
      Placer(Cours("place hors quinzaine", Semaines({2}), TypeDomaine()), true);
    }
    // Has no expected line: its absence from Etat is what shows that it was deleted.
    if (c.Semaines == 34) Cours("supprime", S(35, 36), S(35, 36));
    Indisponibilite(S(1, 36));
    TypeChangementAnneeScolaire p;
    Changer(p, c.Semaines);
    EXPECT_EQ(Etat(), c.Attendu);
    EXPECT_EQ(Echecs, std::vector<std::string>{});
  }
}

// Without the periods, a course is kept when its weeks meet its calendar's reference weeks, and
// then takes the full domain. Weeks 30 to 36 miss calendar 1's 1 to 18, so that course goes; 20 to
// 22 meet calendar 2's 19 to 36, so that one stays. A relation on week 30 alone also ends up with
// the course's full weeks.
TEST_F(ChangementAnneeScolaire, TwoCalendarsWithReferenceWeeksWhenPeriodsAreNotKept) {
  const uint32_t c1 = Calendrier(1), c2 = Calendrier(2);
  Cours("c1 hors reference", S(30, 36), S(30, 36), c1);
  Cours("c1 dans reference", S(1, 36), S(1, 36), c1);
  Cours("c2 dans reference", S(20, 22), S(20, 22), c2);
  Cours("c2 relation hors reference", S(20, 30), S(30, 30), c2);
  TypeChangementAnneeScolaire p;
  p.ConserverLesPeriodes = false;
  p.NombreDeCalendriersActifs = 2;
  p.DomaineReferenceCalendrier1 = S(1, 18);
  p.DomaineReferenceCalendrier2 = S(19, 36);
  Changer(p, 40);
  const std::string plein = TypeDomaine::DomainePlein().ToString();
  const std::vector<std::string> etat = Etat();
  // Course lines come first and sorted, so three lines are enough: had "c1 hors reference"
  // survived, it would sort second and break the comparison.
  const std::vector<std::string> cours(etat.begin(), etat.begin() + 3);
  EXPECT_EQ(cours, (std::vector<std::string>{"c1 dans reference pot=" + plein + " rel=" + plein,
                                             "c2 dans reference pot=" + plein + " rel=" + plein,
                                             "c2 relation hors reference pot=" + plein + " rel=" + plein}))
      << "a relation meeting either calendar's reference weeks takes the course's weeks";
}

// Comparing the whole list catches a step that is skipped, repeated or out of place, not just a
// wrong last one.
TEST_F(ChangementAnneeScolaire, TheStepsInTheirOrder) {
  Cours("fin", S(30, 36), S(30, 36));
  TSuiviEssai suivi;
  TypeChangementAnneeScolaire p;
  Changer(p, 40, &suivi);
  std::vector<int> attendu;
  for (int e = 1; e <= 22; ++e) attendu.push_back(e);
  EXPECT_EQ(suivi.Etapes, attendu);
}

TEST_F(ChangementAnneeScolaire, AFailingRoutineDoesNotStopTheChangeAndIsNamedAtTheEnd) {
  Cours("fin", S(30, 36), S(30, 36));
  IPtr<IProxyServiceInvocable> feries = Liste->GetProxy(IServiceJourFerie::IID);
  // With no proxy for the holidays' service, the routine that deletes the public holidays fails.
  Liste->SetProxy(IServiceJourFerie::IID, nullptr);
  TSuiviEssai suivi;
  TypeChangementAnneeScolaire p;
  Changer(p, 40, &suivi);
  // Put back before the checks, because an ASSERT that fails leaves the test at once.
  Liste->SetProxy(IServiceJourFerie::IID, feries);
  EXPECT_EQ(Echecs, std::vector<std::string>{"SupprimerTousLesJoursFeries"});
  EXPECT_EQ(suivi.Etapes.back(), 22) << "the change went on";
  // The course was still extended to week 40, so the routines that do not depend on the missing
  // service did their work.
  EXPECT_EQ(Etat().front(), "fin pot=[30..40] rel=[30..40]");
  ASSERT_FALSE(suivi.Appels.empty());
  // The report is the last call received, after the last step, and names the routine that failed.
  EXPECT_EQ(suivi.Appels.back(),
            "Signaler Le changement d'année scolaire s'est poursuivi malgré l'échec de : SupprimerTousLesJoursFeries");
}

// The course service seen through a double that notes the compaction's lock, release and run.
class TCompactageEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceCours> {
  NV_CLASSE(TCompactageEssai, TObjetInterfacable)
 public:
  TCompactageEssai() : TObjetInterfacable(false) {}
  // Writes through Trace rather than straight into Appels, so that one pointer decides whether the
  // calls stand alone or mix with those of other doubles.
  void VerrouillerTousCompactages() override { Trace->push_back("Verrouiller"); }
  void DeverrouillerTousCompactages() override { Trace->push_back("Deverrouiller"); }
  void ToutCompacter() override { Trace->push_back("ToutCompacter"); }
  std::vector<std::string> Appels;
  // Where the calls are noted; another trace puts them among other calls.
  std::vector<std::string>* Trace = &Appels;

 protected:
  // Answers for the course service first and leaves any other interface to the base class.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceCours>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Goes through Valider, which adds the exclusive mode, the wait window and the list displays
// around the steps that Changer runs alone.
TEST_F(ChangementAnneeScolaire, AnExceptionAtStep8StillUnlocksClosesAndLeavesTheExclusiveMode) {
  TCompactageEssai compactage;
  IPtr<IProxyServiceInvocable> ancien = Liste->GetProxy(IServiceCours::IID);
  // The double is a local variable while Liste belongs to the fixture and outlives it, so the
  // former proxy has to be back in place before the test ends.
  Liste->SetProxy(IServiceCours::IID, NouveauProxy(IServiceCours::IID, static_cast<IServiceCours*>(&compactage)));
  // Takes out the registered application, if there is one, so that the recording one can stand in
  // for it; it is registered again at the end.
  TApplicationNorvane* precedente = TInstanceApplicationNorvane::Oublier();
  UniqueObjet<TApplicationEssai> application(Creer<TApplicationEssai>(std::vector<std::string>{"/chemin/essai"}));
  TInstanceApplicationNorvane::Enregistrer(application.get());
  TraceAffichages affichees;
  TAffichagesEspion affichages(affichees, {7}, AucunGenreListeAffichage);
  TAffichagesEnregistres enregistres(&affichages);
  TSuiviEssai suivi;
  suivi.LeverA = 8;
  TypeChangementAnneeScolaire p;
  p.DateDebut = Premiere;
  p.DateFin = Premiere + 7.0 * 40 - 3;
  TChangementAnneeScolaire changement(*B.operator->(), &suivi);
  EXPECT_THROW(changement.Valider(p), Exception);
  std::vector<std::string> listes;
  for (const std::string& l : affichees)
    if (l.rfind("liste ", 0) == 0) listes.push_back(l);
  EXPECT_EQ(listes, (std::vector<std::string>{"liste 7 en attente", "liste 7 liberee", "liste 7 actualisee"}))
      << "the list released and refreshed after the exception";
  // The compactions are locked before step 8, so the exception arrives with the lock held;
  // releasing it and compacting must still happen, once each and in that order.
  EXPECT_EQ(compactage.Appels, (std::vector<std::string>{"Verrouiller", "Deverrouiller", "ToutCompacter"}));
  EXPECT_EQ(suivi.Etapes.back(), 22) << "the last step runs after the exception";
  EXPECT_EQ(suivi.Appels.back(), "FinAttente");
  // One taking and one leaving, both with the same reason: the mode is given back although Valider
  // ends by throwing.
  EXPECT_EQ(application->Appels,
            (std::vector<std::string>{std::string("Prendre ") + MsgRaisonChangementAnneeScolaire,
                                      std::string("Quitter ") + MsgRaisonChangementAnneeScolaire}));

  // A refused exclusive mode: Cancel, the reason told, nothing changed.
  application->Appels.clear();
  application->Accorder = false;
  suivi.Appels.clear();
  // Read again at this point rather than compared with Derniere, because the interrupted change
  // above may already have moved the year's dates.
  const TDateTime derniere = B->FParametresAnnee->DerniereDate();
  EXPECT_EQ(changement.Valider(p), ResultatChangementAnneeAnnule);
  // The refusal's reason is the only call received: no wait window is opened, so none has to be
  // closed.
  EXPECT_EQ(suivi.Appels, (std::vector<std::string>{std::string("Signaler ") + MsgModeExclusifRefuseChangementAnnee}));
  EXPECT_EQ(B->FParametresAnnee->DerniereDate(), derniere);

  // The recording application is unregistered before its owner destroys it at the end of the test.
  TInstanceApplicationNorvane::Oublier();
  if (precedente) TInstanceApplicationNorvane::Enregistrer(precedente);
  Liste->SetProxy(IServiceCours::IID, ancien);
}

// The public holidays' service seen through a double that notes their deletion.
class TFeriesEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceJourFerie> {
  NV_CLASSE(TFeriesEssai, TObjetInterfacable)
 public:
  // Keeps a reference to the caller's trace, which must therefore outlive the double.
  explicit TFeriesEssai(std::vector<std::string>& ATrace) : TObjetInterfacable(false), Trace(ATrace) {}
  IPtr<IResultat> SupprimerTous(TypeOptionOperationTableau) override {
    Trace.push_back("SupprimerTous");
    // An empty pointer: the double gives no result object back.
    return {};
  }
  std::vector<std::string>& Trace;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceJourFerie>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// The operator's side, the list displays and the services noted in one trace.
class TSuiviTrace : public ISuiviChangementAnnee {
 public:
  // Signaler and NotifierChangementAnneeScolaire are not overridden, so a message or a
  // notification would not show up in the trace.
  explicit TSuiviTrace(std::vector<std::string>& ATrace) : Trace(ATrace) {}
  void DebutAttente() override { Trace.push_back("attente"); }
  void FinAttente() override { Trace.push_back("fin attente"); }
  void Etape(int ANumero) override { Trace.push_back("etape " + std::to_string(ANumero)); }
  void PeriodesRecalculees() override { Trace.push_back("periodes"); }
  std::vector<std::string>& Trace;
};

TEST_F(ChangementAnneeScolaire, TheServicesAndTheDisplaysAreCalledInStepOrder) {
  TraceAffichages trace;
  // The spy knows lists 2 and 7, with 2 as the current kind; it writes to the same trace as the
  // services and the operator's side, which is what makes their relative order checkable.
  TAffichagesEspion affichages(trace, {2, 7}, 2);
  TAffichagesEnregistres enregistres(&affichages);
  TCompactageEssai compactage;
  // Redirects the compaction calls, which would otherwise stay in the double's own Appels.
  compactage.Trace = &trace;
  TFeriesEssai feries(trace);
  IPtr<IProxyServiceInvocable> ancienCours = Liste->GetProxy(IServiceCours::IID);
  IPtr<IProxyServiceInvocable> ancienFeries = Liste->GetProxy(IServiceJourFerie::IID);
  Liste->SetProxy(IServiceCours::IID, NouveauProxy(IServiceCours::IID, static_cast<IServiceCours*>(&compactage)));
  Liste->SetProxy(IServiceJourFerie::IID,
                  NouveauProxy(IServiceJourFerie::IID, static_cast<IServiceJourFerie*>(&feries)));
  TApplicationNorvane* precedente = TInstanceApplicationNorvane::Oublier();
  UniqueObjet<TApplicationEssai> application(Creer<TApplicationEssai>(std::vector<std::string>{"/chemin/essai"}));
  TInstanceApplicationNorvane::Enregistrer(application.get());
  TSuiviTrace suivi(trace);
  TypeChangementAnneeScolaire p;
  p.DateDebut = Premiere;
  p.DateFin = Premiere + 7.0 * 40 - 3;
  TChangementAnneeScolaire changement(*B.operator->(), &suivi);
  EXPECT_EQ(changement.Valider(p), ResultatChangementAnneeFait);
  // The application and both proxies are put back before the comparison; the trace is already
  // complete by then.
  TInstanceApplicationNorvane::Oublier();
  if (precedente) TInstanceApplicationNorvane::Enregistrer(precedente);
  Liste->SetProxy(IServiceCours::IID, ancienCours);
  Liste->SetProxy(IServiceJourFerie::IID, ancienFeries);

  // The slots' lookups aside: list 7 held around the wait, the current kind's list (2) cleared and
  // refreshed after the students, the services at their steps, the periods announced last.
  std::vector<std::string> vu;
  for (const std::string& l : trace)
    if (l.rfind("table ", 0) != 0) vu.push_back(l);
  // The public holidays are deleted during step 2, after its number is announced and before step
  // 3.
  std::vector<std::string> attendu{"liste 7 en attente", "attente", "etape 1", "etape 2", "SupprimerTous"};
  for (int e = 3; e <= 6; ++e) attendu.push_back("etape " + std::to_string(e));
  // The lock is taken between the announcements of steps 7 and 8 and held through step 22; the
  // release and the compaction come before the wait window closes.
  attendu.insert(attendu.end(), {"vider 2", "liste 2 actualisee", "etape 7", "Verrouiller"});
  for (int e = 8; e <= 22; ++e) attendu.push_back("etape " + std::to_string(e));
  attendu.insert(attendu.end(), {"Deverrouiller", "ToutCompacter", "fin attente", "liste 7 liberee",
                                 "liste 7 actualisee", "periodes"});
  EXPECT_EQ(vu, attendu);
}

// The periods' service seen through a double whose update of the periods runs what the test gives it.
class TPeriodesEssai : public TObjetInterfacable, public virtual TNonAttendu<IServicePeriodeCalendrier> {
  NV_CLASSE(TPeriodesEssai, TObjetInterfacable)
 public:
  explicit TPeriodesEssai(std::function<void()> AMiseAJour)
      : TObjetInterfacable(false), FMiseAJour(std::move(AMiseAJour)) {}
  // Ignores its arguments and runs only the function it was given, so the test alone decides
  // whether the periods change.
  void MettreAJourLesPeriodesCalendrierSurChangementAnneeScolaire(bool, uint32_t, uint32_t, TDateTime, TDateTime,
                                                                  const TDomaineDynArray&) override {
    FMiseAJour();
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServicePeriodeCalendrier>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::function<void()> FMiseAJour;
};

// With the periods kept, a calendar's alternations are recomputed when the update of the periods changed
// its number of periods: the count is the one from before that update.
TEST_F(ChangementAnneeScolaire, TheAlternationsFollowThePeriodCountFromBeforeTheirUpdate) {
  // The course starts on an alternation that its weeks cannot give, so a different number
  // afterwards proves that it was recomputed. The first pass leaves the periods alone and the
  // course must keep that alternation; the second adds a period to the calendar and the course
  // must lose it.
  const uint32_t c1 = Calendrier(1);
  // An alternation no weeks give: a recomputed course leaves it.
  const uint32_t autre = B.Article(*B->FAlternance, [](TypeAlternance& a) { a.Code = "X"; });
  for (const bool periodeAjoutee : {false, true}) {
    const uint32_t cours = Cours(periodeAjoutee ? "apres ajout" : "sans ajout", S(1, 30), S(1, 30), c1);
    TypeCours x = B->FCours->Get(cours);
    x.NumeroAlternance = autre;
    B->FCours->ModifierArticle(cours, x);
    TPeriodesEssai periodes([&] {
      // The first pass returns here, so the calendar has as many periods after the update as
      // before it.
      if (!periodeAjoutee) return;
      const uint32_t p = B.Article(*B->FPeriodeCalendrier, [](TypePeriodeCalendrier& x) {
        x.Libelle = "T1";
        x.DomainePeriode = S(1, 12);
      });
      B.Article(*B->FRelationAlternancePeriodeCalendrierCalendrier,
                [&](TypeRelationAlternancePeriodeCalendrierCalendrier& l) {
                  l.NumeroAlternance = Vide;
                  l.NumeroPeriodeCalendrier = p;
                  // Tying the new period to this calendar is what raises its count; a count taken
                  // only after the update would already include it and show no difference.
                  l.NumeroCalendrier = c1;
                });
    });
    IPtr<IProxyServiceInvocable> ancien = Liste->GetProxy(IServicePeriodeCalendrier::IID);
    Liste->SetProxy(IServicePeriodeCalendrier::IID,
                    NouveauProxy(IServicePeriodeCalendrier::IID, static_cast<IServicePeriodeCalendrier*>(&periodes)));
    TypeChangementAnneeScolaire p;
    // The new year has the same 36 weeks as the old one, so the number of periods is what differs
    // between the two passes.
    Changer(p, 36);
    Liste->SetProxy(IServicePeriodeCalendrier::IID, ancien);
    // Compares two yes-or-no answers: the alternation must have changed exactly when a period was
    // added.
    EXPECT_EQ(B->FCours->Get(cours).NumeroAlternance != autre, periodeAjoutee)
        << (periodeAjoutee ? "a period added by the update: recomputed" : "the same periods: left alone");
  }
}

TEST_F(ChangementAnneeScolaire, DatesRefusedBeforeAnythingChanges) {
  TSuiviEssai suivi;
  TChangementAnneeScolaire changement(*B.operator->(), &suivi);
  TypeChangementAnneeScolaire p;
  const TDateTime derniere = B->FParametresAnnee->DerniereDate();
  p.DateDebut = Premiere;
  p.DateFin = Premiere - 1;
  EXPECT_EQ(changement.Valider(p), ResultatChangementAnneeAnnule);
  // A date of -5 is also before the start, yet the message is the one for an invalid date:
  // validity is checked before the order of the dates.
  p.DateFin = -5;
  EXPECT_EQ(changement.Valider(p), ResultatChangementAnneeAnnule);
  // One message for each refusal and nothing else: the wait window was not opened either time.
  EXPECT_EQ(suivi.Appels, (std::vector<std::string>{std::string("Signaler ") + MsgDateFinAvantDebutChangementAnnee,
                                                    std::string("Signaler ") + MsgDateInvalideChangementAnnee}));
  EXPECT_EQ(B->FParametresAnnee->DerniereDate(), derniere);
}

TEST_F(ChangementAnneeScolaire, TheDefaultsAndTheCouplingOfTheDates) {
  // A Wednesday in June, after the current year's last day on 9 May 2025; the proposed year starts
  // in the September that follows.
  const TDateTime mercredi = JourEssai(2025, 6, 18);
  const TypeChangementAnneeScolaire p = InitialiserParametresChangementAnneeScolaire(B.operator->(), false, mercredi);
  EXPECT_EQ(p.DateDebut, JourEssai(2025, 9, 1)) << "the first Monday from 1 September";
  // Adding 363 days to a Monday gives the Sunday that closes the 52nd week: here 30 August 2026.
  EXPECT_EQ(p.DateFin, JourEssai(2025, 9, 1) + 363);
  EXPECT_TRUE(p.ConserverLesCours && p.ConserverLesConseils && p.DepositionnerLesConseils && p.ConserverLesPeriodes);
  EXPECT_FALSE(p.DepositionnerLesCours || p.EnleverLesSalles);
  // The limit date for deleting sent letters defaults to the last day of the year being left.
  EXPECT_EQ(p.DateLimiteSuppressionLettresEnvoyes, Derniere);

  struct TCas {
    const char* Quoi;
    TDateTime Debut, Fin, DebutAttendu, FinAttendue;
    // Chooses the function under test: true when the end was changed and the start has to follow,
    // false for the opposite.
    bool ParLaFin;
  };
  const TDateTime lundi = JourEssai(2025, 9, 1);
  // Moving the start brings it back to its Monday, lundi + 2 to lundi, and the end changes only if
  // the gap is out of bounds: 100 days stay, 10 become 21, and a negative gap or 364 becomes 363.
  // Moving the end takes it to its Sunday first, 200 to 202, and the start is then measured from
  // there: 202 - 21 = 181, not 200 - 21.
  const TCas cas[] = {
      {"a start inside the year keeps the end", lundi + 2, lundi + 100, lundi, lundi + 100, false},
      {"an end too close moves to 21 days", lundi, lundi + 10, lundi, lundi + 21, false},
      {"an end before the start moves to 363 days", lundi, lundi - 5, lundi, lundi + 363, false},
      {"an end a year away moves to 363 days", lundi, lundi + 364, lundi, lundi + 363, false},
      {"an end moved to its Sunday keeps the start", lundi, lundi + 200, lundi, lundi + 202, true},
      {"a start too close to the end moves to 21 days before", lundi + 195, lundi + 200, lundi + 202 - 21, lundi + 202,
       true},
  };
  for (const TCas& c : cas) {
    // Both functions change the dates in place, so they work on copies of the case's values.
    TDateTime debut = c.Debut, fin = c.Fin;
    if (c.ParLaFin)
      RecalerDateDebut(B.operator->(), debut, fin);
    else
      RecalerDateFin(B.operator->(), debut, fin);
    EXPECT_EQ(debut, c.DebutAttendu) << c.Quoi;
    EXPECT_EQ(fin, c.FinAttendue) << c.Quoi;
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
