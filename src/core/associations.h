// Associations: ordered key-to-value dictionaries kept in sorted index arrays and searched by binary
// search, optionally with a second index sorted by value (reverse lookup).
//
// One class template, `TEMPLATE_ASSOC`, parameterised by key type, value type and one policy per type
// (order, equality, release and stream form: TTypeAssoc in associations_types.h), makes every
// association. Each public class (`TAssociationStringObject`, `TMultiAssociationCardinalCardinal` ...)
// derives from one instance and declares its own class name, so that it travels by that name through
// the formatters. The
// template's member definitions are in associations_modele.h (changes) and associations_parcours.h
// (walks and stream form); the instances of this file are compiled once in associations.cpp.
//
// Invariants (n = live couples = FNbAssocsIndexees):
//   - slots 0 .. FNbAssocs - 1 of FAssocs are live couples or holes; holes number FNbAssocs - n, are
//     stacked in FTrous (top last) and hold the default value;
//   - FIndexParCle[0 .. n - 1] are the live slots in key order (key then value in a multi-association),
//     with no two equal keys in a dictionary and no two equal couples in a multi-association;
//     FIndexParValeur[0 .. n - 1] the same slots in value then key order, kept only with the reverse
//     index;
//   - no live couple holds the default value; the arrays never shrink.
//
// Ownership: with LibererValeurs the association owns its values and releases (LibererValeur) the
// value of each couple it removes; a value held by several couples (reverse index only) is released
// with its last couple. Replacing a value never releases the old one. Keys are never owned.
// Associations are created owned (not reference counted): their owner frees them.
//
// Walks keep a plain cursor: changing the association during a walk shifts the couples under it; use
// the marks (MarquerAssoc, SupprimerAssocsMarquees) to remove couples found during a walk.
//
// Threads: an association is used by one thread at a time.
#pragma once

#include <cstdint>
#include <string>

#include "core/associations_types.h"
#include "core/evenements.h"
#include "core/objet_serialisable.h"

namespace nv {

inline constexpr const char* MsgAssociationNonSerialisable =
    "Une association de classe %s ne peut pas être sérialisée : ses clés sont des objets qu'elle ne possède pas";
inline constexpr const char* MsgAssociationInvalide = "Contenu d'association invalide dans le flux";
inline constexpr const char* MsgAssociationsProprietaires =
    "Deux associations qui libèrent leurs valeurs ne peuvent pas se partager les mêmes objets";

// Passed by the reader's instantiator to the constructor of a public association class: the settings
// and the content come from the stream.
struct TCreationLecture {
  bool Detacher = false;
};

template <class TCle_, class TValeur_, class TPolCle = TTypeAssoc<TCle_>, class TPolValeur = TTypeAssoc<TValeur_>>
class TEMPLATE_ASSOC : public TObjetSerialisable {
  NV_CLASSE(TEMPLATE_ASSOC, TObjetSerialisable)
 public:
  using TCle = TCle_;
  using TValeur = TValeur_;
  struct TCouple {
    TCle Cle;
    TValeur Valeur;
  };
  // A traversal callback: true stops the traversal.
  using TEMPLATE_METHODE_PARCOURS = TMethode<bool(const TCle& ACle, const TValeur& AValeur, TObject* AParam)>;

  ~TEMPLATE_ASSOC() override;
  // Empties the association (owned values are released) while the object is still whole.
  void BeforeDestruction() override;

  const TValeur& Defaut() const { return FDefautPourCleAbsente; }
  bool LibererValeurs() const { return FLibererValeurs; }
  // Taken into account only while the association is empty.
  void SetLibererValeurs(bool AValeur) {
    if (FNbAssocsIndexees == 0) FLibererValeurs = AValeur;
  }
  bool ValeurUniqueParCle() const { return FValeurUniqueParCle; }
  bool AvecLookupInverse() const { return FAvecLookupInverse; }
  // The number of live couples (the bound of NiemeCle).
  int32_t NombreCouples() const { return FNbAssocsIndexees; }

