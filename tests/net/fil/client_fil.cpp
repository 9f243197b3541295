// The conformance program's own client of the wire: frames, the cipher, the session steps, the server
// started as a process.
#include "client_fil.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

// An order travels out as a payload, is compressed into a frame and, once the connection holds a
// session key, is enciphered whole inside a second frame; reading undoes the same layers and
// yields an Ordre. Connexion gathers TCP bytes in a buffer until a frame is complete, while
// Datagrammes takes one frame from each datagram. In a session, Identifier must come before
// Authentifier, which reuses its mask and the server's challenge, and a successful Authentifier
// fills the session key that switches later sends to the cipher. TServeurLance gives the ports to
// connect to and owns the process and its folder until it is destroyed.
extern char** environ;

namespace fil {

// ---------------------------------------------------------------------------------------------------
// Bytes

std::string U16(uint16_t V) { return {static_cast<char>(V & 0xFF), static_cast<char>(V >> 8)}; }

std::string U32(uint32_t V) {
  std::string s(4, '\0');
  // Least significant byte first: 0x40101 gives 01 01 04 00.
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>(V >> (8 * i) & 0xFF);
  return s;
}

uint32_t Lire32(std::string_view S, size_t AOffset) {
  uint32_t v = 0;
  // Reads from the highest byte down. The cast to uint8_t keeps a byte such as 0xFF from being
  // sign-extended over the others, and at() throws std::out_of_range when fewer than four bytes
  // remain.
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(S.at(AOffset + i));
  return v;
}

uint16_t Lire16(std::string_view S, size_t AOffset) {
  return static_cast<uint16_t>(static_cast<uint8_t>(S.at(AOffset)) | static_cast<uint8_t>(S.at(AOffset + 1)) << 8);
}

// The result is 1 + ACapacite bytes whatever the text, so the fields that follow keep their
// offsets: capacity 31 takes 32 bytes. A longer text is cut, and the capacity must stay within 255
// for the length byte to hold it.
std::string ChaineCourte(std::string_view ATexte, size_t ACapacite) {
  std::string s(1 + ACapacite, '\0');
  const size_t n = std::min(ATexte.size(), ACapacite);
  s[0] = static_cast<char>(n);
  std::memcpy(s.data() + 1, ATexte.data(), n);
  return s;
}

std::string LireChaineCourte(std::string_view S, size_t AOffset, size_t ACapacite) {
  // A length byte above the capacity is brought down to it, so the text cannot run into the next
  // field.
  const size_t n = std::min<size_t>(static_cast<uint8_t>(S.at(AOffset)), ACapacite);
  return std::string(S.substr(AOffset + 1, n));
}

std::string Aleatoire(size_t ATaille) {
  std::string s(ATaille, '\0');
  // An empty request skips the generator; a result other than 1 from RAND_bytes means the bytes
  // were not produced.
  if (ATaille && RAND_bytes(reinterpret_cast<unsigned char*>(s.data()), static_cast<int>(ATaille)) != 1)
    throw std::runtime_error("RAND_bytes");
  return s;
}

// ---------------------------------------------------------------------------------------------------
// Frames and the cipher

std::string Charge(uint32_t ACode, int32_t AIdent, uint8_t AGenre, std::string_view ADonnees) {
  // The explicit size 2 keeps the zero byte, at which a plain literal would stop. The header adds
  // up to 2 + 4 + 4 + 1 + 4 = 15 bytes, which LireCharge relies on.
  return std::string("\x01\x00", 2) + U32(ACode) + U32(static_cast<uint32_t>(AIdent)) +
         std::string(1, static_cast<char>(AGenre)) + U32(static_cast<uint32_t>(ADonnees.size())) +
         std::string(ADonnees);
}

namespace {

std::string Tete(uint8_t AMode, size_t ALongueur) {
  return std::string(1, '\x01') + std::string(1, static_cast<char>(AMode)) + U32(static_cast<uint32_t>(ALongueur));
}

std::string Md5(std::string_view A) {
  unsigned char d[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(A.data(), A.size(), d, &n, EVP_md5(), nullptr);
  return std::string(reinterpret_cast<const char*>(d), n);
}

// AES-128-CTR from AIv over the bytes (the same both ways).
std::string Ctr(std::string_view AOctets, std::string_view ACle, std::string_view AIv) {
  std::string utf16;
  // Each byte of the key text is followed by a zero byte, which is UTF-16LE for ASCII characters.
  // The MD5 of the result is 16 bytes, the size of an AES-128 key.
  for (char c : ACle) utf16 += std::string{c, '\0'};
  const std::string cle = Md5(utf16);
  std::string sortie(AOctets.size(), '\0');
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  int n = 0;
  EVP_EncryptInit_ex(ctx, EVP_aes_128_ctr(), nullptr, reinterpret_cast<const unsigned char*>(cle.data()),
                     reinterpret_cast<const unsigned char*>(AIv.data()));
  EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(sortie.data()), &n,
                    reinterpret_cast<const unsigned char*>(AOctets.data()), static_cast<int>(AOctets.size()));
  EVP_CIPHER_CTX_free(ctx);
  return sortie;
}

std::string Inflater(std::string_view AZ) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) throw std::runtime_error("inflateInit");
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(AZ.data()));
  z.avail_in = static_cast<uInt>(AZ.size());
  std::string sortie;
  int r = Z_OK;
  // Inflates in pieces of 4096 bytes, since the clear size is not known beforehand. A truncated
  // stream ends the loop with a code other than Z_STREAM_END and throws below, after inflateEnd
  // has released the state.
  while (r == Z_OK) {
    char morceau[4096];
    z.next_out = reinterpret_cast<Bytef*>(morceau);
    z.avail_out = sizeof morceau;
    r = inflate(&z, Z_NO_FLUSH);
    sortie.append(morceau, sizeof morceau - z.avail_out);
    if (r == Z_BUF_ERROR && z.avail_in == 0) break;
  }
  inflateEnd(&z);
  if (r != Z_STREAM_END) throw std::runtime_error("flux zlib illisible");
  return sortie;
}

