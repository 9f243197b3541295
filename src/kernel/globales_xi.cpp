// The updater of the global table variables.
#include "kernel/globales_xi.h"

namespace nv {

void TMajGlobalesTablesXi::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  AjouterGlobalesAGerer();
}

void TMajGlobalesTablesXi::Ajouter(const TypeGlobaleXi& AGlobale) {
  // An entry with no address, no writer or no elements is dropped silently, so MettreAJourGlobales
  // can call Affecter unchecked.
  if (AGlobale.Pointeur && AGlobale.Affecter && AGlobale.NbElements > 0) FListeTypeGlobaleXi.push_back(AGlobale);
}

void TMajGlobalesTablesXi::MettreAJourGlobales(uint32_t ARang, TBaseXi* ABaseXi) {
  for (const TypeGlobaleXi& g : FListeTypeGlobaleXi) {
    if (g.Infos >= 0) {
      if (static_cast<uint32_t>(g.Infos) == ARang) g.Affecter(g.Pointeur, 0, nullptr, ABaseXi);
      continue;
    }
    if (ARang >= g.NbElements) continue;
    TXiClientServeur_* table = nullptr;
    // The table stays null when the base is nil, so the element is still written below and keeps
    // no pointer into a base that goes away.
    if (g.Infos == InfosTable && ABaseXi && g.ClasseXi) table = ABaseXi->TableDeClasse(*g.ClasseXi);
    g.Affecter(g.Pointeur, ARang, table, ABaseXi);
  }
}

}  // namespace nv
