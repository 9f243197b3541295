// The substitute, cancellation, class-part link and resource-pupil queries.
#include "model/params/requetes_substituts.h"

#include <algorithm>
#include <cmath>

namespace nv {

namespace {
using G = TypeGenreRessource;
using D = TypeDifferenceSubstitut;

// Every number of A is in B. An empty A gives true, so callers for which an empty set must not
// pass test Count() > 0 themselves.
bool Inclus(const EnsembleCardinal& A, const EnsembleCardinal& B) {
  for (uint32_t n : A)
    if (!B.Contains(n)) return false;
  return true;
}
// At least one number is common to both; false as soon as either set is empty.
bool SeRencontrent(const EnsembleCardinal& A, const EnsembleCardinal& B) {
  for (uint32_t n : A)
    if (B.Contains(n)) return true;
  return false;
}
// True only when all the listed values are in the set, unlike the member Contient, which tests a
// single one.
bool Contient(const TypeDifferencesSubstitut& ADiff, std::initializer_list<D> AValeurs) {
  for (D v : AValeurs)
    if (!ADiff.Contient(v)) return false;
  return true;
}
bool EstPlace(const TypeCours& ACours) { return EstPlace(ACours.Etat); }
}  // namespace

// --- TRequetesSubstituts ---

TRequetesSubstituts::TRequetesSubstituts(TXiCours* AXiCours, TXiRelationCoursSubstitut* AXiRelationCoursSubstitut,
                                         TXiRelationCoursRessource* AXiRelationCoursRessource,
                                         TXiAnnulationCours* AXiAnnulationCours, TRequetesRessource* ARequetesRessource,
                                         TRequetesPlaces* ARequetesPlaces, TParametresAnnee* AParametresAnnee,
                                         TRequetesSessionsConseil* ARequetesSessionsConseil,
                                         TRequetesConseils* ARequetesConseils)
    : FXiCours(AXiCours),
      FXiRelationCoursSubstitut(AXiRelationCoursSubstitut),
      FXiRelationCoursRessource(AXiRelationCoursRessource),
      FXiAnnulationCours(AXiAnnulationCours),
      FRequetesRessource(ARequetesRessource),
      FRequetesPlaces(ARequetesPlaces),
      FParametresAnnee(AParametresAnnee),
      FRequetesSessionsConseil(ARequetesSessionsConseil),
      FRequetesConseils(ARequetesConseils) {}

// Gives 0 both when the substitute has no replaced course and when the number recorded for it no
// longer exists, so callers have a single orphan case to test.
uint32_t TRequetesSubstituts::CoursInitial(uint32_t ANumeroSubstitut) const {
  const uint32_t initial = FXiRelationCoursSubstitut->NumeroCoursRemplace(ANumeroSubstitut);
  return initial != 0 && FXiCours->Existe(initial) ? initial : 0;
}

// The two courses are not read on the same weeks: the substitute's resources come from
// ADomaineRessources, the initial course's from the weeks this substitute replaces. The same
// substitute can therefore give different flags for two domains. The flags are facts only;
// DifferencesSubstitut2ComparaisonSubstitut ranks them into one verdict.
TypeDifferencesSubstitut TRequetesSubstituts::ComparerSubstitutEtCoursInitial(
    uint32_t ANumeroSubstitut, const TypeDomaine& ADomaineRessources) const {
  TypeDifferencesSubstitut diff;
  const TypeCours s = FXiCours->Get(ANumeroSubstitut);
  const uint32_t numeroInitial = CoursInitial(ANumeroSubstitut);
  // An orphan gets this flag alone, since there is nothing to compare with; the other flags are
  // set only when an initial course exists.
  if (numeroInitial == 0) return {D::dsOrphelin};
  const TypeCours i = FXiCours->Get(numeroInitial);
  TypeEnsemblesRessources ms, mi;
  FXiRelationCoursRessource->MappingRessourcesDeCoursNumero(ANumeroSubstitut, ADomaineRessources, false, false, ms);
  FXiRelationCoursRessource->MappingRessourcesDeCoursNumero(
      numeroInitial, FXiRelationCoursSubstitut->DomaineSubstitutionDeSubstitutNumero(ANumeroSubstitut), false, false,
      mi);

  if (s.Duree == i.Duree) diff.Inclure(D::dsMemeDuree);
  // Ends are inclusive: place 10 for 2 places runs from 10 to 11. Signed 64-bit arithmetic keeps
  // the -1 from wrapping when both place and duration are 0, and the sum from overflowing 32 bits.
  const int64_t sDebut = s.Place, sFin = sDebut + static_cast<int64_t>(s.Duree) - 1;
  const int64_t iDebut = FXiCours->PlaceVraie(i), iFin = iDebut + static_cast<int64_t>(i.Duree) - 1;
  // Equal places also count as included, so a test on dsPlacesIncluses covers both cases. Against
  // an initial course on 10 to 13, a substitute on 11 to 12 is included, one on 9 to 14 is
  // including, and one on 12 to 15 gets no place flag at all.
  if (sDebut == iDebut && sFin == iFin) {
    diff.Inclure(D::dsMemesPlacesExactes);
    diff.Inclure(D::dsPlacesIncluses);
  } else if (sDebut >= iDebut && sFin <= iFin) {
    diff.Inclure(D::dsPlacesIncluses);
  } else if (sDebut <= iDebut && sFin >= iFin) {
    diff.Inclure(D::dsPlacesIncluant);
  }
  // No week of the substitute lies outside those of the initial course; a substitute without weeks
  // passes too.
  if ((s.DomaineCours - i.DomaineCours).EstVide()) diff.Inclure(D::dsDomaineInclus);
  if (s.NumeroMatiere == i.NumeroMatiere) diff.Inclure(D::dsMemeMatiere);

  const bool memesProfs = ms[G::Professeur] == mi[G::Professeur];
  const bool memesSalles = ms[G::Salle] == mi[G::Salle];
  // Classes and parts must both match. Two courses without any class or part compare equal and so
  // count as having the same pupils.
  if (ms[G::Classe] == mi[G::Classe] && ms[G::PartieDivision] == mi[G::PartieDivision]) {
    for (D v : {D::dsMemesEleves, D::dsAvecElevesInclus, D::dsElevesEnCommun}) diff.Inclure(v);
    // dsMemesRessources is set here only, together with every teacher and room flag it implies,
    // which is why the block further down can be skipped when it is present.
    if (memesProfs && memesSalles)
      for (D v :
           {D::dsMemesRessources, D::dsAvecProfsInclus, D::dsMemesProfs, D::dsMemesSalles, D::dsAvecSallesIncluses})
        diff.Inclure(v);
  } else if (ms[G::Classe].Count() > 0 || ms[G::PartieDivision].Count() > 0) {
    // At least one of the substitute's two sets is not empty here, and the other may be, since an
    // empty set is included in any. With initial classes 3 and 4, a substitute with class 3 gets
    // both flags, one with 3 and 5 only dsElevesEnCommun. Numbers are compared within their genre:
    // a part is not matched with its class. A substitute without pupils, facing an initial course
    // that has some, gets no pupil flag.
    if (Inclus(ms[G::Classe], mi[G::Classe]) && Inclus(ms[G::PartieDivision], mi[G::PartieDivision])) {
      diff.Inclure(D::dsAvecElevesInclus);
      diff.Inclure(D::dsElevesEnCommun);
    } else if (SeRencontrent(mi[G::Classe], ms[G::Classe]) ||
               SeRencontrent(mi[G::PartieDivision], ms[G::PartieDivision])) {
      diff.Inclure(D::dsElevesEnCommun);
    }
  }
  if (!diff.Contient(D::dsMemesRessources)) {
    // Two empty teacher sets are equal and count as the same teachers. Below, the Count() > 0 test
    // keeps a substitute left without a teacher from passing as included when the initial course
    // had one; rooms follow the same rule.
    if (memesProfs) {
      diff.Inclure(D::dsAvecProfsInclus);
      diff.Inclure(D::dsMemesProfs);
    } else if (ms[G::Professeur].Count() > 0 && Inclus(ms[G::Professeur], mi[G::Professeur])) {
      diff.Inclure(D::dsAvecProfsInclus);
    }
    if (memesSalles) {
      diff.Inclure(D::dsMemesSalles);
      diff.Inclure(D::dsAvecSallesIncluses);
    } else if (ms[G::Salle].Count() > 0 && Inclus(ms[G::Salle], mi[G::Salle])) {
      diff.Inclure(D::dsAvecSallesIncluses);
    }
    // One teacher swapped for another, the rest unchanged: initial 4 and 7, substitute 4 and 9,
    // leaves 9 on one side and 7 on the other. Teachers 8 and 9 in place of 4 and 7 leave two on
    // each side, so no flag.
    if (ms[G::Professeur].Count() == mi[G::Professeur].Count()) {
      // The subtractions work on copies because each one needs the other course's full set.
      EnsembleCardinal profsS = ms[G::Professeur], profsI = mi[G::Professeur];
      profsS.Subtract(mi[G::Professeur]);
      profsI.Subtract(ms[G::Professeur]);
      if (profsS.Count() == 1 && profsI.Count() == 1) diff.Inclure(D::dsRemplacementSimple);
    }
  }
  return diff;
}

// The first match wins and the tests go from the closest likeness to the loosest, so their order
// is part of the result: a later test relies on the earlier ones having failed.
TypeComparaisonSubstitut TRequetesSubstituts::DifferencesSubstitut2ComparaisonSubstitut(
    const TypeDifferencesSubstitut& ADiff) {
  using C = TypeComparaisonSubstitut;
  if (ADiff.Contient(D::dsOrphelin)) return C::csSubstitutOrphelin;
  // Same resources and subject, within the initial places and weeks. The duration is not tested,
  // so a shortened substitute still qualifies; exact places settle which of the two verdicts is
  // given.
  if (Contient(ADiff, {D::dsPlacesIncluses, D::dsDomaineInclus, D::dsMemesRessources, D::dsMemeMatiere}))
    return ADiff.Contient(D::dsMemesPlacesExactes) ? C::csSubstitutMaintenuIdentique : C::csSubstitutMaintenu;
  // Reached when the places or the weeks go outside those of the initial course. From places 10 to
  // 11, a move to 20 to 21 gives csSubstitutDeplace, while 20 to 22 changes the duration and gives
  // csSubstitutMemesRessources.
  if (Contient(ADiff, {D::dsMemesRessources, D::dsMemeMatiere}))
    return ADiff.Contient(D::dsMemeDuree) ? C::csSubstitutDeplace : C::csSubstitutMemesRessources;
  if (Contient(ADiff, {D::dsMemesPlacesExactes, D::dsPlacesIncluses, D::dsMemeDuree, D::dsDomaineInclus,
                       D::dsAvecProfsInclus, D::dsAvecElevesInclus, D::dsAvecSallesIncluses}))
    return C::csSubstitutRessourceAbsente;
  // The pupils are all from the initial course but something else differs; only exact places
  // separate the two verdicts, the weeks playing no part here.
  if (ADiff.Contient(D::dsAvecElevesInclus))
    return ADiff.Contient(D::dsMemesPlacesExactes) ? C::csSubstitutRemplaceIdentique : C::csSubstitutRemplace;
  return C::csSubstitutModifie;
}

bool TRequetesSubstituts::LeSubstitutNumeroEstUnCoursMaintenuSurLeDomaine(uint32_t ANumeroSubstitut,
                                                                          const TypeDomaine& ADomaine) const {
  // The status is tested first, so the comparison, which reads the resources of both courses, is
  // made for replacement courses only.
  if (FXiCours->Get(ANumeroSubstitut).StatutCours != TypeStatutCours::EnseignementRemplacement) return false;
  return DifferencesSubstitut2ComparaisonSubstitut(ComparerSubstitutEtCoursInitial(ANumeroSubstitut, ADomaine)) ==
         TypeComparaisonSubstitut::csSubstitutMaintenu;
}

TCardinalDynArray TRequetesSubstituts::NumerosSubstitutsPourCoursNumeroSurDomaine(
    uint32_t ANumeroCours, const TypeDomaine& ADomaine, const TypeFiltresCoursSubstituts& AFiltre) const {
  TCardinalDynArray substituts =
      FXiRelationCoursSubstitut->NumerosCoursSubstitutsDeCoursNormalNumeroSurDomaine(ANumeroCours, ADomaine);
  // Each filter value removes substitutes independently, and an empty filter keeps them all. The
  // order of the remaining numbers is unchanged. The maintained test comes with the same domain as
  // the search, so it judges the resources on those weeks.
  std::erase_if(substituts, [&](uint32_t s) {
    if (AFiltre.Contient(TypeFiltreCoursSubstituts::fcsIgnorerMaintenus) &&
        LeSubstitutNumeroEstUnCoursMaintenuSurLeDomaine(s, ADomaine))
      return true;
    return AFiltre.Contient(TypeFiltreCoursSubstituts::fcsIgnorerPermanence) &&
           FXiCours->Get(s).StatutCours == TypeStatutCours::EnseignementPermanence;
  });
  return substituts;
}

// Common loop of the three questions below; ACondition says whether one substitute qualifies.
// Without AAuSensStrict one qualifying substitute is enough; with it, a single failing one gives
// false. Both forms answer false when no substitute is left to judge. Of two substitutes with one
// qualifying, the loose form gives true and the strict one false. Substitutes filtered out as
// maintained neither confirm nor contradict.
template <class FCondition>
bool TRequetesSubstituts::SubstitutsRemplissent(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool AAuSensStrict,
                                                uint32_t APlace, FCondition ACondition) const {
  bool reponse = false;
  for (uint32_t s : NumerosSubstitutsPourCoursNumeroSurDomaine(
           ANumeroCours, ADomaine, TypeFiltresCoursSubstituts{TypeFiltreCoursSubstituts::fcsIgnorerMaintenus})) {
    const TypeCours substitut = FXiCours->Get(s);
    // A substitute that does not cover the place is passed over, even in the strict sense, instead
    // of counting as a failure. The end is exclusive: place 10 for 2 places covers 10 and 11 but
    // not 12. The 64-bit sum cannot wrap.
    if (APlace != PlaceQuelconque &&
        !(substitut.Place <= APlace && APlace < static_cast<uint64_t>(substitut.Place) + substitut.Duree))
      continue;
    if (ACondition(s, substitut)) {
      reponse = true;
    } else if (AAuSensStrict) {
      return false;
    }
  }
  return reponse;
}

// Only the status is looked at, so no comparison with the initial course is made and an orphan
// status does not matter.
bool TRequetesSubstituts::LeCoursNumeroEstEnPermanenceSurLeDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                                   bool AAuSensStrict, uint32_t APlace) const {
  return SubstitutsRemplissent(ANumeroCours, ADomaine, AAuSensStrict, APlace, [](uint32_t, const TypeCours& ACours) {
    return ACours.StatutCours == TypeStatutCours::EnseignementPermanence;
  });
}

