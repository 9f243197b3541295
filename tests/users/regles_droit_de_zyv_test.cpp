// The rights check: the decision tables of subjects, of a teacher's own and team records and of the
// functional capabilities, each case with its element present and absent; consultation, the teaching
// team, unknown codes and actions.
#include "users/regles_droit_de_zyv.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "users/categories_droits_fonctionnels.h"

namespace nv {
namespace NV_FICHIER {

using Q = TypeDroitQuoi;
using D = TypeDroitDe;
// Short names for the two sets of elements, which the tables write with the prefixes E and T.
constexpr auto EE = TypeEnsembleDroits::Elementaires;
constexpr auto ET = TypeEnsembleDroits::Transversaux;

// Per subject: seeing, creating, modifying, deleting. "toujours", "jamais", "modif" (not in
// consultation), or the elements of which one suffices ("T5|T6").
constexpr const char* TableSujets = R"(
DQ_SansDroit toujours modif modif modif
DQ_NonGere jamais jamais jamais jamais
DQ_Matiere E1 E3 E4 E5
DQ_MatiereGEP E1 E3 E4 E5
DQ_ContrainteMatiere E2 E4 E4 E4
DQ_PreRentree T46 T49 T50 T51
DQ_UtilisateursServeur toujours T130 T130 T130
DQ_UtilisateursBase T165 T131 T131 T131
DQ_Cours E78 E82 E83 E96
DQ_Cours_Indispo E80 E82 E85 E96
DQ_Cours_Place E78 E82 E87 E96
DQ_Cours_Periode E78 E82 E90 E96
DQ_Cours_Frequence E78 E82 E91 E96
DQ_Cours_Duree E78 E82 E88 E96
DQ_Cours_Precision E78 E82 E89 E96
DQ_Cours_Caracteristique E78 E82 E84 E96
DQ_Cours_Matiere E78 E82 E92 E96
DQ_Cours_Classe E78 E82 E93 E96
DQ_Cours_Prof E78 E82 E94 E96
DQ_Cours_Salle E78 E82 E95 E96
DQ_Conseil T31 T35 T36 T45
DQ_Conseil_Session T31 T32 T33 T34
DQ_Conseil_Place T31 T35 T44 T45
DQ_Conseil_PrioriteCours T31 T35 T43 T45
DQ_Conseil_CaractereObligatoire T31 T35 T41 T45
DQ_Conseil_IndispoProfesseur T31 T35 T38 T45
DQ_Conseil_IndispoParticipant T31 T35 T40 T45
DQ_Rencontre T1 T11 T13 T29
DQ_Rencontre_Session T1 T8 T9 T10
DQ_Rencontre_IndispoProfesseur T3 T11 T15 T29
DQ_Rencontre_IndispoParent T4 T11 T16 T29
DQ_Rencontre_Place T1 T11 T19 T29
DQ_Rencontre_Duree T1 T11 T19 T29
DQ_Rencontre_Salle T1 T11 T14 T29
DQ_Rencontre_Caracteristique T2 T11 T14 T29
DQ_Rencontre_Desiderata T5|T6 T11 T17|T18 T29
DQ_Rencontre_DesiderataParent T6 T11 T18 T29
DQ_Rencontre_DesiderataProfesseur T5 T11 T17 T29
DQ_Professeur E6 E29 E34 E46
DQ_ProfesseurGEP E6 E29 E34 E46
DQ_Professeurs_InfoProfessionnel E19 E29 E39 E46
DQ_Professeurs_Identite E16 E29 E38 E46
DQ_Professeurs_Contrainte E13 E30 E36 E46
DQ_Professeurs_Indispo E10 E32 E37 E46
DQ_Professeurs_Caracteristique E7 E29 E35 E46
DQ_Professeurs_Statistique E23 E29 E34 E46
DQ_Professeurs_Cours E26 E29 E34 E46
DQ_Parametre E97 E110 E98 E113
DQ_Parametre_Site E97 E112 E106 E115
DQ_Parametre_Identite E97 E110 E99 E113
DQ_Parametre_Horaire E97 E110 E102 E113
DQ_Parametre_MiJournee E97 E110 E103 E113
DQ_Parametre_AnneeScolaire E97 E110 E100 E113
DQ_Parametre_Periode E97 E111 E101 E114
DQ_Parametre_DemiPension E97 E110 E104 E113
DQ_Parametre_Recreation E97 E110 E105 E113
DQ_Parametre_SauvegardeArchivage E97 E110 E107 E113
DQ_Parametre_CourrierArchivage E97 E110 E108 E113
DQ_Parametre_TraitementsAuto E97 E110 E109 E113
DQ_Pole E97 E110 E98 E113
DQ_Salle E68 E72 E73 E77
DQ_Salle_Indispo E70 E72 E75 E77
DQ_Salle_Contrainte E71 E72 E76 E77
DQ_Salle_Caracteristique E69 E72 E74 E77
DQ_GroupeSalle E139 E140 E141 E142
DQ_Eleve E59 E62 E63 E67
DQ_Eleve_Scolarite E60 E62 E64 E67
DQ_Eleve_ScolariteAnneeEnCours E61 E62 E65 E67
DQ_Eleve_Identite E61 E62 E65 E67
DQ_Eleve_Affectation E59 E62 E66 E67
DQ_Responsable E128 E130 E131 E133
DQ_Responsable_Identite E129 E130 E132 E133
DQ_Personnel E134 E136 E137 E138
DQ_Personnel_Identite E135 E136 E137 E138
DQ_Classe E47 E53 E54 E58
DQ_Classe_Indispo E49 E53 E57 E58
DQ_Classe_Contrainte E50 E53 E56 E58
DQ_Classe_Caracteristique E48 E53 E55 E58
DQ_Login T132 T131 T131 T131
DQ_MDP T135 T131 T131 T131
DQ_AffectionProfilProfesseur T138 T131 T131 T131
DQ_Absence E116 E120 E121 E123
DQ_Absence_Motif E117 E120 E121 E123
DQ_Absence_Classe T93 T85 T85 T85
DQ_Absence_Professeur T90 T84 T84 T84
DQ_Remplacement_Professeur T90 T86 T86 T86
DQ_Semaine_Salle_Cours T89 T88 T87 T88
DQ_Semaine_Classe_Cours T89 T88 T87 T88
DQ_Semaine_Professeur_Cours T96 T88 T87 T88
DQ_CourrierEnvoye T64 T55 T60 T61
DQ_CourrierType T63 T52 T53 T54
DQ_SMSEnvoye T159 T150 T155 T156
DQ_SMSType T158 T147 T148 T149
)";

// Per subject with a teacher variant: seeing own, seeing the team's, creating, modifying, deleting own;
// "-": no entry.
constexpr const char* TableProfesseur = R"(
DQ_Rencontre T7 - T12 T20 T30
DQ_Rencontre_Session T7 - - - -
DQ_Rencontre_IndispoProfesseur T7 - T12 T22 T30
DQ_Rencontre_IndispoParent T7 - T12 T24 T30
DQ_Rencontre_Place T7 - T12 T26 T30
DQ_Rencontre_Duree T7 - T12 T27 T30
DQ_Rencontre_Salle T7 - T12 T28 T30
DQ_Rencontre_Caracteristique T7 - T12 T21 T30
DQ_Rencontre_Desiderata T7 - T12 T23|T25 T30
DQ_Rencontre_DesiderataParent T7 - T12 T25 T30
DQ_Rencontre_DesiderataProfesseur T7 - T12 T23 T30
DQ_Professeurs_InfoProfessionnel E20 E21 - E45 -
DQ_Professeurs_Identite E17 E18 - E44 -
DQ_Professeurs_Contrainte E14 E15 E31 E42 -
DQ_Professeurs_Indispo E11 E12 E33 E43 -
DQ_Professeurs_Caracteristique E8 E9 - E41 -
DQ_Professeurs_Statistique E24 E25 - - -
DQ_Professeurs_Cours E27 E28 - - -
DQ_Login T133 - - T134 -
DQ_MDP T136 - - T137 -
DQ_AffectionProfilProfesseur T139 - - - -
DQ_Absence_Motif E118 E119 - - -
DQ_Absence_Professeur T91 T92 - - -
DQ_Remplacement_Professeur T91 T92 - - -
DQ_Semaine_Professeur_Cours T97 T98 - - -
)";

