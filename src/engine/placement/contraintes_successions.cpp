// The forbidden and imposed successions of two subjects and their weekly order, children of a subject
// couple.
#include "engine/placement/contraintes_successions.h"

#include <algorithm>
#include <span>

#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_matieres.h"
#include "engine/placement/valeurs_places.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv {

namespace {

using D = TypeDiagnostic;
using Z = TypePlageJour;
using I = TypeIncompatibiliteMatiereClasse;

// Passed both as AFinMatin and as ADebutSoir: the violation ranges set here span a whole day or a
// whole week, with no split into half-days.
constexpr uint32_t SansMatin = 0xFFFFFFFFu;
constexpr auto PourRessource = TypeGenreDiagnostic::DiagnoPourRessource;

// The class check comes before the static_cast, so a constraint without a mother, or with a mother
// of another class, gets nil instead of a wrongly typed pointer. Callers must test for nil before
// they use the couple.
TContrainteCoupleMatieres* CoupleDe(const TContrainte& AContrainte) {
  TContrainte* mere = AContrainte.ContrainteMere();
  return mere && mere->ClassType().HeriteDe(TContrainteCoupleMatieres::ClasseStatique())
             ? static_cast<TContrainteCoupleMatieres*>(mere)
             : nullptr;
}

// The current course of the base (the cousin being applied), nil when none.
const TypeCours* CousinCourant(const TBaseXiZYV& ABase) {
  return ABase.FCours ? ABase.FCours->Contenu(ABase.FCours->NumArticleCourant()) : nullptr;
}

}  // namespace

// --- TContrainteTransitoireGlobale ---------------------------------------------------------------------

TContrainteCoupleMatieres* TContrainteTransitoireGlobale::Couple() const { return CoupleDe(*this); }

void TContrainteTransitoireGlobale::PlagerViolationTransitoire(TypeIncompatibiliteMatiereClasse AGenre) {
  const TContexteContraintes* contexte = Contexte();
  const uint32_t placesParSemaine = contexte ? contexte->InfoBase.PlacesParSemaine : 0;
  FViolable->PlagerViolationSurPlage(0, placesParSemaine ? placesParSemaine - 1 : 0, TypePlageViolation::pvTransitoire,
                                     SansMatin, SansMatin);
  const TContrainteCoupleMatieres* couple = Couple();
  FViolable->PreViolation.FIdentite.FNumeroContrainteMatiere = couple ? couple->NumeroContrainte(AGenre) : 0;
}

// --- TContrainteSuccessionMatieres ---------------------------------------------------------------------

TContrainteSuccessionMatieres::TContrainteSuccessionMatieres(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                                             TypeDiagnostic ADiagnosticPourViolation,
                                                             TContrainte* AContrainteMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

TContrainteCoupleMatieres* TContrainteSuccessionMatieres::Couple() const { return CoupleDe(*this); }

// The constraint number is written after the inherited call, so it stands whatever that call puts
// in the pre-violation.
void TContrainteSuccessionMatieres::PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                                                    TypePlageViolation APlage, uint32_t AFinMatin,
                                                    uint32_t ADebutSoir) {
  TContrainteIndirecteCours::PlagerViolation(ADebutComplicite, AFinComplicite, APlage, AFinMatin, ADebutSoir);
  const TContrainteCoupleMatieres* couple = Couple();
  FViolable->PreViolation.FIdentite.FNumeroContrainteMatiere =
      couple ? couple->NumeroContrainte(I::SuccessionInterdite) : 0;
}