bool TRequetesSubstituts::LeCoursNumeroEstMaintenuParAumoinsUnProfSurLeDomaine(uint32_t ANumeroCours,
                                                                               const TypeDomaine& ADomaine,
                                                                               bool AAuSensStrict,
                                                                               uint32_t APlace) const {
  return SubstitutsRemplissent(ANumeroCours, ADomaine, AAuSensStrict, APlace, [&](uint32_t s, const TypeCours&) {
    const TypeDifferencesSubstitut diff = ComparerSubstitutEtCoursInitial(s, ADomaine);
    // Excluding dsMemesRessources leaves the cases where teachers or rooms did change: the same
    // pupils and teachers in another room qualify, and so does a course keeping one of its two
    // teachers.
    return Contient(diff, {D::dsMemesEleves, D::dsAvecProfsInclus}) && !diff.Contient(D::dsMemesRessources);
  });
}

bool TRequetesSubstituts::LeCoursNumeroEstMaintenuSurLeDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                               bool AAuSensStrict, uint32_t APlace) const {
  return SubstitutsRemplissent(ANumeroCours, ADomaine, AAuSensStrict, APlace, [&](uint32_t s, const TypeCours&) {
    const TypeDifferencesSubstitut diff = ComparerSubstitutEtCoursInitial(s, ADomaine);
    // Looser than the previous question on pupils, who may be only some of the initial ones, but
    // stricter on the subject, which must be unchanged.
    return Contient(diff, {D::dsMemeMatiere, D::dsAvecElevesInclus, D::dsAvecProfsInclus}) &&
           !diff.Contient(D::dsMemesRessources);
  });
}

