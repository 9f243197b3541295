// The streams of the server component: streams asked by a client and sent in pieces, and streams a
// client offers, taken after the server asked them, piece by piece.
#include "serveur/composant_serveur.h"

#include <algorithm>
#include <cstring>

#include "core/flux.h"
#include "core/octets.h"
#include "kernel/liste_net_bases.h"
#include "model/timetable/verrous_compactage.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/trames.h"
#include "serveur/internal/composant_serveur_aides.h"
#include "users/instanciateur_base_utilisateurs.h"

namespace nv {

using internal::EntreesCryptees;
using internal::TEntreeContexte;

// ---------------------------------------------------------------------------------------------------
// Streams

bool TNvServeur::TraiterDemandeStream(const TypeAdresseSocket&, const TypeInfosEchange& AInfos, uint32_t,
                                      const void* ADonnees, uint32_t ATaille) {
  // The payload is a single byte, the genre. Any other size gets no answer at all, whereas past
  // the two early returns each request ends either in RefuserStream or in SignalerStreamPret.
  if (ATaille != 1) return true;
  const int32_t ident = Expediteur(AInfos);
  if (ident == 0) return true;
  const auto genre = static_cast<TypeGenreStream>(*static_cast<const uint8_t*>(ADonnees));
  const TypeClient c = FTcp->GetPointeurClientConnecte();
  std::string contenu;
  bool pret = false;
  if (c.EstLogue() && EntreesCryptees(c) && FSurPreparerStream) {
    // The handler receives ContexteCourant(), so this entry, built from the client's context, has
    // to come before the call and stay in scope during it. An exception counts as a refusal.
    TEntreeContexte entree(FContextes, ContexteDuClient(c));
    try {
      pret = FSurPreparerStream(genre, *ContexteCourant(), contenu);
    } catch (const std::exception&) {
      pret = false;
    }
  }
  std::string compresse;
  if (pret) pret = CompresserFlux(contenu, compresse);
  TypeInfosStreamEmission infos;
  // The emission is opened only once the content is prepared and compressed, so a request refused
  // before this point leaves an emission already open for the client as it was.
  if (pret) {
    FTcp->OuvrirInfosStreamEmission(ident);
    pret = FTcp->GetInfosStreamEmission(ident, infos) && infos.Stream;
  }
  if (!pret) {
    FTcp->RefuserStream(AuClient(ident), genre);
    return true;
  }
  infos.Stream->SetSize(0);
  infos.Stream->WriteBuffer(compresse.data(), static_cast<int64_t>(compresse.size()));
  infos.Stream->SetPosition(0);
  // The size announced is the compressed one, because positions and lengths asked later count
  // compressed bytes. infos is a local copy: it must be stored back before the client is told the
  // stream is ready.
  infos.Taille = static_cast<uint32_t>(compresse.size());
  infos.NbRecu = 0;
  FTcp->SetInfosStreamEmission(ident, infos);
  FTcp->SignalerStreamPret(AuClient(ident), genre, static_cast<int32_t>(compresse.size()));
  return true;
}

// The client drives the transfer: each request gives a position and a length and gets one piece
// back. The emission stays open afterwards, so a piece can be asked again; without an open
// emission the request is ignored.
bool TNvServeur::TraiterDemandeStreamSuivant(const TypeAdresseSocket&, const TypeInfosEchange& AInfos, uint32_t,
                                             const void* ADonnees, uint32_t ATaille) {
  if (ATaille != sizeof(TypeDemandeStreamSuivant)) return true;
  const int32_t ident = Expediteur(AInfos);
  if (ident == 0) return true;
  TypeDemandeStreamSuivant demande;
  std::memcpy(&demande, ADonnees, sizeof demande);
  TypeInfosStreamEmission infos;
  if (!FTcp->GetInfosStreamEmission(ident, infos) || !infos.Stream) return true;
  const uint32_t longueur = std::min<uint32_t>(demande.Longueur, TaillePaquetsFluxMaxKo * 1024);
  FTcp->EnvoyerStreamSuivant(AuClient(ident), static_cast<TypeGenreStream>(demande.StreamDemande), *infos.Stream,
                             demande.PositionStream, longueur);
  // Computed from the position asked rather than added up, so a repeated piece is not counted
  // twice. The sum is 64-bit because 4294967290 + 100 would wrap to 94 in 32 bits. With Taille
  // 1000, position 900 and length 200, the result is capped at 1000.
  infos.NbRecu = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{demande.PositionStream} + longueur, infos.Taille));
  FTcp->SetInfosStreamEmission(ident, infos);
  return true;
}

