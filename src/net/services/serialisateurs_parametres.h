// The parameter serialisers: one per kind of parameter type, and their containers.
//
// | serialiser | value | bytes of a value in a call's stream |
// |---|---|---|
// | `TSerialisateurParametreRaw` | a plain value of `FTaille` bytes | the bytes as they lie in memory (little-endian) |
// | `TSerialisateurParametreString` | std::string | 32-bit byte length, then the UTF-8 bytes |
// | `TSerialisateurParametreWideString` | std::u16string | as a string, converted to UTF-8 |
// | `TSerialisateurParametreInterface` | IPtr of the interface `FGuid` | class name (or "NIL"), then the content |
// | `TSerialisateurParametreObject` | a pointer to an object | class name (or "NIL"), then the content |
// | `TSerialisateurParametreRecord` | a declared record | its fields in order |
// | `TSerialisateurParametreTableauDynamique` | std::vector | 32-bit count, then the elements |
// | `TSerialisateurParametreTableauTailleFixe` | a fixed array | the elements, no count |
// (`TSerialisateurParametreTableau` is the abstract base of the two array kinds.) A parameter passed
// back in place (an object or interface by value) writes and reads its content alone into the same
// object; an interface read that lacks `FGuid`, or is not counted, leaves the value it had.
//
// Serialised forms (after the serialisable-object part): Raw `FTaille` (32-bit), Interface `FGuid`,
// Record `FTaille` then its field descriptors (count and each), dynamic array its element descriptor,
// fixed array its element descriptor then `FNombreElements`; the others nothing. Reading a count of
// elements (an array's, a description's) that is negative or beyond what the bytes left can hold is a
// read error ("Erreur de lecture du flux") before anything is allocated; so is a raw size below 1.
//
// Free flag: copies between a caller's variables and containers never free; the serving side frees
// the values it read when it empties its containers. Only objects are freed by it (LibererObjetLu).
//
// Ownership: serialisers count their references; a composite serialiser owns its sub-descriptors.
// Threads: one call at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/services/parametres_services.h"

