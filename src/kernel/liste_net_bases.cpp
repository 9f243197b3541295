// The list of open bases, its program-wide instance and the routines over it.
#include "kernel/liste_net_bases.h"

#include <utility>

#include "core/garde_echec.h"

namespace nv {

namespace {

// The file name after the last folder delimiter.
std::string PartieNomFichier(const std::string& ANom) {
  // Only '/' counts as a delimiter: "/data/x.nv" gives "x.nv", a name without one comes back
  // whole, and a name ending in '/' gives an empty string.
  const size_t p = ANom.find_last_of('/');
  return p == std::string::npos ? ANom : ANom.substr(p + 1);
}

// The folder up to and including the last delimiter; empty without one.
std::string PartieRepertoire(const std::string& ANom) {
  const size_t p = ANom.find_last_of('/');
  return p == std::string::npos ? std::string() : ANom.substr(0, p + 1);
}

// Cuts at the last dot only: "a.b.nv" gives "a.b", and a name whose single dot comes first gives
// an empty string. It expects a name without its folder, since a dot in a folder name would be
// taken as well.
std::string SansExtension(const std::string& ANomFichier) {
  const size_t p = ANomFichier.find_last_of('.');
  return p == std::string::npos ? ANomFichier : ANomFichier.substr(0, p);
}

TListeNetBases* GListeNetBases = nullptr;  // created on first use, freed by TSingletonListeNetBases
// Kept apart from the list: nothing here ties it to a rank that holds a base, and freeing a base
// does not change it.
uint32_t GRangBaseCourante = 0;

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TListeNetBases

TListeNetBases::TListeNetBases() : FPublisher(Creer<TPublisherListeBases>()) {}

TListeNetBases::~TListeNetBases() {
  // The list is emptied while the updater is still held, because Vider uses it to clear the global
  // variables of each rank.
  Vider();
  FMajGlobalesTablesXi = nullptr;
  FInstanciateurBase = nullptr;
}

const TypeCoupleBaseXiNetBase* TListeNetBases::Couple(uint32_t ARang) const {
  return ARang < FCouplesBases.size() ? &FCouplesBases[ARang] : nullptr;
}

TNetBase* TListeNetBases::GetNetBase(uint32_t ARang) { return GetNetBase(ARang, FInstanciateurBase.get()); }

// Looks the rank up and creates its base on demand. The instantiator is outside code that may call
// back into this list, so nothing read from the array before that call is relied on after it.
TNetBase* TListeNetBases::GetNetBase(uint32_t ARang, IInstanciateurBase* AInstanciateur) {
  // Checked before the array grows, so ARang + 1 cannot wrap round and a wild rank cannot cause a
  // huge allocation.
  if (ARang >= NbMaxRangsNetBases) throw EListError(MsgArgumentHorsLimites);
  // The growth stays even when no base is made: asking an empty list for rank 5 leaves six
  // entries, which RangLibre and NombreRangs then see.
  if (FCouplesBases.size() <= ARang) FCouplesBases.resize(ARang + 1);
  // With a nil instantiator the call is a plain lookup that never creates a base.
  if (FCouplesBases[ARang].NetBase || !AInstanciateur) return FCouplesBases[ARang].NetBase;

  TBaseXi* base = nullptr;
  TNetBase* netBase = nullptr;
  AInstanciateur->InstancierBaseEtNetBase(ARang, base, netBase);
  if (!netBase) {
    // A rank is made of a network base: a base of tables alone would never be freed nor found again.
    Liberer(base);
    return nullptr;
  }
  // The instantiator may have used the list meanwhile: the entry is looked up again.
  if (FCouplesBases.size() <= ARang) FCouplesBases.resize(ARang + 1);
  // The reference is taken only now, since a resize during the instantiation would have left an
  // earlier one dangling.
  TypeCoupleBaseXiNetBase& couple = FCouplesBases[ARang];
  // A nested call has already filled the rank. Its base wins, because callers may hold it, and the
  // pair just made is freed.
  if (couple.NetBase) {
    Liberer(base);
    Liberer(netBase);
    return couple.NetBase;
  }
  // The entry is filled before the variables are set and the subscribers told, so a subscriber
  // that asks for this rank finds the base instead of creating another.
  couple = TypeCoupleBaseXiNetBase{netBase, base};
  netBase->SetBaseXi(base);
  if (FMajGlobalesTablesXi) FMajGlobalesTablesXi->MettreAJourGlobales(ARang, base);
  // Subscribers get a copy, so their argument stays valid if one of them makes the array grow.
  TypeCoupleBaseXiNetBase argument = couple;
  FPublisher->NotifierEvenementListeBases(ELB_AjoutCreation, &argument);
  return netBase;
}

TBaseXi* TListeNetBases::GetBaseXi(uint32_t ARang) const {
  const TypeCoupleBaseXiNetBase* c = Couple(ARang);
  return c ? c->BaseXi : nullptr;
}

void TListeNetBases::LibererCouple(TypeCoupleBaseXiNetBase& ACouple) {
  // With the entry emptied before anything is destroyed, code that runs during the destruction and
  // looks the rank up finds it free, not half freed.
  TypeCoupleBaseXiNetBase couple = std::exchange(ACouple, TypeCoupleBaseXiNetBase{});
  if (couple.NetBase) couple.NetBase->SetBaseXi(nullptr);
  // The base keeps no link into the network base it outlives for a moment.
  TSetupBaseXi::SetBaseTrans(couple.BaseXi, nullptr);
  TSetupBaseXi::SetListeProxies(couple.BaseXi, nullptr);
  // The holder frees the base of tables at the end of the scope, after the network base on the
  // next line, and also if that line throws.
  UniqueObjet<TBaseXi> base(couple.BaseXi);
  Liberer(couple.NetBase);
}

void TListeNetBases::FreeNetBase(uint32_t ARang) {
  if (ARang >= FCouplesBases.size() || !FCouplesBases[ARang].NetBase) return;
  // Variables are cleared before the notification, so subscribers already see them nil while the
  // base itself still exists.
  if (FMajGlobalesTablesXi) FMajGlobalesTablesXi->MettreAJourGlobales(ARang, nullptr);
  TypeCoupleBaseXiNetBase argument = FCouplesBases[ARang];
  {
    // The guard acts only when the notification throws. Its block closes before the normal release
    // below, so the pair is freed on one path or the other.
    auto liberation = EnCasDEchec([&] {
      // A failing subscriber must not leave a base installed whose variables are already cleared.
      if (ARang < FCouplesBases.size()) LibererCouple(FCouplesBases[ARang]);
    });
    FPublisher->NotifierEvenementListeBases(ELB_Suppression, &argument);
  }
  // The rank is checked again because a subscriber may have emptied the list during the
  // notification.
  if (ARang < FCouplesBases.size()) LibererCouple(FCouplesBases[ARang]);
}

int32_t TListeNetBases::RangNetBase(const TNetBase* ANetBase) const {
  if (!ANetBase) return -1;
  for (size_t i = 0; i < FCouplesBases.size(); ++i)
    if (FCouplesBases[i].NetBase == ANetBase) return static_cast<int32_t>(i);
  return -1;
}

bool TListeNetBases::NetBaseAssignee(uint32_t ARang) const {
  const TypeCoupleBaseXiNetBase* c = Couple(ARang);
  return c && c->NetBase;
}

bool TListeNetBases::NetBaseChargee(uint32_t ARang) const {
  const TypeCoupleBaseXiNetBase* c = Couple(ARang);
  return c && c->NetBase && c->NetBase->GetEstChargee();
}

bool TListeNetBases::NetBaseModifiee(uint32_t ARang) const {
  const TypeCoupleBaseXiNetBase* c = Couple(ARang);
  return c && c->NetBase && c->NetBase->GetEstModifiee();
}

// Answers for a loaded base only, whereas NomFichierBaseDeRang is content with a base that is
// merely assigned.
std::string TListeNetBases::NomFichierNetBase(uint32_t ARang) const {
  return NetBaseChargee(ARang) ? PartieNomFichier(FCouplesBases[ARang].NetBase->GetNomBase()) : std::string();
}

std::string TListeNetBases::RepertoireNetBase(uint32_t ARang) const {
  return NetBaseChargee(ARang) ? PartieRepertoire(FCouplesBases[ARang].NetBase->GetNomBase()) : std::string();
}

// With ranks 0 and 2 held the answer is 1; with 0 and 1 held in an array of two it is 2, and
// GetNetBase then grows the array. When all 1024 ranks are held the answer is 1024, which
// GetNetBase refuses.
uint32_t TListeNetBases::RangLibre() const {
  for (size_t i = 0; i < FCouplesBases.size(); ++i)
    if (!FCouplesBases[i].NetBase) return static_cast<uint32_t>(i);
  return static_cast<uint32_t>(FCouplesBases.size());
}

void TListeNetBases::Vider() {
  for (size_t i = 0; i < FCouplesBases.size(); ++i) {
    if (!FCouplesBases[i].NetBase && !FCouplesBases[i].BaseXi) continue;
    // The variables must not point into a freed base.
    if (FMajGlobalesTablesXi) FMajGlobalesTablesXi->MettreAJourGlobales(static_cast<uint32_t>(i), nullptr);
    LibererCouple(FCouplesBases[i]);
  }
  FCouplesBases.clear();
}

TNetBase* TListeNetBases::GetNetBasePubliee() const {
  return FInstanciateurBase ? FInstanciateurBase->GetNetBasePubliee() : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// TSingletonListeNetBases

TListeNetBases* TSingletonListeNetBases::Liste() {
  if (!GListeNetBases) {
    GListeNetBases = Creer<TListeNetBases>();
    // Registered along with the creation, so a program that never uses the list has nothing to
    // finalise.
    TClasseFinalisable::AjouterClasse<TSingletonListeNetBases>();
  }
  return GListeNetBases;
}

void TSingletonListeNetBases::Finaliser() { Liberer(GListeNetBases); }

// ---------------------------------------------------------------------------------------------------
// Routines

TListeNetBases* ListeNetBasesGlobale() { return TSingletonListeNetBases::Liste(); }
// Not a mere query: an empty rank gets a base when the list has an instantiator.
// NetBaseDeRangAssignee tests a rank without creating anything.
TNetBase* NetBaseDeRang(uint32_t ARang) { return ListeNetBasesGlobale()->GetNetBase(ARang); }
TNetBase* NetBaseCourante() { return NetBaseDeRang(GRangBaseCourante); }
TBaseXi* BaseXiDeRang(uint32_t ARang) { return ListeNetBasesGlobale()->GetBaseXi(ARang); }
void LibererNetBaseDeRang(uint32_t ARang) { ListeNetBasesGlobale()->FreeNetBase(ARang); }
int32_t RangDeNetBase(const TNetBase* ANetBase) { return ListeNetBasesGlobale()->RangNetBase(ANetBase); }
bool NetBaseDeRangAssignee(uint32_t ARang) { return ListeNetBasesGlobale()->NetBaseAssignee(ARang); }
bool NetBaseDeRangChargee(uint32_t ARang) { return ListeNetBasesGlobale()->NetBaseChargee(ARang); }
uint32_t RangBaseLibre() { return ListeNetBasesGlobale()->RangLibre(); }

std::string NomBaseDeRang(uint32_t ARang) {
  TListeNetBases* liste = ListeNetBasesGlobale();
  if (!liste->NetBaseAssignee(ARang)) return std::string();
  // The nil instantiator keeps a question about a name from creating a base; the test above
  // ensures that the pointer is not nil.
  return liste->GetNetBase(ARang, nullptr)->GetNomBase();
}

std::string NomFichierBaseDeRang(uint32_t ARang) { return PartieNomFichier(NomBaseDeRang(ARang)); }
std::string NomCourtBaseDeRang(uint32_t ARang) { return SansExtension(NomFichierBaseDeRang(ARang)); }
std::string RepertoireBaseDeRang(uint32_t ARang) { return PartieRepertoire(NomBaseDeRang(ARang)); }

bool SessionBaseDeRangModifiee(uint32_t ARang) { return ListeNetBasesGlobale()->NetBaseModifiee(ARang); }

uint32_t RangBaseCourante() { return GRangBaseCourante; }
// No bound is checked here: a rank of 1024 or more is accepted and fails only when NetBaseCourante
// uses it.
void SetRangBaseCourante(uint32_t ARang) { GRangBaseCourante = ARang; }

}  // namespace nv
