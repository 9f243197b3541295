// The steps the letter and SMS services (services_messages.h) share: the refusal of a call made without
// what it needs, the shared base behind a service, the tables of the number-by-kind parameters, the
// check of an addressee by its kind, a modification and a creation of one record, a transaction that
// rolls back on any exception. Internal to services_messages*.cpp.
//
// Ownership: nothing is kept; the bases and tables are borrowed. Threads: the main thread.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

#include "core/conversion_dynamique.h"
#include "model/shared/assemblage_base.h"
#include "model/shared/messages_cp.h"
#include "services/shared/resultats_services.h"
#include "services/shared/services_messages.h"

namespace nv::messages {

// Raises the exception of TResultatBaseContexteIncorrect.
[[noreturn]] inline void RefuserContexte() {
  IPtr<TResultatBaseContexteIncorrect> resultat(Creer<TResultatBaseContexteIncorrect>());
  resultat->DeclencherException();
  throw EResultat(IPtr<IResultat>(resultat.get()));  // not reached: DeclencherException raises
}

// The shared base; EInvalidCast for a base of another class.
inline TBaseXiDrv& BaseDrv(TBaseXi* ABaseXi) {
  auto* base = ConversionDynamique<TBaseXiDrv>(ABaseXi);
  if (!base) throw EInvalidCast("Les services des courriers demandent la base commune");
  return *base;
}

// The tables of the base by the mark of their records' type, for the declarations of record numbers: nil
// for a table the base lacks (a product table of a kind of person over a shared base alone, whose numbers
// then travel untranslated).
inline TTablesDeTypes TablesDeBase(TBaseXiDrv& ABase) {
  return
      [&ABase](TTableDeType AMarque) { return TAssemblagesBases::De(ABase.ClassType()).TableDuType(ABase, AMarque); };
}

// The number must designate a live record of the table of its kind (0 refused); a kind without table
// is not checked; a kind whose table the base lacks refuses every number (EExceptionArticleInexistant).
inline void VerifierPersonne(TBaseXiDrv& ABase, int32_t AGenre, uint32_t ANumero) {
  const TypeGenreIndividuMessage genre = GenreIndividuMessageDEntier(AGenre);
  const auto indice = static_cast<size_t>(genre);
  if (indice >= std::size(TablesGenreIndividuMessage) || !TablesGenreIndividuMessage[indice]) return;
  TXiClientServeur_* table = TableDeGenreIndividuMessage(ABase, genre);
  if (!table) throw EExceptionArticleInexistant(nullptr, ANumero);
  TXi::VerifierReference(table, ANumero, false);
}

inline int32_t OrigineSMSTypeEnEntier(TypeOrigineCreationSMSType AOrigine) {
  return EnumereEnEntier(&AOrigine, InfoType<TypeOrigineCreationSMSType>());
}

inline constexpr bool SansVerification = false;

// The record read (EExceptionArticleInexistant), changed by AModifier and written back; a default record
// refused first unless AVerifierModifiable is false.
template <class T, class F>
void ModifierArticle(TXiClientServeur<T>* ATable, uint32_t ANumero, F AModifier, bool AVerifierModifiable = true) {
  if (AVerifierModifiable) TServicesBase::VerifierModifiable(ATable, ANumero);
  T article = ATable->Get(ANumero);
  AModifier(article);
  ATable->ModifierCS(ANumero, article);
}

// The record created; a creation the table refuses raises, never answers 0.
template <class T>
uint32_t CreerArticle(TXiClientServeur<T>* ATable, const T& AArticle) {
  const uint32_t numero = ATable->CreerCS(AArticle);
  if (numero == 0) DeclencherCreationImpossible(ATable);
  return numero;
}

}  // namespace nv::messages
