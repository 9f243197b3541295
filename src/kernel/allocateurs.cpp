// Block allocators: blocks, free list, owner words, and the objects built in elements.
#include "kernel/allocateurs.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/garde_echec.h"
#include "core/zones_memoire.h"

namespace nv {

namespace {

// Beyond this many elements a block no longer grows: the next counts stay there.
constexpr int32_t NbElemsMaxParBloc = 1 << 22;
// Nor beyond about this many bytes (but never below NbElemsMinBlocPlafonne elements): a large table
// then leaves at most one partly used block of this size, instead of up to a third of its elements,
// and still makes one heap call per thousands of elements.
constexpr int64_t TailleMaxBlocOctets = int64_t{2} << 20;
constexpr int32_t NbElemsMinBlocPlafonne = 64;

// The element count of the block after one of ANbElems elements of ATailleElement bytes.
int32_t CompteBlocSuivant(int32_t ANbElems, int32_t ATailleElement) {
  const int64_t plafond =
      std::clamp<int64_t>(TailleMaxBlocOctets / std::max(ATailleElement, 1), NbElemsMinBlocPlafonne, NbElemsMaxParBloc);
  const int64_t suivant = int64_t{ANbElems} + ANbElems / 2 + 1;
  // A first block above the ceiling keeps its own count.
  return static_cast<int32_t>(std::min(suivant, std::max<int64_t>(plafond, ANbElems)));
}

constexpr int32_t Arrondir(int64_t ATaille, int32_t AMultiple) {
  return static_cast<int32_t>((ATaille + AMultiple - 1) / AMultiple * AMultiple);
}

// A block's header as this unit lays it: the public part, then whether the elements of the block that
// were never handed out are zero still (a block from calloc, until Recommencer hands them out again).
struct TEnteteBloc {
  TypeBlocMemoire Bloc;
  bool ElementsAZero;
};

constexpr int32_t TailleEntete = Arrondir(sizeof(TEnteteBloc), AlignementElements);

TEnteteBloc& Entete(TypeBlocMemoire* ABloc) { return *reinterpret_cast<TEnteteBloc*>(ABloc); }
bool ElementsAZero(const TypeBlocMemoire* ABloc) {
  return ABloc && reinterpret_cast<const TEnteteBloc*>(ABloc)->ElementsAZero;
}

void*& Lien(void* AElement) { return *static_cast<void**>(AElement); }

}  // namespace

TAllocateurParBloc::TAllocateurParBloc(int32_t ATailleElement, int32_t ANbElemsPremierBloc)
    : FTailleBloc(Arrondir(std::max<int64_t>(ATailleElement, sizeof(void*)), AlignementElements)),
      FNbElementsProchaineAlloc(std::clamp(ANbElemsPremierBloc, 1, NbElemsMaxParBloc)),
      FNbElemsPremierBloc(FNbElementsProchaineAlloc) {}

TAllocateurParBloc::~TAllocateurParBloc() { LibererBlocs(); }

void TAllocateurParBloc::DefinirOffsetOwner(int32_t AOffset) {
  FOffsetOwner = AOffset;
  FTailleBloc = std::max(FTailleBloc, Arrondir(int64_t{AOffset} + sizeof(void*), AlignementElements));
}

void TAllocateurParBloc::MarquerProprietaire(void* AElement) {
  if (FOffsetOwner > 0) *reinterpret_cast<TAllocateurParBloc**>(static_cast<char*>(AElement) + FOffsetOwner) = this;
}

void TAllocateurParBloc::Prevoir(int32_t ANombre) {
  const int64_t manque = int64_t{ANombre} - FNbElemsAvantNouvelleAlloc;
  if (manque > 0) FNbElementsPrevus = static_cast<int32_t>(std::min<int64_t>(manque, NbElemsMaxParBloc));
}

void TAllocateurParBloc::NouveauBloc() {
  const bool prevu = FNbElementsPrevus > 0;
  const int32_t n = prevu ? FNbElementsPrevus : FNbElementsProchaineAlloc;
  const size_t taille = static_cast<size_t>(TailleEntete) + static_cast<size_t>(n) * static_cast<size_t>(FTailleBloc);
  // Every block comes from calloc, zeroed: memory new to the process (a mapping of its own, the heap's
  // new top) is zero already and calloc leaves it untouched, where the objects made in it would
  // otherwise write every page a first time to zero it. No block is offered to large pages: in a fresh
  // process each large page is a new 2 MiB the system clears at once, which cost an open of a large
  // base more than the small pages' faults it spares, and varied from one process to the next.
  // Blocks whose elements are written whole before they are read are not zeroed at all: memory the
  // process had used before (a warm open) is not cleared a first time for nothing.
  void* memoire = FBlocsSansMiseAZero ? std::malloc(taille) : std::calloc(1, taille);
  if (!memoire) throw std::bad_alloc();
  PrechargerPages(memoire, taille);
  Entete(static_cast<TypeBlocMemoire*>(memoire)).ElementsAZero = !FBlocsSansMiseAZero;
  auto* bloc = static_cast<TypeBlocMemoire*>(memoire);
  bloc->Adresse = static_cast<char*>(memoire) + TailleEntete;
  bloc->NbElems = n;
  bloc->TailleElement = FTailleBloc;
  bloc->BlocPrecedent = FDernierBloc;
  FDernierBloc = bloc;
  FAddrElementLibre = static_cast<char*>(bloc->Adresse);
  FNbElemsAvantNouvelleAlloc = n;
  FNbElementsPrevus = 0;
  if (!prevu) FNbElementsProchaineAlloc = CompteBlocSuivant(n, FTailleBloc);
}

void* TAllocateurParBloc::Allouer() {
  void* e;
  if (FAddrRecyclage) {
    e = FAddrRecyclage;
    FAddrRecyclage = Lien(e);
  } else {
    if (FNbElemsAvantNouvelleAlloc == 0) NouveauBloc();
    e = FAddrElementLibre;
    FAddrElementLibre += FTailleBloc;
    --FNbElemsAvantNouvelleAlloc;
  }
  ++FNbElemsAlloues;
  MarquerProprietaire(e);
  return e;
}

char* TAllocateurParBloc::AllouerSuite(int32_t& ANombre) {
  if (FAddrRecyclage || ANombre <= 0) return nullptr;
  if (FNbElemsAvantNouvelleAlloc == 0) NouveauBloc();
  ANombre = std::min(ANombre, FNbElemsAvantNouvelleAlloc);
  char* premier = FAddrElementLibre;
  FAddrElementLibre += static_cast<ptrdiff_t>(ANombre) * FTailleBloc;
  FNbElemsAvantNouvelleAlloc -= ANombre;
  FNbElemsAlloues += ANombre;
  return premier;
}

TAllocateurParBloc* TAllocateurParBloc::Proprietaire(const void* AElement) const {
  if (FOffsetOwner <= 0 || !AElement) return nullptr;
  return *reinterpret_cast<TAllocateurParBloc* const*>(static_cast<const char*>(AElement) + FOffsetOwner);
}

void TAllocateurParBloc::Liberer(void* AElement) {
  if (!AElement) return;
  if (FOffsetOwner > 0) {
    auto& proprietaire = *reinterpret_cast<TAllocateurParBloc**>(static_cast<char*>(AElement) + FOffsetOwner);
    if (proprietaire != this) return;  // already given back
    proprietaire = nullptr;
  }
  Lien(AElement) = FAddrRecyclage;
  FAddrRecyclage = AElement;
  --FNbElemsAlloues;
}

int32_t TAllocateurParBloc::AgrandirElement(int32_t ATaille) {
  const int32_t ancienne = FTailleBloc;
  if (ATaille <= 0) return ancienne;
  // The elements already made keep the former size: the current block ends here and the free list
  // (elements of the former size) is dropped. Those elements stay in their blocks until LibererBlocs.
  if (FDernierBloc) {
    FDernierBloc->NbElems -= FNbElemsAvantNouvelleAlloc;
    FNbElemsAvantNouvelleAlloc = 0;
    FAddrElementLibre = nullptr;
  }
  FAddrRecyclage = nullptr;
  FTailleBloc = Arrondir(int64_t{ancienne} + ATaille, AlignementElements);
  // The room appended is read as it comes.
  FBlocsSansMiseAZero = false;
  return ancienne;
}

void TAllocateurParBloc::LibererBlocs() {
  while (FDernierBloc) {
    TypeBlocMemoire* precedent = FDernierBloc->BlocPrecedent;
    std::free(FDernierBloc);
    FDernierBloc = precedent;
  }
  FNbElementsProchaineAlloc = FNbElemsPremierBloc;
  FNbElementsPrevus = 0;
  FNbElemsAvantNouvelleAlloc = 0;
  FAddrRecyclage = nullptr;
  FAddrElementLibre = nullptr;
  FNbElemsAlloues = 0;
}

void TAllocateurParBloc::Recommencer(int32_t ANbElemsMax) noexcept {
  TypeBlocMemoire* garde = FDernierBloc;
  if (!garde || garde->TailleElement != FTailleBloc || garde->NbElems > ANbElemsMax) {
    LibererBlocs();
    return;
  }
  for (TypeBlocMemoire* b = garde->BlocPrecedent; b;) {
    TypeBlocMemoire* precedent = b->BlocPrecedent;
    std::free(b);
    b = precedent;
  }
  garde->BlocPrecedent = nullptr;
  Entete(garde).ElementsAZero = false;  // its elements were handed out
  FNbElementsPrevus = 0;
  FNbElemsAvantNouvelleAlloc = garde->NbElems;
  FAddrRecyclage = nullptr;
  FAddrElementLibre = static_cast<char*>(garde->Adresse);
  FNbElemsAlloues = 0;
}

int32_t TAllocateurParBloc::NombreBlocs() const {
  int32_t n = 0;
  for (const TypeBlocMemoire* b = FDernierBloc; b; b = b->BlocPrecedent) ++n;
  return n;
}

// --- Objects ---

TAllocateurRawObjects::TAllocateurRawObjects(const TypeClasseObjets& AClasse, bool ADestructeurNecessaire,
                                             int32_t ANbElemsPremierBloc)
    : TAllocateurParBloc(AClasse.TailleInstance, ANbElemsPremierBloc),
      FClass(AClasse),
      FDestructeurNecessaire(ADestructeurNecessaire || AClasse.ChampsGeres) {
  if (FDestructeurNecessaire) DefinirOffsetOwner(Arrondir(AClasse.TailleInstance, sizeof(void*)));
  SetBlocsSansMiseAZero(ConstructionCouvreElement());
}

TAllocateurRawObjects::~TAllocateurRawObjects() { Clear(); }

TObject* TAllocateurRawObjects::AllouerObjet() {
  void* e = Allouer();
  if (!ConstructionCouvreElement()) std::memset(e, 0, static_cast<size_t>(TailleElement()));
  MarquerProprietaire(e);
  auto liberation = EnCasDEchec([&] { Liberer(e); });
  return FClass.Construire(e);
}

int32_t TAllocateurRawObjects::AllouerObjets(int32_t ANombre, TObject** AObjets) {
  int32_t n = ANombre;
  char* suite = AllouerSuite(n);
  if (!suite) {
    AObjets[0] = AllouerObjet();
    return 1;
  }
  const auto taille = static_cast<size_t>(TailleElement());
  if (!ElementsAZero(DernierBloc()) && !ConstructionCouvreElement())
    std::memset(suite, 0, taille * static_cast<size_t>(n));
  int32_t faits = 0;
  auto liberation = EnCasDEchec([&] {
    // The objects made are destroyed, the other elements given back, as AllouerObjet would leave them.
    for (int32_t i = 0; i < faits; ++i) DetruireObjet(AObjets[i]);
    for (int32_t i = faits; i < n; ++i) {
      char* e = suite + taille * static_cast<size_t>(i);
      MarquerProprietaire(e);
      Liberer(e);
    }
  });
  for (char* e = suite; faits < n; ++faits, e += taille) {
    MarquerProprietaire(e);
    AObjets[faits] = FClass.Construire(e);
  }
  return n;
}

void TAllocateurRawObjects::DetruireObjet(TObject* AObjet) {
  if (!AObjet) return;
  // The element is found by address alone: a destroyed object no longer has a dynamic type.
  void* e = reinterpret_cast<char*>(AObjet) - FClass.DecalageObjet;
  if (FDestructeurNecessaire) {
    if (Proprietaire(e) != this) return;  // already destroyed
    AObjet->BeforeDestruction();
    AObjet->~TObject();
    if (Proprietaire(e) != this) return;  // its destruction gave the element back itself
  }
  Liberer(e);
}

void TAllocateurRawObjects::DetruireTousLesObjets() {
  if (!AvecProprietaire()) return;
  PourChaqueElement([this](void* e) {
    if (Proprietaire(e) == this) DetruireObjet(FClass.Objet(e));
  });
}

void TAllocateurRawObjects::Clear() {
  if (FDestructeurNecessaire) DetruireTousLesObjets();
  LibererBlocs();
}

// --- Temporary buffers ---

void* TAllocateurBufferTmp::AllouerBuffer(bool AMettreAZero) {
  void* buffer = Allouer();
  if (AMettreAZero) std::memset(buffer, 0, static_cast<size_t>(TailleElement()));
  return buffer;
}

}  // namespace nv
