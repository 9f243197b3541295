// The strings of the net records of the field-by-field layouts (`TReserveChainesNet`).
//
// A field-by-field layout keeps its declared size (32 bytes for the subjects' current layout): the
// commands carry that size in the journal and on the wire, and the kernel moves net records as plain
// byte arrays of that size. So a string field is not a C++ object in the record: its 4 bytes hold a
// handle of a string kept here, 0 standing for the empty string. The storage object that reads or fills
// a record takes the strings in (Ajouter) and gives them back when the record is finalised (Liberer).
//
// A handle is the entry's position (24 bits) and the entry's generation (8 bits, advanced each time
// the entry is given back): a handle that is not live here (never given, given back already, given by
// another reserve, or bytes that are no handle at all) is refused by Texte with a clear error and
// ignored by Liberer, so a damaged or stale record never reads memory it does not own.
//
// Ownership: the reserve belongs to its storage object and goes with it. Threads: the base's thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

inline constexpr const char* MsgPoigneeChaineInvalide = "Chaîne d'article net introuvable (poignée %s)";
inline constexpr const char* MsgReserveChainesPleine = "Trop de chaînes d'articles nets en cours";

class TReserveChainesNet {
 public:
  // The handle of a new entry holding the text; 0 for an empty text. Exception past 2^24 - 1 live
  // entries (a record leak, never real data).
  uint32_t Ajouter(std::string ATexte);
  // The same for a copy of the bytes given (read where they lie, say).
  uint32_t AjouterCopie(std::string_view ATexte);
  // The text of a live handle ("" for 0); Exception MsgPoigneeChaineInvalide for any other handle.
  const std::string& Texte(uint32_t APoignee) const;
  // Gives the entry back; nothing for 0 or a handle that is not live.
  void Liberer(uint32_t APoignee);
  // The number of live entries.
  size_t NombreVivantes() const { return FEntrees.size() - FLibres.size(); }

 private:
  struct TEntree {
    std::string Texte;
    uint8_t Generation = 0;
    bool Vivante = false;
  };
  // The entry of a live handle, nil otherwise.
  const TEntree* EntreeVivante(uint32_t APoignee) const;
  // A free entry taken (a new one when none waits), its position in APosition; the caller fills it
  // and marks it live.
  TEntree& PrendreEntree(uint32_t& APosition);

  std::vector<TEntree> FEntrees;
  std::vector<uint32_t> FLibres;  // positions of the entries given back
  std::string FVide;
};

}  // namespace nv
