// The week-by-week substitution of rooms, on a current base whose year is cut in two calendar periods
// (weeks 1-10, 11-52), odd weeks A and even weeks B, and on a double of the course services that writes
// into the tables as they would (a course taken off, split with its relations (a child: its father and
// its children), duplicated with its relations, placed, put back in its father, locked, deleted; a
// relation's weeks changed, a room added) and notes each call: a key or a week's value that designates no
// relation or no room refused before anything is written; a vector of zeros changing nothing; a weekly
// course whose A weeks get one room and B weeks another becoming an A and a B course put back at the former
// place; the weeks on which the vector names the relation's own room, or that the filter leaves out,
// untouched; an imposed course locked again; a refused placing rolling the whole application back; a child
// split at a calendar period, the piece split off taking the substitution of its weeks; a period of one
// fortnight keeping one course on both fortnights; a weekly father left on one fortnight losing its
// children of the other; the rooms of several occurrences handed to the room-occurrence update; the room
// weeks of a single-fortnight course corrected by its period; a substitution naming another rank applied
// to the base that receives it.
#include "services/courses/application_substitution_ressources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/domain/applicateur_substitution_ressource.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/parametres_annee.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "net/services/exceptions_services.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using Q = TypeGenrePeriode;

TypeDomaine Semaines(int ADebut, int AFin, int APas = 1) {
  TypeDomaine d;
  for (int w = ADebut; w <= AFin; w += APas) d.Inclure(w);
  return d;
}

std::string NomEnum(Q APeriode) {
  static const char* const noms[] = {"SemaineA", "SemaineB", "SemaineAB", "SemaineQ"};
  return noms[static_cast<size_t>(APeriode)];
}
std::string NomEnum(TypeEtatCours AEtat) {
  static const char* const noms[] = {"EnEchec", "Impose", "Pose", "APoser"};
  return noms[static_cast<size_t>(AEtat)];
}

