// The direct course service: the compaction locks and the merge of the courses that share an identifier;
// see service_cours_direct.h.
#include <algorithm>
#include <set>
#include <vector>

#include "core/garde_echec.h"
#include "engine/domain/questions_cours.h"
#include "engine/placement/gestion_violations.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_alternance.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "model/timetable/verrous_compactage.h"
#include "services/courses/compactage_cours.h"
#include "services/courses/service_cours_direct.h"

namespace nv {

namespace {

using P = TypeParenteCours;

}  // namespace

// Turns a set of weeks that covers exactly the school year into the full domain, so that a union
// reaching every school week is stored as a whole year. The test is equality: any other set comes
// back as it is.
TypeDomaine TServiceCoursDirect::AnneeOuSemaines(const TypeDomaine& ASemaines) const {
  return ASemaines == FBaseXiZYV->FParametresAnnee->DomaineAnneeScolaire() ? TypeDomaine::DomainePlein() : ASemaines;
}

// Moves the lock by ASens, then compacts only if no lock holds. ModifierCoursSurDomaine passes 0
// to ask for a compaction without moving the lock. An empty ACours compacts the substitutes alone,
// a leading 0 stands for the whole timetable, and any other list names the courses to compact.
void TServiceCoursDirect::VerrouillerCompactage(int32_t ASens, const TCardinalDynArray& ACours,
                                                uint32_t AIdentifiantConnexionVuDuServeur) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TVerrousCompactage& verrous = VerrousCompactage(b);
  verrous.Ajouter(ASens);
  if (ASens != 0 && AIdentifiantConnexionVuDuServeur != 0)
    verrous.AjouterPourConnexion(AIdentifiantConnexionVuDuServeur, ASens);
  // The request is dropped here, not queued: whoever releases the last lock must pass the courses
  // to compact.
  if (verrous.Verrouille()) return;

  // The substitute courses merge first, whatever courses are asked for.
  if (IPtr<IServiceSubstitut> substitut = ServiceDeListe<IServiceSubstitut>(ListeProxies()))
    substitut->CompacterTousSubstituts();
  // A set, because two children of one father both lead to that father, which must be compacted
  // once.
  std::set<uint32_t> aCompacter;
  if (!ACours.empty() && ACours.front() != 0) {
    for (uint32_t c : ACours) {
      TypeCours cours{};
      if (!EssayerLireCours(c, cours)) continue;
      // A child is never compacted alone: its father is taken, and FusionnerCours then handles the
      // children.
      aCompacter.insert(cours.Parente == P::CoursFils ? cours.NumeroCoursPere : c);
    }
  } else if (!ACours.empty()) {
    for (uint32_t c : b.FCours->NumerosArticles()) {
      const TypeCours cours = b.FCours->Get(c);
      if (cours.StatutCours == TypeStatutCours::EnseignementNormal && cours.Parente != P::CoursFils)
        aCompacter.insert(c);
    }
  }
  if (aCompacter.empty()) return;
  // No compaction starts inside this one.
  verrous.Ajouter(1);
  {
    // The guard gives the lock back when a merge throws; the release after the block serves the
    // normal path. Without both, compaction would stay blocked.
    auto deverrouillage = EnCasDEchec([&] { VerrousCompactage(b).Ajouter(-1); });
    // A merge deletes the absorbed course, which may come later in the set. With {3, 7}, if 3
    // absorbs 7, then 7 no longer exists and is passed over.
    for (uint32_t c : aCompacter)
      if (b.FCours->Existe(c)) CompacterCours(c);
  }
  VerrousCompactage(b).Ajouter(-1);
}

// Cuts a course off from those sharing its identifier by setting that identifier to 0, since
// TrouverCoursCompatibles looks for partners through it.
void TServiceCoursDirect::DesactiverRecompactageCoursNumero(uint32_t ANumeroCours) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TypeCours cours{};
  if (!EssayerLireCours(ANumeroCours, cours)) return;
  uint32_t numero = ANumeroCours;
  // The assignment inside the call moves numero to the father too, so that numero and cours keep
  // naming the same course.
  if (cours.Parente == P::CoursFils) cours = LireCours(numero = cours.NumeroCoursPere);
  if (b.FCours->ListeCoursDIdentifiant(cours.IdentifiantCours).size() <= 1) return;
  EnTransaction(*this, [&] {
    cours.IdentifiantCours = 0;
    DoModifierCours(numero, cours);
    if (cours.Parente != P::CoursPere) return;
    // Children carry identifiers of their own, through which they are matched one by one, so each
    // is cleared as well.
    for (uint32_t fils : b.FCours->ListeFils(numero)) {
      TypeCours enfant = LireCours(fils);
      enfant.IdentifiantCours = 0;
      DoModifierCours(fils, enfant);
    }
  });
}

