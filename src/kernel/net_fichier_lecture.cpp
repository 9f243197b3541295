// Reading and writing the content of a database file through the database formatters: the whole
// file through a memory image of it (a mapping of the disk file, else a copy), with the replay of its
// journal and the repair of a torn journal; the whole rewrite, the appended journal, and the copy of a
// file without some data.
#include <sys/mman.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <typeinfo>

#include "core/conversion_dynamique.h"
#include "core/exceptions_serialisables.h"
#include "core/fichiers.h"
#include "core/flux.h"
#include "core/journaux_evenements.h"
#include "core/meta_info.h"
#include "kernel/commandes_modification.h"
#include "kernel/comportements_reseau.h"
#include "kernel/controle_base.h"
#include "kernel/formatters_net.h"
#include "kernel/internal/net_fichier_outils.h"
#include "kernel/net_base.h"
#include "kernel/net_donnees.h"
#include "kernel/net_fichier.h"
#include "kernel/progression.h"

namespace nv {

using internal::FluxEnEcriture;

namespace {

// A memory file standing for the disk file for the time of one operation; the disk file is put back
// when the stand-in goes, whatever happened. The flag given (the file's FFichierRemplace) is true while
// the stand-in is in place.
class TFichierMemoire {
 public:
  TFichierMemoire(TFichierReseau*& AFichier, bool& ARemplace, TBinaryFormatterClass AClasse)
      : FPlace(AFichier), FRemplace(ARemplace), FDisque(AFichier) {
    FFlux = Creer<TMemoryStream>();
    FMemoire = Creer<TFichierReseau>(FFlux, true, AClasse);
    FPossede = true;
    FPlace = FMemoire;
    FRemplace = true;
  }
  // Over a memory file the caller keeps across operations (made over a TMemoryStream): emptied here,
  // never freed.
  TFichierMemoire(TFichierReseau*& AFichier, bool& ARemplace, TFichierReseau* AMemoire)
      : FPlace(AFichier),
        FRemplace(ARemplace),
        FDisque(AFichier),
        FFlux(static_cast<TMemoryStream*>(AMemoire->Stream())),
        FMemoire(AMemoire) {
    FFlux->SetSize(0);
    FFlux->Seek(0, soBeginning);
    FPlace = FMemoire;
    FRemplace = true;
  }
  // Puts the disk file back unless the operation replaced it already (a full rewrite installs the
  // new disk file itself).
  ~TFichierMemoire() {
    if (FPlace == FMemoire) FPlace = FDisque;
    FRemplace = false;
    if (FPossede) Liberer(FMemoire);
  }
  TFichierMemoire(const TFichierMemoire&) = delete;
  TFichierMemoire& operator=(const TFichierMemoire&) = delete;

  TMemoryStream& Flux() { return *FFlux; }
  TFichierReseau* Disque() const { return FDisque; }
  // Puts the disk file back before the end of the operation.
  void Restaurer() {
    FPlace = FDisque;
    FRemplace = false;
  }

 private:
  TFichierReseau*& FPlace;
  bool& FRemplace;
  TFichierReseau* FDisque;
  TMemoryStream* FFlux;      // owned by the memory file
  TFichierReseau* FMemoire;  // owned when FPossede
  bool FPossede = false;
};

// The disk file's bytes for the time of a read, through a read-only mapping of the whole file: the
// load reads them in place instead of from a copy of its own, which cost a fresh process as much again
// as the rest of the open (every page of the copy new to it) and held the file twice at the peak.
// Only a file that no one else may write is mapped: a writer that cut it meanwhile would leave the
// mapping pointing past its end, where a read kills the process. Empty (the caller copies the bytes)
// when the stream is not exactly a file stream (a descendant may change its reads), when others may
// write the file, when it is empty or when the system refuses the mapping.
class TVueFichier {
 public:
  explicit TVueFichier(TStream* AFlux) {
    if (!AFlux || typeid(*AFlux) != typeid(TFileStream)) return;
    auto* fichier = static_cast<TFileStream*>(AFlux);
    const uint16_t partage = fichier->ModePartage();
    if (partage != fmShareExclusive && partage != fmShareDenyWrite) return;
    const int64_t taille = fichier->Size();
    if (taille <= 0 || static_cast<uint64_t>(taille) > std::numeric_limits<size_t>::max()) return;
    void* octets =
        ::mmap(nullptr, static_cast<size_t>(taille), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fichier->Handle(), 0);
    if (octets == MAP_FAILED) return;
    FOctets = octets;
    FTaille = taille;
  }
  ~TVueFichier() {
    if (FOctets) ::munmap(FOctets, static_cast<size_t>(FTaille));
  }
  TVueFichier(const TVueFichier&) = delete;
  TVueFichier& operator=(const TVueFichier&) = delete;

