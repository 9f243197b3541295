// The timetable product's base (`TBaseXiZYV`): the shared school base with the product's nine parameter
// blocks, its 87 timetable tables, the tables of its genres, and its 24 query objects and 8 display-query
// objects, each created after the shared ones.
//
// As in the shared base, its members are the directory of what it holds, in creation order, and the
// assembly of its class creates them (src/bases/manifeste_zyv.h: the shared rows, then the product's);
// every object a row takes was created by an earlier row of either base, with one exception: the family
// relations are created before the courses and get no course table (they reach courses through the
// genre `FamCours`). The tables, blocks and queries are only declared here (each table in its own
// header, model/params defines the blocks and queries), and so are the genre enumerations that the
// tables define, which its look-ups take: a unit includes what it reads.
//
// Genres: for each of the eleven genre enumerations its tables name, one array of tables by value (the
// table of a value, nil when it has none). The `TableDuGenre...` methods read the base's declarations;
// the `ClasseTableDuGenre...` class functions answer the same classes without a base.
//
// Ownership and threads: as `TBaseXiDrv`.
#pragma once

#include <cstdint>

#include "core/objet.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/infos_eleve.h"

namespace nv {

// The genres the tables define, by which the base answers a table.
enum class TypeGenreArticleDispo : uint8_t;
enum class TypeGenreFamille : uint8_t;
enum class TypeGenreParticipantConseil : uint8_t;
enum class TypeGenreRencontre : uint8_t;
enum class TypeGenreRessourceEx : uint8_t;

// The tables, defined in their own headers: a unit includes those it uses.
class TXiAbsenceRessource;
class TXiAlignementMatierePrevisionnel;
class TXiAlignementPrevisionnel;
class TXiAnnulationCours;
class TXiAutreParticipantConseil;
class TXiClasse;
class TXiConseilDeClasse;
class TXiContrainteMatiereClasse;
class TXiConvocationConseil;
class TXiCours;
class TXiCoursGenantSession;
class TXiCoursPrevisionnel;
class TXiDisponibilite;
class TXiDisponibiliteRencontre;
class TXiEleve;
class TXiEleveGEP;
class TXiFamille;
class TXiGroupe;
class TXiHoraireSession;
class TXiIndisponibiliteConseil;
class TXiIndisponibiliteParticipantConseil;
class TXiJourFerie;
class TXiLibelleCours;
class TXiMEF;
class TXiModalite;
class TXiModificationRessource;
class TXiMotifAbsenceRessource;
class TXiPartieDeClasse;
class TXiPartition;
class TXiPeriodeNotation;
class TXiPoleDisciplinaire;
class TXiPonderation;
class TXiPrefsOptim;
class TXiPresidentConseil;
class TXiPrioriteRessourceGroupeDeSalles;
class TXiProfesseurPrevisionnel;
class TXiPublication;
class TXiRelationAbsenceProf;
class TXiRelationAssouplissementMatiereRessource;
class TXiRelationClasseMEF;
class TXiRelationClasseMatiere;
class TXiRelationClassePrevMef;
class TXiRelationClasseSessionRencontre;
class TXiRelationCours;
class TXiRelationCoursEtiquette;
class TXiRelationCoursRessource;
class TXiRelationCoursServiceGEP;
class TXiRelationCoursSubstitut;
class TXiRelationDisciplineStructurePRV;
class TXiRelationDivisionMEFGEP;
class TXiRelationFamille;
class TXiRelationGroupeComposante;
class TXiRelationGroupeDivisionGEP;
class TXiRelationGroupeEleveGEP;
class TXiRelationMatiereEleve;
class TXiRelationMatiereEleveGEP;
class TXiRelationMatiereMEF;
class TXiRelationMatiereMEFGEP;
class TXiRelationPartiesDeClasse;
class TXiRelationProfAHE;
class TXiRelationProfMatiere;
class TXiRelationProfNiveau;
class TXiRelationProfPoleDisciplinaire;
class TXiRelationProfesseurPrevisionnel;
class TXiRelationProfesseurProfesseurGEP;
class TXiRelationProfsIncompatibles;
class TXiRelationRelationsMatiereMEF;
class TXiRelationRemplacantMatiere;
class TXiRelationRencontreResponsable;
class TXiRelationRessourceEleve;
class TXiRelationServicePrevisionnelMatiereMEF;
class TXiRelationServicesPrevisionnels;
class TXiRelationSessionRencontreProfSalle;
class TXiRelationStructureMatiereMEF;
class TXiRelationStructureServiceClassePrev;
class TXiRelationViolationCours;
class TXiRencontre;
class TXiResponsablesEleve;
class TXiResponsablesEleveGEP;
class TXiSaisiePrecision;
class TXiServiceGEP;
class TXiServicePrevisionnel;
class TXiSessionConseil;
class TXiSessionRencontre;
class TXiSousFamille;
class TXiStructurePRV;
class TXiViolation;

// The product's blocks and queries, defined in model/params.
class TParametresCalculateur;
class TParametresConfiguration;
class TParametresGEP;
class TParametresIdentite;
class TParametresLibelle;
class TParametresProprietes;
class TParametresSite;
class TParametresStatistiques;
class TParametresTachesAuto;
class TRequetesAbsenceRessource;
class TRequetesAlternance;
class TRequetesAnnulationsCours;
class TRequetesConseils;
class TRequetesContraintes;
class TRequetesContrat;
class TRequetesCours;
class TRequetesDisponibilite;
class TRequetesDomaines;
class TRequetesEleves;
class TRequetesEtiquetteCours;
class TRequetesModificationRessource;
class TRequetesPlaces;
class TRequetesPrecisions;
class TRequetesPrevisionnels;
class TRequetesRelationPartiesDeClasse;
class TRequetesRelationRessourceEleve;
class TRequetesRencontres;
class TRequetesRessource;
class TRequetesSessionsConseil;
class TRequetesStructuresGEP;
class TRequetesSubstituts;
class TRequetesVisuCours;
class TRequetesVisuEtiquetteCours;
class TRequetesVisuFamille;
class TRequetesVisuGroupeGEP;
class TRequetesVisuProfils;
class TRequetesVisuRessource;
class TRequetesVisuZYVMessage;
class TRequetesVisuZYVPersonne;
class TRequetesZYVPersonne;
class TRequetesZYVSconet;

class TBaseXiZYV : public TBaseXiDrv {
  NV_CLASSE(TBaseXiZYV, TBaseXiDrv)
 public:
  explicit TBaseXiZYV(uint32_t ARangBase) : TBaseXiDrv(ARangBase) {}

