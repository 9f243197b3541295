// Articles: the base class of every record class of the exchange database, the descriptors of the
// declared fields, the article class declaration and the field "Articles" of a table.
//
// Declaring an article class. A descendant of `TArticle` declares itself and its fields once, in the
// published-property form (proprietes_publiees.h), with NV_ARTICLE:
//   class TEleve : public TArticle {
//     NV_ARTICLE(TEleve, TArticle,
//                (0, Nom, String),        // field 0: a TChampString
//                (1, Naissance, DateTime)) // field 1: a TChampTDateTime
//    public:
//     static void DeclarerIndexParDefaut(TTable& ATable);  // optional: the class's indexes
//   };
// Each item is (field number, name, type word); numbers follow on from the parent class's fields. The
// type word gives the type name through which the table finds the field class in the meta-information
// registry (champs.h): Cardinal, Integer, Int64, Boolean, Single, Real, String, DateTime, Duree. The
// macro gives typed accessors `GetNom()` / `SetNom(v)` over the article's typed accessors (`GetChampString`
// ...). The class operations `DeclarerIndexParDefaut`, `CreerArticlesParDefaut` and
// `GetArticleParDefaut` are static members a class may redefine (the parent's stand otherwise), and so is
// `DeclarerChemins`, which makes some of the class's own fields virtual (infos_acces.h).
// Objet<C> of an article class C is a reference field (TChampReference), Objet<C> of another class an
// object field, Interface<I> an interface field.
//
// An article object is the handle through which a caller reads and writes one stored article by field
// number: a table's own article object (maTable) is made by the table's field "Articles" on the first
// access to its number and destroyed at the table's next compaction or with the table. A transient copy
// (maTransitoire) is a slot of the table of transients of its class (transitoires.h): its values are its
// own, its identity (number, table, reference) its original's; the positioning operations move it through
// a stored table in the order of an index.
//
// Use after a collection: the article objects of the tables are destroyed at each collection of the
// collectable-objects service (service_collectables.h), that is at the program's next wait for a message.
// With the check on (the default of a build without NDEBUG, or SetVerifierApresCollecte), a collected
// article object is kept aside, marked, until the end of the process, and any read or write of its
// values raises EArticleCollecte instead of touching freed memory.
//
// Ownership: see each class. Threads: main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/erreur.h"
#include "core/proprietes_publiees.h"
#include "exchange/objectdb/champs.h"
#include "exchange/objectdb/index.h"

namespace nv {

class TOptionsVerification;

class TCustomTable;
class TTable;
class TBase;
class TTableDeTransitoires;
class TInfosAcces;
class TCustomFiltreArticle;

// One link of a virtual field's path as a class declares it: the class of the articles it goes through,
// a field number of that class, the factory of its filter (nil: keep everything).
struct TypeLienChemin {
  TypeClasseArticle ClasseArticle;
  int32_t NumeroChamp;
  TCustomFiltreArticle* (*FabriqueFiltre)() = nullptr;
};

enum TypeModeArticle : uint8_t { maTable, maTransitoire, maAlias };

inline constexpr const char* MsgArticleCollecte =
    "Article %s (handle %s) utilisé après la collecte %s qui l'a détruit (créé après la collecte %s)";

// A use of an article object that a collection destroyed (the check on).
NV_EXCEPTION(EArticleCollecte, Exception)

// The descriptor of one declared field: the published property with the reference settings.
class TChampPublie : public TProprietePubliee {
  NV_CLASSE(TChampPublie, TProprietePubliee)
 public:
  // References indexed, accepting empty references, redirected to the default article on deletion.
  TChampPublie(const TClasse* AClasseParente, const TInfoPropriete& AInfosPropriete);
  ~TChampPublie() override;

  bool ReferenceIndexee() const { return FReferenceIndexee; }
  bool ReferenceNulle() const { return FReferenceNulle; }
  TypeRegleSuppressionReference RegleSuppressionReference() const { return FRegleSuppressionReference; }
  bool LibererValeurs() const { return FLibererValeurs; }
  // The reference settings a table takes at its creation.
  void SetReferenceIndexee(bool AValeur) { FReferenceIndexee = AValeur; }
  void SetReferenceNulle(bool AValeur) { FReferenceNulle = AValeur; }
  void SetRegleSuppressionReference(TypeRegleSuppressionReference AValeur) { FRegleSuppressionReference = AValeur; }
  void SetLibererValeurs(bool AValeur) { FLibererValeurs = AValeur; }
  // A field with a path is virtual (infos_acces.h): not stored, computed along the path.
  bool Virtuel() const { return FInfosAcces != nullptr; }
  TInfosAcces* InfosAcces() const { return FInfosAcces.get(); }
  // Makes this field virtual with that path, when it belongs to AListe (a class's own declaration).
  void Referencer(const std::vector<TChampPublie*>& AListe, const std::vector<TypeLienChemin>& AChemin);