namespace nv {

inline constexpr const char* MsgObjetDeMauvaiseClasse = "Un objet de classe %s a été lu pour le paramètre %s";
inline constexpr const char* NomSousParametreElements = "Elements";

// The containers of each kind (see parametres_services.h).
#define NV_CONTENEUR_PARAMETRE(Classe)              \
  class Classe : public TConteneurParametre {       \
    NV_CLASSE(Classe, TConteneurParametre)          \
   public:                                          \
    using TConteneurParametre::TConteneurParametre; \
  };
NV_CONTENEUR_PARAMETRE(TConteneurParametreRaw)
NV_CONTENEUR_PARAMETRE(TConteneurParametreString)
NV_CONTENEUR_PARAMETRE(TConteneurParametreWideString)
NV_CONTENEUR_PARAMETRE(TConteneurParametreInterface)
NV_CONTENEUR_PARAMETRE(TConteneurParametreObjet)

class TConteneurParametreRecord : public TConteneurParametre {
  NV_CLASSE(TConteneurParametreRecord, TConteneurParametre)
 public:
  using TConteneurParametre::TConteneurParametre;
  // The field containers (views), in field order; owned by the call's manager.
  std::vector<TConteneurParametre*> FConteneursChamps;
  int32_t NombreChamps() const { return static_cast<int32_t>(FConteneursChamps.size()); }
};
class TConteneurParametreTableauDynamique : public TConteneurParametre {
  NV_CLASSE(TConteneurParametreTableauDynamique, TConteneurParametre)
 public:
  using TConteneurParametre::TConteneurParametre;
  TConteneurParametre* FConteneurElement = nullptr;  // a view, owned by the call's manager
};
class TConteneurParametreTableauTailleFixe : public TConteneurParametre {
  NV_CLASSE(TConteneurParametreTableauTailleFixe, TConteneurParametre)
 public:
  using TConteneurParametre::TConteneurParametre;
  TConteneurParametre* FConteneurElement = nullptr;
};

// The base of every serialiser: the default operations (no sub-descriptor, no companion word, the
// container's value reset on emptying) and the "Classe" trace block.
class TSerialisateurParametre : public TObjetSerialisable,
                                public virtual ISerialisateurParametre,
                                public virtual ISerialisationTraceInfoInvocation {
  NV_OBJET_SERIALISABLE(TSerialisateurParametre, TObjetSerialisable)
 public:
  // Self-destroying whatever ADetacher says.
  explicit TSerialisateurParametre(bool ADetacher = true);

  TInfoParametreServiceInvocable* GetInfoSousParametreDeNom(const std::string&) override { return nullptr; }
  void EnregistrerSousParametres(TInfosParametresParNomComplet&) override {}
  void ResoudreParNomComplet(TInfosParametresParNomComplet&) override {}
  UniqueObjet<TConteneurParametre> CreerConteneur(TGestionnaireConteneurs& AGestionnaire, const std::string& ANom,
                                                  bool AVue) override;
  // A borrowed container is given back (the caller's value untouched); its own value is reset.
  void ViderConteneur(TConteneurParametre* AConteneur, bool ALiberer) override;
  void LireAutresParametresSurPile(TImagePile, int32_t, TConteneurParametre*) override {}
  void EcrireAutresParametresSurPile(TImagePile, int32_t, TConteneurParametre*) override {}
  void CopierMemoire(const void* ASource, void* ACible, bool ALibererCible) override;
  void ReinitialiserMemoire(void* AValeur, bool ALiberer) override;
  int32_t TailleMemoire() override { return 4; }
  bool Lier(const TTypeValeur* AType) override;
  const TTypeValeur* TypeLie() override { return FType; }

  // The fewest bytes one value takes in a call's stream (at least 1): bounds the counts read.
  virtual int64_t TailleMinimaleSurFlux() { return 4; }

  void TracerInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireTraceInvocation(IFormatter*, TypeClasseFormatSerialisation) override {}
  // The serialiser read is never left to the garbage collector (it counts its references).
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  // Whether this kind handles values of that type (the type is then bound).
  virtual bool Accepte(const TTypeValeur* AType) = 0;
  // The bound type; EServiceInvocable when unbound.
  const TTypeValeur& Type();
  // The container as the kind's class; EInvalidCast otherwise.
  template <class C>
  C* ConteneurDe(TConteneurParametre* AConteneur);
  // The container's value, bound first.
  void* Valeur(TConteneurParametre* AConteneur);

  const TTypeValeur* FType = nullptr;
};

class TSerialisateurParametreRaw : public TSerialisateurParametre {
  NV_OBJET_SERIALISABLE(TSerialisateurParametreRaw, TSerialisateurParametre)
 public:
  explicit TSerialisateurParametreRaw(bool ADetacher = true) : TSerialisateurParametre(ADetacher) {}
  static IPtr<ISerialisateurParametre> Nouveau(int32_t ATaille);

  int32_t Taille() const { return FTaille; }
  int32_t TailleMemoire() override { return FTaille; }
  int64_t TailleMinimaleSurFlux() override { return FTaille; }
  void CopierMemoire(const void* ASource, void* ACible, bool ALibererCible) override;
  void ReinitialiserMemoire(void* AValeur, bool ALiberer) override;
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) override;
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) override;
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void TracerInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 protected:
  // A plain value of at least FTaille bytes.
  bool Accepte(const TTypeValeur* AType) override;
  void SetTaille(int32_t ATaille) { FTaille = ATaille; }

 private:
  int32_t FTaille = 0;
};

class TSerialisateurParametreString : public TSerialisateurParametre {
  NV_OBJET_SERIALISABLE(TSerialisateurParametreString, TSerialisateurParametre)
 public:
  explicit TSerialisateurParametreString(bool ADetacher = true) : TSerialisateurParametre(ADetacher) {}
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) override;
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) override;

 protected:
  bool Accepte(const TTypeValeur* AType) override { return AType->Genre == TypeGenreValeur::gvChaine; }
};

