// The generic and automatic proxies, the run-time implementations, and the registry of declared
// interfaces.
#include "net/services/proxies_generiques.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "core/binary_formatter.h"
#include "core/chaines.h"
#include "core/conversion_dynamique.h"
#include "core/flux.h"
#include "net/services/interfaces_declarees.h"
#include "net/services/internal/droits_appels_servis.h"
#include "net/services/serialisateurs_parametres.h"

namespace nv {

namespace {

// Fewest bytes of one method descriptor: an empty name, the stack size, the flag, the authorisations
// and an empty parameter count.
constexpr int64_t TailleMinimaleMethode = 4 + 2 + 1 + 4 + 4;

void EcrireBloc(IFormatter* AFormatter, const char* ANom, const std::string& AValeur) {
  AFormatter->WriteStartingBlock(ANom);
  AFormatter->WriteString(AValeur);
  AFormatter->WriteEndingBlock();
}

// A stream kept by a call site's formatter beyond this size is given up after the call.
constexpr int64_t TailleFluxConserve = 64 * 1024;

// A copy whose size the compiler knows for the sizes of the plain types.
inline void CopierOctets(void* ACible, const void* ASource, int32_t AOctets) {
  switch (AOctets) {
    case 1: std::memcpy(ACible, ASource, 1); return;
    case 2: std::memcpy(ACible, ASource, 2); return;
    case 4: std::memcpy(ACible, ASource, 4); return;
    case 8: std::memcpy(ACible, ASource, 8); return;
    case 16: std::memcpy(ACible, ASource, 16); return;
    default: std::memcpy(ACible, ASource, static_cast<size_t>(AOctets));
  }
}

// The AOctets (> 0) bytes at the source's position appended at the target's position, both positions
// moved past them, as TStream::CopyFrom does; straight from block to block between two plain memory
// streams.
void CopierEntreFlux(TStream& ACible, TStream& ASource, int64_t AOctets) {
  TMemoryStream* cible = TMemoryStream::SansSurcharge(&ACible);
  TMemoryStream* source = TMemoryStream::SansSurcharge(&ASource);
  if (cible && source && cible != source)
    if (const uint8_t* octets = source->VoirLecture(AOctets)) {
      if (const int64_t fin = cible->Position() + AOctets; fin > cible->Capacity()) cible->SetCapacity(fin);
      if (uint8_t* place = cible->PrendreEcriture(AOctets)) {
        std::memcpy(place, octets, static_cast<size_t>(AOctets));
        source->PrendreLecture(AOctets);
        return;
      }
    }
  ACible.CopyFrom(ASource, AOctets);
}

// A formatter taken from a reserve for the time of one call; given back intact only when the call got
// to its end (Terminer).
class TPriseFormatter {
 public:
  TPriseFormatter(TReserveFormatter& AReserve, IContexteSerialisation* AContexte)
      : FReserve(AReserve), FFormatter(AReserve.Prendre(AContexte)) {}
  ~TPriseFormatter() { FReserve.Rendre(std::move(FFormatter), FIntact); }
  TPriseFormatter(const TPriseFormatter&) = delete;
  TPriseFormatter& operator=(const TPriseFormatter&) = delete;

  TBinaryFormatter* Formatter() const { return FFormatter.get(); }
  TStream& Flux() const { return *FFormatter->GetStream(); }
  // The formatter's stream as a plain memory stream; nil when it is not one.
  TMemoryStream* Direct() const { return FDirect; }
  void Terminer() { FIntact = true; }

  // The bytes of a plain value that travels as it is, written or read at the stream's position: the
  // formatter's WriteBuffer and ReadBuffer, straight on its memory stream (the reserve's formatters
  // own one) without their virtual calls, the usual sizes copied inline; a short transfer raises as
  // theirs do.
  void EcrireOctets(const void* AValeur, int32_t AOctets) {
    if (FDirect) {
      if (uint8_t* place = AValeur ? FDirect->PrendreEcriture(AOctets) : nullptr)
        return CopierOctets(place, AValeur, AOctets);
      if (FDirect->EcrireDirect(AValeur, AOctets) == AOctets) return;
    } else if (FFormatter->WriteBuffer(AValeur, AOctets) >= 0) {
      return;
    }
    throw EWriteError(MsgErreurEcritureFlux);
  }
  // Room for, or the bytes of, AOctets bytes of plain values that follow one another at the stream's
  // position, taken at once with the position moved past them; null when the stream cannot lend them
  // (each value then goes by EcrireOctets or LireOctets).
  uint8_t* PrendreEcriture(int32_t AOctets) { return FDirect ? FDirect->PrendreEcriture(AOctets) : nullptr; }
  const uint8_t* PrendreLecture(int32_t AOctets) { return FDirect ? FDirect->PrendreLecture(AOctets) : nullptr; }
  void LireOctets(void* AValeur, int32_t AOctets) {
    if (FDirect) {
      if (const uint8_t* octets = AValeur ? FDirect->PrendreLecture(AOctets) : nullptr)
        return CopierOctets(AValeur, octets, AOctets);
      if (FDirect->LireDirect(AValeur, AOctets) == AOctets) return;
    } else if (FFormatter->ReadBuffer(AValeur, AOctets) >= 0) {
      return;
    }
    throw EReadError(MsgErreurLectureFlux);
  }

