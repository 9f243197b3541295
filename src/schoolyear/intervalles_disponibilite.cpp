/*
 * Edits the availability articles of teachers, classes and rooms, each joining a kind, a closed
 * interval of places and a set of weeks. Ajouter and Enlever do the interval work by recursion:
 * they handle one conflicting article, call themselves on what remains and return. Together they
 * keep the articles of one kind and resource from overlapping in places, and each relies on that.
 * The grid and school year operations either go through Ajouter or change the weeks of existing
 * articles. Writes go through the service inside ToutOuRien, which turns an exception into a false
 * result.
 */
#include "schoolyear/intervalles_disponibilite.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/garde_echec.h"
#include "engine/domain/domaines_evaluation.h"
#include "kernel/base_xi.h"
#include "model/params/parametres_annee.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/service_zyv_disponibilite.h"
#include "model/timetable/table_zyv_classe.h"

namespace nv {

namespace {

using GA = TypeGenreArticleDispo;
using GD = TypeGenreDisponibilite;
using OOT = TypeOptionOperationTableau;

constexpr GA GenresRessources[] = {GA::GA_Professeur, GA::GA_Classe, GA::GA_Salle};

TypeDomaineHebdomadaire Hebdo(const TypeDomaine& ADomaine) { return ADomaine.EnDomaineHebdomadaire(); }

TypeGenreRessource GenreRessource(GA AGenre) {
  switch (AGenre) {
    case GA::GA_Classe: return TypeGenreRessource::Classe;
    case GA::GA_Salle: return TypeGenreRessource::Salle;
    default: return TypeGenreRessource::Professeur;
  }
}

// The kind a grid cell's state stands for.
GD GenreDeCase(uint32_t AEtat) {
  // The order of the tests is the precedence: a cell with both the soft and the wish bits is soft.
  // A state with none of the three bits counts as hard, so callers must leave out cells at 0.
  if ((AEtat & CaseZyvIndispoDure) != 0) return GD::GD_IndisponibiliteDure;
  if ((AEtat & CaseZyvIndispoSouple) != 0) return GD::GD_IndisponibiliteSouple;
  if ((AEtat & CaseZyvVoeu) != 0) return GD::GD_Voeu;
  return GD::GD_IndisponibiliteDure;
}

// Both ends are included: 3 to 5 meets 5 to 8, but not 6 to 8.
bool SeChevauchent(uint32_t s, uint32_t e, uint32_t s2, uint32_t e2) { return s <= e2 && s2 <= e; }

}  // namespace

// Runs the steps in one transaction, rolled back if they throw. When BaseTrans() yields nothing
// there is no transaction, and writes made before an exception stay. The exception ends here, so
// the caller learns of a failure only from the result, which is also false when the service is
// absent.
template <class F>
bool TIntervallesDisponibilite::ToutOuRien(F&& AEtapes) {
  try {
    IPtr<IServiceDisponibilite> service = FBase.GetService<IServiceDisponibilite>();
    if (!service) return false;
    IPtr<ITransactionBase> transaction;
    if (FBase.BaseTrans()) transaction = FBase.CreerTransaction(false);
    auto annulation = EnCasDEchec([&] {
      if (transaction) transaction->Rollback();
    });
    AEtapes(*service);
    if (transaction) transaction->Commit();
    return true;
  } catch (...) {
    return false;
  }
}

TCardinalDynArray TIntervallesDisponibilite::Articles(const TRessource& ARessource, GD AGenre) {
  TXiDisponibilite& table = *FBase.FDisponibilite;
  TCardinalDynArray articles;
  for (uint32_t n : table.NumerosArticlesDArticleNumeroEtGenre(ARessource.Numero, ARessource.GenreArticle))
    if (table.Get(n).GenreDisponibilite == AGenre) articles.push_back(n);
  return articles;
}

// --- adding and removing ---------------------------------------------------------------------------------

void TIntervallesDisponibilite::Ajouter(IServiceDisponibilite& AService, const TRessource& ARessource, GD AGenre,
                                        const TypeDomaine& ASemaines, uint32_t s, uint32_t e) {
  // Recursive calls may pass an empty piece; it ends here.
  if (ASemaines.EstVide() || s > e) return;
  // Precedence: an unavailability clears the wishes, a hard one the soft ones, a priority the other one.
  if (AGenre == GD::GD_IndisponibiliteSouple || AGenre == GD::GD_IndisponibiliteDure)
    Enlever(AService, ARessource, GD::GD_Voeu, ASemaines, s, e);
  if (AGenre == GD::GD_IndisponibiliteDure)
    Enlever(AService, ARessource, GD::GD_IndisponibiliteSouple, ASemaines, s, e);
  if (AGenre == GD::GD_Priorite1) Enlever(AService, ARessource, GD::GD_Priorite2, ASemaines, s, e);
  if (AGenre == GD::GD_Priorite2) Enlever(AService, ARessource, GD::GD_Priorite1, ASemaines, s, e);
  // A soft unavailability gives way to a hard one, a wish to either.
  std::vector<GD> dessus;
  if (AGenre == GD::GD_IndisponibiliteSouple) dessus = {GD::GD_IndisponibiliteDure};
  if (AGenre == GD::GD_Voeu) dessus = {GD::GD_IndisponibiliteSouple, GD::GD_IndisponibiliteDure};
  // The request is cut around the first stronger article that it meets in both places and weeks,
  // and each piece is tested again by recursion. A wish on places 2 to 9, weeks 1 to 10, against a
  // hard article on 4 to 6, weeks 1 to 5, becomes 2 to 3 and 7 to 9 on all ten weeks, then 2 to 9
  // on weeks 6 to 10. The overlaps between those pieces are settled by the merge below.
  for (GD genre : dessus)
    for (uint32_t n : Articles(ARessource, genre)) {
      const TypeDisponibilite a = FBase.FDisponibilite->Get(n);
      if (!SeChevauchent(s, e, a.PlaceDebut, a.PlaceFin) || (a.DomaineDisponibilite * ASemaines).EstVide()) continue;
      if (s < a.PlaceDebut) Ajouter(AService, ARessource, AGenre, ASemaines, s, a.PlaceDebut - 1);
      if (a.PlaceFin < e) Ajouter(AService, ARessource, AGenre, ASemaines, a.PlaceFin + 1, e);
      const TypeDomaine reste = ASemaines - a.DomaineDisponibilite;
      if (!reste.EstVide()) Ajouter(AService, ARessource, AGenre, reste, s, e);
      return;
    }
  // Merged with an article of its kind that it overlaps, or that it touches on the same weeks.
  for (uint32_t n : Articles(ARessource, AGenre)) {
    // Copied, since its bounds and weeks are still needed once the article is deleted.
    const TypeDisponibilite a = FBase.FDisponibilite->Get(n);
    const bool memesSemaines = a.DomaineDisponibilite == ASemaines;
    // Places are unsigned: without s > 0, s - 1 would wrap round at place 0.
    const bool touche = (s > 0 && a.PlaceFin == s - 1) || a.PlaceDebut == e + 1;
    if (!SeChevauchent(s, e, a.PlaceDebut, a.PlaceFin) && !(touche && memesSemaines)) continue;
    if (memesSemaines) {
      const uint32_t debut = std::min(s, a.PlaceDebut), fin = std::max(e, a.PlaceFin);
      if (debut == a.PlaceDebut && fin == a.PlaceFin) return;
      // Deleted before the recursion, which would otherwise find the same article again. Recursing
      // lets the wider interval reach further neighbours: with 1 to 2 and 5 to 6 present, adding 3
      // to 4 gives 1 to 4, then 1 to 6.
      AService.Supprimer(n);
      Ajouter(AService, ARessource, AGenre, ASemaines, debut, fin);
      return;
    }
    // Different weeks: the shared places take the weeks of both, and each side keeps the weeks of
    // whichever interval covers it. Adding 2 to 5 on weeks A over 4 to 8 on weeks B gives 4 to 5
    // on A and B, 2 to 3 on A, and 6 to 8 on B.
    AService.Supprimer(n);
    Ajouter(AService, ARessource, AGenre, ASemaines + a.DomaineDisponibilite, std::max(s, a.PlaceDebut),
            std::min(e, a.PlaceFin));
    if (s != a.PlaceDebut)
      Ajouter(AService, ARessource, AGenre, s < a.PlaceDebut ? ASemaines : a.DomaineDisponibilite,
              std::min(s, a.PlaceDebut), std::max(s, a.PlaceDebut) - 1);
    if (e != a.PlaceFin)
      Ajouter(AService, ARessource, AGenre, e > a.PlaceFin ? ASemaines : a.DomaineDisponibilite,
              std::min(e, a.PlaceFin) + 1, std::max(e, a.PlaceFin));
    return;
  }
  uint32_t cree = 0;
  AService.Creer(ARessource.GenreArticle, ARessource.Numero, AGenre, s, e, Hebdo(ASemaines), cree);
}

void TIntervallesDisponibilite::Enlever(IServiceDisponibilite& AService, const TRessource& ARessource, GD AGenre,
                                        const TypeDomaine& ASemaines, uint32_t s, uint32_t e) {
  if (ASemaines.EstVide() || s > e) return;
  // Only the first article met is treated. As articles of one kind do not overlap, no other covers
  // the places it shares with the request; the recursion looks for others on either side of it.
  for (uint32_t n : Articles(ARessource, AGenre)) {
    const TypeDisponibilite a = FBase.FDisponibilite->Get(n);
    // An article without any of the weeks keeps them all: nothing to cut there.
    if (!SeChevauchent(s, e, a.PlaceDebut, a.PlaceFin) || (a.DomaineDisponibilite * ASemaines).EstVide()) continue;
    const TypeDomaine garde = a.DomaineDisponibilite - ASemaines;
    if (garde.EstVide()) {
      AService.Supprimer(n);
    } else {
      // The article shrinks to the shared places and keeps its other weeks; its ends are created
      // again with all their weeks. Removing 4 to 5 on weeks 1 to 3 from 2 to 8 on weeks 1 to 10
      // leaves 4 to 5 on weeks 4 to 10, and 2 to 3 and 6 to 8 on weeks 1 to 10.
      AService.ModifierDomaine(n, Hebdo(garde));
      AService.ModifierPlaces(n, std::max(s, a.PlaceDebut), std::min(e, a.PlaceFin));
    }
    if (s < a.PlaceDebut) Enlever(AService, ARessource, AGenre, ASemaines, s, a.PlaceDebut - 1);
    if (e > a.PlaceFin) Enlever(AService, ARessource, AGenre, ASemaines, a.PlaceFin + 1, e);
    uint32_t cree = 0;
    if (a.PlaceDebut < s)
      AService.Creer(ARessource.GenreArticle, ARessource.Numero, AGenre, a.PlaceDebut, s - 1,
                     Hebdo(a.DomaineDisponibilite), cree);
    if (a.PlaceFin > e)
      AService.Creer(ARessource.GenreArticle, ARessource.Numero, AGenre, e + 1, a.PlaceFin,
                     Hebdo(a.DomaineDisponibilite), cree);
    return;
  }
}

bool TIntervallesDisponibilite::AjouterIntervalle(GA AGenreArticle, uint32_t ARessource, GD AGenre,
                                                  const TypeDomaine& ASemaines, uint32_t ADebut, uint32_t AFin) {
  return ToutOuRien([&](IServiceDisponibilite& s) {
    Ajouter(s, {AGenreArticle, ARessource}, AGenre, ASemaines, ADebut, AFin);
  });
}

bool TIntervallesDisponibilite::EnleverGenreDeIntervalle(GA AGenreArticle, uint32_t ARessource, GD AGenre,
                                                         const TypeDomaine& ASemaines, uint32_t ADebut, uint32_t AFin) {
  return ToutOuRien([&](IServiceDisponibilite& s) {
    Enlever(s, {AGenreArticle, ARessource}, AGenre, ASemaines, ADebut, AFin);
  });
}

// --- grids -------------------------------------------------------------------------------------------------

void TIntervallesDisponibilite::Reconstruire(IServiceDisponibilite& AService, const TRessource& ARessource,
                                             const TypeZYVRessource& AGrilles, const TypeDomaine& ASemaines) {
  const TypeDomainesFrequences& frequences = FBase.FParametresAnnee->DomainesFrequences();
  for (size_t f = 0; f < 2; ++f) {
    const TypeSimpleZYVRessource& grille = AGrilles[f];
    // Grid 0 goes with frequency 1 and grid 1 with frequency 2. An interval found in both becomes
    // a single article, because Ajouter joins the weeks of equal intervals.
    const TypeDomaine semaines = ASemaines * frequences[f + 1];
    for (size_t p = 0; p < grille.size();) {
      const uint32_t etat = grille[p];
      // Equal neighbouring cells form one interval: states 0, x, x, x, 0 give a single call for
      // places 1 to 3.
      size_t fin = p;
      while (fin + 1 < grille.size() && grille[fin + 1] == etat) ++fin;
      if (etat != 0)
        Ajouter(AService, ARessource, GenreDeCase(etat), semaines, static_cast<uint32_t>(p),
                static_cast<uint32_t>(fin));
      p = fin + 1;
    }
  }
}

bool TIntervallesDisponibilite::ReconstruireDepuisGrilles(uint32_t ARessource, GA AGenreArticle,
                                                          const TypeZYVRessource& AGrilles,
                                                          const TypeDomaine& ASemaines) {
  // Nothing is deleted first: the grids are added to the articles already there, under the
  // precedence rules of Ajouter.
  return ToutOuRien([&](IServiceDisponibilite& s) {
    Reconstruire(s, {AGenreArticle, ARessource}, AGrilles, ASemaines);
  });
}

// --- whole genres ------------------------------------------------------------------------------------------

namespace {

uint32_t RessourceVide(TBaseXiZYV& ABase, GA AGenre) {
  switch (AGenre) {
    case GA::GA_Professeur: return ABase.FProfesseur->NumeroArticleVide();
    case GA::GA_Classe: return ABase.FClasse->NumeroArticleVide();
    case GA::GA_Salle: return ABase.FSalle->NumeroArticleVide();
    case GA::GA_Cours: break;
  }
  return 0;
}

}  // namespace

bool TIntervallesDisponibilite::SupprimerArticlesSpecifiques(GA AGenreArticle) {
  const uint32_t vide = RessourceVide(FBase, AGenreArticle);
  TCardinalDynArray articles;
  // Numbers are gathered before any deletion, so the table does not change during the walk. The
  // articles of the empty resource are kept.
  for (uint32_t n : FBase.FDisponibilite->NumerosArticlesDuGenre(AGenreArticle))
    if (FBase.FDisponibilite->Get(n).NumeroArticle != vide) articles.push_back(n);
  return SupprimerTableau(articles);
}

bool TIntervallesDisponibilite::AffecterStandards(GA AGenreArticle) {
  return ToutOuRien([&](IServiceDisponibilite& s) { s.AffecterStandardsATousLesArticles(AGenreArticle); });
}

std::vector<std::pair<TIntervallesDisponibilite::TRessource, TCardinalDynArray>>
TIntervallesDisponibilite::ArticlesParRessource() {
  std::vector<std::pair<TRessource, TCardinalDynArray>> ressources;
  for (GA genre : GenresRessources)
    for (uint32_t n : FBase.FDisponibilite->NumerosArticlesDuGenre(genre)) {
      const uint32_t r = FBase.FDisponibilite->Get(n).NumeroArticle;
      // Only the last entry is compared, so a resource gets a single entry as long as the table
      // lists its articles in a row.
      if (ressources.empty() || ressources.back().first.GenreArticle != genre || ressources.back().first.Numero != r)
        ressources.push_back({{genre, r}, {}});
      ressources.back().second.push_back(n);
    }
  return ressources;
}

// --- the school year ---------------------------------------------------------------------------------------

bool TIntervallesDisponibilite::ReporterSurNouvelleAnnee(bool AConserverLesPeriodes, const TypeDomaine& AW1,
                                                         const TypeDomaine& AW2, int32_t AAncien, int32_t ANouveau) {
  return AConserverLesPeriodes ? DecalerFinAnnee(AAncien, ANouveau) : ReconstruireToutesLesRessources(AW1, AW2);
}

bool TIntervallesDisponibilite::DecalerFinAnnee(int32_t AAncien, int32_t ANouveau) {
  const int32_t c = std::max(ANouveau, 0), a = AAncien;
  const TypeDomainesFrequences& frequences = FBase.FParametresAnnee->DomainesFrequences();
  bool fait = true;
  // Each resource has its own transaction. ToutOuRien stands to the left of && so that a failure
  // on one resource does not skip the following ones.
  for (const auto& [ressource, articles] : ArticlesParRessource())
    fait = ToutOuRien([&](IServiceDisponibilite& s) {
             for (uint32_t n : articles) {
               TypeDomaine d = FBase.FDisponibilite->Get(n).DomaineDisponibilite;
               const TypeDomaine avant = d;
               // A shorter year loses the weeks after the new last one; an article left with no
               // week is deleted below.
               if (c < a) {
                 d = d - [&] {
                   TypeDomaine apres;
                   if (c + 1 <= TypeDomaine::SemaineMax) apres.InclureIntervalle(c + 1, TypeDomaine::SemaineMax);
                   return apres;
                 }();
               } else {
                 for (int f = 1; f <= 2; ++f) {
                   int derniere = 0;
                   // Looks for the last week of the old year in this frequency; only an article
                   // that holds it is extended. From 40 to 43 weeks, with frequency 1 on odd
                   // weeks, an article holding week 39 gains 41 and 43. With equal lengths nothing
                   // is added.
                   for (int w = std::min(a, int32_t{TypeDomaine::SemaineMax}); w >= 1 && derniere == 0; --w)
                     if (frequences[f].Contient(w)) derniere = w;
                   if (derniere == 0 || !d.Contient(derniere)) continue;
                   for (int w = a + 1; w <= std::min(c, int32_t{TypeDomaine::SemaineMax}); ++w)
                     if (frequences[f].Contient(w)) d.Inclure(w);
                 }
               }
               if (d.EstVide())
                 s.Supprimer(n);
               else if (!(d == avant))
                 s.ModifierDomaine(n, Hebdo(d));
             }
           }) &&
           fait;
  return fait;
}

bool TIntervallesDisponibilite::ReconstruireToutesLesRessources(const TypeDomaine& AW1, const TypeDomaine& AW2) {
  const TypeDomaine utilisables = DomaineSemainesUtilisables(&FBase);
  const uint32_t places = FBase.FParametresGrille->PlacesParSemaine();
  bool fait = true;
  for (const auto& [ressource, articles] : ArticlesParRessource()) {
    if (ressource.Numero == RessourceVide(FBase, ressource.GenreArticle)) continue;
    TypeDomaine semaines = (AW1 + AW2) * utilisables;
    if (ressource.GenreArticle == GA::GA_Classe) {
      const uint32_t calendrier = FBase.FClasse->Get(ressource.Numero).NumeroCalendrier;
      // A class follows its own calendar: rank 1 takes AW1, and any other rank, zero included,
      // takes AW2. Teachers and rooms keep the union of both.
      semaines = (FBase.FCalendrier->RangDuCalendrierOuZero(calendrier) == 1 ? AW1 : AW2) * utilisables;
    }
    // The grids are filled from the existing articles, so this must come before their deletion.
    TZyVAnnuelRessource annuel(FBase, false);
    annuel.AjouterDisponibilitesDeRessourceNumeroDuGenre(GenreRessource(ressource.GenreArticle), ressource.Numero,
                                                         false, semaines, 0);
    TypeZYVRessource grilles{TypeSimpleZYVRessource(places, 0), TypeSimpleZYVRessource(places, 0)};
    annuel.ConvertirEnZyVRessource(grilles, semaines);
    // Other bits are dropped because GenreDeCase would turn a cell holding only those into a hard
    // unavailability.
    for (TypeSimpleZYVRessource& grille : grilles)
      for (uint32_t& etat : grille) etat &= CaseZyvIndispoDure | CaseZyvIndispoSouple | CaseZyvVoeu;
    const TCardinalDynArray anciens = articles;
    fait = ToutOuRien([&](IServiceDisponibilite& s) {
             // The old articles go first, otherwise Ajouter would merge the new intervals with
             // them. The full domain then spreads each grid over all the weeks of its frequency.
             s.SupprimerTableau(anciens, OOT::OOT_AnnulerSiErreur);
             Reconstruire(s, ressource, grilles, TypeDomaine::DomainePlein());
           }) &&
           fait;
  }
  return fait;
}

bool TIntervallesDisponibilite::RedecouperSelonPeriodes(const TypeDomaine (&AFrequences)[3]) {
  // The bounds: the first week (after week 1) of every run of weeks of every calendar period.
  std::vector<int> bornes{1};
  TXiPeriodeCalendrier& periodes = *FBase.FPeriodeCalendrier;
  for (uint32_t p : periodes.NumerosArticles()) {
    const TypeDomaine d = periodes.Get(p).DomainePeriode;
    for (int w = 2; w <= TypeDomaine::SemaineMax; ++w)
      if (d.Contient(w) && !d.Contient(w - 1)) bornes.push_back(w);
  }
  std::sort(bornes.begin(), bornes.end());
  bornes.erase(std::unique(bornes.begin(), bornes.end()), bornes.end());
  std::vector<TypeDomaine> segments;
  for (size_t i = 0; i < bornes.size(); ++i) {
    TypeDomaine segment;
    // A segment runs up to the week before the next bound, and the last one to SemaineMax: bounds
    // 1 and 21 give weeks 1 to 20, then 21 to the end.
    segment.InclureIntervalle(bornes[i], i + 1 < bornes.size() ? bornes[i + 1] - 1 : TypeDomaine::SemaineMax);
    segments.push_back(segment);
  }
  // The old frequencies are read from the year's parameters, so the call must come before
  // AFrequences replaces them there.
  const TypeDomainesFrequences& anciennes = FBase.FParametresAnnee->DomainesFrequences();
  bool fait = true;
  for (const auto& [ressource, articles] : ArticlesParRessource())
    fait = ToutOuRien([&](IServiceDisponibilite& s) {
             for (uint32_t n : articles) {
               const TypeDomaine d = FBase.FDisponibilite->Get(n).DomaineDisponibilite;
               TypeDomaine nouveau;
               for (const TypeDomaine& segment : segments) {
                 // Without this test, a segment where a frequency has no old week would be granted
                 // to an article absent from it.
                 if ((d * segment).EstVide()) continue;
                 // An article gets the new weeks of a frequency in a segment only if it held all
                 // the old ones there. With old weeks 1, 3 and 5, one that holds just 1 and 3 gets
                 // nothing from that frequency. Index 0 of AFrequences is not read.
                 for (int f = 1; f <= 2; ++f)
                   if ((anciennes[f] * segment - d).EstVide()) nouveau = nouveau + AFrequences[f] * segment;
               }
               if (nouveau.EstVide())
                 s.Supprimer(n);
               else if (!(nouveau == d))
                 s.ModifierDomaine(n, Hebdo(nouveau));
             }
           }) &&
           fait;
  return fait;
}

// --- thin forms ----------------------------------------------------------------------------------------------

bool TIntervallesDisponibilite::ModifierDomaineCourant(const TypeDomaine& ASemaines) {
  const uint32_t courant = FBase.FDisponibilite->NumArticleCourant();
  return ToutOuRien([&](IServiceDisponibilite& s) { s.ModifierDomaine(courant, Hebdo(ASemaines)); });
}

bool TIntervallesDisponibilite::SupprimerCourant() {
  const uint32_t courant = FBase.FDisponibilite->NumArticleCourant();
  return ToutOuRien([&](IServiceDisponibilite& s) { s.Supprimer(courant); });
}

bool TIntervallesDisponibilite::SupprimerTableau(const TCardinalDynArray& AArticles) {
  if (AArticles.empty()) return true;
  // The articles that could be deleted stay deleted; the answer says whether one could not.
  bool enErreur = false;
  // An error reported in the result does not throw, so the transaction is still committed;
  // enErreur carries it out to the answer. A null result counts as no error.
  const bool fait = ToutOuRien([&](IServiceDisponibilite& s) {
    IPtr<IResultat> resultat = s.SupprimerTableau(AArticles, OOT::OOT_ContinuerSiErreur);
    enErreur = resultat && resultat->GetEstUneErreur();
  });
  return fait && !enErreur;
}

}  // namespace nv
