// Declarations of stored layouts that must not compile, one per case (NV_CAS_...), each compiled alone
// by a test of its own (cmake/NvTables.cmake), which passes when the compiler refuses it with the
// expected message; NV_CAS_TEMOIN is the same declaration without the fault, which must compile.
#include <cstdint>
#include <string>

#include "model/shared/table_declaration.h"
#include "storage/shared/declaration_stockage.h"

namespace nv {

#define NV_TABLE_EssaiFautif(E) \
  E(Champ, uint32_t, Ident)     \
  E(Champ, std::string, Nom)    \
  E(Champ, int32_t, Valeur)     \
  E(Champ, TypeChaineCourte6, Code)
NV_TABLE(EssaiFautif)
class TXiEssaiFautif : public TXiEssaiFautif_Base {
  NV_CLASSE(TXiEssaiFautif, TXiEssaiFautif_Base)
};

#if defined(NV_CAS_CHAMP_INCONNU)
#define NV_CHAMP_VALEUR(E) E(Champ, Courante, 4, Integer, Valeur, Valuer, Copie)
#elif defined(NV_CAS_DISPOSITION_INCONNUE)
#define NV_CHAMP_VALEUR(E) E(Champ, Courrante, 4, Integer, Valeur, Valeur, Copie)
#else
#define NV_CHAMP_VALEUR(E) E(Champ, Courante, 4, Integer, Valeur, Valeur, Copie)
#endif

#if defined(NV_CAS_CHEVAUCHEMENT)
#define NV_CHAMP_CODE(E) E(Champ, Courante, 6, W(6), Code, Code, Copie)
#elif defined(NV_CAS_TROU)
#define NV_CHAMP_CODE(E) E(Champ, Courante, 9, W(6), Code, Code, Copie) E(Bourrage, Courante, 8, 0)
#elif defined(NV_CAS_CONVERSION)
#define NV_CHAMP_CODE(E) E(Champ, Courante, 8, W(6), Code, Valeur, Copie)
#else
#define NV_CHAMP_CODE(E) E(Champ, Courante, 8, W(6), Code, Code, Copie)
#endif

#if defined(NV_CAS_TOTAL)
#define NV_TAILLE_FAUTIF 24
#else
#define NV_TAILLE_FAUTIF 22
#endif

#if defined(NV_CAS_CHAINE_DANS_BLOC)
#define NV_CHAMP_NOM(E) E(Champ, Courante, 22, Chaine, Nom, Nom, Copie)
#undef NV_TAILLE_FAUTIF
#define NV_TAILLE_FAUTIF 26
#else
#define NV_CHAMP_NOM(E)
#endif

#define NV_STOCKAGE_EssaiFautif(E)                                           \
  E(Nom, "ESSAIFAUTIF")                                                      \
  E(Courante, TNetEssaiFautif, "TypeNetEssaiFautif", Bloc, NV_TAILLE_FAUTIF) \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                       \
  NV_CHAMP_VALEUR(E)                                                         \
  NV_CHAMP_CODE(E)                                                           \
  NV_CHAMP_NOM(E)
NV_STOCKAGE(EssaiFautif)
NV_STOCKAGE_DEFINITIONS(EssaiFautif)

}  // namespace nv
