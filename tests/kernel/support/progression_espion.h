// A progress indicator that writes the calls that change what it shows to a trace: "options <word>"
// (the options' 16 bits as a number), "texte <text>", "afficher", "masquer"; the values are kept.
// Ownership: counted references (destroyed at its last release). Threads: the test's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "kernel/progression.h"

namespace nv::test {

inline uint32_t MotOptions(TNvPatienceOptions AOptions) {
  return static_cast<uint32_t>(AOptions.Octets[0] | AOptions.Octets[1] << 8);
}

class TProgressionEspion : public TObjetInterfacable, public virtual IProgression {
  NV_CLASSE(TProgressionEspion, TObjetInterfacable)
 public:
  explicit TProgressionEspion(std::vector<std::string>& ATrace, TNvPatienceOptions AOptions = {})
      : TObjetInterfacable(true), Options(AOptions), FTrace(ATrace) {}
  TNvPatienceOptions GetOptions() override { return Options; }
  void SetOptions(TNvPatienceOptions AOptions) override {
    Options = AOptions;
    FTrace.push_back("options " + std::to_string(MotOptions(AOptions)));
  }
  bool Interruption() override { return false; }
  void SetChangeTitre(const std::string&) override {}
  void SetTexteInfo(const std::string& ATexte) override { FTrace.push_back("texte " + ATexte); }
  void SetValeur(uint32_t AValeur) override { Valeur = AValeur; }
  void SetValeurMin(uint32_t) override {}
  void SetValeurMax(uint32_t AValeurMax) override { ValeurMax = AValeurMax; }
  void Progresser(uint32_t AVariation) override { Valeur += AVariation; }
  void Afficher() override { FTrace.push_back("afficher"); }
  void Masquer() override { FTrace.push_back("masquer"); }

  TNvPatienceOptions Options;
  uint32_t Valeur = 0, ValeurMax = 0;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IProgression>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::vector<std::string>& FTrace;
};

}  // namespace nv::test