Ordre LireCharge(std::string_view P, uint8_t AMode) {
  // The size test comes first so that the read at offset 11 is in range. The declared data length
  // must match exactly: 20 bytes of payload must announce 5.
  if (P.size() < 15 || Lire32(P, 11) != P.size() - 15) throw std::runtime_error("charge mal formée");
  return {Lire32(P, 2), static_cast<int32_t>(Lire32(P, 6)), static_cast<uint8_t>(P[10]), AMode,
          std::string(P.substr(15))};
}

}  // namespace

std::string TrameCompressee(std::string_view ACharge, uint8_t AMode) {
  // compressBound gives the worst-case size; compress then writes the real size into taille, and
  // the buffer is cut to it before the head is built.
  uLongf taille = compressBound(static_cast<uLong>(ACharge.size()));
  std::string z(taille, '\0');
  compress(reinterpret_cast<Bytef*>(z.data()), &taille, reinterpret_cast<const Bytef*>(ACharge.data()),
           static_cast<uLong>(ACharge.size()));
  z.resize(taille);
  return Tete(AMode, z.size()) + z;
}

std::string Cle(std::string_view A, std::string_view B) {
  // With "a" and "b" the bytes are 1E 61 1F 62 1E.
  return "\x1E" + std::string(A) + "\x1F" + std::string(B) + "\x1E";
}

std::string Cle(std::string_view A, std::string_view B, std::string_view C, std::string_view D) {
  return "\x1E" + std::string(A) + "\x1F" + std::string(B) + "\x1F" + std::string(C) + "\x1F" + std::string(D) + "\x1E";
}

std::string Chiffrer(std::string_view AClair, std::string_view ACle) {
  const size_t n = AClair.size();
  // Rounds up to the next multiple of 16 and adds a full block when n is already one: 20 gives 32,
  // 48 gives 64. There is thus at least one byte of padding.
  const size_t p = n - n % 16 + 16;
  const std::string iv = Aleatoire(16);
  const std::string donnees = std::string(AClair) + Aleatoire(p - n);
  // The head is 16 + 16 + 4 + 4 = 40 bytes, hence a total of p + 40. The MD5 covers the clear data
  // without its padding, which lets Dechiffrer recognise a wrong key.
  return iv + Md5(AClair) + U32(static_cast<uint32_t>(p + 40)) + U32(static_cast<uint32_t>(n)) + Ctr(donnees, ACle, iv);
}

std::optional<std::string> Dechiffrer(std::string_view ABloc, std::string_view ACle) {
  // 56 is the 40-byte head plus the smallest padded data, 16 bytes. The block must fill ABloc
  // exactly, so callers cut it out of its surroundings first.
  if (ABloc.size() < 56 || Lire32(ABloc, 32) != ABloc.size()) return std::nullopt;
  const uint32_t n = Lire32(ABloc, 36);
  if (n > ABloc.size() - 40) return std::nullopt;
  std::string clair = Ctr(ABloc.substr(40), ACle, ABloc.substr(0, 16));
  // Drops the padding before the MD5 is compared, as it was computed without it.
  clair.resize(n);
  if (Md5(clair) != ABloc.substr(16, 16)) return std::nullopt;
  return clair;
}