  // The parameter blocks.
  TParametresSite* FParametresSite = nullptr;
  TParametresTachesAuto* FParametresTachesAuto = nullptr;
  TParametresProprietes* FParametresProprietes = nullptr;
  TParametresStatistiques* FParametresStatistiques = nullptr;
  TParametresGEP* FParametresGEP = nullptr;
  TParametresConfiguration* FParametresConfiguration = nullptr;
  TParametresCalculateur* FParametresCalculateur = nullptr;
  TParametresIdentite* FParametresIdentite = nullptr;
  TParametresLibelle* FParametresLibelle = nullptr;
  // The tables.
  TXiJourFerie* FJourFerie = nullptr;
  TXiModalite* FModalite = nullptr;
  TXiResponsablesEleveGEP* FResponsablesEleveGEP = nullptr;
  TXiEleveGEP* FEleveGEP = nullptr;
  TXiRelationGroupeEleveGEP* FRelationGroupeEleveGEP = nullptr;
  TXiServiceGEP* FServiceGEP = nullptr;
  TXiRelationDivisionMEFGEP* FRelationDivisionMEFGEP = nullptr;
  TXiMotifAbsenceRessource* FMotifAbsenceRessource = nullptr;
  TXiLibelleCours* FLibelleCours = nullptr;
  TXiRelationProfesseurProfesseurGEP* FRelationProfesseurProfesseurGEP = nullptr;
  TXiGroupe* FGroupe = nullptr;
  TXiClasse* FClasse = nullptr;
  TXiPartition* FPartition = nullptr;
  TXiPartieDeClasse* FPartieDeClasse = nullptr;
  TXiRelationGroupeComposante* FRelationGroupeComposante = nullptr;
  TXiRelationPartiesDeClasse* FRelationPartiesDeClasse = nullptr;
  TXiPonderation* FPonderation = nullptr;
  TXiAbsenceRessource* FAbsenceRessource = nullptr;
  TXiRelationProfMatiere* FRelationProfMatiere = nullptr;
  TXiRelationClasseMatiere* FRelationClasseMatiere = nullptr;
  TXiRelationProfAHE* FRelationProfAHE = nullptr;
  TXiContrainteMatiereClasse* FContrainteMatiereClasse = nullptr;
  TXiStructurePRV* FStructurePRV = nullptr;
  TXiRelationDisciplineStructurePRV* FRelationDisciplineStructurePRV = nullptr;
  TXiMEF* FMEF = nullptr;
  TXiRelationClassePrevMef* FRelationClassePrevMef = nullptr;
  TXiEleve* FEleve = nullptr;
  TXiRelationClasseMEF* FRelationClasseMEF = nullptr;
  TXiRelationMatiereMEF* FRelationMatiereMEF = nullptr;
  TXiRelationStructureMatiereMEF* FRelationStructureMatiereMEF = nullptr;
  TXiRelationRelationsMatiereMEF* FRelationRelationsMatiereMEF = nullptr;
  TXiFamille* FFamille = nullptr;
  TXiSousFamille* FSousFamille = nullptr;
  TXiRelationFamille* FRelationFamille = nullptr;
  TXiPeriodeNotation* FPeriodeNotation = nullptr;
  TXiSessionConseil* FSessionConseil = nullptr;
  TXiPresidentConseil* FPresidentConseil = nullptr;
  TXiHoraireSession* FHoraireSession = nullptr;
  TXiAutreParticipantConseil* FAutreParticipantConseil = nullptr;
  TXiIndisponibiliteParticipantConseil* FIndisponibiliteParticipantConseil = nullptr;
  TXiCours* FCours = nullptr;
  TXiRelationCoursEtiquette* FRelationCoursEtiquette = nullptr;
  TXiRelationCours* FRelationCours = nullptr;
  TXiAnnulationCours* FAnnulationCours = nullptr;
  TXiRelationCoursSubstitut* FRelationCoursSubstitut = nullptr;
  TXiDisponibilite* FDisponibilite = nullptr;
  TXiConseilDeClasse* FConseilDeClasse = nullptr;
  TXiIndisponibiliteConseil* FIndisponibiliteConseil = nullptr;
  TXiConvocationConseil* FConvocationConseil = nullptr;
  TXiCoursGenantSession* FCoursGenantSession = nullptr;
  TXiRelationCoursRessource* FRelationCoursRessource = nullptr;
  TXiSessionRencontre* FSessionRencontre = nullptr;
  TXiRencontre* FRencontre = nullptr;
  TXiRelationClasseSessionRencontre* FRelationClasseSessionRencontre = nullptr;
  TXiResponsablesEleve* FResponsablesEleve = nullptr;
  TXiRelationRencontreResponsable* FRelationRencontreResponsable = nullptr;
  TXiRelationSessionRencontreProfSalle* FRelationSessionRencontreProfSalle = nullptr;
  TXiDisponibiliteRencontre* FDisponibiliteRencontre = nullptr;
  TXiRelationProfsIncompatibles* FRelationProfsIncompatibles = nullptr;
  TXiRelationProfNiveau* FRelationProfNiveau = nullptr;
  TXiRelationRemplacantMatiere* FRelationRemplacantMatiere = nullptr;
  TXiRelationCoursServiceGEP* FRelationCoursServiceGEP = nullptr;
  TXiRelationMatiereEleveGEP* FRelationMatiereEleveGEP = nullptr;
  TXiRelationMatiereMEFGEP* FRelationMatiereMEFGEP = nullptr;
  TXiRelationGroupeDivisionGEP* FRelationGroupeDivisionGEP = nullptr;
  TXiRelationRessourceEleve* FRelationRessourceEleve = nullptr;
  TXiRelationMatiereEleve* FRelationMatiereEleve = nullptr;
  TXiAlignementPrevisionnel* FAlignementPrevisionnel = nullptr;
  TXiAlignementMatierePrevisionnel* FAlignementMatierePrevisionnel = nullptr;
  TXiServicePrevisionnel* FServicePrevisionnel = nullptr;
  TXiRelationServicesPrevisionnels* FRelationServicesPrevisionnels = nullptr;
  TXiCoursPrevisionnel* FCoursPrevisionnel = nullptr;
  TXiProfesseurPrevisionnel* FProfesseurPrevisionnel = nullptr;
  TXiRelationProfesseurPrevisionnel* FRelationProfesseurPrevisionnel = nullptr;
  TXiRelationServicePrevisionnelMatiereMEF* FRelationServicePrevisionnelMatiereMEF = nullptr;
  TXiViolation* FViolation = nullptr;
  TXiRelationViolationCours* FRelationViolationCours = nullptr;
  TXiRelationAssouplissementMatiereRessource* FRelationAssouplissementMatiereRessource = nullptr;
  TXiPrioriteRessourceGroupeDeSalles* FPrioriteRessourceGroupeDeSalles = nullptr;
  TXiPoleDisciplinaire* FPoleDisciplinaire = nullptr;
  TXiRelationProfPoleDisciplinaire* FRelationProfPoleDisciplinaire = nullptr;
  TXiRelationStructureServiceClassePrev* FRelationStructureServiceClassePrev = nullptr;
  TXiPublication* FPublication = nullptr;
  TXiModificationRessource* FModificationRessource = nullptr;
  TXiSaisiePrecision* FSaisiePrecision = nullptr;
  TXiPrefsOptim* FPrefsOptim = nullptr;
  TXiRelationAbsenceProf* FRelationAbsenceProf = nullptr;
  // The queries, then the display queries.
  TRequetesPlaces* FRequetesPlaces = nullptr;
  TRequetesRessource* FRequetesRessource = nullptr;
  TRequetesModificationRessource* FRequetesModificationRessource = nullptr;
  TRequetesAlternance* FRequetesAlternance = nullptr;
  TRequetesDomaines* FRequetesDomaines = nullptr;
  TRequetesCours* FRequetesCours = nullptr;
  TRequetesSessionsConseil* FRequetesSessionsConseil = nullptr;
  TRequetesConseils* FRequetesConseils = nullptr;
  TRequetesContrat* FRequetesContrat = nullptr;
  TRequetesDisponibilite* FRequetesDisponibilite = nullptr;
  TRequetesAbsenceRessource* FRequetesAbsenceRessource = nullptr;
  TRequetesPrecisions* FRequetesPrecisions = nullptr;
  TRequetesPrevisionnels* FRequetesPrevisionnels = nullptr;
  TRequetesRencontres* FRequetesRencontres = nullptr;
  TRequetesEleves* FRequetesEleves = nullptr;
  TRequetesSubstituts* FRequetesSubstituts = nullptr;
  TRequetesAnnulationsCours* FRequetesAnnulationsCours = nullptr;
  TRequetesStructuresGEP* FRequetesStructuresGEP = nullptr;
  TRequetesZYVPersonne* FRequetesZYVPersonne = nullptr;
  TRequetesZYVSconet* FRequetesZYVSconet = nullptr;
  TRequetesEtiquetteCours* FRequetesEtiquetteCours = nullptr;
  TRequetesContraintes* FRequetesContraintes = nullptr;
  TRequetesRelationPartiesDeClasse* FRequetesRelationPartiesDeClasse = nullptr;
  TRequetesRelationRessourceEleve* FRequetesRelationRessourceEleve = nullptr;
  TRequetesVisuFamille* FRequetesVisuFamille = nullptr;
  TRequetesVisuGroupeGEP* FRequetesVisuGroupeGEP = nullptr;
  TRequetesVisuRessource* FRequetesVisuRessource = nullptr;
  TRequetesVisuProfils* FRequetesVisuProfils = nullptr;
  TRequetesVisuEtiquetteCours* FRequetesVisuEtiquettes = nullptr;
  TRequetesVisuZYVPersonne* FRequetesVisuZYVPersonne = nullptr;
  TRequetesVisuCours* FRequetesVisuCours = nullptr;
  TRequetesVisuZYVMessage* FRequetesVisuZYVMessage = nullptr;

