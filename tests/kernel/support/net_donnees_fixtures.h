// Test doubles of the stored side of a base for the command tests: a network base that answers its
// data by name, a net table kept in a map (articles of a fixed 12-byte record whose net form is its
// own bytes), a parameter datum that records the commands it replays, a formatter of journals that
// writes and reads the alias names of the command classes, and the byte fixtures of the commands'
// forms built by hand from their layouts.
//
// Ownership: the base owns its data (freed with it) and keeps a serialisation context that knows them
// by name. Threads: one thread.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/binary_formatter.h"
#include "core/liste_objets.h"
#include "core/support/octets.h"
#include "kernel/commandes_modification.h"
#include "kernel/net_base.h"
#include "kernel/net_donnees.h"

namespace nv::test {

// The in-memory record of the test table; its net record is these 12 bytes.
#pragma pack(push, 1)
struct TypeArticleTest {
  uint32_t Ident;
  int32_t Valeur;
  char Code[4];
};
#pragma pack(pop)
static_assert(sizeof(TypeArticleTest) == 12);

inline TypeArticleTest ArticleTest(uint32_t AIdent, int32_t AValeur, const char (&ACode)[5]) {
  TypeArticleTest a{AIdent, AValeur, {}};
  std::memcpy(a.Code, ACode, 4);
  return a;
}

inline std::string OctetsArticle(const TypeArticleTest& AArticle) {
  return std::string(reinterpret_cast<const char*>(&AArticle), sizeof AArticle);
}

// A net table over a map from article number to record (no client-server table behind it).
class TNetXiTest : public TNetXi {
  NV_CLASSE(TNetXiTest, TNetXi)
 public:
  TNetXiTest(TNetBase* ANetBase, const std::string& ANom) : TNetXi(ANetBase, nullptr, nullptr, ANom) {}

  // Adds an article under the next number; its number.
  uint32_t Ajouter(const TypeArticleTest& AArticle);
  // The number of the article of that ident, 0 when none.
  uint32_t NumeroDIdent(uint32_t AIdent) const;

