// The calendar periods' service over a product base with the shared part of its local proxy lists (the
// links', alternations' and calendars' services the real ones, the courses', classes' and, where a test
// says so, calendars' services recording doubles): its interface against its method table and its row;
// the builders of terms (36, 35 and 39 weeks, weeks off, the third of the worked weeks), of semesters and
// of 40 single weeks with two weeks off; a second build updating the first; a code another alternation
// bears freed with U, then V, or its first letter replaced, and a build refused as a whole when no letter
// frees it; the weekly update keeping a user's label; detaching onto a copy whose label is free; a
// period's current alternation given again changing nothing; the two moves of the school year (the
// shift a spy installed here) and the refusals that come before any change.
#include "services/shared/service_periode_calendrier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/parametres_annee.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/service_drv_relation_calendrier.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "net/services/exceptions_services.h"
#include "services/shared/support/services_partages_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;
using OA = TypeOrigineCreationAlternance;
using OP = TypeOrigineCreationPeriodeCalendrier;
using OR = TypeOrigineCreationRAPCC;
using M = TypeModeleCalendrier;

template <class I>
std::vector<std::string> NomsDesMethodes() {
  std::vector<std::string> noms;
  for (const TMethodeDeclaree& m : InterfaceDeclaree<I>().Methodes) noms.push_back(m.Nom);
  return noms;
}

// Decimal text for the logs and labels. The value is unsigned, so one with its 32 bits set prints
// as 4294967295, which is how the argument passed for every course appears in the last part of the
// deletion test.
std::string N(uint32_t AValeur) { return std::to_string(AValeur); }

