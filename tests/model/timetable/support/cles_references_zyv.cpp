// The keys and references of the timetable tables as their design gives them, and the reserved
// articles of a new course.
#include "model/timetable/support/cles_references_zyv.h"

#include <gtest/gtest.h>

namespace nv::test {

const TJeuClesReferences& JeuZYV() {
  static const TJeuClesReferences jeu{
      {"TXiLibelleCours", "TXiModalite", "TXiPonderation", "TXiPresidentConseil", "TXiAutreParticipantConseil",
       "TXiCours", "TXiRelationCours", "TXiRelationCoursSubstitut",
       // The class structure and the course-resource relation.
       "TXiGroupe", "TXiClasse", "TXiPartition", "TXiPartieDeClasse", "TXiRelationGroupeComposante",
       "TXiRelationPartiesDeClasse", "TXiRelationCoursRessource",
       // MEFs, national services, course tags and services.
       "TXiServiceGEP", "TXiMEF", "TXiRelationMatiereMEF", "TXiRelationRelationsMatiereMEF",
       "TXiRelationCoursEtiquette", "TXiRelationCoursServiceGEP", "TXiRelationMatiereMEFGEP",
       // National pupils and structure; pupils, their responsibles, subjects and memberships.
       "TXiResponsablesEleveGEP", "TXiEleveGEP", "TXiRelationGroupeEleveGEP", "TXiRelationMatiereEleveGEP",
       "TXiRelationDivisionMEFGEP", "TXiRelationGroupeDivisionGEP", "TXiEleve", "TXiRelationClasseMEF",
       "TXiResponsablesEleve", "TXiRelationRessourceEleve", "TXiRelationMatiereEleve",
       // Parents' meetings and their links; marking periods, council sessions, councils and what surrounds them.
       "TXiSessionRencontre", "TXiRencontre", "TXiRelationClasseSessionRencontre", "TXiRelationRencontreResponsable",
       "TXiRelationSessionRencontreProfSalle", "TXiDisponibiliteRencontre", "TXiPeriodeNotation", "TXiSessionConseil",
       "TXiConseilDeClasse", "TXiHoraireSession", "TXiConvocationConseil", "TXiIndisponibiliteConseil",
       "TXiIndisponibiliteParticipantConseil", "TXiCoursGenantSession"},
      {
          {"TXiLibelleCours", {"Libelle"}},
          {"TXiModalite", {"Code"}},
          {"TXiPonderation", {"Numerateur", "Denominateur"}},
          {"TXiPresidentConseil", {"Nom", "Prenom"}},
          {"TXiAutreParticipantConseil", {"Nom", "Prenom"}},
          {"TXiRelationCours", {"NumeroCoursFils"}},
          {"TXiRelationCoursSubstitut", {"NumeroCoursNormal", "NumeroCoursSubstitut"}},
          // The class structure.
          {"TXiGroupe", {"Nom"}},
          {"TXiClasse", {"Nom"}},
          {"TXiPartition", {"NumeroClasse", "Nom"}},
          {"TXiPartieDeClasse", {"NumeroPartition", "Nom"}},
          {"TXiRelationGroupeComposante", {"NumeroGroupe", "GenreComposante", "NumeroComposante"}},
          {"TXiRelationPartiesDeClasse", {"NumeroPartie1", "NumeroPartie2"}},
          // MEFs, national services, course tags and services.
          {"TXiServiceGEP",
           {"NumeroEtablissement", "NumeroProfesseur", "GenreGroupe", "NumeroGroupe", "NumeroMatiere", "NumeroModalite",
            "ModaliteDElection"}},
          {"TXiServiceGEP", {"NumeroEtablissement", "Matricule"}},
          {"TXiMEF", {"Code", "Code2"}},
          {"TXiRelationRelationsMatiereMEF", {"NumeroRelationFille"}},
          {"TXiRelationCoursEtiquette", {"NumeroCours", "Semaine"}},
          {"TXiRelationCoursServiceGEP", {"NumeroCoursEdt", "NumeroServiceGEP"}},
          {"TXiRelationMatiereMEFGEP", {"NumeroMatiere", "NumeroMEF", "ModaliteDElection"}},
          // National pupils and structure; pupils, their responsibles, subjects and memberships.
          {"TXiResponsablesEleveGEP", {"NumeroEREGEP"}},
          {"TXiEleveGEP", {"Nom", "Prenom", "InfoNaissance.Date"}},
          {"TXiRelationGroupeEleveGEP", {"NumeroEleveGEP", "NumeroGroupeGEP"}},
          {"TXiRelationMatiereEleveGEP", {"NumeroEleveGEP", "Rang", "NumeroMatiereGEP"}},
          {"TXiRelationDivisionMEFGEP", {"NumeroDivision", "NumeroMEF"}},
          {"TXiRelationGroupeDivisionGEP", {"GenreRelationRessourceGEP", "NumeroGroupe", "NumeroDivision"}},
          {"TXiEleve", {"Nom", "Prenom", "InfoNaissance.Date"}},
          {"TXiRelationClasseMEF", {"NumeroClasse", "NumeroMEF"}},
          {"TXiResponsablesEleve", {"NumeroEleve"}},
          {"TXiRelationRessourceEleve", {"GenreRessource", "NumeroRessource", "NumeroEleve"}},
          {"TXiRelationMatiereEleve", {"GenreAnnee", "NumeroEleve", "NumeroMatiere"}},
          // Parents' meetings and their links; marking periods, council sessions, councils and what
          // surrounds them.
          {"TXiSessionRencontre", {"Libelle"}},
          {"TXiRelationClasseSessionRencontre", {"NumeroSession", "NumeroClasse"}},
          {"TXiRelationRencontreResponsable", {"NumeroRencontre", "NumeroResponsable"}},
          {"TXiRelationSessionRencontreProfSalle", {"NumeroProfesseur", "NumeroSessionRencontre", "NumeroSalle"}},
          {"TXiDisponibiliteRencontre", {"NumeroSessionRencontre", "GenreElement", "NumeroElement"}},
          {"TXiPeriodeNotation", {"Libelle"}},
          {"TXiSessionConseil", {"Libelle"}},
          {"TXiConseilDeClasse", {"NumeroCours"}},
          {"TXiHoraireSession", {"NumeroSession", "PlaceDansJour", "PositionPlage"}},
          {"TXiConvocationConseil", {"GenreConvoque", "NumeroConvoque", "NumeroConseil"}},
          {"TXiCoursGenantSession", {"NumeroSession", "NumeroCours"}},
      },
      {
          {"TXiModalite", "NumeroModaliteGEP", "TXiModaliteGEP", true},
          {"TXiPresidentConseil", "NumeroCivilite", "TXiCivilite", true},
          {"TXiPresidentConseil", "NumeroCoordonnees", "TXiCoordonnees", true},
          {"TXiAutreParticipantConseil", "NumeroCivilite", "TXiCivilite", true},
          {"TXiAutreParticipantConseil", "NumeroCoordonnees", "TXiCoordonnees", true},
          {"TXiCours", "NumeroAlternance", "TXiAlternance", false},
          {"TXiCours", "NumeroCalendrier", "TXiCalendrier", true},
          {"TXiCours", "NumeroCoursPere", "TXiCours", true},
          {"TXiCours", "NumeroLibelle", "TXiLibelleCours", true},
          {"TXiCours", "NumeroMatiere", "TXiMatiere", false},
          {"TXiCours", "NumeroModalite", "TXiModalite", false},
          {"TXiCours", "NumeroPonderation", "TXiPonderation", false},
          {"TXiCours", "NumeroPresident", "TXiPresidentConseil", true},
          {"TXiCours", "NumeroSite", "TXiSite", true},
          {"TXiRelationCours", "NumeroCoursFils", "TXiCours", false},
          {"TXiRelationCours", "NumeroCoursPere", "TXiCours", false},
          {"TXiRelationCoursSubstitut", "NumeroCoursNormal", "TXiCours", false},
          {"TXiRelationCoursSubstitut", "NumeroCoursSubstitut", "TXiCours", false},
          // The class structure. The genre values are ordinals: TypeGenreRessource Professeur 0, Groupe 1,
          // Classe 2, PartieDivision 3, Salle 4; TypeGenreGenerationAutomatiquePartie GAPMatiere 1.
          {"TXiGroupe", "NumeroContrat", "TXiContrat", true},
          {"TXiGroupe", "NumeroGroupeGEP", "TXiGroupeGEP", true},
          {"TXiGroupe", "NumeroNiveau", "TXiNiveau", true},
          {"TXiClasse", "NumeroCalendrier", "TXiCalendrier", true},
          {"TXiClasse", "NumeroContraintes", "TXiContraintesClasse", false},
          {"TXiClasse", "NumeroDivisionGEP", "TXiDivisionGEP", true},
          {"TXiClasse", "NumeroEtablissement", "TXiEtablissementBase", false},
          {"TXiClasse", "NumeroNiveau", "TXiNiveau", true},
          {"TXiClasse", "NumeroProfPrincipal", "TXiProfesseur", false},
          {"TXiClasse", "NumeroProfPrincipal2", "TXiProfesseur", false},
          {"TXiPartition", "NumeroClasse", "TXiClasse", false},
          {"TXiPartieDeClasse", "NumeroClasse", "TXiClasse", false},
          {"TXiPartieDeClasse", "NumeroDivisionGEP", "TXiDivisionGEP", true},
          {"TXiPartieDeClasse", "NumeroPartition", "TXiPartition", true},
          {"TXiPartieDeClasse", "ValeurGeneration", "TXiMatiere", false, false, "GenerationAutomatique", 1},
          {"TXiRelationGroupeComposante", "NumeroGroupe", "TXiGroupe", false},
          // Classes first: the records the maker makes are class components.
          {"TXiRelationGroupeComposante", "NumeroComposante", "TXiClasse", false, false, "GenreComposante", 2},
          {"TXiRelationGroupeComposante", "NumeroComposante", "TXiPartieDeClasse", false, false, "GenreComposante", 3},
          {"TXiRelationGroupeComposante", "NumeroComposante", "TXiProfesseur", false, false, "GenreComposante", 0},
          {"TXiRelationGroupeComposante", "NumeroComposante", "TXiGroupe", false, false, "GenreComposante", 1},
          {"TXiRelationGroupeComposante", "NumeroComposante", "TXiSalle", false, false, "GenreComposante", 4},
          {"TXiRelationPartiesDeClasse", "NumeroPartie1", "TXiPartieDeClasse", false},
          {"TXiRelationPartiesDeClasse", "NumeroPartie2", "TXiPartieDeClasse", false},
          // The course-resource relation.
          {"TXiRelationCoursRessource", "NumeroAlternance", "TXiAlternance", false},
          {"TXiRelationCoursRessource", "NumeroCours", "TXiCours", false},
          {"TXiRelationCoursRessource", "NumeroMatiere", "TXiMatiere", false},
          {"TXiRelationCoursRessource", "NumeroPonderation", "TXiPonderation", true},
          {"TXiRelationCoursRessource", "NumeroProfesseurProprietaire", "TXiProfesseur", true},
          {"TXiRelationCoursRessource", "NumeroRessource", "TXiProfesseur", false, false, "GenreRessource", 0},
          {"TXiRelationCoursRessource", "NumeroRessource", "TXiGroupe", false, false, "GenreRessource", 1},
          {"TXiRelationCoursRessource", "NumeroRessource", "TXiClasse", false, false, "GenreRessource", 2},
          {"TXiRelationCoursRessource", "NumeroRessource", "TXiPartieDeClasse", false, false, "GenreRessource", 3},
          {"TXiRelationCoursRessource", "NumeroRessource", "TXiSalle", false, false, "GenreRessource", 4},
          // MEFs, national services, course tags and services.
          {"TXiServiceGEP", "NumeroDiscipline", "TXiDisciplineGEP", true},
          {"TXiServiceGEP", "NumeroEtablissement", "TXiEtablissementBase", false},
          {"TXiServiceGEP", "NumeroMatiere", "TXiMatiereGEP", false},
          {"TXiServiceGEP", "NumeroModalite", "TXiModaliteGEP", false},
          {"TXiServiceGEP", "NumeroProfesseur", "TXiProfesseurGEP", true},
          {"TXiServiceGEP", "NumeroGroupe", "TXiDivisionGEP", false, false, "GenreGroupe", 0},
          {"TXiServiceGEP", "NumeroGroupe", "TXiGroupeGEP", false, false, "GenreGroupe", 1},
          {"TXiMEF", "NumeroMEFGEP", "TXiMEFGEP", true},
          {"TXiMEF", "NumeroNiveau", "TXiNiveau", true},
          {"TXiRelationMatiereMEF", "NumeroDiscipline", "TXiDiscipline", true},
          {"TXiRelationMatiereMEF", "NumeroMatiere", "TXiMatiere", false},
          {"TXiRelationMatiereMEF", "NumeroMEF", "TXiMEF", false},
          {"TXiRelationMatiereMEF", "NumeroPonderation", "TXiPonderation", false},
          {"TXiRelationMatiereMEF", "NumeroRelationMere", "TXiRelationMatiereMEF", true},
          {"TXiRelationRelationsMatiereMEF", "NumeroRelationFille", "TXiRelationMatiereMEF", false},
          {"TXiRelationRelationsMatiereMEF", "NumeroRelationMere", "TXiRelationMatiereMEF", false},
          {"TXiRelationCoursEtiquette", "NumeroCours", "TXiCours", false},
          {"TXiRelationCoursEtiquette", "NumeroEtiquetteCours", "TXiEtiquetteCours", false},
          {"TXiRelationCoursServiceGEP", "NumeroCoursEdt", "TXiCours", false},
          {"TXiRelationCoursServiceGEP", "NumeroServiceGEP", "TXiServiceGEP", false},
          {"TXiRelationMatiereMEFGEP", "NumeroMatiere", "TXiMatiereGEP", false},
          {"TXiRelationMatiereMEFGEP", "NumeroMEF", "TXiMEFGEP", false},
          // National pupils and structure; pupils, their responsibles, subjects and memberships.
          {"TXiResponsablesEleveGEP", "NumeroLienParente1", "TXiLienParente", true},
          {"TXiResponsablesEleveGEP", "NumeroLienParente2", "TXiLienParente", true},
          {"TXiResponsablesEleveGEP", "NumeroResponsableGEP1", "TXiResponsableGEP", true},
          {"TXiResponsablesEleveGEP", "NumeroResponsableGEP2", "TXiResponsableGEP", true},
          {"TXiEleveGEP", "NumeroDivision", "TXiDivisionGEP", true},
          {"TXiEleveGEP", "InfosAnnees[IA_EnCours].NumeroMEF", "TXiMEFGEP", true},
          {"TXiEleveGEP", "InfosAnnees[IA_Precedente].NumeroMEF", "TXiMEFGEP", true},
          {"TXiEleveGEP", "NumeroMotifDeSortie", "TXiMotifDeSortie", true},
          {"TXiEleveGEP", "InfoNaissance.NumeroPaysNaissance", "TXiPays", true},
          {"TXiEleveGEP", "InfoNaissance.NumeroPaysNat", "TXiPays", true},
          {"TXiEleveGEP", "NumeroPays", "TXiPays", true},
          {"TXiEleveGEP", "NumeroProvenance", "TXiProvenance", true},
          {"TXiEleveGEP", "InfosAnnees[IA_EnCours].NumeroRegimeEleve", "TXiRegimeEleve", true},
          {"TXiEleveGEP", "InfosAnnees[IA_Precedente].NumeroRegimeEleve", "TXiRegimeEleve", true},
          {"TXiEleveGEP", "InfosAnnees[IA_EnCours].NumeroRegimeSortie", "TXiRegimeSortie", false},
          {"TXiEleveGEP", "InfosAnnees[IA_Precedente].NumeroRegimeSortie", "TXiRegimeSortie", false},
          {"TXiEleveGEP", "NumeroResponsablesEleveGEP", "TXiResponsablesEleveGEP", true},
          {"TXiEleveGEP", "InfosAnnees[IA_EnCours].NumeroStatutEleve", "TXiStatutEleve", true},
          {"TXiEleveGEP", "InfosAnnees[IA_Precedente].NumeroStatutEleve", "TXiStatutEleve", true},
          {"TXiEleveGEP", "InfoNaissance.NumeroVilleNaissance", "TXiVille", true},
          {"TXiEleveGEP", "NumeroVille", "TXiVille", true},
          {"TXiRelationGroupeEleveGEP", "NumeroEleveGEP", "TXiEleveGEP", false},
          {"TXiRelationGroupeEleveGEP", "NumeroGroupeGEP", "TXiGroupeGEP", false},
          {"TXiRelationMatiereEleveGEP", "NumeroEleveGEP", "TXiEleveGEP", false},
          {"TXiRelationMatiereEleveGEP", "NumeroMatiereGEP", "TXiMatiereGEP", false},
          {"TXiRelationDivisionMEFGEP", "NumeroDivision", "TXiDivisionGEP", false},
          {"TXiRelationDivisionMEFGEP", "NumeroMEF", "TXiMEFGEP", false},
          {"TXiRelationGroupeDivisionGEP", "NumeroDivision", "TXiDivisionGEP", false},
          {"TXiRelationGroupeDivisionGEP", "NumeroGroupe", "TXiDivisionGEP", false, false, "GenreRelationRessourceGEP",
           0},
          {"TXiRelationGroupeDivisionGEP", "NumeroGroupe", "TXiGroupeGEP", false, false, "GenreRelationRessourceGEP",
           1},
          {"TXiEleve", "NumeroCoordonnees", "TXiCoordonnees", true},
          {"TXiEleve", "NumeroEleveGEP", "TXiEleveGEP", true},
          {"TXiEleve", "NumeroDefautEtablissement", "TXiEtablissementBase", true},
          {"TXiEleve", "InfosAnnees[IA_EnCours].NumeroMEF", "TXiMEF", true},
          {"TXiEleve", "InfosAnnees[IA_Precedente].NumeroMEF", "TXiMEF", true},
          {"TXiEleve", "NumeroMotifDeSortie", "TXiMotifDeSortie", true},
          {"TXiEleve", "InfoNaissance.NumeroPaysNaissance", "TXiPays", true},
          {"TXiEleve", "InfoNaissance.NumeroPaysNat", "TXiPays", true},
          {"TXiEleve", "NumeroProvenance", "TXiProvenance", true},
          {"TXiEleve", "InfosAnnees[IA_EnCours].NumeroRegimeEleve", "TXiRegimeEleve", true},
          {"TXiEleve", "InfosAnnees[IA_Precedente].NumeroRegimeEleve", "TXiRegimeEleve", true},
          {"TXiEleve", "InfosAnnees[IA_EnCours].NumeroRegimeSortie", "TXiRegimeSortie", false},
          {"TXiEleve", "InfosAnnees[IA_Precedente].NumeroRegimeSortie", "TXiRegimeSortie", false},
          {"TXiEleve", "InfosAnnees[IA_EnCours].NumeroStatutEleve", "TXiStatutEleve", true},
          {"TXiEleve", "InfosAnnees[IA_Precedente].NumeroStatutEleve", "TXiStatutEleve", true},
          {"TXiEleve", "InfoNaissance.NumeroVilleNaissance", "TXiVille", true},
          {"TXiRelationClasseMEF", "NumeroClasse", "TXiClasse", false},
          {"TXiRelationClasseMEF", "NumeroMEF", "TXiMEF", false},
          {"TXiResponsablesEleve", "NumeroEleve", "TXiEleve", false},
          {"TXiResponsablesEleve", "NumeroLienParente1", "TXiLienParente", true},
          {"TXiResponsablesEleve", "NumeroLienParente2", "TXiLienParente", true},
          {"TXiResponsablesEleve", "NumeroResponsable1", "TXiResponsable", true},
          {"TXiResponsablesEleve", "NumeroResponsable2", "TXiResponsable", true},
          {"TXiRelationRessourceEleve", "NumeroEleve", "TXiEleve", false},
          {"TXiRelationRessourceEleve", "NumeroRessource", "TXiProfesseur", false, false, "GenreRessource", 0},
          {"TXiRelationRessourceEleve", "NumeroRessource", "TXiGroupe", false, false, "GenreRessource", 1},
          {"TXiRelationRessourceEleve", "NumeroRessource", "TXiClasse", false, false, "GenreRessource", 2},
          {"TXiRelationRessourceEleve", "NumeroRessource", "TXiPartieDeClasse", false, false, "GenreRessource", 3},
          {"TXiRelationRessourceEleve", "NumeroRessource", "TXiSalle", false, false, "GenreRessource", 4},
          {"TXiRelationMatiereEleve", "NumeroEleve", "TXiEleve", false},
          {"TXiRelationMatiereEleve", "NumeroMatiere", "TXiMatiere", false},
          // Parents' meetings and their links. TypeGenreRencontre: GR_Aucun 0 (no table), GR_Session 1,
          // GR_Professeur 2, GR_Responsable 3, GR_Rencontre 4.
          {"TXiSessionRencontre", "NumeroPeriodeCalendrier", "TXiPeriodeCalendrier", false},
          {"TXiRencontre", "NumeroClasse", "TXiClasse", false},
          {"TXiRencontre", "NumeroEleve", "TXiEleve", false},
          {"TXiRencontre", "NumeroMatiere", "TXiMatiere", false},
          {"TXiRencontre", "NumeroProfesseur", "TXiProfesseur", false},
          {"TXiRencontre", "NumeroSessionRencontre", "TXiSessionRencontre", false},
          {"TXiRelationClasseSessionRencontre", "NumeroClasse", "TXiClasse", false},
          {"TXiRelationClasseSessionRencontre", "NumeroSession", "TXiSessionRencontre", false},
          {"TXiRelationRencontreResponsable", "NumeroRencontre", "TXiRencontre", false},
          {"TXiRelationRencontreResponsable", "NumeroResponsable", "TXiResponsable", false},
          {"TXiRelationSessionRencontreProfSalle", "NumeroProfesseur", "TXiProfesseur", false},
          {"TXiRelationSessionRencontreProfSalle", "NumeroSalle", "TXiSalle", false},
          {"TXiRelationSessionRencontreProfSalle", "NumeroSessionRencontre", "TXiSessionRencontre", false},
          {"TXiDisponibiliteRencontre", "NumeroSessionRencontre", "TXiSessionRencontre", false},
          {"TXiDisponibiliteRencontre", "NumeroElement", "TXiProfesseur", false, false, "GenreElement", 2},
          {"TXiDisponibiliteRencontre", "NumeroElement", "TXiSessionRencontre", false, false, "GenreElement", 1},
          {"TXiDisponibiliteRencontre", "NumeroElement", "TXiResponsable", false, false, "GenreElement", 3},
          {"TXiDisponibiliteRencontre", "NumeroElement", "TXiRencontre", false, false, "GenreElement", 4},
          // Councils. TypeGenreParticipantConseil: pcProfesseur 0, pcPresident 1, pcEleve 2, pcParentDEleve 3,
          // pcAutre 4.
          {"TXiSessionConseil", "NumeroPeriodeNotation", "TXiPeriodeNotation", false},
          {"TXiConseilDeClasse", "NumeroCours", "TXiCours", false},
          {"TXiConseilDeClasse", "NumeroSession", "TXiSessionConseil", false},
          {"TXiHoraireSession", "NumeroSession", "TXiSessionConseil", false},
          {"TXiConvocationConseil", "NumeroConseil", "TXiConseilDeClasse", false},
          {"TXiConvocationConseil", "NumeroConvoque", "TXiProfesseur", false, false, "GenreConvoque", 0},
          {"TXiConvocationConseil", "NumeroConvoque", "TXiPresidentConseil", false, false, "GenreConvoque", 1},
          {"TXiConvocationConseil", "NumeroConvoque", "TXiEleve", false, false, "GenreConvoque", 2},
          {"TXiConvocationConseil", "NumeroConvoque", "TXiResponsable", false, false, "GenreConvoque", 3},
          {"TXiConvocationConseil", "NumeroConvoque", "TXiAutreParticipantConseil", false, false, "GenreConvoque", 4},
          {"TXiIndisponibiliteConseil", "NumeroConseil", "TXiConseilDeClasse", false},
          {"TXiIndisponibiliteParticipantConseil", "NumeroSession", "TXiSessionConseil", false},
          {"TXiIndisponibiliteParticipantConseil", "NumeroParticipant", "TXiProfesseur", false, false,
           "GenreParticipant", 0},
          {"TXiIndisponibiliteParticipantConseil", "NumeroParticipant", "TXiPresidentConseil", false, false,
           "GenreParticipant", 1},
          {"TXiIndisponibiliteParticipantConseil", "NumeroParticipant", "TXiEleve", false, false, "GenreParticipant",
           2},
          {"TXiIndisponibiliteParticipantConseil", "NumeroParticipant", "TXiResponsable", false, false,
           "GenreParticipant", 3},
          {"TXiIndisponibiliteParticipantConseil", "NumeroParticipant", "TXiAutreParticipantConseil", false, false,
           "GenreParticipant", 4},
          {"TXiCoursGenantSession", "NumeroCours", "TXiCours", false},
          {"TXiCoursGenantSession", "NumeroSession", "TXiSessionConseil", false},
      },
      &JeuDrv()};
  return jeu;
}

TArticlesReserves EnregistrerArticlesReserves(TBaseXiZYV& ABase) {
  TArticlesReserves r;
  TypeMatiere matiere;
  ABase.FMatiere->InitialiserArticle(matiere);
  r.MatiereVide = ABase.FMatiere->CreerCS(matiere);
  ABase.FMatiere->SetNumeroArticleVide(r.MatiereVide);

  TypePonderation neutre{};
  neutre.Numerateur = neutre.Denominateur = 1;
  r.PonderationNeutre = ABase.FPonderation->CreerCS(neutre);
  ABase.FPonderation->SetNumeroPonderationNeutre(r.PonderationNeutre);

  TypeAlternance alternance;
  ABase.FAlternance->InitialiserArticle(alternance);
  alternance.OrigineCreation = TypeOrigineCreationAlternance::OCA_Vide;
  r.AlternanceVide = ABase.FAlternance->CreerCS(alternance);
  ABase.FAlternance->_AffecterAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide, r.AlternanceVide);

