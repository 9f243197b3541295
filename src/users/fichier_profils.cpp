// The users-profiles file: net tables, control file, formatters.
#include "users/fichier_profils.h"

#include <cstring>
#include <string>

#include "core/chaines.h"
#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/garde_echec.h"
#include "core/octets.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/net_base_trans.h"
#include "kernel/net_fichier.h"
#include "users/assemblage_utilisateurs.h"

namespace nv {

namespace {

inline constexpr const char* MsgLectureChampProfils = "Fichier profils : champ illisible dans %s";
inline constexpr const char* MsgEcritureChampProfils = "Fichier profils : écriture impossible dans %s";
// A rights array longer than this is no rights array (the current image is 72 bytes).
inline constexpr int32_t TailleDroitsMax = 4096;

// The users base that a net table, the control file or a formatter of this file belongs to.
TNetBaseUtilisateurs* BaseUtilisateurs(TNetBase* ABase) {
  // varies: the kernel hands these objects their base as any net base, and nil before it has one
  return dynamic_cast<TNetBaseUtilisateurs*>(ABase);
}

// --- the net record's own byte form -------------------------------------------------------------------

class TEcrivainNet {
 public:
  explicit TEcrivainNet(TByteDynArray& ASortie) : FSortie(ASortie) {}
  void Cardinal(uint32_t AValeur) {
    uint8_t octets[4];
    EcrirePetitBoutiste<uint32_t>(octets, AValeur);
    Octets(octets, 4);
  }
  void Octet(uint8_t AValeur) { FSortie.push_back(AValeur); }
  void Octets(const void* AOctets, size_t ATaille) {
    const auto* o = static_cast<const uint8_t*>(AOctets);
    FSortie.insert(FSortie.end(), o, o + ATaille);
  }
  void Chaine(const std::string& ATexte) {
    Cardinal(static_cast<uint32_t>(ATexte.size()));
    Octets(ATexte.data(), ATexte.size());
  }

 private:
  TByteDynArray& FSortie;
};

// Reads a net record of this module; a record cut short raises (it never comes from outside as is:
// the file's fields are checked when they become a record).
class TLecteurNet {
 public:
  TLecteurNet(TOctetsNetArticle AOctets, const std::string& ATable) : FOctets(AOctets), FTable(ATable) {}
  uint32_t Cardinal() {
    uint8_t octets[4];
    Octets(octets, 4);
    return LirePetitBoutiste<uint32_t>(octets);
  }
  uint8_t Octet() {
    uint8_t o = 0;
    Octets(&o, 1);
    return o;
  }
  void Octets(void* ASortie, size_t ATaille) {
    if (ATaille > FOctets.size() - FPosition) Refuser();
    std::memcpy(ASortie, FOctets.data() + FPosition, ATaille);
    FPosition += ATaille;
  }
  std::string Chaine() {
    const uint32_t taille = Cardinal();
    if (taille > FOctets.size() - FPosition) Refuser();
    std::string texte(reinterpret_cast<const char*>(FOctets.data() + FPosition), taille);
    FPosition += taille;
    return texte;
  }

 private:
  [[noreturn]] void Refuser() {
    throw EExceptionLectureFichier(NouvelleErreur(FormaterMessage(MsgLectureChampProfils, {FTable})));
  }
  TOctetsNetArticle FOctets;
  std::string FTable;
  size_t FPosition = 0;
};

// --- the file's fields ---------------------------------------------------------------------------------

class TChampsFichier {
 public:
  TChampsFichier(IFormatter* AFormatter, const std::string& ATable) : F(AFormatter), FTable(ATable) {}

