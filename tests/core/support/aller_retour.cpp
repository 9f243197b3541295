// Round trips through the binary formatters.
#include "core/support/aller_retour.h"

#include <gtest/gtest.h>

#include "core/serialisation.h"

namespace nv::test {

IPtr<IBinaryFormatter> FormatterSur(TStream& AFlux, bool AAvecTaille, bool AExceptions, TEncodage* AEncodage) {
  if (AAvecTaille)
    return IPtr<IBinaryFormatter>(Creer<TBinaryFormatterWithSize>(AEncodage, AExceptions, &AFlux, false));
  return IPtr<IBinaryFormatter>(Creer<TBinaryFormatter>(AEncodage, AExceptions, &AFlux, false));
}

std::string Ecrit(const std::function<void(IBinaryFormatter&)>& AEcriture, bool AAvecTaille) {
  TMemoryStream flux;
  AEcriture(*FormatterSur(flux, AAvecTaille));
  return std::string(flux.Contenu());
}

bool LuEntierement(const std::string& AOctets, const std::function<void(IBinaryFormatter&)>& ALecture, bool AAvecTaille,
                   bool AExceptions) {
  TStringStream flux(AOctets);
  ALecture(*FormatterSur(flux, AAvecTaille, AExceptions));
  return flux.Position() == flux.Size();
}

std::string EcrireObjet(TObject* AObjet, TypeClasseFormatSerialisation AFormat, bool AAvecTaille) {
  return Ecrit([&](IBinaryFormatter& f) { f.SerialiserObjet(AObjet, AFormat); }, AAvecTaille);
}

UniqueObjet<TObject> LireObjet(const std::string& AOctets, TypeClasseFormatSerialisation AFormat, bool AAvecTaille,
                               bool AExceptions) {
  TStringStream flux(AOctets);
  return UniqueObjet<TObject>(FormatterSur(flux, AAvecTaille, AExceptions)->DeserialiserObjet(AFormat));
}

std::string EcrireResultat(IResultat* AResultat, bool AAvecTaille) {
  return Ecrit([&](IBinaryFormatter& f) { f.SerialiserInterface(AResultat, TFSComplet::ClasseFormat()); }, AAvecTaille);
}

IPtr<IResultat> RelireResultat(const std::string& AOctets, bool AAvecTaille) {
  IPtr<IResultat> resultat;
  EXPECT_TRUE(LuEntierement(
      AOctets, [&](IBinaryFormatter& f) { resultat = LireResultat(&f, TFSComplet::ClasseFormat()); }, AAvecTaille))
      << "everything written is read back";
  return resultat;
}

}  // namespace nv::test
