// Published properties: their descriptors and lists, the slot lists of the classes, and the objects
// whose parameters follow them.
#include "core/proprietes_publiees.h"

#include <unordered_map>

#include "core/chaines.h"
#include "core/garde_echec.h"

namespace nv {

inline constexpr const char* MsgNumeroProprieteNonCroissant =
    "La propriété publiée %s de la classe %s a le numéro %s, qui ne suit pas le numéro de la propriété "
    "précédente";

namespace {

// The meta-information that names the parameter class of a descriptor's type; nil when none does.
IPtr<IMetaInfo> MetaInfoAvecClasseParametre(const TProprietePubliee& APropriete) {
  switch (APropriete.LeType()) {
    case TTypeKind::tkClass: {
      IPtr<IMetaInfoClasse> classe = APropriete.MetaInfoClasse();
      while (classe && !Supports<IAvecClasseParametre>(classe)) classe = classe->GetMetaInfoClasseMere();
      return IPtr<IMetaInfo>(classe);
    }
    case TTypeKind::tkInterface: return TSingletonMetaInfo::GetMetaInfoParNom("IINTERFACE");
    default:
      return APropriete.NomDuType().empty() ? nullptr : TSingletonMetaInfo::GetMetaInfoParNom(APropriete.NomDuType());
  }
}

}  // namespace

std::string NomDeType(const std::type_info& AType) {
  const std::string texte = detail::NomQualifie(AType);
  const size_t separateur = texte.rfind("::");
  return separateur == std::string::npos ? texte : texte.substr(separateur + 2);
}

// ---------------------------------------------------------------------------------------------------
// TProprietePubliee

TProprietePubliee::TProprietePubliee(const TClasse* AClasseParente, const std::string& ALibelle,
                                     const std::string& ANomDuType, TTypeKind AType, const TClasse* AClasse,
                                     bool AStockee)
    : TObjetInterfacable(false),
      FClasseParente(AClasseParente),
      FLibelle(ALibelle),
      FNomDuType(MajusculesAscii(ANomDuType)),
      FType(AType),
      FClasse(AClasse ? AClasse : &TObject::ClasseStatique()),
      FStockee(AStockee) {}

TProprietePubliee::TProprietePubliee(const TClasse* AClasseParente, const TInfoPropriete& AInfosPropriete)
    : TProprietePubliee(AClasseParente, AInfosPropriete.Nom, AInfosPropriete.NomDuType, AInfosPropriete.Kind,
                        AInfosPropriete.Kind == TTypeKind::tkClass ? AInfosPropriete.Classe : nullptr,
                        AInfosPropriete.Stockee) {
  if (FType == TTypeKind::tkClass) FMetaInfoClasse = AInfosPropriete.MetaInfoClasse;
}

TProprietePubliee::~TProprietePubliee() = default;

IPtr<IMetaInfoClasse> TProprietePubliee::MetaInfoClasse() const {
  if (FType != TTypeKind::tkClass) return nullptr;
  return FMetaInfoClasse ? FMetaInfoClasse() : TSingletonMetaInfo::GetMetaInfoClasse(*FClasse);
}

void TProprietePubliee::Verifier(const std::string&, const std::string&, TTypeKind, const TClasse*, bool) {}

void TProprietePubliee::Verifier(const TInfoPropriete&) {}

bool TProprietePubliee::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ITracable>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

std::string TProprietePubliee::TracerAttributs(TCustomTraceur* ATraceur) {
  std::string r = ATraceur->TracerAttribut("Libelle", FLibelle);
  r += ATraceur->TracerAttribut("NomDuType", FNomDuType);
  r += ATraceur->TracerAttribut("Type", NomTypeKind(FType));
  if (FType == TTypeKind::tkClass) r += ATraceur->TracerAttribut("Classe", FClasse->Nom);
  return r;
}

std::string TProprietePubliee::TracerElements(bool, TCustomTraceur*) { return std::string(); }

std::string TProprietePubliee::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return std::string();
  return TracerParagrapheClasse(ClassName(), ATraceur, [&](TCustomTraceur* traceur) {
    std::string r = TracerAttributs(traceur);
    return r + TracerElements(AComplet, traceur);
  });
}

std::string TProprietePubliee::TraceDebug() { return GetTraceActive() ? Tracer(false, nullptr) : std::string(); }

// ---------------------------------------------------------------------------------------------------
// TListeProprietesPubliees

TListeProprietesPubliees::TListeProprietesPubliees(const TClasse& AClasseParente, const TInfosProprietes& AProprietes,
                                                   TypeClasseProprietePubliee AClasseElements)
    : TObjectList(true),
      FClasseParente(&AClasseParente),
      FClasseElements(AClasseElements ? AClasseElements : &TProprietePubliee::Fabrique<TProprietePubliee>) {
  int32_t position = 0;
  for (const TInfoPropriete& propriete : AProprietes) {
    if (propriete.Indice != TInfoPropriete::IndiceAbsent)
      while (position < propriete.Indice) position = AjouterProprieteVide() + 1;
    Add(FClasseElements(FClasseParente, propriete));
    ++position;
  }
}

