// Test doubles of the stored side of a base for the command tests.
#include "kernel/support/net_donnees_fixtures.h"

#include "core/serialisation.h"

namespace nv::test {

// ---------------------------------------------------------------------------------------------------
// TNetXiTest

uint32_t TNetXiTest::Ajouter(const TypeArticleTest& AArticle) {
  // Pre-incremented, so on a new table the first article gets number 1 and the second 2, which
  // leaves 0 free to mean "none" in NumeroDIdent. A number freed by a deletion is not handed out
  // again. The ident is not checked for duplicates.
  Articles[++DernierNumero] = AArticle;
  return DernierNumero;
}

uint32_t TNetXiTest::NumeroDIdent(uint32_t AIdent) const {
  // The map is walked in ascending number order, so when two articles share an ident the one added
  // first is found.
  for (const auto& [numero, article] : Articles)
    if (article.Ident == AIdent) return numero;
  return 0;
}

void TNetXiTest::SerialisationXiArticle(uint32_t ANumeroArticle, uint32_t& AIdent, TByteDynArray& ANetArticle) {
  // An unknown number is reported through ident 0 alone: ANetArticle is then left as the caller
  // passed it.
  AIdent = 0;
  auto it = Articles.find(ANumeroArticle);
  if (it == Articles.end()) return;
  AIdent = it->second.Ident;
  ANetArticle.resize(sizeof(TypeArticleTest));
  std::memcpy(ANetArticle.data(), &it->second, sizeof(TypeArticleTest));
}

void TNetXiTest::InitialiserInfosArticle(TypeInfosArticle& AInfos) {
  AInfos.TailleNetArticle = sizeof(TypeArticleTest);
  // The finalisations are counted.
  AInfos.NetArticleAvecFinalisation = true;
}

IPtr<IErreur> TNetXiTest::DeserialiserArticle_(TOctetsNetArticle ANetArticle, void* AXiArticle, TypeNetCommande) {
  if (!AXiArticle) return nullptr;  // a net table without in-memory table
  std::memcpy(AXiArticle, ANetArticle.data(), sizeof(TypeArticleTest));
  return nullptr;
}

uint32_t TNetXiTest::IdentArticle_(const void* AXiArticle) const {
  return static_cast<const TypeArticleTest*>(AXiArticle)->Ident;
}

IPtr<IErreur> TNetXiTest::SerialiserArticle_(const void* AXiArticle, TByteDynArray& ANetArticle, TypeNetCommande,
                                             uint32_t) {
  ANetArticle.resize(sizeof(TypeArticleTest));
  // The record is packed, so its 12 bytes have no padding and DeserialiserArticle_ gets the same
  // record back from a plain copy.
  std::memcpy(ANetArticle.data(), AXiArticle, sizeof(TypeArticleTest));
  return nullptr;
}

// The kind of command, the size and the ident are checked before anything changes, so a refused
// command leaves both Articles and Rejeux as they were.
IPtr<IErreur> TNetXiTest::TraiterCommandeModification(TObject* ACommande) {
  // varies: a net datum receives commands of every kind
  auto* commande = dynamic_cast<TCommandeModificationArticle*>(ACommande);
  if (!commande) return NouvelleErreur("pas une commande d'article");
  const TByteDynArray& buffer = commande->Buffer();
  if (buffer.size() != sizeof(TypeArticleTest)) return NouvelleErreur("taille");
  TypeArticleTest article;
  std::memcpy(&article, buffer.data(), sizeof article);
  const uint32_t ident = commande->Ident();
  if (ident == 0) return NouvelleErreur("Ident = 0");
  // Noted before the article is looked up, so a modification or deletion that finds no article
  // still appears in the trace.
  Rejeux.push_back(NomDonnee() + ":" + std::to_string(commande->Commande()) + ":" + std::to_string(ident));
  // 0 for an unknown ident, which turns M and S below into no-ops that still succeed. C ignores
  // it: creating an ident already present adds a second article.
  const uint32_t numero = NumeroDIdent(ident);
  switch (commande->NatureCommande()) {
    case TypeNetCommande::C: Ajouter(article); break;
    case TypeNetCommande::M:
      // The whole record is replaced, its Ident field included; the article keeps its number.
      if (numero) Articles[numero] = article;
      break;
    case TypeNetCommande::S:
      if (numero) Articles.erase(numero);
      break;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------------
// TNetDonneeParametresTest

IPtr<IErreur> TNetDonneeParametresTest::TraiterCommandeModification(TObject* ACommande) {
  // varies: a net datum receives commands of every kind
  auto* commande = dynamic_cast<TCommandeModificationParametreBase*>(ACommande);
  // Unlike the table, a command of another kind is ignored without an error, and the last recorded
  // values stay.
  if (!commande) return nullptr;
  DernierBloc = commande->NomParametres();
  DernierIdentifiant = commande->IdentifiantMethode();
  // Reset first, so that a command without parameters shows 0 and not the value of the command
  // before it.
  DerniereValeur = 0;
  if (commande->Parametres()) commande->Parametres()->TryGetInteger("Valeur", DerniereValeur);
  return nullptr;
}

// ---------------------------------------------------------------------------------------------------
// TNetBaseTest

TNetBaseTest::TNetBaseTest()
    : TNetBase(0, nullptr, TypeEtatsBase(), &TBinaryFormatter::ClasseStatique(), nullptr, nullptr),
      FContexte(Creer<TContexteSerialisation>()) {}

TNetBaseTest::~TNetBaseTest() {
  // The registry is emptied before the data are freed, so that no lookup by name reaches a datum
  // already destroyed.
  ViderNetDonnees();
  // The data may ask the base for themselves while they go.
  while (FDonnees.Count() > 0) FDonnees.Delete(FDonnees.Count() - 1);
}

void TNetBaseTest::Retirer(const std::string& ANom) {
  TCustomNetDonnee* donnee = NetDonneeParNom(ANom);
  if (!donnee) return;
  // The context must forget the name while the datum still exists, or it would keep a pointer to a
  // freed object.
  FContexte->SetObjetConnu(ANom, nullptr);
  // The registry has no removal of one datum: register the others again.
  ViderNetDonnees();
  // The list owns its data, so this frees the datum: donnee must not be used afterwards.
  FDonnees.Remove(donnee);
  for (TObject* objet : FDonnees.Elements()) EnregistrerNetDonnee(static_cast<TCustomNetDonnee*>(objet));
}

// ---------------------------------------------------------------------------------------------------
// Formatters

int32_t TFormatterJournalTest::EcrireMetaInfo(IMetaInfo* AMetaInfo) {
  // The translated meta info is a temporary that lives until the end of this statement, hence long
  // enough for the inherited write.
  return TBinaryFormatter::EcrireMetaInfo(MetaInfoPourJournal(AMetaInfo).get());
}

int32_t TFormatterJournalTest::LireMetaInfo(IPtr<IMetaInfo>& AMetaInfo) {
  const int32_t lu = TBinaryFormatter::LireMetaInfo(AMetaInfo);
  // The reverse of the translation done on writing. A null meta info stays null, and the count
  // returned is that of the inherited read.
  if (AMetaInfo) AMetaInfo = MetaInfoDepuisJournal(AMetaInfo.get());
  return lu;
}

IPtr<IBinaryFormatter> FormatterCommandes(TStream& AFlux, IContexteSerialisation* AContexte, bool AJournal) {
  IPtr<IBinaryFormatter> f(
      AJournal ? static_cast<TBinaryFormatter*>(Creer<TFormatterJournalTest>(nullptr, true, &AFlux, false))
               : Creer<TBinaryFormatter>(nullptr, true, &AFlux, false));
  f->SetContexte(AContexte);
  return f;
}

TNotificationTest* NotificationTest(int32_t ANumero) {
  auto* notification = Creer<TNotificationTest>();
  notification->SetNumero(ANumero);
  return notification;
}

void DeclarerClassesCommandesTest() {
  DeclarerCommandesModification();
  TNotificationTest::DeclarerMetaInfoClasse();
}

}  // namespace nv::test

NV_SERIALISABLE(nv::test::TNotificationTest)
