// The STS-Web record classes: the table of classes (fields, tags, indexes, keys, parents, defaults) and the
// contract's operations over it.
#include "exchange/national/articles_import_export.h"

#include <limits>
#include <unordered_map>

#include "core/formatter.h"
#include "exchange/national/associations_sts.h"
#include "exchange/national/import_export.h"
#include "exchange/national/tables_import_export.h"
#include "exchange/objectdb/table.h"

namespace nv {

namespace {

using enum TypeArticle;

// How a read text becomes the field's value.
enum TypeLectureSTS : uint8_t {
  LS_Aucune,   // not read
  LS_Texte,    // as is
  LS_Trim,     // trailing blanks removed
  LS_Entier,   // ConvertirEnEntier
  LS_Reel,     // ConvertirEnReel
  LS_Booleen,  // ConvertirEnBooleen
  LS_Date,     // ConvertirEnDate
  LS_Heures,   // decimal hours into a duration
  LS_Ref,      // the number of the record of kind Cible whose key is the text
  LS_RefTrim   // the same, the text without trailing blanks
};
// How the field's value becomes the written text.
enum TypeEcritureSTS : uint8_t {
  ES_Aucune,   // not written: an unknown field
  ES_Texte,    // as is
  ES_Entier,   // unsigned decimal
  ES_Borne,    // unsigned decimal bounded to 0..99
  ES_Reel,     // ConvertirDeReel
  ES_Heures,   // decimal hours
  ES_Booleen,  // "true" / "false"
  ES_Date,     // yyyy-mm-dd
  ES_Ref,      // the key of the record of kind Cible the field numbers
  ES_Vide      // an empty text
};
// The default test of an optional tag.
enum TypeDefautSTS : uint8_t { DS_Zero, DS_Un, DS_Vide };
// The key of a class: searched (InitialiserClePrimaire) and given (GetClePrimaire).
enum TypeCleSTS : uint8_t { CS_Aucune, CS_Recherche, CS_Texte, CS_DeuxSens, CS_Individu };

// How one field converts both ways. The defaults make a bare {3} mean field 3 read as is and
// refused by GetValeurAttribut, which is why so many entries in the rows are a lone number.
struct TChampSTS {
  int32_t Numero;
  TypeLectureSTS Lecture = LS_Texte;
  TypeEcritureSTS Ecriture = ES_Aucune;
  // Needed by the reference conversions alone: the kind of record whose key is the read or written
  // text. In the rows, each kind read through LS_Ref or LS_RefTrim has a key
  // InitialiserClePrimaire can search, and each kind written through ES_Ref has a key
  // GetClePrimaire gives. Keep both true when adding a reference.
  TypeArticle Cible = AR_AUCUN;
  // PartieCle and Creation are handed unchanged to GetNumeroArticle when the reference is looked
  // up; the other conversions ignore them.
  bool PartieCle = false;
  bool Creation = false;
};

// Ties a tag or attribute name to a field number. Several tags of a row may be absent from its
// field conversions' point of view: a field without a tag here is filled by other means, such as
// the parent link.
struct TBaliseSTS {
  const char* Nom;
  int32_t Champ;
  bool Attribut = false;
  bool Obligatoire = false;
};

// Champs gives the sort order of the index, so the order of the numbers matters. Without an
// explicit Regle the index is unique on the whole combination of its fields.
struct TIndexSTS {
  const char* Nom;
  std::vector<int32_t> Champs;
  TypeRegleUniciteIndex Regle = ruiCleUnique;
};

struct TDefautSTS {
  int32_t Champ;
  TypeDefautSTS Test;
};

// One row per record class. The rows are built by position (Classe, Type, Champs, Lues, Ecrites,
// Index, Cle), so a member inserted among these shifts the values of the rows; the members after
// Cle are set by name through d.back() or a local row.
struct TDescripteurSTS {
  TypeClasseArticle Classe;
  TypeArticle Type;
  std::vector<TChampSTS> Champs;
  std::vector<TBaliseSTS> Lues;     // the received file's tags
  std::vector<TBaliseSTS> Ecrites;  // the written file's tags
  std::vector<TIndexSTS> Index;     // the first is the default index
  TypeCleSTS Cle = CS_Aucune;
  // Field that LierArticleASonParent fills with the parent's number; -1 means the class asks for
  // no parent and linking it succeeds without doing anything.
  int32_t ChampParent = -1;
  int32_t ChampEstGroupe = -1;      // set from the parent's class when >= 0
  int32_t EcritureUnique = -1;      // every field number writes this field
  // As soon as one test is listed, EstValeurParDefautParNumeroChamp reports an error for a field
  // missing from the list, so a class with tests must list each field it will be asked about.
  std::vector<TDefautSTS> Defauts;  // the default tests; none: every field is not at its default
  // The numbers the tables give the row's indexes (the same in every table of the class).
  mutable std::vector<int32_t> NumerosIndex;