 private:
  bool FReferenceIndexee = true;
  bool FReferenceNulle = true;
  TypeRegleSuppressionReference FRegleSuppressionReference = RSR_ValeurParDefaut;
  bool FLibererValeurs = false;
  UniqueObjet<TInfosAcces> FInfosAcces;
};

// The descriptors of a class's fields in field order; never owns them.
using TListeChampsPublies = std::vector<TChampPublie*>;

class TArticle : public TObjetInterfacable, public virtual ITracable {
 public:
  static const TClasseArticle& ClasseStatique() { return ClasseArticleRacine(); }
  const TClasse& ClassType() const override { return ClasseStatique(); }
  const TClasseArticle& ClasseArticle() const { return static_cast<const TClasseArticle&>(ClassType()); }

  // Made by the table's field "Articles", not by callers: designates index ANumero - 1 of ATable.
  TArticle(TCustomTable* ATable, TypeModeArticle AModeArticle, TypeNumeroArticle ANumero);
  ~TArticle() override;

  // --- the class operations of TArticle: nothing, nil ---
  // The published fields, the parent's first then the class's own, as the core's published properties.
  static const TInfosProprietes& ProprietesPubliees();
  static void DeclarerIndexParDefaut(TTable&) {}
  static void CreerArticlesParDefaut(TTable&) {}
  static TArticle* GetArticleParDefaut(TTable&) { return nullptr; }
  static void DeclarerChemins(const std::vector<TChampPublie*>&) {}
  // The descriptors of every field of a class, inherited first (position = field number), new objects
  // owned by the caller.
  static std::vector<UniqueObjet<TChampPublie>> DeclarerChamps(TypeClasseArticle AClasse);
  // Declares the twelve field classes' meta-information.
  static void DeclarerMetaInfoChamps() { TCustomChamp::DeclarerMetaInfoChamps(); }

  // Whether the tables keep their collected article objects aside to catch a later use.
  static bool VerifierApresCollecte();
  static void SetVerifierApresCollecte(bool AValeur);

  int32_t Handle() const { return FHandle; }
  TypeModeArticle ModeArticle() const { return FModeArticle; }
  TCustomTable* Table() const { return FTable; }
  TypeIndiceArticle IndiceArticle() const { return FIndice; }
  TypeRangArticle DernierRang() const { return FDernierRang; }
  void SetDernierRang(TypeRangArticle AValeur) { FDernierRang = AValeur; }
  TypeRangArticle* DernierRangModifiable() { return &FDernierRang; }
  TypeEtatInstance Etat() const { return FEtat; }

  void Invalider();
  void Revalider() { FEtat = EI_Valide; }
  // Valid, with a table that still knows its index.
  bool EstValide() const;
  virtual bool EstDefaut() { return false; }

  // (index, table); the all-zero reference when not valid.
  TypeReferenceArticle ReferenceOriginal() const;
  TypeNumeroArticle NumeroArticle() const;
  TCustomTable* TableOriginal() const;
  TBase* BaseOriginal() const;
  // This article now designates article ANumeroArticle of ATable.
  // A transient takes it as its original instead (its values copied when ACopierArticle).
  void ReferencerArticle(TCustomTable* ATable, TypeNumeroArticle ANumeroArticle, bool ACopierArticle);
  // A transient forgets its original; nothing for the other articles.
  void DereferencerArticle();
  // Articles of different classes by class name (case ignored), else the table's field by field order.
  int ComparerAvec(TArticle* AArticle);
  // What the indexes need to search this article's key.
  TypeCleRecherche CleRecherche();

