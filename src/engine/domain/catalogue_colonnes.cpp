// The list-column catalogue: its constant data, the process-wide table made from it, its titles and
// attribute rules.
#include "engine/domain/catalogue_colonnes.h"

#include <initializer_list>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/objet_interfacable.h"
#include "core/textes_traduits.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/parcours_articles.h"
#include "kernel/index_xi.h"
#include "kernel/liste_net_bases.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_configuration.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_etablissement.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

namespace {

// --- Constant data ---

// Where a title comes from: none, a translation key, a fixed text, the short title's key again, a copy
// of the short title, or by the grid's unit (key in hours, key in sequences).
enum class TypeSourceTitre : uint8_t { Aucun, Cle, Texte, MemeCle, CopieCourt, SelonGrille };

// The views only refer to their characters, so a title must be built from text that lives as long
// as the program, such as the string literals used below. ValeurSequences stays empty except for
// SelonGrille, the one source with two keys.
struct TypeTitre {
  TypeSourceTitre Source = TypeSourceTitre::Aucun;
  std::string_view Valeur;
  std::string_view ValeurSequences;
};

// A default title, so its source is Aucun. When a column's short title has this source,
// AttribuerLibellesColonnes leaves both titles of the record untouched, whatever the long title
// says.
constexpr TypeTitre Aucun{};
// Holds a key, not text: the translation is looked up each time Titre runs, so running
// AttribuerLibellesColonnes again picks up the texts current at that moment.
constexpr TypeTitre K(std::string_view ACle) { return {TypeSourceTitre::Cle, ACle, {}}; }
constexpr TypeTitre X(std::string_view ATexte) { return {TypeSourceTitre::Texte, ATexte, {}}; }
// For long titles only. Titre receives an empty short key while it resolves a short title, so this
// source would have nothing to translate there. The short title must itself come from a key, since
// its value is passed to the translation as one.
constexpr TypeTitre MemeCle{TypeSourceTitre::MemeCle, {}, {}};
// For long titles only, because it returns the short title already resolved for the same record.
// Unlike MemeCle it also suits a short title made from a fixed text.
constexpr TypeTitre CopieCourt{TypeSourceTitre::CopieCourt, {}, {}};
// Keeps both keys, and the choice is made when titles are assigned. G("WinColonTrou1hCourt",
// "WinColonTrou1seqCourt") gives the first key for a grid in hours and the second otherwise.
constexpr TypeTitre G(std::string_view AHeures, std::string_view ASequences) {
  return {TypeSourceTitre::SelonGrille, AHeures, ASequences};
}

// Widths: the rows the design fixes, and the three sizes of the others (narrow figures, medium
// texts, names).
using L = TypeTableauTailleColonne;
// The rows hold ten values, the eighth and ninth being 0 in all of them. This one, for the first
// entry of the families, is 0 everywhere but in the last place.
constexpr L LBidon{0, 0, 0, 0, 0, 0, 0, 0, 0, 60};
constexpr L LEtroite{30, 35, 35, 40, 40, 45, 45, 0, 0, 80};
constexpr L LMoyenne{50, 60, 65, 70, 75, 80, 85, 0, 0, 150};
constexpr L LLarge{75, 85, 95, 105, 120, 130, 140, 0, 0, 250};
constexpr L LCoursDuree{38, 43, 43, 43, 43, 43, 43, 0, 0, 80};
constexpr L LCoursJourHeure{60, 80, 95, 103, 103, 103, 103, 0, 0, 270};
constexpr L LCoursProf{75, 85, 85, 155, 203, 220, 230, 0, 0, 300};
constexpr L LMatiereLibelle{115, 190, 190, 250, 250, 250, 300, 0, 0, 750};
constexpr L LProfNom{95, 105, 105, 115, 130, 140, 150, 0, 0, 300};

// One column as the constant tables describe it. Remplir copies the name, width and rank into one
// record per context and list, while the two titles stay here until AttribuerLibellesColonnes
// resolves them through ColonnesParNom.
struct TypeDefColonne {
  std::string_view Nom;
  TypeTitre Court;
  TypeTitre Long;
  // Shared by the lists of a family: Remplir copies the same row into the display and print
  // records, which can then differ only by later changes to the records.
  L Taille;
  // Families that omit it get 0, which does no harm because Remplir reads it for
  // ListeImpressionCours alone and uses the position in the table for the other lists.
  uint32_t RangImpression = 0;  // courses only
};

// The last figure is the rank in the print list; the display list uses the position. ColCoursProf,
// at position 11, thus has rank 11 on screen and 7 in print. Ranks 1 to 24 appear once each, and 0
// is shared by ColCoursBidon and the four export and print status columns. A new printed column
// needs a free rank.
constexpr TypeDefColonne ColonnesCours[] = {
    {"ColCoursBidon", Aucun, Aucun, LBidon, 0},
    {"ColCoursDuree", K("WinColonDureeCourt"), K("WinColonDureeLong"), LCoursDuree, 1},
    {"ColCoursJourHeure", K("WinColonJHCourt"), K("WinColonJHLong"), LCoursJourHeure, 2},
    {"ColCoursPeriodes", K("WinColonPeriodesCourt"), K("WinColonPeriodesLong"), LMoyenne, 3},
    {"ColCoursCalendrier", K("WinColonDecoupageCourt"), K("WinColonDecoupageLong"), LMoyenne, 4},
    {"ColCoursFractionnable", K("WinColonFractionnableCourt"), K("WinColonFractionnableLong"), LEtroite, 5},
    {"ColCoursFrequence", K("WinColonFrequenceCourt"), K("WinColonFrequenceLong"), LEtroite, 6},
    {"ColCoursEtat", K("WinColonEtatCourt"), K("WinColonEtatLong"), LEtroite, 18},
    {"ColCoursNbPlacesPossibles", K("WinColonNbPlacesLibresCourt"), K("WinColonNbPlacesLibresLong"), LEtroite, 23},
    {"ColCoursRepartition", K("WinColonRepartitiononCourt"), K("WinColonRepartitionLong"), LMoyenne, 17},
    {"ColCoursCouleur", K("WinColonCouleurCourt"), K("WinColonCouleurLong"), LEtroite, 19},
    {"ColCoursProf", K("WinColonProfCourt"), K("WinColonProfLong"), LCoursProf, 7},
    {"ColCoursMatiere", K("WinColonMatiereCourt"), K("WinColonMatiereLong"), LLarge, 8},
    {"ColCoursClasse", K("WinColonClasseCourt"), K("WinColonClasseLong"), LLarge, 9},
    {"ColCoursEffectif", K("WinColonEffectifCourt"), K("WinColonEffectifLong"), LEtroite, 10},
    {"ColCoursGroupeAGenerer", K("WinColonGroupeCourt"), K("WinColonGroupeLong"), LMoyenne, 20},
    {"ColCoursSalle", K("WinColonSalleCourt"), K("WinColonSalleLong"), LLarge, 11},
    {"ColCoursSite", K("WinColonSiteCourt"), K("WinColonSiteLong"), LMoyenne, 12},
    {"ColCoursInterclasse", K("WinColonInterclasseCourt"), K("WinColonInterclasseLong"), LEtroite, 21},
    {"ColCoursAlt", K("WinColonAltCourt"), K("WinColonAltLong"), LEtroite, 13},
    {"ColCoursMod", K("WinColonModCourt"), K("WinColonModLong"), LEtroite, 14},
    {"ColCoursCoEns", K("WinColonCoEnsCourt"), K("WinColonCoEnsLong"), LEtroite, 15},
    {"ColCoursPond", K("WinColonPondCourt"), K("WinColonPondLong"), LEtroite, 16},
    {"ColCoursStatusExportTamBrix", K("WinColonColCoursStatusExportTamBrix"), X("TAMBRIX"), LEtroite, 0},
    {"ColCoursStatusExportSTSWEB", K("WinColonColCoursStatusExportSTSWEB"), CopieCourt, LEtroite, 0},
    {"ColCoursImpressionMonoBloc", K("WinColonColCoursImpressionMonoBloc"), CopieCourt, LEtroite, 0},
    {"ColCoursImpressionSeancesprofs", K("WinColonColCoursImpressionSeancesProfs"), CopieCourt, LEtroite, 0},
    {"ColLibelleCours", K("WinColonLibelleCoursCourt"), K("WinColonLibelleCoursLong"), LLarge, 22},
    {"ColDateDerniereModifCours", K("WinColonDateDerniereModifCourt"), K("WinColonDateDerniereModifLong"), LMoyenne,
     24},
};

// The position in the table is also the rank in both lists, so ColMatiereLibelle has rank 3.
// Moving a line changes the ranks of the columns after it.
constexpr TypeDefColonne ColonnesMatiere[] = {
    {"ColMatiereBidon", Aucun, Aucun, LBidon},
    {"ColMatiereCouleur", K("WinColonCouleurCourt"), K("WinColonCouleurLong"), LEtroite},
    {"ColMatiereCode", K("WinColonCodeCourt"), K("WinColonCodeLong"), LMoyenne},
    {"ColMatiereLibelle", K("WinColonLibelleCourt"), K("WinColonLibelleLong"), LMatiereLibelle},
    {"ColMatiereDiscipline", K("WinColonDisciplineCourt"), K("WinColonDisciplineLong"), LLarge},
    {"ColMatiereEffectifParGroupe", K("WinColonEffectifParGroupeCourt"), K("WinColonEffectifParGroupeLong"), LEtroite},
    {"ColMatiereFamille", K("WinColonFamilleCourt"), K("WinColonFamilleLong"), LMoyenne},
};

// The four gap columns of teachers and classes share these pairs, so the two families keep
// identical titles in both grid units.
constexpr TypeTitre TitreTrouDemiHeureCourt = G("WinColonDemiHCourt", "WinColonDemiSeqCourt");
constexpr TypeTitre TitreTrouDemiHeureLong = G("WinColonDemiHLong", "WinColonDemiSeqLong");
// Serves as both the short and the long title of the columns that use it.
constexpr TypeTitre TitreTrou1h = G("WinColonTrou1hCourt", "WinColonTrou1seqCourt");
constexpr TypeTitre TitreTrouNhCourt = G("WinColonTrouNhCourt", "WinColonTrouNSeqCourt");
constexpr TypeTitre TitreTrouNhLong = G("WinColonTrouNhLong", "WinColonTrouNSeqCourt");
constexpr std::string_view TexteCritere1 = "Critère 1 de référence";
constexpr std::string_view TexteCritere2 = "Critère 2 de référence";

// Positions are part of the contract here. ReglesFixes, DroitDeColonneProfesseur and callers
// passing a bitset<64> name columns by number, for example 19 for ColProfAHE and 56 for
// ColProfTOPRencontre. Inserting or moving a line shifts all those numbers without any compile
// error. The 64 entries, 0 to 63, already fill the bitset, so one more column also means widening
// ModifierAttributsColonnesProfesseur.
constexpr TypeDefColonne ColonnesProfesseur[] = {
    {"ColProfBidon", Aucun, Aucun, LBidon},
    {"ColProfCiv", K("WinColonCivCourt"), K("WinColonCivLong"), LEtroite},
    {"ColProfNom", K("WinColonNomProfCourt"), K("WinColonNomProfLong"), LProfNom},
    {"ColProfPrenom", K("WinColonPrenomProfCourt"), K("WinColonPrenomProfLong"), LLarge},
    {"ColProfFamille", K("WinColonFamilleCourt"), K("WinColonFamilleLong"), LMoyenne},
    {"ColProfDemiPension", K("WinColonDemiPensionCourt"), K("WinColonDemiPensionLong"), LEtroite},
    {"ColProfAbreviation", K("WinColonAbreviationCourt"), K("WinColonAbreviationLong"), LMoyenne},
    {"ColProfApp", K("WinColonAppCourt"), K("WinColonAppLong"), LEtroite},
    {"ColProfQuotiteAnnuelle", K("WinColonQuotiteAnnuelleCourt"), K("WinColonQuotiteAnnuelleLong"), LEtroite},
    {"ColProfOcc", K("WinColonOccCourt"), K("WinColonOccLong"), LEtroite},
    {"ColProfTrousToleres", X("H.T.T."), X("Nombre d'Heures de Trous Tolérées"), LEtroite},
    {"ColProfTrouGlobal", K("WinColonTrouGlobalCourt"), K("WinColonTrouGlobal"), LEtroite},
    {"ColProfTrouCumul", K("WinColonTrouCumulCourt"), K("WinColonTrouCumulLong"), LEtroite},
    {"ColProfTrouDemiHeure", TitreTrouDemiHeureCourt, TitreTrouDemiHeureLong, LEtroite},
    {"ColProfTrou1h", TitreTrou1h, TitreTrou1h, LEtroite},
    {"ColProfTrouNh", TitreTrouNhCourt, TitreTrouNhLong, LEtroite},
    {"ColProfCoursIsoles", K("WinColonCoursIsolesCourt"), K("WinColonCoursIsolesLong"), LEtroite},
    {"ColProfDemiJour", K("WinColonDemiJourCourt"), K("WinColonDemiJourLong"), LEtroite},
    {"ColProfPond", K("WinColonPondCourt"), K("WinColonPondLong"), LEtroite},
    {"ColProfAHE", K("WinColonAHECourt"), K("WinColonAHELong"), LEtroite},
    {"ColProfDecharge", K("WinColonDechargeCourt"), K("WinColonDechargeLong"), LEtroite},
    {"ColProfHSA", K("WinColonHSACourt"), K("WinColonHSALong"), LEtroite},
    {"ColProfDisci", K("WinColonDisciCourt"), K("WinColonDisciLong"), LMoyenne},
    {"ColProfMh", K("WinColonMhCourt"), K("WinColonMhLong"), LEtroite},
    {"ColProfJEG", K("WinColonJEGCourt"), K("WinColonJEGLong"), LEtroite},
    {"ColProfPLG", K("WinColonPLGCourt"), K("WinColonPLGLong"), LEtroite},
    {"ColProfDJT", K("WinColonDJTCourt"), K("WinColonDJTLong"), LEtroite},
    {"ColProfTravDemi", K("WinColonTravDemiCourt"), K("WinColonTravDemiLong"), LEtroite},
    {"ColProfSta", K("WinColonStaCourt"), K("WinColonStaLong"), LMoyenne},
    {"ColProfAbs", K("WinColonAbsCourt"), K("WinColonAbsLong"), LEtroite},
    {"ColProfCns", K("WinColonCnsCourt"), K("WinColonCnsLong"), LEtroite},
    {"ColInfosProf", K("WinColonInfosProf"), K("WinColonInfosProf"), LMoyenne},
    {"ColProfHSMax", K("WinColonHSMaxCourt"), K("WinColonHSMaxLong"), LEtroite},
    {"ColProfRempPotentiel", K("WinColonRempPotentielCourt"), K("WinColonRempPotentielLong"), LEtroite},
    {"ColProfHeuresP1", K("WinColonHeuresP1Court"), K("WinColonHeuresP1Long"), LEtroite},
    {"ColProfClasses", K("WinColonClassesCourt"), K("WinColonClassesLong"), LLarge},
    {"ColProfEmail", K("WinColonEmailCourt"), K("WinColonEmailCourt"), LLarge},
    {"ColProfCodeGrade", K("WinColonCodeGradeCourt"), K("WinColonCodeGradeLong"), LMoyenne},
    {"ColProfDateGrade", K("WinColonDateGradeCourt"), K("WinColonDateGradeLong"), LMoyenne},
    {"ColProfEchelonGrade", K("WinColonEchelonGradeCourt"), K("WinColonEchelonGradeLong"), LEtroite},
    {"ColProfDateEchelon", K("WinColonDateEchelonCourt"), K("WinColonDateEchelonLong"), LMoyenne},
    {"ColProfModAffectatuin", K("WinColonModAffectationCourt"), K("WinColonModAffectationLong"), LMoyenne},
    {"ColProfDateAffectation", K("WinColonDateAffectationCourt"), K("WinColonDateAffectationLong"), LMoyenne},
    {"ColProfModService", K("WinColonModServiceCourt"), K("WinColonModServiceLong"), LMoyenne},
    {"ColProfDateInspection", K("WinColonDateInspectionCourt"), K("WinColonDateInspectionLong"), LMoyenne},
    {"ColProfFonction", K("WinColonFonctionCourt"), K("WinColonFonctionLong"), LMoyenne},
    {"ColProfNatureSupport", K("WinColonNatureSupportCourt"), K("WinColonNatureSupportLong"), LMoyenne},
    {"ColProfSupport", K("WinColonSupportCourt"), K("WinColonSupportLong"), LMoyenne},
    {"ColProfCDS", K("WinColonCDSCourt"), K("WinColonCDSLong"), LEtroite},
    {"ColProfSalleRencontre", X("Salle"), X("Salle"), LMoyenne},
    {"ColProfCivPrenomNom", X("Nom"), X("Nom"), LProfNom},
    {"ColProfNomEtPrenom", K("WinColonNomEtPrenomCourt"), K("WinColonNomEtPrenomLong"), LProfNom},
    {"ColProfNomProfesseurGEP", K("WinColonNomProfesseurGEPCourt"), K("WinColonNomProfesseurGEPLong"), LLarge},
    {"ColProfPrenomProfesseurGEP", K("WinColonPrenomProfesseurGEPCourt"), K("WinColonPrenomProfesseurGEPLong"), LLarge},
    {"ColProfTOP", K("WinColonTOPCourt"), K("WinColonTOPLong"), LEtroite},
    {"ColProfMatierePref", K("WinColonMatierePrefCourt"), K("WinColonMatierePrefLong"), LLarge},
    {"ColProfTOPRencontre", K("WinColonTOPRencontreCourt"), K("WinColonTOPRencontreLong"), LEtroite},
    {"ColProfDerniereModif", X("D. modif."), X("Dernière modif."), LMoyenne},
    {"ColProfEvaluationZYV", K("WinColonEvaluationZYVCourt"), K("WinColonEvaluationZYV"), LEtroite},
    {"ColProfCritere1AvOptim", X("C1 Ref"), X(TexteCritere1), LEtroite},
    {"ColProfCritere2AvOptim", X("C2 Ref"), X(TexteCritere2), LEtroite},
    {"ColProfLogin", X("Id.Cnx"), X("Identifiant de connexion"), LMoyenne},
    {"ColProfMDP", X("MDP"), X("Mot de passe"), LMoyenne},
    {"ColProfProfil", X("Autor."), X("Autorisation"), LMoyenne},
};

// The table has 11 entries, positions 0 to 10, while ModifierAttributsColonnesGroupe takes 16
// bits. Five columns can therefore be added at the end before that signature has to change.
constexpr TypeDefColonne ColonnesGroupe[] = {
    {"ColGroupeBidon", Aucun, Aucun, LBidon},
    {"ColGroupeNom", K("WinColonNomGroupeCourt"), K("WinColonNomGroupeLong"), LLarge},
    {"ColGroupeEff", K("WinColonEffCourt"), K("WinColonEffLong"), LEtroite},
    {"ColGroupeEffSaisi", K("WinColonEffSaisiCourt"), K("WinColonEffSaisiLong"), LEtroite},
    {"ColGroupeEffCalcule", K("WinColonEffCalculeCourt"), K("WinColonEffCalculeLong"), LEtroite},
    {"ColGroupeNiv", K("WinColonNivCourt"), K("WinColonNivLong"), LMoyenne},
    {"ColGroupeOcc", K("WinColonOccCourt"), K("WinColonOccLong"), LEtroite},
    {"ColGroupeCalendrier", K("WinColonCalendrierCourt"), K("WinColonCalendrierLong"), LMoyenne},
    {"ColGroupeNomGroupeGEP", K("WinColonNomGroupeGEPCourt"), K("WinColonNomGroupeGEPLong"), LLarge},
    {"ColGroupeContrat", K("WinColonNomContratCourt"), K("WinColonNomContratLong"), LMoyenne},
    {"ColGroupeDerniereModif", X("D. modif."), X("Dernière modif."), LMoyenne},
};

// As with the teachers, positions carry meaning: DroitDeColonneClasse and callers passing a
// bitset<40> rely on them. The 35 entries take positions 0 to 34, so new columns belong at the
// end, where bits 35 to 39 are still free.
constexpr TypeDefColonne ColonnesClasse[] = {
    {"ColClasseBidon", Aucun, Aucun, LBidon},
    {"ColClasseNom", K("WinColonNomClasseCourt"), K("WinColonNomClasseLong"), LLarge},
    {"ColClasseEff", K("WinColonEffCourt"), K("WinColonEffLong"), LEtroite},
    {"ColClasseEffSaisi", K("WinColonEffSaisiCourt"), K("WinColonEffSaisiLong"), LEtroite},
    {"ColClasseEffCalcule", K("WinColonEffEleveCourt"), K("WinColonEffEleveLong"), LEtroite},
    {"ColClasseNiv", K("WinColonNivCourt"), K("WinColonNivLong"), LMoyenne},
    {"ColClasseFamille", K("WinColonFamilleCourt"), K("WinColonFamilleLong"), LMoyenne},
    {"ColClasseDP", K("WinColonDPCourt"), K("WinColonDPLong"), LEtroite},
    {"ColClasseMEF", K("WinColonMEFCourt"), K("WinColonMEFLong"), LMoyenne},
    {"ColClasseMh", K("WinColonMhCourt"), K("WinColonMhLong"), LEtroite},
    {"ColClasseJEG", K("WinColonJEGCourt"), K("WinColonJEGLong"), LEtroite},
    {"ColClasseOcc", K("WinColonOccCourt"), K("WinColonOccLong"), LEtroite},
    {"ColClasseCalendrier", K("WinColonDecoupageCourt"), K("WinColonDecoupageLong"), LMoyenne},
    {"ColClasseProfPrincipal", K("WinColonProfPrincipalCourt"), K("WinColonProfPrincipalLong"), LLarge},
    {"ColClasseHS", K("WinColonHSCourt"), K("WinColonHSLong"), LEtroite},
    {"ColClasseTrousToleres", X("H.T.T."), X("Nombre d'Heures de Trous Tolérées"), LEtroite},
    {"ColClasseTrouGlobal", K("WinColonTrouGlobalCourt"), K("WinColonTrouGlobalLong"), LEtroite},
    {"ColClasseTrouCumul", K("WinColonTrouCumulCourt"), K("WinColonTrouCumulLong"), LEtroite},
    {"ColClasseTrouDemiHeure", TitreTrouDemiHeureCourt, TitreTrouDemiHeureLong, LEtroite},
    {"ColClasseTrou1h", TitreTrou1h, TitreTrou1h, LEtroite},
    {"ColClasseTrouNh", TitreTrouNhCourt, TitreTrouNhLong, LEtroite},
    {"ColClasseCoursIsoles", K("WinColonCoursIsolesCourt"), K("WinColonCoursIsolesLong"), LEtroite},
    {"ColClasseDemiJour", K("WinColonDemiJourCourt"), K("WinColonDemiJourLong"), LEtroite},
    {"ColClasseInfos", K("WinColonInfosCourt"), K("WinColonInfosLong"), LMoyenne},
    {"ColClasseTOP", K("WinColonTOPCourt"), K("WinColonTOPLong"), LEtroite},
    {"ColClasseDJT", K("WinColonDJTCourt"), K("WinColonDJTLong"), LEtroite},
    {"ColClasseTravDemi", K("WinColonTravDemiCourt"), K("WinColonTravDemiLong"), LEtroite},
    {"ColClasseNomDivisionGEP", K("WinColonNomDivisionGEPCourt"), K("WinColonNomDivisionGEPLong"), LLarge},
    {"ColClasseEtablissement", K("WinColonNomEtablissementCourt"), K("WinColonNomEtablissementLong"), LLarge},
    {"ColClasseDerniereModif", X("D. modif."), X("Dernière modif."), LMoyenne},
    {"ColClasseEvaluationZYV", K("WinColonEvaluationZYVCourt"), K("WinColonEvaluationZYV"), LEtroite},
    {"ColClasseCritere1AvOptim", X("C1 Ref"), X(TexteCritere1), LEtroite},
    {"ColClasseCritere2AvOptim", X("C2 Ref"), X(TexteCritere2), LEtroite},
    {"ColClasseEffSaisiOuCalcule", K("WinColonEffSaisiOuCalculeCourt"), K("WinColonEffSaisiOuCalculeLong"), LEtroite},
    {"ColClasseCouleur", K("WinColonCouleurCourt"), K("WinColonCouleurLong"), LEtroite},
};

// These columns go to three lists instead of two, since the family has a second print list,
// ListeImpressionElevesDeClasse. The rank follows the table, so ColEleveOption4 comes after
// ColEleveAutresOptions and not directly after ColEleveOption3.
constexpr TypeDefColonne ColonnesEleve[] = {
    {"ColEleveBidon", Aucun, Aucun, LBidon},
    {"ColEleveNom", K("WinColonNomEleveCourt"), K("WinColonNomEleveLong"), LProfNom},
    {"ColElevePrenom", K("WinColonPrenomEleveCourt"), K("WinColonPrenomEleveLong"), LLarge},
    {"ColEleveNaissance", K("WinColonNaissanceEleveCourt"), K("WinColonNaissanceEleveLong"), LMoyenne},
    {"ColEleveSexe", K("WinColonSexeEleveCourt"), K("WinColonSexeEleveLong"), LEtroite},
    {"ColEleveClasse", K("WinColonClasseEleveCourt"), K("WinColonClasseEleveLong"), LMoyenne},
    {"ColEleveMajeur", K("WinColonMajeurEleveCourt"), K("WinColonMajeurEleveLong"), LEtroite},
    {"ColEleveNoNation", K("WinColonNoNationEleveCourt"), K("WinColonNoNationEleveLong"), LMoyenne},
    {"ColEleveFormation", K("WinColonFormationEleveCourt"), K("WinColonFormationEleveLong"), LLarge},
    {"ColEleveOptions", K("WinColonOptionsEleveCourt"), K("WinColonOptionsEleveLong"), LLarge},
    {"ColEleveOption1", K("WinColonOption1EleveCourt"), K("WinColonOption1EleveLong"), LMoyenne},
    {"ColEleveOption2", K("WinColonOption2EleveCourt"), K("WinColonOption2EleveLong"), LMoyenne},
    {"ColEleveOption3", K("WinColonOption3EleveCourt"), K("WinColonOption3EleveLong"), LMoyenne},
    {"ColEleveAutresOptions", K("WinColonAutresOptionsEleveCourt"), K("WinColonAutresOptionsEleveLong"), LLarge},
    {"ColEleveOption4", X("Opt 4"), X("Option 4"), LMoyenne},
    {"ColEleveOption5", X("Opt 5"), X("Option 5"), LMoyenne},
    {"ColEleveOption6", X("Opt 6"), X("Option 6"), LMoyenne},
    {"ColEleveOption7", X("Opt 7"), X("Option 7"), LMoyenne},
    {"ColEleveOption8", X("Opt 8"), X("Option 8"), LMoyenne},
    {"ColEleveOption9", X("Opt 9"), X("Option 9"), LMoyenne},
    {"ColEleveOption10", X("Opt 10"), X("Option 10"), LMoyenne},
    {"ColEleveOption11", X("Opt 11"), X("Option 11"), LMoyenne},
    {"ColEleveOption12", X("Opt 12"), X("Option 12"), LMoyenne},
    {"ColEleveGroupes", K("WinColonGroupesEleveCourt"), K("WinColonGroupesEleveLong"), LLarge},
    {"ColEleveFamille", K("WinColonFamilleEleveCourt"), K("WinColonFamilleEleveLong"), LMoyenne},
    {"ColEleveDelegue", K("WinColonDelegueEleveCourt"), K("WinColonDelegueEleveLong"), LEtroite},
    {"ColEleveRegimeEleve", K("WinColonRegimeCourt"), K("WinColonRegimeLong"), LMoyenne},
    {"ColEleveRegimeSortie", K("WinColonRegimeSortieCourt"), K("WinColonRegimeSortieLong"), LMoyenne},
    {"ColEleveDateSortieEtab", K("WinColonDateSortieEtablissementCourt"), K("WinColonDateSortieEtablissementLong"),
     LMoyenne},
    {"ColEleveMotifDeSortieEtab", X("Mot. sortie"), X("Motif sortie"), LMoyenne},
    {"ColEleveProvenance", X("Prov."), X("Provenance"), LMoyenne},
    {"ColEleveDerniereModif", X("D. modif."), X("Dernière modif."), LMoyenne},
    {"ColEleveStatutEnCours", X("Statut"), X("Statut"), LMoyenne},
    {"ColEleveVilleNaissance", X("Ville"), X("Ville naissance"), LLarge},
    {"ColElevePaysNaissance", X("Pa. nais."), X("Pays naissance"), LMoyenne},
    {"ColElevePaysNationalite", X("Pa. nat."), X("Pays. nationalité"), LMoyenne},
    {"ColEleveDebutScolarite", X("Début Scol."), X("Début Scolarité"), LMoyenne},
    {"ColEleveFinScolarite", X("Fin Scol."), X("Fin Scolarité"), LMoyenne},
    {"ColEleveAdhereTransport", X("Ad. Transp."), X("Adhère Transp."), LEtroite},
    {"ColEleveRedoublant", X("Redoub."), X("redoublant"), LEtroite},
    {"ColEleveEmail", X("Email"), X("Email"), LLarge},
    {"ColEleveTelephonePortable", X("Tél."), X("Téléphone"), LMoyenne},
    {"ColEleveAvecSMS", X("SMS"), X("SMS"), LEtroite},
    {"ColEleveAdresse1", X("Adr.1"), X("Adresse 1"), LLarge},
    {"ColEleveCodePostal", X("Code post."), X("Code postal"), LMoyenne},
    {"ColEleveVille", X("Ville"), X("Ville"), LLarge},
    {"ColElevePays", X("Pays"), X("Pays"), LMoyenne},
};

// Exactly nine entries for the bitset<9> of ModifierAttributsColonnesSalle, so a tenth column
// could not be reached by position until that signature is widened.
constexpr TypeDefColonne ColonnesSalle[] = {
    {"ColSalleBidon", Aucun, Aucun, LBidon},
    {"ColSalleNom", K("WinColonNomSalleCourt"), K("WinColonNomSalleLong"), LLarge},
    {"ColSalleSite", K("WinColonSitesCourt"), K("WinColonSitesLong"), LMoyenne},
    {"ColSalleEff", K("WinColonCapaciteCourt"), K("WinColonCapaciteLong"), LEtroite},
    {"ColSalleNb", K("WinColonNombreCourt"), K("WinColonNombreLong"), LEtroite},
    {"ColSalleOcc", K("WinColonOccCourt"), K("WinColonOccLong"), LEtroite},
    {"ColSalleInfos", K("WinColonInfosCourt"), K("WinColonInfosLong"), LMoyenne},
    {"ColSalleDerniereModif", X("D. modif."), X("Dernière modif."), LMoyenne},
    {"ColSalleEmailResponsable", K("WinColonEmailResponsableCourt"), K("WinColonEmailResponsableLong"), LLarge},
};

// The identifiers of this family do not share a prefix, yet they live in the same map as the
// others, so a new one must differ from the identifiers of all families.
constexpr TypeDefColonne ColonnesMEF[] = {
    {"ColMEFBidon", Aucun, Aucun, LBidon},
    {"ColLibelleMEF", K("WinColonLibelleMEFCourt"), K("WinColonLibelleMEFLong"), LLarge},
    {"ColCode1MEF", K("WinColonCode1MEFCourt"), K("WinColonCode1MEFLong"), LMoyenne},
    {"ColEffectifMEF", K("WinColonEffectifMEFCourt"), K("WinColonEffectifMEFLong"), LEtroite},
    {"ColNiveauMEF", K("WinColonNiveauMEFCourt"), K("WinColonNiveauMEFLong"), LMoyenne},
    {"ColEffectifMEFParClasse", K("WinColonEffectifMEFParClasseCourt"), K("WinColonEffectifMEFParClasseLong"),
     LMoyenne},
    {"ColCode2MEF", K("WinColonCode2MEFCourt"), K("WinColonCode2MEFLong"), LMoyenne},
};

// Several title keys are those of the course columns, such as WinColonClasseCourt and
// WinColonProfCourt. Changing such a translation therefore changes the titles in both families.
constexpr TypeDefColonne ColonnesServiceClasse[] = {
    {"ColServiceClasseBidon", Aucun, Aucun, LBidon},
    {"ColServiceClasseClasse", K("WinColonClasseCourt"), K("WinColonClasseLong"), LMoyenne},
    {"ColServiceClasseParties", K("WinColonPartiesCourt"), K("WinColonPartiesLong"), LMoyenne},
    {"ColServiceClasseMatiere", K("WinColonMatiereCourt"), K("WinColonMatiereLong"), LLarge},
    {"ColServiceClasseProfesseur", K("WinColonProfCourt"), K("WinColonProfLong"), LLarge},
    {"ColServiceClasseMod", K("WinColonModCourt"), K("WinColonModLong"), LEtroite},
    {"ColServiceClasseCoursAvec", K("WinColonCoursAvecCourt"), K("WinColonCoursAvecLong"), LMoyenne},
    {"ColServiceClasseAlt", K("WinColonAltCourt"), K("WinColonAltLong"), LEtroite},
    {"ColServiceClasseOcc", K("WinColonOccCourt"), K("WinColonOccLong"), LEtroite},
    {"ColServiceClasseNonAssure", K("WinColonNonAssureCourt"), K("WinColonNonAssureLong"), LEtroite},
    {"ColServiceClasseHEff", K("WinColonHEffCourt"), K("WinColonHEffLong"), LEtroite},
};

// Short and long titles may name the same key, as for ColResponsableVille. This gives the same
// result as MemeCle, which spares repeating the key.
constexpr TypeDefColonne ColonnesResponsable[] = {
    {"ColResponsableBidon", Aucun, Aucun, LBidon},
    {"ColResponsableCivilite", K("WinColonCivCourt"), K("WinColonCivLong"), LEtroite},
    {"ColResponsableNom", K("WinColonNomResponsableCourt"), K("WinColonNomResponsableCourt"), LProfNom},
    {"ColResponsablePrenom", K("WinColonPrenomCourt"), K("WinColonPrenomLong"), LLarge},
    {"ColResponsableAdresse1", K("WinColonAdresse1Court"), K("WinColonAdresse1Long"), LLarge},
    {"ColResponsableAdresse2", K("WinColonAdresse2Court"), K("WinColonAdresse2Long"), LLarge},
    {"ColResponsableAdresse3", K("WinColonAdresse3Court"), K("WinColonAdresse3Long"), LLarge},
    {"ColResponsableAdresse4", K("WinColonAdresse4Court"), K("WinColonAdresse4Long"), LLarge},
    {"ColResponsableCodePostal", K("WinColonCodePostalCourt"), K("WinColonCodePostalLong"), LMoyenne},
    {"ColResponsableVille", K("WinColonVilleCourt"), K("WinColonVilleCourt"), LLarge},
    {"ColResponsablePays", K("WinColonPaysCourt"), K("WinColonPaysCourt"), LMoyenne},
    {"ColResponsableTelephone", K("WinColonTelephoneCourt"), K("WinColonTelephoneLong"), LMoyenne},
    {"ColResponsableTelPortable", K("WinColonTelephonePortCourt"), K("WinColonTelephonePortLong"), LMoyenne},
    {"ColResponsableAutreTelephone", K("WinColonAutreTelephoneCourt"), K("WinColonAutreTelephoneTelephone"), LMoyenne},
    {"ColResponsableEmail", K("WinColonEmailCourt"), K("WinColonEmailCourt"), LLarge},
    {"ColResponsableAvecSMS", K("WinColonSMSCourt"), K("WinColonSMSCourt"), LEtroite},
    {"ColResponsableAdressePrivee", X("Ad. Priv."), X("Adresse Privée"), LEtroite},
};

// Titles here are fixed texts, so they are the same whatever the language of the translations and
// the unit of the grid.
constexpr TypeDefColonne ColonnesConseil[] = {
    {"ColConseilBidon", Aucun, Aucun, LBidon},
    {"ColConseilSession", X("Session"), X("Session"), LMoyenne},
    {"ColConseilCouleur", X("Couleur"), X("Couleur"), LEtroite},
    {"ColConseilClasse", X("Classe"), X("Classe"), LMoyenne},
    {"ColConseilEtat", X("Etat"), X("Etat"), LEtroite},
    {"ColConseilDate", X("Date"), X("Date"), LMoyenne},
    {"ColConseilHeure", X("H."), X("Heure"), LEtroite},
    {"ColConseilDuree", X("Durée"), X("Durée"), LEtroite},
    {"ColConseilObligation", X("Oblig."), X("Obligatoire"), LEtroite},
    {"ColConseilCloture", X("Clôt."), X("Clôture"), LEtroite},
    {"ColConseilPresident", X("Président"), X("Président du conseil"), LLarge},
    {"ColConseilSalle", X("Salle"), X("Salle"), LMoyenne},
};

// One table serves eight lists, a display and a print list for each of four kinds of participant.
// A change to a title or width here therefore reaches all eight.
constexpr TypeDefColonne ColonnesParticipant[] = {
    {"ColParticipantBidon", Aucun, Aucun, LBidon},
    {"ColParticipantCivilite", K("WinColonCivCourt"), K("WinColonCivLong"), LEtroite},
    {"ColParticipantNom", K("WinColonNomParticipantConseilCourt"), MemeCle, LProfNom},
    {"ColParticipantPreNom", K("WinColonPrenomParticipantConseilCourt"), MemeCle, LLarge},
    {"ColParticipantOccupation", K("WinColonOccupationCourt"), K("WinColonOccupationLong"), LEtroite},
    {"ColParticipantOccupationTous", X("Tous"), X("Tous"), LEtroite},
    {"ColParticipantOccupationOblig", X("Oblig."), X("Obligatoires"), LEtroite},
    {"ColParticipantTOP", K("WinColonTOPCourt"), MemeCle, LEtroite},
    {"ColParticipantTOPTous", X("Tous"), X("Tous"), LEtroite},
    {"ColParticipantTOPOblig", X("Oblig."), X("Obligatoires"), LEtroite},
    {"ColParticipantFonction", K("WinColonFonctionCourt"), MemeCle, LMoyenne},
    {"ColParticipantClasse", K("WinColonClasseCourt"), K("WinColonClasseLong"), LMoyenne},
    {"ColParticipantAttributPdt", K("WinColonAttributPdtCourt"), MemeCle, LEtroite},
    {"ColParticipantAttributPP", K("WinColonClasseCourt"), K("WinColonClasseLong"), LEtroite},
    {"ColParticipantDateNaissance", K("WinColonDateNaissanceCourt"), MemeCle, LMoyenne},
};

// These identifiers are short common words but still share one map with the other families, so
// another family may not use a name such as Matiere or Dates. ReglesFixes finds them by exact
// spelling, HeuresAdmistratives included; renaming one on one side only makes its rule do nothing,
// silently.
constexpr TypeDefColonne ColonnesAbsence[] = {
    {"ColAbsenceBidon", Aucun, Aucun, LBidon},
    {"NomRessource", X("Nom"), X("Nom ressource"), LLarge},
    {"Dates", X("Dt."), X("Dates"), LLarge},
    {"Motif", X("Mot."), X("Motif"), LMoyenne},
    {"Memo", X(""), X(""), LMoyenne},
    {"Statut", X("St."), X("Statut"), LEtroite},
    {"HeuresAdmistratives", X("HAdm."), X("Heures administratives"), LEtroite},
    {"HeuresAccompagnateur", X("HAcc."), X("Heures accompagnement"), LEtroite},
    {"HeuresAdminEtAccomp", X("HA."), X("Heures admin et accomp."), LEtroite},
    {"HeuresPersonnelles", X("HPerso"), X("Heures personnelles"), LEtroite},
    {"HeuresClasses", X("HC."), X("Heures classe"), LEtroite},
    {"HeuresTotales", X("HTot."), X("Heures totales"), LEtroite},
    {"HeuresRemplacees", X("HR."), X("Heures remplacement"), LEtroite},
    {"Remplacant", X("Rempl."), K("FicGrAbsAbsenStrRemplace"), LLarge},
    {"Accompagnateur", X("Accomp."), K("FicGrAbsAbsenStrAccompagnateur"), LLarge},
    {"AdonneLieuA", X("D.Lieu A"), K("FicLsAbsADonneLieuA"), LMoyenne},
    {"Matiere", X("Mat."), X("Matière remplacement"), LMoyenne},
};

// The families in filling order, with their list kinds (display then print; the councils' and
// absences' lists are all print lists) and the context they are limited to (0: every one).
struct TypeFamille {
  // A view of one of the constant tables above, which last for the whole run, so nothing is copied
  // and the addresses kept by ColonnesParNom stay valid.
  std::span<const TypeDefColonne> Colonnes;
  // Each pair ties a list to the kind of file recorded with it. A list must belong to one family
  // only, because ranks start again at 0 in each family and would collide within the list.
  std::vector<std::pair<TypeEnumereListe, TypeGenreFichierZyV>> Listes;
  // Remplir skips the family in contexts other than this one, so rules forced for another context
  // find no record of it and do nothing.
  uint8_t ContexteSeul = GO_Aucun;
};

constexpr auto CFG = FichierCFG;
constexpr auto IMP = FichierIMP;

// Built at the first call and kept until the program ends. Being local to the function, it is
// ready whenever the catalogue is first asked for, even during the start-up of other static
// objects.
const std::vector<TypeFamille>& Familles() {
  static const std::vector<TypeFamille> familles{
      {ColonnesCours, {{ListeAffichageCours, CFG}, {ListeImpressionCours, IMP}}},
      {ColonnesMatiere, {{ListeAffichageMatiere, CFG}, {ListeImpressionMatiere, IMP}}},
      {ColonnesProfesseur, {{ListeAffichageProf, CFG}, {ListeImpressionProf, IMP}}},
      {ColonnesGroupe, {{ListeAffichageGroupe, CFG}, {ListeImpressionGroupe, IMP}}},
      {ColonnesClasse, {{ListeAffichageClasse, CFG}, {ListeImpressionClasse, IMP}}},
      {ColonnesEleve, {{ListeAffichageEleve, CFG}, {ListeImpressionEleve, IMP}, {ListeImpressionElevesDeClasse, IMP}}},
      {ColonnesSalle, {{ListeAffichageSalle, CFG}, {ListeImpressionSalle, IMP}}},
      {ColonnesMEF, {{ListeAffichageMEF, CFG}, {ListeImpressionMEF, IMP}}},
      {ColonnesServiceClasse, {{ListeAffichageService, CFG}, {ListeImpressionService, IMP}}},
      {ColonnesResponsable, {{ListeAffichageResponsable, CFG}, {ListeImpressionResponsable, IMP}}},
      {ColonnesConseil,
       {{ListeImpressionConseilParProfesseur, IMP},
        {ListeImpressionConseilParPersonnel, IMP},
        {ListeImpressionConseilParEleve, IMP},
        {ListeImpressionConseilParResponsable, IMP}}},
      {ColonnesParticipant,
       {{ListeAffichageProfesseurConseil, CFG},
        {ListeImpressionProfesseurConseil, IMP},
        {ListeAffichagePersonnelConseil, CFG},
        {ListeImpressionPersonnelConseil, IMP},
        {ListeAffichageEleveConseil, CFG},
        {ListeImpressionEleveConseil, IMP},
        {ListeAffichageResponsableConseil, CFG},
        {ListeImpressionResponsableConseil, IMP}}},
      {ColonnesAbsence,
       {{ListeImpressionGrilleAbsence, IMP},
        {ListeImpressionListeAbsence, IMP},
        {ListeImpressionClasseGrilleAbsence, IMP},
        {ListeImpressionClasseListeAbsence, IMP}},
       GO_Quotidien},
  };
  return familles;
}

// Every column by identifier (the identifiers of the families are distinct).
const std::unordered_map<std::string_view, const TypeDefColonne*>& ColonnesParNom() {
  // Built once, at first use. Keys and values refer to the constant tables without copying them,
  // so the map stays valid for the whole run and does not change when the catalogue is freed or
  // created again.
  static const std::unordered_map<std::string_view, const TypeDefColonne*> colonnes = [] {
    std::unordered_map<std::string_view, const TypeDefColonne*> m;
    // emplace keeps the first entry on a duplicate name. A repeated identifier would thus raise no
    // error, and the records of the second column would silently receive the titles of the first.
    for (const TypeFamille& famille : Familles())
      for (const TypeDefColonne& colonne : famille.Colonnes) m.emplace(colonne.Nom, &colonne);
    return m;
  }();
  return colonnes;
}

// --- The table ---

int Comparer(uint32_t a, uint32_t b) { return a < b ? -1 : a > b ? 1 : 0; }

// Orders the records by context, then list, then column name, the three fields that NumeroDe fills
// in to find a record. The other fields of a record do not influence this order.
class TIndexCleColonne : public TIndexComparaison_ {
 public:
  explicit TIndexCleColonne(TXi& AXi) : TIndexComparaison_(AXi, 1, ProcModeIndexationParDefaut(true)) {}
  // ANiveau says how much of the key counts: 1 stops after the context, 2 after the list, and any
  // other value goes on to the name. Two records of the same context and list are thus equal at
  // level 2 and differ at level 0.
  int ComparaisonArticles(const void* AContenuA, const void* AContenuB, int32_t ANiveau) override {
    const auto& a = *static_cast<const TypeInfosColonne*>(AContenuA);
    const auto& b = *static_cast<const TypeInfosColonne*>(AContenuB);
    if (int c = Comparer(a.Contexte, b.Contexte); c != 0 || ANiveau == 1) return c;
    if (int c = Comparer(a.Liste, b.Liste); c != 0 || ANiveau == 2) return c;
    // string::compare may return any positive or negative number, so the result is brought back to
    // -1, 0 or 1, as Comparer returns.
    const int c = a.NomColonne.compare(b.NomColonne);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
  }
};

// Gives the columns of a context and list in rank order, with the same level rule as the key
// index. Ranks can be equal: in the course print list five columns have rank 0, so this order
// alone does not identify a record.
class TIndexRangColonne : public TIndexComparaison_ {
 public:
  explicit TIndexRangColonne(TXi& AXi) : TIndexComparaison_(AXi, 2, ProcModeIndexationParDefaut(false)) {}
  int ComparaisonArticles(const void* AContenuA, const void* AContenuB, int32_t ANiveau) override {
    const auto& a = *static_cast<const TypeInfosColonne*>(AContenuA);
    const auto& b = *static_cast<const TypeInfosColonne*>(AContenuB);
    if (int c = Comparer(a.Contexte, b.Contexte); c != 0 || ANiveau == 1) return c;
    if (int c = Comparer(a.Liste, b.Liste); c != 0 || ANiveau == 2) return c;
    return Comparer(a.Rang, b.Rang);
  }
};

// Groups the records by kind of file, across contexts and lists. There is a single field to
// compare, so the level is ignored.
class TIndexGenreFichierColonne : public TIndexComparaison_ {
 public:
  explicit TIndexGenreFichierColonne(TXi& AXi) : TIndexComparaison_(AXi, 3, ProcModeIndexationParDefaut(false)) {}
  int ComparaisonArticles(const void* AContenuA, const void* AContenuB, int32_t) override {
    return Comparer(static_cast<const TypeInfosColonne*>(AContenuA)->GenreFichier,
                    static_cast<const TypeInfosColonne*>(AContenuB)->GenreFichier);
  }
};

// The process-wide catalogue and the contexts of the attribute operations.
TXiInfosColonne* GCatalogueColonnes = nullptr;
// GO_Aucun means that nothing is forced. AvecContexteForce and DefinirContexteForce write it, and
// ContexteEffectif lets it win over the display context.
uint8_t GContexteForce = GO_Aucun;
// Used for attribute changes made outside any forced context. While both this and the forced
// context are GO_Aucun, ModifierAttributsColonne finds no record and changes nothing, as Remplir
// creates none for that value.
uint8_t GContexteAffichageCourant = GO_Aucun;
// Called after the site and break rules have changed which columns show. It may be null, in which
// case DemanderRetaillage does nothing.
TRetaillageAffichage GRetaillageAffichage = nullptr;

// Gives the finalisation mechanism a class to call. CreerCatalogueColonnes registers it, so the
// table is freed without its users having to do it.
class TFinaliseurCatalogueColonnes : public TClasseNonInstanciable {
 public:
  static void Finaliser() { LibererCatalogueColonnes(); }
};

// Creates one record per context, family, column and list. The subject family, with 7 columns and
// 2 lists, yields 14 records in each context; the absence family, with 17 columns and 4 lists,
// yields 68, in GO_Quotidien alone. Titles stay empty here and are filled by
// AttribuerLibellesColonnes.
void Remplir(TXiInfosColonne& ATable) {
  // The counter is one byte and the bound is included, so ContexteMaxCatalogue must stay below 255
  // or the loop would wrap round and never end.
  for (uint8_t contexte = GO_PreRentree; contexte <= ContexteMaxCatalogue; ++contexte)
    for (const TypeFamille& famille : Familles()) {
      if (famille.ContexteSeul != GO_Aucun && famille.ContexteSeul != contexte) continue;
      for (uint32_t j = 0; j < famille.Colonnes.size(); ++j) {
        const TypeDefColonne& colonne = famille.Colonnes[j];
        for (const auto& [liste, genre] : famille.Listes) {
          // Declared inside the innermost loop so that each record starts from default values and
          // inherits nothing from the previous one.
          TypeInfosColonne infos;
          infos.Contexte = contexte;
          infos.GenreFichier = genre;
          infos.Liste = liste;
          infos.NomColonne = std::string(colonne.Nom);
          // Everything is granted at first; the restrictions come later, from ReglesFixes and the
          // site and break rules, which AttribuerLibellesColonnes runs. A table that has only been
          // filled therefore still allows columns those rules would withdraw.
          infos.Attributs = TousAttributsColonne;
          // The course print list is the one list with its own order. ColCoursEtat, at position 7,
          // gets rank 7 on screen and 18 in print.
          infos.Rang = liste == ListeImpressionCours ? colonne.RangImpression : j;
          infos.Taille = colonne.Taille;
          ATable.CreerArticle(infos);
        }
      }
    }
}

// A forced context wins over the display context. This is how rules are written for one context
// while the screen shows another, without touching the display context.
uint8_t ContexteEffectif() { return GContexteForce != GO_Aucun ? GContexteForce : GContexteAffichageCourant; }

// Runs AAction with the forced context set to AContexte, reset to none afterwards.
template <class F>
void AvecContexteForce(uint8_t AContexte, F AAction) {
  // Resetting in a destructor means the context is released even if the action throws. Otherwise
  // later attribute changes would go on landing in the forced context.
  struct TRemise {
    // Goes back to none, not to the value found on entry. Calls therefore must not be nested, and
    // a context set earlier through DefinirContexteForce has to be set again after any function
    // that uses this helper.
    ~TRemise() { GContexteForce = GO_Aucun; }
  } remise;
  GContexteForce = AContexte;
  AAction();
}

// Acts on ContexteEffectif, which is why its callers in this file run inside AvecContexteForce. A
// name missing from the list in that context is ignored.
void Modifier(TypeEnumereListe AListe, std::string_view ANom, bool AActif, TypeAttributsColonne AAttributs) {
  ModifierAttributsColonne(AListe, std::string(ANom), AActif, AAttributs);
}

// Withdraws (or withdraws and hides) the columns from the lists named.
void Retirer(std::initializer_list<TypeEnumereListe> AListes, std::initializer_list<std::string_view> ANoms,
             TypeAttributsColonne AAttributs = AttributColonne(ColAutorise)) {
  // Covers every pairing of list and name, always clearing bits. By default only ColAutorise goes,
  // so a column that was visible keeps its ColVisible bit although it is no longer authorised.
  for (TypeEnumereListe liste : AListes)
    for (std::string_view nom : ANoms) Modifier(liste, nom, false, AAttributs);
}

// The teacher (or class) columns at the positions AGarder does not keep, from ADe to AA.
void RetirerPositions(std::span<const TypeDefColonne> AFamille, std::initializer_list<TypeEnumereListe> AListes,
                      uint32_t ADe, uint32_t AA, std::initializer_list<uint32_t> AGarder = {}) {
  // Both ends are included, and the range is cut at the end of the family. From 4 to 63 with five
  // positions kept, as in GO_Quotidien, 60 positions are visited and 55 columns withdrawn.
  for (uint32_t p = ADe; p <= AA && p < AFamille.size(); ++p) {
    // Positions in AGarder are skipped, not authorised: a kept column that was withdrawn before
    // stays withdrawn.
    bool garde = false;
    for (uint32_t g : AGarder) garde = garde || g == p;
    if (garde) continue;
    for (TypeEnumereListe liste : AListes) Modifier(liste, AFamille[p].Nom, false, AttributColonne(ColAutorise));
  }
}

// There is no range check, so the position must be below 64. The positions passed by ReglesFixes
// are constants within that range.
std::string_view NomProf(uint32_t APosition) { return ColonnesProfesseur[APosition].Nom; }

// The cast gives null when the current base is not a TBaseXiDrv, so callers in this file treat
// null as the normal case of another kind of base.
TBaseXiDrv* BaseDrvCourante() { return dynamic_cast<TBaseXiDrv*>(BaseXiDeRang(RangBaseCourante())); }

// The contract column of groups: a base with an establishment, its main one built from STS-Web and private.
bool ContratDeGroupeAutorise() {
  // The tests run from the cheapest condition to the most specific, and each one protects the
  // next: the establishment table is read only once the base is known to exist, and the origin
  // only once there is at least one establishment. A missing base or table gives false.
  TBaseXiDrv* base = BaseDrvCourante();
  if (!base || !base->FEtablissementBase || base->FEtablissementBase->NombreArticles() == 0) return false;
  if (OrigineConstructionEtablissementPrincipal(base) != TypeOrigineConstruction::OC_STSWEB) return false;
  auto* requetes = base->FRequetesEtablissementBase;
  return requetes && requetes->StatutEtablissementPrincipal() == TypeStatutEtablissement::SE_Prive;
}

// Applies the restrictions of each context by clearing bits, and sets a bit again only where a
// condition decides. It relies on AttribuerLibellesColonnes having just authorised every record,
// since a column withdrawn by an earlier run would not come back by itself.
void ReglesFixes() {
  constexpr auto ACP = ListeAffichageProf, ICP = ListeImpressionProf;
  constexpr auto ACG = ListeAffichageGroupe, ICG = ListeImpressionGroupe;
  constexpr auto ACC = ListeAffichageClasse, ICC = ListeImpressionClasse;
  // Two strengths of restriction: this one removes both the authorisation and the visibility, the
  // next only the visibility, so the column stays authorised but does not show.
  const TypeAttributsColonne retireCache = AttributColonne(ColAutorise) | AttributColonne(ColVisible);
  const TypeAttributsColonne cache = AttributColonne(ColVisible);
  // Read once and used for two contexts. It depends on the current base, so the rules must run
  // again when another base becomes current.
  const bool contrat = ContratDeGroupeAutorise();

  AvecContexteForce(GO_PreRentree, [&] {
    // The order of the numbers has no effect. With 37 to 54 added below, the teacher columns left
    // authorised before the start of term are 0 to 7, 19, 20, 22, 28, 32 and 55, for example
    // ColProfAHE at 19 and ColProfMatierePref at 55.
    std::vector<uint32_t> positions{8,  9,  11, 12, 13, 14, 15, 10, 16, 17, 18, 21, 23, 24, 25, 26,
                                    27, 29, 30, 31, 33, 34, 35, 36, 56, 57, 58, 59, 60, 61, 62, 63};
    for (uint32_t p = 37; p <= 54; ++p) positions.push_back(p);
    for (uint32_t p : positions) Retirer({ACP, ICP}, {NomProf(p)});
  });

  AvecContexteForce(GO_ZYVAnnuel, [&] {
    // Concerns the print list alone; both columns stay authorised in the course display list.
    Retirer({ListeImpressionCours}, {"ColCoursEtat", "ColCoursCouleur"});
    Retirer({ListeAffichageMatiere, ListeImpressionMatiere}, {"ColMatiereDiscipline", "ColMatiereEffectifParGroupe"});
    Retirer({ACP, ICP}, {"ColProfRempPotentiel", "ColProfHeuresP1", "ColProfTOPRencontre"});
    // Withdraws ColProfCodeGrade through ColProfPrenomProfesseurGEP. The range stops at 53 because
    // position 54, ColProfTOP, stays authorised in this context, while ColProfTOPRencontre at 56
    // is withdrawn by name just above.
    RetirerPositions(ColonnesProfesseur, {ACP, ICP}, 37, 53);
    Retirer({ACG, ICG}, {"ColGroupeEff", "ColGroupeNomGroupeGEP"});
    // Modifier is used instead of Retirer because the bit must follow the condition both ways: set
    // when the contract column applies, cleared when it does not.
    for (auto liste : {ACG, ICG}) Modifier(liste, "ColGroupeContrat", contrat, AttributColonne(ColAutorise));
    Retirer({ACC, ICC}, {"ColClasseNomDivisionGEP", "ColClasseEffSaisiOuCalcule"});
    // The establishment column has a meaning only when the current base covers several of them, so
    // the bit is set or cleared from that answer.
    for (auto liste : {ACC, ICC})
      Modifier(liste, "ColClasseEtablissement", EstMultiEtablissement(BaseDrvCourante()), AttributColonne(ColAutorise));
    // Only the display list loses this column; the two print lists of pupils keep it.
    Retirer({ListeAffichageEleve}, {"ColEleveAutresOptions"});
    Retirer({ListeImpressionElevesDeClasse}, {"ColEleveDerniereModif"});
  });

  AvecContexteForce(GO_Service, [&] {
    // Of the 57 positions from 4 to 60, 17 are kept and 40 withdrawn. Positions 0 to 3 and 61 to
    // 63 lie outside the range and stay authorised, as do the kept 37 to 48, which the yearly
    // context withdraws.
    RetirerPositions(ColonnesProfesseur, {ACP, ICP}, 4, 60,
                     {7, 19, 20, 22, 28, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48});
  });

  AvecContexteForce(GO_Quotidien, [&] {
    // Applies to the display list only, so the print list of teachers keeps its columns in this
    // context. What remains on screen is 0 to 3 plus 8, 11, 29, 33 and 34, that is
    // ColProfQuotiteAnnuelle, ColProfTrouGlobal, ColProfAbs, ColProfRempPotentiel and
    // ColProfHeuresP1.
    RetirerPositions(ColonnesProfesseur, {ACP}, 4, 63, {8, 11, 29, 33, 34});
    Retirer({ACG, ICG}, {"ColGroupeEff", "ColGroupeOcc", "ColGroupeNomGroupeGEP"});
    for (auto liste : {ACG, ICG}) Modifier(liste, "ColGroupeContrat", contrat, AttributColonne(ColAutorise));
    Retirer({ACC, ICC}, {"ColClasseEff", "ColClasseEffSaisi", "ColClasseEffCalcule"});
    Retirer({ListeAffichageEleve}, {"ColEleveAutresOptions"});
    Retirer({ListeAffichageSalle, ListeImpressionSalle}, {"ColSalleOcc"});
    // The four absence lists share one table of 17 columns, and these rules make them differ. Here
    // 8 go, leaving HeuresTotales as the one hours column of the grid, next to Remplacant and
    // Matiere.
    Retirer({ListeImpressionGrilleAbsence},
            {"HeuresAdmistratives", "HeuresAccompagnateur", "HeuresAdminEtAccomp", "HeuresPersonnelles",
             "HeuresClasses", "HeuresRemplacees", "Accompagnateur", "AdonneLieuA"},
            retireCache);
    // Compared with the grid, the total goes and the detailed hours stay, together with
    // AdonneLieuA.
    Retirer({ListeImpressionListeAbsence},
            {"Matiere", "HeuresClasses", "HeuresTotales", "Remplacant", "Accompagnateur"}, retireCache);
    // Hidden but still authorised, so these two can be shown again later. The column combining
    // both kinds of hours, HeuresAdminEtAccomp, is left visible.
    Retirer({ListeImpressionListeAbsence}, {"HeuresAdmistratives", "HeuresAccompagnateur"}, cache);
    // Same hours as in the other grid, but Accompagnateur stays and Matiere and Remplacant go.
    Retirer({ListeImpressionClasseGrilleAbsence},
            {"HeuresAdmistratives", "HeuresAccompagnateur", "HeuresAdminEtAccomp", "HeuresPersonnelles",
             "HeuresClasses", "HeuresRemplacees", "Matiere", "Remplacant", "AdonneLieuA"},
            retireCache);
    // Keeps HeuresClasses and HeuresRemplacees as the hours of this list, along with AdonneLieuA.
    Retirer({ListeImpressionClasseListeAbsence},
            {"Matiere", "HeuresAdmistratives", "HeuresAccompagnateur", "HeuresAdminEtAccomp", "HeuresPersonnelles",
             "HeuresTotales", "Remplacant", "Accompagnateur"},
            retireCache);
  });

  AvecContexteForce(GO_Conseil, [&] {
    // In these two lists the session column is merely hidden and can still be shown, while the
    // obligation column loses its authorisation as well. The lists by teacher and by staff member
    // keep both.
    for (auto liste : {ListeImpressionConseilParEleve, ListeImpressionConseilParResponsable}) {
      Modifier(liste, "ColConseilSession", false, cache);
      Modifier(liste, "ColConseilObligation", false, retireCache);
    }
  });
}

// The activation parameter is looked at first and is enough by itself, even with a single site
// recorded. Without it, there must be at least two sites. No current base means false.
bool EstMultiSite() {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  const auto* site = base->FParametresSite;
  if (site && site->GenreActivation() != TypeGenreActivation::Aucune) return true;
  return base->FSite && base->FSite->NombreArticles() > 1;
}

// Either of the two breaks, number 1 or 2, is enough. A missing base or grid counts as no break.
bool InterclasseActif() {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  const auto* grille = base->FParametresGrille;
  return grille && (grille->InterClasse().GetActive(1) || grille->InterClasse().GetActive(2));
}

void DemanderRetaillage() {
  if (GRetaillageAffichage) GRetaillageAffichage();
}

// In every context, ORs or clears the attributes of the columns of the lists.
void DansChaqueContexte(std::initializer_list<TypeEnumereListe> AListes, std::string_view ANom, bool AActif,
                        TypeAttributsColonne AAttributs) {
  // The context is forced and released once per turn, so the forced context is GO_Aucun when the
  // loop ends, whatever it was before.
  for (uint8_t contexte = GO_PreRentree; contexte <= ContexteMaxCatalogue; ++contexte)
    AvecContexteForce(contexte, [&] {
      for (TypeEnumereListe liste : AListes) Modifier(liste, ANom, AActif, AAttributs);
    });
}

// Resolves one title. ACourt and ACleCourt serve long titles only: the caller passes them empty
// for the short title, which must be resolved first because CopieCourt needs its result.
std::string Titre(const TypeTitre& ATitre, bool AGrilleEnHeures, const std::string& ACourt,
                  std::string_view ACleCourt) {
  switch (ATitre.Source) {
    case TypeSourceTitre::Cle: return TexteTraduit(std::string(ATitre.Valeur));
    case TypeSourceTitre::Texte: return std::string(ATitre.Valeur);
    case TypeSourceTitre::MemeCle: return TexteTraduit(std::string(ACleCourt));
    case TypeSourceTitre::CopieCourt: return ACourt;
    case TypeSourceTitre::SelonGrille:
      return TexteTraduit(std::string(AGrilleEnHeures ? ATitre.Valeur : ATitre.ValeurSequences));
    case TypeSourceTitre::Aucun: break;
  }
  return {};
}

// Turns sets of lists and positions into single changes by name, in the effective context only.
// Bits beyond the end of the family are ignored: bit 36 of the 40 class bits matches none of the
// 35 columns and has no effect.
template <size_t N>
void ModifierPositions(std::span<const TypeDefColonne> AFamille, const TypeEnsembleListes& AListes,
                       const std::bitset<N>& APositions, bool AActif, TypeAttributsColonne AAttributs) {
  for (int liste = 0; liste < NombreListes; ++liste) {
    // The bit number is the value of the list itself, so the set must be built from the same
    // enumeration as the lists of the catalogue.
    if (!AListes.test(static_cast<size_t>(liste))) continue;
    for (size_t p = 0; p < N && p < AFamille.size(); ++p)
      if (APositions.test(p))
        ModifierAttributsColonne(static_cast<uint8_t>(liste), std::string(AFamille[p].Nom), AActif, AAttributs);
  }
}

}  // namespace

