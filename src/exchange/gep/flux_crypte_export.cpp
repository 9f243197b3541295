// The sealed envelope: OpenSSL's generator, AES-128-CBC and digests, the core's modular exponentiation
// for the wrapped keys, and the document built and written through libxml2's tree.
#include "exchange/gep/flux_crypte_export.h"

#include <libxml/tree.h>
#include <libxml/xmlsave.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <system_error>

#include "core/empreintes.h"
#include "core/extensions.h"
#include "core/type_version.h"

namespace nv {

namespace {

// Seals a content stream into an XML document: one production draws a key and vector, wraps them
// for each recipient, then encrypts or digests the content and the sender's fields. NouvellesCles
// must run before the wrapping and the encryption, since both read FCleAES and
// FVecteurInitialisation from the object. Binary results pass through Base64 on their way into the
// tree. A refused step throws through RefuserEnveloppe; ProduireDansStreamXML then empties its
// stream, ProduireDansFichier deletes its temporary file, and both raise the error again.
[[noreturn]] void RefuserEnveloppe(std::string_view ARaison) {
  std::string message = MsgEnveloppeImpossible;
  message.replace(message.find("%s"), 2, ARaison);
  throw EEnveloppeExport(message);
}

std::string OctetsAleatoires(int ANombre) {
  std::string r(static_cast<size_t>(ANombre), '\0');
  // RAND_bytes answers 1 only on success; with any other result the buffer must not serve as key
  // material.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(r.data()), ANombre) != 1) RefuserEnveloppe("générateur aléatoire");
  return r;
}

// Gives the 16 raw bytes, not hexadecimal text: CleEnveloppee has exactly 16 places left for them.
std::string Md5(std::string_view AOctets) {
  unsigned char empreinte[EVP_MAX_MD_SIZE];
  unsigned int taille = 0;
  if (EVP_Digest(AOctets.data(), AOctets.size(), empreinte, &taille, EVP_md5(), nullptr) != 1) RefuserEnveloppe("MD5");
  return std::string(reinterpret_cast<const char*>(empreinte), taille);
}

std::string Sha256(std::string_view AOctets) {
  unsigned char empreinte[EVP_MAX_MD_SIZE];
  unsigned int taille = 0;
  if (EVP_Digest(AOctets.data(), AOctets.size(), empreinte, &taille, EVP_sha256(), nullptr) != 1)
    RefuserEnveloppe("SHA-256");
  return std::string(reinterpret_cast<const char*>(empreinte), taille);
}

struct TLibererCtx {
  void operator()(EVP_CIPHER_CTX* ACtx) const { EVP_CIPHER_CTX_free(ACtx); }
};
struct TLibererDoc {
  void operator()(xmlDoc* ADoc) const { xmlFreeDoc(ADoc); }
};

// AES-128-CBC of a whole number of blocks, without padding of its own.
std::string ChiffrerCbc(const std::string& ACle, const std::string& AVecteur, std::string_view AOctets) {
  std::unique_ptr<EVP_CIPHER_CTX, TLibererCtx> ctx(EVP_CIPHER_CTX_new());
  // The extra block is headroom for the cipher's output; the string is cut to the bytes really
  // written below.
  std::string sortie(AOctets.size() + 16, '\0');
  int n = 0, fin = 0;
  const auto* cle = reinterpret_cast<const unsigned char*>(ACle.data());
  const auto* iv = reinterpret_cast<const unsigned char*>(AVecteur.data());
  auto* out = reinterpret_cast<unsigned char*>(sortie.data());
  // The order matters: a null context stops the chain before it is used. With padding off, the
  // final call fails if the input is not a multiple of 16 bytes, so callers pad first.
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, cle, iv) != 1 ||
      EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1 ||
      EVP_EncryptUpdate(ctx.get(), out, &n, reinterpret_cast<const unsigned char*>(AOctets.data()),
                        static_cast<int>(AOctets.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), out + n, &fin) != 1)
    RefuserEnveloppe("chiffrement");
  sortie.resize(static_cast<size_t>(n + fin));
  return sortie;
}

std::string AvecPadding(std::string AOctets) {
  // The count runs from 1 to 16, never 0: 5 bytes get 11 bytes of value 11, and 16 bytes get a
  // whole block of value 16. The last byte thus always tells a reader how much to remove.
  const size_t n = 16 - AOctets.size() % 16;
  AOctets.append(n, static_cast<char>(n));
  return AOctets;
}

std::string DateHeureCourante() {
  const std::time_t maintenant = std::time(nullptr);
  std::tm local{};
  localtime_r(&maintenant, &local);
  char texte[32];
  // Local time with a two-digit year, tm_mon counting from 0: 7 March 2025 at 9:05 gives "07/03/25
  // 09:05".
  std::snprintf(texte, sizeof texte, "%02d/%02d/%02d %02d:%02d", local.tm_mday, local.tm_mon + 1, local.tm_year % 100,
                local.tm_hour, local.tm_min);
  return texte;
}

