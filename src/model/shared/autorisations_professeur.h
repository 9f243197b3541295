// The rights records of a teacher rights profile (table_drv_autorisation_professeur.h): the rights in
// the marks product's teacher client (`TypeAutorisationVestrel`), and those of its teacher mode and of
// its web access (`TypeAutorisationModeEnseignant`, one record for each), with their sub-records.
// Booleans are one byte each; each record compares field by field. The older stored forms of these
// records and their conversions are in autorisations_professeur_anciennes.h.
//
// `TypeAutorisationAbsence` here is the teachers' absence rights; the staff profiles have a record of
// the same name of their own (`personnel::TypeAutorisationAbsence`, table_drv_autorisation_personnel.h).
#pragma once

#include <cstdint>

#include "core/type_info.h"

namespace nv {

// Rights of the head teacher of a class.
struct TypeAutorisationProfPrincipal {
  bool SaisieAppGenerale{};         // general appraisal
  bool ModifAppAutresProfs{};       // change other teachers' appraisals
  bool ModifPhotoEleve{};           // change pupils' photos
  bool ImpressionBulletin{};        // print report cards
  bool SaisieOrientation{};         // enter orientation
  bool ModifierMaquetteReleve{};    // change the marks-statement layout
  bool AccesModeConseilDeClasse{};  // class-council mode
  bool operator==(const TypeAutorisationProfPrincipal&) const = default;
};

// Rights in the marks product's teacher client: fifteen bytes.
struct TypeAutorisationVestrel {
  bool SaisieNotes{};
  bool CreationSousService{};
  bool AccesOrientation{};
  bool AccesHistorique{};
  bool AccesAssistantSaisie{};
  bool AccesCorrecteurOrthographique{};
  bool SaisirNiveauA2{};  // the A2 language level
  bool SaisirB2i{};       // the computer-skills certificate
  TypeAutorisationProfPrincipal AutProfPrincipal;
  bool operator==(const TypeAutorisationVestrel&) const = default;
};
static_assert(sizeof(TypeAutorisationVestrel) == 15);

// Absence rights of the teachers.
struct TypeAutorisationAbsence {
  bool AccederToutesAbsences{};
  bool AccederAbsencesSemaineEnCours{};
  uint32_t NbSemainesAvant{};  // weeks visible before the current one
  uint32_t NbSemainesApres{};  // weeks visible after it
  bool AutoriserSaisie{};
  uint32_t SaisieNbJoursAvant{};  // days back in which entry is allowed
  bool AccederStatistiqueParClasse{};
  bool SaisirAbsenceHorsDeSesCours{};
  bool SaisieAbsenceOuverte{};
  bool SaisieSimplifiee{};
  bool SaisieExclusion{};
  bool SaisieAutrePunition{};
  bool SaisieAbsenceDemiPension{};
  bool operator==(const TypeAutorisationAbsence&) const = default;
};

struct TypeAutorisationPunition {
  bool AccesPunitions{};
  bool SaisiePunitions{};
  bool CreerMotif{};
  bool AccesStatsPunitions{};
  bool operator==(const TypeAutorisationPunition&) const = default;
};

struct TypeAutorisationSanction {
  bool AccesSanctions{};
  bool SaisieSanctions{};
  bool AccesStatsSanctions{};
  bool operator==(const TypeAutorisationSanction&) const = default;
};

// The homework book.
struct TypeAutorisationCahierDeTexte {
  bool SaisieCahierDeTexte{};
  bool ToutConsulter{};
  bool JoindreDocument{};
  int32_t TailleMaxDocJoint{};  // the largest attached document
  bool operator==(const TypeAutorisationCahierDeTexte&) const = default;
};

// The web space.
struct TypeAutorisationNet {
  bool AccesLoginEleve{};
  bool AccesActualites{};
  bool SaisirActualites{};
  bool SaisirFournituresScolaires{};
  bool operator==(const TypeAutorisationNet&) const = default;
};

struct TypeAutorisationCompetence {
  bool SaisirCompetences{};
  bool SaisirPilier1{};
  bool SaisirNiveauA2{};
  bool SaisirPilier3{};
  bool SaisirPilier4{};
  bool SaisirPilier5{};
  bool SaisirPilier6{};
  bool SaisirPilier7{};
  bool SaisirPilierPerso{};
  bool SaisirGrille{};
  bool SaisirSousItems{};
  bool operator==(const TypeAutorisationCompetence&) const = default;
};

// Internships.
struct TypeAutorisationStage {
  bool ConsulterStage{};
  bool SaisieStage{};
  bool AccesOffreDeStage{};
  bool SaisieOffreDeStage{};
  bool AccesSession{};
  bool SaisieSession{};
  bool AccesEntreprise{};
  bool SaisieEntreprise{};
  bool AccesMaitreDeStage{};
  bool SaisieMaitreDeStage{};
  bool SaisieSuivi{};
  bool PublipostageConvention{};
  bool operator==(const TypeAutorisationStage&) const = default;
};

// Rights of the teacher mode, or of the web access.
struct TypeAutorisationModeEnseignant {
  bool SaisieNotes{};
  bool CreationSousService{};
  bool AccesServiceAutreProfs{};
  bool MasquerAppreciation{};
  bool AccesOrientation{};
  bool AccesDossierEleve{};
  bool AccesStage{};
  bool AccesFicheInfirmerie{};
  bool AccesDossierVieScolaire{};
  bool AccesPhotoEleve{};
  bool AccesHistorique{};
  bool AccesToutBulletin{};
  bool AccesAgenda{};
  bool AccesMenu{};
  bool AccesAssistantSaisie{};
  bool AccesCorrecteurOrthographique{};
  TypeAutorisationAbsence AutAbsence;
  TypeAutorisationPunition AutPunition;
  TypeAutorisationSanction AutSanction;
  TypeAutorisationCahierDeTexte AutCahierDeTexte;
  TypeAutorisationProfPrincipal AutProfPrincipal;
  bool ImportVestrel{};
  bool DeciderReceptionMailParents{};
  TypeAutorisationNet AutNet;
  bool AccesNotesEtDevoirs{};
  bool ModifierFicheService{};
  bool ModifCoefGeneral{};
  bool AccesTrombinoProf{};
  bool AccesEmploiDuTemps{};
  bool AccesFicheResponsables{};
  TypeAutorisationCompetence AutCompetence;
  TypeAutorisationStage AutStage;
  bool AccesExportICAL{};
  bool ModifierFicheProf{};
  bool operator==(const TypeAutorisationModeEnseignant&) const = default;
};

}  // namespace nv

