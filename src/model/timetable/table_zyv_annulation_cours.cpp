// Generated part and rules of the course cancellations.
#include "model/timetable/table_zyv_annulation_cours.h"

#include "model/timetable/parcours_liens.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv {

// Answers which courses are cancelled, on which weeks and by what cause, by reading the
// cancellation articles and, for an absence, the absence article behind them. Questions about one
// course go through PourChaqueAnnulationDuCours, which visits that course's run of the
// course-and-cause index; the others search by cause or walk a whole index. AbsenceDuGenre is the
// shared test on kind, genre and resource, with 0 meaning no match. Each result is built in a
// local variable, so no state is kept between calls.
NV_TABLE_DEFINITIONS(AnnulationCours)

namespace {

// Translates a stored kind into the cause callers ask about. The two enumerations list their
// causes in different orders (gcaTemporaire comes first, cacTemporaire fourth), so a cast from one
// to the other would select the wrong cause.
bool FiltreSelectionne(TypeCausesAnnulationCours AFiltre, TypeGenreCauseAnnulation AGenre) {
  switch (AGenre) {
    case TypeGenreCauseAnnulation::gcaAbsence: return AFiltre.Contient(TypeCauseAnnulationCours::cacAbsence);
    case TypeGenreCauseAnnulation::gcaManuelle: return AFiltre.Contient(TypeCauseAnnulationCours::cacManuelle);
    case TypeGenreCauseAnnulation::gcaPourFairePlace:
      return AFiltre.Contient(TypeCauseAnnulationCours::cacPourFairePlace);
    case TypeGenreCauseAnnulation::gcaTemporaire: return AFiltre.Contient(TypeCauseAnnulationCours::cacTemporaire);
  }
  // Reached only when the stored kind is none of the four enumerators; such a cancellation matches
  // no filter.
  return false;
}

}  // namespace

TCardinalDynArray TXiAnnulationCours::NumerosArticlesDeCauseAnnulationNumero(uint32_t ANumero) {
  TypeAnnulationCours masque{};
  masque.GenreCauseAnnulation = TypeGenreCauseAnnulation::gcaAbsence;
  masque.NumeroCauseAnnulation = ANumero;
  // Both fields of the cause index are compared. The number alone would not do, since it
  // designates an absence only together with gcaAbsence.
  return FIndexParCauseAnnulation->TrouverNumeros(masque, 2).ToArray();
}

bool TXiAnnulationCours::LAnnulationCoursNumeroEstDueAUneAbsence(uint32_t ANumero) const {
  return GetArticleEx(ANumero)->FContenu.GenreCauseAnnulation == TypeGenreCauseAnnulation::gcaAbsence;
}

// Selects on the same two fields as NumerosArticlesDeCauseAnnulationNumero, but walks the creation
// index, which gives ascending article numbers at the cost of testing the whole table.
TCardinalDynArray TXiAnnulationCours::NumerosArticlesDueAAbsenceNumero(uint32_t ANumeroAbsence) {
  return ArticlesTels(*FIndexCreation, [ANumeroAbsence](const TypeAnnulationCours& A) {
    return A.GenreCauseAnnulation == TypeGenreCauseAnnulation::gcaAbsence && A.NumeroCauseAnnulation == ANumeroAbsence;
  });
}

// A course cannot come twice here: the unique index on course, kind and cause allows one absence a
// single cancellation per course.
TCardinalDynArray TXiAnnulationCours::NumerosCoursDueAAbsenceNumero(uint32_t ANumeroAbsence) {
  TCardinalDynArray cours;
  for (uint32_t numero : NumerosArticlesDueAAbsenceNumero(ANumeroAbsence))
    cours.push_back(GetArticleEx(numero)->FContenu.NumeroCours);
  return cours;
}

