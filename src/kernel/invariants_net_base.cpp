// The checker of a network base's invariants (see invariants_net_base.h).
#include "kernel/invariants_net_base.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/chaines.h"
#include "core/conversion_dynamique.h"
#include "kernel/base_xi.h"
#include "kernel/controle_base.h"
#include "kernel/invariants_xi.h"
#include "kernel/net_base_trans.h"
#include "kernel/net_donnees.h"
#include "kernel/net_fichier.h"

namespace nv {

namespace {

std::string Nombre(int64_t AValeur) { return std::to_string(AValeur); }

// A stack of levels is walked at most this many times, so that a level that names itself as its own
// mother ends the walk.
constexpr int32_t NiveauxAuPlus = 1 << 16;

// The levels of a table, open or requested (each open level keeps the requests of its parent).
int64_t NiveauxDeTable(const TXi& AXi) {
  // Starts with the requests pending on the current state. Each open level then adds one for
  // itself and the requests kept in its parent: with 1 pending and two open levels whose parents
  // keep 0 and 2, the result is 1 + (1 + 0) + (1 + 2) = 5.
  int64_t niveaux = AXi.NbDemandesTransaction();
  int32_t ouverts = 0;
  for (const TInfosTransaction* niveau = AXi.InfosTransaction(); niveau && ouverts < NiveauxAuPlus; ++ouverts) {
    const TEtatXi* parent = niveau->AncienXi();
    if (!parent) break;
    niveaux += 1 + parent->NBDemandesTransaction;
    niveau = parent->FInfosTransaction;
  }
  return niveaux;
}

// Serves for one run: the sets and maps are never cleared, so a second Verifier on the same object
// would report each file as a duplicate.
class TVerificationNetBase {
 public:
  TVerificationNetBase(TNetBase& ABase, bool AAuRepos, std::vector<std::string>& AFautes)
      : FBase(ABase), FAuRepos(AAuRepos), FFautes(AFautes) {}

  // The order matters: Fichiers fills the list that Donnees walks, Donnees fills the map that
  // Tables consults, and Tables fills the names that Transactions uses in its messages.
  void Verifier() {
    Fichiers();
    Donnees();
    Tables();
    Transactions();
  }

 private:
  void Faute(const std::string& ATexte) { FFautes.push_back("Base : " + ATexte); }

  static std::string NomFichier(TNetFichier& AFichier) {
    return "le fichier de suffixe \"" + AFichier.GetSuffixe() + "\"";
  }

  void Fichiers() {
    const int32_t nombre = FBase.GetNbNetFichiers();
    // A base without a control file skips this test; with one, it must hold rank 0, and an empty
    // list is a fault too.
    if (TNetControleBase* controle = FBase.ControleBase();
        controle && (nombre == 0 || FBase.NetFichierDeRang(0) != controle))
      Faute("le fichier 0 n'est pas le fichier de contrôle");
    std::unordered_set<std::string> suffixes;
    for (int32_t i = 0; i < nombre; ++i) {
      TNetFichier* fichier = FBase.NetFichierDeRang(i);
      if (!fichier) {
        Faute("le fichier " + Nombre(i) + " est nul");
        continue;
      }
      // A repeated file is reported but not listed again, otherwise Donnees would report all its
      // data as held twice.
      if (!FFichiers.insert(fichier).second) {
        Faute(NomFichier(*fichier) + " est deux fois dans la liste des fichiers");
        continue;
      }
      FListeFichiers.push_back(fichier);
      if (fichier->GetNetBase() != &FBase) Faute(NomFichier(*fichier) + " est celui d'une autre base");
      // Suffixes are compared in ASCII lower case, so "Abc" and "abc" clash. The later file is the
      // one reported.
      if (!suffixes.insert(MinusculesAscii(fichier->GetSuffixe())).second)
        Faute(NomFichier(*fichier) + " a le suffixe d'un fichier qui le précède");
    }
    if (auto* trans = ConversionDynamique<TNetBaseTrans>(&FBase))
      if (TNetFichier* commandes = trans->NetFichierCommandes(); commandes && !FFichiers.count(commandes))
        Faute("le fichier des commandes n'est pas un fichier de la base");
  }