// The courses' and classes' services: each call noted, nothing written.
class TCoursClassesEssai : public TObjetInterfacable,
                           public virtual TNonAttendu<IServiceCours>,
                           public virtual TNonAttendu<IServiceClasse> {
  NV_CLASSE(TCoursClassesEssai, TObjetInterfacable)
 public:
  TCoursClassesEssai() : TObjetInterfacable(false) {}
  // Notes the call and answers with a default-constructed refusal. The tests compare the noted
  // text as a whole, so the prefix, the spaces and the order of the arguments are part of what
  // they expect.
  TypeRefus ModifierAlternance(uint32_t ACours, uint32_t AAlternance, TypeDomaine ADomaine) override {
    Appels.push_back("Cours.ModifierAlternance " + N(ACours) + " " + N(AAlternance) + " " + ADomaine.ToString());
    return {};
  }
  TypeRefusMultiple RemplacerCalendrier(uint32_t AInitial, uint32_t ARemplacant) override {
    Appels.push_back("Cours.RemplacerCalendrier " + N(AInitial) + " " + N(ARemplacant));
    return {};
  }
  // Writes each class number with a space before it, in the order received: class 7 moved to
  // calendar 0 with option value 1 gives "Classe.ModifierCalendrierTableau 7 -> 0 option 1". An
  // empty list leaves nothing between the method name and the arrow. The null result carries no
  // refusal.
  IPtr<IResultat> ModifierCalendrierTableau(const TCardinalDynArray& AClasses, uint32_t ACalendrier,
                                            TypeOptionOperationTableau AOption) override {
    std::string liste;
    for (uint32_t c : AClasses) liste += " " + N(c);
    Appels.push_back("Classe.ModifierCalendrierTableau" + liste + " -> " + N(ACalendrier) + " option " +
                     N(static_cast<uint32_t>(AOption)));
    return nullptr;
  }
  // One log serves both interfaces, so the order of a class call relative to a course call can be
  // checked too. The deletion test relies on it, expecting the classes before the courses.
  std::vector<std::string> Appels;

 protected:
  // Tries the two doubled interfaces first and asks the base class only when neither matches the
  // identifier, so that one object can stand behind two proxies.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceCours, IServiceClasse>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// The calendars' service as a spy: every call noted, nothing written.
class TCalendriersEspion : public TObjetInterfacable, public virtual IServiceCalendrier {
  NV_CLASSE(TCalendriersEspion, TObjetInterfacable)
 public:
  // Keeps a reference to the caller's log and not a copy, so the fixture reads the calls without
  // going through the spy. The vector must therefore outlive the spy.
  explicit TCalendriersEspion(std::vector<std::string>& AAppels) : TObjetInterfacable(false), Appels(AAppels) {}
  // The number passed by reference is left untouched, so a caller sees whatever value it had put
  // there.
  void Creer(const std::string&, TypeModeleCalendrier, uint32_t, uint32_t&) override { Appels.push_back("Creer"); }
  void Supprimer(uint32_t ACalendrier) override { Appels.push_back("Calendrier.Supprimer " + N(ACalendrier)); }
  void ModifierLibelle(uint32_t, const std::string&) override { Appels.push_back("ModifierLibelle"); }
  void ModifierRang(uint32_t, uint32_t) override { Appels.push_back("ModifierRang"); }
  // The casts drop the time of day and leave whole day numbers. Only the count of domains is
  // noted, so a test on this text proves how many were passed, not which weeks they hold.
  void ReinitialiserDeModele(TypeModeleCalendrier AModele, TDateTime APremiere, TDateTime ADerniere,
                             const TDomaineDynArray& ADomaines) override {
    Appels.push_back("Calendrier.ReinitialiserDeModele " + N(static_cast<uint32_t>(AModele)) + " " +
                     N(static_cast<uint32_t>(APremiere)) + " " + N(static_cast<uint32_t>(ADerniere)) + " " +
                     N(static_cast<uint32_t>(ADomaines.size())));
  }
  void MettreAJourhebdomadaireSurChangementFrequences() override { Appels.push_back("MettreAJour"); }
  std::vector<std::string>& Appels;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceCalendrier>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// The shift of the school-year tools, as a spy: its making and every domain it shifts noted; the shift
// itself the plain one (new week = old week - D, kept within the new year's N - D weeks; false when the
// domain lies wholly outside old weeks D + 1 to N).
std::vector<std::string> GDecalages;

// With D = 2 and N = 40, weeks 13 to 24 become 11 to 22, while a domain of weeks 1 and 2 ends
// before old week 3 and comes back empty with false. The date-moving test rests on these two
// outcomes.
struct TDecalageEssai : IDecalageAnneeScolaire {
  int32_t D = 0, N = 0;
  bool DecalerDomaineSiPossible(TypeDomaine& ADomaine, bool ACompleter, bool AAnneeComplete) override {
    // Noted before the change, so the log shows the old weeks. The two flags appear in the text
    // but play no part in the shift below.
    GDecalages.push_back("Decaler " + ADomaine.ToString() + (ACompleter ? " completer" : "") +
                         (AAnneeComplete ? " annee" : ""));
    if (ADomaine.DerniereSemaine() < D + 1 || ADomaine.PremiereSemaine() > N) {
      ADomaine = TypeDomaine::DomaineVide();
      return false;
    }
    // The moved weeks go into a separate domain, since writing them into the one being read would
    // mix old and new week numbers. A week is kept only if it lands between 1 and N - D, which is
    // 1 to 38 for D = 2 and N = 40.
    TypeDomaine nouveau;
    for (int i = 1; i <= TypeDomaine::SemaineMax; ++i)
      if (ADomaine.Contient(i) && i - D >= 1 && i - D <= N - D) nouveau.Inclure(i - D);
    ADomaine = nouveau;
    return true;
  }
};

// A plain function, because its address is what gets installed; it has no object to write to,
// hence the global log. The old number of weeks goes into the log alone, while the shift and the
// new end are handed to the object made. The order in the text is purpose, old count, shift, new
// end.
std::unique_ptr<IDecalageAnneeScolaire> FabriqueEssai(bool APourDecalage, int32_t AAncien, int32_t ADecalage,
                                                      int32_t ANouvelle) {
  GDecalages.push_back("Fabrique " + std::string(APourDecalage ? "1 " : "0 ") + std::to_string(AAncien) + " " +
                       std::to_string(ADecalage) + " " + std::to_string(ANouvelle));
  auto decalage = std::make_unique<TDecalageEssai>();
  decalage->D = ADecalage;
  decalage->N = ANouvelle;
  return decalage;
}

// Installs the spy factory for the life of a scope and puts the former one back on leaving it,
// even when an assertion or an exception ends the test early. Without that, a later test expecting
// no factory would find this one. The log starts empty for each installation, and copying is
// barred because a second destructor would restore the factory twice.
class TDecalageInstalle {
 public:
  TDecalageInstalle() : FPrecedente(InstallerFabriqueDecalageAnneeScolaire(&FabriqueEssai)) { GDecalages.clear(); }
  ~TDecalageInstalle() { InstallerFabriqueDecalageAnneeScolaire(FPrecedente); }
  TDecalageInstalle(const TDecalageInstalle&) = delete;
  TDecalageInstalle& operator=(const TDecalageInstalle&) = delete;

 private:
  TFabriqueDecalageAnneeScolaire FPrecedente;
};

// Two distinct colours, neither of them zero nor the 255 expected for weeks off, so that a
// period's colour tells which fortnight it was taken from.
constexpr TColor CouleurA = 0x00AA0000, CouleurB = 0x0000BB00;

// A base with the empty alternation, the weekly one and the whole year, a school year of 36 weeks and
// the doubles of the courses and classes on its list.
class TEssaiPeriodes {
 public:
  // Z is bound to a base inside S, so S has to be declared first. The body runs once the members
  // exist, which lets it hand out the address of Doubles.
  TEssaiPeriodes() : Z(*S.B.B) {
    // The cast selects which interface of the double the proxy receives; the object implements
    // both, and each proxy needs the pointer matching its identifier.
    S.Liste->SetProxy(IServiceCours::IID, NouveauProxy(IServiceCours::IID, static_cast<IServiceCours*>(&Doubles)));
    S.Liste->SetProxy(IServiceClasse::IID, NouveauProxy(IServiceClasse::IID, static_cast<IServiceClasse*>(&Doubles)));
    Vide = S.B.Article(*Z.FAlternance, [this](TypeAlternance& a) {
      a.Ident = ++IdentEssai;
      a.OrigineCreation = OA::OCA_Vide;
      a.Code = "V";
    });
    // Writing the record is not enough: the predefined slot must also point to it, since
    // predefined alternations are looked up by slot through NumeroAlternanceStd.
    Z.FAlternance->_AffecterAlternanceStd(OA::OCA_Vide, Vide);
    H = S.B.Article(*Z.FAlternance, [this](TypeAlternance& a) {
      a.Ident = ++IdentEssai;
      a.OrigineCreation = OA::OCA_Pre_H;
      a.Code = "H";
      a.Numerateur = 1;
      a.DomaineAlternance = TypeDomaine::DomainePlein();
    });
    Z.FAlternance->_AffecterAlternanceStd(OA::OCA_Pre_H, H);
    AnneeComplete = S.B.Article(*Z.FPeriodeCalendrier, [this](TypePeriodeCalendrier& p) {
      p.Ident = ++IdentEssai;
      p.OrigineCreation = OP::OCPC_Pre_AnneeComplete;
      p.Libelle = "Année complète";
      p.DomainePeriode = TypeDomaine::DomainePlein();
    });
    Z.FPeriodeCalendrier->_Affecter_NumeroAnneeComplete(AnneeComplete);
    // Calendar 0 means no calendar. These two links join the predefined alternations to the whole
    // year outside the calendars the tests create.
    for (uint32_t a : {Vide, H}) Lien(a, AnneeComplete, 0);
    // A default year that a test may replace by calling Annee again before it builds anything.
    Annee(36);
  }

  // The doubles leave the list before they go.
  ~TEssaiPeriodes() {
    // Members are destroyed in reverse order of declaration, so Doubles goes before S. Were the
    // proxies left in place, the list would for a while hold pointers to an object already gone.
    for (const TGUID& service : {IServiceCours::IID, IServiceClasse::IID}) S.Liste->SetProxy(service, nullptr);
    if (EspionCalendriers) S.Liste->SetProxy(IServiceCalendrier::IID, nullptr);
  }
  TEssaiPeriodes(const TEssaiPeriodes&) = delete;
  TEssaiPeriodes& operator=(const TEssaiPeriodes&) = delete;

  // The calendars' service replaced by the spy.
  void EspionnerCalendriers() {
    // From here on a calendar's deletion is noted but its record stays in the table, so tests
    // using the spy have to check the calls and not the calendars left.
    EspionCalendriers = std::make_unique<TCalendriersEspion>(AppelsCalendriers);
    S.Liste->SetProxy(IServiceCalendrier::IID,
                      NouveauProxy(IServiceCalendrier::IID, static_cast<IServiceCalendrier*>(EspionCalendriers.get())));
  }

  // A school year of AWeeks weeks from Monday 2 September 2024 with the weeks off given; odd weeks A,
  // even weeks B.
  void Annee(int ASemaines, const TypeDomaine& AFeriees = {}) {
    TParametresAnnee* annee = Z.FParametresAnnee;
    annee->SetHorloge(&MaintenantEssai);
    // The path names no existing file, which keeps the weeks off of a test down to those given as
    // argument and independent of the machine.
    annee->SetFichierVacances("/nonexistent/vacances.xml");
    Premiere = JourEssai(2024, 9, 2);
    // The first day is a Monday, so adding whole weeks gives the Monday after the year and three
    // days less gives the Friday of the last week. For 36 weeks that is 252 - 3 = 249 days after 2
    // September 2024, Friday 9 May 2025.
    Derniere = Premiere + 7.0 * ASemaines - 3;
    annee->SetPremiereEtDerniereDate(Premiere, Derniere, true);
    annee->SetNombreSemaines(static_cast<uint32_t>(ASemaines));
    annee->SetSemainesCompletesFeriees(AFeriees);
    TypeDomaine a, b;
    // The fortnights are split by parity alone and keep the weeks off; only the first of the three
    // domains below has them removed.
    for (int w = 1; w <= ASemaines; ++w) (w % 2 == 1 ? a : b).Inclure(w);
    // The order matters: worked weeks, then odd weeks, then even weeks. The service is given this
    // array as it stands and refuses one with fewer than three entries.
    Domaines = {SemainesEssai(1, ASemaines) - AFeriees, a, b};
    annee->InitialiserFrequences({Domaines[0], a, b}, {CouleurA, CouleurB, 0, 0}, true);
  }
  // Writes the record straight into the table, with no period linked to it, so that a test starts
  // from an empty calendar of the chosen model. The rank is free of the creation order, which the
  // deletion test uses.
  uint32_t Calendrier(M AModele, uint32_t ARang) {
    return S.B.Article(*Z.FCalendrier, [&](TypeCalendrier& c) {
      c.Ident = ++IdentEssai;
      c.Libelle = "Calendrier " + N(ARang);
      c.ModeleCalendrier = AModele;
      c.Rang = ARang;
    });
  }
  // Takes the alternation, the period and the calendar in that order. All three are plain numbers,
  // so the compiler will not catch two of them swapped.
  uint32_t Lien(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier, OR AOrigine = OR::OCRAPCC_Utilisateur) {
    return S.B.Article(*Z.FRelationAlternancePeriodeCalendrierCalendrier,
                       [&](TypeRelationAlternancePeriodeCalendrierCalendrier& l) {
                         l.Ident = ++IdentEssai;
                         l.OrigineCreation = AOrigine;
                         l.NumeroAlternance = AAlternance;
                         l.NumeroPeriodeCalendrier = APeriode;
                         l.NumeroCalendrier = ACalendrier;
                       });
  }
  // With the default domain the alternation holds no weeks, which is enough for a test that only
  // needs its code to be taken.
  uint32_t Alternance(const std::string& ACode, uint32_t ANumerateur = 1, const TypeDomaine& ADomaine = {}) {
    return S.B.Article(*Z.FAlternance, [&](TypeAlternance& a) {
      a.Ident = ++IdentEssai;
      a.Code = ACode;
      a.Numerateur = ANumerateur;
      a.DomaineAlternance = ADomaine;
    });
  }
  // A user period of those weeks, on that calendar (its link to the empty alternation).
  uint32_t Periode(const std::string& ALibelle, const TypeDomaine& ADomaine, uint32_t ACalendrier) {
    // Goes through the service and not the table, unlike the helpers above, so the period also
    // gets the link the service makes. The number comes back by reference, and 0 as calendar
    // leaves the period out of every calendar.
    uint32_t p = 0;
    Service()->Creer(OP::OCPC_Utilisateur, ALibelle, ADomaine.EnDomaineHebdomadaire(), ACalendrier, p);
    return p;
  }
  // Uses the dates and domains of the latest call to Annee, so a test that wants another year has
  // to set it before building.
  void Construire(M AModele, uint32_t ACalendrier) {
    Service()->CreerPourCalendrier(AModele, ACalendrier, Premiere, Derniere, Domaines);
  }
  IPtr<IServicePeriodeCalendrier> Service() { return S.Service<IServicePeriodeCalendrier>(); }

  // Returns the first match in table order, or 0 when no period bears the label. Tests assert that
  // the number is not 0 before reading the record.
  uint32_t PeriodeDeLibelle(const std::string& ALibelle) {
    for (uint32_t p : Z.FPeriodeCalendrier->NumerosArticles())
      if (Z.FPeriodeCalendrier->Get(p).Libelle.VersChaine() == ALibelle) return p;
    return 0;
  }
  TypePeriodeCalendrier P(uint32_t APeriode) { return Z.FPeriodeCalendrier->Get(APeriode); }
  TypeAlternance A(uint32_t AAlternance) { return Z.FAlternance->Get(AAlternance); }
  uint32_t AlternanceDe(uint32_t APeriode, uint32_t ACalendrier) {
    return Z.FRelationAlternancePeriodeCalendrierCalendrier->NumeroAlternanceDePeriodeCalendrierDansCalendrier(
        APeriode, ACalendrier);
  }
  TCardinalDynArray Calendriers(uint32_t APeriode) {
    return Z.FRelationAlternancePeriodeCalendrierCalendrier->NumerosCalendriersDePeriodeCalendrier(APeriode);
  }

  // Every record of the four tables and the predefined-alternation slots, as text.
  std::string Etat() {
    // The refusal tests take this text before and after a call and compare the two. Record numbers
    // are included for periods and alternations, so deleting one and creating a twin under another
    // number counts as a change.
    std::string t;
    for (uint32_t p : Z.FPeriodeCalendrier->NumerosArticles()) {
      const TypePeriodeCalendrier& r = P(p);
      t += "P" + N(p) + " " + r.Libelle.VersChaine() + " " + r.DomainePeriode.ToString() + " " +
           r.Abreviation.VersChaine() + " " + r.LibelleRacine.VersChaine() + " " + N(static_cast<uint32_t>(r.Couleur)) +
           (r.EstCloturee ? " close" : "") + "\n";
    }
    for (uint32_t a : Z.FAlternance->NumerosArticles()) {
      const TypeAlternance& r = A(a);
      t += "A" + N(a) + " " + r.Code.VersChaine() + " " + N(r.Numerateur) + " " + r.DomaineAlternance.ToString() + " " +
           N(r.ChoixFrequence.Octets[0]) + "\n";
    }
    // The links by what they join: a link deleted and made again is the same link.
    std::vector<std::string> liens;
    for (uint32_t l : Z.FRelationAlternancePeriodeCalendrierCalendrier->NumerosArticles()) {
      const auto& r = Z.FRelationAlternancePeriodeCalendrierCalendrier->Get(l);
      liens.push_back("L " + N(r.NumeroAlternance) + " " + N(r.NumeroPeriodeCalendrier) + " " + N(r.NumeroCalendrier) +
                      "\n");
    }
    // Sorting removes the effect of the order of the link records, which may differ after links
    // are deleted and made again.
    std::sort(liens.begin(), liens.end());
    for (const std::string& l : liens) t += l;
    // The slots are listed as well because a build fills them: one left pointing to an alternation
    // of a refused build would show here even if the tables were back to their former content.
    for (size_t o = 0; o < NombreOriginesCreationAlternance; ++o)
      t += "S" + N(Z.FAlternance->NumeroAlternanceStd(static_cast<OA>(o))) + " ";
    return t;
  }

  // The order of these members is needed: Z refers into S, and the spy refers to
  // AppelsCalendriers, which must be destroyed after it.
  TServicesPartagesEssai S;
  TBaseXiZYV& Z;
  TCoursClassesEssai Doubles;
  std::vector<std::string> AppelsCalendriers;
  std::unique_ptr<TCalendriersEspion> EspionCalendriers;
  // Idents far from those the services give, which count from 1.
  uint32_t IdentEssai = 100000;
  uint32_t Vide = 0, H = 0, AnneeComplete = 0;
  TDateTime Premiere = 0, Derniere = 0;
  TDomaineDynArray Domaines;
};

// Each TEST_F gets a fresh base through this class. The tests that walk through a table of cases
// build one TEssaiPeriodes per row instead, and use another suite name because GoogleTest does not
// allow TEST and TEST_F in the same suite.
class ServicePeriodeCalendrier : public ::testing::Test, public TEssaiPeriodes {};

TEST_F(ServicePeriodeCalendrier, TheInterfaceFollowsItsTableAndTheRowBuildsTheService) {
  EXPECT_EQ(NomsDesMethodes<IServicePeriodeCalendrier>(),
            (std::vector<std::string>{"CreerPourCalendrier",
                                      "CreerSurModele",
                                      "Creer",
                                      "Supprimer",
                                      "SupprimerTableau",
                                      "ModifierOrigineCreation",
                                      "ModifierLibelle",
                                      "ModifierDomaine",
                                      "ModifierAlternance",
                                      "ModifierAbreviation",
                                      "ModifierLibelleRacine",
                                      "ModifierCouleur",
                                      "ModifierEstCloturee",
                                      "ModifierEstClotureeTableau",
                                      "MettreAJourHebdoSelonFrequence",
                                      "ActualiserCouleurSurModificationCouleurFrequence",
                                      "ActualiserCouleurSurModificationCouleurFrequenceTableau",
                                      "MettreAJourLesPeriodesCalendrierSurModificationAnneeScolaireEnCours",
                                      "ModifierDomaineAvecModificationAlternances",
                                      "MettreAJourLesPeriodesCalendrierSurChangementAnneeScolaire",
                                      "DetacherDesAutresCalendriers"}));
  // The identifier is how the list finds the service, so it is pinned here as a literal.
  EXPECT_EQ(IServicePeriodeCalendrier::IID, Guid("{683BC482-BA4C-4238-B428-23EDF83BD238}"));
  const TLigneServiceLocal* ligne = LigneServiceLocal("TServicePeriodeCalendrier");
  ASSERT_NE(ligne, nullptr);
  IPtr<IProxyServiceInvocable> proxy = S.Liste->GetProxy(IServicePeriodeCalendrier::IID);
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->GetVisibilite(), 10u);
  IPtr<IInterface> impl;
  S.Liste->ServiceDuProxy(IServicePeriodeCalendrier::IID, impl);
  // The conversion succeeds only if the list built the real class, so this tells the service apart
  // from a double answering to the same interface.
  EXPECT_NE(ConversionDynamique<TServicePeriodeCalendrier>(impl.get()), nullptr);
}

// T1 to T3 are the weeks each term spans, weeks off included. N1 to N3 are the numerators
// expected, which need not equal the worked weeks of the term: in the 39-week row the third term
// spans 15 weeks but has 13.
struct CasTrimestres {
  int Semaines;
  TypeDomaine Feriees;
  TypeDomaine T1, T2, T3;
  uint32_t N1, N2, N3;
};

TEST(ServicePeriodeCalendrierCas, TermsFollowTheCountryTheWorkedWeeksAndTheWeeksOff) {
  // Weeks 8 and 9 off leave 12 worked weeks among weeks 1 to 14, hence a first term of 14 weeks.
  // The numerators stay at 12, 12 and 12: in each row they add up to the weeks of the year with
  // the weeks off counted, as evenly as possible. For 20 weeks that gives 7, 7 and 6.
  TypeDomaine vacances = SemainesEssai(8, 9);
  for (const CasTrimestres& c : {
           // The country's 12 and 12 worked weeks.
           CasTrimestres{36, {}, SemainesEssai(1, 12), SemainesEssai(13, 24), SemainesEssai(25, 36), 12, 12, 12},
           CasTrimestres{35, {}, SemainesEssai(1, 12), SemainesEssai(13, 24), SemainesEssai(25, 35), 12, 12, 11},
           CasTrimestres{39, {}, SemainesEssai(1, 12), SemainesEssai(13, 24), SemainesEssai(25, 39), 13, 13, 13},
           // Two weeks off inside the first term: it runs on until it holds 12 worked weeks.
           CasTrimestres{36, vacances, SemainesEssai(1, 14), SemainesEssai(15, 26), SemainesEssai(27, 36), 12, 12, 12},
           // 20 worked weeks cannot hold 12 and 12: each term takes a third of them.
           CasTrimestres{20, {}, SemainesEssai(1, 6), SemainesEssai(7, 12), SemainesEssai(13, 20), 7, 7, 6},
       }) {
    SCOPED_TRACE(c.Semaines);
    // A new base for each row, since a second build in the same one would update the records of
    // the first instead of creating them.
    TEssaiPeriodes e;
    e.Annee(c.Semaines, c.Feriees);
    const uint32_t calendrier = e.Calendrier(M::Trimestriel, 1);
    e.Construire(M::Trimestriel, calendrier);

    const TypeDomaine attendus[3] = {c.T1, c.T2, c.T3};
    const uint32_t numerateurs[3] = {c.N1, c.N2, c.N3};
    uint32_t termes[3] = {};
    for (int k = 0; k < 3; ++k) {
      const std::string libelle = "Trimestre " + N(k + 1);
      // Looked up by weeks and label together, so finding a record already proves the span of the
      // term. The assertion stops the test before number 0 is used to read a record.
      uint32_t p = e.Z.FPeriodeCalendrier->NumeroDeDomaineEtLibelle(attendus[k], TypeChaineCourte25(libelle));
      ASSERT_NE(p, 0u) << libelle << " " << attendus[k].ToString();
      EXPECT_EQ(e.P(p).Abreviation.VersChaine(), "T" + N(k + 1));
      EXPECT_EQ(e.P(p).OrigineCreation, OP::OCPC_Expl_Trimestriel);
      termes[k] = e.AlternanceDe(p, calendrier);
      // The origins of the three terms follow one another in the enumeration, so adding k to the
      // first gives that of the term being checked.
      const auto origine = static_cast<OA>(static_cast<uint8_t>(OA::OCA_PreSiTrim_T1) + k);
      EXPECT_EQ(termes[k], e.Z.FAlternance->NumeroAlternanceStd(origine));
      EXPECT_EQ(e.A(termes[k]).Code.VersChaine(), "T" + N(k + 1));
      EXPECT_EQ(e.A(termes[k]).Numerateur, numerateurs[k]);
      EXPECT_EQ(e.A(termes[k]).DomaineAlternance, attendus[k]);
    }
    // Each two-term alternation adds up the numerators of its terms and joins their weeks. In the
    // 35-week row T12 has 12 + 12 = 24, while T13 and T23 have 12 + 11 = 23. In the calendar it is
    // linked to two periods.
    const uint32_t t12 = e.Z.FAlternance->NumeroAlternanceT12(), t13 = e.Z.FAlternance->NumeroAlternanceT13(),
                   t23 = e.Z.FAlternance->NumeroAlternanceT23();
    EXPECT_EQ(e.A(t12).Numerateur, c.N1 + c.N2);
    EXPECT_EQ(e.A(t13).Numerateur, c.N1 + c.N3);
    EXPECT_EQ(e.A(t23).Numerateur, c.N2 + c.N3);
    EXPECT_EQ(e.A(t13).DomaineAlternance, c.T1 + c.T3);
    EXPECT_EQ(e.Z.FRelationAlternancePeriodeCalendrierCalendrier->NombreDePeriodesCalendrierDAlternanceDansCalendrier(
                  t23, calendrier),
              2u);
  }
}

// A year of 36 weeks splits into 18 and 18. The alternation found through the link must be the one
// in the predefined slot, so link and slot are checked against each other.
TEST_F(ServicePeriodeCalendrier, SemestersTakeTheCountrysFirstSemester) {
  const uint32_t calendrier = Calendrier(M::Semestriel, 1);
  Construire(M::Semestriel, calendrier);
  const uint32_t s1 = PeriodeDeLibelle("Semestre 1"), s2 = PeriodeDeLibelle("Semestre 2");
  ASSERT_NE(s1, 0u);
  ASSERT_NE(s2, 0u);
  EXPECT_EQ(P(s1).DomainePeriode, SemainesEssai(1, 18));
  EXPECT_EQ(P(s2).DomainePeriode, SemainesEssai(19, 36));
  EXPECT_EQ(P(s1).Couleur, TCouleursPeriodesGenerees::CouleurLight);
  EXPECT_EQ(AlternanceDe(s1, calendrier), Z.FAlternance->NumeroAlternanceS1());
  EXPECT_EQ(A(Z.FAlternance->NumeroAlternanceS1()).Numerateur, 18u);
  EXPECT_EQ(A(Z.FAlternance->NumeroAlternanceS2()).Code.VersChaine(), "S2");
}

TEST_F(ServicePeriodeCalendrier, FortyWeeksWithTwoWeeksOffGiveFortyPeriodsAndAlternations) {
  Annee(40, SemainesEssai(10, 11));
  const uint32_t calendrier = Calendrier(M::Hebdomadaire, 1);
  // Counts the alternations already in the base, the empty and the weekly ones, so that the check
  // below measures only what the build adds: one per week, weeks off included.
  const size_t avant = Z.FAlternance->NumerosArticles().size();
  Construire(M::Hebdomadaire, calendrier);

  EXPECT_EQ(Z.FAlternance->NumerosArticles().size(), avant + 40);
  EXPECT_EQ(Z.FRelationAlternancePeriodeCalendrierCalendrier->NombrePeriodesCalendrierDeCalendrier(calendrier, false),
            40u);
  struct Cas {
    int Semaine;
    const char* Libelle;
    const char* Abreviation;
    TColor Couleur;
    const char* Code;
    uint32_t Numerateur;
  };
  // A week off takes colour 255 whatever its parity, a code with F before the number and a
  // numerator of 0; weeks 10 and 11 cover both parities. A worked week takes the colour of its
  // fortnight: week 5 is odd and gets CouleurA, week 12 is even and gets CouleurB.
  for (const Cas& c :
       {Cas{10, "Semaine fériée 10", "F", 255, "F10", 0}, Cas{11, "Semaine fériée 11", "F", 255, "F11", 0},
        Cas{5, "Semaine 5", "5", CouleurA, "5", 1}, Cas{12, "Semaine 12", "12", CouleurB, "12", 1}}) {
    SCOPED_TRACE(c.Libelle);
    const uint32_t p = PeriodeDeLibelle(c.Libelle);
    ASSERT_NE(p, 0u);
    EXPECT_EQ(P(p).DomainePeriode, SemainesEssai(c.Semaine, c.Semaine));
    EXPECT_EQ(P(p).Abreviation.VersChaine(), c.Abreviation);
    EXPECT_EQ(P(p).LibelleRacine.VersChaine(), c.Abreviation);
    EXPECT_EQ(P(p).Couleur, c.Couleur);
    const uint32_t a = AlternanceDe(p, calendrier);
    ASSERT_NE(a, TXiRelationAlternancePeriodeCalendrierCalendrier::AucuneAlternanceUnique);
    EXPECT_EQ(A(a).Code.VersChaine(), c.Code);
    EXPECT_EQ(A(a).Numerateur, c.Numerateur);
    EXPECT_EQ(A(a).OrigineCreation, OA::OCA_Expl_Hebdo);
  }
}

TEST_F(ServicePeriodeCalendrier, ASecondBuildUpdatesTheRecordsOfTheFirst) {
  const uint32_t calendrier = Calendrier(M::Trimestriel, 1);
  Construire(M::Trimestriel, calendrier);
  const uint32_t t2 = PeriodeDeLibelle("Trimestre 2");
  Service()->ModifierCouleur(t2, 0x123456);
  Service()->ModifierEstCloturee(t2, true);
  // Taken after the user's two changes. The second build resets the colour and keeps the closing,
  // so putting the colour back must give this very text again. That proves the build reused the
  // same record numbers and added no period, alternation or link.
  const std::string premier = Etat();

  Construire(M::Trimestriel, calendrier);
  EXPECT_EQ(P(t2).Couleur, TCouleursPeriodesGenerees::CouleurMoyen1);
  EXPECT_TRUE(P(t2).EstCloturee);  // a period found keeps its closing
  Service()->ModifierCouleur(t2, 0x123456);
  EXPECT_EQ(Etat(), premier);
}

// The first code in Pris is the one the build needs; those after it block the renamings that would
// be tried before the expected one.
struct CasCode {
  std::vector<std::string> Pris;  // codes user alternations bear before the build
  std::string Libere;             // the code the first of them bears afterwards
};

// The bearer is renamed and the built alternation gets the code. T1 takes a letter at its end:
// T1U, or T1V when T1U is taken. T12 has its first letter replaced: U12, or W12 when U12 and V12
// are taken.
TEST(ServicePeriodeCalendrierCas, ACodeTakenIsFreedWithALetter) {
  for (const CasCode& c : {CasCode{{"T1"}, "T1U"}, CasCode{{"T1", "T1U"}, "T1V"}, CasCode{{"T12"}, "U12"},
                           CasCode{{"T12", "U12", "V12"}, "W12"}}) {
    SCOPED_TRACE(c.Pris.front());
    TEssaiPeriodes e;
    std::vector<uint32_t> pris;
    for (const std::string& code : c.Pris) pris.push_back(e.Alternance(code));
    e.Construire(M::Trimestriel, e.Calendrier(M::Trimestriel, 1));
    EXPECT_EQ(e.A(pris.front()).Code.VersChaine(), c.Libere);
    const OA origine = c.Pris.front() == "T1" ? OA::OCA_PreSiTrim_T1 : OA::OCA_PreSiTrim_T12;
    EXPECT_EQ(e.A(e.Z.FAlternance->NumeroAlternanceStd(origine)).Code.VersChaine(), c.Pris.front());
  }
}

TEST_F(ServicePeriodeCalendrier, ABuildThatFindsNoFreeCodeIsRefusedAndChangesNoTable) {
  // The second term's code and every renaming of it are taken: the first term, already built, goes too.
  Alternance("T2");
  // Walks the letters up to the terminating null and takes T2 followed by each of them, which
  // leaves no renaming for the bearer of T2. The build meets this only at its second term, so the
  // first has to be undone, slot included.
  for (const char* l = LettresPourRenommage; *l; ++l) Alternance(std::string("T2") + *l);
  const uint32_t calendrier = Calendrier(M::Trimestriel, 1);
  const std::string avant = Etat();
  EXPECT_THROW(Construire(M::Trimestriel, calendrier), EOperationNonApplicable);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Z.FAlternance->NumeroAlternanceT1(), 0u);
}