// The capabilities that one element gives (code:element).
constexpr const char* CapacitesSimples = R"(
0:T126 1:T117 2:T118 3:T119 4:T120 6:T121 7:T122 8:T123 9:T123 10:T124 11:T125 13:T127 14:T128
15:T130 16:T131 17:T140 18:T145 19:T134 20:T137 21:T141 22:T129 24:T73 25:T76 26:T69 27:T74 28:T77
29:T70 30:T71 31:T72 32:T79 33:T68 34:E87 36:T44 37:E87 39:T44 40:T142 41:T143 42:T144 43:T144 44:E4
45:T87 46:T84 47:T86 48:T85 49:T88 51:T94 53:T151 54:T154 55:T152 57:T56 58:T59 59:T57 60:T161
61:T46 62:T89 64:T163 65:T162 66:T164 67:T100 68:T166 69:T47 70:T48 71:E51 72:E52 73:E22 74:T80
75:T165 76:T102 77:T103 78:T104 79:T116 80:T114 81:T115 82:T105 83:T106 84:T107 85:T108 86:T109
87:T110 88:T111 89:T112 90:T99 91:T95 92:T160 93:T81 94:T167 95:T146
)";

// Grants the elements 1 to 255 of both sets. It is the strongest rights value of these tests, so a
// refusal under it can't come from a missing element, and ToutSauf starts from it.
TypeDroitsFonctionnelsZYV Tout() {
  TypeDroitsFonctionnelsZYV droits;
  InclureDroits(droits, EE, 1, 255);
  InclureDroits(droits, ET, 1, 255);
  return droits;
}
// Rights holding just the elements named in a comma-separated text such as "E98,T87,T94". An empty
// text gives empty rights without going through ElementsDeTexte.
TypeDroitsFonctionnelsZYV Seulement(const std::string& AElements) {
  return AElements.empty() ? TypeDroitsFonctionnelsZYV{} : ElementsDeTexte(AElements);
}
// The complement of Seulement: the named elements are parsed into a second rights value and their
// bits cleared from the full one. A refusal under the result shows that the removed elements were
// necessary, since the others are all present.
TypeDroitsFonctionnelsZYV ToutSauf(const std::string& AElements) {
  TypeDroitsFonctionnelsZYV droits = Tout();
  const TypeDroitsFonctionnelsZYV retires = ElementsDeTexte(AElements);
  // The 64 bytes are 512 bits, room for both sets numbered up to 255. The complement is computed
  // as an int, hence the cast back to a byte: 0xFF with 0x04 removed gives 0xFB.
  for (size_t i = 0; i < 64; ++i) droits.Octets[i] = static_cast<uint8_t>(droits.Octets[i] & ~retires.Octets[i]);
  return droits;
}
// Splits a cell at its bars: "T5|T6" gives T5 and T6, and a cell without a bar gives itself alone.
// The tests then try the elements one at a time, since one of them must suffice.
std::vector<std::string> Alternatives(const std::string& ACellule) {
  std::vector<std::string> elements;
  std::istringstream flux(ACellule);
  for (std::string element; std::getline(flux, element, '|');) elements.push_back(element);
  return elements;
}
// Turns a cell into the comma-separated form that Seulement and ToutSauf take, "T5|T6" becoming
// "T5,T6", so that its alternatives are granted or removed together.
std::string Liste(const std::string& ACellule) {
  std::string liste = ACellule;
  for (char& c : liste)
    if (c == '|') c = ',';
  return liste;
}

