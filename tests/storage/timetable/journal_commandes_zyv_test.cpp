// The journal blocks of the article commands on the product base: the database formatter writes each
// article command field by field, and its bytes are those the command's serialisation in the journal
// form writes, for every stored table of the product base (records made by the tests' maker, so every
// field type the tables store), every kind of change and an empty snapshot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/binary_formatter.h"
#include "core/conversion_dynamique.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/octets.h"
#include "kernel/commandes_modification.h"
#include "kernel/formatters_net.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/shared/support/cles_references.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "storage/timetable/formatteurs_zyv.h"
#include "storage/timetable/support/net_base_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

std::string Contenu(TMemoryStream& AFlux) {
  const std::string_view octets = AFlux.Contenu();
  return std::string(octets);
}

// The bytes of ACommande as the formatter class's general serialisation writes them (class name, then
// the journal form), and as its journal block: the tag, the size, then the content.
struct TEcritures {
  std::string Serialisee;
  std::string Bloc;
};

TEcritures Ecrire(const TNetFormatterClass& AClasse, TCommandeModification& ACommande,
                  IContexteSerialisation* AContexte) {
  TEcritures r;
  TMemoryStream serialisee, bloc;
  {
    IPtr<IBinaryFormatter> flux(Creer<TBinaryFormatter>(AClasse.EncodageFichier(), true, &serialisee, false));
    IPtr<INetFormatter> formatter(AClasse.CreateFromStream(flux.get()));
    formatter->SetContexte(AContexte);
    formatter->SerialiserObjet(&ACommande, AClasse.FormatCommandes());
  }
  {
    IPtr<IBinaryFormatter> flux(Creer<TBinaryFormatter>(AClasse.EncodageFichier(), true, &bloc, false));
    IPtr<INetFormatter> formatter(AClasse.CreateFromStream(flux.get()));
    formatter->SetContexte(AContexte);
    IPtr<IErreur> erreur;
    formatter->EcrireCommande(&ACommande, erreur);
    EXPECT_EQ(erreur, nullptr);
  }
  r.Serialisee = Contenu(serialisee);
  r.Bloc = Contenu(bloc);
  return r;
}

TEST(JournalCommandesZYV, EveryStoredTableWritesItsArticleCommandBlocksAsTheirSerialisation) {
  ApplicationEnregistree application;
  TChiffrementTestInstalle chiffrement;
  DossierTemporaire dossier;
  ASSERT_TRUE(dossier.Valide());
  TBaseZYVEssai b(dossier / "Base.zyv");
  IPtr<IErreur> erreur = b.CreerSurFichier();
  ASSERT_EQ(erreur, nullptr);

  std::vector<TNetXi*> tables;
  for (int32_t i = 0; i < b.NetBase->GetNbNetTables(); ++i)
    if (auto* netXi = ConversionDynamique<TNetXi>(b.NetBase->NetXiDeRang(i)); netXi && netXi->XiObj())
      tables.push_back(netXi);
  ASSERT_GT(tables.size(), 100u);
  // Two records more in every table whose records the maker can make.
  TFabriqueArticles fabrique(*b.BaseXi, JeuZYV());
  for (TNetXi* table : tables) {
    const std::string classe = table->XiObj()->ClassName();
    try {
      for (int k = 0; k < 2 && fabrique.Capacite(classe) > table->XiObj()->NombreArticles(); ++k)
        fabrique.Creer(classe);
    } catch (const std::exception&) {
    }
  }

  const TNetFormatterClass* classe = b.NetBase->ListeNetFormatterClass()->GetNetFormatterEcriture();
  ASSERT_NE(classe, nullptr);
  IContexteSerialisation* contexte = b.NetBase->ContexteSerialisation();
  size_t tablesAvecArticles = 0, tablesTailleVariable = 0, blocs = 0;
  for (TNetXi* table : tables) {
    SCOPED_TRACE(table->NomDonnee());
    // Up to three live articles, and number 0 (an empty snapshot: a zero record of the table's size).
    std::vector<uint32_t> numeros;
    for (uint32_t n = 1; n <= table->XiObj()->NumeroMax() && numeros.size() < 3; ++n)
      if (table->XiObj()->Existe(n)) numeros.push_back(n);
    if (!numeros.empty()) ++tablesAvecArticles;
    if (!numeros.empty() && !table->InfosArticle().TailleNetArticlePersistanteFixe) ++tablesTailleVariable;
    numeros.push_back(0);
    for (const uint32_t numero : numeros)
      for (const TypeNetCommande nature : {TypeNetCommande::C, TypeNetCommande::M, TypeNetCommande::S}) {
        SCOPED_TRACE(numero);
        SCOPED_TRACE(static_cast<int>(nature));
        TCommandeModificationArticle commande(table, nature, numero);
        const TEcritures e = Ecrire(*classe, commande, contexte);
        ASSERT_GT(e.Serialisee.size(), 12u);
        EXPECT_EQ(Hex(e.Bloc), Hex(Compte(TagCommande) + Compte(e.Serialisee)));
        ++blocs;
      }
  }
  // The maker filled most tables, tens of tables of variable-size records among them.
  EXPECT_GT(tablesAvecArticles, tables.size() * 3 / 4);
  EXPECT_GE(tablesTailleVariable, 20u);
  EXPECT_GT(blocs, tables.size() * 3);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