// The indexes are attached by their constructors, which receive this table, and are created in the
// order of the numbers 1 to 3 they pass to their base class. This has to happen before the first
// record is added.
TXiInfosColonne::TXiInfosColonne() {
  new TIndexCleColonne(*this);
  new TIndexRangColonne(*this);
  new TIndexGenreFichierColonne(*this);
}

// Finds a record from a mask in which only the three key fields are set; level 0 makes the
// comparison go down to the name. The callers treat 0 as not found.
uint32_t TXiInfosColonne::NumeroDe(uint8_t AContexte, uint8_t AListe, const std::string& ANomColonne) {
  TypeInfosColonne masque;
  masque.Contexte = AContexte;
  masque.Liste = AListe;
  masque.NomColonne = ANomColonne;
  return IndexParCle()->TrouverNumero_(&masque, 0);
}

// Creates and fills the table at the first request, and again after it has been freed. The pointer
// must not be kept across CreerCatalogueColonnes or LibererCatalogueColonnes, which destroy the
// table it refers to.
TXiInfosColonne* CatalogueColonnes() {
  if (!GCatalogueColonnes) CreerCatalogueColonnes(true);
  return GCatalogueColonnes;
}

// Starts by freeing the existing table, so titles and attribute changes made so far are lost. With
// ARemplir false the table stays empty and CatalogueColonnes returns it as it is, because it only
// fills a table it creates itself.
void CreerCatalogueColonnes(bool ARemplir) {
  LibererCatalogueColonnes();
  TClasseFinalisable::AjouterClasse<TFinaliseurCatalogueColonnes>();
  GCatalogueColonnes = Creer<TXiInfosColonne>();
  if (ARemplir) Remplir(*GCatalogueColonnes);
}

