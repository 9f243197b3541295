// The descriptors of a service's methods and parameters, the parameter serialiser interface, and the
// per-call value holders (containers) with their manager.
//
// A method descriptor (`TInfoMethodeServiceInvocable`) names one slot of a service interface: its name,
// the bytes of its stack arguments in the 32-bit calling convention (`TaillePile`), whether its result
// comes back in the register, the special authorisations handed to the invoker with each call, and its
// parameter descriptors (`TInfoParametreServiceInvocable`): name, dotted full name, offset in the stack
// image, modes (bit 1 in, bit 2 out, bit 4 by address) and serialiser. Record fields and array elements
// have descriptors of their own, owned by their parent's serialiser. Descriptors travel inside a
// proxy's description; their offsets are a wire-level description of the original calling convention.
//
// The stack image. Here a call is represented by an array of pointer-sized words standing for the
// 4-byte words of the original image: word k stands for bytes 4k to 4k+3, and the word at a
// parameter's offset holds the address of its C++ value (by value or by address alike; the result
// word 0 the address of a result returned in the register). The image's size in bytes is
// `TaillePile` + 8, as in the original. An offset outside the image, or not a multiple of 4, is
// refused (EServiceInvocable).
//
// The C++ type of a value (`TTypeValeur`, types_valeurs.h) is bound to each descriptor and serialiser
// (`Lier`): from the interface's declaration for a proxy built here, and checked against it for a
// proxy description read from a peer. A serialiser only handles values of the type it is bound to.
//
// Containers hold one value of a parameter during one call. A container of a top-level parameter owns
// its value, or lends itself to a value of the caller (`Emprunter`); a container of a record field or
// an array element is a view that its parent points at the field or element being handled. The
// manager (`TGestionnaireConteneurs`) gives exactly one container per descriptor of a call and owns
// them all.
//
// The containers of a method's calls are made once and kept (`TReserveConteneurs`): a call takes a set
// of them and gives it back emptied, so that a call in the steady state allocates no container. Any
// change to descriptors (a serialiser replaced or bound, a list resized, a description read) starts a
// new generation of descriptors (`GenerationDescripteurs`), and sets made under an older one are
// dropped and made again.
//
// Ownership: descriptors and serialisers count their references (hold them through IPtr); a list of
// descriptors holds one reference on each. Threads: one call at a time on the calling thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/formatter.h"
#include "core/objet_serialisable.h"
#include "kernel/proxies_services.h"
#include "net/services/types_valeurs.h"

namespace nv {

inline constexpr const char* MsgOffsetHorsImage = "Le paramètre %s désigne l'octet %s hors de l'image de %s octets";
inline constexpr const char* MsgSerialisateurIncompatible =
    "Le sérialiseur %s ne sait pas traiter le paramètre %s de type %s";
inline constexpr const char* MsgSerialisateurNonLie = "Le sérialiseur %s n'est lié à aucun type de valeur";
inline constexpr const char* MsgConteneurIncompatible = "Le conteneur du paramètre %s n'est pas de classe %s";
inline constexpr const char* MsgProfondeurParametres = "Paramètres imbriqués sur plus de %s niveaux";

// Modes of a parameter.
inline constexpr uint8_t ModeEntree = 1;
inline constexpr uint8_t ModeSortie = 2;
inline constexpr uint8_t ModeParAdresse = 4;

// Nested descriptors (records in records, arrays of arrays) read from outside input: at most this deep.
inline constexpr int32_t ProfondeurParametresMax = 64;

class TInfoParametreServiceInvocable;
class TInfosParametresParNomComplet;
class TListeInfoParametresServiceInvocable;
class TGestionnaireConteneurs;

// The words of a stack image (see above).
using TImagePile = void**;

// One value of a parameter during one call.
class TConteneurParametre : public TObject {
  NV_CLASSE(TConteneurParametre, TObject)
 public:
  // A container owning a value of AType (nil: a view).
  TConteneurParametre(std::string ANom, const TTypeValeur* AType);
  ~TConteneurParametre() override;
  TConteneurParametre(const TConteneurParametre&) = delete;
  TConteneurParametre& operator=(const TConteneurParametre&) = delete;