bool TRequetesSubstituts::LeProfEstRemplacantDansSubstitut(
    uint32_t AProf, uint32_t ASubstitut, const TypeDomaine& ADomaine,
    TypeDeterminationRemplacement ADeterminationRemplacement) const {
  const TypeCours substitut = FXiCours->Get(ASubstitut);
  // The teacher must be in the substitute on weeks common to its potential domain and to the
  // domain asked; otherwise nothing below is worth reading.
  if (!FRequetesRessource->LaRessourceNumeroDuGenreEstDansLeCoursNumero(G::Professeur, AProf, ASubstitut,
                                                                        substitut.DomainePotentiel * ADomaine, false))
    return false;
  const uint32_t initial = CoursInitial(ASubstitut);
  if (initial == 0) return false;
  TypeEnsemblesRessources mi, ms;
  FXiRelationCoursRessource->MappingRessourcesDeCoursNumero(
      initial, FXiRelationCoursSubstitut->DomaineSubstitutionDeSubstitutNumero(ASubstitut), false, false, mi);
  FXiRelationCoursRessource->MappingRessourcesDeCoursNumero(ASubstitut, ADomaine, false, false, ms);
  if (ADeterminationRemplacement == TypeDeterminationRemplacement::drRemplacantsSimplesSeulement) {
    // A simple replacement has as many teachers as before and exactly one new: 4 replaced by 9
    // passes, 9 added beside 4 does not. This judges the course, not AProf: a teacher who stayed
    // through the swap gets past here and is refused at the end.
    EnsembleCardinal nouveaux = ms[G::Professeur];
    nouveaux.Subtract(mi[G::Professeur]);
    if (ms[G::Professeur].Count() != mi[G::Professeur].Count() || nouveaux.Count() != 1) return false;
  }
  // When the initial course had classes or parts, at least one must be found again in the
  // substitute. The order of the arguments matters: a part of the initial course is matched with
  // its class in the substitute, but a class of the initial course is not matched with one of its
  // parts.
  if ((mi[G::Classe].Count() > 0 || mi[G::PartieDivision].Count() > 0) &&
      !FRequetesRessource->ClasseOuPartiePresenteDans(mi, ms))
    return false;
  // A teacher absent from the initial course is a replacement at this point. One who was already
  // there counts only under the widest option, and only if the substitute was moved.
  if (!mi[G::Professeur].Contains(AProf)) return true;
  return ADeterminationRemplacement == TypeDeterminationRemplacement::drProfsNouveauxOuDeplacesSontRemplacants &&
         LeSubstitutNumeroEstDeplace(ASubstitut) && ms[G::Professeur].Contains(AProf);
}

