// The availability intervals of teachers, classes and rooms (`TIntervallesDisponibilite`): wishes, soft
// and hard unavailabilities and the two room priorities kept as availability articles, one per run of
// places of the week with its weeks, so that the articles of one resource never overlap within one kind
// and the kinds take precedence over one another. Every change goes through the availability service of
// the base's proxies (`IServiceDisponibilite`); the table is only read.
//
// - Adding an interval of kind k on weeks W over places [s, e]: a soft or hard unavailability first
//   removes the wishes there, a hard one the soft ones too, a priority the other priority; a soft
//   unavailability adds nothing over a hard one (only its parts before and after it, and its weeks the
//   hard one lacks), a wish nothing over either; an interval that overlaps one of its kind is merged with
//   it (the overlap takes both week sets, the head and the tail their owner's), one that touches one of
//   the same weeks is widened into it; otherwise a new article is made.
// - Removing kind k from [s, e] on weeks W: each article of that kind over the range keeps its other
//   weeks there (deleted when none remain), and its parts outside the range are made again as they were.
// - Rebuilding a resource from its two fortnight grids: each run of places with the same state becomes
//   an interval (bit 30 hard, else bit 29 soft, else bit 28 a wish, else hard) on the weeks given that
//   the fortnight holds.
// - The resource-specific articles of a genre deleted; every article given its genre's standards.
// - Carrying the articles to a new school year: with the periods kept, the end of the year shifted (a
//   shorter year loses the weeks after its end, an article left without weeks deleted; a longer one gives
//   an article that holds its fortnight's last old week the weeks of that fortnight up to the new end);
//   otherwise every resource with articles of its own rebuilt from its annual timetable.
// - Re-cutting along the calendar periods: an article that holds every week of a fortnight inside a
//   segment between two period bounds takes the new weeks of that fortnight there.
// - The thin forms: the current article's weeks changed, the current article or a list deleted.
//
// Each operation is all or nothing for its resource: its calls run in one transaction nested in the
// base's, rolled back when one is refused, so a refusal leaves that resource's articles as they were
// (a base without transactions has no such guard). The answer is false on a refusal (0 for a
// creation); a whole-table operation goes on with the next resource and answers false at the end.
// Courses' articles are never touched by the year operations.
//
// Ownership: the base is borrowed. No state between calls. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/domaine.h"
#include "core/listes.h"
#include "engine/domain/zyv_annuel.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_disponibilite.h"

namespace nv {

struct IServiceDisponibilite;

class TIntervallesDisponibilite {
 public:
  explicit TIntervallesDisponibilite(TBaseXiZYV& ABase) : FBase(ABase) {}

  bool AjouterIntervalle(TypeGenreArticleDispo AGenreArticle, uint32_t ARessource, TypeGenreDisponibilite AGenre,
                         const TypeDomaine& ASemaines, uint32_t ADebut, uint32_t AFin);
  bool EnleverGenreDeIntervalle(TypeGenreArticleDispo AGenreArticle, uint32_t ARessource, TypeGenreDisponibilite AGenre,
                                const TypeDomaine& ASemaines, uint32_t ADebut, uint32_t AFin);
  // AGrilles: the first fortnight's cells then the second's, one per place of the week.
  bool ReconstruireDepuisGrilles(uint32_t ARessource, TypeGenreArticleDispo AGenreArticle,
                                 const TypeZYVRessource& AGrilles, const TypeDomaine& ASemaines);
  bool SupprimerArticlesSpecifiques(TypeGenreArticleDispo AGenreArticle);
  bool AffecterStandards(TypeGenreArticleDispo AGenreArticle);
  // AW1, AW2: the reference weeks of the calendars of rank 1 and 2; AAncien, ANouveau: the old and the
  // new last week of the year.
  bool ReporterSurNouvelleAnnee(bool AConserverLesPeriodes, const TypeDomaine& AW1, const TypeDomaine& AW2,
                                int32_t AAncien, int32_t ANouveau);
  bool DecalerFinAnnee(int32_t AAncien, int32_t ANouveau);
  bool ReconstruireToutesLesRessources(const TypeDomaine& AW1, const TypeDomaine& AW2);
  // AFrequences: the year's three new frequency week sets (H, first fortnight, second), before they are
  // stored in the year's parameters.
  bool RedecouperSelonPeriodes(const TypeDomaine (&AFrequences)[3]);

  bool ModifierDomaineCourant(const TypeDomaine& ASemaines);
  bool SupprimerCourant();
  bool SupprimerTableau(const TCardinalDynArray& AArticles);

 private:
  struct TRessource {
    TypeGenreArticleDispo GenreArticle;
    uint32_t Numero;
  };
  // AEtapes(service) in one nested transaction, rolled back on any exception; false then.
  template <class F>
  bool ToutOuRien(F&& AEtapes);
  void Ajouter(IServiceDisponibilite& AService, const TRessource& ARessource, TypeGenreDisponibilite AGenre,
               const TypeDomaine& ASemaines, uint32_t ADebut, uint32_t AFin);
  void Enlever(IServiceDisponibilite& AService, const TRessource& ARessource, TypeGenreDisponibilite AGenre,
               const TypeDomaine& ASemaines, uint32_t ADebut, uint32_t AFin);
  void Reconstruire(IServiceDisponibilite& AService, const TRessource& ARessource, const TypeZYVRessource& AGrilles,
                    const TypeDomaine& ASemaines);
  // The resource's articles of that kind, in index order.
  TCardinalDynArray Articles(const TRessource& ARessource, TypeGenreDisponibilite AGenre);
  // Every article of teachers, classes and rooms, grouped by resource in index order.
  std::vector<std::pair<TRessource, TCardinalDynArray>> ArticlesParRessource();

  TBaseXiZYV& FBase;
};

}  // namespace nv
