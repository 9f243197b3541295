// The applier of a week-by-week substitution of rooms; see applicateur_substitution_ressource.h.
#include "engine/domain/applicateur_substitution_ressource.h"

#include <string>
#include <vector>

#include "core/garde_echec.h"
#include "core/objet.h"
#include "engine/domain/occupation.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/ponderations_calendriers.h"
#include "kernel/proxies_services.h"
#include "model/params/parametres_annee.h"
#include "model/params/requetes_alternance.h"
#include "model/params/requetes_domaines.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

namespace {

using G = TypeGenreRessource;
using Q = TypeGenrePeriode;
using Post = TApplicateurSubstitutionRessource::TypePost;
using OM = TypeOptionModifRessource;

// The service of the base's proxy list ("Service non recensé" when it has none).
template <class I>
IPtr<I> Service(TBaseXiZYV& ABase) {
  IPtr<I> service;
  GetService(ABase.ListeProxies(), service);
  return service;
}

// Whether A lies within B, counting just the weeks of the full domain: {3, 5} within {3, 5, 7}
// leaves nothing, so true. An empty A lies within anything.
bool Dans(const TypeDomaine& A, const TypeDomaine& B) { return ((A - B) * TypeDomaine::DomainePlein()).EstVide(); }
bool Vide(const TypeDomaine& A) { return (A * TypeDomaine::DomainePlein()).EstVide(); }

}  // namespace

// A course that does not exist leaves the members at their default values; no error is raised.
TApplicateurSubstitutionRessource::TEmplacementCours::TEmplacementCours(TBaseXiZYV& ABase, uint32_t ACours) {
  TypeCours c{};
  if (!ABase.FCours->TryGet(ACours, c)) return;
  Domaine = c.DomainePotentiel;
  Place = c.Place;
  Etat = c.Etat;
  Periode = c.Periode;
  FilsVolatils = c.CoursFilsVolatiles;
}

// Looks the base up by its rank at each call instead of keeping a pointer, and throws when the
// base or one of the two tables is absent, so callers use the reference without testing it.
TBaseXiZYV& TApplicateurSubstitutionRessource::Base() const {
  TBaseXiZYV* base = BaseZyvDeRang(FSubst.FIBase);
  if (!base || !base->FCours || !base->FRelationCoursRessource) throw Exception("Base de la substitution absente");
  return *base;
}

// The weeks of a fortnight: QZ1 for A, QZ2 for B. The other periods, SemaineAB and SemaineQ, take
// the weekly frequency H.
TypeDomaine TApplicateurSubstitutionRessource::Freq(TypeGenrePeriode APeriode) const {
  const TypeFrequencePlace f = APeriode == Q::SemaineA   ? TypeFrequencePlace::QZ1
                               : APeriode == Q::SemaineB ? TypeFrequencePlace::QZ2
                                                         : TypeFrequencePlace::H;
  return Base().FParametresAnnee->DomainesFrequences()[static_cast<size_t>(f)] * TypeDomaine::DomainePlein();
}

// A copy of the relation numbers, because the loops that use it add vectors to the substitution as
// they go. A vector added meanwhile is seen at the next call.
std::vector<uint32_t> TApplicateurSubstitutionRessource::Cles() const {
  std::vector<uint32_t> cles;
  for (const auto& [relation, vecteur] : FSubst.Vecteurs()) cles.push_back(relation);
  return cles;
}

// Widens a domain to the whole calendar periods it touches. If a calendar has periods of weeks 1
// to 4 and 5 to 8, {3} becomes 1 to 4, and {3, 6} becomes 1 to 8.
TypeDomaine TApplicateurSubstitutionRessource::Periodes(const TypeDomaine& ADomaine, uint32_t ACalendrier) const {
  return Base().FRequetesDomaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(
             ADomaine * TypeDomaine::DomainePlein(), ACalendrier) *
         TypeDomaine::DomainePlein();
}

