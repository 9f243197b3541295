// The conversions between two grids as tables of cases. Grids of 2 places a sequence, one-hour
// sequences unless a row says otherwise; weekday numbers count from the grid's first day (system days:
// 1 = Sunday, 2 = Monday, 4 = Wednesday, 6 = Friday).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/date_heure.h"
#include "core/objet.h"
#include "exchange/merge/application_disponibilite.h"
#include "exchange/merge/conversion_grilles.h"
#include "exchange/merge/domaine_fusion.h"
#include "services/shared/service_periode_calendrier.h"

using namespace nv;

namespace {

using Jours = TypeJoursOuvres;
// Each Jours array is indexed from the grid's own first day, so the same array paired with another
// PremierJour opens other weekdays. Closed Sunday is index 6 in a week from Monday, 4 in a week
// from Wednesday and 2 in a week from Friday.
const Jours LundiSamedi = {true, true, true, true, true, true, false};  // from Monday
// Monday is closed yet remains the grid's first day. Closed days take no place numbers, so place 0
// falls on Tuesday and a week of 8 sequences a day has 5 x 16 = 80 places.
const Jours MardiSamedi = {false, true, true, true, true, true, false};
const Jours SaufDimancheDepuisMercredi = {true, true, true, true, false, true, true};
const Jours SaufDimancheDepuisVendredi = {true, true, false, true, true, true, true};
const Jours Aucun = {false, false, false, false, false, false, false};
constexpr uint32_t Lundi = 2, Mercredi = 4, Vendredi = 6;

struct TypeGrille {
  // An empty {} in a case stands for these defaults: 6 open days of 16 places, 96 places a week.
  // Place 18 is then Tuesday's third place, since 18 = 16 + 2.
  Jours JoursOuvres = LundiSamedi;
  uint32_t PremierJour = Lundi;
  uint32_t SequencesParJour = 8;
};

UniqueObjet<TParametresGrille> Grille(const TypeGrille& AGrille) {
  UniqueObjet<TParametresGrille> grille(Creer<TParametresGrille>());
  TypeParametresGrilleNouvelleBase p;
  // The defaults have to come first: run later, they would overwrite the three fields taken from
  // the case. Whatever the case doesn't name keeps its default, so two grids differ by those three
  // fields alone.
  TParametresGrille::InitialiserParametresGrilleNouvelleBase(p);
  p.JoursOuvres = AGrille.JoursOuvres;
  p.PremierJourSemaine = AGrille.PremierJour;
  p.SequencesParJour = AGrille.SequencesParJour;
  grille->InitialiserParametresGrille(p);
  return grille;
}

// Monday 2 September 2024 ... Sunday 8 September 2024.
TDateTime Septembre(int AJour) { return EncoderDate(2024, 9, AJour); }
const TypeAnneeDestination Annee{EncoderDate(2024, 9, 2), EncoderDate(2025, 7, 4)};

struct Grilles {
  Grilles(const TypeGrille& ASource, const TypeGrille& ADest, int32_t AK = 0, bool AConversion = false)
      : S(Grille(ASource)), D(Grille(ADest)), C(*S, *D, Annee, AK, AConversion) {}
  // S and D must stay declared before C. Members are initialised in declaration order, and C is
  // built from *S and *D; placed first, it would dereference owners that hold nothing yet.
  UniqueObjet<TParametresGrille> S, D;
  TConversionGrilles C;
};

struct CasPlace {
  const char* Titre;
  TypeGrille Source, Dest;
  int32_t K;
  uint32_t Place;
  uint32_t Attendue;  // 9999: none (D.PlacesParSemaine)
};

class PlaceCorrespondante : public testing::TestWithParam<CasPlace> {};

TEST_P(PlaceCorrespondante, Cas) {
  const CasPlace& c = GetParam();
  Grilles g(c.Source, c.Dest, c.K);
  // "No place" is reported as the number just past D's last place, which depends on D: 84 for 6
  // days of 14 places, 80 for 5 days of 16. The rows write 9999 and it is translated here, once
  // the grid exists.
  const uint32_t attendue = c.Attendue == 9999 ? g.D->PlacesParSemaine() : c.Attendue;
  EXPECT_EQ(g.C.PlaceCorrespondante(c.Place, c.K), attendue);
}

// With a sequence added at the start of the day, place 18 (day 1, position 2) becomes 1 x 18 + 2 +
// 2 = 22. With one removed it becomes 14 + 2 - 2 = 14, while place 17 (position 1) would land at
// position -1 and so has no place. In the Sunday week the closed Sunday takes no numbers, so
// Monday's place 1 remains 1.
INSTANTIATE_TEST_SUITE_P(
    Cas, PlaceCorrespondante,
    testing::Values(
        CasPlace{"identite", {}, {}, 0, 18, 18},
        CasPlace{"une_sequence_ajoutee_decale_de_2", {}, {LundiSamedi, Lundi, 9}, 1, 18, 22},
        CasPlace{"une_sequence_retiree", {}, {LundiSamedi, Lundi, 7}, -1, 18, 14},
        CasPlace{"retiree_avant_le_debut_du_jour", {}, {LundiSamedi, Lundi, 7}, -1, 17, 9999},
        CasPlace{"jour_ferme_sans_place", {}, {MardiSamedi, Lundi, 8}, 0, 3, 9999},
        CasPlace{"semaine_commencant_le_dimanche", {}, {{false, true, true, true, true, true, true}, 1, 8}, 0, 1, 1}),
    [](const testing::TestParamInfo<CasPlace>& AInfo) { return std::string(AInfo.param.Titre); });

TEST(PlaceCorrespondante, DesPlacesDeDureeDifferente) {
  // Half-hour sequences of two places in D: a place of S lasts two of D.
  UniqueObjet<TParametresGrille> s(Grille({})), d(Creer<TParametresGrille>());
  TypeParametresGrilleNouvelleBase p;
  TParametresGrille::InitialiserParametresGrilleNouvelleBase(p);
  // Sixteen sequences of half an hour keep the same eight-hour day, now cut into 32 places of 15
  // minutes against S's 16 places of 30 minutes.
  p.SequencesParJour = 16;
  p.DureeSequence = TypeDuree::Create(1.0 / 48);
  d->InitialiserParametresGrille(p);
  TConversionGrilles c(*s, *d, Annee, 0, false);
  EXPECT_EQ(c.DureeCorrespondante(3), 6u);
  // The day and the position convert separately: place 19 is day 1, position 3, which gives 1 x 32
  // for the day and 3 x 2 for the position.
  EXPECT_EQ(c.PlaceCorrespondante(16 + 3, 0), 32u + 6u);
}

struct CasPlage {
  const char* Titre;
  TypeGrille Source, Dest;
  int32_t K;
  bool Conversion;
  uint32_t Debut, Fin;
  // When this is false, the expected places and Cheval of the row are not compared.
  bool Resultat;
  uint32_t DebutAttendu, FinAttendue;
  bool Cheval;
};

class PlacesIndisponibilite : public testing::TestWithParam<CasPlage> {};

TEST_P(PlacesIndisponibilite, Cas) {
  const CasPlage& c = GetParam();
  Grilles g(c.Source, c.Dest, c.K, c.Conversion);
  // The conversion rewrites both bounds in place, so it gets copies and the row stays as it was.
  uint32_t debut = c.Debut, fin = c.Fin;
  // Starting from true makes a false expectation meaningful: the call itself has to write the
  // flag.
  bool cheval = true;
  ASSERT_EQ(g.C.ConvertirPlacesIndisponibilite(debut, fin, cheval), c.Resultat);
  if (!c.Resultat) return;
  EXPECT_EQ(debut, c.DebutAttendu);
  EXPECT_EQ(fin, c.FinAttendue);
  EXPECT_EQ(cheval, c.Cheval);
}

// Places of this week: Wednesday 0-15, Thursday 16-31, Friday 32-47, Saturday 48-63, Monday 64-79,
// Tuesday 80-95. In the week from Friday below, Saturday holds 16-31 and Monday 32-47.
const TypeGrille DepuisMercredi{SaufDimancheDepuisMercredi, Mercredi, 8};
const TypeGrille DepuisVendredi{SaufDimancheDepuisVendredi, Vendredi, 8};

// A range that begins on a day's first place keeps doing so when a sequence is added in front: 16
// goes to 18, not 20, while its end 19 goes to 18 + 3 + 2 = 23. On a closed Monday, 2-5 vanishes
// whole, but 2-21 reaches Tuesday and keeps 0-5. Saturday and Monday, 48-79, become 16-47; they
// fall in one week of the source but in two weeks of a grid that starts on Friday, which is
// flagged in a conversion only.
INSTANTIATE_TEST_SUITE_P(
    Cas, PlacesIndisponibilite,
    testing::Values(
        CasPlage{"identite", {}, {}, 0, false, 18, 21, true, 18, 21, false},
        CasPlage{"identite_jour_entier", {}, {}, 0, true, 16, 31, true, 16, 31, false},
        CasPlage{"sequence_ajoutee_garde_la_premiere_place",
                 {},
                 {LundiSamedi, Lundi, 9},
                 1,
                 true,
                 16,
                 19,
                 true,
                 18,
                 23,
                 false},
        CasPlage{"sequence_ajoutee_decale_de_2", {}, {LundiSamedi, Lundi, 9}, 1, true, 18, 19, true, 22, 23, false},
        CasPlage{"debut_apres_fin", {}, {}, 0, false, 5, 4, false, 0, 0, false},
        CasPlage{"jour_ferme_rien_ne_reste", {}, {MardiSamedi, Lundi, 8}, 0, false, 2, 5, false, 0, 0, false},
        CasPlage{"jour_ferme_la_plage_commence_le_lendemain",
                 {},
                 {MardiSamedi, Lundi, 8},
                 0,
                 false,
                 2,
                 21,
                 true,
                 0,
                 5,
                 false},
        // Saturday to Monday, into a week that starts on Friday: over two weeks in a conversion.
        CasPlage{"samedi_a_cheval_en_conversion", DepuisMercredi, DepuisVendredi, 0, true, 48, 79, true, 16, 47, true},
        CasPlage{"samedi_pas_a_cheval_en_fusion", DepuisMercredi, DepuisVendredi, 0, false, 48, 79, true, 16, 47,
                 false}),
    [](const testing::TestParamInfo<CasPlage>& AInfo) { return std::string(AInfo.param.Titre); });

TEST(ConversionGrilles, LesLibellesHorairesDeGrillesIdentiquesRestentEnPlace) {
  Grilles g({}, {});
  // The bound is inclusive because labels mark the limits between places: a day of 16 places has
  // 17 of them, the last being the end of the day.
  for (uint32_t j = 0; j <= g.S->PlacesParJour(); ++j)
    for (bool fin : {false, true}) {
      uint32_t place = 9999;
      ASSERT_TRUE(g.C.PlaceLibelleHoraireCorrespondante(j, fin, place)) << j;
      EXPECT_EQ(place, j);
    }
}

TEST(ConversionGrilles, PausesDemiPensionEtInterClasses) {
  struct Cas {
    int32_t SequencesSource, SequencesDest, K;
    uint32_t Pause, PauseAttendue;
  };
  // A pause cannot sit at place 0, so 0 becomes 1 when nothing shifts it, but 2 when one sequence
  // is added in front. Position 19 of a 20-place day is beyond the 16-place day and is brought
  // back to its last place, 15.
  for (const Cas& c : std::vector<Cas>{{8, 8, 0, 0, 1}, {8, 8, 0, 5, 5}, {10, 8, 0, 19, 15}, {8, 9, 1, 0, 2}}) {
    Grilles g({LundiSamedi, Lundi, static_cast<uint32_t>(c.SequencesSource)},
              {LundiSamedi, Lundi, static_cast<uint32_t>(c.SequencesDest)}, c.K);
    EXPECT_EQ(g.C.PositionPauseConvertie(c.Pause), c.PauseAttendue) << c.Pause;
  }
  // A half-board after the end of the shorter day goes to its middle.
  Grilles g({LundiSamedi, Lundi, 10}, {LundiSamedi, Lundi, 8});
  TypeDemiPension dp;
  dp.FDebutDemiPension = 17;
  dp.FFinDemiPension = 19;
  const TypeDemiPension r = g.C.DemiPensionConvertie(dp, false);
  // 17 lies outside the 16-place day, so the start goes to 16 / 2 = 8, and the length of 2 places
  // is kept: 8 + 2 = 10.
  EXPECT_EQ(r.FDebutDemiPension, 8u);
  EXPECT_EQ(r.FFinDemiPension, 10u);
  const TypeDemiPension continue_ = g.C.DemiPensionConvertie(dp, true);
  // With the second argument true the start is held at the end of the day, 16, instead of going to
  // the middle, and the first service ends one place later.
  EXPECT_EQ(continue_.FDebutDemiPension, 16u);
  EXPECT_EQ(continue_.FServices[0].FFinService, 17u);
  // 255 passes through unchanged instead of being limited to the day as 19 is: 19 comes back as
  // 16, the end of D's day.
  EXPECT_EQ(g.C.PlaceInterClasseConvertie(255), 255);
  EXPECT_EQ(g.C.PlaceInterClasseConvertie(19), 16);
}

TEST(ConversionGrilles, SessionsDeConseil) {
  const TypeSessionConseilConversion session{16, 2, 16, 2};
  {
    SCOPED_TRACE("grilles identiques");
    Grilles g({}, {});
    // Session places count from the session's first date, here Monday the 2nd, so 21 is Tuesday,
    // position 5.
    EXPECT_EQ(g.C.PlaceCorrespondanteDansSessionConseil(session, Septembre(2), 21), 21u);
    uint32_t debut = 18, fin = 21;
    EXPECT_TRUE(g.C.PlageCorrespondanteDansSessionConseil(session, Septembre(2), debut, fin));
    EXPECT_EQ(debut, 18u);
    EXPECT_EQ(fin, 21u);
  }
  {
    SCOPED_TRACE("un jour ferie dans la destination");
    Grilles g({}, {MardiSamedi, Lundi, 8});
    // Place 3 is on Monday, which the destination closes, so the answer is the "no place" constant
    // and not the nearest open day.
    EXPECT_EQ(g.C.PlaceCorrespondanteDansSessionConseil(session, Septembre(2), 3), AucunePlaceSessionConseil);
    // Tuesday's place: one day of the session lost on the way.
    EXPECT_EQ(g.C.PlaceCorrespondanteDansSessionConseil(session, Septembre(2), 19), 3u);
  }
  {
    SCOPED_TRACE("une destination sans jour ouvre: aucune correspondance, et la recherche finit");
    Grilles g({}, {Aucun, Lundi, 8});
    // With seven closed days, a search that walks forward to the next open day would never meet
    // one. These calls check that it gives up, with a count of 0 and then with false.
    EXPECT_EQ(g.C.NombreJoursOuvresCorrespondant(Septembre(2), Septembre(4)), 0);
    uint32_t debut = 18, fin = 21;
    EXPECT_FALSE(g.C.PlageCorrespondanteDansSessionConseil(session, Septembre(2), debut, fin));
  }
}

TEST(ConversionGrilles, RegleDes363Jours) {
  struct Cas {
    TDateTime Premiere, Derniere, Attendue;
  };
  // The limit is 363 days between the two dates. At 364 the last date moves back one whole week,
  // from Monday 1 September to Monday 25 August, so its weekday is kept; 363 is still accepted as
  // it is.
  for (const Cas& c :
       std::vector<Cas>{{EncoderDate(2024, 9, 2), EncoderDate(2025, 9, 1), EncoderDate(2025, 8, 25)},  // 364 days apart
                        {EncoderDate(2024, 9, 2), EncoderDate(2025, 8, 31), EncoderDate(2025, 8, 31)},  // 363
                        {EncoderDate(2024, 9, 2), EncoderDate(2025, 7, 4), EncoderDate(2025, 7, 4)}})
    EXPECT_EQ(TConversionGrilles::DerniereDateConvertie(c.Premiere, c.Derniere), c.Attendue);
}

}  // namespace