 private:
  TReserveFormatter& FReserve;
  IPtr<TBinaryFormatter> FFormatter;
  // A reserve's formatter writes to the memory stream it made for itself.
  TMemoryStream* FDirect = static_cast<TMemoryStream*>(FFormatter->TCustomFormatter::GetStream());
  bool FIntact = false;
};

// The containers of one call, taken from the method's reserve: the top-level containers in descriptor
// order, with the plan of the call, emptied in reverse order whatever happens, then given back.
class TContextesAppel {
 public:
  TContextesAppel(TInfoMethodeServiceInvocable* AMethode, bool ALibererALaFin)
      : FMethode(AMethode),
        FLiberer(ALibererALaFin),
        FJeu(AMethode->ReserveConteneurs().Prendre(AMethode->Parametres(), AMethode->TailleImage())) {}
  ~TContextesAppel() {
    if (FJeu->Direct) {
      // Strings and plain values: reset where a later call would see what this one left.
      for (const int32_t indice : FJeu->AReinitialiser) {
        const auto i = static_cast<size_t>(indice);
        TConteneurParametre* conteneur = FJeu->Parametres[i];
        if (FJeu->Etapes[i].Genre == TypeEtapeParametre::epChaine) {
          conteneur->Restituer();
          static_cast<std::string*>(conteneur->AdresseValeur())->clear();
        } else {
          conteneur->Reinitialiser();
        }
      }
      FJeu->Vide = true;
      FMethode->ReserveConteneurs().Rendre(std::move(FJeu));
      return;
    }
    bool vides = true;
    for (size_t i = FJeu->Parametres.size(); i-- > 0;) {
      if (FJeu->Etapes[i].Genre == TypeEtapeParametre::epBrut) continue;  // reset when the set is given back
      try {
        FMethode->Parametres()->Parametre(static_cast<int32_t>(i))->ViderConteneurEx(FJeu->Parametres[i], FLiberer);
      } catch (...) {
        // Emptying a container of a value already read cannot fail; nothing to report past the call,
        // but such a set is not used again.
        vides = false;
      }
    }
    if (vides) FMethode->ReserveConteneurs().Rendre(std::move(FJeu));
  }
  TContextesAppel(const TContextesAppel&) = delete;
  TContextesAppel& operator=(const TContextesAppel&) = delete;

  TConteneurParametre* Conteneur(int32_t AIndice) const { return FJeu->Parametres[static_cast<size_t>(AIndice)]; }
  const TEtapeParametre& Etape(int32_t AIndice) const { return FJeu->Etapes[static_cast<size_t>(AIndice)]; }
  const TJeuConteneurs& Jeu() const { return *FJeu; }
  TImagePile ImageServeur() const { return FJeu->ImageServeur.data(); }
  // Whether the call runs by the words of its set's plan, over an image of ATailleImage bytes.
  bool ParMots(int32_t ATailleImage) const { return FJeu->TailleImage >= 0 && FJeu->TailleImage == ATailleImage; }