// Lists in ascending order the courses ACours can absorb. An empty list ends the loop of
// CompacterCours.
TCardinalDynArray TServiceCoursDirect::TrouverCoursCompatibles(uint32_t ACours) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TCardinalDynArray candidats;
  // The simple and father courses of the identifier of ARef compatible with ARef join; a child that is
  // not strikes its father out. False when ARef shares its identifier with no other course.
  auto parcourir = [&](uint32_t ARef) {
    TCardinalDynArray autres = b.FCours->ListeCoursDIdentifiant(LireCours(ARef).IdentifiantCours);
    // The order matters: an incompatible child can only strike out a father already in the list,
    // and ascending order brings in first a father numbered below its children.
    std::sort(autres.begin(), autres.end());
    std::erase(autres, ARef);
    if (autres.empty()) return false;
    for (uint32_t x : autres) {
      const TypeCours cx = LireCours(x);
      if (cx.Parente != P::CoursFils) {
        if (CoursCompatiblesPourCompactage(b, ARef, x, MasqueCompactage) &&
            std::find(candidats.begin(), candidats.end(), x) == candidats.end())
          candidats.push_back(x);
      } else if (!CoursCompatiblesPourCompactage(b, ARef, x, MasqueCompactage)) {
        std::erase(candidats, cx.NumeroCoursPere);
      }
    }
    return true;
  };
  if (!parcourir(ACours)) return {};
  // A father's candidates must also suit each of its children. With candidates 12 and 15, a child
  // incompatible with a child of 12 strikes out 12 and leaves 15; a child with no partner at all
  // empties the result.
  if (LireCours(ACours).Parente == P::CoursPere)
    for (uint32_t fils : b.FCours->ListeFils(ACours))
      if (candidats.empty() || !parcourir(fils) || candidats.empty()) return {};
  std::sort(candidats.begin(), candidats.end());
  return candidats;
}

// Absorbs one course at a time, lowest number first. The list is computed again after each merge,
// because the weeks, resources and state of ACours have changed.
void TServiceCoursDirect::CompacterCours(uint32_t ACours) {
  for (TCardinalDynArray candidats = TrouverCoursCompatibles(ACours); !candidats.empty();
       candidats = TrouverCoursCompatibles(ACours))
    FusionnerCours(ACours, candidats.front());
}

// AFusionne is deleted last, since the earlier steps still read its record, its children and its
// relations.
void TServiceCoursDirect::FusionnerCours(uint32_t ACours, uint32_t AFusionne) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeCours cours = LireCours(ACours);
  const TypeCours fusionne = LireCours(AFusionne);
  FusionnerPartenaire(ACours, AFusionne);
  if (cours.Parente == P::CoursPere)
    for (uint32_t fils : b.FCours->ListeFils(ACours)) FusionnerPartenaire(fils, AFusionne);
  if (cours.StatutCours == TypeStatutCours::EnseignementNormal)
    if (IPtr<IServiceSubstitut> substitut = ServiceDeListe<IServiceSubstitut>(ListeProxies()))
      substitut->TransfererAmenagementsCours(AFusionne, ACours, fusionne.DomaineCours);
  const TypeRefus refus = ServiceDeListe<IServiceCours>(ListeProxies())
                              ->Supprimer(AFusionne, TypeOptionsSuppressionCours{
                                                         TypeOptionSuppressionCours::cAutoriserSuppressionVerrouilles,
                                                         TypeOptionSuppressionCours::cSupprimerAussiSurDomaineCloture});
  (void)refus;
}