int32_t TListeProprietesPubliees::AjouterProprieteVide() {
  TInfoPropriete vide;
  vide.Stockee = false;
  return Add(FClasseElements(FClasseParente, vide));
}

// ---------------------------------------------------------------------------------------------------
// TInstanciateurParametres

bool TInstanciateurParametres::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IInstanciateurParametres>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

TCustomParametres TInstanciateurParametres::CreerParametres() {
  TCustomParametres parametres;
  parametres.reserve(FNoms.size());
  auto liberation = EnCasDEchec([&] {
    for (TCustomParametre* parametre : parametres) parametre->Free();
  });
  for (size_t i = 0; i < FNoms.size(); ++i)
    parametres.push_back(FInstanciateurs[i]->InstancierParametre(FNoms[i], false));
  return parametres;
}

void TInstanciateurParametres::AjouterParametre(const std::string& ANom, IInstanciateurParametre* AInstanciateur) {
  FNoms.push_back(ANom);
  FIdentites.push_back(Identite(AInstanciateur));
  FInstanciateurs.emplace_back(AInstanciateur);
}

// ---------------------------------------------------------------------------------------------------
// TSerializable: declarations

const TInfosProprietes& TSerializable::ProprietesPubliees() {
  static const TInfosProprietes aucune;
  return aucune;
}

TInfosProprietes TSerializable::Heriter(const TInfosProprietes& AParent, TInfosProprietes APropres) {
  TInfosProprietes resultat = AParent;
  resultat.insert(resultat.end(), std::make_move_iterator(APropres.begin()), std::make_move_iterator(APropres.end()));
  return resultat;
}

void TSerializable::DeclarerMetaInfoClassesParametres() {
  TParametreCardinal::DeclarerMetaInfoClasse();
  TParametreInteger::DeclarerMetaInfoClasse();
  TParametreInt64::DeclarerMetaInfoClasse();
  TParametreBooleen::DeclarerMetaInfoClasse();
  TParametreSingle::DeclarerMetaInfoClasse();
  TParametreReal::DeclarerMetaInfoClasse();
  TParametreDuree::DeclarerMetaInfoClasse();
  TParametreString::DeclarerMetaInfoClasse();
  TParametreDateTime::DeclarerMetaInfoClasse();
  TParametreObject::DeclarerMetaInfoClasse();
  TParametreInterface::DeclarerMetaInfoClasse();
}

void TSerializable::DeclarerProprietesPubliees(const TClasse& AClasse, const TInfosProprietes& AProprietes,
                                               IInstanciateurParametres* AInstanciateurs) {
  TVerrouMetaInfo verrou;
  // A number at or below the previous one would put the property in another property's slot.
  int32_t precedent = -1;
  for (const TInfoPropriete& propriete : AProprietes) {
    if (propriete.Indice == TInfoPropriete::IndiceAbsent) {
      ++precedent;
      continue;
    }
    if (propriete.Indice <= precedent)
      throw EFormatterError(FormaterMessage(MsgNumeroProprieteNonCroissant,
                                            {propriete.Nom, AClasse.Nom, std::to_string(propriete.Indice)}));
    precedent = propriete.Indice;
  }
  for (const TInfoPropriete& propriete : AProprietes)
    if (propriete.DeclarerClasseParametre) propriete.DeclarerClasseParametre();

  TListeProprietesPubliees liste(AClasse, AProprietes);
  for (int32_t i = 0; i < liste.Count(); ++i) {
    const TProprietePubliee& propriete = *liste.Propriete(i);
    IPtr<IMetaInfoClasse> classeParametre =
        TCustomParametre::MetaInfoClasseParametreDe(MetaInfoAvecClasseParametre(propriete).get());
    IPtr<IInstanciateurParametre> instanciateur = Supports<IInstanciateurParametre>(classeParametre);
    if (!instanciateur) throw EFormatterError(FormaterMessage(MsgMetaInfoManquantes, {propriete.NomDuType()}));
    AInstanciateurs->AjouterParametre(propriete.Libelle(), instanciateur.get());
  }
}

// ---------------------------------------------------------------------------------------------------
// TSerializable: objects

TSerializable::~TSerializable() {
  for (TCustomParametre* parametre : FParametres) parametre->Free();
  FParametres.clear();
}

