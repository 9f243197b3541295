// Fuzz target of the readers of article-number serialisers and of partial results: arbitrary bytes
// read as a serialiser's description (any serialiser class, the number and record serialisers among
// them) or as a result (any result class, the partial results of array operations among them), against
// a stored table of course labels holding the idents 1 to 5; a serialiser read is then bound to a
// 32-bit value (or, when it takes none, to a course-label record), its genre parameter found again by
// name, a value read with it from the bytes left and written back; a result read is written back.
//
// Input layout: one configuration byte (bit 0: TBinaryFormatterWithSize; bit 1: formatter without
// exceptions; bit 2: a result rather than a serialiser), then the bytes read. The context knows the
// table as "LIBELLES" and one object that is no table as "AUTRE"; the method of the serialiser has a
// one-byte genre parameter "AGenre".
//
// The errors of this system (Exception and its descendants) are expected outcomes; anything else
// escaping, a crash, an out-of-bounds access or a leak is a finding. Run with -malloc_limit_mb to catch
// allocations that the input cannot justify.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formatter_fuzz.h"
#include "libelles_fuzz.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "net/services/serialisateurs_articles.h"

namespace nv::fuzz {
namespace {

IPtr<IBinaryFormatter> Formatter(uint8_t AConfiguration, TStream& AFlux) {
  return FormatterFuzz(AConfiguration & 1, (AConfiguration & 2) == 0, AFlux);
}

// The serialiser bound as the number parameter of a method with a genre parameter, then a value read
// with it and written back.
void Utiliser(IBinaryFormatter* ALecture, uint8_t AConfiguration, const IPtr<ISerialisateurParametre>& ASerialisateur) {
  IPtr<TListeInfoParametresServiceInvocable> parametres(Creer<TListeInfoParametresServiceInvocable>());
  parametres->SetNombreParametres(2);
  TInfoParametreServiceInvocable* genre = parametres->Parametre(0);
  genre->FNom = genre->FNomComplet = "AGenre";
  genre->FModes = ModeEntree;
  genre->SetSerialisateur(SerialisateurDeType(TypeValeurDe<uint8_t>(), "AGenre"));
  genre->Lier(TypeValeurDe<uint8_t>());
  TInfoParametreServiceInvocable* numero = parametres->Parametre(1);
  numero->FNom = numero->FNomComplet = "ANumero";
  numero->FModes = ModeEntree;
  numero->SetSerialisateur(ASerialisateur);
  if (!numero->Lier(TypeValeurDe<uint32_t>()) && !numero->Lier(TypeValeurDe<TypeLibelleCours>())) return;
  TInfosParametresParNomComplet registre;
  parametres->Enregister(registre);
  ASerialisateur->ResoudreParNomComplet(registre);
  TGestionnaireConteneurs gestionnaire;
  TConteneurParametre* conteneur = gestionnaire.GetOrCreate(numero);
  numero->FormateurVersConteneurEx(conteneur, ALecture, false);
  TMemoryStream sortie;
  numero->ConteneurVersFormateurEx(conteneur, Formatter(AConfiguration, sortie).get(), false);
  numero->ViderConteneurEx(conteneur, true);
}

}  // namespace
}  // namespace nv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace nv;
  using namespace nv::fuzz;
  if (size < 1) return 0;
  static TMondeLibelles* monde = new TMondeLibelles();
  const uint8_t configuration = data[0];
  TStringStream flux(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  try {
    IPtr<IBinaryFormatter> lecture = Formatter(configuration, flux);
    IPtr<IContexteSerialisation> contexte = monde->Contexte();
    lecture->SetContexte(contexte.get());
    if (configuration & 4) {
      IPtr<IResultat> resultat = LireResultat(lecture.get(), TFSComplet::ClasseFormat());
      if (resultat) {
        TMemoryStream sortie;
        Formatter(configuration, sortie)->SerialiserInterface(resultat.get(), TFSComplet::ClasseFormat());
      }
    } else if (IPtr<ISerialisateurParametre> serialisateur = LireSerialisateurParametre(lecture.get())) {
      TMemoryStream sortie;
      Formatter(configuration, sortie)->SerialiserInterface(serialisateur.get(), TFSComplet::ClasseFormat());
      Utiliser(lecture.get(), configuration, serialisateur);
    }
  } catch (const Exception&) {
    // the system's own errors: expected on arbitrary input
  }
  TServicesApplication::Invoquer(S_Defaut);
  return 0;
}
