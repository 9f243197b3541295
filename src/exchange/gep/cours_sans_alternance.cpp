// The courses without alternation before the GEP transfer (controles_gep.h).
#include <algorithm>
#include <array>

#include "engine/domain/etablissements.h"
#include "exchange/gep/controles_gep.h"
#include "model/params/requetes_alternance.h"
#include "model/params/requetes_cours.h"
#include "model/shared/table_drv_alternance.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "net/services/appels_services.h"

namespace nv {

namespace {

using Gr = TypeGenreRessource;

// The resources of the course but rooms whose relations meet the weeks, by genre, sorted, repetitions kept.
std::array<TCardinalDynArray, 4> RessourcesSaufSalles(TBaseXiZYV& ABase, uint32_t ACours,
                                                      const TypeDomaine& ASemaines) {
  std::array<TCardinalDynArray, 4> ressources;
  const std::array<Gr, 4> genres{Gr::Professeur, Gr::Groupe, Gr::Classe, Gr::PartieDivision};
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  for (size_t i = 0; i < genres.size(); ++i) {
    for (uint32_t numero : relations.NumerosArticlesDuCoursDuGenre(ACours, genres[i]))
      if (relations.Get(numero).DomaineRelation.Rencontre(ASemaines))
        ressources[i].push_back(relations.Get(numero).NumeroRessource);
    std::sort(ressources[i].begin(), ressources[i].end());
  }
  return ressources;
}

bool SansAlternance(uint32_t AAlternance) { return AAlternance <= 1; }

}  // namespace

void AlternanceDesSeancesDuCours(EnsembleCardinal& AVus, uint32_t& AAlternance) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  TXiCours& tableCours = *base.FCours;
  const uint32_t numero = tableCours.NumArticleCourant();
  if (!tableCours.Existe(numero)) return;
  const TypeCours c = tableCours.Get(numero);
  const TCardinalDynArray alternances = base.FAlternance ? base.FAlternance->NumerosArticles() : TCardinalDynArray();
  const uint32_t premiere = alternances.empty() ? 0 : alternances.front();
  const auto ressources = RessourcesSaufSalles(base, numero, c.DomainePotentiel);
  TypeDomaine domaine = c.DomainePotentiel;
  TCardinalDynArray nouvelles;
  TCardinalDynArray seances = tableCours.ListeCoursDIdentifiant(c.IdentifiantCours);
  std::sort(seances.begin(), seances.end());
  for (uint32_t s : seances) {
    if (s == numero || !tableCours.Existe(s)) continue;
    const TypeCours& x = tableCours.Get(s);
    if (x.NumeroAlternance != 0 && x.NumeroAlternance != premiere) continue;
    if (x.Parente != c.Parente ||
        (c.Parente == TypeParenteCours::CoursPere && x.CoursFilsVolatiles != c.CoursFilsVolatiles))
      continue;
    if (x.NumeroMatiere != c.NumeroMatiere || x.NumeroPonderation != c.NumeroPonderation ||
        x.NumeroModalite != c.NumeroModalite || x.ModaliteDElection != c.ModaliteDElection || x.Duree != c.Duree ||
        x.Periode != c.Periode || x.ModeRepartition != c.ModeRepartition)
      continue;
    if (x.DomaineCours.Rencontre(c.DomaineCours) || x.DomainePotentiel.Rencontre(c.DomainePotentiel)) continue;
    if (RessourcesSaufSalles(base, s, x.DomainePotentiel) != ressources) continue;
    if (AVus.Contains(s)) continue;
    nouvelles.push_back(s);
    domaine = (domaine + x.DomainePotentiel) * TypeDomaine::DomainePlein();
  }
  AAlternance = base.FRequetesAlternance->DeterminerNumeroAlternanceDuCoursSurLeDomaine(c, domaine);
  if (!SansAlternance(AAlternance))
    for (uint32_t s : nouvelles) AVus.Add(s);
  tableCours.AccederParNumero(numero);
}

bool ListerCoursSansAlternance(TCardinalDynArray& ACours) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  TXiCours& tableCours = *base.FCours;
  const bool plusieurs = EstMultiEtablissement(&base);
  const uint32_t etablissement = NumeroEtablissementCourant(base);
  tableCours.SauverCourant();
  struct TRestauration {
    TXiCours& T;
    ~TRestauration() { T.RestaurerCourant(); }
  } restauration{tableCours};
  EnsembleCardinal vus;
  bool ajoute = false;
  for (uint32_t numero : tableCours.NumerosArticles()) {
    const TypeCours c = tableCours.Get(numero);
    if (c.StatutCours != TypeStatutCours::EnseignementNormal || c.Parente == TypeParenteCours::CoursPere ||
        vus.Contains(numero) ||
        (plusieurs &&
         !base.FRequetesCours->LeCoursNumeroAAuMoinsUneClasseDeLEtablissementNumero(numero, etablissement)))
      continue;
    vus.Add(numero);
    uint32_t alternance = c.NumeroAlternance;
    if (SansAlternance(alternance) && tableCours.ListeCoursDIdentifiant(c.IdentifiantCours).size() > 1) {
      tableCours.AccederParNumero(numero);
      AlternanceDesSeancesDuCours(vus, alternance);
    }
    if (!SansAlternance(alternance)) continue;
    const uint32_t liste = c.Parente == TypeParenteCours::CoursFils ? c.NumeroCoursPere : numero;
    const auto place = std::lower_bound(ACours.begin(), ACours.end(), liste);
    if (place != ACours.end() && *place == liste) continue;
    ACours.insert(place, liste);
    ajoute = true;
  }
  return ajoute;
}

}  // namespace nv
