/*
 * Orders, traces and registers article references so that the template containers can hold them. A
 * comparison first tries the field named by an integer parameter and otherwise falls back to table
 * address and then article index. The mode is applied last on every path. The closing
 * instantiation matches the header's extern template declaration.
 */
#include "exchange/objectdb/conteneurs_reference.h"

#include "core/conversion_dynamique.h"
#include "exchange/objectdb/champs.h"

namespace nv {

namespace {
constexpr TGUID GuidReferenceArticle = Guid("{D8E64716-26DA-4026-8782-E98DC167BD70}");
}

TypeResultatComparaison TMethodesReferenceArticle::Comparer(const TypeReferenceArticle& a,
                                                            const TypeReferenceArticle& b, int32_t AMode,
                                                            TObject* AParam) {
  // varies: a comparison's parameter is any object; an integer parameter names a field.
  auto* numero = ConversionDynamique<TParametreInteger>(AParam);
  // If either table has no field of that number, control leaves this block and the references
  // compare by address and index.
  if (numero && a.TableArticle && b.TableArticle) {
    TCustomChamp* champA = a.TableArticle->Champ(numero->GetValeur());
    TCustomChamp* champB = b.TableArticle->Champ(numero->GetValeur());
    if (champA && champB)
      return AppliquerMode(champB->ComparerValeurChamp(champA, a.IndiceArticle, b.IndiceArticle, 0, nullptr), AMode);
  }
  // The addresses are compared as integers because C++ leaves the order of pointers to unrelated
  // objects unspecified.
  const auto ta = reinterpret_cast<uintptr_t>(a.TableArticle);
  const auto tb = reinterpret_cast<uintptr_t>(b.TableArticle);
  if (ta != tb) return AppliquerMode(ta < tb ? -1 : 1, AMode);
  // Subtracting two tests gives -1, 0 or 1 without the overflow a difference of indices could
  // have: 7 against 3 gives 1 - 0 = 1.
  return AppliquerMode((a.IndiceArticle > b.IndiceArticle) - (a.IndiceArticle < b.IndiceArticle), AMode);
}

std::string TMethodesReferenceArticle::Tracer(const TypeReferenceArticle& AValeur, bool AComplet,
                                              TCustomTraceur* ATraceur) {
  TCustomTraceur* traceur = ATraceur ? ATraceur : TTraceurParDefaut::Traceur();
  std::string r = traceur->TracerDebutParagraphe("Donnee", "TypeReferenceArticle");
  r += TMethodesInteger::Tracer(AValeur.IndiceArticle, AComplet, traceur);
  r += TMethodesObject::Tracer(AValeur.TableArticle, AComplet, traceur);
  r += traceur->TracerFinParagraphe("Donnee");
  return r;
}

IPtr<IMetaInfo> TMethodesReferenceArticle::DeclarerMetaInfo() {
  TVerrouMetaInfo verrou;
  return TSingletonMetaInfo::GetMetaInfo(GuidReferenceArticle, "TypeReferenceArticle");
}

template class _ARRAY_Classe<TMethodesReferenceArticle, TParametreReferenceArticle>;

}  // namespace nv