// Finds a subject by its name in the type information of the enumeration. The position of the name
// is taken as the value, which holds as long as the values run from 0 without gaps.
Q Sujet(const std::string& ANom) {
  const auto& noms = InfoType<TypeDroitQuoi>()->NomsValeurs;
  for (size_t i = 0; i < noms.size(); ++i)
    if (noms[i] == ANom) return static_cast<Q>(i);
  // ASSERT macros can't be used in a function that returns a value, so the failure is recorded and
  // the test goes on with DQ_NonGere.
  ADD_FAILURE() << "sujet inconnu " << ANom;
  return Q::DQ_NonGere;
}

// Cuts a table into lines and each line into cells at white space, so the columns need no
// alignment but no cell may contain a space.
std::vector<std::vector<std::string>> Lignes(const char* ATable) {
  std::vector<std::vector<std::string>> lignes;
  std::istringstream flux(ATable);
  for (std::string ligne; std::getline(flux, ligne);) {
    std::istringstream champs(ligne);
    std::vector<std::string> cellules;
    for (std::string cellule; champs >> cellule;) cellules.push_back(cellule);
    // The raw strings begin with a line break, so their first line is empty; without this
    // condition it would count as a row and upset the size checks.
    if (!cellules.empty()) lignes.push_back(cellules);
  }
  return lignes;
}

// Numbers of the user's own teacher record, of a team member and of a teacher outside the team.
// They must differ from one another and from 0, which stands for a user who is no teacher.
constexpr uint32_t Moi = 10, Collegue = 20, Autre = 30;

// Builds an initialised rules object for one case. By default the user may modify, is no teacher
// and has no team, so the general answers apply; the tests of own and team records pass a teacher
// number.
TReglesDroitDeZYV Regles(const TypeDroitsFonctionnelsZYV& ADroits, TypeStatutConnection AStatut = AutoriseModif,
                         uint32_t AProfesseur = 0, std::vector<uint32_t> AEquipe = {}) {
  TReglesDroitDeZYV regles;
  // The last argument is the supervisor flag, left false here;
  // InitialiserEquipeSemainesEtSuperviseur covers it.
  regles.Initialiser(AStatut, ADroits, TypeLoginCrypte{}, AProfesseur, AEquipe, false);
  return regles;
}

// Same order as the columns of TableSujets: the action at index a is checked against cell a + 1 of
// the row, after the subject's name.
const D Actions[] = {D::DE_Voir, D::DE_Creer, D::DE_Modifier, D::DE_Supprimer};

// Asks the general question for an action, without a teacher, so that one loop can go through the
// four columns. A value outside the enumeration falls out of the switch and gives false.
bool Repond(const TReglesDroitDeZYV& ARegles, D AAction, Q AQuoi) {
  switch (AAction) {
    case D::DE_Voir: return ARegles.PeutVoir(AQuoi);
    case D::DE_Creer: return ARegles.PeutCreer(AQuoi);
    case D::DE_Modifier: return ARegles.PeutModifier(AQuoi);
    case D::DE_Supprimer: return ARegles.PeutSupprimer(AQuoi);
    case D::DE_Gerer: return ARegles.PeutGerer(AQuoi);
  }
  return false;
}

