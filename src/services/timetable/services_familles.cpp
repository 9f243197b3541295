/*
 * Creates, renames and deletes families, their sub-families and the relations that place elements
 * in them. Most methods fill or complete a record and hand it to the Standard helpers of the
 * service base; only placing an element and rewriting a relation call the table directly.
 * Deletions run downwards through the Cascades arrays, from family to sub-families to relations,
 * and each step goes through the service that owns the records. A relation stores its sub-family
 * and also its family, so the methods that build one from a sub-family look the family up instead
 * of asking the caller for it.
 */
#include "services/timetable/services_familles.h"

#include <iterator>

#include "model/timetable/table_zyv_famille.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceFamille)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceSousFamille)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationFamille)

namespace {

using O = TypeOptionOperationTableau;

// The table of the elements of each genre, in the order of TypeGenreFamille (FamAucun has none: such an
// element travels as it is).
constexpr const char* const TablesGenreFamille[8] = {nullptr,   "FMatiere", "FProfesseur", "FGroupe",
                                                     "FClasse", "FSalle",   "FCours",      "FEleve"};
static_assert(std::size(TablesGenreFamille) == static_cast<size_t>(TypeGenreFamille::FamEleve) + 1);

}  // namespace

// --- the families ---------------------------------------------------------------------------------------

// The sub-families go with their own relations; the relations still naming the family are taken after.
const TCascadeZYV TServiceFamille::Cascades[2] = {
    {"its sub-families", [](TBaseXiZYV& b, uint32_t f) { return b.FSousFamille->NumerosArticlesDeFamilleNumero(f); },
     SupprimerParService<IServiceSousFamille>},
    {"its relations left",
     [](TBaseXiZYV& b, uint32_t f) { return b.FRelationFamille->NumerosArticlesDeFamilleNumero(f); },
     SupprimerParService<IServiceRelationFamille>}};

// ANumeroCree is assigned only once the helper has returned, so an exception leaves the caller's
// variable as it was. The other creations that return a helper's result behave the same way.
void TServiceFamille::CreerSurModele(TypeFamille& AFamille, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AFamille);
}

void TServiceFamille::Creer(const std::string& ANom, TypeGenreFamille AGenreFamille, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeFamille& f) {
    f.Nom = ANom;
    f.GenreFamille = AGenreFamille;
  });
}

// With family 3 holding sub-families 11 and 12, the first cascade step deletes both through their
// service, whose own cascade takes their relations. The second step then looks for relations still
// carrying family 3, and the family's record goes last.
void TServiceFamille::Supprimer(uint32_t ANumeroFamille) { SupprimerStandard(ANumeroFamille); }

void TServiceFamille::ModifierNom(uint32_t ANumeroFamille, const std::string& ANom) {
  ModifierStandard(
      ANumeroFamille, [&](TypeFamille& f) { f.Nom = ANom; }, TypeVerificationModification::Aucune);
}

// --- the sub-families -----------------------------------------------------------------------------------

const TCascadeZYV TServiceSousFamille::Cascades[1] = {
    {"its relations",
     [](TBaseXiZYV& b, uint32_t s) { return b.FRelationFamille->NumerosArticlesDeSousFamilleNumero(s); },
     SupprimerParService<IServiceRelationFamille>}};

void TServiceSousFamille::CreerSurModele(TypeSousFamille& ASousFamille, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ASousFamille);
}

void TServiceSousFamille::Creer(const std::string& ANom, uint32_t ANumeroFamille, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeSousFamille& s) {
    s.Nom = ANom;
    // This is the link that RelationDeSousFamille reads back later to fill in the family of a
    // relation.
    s.NumeroFamille = ANumeroFamille;
  });
}

void TServiceSousFamille::Supprimer(uint32_t ANumeroSousFamille) { SupprimerStandard(ANumeroSousFamille); }

void TServiceSousFamille::ModifierNom(uint32_t ANumeroSousFamille, const std::string& ANom) {
  ModifierStandard(
      ANumeroSousFamille, [&](TypeSousFamille& s) { s.Nom = ANom; }, TypeVerificationModification::Aucune);
}

// --- the relations --------------------------------------------------------------------------------------

const TActionDeclaree TServiceRelationFamille::Actions[1] = {
    {MethodeDe<IServiceRelationFamille>("AssocierSousFamilleAElement"), TypeDroitDe::DE_Modifier}};

