// The parameter dictionary: typed parameters held by name, read back with a type check.
//
// `TDictionnaireParametres` is a string-to-object association whose values are `TCustomParametre`
// objects stored under their names. The modification commands of the base parameter blocks carry their
// changed values in one, and each block reads them back by name when it applies the command.
//
// Reading a value: `TryGet...` answers false and leaves the variable alone when the name is absent,
// copies the value and answers true when a parameter of the matching class is there, and raises
// EInvalidCast when the parameter is of another class. `Get...` does the same but raises
// `EExceptionLectureFichier` carrying a `TErreur` "Nom de paramètres inconnu" for an absent name.
//
// Ownership: created with ALibererValeurs true the dictionary frees its parameters with itself and
// when it replaces one under the same name (`AjouterParametre`). A parameter put in the dictionary is
// taken back from the garbage collector when it was temporary (an unnamed value parameter is created
// temporary): the dictionary and the collector must not both free it. A dictionary read from a stream
// owns what it read and holds nothing but parameters. One thread uses a dictionary.
#pragma once

#include <cstdint>
#include <string>

#include "core/associations.h"
#include "core/domaine.h"
#include "core/parametres.h"

namespace nv {

inline constexpr const char* MsgNomParametresInconnu = "Nom de paramètres inconnu";
inline constexpr const char* MsgDictionnaireParametresInvalide =
    "Un objet de classe %s a été lu à la place d'un paramètre dans un dictionnaire de paramètres";

class TDictionnaireParametres : public TAssociationStringObject {
  NV_ASSOCIATION(TDictionnaireParametres, TAssociationStringObject)
 public:
  TDictionnaireParametres(bool ALibererValeurs, bool AAvecLookupInverse)
      : TAssociationStringObject(ALibererValeurs, AAvecLookupInverse) {}
  explicit TDictionnaireParametres(TCreationLecture ALecture) : TAssociationStringObject(ALecture) {}

  // Stores the parameter under its Nom. A parameter already stored under that name is replaced, and
  // freed when the dictionary frees its values (unless it is the one given). Nothing for nil.
  void AjouterParametre(TCustomParametre* AParametre);

  // The parameter stored under the name, or the default value for an absent name (nil unless set);
  // EInvalidCast when the object stored there is not a parameter.
  TCustomParametre* GetParametre(const std::string& ANomParametre) const;

  bool TryGetBoolean(const std::string& ANomParametre, bool& AValeur) const;
  bool TryGetInteger(const std::string& ANomParametre, int32_t& AValeur) const;
  bool TryGetCardinal(const std::string& ANomParametre, uint32_t& AValeur) const;
  bool TryGetChaine(const std::string& ANomParametre, std::string& AValeur) const;
  bool TryGetReal(const std::string& ANomParametre, double& AValeur) const;
  bool TryGetDateTime(const std::string& ANomParametre, TDateTime& AValeur) const;
  bool TryGetInt64(const std::string& ANomParametre, int64_t& AValeur) const;
  bool TryGetDomaine(const std::string& ANomParametre, TypeDomaine& AValeur) const;

  bool GetBoolean(const std::string& ANomParametre) const;
  int32_t GetInteger(const std::string& ANomParametre) const;
  uint32_t GetCardinal(const std::string& ANomParametre) const;
  std::string GetChaine(const std::string& ANomParametre) const;
  double GetReal(const std::string& ANomParametre) const;
  TDateTime GetDateTime(const std::string& ANomParametre) const;
  int64_t GetInt64(const std::string& ANomParametre) const;
  TypeDomaine GetDomaine(const std::string& ANomParametre) const;

  // The association's stream form. Reading takes every parameter read back from the collector and
  // refuses (EReadError, the dictionary emptied) a value that is not a parameter.
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  // The value of the parameter of class P stored under the name: false when none is stored.
  template <class P>
  bool TryGet(const std::string& ANomParametre, typename P::TypeValeur& AValeur) const;
  // The same, raising EExceptionLectureFichier for an absent name.
  template <class P>
  typename P::TypeValeur Get(const std::string& ANomParametre) const;
};

}  // namespace nv