TEST_F(ServicePeriodeCalendrier, FewerThanThreeFrequencyDomainsAreRefusedBeforeAnyChange) {
  const uint32_t calendrier = Calendrier(M::Hebdomadaire, 1);
  const TDomaineDynArray deux{Domaines[0], Domaines[1]};
  const std::string avant = Etat();
  // With the factory installed, the refusal can only come from the number of domains and not from
  // the absence of a shift. The empty log at the end shows that the factory was not even called.
  TDecalageInstalle decalage;
  EXPECT_THROW(Service()->CreerPourCalendrier(M::Hebdomadaire, calendrier, Premiere, Derniere, deux),
               EArgumentInvalide);
  EXPECT_THROW(Service()->MettreAJourLesPeriodesCalendrierSurModificationAnneeScolaireEnCours(1, 36, 36, Premiere,
                                                                                              Derniere, deux),
               EArgumentInvalide);
  EXPECT_THROW(
      Service()->MettreAJourLesPeriodesCalendrierSurChangementAnneeScolaire(true, 36, 36, Premiere, Derniere, {}),
      EArgumentInvalide);
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(GDecalages.empty());
}

TEST_F(ServicePeriodeCalendrier, TheWeeklyUpdateKeepsAUsersLabelAndFixesAGeneratedColour) {
  uint32_t p = 0;
  EXPECT_THROW(Service()->MettreAJourHebdoSelonFrequence(AnneeComplete), EResultat);  // the whole year
  p = Periode("Essai", SemainesEssai(5, 5), 0);
  // EXPECT_THROW checks only the type of the exception, and here the result it carries matters
  // too, hence the try block and the explicit failure when nothing is thrown.
  try {
    Service()->MettreAJourHebdoSelonFrequence(p);
    ADD_FAILURE() << "no weekly calendar";
  } catch (const EResultat& e) {
    EXPECT_NE(ConversionDynamique<TResultatBaseModificationImpossible>(e.GetResultat().get()), nullptr);
  }

  const uint32_t calendrier = Calendrier(M::Hebdomadaire, 1);
  Construire(M::Hebdomadaire, calendrier);
  const uint32_t semaine5 = PeriodeDeLibelle("Semaine 5");
  const uint32_t semaine6 = PeriodeDeLibelle("Semaine 6");
  // One user change on each week: week 5 keeps its generated colour and gets a label, week 6 keeps
  // its generated label and gets a colour. The update must replace the generated values and leave
  // the user's alone.
  Service()->ModifierLibelle(semaine5, "Rentrée");
  Service()->ModifierCouleur(semaine6, 0x777777);
  const uint32_t alternance5 = AlternanceDe(semaine5, calendrier);

  // Week 5 becomes a week off, week 6 stays worked.
  Z.FParametresAnnee->SetSemainesCompletesFeriees(SemainesEssai(5, 5));
  Service()->MettreAJourHebdoSelonFrequence(semaine5);
  Service()->MettreAJourHebdoSelonFrequence(semaine6);
  EXPECT_EQ(P(semaine5).Libelle.VersChaine(), "Rentrée");
  EXPECT_EQ(P(semaine5).Couleur, 255);
  EXPECT_EQ(P(semaine5).Abreviation.VersChaine(), "F");
  EXPECT_EQ(P(semaine5).LibelleRacine.VersChaine(), "F");
  EXPECT_EQ(AlternanceDe(semaine5, calendrier), alternance5);  // its only link: changed in place
  EXPECT_EQ(A(alternance5).Code.VersChaine(), "F5");
  EXPECT_EQ(A(alternance5).Numerateur, 0u);
  EXPECT_EQ(P(semaine6).Couleur, 0x777777);  // a colour of the user's
  EXPECT_EQ(P(semaine6).Libelle.VersChaine(), "Semaine 6");

  // Back to a worked week: the generated colour follows the fortnight.
  Z.FParametresAnnee->SetSemainesCompletesFeriees({});
  Service()->MettreAJourHebdoSelonFrequence(semaine5);
  EXPECT_EQ(P(semaine5).Couleur, CouleurA);
  EXPECT_EQ(P(semaine5).Abreviation.VersChaine(), "5");
  EXPECT_EQ(A(alternance5).Code.VersChaine(), "5");
  EXPECT_EQ(A(alternance5).Numerateur, 1u);
}

