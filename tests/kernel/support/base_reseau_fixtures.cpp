// The shared fixture of the network base tests.
#include "kernel/support/base_reseau_fixtures.h"

#include <algorithm>

#include "core/type_version.h"
#include "kernel/controle_base.h"

namespace nv_test_reseau {

using nv::IErreur;
using nv::IPtr;
using nv::TypeNetCommande;

namespace {

// Without a default the compiler can warn of a kind added to the enumeration; a value with no case
// here is written "?".
const char* NomNature(TypeNetCommande ACommande) {
  switch (ACommande) {
    case TypeNetCommande::C: return "C";
    case TypeNetCommande::M: return "M";
    case TypeNetCommande::S: return "S";
  }
  return "?";
}

template <class T>
std::string Octets(const T& AValeur) {
  // The bytes as they lie in memory, zeros included since the length is explicit. T must be a
  // packed plain struct, or padding would enter the record; the byte order is the machine's.
  return std::string(reinterpret_cast<const char*>(&AValeur), sizeof AValeur);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Base of tables

void TBaseXiReseau::InstancierTables() {
  AjouterTable(nv::Creer<TXiMatieresReseau>());
  AjouterTable(nv::Creer<TXiSallesReseau>());
}

void TBaseXiParametresReseau::InstancierParametresBase() {
  // TBaseXiParametresReseau::Parametres casts the object at index 0 to this class without a check,
  // so this one has to stay the first added.
  auto* parametres = nv::Creer<nv::test::TParametresEssai>();
  parametres->Initialiser();
  AjouterParametresBase(parametres);
}

// ---------------------------------------------------------------------------------------------------
// Net tables

void TNetXiFixture::Noter(const char* AHook, TypeNetCommande ACommande, uint32_t ANumero) {
  // A deletion of article 3 announced to the rooms gives "SALLES:avant:S:3". Each table has its
  // own Appels, so the order of calls between two tables cannot be read from them.
  Appels.push_back(NomDonnee() + ":" + AHook + ":" + NomNature(ACommande) + ":" + std::to_string(ANumero));
}

// Notes the call and nothing more: the inherited hook is not called, unlike in the two FaireAvant
// and FaireApres notifications.
void TNetXiFixture::AvantAppliquerNetArticle(TypeNetCommande ACommande, uint32_t ANumero) {
  Noter("avantAppliquer", ACommande, ANumero);
}

void TNetXiFixture::ApresAppliquerNetArticle(TypeNetCommande ACommande, uint32_t ANumero) {
  Noter("apresAppliquer", ACommande, ANumero);
}

void TNetXiFixture::FaireAvantNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero,
                                                     const void* AContenu) {
  Noter("avant", ACommande, ANumero);
  TNetXiMonoFichier::FaireAvantNetModificationArticle(ACommande, ANumero, AContenu);
  // Raised last, so a refused deletion is already in Appels and the inherited notification has
  // been made.
  if (ExceptionAvantSuppression && ACommande == TypeNetCommande::S) throw nv::Exception("refus avant suppression");
}

void TNetXiFixture::FaireApresNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero) {
  Noter("apres", ACommande, ANumero);
  TNetXiMonoFichier::FaireApresNetModificationArticle(ACommande, ANumero);
}

IPtr<IErreur> TNetXiFixture::FaireApresChargementArticle(const uint8_t*, uint32_t ANumero, const void*) {
  // This hook receives no kind of command, so a loaded article is noted as "C", as in
  // "MATIERES:charge:C:1". The null result means no error.
  Noter("charge", TypeNetCommande::C, ANumero);
  return nullptr;
}

nv::TNetXi* TNetXiMatieres::Creer(nv::TNetBase* ANetBase, nv::TBaseXi* ABaseXi, nv::TXiClientServeur_* AXi,
                                  const std::string& ANomTable) {
  return nv::Creer<TNetXiMatieres>(ANetBase, ABaseXi, AXi, ANomTable);
}

// The size is that of the record alone, 4 + 8 + 4 + 4 = 20. It has to match what
// SerialiserArticle_ produces; the static_assert on TypeNetMatiere ties the two.
void TNetXiMatieres::InitialiserInfosArticle(nv::TypeInfosArticle& AInfos) {
  AInfos.TailleNetArticle = TailleNetMatiere;
  AInfos.GestionCanaryArticle = true;
}

IPtr<IErreur> TNetXiMatieres::DeserialiserArticle_(nv::TOctetsNetArticle ANetArticle, void* AXiArticle,
                                                   TypeNetCommande) {
  if (!AXiArticle) return nullptr;  // a net table without in-memory table
  TypeNetMatiere net;
  // Copies a whole record, so ANetArticle must hold at least 20 bytes. The copy also avoids
  // reading integers at an unaligned address.
  std::memcpy(&net, ANetArticle.data(), sizeof net);
  auto* article = static_cast<TypeMatiereTest*>(AXiArticle);
  article->Ident = net.Ident;
  // A code of exactly 8 bytes has no closing zero, so the search stops at the end of the field;
  // "ABC" followed by zeros gives 3 characters.
  article->Code = std::string(net.Code, strnlen(net.Code, sizeof net.Code));
  article->Groupe = net.Groupe;
  article->Ordre = net.Ordre;
  return nullptr;
}

IPtr<IErreur> TNetXiMatieres::SerialiserArticle_(const void* AXiArticle, nv::TByteDynArray& ANetArticle,
                                                 TypeNetCommande, uint32_t) {
  const auto* article = static_cast<const TypeMatiereTest*>(AXiArticle);
  const std::string code = article->Code.VersChaine();
  IPtr<IErreur> erreur;
  // Counted in bytes of the converted text: 8 still fits, 9 is refused. ANetArticle is left
  // untouched in that case.
  if (code.size() > 8) {
    AjouterErreurSerialisation(erreur, "code trop long : " + code);
    return erreur;
  }
  // Zeroed first, so that a short code is padded: "ABC" is followed by five zeros, on which
  // DeserialiserArticle_ relies to find its end.
  TypeNetMatiere net{};
  net.Ident = article->Ident;
  std::memcpy(net.Code, code.data(), code.size());
  net.Groupe = article->Groupe;
  net.Ordre = article->Ordre;
  ANetArticle.resize(sizeof net);
  std::memcpy(ANetArticle.data(), &net, sizeof net);
  return nullptr;
}

nv::TNetXi* TNetXiSalles::Creer(nv::TNetBase* ANetBase, nv::TBaseXi* ABaseXi, nv::TXiClientServeur_* AXi,
                                const std::string& ANomTable) {
  return nv::Creer<TNetXiSalles>(ANetBase, ABaseXi, AXi, ANomTable);
}

void TNetXiSalles::InitialiserInfosArticle(nv::TypeInfosArticle& AInfos) {
  AInfos.TailleNetArticle = TailleNetSalle;
  AInfos.GestionCanaryArticle = true;
}

IPtr<IErreur> TNetXiSalles::DeserialiserArticle_(nv::TOctetsNetArticle ANetArticle, void* AXiArticle, TypeNetCommande) {
  if (!AXiArticle) return nullptr;  // a net table without in-memory table
  TypeNetSalle net;
  std::memcpy(&net, ANetArticle.data(), sizeof net);
  // Decided before the article is written, which therefore stays as it was.
  if (net.Capacite < 0) return IPtr<IErreur>(nv::Creer<nv::TErreurAbandonLectureArticle>());
  int32_t etage = net.Etage;
  IPtr<IErreur> erreur;
  if (EtageEstUneSalle && net.Etage != 0) {
    // Has to come before the lookup, which searches this same table while it may still be loading.
    // If room 7 is article number 2, a stored floor of 7 becomes 2; a result of 0 means that no
    // room has this ident.
    VoirTableChargee();
    etage = static_cast<int32_t>(XiObj()->IdentEnNumero(static_cast<uint32_t>(net.Etage)));
    if (etage == 0) erreur = nv::NouvelleErreur("SALLES - Étage " + std::to_string(net.Etage) + " inconnu");
  }
  auto* article = static_cast<TypeSalleTest*>(AXiArticle);
  *article = TypeSalleTest{net.Ident, net.Capacite, etage};
  // The article is filled even when there is an error, with a floor of 0.
  return erreur;
}

// Nothing is refused here: a negative capacity is written as it is, and only reading it back drops
// the article.
IPtr<IErreur> TNetXiSalles::SerialiserArticle_(const void* AXiArticle, nv::TByteDynArray& ANetArticle, TypeNetCommande,
                                               uint32_t) {
  const auto* article = static_cast<const TypeSalleTest*>(AXiArticle);
  const TypeNetSalle net{article->Ident, article->Capacite, article->Etage};
  ANetArticle.resize(sizeof net);
  std::memcpy(ANetArticle.data(), &net, sizeof net);
  return nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Initial articles

void TGestionnaireArticlesInitiauxTest::GererArticleVide(bool AChercherSeulement) {
  // Noted before the exception, so the journal shows the call even when it raises. Lever is read
  // here only; the two other methods note and return.
  FJournal->push_back(std::string("vide:") + (AChercherSeulement ? "1" : "0"));
  if (Lever) throw nv::Exception("vide");
}

void TGestionnaireArticlesInitiauxTest::GererArticlesPreExistants(bool AChercherSeulement) {
  FJournal->push_back(std::string("preexistants:") + (AChercherSeulement ? "1" : "0"));
}

void TGestionnaireArticlesInitiauxTest::GererArticlesExemples(uint32_t ANombreArticlesInitiaux) {
  FJournal->push_back("exemples:" + std::to_string(ANombreArticlesInitiaux));
}

// ---------------------------------------------------------------------------------------------------
// Formatters

void TListeNetFormatterFixture::Initialiser() {
  // Set first, since the list of reading classes is built from it.
  FNetFormatterEcriture = nv::ClasseNetFormatter<TNetFormatterFixture>();
  FNetFormattersClassLecture = {FNetFormatterEcriture};
}

// ---------------------------------------------------------------------------------------------------
// Network base

TNetBaseFixture::TNetBaseFixture(TBaseXiReseau* ABaseXi, uint32_t ARang, nv::TypeEtatsBase AEtats)
    : TNetBaseMonoFichier(ARang, ABaseXi, AEtats, &nv::TBinaryFormatter::ClasseStatique(), nullptr, nullptr,
                          &nv::TNetControleBase::CreateControleBase) {}

// Done here because the base class part still exists at this point; it is destroyed after this
// body.
TNetBaseFixture::~TNetBaseFixture() { LibererNetTables(FNetDonnees); }

void TNetBaseFixture::LibererNetTables(std::vector<nv::TCustomNetDonnee*>& ADonnees) {
  for (nv::TCustomNetDonnee*& donnee : ADonnees) nv::Liberer(donnee);
  // Emptied so that no freed table stays in the list and a second call frees nothing.
  ADonnees.clear();
}

void TNetBaseFixture::InstancierNetDonnees() {
  // The old tables are set aside, not freed, while the new ones are made. On the first call the
  // list is empty and the release at the end does nothing.
  std::vector<nv::TCustomNetDonnee*> anciennes = std::move(FNetDonnees);
  FNetDonnees.clear();
  TNetBaseMonoFichier::InstancierNetDonnees();
  // The cast holds because the factory passed here creates exactly this class. MATIERES is added
  // before SALLES, the fixed order of the fixture.
  FNetMatieres = static_cast<TNetXiMatieres*>(
      AjouterNetXiMF(&TNetXiMatieres::Creer, TXiMatieresReseau::ClasseStatique(), NomNetMatieres));
  FNetSalles =
      static_cast<TNetXiSalles*>(AjouterNetXiMF(&TNetXiSalles::Creer, TXiSallesReseau::ClasseStatique(), NomNetSalles));
  // Lists only the two tables made here, not the inherited data, so LibererNetTables never frees
  // what the base class instantiated.
  FNetDonnees = {FNetMatieres, FNetSalles};
  // The tables of the previous version go once the new ones are the persistence of the tables.
  LibererNetTables(anciennes);
}

TypeMatiereTest Matiere(uint32_t AIdent, const char* ACode, int32_t AGroupe, int32_t AOrdre) {
  return TypeMatiereTest{AIdent, ACode, AGroupe, AOrdre};
}

std::string NetMatiere(uint32_t AIdent, const char* ACode, int32_t AGroupe, int32_t AOrdre) {
  TypeNetMatiere net{};
  net.Ident = AIdent;
  // A code that is too long is cut, not refused as in SerialiserArticle_: "ABCDEFGHIJ" keeps
  // "ABCDEFGH". A shorter one keeps the zeros of net{} behind it.
  std::memcpy(net.Code, ACode, std::min<size_t>(std::strlen(ACode), sizeof net.Code));
  net.Groupe = AGroupe;
  net.Ordre = AOrdre;
  return Octets(net);
}

// The 12 bytes of the record without its marker. A negative ACapacite makes a record that
// TNetXiSalles drops when reading.
std::string NetSalle(uint32_t AIdent, int32_t ACapacite, int32_t AEtage) {
  return Octets(TypeNetSalle{AIdent, ACapacite, AEtage});
}

}  // namespace nv_test_reseau
