// The older stored forms of the teacher rights records (autorisations_professeur.h), as bases written
// by older versions of the marks product hold them, and their conversions to the current records
// (`VersCourant`), which the readers of such bases call for the three rights records of each profile.
// Two generations: the forms of the versions before 12.0.0 (`...TBXAvant12`, packed: no padding) and
// those of the versions before 11.0.0 (`...TBXAvant11`, each Cardinal and Integer on a multiple of four
// bytes, a record holding one padded to a multiple of four). The layouts are declared as data
// (formes_stockees.h); a sub-record that has one layout in both generations has one declaration, named
// by both.
//
// The conversions copy fields (a Boolean is True for any non-zero stored byte) and never fail. A field
// of the current record that the older form lacks takes False, the value a new profile gives it in
// both its teacher mode and its web access (TXiAutorisationProfesseur::InitialiserArticle): the
// absence rights SaisieExclusion, SaisieAutrePunition, SaisieAbsenceDemiPension (and SaisieSimplifiee
// from the forms before 11.0.0), the competence flags SaisirPilierPerso, SaisirGrille, SaisirSousItems
// (before 11.0.0: every competence flag but SaisirNiveauA2 and SaisirPilier4), the internship flags
// AccesSession, SaisieSession, SaisieSuivi, PublipostageConvention, ModifierFicheProf, and before 11.0.0
// AccesExportICAL. The teacher-mode forms give the competence right SaisirPilier4 from the stored
// SaisirB2i, over whatever the stored competence record says.
//
// Pure functions; any thread.
#pragma once

#include <cstdint>

#include "model/shared/autorisations_professeur.h"
#include "model/shared/formes_stockees.h"

