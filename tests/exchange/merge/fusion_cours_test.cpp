// The members of the courses and their links, on two product bases storing the course tables and a
// double of the destination's course services that writes into its tables: courses merged into a base
// on another grid (places of half an hour, a week from Sunday without Wednesday, 8 places a day), the
// children inside their father, the calendar tests of a merge, the identifiers after the destination's,
// and a service that raises in the middle of the courses.
#include "exchange/merge/fusion_cours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include <string>
#include <vector>

#include "core/date_heure.h"
#include "core/objet_interfacable.h"
#include "core/support/versions.h"
#include "core/tableau_indices.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/merge/fusion_bases_zyv.h"
#include "exchange/merge/fusion_tables_partagees.h"
#include "exchange/merge/fusion_tables_zyv.h"
#include "exchange/merge/parametre_zyv_fusion.h"
#include "kernel/base_xi.h"
#include "kernel/net_base_trans.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/parametres_annee.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/support/services_non_attendus_zyv.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "storage/timetable/net_table_zyv_absences.h"
#include "storage/timetable/net_table_zyv_cours.h"
#include "storage/timetable/net_table_zyv_relation_cours_ressource.h"
#include "storage/timetable/net_table_zyv_relations_cours.h"
#include "storage/timetable/net_table_zyv_sessions_structures.h"

namespace nv {
namespace {

using test::TBaseZyvCourante;

class TFusionCoursEssai : public TCustomFusionBasesZYV {
  NV_CLASSE(TFusionCoursEssai, TCustomFusionBasesZYV)
 public:
  using TCustomFusionBasesZYV::TCustomFusionBasesZYV;