// One copy serves the two other calendars together, and the calendar passed as argument keeps the
// original period.
TEST_F(ServicePeriodeCalendrier, DetachingGivesTheOtherCalendarsACopyWithAFreeLabel) {
  const uint32_t c1 = Calendrier(M::Personnalise, 1), c2 = Calendrier(M::Personnalise, 2),
                 c3 = Calendrier(M::Personnalise, 3);
  const TypeDomaine semaines = SemainesEssai(3, 5);
  const uint32_t x = Periode("X", semaines, c1);
  for (uint32_t c : {c2, c3}) Lien(Vide, x, c, OR::OCRAPCC_Pre_AltVidePeriode);
  // Takes the first label the copy would get. The suffix is then added to the label already tried,
  // X, X_1, X_1_2, and not to the original one.
  Periode("X_1", semaines, 0);

  Service()->DetacherDesAutresCalendriers(x, c1);
  const uint32_t copie = PeriodeDeLibelle("X_1_2");
  ASSERT_NE(copie, 0u);
  EXPECT_EQ(P(copie).DomainePeriode, semaines);
  EXPECT_EQ(Calendriers(x), TCardinalDynArray{c1});
  EXPECT_EQ(Calendriers(copie), (TCardinalDynArray{c2, c3}));

  // A period of one calendar stays as it is.
  const std::string avant = Etat();
  Service()->DetacherDesAutresCalendriers(x, c1);
  EXPECT_EQ(Etat(), avant);
}