// Moved means having a week outside the initial ones, or starting earlier or ending later than the
// initial course. A shortened course is not moved: for an initial course at 10 for 4 places (end
// bound 14), a substitute at 11 for 2 ends at 13 and stays inside, while one at 12 for 3 ends at
// 15 and is moved. An orphan answers false.
bool TRequetesSubstituts::LeSubstitutNumeroEstDeplace(uint32_t ANumeroSubstitut) const {
  const uint32_t initial = CoursInitial(ANumeroSubstitut);
  if (initial == 0) return false;
  const TypeCours s = FXiCours->Get(ANumeroSubstitut);
  const TypeCours i = FXiCours->Get(initial);
  const uint64_t placeInitiale = FXiCours->PlaceVraie(i);
  return !(s.DomaineCours - i.DomaineCours).EstVide() || s.Place < placeInitiale ||
         static_cast<uint64_t>(s.Place) + s.Duree > placeInitiale + i.Duree;
}

// Adds to AAssoSubstitutDomaine the weeks on which AProf replaces someone, substitute by
// substitute. The association is not emptied first, so what the caller already put in it stays.
void TRequetesSubstituts::AjouterRemplacementsPourProf(uint32_t AProf, TDateTime ADateDebut, TDateTime ADateFin,
                                                       TypeDeterminationRemplacement ADeterminationRemplacement,
                                                       bool ACompterUniquementSurAbsences,
                                                       TAssociationCardinalDomaine& AAssoSubstitutDomaine) const {
  const TypeDomaine domaine =
      TMethodesDomaine::CreerDepuisDates(ADateDebut, ADateFin, FParametresAnnee->DateDebutPremiereSemaine());
  const TypeEnsembleStatut statuts{TypeStatutCours::EnseignementRemplacement, TypeStatutCours::EnseignementAnnule,
                                   TypeStatutCours::EnseignementPermanence};
  for (uint32_t s : FXiRelationCoursRessource->NumerosCoursDeRessource(G::Professeur, AProf, statuts, domaine,
                                                                       TypeEnsembleParenteCours{}, false)) {
    if (!LeProfEstRemplacantDansSubstitut(AProf, s, domaine, ADeterminationRemplacement)) continue;
    const TypeCours substitut = FXiCours->Get(s);
    // Weeks on which the substitute takes place, within the period, with this teacher attached to
    // it.
    TypeDomaine w = substitut.DomaineCours * domaine *
                    FXiRelationCoursRessource->DomaineDeRessourceDuCours(s, G::Professeur, AProf);
    if (ACompterUniquementSurAbsences && !w.EstVide()) {
      const TypeDomaine substitution = FXiRelationCoursSubstitut->DomaineSubstitutionDeSubstitutNumero(s);
      // The initial course exists here, because LeProfEstRemplacantDansSubstitut has already
      // refused orphans.
      const TypeDomaine annule = FXiAnnulationCours->DomaineAnnulationPourCauseAbsenceDeCoursNumero(CoursInitial(s));
      // A substitute held on other weeks than those it replaces cannot be matched week by week, so
      // it is kept or dropped as a whole. If a course of week 10, cancelled for absence, is given
      // in week 12, the plain intersection would lose week 12; the test on the replaced weeks
      // keeps it.
      if ((substitut.DomaineCours * substitution).EstVide()) {
        if ((substitution * annule).EstVide()) w = TypeDomaine::DomaineVide();
      } else {
        // Here the course's own weeks meet the replaced ones, so only the weeks cancelled because
        // of an absence are kept.
        w = w * annule;
      }
    }
    for (int n = 1; n <= 55; ++n) {
      if (!w.Contient(n)) continue;
      // The domain holds whole weeks, while the period may start or stop in the middle of one: for
      // a period from Wednesday to Friday, a substitute on the Monday of that week is dropped
      // here. The floors remove the time of day, so courses on the last day count whatever the
      // hour of ADateFin.
      const double jour = std::floor(FRequetesPlaces->PlaceZyvEnDate(substitut.Place, static_cast<uint32_t>(n)));
      if (jour >= std::floor(ADateDebut) && jour <= std::floor(ADateFin)) AAssoSubstitutDomaine.Inclure(s, n);
    }
  }
}