  // --- lookup and update ---
  TValeur GetValeur(const TCle& ACle) const;
  void SetValeur(const TCle& ACle, const TValeur& AValeur);
  void SetCouple(const TCle& ACle, const TValeur& AValeur, bool APresent);
  int32_t SupprimerCle(const TCle& ACle);
  bool DetacherAssociation(const TCle& ACle, const TValeur& AValeur);
  bool CleEstPresente(const TCle& ACle) const;
  int32_t IndexOf(const TCle& ACle) const;
  // EListError "Argument hors limites" outside 0 .. NombreCouples() - 1.
  TCle NiemeCle(int32_t AIndice) const;
  // In a multi-association the count walks the keys (and so moves the keys cursor).
  int32_t NombreCles();
  // ACle: the smallest key holding the value. Without the reverse index the couples are scanned.
  bool ValeurEstPresente(const TValeur& AValeur, TCle& ACle) const;
  bool ChercherCle(const TCle& ACleCherchee, TCle& ACleInferieureOuEgale) const;
  void Vider();
  // Vider, then the source's couples; the settings and the default of the target are kept.
  // EListError when both associations release their object values (each would free the same objects).
  void Assign(const TEMPLATE_ASSOC& ASource);
  // False when the defaults differ or at the first conflicting key (the couples added so far stay).
  // EListError as Assign.
  bool Fusionner(const TEMPLATE_ASSOC& ASource);
  void MarquerAssoc(const TCle& ACle, const TValeur& AValeur);
  int32_t SupprimerAssocsMarquees();
  void AnnulerMarques() { FNbMarques = 0; }

  // --- walks: the first-operation positions the cursor, the next-operation moves it; both answer false
  // (cursor -1) when there is nothing (more) and fill their out-arguments only on true. Walks in value
  // order answer false on an association without the reverse index. ---
  bool PremiereCle(TCle& ACle);
  bool CleSuivante(TCle& ACle);
  bool PremierCoupleParCle(TCle& ACle, TValeur& AValeur);
  bool CoupleSuivantParCle(TCle& ACle, TValeur& AValeur);
  bool PremiereValeur(TValeur& AValeur);
  bool ValeurSuivante(TValeur& AValeur);
  bool PremierCoupleParValeur(TCle& ACle, TValeur& AValeur);
  bool CoupleSuivantParValeur(TCle& ACle, TValeur& AValeur);
  bool PremiereValeurPourCle(const TCle& ACle, TValeur& AValeur);
  bool ValeurSuivantePourCle(const TCle& ACle, TValeur& AValeur);
  bool PremiereClePourValeur(const TValeur& AValeur, TCle& ACle);
  bool CleSuivantePourValeur(const TValeur& AValeur, TCle& ACle);
  bool ParcourirParCles(const TEMPLATE_METHODE_PARCOURS& AFaireCeQuIlFaut, TObject* AParam) const;
  bool ParcourirParValeurs(const TEMPLATE_METHODE_PARCOURS& AFaireCeQuIlFaut, TObject* AParam) const;
  void BreakParcoursParCle() { FCouranteParCle = FCouranteParValeurEtCle = -1; }
  void BreakParcoursParValeur() { FCouranteParValeur = FCouranteParCleEtValeur = -1; }

  // --- stream form, after the inherited part: LibererValeurs (Boolean), AvecLookupInverse (Boolean),
  // the default when it is a constructor argument, the number of couples (Integer), then each couple
  // (key, value) in key order. Object values travel whole; an association read owns the objects it
  // read. A reader refuses a negative count, a default value in a couple and a repeated key (couple in
  // a multi-association) with EReadError; associations with object keys cannot travel
  // (EFormatterError, before anything is written or read). ---
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // With object keys: EFormatterError, which the formatter meets before it writes the class name.
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

 protected:
  TEMPLATE_ASSOC(const TValeur& ADefaut, bool AValeurUniqueParCle, bool ALibererValeurs, bool AAvecLookupInverse);
  // The reader's constructor: the settings of the policy until the stream gives them.
  TEMPLATE_ASSOC(TCreationLecture ALecture, bool AValeurUniqueParCle);

  // Releases one value the association owned; the policy's release by default (frees objects).
  virtual void LibererValeur(TValeur& AValeur) { TPolValeur::Liberer(AValeur); }

  // Direct access for the operations of the public classes.
  const TCouple& CoupleEnPosition(int32_t APosition) const {
    return FAssocs[static_cast<size_t>(FIndexParCle[static_cast<size_t>(APosition)])];
  }
  TValeur& ValeurEnPosition(int32_t APosition) {
    return FAssocs[static_cast<size_t>(FIndexParCle[static_cast<size_t>(APosition)])].Valeur;
  }

 private:
  const TCle& CleParCle(int32_t p) const { return CoupleEnPosition(p).Cle; }
  const TCouple& CoupleParValeur(int32_t q) const {
    return FAssocs[static_cast<size_t>(FIndexParValeur[static_cast<size_t>(q)])];
  }