  // --- values by field number; a field of another class raises EInvalidCast ---
  uint32_t GetChampCardinal(int32_t ANumeroChamp) const;
  void SetChampCardinal(int32_t ANumeroChamp, uint32_t AValeur);
  int32_t GetChampInteger(int32_t ANumeroChamp) const;
  void SetChampInteger(int32_t ANumeroChamp, int32_t AValeur);
  int64_t GetChampInt64(int32_t ANumeroChamp) const;
  void SetChampInt64(int32_t ANumeroChamp, int64_t AValeur);
  bool GetChampBooleen(int32_t ANumeroChamp) const;
  void SetChampBooleen(int32_t ANumeroChamp, bool AValeur);
  float GetChampSingle(int32_t ANumeroChamp) const;
  void SetChampSingle(int32_t ANumeroChamp, float AValeur);
  double GetChampReal(int32_t ANumeroChamp) const;
  void SetChampReal(int32_t ANumeroChamp, double AValeur);
  std::string GetChampString(int32_t ANumeroChamp) const;
  void SetChampString(int32_t ANumeroChamp, const std::string& AValeur);
  TDateTime GetChampTDateTime(int32_t ANumeroChamp) const;
  void SetChampTDateTime(int32_t ANumeroChamp, TDateTime AValeur);
  TypeDuree GetChampDuree(int32_t ANumeroChamp) const;
  void SetChampDuree(int32_t ANumeroChamp, TypeDuree AValeur);
  TObject* GetChampObject(int32_t ANumeroChamp) const;
  void SetChampObject(int32_t ANumeroChamp, TObject* AValeur);
  IPtr<IInterface> GetChampInterface(int32_t ANumeroChamp) const;
  void SetChampInterface(int32_t ANumeroChamp, const IPtr<IInterface>& AValeur);
  // The referenced table's own article object (maTable); nil for a null reference.
  TArticle* GetChampReference(int32_t ANumeroChamp) const;
  // AValeur's original reference (nil: null).
  void SetChampReference(int32_t ANumeroChamp, TArticle* AValeur);
  // Article ANumeroArticle of ATableArticle (AucunArticle: null).
  void SetChampReference(int32_t ANumeroChamp, TypeNumeroArticle ANumeroArticle, TCustomTable* ATableArticle);
  // The field object itself; nil out of range.
  TCustomChamp* GetChamps(int32_t ANumeroChamp) const;

  // --- records ---
  // False when this article or the model is not valid; true for the same article; else the model's
  // values written over this one's (index maintenance included).
  virtual bool AssignerValeurs(TArticle* AModele);
  virtual bool AssignerArticle(TArticle* AModele);
  // Creates this article's values as a new article of ATable; this object then designates it.
  virtual IPtr<IErreur> Creer(TTable* ATable);
  virtual IPtr<IErreur> Modifier(TArticle* AArticle);
  // Nil when the article can be deleted: no reference to it forbids it, and every article that
  // references it under RSR_Suppression can be deleted (each tested once); otherwise
  // "Suppression article Impossible : <class>" (references.h).
  virtual IPtr<IErreur> SuppressionImpossible();
  virtual IPtr<IErreur> Supprimer();
  // The class's own checks of this article, under the options of the verification (not owned); nil here.
  virtual IPtr<IErreur> Verifier(TOptionsVerification*) { return nullptr; }

  // --- transient copies (transitoires.h) ---
  // A copy, of class AClasse, of article ANumero of ATable; with AucunArticle and no table, a blank copy.
  static TArticle* CreerTransitoire(TypeClasseArticle AClasse, TCustomTable* ATable, TypeNumeroArticle ANumero);
  // A copy of the model's original holding the model's own current values.
  static TArticle* CreerTransitoire(TArticle* AModele);
  // Gives a new transient copy its initial values (a blank copy, made without original nor model);
  // nothing here.
  virtual void InitialiserDefaut() {}
  // Gives a valid copy's slot back; the object must not be used afterwards.
  void LibererTransitoire();
  bool EstTransitoire() const { return FModeArticle == maTransitoire; }
  // The positioning operations of a copy; on a table article they raise EInvalidCast.
  // The copy takes article ANumeroArticle of ATable as original, with its values; false for a number not
  // in use.
  bool AccederParNumero(TTable* ATable, TypeNumeroArticle ANumeroArticle);
  bool AccederParRang(TTable* ATable, int32_t ANumeroIndex, TypeRangArticle ARangArticle);
  // Searches the copy's own key; unless rrPasTrouve, the copy moves to the rank found (for rrSuivant, the
  // next key).
  TypeResultatRecherche Chercher(TTable* ATable, int32_t ANumeroIndex);
  TypeResultatRecherche AccederAuPremier(TTable* ATable, int32_t ANumeroIndex);
  TypeResultatRecherche AccederAuDernier(TTable* ATable, int32_t ANumeroIndex);
  // To the rank after (before) the copy's own key in its original's table; rrPasTrouve without original,
  // at either end.
  TypeResultatRecherche Avancer(int32_t ANumeroIndex);
  TypeResultatRecherche Reculer(int32_t ANumeroIndex);
  // The rank of the article's key in the index of its (original's) table; AucunArticle when not valid.
  TypeRangArticle Rang(int32_t ANumeroIndex);

