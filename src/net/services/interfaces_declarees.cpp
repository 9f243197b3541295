// The registry of declared interfaces and the layout of a declared method.
#include "net/services/interfaces_declarees.h"

#include <map>

namespace nv {

namespace {

// Keeps the declared interfaces by GUID and works out where each parameter of a declared method
// sits in the 32-bit stack image. The map lives inside a function, so a registration made during
// static initialisation finds it built whatever the order of the units. DecrireMethodeDe lays a
// method out with one running stack size, asking ResultatDansRegistre where the result goes and
// ModesParametre how each parameter is passed.
std::map<TGUID, const TInterfaceDeclaree*>& InterfacesDeclarees() {
  // Filled during static initialisation, then only read; never freed.
  static auto* const interfaces = new std::map<TGUID, const TInterfaceDeclaree*>();
  return *interfaces;
}

}  // namespace

void TRegistreInterfacesInvocables::Enregistrer(const TInterfaceDeclaree* ADeclaration) {
  // Only the pointer is kept, so the declaration must outlive the registry. A second declaration
  // under the same GUID replaces the first.
  InterfacesDeclarees()[ADeclaration->Guid] = ADeclaration;
}

const TInterfaceDeclaree* TRegistreInterfacesInvocables::Chercher(const TGUID& AGuid) {
  const auto& interfaces = InterfacesDeclarees();
  auto it = interfaces.find(AGuid);
  return it == interfaces.end() ? nullptr : it->second;
}

bool ResultatDansRegistre(const TTypeValeur* AType) {
  switch (AType->Kind) {
    case TTypeKind::tkRecord:
    // A record of 4 bytes still fits the register; one of 5 comes back through a hidden pointer.
    case TTypeKind::tkSet: return AType->Taille32 <= 4;
    case TTypeKind::tkInterface:
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString:
    case TTypeKind::tkVariant:
    case TTypeKind::tkDynArray:
    case TTypeKind::tkUString: return false;
    default: return true;
  }
}

uint8_t ModesParametre(TypePassage APassage, const TTypeValeur* AType) {
  switch (APassage) {
    case TypePassage::Valeur:
      // An object by value is passed by address: its content comes back in place.
      return AType->Genre == TypeGenreValeur::gvObjet ? ModeEntree | ModeSortie : ModeEntree;
    case TypePassage::Const: return AType->Taille32 > 4 ? ModeEntree | ModeParAdresse : ModeEntree;
    case TypePassage::Var: return ModeEntree | ModeSortie | ModeParAdresse;
    case TypePassage::Out: return ModeSortie | ModeParAdresse;
  }
  return 0;
}

TMethodeDeclaree DecrireMethodeDe(const char* ANom, TypeConventionAppel AConvention, const TTypeValeur* (*AResultat)(),
                                  const TGenreNumeroDeclare* AGenreResultat, const char* const* ANoms,
                                  const TParametreADecrire* AParametres, size_t ANombre,
                                  void (*AAppeler)(IInterface*, TImagePile, const TMethodeDeclaree&)) {
  TMethodeDeclaree m;
  m.Nom = ANom;
  m.Convention = AConvention;
  const bool safecall = AConvention == TypeConventionAppel::ccSafecall;
  int32_t pile = 0;
  if (safecall) {
    m.ResultatDansEax = true;
    // Offset 0 stands for the register and takes no stack, so the running size stays unchanged
    // here.
    m.Parametres.push_back({"HResult", 0, ModeSortie, TypeValeurDe<int32_t>()});
  } else if (AResultat) {
    const TTypeValeur* type = AResultat();
    m.ResultatDansEax = ResultatDansRegistre(type);
    m.IndiceResultat = 0;
    if (m.ResultatDansEax) {
      m.Parametres.push_back({"Result", 0, ModeSortie, type, AGenreResultat});
    } else {
      m.Parametres.push_back({"Result", pile + 8, ModeSortie | ModeParAdresse, type, AGenreResultat});
      pile += 4;
    }
  }
  // Self takes one word but gets no descriptor. It sits at 8, or at 12 when a hidden result
  // pointer comes before it.
  m.OffsetInterface = pile + 8;
  pile += 4;
  // Must be read before the loop: 1 when HResult or Result is already listed, otherwise 0.
  m.PremierDeclare = static_cast<int32_t>(m.Parametres.size());
  for (size_t k = 0; k < ANombre; ++k) {
    const TTypeValeur* type = AParametres[k].Type();
    const uint8_t modes = ModesParametre(AParametres[k].Passage, type);
    m.Parametres.push_back({ANoms[k], pile + 8, modes, type, AParametres[k].Genre});
    // By value, a size of 1 takes 4 bytes and a size of 5 takes 8; by address it is 4 whatever the
    // type.
    pile += (modes & ModeParAdresse) ? 4 : static_cast<int32_t>((type->Taille32 + 3) / 4 * 4);
  }
  if (AResultat && safecall) {
    // Taken before the push, so it is the index of the entry added next. Example: a safecall
    // method with one 8-byte value has Self at 8, the value at 12 and Result at 20, for a total of
    // 16.
    m.IndiceResultat = static_cast<int32_t>(m.Parametres.size());
    m.Parametres.push_back({"Result", pile + 8, ModeSortie | ModeParAdresse, AResultat(), AGenreResultat});
    pile += 4;
  }
  m.TaillePile = static_cast<uint16_t>(pile);
  m.NombreDeclares = static_cast<int32_t>(ANombre);
  // Same order as Parametres, so one index serves both. Offset 12 gives word 3, and a register
  // result gives word 0.
  for (const TParametreDeclareDescription& p : m.Parametres) m.Mots.push_back(p.Offset / 4);
  m.Appeler = AAppeler;
  return m;
}

}  // namespace nv