  bool RechercherCle(const TCle& ACle, int32_t& APosition) const;
  bool RechercherValeur(const TValeur& AValeur, int32_t& APosition) const;
  bool RechercherCoupleParCle(const TCle& ACle, const TValeur& AValeur, int32_t& APosition) const;
  bool RechercherCoupleParValeur(const TCle& ACle, const TValeur& AValeur, int32_t& APosition) const;

  void Ajouter(int32_t APosition, const TCle& ACle, const TValeur& AValeur);
  void Retirer(int32_t APosition, bool ALiberer);
  void Remplacer(int32_t APosition, const TValeur& AValeur);
  // Adds the couple when the association can hold it (not the default, key absent in a dictionary,
  // couple absent in a multi-association); false otherwise.
  bool Inserer(const TCle& ACle, const TValeur& AValeur);
  void VerifierPartageObjets(const TEMPLATE_ASSOC& ASource) const;

  // Ends a walk: the cursor goes back to -1 and the walk answers false.
  static bool Terminer(int32_t& ACurseur) {
    ACurseur = -1;
    return false;
  }
  static void InsererDans(std::vector<int32_t>& AIndex, int32_t ACompte, int32_t APosition, int32_t ASlot);
  static void RetirerDe(std::vector<int32_t>& AIndex, int32_t ACompte, int32_t APosition);