namespace nv {

// --- Sub-records ---

#define NV_FORME_NetAutorisationAbsenceTBXAvant12(E)  \
  E(Champ, 0, Booleen, AccederToutesAbsences)         \
  E(Champ, 1, Booleen, AccederAbsencesSemaineEnCours) \
  E(Champ, 2, Cardinal, NbSemainesAvant)              \
  E(Champ, 6, Cardinal, NbSemainesApres)              \
  E(Champ, 10, Booleen, AutoriserSaisie)              \
  E(Champ, 11, Cardinal, SaisieNbJoursAvant)          \
  E(Champ, 15, Booleen, AccederStatistiqueParClasse)  \
  E(Champ, 16, Booleen, SaisirAbsenceHorsDeSesCours)  \
  E(Champ, 17, Booleen, SaisieAbsenceOuverte)         \
  E(Champ, 18, Booleen, SaisieSimplifiee)
NV_FORME_STOCKEE(NetAutorisationAbsenceTBXAvant12, 19, TypeAutorisationAbsence)

// The entry of the day's absences allowed (SaisirAbsenceDuJour) gives the entry right and one day back.
#define NV_FORME_NetAutorisationAbsenceTBXAvant11(E)  \
  E(Champ, 0, Booleen, AccederToutesAbsences)         \
  E(Champ, 1, Booleen, AccederAbsencesSemaineEnCours) \
  E(Bourrage, 2, 2)                                   \
  E(Champ, 4, Cardinal, NbSemainesAvant)              \
  E(Champ, 8, Cardinal, NbSemainesApres)              \
  E(Champ, 12, Booleen, SaisirAbsenceDuJour)          \
  E(Champ, 13, Booleen, AccederStatistiqueParClasse)  \
  E(Champ, 14, Booleen, SaisirAbsenceHorsDeSesCours)  \
  E(Champ, 15, Booleen, SaisieAbsenceOuverte)
NV_FORME_STOCKEE(NetAutorisationAbsenceTBXAvant11, 16, TypeAutorisationAbsence)

#define NV_FORME_NetAutorisationPunitionTBXAvant12(E) \
  E(Champ, 0, Booleen, AccesPunitions)                \
  E(Champ, 1, Booleen, SaisiePunitions)               \
  E(Champ, 2, Booleen, CreerMotif)                    \
  E(Champ, 3, Booleen, AccesStatsPunitions)
NV_FORME_STOCKEE(NetAutorisationPunitionTBXAvant12, 4, TypeAutorisationPunition)
using TypeNetAutorisationPunitionTBXAvant11 = TypeNetAutorisationPunitionTBXAvant12;

#define NV_FORME_NetAutorisationSanctionTBXAvant12(E) \
  E(Champ, 0, Booleen, AccesSanctions)                \
  E(Champ, 1, Booleen, SaisieSanctions)               \
  E(Champ, 2, Booleen, AccesStatsSanctions)
NV_FORME_STOCKEE(NetAutorisationSanctionTBXAvant12, 3, TypeAutorisationSanction)
using TypeNetAutorisationSanctionTBXAvant11 = TypeNetAutorisationSanctionTBXAvant12;

#define NV_FORME_NetAutorisationCahierDeTexteTBXAvant12(E) \
  E(Champ, 0, Booleen, SaisieCahierDeTexte)                \
  E(Champ, 1, Booleen, ToutConsulter)                      \
  E(Champ, 2, Booleen, JoindreDocument)                    \
  E(Champ, 3, Integer, TailleMaxDocJoint)
NV_FORME_STOCKEE(NetAutorisationCahierDeTexteTBXAvant12, 7, TypeAutorisationCahierDeTexte)

#define NV_FORME_NetAutorisationCahierDeTexteTBXAvant11(E) \
  E(Champ, 0, Booleen, SaisieCahierDeTexte)                \
  E(Champ, 1, Booleen, ToutConsulter)                      \
  E(Champ, 2, Booleen, JoindreDocument)                    \
  E(Bourrage, 3, 1)                                        \
  E(Champ, 4, Integer, TailleMaxDocJoint)
NV_FORME_STOCKEE(NetAutorisationCahierDeTexteTBXAvant11, 8, TypeAutorisationCahierDeTexte)

#define NV_FORME_NetAutorisationProfPrincipalTBXAvant12(E) \
  E(Champ, 0, Booleen, SaisieAppGenerale)                  \
  E(Champ, 1, Booleen, ModifAppAutresProfs)                \
  E(Champ, 2, Booleen, ModifPhotoEleve)                    \
  E(Champ, 3, Booleen, ImpressionBulletin)                 \
  E(Champ, 4, Booleen, SaisieOrientation)                  \
  E(Champ, 5, Booleen, ModifierMaquetteReleve)             \
  E(Champ, 6, Booleen, AccesModeConseilDeClasse)
NV_FORME_STOCKEE(NetAutorisationProfPrincipalTBXAvant12, 7, TypeAutorisationProfPrincipal)
using TypeNetAutorisationProfPrincipalTBXAvant11 = TypeNetAutorisationProfPrincipalTBXAvant12;

#define NV_FORME_NetAutorisationNetTBXAvant12(E) \
  E(Champ, 0, Booleen, AccesLoginEleve)          \
  E(Champ, 1, Booleen, AccesActualites)          \
  E(Champ, 2, Booleen, SaisirActualites)         \
  E(Champ, 3, Booleen, SaisirFournituresScolaires)
NV_FORME_STOCKEE(NetAutorisationNetTBXAvant12, 4, TypeAutorisationNet)
using TypeNetAutorisationNetTBXAvant11 = TypeNetAutorisationNetTBXAvant12;

// No form before 11.0.0.
#define NV_FORME_NetAutorisationCompetenceTBXAvant12(E) \
  E(Champ, 0, Booleen, SaisirCompetences)               \
  E(Champ, 1, Booleen, SaisirPilier1)                   \
  E(Champ, 2, Booleen, SaisirNiveauA2)                  \
  E(Champ, 3, Booleen, SaisirPilier3)                   \
  E(Champ, 4, Booleen, SaisirPilier4)                   \
  E(Champ, 5, Booleen, SaisirPilier5)                   \
  E(Champ, 6, Booleen, SaisirPilier6)                   \
  E(Champ, 7, Booleen, SaisirPilier7)
NV_FORME_STOCKEE(NetAutorisationCompetenceTBXAvant12, 8, TypeAutorisationCompetence)

#define NV_FORME_NetAutorisationStageTBXAvant12(E) \
  E(Champ, 0, Booleen, ConsulterStage)             \
  E(Champ, 1, Booleen, SaisieStage)                \
  E(Champ, 2, Booleen, AccesOffreDeStage)          \
  E(Champ, 3, Booleen, SaisieOffreDeStage)         \
  E(Champ, 4, Booleen, AccesEntreprise)            \
  E(Champ, 5, Booleen, SaisieEntreprise)           \
  E(Champ, 6, Booleen, AccesMaitreDeStage)         \
  E(Champ, 7, Booleen, SaisieMaitreDeStage)
NV_FORME_STOCKEE(NetAutorisationStageTBXAvant12, 8, TypeAutorisationStage)
using TypeNetAutorisationStageTBXAvant11 = TypeNetAutorisationStageTBXAvant12;

// --- The teacher mode and the web access ---

// The sixteen leading Booleans of the teacher-mode forms of both generations, as in the current record.
#define NV_FORME_BOOLEENS_MODE_ENSEIGNANT(E)    \
  E(Champ, 0, Booleen, SaisieNotes)             \
  E(Champ, 1, Booleen, CreationSousService)     \
  E(Champ, 2, Booleen, AccesServiceAutreProfs)  \
  E(Champ, 3, Booleen, MasquerAppreciation)     \
  E(Champ, 4, Booleen, AccesOrientation)        \
  E(Champ, 5, Booleen, AccesDossierEleve)       \
  E(Champ, 6, Booleen, AccesStage)              \
  E(Champ, 7, Booleen, AccesFicheInfirmerie)    \
  E(Champ, 8, Booleen, AccesDossierVieScolaire) \
  E(Champ, 9, Booleen, AccesPhotoEleve)         \
  E(Champ, 10, Booleen, AccesHistorique)        \
  E(Champ, 11, Booleen, AccesToutBulletin)      \
  E(Champ, 12, Booleen, AccesAgenda)            \
  E(Champ, 13, Booleen, AccesMenu)              \
  E(Champ, 14, Booleen, AccesAssistantSaisie)   \
  E(Champ, 15, Booleen, AccesCorrecteurOrthographique)

#define NV_FORME_NetAutorisationModeEnseignantTBXAvant12(E)              \
  NV_FORME_BOOLEENS_MODE_ENSEIGNANT(E)                                   \
  E(Forme, 16, NetAutorisationAbsenceTBXAvant12, AutAbsence)             \
  E(Forme, 35, NetAutorisationPunitionTBXAvant12, AutPunition)           \
  E(Forme, 39, NetAutorisationSanctionTBXAvant12, AutSanction)           \
  E(Forme, 42, NetAutorisationCahierDeTexteTBXAvant12, AutCahierDeTexte) \
  E(Forme, 49, NetAutorisationProfPrincipalTBXAvant12, AutProfPrincipal) \
  E(Champ, 56, Booleen, ImportVestrel)                                   \
  E(Champ, 57, Booleen, DeciderReceptionMailParents)                     \
  E(Forme, 58, NetAutorisationNetTBXAvant12, AutNet)                     \
  E(Champ, 62, Booleen, AccesNotesEtDevoirs)                             \
  E(Champ, 63, Booleen, ModifierFicheService)                            \
  E(Champ, 64, Booleen, ModifCoefGeneral)                                \
  E(Champ, 65, Booleen, AccesTrombinoProf)                               \
  E(Champ, 66, Booleen, SaisirB2i)                                       \
  E(Champ, 67, Booleen, AccesEmploiDuTemps)                              \
  E(Champ, 68, Booleen, AccesFicheResponsables)                          \
  E(Forme, 69, NetAutorisationCompetenceTBXAvant12, AutCompetence)       \
  E(Forme, 77, NetAutorisationStageTBXAvant12, AutStage)                 \
  E(Champ, 85, Booleen, AccesExportICAL)
NV_FORME_STOCKEE(NetAutorisationModeEnseignantTBXAvant12, 86, TypeAutorisationModeEnseignant)

#define NV_FORME_NetAutorisationModeEnseignantTBXAvant11(E)              \
  NV_FORME_BOOLEENS_MODE_ENSEIGNANT(E)                                   \
  E(Forme, 16, NetAutorisationAbsenceTBXAvant11, AutAbsence)             \
  E(Forme, 32, NetAutorisationPunitionTBXAvant11, AutPunition)           \
  E(Forme, 36, NetAutorisationSanctionTBXAvant11, AutSanction)           \
  E(Bourrage, 39, 1)                                                     \
  E(Forme, 40, NetAutorisationCahierDeTexteTBXAvant11, AutCahierDeTexte) \
  E(Forme, 48, NetAutorisationProfPrincipalTBXAvant11, AutProfPrincipal) \
  E(Champ, 55, Booleen, ImportVestrel)                                   \
  E(Champ, 56, Booleen, DeciderReceptionMailParents)                     \
  E(Forme, 57, NetAutorisationNetTBXAvant11, AutNet)                     \
  E(Champ, 61, Booleen, AccesNotesEtDevoirs)                             \
  E(Champ, 62, Booleen, ModifierFicheService)                            \
  E(Champ, 63, Booleen, ModifCoefGeneral)                                \
  E(Champ, 64, Booleen, AccesTrombinoProf)                               \
  E(Champ, 65, Booleen, SaisirB2i)                                       \
  E(Champ, 66, Booleen, SaisirNiveauA2)                                  \
  E(Champ, 67, Booleen, AccesEmploiDuTemps)                              \
  E(Champ, 68, Booleen, AccesFicheResponsables)                          \
  E(Forme, 69, NetAutorisationStageTBXAvant11, AutStage)                 \
  E(Bourrage, 77, 3)
NV_FORME_STOCKEE(NetAutorisationModeEnseignantTBXAvant11, 80, TypeAutorisationModeEnseignant)

// --- The teacher client: one layout in both generations, that of the current record ---

#define NV_FORME_NetAutorisationVestrelTBXAvant12(E)  \
  E(Champ, 0, Booleen, SaisieNotes)                   \
  E(Champ, 1, Booleen, CreationSousService)           \
  E(Champ, 2, Booleen, AccesOrientation)              \
  E(Champ, 3, Booleen, AccesHistorique)               \
  E(Champ, 4, Booleen, AccesAssistantSaisie)          \
  E(Champ, 5, Booleen, AccesCorrecteurOrthographique) \
  E(Champ, 6, Booleen, SaisirNiveauA2)                \
  E(Champ, 7, Booleen, SaisirB2i)                     \
  E(Forme, 8, NetAutorisationProfPrincipalTBXAvant12, AutProfPrincipal)
NV_FORME_STOCKEE(NetAutorisationVestrelTBXAvant12, 15, TypeAutorisationVestrel)
using TypeNetAutorisationVestrelTBXAvant11 = TypeNetAutorisationVestrelTBXAvant12;

}  // namespace nv
