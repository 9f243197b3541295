// The availabilities of an article and the current article of an availability genre.
#include "engine/domain/parcours_disponibilites.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"

namespace nv {

// The answer follows the table's own position, so it changes as soon as a traversal moves that
// table. ParcoursDisponibilitesDeArticleCourant takes 0 as nothing to visit.
uint32_t NumeroArticleCourantDuGenreDispo(TBaseXiZYV& ABase, TypeGenreArticleDispo AGenre) {
  switch (AGenre) {
    case TypeGenreArticleDispo::GA_Professeur: return ABase.FProfesseur->NumArticleCourant();
    case TypeGenreArticleDispo::GA_Classe: return ABase.FClasse->NumArticleCourant();
    case TypeGenreArticleDispo::GA_Salle: return ABase.FSalle->NumArticleCourant();
    case TypeGenreArticleDispo::GA_Cours: return ABase.FCours->NumArticleCourant();
  }
  return 0;
}

namespace parcours_detail {

// The numbers are gathered and filtered before any routine runs, and erasing in place keeps the
// index order. A null AGenreDispo lets every genre of availability through.
TCardinalDynArray NumerosDisponibilites(TBaseXiZYV& ABase, TypeGenreArticleDispo AGenre, uint32_t ANumero,
                                        const TypeGenreDisponibilite* AGenreDispo, const TypeDomaine& ADomaine,
                                        bool AForcer) {
  TXiDisponibilite& disponibilites = *ABase.FDisponibilite;
  TCardinalDynArray liste = disponibilites.NumerosArticlesDArticleNumeroEtGenre(ANumero, AGenre);
  std::erase_if(liste, [&](uint32_t ANumeroDispo) {
    const auto* article = disponibilites.GetArticle(ANumeroDispo);
    // A number without article is dropped here, before its content is read below.
    if (!article) return true;
    const TypeDisponibilite& disponibilite = article->FContenu;
    if (AGenreDispo && disponibilite.GenreDisponibilite != *AGenreDispo) return true;
    // AForcer is tested first, so the domain then plays no part. Without it, an empty ADomaine
    // meets nothing and the list comes out empty.
    return !AForcer && (disponibilite.DomaineDisponibilite * ADomaine).EstVide();
  });
  return liste;
}

}  // namespace parcours_detail

}  // namespace nv