  std::vector<TCouple> FAssocs;
  std::vector<TCouple> FMarques;
  std::vector<int32_t> FTrous;
  std::vector<int32_t> FIndexParCle;
  std::vector<int32_t> FIndexParValeur;
  int32_t FNbAssocs = 0;
  int32_t FNbAssocsIndexees = 0;
  int32_t FCouranteParCle = -1;
  int32_t FNbMarques = 0;
  int32_t FCouranteParValeur = -1;
  int32_t FCouranteParCleEtValeur = -1;
  int32_t FCouranteParValeurEtCle = -1;
  bool FValeurUniqueParCle;
  bool FLibererValeurs;
  bool FAvecLookupInverse;
  TValeur FDefautPourCleAbsente;
};

// Declares a public association class (in place of NV_OBJET_SERIALISABLE): its class name, and the
// instantiator that recreates it for a reader through its constructor taking TCreationLecture. The
// class's .cpp also names it in NV_SERIALISABLE.
#define NV_ASSOCIATION(Classe, ClasseMere)                                                                            \
  NV_OBJET_SERIALISABLE(Classe, ClasseMere)                                                                           \
                                                                                                                      \
 public:                                                                                                              \
  static void DeclarerInstanciateurs(::nv::IMetaInfoClasse* AMetaInfoClasse, ::nv::TFabriqueObjetSerialisable) {      \
    ::nv::TObjetSerialisable::DeclarerInstanciateurs(AMetaInfoClasse,                                                 \
                                                     [](bool ADetacher) -> ::nv::TObjetSerialisable* {                \
                                                       return ::nv::Creer<Classe>(::nv::TCreationLecture{ADetacher}); \
                                                     });                                                              \
  }                                                                                                                   \
                                                                                                                      \
 private:

// --- the public classes (the injected name TEMPLATE_ASSOC designates each one's base) ---

class TAssociationStringObject : public TEMPLATE_ASSOC<std::string, TObject*> {
  NV_ASSOCIATION(TAssociationStringObject, TEMPLATE_ASSOC)
 public:
  TAssociationStringObject(bool ALibererValeurs, bool AAvecLookupInverse)
      : TEMPLATE_ASSOC(nullptr, true, ALibererValeurs, AAvecLookupInverse) {}
  explicit TAssociationStringObject(TCreationLecture ALecture) : TEMPLATE_ASSOC(ALecture, true) {}
};

class TAssociationStringCardinal : public TEMPLATE_ASSOC<std::string, uint32_t> {
  NV_ASSOCIATION(TAssociationStringCardinal, TEMPLATE_ASSOC)
 public:
  TAssociationStringCardinal(uint32_t ADefaut, bool AAvecLookupInverse)
      : TEMPLATE_ASSOC(ADefaut, true, false, AAvecLookupInverse) {}
  explicit TAssociationStringCardinal(TCreationLecture ALecture) : TEMPLATE_ASSOC(ALecture, true) {}
};

class TAssociationCardinalCardinal : public TEMPLATE_ASSOC<uint32_t, uint32_t> {
  NV_ASSOCIATION(TAssociationCardinalCardinal, TEMPLATE_ASSOC)
 public:
  TAssociationCardinalCardinal(uint32_t ADefaut, bool AAvecLookupInverse)
      : TEMPLATE_ASSOC(ADefaut, true, false, AAvecLookupInverse) {}
  explicit TAssociationCardinalCardinal(TCreationLecture ALecture) : TEMPLATE_ASSOC(ALecture, true) {}
};

class TMultiAssociationCardinalCardinal : public TEMPLATE_ASSOC<uint32_t, uint32_t> {
  NV_ASSOCIATION(TMultiAssociationCardinalCardinal, TEMPLATE_ASSOC)
 public:
  TMultiAssociationCardinalCardinal(uint32_t ADefaut, bool AAvecLookupInverse)
      : TEMPLATE_ASSOC(ADefaut, false, false, AAvecLookupInverse) {}
  explicit TMultiAssociationCardinalCardinal(TCreationLecture ALecture) : TEMPLATE_ASSOC(ALecture, false) {}
};

class TAssociationClasseClasse : public TEMPLATE_ASSOC<const TClasse*, const TClasse*> {
  NV_ASSOCIATION(TAssociationClasseClasse, TEMPLATE_ASSOC)
 public:
  TAssociationClasseClasse() : TEMPLATE_ASSOC(&TObject::ClasseStatique(), true, false, false) {}
  explicit TAssociationClasseClasse(TCreationLecture ALecture) : TEMPLATE_ASSOC(ALecture, true) {}
};

// Its keys are objects it does not own: it cannot travel through a formatter.
class TAssociationObjetClasse : public TEMPLATE_ASSOC<TObject*, const TClasse*> {
  NV_ASSOCIATION(TAssociationObjetClasse, TEMPLATE_ASSOC)
 public:
  TAssociationObjetClasse() : TEMPLATE_ASSOC(&TObject::ClasseStatique(), true, false, false) {}
  explicit TAssociationObjetClasse(TCreationLecture ALecture) : TEMPLATE_ASSOC(ALecture, true) {}
};

class TAssociationCardinalString : public TEMPLATE_ASSOC<uint32_t, std::string> {
  NV_ASSOCIATION(TAssociationCardinalString, TEMPLATE_ASSOC)
 public:
  TAssociationCardinalString(const std::string& ADefaut, bool AAvecLookupInverse)
      : TEMPLATE_ASSOC(ADefaut, true, false, AAvecLookupInverse) {}
  explicit TAssociationCardinalString(TCreationLecture ALecture) : TEMPLATE_ASSOC(ALecture, true) {}
};

class TAssociationCardinalObjet : public TEMPLATE_ASSOC<uint32_t, TObject*> {
  NV_ASSOCIATION(TAssociationCardinalObjet, TEMPLATE_ASSOC)
 public:
  TAssociationCardinalObjet(bool ATientObjets, bool ALookupInverse)
      : TEMPLATE_ASSOC(nullptr, true, ATientObjets, ALookupInverse) {}
  explicit TAssociationCardinalObjet(TCreationLecture ALecture) : TEMPLATE_ASSOC(ALecture, true) {}
};

class TMultiAssociationCardinalObjet : public TEMPLATE_ASSOC<uint32_t, TObject*> {
  NV_ASSOCIATION(TMultiAssociationCardinalObjet, TEMPLATE_ASSOC)
 public:
  TMultiAssociationCardinalObjet(bool ATientObjets, bool ALookupInverse)
      : TEMPLATE_ASSOC(nullptr, false, ATientObjets, ALookupInverse) {}
  explicit TMultiAssociationCardinalObjet(TCreationLecture ALecture) : TEMPLATE_ASSOC(ALecture, false) {}
};

// Number to week domain. Unions, differences and intersections keep weeks 1 to 52 only; a domain that
// becomes empty removes its key. Each operation answers the key's new domain.
class TAssociationCardinalDomaine : public TEMPLATE_ASSOC<uint32_t, TypeDomaine> {
  NV_ASSOCIATION(TAssociationCardinalDomaine, TEMPLATE_ASSOC)
 public:
  TAssociationCardinalDomaine() : TEMPLATE_ASSOC(TypeDomaine::DomaineVide(), true, false, false) {}
  explicit TAssociationCardinalDomaine(TCreationLecture ALecture) : TEMPLATE_ASSOC(ALecture, true) {}