// The steps depend on each other: the courses are taken off the grid, split until each can hold
// one room, given their new rooms, then put back from the positions noted at the start. A refusal
// in one step skips the following ones and gives false; the compactions are released in either
// case.
bool TApplicateurSubstitutionRessource::AppliquerSubstitution(uint32_t ARestreindreAuCours) {
  TBaseXiZYV& b = Base();
  TSauvegardeCourants sauvegarde{b.FCours, b.FRelationCoursRessource};
  FSalles.clear();
  FCours.clear();
  IPtr<IServiceCours> cours = Service<IServiceCours>(b);
  // Held during the whole work, which splits and duplicates courses; terminer releases it and then
  // compacts. It runs once, from the guard on an exception or after the block otherwise.
  cours->VerrouillerTousCompactages();
  bool resultat = false;
  auto terminer = [&] {
    cours->DeverrouillerTousCompactages();
    cours->ToutCompacter();
  };
  {
    // An exception of terminer() on this way out is dropped: the first failure is the cause.
    auto nettoyage = EnCasDEchec([&] {
      FInfosPoseCours.reset();
      terminer();
    });
    if (DeposerCoursConcernes()) {
      // A true answer means one split was made, so the search starts again with the new courses
      // and vectors. False means no further split; vectors still mixed are then transferred period
      // by period.
      while (SeparerCoursNonHomogenes(ARestreindreAuCours)) {
      }
      if (TransfererSubstitutions(ARestreindreAuCours)) {
        DomaineDuCalendrier(0, FDomaineCalendrier);
        // TransfererSubstitutions has filled FCours. The relation weeks are corrected before the
        // courses are placed again, so that the placement works on the final ones.
        for (uint32_t c : FCours)
          if (FInfosPoseCours->count(c))
            CorrigerDomainesRelationDuCours(c, G::Salle, FInfosPoseCours->at(c).Periode, FDomaineCalendrier);
        resultat = ReposerCours();
        if (resultat && FMiseAJourOccurrences)
          for (uint32_t s : FSalles) {
            // A room with a single occurrence needs no distribution, so the callback is left out
            // for it.
            TypeSalle salle{};
            if (b.FSalle && b.FSalle->TryGet(s, salle) && salle.NombreDOccurences != 1) FMiseAJourOccurrences(s);
          }
      }
    }
  }
  FInfosPoseCours.reset();
  terminer();
  // Runs after the compaction, and on success alone, as it deletes sessions.
  if (resultat) SupprimerSeancesQuinzaineAbsente();
  return resultat;
}

// Gathers the weeks to free for each course, notes where each course stands, then takes it off the
// grid. Stops with false at the first refusal.
bool TApplicateurSubstitutionRessource::DeposerCoursConcernes() {
  TBaseXiZYV& b = Base();
  // Several relations of one course add up: weeks {1, 2} from one and {5} from another give {1, 2,
  // 5}, and the course is taken off once.
  std::map<uint32_t, TypeDomaine> adeposer, afils;
  for (const auto& [rk, v] : FSubst.Vecteurs()) {
    TypeRelationCoursRessource relation{};
    if (!b.FRelationCoursRessource->TryGet(rk, relation)) continue;
    uint32_t k = relation.NumeroCours;
    TypeCours c{};
    if (!b.FCours->TryGet(k, c)) continue;
    // A value of 0 in a vector means no substitution for that week, so the weeks above 0 are the
    // ones replaced, widened to whole calendar periods.
    const TypeDomaine d = Periodes(v.OuEstPlusGrand(0) * Filtre(), c.NumeroCalendrier);
    // A vector that substitutes no week leaves its course where it is.
    if (Vide(d)) continue;
    // A child is taken off through its father. It is also kept in afils, because it needs its own
    // entry when the courses are put back.
    if (c.Parente == TypeParenteCours::CoursFils) {
      afils[k] = afils[k] + d;
      k = c.NumeroCoursPere;
    }
    adeposer[k] = adeposer[k] + d;
  }
  FInfosPoseCours.emplace();
  IPtr<IServiceCours> cours = Service<IServiceCours>(b);
  TypeOptionsDeposeCours options;
  options.Inclure(TypeOptionDeposeCours::cAutoriserDeposeVerrouilles);
  options.Inclure(TypeOptionDeposeCours::cEtendreDeposeQuinzaineNonPlacee);
  for (const auto& [k, d] : adeposer) {
    // Read before Deposer, since the place and the state are what ReposerCours needs to restore
    // the course. The domain is then narrowed to the weeks actually taken off.
    TEmplacementCours e(b, k);
    e.Domaine = d;
    (*FInfosPoseCours)[k] = e;
    if (!cours->Deposer(k, d, options).EstVide()) return false;
  }
  // The children's entries keep their whole potential domain; the weeks gathered in d serve only
  // for the father.
  for (const auto& [f, d] : afils) (*FInfosPoseCours)[f] = TEmplacementCours(b, f);
  return true;
}