bool TNvServeur::TraiterStreamBienRecu(const TypeAdresseSocket&, const TypeInfosEchange& AInfos, uint32_t, const void*,
                                       uint32_t ATaille) {
  if (ATaille != 1) return true;
  const int32_t ident = Expediteur(AInfos);
  // The ident alone selects the emission to close; the genre byte is not read.
  if (ident != 0) FTcp->FermerInfosStreamEmission(ident);
  return true;
}

void TNvServeur::OublierConnexion(int32_t AIdent) {
  // Both maps are keyed by ident, so entries left here would apply to a later connection bearing
  // the same ident.
  FStreamsDemandes.erase(AIdent);
  FStreamsEnReception.erase(AIdent);
  // The compaction locks the client took and did not give back, on every open base.
  if (IPtr<ICompactageServeur> compactage = Supports<ICompactageServeur>(GetExtensionCompactageServeur()))
    for (uint32_t rang = 0; rang < ListeNetBasesGlobale()->NombreRangs(); ++rang)
      compactage->EnleverClient(static_cast<uint32_t>(AIdent), rang);
}

// Checked when the server asks for a stream and again when the client offers it, since the
// client's rights or mode may change in between. The range test on the genre stands before the
// shift that uses it.
bool TNvServeur::PeutEnvoyerStream(const TypeClient& AClient, TypeGenreStream AGenre) const {
  if (!FSurLireStream || AGenre > StreamInfosUtilisateur || (FStreamsRecevables & (1u << AGenre)) == 0 ||
      !AClient.EstLogue() || !EntreesCryptees(AClient))
    return false;
  // A genre without a case here is refused even when its bit is set in FStreamsRecevables.
  switch (AGenre) {
    case StreamBase: return AClient.Statut == AutoriseModif && AClient.ModeExclusif;
    case StreamInfosUtilisateur: return true;
  }
  return false;
}

void TNvServeur::TraiterSauverStream(int32_t AIdent, TypeGenreStream AGenre) {
  if (!FTcp->TrouverClientConnecte(AIdent)) return;
  if (!PeutEnvoyerStream(FTcp->GetPointeurClientConnecte(), AGenre)) {
    FTcp->RefuserStream(AuClient(AIdent), AGenre);
    return;
  }
  // One bit per genre, set before the request leaves so that the offer finds it. Asking twice
  // before an offer arrives still leaves one bit, hence one accepted offer.
  FStreamsDemandes[AIdent] |= static_cast<uint8_t>(1u << AGenre);
  FTcp->DemanderStream(AuClient(AIdent), AGenre);
}

// Abandons a reception: what was received so far is dropped. It erases the map entry, so a caller
// holding an iterator to it must copy the genre first and not use the iterator afterwards.
void TNvServeur::RefuserStreamRecu(int32_t AIdent, TypeGenreStream AGenre) {
  FStreamsEnReception.erase(AIdent);
  FTcp->FermerInfosStreamReception(AIdent);
  FTcp->RefuserStream(AuClient(AIdent), AGenre);
}

