/*
 * Gives three value types, a class reference, an access-path step (article class and field number)
 * and a base/table pair, the operations their arrays need: comparing, tracing, writing, reading
 * and declaring meta-information. A step compares through the class comparison, which itself goes
 * through the string one. Traces share one paragraph builder, and each reader takes its parts in
 * the order the matching writer put them. The array template is then instantiated over the three
 * method tables.
 */
#include "exchange/objectdb/conteneurs_noyau.h"

#include "core/chaines.h"
#include "exchange/objectdb/champs.h"

namespace nv {

namespace {
constexpr TGUID GuidClass = Guid("{D4EC16E9-4D1B-450B-901E-77AB44827CED}");
constexpr TGUID GuidItemInfoAcces = Guid("{23FC9DE7-67B3-43E5-8FB8-3F5594EBF695}");
constexpr TGUID GuidBaseEtTable = Guid("{0AEA4B07-197B-4D95-B0FB-40B4855818AD}");

// A nil class gives an empty name, so comparing and tracing need no nil test of their own.
std::string NomClasse(const TClasse* AClasse) { return AClasse ? AClasse->Nom : std::string(); }

// The attributes come through a callback because they must be produced between the opening and the
// closing of the paragraph. The callback has to use the traceur it receives: ATraceur may be nil,
// and the default one then takes its place.
std::string Paragraphe(const char* AType, TCustomTraceur* ATraceur,
                       const std::function<std::string(TCustomTraceur*)>& AAttributs) {
  TCustomTraceur* traceur = ATraceur ? ATraceur : TTraceurParDefaut::Traceur();
  std::string r = traceur->TracerDebutParagraphe("Donnee", AType);
  r += AAttributs(traceur);
  r += traceur->TracerFinParagraphe("Donnee");
  return r;
}
}  // namespace

// Classes are ordered by name, not by address, under the string rules: case does not count, and
// two descriptors with the same name compare as 0.
TypeResultatComparaison TMethodesClass::Comparer(const TClasse* a, const TClasse* b, int32_t AMode, TObject* AParam) {
  return TMethodesString::Comparer(NomClasse(a), NomClasse(b), AMode, AParam);
}

std::string TMethodesClass::Tracer(const TClasse* AValeur, bool, TCustomTraceur* ATraceur) {
  return Paragraphe("TClass", ATraceur,
                    [&](TCustomTraceur* t) { return t->TracerAttribut("Valeur", NomClasse(AValeur)); });
}

void TMethodesClass::Serialiser(const TClasse* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  AFormateur->WriteTClass(AValeur);
}

const TClasse* TMethodesClass::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  const TClasse* classe = nullptr;
  AFormateur->ReadTClass(classe);
  return classe;
}

IPtr<IMetaInfo> TMethodesClass::DeclarerMetaInfo() {
  // The lock is a local object, so it stays held until the registry lookup has returned.
  TVerrouMetaInfo verrou;
  return TSingletonMetaInfo::GetMetaInfo(GuidClass, "TCLASS");
}

TypeResultatComparaison TMethodesItemInfoAcces::Comparer(const TypeItemInfoAcces& a, const TypeItemInfoAcces& b,
                                                         int32_t AMode, TObject* AParam) {
  // The class decides first and the field number only breaks ties. Both get AMode, so mode 1
  // reverses the whole order: for one class, numbers 2 and 5 give -1, and 1 in mode 1.
  const TypeResultatComparaison r = TMethodesClass::Comparer(a.ClasseArticle, b.ClasseArticle, AMode, AParam);
  if (r != 0) return r;
  return TMethodesInteger::Comparer(a.NumeroChamp, b.NumeroChamp, AMode, AParam);
}

std::string TMethodesItemInfoAcces::Tracer(const TypeItemInfoAcces& AValeur, bool, TCustomTraceur* ATraceur) {
  return Paragraphe("TypeItemInfoAcces", ATraceur, [&](TCustomTraceur* t) {
    return t->TracerAttribut("ClasseArticle", NomClasse(AValeur.ClasseArticle)) +
           t->TracerAttribut("NumeroChamp", std::to_string(AValeur.NumeroChamp));
  });
}