 protected:
  void DeclarerFusionTables() override {
    DeclarerFusionTablesPartagees(*this);
    DeclarerFusionTablesZYV(*this);
  }
};

// The destination's course services as a double writing into its tables; the course creation raises at
// the call EchecAuCours (0: never).
class TServicesCoursFusionEssai : public TObjetInterfacable,
                                  public virtual test::TNonAttendu<IServiceCoursDirect>,
                                  public virtual test::TNonAttendu<IServiceRessourceCoursDirect>,
                                  public virtual test::TNonAttendu<IServiceAnnulationCoursDirect> {
  NV_CLASSE(TServicesCoursFusionEssai, TObjetInterfacable)
 public:
  explicit TServicesCoursFusionEssai(TBaseXiZYV* ABase) : TObjetInterfacable(false), FBase(ABase) {
    TSetupBaseXi::SetListeProxies(ABase, FProxies.get());
    FProxies->SetProxy(IServiceCoursDirect::IID,
                       test::NouveauProxy(IServiceCoursDirect::IID, static_cast<IServiceCoursDirect*>(this)));
    FProxies->SetProxy(
        IServiceRessourceCoursDirect::IID,
        test::NouveauProxy(IServiceRessourceCoursDirect::IID, static_cast<IServiceRessourceCoursDirect*>(this)));
    FProxies->SetProxy(
        IServiceAnnulationCoursDirect::IID,
        test::NouveauProxy(IServiceAnnulationCoursDirect::IID, static_cast<IServiceAnnulationCoursDirect*>(this)));
  }
  ~TServicesCoursFusionEssai() override {
    for (const TGUID& service :
         {IServiceCoursDirect::IID, IServiceRessourceCoursDirect::IID, IServiceAnnulationCoursDirect::IID})
      FProxies->SetProxy(service, nullptr);
    TSetupBaseXi::SetListeProxies(FBase, nullptr);
  }

  void CreerCoursSurModele(TypeCours& ACours, uint32_t& ANumeroCours) override {
    if (++FCoursCrees == EchecAuCours) throw Exception("Refus du service des cours");
    ANumeroCours = Ecrire(*FBase->FCours, ACours);
  }
  void ModifierCoursSurModele(uint32_t ANumeroCours, const TypeCours& AModele) override {
    FBase->FCours->ModifierArticle(ANumeroCours, AModele);
  }
  void CreerSurModele(TypeRelationCoursRessource& ARelation, uint32_t& ANumeroCree) override {
    ANumeroCree = Ecrire(*FBase->FRelationCoursRessource, ARelation);
  }
  uint32_t Creer(uint32_t ACours, TypeGenreCauseAnnulation AGenre, uint32_t ACause,
                 const TypeDomaineHebdomadaire& ADomaine) override {
    TypeAnnulationCours a{};
    a.NumeroCours = ACours;
    a.GenreCauseAnnulation = AGenre;
    a.NumeroCauseAnnulation = ACause;
    a.DomaineAnnulation = TypeDomaine::DepuisDomaineHebdomadaire(ADomaine);
    return Ecrire(*FBase->FAnnulationCours, a);
  }

  uint32_t EchecAuCours = 0;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceCoursDirect>(this, iid, obj) ||
           TrouverInterface<IServiceRessourceCoursDirect>(this, iid, obj) ||
           TrouverInterface<IServiceAnnulationCoursDirect>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  template <class TXi>
  static uint32_t Ecrire(TXi& ATable, typename TXi::TypeArticle& AArticle) {
    AArticle.Ident = ATable.CompteurIdent() + 1;
    ATable.SetCompteurIdent(AArticle.Ident);
    return ATable.CreerArticle(AArticle);
  }

  TBaseXiZYV* FBase;
  uint32_t FCoursCrees = 0;
  UniqueObjet<TListeProxiesServicesInvocables> FProxies{nv::Creer<TListeProxiesServicesInvocables>()};
};

TNetBaseMonoFichier* NetBaseCours(const TBaseZyvCourante& ABase) {
  return static_cast<TNetBaseMonoFichier*>(ListeNetBasesGlobale()->GetNetBase(ABase.Rang(), nullptr));
}

// The absences' tables, when asked, before the courses' as a product base has them.
void StockerTablesCours(TNetBaseMonoFichier* ABase, bool AAvecAbsences) {
  ABase->SetVersion(test::Version("ZYV", 16, 0, 3, 11), true);
  if (AAvecAbsences) {
    TInstanciateurMotifAbsenceRessource::Instancier(ABase);
    TInstanciateurAbsenceRessource::Instancier(ABase);
  }
  TInstanciateurSessionConseil::Instancier(ABase);
  TInstanciateurCours::Instancier(ABase);
  TInstanciateurRelationCours::Instancier(ABase);
  TInstanciateurRelationCoursRessource::Instancier(ABase);
  TInstanciateurAnnulationCours::Instancier(ABase);
}

// The source: Monday to Friday, 10 places of an hour a day. The destination: a week from Sunday whose
// working days are Monday, Tuesday, Thursday and Friday, 8 places of half an hour a day (32 a week).
void DefinirGrilleCours(TBaseZyvCourante& ABase, uint32_t APremierJour, const TypeJoursOuvres& AOuvres,
                        uint32_t APlacesParSequence, uint32_t ASequences) {
  TypeParametresGrilleNouvelleBase p;
  TParametresGrille::InitialiserParametresGrilleNouvelleBase(p);
  p.PremierJourSemaine = APremierJour;
  p.JoursOuvres = AOuvres;
  p.PlacesParSequence = APlacesParSequence;
  p.SequencesParJour = ASequences;
  ABase.Grille()->InitialiserParametresGrille(p);
}

constexpr uint32_t AucunePlaceCoursDest = 32;

struct DeuxBasesCours {
  explicit DeuxBasesCours(bool AAvecAbsences = false) {
    StockerTablesCours(NetBaseCours(Source), AAvecAbsences);
    StockerTablesCours(NetBaseCours(Dest), AAvecAbsences);
    DefinirGrilleCours(Source, Lundi, {true, true, true, true, true, false, false}, 1, 10);
    DefinirGrilleCours(Dest, Dimanche, {false, true, true, false, true, true, false}, 2, 4);
    InitialiserParametreZYVFusion(Options);
  }
  ~DeuxBasesCours() { LibererListesParametreZYVFusion(Options); }

