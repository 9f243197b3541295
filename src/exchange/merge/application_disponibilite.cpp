/*
 * Adds or removes one kind of availability for one resource by rewriting its stored intervals.
 * Adding first clears the kinds that must yield, then cuts the request around the kinds it yields
 * to, and last settles it with the articles of its own kind. What is left over re-enters `Ajouter`
 * or `Retirer` with a smaller range, fewer weeks or a conflicting article already deleted, so the
 * store is read afresh after a write and the recursion ends. A failed write comes back as false
 * through every level.
 */
#include "exchange/merge/application_disponibilite.h"

#include <algorithm>
#include <exception>

#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_disponibilite.h"
#include "services/shared/service_table.h"

namespace nv {

namespace {

using G = TypeGenreDisponibilite;

// Both ends are inclusive: 10 to 14 and 14 to 20 overlap, 10 to 14 and 15 to 20 do not.
bool Chevauche(const TypeArticleDisponibilite& A, uint32_t ADebut, uint32_t AFin) {
  return A.PlaceDebut <= AFin && ADebut <= A.PlaceFin;
}

// Neighbours without a gap: an article ending at 14 touches a range starting at 15. `Ajouter`
// heeds this for equal weeks alone, since neighbours with different weeks must stay separate.
bool Touche(const TypeArticleDisponibilite& A, uint32_t ADebut, uint32_t AFin) {
  return A.PlaceFin + 1 == ADebut || AFin + 1 == A.PlaceDebut;
}

// Holds the resource for the length of one call, so that the recursion passes just the kind, the
// weeks and the range.
class TApplication {
 public:
  TApplication(IStockDisponibilites& AStock, TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle)
      : FStock(AStock), FGenreArticle(AGenreArticle), FNumeroArticle(ANumeroArticle) {}

  // The two precedence steps come before the search among articles of the same kind, so a range
  // that reaches that search no longer conflicts with a dominant interval. The loop returns at the
  // first conflict because its list is a snapshot; the nested call reads a new one.
  bool Ajouter(G AGenre, const TypeDomaine& W, uint32_t s, uint32_t e) {
    if (s > e || W.EstVide()) return true;
    if (!Precedence(AGenre, W, s, e)) return false;
    bool cede = false;
    if (!CederAuxDominants(AGenre, W, s, e, cede)) return false;
    if (cede) return true;
    for (const TypeArticleDisponibilite& a : Articles(AGenre)) {
      const bool chevauche = Chevauche(a, s, e);
      if (chevauche && !(a.Domaine == W)) return Partager(AGenre, a, W, s, e);
      if ((chevauche || Touche(a, s, e)) && a.Domaine == W) {
        const uint32_t debut = std::min(s, a.PlaceDebut), fin = std::max(e, a.PlaceFin);
        // The article already covers the range with these weeks, so nothing is written and it
        // keeps its number.
        if (debut == a.PlaceDebut && fin == a.PlaceFin) return true;
        // The old article must go before the union is added, or the nested call would find it
        // again without end. Article 10 to 14 and a request for 15 to 20 on the same weeks become
        // 10 to 20, which may in turn join a further neighbour.
        return FStock.Supprimer(a.Numero) && Ajouter(AGenre, W, debut, fin);
      }
    }
    return FStock.Creer(FGenreArticle, FNumeroArticle, AGenre, s, e, W);
  }

  // Handles the first article met and leaves the rest of the range to nested calls. Taking week 1
  // off places 12 to 15 of an article 10 to 20 with weeks 1 and 2 modifies it to 12 to 15 with
  // week 2, then creates 10 to 11 and 16 to 20 with both weeks.
  bool Retirer(G AGenre, const TypeDomaine& W, uint32_t s, uint32_t e) {
    if (s > e) return true;
    for (const TypeArticleDisponibilite& a : Articles(AGenre)) {
      if (!Chevauche(a, s, e)) continue;
      const TypeDomaine reste = a.Domaine - W;
      const uint32_t debut = std::max(s, a.PlaceDebut), fin = std::min(e, a.PlaceFin);
      if (!(reste.EstVide() ? FStock.Supprimer(a.Numero) : FStock.Modifier(a.Numero, debut, fin, reste))) return false;
      // The range beyond the article may lie over other articles, so each side is searched again.
      // The test also ensures that PlaceDebut is at least 1, so the subtraction cannot wrap.
      if (s < a.PlaceDebut && !Retirer(AGenre, W, s, a.PlaceDebut - 1)) return false;
      if (a.PlaceFin < e && !Retirer(AGenre, W, a.PlaceFin + 1, e)) return false;
      // The article's ends outside the range take the old weeks from the snapshot, as the stored
      // article has just been changed or deleted.
      if (a.PlaceDebut < s && !FStock.Creer(FGenreArticle, FNumeroArticle, AGenre, a.PlaceDebut, s - 1, a.Domaine))
        return false;
      if (e < a.PlaceFin && !FStock.Creer(FGenreArticle, FNumeroArticle, AGenre, e + 1, a.PlaceFin, a.Domaine))
        return false;
      return true;
    }
    return true;
  }

