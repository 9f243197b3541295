// The catalogue of the functional rights: every category, its rights and what they read and write
// (notation in categories_droits_fonctionnels.h), and the category lists per kind of group.
#include "users/categories_droits_fonctionnels.h"

#include <array>
#include <stdexcept>

namespace nv {

namespace {

using L = TypeLectureDroit;
using C = TypeCategoriesAutorisations;

// Short name for the table rows below. Switches and week counts do not use it: `Interrupteur` and
// `Semaines` set their own kind.
constexpr auto B = TypeDroitFonct::tdf_Boolean;

// The hidden category switch, declared first.
constexpr TDroitCatalogue Interrupteur(L ALecture, const char* AElements, const char* ASiVrai, const char* ASiFaux) {
  // Key and label are the same fixed text, and keys are unique within a category, so a category
  // holds at most one switch. `VisibleSi` keeps its null default; the switch is hidden because of
  // its kind, not because of an element.
  return {NomDroitGlobalCategorie,
          NomDroitGlobalCategorie,
          TypeDroitFonct::tdf_BooleanGlobalCategorie,
          1,
          "",
          ALecture,
          AElements,
          ASiVrai,
          ASiFaux};
}
// A week count, under the right that limits the weeks.
constexpr TDroitCatalogue Semaines(const char* ANom, const char* ALibelle, const char* APere, L ALecture) {
  // A count reads no element: `ALecture` alone tells which of the two week counts is meant. The
  // level is fixed at 2, so `APere` has to be the key of a level 1 right of the same table, and
  // the count is active only while that right is on.
  return {ANom, ALibelle, TypeDroitFonct::tdf_IntegerPUD, 2, APere, ALecture, "", "", ""};
}

// These three labels are shared by the three week management tables, so a change of wording
// reaches all of them.
constexpr const char* SemainesAvantLibelle = " semaines consultables avant la semaine en cours";
constexpr const char* SemainesApresLibelle = " semaines consultables après la semaine en cours";
constexpr const char* LimiteSemLibelle = "Limiter le nombre de semaines consultables";
// Limiting removes T94 (every week) and narrows the counts; lifting the limit adds it back.
constexpr const char* LimiteSemVrai = "-T94 =0,1?dT94 =D?!dT94";
// The two conditions are complementary and look at the defaults, not at the record, so exactly one
// count token applies in each text. With defaults that lack T94 and hold the counts 2 and 3,
// limiting gives 2,3 and lifting gives 52,52. With defaults that hold T94, limiting gives 0,1 and
// lifting gives the defaults' counts. T82 is added here but limiting does not take it away.
constexpr const char* LimiteSemFaux = "+T82,T94 =D?dT94 =52,52?!dT94";

// The last two rights are shown only when the record holds T1 or T31, the elements read by the
// meetings and councils switches. Visibility is settled in `Init`, so a change of those switches
// shows here after the next `Init`. With `Tous`, a record holding T70..71 without T69 reads the
// first right as false, and writing true completes the three.
constexpr TDroitCatalogue Generalites[] = {
    {"WAutoCours", "Placer et optimiser les cours (Mode exclusif)", B, 1, "", L::Tous, "T69..71", nullptr, nullptr},
    {"TAutoCoursPermanence", "Optimiser les permanences (Mode exclusif)", B, 1, "", L::Tous, "T72", nullptr, nullptr},
    {"UAutoRencontres", "Placer et optimiser les rencontres (Mode exclusif)", B, 1, "", L::Tous, "T73..75", nullptr,
     nullptr, "T1"},
    {"VAutoConseils", "Placer et optimiser les conseils (Mode exclusif)", B, 1, "", L::Tous, "T76..78", nullptr,
     nullptr, "T31"},
};

// PDF reads T143 alone but writes T143..144, so turning it on or off takes its child along. The
// child writes T144 alone: a record with only T143 shows PDF on and the child off but active.
constexpr TDroitCatalogue GeneralitesConsult[] = {
    {"Imprimer", "Imprimer", B, 1, "", L::Tous, "T142", nullptr, nullptr},
    {"PDF", "Génération fichier PDF", B, 1, "", L::Tous, "T143", "+T143..144", "-T143..144"},
    {"pDFImprimable", "Fichier PDF Imprimable", B, 2, "PDF", L::Tous, "T144", nullptr, nullptr},
};

// The parent reads E98 alone, and its two effects list E98 plus exactly the elements of the
// children below. A child given an element outside that list would keep it when the parent is
// turned off. Turning off every child leaves E98, so the parent stays on.
constexpr TDroitCatalogue Parametres[] = {
    {"YModifier", "Modifier des paramètres", B, 1, "", L::Tous, "E98", "+E98..106,E111..112,E114..115",
     "-E98..106,E111..112,E114..115"},
    {"IdentPModif", "Modifier l'identité et l'entête de l'établissement", B, 2, "YModifier", L::Tous, "E99", nullptr,
     nullptr},
    {"HorairePModif", "Modifier les horaires", B, 2, "YModifier", L::Tous, "E102", nullptr, nullptr},
    {"MiJourPModif", "Modifier la mi-journée", B, 2, "YModifier", L::Tous, "E103", nullptr, nullptr},
    {"DemiPModif", "Modifier la demi-pension", B, 2, "YModifier", L::Tous, "E104", nullptr, nullptr},
    {"RecrePModif", "Modifier les pauses", B, 2, "YModifier", L::Tous, "E105", nullptr, nullptr},
    {"SitePModif", "Gérer les sites", B, 2, "YModifier", L::Tous, "E106,E112,E115", nullptr, nullptr},
    {"AnneePModif", "Modifier l'année scolaire (Mode exclusif)", B, 2, "YModifier", L::Tous, "E100", nullptr, nullptr},
    {"PeriodePModif", "Gérer les périodes (Mode exclusif)", B, 2, "YModifier", L::Tous, "E101,E111,E114", nullptr,
     nullptr},
};

// Every import or export right turns on the STSweb switch T176.
constexpr TDroitCatalogue ImportExport[] = {
    Interrupteur(L::UnParmi, "T117..127", "+T117..118,T120..125,T127,T176", "-T117..118,T120..125,T127"),
    {"AImport", "Gestion des fonctions d'import", B, 1, "", L::UnParmi, "T117..121", "+T117..118,T120..121,T176",
     "-T117..118,T120..121"},
    {"BImportSTS", "Import depuis STSweb (Mode Exclusif)", B, 2, "AImport", L::UnParmi, "T117,T121", "+T117,T121,T176",
     "-T117,T121"},
    {"CImportSCO", "Import depuis SCONET (Mode Exclusif)", B, 2, "AImport", L::Tous, "T118", nullptr, nullptr},
    {"DImportASCII", "Import de fichiers texte, LDAP, SQL", B, 2, "AImport", L::Tous, "T120", nullptr, nullptr},
    {"FImport", "Gestion des fonctions d'export", B, 1, "", L::UnParmi, "T122..127", "+T122..125,T127,T176",
     "-T122..125,T127"},
    {"JTBExport", "Export vers TAMBRIX (Mode Exclusif)", B, 2, "FImport", L::Tous, "T124", nullptr, nullptr},
    {"GExportSTS", "Export vers STSweb  (Mode Exclusif)", B, 2, "FImport", L::UnParmi, "T122,T127", "+T122,T127,T176",
     "-T122,T127"},
    {"HExportSCO", "Export vers SCONET  (Mode Exclusif)", B, 2, "FImport", L::Tous, "T123", nullptr, nullptr},
    {"IASCIIExport", "Export en fichiers texte", B, 2, "FImport", L::Tous, "T125", nullptr, nullptr},
};

// Here the export right leaves the switch as it is.
constexpr TDroitCatalogue STSweb[] = {
    Interrupteur(L::Tous, "T176", "+T117,T121..122,T127,T176", "-T117,T121..122,T127,T176"),
    {"BImportSTS", "Import depuis STSweb (Mode Exclusif)", B, 1, "", L::UnParmi, "T117,T121", "+T117,T121,T176",
     "-T117,T121"},
    {"GExportSTS", "Export vers STSweb  (Mode Exclusif)", B, 1, "", L::UnParmi, "T122,T127", nullptr, nullptr},
};

// Each right reads one element and has null effects, so a write touches that element and nothing
// else. None has a parent: deleting can be granted without creating or modifying.
constexpr TDroitCatalogue Matieres[] = {
    {"ZCreer", "Créer", B, 1, "", L::Tous, "E3", nullptr, nullptr},
    {"YModifier", "Modifier", B, 1, "", L::Tous, "E4", nullptr, nullptr},
    {"XSupprimer", "Supprimer", B, 1, "", L::Tous, "E5", nullptr, nullptr},
};

// Seeing the constraints needs seeing the subjects (E1), which the false write keeps.
constexpr TDroitCatalogue MatieresConsult[] = {
    {"ContraintesVoir", "Consulter les contraintes et poids pédagogiques", B, 1, "", L::Tous, "E2", "+E1..2", "-E2"},
};

// Every teacher right that sees needs E6 (seeing the teachers). Modifying the professional
// information (E39) and the own one (E45) goes with seeing it (E19, E20).
constexpr TDroitCatalogue Professeurs[] = {
    {"ZCreer", "Créer", B, 1, "", L::Tous, "E29..33", nullptr, nullptr},
    {"YModifier", "Modifier", B, 1, "", L::Tous, "E34", "+E34..45 -E39?!E19 -E45?!E20", "-E34..45"},
    {"XSupprimer", "Supprimer", B, 1, "", L::Tous, "E46", nullptr, nullptr},
    {"ServiceProfVoir", "Consulter le récapitulatif des services", B, 1, "", L::Tous, "E22", "+E6,E22", "-E22"},
    {"VSProfVoir", "Consulter les VS", B, 1, "", L::Tous, "E19..21", "+E6,E19..21 +E39,E45?E34", "-E19..21,E39,E45"},
};

// `&D` applies only to its own token: T164 is added unconditionally, the other elements only as
// far as the defaults hold them. With defaults holding E6 and E19..21, switching on gives T164, E6
// and E19..21, so the VS right reads true and the statistics right false. Switching off keeps E6.
// The rights have no parent; they are greyed through the category's switch.
constexpr TDroitCatalogue ProfesseursConsult[] = {
    Interrupteur(L::Tous, "T164", "+T164 +E6,E16..17,E19..28&D", "-E16..17,E19..28,T164"),
    {"ServiceProfVoir", "Consulter le récapitulatif des services", B, 1, "", L::Tous, "E22", "+E6,E22", "-E22"},
    {"VSProfVoir", "Consulter les VS", B, 1, "", L::Tous, "E19..21", "+E6,E19..21", "-E19..21"},
    {"IdentVoir", "Consulter les informations personnelles", B, 1, "", L::Tous, "E16..17", "+E6,E16..17", "-E16..17"},
    {"StatProfVoir", "Consulter les statistiques", B, 1, "", L::Tous, "E23..25", "+E6,E23..25", "-E23..25"},
    {"CoursVoirProf", "Consulter les cours", B, 1, "", L::Tous, "E26..28", "+E6,E26..28", "-E26..28"},
};

// Entering one's own constraints implies seeing them: the entry right adds E11 and E14, and
// removing the viewing right removes the entry elements too. The two group rights are on as soon
// as one listed element is present, so E9 or E7, which no child writes, keeps its group on with
// all children off. The team group is filtered by the defaults: if they hold E18 and E25 of its
// list, only children B and C come on. The other group takes no account of the defaults and leaves
// out E19, so its VS child needs its own write.
constexpr TDroitCatalogue ProfesseursDeProf[] = {
    {"OCtrIndispMesVoir", "Consulter mes contraintes et indisponibilités", B, 1, "", L::Tous, "E11,E14", "+E6,E11,E14",
     "-E11,E14,E31,E33,E40,E42..43"},
    {"EMesIndisCtrGerer", "Saisir mes contraintes et indisponibilités", B, 1, "", L::UnParmi, "E31,E33,E42..43",
     "+E6,E11,E14,E27,E31,E33,E40,E42..43", "-E31,E33,E40,E42..43"},
    {"AEquipeVoir", "Consulter les données des professeurs de mon équipe (prof.principal)", B, 1, "", L::UnParmi,
     "E9,E12,E15,E18,E21,E25,E28", "+E6 +E9,E12,E15,E18,E21,E25,E28&D", "-E9,E12,E15,E18,E21,E25,E28"},
    {"BIdentEquipeVoir", "Informations personnelles", B, 2, "AEquipeVoir", L::Tous, "E18", "+E6,E18", "-E18"},
    {"CStatEquipeVoir", "Statistiques", B, 2, "AEquipeVoir", L::Tous, "E25", "+E6,E25", "-E25"},
    {"DCoursEquipeVoir", "Cours", B, 2, "AEquipeVoir", L::Tous, "E28", "+E6,E28", "-E28"},
    {"ECtrIndispEquipeVoir", "Contraintes et indisponibilités", B, 2, "AEquipeVoir", L::Tous, "E12,E15", "+E6,E12,E15",
     "-E12,E15"},
    {"FInfosProfEquipeVoir", "VS", B, 2, "AEquipeVoir", L::Tous, "E21", "+E6,E21", "-E21"},
    {"HEquipeVoir", "Consulter les données des autres professeurs", B, 1, "", L::UnParmi, "E7,E10,E13,E16,E19,E23,E26",
     "+E6..7,E10,E13,E16,E23,E26", "-E7,E10,E13,E16,E19,E23,E26"},
    {"IIdentAutreVoir", "Informations personnelles", B, 2, "HEquipeVoir", L::Tous, "E16", "+E6,E16", "-E16"},
    {"JStatAutreVoir", "Statistiques", B, 2, "HEquipeVoir", L::Tous, "E23", "+E6,E23", "-E23"},
    {"KCoursAutreVoir", "Cours", B, 2, "HEquipeVoir", L::Tous, "E26", "+E6,E26", "-E26"},
    {"LCtrIndispAutreVoir", "Contraintes et indisponibilités", B, 2, "HEquipeVoir", L::Tous, "E10,E13", "+E6,E10,E13",
     "-E10,E13"},
    {"MInfosProfAutreVoir", "VS", B, 2, "HEquipeVoir", L::Tous, "E19", "+E6,E19", "-E19"},
    {"ServiceProfVoir", "Consulter le récapitulatif des services", B, 1, "", L::Tous, "E22", "+E6,E22", "-E22"},
};

// Modifying is read from E54 alone but written as E54..57, so a record with E54 only already reads
// true. The services right adds E47 with E52 and its false write leaves E47 in place.
constexpr TDroitCatalogue Classes[] = {
    {"ZCreer", "Créer", B, 1, "", L::Tous, "E53", nullptr, nullptr},
    {"YModifier", "Modifier", B, 1, "", L::Tous, "E54", "+E54..57", "-E54..57"},
    {"XSupprimer", "Supprimer", B, 1, "", L::Tous, "E58", nullptr, nullptr},
    {"ServiceClasseVoir", "Consulter le récapitulatif des services", B, 1, "", L::Tous, "E52", "+E47,E52", "-E52"},
};

// Same key, element and effects as the services right of `Classes`: both categories read and write
// the same E52.
constexpr TDroitCatalogue ClassesConsult[] = {
    {"ServiceClasseVoir", "Consulter le récapitulatif des services", B, 1, "", L::Tous, "E52", "+E47,E52", "-E52"},
};

// Creating and deleting each need two elements: with E62 but not E130, creating reads false, and
// writing true completes the pair. Modifying covers E63..66, so it brings the class assignment
// (E66) with it; that child can then be removed alone, since the parent reads only E63.
constexpr TDroitCatalogue Eleves[] = {
    {"ZCreer", "Créer", B, 1, "", L::Tous, "E62,E130", nullptr, nullptr},
    {"YModifier", "Modifier", B, 1, "", L::Tous, "E63", "+E63..66,E131..132", "-E63..66,E131..132"},
    {"AffectationModif", "Affectation aux classes et parties", B, 2, "YModifier", L::Tous, "E66", nullptr, nullptr},
    {"XSupprimer", "Supprimer", B, 1, "", L::Tous, "E67,E133", nullptr, nullptr},
};

// Here `&D` covers the whole list, E59 included, so the switch can come on only if the defaults
// hold E59. With defaults holding E59..60, switching on adds those two and the personal
// information, which needs E61 and E129, stays off.
constexpr TDroitCatalogue ElevesConsult[] = {
    Interrupteur(L::Tous, "E59", "+E59..61,E128..129&D", "-E59..61,E128..129"),
    {"IdentVoir", "Informations personnelles élèves et responsables", B, 1, "", L::Tous, "E61,E129", "+E59,E61,E129",
     "-E61,E129"},
};

// Turning room search off turns booking off too, and booking off keeps the search.
constexpr TDroitCatalogue Salles[] = {
    {"VoirOngletSalle", "Voir l'onglet Salles", B, 1, "", L::Tous, "T162", "+E72..77,E140..142,T68,T162",
     "-E72..77,E140..142,T68,T162"},
    {"ZCreer", "Créer", B, 2, "VoirOngletSalle", L::Tous, "E72", nullptr, nullptr},
    {"YModifier", "Modifier", B, 2, "VoirOngletSalle", L::Tous, "E73", "+E73..76", "-E73..76"},
    {"XSupprimer", "Supprimer", B, 2, "VoirOngletSalle", L::Tous, "E77", nullptr, nullptr},
    {"GererGroupeSalle", "Gérer les groupes de salles", B, 2, "VoirOngletSalle", L::Tous, "E140..142,T68", nullptr,
     nullptr},
    {"RechercherSalle", "Rechercher une salle", B, 1, "", L::Tous, "T80", "+T80", "-T80..81,T167"},
    {"ReserverSalle", "Réserver une salle", B, 2, "RechercherSalle", L::Tous, "T80..81,T167", nullptr, "-T81,T167"},
};

// Null effects make the switch add or remove T162 alone, whatever the defaults hold. The tab right
// of `Salles` reads the same T162 but also writes the creation, modification, deletion and group
// elements.
constexpr TDroitCatalogue SallesConsult[] = {
    Interrupteur(L::Tous, "T162", nullptr, nullptr),
};

// Booking reads T80 and T167, so writing it true brings the search (T80) along, while writing it
// false removes T167 only. Removing the search takes T167 away as well: from T80,T167, booking off
// leaves T80, and search off leaves neither. T81 plays no part here, unlike in `Salles`.
constexpr TDroitCatalogue SallesDeProf[] = {
    {"VoirOngletSalle", "Voir l'onglet Salles", B, 1, "", L::Tous, "T162", nullptr, nullptr},
    {"RechercherSalle", "Rechercher une salle", B, 1, "", L::Tous, "T80", "+T80", "-T80,T167"},
    {"ReserverSalle", "Réserver une salle", B, 2, "RechercherSalle", L::Tous, "T80,T167", nullptr, "-T167"},
};

// The two children split E84..95 between them without overlap, and modifying writes E83..95, so it
// carries both. The content right needs all ten of its elements: one missing makes it read false.
// The tab right is no parent: removing T163 leaves the other rights active.
constexpr TDroitCatalogue Cours[] = {
    {"AccesOngletCours", "Voir l'onglet Cours", B, 1, "", L::Tous, "T163", nullptr, nullptr},
    {"ZCreer", "Créer", B, 1, "", L::Tous, "E82", nullptr, nullptr},
    {"YModifier", "Modifier", B, 1, "", L::Tous, "E83", "+E83..95", "-E83..95"},
    {"CaracModif", "Contenu et caractéristiques", B, 2, "YModifier", L::Tous, "E84..86,E89..95", nullptr, nullptr},
    {"PlaceModif", "Place et durée", B, 2, "YModifier", L::Tous, "E87..88", nullptr, nullptr},
    {"XSupprimer", "Supprimer", B, 1, "", L::Tous, "E96", nullptr, nullptr},
};

// T163 is the element the tab right of `Cours` uses as well, with the same null effects.
constexpr TDroitCatalogue CoursConsult[] = {
    {"AccesOngletCours", "Voir l'onglet Cours", B, 1, "", L::Tous, "T163", nullptr, nullptr},
};

// One table serves both the management and the consultation category. The filter covers T46 too,
// so the switch comes on only if the defaults hold T46. With defaults holding T46..48, switching
// on adds those three; switching off clears T46..51 whatever the defaults hold.
constexpr TDroitCatalogue Previsionnel[] = {
    Interrupteur(L::Tous, "T46", "+T46..51&D", "-T46..51"),
};

// The meetings switch carries the automatic placing of meetings (T73..75) with it.
constexpr const char* RencontresVrai = "+T1..30,T73..75&D";
// The removal is not filtered by the defaults, so nothing granted separately in T1..30 survives.
// The teachers' own table uses this text too, where it covers T7, the element its switch reads.
// Losing T1 also hides the automatic placing of meetings in `Generalites` at its next `Init`.
constexpr const char* RencontresFaux = "-T1..30,T73..75";

// Creating, modifying and deleting share out T8..30 without overlap, so none of their writes
// changes another, and T1..7 are left to the switch. Modifying reads T13 alone but writes the
// elements of both its children, T15..18 and T22..25.
constexpr TDroitCatalogue Rencontres[] = {
    Interrupteur(L::Tous, "T1", RencontresVrai, RencontresFaux),
    {"ZCreer", "Créer", B, 1, "", L::Tous, "T8,T11..12", nullptr, nullptr},
    {"YModifier", "Modifier", B, 1, "", L::Tous, "T13", "+T9,T13..28", "-T9,T13..28"},
    {"ProfsDIModif", "Desiderata et indisponibilités des professseurs", B, 2, "YModifier", L::Tous, "T15,T17,T22..23",
     nullptr, nullptr},
    {"RespDIModif", "Desiderata et indisponibilités des responsables", B, 2, "YModifier", L::Tous, "T16,T18,T24..25",
     nullptr, nullptr},
    {"XSupprimer", "Supprimer", B, 1, "", L::Tous, "T10,T29..30", nullptr, nullptr},
};

// The switch is the only right, but it writes the same range as in management: switching on also
// adds creation or modification elements if the defaults hold them.
constexpr TDroitCatalogue RencontresConsult[] = {
    Interrupteur(L::Tous, "T1", RencontresVrai, RencontresFaux),
};

constexpr TDroitCatalogue RencontresDeProf[] = {
    Interrupteur(L::Tous, "T7", "+T7", RencontresFaux),
    {"EModifierMesDIProfs", "Saisir durée, mes desiderata et indisponibilités", B, 1, "", L::Tous, "T22..23,T27",
     nullptr, nullptr},
    {"FModifierMesDIResps", "Saisir les desiderata et indisponibilités de mes responsables", B, 1, "", L::Tous,
     "T24..25", nullptr, nullptr},
    {"VoirAutresRencontres", "Consulter les rencontres des autres professeurs", B, 1, "", L::Tous, "T1", "+T1..6",
     "-T1..6"},
};

// The councils switch carries the automatic placing of councils (T76..78) with it.
constexpr const char* ConseilsVrai = "+T31..45,T76..78&D";
// As with meetings, the removal ignores the defaults. Losing T31 also hides the automatic placing
// of councils in `Generalites` at its next `Init`.
constexpr const char* ConseilsFaux = "-T31..45,T76..78";

// The three rights share out T32..45 without overlap and leave T31 to the switch, so removing all
// three does not turn the category off.
constexpr TDroitCatalogue ConseilsDeClasses[] = {
    Interrupteur(L::Tous, "T31", ConseilsVrai, ConseilsFaux),
    {"ZCreer", "Créer", B, 1, "", L::Tous, "T32,T35", nullptr, nullptr},
    {"YModifier", "Modifier", B, 1, "", L::Tous, "T36", "+T33,T36..44", "-T33,T36..44"},
    {"XSupprimer", "Supprimer", B, 1, "", L::Tous, "T34,T45", nullptr, nullptr},
};

// Like the meetings consultation table, this one has only the switch, with the full range of the
// management category filtered by the defaults.
constexpr TDroitCatalogue ConseilsDeClassesConsult[] = {
    Interrupteur(L::Tous, "T31", ConseilsVrai, ConseilsFaux),
};

// The week management switch takes the defaults' week counts; the consultation rights turn the switch
// (T89) on, the management rights T82, which their false write keeps.
constexpr TDroitCatalogue InterrupteurSemaine =
    Interrupteur(L::Tous, "T89", "+E116..127,T82..116,T166&D =D", "-E116..127,T82..116,T166 =0,0");
// This row and the three after it are written once and copied into the management and consultation
// tables, so a change reaches both. Their false writes keep T89: turning off the last of them does
// not switch the category off.
constexpr TDroitCatalogue RecapRempl = {
    "RecapRempl", "Consulter le récapitulatif des remplacements", B, 1, "", L::Tous, "T99", "+T89,T99", "-T99"};
// Read from T105 alone but written as T105..107: a record holding only T106 reads false, and
// writing true completes the range.
constexpr TDroitCatalogue NonAssCours = {
    "NonAssCours", "Consulter les cours non assurés", B, 1, "", L::Tous, "T105", "+T89,T105..107", "-T105..107"};
// T101 decides the value; T102..104 only follow it in the writes.
constexpr TDroitCatalogue VolHoraire = {
    "VolHoraire", "Consulter les volumes horaires", B, 1, "", L::Tous, "T101", "+T89,T101..104", "-T101..104"};
// T100 lies just outside the range of the hourly volumes, so the two rights do not affect each
// other.
constexpr TDroitCatalogue Stat = {"Stat", "Consulter les statistiques", B, 1, "", L::Tous, "T100", "+T89,T100",
                                  "-T100"};

// T82 is read by all three management rights, which is why their false writes leave it. From
// T82,T84..88, turning off the teachers' absences leaves T82,T85,T87..88, and the other two still
// read true; removing T82 would turn them off as well. Limiting the weeks and hiding the reasons
// are inverted rights: they read true when T94 or E117 is absent, so writing true removes elements
// and writing false adds them.
constexpr TDroitCatalogue GestionParSemaine[] = {
    InterrupteurSemaine,
    {"LimiteSem", LimiteSemLibelle, B, 1, "", L::Non, "T94", LimiteSemVrai, LimiteSemFaux},
    Semaines("AvantSem", SemainesAvantLibelle, "LimiteSem", L::SemainesAvant),
    Semaines("ApresSem", SemainesApresLibelle, "LimiteSem", L::SemainesApres),
    {"ProfAbsRemp", "Gérer les absences et les remplacements des professeurs", B, 1, "", L::Tous, "T82,T84,T86",
     "+T82,T84,T86", "-T84,T86"},
    {"ClasseAbs", "Gérer les absences des classes", B, 1, "", L::Tous, "T82,T85", "+T82,T85", "-T85"},
    {"ModifCours", "Gérer les cours", B, 1, "", L::Tous, "T82,T87..88", "+T82,T87..88", "-T87..88"},
    RecapRempl,
    NonAssCours,
    VolHoraire,
    Stat,
    {"MotifAbs", "Masquer les motifs d'absence", B, 1, "", L::Non, "E117", "-E117..119", "+E117..119"},
};

// The limiting right has another key here, and the two counts name that key as parent; they have
// to change together or the counts lose their ancestor. The two viewing rights turn on T89 and
// leave it when removed, so each can go without affecting the other.
constexpr TDroitCatalogue GestionParSemaineDeProf[] = {
    InterrupteurSemaine,
    {"ALimiteSem", LimiteSemLibelle, B, 1, "", L::Non, "T94", LimiteSemVrai, LimiteSemFaux},
    Semaines("BAvantSem", SemainesAvantLibelle, "ALimiteSem", L::SemainesAvant),
    Semaines("CApresSem", SemainesApresLibelle, "ALimiteSem", L::SemainesApres),
    {"DZyvEquipe", "Consulter les ZYV à la semaine des profs de mon équipe (prof.princ.)", B, 1, "", L::Tous, "T98",
     "+T89,T98", "-T98"},
    {"EZyvAutre", "Consulter les ZYV à la semaine des autres professeurs", B, 1, "", L::Tous, "T96", "+T89,T96",
     "-T96"},
};

// Hiding the reasons writes E117 alone here, whereas the management category writes E117..119.
// Both read E117, so they show the same value, but hiding from this category leaves E118..119 as
// they were.
constexpr TDroitCatalogue GestionParSemaineConsult[] = {
    InterrupteurSemaine,
    {"LimiteSem", LimiteSemLibelle, B, 1, "", L::Non, "T94", LimiteSemVrai, LimiteSemFaux},
    Semaines("AvantSem", SemainesAvantLibelle, "LimiteSem", L::SemainesAvant),
    Semaines("ApresSem", SemainesApresLibelle, "LimiteSem", L::SemainesApres),
    RecapRempl,
    NonAssCours,
    VolHoraire,
    Stat,
    {"MotifAbs", "Masquer les motifs d'absence", B, 1, "", L::Non, "E117", "-E117", "+E117"},
};

// Letters and SMS: the false writes keep the elements the consultation rights share (T62..63,
// T157..158).
constexpr TDroitCatalogue InterrupteurCourriers =
    Interrupteur(L::UnParmi, "T62,T157", "+T52..64,T147..159&D", "-T52..64,T147..159");

// The rights overlap: sending needs every element of drafting. Turning sending on therefore turns
// drafting on, and turning drafting off makes sending read false. From T52..64, removing sending
// leaves T62..63: drafting reads false too, yet the category switch stays on because T62 is still
// there. SMS follow the same pattern with T147..159, where T157 keeps the switch on.
constexpr TDroitCatalogue CourriersSMS[] = {
    InterrupteurCourriers,
    {"ACourrierType", "Rédaction des lettres types", B, 1, "", L::Tous, "T52..54,T62..63", nullptr, "-T52..54"},
    {"BGererCourrier", "Envoi des courriers", B, 1, "", L::Tous, "T52..64", nullptr, "-T52..61,T64"},
    {"DSMSType", "Rédaction de SMS types", B, 1, "", L::Tous, "T147..149,T157..158", nullptr, "-T147..149"},
    {"BGererSMS", "Envoi des SMS", B, 1, "", L::Tous, "T147..159", nullptr, "-T147..156,T159"},
};

// T62 is needed by both letter rights and T157 by both SMS rights, so the false writes remove only
// the other element. From T62..64, removing the letter templates leaves T62 and T64, and the sent
// letters remain visible. With all four off, T62 or T157 may remain and keep the switch on; only
// the switch's own write clears them.
constexpr TDroitCatalogue CourriersSMSConsult[] = {
    InterrupteurCourriers,
    {"AVoirCourrierType", "Consulter les lettres types", B, 1, "", L::Tous, "T62..63", nullptr, "-T63"},
    {"BVoirCourrierEnvoye", "Consulter les courriers envoyés", B, 1, "", L::Tous, "T62,T64", nullptr, "-T64"},
    {"DVoirSMSType", "Consulter les SMS types", B, 1, "", L::Tous, "T157..158", nullptr, "-T158"},
    {"EVoirSMSEnvoye", "Consulter les SMS envoyés", B, 1, "", L::Tous, "T157,T159", nullptr, "-T159"},
};

// For a category that has a title but no rights; C++ has no zero-length array to use as a table.
constexpr std::span<const TDroitCatalogue> Aucun{};

// Each entry views one of the tables above without copying it, and a table may serve two entries,
// as `Previsionnel` does. The order is not that of the enumeration: the first entry,
// `LCA_Generalites`, has the value 11. Entries are therefore searched by code and not indexed by
// it.
constexpr TCategorieCatalogue Categories[] = {
    {C::LCA_Generalites, "TGeneralitesDroitsFonctionnels", "Gestion des fonctions de calcul", false, Generalites},
    {C::LCA_Generalites_Consult, "TGeneralitesDroitsFonctionnelsConsult", "Gestion de l'impression", false,
     GeneralitesConsult},
    {C::LCA_Parametres, "TParametresDroitsFonctionnels", "Autorisations concernant les paramètres", false, Parametres},
    {C::LCA_Parametres_Consult, "TParametresDroitsFonctionnelsConsult", "Autorisations concernant les paramètres",
     false, Aucun},
    {C::LCA_ImportExport, "TImportExportDroitsFonctionnels", "Gestion de l'import et l'export", true, ImportExport},
    {C::LCA_ImportExport_Consult, "TImportExportDroitsFonctionnelsConsult", "Gestion de l'import et l'export", true,
     Aucun},
    {C::LCA_STSweb, "TSTSwebDroitsFonctionnels", "Gestion STSweb", true, STSweb},
    {C::LCA_Matieres, "TMatieresDroitsFonctionnels", "Gestion des matières", false, Matieres},
    {C::LCA_Matieres_Consult, "TMatieresDroitsFonctionnelsConsult", "Accès aux matières", false, MatieresConsult},
    {C::LCA_Professeurs, "TProfesseursDroitsFonctionnels", "Gestion des professeurs", false, Professeurs},
    {C::LCA_Professeurs_Consult, "TProfesseursDroitsFonctionnelsConsult", "Accès aux professeurs", true,
     ProfesseursConsult},
    {C::LCA_ProfesseursDeProf, "TProfesseursDroitsFonctionnelsDeProf", "Accès aux professeurs", false,
     ProfesseursDeProf},
    {C::LCA_Classes, "TClassesDroitsFonctionnels", "Gestion des classes/groupes et parties", false, Classes},
    {C::LCA_Classes_Consult, "TClassesDroitsFonctionnelsConsult", "Accès aux classes/groupes et parties", false,
     ClassesConsult},
    {C::LCA_Eleves, "TElevesDroitsFonctionnels", "Gestion des élèves", false, Eleves},
    {C::LCA_Eleves_Consult, "TElevesDroitsFonctionnelsConsult", "Accès aux élèves", true, ElevesConsult},
    {C::LCA_Salles, "TSallesDroitsFonctionnels", "Gestion des salles", false, Salles},
    {C::LCA_Salles_Consult, "TSallesDroitsFonctionnelsConsult", "Accès aux salles", true, SallesConsult},
    {C::LCA_SallesDeProf, "TSallesDroitsFonctionnelsDeProf", "Gestion des salles", false, SallesDeProf},
    {C::LCA_Cours, "TCoursDroitsFonctionnels", "Gestion des cours", false, Cours},
    {C::LCA_Cours_Consult, "TCoursDroitsFonctionnelsConsult", "Accès aux cours", false, CoursConsult},
    {C::LCA_Previsionnel, "TPrevisionnelDroitsFonctionnels", "Gestion de la prérentrée", true, Previsionnel},
    {C::LCA_Previsionnel_Consult, "TPrevisionnelDroitsFonctionnelsConsult", "Accès à la prérentrée", true,
     Previsionnel},
    {C::LCA_Rencontres, "TRencontresDroitsFonctionnels", "Gestion des rencontres", true, Rencontres},
    {C::LCA_Rencontres_Consult, "TRencontresDroitsFonctionnelsConsult", "Accès aux rencontres", true,
     RencontresConsult},
    {C::LCA_RencontresDeProf, "TRencontresDroitsFonctionnelsDeProf", "Accès aux rencontres", true, RencontresDeProf},
    {C::LCA_ConseilsDeClasses, "TConseilsDeClassesDroitsFonctionnels", "Gestion des conseils de classe", true,
     ConseilsDeClasses},
    {C::LCA_ConseilsDeClasses_Consult, "TConseilsDeClassesDroitsFonctionnelsConsult", "Accès aux conseils de classe",
     true, ConseilsDeClassesConsult},
    {C::LCA_GestionParSemaine, "TGestionParSemaineDroitsFonctionnels",
     "Gestion de l'emploi du temps à la semaine et des absences", true, GestionParSemaine},
    {C::LCA_GestionParSemaineDeProf, "TGestionParSemaineDroitsFonctionnelsDeProf",
     "Accès à l'emploi du temps à la semaine et aux absences", true, GestionParSemaineDeProf},
    {C::LCA_GestionParSemaine_Consult, "TGestionParSemaineDroitsFonctionnelsConsult",
     "Accès à l'emploi du temps à la semaine et aux absences", true, GestionParSemaineConsult},
    {C::LCA_CourriersSMS, "TCourriersSMSDroitsFonctionnels", "Gestion des courriers et des SMS", true, CourriersSMS},
    {C::LCA_CourriersSMS_Consult, "TCourriersSMSDroitsFonctionnelsConsult", "Accès aux courriers et aux SMS", true,
     CourriersSMSConsult},
};
// This checks the count, not the codes. If one code were entered twice in place of another, it
// would still compile; the first entry would win and the lookup of the other code would raise.
static_assert(std::size(Categories) == NombreCategoriesAutorisations);

// --- the lists per kind of group ---
constexpr C ListeAdmin[] = {C::LCA_Matieres,
                            C::LCA_Professeurs,
                            C::LCA_Classes,
                            C::LCA_Eleves,
                            C::LCA_Salles,
                            C::LCA_Cours,
                            C::LCA_GestionParSemaine,
                            C::LCA_Rencontres,
                            C::LCA_ConseilsDeClasses,
                            C::LCA_CourriersSMS,
                            C::LCA_Previsionnel,
                            C::LCA_STSweb,
                            C::LCA_Generalites,
                            C::LCA_ImportExport};
// Used for the modifying and the consulting kind of teacher group alike. Four codes have a table
// specific to teachers; the other four are the plain consultation categories, also offered in
// `ListeConsult`.
constexpr C ListeDeProf[] = {C::LCA_ProfesseursDeProf,
                             C::LCA_Classes_Consult,
                             C::LCA_SallesDeProf,
                             C::LCA_Cours_Consult,
                             C::LCA_GestionParSemaineDeProf,
                             C::LCA_RencontresDeProf,
                             C::LCA_ConseilsDeClasses_Consult,
                             C::LCA_Generalites_Consult};
// Same order as `ListeAdmin`, with the consultation code in place of each management code; STSweb
// and import/export have no place here.
constexpr C ListeConsult[] = {C::LCA_Matieres_Consult,
                              C::LCA_Professeurs_Consult,
                              C::LCA_Classes_Consult,
                              C::LCA_Eleves_Consult,
                              C::LCA_Salles_Consult,
                              C::LCA_Cours_Consult,
                              C::LCA_GestionParSemaine_Consult,
                              C::LCA_Rencontres_Consult,
                              C::LCA_ConseilsDeClasses_Consult,
                              C::LCA_CourriersSMS_Consult,
                              C::LCA_Previsionnel_Consult,
                              C::LCA_Generalites_Consult};

// Short labels, by code.
constexpr const char* Libelles[] = {"Matières",
                                    "Professeurs",
                                    "Classes/Groupes et Parties",
                                    "Elèves",
                                    "Salles",
                                    "Cours",
                                    "Prérentrée",
                                    "Rencontres",
                                    "Conseils de classes",
                                    "Gestion par semaine et absences",
                                    "Courriers et SMS",
                                    "Fonctions de calcul",
                                    "Import/Export",
                                    "Paramètres",
                                    "STSweb",
                                    "Matières",
                                    "Professeurs",
                                    "Classes/Groupes et Parties",
                                    "Elèves",
                                    "Salles",
                                    "Cours",
                                    "Prérentrée",
                                    "Rencontres",
                                    "Conseils de classes",
                                    "Gestion par semaine et absences",
                                    "Courriers et SMS",
                                    "Impression",
                                    "Import/Export",
                                    "Paramètres",
                                    "Professeurs",
                                    "Gestion par semaine et absences",
                                    "Salles",
                                    "Rencontres"};
// Labels are indexed by the numeric value of the code, so their order has to follow the
// enumeration and not `Categories`. Code 26, `LCA_Generalites_Consult`, gives "Impression". The
// check catches a missing label but not two swapped ones.
static_assert(std::size(Libelles) == NombreCategoriesAutorisations);

}  // namespace

// The span views a constant table that lives as long as the program, so callers may keep it and
// own nothing.
std::span<const TCategorieCatalogue> CatalogueDroitsFonctionnels() { return Categories; }

// The reference is to an entry of the constant table, so it stays valid for an object that keeps
// it, as `TCategorieDroitsFonctionnels` does in `FCatalogue`.
const TCategorieCatalogue& CategorieDuCatalogue(TypeCategoriesAutorisations ACategorie) {
  for (const TCategorieCatalogue& categorie : Categories)
    if (categorie.Code == ACategorie) return categorie;
  // Every declared code has an entry, so this is reached only with a value outside the
  // enumeration, such as a cast of 33. The two lookups below answer empty in that case instead of
  // raising.
  throw std::invalid_argument("catégorie de droits inconnue");
}

std::span<const TypeCategoriesAutorisations> TListeCategorieAutorisation::GetListe(TypeListeCategories AListe) {
  // There is no default branch, so a compiler that checks switches over enumerations can point out
  // a new kind of list left unhandled.
  switch (AListe) {
    // Administrators and modifying groups are offered the same categories.
    case TypeListeCategories::Admin:
    case TypeListeCategories::Modif: return ListeAdmin;
    case TypeListeCategories::Consult: return ListeConsult;
    case TypeListeCategories::ModifDeProf:
    case TypeListeCategories::ConsultDeProf: return ListeDeProf;
  }
  // Reached only with a value that is none of the five kinds; the caller then gets an empty list.
  return {};
}

std::string TListeCategorieAutorisation::GetLibelle(TypeCategoriesAutorisations ACategorie) {
  // The underlying type is unsigned, so the value cannot be negative and one upper bound is
  // enough.
  const auto code = static_cast<size_t>(ACategorie);
  // The bound is tested before the table is read: 32 gives the last label, 33 an empty text.
  return code < std::size(Libelles) ? Libelles[code] : "";
}

}  // namespace nv