class TCoursSubstitutionEssai : public TObjetInterfacable,
                                public virtual TNonAttendu<IServiceCours>,
                                public virtual TNonAttendu<IServiceCoursDirect>,
                                public virtual TNonAttendu<IServiceCours_DirectBasNiveau> {
  NV_CLASSE(TCoursSubstitutionEssai, TObjetInterfacable)
 public:
  TCoursSubstitutionEssai() : TObjetInterfacable(false) {}
  ~TCoursSubstitutionEssai() override {
    if (!FBase || !FBase->ListeProxies()) return;
    for (const TGUID& s : {IServiceCours::IID, IServiceCoursDirect::IID, IServiceCours_DirectBasNiveau::IID})
      FBase->ListeProxies()->SetProxy(s, nullptr);
    if (FBase->ListeProxies() == FListe.get()) TSetupBaseXi::SetListeProxies(FBase, nullptr);
  }
  void Enregistrer(TBaseXiZYV* ABase) {
    FBase = ABase;
    if (!ABase->ListeProxies()) {
      FListe.reset(::nv::Creer<TListeProxiesServicesInvocables>());
      TSetupBaseXi::SetListeProxies(ABase, FListe.get());
    }
    TListeProxiesServicesInvocables* l = ABase->ListeProxies();
    l->SetProxy(IServiceCours::IID, NouveauProxy(IServiceCours::IID, static_cast<IServiceCours*>(this)));
    l->SetProxy(IServiceCoursDirect::IID,
                NouveauProxy(IServiceCoursDirect::IID, static_cast<IServiceCoursDirect*>(this)));
    l->SetProxy(IServiceCours_DirectBasNiveau::IID,
                NouveauProxy(IServiceCours_DirectBasNiveau::IID, static_cast<IServiceCours_DirectBasNiveau*>(this)));
  }

  std::vector<std::string> Appels;
  int Verrous = 0;
  std::set<uint32_t> PlacementsRefuses;

  // IServiceCours
  void VerrouillerTousCompactages() override { ++Verrous, Noter("Cours.VerrouillerTousCompactages"); }
  void DeverrouillerTousCompactages() override { --Verrous, Noter("Cours.DeverrouillerTousCompactages"); }
  void ToutCompacter() override { Noter("Cours.ToutCompacter"); }
  TypeRefus Deposer(uint32_t ACours, TypeDomaine ADomaine, TypeOptionsDeposeCours) override {
    Noter("Cours.Deposer " + N(ACours) + " " + ADomaine.ToString());
    TypeCours c = Cours().Get(ACours);
    c.Etat = TypeEtatCours::APoser;
    c.DomaineCours = TypeDomaine::DomaineVide();
    Cours().ModifierArticle(ACours, c);
    return {};
  }
  // The course (a child: its father, with its children) keeps the weeks of the periods given, its relations
  // cut to them; a copy takes its other weeks (a father's children copied under the father's copy).
  TypeRefus Fractionner(uint32_t ACours, TypeDomaine ADomaine, uint32_t& ACree) override {
    Noter("Cours.Fractionner " + N(ACours) + " " + ADomaine.ToString());
    ACree = 0;
    const TypeCours c = Cours().Get(ACours);
    const uint32_t tete = c.Parente == TypeParenteCours::CoursFils ? c.NumeroCoursPere : ACours;
    const TypeDomaine reste = (Cours().Get(tete).DomainePotentiel - ADomaine) * TypeDomaine::DomainePlein();
    if (reste.EstVide()) return {};
    ACree = Copier(tete, reste);
    for (uint32_t f : Cours().ListeFils(tete)) {
      const uint32_t numero = Copier(f, reste);
      TypeCours copie = Cours().Get(numero);
      copie.NumeroCoursPere = ACree;
      Cours().ModifierArticle(numero, copie);
      Garder(f, ADomaine);
    }
    Garder(tete, ADomaine);
    return {};
  }
  TypeResultatPlacement PoserFils(uint32_t ACours, uint32_t APlace, TypeGenrePeriode AQuinzaine, uint32_t, TypeDomaine,
                                  TypeOptionsPlacementCours) override {
    Noter("Cours.PoserFils " + N(ACours) + " " + N(APlace) + " " + NomEnum(AQuinzaine));
    TypeCours c = Cours().Get(ACours);
    c.Place = APlace;
    c.Periode = AQuinzaine;
    c.Etat = TypeEtatCours::Pose;
    c.DomaineCours = c.DomainePotentiel;
    Cours().ModifierArticle(ACours, c);
    return {};
  }
  TypeRefus SetDomaineRelationCoursRessource(uint32_t ARelation, TypeDomaine ADomaine, TypeOptionsModifRessource,
                                             const TCardinalDynArray&) override {
    Noter("Cours.SetDomaineRelationCoursRessource " + N(ARelation) + " " + ADomaine.ToString());
    if ((ADomaine * TypeDomaine::DomainePlein()).EstVide()) {
      Relations().DetruireArticle(ARelation);
      return {};
    }
    TypeRelationCoursRessource r = Relations().Get(ARelation);
    r.DomaineRelation = ADomaine;
    Relations().ModifierArticle(ARelation, r);
    return {};
  }
  TypeRefus ModifierRessource(uint32_t ACours, TypeGenreRessource AGenre, uint32_t, uint32_t ANouvelle,
                              TypeDomaine ADomaine, TypeOptionsModifRessource) override {
    Noter("Cours.ModifierRessource " + N(ACours) + " " + N(ANouvelle) + " " + ADomaine.ToString());
    TypeRelationCoursRessource r;
    Relations().InitialiserArticle(r);
    r.Ident = ++FIdent;
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ANouvelle;
    r.DomaineRelation = ADomaine;
    Relations().CreerArticle(r);
    return {};
  }
  TypeResultatPlacement Placer(uint32_t ACours, uint32_t APlace, TypeGenrePeriode AQuinzaine, uint32_t,
                               TypeDomaine ADomaine, TypeOptionsPlacementCours) override {
    Noter("Cours.Placer " + N(ACours) + " " + N(APlace) + " " + NomEnum(AQuinzaine) + " " + ADomaine.ToString());
    TypeResultatPlacement resultat;
    if (PlacementsRefuses.count(ACours)) {
      resultat.Refus.Inclure(TypeCodeRefus::CODE_REFUS_SUPERPOSITION);
      return resultat;
    }
    TypeCours c = Cours().Get(ACours);
    c.Place = APlace;
    c.Periode = AQuinzaine;
    c.Etat = TypeEtatCours::Pose;
    c.DomaineCours = ADomaine;
    Cours().ModifierArticle(ACours, c);
    return resultat;
  }
  TypeRefus ModifierVerrou(uint32_t ACours, TypeVerrou AVerrou) override {
    Noter("Cours.ModifierVerrou " + N(ACours) + " " + N(static_cast<uint32_t>(AVerrou)));
    TypeCours c = Cours().Get(ACours);
    c.Etat = TypeEtatCours::Impose;
    Cours().ModifierArticle(ACours, c);
    return {};
  }
  TypeRefus Supprimer(uint32_t ACours, TypeOptionsSuppressionCours) override {
    Noter("Cours.Supprimer " + N(ACours));
    for (uint32_t r : Relations().NumerosArticlesDeCoursNumero(ACours)) Relations().DetruireArticle(r);
    Cours().DetruireArticle(ACours);
    return {};
  }
  TypeRefusMultiple Supprimer(const TCardinalDynArray& ACours, TypeOptionsSuppressionCours AOptions) override {
    for (uint32_t c : ACours) Supprimer(c, AOptions);
    return {};
  }

  // IServiceCoursDirect: each model copied with its relations on the weeks given.
  TCardinalDynArray Dupliquer(const TCardinalDynArray& AModeles, uint32_t, const TypeDomaineHebdomadaire& ADomaine,
                              uint32_t, TypeModeDuplicationCours) override {
    TCardinalDynArray copies;
    for (uint32_t m : AModeles) {
      Noter("CoursDirect.Dupliquer " + N(m));
      copies.push_back(Copier(m, TypeDomaine::DepuisDomaineHebdomadaire(ADomaine)));
    }
    return copies;
  }

  // IServiceCours_DirectBasNiveau
  void DoModifierCours(uint32_t ACours, TypeCours& AContenu) override {
    Noter("Direct.DoModifierCours " + N(ACours) + " " + NomEnum(AContenu.Periode));
    Cours().ModifierArticle(ACours, AContenu);
  }
  void DoModifierRelationCoursRessource(uint32_t ARelation, TypeRelationCoursRessource& AContenu) override {
    Noter("Direct.DoModifierRelationCoursRessource " + N(ARelation) + " " + AContenu.DomaineRelation.ToString());
    Relations().ModifierArticle(ARelation, AContenu);
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceCours, IServiceCoursDirect, IServiceCours_DirectBasNiveau>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  static std::string N(uint32_t A) { return std::to_string(A); }
  void Noter(const std::string& AAppel) { Appels.push_back(AAppel); }
  TXiCours& Cours() { return *FBase->FCours; }
  TXiRelationCoursRessource& Relations() { return *FBase->FRelationCoursRessource; }
  // The copy keeps the model's identifier; a relation left with no week is not copied.
  uint32_t Copier(uint32_t AModele, const TypeDomaine& ASemaines) {
    TypeCours c = Cours().Get(AModele);
    c.Ident = ++FIdent;
    c.DomainePotentiel = c.DomainePotentiel * ASemaines;
    c.DomaineCours = c.DomaineCours * ASemaines;
    const uint32_t copie = Cours().CreerArticle(c);
    for (uint32_t r : Relations().NumerosArticlesDeCoursNumero(AModele)) {
      TypeRelationCoursRessource rel = Relations().Get(r);
      rel.Ident = ++FIdent;
      rel.NumeroCours = copie;
      rel.DomaineRelation = rel.DomaineRelation * ASemaines;
      if (!(rel.DomaineRelation * TypeDomaine::DomainePlein()).EstVide()) Relations().CreerArticle(rel);
    }
    return copie;
  }
  // The course and its relations cut to the weeks (a relation left with no week deleted).
  void Garder(uint32_t ACours, const TypeDomaine& ASemaines) {
    TypeCours c = Cours().Get(ACours);
    c.DomainePotentiel = c.DomainePotentiel * ASemaines;
    c.DomaineCours = c.DomaineCours * ASemaines;
    Cours().ModifierArticle(ACours, c);
    for (uint32_t r : Relations().NumerosArticlesDeCoursNumero(ACours)) {
      TypeRelationCoursRessource rel = Relations().Get(r);
      rel.DomaineRelation = rel.DomaineRelation * ASemaines;
      if ((rel.DomaineRelation * TypeDomaine::DomainePlein()).EstVide())
        Relations().DetruireArticle(r);
      else
        Relations().ModifierArticle(r, rel);
    }
  }

  TBaseXiZYV* FBase = nullptr;
  UniqueObjet<TListeProxiesServicesInvocables> FListe;
  uint32_t FIdent = 800000;
};

class SubstitutionRessources : public ::testing::Test {
 protected:
  SubstitutionRessources() {
    for (const auto& [libelle, semaines] : {std::pair{"P1", Semaines(1, 10)}, std::pair{"P2", Semaines(11, 52)}})
      B.Article(*B->FPeriodeCalendrier, [&, &libelle = libelle, &semaines = semaines](TypePeriodeCalendrier& p) {
        p.Libelle = libelle;
        p.DomainePeriode = semaines;
      });
    B->FParametresAnnee->SetDomainesFrequences(TypeFrequencePlace::QZ1, Semaines(1, 52, 2));
    B->FParametresAnnee->SetDomainesFrequences(TypeFrequencePlace::QZ2, Semaines(2, 52, 2));
    B->FParametresAnnee->SetDomainesFrequences(TypeFrequencePlace::H, Semaines(1, 52));
    S0 = Salle("S0");
    SA = Salle("SA");
    SB = Salle("SB");
    Services.Enregistrer(B.B);
  }

  uint32_t Salle(const std::string& ANom) {
    return B.Article(*B->FSalle, [&](TypeSalle& s) { s.Nom = ANom; });
  }
  uint32_t Cours(TypeEtatCours AEtat, Q APeriode = Q::SemaineAB,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0,
                 const TypeDomaine& ASemaines = Semaines(1, 10)) {
    const uint32_t n = B.Cours(AParente, APere);
    TypeCours c = B->FCours->Get(n);
    c.IdentifiantCours = 500 + n;
    c.Etat = AEtat;
    c.Periode = APeriode;
    c.Place = 12;
    c.DomainePotentiel = ASemaines;
    c.DomaineCours = EstPlace(AEtat) ? ASemaines : TypeDomaine::DomaineVide();
    B->FCours->ModifierArticle(n, c);
    return n;
  }
  // The rooms of a course and their weeks, "room:weeks" in relation order.
  std::string Salles(uint32_t ACours) {
    std::string texte;
    for (uint32_t r : B->FRelationCoursRessource->NumerosArticlesDuCoursDuGenre(ACours, G::Salle)) {
      const TypeRelationCoursRessource rel = B->FRelationCoursRessource->Get(r);
      const uint32_t s = rel.NumeroRessource;
      texte += std::string(texte.empty() ? "" : " ") +
               (s == S0   ? "S0"
                : s == SA ? "SA"
                : s == SB ? "SB"
                          : "?") +
               ":" + rel.DomaineRelation.ToString();
    }
    return texte;
  }
  // The courses made since (and, when it is still there, the course given), each as "state place period
  // weeks rooms".
  std::multiset<std::string> Descriptions(const std::set<uint32_t>& AAvant, uint32_t ACours) {
    std::multiset<std::string> d;
    for (uint32_t c : B->FCours->NumerosArticles())
      if (c == ACours || !AAvant.count(c))
        d.insert(Etat(c) + " " + B->FCours->Get(c).DomainePotentiel.ToString() + " " + Salles(c));
    return d;
  }
  std::set<uint32_t> NumerosCours() {
    const TCardinalDynArray numeros = B->FCours->NumerosArticles();
    return {numeros.begin(), numeros.end()};
  }
  // The room-occurrence update, noting the rooms it is given.
  TApplicateurSubstitutionRessource::TMiseAJourOccurrencesSalle MiseAJour() {
    return [this](uint32_t ASalle) { SallesMisesAJour.push_back(ASalle); };
  }
  size_t NombreAppels(const std::string& AAppel) {
    return static_cast<size_t>(std::count(Services.Appels.begin(), Services.Appels.end(), AAppel));
  }
  std::string Etat(uint32_t ACours) {
    const TypeCours c = B->FCours->Get(ACours);
    return NomEnum(c.Etat) + " " + std::to_string(c.Place) + " " + NomEnum(c.Periode);
  }

  TBaseZyvCourante B;
  TCoursSubstitutionEssai Services;
  std::vector<uint32_t> SallesMisesAJour;
  uint32_t S0 = 0, SA = 0, SB = 0;
};

TEST_F(SubstitutionRessources, UneValeurQuiNEstPasUneSalleOuUneCleSansRelationRefuseeAvantToutEcriture) {
  const uint32_t k = Cours(TypeEtatCours::Pose);
  const uint32_t r = B.Relation(k, G::Salle, S0, Semaines(1, 10));
  const uint32_t prof = B.Article(*B->FProfesseur, [](TypeProfesseur& p) { p.Nom = "P"; });
  {
    TSubstitutionRessources subst(B.Rang(), TypeDomaine::DomainePlein());
    subst.Vecteur(r).AffecterSurDomaine(Semaines(1, 4), SA);
    subst.Vecteur(r).AffecterSurDomaine(Semaines(5, 5), prof + 1000);
    EXPECT_THROW(AppliquerSubstitutionRessourcesEnTransaction(*B.B, subst, MiseAJour()), EExceptionArticleInexistant);
  }
  {
    TSubstitutionRessources subst(B.Rang(), TypeDomaine::DomainePlein());
    subst.Vecteur(r + 1000).AffecterSurDomaine(Semaines(1, 4), SA);
    EXPECT_THROW(AppliquerSubstitutionRessourcesEnTransaction(*B.B, subst, MiseAJour()), EExceptionArticleInexistant);
  }
  EXPECT_TRUE(Services.Appels.empty()) << "nothing asked of the course services";
  EXPECT_EQ(Salles(k), "S0:" + Semaines(1, 10).ToString());
}

TEST_F(SubstitutionRessources, UnVecteurDeZerosNeChangeRien) {
  const uint32_t k = Cours(TypeEtatCours::Pose);
  const uint32_t r = B.Relation(k, G::Salle, S0, Semaines(1, 10));
  TSubstitutionRessources subst(B.Rang(), TypeDomaine::DomainePlein());
  subst.Vecteur(r);
  const TypeCours avant = B->FCours->Get(k);
  AppliquerSubstitutionRessourcesEnTransaction(*B.B, subst, MiseAJour());
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"Cours.VerrouillerTousCompactages",
                                                       "Cours.DeverrouillerTousCompactages", "Cours.ToutCompacter"}));
  EXPECT_EQ(Salles(k), "S0:" + Semaines(1, 10).ToString());
  EXPECT_EQ(Etat(k), NomEnum(avant.Etat) + " 12 SemaineAB");
}

