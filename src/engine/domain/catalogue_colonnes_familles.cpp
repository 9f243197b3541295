// The constant data of the list-column catalogue: the thirteen families of columns (identifiers, titles,
// widths, the course print ranks) and the list kinds each family fills.
#include "engine/domain/internal/catalogue_colonnes_familles.h"

namespace nv::catalogue {

namespace {

// The sources of the titles in the rows below: K a translation key, X a fixed text, GColonnesFamilles a key by the
// grid's unit (hours, sequences).
constexpr TypeTitre Aucun{};
// Wraps a translation key, with the second text left empty. Only a view is kept, so the argument
// has to outlive the row, which a string literal does. The key is not checked at compile time: a
// misspelt one still builds.
constexpr TypeTitre K(std::string_view ACle) { return {TypeSourceTitre::Cle, ACle, {}}; }
// Same shape as a key title, but tagged so that the text itself is the title. Such a title does
// not go through the translations, so a French text given here stays French whatever the language.
constexpr TypeTitre X(std::string_view ATexte) { return {TypeSourceTitre::Texte, ATexte, {}}; }
// Carries no text of its own, so it means something only next to another title of the same row. It
// stands in the long-title place of six participant columns, each with a translation key as its
// short title. Used as a short title it would have nothing to refer to.
constexpr TypeTitre MemeCle{TypeSourceTitre::MemeCle, {}, {}};
// Also empty of text and dependent on the short title of its row. Three course columns use it as
// their long title: the STSWEB export status and the two print options. Their short title is a
// key, so that one has to be resolved before the long title can be taken from it.
constexpr TypeTitre CopieCourt{TypeSourceTitre::CopieCourt, {}, {}};
// Keeps both keys in the row because the choice cannot be made in constant data: the grid's unit
// is known only once a base is loaded, and it can change with the next base. The order of the
// arguments matters and the compiler cannot check it, as both are plain texts: hours first,
// sequences second.
constexpr TypeTitre GColonnesFamilles(std::string_view AHeures, std::string_view ASequences) {
  return {TypeSourceTitre::SelonGrille, AHeures, ASequences};
}

// Widths: the rows the design fixes, and the three sizes of the others (narrow figures, medium
// texts, names).
using L = TypeTableauTailleColonne;
// Widths follow the order of TypeGenreTailleColonne, so the last figure is the print width and the
// first is for 640 by 480. Here each size is 0 except print, at 60. This row serves the
// placeholder column that opens each family.
constexpr L LBidon{0, 0, 0, 0, 0, 0, 0, 0, 0, 60};
// Read by position: 35 for 1024 by 768 (position 2), 45 for 1600 by 1200 (position 5), 80 for
// print (position 9). Positions 7 and 8, TailleColAutre2 and TailleColExp, are 0 in all nine width
// rows, so no default width for those two sizes comes from here.
constexpr L LEtroite{30, 35, 35, 40, 40, 45, 45, 0, 0, 80};
// Shared by many columns of different families, like the narrow and large rows. Changing a figure
// here changes the default width of each of them; to resize a single column, give it a row of its
// own, as the course duration has.
constexpr L LMoyenne{50, 60, 65, 70, 75, 80, 85, 0, 0, 150};
// The widest of the three general sizes: 75 against 50 and 30 on the smallest screen, 250 against
// 150 and 80 in print.
constexpr L LLarge{75, 85, 95, 105, 120, 130, 140, 0, 0, 250};
// Grows once, from 38 to 43 at 800 by 600, and then stays level on larger screens. Its print width
// of 80 equals that of the narrow row.
constexpr L LCoursDuree{38, 43, 43, 43, 43, 43, 43, 0, 0, 80};
// Stops growing at 103 from 1152 by 864 upwards, while the print width, 270, is more than twice
// that. Screen and print widths are set independently, so one cannot be computed from the other.
constexpr L LCoursJourHeure{60, 80, 95, 103, 103, 103, 103, 0, 0, 270};
// Nearly doubles between 1024 by 768 (85) and 1152 by 864 (155), then goes on to 230. Only the
// teacher column of the courses uses it; the teacher column of the class services takes the
// general large row.
constexpr L LCoursProf{75, 85, 85, 155, 203, 220, 230, 0, 0, 300};
// The widest row of the table, on each screen size as in print (750). Only the subject's title
// column uses it.
constexpr L LMatiereLibelle{115, 190, 190, 250, 250, 250, 300, 0, 0, 750};
// In spite of its name it is not confined to teachers: the name columns of pupils, guardians and
// council participants use it too, as do the two combined-name columns of teachers. A change made
// for teachers reaches all of them.
constexpr L LProfNom{95, 105, 105, 115, 130, 140, 150, 0, 0, 300};

// The row's position is the column's default rank, and the last figure its rank in the course
// print list. The two differ: ColCoursProf is at position 11 but prints at rank 7, ColCoursEtat at
// position 7 but prints at rank 18. Ranks 1 to 24 are each used once; the placeholder and the four
// export and print-option columns have 0. A new printable column takes 25, or the following ranks
// have to be shifted. Inserting a row in the middle moves the default rank of all rows after it.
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

// Seven rows, positions 0 to 6. From here on the rows stop after the widths: a print rank is given
// for courses only. The placeholder at position 0 has no titles and keeps the real columns
// numbered from 1, as in the other families.
constexpr TypeDefColonne ColonnesMatiere[] = {
    {"ColMatiereBidon", Aucun, Aucun, LBidon},
    {"ColMatiereCouleur", K("WinColonCouleurCourt"), K("WinColonCouleurLong"), LEtroite},
    {"ColMatiereCode", K("WinColonCodeCourt"), K("WinColonCodeLong"), LMoyenne},
    {"ColMatiereLibelle", K("WinColonLibelleCourt"), K("WinColonLibelleLong"), LMatiereLibelle},
    {"ColMatiereDiscipline", K("WinColonDisciplineCourt"), K("WinColonDisciplineLong"), LLarge},
    {"ColMatiereEffectifParGroupe", K("WinColonEffectifParGroupeCourt"), K("WinColonEffectifParGroupeLong"), LEtroite},
    {"ColMatiereFamille", K("WinColonFamilleCourt"), K("WinColonFamilleLong"), LMoyenne},
};

// Defined once because teachers and classes both have this column, so their titles cannot drift
// apart. With a grid in hours the title comes from WinColonDemiHCourt, otherwise from
// WinColonDemiSeqCourt.
constexpr TypeTitre TitreTrouDemiHeureCourt = GColonnesFamilles("WinColonDemiHCourt", "WinColonDemiSeqCourt");
constexpr TypeTitre TitreTrouDemiHeureLong = GColonnesFamilles("WinColonDemiHLong", "WinColonDemiSeqLong");
// Serves as both the short and the long title of the one-hour gap column, for teachers and for
// classes, which is why it has no separate long form.
constexpr TypeTitre TitreTrou1h = GColonnesFamilles("WinColonTrou1hCourt", "WinColonTrou1seqCourt");
constexpr TypeTitre TitreTrouNhCourt = GColonnesFamilles("WinColonTrouNhCourt", "WinColonTrouNSeqCourt");
constexpr TypeTitre TitreTrouNhLong = GColonnesFamilles("WinColonTrouNhLong", "WinColonTrouNSeqCourt");
// Long title shared by the teacher and class columns of the first criterion, whose short title is
// the fixed text C1 Ref. It is a text to show and not a translation key, so it goes through X and
// never through K.
constexpr std::string_view TexteCritere1 = "Critère 1 de référence";
constexpr std::string_view TexteCritere2 = "Critère 2 de référence";

// Sixty-four rows, positions 0 to 63, which exactly fill the std::bitset<64> that
// ModifierAttributsColonnesProfesseur takes. One more row would have no bit, so the set's size has
// to grow with the family. Other code names these columns by position, with NomColonneProfesseur
// and DroitDeColonneProfesseur, so a new row belongs at the end. Identifiers are matched character
// for character: keep their spelling, and do not deduce the family from a prefix, since
// ColInfosProf does not start like the others.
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

// Eleven rows, positions 0 to 10. The position set for groups has sixteen bits, so five more rows
// can be added before it has to grow; until then bits 11 to 15 match no column and do nothing.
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

// Thirty-five rows, positions 0 to 34, under a set of forty bits. Many columns mirror those of
// teachers but not at the same place: the one-hour gap is at position 19 here and at 14 for
// teachers. A position or a position set is therefore valid for one family only and cannot be
// reused for the other.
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

// Forty-seven rows. The numbered options are not contiguous: options 1 to 3 are at positions 10 to
// 12, ColEleveAutresOptions at 13, and options 4 to 12 at 14 to 22. Option 3 is thus at 3 + 9 = 12
// but option 4 at 4 + 10 = 14, and a loop over options cannot use a single offset. Short titles
// are not unique either: ColEleveVilleNaissance and ColEleveVille both show Ville, so a column is
// identified by its identifier and not by its title.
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

// Nine rows, positions 0 to 8, which exactly fill the std::bitset<9> of
// ModifierAttributsColonnesSalle. Adding a room column means widening that set, or the new column
// cannot be reached by position.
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

// The identifiers end with the family's name instead of starting with it, apart from the
// placeholder. The two codes are not neighbours: ColCode1MEF is at position 2 and ColCode2MEF at
// 6, after the level and the number per class.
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

// Several titles use the same translation keys as the course columns (class, subject, teacher,
// Mod, Alt), so rewording one of those translations changes both lists. Only the titles are
// shared: the class column takes the medium widths here and the large ones for courses.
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

// Seventeen rows. The four address lines are consecutive, line n being at position 3 + n: the
// first at 4, the fourth at 7. A row inserted among them would break that and shift the default
// ranks of the postal code and of what follows.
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

// Apart from the placeholder, the titles are all fixed texts, so this family is shown in French in
// any language. It fills only the four council print lists, by teacher, staff, pupil and guardian;
// no display list receives these columns.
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

// The order carries meaning: the titles Tous and Oblig. each occur twice, at positions 5 and 6
// after the occupation column and at 8 and 9 after ColParticipantTOP. Nothing but their place and
// their identifier tells them apart, so each pair has to stay behind its leading column. The same
// rows serve teachers, staff, pupils and guardians, for display and for print, eight lists in all.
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

// Identifiers here are plain words such as Dates, Statut or Matiere, without the Col prefix; the
// placeholder alone has it. They share one name space with the other families in ColonnesParNom,
// so a new column elsewhere must not take one of these words. Titles may mix sources within a row:
// Remplacant has a fixed short title and a translated long one.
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

// Short names that keep each list and its file kind on one line in the family table. The two
// values go together there: display lists are always paired with this one, print lists with the
// other.
constexpr auto CFG = FichierCFG;
constexpr auto IMP = FichierIMP;

}  // namespace

// A view on the array, with no copy; its length follows the number of rows, so adding one needs no
// change here. It is initialised from constants, before any dynamic initialisation runs. A const
// at namespace scope is local to its source file unless declared extern beforehand, so other
// sources can use it only through such a declaration.
const std::span<const TypeDefColonne> FamilleCours = ColonnesCours;
// Indexing a span does not check the bound. A position received from a caller has to be compared
// with size() first: 63 is the last valid one, and 64 has to give an empty name in
// NomColonneProfesseur.
const std::span<const TypeDefColonne> FamilleProfesseur = ColonnesProfesseur;
const std::span<const TypeDefColonne> FamilleGroupe = ColonnesGroupe;
// Valid positions stop at 34 although the position set for classes goes up to 39, so the span's
// size, and not the set's, is the limit to test before indexing.
const std::span<const TypeDefColonne> FamilleClasse = ColonnesClasse;
const std::span<const TypeDefColonne> FamilleSalle = ColonnesSalle;

// Pairs each family with the lists it fills; one row of a family yields one descriptor per list,
// so the 47 pupil columns in three lists give 141 descriptors for one context. Twelve list kinds
// appear nowhere here and get no column from this table: councils, council sessions, meetings,
// meeting sessions, subject poles and forecast classes, each for display and print. Only the
// absence family ends with a context, GO_Quotidien; the others leave that member at its default.
// Built on the first call, then constant, so the returned reference can be kept.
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

// Finds a column by identifier alone, whatever the list or context, which works because the 281
// identifiers are distinct across the thirteen families. The keys are views on the literals of the
// rows and the values point to the rows themselves, so nothing is copied. An unknown identifier
// has to be tested with find against end(): the map is const, so operator[] is not available, and
// at() would throw.
const std::unordered_map<std::string_view, const TypeDefColonne*>& ColonnesParNom() {
  // The lambda is called on the spot, which lets the map be filled by a loop and still be const
  // afterwards. It runs once, on the first call.
  static const std::unordered_map<std::string_view, const TypeDefColonne*> colonnes = [] {
    std::unordered_map<std::string_view, const TypeDefColonne*> m;
    // Emplace does not replace an existing key: if two families used the same identifier, the
    // first in the order of Familles() would win and the second could not be found, without any
    // error. The inner loop variable has to stay a reference, because its address is stored; a
    // copy would leave a dangling pointer. Calling Familles() here also completes its table before
    // this map, so the map is destroyed first at exit.
    for (const TypeFamille& famille : Familles())
      for (const TypeDefColonne& colonne : famille.Colonnes) m.emplace(colonne.Nom, &colonne);
    // Returning the map by value does not disturb its pointers: they lead to the constant rows and
    // not into the map.
    return m;
  }();
  return colonnes;
}

}  // namespace nv::catalogue