void TMethodesItemInfoAcces::Serialiser(const TypeItemInfoAcces& AValeur, IFormatter* AFormateur,
                                        TypeClasseFormatSerialisation) {
  AFormateur->WriteTClass(AValeur.ClasseArticle);
  AFormateur->WriteInteger(AValeur.NumeroChamp);
}

TypeItemInfoAcces TMethodesItemInfoAcces::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  TypeItemInfoAcces valeur;
  const TClasse* classe = nullptr;
  AFormateur->ReadTClass(classe);
  // Only article classes are written here; another class read keeps the root.
  if (classe && classe->HeriteDe(ClasseArticleRacine())) valeur.ClasseArticle = static_cast<TypeClasseArticle>(classe);
  // Read even when the class was refused, since the number follows it in the stream and the next
  // value would otherwise start at the wrong place.
  AFormateur->ReadInteger(valeur.NumeroChamp);
  return valeur;
}

IPtr<IMetaInfo> TMethodesItemInfoAcces::DeclarerMetaInfo() {
  TVerrouMetaInfo verrou;
  return TSingletonMetaInfo::GetMetaInfo(GuidItemInfoAcces, "TypeItemInfoAcces");
}

TypeResultatComparaison TMethodesBaseEtTable::Comparer(const TypeBaseEtTable& a, const TypeBaseEtTable& b,
                                                       int32_t AMode, TObject*) {
  // Only the bases are compared: two pairs with the same base and different tables give 0.
  return TCustomComparable::ComparerInstances(a.Base, b.Base, AMode);
}

std::string TMethodesBaseEtTable::Tracer(const TypeBaseEtTable& AValeur, bool, TCustomTraceur* ATraceur) {
  return Paragraphe("TypeBaseEtTable", ATraceur, [&](TCustomTraceur* t) {
    TObject* base = AValeur.Base;
    std::string texteBase = base ? TCustomTracable::TraceInstance(base, false, t) : "NIL";
    // The table is described by its class name and its article class's name, not by its contents.
    std::string texteTable =
        AValeur.Table ? AValeur.Table->ClassName() + " de " + AValeur.Table->ClasseArticle()->Nom : std::string("NIL");
    return t->TracerAttribut("Base", texteBase) + t->TracerAttribut("Table", texteTable);
  });
}

void TMethodesBaseEtTable::Serialiser(const TypeBaseEtTable& AValeur, IFormatter* AFormateur,
                                      TypeClasseFormatSerialisation AFormat) {
  AFormateur->SerialiserObjet(AValeur.Base, AFormat);
  AFormateur->SerialiserObjet(AValeur.Table, AFormat);
}

TypeBaseEtTable TMethodesBaseEtTable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  // Bases and tables are not serialisable objects: what is read is dropped and the pair stays empty.
  TObject* base = AFormateur->DeserialiserObjet(AFormat);
  TObject* table = AFormateur->DeserialiserObjet(AFormat);
  // Both objects are read before this point, to move past all that Serialiser wrote; nothing
  // returned refers to them, so they are freed here.
  Liberer(base);
  Liberer(table);
  return TypeBaseEtTable{};
}

IPtr<IMetaInfo> TMethodesBaseEtTable::DeclarerMetaInfo() {
  TVerrouMetaInfo verrou;
  return TSingletonMetaInfo::GetMetaInfo(GuidBaseEtTable, "TypeBaseEtTable");
}

// Explicit instantiation compiles every ordinary member of the array class, so a method table must
// supply each operation the template calls, even one no caller uses.
template class _ARRAY_Classe<TMethodesClass, TParametreClass>;
template class _ARRAY_Classe<TMethodesItemInfoAcces, TParametreItemInfoAcces>;
template class _ARRAY_Classe<TMethodesBaseEtTable, TParametreBaseEtTable>;

}  // namespace nv
