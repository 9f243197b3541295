// The server program's base given a file of the paged format of versions 10 to 13, built byte by byte
// from the stored layouts of its tables: each 13.x boundary of the corrections after the read turns its
// correction on below it and off from it, the same on each read, and a base saved in the current
// version is not corrected again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/textes_erreurs.h"
#include "core/textes_traduits.h"
#include "core/type_info.h"
#include "kernel/net_base.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_saisie_precision.h"
#include "model/timetable/types_cours.h"
#include "serveur/base_programme.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/timetable/net_base_serveur.h"
#include "storage/timetable/support/base_format10_essai.h"
#include "storage/timetable/support/parametres_zyv_stockes.h"

namespace nv::test {
namespace NV_FICHIER {

std::string EnTexte(const TypeVersion& AVersion) {
  return std::to_string(AVersion.NoVersion) + "." + std::to_string(AVersion.NoSousVersion) + "." +
         std::to_string(AVersion.NoRelease) + "." + std::to_string(AVersion.NoSousRelease);
}

// The name of an enumeration's value.
template <class E>
std::string EnumEnTexte(E AValeur) {
  return InfoType<E>()->NomsValeurs.at(static_cast<size_t>(AValeur));
}

// An AHE of the layout of the version: before 13.0.2 a code of 3 characters (a 4-byte slot) and the
// genre at 60, from it a code of 4 (a 5-byte slot) and the genre at 61; both 64 bytes, then a short
// label of 10 and a long label of 40 (slots of 11 and 41).
std::string AHE13(const TypeVersion& AVersion, uint32_t AIdent, const std::string& ACode, const std::string& ALibelle,
                  TypeGenreAHE AGenre) {
  const bool avant1302 = VersionInferieureA(AVersion, 13, 0, 2, 0, 4);
  const size_t libelle = avant1302 ? 8 : 9, libelleLong = avant1302 ? 19 : 20, genre = avant1302 ? 60 : 61;
  return TRecord(64)
      .A(0, Card(AIdent))
      .A(4, Ansi(ACode))
      .A(libelle, Ansi(ALibelle))
      .A(libelleLong, Ansi(ALibelle + " LONG"))
      .A(genre, Octets({static_cast<int>(AGenre)}))
      .Octets;
}

// A level (16 bytes: ident, label in a 12-byte slot) and a group of the layout before 14 (64 bytes:
// ident, name in a 20-byte slot, size, made by the distribution, the level's ident at 32).
std::string Niveau13(uint32_t AIdent, const std::string& ALibelle) {
  return TRecord(16).A(0, Card(AIdent)).A(4, Ansi(ALibelle)).Octets;
}
std::string Groupe13(uint32_t AIdent, const std::string& ANom, uint32_t ANiveau) {
  return TRecord(64).A(0, Card(AIdent)).A(4, Ansi(ANom)).A(24, Card(12)).A(32, Card(ANiveau)).Octets;
}

// The weeks of the year (1 to 52) as the older layouts store a week set: 7 bytes, week w at bit w.
const std::string AnneeComplete7 = Octets({0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F});

// What a course refers to, in the layouts before 14 or 15: a site (40 bytes: ident, name in a 32-byte
// slot), a room (80: ident, name of 15, occurrences, capacity, the site's ident at 28), a discipline
// (56: ident, name in a 12-byte slot, label in a 16-byte slot at 40), a subject (68: ident, code of 6,
// label of 32, the discipline's ident at 52), weightings (32: ident, 4 bytes, numerator and denominator:
// 1/1 and 2/1), a teacher's status (60: ident, label of 50), an alternation (20: ident, code in a 4-byte
// slot, numerator, frequency choice, weeks at 13), a modality (28: ident, national modality, code of 2,
// label of 16).
std::vector<TTable10> ReferencesCours13() {
  return {
      {"SITE", 1, {{TRecord(40).A(0, Card(1)).A(4, Ansi("SITE")).Octets}}, 40},
      {"SALLE",
       3,
       {{TRecord(80).A(0, Card(1)).A(4, Ansi("S101")).A(20, Card(1)).A(24, Card(30)).A(28, Card(1)).Octets,
         TRecord(80).A(0, Card(2)).A(4, Ansi("S102")).A(20, Card(1)).A(24, Card(30)).A(28, Card(1)).Octets,
         TRecord(80).A(0, Card(3)).A(4, Ansi("S103")).A(20, Card(1)).A(24, Card(30)).A(28, Card(1)).Octets}},
       80},
      {"DISCIPLINE", 1, {{TRecord(56).A(0, Card(1)).A(4, Ansi("MATHS")).A(40, Ansi("MATHEMATIQUES")).Octets}}, 56},
      {"MATIERE",
       1,
       {{TRecord(68).A(0, Card(1)).A(4, Ansi("MATHS")).A(11, Ansi("MATHEMATIQUES")).A(52, Card(1)).Octets}},
       68},
      {"PONDERATION",
       2,
       {{TRecord(32).A(0, Card(1)).A(8, Dbl(1)).A(16, Dbl(1)).Octets,
         TRecord(32).A(0, Card(2)).A(8, Dbl(2)).A(16, Dbl(1)).Octets}},
       32},
      {"STATUT", 1, {{TRecord(60).A(0, Card(1)).A(4, Ansi("CERTIFIE")).Octets}}, 60},
      {"ALTERNANCE", 1, {{TRecord(20).A(0, Card(1)).A(4, Ansi("H")).A(8, Card(1)).A(13, AnneeComplete7).Octets}}, 20},
      {"MODALITE", 1, {{TRecord(28).A(0, Card(1)).A(8, Ansi("CG")).A(11, Ansi("COURS GENERAL")).Octets}}, 28},
  };
}

// A normal course of the 104-byte layouts (the three differ only by bytes 99 and 100, left 0): on the
// whole year, of the duration given (at 24), to place (state 4 of the older enumeration), on weeks A and
// B, without distribution mode (bytes 37 and 38), of the parentage given (at 39), the fixture's subject,
// weighting, alternation and modality, its children volatile or not (at 88), its course identifier (at
// 40: the ident unless given).
std::string Cours13(uint32_t AIdent, TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t ADuree = 2,
                    bool AFilsVolatiles = false, uint32_t AIdentifiant = 0) {
  return TRecord(104)
      .A(0, Card(AIdent))
      .A(6, AnneeComplete7)
      .A(13, AnneeComplete7)
      .A(24, Card(ADuree))
      .A(34, Octets({4, static_cast<int>(TypeGenrePeriode::SemaineAB), 0, 0, 0, static_cast<int>(AParente)}))
      .A(40, Card(AIdentifiant ? AIdentifiant : AIdent))
      .A(60, Card(1))
      .A(72, Card(1))
      .A(76, Card(1))
      .A(80, Card(1))
      .A(88, Octets({AFilsVolatiles}))
      .Octets;
}
// The weeks a placed course of the fixture lives on (the weeks of every frequency of its parameters, 1
// and 2), and week 2 alone (the week a substitute replaces its normal course on), as 7-byte week sets.
const std::string Semaines1Et2 = Octets({0x06, 0, 0, 0, 0, 0, 0});
const std::string Semaine1 = Octets({0x02, 0, 0, 0, 0, 0, 0});
const std::string Semaine2 = Octets({0x04, 0, 0, 0, 0, 0, 0});
const std::string Semaine3 = Octets({0x08, 0, 0, 0, 0, 0, 0});
// A simple course placed (state 3 of the older enumeration) for one place at the place given (at 20),
// of the status given, on the weeks given and of the potential weeks given, on the fortnights given
// (weeks A and B unless told), the fixture's subject, weighting, alternation and modality.
std::string CoursPlace13(uint32_t AIdent, TypeStatutCours AStatut, const std::string& ASemaines,
                         const std::string& APotentiel, uint32_t APlace = 0,
                         TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB, uint32_t ADuree = 1) {
  return TRecord(104)
      .A(0, Card(AIdent))
      .A(4, Octets({static_cast<int>(AStatut)}))
      .A(6, ASemaines)
      .A(13, APotentiel)
      .A(20, Card(APlace))
      .A(24, Card(ADuree))
      .A(34, Octets({3, static_cast<int>(APeriode)}))
      .A(40, Card(AIdent))
      .A(60, Card(1))
      .A(72, Card(1))
      .A(76, Card(1))
      .A(80, Card(1))
      .Octets;
}
// A substitute relation of the layout before 15 (20 bytes: ident, normal course, substitute course, the
// weeks of the substitution as a 7-byte week set, a byte of padding).
std::string RelationSubstitut13(uint32_t AIdent, uint32_t ANormal, uint32_t ASubstitut, const std::string& ASemaines) {
  return TRecord(20).A(0, Card(AIdent)).A(4, Card(ANormal)).A(8, Card(ASubstitut)).A(12, ASemaines).Octets;
}
// A teacher of the layout of the version: 680 bytes before 13.0.5, 744 from it (the preferred subject at
// 656 or 720); name of 30 at 4, occurrences at 160, discipline at 168, status at 240.
std::string Professeur13(const TypeVersion& AVersion, uint32_t AIdent, const std::string& ANom) {
  const bool avant1305 = VersionInferieureA(AVersion, 13, 0, 5, 0, 3);
  return TRecord(avant1305 ? 680 : 744)
      .A(0, Card(AIdent))
      .A(4, Ansi(ANom))
      .A(160, Card(1))
      .A(168, Card(1))
      .A(240, Card(1))
      .A(avant1305 ? 656 : 720, Card(1))
      .Octets;
}
// A course relation (12 bytes: ident, father's ident, child's ident).
std::string RelationCours13(uint32_t AIdent, uint32_t APere, uint32_t AFils) {
  return Card(AIdent) + Card(APere) + Card(AFils);
}
// A course/resource relation of the layout before 15 (56 bytes: ident, course, resource, genre, group
// name of 16, weeks at 30, alternation at 40, weighting, subject, mandatory resource) on the whole year
// unless told.
std::string RelationCoursRessource13(uint32_t AIdent, uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                                     uint32_t APonderation = 0, const std::string& ASemaines = AnneeComplete7) {
  return TRecord(56)
      .A(0, Card(AIdent))
      .A(4, Card(ACours))
      .A(8, Card(ARessource))
      .A(12, Octets({static_cast<int>(AGenre)}))
      .A(30, ASemaines)
      .A(40, Card(1))
      .A(44, Card(APonderation))
      .A(48, Card(1))
      .A(52, Octets({1}))
      .Octets;
}
// An entered precision of the layout before 15 (300 bytes: ident, relation, precision group, form at 12,
// the subject, alternation and weighting precised at 24, 28 and 32: the fixture's).
std::string SaisiePrecision13(uint32_t AIdent, uint32_t ARelation, TypeFormePrecision AForme) {
  return TRecord(300)
      .A(0, Card(AIdent))
      .A(4, Card(ARelation))
      .A(12, Octets({static_cast<int>(AForme)}))
      .A(24, Card(1) + Card(1) + Card(1))
      .Octets;
}

// The label the translated texts of the test give the level whose groups are looked at again.
constexpr const char* LibelleNiveau1 = "NIVEAU 1";
std::string TexteTraduitEssai(const std::string& ACle) {
  return ACle == "WinRessoLibelleNiveau1" ? LibelleNiveau1 : std::string();
}

// The fixture's tables of a file of that version, in the stored layouts of the version:
// - level 1 of the translated label, level 2 another one; group 1 "4A GR" of level 1 without any
//   component (its name gives the predefined level 4EME), group 2 "LATIN" of level 1 (its name gives no
//   level), group 3 "3B GR" of level 2 (another label: left as it is);
// - course 1, simple; its room relation 1 (room 1) with the exclusive precision 1;
// - course 2, a father of 10 places with volatile children, of three children of one place (courses 3
//   to 5: each may take 9 or 10 places, their arrangements are well above 120); course 6, a father of
//   2 places with volatile children, of one child of one place (course 7: at most 2 arrangements);
// - course 8, a father of identifier 50, of children 9 (identifier 50, its father's) and 10 (60);
//   course 11, a later father of the same identifier 50, of children 12 (70) and 13 (50, its father's,
//   second of its brothers: it takes the identifier of course 8's second child, 60). A child given the
//   identifier 0 is written with the next of the counter (the highest read, 70): course 9 gets 71,
//   from the renumbering or, without it, from the brothers' identifier check, which then also renews
//   course 13 (72);
// - course 14, a father of weighting 1/1, of the child 15 of the same weighting and alternation "H",
//   whose teacher relation 2 (teacher 1) on the whole year has the weighting 2/1 and the alternation
//   "H" (the father holds the teacher too, relation 3): the child takes the relation's weighting, the
//   relation none and the empty alternation;
// - course 16, normal, simple, placed on weeks 1 and 2 with teacher 1 (relation 4), replaced on week 2
//   by the placed substitute course 17 (substitute relation 1), whose relations 5 and 6 both name group 3:
//   the earlier, that the later repeats, is removed;
// - course 18, normal, simple, placed on weeks 1 and 2 of the A fortnight with teacher 1 (relation 7),
//   room 1 on week 2 alone (relation 8) and room 2 on week 3 alone (relation 9);
// - course 19, normal, simple, placed at place 0 on weeks 1 and 2 in room 2 (relation 10) and with group
//   3 (relation 11), in the way of the substitute 17 in room 2 (relation 12);
// - course 20, a substitute of course 16 on week 1 (substitute relation 2), placed at place 0 for 20
//   places (past the end of its day) in room 3 (relation 13), and course 21, normal, simple, placed at
//   place 2 on weeks 1 and 2 in room 3 (relation 14), in its way;
// - AHE 1: the old code "010" of the school, AHE 2 the old code "050" of the school, AHE 3 the old
//   code "051" of the school (whose new code and label AHE 2 takes first), AHE 4 the old code "010"
//   of the academy (left as it is), AHE 5 a code of the school that no table names.
std::vector<TTable10> Tables13(const TypeVersion& AVersion) {
  const auto ahe = [&](uint32_t AIdent, const char* ACode, const char* ALibelle, TypeGenreAHE AGenre) {
    return AHE13(AVersion, AIdent, ACode, ALibelle, AGenre);
  };
  std::vector<TTable10> tables = ReferencesCours13();
  const std::vector<TTable10> suite{
      {"NIVEAU", 2, {{Niveau13(1, LibelleNiveau1), Niveau13(2, "AUTRE")}}, 16},
      {"GROUPE", 3, {{Groupe13(1, "4A GR", 1), Groupe13(2, "LATIN", 1), Groupe13(3, "3B GR", 2)}}, 64},
      {"COURS",
       21,
       {{Cours13(1),
         Cours13(2, TypeParenteCours::CoursPere, 10, true),
         Cours13(3, TypeParenteCours::CoursFils, 1),
         Cours13(4, TypeParenteCours::CoursFils, 1),
         Cours13(5, TypeParenteCours::CoursFils, 1),
         Cours13(6, TypeParenteCours::CoursPere, 2, true),
         Cours13(7, TypeParenteCours::CoursFils, 1),
         Cours13(8, TypeParenteCours::CoursPere, 2, false, 50),
         Cours13(9, TypeParenteCours::CoursFils, 1, false, 50),
         Cours13(10, TypeParenteCours::CoursFils, 1, false, 60),
         Cours13(11, TypeParenteCours::CoursPere, 2, false, 50),
         Cours13(12, TypeParenteCours::CoursFils, 1, false, 70),
         Cours13(13, TypeParenteCours::CoursFils, 1, false, 50),
         Cours13(14, TypeParenteCours::CoursPere),
         Cours13(15, TypeParenteCours::CoursFils, 1),
         CoursPlace13(16, TypeStatutCours::EnseignementNormal, Semaines1Et2, AnneeComplete7),
         CoursPlace13(17, TypeStatutCours::EnseignementRemplacement, Semaine2, Semaine2),
         CoursPlace13(18, TypeStatutCours::EnseignementNormal, Semaines1Et2, AnneeComplete7, 1,
                      TypeGenrePeriode::SemaineA),
         CoursPlace13(19, TypeStatutCours::EnseignementNormal, Semaines1Et2, AnneeComplete7),
         CoursPlace13(20, TypeStatutCours::EnseignementRemplacement, Semaine1, Semaine1, 0, TypeGenrePeriode::SemaineAB,
                      20),
         CoursPlace13(21, TypeStatutCours::EnseignementNormal, Semaines1Et2, AnneeComplete7, 2)}},
       104},
      {"RELATIONCOURSSUBSTITUT",
       2,
       {{RelationSubstitut13(1, 16, 17, Semaine2), RelationSubstitut13(2, 16, 20, Semaine1)}},
       20},
      {"RELATIONCOURS",
       9,
       {{RelationCours13(1, 2, 3), RelationCours13(2, 2, 4), RelationCours13(3, 2, 5), RelationCours13(4, 6, 7),
         RelationCours13(5, 8, 9), RelationCours13(6, 8, 10), RelationCours13(7, 11, 12), RelationCours13(8, 11, 13),
         RelationCours13(9, 14, 15)}},
       12},
      {"PROFESSEUR", 1, {{Professeur13(AVersion, 1, "DUPONT")}}},
      {"RELATIONCOURSRESSOURCE",
       14,
       {{RelationCoursRessource13(1, 1, TypeGenreRessource::Salle, 1),
         RelationCoursRessource13(2, 15, TypeGenreRessource::Professeur, 1, 2),
         RelationCoursRessource13(3, 14, TypeGenreRessource::Professeur, 1),
         RelationCoursRessource13(4, 16, TypeGenreRessource::Professeur, 1),
         RelationCoursRessource13(5, 17, TypeGenreRessource::Groupe, 3),
         RelationCoursRessource13(6, 17, TypeGenreRessource::Groupe, 3),
         RelationCoursRessource13(7, 18, TypeGenreRessource::Professeur, 1),
         RelationCoursRessource13(8, 18, TypeGenreRessource::Salle, 1, 0, Semaine2),
         RelationCoursRessource13(9, 18, TypeGenreRessource::Salle, 2, 0, Semaine3),
         RelationCoursRessource13(10, 19, TypeGenreRessource::Salle, 2),
         RelationCoursRessource13(11, 19, TypeGenreRessource::Groupe, 3),
         RelationCoursRessource13(12, 17, TypeGenreRessource::Salle, 2),
         RelationCoursRessource13(13, 20, TypeGenreRessource::Salle, 3),
         RelationCoursRessource13(14, 21, TypeGenreRessource::Salle, 3)}},
       56},
      {"WINSAISIEPRECISION", 1, {{SaisiePrecision13(1, 1, TypeFormePrecision::fpRessourceExclusive)}}, 300},
      {"AHE",
       5,
       {{ahe(1, "010", "EFFECTIF", TypeGenreAHE::Etablissement), ahe(2, "050", "RESEAU", TypeGenreAHE::Etablissement),
         ahe(3, "051", "RESEAU 2", TypeGenreAHE::Etablissement), ahe(4, "010", "ACADEMIE", TypeGenreAHE::Academie),
         ahe(5, "999", "AUTRE", TypeGenreAHE::Etablissement)}},
       64},
  };
  tables.insert(tables.end(), suite.begin(), suite.end());
  return tables;
}

// The base file of that version in the paged format: the parameter section in the older record of the
// version, the fixture's tables.
std::string Fichier13(const TypeVersion& AVersion) {
  const std::vector<TTable10> tables = Tables13(AVersion);
  return Fichier10(AVersion, static_cast<uint32_t>(tables.size() + 1), tables, RecordAncien({AVersion}));
}

// The golden dump of the fixture's courses and precision: the room precision entered as exclusive
// becomes primary; the father of too many arrangements loses its volatile children, the other keeps
// them; the children carrying their father's identifier are renumbered.
std::string CoursAttendus(bool APonderationsCorrigees, bool APrecisionsCorrigees, bool AFilsVolatilsCorriges,
                          bool AFilsRenumerotes) {
  return std::string(APonderationsCorrigees ? "fils 15 ponderation 2/1 relation 2 ponderation aucune alternance \"\"\n"
                                            : "fils 15 ponderation 1/1 relation 2 ponderation 2/1 alternance \"H\"\n") +
         "precision 1 " + (APrecisionsCorrigees ? "fpRessourcePrimaire" : "fpRessourceExclusive") +
         "\ncours 2 pere fils volatils " + (AFilsVolatilsCorriges ? "non" : "oui") +
         "\ncours 6 pere fils volatils oui\n"
         "identifiants 8:50 9:71 10:60 11:50 12:70 13:" +
         (AFilsRenumerotes ? "60" : "72") + "\n";
}

// The golden dump of the placed courses: the normal course 16 (teacher 1), its substitute 17 on week 2,
// of two relations of the group 3, and the course 18 of weeks A, whose room 1 is held on week 2 alone
// and room 2 on week 3 alone. The substitute's earlier relation of the group, that its later one
// repeats, is removed. The rooms of the course of weeks A are held on the weeks of fortnight B too (1
// and 2 in the fixture's parameters), then on the whole calendar period they meet (the year): a room
// held on weeks of fortnight B alone is of no use to it and goes, the other is held on the whole year.
// The course 19 that stands in the way of the substitute 17 in room 2 is cancelled on week 2 to make
// room for it at every load of a base before 16.0.3.7; the course 21 that stands in the way of the
// substitute 20 in room 3 (a substitute that runs past its day, to which that making of room is
// refused) is cancelled on week 1 by the correction of the substitutes' cancellations alone.
std::string PlacesAttendues(bool ARelationsSubstitutsCorrigees, bool ADomainesSallesCorriges,
                            bool AAnnulationsSubstitutsCorrigees) {
  return std::string(
             "cours 16 place 0\ncours 17 place 0\ncours 18 place 1\ncours 19 place 0\ncours 20 place "
             "0\ncours 21 place 2\nrelation 4 semaines 52\n") +
         (ARelationsSubstitutsCorrigees ? "relation 5 absente\n" : "relation 5 semaines 52\n") +
         "relation 6 semaines 52\nrelation 7 semaines 52\n" +
         (ADomainesSallesCorriges ? "relation 8 absente\nrelation 9 semaines 52\n"
                                  : "relation 8 semaines 1\nrelation 9 semaines 1\n") +
         "relation 10 semaines 52\nrelation 11 semaines 52\nrelation 12 semaines 52\nrelation 13 semaines "
         "52\nrelation 14 semaines 52\nannulations 16\nannulations 19 gcaPourFairePlace:1\nannulations 21" +
         (AAnnulationsSubstitutsCorrigees ? " gcaPourFairePlace:1" : "") + "\n";
}

// The golden dump of the fixture's groups: as stored, or group 1 given the level its name says.
std::string GroupesAttendus(bool ANiveauxCorriges) {
  return std::string("groupe 1 \"4A GR\" niveau \"") + (ANiveauxCorriges ? "4EME" : LibelleNiveau1) +
         "\"\n"
         "groupe 2 \"LATIN\" niveau \"NIVEAU 1\"\n"
         "groupe 3 \"3B GR\" niveau \"AUTRE\"\n";
}

// The golden dump of the fixture's AHE: as stored, or converted to the national codes (AHE 1 and 2 take
// the new code and both labels, AHE 3 keeps its own: the AHE of its new code exists, AHE 2).
std::string AHEAttendues(bool AConverties) {
  if (!AConverties)
    return "ahe 1 010 \"EFFECTIF\" \"EFFECTIF LONG\" Etablissement\n"
           "ahe 2 050 \"RESEAU\" \"RESEAU LONG\" Etablissement\n"
           "ahe 3 051 \"RESEAU 2\" \"RESEAU 2 LONG\" Etablissement\n"
           "ahe 4 010 \"ACADEMIE\" \"ACADEMIE LONG\" Academie\n"
           "ahe 5 999 \"AUTRE\" \"AUTRE LONG\" Etablissement\n";
  return "ahe 1 6212 \"EFF.FAIBLE\" \"CLASSE A EFFECTIF FAIBLE\" Etablissement\n"
         "ahe 2 2412 \"RES.R\" \"RES. REUSSITE\" Etablissement\n"
         "ahe 3 051 \"RESEAU 2\" \"RESEAU 2 LONG\" Etablissement\n"
         "ahe 4 010 \"ACADEMIE\" \"ACADEMIE LONG\" Academie\n"
         "ahe 5 999 \"AUTRE\" \"AUTRE LONG\" Etablissement\n";
}

class BaseProgrammeVersions13 : public ::testing::Test {
 protected:
  BaseProgrammeVersions13() : FHookPrecedent(InstallerHookTexteTraduit(&TexteTraduitEssai)) {}
  ~BaseProgrammeVersions13() override { InstallerHookTexteTraduit(FHookPrecedent); }
  void SetUp() override { ASSERT_TRUE(FDossier.Valide()); }
  std::string Dossier() const { return FDossier.Chemin() + "/"; }
  std::string Fichier() const { return Dossier() + NomFichierBaseServeur; }
  // The program's base opened from the folder (the base found there); an exception fails the test with
  // its whole text.
  void Ouvrir(TBaseServeurProgramme& AProgramme) {
    try {
      EXPECT_FALSE(AProgramme.Ouvrir(Dossier())) << "the base of the folder is read";
    } catch (const std::exception& e) {
      ADD_FAILURE() << TexteException(e);
    }
  }
  static void Fermer(TBaseServeurProgramme& AProgramme) {
    try {
      AProgramme.Fermer();
    } catch (const std::exception& e) {
      ADD_FAILURE() << TexteException(e);
    }
  }
  static TBaseXiZYV& Base(TBaseServeurProgramme& AProgramme) {
    return *ConversionDynamique<TBaseXiZYV>(AProgramme.NetBase()->BaseXi());
  }
  // The version read, then the fixture's articles of the corrected tables by their file idents ("absent"
  // when the base no longer holds one).
  static std::string Dump(TBaseServeurProgramme& AProgramme) {
    TBaseXiZYV& b = Base(AProgramme);
    std::string o = "version " + EnTexte(AProgramme.NetBase()->GetVersionLue()) + "\n";
    {
      const auto ponderation = [&](uint32_t ANumero) {
        TypePonderation p{};
        return b.FPonderation->TryGet(ANumero, p) ? std::to_string(static_cast<int>(p.Numerateur)) + "/" +
                                                        std::to_string(static_cast<int>(p.Denominateur))
                                                  : std::string("aucune");
      };
      TypeCours fils{};
      TypeRelationCoursRessource r{};
      TypeAlternance a{};
      const bool lus = b.FCours->TryGet(b.FCours->IdentEnNumero(15), fils) &&
                       b.FRelationCoursRessource->TryGet(b.FRelationCoursRessource->IdentEnNumero(2), r);
      o += lus ? "fils 15 ponderation " + ponderation(fils.NumeroPonderation) + " relation 2 ponderation " +
                     ponderation(r.NumeroPonderation) + " alternance \"" +
                     (b.FAlternance->TryGet(r.NumeroAlternance, a) ? a.Code.VersChaine() : std::string("?")) + "\"\n"
               : std::string("fils 15 absent\n");
    }
    if (const uint32_t saisie = b.FSaisiePrecision->IdentEnNumero(1))
      o += "precision 1 " + EnumEnTexte(b.FSaisiePrecision->Get(saisie).FormePrecision) + "\n";
    else
      o += "precision 1 absente\n";
    for (uint32_t ident : {2u, 6u}) {
      TypeCours c{};
      const bool existe = b.FCours->TryGet(b.FCours->IdentEnNumero(ident), c);
      o += "cours " + std::to_string(ident) +
           (!existe                                    ? std::string(" absent")
            : c.Parente != TypeParenteCours::CoursPere ? std::string(" pas pere")
            : c.CoursFilsVolatiles                     ? std::string(" pere fils volatils oui")
                                                       : std::string(" pere fils volatils non")) +
           "\n";
    }
    o += "identifiants";
    for (uint32_t ident = 8; ident <= 13; ++ident) {
      TypeCours c{};
      o += " " + std::to_string(ident) + ":" +
           (b.FCours->TryGet(b.FCours->IdentEnNumero(ident), c) ? std::to_string(c.IdentifiantCours) : "absent");
    }
    o += "\n";
    for (uint32_t ident : {16u, 17u, 18u, 19u, 20u, 21u}) {
      TypeCours c{};
      o += "cours " + std::to_string(ident) +
           (!b.FCours->TryGet(b.FCours->IdentEnNumero(ident), c) ? std::string(" absent")
            : EstPlace(c.Etat)                                   ? " place " + std::to_string(c.Place)
                                                                 : std::string(" non place")) +
           "\n";
    }
    for (uint32_t ident = 4; ident <= 14; ++ident) {
      TypeRelationCoursRessource r{};
      o += "relation " + std::to_string(ident) +
           (b.FRelationCoursRessource->TryGet(b.FRelationCoursRessource->IdentEnNumero(ident), r)
                ? " semaines " + std::to_string((r.DomaineRelation * TypeDomaine::DomainePlein()).NombreSemaines())
                : std::string(" absente")) +
           "\n";
    }
    for (uint32_t ident : {16u, 19u, 21u}) {
      const uint32_t cours = b.FCours->IdentEnNumero(ident);
      o += "annulations " + std::to_string(ident);
      for (uint32_t a : cours ? b.FAnnulationCours->NumerosArticlesDeCoursNumero(cours) : TCardinalDynArray{}) {
        const TypeAnnulationCours annulation = b.FAnnulationCours->Get(a);
        o += " " + EnumEnTexte(annulation.GenreCauseAnnulation) + ":" +
             std::to_string((annulation.DomaineAnnulation * TypeDomaine::DomainePlein()).NombreSemaines());
      }
      o += "\n";
    }
    const auto lignes = [&](const char* ANom, auto& AXi, uint32_t ANombre, const auto& ATexte) {
      for (uint32_t ident = 1; ident <= ANombre; ++ident) {
        const uint32_t numero = AXi.IdentEnNumero(ident);
        o += std::string(ANom) + " " + std::to_string(ident) + " " +
             (numero ? ATexte(AXi.Get(numero)) : std::string("absent")) + "\n";
      }
    };
    lignes("groupe", *b.FGroupe, 3, [&](const TypeGroupe& g) {
      return "\"" + g.Nom.VersChaine() + "\" niveau \"" +
             (g.NumeroNiveau && b.FNiveau->Existe(g.NumeroNiveau) ? b.FNiveau->Get(g.NumeroNiveau).Libelle
                                                                  : std::string("?")) +
             "\"";
    });
    lignes("ahe", *b.FAHE, 5, [](const TypeAHE& a) {
      return a.Code.VersChaine() + " \"" + a.Libelle.VersChaine() + "\" \"" + a.LibelleLong.VersChaine() + "\" " +
             (a.Genre == TypeGenreAHE::Academie ? "Academie" : "Etablissement");
    });
    return o;
  }