void LibererCatalogueColonnes() {
  Liberer(GCatalogueColonnes);
  // The null pointer is what tells CatalogueColonnes to build a new table. It also makes a second
  // call start from null and not from a freed address.
  GCatalogueColonnes = nullptr;
}

uint8_t ContexteForce() { return GContexteForce; }
void DefinirContexteForce(uint8_t AContexte) { GContexteForce = AContexte; }
uint8_t ContexteAffichageCourant() { return GContexteAffichageCourant; }
void DefinirContexteAffichageCourant(uint8_t AContexte) { GContexteAffichageCourant = AContexte; }

// Returns the previous routine so that the caller can put it back afterwards. Passing null
// switches the resizing off.
TRetaillageAffichage InstallerRetaillageAffichage(TRetaillageAffichage ARoutine) {
  return std::exchange(GRetaillageAffichage, ARoutine);
}

// Takes the context as a parameter, unlike ModifierAttributsColonne, and so ignores the forced and
// display contexts. It returns false without moving the table when the key has no record.
bool AccederInfosColonne(uint8_t AContexte, uint8_t AListe, const std::string& ANomColonne) {
  TXiInfosColonne* table = CatalogueColonnes();
  const uint32_t numero = table->NumeroDe(AContexte, AListe, ANomColonne);
  return numero != 0 && table->AccederParNumero(numero);
}