  TypeDomaine Inclure(uint32_t ACle, int ASemaine);
  TypeDomaine Exclure(uint32_t ACle, int ASemaine);
  TypeDomaine AjouterDomaine(uint32_t ACle, const TypeDomaine& ADomaine);
  TypeDomaine EnleverDomaine(uint32_t ACle, const TypeDomaine& ADomaine);
  // Takes the domain out of every key's domain; the keys left empty are removed (through the marks).
  void EnleverDomainePartout(const TypeDomaine& ADomaine);
  // One entry {key, domain, 0} per couple in key order.
  TypeNumerosEtDomaines GetListe() const;
  // The same with each domain intersected with the filter; empty intersections are left out.
  TypeNumerosEtDomaines GetListe(const TypeDomaine& ADomaineFiltre) const;
};

class TAssociationClasseObjet : public TEMPLATE_ASSOC<const TClasse*, TObject*> {
  NV_ASSOCIATION(TAssociationClasseObjet, TEMPLATE_ASSOC)
 public:
  TAssociationClasseObjet(bool ALibererValeurs, bool AAvecLookupInverse)
      : TEMPLATE_ASSOC(nullptr, true, ALibererValeurs, AAvecLookupInverse) {}
  explicit TAssociationClasseObjet(TCreationLecture ALecture) : TEMPLATE_ASSOC(ALecture, true) {}
};

class TAssociationInt64Objet : public TEMPLATE_ASSOC<int64_t, TObject*> {
  NV_ASSOCIATION(TAssociationInt64Objet, TEMPLATE_ASSOC)
 public:
  TAssociationInt64Objet(bool ATientObjets, bool ALookupInverse)
      : TEMPLATE_ASSOC(nullptr, true, ATientObjets, ALookupInverse) {}
  explicit TAssociationInt64Objet(TCreationLecture ALecture) : TEMPLATE_ASSOC(ALecture, true) {}
};

class TAssociationCardinalInt64 : public TEMPLATE_ASSOC<uint32_t, int64_t> {
  NV_ASSOCIATION(TAssociationCardinalInt64, TEMPLATE_ASSOC)
 public:
  TAssociationCardinalInt64(int64_t ADefaut, bool AAvecLookupInverse)
      : TEMPLATE_ASSOC(ADefaut, true, false, AAvecLookupInverse) {}
  explicit TAssociationCardinalInt64(TCreationLecture ALecture) : TEMPLATE_ASSOC(ALecture, true) {}
};

class TAssociationStringDouble : public TEMPLATE_ASSOC<std::string, double> {
  NV_ASSOCIATION(TAssociationStringDouble, TEMPLATE_ASSOC)
 public:
  TAssociationStringDouble(double ADefaut, bool AAvecLookupInverse)
      : TEMPLATE_ASSOC(ADefaut, true, false, AAvecLookupInverse) {}
  explicit TAssociationStringDouble(TCreationLecture ALecture) : TEMPLATE_ASSOC(ALecture, true) {}
};

// Number to byte set, with the same operations as the domains on one element or a set. An element is an
// integer: one outside 0-255 changes nothing (256 is not taken for 0).
class TAssociationCardinalSet : public TEMPLATE_ASSOC<uint32_t, TypeByteSet> {
  NV_ASSOCIATION(TAssociationCardinalSet, TEMPLATE_ASSOC)
 public:
  TAssociationCardinalSet() : TEMPLATE_ASSOC(TypeByteSet{}, true, false, false) {}
  explicit TAssociationCardinalSet(TCreationLecture ALecture) : TEMPLATE_ASSOC(ALecture, true) {}

  TypeByteSet Inclure(uint32_t ACle, int32_t AElement);
  TypeByteSet Exclure(uint32_t ACle, int32_t AElement);
  TypeByteSet AjouterSet(uint32_t ACle, const TypeByteSet& ASet);
  TypeByteSet EnleverSet(uint32_t ACle, const TypeByteSet& ASet);
};

extern template class TEMPLATE_ASSOC<std::string, TObject*>;
extern template class TEMPLATE_ASSOC<std::string, uint32_t>;
extern template class TEMPLATE_ASSOC<uint32_t, uint32_t>;
extern template class TEMPLATE_ASSOC<const TClasse*, const TClasse*>;
extern template class TEMPLATE_ASSOC<TObject*, const TClasse*>;
extern template class TEMPLATE_ASSOC<uint32_t, std::string>;
extern template class TEMPLATE_ASSOC<uint32_t, TObject*>;
extern template class TEMPLATE_ASSOC<uint32_t, TypeDomaine>;
extern template class TEMPLATE_ASSOC<const TClasse*, TObject*>;
extern template class TEMPLATE_ASSOC<int64_t, TObject*>;
extern template class TEMPLATE_ASSOC<uint32_t, int64_t>;
extern template class TEMPLATE_ASSOC<std::string, double>;
extern template class TEMPLATE_ASSOC<uint32_t, TypeByteSet>;

}  // namespace nv