// Union of the weeks cancelled by each cause in the filter; an empty filter gives an empty domain.
// ADomaineFiltre is passed to the class council query alone and the result is not cut to it, so a
// caller wanting only those weeks must intersect, as CoursEstAnnuleSurDomaine does.
TypeDomaine TRequetesSubstituts::DomaineAnnulationCoursNumeroPourDomaine(uint32_t ANumeroCours,
                                                                         const TypeCausesAnnulationCours& AFiltre,
                                                                         const TypeDomaine& ADomaineFiltre) const {
  using C = TypeCauseAnnulationCours;
  TypeDomaine resultat;
  // These four causes are read by one query, which receives the whole filter, so it is called once
  // if at least one of them is asked for.
  if (AFiltre.Contient(C::cacAbsence) || AFiltre.Contient(C::cacManuelle) || AFiltre.Contient(C::cacPourFairePlace) ||
      AFiltre.Contient(C::cacTemporaire))
    resultat = resultat + FXiAnnulationCours->DomaineAnnulationDirecteDeCoursNumero(ANumeroCours, AFiltre);
  if (AFiltre.Contient(C::cacSubstitut))
    resultat = resultat + FXiRelationCoursSubstitut->DomaineSubstitutionDeCoursNormalNumero(ANumeroCours);
  if (AFiltre.Contient(C::cacSessionConseil))
    resultat = resultat + FRequetesSessionsConseil->DomaineAnnulationSurSessionConseilCoursNumero(ANumeroCours);
  if (AFiltre.Contient(C::cacConseilDeClasse))
    resultat =
        resultat + FRequetesConseils->DomaineAnnulationSurConseilDeClasseCoursNumero(ANumeroCours, ADomaineFiltre);
  if (AFiltre.Contient(C::cacJourFerie)) {
    // A missing course adds no holiday weeks instead of raising, and holidays cancel normal
    // courses only.
    const auto* cours = FXiCours->GetArticle(ANumeroCours);
    if (cours && cours->FContenu.StatutCours == TypeStatutCours::EnseignementNormal)
      resultat = resultat + FRequetesPlaces->DomaineOuPlaceZYVSurJourFerie(FXiCours->PlaceVraie(cours->FContenu),
                                                                           cours->FContenu.DomaineCours);
  }
  return resultat;
}

TypeDomaine TRequetesSubstituts::DomaineAnnulationCoursNumero(uint32_t ANumeroCours,
                                                              const TypeCausesAnnulationCours& AFiltre) const {
  return DomaineAnnulationCoursNumeroPourDomaine(ANumeroCours, AFiltre, TypeDomaine::DomainePlein());
}