TEST_F(SubstitutionRessources, CoursHebdomadaireSalleAEtSalleBDevientUnCoursAEtUnCoursB) {
  const uint32_t k = Cours(TypeEtatCours::Pose);
  const uint32_t r = B.Relation(k, G::Salle, S0, Semaines(1, 10));
  const size_t coursAvant = B->FCours->NombreArticles();
  TSubstitutionRessources subst(B.Rang(), TypeDomaine::DomainePlein());
  subst.Vecteur(r).AffecterSurDomaine(Semaines(1, 10, 2), SA);
  subst.Vecteur(r).AffecterSurDomaine(Semaines(2, 10, 2), SB);

  AppliquerSubstitutionRessourcesEnTransaction(*B.B, subst, MiseAJour());

  ASSERT_EQ(B->FCours->NombreArticles(), coursAvant + 1) << "one B course made";
  const uint32_t kb = B->FCours->NumerosArticles().back();
  EXPECT_EQ(Etat(k), "Pose 12 SemaineA") << "put back at its place, on A";
  EXPECT_EQ(Etat(kb), "Pose 12 SemaineB");
  EXPECT_EQ(Salles(k), "SA:" + Semaines(1, 10).ToString());
  EXPECT_EQ(Salles(kb), "SB:" + Semaines(1, 10).ToString());
  EXPECT_EQ(Services.Verrous, 0) << "compaction unlocked";
  EXPECT_EQ(Services.Appels.back(), "Cours.ToutCompacter");
}

