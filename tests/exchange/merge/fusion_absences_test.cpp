// The members of absences, holidays and publications: the year places of an absence moved onto the
// destination's year and grid as a table of cases, then on two product bases storing those tables the
// weeks of a period merge, the split around an absence already there (no translation, so the teacher
// links of the source absence stay behind), the holidays of a merge and of a conversion, and an existing
// publication that publishes the resource's three genres; an absence reason found by label, and the
// availabilities of classes on another calendar.
#include "exchange/merge/fusion_absences.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/date_heure.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/merge/fusion_bases_zyv.h"
#include "exchange/merge/fusion_tables_partagees.h"
#include "exchange/merge/fusion_tables_zyv.h"
#include "exchange/merge/parametre_zyv_fusion.h"
#include "kernel/net_base_trans.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "net/services/proxies_services_locaux.h"
#include "storage/timetable/net_table_zyv_absences.h"
#include "storage/timetable/net_table_zyv_mef.h"
#include "storage/timetable/net_table_zyv_ressources_datees.h"
#include "storage/timetable/net_table_zyv_vocabulaire.h"

namespace nv {
namespace {

using test::TBaseZyvCourante;

// --- year places ---

// Days 0 to 299 of the year, Monday to Friday open (day 0 a Monday), 10 places a day on both sides
// unless told, one holiday (day 2) when told.
struct CasPlaces {
  const char* Nom;
  uint32_t PlacesParJourDest;
  int32_t Decalage;
  bool AucunJourOuvert;
  int64_t PremiereDate;
  uint32_t Debut, Fin;
  bool Converti;
  uint32_t DebutDest, FinDest;
};

bool FerieJour2(const void*, int64_t AJour) { return AJour == 2; }
// Places of the same length of time: a 10-place day in a day of APlacesParJourDest places.
uint32_t DureeProportionnelle(const void* AContexte, uint32_t ADuree) {
  return ADuree * *static_cast<const uint32_t*>(AContexte) / 10;
}

class PlacesAnnuelles : public testing::TestWithParam<CasPlaces> {};

TEST_P(PlacesAnnuelles, Cas) {
  const CasPlaces& c = GetParam();
  TypeAnneesAbsence a;
  a.PlacesParJourSrc = 10;
  a.PlacesParJourDest = c.PlacesParJourDest;
  a.PremiereDateDest = c.PremiereDate;
  a.DerniereDateDest = 299;
  a.DecalageDebut = c.Decalage;
  a.JoursOuvresDest = {true, true, true, true, true, false, false};
  if (c.AucunJourOuvert) a.JoursOuvresDest.fill(false);
  a.EstFerie = &FerieJour2;
  a.DureeCorrespondante = &DureeProportionnelle;
  a.ContexteDuree = &c.PlacesParJourDest;
  uint32_t debut = c.Debut, fin = c.Fin;
  ASSERT_EQ(ConvertirPlacesAnnuelles(a, debut, fin), c.Converti);
  if (!c.Converti) return;
  EXPECT_EQ(debut, c.DebutDest);
  EXPECT_EQ(fin, c.FinDest);
}

INSTANTIATE_TEST_SUITE_P(
    FusionAbsences, PlacesAnnuelles,
    testing::Values(CasPlaces{"memes_grilles", 10, 0, false, 0, 12, 15, true, 12, 15},
                    // the end at the source day's last place stays at the destination day's last place
                    CasPlaces{"fin_en_fin_de_journee", 8, 0, false, 0, 12, 19, true, 9, 15},
                    CasPlaces{"fin_dans_la_journee", 8, 0, false, 0, 10, 14, true, 8, 11},
                    // day 2 a holiday: the next open day from its first place
                    CasPlaces{"debut_un_jour_ferie", 10, 0, false, 0, 23, 34, true, 30, 34},
                    CasPlaces{"debut_un_samedi", 10, 0, false, 0, 53, 72, true, 70, 72},
                    CasPlaces{"fin_un_dimanche", 10, 0, false, 0, 41, 63, true, 41, 49},
                    CasPlaces{"tout_en_fin_de_semaine", 10, 0, false, 0, 50, 69, false, 0, 0},
                    CasPlaces{"apres_l_annee", 10, 0, false, 0, 3000, 3005, false, 0, 0},
                    CasPlaces{"avant_l_annee", 10, 0, false, 7, 30, 82, true, 70, 82},
                    // one sequence added at the start of the day: places in the day two later
                    CasPlaces{"sequence_ajoutee", 10, 2, false, 0, 12, 15, true, 14, 17},
                    // no open weekday in the destination grid: no absence, and the walk ends
                    CasPlaces{"aucun_jour_ouvert", 10, 0, true, 0, 12, 15, false, 0, 0}),
    [](const testing::TestParamInfo<CasPlaces>& AInfo) { return std::string(AInfo.param.Nom); });

// --- merges ---

class TFusionAbsencesEssai : public TCustomFusionBasesZYV {
  NV_CLASSE(TFusionAbsencesEssai, TCustomFusionBasesZYV)
 public:
  using TCustomFusionBasesZYV::TCustomFusionBasesZYV;