// Looks for a course whose vector holds different rooms and makes one split at most per call.
// Returns true after a split, so that the caller starts again, and false when nothing is left to
// split or a split is not possible.
bool TApplicateurSubstitutionRessource::SeparerCoursNonHomogenes(uint32_t ARestreindreAuCours) {
  TBaseXiZYV& b = Base();
  const std::vector<uint32_t> cles = Cles();
  for (uint32_t rk : cles) {
    TypeRelationCoursRessource relation{};
    if (!b.FRelationCoursRessource->TryGet(rk, relation)) continue;
    const uint32_t k = relation.NumeroCours;
    if (ARestreindreAuCours != 0 && k != ARestreindreAuCours) continue;
    TypeCours c{};
    if (!b.FCours->TryGet(k, c)) continue;
    TVecteurSemaineCardinal& v = FSubst.Vecteur(rk);
    const TypeDomaine w = v.OuEstPlusGrand(0) * Filtre();
    uint32_t valeur = 0;
    // One value over the replaced weeks: the course can change room as it is.
    if (v.ValeurHomogene(w, valeur)) continue;
    TypeDomaine reste = w;
    for (int i = 1; i <= TypeDomaine::SemaineMax; ++i) {
      if (!reste.Contient(i)) continue;
      // The whole calendar period around week i. Taking it out of reste makes the loop move on to
      // the next period instead of treating the same one for each of its weeks.
      const TypeDomaine p = Periodes(TypeDomaine::DeSemaine(i), c.NumeroCalendrier) * Freq(Q::SemaineAB) * Filtre();
      reste = reste - p;
      // With a period of weeks 1 to 4 and fortnight A on the odd weeks, pa is {1, 3} and pb is {2,
      // 4}.
      const TypeDomaine pa = p * Freq(Q::SemaineA), pb = p * Freq(Q::SemaineB);
      const bool pereOuFils = c.Parente != TypeParenteCours::CoursSimple;
      // A father or a child whose weeks differ between periods: split at this period.
      if (!Vide(reste) && pereOuFils) {
        // The courses known before the split. EnregistrerCousins recognises the new ones by their
        // absence from this set.
        const std::set<uint32_t> l = ListerCoursDeMemeIdentifiant(k);
        uint32_t cree = 0;
        Service<IServiceCours>(b)->Fractionner(k, Periodes(p, c.NumeroCalendrier), cree);
        EnregistrerCousins(k, p, l);
        // Clears the weeks that have gone to the new course. This must follow EnregistrerCousins,
        // which copies these same values to it.
        v.AffecterSurDomaine(reste, 0);
        return true;
      }
      uint32_t va = 0, vb = 0;
      // A room that changes inside one fortnight cannot be settled by an A course and a B course,
      // so the splitting ends here.
      if (!v.ValeurHomogene(pb * w, vb) || !v.ValeurHomogene(pa * w, va)) return false;
      TEmplacementCours* e = nullptr;
      if (auto it = FInfosPoseCours->find(k); it != FInfosPoseCours->end()) e = &it->second;
      // A split by fortnight needs a weekly course, two different values and a noted position;
      // otherwise the next period is examined.
      if (c.Periode != Q::SemaineAB || va == vb || !e) continue;
      // A weekly course whose fortnights differ: an A course and a B course.
      std::set<uint32_t> l = ListerCoursDeMemeIdentifiant(k);
      const bool fils = c.Parente == TypeParenteCours::CoursFils;
      // A child receives its fortnight at once. Another course becomes SemaineQ, and the entry's
      // period, A here and B for the copy, decides its fortnight when it is placed.
      ModifierQuinzaineCours(k, fils ? Q::SemaineA : Q::SemaineQ, p);
      e->Periode = Q::SemaineA;
      // Read again, because the change of fortnight has cut the course down to the periods of p.
      e->Domaine = b.FCours->Get(k).DomainePotentiel;
      // A period made of B weeks alone leaves the A course without a week: it is marked for
      // deletion and its B copy will be widened to SemaineAB. The branch further down does the
      // reverse for a period of A weeks.
      if (Dans(p, pb)) e->Post = Post::cFixSupprimer;
      const TCardinalDynArray copies = Service<IServiceCoursDirect>(b)->Dupliquer(
          {k}, 0, p.EnDomaineHebdomadaire(), 0, TypeModeDuplicationCours::dupCreerSurModeleAccepterFils);
      if (copies.empty() || copies[0] == 0) return false;
      const uint32_t kb = copies[0];
      // The copy gets its own entry below, so it must count as known, or EnregistrerCousins would
      // write over that entry.
      l.insert(kb);
      if (fils) ModifierQuinzaineCours(kb, Q::SemaineB, p);
      // Must come before the loop that rewrites the vectors of k, as the copy takes its value from
      // the B weeks they still hold.
      EtendreSubstitutionAuDuplicata(k, kb, pb * w, p);
      TEmplacementCours eb = *e;
      eb.Periode = Q::SemaineB;
      eb.Domaine = b.FCours->Get(kb).DomainePotentiel;
      if (e->Post == Post::cFixSupprimer) {
        eb.Post = Post::cFixEtendreAB;
      } else if (Dans(p, pa)) {
        eb.Post = Post::cFixSupprimer;
        e->Post = Post::cFixEtendreAB;
      }
      (*FInfosPoseCours)[kb] = eb;
      EnregistrerCousins(k, p, l);
      const TypeDomaine potentielCourant = b.FCours->Get(kb).DomainePotentiel;
      // Each vector of k keeps its A value alone, spread over both fortnights. With room 12 in A
      // and 15 in B, k ends with 12 and the copy with 15, so both are homogeneous at the next
      // call.
      for (uint32_t r2 : cles) {
        TypeRelationCoursRessource rel2{};
        if (!b.FRelationCoursRessource->TryGet(r2, rel2) || rel2.NumeroCours != k) continue;
        TVecteurSemaineCardinal& v2 = FSubst.Vecteur(r2);
        uint32_t va2 = 0;
        v2.ValeurHomogene(pa * w, va2);
        v2.Vider();
        v2.AffecterSurDomaine(p * rel2.DomaineRelation * potentielCourant, va2);
      }
      return true;
    }
  }
  return false;
}