namespace {

// The slot list of a class whose objects this thread made, with the number of the registry that answered
// it: the list is an extension of the class's meta-information, attached once per registry and never
// replaced, so it lives as long as that registry is in place. An object is made for every command of a
// transaction: the class's entry and its extension are looked up once per class and registry, not at each
// creation. Per thread, inside the registry's critical section.
struct TEmplacementsRetenus {
  IInstanciateurParametres* Emplacements = nullptr;  // not owned: the class's meta-information holds it
  uint64_t Generation = 0;
};

}  // namespace

void TSerializable::AfterConstruction() {
  TObjetSerialisable::AfterConstruction();
  thread_local std::unordered_map<const TClasse*, TEmplacementsRetenus> retenus;
  TVerrouMetaInfo verrou;
  const uint64_t generation = TSingletonMetaInfo::Generation();
  TEmplacementsRetenus& retenu = retenus[&ClassType()];
  if (generation == 0 || retenu.Generation != generation) {
    IPtr<IMetaInfoClasse> metaInfo = GetMetaInfoClasse();
    IPtr<IInstanciateurParametres> emplacements = Supports<IInstanciateurParametres>(metaInfo);
    if (!emplacements) throw EFormatterError(FormaterMessage(MsgMetaInfoManquantes, {metaInfo->GetNom()}));
    // Asking for the entry may have made the registry: its number is read again.
    retenu = {emplacements.get(), TSingletonMetaInfo::Generation()};
  }
  FParametres = retenu.Emplacements->CreerParametres();
}

bool TSerializable::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ITracable>(this, iid, obj) || TObjetSerialisable::ObtenirInterface(iid, obj);
}

void TSerializable::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  const TypeClasseFormatSerialisation format = AFormat ? AFormat : TFSComplet::ClasseFormat();
  for (TCustomParametre* parametre : FParametres) format->SerialiserObjet(parametre, AFormatter);
}

void TSerializable::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  const TypeClasseFormatSerialisation format = AFormat ? AFormat : TFSComplet::ClasseFormat();
  for (TCustomParametre* parametre : FParametres) {
    format->DeserialiserObjet(parametre, AFormatter);
    if (parametre->EstTemporaire()) parametre->SetEstTemporaire(false);
  }
}

TCustomParametre* TSerializable::Parametre(int32_t ANumeroParametre) const {
  if (ANumeroParametre < 0 || static_cast<size_t>(ANumeroParametre) >= FParametres.size())
    throw EListError(MsgArgumentHorsLimites);
  return FParametres[static_cast<size_t>(ANumeroParametre)];
}

#define NV_ACCESSEURS_PARAMETRE(Nom, Type, TypeArgument)                                        \
  Type TSerializable::GetValeurParametre##Nom(int32_t ANumeroParametre) const {                 \
    return GetValeurParametre<TParametre##Nom>(ANumeroParametre);                               \
  }                                                                                             \
  void TSerializable::SetValeurParametre##Nom(int32_t ANumeroParametre, TypeArgument AValeur) { \
    SetValeurParametre<TParametre##Nom>(ANumeroParametre, AValeur);                             \
  }
NV_ACCESSEURS_PARAMETRE(Cardinal, uint32_t, uint32_t)
NV_ACCESSEURS_PARAMETRE(Integer, int32_t, int32_t)
NV_ACCESSEURS_PARAMETRE(Int64, int64_t, int64_t)
NV_ACCESSEURS_PARAMETRE(Booleen, bool, bool)
NV_ACCESSEURS_PARAMETRE(Single, float, float)
NV_ACCESSEURS_PARAMETRE(Real, double, double)
NV_ACCESSEURS_PARAMETRE(Duree, TypeDuree, TypeDuree)
NV_ACCESSEURS_PARAMETRE(String, std::string, const std::string&)
NV_ACCESSEURS_PARAMETRE(DateTime, TDateTime, TDateTime)
NV_ACCESSEURS_PARAMETRE(Object, TObject*, TObject*)
NV_ACCESSEURS_PARAMETRE(Interface, IPtr<IInterface>, const IPtr<IInterface>&)
#undef NV_ACCESSEURS_PARAMETRE

// ---------------------------------------------------------------------------------------------------
// TSerializable: tracing

std::string TSerializable::TracerAttributs(TCustomTraceur*) { return std::string(); }

std::string TSerializable::TracerElements(bool AComplet, TCustomTraceur* ATraceur) {
  std::string r;
  if (!GetTraceActive()) return r;
  for (TCustomParametre* parametre : FParametres) r += parametre->Tracer(AComplet, ATraceur);
  return r;
}

std::string TSerializable::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return std::string();
  return TracerParagrapheClasse(ClassName(), ATraceur, [&](TCustomTraceur* traceur) {
    std::string r = TracerAttributs(traceur);
    return r + TracerElements(AComplet, traceur);
  });
}

std::string TSerializable::TraceDebug() { return GetTraceActive() ? Tracer(false, nullptr) : std::string(); }

}  // namespace nv
NV_SERIALISABLE(nv::TSerializable)