// The comparison covers the tables and the empty log covers the courses: giving back the same
// alternation must not reach the courses' service either.
TEST_F(ServicePeriodeCalendrier, APeriodsCurrentAlternationGivenAgainChangesNothing) {
  const uint32_t calendrier = Calendrier(M::Trimestriel, 1);
  Construire(M::Trimestriel, calendrier);
  const uint32_t t1 = PeriodeDeLibelle("Trimestre 1");
  const std::string avant = Etat();
  Service()->ModifierAlternance(t1, Z.FAlternance->NumeroAlternanceT1());
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(Doubles.Appels.empty());
}

TEST_F(ServicePeriodeCalendrier, MovingTheDatesShiftsThePeriodsOrDeletesThem) {
  const uint32_t calendrier = Calendrier(M::Personnalise, 1);
  // The whole year counts among the calendar's periods. With it the calendar has four before the
  // move and three after the first one is deleted; with only two left it would let its remaining
  // period go, as the next test shows.
  Lien(Vide, AnneeComplete, calendrier, OR::OCRAPCC_Pre_AltVidePeAnnuelle);
  const uint32_t debut = Periode("Debut", SemainesEssai(1, 2), calendrier);
  const uint32_t milieu = Periode("Milieu", SemainesEssai(13, 24), calendrier);
  const uint32_t fin = Periode("Fin", SemainesEssai(25, 36), calendrier);
  const uint32_t libre = Periode("Libre", SemainesEssai(13, 24), 0);  // of no calendar
  const uint32_t alternance = Alternance("AB", 1, SemainesEssai(13, 24));
  const std::string avant = Etat();

  // No shift installed: refused before any change.
  EXPECT_THROW(Service()->MettreAJourLesPeriodesCalendrierSurModificationAnneeScolaireEnCours(3, 40, 36, Premiere,
                                                                                              Derniere, Domaines),
               EOperationNonApplicable);
  EXPECT_EQ(Etat(), avant);

  // The year starts two weeks later and ends at old week 40.
  TDecalageInstalle decalage;
  Service()->MettreAJourLesPeriodesCalendrierSurModificationAnneeScolaireEnCours(3, 40, 36, Premiere, Derniere,
                                                                                 Domaines);
  // The first entry, since the log is emptied on installation and the factory is called before a
  // shift can be noted. A start at old week 3 is a shift of 2; 36 is the old number of weeks and
  // 40 the last old week kept.
  EXPECT_EQ(GDecalages.front(), "Fabrique 1 36 2 40");
  EXPECT_FALSE(Z.FPeriodeCalendrier->Existe(debut));
  EXPECT_EQ(P(milieu).DomainePeriode, SemainesEssai(11, 22));
  EXPECT_EQ(P(fin).DomainePeriode, SemainesEssai(23, 34));
  EXPECT_EQ(P(libre).DomainePeriode, SemainesEssai(13, 24));
  EXPECT_EQ(A(alternance).DomaineAlternance, SemainesEssai(11, 22));
  EXPECT_EQ(P(AnneeComplete).DomainePeriode, TypeDomaine::DomainePlein());
  // Searched for and not compared by position, because the order in which the domains are shifted
  // is no part of what is tested.
  EXPECT_NE(std::find(GDecalages.begin(), GDecalages.end(), "Decaler [13..24] completer"), GDecalages.end());
  // The calendar keeps three periods with the whole year: none detached.
  EXPECT_EQ(Calendriers(milieu), TCardinalDynArray{calendrier});
  EXPECT_EQ(Calendriers(fin), TCardinalDynArray{calendrier});
}

