// Option sets: named groups of internal switches and tuning values bound to program variables, each
// declared once with a dotted key, a default value and a French description, overridable by an
// option file beside the executable.
//
// A set (`TOptionsWrapper` subclass) binds its options in `BindOptions`: with `mlInitWrapper` the
// variables are copied into the current-value tree and their defaults into the default tree, with the
// description and type names recorded; with `mlValidWrapper` the current-value tree is copied back
// into the variables (a variable whose key the tree lacks keeps its value). The option file is
// "<FNomOptions>.xml" in the option folder (the executable's folder unless changed): an "Options"
// root element holding the current-value tree in the XML form of property trees.
//
// Reading a file asks the operator first (a Yes/No box through the replaceable dialog of
// core/assertions.h; without a window layer the answer is No, so the file is left unread). A file that
// cannot be read or does not fit the bound variables is deleted; the variables keep the values copied
// before the failure. Writing and deleting never report errors.
//
// Main thread only: sets are loaded at start-up before any other thread exists; the option folder is
// process-wide.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/proprietes.h"
#include "core/garde_echec.h"
#include "core/interface.h"
#include "core/type_info.h"

namespace nv {

enum TypeModeLiaison : uint8_t { mlInitWrapper, mlValidWrapper };

// The value editor that the parameter editor gives the set.
struct IOptionSaisiesDiverses : virtual IInterface {
  static constexpr TGUID IID = Guid("{32DF87D5-B3FE-4235-A270-3162E2EDA608}");
  // Lets the user change the value (choosing among AListeValeurs when not empty); true when confirmed.
  virtual bool SaisirUneValeurPropriete(TProprietes::TypeValeurProp& AValeurSaisie, const std::string& ACaption,
                                        TObject* AParent, const std::vector<std::string>& AListeValeurs) = 0;
};

struct TAutreInfo {
  std::string Description;
  std::string StrDuType;               // enumeration or set type name, else empty
  std::vector<std::string> ListeEnum;  // names of the enumeration's values in ordinal order
};

class TOptionsWrapper : public TObject {
  NV_CLASSE(TOptionsWrapper, TObject)
 public:
  explicit TOptionsWrapper(std::string ANomOptions) : FNomOptions(std::move(ANomOptions)) {}

  virtual void BindOptions(TypeModeLiaison AMode) = 0;

  void Bind(std::string_view APathProp, int32_t& AVal, const int32_t& AValDef, const std::string& ADescr,
            TypeModeLiaison AMode);
  void Bind(std::string_view APathProp, uint32_t& AVal, const uint32_t& AValDef, const std::string& ADescr,
            TypeModeLiaison AMode);
  void Bind(std::string_view APathProp, int64_t& AVal, const int64_t& AValDef, const std::string& ADescr,
            TypeModeLiaison AMode);
  void Bind(std::string_view APathProp, long double& AVal, const long double& AValDef, const std::string& ADescr,
            TypeModeLiaison AMode);
  // The date-time form.
  void Bind(std::string_view APathProp, TDateTime& AVal, const TDateTime& AValDef, const std::string& ADescr,
            TypeModeLiaison AMode);
  void Bind(std::string_view APathProp, std::string& AVal, const std::string& AValDef, const std::string& ADescr,
            TypeModeLiaison AMode);
  void Bind(std::string_view APathProp, bool& AVal, const bool& AValDef, const std::string& ADescr,
            TypeModeLiaison AMode);
  void Bind(std::string_view APathProp, TProprietes& AVal, TProprietes& AValDef, const std::string& ADescr,
            TypeModeLiaison AMode);
  // A byte-sized enumeration; its type information (or null) gives StrDuType and ListeEnum.
  template <class E>
  void BindEnum(std::string_view APathProp, E& AVal, const E& AValDef, const std::string& ADescr,
                const TTypeInfo* ATypeInfoEnum, TypeModeLiaison AMode) {
    if (AMode == mlValidWrapper) {
      FValeurOptions.LierEnum(APathProp, AVal, TProprietes::sLire);
      return;
    }
    E defaut = AValDef;
    FValeurOptions.LierEnum(APathProp, AVal, TProprietes::sEcrire);
    FValeursParDefaut.LierEnum(APathProp, defaut, TProprietes::sEcrire);
    AjouterInfo(APathProp, ADescr, ATypeInfoEnum ? ATypeInfoEnum->Nom : std::string(),
                ATypeInfoEnum ? ATypeInfoEnum->NomsValeurs : std::vector<std::string>());
  }
  // A set of ATaille bytes; the set's type information (or null) gives StrDuType and the names of its
  // element enumeration.
  void BindSet(std::string_view APathProp, void* AVal, const void* AValDef, const std::string& ADescr, int32_t ATaille,
               const TTypeInfo* ATypeInfoSetof, TypeModeLiaison AMode);
  void BindSet(std::string_view APathProp, void* AVal, const void* AValDef, const std::string& ADescr, int32_t ATaille,
               TypeModeLiaison AMode) {
    BindSet(APathProp, AVal, AValDef, ADescr, ATaille, nullptr, AMode);
  }
  // An empty nested tree under the key in both trees when it is absent there.
  void AddSubTree(std::string_view ANomClef);
  // ALier(AMode) binds the set's options; on validation the values are then handed to the layers that
  // read them (AAppliquer), also when a key fails: the values validated before it are in force.
  template <class F>
  void LierPuisAppliquer(TypeModeLiaison AMode, F ALier, void (*AAppliquer)()) {
    if (AMode == mlInitWrapper) {
      ALier(AMode);
      return;
    }
    {
      auto application = EnCasDEchec([&] { AAppliquer(); });
      ALier(AMode);
    }
    AAppliquer();
  }

