// The BEE article classes: the table of classes (elements, conversions, keys, nested tables, parent links)
// and the contract's operations over it; the parent links and the addresses.
#include "exchange/national/articles_bee.h"

#include <algorithm>
#include <unordered_map>

#include "core/formatter.h"
#include "exchange/national/conversion_db_xml.h"
#include "exchange/objectdb/index.h"
#include "exchange/objectdb/transitoires.h"

namespace nv {

namespace {

// How `Convertir` turns an element's text into a field. Trimming removes characters up to the
// space: at both ends with `CB_Trim`, at the end only with `CB_RTrim`, so " 9B " gives "9B" with
// the first and " 9B" with the second. The `CB_Ref` group looks the text up as a key in the table
// of `Cible` and stores a reference.
enum TypeConversionBEE : uint8_t { CB_Chaine, CB_Trim, CB_RTrim, CB_Date, CB_Reel, CB_Ref, CB_RefTrim, CB_RefRTrim };
// The link a class takes to the article of its enclosing element at its creation.
enum TypeLienBEE : uint8_t {
  LB_Aucun,
  LB_Structure,       // field 2 the division or group, field 3 whether a group
  LB_Groupe,          // field 2 the group
  LB_Eleve,           // field 1 the pupil
  LB_EleveOption,     // field 1 the pupil the option names; none: not created
  LB_EleveStructure,  // field 1 the pupil the membership names; an unknown one: not created
  LB_Academie         // field 1 the academy's number
};
// An address attaches itself to its holders; a holder finds its address.
enum TypeRoleAdresseBEE : uint8_t { RA_Aucun, RA_Adresse, RA_Porteur };

// One field of a class. `Numero` is the field's number in the article, not its position in the
// row's list. The three reference conversions need `Cible`, which `Convertir` hands to the search
// together with `PartieCle`. Rows fill these members by position.
struct TChampBEE {
  int32_t Numero;
  const char* Element;  // nullptr: not read from XML
  TypeConversionBEE Conversion = CB_Chaine;
  TypeClasseArticle Cible = nullptr;
  bool PartieCle = false;
};

// An element inside the article's own that opens another class. In the rows below, a
// `TN_NoeudTable` child has an `Element` in its own row, while a `TN_NoeudTableArticle` child has
// none.
struct TImbriqueBEE {
  const char* Element;
  TypeNoeud Noeud;
  TypeClasseArticle Classe;
};

// An index on a single field, which `DeclarerIndexParDefaut` creates in ascending order under this
// name.
struct TIndexBEE {
  const char* Nom;
  int32_t Champ;
};

// The addresses of a class of holders: the address class, the holders' class, their identifier and
// address fields, the position of the holders' index by identifier in their row.
struct TAdresseBEE {
  TypeClasseArticle Adresse;
  TypeClasseArticle Porteurs;
  int32_t ChampId;
  int32_t ChampAdresse;
  // Position in the row's `Index`, counted from 0, and so in `NumerosIndex`; it is not the number
  // the table gave the index.
  size_t IndexPorteurs;
};

// What the generic methods know about one class. The rows are written as aggregates, so the order
// of the members from `Classe` to `Imbriques` matters to every initialiser. `Lien`, `RoleAdresse`,
// `Adresse` and `Racine` are set afterwards on `d.back()`, which must come right after the row's
// own `push_back`.
struct TDescripteurBEE {
  TypeClasseArticle Classe;
  const char* Element;  // the article element; nullptr: the element is the article itself
  std::vector<TChampBEE> Champs;
  std::vector<TIndexBEE> Index;  // the first is the key index when Cle is set
  // The field that holds the primary key; -1 when the class has none, and `GetClePrimaire` then
  // returns an empty string.
  int32_t Cle = -1;
  std::vector<TImbriqueBEE> Imbriques;
  TypeLienBEE Lien = LB_Aucun;
  TypeRoleAdresseBEE RoleAdresse = RA_Aucun;
  // Must be set whenever `RoleAdresse` is not `RA_Aucun`: `TraitementApresLecture` dereferences it
  // after testing the role alone.
  const TAdresseBEE* Adresse = nullptr;
  bool Racine = false;  // field 1 names the file's root
  // The numbers the tables give the indexes of the row (the same in every table of the class).
  mutable std::vector<int32_t> NumerosIndex;