// Common end point of the attribute changes by name. It works in the context given by
// ContexteEffectif, so the same call can touch different records depending on what is forced at
// that moment.
void ModifierAttributsColonne(uint8_t AListe, const std::string& ANomColonne, bool AActif,
                              TypeAttributsColonne AAttributs) {
  TXiInfosColonne* table = CatalogueColonnes();
  const uint32_t numero = table->NumeroDe(ContexteEffectif(), AListe, ANomColonne);
  // Silence is intended for a missing record: the rules name columns for contexts and lists where
  // the family may not exist.
  if (numero == 0) return;
  TypeInfosColonne infos = table->Get(numero);
  // Bits outside AAttributs are kept. With attributes 3, clearing 1 leaves 2, and setting 1 again
  // gives 3. The 0xFF mask cuts the high bits produced by the complement, so an attribute must fit
  // in the low eight bits or any clearing would drop it.
  infos.Attributs = AActif ? (infos.Attributs | AAttributs) : (infos.Attributs & ~AAttributs & 0xFF);
  // The changed copy is written back through the table. The three key fields, the rank and the
  // kind of file are unchanged, so the record keeps its place in the indexes.
  table->ModifierArticle(numero, infos);
}

void ModifierAttributsColonnesProfesseur(const TypeEnsembleListes& AListes, const std::bitset<64>& APositions,
                                         bool AActif, TypeAttributsColonne AAttributs) {
  ModifierPositions(ColonnesProfesseur, AListes, APositions, AActif, AAttributs);
}
void ModifierAttributsColonnesClasse(const TypeEnsembleListes& AListes, const std::bitset<40>& APositions, bool AActif,
                                     TypeAttributsColonne AAttributs) {
  ModifierPositions(ColonnesClasse, AListes, APositions, AActif, AAttributs);
}
void ModifierAttributsColonnesSalle(const TypeEnsembleListes& AListes, const std::bitset<9>& APositions, bool AActif,
                                    TypeAttributsColonne AAttributs) {
  ModifierPositions(ColonnesSalle, AListes, APositions, AActif, AAttributs);
}
void ModifierAttributsColonnesGroupe(const TypeEnsembleListes& AListes, const std::bitset<16>& APositions, bool AActif,
                                     TypeAttributsColonne AAttributs) {
  ModifierPositions(ColonnesGroupe, AListes, APositions, AActif, AAttributs);
}

