// Property trees: in-memory dictionaries of named, typed values in which a value can itself be a tree.
//
// Values are addressed by dotted paths: "xi.checkIndexes" is the entry `checkIndexes` of the nested
// tree `xi`. A path that begins with "." is refused at every level ("a..b" fails on ".b"); a trailing
// "." is ignored ("a." is "a"). Names never contain "."; they compare without regard to case (French
// collation, case ignored), the tree keeps each level sorted that way, refuses a second entry with an
// equal name and keeps a name as it was first stored.
//
// Ownership:
//   - a tree owns its entries (`TValeurProp`), and each entry owns the nested tree or the blob buffer
//     of its value;
//   - a value record (`TypeValeurProp`) made by the `Depuis...` constructors has `SeraFinalise` false
//     and owns its nested tree or buffer: storing it hands them to the tree, and a record that is not
//     stored releases them when it is destroyed;
//   - a record handed out by a lookup (`GetAvecException`, `GetPropNumero`, enumeration) has
//     `SeraFinalise` true and only lends the tree's own nested tree or buffer, which stay valid while
//     the entry is not replaced or removed; storing such a record stores a deep copy, so two trees
//     never own one buffer or one nested tree.
//
// An enumerator borrows the tree it walks; it must not outlive it nor be used across changes of the
// tree's names. A tree is used by one thread at a time and takes no lock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/encodage_set_of.h"
#include "core/date_heure.h"
#include "core/objet.h"

namespace nv {

class TStream;

NV_EXCEPTION(EExceptionPropriete, Exception)
NV_EXCEPTION(EExceptionProprieteTypeMismatch, EExceptionPropriete)
NV_EXCEPTION(EExceptionProprieteInexistante, EExceptionPropriete)
NV_EXCEPTION(EExceptionProprietePathInvalide, EExceptionPropriete)
// Base of the errors of the savers (XML, TLV stream).
NV_EXCEPTION(EExceptionSauvegardeur, EExceptionPropriete)

class TProprietes {
 public:
  // The kind of a value; the ordinals are those of the savers' formats.
  enum TypeTypeProp : uint8_t {
    tvInteger,
    tvCardinal,
    tvInt64,
    tvExtended,
    tvString,
    tvBoolean,
    tvProprietes,
    tvSet,
    tvBlob,
    tvTDateTime
  };
  static constexpr int NbTypesProp = 10;

  enum TypeSensLiaison : uint8_t { sLire, sEcrire };

  // One value. Only the fields of its kind are meaningful; the integer slot (`EmplacementEntier`) is
  // the 32-bit value of an Integer or a Cardinal and 0 for the other kinds.
  struct TypeValeurProp {
    std::string VString;  // UTF-8
    bool SeraFinalise = false;
    TypeTypeProp TypeProp = tvInteger;
    int32_t VInteger = 0;
    uint32_t VCardinal = 0;
    TProprietes* VProprietes = nullptr;
    uint8_t* VBuffer = nullptr;
    int64_t VInt64 = 0;
    long double VExtended = 0;
    TDateTime VTDateTime = 0;
    int32_t VTaille = 0;  // blob size
    bool VBoolean = false;
    TypeSetOfByte VSet{};

    TypeValeurProp() = default;
    // A copy of an owning record (SeraFinalise false) owns a deep copy of the nested tree or buffer; a
    // copy of a lending record lends the same.
    TypeValeurProp(const TypeValeurProp& AAutre);
    TypeValeurProp(TypeValeurProp&& AAutre) noexcept;
    TypeValeurProp& operator=(TypeValeurProp AAutre) noexcept;
    ~TypeValeurProp();

    static TypeValeurProp DepuisInteger(int32_t AVal);
    static TypeValeurProp DepuisCardinal(uint32_t AVal);
    static TypeValeurProp DepuisInt64(int64_t AVal);
    static TypeValeurProp DepuisExtended(long double AVal);
    static TypeValeurProp DepuisString(std::string_view AVal);
    static TypeValeurProp DepuisBoolean(bool AVal);
    // The record takes the tree over (nullptr gives an empty tree).
    static TypeValeurProp DepuisProprietes(std::unique_ptr<TProprietes> AVal);
    static TypeValeurProp DepuisTDateTime(TDateTime AVal);

    // The value, once its kind is verified (EExceptionProprieteTypeMismatch otherwise).
    int32_t EnInteger() const;
    uint32_t EnCardinal() const;
    int64_t EnInt64() const;
    long double EnExtended() const;
    std::string EnString() const;
    bool EnBoolean() const;
    // The nested tree itself, not a copy.
    TProprietes* EnProprietes() const;
    TDateTime EnTDateTime() const;
    TypeSetOfByte EnSet() const;
    // The kind must be tvProprietes: one element per entry of the nested tree, in element order.
    std::vector<int32_t> EnIntegers() const;
    std::vector<std::string> EnStrings() const;

    int32_t EmplacementEntier() const;
    // Releases the nested tree or the buffer when this record owns them; forgets them in every case.
    void LibererContenu();