bool TNvServeur::TraiterStreamPret(const TypeAdresseSocket&, const TypeInfosEchange& AInfos, uint32_t,
                                   const void* ADonnees, uint32_t ATaille) {
  if (ATaille != sizeof(TypeInfosStream)) return true;
  const int32_t ident = Expediteur(AInfos);
  if (ident == 0) return true;
  TypeInfosStream offre;
  std::memcpy(&offre, ADonnees, sizeof offre);
  const auto genre = static_cast<TypeGenreStream>(offre.StreamDemande);
  // Only a stream the server asked, once, and while the connection may still send it.
  const auto demandes = FStreamsDemandes.find(ident);
  const uint8_t bit = genre <= StreamInfosUtilisateur ? static_cast<uint8_t>(1u << genre) : 0;
  const bool demande = bit != 0 && demandes != FStreamsDemandes.end() && (demandes->second & bit) != 0;
  // The bit is spent even if the offer is refused below; the server has to ask again before
  // another offer can pass.
  if (demande) demandes->second &= static_cast<uint8_t>(~bit);
  const TypeClient c = FTcp->GetPointeurClientConnecte();
  TypeInfosStreamReception infos;
  // An ident has at most one reception at a time, and an empty stream is refused, so at least one
  // piece is always awaited.
  bool pris = demande && offre.TailleStream > 0 && !FStreamsEnReception.contains(ident) && PeutEnvoyerStream(c, genre);
  if (pris) {
    FTcp->OuvrirInfosStreamReception(ident);
    pris = FTcp->GetInfosStreamReception(ident, infos) && infos.Stream;
  }
  if (!pris) {
    FTcp->RefuserStream(AuClient(ident), genre);
    return true;
  }
  infos.Taille = static_cast<uint32_t>(offre.TailleStream);
  infos.NbRecu = 0;
  FTcp->SetInfosStreamReception(ident, infos);
  // Recorded before the first piece is requested, because TraiterEnvoiStream ignores pieces from
  // an ident that has no entry here.
  FStreamsEnReception[ident] = genre;
  FTcp->DemanderStreamSuivant(AuClient(ident), genre, 0);
  return true;
}

bool TNvServeur::TraiterEnvoiStream(const TypeAdresseSocket&, const TypeInfosEchange& AInfos, uint32_t,
                                    const void* ADonnees, uint32_t ATaille) {
  const int32_t ident = Expediteur(AInfos);
  if (ident == 0) return true;
  const auto enCours = FStreamsEnReception.find(ident);
  TypeInfosStreamReception infos;
  if (enCours == FStreamsEnReception.end() || !FTcp->GetInfosStreamReception(ident, infos) || !infos.Stream)
    return true;
  const TypeGenreStream genre = enCours->second;
  const auto* octets = static_cast<const uint8_t*>(ADonnees);
  // A piece is the genre byte, a little-endian 32-bit length, then the data from offset 5. The
  // length is read only if the envelope is complete.
  const uint32_t n = ATaille >= TailleEnveloppeStream ? LirePetitBoutiste<uint32_t>(octets + 1) : 0;
  // NbRecu never exceeds Taille, so the subtraction cannot wrap: with 900 of 1000 received, a
  // piece of 100 passes and one of 101 ends the reception.
  if (ATaille < TailleEnveloppeStream || octets[0] != genre || n == 0 || n != ATaille - TailleEnveloppeStream ||
      n > infos.Taille - infos.NbRecu) {
    RefuserStreamRecu(ident, genre);
    return true;
  }
  try {
    infos.Stream->WriteBuffer(octets + 5, n);
  } catch (const std::exception&) {
    RefuserStreamRecu(ident, genre);
    return true;
  }
  infos.NbRecu += n;
  FTcp->SetInfosStreamReception(ident, infos);
  // The next piece is requested only after the previous one is written, starting at the count
  // received, so the data is appended in order.
  if (infos.NbRecu < infos.Taille) {
    FTcp->DemanderStreamSuivant(AuClient(ident), genre, infos.NbRecu);
    return true;
  }
  // This acknowledges the bytes only; unfolding and reading come after and may still fail.
  FTcp->SignalerStreamBienRecu(AuClient(ident), genre);
  // Unfolded from the reception stream itself, before the stream is released.
  std::string contenu;
  const bool deplie = DecompresserFlux(infos.Stream->Contenu(), contenu);
  FStreamsEnReception.erase(enCours);
  FTcp->FermerInfosStreamReception(ident);
  // Stays false if unfolding fails, the client is no longer found, no handler is set, or the
  // handler returns false or throws. Only for StreamBase does that have a consequence.
  bool lu = false;
  if (deplie && FTcp->TrouverClientConnecte(ident)) {
    TEntreeContexte entree(FContextes, ContexteDuClient(FTcp->GetPointeurClientConnecte()));
    try {
      lu = FSurLireStream && FSurLireStream(genre, *ContexteCourant(), contenu);
    } catch (const std::exception&) {
      lu = false;
    }
  }
  // A base that cannot be read leaves its sender's session (the base is read again from its file
  // by whoever served it).
  if (!lu && genre == StreamBase) DeconnecterClient(static_cast<uint32_t>(ident), MDA_DeconnexionParAdministrateur);
  return true;
}

}  // namespace nv