// Returns 0 for an unknown name, which is also the position of ColCoursBidon. A caller that must
// tell them apart has to compare the name itself.
uint32_t IndiceColonneCours(const std::string& ANomColonne) {
  for (uint32_t p = 0; p < std::size(ColonnesCours); ++p)
    if (ColonnesCours[p].Nom == ANomColonne) return p;
  return 0;
}

// A result of 0 means either a position past the end or one of the five columns whose print rank
// is 0.
uint32_t RangImpressionColonneCours(uint32_t APosition) {
  return APosition < std::size(ColonnesCours) ? ColonnesCours[APosition].RangImpression : 0;
}

// A position past the end gives an empty name, which allows a caller to walk the positions until
// the names run out.
std::string NomColonneProfesseur(uint32_t APosition) {
  return APosition < std::size(ColonnesProfesseur) ? std::string(ColonnesProfesseur[APosition].Nom) : std::string();
}

std::string NomColonneClasse(uint32_t APosition) {
  return APosition < std::size(ColonnesClasse) ? std::string(ColonnesClasse[APosition].Nom) : std::string();
}

// Rebuilds titles and attributes for the whole table: it titles and authorises every record, then
// applies the restrictions. The outcome depends on the grid unit and the current base, so it must
// run again when either changes. It authorises everything again, so an earlier
// AutoriserColonneGroupeAGenerer(false) must be repeated afterwards.
void AttribuerLibellesColonnes(bool AGrilleEnHeures) {
  TXiInfosColonne* table = CatalogueColonnes();
  const auto& colonnes = ColonnesParNom();
  TIndexXi* index = table->IndexParCle();
  // Ranks in the index run from 1 to this count. Changing records while walking the index is
  // possible because the fields changed below, titles and attributes, are not part of the key that
  // orders it.
  const uint32_t nombre = index->NombreArticlesIndex();
  for (uint32_t rang = 1; rang <= nombre; ++rang) {
    const uint32_t numero = index->NumeroDuRang(rang);
    TypeInfosColonne infos = table->Get(numero);
    const auto trouve = colonnes.find(infos.NomColonne);
    // A record whose name is not in the constant tables keeps its titles and is merely authorised.
    if (trouve != colonnes.end()) {
      const TypeDefColonne& colonne = *trouve->second;
      if (colonne.Court.Source != TypeSourceTitre::Aucun) {
        infos.LibelleCourt = Titre(colonne.Court, AGrilleEnHeures, std::string(), {});
        // The last argument is the key the short title really used, so that MemeCle follows the
        // grid unit too. For a short title by unit, in sequences, it is ValeurSequences; in the
        // other cases it is Valeur.
        infos.LibelleLong = Titre(colonne.Long, AGrilleEnHeures, infos.LibelleCourt,
                                  AGrilleEnHeures || colonne.Court.Source != TypeSourceTitre::SelonGrille
                                      ? colonne.Court.Valeur
                                      : colonne.Court.ValeurSequences);
      }
      // Among the first entries of the families, this one alone loses its attributes. The next
      // statement gives back ColAutorise, so the column ends up authorised but not visible.
      if (colonne.Nom == ColonnesCours[0].Nom) infos.Attributs = 0;
    }
    // Only ColAutorise is set again. Visibility is kept, so a column hidden before this call stays
    // hidden unless one of the rules below shows it.
    infos.Attributs |= AttributColonne(ColAutorise);
    table->ModifierArticle(numero, infos);
  }
  // Must follow the loop, which would otherwise authorise again what these rules withdraw. The two
  // calls after it concern columns that ReglesFixes does not touch.
  ReglesFixes();
  AppliquerAttributsColonnesSite();
  AppliquerAttributColonneInterclasse();
}

