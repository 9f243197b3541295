// Serialisable typed arrays: the algorithms of the base that do not depend on the element type
// (sort, duplicate detection, setters, serialised header, tracing), the meta-information links and
// the array instantiator.
#include "core/tableaux.h"
#include "core/conversion_dynamique.h"

#include <utility>

namespace nv {

// ---------------------------------------------------------------------------------------------------
// Meta-information links and instantiator

TAvecMetaInfoTypeElements::TAvecMetaInfoTypeElements(IMetaInfo* AMetaInfoTypeElements,
                                                     IMetaInfoClasse* AMetaInfoClasseArray)
    : TObjetInterfacable(true),
      FMetaInfoTypeElements(AMetaInfoTypeElements),
      FMetaInfoClasseArray(AMetaInfoClasseArray) {}

TAvecMetaInfoTypeElements::~TAvecMetaInfoTypeElements() {
  if (!FMetaInfoTypeElements) return;
  // The element type outlives us (we hold it): unlink it from our array class when it names it.
  if (IPtr<IAvecClasseArray> lien = Supports<IAvecClasseArray>(FMetaInfoTypeElements))
    if (lien->GetMetaInfoClasseArray() == FMetaInfoClasseArray) lien->SetMetaInfoClasseArray(nullptr);
}

bool TAvecMetaInfoTypeElements::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IAvecMetaInfoTypeElements>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

bool TAvecClasseArray::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IAvecClasseArray>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

bool TInstanciateurArray::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IInstanciateurArray>(this, iid, obj) || TCustomInstanciateur::ObtenirInterface(iid, obj);
}

TObject* TInstanciateurArray::Instancier() { return InstancierArray(0, IncrementTailleParDefaut); }

TCustomArray* TInstanciateurArray::InstancierArray(int32_t ATaille, int32_t AIncrementTaille) {
  return FFabrique ? FFabrique(ATaille, AIncrementTaille) : nullptr;
}

void TCustomArray::DeclarerInstanciateursArray(IMetaInfoClasse* AMetaInfoClasse, TFabriqueArray AFabrique) {
  if (!AMetaInfoClasse || !AFabrique) return;
  const TClasse& classe = AMetaInfoClasse->GetClasse();
  AMetaInfoClasse->AjouterExtension(IInstanciateur::IID, Creer<TInstanciateurArray>(classe, AFabrique));
  AMetaInfoClasse->AjouterExtension(IInstanciateurArray::IID, Creer<TInstanciateurArray>(classe, AFabrique));
}

void TCustomArray::DeclarerTypeElements(IMetaInfoClasse* AMetaInfoClasse, IMetaInfo* AMetaInfoTypeElements) {
  if (!AMetaInfoClasse || !AMetaInfoTypeElements) return;
  TVerrouMetaInfo verrou;
  if (Supports<IAvecMetaInfoTypeElements>(AMetaInfoClasse)) return;
  AMetaInfoClasse->AjouterExtension(IAvecMetaInfoTypeElements::IID,
                                    Creer<TAvecMetaInfoTypeElements>(AMetaInfoTypeElements, AMetaInfoClasse));
  // The first array class declared for an element type stays its array class.
  if (!Supports<IAvecClasseArray>(AMetaInfoTypeElements))
    AMetaInfoTypeElements->AjouterExtension(IAvecClasseArray::IID, Creer<TAvecClasseArray>(AMetaInfoClasse));
}

// ---------------------------------------------------------------------------------------------------
// TCustomArray: life, sort and duplicates

TCustomArray::TCustomArray(int32_t ATaille, int32_t AIncrementTaille) : TObjetSerialisable(false) {
  FIncrementTaille = AIncrementTaille;
  FTrie = true;
  FDoublonsAutorises = true;
  FTraceActive = true;
  // The capacity is applied by the instantiation's constructor, once its storage exists.
  static_cast<void>(ATaille);
}

bool TCustomArray::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ITracable>(this, iid, obj) || TObjetSerialisable::ObtenirInterface(iid, obj);
}

void TCustomArray::Vider() {
  const int32_t n = GetNombreElements();
  for (int32_t i = 0; i < n; ++i) ViderElement(i);
  SetNombreElements(0);
}

void TCustomArray::CopierReglages(const TCustomArray& ASource) {
  FIncrementTaille = ASource.FIncrementTaille;
  FLibererElements = ASource.FLibererElements;
  FTrie = ASource.FTrie;
  FModeComparaison = ASource.FModeComparaison;
  FParamComparaison = ASource.FParamComparaison;
  FToujoursTrie = ASource.FToujoursTrie;
  FDoublonsAutorises = ASource.FDoublonsAutorises;
  FTraceActive = ASource.FTraceActive;
}

