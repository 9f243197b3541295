// The five parameter services over a product base made current with the shared part of its local proxy
// lists: their interfaces against their method tables, their rows, masks and rights (the half-board
// methods' own subject); the first date derived to a week start and its label rules (a table of cases),
// the last date before the first, the marking dates swapped, a refused step leaving no date changed; a
// week-A frequency change re-fitting only the placed week-A courses, unplacing a course left without
// weeks, trimming substitutes and cancellations (the engine's steps and the substitute and cancellation
// services as recording doubles); the structural grid calls changing nothing, the first day of the week
// realigning the year only when asked; the forecast preferences written whole; the prefix update rolled
// back with the code; a short group-naming pattern refused before any change; calls through a client's
// proxy.
#include "services/shared/services_parametres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "core/support/aller_retour.h"
#include "core/support/octets.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base_trans.h"
#include "kernel/parametres_base_donnee.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/net_parametres_drv.h"
#include "model/params/requetes_substituts.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/types_cours.h"
#include "net/services/exceptions_services.h"
#include "net/services/proxies_generiques.h"
#include "services/shared/support/services_partages_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using P = TypePeriodeNotationOfficielle;
using Q = TypeDroitQuoi;

// Names only, in the order of the method table, so a moved method fails the comparison just as a
// renamed one does.
template <class I>
std::vector<std::string> NomsDesMethodes() {
  std::vector<std::string> noms;
  for (const TMethodeDeclaree& m : InterfaceDeclaree<I>().Methodes) noms.push_back(m.Nom);
  return noms;
}

// Dates are compared as text so that a failure prints two dates instead of two day counts.
std::string Date(TDateTime ADate) { return DateEnChaineCourte(ADate); }

// The year service with the engine's two steps noted instead of run; a label change refused on demand.
class TServiceAnneeEspion : public TServiceParametresAnnee {
  NV_CLASSE(TServiceAnneeEspion, TServiceParametresAnnee)
 public:
  using TServiceParametresAnnee::TServiceParametresAnnee;
  // AffecterPremiereDate and AffecterDerniereDate set the label through this method, so a refusal
  // here strikes in the middle of their work. It throws before the inherited call, and the label
  // itself is not written.
  void ModifierAnneeScolaire(const std::string& AAnneeScolaire) override {
    if (RefuserAnneeScolaire) throw EEtapeRefusee("étape refusée");
    TServiceParametresAnnee::ModifierAnneeScolaire(AAnneeScolaire);
  }
  // Static because the tests hold only the service's interface, not the spy. The substitute and
  // cancellation double writes here too, which puts the calls of all the doubles in one sequence.
  // SetUp has to empty it.
  static inline std::vector<std::string> Appels;
  // Static as well, so a refusal left on would carry over into the next test if SetUp did not
  // reset it.
  static inline bool RefuserAnneeScolaire = false;

 protected:
  // Only notes the course; nothing is really unplaced. What the tests can check is that the step
  // was asked for, and in which order.
  void DeposerCoursSurDomaine(TBaseXiZYV&, uint32_t ANumeroCours) override {
    Appels.push_back("Deposer " + std::to_string(ANumeroCours));
  }
  void RecalculerDansDomaineDuCours(TBaseXiZYV&, uint32_t ANumeroCours) override {
    Appels.push_back("DansDomaine " + std::to_string(ANumeroCours));
  }
};

// The substitute and cancellation services the re-fitting calls: each call noted in the same journal.
class TSubstitutsEssai : public TObjetInterfacable,
                         public virtual TNonAttendu<IServiceSubstitut>,
                         public virtual IServiceAnnulationCoursDirect {
  NV_CLASSE(TSubstitutsEssai, TObjetInterfacable)
 public:
  TSubstitutsEssai() : TObjetInterfacable(false) {}
  // The line holds the substitute course, the weeks taken from it and the course it stood in for,
  // as in "Substitut 12 [4] 0".
  void EnleverDomaineDeSubstitutNumero(uint32_t ACoursSubstitut, TypeDomaine ADomaine, uint32_t ACours) override {
    TServiceAnneeEspion::Appels.push_back("Substitut " + std::to_string(ACoursSubstitut) + " " + ADomaine.ToString() +
                                          " " + std::to_string(ACours));
  }
  // Weeks removed follow the minus sign and weeks added the plus sign. A refused call throws
  // before it is noted, so it leaves no line in the journal.
  void ModifierDomaine(uint32_t AAnnulation, const TypeDomaineHebdomadaire& ADomaineEnleve,
                       const TypeDomaineHebdomadaire& ADomaineAjoute) override {
    // The nv:: is needed: this class has a member named Creer, which would hide the function
    // template of that name.
    if (RefuserAnnulation) throw EResultat(IPtr<IResultat>(nv::Creer<TResultatBaseModificationImpossible>()));
    TServiceAnneeEspion::Appels.push_back("Annulation " + std::to_string(AAnnulation) + " -" +
                                          TypeDomaine::DepuisDomaineHebdomadaire(ADomaineEnleve).ToString() + " +" +
                                          TypeDomaine::DepuisDomaineHebdomadaire(ADomaineAjoute).ToString());
  }
  // This interface is inherited directly, without the TNonAttendu wrapper, so the methods that the
  // re-fitting should not call are written out here one by one.
  uint32_t Creer(uint32_t, TypeGenreCauseAnnulation, uint32_t, const TypeDomaineHebdomadaire&) override {
    MethodeNonAttendue("Creer");
  }
  void Supprimer(uint32_t) override { MethodeNonAttendue("Supprimer"); }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray&, TypeOptionOperationTableau) override {
    MethodeNonAttendue("SupprimerTableau");
  }
  IPtr<IResultat> ModifierDomaineTableau(const TCardinalDynArray&, const TypeDomaineHebdomadaire&,
                                         const TypeDomaineHebdomadaire&, TypeOptionOperationTableau) override {
    MethodeNonAttendue("ModifierDomaineTableau");
  }
  // An ordinary member, unlike the flags of the year spy: the test owns this object and can switch
  // the refusal on and off directly.
  bool RefuserAnnulation = false;

 protected:
  // One object stands for two services. It is registered under both GUIDs, and each lookup has to
  // come out at the matching interface.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceSubstitut>(this, iid, obj) ||
           TrouverInterface<IServiceAnnulationCoursDirect>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// The contact-details service as the prefix update calls it: the records of the old prefix take the new