  void Donnees() {
    int64_t tables = 0;
    for (TNetFichier* fichier : FListeFichiers) {
      for (int32_t i = 0; i < fichier->GetNombreDonnees(); ++i) {
        TCustomNetDonnee* donnee = fichier->GetNetDonnee(i);
        if (!donnee) {
          Faute(NomFichier(*fichier) + " tient une donnée nulle");
          continue;
        }
        const std::string nom = "la donnée " + donnee->NomDonnee();
        // emplace keeps the first holder, which lets the message name both files. A repeat is
        // skipped before the table count, so the totals below are of distinct data.
        const auto [autre, nouvelle] = FDonnees.emplace(donnee, fichier);
        if (!nouvelle) {
          Faute(nom + " est tenue deux fois, par " + NomFichier(*autre->second) + " et " + NomFichier(*fichier));
          continue;
        }
        if (donnee->NetBase() != &FBase) Faute(nom + " est celle d'une autre base");
        // The lookup must lead back to this very object: of two data sharing a name, at least one
        // fails here.
        if (FBase.NetDonneeParNom(donnee->NomDonnee()) != donnee) Faute(nom + " n'est pas enregistrée sous son nom");
        if (ConversionDynamique<TCustomNetTable>(donnee)) ++tables;
      }
    }
    // The loop above meets only what the files hold; comparing totals also reveals a datum
    // registered in the base but held by no file, such as 3 held against 4 registered.
    if (static_cast<int64_t>(FDonnees.size()) != FBase.GetNbNetDonnees())
      Faute("données tenues par les fichiers " + Nombre(static_cast<int64_t>(FDonnees.size())) +
            ", données enregistrées " + Nombre(FBase.GetNbNetDonnees()));
    if (tables != FBase.GetNbNetTables())
      Faute("données qui sont des tables " + Nombre(tables) + ", tables listées " + Nombre(FBase.GetNbNetTables()));
  }

  void Tables() {
    TBaseXi* baseXi = FBase.BaseXi();
    // Stays empty without a table base, so each memory table stored by a net table is then
    // reported as foreign.
    std::unordered_set<const TXiClientServeur_*> tablesXi;
    if (baseXi)
      for (int32_t i = 0; i < baseXi->NombreTables(); ++i) tablesXi.insert(baseXi->TableDIndice(i));
    std::unordered_set<const TCustomNetTable*> listees;
    for (int32_t i = 0; i < FBase.GetNbNetTables(); ++i) {
      TCustomNetTable* table = FBase.NetXiDeRang(i);
      if (!table) {
        Faute("la table " + Nombre(i) + " est nulle");
        continue;
      }
      const std::string nom = "la table " + table->NomDonnee();
      if (!listees.insert(table).second) {
        Faute(nom + " est enregistrée deux fois");
        continue;
      }
      if (!FDonnees.count(table)) Faute(nom + " n'est tenue par aucun fichier de la base");
      // The buffer size is checked only for records of fixed persistent size. A negative size is
      // raised to 0 before the conversion to size_t, which would otherwise turn it into a huge
      // number.
      auto* netXi = ConversionDynamique<TNetXi>(table);
      if (netXi && netXi->InfosArticle().TailleNetArticlePersistanteFixe &&
          netXi->BufferNetArticle().size() != static_cast<size_t>(std::max(netXi->TailleNetArticle(), 0)))
        Faute(nom + " : tampon d'enregistrement de " + Nombre(static_cast<int64_t>(netXi->BufferNetArticle().size())) +
              " octets, enregistrements de " + Nombre(netXi->TailleNetArticle()) + " octets");
      TXiClientServeur_* xi = netXi ? netXi->XiObj() : nullptr;
      // The remaining checks concern the memory table, so a net table that has none stops here.
      if (!xi) continue;
      const auto [autre, nouvelle] = FNomsXi.emplace(xi, table->NomDonnee());
      if (!nouvelle) Faute(nom + " et la table " + autre->second + " stockent la même table en mémoire");
      if (!tablesXi.count(xi)) Faute(nom + " stocke une table qui n'est pas de la base de tables");
      // The casts reach IInterface through IPersistanceXi, giving both sides of the comparison the
      // same type. A base in the state ebCopieNonProprietaire is exempt.
      if (!FBase.EstDansEtat(ebCopieNonProprietaire) &&
          xi->GetPersistance() != static_cast<IInterface*>(static_cast<IPersistanceXi*>(netXi)))
        Faute(nom + " n'est pas la persistance de sa table en mémoire");
    }
    if (!baseXi) return;
    for (int32_t i = 0; i < baseXi->NombreTables(); ++i)
      if (TXiClientServeur_* xi = baseXi->TableDIndice(i)) {
        // A memory table stored by no net table is still checked, just without a name. Its faults
        // are added as they come, without the "Base : " prefix. The view points into FNomsXi,
        // which must not change during the call.
        const auto nom = FNomsXi.find(xi);
        for (std::string& faute : InvariantsXi(*xi, nom == FNomsXi.end() ? std::string_view() : nom->second))
          FFautes.push_back(std::move(faute));
      }
  }