// Runs once per cousin and looks only at the sequence of places touching it, within its day. A
// cousin holding the first subject keeps the second one off the places just after it; a cousin
// holding the second keeps the first one off the places just before it. A cousin holding both does
// both.
void TContrainteSuccessionMatieres::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  const TContrainteCoupleMatieres* couple = Couple();
  const TContexteContraintesCours* contexte = ContexteCours();
  TBaseXiZYV* base = BaseXiZYV();
  if (!couple || !contexte || !base) return;
  const TypeInfoGrilleCalcul& grille = contexte->InfoBase;
  const uint32_t placesParJour = grille.PlacesParJour;
  const uint32_t numeroCousin = base->FCours->NumArticleCourant();
  const TypeCours* cousin = base->FCours->Contenu(numeroCousin);
  if (!cousin || placesParJour == 0) return;
  const uint32_t P = contexte->PlaceVraieCousin(*cousin);
  // The bound on P also discards a cousin that is not on the grid. A day left out of the
  // evaluation needs no work, since the places forbidden below all belong to the cousin's own day.
  if (P >= grille.PlacesParSemaine || !contexte->JourEstAEvaluer(P / placesParJour)) return;
  const bool m1 = couple->CousinAMatiere1(), m2 = couple->CousinAMatiere2();
  if (!m1 && !m2) return;
  // Weeks in which the evaluated course holds neither subject drop out here, before any place is
  // looked at.
  const TypeDomaine dom = ADomaine * couple->DomainePresenceMatiereDansCoursAEvaluer();
  if (dom.EstVide()) return;

  // a is the first place of the cousin's day and s its rank in that day. With days of 8 places, P
  // = 19 gives s = 3 and a = 16.
  const uint32_t a = P - P % placesParJour, s = P - a, longueur = cousin->Duree;
  const uint32_t N = std::max(grille.PlacesParSequence, 1u);
  // When the cousin is a child, its father is named as the hindering course; otherwise the cousin
  // itself is.
  const uint32_t pere = cousin->NumeroCoursPere != 0 ? cousin->NumeroCoursPere : numeroCousin;
  const uint32_t genants[] = {pere};
  const uint32_t mat1 = couple->Matiere1(), mat2 = couple->Matiere2();
  const uint32_t evalue = contexte->CoursAEvaluer.Numero, duree = contexte->CoursAEvaluer.Duree;
  const TTableauDomaine* bloques = contexte->Genants();
  TypePreViolation& pv = FViolable->PreViolation;
  // Must come before the places are forbidden: it sets the range and constraint number in the same
  // pre-violation that the master and slave courses below complete.
  PlagerViolation(a, a + placesParJour - 1, TypePlageViolation::pvJournee, SansMatin, SansMatin);

  if (couple->PourCoursPereHeterogene()) {
    // Each relative place j of the father holding the other subject, at each slot of the sequence: the
    // start putting j on that slot (none when j would not be in the day, or the cousin blocks it).
    const auto interdire = [&](int AW, uint32_t AJ, uint64_t ACreneau, uint32_t AMaitre, uint32_t AEsclave) {
      // A slot earlier than AJ would need a start before the day, and the unsigned subtraction
      // below would wrap. Slots past the end of the day are dropped too, so a succession never
      // crosses midnight.
      if (ACreneau < AJ || ACreneau >= placesParJour) return;
      const auto depart = static_cast<uint32_t>(ACreneau - AJ);
      // The blocked table is asked with a start relative to the day, whereas InterdirePlace takes
      // a place of the week, hence a + depart.
      if (bloques && bloques->Present(depart, AW)) return;
      pv.FCoursMaitre = AMaitre;
      pv.FCoursEsclave = AEsclave;
      AValeursPlaces.InterdirePlace(AW, a + depart, D::DiagSuccessionMatiere, PourRessource, true, genants, mat1, mat2);
    };
    PourChaqueSemaine(dom, [&](int w) {
      const std::span<const TypePresenceMatieresPlace> presence = couple->PresenceMatiereDansCoursAEvaluer(w);
      const uint32_t places = std::min<uint32_t>(duree, static_cast<uint32_t>(presence.size()));
      for (uint32_t j = 0; j < places; ++j) {
        const TypePresenceMatieresPlace& q = presence[j];
        for (uint32_t i = 0; i < N; ++i) {
          // With s = 4, a cousin of 2 places and N = 2, the slots after it are 6 and 7; a second
          // subject at place j = 1 of the father then forbids starts 5 and 6. The cousin is master
          // here because it holds the first subject.
          if (m1 && q.PresenceMatiere2) interdire(w, j, uint64_t{s} + longueur + i, numeroCousin, q.NumeroCours);
          // The mirror case: the slots before the cousin are s - 1, s - 2 and so on. The test i <
          // s stops at the start of the day and keeps the subtraction from wrapping. The child at
          // place j holds the first subject, so it becomes the master.
          if (m2 && q.PresenceMatiere1 && i < s) interdire(w, j, s - i - 1, q.NumeroCours, numeroCousin);
        }
      }
    });
    return;
  }

  // Outside a heterogeneous father, one presence per week speaks for the whole course. Weeks are
  // sorted by direction, so that each direction needs a single range call.
  TypeDomaine dom1, dom2;
  PourChaqueSemaine(dom, [&](int w) {
    const TypePresenceMatieresPlace* q = couple->PresenceSemaine(w);
    if (!q) return;
    if (m1 && q->PresenceMatiere2) dom1.Inclure(w);
    if (m2 && q->PresenceMatiere1) dom2.Inclure(w);
  });
  // A cousin that ends on the last place of the day has nothing after it. With days of 8 places, s
  // = 3, a length of 2 and N = 4, the range is 5 to 7: the end, 8, is cut back to the day.
  if (!dom1.EstVide() && uint64_t{s} + longueur <= placesParJour - 1) {
    pv.FCoursMaitre = numeroCousin;
    pv.FCoursEsclave = evalue;
    AValeursPlaces.Interdire(dom1, a + s + longueur, a + std::min(s + longueur + N - 1, placesParJour - 1), duree,
                             nullptr, bloques, D::DiagSuccessionMatiere, PourRessource, true, genants, mat1, mat2);
  }
  // A cousin at the first place of the day has nothing before it. With N = 4, s = 6 gives places 2
  // to 5, while s = 3 gives 0 to 2, the lower bound being held at the start of the day.
  if (!dom2.EstVide() && s > 0) {
    pv.FCoursMaitre = evalue;
    pv.FCoursEsclave = numeroCousin;
    AValeursPlaces.Interdire(dom2, a + (s > N ? s - N : 0), a + s - 1, duree, nullptr, bloques,
                             D::DiagSuccessionMatiere, PourRessource, true, genants, mat1, mat2);
  }
}