TEST(ReglesDroitDeZYV, TableDesSujetsElementPresentVraiAbsentFaux) {
  const auto lignes = Lignes(TableSujets);
  // A subject added to the enumeration without a row here makes the count differ and stops the
  // test.
  ASSERT_EQ(lignes.size(), NombreDroitsQuoi);
  for (const auto& ligne : lignes) {
    // The loop below reads up to ligne[4], so a shorter row must stop the test here.
    ASSERT_EQ(ligne.size(), 5u);
    const Q quoi = Sujet(ligne[0]);
    for (size_t a = 0; a < 4; ++a) {
      const std::string& cellule = ligne[a + 1];
      const D action = Actions[a];
      SCOPED_TRACE(ligne[0] + " " + InfoType<TypeDroitDe>()->NomsValeurs[static_cast<size_t>(action)] + " " + cellule);
      if (cellule == "toujours") {
        // Tried under the weakest conditions, no element and consultation: if this is granted,
        // neither an element nor the status is needed.
        EXPECT_TRUE(Repond(Regles({}, AutoriseConsult), action, quoi));
      } else if (cellule == "jamais") {
        // Tried under the strongest conditions, all elements and a modifying connection.
        EXPECT_FALSE(Repond(Regles(Tout()), action, quoi));
      } else if (cellule == "modif") {
        // The status alone decides: granted without any element when modification is allowed, even
        // restricted, and refused below with all elements when it is not.
        EXPECT_TRUE(Repond(Regles({}, AutoriseModifRestreinte), action, quoi));
        EXPECT_FALSE(Repond(Regles(Tout(), AutoriseConsult), action, quoi));
        EXPECT_FALSE(Repond(Regles(Tout(), DemandeModif), action, quoi));
      } else {
        for (const std::string& element : Alternatives(cellule)) {
          // One alternative alone must be enough. For DQ_Rencontre_Desiderata, "T5|T6" is tried
          // with T5 alone, then with T6 alone.
          EXPECT_TRUE(Repond(Regles(Seulement(element)), action, quoi)) << element;
          // Consultation does not change a rights-based answer.
          EXPECT_TRUE(Repond(Regles(Seulement(element), AutoriseConsult), action, quoi)) << element;
          // An element that allows creating, modifying or deleting also allows managing. Seeing
          // does not imply it, so the second operand accepts either answer for that column.
          EXPECT_TRUE(Repond(Regles(Seulement(element)), D::DE_Gerer, quoi) || action == D::DE_Voir);
          EXPECT_TRUE(Regles(Seulement(element)).AutoriseAction(action, quoi));
        }
        // All the alternatives are removed at once; taking T5 alone out of "T5|T6" would still
        // leave T6 to grant the action.
        const TReglesDroitDeZYV sans = Regles(ToutSauf(Liste(cellule)));
        EXPECT_FALSE(Repond(sans, action, quoi));
        // AutoriseAction can also succeed through own or team records, but this user has no
        // teacher number, so it must refuse like the general question.
        EXPECT_FALSE(sans.AutoriseAction(action, quoi));
      }
    }
  }
}

