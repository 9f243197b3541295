// What the naive references of the course evaluation (engine/domain/support/evaluation_occupe.h,
// demi_journees_naive.h, non_simultaneite_naive.h) gather alike from plain scans of the course and
// relation tables, without cousin search:
// - `RessourcesDuCours`: the resources the course holds (groups left aside), each once in the order of
//   its first relation, with the weeks of its relations within the domain, those without any week
//   dropped; the courses that hold its places (`Porteurs`: the course itself, or a parent's children);
//   a parent's class seen through the non-phantom parts its children hold on the class's weeks,
//   ascending (the class itself when they hold none);
// - `Masque`: per offset of the course, the weeks its carriers hold a relation the reference keeps (a
//   parent's children at their offsets, within the potential weeks and the domain); `Besoin`, their union;
// - `PourChaqueCoursPlace`: the placed courses on the relations the reference keeps, in the order of the
//   relations: another course, neither a child of the course nor a parent, of normal status, placed or
//   imposed, on its relation's weeks within its own and the weeks asked, starting within the week;
// - `ClasseDePartie`, `DansLeMasque`, `Liee`: how a class and its parts meet.
// A resource record of a reference is any default-constructible struct with `Genre`, `Numero` and
// `Semaines`. Threads: the base's.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/domaine.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test::ressources_naives {

using G = TypeGenreRessource;

inline uint32_t ClasseDePartie(TBaseXiZYV& B, uint32_t APartie) {
  const auto* partie = B.FPartieDeClasse->GetArticle(APartie);
  return partie ? partie->FContenu.NumeroClasse : 0;
}
// A relation of the course on (AGenre2, ANumero2) enters the mask of the resource (AGenre, ANumero).
inline bool DansLeMasque(TBaseXiZYV& B, G AGenre, uint32_t ANumero, G AGenre2, uint32_t ANumero2) {
  if (AGenre == AGenre2) return ANumero == ANumero2;
  if (AGenre == G::Classe && AGenre2 == G::PartieDivision) return ClasseDePartie(B, ANumero2) == ANumero;
  if (AGenre == G::PartieDivision && AGenre2 == G::Classe) return ClasseDePartie(B, ANumero) == ANumero2;
  return false;
}
// A relation on (AGenre2, ANumero2) puts its course on the resource (AGenre, ANumero).
inline bool Liee(TBaseXiZYV& B, G AGenre, uint32_t ANumero, G AGenre2, uint32_t ANumero2) {
  if (AGenre == AGenre2) return ANumero == ANumero2;
  return AGenre == G::PartieDivision && AGenre2 == G::Classe && ClasseDePartie(B, ANumero) == ANumero2;
}

template <class R>
R Ressource(G AGenre, uint32_t ANumero, const TypeDomaine& ASemaines) {
  R ressource{};
  ressource.Genre = AGenre;
  ressource.Numero = ANumero;
  ressource.Semaines = ASemaines;
  return ressource;
}

// The resources of the course and its carriers, into ARessources and APorteurs.
template <class R>
void RessourcesDuCours(TBaseXiZYV& B, uint32_t ACours, const TypeDomaine& ADomaine, std::vector<R>& ARessources,
                       std::vector<uint32_t>& APorteurs) {
  TXiRelationCoursRessource& relations = *B.FRelationCoursRessource;
  const uint32_t nbRelations = relations.NumeroMax();
  ARessources.clear();
  for (uint32_t n = 1; n <= nbRelations; ++n) {
    const auto* r = relations.GetArticle(n);
    if (!r || r->FContenu.NumeroCours != ACours || r->FContenu.GenreRessource == G::Groupe) continue;
    const TypeDomaine semaines = r->FContenu.DomaineRelation * ADomaine;
    auto trouvee = std::find_if(ARessources.begin(), ARessources.end(), [&](const R& ARessource) {
      return ARessource.Genre == r->FContenu.GenreRessource && ARessource.Numero == r->FContenu.NumeroRessource;
    });
    if (trouvee == ARessources.end())
      ARessources.push_back(Ressource<R>(r->FContenu.GenreRessource, r->FContenu.NumeroRessource, semaines));
    else
      trouvee->Semaines = trouvee->Semaines + semaines;
  }
  std::erase_if(ARessources, [](const R& ARessource) { return ARessource.Semaines.EstVide(); });

  APorteurs.clear();
  if (B.FCours->Get(ACours).Parente != TypeParenteCours::CoursPere) {
    APorteurs.push_back(ACours);
    return;
  }
  for (uint32_t n = 1; n <= B.FCours->NumeroMax(); ++n)
    if (const auto* c = B.FCours->GetArticle(n);
        c && c->FContenu.Parente == TypeParenteCours::CoursFils && c->FContenu.NumeroCoursPere == ACours)
      APorteurs.push_back(n);
  std::vector<R> vues;
  for (const R& ressource : ARessources) {
    std::vector<uint32_t> parties;
    if (ressource.Genre == G::Classe)
      for (uint32_t n = 1; n <= nbRelations; ++n) {
        const auto* r = relations.GetArticle(n);
        if (!r || r->FContenu.GenreRessource != G::PartieDivision ||
            std::find(APorteurs.begin(), APorteurs.end(), r->FContenu.NumeroCours) == APorteurs.end() ||
            ClasseDePartie(B, r->FContenu.NumeroRessource) != ressource.Numero ||
            !r->FContenu.DomaineRelation.Rencontre(ressource.Semaines))
          continue;
        const auto* partie = B.FPartieDeClasse->GetArticle(r->FContenu.NumeroRessource);
        if (partie && partie->FContenu.Fantomitude == TypeFantomitudePartie::fPartieNonFantome &&
            std::find(parties.begin(), parties.end(), r->FContenu.NumeroRessource) == parties.end())
          parties.push_back(r->FContenu.NumeroRessource);
      }
    std::sort(parties.begin(), parties.end());
    if (parties.empty()) vues.push_back(ressource);
    for (uint32_t p : parties) vues.push_back(Ressource<R>(G::PartieDivision, p, ressource.Semaines));
  }
  ARessources = std::move(vues);
}