 private:
  std::vector<TypeArticleDisponibilite> Articles(G AGenre) {
    return FStock.Articles(FGenreArticle, FNumeroArticle, AGenre);
  }

  // A wish clears nothing here and yields in `CederAuxDominants` instead. Removal is limited to W,
  // so the weaker kind keeps its other weeks.
  bool Precedence(G AGenre, const TypeDomaine& W, uint32_t s, uint32_t e) {
    switch (AGenre) {
      case G::GD_IndisponibiliteDure:
        return Retirer(G::GD_Voeu, W, s, e) && Retirer(G::GD_IndisponibiliteSouple, W, s, e);
      case G::GD_IndisponibiliteSouple: return Retirer(G::GD_Voeu, W, s, e);
      case G::GD_Priorite1: return Retirer(G::GD_Priorite2, W, s, e);
      case G::GD_Priorite2: return Retirer(G::GD_Priorite1, W, s, e);
      default: return true;
    }
  }

  // A soft unavailability gives way to the first hard one it meets, a wish to the first unavailability
  // (soft ones come before hard ones in the index): only its parts outside that interval, and its weeks
  // outside it on the whole range, are added. ACede tells that such an interval was met.
  bool CederAuxDominants(G AGenre, const TypeDomaine& W, uint32_t s, uint32_t e, bool& ACede) {
    std::vector<TypeArticleDisponibilite> dominants;
    if (AGenre == G::GD_Voeu) dominants = Articles(G::GD_IndisponibiliteSouple);
    if (AGenre == G::GD_Voeu || AGenre == G::GD_IndisponibiliteSouple) {
      const std::vector<TypeArticleDisponibilite> dures = Articles(G::GD_IndisponibiliteDure);
      dominants.insert(dominants.end(), dures.begin(), dures.end());
    }
    for (const TypeArticleDisponibilite& a : dominants) {
      if (!Chevauche(a, s, e) || (a.Domaine * W).EstVide()) continue;
      // With a wish on 10 to 20 for weeks 1 and 2 and a hard interval on 12 to 15 for week 1, both
      // weeks go on 10 to 11 and 16 to 20, then week 2 alone on 10 to 20, where the same-kind
      // rules merge it with those pieces.
      ACede = true;
      if (s < a.PlaceDebut && !Ajouter(AGenre, W, s, a.PlaceDebut - 1)) return false;
      if (a.PlaceFin < e && !Ajouter(AGenre, W, a.PlaceFin + 1, e)) return false;
      // The weeks left share nothing with this interval, so the nested call passes it by and can
      // meet the next dominant one.
      const TypeDomaine hors = W - a.Domaine;
      return hors.EstVide() || Ajouter(AGenre, hors, s, e);
    }
    return true;
  }