  const std::string& Nom() const { return FNom; }
  void* AdresseValeur() const { return FAdresseValeur; }
  // Points the container back at its own value, given the value of a new container of its type.
  void Reinitialiser();
  // Points the container at a value that lives elsewhere (a caller's variable, a field, an element).
  void Emprunter(void* AAdresse) { FAdresseValeur = AAdresse; }
  // Points it back at its own value (nil for a view).
  void Restituer() { FAdresseValeur = FValeurPropre.get(); }
  bool Emprunte() const { return FAdresseValeur != FValeurPropre.get(); }

 private:
  std::string FNom;
  void* FAdresseValeur = nullptr;
  const TTypeValeur* FType;
  std::unique_ptr<std::max_align_t[]> FValeurPropre;
};

// The parameter serialiser: everything the call machinery does with one parameter type.
struct ISerialisateurParametre : virtual IInterface {
  static constexpr TGUID IID = Guid("{BAC53061-D6D5-4963-857D-48129418906F}");
  // Sub-descriptor by relative dotted name; nil for plain kinds.
  virtual TInfoParametreServiceInvocable* GetInfoSousParametreDeNom(const std::string& ANom) = 0;
  virtual void EnregistrerSousParametres(TInfosParametresParNomComplet& ARegistre) = 0;
  // After a description is read: a chance to find a sibling parameter by its full name.
  virtual void ResoudreParNomComplet(TInfosParametresParNomComplet& ARegistre) = 0;
  // A container for one value: owning its value, or a view (the container of a field or element).
  virtual UniqueObjet<TConteneurParametre> CreerConteneur(TGestionnaireConteneurs& AGestionnaire,
                                                          const std::string& ANom, bool AVue) = 0;
  virtual void ViderConteneur(TConteneurParametre* AConteneur, bool ALiberer) = 0;
  // Companion words of the stack image; nothing by default.
  virtual void LireAutresParametresSurPile(TImagePile AImage, int32_t ATailleImage,
                                           TConteneurParametre* AConteneur) = 0;
  virtual void EcrireAutresParametresSurPile(TImagePile AImage, int32_t ATailleImage,
                                             TConteneurParametre* AConteneur) = 0;
  virtual void CopierMemoire(const void* ASource, void* ACible, bool ALibererCible) = 0;
  virtual void ReinitialiserMemoire(void* AValeur, bool ALiberer) = 0;
  virtual void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) = 0;
  virtual void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) = 0;
  // The size of one value in the 32-bit layout.
  virtual int32_t TailleMemoire() = 0;
  // Binds the serialiser (and its sub-descriptors) to the C++ type of the values: false when it
  // cannot handle them, the serialiser then left unbound.
  virtual bool Lier(const TTypeValeur* AType) = 0;
  virtual const TTypeValeur* TypeLie() = 0;
};

// Descriptors by full name (not owned). Without names (a call, which only walks them), the
// descriptors are kept in order alone.
class TInfosParametresParNomComplet {
 public:
  explicit TInfosParametresParNomComplet(bool AAvecNoms = true) : FAvecNoms(AAvecNoms) {}
  void EnregistrerParametre(TInfoParametreServiceInvocable* AInfo);
  // Nil when none.
  TInfoParametreServiceInvocable* Chercher(const std::string& ANomComplet) const;
  // Every descriptor registered, in registration order.
  const std::vector<TInfoParametreServiceInvocable*>& Parametres() const { return FOrdre; }

 private:
  std::map<std::string, TInfoParametreServiceInvocable*> FParNom;
  std::vector<TInfoParametreServiceInvocable*> FOrdre;
  bool FAvecNoms;
};