namespace {

TEST(ConversionGrilles, JoursLibresAppariesParJourDeLaSemaine) {
  // S: Monday to Saturday from Monday; D: Tuesday to Saturday from Monday. Monday (S day 0) has no
  // place in D; S's Wednesday (day 2) is D's day 1.
  Grilles g({}, {MardiSamedi, Lundi, 8});
  TypeDemiJoursLibres libres{};
  libres[0][0] = true;  // Monday morning
  // The first index is the half-day and the second the day, counted over open days only. Wednesday
  // is thus 2 in S but 1 in D, where Tuesday is day 0.
  libres[1][2] = true;  // Wednesday afternoon
  const TypeDemiJoursLibres r = g.C.JoursLibresConvertis(libres);
  TypeDemiJoursLibres attendu{};
  // Monday morning leaves no trace: it is dropped, not moved to D's first day.
  attendu[1][1] = true;
  EXPECT_EQ(r, attendu);
  TypeTableauJours concernes{};
  concernes[2] = true;
  const TypeTableauJours c = g.C.JoursConcernesDemiPensionConvertis(concernes);
  // Index 1 is Wednesday carried over from S. Index 5 lies past D's five open days (0 to 4) and
  // comes back true although the source flag there is false; index 6 stays false.
  EXPECT_EQ(c, (TypeTableauJours{false, true, false, false, false, true, false}));
}

}  // namespace

