// A service that declares its record numbers by its interface's rows alone, over rows that forget one or
// name a record's field that is not of its kind's C++ type (or that the record does not have), and its
// rights over a method its interface does not have: one case per NV_CAS_..., each compiled alone by a test
// of its own (cmake/NvTables.cmake), which passes when the compiler refuses it with the expected message;
// NV_CAS_TEMOIN gives every kind and names its methods right, and must compile.
#include <cstdint>
#include <span>
#include <string>

#include "kernel/interfaces_invocables.h"
#include "model/shared/table_drv_matiere.h"
#include "services/shared/service_table.h"

namespace nv {

#if defined(NV_CAS_NUMERO_SANS_GENRE)
#define NV_NUMERO_ESSAI(E) (Valeur, uint32_t, ANumeroMatiere)
#else
#define NV_NUMERO_ESSAI(E) (Valeur, Numero(TypeMatiere), ANumeroMatiere)
#endif
#if defined(NV_CAS_TABLEAU_SANS_GENRE)
#define NV_TABLEAU_ESSAI(E) (Const, TCardinalDynArray, ATableauMatieres)
#else
#define NV_TABLEAU_ESSAI(E) (Const, Numeros(TypeMatiere), ATableauMatieres)
#endif

#if defined(NV_CAS_CHAMP_D_UN_AUTRE_TYPE)
#define NV_CHAMP_ESSAI (Libelle, Numero(TypeMatiere))
#elif defined(NV_CAS_CHAMP_INCONNU)
#define NV_CHAMP_ESSAI (NumeroInconnu, Numero(TypeMatiere))
#else
#define NV_CHAMP_ESSAI (NumeroMatiere, Numero(TypeMatiere))
#endif

// A record whose one field carries a subject's number.
struct TypeFicheEssai {
  uint32_t NumeroMatiere = 0;
  TCardinalDynArray Matieres;
  std::string Libelle;
};

#define NV_INTERFACE_IServiceNumerosEssai(E)                                                                        \
  E(Guid, "{0D7E1C55-2B8C-4C7A-9E43-5A1F3B6D2C90}")                                                                 \
  E(Methode, Supprimer, void, NV_NUMERO_ESSAI(E))                                                                   \
  E(Methode, SupprimerTableau, IPtr<IResultat>, NV_TABLEAU_ESSAI(E), (Valeur, TypeOptionOperationTableau, AOption)) \
  E(Methode, Creer, void, (Var, Article(TypeMatiere), AMatiere), (Out, Numero(TypeMatiere), ANumeroCree),           \
    (Valeur, NumeroSansTable, ANumeroMetaMatiere), (Valeur, uint32_t, AEffectif))                                   \
  E(Methode, Noter, Numero(TypeMatiere),                                                                            \
    (Const, Champs(TypeFicheEssai, NV_CHAMP_ESSAI, (Matieres, Numeros(TypeMatiere))), AFiche))
NV_INTERFACE(IServiceNumerosEssai, IInterface)

class TServiceNumerosEssai : public TServiceTable<TServiceNumerosEssai, IServiceNumerosEssai, TypeMatiere> {
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceNumerosEssai";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
#if defined(NV_CAS_ACTION_INCONNUE)
  static constexpr TActionDeclaree Actions[] = {
      { MethodeDe<IServiceNumerosEssai>("Suprimer"),
        TypeDroitDe::DE_Supprimer }};
#else
  static constexpr TActionDeclaree Actions[] = {
      { MethodeDe<IServiceNumerosEssai>("Supprimer"),
        TypeDroitDe::DE_Supprimer }};
#endif
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeMatiere>* TableDe(TBaseXiDrv& ABase) { return ABase.FMatiere; }

  void Supprimer(uint32_t) override {}
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray&, TypeOptionOperationTableau) override { return {}; }
  void Creer(TypeMatiere&, uint32_t&, uint32_t, uint32_t) override {}
  uint32_t Noter(const TypeFicheEssai&) override { return 0; }
};

template class TServiceTable<TServiceNumerosEssai, IServiceNumerosEssai, TypeMatiere>;

}  // namespace nv