// The containers of one call, one per descriptor, owned.
class TGestionnaireConteneurs {
 public:
  TGestionnaireConteneurs() = default;
  TGestionnaireConteneurs(const TGestionnaireConteneurs&) = delete;
  TGestionnaireConteneurs& operator=(const TGestionnaireConteneurs&) = delete;
  // The descriptor's container, made through its serialiser on first request (a view for the
  // descriptor of a field or an element).
  TConteneurParametre* GetOrCreate(TInfoParametreServiceInvocable* AInfo);
  // Every container back as new: views point nowhere, own values are those of a new container.
  void ReinitialiserTout();

 private:
  std::vector<std::pair<TInfoParametreServiceInvocable*, UniqueObjet<TConteneurParametre>>> FConteneurs;
};

// The generation of the descriptors of the process: a new one begins with any change that can alter
// the containers of a call (see above). Thread-safe.
uint64_t GenerationDescripteurs();
void NouvelleGenerationDescripteurs();

// What a call does with one top-level parameter, decided once for a set of containers: a plain value
// bound to the raw serialiser itself travels as its bytes, copied straight between the value and the
// call's formatter; a string bound to the string serialiser itself goes straight through the
// formatter's string operations; any other goes through its serialiser's operations.
enum class TypeEtapeParametre : uint8_t { epBrut, epChaine, epSerialisateur };

struct TEtapeParametre {
  TypeEtapeParametre Genre = TypeEtapeParametre::epSerialisateur;
  uint8_t Modes = 0;
  // epBrut: the bytes of the value.
  int32_t Octets = 0;
  // epBrut input: the index past the plain inputs that follow one another from here, and their bytes
  // in all.
  int32_t FinSuiteBrute = 0;
  int32_t OctetsSuiteBrute = 0;
  // The container's own value must be reset after a call (a plain value that no input overwrites).
  bool AReinitialiser = false;
};

// The containers of one call of a method: one per descriptor, the top-level ones in parameter order,
// with the plan of the call (one step per top-level parameter).
struct TJeuConteneurs {
  TGestionnaireConteneurs Gestionnaire;
  std::vector<TConteneurParametre*> Parametres;
  std::vector<TEtapeParametre> Etapes;
  // Every container is a top-level one and every step epBrut or epChaine: the call empties the set
  // itself, step by step (Vide then set), and the set is kept as it is.
  bool Direct = false;
  bool Vide = false;
  uint64_t Generation = 0;
  // A direct set: the steps reset after a call, last first.
  std::vector<int32_t> AReinitialiser;
  // A direct set whose parameters' words all lie in the image of its method (TailleImage bytes; -1
  // for none) is run by words, every offset checked once here: the word of each top-level parameter
  // (Mots) and its container's own value (Valeurs), in parameter order; the serving side's image, each
  // value at its parameter's word (the service's word set by each call); the first parameter of each
  // input run of plain values or input string (Entrees, in order); and the outputs, last first
  // (Sorties).
  int32_t TailleImage = -1;
  std::vector<int32_t> Mots;
  std::vector<void*> Valeurs;
  std::vector<void*> ImageServeur;
  std::vector<int32_t> Entrees;
  std::vector<int32_t> Sorties;
};

// The sets of containers of a method kept between its calls. A call made while another is running
// (from within the service, or reentering the proxy) takes a set of its own.
class TReserveConteneurs {
 public:
  // A free set made under the current generation, or a new one for a method whose image has
  // ATailleImage bytes (the serialisers' errors raise).
  std::unique_ptr<TJeuConteneurs> Prendre(TListeInfoParametresServiceInvocable* AParametres, int32_t ATailleImage);
  // Takes back a set whose containers were emptied; dropped when it is of an older generation or
  // enough sets are kept already.
  void Rendre(std::unique_ptr<TJeuConteneurs> AJeu);

 private:
  std::vector<std::unique_ptr<TJeuConteneurs>> FLibres;
  uint64_t FGeneration = 0;
};