// Brings into ACours the resources, weeks and state of its partner: the course with the same
// identifier that is AFusionne itself or one of its children. Does nothing without a partner.
void TServiceCoursDirect::FusionnerPartenaire(uint32_t ACours, uint32_t AFusionne) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TypeCours c = LireCours(ACours);
  uint32_t partenaire = 0;
  for (uint32_t y : b.FCours->ListeCoursDIdentifiant(c.IdentifiantCours)) {
    if (y == ACours || !b.FCours->Existe(y)) continue;
    const TypeCours cy = LireCours(y);
    if (y == AFusionne || (cy.Parente == P::CoursFils && cy.NumeroCoursPere == AFusionne)) {
      partenaire = y;
      break;
    }
  }
  if (partenaire == 0) return;
  TXiRelationCoursRessource& relations = *b.FRelationCoursRessource;
  // Read before the loop, so relations created below are not compared with the partner's next
  // ones.
  const TCardinalDynArray siennes = relations.NumerosArticlesDeCoursNumero(ACours);
  for (uint32_t ry : relations.NumerosArticlesDeCoursNumero(partenaire)) {
    const TypeRelationCoursRessource relationY = relations.Get(ry);
    bool trouvee = false;
    for (uint32_t rc : siennes) {
      TypeRelationCoursRessource relationC = relations.Get(rc);
      if (relationC.GenreRessource != relationY.GenreRessource ||
          relationC.NumeroRessource != relationY.NumeroRessource)
        continue;
      // A resource held by both keeps one relation over the united weeks: weeks 1 to 10 and 11 to
      // 20 become 1 to 20. A resource only the partner has is copied further down with its own
      // weeks.
      relationC.DomaineRelation = AnneeOuSemaines(relationC.DomaineRelation + relationY.DomaineRelation);
      DoModifierRelationCoursRessource(rc, relationC);
      trouvee = true;
      break;
    }
    if (trouvee) continue;
    TypeRelationCoursRessource copie = relationY;
    copie.Ident = 0;
    copie.NumeroCours = ACours;
    DoCreerRelationCoursRessource(copie);
  }
  TypeCours y = LireCours(partenaire);
  // The lock is taken off before the state is handed over: if ACours is APoser and the partner
  // Impose, ACours becomes Pose, not Impose.
  if (y.Etat == TypeEtatCours::Impose) {
    y.Etat = TypeEtatCours::Pose;
    DoModifierCours(partenaire, y);
  }
  c = LireCours(ACours);
  c.DomainePotentiel = AnneeOuSemaines(c.DomainePotentiel + y.DomainePotentiel);
  c.DomaineCours = c.DomaineCours + y.DomaineCours;
  if (c.Etat == TypeEtatCours::APoser) c.Etat = y.Etat;
  // Must follow the line above, which may just have brought EnEchec from the partner; its reason
  // then comes along.
  if (c.Etat == TypeEtatCours::EnEchec && c.RaisonEchec == TypeRaisonEchec::Indetermine) c.RaisonEchec = y.RaisonEchec;
  if (y.EstExtrait) c.EstExtrait = true;
  // Computed after the weeks are united, because the calculation receives the merged record.
  if (b.FRequetesAlternance) c.NumeroAlternance = b.FRequetesAlternance->DeterminerNumeroAlternanceDuCours(c);
  c.AlternanceAutomatique = true;
  // The two modes go opposite ways: a customised real mode of ACours gives way to the partner's,
  // while a customised ModeRepartition of the partner is imposed on ACours.
  if (c.ModeRepartitionReel == TypeModeRepartition::Personnalise) c.ModeRepartitionReel = y.ModeRepartitionReel;
  if (y.ModeRepartition == TypeModeRepartition::Personnalise) c.ModeRepartition = TypeModeRepartition::Personnalise;
  DoModifierCours(ACours, c);
  if (c.Parente != P::CoursPere && EstPlace(c.Etat))
    if (TGestionViolations* gestion = GestionViolationsDeBase(b); gestion && gestion->GestionActive()) {
      // Makes ACours the current record of the table, which the next call works on.
      b.FCours->AccederParNumero(ACours);
      gestion->MajSurCompactageCoursCourant(AFusionne);
    }
}

// Finds the first free stretch inside the father, with its relative start, length and period.
// Without one it returns false with a length of 0.
bool TServiceCoursDirect::PlaceLibreDansPere(uint32_t ACoursFils, uint32_t& ADebut, uint32_t& ALongueur,
                                             TypeGenrePeriode& APeriode) {
  using G = TypeGenrePeriode;
  TBaseXiZYV& b = *FBaseXiZYV;
  ADebut = b.FParametresGrille->PlacesParSemaine();
  ALongueur = 0;
  APeriode = G::SemaineAB;
  TypeCours fils{}, pere{};
  if (!EssayerLireCours(ACoursFils, fils) || !EssayerLireCours(fils.NumeroCoursPere, pere)) return false;
  const G reference = pere.Periode == G::SemaineQ ? fils.Periode : pere.Periode;
  // The relative places of the father its children take in A weeks and in B weeks.
  std::vector<bool> occupeA(pere.Duree, false), occupeB(pere.Duree, false);
  // ACoursFils is among these children, so its own places count as taken.
  for (uint32_t f : b.FCours->ListeFils(fils.NumeroCoursPere)) {
    const TypeCours enfant = LireCours(f);
    const G periode = TCours::GetPeriode(b, enfant);
    for (uint32_t p = enfant.Place; p < enfant.Place + enfant.Duree && p < pere.Duree; ++p) {
      if (periode != G::SemaineB) occupeA[p] = true;
      if (periode != G::SemaineA) occupeB[p] = true;
    }
  }
  auto libre = [&](uint32_t APlace, G APour) {
    switch (APour) {
      case G::SemaineA: return !occupeA[APlace];
      case G::SemaineB: return !occupeB[APlace];
      case G::SemaineAB: return !occupeA[APlace] && !occupeB[APlace];
      default: return !occupeA[APlace] || !occupeB[APlace];
    }
  };
  for (uint32_t p = 0; p < pere.Duree; ++p) {
    if (ALongueur == 0) {
      const bool a = !occupeA[p], bLibre = !occupeB[p];
      bool debut = false;
      switch (reference) {
        case G::SemaineA:
          debut = a;
          APeriode = G::SemaineA;
          break;
        case G::SemaineB:
          debut = bLibre;
          APeriode = G::SemaineB;
          break;
        // The first free place fixes the period of the whole stretch. In a 4-place father on both
        // weeks, with one child on places 0 and 1 in A weeks, place 0 is free in B only, so the
        // result is start 0, length 4, period B.
        default:
          debut = a || bLibre;
          APeriode = a && bLibre ? G::SemaineAB : a ? G::SemaineA : G::SemaineB;
          break;
      }
      if (!debut) continue;
      ADebut = p;
      ALongueur = 1;
    } else if (libre(p, APeriode)) {
      ++ALongueur;
    } else {
      break;
    }
  }
  return ALongueur > 0;
}

}  // namespace nv
