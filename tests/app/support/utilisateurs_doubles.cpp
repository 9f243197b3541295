// Test doubles of the users database.
#include "app/support/utilisateurs_doubles.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/chaines.h"
#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/octets.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/support/base_xi_fixtures.h"

namespace nv::test {

namespace {

// Users are kept as plain text: this header line, the supervisor's number, then one line per user
// holding identifier, kind, enciphered login in hexadecimal and enciphered password in
// hexadecimal, separated by semicolons. The same text serves the file, its copies and the
// serialised streams, so the writer and the reader of it must change together. The persistent base
// holds the open file, while the users themselves live in the table of the base attached to it;
// without that attachment, reading checks the text and keeps nothing.
constexpr const char* EnteteFichier = "UTILISATEURS-TEST";

// N is deduced from the destination array, so the size passed on follows the enciphered type if
// that changes.
template <size_t N>
void DepuisHexa(const std::string& ATexte, std::array<uint8_t, N>& AOctets) {
  if (!HexadecimalEnOctets(ATexte, AOctets.data(), static_cast<int32_t>(N), CasseHexadecimale::Indifferente))
    throw Exception("Fichier des utilisateurs corrompu");
}

bool EcritureDemandee(TypeModeOuvertureFichier AMode) {
  return AMode == GOF_LectureEcriture || AMode == GOF_LectureEcritureExclusive;
}

// A failing stat answers false, so a file that can't be examined is not taken for a protected one.
// Mode 0444 gives true, 0644 gives false; the group and other bits play no part.
bool SansDroitEcriture(const std::string& ANomFichier) {
  struct stat etat {};
  return ::stat(ANomFichier.c_str(), &etat) == 0 && (etat.st_mode & S_IWUSR) == 0;
}

}  // namespace

// Copied into each persistent base at construction, so set it before creating the base. The two
// failure switches below are instead consulted at each write or copy.
bool TNetBaseUtilisateursTest::AutoriserLectureSeule = false;
bool TNetBaseUtilisateursTest::EchecEcriture = false;
bool TNetBaseUtilisateursTest::EchecCopie = false;

void ReinitialiserDoubles() {
  TNetBaseUtilisateursTest::AutoriserLectureSeule = false;
  TNetBaseUtilisateursTest::EchecEcriture = false;
  TNetBaseUtilisateursTest::EchecCopie = false;
}

// ---------------------------------------------------------------------------------------------------

bool TTableUtilisateursTest::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ITableUtilisateurs>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

uint32_t TTableUtilisateursTest::Ajouter(const std::string& ALogin, const std::string& AMotDePasse,
                                         TypeGenreUtilisateur AGenre) {
  TypeUtilisateur u;
  // Computed before the append, hence the + 1: the first user gets identifier 101 and number 1.
  // Logins are not checked for duplicates here; a lookup finds the first match.
  u.Ident = 100 + static_cast<uint32_t>(Utilisateurs.size()) + 1;
  u.GenreUtilisateur = AGenre;
  nv::ChaineVersLoginCrypte(u.LoginUtilisateur, ALogin);
  nv::ChaineVersMotDePasseCrypte(u.MotDePasse, AMotDePasse);
  Utilisateurs.push_back(u);
  return static_cast<uint32_t>(Utilisateurs.size());
}

// Numbers start at 1, so that 0 can mean "no such login"; callers subtract 1 to index the vector.
uint32_t TTableUtilisateursTest::NumeroDeLogin(const TypeLoginCrypte& ALogin) {
  for (size_t i = 0; i < Utilisateurs.size(); ++i)
    if (LoginsCryptesEgaux(Utilisateurs[i].LoginUtilisateur, ALogin)) return static_cast<uint32_t>(i + 1);
  return 0;
}

uint32_t TTableUtilisateursTest::IdentUtilisateurDeLogin(const TypeLoginCrypte& ALogin) {
  const uint32_t numero = NumeroDeLogin(ALogin);
  return numero ? Utilisateurs[numero - 1].Ident : 0;
}

TypeLoginCrypte TTableUtilisateursTest::LoginUtilisateurDIdent(uint32_t AIdent) {
  const uint32_t numero = IdentEnNumero(AIdent);
  TypeLoginCrypte vide;
  if (numero) return Utilisateurs[numero - 1].LoginUtilisateur;
  // An unknown identifier answers an empty login put through the same conversion as a real one,
  // not a merely default-constructed value.
  nv::ChaineVersLoginCrypte(vide, std::string());
  return vide;
}

uint32_t TTableUtilisateursTest::IdentEnNumero(uint32_t AIdent) {
  // Identifier 0 never matches, even if a text that was read holds a user with that identifier.
  for (size_t i = 0; i < Utilisateurs.size(); ++i)
    if (AIdent != 0 && Utilisateurs[i].Ident == AIdent) return static_cast<uint32_t>(i + 1);
  return 0;
}

bool TTableUtilisateursTest::TryGet(uint32_t ANumero, TypeUtilisateur& AUtilisateur) {
  // Number 0 must be refused before the subtraction, which would wrap around on an unsigned value.
  // On false the output is left untouched.
  if (ANumero == 0 || ANumero > Utilisateurs.size()) return false;
  AUtilisateur = Utilisateurs[ANumero - 1];
  return true;
}

// ---------------------------------------------------------------------------------------------------

TBaseXiUtilisateursTest::TBaseXiUtilisateursTest(uint32_t ARang)
    : TBaseXiUtilisateurs(ARang), FTable(Creer<TTableUtilisateursTest>()) {}

// A null base or one of another class raises EInvalidCast. Users already here keep their place and
// identifier, and the supervisor's number is not changed. Merging a base with itself adds nothing,
// since each login is found.
void TBaseXiUtilisateursTest::FusionnerAvec(TBaseXiUtilisateurs* ABase) {
  // varies: the management hands the other base as any users base
  auto* autre = dynamic_cast<TBaseXiUtilisateursTest*>(ABase);
  if (!autre) throw EInvalidCast(MsgTranstypageIncorrect);
  for (const TypeUtilisateur& u : autre->Table().Utilisateurs)
    if (FTable->NumeroDeLogin(u.LoginUtilisateur) == 0) {
      FTable->Utilisateurs.push_back(u);
      // The incoming identifier is replaced, as it may already be in use here. The size already
      // counts the new user, so no + 1: a third user gets 103, as with Ajouter.
      FTable->Utilisateurs.back().Ident = 100 + static_cast<uint32_t>(FTable->Utilisateurs.size());
    }
}

// ---------------------------------------------------------------------------------------------------

TNetBaseUtilisateursTest::TNetBaseUtilisateursTest() : TNetBaseUtilisateurs(0, nullptr, {}, nullptr, nullptr, nullptr) {
  FAutoriseVerrouillageLectureSeule = AutoriserLectureSeule;
}

// The file is held by a raw owning pointer, so it has to be released here.
TNetBaseUtilisateursTest::~TNetBaseUtilisateursTest() { FermerBase(); }

void TNetBaseUtilisateursTest::AffecterBaseXi(TBaseXi* ABaseXi) {
  TNetBaseUtilisateurs::AffecterBaseXi(ABaseXi);
  // varies: the kernel gives the net base its base as any base
  FBase = dynamic_cast<TBaseXiUtilisateursTest*>(ABaseXi);
}

std::string TNetBaseUtilisateursTest::Texte() {
  std::string texte = std::string(EnteteFichier) + "\n";
  if (!FBase) return texte;
  TTableUtilisateursTest& table = FBase->Table();
  texte += std::to_string(table.NumeroSuperviseur) + "\n";
  for (const TypeUtilisateur& u : table.Utilisateurs)
    texte += std::to_string(u.Ident) + ";" + std::to_string(u.GenreUtilisateur) + ";" +
             OctetsEnHexadecimal(u.LoginUtilisateur.FValeurCryptee.data(), u.LoginUtilisateur.FValeurCryptee.size()) +
             ";" + OctetsEnHexadecimal(u.MotDePasse.FValeurCryptee.data(), u.MotDePasse.FValeurCryptee.size()) + "\n";
  return texte;
}

// Parses into local variables and touches the table only once the whole text is accepted, so a
// malformed text leaves the previous users in place.
void TNetBaseUtilisateursTest::LireTexte(const std::string& ATexte) {
  std::istringstream lignes(ATexte);
  std::string ligne;
  if (!std::getline(lignes, ligne) || ligne != EnteteFichier) throw Exception("Fichier des utilisateurs corrompu");
  std::vector<TypeUtilisateur> utilisateurs;
  uint32_t superviseur = 0;
  try {
    if (!std::getline(lignes, ligne)) throw Exception("Fichier des utilisateurs corrompu");
    superviseur = static_cast<uint32_t>(std::stoul(ligne));
    while (std::getline(lignes, ligne)) {
      std::vector<std::string> champs;
      std::istringstream s(ligne);
      for (std::string champ; std::getline(s, champ, ';');) champs.push_back(champ);
      // An empty line gives no field and is refused too; the newline ending the last user does not
      // produce one.
      if (champs.size() != 4) throw Exception("Fichier des utilisateurs corrompu");
      TypeUtilisateur u;
      u.Ident = static_cast<uint32_t>(std::stoul(champs[0]));
      u.GenreUtilisateur = static_cast<TypeGenreUtilisateur>(std::stoul(champs[1]));
      DepuisHexa(champs[2], u.LoginUtilisateur.FValeurCryptee);
      DepuisHexa(champs[3], u.MotDePasse.FValeurCryptee);
      utilisateurs.push_back(u);
    }
  } catch (const std::logic_error&) {
    throw Exception("Fichier des utilisateurs corrompu");
  }
  if (FBase) {
    FBase->Table().Utilisateurs = std::move(utilisateurs);
    FBase->Table().NumeroSuperviseur = superviseur;
  }
}

// Tries the modes in order and keeps the first that opens. The previous file is closed first, so a
// failure leaves nothing open. A missing file raises EFOpenError, distinct from the locking
// exception raised when no mode works.
void TNetBaseUtilisateursTest::LireBaseDepuisFichiers(const std::string& ANomFichier,
                                                      const std::vector<TypeModeOuvertureFichier>& AStrategies) {
  FermerBase();
  if (!std::filesystem::exists(ANomFichier)) throw EFOpenError("Fichier introuvable : " + ANomFichier);
  for (TypeModeOuvertureFichier mode : AStrategies) {
    // With a 0444 file and a write mode followed by a read mode, the first is skipped and the
    // second is tried.
    if (EcritureDemandee(mode) && SansDroitEcriture(ANomFichier)) continue;
    try {
      FFichier = Creer<TFichierReseau>(ANomFichier, mode, nullptr, false, false, false);
      FModeOuvertureFichier = mode;
      break;
    } catch (const EFOpenError&) {
    }
  }
  if (!FFichier) {
    // The name is set before the handler is called, since the handler receives this object. The
    // exception below follows whether or not a handler is registered.
    FNomBase = ANomFichier;
    if (IGestionResultatVerrouillageFichier* gestion = GestionnaireResultatVerrouillageFichiers())
      gestion->GestionEchecVerrouillage(this, AStrategies.empty() ? GOF_Aucun : AStrategies.back(), GOF_Aucun, {});
    throw EExceptionVerrouillageFichier(IPtr<IResultat>(Creer<TErreur>("Verrouillage impossible")));
  }
  try {
    TStream* flux = FFichier->Stream();
    std::string texte(static_cast<size_t>(flux->Size()), '\0');
    flux->SetPosition(0);
    if (!texte.empty()) flux->ReadBuffer(texte.data(), static_cast<int64_t>(texte.size()));
    LireTexte(texte);
  } catch (...) {
    // GetEstChargee looks only at the file pointer, so a file whose content was refused must not
    // stay open.
    FermerBase();
    throw;
  }
  FNomBase = ANomFichier;
}

// Only the first strategy is used, with no fallback, and it must be a writing mode or EcrireBase
// raises. The initial users are added before the write so that the new file already contains them.
void TNetBaseUtilisateursTest::CreerBaseAvecFichiers(const std::string& ANomFichier,
                                                     const std::vector<TypeModeOuvertureFichier>& AStrategies) {
  FermerBase();
  const TypeModeOuvertureFichier mode = AStrategies.empty() ? GOF_LectureEcritureExclusive : AStrategies.front();
  FFichier = Creer<TFichierReseau>(ANomFichier, mode, nullptr, true, false, false);
  FModeOuvertureFichier = mode;
  FNomBase = ANomFichier;
  GererArticlesInitiaux(true);
  EcrireBase();
}

void TNetBaseUtilisateursTest::EcrireBase() {
  if (!FFichier || !EcritureDemandee(FModeOuvertureFichier) || EchecEcriture)
    throw EExceptionEcritureFichier(IPtr<IResultat>(Creer<TErreur>("Ecriture impossible")));
  const std::string texte = Texte();
  TStream* flux = FFichier->Stream();
  // Truncating first keeps the tail of a longer previous text from surviving after a shorter one.
  flux->SetSize(0);
  flux->SetPosition(0);
  flux->WriteBuffer(texte.data(), static_cast<int64_t>(texte.size()));
  ++NombreEcritures;
}

// Writes the users in memory, not the file's content, so no open file is needed. The inner block
// closes the stream before the rename, which puts the complete copy in place under its final name.
void TNetBaseUtilisateursTest::EnregistrerUneCopieSous(const std::string& ANomFichier, bool) {
  if (EchecCopie) throw EExceptionEcritureFichier(IPtr<IResultat>(Creer<TErreur>("Copie impossible")));
  const std::string temporaire = ANomFichier + ".tmp";
  {
    std::ofstream f(temporaire, std::ios::binary | std::ios::trunc);
    f << Texte();
    if (!f) throw EFCreateError("Impossible de créer le fichier " + temporaire);
  }
  std::filesystem::rename(temporaire, ANomFichier);
}

void TNetBaseUtilisateursTest::FermerBase() {
  // The pointer is cleared before the release, so repeated calls do nothing more. The name and the
  // users in memory stay.
  if (FFichier) std::exchange(FFichier, nullptr)->Free();
  FModeOuvertureFichier = GOF_Aucun;
}

// Can be repeated: "SPR" is added only if absent, and its number is looked up again each time. On
// an empty table it becomes number 1, identifier 101. The call is counted even with no base
// attached.
void TNetBaseUtilisateursTest::GererArticlesInitiaux(bool) {
  ++NombreGestionsArticlesInitiaux;
  if (!FBase) return;
  TTableUtilisateursTest& table = FBase->Table();
  TypeLoginCrypte spr;
  nv::ChaineVersLoginCrypte(spr, "SPR");
  if (!table.NumeroDeLogin(spr)) table.Ajouter("SPR", "", GU_SuperUtilisateur);
  table.NumeroSuperviseur = table.NumeroDeLogin(spr);
}

TStream* TNetBaseUtilisateursTest::FluxFichier() { return FFichier ? FFichier->Stream() : nullptr; }

// Replaces the users without opening a file, so GetEstChargee does not change.
void TNetBaseUtilisateursTest::LireBaseDepuisStream(IFormatter* AFormateur) {
  std::string texte;
  AFormateur->ReadString(texte);
  LireTexte(texte);
}

void TNetBaseUtilisateursTest::SerialiserBase(IFormatter* AFormateur) { AFormateur->WriteString(Texte()); }

// Writes two strings, in this order: the names joined by commas ("a", "b" gives "a,b"), then all
// the users, whatever names were asked for.
void TNetBaseUtilisateursTest::SerialiserDonnees(const std::vector<std::string>& ANoms, IFormatter* AFormateur) {
  std::string noms;
  for (const std::string& nom : ANoms) noms += (noms.empty() ? "" : ",") + nom;
  AFormateur->WriteString(noms);
  AFormateur->WriteString(Texte());
}

// Only the flag travels; DeserialiserDonneesMemoire reads it back and records that it was called.
void TNetBaseUtilisateursTest::SerialiserDonneesMemoire(IFormatter* AFormateur, bool APartielle) {
  AFormateur->WriteBool(APartielle);
}

void TNetBaseUtilisateursTest::DeserialiserDonneesMemoire(IFormatter* AFormateur) {
  AFormateur->ReadBool(DonneesMemoirePartielles);
  DonneesMemoireLues = true;
}

// ---------------------------------------------------------------------------------------------------

bool TInstanciateurBaseUtilisateursTest::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IInstanciateurBase>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

// The two objects are not linked here: the persistent base has no table to fill until
// AffecterBaseXi is called on it.
void TInstanciateurBaseUtilisateursTest::InstancierBaseEtNetBase(uint32_t ARang, TBaseXi*& ABaseXi,
                                                                 TNetBase*& ANetBase) {
  ABaseXi = Creer<TBaseXiUtilisateursTest>(ARang);
  if (MauvaiseClasse)
    ANetBase = Creer<nv_test_base::TNetBaseTest>(0u, nullptr);  // a base of another class than the users'
  else
    ANetBase = Creer<TNetBaseUtilisateursTest>();
}

TNetBase* TInstanciateurBaseUtilisateursTest::GetNetBasePubliee() { throw Exception("Aucune base publiée"); }

// ---------------------------------------------------------------------------------------------------

void TGestionBaseUtilisateursEssai::SerialiserVersFlux(TStream* AStream, bool APartielle) {
  const std::string t = APartielle ? "partielle" : "entiere";
  AStream->Write(t.data(), static_cast<int64_t>(t.size()));
}

void TGestionBaseUtilisateursEssai::DeserialiserDepuisFlux(TStream* AStream, bool ALireBase) {
  // Takes what remains from the current position, so anything the caller has already read is not
  // noted. "partielle" read with the base is noted as "partielle+base".
  std::string t(static_cast<size_t>(AStream->Size() - AStream->Position()), '\0');
  AStream->Read(t.data(), static_cast<int64_t>(t.size()));
  Lus.push_back(t + (ALireBase ? "+base" : ""));
}

bool TGestionBaseUtilisateursEssai::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IGestionBaseUtilisateurs>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

}  // namespace nv::test