class TInfoParametreServiceInvocable : public TObjetInterfacable,
                                       public virtual IObjetSerialisable,
                                       public virtual ISerialisationTraceInfoInvocation {
  NV_CLASSE(TInfoParametreServiceInvocable, TObjetInterfacable)
 public:
  // Self-destroying. ASousParametre: the descriptor of a record field or of array elements.
  explicit TInfoParametreServiceInvocable(bool ASousParametre = false);

  std::string FNom;
  std::string FNomComplet;
  int32_t FOffset = 0;
  uint8_t FModes = 0;
  bool FNePasLibererLaValeur = false;

  ISerialisateurParametre* Serialisateur() const { return FSerialisateur.get(); }
  // Replaces the serialiser; when the descriptor is bound to a type, the new serialiser is bound to
  // it too (EServiceInvocable when it cannot handle it, the old one then kept).
  void SetSerialisateur(IPtr<ISerialisateurParametre> ASerialisateur);
  // Binds the descriptor and its serialiser to a type; false when the serialiser refuses it.
  bool Lier(const TTypeValeur* AType);
  const TTypeValeur* Type() const { return FType; }
  bool SousParametre() const { return FSousParametre; }

  // The address of the value in the image (the word at FOffset; MsgOffsetHorsImage when that word is
  // not in the image). Inline: a call reads and writes the word of each of its parameters.
  void* GetAdresseValeurSurPile(TImagePile AImage, int32_t ATailleImage) const {
    if (!OffsetDansImage(ATailleImage)) RefuserOffset(ATailleImage);
    return AImage[FOffset / 4];
  }
  void SetAdresseValeurSurPile(TImagePile AImage, int32_t ATailleImage, void* AAdresse) const {
    if (!OffsetDansImage(ATailleImage)) RefuserOffset(ATailleImage);
    AImage[FOffset / 4] = AAdresse;
  }
  // The value is an object whose content is written back into the caller's object (modes = 3).
  bool RetourSurPlace() const { return FModes == (ModeEntree | ModeSortie); }
  // The value's size rounded up to 4.
  int32_t TailleSurPile();

  // The serialiser's operations, a free request turned off when FNePasLibererLaValeur is set.
  int32_t TailleMemoireEx();
  UniqueObjet<TConteneurParametre> CreerConteneurEx(TGestionnaireConteneurs& AGestionnaire);
  void CopierMemoireEx(const void* ASource, void* ACible, bool ALibererCible);
  void ReinitialiserMemoireEx(void* AValeur, bool ALiberer);
  void ViderConteneurEx(TConteneurParametre* AConteneur, bool ALiberer);
  void ConteneurVersFormateurEx(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace);
  void FormateurVersConteneurEx(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace);
  void LireAutresParametresSurPileEx(TImagePile AImage, int32_t ATailleImage, TConteneurParametre* AConteneur);
  void EcrireAutresParametresSurPileEx(TImagePile AImage, int32_t ATailleImage, TConteneurParametre* AConteneur);
  TInfoParametreServiceInvocable* GetInfoSousParametreDeNomEx(const std::string& ANom);
  // Registers itself by full name, then its sub-descriptors.
  void Enregister(TInfosParametresParNomComplet& ARegistre);

  // FNom, FNomComplet, FOffset, FModes, then the serialiser as an interface (class name or "NIL",
  // then its content). Reading recreates only parameter serialiser classes.
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // Blocks "Classe", "Nom" and "Serialisateur".
  void TracerInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireTraceInvocation(IFormatter*, TypeClasseFormatSerialisation) override {}

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  // Whether FOffset designates a whole word of an image of ATailleImage bytes.
  bool OffsetDansImage(int32_t ATailleImage) const {
    return FOffset >= 0 && FOffset % 4 == 0 && FOffset <= ATailleImage - 4;
  }
  // Raises MsgOffsetHorsImage for FOffset.
  [[noreturn]] void RefuserOffset(int32_t ATailleImage) const;

  IPtr<ISerialisateurParametre> FSerialisateur;
  const TTypeValeur* FType = nullptr;
  bool FSousParametre;
};

