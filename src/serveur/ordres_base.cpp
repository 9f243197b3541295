// The create-empty-base and base-stream requests.
#include "serveur/ordres_base.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "app/instanciateur_base_application.h"
#include "app/options_librairies.h"
#include "core/binary_formatter.h"
#include "core/conversion_dynamique.h"
#include "core/exceptions_serialisables.h"
#include "core/extensions.h"
#include "core/fichiers.h"
#include "engine/domain/parametrage_creation_base.h"
#include "kernel/controle_base.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_fichier.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/transport/publisher_serveur.h"
#include "serveur/utilisateur_connecte_requete.h"

namespace nv {

namespace {

// Creates an empty base at a given rank, or rebuilds it from a process-wide cached stream, and
// writes an existing base into a stream for a reply. Creation checks the requester and the rank
// first, then either reads the cache or replaces the base at that rank and, on demand, fills the
// cache for later orders. The cached stream and the base-stream reply share one layout: the base's
// name, then its content, through the same sized formatter. Errors that the base calls hand back
// as values are turned into exceptions, and temporary states are undone by destructors.
UniqueObjet<TMemoryStream>& Cache() {
  static UniqueObjet<TMemoryStream> GCacheStreamBaseVide;
  return GCacheStreamBaseVide;
}

// The sized binary formatter of the stream contents: UTF-8, errors answered as values.
IPtr<IBinaryFormatter> FormateurContenu(TStream& AFlux) {
  return IPtr<IBinaryFormatter>(Creer<TBinaryFormatterWithSize>(nullptr, true, &AFlux, false, nullptr));
}

IBinaryFormatter& Binaire(IFormatter* AFormatter) {
  // Streams can only be written or read through the binary interface, so a formatter of any other
  // kind is refused with the stream-reading error.
  auto* binaire = ConversionDynamique<IBinaryFormatter>(AFormatter);
  if (!binaire) throw EFormatterError(MsgErreurLectureFlux);
  return *binaire;
}

void Verifier(int32_t AResultat) {
  if (AResultat < 0) throw EWriteError(MsgEcritureFluxBaseImpossible);
}

// A null error means success and passes through; otherwise the exception carries the error object
// itself.
void LeverErreur(const IPtr<IErreur>& AErreur) {
  if (AErreur) throw EExceptionNet(IPtr<IResultat>(AErreur));
}

IControleBase* Controle(TNetBase* ABase) { return ABase ? ABase->GetControleBase() : nullptr; }

// The option of the display of the reports, off for the object's life and put back after.
class TSansAffichageTrace {
 public:
  // The previous value is kept rather than assumed to be true, so nested uses put back what each
  // of them found.
  TSansAffichageTrace() : FAvant(OptionsLibrairiesCourantes.NetbaseAffichageTrace) {
    OptionsLibrairiesCourantes.NetbaseAffichageTrace = false;
  }
  ~TSansAffichageTrace() { OptionsLibrairiesCourantes.NetbaseAffichageTrace = FAvant; }
  TSansAffichageTrace(const TSansAffichageTrace&) = delete;
  TSansAffichageTrace& operator=(const TSansAffichageTrace&) = delete;

 private:
  bool FAvant;
};

// A state of the base for the object's life.
class TEtatPendant {
 public:
  TEtatPendant(TNetBase& ABase, TypeEtatBase AEtat) : FBase(ABase), FEtat(AEtat) { FBase.ActiverEtatBase(AEtat); }
  // The state is also withdrawn when the work done under it raises.
  ~TEtatPendant() { FBase.DesactiverEtatBase(FEtat); }
  TEtatPendant(const TEtatPendant&) = delete;
  TEtatPendant& operator=(const TEtatPendant&) = delete;