// --- TContrainteSuccessionImposee ----------------------------------------------------------------------

TContrainteSuccessionImposee::TContrainteSuccessionImposee(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                                           TypeDiagnostic ADiagnosticPourViolation,
                                                           TContrainte* AContrainteMere)
    : TContrainteTransitoireGlobale(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

// Reads the settings of the rule and the grid, then empties what the cousins will fill. Whole days
// are the default: only a record found for the couple and marked gsiDemiJournee switches to
// half-days.
void TContrainteSuccessionImposee::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteTransitoireGlobale::Initialiser(AValeursPlaces, ADomaine);
  TBaseXiZYV* base = BaseXiZYV();
  const TContrainteCoupleMatieres* couple = Couple();
  FParJoursEntiers = true;
  if (base && couple && base->FContrainteMatiereClasse) {
    const uint32_t numero = couple->NumeroContrainte(I::SuccessionImposee);
    if (const TypeContrainteMatiereClasse* record = numero ? base->FContrainteMatiereClasse->Contenu(numero) : nullptr)
      FParJoursEntiers = record->GenreSuccessionImposee != TypeGenreSuccessionImposee::gsiDemiJournee;
  }
  const TypeInfoGrilleCalcul& grille = AValeursPlaces.InfoBase();
  // FJours bounds the day index of all the working tables, so it may not exceed NombreJours even
  // if the grid has more days.
  FJours = std::min(grille.JoursParSemaine, NombreJours);
  FPlacesParJour = grille.PlacesParJour;
  TypeDemiPension demiPension;
  FJoursLibres = {};
  if (base && base->FParametresGrille) {
    demiPension = base->FParametresGrille->DemiPension();
    FJoursLibres = base->FParametresGrille->JoursLibres();
  }
  // Bounds that cannot hold are brought within the day, the end never before the start.
  FDebutDemiPension = std::min(demiPension.FDebutDemiPension, FPlacesParJour);
  // With days of 8 places, a window read as 5 to 3 becomes 5 to 5, and one read as 5 to 12 becomes
  // 5 to 8. Equal bounds count as no meal window in Interdire.
  FFinDemiPension = std::min(std::max(demiPension.FFinDemiPension, FDebutDemiPension), FPlacesParJour);
  // Appliquer only ever adds weeks, so zones left from the previous evaluation would pass for
  // filled ones.
  for (auto& jour : FDomaineRempli)
    for (auto& plage : jour) plage = {};
  FDomaineAvecCousins = TypeDomaine();
}

