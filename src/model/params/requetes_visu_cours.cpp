// The display strings of families, GEP groups, teacher profiles and courses.
#include "model/params/requetes_visu_cours.h"

#include "core/textes_traduits.h"
#include "model/params/requetes_cours.h"

namespace nv {

// --- Families ---

TRequetesVisuFamille::TRequetesVisuFamille(TXiFamille* AXiFamille, TXiRelationFamille* AXiRelationFamille,
                                           TXiSousFamille* AXiSousFamille)
    : FXiFamille(AXiFamille), FXiRelationFamille(AXiRelationFamille), FXiSousFamille(AXiSousFamille) {}

// The sub-family is reached in two steps: the family and element pair gives a relation row, and
// that row holds the sub-family number handed to the one-argument overload. When no relation row
// is found the result is an empty string, which a caller can't tell from a sub-family whose name
// is empty.
std::string TRequetesVisuFamille::NomSousFamille(uint32_t ANumeroElement, uint32_t ANumeroFamille) const {
  const uint32_t relation = FXiRelationFamille->NumeroArticleDeFamilleEtElement(ANumeroFamille, ANumeroElement);
  const auto* article = FXiRelationFamille->GetArticle(relation);
  return article ? NomSousFamille(article->FContenu.NumeroSousFamille) : std::string();
}
// An unknown number gives an empty string, so the two-argument overload can pass on the number
// stored in the relation without testing it.
std::string TRequetesVisuFamille::NomSousFamille(uint32_t ANumeroSousFamille) const {
  const auto* sousFamille = FXiSousFamille->GetArticle(ANumeroSousFamille);
  return sousFamille ? std::string(sousFamille->FContenu.Nom) : std::string();
}

// Rows are appended: AListe isn't cleared here, so a caller that wants only this genre must pass
// an empty list.
void TRequetesVisuFamille::RemplirListeFamilles(TypeGenreFamille AGenreFamille, TListeLignes& AListe) const {
  TypeFamille masque{};
  masque.GenreFamille = AGenreFamille;
  TypeIter<TypeFamille> iter = FXiFamille->FIndexParGenreEtNom->InitSearch(masque, 1);
  // Suivant must run first, since FArticle is read only once it has succeeded. The genre test ends
  // the walk at the first row of another genre, which relies on the index keeping the rows of one
  // genre together.
  while (iter.Suivant() && iter.FArticle->FContenu.GenreFamille == AGenreFamille)
    AListe.push_back({std::string(iter.FArticle->FContenu.Nom), iter.Numero()});
}

// Every genre without its own case falls to Professeur, so a new family genre needs a case here
// and in the reverse conversion below.
TypeGenreRessource TRequetesVisuFamille::GenreFamilleAGenreRessource(TypeGenreFamille AGenreFamille) {
  switch (AGenreFamille) {
    case TypeGenreFamille::FamGroupe: return TypeGenreRessource::Groupe;
    case TypeGenreFamille::FamClasse: return TypeGenreRessource::Classe;
    case TypeGenreFamille::FamSalle: return TypeGenreRessource::Salle;
    default: return TypeGenreRessource::Professeur;
  }
}
// Not a strict inverse of the conversion above: PartieDivision, for example, gives FamProfesseur,
// which converts back to Professeur.
TypeGenreFamille TRequetesVisuFamille::GenreFamilleDeGenreRessource(TypeGenreRessource AGenreRessource) {
  switch (AGenreRessource) {
    case TypeGenreRessource::Groupe: return TypeGenreFamille::FamGroupe;
    case TypeGenreRessource::Classe: return TypeGenreFamille::FamClasse;
    case TypeGenreRessource::Salle: return TypeGenreFamille::FamSalle;
    default: return TypeGenreFamille::FamProfesseur;
  }
}

// --- GEP groups ---

std::string TRequetesVisuGroupeGEP::StrNomGroupeGEP(uint32_t ANumeroGroupeGEP) const {
  // Number 0 means no group and is answered before the table is read; any other number goes to
  // Get, whose result is used without a null test.
  return ANumeroGroupeGEP == 0 ? std::string() : std::string(FXiGroupeGEP->Get(ANumeroGroupeGEP).Nom);
}
std::string TRequetesVisuGroupeGEP::StrANFFGroupeGEP(uint32_t ANumeroGroupeGEP) const {
  return ANumeroGroupeGEP == 0 ? std::string() : std::string(FXiGroupeGEP->Get(ANumeroGroupeGEP).ANFF);
}

// --- Teacher profiles ---

std::string TRequetesVisuProfils::StrLibelleAutorisationProfesseur(uint32_t ANumeroAutorisationProfesseur) const {
  // Unlike the GEP group names, a missing row is tolerated here and gives an empty label.
  const auto* profil = FXiAutorisationProfesseur->GetArticle(ANumeroAutorisationProfesseur);
  return profil ? std::string(profil->FContenu.Libelle) : std::string();
}
void TRequetesVisuProfils::RemplirListeLibelleAutorisationProfesseur(TListeLignes& AListe) const {
  // Walking the label index rather than the table gives the lines in the order of that index. They
  // are added after whatever AListe already holds.
  TypeIter<TypeAutorisationProfesseur> iter = FXiAutorisationProfesseur->FIndexParLibelle->FromStart();
  while (iter.Suivant()) AListe.push_back({std::string(iter.FArticle->FContenu.Libelle), iter.Numero()});
}

// --- Courses ---

std::string TRequetesVisuCours::StrModaliteDElection(TypeModaliteDElection AModalite, bool AAvecAbbreviation) {
  using M = TypeModaliteDElection;
  // SansModalite and Sans are distinct values: the first abbreviates to an empty string, the
  // second to "S".
  switch (AModalite) {
    case M::SansModalite: return AAvecAbbreviation ? "" : "SansModalite";
    case M::Sans: return AAvecAbbreviation ? "S" : "Sans";
    case M::Obligatoire: return AAvecAbbreviation ? "O" : "Obligatoire";
    case M::Facultative: return AAvecAbbreviation ? "F" : "Facultative";
    case M::Normale: return AAvecAbbreviation ? "N" : "Normale";
    case M::Extra: return AAvecAbbreviation ? "X" : "Extra";
  }
  // Reached only by a value outside the enumerators above, since each case returns.
  return AAvecAbbreviation ? "?" : "??";
}

std::string TRequetesVisuCours::StrGenreDureePrev(TypeGenreDureePrev AGenreDureePrev) {
  switch (AGenreDureePrev) {
    case TypeGenreDureePrev::gdpClasse: return "Classe";
    case TypeGenreDureePrev::gdpDedoublee: return "Dedoublee";
    case TypeGenreDureePrev::gdpReduite: return "Reduite";
  }
  return {};
}

// These texts go through TexteTraduit by key, whereas the two functions above return fixed
// strings.
std::string TRequetesVisuCours::StrStatutCours(TypeStatutCours AStatut) {
  switch (AStatut) {
    case TypeStatutCours::EnseignementNormal: return TexteTraduit("WinCoursEnseignementNormal");
    case TypeStatutCours::ConseilDeClasse: return TexteTraduit("WinCoursConseilDeClasse");
    case TypeStatutCours::EnseignementRemplacement: return TexteTraduit("WinCoursEnseignementRemplacement");
    case TypeStatutCours::EnseignementAnnule: return TexteTraduit("WinCoursEnseignementAnnule");
    case TypeStatutCours::EnseignementPermanence: return TexteTraduit("WinCoursEnseignementPermanence");
  }
  return "??";
}

TypeEtatUICours TRequetesVisuCours::EtatUI(uint32_t ANumeroCours) const {
  const auto* article = FXiCours->GetArticle(ANumeroCours);
  if (!article) return TypeEtatUICours::uiEchec;
  // A copy, not a reference, because the next line may replace it with the parent course.
  TypeCours cours = article->FContenu;
  // A child course shows its parent's state: its own Etat and VerrouJaune are ignored from here
  // on.
  if (cours.Parente == TypeParenteCours::CoursFils) cours = FXiCours->Get(cours.NumeroCoursPere);
  switch (cours.Etat) {
    case TypeEtatCours::Impose: return TypeEtatUICours::uiVRouge;
    // The yellow lock counts only for a placed course; an Impose course is red whatever
    // VerrouJaune says.
    case TypeEtatCours::Pose: return cours.VerrouJaune ? TypeEtatUICours::uiVJaune : TypeEtatUICours::uiPose;
    case TypeEtatCours::APoser: return TypeEtatUICours::uiNonPose;
    case TypeEtatCours::EnEchec: break;
  }
  return TypeEtatUICours::uiEchec;
}

TypeImpSeancesProfs TRequetesVisuCours::ImpressionSeancesProfsParDefautDuCours(uint32_t ANumeroCours) const {
  const auto* article = FXiCours->GetArticle(ANumeroCours);
  // Only a parent course has a default; a missing, simple or child course gets TISP_Aucun.
  if (!article || article->FContenu.Parente != TypeParenteCours::CoursPere) return TypeImpSeancesProfs::TISP_Aucun;
  const TypeDomaine plein = TypeDomaine::DomainePlein();
  // Stays true until a teacher row with an empty NomGroupe is met, so a course without teacher
  // rows also gets TISP_Groupes.
  bool tousNommes = true;
  for (uint32_t relation : FXiRelationCoursRessource->NumerosArticlesDuCoursDuGenreSurDomaine(
           ANumeroCours, TypeGenreRessource::Professeur, plein))
    if (std::string(FXiRelationCoursRessource->Get(relation).NomGroupe).empty()) {
      tousNommes = false;
      break;
    }
  if (tousNommes) return TypeImpSeancesProfs::TISP_Groupes;
  TypeEnsemblesRessources ensembles;
  FXiRelationCoursRessource->EnsemblesRessourcesDeCoursNumero(ANumeroCours, plein, ensembles);
  const int32_t classes = ensembles[TypeGenreRessource::Classe].Count();
  const int32_t groupes = ensembles[TypeGenreRessource::Groupe].Count();
  const int32_t parties = ensembles[TypeGenreRessource::PartieDivision].Count();
  if (classes + groupes + parties == 0) return TypeImpSeancesProfs::TISP_Classes;
  // With 1 class and 2 parts, the child courses decide between TISP_Classes and TISP_Parties; with
  // 0 classes, 0 groups and 2 parts, this test fails and the answer is TISP_Parties without that
  // query.
  if (classes > 0 || groupes > 0)
    return FRequetesCours->LesCoursFilsDuCoursNumeroNontPasQueDesPartiesDeDedoublement(ANumeroCours, plein)
               ? TypeImpSeancesProfs::TISP_Classes
               : TypeImpSeancesProfs::TISP_Parties;
  return TypeImpSeancesProfs::TISP_Parties;
}

}  // namespace nv
