// Per-type serialisation routines.
//
// A serialisation routine (`TSerialiseur_`) writes the value at AContenu through the formatter in
// mode mSerialise and reads into it in mode mDeserialise; it answers the formatter's result (bytes
// moved, or -1 for a short transfer when the formatter raises no exceptions). On a failed read of a
// simple value the value is left untouched; a text is emptied before it is read. Any other mode does
// nothing and answers 0.
//
// `TBaseSerialiseur` pairs the formatter's Write and Read of each simple type; each routine reads and
// writes exactly the bytes of its type in memory. A type chooses its own routine through a declaring
// class deriving from `TSerializerDecl` that offers `static constexpr TSerialiseur_ GetSerialiseur()`;
// `DefaultSerializer<Decl>()` gives the attribute's value (see AttributsType in type_info.h).
//
// The routines hold no state and may be used by any thread (a formatter is used by one thread).
#pragma once

#include <concepts>
#include <cstdint>

#include "core/objet_interfacable.h"
#include "core/type_info.h"

namespace nv {

class TBaseSerialiseur : public TClasseNonInstanciable {
 public:
  static int32_t SerialiserBool(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  // A Char: one UTF-16 code unit.
  static int32_t SerialiserChar(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  // An AnsiChar (one Windows-1252 byte) travels as the UTF-16 code unit of its character; a character
  // read that the code page lacks is stored as '?'.
  static int32_t SerialiserAnsiChar(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static int32_t SerialiserShortInt(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static int32_t SerialiserSmallInt(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static int32_t SerialiserLongInt(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static int32_t SerialiserInt64(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static int32_t SerialiserInteger(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static int32_t SerialiserByte(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static int32_t SerialiserWord(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static int32_t SerialiserLongWord(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static int32_t SerialiserCardinal(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static int32_t SerialiserSingle(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static int32_t SerialiserDouble(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  // A long double in memory, the 10-byte extended real on the stream.
  static int32_t SerialiserExtended(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static int32_t SerialiserReal(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static int32_t SerialiserTDateTime(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  // A std::string, emptied before it is read.
  static int32_t SerialiserString(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  // A classic ANSI short string of capacity 255 (256 bytes): written as the text of its characters;
  // the text read is converted to ANSI, cut at 255 bytes and stored with its unused bytes zeroed.
  static int32_t SerialiserShortString(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  // A class reference (const TClasse*).
  static int32_t SerialiserTClass(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static int32_t SerialiserGUID(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
};

// Base of the serialiser declaring classes. A descendant offers
//   static constexpr TSerialiseur_ GetSerialiseur();
class TSerializerDecl : public TBaseSerialiseur {};

template <class TDecl>
concept DeclSerialiseur = std::derived_from<TDecl, TSerializerDecl> && requires {
  { TDecl::GetSerialiseur() } -> std::same_as<TSerialiseur_>;
};

// The value of the DefaultSerializer attribute: the routine answered by the declaring class.
template <DeclSerialiseur TDecl>
constexpr TSerialiseur_ DefaultSerializer() {
  return TDecl::GetSerialiseur();
}

}  // namespace nv
