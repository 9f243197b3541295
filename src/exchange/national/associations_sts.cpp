/*
 * Builds the element tree of either file layout as flat lists and answers look-ups on it, then
 * does the same for the tags of a record's fields. The constructor and Reinitialiser both go
 * through InitialiserAssociations, which empties the lists and fills them from literal calls. No
 * pointer links the nodes: a child knows its father only by the father's name. Look-ups hand out
 * pointers still owned by the lists, so a refill leaves earlier results dangling. The field tags
 * start empty and are filled by callers through Ajouter. The conversions only forward to
 * TConversionBaseDbXML, which keeps one reading of texts for both exchanges.
 */
#include "exchange/national/associations_sts.h"

#include "exchange/national/conversion_db_xml.h"

namespace nv {

// Members are initialised in the order the class declares them, not the order written here. The
// test for the constant reads the parameter AType, so it does not depend on that order. For any
// other kind of element a value passed in is discarded.
TAssociationCleBase::TAssociationCleBase(std::string ANom, TypeNoeud AType, TypeArticle AArticleType,
                                         std::string ANomBalisePere, bool ADoitAvoirDesFils,
                                         std::string AValeurSiConstante)
    : FNom(std::move(ANom)),
      FType(AType),
      FArticleType(AArticleType),
      FNomBalisePere(std::move(ANomBalisePere)),
      FValeurSiConstante(AType == TN_NoeudValeurConstante ? std::move(AValeurSiConstante) : std::string()),
      FDoitAvoirDesFils(ADoitAvoirDesFils) {}

// The nv:: prefix is needed: without it the name would resolve to this member itself and the call
// would recurse without end.
std::string TAssociationCleBase::GetNomTypeArticle(int32_t ATypeArticle) { return nv::GetNomTypeArticle(ATypeArticle); }

TListeAssociationsCleBase::TListeAssociationsCleBase(TypeSchemaImportExport ASchema, bool AExporterLZYV)
    : FSchema(ASchema), FExporterLZYV(AExporterLZYV) {
  // Reads both FSchema and FExporterLZYV, so it can only run once the two are set.
  InitialiserAssociations();
}

// Destroys every association and builds new ones, even when ASchema is the current schema.
// Pointers got earlier from any look-up must be dropped before the call.
void TListeAssociationsCleBase::Reinitialiser(TypeSchemaImportExport ASchema) {
  FSchema = ASchema;
  InitialiserAssociations();
}

// The two record kinds play different parts. ATypeArticle picks the list, that is the record in
// whose element this one occurs; AArticleType is the kind of record the element itself carries.
// "SEMAINES", for example, is filed under AR_ALTERNANCE and carries AR_SEMAINE.
void TListeAssociationsCleBase::AjouterAssociation(TypeArticle ATypeArticle, const char* ANom, TypeNoeud AType,
                                                   TypeArticle AArticleType, const char* ANomBalisePere,
                                                   bool ADoitAvoirDesFils, const char* AValeurSiConstante) {
  // ATypeArticle indexes the array unchecked, so it must be below NombreTypesArticle. Each
  // association is allocated on its own, so its address stays the same when the vector grows.
  FList[static_cast<size_t>(ATypeArticle)].push_back(std::make_unique<TAssociationCleBase>(
      ANom, AType, AArticleType, ANomBalisePere, ADoitAvoirDesFils, AValeurSiConstante));
}

// A schema that is neither of the two leaves all the lists empty: InfoBaliseRacine then gives
// nullptr and NombreTotal gives 0.
void TListeAssociationsCleBase::InitialiserAssociations() {
  // Without this, a call through Reinitialiser would add the new tree after the old one, and
  // first-match look-ups would still find the old elements.
  for (auto& liste : FList) liste.clear();
  using A = TypeArticle;
  if (FSchema == TypeSchemaImportExport::sieZYVVersSTS) {
    // The empty father name marks the top of the tree; the other elements name a father declared
    // in the same branch.
    AjouterAssociation(A::AR_AUCUN, "EDT_STS", TN_NoeudRacine, A::AR_AUCUN, "");
    AjouterAssociation(A::AR_AUCUN, "PARAMETRES", TN_NoeudConteneur, A::AR_AUCUN, "EDT_STS");
    AjouterAssociation(A::AR_AUCUN, "DONNEES", TN_NoeudConteneur, A::AR_AUCUN, "EDT_STS");
    AjouterAssociation(A::AR_AUCUN, "UAJ", TN_NoeudTableChamp, A::AR_UAJ, "PARAMETRES");
    AjouterAssociation(A::AR_AUCUN, "ANNEE_SCOLAIRE", TN_NoeudTableChamp, A::AR_ANNEE_SCOLAIRE, "PARAMETRES");
    // The value comes from the last argument and not from a record, hence AR_AUCUN as the kind
    // carried.
    AjouterAssociation(A::AR_AUCUN, "APPLICATION_SOURCE", TN_NoeudValeurConstante, A::AR_AUCUN, "PARAMETRES", false,
                       "EDITEUR_PRIVE");
    // A collection takes two entries. The table element is filed where it occurs, the record
    // element under its own kind with the table as father: "HORAIRES" is in the AR_AUCUN list
    // under "DONNEES", and "HORAIRE" in the AR_HORAIRE list under "HORAIRES".
    AjouterAssociation(A::AR_AUCUN, "HORAIRES", TN_NoeudTable, A::AR_HORAIRE, "DONNEES");
    AjouterAssociation(A::AR_AUCUN, "ALTERNANCES", TN_NoeudTable, A::AR_ALTERNANCE, "DONNEES");
    AjouterAssociation(A::AR_AUCUN, "INDIVIDUS", TN_NoeudTable, A::AR_INDIVIDU, "DONNEES");
    AjouterAssociation(A::AR_AUCUN, "STRUCTURE", TN_NoeudConteneur, A::AR_AUCUN, "DONNEES");
    AjouterAssociation(A::AR_HORAIRE, "HORAIRE", TN_NoeudArticle, A::AR_HORAIRE, "HORAIRES");
    AjouterAssociation(A::AR_ALTERNANCE, "ALTERNANCE", TN_NoeudArticle, A::AR_ALTERNANCE, "ALTERNANCES");
    AjouterAssociation(A::AR_ALTERNANCE, "SEMAINES", TN_NoeudTable, A::AR_SEMAINE, "ALTERNANCE");
    // The weeks have no record element of their own: the field tag sits directly under the table.
    // The path is DONNEES, ALTERNANCES, ALTERNANCE, SEMAINES, DATE_DEBUT_SEMAINE.
    AjouterAssociation(A::AR_SEMAINE, "DATE_DEBUT_SEMAINE", TN_NoeudTableChamp, A::AR_SEMAINE, "SEMAINES");
    AjouterAssociation(A::AR_INDIVIDU, "INDIVIDU", TN_NoeudArticle, A::AR_INDIVIDU, "INDIVIDUS");
    AjouterAssociation(A::AR_AUCUN, "DIVISIONS", TN_NoeudTable, A::AR_DIVISION, "STRUCTURE");
    AjouterAssociation(A::AR_AUCUN, "GROUPES", TN_NoeudTable, A::AR_GROUPE, "STRUCTURE");
    AjouterAssociation(A::AR_INDIVIDU, "INDEMNITES", TN_NoeudTable, A::AR_INDEMNITE, "INDIVIDU");
    AjouterAssociation(A::AR_INDIVIDU, "ARES", TN_NoeudTable, A::AR_ARE, "INDIVIDU");
    AjouterAssociation(A::AR_DIVISION, "DIVISION", TN_NoeudArticle, A::AR_DIVISION, "DIVISIONS");
    AjouterAssociation(A::AR_GROUPE, "GROUPE", TN_NoeudArticle, A::AR_GROUPE, "GROUPES");
    AjouterAssociation(A::AR_INDEMNITE, "INDEMNITE", TN_NoeudArticle, A::AR_INDEMNITE, "INDEMNITES");
    AjouterAssociation(A::AR_ARE, "ARE", TN_NoeudArticle, A::AR_ARE, "ARES");
    // "SERVICES" is declared twice, here and under "GROUPE", in two different lists. "SERVICE"
    // needs one entry only, since its father's name fits both.
    AjouterAssociation(A::AR_DIVISION, "SERVICES", TN_NoeudTable, A::AR_SERVICE, "DIVISION");
    AjouterAssociation(A::AR_GROUPE, "DIVISIONS_APPARTENANCE", TN_NoeudTable, A::AR_DIVISION_APPARTENANCE, "GROUPE");
    AjouterAssociation(A::AR_GROUPE, "SERVICES", TN_NoeudTable, A::AR_SERVICE, "GROUPE");
    AjouterAssociation(A::AR_SERVICE, "SERVICE", TN_NoeudArticle, A::AR_SERVICE, "SERVICES");
    AjouterAssociation(A::AR_SERVICE, "ENSEIGNANTS", TN_NoeudTable, A::AR_ENSEIGNANT, "SERVICE");
    AjouterAssociation(A::AR_DIVISION_APPARTENANCE, "DIVISION_APPARTENANCE", TN_NoeudArticle,
                       A::AR_DIVISION_APPARTENANCE, "DIVISIONS_APPARTENANCE");
    AjouterAssociation(A::AR_ENSEIGNANT, "ENSEIGNANT", TN_NoeudArticle, A::AR_ENSEIGNANT, "ENSEIGNANTS");
    // Adds two entries, taking this schema from 30 to 32 elements. Without the flag the AR_COURS
    // list stays empty. The true argument applies to the table, so a teacher without any attached
    // lesson gets no empty "COURS_RATTACHES".
    if (FExporterLZYV) {
      AjouterAssociation(A::AR_ENSEIGNANT, "COURS_RATTACHES", TN_NoeudTable, A::AR_COURS, "ENSEIGNANT", true);
      AjouterAssociation(A::AR_COURS, "COURS", TN_NoeudArticle, A::AR_COURS, "COURS_RATTACHES");
    }
  } else if (FSchema == TypeSchemaImportExport::sieSTSVersZYV) {
    // The reading layout has 46 elements and does not consult FExporterLZYV.
    AjouterAssociation(A::AR_AUCUN, "STS_EDT", TN_NoeudRacine, A::AR_AUCUN, "");
    AjouterAssociation(A::AR_AUCUN, "PARAMETRES", TN_NoeudConteneur, A::AR_AUCUN, "STS_EDT");
    AjouterAssociation(A::AR_AUCUN, "NOMENCLATURES", TN_NoeudConteneur, A::AR_AUCUN, "STS_EDT");
    AjouterAssociation(A::AR_AUCUN, "DONNEES", TN_NoeudConteneur, A::AR_AUCUN, "STS_EDT");
    AjouterAssociation(A::AR_AUCUN, "STRUCTURE", TN_NoeudConteneur, A::AR_AUCUN, "DONNEES");
    // One element is both the table and its record here, so no separate TN_NoeudArticle entry
    // follows. "ACADEMIE" therefore names "UAJ" itself as father. The written layout declares the
    // same tag as TN_NoeudTableChamp.
    AjouterAssociation(A::AR_AUCUN, "UAJ", TN_NoeudTableArticle, A::AR_UAJ, "PARAMETRES");
    AjouterAssociation(A::AR_AUCUN, "ANNEE_SCOLAIRE", TN_NoeudTableArticle, A::AR_ANNEE_SCOLAIRE, "PARAMETRES");
    AjouterAssociation(A::AR_AUCUN, "TYPES_AHE", TN_NoeudTable, A::AR_TYPE_AHE, "NOMENCLATURES");
    AjouterAssociation(A::AR_AUCUN, "CIVILITES", TN_NoeudTable, A::AR_CIVILITE, "NOMENCLATURES");
    AjouterAssociation(A::AR_AUCUN, "MEFSTATS4", TN_NoeudTable, A::AR_MEFSTAT4, "NOMENCLATURES");
    AjouterAssociation(A::AR_AUCUN, "TAUX_PONDS", TN_NoeudTable, A::AR_TAUX_POND, "NOMENCLATURES");
    AjouterAssociation(A::AR_AUCUN, "MODS_COURS", TN_NoeudTable, A::AR_MOD_COURS, "NOMENCLATURES");
    AjouterAssociation(A::AR_AUCUN, "CONTRATS", TN_NoeudTable, A::AR_CONTRAT, "NOMENCLATURES");
    AjouterAssociation(A::AR_AUCUN, "MATIERES", TN_NoeudTable, A::AR_MATIERE, "NOMENCLATURES");
    AjouterAssociation(A::AR_AUCUN, "MEFS", TN_NoeudTable, A::AR_MEF, "NOMENCLATURES");
    AjouterAssociation(A::AR_AUCUN, "PROGRAMMES", TN_NoeudTable, A::AR_PROGRAMME, "NOMENCLATURES");
    AjouterAssociation(A::AR_AUCUN, "INDIVIDUS", TN_NoeudTable, A::AR_INDIVIDU, "DONNEES");
    AjouterAssociation(A::AR_AUCUN, "DIVISIONS", TN_NoeudTable, A::AR_DIVISION, "STRUCTURE");
    AjouterAssociation(A::AR_AUCUN, "GROUPES", TN_NoeudTable, A::AR_GROUPE, "STRUCTURE");
    AjouterAssociation(A::AR_UAJ, "ACADEMIE", TN_NoeudTableArticle, A::AR_ACADEMIE, "UAJ");
    AjouterAssociation(A::AR_TYPE_AHE, "TYPE_AHE", TN_NoeudArticle, A::AR_TYPE_AHE, "TYPES_AHE");
    AjouterAssociation(A::AR_CIVILITE, "CIVILITE", TN_NoeudArticle, A::AR_CIVILITE, "CIVILITES");
    AjouterAssociation(A::AR_MEFSTAT4, "MEFSTAT4", TN_NoeudArticle, A::AR_MEFSTAT4, "MEFSTATS4");
    AjouterAssociation(A::AR_TAUX_POND, "TAUX_POND", TN_NoeudArticle, A::AR_TAUX_POND, "TAUX_PONDS");
    AjouterAssociation(A::AR_MOD_COURS, "MOD_COURS", TN_NoeudArticle, A::AR_MOD_COURS, "MODS_COURS");
    AjouterAssociation(A::AR_CONTRAT, "CONTRAT", TN_NoeudArticle, A::AR_CONTRAT, "CONTRATS");
    AjouterAssociation(A::AR_MATIERE, "MATIERE", TN_NoeudArticle, A::AR_MATIERE, "MATIERES");
    AjouterAssociation(A::AR_MEF, "MEF", TN_NoeudArticle, A::AR_MEF, "MEFS");
    AjouterAssociation(A::AR_PROGRAMME, "PROGRAMME", TN_NoeudArticle, A::AR_PROGRAMME, "PROGRAMMES");
    // The children of "INDIVIDU" are entered before "INDIVIDU" itself. In the AR_INDIVIDU list
    // rank 0 is therefore "PROFS_PRINC" here, but "INDIVIDU" in the other schema: rank 0 must not
    // be taken for the record's own element.
    AjouterAssociation(A::AR_INDIVIDU, "PROFS_PRINC", TN_NoeudTable, A::AR_PROF_PRINC, "INDIVIDU");
    AjouterAssociation(A::AR_INDIVIDU, "DISCIPLINES", TN_NoeudTable, A::AR_PROF_DISC, "INDIVIDU");
    AjouterAssociation(A::AR_INDIVIDU, "INDIVIDU", TN_NoeudArticle, A::AR_INDIVIDU, "INDIVIDUS");
    AjouterAssociation(A::AR_PROF_PRINC, "PROF_PRINC", TN_NoeudArticle, A::AR_PROF_PRINC, "PROFS_PRINC");
    AjouterAssociation(A::AR_PROF_DISC, "DISCIPLINE", TN_NoeudArticle, A::AR_PROF_DISC, "DISCIPLINES");
    AjouterAssociation(A::AR_DIVISION, "DIVISION", TN_NoeudArticle, A::AR_DIVISION, "DIVISIONS");
    // Like "SERVICES", this table is also declared under "GROUPE", and the single
    // "MEF_APPARTENANCE" entry serves both.
    AjouterAssociation(A::AR_DIVISION, "MEFS_APPARTENANCE", TN_NoeudTable, A::AR_MEF_APPARTENANCE, "DIVISION");
    AjouterAssociation(A::AR_DIVISION, "SERVICES", TN_NoeudTable, A::AR_SERVICE, "DIVISION");
    AjouterAssociation(A::AR_GROUPE, "GROUPE", TN_NoeudArticle, A::AR_GROUPE, "GROUPES");
    AjouterAssociation(A::AR_GROUPE, "DIVISIONS_APPARTENANCE", TN_NoeudTable, A::AR_DIVISION_APPARTENANCE, "GROUPE");
    AjouterAssociation(A::AR_GROUPE, "MEFS_APPARTENANCE", TN_NoeudTable, A::AR_MEF_APPARTENANCE, "GROUPE");
    AjouterAssociation(A::AR_GROUPE, "SERVICES", TN_NoeudTable, A::AR_SERVICE, "GROUPE");
    AjouterAssociation(A::AR_MEF_APPARTENANCE, "MEF_APPARTENANCE", TN_NoeudArticle, A::AR_MEF_APPARTENANCE,
                       "MEFS_APPARTENANCE");
    AjouterAssociation(A::AR_DIVISION_APPARTENANCE, "DIVISION_APPARTENANCE", TN_NoeudArticle,
                       A::AR_DIVISION_APPARTENANCE, "DIVISIONS_APPARTENANCE");
    AjouterAssociation(A::AR_SERVICE, "SERVICE", TN_NoeudArticle, A::AR_SERVICE, "SERVICES");
    AjouterAssociation(A::AR_SERVICE, "ENSEIGNANTS", TN_NoeudTable, A::AR_ENSEIGNANT, "SERVICE");
    AjouterAssociation(A::AR_ENSEIGNANT, "ENSEIGNANT", TN_NoeudArticle, A::AR_ENSEIGNANT, "ENSEIGNANTS");
  }
}

// Each of the two schemas declares one root, so the order of the lists does not affect the answer
// for them.
const TAssociationCleBase* TListeAssociationsCleBase::InfoBaliseRacine() const {
  for (const auto& liste : FList)
    for (const auto& association : liste)
      if (association->Type() == TN_NoeudRacine) return association.get();
  return nullptr;
}

// Gives the upper bound, excluded, of the ranks accepted by GetAssociationParRangGlobal.
int32_t TListeAssociationsCleBase::NombreTotal() const {
  size_t total = 0;
  for (const auto& liste : FList) total += liste.size();
  return static_cast<int32_t>(total);
}

// Walks the lists, taking off the size of each one passed. With lists of 3, 0 and 2 elements, rank
// 4 becomes 1 after the first, stays 1 after the empty one, and gives the second element of the
// third.
const TAssociationCleBase* TListeAssociationsCleBase::GetAssociationParRangGlobal(int32_t ARang) const {
  if (ARang < 0) return nullptr;
  auto reste = static_cast<size_t>(ARang);
  for (const auto& liste : FList) {
    if (reste < liste.size()) return liste[reste].get();
    // Reached only when reste is at least the size of the list, so the unsigned subtraction cannot
    // wrap.
    reste -= liste.size();
  }
  return nullptr;
}

// A name is not unique over the whole tree. For "SERVICES", present under both divisions and
// groups, this returns the one whose record kind comes first; use ChercherAssociation when the
// enclosing record matters.
const TAssociationCleBase* TListeAssociationsCleBase::ChercherAssociationParNom(const std::string& ANom) const {
  for (const auto& liste : FList)
    for (const auto& association : liste)
      if (association->Nom() == ANom) return association.get();
  return nullptr;
}

// Only the rank is checked, and a bad one gives nullptr; ATypeArticle must be a valid kind.
const TAssociationCleBase* TListeAssociationsCleBase::GetAssociation(TypeArticle ATypeArticle, int32_t ARang) const {
  const auto& liste = FList[static_cast<size_t>(ATypeArticle)];
  if (ARang < 0 || static_cast<size_t>(ARang) >= liste.size()) return nullptr;
  return liste[static_cast<size_t>(ARang)].get();
}

int32_t TListeAssociationsCleBase::GetNombreAssociations(TypeArticle ATypeArticle) const {
  return static_cast<int32_t>(FList[static_cast<size_t>(ATypeArticle)].size());
}

// Searches the list of one record kind, where both schemas keep names unique, so repeated tags
// such as "SERVICES" are told apart by their enclosing record.
const TAssociationCleBase* TListeAssociationsCleBase::ChercherAssociation(TypeArticle ATypeArticle,
                                                                          const std::string& ANom) const {
  for (const auto& association : FList[static_cast<size_t>(ATypeArticle)])
    if (association->Nom() == ANom) return association.get();
  return nullptr;
}

TListeAssociationsIDChampNomBalise::TListeAssociationsIDChampNomBalise(TypeSchemaImportExport ASchema,
                                                                       TypeTraitementGEP ATypeTraitement)
    : FSchema(ASchema), FTypeTraitement(ATypeTraitement) {}

// The reference stays valid while more tags are added, since each tag has its own allocation; it
// ends with Vider or with the list. Duplicate names are accepted, and GetIdChamp then finds the
// first one.
TAssociationIDChampNomBalise& TListeAssociationsIDChampNomBalise::Ajouter(const std::string& ANom, int32_t AId,
                                                                          bool AIsAttribute, bool ABaliseObligatoire) {
  FList.push_back(std::make_unique<TAssociationIDChampNomBalise>(
      TAssociationIDChampNomBalise{ANom, AId, AIsAttribute, ABaliseObligatoire}));
  return *FList.back();
}

const TAssociationIDChampNomBalise* TListeAssociationsIDChampNomBalise::GetAssociation(int32_t ARang) const {
  if (ARang < 0 || static_cast<size_t>(ARang) >= FList.size()) return nullptr;
  return FList[static_cast<size_t>(ARang)].get();
}

int32_t TListeAssociationsIDChampNomBalise::GetIdChamp(const std::string& ANom) const {
  bool attribut = false, obligatoire = false;
  return GetIdChamp(ANom, attribut, obligatoire);
}

// Both flags are written on every path, so callers need not initialise them. A tag added with Id
// -1 cannot be told from a missing one by the result.
int32_t TListeAssociationsIDChampNomBalise::GetIdChamp(const std::string& ANom, bool& AIsAttribute,
                                                       bool& ABaliseObligatoire) const {
  for (const auto& association : FList)
    if (association->Nom == ANom) {
      AIsAttribute = association->IsAttribute;
      ABaliseObligatoire = association->BaliseObligatoire;
      return association->Id;
    }
  AIsAttribute = false;
  ABaliseObligatoire = false;
  return -1;
}

// The file's dates are those the XML exchange bases read as "yyyy-mm-dd".
TDateTime TConversionImportExport::ConvertirEnDate(const std::string& AChaine) {
  return TConversionBaseDbXML::ConvertirEnDateXML(AChaine);
}

std::string TConversionImportExport::ConvertirDeDate(TDateTime ADate) {
  return TConversionBaseDbXML::ConvertirDeDateXML(ADate);
}

// The failure value seen through the unsigned type is 4294967295, so a caller must compare with
// that and not test for a negative number.
uint32_t TConversionImportExport::ConvertirEnEntier(const std::string& AChaine) {
  return TConversionBaseDbXML::ConvertirEnEntier(AChaine);
}

std::string TConversionImportExport::ConvertirDeEntier(uint32_t AEntier, int32_t AMinValue, int32_t AMaxValue) {
  return TConversionBaseDbXML::ConvertirDeEntier(AEntier, AMinValue, AMaxValue);
}

double TConversionImportExport::ConvertirEnReel(const std::string& AChaine) {
  return TConversionBaseDbXML::ConvertirEnReel(AChaine);
}

std::string TConversionImportExport::ConvertirDeReel(double AReel) {
  return TConversionBaseDbXML::ConvertirDeReel(AReel);
}

bool TConversionImportExport::ConvertirEnBooleen(const std::string& AChaine) {
  return TConversionBaseDbXML::ConvertirEnBooleen(AChaine);
}

std::string TConversionImportExport::ConvertirDeBooleen(bool ABoolean) {
  return TConversionBaseDbXML::ConvertirDeBooleen(ABoolean);
}

std::string TConversionImportExport::DureeDeMinutesEnChaineSTS(uint32_t ADureeMinutes) {
  return TConversionBaseDbXML::DureeDeMinutesEnChaineSTS(ADureeMinutes);
}

// Defined out of line although empty: as the first virtual function that is neither pure nor
// inline, each destructor fixes its class's virtual table in this file.
TCustomReader::~TCustomReader() = default;
TCustomWriter::~TCustomWriter() = default;

}  // namespace nv