void TCustomArray::Assign(TCustomArray* ATableau) {
  if (ATableau == this) return;
  Vider();
  if (ATableau) CopierReglages(*ATableau);
}

TCustomArray* TCustomArray::Dupliquer() {
  IPtr<IInstanciateurArray> instanciateur = Supports<IInstanciateurArray>(GetMetaInfoClasse());
  if (!instanciateur) throw EFormatterError(FormaterMessage(MsgMetaInfoManquantes, {ClassName()}));
  UniqueObjet<TCustomArray> copie(instanciateur->InstancierArray(0, IncrementTailleParDefaut));
  copie->Assign(this);
  return copie.release();
}

void TCustomArray::Trier(int32_t AMode, TObject* AParam) {
  if (FTrie && AMode == FModeComparaison && AParam == FParamComparaison) return;
  FModeComparaison = AMode;
  FParamComparaison = AParam;
  TrierPlage(0, GetNombreElements() - 1, AMode, AParam);
  FTrie = true;
}

// Quicksort around the middle element brought to ALo. The smaller part is sorted recursively and the
// larger one in the loop, so the depth stays logarithmic; the parts are disjoint, so the order is the
// same as sorting left then right. A comparison outside -1..1 abandons the current range as it is.
void TCustomArray::TrierPlage(int32_t ALo, int32_t AHi, int32_t AMode, TObject* AParam) {
  while (ALo < AHi) {
    EchangerElements(ALo + (AHi - ALo) / 2, ALo);
    int32_t dernier = ALo;
    for (int32_t i = ALo + 1; i <= AHi; ++i) {
      switch (ComparerElements(i, ALo, AMode, AParam)) {
        case -1: EchangerElements(i, ++dernier); break;
        case 0: FDoublonsAutorises = true; break;
        case 1: break;
        default: return;
      }
    }
    EchangerElements(ALo, dernier);
    if (dernier - ALo < AHi - dernier) {
      TrierPlage(ALo, dernier - 1, AMode, AParam);
      ALo = dernier + 1;
    } else {
      TrierPlage(dernier + 1, AHi, AMode, AParam);
      AHi = dernier - 1;
    }
  }
}

bool TCustomArray::IlYADesDoublons(int32_t AMode, TObject* AParam) {
  const bool trieDeMeme = FTrie && AMode == FModeComparaison && AParam == FParamComparaison;
  if (!FDoublonsAutorises && trieDeMeme) return false;
  const int32_t n = GetNombreElements();
  for (int32_t i = 0; i + 1 < n; ++i) {
    const int32_t fin = trieDeMeme ? i + 1 : n - 1;
    for (int32_t j = i + 1; j <= fin; ++j)
      if (ComparerElements(i, j, AMode, AParam) == 0) return true;
  }
  return false;
}

void TCustomArray::SetModeComparaison(int32_t AValeur) {
  if (AValeur == FModeComparaison) return;
  if (FToujoursTrie) return Trier(AValeur, FParamComparaison);
  FModeComparaison = AValeur;
  FTrie = false;
}

void TCustomArray::SetParamComparaison(TObject* AValeur) {
  if (AValeur == FParamComparaison) return;
  if (FToujoursTrie) return Trier(FModeComparaison, AValeur);
  FParamComparaison = AValeur;
  FTrie = false;
}

void TCustomArray::SetToujoursTrie(bool AValeur) {
  if (AValeur == FToujoursTrie) return;
  if (AValeur)
    Trier();
  else
    FDoublonsAutorises = true;
  FToujoursTrie = AValeur;
}

void TCustomArray::SetDoublonsAutorises(bool AValeur) {
  if (AValeur == FDoublonsAutorises) return;
  if (AValeur) {
    FDoublonsAutorises = true;
    return;
  }
  SetToujoursTrie(true);
  // Elements already equal keep duplicates allowed.
  FDoublonsAutorises = IlYADesDoublons();
}

// ---------------------------------------------------------------------------------------------------
// Tracing

namespace {
TCustomTraceur* TraceurOuDefaut(TCustomTraceur* ATraceur) { return ATraceur ? ATraceur : TTraceurParDefaut::Traceur(); }
std::string Bit(bool AValeur) { return AValeur ? "1" : "0"; }
}  // namespace