namespace {

// A shift that writes down what it was made with and moves every week back by the shift.
struct TypeDecalageNote {
  // The order of these fields matters, since FabriqueEssai fills the note by position. -1 means
  // that no shift has been made yet.
  int32_t AncienNombre = -1, Decalage = -1, NouvelleDerniere = -1;
  int32_t Appels = 0;
};
// The factory is installed as a plain function pointer and cannot capture anything, so the
// factory, the shift and the test share this one note. It outlives a test, which is why the test
// resets it first.
TypeDecalageNote& Note() {
  static TypeDecalageNote note;
  return note;
}

class TDecalageEssai : public IDecalageAnneeScolaire {
 public:
  bool DecalerDomaineSiPossible(TypeDomaine& ADomaine, bool, bool) override {
    ++Note().Appels;
    // The moved weeks are gathered aside and assigned only once all of them fit, so a refused
    // shift leaves ADomaine untouched.
    TypeDomaine r = TypeDomaine::DomaineVide();
    for (int s = 1; s <= 52; ++s)
      if (ADomaine.Contient(s)) {
        const int n = s - Note().Decalage;
        // One week outside the new year refuses the whole domain. With a shift of 2, week 5
        // becomes 3, but week 1 becomes -1 and fails.
        if (n < 1 || n > Note().NouvelleDerniere) return false;
        r.Inclure(n);
      }
    ADomaine = r;
    return true;
  }
};

std::unique_ptr<IDecalageAnneeScolaire> FabriqueEssai(bool, int32_t AAncien, int32_t ADecalage, int32_t ANouvelle) {
  // The count of calls is carried over, so making a new shift doesn't erase the calls already
  // seen.
  Note() = {AAncien, ADecalage, ANouvelle, Note().Appels};
  return std::make_unique<TDecalageEssai>();
}

TEST(ConvertirDomaineSurFusion, LesSemainesPassentDansLAnneeDeLaDestination) {
  // The factory is global state: the one in place is kept here and put back at the end. An ASSERT
  // in between would return early and leave the test's factory installed for later tests.
  const TFabriqueDecalageAnneeScolaire precedente = InstallerFabriqueDecalageAnneeScolaire(&FabriqueEssai);
  Note() = {};
  // Source year from Monday 2 September 2024; destination from Monday 16 September 2024 (its week 3).
  const TypeAnneesFusion annees{EncoderDate(2024, 9, 2), EncoderDate(2025, 7, 4), EncoderDate(2024, 9, 16),
                                EncoderDate(2025, 7, 18)};
  TypeDomaine domaine = TypeDomaine::DomaineVide();
  domaine.Inclure(5);
  domaine.Inclure(6);
  EXPECT_TRUE(ConvertirDomaineSurFusion(domaine, TypeContextesFusion{cfNormal}, annees));
  // In the normal context the weeks are already right, so the shift must not be called at all,
  // beyond leaving the domain as it was.
  EXPECT_EQ(Note().Appels, 0);
  EXPECT_TRUE(domaine.Contient(5));
  EXPECT_TRUE(ConvertirDomaineSurFusion(domaine, TypeContextesFusion{cfAvecDatesIncompatibles}, annees));
  // From 2 to 16 September there are 14 days, so the weeks move back by 2: 5 and 6 become 3 and 4.
  EXPECT_EQ(Note().Decalage, 2);
  EXPECT_EQ(Note().AncienNombre,
            TMethodesCalendrier::NumeroSemaine(EncoderDate(2025, 7, 4), EncoderDate(2024, 9, 2), false));
  EXPECT_TRUE(domaine.Contient(3) && domaine.Contient(4) && !domaine.Contient(5));
  TypeDomaine premiere = TypeDomaine::DomaineVide();
  premiere.Inclure(1);
  EXPECT_FALSE(ConvertirDomaineSurFusion(premiere, TypeContextesFusion{cfAvecDatesIncompatibles}, annees));
  InstallerFabriqueDecalageAnneeScolaire(precedente);
}

}  // namespace