// Turns the vectors into changes of the relations between courses and resources. Also fills
// FSalles and FCours, which the later steps read; a father is added with its child.
bool TApplicateurSubstitutionRessource::TransfererSubstitutions(uint32_t ARestreindreAuCours) {
  TBaseXiZYV& b = Base();
  const std::vector<uint32_t> cles = Cles();
  for (uint32_t rk : cles) {
    TypeRelationCoursRessource relation{};
    if (!b.FRelationCoursRessource->TryGet(rk, relation)) continue;
    const G g = relation.GenreRessource;
    const uint32_t origine = relation.NumeroRessource;
    // Done before the restriction to one course is tested, so the rooms of the courses left aside
    // are collected too.
    if (g == G::Salle) FSalles.insert(origine);
    MarquerRessourceAMettreAJour(g, origine);
    const uint32_t k = relation.NumeroCours;
    if (ARestreindreAuCours != 0 && k != ARestreindreAuCours) continue;
    TypeCours c{};
    if (!b.FCours->TryGet(k, c)) continue;
    FCours.insert(k);
    if (c.NumeroCoursPere != 0) FCours.insert(c.NumeroCoursPere);
    const TVecteurSemaineCardinal v = FSubst.Vecteur(rk);
    TypeDomaine base = Freq(Q::SemaineAB) * Filtre() * c.DomainePotentiel;
    const TypeDomaine w = v.OuEstPlusGrand(0) * base;
    // A course that will return on one fortnight is measured against the weeks of that fortnight.
    // w was computed before, on both.
    if (auto it = FInfosPoseCours->find(k); it != FInfosPoseCours->end()) base = base * Freq(it->second.Periode);
    uint32_t n = 0;
    if (v.ValeurHomogene(w, n)) {
      // Nothing to move when no week is replaced or when the new room is the present one.
      if (Vide(w) || n == origine) continue;
      if (!Transferer(rk, k, g, n, Periodes(w, c.NumeroCalendrier) * Filtre(), base)) return false;
      continue;
    }
    TypeDomaine reste = w;
    // A vector still mixed is applied period by period: the value of the first week met that
    // differs from the present room holds for its whole calendar period. Weeks that keep the
    // present room are passed over.
    for (int i = 1; i <= TypeDomaine::SemaineMax; ++i) {
      if (!reste.Contient(i)) continue;
      n = v.GetValeur(i);
      if (n == origine) continue;
      const TypeDomaine x = Periodes(TypeDomaine::DeSemaine(i), c.NumeroCalendrier) * Filtre();
      reste = reste - x;
      if (!Transferer(rk, k, g, n, x, base)) return false;
    }
  }
  return true;
}