  uint32_t LireCardinal() {
    uint32_t v = 0;
    if (F->ReadLongWord(v) < 4) Refuser();
    return v;
  }
  int32_t LireInteger() {
    int32_t v = 0;
    if (F->ReadLongInt(v) < 4) Refuser();
    return v;
  }
  bool LireBooleen() {
    bool v = false;
    if (F->ReadBool(v) < 1) Refuser();
    return v;
  }
  std::string LireChaine() {
    std::string v;
    if (F->ReadString(v) < 4) Refuser();
    return v;
  }
  std::string LireOctets() {
    const int32_t taille = LireInteger();
    if (taille < 0 || taille > TailleDroitsMax) Refuser();
    std::string octets(static_cast<size_t>(taille), '\0');
    auto binaire = Supports<IBinaryFormatter>(F);
    if (!binaire || (taille > 0 && binaire->ReadBuffer(octets.data(), taille) != taille)) Refuser();
    return octets;
  }
  void EcrireCardinal(uint32_t v) { Verifier(F->WriteLongWord(v) >= 4); }
  void EcrireInteger(int32_t v) { Verifier(F->WriteLongInt(v) >= 4); }
  void EcrireBooleen(bool v) { Verifier(F->WriteBool(v) >= 1); }
  void EcrireChaine(const std::string& v) { Verifier(F->WriteString(v) >= 4); }
  void EcrireOctets(const std::string& v) {
    EcrireInteger(static_cast<int32_t>(v.size()));
    auto binaire = Supports<IBinaryFormatter>(F);
    Verifier(binaire && (v.empty() || binaire->WriteBuffer(v.data(), static_cast<int32_t>(v.size())) ==
                                          static_cast<int32_t>(v.size())));
  }

 private:
  [[noreturn]] void Refuser() {
    throw EExceptionLectureFichier(NouvelleErreur(FormaterMessage(MsgLectureChampProfils, {FTable})));
  }
  void Verifier(bool AReussi) {
    if (!AReussi) throw EExceptionEcritureFichier(NouvelleErreur(FormaterMessage(MsgEcritureChampProfils, {FTable})));
  }

