// The converters of the teachers of older bases: inspectors by name, former teachers' idents.
#include "storage/shared/convertisseurs_professeurs.h"

#include <exception>
#include <string_view>

#include "core/chaines.h"
#include "core/conversion_dynamique.h"
#include "kernel/proxies_services.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"

namespace nv {

void GetServiceInspecteurPedagogique(TListeProxiesServicesInvocables* AListe,
                                     IPtr<IServiceInspecteurPedagogique>& AService) {
  GetService(AListe, AService);
}

// ---------------------------------------------------------------------------------------------------
// TConvertisseurInspecteurPedagogique

TConvertisseurInspecteurPedagogique::TConvertisseurInspecteurPedagogique(TBaseXi* ABaseXi)
    : FBaseXiDrv(ConversionDynamique<TBaseXiDrv>(ABaseXi)) {}

void TConvertisseurInspecteurPedagogique::ConvertirDepuisNom(const std::string& ANomInspecteur,
                                                             uint32_t& ANumeroInspecteur) {
  ANumeroInspecteur = 0;
  const std::string_view texte = Rogner(ANomInspecteur);
  const size_t blanc = texte.find(' ');
  // The cut keeps the blank itself, which the trim then removes. For "ALPHA Beta Gamma" the first
  // blank is at 5: the name is "ALPHA" and the first name "Beta Gamma". A single word leaves the
  // first name empty.
  const std::string nom(blanc == std::string_view::npos ? texte : Rogner(texte.substr(0, blanc + 1)));
  const std::string prenom(blanc == std::string_view::npos ? std::string_view() : Rogner(texte.substr(blanc)));
  // The result is already 0 here, so a blank name, a base that is not a TBaseXiDrv or an absent
  // inspectors' table all end with no inspector.
  if (nom.empty() || !FBaseXiDrv || !FBaseXiDrv->FInspecteurPedagogique) return;
  ANumeroInspecteur = FBaseXiDrv->FInspecteurPedagogique->TrouverNumeroDeNomEtPrenom(nom, prenom, true);
  if (ANumeroInspecteur != 0) return;
  try {
    IPtr<IServiceInspecteurPedagogique> service;
    GetServiceInspecteurPedagogique(FBaseXiDrv->ListeProxies(), service);
    // The service writes into a local, copied out only once the call has returned, so a creation
    // that throws cannot leave a partial number in the caller's variable.
    uint32_t numero = 0;
    service->Creer(nom, prenom, numero);
    ANumeroInspecteur = numero;
  } catch (const std::exception&) {
    // The teacher keeps no inspector.
    ANumeroInspecteur = 0;
  }
}

// ---------------------------------------------------------------------------------------------------
// TConvertisseurRessourceHistorique

void TConvertisseurRessourceHistorique::AjouterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur,
                                                           bool AHistorique) {
  // The check comes before either insertion, because emplace would silently keep the old pair and
  // the caller would not learn that its value was ignored. Both maps gain the same key, which
  // TranslaterHistorique relies on.
  if (FTranslations.contains(AAncienneValeur)) throw EListError(MsgDoublonsNonAutorises);
  FTranslations.emplace(AAncienneValeur, ANouvelleValeur);
  FDictionnaireHistorique.emplace(AAncienneValeur, AHistorique);
}

void TConvertisseurRessourceHistorique::ModifierTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur,
                                                            bool AHistorique) {
  // Unlike AjouterTranslation, assignment through the index overwrites an existing pair, and both
  // maps are updated together so the flag follows its new ident.
  FTranslations[AAncienneValeur] = ANouvelleValeur;
  FDictionnaireHistorique[AAncienneValeur] = AHistorique;
}

TypeRessourceHistorique TConvertisseurRessourceHistorique::TranslaterHistorique(uint32_t AAncienneValeur) const {
  TypeRessourceHistorique resultat;
  if (AAncienneValeur == 0) return resultat;
  if (auto it = FTranslations.find(AAncienneValeur); it != FTranslations.end()) resultat.IdentRessource = it->second;
  // Stops before the flag is looked up: an old ident 12 stored with new ident 0 and a true flag
  // answers (0, false), the same as an unknown ident.
  if (resultat.IdentRessource == 0) return resultat;
  if (auto it = FDictionnaireHistorique.find(AAncienneValeur); it != FDictionnaireHistorique.end())
    resultat.Historique = it->second;
  return resultat;
}

}  // namespace nv
