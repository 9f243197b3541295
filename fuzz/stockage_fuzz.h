// What the fuzz targets of the shared tables' storage share: a base opened as a file of a given product
// and version, one datum of it read from the fuzzer's bytes through the storage class that version
// registers, then what was read written again by the current class; the cases of a target, listed by
// stored name and file, their classes from the manifests' file orders and checked to cover every stored
// table of a manifest; and the case an input's first bytes choose.
//
// A refused datum raises the file exceptions of the storage (EExceptionLectureFichier and the errors
// gathered by the datum); any other exception escaping, a crash, an out-of-bounds access or a leak is a
// finding.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bases/lignes.h"
#include "bases/ordre_fichier.h"
#include "core/exceptions_serialisables.h"
#include "core/flux.h"
#include "core/services_application.h"
#include "kernel/controle_base.h"
#include "kernel/formatters_net.h"
#include "model/shared/base_xi_drv.h"
#include "storage/shared/net_base_tables.h"

namespace fuzz_stockage {

inline nv::TypeVersion Version(const uint32_t (&ANumeros)[4]) {
  nv::TypeVersion v;
  nv::ViderVersion(v);
  nv::StringEnNomApplication(v, "FUZZ");
  v.NoVersion = ANumeros[0];
  v.NoSousVersion = ANumeros[1];
  v.NoRelease = ANumeros[2];
  v.NoSousRelease = ANumeros[3];
  return v;
}

inline nv::IPtr<nv::IFormatter> FormatterBase(nv::TStream& AFlux) {
  nv::IPtr<nv::IBinaryFormatter> binaire(nv::Creer<nv::TBinaryFormatter>(nullptr, false, &AFlux, false));
  return nv::IPtr<nv::IFormatter>(nv::ClasseNetFormatter<nv::TNetDatabaseFormatter>()->CreateFromStream(binaire.get()));
}

// Reads ADonnee from the bytes [ADonnees, ADonnees + ATaille) as a file of AProduit at version ANumeros
// stores it (the class AInstanciation registers for that file), then writes what was read with the
// class of version AEcriture, where there is one. A read class missing is a finding. The base of tables
// is a TBase (the shared school base, or the product's).
template <class TBase = nv::TBaseXiDrv>
void LireEtRecrire(nv::TNetBaseTables::TInstanciation AInstanciation, nv::TypeProduitNorvane AProduit,
                   const uint32_t (&ANumeros)[4], const uint32_t (&AEcriture)[4], const char* ADonnee,
                   const uint8_t* ADonnees, size_t ATaille) {
  using namespace nv;
  TBase* baseXi = Creer<TBase>(0);
  TNetBaseTables* netBase = Creer<TNetBaseTables>(0, baseXi, TypeEtatsBase(), &TBinaryFormatter::ClasseStatique(),
                                                  std::vector<TNetBaseTables::TInstanciation>{AInstanciation},
                                                  &TNetControleBase::CreateControleBase);
  netBase->SetBaseXi(baseXi);
  netBase->DefinirVersionEcriture(Version(AEcriture));
  netBase->SetProduitLu(AProduit);
  netBase->SetVersion(Version(ANumeros), true);
  TNetXi* netXi = netBase->NetXiParNomDonnee(ADonnee);
  if (!netXi) __builtin_trap();
  bool lue = true;
  {
    TStringStream flux(std::string(reinterpret_cast<const char*>(ADonnees), ATaille));
    try {
      netXi->DeserialiserTout(FormatterBase(flux).get(), nullptr);
    } catch (const EExceptionNet&) {
      lue = false;
    }
  }
  // What was read (all of it, or the articles before a refusal) is written by the current class.
  netBase->SetVersion(Version(AEcriture), false);
  // After a refused read, the articles loaded with an unresolved mandatory reference are refused again
  // by the write (the errors gathered by the datum); a clean read that cannot be written is a finding.
  if (TNetXi* courante = netBase->NetXiParNomDonnee(ADonnee)) {
    TMemoryStream sortie;
    try {
      courante->SerialiserTout(FormatterBase(sortie).get(), nullptr);
    } catch (const EExceptionNet&) {
      if (lue) throw;
    }
    if (lue && sortie.Size() < 8) __builtin_trap();
  }
  Liberer(netBase);
  Liberer(baseXi);
  TServicesApplication::Invoquer(S_Defaut);
}

// One case of a target: the datum by its stored name, the class its file registers to read it, and the
// file the base is opened as, so the layout.
struct TCas {
  const char* Donnee = "";
  nv::TNetBaseTables::TInstanciation Instanciation = nullptr;
  nv::TypeProduitNorvane Produit = nv::PNV_ZYV;
  uint32_t Numeros[4] = {};
};

// A case as a target lists it: the datum by its stored name and the file that reads it, of this product
// unless another is named.
struct TCasNomme {
  const char* Donnee;
  uint32_t Numeros[4];
  nv::TypeProduitNorvane Produit = nv::PNV_ZYV;
};

constexpr TCas UnCas(const char* ADonnee, nv::TNetBaseTables::TInstanciation AInstanciation,
                     nv::TypeProduitNorvane AProduit, const uint32_t (&ANumeros)[4]) {
  TCas cas{ADonnee, AInstanciation, AProduit};
  for (size_t i = 0; i < 4; ++i) cas.Numeros[i] = ANumeros[i];
  return cas;
}

// The same stored name, compared up to the first character that differs: a string_view would count each
// name's length first, and a few hundred cases against two hundred places would then pass clang's budget
// of steps for a constant.
constexpr bool MemeNom(const char* A, const char* B) {
  while (*A && *A == *B) ++A, ++B;
  return *A == *B;
}

// The instantiator that the file orders AOrdres (`Places<Nom>` of the manifests, bases/ordre_fichier.h)
// register for the datum of that stored name; nullptr when none does, or when two register different ones.
template <class... TOrdres>
constexpr nv::TNetBaseTables::TInstanciation InstanciateurDe(const char* ADonnee, const TOrdres&... AOrdres) {
  nv::TNetBaseTables::TInstanciation trouvee = nullptr;
  bool deux = false;
  const auto chercher = [&](const auto& AOrdre) {
    for (const nv::manifeste::TPlaceFichier& place : AOrdre) {
      if (!MemeNom(place.NomStocke, ADonnee)) continue;
      if (trouvee && trouvee != place.Instanciation) deux = true;
      trouvee = place.Instanciation;
    }
  };
  (chercher(AOrdres), ...);
  return deux ? nullptr : trouvee;
}

// The cases of a target: AListe in its order, each read by the instantiator that the file orders
// AOrdres (`Places<Nom>` of the manifests) register for its datum (none when no order stores it, or two
// register different ones: `ChacunSonInstanciateur` refuses that).
template <size_t N, class... TOrdres>
constexpr auto CasNommes(const TCasNomme (&AListe)[N], const TOrdres&... AOrdres) {
  std::array<TCas, N> cas{};
  for (size_t i = 0; i < N; ++i)
    cas[i] =
        UnCas(AListe[i].Donnee, InstanciateurDe(AListe[i].Donnee, AOrdres...), AListe[i].Produit, AListe[i].Numeros);
  return cas;
}

// Whether each stored table row of TLignes (the rows as types, `Tables<Nom><B>` of bases/lignes.h) has
// its case in its current layout: its instantiator, read from a file AProduit at version ANumeros.
template <class TLignes, size_t N>
constexpr bool ChaqueTableACas(const std::array<TCas, N>& ACas, nv::TypeProduitNorvane AProduit,
                               const uint32_t (&ANumeros)[4]) {
  const auto aSonCas = [&](nv::TNetBaseTables::TInstanciation AInstanciation, const char* ANom) {
    for (const TCas& c : ACas)
      if (c.Instanciation == AInstanciation && c.Produit == AProduit && c.Numeros[0] == ANumeros[0] &&
          c.Numeros[1] == ANumeros[1] && c.Numeros[2] == ANumeros[2] && c.Numeros[3] == ANumeros[3] &&
          MemeNom(c.Donnee, ANom))
        return true;
    return false;
  };
  return [&]<class... L>(nv::TListeTypes<L...>*) {
    return ([&] {
      if constexpr (L::Stockage::Stockee)
        return aSonCas(L::Stockage::Instanciation, L::Stockage::NomStocke);
      else
        return true;
    }() && ...);
  }(static_cast<TLignes*>(nullptr));
}

// Every case has its instantiator: its datum is stored by one of the file orders, with one class.
template <size_t N>
constexpr bool ChacunSonInstanciateur(const std::array<TCas, N>& ACas) {
  for (const TCas& cas : ACas)
    if (!cas.Instanciation) return false;
  return true;
}

// The case among ANombre that the datum's first bytes choose, and how many bytes the choice took (0:
// too short to choose). Up to 255 cases the first byte alone chooses, modulo their number, so that a
// seed is its case's number followed by the datum. Beyond, a first byte below 255 is its case and 255 is
// followed by a second byte choosing among the cases from the 256th on.
inline size_t ChoisirCas(const uint8_t* data, size_t size, size_t ANombre, size_t& ACas) {
  if (size == 0 || ANombre == 0) return 0;
  if (ANombre <= 255 || data[0] < 255) {
    ACas = data[0] % ANombre;
    return 1;
  }
  if (size < 2) return 0;
  ACas = 255 + data[1] % (ANombre - 255);
  return 2;
}

}  // namespace fuzz_stockage