 private:
  TInfoMethodeServiceInvocable* FMethode;
  bool FLiberer;
  std::unique_ptr<TJeuConteneurs> FJeu;
};

// A string of a call, written or read by the formatter's own operations (a short read raises).
inline void EcrireChaine(TBinaryFormatter* AFormatter, const void* AValeur) {
  AFormatter->TBinaryFormatter::WriteString(*static_cast<const std::string*>(AValeur));
}
inline void LireChaine(TBinaryFormatter* AFormatter, void* AValeur) {
  if (AFormatter->TBinaryFormatter::ReadString(*static_cast<std::string*>(AValeur)) < 0)
    throw EReadError(MsgErreurLectureFlux);
}

// The in-parameters of a call by the words of its set's plan (TContextesAppel::ParMots), written as
// the general walk writes them.
void EcrireRequeteParMots(const TJeuConteneurs& AJeu, TListeInfoParametresServiceInvocable* AParametres,
                          TPriseFormatter& APrise, TImagePile AImage, int32_t ATailleImage) {
  for (const int32_t premier : AJeu.Entrees) {
    const TEtapeParametre& etape = AJeu.Etapes[static_cast<size_t>(premier)];
    if (etape.Genre == TypeEtapeParametre::epBrut) {
      // The plain values that follow one another are written in the room taken once for them all.
      const int32_t fin = etape.FinSuiteBrute;
      if (uint8_t* place = fin > premier + 1 ? APrise.PrendreEcriture(etape.OctetsSuiteBrute) : nullptr) {
        for (auto i = static_cast<size_t>(premier); i < static_cast<size_t>(fin); ++i) {
          const int32_t taille = AJeu.Etapes[i].Octets;
          CopierOctets(place, AImage[AJeu.Mots[i]], taille);
          place += taille;
        }
        continue;
      }
      for (auto i = static_cast<size_t>(premier); i < static_cast<size_t>(fin); ++i)
        APrise.EcrireOctets(AImage[AJeu.Mots[i]], AJeu.Etapes[i].Octets);
      continue;
    }
    const auto k = static_cast<size_t>(premier);
    void* adresse = AImage[AJeu.Mots[k]];
    if (adresse) {
      EcrireChaine(APrise.Formatter(), adresse);
      continue;
    }
    // A string without a value: its serialiser says what happens.
    TInfoParametreServiceInvocable* info = AParametres->Parametre(premier);
    TConteneurParametre* conteneur = AJeu.Parametres[k];
    info->LireAutresParametresSurPileEx(AImage, ATailleImage, conteneur);
    conteneur->Emprunter(adresse);
    info->ConteneurVersFormateurEx(conteneur, APrise.Formatter(), false);
  }
}

// The in-parameters of a call served by the words of its set's plan, read as the general walk reads
// them, each into its container's own value, at its word of the set's image already.
void LireRequeteParMots(const TJeuConteneurs& AJeu, TPriseFormatter& APrise) {
  for (const int32_t premier : AJeu.Entrees) {
    const TEtapeParametre& etape = AJeu.Etapes[static_cast<size_t>(premier)];
    if (etape.Genre == TypeEtapeParametre::epBrut) {
      // The plain values that follow one another are read from their bytes taken once for them all.
      const int32_t fin = etape.FinSuiteBrute;
      if (const uint8_t* octets = fin > premier + 1 ? APrise.PrendreLecture(etape.OctetsSuiteBrute) : nullptr) {
        for (auto i = static_cast<size_t>(premier); i < static_cast<size_t>(fin); ++i) {
          const int32_t taille = AJeu.Etapes[i].Octets;
          CopierOctets(AJeu.Valeurs[i], octets, taille);
          octets += taille;
        }
        continue;
      }
      for (auto i = static_cast<size_t>(premier); i < static_cast<size_t>(fin); ++i)
        APrise.LireOctets(AJeu.Valeurs[i], AJeu.Etapes[i].Octets);
      continue;
    }
    LireChaine(APrise.Formatter(), AJeu.Valeurs[static_cast<size_t>(premier)]);
  }
}

// The out-parameters of a call served by the words of its set's plan, the last first, written as the
// general walk writes them.
void EcrireReponseParMots(const TJeuConteneurs& AJeu, TPriseFormatter& APrise) {
  for (const int32_t i : AJeu.Sorties) {
    const auto k = static_cast<size_t>(i);
    const int32_t taille = AJeu.Etapes[k].Octets;
    if (AJeu.Etapes[k].Genre != TypeEtapeParametre::epBrut)
      EcrireChaine(APrise.Formatter(), AJeu.Valeurs[k]);
    else if (uint8_t* place = APrise.PrendreEcriture(taille))
      CopierOctets(place, AJeu.Valeurs[k], taille);
    else
      APrise.EcrireOctets(AJeu.Valeurs[k], taille);
  }
}

// The rights of the user a served call runs for, before the service changes anything: the teacher
// numbers and the genres a declaration names are read in the arguments just read, as unsigned values of
// their size (1, 2 or 4 bytes).
void VerifierDroitsAppel(const TGUID& AService, const TMethodeDeclaree& ADeclaree,
                         TListeInfoParametresServiceInvocable* AParametres, const TContextesAppel& AAppel,
                         IInterface* AImplementation, int32_t AAutorisations) {
  const int32_t n = AParametres->NombreParametres();
  const auto lireValeur = [&](const std::string& ANom, uint32_t& AValeur) {
    const auto d = std::find_if(ADeclaree.Parametres.begin(), ADeclaree.Parametres.end(),
                                [&](const TParametreDeclareDescription& p) { return p.Nom == ANom; });
    if (d == ADeclaree.Parametres.end() || !d->Type) return false;
    const size_t taille = d->Type->Taille;
    if (taille != 1 && taille != 2 && taille != sizeof(uint32_t)) return false;
    for (int32_t i = 0; i < n; ++i) {
      const void* valeur = AAppel.Conteneur(i)->AdresseValeur();
      if (AParametres->Parametre(i)->FNom != ANom || !valeur) continue;
      AValeur = 0;
      std::memcpy(&AValeur, valeur, taille);  // little-endian: the low bytes
      return true;
    }
    return false;
  };
  // Handed by reference: the function object wraps it without allocating.
  VerifierAppelServi(AService, ADeclaree.Nom, std::cref(lireValeur), AImplementation, AAutorisations);
}

// The request of a call served from the caller's stream. When that stream and the formatter's are
// both plain memory streams holding bytes of their own, their contents are exchanged while the
// parameters are read (the formatter reads the request where it lies), and again to hand the reply
// over; otherwise the request is copied in and the reply copied out. Either way, once the parameters
// are read or their reading failed, the caller's stream holds the request again, positioned past it
// as the copy leaves it.
class TRequeteServie {
 public:
  TRequeteServie(TPriseFormatter& APrise, TStream& AFlux) : FPrise(APrise), FFlux(AFlux) {
    TMemoryStream* propre = APrise.Direct();
    TMemoryStream* appelant = TMemoryStream::SansSurcharge(&AFlux);
    if (propre && appelant && propre != appelant && !propre->Emprunte() && !appelant->Emprunte()) {
      FPropre = propre;
      FAppelant = appelant;
      propre->Echanger(*appelant);
      FEchangee = true;
      return;
    }
    if (const int64_t requete = AFlux.Size() - AFlux.Position(); requete > 0)
      CopierEntreFlux(APrise.Flux(), AFlux, requete);
    APrise.Flux().Seek(0, soBeginning);
  }
  ~TRequeteServie() { Lue(); }
  TRequeteServie(const TRequeteServie&) = delete;
  TRequeteServie& operator=(const TRequeteServie&) = delete;