  IFormatter* F;
  std::string FTable;
};

bool EnChargement(TNetBase* ABase) {
  return ABase && (ABase->EstDansEtat(ebEnChargement) || ABase->EstDansEtat(ebEnChargementDepuisStream));
}

// The base an instantiator of this file is given: only InstancierNetTablesUtilisateurs calls them, with
// the users base it instantiates.
TNetBaseUtilisateurs& BaseDesNetTables(TNetBaseMonoFichier* ABase) {
  return static_cast<TNetBaseUtilisateurs&>(*ABase);
}

// The net table of the datum ANom over the base's table of class TXi, set in the base's member of that
// table, which gives it that table's initial-articles manager.
template <class TNet, class TXi>
TNet* AjouterTable(TNetBaseUtilisateurs& ABase, const char* ANom, TNetBaseUtilisateurs::TMembreNetTable AMembre) {
  TNetXiClass fabrique = [](TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi,
                            const std::string& ANomTable) -> TNetXi* {
    return Creer<TNet>(ANetBase, ABaseXi, AXi, ANomTable);
  };
  auto* table = static_cast<TNet*>(ABase.AjouterNetXiMF(fabrique, TXi::ClasseStatique(), ANom));
  ABase.AjouterNetTable(AMembre, table);
  return table;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Server profiles

void TNetProfilServeur::InitialiserInfosArticle(TypeInfosArticle& AInfos) {
  TNetXiBaseUtilisateursType::InitialiserInfosArticle(AInfos);
  AInfos.TailleNetArticle = 4 + 4 * 4 + 16 + 2;  // with empty strings
  AInfos.TailleNetArticlePersistanteFixe = false;
}

void TNetProfilServeur::SerialiserArticle(const TypeProfilServeur& A, TByteDynArray& ANet, IPtr<IErreur>&) {
  TEcrivainNet e(ANet);
  e.Cardinal(A.Ident);
  e.Chaine(A.Nom);
  e.Chaine(A.PortTcpEcoute);
  e.Chaine(A.BaseAssociee);
  e.Chaine(A.PosteHote);
  e.Octets(&A.AdresseHote, sizeof A.AdresseHote);
  e.Octet(A.Iconifier);
  e.Octet(A.DemarrerEnService);
}

void TNetProfilServeur::DeserialiserArticle(TOctetsNetArticle ANet, TypeProfilServeur& A, IPtr<IErreur>&) {
  TLecteurNet l(ANet, NomDonnee());
  A.Ident = l.Cardinal();
  A.Nom = l.Chaine();
  A.PortTcpEcoute = l.Chaine();
  A.BaseAssociee = l.Chaine();
  A.PosteHote = l.Chaine();
  l.Octets(&A.AdresseHote, sizeof A.AdresseHote);
  A.Iconifier = l.Octet() != 0;
  A.DemarrerEnService = l.Octet() != 0;
  A.Charge = false;
  A.EnService = false;
  A.HeureActivation = 0;
  A.Synchronise = true;
  const TypeVersion lue = NetBase()->GetVersionLue();
  if (EnChargement(NetBase()) && lue.NoVersion < 2 && FInterventionsBaseUtilisateurs)
    FInterventionsBaseUtilisateurs->AdapterProfilServeur(lue, A);
}

void TNetProfilServeur::LireNetArticle(IFormatter* AFormatter, TByteDynArray& ANet) {
  TChampsFichier f(AFormatter, NomDonnee());
  TEcrivainNet e(ANet);
  e.Cardinal(f.LireCardinal());
  for (int i = 0; i < 4; ++i) e.Chaine(f.LireChaine());
  TypeAdresseSocketIPv4 adresse;
  adresse.Adresse = static_cast<uint32_t>(f.LireInteger());
  e.Octets(&adresse, sizeof adresse);
  for (int i = 0; i < NombreReservesProfilStocke; ++i) f.LireInteger();
  e.Octet(f.LireBooleen());
  e.Octet(f.LireBooleen());
}

void TNetProfilServeur::EcrireNetArticle(IFormatter* AFormatter, const TByteDynArray& ANet) {
  TLecteurNet l(ANet, NomDonnee());
  TChampsFichier f(AFormatter, NomDonnee());
  f.EcrireCardinal(l.Cardinal());
  for (int i = 0; i < 4; ++i) f.EcrireChaine(l.Chaine());
  TypeAdresseSocketIPv4 adresse;
  l.Octets(&adresse, sizeof adresse);
  f.EcrireInteger(static_cast<int32_t>(adresse.Adresse));
  for (int i = 0; i < NombreReservesProfilStocke; ++i) f.EcrireInteger(0);
  f.EcrireBooleen(l.Octet() != 0);
  f.EcrireBooleen(l.Octet() != 0);
}

void TNetProfilServeur::SerialiserDonneesMemoire(IFormatter* AFormatter) {
  TNetXiBaseUtilisateursType::SerialiserDonneesMemoire(AFormatter);
  TXiProfilServeur* table = FBaseXiUTI ? FBaseXiUTI->FXiProfilServeur : nullptr;
  if (!table) return;
  TCardinalDynArray numeros = table->NumerosArticles();
  std::sort(numeros.begin(), numeros.end());
  for (uint32_t numero : numeros) {
    const TypeProfilServeur& profil = table->Get(numero);
    AFormatter->WriteLongWord(profil.Ident);
    AFormatter->WriteBool(profil.Charge);
    AFormatter->WriteBool(profil.EnService);
    AFormatter->WriteBool(false);
    AFormatter->WriteBool(false);
    for (int i = 0; i < 40 + 7; ++i) AFormatter->WriteLongInt(0);
    AFormatter->WriteTDateTime(profil.HeureActivation);
  }
}

void TNetProfilServeur::DeserialiserDonneesMemoire(IFormatter* AFormatter) {
  LireEnteteDonneesMemoire(AFormatter);
  TXiProfilServeur* table = FBaseXiUTI ? FBaseXiUTI->FXiProfilServeur : nullptr;
  if (!table) return;
  struct Entree {
    uint32_t Ident;
    bool Charge, EnService;
    double HeureActivation;
  };
  std::vector<Entree> entrees;
  TChampsFichier f(AFormatter, NomDonnee());
  const uint32_t nombre = table->NombreArticles();
  for (uint32_t i = 0; i < nombre; ++i) {
    Entree entree{};
    entree.Ident = f.LireCardinal();
    entree.Charge = f.LireBooleen();
    entree.EnService = f.LireBooleen();
    f.LireBooleen();
    f.LireBooleen();
    for (int k = 0; k < 40 + 7; ++k) f.LireInteger();
    if (AFormatter->ReadDouble(entree.HeureActivation) < 8) f.LireCardinal();  // raises: cut short
    entrees.push_back(entree);
  }
  for (const Entree& entree : entrees) {
    const uint32_t numero = table->IdentEnNumero(entree.Ident);
    if (numero == 0) continue;
    TypeProfilServeur profil = table->Get(numero);
    profil.Charge = entree.Charge;
    profil.EnService = entree.EnService;
    profil.HeureActivation = entree.HeureActivation;
    table->ModifierArticle(numero, profil);
  }
}

// ---------------------------------------------------------------------------------------------------
// Users

void TNetUtilisateur::InitialiserInfosArticle(TypeInfosArticle& AInfos) {
  TNetXiBaseUtilisateursType::InitialiserInfosArticle(AInfos);
  AInfos.TailleNetArticle = 4 + 1 + 4 + 68 + 28 + 2 + 8;
  AInfos.TailleNetArticlePersistanteFixe = false;
}

void TNetUtilisateur::SerialiserArticle(const TypeUtilisateur& A, TByteDynArray& ANet, IPtr<IErreur>&) {
  TEcrivainNet e(ANet);
  e.Cardinal(A.Ident);
  e.Octet(static_cast<uint8_t>(A.GenreUtilisateur));
  e.Chaine(A.NomUtilisateur);
  e.Octets(A.LoginUtilisateur.FValeurCryptee.data(), A.LoginUtilisateur.FValeurCryptee.size());
  e.Octets(A.MotDePasse.FValeurCryptee.data(), A.MotDePasse.FValeurCryptee.size());
  e.Octet(A.MDPModifiable);
  e.Octet(A.AdminPotentiel);
  e.Chaine(A.Email);
  e.Chaine(A.IdentifiantLDAP);
}

void TNetUtilisateur::DeserialiserArticle(TOctetsNetArticle ANet, TypeUtilisateur& A, IPtr<IErreur>&) {
  TLecteurNet l(ANet, NomDonnee());
  A.Ident = l.Cardinal();
  const uint8_t genre = l.Octet();
  A.GenreUtilisateur = genre <= GU_Standard ? static_cast<TypeGenreUtilisateur>(genre) : GU_Standard;
  A.NomUtilisateur = l.Chaine();
  l.Octets(A.LoginUtilisateur.FValeurCryptee.data(), A.LoginUtilisateur.FValeurCryptee.size());
  l.Octets(A.MotDePasse.FValeurCryptee.data(), A.MotDePasse.FValeurCryptee.size());
  A.MDPModifiable = l.Octet() != 0;
  A.AdminPotentiel = l.Octet() != 0;
  A.Email = l.Chaine();
  A.IdentifiantLDAP = l.Chaine();
  A.Synchronise = true;
}

void TNetUtilisateur::LireNetArticle(IFormatter* AFormatter, TByteDynArray& ANet) {
  TChampsFichier f(AFormatter, NomDonnee());
  TEcrivainNet e(ANet);
  e.Cardinal(f.LireCardinal());
  const uint32_t genre = f.LireCardinal();
  if (genre > GU_Standard)
    throw EExceptionLectureFichier(NouvelleErreur(FormaterMessage(MsgLectureChampProfils, {NomDonnee()})));
  e.Octet(static_cast<uint8_t>(genre));
  e.Chaine(f.LireChaine());
  const TypeLoginCrypte login = HexaVersLoginCrypte(f.LireChaine());
  const TypeMotDePasseCrypte motDePasse = HexaVersMotDePasseCrypte(f.LireChaine());
  e.Octets(login.FValeurCryptee.data(), login.FValeurCryptee.size());
  e.Octets(motDePasse.FValeurCryptee.data(), motDePasse.FValeurCryptee.size());
  e.Octet(f.LireBooleen());
  e.Octet(f.LireBooleen());
  e.Chaine(f.LireChaine());
  e.Chaine(f.LireChaine());
}

void TNetUtilisateur::EcrireNetArticle(IFormatter* AFormatter, const TByteDynArray& ANet) {
  TLecteurNet l(ANet, NomDonnee());
  TChampsFichier f(AFormatter, NomDonnee());
  f.EcrireCardinal(l.Cardinal());
  f.EcrireCardinal(l.Octet());
  f.EcrireChaine(l.Chaine());
  TypeLoginCrypte login;
  TypeMotDePasseCrypte motDePasse;
  l.Octets(login.FValeurCryptee.data(), login.FValeurCryptee.size());
  l.Octets(motDePasse.FValeurCryptee.data(), motDePasse.FValeurCryptee.size());
  f.EcrireChaine(LoginCrypteVersHexa(login));
  f.EcrireChaine(MotDePasseCrypteVersHexa(motDePasse));
  f.EcrireBooleen(l.Octet() != 0);
  f.EcrireBooleen(l.Octet() != 0);
  f.EcrireChaine(l.Chaine());
  f.EcrireChaine(l.Chaine());
}

// ---------------------------------------------------------------------------------------------------
// User groups

void TNetGroupeUtilisateurs::InitialiserInfosArticle(TypeInfosArticle& AInfos) {
  TNetXiBaseUtilisateursType::InitialiserInfosArticle(AInfos);
  AInfos.TailleNetArticle = 4 + 4 + 1 + 4 + 1 + 4;
  AInfos.TailleNetArticlePersistanteFixe = false;
}

void TNetGroupeUtilisateurs::SerialiserArticle(const TypeGroupeUtilisateurs& A, TByteDynArray& ANet, IPtr<IErreur>&) {
  TEcrivainNet e(ANet);
  e.Cardinal(A.Ident);
  e.Chaine(A.Nom);
  e.Octet(static_cast<uint8_t>(A.Autorisations));
  e.Chaine(std::string(A.Droits.begin(), A.Droits.end()));
  e.Octet(A.DeconnexionAuto);
  e.Cardinal(A.DelaiDeconnexion);
}

void TNetGroupeUtilisateurs::DeserialiserArticle(TOctetsNetArticle ANet, TypeGroupeUtilisateurs& A, IPtr<IErreur>&) {
  TLecteurNet l(ANet, NomDonnee());
  A.Ident = l.Cardinal();
  A.Nom = l.Chaine();
  const uint8_t genre = l.Octet();
  A.Autorisations = genre <= static_cast<uint8_t>(TypeGenreAutorisation::GA_Consult)
                        ? static_cast<TypeGenreAutorisation>(genre)
                        : TypeGenreAutorisation::GA_Consult;
  const std::string droits = l.Chaine();
  A.Droits.assign(droits.begin(), droits.end());
  A.DeconnexionAuto = l.Octet() != 0;
  A.DelaiDeconnexion = l.Cardinal();
  A.Synchronise = true;
  auto* base = BaseUtilisateurs(NetBase());
  if (!base || !FInterventionsBaseUtilisateurs || !EnChargement(base)) return;
  const TypeVersion lue = base->GetVersionLue();
  if (VersionAnterieure(lue, base->GetVersionEcriture()))
    FInterventionsBaseUtilisateurs->AdapterDroitsGroupe(lue, A, A.Droits);
}

void TNetGroupeUtilisateurs::LireNetArticle(IFormatter* AFormatter, TByteDynArray& ANet) {
  TChampsFichier f(AFormatter, NomDonnee());
  TEcrivainNet e(ANet);
  e.Cardinal(f.LireCardinal());
  e.Chaine(f.LireChaine());
  const uint32_t genre = f.LireCardinal();
  if (genre > static_cast<uint32_t>(TypeGenreAutorisation::GA_Consult))
    throw EExceptionLectureFichier(NouvelleErreur(FormaterMessage(MsgLectureChampProfils, {NomDonnee()})));
  e.Octet(static_cast<uint8_t>(genre));
  e.Chaine(f.LireOctets());
  e.Octet(f.LireBooleen());
  e.Cardinal(f.LireCardinal());
}

void TNetGroupeUtilisateurs::EcrireNetArticle(IFormatter* AFormatter, const TByteDynArray& ANet) {
  TLecteurNet l(ANet, NomDonnee());
  TChampsFichier f(AFormatter, NomDonnee());
  f.EcrireCardinal(l.Cardinal());
  f.EcrireChaine(l.Chaine());
  f.EcrireCardinal(l.Octet());
  f.EcrireOctets(l.Chaine());
  f.EcrireBooleen(l.Octet() != 0);
  f.EcrireCardinal(l.Cardinal());
}

// ---------------------------------------------------------------------------------------------------
// Assignments

void TNetAffectationUtilisateur::InitialiserInfosArticle(TypeInfosArticle& AInfos) {
  TNetXiBaseUtilisateursType::InitialiserInfosArticle(AInfos);
  AInfos.TailleNetArticle = 16;
  AInfos.TailleNetArticlePersistanteFixe = true;
}

void TNetAffectationUtilisateur::SerialiserArticle(const TypeAffectationUtilisateur& A, TByteDynArray& ANet,
                                                   IPtr<IErreur>& AErreur) {
  TEcrivainNet e(ANet);
  e.Cardinal(A.Ident);
  e.Cardinal(
      ConvertirNumeroEnIdent(FBaseXiUTI->FXiProfilServeur, A.NumeroProfilServeur, true, XiObj(), AErreur, false, 0));
  e.Cardinal(ConvertirNumeroEnIdent(FBaseXiUTI->FXiUtilisateur, A.NumeroUtilisateur, true, XiObj(), AErreur, false, 0));
  e.Cardinal(ConvertirNumeroEnIdent(FBaseXiUTI->FXiGroupeUtilisateurs, A.NumeroGroupeUtilisateurs, true, XiObj(),
                                    AErreur, false, 0));
}

void TNetAffectationUtilisateur::DeserialiserArticle(TOctetsNetArticle ANet, TypeAffectationUtilisateur& A,
                                                     IPtr<IErreur>& AErreur) {
  TLecteurNet l(ANet, NomDonnee());
  A.Ident = l.Cardinal();
  A.NumeroProfilServeur =
      ConvertirIdentEnNumero(FBaseXiUTI->FXiProfilServeur, l.Cardinal(), true, XiObj(), AErreur, false, 0);
  A.NumeroUtilisateur =
      ConvertirIdentEnNumero(FBaseXiUTI->FXiUtilisateur, l.Cardinal(), true, XiObj(), AErreur, false, 0);
  A.NumeroGroupeUtilisateurs =
      ConvertirIdentEnNumero(FBaseXiUTI->FXiGroupeUtilisateurs, l.Cardinal(), true, XiObj(), AErreur, false, 0);
  A.Synchronise = true;
}

// ---------------------------------------------------------------------------------------------------
// Creation of the net tables

TNetXi* TInstanciateurProfilServeur::Instancier(TNetBaseMonoFichier* ABase) {
  return AjouterTable<TNetProfilServeur, TXiProfilServeur>(BaseDesNetTables(ABase), NomStocke,
                                                           &TNetBaseUtilisateurs::FNetProfilServeur);
}
TNetXi* TInstanciateurUtilisateur::Instancier(TNetBaseMonoFichier* ABase) {
  return AjouterTable<TNetUtilisateur, TXiUtilisateur>(BaseDesNetTables(ABase), NomStocke,
                                                       &TNetBaseUtilisateurs::FNetUtilisateur);
}
TNetXi* TInstanciateurGroupeUtilisateurs::Instancier(TNetBaseMonoFichier* ABase) {
  return AjouterTable<TNetGroupeUtilisateurs, TXiGroupeUtilisateurs>(BaseDesNetTables(ABase), NomStocke,
                                                                     &TNetBaseUtilisateurs::FNetGroupeUtilisateurs);
}
TNetXi* TInstanciateurAffectationUtilisateur::Instancier(TNetBaseMonoFichier* ABase) {
  return AjouterTable<TNetAffectationUtilisateur, TXiAffectationUtilisateur>(
      BaseDesNetTables(ABase), NomStocke, &TNetBaseUtilisateurs::FNetAffectationUtilisateur);
}

void InstancierNetTablesUtilisateurs(TNetBaseUtilisateurs& ABase) {
  for (TInstanciationNetXiUtilisateurs instanciation : TAssemblagesBaseUtilisateurs::Enregistre().NetTables())
    instanciation(&ABase);
}

// ---------------------------------------------------------------------------------------------------
// Control file

TNetControleBaseUtilisateurs::TNetControleBaseUtilisateurs(TNetBase* ANetBase, TBinaryFormatterClass AFormatterClass)
    : TNetControleBase(ANetBase, AFormatterClass, SuffixeFichierProfils) {
  SetFichierDedieParametres(false);
}

TNetControleBase* TNetControleBaseUtilisateurs::CreateControleBase(TNetBase* ANetBase,
                                                                   TBinaryFormatterClass AFormatterClass) {
  return Creer<TNetControleBaseUtilisateurs>(ANetBase, AFormatterClass);
}

void TNetControleBaseUtilisateurs::EcrireCommandes(const std::vector<TCommandeModification*>& /*ACommandes*/,
                                                   IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  auto* base = BaseUtilisateurs(FNetBase);
  // A base being read or not yet on its file keeps its changes for the write that ends the operation.
  if (!base || FEcritAvantCommit || !FichierOuvert() || EnChargement(base) ||
      base->EstDansEtat(ebEcritureDansFichierBase))
    return;
  base->EcrireBase();
}

bool TNetControleBaseUtilisateurs::EcritureAttendue() {
  auto* base = BaseUtilisateurs(FNetBase);
  return base && FichierOuvert() && GetSauverModifications() && base->NetModifierAutorise() && !EnChargement(base) &&
         !base->EstDansEtat(ebEcritureDansFichierBase);
}

void TNetControleBaseUtilisateurs::EcrireAvantCommit() {
  auto* base = BaseUtilisateurs(FNetBase);
  if (!base) return;
  base->EcrireBase();
  FEcritAvantCommit = true;
}

namespace {

class TTransactionProfils : public TNetTransaction {
 public:
  TTransactionProfils(TNetBaseProfils* ABase, bool APourSimulation)
      : TNetTransaction(ABase, APourSimulation), FBase(ABase) {}

  void Commit() override {
    // varies: the control file is of the class the base was opened with
    auto* controle = dynamic_cast<TNetControleBaseUtilisateurs*>(FBase->FichierControle());
    if (!controle || GetTransactionMere() || GetPourSimulation() || !controle->EcritureAttendue()) {
      TNetTransaction::Commit();
      return;
    }
    // The changes are in memory and can still be undone: written first, rolled back when they cannot be.
    {
      auto abandon = EnCasDEchec([&] {
        controle->TerminerCommit();
        Rollback();
      });
      controle->EcrireAvantCommit();
    }
    struct TFin {
      TNetControleBaseUtilisateurs* Controle;
      ~TFin() { Controle->TerminerCommit(); }
    } fin{controle};
    TNetTransaction::Commit();
  }

 private:
  TNetBaseProfils* FBase;  // not owned
};

}  // namespace

TNetTransaction* TNetBaseProfils::InstancierTransaction(bool APourSimulation) {
  return Creer<TTransactionProfils>(this, APourSimulation);
}

IPtr<IErreur> ChangementEnTransaction(TNetBase* ABase, const std::function<IPtr<IErreur>()>& AChangement) {
  // varies: a net table of the users base changes the base it belongs to, of either users base class
  auto* base = dynamic_cast<TNetBaseProfils*>(ABase);
  // varies: the control file is of the class the base was opened with
  auto* controle = base ? dynamic_cast<TNetControleBaseUtilisateurs*>(base->FichierControle()) : nullptr;
  if (!controle || base->EnTransaction() || !controle->EcritureAttendue()) return AChangement();
  IPtr<ITransactionBase> transaction = base->CreerTransaction(false);
  IPtr<IErreur> erreur;
  {
    auto annulation = EnCasDEchec([&] { transaction->Rollback(); });
    erreur = AChangement();
  }
  if (erreur) {
    transaction->Rollback();
    return erreur;
  }
  // Rewrites the file first; rolled back and raised when it cannot.
  transaction->Commit();
  return nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Formatters

void TNetFormatterBaseUtilisateurs::LireEntete(IPtr<IErreur>& AErreur) {
  TNetDatabaseFormatter::LireEntete(AErreur);
  TNetBase* base = FNetFichier ? FNetFichier->GetNetBase() : nullptr;
  if (!base) return;
  if (!EgauxSansCasse(NomApplicationEnString(FEnteteNetFichier.VersionBase),
                      NomApplicationEnString(base->GetVersionEcriture())))
    throw EExceptionLectureStream(NouvelleErreur(MsgMauvaisNomDeProduit));
}

TNetFormatterBaseUtilisateursAncienne::~TNetFormatterBaseUtilisateursAncienne() = default;

void TNetFormatterBaseUtilisateursAncienne::LireEntete(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  auto* base = BaseUtilisateurs(FNetFichier ? FNetFichier->GetNetBase() : nullptr);
  if (!base || !base->BaseXiUTI() || !base->BaseXiUTI()->FXiProfilServeur)
    throw EExceptionLectureStream(NouvelleErreur(MsgVersionProfilServeurInconnue));
  const TypeVersion ecriture = base->GetVersionEcriture();
  if (base->EstDansEtat(ebEnChargementDepuisStream)) {
    TypeVersion version = ecriture;
    version.NoVersion = 1;
    version.NoSousVersion = version.NoRelease = version.NoSousRelease = 0;
    base->SetVersion(version, true);
  }
  FLecteur = std::make_unique<TLecteurAncienneBaseUtilisateurs>(*base->BaseXiUTI(), base->Interventions(), ecriture);
}

bool TNetFormatterBaseUtilisateursAncienne::EstBlocDonnee() { return FLecteur && FLecteur->DonneeSuivante(); }

void TNetFormatterBaseUtilisateursAncienne::LireDonnee(TCustomNetDonnee*& ADonnee, IPtr<IErreur>& AErreur) {
  ADonnee = nullptr;
  AErreur = nullptr;
  auto* base = BaseUtilisateurs(FNetFichier ? FNetFichier->GetNetBase() : nullptr);
  if (!FLecteur || !base) return;
  TNetXiBaseUtilisateurs* tables[] = {base->FNetProfilServeur, base->FNetUtilisateur, base->FNetGroupeUtilisateurs,
                                      base->FNetAffectationUtilisateur};
  TNetXiBaseUtilisateurs* table = tables[FLecteur->CompteurTableALire()];
  IPtr<IErreur> erreur;
  if (table) table->FaireAvantLectureDonnee(erreur);
  AjouterSousErreur(erreur, AErreur, MsgErreurLectureDonnees);
  FLecteur->LireDonneeSuivante(*this);
  if (table) {
    table->FaireApresLectureDonnee(erreur);
    AjouterSousErreur(erreur, AErreur, MsgErreurLectureDonnees);
  }
  ADonnee = table;
}

int32_t TNetFormatterBaseUtilisateursAncienne::InfosVersionFichier(TypeVersion& AVersion,
                                                                   TypeProduitNorvane& AProduit) {
  ViderVersion(AVersion);
  AVersion.NoVersion = 1;
  AProduit = PNV_BASEUTILISATEUR;
  return 1;
}

void TListeNetFormatterClassBaseUtilisateurs::Initialiser() {
  FNetFormatterEcriture = ClasseNetFormatter<TNetFormatterBaseUtilisateurs>();
  FNetFormattersClassLecture = {FNetFormatterEcriture, ClasseNetFormatter<TNetFormatterBaseUtilisateursAncienne>()};
}

}  // namespace nv
