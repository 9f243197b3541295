// Fuzz target of the reader of the paged version-10 files: arbitrary bytes read as a whole base file
// by the product's formatter list (so by the version-10 reader when they start with 0xBDED), into a
// base holding the subjects' table. The header's version re-instantiates the table with the class of
// that version, the table headers are looked up by name (after the old names' translation) and their
// page chains are walked.
//
// A refused file raises the file exceptions (EExceptionNet and below) or answers an error; any other
// exception escaping, a crash, an out-of-bounds access, a leak or a hang (a page chain that loops)
// is a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/exceptions_serialisables.h"
#include "core/flux.h"
#include "core/services_application.h"
#include "kernel/controle_base.h"
#include "kernel/net_fichier.h"
#include "model/shared/base_xi_drv.h"
#include "storage/shared/net_base_tables.h"
#include "storage/shared/net_table_drv_matiere.h"
#include "storage/timetable/formatteurs_zyv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace nv;
  if (size > (1u << 20)) return 0;
  TBaseXiDrv* baseXi = Creer<TBaseXiDrv>(0);
  TNetBaseTables* netBase =
      Creer<TNetBaseTables>(0, baseXi, TypeEtatsBase(), &TBinaryFormatter::ClasseStatique(),
                            std::vector<TNetBaseTables::TInstanciation>{&TInstanciateurMatiere::Instancier},
                            &TNetControleBase::CreateControleBase);
  netBase->SetBaseXi(baseXi);
  netBase->AffecterListeNetFormatterClass(Creer<TListeNetFormatterClassZYV>());
  TypeVersion ecriture;
  ViderVersion(ecriture);
  StringEnNomApplication(ecriture, "FUZZ");
  ecriture.NoVersion = 16;
  netBase->DefinirVersionEcriture(ecriture);
  netBase->SetProduitLu(PNV_ZYV);
  netBase->SetVersion(ecriture, true);
  {
    // The file's bytes as the stream of a whole file: their length, then the bytes.
    const int32_t taille = static_cast<int32_t>(size);
    std::string octets(reinterpret_cast<const char*>(&taille), 4);
    octets.append(reinterpret_cast<const char*>(data), size);
    TStringStream flux(octets);
    IPtr<IBinaryFormatter> source(Creer<TBinaryFormatter>(nullptr, false, &flux, false));
    TNetFichier* fichier = netBase->NetFichierDeRang(0);
    if (!fichier) __builtin_trap();
    IPtr<IErreur> erreur;
    try {
      fichier->Lire(source.get(), nullptr, nullptr, erreur);
    } catch (const EExceptionNet&) {
    }
  }
  Liberer(netBase);
  Liberer(baseXi);
  TServicesApplication::Invoquer(S_Defaut);
  return 0;
}
