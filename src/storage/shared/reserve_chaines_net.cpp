// The strings of the net records of field-by-field layouts.
#include "storage/shared/reserve_chaines_net.h"

#include "core/formatter.h"
#include "core/objet.h"

namespace nv {

namespace {

// Keeps the strings of net records in reusable entries and gives each one a 32-bit handle, with 0
// for the empty string. The low 24 bits hold the position plus one, the high 8 the entry's
// generation: position 4 in generation 2 gives 0x02000005. Liberer advances the generation, so the
// old handle no longer matches once the entry is reused.
constexpr uint32_t BitsPosition = 24;
constexpr uint32_t MasquePosition = (1u << BitsPosition) - 1;

uint32_t Poignee(uint32_t APosition, uint8_t AGeneration) {
  return (static_cast<uint32_t>(AGeneration) << BitsPosition) | (APosition + 1);
}

}  // namespace

TReserveChainesNet::TEntree& TReserveChainesNet::PrendreEntree(uint32_t& APosition) {
  if (!FLibres.empty()) {
    APosition = FLibres.back();
    FLibres.pop_back();
  } else {
    // Position plus one must fit in 24 bits, hence at most 16777215 entries; one more would spill
    // into the generation.
    if (FEntrees.size() >= MasquePosition) throw Exception(MsgReserveChainesPleine);
    APosition = static_cast<uint32_t>(FEntrees.size());
    FEntrees.emplace_back();
  }
  return FEntrees[APosition];
}

uint32_t TReserveChainesNet::Ajouter(std::string ATexte) {
  if (ATexte.empty()) return 0;
  uint32_t position = 0;
  TEntree& entree = PrendreEntree(position);
  entree.Texte = std::move(ATexte);
  entree.Vivante = true;
  return Poignee(position, entree.Generation);
}

uint32_t TReserveChainesNet::AjouterCopie(std::string_view ATexte) {
  if (ATexte.empty()) return 0;
  uint32_t position = 0;
  TEntree& entree = PrendreEntree(position);
  entree.Texte.assign(ATexte);
  entree.Vivante = true;
  return Poignee(position, entree.Generation);
}

// Gives null for 0, a position beyond the entries, a freed entry or another generation.
const TReserveChainesNet::TEntree* TReserveChainesNet::EntreeVivante(uint32_t APoignee) const {
  const uint32_t rang = APoignee & MasquePosition;
  if (rang == 0 || rang > FEntrees.size()) return nullptr;
  const TEntree& entree = FEntrees[rang - 1];
  if (!entree.Vivante || entree.Generation != static_cast<uint8_t>(APoignee >> BitsPosition)) return nullptr;
  return &entree;
}

const std::string& TReserveChainesNet::Texte(uint32_t APoignee) const {
  if (APoignee == 0) return FVide;
  const TEntree* entree = EntreeVivante(APoignee);
  if (!entree) throw Exception(FormaterMessage(MsgPoigneeChaineInvalide, {std::to_string(APoignee)}));
  return entree->Texte;
}

// A handle without live entry is ignored here, whereas Texte throws for it unless it is 0.
void TReserveChainesNet::Liberer(uint32_t APoignee) {
  if (!EntreeVivante(APoignee)) return;
  const uint32_t position = (APoignee & MasquePosition) - 1;
  TEntree& entree = FEntrees[position];
  entree.Texte = std::string();
  entree.Vivante = false;
  ++entree.Generation;
  FLibres.push_back(position);
}

}  // namespace nv