TEST(ReglesDroitDeZYV, TableDesProfesseursPropreEquipeEtAutre) {
  // The first table indexed by subject, to set a teacher's entry against the general elements it
  // replaces.
  std::map<std::string, std::vector<std::string>> general;
  for (const auto& ligne : Lignes(TableSujets)) general[ligne[0]] = ligne;
  const auto lignes = Lignes(TableProfesseur);
  // Compared with the table the rules themselves use, so an entry added there without a row here
  // is noticed.
  ASSERT_EQ(lignes.size(), TableDroitsProfesseur().size());
  const std::vector<uint32_t> equipe = {Collegue};
  for (const auto& ligne : lignes) {
    ASSERT_EQ(ligne.size(), 6u);
    const Q quoi = Sujet(ligne[0]);
    // columns: own see, team see, own create, own modify, own delete
    struct TColonne {
      // One case to check: the action, the teacher whose record is concerned, the teacher cell and
      // the general cell. The two cells are references into the rows, which outlive the array.
      D Action;
      uint32_t Professeur;
      const std::string& Cellule;
      const std::string& General;
    };
    // A subject missing from the first table makes at() throw, which fails the test instead of
    // comparing with an empty row.
    const auto& g = general.at(ligne[0]);
    // The first two cases share g[1], because the general table has one column for seeing while
    // the teacher table separates own and team records.
    const TColonne colonnes[] = {{D::DE_Voir, Moi, ligne[1], g[1]},
                                 {D::DE_Voir, Collegue, ligne[2], g[1]},
                                 {D::DE_Creer, Moi, ligne[3], g[2]},
                                 {D::DE_Modifier, Moi, ligne[4], g[3]},
                                 {D::DE_Supprimer, Moi, ligne[5], g[4]}};
    for (const TColonne& colonne : colonnes) {
      SCOPED_TRACE(ligne[0] + " " + InfoType<TypeDroitDe>()->NomsValeurs[static_cast<size_t>(colonne.Action)] +
                   (colonne.Professeur == Moi ? " propre " : " équipe ") + colonne.Cellule);
      // The user is always teacher Moi with Collegue in the team; AProfesseur is the teacher whose
      // record is asked about. The same rights can so be tried on own, team and other records.
      const auto pourProfesseur = [&](const TypeDroitsFonctionnelsZYV& ADroits, uint32_t AProfesseur) {
        return Regles(ADroits, AutoriseModif, Moi, equipe)
            .AutoriseActionPourProfesseur(colonne.Action, quoi, AProfesseur);
      };
      // For example, modifying one's own DQ_Absence_Motif has no entry, so E121 of the first table
      // decides.
      if (colonne.Cellule == "-") {
        // No entry: the general answer.
        EXPECT_TRUE(pourProfesseur(Seulement(Liste(colonne.General)), colonne.Professeur));
        // Every element but the general ones, the teacher elements included, must not be enough.
        EXPECT_FALSE(pourProfesseur(ToutSauf(Liste(colonne.General)), colonne.Professeur));
      } else {
        // The entry replaces the general answer.
        for (const std::string& element : Alternatives(colonne.Cellule))
          EXPECT_TRUE(pourProfesseur(Seulement(element), colonne.Professeur)) << element;
        // The general element is still present in these rights and must not make up for the
        // missing entry. For seeing one's own DQ_Rencontre, T1 without T7 is refused.
        EXPECT_FALSE(pourProfesseur(ToutSauf(Liste(colonne.Cellule)), colonne.Professeur));
        // The same rule from the other side, with the general element as the sole right.
        EXPECT_FALSE(pourProfesseur(Seulement(Liste(colonne.General)), colonne.Professeur));
        // Another teacher's records, and any records for a user who is no teacher: the general answer.
        EXPECT_FALSE(pourProfesseur(Seulement(Liste(colonne.Cellule)), Autre));
        // The general element works for a teacher outside the team, although it was refused just
        // above for the records that have an entry.
        EXPECT_TRUE(pourProfesseur(Seulement(Liste(colonne.General)), Autre));
        EXPECT_TRUE(Regles(Seulement(Liste(colonne.General)))
                        .AutoriseActionPourProfesseur(colonne.Action, quoi, colonne.Professeur));
        // Number 0 is a record without a teacher: it must not match the user's own record or the
        // team, so the general answer applies even to a user who is a teacher.
        EXPECT_TRUE(pourProfesseur(Seulement(Liste(colonne.General)), 0));
      }
    }
  }
}

TEST(ReglesDroitDeZYV, CapacitesFonctionnelles) {
  std::istringstream flux(CapacitesSimples);
  size_t simples = 0;
  for (std::string paire; flux >> paire;) {
    const size_t deuxPoints = paire.find(':');
    // The code stands before the colon and the element after it: "0:T126" gives code 0 and T126.
    const auto code = static_cast<uint8_t>(std::stoi(paire.substr(0, deuxPoints)));
    const std::string element = paire.substr(deuxPoints + 1);
    // Granted in consultation as well, since these capabilities depend on their element and not on
    // the connection status.
    EXPECT_TRUE(Regles(Seulement(element), AutoriseConsult).DroitFonctionnel(code)) << paire;
    EXPECT_FALSE(Regles(ToutSauf(element)).DroitFonctionnel(code)) << paire;
    ++simples;
  }
  // Guards against a truncated table. With the nine codes tried separately below (5, 12, 23, 35,
  // 38, 50, 52, 56 and 63), the 87 pairs cover the codes 0 to 95.
  EXPECT_EQ(simples, 87u);
  // Not in consultation.
  for (uint8_t code : {5, 12, 23}) {
    // No element is needed for these three, and below all the elements together do not lift the
    // refusal in consultation.
    EXPECT_TRUE(Regles({}, AutoriseModif).DroitFonctionnel(code));
    EXPECT_FALSE(Regles(Tout(), AutoriseConsult).DroitFonctionnel(code));
  }
  // Meeting places: T19, or a teacher's own T26.
  for (uint8_t code : {35, 38}) {
    EXPECT_TRUE(Regles(Seulement("T19")).DroitFonctionnel(code));
    EXPECT_FALSE(Regles(Seulement("T26")).DroitFonctionnel(code));
    EXPECT_TRUE(Regles(Seulement("T26"), AutoriseModif, Moi).DroitFonctionnel(code));
    // The teacher number switches the element looked at instead of adding one: T19, enough for
    // another user, no longer counts.
    EXPECT_FALSE(Regles(Seulement("T19"), AutoriseModif, Moi).DroitFonctionnel(code));
  }
  // Code 50 needs its three elements together, so the loop below removes one at a time and expects
  // a refusal each time.
  EXPECT_TRUE(Regles(Seulement("E98,T87,T94")).DroitFonctionnel(50));
  for (const char* manque : {"E98", "T87", "T94"}) EXPECT_FALSE(Regles(ToutSauf(manque)).DroitFonctionnel(50));
  // Code 52 accepts any one of the elements that give 53, 54 and 55 separately, so all three must
  // go before it is refused. Code 56 does the same with the elements of 57, 58 and 59.
  for (const char* un : {"T151", "T152", "T154"}) EXPECT_TRUE(Regles(Seulement(un)).DroitFonctionnel(52));
  EXPECT_FALSE(Regles(ToutSauf("T151,T152,T154")).DroitFonctionnel(52));
  for (const char* un : {"T56", "T57", "T59"}) EXPECT_TRUE(Regles(Seulement(un)).DroitFonctionnel(56));
  EXPECT_FALSE(Regles(ToutSauf("T56,T57,T59")).DroitFonctionnel(56));
  // Code 63 needs T176 and a user who is no teacher; the next line gives the same element to a
  // teacher and expects a refusal.
  EXPECT_TRUE(Regles(Seulement("T176")).DroitFonctionnel(63));
  EXPECT_FALSE(Regles(Seulement("T176"), AutoriseModif, Moi).DroitFonctionnel(63));
  EXPECT_FALSE(Regles(ToutSauf("T176")).DroitFonctionnel(63));
  // Code 96 is granted without any element and even to a connection that is not authorised; the
  // codes above it are refused with all the elements.
  EXPECT_TRUE(Regles({}, NonAutorise).DroitFonctionnel(96));
  EXPECT_FALSE(Regles(Tout()).DroitFonctionnel(97));
  EXPECT_FALSE(Regles(Tout()).DroitFonctionnel(255));
}

