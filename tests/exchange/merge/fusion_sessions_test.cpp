// The members of the council and meeting sessions: the step a council session takes in the destination
// grid (alone, then through a conversion, which lists the sessions whose step changed), its dates inside
// the destination's year, the labels made free, and a merge that takes only the chosen sessions with
// their councils, hours and unavailabilities.
#include "exchange/merge/fusion_sessions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/date_heure.h"
#include "core/duree.h"
#include "core/support/versions.h"
#include "core/tableau_indices.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/merge/fusion_bases_zyv.h"
#include "exchange/merge/fusion_tables_partagees.h"
#include "exchange/merge/fusion_tables_zyv.h"
#include "exchange/merge/parametre_zyv_fusion.h"
#include "kernel/net_base_trans.h"
#include "model/params/parametres_annee.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "storage/shared/net_table_drv_pays.h"
#include "storage/timetable/net_table_zyv_conseils.h"
#include "storage/timetable/net_table_zyv_conseils_classe.h"
#include "storage/timetable/net_table_zyv_sessions_structures.h"

namespace nv {
namespace {

using test::TBaseZyvCourante;

// A session of P places per sequence of a source sequence of MS minutes, into a destination sequence of
// MD minutes on a grid of PD places per sequence.
struct CasPas {
  uint32_t P;
  int32_t MS, MD;
  uint32_t PD;
  uint32_t Attendu;
  bool Changee;
};

class PasSession : public ::testing::TestWithParam<CasPas> {};

TEST_P(PasSession, Cas) {
  const CasPas& c = GetParam();
  bool changee = !c.Changee;
  EXPECT_EQ(PlacesParSequenceSessionConvertie(c.P, c.MS, c.MD, c.PD, changee), c.Attendu);
  EXPECT_EQ(changee, c.Changee);
}

INSTANTIATE_TEST_SUITE_P(FusionSessions, PasSession,
                         ::testing::Values(
                             // 15 minutes on a sequence of 55: only 1 divides it, 55 minutes.
                             CasPas{4, 60, 55, 1, 1, true},
                             // 4 places on a grid of 6: 6 (10 minutes) nearer than 2 (30).
                             CasPas{4, 60, 60, 6, 6, true},
                             // 6 places on a grid of 4: 4 (15 minutes) nearer than 2 (30).
                             CasPas{6, 60, 60, 4, 4, true},
                             // Identical sequences and compatible counts: kept.
                             CasPas{4, 60, 60, 2, 4, false},
                             // 30 minutes on a sequence of 50: 2 (25 minutes) nearer than 1 (50).
                             CasPas{2, 60, 50, 1, 2, true},
                             // Another count of the same step: 2 places of 30 minutes on 60 stay 2.
                             CasPas{2, 60, 60, 1, 2, false}));

TNetBaseMonoFichier* NetBaseSessions(const TBaseZyvCourante& ABase) {
  return static_cast<TNetBaseMonoFichier*>(ListeNetBasesGlobale()->GetNetBase(ABase.Rang(), nullptr));
}

void StockerTablesSessions(TNetBaseMonoFichier* ABase) {
  ABase->SetVersion(test::Version("ZYV", 16, 0, 3, 11), true);
  TInstanciateurSessionConseil::Instancier(ABase);
  TInstanciateurSessionRencontre::Instancier(ABase);
  TInstanciateurConseilDeClasse::Instancier(ABase);
  TInstanciateurHoraireSession::Instancier(ABase);
  TInstanciateurIndisponibiliteConseil::Instancier(ABase);
  TInstanciateurIndisponibiliteParticipantConseil::Instancier(ABase);
}

class TFusionSessionsEssai : public TCustomFusionBasesZYV {
  NV_CLASSE(TFusionSessionsEssai, TCustomFusionBasesZYV)
 public:
  using TCustomFusionBasesZYV::TCustomFusionBasesZYV;