const xmlChar* X(const char* ATexte) { return reinterpret_cast<const xmlChar*>(ATexte); }

}  // namespace

// The words go least significant first: byte 0 has weight 255 and lands in the top 8 bits of word
// 63. A shorter string fills the integer from the top, so it is not read as a small number; bytes
// past 256 are ignored.
TypeEntierRsa2048 EntierRsaDepuisOctets(const std::string& AOctets) {
  TypeEntierRsa2048 r{};
  for (size_t k = 0; k < 256 && k < AOctets.size(); ++k) {
    const size_t poids = 255 - k;  // byte 0 is the most significant
    // The cast to uint8_t keeps a byte of 0x80 or more from spreading its sign over the rest of
    // the word.
    r[poids / 4] |= uint32_t{static_cast<uint8_t>(AOctets[k])} << (8 * (poids % 4));
  }
  return r;
}

std::string OctetsDepuisEntierRsa(const TypeEntierRsa2048& AEntier) {
  // The length is always 256: leading zero bytes are kept.
  std::string r(256, '\0');
  for (size_t k = 0; k < 256; ++k) {
    const size_t poids = 255 - k;
    r[k] = static_cast<char>((AEntier[poids / 4] >> (8 * (poids % 4))) & 0xFF);
  }
  return r;
}

std::string EncoderBase64EnLignes(std::string_view AOctets) {
  const std::string base64 = EncoderBase64(AOctets);
  std::string r;
  // Two more characters per 76 make one in 38. For 100 bytes, Base64 gives 136 characters, written
  // as lines of 76 and 60 with one break between.
  r.reserve(base64.size() + base64.size() / 38);
  for (size_t i = 0; i < base64.size(); i += 76) {
    if (i > 0) r += "\r\n";
    r.append(base64, i, 76);
  }
  return r;
}

TFluxCrypteImportExport::TFluxCrypteImportExport(std::string ANumeroClient, std::string ALoginUtilisateur,
                                                 std::string ARNE, std::string AIdentifiantMachine,
                                                 std::string ANomEtablissement, std::string ACodePostalVille)
    : FNumeroClient(std::move(ANumeroClient)),
      FUtilisateur(std::move(ALoginUtilisateur)),
      FRNE(std::move(ARNE)),
      FIdentifiantMachine(std::move(AIdentifiantMachine)),
      FNomEtablissement(std::move(ANomEtablissement)),
      FCodePostalVille(std::move(ACodePostalVille)),
      FSel(LireParametreEchange(NomParametreSelEnveloppe).value_or(SelEnveloppeParDefaut)) {}

// Both strings are empty until this runs, while ChiffrerCbc reads 16 bytes from each. Drawing
// again in mid-document would leave fields that the wrapped keys no longer open.
void TFluxCrypteImportExport::NouvellesCles() {
  FCleAES = OctetsAleatoires(16);
  FVecteurInitialisation = OctetsAleatoires(16);
}

std::string TFluxCrypteImportExport::CrypterTexte(std::string_view ATexte) const {
  // Without this test an empty text would come out as one encrypted block of padding instead of an
  // empty element.
  if (ATexte.empty()) return {};
  return CrypterOctets(ATexte);
}

std::string TFluxCrypteImportExport::CrypterOctets(std::string_view AOctets) const {
  return EncoderBase64EnLignes(ChiffrerCbc(FCleAES, FVecteurInitialisation, AvecPadding(std::string(AOctets))));
}

std::string TFluxCrypteImportExport::EmpreinteSalee(std::string_view AIdentifiant) const {
  // The salt comes before the identifier; whoever compares digests must join them in the same
  // order with the same salt.
  return EncoderBase64EnLignes(Sha256(FSel + std::string(AIdentifiant)));
}

std::string TFluxCrypteExport::CleEnveloppee(const TypeInfosDestinataireExport& ADestinataire) const {
  // Layout: 0x00, 0x02, padding at 2 to 206, 0x00 at 207, key at 208, vector at 224, their MD5 at
  // 240. The zeros at 0 and 207 come from this fill and must stay.
  std::string bloc(256, '\0');
  bloc[1] = 0x02;
  std::string bourrage = OctetsAleatoires(205);
  // The first zero after the 0x02 marks the end of the padding, so a zero inside it would make a
  // reader take the key from the wrong place.
  for (char& octet : bourrage)
    while (octet == 0) octet = OctetsAleatoires(1)[0];
  bloc.replace(2, 205, bourrage);
  bloc.replace(208, 16, FCleAES);
  bloc.replace(224, 16, FVecteurInitialisation);
  bloc.replace(240, 16, Md5(FCleAES + FVecteurInitialisation));
  const TypeEntierRsa2048 base = EntierRsaDepuisOctets(bloc);
  TypeEntierRsa2048 resultat{};
  if (!PuissanceModulaireGrandsEntiers(base.data(), ADestinataire.Exposant.data(), ADestinataire.Modulo.data(), 64,
                                       resultat.data()))
    RefuserEnveloppe("clé du destinataire " + ADestinataire.Nom);
  return EncoderBase64EnLignes(OctetsDepuisEntierRsa(resultat));
}