  bool GetTraceActive() override;
  void SetTraceActive(bool AValeur) override;
  std::string TracerAttributs(TCustomTraceur*) override { return std::string(); }
  std::string TracerElements(bool, TCustomTraceur*) override { return std::string(); }
  std::string Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
  std::string TraceDebug() override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  friend class TChampArticle;
  template <class C>
  C& ChampDe(int32_t ANumeroChamp) const;
  // The table of transients of a copy; EInvalidCast for another article.
  TTableDeTransitoires& TableTransitoires() const;

  // Raises EArticleCollecte for an article object a collection destroyed.
  void VerifierNonCollecte() const;
  // Destroys an article object of a table, or keeps it aside, marked, with the check on.
  static void DetruireCollecte(TArticle* AArticle);

  UniqueObjet<TCustomTracable> FDelegueTracable;
  bool FDestructionAutorisee;
  int32_t FHandle;
  // The number of collections when it was made, and the one that destroyed it (0: none).
  uint32_t FCollecteCreation = 0;
  uint32_t FCollecteDestruction = 0;
  TypeModeArticle FModeArticle;
  TCustomTable* FTable;
  TypeIndiceArticle FIndice;
  TypeRangArticle FDernierRang = 0;
  TypeEtatInstance FEtat = EI_Valide;
};

// The field "Articles" of a table: the table's article object of each stored article, made on the first
// access to its number, all destroyed at the next compaction or with the table.
class TChampArticle : public TChampObject {
  NV_CLASSE(TChampArticle, TChampObject)
 public:
  TChampArticle(const std::string& ANom, TTableDesChamps* ATable, TGestionnaireIndicesExternes* AGestionnaire);
  ~TChampArticle() override;

  // The article object of an index in use (made when absent), nil otherwise.
  TArticle* Article(TypeIndiceArticle AIndice);
  // Destroys every article object (their slots stay, empty).
  void Collecter() override;
  void Vider() override;
  // Removes that position; its object is invalidated and destroyed at the next compaction (its holder
  // may be running one of its operations).
  void Retirer(int32_t AIndiceInterne);
  // Invalidates the article object at that place and forgets it there; the place stays.
  void OublierArticle(int32_t APlace);
  // The article objects this field made since its last compaction.
  int32_t NombreInstances() const { return static_cast<int32_t>(FInstances.size()); }