class TSerialisateurParametreWideString : public TSerialisateurParametre {
  NV_OBJET_SERIALISABLE(TSerialisateurParametreWideString, TSerialisateurParametre)
 public:
  explicit TSerialisateurParametreWideString(bool ADetacher = true) : TSerialisateurParametre(ADetacher) {}
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) override;
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) override;

 protected:
  bool Accepte(const TTypeValeur* AType) override { return AType->Genre == TypeGenreValeur::gvChaineLarge; }
};

class TSerialisateurParametreInterface : public TSerialisateurParametre {
  NV_OBJET_SERIALISABLE(TSerialisateurParametreInterface, TSerialisateurParametre)
 public:
  explicit TSerialisateurParametreInterface(bool ADetacher = true) : TSerialisateurParametre(ADetacher) {}
  static IPtr<ISerialisateurParametre> Nouveau(const TGUID& AGuid);

  const TGUID& Guid() const { return FGuid; }
  int64_t TailleMinimaleSurFlux() override { return 7; }  // "NIL"
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) override;
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) override;
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void TracerInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 protected:
  // An interface reference of the GUID FGuid.
  bool Accepte(const TTypeValeur* AType) override;

 private:
  TGUID FGuid;
};

class TSerialisateurParametreObject : public TSerialisateurParametre {
  NV_OBJET_SERIALISABLE(TSerialisateurParametreObject, TSerialisateurParametre)
 public:
  explicit TSerialisateurParametreObject(bool ADetacher = true) : TSerialisateurParametre(ADetacher) {}
  int64_t TailleMinimaleSurFlux() override { return 7; }
  // Nothing when source and target are one object; else the target freed when asked, then replaced.
  void CopierMemoire(const void* ASource, void* ACible, bool ALibererCible) override;
  void ReinitialiserMemoire(void* AValeur, bool ALiberer) override;
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) override;
  // An object of another class than the parameter's is freed and refused (EFormatterError).
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) override;

 protected:
  bool Accepte(const TTypeValeur* AType) override { return AType->Genre == TypeGenreValeur::gvObjet; }
};

class TSerialisateurParametreRecord : public TSerialisateurParametre {
  NV_OBJET_SERIALISABLE(TSerialisateurParametreRecord, TSerialisateurParametre)
 public:
  explicit TSerialisateurParametreRecord(bool ADetacher = true);

  int32_t Taille() const { return FTaille; }
  void SetTaille(int32_t ATaille) {
    FTaille = ATaille;
    NouvelleGenerationDescripteurs();
  }
  TListeInfoParametresServiceInvocable* InfoChamps() const { return FInfoChamps.get(); }

  TInfoParametreServiceInvocable* GetInfoSousParametreDeNom(const std::string& ANom) override;
  void EnregistrerSousParametres(TInfosParametresParNomComplet& ARegistre) override;
  UniqueObjet<TConteneurParametre> CreerConteneur(TGestionnaireConteneurs& AGestionnaire, const std::string& ANom,
                                                  bool AVue) override;
  void ViderConteneur(TConteneurParametre* AConteneur, bool ALiberer) override;
  void LireAutresParametresSurPile(TImagePile AImage, int32_t ATailleImage, TConteneurParametre* AConteneur) override;
  void EcrireAutresParametresSurPile(TImagePile AImage, int32_t ATailleImage, TConteneurParametre* AConteneur) override;
  void CopierMemoire(const void* ASource, void* ACible, bool ALibererCible) override;
  void ReinitialiserMemoire(void* AValeur, bool ALiberer) override;
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) override;
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) override;
  int32_t TailleMemoire() override { return FTaille; }
  int64_t TailleMinimaleSurFlux() override;
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void TracerInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 protected:
  // A record whose fields are, in order, those of the field descriptors (names equal ignoring case),
  // each bound to its field's type.
  bool Accepte(const TTypeValeur* AType) override;

 private:
  int32_t FTaille = 0;
  IPtr<TListeInfoParametresServiceInvocable> FInfoChamps;
};