 private:
  TNetBase& FBase;
  TypeEtatBase FEtat;
};

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TOrdreCreerBaseVide

TOrdreCreerBaseVide::TOrdreCreerBaseVide(TInterlocuteur* AInterlocuteur) : TRequeteReseau(AInterlocuteur) {}

TOrdreCreerBaseVide::TOrdreCreerBaseVide(int32_t AIBase, bool AGererCache)
    : TRequeteReseau(nullptr), FIBase(AIBase), FGererCache(AGererCache) {}

// Null until a creation with FGererCache has filled the cache. The pointer is borrowed: the next
// filling or FinaliserCacheStreamBaseVide destroys the stream behind it.
TMemoryStream* TOrdreCreerBaseVide::CacheStreamBaseVide() { return Cache().get(); }

void TOrdreCreerBaseVide::FinaliserCacheStreamBaseVide() { Cache().reset(); }

std::string TOrdreCreerBaseVide::NomFichierBaseVide() {
  // Each system user has a folder of their own: user id 1000 works in "nv-1000" under the
  // temporary folder.
  const std::string dossier = RepertoireTemporaire() + "nv-" + std::to_string(::getuid());
  // A folder that already exists is accepted at this point, as it stays from one creation to the
  // next; the checks below decide whether it can be used.
  if (::mkdir(dossier.c_str(), 0700) != 0 && errno != EEXIST)
    throw Exception(FormaterMessage(MsgDossierBaseVideInvalide, {dossier}));
  struct stat etat {};
  // lstat does not follow a symbolic link, so a link fails the folder test even when it leads to a
  // folder. The folder must belong to the current user and give no right to group or others: mode
  // 0700 passes, while 0755 & 0077 gives 0055 and is refused.
  if (::lstat(dossier.c_str(), &etat) != 0 || !S_ISDIR(etat.st_mode) || etat.st_uid != ::getuid() ||
      (etat.st_mode & 0077) != 0)
    throw Exception(FormaterMessage(MsgDossierBaseVideInvalide, {dossier}));
  return dossier + "/" + NomBaseVide + ExtensionBaseVide;
}

void TOrdreCreerBaseVide::VerifierDemandeur() {
  IPtr<IDemandeurRequete> demandeur =
      Supports<IDemandeurRequete>(TSingletonDictionnaireExtensions::GetExtension(IDemandeurRequete::IID));
  // The rule applies only to a creation asked for by a request; one started by the program itself
  // has no requester to check.
  if (!demandeur || !demandeur->DansRequete()) return;
  // Both conditions are required: an administrator without the exclusive mode is refused, and so
  // is a holder of that mode who is no administrator.
  if (!demandeur->DetientModeExclusif() || !demandeur->EstAdministrateur()) throw Exception(MsgCreationBaseVideRefusee);
}

bool TOrdreCreerBaseVide::ChargerDepuisCache() {
  // The caller must have checked that the cache is filled and that FIBase is within range, as
  // neither is tested again here.
  TMemoryStream& cache = *Cache();
  TNetBase* base = ListeNetBasesGlobale()->GetNetBase(static_cast<uint32_t>(FIBase));
  if (!base) throw Exception(FormaterMessage(MsgAucuneBaseAuRang, {std::to_string(FIBase)}));
  // The cache is shared and each reading leaves its position further on, so it is rewound before
  // use.
  cache.Seek(0, soBeginning);
  IPtr<IBinaryFormatter> f = FormateurContenu(cache);
  std::string nom;
  if (f->ReadString(nom) < 0 || nom.empty()) return false;
  // Marks where the content begins; the copy to the file further down starts from it.
  const int64_t finNom = cache.Position();
  if (!base->SetNomBase(nom)) return false;
  IPtr<IErreur> erreur;
  base->LireBaseDepuisStream(f.get(), nullptr, erreur);
  LeverErreur(erreur);
  // The base file takes the bytes of the serialised file, past its size.
  TNetFichier* fichier = base->FichierControle();
  TFichierReseau* disque = fichier ? fichier->GetFichier() : nullptr;
  // Four bytes of size stand between the name and the file's bytes. With a name ending at 20 and a
  // cache of 1000 bytes, the file takes the 976 bytes from offset 24.
  if (disque && disque->Stream() && finNom + 4 <= cache.Size()) {
    TStream* flux = disque->Stream();
    // Truncated first, so that a longer earlier content leaves no tail behind the copied bytes.
    flux->SetSize(0);
    flux->Seek(0, soBeginning);
    const std::string_view octets = cache.Contenu().substr(static_cast<size_t>(finNom + 4));
    if (!octets.empty()) flux->WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  }
  return true;
}

void TOrdreCreerBaseVide::CreerBase() {
  TListeNetBases* liste = ListeNetBasesGlobale();
  const auto rang = static_cast<uint32_t>(FIBase);
  bool sauverModifications = false;
  // The base that replaces the published one is published in its place once created.
  bool republier = false;
  // What must outlive the old base, its save setting and whether it was the published one, is read
  // before FreeNetBase, after which the pointer must not be used.
  if (liste->NetBaseChargee(rang)) {
    TNetBase* ancienne = liste->GetNetBase(rang);
    // varies: the list's instanciator is the program's, of any class
    auto* instanciateur = dynamic_cast<TCustomInstanciateurBase*>(liste->InstanciateurBase());
    republier = instanciateur && ancienne == instanciateur->NetBasePubliee();
    if (IControleBase* controle = Controle(ancienne)) sauverModifications = controle->GetSauverModifications();
    ancienne->FermerBase();
    ancienne->TerminerTraitementServeur();
    liste->FreeNetBase(rang);
  }
  // The base is asked for again because the one found above, if any, has been freed.
  TNetBase* base = liste->GetNetBase(rang);
  if (!base) throw Exception(FormaterMessage(MsgAucuneBaseAuRang, {std::to_string(FIBase)}));
  const std::string nom = NomFichierBaseVide();
  IPtr<IGestionUtilisateurConnecte> utilisateur = GetExtensionGestionUtilisateurConnecte();
  // Without a connected-user extension the base is created with genre 0 and identifier 0.
  const uint8_t genre = utilisateur ? utilisateur->GetGenre() : 0;
  const uint32_t ident = utilisateur ? utilisateur->GetIdent() : 0;
  // Without settings of its own, a new timetable base takes the grid of a new base.
  TParametrageCreationBaseZYV defaut(false);
  IParametrageCreationBase* parametrage = FParametrageCreationBase.get();
  // The settings carried by the order take precedence; the default ones serve only a base of the
  // timetable kind. They are a local object, borrowed by the creation call below.
  if (!parametrage && ConversionDynamique<TBaseXiZYV>(base->BaseXi())) parametrage = &defaut;
  IPtr<IErreur> erreur;
  base->CreerBaseAvecFichiers(nom, {}, parametrage, nullptr, genre, ident, nullptr, erreur);
  LeverErreur(erreur);
  // The new base takes over the save setting of the one it replaces, or false when the rank was
  // empty.
  if (IControleBase* controle = Controle(base)) controle->SetSauverModifications(sauverModifications);
  // varies: the list's instanciator is the program's, of any class
  if (auto* instanciateur = dynamic_cast<TCustomInstanciateurBase*>(liste->InstanciateurBase());
      republier && instanciateur)
    instanciateur->PublierNetBase(base);
  if (!FGererCache) return;
  // The stream is built apart and moved into the cache at the very end, so an exception while
  // writing leaves the previous cache as it was.
  UniqueObjet<TMemoryStream> cache(Creer<TMemoryStream>());
  IPtr<IBinaryFormatter> f = FormateurContenu(*cache);
  Verifier(f->WriteString(base->GetNomBase()));
  base->SerialiserBase(f.get(), true);
  Cache() = std::move(cache);
}

void TOrdreCreerBaseVide::TraiterOrdre(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  // The requester is checked before the rank and before anything is closed, so a refused request
  // leaves the bases and the cache untouched.
  VerifierDemandeur();
  if (FIBase < 0 || static_cast<uint32_t>(FIBase) >= NbMaxRangsNetBases)
    throw Exception(FormaterMessage(MsgAucuneBaseAuRang, {std::to_string(FIBase)}));
  // With the cache in use, the first order finds it empty, creates the base and fills it; later
  // ones read it. An order with FGererCache false always creates the base and leaves the cache
  // alone.
  if (FGererCache && Cache()) {
    ChargerDepuisCache();
    return;
  }
  CreerBase();
}

void TOrdreCreerBaseVide::SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TRequeteReseau::SerialiserRequete(AFormatter, AFormat);
  // The order of the fields is part of the wire form: DeserialiserRequete reads the rank, the
  // cache flag and then the settings in this same sequence.
  AFormatter->WriteInteger(FIBase);
  AFormatter->WriteBool(FGererCache);
  AFormatter->SerialiserInterface(FParametrageCreationBase.get(), TFSComplet::ClasseFormat());
}

void TOrdreCreerBaseVide::DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TRequeteReseau::DeserialiserRequete(AFormatter, AFormat);
  if (AFormatter->ReadInteger(FIBase) < 0 || AFormatter->ReadBool(FGererCache) < 0)
    throw EFormatterError(MsgErreurLectureFlux);
  // The interface is released before the object that may stand behind it; the other way round, the
  // reference would be dropped on a destroyed object.
  FParametrageCreationBase = nullptr;
  FParametrageLu.reset();
  TObject* objet = AFormatter->DeserialiserObjet(TFSComplet::ClasseFormat());
  if (!objet) return;
  // An object that is not interfaced cannot be settings: it is dropped.
  auto* interfacable = ConversionDynamique<TObjetInterfacable>(objet);
  if (!interfacable) {
    LibererObjetLu(objet);
    return;
  }
  // A counted object comes with the reference the order adopts; an owned one (what the reader makes of
  // a serialisable object) is kept by the order for its life.
  IPtr<IInterface> lu;
  // The answer decides who frees the object: when true, the counted reference is adopted and
  // nothing else is kept; when false, FParametrageLu owns the object and the interface only refers
  // to it.
  if (interfacable->DetruireSiNonReference())
    lu = IPtr<IInterface>::Adopter(static_cast<IInterface*>(interfacable));
  else {
    FParametrageLu.reset(objet);
    lu = IPtr<IInterface>(static_cast<IInterface*>(interfacable));
  }
  FParametrageCreationBase = Supports<IParametrageCreationBase>(lu.get());
  if (!FParametrageCreationBase) {
    // An object that does not offer the settings interface is dropped, its reference first and
    // then the owned object, for the same reason as above.
    lu = nullptr;
    FParametrageLu.reset();
  }
}