    // Raises EExceptionProprieteTypeMismatch when the kinds differ.
    static void VerifierType(TypeTypeProp ATrouve, TypeTypeProp AAttendu);
    // Same kind and same value; nested trees are equal only when they are the same object, extended
    // reals within a relative 1E-19, texts by the case-sensitive locale comparison.
    static bool SontEgales(const TypeValeurProp& A, const TypeValeurProp& B);
  };

  // The object a tree stores for one name; its value has SeraFinalise true and owns its content.
  class TValeurProp {
   public:
    // Takes an owning record over, or copies a lending one.
    explicit TValeurProp(TypeValeurProp AVal);
    ~TValeurProp();
    TValeurProp(const TValeurProp&) = delete;
    TValeurProp& operator=(const TValeurProp&) = delete;

    static std::unique_ptr<TValeurProp> Create(TypeValeurProp AVal);
    // A nested tree whose entries "_0", "_1", ... hold the elements.
    static std::unique_ptr<TValeurProp> CreateIntegers(const std::vector<int32_t>& AValeurs);
    static std::unique_ptr<TValeurProp> CreateStrings(const std::vector<std::string>& AValeurs);
    // An empty set, then the first ATaille bytes (at most 32) of ASet.
    static std::unique_ptr<TValeurProp> CreateSet(const void* ASet, int32_t ATaille);
    static std::unique_ptr<TValeurProp> CreateBlob(const void* ABuffer, int32_t ATaille);
    // The bytes from the stream's position to its end.
    static std::unique_ptr<TValeurProp> CreateBlob(TStream& AStream);
    static std::unique_ptr<TValeurProp> CreateBlobVide();

    TypeValeurProp FValeur;
  };

  struct TypeCoupleEnumere {
    std::string PathProp;
    TypeValeurProp ValeurProp;  // lends the tree's content
  };

  // Walks the values that are not nested trees, depth first, each level in its order.
  class TEnumerateurProprietes {
   public:
    TEnumerateurProprietes(const TProprietes* AProps, std::string APrefixe);
    bool MoveNext();
    TypeCoupleEnumere Current() const;

    const TProprietes* Props;
    int Indice = -1;
    std::string Prefixe;
    std::unique_ptr<TEnumerateurProprietes> Fils;
  };

  TProprietes() = default;
  ~TProprietes() = default;
  TProprietes(const TProprietes&) = delete;
  TProprietes& operator=(const TProprietes&) = delete;

  void Vider() { FProps.clear(); }
  int NbProprietes() const { return static_cast<int>(FProps.size()); }
  std::unique_ptr<TProprietes> CreerCopie() const;

  // Storing. The Ajouter forms refuse a present name (EListError, value released, tree unchanged);
  // the Affecter forms add or replace. Both create the missing nested trees of the path.
  void Ajouter(std::string_view APathProp, TypeValeurProp AVal);
  void AjouterIntegers(std::string_view APathProp, const std::vector<int32_t>& AValeurs);
  void AjouterStrings(std::string_view APathProp, const std::vector<std::string>& AValeurs);
  void AjouterSet(std::string_view APathProp, const void* ASet, int32_t ATaille);
  void AjouterBlob(std::string_view APathProp, const void* ABuffer, int32_t ATaille);
  void AjouterBlob(std::string_view APathProp, TStream& AStream);
  void Affecter(std::string_view APathProp, TypeValeurProp AVal);
  void AffecterIntegers(std::string_view APathProp, const std::vector<int32_t>& AValeurs);
  void AffecterStrings(std::string_view APathProp, const std::vector<std::string>& AValeurs);
  void AffecterSet(std::string_view APathProp, const void* ASet, int32_t ATaille);
  void AffecterBlob(std::string_view APathProp, const void* ABuffer, int32_t ATaille);
  void AffecterBlob(std::string_view APathProp, TStream& AStream);
  void SetValeur(std::string_view APathProp, std::unique_ptr<TValeurProp> AValeur, bool AModifiable);

  // Reading with a default: the default when the path does not exist, the value when it has the
  // expected kind, EExceptionProprieteTypeMismatch otherwise. The double form is the date-time one
  // (TDateTime), the long double form the extended real one.
  int32_t Get(std::string_view APathProp, int32_t ADefault) const;
  uint32_t Get(std::string_view APathProp, uint32_t ADefault) const;
  int64_t Get(std::string_view APathProp, int64_t ADefault) const;
  long double Get(std::string_view APathProp, long double ADefault) const;
  TDateTime Get(std::string_view APathProp, TDateTime ADefault) const;
  std::string Get(std::string_view APathProp, const std::string& ADefault) const;
  std::string Get(std::string_view APathProp, const char* ADefault) const;
  bool Get(std::string_view APathProp, bool ADefault) const;
  // The nested tree itself (lent), or the default.
  TProprietes* Get(std::string_view APathProp, TProprietes* ADefault) const;
  std::vector<int32_t> GetIntegers(std::string_view APathProp, const std::vector<int32_t>& ADefault) const;
  std::vector<std::string> GetStrings(std::string_view APathProp, const std::vector<std::string>& ADefault) const;
  // Copies the first ATaille bytes (at most 32) of the set; false, ASet untouched, when absent.
  bool GetSet(std::string_view APathProp, void* ASet, int32_t ATaille) const;
  // A copy of the blob; empty when absent, of size 0 or not a blob.
  std::vector<uint8_t> GetBlob(std::string_view APathProp) const;
  // Writes the blob into ACible and sets its position to 0; nothing when absent.
  void BlobToStream(std::string_view APathProp, TStream& ACible) const;

