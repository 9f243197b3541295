// The course writer, on a product base with the product's local proxy list: the writer registered local
// to the test, the direct cancellations real, the tags', precisions', national links', availabilities' and
// substitute relations' services real, the session hindrances a recording double. A new course gets an
// identifier and is its own father; a father takes the `Personnalise` distribution by the fields that
// change; a child made simple is its own father in its violation relations; the weeks a course leaves
// lose exactly their tags; a record with two bad references raises the first and writes nothing; a
// council course's writes are announced around the change; a deletion takes every dependant under one
// transaction level, a class's absence cancellations going only with the class's last part, and a failure
// at any step leaves every table as it was.
#include "services/courses/acces_cours_direct.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "kernel/net_base_trans.h"
#include "kernel/support/services_non_attendus.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/service_zyv_disponibilite.h"
#include "model/timetable/service_zyv_saisie_precision.h"
#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_saisie_precision.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_violation.h"
#include "model/timetable/types_cours.h"
#include "net/services/exceptions_services.h"
#include "services/courses/service_annulation_cours_direct.h"
#include "services/courses/support/cours_direct_essai.h"
#include "services/timetable/support/absences_cours_essai.h"

namespace nv::test {

namespace NV_FICHIER {

using G = TypeGenreRessource;
using C = TypeGenreCauseAnnulation;
using P = TypeParenteCours;

// The writer, registered as a local proxy of the list.
class TEcrivainEssai : public TServiceAccesCoursDirect {
  NV_CLASSE(TEcrivainEssai, TServiceAccesCoursDirect)
 public:
  using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

 protected:
  // The list reaches the writer through this registration. The tests fetch it by the identifier of
  // IServiceCours_DirectBasNiveau, so without it the calls to Ecrivain() would have no
  // TEcrivainEssai behind them.
  void DefinirProxies() override {
    AjouterProxy(IServiceCours_DirectBasNiveau::IID, IPtr<IProxyServiceInvocable>(::nv::Creer<TProxyServiceLocal>()),
                 VisibiliteLocale);
  }
};

// The transaction levels open on the base.
int NiveauxOuverts(TBaseXi& ABase) {
  // Starts at the current transaction and follows the mother links, counting one for each. A
  // deletion running in a single transaction gives 1, and one nested in another gives 2. A
  // transaction base of another type, or no current transaction, gives 0.
  auto* base = ConversionDynamique<TNetBaseTrans>(ABase.BaseTrans());
  int niveaux = 0;
  for (IPtr<ITransactionBase> t(base ? base->TransactionCourante() : nullptr); t; t = t->GetTransactionMere())
    ++niveaux;
  return niveaux;
}

// The hindrances of the sessions: each array deletion noted, with the transaction levels it runs under,
// and made.
class TGenantsEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceCoursGenantSession> {
  NV_CLASSE(TGenantsEssai, TObjetInterfacable)
 public:
  explicit TGenantsEssai(TBaseXiZYV* ABase) : TObjetInterfacable(false), B(ABase) {}
  // The levels are read at the moment of the call, before the records go, so a test can tell
  // afterwards which transaction the caller had open. The records are really destroyed, straight
  // in the table, because the cascade tests count what is left there.
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau) override {
    Appels.push_back("Genants.SupprimerTableau " + TexteNumeros(ANumeros));
    Niveaux.push_back(NiveauxOuverts(*B));
    for (uint32_t n : ANumeros) B->FCoursGenantSession->DetruireCS(n);
    return {};
  }
  std::vector<std::string> Appels;
  std::vector<int> Niveaux;