  TypeModalite modalite;
  ABase.FModalite->InitialiserArticle(modalite);
  r.ModaliteVide = ABase.FModalite->CreerCS(modalite);
  ABase.FModalite->SetNumeroArticleVide(r.ModaliteVide);
  modalite.Code = "CG";
  modalite.Libelle = "Cours général";
  r.ModaliteCG = ABase.FModalite->CreerCS(modalite);
  ABase.FModalite->SetNumeroCG(r.ModaliteCG);

  for (uint32_t numero : {r.MatiereVide, r.PonderationNeutre, r.AlternanceVide, r.ModaliteVide, r.ModaliteCG})
    EXPECT_NE(numero, 0u);
  return r;
}

}  // namespace nv::test

namespace nv::test {

TStructureReservee EnregistrerStructureReservee(TBaseXiZYV& ABase, TFabriqueArticles& AFabrique) {
  TStructureReservee r;
  const TProfesseursReserves professeurs = EnregistrerProfesseursReserves(ABase);
  r.ProfesseurVide = professeurs.Vide;
  r.ProfesseurNonDesigne = professeurs.NonDesigne;

  // A new class takes the main establishment.
  if (ABase.FEtablissementBase->NumeroPrincipal() == 0) AFabrique.Creer("TXiEtablissementBase");
  TypeClasse classe;
  ABase.FClasse->InitialiserArticle(classe);
  classe.NumeroContraintes = AFabrique.Creer("TXiContraintesClasse");
  r.ClasseVide = ABase.FClasse->CreerCS(classe);
  ABase.FClasse->SetNumeroArticleVide(r.ClasseVide);

  TypePartieDeClasse partie;
  ABase.FPartieDeClasse->InitialiserArticle(partie);
  partie.NumeroClasse = r.ClasseVide;
  r.PartieVide = ABase.FPartieDeClasse->CreerCS(partie);
  ABase.FPartieDeClasse->SetNumeroArticleVide(r.PartieVide);

  TypeGroupe groupe;
  ABase.FGroupe->InitialiserArticle(groupe);
  r.GroupeVide = ABase.FGroupe->CreerCS(groupe);
  ABase.FGroupe->SetNumeroArticleVide(r.GroupeVide);

  for (uint32_t numero : {r.ProfesseurVide, r.ClasseVide, r.PartieVide, r.GroupeVide}) EXPECT_NE(numero, 0u);
  return r;
}

}  // namespace nv::test