  // Searches by field number and returns a pointer into the row; nil for a number the row does not
  // have.
  const TChampBEE* Champ(int32_t ANumero) const {
    for (const auto& c : Champs)
      if (c.Numero == ANumero) return &c;
    return nullptr;
  }
};

// The address of the static class object is the identity of a class, usable as a map key and
// comparable.
template <class C>
TypeClasseArticle Cl() {
  return &C::ClasseStatique();
}

// A code-and-labels nomenclature: its code (trimmed or not), the two labels, an optional field 4.
std::vector<TChampBEE> Nomenclature(const char* ACode, TypeConversionBEE AConversion = CB_Chaine,
                                    const char* AChamp4 = nullptr) {
  // Fields 1 to 3 have the same meaning in each nomenclature built here; field 4 exists only when
  // the caller names its element, as the `BOURSE` and `SITUATION_EMPLOI` rows do.
  std::vector<TChampBEE> champs{{1, ACode, AConversion}, {2, "LIBELLE_COURT"}, {3, "LIBELLE_LONG"}};
  if (AChamp4) champs.push_back({4, AChamp4});
  return champs;
}

// Shared by the pupils' and the responsibles' addresses. Field 1 must stay the identifier: it is
// the key of both rows, and `TraitementApresLecture` reads field 1 of an address to find its
// holders.
std::vector<TChampBEE> ChampsAdresse() {
  return {{1, "ADRESSE_ID"},     {2, "LIGNE1_ADRESSE"},      {3, "LIGNE2_ADRESSE"},    {4, "LIGNE3_ADRESSE"},
          {5, "LIGNE4_ADRESSE"}, {6, "BOITE_POSTALE"},       {7, "COMMUNE_ETRANGERE"}, {8, "CODE_POSTAL"},
          {9, "CODE_PAYS"},      {10, "CODE_COMMUNE_INSEE"}, {11, "LL_PAYS"},          {12, "CODE_DEPARTEMENT"},
          {13, "LIBELLE_POSTAL"}};
}

// For a pupil, field 21 is the identifier read from the file and field 22 the reference set by the
// linking; the final 1 is the position of `EleveParAdresseId` in the pupils' row, after
// `EleveParCode`. Renumbering those fields or reordering those indexes requires the same change
// here. Static storage keeps the address valid for the rows that point to it.
const TAdresseBEE& AdressesEleves() {
  static const TAdresseBEE adresses{Cl<TArticleDbSconetBEEEleveAdresse>(), Cl<TArticleDbSconetBEEEleveEleve>(), 21, 22,
                                    1};
  return adresses;
}

// Same layout for the responsibles: identifier in field 13, reference in field 14, and
// `PersonneParAdresseId` at position 1 of the indexes.
const TAdresseBEE& AdressesPersonnes() {
  static const TAdresseBEE adresses{Cl<TArticleDbSconetBEERespAdresse>(), Cl<TArticleDbSconetBEERespPersonne>(), 13, 14,
                                    1};
  return adresses;
}

// The rows of the parameters, the geography and the common data.
void AjouterReference(std::vector<TDescripteurBEE>& d) {
  // Field 1 has no element: `InitNoeudRacine` fills it, which it does only because `Racine` is set
  // below.
  d.push_back({Cl<TArticleDbSconetBEEParametres>(),
               nullptr,
               {{1, nullptr},
                {2, "UAJ"},
                {3, "ANNEE_SCOLAIRE", CB_Date},
                {4, "DATE_EXPORT", CB_Date},
                {5, "HORODATAGE", CB_Date}}});
  d.back().Racine = true;
  // The trailing 1 is `Cle`. In each row with a key, the first index is on the key's field,
  // because `InitialiserClePrimaire` answers with that first index.
  d.push_back({Cl<TArticleDbSconetBEEGeoPaysNationalite>(),
               "PAYS_NATIONALITE",
               Nomenclature("CODE_PAYS"),
               {{"PaysParCode", 1}},
               1});
  d.push_back({Cl<TArticleDbSconetBEEGeoDepartement>(),
               "DEPARTEMENT",
               {{1, "CODE_DEPARTEMENT_INSEE"}, {2, "CODE_DEPARTEMENT_MEN"}, {3, "CODE_ACADEMIE"}, {4, "LIBELLE_LONG"}},
               {{"DepartementParCodeInsee", 1}},
               1});
  d.push_back({Cl<TArticleDbSconetBEEGeoCommune>(),
               "COMMUNE",
               {{1, "CODE_COMMUNE_INSEE"}, {2, "CODE_DEPARTEMENT_INSEE"}, {3, "LIBELLE_LONG"}},
               {{"CommuneParCodeInsee", 1}},
               1});
  {
    std::vector<TChampBEE> champs;
    const char* elements[] = {"ETAB_UAJ_ID", "NUM_SIREN",         "DENOM_PRINC",    "DENOM_COMPL",    "NOM_RESP",
                              "QUAL_RESP",   "LIGNE1_ADRESSE",    "LIGNE2_ADRESSE", "LIGNE3_ADRESSE", "LIGNE4_ADRESSE",
                              "BOITE_POST",  "COMMUNE_ETRANGERE", "TELEPHONE",      "TELECOPIE",      "MEL_1",
                              "MEL_2",       "CODE_TYPE_ETAB",    "SECTEUR_CODE",   "CODE_POSTAL"};
    // The array's order is the numbering of the fields: position 0 gives field 1 and position 18
    // gives field 19. The bound must equal the array's length, and an element inserted in the
    // middle would renumber those after it.
    for (int32_t i = 0; i < 19; ++i) champs.push_back({i + 1, elements[i]});
    champs.push_back({20, "CODE_COMMUNE_INSEE", CB_Ref, Cl<TArticleDbSconetBEEGeoCommune>()});
    champs.push_back({21, "CODE_PAYS", CB_Ref, Cl<TArticleDbSconetBEEGeoPaysNationalite>()});
    d.push_back({Cl<TArticleDbSconetBEECommunUAJ>(), nullptr, champs});
  }
  d.push_back({Cl<TArticleDbSconetBEECommunAnneeScolaire>(),
               nullptr,
               {{1, "DATE_DEBUT_ELEVE", CB_Date},
                {2, "DATE_FIN_ELEVE", CB_Date},
                {3, "DATE_DEBUT_PROF", CB_Date},
                {4, "DATE_FIN_PROF", CB_Date}}});
  d.push_back({Cl<TArticleDbSconetBEECommunPeriodePedagogique>(),
               "PERIODE_PEDAGOGIQUE",
               {{1, "CODE_PERIODE"},
                {2, "DATE_DEBUT", CB_Date},
                {3, "DATE_FIN", CB_Date},
                {4, "LL_PERIODE"},
                {5, "LL_ORIENTATION"},
                {6, "INDICE"},
                {7, "CODE_TYPE_PERIODE"}}});
  d.push_back(
      {Cl<TArticleDbSconetBEECommunCalendrierFermeture>(),
       "CALENDRIER_FERMETURE",
       {{1, "LC_MOTIF"}, {2, "LL_MOTIF"}, {3, "DATE_DEBUT", CB_Date}, {4, "DATE_FIN", CB_Date}, {5, "LL_FERMETURE"}}});
}

// The rows of the nomenclatures.
void AjouterNomenclatures(std::vector<TDescripteurBEE>& d) {
  {
    std::vector<TChampBEE> champs;
    const char* elements[] = {"CODE_MEF",        "FORMATION",   "SPECIALITE",           "LIBELLE_LONG",
                              "LIBELLE_EDITION", "STATUT_MEF",  "MEF_RATTACHEMENT",     "CODE_MEFSTAT",
                              "NB_OPT_OBLIG",    "NB_OPT_MINI", "RENFORCEMENT_LANGUES", "INSCRIPTION_ETAB",
                              "MEF_ORIGINE"};
    // Fields 1 to 13 take their number from the position in the array; the two dates follow as 14
    // and 15 because they need their own conversion.
    for (int32_t i = 0; i < 13; ++i) champs.push_back({i + 1, elements[i]});
    champs.push_back({14, "DATE_OUVERTURE", CB_Date});
    champs.push_back({15, "DATE_FERMETURE", CB_Date});
    d.push_back({Cl<TArticleDbSconetBEENomencMEF>(), "MEF", champs, {{"MEFParCode", 1}}, 1});
  }
  d.push_back({Cl<TArticleDbSconetBEENomencMatiere>(),
               "MATIERE",
               {{1, "CODE_MATIERE"},
                {2, "CODE_GESTION", CB_Trim},
                {3, "LIBELLE_COURT", CB_Trim},
                {4, "LIBELLE_LONG"},
                {5, "LIBELLE_EDITION"},
                {6, "MATIERE_ETP"}},
               {{"MatiereParCode", 1}},
               1});
  // This class has no key of its own. Its first two fields are references marked as part of a key,
  // and the mark is passed on to the search of the MEF and of the subject.
  d.push_back({Cl<TArticleDbSconetBEENomencProgramme>(),
               "PROGRAMME",
               {{1, "CODE_MEF", CB_Ref, Cl<TArticleDbSconetBEENomencMEF>(), true},
                {2, "CODE_MATIERE", CB_Ref, Cl<TArticleDbSconetBEENomencMatiere>(), true},
                {3, "CODE_MODALITE_ELECT"},
                {4, "HORAIRE", CB_Reel}}});
  // Unlike in `PROGRAMME`, both codes stay plain text here, so no search is made for them at
  // conversion.
  d.push_back({Cl<TArticleDbSconetBEENomencOptionObligatoire>(),
               "OPTION_OBLIGATOIRE",
               {{1, "CODE_MEF"}, {2, "CODE_MATIERE"}, {3, "RANG_OPTION"}}});
  d.push_back({Cl<TArticleDbSconetBEENomencModaliteElection>(),
               "MODALITE_ELECTION",
               Nomenclature("CODE_MODALITE_ELECT"),
               {{"ModaliteParCodeParCode", 1}},
               1});
  // The code is trimmed when stored, and the pupil's `CODE_REGIME` uses `CB_RefTrim`, so both
  // sides of the look-up lose the same characters. Changing one without the other would stop codes
  // with outer blanks from matching.
  d.push_back({Cl<TArticleDbSconetBEENomencRegime>(),
               "REGIME",
               Nomenclature("CODE_REGIME", CB_Trim),
               {{"RegimeParCode", 1}},
               1});
  d.push_back({Cl<TArticleDbSconetBEENomencLienParente>(),
               "LIEN_PARENTE",
               Nomenclature("CODE_PARENTE"),
               {{"ParenteParCode", 1}},
               1});
  d.push_back({Cl<TArticleDbSconetBEENomencBourse>(),
               "BOURSE",
               Nomenclature("CODE_BOURSE", CB_Chaine, "BOURSE_NATIONALE"),
               {{"BourseParCode", 1}},
               1});
  d.push_back({Cl<TArticleDbSconetBEENomencProfession>(),
               "PROFESSION",
               Nomenclature("CODE_PROFESSION"),
               {{"ProfessionParCode", 1}},
               1});
  d.push_back({Cl<TArticleDbSconetBEENomencSituationEmploi>(),
               "SITUATION_EMPLOI",
               Nomenclature("CODE_SITUATION", CB_Chaine, "TRANS_SITUATION"),
               {{"SituationParCode", 1}},
               1});
  d.push_back({Cl<TArticleDbSconetBEENomencPCSSituation>(),
               "PCS_SITUATION",
               {{1, "CODE_PROFESSION", CB_Ref, Cl<TArticleDbSconetBEENomencProfession>(), true},
                {2, "CODE_SITUATION", CB_Ref, Cl<TArticleDbSconetBEENomencSituationEmploi>(), true}}});
  d.push_back({Cl<TArticleDbSconetBEENomencProvenance>(),
               "PROVENANCE",
               Nomenclature("CODE_PROVENANCE", CB_Trim),
               {{"ProvenanceParCode", 1}},
               1});
  d.push_back({Cl<TArticleDbSconetBEENomencMotifSortie>(),
               "MOTIF_SORTIE",
               Nomenclature("CODE_MOTIF_SORTIE"),
               {{"MotifSortieParCode", 1}},
               1});
  d.push_back({Cl<TArticleDbSconetBEENomencStatutEleve>(),
               "STATUT_ELEVE",
               Nomenclature("CODE_STATUT"),
               {{"StatutEleveParCode", 1}},
               1});
  d.push_back(
      {Cl<TArticleDbSconetBEENomencContrat>(), "CONTRAT", Nomenclature("CODE_CONTRAT"), {{"ContratParCode", 1}}, 1});
  d.push_back({Cl<TArticleDbSconetBEENomencTypeEtablissement>(),
               "TYPE_ETABLISSEMENT",
               Nomenclature("CODE_TYPE_ETAB"),
               {{"TypeEtabParCode", 1}},
               1});
}

// The rows of the structures and the establishments.
void AjouterStructures(std::vector<TDescripteurBEE>& d) {
  // Copied into the rows of divisions and groups. The code loses its trailing blanks but keeps the
  // leading ones; `DIVISION_APPARTENANCE` refers to a division with `CB_RefRTrim` and so builds
  // the same key.
  const std::vector<TChampBEE> structure{{1, "CODE_STRUCTURE", CB_RTrim},
                                         {2, "LIBELLE_LONG"},
                                         {3, "CODE_CONTRAT", CB_Ref, Cl<TArticleDbSconetBEENomencContrat>()},
                                         {4, "CODE_RNE"}};
  d.push_back({Cl<TArticleDbSconetBEEStructDivision>(),
               "DIVISION",
               structure,
               {{"StructureParCode", 1}},
               1,
               {{"MEFS_APPARTENANCE", TN_NoeudTable, Cl<TArticleDbSconetBEEStructMEFAppartenace>()}}});
  // One class serves under divisions and under groups: fields 2 and 3 have no element and are
  // filled from the enclosing article by `LierArticleASonParent`.
  d.push_back({Cl<TArticleDbSconetBEEStructMEFAppartenace>(),
               "MEF_APPARTENANCE",
               {{1, "CODE_MEF", CB_Ref, Cl<TArticleDbSconetBEENomencMEF>(), true}, {2, nullptr}, {3, nullptr}}});
  d.back().Lien = LB_Structure;
  d.push_back({Cl<TArticleDbSconetBEEStructGroupe>(),
               "GROUPE",
               structure,
               {{"GroupeParCode", 1}},
               1,
               {{"MEFS_APPARTENANCE", TN_NoeudTable, Cl<TArticleDbSconetBEEStructMEFAppartenace>()},
                {"DIVISIONS_APPARTENANCE", TN_NoeudTable, Cl<TArticleDbSconetBEEStructDivisionsAppartenance>()}}});
  d.push_back({Cl<TArticleDbSconetBEEStructDivisionsAppartenance>(),
               "DIVISION_APPARTENANCE",
               {{1, "CODE_STRUCTURE", CB_RefRTrim, Cl<TArticleDbSconetBEEStructDivision>(), true}, {2, nullptr}}});
  d.back().Lien = LB_Groupe;
  // The empty index list and the -1 only hold their places, so that the nested table can be given
  // as the sixth member.
  d.push_back({Cl<TArticleDbSconetBEEEtabmtAcademie>(),
               "ACADEMIE",
               {{1, "CODE_ACADEMIE"}},
               {},
               -1,
               {{"ETABLISSEMENTS", TN_NoeudTable, Cl<TArticleDbSconetBEEEtabmtEtablissement>()}}});
  {
    // Field 1 is taken from the enclosing academy, so the elements start at field 2: position 0,
    // `CODE_RNE`, is field 2 and position 16 is field 18. That is why the key and its index are on
    // field 2.
    std::vector<TChampBEE> champs{{1, nullptr}};
    const char* elements[] = {
        "CODE_RNE",       "CODE_NATURE",      "CODE_TYPE_ETAB", "CODE_SECTEUR",  "SIGLE",
        "CODE_PAYS",      "DENOM_PRINC",      "DENOM_COMPL",    "MINISTERE",     "LIGNE1_ADRESSE",
        "LIGNE2_ADRESSE", "LIGNE3_ADRESSE",   "LIGNE4_ADRESSE", "BOITE_POSTALE", "CODE_COMMUNE_INSEE",
        "CODE_POSTAL",    "COMMUNE_ETRANGERE"};
    for (int32_t i = 0; i < 17; ++i) champs.push_back({i + 2, elements[i]});
    champs.push_back({19, "DATE_OUVERTURE", CB_Date});
    champs.push_back({20, "DATE_FERMETURE", CB_Date});
    champs.push_back({21, "MEL"});
    champs.push_back({22, "TELEPHONE"});
    d.push_back({Cl<TArticleDbSconetBEEEtabmtEtablissement>(), "ETABLISSEMENT", champs, {{"EtabParCode", 2}}, 2});
    d.back().Lien = LB_Academie;
  }
}

// The rows of the pupils' addresses, grants and the pupils.
void AjouterEleves(std::vector<TDescripteurBEE>& d) {
  // The identifier in field 1 is matched against field 21 of the pupils, whichever of the two
  // articles is read first.
  d.push_back({Cl<TArticleDbSconetBEEEleveAdresse>(), "ADRESSE", ChampsAdresse(), {{"AdresseElParCode", 1}}, 1});
  d.back().RoleAdresse = RA_Adresse;
  d.back().Adresse = &AdressesEleves();
  // The pupil stays as plain identifiers here, with no reference to the pupil's article; only the
  // grant's code is looked up.
  d.push_back({Cl<TArticleDbSconetBEEEleveBourse>(),
               "BOURSE",
               {{1, "ELEVE_ID"}, {2, "ELENOET"}, {3, "CODE_BOURSE", CB_Ref, Cl<TArticleDbSconetBEENomencBourse>()}}});
  // Field 21 keeps the address identifier as text and field 22 the reference to the address
  // article. Both are needed: the second index is on field 21, and through it an address read
  // later finds its pupils.
  d.push_back({Cl<TArticleDbSconetBEEEleveEleve>(),
               "ELEVE",
               {{1, "ELEVE_ID"},
                {2, "ELENOET"},
                {3, "ID_NATIONAL"},
                {4, "ID_PRV_ELE"},
                {5, "ID_ELEVE_ETAB"},
                {6, "NOM"},
                {7, "PRENOM"},
                {8, "PRENOM2"},
                {9, "PRENOM3"},
                {10, "DATE_NAISS", CB_Date},
                {11, "DOUBLEMENT"},
                {12, "TEL_PROFESSIONNEL"},
                {13, "CODE_PAYS", CB_Ref, Cl<TArticleDbSconetBEEGeoPaysNationalite>()},
                {14, "ACCEPTE_SMS"},
                {15, "DATE_MODIFICATION", CB_Date},
                {16, "DATE_SORTIE", CB_Date},
                {17, "MEL"},
                {18, "CODE_REGIME", CB_RefTrim, Cl<TArticleDbSconetBEENomencRegime>()},
                {19, "DATE_ENTREE", CB_Date},
                {20, "VILLE_NAISS"},
                {21, "ADRESSE_ID"},
                {22, nullptr},
                {23, "CODE_MOTIF_SORTIE", CB_Ref, Cl<TArticleDbSconetBEENomencMotifSortie>()},
                {24, "TEL_PERSONNEL"},
                {25, "CODE_SEXE"},
                {26, "TEL_PORTABLE"},
                {27, "CODE_PAYS_NAT", CB_Ref, Cl<TArticleDbSconetBEEGeoPaysNationalite>()},
                {28, "CODE_MEF", CB_Ref, Cl<TArticleDbSconetBEENomencMEF>()},
                {29, "CODE_DEPARTEMENT_NAISS", CB_Ref, Cl<TArticleDbSconetBEEGeoDepartement>()},
                {30, "CODE_COMMUNE_INSEE_NAISS", CB_Ref, Cl<TArticleDbSconetBEEGeoCommune>()},
                {31, "ADHESION_TRANSPORT"},
                {32, "CODE_PROVENANCE", CB_Ref, Cl<TArticleDbSconetBEENomencProvenance>()}},
               {{"EleveParCode", 1}, {"EleveParAdresseId", 21}},
               1,
               {{"SCOLARITE_AN_DERNIER", TN_NoeudTableArticle, Cl<TArticleDbSconetBEEEleveScolariteAnDernier>()}}});
  d.back().RoleAdresse = RA_Porteur;
  d.back().Adresse = &AdressesEleves();
}

// The rows of last year's schooling, options and class memberships.
void AjouterSuiteEleves(std::vector<TDescripteurBEE>& d) {
  {
    std::vector<TChampBEE> champs{{1, nullptr}, {2, "CODE_MEF", CB_Ref, Cl<TArticleDbSconetBEENomencMEF>()}};
    const char* elements[] = {"CODE_STRUCTURE",
                              "CODE_RNE",
                              "CODE_NATURE",
                              "SIGLE",
                              "DENOM_PRINC",
                              "DENOM_COMPL",
                              "LIGNE1_ADRESSE",
                              "LIGNE2_ADRESSE",
                              "LIGNE3_ADRESSE",
                              "LIGNE4_ADRESSE",
                              "BOITE_POSTALE",
                              "COMMUNE_ETRANGERE",
                              "MEL",
                              "TELEPHONE",
                              "CODE_COMMUNE_INSEE",
                              "LL_COMMUNE_INSEE"};
    // Positions shift by 3, after the pupil in field 1 and the MEF in field 2: position 0 is field
    // 3 and position 15 is field 18.
    for (int32_t i = 0; i < 16; ++i) champs.push_back({i + 3, elements[i]});
    d.push_back({Cl<TArticleDbSconetBEEEleveScolariteAnDernier>(), nullptr, champs});
    d.back().Lien = LB_Eleve;
  }
  // This article carries the pupil's identifiers for the options nested in it, which read its
  // field 1 to find the pupil. Field 1 must therefore stay `ELEVE_ID`.
  d.push_back({Cl<TArticleDbSconetBEEEleveOption>(),
               "OPTION",
               {{1, "ELEVE_ID"}, {2, "ELENOET"}},
               {},
               -1,
               {{"OPTIONS_ELEVE", TN_NoeudTableArticle, Cl<TArticleDbSconetBEEEleveOptionEleve>()}}});
  d.push_back({Cl<TArticleDbSconetBEEEleveOptionEleve>(),
               nullptr,
               {{1, nullptr},
                {2, "NUM_OPTION"},
                {3, "CODE_MODALITE_ELECT", CB_Ref, Cl<TArticleDbSconetBEENomencModaliteElection>()},
                {4, "CODE_MATIERE", CB_Ref, Cl<TArticleDbSconetBEENomencMatiere>()}}});
  d.back().Lien = LB_EleveOption;
  // Same arrangement as for the options: the nested memberships take the pupil's identifier from
  // field 1 of this article.
  d.push_back({Cl<TArticleDbSconetBEEEleveStructuresEleve>(),
               "STRUCTURES_ELEVE",
               {{1, "ELEVE_ID"}, {2, "ELENOET"}},
               {},
               -1,
               {{"STRUCTURE", TN_NoeudTableArticle, Cl<TArticleDbSconetBEEEleveStructures>()}}});
  // An index without a key: `Cle` stays -1, so `InitialiserClePrimaire` does not hand out this
  // index. It orders the memberships by field 1, the reference to the pupil.
  d.push_back({Cl<TArticleDbSconetBEEEleveStructures>(),
               nullptr,
               {{1, nullptr}, {2, "CODE_STRUCTURE", CB_RTrim}, {3, "TYPE_STRUCTURE"}},
               {{"IndexBEEEleveStructuresParNumeroEleve", 1}}});
  d.back().Lien = LB_EleveStructure;
}

// The rows of the responsibles.
void AjouterResponsables(std::vector<TDescripteurBEE>& d) {
  d.push_back({Cl<TArticleDbSconetBEERespPersonne>(),
               "PERSONNE",
               {{1, "PERSONNE_ID"},
                {2, "ID_PRV_PER"},
                {3, "LC_CIVILITE"},
                {4, "LL_CIVILITE"},
                {5, "NOM"},
                {6, "PRENOM"},
                {7, "TEL_PERSONNEL"},
                {8, "TEL_PORTABLE"},
                {9, "ACCEPTE_SMS"},
                {10, "TEL_PROFESSIONNEL"},
                {11, "MEL"},
                {12, "COMMUNICATION_ADRESSE"},
                {13, "ADRESSE_ID"},
                {14, nullptr},
                {15, "CODE_PROFESSION", CB_Ref, Cl<TArticleDbSconetBEENomencProfession>()}},
               {{"PersonneParCode", 1}, {"PersonneParAdresseId", 13}},
               1});
  d.back().RoleAdresse = RA_Porteur;
  d.back().Adresse = &AdressesPersonnes();
  // The pupil and the person are both searched by key when their elements are converted, and the
  // status of each search is returned by `Convertir`.
  d.push_back({Cl<TArticleDbSconetBEERespResponsableEleve>(),
               "RESPONSABLE_ELEVE",
               {{1, "ELEVE_ID", CB_Ref, Cl<TArticleDbSconetBEEEleveEleve>()},
                {2, "PERSONNE_ID", CB_Ref, Cl<TArticleDbSconetBEERespPersonne>()},
                {3, "RESP_LEGAL"},
                {4, "CODE_PARENTE", CB_Ref, Cl<TArticleDbSconetBEENomencLienParente>()},
                {5, "RESP_FINANCIER"},
                {6, "PERS_PAIEMENT"},
                {7, "PERS_CONTACT"}}});
  d.push_back({Cl<TArticleDbSconetBEERespAdresse>(), "ADRESSE", ChampsAdresse(), {{"AdresseParCode", 1}}, 1});
  d.back().RoleAdresse = RA_Adresse;
  d.back().Adresse = &AdressesPersonnes();
}

// The rows, in the order of the exchange base's tables.
std::vector<TDescripteurBEE> ConstruireDescripteurs() {
  // The order of these calls, and of the rows within each, is the order of the list returned by
  // `ClassesArticlesBEE`.
  std::vector<TDescripteurBEE> d;
  AjouterReference(d);
  AjouterNomenclatures(d);
  AjouterStructures(d);
  AjouterEleves(d);
  AjouterSuiteEleves(d);
  AjouterResponsables(d);
  return d;
}

// `ParClasse` points into `Descripteurs`, so the vector must not grow after the constructor and
// the object must not be copied: the copy's map would point to the rows of the original.
// `Descripteurs` is initialised before the constructor's body runs, which reads it.
struct TTableDesClassesBEE {
  std::vector<TDescripteurBEE> Descripteurs = ConstruireDescripteurs();
  // Keyed by class, since an element name does not identify a row: `ADRESSE` and `BOURSE` each
  // appear in two.
  std::unordered_map<TypeClasseArticle, const TDescripteurBEE*> ParClasse;
  std::vector<TypeClasseArticle> Classes;
  TTableDesClassesBEE() {
    for (const auto& d : Descripteurs) {
      ParClasse[d.Classe] = &d;
      Classes.push_back(d.Classe);
    }
  }
};

// Built at the first call and kept until the program ends, so the row pointers handed out stay
// valid. The rows are constant except for `NumerosIndex`, filled when tables declare their
// indexes.
const TTableDesClassesBEE& TableDesClasses() {
  static const TTableDesClassesBEE table;
  return table;
}

// Nil for a class without a row; the methods below then do nothing, or report an unknown field in
// the case of `Convertir`.
const TDescripteurBEE* Descripteur(TypeClasseArticle AClasse) {
  const auto& parClasse = TableDesClasses().ParClasse;
  const auto it = parClasse.find(AClasse);
  return it == parClasse.end() ? nullptr : it->second;
}

// The cast matters where `char` is signed: the byte 0xE9 would be -23, count as blank and be
// trimmed from the end of a text. Tabs, line breaks and other control characters do count as
// blank.
bool EstCaractereBlanc(char c) { return static_cast<unsigned char>(c) <= ' '; }

// The end is cut first, so a text made only of blanks brings `fin` to 0, the left scan stops at
// once and the result is empty. For "  A1 ", of size 5, `fin` falls to 4 and `debut` rises to 2,
// which leaves "A1".
std::string Rogner(const std::string& ATexte, bool AGauche) {
  size_t debut = 0, fin = ATexte.size();
  while (fin > 0 && EstCaractereBlanc(ATexte[fin - 1])) --fin;
  if (AGauche)
    while (debut < fin && EstCaractereBlanc(ATexte[debut])) ++debut;
  return ATexte.substr(debut, fin - debut);
}

}  // namespace

// Looked up at first use by the article's actual class, then kept in the article, which spares a
// hash search for each converted field. A class without a row is searched again at each call,
// since nil also means not yet looked up.
const void* TArticleDbXMLSconet::DescripteurDeLaClasse() const {
  if (!FDescripteur) FDescripteur = Descripteur(&ClasseArticle());
  return FDescripteur;
}

namespace {

const TDescripteurBEE* MonDescripteur(const TArticleDbXMLSconet& AArticle) {
  // exact: the pointer kept is a row of the table of classes.
  return static_cast<const TDescripteurBEE*>(AArticle.DescripteurDeLaClasse());
}

}  // namespace

const std::vector<TypeClasseArticle>& ClassesArticlesBEE() { return TableDesClasses().Classes; }

// Declares the base class's indexes, then the row's, and notes the number the table returns for
// each. Until this has run for a class, `InitialiserClePrimaire` gives no index for it and an
// address finds no holder in it.
void TArticleDbXMLSconet::DeclarerIndexParDefaut(TTable& ATable) {
  TArticleDbXML::DeclarerIndexParDefaut(ATable);
  const TDescripteurBEE* d = Descripteur(ATable.ClasseArticle());
  if (!d) return;
  // The list belongs to the class, not to one table. Emptied first, it keeps one number per index
  // of the row however many tables are declared: two for the pupils, at positions 0 and 1.
  d->NumerosIndex.clear();
  for (const auto& index : d->Index)
    d->NumerosIndex.push_back(ATable.AjouterIndex(index.Nom, {{index.Champ, dtTriCroissant, 0}}, ruiSansRegle));
}

// Tells the reader which element opens an article of this class and which ones open nested
// classes. A row without an `Element` registers only its nested ones.
void TArticleDbXMLSconet::InitialisationAssociationCleBase2emeNiveau(TDbXMLReader& AReader) {
  const TDescripteurBEE* d = MonDescripteur(*this);
  if (!d) return;
  if (d->Element) AReader.AssocierNomXMLTypeNoeud(d->Element, TN_NoeudArticle);
  for (const auto& imbrique : d->Imbriques)
    AReader.AssocierNomXMLTypeNoeud(imbrique.Element, imbrique.Noeud, imbrique.Classe);
}

void TArticleDbXMLSconet::InitialiserLesAssociationsPourLaTable(TDbXMLReader& AReader) {
  const TDescripteurBEE* d = MonDescripteur(*this);
  if (!d) return;
  int32_t nombre = 0;
  for (const auto& c : d->Champs) nombre = std::max(nombre, c.Numero);
  // Sized by the highest field number, not by the count of fields, plus one because numbers start
  // at 1: a division has fields 1 to 4 and asks for 5.
  AReader.SetNombreAssociationsIDChampXML(nombre + 1);
  // Fields without an element are filled by other methods and get no association.
  for (const auto& c : d->Champs)
    if (c.Element) AReader.AssocierIdChampArticleAuChampXML(c.Numero, c.Element);
}

// Writes one element's text into its field as the row prescribes. Plain conversions return nil; a
// reference returns whatever status the search produced.
IPtr<IErreurStatut> TArticleDbXMLSconet::Convertir(int32_t AID_Champ, const std::string& AValeur) {
  const TDescripteurBEE* d = MonDescripteur(*this);
  const TChampBEE* c = d ? d->Champ(AID_Champ) : nullptr;
  // A field without an element is refused like an unknown number: its value comes from a link or
  // from the root's name, not from an element's text.
  if (!c || !c->Element)
    return IPtr<IErreurStatut>(
        ::nv::Creer<TErreurStatut>(ClassName() + MsgChampInconnu, TypeErreurStatuts{TS_ERREUR, TS_TRACEDEBUG}));
  switch (c->Conversion) {
    case CB_Chaine: SetChampString(AID_Champ, AValeur); return nullptr;
    case CB_Trim: SetChampString(AID_Champ, Rogner(AValeur, true)); return nullptr;
    case CB_RTrim: SetChampString(AID_Champ, Rogner(AValeur, false)); return nullptr;
    case CB_Date: SetChampTDateTime(AID_Champ, TConversionBaseDbXML::ConvertirEnDate(AValeur)); return nullptr;
    case CB_Reel: SetChampReal(AID_Champ, TConversionBaseDbXML::ConvertirEnReel(AValeur)); return nullptr;
    case CB_Ref:
    case CB_RefTrim:
    case CB_RefRTrim: break;
  }
  // The two trimming variants cut the key as the target's own code was cut when stored; with
  // `CB_Ref` it is searched as received.
  const std::string cle = c->Conversion == CB_RefTrim    ? Rogner(AValeur, true)
                          : c->Conversion == CB_RefRTrim ? Rogner(AValeur, false)
                                                         : AValeur;
  IPtr<IErreurStatut> statut;
  TTableDbXML* table = nullptr;
  const TypeNumeroArticle numero =
      TConversionBaseDbXML::ChercherNumeroArticle(cle, c->Cible, c->PartieCle, FBaseDbXML, &statut, table);
  // Done whatever the search found: its number and table go into the field as they are, and its
  // status goes back to the caller.
  SetChampReference(AID_Champ, numero, table);
  return statut;
}

std::string TArticleDbXMLSconet::GetClePrimaire() {
  const TDescripteurBEE* d = MonDescripteur(*this);
  return d && d->Cle >= 0 ? GetChampString(d->Cle) : std::string();
}

void TArticleDbXMLSconet::InitialiserClePrimaire(const std::string& AValeur, int32_t& AIndexClePrimaire) {
  // `AucunArticle` also stands for no index here. It remains when the class has no key, or when
  // its indexes have no numbers yet; in the second case the key's field is still written.
  AIndexClePrimaire = AucunArticle;
  const TDescripteurBEE* d = MonDescripteur(*this);
  if (!d || d->Cle < 0) return;
  SetChampString(d->Cle, AValeur);
  if (!d->NumerosIndex.empty()) AIndexClePrimaire = d->NumerosIndex.front();
}

// Only the parameters' row has `Racine`; for the other classes the root's name is ignored.
void TArticleDbXMLSconet::InitNoeudRacine(const std::string& ANoeudRacine) {
  const TDescripteurBEE* d = MonDescripteur(*this);
  if (d && d->Racine) SetChampString(1, ANoeudRacine);
}

// Sets the fields that come from the enclosing article rather than from an element. The simple
// links stay unset, without error, when there is no parent; options and memberships search for the
// pupil by key and can return a status.
IPtr<IErreurStatut> TArticleDbXMLSconet::LierArticleASonParent() {
  const TDescripteurBEE* d = MonDescripteur(*this);
  if (!d) return nullptr;
  TArticleDbXML* parent = FArticleParent;
  switch (d->Lien) {
    case LB_Aucun: return nullptr;
    case LB_Structure:
      if (parent) {
        SetChampReference(2, parent);
        // The same membership class sits under both kinds of parent, so the parent's class
        // decides: true under a `GROUPE`, false under a `DIVISION`.
        SetChampBooleen(3, parent->ClasseArticle().HeriteDe(TArticleDbSconetBEEStructGroupe::ClasseStatique()));
      }
      return nullptr;
    case LB_Groupe:
      if (parent) SetChampReference(2, parent);
      return nullptr;
    case LB_Eleve:
      if (parent) SetChampReference(1, parent);
      return nullptr;
    case LB_Academie:
      // The academy is kept as its article number in an unsigned field, not as a reference like
      // the other links.
      if (parent) SetChampCardinal(1, static_cast<uint32_t>(parent->NumeroArticle()));
      return nullptr;
    case LB_EleveOption:
    case LB_EleveStructure: break;
  }
  // The parent here is an `OPTION` or `STRUCTURES_ELEVE` article, whose field 1 is `ELEVE_ID`.
  // Without a parent the search runs on an empty key.
  const std::string eleveId = parent ? parent->GetChampString(1) : std::string();
  IPtr<IErreurStatut> statut;
  TTableDbXML* eleves = nullptr;
  const TypeNumeroArticle eleve = TConversionBaseDbXML::ChercherNumeroArticle(
      eleveId, Cl<TArticleDbSconetBEEEleveEleve>(), false, FBaseDbXML, &statut, eleves);
  const bool trouve = eleve != AucunArticle;
  if (trouve) SetChampReference(1, eleve, eleves);
  // A membership hands back the search's own status. An option sends that status to the trace and
  // answers with its own message, and only when no pupil was found.
  if (d->Lien == LB_EleveStructure) return statut;
  if (statut && FBaseDbXML) FBaseDbXML->AddTrace(statut);
  if (trouve) return nullptr;
  return IPtr<IErreurStatut>(::nv::Creer<TErreurStatut>(FormaterMessage(MsgImpossibleLierParent, {ClassName()}),
                                                        TypeErreurStatuts{TS_ERREUR, TS_TRACEDEBUG}));
}

// Links addresses and holders in whichever order they are read: each side, once read, looks for
// the other. It returns nil on every path; the statuses of the writes go only to the trace.
IPtr<IErreurStatut> TArticleDbXMLSconet::TraitementApresLecture() {
  const TDescripteurBEE* d = MonDescripteur(*this);
  if (!d || d->RoleAdresse == RA_Aucun || !FBaseDbXML) return nullptr;
  const TAdresseBEE& a = *d->Adresse;
  if (d->RoleAdresse == RA_Porteur) {
    // A holder read after its address finds it here (the address attached only those read before it).
    const std::string id = GetChampString(a.ChampId);
    // A holder without an identifier has no address to look for, and one already linked keeps its
    // link.
    if (id.empty() || GetChampReference(a.ChampAdresse)) return nullptr;
    TTableDbXML* adresses = nullptr;
    const TypeNumeroArticle adresse =
        TConversionBaseDbXML::ChercherNumeroArticle(id, a.Adresse, false, FBaseDbXML, nullptr, adresses);
    // Not an error: the address may still come, and it will then attach this holder itself.
    if (adresse == AucunArticle) return nullptr;
    SetChampReference(a.ChampAdresse, adresse, adresses);
    // The reference was set after the article had been read, hence this `Modifier`; its outcome is
    // only traced, at debug level.
    FBaseDbXML->AddTrace(TErreurStatut::FactoryFromIErreur(Modifier(nullptr), TypeErreurStatuts{TS_TRACEDEBUG}));
    return nullptr;
  }
  TTableDbXML* porteurs = FBaseDbXML->TrouverTableDeTypeArticle(a.Porteurs);
  const TDescripteurBEE* dp = Descripteur(a.Porteurs);
  const std::string id = GetChampString(1);
  // `NumerosIndex` is empty until the holders' table has declared its indexes, hence the bound. An
  // empty identifier stops here too, or every holder without an address would match it.
  if (!porteurs || !dp || a.IndexPorteurs >= dp->NumerosIndex.size() || id.empty()) return nullptr;
  porteurs->SetEtat(EI_Valide);
  const int32_t index = dp->NumerosIndex[a.IndexPorteurs];
  // Only the identifier is filled in for the search, as the index used has that single field.
  TArticle* cle = FBaseDbXML->CopieDeRecherche(a.Porteurs);
  cle->SetChampString(a.ChampId, id);
  TypeResultatRecherche resultat = rrPasTrouve;
  TypeRangArticle rang = porteurs->ChercherRangArticle(cle, index, resultat);
  // No holder read so far has this identifier; one read later looks for the address on its own.
  if (resultat != rrExact) return nullptr;
  // The holder of a rank, read in its table (no copy); nil past the end.
  auto porteur = [&](TypeRangArticle ARang) -> TArticle* {
    // Ranks start at 1, so stepping back from the first rank asks for 0 and gets nil, which ends
    // the backward walk.
    if (ARang < 1 || ARang > porteurs->NombreArticles()) return nullptr;
    TArticle* p = porteurs->AccederParNumero(porteurs->NumeroDuRang(ARang, index), maTable);
    // The identifier is compared at each rank because this is what ends the walk within the table:
    // the first holder with a different one gives nil.
    return p && p->EstValide() && p->GetChampString(a.ChampId) == id ? p : nullptr;
  };
  // Equal keys may sit before the rank found.
  while (porteur(rang - 1)) --rang;
  // When no index of the holders orders them by their address, its write through a copy would write that
  // one field and tell its listeners: done where the holder stands instead, without the copy.
  TCustomChamp* champ = porteurs->Champ(a.ChampAdresse);
  // A field object that is nil counts as indexed, which sends the work to the copy path; the
  // direct path can then use `champ` without a test.
  bool indexee = !champ;
  // Goes through the indexes of the table itself, not those of the row, since the base class is
  // also given the chance to declare some. One use of the address field is enough to choose the
  // copy path.
  for (int32_t i = 0; i < porteurs->NombreIndex(); ++i)
    for (int32_t k = 0; porteurs->Index(i) && k < porteurs->Index(i)->NombreChamps(); ++k)
      if (porteurs->Index(i)->ChampIndex(k).NumeroChamp == a.ChampAdresse) indexee = true;
  // With identifiers 10, 20, 20, 20, 30 at ranks 1 to 5, a search for 20 that lands on rank 3 is
  // first moved back to 2, then this loop handles ranks 2, 3 and 4 and stops at 30. The writes do
  // not shift these ranks, as the index is on the identifier while the reference is another field:
  // 21 and 22 for the pupils.
  for (; porteur(rang); ++rang) {
    const TypeNumeroArticle numero = porteurs->NumeroDuRang(rang, index);
    if (!indexee) {
      // The field counts from 0 and article numbers from 1, so article 7 is at position 6. The old
      // reference is read before the write, because afterwards it is gone and the change could no
      // longer be detected.
      const TypeReferenceArticle avant = champ->GetReference(numero - 1);
      porteurs->AccederParNumero(numero, maTable)->SetChampReference(a.ChampAdresse, this);
      // Listeners are told only of a real change; a holder that already had this reference stays
      // silent.
      if (!(champ->GetReference(numero - 1) == avant)) champ->EventSurModificationChamp().Invoke(champ);
      continue;
    }
    // The copy is tied to the holder's number, so `Modifier` applies to that holder. It is
    // released at the end of each turn, once its status has been traced.
    TArticle* copie = TArticle::CreerTransitoire(a.Porteurs, porteurs, numero);
    copie->SetChampReference(a.ChampAdresse, this);
    FBaseDbXML->AddTrace(TErreurStatut::FactoryFromIErreur(copie->Modifier(nullptr), TypeErreurStatuts{TS_TRACEDEBUG}));
    copie->LibererTransitoire();
  }
  return nullptr;
}

}  // namespace nv