// one in the table, then the call is refused on demand (as the real service refuses at its first
// protected record).
class TCoordonneesEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceCoordonnees> {
  NV_CLASSE(TCoordonneesEssai, TObjetInterfacable)
 public:
  explicit TCoordonneesEssai(TBaseXiDrv* ABase) : TObjetInterfacable(false), FBase(ABase) {}
  IPtr<IResultat> MettreAJourIndicatifsTelephonique(const std::string& AAncien, const std::string& ANouvel,
                                                    TypeOptionOperationTableau AOption) override {
    // The option is noted as its number, so a journal line reads "+33 -> +262 0".
    Appels.push_back(AAncien + " -> " + ANouvel + " " + std::to_string(static_cast<int>(AOption)));
    for (uint32_t n : FBase->FCoordonnees->NumerosArticles()) {
      TypeCoordonnees c = FBase->FCoordonnees->Get(n);
      // Records with another prefix are left alone, and only the mobile number's prefix is looked
      // at.
      if (c.TelephonePortable.Indicatif != AAncien) continue;
      c.TelephonePortable.Indicatif = ANouvel;
      FBase->FCoordonnees->ModifierCS(n, c);
    }
    // The refusal comes after the writes on purpose: by now the table holds the new prefix, and
    // only a rollback by the caller can bring the old one back.
    if (Refuser) throw EResultat(IPtr<IResultat>(Creer<TResultatBaseModificationImpossible>()));
    return nullptr;
  }
  std::vector<std::string> Appels;
  bool Refuser = false;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceCoordonnees>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TBaseXiDrv* FBase;
};

class ServicesParametres : public ::testing::Test {
 protected:
  void SetUp() override {
    // The journal and the flag below are static and outlive a test, so each test has to start by
    // clearing them.
    TServiceAnneeEspion::Appels.clear();
    TServiceAnneeEspion::RefuserAnneeScolaire = false;
    // The school year 2024-2025: Monday 2 September 2024 to Friday 4 July 2025, weeks from Monday.
    Annee()->SetPremiereEtDerniereDate(JourEssai(2024, 9, 2), JourEssai(2025, 7, 4), true);
    Annee()->SetAnneeScolaire("2024-2025");
  }
  TBaseXiZYV* Base() { return S.B.operator->(); }
  TParametresAnnee* Annee() { return Base()->FParametresAnnee; }
  TParametresGrille* Grille() { return Base()->FParametresGrille; }
  template <class I>
  IPtr<I> Service() {
    return S.Service<I>();
  }
  // The spy in the year service's place on the list.
  IPtr<IServiceParametresAnnee> Espion() {
    // The pointer is not kept: creating the spy with the list is enough for the lookup on the next
    // line to find it.
    Creer<TServiceAnneeEspion>(S.Liste.get(), nullptr, static_cast<TBaseXi*>(Base()));
    return Service<IServiceParametresAnnee>();
  }
  // The double in the place of I's service on the list while the answer lives (declared after the
  // double, it takes the double off the list before the double goes).
  struct TEnregistrement {
    TListeProxiesServicesInvocables* Liste;
    TGUID Guid;
    // Takes the double off the list when the scope ends. The handle must therefore be declared
    // after its double, since locals are destroyed in reverse order.
    ~TEnregistrement() { Liste->SetProxy(Guid, nullptr); }
  };
  template <class I>
  [[nodiscard]] TEnregistrement Enregistrer(I* ADouble) {
    // The handle has to be given a name by the caller. If it were dropped, its destructor would
    // run at once and the services would no longer find the double.
    S.Liste->SetProxy(I::IID, NouveauProxy(I::IID, ADouble));
    return {S.Liste.get(), I::IID};
  }
  // The year and grid blocks stored in the base's network base, as on the server: a change is then
  // protected in every open transaction and undone with it.
  void StockerBlocs() {
    // The test's base is a single-file network base (base_zyv_courante.h).
    auto* net = static_cast<TNetBaseMonoFichier*>(NetBaseDeRang(S.B.Rang()));
    FDonneeParametres.reset(Creer<TNetDonneeParametresBase>(net));
    // Both blocks are added before the whole is declared to the network base.
    // ModifierAnneeScolaire and the date calls work on the first, the grid calls on the second.
    FDonneeParametres->AjouterNetParametresBase(Creer<TNetParametresAnnee>(net, Annee()));
    FDonneeParametres->AjouterNetParametresBase(Creer<TNetParametresGrille>(net, Grille()));
    // Only the raw pointer is handed over; the fixture goes on owning the object.
    net->DeclarerNetDonneeParametresBase(FDonneeParametres.get());
  }
  // Potential and actual weeks start out equal. A later difference between DomaineCours and these
  // weeks can then only come from the re-fitting.
  uint32_t Cours(TypeEtatCours AEtat, TypeGenrePeriode APeriode, const TypeDomaine& APotentiel,
                 TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal) {
    return S.B.Article(*Base()->FCours, [&](TypeCours& c) {
      c.Etat = AEtat;
      c.Periode = APeriode;
      c.DomainePotentiel = APotentiel;
      c.DomaineCours = APotentiel;
      c.StatutCours = AStatut;
    });
  }

  TServicesPartagesEssai S;
  UniqueObjet<TNetDonneeParametresBase> FDonneeParametres;  // freed before the network base
};

// ---------------------------------------------------------------------------------------------------
// Interfaces, rows and rights