// Forbids nothing: it notes in which weeks the cousin fills which zone, and Finaliser judges once
// all cousins are known. A cousin of either subject counts alike, as an imposed succession works
// in both directions.
void TContrainteSuccessionImposee::Appliquer(TValeursPlaces& /*AValeursPlaces*/, const TypeDomaine& ADomaine) {
  const TContrainteCoupleMatieres* couple = Couple();
  const TContexteContraintesCours* contexte = ContexteCours();
  TBaseXiZYV* base = BaseXiZYV();
  if (!couple || !contexte || !base || FPlacesParJour == 0) return;
  if (!couple->CousinAMatiere1() && !couple->CousinAMatiere2()) return;
  const TypeCours* cousin = CousinCourant(*base);
  // A duration of 0 would make e, the last place held, wrap below s.
  if (!cousin || cousin->Duree == 0) return;
  const uint32_t P = contexte->PlaceVraieCousin(*cousin);
  const uint32_t J = P / FPlacesParJour;
  if (P >= contexte->InfoBase.PlacesParSemaine || J >= FJours) return;
  const TypeDomaine dom = ADomaine * couple->DomainePresenceMatiereDansCoursAEvaluer() * cousin->DomaineCours;
  if (dom.EstVide()) return;
  const uint32_t s = P % FPlacesParJour, e = s + cousin->Duree - 1;
  const bool ab = cousin->Periode == TypeGenrePeriode::SemaineAB;
  const auto remplir = [&](Z AZone) {
    auto& rempli = FDomaineRempli[J][static_cast<size_t>(AZone)];
    // Slot 0 takes the weeks of any cousin, slot 1 only those of cousins of period SemaineAB.
    // Marquer reads slot 1 for zones reached across the edge of the week, so the other cousins
    // mark nothing beyond that edge.
    rempli[0] = rempli[0] + dom;
    if (ab) rempli[1] = rempli[1] + dom;
  };
  if (FParJoursEntiers) {
    remplir(Z::cJournee);
  } else {
    // With a meal window from 4 to 6, a course on places 3 and 4 fills the morning only, one on 6
    // and 7 the afternoon only, and one on 3 to 6 both. A course lying wholly in the window, on 4
    // and 5, belongs to neither side and so fills both.
    const bool matin = s < FDebutDemiPension, soir = e >= FFinDemiPension;
    if (matin || !soir) remplir(Z::cMatin);
    if (soir || !matin) remplir(Z::cSoir);
  }
  // Only these weeks can refuse anything: with no cousin in a week there is nothing to follow or
  // precede.
  FDomaineAvecCousins = FDomaineAvecCousins + dom;
}

// A whole day is free only if both its half-days are; one free half-day is not enough for the walk
// to step over it.
bool TContrainteSuccessionImposee::PlageLibre(uint32_t AJour, TypePlageJour APlage) const {
  constexpr auto matin = static_cast<size_t>(TypeDemiJournee::Matin);
  constexpr auto soir = static_cast<size_t>(TypeDemiJournee::ApresMidi);
  switch (APlage) {
    case Z::cMatin: return FJoursLibres[matin][AJour];
    case Z::cSoir: return FJoursLibres[soir][AJour];
    default: return FJoursLibres[matin][AJour] && FJoursLibres[soir][AJour];
  }
}

// One step forward or back in the chosen grain, days or half-days, going round the week. FJours
// must be at least 1, which ChainerPlage checks before calling.
TypePlageConnexe TContrainteSuccessionImposee::Voisine(const TypePlageConnexe& APlage, bool AEnAvant) const {
  TypePlageConnexe voisine = APlage;
  // A half-day step changes day when it goes forward from the afternoon or backward from the
  // morning; between those, only the half of the day flips.
  const bool changeDeJour = APlage.PlageConnexe == Z::cJournee || (AEnAvant == (APlage.PlageConnexe == Z::cSoir));
  if (APlage.PlageConnexe != Z::cJournee)
    voisine.PlageConnexe = APlage.PlageConnexe == Z::cMatin ? Z::cSoir : Z::cMatin;
  if (!changeDeJour) return voisine;
  const uint32_t dernier = FJours - 1;
  if (AEnAvant) {
    // The flag is or-ed, so once a walk has crossed the edge of the week all its later zones keep
    // it. In a week of 5 days, forward from the afternoon of day 4 gives the morning of day 0 with
    // the flag set.
    voisine.SautSemaineConnexe |= APlage.JourConnexe >= dernier;
    voisine.JourConnexe = APlage.JourConnexe >= dernier ? 0 : APlage.JourConnexe + 1;
  } else {
    voisine.SautSemaineConnexe |= APlage.JourConnexe == 0;
    voisine.JourConnexe = APlage.JourConnexe == 0 ? dernier : APlage.JourConnexe - 1;
  }
  return voisine;
}