// Gives the new resource the weeks AX first, then takes them from the old relation. False on a
// refusal, in which case what was already changed stays changed.
bool TApplicateurSubstitutionRessource::Transferer(uint32_t ARelation, uint32_t ACours, TypeGenreRessource AGenre,
                                                   uint32_t ANouvelle, TypeDomaine AX, const TypeDomaine& ABase) {
  TBaseXiZYV& b = Base();
  IPtr<IServiceCours> cours = Service<IServiceCours>(b);
  // When the replaced weeks cover the course's whole base, the move is widened to its full
  // potential domain, so that no week outside its fortnight stays with the old resource.
  if (Dans(ABase, AX)) AX = b.FCours->Get(ACours).DomainePotentiel * Filtre();
  MarquerRessourceAMettreAJour(AGenre, ANouvelle);
  const TypeOptionsModifRessource sansComposantes{OM::cSansGererComposantes};
  TypeRefus refus;
  // A course that already has the new resource gets more weeks on that relation: {1, 2} plus {5,
  // 6} gives {1, 2, 5, 6}. Otherwise a relation is created.
  if (const uint32_t existante = b.FRelationCoursRessource->NumeroArticleDuCoursDeRessource(ACours, AGenre, ANouvelle))
    refus = cours->SetDomaineRelationCoursRessource(
        existante, b.FRelationCoursRessource->Get(existante).DomaineRelation + AX, sansComposantes, {});
  else
    refus = cours->ModifierRessource(ACours, AGenre, 0, ANouvelle, AX, sansComposantes);
  if (!refus.EstVide()) return false;
  // Checked again, because the call above may have changed the relations of the course.
  if (b.FRelationCoursRessource->Existe(ARelation)) {
    const TypeDomaine reste = b.FRelationCoursRessource->Get(ARelation).DomaineRelation - AX;
    if (!cours
             ->SetDomaineRelationCoursRessource(
                 ARelation, reste,
                 TypeOptionsModifRessource{OM::cSupprimerDePereSiInutilisee, OM::cSansGererComposantes}, {})
             .EstVide())
      return false;
  }
  if (AGenre == G::Salle) FSalles.insert(ANouvelle);
  return true;
}

void TApplicateurSubstitutionRessource::ModifierQuinzaineCours(uint32_t ACours, TypeGenrePeriode APeriode,
                                                               const TypeDomaine& AP) {
  TBaseXiZYV& b = Base();
  uint32_t cree = 0;
  // The split comes first, so that the new fortnight affects the periods of AP alone and the rest
  // of the year keeps its own. The course is read after it, or the write below would restore the
  // values from before the split.
  Service<IServiceCours>(b)->Fractionner(ACours, Periodes(AP, b.FCours->Get(ACours).NumeroCalendrier), cree);
  TypeCours c = b.FCours->Get(ACours);
  c.Periode = APeriode;
  // The automatic alternation is worked out from the record with its new period, so this follows
  // the assignment of Periode.
  if (c.AlternanceAutomatique && b.FRequetesAlternance)
    c.NumeroAlternance = b.FRequetesAlternance->DeterminerNumeroAlternanceDuCours(c);
  Service<IServiceCours_DirectBasNiveau>(b)->DoModifierCours(ACours, c);
  MarquerRessourcesDuCoursAMettreAJour(ACours);
}