  // EExceptionProprieteInexistante when the path does not exist.
  TypeValeurProp GetAvecException(std::string_view APathProp) const;
  bool ProprieteExiste(std::string_view APathProp) const;
  // Removes the value; with ASupprimerPropsVide the nested trees emptied on the way are removed too.
  bool Supprimer(std::string_view APathProp, bool ASupprimerPropsVide);
  // Removes the entry and hands its nested tree to the caller; nullptr when a name is absent or the
  // last entry is not a nested tree (that entry then stays); the reading path error when an entry
  // along the way is not a nested tree.
  std::unique_ptr<TProprietes> DetacherSousPropriete(std::string_view APathProp);
  // The entry at ANumero (from 0) of this level.
  void GetPropNumero(int ANumero, std::string& ANom, TypeValeurProp& AValeur) const;
  std::unique_ptr<TEnumerateurProprietes> GetEnumerator() const;
  // Every value of this tree whose path ASource holds takes the source's value; with APurgerSource
  // the path is then deleted from ASource (emptied trees removed).
  void Update(TProprietes& ASource, bool APurgerSource);

  // Binding a variable: sEcrire adds its value (the path must not exist), sLire copies the stored
  // value into it when the path exists (kind verified) and leaves it alone otherwise. A bound tree is
  // copied both ways.
  void Lier(std::string_view APathProp, int32_t& AVal, TypeSensLiaison AMode);
  void Lier(std::string_view APathProp, uint32_t& AVal, TypeSensLiaison AMode);
  void Lier(std::string_view APathProp, int64_t& AVal, TypeSensLiaison AMode);
  void Lier(std::string_view APathProp, long double& AVal, TypeSensLiaison AMode);
  void Lier(std::string_view APathProp, TDateTime& AVal, TypeSensLiaison AMode);
  void Lier(std::string_view APathProp, std::string& AVal, TypeSensLiaison AMode);
  void Lier(std::string_view APathProp, bool& AVal, TypeSensLiaison AMode);
  void Lier(std::string_view APathProp, TProprietes& AVal, TypeSensLiaison AMode);
  void Lier(std::string_view APathProp, std::vector<int32_t>& AVal, TypeSensLiaison AMode);
  void Lier(std::string_view APathProp, std::vector<std::string>& AVal, TypeSensLiaison AMode);
  // A byte-sized enumeration, stored as its ordinal (tvInteger); read back from the low byte of the
  // integer slot, without a kind check.
  template <class E>
  void LierEnum(std::string_view APathProp, E& AVal, TypeSensLiaison AMode) {
    static_assert(sizeof(E) == 1, "byte-sized enumerations only");
    uint8_t octet = static_cast<uint8_t>(AVal);
    LierOctet(APathProp, octet, AMode);
    if (AMode == sLire) AVal = static_cast<E>(octet);
  }
  void LierOctet(std::string_view APathProp, uint8_t& AVal, TypeSensLiaison AMode);
  // A set of ATaille bytes: read with GetSet, written with AjouterSet.
  void LierSet(std::string_view APathProp, void* AVal, int32_t ATaille, TypeSensLiaison AMode);
  // Read with BlobToStream, written with AffecterBlob (replacing).
  void LierBlob(std::string_view APathProp, TStream& AVal, TypeSensLiaison AMode);

  // Head (before the first ".") and tail (after it) of a path; EExceptionProprietePathInvalide when
  // the path begins with ".".
  static void SeparerPath(std::string_view APathProp, std::string& ATete, std::string& AQueue);

 private:
  struct TypeEntree {
    std::string Nom;
    std::unique_ptr<TValeurProp> Valeur;
  };

  // Position of the name at this level, or of its insertion when absent.
  size_t Position(std::string_view ANom, bool& ATrouve) const;
  const TypeEntree* Entree(std::string_view ANom) const;
  // False when the path does not exist; the value lends the tree's content.
  bool ChercherValeur(std::string_view APathProp, TypeValeurProp& AValeur) const;
  // The value at the path when it exists with the expected kind (checked), else nullptr.
  const TypeValeurProp* ValeurTypee(std::string_view APathProp, TypeTypeProp AType) const;
  const TypeValeurProp* Valeur(std::string_view APathProp) const;
  void CopierDepuis(const TProprietes& ASource);

  std::vector<TypeEntree> FProps;
};

}  // namespace nv