// Lists the zones next to the starting one in one direction, looking through free zones. If day 2
// is free and day 3 is not, the forward chain from day 1 is 2 then 3: the free day is kept in the
// chain, and the first zone that is not free closes it.
void TContrainteSuccessionImposee::ChainerPlage(uint32_t AJour, TypePlageJour APlage, bool AEnAvant,
                                                TypePlagesConnexes& AChaine) const {
  AChaine.clear();
  if (FJours == 0 || AJour >= FJours) return;
  TypePlageConnexe courante{AJour, APlage, false};
  // At most every zone of the week once: the walk ends on a zone that is not free, or back on its start.
  const size_t limite = size_t{FJours} * (APlage == Z::cJournee ? 1 : 2);
  while (AChaine.size() < limite) {
    courante = Voisine(courante, AEnAvant);
    // The zone is added before it is tested, so that the closing zone is part of the chain.
    AChaine.push_back(courante);
    if (!PlageLibre(courante.JourConnexe, courante.PlageConnexe)) break;
    if (courante.JourConnexe == AJour && courante.PlageConnexe == APlage) break;
  }
}

// Turns the filled zones into three sets of marks: reached going forward, reached going backward,
// and filled. CalculerRefus needs the two directions apart to recognise a gap between two cousins.
void TContrainteSuccessionImposee::Marquer() {
  for (TypeParPlage& marques : FMarques)
    for (auto& jour : marques) jour.fill(TypeDomaine());
  static constexpr Z demiJournees[] = {Z::cMatin, Z::cSoir};
  static constexpr Z journee[] = {Z::cJournee};
  const std::span<const Z> zones = FParJoursEntiers ? std::span<const Z>(journee) : std::span<const Z>(demiJournees);
  for (uint32_t d = 0; d < FJours; ++d)
    for (const Z z : zones) {
      const auto& rempli = FDomaineRempli[d][static_cast<size_t>(z)];
      // Slot 1 is always contained in slot 0, so an empty slot 0 means the zone marks nothing at
      // all.
      if (rempli[0].EstVide()) continue;
      for (const bool enAvant : {true, false}) {
        TypeParPlage& marques = FMarques[enAvant ? MarqueAvant : MarqueArriere];
        ChainerPlage(d, z, enAvant, FChaine);
        for (const TypePlageConnexe& element : FChaine) {
          TypeDomaine& marque = marques[element.JourConnexe][static_cast<size_t>(element.PlageConnexe)];
          marque = marque + rempli[element.SautSemaineConnexe ? 1 : 0];
        }
      }
      TypeDomaine& marque = FMarques[MarqueRempli][d][static_cast<size_t>(z)];
      marque = marque + rempli[0];
    }
}

void TContrainteSuccessionImposee::CalculerRefus() {
  // A zone reached from a filled zone on each side and not filled itself: in a week that has one, such
  // a gap is the only place allowed; in the others any zone marked is.
  const auto entre = [&](uint32_t d, size_t z) {
    return FMarques[MarqueAvant][d][z] * FMarques[MarqueArriere][d][z] - FMarques[MarqueRempli][d][z];
  };
  TypeDomaine sandwich;
  for (uint32_t d = 0; d < FJours; ++d)
    for (size_t z = 0; z < NombrePlagesJour; ++z) sandwich = sandwich + entre(d, z);
  // In whole days, cousins on days 0 and 2 with no free day reach day 1 from both sides: those
  // weeks are sandwich weeks, and day 1 alone stays allowed.
  sandwich = sandwich * FDomaineAvecCousins;
  const TypeDomaine autres = FDomaineAvecCousins - sandwich;
  for (uint32_t d = 0; d < FJours; ++d)
    for (size_t z = 0; z < NombrePlagesJour; ++z) {
      const TypeDomaine marquee =
          FMarques[MarqueAvant][d][z] + FMarques[MarqueArriere][d][z] + FMarques[MarqueRempli][d][z];
      // In weeks without a gap, a lone cousin on day 2 of 5 leaves days 1, 2 and 3 open and
      // refuses 0 and 4. Zones of the grain not in use carry no marks and come out refused, but
      // Interdire does not read them.
      FRefus[d][z] = (sandwich - entre(d, z)) + (autres - marquee);
    }
}

