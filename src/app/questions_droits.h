// What a rights question names: the subject (`TypeDroitQuoi`, kernel/utilisateurs_droits.h) and the
// action (`TypeDroitDe`, kernel/utilisateurs_droits.h: seeing, modifying, creating, deleting, or managing, any of the
// last three), with the names of both (the review of the services' rights and the tests print them). The answers come
// from the users subsystem's rights object.
#pragma once

#include <cstdint>

#include "core/type_info.h"
#include "kernel/utilisateurs_droits.h"

NV_ENUMERATION(nv::TypeDroitDe, DE_Voir, DE_Modifier, DE_Creer, DE_Supprimer, DE_Gerer)
NV_ENUMERATION(nv::TypeDroitQuoi, DQ_SansDroit, DQ_NonGere, DQ_Matiere, DQ_MatiereGEP, DQ_ContrainteMatiere,
               DQ_PreRentree, DQ_UtilisateursServeur, DQ_UtilisateursBase, DQ_Cours, DQ_Cours_Indispo, DQ_Cours_Place,
               DQ_Cours_Periode, DQ_Cours_Frequence, DQ_Cours_Duree, DQ_Cours_Precision, DQ_Cours_Caracteristique,
               DQ_Cours_Matiere, DQ_Cours_Classe, DQ_Cours_Prof, DQ_Cours_Salle, DQ_Conseil, DQ_Conseil_Session,
               DQ_Conseil_Place, DQ_Conseil_PrioriteCours, DQ_Conseil_CaractereObligatoire,
               DQ_Conseil_IndispoProfesseur, DQ_Conseil_IndispoParticipant, DQ_Rencontre, DQ_Rencontre_Session,
               DQ_Rencontre_IndispoProfesseur, DQ_Rencontre_IndispoParent, DQ_Rencontre_Place, DQ_Rencontre_Duree,
               DQ_Rencontre_Salle, DQ_Rencontre_Caracteristique, DQ_Rencontre_Desiderata, DQ_Rencontre_DesiderataParent,
               DQ_Rencontre_DesiderataProfesseur, DQ_Professeur, DQ_ProfesseurGEP, DQ_Professeurs_InfoProfessionnel,
               DQ_Professeurs_Identite, DQ_Professeurs_Contrainte, DQ_Professeurs_Indispo,
               DQ_Professeurs_Caracteristique, DQ_Professeurs_Statistique, DQ_Professeurs_Cours, DQ_Parametre,
               DQ_Parametre_Site, DQ_Parametre_Identite, DQ_Parametre_Horaire, DQ_Parametre_MiJournee,
               DQ_Parametre_AnneeScolaire, DQ_Parametre_Periode, DQ_Parametre_DemiPension, DQ_Parametre_Recreation,
               DQ_Parametre_SauvegardeArchivage, DQ_Parametre_CourrierArchivage, DQ_Parametre_TraitementsAuto, DQ_Pole,
               DQ_Salle, DQ_Salle_Indispo, DQ_Salle_Contrainte, DQ_Salle_Caracteristique, DQ_GroupeSalle, DQ_Eleve,
               DQ_Eleve_Scolarite, DQ_Eleve_ScolariteAnneeEnCours, DQ_Eleve_Identite, DQ_Eleve_Affectation,
               DQ_Responsable, DQ_Responsable_Identite, DQ_Personnel, DQ_Personnel_Identite, DQ_Classe,
               DQ_Classe_Indispo, DQ_Classe_Contrainte, DQ_Classe_Caracteristique, DQ_Login, DQ_MDP,
               DQ_AffectionProfilProfesseur, DQ_Absence, DQ_Absence_Motif, DQ_Absence_Classe, DQ_Absence_Professeur,
               DQ_Remplacement_Professeur, DQ_Semaine_Salle_Cours, DQ_Semaine_Classe_Cours, DQ_Semaine_Professeur_Cours,
               DQ_CourrierEnvoye, DQ_CourrierType, DQ_SMSEnvoye, DQ_SMSType)
