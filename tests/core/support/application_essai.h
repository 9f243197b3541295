// The application's information of the tests: product, application and message names "FIXTURE", and
// the version it is given, which the bases take as the program's version; and a guard that registers
// it in the extension registry for a scope (replacing any registered one) and withdraws it when it
// goes.
//
// Ownership: the guard holds the information through a counted reference. Main thread only.
#pragma once

#include <string>

#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "core/support/versions.h"
#include "core/type_version.h"

namespace nv::test {

class TInformationApplicationEssai : public TObjetInterfacable, public virtual IInformationApplication {
  NV_CLASSE(TInformationApplicationEssai, TObjetInterfacable)
 public:
  explicit TInformationApplicationEssai(const TypeVersion& AVersion) : TObjetInterfacable(true), FVersion(AVersion) {}
  void GetVersion(TypeVersion& AVersion) override { AVersion = FVersion; }
  std::string GetNomProduit() override { return "FIXTURE"; }
  std::string GetNomApplication() override { return "FIXTURE"; }
  std::string GetNomZyvMessage() override { return "FIXTURE"; }
  std::string NumeroVersionEnChaine(const TypeVersion& AVersion, uint32_t, const std::string&) override {
    return VersionEnChaine(AVersion, false, 4);
  }
  std::string GetIDNomProduit() override { return {}; }
  std::string GetIDNomComposant() override { return {}; }
  std::string GetNomLogicielMajFtp() override { return {}; }
  std::string GetMillesime() override { return {}; }
  std::string GetLangueMaj() override { return {}; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IInformationApplication>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TypeVersion FVersion;
};

struct ApplicationEnregistree {
  explicit ApplicationEnregistree(const TypeVersion& AVersion = VersionFixture())
      : FInformation(Creer<TInformationApplicationEssai>(AVersion)) {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID,
                                                       static_cast<IInformationApplication*>(FInformation.get()));
  }
  ~ApplicationEnregistree() { TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID); }
  ApplicationEnregistree(const ApplicationEnregistree&) = delete;
  ApplicationEnregistree& operator=(const ApplicationEnregistree&) = delete;
  IPtr<TInformationApplicationEssai> FInformation;
};

}  // namespace nv::test
