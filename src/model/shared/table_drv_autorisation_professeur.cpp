// Generated part and rules of the teacher rights profiles table.
#include "model/shared/table_drv_autorisation_professeur.h"

#include <algorithm>

namespace nv {

// Sets the default rights of a new teacher profile, decides from the stored origin which profiles
// may be changed, and converts the timetable rights between their record and the raw bytes kept in
// the profile. Reading these bytes depends on their count matching the record exactly, which
// writing ensures.
NV_TABLE_DEFINITIONS(AutorisationProfesseur)

void TXiAutorisationProfesseur::InitialiserArticle(TypeAutorisationProfesseur& AArticle) {
  ViderArticle(AArticle);
  // Set after the emptying, which would wipe it; EstModifiable later relies on this value.
  AArticle.OrigineCreation = O::OCAPr_Utilisateur;

  TypeAutorisationVestrel& vestrel = AArticle.AutVestrel;
  vestrel.SaisieNotes = true;
  vestrel.CreationSousService = true;
  vestrel.AccesAssistantSaisie = true;
  vestrel.AccesCorrecteurOrthographique = true;

  TypeAutorisationModeEnseignant& enseignant = AArticle.AutModeEnseignant;
  enseignant.SaisieNotes = true;
  enseignant.CreationSousService = true;
  enseignant.AccesPhotoEleve = true;
  enseignant.AccesAssistantSaisie = true;
  enseignant.AccesCorrecteurOrthographique = true;
  enseignant.AccesNotesEtDevoirs = true;
  enseignant.ModifierFicheService = true;
  enseignant.AutProfPrincipal.ModifPhotoEleve = true;
  enseignant.AutCahierDeTexte.SaisieCahierDeTexte = true;
  enseignant.AutCahierDeTexte.JoindreDocument = true;
  enseignant.AutCahierDeTexte.TailleMaxDocJoint = TailleMaxDocJointParDefaut;

  TypeAutorisationModeEnseignant& internet = AArticle.AutInternet;
  internet.SaisieNotes = true;
  internet.AutCahierDeTexte.JoindreDocument = true;
  internet.AutCahierDeTexte.TailleMaxDocJoint = TailleMaxDocJointParDefaut;

  // With no bytes, LireDroitsZyv returns false for a new profile until EcrireDroitsZyv has filled
  // them.
  AArticle.AutZyv.clear();
  AArticle.DeconnexionAuto = true;
  AArticle.DelaiDeconnexion = DelaiDeconnexionParDefaut;
}

bool TXiAutorisationProfesseur::EstModifiable(uint32_t ANumero) {
  const TArticleXi<TypeAutorisationProfesseur>* article = GetArticle(ANumero);
  // The null test comes first, so a number without a live record gives false instead of being
  // dereferenced.
  return article && article->FContenu.OrigineCreation == O::OCAPr_Utilisateur;
}

bool TXiAutorisationProfesseur::LireDroitsZyv(const TypeAutorisationProfesseur& AArticle,
                                              TypeDroitsFonctionnelsZYV& ADroits) {
  // The copy below writes as many bytes as the profile holds: a longer sequence would run past the
  // end of ADroits, and a shorter one would leave its tail unchanged. On a mismatch ADroits keeps
  // its previous content.
  if (AArticle.AutZyv.size() != ADroits.Octets.size()) return false;
  std::copy(AArticle.AutZyv.begin(), AArticle.AutZyv.end(), ADroits.Octets.begin());
  return true;
}

void TXiAutorisationProfesseur::EcrireDroitsZyv(TypeAutorisationProfesseur& AArticle,
                                                const TypeDroitsFonctionnelsZYV& ADroits) {
  // Replaces the whole sequence, whatever its former length, so the size check of LireDroitsZyv
  // passes afterwards.
  AArticle.AutZyv.assign(ADroits.Octets.begin(), ADroits.Octets.end());
}

}  // namespace nv