  // The parameters are read: the request goes back to the caller's stream.
  void Lue() {
    if (!FEchangee) return;
    FEchangee = false;
    FPropre->Echanger(*FAppelant);
    // The reading only moved the position forward, from before the end or from past it.
    if (FAppelant->Restant() > 0) FAppelant->TMemoryStream::Seek(FAppelant->TMemoryStream::Size(), soBeginning);
  }
  // The reply, written in the formatter's stream from its start, replaces the request in the caller's,
  // positioned past it.
  void Repondre() {
    Lue();
    if (FPropre && !FAppelant->Emprunte()) {
      FPropre->Echanger(*FAppelant);
      return;
    }
    TStream& flux = FPrise.Flux();
    FFlux.SetSize(0);
    flux.Seek(0, soBeginning);
    if (const int64_t reponse = flux.Size(); reponse > 0) CopierEntreFlux(FFlux, flux, reponse);
  }

 private:
  TPriseFormatter& FPrise;
  TStream& FFlux;
  TMemoryStream* FPropre = nullptr;  // both set when the contents are exchanged
  TMemoryStream* FAppelant = nullptr;
  bool FEchangee = false;
};

// The image of a method, its words null: a small buffer for the usual sizes, of which only the words
// of the image are cleared.
class TImage {
 public:
  explicit TImage(int32_t ATailleImage) : FMots(static_cast<size_t>(ATailleImage + 3) / 4) {
    if (FMots > FPetite.size())
      FGrande.assign(FMots, nullptr);
    else
      std::fill_n(FPetite.data(), FMots, nullptr);
  }
  TImagePile Mots() { return FMots > FPetite.size() ? FGrande.data() : FPetite.data(); }