std::string TCustomArray::TracerAttributs(TCustomTraceur* ATraceur) {
  if (!FTraceActive) return std::string();
  TCustomTraceur* t = TraceurOuDefaut(ATraceur);
  std::string r = t->TracerAttribut("NombreElements", std::to_string(GetNombreElements()));
  r += t->TracerAttribut("Taille", std::to_string(GetTaille()));
  r += t->TracerAttribut("IncrementTaille", std::to_string(FIncrementTaille));
  r += t->TracerAttribut("LibererElements", Bit(FLibererElements));
  r += t->TracerAttribut("Trie", Bit(FTrie));
  r += t->TracerAttribut("ModeComparaison", std::to_string(FModeComparaison));
  r += t->TracerAttribut("ToujoursTrie", Bit(FToujoursTrie));
  r += t->TracerAttribut("DoublonsAutorises", Bit(FDoublonsAutorises));
  return r;
}

std::string TCustomArray::TracerElements(bool AComplet, TCustomTraceur* ATraceur) {
  if (!FTraceActive) return std::string();
  TCustomTraceur* t = TraceurOuDefaut(ATraceur);
  std::string r = t->TracerDebutParagraphe("ParamComparaison", "ParamComparaison");
  r += TMethodesObject::Tracer(FParamComparaison, AComplet, t);
  r += t->TracerFinParagraphe("ParamComparaison");
  r += t->TracerDebutParagraphe("Elements", "Elements");
  const int32_t n = GetNombreElements();
  for (int32_t i = 0; i < n; ++i) {
    r += t->TracerDebutParagraphe("Element", std::to_string(i));
    r += TracerElement(i, AComplet, t);
    r += t->TracerFinParagraphe("Element");
  }
  r += t->TracerFinParagraphe("Elements");
  return r;
}

std::string TCustomArray::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  if (!FTraceActive) return std::string();
  TCustomTraceur* t = TraceurOuDefaut(ATraceur);
  std::string r = t->TracerDebutParagraphe("Tableau", ClassName());
  r += TracerAttributs(t);
  r += TracerElements(AComplet, t);
  r += t->TracerFinParagraphe("Tableau");
  return r;
}

// ---------------------------------------------------------------------------------------------------
// Serialisation

void TCustomArray::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteInteger(GetTaille());
  AFormatter->WriteInteger(FIncrementTaille);
  AFormatter->WriteBool(FLibererElements);
  AFormatter->WriteBool(FTrie);
  AFormatter->WriteInteger(FModeComparaison);
  AFormatter->SerialiserObjet(FParamComparaison, AFormat);
  AFormatter->WriteBool(FToujoursTrie);
  AFormatter->WriteBool(FDoublonsAutorises);
  AFormatter->WriteBool(FTraceActive);
  const int32_t n = GetNombreElements();
  AFormatter->WriteInteger(n);
  for (int32_t i = 0; i < n; ++i) SerialiserElement(i, AFormatter, AFormat);
}

void TCustomArray::GarderParamLu(TObject* AParam) {
  FParamLu.reset();
  FReferenceParamLu = nullptr;
  auto* interfacable = ConversionDynamique<TObjetInterfacable>(AParam);
  if (interfacable && interfacable->DetruireSiNonReference())
    FReferenceParamLu = IPtr<IInterface>::Adopter(static_cast<IInterface*>(interfacable));  // the reader's reference
  else
    FParamLu.reset(AParam);
}

void TCustomArray::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  Vider();
  TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  int32_t taille = 0;
  int32_t nombre = 0;
  int32_t resultat = AFormatter->ReadInteger(taille);
  CumulerResultat(resultat, AFormatter->ReadInteger(FIncrementTaille));
  CumulerResultat(resultat, AFormatter->ReadBool(FLibererElements));
  CumulerResultat(resultat, AFormatter->ReadBool(FTrie));
  CumulerResultat(resultat, AFormatter->ReadInteger(FModeComparaison));
  TObject* param = AFormatter->DeserialiserObjet(AFormat);
  GarderParamLu(param);
  FParamComparaison = param;
  CumulerResultat(resultat, AFormatter->ReadBool(FToujoursTrie));
  CumulerResultat(resultat, AFormatter->ReadBool(FDoublonsAutorises));
  CumulerResultat(resultat, AFormatter->ReadBool(FTraceActive));
  CumulerResultat(resultat, AFormatter->ReadInteger(nombre));
  if (resultat < 0) return;
  // A count the rest of the stream cannot hold, or above the capacity, allocates nothing.
  const int64_t reste = OctetsRestants(AFormatter);
  if (taille < 0 || nombre < 0 || nombre > taille || static_cast<int64_t>(nombre) * TailleMinimaleElement() > reste) {
    if (AFormatter->GetWithExceptions()) throw EReadError(MsgErreurLectureFlux);
    return;
  }
  SetTaille(taille);
  SetNombreElements(nombre);
  for (int32_t i = 0; i < nombre; ++i) DeserialiserElement(i, AFormatter, AFormat);
}

}  // namespace nv