 protected:
  void DeclarerFusionTables() override {
    DeclarerFusionTablesPartagees(*this);
    DeclarerFusionTablesZYV(*this);
  }
};

TNetBaseMonoFichier* NetAbsences(const TBaseZyvCourante& ABase) {
  return static_cast<TNetBaseMonoFichier*>(ListeNetBasesGlobale()->GetNetBase(ABase.Rang(), nullptr));
}

void StockerAbsences(TNetBaseMonoFichier* ABase) {
  TInstanciateurDisponibilite::Instancier(ABase);
  TInstanciateurMotifAbsenceRessource::Instancier(ABase);
  TInstanciateurJourFerie::Instancier(ABase);
  TInstanciateurAbsenceRessource::Instancier(ABase);
  TInstanciateurRelationAbsenceProf::Instancier(ABase);
  TInstanciateurPublication::Instancier(ABase);
}

struct DeuxBasesAbsences {
  DeuxBasesAbsences() {
    StockerAbsences(NetAbsences(Source));
    StockerAbsences(NetAbsences(Dest));
    for (TBaseZyvCourante* b : {&Source, &Dest})
      (*b)->FParametresAnnee->SetPremiereEtDerniereDate(EncoderDate(2024, 9, 2), EncoderDate(2025, 7, 4), true);
    ProfSrc = Source.Article(*Source->FProfesseur, [](TypeProfesseur& p) { p.Nom = "Martin"; });
    ProfDest = Dest.Article(*Dest->FProfesseur, [](TypeProfesseur& p) { p.Nom = "Martin"; });
    InitialiserParametreZYVFusion(Options);
    Services.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(Dest.operator->()), nullptr));
    Dest->SetListeProxies(Services.get());
  }
  ~DeuxBasesAbsences() { Dest->SetListeProxies(nullptr); }
  // The teacher translated as the teachers' member would have done.
  IPtr<IErreur> Fusionner(TypeModeFusion AMode) {
    UniqueObjet<TFusionAbsencesEssai> fusion(Creer<TFusionAbsencesEssai>(NetAbsences(Source), NetAbsences(Dest)));
    fusion->AjouterTranslation(TXiProfesseur::ClasseStatique(), ProfSrc, ProfDest);
    for (const auto& [classe, src, dest] : Translations) fusion->AjouterTranslation(*classe, src, dest);
    TNetParametresFusion parametres(AMode, &Options);
    return fusion->Fusionner(&parametres);
  }
  uint32_t Motif(TBaseZyvCourante& B) {
    return B.Article(*B->FMotifAbsenceRessource, [](TypeMotifAbsenceRessource& m) { m.Libelle = "Stage"; });
  }
  uint32_t Absence(TBaseZyvCourante& B, uint32_t AMotif, uint32_t AProf, uint32_t ADebut, uint32_t AFin) {
    return B.Article(*B->FAbsenceRessource, [&](TypeAbsenceRessource& a) {
      a.GenreRessource = TypeGenreRessource::Professeur;
      a.NumeroRessource = AProf;
      a.NumeroMotif = AMotif;
      a.PlaceDebut = ADebut;
      a.PlaceFin = AFin;
    });
  }
  // The destination's absences as (first place, last place), ascending.
  std::set<std::pair<uint32_t, uint32_t>> AbsencesDest() const {
    std::set<std::pair<uint32_t, uint32_t>> r;
    for (uint32_t n :
         Dest->FAbsenceRessource->NumerosArticlesDeRessourceNumeroEtGenre(ProfDest, TypeGenreRessource::Professeur))
      r.insert({Dest->FAbsenceRessource->Get(n).PlaceDebut, Dest->FAbsenceRessource->Get(n).PlaceFin});
    return r;
  }
  TBaseZyvCourante Source, Dest;
  uint32_t ProfSrc = 0, ProfDest = 0;
  // Further translations of earlier tables: (table, source, destination).
  std::vector<std::tuple<const TClasse*, uint32_t, uint32_t>> Translations;
  TypeParametreZYVFusion Options;
  UniqueObjet<TProxiesServicesLocauxZYV> Services;
};