// One cancelled week in the domain is enough; an empty domain gives false. With weeks 5 and 6
// asked and only 5 cancelled, this answers true and CoursEstAnnuleSurToutLeDomaine false.
bool TRequetesSubstituts::CoursEstAnnuleSurDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                   const TypeCausesAnnulationCours& AFiltre) const {
  return !(DomaineAnnulationCoursNumero(ANumeroCours, AFiltre) * ADomaine).EstVide();
}

// True when no week of the domain is left after removing the cancelled ones, hence also true for
// an empty domain.
bool TRequetesSubstituts::CoursEstAnnuleSurToutLeDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                         const TypeCausesAnnulationCours& AFiltre) const {
  return (ADomaine - DomaineAnnulationCoursNumero(ANumeroCours, AFiltre)).EstVide();
}

// Teachers of the initial course, on the weeks replaced, who are not in the substitute on
// ADomaine, in ascending order. An initial course with 4 and 7 whose substitute has 7 and 9 gives
// 4. An orphan gives an empty list.
TCardinalDynArray TRequetesSubstituts::ProfsAyantDisparuDansSubstitut(uint32_t ANoSubstitut,
                                                                      const TypeDomaine& ADomaine) const {
  TCardinalDynArray disparus;
  const uint32_t initial = CoursInitial(ANoSubstitut);
  if (initial == 0) return disparus;
  const TCardinalDynArray restants =
      FXiRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(ANoSubstitut, G::Professeur, ADomaine);
  for (uint32_t prof : FXiRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(
           initial, G::Professeur, FXiRelationCoursSubstitut->DomaineSubstitutionDeSubstitutNumero(ANoSubstitut)))
    if (std::find(restants.begin(), restants.end(), prof) == restants.end()) disparus.push_back(prof);
  std::sort(disparus.begin(), disparus.end());
  return disparus;
}

// --- TRequetesAnnulationsCours ---

TRequetesAnnulationsCours::TRequetesAnnulationsCours(TXiAnnulationCours* AXiAnnulationCours, TXiCours* AXiCours,
                                                     TXiRelationCoursSubstitut* AXiRelationCoursSubstitut,
                                                     TXiRelationCoursRessource* AXiRelationCoursRessource,
                                                     TXiAbsenceRessource* AXiAbsenceRessource,
                                                     TRequetesRessource* ARequetesRessource,
                                                     TRequetesPlaces* ARequetesPlaces,
                                                     TRequetesAbsenceRessource* ARequetesAbsenceRessource)
    : FXiAnnulationCours(AXiAnnulationCours),
      FXiCours(AXiCours),
      FXiRelationCoursSubstitut(AXiRelationCoursSubstitut),
      FXiRelationCoursRessource(AXiRelationCoursRessource),
      FXiAbsenceRessource(AXiAbsenceRessource),
      FRequetesRessource(ARequetesRessource),
      FRequetesPlaces(ARequetesPlaces),
      FRequetesAbsenceRessource(ARequetesAbsenceRessource) {}

// Weeks the cancellation should still cover: the recorded ones, cut to the course's weeks and, for
// an absence, to that absence's weeks. Recorded 5 to 8, course 6 to 10 and absence 7 to 9 give 7
// to 8. The cause number is used as an absence number only under gcaAbsence.
TypeDomaine TRequetesAnnulationsCours::DomaineAttenduPourAnnulation(uint32_t ANumeroAnnulationCours) const {
  const TypeAnnulationCours annulation = FXiAnnulationCours->Get(ANumeroAnnulationCours);
  TypeDomaine resultat = annulation.DomaineAnnulation * FXiCours->DomaineCoursDeCoursNumero(annulation.NumeroCours);
  if (annulation.GenreCauseAnnulation == TypeGenreCauseAnnulation::gcaAbsence)
    resultat = resultat * FRequetesAbsenceRessource->DomaineDeLAbsenceNumero(annulation.NumeroCauseAnnulation);
  return resultat;
}