TCardinalDynArray TXiAnnulationCours::NumerosCoursAnnulesParAbsenceDeMotifNumero(uint32_t ANumeroMotifAbsence) {
  TCardinalDynArray cours;
  TypeIter<TypeAnnulationCours> iter = FIndexCreation->FromStart();
  while (iter.Suivant()) {
    const TypeAnnulationCours& annulation = iter.FArticle->FContenu;
    // This test must stay ahead of the absence look-up: for the other kinds the cause number does
    // not designate an absence, and reading it as one could match an unrelated article.
    if (annulation.GenreCauseAnnulation != TypeGenreCauseAnnulation::gcaAbsence) continue;
    if (FTableAbsenceRessource->GetArticleEx(annulation.NumeroCauseAnnulation)->FContenu.NumeroMotif ==
        ANumeroMotifAbsence)
      cours.push_back(annulation.NumeroCours);
  }
  return cours;
}

template <class FFaire>
void TXiAnnulationCours::PourChaqueAnnulationDuCours(uint32_t ANumeroCours, FFaire AFaire) {
  TypeAnnulationCours masque{};
  masque.NumeroCours = ANumeroCours;
  // Only the course number of the mask counts in this search, so kind and cause number can stay
  // zeroed.
  TypeIter<TypeAnnulationCours> iter = FIndexParCoursEtCauseAnnulation->InitSearch(masque, 1);
  // The search only sets the starting point; the comparison of the course number ends the run.
  // With cancellations of courses 5, 5 and 7, asking for 5 calls AFaire twice and stops at 7, and
  // asking for 6 never calls it.
  while (iter.Suivant() && iter.FArticle->FContenu.NumeroCours == ANumeroCours)
    AFaire(iter.FArticle->FContenu, iter.Numero());
}

uint32_t TXiAnnulationCours::AbsenceDuGenre(const TypeAnnulationCours& AAnnulation, TypeGenresRessource AGenres,
                                            uint32_t ANumeroRessource) const {
  if (AAnnulation.GenreCauseAnnulation != TypeGenreCauseAnnulation::gcaAbsence) return 0;
  const TypeAbsenceRessource& absence =
      FTableAbsenceRessource->GetArticleEx(AAnnulation.NumeroCauseAnnulation)->FContenu;
  if (!AGenres.Contient(absence.GenreRessource)) return 0;
  // A resource number of 0 lifts the restriction. For absence 12 of resource 7, in an accepted
  // genre, asking with 0 or 7 returns 12 and asking with 8 returns 0.
  if (ANumeroRessource != 0 && absence.NumeroRessource != ANumeroRessource) return 0;
  return AAnnulation.NumeroCauseAnnulation;
}

TCardinalDynArray TXiAnnulationCours::ListeAbsencesDeGenresPourCoursAnnuleSurDomaine(
    uint32_t ANumeroCours, const TypeDomaine& ADomaine, TypeGenresRessource AGenresRessource) {
  TCardinalDynArray absences;
  PourChaqueAnnulationDuCours(ANumeroCours, [&](const TypeAnnulationCours& AAnnulation, uint32_t) {
    // The weeks compared are those on which the course is cancelled, not those of the absence
    // itself. Each absence is listed once, as the course has at most one cancellation per absence.
    if (!AAnnulation.DomaineAnnulation.Rencontre(ADomaine)) return;
    if (const uint32_t absence = AbsenceDuGenre(AAnnulation, AGenresRessource, 0)) absences.push_back(absence);
  });
  return absences;
}

TCardinalDynArray TXiAnnulationCours::ListeAbsencesDuGenrePourCoursAnnuleSurDomaine(uint32_t ANumeroCours,
                                                                                    const TypeDomaine& ADomaine,
                                                                                    TypeGenreRessource AGenreRessource,
                                                                                    uint32_t ANumeroRessource) {
  TCardinalDynArray absences;
  PourChaqueAnnulationDuCours(ANumeroCours, [&](const TypeAnnulationCours& AAnnulation, uint32_t) {
    if (!AAnnulation.DomaineAnnulation.Rencontre(ADomaine)) return;
    // The single genre is wrapped in a set so that AbsenceDuGenre serves both list methods.
    if (const uint32_t absence = AbsenceDuGenre(AAnnulation, {AGenreRessource}, ANumeroRessource))
      absences.push_back(absence);
  });
  return absences;
}