 private:
  size_t FMots;
  std::array<void*, 32> FPetite;
  std::vector<void*> FGrande;
};

}  // namespace

TReserveFormatter::TReserveFormatter() = default;
TReserveFormatter::~TReserveFormatter() = default;

// A reserve's formatters are exactly binary formatters over the memory stream each made for itself
// (Rendre takes back only what Prendre gave): their context and stream are those of the formatter's
// base class, reached without the virtual calls.
IPtr<TBinaryFormatter> TReserveFormatter::Prendre(IContexteSerialisation* AContexte) {
  IPtr<TBinaryFormatter> formatter = std::move(FLibre);
  if (!formatter) formatter = IPtr<TBinaryFormatter>(Creer<TBinaryFormatter>(nullptr, true));
  if (AContexte) formatter->TCustomFormatter::SetContexte(AContexte);
  return formatter;
}

void TReserveFormatter::Rendre(IPtr<TBinaryFormatter> AFormatter, bool AIntact) {
  if (!AFormatter) return;
  AFormatter->TCustomFormatter::SetContexte(nullptr);
  if (!AIntact || FLibre) return;
  auto* flux = static_cast<TMemoryStream*>(AFormatter->TCustomFormatter::GetStream());
  if (flux->TMemoryStream::Size() > TailleFluxConserve) return;
  flux->TMemoryStream::SetSize(0);
  FLibre = std::move(AFormatter);
}

std::string MessageIndiceMethodeInvalide(int32_t AIndice) {
  std::string message = MsgIndiceMethodeInvalide;
  message.replace(message.find("%d"), 2, std::to_string(AIndice));
  return message;
}

// ---------------------------------------------------------------------------------------------------
// Run-time implementations

TConcentrateurDInterface::TConcentrateurDInterface(const TGUID& AInterface)
    : TObjetInterfacable(false), FInterface(AInterface) {}

bool TConcentrateurDInterface::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  if (iid == FInterface) {
    *obj = static_cast<IInterface*>(this);
    (*obj)->_AddRef();
    return true;
  }
  return TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TConcentrateurDInterface::Distribuer(int32_t AIndiceMethode, int32_t ATailleImage, TImagePile AImage) {
  switch (AIndiceMethode) {
    case 0:
      if (ATailleImage < 20) break;
      *static_cast<HRESULT*>(AImage[0]) =
          QueryInterface(*static_cast<const TGUID*>(AImage[3]), static_cast<IInterface**>(AImage[4]));
      return;
    case 1:
      if (ATailleImage < 4) break;
      *static_cast<int32_t*>(AImage[0]) = _AddRef();
      return;
    case 2:
      if (ATailleImage < 4) break;
      *static_cast<int32_t*>(AImage[0]) = _Release();
      return;
    default: break;
  }
  throw EServiceInvocable(MessageIndiceMethodeInvalide(AIndiceMethode));
}

TConcentrateurServiceInvocable::TConcentrateurServiceInvocable(TProxyGeneriqueServiceInvocable* AProxy,
                                                               const TGUID& AInterface)
    : TConcentrateurDInterface(AInterface), FProxy(AProxy) {}

void TConcentrateurServiceInvocable::Distribuer(int32_t AIndiceMethode, int32_t ATailleImage, TImagePile AImage) {
  if (AIndiceMethode >= 0 && AIndiceMethode <= 2)
    TConcentrateurDInterface::Distribuer(AIndiceMethode, ATailleImage, AImage);
  else
    FProxy->InvoquerADistance(AIndiceMethode, ATailleImage, AImage);
}

void TConcentrateurServiceInvocable::AppelerMethode(int32_t AIndiceMethode, const TMethodeDeclaree& AMethode,
                                                    void* const* AArguments, void* AResultat) {
  const int32_t tailleImage = static_cast<int32_t>(AMethode.TaillePile) + 8;
  TImage image(tailleImage);
  TImagePile mots = image.Mots();
  int32_t hresult = 0;
  // The declared arguments, then the result's word and that of HResult, from the words of the layout.
  const int32_t* mot = AMethode.Mots.data();
  const int32_t premier = AMethode.PremierDeclare;
  for (int32_t k = 0; k < AMethode.NombreDeclares; ++k) mots[mot[premier + k]] = AArguments[k];
  if (premier > 0) mots[mot[0]] = AMethode.IndiceResultat == 0 ? AResultat : static_cast<void*>(&hresult);
  if (AMethode.IndiceResultat > 0) mots[mot[AMethode.IndiceResultat]] = AResultat;
  Distribuer(AIndiceMethode, tailleImage, mots);
}

// ---------------------------------------------------------------------------------------------------
// The generic proxy

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable(bool ADetacher) : TProxyServiceInvocable(ADetacher) {}

TProxyGeneriqueServiceInvocable::~TProxyGeneriqueServiceInvocable() { LibererConcentrateur(); }

void TProxyGeneriqueServiceInvocable::LibererConcentrateur() {
  FDelegueService = nullptr;
  if (FConcentrateur) Liberer(FConcentrateur);
}

bool TProxyGeneriqueServiceInvocable::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  if (TProxyServiceInvocable::ObtenirInterface(iid, obj)) return true;
  if (FDelegueService && iid == GetService()) {
    *obj = FDelegueService;
    FDelegueService->_AddRef();
    return true;
  }
  return false;
}

void TProxyGeneriqueServiceInvocable::SetNombreMethodes(int32_t ANombre) {
  const size_t nombre = static_cast<size_t>(std::max(ANombre, 0));
  while (FInfoMethodes.size() > nombre) FInfoMethodes.pop_back();
  FInfoMethodes.reserve(nombre);
  while (FInfoMethodes.size() < nombre) FInfoMethodes.emplace_back(Creer<TInfoMethodeServiceInvocable>());
}

TInfoMethodeServiceInvocable* TProxyGeneriqueServiceInvocable::ChercherMethode(const std::string& ANom) const {
  for (const auto& methode : FInfoMethodes)
    if (EgauxSansCasseAscii(methode->FNom, ANom)) return methode.get();
  return nullptr;
}

TInfoMethodeServiceInvocable* TProxyGeneriqueServiceInvocable::MethodeAppelable(int32_t AIndiceMethode) const {
  if (AIndiceMethode <= 2 || AIndiceMethode >= NombreMethodes())
    throw EServiceInvocable(MessageIndiceMethodeInvalide(AIndiceMethode));
  TInfoMethodeServiceInvocable* methode = Methode(AIndiceMethode);
  if (!methode->Appelable())
    throw EServiceInvocable(FormaterMessage(MsgMethodeNonConforme, {methode->FNom, FNomService}));
  return methode;
}