// The courses sharing an identifier with this one. For a child, the father's identifier and those
// of the father's children are followed as well, since a split of one child concerns the whole
// family.
std::set<uint32_t> TApplicateurSubstitutionRessource::ListerCoursDeMemeIdentifiant(uint32_t ACours) {
  TBaseXiZYV& b = Base();
  std::set<uint32_t> l;
  const TypeCours c = b.FCours->Get(ACours);
  const uint32_t pere = c.Parente == TypeParenteCours::CoursFils ? c.NumeroCoursPere : ACours;
  TypeCours p{};
  if (b.FCours->TryGet(pere, p))
    for (uint32_t n : b.FCours->ListeCoursDIdentifiant(p.IdentifiantCours)) l.insert(n);
  if (c.Parente == TypeParenteCours::CoursFils)
    for (uint32_t f : b.FCours->ListeFils(pere))
      for (uint32_t n : b.FCours->ListeCoursDIdentifiant(b.FCours->Get(f).IdentifiantCours)) l.insert(n);
  return l;
}

// Gives the courses born of a split an entry and vectors of their own. AL holds the courses known
// before; AP holds the weeks that stayed with the original, so the new ones take the weeks outside
// it.
void TApplicateurSubstitutionRessource::EnregistrerCousins(uint32_t AK, const TypeDomaine& AP,
                                                           const std::set<uint32_t>& AL) {
  TBaseXiZYV& b = Base();
  const TypeCours k = b.FCours->Get(AK);
  const bool fils = k.Parente == TypeParenteCours::CoursFils;
  const uint32_t pere = fils ? k.NumeroCoursPere : AK;
  TCardinalDynArray candidats{pere};
  if (fils)
    for (uint32_t f : b.FCours->ListeFils(pere)) candidats.push_back(f);
  for (uint32_t x : candidats) {
    auto it = FInfosPoseCours->find(x);
    TypeCours cx{};
    if (it == FInfosPoseCours->end() || !b.FCours->TryGet(x, cx)) continue;
    // The split has narrowed these courses. A simple course keeps the weeks noted when it was
    // taken off.
    if (cx.Parente != TypeParenteCours::CoursSimple) it->second.Domaine = cx.DomainePotentiel;
    // A new course inherits the place and the state of the one it comes from; its domain and
    // period are its own, and it has no special treatment at the end.
    const TEmplacementCours ex = it->second;
    for (uint32_t y : b.FCours->ListeCoursDIdentifiant(cx.IdentifiantCours)) {
      if (y == x || AL.count(y)) continue;
      EtendreSubstitutionAuDuplicata(x, y, TypeDomaine::DomaineVide(), TypeDomaine::DomainePlein() - AP);
      TEmplacementCours ey = ex;
      const TypeCours cy = b.FCours->Get(y);
      ey.Domaine = cy.DomainePotentiel;
      ey.Post = Post::cFixNone;
      ey.Periode = cy.Periode;
      (*FInfosPoseCours)[y] = ey;
    }
  }
}

// A course may hold the same resource in several relations, so they are paired by position: the
// second one of the first course answers to the second one of AY. 0 when AY has fewer.
uint32_t TApplicateurSubstitutionRessource::RelationHomologue(uint32_t ARelation, uint32_t AY) {
  TXiRelationCoursRessource& relations = *Base().FRelationCoursRessource;
  const TypeRelationCoursRessource r = relations.Get(ARelation);
  const TCardinalDynArray siennes =
      relations.NumerosArticlesDuCoursDeRessource(r.NumeroCours, r.GenreRessource, r.NumeroRessource);
  const TCardinalDynArray autres = relations.NumerosArticlesDuCoursDeRessource(AY, r.GenreRessource, r.NumeroRessource);
  for (size_t i = 0; i < siennes.size() && i < autres.size(); ++i)
    if (siennes[i] == ARelation) return autres[i];
  return 0;
}