// Marks, refusals, then the places, in that order, since each step reads the result of the one
// before. The inherited Finaliser runs in every case, even when no cousin was found.
void TContrainteSuccessionImposee::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  const TContexteContraintesCours* contexte = ContexteCours();
  const TContrainteCoupleMatieres* couple = Couple();
  const uint32_t duree = contexte ? contexte->CoursAEvaluer.Duree : 0;
  if (couple && duree != 0 && FPlacesParJour != 0 && !FDomaineAvecCousins.EstVide()) {
    PlagerViolationTransitoire(I::SuccessionImposee);
    Marquer();
    CalculerRefus();
    if (!couple->PourCoursPereHeterogene()) {
      // All places of a simple course count, so its first and last ones are 0 and duree - 1.
      Interdire(AValeursPlaces, FDomaineAvecCousins, 0, duree - 1);
    } else {
      // A father's first and last places holding one of the couple's subjects, week by week.
      FClasses.clear();
      PourChaqueSemaine(FDomaineAvecCousins, [&](int w) {
        const std::span<const TypePresenceMatieresPlace> presence = couple->PresenceMatiereDansCoursAEvaluer(w);
        const uint32_t places = std::min<uint32_t>(duree, static_cast<uint32_t>(presence.size()));
        uint32_t f = places, l = 0;
        for (uint32_t p = 0; p < places; ++p)
          if (presence[p].PresenceMatiere1 || presence[p].PresenceMatiere2) {
            f = std::min(f, p);
            l = p;
          }
        if (f == places) return;
        // The first and last places are packed into one key, first in the high half. Weeks with
        // the same pair, say 1 and 3, share one class and so one pass of Interdire.
        const uint64_t cle = uint64_t{f} << 32 | l;
        for (TypeClassePlaces& c : FClasses)
          if (c.Cle == cle) {
            c.Semaines.Inclure(w);
            return;
          }
        FClasses.push_back({cle, TypeDomaine()});
        FClasses.back().Semaines.Inclure(w);
      });
      for (const TypeClassePlaces& c : FClasses)
        Interdire(AValeursPlaces, c.Semaines, static_cast<uint32_t>(c.Cle >> 32), static_cast<uint32_t>(c.Cle));
    }
  }
  TContrainteTransitoireGlobale::Finaliser(AValeursPlaces, ADomaine);
}

// Turns the refused zones into ranges for a course whose places APremiere to ADerniere hold the
// couple's subjects. The caller must have checked the context and couple, which are dereferenced
// here untested, and have filled FRefus.
void TContrainteSuccessionImposee::Interdire(TValeursPlaces& AValeursPlaces, const TypeDomaine& ASemaines,
                                             uint32_t APremiere, uint32_t ADerniere) {
  const TContexteContraintesCours& contexte = *ContexteCours();
  const TContrainteCoupleMatieres& couple = *Couple();
  const uint32_t duree = contexte.CoursAEvaluer.Duree, f = APremiere, l = ADerniere;
  const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
  const uint32_t mat1 = couple.Matiere1(), mat2 = couple.Matiere2();
  const uint32_t ppj = FPlacesParJour, deb = FDebutDemiPension, fin = FFinDemiPension;
  TypePreViolation& pv = FViolable->PreViolation;
  // The refusal comes from the layout of the whole week, so no single pair of courses is named.
  pv.FCoursMaitre = 0;
  pv.FCoursEsclave = 0;
  const auto interdire = [&](const TypeDomaine& ARefus, uint64_t ADebut, uint64_t AFin, D ACause) {
    if (ARefus.EstVide() || ADebut > AFin) return;
    AValeursPlaces.Interdire(ARefus, static_cast<uint32_t>(ADebut), static_cast<uint32_t>(AFin), duree, masque, nullptr,
                             ACause, PourRessource, true, {}, mat1, mat2);
  };
  for (uint32_t h = 0; h < FJours; ++h) {
    if (!contexte.JourEstAEvaluer(h)) continue;
    const uint64_t a = uint64_t{h} * ppj, finJour = a + ppj - 1;
    const auto refus = [&](Z AZone) { return FRefus[h][static_cast<size_t>(AZone)] * ASemaines; };
    if (FParJoursEntiers) {
      interdire(refus(Z::cJournee), a, finJour, D::DiagEnchainementImposeJournee);
      continue;
    }
    constexpr D cause = D::DiagEnchainementImposeDemiJournee;
    const TypeDomaine matin = refus(Z::cMatin), soir = refus(Z::cSoir);
    // Weeks refusing both halves take the whole day, including the meal window. The three sets of
    // weeks are disjoint, so none is handled twice for the same day.
    interdire(matin * soir, a, finJour, cause);
    const TypeDomaine matinSeul = matin - soir, soirSeul = soir - matin;
    if (deb != fin) {
      // The course refused in the morning when its first place of the couple falls there, in the
      // afternoon when its last one does.
      if (f < deb) interdire(matinSeul, a, a + deb - f - 1, cause);
      // With fin = 10, a course of 4 places and l = 2, the range opens at 11: a start at 8 reaches
      // 11, and its place l falls on 10, the first of the afternoon. The test drops ranges that
      // would open after the day's end.
      if (uint64_t{fin} + duree - l - 1 <= ppj - 1) interdire(soirSeul, a + fin + duree - l - 1, finJour, cause);
    } else {
      // No meal window: a half-day is refused to a course of the couple lying wholly within it.
      if (l < fin) interdire(matinSeul, a, a + fin - l - 1, cause);
      if (uint64_t{deb} + duree - f - 1 <= ppj - 1) interdire(soirSeul, a + deb + duree - f - 1, finJour, cause);
    }
  }
}

