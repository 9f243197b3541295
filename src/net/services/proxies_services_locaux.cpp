// The lists of local service proxies of a base (see proxies_services_locaux.h).
#include "net/services/proxies_services_locaux.h"

#include "core/conversion_dynamique.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

namespace {

// The static is local to the function so that it exists at its first use: a table may be
// registered from another unit's static initialisation, whatever the order of the units.
std::span<const TLigneServiceLocal>& Lignes() {
  static std::span<const TLigneServiceLocal> lignes;
  return lignes;
}

TBaseXi* BaseXiZYVVerifiee(TBaseXi* ABaseXi) {
  if (!ConversionDynamique<TBaseXiZYV>(ABaseXi)) throw EInvalidCast(MsgTranstypageIncorrect);
  return ABaseXi;
}

}  // namespace

// Only the span is replaced; row pointers handed out earlier still point into the previous table.
void TLignesServicesLocaux::Enregistrer(std::span<const TLigneServiceLocal> ALignes) { Lignes() = ALignes; }

std::span<const TLigneServiceLocal> LignesServicesLocaux() {
  // An empty span counts as no table, even if it was registered.
  if (Lignes().empty()) throw Exception(MsgLignesServicesAbsentes);
  return Lignes();
}

// The pointers lead into the registered table, hence the loop by reference. A part without rows
// gives an empty vector, not an exception.
std::vector<const TLigneServiceLocal*> LignesServicesLocaux(TypePartieServicesLocaux APartie) {
  std::vector<const TLigneServiceLocal*> lignes;
  for (const TLigneServiceLocal& ligne : LignesServicesLocaux())
    if (ligne.Partie == APartie) lignes.push_back(&ligne);
  return lignes;
}

const TLigneServiceLocal* LigneServiceLocal(const std::string& AClasse) {
  for (const TLigneServiceLocal& ligne : LignesServicesLocaux())
    if (AClasse == ligne.Classe) return &ligne;
  return nullptr;
}

// `Genre` is not consulted: a row marked `Auto` gets a `TProxyServiceLocal` here too.
void TServiceLocalFactice::DefinirProxies() {
  for (const TEnregistrementProxyLocal* e : {&FLigne.Premier, &FLigne.Second}) {
    if (!e->Interface) continue;
    // With `SiAbsent` and a GUID already listed, the row's mask is dropped along with its proxy.
    if (e->Condition == TypeConditionProxyLocal::SiAbsent && ListeProxies()->ProxyRecense(e->Guid)) continue;
    AjouterProxy(e->Guid, IPtr<IProxyServiceInvocable>(Creer<TProxyServiceLocal>()), e->Masque);
  }
}

// Precondition: the row's `Fabrique` is set, since its default is nil.
void CreerServiceLocal(const TLigneServiceLocal& ALigne, const TContexteServicesLocaux& AContexte) {
  ALigne.Fabrique(ALigne, AContexte);
}

void CreerServiceLocalFactice(const TLigneServiceLocal& ALigne, const TContexteServicesLocaux& AContexte) {
  Creer<TServiceLocalFactice>(AContexte.Liste, ALigne);
}

// The context's fields go list, net base, base, unlike the parameters. Both members must be ready
// before the body, which creates services through them.
TProxiesServicesLocauxDrv::TProxiesServicesLocauxDrv(TBaseXi* ABaseXi, TNetBase* ANetBase,
                                                     TCreateurServiceLocal ACreateur)
    : FContexte{this, ANetBase, ABaseXi},
      FCreateur(ACreateur ? std::move(ACreateur) : TCreateurServiceLocal(&CreerServiceLocal)) {
  CreerServicesDeLaPartie(TypePartieServicesLocaux::Commune);
}

void TProxiesServicesLocauxDrv::CreerServicesDeLaPartie(TypePartieServicesLocaux APartie) {
  for (const TLigneServiceLocal* ligne : LignesServicesLocaux(APartie)) FCreateur(*ligne, FContexte);
}

// The base is checked while the inherited constructor's arguments are evaluated, so a wrong one
// raises before any row is created. The shared rows then exist before the product's, whose
// `SiAbsent` entries can yield to them.
TProxiesServicesLocauxZYV::TProxiesServicesLocauxZYV(TBaseXi* ABaseXi, TNetBase* ANetBase,
                                                     TCreateurServiceLocal ACreateur)
    : TProxiesServicesLocauxDrv(BaseXiZYVVerifiee(ABaseXi), ANetBase, std::move(ACreateur)) {
  CreerServicesDeLaPartie(TypePartieServicesLocaux::Produit);
}

// An empty creator falls back to the row's own routine, because calling an empty `std::function`
// would throw.
void CreerServiceFichierExterne(const TContexteServicesLocaux& AContexte, const TCreateurServiceLocal& ACreateur) {
  for (const TLigneServiceLocal* ligne : LignesServicesLocaux(TypePartieServicesLocaux::FichierExterne))
    ACreateur ? ACreateur(*ligne, AContexte) : CreerServiceLocal(*ligne, AContexte);
}

}  // namespace nv

NV_SERIALISABLE(nv::TProxiesServicesLocauxDrv)
NV_SERIALISABLE(nv::TProxiesServicesLocauxZYV)
