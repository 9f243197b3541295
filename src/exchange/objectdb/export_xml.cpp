// The XML dump of the exchange object database: the referential, the schema and the data, written as
// libxml2 elements, each added as the last child of its parent.
#include <libxml/tree.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exchange/objectdb/base.h"
#include "exchange/objectdb/referentiel.h"
#include "exchange/objectdb/table.h"

namespace nv {

namespace {

// The null namespace makes libxml2 reuse the parent's, and the null content leaves the element
// empty for the attributes and children added afterwards.
xmlNodePtr Element(xmlNodePtr AParent, const char* ANom) {
  return xmlNewChild(AParent, nullptr, reinterpret_cast<const xmlChar*>(ANom), nullptr);
}

// libxml2 copies the name and the value, so callers may pass temporary strings.
void Attribut(xmlNodePtr ANoeud, const char* ANom, const std::string& AValeur) {
  xmlNewProp(ANoeud, reinterpret_cast<const xmlChar*>(ANom), reinterpret_cast<const xmlChar*>(AValeur.c_str()));
}

const char* TexteUnicite(TypeRegleUniciteIndex ARegle) {
  switch (ARegle) {
    case ruiSansRegle: return "sans";
    case ruiCleUnique: return "unique";
    case ruiCleUniqueSiNonNulle: return "saufzero";
  }
  // Reached only by a value outside the three rules, which is written as no rule.
  return "sans";
}

// Keeps the order of first appearance, which becomes the order of the exported elements. The
// search is linear, which suits short lists.
template <class T>
void AjouterUneFois(std::vector<T>& AListe, T AValeur) {
  if (std::find(AListe.begin(), AListe.end(), AValeur) == AListe.end()) AListe.push_back(AValeur);
}

}  // namespace

// An index appears only in the schema. For another kind it adds nothing and returns null, so a
// caller must not use the result unchecked.
_xmlNode* TIndex::SaveToXMLNode(_xmlNode* ANoeud, TypeGenreContenuExportXML AGenre) const {
  if (AGenre != gceSchema) return nullptr;
  xmlNodePtr index = Element(ANoeud, "index");
  Attribut(index, "nom", FNom);
  Attribut(index, "unicite", TexteUnicite(FRegleUnicite));
  // The elements follow the order of the key, the most significant field first, so their order
  // carries meaning for a reader of the dump. A key field that the table did not supply gets an
  // empty name.
  for (const TypeChampIndex& champ : FChamps) {
    xmlNodePtr element = Element(index, "champ");
    Attribut(element, "nom", champ.Champ ? champ.Champ->Nom() : std::string());
    Attribut(element, "sens", champ.Direction == dtTriDecroissant ? "decroissant" : "croissant");
    Attribut(element, "mode", std::to_string(champ.ModeComparaison));
  }
  return index;
}

// Returns the new element rather than its parent, so that an override can add its own children to
// it, as TTable does with its indexes.
_xmlNode* TCustomTable::SaveToXMLNode(_xmlNode* ANoeud, TypeGenreContenuExportXML) {
  xmlNodePtr table = Element(ANoeud, "table");
  Attribut(table, "classe", FClasseArticle->Nom);
  return table;
}

_xmlNode* TTable::SaveToXMLNode(_xmlNode* ANoeud, TypeGenreContenuExportXML AGenre) {
  xmlNodePtr table = TCustomTable::SaveToXMLNode(ANoeud, AGenre);
  // Only the indexes numbered from 1 up to, but not including, FIIndexPublics are written: with a
  // bound of 3, those are 1 and 2. Numbers without an index are skipped.
  if (AGenre == gceSchema)
    for (int32_t i = 1; i < FIIndexPublics; ++i)
      if (TIndex* index = Index(i)) index->SaveToXMLNode(table, AGenre);
  return table;
}

_xmlNode* TBase::SaveToXMLNode(_xmlNode* ANoeud, TypeGenreContenuExportXML AGenre) {
  // The referential is shared by the bases, so the base hands the work over with itself as the
  // filter and returns the node it was given, no "base" element being made. Only the referential
  // kind is passed on, so the call ends before the schema and data parts and cannot come back
  // here.
  if (AGenre == gceReferentiel) {
    TReferentiel::SaveToXMLNode(ANoeud, TypeSetGenreContenuExportXML().set(gceReferentiel), this);
    return ANoeud;
  }
  xmlNodePtr base = Element(ANoeud, "base");
  Attribut(base, "classe", ClassName());
  for (TTable* table : TReferentiel::ChercherTables(&ClasseArticleRacine(), this)) table->SaveToXMLNode(base, AGenre);
  return base;
}

// Writes this node, the fields it introduces and then its children inside it, so the nesting of
// elements mirrors the tree of article classes.
void TNoeudReferentiel::SaveToXMLNode(_xmlNode* ANoeud, TObject* ABase) {
  TypeBaseEtTable entree;
  // With a base given, a node that has no entry for it is left out together with its whole
  // subtree. A null base writes every node.
  if (ABase && !ChercherEntree(ABase, entree)) return;
  xmlNodePtr noeud = Element(ANoeud, "noeud");
  Attribut(noeud, "classe", FClasseArticle->Nom);
  for (const auto& champ : FNouveauxChamps) {
    xmlNodePtr element = Element(noeud, "champ");
    Attribut(element, "nom", champ->Libelle());
    Attribut(element, "type", champ->NomDuType());
  }
  for (TNoeudReferentiel* fils : FFils) fils->SaveToXMLNode(noeud, ABase);
}

// The sections come in a fixed order, referential, schema, data, whatever set is asked for. A null
// base covers the whole referential.
void TReferentiel::SaveToXMLNode(_xmlNode* ANoeud, TypeSetGenreContenuExportXML AGenres, TObject* ABase) {
  if (AGenres.test(gceReferentiel)) Racine()->SaveToXMLNode(Element(ANoeud, "referentiel"), ABase);
  // When only the referential is wanted, the search for tables below is spared.
  if (!AGenres.test(gceSchema) && !AGenres.test(gceData)) return;
  // Each base once with its class, each table without base once with its class.
  std::vector<TBase*> bases;
  std::vector<const TClasse*> classesBases;
  std::vector<TTable*> tables;
  std::vector<const TClasse*> classesTables;
  for (TTable* table : ChercherTables(&ClasseArticleRacine(), ABase)) {
    if (TBase* base = table->Base()) {
      AjouterUneFois(bases, base);
      AjouterUneFois(classesBases, &base->ClassType());
    } else {
      AjouterUneFois(tables, table);
      AjouterUneFois(classesTables, &table->ClassType());
    }
  }
  // Gives the first listed object whose exact class is the one asked for, or null. It stands for
  // its class in the schema.
  auto premier = [](auto& AListe, const TClasse* AClasse) {
    auto trouve = std::find_if(AListe.begin(), AListe.end(), [&](auto* o) { return &o->ClassType() == AClasse; });
    return trouve == AListe.end() ? nullptr : *trouve;
  };
  // The schema describes classes, so one object per class is enough: two bases of the same class
  // give one "base" element here and two under "data".
  if (AGenres.test(gceSchema)) {
    xmlNodePtr schema = Element(ANoeud, "schema");
    for (const TClasse* classe : classesTables)
      if (TTable* table = premier(tables, classe)) table->SaveToXMLNode(schema, gceSchema);
    for (const TClasse* classe : classesBases)
      if (TBase* base = premier(bases, classe)) base->SaveToXMLNode(schema, gceSchema);
  }
  // Data belongs to instances, so every base and every table without a base is written. Tables
  // with a base are reached through that base.
  if (AGenres.test(gceData)) {
    xmlNodePtr data = Element(ANoeud, "data");
    for (TTable* table : tables) table->SaveToXMLNode(data, gceData);
    for (TBase* base : bases) base->SaveToXMLNode(data, gceData);
  }
}

}  // namespace nv
