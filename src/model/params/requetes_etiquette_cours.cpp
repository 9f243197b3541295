// The labels of the courses of a week that differs from the plan.
#include "model/params/requetes_etiquette_cours.h"

#include <span>

#include "core/formatter.h"
#include "core/textes_traduits.h"
#include "model/params/requetes_visu_ressource.h"

namespace nv {

namespace {

using O = TypeOrigineCreationEtiquetteCours;
using S = TypeStatutCours;
using Cause = TypeCauseAnnulationCours;
using G = TypeGenreRessource;

// Declared once at namespace scope and loaded by StrDynamiqueCoursActualise at each use. It is the
// text for teacher absences that no single standard label can describe.
const TChaineRessource& GAbsencesDeProfesseur =
    DeclarerChaineRessource("RequetesEtiquetteCours", "AbsencesDeProfesseur", "Absences de professeur");

// The two council causes are tested together, and only for a user who may see councils.
constexpr TypeCausesAnnulationCours CausesConseil{Cause::cacSessionConseil, Cause::cacConseilDeClasse};
// Kept apart from the other causes so that a manual cancellation can be tested before the
// teachers' absences.
constexpr TypeCausesAnnulationCours CauseManuelle{Cause::cacManuelle};

// The standard labels a course of that status may take; the others are not assignable to it.
TypeOriginesCreationEtiquetteCours OriginesAffectables(S AStatut) {
  // The two lists have only OCEC_Utilisateur in common, which keeps operator labels assignable to
  // any course. OCEC_Pre_Report and OCEC_Pre_Reporte are distinct values, one in each list.
  switch (AStatut) {
    case S::EnseignementRemplacement:
    case S::EnseignementAnnule:
    case S::EnseignementPermanence:
      return {O::OCEC_Utilisateur, O::OCEC_Pre_Deplace,         O::OCEC_Pre_Exceptionnel, O::OCEC_Pre_Maintenu,
              O::OCEC_Pre_Modifie, O::OCEC_Pre_Permanence,      O::OCEC_Pre_Remplacement, O::OCEC_Pre_ATraiter,
              O::OCEC_Pre_Report,  O::OCEC_Pre_ReservationSalle};
    default:
      return {O::OCEC_Utilisateur,         O::OCEC_Pre_AbsProfMotifAdmn, O::OCEC_Pre_AbsProfMotifPerso,
              O::OCEC_Pre_AbsProfMotifAcc, O::OCEC_Pre_AbsenceClasse,    O::OCEC_Pre_AnnuleParConseil,
              O::OCEC_Pre_Annule,          O::OCEC_Pre_Reporte};
  }
}

// The null test comes first, so a caller without rights gets false and no call is made through the
// pointer.
bool PeutVoirConseils(IDroitDeZYV* ADroitsUtilisateur) {
  return ADroitsUtilisateur && ADroitsUtilisateur->PeutVoir(TypeDroitQuoi::DQ_Conseil);
}

}  // namespace

// --- Labels that may be assigned ---

TCardinalDynArray TRequetesEtiquetteCours::ListeNumerosNonAffectables(uint32_t ANumeroCours) const {
  TCardinalDynArray numeros;
  const auto* cours = FXiCours->GetArticle(ANumeroCours);
  // The empty list also means that every label is assignable, so the caller cannot recognise a
  // missing course from it.
  if (!cours) return numeros;
  const TypeOriginesCreationEtiquetteCours affectables = OriginesAffectables(cours->FContenu.StatutCours);
  // Keeps the labels whose origin is outside the permitted set. For a normal course, a label of
  // origin OCEC_Pre_Permanence is listed while one of origin OCEC_Pre_Annule is not.
  for (uint32_t etiquette : FXiEtiquetteCours->NumerosArticles())
    if (!affectables.Contient(FXiEtiquetteCours->Get(etiquette).OrigineCreation)) numeros.push_back(etiquette);
  return numeros;
}

TypeDomaine TRequetesEtiquetteCours::DomainePossiblePourEtiquettePourCours(uint32_t ANumeroCours) const {
  const auto* cours = FXiCours->GetArticle(ANumeroCours);
  if (!cours) return {};
  // The three statuses named here are those of OriginesAffectables. The two switches must stay
  // aligned, or a course would be offered the labels of one kind and the weeks of the other.
  switch (cours->FContenu.StatutCours) {
    case S::EnseignementRemplacement:
    case S::EnseignementAnnule:
    case S::EnseignementPermanence: return cours->FContenu.DomaineCours;
    default: return FRequetesSubstituts->DomaineAnnulationCoursNumero(ANumeroCours, ToutesCausesAnnulation);
  }
}

// --- Labels shown ---

TRequetesVisuEtiquetteCours::TRequetesVisuEtiquetteCours(
    TXiEtiquetteCours* AXiEtiquetteCours, TXiCours* AXiCours, TXiAnnulationCours* AXiAnnulationCours,
    TXiAbsenceRessource* AXiAbsenceRessource, TXiRelationCoursEtiquette* AXiRelationCoursEtiquette,
    TXiRelationCoursRessource* AXiRelationCoursRessource, TXiRelationCoursSubstitut* AXiRelationCoursSubstitut,
    TRequetesSubstituts* ARequetesSubstituts, TRequetesAbsenceRessource* ARequetesAbsenceRessource,
    TRequetesVisuRessource* ARequetesVisuRessource)
    : FXiEtiquetteCours(AXiEtiquetteCours),
      FXiCours(AXiCours),
      FXiAnnulationCours(AXiAnnulationCours),
      FXiAbsenceRessource(AXiAbsenceRessource),
      FXiRelationCoursEtiquette(AXiRelationCoursEtiquette),
      FXiRelationCoursRessource(AXiRelationCoursRessource),
      FXiRelationCoursSubstitut(AXiRelationCoursSubstitut),
      FRequetesSubstituts(ARequetesSubstituts),
      FRequetesAbsenceRessource(ARequetesAbsenceRessource),
      FRequetesVisuRessource(ARequetesVisuRessource) {}

// Reduces any genre to one of the three passed on for label texts. Applying it twice changes
// nothing, since each of the three maps to itself. PartieDivision falls in the default case.
TypeGenreRessource TRequetesVisuEtiquetteCours::GenrePourLibelleDeGenreRessource(TypeGenreRessource AGenreRessource) {
  switch (AGenreRessource) {
    case G::Classe:
    case G::Groupe: return G::Classe;
    case G::Salle: return G::Salle;
    default: return G::Professeur;
  }
}

// Works out one origin from the course's status, then from its cancellations or its comparison
// with the initial course. The tests run by priority and the first that holds wins, so moving one
// changes the label of courses to which several apply.
TypeOrigineCreationEtiquetteCours TRequetesVisuEtiquetteCours::OrigineCreationDynamiqueCours(
    uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool AAvecProfsRemplaces, IDroitDeZYV* ADroitsUtilisateur,
    bool& AAbsencesDiverses) const {
  // Reset before any exit, so the caller can trust the flag whichever branch returns.
  AAbsencesDiverses = false;
  const TypeCours cours = FXiCours->Get(ANumeroCours);
  // Evaluated where it is called, not here, so each status places it at its own priority. Rights
  // are tested first, which spares the cancellation query for a user who may not see councils.
  const auto annuleParConseil = [&] {
    return PeutVoirConseils(ADroitsUtilisateur) &&
           FRequetesSubstituts->CoursEstAnnuleSurDomaine(ANumeroCours, ADomaine, CausesConseil);
  };
  switch (cours.StatutCours) {
    case S::EnseignementNormal: {
      TypeGenresRessource classes;
      classes.Inclure(G::Classe);
      classes.Inclure(G::PartieDivision);
      // An absent class comes before everything else: if the class is away and the teacher is
      // absent too, the label is OCEC_Pre_AbsenceClasse. Classes and class parts are both looked
      // for.
      if (!FXiAnnulationCours->ListeAbsencesDeGenresPourCoursAnnuleSurDomaine(ANumeroCours, ADomaine, classes).empty())
        return O::OCEC_Pre_AbsenceClasse;
      // A manual cancellation outranks the teachers' absences: when both apply on these weeks, the
      // course shows as cancelled and no motive is looked up.
      if (FRequetesSubstituts->CoursEstAnnuleSurDomaine(ANumeroCours, ADomaine, CauseManuelle))
        return O::OCEC_Pre_Annule;
      const TCardinalDynArray absencesProfs =
          FXiAnnulationCours->ListeAbsencesDuGenrePourCoursAnnuleSurDomaine(ANumeroCours, ADomaine, G::Professeur, 0);
      if (!absencesProfs.empty()) {
        // With one motive shared by all the absences, any of them can supply the label; the first
        // is used, and it exists because the list was just found not empty.
        if (FXiAbsenceRessource->ToutesLesAbsencesOntLeMemeMotif(absencesProfs))
          return TXiEtiquetteCours::OrigineCreationStandardDeStatutMotif(
              FRequetesAbsenceRessource->StatutMotifDeAbsenceNumero(absencesProfs.front()));
        // With differing motives no standard label fits. OCEC_Utilisateur alone would read as no
        // label at all, so the flag tells the two cases apart.
        AAbsencesDiverses = true;
        return O::OCEC_Utilisateur;
      }
      if (annuleParConseil()) return O::OCEC_Pre_AnnuleParConseil;
      // Catches the causes not handled above. A council cancellation hidden from the user also
      // ends here: the course shows as simply cancelled, without revealing the council.
      if (FRequetesSubstituts->CoursEstAnnuleSurDomaine(ANumeroCours, ADomaine, ToutesCausesAnnulation))
        return O::OCEC_Pre_Annule;
      return O::OCEC_Utilisateur;
    }
    case S::EnseignementRemplacement: {
      // Tested before the comparison, so a replacement course cancelled by a council shows that
      // and not how it differs from its initial course.
      if (annuleParConseil()) return O::OCEC_Pre_AnnuleParConseil;
      const TypeDifferencesSubstitut differences =
          FRequetesSubstituts->ComparerSubstitutEtCoursInitial(ANumeroCours, ADomaine);
      using C = TypeComparaisonSubstitut;
      // The set of differences is reduced to a single case, but the set itself is kept because
      // csSubstitutRessourceAbsente needs a finer test on it.
      switch (TRequetesSubstituts::DifferencesSubstitut2ComparaisonSubstitut(differences)) {
        case C::csSubstitutMaintenuIdentique: return O::OCEC_Pre_ATraiter;
        case C::csSubstitutMaintenu: return O::OCEC_Pre_Maintenu;
        case C::csSubstitutDeplace: return O::OCEC_Pre_Deplace;
        case C::csSubstitutMemesRessources: return O::OCEC_Pre_Modifie;
        case C::csSubstitutRemplaceIdentique:
        case C::csSubstitutRemplace: return O::OCEC_Pre_Remplacement;
        case C::csSubstitutOrphelin: return O::OCEC_Pre_Exceptionnel;
        // Counts as a replacement when the caller asked for the replaced teachers and the pupils
        // are the same. If either condition fails, the course shows as kept.
        case C::csSubstitutRessourceAbsente:
          return AAvecProfsRemplaces && differences.Contient(TypeDifferenceSubstitut::dsMemesEleves)
                     ? O::OCEC_Pre_Remplacement
                     : O::OCEC_Pre_Maintenu;
        default: return O::OCEC_Pre_Modifie;
      }
    }
    // The status alone decides for this case and the next: neither the weeks nor the causes nor
    // the user's rights are consulted.
    case S::EnseignementAnnule: return O::OCEC_Pre_Annule;
    case S::EnseignementPermanence: return O::OCEC_Pre_Permanence;
    default: return O::OCEC_Utilisateur;
  }
}

// Shared by the label and reason operations; AAvecLibelle chooses between the two texts, and
// AGenre matters for the label only. It takes the standard text of the computed origin, then
// refines it when that origin is a replacement.
std::string TRequetesVisuEtiquetteCours::StrDynamiqueCoursActualise(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                                    TypeGenreRessource AGenre, bool AAvecLibelle,
                                                                    bool AAvecProfsRemplaces,
                                                                    IDroitDeZYV* ADroitsUtilisateur) const {
  bool absencesDiverses = false;
  const O origine =
      OrigineCreationDynamiqueCours(ANumeroCours, ADomaine, AAvecProfsRemplaces, ADroitsUtilisateur, absencesDiverses);
  // Must come before the standard text is fetched, as the origin is OCEC_Utilisateur here and says
  // nothing of the absences. Label and reason get the same text.
  if (origine == O::OCEC_Utilisateur && absencesDiverses) return ChargerChaineRessource(GAbsencesDeProfesseur);
  const auto texteStd = [&](O AOrigine) {
    return AAvecLibelle ? FXiEtiquetteCours->GetLibelleStd(AOrigine, AGenre)
                        : FXiEtiquetteCours->GetRaisonStd(AOrigine);
  };
  std::string resultat = texteStd(origine);
  if (origine != O::OCEC_Pre_Remplacement) return resultat;

  const TypeDifferencesSubstitut differences =
      FRequetesSubstituts->ComparerSubstitutEtCoursInitial(ANumeroCours, ADomaine);
  const TCardinalDynArray profsPartis = FRequetesSubstituts->ProfsAyantDisparuDansSubstitut(ANumeroCours, ADomaine);
  // The text is refined only if some pupils are common to both courses, at least one teacher has
  // gone and the course still has a teacher on these weeks. If a teacher left and nobody teaches
  // in their place, the standard replacement text stays.
  if (!differences.Contient(TypeDifferenceSubstitut::dsElevesEnCommun) || profsPartis.empty() ||
      FXiRelationCoursRessource->NumerosArticlesDuCoursDuGenreSurDomaine(ANumeroCours, G::Professeur, ADomaine).empty())
    return resultat;
  // The names of the teachers gone, separated by commas, are put into a message that takes the
  // place of the standard text, for the reason as well as for the label.
  if (AAvecProfsRemplaces) {
    const std::string noms = FRequetesVisuRessource->StrNomsEtPrenomsProfs(std::span<const uint32_t>(profsPartis), ", ",
                                                                           TypeNomEtPrenomProfesseur::Prof_Nom_IPrenom);
    return FormaterMessage(TexteTraduit("WinAffCoursRemplacamentDe"), {noms});
  }
  const TCardinalDynArray remplaces =
      FXiRelationCoursSubstitut->NumerosCoursNormalsDeCoursSubstitutNumero(ANumeroCours);
  // In a co-teaching course the departure of one teacher can leave another in charge, so the
  // course reads as kept. This needs exactly one replaced course: with two, the replacement text
  // stays. The size test also guarantees that front() has an element.
  if (remplaces.size() == 1 && FXiCours->LeCoursNumeroEstUnCoursDeCoEnseignement(remplaces.front()))
    resultat = texteStd(O::OCEC_Pre_Maintenu);
  return resultat;
}

// Looks at the first week of the set and no other: for weeks 5 to 7, a label put on week 6 alone
// is not found and the caller falls back on the dynamic one.
uint32_t TRequetesVisuEtiquetteCours::EtiquetteChoisie(uint32_t ANumeroCours, const TypeDomaine& ADomaine) const {
  const int semaine = TMethodesDomaine::ChercherLaPremiereSemaine(ADomaine);
  const uint32_t relation =
      FXiRelationCoursEtiquette->NumeroArticleDeCoursEtSemaine(ANumeroCours, static_cast<uint32_t>(semaine));
  // The 0 of a missing relation is filtered out before Get, which is meant for a number that
  // exists.
  return relation == 0 ? 0 : FXiRelationCoursEtiquette->Get(relation).NumeroEtiquetteCours;
}

std::string TRequetesVisuEtiquetteCours::StrLibelleDynamiqueCoursActualise(uint32_t ANumeroCours,
                                                                           const TypeDomaine& ADomaine,
                                                                           TypeGenreRessource AGenreRessourceAffichage,
                                                                           bool AAvecProfsRemplaces,
                                                                           IDroitDeZYV* ADroitsUtilisateur) const {
  // The genre is reduced here because StrDynamiqueCoursActualise passes it to the label texts
  // unchanged.
  return StrDynamiqueCoursActualise(ANumeroCours, ADomaine, GenrePourLibelleDeGenreRessource(AGenreRessourceAffichage),
                                    true, AAvecProfsRemplaces, ADroitsUtilisateur);
}
std::string TRequetesVisuEtiquetteCours::StrRaisonDynamiqueCoursActualise(uint32_t ANumeroCours,
                                                                          const TypeDomaine& ADomaine,
                                                                          bool AAvecProfsRemplaces,
                                                                          IDroitDeZYV* ADroitsUtilisateur) const {
  // The reason does not depend on a genre; G::Professeur merely fills the parameter and is not
  // read when AAvecLibelle is false.
  return StrDynamiqueCoursActualise(ANumeroCours, ADomaine, G::Professeur, false, AAvecProfsRemplaces,
                                    ADroitsUtilisateur);
}
std::string TRequetesVisuEtiquetteCours::StrCodeDynamiqueCoursActualise(uint32_t ANumeroCours,
                                                                        const TypeDomaine& ADomaine,
                                                                        bool AAvecProfsRemplaces,
                                                                        IDroitDeZYV* ADroitsUtilisateur) const {
  bool absencesDiverses = false;
  const O origine =
      OrigineCreationDynamiqueCours(ANumeroCours, ADomaine, AAvecProfsRemplaces, ADroitsUtilisateur, absencesDiverses);
  // The flag for differing absences is not used: such a course has a text but no code. The
  // refinements made to the replacement text do not apply either, so the code stays that of the
  // computed origin.
  return origine == O::OCEC_Utilisateur ? std::string() : FXiEtiquetteCours->GetCodeStd(origine);
}

// The course is read first for its check alone. Without it, a label relation found for the number
// would give a text without the course ever being looked up.
std::string TRequetesVisuEtiquetteCours::StrLibelleEtiquetteCoursActualise(uint32_t ANumeroCours,
                                                                           const TypeDomaine& ADomaine,
                                                                           TypeGenreRessource AGenreRessourceAffichage,
                                                                           bool AAvecProfsRemplaces,
                                                                           IDroitDeZYV* ADroitsUtilisateur) const {
  (void)FXiCours->Get(ANumeroCours);  // a missing course raises
  // Any non-zero label chosen by the operator wins, and the course's state is then not computed.
  // Its genre is reduced here, whereas the dynamic operation below receives the raw genre and
  // reduces it itself.
  if (const uint32_t etiquette = EtiquetteChoisie(ANumeroCours, ADomaine))
    return FXiEtiquetteCours->GetLibelle(etiquette, GenrePourLibelleDeGenreRessource(AGenreRessourceAffichage));
  return StrLibelleDynamiqueCoursActualise(ANumeroCours, ADomaine, AGenreRessourceAffichage, AAvecProfsRemplaces,
                                           ADroitsUtilisateur);
}
std::string TRequetesVisuEtiquetteCours::StrRaisonEtiquetteCoursActualise(uint32_t ANumeroCours,
                                                                          const TypeDomaine& ADomaine,
                                                                          bool AAvecProfsRemplaces,
                                                                          IDroitDeZYV* ADroitsUtilisateur) const {
  (void)FXiCours->Get(ANumeroCours);  // a missing course raises
  // Same precedence as for the label text, without a genre. A chosen label is returned even when
  // its reason is empty; the dynamic reason does not fill the gap.
  if (const uint32_t etiquette = EtiquetteChoisie(ANumeroCours, ADomaine))
    return FXiEtiquetteCours->GetRaison(etiquette);
  return StrRaisonDynamiqueCoursActualise(ANumeroCours, ADomaine, AAvecProfsRemplaces, ADroitsUtilisateur);
}
std::string TRequetesVisuEtiquetteCours::StrCodeCoursActualise(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                               bool AAvecProfsRemplaces,
                                                               IDroitDeZYV* ADroitsUtilisateur) const {
  (void)FXiCours->Get(ANumeroCours);  // a missing course raises
  // A chosen label with an empty code likewise gives an empty code: the fallback depends on
  // whether a label was chosen, not on what it contains.
  if (const uint32_t etiquette = EtiquetteChoisie(ANumeroCours, ADomaine)) return FXiEtiquetteCours->GetCode(etiquette);
  return StrCodeDynamiqueCoursActualise(ANumeroCours, ADomaine, AAvecProfsRemplaces, ADroitsUtilisateur);
}

}  // namespace nv
