// Availabilities walked per article over a domain of weeks, public holidays found by date, and the
// modification and publication dates of the resources (one record per key, resources told apart by
// their extended genre).
#include <gtest/gtest.h>

#include "core/date_heure.h"
#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_modifications_publications.h"

namespace nv::test {
namespace NV_FICHIER {

using GA = TypeGenreArticleDispo;
using GD = TypeGenreDisponibilite;

// Checks the indexed look-ups over availabilities, public holidays, and modification and
// publication records. Each test creates the resources it needs through the factory, stores
// records through small helpers that return the new number or 0 on refusal, then compares the
// look-ups with exact lists. Order is part of the expected result, so records are often created in
// another order than the one expected. Week intervals include both bounds.
TypeDomaine Semaines(int ADebut, int AFin) {
  TypeDomaine d;
  d.InclureIntervalle(ADebut, AFin);
  return d;
}

class DisponibilitesEtDates : public ::testing::Test {
 protected:
  DisponibilitesEtDates() : F(*B.BaseXi, JeuZYV()) {}

  // The places are the same for each record, so the tests turn on genre, article and domain alone.
  uint32_t Dispo(GA AGenre, uint32_t AArticle, GD AGenreDispo, const TypeDomaine& ADomaine) {
    TypeDisponibilite d{};
    d.GenreArticle = AGenre;
    d.NumeroArticle = AArticle;
    d.GenreDisponibilite = AGenreDispo;
    d.PlaceDebut = 3;
    d.PlaceFin = 5;
    d.DomaineDisponibilite = ADomaine;
    return B->FDisponibilite->CreerCS(d);
  }
  uint32_t Ferie(TDateTime ADebut, TDateTime AFin) {
    TypeJourFerie f{};
    f.DateDebut = ADebut;
    f.DateFin = AFin;
    return B->FJourFerie->CreerCS(f);
  }

