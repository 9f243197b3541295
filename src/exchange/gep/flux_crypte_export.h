// The sealed envelope of an export: one XML document that only its recipients can open. The content (the
// zip of the export's dBase files) is encrypted with a fresh AES-128 key in CBC mode; the key and its
// initialisation vector are wrapped for each recipient with the recipient's 2048-bit RSA public key in a
// PKCS #1 v1.5 type 2 block (raw exponentiation, so that the recipients' own readers decode it); the
// sender's descriptive fields are encrypted with the same key, and the customer and machine identifiers
// are given only as salted SHA-256 digests. Layout: docs/formats/enveloppe_export.md, schema
// docs/formats/enveloppe_export.xsd.
//
// Key, initialisation vector and the 205 padding bytes of each wrapped block come from OpenSSL's
// cryptographic generator, made again at each production (the padding bytes are never zero). The salt
// of the digests is the exchanges' setting NomParametreSelEnveloppe, else SelEnveloppeParDefaut. Keys,
// salt and identity texts are never logged.
//
// A document that cannot be completed leaves an empty stream, and `ProduireDansFichier` leaves no new
// file (the older file of that name stays): the document goes to a temporary file renamed once whole.
// The content stream belongs to the caller; producing appends its padding to it. Threads: one at a
// time.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/flux.h"
#include "core/objet.h"
#include "model/shared/destinataire_export.h"

namespace nv {

NV_EXCEPTION(EEnveloppeExport, Exception)

inline constexpr const char* NomParametreSelEnveloppe = "echanges.selEnveloppeExport";
inline constexpr const char* SelEnveloppeParDefaut = "7a3e0b9d52c8f16e4b0a97d3c2e85f1b6d0c4a92";
inline constexpr const char* MsgEnveloppeImpossible = "L'enveloppe de l'export ne peut pas être produite : %s.";

// The integer of 256 bytes read most significant first, and back.
TypeEntierRsa2048 EntierRsaDepuisOctets(const std::string& AOctets);
std::string OctetsDepuisEntierRsa(const TypeEntierRsa2048& AEntier);
// Standard Base64 with a CR LF after every 76 characters of output (none at the end).
std::string EncoderBase64EnLignes(std::string_view AOctets);

class TFluxCrypteImportExport : public TObject {
  NV_CLASSE(TFluxCrypteImportExport, TObject)
 public:
  TFluxCrypteImportExport(std::string ANumeroClient, std::string ALoginUtilisateur, std::string ARNE,
                          std::string AIdentifiantMachine, std::string ANomEtablissement, std::string ACodePostalVille);

  const std::string& Sel() const { return FSel; }
  void SetSel(std::string ASel) { FSel = std::move(ASel); }

 protected:
  // A new content key and initialisation vector.
  void NouvellesCles();
  // Empty for an empty text; else Base64 of the UTF-8 bytes PKCS #7-padded and encrypted.
  std::string CrypterTexte(std::string_view ATexte) const;
  std::string CrypterOctets(std::string_view AOctets) const;
  std::string EmpreinteSalee(std::string_view AIdentifiant) const;

  std::string FCleAES;                 // 16 bytes
  std::string FVecteurInitialisation;  // 16 bytes
  std::string FNumeroClient, FUtilisateur, FRNE, FIdentifiantMachine, FNomEtablissement, FCodePostalVille;
  std::string FSel;
};

class TFluxCrypteExport : public TFluxCrypteImportExport {
  NV_CLASSE(TFluxCrypteExport, TFluxCrypteImportExport)
 public:
  using TFluxCrypteImportExport::TFluxCrypteImportExport;

  void AjouterDestinataireExport(const TypeInfosDestinataireExport& AInfos) { FDestinataires.push_back(AInfos); }
  // The content to seal (not owned); its padding is appended to it when the envelope is produced.
  void SetBlob(TStream* ABlob) { FBlob = ABlob; }

  // Writes the document into the stream; on any failure the stream is emptied and the error raised.
  void ProduireDansStreamXML(TStream& AStreamXML);
  void ProduireDansFichier(const std::string& ANomFichier);

 private:
  std::string CleEnveloppee(const TypeInfosDestinataireExport& ADestinataire) const;

  TStream* FBlob = nullptr;
  std::vector<TypeInfosDestinataireExport> FDestinataires;
};

}  // namespace nv