NV_RECORD(nv::TypeAutorisationProfPrincipal, SaisieAppGenerale, ModifAppAutresProfs, ModifPhotoEleve,
          ImpressionBulletin, SaisieOrientation, ModifierMaquetteReleve, AccesModeConseilDeClasse)
NV_RECORD(nv::TypeAutorisationVestrel, SaisieNotes, CreationSousService, AccesOrientation, AccesHistorique,
          AccesAssistantSaisie, AccesCorrecteurOrthographique, SaisirNiveauA2, SaisirB2i, AutProfPrincipal)
NV_RECORD(nv::TypeAutorisationAbsence, AccederToutesAbsences, AccederAbsencesSemaineEnCours, NbSemainesAvant,
          NbSemainesApres, AutoriserSaisie, SaisieNbJoursAvant, AccederStatistiqueParClasse,
          SaisirAbsenceHorsDeSesCours, SaisieAbsenceOuverte, SaisieSimplifiee, SaisieExclusion, SaisieAutrePunition,
          SaisieAbsenceDemiPension)
NV_RECORD(nv::TypeAutorisationPunition, AccesPunitions, SaisiePunitions, CreerMotif, AccesStatsPunitions)
NV_RECORD(nv::TypeAutorisationSanction, AccesSanctions, SaisieSanctions, AccesStatsSanctions)
NV_RECORD(nv::TypeAutorisationCahierDeTexte, SaisieCahierDeTexte, ToutConsulter, JoindreDocument, TailleMaxDocJoint)
NV_RECORD(nv::TypeAutorisationNet, AccesLoginEleve, AccesActualites, SaisirActualites, SaisirFournituresScolaires)
NV_RECORD(nv::TypeAutorisationCompetence, SaisirCompetences, SaisirPilier1, SaisirNiveauA2, SaisirPilier3,
          SaisirPilier4, SaisirPilier5, SaisirPilier6, SaisirPilier7, SaisirPilierPerso, SaisirGrille, SaisirSousItems)
NV_RECORD(nv::TypeAutorisationStage, ConsulterStage, SaisieStage, AccesOffreDeStage, SaisieOffreDeStage, AccesSession,
          SaisieSession, AccesEntreprise, SaisieEntreprise, AccesMaitreDeStage, SaisieMaitreDeStage, SaisieSuivi,
          PublipostageConvention)
NV_RECORD(nv::TypeAutorisationModeEnseignant, SaisieNotes, CreationSousService, AccesServiceAutreProfs,
          MasquerAppreciation, AccesOrientation, AccesDossierEleve, AccesStage, AccesFicheInfirmerie,
          AccesDossierVieScolaire, AccesPhotoEleve, AccesHistorique, AccesToutBulletin, AccesAgenda, AccesMenu,
          AccesAssistantSaisie, AccesCorrecteurOrthographique, AutAbsence, AutPunition, AutSanction, AutCahierDeTexte,
          AutProfPrincipal, ImportVestrel, DeciderReceptionMailParents, AutNet, AccesNotesEtDevoirs,
          ModifierFicheService, ModifCoefGeneral, AccesTrombinoProf, AccesEmploiDuTemps, AccesFicheResponsables,
          AutCompetence, AutStage, AccesExportICAL, ModifierFicheProf)