  void Transactions() {
    int64_t ouvertes = 0, simulations = 0;
    auto* trans = ConversionDynamique<TNetBaseTrans>(&FBase);
    if (trans) {
      std::unordered_set<const ITransactionBase*> vues;
      for (IPtr<ITransactionBase> transaction(trans->TransactionCourante()); transaction;
           transaction = transaction->GetTransactionMere()) {
        // Either a transaction seen before or one beyond 65536 levels ends the walk. The levels
        // counted so far still serve in the comparisons below.
        if (ouvertes == NiveauxAuPlus || !vues.insert(transaction.get()).second) {
          Faute("la pile des transactions boucle");
          break;
        }
        ++ouvertes;
        simulations += transaction->GetPourSimulation();
      }
      // Only a shortage is a fault: 2 simulation levels need at least 2 locks, and 3 locks are
      // accepted.
      if (static_cast<int64_t>(FBase.VerrousServicesLocaux()) < simulations)
        Faute("verrous des services locaux " + Nombre(FBase.VerrousServicesLocaux()) + ", niveaux de simulation " +
              Nombre(simulations));
      // A table base with no transactional base at all is accepted; only a different one is
      // reported.
      if (TBaseXi* baseXi = FBase.BaseXi(); baseXi && !FBase.EstDansEtat(ebCopieNonProprietaire) &&
                                            baseXi->BaseTrans() &&
                                            baseXi->BaseTrans() != static_cast<IBaseTrans*>(trans))
        Faute("la base de tables a une autre base transactionnelle");
    }
    if (FAuRepos) {
      if (FBase.TraitementEnCours()) Faute("un traitement serveur est en cours au repos");
      if (ouvertes > 0) Faute("au repos, transactions ouvertes : " + Nombre(ouvertes));
    }
    TBaseXi* baseXi = FBase.BaseXi();
    if (!baseXi) return;
    for (int32_t i = 0; i < baseXi->NombreTables(); ++i) {
      const TXiClientServeur_* xi = baseXi->TableDIndice(i);
      if (!xi) continue;
      // Requested levels count like open ones: with 3 open transactions, a table with 1 open level
      // and 2 pending requests agrees. For a base that is not a TNetBaseTrans the expected number
      // is 0.
      if (const int64_t niveaux = NiveauxDeTable(*xi); niveaux != ouvertes) {
        const auto nom = FNomsXi.find(xi);
        Faute("la table " + (nom == FNomsXi.end() ? xi->ClassName() : nom->second) +
              " : niveaux de transaction ouverts ou demandés " + Nombre(niveaux) +
              ", transactions ouvertes de la base " + Nombre(ouvertes));
      }
    }
  }

  TNetBase& FBase;
  bool FAuRepos;
  std::vector<std::string>& FFautes;
  // The files once each, in the base's order.
  std::unordered_set<TNetFichier*> FFichiers;
  // The set detects repeats but has no order; this list makes the faults come out in a stable
  // order.
  std::vector<TNetFichier*> FListeFichiers;
  std::unordered_map<const TCustomNetDonnee*, TNetFichier*> FDonnees;
  std::unordered_map<const TXiClientServeur_*, std::string> FNomsXi;
};

}  // namespace

// An empty result means that no fault was found. An exception becomes a last fault: those gathered
// before it are kept, and the steps after it are not run.
std::vector<std::string> InvariantsNetBase(TNetBase& ABase, bool AAuRepos) {
  std::vector<std::string> fautes;
  TVerificationNetBase verification(ABase, AAuRepos, fautes);
  try {
    verification.Verifier();
  } catch (const std::exception& e) {
    fautes.push_back("Base : la vérification a levé " + std::string(e.what()));
  } catch (...) {
    fautes.push_back("Base : la vérification a levé une exception");
  }
  return fautes;
}

}  // namespace nv
