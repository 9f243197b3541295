// Descriptors of methods and parameters, containers and their manager.
#include "net/services/parametres_services.h"

#include <algorithm>
#include <atomic>

#include "core/chaines.h"
#include "core/flux.h"
#include "net/services/serialisateurs_parametres.h"

namespace nv {

namespace {

// Turns descriptors of service methods and parameters into reusable sets of containers for calls,
// and reads, writes and traces those descriptors. Prendre walks a method's parameters, has each
// serialiser make its container, and decides once how each value travels; Rendre keeps the set for
// a later call. What ties the parts together is a process-wide generation number: changing a
// descriptor's serialiser, type or list size moves it on, and sets stamped with an older number
// are discarded instead of reused. Descriptors forward the work on values to their serialiser,
// which may own further descriptors, so registration, lookup by name and reading all recurse
// through it.
inline constexpr const char* MsgSansSerialisateur = "Le paramètre %s n'a pas de sérialiseur";

// The nesting of descriptors being read by this thread.
thread_local int32_t GProfondeurParametres = 0;

// The generation of the descriptors (parametres_services.h).
std::atomic<uint64_t> GGenerationDescripteurs{1};

// Sets of containers a method keeps between its calls: more are made for calls within calls.
constexpr size_t NombreJeuxConserves = 4;

// Fewest bytes of one parameter descriptor: two empty strings, the offset, the modes and "NIL".
constexpr int64_t TailleMinimaleParametre = 4 + 4 + 4 + 1 + 7;

[[noreturn]] void ErreurLecture() { throw EReadError(MsgErreurLectureFlux); }

// Writes one named block holding a single string, the shape the traces below use for class names
// and names.
void EcrireBloc(IFormatter* AFormatter, const char* ANom, const std::string& AValeur) {
  AFormatter->WriteStartingBlock(ANom);
  AFormatter->WriteString(AValeur);
  AFormatter->WriteEndingBlock();
}

// The plan by words of a direct set (parametres_services.h), when every parameter's word lies in an
// image of ATailleImage bytes; none otherwise.
void PlanifierParMots(TJeuConteneurs& AJeu, TListeInfoParametresServiceInvocable* AParametres, int32_t ATailleImage) {
  const int32_t n = AParametres->NombreParametres();
  // All offsets are checked before the set is touched, so a refusal leaves no half-built plan: the
  // lists stay empty and TailleImage stays -1. With an image of 16 bytes, offsets 0, 4, 8 and 12
  // pass, while 6 and 16 end the planning.
  for (int32_t i = 0; i < n; ++i) {
    const int32_t offset = AParametres->Parametre(i)->FOffset;
    if (offset < 0 || offset % 4 != 0 || offset > ATailleImage - 4) return;
  }
  // One pointer per 4-byte word, a partial last word counted whole: 18 bytes give 5 words. Words
  // that no parameter claims stay nil.
  AJeu.ImageServeur.assign(static_cast<size_t>(ATailleImage + 3) / 4, nullptr);
  for (int32_t i = 0; i < n; ++i) {
    const int32_t mot = AParametres->Parametre(i)->FOffset / 4;
    // The container was just made and has borrowed nothing, so this is the address of its own
    // value. That storage stays put for the container's life, which lets the plan keep the raw
    // address from call to call.
    void* valeur = AJeu.Parametres[static_cast<size_t>(i)]->AdresseValeur();
    AJeu.Mots.push_back(mot);
    AJeu.Valeurs.push_back(valeur);
    AJeu.ImageServeur[static_cast<size_t>(mot)] = valeur;
  }
  for (int32_t i = 0; i < n; ++i) {
    const TEtapeParametre& etape = AJeu.Etapes[static_cast<size_t>(i)];
    if (!(etape.Modes & ModeEntree)) continue;
    AJeu.Entrees.push_back(i);
    // Jumps to the last index of the run, and the loop's increment then leaves it. With plain
    // inputs at 0 and 1, a string input at 2 and a plain input at 3, Entrees becomes 0, 2, 3.
    // FinSuiteBrute must therefore be computed before this function runs.
    if (etape.Genre == TypeEtapeParametre::epBrut) i = etape.FinSuiteBrute - 1;
  }
  for (int32_t i = n; i-- > 0;)
    if (AJeu.Etapes[static_cast<size_t>(i)].Modes & ModeSortie) AJeu.Sorties.push_back(i);
  // Set last, once the lists are complete: a value other than -1 marks the plan as usable.
  AJeu.TailleImage = ATailleImage;
}

}  // namespace

TNiveauParametre::TNiveauParametre() {
  // The test comes before the increment because a constructor that throws gets no destructor call;
  // counting first would leave this thread's depth one too high for good. Level 64 is accepted and
  // level 65 raises.
  if (GProfondeurParametres >= ProfondeurParametresMax)
    throw EFormatterError(FormaterMessage(MsgProfondeurParametres, {std::to_string(ProfondeurParametresMax)}));
  ++GProfondeurParametres;
}

TNiveauParametre::~TNiveauParametre() { --GProfondeurParametres; }

int32_t LireNombre(IFormatter* AFormatter, int64_t ATailleMin) {
  int32_t nombre = 0;
  if (AFormatter->ReadInteger(nombre) < 0) ErreurLecture();
  // The product is taken in 64 bits, so a huge count cannot wrap round and pass. With 20 bytes per
  // element and 100 bytes left, 5 is accepted and 6 refused. A minimum below 1 is counted as 1, so
  // the count stays bounded by the bytes left.
  if (nombre < 0 || static_cast<int64_t>(nombre) * std::max<int64_t>(ATailleMin, 1) > OctetsRestants(AFormatter))
    ErreurLecture();
  return nombre;
}

// ---------------------------------------------------------------------------------------------------
// Containers

TConteneurParametre::TConteneurParametre(std::string ANom, const TTypeValeur* AType)
    : FNom(std::move(ANom)), FType(AType) {
  if (FType) {
    // Storage is counted in units of max_align_t, rounded up, so that it is aligned for ordinary
    // types: with 16-byte units, a value of 20 bytes takes 2. The array is raw memory until
    // Construire makes the value in it.
    const size_t mots = (FType->Taille + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
    FValeurPropre.reset(new std::max_align_t[mots]);
    FType->Construire(FValeurPropre.get());
  }
  // A view has no storage of its own, so its address is nil until Emprunter gives it one.
  FAdresseValeur = FValeurPropre.get();
}

TConteneurParametre::~TConteneurParametre() {
  // The value is destroyed here, while its storage still exists; the unique_ptr then frees only
  // the memory. A borrowed value is left to its owner.
  if (FValeurPropre) FType->Detruire(FValeurPropre.get());
}

void TConteneurParametre::Reinitialiser() {
  // The loan ends first, and the reset below works on the container's own storage, so a caller's
  // variable is never cleared through here.
  Restituer();
  if (FValeurPropre) FType->Reinitialiser(FValeurPropre.get());
}

uint64_t GenerationDescripteurs() { return GGenerationDescripteurs.load(std::memory_order_acquire); }

void NouvelleGenerationDescripteurs() { GGenerationDescripteurs.fetch_add(1, std::memory_order_acq_rel); }

void TInfosParametresParNomComplet::EnregistrerParametre(TInfoParametreServiceInvocable* AInfo) {
  // The first descriptor registered under a full name keeps it: emplace ignores a later duplicate,
  // which still appears in FOrdre. A registry made without names finds nothing by Chercher.
  if (FAvecNoms) FParNom.emplace(AInfo->FNomComplet, AInfo);
  FOrdre.push_back(AInfo);
}

TInfoParametreServiceInvocable* TInfosParametresParNomComplet::Chercher(const std::string& ANomComplet) const {
  auto it = FParNom.find(ANomComplet);
  return it == FParNom.end() ? nullptr : it->second;
}

TConteneurParametre* TGestionnaireConteneurs::GetOrCreate(TInfoParametreServiceInvocable* AInfo) {
  // Matched by the descriptor's address, not its name, so two parameters of the same name get
  // separate containers.
  for (auto& [info, conteneur] : FConteneurs)
    if (info == AInfo) return conteneur.get();
  // The serialiser receives this manager and may ask it for more containers during the call, so
  // FConteneurs can grow here. That is why no iterator is held across the call and the new entry
  // is added only afterwards.
  UniqueObjet<TConteneurParametre> conteneur = AInfo->CreerConteneurEx(*this);
  // The raw pointer is taken before ownership moves into the list. It stays valid when the vector
  // reallocates, since only the owning handles move.
  TConteneurParametre* resultat = conteneur.get();
  FConteneurs.emplace_back(AInfo, std::move(conteneur));
  return resultat;
}

void TGestionnaireConteneurs::ReinitialiserTout() {
  for (auto& [info, conteneur] : FConteneurs) conteneur->Reinitialiser();
}

std::unique_ptr<TJeuConteneurs> TReserveConteneurs::Prendre(TListeInfoParametresServiceInvocable* AParametres,
                                                            int32_t ATailleImage) {
  // Read once, before any container is made. If descriptors change while the set is being built,
  // it carries the older number and Rendre drops it.
  const uint64_t generation = GenerationDescripteurs();
  // Free sets were all made under FGeneration, so one mismatch condemns them all.
  if (FGeneration != generation) {
    FLibres.clear();
    FGeneration = generation;
  }
  if (!FLibres.empty()) {
    std::unique_ptr<TJeuConteneurs> jeu = std::move(FLibres.back());
    FLibres.pop_back();
    return jeu;
  }
  auto jeu = std::make_unique<TJeuConteneurs>();
  jeu->Generation = generation;
  TInfosParametresParNomComplet registre(false);
  AParametres->Enregister(registre);
  // Containers are made for every registered descriptor, nested ones included, so that later calls
  // with this set find them ready.
  for (TInfoParametreServiceInvocable* info : registre.Parametres()) jeu->Gestionnaire.GetOrCreate(info);
  const int32_t n = AParametres->NombreParametres();
  jeu->Parametres.reserve(static_cast<size_t>(n));
  jeu->Etapes.resize(static_cast<size_t>(n));
  // Equal counts mean that no serialiser registered sub-descriptors. Two parameters, one of them a
  // record registering three fields, give 5 against 2, and the set is not direct. The loop below
  // can still withdraw the flag.
  jeu->Direct = registre.Parametres().size() == static_cast<size_t>(n);
  for (int32_t i = 0; i < n; ++i) {
    TInfoParametreServiceInvocable* info = AParametres->Parametre(i);
    jeu->Parametres.push_back(jeu->Gestionnaire.GetOrCreate(info));
    TEtapeParametre& etape = jeu->Etapes[static_cast<size_t>(i)];
    etape.Modes = info->FModes;
    ISerialisateurParametre* serialisateur = info->Serialisateur();
    auto* objet = serialisateur ? ConversionDynamique<TObject>(serialisateur) : nullptr;
    const TTypeValeur* type = serialisateur ? serialisateur->TypeLie() : nullptr;
    const bool surPlace = info->RetourSurPlace();
    // The class must be exactly the raw serialiser: a derived class may override the operations
    // that the direct copy bypasses. A parameter whose modes are exactly in and out is excluded
    // too, since its content goes back into the caller's object.
    if (objet && type && !surPlace && &objet->ClassType() == &TSerialisateurParametreRaw::ClasseStatique()) {
      etape.Genre = TypeEtapeParametre::epBrut;
      etape.Octets = static_cast<TSerialisateurParametreRaw*>(objet)->Taille();
      // A plain input is overwritten by the next call's bytes, so only a value without the input
      // mode has to be reset.
      etape.AReinitialiser = !(info->FModes & ModeEntree);
    } else if (objet && type && !surPlace && type->Genre == TypeGenreValeur::gvChaine &&
               &objet->ClassType() == &TSerialisateurParametreString::ClasseStatique()) {
      etape.Genre = TypeEtapeParametre::epChaine;
      // Strings are reset whatever their modes, so no text from one call remains in a kept
      // container.
      etape.AReinitialiser = true;
    } else {
      // The step keeps its default kind, epSerialisateur, and one such parameter is enough to rule
      // out the direct path for the whole set.
      jeu->Direct = false;
    }
  }
  // The runs of plain inputs, from their last.
  for (int32_t i = n; i-- > 0;) {
    TEtapeParametre& etape = jeu->Etapes[static_cast<size_t>(i)];
    if (etape.Genre != TypeEtapeParametre::epBrut || !(etape.Modes & ModeEntree)) continue;
    const TEtapeParametre* suivante = i + 1 < n ? &jeu->Etapes[static_cast<size_t>(i) + 1] : nullptr;
    const bool suite = suivante && suivante->Genre == TypeEtapeParametre::epBrut && (suivante->Modes & ModeEntree);
    // Going backwards, the next step's totals are already known and are simply extended. Plain
    // inputs of 4, 8 and 4 bytes at indexes 0 to 2 all get an end of 3, with 4 bytes from index 2,
    // 12 from index 1 and 16 from index 0.
    etape.FinSuiteBrute = suite ? suivante->FinSuiteBrute : i + 1;
    etape.OctetsSuiteBrute = etape.Octets + (suite ? suivante->OctetsSuiteBrute : 0);
  }
  if (jeu->Direct) {
    for (int32_t i = n; i-- > 0;)
      if (jeu->Etapes[static_cast<size_t>(i)].AReinitialiser) jeu->AReinitialiser.push_back(i);
    PlanifierParMots(*jeu, AParametres, ATailleImage);
  }
  return jeu;
}

void TReserveConteneurs::Rendre(std::unique_ptr<TJeuConteneurs> AJeu) {
  // Returning here destroys the set, since AJeu is owned by this call. The limit counts free sets
  // only: deeper nesting still gets sets from Prendre, but at most 4 are kept on return.
  if (AJeu->Generation != GenerationDescripteurs() || AJeu->Generation != FGeneration ||
      FLibres.size() >= NombreJeuxConserves)
    return;
  // Vide says the call already emptied the containers itself. The flag is then lowered, or the
  // next call's values could be mistaken for emptied ones.
  if (!AJeu->Vide) AJeu->Gestionnaire.ReinitialiserTout();
  AJeu->Vide = false;
  FLibres.push_back(std::move(AJeu));
}

// ---------------------------------------------------------------------------------------------------
// Parameter descriptors

TInfoParametreServiceInvocable::TInfoParametreServiceInvocable(bool ASousParametre)
    : TObjetInterfacable(true), FSousParametre(ASousParametre) {}

bool TInfoParametreServiceInvocable::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IObjetSerialisable, ISerialisationTraceInfoInvocation>(this, iid, obj) ||
         TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TInfoParametreServiceInvocable::SetSerialisateur(IPtr<ISerialisateurParametre> ASerialisateur) {
  // The new serialiser is bound before anything is replaced, so a refusal leaves both the old
  // serialiser and the generation as they were. With no type yet, the check waits for Lier. A nil
  // serialiser is accepted, and the operations that need one then raise.
  if (FType && ASerialisateur && !ASerialisateur->Lier(FType)) {
    auto* objet = ConversionDynamique<TObject>(ASerialisateur.get());
    throw EServiceInvocable(
        FormaterMessage(MsgSerialisateurIncompatible, {objet ? objet->ClassName() : "?", FNomComplet, FType->Nom}));
  }
  FSerialisateur = std::move(ASerialisateur);
  NouvelleGenerationDescripteurs();
}

bool TInfoParametreServiceInvocable::Lier(const TTypeValeur* AType) {
  NouvelleGenerationDescripteurs();
  // The type is kept even when the result is false, whether the serialiser refused it or there is
  // none. A serialiser given later through SetSerialisateur is then checked against it.
  FType = AType;
  return FSerialisateur && FSerialisateur->Lier(AType);
}

void TInfoParametreServiceInvocable::RefuserOffset(int32_t ATailleImage) const {
  throw EServiceInvocable(
      FormaterMessage(MsgOffsetHorsImage, {FNomComplet, std::to_string(FOffset), std::to_string(ATailleImage)}));
}

// Sizes go up to the next multiple of 4: 1 gives 4, 4 gives 4 and 6 gives 8.
int32_t TInfoParametreServiceInvocable::TailleSurPile() { return (TailleMemoireEx() + 3) / 4 * 4; }

// A descriptor can legitimately have no serialiser: a fresh one has none, and a description may
// hold "NIL". The forwarding methods below start with this guard, which turns a nil dereference
// into an error naming the parameter.
#define NV_SERIALISATEUR_REQUIS \
  if (!FSerialisateur) throw EServiceInvocable(FormaterMessage(MsgSansSerialisateur, {FNomComplet}));

int32_t TInfoParametreServiceInvocable::TailleMemoireEx() {
  NV_SERIALISATEUR_REQUIS
  return FSerialisateur->TailleMemoire();
}

UniqueObjet<TConteneurParametre> TInfoParametreServiceInvocable::CreerConteneurEx(
    TGestionnaireConteneurs& AGestionnaire) {
  // FSousParametre is passed as the view flag: the container of a field or element owns no value
  // and waits for its parent to point it at one.
  NV_SERIALISATEUR_REQUIS
  return FSerialisateur->CreerConteneur(AGestionnaire, FNom, FSousParametre);
}

void TInfoParametreServiceInvocable::CopierMemoireEx(const void* ASource, void* ACible, bool ALibererCible) {
  NV_SERIALISATEUR_REQUIS
  FSerialisateur->CopierMemoire(ASource, ACible, ALibererCible && !FNePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::ReinitialiserMemoireEx(void* AValeur, bool ALiberer) {
  NV_SERIALISATEUR_REQUIS
  FSerialisateur->ReinitialiserMemoire(AValeur, ALiberer && !FNePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::ViderConteneurEx(TConteneurParametre* AConteneur, bool ALiberer) {
  NV_SERIALISATEUR_REQUIS
  FSerialisateur->ViderConteneur(AConteneur, ALiberer && !FNePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::ConteneurVersFormateurEx(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                              bool ASurPlace) {
  NV_SERIALISATEUR_REQUIS
  FSerialisateur->ConteneurVersFormateur(AConteneur, AFormatter, ASurPlace);
}

void TInfoParametreServiceInvocable::FormateurVersConteneurEx(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                              bool ASurPlace) {
  NV_SERIALISATEUR_REQUIS
  FSerialisateur->FormateurVersConteneur(AConteneur, AFormatter, ASurPlace);
}

void TInfoParametreServiceInvocable::LireAutresParametresSurPileEx(TImagePile AImage, int32_t ATailleImage,
                                                                   TConteneurParametre* AConteneur) {
  NV_SERIALISATEUR_REQUIS
  FSerialisateur->LireAutresParametresSurPile(AImage, ATailleImage, AConteneur);
}

void TInfoParametreServiceInvocable::EcrireAutresParametresSurPileEx(TImagePile AImage, int32_t ATailleImage,
                                                                     TConteneurParametre* AConteneur) {
  NV_SERIALISATEUR_REQUIS
  FSerialisateur->EcrireAutresParametresSurPile(AImage, ATailleImage, AConteneur);
}

#undef NV_SERIALISATEUR_REQUIS

TInfoParametreServiceInvocable* TInfoParametreServiceInvocable::GetInfoSousParametreDeNomEx(const std::string& ANom) {
  // Without a serialiser the lookup answers nil instead of raising, so a missing sub-parameter and
  // a missing serialiser look the same to the caller.
  return FSerialisateur ? FSerialisateur->GetInfoSousParametreDeNom(ANom) : nullptr;
}

void TInfoParametreServiceInvocable::Enregister(TInfosParametresParNomComplet& ARegistre) {
  // The parent registers before its sub-descriptors, so registration order is depth first, with
  // each parent ahead of its fields.
  ARegistre.EnregistrerParametre(this);
  if (FSerialisateur) FSerialisateur->EnregistrerSousParametres(ARegistre);
}

// The order of writes must match the reads in DeserialiserTout. The requested format is ignored:
// the serialiser is written in the complete format. The bound type and FNePasLibererLaValeur do
// not travel.
void TInfoParametreServiceInvocable::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  AFormatter->WriteString(FNom);
  AFormatter->WriteString(FNomComplet);
  AFormatter->WriteInteger(FOffset);
  AFormatter->WriteByte(FModes);
  AFormatter->SerialiserInterface(FSerialisateur.get(), TFSComplet::ClasseFormat());
}

void TInfoParametreServiceInvocable::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  TLectureAvecExceptions avecExceptions(AFormatter);
  AFormatter->ReadString(FNom);
  AFormatter->ReadString(FNomComplet);
  AFormatter->ReadInteger(FOffset);
  AFormatter->ReadByte(FModes);
  // The old type says nothing about the description being read, so the descriptor is unbound until
  // Lier is called again. The generation moves on before the serialiser is read, so a read that
  // fails part-way still outdates the existing sets.
  FType = nullptr;
  NouvelleGenerationDescripteurs();
  FSerialisateur = LireSerialisateurParametre(AFormatter);
}

void TInfoParametreServiceInvocable::TracerInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  EcrireBloc(AFormatter, "Classe", ClassName());
  EcrireBloc(AFormatter, "Nom", FNom);
  AFormatter->WriteStartingBlock("Serialisateur");
  // A serialiser without the trace interface leaves an empty block, which keeps the layout of the
  // trace the same.
  if (auto trace = Supports<ISerialisationTraceInfoInvocation>(FSerialisateur))
    trace->TracerInvocation(AFormatter, AFormat);
  AFormatter->WriteEndingBlock();
}

// ---------------------------------------------------------------------------------------------------
// Lists of parameter descriptors

TListeInfoParametresServiceInvocable::TListeInfoParametresServiceInvocable(bool ASousParametres)
    : TObjetInterfacable(true), FSousParametres(ASousParametres) {}

bool TListeInfoParametresServiceInvocable::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IObjetSerialisable, ISerialisationTraceInfoInvocation>(this, iid, obj) ||
         TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TListeInfoParametresServiceInvocable::SetNombreParametres(int32_t ANombre) {
  NouvelleGenerationDescripteurs();
  // A negative count is treated as 0. Descriptors within the new size are kept as they are; the
  // surplus loses only the list's reference, so one held elsewhere survives.
  const size_t nombre = static_cast<size_t>(std::max(ANombre, 0));
  while (FInfoParametres.size() > nombre) FInfoParametres.pop_back();
  FInfoParametres.reserve(nombre);
  while (FInfoParametres.size() < nombre)
    FInfoParametres.emplace_back(Creer<TInfoParametreServiceInvocable>(FSousParametres));
}

TInfoParametreServiceInvocable* TListeInfoParametresServiceInvocable::ChercherParNom(const std::string& ANom) const {
  const size_t point = ANom.find('.');
  // Without a dot, point is npos and the head is the whole name. "Ligne.Prix" gives the head
  // "Ligne", and "Prix" is passed on to the match.
  const std::string_view tete = std::string_view(ANom).substr(0, point);
  for (const auto& info : FInfoParametres) {
    if (!EgauxSansCasseAscii(info->FNom, tete)) continue;
    if (point == std::string::npos) return info.get();
    // The first descriptor whose name matches settles the search: if it lacks the sub-parameter
    // the answer is nil, even when a later one has the same name.
    return info->GetInfoSousParametreDeNomEx(ANom.substr(point + 1));
  }
  return nullptr;
}

void TListeInfoParametresServiceInvocable::Enregister(TInfosParametresParNomComplet& ARegistre) {
  for (const auto& info : FInfoParametres) info->Enregister(ARegistre);
}

void TListeInfoParametresServiceInvocable::SerialiserTout(IFormatter* AFormatter,
                                                          TypeClasseFormatSerialisation AFormat) {
  AFormatter->WriteInteger(NombreParametres());
  for (const auto& info : FInfoParametres) info->SerialiserTout(AFormatter, AFormat);
}

void TListeInfoParametresServiceInvocable::DeserialiserTout(IFormatter* AFormatter,
                                                            TypeClasseFormatSerialisation AFormat) {
  TLectureAvecExceptions avecExceptions(AFormatter);
  // Held until the whole list is read, so lists nested inside a parameter's serialiser count as
  // deeper levels. This bounds the recursion that a description can cause.
  TNiveauParametre niveau;
  // The count is checked against the bytes left, at 20 per descriptor, before the list is resized.
  // Descriptors already present are then read over in place.
  SetNombreParametres(LireNombre(AFormatter, TailleMinimaleParametre));
  for (const auto& info : FInfoParametres) info->DeserialiserTout(AFormatter, AFormat);
}

void TListeInfoParametresServiceInvocable::TracerInvocation(IFormatter* AFormatter,
                                                            TypeClasseFormatSerialisation AFormat) {
  for (const auto& info : FInfoParametres) {
    AFormatter->WriteStartingBlock("Parametre");
    info->TracerInvocation(AFormatter, AFormat);
    AFormatter->WriteEndingBlock();
  }
}

// ---------------------------------------------------------------------------------------------------
// Method descriptors

TInfoMethodeServiceInvocable::TInfoMethodeServiceInvocable()
    : TObjetInterfacable(true), FInfoParametres(Creer<TListeInfoParametresServiceInvocable>()) {}

bool TInfoMethodeServiceInvocable::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IObjetSerialisable, ISerialisationTraceInfoInvocation>(this, iid, obj) ||
         TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TInfoMethodeServiceInvocable::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  AFormatter->WriteString(FNom);
  AFormatter->WriteWord(FTaillePile);
  AFormatter->WriteBool(FResultatDansEax);
  AFormatter->WriteInteger(FAutorisationsSpeciales);
  FInfoParametres->SerialiserTout(AFormatter, AFormat);
}

void TInfoMethodeServiceInvocable::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TLectureAvecExceptions avecExceptions(AFormatter);
  // Cleared before the first read, so neither a new description nor one that failed half-way
  // passes for callable. SetAppelable has to grant it again.
  FAppelable = false;
  AFormatter->ReadString(FNom);
  AFormatter->ReadWord(FTaillePile);
  AFormatter->ReadBool(FResultatDansEax);
  AFormatter->ReadInteger(FAutorisationsSpeciales);
  // The parameters come last, as in SerialiserTout, and are read into the existing list object, so
  // pointers obtained from Parametres() stay valid while the descriptors inside may be dropped.
  FInfoParametres->DeserialiserTout(AFormatter, AFormat);
}

void TInfoMethodeServiceInvocable::TracerInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  EcrireBloc(AFormatter, "Classe", ClassName());
  EcrireBloc(AFormatter, "Nom", FNom);
  AFormatter->WriteStartingBlock("Parametres");
  FInfoParametres->TracerInvocation(AFormatter, AFormat);
  AFormatter->WriteEndingBlock();
}

}  // namespace nv