void AttribuerLibellesColonnesSelonBaseCourante() {
  TBaseXiZYV* base = BaseZyvCourante();
  const auto* grille = base ? base->FParametresGrille : nullptr;
  // Durations are fractions of a day, so one hour is 1/24. A sequence of half an hour, 1/48,
  // selects the sequence titles. Without a base or grid the titles are in hours. The comparison is
  // exact, so the duration must hold the very value of 1.0 / 24.0.
  AttribuerLibellesColonnes(!grille || grille->DureeSequence() == 1.0 / 24.0);
}

// Call it again whenever sites are added or removed or their activation changes, as the answer is
// computed once here. Both bits follow that answer in every context: with several sites the
// columns become visible again even if they had been hidden.
void AppliquerAttributsColonnesSite() {
  const bool multiSite = EstMultiSite();
  const TypeAttributsColonne attributs = AttributColonne(ColAutorise) | AttributColonne(ColVisible);
  DansChaqueContexte({ListeAffichageCours, ListeImpressionCours}, "ColCoursSite", multiSite, attributs);
  DansChaqueContexte({ListeAffichageSalle, ListeImpressionSalle}, "ColSalleSite", multiSite, attributs);
  DemanderRetaillage();
}

// Changes the course display list only; the print list keeps the column as it is. As for the
// sites, authorisation and visibility move together.
void AppliquerAttributColonneInterclasse() {
  DansChaqueContexte({ListeAffichageCours}, "ColCoursInterclasse", InterclasseActif(),
                     AttributColonne(ColAutorise) | AttributColonne(ColVisible));
  DemanderRetaillage();
}