// A substitution read from a client names a rank of the client's: it is applied to the base whose
// service received it.
TEST_F(SubstitutionRessources, UneSubstitutionDUnAutreRangSAppliqueALaBaseQuiLaRecoit) {
  const uint32_t k = Cours(TypeEtatCours::Pose);
  const uint32_t r = B.Relation(k, G::Salle, S0, Semaines(1, 10));
  TSubstitutionRessources subst(B.Rang() + 7, TypeDomaine::DomainePlein());
  subst.Vecteur(r).AffecterSurDomaine(Semaines(1, 10), SA);
  AppliquerSubstitutionRessourcesEnTransaction(*B.B, subst, MiseAJour());
  EXPECT_EQ(Salles(k), "SA:" + Semaines(1, 10).ToString());
  EXPECT_EQ(subst.FIBase, B.Rang());
}

TEST_F(SubstitutionRessources, CoursImposeReverrouilleEtPlacementRefuseAnnuleTout) {
  for (const bool refuse : {false, true}) {
    SCOPED_TRACE(refuse ? "placing refused" : "placed");
    Services.Appels.clear();
    Services.PlacementsRefuses.clear();
    const uint32_t k = Cours(TypeEtatCours::Impose);
    const uint32_t r = B.Relation(k, G::Salle, S0, Semaines(1, 10));
    if (refuse) Services.PlacementsRefuses.insert(k);
    TSubstitutionRessources subst(B.Rang(), TypeDomaine::DomainePlein());
    subst.Vecteur(r).AffecterSurDomaine(Semaines(1, 10), SA);
    if (!refuse) {
      AppliquerSubstitutionRessourcesEnTransaction(*B.B, subst, MiseAJour());
      EXPECT_EQ(Etat(k), "Impose 12 SemaineAB") << "locked again at its place";
      EXPECT_EQ(Salles(k), "SA:" + Semaines(1, 10).ToString());
      EXPECT_EQ(Services.Appels[Services.Appels.size() - 3], "Cours.ModifierVerrou " + std::to_string(k) + " 1");
      continue;
    }
    try {
      AppliquerSubstitutionRessourcesEnTransaction(*B.B, subst, MiseAJour());
      ADD_FAILURE() << "a refused placing must fail the substitution";
    } catch (const EEtapeRefusee& e) {
      EXPECT_STREQ(e.what(), MsgProblemeSubstitutionRessources);
    }
    EXPECT_EQ(Etat(k), "Impose 12 SemaineAB") << "rolled back: as before";
    EXPECT_EQ(B->FCours->Get(k).DomaineCours, Semaines(1, 10));
    EXPECT_EQ(Salles(k), "S0:" + Semaines(1, 10).ToString()) << "rolled back: the old room";
    EXPECT_EQ(Services.Verrous, 0);
  }
}