// ---------------------------------------------------------------------------------------------------
// TOrdreGetStreamBase

TOrdreGetStreamBase::TOrdreGetStreamBase(TInterlocuteur* AInterlocuteur) : TRequeteReseau(AInterlocuteur) {}

void TOrdreGetStreamBase::TraiterOrdre(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  // Each run starts from a new stream, before any check, so a refused rank leaves an empty stream
  // and not the content of an earlier run.
  FStream.reset(Creer<TMemoryStream>());
  if (FIBase < 0 || static_cast<uint32_t>(FIBase) >= NbMaxRangsNetBases)
    throw Exception(FormaterMessage(MsgAucuneBaseAuRang, {std::to_string(FIBase)}));
  TNetBase* base = ListeNetBasesGlobale()->GetNetBase(static_cast<uint32_t>(FIBase));
  if (!base) throw Exception(FormaterMessage(MsgAucuneBaseAuRang, {std::to_string(FIBase)}));
  const std::string nom = base->GetNomBase();
  TSansAffichageTrace sansTrace;
  IPtr<IBinaryFormatter> f = FormateurContenu(*FStream);
  Verifier(f->WriteString(nom));
  // The size after the name is the reference for telling an empty serialisation: if it is 12 here
  // and still 12 afterwards, no content was written.
  const int64_t apresNom = FStream->Size();
  if (FTypeBase == FormeBaseSerialisee) {
    base->SerialiserBase(f.get(), true);
    // A file that could not be opened writes nothing: that is no base.
    if (FStream->Size() == apresNom) throw EWriteError(MsgEcritureFluxBaseImpossible);
  } else if (FTypeBase == FormeBaseFichier) {
    // The state lasts until the end of this branch, so it covers the whole writing and is
    // withdrawn even when LeverErreur raises.
    TEtatPendant identifiantNul(*base, ebIdentifiantBaseNul);
    IPtr<IErreur> erreur;
    base->EcrireBase(f.get(), nullptr, nullptr, erreur);
    LeverErreur(erreur);
  }
}