  void Vider();
  void Initialiser() {
    Vider();
    BindOptions(mlInitWrapper);
  }
  void Valider() { BindOptions(mlValidWrapper); }

  std::string FichierSauvegarde() const;
  void FromFile();
  void ToFile() const;
  void DeleteFile() const;
  // Builds a set of class T, reads its file into the bound variables and frees it.
  template <class T>
  static void ChargerDepuisFichier() {
    T options;
    options.FromFile();
  }

  // The folder of the option files, with its trailing "/"; the executable's folder by default.
  static std::string RepertoireOptions();
  static void SetRepertoireOptions(const std::string& ARepertoire);

  // Editor operations; options are numbered from 0 in the enumeration order of the current values.
  int GetNbOptions() const;
  void OptionNumero(int ANumero, std::string& ANom, TProprietes::TypeValeurProp& AValeur) const;
  std::string NomOptionNumero(int ANumero) const;
  std::string DescriptionOptionNumero(int ANumero) const;
  bool EstValeurParDefautOptionNumero(int ANumero) const;
  std::string TypeOptionNumero(int ANumero) const;
  std::string ValeurTexteOptionNumero(int ANumero) const;
  bool EditerOptionNumero(int ANumero, TObject* AParent);
  bool AffecterValeurParDefautAOptionNumero(int ANumero);

  void SetOptionSaisiesDiverses(IPtr<IOptionSaisiesDiverses> AEditeur) { FOptionSaisiesDiverses = std::move(AEditeur); }
  const std::string& NomOptions() const { return FNomOptions; }
  TProprietes& ValeurOptions() { return FValeurOptions; }
  TProprietes& ValeursParDefaut() { return FValeursParDefaut; }
  // The recorded information of a key (case ignored), or null.
  const TAutreInfo* AutreInfo(std::string_view AClef) const;

 protected:
  std::string FNomOptions;
  TProprietes FValeurOptions;
  TProprietes FValeursParDefaut;
  std::vector<std::pair<std::string, TAutreInfo>> FAutresInfos;
  IPtr<IOptionSaisiesDiverses> FOptionSaisiesDiverses;

 private:
  template <class T>
  void BindValeur(std::string_view APathProp, T& AVal, const T& AValDef, const std::string& ADescr,
                  TypeModeLiaison AMode);
  void AjouterInfo(std::string_view AClef, const std::string& ADescr, std::string AStrDuType,
                   std::vector<std::string> AListeEnum);
};

}  // namespace nv