  // The existing article gives way to three pieces: the overlap with both sets of weeks, the head with
  // the weeks of the interval that starts first, the tail with those of the one that ends last.
  bool Partager(G AGenre, const TypeArticleDisponibilite& a, const TypeDomaine& W, uint32_t s, uint32_t e) {
    // Deleted first, since the additions below would otherwise meet it again; `a` comes from the
    // caller's snapshot and stays readable. Article 10 to 20 on week 1 with 15 to 25 on week 2
    // gives 15 to 20 on both, 10 to 14 on week 1 and 21 to 25 on week 2.
    if (!FStock.Supprimer(a.Numero)) return false;
    const uint32_t debut = std::max(s, a.PlaceDebut), fin = std::min(e, a.PlaceFin);
    if (!Ajouter(AGenre, W + a.Domaine, debut, fin)) return false;
    // Equal starts leave no head, equal ends no tail. When the range lies inside the article and
    // brings no new week, the pieces have the same weeks and touch, so `Ajouter` joins them back
    // into one.
    if (s != a.PlaceDebut && !Ajouter(AGenre, s < a.PlaceDebut ? W : a.Domaine, std::min(s, a.PlaceDebut), debut - 1))
      return false;
    if (e != a.PlaceFin && !Ajouter(AGenre, e > a.PlaceFin ? W : a.Domaine, fin + 1, std::max(e, a.PlaceFin)))
      return false;
    return true;
  }

  IStockDisponibilites& FStock;
  TypeGenreArticleDispo FGenreArticle;
  uint32_t FNumeroArticle;
};

}  // namespace

bool AppliquerDisponibiliteRessource(IStockDisponibilites& AStock, TypeGenreDisponibilite AGenre,
                                     TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle, uint32_t APlaceDebut,
                                     uint32_t APlaceFin, const TypeDomaine& ADomaine) {
  return TApplication(AStock, AGenreArticle, ANumeroArticle).Ajouter(AGenre, ADomaine, APlaceDebut, APlaceFin);
}

bool RetirerDisponibiliteRessource(IStockDisponibilites& AStock, TypeGenreDisponibilite AGenre,
                                   TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle, uint32_t APlaceDebut,
                                   uint32_t APlaceFin, const TypeDomaine& ADomaine) {
  return TApplication(AStock, AGenreArticle, ANumeroArticle).Retirer(AGenre, ADomaine, APlaceDebut, APlaceFin);
}

TStockDisponibilitesBase::TStockDisponibilitesBase(TBaseXiZYV& ABase) : FBase(ABase) {}

std::vector<TypeArticleDisponibilite> TStockDisponibilitesBase::Articles(TypeGenreArticleDispo AGenreArticle,
                                                                         uint32_t ANumeroArticle,
                                                                         TypeGenreDisponibilite AGenre) {
  std::vector<TypeArticleDisponibilite> r;
  // The lookup is by resource alone, so the kind is filtered on each record.
  for (uint32_t numero : FBase.FDisponibilite->NumerosArticlesDArticleNumeroEtGenre(ANumeroArticle, AGenreArticle)) {
    const TypeDisponibilite d = FBase.FDisponibilite->Get(numero);
    if (d.GenreDisponibilite == AGenre) r.push_back({numero, d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite});
  }
  return r;
}

bool TStockDisponibilitesBase::Creer(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle,
                                     TypeGenreDisponibilite AGenre, uint32_t APlaceDebut, uint32_t APlaceFin,
                                     const TypeDomaine& ADomaine) {
  try {
    IPtr<IServiceDisponibilite> service = ServiceDeListe<IServiceDisponibilite>(FBase.ListeProxies());
    if (!service) return false;
    // A number still at 0 after the call counts as a refusal, even without an exception.
    uint32_t cree = 0;
    service->Creer(AGenreArticle, ANumeroArticle, AGenre, APlaceDebut, APlaceFin, ADomaine.EnDomaineHebdomadaire(),
                   cree);
    return cree != 0;
  } catch (const std::exception&) {
    return false;
  }
}

bool TStockDisponibilitesBase::Supprimer(uint32_t ANumero) {
  try {
    IPtr<IServiceDisponibilite> service = ServiceDeListe<IServiceDisponibilite>(FBase.ListeProxies());
    if (!service) return false;
    service->Supprimer(ANumero);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TStockDisponibilitesBase::Modifier(uint32_t ANumero, uint32_t APlaceDebut, uint32_t APlaceFin,
                                        const TypeDomaine& ADomaine) {
  try {
    IPtr<IServiceDisponibilite> service = ServiceDeListe<IServiceDisponibilite>(FBase.ListeProxies());
    if (!service) return false;
    // Two separate calls: when the second throws, the answer is false although the places have
    // already been sent.
    service->ModifierPlaces(ANumero, APlaceDebut, APlaceFin);
    service->ModifierDomaine(ANumero, ADomaine.EnDomaineHebdomadaire());
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace nv