class TSerialisateurParametreTableau : public TSerialisateurParametre {
  NV_OBJET_SERIALISABLE(TSerialisateurParametreTableau, TSerialisateurParametre)
 public:
  explicit TSerialisateurParametreTableau(bool ADetacher = true);

  TInfoParametreServiceInvocable* SousParametreElements() const { return FSousParametreElements.get(); }
  ISerialisateurParametre* SerialisateurElements() const { return FSousParametreElements->Serialisateur(); }
  void SetSerialisateurElements(IPtr<ISerialisateurParametre> ASerialisateur);

  // Without "." the element descriptor; otherwise the rest after the first "." asked of it.
  TInfoParametreServiceInvocable* GetInfoSousParametreDeNom(const std::string& ANom) override;
  void EnregistrerSousParametres(TInfosParametresParNomComplet& ARegistre) override;
  void LireAutresParametresSurPile(TImagePile AImage, int32_t ATailleImage, TConteneurParametre* AConteneur) override;
  void EcrireAutresParametresSurPile(TImagePile AImage, int32_t ATailleImage, TConteneurParametre* AConteneur) override;
  // The element descriptor (parameter form).
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void TracerInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 protected:
  bool Accepte(const TTypeValeur*) override { return false; }
  IPtr<TInfoParametreServiceInvocable> FSousParametreElements;
};

class TSerialisateurParametreTableauDynamique : public TSerialisateurParametreTableau {
  NV_OBJET_SERIALISABLE(TSerialisateurParametreTableauDynamique, TSerialisateurParametreTableau)
 public:
  explicit TSerialisateurParametreTableauDynamique(bool ADetacher = true) : TSerialisateurParametreTableau(ADetacher) {}

  UniqueObjet<TConteneurParametre> CreerConteneur(TGestionnaireConteneurs& AGestionnaire, const std::string& ANom,
                                                  bool AVue) override;
  void ViderConteneur(TConteneurParametre* AConteneur, bool ALiberer) override;
  void CopierMemoire(const void* ASource, void* ACible, bool ALibererCible) override;
  void ReinitialiserMemoire(void* AValeur, bool ALiberer) override;
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) override;
  // A length read as 0 gives an empty array.
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) override;

 protected:
  bool Accepte(const TTypeValeur* AType) override;
};

class TSerialisateurParametreTableauTailleFixe : public TSerialisateurParametreTableau {
  NV_OBJET_SERIALISABLE(TSerialisateurParametreTableauTailleFixe, TSerialisateurParametreTableau)
 public:
  explicit TSerialisateurParametreTableauTailleFixe(bool ADetacher = true)
      : TSerialisateurParametreTableau(ADetacher) {}

  int32_t NombreElements() const { return FNombreElements; }
  void SetNombreElements(int32_t ANombre) {
    FNombreElements = ANombre;
    NouvelleGenerationDescripteurs();
  }

  UniqueObjet<TConteneurParametre> CreerConteneur(TGestionnaireConteneurs& AGestionnaire, const std::string& ANom,
                                                  bool AVue) override;
  void ViderConteneur(TConteneurParametre* AConteneur, bool ALiberer) override;
  void CopierMemoire(const void* ASource, void* ACible, bool ALibererCible) override;
  void ReinitialiserMemoire(void* AValeur, bool ALiberer) override;
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) override;
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) override;
  int32_t TailleMemoire() override;
  int64_t TailleMinimaleSurFlux() override;
  // The element descriptor, then FNombreElements (negative: a read error).
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void TracerInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 protected:
  bool Accepte(const TTypeValeur* AType) override;

 private:
  int32_t FNombreElements = 0;
};

// The serialiser of a value type, as the automatic proxies choose it: raw of the 32-bit size for plain
// values, the string, interface, object, record and array kinds for theirs (sub-descriptors named
// APrefixe + "." + field, APrefixe + ".Elements"), bound to the type.
IPtr<ISerialisateurParametre> SerialisateurDeType(const TTypeValeur* AType, const std::string& APrefixe);

// Declares the meta-information of every serialiser class (done at start-up; again after the registry
// was finalised).
void DeclarerSerialisateursParametres();

}  // namespace nv