// Three moves in a row on the same periods, each starting from the result of the one before. No
// shift factory is installed: this move cuts or extends the weeks without renumbering them.
TEST_F(ServicePeriodeCalendrier, ANewYearCutsAndReopensThePeriodsKept) {
  const uint32_t calendrier = Calendrier(M::Personnalise, 1);
  Lien(Vide, AnneeComplete, calendrier, OR::OCRAPCC_Pre_AltVidePeAnnuelle);
  const uint32_t t1 = Periode("T1", SemainesEssai(1, 12), calendrier);
  const uint32_t t2 = Periode("T2", SemainesEssai(13, 30), calendrier);
  const uint32_t t3 = Periode("T3", SemainesEssai(31, 36), calendrier);
  Service()->ModifierEstCloturee(t1, true);

  // A shorter year of 30 weeks.
  Service()->MettreAJourLesPeriodesCalendrierSurChangementAnneeScolaire(true, 30, 36, Premiere, Derniere, Domaines);
  EXPECT_FALSE(P(t1).EstCloturee);
  EXPECT_EQ(P(t2).DomainePeriode, SemainesEssai(13, 30));
  EXPECT_FALSE(Z.FPeriodeCalendrier->Existe(t3));
  EXPECT_EQ(Calendriers(t1), TCardinalDynArray{calendrier});

  // A longer one of 40: the period that ended the old year runs on to the end of the new one.
  Service()->MettreAJourLesPeriodesCalendrierSurChangementAnneeScolaire(true, 40, 30, Premiere, Derniere, Domaines);
  EXPECT_EQ(P(t2).DomainePeriode, SemainesEssai(13, 40));
  EXPECT_EQ(P(t1).DomainePeriode, SemainesEssai(1, 12));
  EXPECT_TRUE(Doubles.Appels.empty());

  // Left with two periods (the whole year counted), the calendar lets the other go.
  Service()->MettreAJourLesPeriodesCalendrierSurChangementAnneeScolaire(true, 10, 40, Premiere, Derniere, Domaines);
  EXPECT_FALSE(Z.FPeriodeCalendrier->Existe(t2));
  EXPECT_FALSE(Z.FPeriodeCalendrier->Existe(t1));  // its only calendar let it go
}