EnsembleCardinal TRequetesAnnulationsCours::EnsemblePlacesZyVAvecProfNumeroLibreDuCoursAnnuleParAbsenceDeClasse(
    uint32_t ASemaine, uint32_t ANumeroProfesseur, uint32_t ANumeroCours) const {
  EnsembleCardinal places;
  const TypeDomaine semaine = TypeDomaine::DeSemaine(static_cast<int>(ASemaine));
  // Without an absence of a class or part behind the cancellation in that week, the teacher gains
  // no free place.
  if (FXiAnnulationCours
          ->ListeAbsencesDeGenresPourCoursAnnuleSurDomaine(ANumeroCours, semaine,
                                                           TypeGenresRessource{G::Classe, G::PartieDivision})
          .empty())
    return places;
  const TCardinalDynArray absencesProf = FXiAnnulationCours->ListeAbsencesDuGenrePourCoursAnnuleSurDomaine(
      ANumeroCours, semaine, G::Professeur, ANumeroProfesseur);
  const TypePlaceEtDuree pd = FXiCours->PlaceVraieEtDuree(ANumeroCours);
  // Must come before the interval test, whose end is place + duration - 1.
  if (pd.Duree == 0) return places;
  // Quick exit when a single absence of the teacher covers the whole course. Several absences may
  // cover it only together, which the place by place loop settles.
  if (absencesProf.size() == 1 &&
      FXiAbsenceRessource->ContientPlaces(absencesProf[0], FRequetesPlaces->PlaceZyVEnPlaceAnnuelle(pd.Place, ASemaine),
                                          FRequetesPlaces->PlaceZyVEnPlaceAnnuelle(pd.Place + pd.Duree - 1, ASemaine)))
    return places;
  // Absences are tested in annual places, but the result holds the course's own place numbers. For
  // a course on 10 to 13 with the teacher absent on 10 and 11, places 12 and 13 remain.
  for (uint32_t q = pd.Place; q < pd.Place + pd.Duree; ++q) {
    const uint32_t annuelle = FRequetesPlaces->PlaceZyVEnPlaceAnnuelle(q, ASemaine);
    const bool absent = std::any_of(absencesProf.begin(), absencesProf.end(), [&](uint32_t a) {
      return FXiAbsenceRessource->ContientPlaces(a, annuelle, annuelle);
    });
    if (!absent) places.Add(q);
  }
  // This must follow the loop that fills the set: it takes back the places where the teacher is
  // busy in a substitute of this same course. Substitutes without this teacher leave the set
  // alone.
  for (const TypeRelationCoursSubstitut& relation :
       FXiRelationCoursSubstitut->GetTableauRelationsCoursSubstitutDeCoursNormalNumero(ANumeroCours, semaine)) {
    const auto* substitut = FXiCours->GetArticle(relation.NumeroCoursSubstitut);
    if (!substitut ||
        !FRequetesRessource->LaRessourceNumeroDuGenreEstDansLeCoursNumero(
            G::Professeur, ANumeroProfesseur, relation.NumeroCoursSubstitut, substitut->FContenu.DomaineCours, false))
      continue;
    const uint32_t debut = FXiCours->PlaceVraie(substitut->FContenu);
    for (uint32_t q = debut; q < debut + substitut->FContenu.Duree; ++q) places.Remove(q);
  }
  return places;
}

EnsembleCardinal TRequetesAnnulationsCours::EnsemblePlacesLibereesParAbsenceDeClassePourLeProfesseur(
    uint32_t ASemaine, uint32_t ANumeroProfesseur) const {
  EnsembleCardinal places;
  const TypeDomaine semaine = TypeDomaine::DeSemaine(static_cast<int>(ASemaine));
  for (uint32_t cours : FXiRelationCoursRessource->NumerosCoursDeRessource(
           G::Professeur, ANumeroProfesseur, TypeEnsembleStatut{TypeStatutCours::EnseignementNormal}, semaine,
           TypeEnsembleParenteCours{TypeParenteCours::CoursPere}, false)) {
    // The course's own weeks are checked as well as the domain given to the query: a course not
    // held that week frees nothing.
    if (!FXiCours->DomaineCoursDeCoursNumero(cours).Contient(static_cast<int>(ASemaine))) continue;
    places.Union(
        EnsemblePlacesZyVAvecProfNumeroLibreDuCoursAnnuleParAbsenceDeClasse(ASemaine, ANumeroProfesseur, cours));
  }
  return places;
}

// --- TRequetesRelationPartiesDeClasse ---

TRequetesRelationPartiesDeClasse::TRequetesRelationPartiesDeClasse(
    TXiRelationGroupeComposante* AXiRelationGroupeComposante, TXiRelationCoursRessource* AXiRelationCoursRessource,
    TXiCours* AXiCours, TXiPartieDeClasse* AXiPartieDeClasse, TRequetesRessource* ARequetesRessource)
    : FXiRelationGroupeComposante(AXiRelationGroupeComposante),
      FXiRelationCoursRessource(AXiRelationCoursRessource),
      FXiCours(AXiCours),
      FXiPartieDeClasse(AXiPartieDeClasse),
      FRequetesRessource(ARequetesRessource) {}

// Both link questions below start from this list, so they judge the same relations: those of
// normal courses over the full domain.
TCardinalDynArray TRequetesRelationPartiesDeClasse::RelationsDePartie(uint32_t ANumeroPartie) const {
  return FXiRelationCoursRessource->NumerosArticlesDeRessource(G::PartieDivision, ANumeroPartie,
                                                               TypeEnsembleStatut{TypeStatutCours::EnseignementNormal},
                                                               TypeDomaine::DomainePlein(), true);
}