 protected:
  void DeclarerFusionTables() override {
    DeclarerFusionTablesPartagees(*this);
    DeclarerFusionTablesZYV(*this);
  }
};

// The school year of both bases: Monday 2 September 2024 to Friday 4 July 2025, Monday to Friday.
struct DeuxBasesSessions {
  DeuxBasesSessions() {
    for (TBaseZyvCourante* b : {&Source, &Dest}) {
      StockerTablesSessions(NetBaseSessions(*b));
      (*b)->FParametresAnnee->SetPremiereEtDerniereDate(EncoderDate(2024, 9, 2), EncoderDate(2025, 7, 4), true);
    }
    InitialiserParametreZYVFusion(Options);
  }
  ~DeuxBasesSessions() { LibererListesParametreZYVFusion(Options); }

  uint32_t Session(TBaseZyvCourante& ABase, const std::string& ALibelle, uint32_t APlacesParSequence = 1) {
    return ABase.Article(*ABase->FSessionConseil, [&](TypeSessionConseil& s) {
      s.Libelle = ALibelle;
      s.DateDebut = EncoderDate(2024, 12, 2);
      s.DateFin = EncoderDate(2024, 12, 6);
      s.PlacesParSequence = APlacesParSequence;
      s.DureeParJour = 10 * APlacesParSequence;
      s.NumeroPeriodeNotation = 1;
    });
  }
  IPtr<IErreur> Fusionner(TypeModeFusion AMode) {
    UniqueObjet<TFusionSessionsEssai> fusion(
        Creer<TFusionSessionsEssai>(NetBaseSessions(Source), NetBaseSessions(Dest)));
    fusion->AjouterTranslation(TXiPeriodeNotation::ClasseStatique(), 1, 1);
    fusion->AjouterTranslation(TXiPeriodeCalendrier::ClasseStatique(), 1, 1);
    fusion->AjouterTranslation(TXiProfesseur::ClasseStatique(), 5, 50);
    for (uint32_t cours : {3u, 4u}) fusion->AjouterTranslation(TXiCours::ClasseStatique(), cours, 10 * cours);
    TNetParametresFusion parametres(AMode, &Options);
    return fusion->Fusionner(&parametres);
  }
  const TypeSessionConseil& SessionDest(const std::string& ALibelle) const {
    const uint32_t n = Dest->FSessionConseil->NumeroArticleDeLibelle(ALibelle);
    if (n == 0) throw std::logic_error("no session " + ALibelle);
    return Dest->FSessionConseil->GetArticle(n)->FContenu;
  }