  const void* Octets() const { return FOctets; }
  int64_t Taille() const { return FTaille; }

 private:
  void* FOctets = nullptr;
  int64_t FTaille = 0;
};

// The disk file's stream when the appends may go over a room of zeros: exactly a file stream (a
// descendant may change its writes), open for writing, that no one else may write (another writer
// would append behind the room).
TFileStream* FluxAvecReserve(TFichierReseau* AFichier) {
  TStream* flux = AFichier ? AFichier->Stream() : nullptr;
  if (!flux || typeid(*flux) != typeid(TFileStream)) return nullptr;
  auto* fichier = static_cast<TFileStream*>(flux);
  const uint16_t partage = fichier->ModePartage();
  return FluxEnEcriture(fichier) && (partage == fmShareExclusive || partage == fmShareDenyWrite) ? fichier : nullptr;
}

// Writes the event to the event journals (nothing when the application registered none).
void JournaliserEvenement(const std::string& ADescription, const std::string& ADetail) {
  try {
    if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
      journaux->AjouterEvenement(CategorieJournalBase, PrioriteAnomalie, ADescription, ADetail, 1);
  } catch (...) {
  }
}

// The rule of a failed reading step, called from inside a catch block: the exceptions that must reach
// the loading of the base unchanged pass (a journal on a base being converted, an abandon, a missing
// file); an unknown format keeps its class; any other cause is added under AMessage to AErreur, which
// travels in an EExceptionLectureFichier.
[[noreturn]] void RelancerErreurLecture(IPtr<IErreur>& AErreur, const std::string& AMessage) {
  try {
    throw;
  } catch (const EExceptionLectureCommandesSurConversion&) {
    throw;
  } catch (const EExceptionAbandonLecture&) {
    throw;
  } catch (const EExceptionFichierManquant&) {
    throw;
  } catch (const EExceptionFormatFichierInconnu& e) {
    AjouterSousErreur(e.ResultatOuErreur(), AErreur, AMessage);
    throw EExceptionFormatFichierInconnu(AErreur);
  } catch (const EExceptionNet& e) {
    AjouterSousErreur(e.ResultatOuErreur(), AErreur, AMessage);
    throw EExceptionLectureFichier(AErreur);
  } catch (const std::exception& e) {
    AjouterSousErreur(NouvelleErreur(e.what()), AErreur, AMessage);
    throw EExceptionLectureFichier(AErreur);
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Versions and header size

bool TNetFichier::EstALire() {
  if (!FNetBase) return true;
  const TypeVersion base = FNetBase->GetVersion();
  if (FNetDonnees.empty() || EstFichierControle()) return VersionInferieureOuEgale(FVersionCreation, base, 3);
  for (TCustomNetDonnee* donnee : FNetDonnees)
    if (donnee && VersionInferieureOuEgale(donnee->VersionCreation(), base, 3)) return true;
  return false;
}

int32_t TNetFichier::GetTailleEntete() {
  const TNetFormatterClass* classe =
      FListeNetFormatterClass ? FListeNetFormatterClass->GetNetFormatterEcriture() : nullptr;
  return classe ? classe->GetTailleEnteteFichier() : 0;
}

// ---------------------------------------------------------------------------------------------------
// Reading

void TNetFichier::Lire(IFormatter* AFormatter, std::vector<std::string>* AListeDonneesLues, IProgression* AProgression,
                       IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  FPositionJournalTronque = -1;
  FDebutZerosLus = -1;
  FOctetsRetiresJournal = 0;
  FCopieAvantTroncature.clear();
  FTroncatureSeuleFaute = false;
  if (!EstALire()) {
    const std::string version = VersionEnChaine(FNetBase->GetVersion(), false, 4, ".");
    AErreur = NouvelleErreur(FormaterMessage(MsgFichierPasALire, {NomDansMessages(), version}));
    return;
  }
  const std::string entete = FormaterMessage(MsgErreurLectureFichier, {NomDansMessages()});
  if (!AFormatter && !FFichier) throw EExceptionLectureFichier(NouvelleErreur(entete));
  if (!AFormatter) EcrireAjoutsEnAttente();

  const bool depuisStream = FNetBase && FNetBase->EstDansEtat(ebEnChargementDepuisStream);
  IPtr<IErreur> erreurTronque;
  {
    // The mapping outlives the memory file that borrows it.
    TVueFichier vue(!AFormatter && FFichier ? FFichier->Stream() : nullptr);
    TFichierMemoire memoire(FFichier, FFichierRemplace, FFormatterClass);
    TMemoryStream& flux = memoire.Flux();
    if (AFormatter) {
      auto* binaire = ConversionDynamique<IBinaryFormatter>(AFormatter);
      if (!binaire) throw EExceptionLectureFichier(NouvelleErreur(entete));
      if (binaire->ReadStream(flux) < 0) throw EExceptionLectureFichier(NouvelleErreur(entete));
      if (flux.Size() == 0) return;  // this file is absent from the stream
    } else if (vue.Octets()) {
      flux.Emprunter(vue.Octets(), vue.Taille());
    } else {
      TStream* disque = memoire.Disque()->Stream();
      const int64_t position = disque->Position();
      try {
        if (disque->Size() > 0 && flux.CopyFrom(*disque, 0) != disque->Size())
          throw EExceptionLectureFichier(NouvelleErreur(entete));
      } catch (const EStreamError& e) {
        disque->Seek(position, soBeginning);
        throw EExceptionLectureFichier(NouvelleErreur(e.what()));
      }
      disque->Seek(position, soBeginning);
    }
    flux.Seek(0, soBeginning);

    // However the read ends: the base's name translator is cleared and the reading formatter freed
    // here, and the disk file is put back by `memoire`.
    struct TFinLecture {
      TNetFichier* Fichier;
      ~TFinLecture() {
        if (Fichier->FNetBase) Fichier->FNetBase->SetTranslateurNomNetDonnee(nullptr);
        Fichier->FNetFormatterLecture = nullptr;
      }
    } finLecture{this};

    try {
      IPtr<IErreur> erreur;
      FaireAvantLecture(erreur);
      AjouterSousErreur(erreur, AErreur, entete);
      const TNetFormatterClass* classe =
          FListeNetFormatterClass ? FListeNetFormatterClass->ClasseLecture(this) : nullptr;
      if (!classe) throw EExceptionFormatFichierInconnu(NouvelleErreur(MsgFormatFichierInconnu));
      if (depuisStream && EstFichierControle()) FNetBase->SetProduitLu(classe->GetProduitNorvane());
      TNetFormatter* formatter = classe->Create(this);
      FNetFormatterLecture = IPtr<INetFormatter>(formatter);
      FNetFormatterLecture->SetContexte(FContexteSerialisation.get());
      if (FNetBase && !depuisStream) FNetBase->SetTranslateurNomNetDonnee(formatter);

      LireEntete(erreur);
      AjouterSousErreur(erreur, AErreur, entete);
      if (AProgression && depuisStream && EstFichierControle())
        AProgression->SetValeurMax(static_cast<uint32_t>(FNetBase->GetNbNetFichiers() + FNetBase->GetNbNetTables()));
      LireDonnees(AListeDonneesLues, AProgression, erreur);
      AjouterSousErreur(erreur, AErreur, entete);
      LireCommandes(erreur);
      if (FPositionJournalTronque >= 0) erreurTronque = erreur;
      AjouterSousErreur(erreur, AErreur, entete);
      FaireApresLecture(erreur);
      AjouterSousErreur(erreur, AErreur, entete);
    } catch (...) {
      RelancerErreurLecture(AErreur, entete);
    }
  }

  if (FPositionJournalTronque >= 0) CouperJournalTronque(!AFormatter, AErreur, erreurTronque);
  if (FDebutZerosLus >= 0 && !AFormatter) CouperZerosLus();
}

// Zeros behind the journal (the room of a file that was not closed): cut off silently when the file
// is open for writing; otherwise the appends know them for a room, should there be any.
void TNetFichier::CouperZerosLus() {
  FReserve.Oublier();
  if (TronquerFichierDisque(FDebutZerosLus)) return;
  if (TFileStream* flux = FluxAvecReserve(FFichier)) {
    const int64_t taille = flux->Size();
    if (taille > FDebutZerosLus) FReserve.Connaitre(FFichier, FDebutZerosLus, taille);
  }
}

// A torn journal: the complete commands were replayed; the torn tail is cut off the disk file, once
// the whole file is copied aside. The tail is the only fault when the file's error holds nothing but
// the commands' error, and that one nothing but the tail.
void TNetFichier::CouperJournalTronque(bool ADepuisDisque, const IPtr<IErreur>& AErreur,
                                       const IPtr<IErreur>& AErreurTronque) {
  FTroncatureSeuleFaute = AErreur && AErreur->NombreFils() == 1 && AErreurTronque && AErreurTronque->NombreFils() == 1;
  int64_t taille = 0;
  std::string raisonSansCopie;
  bool retire = false;
  if (ADepuisDisque && GarderCopieAvantTroncature(FCopieAvantTroncature, taille, raisonSansCopie)) {
    retire = TronquerFichierDisque(FPositionJournalTronque);
    if (retire) FOctetsRetiresJournal = taille - FPositionJournalTronque;
  }
  const std::string suite = retire                    ? std::string(MsgJournalTronqueRetire)
                            : raisonSansCopie.empty() ? std::string(MsgJournalTronqueConserve)
                                                      : FormaterMessage(MsgJournalTronqueSansCopie, {raisonSansCopie});
  if (AErreurTronque) AErreurTronque->Add(IPtr<IResultat>(NouvelleErreur(suite)));
  JournaliserEvenement(
      MsgJournalTronqueEvenement,
      FormaterMessage(MsgJournalTronque, {NomDansMessages(), std::to_string(FPositionJournalTronque)}) + " " + suite);
}

void TNetFichier::LireEntete(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  FNetFormatterLecture->LireEntete(AErreur);
}

void TNetFichier::LireDonnees(std::vector<std::string>* AListeDonneesLues, IProgression* AProgression,
                              IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  try {
    while (FNetFormatterLecture->EstBlocDonnee()) {
      TCustomNetDonnee* donnee = nullptr;
      IPtr<IErreur> erreur;
      FNetFormatterLecture->LireDonnee(donnee, erreur);
      if (donnee && AListeDonneesLues) AListeDonneesLues->push_back(donnee->NomDonnee());
      AjouterSousErreur(erreur, AErreur, MsgErreurLectureDonnees);
      if (AProgression) AProgression->Progresser(1);
    }
  } catch (...) {
    RelancerErreurLecture(AErreur, MsgErreurLectureDonnees);
  }
}

void TNetFichier::LireCommandes(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  const std::string message = FormaterMessage(MsgErreurLectureCommandes, {NomDansMessages()});
  TStream* flux = FFichier->Stream();
  bool premiere = true;
  int64_t debutBloc = 0;
  // The runs of common article blocks are replayed by the database formatter in one loop.
  auto* database = ConversionDynamique<TNetDatabaseFormatter>(FNetFormatterLecture.get());
  try {
    for (;;) {
      if (database && !premiere) database->RejouerArticlesEnPlace(AErreur, message);
      debutBloc = flux->Position();
      if (!FNetFormatterLecture->EstBlocCommande()) break;
      // The formatter keeps the command (one object per class, read again block after block): it is
      // executed before the next block is read.
      TCommandeModification* commande = nullptr;
      IPtr<IErreur> erreur;
      FNetFormatterLecture->LireCommandeARejouer(commande, erreur);
      AjouterSousErreur(erreur, AErreur, message);
      if (!commande) continue;
      // A journal is never replayed on a base being converted from an older version.
      if (premiere && FNetBase && VersionInferieure(FNetBase->GetVersion(), FNetBase->GetVersionEcriture(), 3))
        throw EExceptionLectureCommandesSurConversion(NouvelleErreur(message));
      premiere = false;
      // Executed locally. An article command of exactly its class is treated as its local execution
      // treats it, without the result also kept in its reply parameter (a replayed command is never
      // answered) nor the behaviour's dispatch.
      IPtr<IResultat> resultat;
      if (&commande->ClassType() == &TCommandeModificationArticle::ClasseStatique())
        commande->TCommandeModification::TraiterOrdre(resultat);
      else
        resultat = commande->Executer(TComportementLocal::ClasseComportement());
      if (resultat && resultat->GetEstUneErreur()) AjouterSousErreur(resultat, AErreur, message);
    }
    // Bytes after the last complete block that make no block: zeros only are the room kept ahead of
    // the journal; anything else, a tail torn inside its tag. The database formatter stops short of the
    // end over zeros only, which it scanned already and names: they are not read a second time.
    if (const int64_t fin = flux->Position(); fin < flux->Size()) {
      if ((database && database->DebutZerosFinaux() == fin) || QueDesZerosJusquALaFin(flux, fin))
        FDebutZerosLus = fin;
      else
        FPositionJournalTronque = fin;
    }
  } catch (const EExceptionJournalTronque& e) {
    FPositionJournalTronque = e.Position() >= 0 ? e.Position() : debutBloc;
  } catch (...) {
    RelancerErreurLecture(AErreur, message);
  }
  if (FPositionJournalTronque >= 0) {
    IPtr<IErreur> tronque = NouvelleErreur(
        FormaterMessage(MsgJournalTronque, {NomDansMessages(), std::to_string(FPositionJournalTronque)}));
    AjouterSousErreur(tronque, AErreur, message);
  }
}

void TNetFichier::FaireAvantLecture(IPtr<IErreur>& AErreur) { AErreur = nullptr; }
void TNetFichier::FaireApresLecture(IPtr<IErreur>& AErreur) { AErreur = nullptr; }

// ---------------------------------------------------------------------------------------------------
// Writing the whole file

void TNetFichier::Ecrire(IFormatter* AFormatter, IProgression* AProgression, bool ATentativeCorrection,
                         IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  try {
    EcrireUneFois(AFormatter, AProgression, AErreur);
  } catch (const EExceptionEcritureFichierPhysique& e) {
    if (!ATentativeCorrection) {
      AErreur = NouvelleErreur(e.what());
      throw;
    }
    VerifierValiditeFichierOuvert(true);
    Ecrire(AFormatter, AProgression, false, AErreur);
  }
}

void TNetFichier::EcrireUneFois(IFormatter* AFormatter, IProgression* AProgression, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (!AFormatter && !FFichier) VerifierValiditeFichierOuvert(true);
  // The file replaced holds every committed block, should the rewrite fail.
  if (!AFormatter) EcrireAjoutsEnAttente();
  const std::string entete = FormaterMessage(MsgErreurEcritureFichier, {NomDansMessages()});
  {
    TFichierMemoire memoire(FFichier, FFichierRemplace, FFormatterClass);
    struct TFinEcriture {
      TNetFichier* Fichier;
      ~TFinEcriture() { Fichier->FNetFormatterEcriture = nullptr; }
    } finEcriture{this};
    try {
      IPtr<IErreur> erreur;
      FaireAvantEcriture(erreur);
      AjouterSousErreur(erreur, AErreur, entete);
      const TNetFormatterClass* classe =
          FListeNetFormatterClass ? FListeNetFormatterClass->GetNetFormatterEcriture() : nullptr;
      if (!classe) {
        AjouterSousErreur(NouvelleErreur(MsgAucuneClasseEcriture), AErreur, entete);
        return;
      }
      FNetFormatterEcriture = IPtr<INetFormatter>(classe->Create(this));
      FNetFormatterEcriture->SetContexte(FContexteSerialisation.get());
      memoire.Flux().Seek(0, soBeginning);
      EcrireEntete(erreur);
      AjouterSousErreur(erreur, AErreur, entete);
      EcrireDonnees(AProgression, erreur);
      AjouterSousErreur(erreur, AErreur, entete);
      FaireApresEcriture(erreur);
      AjouterSousErreur(erreur, AErreur, entete);
      FNetFormatterEcriture = nullptr;
      memoire.Restaurer();

      if (AFormatter) {
        auto* binaire = ConversionDynamique<IBinaryFormatter>(AFormatter);
        if (!binaire || binaire->WriteStream(memoire.Flux()) < 0)
          throw EExceptionEcritureFichier(NouvelleErreur(entete));
      } else {
        memoire.Flux().Seek(0, soBeginning);
        RemplacerFichierDisque(memoire.Flux());
      }
    } catch (const EExceptionEcritureFichierPhysique& e) {
      AjouterSousErreur(e.ResultatOuErreur(), AErreur, entete);
      throw EExceptionEcritureFichierPhysique(AErreur);
    } catch (const EExceptionNet& e) {
      AjouterSousErreur(e.ResultatOuErreur(), AErreur, entete);
      throw EExceptionEcritureFichier(AErreur);
    } catch (const std::exception& e) {
      AjouterSousErreur(NouvelleErreur(e.what()), AErreur, entete);
      throw EExceptionEcritureFichier(AErreur);
    }
  }
  if (!AFormatter && EstFichierControle()) Flush();
}

void TNetFichier::EcrireEntete(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  FNetFormatterEcriture->EcrireEntete(AErreur);
}

void TNetFichier::EcrireDonnees(IProgression* AProgression, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  const std::string message = FormaterMessage(MsgErreurEcritureDonnee, {NomDansMessages()});
  try {
    for (TCustomNetDonnee* donnee : FNetDonnees) {
      IPtr<IErreur> erreur;
      FNetFormatterEcriture->EcrireDonnee(donnee, erreur);
      AjouterSousErreur(erreur, AErreur, message);
      if (AProgression) AProgression->Progresser(1);
    }
  } catch (const EExceptionNet& e) {
    AjouterSousErreur(e.ResultatOuErreur(), AErreur, message);
    throw EExceptionEcritureFichier(AErreur);
  } catch (const std::exception& e) {
    AjouterSousErreur(NouvelleErreur(e.what()), AErreur, message);
    throw EExceptionEcritureFichier(AErreur);
  }
}

void TNetFichier::FaireAvantEcriture(IPtr<IErreur>& AErreur) { AErreur = nullptr; }
void TNetFichier::FaireApresEcriture(IPtr<IErreur>& AErreur) { AErreur = nullptr; }

// ---------------------------------------------------------------------------------------------------
// The journal

void TNetFichier::EcrireCommandes(const std::vector<TCommandeModification*>& ACommandes, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  // The message of a failure, made only when one is reported.
  const auto entete = [this] { return FormaterMessage(MsgErreurEcritureCommandes, {NomDansMessages()}); };
  if (!FFichier) throw EExceptionEcritureFichier(NouvelleErreur(entete()));
  // The memory file is reused from one commit to the next; a failed commit drops it, so that whatever
  // state the failure left behind never reaches the next one. Declared first: it runs after the
  // memory file's stand-in is gone.
  struct TGardeMemoire {
    TNetFichier* Fichier;
    bool Reussi = false;
    ~TGardeMemoire() {
      if (Reussi) return;
      Fichier->FFormatterCommandes = nullptr;
      Liberer(Fichier->FMemoireCommandes);
    }
  } gardeMemoire{this};
  if (FMemoireCommandes && FClasseMemoireCommandes != FFormatterClass) {
    FFormatterCommandes = nullptr;
    Liberer(FMemoireCommandes);
  }
  if (!FMemoireCommandes) {
    FMemoireCommandes = Creer<TFichierReseau>(Creer<TMemoryStream>(), true, FFormatterClass);
    FClasseMemoireCommandes = FFormatterClass;
  }
  TFichierMemoire memoire(FFichier, FFichierRemplace, FMemoireCommandes);
  // Freed before the memory file goes.
  struct TFinAjout {
    TNetFichier* Fichier;
    ~TFinAjout() {
      Fichier->FNetFormatterEcriture = nullptr;
      Fichier->FNecessiteFlush = true;
    }
  } finAjout{this};
  const TNetFormatterClass* classe =
      FListeNetFormatterClass ? FListeNetFormatterClass->GetNetFormatterEcriture() : nullptr;
  if (!classe) {
    AErreur = NouvelleErreur(MsgFormatFichierInconnu);
    gardeMemoire.Reussi = true;
    return;
  }
  const uint64_t generation = TSingletonMetaInfo::Generation();
  if (!FFormatterCommandes || FClasseFormatterCommandes != classe || FGenerationFormatterCommandes != generation) {
    // Made while the memory file stands for the disk file: it writes into the memory file's stream.
    FFormatterCommandes = IPtr<INetFormatter>(classe->Create(this));
    FClasseFormatterCommandes = classe;
    FGenerationFormatterCommandes = generation;
  }
  FNetFormatterEcriture = FFormatterCommandes;
  FNetFormatterEcriture->SetContexte(FContexteSerialisation.get());
  for (TCommandeModification* commande : ACommandes) {
    IPtr<IErreur> erreur;
    FNetFormatterEcriture->EcrireCommande(commande, erreur);
    if (erreur) AjouterSousErreur(erreur, AErreur, entete());
  }
  FNetFormatterEcriture = nullptr;
  memoire.Restaurer();
  TMemoryStream& blocs = memoire.Flux();
  if (FNetBase && FNetBase->TraitementEnCours()) {
    // During a server treatment the blocks wait for the treatment's single append.
    blocs.Seek(0, soBeginning);
    if (blocs.Size() > 0) FAjoutsEnAttente.CopyFrom(blocs, blocs.Size());
    gardeMemoire.Reussi = true;
    // A long treatment writes them on the way. The commit is made whatever this append gives: should
    // it fail, the blocks wait and the end of the treatment tries again (and stops the server then).
    if (FAjoutsEnAttente.Size() >= TailleMaxAjoutsEnAttente) EcrireAjoutsEnAttenteSansEchec();
    return;
  }
  // Outside a treatment: one append at the end of the disk file, after any block still waiting.
  EcrireAjoutsEnAttente();
  AjouterALaFin(blocs, entete);
  gardeMemoire.Reussi = true;
}

void TNetFichier::AjouterALaFin(TMemoryStream& ABlocs, const std::function<std::string()>& AEntete) {
  if (FPositionAjoutBloque >= 0)
    throw EExceptionEcritureCommande(
        NouvelleErreur(FormaterMessage(MsgAjoutNonRetire, {NomDansMessages(), std::to_string(FPositionAjoutBloque)})));
  if (!FFichier) throw EExceptionEcritureFichier(NouvelleErreur(AEntete()));
  TStream* disque = FFichier->Stream();
  // The end of the disk file is its size before the append (one query instead of two).
  int64_t tailleAvant = -1;
  try {
    if (TFileStream* fichier = FluxAvecReserve(FFichier)) {
      const std::string_view octets = ABlocs.Contenu();
      const auto taille = static_cast<int64_t>(octets.size());
      if (!FReserve.Ajouter(FFichier, fichier->Handle(), octets.data(), taille, tailleAvant)) {
        const std::string raison = TexteErreurSysteme(errno);
        FReserve.Oublier();
        throw EExceptionEcritureFichier(NouvelleErreur(AEntete() + " : " + raison));
      }
      // The position stands at the journal's end, as after an append at the end of the file.
      fichier->Seek(tailleAvant + taille, soBeginning);
      return;
    }
    tailleAvant = disque->Seek(0, soEnd);
    if (tailleAvant < 0) throw EExceptionEcritureFichier(NouvelleErreur(AEntete()));
    ABlocs.Seek(0, soBeginning);
    if (ABlocs.Size() > 0 && disque->CopyFrom(ABlocs, 0) != ABlocs.Size())
      throw EExceptionEcritureFichier(NouvelleErreur(AEntete()));
  } catch (...) {
    bool retire = true;
    try {
      if (tailleAvant >= 0 && disque->Size() > tailleAvant) disque->SetSize(tailleAvant);
      retire = tailleAvant < 0 || disque->Size() <= tailleAvant;
    } catch (...) {
      retire = false;
    }
    // A torn block that stays in the file must be the journal's last: a command error stops the
    // server instead of letting the base append again behind it (the next opening cuts the tail off).
    if (!retire) {
      FPositionAjoutBloque = tailleAvant;
      throw EExceptionEcritureCommande(
          NouvelleErreur(FormaterMessage(MsgAjoutNonRetire, {NomDansMessages(), std::to_string(tailleAvant)})));
    }
    try {
      throw;
    } catch (const EExceptionEcritureFichier&) {
      throw;
    } catch (const EWriteError& e) {
      throw EExceptionEcritureFichier(NouvelleErreur(e.what()));
    } catch (const std::exception& e) {
      throw EExceptionEcritureFichier(NouvelleErreur(e.what()));
    }
  }
}

void TNetFichier::EcrireAjoutsEnAttente() {
  // While a memory file stands for the disk file (EcrireCommandes formatting its blocks, a read, a
  // rewrite) the blocks wait for the disk file.
  if (FAjoutsEnAttente.Size() == 0 || FFichierRemplace) return;
  AjouterALaFin(FAjoutsEnAttente, [this] { return FormaterMessage(MsgErreurEcritureCommandes, {NomDansMessages()}); });
  FNecessiteFlush = true;
  // The room of a long treatment is given back; a usual one is kept for the next.
  if (FAjoutsEnAttente.Capacity() > TailleMaxAjoutsEnAttente) {
    FAjoutsEnAttente.Clear();
  } else {
    FAjoutsEnAttente.SetSize(0);
    FAjoutsEnAttente.Seek(0, soBeginning);
  }
}

void TNetFichier::AbandonnerAjoutsEnAttente() { FAjoutsEnAttente.Clear(); }

void TNetFichier::CouperReserve() noexcept {
  if (!FReserve.AUneReserve()) return;
  TFileStream* flux = FFichierRemplace ? nullptr : FluxAvecReserve(FFichier);
  if (!flux) {
    FReserve.Oublier();
    return;
  }
  // The position is kept (within the file as cut).
  const int64_t position = flux->Position();
  const int64_t fin = FReserve.FinJournal(FFichier, flux->Size());
  if (!FReserve.Couper(FFichier, flux->Handle()))
    JournaliserEvenement(MsgReserveNonRetiree, NomDansMessages() + " : " + TexteErreurSysteme(errno));
  if (position >= 0) flux->Seek(std::min(position, fin), soBeginning);
}

int64_t TNetFichier::FinJournal() {
  EcrireAjoutsEnAttente();
  if (!FFichier) return LeFichierExiste() ? TFile::GetSize(FNomFichier) : 0;
  return FReserve.FinJournal(FFichier, FFichier->Stream()->Size());
}

void TNetFichier::EcrireAjoutsEnAttenteSansEchec() noexcept {
  try {
    EcrireAjoutsEnAttente();
  } catch (const std::exception& e) {
    JournaliserEvenement(MsgAjoutsEnAttenteNonEcrits, NomDansMessages() + " : " + e.what());
  } catch (...) {
    JournaliserEvenement(MsgAjoutsEnAttenteNonEcrits, NomDansMessages());
  }
}

IPtr<IFormatter> TNetFichier::GetFormatterEcriture() {
  EcrireAjoutsEnAttente();
  if (!FFichier) {
    IPtr<IErreur> erreur;
    OuvrirFichier(GOF_LectureEcriture, false, erreur);
    if (erreur || !FFichier) return nullptr;
  }
  const TNetFormatterClass* classe =
      FListeNetFormatterClass ? FListeNetFormatterClass->GetNetFormatterEcriture() : nullptr;
  if (!classe) return nullptr;
  FNetFormatterEcriture = IPtr<INetFormatter>(classe->Create(this));
  FNetFormatterEcriture->SetContexte(FContexteSerialisation.get());
  return IPtr<IFormatter>(FNetFormatterEcriture.get());
}

void TNetFichier::FreeFormatterEcriture() { FNetFormatterEcriture = nullptr; }

// ---------------------------------------------------------------------------------------------------
// Partial sending of the data

void TNetFichier::ActiverEnvoiPartielDonnees() {
  for (TCustomNetDonnee* donnee : FNetDonnees)
    if (donnee) donnee->ActiverEnvoiPartiel();
}

void TNetFichier::DesactiverEnvoiPartielDonnees() {
  for (TCustomNetDonnee* donnee : FNetDonnees)
    if (donnee) donnee->DesactiverEnvoiPartiel();
}

// ---------------------------------------------------------------------------------------------------
// A file without some data

void SerialiserFichierSansDonnees(TNetBase* ABase, INetFichier* AFichier, const std::vector<std::string>& AExclus,
                                  IFormatter* AFormatter) {
  bool fait = false;
  try {
    auto* cible = ConversionDynamique<IBinaryFormatter>(AFormatter);
    IListeNetFormatterClass* liste = ABase ? ABase->ListeNetFormatterClass() : nullptr;
    if (cible && liste && AFichier && AFichier->GetFichier()) {
      const TNetFormatterClass* classe = liste->ClasseLecture(AFichier);
      if (!classe) throw EExceptionFormatFichierInconnu(NouvelleErreur(MsgFormatFichierInconnu));
      IPtr<INetFormatter> lecteur(classe->Create(AFichier));
      auto* database = ConversionDynamique<INetDatabaseFormatter>(lecteur.get());
      if (database) {
        UniqueObjet<TSqueletteNetFichier> squelette(database->ConstruireSquelette());
        if (squelette) {
          IPtr<IBinaryFormatter> memoire(Creer<TBinaryFormatter>(AFormatter->GetEncodage(), true));
          database->EcrireDepuisSquelette(squelette.get(), memoire.get(), AExclus);
          cible->WriteStream(*memoire->GetStream());
          fait = true;
        }
      }
    }
  } catch (const std::exception&) {
    fait = false;
  }
  if (!fait && ABase) ABase->SerialiserBase(AFormatter, true);
}

}  // namespace nv
