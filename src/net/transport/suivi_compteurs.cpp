// The counter ranges used under the keys of one connection.
#include "net/transport/suivi_compteurs.h"

#include <algorithm>
#include <iterator>

namespace nv {

TSuiviCompteurs::Nombre TSuiviCompteurs::EnNombre(const TypeBlocCompteur& ABloc) {
  Nombre n = 0;
  for (uint8_t octet : ABloc) n = (n << 8) | octet;
  return n;
}

std::vector<std::pair<TSuiviCompteurs::Nombre, TSuiviCompteurs::Nombre>> TSuiviCompteurs::Morceaux(Nombre ADebut,
                                                                                                   uint64_t ANombre) {
  // Counters left before the wrap: 2^128 - ADebut (0 standing for 2^128 when ADebut is 0).
  const Nombre avantRetour = Nombre{0} - ADebut;
  if (ADebut == 0 || Nombre{ANombre} <= avantRetour) return {{ADebut, Nombre{ANombre}}};
  return {{ADebut, avantRetour}, {Nombre{0}, Nombre{ANombre} - avantRetour}};
}

bool TSuiviCompteurs::ChevaucheMorceau(const std::vector<TIntervalle>& AIntervalles, Nombre ADebut, Nombre ALongueur) {
  // The first range starting after ADebut, and the one before it (ranges never overlap each other).
  auto suivant = std::upper_bound(AIntervalles.begin(), AIntervalles.end(), ADebut,
                                  [](Nombre d, const TIntervalle& i) { return d < i.Debut(); });
  if (suivant != AIntervalles.end() && suivant->Debut() - ADebut < ALongueur) return true;
  if (suivant != AIntervalles.begin()) {
    const TIntervalle& precedent = *std::prev(suivant);
    if (ADebut - precedent.Debut() < Nombre{precedent.Longueur}) return true;
  }
  return false;
}

const TSuiviCompteurs::TIntervallesCle* TSuiviCompteurs::Trouver(const TypeCleAes& ACle) const {
  for (const TIntervallesCle& c : FCles)
    if (c.Cle == ACle) return &c;
  return nullptr;
}

bool TSuiviCompteurs::Chevauche(const TypeCleAes& ACle, const TypeBlocCompteur& AVecteur, uint64_t ANombreBlocs) const {
  const TIntervallesCle* cle = Trouver(ACle);
  if (!cle || ANombreBlocs == 0) return false;
  for (const auto& [debut, longueur] : Morceaux(EnNombre(AVecteur), ANombreBlocs))
    if (ChevaucheMorceau(cle->Anciens, debut, longueur) || ChevaucheMorceau(cle->Recents, debut, longueur)) return true;
  return false;
}

bool TSuiviCompteurs::Plein(const TypeCleAes& ACle) const {
  const TIntervallesCle* cle = Trouver(ACle);
  return cle && cle->Taille() >= FLimite;
}

size_t TSuiviCompteurs::NombreIntervalles(const TypeCleAes& ACle) const {
  const TIntervallesCle* cle = Trouver(ACle);
  return cle ? cle->Taille() : 0;
}

bool TSuiviCompteurs::Enregistrer(const TypeCleAes& ACle, const TypeBlocCompteur& AVecteur, uint64_t ANombreBlocs) {
  if (ANombreBlocs == 0 || Plein(ACle) || Chevauche(ACle, AVecteur, ANombreBlocs)) return false;
  // The key's ranges move to the front (most recently used); a new key may push out the oldest.
  auto it = std::find_if(FCles.begin(), FCles.end(), [&](const TIntervallesCle& c) { return c.Cle == ACle; });
  if (it == FCles.end()) {
    if (FCles.size() >= NombreClesSuivies) FCles.pop_back();
    FCles.insert(FCles.begin(), TIntervallesCle{ACle, {}, {}});
  } else if (it != FCles.begin()) {
    std::rotate(FCles.begin(), it, std::next(it));
  }
  TIntervallesCle& cle = FCles.front();
  for (const auto& [debut, longueur] : Morceaux(EnNombre(AVecteur), ANombreBlocs)) {
    const TIntervalle nouveau{static_cast<uint64_t>(debut >> 64), static_cast<uint64_t>(debut),
                              static_cast<uint64_t>(longueur)};
    cle.Recents.insert(std::upper_bound(cle.Recents.begin(), cle.Recents.end(), nouveau), nouveau);
  }
  if (cle.Recents.size() >= TailleRecents) {
    std::vector<TIntervalle> fusion;
    fusion.reserve(cle.Taille());
    std::merge(cle.Anciens.begin(), cle.Anciens.end(), cle.Recents.begin(), cle.Recents.end(),
               std::back_inserter(fusion));
    cle.Anciens.swap(fusion);
    cle.Recents.clear();
  }
  return true;
}

}  // namespace nv