  // A course with the references every course translates (1 -> 1).
  template <class F>
  uint32_t Cours(F AModifier) {
    return Source.Article(*Source->FCours, [&](TypeCours& c) {
      c.NumeroMatiere = c.NumeroPonderation = c.NumeroAlternance = c.NumeroModalite = 1;
      AModifier(c);
    });
  }
  IPtr<IErreur> Fusionner(TypeModeFusion AMode,
                          const std::vector<std::pair<const TClasse*, std::pair<uint32_t, uint32_t>>>& ASemees = {}) {
    UniqueObjet<TFusionCoursEssai> fusion(Creer<TFusionCoursEssai>(NetBaseCours(Source), NetBaseCours(Dest)));
    for (const TClasse* c : {&TXiMatiere::ClasseStatique(), &TXiPonderation::ClasseStatique(),
                             &TXiAlternance::ClasseStatique(), &TXiModalite::ClasseStatique()})
      fusion->AjouterTranslation(*c, 1, 1);
    for (const auto& [classe, paire] : ASemees) fusion->AjouterTranslation(*classe, paire.first, paire.second);
    TNetParametresFusion parametres(AMode, &Options);
    return fusion->Fusionner(&parametres);
  }
  // The destination course of a source identifier; 0 when none.
  uint32_t CoursDest(uint32_t AIdentifiantSrc) const {
    const TCardinalDynArray cours =
        Dest->FCours->ListeCoursDIdentifiant(AIdentifiantSrc + Options.OffsetIdentifiantCours);
    return cours.empty() ? 0 : cours.front();
  }