// --- TContrainteOrdreHebdo -----------------------------------------------------------------------------

TContrainteOrdreHebdo::TContrainteOrdreHebdo(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                             TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere)
    : TContrainteTransitoireGlobale(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

// AucunePlace must compare above any real place: Appliquer keeps the smaller place, and Finaliser
// relies on a missing blocker being later than any cousin.
void TContrainteOrdreHebdo::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteTransitoireGlobale::Initialiser(AValeursPlaces, ADomaine);
  FPlaceAvecBloqueur.fill(AucunePlace);
  FPremierBloqueur.fill(0);
  FDureeBloqueur.fill(0);
  FNbBloqueurs.fill(0);
  FPlaceAvecBloquable.fill(AucunePlace);
  FPremierBloquable.fill(0);
  FDureeBloquable.fill(0);
}

// Keeps, for each week, the earliest cousin of the first subject and the earliest of the second,
// whatever order the cousins come in. Nothing is forbidden until Finaliser.
void TContrainteOrdreHebdo::Appliquer(TValeursPlaces& /*AValeursPlaces*/, const TypeDomaine& ADomaine) {
  const TContrainteCoupleMatieres* couple = Couple();
  const TContexteContraintesCours* contexte = ContexteCours();
  TBaseXiZYV* base = BaseXiZYV();
  if (!couple || !contexte || !base) return;
  const bool m1 = couple->CousinAMatiere1();
  if (!m1 && !couple->CousinAMatiere2()) return;
  const uint32_t numero = base->FCours->NumArticleCourant();
  const TypeCours* cousin = base->FCours->Contenu(numero);
  if (!cousin) return;
  // A cousin off the grid has no rank in the week.
  const uint32_t P = contexte->PlaceVraieCousin(*cousin);
  if (P >= contexte->InfoBase.PlacesParSemaine) return;
  const TypeDomaine dom = ADomaine * couple->DomainePresenceMatiereDansCoursAEvaluer();
  PourChaqueSemaine(dom, [&](int w) {
    const size_t i = w - 1;
    // A cousin holding both subjects counts as a first-subject one only. All blockers are counted,
    // not just the earliest, because the count changes the bound in Finaliser.
    if (m1) {
      ++FNbBloqueurs[i];
      if (P < FPlaceAvecBloqueur[i]) {
        FPlaceAvecBloqueur[i] = P;
        FPremierBloqueur[i] = numero;
        FDureeBloqueur[i] = cousin->Duree;
      }
    } else if (P < FPlaceAvecBloquable[i]) {
      FPlaceAvecBloquable[i] = P;
      FPremierBloquable[i] = numero;
      FDureeBloquable[i] = cousin->Duree;
    }
  });
}

// Gathers weeks with an equal bound so that each bound gives one range call: bounds 8, 12 and 8
// for weeks 1, 2 and 3 make two classes, 8 for weeks 1 and 3, and 12 for week 2.
void TContrainteOrdreHebdo::Classer(std::vector<TypeClasseBorne>& AClasses, int64_t ABorne, int ASemaine) {
  for (TypeClasseBorne& c : AClasses)
    if (c.Borne == ABorne) {
      c.Semaines.Inclure(ASemaine);
      return;
    }
  AClasses.push_back({ABorne, TypeDomaine()});
  AClasses.back().Semaines.Inclure(ASemaine);
}