TEST(InterfacesParametres, EachInterfaceHasItsMethodsInSlotOrderAndItsGuid) {
  // The GUIDs and the lists are literal, so a change in an interface fails here until the expected
  // list is changed as well.
  struct Cas {
    const char* nom;
    TGUID guid;
    TGUID attendu;
    std::vector<std::string> declarees;
    std::vector<std::string> methodes;
  };
  const Cas cas[] = {
      {"IServiceParametresAnnee",
       IServiceParametresAnnee::IID,
       Guid("{460FA07D-A477-4DE2-82CE-FE09F1DA631C}"),
       NomsDesMethodes<IServiceParametresAnnee>(),
       {"ModifierPremiereEtDerniereDate", "ModifierNombreSemaines", "ModifierDomainesFrequences",
        "ModifierCouleursFrequences", "ModifierFrequencesActives", "ModifierNbDemiJourneesOuvrees",
        "ModifierJourFermeture", "ModifierDateFinPeriodeNotationOfficielle", "ModifierDateNotationDebut",
        "ModifierDateNotationFin", "ModifierAnneeScolaire", "AffecterPremiereDate", "AffecterDerniereDate"}},
      {"IServiceParametresGrille",
       IServiceParametresGrille::IID,
       Guid("{ED765BCC-8A3D-48A7-AC51-601735673F8E}"),
       NomsDesMethodes<IServiceParametresGrille>(),
       {"ModifierJourOuvre", "ModifierPlacesParSequence", "ModifierSequencesParJour", "ModifierDureeSequence",
        "ModifierPremierJourSemaine", "ModifierJoursConcernesDemiPension", "ModifierDemiPensionServiceRemplissage",
        "ModifierDemiPensionServiceActif", "MettreDemiPensionServicesInactifFrom", "ModifierDemiPensionServiceEffectif",
        "ModifierDemiPensionServiceDebutFin", "ModifierDemiPensionDebutFin", "ModifierDemiPensionActivations",
        "ModifierJourneeContinue", "ModifierInterClasseActive", "ModifierInterClassePlace", "ModifierJoursLibres",
        "ModifierAvecHeuresPleinesApresMidi", "ModifierGrilleImposeeparZYV"}},
      {"IServiceParametresPrevisionnel",
       IServiceParametresPrevisionnel::IID,
       Guid("{0A05031C-6129-436D-A8FF-C2120B5E3B20}"),
       NomsDesMethodes<IServiceParametresPrevisionnel>(),
       {"ModifierCalculParClassePrevDesPreferences", "ModifierColsMasqueesDesPreferences",
        "ModifierAffecterServicesSansDiscipline", "ModifierTenirCompteIndisposRepartition", "ModifierTotalDGH",
        "ModifierTotalHS", "ModifierNombreElevesParClasseParDefaut", "ModifierNombreElevesParGroupeParDefaut"}},
      {"IServiceParametresContact",
       IServiceParametresContact::IID,
       Guid("{530FA07D-A477-4DE2-82CE-FE09F1DA631B}"),
       NomsDesMethodes<IServiceParametresContact>(),
       {"ModifierIndicatifTelephonique"}},
      {"IServiceParametresRessources",
       IServiceParametresRessources::IID,
       Guid("{3BD7E1D2-9FDD-44DA-88BC-DEF604257A82}"),
       NomsDesMethodes<IServiceParametresRessources>(),
       {"ModifierNommageParties", "ModifierNommageGroupes", "ModifierQuotiteProfesseurParDefaut"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(c.guid, c.attendu);
    EXPECT_EQ(c.declarees, c.methodes);
  }
  // The year's first date: its five parameters in order.
  const TMethodeDeclaree& affecter = InterfaceDeclaree<IServiceParametresAnnee>().Methodes[11];
  // Index 11 is AffecterPremiereDate, the twelfth name in the list checked above. A method
  // inserted before it would shift the index.
  std::vector<std::string> parametres;
  // The method table also lists the return value, under the name "Result"; it is skipped so that
  // only real arguments are compared.
  for (const auto& p : affecter.Parametres)
    if (p.Nom != "Result") parametres.push_back(p.Nom);
  EXPECT_EQ(parametres, (std::vector<std::string>{"APremiereDate", "AffecterDerniereDate", "AForcerAnneeScolaire",
                                                  "APourConstructionBaseExemple", "AForcer"}));
}

// Goes from the class name to its row, its proxy, the object behind the proxy and finally its
// rights. The subject checked in the loop is the service's own; single methods may have another,
// which is checked after the loop.
TEST_F(ServicesParametres, EachServiceIsTheRealClassInItsRowWithItsMaskAndSubject) {
  struct Cas {
    const char* classe;
    TGUID guid;
    Q sujet;
  };
  for (const Cas& c : {Cas{"TServiceParametresAnnee", IServiceParametresAnnee::IID, Q::DQ_Parametre_AnneeScolaire},
                       Cas{"TServiceParametresGrille", IServiceParametresGrille::IID, Q::DQ_Parametre_Horaire},
                       Cas{"TServiceParametresPrevisionnel", IServiceParametresPrevisionnel::IID, Q::DQ_PreRentree},
                       Cas{"TServiceParametresContact", IServiceParametresContact::IID, Q::DQ_Parametre},
                       Cas{"TServiceParametresRessources", IServiceParametresRessources::IID, Q::DQ_Parametre}}) {
    SCOPED_TRACE(c.classe);
    const TLigneServiceLocal* ligne = LigneServiceLocal(c.classe);
    ASSERT_NE(ligne, nullptr);
    EXPECT_EQ(ligne->Premier.Guid, c.guid);
    IPtr<IProxyServiceInvocable> proxy = S.Liste->GetProxy(c.guid);
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetVisibilite(), 10u);
    IPtr<IInterface> impl;
    S.Liste->ServiceDuProxy(c.guid, impl);
    // The cast must give null: the object behind the proxy is then not the placeholder class.
    EXPECT_EQ(ConversionDynamique<TServiceLocalFactice>(impl.get()), nullptr);
    const TDroitsServiceDeclares* droits = TDroitsServices::Chercher(c.guid);
    ASSERT_NE(droits, nullptr);
    EXPECT_EQ(droits->Sujet, c.sujet);
    // Every method's action is known.
    for (const TMethodeDeclaree& m : droits->Interface->Methodes)
      EXPECT_TRUE(TDroitsServices::ActionDe(*droits, m.Nom).has_value()) << m.Nom;
  }
  const TDroitsServiceDeclares& grille = *TDroitsServices::Chercher(IServiceParametresGrille::IID);
  for (const TMethodeDeclaree& m : grille.Interface->Methodes) {
    // Searched anywhere in the name, because the word may stand in the middle, as in
    // MettreDemiPensionServicesInactifFrom, or at the end, as in
    // ModifierJoursConcernesDemiPension. Every other grid method must keep the timetable subject.
    const bool demiPension = m.Nom.find("DemiPension") != std::string::npos;
    EXPECT_EQ(TDroitsServices::SujetDe(grille, m.Nom),
              demiPension ? Q::DQ_Parametre_DemiPension : Q::DQ_Parametre_Horaire)
        << m.Nom;
  }
  const TDroitsServiceDeclares& annee = *TDroitsServices::Chercher(IServiceParametresAnnee::IID);
  // The year service has no exceptions: each method answers with the service's own subject.
  for (const TMethodeDeclaree& m : annee.Interface->Methodes)
    EXPECT_EQ(TDroitsServices::SujetDe(annee, m.Nom), Q::DQ_Parametre_AnneeScolaire) << m.Nom;
}

// ---------------------------------------------------------------------------------------------------
// School-year dates

TEST_F(ServicesParametres, AWednesdayFirstDateKeepsItsDayAndTheLastDateCountsFromItsMonday) {
  // Wednesday 3 September 2025, weeks from Monday: the year runs 52 weeks from Monday 1 September.
  ASSERT_EQ(JourDeLaSemaine(JourEssai(2025, 9, 3)), 4);
  // The first true asks for the last date to be derived; the other flags stay off, so the new
  // label comes from the change of year and not from forcing.
  EXPECT_FALSE(
      Service<IServiceParametresAnnee>()->AffecterPremiereDate(JourEssai(2025, 9, 3), true, false, false, false));
  EXPECT_EQ(Date(Annee()->PremiereDate()), Date(JourEssai(2025, 9, 3)));
  // 52 weeks are 364 days, so the last day is 363 days after Monday 1 September 2025, which is
  // Sunday 30 August 2026. Counting from the Wednesday would end two days later, in the middle of
  // a week.
  EXPECT_EQ(Date(Annee()->DerniereDate()), Date(JourEssai(2025, 9, 1) + 363));
  EXPECT_EQ(Date(Annee()->DateDebutPremiereSemaine()), Date(JourEssai(2025, 9, 1)));
  EXPECT_EQ(Annee()->AnneeScolaire(), "2025-2026");
  // The marking dates and periods follow the new dates: a quarter and a half of the days.
  const TDateTime f = Annee()->PremiereDate(), l = Annee()->DerniereDate();
  // 361 days from 3 September 2025 to 30 August 2026. Whole-number division gives a quarter of 90
  // days and a half of 180.
  const auto jours = static_cast<int64_t>(l - f);
  EXPECT_EQ(Annee()->DateNotationDebut(), f);
  EXPECT_EQ(Annee()->DateNotationFin(), l);
  EXPECT_EQ(Annee()->GetDateFinPeriodeNotationOfficielle(P::PremierTrimestre), f + static_cast<double>(jours / 4));
  // Divides first and doubles afterwards. The order matters for some lengths: 363 days would give
  // 180 this way and 181 with a single division by two.
  EXPECT_EQ(Annee()->GetDateFinPeriodeNotationOfficielle(P::SecondTrimestre), f + static_cast<double>(jours / 4 * 2));
  EXPECT_EQ(Annee()->GetDateFinPeriodeNotationOfficielle(P::PremierSemestre), f + static_cast<double>(jours / 2));
  for (P p : {P::TroisiemeTrimestre, P::SecondSemestre, P::PeriodeContinue})
    EXPECT_EQ(Annee()->GetDateFinPeriodeNotationOfficielle(p), l);
}

TEST_F(ServicesParametres, TheLabelIsRewrittenOnlyOnAYearChangeOrWhenForced) {
  struct Cas {
    const char* nom;
    TDateTime premiere;
    bool forcer;
    const char* libelle;
  };
  // The label follows the calendar year of the first date. Moving from 2 to 9 September 2024 keeps
  // "ancien", moving to September 2025 rewrites it, and forcing rewrites it even when the date is
  // the one already set.
  for (const Cas& c : {Cas{"same year", JourEssai(2024, 9, 9), false, "ancien"},
                       Cas{"same year, forced", JourEssai(2024, 9, 9), true, "2024-2025"},
                       Cas{"next year", JourEssai(2025, 9, 1), false, "2025-2026"},
                       Cas{"same date, forced", JourEssai(2024, 9, 2), true, "2024-2025"}}) {
    SCOPED_TRACE(c.nom);
    // Set again for each case, because the previous case has moved the first date and may have
    // rewritten the label.
    Annee()->SetPremiereEtDerniereDate(JourEssai(2024, 9, 2), JourEssai(2025, 7, 4), true);
    Annee()->SetAnneeScolaire("ancien");
    // The last date is not derived here, so the label is the only consequence under test.
    Service<IServiceParametresAnnee>()->AffecterPremiereDate(c.premiere, false, c.forcer, false, false);
    EXPECT_EQ(Date(Annee()->PremiereDate()), Date(c.premiere));
    EXPECT_EQ(Annee()->AnneeScolaire(), c.libelle);
  }
}

TEST_F(ServicesParametres, ALastDateBeforeTheFirstMovesTheFirst52WeeksBack) {
  // Friday 1 August 2024, before Monday 2 September 2024: its week ends on Sunday 4 August.
  const TDateTime d = JourEssai(2024, 8, 1);
  EXPECT_FALSE(Service<IServiceParametresAnnee>()->AffecterDerniereDate(d));
  EXPECT_EQ(Date(Annee()->DerniereDate()), Date(d));
  // The year is rebuilt to end with the week of the date given: Sunday 4 August 2024 less 363 days
  // is Monday 7 August 2023. The last date itself stays on 1 August, and the label becomes
  // 2023-2024.
  EXPECT_EQ(Date(Annee()->PremiereDate()), Date(JourEssai(2024, 8, 4) - 363));
  EXPECT_EQ(JourDeLaSemaine(Annee()->PremiereDate()), 2);  // a Monday
  EXPECT_EQ(Annee()->AnneeScolaire(), "2023-2024");
  // The marking dates follow both ends of the new year; left as they were, they would lie outside
  // it.
  EXPECT_EQ(Annee()->DateNotationDebut(), Annee()->PremiereDate());
  EXPECT_EQ(Annee()->DateNotationFin(), d);

  // A last date within the year keeps the first date and the label.
  Service<IServiceParametresAnnee>()->AffecterDerniereDate(JourEssai(2024, 6, 28));
  // 28 June 2024 lies after 7 August 2023, so the first date has no reason to move, and the
  // unchanged year keeps its label.
  EXPECT_EQ(Date(Annee()->PremiereDate()), Date(JourEssai(2024, 8, 4) - 363));
  EXPECT_EQ(Date(Annee()->DerniereDate()), Date(JourEssai(2024, 6, 28)));
  EXPECT_EQ(Annee()->AnneeScolaire(), "2023-2024");
}

TEST_F(ServicesParametres, AnEarlierLastDatePullsBackOnlyThePeriodsEndingAfterIt) {
  const TDateTime f = Annee()->PremiereDate();
  // Three explicit ends: 30 November and 31 January fall before the new last date of 28 February
  // 2025 and must stay, while 15 March falls after it and must be set again.
  Annee()->SetDateFinPeriodeNotationOfficielle(P::PremierTrimestre, JourEssai(2024, 11, 30));
  Annee()->SetDateFinPeriodeNotationOfficielle(P::SecondTrimestre, JourEssai(2025, 3, 15));
  Annee()->SetDateFinPeriodeNotationOfficielle(P::PremierSemestre, JourEssai(2025, 1, 31));
  const TDateTime l = JourEssai(2025, 2, 28);
  Service<IServiceParametresAnnee>()->ModifierPremiereEtDerniereDate(f, l, false);
  // 179 days from 2 September 2024 to 28 February 2025 give a quarter of 44, so the second quarter
  // is set to 88 days after the first date.
  const auto quart = static_cast<double>(static_cast<int64_t>(l - f) / 4);
  EXPECT_EQ(Date(Annee()->GetDateFinPeriodeNotationOfficielle(P::PremierTrimestre)), Date(JourEssai(2024, 11, 30)));
  EXPECT_EQ(Date(Annee()->GetDateFinPeriodeNotationOfficielle(P::SecondTrimestre)), Date(f + 2 * quart));
  EXPECT_EQ(Date(Annee()->GetDateFinPeriodeNotationOfficielle(P::PremierSemestre)), Date(JourEssai(2025, 1, 31)));
  // These three periods close with the year, so they always follow the last date.
  for (P p : {P::TroisiemeTrimestre, P::SecondSemestre, P::PeriodeContinue})
    EXPECT_EQ(Date(Annee()->GetDateFinPeriodeNotationOfficielle(p)), Date(l));
  EXPECT_EQ(Date(Annee()->DateNotationFin()), Date(l));
}

TEST_F(ServicesParametres, MarkingDatesGivenOnTheWrongSideSwapRoles) {
  IPtr<IServiceParametresAnnee> service = Service<IServiceParametresAnnee>();
  struct Cas {
    const char* nom;
    bool debut;
    int jour;
    int attenduDebut, attenduFin;
  };
  // Starting from the 10th to the 20th: an end on the 5th gives 5 to 10, and a start on the 30th
  // gives 20 to 30. The date already held takes the other role instead of being lost. An end equal
  // to the start is in order and gives 10 to 10.
  for (const Cas& c : {Cas{"end before the start", false, 5, 5, 10}, Cas{"start after the end", true, 30, 20, 30},
                       Cas{"start inside", true, 15, 15, 20}, Cas{"end on the start", false, 10, 10, 10}}) {
    SCOPED_TRACE(c.nom);
    // Written straight to the block, past the service, so each case starts from the same pair and
    // no swap rule plays a part in the setup.
    Annee()->SetDateNotationDebut(JourEssai(2024, 10, 10));
    Annee()->SetDateNotationFin(JourEssai(2024, 10, 20));
    if (c.debut)
      service->ModifierDateNotationDebut(JourEssai(2024, 10, c.jour));
    else
      service->ModifierDateNotationFin(JourEssai(2024, 10, c.jour));
    EXPECT_EQ(Date(Annee()->DateNotationDebut()), Date(JourEssai(2024, 10, c.attenduDebut)));
    EXPECT_EQ(Date(Annee()->DateNotationFin()), Date(JourEssai(2024, 10, c.attenduFin)));
  }
}

TEST_F(ServicesParametres, ARefusedStepLeavesNoDateHalfSet) {
  // Must come before the calls: with the blocks stored in the network base, their changes belong
  // to the transaction and are undone when it fails.
  StockerBlocs();
  IPtr<IServiceParametresAnnee> service = Espion();
  const TDateTime premiere = Annee()->PremiereDate(), derniere = Annee()->DerniereDate();
  const TDateTime notation = Annee()->DateNotationDebut();
  TServiceAnneeEspion::RefuserAnneeScolaire = true;
  // The label step throws inside the call, so both dates and the marking start have to be found as
  // they were, not only the label.
  EXPECT_THROW(service->AffecterPremiereDate(JourEssai(2025, 9, 1), true, false, false, false), EEtapeRefusee);
  EXPECT_EQ(Date(Annee()->PremiereDate()), Date(premiere));
  EXPECT_EQ(Date(Annee()->DerniereDate()), Date(derniere));
  EXPECT_EQ(Annee()->DateNotationDebut(), notation);
  EXPECT_EQ(Annee()->AnneeScolaire(), "2024-2025");
  // A last date some 22 months after the first also leads to the label step, which refuses again;
  // neither date may keep a new value.
  EXPECT_THROW(service->AffecterDerniereDate(JourEssai(2026, 7, 3)), EEtapeRefusee);
  EXPECT_EQ(Date(Annee()->PremiereDate()), Date(premiere));
  EXPECT_EQ(Date(Annee()->DerniereDate()), Date(derniere));
}

// ---------------------------------------------------------------------------------------------------
// Frequencies

TEST_F(ServicesParametres, AWeekAFrequencyChangeRefitsOnlyThePlacedWeekACourses) {
  IPtr<IServiceParametresAnnee> service = Espion();
  TSubstitutsEssai substituts;
  const auto enregistrement1 = Enregistrer<IServiceSubstitut>(&substituts);
  const auto enregistrement2 = Enregistrer<IServiceAnnulationCoursDirect>(&substituts);
  using E = TypeEtatCours;
  using G = TypeGenrePeriode;
  // Weeks 1, 3, 5 and so on up to 51.
  const TypeDomaine impaires = [] {
    TypeDomaine d;
    for (int s = 1; s <= 52; s += 2) d.Inclure(s);
    return d;
  }();
  const TypeDomaine tout = TypeDomaine::DomainePlein();
  const uint32_t refit = Cours(E::Pose, G::SemaineA, tout);
  // This course and the next are controls: one is placed but in week B, the other is in week A but
  // not placed. Neither may be touched.
  const uint32_t semaineB = Cours(E::Pose, G::SemaineB, tout);
  const uint32_t nonPlace = Cours(E::APoser, G::SemaineA, tout);
  // Its only week is 2, which is even, so nothing remains of it once week A is reduced to odd
  // weeks. It must be unplaced.
  const uint32_t sansSemaine = Cours(E::Impose, G::SemaineA, SemainesEssai(2, 2));
  // Also left without weeks, since 4 is even, but it is a replacement course: it is withdrawn as a
  // substitute for all weeks instead of being unplaced.
  const uint32_t remplacement =
      Cours(E::Pose, G::SemaineA, SemainesEssai(4, 4), TypeStatutCours::EnseignementRemplacement);
  const uint32_t pere = Cours(E::Pose, G::SemaineAB, tout);
  // The child has only week 6 and loses it. The calls then name its parent, although the parent
  // itself is in week AB and would not be re-fitted on its own account.
  const uint32_t fils = S.B.Article(*Base()->FCours, [&](TypeCours& c) {
    c.Etat = E::Pose;
    c.Periode = G::SemaineA;
    c.DomainePotentiel = SemainesEssai(6, 6);
    c.Parente = TypeParenteCours::CoursFils;
    c.NumeroCoursPere = pere;
  });
  // Two substitutes of the re-fitted course: one losing some of its weeks, one all of them.
  const uint32_t sub1 = Cours(E::Pose, G::SemaineAB, tout, TypeStatutCours::EnseignementRemplacement);
  const uint32_t sub2 = Cours(E::Pose, G::SemaineAB, tout, TypeStatutCours::EnseignementRemplacement);
  S.B.Article(*Base()->FRelationCoursSubstitut, [&](TypeRelationCoursSubstitut& r) {
    r.NumeroCoursNormal = refit;
    // Covers weeks 3 and 4. Week 3 stays in the new week A and week 4 does not, so only [4] is
    // withdrawn.
    r.NumeroCoursSubstitut = sub1;
    r.Domaine = SemainesEssai(3, 4);
  });
  S.B.Article(*Base()->FRelationCoursSubstitut, [&](TypeRelationCoursSubstitut& r) {
    r.NumeroCoursNormal = refit;
    // Covers week 8 alone, which is gone from week A. With no week left, this substitute is
    // withdrawn for the full domain.
    r.NumeroCoursSubstitut = sub2;
    r.Domaine = SemainesEssai(8, 8);
  });
  const uint32_t annulation = S.B.Article(*Base()->FAnnulationCours, [&](TypeAnnulationCours& a) {
    a.NumeroCours = refit;
    a.GenreCauseAnnulation = TypeGenreCauseAnnulation::gcaManuelle;
    // Weeks 5 to 8 straddle the new limit of week A, so this cancellation has to be adjusted as
    // well.
    a.DomaineAnnulation = SemainesEssai(5, 8);
  });

  // Week A: the odd weeks up to 7 (week 53 and above count as absent).
  TypeDomaine semainesA = SemainesEssai(1, 7) * impaires;
  // The product is the common part of the two sets: weeks 1, 3, 5 and 7. The final true asks for
  // the courses to be re-fitted too.
  service->ModifierDomainesFrequences(TypeFrequencePlace::QZ1, semainesA, true);
  // The weeks the cancellation is expected on, once its course has its new weeks.
  const TypeDomaine attendu = Base()->FRequetesAnnulationsCours->DomaineAttenduPourAnnulation(annulation);

  const auto N = [](uint32_t n) { return std::to_string(n); };
  // Courses are handled one after the other in the order they were created. For the re-fitted one,
  // the substitutes come first, then the cancellation, then the engine's recalculation. A course
  // to unplace is unplaced before it is recalculated. The week B course and the unplaced one have
  // no line.
  EXPECT_EQ(TServiceAnneeEspion::Appels,
            (std::vector<std::string>{
                "Substitut " + N(sub1) + " [4] 0", "Substitut " + N(sub2) + " " + tout.ToString() + " 0",
                "Annulation " + N(annulation) + " -" + tout.ToString() + " +" + attendu.ToString(),
                "DansDomaine " + N(refit), "Deposer " + N(sansSemaine), "DansDomaine " + N(sansSemaine),
                "Substitut " + N(remplacement) + " " + tout.ToString() + " 0", "Deposer " + N(pere),
                "DansDomaine " + N(pere)}));
  // The course could run in any week, so what it keeps is exactly the new week A.
  EXPECT_EQ(Base()->FCours->Get(refit).DomaineCours, semainesA);
  EXPECT_EQ(Base()->FCours->Get(semaineB).DomaineCours, tout);
  EXPECT_EQ(Base()->FCours->Get(nonPlace).DomaineCours, tout);
  EXPECT_EQ(Annee()->DomainesFrequences()[static_cast<size_t>(TypeFrequencePlace::QZ1)], semainesA);
  (void)fils;

  // A refused step undoes the courses already re-fitted and leaves the frequency as it was.
  substituts.RefuserAnnulation = true;
  // The re-fitted course still has its cancellation, so the run reaches the refusing step after
  // work has already been done. Both the course's weeks and the frequency must go back to 1, 3, 5
  // and 7.
  EXPECT_THROW(service->ModifierDomainesFrequences(TypeFrequencePlace::QZ1, SemainesEssai(1, 3), true), EResultat);
  EXPECT_EQ(Base()->FCours->Get(refit).DomaineCours, semainesA);
  EXPECT_EQ(Annee()->DomainesFrequences()[static_cast<size_t>(TypeFrequencePlace::QZ1)], semainesA);
  substituts.RefuserAnnulation = false;

  // Without the update only the frequency changes.
  TServiceAnneeEspion::Appels.clear();
  // The journal was emptied just before, since it still held the lines of the first run.
  service->ModifierDomainesFrequences(TypeFrequencePlace::QZ1, SemainesEssai(1, 1), false);
  EXPECT_TRUE(TServiceAnneeEspion::Appels.empty());
  EXPECT_EQ(Base()->FCours->Get(refit).DomaineCours, semainesA);
  EXPECT_EQ(Annee()->DomainesFrequences()[static_cast<size_t>(TypeFrequencePlace::QZ1)], SemainesEssai(1, 1));
}

// ---------------------------------------------------------------------------------------------------
// Grid

TEST_F(ServicesParametres, StructuralGridCallsChangeNothingAndTheFirstDayRealignsOnlyWhenAsked) {
  IPtr<IServiceParametresGrille> service = Service<IServiceParametresGrille>();
  // Taken before the calls as values to compare against afterwards: the structural setters accept
  // their arguments and must leave the grid as it is.
  const TypeJoursOuvres ouvres = Grille()->JoursOuvres();
  const uint32_t placesParJour = Grille()->PlacesParJour(), premierJour = Grille()->PremierJourSemaine();
  const TypeDuree duree = Grille()->DureeSequence();
  const TDateTime debutPremiereSemaine = Annee()->DateDebutPremiereSemaine();
  service->ModifierJourOuvre(0, false);
  service->ModifierPlacesParSequence(3);
  service->ModifierSequencesParJour(4);
  service->ModifierDureeSequence(0.5);
  service->ModifierPremierJourSemaine(4, false);
  service->ModifierPremierJourSemaine(4, true);  // the grid's first day unchanged: the year is aligned
  EXPECT_EQ(Grille()->JoursOuvres(), ouvres);
  EXPECT_EQ(Grille()->PlacesParJour(), placesParJour);
  EXPECT_EQ(Grille()->PremierJourSemaine(), premierJour);
  EXPECT_EQ(Grille()->DureeSequence(), duree);
  EXPECT_EQ(Annee()->DateDebutPremiereSemaine(), debutPremiereSemaine);

  // Weeks now begin on Wednesday: asked to update the base, the year's first week is realigned.
  Grille()->SetPremierJourSemaine(4);
  // The argument 2 differs from the 4 held by the grid. With false, neither the grid nor the year
  // reacts.
  service->ModifierPremierJourSemaine(2, false);
  EXPECT_EQ(Annee()->DateDebutPremiereSemaine(), debutPremiereSemaine);
  service->ModifierPremierJourSemaine(2, true);
  // Still 4: the day passed in is not stored, and the year is aligned on the grid's own first day.
  EXPECT_EQ(Grille()->PremierJourSemaine(), 4u);
  // 2 September 2024 is a Monday. With weeks starting on Wednesday it belongs to the week that
  // began on 28 August, while the first date itself doesn't move.
  EXPECT_EQ(Date(Annee()->DateDebutPremiereSemaine()), Date(JourEssai(2024, 8, 28)));
  EXPECT_EQ(Date(Annee()->PremiereDate()), Date(JourEssai(2024, 9, 2)));
}

TEST_F(ServicesParametres, GridSettersReachTheBlock) {
  IPtr<IServiceParametresGrille> service = Service<IServiceParametresGrille>();
  service->ModifierDemiPensionServiceEffectif(1, 120);
  // Arguments are the service's index, its start and its end; the call on the next line has no
  // index because it sets the limits of the half-board as a whole.
  service->ModifierDemiPensionServiceDebutFin(2, 3, 4);
  service->ModifierDemiPensionDebutFin(4, 6);
  service->ModifierInterClasseActive(2, true);
  service->ModifierInterClassePlace(2, 7);
  service->ModifierInterClassePlace(3, 9);  // no such half-day: nothing
  service->ModifierJoursLibres(TypeDemiJournee::Matin, 3, true);
  service->ModifierJoursConcernesDemiPension(1, false);
  EXPECT_EQ(Grille()->DemiPension().FServices[1].FEffectifService, 120u);
  EXPECT_EQ(Grille()->DemiPension().FServices[2].FDebutService, 3u);
  EXPECT_EQ(Grille()->DemiPension().FServices[2].FFinService, 4u);
  EXPECT_EQ(Grille()->DemiPension().FDebutDemiPension, 4u);
  EXPECT_EQ(Grille()->DemiPension().FFinDemiPension, 6u);
  EXPECT_TRUE(Grille()->InterClasse().GetActive(2));
  EXPECT_EQ(Grille()->InterClasse().GetPlace(2), 7);
  // The morning is the first index and the day the second, matching the call's Matin and 3.
  EXPECT_TRUE(Grille()->JoursLibres()[0][3]);
  EXPECT_FALSE(Grille()->JoursConcernesDemiPension()[1]);
  // The continuous day sets the half-board again from the grid.
  service->ModifierJourneeContinue(true);
  EXPECT_TRUE(Grille()->JourneeContinue());
}

// ---------------------------------------------------------------------------------------------------
// Forecast, contacts, resources

TEST_F(ServicesParametres, ForecastPreferencesKeepTheirUntouchedFields) {
  // Fills two fields that the call below doesn't concern. The preferences are written as one
  // record, so the service must start from the stored ones; starting from a blank record would
  // wipe these two.
  TypePreferencesPrev preferences = Base()->FParametresPrevisionnel->PreferencesPrev();
  preferences.DateDerniereRecup = JourEssai(2024, 5, 6);
  preferences.ColsMasquees.Inclure(TypeOptionColService::ColServiceME);
  Base()->FParametresPrevisionnel->SetPreferencesPrev(preferences);
  Service<IServiceParametresPrevisionnel>()->ModifierCalculParClassePrevDesPreferences(true);
  const TypePreferencesPrev& apres = Base()->FParametresPrevisionnel->PreferencesPrev();
  EXPECT_TRUE(apres.CalculParClassePrev);
  EXPECT_EQ(apres.DateDerniereRecup, JourEssai(2024, 5, 6));
  EXPECT_EQ(apres.ColsMasquees, preferences.ColsMasquees);
  Service<IServiceParametresPrevisionnel>()->ModifierTotalDGH(12.5);
  EXPECT_EQ(Base()->FParametresPrevisionnel->ValeurTotalDGH(), 12.5);
}

TEST_F(ServicesParametres, ThePrefixUpdateRollsBackWithTheCode) {
  TCoordonneesEssai coordonnees(Base());
  // The handle is not used again but needs its name: it keeps the double on the list until the end
  // of the test.
  const auto enregistrement = Enregistrer<IServiceCoordonnees>(&coordonnees);
  const uint32_t c =
      S.B.Article(*Base()->FCoordonnees, [](TypeCoordonnees& x) { x.TelephonePortable.Indicatif = "+33"; });
  IPtr<IServiceParametresContact> service = Service<IServiceParametresContact>();

  coordonnees.Refuser = true;
  // The double rewrites the record to "+262" and then throws. The code and the phone record must
  // both come back to "+33", so they have to be changed in one transaction.
  EXPECT_THROW(service->ModifierIndicatifTelephonique("+262", true), EResultat);
  EXPECT_EQ(Base()->FParametresContact->IndicatifTelephonique(), "+33");
  EXPECT_EQ(std::string(Base()->FCoordonnees->Get(c).TelephonePortable.Indicatif), "+33");

  coordonnees.Refuser = false;
  service->ModifierIndicatifTelephonique("+262", true);
  EXPECT_EQ(Base()->FParametresContact->IndicatifTelephonique(), "+262");
  EXPECT_EQ(std::string(Base()->FCoordonnees->Get(c).TelephonePortable.Indicatif), "+262");
  // With false the code changes alone: the journal below gains no line for "+590".
  service->ModifierIndicatifTelephonique("+590", false);
  EXPECT_EQ(Base()->FParametresContact->IndicatifTelephonique(), "+590");
  // Two lines, the refused call and the accepted one. Both start from "+33", which confirms that
  // the first attempt left no new code behind.
  EXPECT_EQ(coordonnees.Appels, (std::vector<std::string>{"+33 -> +262 0", "+33 -> +262 0"}));
}

TEST_F(ServicesParametres, AGroupNamingPatternNeedsFourKnownComponents) {
  using O = TEnumOptionsNomGroupe;
  IPtr<IServiceParametresRessources> service = Service<IServiceParametresRessources>();
  const TypeNommageGroupe avant = Base()->FParametresRessources->NommageGroupesGeneres();
  // An empty pattern, one with three components, and one with four of which the last is not a
  // known value. All three must be refused with the whole naming unchanged, suffix included.
  for (const TDynTypePatternNommageGroupe& refuse :
       {TDynTypePatternNommageGroupe{}, TDynTypePatternNommageGroupe{O::eongClasse, O::eongSuff, O::eongNum123},
        TDynTypePatternNommageGroupe{O::eongClasse, O::eongSuff, O::eongNum123, static_cast<O>(7)}}) {
    SCOPED_TRACE(refuse.size());
    EXPECT_THROW(service->ModifierNommageGroupes(refuse, "G."), EArgumentInvalide);
    EXPECT_EQ(Base()->FParametresRessources->NommageGroupesGeneres(), avant);
  }
  // Five components are given and only the first four are kept, so eongSuff drops out of the
  // stored pattern.
  service->ModifierNommageGroupes({O::eongNiveau, O::eongClasse, O::eongCodeMatiere, O::eongNumABC, O::eongSuff}, "G.");
  const TypeNommageGroupe& apres = Base()->FParametresRessources->NommageGroupesGeneres();
  EXPECT_EQ(apres.PatternNom,
            (TypePatternNommageGroupe{O::eongNiveau, O::eongClasse, O::eongCodeMatiere, O::eongNumABC}));
  EXPECT_EQ(apres.SuffixeNom, "G.");
}

TEST_F(ServicesParametres, ACallThroughAClientReachesTheBlocks) {
  // Filled in by Client, which sends the calls through the proxy instead of calling the service
  // directly; arguments are therefore serialised and read back.
  IPtr<TInvocateurBouclage> invocateur;
  IPtr<IServiceParametresAnnee> annee = Client<IServiceParametresAnnee>(*S.Liste, invocateur);
  annee->ModifierAnneeScolaire("2030-2031");
  annee->ModifierJourFermeture(TypeDemiJournee::ApresMidi, JourEssai(2024, 11, 11), true);
  EXPECT_EQ(Annee()->AnneeScolaire(), "2030-2031");
  // A single closing day is expected, stored under the afternoon, the half-day that was sent.
  EXPECT_EQ(Annee()->TableauJoursFermeture().GetTableauDates(TypeDemiJournee::ApresMidi).GetNombreElements(), 1);
  IPtr<TInvocateurBouclage> invocateur2;
  IPtr<IServiceParametresRessources> ressources = Client<IServiceParametresRessources>(*S.Liste, invocateur2);
  using O = TEnumOptionsNomGroupe;
  // A pattern of variable length has to survive the journey in order. It also shows that eongVide
  // counts as a known component.
  ressources->ModifierNommageGroupes({O::eongSuff, O::eongNum123, O::eongVide, O::eongClasse}, "Gr");
  EXPECT_EQ(Base()->FParametresRessources->NommageGroupesGeneres().PatternNom,
            (TypePatternNommageGroupe{O::eongSuff, O::eongNum123, O::eongVide, O::eongClasse}));
}

// The published description of a frequency's domain: the record of its 7 bytes of weeks at 0 and its
// padding byte at 7, passed by address as a const record of 8 bytes.
TEST_F(ServicesParametres, AFrequencyDomainIsDescribedAsTheRecordOfItsWeeksAndItsPadding) {
  auto* proxy =
      ConversionDynamique<TProxyGeneriqueServiceInvocable>(S.Liste->GetProxy(IServiceParametresAnnee::IID).get());
  ASSERT_TRUE(proxy);
  TMemoryStream flux;
  proxy->ChercherMethode("ModifierDomainesFrequences")
      ->SerialiserTout(FormatterSur(flux).get(), TFSComplet::ClasseFormat());
  // The description of a parameter sent as raw bytes, where only the size varies: 1 for the
  // frequency and the flag, 7 and 1 for the two parts of the domain.
  const auto brut = [](int32_t ATaille) { return Compte("TSERIALISATEURPARAMETRERAW") + H("00") + Entier(ATaille); };
  // Built piece by piece in the order of the stream: the method, then its three parameters, each
  // with its name and offset. The two fields of the domain carry offsets inside the record, 0 and
  // 7, which together cover its 8 bytes.
  const std::string attendu = Compte("ModifierDomainesFrequences") + H("1000") + H("00") + Entier(0) + Entier(3) +
                              // the frequency at 12, one raw byte
                              Compte("AFreqPlace") + Compte("AFreqPlace") + Entier(12) + H("01") + brut(1) +
                              // the domain at 16, in by address: a record of 8 bytes with its two fields
                              Compte("AValeur") + Compte("AValeur") + Entier(16) + H("05") +
                              Compte("TSERIALISATEURPARAMETRERECORD") + H("00") + Entier(8) + Entier(2) +
                              Compte("FSemaines") + Compte("AValeur.FSemaines") + Entier(0) + H("00") + brut(7) +
                              Compte("FEmpty") + Compte("AValeur.FEmpty") + Entier(7) + H("00") + brut(1) +
                              // the update flag at 20, one raw byte
                              Compte("AvecActualisationDomainesCours") + Compte("AvecActualisationDomainesCours") +
                              Entier(20) + H("01") + brut(1);
  // Compared in hexadecimal so that a failure shows at which byte the two descriptions part.
  EXPECT_EQ(Hex(Octets(flux)), Hex(attendu));
}

// A frequency's domain travels as its 8 bytes in memory order, as when it was described as 8 raw bytes,
// and the service gets the domain sent.
TEST_F(ServicesParametres, AFrequencyDomainTravelsAsItsEightBytes) {
  IPtr<TInvocateurBouclage> invocateur;
  IPtr<IServiceParametresAnnee> annee = Client<IServiceParametresAnnee>(*S.Liste, invocateur);
  TypeDomaine impaires;
  for (int w = 1; w <= TypeDomaine::SemaineMax; w += 2) impaires.Inclure(w);
  for (const TypeDomaine& domaine : {TypeDomaine::DomainePlein(), impaires}) {
    SCOPED_TRACE(domaine.ToString());
    annee->ModifierDomainesFrequences(TypeFrequencePlace::QZ1, domaine, false);
    // Ten bytes in all: one for the frequency, eight copied from the domain as it lies in memory,
    // and one for the flag, which is false.
    EXPECT_EQ(Hex(invocateur->Requete),
              Hex(H("01") + std::string(reinterpret_cast<const char*>(&domaine), 8) + H("00")));
    EXPECT_EQ(Annee()->DomainesFrequences()[static_cast<size_t>(TypeFrequencePlace::QZ1)], domaine);
  }
  // Week w is bit w of the set, and bit 0 is unused. Odd weeks give AA in each full byte; weeks 49
  // and 51 are bits 1 and 3 of the seventh byte, hence 0A. The last two zeros are the padding byte
  // and the flag.
  EXPECT_EQ(Hex(invocateur->Requete), "01 AA AA AA AA AA AA 0A 00 00");
  annee->ModifierDomainesFrequences(TypeFrequencePlace::QZ2, TypeDomaine::DomainePlein(), false);
  // The first byte is FE because bit 0 stands for no week, and the seventh is 1F for weeks 48 to
  // 52. The leading byte becomes 02 for QZ2.
  EXPECT_EQ(Hex(invocateur->Requete), "02 FE FF FF FF FF FF 1F 00 00");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
