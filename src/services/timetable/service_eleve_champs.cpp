// The pupils' service: the setters of the pupil's fields and of its contact details (see service_eleve.h),
// those of `NV_CHAMPS_ELEVE` made from their rows, then the four written by hand.
#include <cstdint>
#include <string>

#include "model/shared/service_drv_personnes.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/table_zyv_eleve.h"
#include "net/services/exceptions_services.h"
#include "services/timetable/service_eleve.h"

namespace nv {

namespace {

using O = TypeOptionOperationTableau;

}  // namespace

TypeInfoAnnee& InfoAnnee(TypeInfosAnnees& AInfosAnnees, TypeGenreAnnee AGenreAnnee) {
  if (static_cast<size_t>(AGenreAnnee) > static_cast<size_t>(TypeGenreAnnee::IA_Precedente))
    throw EArgumentInvalide(FormaterMessage(MsgGenreAnneeInvalide, {std::to_string(static_cast<int>(AGenreAnnee))}));
  return AInfosAnnees[AGenreAnnee];
}

// --- the contact details --------------------------------------------------------------------------------

template <class FModifier, class FInitialiser, class FApres>
void TServiceEleve::ChampCoordonnees(uint32_t ANumeroEleve, FModifier AModifier, FInitialiser AInitialiser,
                                     FApres AApresCreation) {
  TXiClientServeur<TypeEleve>* table = Table();
  TypeEleve eleve = table->Get(ANumeroEleve);
  TXiCoordonnees* coordonnees = FBaseXiZYV->FCoordonnees;
  IPtr<IServiceCoordonnees> service = ServiceDeListe<IServiceCoordonnees>(ListeProxies());
  if (coordonnees->Existe(eleve.NumeroCoordonnees)) {
    // The change is the contact-details record's alone: the pupil is not written.
    AModifier(*service, eleve.NumeroCoordonnees);
    return;
  }
  EnTransaction(*this, [&] {
    TypeCoordonnees nouvelles{};
    coordonnees->InitialiserArticle(nouvelles);
    AInitialiser(nouvelles);
    service->CreerSurModele(nouvelles, eleve.NumeroCoordonnees);
    AApresCreation(*service, eleve.NumeroCoordonnees);
    table->ModifierCS(ANumeroEleve, eleve);
  });
}

template <class FModifier, class FInitialiser>
void TServiceEleve::ChampCoordonnees(uint32_t ANumeroEleve, FModifier AModifier, FInitialiser AInitialiser) {
  ChampCoordonnees(ANumeroEleve, AModifier, AInitialiser, [](IServiceCoordonnees&, uint32_t) {});
}

// --- the rows -------------------------------------------------------------------------------------------

// The check of a row's value: a live record of its table, or 0.
#define NV_CE_VERIFIER(V, Par) NV_CE_SI(NV_CE_V_##V)(TXi::VerifierReference(FBaseXiZYV->NV_CE_TABLE_##V, Par, true);)
// A row's twin: its single method over each pupil of the array.
#define NV_CE_TWIN(T, Parametres, Arguments)                                                                           \
  NV_CE_SI(NV_CE_T_##T)                                                                                                \
  (IPtr<IResultat> TServiceEleve::NV_CE_NOM_##T(const TCardinalDynArray& ATableauEleves, NV_CE_SANS_PARENS Parametres, \
                                                O AOption) {                                                           \
    return ModificationTableau(ATableauEleves, AOption, [&](uint32_t n) { NV_CE_SANS_PARENS Arguments; });             \
  })
#define NV_CE_SANS_PARENS(...) __VA_ARGS__

#define NV_CE_DEF_P(M, Ty, Par, Ch, V, T, S)                                                    \
  void TServiceEleve::M(uint32_t ANumeroEleve, TValeurChampEleve<Ty> Par) {                     \
    NV_CE_VERIFIER(V, Par)                                                                      \
    ModifierStandard(                                                                           \
        ANumeroEleve, [&](TypeEleve& e) { e.Ch = Par; }, TypeVerificationModification::Aucune); \
  }                                                                                             \
  NV_CE_TWIN(T, (TValeurChampEleve<Ty> Par), (M(n, Par)))
#define NV_CE_DEF_A(M, Ty, Par, Ch, V, T)                                                               \
  void TServiceEleve::M(uint32_t ANumeroEleve, TValeurChampEleve<Ty> Par, TypeGenreAnnee AGenreAnnee) { \
    NV_CE_VERIFIER(V, Par)                                                                              \
    ModifierStandard(                                                                                   \
        ANumeroEleve, [&](TypeEleve& e) { InfoAnnee(e.InfosAnnees, AGenreAnnee).Ch = Par; },            \
        TypeVerificationModification::Aucune);                                                          \
  }                                                                                                     \
  NV_CE_TWIN(T, (TValeurChampEleve<Ty> Par, TypeGenreAnnee AGenreAnnee), (M(n, Par, AGenreAnnee)))
#define NV_CE_DEF_C(M, Ty, Par, Ch, MC, V, T)                                    \
  void TServiceEleve::M(uint32_t ANumeroEleve, TValeurChampEleve<Ty> Par) {      \
    NV_CE_VERIFIER(V, Par)                                                       \
    ChampCoordonnees(                                                            \
        ANumeroEleve, [&](IServiceCoordonnees& s, uint32_t c) { s.MC(c, Par); }, \
        [&](TypeCoordonnees& c) { c.Ch = Par; });                                \
  }                                                                              \
  NV_CE_TWIN(T, (TValeurChampEleve<Ty> Par), (M(n, Par)))

NV_CHAMPS_ELEVE(NV_CE_DEF_P, NV_CE_DEF_A, NV_CE_DEF_C)

// --- the setters written by hand ------------------------------------------------------------------------

// Only a name of a national division (of part 0) is taken; the name is kept, not the division.
void TServiceEleve::ModifierNomDivisionGEP(uint32_t ANumeroEleve, const std::string& ANomDivisionGEP) {
  if (!ANomDivisionGEP.empty()) {
    TXiDivisionGEP* divisions = FBaseXiZYV->FDivisionGEP;
    TXi::VerifierReference(divisions, divisions->PremierArticleDeNomEtPartie(ANomDivisionGEP, false), false);
  }
  ModifierStandard(
      ANumeroEleve, [&](TypeEleve& e) { e.NomDivisionGEP = ANomDivisionGEP; }, TypeVerificationModification::Aucune);
}

// On a live record the contact-details service always corrects the e-mail consent; on a new record (made
// with the table's defaults alone) it follows the caller.
void TServiceEleve::ModifierEmail(uint32_t ANumeroEleve, const std::string& AEmail, bool ACorrDefautEmailAutorise) {
  ChampCoordonnees(
      ANumeroEleve, [&](IServiceCoordonnees& s, uint32_t c) { s.ModifierEMail(c, AEmail, true); },
      [](TypeCoordonnees&) {},
      [&](IServiceCoordonnees& s, uint32_t c) { s.ModifierEMail(c, AEmail, ACorrDefautEmailAutorise); });
}

// The pupil's telephone is the mobile number of its contact details; the dialling code stays.
void TServiceEleve::ModifierTelephone(uint32_t ANumeroEleve, const std::string& ATelephone) {
  ChampCoordonnees(
      ANumeroEleve,
      [&](IServiceCoordonnees& s, uint32_t c) {
        TypeCoordonnees actuelles{};
        FBaseXiZYV->FCoordonnees->TryGet(c, actuelles);
        TypeTelephonePortable portable = actuelles.TelephonePortable;
        portable.Numero = ATelephone;
        s.ModifierTelephonePortable(c, portable);
      },
      [&](TypeCoordonnees& c) { c.TelephonePortable.Numero = ATelephone; });
}

// Lines 1 to 4; any other line changes nothing, once the pupil is read.
void TServiceEleve::ModifierAdresse(uint32_t ANumeroEleve, const std::string& AAdresse, int32_t AIndexLigne) {
  using TModifierLigne = IPtr<IResultat> (IServiceCoordonnees::*)(uint32_t, const std::string&);
  struct TLigne {
    TModifierLigne Modifier;
    std::string TypeCoordonnees::*Champ;
  };
  static constexpr TLigne Lignes[4] = {{&IServiceCoordonnees::ModifierAdresse1, &TypeCoordonnees::Adresse1},
                                       {&IServiceCoordonnees::ModifierAdresse2, &TypeCoordonnees::Adresse2},
                                       {&IServiceCoordonnees::ModifierAdresse3, &TypeCoordonnees::Adresse3},
                                       {&IServiceCoordonnees::ModifierAdresse4, &TypeCoordonnees::Adresse4}};
  if (AIndexLigne < 1 || AIndexLigne > 4) {
    Table()->Get(ANumeroEleve);
    return;
  }
  const TLigne& ligne = Lignes[AIndexLigne - 1];
  ChampCoordonnees(
      ANumeroEleve, [&](IServiceCoordonnees& s, uint32_t c) { (s.*ligne.Modifier)(c, AAdresse); },
      [&](TypeCoordonnees& c) { c.*ligne.Champ = AAdresse; });
}

}  // namespace nv
