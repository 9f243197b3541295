// The dictionary of converters and the Cardinal translator.
#include "kernel/convertisseurs.h"
#include "core/conversion_dynamique.h"

#include <memory>

namespace nv {

namespace {

template <class I>
IPtr<I> InterfaceDe(TObject* AObjet) {
  auto* interfacable = ConversionDynamique<IInterface>(AObjet);
  return interfacable ? Supports<I>(interfacable) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TTranslateurCardinal

void TTranslateurCardinal::Ajouter(uint32_t AAncienneValeur, uint32_t ANouvelleValeur) {
  if (!FDictionnaire.emplace(AAncienneValeur, ANouvelleValeur).second) throw EListError(MsgDoublonsNonAutorises);
}

uint32_t TTranslateurCardinal::Translater(uint32_t AAncienneValeur) {
  if (AAncienneValeur == 0) return 0;
  auto it = FDictionnaire.find(AAncienneValeur);
  return it == FDictionnaire.end() ? 0 : it->second;
}

bool TTranslateurCardinal::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ITranslateurCardinal>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

// ---------------------------------------------------------------------------------------------------
// TDictionnaireConvertisseurs

TDictionnaireConvertisseurs::~TDictionnaireConvertisseurs() {
  for (auto& [nom, translateur] : FConvertisseurs) Liberer(translateur);
  FConvertisseurs.clear();
}

void TDictionnaireConvertisseurs::AjouterTranslateur(const std::string& ANom, TObject* ATranslateur) {
  if (FConvertisseurs.contains(ANom)) {
    Liberer(ATranslateur);
    throw EListError(MsgDoublonsNonAutorises);
  }
  FConvertisseurs.emplace(ANom, ATranslateur);
  if (InterfaceDe<IConvertisseurPostLecture>(ATranslateur)) FListeConvertisseursPostLecture.push_back(ANom);
}

void TDictionnaireConvertisseurs::AjouterTranslateurCardinal(const std::string& ANom) {
  AjouterTranslateur(ANom, Creer<TTranslateurCardinal>());
}

TObject* TDictionnaireConvertisseurs::Get(const std::string& ANom) const {
  auto it = FConvertisseurs.find(ANom);
  return it == FConvertisseurs.end() ? nullptr : it->second;
}

bool TDictionnaireConvertisseurs::Supprimer(const std::string& ANom) {
  auto it = FConvertisseurs.find(ANom);
  if (it == FConvertisseurs.end()) return false;
  TObject* translateur = it->second;
  FConvertisseurs.erase(it);
  Liberer(translateur);
  return true;
}

void TDictionnaireConvertisseurs::AjouterTranslation(const std::string& ANom, uint32_t AAncienneValeur,
                                                     uint32_t ANouvelleValeur) {
  if (IPtr<ITranslateurCardinal> t = InterfaceDe<ITranslateurCardinal>(Get(ANom)))
    t->Ajouter(AAncienneValeur, ANouvelleValeur);
}

uint32_t TDictionnaireConvertisseurs::Translater(const std::string& ANom, uint32_t AAncienneValeur) const {
  IPtr<ITranslateurCardinal> t = InterfaceDe<ITranslateurCardinal>(Get(ANom));
  return t ? t->Translater(AAncienneValeur) : 0;
}

void TDictionnaireConvertisseurs::TraiterPostLecture() {
  // The work of a translator may change the dictionary: walk a copy of the names.
  const std::vector<std::string> noms = FListeConvertisseursPostLecture;
  for (const std::string& nom : noms)
    if (IPtr<IConvertisseurPostLecture> c = InterfaceDe<IConvertisseurPostLecture>(Get(nom))) c->TraiterPostLecture();
}

}  // namespace nv