  // The table of a genre value in this base; nil when the value has none.
  TXiClientServeur_* TableDuGenreRessource(TypeGenreRessource AGenreRessource);
  TXiClientServeur_* TableDuGenreRessourceEx(TypeGenreRessourceEx AGenreRessourceEx);
  TXiClientServeur_* TableDeGenreFamille(TypeGenreFamille AGenreFamille);
  TXiClientServeur_* TableDuGenreRencontre(TypeGenreRencontre AGenre);
  TXiClientServeur_* TableDuGenreParticipantConseil(TypeGenreParticipantConseil AGenreParticipant);
  TXiClientServeur_* TableArticleDispoDuGenre(TypeGenreArticleDispo AGenreArticleDispo);

  // The table class of a genre value, without a base; nil when the value has none (FamAucun, GR_Aucun).
  // A value outside its enumeration answers the teachers (resources) or the other participants.
  static const TClasse* ClasseTableDuGenreRessource(TypeGenreRessource AGenreRessource);
  static const TClasse* ClasseTableDuGenreRessourceEx(TypeGenreRessourceEx AGenreRessourceEx);
  static const TClasse* ClasseTableDeGenreFamille(TypeGenreFamille AGenreFamille);
  static const TClasse* ClasseTableDuGenreRencontre(TypeGenreRencontre AGenre);
  static const TClasse* ClasseTableDuGenreParticipantConseil(TypeGenreParticipantConseil AGenreParticipant);
  static const TClasse* ClasseTableArticleDispoDuGenre(TypeGenreArticleDispo AGenreArticleDispo);

  // The transient table of the base's computed sizes (the domain model creates it when the base is
  // opened; it is neither among the tables nor stored). The base owns it: a new one frees the previous
  // one, nil frees it.
  TObject* TableEffectifs() const { return FTableEffectifs.get(); }
  void DefinirTableEffectifs(TObject* ATable) { FTableEffectifs.reset(ATable); }

  // The school years the pupil screens consider in this base (the current year until they choose); each
  // base keeps its own, so switching the current base never mixes them.
  TypeGenresAnnees& AnneesEleveConsiderees() { return FAnneesEleveConsiderees; }

 protected:
  // After the shared genres: the message recipients, the articles of availabilities, the absences behind
  // cancellations, the families' elements, the subjects of parts made by subject, the meetings'
  // elements, the resources (and the extended resources), the councils' participants, and the national
  // divisions and groups of services and structure links.
  void InstancierInfoParGenre() override;

 private:
  UniqueObjet<TObject> FTableEffectifs;
  TypeGenresAnnees FAnneesEleveConsiderees{TypeGenreAnnee::IA_EnCours};
};

}  // namespace nv