  TBaseZyvCourante Source, Dest;
  TypeParametreZYVFusion Options;
};

void SequenceDe(TBaseZyvCourante& ABase, int32_t AMinutes, uint32_t APlacesParSequence) {
  TypeParametresGrilleNouvelleBase p;
  TParametresGrille::InitialiserParametresGrilleNouvelleBase(p);
  p.PlacesParSequence = APlacesParSequence;
  p.SequencesParJour = 8;
  p.DureeSequence = TypeDuree::CreerDepuisEntier(AMinutes, TypeDuree::UnitesMinutes);
  ABase.Grille()->InitialiserParametresGrille(p);
}

// A conversion: a session of 4 places of 15 minutes with a default council of an hour; the sessions
// whose step changed are listed, and their default council follows in the new step.
TEST(FusionSessions, UneConversionListeLesSessionsDontLePasChange) {
  struct Cas {
    const char* Nom;
    int32_t Minutes;
    uint32_t PlacesParSequence;
    uint32_t P, DureeParDefaut;
    bool Listee;
  };
  const Cas cas[] = {{"sequence de 55 minutes", 55, 1, 1, 1, true},
                     {"grille a 6 places par sequence", 60, 6, 6, 6, true},
                     {"grilles identiques", 60, 2, 4, 4, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    DeuxBasesSessions b;
    SequenceDe(b.Source, 60, 2);
    SequenceDe(b.Dest, c.Minutes, c.PlacesParSequence);
    const uint32_t session = b.Source.Article(*b.Source->FSessionConseil, [](TypeSessionConseil& s) {
      s.Libelle = "Trimestre 1";
      s.PlacesParSequence = 4;
      s.DureeParDefaut = 4;
      s.NumeroPeriodeNotation = 1;
    });
    EXPECT_EQ(b.Fusionner(MF_Conversion), nullptr);
    const TypeSessionConseil& s = b.SessionDest("Trimestre 1");
    EXPECT_EQ(s.PlacesParSequence, c.P);
    EXPECT_EQ(s.DureeParDefaut, c.DureeParDefaut);
    EXPECT_EQ(IndiceEstDansTableau(b.Options.TableauSessionsConseils, session), c.Listee);
  }
}

// The dates come inside the destination's year on its working days, the days and places counted there:
// a session from a Saturday to a Sunday keeps its five working days; one wholly before the year starts on
// the year's first day after its end, with no day and no place.
TEST(FusionSessions, LesDatesDUneSessionVontDansLAnneeDeLaDestination) {
  struct Cas {
    const char* Nom;
    TDateTime Debut, Fin;
    TDateTime DebutDest, FinDest;
    uint32_t Jours;
  };
  const Cas cas[] = {{"d'un samedi a un dimanche", EncoderDate(2024, 11, 30), EncoderDate(2024, 12, 8),
                      EncoderDate(2024, 12, 2), EncoderDate(2024, 12, 6), 5},
                     {"avant l'annee", EncoderDate(2024, 6, 3), EncoderDate(2024, 6, 28), EncoderDate(2024, 9, 2),
                      EncoderDate(2024, 6, 28), 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    DeuxBasesSessions b;
    b.Source.Article(*b.Source->FSessionConseil, [&](TypeSessionConseil& s) {
      s.Libelle = "T1";
      s.DateDebut = c.Debut;
      s.DateFin = c.Fin;
      s.PlacesParSequence = 1;
      s.DureeParJour = 10;
      s.JoursDansSession = 7;
      s.PlacesDansSession = 70;
      s.NumeroPeriodeNotation = 1;
    });
    EXPECT_EQ(b.Fusionner(MF_Conversion), nullptr);
    const TypeSessionConseil& s = b.SessionDest("T1");
    EXPECT_EQ(s.DateDebut, c.DebutDest);
    EXPECT_EQ(s.DateFin, c.FinDest);
    EXPECT_EQ(s.JoursDansSession, c.Jours);
    EXPECT_EQ(s.PlacesDansSession, c.Jours * 10);
  }
}

// A label the destination holds is extended, twice over on a second merge of the same base (X, X_2,
// X_2_3), the text cut first to 17 characters (22 for a meeting session).
TEST(FusionSessions, UnLibellePrisEstProlonge) {
  struct Cas {
    std::string Libelle, Premier, Second;
  };
  const Cas conseils[] = {{"X", "X_2", "X_2_3"}, {"Conseils du second", "Conseils du secon_2", "Conseils du secon_3"}};
  for (const Cas& c : conseils) {
    SCOPED_TRACE(c.Libelle);
    DeuxBasesSessions b;
    b.Session(b.Dest, c.Libelle);
    AjouterIndiceDansTableau(b.Session(b.Source, c.Libelle), b.Options.TableauSessionsConseils);
    EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
    EXPECT_NE(b.Dest->FSessionConseil->NumeroArticleDeLibelle(c.Premier), 0u);
    EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
    EXPECT_NE(b.Dest->FSessionConseil->NumeroArticleDeLibelle(c.Second), 0u);
    EXPECT_EQ(b.Dest->FSessionConseil->NombreArticles(), 3u);
  }
  DeuxBasesSessions b;
  const std::string libelle = "Rencontres parents du 1er";  // 25 characters
  for (TBaseZyvCourante* base : {&b.Source, &b.Dest})
    AjouterIndiceDansTableau(base->Article(*(*base)->FSessionRencontre,
                                           [&](TypeSessionRencontre& s) {
                                             s.Libelle = libelle;
                                             s.NumeroPeriodeCalendrier = 1;
                                           }),
                             b.Options.TableauSessionsRencontres);
  EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
  EXPECT_NE(b.Dest->FSessionRencontre->NumeroArticleDeLibelle(libelle.substr(0, 22) + "_2"), 0u);
}

// A merge takes the chosen council session with its council, hours and unavailabilities (their places
// unchanged on identical grids); the other session takes its own with it.
TEST(FusionSessions, UneSessionNonChoisieEmporteSesConseilsEtSesIndisponibilites) {
  DeuxBasesSessions b;
  for (uint32_t cours : {3u, 4u}) {
    const uint32_t session = b.Session(b.Source, "S" + std::to_string(cours));
    if (cours == 3) AjouterIndiceDansTableau(session, b.Options.TableauSessionsConseils);
    const uint32_t conseil = b.Source.Article(*b.Source->FConseilDeClasse, [&](TypeConseilDeClasse& c) {
      c.NumeroSession = session;
      c.NumeroCours = cours;
    });
    b.Source.Article(*b.Source->FHoraireSession, [&](TypeHoraireSession& h) {
      h.NumeroSession = session;
      h.PlaceDansJour = 2;
    });
    b.Source.Article(*b.Source->FIndisponibiliteConseil, [&](TypeIndisponibiliteConseil& i) {
      i.NumeroConseil = conseil;
      i.PlaceDebut = 12;
      i.PlaceFin = 14;
    });
    b.Source.Article(*b.Source->FIndisponibiliteParticipantConseil, [&](TypeIndisponibiliteParticipantConseil& i) {
      i.NumeroSession = session;
      i.GenreParticipant = TypeGenreParticipantConseil::pcProfesseur;
      i.NumeroParticipant = 5;
      i.PlaceDebut = 21;
      i.PlaceFin = 21;
    });
  }
  EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
  ASSERT_EQ(b.Dest->FSessionConseil->NombreArticles(), 1u);
  const uint32_t session = b.Dest->FSessionConseil->NumeroArticleDeLibelle("S3");
  ASSERT_NE(session, 0u);
  ASSERT_EQ(b.Dest->FConseilDeClasse->NombreArticles(), 1u);
  EXPECT_EQ(b.Dest->FHoraireSession->NombreArticles(), 1u);
  ASSERT_EQ(b.Dest->FIndisponibiliteConseil->NombreArticles(), 1u);
  ASSERT_EQ(b.Dest->FIndisponibiliteParticipantConseil->NombreArticles(), 1u);
  const TCardinalDynArray conseils = b.Dest->FConseilDeClasse->NumerosArticlesDeSessionNumero(session);
  ASSERT_EQ(conseils.size(), 1u);
  EXPECT_EQ(b.Dest->FConseilDeClasse->Get(conseils[0]).NumeroCours, 30u);
  ListeCardinal numeros;
  b.Dest->FIndisponibiliteConseil->IndexCreation()->ListeArticles(numeros);
  const TypeIndisponibiliteConseil i = b.Dest->FIndisponibiliteConseil->Get(numeros.GetItem(0));
  EXPECT_EQ(i.NumeroConseil, conseils[0]);
  EXPECT_EQ(i.PlaceDebut, 12u);
  EXPECT_EQ(i.PlaceFin, 14u);
  ListeCardinal participants;
  b.Dest->FIndisponibiliteParticipantConseil->IndexCreation()->ListeArticles(participants);
  const TypeIndisponibiliteParticipantConseil p =
      b.Dest->FIndisponibiliteParticipantConseil->Get(participants.GetItem(0));
  EXPECT_EQ(p.NumeroSession, session);
  EXPECT_EQ(p.NumeroParticipant, 50u);
  EXPECT_EQ(p.PlaceDebut, 21u);
  EXPECT_EQ(p.PlaceFin, 21u);
}

}  // namespace
}  // namespace nv