namespace {

TEST(PlagesDisponibiliteFusion, FrequencesEtSemainesDeLaFusion) {
  TypeParametreZYVFusion options{};
  InitialiserParametreZYVFusion(options);
  TypeDomainesFrequences src{}, dest{};
  for (int i = 0; i < 3; ++i) {
    src[static_cast<size_t>(i)] = TypeDomaine::DomaineVide();
    dest[static_cast<size_t>(i)] = TypeDomaine::DomaineVide();
    // Source frequency i holds week 1 + i and destination frequency i holds week 10 + i. The two
    // sets share no week, so a result tells at once which side it came from.
    src[static_cast<size_t>(i)].Inclure(1 + i);
    dest[static_cast<size_t>(i)].Inclure(10 + i);
  }
  Grilles identiques({}, {});
  {
    SCOPED_TRACE("contexte normal: le domaine reste");
    const TypePlagesDisponibiliteFusion r =
        PlagesDisponibiliteFusion(identiques.C, options, src, dest, 18, 21, src[1], identiques.D->PlacesParSemaine());
    EXPECT_EQ(r.Domaine, src[1]);
    ASSERT_EQ(r.NombrePlages, 1u);
    EXPECT_EQ(r.Debuts[0], 18u);
    EXPECT_EQ(r.Fins[0], 21u);
  }
  {
    SCOPED_TRACE("dans une periode: la frequence de la destination, limitee aux semaines fusionnees");
    options.ContextesFusion = TypeContextesFusion{cfDansPeriode};
    // src[1] is recognised as the source's frequency 1 and replaced by the destination's frequency
    // 1: week 2 becomes week 11.
    EXPECT_EQ(PlagesDisponibiliteFusion(identiques.C, options, src, dest, 18, 21, src[1], 96).Domaine, dest[1]);
    options.DomaineFusion = TypeDomaine::DomaineVide();
    // Only week 12 is merged, and frequency 1 holds week 11 alone, so nothing is left in common.
    // These options stay set for the blocks below, which look at the ranges and not at the domain.
    options.DomaineFusion.Inclure(12);
    EXPECT_EQ(PlagesDisponibiliteFusion(identiques.C, options, src, dest, 18, 21, src[1], 96).Domaine,
              TypeDomaine::DomaineVide());
  }
  {
    SCOPED_TRACE("a cheval sur deux semaines: deux plages");
    Grilles g(DepuisMercredi, DepuisVendredi, 0, true);
    const TypePlagesDisponibiliteFusion r =
        PlagesDisponibiliteFusion(g.C, options, src, dest, 48, 79, src[0], g.D->PlacesParSemaine());
    ASSERT_EQ(r.NombrePlages, 2u);
    // The converted range is 16-47 over two weeks. The first range runs from the start of the week
    // to 47, the second from 16 to the last place, 95.
    EXPECT_EQ(r.Debuts[0], 0u);
    EXPECT_EQ(r.Fins[0], 47u);
    EXPECT_EQ(r.Debuts[1], 16u);
    EXPECT_EQ(r.Fins[1], g.D->PlacesParSemaine() - 1);
  }
  {
    SCOPED_TRACE("rien ne reste: rien a ecrire");
    Grilles g({}, {MardiSamedi, Lundi, 8});
    EXPECT_EQ(PlagesDisponibiliteFusion(g.C, options, src, dest, 2, 5, src[0], 80).NombrePlages, 0u);
  }
}

// Records the creations asked of the destination resource; it holds no article, so each range is one
// creation. The first RefusPremieres creations are refused.
class TStockCreations : public IStockDisponibilites {
 public:
  // An empty list means that there is never an existing article to merge with or cut.
  std::vector<TypeArticleDisponibilite> Articles(TypeGenreArticleDispo, uint32_t, TypeGenreDisponibilite) override {
    return {};
  }
  bool Creer(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle, TypeGenreDisponibilite AGenre,
             uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine) override {
    // The request is noted before the answer is decided, so refused creations are in the list too.
    Creations.push_back({AGenreArticle, ANumeroArticle, AGenre, ADebut, AFin, ADomaine});
    // The size already counts the current request: with RefusPremieres = 1, the first call gives 1
    // > 1, refused, and the second 2 > 1, accepted.
    return Creations.size() > RefusPremieres;
  }
  size_t RefusPremieres = 0;
  bool Supprimer(uint32_t) override { return false; }
  bool Modifier(uint32_t, uint32_t, uint32_t, const TypeDomaine&) override { return false; }
  struct TypeCreation {
    TypeGenreArticleDispo GenreArticle;
    uint32_t NumeroArticle;
    TypeGenreDisponibilite Genre;
    uint32_t Debut, Fin;
    TypeDomaine Domaine;
  };
  std::vector<TypeCreation> Creations;
};

TEST(TtFusionDisponibilite, LesPlagesConvertiesEcritesSurLaRessourceDeLaDestination) {
  TypeParametreZYVFusion options{};
  InitialiserParametreZYVFusion(options);
  options.ContextesFusion = TypeContextesFusion{cfDansPeriode};
  TypeDomainesFrequences src{}, dest{};
  for (size_t i = 0; i < 3; ++i) {
    src[i] = TypeDomaine::DomaineVide();
    dest[i] = TypeDomaine::DomaineVide();
    src[i].Inclure(static_cast<int32_t>(1 + i));
    dest[i].Inclure(static_cast<int32_t>(10 + i));
  }
  TypeDisponibilite modele{};
  modele.GenreArticle = TypeGenreArticleDispo::GA_Professeur;
  // The model names professor 99, while the call below targets room 7. The articles written must
  // take the target's kind and number, and only the kind of unavailability from the model.
  modele.NumeroArticle = 99;
  modele.GenreDisponibilite = TypeGenreDisponibilite::GD_IndisponibiliteSouple;
  modele.DomaineDisponibilite = src[0];
  // Whether the store refuses the first range or not, both ranges are asked of it.
  for (size_t refus : {0, 1}) {
    SCOPED_TRACE("a cheval sur deux semaines: deux articles, la frequence de la destination");
    SCOPED_TRACE(refus);
    Grilles g(DepuisMercredi, DepuisVendredi, 0, true);
    modele.PlaceDebut = 48;
    modele.PlaceFin = 79;
    // A new store for each run, so the refusals count from its own first creation.
    TStockCreations stock;
    stock.RefusPremieres = refus;
    TtFusionDisponibilite(stock, g.C, options, src, dest, g.D->PlacesParSemaine(), 7, TypeGenreArticleDispo::GA_Salle,
                          modele);
    // Two creations are expected in both runs: a refusal of the first range must not stop the
    // second. It is an ASSERT because the lines below index the list.
    ASSERT_EQ(stock.Creations.size(), 2u);
    EXPECT_EQ(stock.Creations[0].Debut, 0u);
    EXPECT_EQ(stock.Creations[0].Fin, 47u);
    EXPECT_EQ(stock.Creations[1].Debut, 16u);
    EXPECT_EQ(stock.Creations[1].Fin, g.D->PlacesParSemaine() - 1);
    for (const TStockCreations::TypeCreation& c : stock.Creations) {
      EXPECT_EQ(c.GenreArticle, TypeGenreArticleDispo::GA_Salle);
      EXPECT_EQ(c.NumeroArticle, 7u);
      EXPECT_EQ(c.Genre, TypeGenreDisponibilite::GD_IndisponibiliteSouple);
      // The model carried the source's frequency 0; the articles carry the destination's, week 10.
      EXPECT_EQ(c.Domaine, dest[0]);
    }
  }
  {
    SCOPED_TRACE("rien ne reste: rien d'ecrit");
    Grilles g({}, {MardiSamedi, Lundi, 8});
    // Places 2 to 5 are all on Monday, closed in the destination, so the store must not be asked
    // for anything.
    modele.PlaceDebut = 2;
    modele.PlaceFin = 5;
    TStockCreations stock;
    TtFusionDisponibilite(stock, g.C, options, src, dest, 80, 7, TypeGenreArticleDispo::GA_Salle, modele);
    EXPECT_TRUE(stock.Creations.empty());
  }
}

}  // namespace
