// The skeleton of a database file: a map of the file's blocks (offset, size, name and kind) built
// while the file is walked without decoding the blocks, so that a file can be checked, described or
// copied without some of its data. The headers and tags are those of kernel/format_fichier_base.h.
//
// Skeleton elements: at most one "PARAMETRES" element (the whole parameter block from its tag), one
// element per "DATA" block named after its datum (the whole block from its tag), at most one
// "COMMANDES" element covering every "CMD" block from the first tag to the end of the last block.
// A skeleton of a file whose journal was cut short by a crash ends at the last complete block and
// says where the torn part starts (`DebutPartieTronquee`, -1 when the file is whole).
//
// Ownership: the skeleton owns its elements; the constructor holds the skeleton without owning it.
// Threads: one thread.
#pragma once

#include <cstdint>
#include <string>

#include "core/formatter.h"
#include "core/objet.h"
#include "core/tableaux_instances.h"
#include "kernel/format_fichier_base.h"

namespace nv {

enum TypeGenreElementSquelette : uint8_t { GES_ParametresBase = 0, GES_NetDonnee = 1, GES_Commandes = 2 };

class TElementSquelette : public TObject {
  NV_CLASSE(TElementSquelette, TObject)
 public:
  TElementSquelette(const std::string& ANom, TypeGenreElementSquelette AGenre, int64_t ADebut, int64_t ATaille)
      : FDebut(ADebut), FTaille(ATaille), FNom(ANom), FGenre(AGenre) {}

  int64_t Debut() const { return FDebut; }
  int64_t Taille() const { return FTaille; }
  void SetTaille(int64_t ATaille) { FTaille = ATaille; }
  const std::string& Nom() const { return FNom; }
  TypeGenreElementSquelette Genre() const { return FGenre; }

 private:
  int64_t FDebut;
  int64_t FTaille;
  std::string FNom;
  TypeGenreElementSquelette FGenre;
};

class TSqueletteNetFichier : public TObject {
  NV_CLASSE(TSqueletteNetFichier, TObject)
 public:
  TSqueletteNetFichier();
  ~TSqueletteNetFichier() override;

  int32_t GetNombreElements() const;
  // The number of GES_NetDonnee elements.
  int32_t GetNombreNetDonnees() const;
  // Takes ownership of the element.
  void AjouterElement(TElementSquelette* AElement);
  // Nil for a position out of range.
  TElementSquelette* GetElement(int32_t AIndice) const;

  TypeEnteteNetFichier& EnteteNetFichier() { return FEnteteNetFichier; }
  const TypeEnteteNetFichier& EnteteNetFichier() const { return FEnteteNetFichier; }
  bool GestionEnteteNetBase() const { return FGestionEnteteNetBase; }
  void SetGestionEnteteNetBase(bool AValeur) { FGestionEnteteNetBase = AValeur; }
  TypeEnteteNetBase& EnteteNetBase() { return FEnteteNetBase; }
  const TypeEnteteNetBase& EnteteNetBase() const { return FEnteteNetBase; }

  // Offset where a torn journal tail starts; -1 when the file ends with a complete block.
  int64_t DebutPartieTronquee() const { return FDebutPartieTronquee; }
  void SetDebutPartieTronquee(int64_t APosition) { FDebutPartieTronquee = APosition; }

 private:
  TypeEnteteNetFichier FEnteteNetFichier{};
  bool FGestionEnteteNetBase = false;
  TypeEnteteNetBase FEnteteNetBase{};
  TArrayOfObject* FElementsSquelette;  // owns its elements
  int64_t FDebutPartieTronquee = -1;
};

// Fills a skeleton while a database formatter walks a file. The formatter sets `PositionSignature`
// before each block; each Gerer* operation adds (or grows) the element and moves the stream past the
// block's content, refusing (EReadError) to move past the end of the stream.
class TConstructeurSquelette : public TObject {
  NV_CLASSE(TConstructeurSquelette, TObject)
 public:
  explicit TConstructeurSquelette(TSqueletteNetFichier* ASquelette) : FSquelette(ASquelette) {}

  TSqueletteNetFichier* Squelette() const { return FSquelette; }
  int64_t PositionSignature() const { return FPositionSignature; }
  void SetPositionSignature(int64_t APosition) { FPositionSignature = APosition; }
  TElementSquelette* ElementCommandes() const { return FElementCommandes; }

  void GererEnteteFichier(const TypeEnteteNetFichier& AEnteteFichier, bool AGestionEnteteNetBase,
                          const TypeEnteteNetBase& AEnteteNetBase);
  // ATailleEntete: the bytes of the tag and the size field.
  void GererParametresBase(IFormatter* AFormatter, int64_t ADebut, int64_t ATailleEntete, int64_t ATaille);
  void GererNetDonnee(IFormatter* AFormatter, const std::string& ANomDonnee, int64_t APositionEntete,
                      int64_t ATailleEntete, int64_t ATailleNetDonnee);
  void GererCommande(IFormatter* AFormatter, int64_t APositionEntete, int64_t ATailleEntete, int64_t ATailleCommande);

 private:
  TSqueletteNetFichier* FSquelette;  // not owned
  int64_t FPositionSignature = 0;
  TElementSquelette* FElementCommandes = nullptr;  // owned by the skeleton
};

}  // namespace nv
