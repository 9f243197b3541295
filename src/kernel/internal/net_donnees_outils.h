// Helpers shared by the files of the net data and net tables: message texts, raising with an error,
// steps that gather their error under a heading, transfers that answer a short count instead of
// raising, and a temporary record of a table.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/erreur.h"
#include "core/flux.h"
#include "core/formatter.h"
#include "kernel/xi.h"

namespace nv::internal {

inline std::string Texte(std::string_view AModele, std::initializer_list<std::string_view> AArguments) {
  return FormaterMessage(AModele, AArguments);
}

// A model with one %s and one %d.
inline std::string TexteAvecCode(std::string_view AModele, const std::string& ANom, int32_t ACode) {
  std::string modele(AModele);
  const size_t p = modele.find("%d");
  if (p != std::string::npos) modele.replace(p, 2, "%s");
  return FormaterMessage(modele, {ANom, std::to_string(ACode)});
}

template <class E>
[[noreturn]] void LeverAvecErreur(const std::string& AMessage) {
  throw E(IPtr<IResultat>(NouvelleErreur(AMessage).get()));
}

template <class E>
[[noreturn]] void LeverAvecResultat(const IPtr<IErreur>& AErreur) {
  throw E(IPtr<IResultat>(AErreur.get()));
}

// Runs one step giving an out error and gathers it under the heading.
template <class F>
void Etape(F&& AEtape, IPtr<IErreur>& AErreur, const std::string& AEntete) {
  IPtr<IErreur> erreur;
  AEtape(erreur);
  if (erreur) AjouterSousErreur(erreur, AErreur, AEntete);
}

inline IPtr<IBinaryFormatter> Binaire(IFormatter* AFormatter) { return Supports<IBinaryFormatter>(AFormatter); }

// A transfer that raised a stream error counts as one that fell short.
template <class F>
int32_t Transfert(F&& ATransfert) {
  try {
    return ATransfert();
  } catch (const EStreamError&) {
    return -1;
  }
}

// A temporary record of the table, given back at the end of the scope unless released.
class TRecordTmp {
 public:
  explicit TRecordTmp(TXi* AXi) : FXi(AXi), FContenu(AXi->AllouerBufferTmp(true)) {}
  ~TRecordTmp() {
    if (FContenu) FXi->LibererBufferTmp(FContenu, true);
  }
  TRecordTmp(const TRecordTmp&) = delete;
  TRecordTmp& operator=(const TRecordTmp&) = delete;
  void* Contenu() const { return FContenu; }

 private:
  TXi* FXi;
  void* FContenu;
};

}  // namespace nv::internal