TEST_F(ServicePeriodeCalendrier, ANewYearWithoutThePeriodsDeletesEveryCalendar) {
  EspionnerCalendriers();
  std::vector<std::string>& appels = AppelsCalendriers;
  // The calendar of rank 2 is created first, so the order of creation and the order of rank differ
  // and the calls noted below show which one is followed.
  const uint32_t second = Calendrier(M::Semestriel, 2), premier = Calendrier(M::Hebdomadaire, 1);
  const uint32_t classe = S.B.Article(*Z.FClasse, [&](TypeClasse& c) {
    c.Ident = ++IdentEssai;
    c.Nom = "6A";
    c.NumeroCalendrier = second;
  });

  // Kept: the weekly calendar rebuilt over dates moved to whole weeks (a Wednesday to a Monday).
  Service()->MettreAJourLesPeriodesCalendrierSurChangementAnneeScolaire(true, 36, 36, Premiere + 2, Derniere, Domaines);
  ASSERT_EQ(appels.size(), 1u);
  EXPECT_EQ(appels[0], "Calendrier.ReinitialiserDeModele 2 " + N(static_cast<uint32_t>(Premiere)) + " " +
                           N(static_cast<uint32_t>(Derniere + 2)) + " 3");

  // Not kept: every calendar by rank, the classes left on it to none, every course to none.
  appels.clear();
  Service()->MettreAJourLesPeriodesCalendrierSurChangementAnneeScolaire(false, 36, 36, Premiere, Derniere, Domaines);
  EXPECT_EQ(appels,
            (std::vector<std::string>{"Calendrier.Supprimer " + N(premier), "Calendrier.Supprimer " + N(second)}));
  // Only the second calendar has a class, so a single class call is expected, for that class
  // alone. The courses get one call for the whole table, made after the classes.
  EXPECT_EQ(Doubles.Appels,
            (std::vector<std::string>{"Classe.ModifierCalendrierTableau " + N(classe) + " -> 0 option 1",
                                      "Cours.RemplacerCalendrier 4294967295 0"}));
}