 protected:
  // Answers for the one interface the double stands for, then leaves other identifiers to the base
  // class. The same pattern serves TRefus below.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceCoursGenantSession>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TBaseXiZYV* B;
};

// A service of interface I that refuses every call: a failure injected at the step that calls it.
template <class I>
class TRefus : public TObjetInterfacable, public virtual TNonAttendu<I> {
 public:
  TRefus() : TObjetInterfacable(false) {}

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<I>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Base of the writer's tests and of the cascade's. The real services and the writer share one
// list, so a call to the writer meets its neighbours through that list, and swapping a proxy there
// changes what the writer calls next.
class AccesCoursDirect : public ::testing::Test {
 protected:
  void SetUp() override {
    TBaseXi* base = static_cast<TBaseXi*>(F.B.operator->());
    Creer<TServiceAnnulationCoursDirect>(F.Liste.get(), nullptr, base);
    Creer<TEcrivainEssai>(F.Liste.get(), nullptr, base);
    // Puts the recording double in the list under the hindrance service's identifier. The proxy is
    // built on the address of a fixture member, so the double belongs to the fixture and not to
    // the list.
    F.Liste->SetProxy(
        IServiceCoursGenantSession::IID,
        NouveauProxy(IServiceCoursGenantSession::IID, static_cast<IServiceCoursGenantSession*>(&Genants)));
    Prof = F.Prof();
    // A course is made only to obtain a fully filled record. The copy is kept as the template, and
    // the next line destroys the last record of the table, so that the template's own course does
    // not stay among the records the tests look at.
    Modele = F.B->FCours->Get(F.Cours(F.Place(1, 0), 1, SemainesEssai(1, 20), {}));
    F.B->FCours->DetruireCS(F.B->FCours->NumerosArticles().back());
    // The references every course needs.
    Modele.NumeroMatiere = F.B.Article(*F.B->FMatiere, [](TypeMatiere& m) { m.Code = "MATH"; });
    Modele.NumeroPonderation = F.B.Article(*F.B->FPonderation, [](TypePonderation&) {});
    Modele.NumeroAlternance = F.B.Article(*F.B->FAlternance, [](TypeAlternance&) {});
    Modele.NumeroModalite = F.B.Article(*F.B->FModalite, [](TypeModalite&) {});
    // These references are left at 0, and the tests below show that the writer accepts a course so
    // made. The subject, weighting, alternation and modality set above name existing records
    // instead, which is what the bad reference test breaks.
    Modele.NumeroLibelle = Modele.NumeroSite = Modele.NumeroCalendrier = Modele.NumeroPresident = 0;
  }
  // Fetched from the list at each call, so a test works with whatever proxies the list holds at
  // that moment.
  IPtr<IServiceCours_DirectBasNiveau> Ecrivain() { return F.Service<IServiceCours_DirectBasNiveau>(); }
  // A new simple course made by the writer, on the weeks.
  uint32_t Nouveau(const TypeDomaine& ASemaines = SemainesEssai(1, 20), P AParente = P::CoursSimple,
                   uint32_t APere = 0) {
    TypeCours c = Modele;
    // The record's identity is cleared because the template was copied from a stored course. With
    // 0 in these fields the writer is left to give the new course its own number and identifier.
    c.Ident = 0;
    c.IdentifiantCours = 0;
    c.DomaineCours = ASemaines;
    c.DomainePotentiel = ASemaines;
    c.Parente = AParente;
    // With the default 0 the course names no father, and the writer makes it its own. For a child,
    // the caller must pass the number of an existing course, as the tests do with the result of an
    // earlier creation.
    c.NumeroCoursPere = APere;
    return Ecrivain()->DoCreerCours(c);
  }
  // Goes through the writer rather than straight to the table, so the effects of adding a
  // resource, such as dating the course's father, take place as well.
  uint32_t Relation(uint32_t ACours, G AGenre, uint32_t ARessource, const TypeDomaine& ASemaines) {
    return RelationParEcrivain(*Ecrivain(), *F.B.operator->(), Modele, ACours, AGenre, ARessource, ASemaines);
  }
  void Etiqueter(uint32_t ACours, uint32_t ASemaine) { F.Etiqueter(ACours, F.Etiquette(), ASemaine); }
  std::vector<uint32_t> SemainesEtiquetees(uint32_t ACours) { return F.SemainesEtiquetees(ACours); }
  // The number of records of each table a course's deletion touches.
  std::vector<size_t> Comptes() {
    // The order of the list matters in one place: the bad reference test reads element 0 as the
    // number of courses. Elsewhere the whole list is compared before and after, so a table added
    // here is covered by the failure tests too.
    TBaseXiZYV& b = *F.B.operator->();
    return {b.FCours->NombreArticles(),
            b.FRelationCoursRessource->NombreArticles(),
            b.FSaisiePrecision->NombreArticles(),
            b.FRelationCoursEtiquette->NombreArticles(),
            b.FRelationCoursServiceGEP->NombreArticles(),
            b.FCoursGenantSession->NombreArticles(),
            b.FDisponibilite->NombreArticles(),
            b.FAnnulationCours->NombreArticles(),
            b.FRelationCoursSubstitut->NombreArticles(),
            b.FRelationCours->NombreArticles()};
  }