void TOrdreGetStreamBase::SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TRequeteReseau::SerialiserRequete(AFormatter, AFormat);
  AFormatter->WriteInteger(FIBase);
  AFormatter->WriteCardinal(FTypeBase);
}

void TOrdreGetStreamBase::DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TRequeteReseau::DeserialiserRequete(AFormatter, AFormat);
  if (AFormatter->ReadInteger(FIBase) < 0 || AFormatter->ReadCardinal(FTypeBase) < 0)
    throw EFormatterError(MsgErreurLectureFlux);
}

void TOrdreGetStreamBase::SerialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TRequeteReseau::SerialiserReponse(AFormatter, AFormat);
  // The stream is part of the reply in every case: an order that was never run sends an empty one,
  // so that the reader finds the field it expects.
  if (!FStream) FStream.reset(Creer<TMemoryStream>());
  Binaire(AFormatter).WriteStream(*FStream);
}

void TOrdreGetStreamBase::DeserialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TRequeteReseau::DeserialiserReponse(AFormatter, AFormat);
  // The reply is read into a separate stream that replaces FStream only once complete, so a failed
  // reading keeps the former content.
  UniqueObjet<TMemoryStream> flux(Creer<TMemoryStream>());
  if (Binaire(AFormatter).ReadStream(*flux) < 0) throw EFormatterError(MsgErreurLectureFlux);
  // Reading leaves the position at the end; the user of FStream gets it at the start.
  flux->Seek(0, soBeginning);
  FStream = std::move(flux);
}

}  // namespace nv

NV_SERIALISABLE(nv::TOrdreCreerBaseVide)
NV_SERIALISABLE(nv::TOrdreGetStreamBase)
