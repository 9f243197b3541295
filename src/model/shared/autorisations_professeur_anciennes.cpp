// Conversions of the older stored forms of the teacher rights records to the current records.
#include "model/shared/autorisations_professeur_anciennes.h"

namespace nv {

// A field copied under its own name.
#define NV_FORME_COPIER(champ) resultat.champ = champ;

// Fields with no stored counterpart keep whatever a fresh TypeAutorisationAbsence holds, so the
// result depends on that record's own initial values. The same goes for the conversions below that
// fill a local `resultat` field by field.
TypeAutorisationAbsence TypeNetAutorisationAbsenceTBXAvant12::VersCourant() const {
  TypeAutorisationAbsence resultat;
  NV_FORME_COPIER(AccederToutesAbsences)
  NV_FORME_COPIER(AccederAbsencesSemaineEnCours)
  NV_FORME_COPIER(NbSemainesAvant)
  NV_FORME_COPIER(NbSemainesApres)
  NV_FORME_COPIER(AutoriserSaisie)
  NV_FORME_COPIER(SaisieNbJoursAvant)
  NV_FORME_COPIER(AccederStatistiqueParClasse)
  NV_FORME_COPIER(SaisirAbsenceHorsDeSesCours)
  NV_FORME_COPIER(SaisieAbsenceOuverte)
  NV_FORME_COPIER(SaisieSimplifiee)
  return resultat;
}

TypeAutorisationAbsence TypeNetAutorisationAbsenceTBXAvant11::VersCourant() const {
  TypeAutorisationAbsence resultat;
  NV_FORME_COPIER(AccederToutesAbsences)
  NV_FORME_COPIER(AccederAbsencesSemaineEnCours)
  NV_FORME_COPIER(NbSemainesAvant)
  NV_FORME_COPIER(NbSemainesApres)
  NV_FORME_COPIER(AccederStatistiqueParClasse)
  NV_FORME_COPIER(SaisirAbsenceHorsDeSesCours)
  NV_FORME_COPIER(SaisieAbsenceOuverte)
  resultat.AutoriserSaisie = SaisirAbsenceDuJour;
  // One stored flag stands for both a right and a number of days: True gives AutoriserSaisie True
  // with 1 day, False gives False with 0 days.
  resultat.SaisieNbJoursAvant = SaisirAbsenceDuJour ? 1 : 0;
  return resultat;
}

// The values go in by position, so their order must match the declaration order of
// TypeAutorisationPunition. All four are Booleans, so two swapped names would still compile and
// silently exchange the rights. The other conversions that return a braced list depend on order in
// the same way.
TypeAutorisationPunition TypeNetAutorisationPunitionTBXAvant12::VersCourant() const {
  return {AccesPunitions, SaisiePunitions, CreerMotif, AccesStatsPunitions};
}

TypeAutorisationSanction TypeNetAutorisationSanctionTBXAvant12::VersCourant() const {
  return {AccesSanctions, SaisieSanctions, AccesStatsSanctions};
}

TypeAutorisationCahierDeTexte TypeNetAutorisationCahierDeTexteTBXAvant12::VersCourant() const {
  return {SaisieCahierDeTexte, ToutConsulter, JoindreDocument, TailleMaxDocJoint};
}

// Gives the same values as the packed form; only the stored positions differ. One padding byte at
// offset 3 puts TailleMaxDocJoint at 4, so the record takes 8 bytes instead of 7.
TypeAutorisationCahierDeTexte TypeNetAutorisationCahierDeTexteTBXAvant11::VersCourant() const {
  return {SaisieCahierDeTexte, ToutConsulter, JoindreDocument, TailleMaxDocJoint};
}

// Serves both the teacher-mode forms and the teacher client form, so a change here reaches both
// current records.
TypeAutorisationProfPrincipal TypeNetAutorisationProfPrincipalTBXAvant12::VersCourant() const {
  return {SaisieAppGenerale, ModifAppAutresProfs,    ModifPhotoEleve,         ImpressionBulletin,
          SaisieOrientation, ModifierMaquetteReleve, AccesModeConseilDeClasse};
}

TypeAutorisationNet TypeNetAutorisationNetTBXAvant12::VersCourant() const {
  return {AccesLoginEleve, AccesActualites, SaisirActualites, SaisirFournituresScolaires};
}

TypeAutorisationCompetence TypeNetAutorisationCompetenceTBXAvant12::VersCourant() const {
  TypeAutorisationCompetence resultat;
  NV_FORME_COPIER(SaisirCompetences)
  NV_FORME_COPIER(SaisirPilier1)
  NV_FORME_COPIER(SaisirNiveauA2)
  NV_FORME_COPIER(SaisirPilier3)
  NV_FORME_COPIER(SaisirPilier4)
  NV_FORME_COPIER(SaisirPilier5)
  NV_FORME_COPIER(SaisirPilier6)
  NV_FORME_COPIER(SaisirPilier7)
  return resultat;
}

TypeAutorisationStage TypeNetAutorisationStageTBXAvant12::VersCourant() const {
  TypeAutorisationStage resultat;
  NV_FORME_COPIER(ConsulterStage)
  NV_FORME_COPIER(SaisieStage)
  NV_FORME_COPIER(AccesOffreDeStage)
  NV_FORME_COPIER(SaisieOffreDeStage)
  NV_FORME_COPIER(AccesEntreprise)
  NV_FORME_COPIER(SaisieEntreprise)
  NV_FORME_COPIER(AccesMaitreDeStage)
  NV_FORME_COPIER(SaisieMaitreDeStage)
  return resultat;
}

namespace {

// The first steps of both generations' teacher-mode conversions: the sixteen leading Booleans, the
// absence, punishment, sanction, homework-book and head-teacher rights, then the fields up to the
// teachers' photo board.
template <class F>
TypeAutorisationModeEnseignant ModeEnseignantJusquAuTrombinoscope(const F& AForme) {
  // F is either teacher-mode form; the template works because both use the same member names up to
  // AccesTrombinoProf. Past that point the competence and export fields differ between
  // generations, so each caller completes the record itself.
  TypeAutorisationModeEnseignant resultat;
// Each list entry carries a kind, an offset, a type and a name, and only the name is used here. A
// Boolean added to the shared list is therefore copied for both generations, provided the current
// record has a field of that name.
#define NV_FORME_COPIER_ENTREE(K, O, Enc, champ) resultat.champ = AForme.champ;
  NV_FORME_BOOLEENS_MODE_ENSEIGNANT(NV_FORME_COPIER_ENTREE)
#undef NV_FORME_COPIER_ENTREE
  resultat.AutAbsence = AForme.AutAbsence.VersCourant();
  resultat.AutPunition = AForme.AutPunition.VersCourant();
  resultat.AutSanction = AForme.AutSanction.VersCourant();
  resultat.AutCahierDeTexte = AForme.AutCahierDeTexte.VersCourant();
  resultat.AutProfPrincipal = AForme.AutProfPrincipal.VersCourant();
  resultat.ImportVestrel = AForme.ImportVestrel;
  resultat.DeciderReceptionMailParents = AForme.DeciderReceptionMailParents;
  resultat.AutNet = AForme.AutNet.VersCourant();
  resultat.AccesNotesEtDevoirs = AForme.AccesNotesEtDevoirs;
  resultat.ModifierFicheService = AForme.ModifierFicheService;
  resultat.ModifCoefGeneral = AForme.ModifCoefGeneral;
  resultat.AccesTrombinoProf = AForme.AccesTrombinoProf;
  return resultat;
}

}  // namespace

TypeAutorisationModeEnseignant TypeNetAutorisationModeEnseignantTBXAvant12::VersCourant() const {
  TypeAutorisationModeEnseignant resultat = ModeEnseignantJusquAuTrombinoscope(*this);
  resultat.AutCompetence = AutCompetence.VersCourant();
  // Must come after the assignment of the whole AutCompetence record, which would otherwise
  // overwrite it. With SaisirPilier4 stored True and SaisirB2i stored False, the result is False.
  resultat.AutCompetence.SaisirPilier4 = SaisirB2i;
  NV_FORME_COPIER(AccesEmploiDuTemps)
  NV_FORME_COPIER(AccesFicheResponsables)
  resultat.AutStage = AutStage.VersCourant();
  NV_FORME_COPIER(AccesExportICAL)
  return resultat;
}

TypeAutorisationModeEnseignant TypeNetAutorisationModeEnseignantTBXAvant11::VersCourant() const {
  TypeAutorisationModeEnseignant resultat = ModeEnseignantJusquAuTrombinoscope(*this);
  // This form holds no competence record, so the flag goes straight into the one in `resultat`. No
  // later step assigns that record as a whole, so this value and SaisirPilier4 below both last.
  resultat.AutCompetence.SaisirNiveauA2 = SaisirNiveauA2;
  NV_FORME_COPIER(AccesEmploiDuTemps)
  NV_FORME_COPIER(AccesFicheResponsables)
  resultat.AutStage = AutStage.VersCourant();
  resultat.AutCompetence.SaisirPilier4 = SaisirB2i;
  return resultat;
}

// SaisirNiveauA2 and SaisirB2i stay flags of their own here, whereas the teacher-mode conversions
// before 11.0.0 move them into the competence rights.
TypeAutorisationVestrel TypeNetAutorisationVestrelTBXAvant12::VersCourant() const {
  TypeAutorisationVestrel resultat;
  NV_FORME_COPIER(SaisieNotes)
  NV_FORME_COPIER(CreationSousService)
  NV_FORME_COPIER(AccesOrientation)
  NV_FORME_COPIER(AccesHistorique)
  NV_FORME_COPIER(AccesAssistantSaisie)
  NV_FORME_COPIER(AccesCorrecteurOrthographique)
  NV_FORME_COPIER(SaisirNiveauA2)
  NV_FORME_COPIER(SaisirB2i)
  resultat.AutProfPrincipal = AutProfPrincipal.VersCourant();
  return resultat;
}

#undef NV_FORME_COPIER

}  // namespace nv