// An object used before Initialiser must behave as one without rights, in consultation, with no
// teacher and no supervisor.
TEST(ReglesDroitDeZYV, ObjetNeuf) {
  const TReglesDroitDeZYV regles;
  EXPECT_TRUE(regles.PeutVoir(Q::DQ_SansDroit));
  // DQ_SansDroit needs no element, but creating, modifying and deleting it are refused in
  // consultation, which is the state of a new object.
  EXPECT_FALSE(regles.PeutCreer(Q::DQ_SansDroit));
  EXPECT_TRUE(regles.EstEnConsultation());
  EXPECT_FALSE(regles.EstSuperviseur());
  EXPECT_EQ(regles.GetNumeroProfesseur(), 0u);
  for (size_t code = 2; code < NombreDroitsQuoi; ++code)
    for (D action : {D::DE_Voir, D::DE_Creer, D::DE_Modifier, D::DE_Supprimer, D::DE_Gerer}) {
      // Seeing DQ_UtilisateursServeur is "toujours" in the first table, so it is granted even here
      // and has to be left out.
      if (!(action == D::DE_Voir && code == static_cast<size_t>(Q::DQ_UtilisateursServeur))) {
        EXPECT_FALSE(regles.AutoriseAction(action, static_cast<Q>(code))) << code;
      }
    }
  for (uint8_t code = 0; code < 96; ++code) {
    // These three codes follow the connection status and not an element, so they are left out. The
    // loop ends at 95 because 96 is granted to everyone.
    if (code != 5 && code != 12 && code != 23) {
      EXPECT_FALSE(regles.DroitFonctionnel(code)) << int{code};
    }
  }
}

TEST(ReglesDroitDeZYV, ConsultationNAgitQueParLesConditionsHorsConsultation) {
  const TReglesDroitDeZYV regles = Regles(Tout(), AutoriseConsult);
  EXPECT_FALSE(regles.PeutCreer(Q::DQ_SansDroit));
  // Consultation alone does not block creation: E3 is among the elements, and DQ_Matiere has no
  // condition on the status.
  EXPECT_TRUE(regles.PeutCreer(Q::DQ_Matiere));
  EXPECT_TRUE(regles.EstEnConsultation());
  // Both modifying statuses, the restricted one included, are outside consultation; the four
  // statuses of the next loop count as consultation.
  for (TypeStatutConnection statut : {AutoriseModif, AutoriseModifRestreinte})
    EXPECT_FALSE(Regles({}, statut).EstEnConsultation());
  for (TypeStatutConnection statut : {AutoriseConsult, DemandeModif, NonAutorise, DemandeAutomatique})
    EXPECT_TRUE(Regles({}, statut).EstEnConsultation());
}

TEST(ReglesDroitDeZYV, CodesEtActionsHorsLimites) {
  const TReglesDroitDeZYV regles = Regles(Tout(), AutoriseModif, Moi, {Collegue});
  // The last subject, then the first code past it.
  EXPECT_TRUE(regles.PeutVoir(Q::DQ_SMSType));
  EXPECT_TRUE(regles.PeutSupprimer(static_cast<Q>(92)));
  // All the elements and a teacher number are present, so these refusals come from the code being
  // out of range, through the general, the teacher and the "anywhere" questions alike.
  for (int code : {93, 95, 255}) {
    const auto quoi = static_cast<Q>(code);
    EXPECT_FALSE(regles.PeutVoir(quoi)) << code;
    EXPECT_FALSE(regles.PeutGerer(quoi)) << code;
    EXPECT_FALSE(regles.PeutVoirPourProfesseur(quoi, Moi)) << code;
    EXPECT_FALSE(regles.AutoriseAction(D::DE_Voir, quoi)) << code;
  }
  // An action outside the enumeration is refused.
  for (int action : {5, 200}) {
    // This connection would be granted the valid actions on DQ_SansDroit, so the refusal can only
    // come from the action.
    EXPECT_FALSE(regles.AutoriseAction(static_cast<D>(action), Q::DQ_SansDroit)) << action;
    EXPECT_FALSE(regles.AutoriseActionPourProfesseur(static_cast<D>(action), Q::DQ_SansDroit, Moi)) << action;
  }
}