std::string TrameChiffree(std::string_view ACharge, std::string_view ACle) {
  const std::string bloc = Chiffrer(TrameCompressee(ACharge), ACle);
  return Tete(2, bloc.size()) + bloc;
}

// ---------------------------------------------------------------------------------------------------
// Records

namespace {
// 256 bytes of short string and four integers make 272, which is TailleVersion.
std::string Version() { return ChaineCourte("ZYV", 255) + U32(16) + U32(0) + U32(0) + U32(0); }
}  // namespace

std::string HoteClient(uint8_t AGenre, std::string_view AMachine) {
  // 1 + 32 + 272 = 305 bytes.
  return std::string(1, static_cast<char>(AGenre)) + ChaineCourte(AMachine, 31) + Version();
}

std::string HoteClientAncien(uint8_t AGenre, std::string_view AMachine) {
  // 1 + 32 + 5 × 4 = 53 bytes; five integers stand where the newer record has its version.
  return std::string(1, static_cast<char>(AGenre)) + ChaineCourte(AMachine, 31) + U32(0) + U32(16) + U32(0) + U32(0) +
         U32(0);
}

// ---------------------------------------------------------------------------------------------------
// A TCP connection

namespace {
sockaddr_in Adresse(uint8_t ADernier, uint16_t APort) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(APort);
  // The last byte is put into the loopback network: 5 gives 127.0.0.5.
  a.sin_addr.s_addr = htonl(0x7F000000u | ADernier);
  return a;
}
using Horloge = std::chrono::steady_clock;
// Never negative, because poll takes a negative delay as an endless wait.
int Reste(Horloge::time_point AFin) {
  return static_cast<int>(
      std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::milliseconds>(AFin - Horloge::now()).count()));
}
}  // namespace