void TProxyGeneriqueServiceInvocable::InvoquerADistance(int32_t AIndiceMethode, int32_t ATailleImage,
                                                        TImagePile AImage) {
  TInfoMethodeServiceInvocable* methode = MethodeAppelable(AIndiceMethode);
  TListeInfoParametresServiceInvocable* parametres = methode->Parametres();
  IPtr<IInvocateurService> invocateur = GetInvocateur();
  IPtr<IContexteSerialisation> contexte = invocateur ? invocateur->ContexteSerialisation() : nullptr;
  TPriseFormatter prise(FFormatterDistant, contexte.get());
  TBinaryFormatter* formatter = prise.Formatter();
  TContextesAppel appel(methode, false);
  if (appel.ParMots(ATailleImage)) {
    const TJeuConteneurs& jeu = appel.Jeu();
    EcrireRequeteParMots(jeu, parametres, prise, AImage, ATailleImage);
    // As InvoquerService, by the invoker taken above: writing plain values and strings changed no proxy.
    if (!invocateur) throw EServiceInvocable(FormaterMessage(MsgSansInvocateur, {GetService().ToString()}));
    {
      // The invoker may drop the proxy's last reference while it carries the call.
      IPtr<IProxyServiceInvocable> garde(this);
      invocateur->InvoquerService(GetService(), AIndiceMethode, methode->FAutorisationsSpeciales, prise.Flux());
    }
    for (const int32_t i : jeu.Sorties) {
      // Read whole before the caller's variable changes.
      const auto k = static_cast<size_t>(i);
      TConteneurParametre* conteneur = jeu.Parametres[k];
      conteneur->Restituer();
      const int32_t taille = jeu.Etapes[k].Octets;
      if (jeu.Etapes[k].Genre != TypeEtapeParametre::epBrut)
        LireChaine(formatter, conteneur->AdresseValeur());
      else if (const uint8_t* octets = prise.PrendreLecture(taille))
        CopierOctets(conteneur->AdresseValeur(), octets, taille);
      else
        prise.LireOctets(conteneur->AdresseValeur(), taille);
      parametres->Parametre(i)->Type()->Deplacer(conteneur->AdresseValeur(), AImage[jeu.Mots[k]]);
    }
    prise.Terminer();
    return;
  }
  const int32_t n = parametres->NombreParametres();
  for (int32_t i = 0; i < n; ++i) {
    const TEtapeParametre& etape = appel.Etape(i);
    if (!(etape.Modes & ModeEntree)) continue;
    TInfoParametreServiceInvocable* info = parametres->Parametre(i);
    if (etape.Genre == TypeEtapeParametre::epBrut) {
      // The plain values that follow one another are written in the room taken once for them all.
      const int32_t fin = etape.FinSuiteBrute;
      if (uint8_t* place = fin > i + 1 ? prise.PrendreEcriture(etape.OctetsSuiteBrute) : nullptr) {
        for (; i < fin; ++i) {
          const int32_t taille = appel.Etape(i).Octets;
          CopierOctets(place, parametres->Parametre(i)->GetAdresseValeurSurPile(AImage, ATailleImage), taille);
          place += taille;
        }
        --i;
        continue;
      }
      prise.EcrireOctets(info->GetAdresseValeurSurPile(AImage, ATailleImage), etape.Octets);
      continue;
    }
    void* adresse = info->GetAdresseValeurSurPile(AImage, ATailleImage);
    if (etape.Genre == TypeEtapeParametre::epChaine && adresse) {
      EcrireChaine(formatter, adresse);
      continue;
    }
    TConteneurParametre* conteneur = appel.Conteneur(i);
    info->LireAutresParametresSurPileEx(AImage, ATailleImage, conteneur);
    conteneur->Emprunter(adresse);
    info->ConteneurVersFormateurEx(conteneur, formatter, false);
  }
  InvoquerService(AIndiceMethode, methode->FAutorisationsSpeciales, prise.Flux());
  for (int32_t i = n; i-- > 0;) {
    const TEtapeParametre& etape = appel.Etape(i);
    if (!(etape.Modes & ModeSortie)) continue;
    TInfoParametreServiceInvocable* info = parametres->Parametre(i);
    TConteneurParametre* conteneur = appel.Conteneur(i);
    void* adresse = info->GetAdresseValeurSurPile(AImage, ATailleImage);
    if (etape.Genre != TypeEtapeParametre::epSerialisateur) {
      // Read whole before the caller's variable changes.
      conteneur->Restituer();
      if (etape.Genre == TypeEtapeParametre::epBrut)
        prise.LireOctets(conteneur->AdresseValeur(), etape.Octets);
      else
        LireChaine(formatter, conteneur->AdresseValeur());
      info->Type()->Deplacer(conteneur->AdresseValeur(), adresse);
      continue;
    }
    if (info->RetourSurPlace()) {
      conteneur->Emprunter(adresse);
      info->FormateurVersConteneurEx(conteneur, formatter, true);
    } else {
      conteneur->Restituer();
      info->FormateurVersConteneurEx(conteneur, formatter, false);
      info->Type()->Deplacer(conteneur->AdresseValeur(), adresse);
    }
    info->EcrireAutresParametresSurPileEx(AImage, ATailleImage, conteneur);
  }
  prise.Terminer();
}

