// What the application layers use of the users and functional rights: the enciphered credential
// records, the user-activity controller, the product-rights object and the release of the process's
// user bases. The users subsystem supplies the real behaviour; here are the types and the seams it
// fills (and that tests fill with doubles).
//
// - `TControleurActiviteUtilisateur`: the inactivity watch; its virtual `ActionInactivite` is what
//   a layer overrides to react when the user has been inactive too long.
// - `IDroitsProduit` / `TDroitDeZYV`: the product-rights object, registered as an extension by the
//   client-server layer; it holds the timetable product's functional rights (72 bytes, none granted
//   at creation).
// - `TBasesUtilisateurs::Liberer`: frees the process's user bases through the releaser the users
//   subsystem installs (nothing when none is installed).
//
// The credential records carry their type information and a byte-by-byte comparer, so that a table
// field of either type can be indexed (logins are looked up in their enciphered form).
//
// Threads: main thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/comparateurs.h"
#include "core/objet_interfacable.h"
#include "core/type_info.h"

namespace nv {

#pragma pack(push, 1)
struct TypeLoginCrypte {
  std::array<uint8_t, 68> FValeurCryptee{};
};
struct TypeMotDePasseCrypte {
  std::array<uint8_t, 28> FValeurCryptee{};
};
struct TypeDroitsFonctionnelsZYV {
  std::array<uint8_t, 72> Octets{};
};
#pragma pack(pop)
static_assert(sizeof(TypeLoginCrypte) == 68);
static_assert(sizeof(TypeMotDePasseCrypte) == 28);
static_assert(sizeof(TypeDroitsFonctionnelsZYV) == 72);

// Enciphered credentials are compared byte by byte (never deciphered): an index over a login field
// orders and finds logins in their enciphered form.
template <size_t N>
class TComparerOctetsCryptes : public TComparerDecl {
 public:
  static int Comparer(const void* AValeur1, const void* AValeur2) { return ComparerOctets(AValeur1, AValeur2, N); }
  static constexpr TComparateur_ GetComparateur() { return &Comparer; }
};
template <>
struct AttributsType<TypeLoginCrypte> {
  static constexpr TComparateur_ Comparateur = DefaultComparer<TComparerOctetsCryptes<sizeof(TypeLoginCrypte)>>();
  static constexpr TSerialiseur_ Serialiseur = nullptr;
  static constexpr const TStringReprDecl* StringRepr = nullptr;
};
template <>
struct AttributsType<TypeMotDePasseCrypte> {
  static constexpr TComparateur_ Comparateur = DefaultComparer<TComparerOctetsCryptes<sizeof(TypeMotDePasseCrypte)>>();
  static constexpr TSerialiseur_ Serialiseur = nullptr;
  static constexpr const TStringReprDecl* StringRepr = nullptr;
};

class TControleurActiviteUtilisateur : public TObject {
  NV_CLASSE(TControleurActiviteUtilisateur, TObject)
 public:
  // The user has been inactive for the allowed time.
  virtual void ActionInactivite() {}
};

struct IDroitsProduit : virtual IInterface {
  static constexpr TGUID IID = Guid("{251B20F4-9C5E-4A1D-BF81-585D2BFD95F0}");
  virtual TypeDroitsFonctionnelsZYV GetDroitsFonctionnels() = 0;
};

// The timetable product's rights object; destroyed at its last release.
class TDroitDeZYV : public TObjetInterfacable, public virtual IDroitsProduit {
  NV_CLASSE(TDroitDeZYV, TObjetInterfacable)
 public:
  TDroitDeZYV() : TObjetInterfacable(true) {}
  TypeDroitsFonctionnelsZYV GetDroitsFonctionnels() override { return FDroits; }
  void SetDroitsFonctionnels(const TypeDroitsFonctionnelsZYV& ADroits) { FDroits = ADroits; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IDroitsProduit>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TypeDroitsFonctionnelsZYV FDroits;
};

class TBasesUtilisateurs : public TClasseNonInstanciable {
 public:
  // Installs the releaser of the process's user bases (empty: none).
  static void SetLiberateur(std::function<void()> ALiberateur);
  static void Liberer();
};

}  // namespace nv

NV_RECORD(nv::TypeLoginCrypte, FValeurCryptee)
NV_RECORD(nv::TypeMotDePasseCrypte, FValeurCryptee)