// The first place of a week's Monday and the last of its Friday, on 10 places a day.
constexpr uint32_t DebutSemaine(uint32_t ASemaine) { return (ASemaine - 1) * 70; }
constexpr uint32_t FinVendredi(uint32_t ASemaine) { return (ASemaine - 1) * 70 + 49; }

// A period merge keeps the merged weeks of an absence: over weeks 10 to 20, one of weeks 8 to 12 from
// the first place of week 10 to its own end; around a gap at week 15, one of weeks 5 to 25 in two
// pieces; one inside the period whole; one outside it left out.
TEST(FusionAbsences, UneFusionDansUnePeriodeGardeLesSemainesFusionnees) {
  struct Cas {
    const char* Nom;
    bool Trou;
    uint32_t Debut, Fin;
    std::set<std::pair<uint32_t, uint32_t>> Attendu;
  };
  const Cas cas[] = {
      {"semaines 8 a 12", false, DebutSemaine(8) + 3, FinVendredi(12) - 2, {{DebutSemaine(10), FinVendredi(12) - 2}}},
      {"semaines 5 a 25 autour d'un trou",
       true,
       DebutSemaine(5),
       FinVendredi(25),
       {{DebutSemaine(10), DebutSemaine(15) - 1}, {DebutSemaine(16), DebutSemaine(21) - 1}}},
      {"dans la periode", false, DebutSemaine(11) + 1, FinVendredi(11), {{DebutSemaine(11) + 1, FinVendredi(11)}}},
      {"hors de la periode", false, DebutSemaine(3), FinVendredi(4), {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    DeuxBasesAbsences b;
    b.Options.ContextesFusion = TypeContextesFusion{cfDansPeriode};
    b.Options.DomaineFusion = TypeDomaine::DomaineVide();
    b.Options.DomaineFusion.InclureIntervalle(10, 20);
    if (c.Trou) b.Options.DomaineFusion.Exclure(15);
    b.Absence(b.Source, b.Motif(b.Source), b.ProfSrc, c.Debut, c.Fin);
    EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
    EXPECT_EQ(b.AbsencesDest(), c.Attendu);
  }
}

// An absence meeting one of the same teacher in the destination comes as single places on the places
// still free, with no translation: the teacher link of the source absence is left out. Without overlap
// it comes whole and its link with it. Without AvecAbsences nothing comes.
TEST(FusionAbsences, UneAbsenceQuiEnChevaucheUneSeDecoupeEnPlacesSansTranslation) {
  struct Cas {
    const char* Nom;
    bool AvecAbsences;
    bool Existante;  // places 12 to 13 already absent in the destination
    std::set<std::pair<uint32_t, uint32_t>> Attendu;
    uint32_t Liens;
  };
  const Cas cas[] = {
      {"sans chevauchement", true, false, {{11, 14}}, 1},
      {"chevauchement", true, true, {{11, 11}, {12, 13}, {14, 14}}, 0},
      {"sans les absences", false, false, {}, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    DeuxBasesAbsences b;
    b.Options.AvecAbsences = c.AvecAbsences;
    const uint32_t absence = b.Absence(b.Source, b.Motif(b.Source), b.ProfSrc, 11, 14);
    b.Source.Article(*b.Source->FRelationAbsenceProf, [&](TypeRelationAbsenceProf& r) {
      r.NumeroAbsence = absence;
      r.NumeroProf = b.ProfSrc;
    });
    if (c.Existante) b.Absence(b.Dest, b.Motif(b.Dest), b.ProfDest, 12, 13);
    EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
    EXPECT_EQ(b.AbsencesDest(), c.Attendu);
    EXPECT_EQ(b.Dest->FRelationAbsenceProf->NombreArticles(), c.Liens);
  }
}

// A merge never copies the source's holidays; a conversion copies them and regroups the adjacent ones.
TEST(FusionAbsences, LesJoursFeriesViennentAvecUneConversionSeulement) {
  for (TypeModeFusion mode : {MF_Fusion, MF_Conversion}) {
    SCOPED_TRACE(static_cast<int>(mode));
    DeuxBasesAbsences b;
    for (int jour : {11, 12})
      b.Source.Article(*b.Source->FJourFerie, [&](TypeJourFerie& f) {
        f.DateDebut = EncoderDate(2024, 11, jour);
        f.DateFin = EncoderDate(2024, 11, jour);
      });
    EXPECT_EQ(b.Fusionner(mode), nullptr);
    if (mode == MF_Fusion) {
      EXPECT_EQ(b.Dest->FJourFerie->NombreArticles(), 0u);
      continue;
    }
    ASSERT_EQ(b.Dest->FJourFerie->NombreArticles(), 1u);
    const TypeJourFerie f = b.Dest->FJourFerie->Get(b.Dest->FJourFerie->NumerosArticles().front());
    EXPECT_EQ(f.DateDebut, EncoderDate(2024, 11, 11));
    EXPECT_EQ(f.DateFin, EncoderDate(2024, 11, 12));
  }
}

// A teacher's printed timetable already published in the destination: its three kinds of publication
// are published there.
TEST(FusionAbsences, UnePublicationExistantePublieLesTroisGenres) {
  DeuxBasesAbsences b;
  auto publication = [](TBaseZyvCourante& B, uint32_t AProf) {
    return B.Article(*B->FPublication, [&](TypePublication& p) {
      p.GenreRessource = TypeGenreRessourceEx::greProfesseur;
      p.NumeroRessource = AProf;
      p.GenrePublication = TypeGenrePublication::gpEdtImpression;
    });
  };
  publication(b.Source, b.ProfSrc);
  publication(b.Dest, b.ProfDest);
  EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
  std::set<TypeGenrePublication> genres;
  for (uint32_t n : b.Dest->FPublication->NumerosArticles()) {
    const TypePublication p = b.Dest->FPublication->Get(n);
    EXPECT_EQ(p.NumeroRessource, b.ProfDest);
    genres.insert(p.GenrePublication);
  }
  EXPECT_EQ(genres,
            (std::set<TypeGenrePublication>{TypeGenrePublication::gpEdtImpression, TypeGenrePublication::gpEdtHTML,
                                            TypeGenrePublication::gpEdtActualiseHTML}));
  EXPECT_EQ(b.Dest->FPublication->NombreArticles(), 3u);
}

// A reason found by its label keeps its status in a merge and takes the source's in a conversion; one
// the destination lacks is created.
TEST(FusionAbsences, UnMotifTrouveNePrendLeStatutDeLaSourceQuEnConversion) {
  for (TypeModeFusion mode : {MF_Fusion, MF_Conversion}) {
    SCOPED_TRACE(static_cast<int>(mode));
    DeuxBasesAbsences b;
    auto motif = [](TBaseZyvCourante& B, const char* ALibelle, TypeStatutDEP AStatut) {
      return B.Article(*B->FMotifAbsenceRessource, [&](TypeMotifAbsenceRessource& m) {
        m.Libelle = ALibelle;
        m.StatutDEP = AStatut;
      });
    };
    motif(b.Source, "Stage", TypeStatutDEP::depFormationContinue);
    motif(b.Source, "Jury", TypeStatutDEP::depSystemeEducatif);
    const uint32_t stage = motif(b.Dest, "Stage", TypeStatutDEP::depAucun);
    EXPECT_EQ(b.Fusionner(mode), nullptr);
    EXPECT_EQ(b.Dest->FMotifAbsenceRessource->NombreArticles(), 2u);
    EXPECT_EQ(b.Dest->FMotifAbsenceRessource->Get(stage).StatutDEP,
              mode == MF_Conversion ? TypeStatutDEP::depFormationContinue : TypeStatutDEP::depAucun);
  }
}

// A teacher's availability is written on the destination teacher; a class's is left out in a merge of
// several destination calendars when the class's translated calendar is not that of its destination
// class, and in a period merge when its destination class is not on the merge calendar.
TEST(FusionAbsences, UneDisponibiliteDeClasseDUnAutreCalendrierEstLaissee) {
  struct Cas {
    const char* Nom;
    TypeGenreArticleDispo Genre;
    bool DansPeriode;
    bool MemeCalendrier;  // the destination class on the translated calendar (in a period: the merge's)
    bool Ecrite;
  };
  const Cas cas[] = {{"professeur", TypeGenreArticleDispo::GA_Professeur, false, true, true},
                     {"classe du meme calendrier", TypeGenreArticleDispo::GA_Classe, false, true, true},
                     {"classe d'un autre calendrier", TypeGenreArticleDispo::GA_Classe, false, false, false},
                     {"periode, classe du calendrier de fusion", TypeGenreArticleDispo::GA_Classe, true, true, true},
                     {"periode, classe d'un autre calendrier", TypeGenreArticleDispo::GA_Classe, true, false, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    DeuxBasesAbsences b;
    const uint32_t cal1 = b.Dest.Article(*b.Dest->FCalendrier, [](TypeCalendrier& k) { k.Rang = 1; });
    const uint32_t cal2 = b.Dest.Article(*b.Dest->FCalendrier, [](TypeCalendrier& k) { k.Rang = 2; });
    const uint32_t classeSrc = b.Source.Article(*b.Source->FClasse, [](TypeClasse& k) {
      k.Nom = "3A";
      k.NumeroCalendrier = 2;
    });
    const uint32_t classeDest = b.Dest.Article(*b.Dest->FClasse, [&](TypeClasse& k) {
      k.Nom = "3A";
      k.NumeroCalendrier = c.MemeCalendrier ? cal2 : cal1;
    });
    b.Translations = {{&TXiCalendrier::ClasseStatique(), 2, cal2},
                      {&TXiClasse::ClasseStatique(), classeSrc, classeDest}};
    if (c.DansPeriode) {
      b.Options.ContextesFusion = TypeContextesFusion{cfDansPeriode};
      b.Options.NumeroCalendrierFusion = cal2;
    }
    const bool classe = c.Genre == TypeGenreArticleDispo::GA_Classe;
    b.Source.Article(*b.Source->FDisponibilite, [&](TypeDisponibilite& d) {
      d.GenreArticle = c.Genre;
      d.NumeroArticle = classe ? classeSrc : b.ProfSrc;
      d.PlaceDebut = 1;
      d.PlaceFin = 3;
      d.GenreDisponibilite = TypeGenreDisponibilite::GD_IndisponibiliteDure;
      d.DomaineDisponibilite = TypeDomaine::DomainePlein();
    });
    EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
    uint32_t ecrites = 0;
    for (uint32_t n : b.Dest->FDisponibilite->NumerosArticles()) {
      const TypeDisponibilite d = b.Dest->FDisponibilite->Get(n);
      ecrites += d.GenreArticle == c.Genre && d.NumeroArticle == (classe ? classeDest : b.ProfDest);
    }
    EXPECT_EQ(ecrites != 0, c.Ecrite);
  }
}

}  // namespace
}  // namespace nv