// Per offset of ADuree, the weeks the carriers of the course (APere: at their offsets) hold a relation
// AGarder keeps, within the domain.
template <class F>
void Masque(TBaseXiZYV& B, const TypeCours& ACours, bool APere, const std::vector<uint32_t>& APorteurs,
            const TypeDomaine& ADomaine, uint32_t ADuree, F&& AGarder, std::vector<TypeDomaine>& AMasque) {
  TXiRelationCoursRessource& relations = *B.FRelationCoursRessource;
  AMasque.assign(ADuree, TypeDomaine());
  for (uint32_t porteur : APorteurs) {
    const TypeCours h = B.FCours->Get(porteur);
    const TypeDomaine semaines = h.DomainePotentiel * ACours.DomainePotentiel * ADomaine;
    const uint32_t debut = APere ? h.Place : 0, fin = std::min(debut + std::max<uint32_t>(h.Duree, 1), ADuree);
    for (uint32_t n = 1; n <= relations.NumeroMax(); ++n) {
      const auto* r = relations.GetArticle(n);
      if (!r || r->FContenu.NumeroCours != porteur || !AGarder(r->FContenu)) continue;
      for (uint32_t o = debut; o < fin; ++o) AMasque[o] = AMasque[o] + r->FContenu.DomaineRelation * semaines;
    }
  }
}
inline TypeDomaine Besoin(const std::vector<TypeDomaine>& AMasque) {
  TypeDomaine besoin;
  for (const TypeDomaine& semaines : AMasque) besoin = besoin + semaines;
  return besoin;
}

// AVoir(number, course, weeks, real start) for each placed course on a relation AGarder keeps.
template <class F, class V>
void PourChaqueCoursPlace(TBaseXiZYV& B, uint32_t ACours, const TypeDomaine& ASemaines, uint32_t APlacesParSemaine,
                          F&& AGarder, V&& AVoir) {
  TXiRelationCoursRessource& relations = *B.FRelationCoursRessource;
  for (uint32_t n = 1; n <= relations.NumeroMax(); ++n) {
    const auto* r = relations.GetArticle(n);
    if (!r || !AGarder(r->FContenu)) continue;
    const uint32_t numero = r->FContenu.NumeroCours;
    const auto* article = B.FCours->GetArticle(numero);
    if (!article || numero == ACours) continue;
    const TypeCours& c = article->FContenu;
    if ((c.Parente == TypeParenteCours::CoursFils && c.NumeroCoursPere == ACours) ||
        c.Parente == TypeParenteCours::CoursPere || c.StatutCours != TypeStatutCours::EnseignementNormal ||
        (c.Etat != TypeEtatCours::Pose && c.Etat != TypeEtatCours::Impose))
      continue;
    const TypeDomaine semaines = ASemaines * r->FContenu.DomaineRelation * c.DomaineCours;
    const uint32_t debut = B.FCours->PlaceVraie(c);
    if (semaines.EstVide() || debut >= APlacesParSemaine) continue;
    AVoir(numero, c, semaines, debut);
  }
}

}  // namespace nv::test::ressources_naives