  THookTexteTraduit FHookPrecedent;
  ApplicationEnregistree FApplication{Version("ZYV", 16, 0, 3, 11)};
  DossierTemporaire FDossier;
};

// Each 13.x version the corrections name, and one on each side of a boundary: the fixture read by the
// program's base gives the dump worked out by hand from the rows its version turns on; the same on the
// second read of the same file.
TEST_F(BaseProgrammeVersions13, EachBoundaryOf13TurnsItsCorrectionOnBelowItTheSameOnEachRead) {
  TChiffrementTestInstalle chiffrement;
  struct Cas {
    TypeVersion V;
    bool Ponderations;           // V < 13.0.1.1
    bool Substituts;             // V < 13.0.1.3
    bool CodesAHE;               // V < 13.0.2.1
    bool NiveauxGroupes;         // V < 13.0.2.3
    bool PrecisionsSalles;       // V < 13.0.2.4
    bool FilsVolatils;           // V < 13.0.2.5
    bool FilsRenumerotes;        // V < 13.0.5: room domains, then the children's numbering
    bool AnnulationsSubstituts;  // V < 13.0.5.2
  };
  const std::vector<Cas> cas{
      {Version("ZYV", 13, 0, 1, 0), true, true, true, true, true, true, true, true},
      {Version("ZYV", 13, 0, 1, 1), false, true, true, true, true, true, true, true},
      {Version("ZYV", 13, 0, 1, 3), false, false, true, true, true, true, true, true},
      {Version("ZYV", 13, 0, 2, 0), false, false, true, true, true, true, true, true},
      {Version("ZYV", 13, 0, 2, 1), false, false, false, true, true, true, true, true},
      {Version("ZYV", 13, 0, 2, 3), false, false, false, false, true, true, true, true},
      {Version("ZYV", 13, 0, 2, 4), false, false, false, false, false, true, true, true},
      {Version("ZYV", 13, 0, 2, 5), false, false, false, false, false, false, true, true},
      {Version("ZYV", 13, 0, 3, 0), false, false, false, false, false, false, true, true},
      {Version("ZYV", 13, 0, 4, 9), false, false, false, false, false, false, true, true},
      {Version("ZYV", 13, 0, 5, 0), false, false, false, false, false, false, false, true},
      {Version("ZYV", 13, 0, 5, 2), false, false, false, false, false, false, false, false},
  };
  for (const Cas& c : cas) {
    const std::string attendu = "version " + EnTexte(c.V) + "\n" +
                                CoursAttendus(c.Ponderations, c.PrecisionsSalles, c.FilsVolatils, c.FilsRenumerotes) +
                                PlacesAttendues(c.Substituts, c.FilsRenumerotes, c.AnnulationsSubstituts) +
                                GroupesAttendus(c.NiveauxGroupes) + AHEAttendues(c.CodesAHE);
    const std::string fichier = Fichier13(c.V);
    for (int lecture = 0; lecture < 2; ++lecture) {
      SCOPED_TRACE(EnTexte(c.V) + " read " + std::to_string(lecture));
      EcrireFichier(Fichier(), fichier);
      IPtr<TBaseServeurProgramme> programme(Creer<TBaseServeurProgramme>());
      Ouvrir(*programme);
      EXPECT_EQ(Dump(*programme), attendu);
      Fermer(*programme);
    }
  }
}

// The oldest 13 base corrected, saved (in the current version) and given back what the corrections
// changed (the child's and its teacher relation's weightings and alternation, the old AHE code, the
// group's level, the exclusive room precision, the volatile children of the father of too many
// arrangements, the identifier of the child that carried its father's, the substitute's repeated group
// relation, the room of the course of weeks A on one week, the course in the way of the substitute that
// runs past its day not cancelled): the base reopened keeps all of it, it is not corrected
// again.
TEST_F(BaseProgrammeVersions13, A13BaseOnceSavedIsNotCorrectedAgain) {
  TChiffrementTestInstalle chiffrement;
  EcrireFichier(Fichier(), Fichier13(Version("ZYV", 13, 0, 1, 0)));
  IPtr<TBaseServeurProgramme> programme(Creer<TBaseServeurProgramme>());
  Ouvrir(*programme);
  EXPECT_EQ(Dump(*programme), "version 13.0.1.0\n" + CoursAttendus(true, true, true, true) +
                                  PlacesAttendues(true, true, true) + GroupesAttendus(true) + AHEAttendues(true));
  Fermer(*programme);
  Ouvrir(*programme);
  EXPECT_TRUE(VersionsEgales(programme->NetBase()->GetVersionLue(), Version("ZYV", 16, 0, 3, 11), 4))
      << "saved in the current version";
  EXPECT_EQ(Dump(*programme), "version 16.0.3.11\n" + CoursAttendus(true, true, true, true) +
                                  PlacesAttendues(true, true, true) + GroupesAttendus(true) + AHEAttendues(true));
  TBaseXiZYV& b = Base(*programme);
  const uint32_t ahe = b.FAHE->IdentEnNumero(1), groupe = b.FGroupe->IdentEnNumero(1),
                 niveau = b.FNiveau->IdentEnNumero(1), saisie = b.FSaisiePrecision->IdentEnNumero(1);
  ASSERT_TRUE(ahe && groupe && niveau && saisie);
  TypeAHE a = b.FAHE->Get(ahe);
  a.Code = "010";
  b.FAHE->ModifierArticle(ahe, a);
  TypeGroupe g = b.FGroupe->Get(groupe);
  g.NumeroNiveau = niveau;
  b.FGroupe->ModifierArticle(groupe, g);
  const uint32_t pere = b.FCours->IdentEnNumero(2);
  ASSERT_NE(pere, 0u);
  TypeCours c = b.FCours->Get(pere);
  c.CoursFilsVolatiles = true;
  b.FCours->ModifierArticle(pere, c);
  const uint32_t fils = b.FCours->IdentEnNumero(13);
  ASSERT_NE(fils, 0u);
  c = b.FCours->Get(fils);
  c.IdentifiantCours = 50;
  b.FCours->ModifierArticle(fils, c);
  const uint32_t filsPondere = b.FCours->IdentEnNumero(15), relation = b.FRelationCoursRessource->IdentEnNumero(2);
  ASSERT_TRUE(filsPondere && relation);
  c = b.FCours->Get(filsPondere);
  c.NumeroPonderation = b.FPonderation->IdentEnNumero(1);
  b.FCours->ModifierArticle(filsPondere, c);
  TypeRelationCoursRessource r = b.FRelationCoursRessource->Get(relation);
  r.NumeroPonderation = b.FPonderation->IdentEnNumero(2);
  r.NumeroAlternance = b.FAlternance->IdentEnNumero(1);
  b.FRelationCoursRessource->ModifierArticle(relation, r);
  TypeSaisiePrecision p = b.FSaisiePrecision->Get(saisie);
  p.FormePrecision = TypeFormePrecision::fpRessourceExclusive;
  b.FSaisiePrecision->ModifierArticle(saisie, p);
  // The substitute's group relation that the first read removed, repeated again.
  const uint32_t substitut = b.FCours->IdentEnNumero(17), groupe3 = b.FGroupe->IdentEnNumero(3),
                 relationGroupe = b.FRelationCoursRessource->IdentEnNumero(6);
  ASSERT_TRUE(substitut && groupe3 && relationGroupe);
  TypeRelationCoursRessource repetee = b.FRelationCoursRessource->Get(relationGroupe);
  repetee.Ident = 0;
  ASSERT_NE(b.FRelationCoursRessource->CreerCS(repetee), 0u);
  // The room of the course of weeks A on week 3 alone again.
  const uint32_t salle = b.FRelationCoursRessource->IdentEnNumero(9);
  ASSERT_NE(salle, 0u);
  TypeRelationCoursRessource semaine3 = b.FRelationCoursRessource->Get(salle);
  semaine3.DomaineRelation = TypeDomaine::DeSemaine(3);
  b.FRelationCoursRessource->ModifierArticle(salle, semaine3);
  // The course in the way of the substitute running past its day no longer cancelled.
  const uint32_t genant = b.FCours->IdentEnNumero(21);
  ASSERT_NE(genant, 0u);
  for (uint32_t a : b.FAnnulationCours->NumerosArticlesDeCoursNumero(genant)) b.FAnnulationCours->DetruireArticle(a);
  Fermer(*programme);
  Ouvrir(*programme);
  {
    TBaseXiZYV& relue = Base(*programme);
    EXPECT_EQ(relue.FRelationCoursRessource
                  ->NumerosArticlesDuCoursDeRessource(relue.FCours->IdentEnNumero(17), TypeGenreRessource::Groupe,
                                                      relue.FGroupe->IdentEnNumero(3))
                  .size(),
              2u)
        << "the substitute keeps both relations of the group";
  }
  std::string attendu = "version 16.0.3.11\n" + CoursAttendus(false, false, false, true) +
                        PlacesAttendues(true, true, true) + GroupesAttendus(false) + AHEAttendues(true);
  attendu.replace(attendu.find("ahe 1 6212"), 10, "ahe 1 010");
  attendu.replace(attendu.find(" 13:60"), 6, " 13:50");
  attendu.replace(attendu.find("relation 9 semaines 52"), 22, "relation 9 semaines 1");
  attendu.replace(attendu.find("annulations 21 gcaPourFairePlace:1"), 34, "annulations 21");
  EXPECT_EQ(Dump(*programme), attendu) << "not corrected again";
  Fermer(*programme);
}

// Below 13 the paged format holds bases that only the conversion tool reads: the program's base refuses
// such a file with the reason and leaves it as it was.
TEST_F(BaseProgrammeVersions13, ABaseBefore13IsRefusedAndLeftAsItWas) {
  TChiffrementTestInstalle chiffrement;
  const std::string fichier = Fichier13(Version("ZYV", 12, 0, 9, 1));
  EcrireFichier(Fichier(), fichier);
  IPtr<TBaseServeurProgramme> programme(Creer<TBaseServeurProgramme>());
  std::string raison;
  try {
    programme->Ouvrir(Dossier());
  } catch (const std::exception& e) {
    raison = TexteException(e);
  }
  EXPECT_NE(raison.find(MsgBaseAvantZYV2007), std::string::npos) << raison;
  EXPECT_EQ(LireFichier(Fichier()), fichier);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
