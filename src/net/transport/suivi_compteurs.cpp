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

TSuiviCompteurs::TMorceaux TSuiviCompteurs::Morceaux(Nombre ADebut, uint64_t ANombre) {
  // Counters left before the wrap: 2^128 - ADebut (0 standing for 2^128 when ADebut is 0).
  const Nombre avantRetour = Nombre{0} - ADebut;
  TMorceaux m;
  if (ADebut == 0 || Nombre{ANombre} <= avantRetour) {
    m.Morceau[0] = {ADebut, Nombre{ANombre}};
    m.Compte = 1;
  } else {
    m.Morceau[0] = {ADebut, avantRetour};
    m.Morceau[1] = {Nombre{0}, Nombre{ANombre} - avantRetour};
    m.Compte = 2;
  }
  return m;
}

bool TSuiviCompteurs::ChevaucheMorceau(const std::vector<TIntervalle>& AIntervalles, size_t APremier, size_t ADernier,
                                       Nombre ADebut, Nombre ALongueur) {
  // The first range starting after ADebut, and the one before it (ranges never overlap each other).
  const auto debut = AIntervalles.begin();
  const auto suivant =
      std::upper_bound(debut + static_cast<std::ptrdiff_t>(APremier), debut + static_cast<std::ptrdiff_t>(ADernier),
                       ADebut, [](Nombre d, const TIntervalle& i) { return d < i.Debut(); });
  if (suivant != AIntervalles.end() && suivant->Debut() - ADebut < ALongueur) return true;
  if (suivant != debut) {
    const TIntervalle& precedent = *std::prev(suivant);
    if (ADebut - precedent.Debut() < Nombre{precedent.Longueur}) return true;
  }
  return false;
}

size_t TSuiviCompteurs::BitFiltre(const TIntervallesCle& ACle, Nombre ACompteur) {
  // Fibonacci hashing of the section's number: its top bits, well mixed.
  const uint64_t section = static_cast<uint64_t>(ACompteur >> 64);
  return static_cast<size_t>((section * 0x9E3779B97F4A7C15u) >> (64 - ACle.BitsFiltre));
}

bool TSuiviCompteurs::FiltreMarque(const TIntervallesCle& ACle, Nombre ADebut, Nombre ALongueur) {
  const auto marque = [&](Nombre c) {
    const size_t bit = BitFiltre(ACle, c);
    return (ACle.Filtre[bit / 64] >> (bit % 64)) & 1u;
  };
  return marque(ADebut) || marque(ADebut + ALongueur - 1);
}

void TSuiviCompteurs::MarquerFiltre(TIntervallesCle& ACle, Nombre ADebut, Nombre ALongueur) {
  for (const Nombre c : {ADebut, ADebut + ALongueur - 1}) {
    const size_t bit = BitFiltre(ACle, c);
    ACle.Filtre[bit / 64] |= uint64_t{1} << (bit % 64);
  }
}

void TSuiviCompteurs::AgrandirFiltre(TIntervallesCle& ACle, size_t ANombre) {
  unsigned bits = std::max(ACle.BitsFiltre, BitsFiltreMin);
  while ((size_t{1} << bits) < BitsParIntervalle * ANombre) ++bits;
  if (bits == ACle.BitsFiltre) return;
  ACle.BitsFiltre = bits;
  ACle.Filtre.assign((size_t{1} << bits) / 64, 0);
  for (const std::vector<TIntervalle>* niveau : {&ACle.Anciens, &ACle.Moyens, &ACle.Recents})
    for (const TIntervalle& i : *niveau) MarquerFiltre(ACle, i.Debut(), Nombre{i.Longueur});
}

