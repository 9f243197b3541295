/*
 * Holds the parts of the table-service pattern that need no template: raising refusals as results,
 * choosing the partial result of an array operation, and turning an interface's declared rows into
 * rights and proxy serialisers. The rights and the serialisers come from two separate recursive
 * walks over the same rows. Both build parameter paths with CheminDeclare, so a teacher's number
 * is known to the rights under the path the proxy uses. Nothing is remembered between calls;
 * results go into the proxy or declaration passed in, or are returned.
 */
#include "services/shared/service_table.h"

#include <string_view>

#include "core/conversion_dynamique.h"
#include "core/exceptions_serialisables.h"
#include "core/formatter.h"
#include "model/shared/assemblage_base.h"
#include "model/shared/table_drv_professeur.h"
#include "net/services/serialisateurs_articles.h"
#include "net/services/serialisateurs_parametres.h"
#include "net/services/services_invocables.h"
#include "services/shared/resultats_services.h"

namespace nv {

TBaseXiZYV& Produit(TBaseXiDrv& ABase) {
  // varies: the shared services run over the product's base, which derives from the shared one
  TBaseXiZYV* base = ConversionDynamique<TBaseXiZYV>(static_cast<TBaseXi*>(&ABase));
  // A failed conversion gives null, so it has to be caught before the dereference below; callers
  // can use the returned reference without a test.
  if (!base) throw EInvalidCast(MsgTranstypageIncorrect);
  return *base;
}

IPtr<TResultatOperationTableau> NouveauResultatTableau(TypeOperationTableau AOperation) {
  switch (AOperation) {
    case TypeOperationTableau::Creation:
      return IPtr<TResultatOperationTableau>(Creer<TResultatBaseCreationTableauPartielle>());
    case TypeOperationTableau::Modification:
      return IPtr<TResultatOperationTableau>(Creer<TResultatBaseModificationTableauPartielle>());
    // Deletion leaves the switch for the final return, which also gives the function a result on
    // every path. The caller still has to set the table on the new object, as OperationTableau
    // does with FTableXi.
    case TypeOperationTableau::Suppression: break;
  }
  return IPtr<TResultatOperationTableau>(Creer<TResultatBaseSuppressionTableauPartielle>());
}

// CreerSurModeleStandard calls this when CreerCS answers 0. It reads the outcome still held by the
// table, so it belongs right after the refused creation.
void DeclencherCreationImpossible(TXiClientServeur_* ATable) {
  IPtr<TResultatBaseCreationImpossible> resultat(Creer<TResultatBaseCreationImpossible>());
  resultat->SetTables(nullptr, ATable);
  // The index identifier is added only for result -2 and when the table gives an index; the
  // pointer test protects the dereference that follows. Otherwise the result is raised without an
  // index.
  if (ATable->Resultat() == -2 && ATable->IndexErreur())
    resultat->SetIdentifiantIndexErreur(std::to_string(ATable->IndexErreur()->Identifiant()));
  resultat->DeclencherException();
  throw EResultat(IPtr<IResultat>(resultat.get()));  // not reached: DeclencherException raises
}

void DeclencherSiRefus(const TypeRefusMultiple& ARefus, TypeOperationTableau AOperation) {
  // An empty list returns normally, so callers can pass their refusals without testing them first.
  // Otherwise only the operation shapes what is raised: the entries of ARefus are not copied into
  // the result, and a creation gets the modification result.
  if (ARefus.empty()) return;
  IPtr<IResultat> resultat;
  if (AOperation == TypeOperationTableau::Suppression)
    resultat = IPtr<IResultat>(Creer<TResultatBaseSuppressionElementImpossible>());
  else
    resultat = IPtr<IResultat>(Creer<TResultatBaseModificationElementImpossible>());
  resultat->DeclencherException();
  throw EResultat(resultat);  // not reached: DeclencherException raises
}

void DeclencherSiRefus(const TypeRefus& ARefus, TypeOperationTableau AOperation) {
  // Wrapping the single refusal in a list keeps one raising path. Whether anything is raised
  // depends on AjouterRefus having put an entry in the list.
  TypeRefusMultiple refus;
  AjouterRefus(refus, ARefus);
  DeclencherSiRefus(refus, AOperation);
}

void DeclencherModificationImpossible(TXiClientServeur_* ATable) {
  IPtr<TResultatBaseModificationImpossible> resultat(Creer<TResultatBaseModificationImpossible>());
  resultat->SetTables(nullptr, ATable);
  resultat->DeclencherException();
  throw EResultat(IPtr<IResultat>(resultat.get()));  // not reached: DeclencherException raises
}

IPtr<IResultat> TableauSurUnique(IInterface* AService, TypeOperationTableau AOperation,
                                 const std::vector<uint32_t>& ANumeros, TypeOptionOperationTableau AOption,
                                 const std::function<IPtr<IResultat>(uint32_t)>& AUnique) {
  // varies: the interface's body is run for any service that serves it; a table service says its table.
  auto* service = dynamic_cast<TTableDesOperationsTableau*>(AService);
  // The cast goes sideways, from the interface to another base of the same object, and gives null
  // for a service that does not derive from TTableDesOperationsTableau. Raising here stops the
  // call before any element is treated.
  if (!service) throw EServiceInvocable(MsgTableauSansTable);
  return OperationTableau(AOperation, service->TableDesOperationsTableau(), ANumeros, AOption, AUnique);
}

TDroitsServiceDeclares DroitsDeclares(const char* AClasse, const TInterfaceDeclaree& AInterface, TypeDroitQuoi ASujet,
                                      std::span<const TActionDeclaree> AActions, std::span<const TSujetDeclare> ASujets,
                                      std::span<const TSujetParGenreDeclare> ASujetsParGenre) {
  TDroitsServiceDeclares droits;
  droits.Classe = AClasse;
  // Only the address is kept, so the interface declaration must outlive the returned rights.
  droits.Interface = &AInterface;
  droits.Guid = AInterface.Guid;
  droits.Sujet = ASujet;
  for (const TActionDeclaree& a : AActions) droits.Actions.push_back({a.Methode, a.Action});
  for (const TSujetDeclare& s : ASujets) droits.Sujets.push_back({s.Methode, s.Sujet});
  for (const TSujetParGenreDeclare& g : ASujetsParGenre)
    droits.SujetsParGenre.push_back({g.Methode, g.Parametre, {g.Sujets.begin(), g.Sujets.end()}});
  AjouterProfesseursDesRangees(droits, AInterface);
  return droits;
}

namespace {

// The name under which the proxy's serialisers know the numbers of a kind at that path: an array's
// elements for an array.
std::string CheminDeclare(const std::string& AChemin, const TGenreNumeroDeclare& AGenre) {
  // A parameter ANumeros of kind Numeros becomes "ANumeros.Elements", while ANumero of kind Numero
  // keeps its name.
  switch (AGenre.Genre) {
    case TypeGenreNumero::Numeros:
    case TypeGenreNumero::Articles:
    case TypeGenreNumero::NumerosSelonGenre:
    case TypeGenreNumero::TableauChamps: return AChemin + ".Elements";
    default: return AChemin;
  }
}

// The mark's address identifies the record type, so a row can be recognised by comparing pointers,
// without a base at hand.
constexpr TTableDeType Professeurs = &MarqueTable<TypeProfesseur>;

// The teachers' numbers of a kind at that path (a record's fields each at its own).
void AjouterProfesseurs(TDroitsServiceDeclares& ADroits, const std::string& AMethode, const std::string& AChemin,
                        const TGenreNumeroDeclare& AGenre) {
  const std::string chemin = CheminDeclare(AChemin, AGenre);
  if (AGenre.Genre == TypeGenreNumero::Champs || AGenre.Genre == TypeGenreNumero::TableauChamps) {
    // Fields recurse with the path built so far: a field NumeroProf in an array of records ALignes
    // is reached as "ALignes.Elements.NumeroProf".
    for (uint32_t c = 0; c < AGenre.NombreChamps; ++c)
      AjouterProfesseurs(ADroits, AMethode, chemin + "." + AGenre.Champs[c].Nom, *AGenre.Champs[c].Genre);
    return;
  }
  // The count is tested first, so Tables[0] is read only when there is exactly one table. A number
  // whose genre chooses among several tables is not recorded, even if the teachers' table is one
  // of them.
  if (AGenre.NombreTables == 1 && AGenre.Tables[0] == Professeurs) ADroits.Professeurs.push_back({AMethode, chemin});
}

// Declares the numbers of a kind at that path of a method's parameters (AGenres: the prefix of the
// path of a genre named by a number by genre, a record's own path for its fields); ATable answers nil
// for a table the base lacks whose numbers then travel untranslated.
template <class F>
void DeclarerGenre(TProxyGeneriqueServiceInvocable& AProxy, const std::string& AMethode, const std::string& AChemin,
                   const std::string& AGenres, const TGenreNumeroDeclare& AGenre, const F& ATable) {
  const std::string chemin = CheminDeclare(AChemin, AGenre);
  switch (AGenre.Genre) {
    case TypeGenreNumero::Numero:
    case TypeGenreNumero::Numeros:
      // A null table means that no serialiser is declared, and the number travels as it is.
      if (TXiClientServeur_* t = ATable(AGenre.Tables[0], chemin))
        DeclarerParametreNumeroArticle(AProxy, AMethode, chemin, t);
      break;
    case TypeGenreNumero::Article:
    case TypeGenreNumero::Articles:
      if (TXiClientServeur_* t = ATable(AGenre.Tables[0], chemin))
        DeclarerParametreArticle(AProxy, AMethode, chemin, t);
      break;
    case TypeGenreNumero::SelonGenre:
    case TypeGenreNumero::NumerosSelonGenre: {
      std::vector<TXiClientServeur_*> tables;
      // Null tables are kept in the list, because a table's position is its genre; skipping one
      // would shift the genres after it.
      for (uint32_t g = 0; g < AGenre.NombreTables; ++g) tables.push_back(ATable(AGenre.Tables[g], chemin));
      // The size less one is the highest genre: three tables give 2, for genres 0 to 2. The last
      // argument is the path of the parameter or field holding the genre, prefixed when it sits
      // inside a record.
      DeclarerParametreNumeroEtGenreArticle(AProxy, AMethode, chemin, static_cast<int32_t>(tables.size()) - 1, tables,
                                            AGenres + AGenre.ParametreGenre);
      break;
    }
    case TypeGenreNumero::Champs:
    case TypeGenreNumero::TableauChamps:
      // The record's own path becomes the prefix for its fields, so a number by genre looks for
      // its genre beside it, in the same record or array element.
      for (uint32_t c = 0; c < AGenre.NombreChamps; ++c)
        DeclarerGenre(AProxy, AMethode, chemin + "." + AGenre.Champs[c].Nom, chemin + ".", *AGenre.Champs[c].Genre,
                      ATable);
      break;
    case TypeGenreNumero::SansTable: break;
  }
}

}  // namespace

void AjouterProfesseursDesRangees(TDroitsServiceDeclares& ADroits, const TInterfaceDeclaree& AInterface) {
  for (const TMethodeDeclaree& m : AInterface.Methodes)
    for (const TParametreDeclareDescription& p : m.Parametres)
      if (p.Genre) AjouterProfesseurs(ADroits, m.Nom, p.Nom, *p.Genre);
}

void DeclarerNumerosDesRangees(TProxyGeneriqueServiceInvocable* AProxy, const TInterfaceDeclaree& AInterface,
                               TBaseXiDrv& ABase, TypeTablesAbsentes AAbsentes) {
  // The assembly is looked up from the base's class and gives the table for each mark. The
  // lambda's references only have to last for this call, since the other overload uses them before
  // returning.
  const TAssemblageBase& assemblage = TAssemblagesBases::De(ABase.ClassType());
  DeclarerNumerosDesRangees(
      AProxy, AInterface, [&](TTableDeType AMarque) { return assemblage.TableDuType(ABase, AMarque); }, AAbsentes);
}

void DeclarerNumerosDesRangees(TProxyGeneriqueServiceInvocable* AProxy, const TInterfaceDeclaree& AInterface,
                               const TTablesDeTypes& ATables, TypeTablesAbsentes AAbsentes) {
  for (const TMethodeDeclaree& m : AInterface.Methodes)
    for (const TParametreDeclareDescription& p : m.Parametres) {
      if (!p.Genre) continue;
      auto table = [&](TTableDeType AMarque, const std::string& AChemin) -> TXiClientServeur_* {
        // A kind without a mark gives null before the absence rule applies, so it never raises,
        // even under Refusees.
        if (!AMarque) return nullptr;
        TXiClientServeur_* t = ATables(AMarque);
        // The refusal comes while the proxy is being declared, not at a later remote call, and the
        // message names the interface, method and path. Rows handled before it have already been
        // declared on the proxy.
        if (!t && AAbsentes == TypeTablesAbsentes::Refusees)
          throw EServiceInvocable(FormaterMessage(MsgTableParametreInconnue, {AInterface.Nom, m.Nom, AChemin}));
        return t;
      };
      DeclarerGenre(*AProxy, m.Nom, p.Nom, "", *p.Genre, table);
    }
}

}  // namespace nv