TEST_F(SubstitutionRessources, SemainesDeLaSalleElleMemeOuHorsDuFiltreLaisseesEnPlace) {
  const TypeDomaine annee = Semaines(1, 20);
  const struct {
    const char* Nom;
    TypeDomaine Filtre;
    bool SallePropreAvant;  // the vector names the relation's own room on weeks 1-10
  } cas[] = {
      {"own room on the first period", TypeDomaine::DomainePlein(), true},
      {"filter on the second period", Semaines(11, 52), false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    Services.Appels.clear();
    const uint32_t k = Cours(TypeEtatCours::Pose, Q::SemaineAB, TypeParenteCours::CoursSimple, 0, annee);
    const uint32_t r = B.Relation(k, G::Salle, S0, annee);
    TSubstitutionRessources subst(B.Rang(), c.Filtre);
    subst.Vecteur(r).AffecterSurDomaine(annee, SA);
    if (c.SallePropreAvant) subst.Vecteur(r).AffecterSurDomaine(Semaines(1, 10), S0);
    AppliquerSubstitutionRessourcesEnTransaction(*B.B, subst, MiseAJour());
    const TCardinalDynArray s0 = B->FRelationCoursRessource->NumerosArticlesDuCoursDeRessource(k, G::Salle, S0);
    ASSERT_EQ(s0.size(), 1u);
    EXPECT_EQ(B->FRelationCoursRessource->Get(s0[0]).DomaineRelation, Semaines(1, 10)) << "the first period kept";
    const TCardinalDynArray sa = B->FRelationCoursRessource->NumerosArticlesDuCoursDeRessource(k, G::Salle, SA);
    ASSERT_EQ(sa.size(), 1u);
    EXPECT_TRUE((Semaines(11, 20) - B->FRelationCoursRessource->Get(sa[0]).DomaineRelation).EstVide())
        << "the second period substituted";
    EXPECT_EQ(Etat(k), "Pose 12 SemaineAB") << "a weekly course whose fortnights agree is not split";
  }
}

// A child whose rooms differ between the two calendar periods: its father is split at the first period, the
// piece of the child in the father's copy takes the substitution of the other weeks (the course pieces of a
// split get an emplacement and a substitution), and each child is put back in its father at its place.
TEST_F(SubstitutionRessources, UnFilsDontLaSubstitutionDiffereEntrePeriodesEstFractionneALaPremiere) {
  const TypeDomaine annee = Semaines(1, 20);
  const uint32_t pere = Cours(TypeEtatCours::Pose, Q::SemaineAB, TypeParenteCours::CoursPere, 0, annee);
  const uint32_t fils = Cours(TypeEtatCours::Pose, Q::SemaineAB, TypeParenteCours::CoursFils, pere, annee);
  const uint32_t r = B.Relation(fils, G::Salle, S0, annee);
  const std::set<uint32_t> avant = NumerosCours();
  TSubstitutionRessources subst(B.Rang(), TypeDomaine::DomainePlein());
  subst.Vecteur(r).AffecterSurDomaine(Semaines(1, 10), SA);
  subst.Vecteur(r).AffecterSurDomaine(Semaines(11, 20), SB);

  AppliquerSubstitutionRessourcesEnTransaction(*B.B, subst, MiseAJour());

  EXPECT_EQ(NombreAppels("Cours.Fractionner " + std::to_string(fils) + " " + Semaines(1, 10).ToString()), 1u);
  std::vector<uint32_t> nouveaux;
  for (uint32_t c : NumerosCours())
    if (!avant.count(c)) nouveaux.push_back(c);
  ASSERT_EQ(nouveaux.size(), 2u) << "the father's copy and its child's";
  const uint32_t pere2 = nouveaux[0], fils2 = nouveaux[1];
  EXPECT_EQ(B->FCours->Get(fils2).NumeroCoursPere, pere2);
  EXPECT_EQ(Salles(fils), "SA:" + Semaines(1, 10).ToString());
  EXPECT_EQ(Salles(fils2), "SB:" + Semaines(11, 20).ToString()) << "the other weeks' substitution followed the piece";
  EXPECT_EQ(NombreAppels("Cours.PoserFils " + std::to_string(fils) + " 12 SemaineAB"), 1u);
  EXPECT_EQ(NombreAppels("Cours.PoserFils " + std::to_string(fils2) + " 12 SemaineAB"), 1u);
  EXPECT_EQ(Etat(pere), "Pose 12 SemaineAB");
  EXPECT_EQ(Etat(pere2), "Pose 12 SemaineAB");
  EXPECT_EQ(B->FCours->Get(pere).DomaineCours, Semaines(1, 10)) << "each father put back on its own weeks";
  EXPECT_EQ(B->FCours->Get(pere2).DomaineCours, Semaines(11, 20));
  EXPECT_EQ(Services.Verrous, 0);
}

// The same for a father's own room: the father is split at the first period, its copy takes the
// substitution of the other weeks and each is put back on its own weeks.
TEST_F(SubstitutionRessources, UnPereDontLaSubstitutionDiffereEntrePeriodesEstFractionneALaPremiere) {
  const TypeDomaine annee = Semaines(1, 20);
  const uint32_t pere = Cours(TypeEtatCours::Pose, Q::SemaineAB, TypeParenteCours::CoursPere, 0, annee);
  Cours(TypeEtatCours::Pose, Q::SemaineAB, TypeParenteCours::CoursFils, pere, annee);
  const uint32_t r = B.Relation(pere, G::Salle, S0, annee);
  const std::set<uint32_t> avant = NumerosCours();
  TSubstitutionRessources subst(B.Rang(), TypeDomaine::DomainePlein());
  subst.Vecteur(r).AffecterSurDomaine(Semaines(1, 10), SA);
  subst.Vecteur(r).AffecterSurDomaine(Semaines(11, 20), SB);

  AppliquerSubstitutionRessourcesEnTransaction(*B.B, subst, MiseAJour());

  EXPECT_EQ(NombreAppels("Cours.Fractionner " + std::to_string(pere) + " " + Semaines(1, 10).ToString()), 1u);
  std::vector<uint32_t> nouveaux;
  for (uint32_t c : NumerosCours())
    if (!avant.count(c)) nouveaux.push_back(c);
  ASSERT_EQ(nouveaux.size(), 2u) << "the father's copy and its child's";
  const uint32_t pere2 = nouveaux[0];
  EXPECT_EQ(Salles(pere), "SA:" + Semaines(1, 10).ToString());
  EXPECT_EQ(Salles(pere2), "SB:" + Semaines(11, 20).ToString());
  EXPECT_EQ(Etat(pere), "Pose 12 SemaineAB");
  EXPECT_EQ(Etat(pere2), "Pose 12 SemaineAB");
  EXPECT_EQ(B->FCours->Get(pere).DomaineCours, Semaines(1, 10));
  EXPECT_EQ(B->FCours->Get(pere2).DomaineCours, Semaines(11, 20));
}

// A weekly course on two calendar periods whose A weeks get one room and B weeks another, in a year whose
// first period holds weeks of one fortnight only: in the first period the course of the missing fortnight
// is deleted after re-placing and the other put back on both fortnights; the second period (split off
// the course first, and given the substitution of its weeks) becomes an A and a B course.
TEST_F(SubstitutionRessources, UnePeriodeDUneSeuleQuinzaineGardeUnCoursSurLesDeuxQuinzaines) {
  const TypeDomaine annee = Semaines(1, 20);
  const struct {
    const char* Nom;
    TypeDomaine A, B;
    std::multiset<std::string> Attendu;
  } cas[] = {
      {"a first period of B weeks",
       Semaines(11, 52, 2),
       Semaines(1, 10) + Semaines(12, 52, 2),
       {"Pose 12 SemaineAB " + Semaines(1, 10).ToString() + " SB:" + Semaines(1, 10).ToString(),
        "Pose 12 SemaineA " + Semaines(11, 20).ToString() + " SA:" + Semaines(11, 52).ToString(),
        "Pose 12 SemaineB " + Semaines(11, 20).ToString() + " SB:" + Semaines(11, 52).ToString()}},
      {"a first period of A weeks",
       Semaines(1, 10) + Semaines(11, 52, 2),
       Semaines(12, 52, 2),
       {"Pose 12 SemaineAB " + Semaines(1, 10).ToString() + " SA:" + Semaines(1, 10).ToString(),
        "Pose 12 SemaineA " + Semaines(11, 20).ToString() + " SA:" + Semaines(11, 52).ToString(),
        "Pose 12 SemaineB " + Semaines(11, 20).ToString() + " SB:" + Semaines(11, 52).ToString()}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    Services.Appels.clear();
    B->FParametresAnnee->SetDomainesFrequences(TypeFrequencePlace::QZ1, c.A);
    B->FParametresAnnee->SetDomainesFrequences(TypeFrequencePlace::QZ2, c.B);
    const uint32_t k = Cours(TypeEtatCours::Pose, Q::SemaineAB, TypeParenteCours::CoursSimple, 0, annee);
    const uint32_t r = B.Relation(k, G::Salle, S0, annee);
    const std::set<uint32_t> avant = NumerosCours();
    TSubstitutionRessources subst(B.Rang(), TypeDomaine::DomainePlein());
    subst.Vecteur(r).AffecterSurDomaine(c.A * annee, SA);
    subst.Vecteur(r).AffecterSurDomaine(c.B * annee, SB);

    AppliquerSubstitutionRessourcesEnTransaction(*B.B, subst, MiseAJour());

    EXPECT_EQ(Descriptions(avant, k), c.Attendu);
    EXPECT_EQ(std::count_if(Services.Appels.begin(), Services.Appels.end(),
                            [](const std::string& a) { return a.rfind("Cours.Supprimer ", 0) == 0; }),
              1)
        << "the course of the missing fortnight deleted";
    EXPECT_EQ(Services.Verrous, 0);
  }
}

// After a substitution, a weekly father left on the weeks of one fortnight loses its children of the
// other.
TEST_F(SubstitutionRessources, UnPereHebdomadaireSurUneSeuleQuinzainePerdSesFilsDeLAutre) {
  const struct {
    const char* Nom;
    Q Periode;
    TypeDomaine Semaines;
    bool GardeA, GardeB;
    TypeDomaine SemainesSalle;
  } cas[] = {
      {"weekly father on A weeks: its B child goes", Q::SemaineAB, Semaines(1, 9, 2), true, false, Semaines(1, 9, 2)},
      {"weekly father on B weeks: its A child goes", Q::SemaineAB, Semaines(2, 10, 2), false, true, Semaines(2, 10, 2)},
      {"weekly father on both fortnights: both kept", Q::SemaineAB, Semaines(1, 10), true, true, Semaines(1, 10)},
      {"father of the A fortnight: both kept", Q::SemaineA, Semaines(1, 9, 2), true, true, Semaines(1, 10)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t pere = Cours(TypeEtatCours::Pose, c.Periode, TypeParenteCours::CoursPere, 0, c.Semaines);
    const uint32_t filsA = Cours(TypeEtatCours::Pose, Q::SemaineA, TypeParenteCours::CoursFils, pere, c.Semaines);
    const uint32_t filsB = Cours(TypeEtatCours::Pose, Q::SemaineB, TypeParenteCours::CoursFils, pere, c.Semaines);
    const uint32_t r = B.Relation(pere, G::Salle, S0, c.Semaines);
    TSubstitutionRessources subst(B.Rang(), TypeDomaine::DomainePlein());
    subst.Vecteur(r).AffecterSurDomaine(c.Semaines, SA);

    AppliquerSubstitutionRessourcesEnTransaction(*B.B, subst, MiseAJour());

    EXPECT_EQ(B->FCours->Existe(filsA), c.GardeA);
    EXPECT_EQ(B->FCours->Existe(filsB), c.GardeB);
    EXPECT_EQ(Salles(pere), "SA:" + c.SemainesSalle.ToString());
    EXPECT_EQ(Etat(pere), "Pose 12 " + NomEnum(c.Periode));
  }
}

// Once the courses are back, the rooms met (substituted or substituting) that have not exactly one
// occurrence go to the room-occurrence update, each once; none when a course could not be put back.
TEST_F(SubstitutionRessources, LesSallesDePlusieursOccurrencesRencontreesVontALaMiseAJourDesOccurrences) {
  auto occurrences = [&](uint32_t ASalle, uint32_t ANombre) {
    TypeSalle salle = B->FSalle->Get(ASalle);
    salle.NombreDOccurences = ANombre;
    B->FSalle->ModifierArticle(ASalle, salle);
  };
  const uint32_t groupe = Salle("G3"), double_ = Salle("G2");
  occurrences(S0, 1);
  occurrences(SA, 1);
  occurrences(groupe, 3);
  occurrences(double_, 2);
  for (const bool refuse : {false, true}) {
    SCOPED_TRACE(refuse ? "placing refused" : "placed");
    SallesMisesAJour.clear();
    const uint32_t k = Cours(TypeEtatCours::Pose);
    const uint32_t versGroupe = B.Relation(k, G::Salle, S0, Semaines(1, 10));
    const uint32_t duDouble = B.Relation(k, G::Salle, double_, Semaines(1, 10));
    if (refuse) Services.PlacementsRefuses.insert(k);
    TSubstitutionRessources subst(B.Rang(), TypeDomaine::DomainePlein());
    subst.Vecteur(versGroupe).AffecterSurDomaine(Semaines(1, 10), groupe);
    subst.Vecteur(duDouble).AffecterSurDomaine(Semaines(1, 10), SA);
    if (refuse) {
      EXPECT_THROW(AppliquerSubstitutionRessourcesEnTransaction(*B.B, subst, MiseAJour()), EEtapeRefusee);
      EXPECT_TRUE(SallesMisesAJour.empty());
      continue;
    }
    AppliquerSubstitutionRessourcesEnTransaction(*B.B, subst, MiseAJour());
    std::vector<uint32_t> attendu{groupe, double_};
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(SallesMisesAJour, attendu);
  }
}

TEST_F(SubstitutionRessources, CorrigerDomainesRelationDuCoursParPeriode) {
  const TypeDomaine impaires = Semaines(1, 9, 2), paires = Semaines(2, 10, 2), p1 = Semaines(1, 10);
  const TypeDomaine calendrier = Semaines(1, 52);
  struct Cas {
    const char* Nom;
    Q Periode;
    std::vector<Q> Fils;  // a father with these children when not empty (or "none": a father alone)
    bool Pere;
    Q Quinzaine;
    TypeDomaine Semaines;
    std::string Attendu;  // "" when the relation goes
  };
  const std::vector<Cas> cas = {
      {"A: a relation within the B weeks goes", Q::SemaineA, {}, false, Q::SemaineA, paires, ""},
      {"A: a relation on A weeks widens to its period",
       Q::SemaineA,
       {},
       false,
       Q::SemaineA,
       Semaines(1, 3, 2),
       "SA:" + p1.ToString()},
      {"B: a relation within the A weeks goes", Q::SemaineB, {}, false, Q::SemaineA, impaires, ""},
      {"AB father with all-B children: taken as B",
       Q::SemaineAB,
       {Q::SemaineB, Q::SemaineB},
       true,
       Q::SemaineA,
       impaires,
       ""},
      {"AB father without children: taken as B", Q::SemaineAB, {}, true, Q::SemaineA, impaires, ""},
      {"AB father with an A and a B child: untouched",
       Q::SemaineAB,
       {Q::SemaineA, Q::SemaineB},
       true,
       Q::SemaineA,
       impaires,
       "SA:" + impaires.ToString()},
      {"Q: takes the fortnight given, A", Q::SemaineQ, {}, false, Q::SemaineA, paires, ""},
      {"Q: takes the fortnight given, B", Q::SemaineQ, {}, false, Q::SemaineB, paires, "SA:" + p1.ToString()},
      {"AB simple course: untouched", Q::SemaineAB, {}, false, Q::SemaineA, paires, "SA:" + paires.ToString()},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t k =
        Cours(TypeEtatCours::Pose, c.Periode, c.Pere ? TypeParenteCours::CoursPere : TypeParenteCours::CoursSimple);
    for (Q f : c.Fils) Cours(TypeEtatCours::Pose, f, TypeParenteCours::CoursFils, k);
    B.Relation(k, G::Salle, SA, c.Semaines);
    B.Relation(k, G::Professeur, 1, c.Semaines);
    TSubstitutionRessources vide(B.Rang(), TypeDomaine::DomainePlein());
    TApplicateurSubstitutionRessource(vide).CorrigerDomainesRelationDuCours(k, G::Salle, c.Quinzaine, calendrier);
    EXPECT_EQ(Salles(k), c.Attendu);
    EXPECT_EQ(B->FRelationCoursRessource->NumerosArticlesDuCoursDuGenre(k, G::Professeur).size(), 1u)
        << "another genre untouched";
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