TEST(ReglesDroitDeZYV, CasDuProfesseurEtDeSonEquipe) {
  // Own meetings need T7; T1 alone shows the others'.
  const TReglesDroitDeZYV rencontres = Regles(Seulement("T1"), AutoriseModif, Moi);
  EXPECT_FALSE(rencontres.PeutVoirPourProfesseur(Q::DQ_Rencontre, Moi));
  EXPECT_TRUE(rencontres.PeutVoirPourProfesseur(Q::DQ_Rencontre, Autre));
  // A team member's identity needs E18 alone; another teacher's E16.
  const TReglesDroitDeZYV identite = Regles(Seulement("E18"), AutoriseModif, Moi, {Collegue});
  EXPECT_TRUE(identite.PeutVoirPourProfesseur(Q::DQ_Professeurs_Identite, Collegue));
  EXPECT_FALSE(identite.PeutVoirPourProfesseur(Q::DQ_Professeurs_Identite, Autre));
  EXPECT_TRUE(Regles(Seulement("E16"), AutoriseModif, Moi, {Collegue})
                  .PeutVoirPourProfesseur(Q::DQ_Professeurs_Identite, Autre));
  EXPECT_FALSE(Regles(Seulement("E16"), AutoriseModif, Moi, {Collegue})
                   .PeutVoirPourProfesseur(Q::DQ_Professeurs_Identite, Collegue));
  // Anywhere: through the team when it is not empty.
  EXPECT_TRUE(identite.AutoriseAction(D::DE_Voir, Q::DQ_Professeurs_Identite));
  // Same element as above but no team: E18 covers team records, so without a member there is
  // nothing it can apply to.
  EXPECT_FALSE(Regles(Seulement("E18"), AutoriseModif, Moi).AutoriseAction(D::DE_Voir, Q::DQ_Professeurs_Identite));
  // Through the own records.
  EXPECT_TRUE(Regles(Seulement("E17"), AutoriseModif, Moi).AutoriseAction(D::DE_Voir, Q::DQ_Professeurs_Identite));
  // E44 allows modifying one's own identity record, and one of the modifying actions is enough to
  // manage. The next line removes the teacher number, and with it the own record.
  EXPECT_TRUE(Regles(Seulement("E44"), AutoriseModif, Moi).AutoriseAction(D::DE_Gerer, Q::DQ_Professeurs_Identite));
  EXPECT_FALSE(Regles(Seulement("E44")).AutoriseAction(D::DE_Gerer, Q::DQ_Professeurs_Identite));
  // Managing one's own: any of create, modify, delete own.
  EXPECT_TRUE(Regles(Seulement("T30"), AutoriseModif, Moi).PeutGererPourProfesseur(Q::DQ_Rencontre, Moi));
  // T11, T13 and T29 allow creating, modifying and deleting meetings in general, yet none of them
  // counts for one's own, where T12, T20 and T30 are looked at.
  EXPECT_FALSE(Regles(Seulement("T11,T13,T29"), AutoriseModif, Moi).PeutGererPourProfesseur(Q::DQ_Rencontre, Moi));
  EXPECT_TRUE(Regles(Seulement("T29"), AutoriseModif, Moi).PeutGererPourProfesseur(Q::DQ_Rencontre, Autre));
  // DQ_Professeur has no teacher entry, so the general elements decide even for one's own record:
  // E46 allows deleting, but modifying needs E34.
  EXPECT_TRUE(Regles(Seulement("E46"), AutoriseModif, Moi).NePeutPasModifierPourProfesseur(Q::DQ_Professeur, Moi));
}