bool TSuiviCompteurs::ChevaucheMorceau(const TIntervallesCle& ACle, Nombre ADebut, Nombre ALongueur) {
  if (!FiltreMarque(ACle, ADebut, ALongueur)) return false;
  if (ChevaucheMorceau(ACle.Recents, 0, ACle.Recents.size(), ADebut, ALongueur) ||
      ChevaucheMorceau(ACle.Moyens, 0, ACle.Moyens.size(), ADebut, ALongueur))
    return true;
  // The index gives the group holding the first range starting after ADebut, or that follows it.
  const auto groupe = std::upper_bound(ACle.IndexAnciens.begin(), ACle.IndexAnciens.end(), ADebut);
  const size_t k = static_cast<size_t>(groupe - ACle.IndexAnciens.begin());
  const size_t premier = k == 0 ? 0 : (k - 1) * TailleGroupe;
  const size_t dernier = std::min(ACle.Anciens.size(), k * TailleGroupe);
  return ChevaucheMorceau(ACle.Anciens, premier, dernier, ADebut, ALongueur);
}

void TSuiviCompteurs::Fusionner(std::vector<TIntervalle>& ADestination, std::vector<TIntervalle>& ASource,
                                size_t ALimite) {
  size_t i = ADestination.size(), j = ASource.size(), k = i + j;
  // Room grows by doubling, but never far beyond the bound.
  if (k > ADestination.capacity()) ADestination.reserve(std::max(k, std::min(2 * ADestination.capacity(), ALimite)));
  // From the back, into the room made at the end: nothing moves twice.
  ADestination.resize(k);
  while (j > 0) {
    if (i > 0 && ASource[j - 1] < ADestination[i - 1])
      ADestination[--k] = ADestination[--i];
    else
      ADestination[--k] = ASource[--j];
  }
  ASource.clear();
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
    if (ChevaucheMorceau(*cle, debut, longueur)) return true;
  FDernierLibre = {ACle, AVecteur, ANombreBlocs};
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
  if (ANombreBlocs == 0 || Plein(ACle)) return false;
  const bool verifie =
      FDernierLibre.Nombre == ANombreBlocs && FDernierLibre.Cle == ACle && FDernierLibre.Vecteur == AVecteur;
  if (!verifie && Chevauche(ACle, AVecteur, ANombreBlocs)) return false;
  FDernierLibre.Nombre = 0;
  // The key's ranges move to the front (most recently used); a new key may push out the oldest.
  auto it = std::find_if(FCles.begin(), FCles.end(), [&](const TIntervallesCle& c) { return c.Cle == ACle; });
  if (it == FCles.end()) {
    if (FCles.size() >= NombreClesSuivies) FCles.pop_back();
    FCles.insert(FCles.begin(), TIntervallesCle{ACle, {}, {}, {}, {}, {}, 0});
  } else if (it != FCles.begin()) {
    std::rotate(FCles.begin(), it, std::next(it));
  }
  TIntervallesCle& cle = FCles.front();
  const TMorceaux morceaux = Morceaux(EnNombre(AVecteur), ANombreBlocs);
  // Sized for the new pieces too before they are marked: growing marks only the ranges already there.
  AgrandirFiltre(cle, cle.Taille() + morceaux.Compte);
  for (const auto& [debut, longueur] : morceaux) {
    const TIntervalle nouveau{static_cast<uint64_t>(debut >> 64), static_cast<uint64_t>(debut),
                              static_cast<uint64_t>(longueur)};
    cle.Recents.insert(std::upper_bound(cle.Recents.begin(), cle.Recents.end(), nouveau), nouveau);
    MarquerFiltre(cle, debut, longueur);
  }
  if (cle.Recents.size() >= TailleRecents) {
    Fusionner(cle.Moyens, cle.Recents, TailleMoyens + TailleRecents);
    if (cle.Moyens.size() >= TailleMoyens) {
      Fusionner(cle.Anciens, cle.Moyens, FLimite);
      cle.IndexAnciens.clear();
      cle.IndexAnciens.reserve(cle.Anciens.size() / TailleGroupe + 1);
      for (size_t i = 0; i < cle.Anciens.size(); i += TailleGroupe) cle.IndexAnciens.push_back(cle.Anciens[i].Debut());
    }
  }
  return true;
}

}  // namespace nv