// Gives the relations of AY the substitutions of their counterparts in AK. An empty ADsource
// copies the values week by week over ADcible; otherwise the single value found on ADsource is
// spread over ADcible.
void TApplicateurSubstitutionRessource::EtendreSubstitutionAuDuplicata(uint32_t AK, uint32_t AY,
                                                                       const TypeDomaine& ADsource,
                                                                       const TypeDomaine& ADcible) {
  TBaseXiZYV& b = Base();
  const std::vector<uint32_t> cles = Cles();
  const TypeDomaine potentielY = b.FCours->Get(AY).DomainePotentiel;
  for (uint32_t rk : cles) {
    TypeRelationCoursRessource r{};
    if (!b.FRelationCoursRessource->TryGet(rk, r) || r.NumeroCours != AK) continue;
    const uint32_t homologue = RelationHomologue(rk, AY);
    // A vector already present is left as it is, so a second pass over the same pair changes
    // nothing.
    if (homologue == 0 || FSubst.TrouverVecteur(homologue)) continue;
    const TypeDomaine x = ADcible * b.FRelationCoursRessource->Get(homologue).DomaineRelation * potentielY;
    // Copied before the vector of the counterpart is requested, as that request adds to the
    // substitution being read.
    const TVecteurSemaineCardinal source = FSubst.Vecteur(rk);
    TVecteurSemaineCardinal& nouveau = FSubst.Vecteur(homologue);
    if (Vide(ADsource)) {
      nouveau.Ajouter(source, x);
    } else {
      uint32_t valeur = 0;
      source.ValeurHomogene(ADsource, valeur);
      nouveau.AffecterSurDomaine(x, valeur);
    }
  }
}

// Puts the courses back: the children within their fathers first, then the fathers and simple
// courses on the grid. A refusal makes the result false but does not stop the others from being
// put back.
bool TApplicateurSubstitutionRessource::ReposerCours() {
  TBaseXiZYV& b = Base();
  IPtr<IServiceCours> cours = Service<IServiceCours>(b);
  bool resultat = true;
  for (const auto& [c, e] : *FInfosPoseCours) {
    // An entry may outlive its course, hence the test before reading it.
    if (!b.FCours->Existe(c) || b.FCours->Get(c).Parente != TypeParenteCours::CoursFils) continue;
    if (!cours->PoserFils(c, e.Place, e.Periode, 0, TypeDomaine::DomainePlein(), TypeOptionsPlacementCours{})
             .Refus.EstVide())
      resultat = false;
  }
  for (auto& [c, e] : *FInfosPoseCours) {
    if (!b.FCours->Existe(c) || b.FCours->Get(c).Parente == TypeParenteCours::CoursFils) continue;
    // The course of a fortnight without weeks is deleted; its counterpart, marked cFixEtendreAB,
    // is placed below on both fortnights.
    if (e.Post == Post::cFixSupprimer) {
      cours->Supprimer(c, TypeOptionsSuppressionCours{TypeOptionSuppressionCours::cSupprimerAussiSurDomaineCloture});
      continue;
    }
    if (e.Post == Post::cFixEtendreAB) e.Periode = Q::SemaineAB;
    // A course that was not placed stays off the grid.
    if (!EstPlace(e.Etat)) continue;
    // The noted weeks may exceed what the course still covers after the splits, hence the
    // intersection.
    const TypeDomaine semaines = e.Domaine * b.FCours->Get(c).DomainePotentiel;
    if (!cours->Placer(c, e.Place, e.Periode, 0, semaines, TypeOptionsPlacementCours{}).Refus.EstVide()) {
      resultat = false;
      continue;
    }
    // The courses were taken off in spite of their locks, so an imposed one is locked again once
    // it is back in place.
    if (e.Etat == TypeEtatCours::Impose) cours->ModifierVerrou(c, TypeVerrou::VerrouilleMemePlace);
  }
  return resultat;
}