  TAbsencesCoursEssai F;
  TGenantsEssai Genants{F.B.operator->()};
  TypeCours Modele{};
  uint32_t Prof = 0;
};

TEST_F(AccesCoursDirect, ANewCourseGetsAnIdentifierAndIsItsOwnFather) {
  // Read before the creation, as the reference point: if this gives 7, the new course must carry
  // 8, both in the caller's record and in the stored one.
  const uint32_t compteur = F.B->FCours->GetNewCompteurIdentifiant();
  TypeCours c = Modele;
  c.IdentifiantCours = 0;
  const uint32_t n = Ecrivain()->DoCreerCours(c);
  // The writer fills the record it was given. A caller can therefore go on with the same variable,
  // as the modification tests do, and find the identifier and the father already set in it.
  EXPECT_EQ(c.IdentifiantCours, compteur + 1);
  EXPECT_EQ(c.NumeroCoursPere, n);
  EXPECT_EQ(F.B->FCours->Get(n).IdentifiantCours, compteur + 1);
  EXPECT_EQ(F.B->FCours->Get(n).NumeroCoursPere, n);

  // A child names its father: one link, the father not rewritten.
  const TypeCours pere = F.B->FCours->Get(n);
  const uint32_t fils = Nouveau(SemainesEssai(1, 20), P::CoursFils, n);
  EXPECT_EQ(F.B->FRelationCours->NumerosCoursFilsDeCoursPereNumero(n), TCardinalDynArray{fils});
  EXPECT_EQ(F.B->FCours->Get(n).DerniereModif, pere.DerniereModif);
  EXPECT_EQ(F.B->FCours->Get(fils).NumeroCoursPere, n);
}

TEST_F(AccesCoursDirect, AFatherTakesThePersonalisedDistributionByTheFieldsThatChange) {
  using M = TypeModeRepartition;
  // One row is a course to create, the single change then made to it, and the distribution mode
  // expected when the record is read back.
  struct Cas {
    P Parente;
    M Mode;
    TypeStatutCours Statut;
    void (*Changer)(TypeCours&);
    M Attendu;
  };
  auto duree = [](TypeCours& c) { c.Duree += 1; };
  auto potentiel = [](TypeCours& c) { c.DomainePotentiel = SemainesEssai(1, 10); };
  auto periode = [](TypeCours& c) { c.Periode = TypeGenrePeriode::SemaineAB; };
  auto place = [](TypeCours& c) { c.Place += 1; };
  // The first three rows show the fields that count (duration, potential weeks, period) on a
  // father of normal teaching, the third starting from Alterne. The last four each remove one
  // condition: the place is not such a field, a simple course is not a father, and replacement and
  // permanence courses keep their mode.
  const Cas cas[] = {{P::CoursPere, M::Simple, TypeStatutCours::EnseignementNormal, duree, M::Personnalise},
                     {P::CoursPere, M::Simple, TypeStatutCours::EnseignementNormal, potentiel, M::Personnalise},
                     {P::CoursPere, M::Alterne, TypeStatutCours::EnseignementNormal, periode, M::Personnalise},
                     {P::CoursPere, M::Simple, TypeStatutCours::EnseignementNormal, place, M::Simple},
                     {P::CoursSimple, M::Simple, TypeStatutCours::EnseignementNormal, duree, M::Simple},
                     {P::CoursPere, M::Simple, TypeStatutCours::EnseignementRemplacement, duree, M::Simple},
                     {P::CoursPere, M::Simple, TypeStatutCours::EnseignementPermanence, duree, M::Simple}};
  for (const Cas& k : cas) {
    TypeCours c = Modele;
    c.Ident = 0;
    c.Parente = k.Parente;
    c.ModeRepartitionReel = k.Mode;
    c.StatutCours = k.Statut;
    // A known starting period, so that the row which sets SemaineAB really changes the field. If
    // both were equal the writer would see no difference and the row would prove nothing.
    c.Periode = TypeGenrePeriode::SemaineQ;
    const uint32_t n = Ecrivain()->DoCreerCours(c);
    // Creation has already completed c, so the modification differs from the stored course by this
    // one field and the mode read back can be put down to it.
    k.Changer(c);
    Ecrivain()->DoModifierCours(n, c);
    EXPECT_EQ(F.B->FCours->Get(n).ModeRepartitionReel, k.Attendu)
        << static_cast<int>(k.Parente) << " " << static_cast<int>(k.Statut);
  }
}

TEST_F(AccesCoursDirect, AChildMadeSimpleIsItsOwnFatherInItsViolationRelations) {
  const uint32_t pere = Nouveau(), autrePere = Nouveau();
  const uint32_t fils = Nouveau(SemainesEssai(1, 20), P::CoursFils, pere);
  const uint32_t autre = Nouveau(SemainesEssai(1, 20), P::CoursFils, autrePere);
  const uint32_t violation = F.B.Article(*F.B->FViolation, [](TypeViolation&) {});
  // The child's own relation: it names the child as the course and the child's father beside it.
  const uint32_t maitre = F.B.Article(*F.B->FRelationViolationCours, [&](TypeRelationViolationCours& r) {
    r.FNumeroViolation = violation;
    r.FNumeroCours = fils;
    r.FNumeroCoursPere = pere;
  });
  // Here the child appears in the second role, as the accomplice of another course. Both places
  // hold a copy of the child's father, and both must follow when the child leaves that father.
  const uint32_t complice = F.B.Article(*F.B->FRelationViolationCours, [&](TypeRelationViolationCours& r) {
    r.FNumeroViolation = violation;
    r.FNumeroCours = autre;
    r.FNumeroCoursPere = autrePere;
    r.FContribution.FNumeroCompliceEsclave = fils;
    r.FContribution.FNumeroPereDeCompliceEsclave = pere;
  });
  TypeCours c = F.B->FCours->Get(fils);
  c.Parente = P::CoursSimple;
  Ecrivain()->DoModifierCours(fils, c);
  EXPECT_EQ(c.NumeroCoursPere, fils);
  EXPECT_EQ(F.B->FCours->Get(fils).NumeroCoursPere, fils);
  // The link to the former father must go along with the field, or that father would still list a
  // course that is now simple.
  EXPECT_TRUE(F.B->FRelationCours->NumerosCoursFilsDeCoursPereNumero(pere).empty());
  EXPECT_EQ(F.B->FRelationViolationCours->Get(maitre).FNumeroCoursPere, fils);
  EXPECT_EQ(F.B->FRelationViolationCours->Get(complice).FContribution.FNumeroPereDeCompliceEsclave, fils);
  // Counterpart of the line above: in the accomplice's record only the part about the changed
  // course is rewritten, and the other course keeps its own father.
  EXPECT_EQ(F.B->FRelationViolationCours->Get(complice).FNumeroCoursPere, autrePere);
}

TEST_F(AccesCoursDirect, TheWeeksACourseLeavesLoseExactlyTheirTags) {
  const uint32_t n = Nouveau(SemainesEssai(1, 10));
  // Weeks 5 and 6 are tagged inside the gap opened below, 2 and 9 outside it. The new domain is 1
  // to 4 and 7 to 10, so 5 and 6 leave with their tags and 2 and 9 remain.
  for (uint32_t w : {2, 5, 6, 9}) Etiqueter(n, w);
  TypeCours c = F.B->FCours->Get(n);
  c.DomaineCours = SemainesEssai(1, 4) + SemainesEssai(7, 10);
  Ecrivain()->DoModifierCours(n, c);
  EXPECT_EQ(SemainesEtiquetees(n), (std::vector<uint32_t>{2, 9}));
}

TEST_F(AccesCoursDirect, TwoBadReferencesRaiseTheFirstAndWriteNothing) {
  TypeCours c = Modele;
  c.NumeroMatiere = 9999;
  c.NumeroAlternance = 9999;
  const std::vector<size_t> avant = Comptes();
  try {
    Ecrivain()->DoCreerCours(c);
    ADD_FAILURE() << "no exception";
  } catch (const EExceptionArticleInexistant& e) {
    // With two missing references, the table carried by the exception tells which one was checked
    // first. Changing the order of the writer's checks would change the error a caller receives.
    EXPECT_EQ(e.FTable, static_cast<const TXi*>(F.B->FMatiere)) << "the subject comes before the alternation";
    EXPECT_EQ(e.FNumeroArticle, 9999u);
  }
  // The same bad record is now given to a modification, on a course that exists. The stored
  // subject must be the one from before, so the references have to be checked ahead of the write.
  const uint32_t n = Nouveau();
  const TypeCours stocke = F.B->FCours->Get(n);
  EXPECT_THROW(Ecrivain()->DoModifierCours(n, c), EExceptionArticleInexistant);
  EXPECT_EQ(F.B->FCours->Get(n).NumeroMatiere, stocke.NumeroMatiere);
  // The one extra course is the valid one made just above. Neither refused call added any.
  EXPECT_EQ(Comptes()[0], avant[0] + 1);
}

// The council events, on a product base of rank 0 (a base of another rank is a simulation base, which
// announces nothing).
class EvenementsConseil : public ::testing::Test {
 protected:
  void SetUp() override {
    // This list gets the writer alone, without the cancellation service or the hindrance double,
    // since the council course used below has no dependants.
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    Creer<TEcrivainEssai>(Liste.get(), nullptr, static_cast<TBaseXi*>(B.operator->()));
    // A precondition rather than a result: on a simulation base no event would come, and the test
    // would fail for a reason unrelated to the writer.
    ASSERT_FALSE(B->EnSimulation());
    B->Publisher().Abonner({"API"}, TypeCallbackNotification::De(this, &EvenementsConseil::Entendre));
  }
  void TearDown() override {
    // The callback is built again from the same object and method, which is how the subscription
    // is found. It has to be withdrawn here, while the fixture that receives the events still
    // exists.
    B->Publisher().Desabonner({"API"}, TypeCallbackNotification::De(this, &EvenementsConseil::Entendre));
  }
  // The words of the event, then the course record's status when one is given.
  void Entendre(TPublisher*, std::span<const std::string> AMots, void* AArg) {
    std::string ligne;
    for (const std::string& m : AMots) ligne += (ligne.empty() ? "" : " ") + m;
    // The argument arrives untyped and is read as a course record, which holds for the council
    // events this fixture provokes. An event of another kind under the same subscription would
    // need its own reading.
    if (AArg) ligne += " statut " + std::to_string(static_cast<int>(static_cast<TypeCours*>(AArg)->StatutCours));
    Evenements.push_back(ligne);
  }
  TBaseZyvCourante B{0};
  // Declared after the base, so it is destroyed before it: the list and its services work on that
  // base.
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  std::vector<std::string> Evenements;
};

TEST_F(EvenementsConseil, ACouncilCoursesWritesAreAnnouncedAroundTheChange) {
  IPtr<IServiceCours_DirectBasNiveau> ecrivain = ServiceDeListe<IServiceCours_DirectBasNiveau>(Liste.get());
  TypeCours c{};
  B->FCours->InitialiserArticle(c);
  c.NumeroMatiere = B.Article(*B->FMatiere, [](TypeMatiere& m) { m.Code = "CONS"; });
  c.NumeroPonderation = B.Article(*B->FPonderation, [](TypePonderation&) {});
  c.NumeroAlternance = B.Article(*B->FAlternance, [](TypeAlternance&) {});
  c.NumeroModalite = B.Article(*B->FModalite, [](TypeModalite&) {});
  // Copied before the status is set, so the two courses differ by the council status alone and the
  // silence checked at the end can only come from it.
  TypeCours normal = c;
  c.StatutCours = TypeStatutCours::ConseilDeClasse;
  const uint32_t n = ecrivain->DoCreerCours(c);
  c.Duree += 1;
  ecrivain->DoModifierCours(n, c);
  ecrivain->DoSupprimerCours(n);
  const std::string s = std::to_string(n);
  // The first event has no number because the course does not exist yet, and the later ones carry
  // it. Each write gives its pair in order, the event before and the event after, so the list also
  // fixes the sequence of the three writes.
  EXPECT_EQ(Evenements,
            (std::vector<std::string>{
                "conseil AvantCreation statut 1", "conseil ApresCreation " + s + " statut 1",
                "conseil AvantModification " + s + " statut 1", "conseil ApresModification " + s + " statut 1",
                "conseil AvantSuppression " + s + " statut 1", "conseil ApresSuppression " + s + " statut 1"}));
  // A normal course's writes announce nothing.
  Evenements.clear();
  ecrivain->DoSupprimerCours(ecrivain->DoCreerCours(normal));
  EXPECT_TRUE(Evenements.empty());
}

// A course with one dependant of every kind: a teacher (a precision entry on its relation, its absence
// cancelling the course on weeks 3 and 4), a tag, a national service link, a session hindrance, an
// availability, a manual cancellation and a substitute.
class CascadeSuppression : public AccesCoursDirect {
 protected:
  // The order counts: the course comes first, then its teacher relation, because the precision
  // entry needs the relation's number and the absence cancellation needs the absence's.
  void SetUp() override {
    AccesCoursDirect::SetUp();
    TBaseXiZYV& b = *F.B.operator->();
    Cours = Nouveau();
    Relation(Cours, G::Professeur, Prof, SemainesEssai(1, 20));
    const uint32_t relation = b.FRelationCoursRessource->NumerosArticlesDeCoursNumero(Cours).front();
    // This entry names the relation and not the course, so a deletion can find it only through the
    // relation and has to deal with it while that link is still known.
    F.B.Article(*b.FSaisiePrecision, [&](TypeSaisiePrecision& p) { p.NumeroRelationCoursRessource = relation; });
    const uint32_t absence =
        F.Absence(G::Professeur, Prof, F.Annuelle(3, 0, 0), F.Annuelle(4, 4, 7), F.Motif("Maladie"));
    Annulations()->Creer(Cours, C::gcaAbsence, absence, SemainesEssai(3, 4).EnDomaineHebdomadaire());
    Etiqueter(Cours, 10);
    const uint32_t service = F.B.Article(*b.FServiceGEP, [](TypeServiceGEP&) {});
    F.B.Article(*b.FRelationCoursServiceGEP, [&](TypeRelationCoursServiceGEP& r) {
      r.NumeroCoursEdt = Cours;
      r.NumeroServiceGEP = service;
    });
    F.B.Article(*b.FCoursGenantSession, [&](TypeCoursGenantSession& g) { g.NumeroCours = Cours; });
    F.B.Article(*b.FDisponibilite, [&](TypeDisponibilite& d) {
      d.GenreArticle = TypeGenreArticleDispo::GA_Cours;
      d.NumeroArticle = Cours;
    });
    // A manual cancellation has no cause record, hence the 0. Its week 6 is apart from weeks 3 and
    // 4 of the absence, so the course carries two separate cancellations.
    Annulations()->Creer(Cours, C::gcaManuelle, 0, SemainesEssai(6, 6).EnDomaineHebdomadaire());
    const uint32_t substitut =
        F.Cours(F.Place(1, 0), 1, SemainesEssai(6, 6), {}, TypeStatutCours::EnseignementRemplacement);
    F.Substitution(Cours, substitut, SemainesEssai(6, 6));
  }
  IPtr<IServiceAnnulationCoursDirect> Annulations() { return F.Service<IServiceAnnulationCoursDirect>(); }
  // Whether any record of the tables still names the course.
  std::vector<size_t> Restes() {
    TBaseXiZYV& b = *F.B.operator->();
    // The first seven figures are looked up by the course. The last counts the whole precision
    // table, as its records do not name a course; this works because the fixture creates a single
    // one.
    return {b.FRelationCoursRessource->NumerosArticlesDeCoursNumero(Cours).size(),
            b.FRelationCoursEtiquette->NumerosArticlesDeCoursNumero(Cours).size(),
            b.FRelationCoursServiceGEP->NumerosArticlesDeCoursEdtNumero(Cours).size(),
            b.FCoursGenantSession->NumerosArticlesDeCoursNumero(Cours).size(),
            b.FDisponibilite->NumerosArticlesDArticleNumeroEtGenre(Cours, TypeGenreArticleDispo::GA_Cours).size(),
            b.FAnnulationCours->NumerosArticlesDeCoursNumero(Cours).size(),
            b.FRelationCoursSubstitut->NumerosArticlesDeCoursNormalNumero(Cours).size(),
            b.FSaisiePrecision->NombreArticles()};
  }
  template <class I>
  void EssayerAvecRefus(const char* AEtape) {
    const std::vector<size_t> avant = Comptes(), restes = Restes();
    // The real proxy is kept so that it can be put back after the attempt. The refusing object is
    // local to this method, and the list must not be left pointing at it on return.
    IPtr<IProxyServiceInvocable> reel = F.Liste->GetProxy(I::IID);
    TRefus<I> refus;
    F.Liste->SetProxy(I::IID, NouveauProxy(I::IID, static_cast<I*>(&refus)));
    // An expectation that does not stop the method: even if no exception comes, the next line
    // still restores the proxy and the following steps start from a proper list.
    EXPECT_ANY_THROW(Ecrivain()->DoSupprimerCours(Cours)) << AEtape;
    F.Liste->SetProxy(I::IID, reel);
    // Both views are needed. The first counts the tables as a whole, the second shows that the
    // remaining records are still attached to this course.
    EXPECT_EQ(Comptes(), avant) << AEtape;
    EXPECT_EQ(Restes(), restes) << AEtape;
  }
  uint32_t Cours = 0;
};

TEST_F(CascadeSuppression, ADeletionTakesEveryDependantThenTheCourse) {
  // Checks the starting point, so that the zeros below mean something. The 2 stands for the
  // cancellations, one from the absence and one manual.
  EXPECT_EQ(Restes(), (std::vector<size_t>{1, 1, 1, 1, 1, 2, 1, 1}));
  Ecrivain()->DoSupprimerCours(Cours);
  EXPECT_FALSE(F.B->FCours->Existe(Cours));
  EXPECT_EQ(Restes(), (std::vector<size_t>{0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Genants.Appels.size(), 1u);
  EXPECT_EQ(Genants.Niveaux, std::vector<int>{1}) << "the whole cascade runs under the deletion's one level";
  // Deleting the same number again raises instead of passing silently, so a caller must not treat
  // the deletion as repeatable.
  EXPECT_THROW(Ecrivain()->DoSupprimerCours(Cours), EReferenceInvalide);
}

TEST_F(CascadeSuppression, AFailureAtAnyStepLeavesEveryTableAsItWas) {
  // The seven attempts use the same course one after the other, which is possible only because
  // each failed deletion gives everything back. A step that left a trace would also disturb the
  // ones after it.
  EssayerAvecRefus<IServiceSaisiePrecision>("precisions");
  EssayerAvecRefus<IServiceRelationCoursEtiquette>("tags");
  EssayerAvecRefus<IServiceRelationCoursServiceGEP>("national links");
  EssayerAvecRefus<IServiceCoursGenantSession>("session hindrances");
  EssayerAvecRefus<IServiceDisponibilite>("availabilities");
  EssayerAvecRefus<IServiceAnnulationCoursDirect>("cancellations");
  EssayerAvecRefus<IServiceRelationCoursSubstitut>("substitutes");
  // With the real services in place again the deletion succeeds, so the failed attempts have left
  // nothing behind that blocks a later one.
  Ecrivain()->DoSupprimerCours(Cours);
  EXPECT_FALSE(F.B->FCours->Existe(Cours));
}

TEST_F(AccesCoursDirect, AClassAbsenceCancellationGoesOnlyWithTheClassesLastPart) {
  const uint32_t classe = F.B.Article(*F.B->FClasse, [](TypeClasse& c) { c.Nom = "6A"; });
  auto partie = [&](const char* ANom) {
    return F.B.Article(*F.B->FPartieDeClasse, [&](TypePartieDeClasse& p) {
      p.NumeroClasse = classe;
      p.Nom = ANom;
    });
  };
  const uint32_t p1 = partie("G1"), p2 = partie("G2");
  const uint32_t n = Nouveau();
  const uint32_t r1 = Relation(n, G::PartieDivision, p1, SemainesEssai(1, 20));
  const uint32_t r2 = Relation(n, G::PartieDivision, p2, SemainesEssai(1, 20));
  // The absence is that of the class, while the course holds only its two parts. The writer
  // therefore has to go from a part to its class to know whether the cancellation still has a
  // reason to exist.
  const uint32_t absence = F.Absence(G::Classe, classe, F.Annuelle(3, 0, 0), F.Annuelle(3, 4, 7), F.Motif("Sortie"));
  const uint32_t a = F.Service<IServiceAnnulationCoursDirect>()->Creer(n, C::gcaAbsence, absence,
                                                                       SemainesEssai(3, 3).EnDomaineHebdomadaire());
  // After this deletion G2 still ties the class to the course, so the cancellation of week 3
  // stays. Once r2 goes as well, no part of the class is left and it is removed.
  Ecrivain()->DoSupprimerRelationCoursRessource(r1);
  EXPECT_TRUE(F.B->FAnnulationCours->Existe(a)) << "the class's other part stays on the course";
  Ecrivain()->DoSupprimerRelationCoursRessource(r2);
  EXPECT_FALSE(F.B->FAnnulationCours->Existe(a)) << "the class's last part went";
}

TEST_F(AccesCoursDirect, AResourceOfAChildDatesItAndItsFather) {
  const uint32_t pere = Nouveau();
  TypeCours p = F.B->FCours->Get(pere);
  p.Parente = P::CoursPere;
  Ecrivain()->DoModifierCours(pere, p);
  const uint32_t fils = Nouveau(SemainesEssai(1, 20), P::CoursFils, pere);
  TypeCours vieux = F.B->FCours->Get(pere);
  vieux.DerniereModif = 0;
  // Written straight to the table with a date of 0, as a marker. Any other value found afterwards
  // shows that the writer dated the father when it touched the child.
  F.B->FCours->ModifierCS(pere, vieux);
  Relation(fils, G::Groupe, F.B.Article(*F.B->FGroupe, [](TypeGroupe& g) { g.Nom = "G"; }), SemainesEssai(1, 20));
  EXPECT_NE(F.B->FCours->Get(pere).DerniereModif, 0);
  // Adding the group has dated the father without setting this element. The teacher added next
  // sets it, and removing that teacher clears it although the group is still on the child.
  EXPECT_FALSE(F.B->FCours->Get(pere).InfosCours.Contient(0)) << "a group does not count";
  const uint32_t r = Relation(fils, G::Professeur, Prof, SemainesEssai(1, 20));
  EXPECT_TRUE(F.B->FCours->Get(pere).InfosCours.Contient(0));
  Ecrivain()->DoSupprimerRelationCoursRessource(r);
  EXPECT_FALSE(F.B->FCours->Get(pere).InfosCours.Contient(0));
}

TEST_F(AccesCoursDirect, AChildDeletedWithItsResourcesDatesItsFatherOnItsOwnResources) {
  const uint32_t pere = Nouveau();
  TypeCours p = F.B->FCours->Get(pere);
  p.Parente = P::CoursPere;
  Ecrivain()->DoModifierCours(pere, p);
  const uint32_t fils = Nouveau(SemainesEssai(1, 20), P::CoursFils, pere);
  Relation(fils, G::Professeur, Prof, SemainesEssai(1, 20));
  Relation(fils, G::Groupe, F.B.Article(*F.B->FGroupe, [](TypeGroupe& g) { g.Nom = "G"; }), SemainesEssai(1, 20));
  TypeCours vieux = F.B->FCours->Get(pere);
  // The teacher must have set the element on the father first, otherwise finding it absent after
  // the deletion would prove nothing.
  ASSERT_TRUE(vieux.InfosCours.Contient(0));
  vieux.DerniereModif = 0;
  F.B->FCours->ModifierCS(pere, vieux);
  // The child's relations go as part of its own deletion here, not through separate calls, and the
  // father must still be dated and its element cleared as if they had been removed one by one.
  Ecrivain()->DoSupprimerCours(fils);
  EXPECT_FALSE(F.B->FCours->Existe(fils));
  EXPECT_NE(F.B->FCours->Get(pere).DerniereModif, 0);
  EXPECT_FALSE(F.B->FCours->Get(pere).InfosCours.Contient(0)) << "the father keeps no child with resources";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