TEST_F(ServicePeriodeCalendrier, ADeletedPeriodGivesItsAlternationsBackTheirYear) {
  const uint32_t calendrier = Calendrier(M::Personnalise, 1);
  const uint32_t p = Periode("P", SemainesEssai(1, 10), calendrier);
  // Its one link is to the period about to be deleted. Afterwards it must have the full year, both
  // fortnights and a link to the whole year, once in the calendar and once under calendar 0.
  const uint32_t q = Alternance("Q");  // left without weeks
  Lien(q, p, calendrier);
  Service()->Supprimer(p);
  EXPECT_FALSE(Z.FPeriodeCalendrier->Existe(p));
  EXPECT_EQ(A(q).DomaineAlternance, TypeDomaine::DomainePlein());
  EXPECT_EQ(A(q).ChoixFrequence, (TypeChoixFrequencePlace{TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2}));
  EXPECT_NE(Z.FRelationAlternancePeriodeCalendrierCalendrier->NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(
                q, AnneeComplete, calendrier),
            0u);
  EXPECT_NE(Z.FRelationAlternancePeriodeCalendrierCalendrier->NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(
                q, AnneeComplete, 0),
            0u);
  // The whole year is a default record.
  EXPECT_THROW(Service()->Supprimer(AnneeComplete), EResultat);
}

TEST_F(ServicePeriodeCalendrier, AFrequencyColourChangeReachesThePeriodsInsideIt) {
  const uint32_t dedans = Periode("Dedans", SemainesEssai(3, 3), 0);
  const uint32_t vide = Periode("Vide", {}, 0);
  const uint32_t dehors = Periode("Dehors", SemainesEssai(3, 4), 0);
  // The three start from the old colour, so only their weeks can make a difference. Week 3 lies
  // inside weeks 1 to 3 and weeks 3 to 4 reach outside; a period without weeks counts as inside.
  // The null result means that no refusal was reported.
  for (uint32_t p : {dedans, vide, dehors}) Service()->ModifierCouleur(p, CouleurA);
  EXPECT_EQ(Service()->ActualiserCouleurSurModificationCouleurFrequenceTableau(
                {dedans, vide, dehors}, SemainesEssai(1, 3).EnDomaineHebdomadaire(), CouleurA, CouleurB,
                O::OOT_ContinuerSiErreur),
            nullptr);
  EXPECT_EQ(P(dedans).Couleur, CouleurB);
  EXPECT_EQ(P(vide).Couleur, CouleurB);
  EXPECT_EQ(P(dehors).Couleur, CouleurA);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