bool TXiAnnulationCours::LeCoursNumeroEstAnnuleSurLeDomaineParUneAbsenceDeRessourceDuGenre(
    uint32_t ANumeroCours, const TypeDomaine& ADomaine, TypeGenreRessource AGenreRessource) {
  // The final 0 accepts an absence of whichever resource of the genre.
  return !ListeAbsencesDuGenrePourCoursAnnuleSurDomaine(ANumeroCours, ADomaine, AGenreRessource, 0).empty();
}

TCardinalDynArray TXiAnnulationCours::NumerosArticlesPourAbsenceDuGenreNumero(const TypeDomaine& ADomaine,
                                                                              TypeGenreRessource AGenreRessource,
                                                                              uint32_t ANumeroRessource,
                                                                              uint32_t APourCoursNumero) {
  TCardinalDynArray numeros;
  // Shared by the two walks below, so that restricting the question to one course changes which
  // articles are visited but not how they are judged.
  auto retenir = [&](const TypeAnnulationCours& AAnnulation, uint32_t ANumero) {
    if (AAnnulation.DomaineAnnulation.Rencontre(ADomaine) &&
        AbsenceDuGenre(AAnnulation, {AGenreRessource}, ANumeroRessource) != 0)
      numeros.push_back(ANumero);
  };
  // One course's: its own run of the index (the same order as the walk of the whole index).
  if (APourCoursNumero != 0) {
    PourChaqueAnnulationDuCours(APourCoursNumero, retenir);
    return numeros;
  }
  TypeIter<TypeAnnulationCours> iter = FIndexParCoursEtCauseAnnulation->FromStart();
  while (iter.Suivant()) retenir(iter.FArticle->FContenu, iter.Numero());
  return numeros;
}

// The kind of cause is not looked at: manual, temporary and make-room cancellations count as much
// as absences.
TCardinalDynArray TXiAnnulationCours::NumerosArticlesSurDomaine(const TypeDomaine& ADomaine) {
  TCardinalDynArray numeros;
  TypeIter<TypeAnnulationCours> iter = FIndexParCoursEtCauseAnnulation->FromStart();
  while (iter.Suivant())
    if (iter.FArticle->FContenu.DomaineAnnulation.Rencontre(ADomaine)) numeros.push_back(iter.Numero());
  return numeros;
}

TypeDomaine TXiAnnulationCours::DomaineAnnulationPourCause(uint32_t ACours,
                                                           TypeGenreCauseAnnulation AGenreCauseAnnulation,
                                                           uint32_t ANumeroCauseAnnulation) {
  // The key is exact, so the stored cause number must be given for the other kinds too. A result
  // of 0 means no such article and becomes the empty domain without any article being read.
  const uint32_t numero = NumeroArticleDeCoursEtCauseAnnulation(ACours, AGenreCauseAnnulation, ANumeroCauseAnnulation);
  return numero != 0 ? GetArticleEx(numero)->FContenu.DomaineAnnulation : TypeDomaine::DomaineVide();
}

TypeDomaine TXiAnnulationCours::DomaineAnnulationDirecteDeCoursNumero(uint32_t ANumeroCours,
                                                                      TypeCausesAnnulationCours AFiltre) {
  TypeDomaine domaine = TypeDomaine::DomaineVide();
  PourChaqueAnnulationDuCours(ANumeroCours, [&](const TypeAnnulationCours& AAnnulation, uint32_t) {
    // Overlapping weeks merge: selected cancellations on weeks 3 to 4 and 4 to 6 give weeks 3 to
    // 6.
    if (FiltreSelectionne(AFiltre, AAnnulation.GenreCauseAnnulation)) domaine = domaine + AAnnulation.DomaineAnnulation;
  });
  // Intersecting with the full domain drops whatever bits the stored domains hold outside the
  // valid weeks.
  return domaine * TypeDomaine::DomainePlein();
}

TypeDomaine TXiAnnulationCours::DomaineAnnulationPourCauseAbsenceDeCoursNumero(uint32_t ANumeroCours) {
  // A week also cancelled manually still counts, provided an absence cancels it too.
  return DomaineAnnulationDirecteDeCoursNumero(ANumeroCours, {TypeCauseAnnulationCours::cacAbsence});
}

}  // namespace nv
