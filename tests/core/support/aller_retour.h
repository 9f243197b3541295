// Round trips through the binary formatters for the tests: a formatter over a stream, the bytes that
// some writing makes, a reading over given bytes, and the usual whole round trips of an object and of
// a result. Every formatter made here leaves its stream to the caller; `AAvecTaille` chooses
// TBinaryFormatterWithSize (every value behind its size) over TBinaryFormatter.
#pragma once

#include <functional>
#include <string>

#include "core/binary_formatter.h"
#include "core/erreur.h"
#include "core/flux.h"

namespace nv::test {

// The whole content of a memory stream.
inline std::string Octets(const TMemoryStream& AFlux) { return std::string(AFlux.Contenu()); }

// A binary formatter over AFlux, which stays the caller's.
IPtr<IBinaryFormatter> FormatterSur(TStream& AFlux, bool AAvecTaille = false, bool AExceptions = true,
                                    TEncodage* AEncodage = nullptr);

// The bytes that AEcriture writes through a fresh formatter.
std::string Ecrit(const std::function<void(IBinaryFormatter&)>& AEcriture, bool AAvecTaille = false);

// Reads AOctets with ALecture through a fresh formatter; answers whether every byte was read.
bool LuEntierement(const std::string& AOctets, const std::function<void(IBinaryFormatter&)>& ALecture,
                   bool AAvecTaille = false, bool AExceptions = true);

// An object written by its class name in AFormat (nil: the complete format), and read back from
// bytes; the object read is the caller's.
std::string EcrireObjet(TObject* AObjet, TypeClasseFormatSerialisation AFormat = nullptr, bool AAvecTaille = false);
UniqueObjet<TObject> LireObjet(const std::string& AOctets, TypeClasseFormatSerialisation AFormat = nullptr,
                               bool AAvecTaille = false, bool AExceptions = true);

// A result (error or not) written as an interface in the complete format, and read back; the reading
// fails the test unless it takes every byte.
std::string EcrireResultat(IResultat* AResultat, bool AAvecTaille = false);
IPtr<IResultat> RelireResultat(const std::string& AOctets, bool AAvecTaille = false);

}  // namespace nv::test