void TFluxCrypteExport::ProduireDansStreamXML(TStream& AStreamXML) {
  try {
    if (!FBlob) RefuserEnveloppe("pas de contenu");
    NouvellesCles();
    // Nodes attached to the document are freed with it, whichever way the function ends.
    std::unique_ptr<xmlDoc, TLibererDoc> doc(xmlNewDoc(X("1.0")));
    xmlNode* racine = xmlNewDocNode(doc.get(), nullptr, X("EXPORT_NORVANE"), nullptr);
    xmlDocSetRootElement(doc.get(), racine);
    // The recipient's name becomes an element name, so one with a space, for example, is refused.
    // xmlNewTextChild escapes characters such as & in the text.
    const auto element = [&](xmlNode* AParent, const std::string& ANom, const std::string& ATexte) {
      if (xmlValidateName(X(ANom.c_str()), 0) != 0) RefuserEnveloppe("nom d'élément " + ANom);
      if (!xmlNewTextChild(AParent, nullptr, X(ANom.c_str()), X(ATexte.c_str()))) RefuserEnveloppe("document");
    };
    element(racine, "VERSION", "1.0");
    if (IPtr<IInformationApplication> information = GetInformationApplication()) {
      TypeVersion version;
      information->GetVersion(version);
      element(racine, "LOGICIEL",
              information->GetNomApplication() + "-" + information->NumeroVersionEnChaine(version, 4, std::string()));
    }
    xmlNode* cles = xmlNewChild(racine, nullptr, X("CLES"), nullptr);
    for (const TypeInfosDestinataireExport& destinataire : FDestinataires)
      element(cles, destinataire.Nom, CleEnveloppee(destinataire));
    // The content: digest and length before the padding, which goes onto the caller's stream.
    const int64_t taille = FBlob->Size();
    FBlob->SetPosition(0);
    std::string contenu(static_cast<size_t>(taille), '\0');
    if (taille > 0) FBlob->ReadBuffer(contenu.data(), taille);
    // Digest and length describe the content without padding, so both are taken before the padding
    // is added.
    element(racine, "VERIFICATION", EncoderBase64(Sha256(contenu)));
    element(racine, "LONGUEUR", CrypterTexte(std::to_string(taille)));
    // For 100 bytes, 100 % 16 is 4, so 12 bytes of value 12 bring the stream and the sealed copy
    // to 112. Producing again from the same stream would start from those 112 bytes.
    const std::string padding(16 - static_cast<size_t>(taille % 16), static_cast<char>(16 - taille % 16));
    FBlob->SetPosition(taille);
    FBlob->WriteBuffer(padding.data(), static_cast<int64_t>(padding.size()));
    contenu += padding;
    element(racine, "CONTENU", EncoderBase64EnLignes(ChiffrerCbc(FCleAES, FVecteurInitialisation, contenu)));
    element(racine, "DATEHEURE", CrypterTexte(DateHeureCourante()));
    element(racine, "UTILISATEUR", CrypterTexte(FUtilisateur));
    element(racine, "RNE", CrypterTexte(FRNE));
    element(racine, "IDENTIFIANTMACHINE", EmpreinteSalee(FIdentifiantMachine));
    element(racine, "NOMETABLISSEMENT", CrypterTexte(FNomEtablissement));
    element(racine, "CODEPOSTALVILLE", CrypterTexte(FCodePostalVille));
    element(racine, "IDENTIFIANTCLIENT", EmpreinteSalee(FNumeroClient));
    xmlChar* texte = nullptr;
    int longueur = 0;
    xmlDocDumpFormatMemoryEnc(doc.get(), &texte, &longueur, "UTF-8", 1);
    if (!texte) RefuserEnveloppe("écriture du document");
    // libxml2 allocated this buffer, so it is released with xmlFree.
    std::unique_ptr<xmlChar, void (*)(void*)> possede(texte, [](void* p) { xmlFree(p); });
    AStreamXML.WriteBuffer(texte, longueur);
  } catch (...) {
    AStreamXML.SetSize(0);
    throw;
  }
}

void TFluxCrypteExport::ProduireDansFichier(const std::string& ANomFichier) {
  const std::string temporaire = ANomFichier + ".tmp~";
  std::error_code erreur;
  try {
    {
      // The inner block closes the file before it is renamed.
      TFileStream fichier(temporaire, fmCreate);
      ProduireDansStreamXML(fichier);
      if (!fichier.Flush()) RefuserEnveloppe("écriture du fichier");
    }
    std::filesystem::rename(temporaire, ANomFichier, erreur);
    if (erreur) RefuserEnveloppe(erreur.message());
  } catch (...) {
    // The overload with an error code does not throw, so the first error is the one the caller
    // receives.
    std::filesystem::remove(temporaire, erreur);
    throw;
  }
}

}  // namespace nv