  // B must stay declared before F: members are built in declaration order, and F is constructed
  // from *B.BaseXi.
  TBaseEssai<TBaseXiZYV> B;
  TFabriqueArticles F;
};

TEST_F(DisponibilitesEtDates, DomainWalksOfOneArticle) {
  const uint32_t prof = F.Creer("TXiProfesseur"), autre = F.Creer("TXiProfesseur");
  // The creation order mixes the genres, so the expected lists cannot come from the numbers alone:
  // voeu was created second and is listed first, dure5a10 was created first and is listed third.
  const uint32_t dure5a10 = Dispo(GA::GA_Professeur, prof, GD::GD_IndisponibiliteDure, Semaines(5, 10));
  const uint32_t voeu = Dispo(GA::GA_Professeur, prof, GD::GD_Voeu, Semaines(1, 3));
  const uint32_t dure6a10 = Dispo(GA::GA_Professeur, prof, GD::GD_IndisponibiliteDure, Semaines(6, 10));
  const uint32_t souple = Dispo(GA::GA_Professeur, prof, GD::GD_IndisponibiliteSouple, Semaines(1, 52));
  const uint32_t sansSemaine = Dispo(GA::GA_Professeur, prof, GD::GD_IndisponibiliteDure, TypeDomaine::DomaineVide());
  // The record of another teacher and that of a room cover all the weeks used here. They would
  // appear in the lists of prof if the look-up dropped the article number or the genre.
  Dispo(GA::GA_Professeur, autre, GD::GD_IndisponibiliteDure, Semaines(1, 52));
  const uint32_t salle = Dispo(GA::GA_Salle, F.Creer("TXiSalle"), GD::GD_Voeu, Semaines(1, 52));
  ASSERT_NE(sansSemaine, 0u);

  TXiDisponibilite& t = *B->FDisponibilite;
  struct TCas {
    const char* Nom;
    bool Tout;
    TypeDomaine Reference;
    TCardinalDynArray Attendus;  // index order: by genre of availability, then number
  };
  // Without Tout, a record is kept when it shares a week with the reference. For weeks 1-5,
  // dure5a10 qualifies through week 5, dure6a10 starts one week too late and sansSemaine has no
  // week to share. With Tout the domain no longer filters, so the empty domain also gives the five
  // records. The last case sets only bits outside the mask, which match nothing, not even the
  // record for weeks 1-52.
  const TCas cas[] = {
      {"weeks 1-5", false, Semaines(1, 5), {voeu, souple, dure5a10}},
      {"weeks 1-5, all", true, Semaines(1, 5), {voeu, souple, dure5a10, dure6a10, sansSemaine}},
      {"no week", false, TypeDomaine::DomaineVide(), {}},
      {"no week, all", true, TypeDomaine::DomaineVide(), {voeu, souple, dure5a10, dure6a10, sansSemaine}},
      {"week 53 and beyond do not count", false, TypeDomaine::DepuisValeur(~TypeDomaine::Masque), {}},
  };
  // Seven entries are more than the longest expected list of five, and the room's record belongs
  // to none of them, so an entry left behind would show in the comparison.
  TCardinalDynArray garde{salle, salle, salle, salle, salle, salle, salle};  // kept between calls, never read
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(t.NumerosArticlesDArticleNumeroEtGenrePourDomaine(prof, GA::GA_Professeur, c.Tout, c.Reference),
              c.Attendus);
    // This overload replaces the content of the caller's array. From the second turn on it still
    // holds the previous answer: the case "no week" receives five entries and has to return none.
    t.NumerosArticlesDArticleNumeroEtGenrePourDomaine(prof, GA::GA_Professeur, c.Tout, c.Reference, garde);
    EXPECT_EQ(garde, c.Attendus);
  }
  // sansSemaine has the genre asked for but shares no week with 1-52, so it is left out.
  EXPECT_EQ(t.NumerosArticlesDArticleNumeroEtGenreDeGenreDispo(prof, GA::GA_Professeur, GD::GD_IndisponibiliteDure,
                                                               Semaines(1, 52)),
            (TCardinalDynArray{dure5a10, dure6a10}));
  EXPECT_EQ(
      t.NumerosArticlesDArticleNumeroEtGenreDeGenreDispo(prof, GA::GA_Professeur, GD::GD_Priorite1, Semaines(1, 52)),
      TCardinalDynArray{});
  // This look-up takes no domain, so the record without weeks is listed too.
  EXPECT_EQ(t.NumerosArticlesDArticleNumeroEtGenre(prof, GA::GA_Professeur),
            (TCardinalDynArray{voeu, souple, dure5a10, dure6a10, sansSemaine}));
  EXPECT_EQ(t.NumerosArticlesDuGenre(GA::GA_Salle), (TCardinalDynArray{salle}));
  EXPECT_EQ(t.NumerosArticlesDuGenre(GA::GA_Cours), TCardinalDynArray{});
}

TEST_F(DisponibilitesEtDates, AHolidayContainsItsBoundsTheEarliestStartWins) {
  const TDateTime premierMai = EncoderDate(2027, 5, 1);
  // Dates count in days, with the time as a fraction: 23 / 24 + 59 / 1440 is 23:59, so this
  // holiday runs from 00:00 to 23:59 on 1 May.
  const uint32_t mai = Ferie(premierMai, premierMai + 23.0 / 24 + 59.0 / 1440);
  const uint32_t noel20 = Ferie(EncoderDate(2026, 12, 20), EncoderDate(2027, 1, 3));
  // Lies wholly inside the previous holiday. Overlapping is accepted as long as the first moments
  // differ.
  const uint32_t noel24 = Ferie(EncoderDate(2026, 12, 24), EncoderDate(2026, 12, 26));
  ASSERT_NE(noel24, 0u);
  EXPECT_EQ(Ferie(EncoderDate(2026, 12, 20), EncoderDate(2026, 12, 21)), 0u);  // one holiday per first moment

  struct TCas {
    const char* Nom;
    TDateTime Date;
    uint32_t Ferie;
  };
  // Both bounds belong to the holiday. 2 May 00:00 is one minute past the end, and subtracting
  // 0.25 gives 18:00 on 30 April; both answer 0.
  const TCas cas[] = {
      {"1 May 12:00", premierMai + 0.5, mai},
      {"1 May 00:00", premierMai, mai},
      {"1 May 23:59", premierMai + 23.0 / 24 + 59.0 / 1440, mai},
      {"2 May 00:00", premierMai + 1, 0},
      {"30 April", premierMai - 0.25, 0},
      {"25 December, in both", EncoderDate(2026, 12, 25), noel20},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(B->FJourFerie->GetNumeroJourFerieAyantLaDate(c.Date), c.Ferie);
    // The yes-or-no form must agree with the number, where 0 stands for no holiday.
    EXPECT_EQ(B->FJourFerie->CEstUnFerie(c.Date), c.Ferie != 0);
  }
  EXPECT_EQ(B->FJourFerie->NumeroArticleDeDateDebut(premierMai), mai);
  // Emptying the table must also empty what the date look-up relies on; an answer kept from before
  // would show here.
  B->FJourFerie->Vider();
  EXPECT_EQ(B->FJourFerie->GetNumeroJourFerieAyantLaDate(premierMai), 0u);
}

TEST_F(DisponibilitesEtDates, ModificationsOnePerResourceAndKind) {
  const uint32_t prof = F.Creer("TXiProfesseur");
  auto modification = [&](TypeGenreRessourceEx AGenre, uint32_t ARessource, TypeGenreModificationRessource AKind) {
    TypeModificationRessource m{};
    m.GenreRessource = AGenre;
    m.NumeroRessource = ARessource;
    m.GenreModification = AKind;
    // Weeks count from 1 and the array from 0, hence index 4.
    m.DatesModification[4] = EncoderDate(2026, 10, 5);  // week 5
    return B->FModificationRessource->CreerCS(m);
  };
  const uint32_t edt = modification(TypeGenreRessourceEx::greProfesseur, prof, TypeGenreModificationRessource::gmrEdt);
  const uint32_t actualise =
      modification(TypeGenreRessourceEx::greProfesseur, prof, TypeGenreModificationRessource::gmrEdtActualise);
  // Repeats the genre, resource and kind of edt and is refused with 0. The record before it
  // differs from edt by its kind alone and was accepted.
  EXPECT_EQ(modification(TypeGenreRessourceEx::greProfesseur, prof, TypeGenreModificationRessource::gmrEdt), 0u);
  EXPECT_EQ(
      B->FModificationRessource->NumerosArticlesDeRessourceNumeroEtGenre(prof, TypeGenreRessourceEx::greProfesseur),
      (TCardinalDynArray{edt, actualise}));
  EXPECT_EQ(B->FModificationRessource->NumeroArticleDeGenreModificationEtRessource(
                TypeGenreRessourceEx::greProfesseur, prof, TypeGenreModificationRessource::gmrEdtActualise),
            actualise);
  EXPECT_EQ(B->FModificationRessource->Get(edt).DatesModification[4], EncoderDate(2026, 10, 5));
}

TEST_F(DisponibilitesEtDates, PublicationsByKindResourceAndCalendar) {
  const uint32_t classe = F.Creer("TXiClasse");
  // A pupil of the class's number.
  uint32_t eleve = 0;
  // Creates pupils until their number catches up with the class's. The limit of 20 ends the loop
  // even if the numbers do not rise.
  for (int essai = 0; essai < 20 && eleve < classe; ++essai) eleve = F.Creer("TXiEleve");
  // The equal numbers are the point of the test: if a look-up ignored the genre of the resource,
  // it would mix the pupil's publication with those of the class.
  ASSERT_EQ(eleve, classe);
  const uint32_t cal1 = F.Creer("TXiCalendrier"), cal2 = F.Creer("TXiCalendrier");
  auto publication = [&](TypeGenrePublication AKind, TypeGenreRessourceEx AGenre, uint32_t ARessource,
                         uint32_t ACalendrier) {
    TypePublication p{};
    p.GenrePublication = AKind;
    p.GenreRessource = AGenre;
    p.NumeroRessource = ARessource;
    p.NumeroCalendrier = ACalendrier;
    return B->FPublication->CreerCS(p);
  };
  using P = TypeGenrePublication;
  using R = TypeGenreRessourceEx;
  // Each pair differs in one part of the key: imprime and html1 in the kind, html1 and html2 in
  // the calendar, html1 and pourEleve in the genre of the resource. One differing part is enough
  // to be accepted.
  const uint32_t imprime = publication(P::gpEdtImpression, R::greClasse, classe, cal1);
  const uint32_t html1 = publication(P::gpEdtHTML, R::greClasse, classe, cal1);
  const uint32_t html2 = publication(P::gpEdtHTML, R::greClasse, classe, cal2);
  // Calendar 0 is accepted as a key value and can be searched like the others, as the look-up by
  // calendar 0 below shows.
  const uint32_t sansCalendrier = publication(P::gpEdtHTML, R::greClasse, classe, 0);
  const uint32_t pourEleve = publication(P::gpEdtHTML, R::greEleve, eleve, cal1);
  for (uint32_t n : {imprime, html1, html2, sansCalendrier, pourEleve}) EXPECT_NE(n, 0u);
  // The same four values as html2, so creation is refused.
  EXPECT_EQ(publication(P::gpEdtHTML, R::greClasse, classe, cal2), 0u);

  // sansCalendrier comes last although its calendar number is the lowest: the calendar does not
  // decide the order.
  EXPECT_EQ(B->FPublication->NumerosArticlesDeRessourceNumeroEtGenre(classe, R::greClasse),
            (TCardinalDynArray{imprime, html1, html2, sansCalendrier}));
  EXPECT_EQ(B->FPublication->NumerosArticlesDeRessourceNumeroEtGenre(eleve, R::greEleve),
            (TCardinalDynArray{pourEleve}));
  EXPECT_EQ(B->FPublication->NumerosArticlesDeCalendrierNumero(cal1), (TCardinalDynArray{imprime, html1, pourEleve}));
  EXPECT_EQ(B->FPublication->NumerosArticlesDeCalendrierNumero(0), (TCardinalDynArray{sansCalendrier}));
  EXPECT_EQ(
      B->FPublication->NumeroArticleDeGenrePublicationRessourceEtCalendrier(P::gpEdtHTML, R::greEleve, eleve, cal1),
      pourEleve);
  // The table answering for a genre is the base's own table object, hence the comparison of
  // pointers.
  EXPECT_EQ(B->TableDuGenreRessourceEx(R::greEleve), B->FEleve);
  EXPECT_EQ(B->TableArticleDispoDuGenre(GA::GA_Cours), B->FCours);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