// Affects authorisation only, in both course lists and every context; visibility is left alone,
// and no resizing is requested.
void AutoriserColonneGroupeAGenerer(bool AAutoriser) {
  for (uint8_t contexte = GO_PreRentree; contexte <= ContexteMaxCatalogue; ++contexte)
    AvecContexteForce(contexte, [&] {
      for (auto liste : {ListeAffichageCours, ListeImpressionCours}) {
        // The bit is cleared first and set again on request, so the final state depends on
        // AAutoriser alone and not on earlier calls.
        Modifier(liste, "ColCoursGroupeAGenerer", false, AttributColonne(ColAutorise));
        if (AAutoriser) Modifier(liste, "ColCoursGroupeAGenerer", true, AttributColonne(ColAutorise));
      }
    });
}

// Maps a position of the teacher table to the right that governs it. Position 54, ColProfTOP,
// gives DQ_Professeurs_Cours through the switch, and 23, ColProfMh, gives
// DQ_Professeurs_Contrainte through the ranges. No position appears in both, so their order does
// not matter, but any change of position in the table must be carried over here.
TypeDroitQuoi DroitDeColonneProfesseur(uint32_t APosition) {
  using D = TypeDroitQuoi;
  const auto dans = [APosition](uint32_t ADe, uint32_t AA) { return APosition >= ADe && APosition <= AA; };
  switch (APosition) {
    case 5:
    case 7:
    case 8:
    case 55: return D::DQ_Professeurs_Caracteristique;
    case 9:
    case 18:
    case 54: return D::DQ_Professeurs_Cours;
    case 10: return D::DQ_Professeurs_Contrainte;
    case 28:
    case 29:
    case 32: return D::DQ_Professeurs_InfoProfessionnel;
    case 36: return D::DQ_Professeurs_Identite;
    case 49: return D::DQ_Rencontre_Salle;
    case 56: return D::DQ_Rencontre;
    case 61: return D::DQ_Login;
    case 62: return D::DQ_MDP;
    case 63: return D::DQ_AffectionProfilProfesseur;
    default: break;
  }
  if (dans(19, 22) || dans(33, 35)) return D::DQ_Professeurs_Caracteristique;
  if (dans(23, 27)) return D::DQ_Professeurs_Contrainte;
  if (dans(11, 17) || dans(58, 60)) return D::DQ_Professeurs_Statistique;
  if (dans(37, 48)) return D::DQ_Professeurs_InfoProfessionnel;
  // Reached by 0 to 4, 6, 30, 31, 50 to 53 and 57, and also by any position beyond the table. A
  // column added at the end gets this general right until it is given its own.
  return D::DQ_Professeur;
}

// Same principle for the class table: 9, ColClasseMh, is a constraint, and 11, ColClasseOcc, a
// characteristic. Position 15 is left out of the ranges below because it is already a constraint.
TypeDroitQuoi DroitDeColonneClasse(uint32_t APosition) {
  using D = TypeDroitQuoi;
  const auto dans = [APosition](uint32_t ADe, uint32_t AA) { return APosition >= ADe && APosition <= AA; };
  if (APosition == 9 || APosition == 10 || APosition == 15 || APosition == 25 || APosition == 26)
    return D::DQ_Classe_Contrainte;
  if (dans(2, 5) || APosition == 8 || dans(11, 14) || dans(16, 24) || APosition == 27 || APosition == 28 ||
      dans(30, 33))
    return D::DQ_Classe_Caracteristique;
  // The general right, for 0, 1, 6, 7, 29 and 34 and for positions beyond the table.
  return D::DQ_Classe;
}

}  // namespace nv