// Builds the record in memory and writes nothing. The genre is taken as given and is not compared
// with that of the family.
TypeRelationFamille TServiceRelationFamille::RelationDeSousFamille(uint32_t ANumeroSousFamille,
                                                                   TypeGenreFamille AGenreFamille,
                                                                   uint32_t ANumeroElement) {
  TypeRelationFamille relation{};
  // The defaults must be laid down before the fields below, otherwise they could overwrite them.
  Table()->InitialiserArticle_(&relation);
  relation.NumeroSousFamille = ANumeroSousFamille;
  relation.NumeroElement = ANumeroElement;
  // Looked up rather than received, so a relation built here names the family its sub-family has
  // at that moment.
  relation.NumeroFamille = FBaseXiZYV->FSousFamille->NumeroFamilleDeSousFamilleNumero(ANumeroSousFamille);
  relation.GenreFamille = AGenreFamille;
  return relation;
}

void TServiceRelationFamille::CreerSurModele(TypeRelationFamille& ARelationFamille, uint32_t& ANumeroCree) {
  // The genre is read from this family just below, so the family must be known to exist first;
  // false also refuses the number 0.
  TXi::VerifierReference(FBaseXiZYV->FFamille, ARelationFamille.NumeroFamille, false);
  // Replaces whatever genre the caller put in the model.
  ARelationFamille.GenreFamille = FBaseXiZYV->FFamille->GenreFamilleDeFamilleNumero(ARelationFamille.NumeroFamille);
  ANumeroCree = CreerSurModeleStandard(ARelationFamille);
}

void TServiceRelationFamille::Creer(uint32_t ANumeroSousFamille, TypeGenreFamille AGenreFamille,
                                    uint32_t ANumeroElement, uint32_t& ANumeroCree) {
  TypeRelationFamille relation = RelationDeSousFamille(ANumeroSousFamille, AGenreFamille, ANumeroElement);
  // Goes straight to the helper and not through CreerSurModele, which would replace the genre
  // given by that of the family.
  ANumeroCree = CreerSurModeleStandard(relation);
}

// The existing relation is searched by family and element, not by sub-family. If element 40 has
// relation 7 in sub-family 11 of family 3, placing it in sub-family 12 of the same family finds 7,
// rewrites it to name 12 and returns 7.
void TServiceRelationFamille::AssocierSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamille AGenreFamille,
                                                          uint32_t ANumeroElement, uint32_t& ANumeroRelation) {
  TXiClientServeur<TypeRelationFamille>* table = Table();
  TypeRelationFamille relation = RelationDeSousFamille(ANumeroSousFamille, AGenreFamille, ANumeroElement);
  // The writes below call the table without the Standard helpers, so the references are checked
  // here, before the search and before either write.
  table->ExceptionSurReferencesInvalides_(&relation);
  ANumeroRelation =
      FBaseXiZYV->FRelationFamille->NumeroRelationFamilleParFamilleEtElement(relation.NumeroFamille, ANumeroElement);
  if (ANumeroRelation != 0) {
    // The element's relation in the family moves to the sub-family, keeping its number and ident.
    relation.Ident = table->NumeroEnIdent(ANumeroRelation);
    table->ModifierCS(ANumeroRelation, relation);
    return;
  }
  // The search gave 0, meaning no relation in this family yet. The same variable now receives the
  // new number, and a 0 from the creation is turned into an exception.
  ANumeroRelation = table->CreerCS(relation);
  if (ANumeroRelation == 0) DeclencherCreationImpossible(table);
}

void TServiceRelationFamille::Supprimer(uint32_t ANumeroRelationFamille) { SupprimerStandard(ANumeroRelationFamille); }

void TServiceRelationFamille::ModifierSurModele(uint32_t ANumeroRelationFamille,
                                                TypeRelationFamille& ARelationFamille) {
  TXiClientServeur<TypeRelationFamille>* table = Table();
  // A bad reference in the model is refused before the caller's record or the table is touched.
  table->ExceptionSurReferencesInvalides_(&ARelationFamille);
  // The stored ident stays whatever the model carries.
  ARelationFamille.Ident = table->Get(ANumeroRelationFamille).Ident;
  // The whole record is replaced, so a field the caller left unset in the model overwrites the
  // stored one; the ident alone is taken from the table.
  table->ModifierCS(ANumeroRelationFamille, ARelationFamille);
}

}  // namespace nv