  // Linear search by Numero, not by position, so a row may list its fields in another order or
  // leave some out. Gives null for an undeclared field, which the callers turn into an error.
  const TChampSTS* Champ(int32_t ANumero) const {
    for (const auto& c : Champs)
      if (c.Numero == ANumero) return &c;
    return nullptr;
  }
};

// A class is identified by the address of its ClasseStatique object. Comparisons and map lookups
// are therefore exact: a derived class does not match the row of its base.
template <class C>
TypeClasseArticle ClSTS() {
  return &C::ClasseStatique();
}

// The obligatory written tags of a list, an attribute first where named.
std::vector<TBaliseSTS> Lus(std::initializer_list<std::pair<const char*, int32_t>> ATags, int32_t AAttributs = 0) {
  // The size is read before the push, so it is the rank of the tag being added. With AAttributs at
  // 2, ranks 0 and 1 become attributes and rank 2 onwards elements. Each tag built here has
  // Obligatoire false.
  std::vector<TBaliseSTS> b;
  for (const auto& [nom, champ] : ATags) b.push_back({nom, champ, static_cast<int32_t>(b.size()) < AAttributs, false});
  return b;
}

// The rows of the establishment, its academy and the school year.
void AjouterEtablissementSTS(std::vector<TDescripteurSTS>& d) {
  // Establishment: its fields as is, the last a Boolean; written as the field "UAJ" of "PARAMETRES".
  {
    TDescripteurSTS r{ClSTS<TArticleUAJ>(), AR_UAJ};
    // Fields 0 to 13 are pushed in order, so position equals number; the later write to Champs[0]
    // relies on this to reach field 0.
    for (int32_t i = 0; i < 14; ++i) r.Champs.push_back({i});
    r.Champs.push_back({14, LS_Booleen});
    r.Champs[0].Ecriture = ES_Texte;
    r.Lues = Lus({{"CODE", 0},
                  {"SIGLE", 1},
                  {"DENOM_PRINC", 2},
                  {"DENOM_COMPL", 3},
                  {"CODE_NATURE", 4},
                  {"CODE_CATEGORIE", 5},
                  {"MENTION_DISTRIBUTION", 6},
                  {"ADRESSE", 7},
                  {"COMMUNE", 8},
                  {"CODE_POSTAL", 9},
                  {"BOITE_POSTALE", 10},
                  {"CEDEX", 11},
                  {"TELEPHONE", 12},
                  {"STATUT", 13},
                  {"ETABLISSEMENT_SENSIBLE", 14}},
                 1);
    r.Ecrites = {{"UAJ", 0, false, true}};
    r.Index = {{"UAJParCode", {0}}};
    // The written tag names the whole establishment, yet its value is the code: whatever field
    // number GetValeurAttribut receives, it answers with field 0.
    r.EcritureUnique = 0;
    d.push_back(r);
  }
  d.push_back({ClSTS<TArticleAcademie>(), AR_ACADEMIE, {{0}, {1}, {2, LS_Aucune}}, Lus({{"CODE", 0}, {"LIBELLE", 1}})});
  // Field 2 has no tag and cannot be converted; it receives the parent's number in
  // LierArticleASonParent. Without a key or an index of its own, an academy cannot be searched by
  // InitialiserClePrimaire.
  d.back().ChampParent = 2;
  d.push_back({ClSTS<TArticleAnneeScolaire>(),
               AR_ANNEE_SCOLAIRE,
               {{0, LS_Entier, ES_Entier}, {1, LS_Date}, {2, LS_Date}},
               Lus({{"ANNEE", 0}, {"DATE_DEBUT", 1}, {"DATE_FIN", 2}}),
               {{"ANNEE_SCOLAIRE", 0, false, true}}});
  // As for the establishment, the year stands for the whole record when written: the two dates are
  // read but have no written form.
  d.back().EcritureUnique = 0;
}

// The rows of the nomenclatures.
void AjouterNomenclaturesSTS(std::vector<TDescripteurSTS>& d) {
  d.push_back({ClSTS<TArticleCivilite>(),
               AR_CIVILITE,
               {{0}, {1}, {2}},
               Lus({{"CODE", 0}, {"LIBELLE_COURT", 1}, {"LIBELLE_LONG", 2}}, 1),
               {},
               {{"CiviliteParCode", {0}}},
               CS_Recherche});
  // Its index covers two fields, code and short label, which a single key text could not fill. The
  // key is therefore given for writing (the ARE record refers to it) but not searched.
  d.push_back({ClSTS<TArticleTypeAHE>(),
               AR_TYPE_AHE,
               {{0}, {1}, {2}},
               Lus({{"CODE", 0}, {"LIBELLE_COURT", 1}, {"LIBELLE_LONG", 2}}, 1),
               {},
               {{"TypeAHEParCode", {0, 1}}},
               CS_Texte});
  d.push_back(
      {ClSTS<TArticleMatiere>(),
       AR_MATIERE,
       {{0}, {1}, {2}, {3}, {4}},
       Lus({{"CODE", 0}, {"CODE_GESTION", 1}, {"LIBELLE_COURT", 2}, {"LIBELLE_LONG", 3}, {"LIBELLE_EDITION", 4}}, 1),
       {},
       {{"MatiereParCode", {0}}},
       CS_DeuxSens});
  d.push_back({ClSTS<TArticleMEFSTAT4>(),
               AR_MEFSTAT4,
               {{0}, {1}, {2}, {3, LS_Booleen}},
               Lus({{"CODE", 0}, {"LIBELLE_COURT", 1}, {"LIBELLE_LONG", 2}, {"INDEMNITE_PP_AUTORISEE", 3}}, 1),
               {},
               {{"MEFSTAT4ParCode", {0}}},
               CS_DeuxSens});
  // The last field is a reference to a MEFSTAT4 record, so it holds a record number and not the
  // text of the tag.
  d.push_back({ClSTS<TArticleMEF>(),
               AR_MEF,
               {{0}, {1}, {2}, {3}, {4}, {5}, {6, LS_Ref, ES_Aucune, AR_MEFSTAT4}},
               Lus({{"CODE", 0},
                    {"FORMATION", 1},
                    {"SPECIALITE", 2},
                    {"LIBELLE_LONG", 3},
                    {"LIBELLE_EDITION", 4},
                    {"MEFSTAT11", 5},
                    {"MEFSTAT4", 6}},
                   1),
               {},
               {{"MEFParCode", {0}}},
               CS_Recherche});
  // Functions and grades have no tags of their own. Their codes appear as texts of an individual,
  // whose fields 8 and 9 look them up with Creation set.
  d.push_back({ClSTS<TArticleFonction>(), AR_FONCTION, {{0}}, {}, {}, {{"FonctionParCode", {0}}}, CS_DeuxSens});
  d.push_back({ClSTS<TArticleGrade>(), AR_GRADE, {{0}}, {}, {}, {{"GradeParCode", {0}}}, CS_Recherche});
  // Both references form the unique index: one MEF and one subject give at most one programme.
  d.push_back({ClSTS<TArticleProgramme>(),
               AR_PROGRAMME,
               {{0, LS_Ref, ES_Aucune, AR_MEF, true}, {1, LS_Ref, ES_Aucune, AR_MATIERE, true}, {2, LS_Reel}},
               Lus({{"CODE_MEF", 0}, {"CODE_MATIERE", 1}, {"HORAIRE", 2}}),
               {},
               {{"ProgrammeParNumeroMEFEtNumeroMatiere", {0, 1}}}});
  // The unique index is on the rate itself, a real, so two entries with the same rate collide
  // whatever their second field holds.
  d.push_back({ClSTS<TArticleTauxPonderation>(),
               AR_TAUX_POND,
               {{0, LS_Reel}, {1}},
               Lus({{"TAUX", 0}, {"CPGE_BTS", 1}}, 1),
               {},
               {{"TauxPondParCode", {0}}}});
  // Has written tags but no tags in Lues. The reading conversions of its fields still serve, since
  // the associations of the written schema are taken from Ecrites and those fields must then
  // accept a text.
  d.push_back({ClSTS<TArticleAlternance>(),
               AR_ALTERNANCE,
               {{0, LS_Texte, ES_Texte}, {1, LS_Texte, ES_Texte}, {2, LS_Texte, ES_Texte}},
               {},
               {{"CODE", 0, true, true}, {"LIBELLE_COURT", 1, false, true}, {"LIBELLE_LONG", 2, false, true}},
               {{"IDX_AlternanceParCode", {0}}},
               CS_DeuxSens});
  d.push_back({ClSTS<TArticleModCours>(),
               AR_MOD_COURS,
               {{0}, {1}, {2}, {3, LS_Booleen}},
               Lus({{"CODE", 0}, {"LIBELLE_COURT", 1}, {"LIBELLE_LONG", 2}, {"CO_ENS", 3}}, 1),
               {},
               {{"CodeModCours", {0}}},
               CS_DeuxSens});
  d.push_back({ClSTS<TArticleContrat>(),
               AR_CONTRAT,
               {{0}, {1}, {2}, {3}},
               Lus({{"CODE", 0}, {"CODE_GESTION", 1}, {"LIBELLE_COURT", 2}, {"LIBELLE_LONG", 3}}, 1),
               {},
               {{"ContratParCode", {0}}},
               CS_DeuxSens});
}

// The rows of the individuals and the divisions.
void AjouterIndividusEtDivisionsSTS(std::vector<TDescripteurSTS>& d) {
  // The key is field 1, the identifier, the one field of the rows stored as a signed integer;
  // hence the special cases for AR_INDIVIDU in Convertir and GetValeurAttribut. TYPE is an
  // attribute too but is not part of the unique index.
  d.push_back({ClSTS<TArticleIndividu>(),
               AR_INDIVIDU,
               {{0},
                {1, LS_Entier, ES_Entier},
                {2},
                {3, LS_Ref, ES_Aucune, AR_CIVILITE},
                {4},
                {5},
                {6},
                {7, LS_Date},
                {8, LS_Ref, ES_Aucune, AR_GRADE, false, true},
                {9, LS_Ref, ES_Aucune, AR_FONCTION, false, true}},
               Lus({{"TYPE", 0},
                    {"ID", 1},
                    {"SEXE", 2},
                    {"CIVILITE", 3},
                    {"NOM_USAGE", 4},
                    {"NOM_PATRONYMIQUE", 5},
                    {"PRENOM", 6},
                    {"DATE_NAISSANCE", 7},
                    {"GRADE", 8},
                    {"FONCTION", 9}},
                   2),
               {{"ID", 1, true, true}},
               {{"IndividuParId", {1}}},
               CS_Individu});
  // The code is stored without trailing blanks, so "6A  " becomes "6A". The searches by code must
  // use the trimmed form, as the division membership does with LS_RefTrim.
  d.push_back(
      {ClSTS<TArticleDivision>(),
       AR_DIVISION,
       {{0, LS_Trim, ES_Texte}, {1}, {2, LS_Entier}, {3, LS_Entier}, {4, LS_Ref, ES_Aucune, AR_CONTRAT}, {5, LS_Reel}},
       Lus({{"CODE", 0},
            {"LIBELLE_LONG", 1},
            {"EFFECTIF_PREVU", 2},
            {"EFFECTIF_CALCULE", 3},
            {"CODE_CONTRAT", 4},
            {"TAUX", 5}},
           1),
       {{"CODE", 0, true, true}},
       {{"DivisionParCode", {0}}},
       CS_DeuxSens});
}

// The rows of the groups, the services, the principal teachers, the disciplines and the teachers.
void AjouterGroupesEtServicesSTS(std::vector<TDescripteurSTS>& d) {
  // Cle is left at CS_Aucune: a group is neither searched by InitialiserClePrimaire nor given a
  // key by GetClePrimaire. Its records reach it through the parent link instead.
  d.push_back({ClSTS<TArticleGroupe>(),
               AR_GROUPE,
               {{0, LS_Trim, ES_Texte},
                {1, LS_Texte, ES_Texte},
                {2, LS_Entier, ES_Borne},
                {3, LS_Entier},
                {4, LS_Entier, ES_Borne},
                {5, LS_Ref, ES_Ref, AR_CONTRAT}},
               Lus({{"CODE", 0},
                    {"LIBELLE_LONG", 1},
                    {"EFFECTIF_PREVU", 2},
                    {"EFFECTIF_CALCULE", 3},
                    {"EFFECTIF_MAX_EDT", 4},
                    {"CODE_CONTRAT", 5}},
                   1),
               {{"CODE", 0, true, true},
                {"LIBELLE_LONG", 1, false, true},
                {"EFFECTIF_PREVU", 2, false, true},
                {"EFFECTIF_MAX_EDT", 4, false, true},
                {"CODE_CONTRAT", 5, false, false}},
               {{"GroupeParCode", {0}}}});
  // A contract number of 0 counts as the default for the optional CODE_CONTRAT tag. A test asked
  // for another field of the group returns an error.
  d.back().Defauts = {{5, DS_Zero}};
  // Fields 2 and 3 come from the parent: the structure's number and whether it is a group. Fields
  // 6 and 7 have no tag in either list; they take the texts of the two codes when a written file
  // is read again. The second index has no uniqueness rule, since services of different subjects
  // may share structure, mode, hours and co-teaching flag.
  d.push_back(
      {ClSTS<TArticleService>(),
       AR_SERVICE,
       {{0, LS_Ref, ES_Ref, AR_MATIERE, true},
        {1, LS_Ref, ES_Ref, AR_MOD_COURS, true},
        {2, LS_Aucune},
        {3, LS_Aucune},
        {4, LS_Heures, ES_Heures},
        {5, LS_Booleen, ES_Booleen},
        {6},
        {7}},
       Lus({{"CODE_MATIERE", 0}, {"CODE_MOD_COURS", 1}, {"HEURES_STRUCTURE", 4}, {"CO_ENS", 5}}, 2),
       {{"CODE_MATIERE", 0, true, true},
        {"CODE_MOD_COURS", 1, true, true},
        {"HEURES_STRUCTURE", 4, false, true},
        {"CO_ENS", 5, false, true}},
       {{"ServiceParEstGroupeEtNumeroStructureEtNumeroMatiereEtNumeroModCours", {3, 2, 0, 1}},
        {"ServiceParEstGroupeEtNumeroStructureEtNumeroModCoursEtHeureEtCoEns", {3, 2, 1, 5, 4}, ruiSansRegle}}});
  d.back().ChampParent = 2;
  // A number alone does not tell a division from a group, as each kind has its own table. The flag
  // keeps division 3 and group 3 apart in the indexes.
  d.back().ChampEstGroupe = 3;
  // The start date belongs to the unique index, so the same individual can be recorded twice for
  // one structure with two different start dates.
  d.push_back({ClSTS<TArticleProfesseurPrincipal>(),
               AR_PROF_PRINC,
               {{0, LS_Aucune}, {1, LS_Trim}, {2, LS_Date}, {3, LS_Date}},
               Lus({{"CODE_STRUCTURE", 1}, {"DATE_DEBUT", 2}, {"DATE_FIN", 3}}),
               {},
               {{"CodeIndividuStructure", {0, 1, 2}}}});
  d.back().ChampParent = 0;
  // The index is on the individual alone and therefore cannot be unique: one teacher may have
  // several disciplines.
  d.push_back({ClSTS<TArticleDisciplineProfesseur>(),
               AR_PROF_DISC,
               {{0, LS_Aucune}, {1}, {2, LS_Heures}, {3}},
               Lus({{"CODE", 1}, {"NB_HEURES", 2}, {"LIBELLE_COURT", 3}}, 1),
               {},
               {{"IDX_DisciplineProfesseurParNumeroIndividu", {0}, ruiSansRegle}}});
  d.back().ChampParent = 0;
  // Linked to a service by field 0 and to an individual by field 2; the unique index on both
  // allows an individual once per service. Field 5 has no tag and is refused by Convertir.
  d.push_back({ClSTS<TArticleEnseignant>(),
               AR_ENSEIGNANT,
               {{0, LS_Aucune},
                {1, LS_Texte, ES_Texte},
                {2, LS_Ref, ES_Ref, AR_INDIVIDU, true},
                {3, LS_Heures, ES_Heures},
                {4, LS_Reel, ES_Reel},
                {5, LS_Aucune}},
               Lus({{"TYPE", 1}, {"ID", 2}, {"HEURES_AGENT", 3}, {"TAUX_PONDERATION", 4}}, 2),
               {{"TYPE", 1, true, true},
                {"ID", 2, true, true},
                {"HEURES_AGENT", 3, false, true},
                {"TAUX_PONDERATION", 4, false, false}},
               {{"EnseignantParNumeroServiceEtNumeroIndividu", {0, 2}}}});
  d.back().ChampParent = 0;
  // The weighting rate's default is 1.0, the value InitialiserDefaut sets, so a teacher whose tag
  // was absent still tests as being at the default, while a rate of 1.1 does not.
  d.back().Defauts = {{4, DS_Un}, {5, DS_Zero}};
}

// The rows of the memberships, the additional hours, the allowances and the timetable.
void AjouterAppartenancesEtEmploiDuTempsSTS(std::vector<TDescripteurSTS>& d) {
  // The parent may be a division or a group, so the unique index takes the MEF, the structure's
  // number and the flag. Without the flag, a division and a group with the same number could not
  // both contain one MEF.
  d.push_back({ClSTS<TArticleMEFAppartenance>(),
               AR_MEF_APPARTENANCE,
               {{0, LS_Ref, ES_Aucune, AR_MEF, true}, {1, LS_Aucune}, {2, LS_Aucune}, {3, LS_Entier}, {4, LS_Entier}},
               Lus({{"CODE", 0}, {"EFFECTIF_PREVU", 3}, {"EFFECTIF_CALCULE", 4}}, 1),
               {},
               {{"MEFAppartenanceParNumeroMEFEtNumeroStructureEtEstGroupe", {0, 1, 2}}}});
  d.back().ChampParent = 1;
  d.back().ChampEstGroupe = 2;
  // LS_RefTrim matches the trimmed code stored by the division: "6A " is searched as "6A". With
  // LS_Ref the trailing blank would stay in the key.
  d.push_back({ClSTS<TArticleDivisionAppartenance>(),
               AR_DIVISION_APPARTENANCE,
               {{0, LS_RefTrim, ES_Ref, AR_DIVISION, true}, {1, LS_Aucune}, {2, LS_Entier, ES_Borne}, {3, LS_Entier}},
               Lus({{"CODE", 0}, {"EFFECTIF_PREVU", 2}, {"EFFECTIF_CALCULE", 3}}, 1),
               {{"CODE", 0, true, true}, {"EFFECTIF_PREVU", 2, false, true}},
               {{"DivisionAppartenanceParNumeroDivisionEtNumeroGroupe", {1, 0}}}});
  d.back().ChampParent = 1;
  // All three fields are refused by Convertir and no parent field is declared, so neither reading
  // nor LierArticleASonParent fills them: the code that creates the record must set them.
  d.push_back({ClSTS<TArticleARE>(),
               AR_ARE,
               {{0, LS_Aucune}, {1, LS_Aucune, ES_Ref, AR_TYPE_AHE}, {2, LS_Aucune, ES_Heures}},
               {},
               {{"CODE_ARE", 1, false, true}, {"HEURES", 2, false, true}},
               {{"AREParNumeroIndividuEtNumeroAHE", {0, 1}}}});
  // Field 1 and field 2 are both references, but the unique index holds the individual and the
  // division alone; two allowances differing just by their MEFSTAT4 collide.
  d.push_back({ClSTS<TArticleIndemnite>(),
               AR_INDEMNITE,
               {{0, LS_Aucune}, {1, LS_Ref, ES_Ref, AR_DIVISION}, {2, LS_Ref, ES_Ref, AR_MEFSTAT4}},
               {},
               {{"CODE_STRUCTURE", 1, false, true}, {"MEFSTAT4", 2, false, true}},
               {{"IndemniteParNumeroIndividuEtNumeroStructure", {0, 1}}}});
  d.back().ChampParent = 0;
  d.push_back({ClSTS<TArticleHoraire>(),
               AR_HORAIRE,
               {{0, LS_Entier, ES_Entier}, {1, LS_Texte, ES_Texte}, {2, LS_Texte, ES_Texte}},
               {},
               {{"JOUR", 0, true, true}, {"DEBUT_COURS", 1, false, true}, {"FIN_COURS", 2, false, true}},
               {{"IDX_HoraireParJour", {0}}}});
  // No parent field is declared although the index starts with field 0: the creator of the record
  // sets the alternance number and the date itself.
  d.push_back({ClSTS<TArticleSemaine>(),
               AR_SEMAINE,
               {{0, LS_Aucune}, {1, LS_Aucune, ES_Date}},
               {},
               {{"DATE_DEBUT_SEMAINE", 1, false, true}},
               {{"IDX_SemaineParAlternanceEtDateDebut", {0, 1}}}});
  // The unique index is on parent, day and start, so the alternance and the duration do not make
  // two courses distinct. Fields 5 and 6 are read as text but written as an empty text, whatever
  // they hold.
  d.push_back({ClSTS<TArticleCours>(),
               AR_COURS,
               {{0, LS_Aucune},
                {1, LS_Ref, ES_Ref, AR_ALTERNANCE, true},
                {2, LS_Entier, ES_Entier},
                {3, LS_Texte, ES_Texte},
                {4, LS_Texte, ES_Texte},
                {5, LS_Texte, ES_Vide},
                {6, LS_Texte, ES_Vide}},
               {},
               {{"CODE_ALTERNANCE", 1, false, true},
                {"JOUR", 2, false, true},
                {"HEURE_DEBUT", 3, false, true},
                {"DUREE", 4, false, true},
                {"CODE_MATIERE_ETABLISSEMENT", 5, false, false},
                {"CODE_SALLE", 6, false, false}},
               {{"IDX_CoursParEnseignantEtJourSemaineEtHeureDebut", {0, 2, 3}}}});
  d.back().ChampParent = 0;
  d.back().Defauts = {{5, DS_Vide}, {6, DS_Vide}};
}

// The rows in the engine's order of the tables.
std::vector<TDescripteurSTS> ConstruireDescripteursSTS() {
  // The order of these calls fixes the order of the rows in Descripteurs; lookups go through the
  // maps by class and by type and do not depend on it.
  std::vector<TDescripteurSTS> d;
  AjouterEtablissementSTS(d);
  AjouterNomenclaturesSTS(d);
  AjouterIndividusEtDivisionsSTS(d);
  AjouterGroupesEtServicesSTS(d);
  AjouterAppartenancesEtEmploiDuTempsSTS(d);
  return d;
}

// Descripteurs is declared first so that it is complete when the constructor body runs. The map
// keeps addresses of its elements: adding a row later, or copying this object, would leave
// pointers to the wrong storage.
struct TTableDesClassesSTS {
  std::vector<TDescripteurSTS> Descripteurs = ConstruireDescripteursSTS();
  std::unordered_map<TypeClasseArticle, const TDescripteurSTS*> ParClasse;
  // Value-initialised, so a type without a row stays null. The constructor indexes it directly,
  // hence the type of each row must be below NombreTypesArticle.
  TypeClasseArticle ParType[NombreTypesArticle] = {};
  TTableDesClassesSTS() {
    for (const auto& d : Descripteurs) {
      ParClasse[d.Classe] = &d;
      ParType[static_cast<int32_t>(d.Type)] = d.Classe;
    }
  }
};

const TTableDesClassesSTS& TableDesClassesSTS() {
  // Built at the first call rather than at program start, so it does not depend on the
  // initialisation order of statics in other source files. It is const, which is why the index
  // numbers learned later sit in a mutable member.
  static const TTableDesClassesSTS table;
  return table;
}

// Null for a class without a row, including one derived from a class that has one; the callers
// each test for it.
const TDescripteurSTS* DescripteurSTS(TypeClasseArticle AClasse) {
  const auto& parClasse = TableDesClassesSTS().ParClasse;
  const auto it = parClasse.find(AClasse);
  return it == parClasse.end() ? nullptr : it->second;
}

// Removes final bytes up to and including the space, thus tabs and line ends too; leading blanks
// stay. The cast to unsigned char matters: where char is signed, an accented final byte of 0x80 or
// more would compare as negative and be cut. A text of blanks alone becomes empty.
std::string SansBlancsFinauxSTS(const std::string& ATexte) {
  size_t fin = ATexte.size();
  while (fin > 0 && static_cast<unsigned char>(ATexte[fin - 1]) <= ' ') --fin;
  return ATexte.substr(0, fin);
}

// Reference fields are unsigned, so the "no record" marker is stored in its unsigned form; compare
// a reference with this constant.
constexpr uint32_t AucuneReferenceSTS = static_cast<uint32_t>(AucunArticle);

}  // namespace

TypeClasseArticle ClasseArticleDeType(TypeArticle AType) {
  const auto i = static_cast<int32_t>(AType);
  // Type 0 and values outside the array give null before the table is touched; a valid type
  // without a row also gives null.
  return i > 0 && i < NombreTypesArticle ? TableDesClassesSTS().ParType[i] : nullptr;
}

void TArticleImportExport::DeclarerIndexParDefaut(TTable& ATable) {
  TArticle::DeclarerIndexParDefaut(ATable);
  const TDescripteurSTS* d = DescripteurSTS(ATable.ClasseArticle());
  if (!d) return;
  // Each new table of the class declares its indexes again. Without the clear, a second service
  // table would leave four numbers instead of two, though the first two ranks would still be
  // answered.
  d->NumerosIndex.clear();
  for (const auto& index : d->Index) {
    std::vector<TypeDefinitionChampIndex> champs;
    for (int32_t c : index.Champs) champs.push_back({c, dtTriCroissant, 0});
    // Pushed in the row's order, so rank 0 of NumeroIndex is the default index, the one
    // InitialiserClePrimaire returns.
    d->NumerosIndex.push_back(ATable.AjouterIndex(index.Nom, champs, index.Regle));
  }
}

int32_t TArticleImportExport::NumeroIndex(TypeClasseArticle AClasse, int32_t ARang) {
  const TDescripteurSTS* d = DescripteurSTS(AClasse);
  // An empty list means that no table of the class has declared its indexes yet; the answer is
  // then AucunArticle, as for an unknown rank.
  if (!d || ARang < 0 || ARang >= static_cast<int32_t>(d->NumerosIndex.size())) return AucunArticle;
  return d->NumerosIndex[static_cast<size_t>(ARang)];
}

void TArticleImportExport::InitialiserLesAssociationsPourLaTable(TypeClasseArticle AClasse,
                                                                 TListeAssociationsIDChampNomBalise& AAssociations) {
  const TDescripteurSTS* d = DescripteurSTS(AClasse);
  if (!d) return;
  const bool ecrit = AAssociations.SchemaImportExport() == TypeSchemaImportExport::sieZYVVersSTS;
  // A file the server wrote, read again: the service's two codes go to its text fields.
  const bool reimport = AAssociations.TypeTraitement() == TypeTraitementGEP::TG_ImporterFichier_STS_EDT;
  // A class whose list is empty for the schema gets no association: a title of civility, for
  // example, has tags to read but none to write.
  for (const auto& b : ecrit ? d->Ecrites : d->Lues) {
    int32_t champ = b.Champ;
    // CODE_MATIERE goes from field 0 to 6 and CODE_MOD_COURS from 1 to 7, both plain texts, so no
    // reference is looked up for them. The service's elements are not attributes and keep their
    // fields 4 and 5.
    if (ecrit && reimport && d->Type == AR_SERVICE && b.Attribut) champ += 6;
    AAssociations.Ajouter(b.Nom, champ, b.Attribut, b.Obligatoire);
  }
}

void TArticleImportExport::InitialiserDefaut() {
  TArticle::InitialiserDefaut();
  // A slot of the transients may have served another record: no parent nor engine of that one.
  FArticleParent = nullptr;
  FImportExport = nullptr;
  // These values must precede the conversions, as a tag absent from the file leaves its field
  // untouched: a division or a teacher then keeps the rate 1.0, and an individual keeps "no
  // record" for grade and function.
  switch (DescripteurSTS(&ClasseArticle()) ? DescripteurSTS(&ClasseArticle())->Type : AR_AUCUN) {
    case AR_DIVISION: SetChampReal(5, 1.0); break;
    case AR_INDIVIDU:
      SetChampCardinal(8, AucuneReferenceSTS);
      SetChampCardinal(9, AucuneReferenceSTS);
      break;
    case AR_ENSEIGNANT:
      SetChampReal(4, 1.0);
      SetChampCardinal(5, static_cast<uint32_t>(TypeFlagPonderation::fpAucune));
      break;
    default: break;
  }
}

// Prefixes the text with class and operation, giving ClassName.Convertir : Champ inconnu ! for an
// unknown field.
IPtr<IErreurStatut> TArticleImportExport::ErreurChamp(const char* AOperation, const char* ATexte) {
  return IPtr<IErreurStatut>(::nv::Creer<TErreurStatut>(ClassName() + "." + AOperation + " : " + ATexte,
                                                        TypeErreurStatuts{TS_ERREUR, TS_TRACEDEBUG}));
}

IPtr<IErreurStatut> TArticleImportExport::Convertir(int32_t AID_Champ, const std::string& AValeur) {
  const TDescripteurSTS* d = DescripteurSTS(&ClasseArticle());
  const TChampSTS* c = d ? d->Champ(AID_Champ) : nullptr;
  // A field declared LS_Aucune is refused like an undeclared one, so a value set by the parent
  // link cannot be overwritten by a tag.
  if (!c || c->Lecture == LS_Aucune) return ErreurChamp("Convertir", "Champ inconnu !");
  switch (c->Lecture) {
    case LS_Aucune: break;
    case LS_Texte: SetChampString(AID_Champ, AValeur); return nullptr;
    case LS_Trim: SetChampString(AID_Champ, SansBlancsFinauxSTS(AValeur)); return nullptr;
    case LS_Entier: {
      // The parser returns an unsigned number; for an individual the same 32 bits are stored as
      // signed, and GetValeurAttribut and GetClePrimaire cast them back. 4294967295 is thus kept
      // as -1 and comes out unchanged.
      const uint32_t n = TConversionImportExport::ConvertirEnEntier(AValeur);
      // The individual's identifier is the one signed integer field.
      if (d->Type == AR_INDIVIDU)
        SetChampInteger(AID_Champ, static_cast<int32_t>(n));
      else
        SetChampCardinal(AID_Champ, n);
      return nullptr;
    }
    case LS_Reel: SetChampReal(AID_Champ, TConversionImportExport::ConvertirEnReel(AValeur)); return nullptr;
    case LS_Booleen: SetChampBooleen(AID_Champ, TConversionImportExport::ConvertirEnBooleen(AValeur)); return nullptr;
    case LS_Date: SetChampTDateTime(AID_Champ, TConversionImportExport::ConvertirEnDate(AValeur)); return nullptr;
    // The text is a decimal number of hours: 1.5 becomes a duration of one hour and thirty
    // minutes.
    case LS_Heures:
      SetChampDuree(AID_Champ, TypeDuree::CreerDepuisReel(TConversionImportExport::ConvertirEnReel(AValeur),
                                                          TypeDuree::UnitesHeures));
      return nullptr;
    case LS_Ref:
    case LS_RefTrim: break;
  }
  IPtr<IErreurStatut> statut;
  // Starts as "no record", so without an engine the field is emptied and no error is returned. The
  // engine has to be attached after InitialiserDefaut, which clears it, and before the first
  // reference is converted.
  uint32_t numero = AucuneReferenceSTS;
  if (FImportExport)
    numero = FImportExport->GetNumeroArticle(c->Lecture == LS_RefTrim ? SansBlancsFinauxSTS(AValeur) : AValeur,
                                             c->Cible, c->PartieCle, &statut, c->Creation);
  // The field is written even when the lookup reports a problem; the caller learns of it from the
  // returned status alone.
  SetChampCardinal(AID_Champ, numero);
  return statut;
}

IPtr<IErreurStatut> TArticleImportExport::GetValeurAttribut(int32_t AID_Champ, std::string& AValeur) {
  AValeur.clear();
  const TDescripteurSTS* d = DescripteurSTS(&ClasseArticle());
  // Must come before the field is looked up, so that the conversion, too, is that of the unique
  // field.
  if (d && d->EcritureUnique >= 0) AID_Champ = d->EcritureUnique;
  const TChampSTS* c = d ? d->Champ(AID_Champ) : nullptr;
  if (!c || c->Ecriture == ES_Aucune) return ErreurChamp("GetValeurAttribut", "Champ Inconnu !");
  switch (c->Ecriture) {
    case ES_Aucune:
    // Succeeds with the empty text set at the start, unlike an unknown field, which returns an
    // error.
    case ES_Vide: return nullptr;
    case ES_Texte: AValeur = GetChampString(AID_Champ); return nullptr;
    case ES_Entier: {
      const bool entier = d->Type == AR_INDIVIDU;
      const uint32_t n = entier ? static_cast<uint32_t>(GetChampInteger(AID_Champ)) : GetChampCardinal(AID_Champ);
      AValeur = TConversionImportExport::ConvertirDeEntier(n, -1, -1);
      return nullptr;
    }
    case ES_Borne:
      AValeur = TConversionImportExport::ConvertirDeEntier(GetChampCardinal(AID_Champ), 0, 99);
      return nullptr;
    case ES_Reel: AValeur = TConversionImportExport::ConvertirDeReel(GetChampReal(AID_Champ)); return nullptr;
    case ES_Heures:
      AValeur = TConversionImportExport::ConvertirDeReel(GetChampDuree(AID_Champ).EnReel(TypeDuree::UnitesHeures));
      return nullptr;
    case ES_Booleen: AValeur = TConversionImportExport::ConvertirDeBooleen(GetChampBooleen(AID_Champ)); return nullptr;
    case ES_Date: AValeur = TConversionImportExport::ConvertirDeDate(GetChampTDateTime(AID_Champ)); return nullptr;
    case ES_Ref: break;
  }
  IPtr<IErreurStatut> statut;
  // Turns the stored number back into the target's key. Without an engine the text stays empty and
  // no error is returned.
  if (FImportExport) AValeur = FImportExport->GetClePrimaireArticle(GetChampCardinal(AID_Champ), c->Cible, &statut);
  return statut;
}

// Gives the text by which other records name this one. A class without a key, or whose key is just
// searched, gives an empty text and no error.
std::string TArticleImportExport::GetClePrimaire() {
  const TDescripteurSTS* d = DescripteurSTS(&ClasseArticle());
  if (!d) return std::string();
  switch (d->Cle) {
    case CS_Texte:
    case CS_DeuxSens: return GetChampString(0);
    case CS_Individu:
      return TConversionImportExport::ConvertirDeEntier(static_cast<uint32_t>(GetChampInteger(1)), -1, -1);
    case CS_Aucune:
    case CS_Recherche: break;
  }
  return std::string();
}

void TArticleImportExport::InitialiserClePrimaire(const std::string& AValeur, int32_t& AIndexClePrimaire) {
  // Set first so that each early return tells the caller that the class cannot be searched by key.
  AIndexClePrimaire = AucunArticle;
  const TDescripteurSTS* d = DescripteurSTS(&ClasseArticle());
  // The index numbers exist once a table of the class has declared its indexes; before that no
  // search is possible.
  if (!d || d->NumerosIndex.empty()) return;
  switch (d->Cle) {
    case CS_Recherche:
    // Overwrites the article's own key field, so call this on an article serving as search model,
    // not on a record to keep. It assumes that the default index is on field 0, which holds for
    // each row with one of these two keys.
    case CS_DeuxSens: SetChampString(0, AValeur); break;
    case CS_Individu:
      SetChampInteger(1, static_cast<int32_t>(TConversionImportExport::ConvertirEnEntier(AValeur)));
      break;
    case CS_Aucune:
    case CS_Texte: return;
  }
  AIndexClePrimaire = d->NumerosIndex.front();
}

IPtr<IErreurStatut> TArticleImportExport::LierArticleASonParent() {
  const TDescripteurSTS* d = DescripteurSTS(&ClasseArticle());
  if (!d || d->ChampParent < 0) return nullptr;
  // A class that declares a parent field cannot be linked without its parent: the error is
  // returned and the fields are left as they were.
  if (!FArticleParent)
    return IPtr<IErreurStatut>(::nv::Creer<TErreurStatut>(FormaterMessage(MsgSTSImpossibleLierParent, {ClassName()}),
                                                          TypeErreurStatuts{TS_ERREUR, TS_TRACEDEBUG}));
  // The parent's number is copied at this moment, so the parent must already have its final
  // number.
  SetChampCardinal(d->ChampParent, static_cast<uint32_t>(FArticleParent->NumeroArticle()));
  // exact: only a group's own records are a group's, not those of a class derived from it.
  if (d->ChampEstGroupe >= 0)
    SetChampBooleen(d->ChampEstGroupe, &FArticleParent->ClassType() == ClSTS<TArticleGroupe>());
  return nullptr;
}

bool TArticleImportExport::EstValeurParDefautParNumeroChamp(int32_t ANumChamp, IPtr<IErreurStatut>& AErreur) {
  // Cleared first, so a non-null error after the call comes from this call; a plain false means
  // that the value is not at its default.
  AErreur = nullptr;
  const TDescripteurSTS* d = DescripteurSTS(&ClasseArticle());
  if (!d || d->Defauts.empty()) return false;
  for (const auto& t : d->Defauts) {
    if (t.Champ != ANumChamp) continue;
    switch (t.Test) {
      case DS_Zero: return GetChampCardinal(ANumChamp) == 0;
      // The exact comparison is sound because 1.0 has an exact representation and is the very
      // value InitialiserDefaut stores.
      case DS_Un: return GetChampReal(ANumChamp) == 1.0;
      case DS_Vide: return GetChampString(ANumChamp).empty();
    }
  }
  AErreur = ErreurChamp("EstValeurParDefautParNumeroChamp", "Champ inconnu !");
  return false;
}

TTableImportExport* TArticleImportExport::GetTableDeTypeArticle(TypeArticle AArticleType) const {
  return FImportExport ? FImportExport->TrouverTableDeTypeArticle(AArticleType) : nullptr;
}

bool TArticleImportExport::Translater(TypeArticle AArticleType, uint32_t AAncienNumero,
                                      uint32_t& ANouveauNumero) const {
  // Zeroed before the engine is consulted, so without an engine the caller gets false and 0 rather
  // than a stale number.
  ANouveauNumero = 0;
  return FImportExport && FImportExport->Translater(AArticleType, AAncienNumero, ANouveauNumero);
}

IPtr<IErreurStatut> TArticleImportExport::CreateWarningTransfertGEP() {
  return IPtr<IErreurStatut>(
      ::nv::Creer<TErreurStatut>(FormaterMessage(MsgSTSWarningTransfertGEP, {ClassName(), TraceDebug()}),
                                 TypeErreurStatuts{TS_WARNING, TS_TRACEDEBUG}));
}

namespace {

// The records of kind AEnfants whose parent is AParent, appended; false without their table.
bool Enfants(TArticleImportExport& AParent, TypeArticle AEnfants, std::vector<TypeNumeroArticle>& AListe) {
  TTableImportExport* table = AParent.GetTableDeTypeArticle(AEnfants);
  // The short circuit leaves the list untouched when the table is missing, as it is when the
  // parent has no engine. New numbers follow those already in the list, so a caller wanting just
  // these must pass it empty.
  return table && table->GetListeArticleParNumeroParent(&AParent, AListe);
}

}  // namespace

// Relies on the teachers having been linked: their field 0 carries this service's number once
// LierArticleASonParent has run.
bool TArticleService::GetEnseignants(std::vector<TypeNumeroArticle>& AListeEnseignants) {
  return Enfants(*this, AR_ENSEIGNANT, AListeEnseignants);
}

// The courses hang from the teacher, not from the service, so finding a service's courses takes
// two steps: GetEnseignants, then this method on each teacher.
bool TArticleEnseignant::GetCoursRattaches(std::vector<TypeNumeroArticle>& AListeCours) {
  return Enfants(*this, AR_COURS, AListeCours);
}

}  // namespace nv
