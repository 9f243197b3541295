// Helpers shared by the files of the net data and net tables: message texts, raising with an error,
// steps that gather their error under a heading, transfers that answer a short count instead of
// raising, a temporary record of a table, and the formatter of a loop over a table's articles.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "core/erreur.h"
#include "core/flux.h"
#include "core/formatter.h"
#include "kernel/net_donnees.h"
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

// A temporary empty record of the table, gone at the end of the scope: on the stack for a record of
// at most TailleSurPile bytes, else from the table's temporary buffers. ARecopie: the caller copies a
// stored record over it at once (a record of plain fields on the stack is then left as it is).
class TRecordTmp {
 public:
  static constexpr size_t TailleSurPile = 256;
  explicit TRecordTmp(TXi* AXi, bool ARecopie = false) : FXi(AXi) {
    const TypeGestionContenuArticle& gestion = AXi->GestionContenu();
    if (static_cast<size_t>(gestion.FTailleContenu) <= TailleSurPile) {
      FContenu = FSurPile;
      if (!ARecopie || gestion.FIsManaged) gestion.FProcInitialise(FContenu);
    } else {
      FContenu = AXi->AllouerBufferTmp(true);
    }
  }
  ~TRecordTmp() {
    if (FContenu != FSurPile)
      FXi->LibererBufferTmp(FContenu, true);
    else if (FXi->GestionContenu().FIsManaged)
      FXi->GestionContenu().FProcFinalise(FContenu, false);
  }
  TRecordTmp(const TRecordTmp&) = delete;
  TRecordTmp& operator=(const TRecordTmp&) = delete;
  void* Contenu() const { return FContenu; }

 private:
  TXi* FXi;
  void* FContenu;
  alignas(std::max_align_t) unsigned char FSurPile[TailleSurPile];
};

}  // namespace nv::internal

namespace nv {

// For the time of a loop over the articles of a table: the loop's formatter and its binary interface,
// so that each article reuses the lookup. The previous pair is put back at the end (a loop started
// inside another one leaves it as it was).
class TBoucleArticles {
 public:
  TBoucleArticles(TNetXi* ATable, IFormatter* AFormatter)
      : FTable(ATable),
        FFormatterAvant(ATable->FFormatterBoucle),
        FBinaireAvant(ATable->FBinaireBoucle),
        FConcretAvant(ATable->FConcretBoucle) {
    FTable->FBinaireBoucle = internal::Binaire(AFormatter);
    FTable->FConcretBoucle = ATable->FormatterConcret(AFormatter);
    FTable->FFormatterBoucle = AFormatter;
  }
  ~TBoucleArticles() {
    FTable->FFormatterBoucle = FFormatterAvant;
    FTable->FBinaireBoucle = std::move(FBinaireAvant);
    FTable->FConcretBoucle = FConcretAvant;
  }
  TBoucleArticles(const TBoucleArticles&) = delete;
  TBoucleArticles& operator=(const TBoucleArticles&) = delete;

 private:
  TNetXi* FTable;
  IFormatter* FFormatterAvant;
  IPtr<IBinaryFormatter> FBinaireAvant;
  TBinaryFormatter* FConcretAvant;
};

}  // namespace nv
