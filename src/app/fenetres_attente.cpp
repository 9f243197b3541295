// The wait window and the progress window: the registered ones, else the headless defaults.
#include "app/fenetres_attente.h"

#include "core/extensions.h"

namespace nv {

namespace {

// Finds the extension registered under the interface's own IID and asks it for that interface. Nil
// covers both nothing registered and an object that does not support it.
template <class I>
IPtr<I> Enregistre() {
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(I::IID);
  return extension ? Supports<I>(extension.get()) : IPtr<I>();
}

}  // namespace

IPtr<IFenetrePatience> GetFenetrePatience() { return Enregistre<IFenetrePatience>(); }

void Patienter(const std::string& ATexte, const std::function<void()>& ATraitement) {
  if (IPtr<IFenetrePatience> fenetre = GetFenetrePatience()) {
    fenetre->Patienter(ATexte, ATraitement);
    return;
  }
  // An empty function is skipped, since calling it would throw std::bad_function_call.
  if (ATraitement) ATraitement();
}

IPtr<IFenetreProgression> CreerFenetreProgression(const std::string& ACaption, TypeStyleFenetreProgression AStyle) {
  if (IPtr<IFabriqueFenetresProgression> fabrique = Enregistre<IFabriqueFenetresProgression>())
    if (IPtr<IFenetreProgression> fenetre = fabrique->CreerFenetreProgression(ACaption, AStyle)) return fenetre;
  // Reached both without a maker and when the maker answers nil, so callers need no nil test.
  return IPtr<IFenetreProgression>(Creer<TFenetreProgressionSansAffichage>(ACaption, AStyle));
}

}  // namespace nv