  void InitialiserInfosArticle(TypeInfosArticle& AInfos) override;
  void SerialisationXiArticle(uint32_t ANumeroArticle, uint32_t& AIdent, TByteDynArray& ANetArticle) override;
  uint32_t IdentArticle_(const void* AXiArticle) const override;
  IPtr<IErreur> SerialiserArticle_(const void* AXiArticle, TByteDynArray& ANetArticle, TypeNetCommande ACommande,
                                   uint32_t ANumero) override;
  IPtr<IErreur> DeserialiserArticle_(TOctetsNetArticle ANetArticle, void* AXiArticle,
                                     TypeNetCommande ACommande) override;
  void FinaliserNetArticle(TByteDynArray&) override { ++Finalisations; }
  void NetModifier(TypeNetCommande, uint32_t) override {}
  void LireEntete(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireEntete(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  // Applies an article command: creation under a new number, modification or deletion of the
  // article of the command's ident (nothing for an unknown ident); an error for ident 0.
  IPtr<IErreur> TraiterCommandeModification(TObject* ACommande) override;

  std::map<uint32_t, TypeArticleTest> Articles;
  uint32_t DernierNumero = 0;
  int Finalisations = 0;
  // "<table>:<kind>:<ident>" for each replay, shared by every table of the process, in order.
  static inline std::vector<std::string> Rejeux;
};

// A datum that records the parameter commands it replays.
class TNetDonneeParametresTest : public TCustomNetDonnee {
  NV_CLASSE(TNetDonneeParametresTest, TCustomNetDonnee)
 public:
  explicit TNetDonneeParametresTest(TNetBase* ANetBase) : TCustomNetDonnee(ANetBase, "PARAMBASE") {}
  IPtr<IErreur> TraiterCommandeModification(TObject* ACommande) override;
  void LireEntete(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void LireDonnees(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireEntete(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireDonnees(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }

  std::string DernierBloc;
  int32_t DernierIdentifiant = 0;
  int32_t DerniereValeur = 0;
};

// A network base whose data are registered by name (NetDonneeParNom finds them) and known to its own
// serialisation context.
class TNetBaseTest : public TNetBase {
  NV_CLASSE(TNetBaseTest, TNetBase)
 public:
  TNetBaseTest();
  ~TNetBaseTest() override;

  // Takes the datum over and makes it known by name.
  template <class D>
  D* Ajouter(D* ADonnee) {
    FDonnees.Add(ADonnee);
    EnregistrerNetDonnee(ADonnee);
    FContexte->SetObjetConnu(ADonnee->NomDonnee(), ADonnee);
    return ADonnee;
  }
  // Frees the datum of that name (the base then no longer has it).
  void Retirer(const std::string& ANom);

  IContexteSerialisation* Contexte() const { return FContexte.get(); }
  bool GetEstChargee() override { return true; }

 private:
  TObjectList FDonnees{true};
  IPtr<IContexteSerialisation> FContexte;
};

// A notification whose body notes its number (shared by every instance, in order of execution).
class TNotificationTest : public TNotificationReseau {
  NV_ORDRE_RESEAU(TNotificationTest, TNotificationReseau, (1, Numero, Integer))
 public:
  TNotificationTest() = default;
  explicit TNotificationTest(TInterlocuteur* AInterlocuteur) : TNotificationReseau(AInterlocuteur) {}
  void TraiterOrdre(IPtr<IResultat>& AResultat) override {
    AResultat = nullptr;
    Executees.push_back(GetNumero());
  }
  static inline std::vector<int32_t> Executees;
};

// A new TNotificationTest toward the logged-in clients, carrying ANumero.
TNotificationTest* NotificationTest(int32_t ANumero);

// The request of a TNotificationTest: class name, ReponseAttendue false, parameter 1 in full.
inline std::string RequeteNotificationTest(int32_t ANumero) {
  return Compte("TNOTIFICATIONTEST") + H("00") + H("00") + Compte("Numero") + H("00 00000000") + Entier(ANumero);
}

// A binary formatter of journals: command classes travel under their alias names.
class TFormatterJournalTest : public TBinaryFormatter {
  NV_CLASSE(TFormatterJournalTest, TBinaryFormatter)
 public:
  using TBinaryFormatter::TBinaryFormatter;
  int32_t EcrireMetaInfo(IMetaInfo* AMetaInfo) override;
  int32_t LireMetaInfo(IPtr<IMetaInfo>& AMetaInfo) override;
};

// A raising binary formatter over the stream with the context: for the journal (aliases) or the
// network.
IPtr<IBinaryFormatter> FormatterCommandes(TStream& AFlux, IContexteSerialisation* AContexte, bool AJournal);

// Declares every class the command tests read by name.
void DeclarerClassesCommandesTest();

// --- Byte fixtures -----------------------------------------------------------------------------------

// The article block: its length, then (network: the temporary flag) ident, size, record.
inline std::string BlocArticle(bool AReseau, uint32_t AIdent, const std::string& ARecord) {
  const std::string contenu = (AReseau ? H("00") : std::string()) + Entier(static_cast<int32_t>(AIdent)) +
                              Entier(static_cast<int32_t>(ARecord.size())) + ARecord;
  return Compte(contenu);
}

// Fields 1 to 3 of an article command.
inline std::string ChampsArticle(bool AReseau, const std::string& ATable, int32_t ACommande, uint32_t AIdent,
                                 const std::string& ARecord) {
  return Compte(ATable) + Entier(ACommande) + BlocArticle(AReseau, AIdent, ARecord);
}

inline std::string RequeteArticle(const std::string& ATable, int32_t ACommande, uint32_t AIdent,
                                  const std::string& ARecord) {
  return Compte("TCOMMANDEMODIFICATIONARTICLE") + H("00") + ChampsArticle(true, ATable, ACommande, AIdent, ARecord);
}

inline std::string JournalArticle(const std::string& ATable, int32_t ACommande, uint32_t AIdent,
                                  const std::string& ARecord) {
  return Compte("MA") + ChampsArticle(false, ATable, ACommande, AIdent, ARecord);
}

}  // namespace nv::test