void TProxyGeneriqueServiceInvocable::InvoquerLocalement(int32_t AIndiceMethode, IContexteSerialisation* AContexte,
                                                         TStream& AFlux) {
  // The implementing object, asked once: its interface and its base come from it.
  const IPtr<IInterface> implementation = GetServiceImpl();
  IPtr<IInterface> service = QueryInterfaceParGuid(implementation.get(), GetService());
  if (!service) throw EServiceInvocable(FormaterMessage(MsgServiceSansImplementation, {FNomService}));
  TInfoMethodeServiceInvocable* methode = MethodeAppelable(AIndiceMethode);
  const TMethodeDeclaree& declaree = FDeclaration->Methodes[static_cast<size_t>(AIndiceMethode - 3)];
  TListeInfoParametresServiceInvocable* parametres = methode->Parametres();
  const int32_t tailleImage = methode->TailleImage();
  // The request is read through the formatter, and the reply written into its own stream; the reply
  // then replaces the content of AFlux.
  TPriseFormatter prise(FFormatterLocal, AContexte);
  TBinaryFormatter* formatter = prise.Formatter();
  TStream& flux = prise.Flux();
  TRequeteServie requete(prise, AFlux);
  TContextesAppel appel(methode, true);
  const bool parMots = appel.ParMots(tailleImage);
  // By words, the set's image holds the containers' values already.
  TImage image(parMots ? 0 : tailleImage);
  TImagePile mots = parMots ? appel.ImageServeur() : image.Mots();
  const int32_t n = parametres->NombreParametres();
  if (parMots) LireRequeteParMots(appel.Jeu(), prise);
  for (int32_t i = 0; !parMots && i < n; ++i) {
    const TEtapeParametre& etape = appel.Etape(i);
    TInfoParametreServiceInvocable* info = parametres->Parametre(i);
    TConteneurParametre* conteneur = appel.Conteneur(i);
    if (etape.Modes & ModeEntree) {
      switch (etape.Genre) {
        case TypeEtapeParametre::epBrut: {
          // The plain values that follow one another are read from their bytes taken once for them all.
          const int32_t fin = etape.FinSuiteBrute;
          if (const uint8_t* octets = fin > i + 1 ? prise.PrendreLecture(etape.OctetsSuiteBrute) : nullptr) {
            for (; i < fin; ++i) {
              const int32_t taille = appel.Etape(i).Octets;
              void* valeur = appel.Conteneur(i)->AdresseValeur();
              CopierOctets(valeur, octets, taille);
              octets += taille;
              parametres->Parametre(i)->SetAdresseValeurSurPile(mots, tailleImage, valeur);
            }
            --i;
            continue;
          }
          prise.LireOctets(conteneur->AdresseValeur(), etape.Octets);
          break;
        }
        case TypeEtapeParametre::epChaine: LireChaine(formatter, conteneur->AdresseValeur()); break;
        case TypeEtapeParametre::epSerialisateur: info->FormateurVersConteneurEx(conteneur, formatter, false); break;
      }
    }
    info->SetAdresseValeurSurPile(mots, tailleImage, conteneur->AdresseValeur());
  }
  requete.Lue();
  VerifierDroitsAppel(GetService(), declaree, parametres, appel, implementation.get(),
                      methode->FAutorisationsSpeciales);
  mots[methode->FOffsetInterface / 4] = service.get();
  declaree.Appeler(service.get(), mots, declaree);
  flux.SetSize(0);
  if (parMots) EcrireReponseParMots(appel.Jeu(), prise);
  for (int32_t i = n; !parMots && i-- > 0;) {
    const TEtapeParametre& etape = appel.Etape(i);
    if (!(etape.Modes & ModeSortie)) continue;
    TConteneurParametre* conteneur = appel.Conteneur(i);
    switch (etape.Genre) {
      case TypeEtapeParametre::epBrut: prise.EcrireOctets(conteneur->AdresseValeur(), etape.Octets); break;
      case TypeEtapeParametre::epChaine: EcrireChaine(formatter, conteneur->AdresseValeur()); break;
      case TypeEtapeParametre::epSerialisateur: {
        TInfoParametreServiceInvocable* info = parametres->Parametre(i);
        info->ConteneurVersFormateurEx(conteneur, formatter, info->RetourSurPlace());
        break;
      }
    }
  }
  requete.Repondre();
  prise.Terminer();
}

IPtr<IInterface> TProxyGeneriqueServiceInvocable::CreerConcentrateur() {
  LibererConcentrateur();
  const TInterfaceDeclaree* declaration =
      FDeclaration ? FDeclaration : TRegistreInterfacesInvocables::Chercher(GetService());
  for (const auto& methode : FInfoMethodes) methode->SetAppelable(false);
  if (!declaration) return IPtr<IInterface>(static_cast<IProxyServiceInvocable*>(this));
  FDeclaration = declaration;
  // Each method is callable when it matches the declaration and its serialisers handle its types.
  const int32_t nombre = std::min<int32_t>(NombreMethodes(), static_cast<int32_t>(declaration->Methodes.size()) + 3);
  for (int32_t indice = 3; indice < nombre; ++indice) {
    TInfoMethodeServiceInvocable* methode = Methode(indice);
    const TMethodeDeclaree& declaree = declaration->Methodes[static_cast<size_t>(indice - 3)];
    TListeInfoParametresServiceInvocable* parametres = methode->Parametres();
    bool conforme = methode->FTaillePile == declaree.TaillePile &&
                    methode->FResultatDansEax == declaree.ResultatDansEax &&
                    static_cast<size_t>(parametres->NombreParametres()) == declaree.Parametres.size();
    for (int32_t i = 0; conforme && i < parametres->NombreParametres(); ++i) {
      TInfoParametreServiceInvocable* info = parametres->Parametre(i);
      const TParametreDeclareDescription& attendu = declaree.Parametres[static_cast<size_t>(i)];
      conforme = info->FOffset == attendu.Offset && info->FModes == attendu.Modes && info->Lier(attendu.Type);
    }
    methode->FOffsetInterface = declaree.OffsetInterface;
    methode->SetAppelable(conforme);
  }
  FConcentrateur = declaration->CreerImplementation(this);
  FConcentrateur->SetConteneur(static_cast<IProxyServiceInvocable*>(this));
  FDelegueService = static_cast<IInterface*>(FConcentrateur);
  return IPtr<IInterface>(static_cast<IProxyServiceInvocable*>(this));
}