  TBaseZyvCourante Source, Dest;
  TServicesCoursFusionEssai Services{Dest.operator->()};
  TypeParametreZYVFusion Options;
};

// One course of the source in a table: its status, state, place (day x 10 + place in the day), length
// and weeks; what the destination gets (nothing, or its state, weeks and length, unplaced) and what the
// placement after the merge is handed (no entry, or the converted place and the source's state).
struct LigneCours {
  const char* Nom;
  TypeStatutCours Statut;
  TypeEtatCours Etat;
  uint32_t Place, Duree;
  TypeGenrePeriode Periode;
  bool Cree;
  TypeEtatCours EtatDest;
  TypeGenrePeriode PeriodeDest;
  uint32_t DureeDest;
  bool AvecInfos;
  uint32_t PlaceInfos;
};

using StatutC = TypeStatutCours;
using EtatC = TypeEtatCours;
using PeriodeC = TypeGenrePeriode;

const LigneCours LignesCours[] = {
    {"place et tient le lundi", StatutC::EnseignementNormal, EtatC::Pose, 1, 2, PeriodeC::SemaineAB, true,
     EtatC::APoser, PeriodeC::SemaineAB, 4, true, 2},
    {"finit avec la journee du lundi", StatutC::EnseignementNormal, EtatC::Pose, 2, 2, PeriodeC::SemaineAB, true,
     EtatC::APoser, PeriodeC::SemaineAB, 4, true, 4},
    {"impose en semaine A le mardi", StatutC::EnseignementNormal, EtatC::Impose, 12, 1, PeriodeC::SemaineA, true,
     EtatC::APoser, PeriodeC::SemaineQ, 2, true, 12},
    {"en semaine B un mercredi ferme", StatutC::EnseignementNormal, EtatC::Pose, 20, 1, PeriodeC::SemaineB, true,
     EtatC::EnEchec, PeriodeC::SemaineQ, 2, true, AucunePlaceCoursDest},
    {"depasse la fin du jeudi", StatutC::EnseignementNormal, EtatC::Pose, 33, 2, PeriodeC::SemaineAB, true,
     EtatC::EnEchec, PeriodeC::SemaineAB, 4, true, 22},
    {"commence apres la fin du jour", StatutC::EnseignementNormal, EtatC::Pose, 5, 1, PeriodeC::SemaineAB, true,
     EtatC::EnEchec, PeriodeC::SemaineAB, 2, true, AucunePlaceCoursDest},
    {"remplacement un mercredi ferme", StatutC::EnseignementRemplacement, EtatC::Pose, 20, 1, PeriodeC::SemaineAB,
     false, EtatC::EnEchec, PeriodeC::SemaineAB, 0, false, 0},
    {"annule qui tient le vendredi", StatutC::EnseignementAnnule, EtatC::Pose, 40, 1, PeriodeC::SemaineA, true,
     EtatC::APoser, PeriodeC::SemaineQ, 2, true, 24},
    {"permanence qui depasse", StatutC::EnseignementPermanence, EtatC::Impose, 3, 3, PeriodeC::SemaineAB, false,
     EtatC::EnEchec, PeriodeC::SemaineAB, 0, false, 0},
    {"en echec", StatutC::EnseignementNormal, EtatC::EnEchec, 50, 1, PeriodeC::SemaineA, true, EtatC::EnEchec,
     PeriodeC::SemaineA, 2, true, AucunePlaceCoursDest},
    {"a poser", StatutC::EnseignementNormal, EtatC::APoser, 50, 6, PeriodeC::SemaineAB, true, EtatC::APoser,
     PeriodeC::SemaineAB, 8, true, AucunePlaceCoursDest},
};

TEST(FusionCours, DesCoursPassentSurUneAutreGrille) {
  DeuxBasesCours b;
  b.Dest->FCours->NourrirCompteurIdentifiant(40);
  uint32_t identifiant = 0;
  std::vector<uint32_t> sources;
  for (const LigneCours& l : LignesCours)
    sources.push_back(b.Cours([&](TypeCours& c) {
      c.StatutCours = l.Statut;
      c.Etat = l.Etat;
      c.Place = l.Place;
      c.Duree = l.Duree;
      c.Periode = l.Periode;
      c.IdentifiantCours = ++identifiant;
      c.DomaineCours = TypeDomaine::DomainePlein();
    }));
  EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
  EXPECT_EQ(b.Options.OffsetIdentifiantCours, 40u);
  for (size_t i = 0; i < std::size(LignesCours); ++i) {
    const LigneCours& l = LignesCours[i];
    SCOPED_TRACE(l.Nom);
    const uint32_t dest = b.CoursDest(i + 1);
    ASSERT_EQ(dest != 0, l.Cree);
    const TypeInfosCoursFusion infos = b.Options.MappingInfosCours.Lire(sources[i]);
    if (l.AvecInfos) {
      EXPECT_EQ(infos.Place, l.PlaceInfos);
      EXPECT_EQ(infos.Etat, l.Etat);
      EXPECT_EQ(infos.Periode, l.Periode);
    }
    if (!l.Cree) continue;
    const TypeCours c = b.Dest->FCours->Get(dest);
    EXPECT_EQ(c.Etat, l.EtatDest);
    EXPECT_EQ(c.Periode, l.PeriodeDest);
    EXPECT_EQ(c.Duree, l.DureeDest);
    EXPECT_EQ(c.Place, AucunePlaceCoursDest);
    EXPECT_EQ(c.DomaineCours, TypeDomaine::DomaineVide());
    EXPECT_TRUE(c.EstExtrait);
    EXPECT_EQ(c.IdentifiantCours, i + 1 + 40);
  }
  EXPECT_EQ(b.Options.MappingInfosCours.Nombre(), 9u);
}

// Without the absences, the replacements, cancelled courses and duties stay out, placed or not.
TEST(FusionCours, SansLesAbsencesLesAmenagementsRestentDehors) {
  DeuxBasesCours b;
  b.Options.AvecAbsences = false;
  for (StatutC statut : {StatutC::EnseignementRemplacement, StatutC::EnseignementAnnule,
                         StatutC::EnseignementPermanence, StatutC::EnseignementNormal})
    b.Cours([&](TypeCours& c) {
      c.StatutCours = statut;
      c.Etat = EtatC::EnEchec;
    });
  EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
  ASSERT_EQ(b.Dest->FCours->NombreArticles(), 1u);
}

// A placed father of 3 hours (6 destination places) and its children: one inside, one overlapping its
// end shortened to end with it, one starting at its end left out. The links give the children their
// father back.
TEST(FusionCours, LesFilsRestentDansLeurPere) {
  DeuxBasesCours b;
  const uint32_t pere = b.Cours([](TypeCours& c) {
    c.Parente = TypeParenteCours::CoursPere;
    c.Etat = EtatC::Pose;
    c.Place = 0;
    c.Duree = 3;
    c.IdentifiantCours = 1;
  });
  struct Fils {
    uint32_t Place, Duree;
    bool Cree;
    uint32_t PlaceDest, DureeDest;
  };
  const Fils fils[] = {{1, 1, true, 2, 2}, {2, 2, true, 4, 2}, {3, 1, false, 0, 0}};
  for (uint32_t i = 0; i < std::size(fils); ++i) {
    const uint32_t f = b.Cours([&](TypeCours& c) {
      c.Parente = TypeParenteCours::CoursFils;
      c.NumeroCoursPere = pere;
      c.Etat = EtatC::Pose;
      c.Place = fils[i].Place;
      c.Duree = fils[i].Duree;
      c.IdentifiantCours = 2 + i;
    });
    b.Source.Article(*b.Source->FRelationCours, [&](TypeRelationCours& l) {
      l.NumeroCoursPere = pere;
      l.NumeroCoursFils = f;
    });
  }
  EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
  const uint32_t pereDest = b.CoursDest(1);
  ASSERT_NE(pereDest, 0u);
  EXPECT_EQ(b.Dest->FCours->Get(pereDest).Duree, 6u);
  for (uint32_t i = 0; i < std::size(fils); ++i) {
    SCOPED_TRACE(i);
    const uint32_t dest = b.CoursDest(2 + i);
    ASSERT_EQ(dest != 0, fils[i].Cree);
    if (!fils[i].Cree) continue;
    const TypeCours c = b.Dest->FCours->Get(dest);
    EXPECT_EQ(c.Etat, EtatC::APoser);
    EXPECT_EQ(c.Place, fils[i].PlaceDest);
    EXPECT_EQ(c.Duree, fils[i].DureeDest);
    EXPECT_EQ(c.NumeroCoursPere, pereDest);
  }
  EXPECT_EQ(b.Dest->FRelationCours->NombreArticles(), 2u);
}

// A placed council course whose session did not come (its marking period did not): no place in any
// session, in failure.
TEST(FusionCours, UnConseilDontLaSessionNEstPasVenueEstEnEchec) {
  DeuxBasesCours b;
  const uint32_t session = b.Source.Article(*b.Source->FSessionConseil, [](TypeSessionConseil& s) {
    s.Libelle = "T1";
    s.DateDebut = EncoderDate(2024, 12, 2);
    s.DureeParJour = 8;
    s.PlacesParSequence = 1;
  });
  const uint32_t cours = b.Cours([](TypeCours& c) {
    c.StatutCours = StatutC::ConseilDeClasse;
    c.Etat = EtatC::Pose;
    c.Place = 3;
    c.Duree = 1;
    c.IdentifiantCours = 1;
  });
  b.Source.Article(*b.Source->FConseilDeClasse, [&](TypeConseilDeClasse& c) {
    c.NumeroCours = cours;
    c.NumeroSession = session;
  });
  AjouterIndiceDansTableau(session, b.Options.TableauSessionsConseils);
  EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
  const uint32_t dest = b.CoursDest(1);
  ASSERT_NE(dest, 0u);
  const TypeCours c = b.Dest->FCours->Get(dest);
  EXPECT_EQ(c.Place, 0xFFFFu);
  EXPECT_EQ(c.Etat, EtatC::EnEchec);
  EXPECT_FALSE(c.EstExtrait);
  EXPECT_EQ(b.Options.MappingInfosCours.Nombre(), 0u);
}

// In a conversion, a placed council course takes its place inside its session converted (the session's
// step kept, on the course's first day), unless its session is listed as one whose step changed: then
// none, in failure.
TEST(FusionCours, UnConseilSePlaceDansSaSessionSaufSiSonPasAChange) {
  for (bool listee : {false, true}) {
    SCOPED_TRACE(listee ? "session listee" : "session non listee");
    DeuxBasesCours b;
    for (TBaseZyvCourante* base : {&b.Source, &b.Dest})
      (*base)->FParametresAnnee->SetPremiereEtDerniereDate(EncoderDate(2024, 9, 2), EncoderDate(2025, 7, 4), true);
    const uint32_t session = b.Source.Article(*b.Source->FSessionConseil, [](TypeSessionConseil& s) {
      s.Libelle = "T1";
      s.DateDebut = EncoderDate(2024, 12, 2);
      s.DateFin = EncoderDate(2024, 12, 6);
      s.DureeParJour = 8;
      s.PlacesParSequence = 1;
      s.NumeroPeriodeNotation = 1;
    });
    const uint32_t cours = b.Cours([](TypeCours& c) {
      c.StatutCours = StatutC::ConseilDeClasse;
      c.Etat = EtatC::Pose;
      c.Place = 3;
      c.Duree = 1;
      c.IdentifiantCours = 1;
    });
    b.Source.Article(*b.Source->FConseilDeClasse, [&](TypeConseilDeClasse& c) {
      c.NumeroCours = cours;
      c.NumeroSession = session;
    });
    if (listee) AjouterIndiceDansTableau(session, b.Options.TableauSessionsConseils);
    EXPECT_EQ(b.Fusionner(MF_Conversion, {{&TXiPeriodeNotation::ClasseStatique(), {1, 1}}}), nullptr);
    ASSERT_EQ(b.Dest->FSessionConseil->NombreArticles(), 1u);
    const uint32_t dest = b.CoursDest(1);
    ASSERT_NE(dest, 0u);
    const TypeCours c = b.Dest->FCours->Get(dest);
    EXPECT_EQ(c.Place, listee ? 0xFFFFu : 3u);
    EXPECT_EQ(c.Etat, listee ? EtatC::EnEchec : EtatC::Pose);
    EXPECT_EQ(c.Duree, 1u);
  }
}

// A course of a class on the destination's calendar 2 while the course's is 1: left out and counted
// only in a merge with the normal context and several destination calendars.
TEST(FusionCours, LeCalendrierDesRessourcesNeCompteQuEnFusionNormaleAPlusieursCalendriers) {
  struct Cas {
    const char* Nom;
    TypeModeFusion Mode;
    bool Normal;
    uint32_t Calendriers;
    bool Cree;
  };
  const Cas cas[] = {{"fusion a deux calendriers", MF_Fusion, true, 2, false},
                     {"fusion a un calendrier", MF_Fusion, true, 1, true},
                     {"conversion a deux calendriers", MF_Conversion, true, 2, true},
                     {"fusion hors du contexte normal", MF_Fusion, false, 2, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    DeuxBasesCours b;
    uint32_t calendriers[2] = {};
    for (uint32_t i = 0; i < c.Calendriers; ++i)
      calendriers[i] = b.Dest.Article(*b.Dest->FCalendrier, [&](TypeCalendrier& k) {
        k.Libelle = "K" + std::to_string(i);
        k.Rang = i + 1;
      });
    const uint32_t classe = b.Dest.Article(*b.Dest->FClasse, [&](TypeClasse& k) {
      k.Nom = "3A";
      k.NumeroCalendrier = c.Calendriers == 2 ? calendriers[1] : calendriers[0];
    });
    const uint32_t cours = b.Cours([](TypeCours& k) {
      k.NumeroCalendrier = 5;
      k.IdentifiantCours = 1;
    });
    b.Source.Relation(cours, TypeGenreRessource::Professeur, 8);
    b.Source.Relation(cours, TypeGenreRessource::Classe, 3);
    if (!c.Normal) b.Options.ContextesFusion = TypeContextesFusion{cfAvecDatesIncompatibles};
    EXPECT_EQ(b.Fusionner(c.Mode, {{&TXiClasse::ClasseStatique(), {3, classe}},
                                   {&TXiCalendrier::ClasseStatique(), {5, calendriers[0]}}}),
              nullptr);
    EXPECT_EQ(b.CoursDest(1) != 0, c.Cree);
    EXPECT_EQ(b.Options.ResultatsFusion.NbCoursCalendrierIncompatible, c.Cree ? 0u : 1u);
  }
}

// A merge over a period of the destination's calendar 7: over weeks 10 to 20, a normal course keeps its
// potential weeks within the period, takes the period's calendar and comes without an alternation that
// did not translate (never with the source's number); its resource keeps its weeks within the period and
// takes the destination's default alternation. Over the whole year, that alternation leaves the course
// out.
TEST(FusionCours, UneFusionSurUnePeriodeGardeLesSemainesDeLaPeriode) {
  for (bool partielle : {true, false}) {
    SCOPED_TRACE(partielle ? "semaines 10 a 20" : "toute l'annee");
    DeuxBasesCours b;
    b.Options.ContextesFusion = TypeContextesFusion{cfAvecPeriode, cfDansPeriode};
    b.Options.DomaineFusion = partielle ? test::SemainesEssai(10, 20) : TypeDomaine::DomainePlein();
    b.Options.NumeroCalendrierFusion = 7;
    b.Dest->FAlternance->_AffecterAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide, 33);
    const uint32_t cours = b.Cours([](TypeCours& c) {
      c.NumeroAlternance = 9;
      c.DomainePotentiel = test::SemainesEssai(1, 30);
      c.IdentifiantCours = 1;
    });
    b.Source.Article(*b.Source->FRelationCoursRessource, [&](TypeRelationCoursRessource& r) {
      r.NumeroCours = cours;
      r.GenreRessource = TypeGenreRessource::Salle;
      r.NumeroRessource = 4;
      r.NumeroMatiere = r.NumeroAlternance = r.NumeroPonderation = 1;
      r.DomaineRelation = TypeDomaine::DomainePlein();
    });
    EXPECT_EQ(b.Fusionner(MF_Fusion, {{&TXiSalle::ClasseStatique(), {4, 14}}}), nullptr);
    const uint32_t dest = b.CoursDest(1);
    ASSERT_EQ(dest != 0, partielle);
    if (!partielle) continue;
    const TypeCours c = b.Dest->FCours->Get(dest);
    EXPECT_EQ(c.DomainePotentiel, test::SemainesEssai(10, 20));
    EXPECT_EQ(c.NumeroCalendrier, 7u);
    EXPECT_EQ(c.NumeroAlternance, 0u);
    ASSERT_EQ(b.Dest->FRelationCoursRessource->NombreArticles(), 1u);
    const TypeRelationCoursRessource r =
        b.Dest->FRelationCoursRessource->Get(b.Dest->FRelationCoursRessource->NumerosArticlesDeCoursNumero(dest).at(0));
    EXPECT_EQ(r.DomaineRelation, test::SemainesEssai(10, 20));
    EXPECT_EQ(r.NumeroAlternance, 33u);
  }
}

// A course service that raises at the fifth course: the exception leaves the run, which gives the
// current base back; the four courses before it were written (the command merges into a copy that it
// then drops).
TEST(FusionCours, UneExceptionDuServiceDesCoursSortDeLaFusion) {
  DeuxBasesCours b;
  for (uint32_t i = 1; i <= 6; ++i) b.Cours([&](TypeCours& c) { c.IdentifiantCours = i; });
  b.Services.EchecAuCours = 5;
  const uint32_t rang = RangBaseCourante();
  EXPECT_THROW(b.Fusionner(MF_Fusion), Exception);
  EXPECT_EQ(RangBaseCourante(), rang);
  EXPECT_EQ(b.Dest->FCours->NombreArticles(), 4u);
}

// A course resource whose owner teacher did not come keeps going without one; a cancellation for an
// absence that did not come is left out, one of another cause comes.
TEST(FusionCours, LesRessourcesEtLesAnnulationsSuiventLeurCours) {
  DeuxBasesCours b;
  const uint32_t cours = b.Cours([](TypeCours& c) { c.IdentifiantCours = 1; });
  b.Source.Article(*b.Source->FRelationCoursRessource, [&](TypeRelationCoursRessource& r) {
    r.NumeroCours = cours;
    r.GenreRessource = TypeGenreRessource::Salle;
    r.NumeroRessource = 4;
    r.NumeroMatiere = r.NumeroAlternance = r.NumeroPonderation = 1;
    r.NumeroProfesseurProprietaire = 9;
  });
  for (TypeGenreCauseAnnulation genre : {TypeGenreCauseAnnulation::gcaAbsence, TypeGenreCauseAnnulation::gcaManuelle})
    b.Source.Article(*b.Source->FAnnulationCours, [&](TypeAnnulationCours& a) {
      a.NumeroCours = cours;
      a.GenreCauseAnnulation = genre;
      a.NumeroCauseAnnulation = genre == TypeGenreCauseAnnulation::gcaAbsence ? 6 : 0;
      a.DomaineAnnulation = test::SemainesEssai(3, 4);
    });
  EXPECT_EQ(b.Fusionner(MF_Fusion, {{&TXiSalle::ClasseStatique(), {4, 14}}}), nullptr);
  const uint32_t dest = b.CoursDest(1);
  ASSERT_EQ(b.Dest->FRelationCoursRessource->NombreArticles(), 1u);
  const TypeRelationCoursRessource r =
      b.Dest->FRelationCoursRessource->Get(b.Dest->FRelationCoursRessource->NumerosArticlesDeCoursNumero(dest).at(0));
  EXPECT_EQ(r.NumeroRessource, 14u);
  EXPECT_EQ(r.NumeroProfesseurProprietaire, 0u);
  ASSERT_EQ(b.Dest->FAnnulationCours->NombreArticles(), 1u);
  const TypeAnnulationCours a =
      b.Dest->FAnnulationCours->Get(b.Dest->FAnnulationCours->NumerosArticlesDeCoursNumero(dest).at(0));
  EXPECT_EQ(a.GenreCauseAnnulation, TypeGenreCauseAnnulation::gcaManuelle);
  EXPECT_EQ(a.DomaineAnnulation, test::SemainesEssai(3, 4));
}

// A teacher's absence for which a course is cancelled, on the same year in both bases. Alone it comes
// with its translation, and so does the cancellation, naming the new absence; over an absence of the
// teacher already there it is split into single places without translation, and the cancellation is
// left out (the other cancellation of the course, manual, still comes).
TEST(FusionCours, LAnnulationDUneAbsenceDecoupeeEstLaissee) {
  uint32_t debutConverti = 0, finConvertie = 0;
  for (const bool existante : {false, true}) {
    SCOPED_TRACE(existante ? "sur une absence existante" : "seule");
    DeuxBasesCours b(true);
    for (TBaseZyvCourante* base : {&b.Source, &b.Dest})
      (*base)->FParametresAnnee->SetPremiereEtDerniereDate(EncoderDate(2024, 9, 2), EncoderDate(2025, 7, 4), true);
    const uint32_t prof = b.Source.Article(*b.Source->FProfesseur, [](TypeProfesseur& p) { p.Nom = "Martin"; });
    const uint32_t profDest = b.Dest.Article(*b.Dest->FProfesseur, [](TypeProfesseur& p) { p.Nom = "Martin"; });
    auto absence = [](TBaseZyvCourante& B, uint32_t AProf, uint32_t ADebut, uint32_t AFin) {
      const uint32_t motif =
          B.Article(*B->FMotifAbsenceRessource, [](TypeMotifAbsenceRessource& m) { m.Libelle = "Stage"; });
      return B.Article(*B->FAbsenceRessource, [&](TypeAbsenceRessource& a) {
        a.GenreRessource = TypeGenreRessource::Professeur;
        a.NumeroRessource = AProf;
        a.NumeroMotif = motif;
        a.PlaceDebut = ADebut;
        a.PlaceFin = AFin;
      });
    };
    // Tuesday of the first week, its second to fifth places.
    const uint32_t absenceSrc = absence(b.Source, prof, 11, 14);
    if (existante) absence(b.Dest, profDest, debutConverti, debutConverti);
    const uint32_t cours = b.Cours([](TypeCours& c) { c.IdentifiantCours = 1; });
    for (TypeGenreCauseAnnulation genre : {TypeGenreCauseAnnulation::gcaAbsence, TypeGenreCauseAnnulation::gcaManuelle})
      b.Source.Article(*b.Source->FAnnulationCours, [&](TypeAnnulationCours& a) {
        a.NumeroCours = cours;
        a.GenreCauseAnnulation = genre;
        a.NumeroCauseAnnulation = genre == TypeGenreCauseAnnulation::gcaAbsence ? absenceSrc : 0;
        a.DomaineAnnulation = test::SemainesEssai(1, 1);
      });
    ASSERT_EQ(b.Fusionner(MF_Fusion, {{&TXiProfesseur::ClasseStatique(), {prof, profDest}}}), nullptr);
    const TCardinalDynArray absences =
        b.Dest->FAbsenceRessource->NumerosArticlesDeRessourceNumeroEtGenre(profDest, TypeGenreRessource::Professeur);
    const uint32_t dest = b.CoursDest(1);
    ASSERT_NE(dest, 0u);
    std::vector<std::pair<TypeGenreCauseAnnulation, uint32_t>> annulations;
    for (uint32_t n : b.Dest->FAnnulationCours->NumerosArticlesDeCoursNumero(dest))
      annulations.emplace_back(b.Dest->FAnnulationCours->Get(n).GenreCauseAnnulation,
                               b.Dest->FAnnulationCours->Get(n).NumeroCauseAnnulation);
    std::sort(annulations.begin(), annulations.end());
    if (!existante) {
      ASSERT_EQ(absences.size(), 1u);
      const TypeAbsenceRessource venue = b.Dest->FAbsenceRessource->Get(absences[0]);
      debutConverti = venue.PlaceDebut;
      finConvertie = venue.PlaceFin;
      ASSERT_LT(debutConverti, finConvertie) << "a split needs two places at least";
      std::vector<std::pair<TypeGenreCauseAnnulation, uint32_t>> attendu = {
          {TypeGenreCauseAnnulation::gcaAbsence, absences[0]}, {TypeGenreCauseAnnulation::gcaManuelle, 0}};
      std::sort(attendu.begin(), attendu.end());
      EXPECT_EQ(annulations, attendu);
    } else {
      // The existing place and one piece per free place.
      EXPECT_EQ(absences.size(), 1u + finConvertie - debutConverti);
      const std::vector<std::pair<TypeGenreCauseAnnulation, uint32_t>> attendu = {
          {TypeGenreCauseAnnulation::gcaManuelle, 0}};
      EXPECT_EQ(annulations, attendu);
    }
  }
}

}  // namespace
}  // namespace nv