class TListeInfoParametresServiceInvocable : public TObjetInterfacable,
                                             public virtual IObjetSerialisable,
                                             public virtual ISerialisationTraceInfoInvocation {
  NV_CLASSE(TListeInfoParametresServiceInvocable, TObjetInterfacable)
 public:
  // Self-destroying; ASousParametres: a list of record fields.
  explicit TListeInfoParametresServiceInvocable(bool ASousParametres = false);

  int32_t NombreParametres() const { return static_cast<int32_t>(FInfoParametres.size()); }
  // Grows with fresh descriptors or drops the surplus ones.
  void SetNombreParametres(int32_t ANombre);
  TInfoParametreServiceInvocable* Parametre(int32_t AIndice) const { return FInfoParametres[AIndice].get(); }
  // By name: the part before the first "." compared ignoring ASCII case with each FNom in order; the
  // rest, when there is one, looked up in the match. Nil when nothing matches.
  TInfoParametreServiceInvocable* ChercherParNom(const std::string& ANom) const;
  void Enregister(TInfosParametresParNomComplet& ARegistre);

  // The count (32-bit), then each descriptor; a count that is negative or larger than the bytes left
  // can hold is a read error before anything is allocated.
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // One block "Parametre" per descriptor.
  void TracerInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireTraceInvocation(IFormatter*, TypeClasseFormatSerialisation) override {}

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  std::vector<IPtr<TInfoParametreServiceInvocable>> FInfoParametres;
  bool FSousParametres;
};

class TInfoMethodeServiceInvocable : public TObjetInterfacable,
                                     public virtual IObjetSerialisable,
                                     public virtual ISerialisationTraceInfoInvocation {
  NV_CLASSE(TInfoMethodeServiceInvocable, TObjetInterfacable)
 public:
  TInfoMethodeServiceInvocable();

  std::string FNom;
  uint16_t FTaillePile = 0;
  bool FResultatDansEax = false;
  int32_t FAutorisationsSpeciales = 0;
  int32_t FOffsetInterface = 0;  // not serialised

  TListeInfoParametresServiceInvocable* Parametres() const { return FInfoParametres.get(); }
  int32_t TailleImage() const { return static_cast<int32_t>(FTaillePile) + 8; }
  // The containers kept between the calls of this method.
  TReserveConteneurs& ReserveConteneurs() { return FReserve; }
  // Whether calls may go through this descriptor (bound to the declaration of its interface).
  bool Appelable() const { return FAppelable; }
  void SetAppelable(bool AValeur) { FAppelable = AValeur; }

  // FNom, FTaillePile (16-bit), FResultatDansEax, FAutorisationsSpeciales, then the parameters.
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // TracerInfoInvocation: "Classe", "Nom", "Parametres".
  void TracerInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireTraceInvocation(IFormatter*, TypeClasseFormatSerialisation) override {}

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  IPtr<TListeInfoParametresServiceInvocable> FInfoParametres;
  bool FAppelable = false;
  TReserveConteneurs FReserve;
};

// Reads a parameter serialiser of outside input: a class name, then, when that class is a registered
// serialiser class, a new serialiser with its content. "NIL" gives nil; any other class raises
// EFormatterError before anything is created.
IPtr<ISerialisateurParametre> LireSerialisateurParametre(IFormatter* AFormatter);

// Counts one more level of nested descriptors being read on this thread (EFormatterError past
// ProfondeurParametresMax).
class TNiveauParametre {
 public:
  TNiveauParametre();
  ~TNiveauParametre();
  TNiveauParametre(const TNiveauParametre&) = delete;
  TNiveauParametre& operator=(const TNiveauParametre&) = delete;
};

// Reads a 32-bit count of elements of at least ATailleMin bytes each: a read error when it is
// negative or the bytes left cannot hold that many.
int32_t LireNombre(IFormatter* AFormatter, int64_t ATailleMin);

}  // namespace nv