void TProxyGeneriqueServiceInvocable::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TProxyServiceInvocable::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteString(FNomService);
  AFormatter->WriteInteger(NombreMethodes());
  for (const auto& methode : FInfoMethodes) methode->SerialiserTout(AFormatter, AFormat);
}

void TProxyGeneriqueServiceInvocable::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TLectureAvecExceptions avecExceptions(AFormatter);
  LibererConcentrateur();
  FDeclaration = nullptr;
  TProxyServiceInvocable::DeserialiserTout(AFormatter, AFormat);
  AFormatter->ReadString(FNomService);
  SetNombreMethodes(LireNombre(AFormatter, TailleMinimaleMethode));
  for (const auto& methode : FInfoMethodes) {
    methode->DeserialiserTout(AFormatter, AFormat);
    TInfosParametresParNomComplet registre;
    methode->Parametres()->Enregister(registre);
    for (TInfoParametreServiceInvocable* info : registre.Parametres())
      if (ISerialisateurParametre* serialisateur = info->Serialisateur())
        serialisateur->ResoudreParNomComplet(registre);
  }
  CreerConcentrateur();
}

void TProxyGeneriqueServiceInvocable::TracerInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TProxyServiceInvocable::TracerInvocation(AFormatter, AFormat);
  EcrireBloc(AFormatter, "NomService", FNomService);
  AFormatter->WriteStartingBlock("Methodes");
  for (size_t i = 3; i < FInfoMethodes.size(); ++i) {
    AFormatter->WriteStartingBlock("Methode");
    FInfoMethodes[i]->TracerInvocation(AFormatter, AFormat);
    AFormatter->WriteEndingBlock();
  }
  AFormatter->WriteEndingBlock();
}

// ---------------------------------------------------------------------------------------------------
// The automatic proxy

namespace {

void DeclarerClassesObjets(const TTypeValeur* AType) {
  if (AType->DeclarerMetaInfo) AType->DeclarerMetaInfo();
  if (AType->Element) DeclarerClassesObjets(AType->Element);
  for (const TChampValeur& champ : AType->Champs) DeclarerClassesObjets(champ.Type);
}

}  // namespace

IPtr<IInterface> TProxyAutoServiceInvocable::ChargerDepuisDeclaration(const TInterfaceDeclaree& ADeclaration) {
  SetNomService(ADeclaration.Nom);
  SetNombreMethodes(0);
  SetNombreMethodes(static_cast<int32_t>(ADeclaration.Methodes.size()) + 3);
  const char* const noms[] = {"QueryInterface", "_AddRef", "_Release"};
  for (int32_t i = 0; i < 3; ++i) {
    Methode(i)->FNom = noms[i];
    Methode(i)->FTaillePile = i == 0 ? 12 : 4;
  }
  for (size_t m = 0; m < ADeclaration.Methodes.size(); ++m) {
    const TMethodeDeclaree& declaree = ADeclaration.Methodes[m];
    TInfoMethodeServiceInvocable* methode = Methode(static_cast<int32_t>(m) + 3);
    methode->FNom = declaree.Nom;
    methode->FTaillePile = declaree.TaillePile;
    methode->FResultatDansEax = declaree.ResultatDansEax;
    methode->FOffsetInterface = declaree.OffsetInterface;
    TListeInfoParametresServiceInvocable* parametres = methode->Parametres();
    parametres->SetNombreParametres(static_cast<int32_t>(declaree.Parametres.size()));
    for (size_t p = 0; p < declaree.Parametres.size(); ++p) {
      const TParametreDeclareDescription& d = declaree.Parametres[p];
      TInfoParametreServiceInvocable* info = parametres->Parametre(static_cast<int32_t>(p));
      info->FNom = d.Nom;
      info->FNomComplet = d.Nom;
      info->FOffset = d.Offset;
      info->FModes = d.Modes;
      info->SetSerialisateur(SerialisateurDeType(d.Type, d.Nom));
      info->Lier(d.Type);
      DeclarerClassesObjets(d.Type);
    }
  }
  SetDeclaration(&ADeclaration);
  return CreerConcentrateur();
}

void DeclarerProxiesGeneriques() {
  TProxyGeneriqueServiceInvocable::DeclarerMetaInfoClasse();
  TProxyAutoServiceInvocable::DeclarerMetaInfoClasse();
  DeclarerSerialisateursParametres();
}

}  // namespace nv

NV_SERIALISABLE(nv::TProxyGeneriqueServiceInvocable)
NV_SERIALISABLE(nv::TProxyAutoServiceInvocable)