// A weekly father whose weeks all fall in one fortnight has no week for its children of the other.
// With weeks {1, 3}, both in A, its B children are deleted.
void TApplicateurSubstitutionRessource::SupprimerSeancesQuinzaineAbsente() {
  TBaseXiZYV& b = Base();
  const TypeDomaine a = Freq(Q::SemaineA), bb = Freq(Q::SemaineB);
  TCardinalDynArray absentes;
  for (uint32_t c : FCours) {
    TypeCours pere{};
    if (!b.FCours->TryGet(c, pere) || pere.Parente != TypeParenteCours::CoursPere || pere.Periode != Q::SemaineAB)
      continue;
    std::optional<Q> absente;
    if (Dans(pere.DomainePotentiel, a))
      absente = Q::SemaineB;
    else if (Dans(pere.DomainePotentiel, bb))
      absente = Q::SemaineA;
    if (!absente) continue;
    for (uint32_t f : b.FCours->ListeFils(c))
      if (b.FCours->Get(f).Periode == *absente) absentes.push_back(f);
  }
  // The children are collected first and deleted in one call, so no list of children is walked
  // while it shrinks.
  if (absentes.empty()) return;
  Service<IServiceCours>(b)->Supprimer(
      absentes, TypeOptionsSuppressionCours{TypeOptionSuppressionCours::cAutoriserSuppressionVerrouilles,
                                            TypeOptionSuppressionCours::cSupprimerAussiSurDomaineCloture});
}

void TApplicateurSubstitutionRessource::CorrigerDomainesRelationDuCours(uint32_t ACours, TypeGenreRessource AGenre,
                                                                        TypeGenrePeriode AQuinzaine,
                                                                        const TypeDomaine& ADomaineMonoquinzaine) {
  TBaseXiZYV& b = Base();
  TypeCours c{};
  if (!b.FCours->TryGet(ACours, c)) return;
  TSauvegardeCourants sauvegarde{b.FCours, b.FRelationCoursRessource};
  Q q = c.Periode;
  if (c.Parente == TypeParenteCours::CoursPere && c.Periode == Q::SemaineAB) {
    // A weekly father whose children all share one fortnight is treated as a course of that
    // fortnight.
    bool tousB = true, tousA = true;
    for (uint32_t f : b.FCours->ListeFils(ACours)) {
      const Q pf = b.FCours->Get(f).Periode;
      tousB = tousB && pf == Q::SemaineB;
      tousA = tousA && pf == Q::SemaineA;
    }
    if (tousB)
      q = Q::SemaineB;
    else if (tousA)
      q = Q::SemaineA;
  } else if (c.Periode == Q::SemaineQ) {
    // A SemaineQ course does not say which fortnight it has; the caller supplies the one noted for
    // its placement.
    q = AQuinzaine;
  }
  // A course held on both fortnights needs no correction.
  if (q == Q::SemaineAB || q == Q::SemaineQ) return;
  for (uint32_t r : b.FRelationCoursRessource->NumerosArticlesDuCoursDuGenre(ACours, AGenre))
    CorrigerDomaineRelation(r, ACours, q, ADomaineMonoquinzaine);
}

void TApplicateurSubstitutionRessource::CorrigerDomaineRelation(uint32_t ARelation, uint32_t ACours,
                                                                TypeGenrePeriode AQ,
                                                                const TypeDomaine& ADomaineMonoquinzaine) {
  TBaseXiZYV& b = Base();
  TypeRelationCoursRessource r{};
  if (!b.FRelationCoursRessource->TryGet(ARelation, r)) return;
  const TypeCours c = b.FCours->Get(ACours);
  // The weeks of the course that belong to the fortnight it does not use.
  const TypeDomaine autre = Freq(AQ == Q::SemaineA ? Q::SemaineB : Q::SemaineA) * c.DomainePotentiel;
  // A relation with no week in the course's own fortnight serves no purpose: it is given an empty
  // domain, with the option that also removes it from the father when unused.
  if (Dans(r.DomaineRelation, autre)) {
    Service<IServiceCours>(b)->SetDomaineRelationCoursRessource(
        ARelation, TypeDomaine::DomaineVide(),
        TypeOptionsModifRessource{OM::cSupprimerDePereSiInutilisee, OM::cSansGererComposantes}, {});
    return;
  }
  // Adds the unused fortnight's weeks found in ADomaineMonoquinzaine, then widens to whole
  // periods. For an A course over weeks 1 to 4 with A on the odd weeks, a relation on {1, 3} gains
  // {2, 4} and covers the full period.
  r.DomaineRelation = Periodes(r.DomaineRelation + autre * ADomaineMonoquinzaine, c.NumeroCalendrier);
  Service<IServiceCours_DirectBasNiveau>(b)->DoModifierRelationCoursRessource(ARelation, r);
}

}  // namespace nv