Connexion::Connexion(uint16_t APort, uint8_t ASource) {
  FSocket = ::socket(AF_INET, SOCK_STREAM, 0);
  // Source port 0 lets the system choose a free one; only the source address matters here.
  const sockaddr_in source = Adresse(ASource, 0), serveur = Adresse(1, APort);
  if (FSocket < 0 || ::bind(FSocket, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
      ::connect(FSocket, reinterpret_cast<const sockaddr*>(&serveur), sizeof serveur) != 0) {
    // Any failed step leaves FSocket at -1, which is what Ouverte() tests and what keeps the
    // destructor from closing a descriptor twice.
    if (FSocket >= 0) ::close(FSocket);
    FSocket = -1;
  }
}

Connexion::~Connexion() {
  if (FSocket >= 0) ::close(FSocket);
}

void Connexion::EnvoyerOctets(std::string_view AOctets) {
  while (!AOctets.empty()) {
    // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a closed
    // connection into an error instead of a SIGPIPE that would end the test program. An error is
    // not reported: the caller notices it through a missing answer.
    const ssize_t n = ::send(FSocket, AOctets.data(), AOctets.size(), MSG_NOSIGNAL);
    if (n <= 0) return;
    AOctets.remove_prefix(static_cast<size_t>(n));
  }
}

void Connexion::Envoyer(uint32_t ACode, std::string_view ADonnees, uint8_t AGenre) {
  const std::string charge = Charge(ACode, 0, AGenre, ADonnees);
  EnvoyerOctets(FCleSession.empty() ? TrameCompressee(charge) : TrameChiffree(charge, FCleSession));
}

bool Connexion::LireDisponible(int ADelaiMs) {
  pollfd p{FSocket, POLLIN, 0};
  // FFin is tested first, because a socket at its end stays readable and poll would return at once
  // each time.
  if (FFin || ::poll(&p, 1, ADelaiMs) <= 0) return false;
  char tampon[65536];
  const ssize_t n = ::recv(FSocket, tampon, sizeof tampon, 0);
  if (n <= 0) {
    FFin = true;
    return false;
  }
  FRecu.append(tampon, static_cast<size_t>(n));
  return true;
}

// TCP keeps no frame boundaries, so a read may bring half a frame or several. Complete frames
// already in FRecu are returned before any wait, even with a delay of 0. A timeout or a closed
// connection gives nothing, whereas a malformed frame throws.
std::optional<Ordre> Connexion::Suivant(int ADelaiMs) {
  const auto fin = Horloge::now() + std::chrono::milliseconds(ADelaiMs);
  for (;;) {
    if (FRecu.size() >= 6) {
      const uint32_t longueur = Lire32(FRecu, 2);
      if (FRecu[0] != 1 || longueur > TailleMaxTrame) throw std::runtime_error("trame du serveur mal formée");
      if (FRecu.size() >= 6 + longueur) {
        const uint8_t mode = static_cast<uint8_t>(FRecu[1]);
        const std::string corps = FRecu.substr(6, longueur);
        // The body was copied out just before; what remains in the buffer is the start of the next
        // frame.
        FRecu.erase(0, 6 + longueur);
        if (mode != 2) return LireCharge(Inflater(corps), mode);
        const std::optional<std::string> interne = Dechiffrer(corps, FCleSession);
        if (!interne || interne->size() < 6) throw std::runtime_error("bloc chiffré du serveur illisible");
        // The deciphered text is itself a whole frame, so its own 6-byte head is skipped before
        // inflating. The Ordre keeps the outer mode, 2, which lets a test see that it came
        // enciphered.
        return LireCharge(Inflater(interne->substr(6)), mode);
      }
    }
    if (!LireDisponible(Reste(fin))) return std::nullopt;
  }
}

std::optional<Ordre> Connexion::Attendre(uint32_t ACode, int ADelaiMs) {
  const auto fin = Horloge::now() + std::chrono::milliseconds(ADelaiMs);
  // One deadline covers the whole wait, however many other orders come in between. Orders already
  // in FAutres are not searched again.
  while (std::optional<Ordre> o = Suivant(Reste(fin))) {
    if (o->Code == ACode) return o;
    FAutres.push_back(*o);
  }
  return std::nullopt;
}

bool Connexion::FermeeParLeServeur(int ADelaiMs) {
  const auto fin = Horloge::now() + std::chrono::milliseconds(ADelaiMs);
  while (!FFin && Reste(fin) > 0) LireDisponible(Reste(fin));
  // Bytes that arrive during the wait stay in FRecu, and Suivant can still return them afterwards.
  return FFin;
}

// True when no complete order came, also if the connection closed. An order that does come is
// consumed and not kept in FAutres.
bool Connexion::Silence(int ADelaiMs) { return !Suivant(ADelaiMs).has_value(); }

std::optional<Ordre> Connexion::EnvoyerHote(uint8_t AGenre) {
  Envoyer(CM_ENVOYER_HOST, HoteClient(AGenre, "conformite"));
  return Attendre(CM_ENVOYER_HOST);
}

uint8_t Connexion::Identifier(std::string_view A, std::string_view B, std::string_view ACle4) {
  FMasque.clear();
  // Gives 1, 3, 5 up to 31: all below 32, so each points to its own byte of the 32-byte proof.
  for (int i = 0; i < 16; ++i) FMasque += static_cast<char>(2 * i + 1);  // 16 distinct positions
  Envoyer(CM_DEMANDER_IDENTIFICATION, Chiffrer(FMasque, Cle(A, B)));
  const std::optional<Ordre> r = Attendre(CM_REPONDRE_IDENTIFICATION);
  // 0xFF stands for an answer that is missing or too short, 0xFE for one whose enciphered part
  // cannot be read; other values are the server's own result.
  if (!r || r->Donnees.size() < 82) return 0xFF;
  const uint8_t resultat = static_cast<uint8_t>(r->Donnees[80]);
  if (resultat == LoginOk) {
    // The result is at offset 80 and the block runs from 82 to the end of the answer, since
    // Dechiffrer requires its exact size.
    const std::optional<std::string> defi = Dechiffrer(std::string_view(r->Donnees).substr(82), ACle4);
    if (!defi || defi->size() != 16) return 0xFE;
    FDefiServeur = *defi;
  }
  return resultat;
}

uint8_t Connexion::Authentifier(std::string_view ACle4, std::optional<std::string> AClair) {
  FDefiClient = Aleatoire(16);
  std::string preuve = Aleatoire(32);
  // Hides the server's challenge among random bytes at the masked positions: its byte 0 goes to
  // place 1, its byte 15 to place 31. Without a challenge from Identifier the proof stays random.
  for (size_t i = 0; i < 16 && FDefiServeur.size() == 16; ++i)
    preuve[static_cast<uint8_t>(FMasque[i]) % 32] = FDefiServeur[i];
  Envoyer(CM_DEMANDER_AUTHENTIFICATION, Chiffrer(AClair ? *AClair : preuve + FDefiClient, ACle4));
  const std::optional<Ordre> r = Attendre(CM_REPONDRE_AUTHENTIFICATION);
  if (!r || r->Donnees.size() < 162) return 0xFF;
  const uint8_t resultat = static_cast<uint8_t>(r->Donnees[0]);
  if (resultat != LoginOk) return resultat;
  FPreuveServeurJuste = true;
  // The server proves itself the same way, in the 32 bytes after its result. A mismatch shows only
  // in FPreuveServeurJuste; the session key is still taken and the result returned.
  for (size_t i = 0; i < 16; ++i)
    FPreuveServeurJuste &= r->Donnees[1 + static_cast<uint8_t>(FMasque[i]) % 32] == FDefiClient[i];
  const uint32_t c = Lire32(r->Donnees, 156);
  // c is the block's own size, read at 156. Cutting to it matters because Dechiffrer refuses a
  // block with bytes after it.
  const std::optional<std::string> cle = Dechiffrer(std::string_view(r->Donnees).substr(160, c), ACle4);
  // 122 = 2 bytes of length + 60 units of 2 bytes.
  if (!cle || cle->size() != 122) return 0xFE;
  // A UTF-16 short string of capacity 60: its length, then its units.
  FCleSession.clear();
  // Takes the low byte of each unit: a length of 3 reads bytes 2, 4 and 6. Ctr widens them back to
  // UTF-16 when the key is used.
  for (size_t i = 0; i < Lire16(*cle, 0) && i < 60; ++i) FCleSession += (*cle)[2 + 2 * i];
  return resultat;
}

std::pair<uint8_t, uint8_t> Connexion::Loguer(uint8_t AStatut, uint32_t AProfil) {
  // Eight bytes: the profile, the status and three zeros.
  Envoyer(CM_DEMANDER_LOGIN, U32(AProfil) + std::string(1, static_cast<char>(AStatut)) + std::string(3, '\0'));
  const std::optional<Ordre> r = Attendre(CM_REPONDRE_LOGIN);
  if (!r || r->Donnees.size() != 2) return {0xFF, 0xFF};
  return {static_cast<uint8_t>(r->Donnees[0]), static_cast<uint8_t>(r->Donnees[1])};
}

// ---------------------------------------------------------------------------------------------------
// Datagrams

Datagrammes::Datagrammes(uint8_t ASource) {
  FSocket = ::socket(AF_INET, SOCK_DGRAM, 0);
  const sockaddr_in source = Adresse(ASource, 0);
  if (FSocket >= 0 && ::bind(FSocket, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0) {
    ::close(FSocket);
    FSocket = -1;
  }
}

Datagrammes::~Datagrammes() {
  if (FSocket >= 0) ::close(FSocket);
}

void Datagrammes::Envoyer(uint16_t APort, uint32_t ACode, std::string_view ADonnees) {
  const std::string trame = TrameCompressee(Charge(ACode, 0, GE_Unique, ADonnees));
  const sockaddr_in serveur = Adresse(1, APort);
  ::sendto(FSocket, trame.data(), trame.size(), 0, reinterpret_cast<const sockaddr*>(&serveur), sizeof serveur);
}

std::vector<Ordre> Datagrammes::Recevoir(int ADelaiMs) {
  std::vector<Ordre> ordres;
  const auto fin = Horloge::now() + std::chrono::milliseconds(ADelaiMs);
  pollfd p{FSocket, POLLIN, 0};
  // Collects until the whole delay has passed, so a call lasts ADelaiMs even when datagrams came
  // early.
  while (FSocket >= 0 && ::poll(&p, 1, Reste(fin)) > 0) {
    char tampon[65536];
    const ssize_t n = ::recv(FSocket, tampon, sizeof tampon, 0);
    // A read error or a datagram shorter than the 6-byte head ends the collection, keeping what
    // was already received.
    if (n < 6) break;
    const std::string_view d(tampon, static_cast<size_t>(n));
    ordres.push_back(LireCharge(Inflater(d.substr(6, Lire32(d, 2))), static_cast<uint8_t>(d[1])));
  }
  return ordres;
}

// ---------------------------------------------------------------------------------------------------
// The server program

namespace {
std::string LireTout(const std::string& AFichier) {
  std::ifstream f(AFichier, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The number after the last occurrence of the text in the journal; 0 when absent.
uint16_t PortApres(const std::string& AJournal, const std::string& ATexte) {
  const size_t p = AJournal.rfind(ATexte);
  // atoi stops at the first character that is not a digit, so text after the number does no harm.
  return p == std::string::npos ? 0 : static_cast<uint16_t>(std::atoi(AJournal.c_str() + p + ATexte.size()));
}
}  // namespace

TServeurLance::TServeurLance(const std::vector<std::string>& AOptions) {
  const char* tmp = std::getenv("TMPDIR");
  std::string modele = std::string(tmp && *tmp ? tmp : "/tmp") + "/nv-fil-XXXXXX";
  // mkdtemp replaces the X's in place with a unique name. On failure FDossier stays empty, which
  // tells the destructor that there is no folder to remove.
  if (!::mkdtemp(modele.data())) return;
  FDossier = modele;
  for (const char* d : {"/donnees", "/maison", "/instances"}) std::filesystem::create_directory(FDossier + d);
  // The temporary stream closes at the end of this statement, so the password is on disk before
  // the server opens the file as its input.
  std::ofstream(FDossier + "/mdp") << MotDePasse << "\n";

  std::string programme;
  if (const char* p = std::getenv("NV_PROGRAMME_SERVEUR"))
    programme = p;
  else
    programme = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "nv_serveur").string();
  std::vector<std::string> arguments = {programme,    "--dossier", FDossier + "/donnees",       "--port-tcp", "0",
                                        "--port-udp", "0",         "--mot-de-passe-superviseur"};
  arguments.insert(arguments.end(), AOptions.begin(), AOptions.end());
  std::vector<std::string> environnement;
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    // rfind with position 0 tests a prefix. HOME and the instances folder are dropped here and set
    // again below to point into the fresh folder; without NOTIFY_SOCKET the server cannot report
    // to a service manager that watches the tests.
    if (v.rfind("NOTIFY_SOCKET=", 0) != 0 && v.rfind("HOME=", 0) != 0 && v.rfind("XDG_", 0) != 0 &&
        v.rfind("NV_DOSSIER_INSTANCES=", 0) != 0)
      environnement.push_back(v);
  }
  environnement.push_back("HOME=" + FDossier + "/maison");
  environnement.push_back("NV_DOSSIER_INSTANCES=" + FDossier + "/instances");
  std::vector<char*> argv, envp;
  // argv and envp point into these strings, so neither vector may change before posix_spawn
  // returns.
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : environnement) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, (FDossier + "/mdp").c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (FDossier + "/sortie").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Must follow the opening of the output file: actions run in order, and standard error copies
  // what standard output is at that moment.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  const bool lance = ::posix_spawn(&FPid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (!lance) {
    FPid = 0;
    return;
  }
  // The ports it chose, in its journal (UTF-8).
  const auto fin = Horloge::now() + std::chrono::seconds(60);
  while (Horloge::now() < fin && FPortTcp == 0) {
    const std::string journal = Journal();
    FPortTcp = PortApres(journal, "Écoute TCP sur le port ");
    FPortUdp = PortApres(journal, "Écoute UDP sur le port ");
    // The server may end before it listens. waitpid then reaps it, and FPid returns to 0 so that
    // the destructor does not signal a number the system may have given to another process.
    if (FPortTcp == 0 && ::waitpid(FPid, nullptr, WNOHANG) == FPid) {
      FPid = 0;
      return;
    }
    if (FPortTcp == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

TServeurLance::~TServeurLance() {
  // Killed and waited for before the folder goes, so the process no longer writes into it and no
  // zombie stays behind.
  if (FPid > 0) {
    ::kill(FPid, SIGKILL);
    ::waitpid(FPid, nullptr, 0);
  }
  if (!FDossier.empty()) std::filesystem::remove_all(FDossier);
}

std::string TServeurLance::Journal() const { return LireTout(FDossier + "/donnees/serveur.journal"); }

std::string TServeurLance::Sortie() const { return LireTout(FDossier + "/sortie"); }

int TServeurLance::Arreter() {
  if (FPid <= 0) return -1;
  ::kill(FPid, SIGTERM);
  const auto fin = Horloge::now() + std::chrono::seconds(60);
  while (Horloge::now() < fin) {
    int statut = 0;
    if (::waitpid(FPid, &statut, WNOHANG) == FPid) {
      FPid = 0;
      // An end by signal gives 128 plus its number, as shells do: SIGTERM, 15, gives 143.
      return WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + WTERMSIG(statut);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // FPid is kept after a timeout, so the destructor still kills the process.
  return -1;
}

}  // namespace fil