TEST(ReglesDroitDeZYV, InitialiserEquipeSemainesEtSuperviseur) {
  TReglesDroitDeZYV regles;
  regles.Initialiser(AutoriseModif, Tout(), TypeLoginCrypte{}, 0, {5, 3}, true);
  // The team given was {5, 3}, but it is dropped because the user has no teacher number.
  EXPECT_TRUE(regles.EquipePedagogique().empty());
  EXPECT_TRUE(regles.EstSuperviseur());
  regles.Initialiser(AutoriseModif, Tout(), TypeLoginCrypte{}, Moi, {9, 3, 9, 5}, false);
  // The team is kept sorted and without duplicates: {9, 3, 9, 5} becomes {3, 5, 9}. Initialising
  // the same object again also replaces the earlier supervisor flag.
  EXPECT_EQ(regles.EquipePedagogique(), (std::vector<uint32_t>{3, 5, 9}));
  EXPECT_FALSE(regles.EstSuperviseur());
  EXPECT_EQ(regles.GetNumeroProfesseur(), Moi);
  // The first of the team answers for "anywhere".
  regles.Initialiser(AutoriseModif, Seulement("E18"), TypeLoginCrypte{}, Moi, {9, 3}, false);
  EXPECT_TRUE(regles.AutoriseAction(D::DE_Voir, Q::DQ_Professeurs_Identite));
  regles.ViderDroits();
  EXPECT_TRUE(regles.EquipePedagogique().empty());
  // Emptying the rights also clears the team and brings the status back to that of a new object.
  EXPECT_EQ(regles.StatutConnexion(), NonAutorise);

  // Starting values that differ from the expected 2 and 3, so the checks show that
  // SemainesLimitees wrote both.
  uint32_t avant = 99, apres = 99;
  TypeDroitsFonctionnelsZYV droits = Seulement("T1");
  SetNbSemaines(droits, 2, 3);
  EXPECT_TRUE(Regles(droits).SemainesLimitees(avant, apres));
  EXPECT_EQ(avant, 2u);
  EXPECT_EQ(apres, 3u);
  // T94 lifts the limit although the two week counts are still stored in the rights.
  InclureDroit(droits, ET, 94);
  EXPECT_FALSE(Regles(droits).SemainesLimitees(avant, apres));
  // The variable still reads 2 after the answer "not limited", so a caller must go by the returned
  // value and not by the counts.
  EXPECT_EQ(avant, 2u);
}

TEST(ReglesDroitDeZYV, FiltrerProfesseursVisibles) {
  TypeSujetsFiltre sujets;
  // Counting the rows of TableSujets from 0, these are the DQ_Professeurs_ subjects from
  // InfoProfessionnel to Cours.
  for (size_t code = 40; code <= 46; ++code) sujets.set(code);
  // Team identity (E18) and own statistics (E24).
  const TReglesDroitDeZYV regles = Regles(Seulement("E18,E24"), AutoriseModif, Moi, {Collegue});
  // One visible subject is enough to keep a teacher: Moi passes through E24 and Collegue through
  // E18, while Autre would need a general element. The result is sorted and Collegue, given twice,
  // appears once.
  EXPECT_EQ(regles.FiltrerProfesseursVisibles({Autre, Collegue, Moi, Collegue}, sujets),
            (std::vector<uint32_t>{Moi, Collegue}));
  // Another teacher's courses (E26): everyone but the user's own records and the team's (E27, E28).
  EXPECT_EQ(Regles(Seulement("E26"), AutoriseModif, Moi, {Collegue})
                .FiltrerProfesseursVisibles({Moi, Autre, Collegue}, sujets),
            (std::vector<uint32_t>{Autre}));
  // Without a subject in the filter nothing can make a teacher visible, so the result is empty.
  EXPECT_TRUE(regles.FiltrerProfesseursVisibles({Autre}, TypeSujetsFiltre{}).empty());
}

// The maker the subsystem installs gives rights objects that answer through IDroitDeZYV as the rules do.
TEST(ReglesDroitDeZYV, LaFabriqueInstalleeDonneDesObjetsDeDroits) {
  IPtr<IDroitDeZYV> droits = CreerDroitDeZYV();
  ASSERT_TRUE(droits);
  // varies: the factory's result
  ASSERT_TRUE(dynamic_cast<TDroitDeZYV*>(droits.get()));
  // Two calls must give two objects, so that initialising one user's rights does not change
  // another's. The first is still held here, so its address can't have been reused.
  EXPECT_NE(CreerDroitDeZYV().get(), droits.get());
  EXPECT_FALSE(droits->PeutVoir(Q::DQ_Matiere));
  EXPECT_TRUE(droits->EstEnConsultation());  // NonAutorise until initialised
  // E1 allows seeing DQ_Matiere but not creating it (E3) or modifying it (E4), as the checks below
  // expect.
  droits->Initialiser(AutoriseConsult, Seulement("E1,E24"), TypeLoginCrypte{}, Moi, {Collegue}, true);
  EXPECT_TRUE(droits->PeutVoir(Q::DQ_Matiere));
  EXPECT_FALSE(droits->PeutCreer(Q::DQ_Matiere));
  EXPECT_TRUE(droits->NePeutPasModifier(Q::DQ_Matiere));
  EXPECT_TRUE(droits->EstEnConsultation());
  EXPECT_TRUE(droits->EstSuperviseur());
  EXPECT_EQ(droits->GetNumeroProfesseur(), Moi);
  TypeSujetsFiltre sujets;
  sujets.set(static_cast<size_t>(Q::DQ_Professeurs_Statistique));
  // Filled beforehand to check that the call replaces the content of the output vector instead of
  // adding to it.
  std::vector<uint32_t> visibles{99};
  droits->FiltrerProfesseursVisibles({Autre, Moi}, sujets, visibles);
  EXPECT_EQ(visibles, std::vector<uint32_t>{Moi});
  EXPECT_FALSE(droits->AutoriseAction(static_cast<D>(9), Q::DQ_Matiere));
}

}  // namespace NV_FICHIER
}  // namespace nv