 private:
  std::vector<TArticle*> FInstances;  // owned: every object made, those of removed positions included
};

// The typed accessors of the article declaration macro, by type word.
template <class Mot>
struct AccesChampArticle;
#define NV_ACCES_CHAMP_ARTICLE(Mot, Nom)                                                                    \
  template <>                                                                                               \
  struct AccesChampArticle<publie::Mot> {                                                                   \
    static auto Lire(const TArticle& AArticle, int32_t ANumero) { return AArticle.GetChamp##Nom(ANumero); } \
    template <class V>                                                                                      \
    static void Ecrire(TArticle& AArticle, int32_t ANumero, const V& AValeur) {                             \
      AArticle.SetChamp##Nom(ANumero, AValeur);                                                             \
    }                                                                                                       \
  };
NV_ACCES_CHAMP_ARTICLE(Cardinal, Cardinal)
NV_ACCES_CHAMP_ARTICLE(Integer, Integer)
NV_ACCES_CHAMP_ARTICLE(Int64, Int64)
NV_ACCES_CHAMP_ARTICLE(Boolean, Booleen)
NV_ACCES_CHAMP_ARTICLE(Single, Single)
NV_ACCES_CHAMP_ARTICLE(Real, Real)
NV_ACCES_CHAMP_ARTICLE(String, String)
NV_ACCES_CHAMP_ARTICLE(DateTime, TDateTime)
NV_ACCES_CHAMP_ARTICLE(Duree, Duree)
#undef NV_ACCES_CHAMP_ARTICLE
// An object of an article class is a reference field.
template <class C>
struct AccesChampArticle<publie::Objet<C>> {
  static C* Lire(const TArticle& AArticle, int32_t ANumero) {
    if constexpr (std::is_base_of_v<TArticle, C>)
      // varies: a reference field holds articles of its class or a descendant.
      return ConversionDynamique<C>(AArticle.GetChampReference(ANumero));
    else
      // varies: an object field holds objects of any class.
      return ConversionDynamique<C>(AArticle.GetChampObject(ANumero));
  }
  static void Ecrire(TArticle& AArticle, int32_t ANumero, C* AValeur) {
    if constexpr (std::is_base_of_v<TArticle, C>)
      AArticle.SetChampReference(ANumero, AValeur);
    else
      AArticle.SetChampObject(ANumero, AValeur);
  }
};
template <class I>
struct AccesChampArticle<publie::Interface<I>> {
  static IPtr<I> Lire(const TArticle& AArticle, int32_t ANumero) { return As<I>(AArticle.GetChampInterface(ANumero)); }
  static void Ecrire(TArticle& AArticle, int32_t ANumero, const IPtr<I>& AValeur) {
    AArticle.SetChampInterface(ANumero, IPtr<IInterface>(AValeur.get()));
  }
};

template <class C>
TArticle* FabriqueArticle(TCustomTable* ATable, int32_t AModeArticle, TypeNumeroArticle ANumero) {
  return Creer<C>(ATable, static_cast<TypeModeArticle>(AModeArticle), ANumero);
}

#define NV_PA_INFO(Classe, Entree) NV_PA_INFO_AIDE(NV_PP_DEPLIER Entree)
#define NV_PA_INFO_AIDE(...) NV_PA_INFO_ELEMENT(__VA_ARGS__)
// A field's published property, as the core declares one, of the type word of that name.
#define NV_PA_INFO_ELEMENT(Numero, Nom, Type) NV_PP_INFO_ELEMENT(Numero, Nom, ::nv::publie::Type)
#define NV_PA_ACCESSEURS(Classe, Entree) NV_PA_ACCESSEURS_AIDE(NV_PP_DEPLIER Entree)
#define NV_PA_ACCESSEURS_AIDE(...) NV_PA_ACCESSEURS_ELEMENT(__VA_ARGS__)
#define NV_PA_ACCESSEURS_ELEMENT(Numero, Nom, Type)                                                  \
 public:                                                                                             \
  auto Get##Nom() const { return ::nv::AccesChampArticle<::nv::publie::Type>::Lire(*this, Numero); } \
  template <class V>                                                                                 \
  void Set##Nom(const V& AValeur) {                                                                  \
    ::nv::AccesChampArticle<::nv::publie::Type>::Ecrire(*this, Numero, AValeur);                     \
  }

// NV_ARTICLE(Classe, ClasseMere, (numéro, Nom, Type)...): see the top of this file.
#define NV_ARTICLE(Classe, ClasseMere, ...)                                                                       \
 public:                                                                                                          \
  static const ::nv::TClasseArticle& ClasseStatique() {                                                           \
    static const ::nv::TClasseArticle classe(#Classe, &ClasseMere::ClasseStatique(), &Classe::ProprietesPubliees, \
                                             &::nv::FabriqueArticle<Classe>, &Classe::DeclarerIndexParDefaut,     \
                                             &Classe::CreerArticlesParDefaut, &Classe::GetArticleParDefaut,       \
                                             &Classe::DeclarerChemins);                                           \
    return classe;                                                                                                \
  }                                                                                                               \
  const ::nv::TClasse& ClassType() const override { return ClasseStatique(); }                                    \
  static const ::nv::TInfosProprietes& ProprietesPubliees() {                                                     \
    static const ::nv::TInfosProprietes infos = ::nv::TSerializable::Heriter(                                     \
        ClasseMere::ProprietesPubliees(), ::nv::TInfosProprietes{NV_FOR_EACH(NV_PA_INFO, Classe, __VA_ARGS__)});  \
    return infos;                                                                                                 \
  }                                                                                                               \
  using TypeClasseMere = ClasseMere;                                                                              \
  using TypeClasseMere::TypeClasseMere;                                                                           \
  NV_FOR_EACH(NV_PA_ACCESSEURS, Classe, __VA_ARGS__)                                                              \
                                                                                                                  \
 private:

}  // namespace nv