void TContrainteOrdreHebdo::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  const TContexteContraintesCours* contexte = ContexteCours();
  const TContrainteCoupleMatieres* couple = Couple();
  if (contexte && couple && contexte->InfoBase.PlacesParSemaine != 0) {
    const uint32_t d = contexte->CoursAEvaluer.Duree;
    // Only a heterogeneous father can hold different subjects from place to place; for other
    // courses the first place is enough.
    const uint32_t n = couple->PourCoursPereHeterogene() ? d : 1;
    const int64_t derniere = int64_t{contexte->InfoBase.PlacesParSemaine} - 1;
    FAvantBloqueur.clear();
    FApresBloquable.clear();
    FBonus.clear();
    PourChaqueSemaine(ADomaine, [&](int w) {
      const size_t i = w - 1;
      const std::span<const TypePresenceMatieresPlace> presence = couple->PresenceMatiereDansCoursAEvaluer(w);
      const uint32_t places = std::min<uint32_t>(n, static_cast<uint32_t>(presence.size()));
      // A course of the second subject before the first cousin of the first.
      if (FPlaceAvecBloqueur[i] != AucunePlace)
        for (uint32_t p = 0; p < places; ++p) {
          if (!presence[p].PresenceMatiere2) continue;
          // With the first blocker at place 10 and a course of 2 places holding the subject at p =
          // 0, a lone blocker forbids starts 0 to 8, those that end before it. If there are
          // several and the first lasts 3 places, the bound becomes 12, up to its last place.
          const int64_t a = FNbBloqueurs[i] == 1 ? int64_t{d} : 1 - int64_t{FDureeBloqueur[i]};
          const int64_t c = int64_t{FPlaceAvecBloqueur[i]} - a - p;
          if (c < 0) continue;
          Classer(FAvantBloqueur, std::min(c, derniere), w);
          // The bound falls as p grows, so the first place that gives one already has the widest
          // range.
          break;
        }
      // A course of the first subject after the first cousin of the second.
      const uint32_t c = FPlaceAvecBloquable[i];
      if (c == AucunePlace) return;
      for (uint32_t p = 0; p < places; ++p) {
        if (!presence[p].PresenceMatiere1) continue;
        // True also when the week has no first-subject cousin. The second subject then comes
        // first, and a first-subject course may not start after it: with c = 10, a duration of 2
        // and p = 0, starts from 12 on are forbidden.
        if (c < FPlaceAvecBloqueur[i]) {
          if (c >= p) Classer(FApresBloquable, int64_t{c} + FDureeBloquable[i] - p, w);
        } else if (c >= d) {
          // Here a first-subject cousin already opens the week, so nothing is forbidden; starts
          // putting this place before the second subject are merely favoured. With c = 12 and p =
          // 0, these are starts 0 to 11. As p < d <= c, the bound cannot be negative.
          Classer(FBonus, int64_t{c} - p - 1, w);
        }
        break;
      }
    });
    const uint32_t mat1 = couple->Matiere1(), mat2 = couple->Matiere2();
    TypePreViolation& pv = FViolable->PreViolation;
    for (const TypeClasseBorne& classe : FAvantBloqueur) {
      // Set again for each class before its places are forbidden, along with the accomplices'
      // side: first-subject cousins here, second-subject ones in the next loop.
      PlagerViolationTransitoire(I::OrdreHebdo);
      pv.FCoursMaitre = 0;
      pv.FCoursEsclave = 0;
      pv.FComplicesSontMat1 = true;
      AValeursPlaces.Interdire(classe.Semaines, 0, static_cast<uint32_t>(classe.Borne), 0, nullptr, nullptr,
                               D::DiagOrdreHebdo, PourRessource, true, {}, mat1, mat2);
    }
    for (const TypeClasseBorne& classe : FApresBloquable) {
      // The cousin ends with the week, so no start remains after it and the range would be
      // reversed.
      if (classe.Borne > derniere) continue;
      PlagerViolationTransitoire(I::OrdreHebdo);
      pv.FCoursMaitre = 0;
      pv.FCoursEsclave = 0;
      pv.FComplicesSontMat1 = false;
      AValeursPlaces.Interdire(classe.Semaines, static_cast<uint32_t>(classe.Borne), static_cast<uint32_t>(derniere), 0,
                               nullptr, nullptr, D::DiagOrdreHebdo, PourRessource, true, {}, mat1, mat2);
    }
    for (const TypeClasseBorne& classe : FBonus)
      AValeursPlaces.Incrementer(classe.Semaines, 0, static_cast<uint32_t>(std::min(classe.Borne, derniere)), 0,
                                 nullptr, 20, nullptr, D::DiagAucun, PourRessource);
  }
  TContrainteTransitoireGlobale::Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace nv
