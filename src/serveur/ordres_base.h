// The two requests by which a peer obtains a whole base from the server as one stream:
// `TOrdreCreerBaseVide` makes the server create an empty base at a rank (optionally remembering it,
// so that the next such request is answered from memory), `TOrdreGetStreamBase` sends the content of
// the base of a rank.
//
// Wire forms (after the class name and the common part of an order, kernel/ordres_reseau.h;
// little-endian):
//   create-empty-base request: Int32 rank | Boolean keep-cache (1 byte) | the creation settings as an
//                              interface in the complete format (class name or "NIL", then content);
//                              reply: the common part only.
//   base-stream request:       Int32 rank | UInt32 form (0 the serialised base, 1 the base in its file
//                              format); reply: the stream (Int32 length, then the bytes), read back
//                              into a new memory stream put at its start.
// Stream and cache contents, written with the sized binary formatter in UTF-8: the base's name (a
// string), then the base (serialised, or in its file format for form 1; any other form: the name
// alone).
//
// Who may create: replacing the base of a rank closes the base the clients work on, so a request run
// for a connection is refused (an exception answer, nothing closed) unless that connection holds the
// exclusive mode and its user is the super-user or administers the server's profile
// (serveur/utilisateur_connecte_requete.h, `IDemandeurRequete`); the server's own code (outside any
// request) may. A base that was loaded at the rank is closed first and its save-modifications flag is
// given to the new one. The new base's files are "BaseVideTests.zyv" in a private folder of the user
// ("nv-<uid>" in the temporary folder, mode 0700, refused when it is a link or another user's).
//
// Failures: anything that fails while the stream is written raises (the peer gets the exception, never
// a partial stream); the display of the reading and writing reports is off while the stream is made
// and put back however it ends; the base state `ebIdentifiantBaseNul` is set for form 1 only while the
// base is written.
//
// The cache: one process-wide memory stream, absent at start, freed by `FinaliserCacheStreamBaseVide`
// and at the end of the process.
//
// Threads: the main thread.
#pragma once

#include <cstdint>
#include <string>

#include "core/flux.h"
#include "kernel/verrouillage_base.h"
#include "serveur/requete_reseau.h"

namespace nv {

inline constexpr const char* NomBaseVide = "BaseVideTests";
inline constexpr const char* ExtensionBaseVide = ".zyv";
inline constexpr const char* MsgCreationBaseVideRefusee =
    "Création d'une base vide refusée : le mode exclusif d'un administrateur est nécessaire";
inline constexpr const char* MsgDossierBaseVideInvalide = "Dossier de la base vide invalide : %s";
inline constexpr const char* MsgAucuneBaseAuRang = "Aucune base au rang %s";
inline constexpr const char* MsgEcritureFluxBaseImpossible = "Écriture du flux de la base impossible";

// The base forms of TOrdreGetStreamBase.
inline constexpr uint32_t FormeBaseSerialisee = 0;
inline constexpr uint32_t FormeBaseFichier = 1;

class TOrdreCreerBaseVide : public TRequeteReseau {
  NV_ORDRE_RESEAU(TOrdreCreerBaseVide, TRequeteReseau)
 public:
  explicit TOrdreCreerBaseVide(TInterlocuteur* AInterlocuteur = nullptr);
  TOrdreCreerBaseVide(int32_t AIBase, bool AGererCache);

  int32_t IBase() const { return FIBase; }
  bool GererCache() const { return FGererCache; }
  IParametrageCreationBase* ParametrageCreationBase() const { return FParametrageCreationBase.get(); }
  void SetParametrageCreationBase(IPtr<IParametrageCreationBase> AParametrage) {
    FParametrageCreationBase = std::move(AParametrage);
    FParametrageLu.reset();
  }

  // The cached stream (nil when none) and its end.
  static TMemoryStream* CacheStreamBaseVide();
  static void FinaliserCacheStreamBaseVide();
  // The file of the new bases (in the user's private temporary folder, created when missing); raises
  // when the folder is not safe.
  static std::string NomFichierBaseVide();

  void TraiterOrdre(IPtr<IResultat>& AResultat) override;
  void SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  // Refuses a request run for a connection that may not replace a base.
  static void VerifierDemandeur();
  // Rebuilds the base from the cache; false when the cache's name is empty or refused (nothing done).
  bool ChargerDepuisCache();
  void CreerBase();

  int32_t FIBase = 0;
  bool FGererCache = false;
  // The settings read from a request, owned by the order when the reader made them owned; the interface
  // below goes first.
  UniqueObjet<TObject> FParametrageLu;
  IPtr<IParametrageCreationBase> FParametrageCreationBase;
};

class TOrdreGetStreamBase : public TRequeteReseau {
  NV_ORDRE_RESEAU(TOrdreGetStreamBase, TRequeteReseau)
 public:
  // Rank 0, form 0.
  explicit TOrdreGetStreamBase(TInterlocuteur* AInterlocuteur = nullptr);

  int32_t IBase() const { return FIBase; }
  void SetIBase(int32_t AValeur) { FIBase = AValeur; }
  uint32_t TypeBase() const { return FTypeBase; }
  void SetTypeBase(uint32_t AValeur) { FTypeBase = AValeur; }
  // The result; nil before the order ran or its reply was read.
  TMemoryStream* Stream() const { return FStream.get(); }

  void TraiterOrdre(IPtr<IResultat>& AResultat) override;
  void SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  int32_t FIBase = 0;
  uint32_t FTypeBase = FormeBaseSerialisee;
  UniqueObjet<TMemoryStream> FStream;
};

}  // namespace nv