// ANumeroRelation belongs to the other part; the question is whether its course clashes with part
// 1 in a link between them. Three grounds forbid it: part 1 is in the same course, in a sibling
// course, or busy at the same time. A missing relation, course or part forbids nothing, and
// neither does a relation held by a father course, which all three tests leave out.
bool TRequetesRelationPartiesDeClasse::LaRelationInterditLeLien(uint32_t ANumeroRelation,
                                                                uint32_t ANumeroPartie1) const {
  const auto* relation = FXiRelationCoursRessource->GetArticle(ANumeroRelation);
  if (!relation) return false;
  const uint32_t numeroCours = relation->FContenu.NumeroCours;
  const auto* article = FXiCours->GetArticle(numeroCours);
  const auto* partie1 = FXiPartieDeClasse->GetArticle(ANumeroPartie1);
  if (!article || !partie1) return false;
  const TypeCours cours = article->FContenu;
  if (cours.StatutCours != TypeStatutCours::EnseignementNormal) return false;
  const TypeDomaine domaine = relation->FContenu.DomaineRelation;
  if (cours.Parente != TypeParenteCours::CoursPere &&
      FRequetesRessource->LaRessourceNumeroDuGenreEstDansLeCoursNumero(G::PartieDivision, ANumeroPartie1, numeroCours,
                                                                       domaine, false))
    return true;
  // Parts placed in two children of the same father are kept apart too, whether or not those
  // children have a place.
  if (cours.Parente == TypeParenteCours::CoursFils)
    for (uint32_t frere : FXiCours->NumerosCoursFreresVoisins(numeroCours))
      if (FRequetesRessource->LaRessourceNumeroDuGenreEstDansLeCoursNumero(G::PartieDivision, ANumeroPartie1, frere,
                                                                           domaine, false))
        return true;
  // Without a place, the course cannot overlap another one.
  if (cours.Parente == TypeParenteCours::CoursPere || !EstPlace(cours)) return false;
  // Only the weeks common to the course and the relation count: a course on weeks 1 to 10 with the
  // part attached on 3 to 5 is compared on 3 to 5.
  const TypePlaceEtDuree pd =
      TypePlaceEtDuree::Create(FXiCours->PlaceVraie(cours), cours.Duree, cours.Periode, cours.DomaineCours * domaine);
  const TypeEnsembleStatut normal{TypeStatutCours::EnseignementNormal};
  // The courses of part 1's whole class are tested besides its own, since the class relation is
  // held under another genre and the first query asks for the part alone.
  return !FXiRelationCoursRessource
              ->NumerosCoursDeRessourceChevauchantSur(G::PartieDivision, ANumeroPartie1, normal, pd)
              .empty() ||
         !FXiRelationCoursRessource
              ->NumerosCoursDeRessourceChevauchantSur(G::Classe, partie1->FContenu.NumeroClasse, normal, pd)
              .empty();
}

// A part is always compatible with itself. Otherwise a shared group is enough to forbid the link,
// and it is tested before the relations, which need far more reading. Part 2 supplies the
// relations and part 1 is tested against them.
bool TRequetesRelationPartiesDeClasse::LeLienEntreLesPartiesNEstPasPossible(uint32_t ANumeroPartie1,
                                                                            uint32_t ANumeroPartie2) const {
  if (ANumeroPartie1 == ANumeroPartie2) return false;
  const TCardinalDynArray groupes2 =
      FXiRelationGroupeComposante->ListeGroupesDeComposante(G::PartieDivision, ANumeroPartie2);
  for (uint32_t groupe : FXiRelationGroupeComposante->ListeGroupesDeComposante(G::PartieDivision, ANumeroPartie1))
    if (std::find(groupes2.begin(), groupes2.end(), groupe) != groupes2.end()) return true;
  for (uint32_t relation : RelationsDePartie(ANumeroPartie2))
    if (LaRelationInterditLeLien(relation, ANumeroPartie1)) return true;
  return false;
}

// Covers only the clashes found through courses: two parts kept apart just by a common group give
// an empty list, although LeLienEntreLesPartiesNEstPasPossible answers true.
TCardinalDynArray TRequetesRelationPartiesDeClasse::NumerosCoursInterdisantLiensEntresParties(
    uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) const {
  TCardinalDynArray cours;
  for (uint32_t relation : RelationsDePartie(ANumeroPartie2))
    if (LaRelationInterditLeLien(relation, ANumeroPartie1))
      cours.push_back(FXiRelationCoursRessource->Get(relation).NumeroCours);
  // Several relations can point to the same course, and unique removes only neighbours, so the
  // sort must come first: 12, 8, 12 becomes 8, 12.
  std::sort(cours.begin(), cours.end());
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
  return cours;
}

// --- TRequetesRelationRessourceEleve ---

TRequetesRelationRessourceEleve::TRequetesRelationRessourceEleve(
    TXiPartieDeClasse* AXiPartieDeClasse, TXiRelationRessourceEleve* AXiRelationRessourceEleve,
    TRequetesRelationPartiesDeClasse* ARequetesRelationPartiesDeClasse)
    : FXiPartieDeClasse(AXiPartieDeClasse),
      FXiRelationRessourceEleve(AXiRelationRessourceEleve),
      FRequetesRelationPartiesDeClasse(ARequetesRelationPartiesDeClasse) {}

bool TRequetesRelationRessourceEleve::LElevePeutEtreAjouteDansPartie(uint32_t ANumeroEleve,
                                                                     uint32_t ANumeroPartie) const {
  const uint32_t classe = FXiRelationRessourceEleve->NumeroDerniereClasseDeLEleve(ANumeroEleve);
  // The 0 test comes first so that a pupil without a class is refused whatever class number the
  // part gives.
  if (classe == 0 || classe != FXiPartieDeClasse->NumeroClasseDePartieDeClasseNumero(ANumeroPartie)) return false;
  // The new part must be compatible with each part the pupil already has. It is passed second, so
  // its relations are the ones walked. A pupil with no part yet is accepted, and a part the pupil
  // already has does not block itself.
  for (uint32_t partie : FXiRelationRessourceEleve->NumerosPartiesDeEleveNumero(ANumeroEleve))
    if (FRequetesRelationPartiesDeClasse->LeLienEntreLesPartiesNEstPasPossible(partie, ANumeroPartie)) return false;
  return true;
}

}  // namespace nv
