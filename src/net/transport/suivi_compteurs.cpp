// The counter ranges used under the keys of one connection.
#include "net/transport/suivi_compteurs.h"

#include <algorithm>
#include <iterator>

#include "core/octets.h"

namespace nv {

TSuiviCompteurs::Nombre TSuiviCompteurs::EnNombre(const TypeBlocCompteur& ABloc) {
  return (Nombre{LireGrosBoutiste<uint64_t>(ABloc.data())} << 64) | LireGrosBoutiste<uint64_t>(ABloc.data() + 8);
}

TypeBlocCompteur TSuiviCompteurs::EnBloc(Nombre ANombre) {
  TypeBlocCompteur b{};
  EcrireGrosBoutiste(b.data(), static_cast<uint64_t>(ANombre >> 64));
  EcrireGrosBoutiste(b.data() + 8, static_cast<uint64_t>(ANombre));
  return b;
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

size_t TSuiviCompteurs::Suivant(const TIntervallesCle& ACle, const std::vector<TIntervalle>& ANiveau, Nombre AValeur) {
  size_t premier = 0, dernier = ANiveau.size();
  if (&ANiveau == &ACle.Anciens) {
    // The index gives the group holding the first range starting after AValeur, or that follows it.
    const auto groupe = std::upper_bound(ACle.IndexAnciens.begin(), ACle.IndexAnciens.end(), AValeur);
    const size_t k = static_cast<size_t>(groupe - ACle.IndexAnciens.begin());
    premier = k == 0 ? 0 : (k - 1) * TailleGroupe;
    dernier = std::min(ANiveau.size(), k * TailleGroupe);
  }
  const auto debut = ANiveau.begin();
  const auto suivant =
      std::upper_bound(debut + static_cast<std::ptrdiff_t>(premier), debut + static_cast<std::ptrdiff_t>(dernier),
                       AValeur, [](Nombre d, const TIntervalle& i) { return d < i.Debut(); });
  return static_cast<size_t>(suivant - debut);
}

bool TSuiviCompteurs::ChevaucheMorceau(const std::vector<TIntervalle>& ANiveau, size_t ASuivant, Nombre ADebut,
                                       Nombre ALongueur) {
  // The first range starting after ADebut, and the one before it (ranges never overlap each other).
  if (ASuivant < ANiveau.size() && ANiveau[ASuivant].Debut() - ADebut < ALongueur) return true;
  if (ASuivant > 0) {
    const TIntervalle& precedent = ANiveau[ASuivant - 1];
    if (ADebut - precedent.Debut() < Nombre{precedent.Longueur}) return true;
  }
  return false;
}

size_t TSuiviCompteurs::BitFiltre(const TIntervallesCle& ACle, Nombre ACompteur) {
  // Fibonacci hashing of the section's number: its top bits, well mixed.
  const uint64_t section = static_cast<uint64_t>(ACompteur >> 64);
  return static_cast<size_t>((section * 0x9E3779B97F4A7C15u) >> (64 - ACle.BitsFiltre));
}

bool TSuiviCompteurs::SectionMarquee(const TIntervallesCle& ACle, Nombre ACompteur) {
  const size_t bit = BitFiltre(ACle, ACompteur);
  return (ACle.Filtre[bit / 64] >> (bit % 64)) & 1u;
}

bool TSuiviCompteurs::FiltreMarque(const TIntervallesCle& ACle, Nombre ADebut, Nombre ALongueur) {
  return SectionMarquee(ACle, ADebut) || SectionMarquee(ACle, ADebut + ALongueur - 1);
}

void TSuiviCompteurs::MarquerFiltre(TIntervallesCle& ACle, Nombre ADebut, Nombre ALongueur) {
  if (ACle.Filtre.empty()) return;
  for (const Nombre c : {ADebut, ADebut + ALongueur - 1}) {
    const size_t bit = BitFiltre(ACle, c);
    ACle.Filtre[bit / 64] |= uint64_t{1} << (bit % 64);
  }
}

void TSuiviCompteurs::AgrandirFiltre(TIntervallesCle& ACle, size_t ANombre) {
  if (ACle.Filtre.empty() && ANombre < SeuilFiltre) return;
  unsigned bits = std::max(ACle.BitsFiltre, BitsFiltreMin);
  while ((size_t{1} << bits) < BitsParIntervalle * ANombre) ++bits;
  if (bits == ACle.BitsFiltre) return;
  ACle.BitsFiltre = bits;
  ACle.Filtre.assign((size_t{1} << bits) / 64, 0);
  for (const std::vector<TIntervalle>* niveau : {&ACle.Anciens, &ACle.Moyens, &ACle.Recents})
    for (const TIntervalle& i : *niveau) MarquerFiltre(ACle, i.Debut(), Nombre{i.Longueur});
}

bool TSuiviCompteurs::ChevaucheMorceau(const TIntervallesCle& ACle, Nombre ADebut, Nombre ALongueur) {
  if (!ACle.Filtre.empty() && !FiltreMarque(ACle, ADebut, ALongueur)) return false;
  for (const std::vector<TIntervalle>* niveau : {&ACle.Recents, &ACle.Moyens, &ACle.Anciens})
    if (ChevaucheMorceau(*niveau, Suivant(ACle, *niveau, ADebut), ADebut, ALongueur)) return true;
  return false;
}

TSuiviCompteurs::TVoisins TSuiviCompteurs::Voisins(TIntervallesCle& ACle, Nombre ADebut, Nombre ALongueur) {
  TVoisins v;
  const Nombre fin = ADebut + ALongueur;  // 0 when the piece ends at 2^128: nothing follows it
  // A range ending at ADebut has its last counter's section marked, one starting at fin its first's.
  const bool filtre = !ACle.Filtre.empty();
  const bool avant = ADebut != 0 && (!filtre || SectionMarquee(ACle, ADebut - 1));
  const bool apres = fin != 0 && (!filtre || SectionMarquee(ACle, fin));
  if (!avant && !apres) return v;
  // A merged range stays shorter than 2^64 counters: its length is 64-bit, and it touches at most two
  // sections of the filter.
  const auto fusionnable = [&](const TIntervalle& i) { return i.Longueur < ~uint64_t{0} - ALongueur; };
  for (std::vector<TIntervalle>* niveau : {&ACle.Recents, &ACle.Moyens, &ACle.Anciens}) {
    // No range starts within the piece: the first one starting after ADebut starts at fin or later.
    const size_t suivant = Suivant(ACle, *niveau, ADebut);
    if (avant && suivant > 0) {
      const TIntervalle& i = (*niveau)[suivant - 1];
      if (i.Debut() + i.Longueur == ADebut && fusionnable(i)) v.Avant = {niveau, suivant - 1};
    }
    if (apres && suivant < niveau->size()) {
      const TIntervalle& i = (*niveau)[suivant];
      if (i.Debut() == fin && fusionnable(i)) v.Apres = {niveau, suivant};
    }
  }
  return v;
}

void TSuiviCompteurs::AjouterMorceau(TIntervallesCle& ACle, Nombre ADebut, Nombre ALongueur) {
  const TVoisins v = Voisins(ACle, ADebut, ALongueur);
  MarquerFiltre(ACle, ADebut, ALongueur);
  if (v.Avant.Niveau) {
    (*v.Avant.Niveau)[v.Avant.Indice].Longueur += static_cast<uint64_t>(ALongueur);
  } else if (v.Apres.Niveau) {
    // The range after starts earlier, still after every range before it: the order holds.
    TIntervalle& i = (*v.Apres.Niveau)[v.Apres.Indice];
    i = {static_cast<uint64_t>(ADebut >> 64), static_cast<uint64_t>(ADebut),
         i.Longueur + static_cast<uint64_t>(ALongueur)};
    if (v.Apres.Niveau == &ACle.Anciens && v.Apres.Indice % TailleGroupe == 0)
      ACle.IndexAnciens[v.Apres.Indice / TailleGroupe] = ADebut;
  } else {
    const TIntervalle nouveau{static_cast<uint64_t>(ADebut >> 64), static_cast<uint64_t>(ADebut),
                              static_cast<uint64_t>(ALongueur)};
    ACle.Recents.insert(std::upper_bound(ACle.Recents.begin(), ACle.Recents.end(), nouveau), nouveau);
  }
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

bool TSuiviCompteurs::SuiteEmission(const TypeCleAes& ACle, TypeBlocCompteur& AVecteur) const {
  const TIntervallesCle* cle = Trouver(ACle);
  if (!cle || !cle->SuiteConnue) return false;
  AVecteur = cle->Suite;
  return true;
}

bool TSuiviCompteurs::EnregistrerEmission(const TypeCleAes& ACle, const TypeBlocCompteur& AVecteur,
                                          uint64_t ANombreBlocs) {
  if (!Enregistrer(ACle, AVecteur, ANombreBlocs)) return false;
  TIntervallesCle& cle = FCles.front();  // the key just recorded
  cle.Suite = EnBloc(EnNombre(AVecteur) + ANombreBlocs);
  cle.SuiteConnue = true;
  return true;
}

bool TSuiviCompteurs::Enregistrer(const TypeCleAes& ACle, const TypeBlocCompteur& AVecteur, uint64_t ANombreBlocs) {
  if (ANombreBlocs == 0) return false;
  const bool verifie =
      FDernierLibre.Nombre == ANombreBlocs && FDernierLibre.Cle == ACle && FDernierLibre.Vecteur == AVecteur;
  if (!verifie && Chevauche(ACle, AVecteur, ANombreBlocs)) return false;
  FDernierLibre.Nombre = 0;
  const TMorceaux morceaux = Morceaux(EnNombre(AVecteur), ANombreBlocs);
  auto it = std::find_if(FCles.begin(), FCles.end(), [&](const TIntervallesCle& c) { return c.Cle == ACle; });
  // At the bound, only pieces that extend a recorded range go in; a range goes in whole or not at all.
  if (it != FCles.end() && it->Taille() >= FLimite)
    for (const auto& [debut, longueur] : morceaux) {
      const TVoisins v = Voisins(*it, debut, longueur);
      if (!v.Avant.Niveau && !v.Apres.Niveau) return false;
    }
  // The key's ranges move to the front (most recently used); a new key may push out the oldest.
  if (it == FCles.end()) {
    if (FCles.size() >= NombreClesSuivies) FCles.pop_back();
    FCles.insert(FCles.begin(), TIntervallesCle{});
    FCles.front().Cle = ACle;
  } else if (it != FCles.begin()) {
    std::rotate(FCles.begin(), it, std::next(it));
  }
  TIntervallesCle& cle = FCles.front();
  // Sized for the new pieces too before they are marked: growing marks only the ranges already there.
  AgrandirFiltre(cle, cle.Taille() + morceaux.Compte);
  for (const auto& [debut, longueur] : morceaux) AjouterMorceau(cle, debut, longueur);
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
